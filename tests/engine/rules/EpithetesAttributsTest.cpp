// The rules of epithets and attributes on fixture trees: the pleonasm pairs
// of a noun and the word qualifying it, the epithet's agreement with its
// noun (the forced pass, a marked link, a referent that cannot be found,
// the «pôle» correction, the final walk that finds nothing left to change),
// the detached epithet («dû à», its referent), the attribute of a direct
// object (its introducer, a neuter infinitive object) and the attribute of
// the subject (the gate, the adjectival attribute, an infinitive subject,
// the subject «ce», an imperative, a relative pronoun without antecedent).

#include <gtest/gtest.h>

#include <vector>

#include "engine/diagnostics/ConcessivesEtDependants.h"
#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/PleonasmeParPaires.h"
#include "engine/rules/ReglesParFonction.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class EpithetesAttributs : public PremierParcoursEssai {
protected:
    // The frame of D under G, G itself the root.
    struct Cadres {
        typCadreNoeud haut{nullptr, nullptr, 0, 0};
        typCadreNoeud lien{nullptr, nullptr, 0, 0};
    };
    static void Sous(Cadres& c, SArbre* g, SArbre* d, uint16_t fonction, uint16_t drapeaux = 0)
    {
        c.haut = {nullptr, g, 0, 0};
        c.lien = {&c.haut, d, fonction, drapeaux};
    }
    // The first node category of the class.
    static uint16_t CategorieDeClasse(int classe)
    {
        for (uint16_t c = 1; c < 574; ++c)
            if (EstCategorieDeClasse(c, classe)) return c;
        return 0;
    }
    // A variable noun of a nominal node category.
    SArbre* NomNominal(uint16_t genre, uint16_t nombre, int debut)
    {
        return A({.categorie = 45,
                  .debut = debut,
                  .genre = genre,
                  .nombre = nombre,
                  .categorieArbre = CategorieDeClasse(632)},
                 0, 0, true);
    }

    SArbre* Nom(uint16_t genre, uint16_t nombre, int lexie = 0, int debut = 1, std::vector<TraitLexie> traits = {})
    {
        return A({.categorie = 45, .lexie = lexie, .traits = traits, .debut = debut, .genre = genre, .nombre = nombre});
    }
    // A variable adjective after its noun.
    SArbre* Adjectif(uint16_t genre, uint16_t nombre, int lexie = 0, int debut = 2, std::vector<TraitLexie> traits = {},
                     uint16_t categorieArbre = 0)
    {
        return A({.categorie = 51,
                  .lexie = lexie,
                  .traits = traits,
                  .debut = debut,
                  .genre = genre,
                  .nombre = nombre,
                  .categorieArbre = categorieArbre},
                 0, 0, true);
    }
    void Epithete(SArbre* n, SArbre* a, uint16_t fonction = 137, uint8_t passe = 0, uint16_t drapeaux = 0)
    {
        Cadres c;
        Sous(c, n, a, fonction, drapeaux);
        VerifieAccordEpithete(&c.lien, n, a, passe);
    }
    static int Total(std::initializer_list<SArbre*> noeuds, int numero)
    {
        int total = 0;
        for (SArbre* n : noeuds)
            for (int k : Numeros(n)) total += k == numero ? 1 : 0;
        return total;
    }
};

// --- Their entries in the rules keyed by function: the epithet at level 0
// (132 at level 2), the detached epithet and the object's attribute only in
// the forced pass (46 in both groups), the subject's attribute at level 0.

TEST(EpithetesAttributsEntrees, TheRulesStandInTheirGroupsWithTheirLevels)
{
    struct Cas {
        int groupe;
        uint16_t fonction;
        uint8_t niveau;
        RappelDependant regle;
    };
    const Cas cas[] = {
        {1, 138, 0, &VerifieAccordEpithete},         {1, 137, 0, &VerifieAccordEpithete},
        {1, 79, 0, &VerifieAccordEpithete},          {1, 260, 0, &VerifieAccordEpithete},
        {1, 157, 0, &VerifieAccordEpithete},         {1, 132, 2, &VerifieAccordEpithete},
        {1, 139, 2, &VerifieAccordEpitheteDetachee}, {1, 46, 2, &VerifieAttributDuComplement},
        {2, 46, 2, &VerifieAttributDuComplement},    {1, 276, 2, &VerifieAttributDuComplement},
        {1, 45, 0, &VerifieAttributDuSujet},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fonction);
        const EntreeRegleFonction* t = c.groupe == 1 ? kReglesDeFonctions1 : kReglesDeFonctions2;
        const std::size_t n = c.groupe == 1 ? kNbReglesDeFonctions1 : kNbReglesDeFonctions2;
        const EntreeRegleFonction* e = nullptr;
        for (std::size_t i = 0; i < n && e == nullptr; ++i)
            if (t[i].fonction == c.fonction && t[i].regle == c.regle) e = &t[i];
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->niveau, c.niveau);
        EXPECT_EQ(e->coureur, CoureurRegle::ParDependant);
        EXPECT_EQ(NiveauRegleAdmis(e->niveau, 0), c.niveau == 0);
        EXPECT_TRUE(NiveauRegleAdmis(e->niveau, 1));
    }
}

// --- The pleonasm pairs.

// Both words of trait 1449 repeat one idea whatever their lexemes; 901
// qualifying 703 is a pair, 703 qualifying 901 is none; two words no row
// names give nothing.
TEST_F(EpithetesAttributs, ThePleonasmPairsOfANounAndItsQualifier)
{
    struct Cas {
        const char* quoi;
        int lexieNom, lexieMot;
        std::vector<TraitLexie> traits;
        int attendus;
    } cas[] = {
        {"shared trait", 0, 0, {T(1449)}, 1},
        {"a lexeme pair in its order", 703, 901, {}, 1},
        {"the pair the other way round", 901, 703, {}, 0},
        {"a pair from a set of the noun's side", 547, 710, {}, 1},
        {"the third of four qualifiers", 902, 681, {}, 1},
        {"no row", 1173, 1176, {}, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* n = Nom(1, 1, k.lexieNom, 1, k.traits);
        SArbre* a = Adjectif(1, 1, k.lexieMot, 2, k.traits);
        Cadres c;
        Sous(c, n, a, 137);
        VerifiePleonasmeParPaires(n, &c.lien);
        EXPECT_EQ(Total({n, a}, 501), k.attendus);
    }
    Cadres c;
    VerifiePleonasmeParPaires(nullptr, &c.lien);
    VerifiePleonasmeParPaires(Nom(1, 1), nullptr);
}

// --- The epithet.

// «une table blanc»: the adjective takes its noun's gender and the
// disagreement is raised on it (70, type 40, category 346); «des tables
// blanche» settles the number; an agreeing epithet raises nothing. The
// final walk's agreement of a dependant then finds nothing left to change.
TEST_F(EpithetesAttributs, TheEpithetAgreesWithItsNounAndTheFinalWalkAddsNothing)
{
    struct Cas {
        const char* quoi;
        uint16_t genreNom, nombreNom, genre, nombre;
        V numeros;
    } cas[] = {
        {"gender", 2, 1, 1, 1, {70}},
        {"number", 2, 2, 2, 1, {70}},
        {"agreeing", 2, 2, 2, 2, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* n = Nom(k.genreNom, k.nombreNom);
        SArbre* a = Adjectif(k.genre, k.nombre);
        Avec(n, a, 137, 2);
        Epithete(n, a);
        EXPECT_EQ(Numeros(a), k.numeros);
        EXPECT_EQ(a->DonneGenre(), k.genreNom);
        EXPECT_EQ(a->DonneNombre(), k.nombreNom);
        if (!k.numeros.empty()) {
            EXPECT_EQ(Premiere(a)->monType, 40);
            EXPECT_EQ(Premiere(a)->maCategorie, 346);
        }
        const typLien racine{nullptr, n, 0, 0};
        const typLien lien{&racine, a, 137, 0};
        VerifieAccordDuDependant(a, &lien);
        EXPECT_EQ(Numeros(a), k.numeros);
    }
}

// A noun of open gender whose other epithet is masculine («leurs détenteurs
// respectives», «leurs» read as a noun): the feminine epithet does not make
// the noun feminine; with no other epithet it does.
TEST_F(EpithetesAttributs, AnOpenNounIsNotSettledAgainstAnotherEpithet)
{
    for (bool autre : {false, true}) {
        SCOPED_TRACE(autre);
        SArbre* leurs = Nom(3, 2, 0, 1);
        Accord(leurs)->genreVariable = true;
        if (autre) Avec(leurs, Adjectif(1, 2, 0, 2), 137, 2);
        SArbre* respectives = Adjectif(2, 2, 0, 3);
        Avec(leurs, respectives, 137, 2);
        Epithete(leurs, respectives);
        EXPECT_EQ(leurs->DonneGenre(), autre ? 3 : 2);
        EXPECT_TRUE(Numeros(respectives).empty());
    }
}

// A rejected analysis (a pronoun of category 112 as the epithet outside the
// forced pass) is dropped and gets no detection.
TEST_F(EpithetesAttributs, ARejectedAnalysisGetsNoDetection)
{
    SArbre* n = Nom(2, 1);
    SArbre* a = A({.categorie = 112, .debut = 2, .genre = 1, .nombre = 1}, 0, 0, true);
    Epithete(n, a);
    EXPECT_TRUE(Numeros(a).empty());
    EXPECT_EQ(a->DonneGenre(), 1);
}

// Lexeme 926 as the noun: nothing without the forced pass, examined like
// any other with it.
TEST_F(EpithetesAttributs, Lexeme926IsExaminedOnlyInTheForcedPass)
{
    for (uint8_t passe : {0, 1}) {
        SCOPED_TRACE(passe);
        SArbre* n = Nom(2, 1, 926);
        SArbre* a = Adjectif(1, 1);
        Epithete(n, a, 137, passe);
        EXPECT_EQ(Numeros(a), passe != 0 ? V{70} : V{});
        EXPECT_EQ(a->DonneGenre(), passe != 0 ? 2 : 1);
    }
}

// An adjective of trait 1082 after its noun is of a formal style (172),
// unless the link carries flag 4: the place messages are then left out,
// while the agreement still runs.
TEST_F(EpithetesAttributs, AMarkedLinkLeavesOutThePlaceMessages)
{
    for (uint16_t drapeaux : {0, 4}) {
        SCOPED_TRACE(drapeaux);
        SArbre* n = Nom(2, 1);
        SArbre* a = Adjectif(1, 1, 0, 2, {T(1082)});
        Epithete(n, a, 137, 0, drapeaux);
        const V attendus = drapeaux == 0 ? V{172, 70} : V{70};
        EXPECT_EQ(Numeros(a), attendus);
    }
}

// An epithet of function 157 whose referent cannot be found is not agreed,
// but the place messages still run.
TEST_F(EpithetesAttributs, AFunction157EpithetWithoutReferentIsNotAgreed)
{
    SArbre* n = Nom(2, 1);
    SArbre* a = Adjectif(1, 1, 0, 2, {T(1082)});
    Epithete(n, a, 157);
    EXPECT_EQ(Numeros(a), V{172});
    EXPECT_EQ(a->DonneGenre(), 1);
}

// «pole» before a word of lexeme 1088: the noun is replaced by the fixed
// word 280 (none in a fixture) and told so (323, flags 2).
TEST_F(EpithetesAttributs, ThePoleCorrectionReplacesTheNounFirst)
{
    SArbre* n = Nom(1, 1, 966);
    SArbre* a = Adjectif(1, 1, 1088);
    Epithete(n, a);
    EXPECT_EQ(Numeros(n), V{323});
    EXPECT_EQ(Premiere(n)->mesIndicateurs, 2);
    EXPECT_EQ(Premiere(n)->maCategorie, 226);
}

// --- The detached epithet: its referent is the subject of its clause
// (the child of function 270 of its right child of function 80).

class EpitheteDetachee : public EpithetesAttributs {
protected:
    // D before the clause whose subject is S; `determinant` D's left child
    // of function 110.
    void Verifie(SArbre* d, SArbre* s, SArbre* determinant = nullptr)
    {
        SArbre* verbe = A({.categorie = 151, .debut = 4, .personnes = 4, .modes = 1});
        Avec(verbe, s, 270, 1);
        Avec(d, verbe, 80, 2);
        if (determinant != nullptr) Avec(d, determinant, 110, 1);
        SArbre* g = A({.categorie = 151, .debut = 6});
        Cadres c;
        Sous(c, g, d, 139);
        VerifieAccordEpitheteDetachee(&c.lien, g, d, 1);
    }
};

// «Fatigué, la fille»: the epithet takes its referent's gender (70).
TEST_F(EpitheteDetachee, TheEpithetAgreesWithItsReferent)
{
    SArbre* fatigue = Adjectif(1, 1, 0, 0);
    SArbre* fille = A({.categorie = 45, .debut = 3, .genre = 2, .nombre = 1, .personnes = 4});
    Verifie(fatigue, fille);
    EXPECT_EQ(Numeros(fatigue), V{70});
    EXPECT_EQ(fatigue->DonneGenre(), 2);
}

// An ordinal epithet that agrees corrects its determiner all the same: the
// masculine determiner takes the epithet's feminine (70 on it).
TEST_F(EpitheteDetachee, AnOrdinalCorrectsItsDeterminer)
{
    SArbre* premiere = A({.categorie = 73, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, true);
    SArbre* le = A({.categorie = 53, .traits = {T(1066)}, .debut = 0, .genre = 1, .nombre = 1}, 0, 0, true);
    SArbre* fille = A({.categorie = 45, .debut = 3, .genre = 2, .nombre = 1, .personnes = 4});
    Verifie(premiere, fille, le);
    EXPECT_TRUE(Numeros(premiere).empty());
    EXPECT_EQ(Numeros(le), V{70});
    EXPECT_EQ(le->DonneGenre(), 2);
}

// A masculine singular «dû à» beside a feminine referent: 487 (gravity 1)
// and no agreement; with the calques alerted, the remark of «attribuable»
// (99) follows.
TEST_F(EpitheteDetachee, TheDuACalque)
{
    for (uint8_t calques : {0, 1}) {
        SCOPED_TRACE(calques);
        reglages.expressionsAnglaises.alerterCalques = calques;
        SArbre* du = Adjectif(1, 1, 154, 0);
        Avec(du, A({.categorie = 45, .debut = 2}), 77, 2);
        SArbre* panne = A({.categorie = 45, .debut = 3, .genre = 2, .nombre = 1, .personnes = 4});
        Verifie(du, panne);
        EXPECT_EQ(Numeros(du), (calques != 0 ? V{487, 99} : V{487}));
        EXPECT_EQ(Premiere(du)->maGravite, 1);
        EXPECT_EQ(du->DonneGenre(), 1);
    }
}

// --- The attribute of a direct object (forced pass only, level 2): its
// object is found as the detached epithet's referent.

class AttributDuComplement : public EpithetesAttributs {
protected:
    void Verifie(SArbre* x, SArbre* s, SArbre* introducteur = nullptr, SArbre* g = nullptr)
    {
        SArbre* verbe = A({.categorie = 151, .debut = 5, .personnes = 4, .modes = 1});
        Avec(verbe, s, 270, 1);
        Avec(x, verbe, 80, 2);
        if (introducteur != nullptr) Avec(x, introducteur, 224, 1);
        if (g == nullptr) g = A({.categorie = 151, .debut = 0, .modes = 1});
        Cadres c;
        Sous(c, g, x, 46);
        VerifieAttributDuComplement(&c.lien, g, x, 1);
    }
};

// A neuter infinitive clause as the object: the nominal attribute becomes
// masculine singular with 71.
TEST_F(AttributDuComplement, ANeuterInfinitiveObjectMakesTheAttributeNeutral)
{
    SArbre* x = NomNominal(2, 2, 2);
    SArbre* s = A({.categorie = 151, .debut = 3, .modes = 16, .categorieArbre = 469});
    Verifie(x, s);
    EXPECT_EQ(Numeros(x), V{71});
    EXPECT_EQ(x->DonneGenre(), 1);
    EXPECT_EQ(x->DonneNombre(), 1);
}

// An attribute introduced by a preposition is examined; by an adverb the
// rule ends.
TEST_F(AttributDuComplement, TheIntroducerOfTheAttribute)
{
    for (uint16_t introducteur : {6, 35}) {
        SCOPED_TRACE(introducteur);
        SArbre* x = NomNominal(2, 1, 2);
        SArbre* s = A({.categorie = 151, .debut = 3, .modes = 16, .categorieArbre = 469});
        Verifie(x, s, A({.categorie = introducteur, .debut = 1}));
        EXPECT_EQ(Numeros(x), introducteur == 6 ? V{71} : V{});
    }
}

// A plural attribute of node category 405 beside an object of open number
// settles the object's number and raises nothing.
TEST_F(AttributDuComplement, APluralAttributeSettlesAnObjectOfOpenNumber)
{
    SArbre* x = A({.categorie = 51, .debut = 2, .genre = 1, .nombre = 2, .categorieArbre = 405});
    SArbre* s = Nom(1, 3, 0, 3);
    Accord(s)->nombreVariable = true;
    Verifie(x, s);
    EXPECT_TRUE(Numeros(x).empty());
    EXPECT_TRUE(Numeros(s).empty());
    EXPECT_EQ(s->DonneNombre(), 2);
}

// --- The attribute of the subject.

class AttributDuSujet : public EpithetesAttributs {
protected:
    // V with its subject S (function 270) and the attribute X (function 45).
    void Verifie(SArbre* v, SArbre* s, SArbre* x, uint8_t passe = 1)
    {
        if (s != nullptr) Avec(v, s, 270, 1);
        Avec(v, x, 45, 2);
        Cadres c;
        Sous(c, v, x, 45);
        VerifieAttributDuSujet(&c.lien, v, x, passe);
    }
    SArbre* Etre(int debut = 2, uint16_t nombre = 1, uint16_t modes = 1, uint16_t personnes = 4)
    {
        return A(
            {.categorie = 151, .lexie = 185, .debut = debut, .nombre = nombre, .personnes = personnes, .modes = modes});
    }
};

// Without the forced pass, a verb without a subject child gives nothing.
TEST_F(AttributDuSujet, WithoutASubjectTheGateStopsTheRule)
{
    SArbre* x = Adjectif(1, 1, 0, 3, {}, 334);
    Verifie(Etre(), nullptr, x, 0);
    EXPECT_TRUE(Numeros(x).empty());
}

// «La maison est grand.»: an adjectival attribute of node category 334
// agrees with the subject (66, category 380); with a noun of trait 1335 a
// gender-only disagreement is 15; an agreeing attribute raises nothing.
TEST_F(AttributDuSujet, TheAdjectivalAttributeAgreesWithTheSubject)
{
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint16_t genre;
        V numeros;
    } cas[] = {
        {"disagreeing", {}, 1, {66}},
        {"a noun of trait 1335", {T(1335)}, 1, {15}},
        {"agreeing", {}, 2, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* maison = Nom(2, 1, 0, 1, {});
        SArbre* x = A({.categorie = k.traits.empty() ? uint16_t{51} : uint16_t{45},
                       .traits = k.traits,
                       .debut = 3,
                       .genre = k.genre,
                       .nombre = 1,
                       .categorieArbre = 334},
                      0, 0, true);
        Verifie(Etre(), maison, x);
        EXPECT_EQ(Numeros(x), k.numeros);
        EXPECT_EQ(x->DonneGenre(), 2);
    }
}

// An attribute the verb's construction attached (the link's entry flag
// 0x2, typFils::kParCooccurrence) is handed over only to a receiver; with
// none, as in a check, the rule examines it itself: «La maison est grand.»
// is reported. A subject «vous», «nous» or «on» tells no number: nothing.
TEST_F(AttributDuSujet, AnAttributeOfTheVerbsConstructionIsCheckedWithoutAReceiver)
{
    struct Cas {
        const char* quoi;
        uint16_t categorieSujet;
        int lexieSujet;
        V numeros;
    } cas[] = {
        {"a noun subject", 45, 0, {66}},
        {"«vous»", 113, lexie::vousSujet, {}},
        {"«nous»", 113, lexie::nousSujet, {}},
        {"«on»", 113, lexie::on, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* s = A({.categorie = k.categorieSujet, .lexie = k.lexieSujet, .debut = 1, .genre = 2, .nombre = 1});
        SArbre* x = A({.categorie = 51, .debut = 3, .genre = 1, .nombre = 1, .categorieArbre = 334}, 0, 0, true);
        SArbre* v = Etre();
        Avec(v, s, 270, 1);
        Avec(v, x, 45, 2);
        Cadres c;
        Sous(c, v, x, 45, 0x2);
        VerifieAttributDuSujet(&c.lien, v, x, 1);
        EXPECT_EQ(Numeros(x), k.numeros);
    }
}

// An attribute of a node category of class 583 takes the subject's gender
// and number separately, silently: a subject of fixed gender but open
// number changes only the attribute's gender.
TEST_F(AttributDuSujet, Class583TakesGenderAndNumberSeparately)
{
    SArbre* s = Nom(2, 3);
    SArbre* x = Adjectif(1, 2, 0, 3, {}, CategorieDeClasse(583));
    Verifie(Etre(), s, x);
    EXPECT_TRUE(Numeros(x).empty());
    EXPECT_EQ(x->DonneGenre(), 2);
    EXPECT_EQ(x->DonneNombre(), 2);
}

// An infinitive subject leaves an adjectival attribute unchanged.
TEST_F(AttributDuSujet, AnInfinitiveSubjectLeavesTheAdjectiveUnchanged)
{
    SArbre* s = A({.categorie = 151, .debut = 0, .modes = 16});
    SArbre* x = Adjectif(2, 2, 0, 3, {}, 334);
    Verifie(Etre(), s, x);
    EXPECT_TRUE(Numeros(x).empty());
    EXPECT_EQ(x->DonneGenre(), 2);
    EXPECT_EQ(x->DonneNombre(), 2);
}

// «Ce sont» with a personal pronoun attribute: of person 1 the verb is told
// to be singular (35 on it); feminine singular of person 4, the pronoun to
// be plural (32 on it).
TEST_F(AttributDuSujet, TheNumberOfEtreAfterAPluralCe)
{
    struct Cas {
        const char* quoi;
        uint16_t personnes, genre;
        V surVerbe, surPronom;
    } cas[] = {
        {"person 1", 1, 1, {35}, {}},
        {"feminine of person 4", 4, 2, {}, {32}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* ce = A({.categorie = 122, .lexie = 118, .debut = 0, .genre = 1, .nombre = 2});
        SArbre* v = Etre(1, 2);
        SArbre* x = A({.categorie = 112,
                       .debut = 2,
                       .genre = k.genre,
                       .nombre = 1,
                       .personnes = k.personnes,
                       .categorieArbre = 113});
        Verifie(v, ce, x);
        EXPECT_EQ(Numeros(v), k.surVerbe);
        EXPECT_EQ(Numeros(x), k.surPronom);
    }
}

// A singular «ce» makes a variable nominal attribute masculine singular.
TEST_F(AttributDuSujet, ASingularCeMakesTheNominalAttributeNeutral)
{
    SArbre* ce = A({.categorie = 122, .lexie = 118, .debut = 0, .genre = 1, .nombre = 1});
    SArbre* x = NomNominal(2, 2, 2);
    Verifie(Etre(1), ce, x);
    EXPECT_EQ(Numeros(x), V{70});
    EXPECT_EQ(x->DonneGenre(), 1);
    EXPECT_EQ(x->DonneNombre(), 1);
}

// The imperative's message names «tu» or «vous» from the verb's person and
// number, «nous» otherwise.
TEST_F(AttributDuSujet, TheImperativeNamesItsImpliedSubject)
{
    struct Cas {
        uint16_t personnes, nombre;
        const char* pronom;
    } cas[] = {{2, 1, "tu"}, {2, 2, "vous"}, {1, 2, "nous"}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.pronom);
        SArbre* sois = Etre(0, k.nombre, 8, k.personnes);
        const uint16_t autre = k.nombre == 1 ? 2 : 1;
        SArbre* x = NomNominal(2, autre, 2);
        Verifie(sois, nullptr, x);
        ASSERT_EQ(Numeros(x), V{66});
        EXPECT_NE(Texte(x).find(k.pronom), std::string::npos) << Texte(x);
        EXPECT_EQ(x->DonneNombre(), k.nombre);
    }
}

// A relative pronoun subject without antecedent (flag 0x800 clear) forces a
// variable attribute to the singular (35).
TEST_F(AttributDuSujet, ARelativeSubjectWithoutAntecedentMakesTheAttributeSingular)
{
    SArbre* qui = A({.categorie = 130, .debut = 0, .genre = 3, .nombre = 3});
    SArbre* x = Adjectif(1, 2, 0, 3, {}, 334);
    Verifie(Etre(), qui, x);
    EXPECT_EQ(Numeros(x), V{35});
    EXPECT_EQ(x->DonneNombre(), 1);
}

}  // namespace
