// The hooks of the rule conditions that weigh the candidate node and add
// marks to it.

#include "engine/predicates/PonderationsRegles.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using noeuds_essai::Avec;

// Fixture for hooks that return a verdict and also act on the current candidate. The hooks do not
// take the candidate as an argument, so a test builds nodes by hand, calls the hook, then reads
// what it left in facteurPoids or marquesEtatAAjouter.
class PonderationsRegles : public LecturesEssai {
protected:
    PonderationsRegles() : LecturesEssai(LexiesConnuesNumerotees({447})) {}

    void SetUp() override
    {
        // The base is set up first; the candidate is then fetched and reset, so a test starts from
        // weight 128 with no marks to add.
        LecturesEssai::SetUp();
        candidat = DonneCandidatCourant();
        candidat->Reinitialise();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the candidate is reset while the base fixture is
        // still up.
        candidat->Reinitialise();
        LecturesEssai::TearDown();
    }
    // Makes a node over tokens debut to fin with a word of weight 128. Word and node are built in
    // the fixture's heap, so tests do not delete them. A categorieArbre of 0 leaves the node
    // category as the constructor set it.
    SArbre* N(uint16_t categorie, int debut, int fin, std::vector<SememeLexie> sem = {}, uint16_t categorieArbre = 0)
    {
        Mot* m = Lecture(categorie, {}, std::move(sem));
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(128);
        auto* n = new (&tas) SArbre(m, &tas);
        if (categorieArbre != 0) n->MetsCategorie(categorieArbre);
        return n;
    }
    // Sets both mark words and returns the same node, so that calls can be nested in an argument
    // list.
    SArbre* Marque(SArbre* n, uint64_t premier, uint64_t second)
    {
        n->MetsMarques(premier);
        n->MetsMarquesEtat(second);
        return n;
    }

    // Declared before courant, which holds its address: members are built in declaration order and
    // destroyed in reverse, so the analyser outlives the object that points to it.
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    CandidatArbre* candidat = nullptr;
};

// The dependant's second mark 0x40 (75 %) and its node category 84 outside
// functions 41 and 189 (85 %), in turn and together, from the candidate's
// weight.
TEST_F(PonderationsRegles, WeightOfTheDependant)
{
    // Percentages are truncated and multiply. 85 % of 128 is 108.8, kept as 108, and 75 % of that
    // is 81. The row from 20 expects 16, not 17: scaling by 108/128 gives 16.875, which is cut to
    // 16. Under 41 the 85 % is dropped but the mark still weighs, hence 96.
    const struct {
        const char* quoi;
        uint16_t categorie;
        uint64_t second;
        uint16_t fonction;
        uint8_t avant, apres;
    } cas[] = {
        {"category 84 under 41", 84, 0, 41, 128, 128},
        {"category 84 under 189", 84, 0, 189, 128, 128},
        {"category 84 under 52", 84, 0, 52, 128, 108},
        {"category 84 under 52, from 20", 84, 0, 52, 20, 16},
        {"category 84 and mark 0x40 under 52", 84, 0x40, 52, 128, 81},
        {"category 84 and mark 0x40 under 41", 84, 0x40, 41, 128, 96},
        {"mark 0x40 alone", 45, 0x40, 52, 128, 96},
        {"neither", 45, 0x20, 52, 128, 128},
    };
    SArbre* tete = N(151, 0, 1);
    for (const auto& c : cas) {
        // The reset comes before the starting weight is set, since it puts the factor back to 128
        // and would wipe c.avant.
        candidat->Reinitialise();
        candidat->facteurPoids = c.avant;
        PondereSelonDependant(c.fonction, tete, Marque(N(45, 1, 2, {}, c.categorie), 0, c.second));
        EXPECT_EQ(candidat->facteurPoids, c.apres) << c.quoi;
    }
    candidat->Reinitialise();
    // Without a dependant there is nothing to weigh, and the factor stays at 128.
    PondereSelonDependant(52, tete, nullptr);
    EXPECT_EQ(candidat->facteurPoids, 128);
}

TEST_F(PonderationsRegles, AcceptOrWeigh50WithoutALeftChild187)
{
    // The node covers 1-2 and the child 0-1, so the child is on its left. A fonctionFils of 0
    // builds a node without children.
    const auto Noeud = [&](uint64_t premier, uint64_t second, uint16_t fonctionFils, uint16_t categorieFils) {
        SArbre* n = Marque(N(151, 1, 2), premier, second);
        if (fonctionFils != 0) Avec(tas, n, N(categorieFils, 0, 1), fonctionFils, 1);
        return n;
    };
    // The rows follow the exits of the test. Without second mark 0x400 the node passes untouched,
    // as it does with a left child 187. Otherwise a left pronoun 150 refuses it even with first
    // mark 0x100, and so does the absence of that mark. What is left is accepted at 50 %: 128
    // becomes 64.
    const struct {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"no second mark 0x400", Noeud(0, 0, 0, 0), true, 128},
        {"a left child 187", Noeud(0, 0x400, 187, 5), true, 128},
        {"a left personal pronoun 150", Noeud(0x100, 0x400, 52, 150), false, 128},
        {"no first mark 0x100", Noeud(0, 0x400, 52, 45), false, 128},
        {"first mark 0x100", Noeud(0x100, 0x400, 52, 45), true, 64},
    };
    for (const auto& c : cas) {
        for (bool applique : {true, false}) {
            candidat->Reinitialise();
            // The flag governs the weighing and not the verdict: both passes expect the same
            // answer, but with false the factor must still be 128.
            EXPECT_EQ(AccepteOuPondere50SansFilsGauche187(c.noeud, applique), c.attendu) << c.quoi;
            EXPECT_EQ(candidat->facteurPoids, applique ? c.poids : 128) << c.quoi;
        }
    }
    EXPECT_FALSE(AccepteOuPondere50SansFilsGauche187(nullptr, true));
}

TEST_F(PonderationsRegles, NounWithComplement137Or85)
{
    // The complement on the right first: entries are added in front, left
    // ones before right ones.
    const auto Nom = [&](std::vector<SememeLexie> sem, bool determinant, uint16_t fonction = 0,
                         std::vector<SememeLexie> semComplement = {}) {
        // The noun stands at 1-2, its complement at 2-3 and its determiner at 0-1. The last
        // argument of Avec gives the side, 1 for left and 2 for right. Function 0 means no
        // complement.
        SArbre* n = N(45, 1, 2, std::move(sem));
        if (fonction != 0) Avec(tas, n, N(5, 2, 3, std::move(semComplement)), fonction, 2);
        if (determinant) Avec(tas, n, N(53, 0, 1), 110, 1);
        return n;
    };
    // Not a noun: false, nothing weighed.
    candidat->Reinitialise();
    EXPECT_FALSE(NoyauNom45AvecComplement137Ou85Pondere(N(51, 1, 2), true));
    EXPECT_EQ(candidat->facteurPoids, 128);
    EXPECT_FALSE(NoyauNom45AvecComplement137Ou85Pondere(nullptr, true));

    // Group 1750 needs a complement 137 or 85. The unmarked 137 costs 15 % and a missing
    // determiner another 15 %: 128 gives 108, then 91. Group 1511 must come with 1456 or 1474, and
    // its complement 85 must carry 1750; either part missing gives false. A refused row leaves the
    // weight at 128.
    const struct {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"1750 with an unmarked 137, determined", Nom({S(0, 1750)}, true, 137), true, 108},
        {"1750 with an unmarked 137, undetermined", Nom({S(0, 1750)}, false, 137), true, 91},
        {"1750 with an 85", Nom({S(0, 1750)}, true, 85), true, 128},
        {"1750 alone", Nom({S(0, 1750)}, true), false, 128},
        {"no semantic group", Nom({}, true, 137), false, 128},
        {"1511 and 1456 with an 85 of 1750", Nom({S(0, 1511), S(0, 1456)}, true, 85, {S(0, 1750)}), true, 128},
        {"1511 and 1474 with an 85 of 1750", Nom({S(0, 1511), S(0, 1474)}, true, 85, {S(0, 1750)}), true, 128},
        {"1511 alone with an 85 of 1750", Nom({S(0, 1511)}, true, 85, {S(0, 1750)}), false, 128},
        {"1511 and 1456 with an 85 of 1492", Nom({S(0, 1511), S(0, 1456)}, true, 85, {S(0, 1492)}), false, 128},
    };
    for (const auto& c : cas) {
        candidat->Reinitialise();
        EXPECT_EQ(NoyauNom45AvecComplement137Ou85Pondere(c.noeud, true), c.attendu) << c.quoi;
        EXPECT_EQ(candidat->facteurPoids, c.poids) << c.quoi;
        // Second pass on the same node without weighing: the verdict must not change, and the
        // reset keeps the first pass's reduction out of the check.
        candidat->Reinitialise();
        EXPECT_EQ(NoyauNom45AvecComplement137Ou85Pondere(c.noeud, false), c.attendu) << c.quoi;
        EXPECT_EQ(candidat->facteurPoids, 128) << c.quoi;
    }
}

TEST_F(PonderationsRegles, Mark32UnlessAnIntroducer223OfCategory8)
{
    SArbre* autre = N(45, 3, 4);
    candidat->Reinitialise();
    EXPECT_TRUE(AjouteMarque32SaufIntroducteur223Categorie8(N(151, 1, 2), autre));
    // The mark is bit 32, beyond a 32-bit int, so the constant has to be shifted as an unsigned
    // long long.
    EXPECT_EQ(candidat->marquesEtatAAjouter, 1ull << 32);
    candidat->Reinitialise();
    // An introducer of function 223 does not block the mark by itself: category 7 passes here,
    // while category 8 below is refused.
    EXPECT_TRUE(AjouteMarque32SaufIntroducteur223Categorie8(Avec(tas, N(151, 1, 2), N(7, 0, 1), 223, 1), autre));
    EXPECT_EQ(candidat->marquesEtatAAjouter, 1ull << 32);
    candidat->Reinitialise();
    EXPECT_FALSE(AjouteMarque32SaufIntroducteur223Categorie8(Avec(tas, N(151, 1, 2), N(8, 0, 1), 223, 1), autre));
    // A refusal must leave the marks to add untouched, not just return false.
    EXPECT_EQ(candidat->marquesEtatAAjouter, 0u);
    EXPECT_FALSE(AjouteMarque32SaufIntroducteur223Categorie8(nullptr, autre));
}

// Node 3-4 with a left child of function 58 (the noun 2-3, category 391)
// itself preceded by its child of function 59 (1-2); the other node 0-1.
TEST_F(PonderationsRegles, NounWithAnAdjacentChild59)
{
    // The spans form a chain: autre 0-1, fils59 1-2, nom 2-3, noeud 3-4. Each ends at the token
    // where the next starts, which is the adjacency the predicate looks for.
    SArbre* autre = N(45, 0, 1);
    SArbre* fils59 = N(51, 1, 2);
    SArbre* nom = N(45, 2, 3, {}, 391);
    SArbre* noeud = Avec(tas, Avec(tas, N(151, 3, 4), fils59, 59, 1), nom, 58, 1);
    // The child ends where the noun starts and the other node where the
    // child starts.
    EXPECT_TRUE(NomAvecFils59Adjacent(nom, noeud, autre, nullptr, true));
    // Same configuration, but the search has to find the noun among the node's children by itself.
    EXPECT_TRUE(ChercheNomAvecFils59Adjacent(noeud, autre, nullptr, true));
    // The other node adjacent to the noun itself.
    EXPECT_TRUE(NomAvecFils59Adjacent(nom, noeud, fils59, nullptr, true));
    // Not adjacent to the other node.
    EXPECT_FALSE(NomAvecFils59Adjacent(nom, noeud, N(45, 5, 6), nullptr, true));
    // Not a noun; a noun with a mark of 0x18f00000.
    EXPECT_FALSE(NomAvecFils59Adjacent(N(51, 2, 3), noeud, autre, nullptr, true));
    // 0x100000 is bit 20, the lowest bit of the mask 0x18f00000, so one bit of it is enough to
    // refuse the noun.
    EXPECT_FALSE(NomAvecFils59Adjacent(Marque(N(45, 2, 3), 0x100000, 0), noeud, autre, nullptr, true));
    // No child 59 given or found.
    EXPECT_FALSE(NomAvecFils59Adjacent(nom, N(151, 3, 4), N(45, 5, 6), nullptr, true));
    // Not adjacent: the mark 0x4000 for the node, then the boundary test on
    // the child (a child not at the sentence start, with nothing before it
    // in the lists: false).
    candidat->Reinitialise();
    // The last argument is false here, unlike the calls above: the failed adjacency then leaves a
    // mark on the candidate, which the next line reads.
    NomAvecFils59Adjacent(nom, noeud, N(45, 5, 6), nullptr, false);
    EXPECT_EQ(candidat->marquesEtatAAjouter, 0x4000u);
    // Category 391 required of the first candidate, 407 of the second.
    SArbre* nom407 = N(45, 2, 3, {}, 407);
    SArbre* noeud64 = Avec(tas, Avec(tas, N(151, 3, 4), N(51, 1, 2), 59, 1), nom407, 64, 1);
    EXPECT_TRUE(ChercheNomAvecFils59Adjacent(noeud64, autre, nullptr, true));
    // The category goes with the function: 391 is accepted under 58 and 407 under 64, so a 407
    // under 58 is refused although its positions fit.
    SArbre* noeud58De407 = Avec(tas, Avec(tas, N(151, 3, 4), N(51, 1, 2), 59, 1), N(45, 2, 3, {}, 407), 58, 1);
    EXPECT_FALSE(ChercheNomAvecFils59Adjacent(noeud58De407, autre, nullptr, true));
    EXPECT_FALSE(ChercheNomAvecFils59Adjacent(nullptr, autre, nullptr, true));
}

TEST_F(PonderationsRegles, FunctionsDifferingInChildren18And30)
{
    // Builds a fresh node with one right child of the given function, or none for 0.
    const auto AvecFils = [&](uint16_t fonction) {
        SArbre* n = N(151, 1, 2);
        if (fonction != 0) Avec(tas, n, N(45, 2, 3), fonction, 2);
        return n;
    };
    // A child 18 or 30 present on one side costs 10 %, whichever side has it: 128 * 90 / 100 =
    // 115.2, cut to 115. The verdict is true in each row, so the weight alone tells them apart.
    const struct {
        const char* quoi;
        uint16_t noeud, autre;
        uint8_t poids;
    } cas[] = {
        {"same children", 18, 18, 128},
        {"a child 30 on one side", 30, 0, 115},
        {"a child 18 on one side", 0, 18, 115},
        {"no children", 0, 0, 128},
    };
    for (const auto& c : cas) {
        for (bool applique : {true, false}) {
            candidat->Reinitialise();
            EXPECT_TRUE(PondereSelonMarque4EtFonctions18_30(AvecFils(c.noeud), AvecFils(c.autre), applique)) << c.quoi;
            EXPECT_EQ(candidat->facteurPoids, applique ? c.poids : 128) << c.quoi;
        }
    }
    EXPECT_FALSE(PondereSelonMarque4EtFonctions18_30(nullptr, AvecFils(0), true));
    EXPECT_FALSE(PondereSelonMarque4EtFonctions18_30(AvecFils(0), nullptr, true));
}

// Controller that drops the analyses it is handed; the test reads the built node from the
// analyser's lists instead.
class SansRapports : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

// Once the predicates are installed the analyser weighs by the dependant:
// a determiner with second mark 0x40 before its noun gives a node of 75 %.
TEST(PonderationSelonDependant, TheAnalyserWeighsByTheDependantOnceInstalled)
{
    Analyseur::InitialiseTables();
    // The pass without predicates must come first: the installation outlasts an iteration, and
    // nothing in the loop undoes it.
    for (bool installe : {false, true}) {
        if (installe) InstallePredicats();
        // Declared before the analyser that receives its address, so it is destroyed after it.
        SansRapports controleur;
        Analyseur analyseur;
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 3));
        // Makes a one-token leaf of weight 128, with its word allocated in the analyser's own
        // heap.
        const auto Feuille = [&](uint16_t categorie, int debut) {
            Mot* m = new (analyseur.DonneTas()) Mot();
            m->MetsCategorie(categorie);
            m->MetsDebut(debut);
            m->MetsFin(debut + 1);
            m->MetsPoids(128);
            return analyseur.AjouteFeuille(m);
        };
        SArbre* det = Feuille(53, 0);
        SArbre* nom = Feuille(45, 1);
        ASSERT_NE(det, nullptr);
        // The bit is added to the marks the leaf already has, so that none of them is lost.
        det->MetsMarquesEtat(det->DonneMarquesEtat() | 0x40);
        // The pair is accepted in both passes: the dependant's mark lowers the weight without
        // refusing the attachment.
        EXPECT_EQ(analyseur.EssaiePaire(det, nom), 1);
        SArbre* gn = nullptr;
        // The determiner leaf also starts at token 0, so the new node is told apart by having
        // children.
        for (Cellule* c = analyseur.DonneDebuts(0)->Debut; c != nullptr; c = c->suivant)
            if (static_cast<SArbre*>(c->donnee)->DonneNbFils() > 0) gn = static_cast<SArbre*>(c->donnee);
        ASSERT_NE(gn, nullptr);
        // 75 % of 128 is 96; before the installation the mark has no effect and the weight stays
        // at 128.
        EXPECT_EQ(gn->DonnePoids(), installe ? 96 : 128) << installe;
        analyseur.TerminePhrase();
    }
    // Removes the installed services, which would otherwise remain for the tests that run
    // afterwards in the same process.
    InstalleServicesAnalyseur(nullptr);
}

}  // namespace
