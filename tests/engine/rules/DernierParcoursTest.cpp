// The final walk on fixture trees with the rules' services installed: the
// number and the gender of the reciprocal child settled by the rules, «une
// robe blanc» made feminine and explained, and the order of the walk's calls
// on one node (a recording record of the services, the detections already on
// the head word at each call); a head word with indicator 33 to 36 gets no
// check at all.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/diagnostics/ConcessivesEtDependants.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"
#include "tests/engine/words/DiagnosticsMotNeutres.h"

namespace {

using tetes_essai::Tete;

class DernierParcours : public PremierParcoursEssai {};

// Equal numbers: nothing; a node of both numbers takes the other's (the
// dependant, or the governor); a variable dependant takes the governor's,
// reported; two fixed numbers are told incompatible (31).
TEST_F(DernierParcours, TheNumberOfTwoNodes)
{
    struct Cas {
        const char* quoi;
        uint16_t nombreA, nombreB;
        bool variable;
        uint16_t apresA, apresB;
        bool change;
        std::vector<int> numeros;
    } cas[] = {
        {"equal", 2, 2, true, 2, 2, false, {}},      {"B both", 1, 3, true, 1, 1, false, {}},
        {"A both", 3, 2, true, 2, 2, false, {}},     {"A variable", 1, 2, true, 2, 2, true, {}},
        {"A fixed", 1, 2, false, 1, 2, false, {31}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* a = A({.categorie = 51, .genre = 1, .nombre = c.nombreA}, 0, 0, c.variable);
        SArbre* b = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = c.nombreB}, 0, 0, true);
        bool change = false;
        DonneServicesReglesPhrase().AccordeNombreDesNoeuds(a, b, true, change);
        EXPECT_EQ(Accord(a)->nombre, c.apresA);
        EXPECT_EQ(Accord(b)->nombre, c.apresB);
        EXPECT_EQ(change, c.change);
        EXPECT_EQ(Numeros(a), c.numeros);
    }
}

// «l’un l’autre» (left child 173) under a feminine governor: the child takes
// the feminine, explained (number 14, type 37, category 346), then the node
// and its determiner take the child's gender.
TEST_F(DernierParcours, TheReciprocalChildTakesTheGovernorsGender)
{
    SArbre* un = A({.categorie = 133, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    SArbre* le = A({.categorie = 53, .debut = 0, .genre = 1, .nombre = 1}, 0, 0, true);
    SArbre* autre =
        Avec(Avec(A({.categorie = 133, .debut = 2, .genre = 1, .nombre = 1}, 0, 0, true), un, 173, 1), le, 110, 1);
    SArbre* elles = A({.categorie = 148, .debut = 4, .genre = 2, .nombre = 2});
    DonneServicesReglesPhrase().AccordeGenreDuFils173(autre, elles);
    EXPECT_EQ(Accord(un)->genre, 2);
    EXPECT_EQ(Accord(autre)->genre, 2);
    EXPECT_EQ(Accord(le)->genre, 2);
    EXPECT_EQ(Numeros(un), std::vector<int>{14});
    EXPECT_EQ(Texte(un), "\x07\x06 et \x07\x06 doivent être du même genre."_mr);
}

// «une robe blanc»: the adjective takes the feminine and the disagreement
// is explained on it; «une robe blanche»: nothing.
TEST_F(DernierParcours, UneRobeBlanc)
{
    for (uint16_t genre : {1, 2}) {
        SCOPED_TRACE(genre);
        SArbre* robe = A({.categorie = 45, .genre = 2, .nombre = 1});
        SArbre* blanc = A({.categorie = 51, .debut = 1, .genre = genre, .nombre = 1}, 0, 0, true);
        const typLien haut{nullptr, robe, 52, 0};
        const typLien lien{&haut, blanc, 137, 0};
        VerifieAccordDuDependant(blanc, &lien);
        EXPECT_EQ(Accord(blanc)->genre, 2);
        if (genre == 2) {
            EXPECT_TRUE(Numeros(blanc).empty());
            continue;
        }
        EXPECT_EQ(Numeros(blanc), std::vector<int>{70});
        EXPECT_EQ(Texte(blanc), "\x07\x06 et \x07\x06 doivent être du même genre et du même nombre."_mr);
    }
}

// The services the walk calls on one node, in order, with the count of
// detections on the head word at each call.
class Enregistreur : public ServicesReglesPhrase {
public:
    void VerifiePronomsRepresentants(const typLien* lien, bool, bool dernier) override
    {
        Note(lien != nullptr ? lien->monNoeud : nullptr, dernier ? "pronoms dernier" : "pronoms");
    }
    void AccordeNombreDesNoeuds(SArbre* a, SArbre*, bool, bool&) override { Note(a, "nombre"); }
    void AccordeGenreDesNoeuds(SArbre* a, SArbre*, bool, bool&) override { Note(a, "genre"); }
    void Note(SArbre* n, const char* quoi)
    {
        const Liste* l = n != nullptr && n->DonneNoyau() != nullptr ? n->DonneNoyau()->DonneListe(1) : nullptr;
        appels.push_back(std::string(quoi) + ":" + std::to_string(l != nullptr ? l->Grandeur : 0));
    }
    std::vector<std::string> appels;
};

// «ravoir» conjugated, as an epithet of a noun (a fixture's shape): the
// first pronoun call before any detection, the dispatcher's G before the
// last pronoun call, the dependant's agreement after it; with indicator 35
// nothing at all. The frame form of the walk does the same as the link form.
TEST_F(DernierParcours, TheOrderOfTheCallsOnANode)
{
    Enregistreur enregistreur;
    InstalleServicesReglesPhrase(&enregistreur);
    for (bool cadre : {false, true}) {
        SCOPED_TRACE(cadre);
        enregistreur.appels.clear();
        SArbre* nom = A({.categorie = 45, .genre = 1, .nombre = 1});
        SArbre* ravoir =
            A({.categorie = 151, .lexie = 1024, .debut = 1, .genre = 1, .nombre = 1, .modes = 2}, 0, 0, true);
        Avec(nom, ravoir, 137, 2);
        if (cadre) {
            const typCadreNoeud haut{nullptr, nom, 0, 0};
            const typCadreNoeud c{&haut, ravoir, 137, 0};
            VerifieNoeudDernierePasse(ravoir, &c, false);
        } else {
            const typLien haut{nullptr, nom, 0, 0};
            const typLien lien{&haut, ravoir, 137, 0};
            AppliqueParcoursFinal(ravoir, &lien, false);
        }
        EXPECT_EQ(Numeros(ravoir), std::vector<int>{48});
        EXPECT_EQ(enregistreur.appels,
                  (std::vector<std::string>{"pronoms:0", "pronoms dernier:1", "nombre:1", "genre:1"}));
    }
    enregistreur.appels.clear();
    SArbre* exclu = A({.categorie = 151, .lexie = 1024, .modes = 2});
    exclu->DonneNoyau()->MetsIndicateurs(uint64_t{1} << 35, true);
    const typLien racine{nullptr, exclu, 0, 0};
    AppliqueParcoursFinal(exclu, &racine, true);
    EXPECT_TRUE(enregistreur.appels.empty());
    EXPECT_TRUE(Numeros(exclu).empty());
    AppliqueParcoursFinal(nullptr, &racine, true);
    AppliqueParcoursFinal(exclu, nullptr, true);
    InstalleServicesRegles();
}

// A service that throws in the dependant's agreement: the exception leaves
// the walk, the detection raised before it stays whole and alone.
class EnregistreurQuiLance : public ServicesReglesPhrase {
public:
    void AccordeNombreDesNoeuds(SArbre*, SArbre*, bool, bool&) override { throw std::runtime_error("accord"); }
};

TEST_F(DernierParcours, AnExceptionLeavesTheWalk)
{
    EnregistreurQuiLance lance;
    InstalleServicesReglesPhrase(&lance);
    SArbre* nom = A({.categorie = 45, .genre = 1, .nombre = 1});
    SArbre* ravoir = A({.categorie = 151, .lexie = 1024, .debut = 1, .genre = 1, .nombre = 1, .modes = 2}, 0, 0, true);
    Avec(nom, ravoir, 137, 2);
    const typLien haut{nullptr, nom, 0, 0};
    const typLien lien{&haut, ravoir, 137, 0};
    EXPECT_THROW(AppliqueParcoursFinal(ravoir, &lien, false), std::runtime_error);
    InstalleServicesRegles();
    EXPECT_EQ(Numeros(ravoir), std::vector<int>{48});
    EXPECT_EQ(Texte(ravoir).rfind("L’emploi de \vGravoir\vg au futur"_mr, 0), 0u);
}

// The diagnostics' hyphen check of a word recorded (the other services
// neutral).
class DiagnosticsTraitDUnion : public DiagnosticsMotNeutres {
public:
    void VerifieTraitDUnion(Mot* mot, const typLien*, SArbre*, bool) override { mots.push_back(mot); }
    std::vector<Mot*> mots;
};

// Whether the walk asks a word's hyphen: a weight of 28 does not, 29 does; a
// child of function 222 always does; under function 1, or framed by the
// children of functions 159 and 160, never; a pronoun of category 113 right
// after its verb at the sentence's end does, followed by a noun it does not,
// unless the pass flag sends it to the general case, nor with its hyphen
// already to write (flag F); an elided pronoun of category 148 (flag B) does
// not.
TEST_F(DernierParcours, WhenTheHyphenIsAsked)
{
    DiagnosticsTraitDUnion diagnostics;
    InstalleServicesDiagnosticsMot(&diagnostics);
    struct Cas {
        const char* quoi;
        uint16_t categorie, fonction;
        uint8_t poids;
        int fils;  // 0 none, 222, 159, 159 + 160 (319)
        bool apresVerbe, finDePhrase, passe;
        uint8_t marques;  // word marks: 4 flag B (elided), 16 flag F (hyphen to write)
        bool attendu;
    } cas[] = {
        {"weight 28", 45, 52, 28, 0, false, false, false, 0, false},
        {"weight 29", 45, 52, 29, 0, false, false, false, 0, true},
        {"child 222", 45, 52, 10, 222, false, false, false, 0, true},
        {"function 1", 45, 1, 90, 0, false, false, false, 0, false},
        {"child 159 alone", 45, 52, 90, 159, false, false, false, 0, true},
        {"framed by 159 and 160", 45, 52, 90, 319, false, false, false, 0, false},
        {"113 after its verb, at the end", 113, 270, 10, 0, true, true, false, 0, true},
        {"113 after its verb, a noun after", 113, 270, 90, 0, true, false, false, 0, false},
        {"113 with the pass flag", 113, 270, 90, 0, true, false, true, 0, true},
        {"113 with its hyphen to write", 113, 270, 10, 0, true, true, false, 16, false},
        {"113 hyphen to write, pass flag", 113, 270, 90, 0, true, true, true, 16, true},
        {"148 elided (flag B)", 148, 76, 90, 0, true, true, false, 4, false},
        {"148 not elided", 148, 76, 90, 0, true, true, false, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        diagnostics.mots.clear();
        SArbre* verbe = A({.categorie = 151, .debut = 0, .modes = 8});
        SArbre* n = A({.categorie = c.categorie,
                       .debut = c.apresVerbe ? 1 : 3,
                       .genre = 3,
                       .nombre = 1,
                       .marquesMot = c.marques});
        // The right children first (each child is put in front).
        if (c.fils == 319) Avec(n, A({.categorie = 4, .debut = 4}), 160, 2);
        if (c.fils == 222 || c.fils == 159 || c.fils == 319)
            Avec(n, A({.categorie = 4, .debut = 2}), c.fils == 222 ? 222 : 159, 1);
        n->MetsPoids(c.poids);
        Avec(verbe, n, c.fonction, 2);
        DonneCandidatCourant()->nbJetons = c.finDePhrase ? 2 : 3;
        const typLien haut{nullptr, verbe, 0, 0};
        const typLien lien{&haut, n, c.fonction, 0};
        AppliqueParcoursFinal(n, &lien, c.passe);
        DonneCandidatCourant()->nbJetons = 0;
        EXPECT_EQ(diagnostics.mots.size(), c.attendu ? 1u : 0u);
    }
    InstalleServicesDiagnosticsMot(nullptr);
}

// A past participle of the fixtures whose verb's participle never agrees
// when it has the traits 2671 and 2067 (as the verbs of the lexicon).
class ParticipeEssai : public MotAccordEssai {
public:
    bool AParticipeInvariable(bool) const override { return ATrait(2671) && ATrait(2067); }
};

class ParcoursFinalEtapes : public PremierParcoursEssai {
protected:
    Coordonnant* Coordination(SArbre* a, SArbre* b)
    {
        return noeuds_essai::CoordinationConstruite(tas, a, F(157, 1), b);
    }
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
};

// «entre» under «ans» whose determiner is «20 et 30»: with no grandparent,
// message B (gravity 0); under a plural «âgés» (lexeme 390) through 85 or
// 82, message A (gravity 2); under another plural word, B; under a singular
// one, or through another function, nothing; with the calques not
// signalled, nothing.
TEST_F(ParcoursFinalEtapes, TheCalqueOfAnAgeWithEntre)
{
    struct Cas {
        const char* quoi;
        int grandParent;  // 0 none, else its lexeme (0 for none, -1 for a word of no lexeme)
        uint16_t fonctionParent, nombreGrandParent;
        bool calques;
        int gravite;  // -1: no calque
        const char* texte;
    } cas[] = {
        {"no grandparent", 0, 0, 0, true, 0, nullptr},
        {"plural âgés through 85", 390, 85, 2, true, 2, nullptr},
        {"plural âgés through 82", 390, 82, 2, true, 2, nullptr},
        {"another plural word", -1, 85, 2, true, 0, nullptr},
        {"a singular âgé", 390, 85, 1, true, -1, nullptr},
        {"through function 53", 390, 53, 2, true, -1, nullptr},
        {"calques not signalled", 0, 0, 0, false, -1, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.expressionsAnglaises.alerterCalques = c.calques ? 1 : 0;
        SArbre* entre = A({.categorie = 4, .lexie = 642, .debut = 1});
        SArbre* ans = A({.categorie = 45, .lexie = 407, .debut = 5, .genre = 1, .nombre = 2});
        Avec(ans, Coordination(F(71, 2), F(71, 4)), 110, 1);
        Avec(ans, entre, 223, 1);
        SArbre* age = nullptr;
        if (c.grandParent != 0)
            age = A({.categorie = 51,
                     .lexie = c.grandParent > 0 ? c.grandParent : 0,
                     .genre = 1,
                     .nombre = c.nombreGrandParent});
        const typLien haut{nullptr, age, 0, 0};
        const typLien lienAns{age != nullptr ? &haut : nullptr, ans, c.fonctionParent, 0};
        const typLien lien{&lienAns, entre, 223, 0};
        AppliqueParcoursFinal(entre, &lien, false);
        const typDetection* d = Premiere(entre);
        if (c.gravite < 0) {
            EXPECT_TRUE(Numeros(entre).empty());
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Numeros(entre), std::vector<int>{99});
        EXPECT_EQ(d->monType, 12);
        EXPECT_EQ(d->maGravite, c.gravite);
        EXPECT_EQ(d->maCategorie, 273);
        if (c.gravite == 2)
            EXPECT_EQ(Texte(entre),
                      "\vGEtre \x07\x01 \x07\x07 constitue un calque de l’anglais. En français, on dira "
                      "plutôt \x07\x01\vG de x à y ans\vg."_mr);
        else
            EXPECT_EQ(Texte(entre),
                      "Si \x07\x07 signifie \vGâgé(es) \x07\x07, il s’agit d’un calque de l’anglais. "
                      "En français, on dira plutôt \vGâgé(es) de x à y ans.\vg"_mr);
    }
}

// «entre» before a word that is not nominal: remark 36 (type 12, gravity
// 0, category 546), unless a right child is a coordination; under a
// coordination, or not under function 223, nothing.
TEST_F(ParcoursFinalEtapes, EntreIntroducesTwoElements)
{
    struct Cas {
        const char* quoi;
        uint16_t categorieParent;
        bool coordinationADroite, parentCoordination;
        uint16_t fonction;
        bool remarque;
    } cas[] = {
        {"an infinitive", 151, false, false, 223, true},
        {"an infinitive with a coordinated right child", 151, true, false, 223, false},
        {"a coordinated parent", 151, false, true, 223, false},
        {"under function 53", 151, false, false, 53, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* entre = A({.categorie = 4, .lexie = 642});
        SArbre* parent = A({.categorie = c.categorieParent, .debut = 1, .modes = 16});
        if (c.coordinationADroite) Avec(parent, Coordination(F(45, 2), F(45, 4)), 53, 2);
        if (c.parentCoordination) parent = Coordination(parent, A({.categorie = 151, .debut = 3, .modes = 16}));
        Avec(parent, entre, c.fonction, 1);
        const typLien haut{nullptr, parent, 0, 0};
        const typLien lien{&haut, entre, c.fonction, 0};
        AppliqueParcoursFinal(entre, &lien, false);
        if (!c.remarque) {
            EXPECT_TRUE(Numeros(entre).empty());
            continue;
        }
        const typDetection* d = Premiere(entre);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Numeros(entre), std::vector<int>{36});
        EXPECT_EQ(d->monType, 12);
        EXPECT_EQ(d->maGravite, 0);
        EXPECT_EQ(d->maCategorie, 546);
        EXPECT_EQ(Texte(entre), "La préposition \vGentre\vg introduit habituellement deux éléments."_mr);
    }
}

// A node of category 536 under function 12 takes its parent's number and
// is told so (type 55, gravity 2, number 27; category 422 under «il»,
// lexeme 200, else 346); a parent of both numbers, or of the same one:
// nothing.
TEST_F(ParcoursFinalEtapes, TheNumberOfACategory536Node)
{
    struct Cas {
        const char* quoi;
        uint16_t nombreParent;
        int lexieParent;
        int categorie;  // of the detection, 0: none
        const char* nombre;
    } cas[] = {
        {"a plural parent", 2, 0, 346, "pluriel"},
        {"a singular «il»", 1, 200, 422, "singulier"},
        {"a parent of both numbers", 3, 0, 0, nullptr},
        {"a parent of the same number", 1, 0, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* parent = A({.categorie = 113, .lexie = c.lexieParent, .genre = 1, .nombre = c.nombreParent});
        SArbre* n = A({.categorie = 51,
                       .debut = 1,
                       .genre = 1,
                       .nombre = static_cast<uint16_t>(c.nombreParent == 2 ? 1 : 2),
                       .categorieArbre = 536},
                      0, 0, true);
        if (c.nombreParent == 1 && c.lexieParent == 0) Accord(n)->nombre = 1;
        Avec(parent, n, 12, 2);
        const typLien haut{nullptr, parent, 0, 0};
        const typLien lien{&haut, n, 12, 0};
        AppliqueParcoursFinal(n, &lien, false);
        const typDetection* d = Premiere(n);
        if (c.categorie == 0) {
            EXPECT_EQ(d, nullptr);
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monType, 55);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->monNoDetection, 27);
        EXPECT_EQ(d->maCategorie, c.categorie);
        EXPECT_EQ(Texte(n), "\x07\x01 s’accorde ici avec un mot "_mr + std::string(c.nombre) + ".");
        EXPECT_EQ(n->DonneNombre(), c.nombreParent);
    }
}

// An invariable past participle in the feminine or the plural, with no
// determiner before it: gravity 2, number 55, with the confusion sentence
// unless the node is a compound verb form (mark 0x800); «été» (lexeme 185
// of category 207) without the verb's test; a participle that agrees, one
// in the masculine singular, or one of both genders and numbers (as the
// lexicon writes «nui»): nothing. The node becomes masculine
// singular. (After a determiner: the real-lexicon tests.)
TEST_F(ParcoursFinalEtapes, AnInvariablePastParticiple)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        int lexie;
        std::vector<TraitLexie> traits;
        uint16_t genre, nombre;
        bool compose;
        int numero;  // 0: none
        const char* texte;
    } cas[] = {
        {"alone",
         205,
         0,
         {T(2671), T(2067)},
         1,
         2,
         false,
         55,
         "\x07\x02 a un participe passé toujours invariable. Il semble que vous ayez confondu le participe passé du "
         "verbe \vG\vg et un autre mot."_mr},
        {"a compound form",
         205,
         0,
         {T(2671), T(2067)},
         2,
         2,
         true,
         55,
         "\x07\x02 a un participe passé toujours invariable."_mr},
        {"été", 207, 185, {}, 2, 1, true, 55, "\x07\x02 a un participe passé toujours invariable."_mr},
        {"a participle that agrees", 205, 0, {T(2671)}, 2, 1, false, 0, nullptr},
        {"masculine singular", 205, 0, {T(2671), T(2067)}, 1, 1, false, 0, nullptr},
        {"of both genders and numbers", 205, 0, {T(2671), T(2067)}, 3, 3, false, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* nom = A({.categorie = 45, .genre = 2, .nombre = 1});
        SArbre* p = N<ParticipeEssai>({.categorie = c.categorie,
                                       .lexie = c.lexie,
                                       .traits = c.traits,
                                       .debut = 2,
                                       .genre = c.genre,
                                       .nombre = c.nombre,
                                       .marques = c.compose ? 0x800u : 0u});
        Avec(nom, p, 137, 2);
        const typLien haut{nullptr, nom, 0, 0};
        const typLien lien{&haut, p, 16, 0};
        AppliqueParcoursFinal(p, &lien, false);
        const typDetection* det = Premiere(p);
        if (c.numero == 0) {
            EXPECT_EQ(det, nullptr);
            continue;
        }
        ASSERT_NE(det, nullptr);
        EXPECT_EQ(det->monType, 40);
        EXPECT_EQ(det->monNoDetection, c.numero);
        EXPECT_EQ(det->maGravite, c.numero == 316 ? 1 : 2);
        EXPECT_EQ(det->maCategorie, 480);
        EXPECT_EQ(Texte(p), c.texte);
        EXPECT_EQ(p->DonneGenre(), 1);
        EXPECT_EQ(p->DonneNombre(), 1);
    }
}

// A cardinal in words of both numbers above one becomes plural; «un»
// (value 1) stays.
TEST_F(ParcoursFinalEtapes, ACardinalInWordsAboveOneIsPlural)
{
    for (int64_t valeur : {1, 3}) {
        SCOPED_TRACE(valeur);
        SArbre* nom = A({.categorie = 45, .genre = 1, .nombre = 2});
        SArbre* n = A({.categorie = 69, .debut = 1, .genre = 3, .nombre = 3, .valeur = valeur}, 0, 0, true);
        Avec(nom, n, 52, 1);
        const typLien haut{nullptr, nom, 0, 0};
        const typLien lien{&haut, n, 52, 0};
        AppliqueParcoursFinal(n, &lien, false);
        EXPECT_EQ(n->DonneNombre(), valeur > 1 ? 2 : 3);
    }
}

// The capitals: «Très» with a capital under «vite» (function 60) is told
// the capital is not required (353) by the walk; a word whose capital is
// settled already (indicator 16) is not examined again.
TEST_F(ParcoursFinalEtapes, TheCapitalsOfAWordNotSettledYet)
{
    for (bool reglee : {false, true}) {
        SCOPED_TRACE(reglee);
        SArbre* vite = A({.categorie = 35, .debut = 3, .forme = "vite"});
        SArbre* tres = A({.categorie = 35, .debut = 2, .forme = "Très"});
        lexies.back().MetsCasse(1);
        if (reglee) tres->DonneNoyau()->MetsIndicateurs(16, true);
        Avec(vite, tres, 60, 1);
        const typLien racine{nullptr, vite, 0, 0};
        const typLien lien{&racine, tres, 60, 0};
        AppliqueParcoursFinal(tres, &lien, false);
        EXPECT_EQ(Numeros(tres), reglee ? std::vector<int>{} : std::vector<int>{353});
    }
}

}  // namespace
