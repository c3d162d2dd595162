// The tests that compare two conjuncts that are not plain nouns: the
// balance of their lengths, two noun groups and their determiners, and the
// small tests the correlative conditions share.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/GroupesCoordonnes.h"
#include "engine/rules/predicates/EquilibreConjoints.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "tests/engine/rules/conditions/coordination/CoordinationsEssai.h"

namespace {

class GroupesCoordonnes : public CoordinationsEssai {
protected:
    void TearDown() override
    {
        InstalleAdmissionsEnAttente(nullptr);
        CoordinationsEssai::TearDown();
    }
    // A noun of `mots` head words: the noun at token `debut` with the
    // adjectives after it as children of function 41.
    std::vector<LectureEcrite> Groupe(int32_t debut, int mots, uint16_t categorie = 45)
    {
        std::vector<LectureEcrite> l{{.debut = debut, .categorie = categorie}};
        for (int i = 1; i < mots; ++i) l.push_back({.debut = debut + i, .categorie = 51});
        return l;
    }
    SArbre* Attache(const std::vector<SArbre*>& f, std::size_t tete, int mots)
    {
        SArbre* n = f[tete];
        for (int i = mots - 1; i >= 1; --i) n = Lie(n, f[tete + static_cast<std::size_t>(i)], 41);
        return n;
    }
    // «X et Y»: X of `x` head words, the conjunction, Y of `y` head words;
    // the coordination and Y.
    std::pair<SArbre*, SArbre*> Paire(int x, int y)
    {
        std::vector<LectureEcrite> l = Groupe(0, x);
        l.push_back({.debut = x, .categorie = 157});
        for (const LectureEcrite& e : Groupe(x + 1, y)) l.push_back(e);
        l.push_back({.debut = x + 1 + y, .categorie = 151});
        auto f = Feuilles(l);
        SArbre* et = Lie(Attache(f, 0, x), f[static_cast<std::size_t>(x)], 3, 563);
        return {et, Attache(f, static_cast<std::size_t>(x) + 1, y)};
    }
};

TEST_F(GroupesCoordonnes, TheBalanceOfTheConjunctsLengths)
{
    struct Cas {
        int x, y;
        uint8_t poids;
    };
    const Cas cas[] = {
        {1, 1, 128},   // equal lengths
        {1, 4, 128},   // three longer: 3 - 12 < 1
        {4, 1, 104},   // three shorter: 82 %
        {2, 1, 120},   // one shorter: 94 %
        {1, 16, 104},  // fifteen longer: 15 - 12 = 3
        {11, 1, 66},   // ten shorter: 52 %
    };
    for (const Cas& k : cas) {
        auto [et, y] = Paire(k.x, k.y);
        CandidatArbre* c = Candidat(511);
        EXPECT_TRUE(PondereSelonEquilibreDesConjoints(et, y));
        EXPECT_EQ(c->facteurPoids, k.poids) << k.x << " " << k.y;
    }
}

TEST_F(GroupesCoordonnes, ALongerConjunctAfterAnEarlierWeighting)
{
    // Once weighed, a longer conjunct counts from four head words more.
    struct Cas {
        int x, y;
        uint8_t poids;
    };
    for (const Cas& k : {Cas{1, 4, 108}, Cas{1, 6, PoidsPondere(108, 94)}}) {
        auto [et, y] = Paire(k.x, k.y);
        CandidatArbre* c = Candidat(511);
        PondereCandidat(85, true);
        EXPECT_TRUE(PondereSelonEquilibreDesConjoints(et, y));
        EXPECT_EQ(c->facteurPoids, k.poids) << k.x << " " << k.y;
    }
}

TEST_F(GroupesCoordonnes, TheBalanceIsHalvedByANodeOfTheDependantsCategoryOnTheRightEdge)
{
    // «X a b c et noir Y»: a shared child of the coordination ends it.
    auto f = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 51},
                       {.debut = 3, .categorie = 51},
                       {.debut = 4, .categorie = 157},
                       {.debut = 5, .categorie = 51},
                       {.debut = 6, .categorie = 45}});
    SArbre* x = Lie(Lie(Lie(f[0], f[3], 41), f[2], 41), f[1], 41);
    SArbre* et = Lie(Lie(x, f[4], 3, 563), f[5], 137);
    f[5]->MetsCategorie(45);
    CandidatArbre* c = Candidat(511);
    EXPECT_TRUE(PondereSelonEquilibreDesConjoints(et, f[6]));
    EXPECT_EQ(c->facteurPoids, 52);
}

TEST_F(GroupesCoordonnes, VerbsAndTheSameEntryAreLeftAlone)
{
    auto f = Feuilles({{.debut = 0, .categorie = 151},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 51},
                       {.debut = 3, .categorie = 157},
                       {.debut = 4, .categorie = 151}});
    SArbre* et = Lie(Lie(Lie(f[0], f[2], 41), f[1], 41), f[3], 3, 563);
    CandidatArbre* c = Candidat(511);
    EXPECT_TRUE(PondereSelonEquilibreDesConjoints(et, f[4]));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_TRUE(PondereSelonEquilibreDesConjoints(nullptr, f[4]));
}

// ---------------------------------------------------------------------------
// Two noun groups

// «le chat C le chat»: two determined noun groups of the same entry joined
// by a conjunction of category `conjonction`.
struct DeuxGroupes {
    SArbre* coordination;
    SArbre* dependant;
};

class GroupesNominaux : public GroupesCoordonnes {
protected:
    // With `memeQuantite` clear the second determiner lacks trait 1064 and
    // its node is of category 63: the two express different quantities.
    DeuxGroupes Groupes(uint16_t conjonction, bool memeQuantite = true)
    {
        std::vector<TraitLexie> traits;
        if (memeQuantite) traits.push_back(T(1064));
        auto f = Feuilles({{.debut = 0, .categorie = 53, .traits = {T(1064)}},
                           {.debut = 1, .categorie = 45, .lexie = 600},
                           {.debut = 2, .categorie = conjonction},
                           {.debut = 3, .categorie = 53, .traits = traits},
                           {.debut = 4, .categorie = 45, .lexie = 600, .entree = 1},
                           {.debut = 5, .categorie = 151}});
        SArbre* a = Lie(f[1], f[0], 110, 511);
        if (!memeQuantite) f[3]->MetsCategorie(63);
        SArbre* b = Lie(f[4], f[3], 110, 511);
        return {Lie(a, f[2], 3, 563), b};
    }
};

TEST_F(GroupesNominaux, IncompatibleDeterminantsRefuseAConjunctionOfKind64AndTheIndicatorStays)
{
    const DeuxGroupes g = Groupes(154, false);
    ASSERT_TRUE(g.coordination->EstCoordinationDeSorte64());
    ASSERT_EQ(g.coordination->DonneCategorieAnterieure(), 511);
    // What the rule may not touch: every other reading and every node.
    std::vector<SArbre*> noeuds = {g.coordination, g.dependant};
    std::vector<uint64_t> marques;
    std::vector<int> poids;
    for (SArbre* n : noeuds) {
        marques.push_back(n->DonneMarques());
        poids.push_back(n->DonnePoids());
    }
    Candidat(511);
    EXPECT_FALSE(AccepteGroupeNominalCoordonne(g.coordination, g.dependant));
    // Indicator 0x200 on the dependant's head word only.
    for (std::size_t i = 0; i < mots.size(); ++i) EXPECT_EQ(mots[i]->AIndicateurs(0x200), i == 4) << i;
    for (std::size_t i = 0; i < noeuds.size(); ++i) {
        EXPECT_EQ(noeuds[i]->DonneMarques(), marques[i]) << i;
        EXPECT_EQ(noeuds[i]->DonnePoids(), poids[i]) << i;
    }
    EXPECT_EQ(g.coordination->DonneCategorie(), 563);
    EXPECT_EQ(g.dependant->DonneCategorie(), 511);
}

TEST_F(GroupesNominaux, DeterminantsOfTheSameQuantity)
{
    // Determiners of different quantities: a conjunction of another kind
    // weighs by 85 %.
    DeuxGroupes g = Groupes(157, false);
    CandidatArbre* c = Candidat(511);
    EXPECT_TRUE(AccepteGroupeNominalCoordonne(g.coordination, g.dependant));
    EXPECT_EQ(c->facteurPoids, 108);
    // Determiners of the same quantity (and equivalent ones): no weighting,
    // and the kind 64 passes.
    g = Groupes(154);
    c = Candidat(511);
    EXPECT_TRUE(AccepteGroupeNominalCoordonne(g.coordination, g.dependant));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_TRUE(mots[4]->AIndicateurs(0x200));
}

TEST_F(GroupesNominaux, GroupsThatAreNotNounGroups)
{
    auto f = Feuilles({{.debut = 0, .categorie = 51}, {.debut = 1, .categorie = 157}, {.debut = 2, .categorie = 45}});
    EXPECT_FALSE(AccepteGroupeNominalCoordonne(Lie(f[0], f[1], 3, 563), f[2]));
    auto g = Feuilles({{.debut = 0, .categorie = 68}, {.debut = 1, .categorie = 157}, {.debut = 2, .categorie = 45}});
    g[2]->MetsCategorie(124);
    EXPECT_FALSE(AccepteGroupeNominalCoordonne(Lie(g[0], g[1], 3, 563), g[2]));
    EXPECT_FALSE(mots[2]->AIndicateurs(0x200));
    EXPECT_FALSE(AccepteGroupeNominalCoordonne(nullptr, g[2]));
}

TEST_F(GroupesNominaux, AProperNounAfterAGroupEndingOnOne)
{
    // «Paul et Marie»: a proper noun after a conjunct that is one, of a
    // coordination of a single conjunct: no weighting.
    auto f = Feuilles({{.debut = 0, .categorie = 68},
                       {.debut = 1, .categorie = 157},
                       {.debut = 2, .categorie = 68},
                       {.debut = 3, .categorie = 151}});
    SArbre* et = Lie(f[0], f[1], 3, 563);
    CandidatArbre* c = Candidat(511);
    EXPECT_TRUE(PondereSelonDeterminantsDesConjoints(et, 68, f[2], 68));
    EXPECT_EQ(c->facteurPoids, 128);
    // A trait 1711 on the coordination's head word refuses a proper noun.
    auto g = Feuilles({{.debut = 0, .categorie = 45, .sens = {S(0, 1711)}},
                       {.debut = 1, .categorie = 157},
                       {.debut = 2, .categorie = 68},
                       {.debut = 3, .categorie = 151}});
    EXPECT_FALSE(PondereSelonDeterminantsDesConjoints(Lie(g[0], g[1], 3, 563), 511, g[2], 68));
}

TEST_F(GroupesCoordonnes, TheSmallTests)
{
    auto f = Feuilles({{.debut = 0, .categorie = 170}, {.debut = 1, .categorie = 157}});
    EXPECT_TRUE(EstFonction3Conjonction170(f[0], 3));
    EXPECT_FALSE(EstFonction3Conjonction170(f[0], 2));
    EXPECT_FALSE(EstFonction3Conjonction170(f[1], 3));
    EXPECT_TRUE(EstFonction295(f[1], 295));
    EXPECT_FALSE(EstFonction295(f[1], 296));
    EXPECT_FALSE(ADeterminantCardinalNonChiffre(f[1]));
    Feuilles({{.debut = 0, .categorie = 45, .lexie = 1064}});
    EXPECT_TRUE(MotEstLexie1064(mots[0]));
}

TEST_F(GroupesCoordonnes, ComplementsOf338And437)
{
    // A group 338 with a left child 95, a group 437 with an introducer.
    auto f = Feuilles({{.debut = 0, .categorie = 170, .traits = {T(1363)}},
                       {.debut = 1, .categorie = 151},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 4, .traits = {T(1363)}},
                       {.debut = 4, .categorie = 45}});
    SArbre* a = Lie(f[1], f[0], 95, 338);
    SArbre* b = Lie(f[4], f[3], 223, 437);
    ASSERT_NE(b->DonneIntroducteur(), nullptr);
    CandidatArbre* c = Candidat(384);
    EXPECT_TRUE(CoordonneComplements338Et437(a, false, b, false));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_FALSE(CoordonneComplements338Et437(b, false, a, false));
    // Without the shared trait 1363: 85 %.
    auto g = Feuilles({{.debut = 0, .categorie = 170},
                       {.debut = 1, .categorie = 151},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 4, .traits = {T(1363)}},
                       {.debut = 4, .categorie = 45}});
    c = Candidat(384);
    EXPECT_TRUE(CoordonneComplements338Et437(Lie(g[1], g[0], 95, 338), false, Lie(g[4], g[3], 223, 437), false));
    EXPECT_EQ(c->facteurPoids, 108);
}

}  // namespace
