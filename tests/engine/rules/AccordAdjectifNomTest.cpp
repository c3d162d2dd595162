// The agreement of an adjective or a participle with its noun on fixture
// nodes, with the rules' services installed: what the central check
// settles and reports through its flags, a modifier of a clause, the
// colours, the weight of a determiner or an epithet that does not fit, the
// number of a determiner and its noun, comparisons and «vers».

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/AccordAdjectifCouleur.h"
#include "engine/rules/AccordAdjectifNom.h"
#include "engine/rules/PonderationsDeterminantEpithete.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class AccordAdjectifNom : public PremierParcoursEssai {
protected:
    // The frame of `dependant` under `gouverneur` (itself the root).
    struct Cadres {
        typCadreNoeud haut;
        typCadreNoeud lien;
    };
    static Cadres Sous(SArbre* gouverneur, SArbre* dependant, uint16_t fonction)
    {
        Cadres c{{nullptr, gouverneur, 0, 0}, {nullptr, dependant, fonction, 0}};
        return c;
    }
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
    // The first category of the class, for a node of that class.
    static uint16_t CategorieDeClasse(int classe)
    {
        for (uint16_t c = 1; c < 574; ++c)
            if (EstCategorieDeClasse(c, classe)) return c;
        return 0;
    }
};

// An agreeing epithet changes nothing and clears the flags the caller set
// (the shared gender and number checks clear them first); a variable adjective takes its noun's gender and number, with
// both flags and no message of its own.
TEST_F(AccordAdjectifNom, TheFlagsSayWhatChanged)
{
    SArbre* fleurs = A({.categorie = 45, .genre = 2, .nombre = 2});
    SArbre* blanches = A({.categorie = 51, .debut = 1, .genre = 2, .nombre = 2}, 0, 0, true);
    Cadres c = Sous(fleurs, blanches, 137);
    c.lien.monPrecedent = &c.haut;
    for (bool avant : {false, true}) {
        bool n = avant;
        bool g = avant;
        VerifieAccordAdjectifNom(blanches, fleurs, &c.lien, true, n, g);
        EXPECT_FALSE(n);
        EXPECT_FALSE(g);
    }
    EXPECT_TRUE(Numeros(blanches).empty());

    SArbre* blanc = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    Cadres c2 = Sous(fleurs, blanc, 137);
    c2.lien.monPrecedent = &c2.haut;
    bool n = false;
    bool g = false;
    VerifieAccordAdjectifNom(blanc, fleurs, &c2.lien, true, n, g);
    EXPECT_TRUE(n);
    EXPECT_TRUE(g);
    EXPECT_EQ(Accord(blanc)->genre, 2);
    EXPECT_EQ(Accord(blanc)->nombre, 2);
    EXPECT_TRUE(Numeros(blanc).empty());
    VerifieAccordAdjectifNom(nullptr, fleurs, &c2.lien, true, n, g);
}

// A modifier of a clause (a verbal node of category 469, not in the
// infinitive): a fixed plural raises 31 and nothing else; a fixed feminine
// of the right number only 16; a variable one is settled with its flag.
TEST_F(AccordAdjectifNom, AModifierOfAClauseTakesTheClausesAgreement)
{
    struct Cas {
        const char* quoi;
        uint16_t genre, nombre;
        bool genreVariable, nombreVariable;
        std::vector<int> numeros;
        bool nombreChange, genreChange;
    } cas[] = {
        {"always plural", 1, 2, true, false, {31}, false, false},
        {"always feminine", 2, 1, false, true, {16}, false, false},
        {"variable", 2, 2, true, true, {}, true, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* proposition = A({.categorie = 151, .genre = 3, .nombre = 3, .modes = 1, .categorieArbre = 469}, 1, 1);
        SArbre* a = A({.categorie = 51, .debut = 1, .genre = k.genre, .nombre = k.nombre});
        Accord(a)->genreVariable = k.genreVariable;
        Accord(a)->nombreVariable = k.nombreVariable;
        Cadres c = Sous(proposition, a, 90);
        c.lien.monPrecedent = &c.haut;
        bool n = false;
        bool g = false;
        VerifieAccordAdjectifNom(a, proposition, &c.lien, true, n, g);
        EXPECT_EQ(Numeros(a), k.numeros);
        EXPECT_EQ(n, k.nombreChange);
        EXPECT_EQ(g, k.genreChange);
    }
}

// Coordinated colours: with a feminine plural noun, 487 in the «chacune
// des» wording, gravity 1 when nothing had to be settled; adjectives already
// masculine singular under a masculine singular noun raise nothing (the
// coordination itself is plural: its conjuncts are asked), feminine ones
// are made masculine singular and told so (71 on the coordination).
TEST_F(AccordAdjectifNom, CoordinatedColours)
{
    SArbre* robes = A({.categorie = 45, .genre = 2, .nombre = 2});
    SArbre* bleues = A({.categorie = 51, .debut = 1, .genre = 2, .nombre = 2});
    SArbre* blanches = A({.categorie = 51, .debut = 3, .genre = 2, .nombre = 2});
    Coordonnant* couleurs = noeuds_essai::Coordination(tas, bleues, F(16, 2), blanches);
    VerifieAccordAdjectifCouleur(couleurs, robes, true);
    const typDetection* d = Premiere(couleurs);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monNoDetection, 487);
    EXPECT_EQ(d->maGravite, 1);
    EXPECT_NE(std::string(d->monMessage).find("chacune des "), std::string::npos);

    SArbre* tissu = A({.categorie = 45, .genre = 1, .nombre = 1});
    SArbre* bleu = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    SArbre* blanc = A({.categorie = 51, .debut = 3, .genre = 1, .nombre = 1}, 0, 0, true);
    Coordonnant* deux = noeuds_essai::Coordination(tas, bleu, F(16, 2), blanc);
    VerifieAccordAdjectifCouleur(deux, tissu, true);
    EXPECT_TRUE(Numeros(deux).empty());
    SArbre* bleue = A({.categorie = 51, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, true);
    SArbre* blanche = A({.categorie = 51, .debut = 3, .genre = 2, .nombre = 1}, 0, 0, true);
    Coordonnant* feminines = noeuds_essai::Coordination(tas, bleue, F(16, 2), blanche);
    VerifieAccordAdjectifCouleur(feminines, tissu, true);
    EXPECT_EQ(Numeros(feminines), std::vector<int>({71}));
    // Without the coordination flag the colour is not handled as coordinated.
    SArbre* seul = A({.categorie = 51, .debut = 1, .genre = 2, .nombre = 2});
    VerifieAccordAdjectifCouleur(seul, robes, true);
    EXPECT_TRUE(Numeros(seul).empty());
}

// A colour word apposed to the adjective (function 192, plural, and 15):
// the adjective is made masculine singular and told so, the function-192
// word gets its own 71 and becomes singular. With only a complement of
// category 405: the gravity-0 71 (category 357), nothing settled.
TEST_F(AccordAdjectifNom, ApposedColourWords)
{
    SArbre* robe = A({.categorie = 45, .genre = 2, .nombre = 2});
    SArbre* bleues = A({.categorie = 51, .debut = 1, .genre = 2, .nombre = 2}, 0, 0, true);
    SArbre* ciels = A({.categorie = 45, .debut = 2, .genre = 1, .nombre = 2}, 0, 0, true);
    SArbre* clair = A({.categorie = 51, .debut = 3, .genre = 1, .nombre = 1}, 0, 0, true);
    Avec(bleues, clair, 15, 2);
    Avec(bleues, ciels, 192, 2);
    VerifieAccordAdjectifCouleur(bleues, robe, false);
    EXPECT_EQ(Numeros(bleues), std::vector<int>({71}));
    EXPECT_EQ(Accord(bleues)->genre, 1);
    EXPECT_EQ(Accord(bleues)->nombre, 1);
    EXPECT_EQ(Numeros(ciels), std::vector<int>({71}));
    EXPECT_EQ(Accord(ciels)->nombre, 1);
    EXPECT_TRUE(Numeros(clair).empty());

    SArbre* vert = A({.categorie = 51, .debut = 1, .genre = 2, .nombre = 2}, 0, 0, true);
    Avec(vert, A({.categorie = 45, .debut = 2, .genre = 1, .nombre = 1, .categorieArbre = 405}), 82, 2);
    VerifieAccordAdjectifCouleur(vert, robe, false);
    const typDetection* d = Premiere(vert);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monNoDetection, 71);
    EXPECT_EQ(d->maGravite, 0);
    EXPECT_EQ(d->maCategorie, 357);
    EXPECT_EQ(Accord(vert)->genre, 2);
    EXPECT_EQ(Accord(vert)->nombre, 2);

    // A singular word after a colour word: nothing.
    SArbre* x = A({.categorie = 45, .lexie = 563, .genre = 1, .nombre = 1});
    SArbre* y = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifieCouleurComposee(x, y);
    EXPECT_TRUE(Numeros(y).empty());
}

// A determiner of no common gender with its noun: for a non-native writer
// below skill level 2 the analysis weighs 75 %; the determiner's other
// exemptions weigh nothing.
TEST_F(AccordAdjectifNom, DeterminerOfAnotherGender)
{
    struct Cas {
        const char* quoi;
        uint8_t nonFrancophone;
        int lexie;
        uint8_t poids;
    } cas[] = {
        {"a native writer", 0, 0, 128},
        {"a non-native writer", 1, 0, 96},
        {"lexeme 305", 1, 305, 128},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        reglages.auteur.nonFrancophone = k.nonFrancophone;
        reglages.auteur.habilete = 0;
        SArbre* table = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1});
        SArbre* le = A({.categorie = 53, .lexie = k.lexie, .genre = 1, .nombre = 1});
        table->MetsPoids(128);
        Cadres c = Sous(table, le, 110);
        c.lien.monPrecedent = &c.haut;
        PondereGenreDeterminant(table, le, &c.lien);
        EXPECT_EQ(table->DonnePoids(), k.poids);
    }
}

// A plural modifier of the last conjunct of a singular coordination: with
// the pass flag the analysis weighs 70 %, without it the caller is asked to
// drop it; a coordination that presents no conjunct is not its last one.
TEST_F(AccordAdjectifNom, PluralModifierOfTheLastConjunct)
{
    for (bool passe : {true, false}) {
        SCOPED_TRACE(passe ? "pass flag" : "no pass flag");
        SArbre* chat = A({.categorie = 45, .genre = 1, .nombre = 1});
        SArbre* chien = A({.categorie = 45, .debut = 2, .genre = 1, .nombre = 1});
        Coordonnant* k = noeuds_essai::Coordination(tas, chat, F(16, 1), chien);
        SArbre* noirs = A({.categorie = 51, .debut = 3, .genre = 1, .nombre = 2});
        k->MetsPoids(128);
        Cadres c = Sous(k, noirs, 137);
        c.lien.monPrecedent = &c.haut;
        bool rejette = false;
        PondereLienEpithete(&c.lien, k, noirs, passe, rejette);
        EXPECT_FALSE(rejette) << "no conjunct presented";
        k->Focalise(1);
        EXPECT_EQ(k->DonneNombre(), 1);
        PondereLienEpithete(&c.lien, k, noirs, passe, rejette);
        EXPECT_EQ(rejette, !passe);
        EXPECT_EQ(k->DonnePoids(), passe ? 89 : 128);
        k->Relache();
    }
}

// Nouns coordinated under one singular determiner («chaque livre et
// cahier»): a plural epithet of the coordination is made singular with 27,
// which names the determiner; a singular one stays as it is.
TEST_F(AccordAdjectifNom, OneSingularDeterminerOverCoordinatedNouns)
{
    for (bool pluriel : {true, false}) {
        SCOPED_TRACE(pluriel ? "plural epithet" : "singular epithet");
        SArbre* chaque = A({.categorie = 53, .lexie = 510, .genre = 3, .nombre = 1});
        SArbre* livre = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1});
        SArbre* cahier = A({.categorie = 45, .debut = 3, .genre = 1, .nombre = 1});
        Coordonnant* k = noeuds_essai::Coordination(tas, livre, F(16, 1), cahier);
        noeuds_essai::Avec(tas, k, chaque, 110, 1);
        SArbre* neufs =
            A({.categorie = 51, .debut = 4, .genre = 1, .nombre = pluriel ? uint16_t{2} : uint16_t{1}}, 0, 0, true);
        Cadres c = Sous(k, neufs, 138);
        c.lien.monPrecedent = &c.haut;
        bool n = false;
        bool g = false;
        VerifieAccordAdjectifNom(neufs, k, &c.lien, true, n, g);
        EXPECT_EQ(Accord(neufs)->nombre, 1);
        if (pluriel) {
            ASSERT_EQ(Numeros(neufs), std::vector<int>{27});
            EXPECT_EQ(Premiere(neufs)->monType, 55);
        } else {
            EXPECT_TRUE(Numeros(neufs).empty());
        }
    }
}

// Singular ordinals coordinated before a plural noun («les premier et
// second étages»). The final walk visits a coordination once per conjunct
// with the focus on it, so the coordination then has that conjunct's
// number, exactly 1: the gravity-0 note 29 with its "occupe le … rang"
// wording when the writer's skill is 0 or 1, nothing at 2. Not focused,
// the coordination of two conjuncts is plural and the note is not raised;
// with conjuncts that are not ordinals the note says "est".
TEST_F(AccordAdjectifNom, CoordinatedSingularOrdinals)
{
    struct Cas {
        const char* quoi;
        uint8_t habilete;
        bool focalise;
        uint16_t categorie;
        bool note;
    } cas[] = {
        {"skill 0, focused", 0, true, 73, true},    {"skill 1, focused", 1, true, 73, true},
        {"skill 2, focused", 2, true, 73, false},   {"skill 1, not focused", 1, false, 73, false},
        {"skill 1, adjectives", 1, true, 51, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        reglages.auteur.habilete = k.habilete;
        SArbre* premier = A({.categorie = k.categorie, .debut = 1, .genre = 3, .nombre = 1, .forme = "premier"});
        SArbre* second = A({.categorie = k.categorie, .debut = 3, .genre = 3, .nombre = 1, .forme = "second"});
        Coordonnant* ordinaux = noeuds_essai::Coordination(tas, premier, F(16, 2), second);
        SArbre* etages = A({.categorie = 45, .debut = 4, .genre = 1, .nombre = 2, .forme = "étages"});
        Cadres c = Sous(etages, ordinaux, 137);
        c.lien.monPrecedent = &c.haut;
        if (k.focalise) ordinaux->Focalise(0);
        bool n = false;
        bool g = false;
        VerifieAccordAdjectifNom(ordinaux, etages, &c.lien, true, n, g);
        const typDetection* d = Premiere(ordinaux);
        if (k.focalise) ordinaux->Relache();
        if (!k.note) {
            EXPECT_TRUE(d == nullptr || d->monNoDetection != 29);
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monNoDetection, 29);
        EXPECT_EQ(d->maGravite, 0);
        const std::string message = d->monMessage;
        EXPECT_NE(message.find("un seul qui "), std::string::npos) << message;
        if (k.categorie == 73)
            EXPECT_NE(message.find("occupe le "), std::string::npos) << message;
        else
            EXPECT_NE(message.find(" qui est "), std::string::npos) << message;
    }
}

// A plural determiner of fixed number before a singular noun of fixed
// number: 31 (type 4) on the determiner, nothing changed.
TEST_F(AccordAdjectifNom, FixedPluralDeterminerBeforeFixedSingularNoun)
{
    SArbre* nom = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1});
    SArbre* ces = A({.categorie = 53, .genre = 3, .nombre = 2});
    Accord(nom)->nombreVariable = false;
    Accord(ces)->nombreVariable = false;
    bool d = false;
    bool g = false;
    uint8_t octet = 0;
    DonneServicesReglesPhrase().AccordeNombreDeterminantNom(nom, ces, d, octet, g);
    const typDetection* det = Premiere(ces);
    ASSERT_NE(det, nullptr);
    EXPECT_EQ(det->monNoDetection, 31);
    EXPECT_EQ(det->monType, 4);
    EXPECT_FALSE(d);
    EXPECT_FALSE(g);
    EXPECT_EQ(Accord(nom)->nombre, 1);
    EXPECT_EQ(Accord(ces)->nombre, 2);
    // A variable singular noun after a plural determiner takes the plural.
    SArbre* chat = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    DonneServicesReglesPhrase().AccordeNombreDeterminantNom(chat, ces, d, octet, g);
    EXPECT_TRUE(g);
    EXPECT_FALSE(d);
    EXPECT_EQ(Accord(chat)->nombre, 2);
}

// A compared word of lexeme 973: already masculine singular, or of both
// genders and numbers, it is settled masculine singular without a message.
TEST_F(AccordAdjectifNom, NeutralComparedWord)
{
    const uint16_t categorie = CategorieDeClasse(632);
    ASSERT_NE(categorie, 0);
    for (uint16_t masque : {1, 3}) {
        SCOPED_TRACE(masque);
        SArbre* g = A({.categorie = 51, .genre = 1, .nombre = 1});
        SArbre* tel = A(
            {.categorie = 51, .lexie = 973, .debut = 1, .genre = masque, .nombre = masque, .categorieArbre = categorie},
            0, 0, true);
        Cadres c = Sous(g, tel, 238);
        c.lien.monPrecedent = &c.haut;
        VerifieComparaison(&c.lien, g, tel, 0);
        EXPECT_EQ(Accord(tel)->genre, 1);
        EXPECT_EQ(Accord(tel)->nombre, 1);
        EXPECT_TRUE(Numeros(tel).empty());
    }
}

// «préférer» with a nominal complement of class 633: 100 on the verb; with
// an infinitive complement, on its right child of function 242, nothing
// without one.
TEST_F(AccordAdjectifNom, PrefererQue)
{
    const uint16_t classe633 = CategorieDeClasse(633);
    ASSERT_NE(classe633, 0);
    SArbre* prefere = A({.categorie = 151, .lexie = 982, .modes = 1});
    Avec(prefere, A({.categorie = 45, .debut = 2, .categorieArbre = classe633}), 74, 2);
    SArbre* biere = A({.categorie = 45, .debut = 4});
    Cadres c = Sous(prefere, biere, 238);
    c.lien.monPrecedent = &c.haut;
    VerifieComparaison(&c.lien, prefere, biere, 0);
    EXPECT_EQ(Numeros(prefere), std::vector<int>({100}));

    for (bool avec242 : {true, false}) {
        SCOPED_TRACE(avec242 ? "with 242" : "without 242");
        SArbre* verbe = A({.categorie = 151, .lexie = 982, .modes = 1});
        Avec(verbe, A({.categorie = 151, .debut = 1, .modes = 16}), 74, 2);
        SArbre* que = A({.categorie = 30, .debut = 2});
        if (avec242) Avec(verbe, que, 242, 2);
        SArbre* partir = A({.categorie = 151, .debut = 3, .modes = 16});
        VerifieComparaison(&c.lien, verbe, partir, 0);
        EXPECT_TRUE(Numeros(verbe).empty());
        EXPECT_EQ(Numeros(que), avec242 ? std::vector<int>({100}) : std::vector<int>());
    }
}

// «vers» with a word of traits 1021 and 1295: only the contradiction (77).
TEST_F(AccordAdjectifNom, VersWithAWordOfExactness)
{
    SArbre* g = A({.categorie = 45});
    Avec(g, A({.categorie = 4, .lexie = 1151}), 223, 1);
    SArbre* d = A({.categorie = 35, .traits = {T(1021), T(1295)}, .debut = 1});
    VerifieVers(nullptr, g, d, 0);
    ASSERT_TRUE(g->IntroducteurEstLexie(1151));
    EXPECT_EQ(Numeros(d), std::vector<int>({77}));
    SArbre* e = A({.categorie = 35, .traits = {T(1295)}, .debut = 1});
    VerifieVers(nullptr, g, e, 0);
    EXPECT_EQ(Numeros(e), std::vector<int>({501}));
    SArbre* sans = A({.categorie = 45});
    VerifieVers(nullptr, sans, e, 0);
    EXPECT_LE(Numeros(e).size(), 1u);
}

// The epithet detached before a direct object agrees with that object.
TEST_F(AccordAdjectifNom, DetachedEpithetAgreesWithTheObject)
{
    SArbre* verbe = A({.categorie = 151, .modes = 1});
    SArbre* table = A({.categorie = 45, .debut = 3, .genre = 2, .nombre = 1});
    Avec(verbe, table, 74, 2);
    SArbre* blanc = A({.categorie = 51, .genre = 1, .nombre = 1}, 0, 0, true);
    Cadres c = Sous(verbe, blanc, 140);
    c.lien.monPrecedent = &c.haut;
    VerifieAccordEpitheteDetacheeAvecCOD(&c.lien, verbe, blanc, 0);
    EXPECT_EQ(Numeros(blanc), std::vector<int>({70}));
    EXPECT_EQ(Accord(blanc)->genre, 2);
    SArbre* seul = A({.categorie = 151, .modes = 1});
    SArbre* noir = A({.categorie = 51, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifieAccordEpitheteDetacheeAvecCOD(&c.lien, seul, noir, 0);
    EXPECT_TRUE(Numeros(noir).empty());
}

}  // namespace

namespace {

// The qualifier of a subject (function 90): a personal pronoun of category
// 146 never reaches the agreement check, the qualifier is made plural as
// after «de» (32); a noun subject does, and the disagreement is raised on
// the qualifier (70, extra 2).
TEST_F(AccordAdjectifNom, APersonalPronounSubjectIsNotChecked)
{
    for (uint16_t categorie : {146, 45}) {
        SCOPED_TRACE(categorie);
        SArbre* verbe = A({.categorie = 151, .modes = 1});
        SArbre* seul = A({.categorie = 51, .debut = 2, .genre = 1, .nombre = 1}, 0, 0, true);
        SArbre* proposition = A({.categorie = 151, .debut = 3, .modes = 1});
        Avec(proposition, A({.categorie = categorie, .debut = 4, .genre = 2, .nombre = 2}), 270, 2);
        Avec(seul, proposition, 80, 2);
        const typCadreNoeud haut{nullptr, verbe, 0, 0};
        const typCadreNoeud lien{&haut, seul, 90, 0};
        VerifieAccordQualifiant(&lien, verbe, seul, 0);
        if (categorie == 146) {
            EXPECT_EQ(Numeros(seul), std::vector<int>({32}));
            EXPECT_EQ(Accord(seul)->genre, 1);
            EXPECT_EQ(Accord(seul)->nombre, 2);
        } else {
            EXPECT_EQ(Numeros(seul), std::vector<int>({70}));
            EXPECT_EQ(detections_essai::PremiereDetection(seul->DonneNoyau(), 1)->monOctetRegle, 2);
            EXPECT_EQ(Accord(seul)->genre, 2);
        }
    }
}

}  // namespace

namespace {

// A modifier of class 632 agrees with its governor (70 through the shared
// disagreement message); an adjective agrees like its analogue of class 632
// (70 "… s’accorde comme …"); a dependant outside the class is left alone.
TEST_F(AccordAdjectifNom, ModifierAndAnalogue)
{
    const uint16_t classe632 = CategorieDeClasse(632);
    ASSERT_NE(classe632, 0);
    SArbre* robes = A({.categorie = 45, .genre = 2, .nombre = 2});
    SArbre* modifieur =
        A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1, .categorieArbre = classe632}, 0, 0, true);
    const typCadreNoeud haut{nullptr, robes, 0, 0};
    const typCadreNoeud lien{&haut, modifieur, 174, 0};
    VerifieAccordModifieur(&lien, robes, modifieur, 0);
    EXPECT_EQ(Numeros(modifieur), std::vector<int>({70}));
    EXPECT_EQ(Accord(modifieur)->genre, 2);

    SArbre* analogue = A({.categorie = 51, .genre = 2, .nombre = 2, .categorieArbre = classe632});
    SArbre* adjectif = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    const typCadreNoeud haut2{nullptr, analogue, 0, 0};
    const typCadreNoeud lien2{&haut2, adjectif, 266, 0};
    VerifieAccordAnalogue(&lien2, analogue, adjectif, 0);
    EXPECT_EQ(Numeros(adjectif), std::vector<int>({70}));
    EXPECT_NE(Texte(adjectif).find(" s’accorde comme "_mr), std::string::npos);

    SArbre* nom = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifieAccordAnalogue(&lien2, analogue, nom, 0);
    VerifieAccordModifieur(&lien, robes, nom, 0);
    EXPECT_TRUE(Numeros(nom).empty());
    EXPECT_EQ(Accord(nom)->genre, 1);
}

}  // namespace
