#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// A node whose compound-form flag the test sets (a past participle with
// its auxiliary).
class NoeudCompose : public SArbre {
public:
    using SArbre::SArbre;
    void Compose() { monPaquet |= kComposee; }
};

// The fixture versions of the tests still to be written: each counts its
// calls and answers the test's choice.
struct Appels {
    int nombre = 0;
    bool reponse = true;
};
Appels gAppels;

bool Compte2(SArbre*, SArbre*)
{
    ++gAppels.nombre;
    return gAppels.reponse;
}
const AdmissionsEnAttente kComptees{
    .admetApostropheSelonDeterminant = &Compte2,
};

class Admissions : public TetesEssai {
protected:
    ~Admissions() override { InstalleAdmissionsEnAttente(nullptr); }

    // A past participle node, in a simple form or with its auxiliary, with
    // its second mark word.
    NoeudCompose* Participe(bool compose, uint64_t marquesEtat = 0)
    {
        auto* n = new (&tas) NoeudCompose(N({.categorie = 205})->DonneNoyau(), &tas);
        if (compose) n->Compose();
        n->MetsMarquesEtat(marquesEtat);
        return n;
    }
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        return c;
    }

    Analyseur analyseur;
};

TEST_F(Admissions, NothingAfterTheLastConjunctButCoordinatorsAndIgnoredEntries)
{
    EXPECT_TRUE(RienApresDernierCoordonne(F()));
    Coordonnant* c = noeuds_essai::Coordination(tas, F(45, 0), F(155, 1), F(45, 2));
    EXPECT_TRUE(RienApresDernierCoordonne(c));
    EXPECT_TRUE(EstCoordinationSansMarqueurOuFils160(c));
    SArbre* v = c->AttacheSansEtendre(F(184, 3), 294, &tas);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->EstCoordination());
    EXPECT_FALSE(RienApresDernierCoordonne(v)) << "a comma after the last conjunct";
    EXPECT_FALSE(EstCoordinationSansMarqueurOuFils160(v));
    EXPECT_FALSE(RienApresDernierCoordonne(nullptr));
}

TEST_F(Admissions, RightChildrenOfFunction160OrALeftChildOfFunction10)
{
    struct Cas {
        uint16_t fonction;
        uint8_t sorte;
        bool sansMarqueur, admis;
    };
    const Cas cas[] = {
        {160, 2, true, true},   // right children of function 160 only
        {40, 2, false, false},  // another right child
        {10, 1, true, true},    // a left child of function 10 (and no right child)
        {23, 1, true, true},    // left children are not looked at by the first test
    };
    for (const Cas& c : cas) {
        SArbre* n = Avec(F(151, 1), F(45, c.sorte == 1 ? 0 : 2), c.fonction, c.sorte);
        EXPECT_EQ(EstCoordinationSansMarqueurOuFils160(n), c.sansMarqueur) << c.fonction;
        EXPECT_EQ(ADependant10OuParticipeCoordonne536(n), c.admis) << c.fonction;
    }
    SArbre* deux = Avec(Avec(F(151, 1), F(45, 3), 40, 2), F(45, 0), 10, 1);
    EXPECT_TRUE(ADependant10OuParticipeCoordonne536(deux)) << "function 10 on the left";
    EXPECT_FALSE(ADependant10OuParticipeCoordonne536(nullptr));
}

TEST_F(Admissions, ACompoundParticipleWithACoordinatedParticiple536)
{
    struct Cas {
        bool compose;
        uint16_t categorie;
        bool admis;
    };
    const Cas cas[] = {{true, 536, true}, {true, 537, false}, {false, 536, false}};
    for (const Cas& c : cas) {
        NoeudCompose* p = Participe(c.compose);
        Avec(p, N({.debut = 2, .categorieArbre = c.categorie}), 12, 2);
        EXPECT_EQ(ADependant10OuParticipeCoordonne536(p), c.admis) << c.compose << " " << c.categorie;
    }
}

// The single pass over a plain node's children answers as the three
// searches it stands for: every right child of function 160, a left child
// of function 10, a verbal participle's right child 12 of category 536.
TEST_F(Admissions, OnePassAnswersAsTheThreeSearches)
{
    struct Fils {
        uint16_t fonction;
        uint16_t categorie;
    };
    const std::vector<std::vector<Fils>> droits = {
        {}, {{160, 45}}, {{160, 45}, {160, 51}}, {{12, 536}}, {{12, 45}}, {{160, 45}, {12, 536}}, {{40, 45}, {12, 536}},
    };
    const std::vector<std::vector<Fils>> gauches = {{}, {{10, 45}}, {{23, 45}}, {{23, 45}, {10, 45}}};
    int vus = 0;
    for (int tete = 0; tete < 3; ++tete)
        for (const auto& d : droits)
            for (const auto& g : gauches) {
                // A compound participle, a simple one, a noun.
                SArbre* n = tete == 2 ? F(45, 5) : Participe(tete == 0);
                int jeton = 6;
                for (auto it = d.rbegin(); it != d.rend(); ++it)
                    Avec(n, N({.debut = jeton++, .categorieArbre = it->categorie}), it->fonction, 2);
                jeton = 4;
                for (auto it = g.rbegin(); it != g.rend(); ++it)
                    Avec(n, N({.debut = jeton--, .categorieArbre = it->categorie}), it->fonction, 1);
                const SArbre* douze = n->DonneFilsDroitDeFonction(12);
                const bool attendu = n->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 160) ||
                                     n->DonneFilsGaucheDeFonction(10) != nullptr ||
                                     (n->EstVerbe() && n->DonneNoyau()->EstCategorie(205) && douze != nullptr &&
                                      douze->DonneCategorie() == 536);
                EXPECT_EQ(ADependant10OuParticipeCoordonne536(n), attendu)
                    << tete << " " << d.size() << " " << g.size();
                vus += attendu ? 1 : 0;
            }
    EXPECT_GT(vus, 0);
    // An ignorable right child (function 51) does not stop the first test.
    SArbre* ignore = Reel(F(151, 0), F(45, 1), 51);
    EXPECT_TRUE(ADependant10OuParticipeCoordonne536(ignore));
}

TEST_F(Admissions, Indefinite133TakesTheSecondMark8000OffASimpleParticiple)
{
    Analyseur::Courant courant(&analyseur);
    // Admitted at once: no right child on the verb.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(AdmetPronomIndefini133Antepose(F(151), F()));
    EXPECT_EQ(c->marquesEtatARetirer, 0u);

    // A simple participle with a right child other than 160: its second
    // mark 0x8000 is removed from the new node.
    c = Frais();
    NoeudCompose* p = Participe(false, 0x8000);
    Avec(p, F(45, 2), 40, 2);
    EXPECT_TRUE(AdmetPronomIndefini133Antepose(p, F()));
    EXPECT_EQ(c->marquesEtatARetirer, 0x8000u);

    // Without the mark, or in a compound form: refused, nothing removed.
    const bool composes[] = {false, true};
    const uint64_t marques[] = {0, 0x8000};
    for (bool compose : composes) {
        NoeudCompose* q = Participe(compose, marques[compose ? 1 : 0]);
        Avec(q, F(45, 2), 40, 2);
        c = Frais();
        EXPECT_FALSE(AdmetPronomIndefini133Antepose(q, F())) << compose;
        EXPECT_EQ(c->marquesEtatARetirer, 0u);
    }
    EXPECT_FALSE(AdmetPronomIndefini133Antepose(nullptr, F()));
}

TEST_F(Admissions, Indefinite131RefusesADependantWithRightChildrenAfterASimpleParticiple)
{
    Analyseur::Courant courant(&analyseur);
    NoeudCompose* p = Participe(false, 0x8000);
    Avec(p, F(45, 3), 40, 2);
    EXPECT_TRUE(AdmetPronomIndefini131Antepose(p, F()));
    SArbre* suivi = Reel(F(45, 0), F(45, 1), 40);
    EXPECT_FALSE(AdmetPronomIndefini131Antepose(p, suivi));
    // Another verb: the 133 test decides, whatever the dependant.
    EXPECT_TRUE(AdmetPronomIndefini131Antepose(F(151), suivi));
}

TEST_F(Admissions, ExclamativeAdjectiveOfLexeme185)
{
    Analyseur::Courant courant(&analyseur);
    struct Cas {
        int lexie;
        uint64_t marques;
        bool admis;
        uint8_t poids;
    };
    const Cas cas[] = {
        {185, 0, true, 96},       // weight x 75 %
        {185, 0x100, true, 128},  // mark 0x100: no weighting
        {185, 0x1000, false, 128},
        {186, 0, false, 128},
    };
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        SArbre* verbe = N({.categorie = 151, .lexie = k.lexie, .marques = k.marques});
        EXPECT_EQ(AdmetAdjectifExclamatifLexie185(verbe, F(51, 1)), k.admis) << k.lexie << " " << k.marques;
        EXPECT_EQ(c->facteurPoids, k.poids);
        EXPECT_EQ(c->marquesAAjouter, k.admis ? 64u : (k.lexie == 185 && k.marques == 0x1000 ? 64u : 0u));
    }
    // A right child outside function 160 on the verb: refused.
    SArbre* suivi = Avec(N({.categorie = 151, .lexie = 185, .debut = 0}), F(45, 2), 40, 2);
    EXPECT_FALSE(AdmetAdjectifExclamatifLexie185(suivi, F(51, 1)));
}

TEST_F(Admissions, ComplementOf156OrNode323WithItsTrait)
{
    struct Cas {
        uint16_t categorieArbre, trait, fonction;
        bool attendu;
    };
    const Cas cas[] = {
        {0, 993, 156, true},   {0, 1056, 0, true},
        {323, 1033, 40, true}, {0, 1033, 40, false},  // a child of another function
        {0, 992, 156, false},                         // no listed trait
    };
    for (const Cas& c : cas) {
        SArbre* n = N({.traits = {{0, c.trait, 0}}, .categorieArbre = c.categorieArbre});
        if (c.fonction != 0) Avec(n, F(45, 1), c.fonction, 2);
        EXPECT_EQ(EstComplement156OuNoeud323Trait993_1056_1033(n), c.attendu) << c.trait << " " << c.fonction;
    }
}

TEST_F(Admissions, ComparativesNeedTheirMarkNoCorrelativeAndAComparableHead)
{
    // A noun group of category 511 can bear a comparison.
    EXPECT_TRUE(EstComparatifMarque20000SansCorrelative(N({.categorieArbre = 511, .marques = 0x20000})));
    EXPECT_FALSE(EstComparatifMarque20000SansCorrelative(N({.categorieArbre = 511, .marques = 0x40000})));
    EXPECT_TRUE(EstComparatifMarque40000SansCorrelative(N({.categorieArbre = 511, .marques = 0x40000})));
    SArbre* correle = Avec(N({.categorieArbre = 511, .marques = 0x20000}), F(45, 1), 238, 2);
    EXPECT_FALSE(EstComparatifMarque20000SansCorrelative(correle));
    // A plain noun (45) cannot.
    EXPECT_FALSE(EstComparatifMarque40000SansCorrelative(N({.marques = 0x40000})));
}

TEST_F(Admissions, ComparableHeadsByNodeCategoryOrHeadWord)
{
    struct Cas {
        uint16_t categorie;
        uint16_t categorieArbre;
        uint16_t trait;
        bool attendu;
    };
    const Cas cas[] = {
        {45, 35, 0, true},   {45, 151, 0, true},  {45, 328, 0, true},  {45, 391, 0, true},
        {45, 407, 0, true},  {45, 437, 0, true},  {45, 511, 0, true},  {51, 0, 0, true},
        {208, 0, 0, true},   {129, 0, 992, true}, {129, 0, 0, false},  {129, 0, 991, false},
        {45, 0, 992, false}, {45, 0, 0, false},   {45, 512, 0, false}, {52, 0, 0, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = c.trait != 0
                        ? N({.categorie = c.categorie, .traits = {{0, c.trait, 0}}, .categorieArbre = c.categorieArbre})
                        : N({.categorie = c.categorie, .categorieArbre = c.categorieArbre});
        EXPECT_EQ(NoyauEstComparable(n), c.attendu) << c.categorie << " " << c.categorieArbre << " " << c.trait;
    }
    EXPECT_FALSE(NoyauEstComparable(nullptr));
}

// The start-up does not install AdmissionsEnAttente (engine/rules/coutures.table lists it as
// waiting): these tests install their own.
class AdmissionsCoutureDEssai : public Admissions {};

TEST_F(AdmissionsCoutureDEssai, TestsStillToWriteAnswerFalseThenTheInstalledVersionAfterTheirFirstStep)
{
    using Paire = bool (*)(SArbre*, SArbre*);
    const Paire paires[] = {&AdmetApostropheSelonDeterminant};
    for (Paire p : paires) EXPECT_FALSE(p(F(151), F()));

    InstalleAdmissionsEnAttente(&kComptees);
    gAppels = {};
    for (Paire p : paires) EXPECT_TRUE(p(F(151), F()));
    EXPECT_EQ(gAppels.nombre, 1);
    // A null node refuses before the installed version.
    for (Paire p : paires) EXPECT_FALSE(p(nullptr, F()));
    EXPECT_EQ(gAppels.nombre, 1);
}

bool CompteReprise(SArbre*, SArbre*, uint16_t)
{
    ++gAppels.nombre;
    return true;
}

// The pronoun test of a walk for a node taking up a detached element reads
// the word's category once: for every category and class code, with and
// without the lexeme of «cela», the installed test is reached exactly when
// one of the eleven category tests (Mot::EstCategorie) or the lexeme says so.
TEST_F(AdmissionsCoutureDEssai, ThePronounOfATakeUpIsAskedOnceOfItsCategory)
{
    const AdmissionsEnAttente reprise{.estPronomRepriseDe = &CompteReprise};
    InstalleAdmissionsEnAttente(&reprise);
    SArbre* detache = F(45, 3);
    int pronoms = 0;
    for (uint16_t c = 0; c < 656; ++c) {
        for (const int lexie : {0, lexie::cela}) {
            SArbre* fils = N({.categorie = c, .lexie = lexie});
            const Mot* mot = fils->DonneNoyau();
            bool attendu = mot->EstLexie(lexie::cela);
            for (uint16_t k : {122, 113, 119, 109, 133, 63, 146, 148, 149, 150, 108})
                attendu = attendu || mot->EstCategorie(k, false);
            gAppels = {};
            EXPECT_EQ(EstPronomRepriseDe(fils, detache, 0), attendu) << c << " " << lexie;
            EXPECT_EQ(gAppels.nombre, attendu ? 1 : 0) << c << " " << lexie;
            pronoms += attendu && lexie == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(pronoms, 11);
}

// Whether the pronoun test is installed: none, a record without it, a
// record with it; the record taken back.
TEST_F(AdmissionsCoutureDEssai, ThePronounTestIsInstalledOnlyWithItsRecord)
{
    InstalleAdmissionsEnAttente(nullptr);
    EXPECT_FALSE(EstPronomRepriseDeInstalle());
    const AdmissionsEnAttente autre{.motEstAdverbeAdmis = [](const Mot*) { return true; }};
    InstalleAdmissionsEnAttente(&autre);
    EXPECT_FALSE(EstPronomRepriseDeInstalle());
    const AdmissionsEnAttente reprise{.estPronomRepriseDe = &CompteReprise};
    InstalleAdmissionsEnAttente(&reprise);
    EXPECT_TRUE(EstPronomRepriseDeInstalle());
    InstalleAdmissionsEnAttente(nullptr);
    EXPECT_FALSE(EstPronomRepriseDeInstalle());
}

}  // namespace
