// The questions the analyser asks of the nodes it combines: the weightings
// of the candidate, the node tests with a code and the search of the node a
// condition code designates.

#include "engine/predicates/NoeudsAnalyseur.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using noeuds_essai::Avec;
using noeuds_essai::AvecCoocs;

// The fixture behind every test here. Trees are built by hand in the allocator tas and never
// deleted one by one. One analyser is kept current, and the weighings are read back from its
// candidate, since the functions under test return only whether they admit the nodes and leave the
// factor there.
class NoeudsAnalyseur : public LecturesEssai {
protected:
    // Every nonzero number that a test gives to Lu::lexie is in this list, so a new one belongs
    // here as well. The 7 and 9 of FormGenderAndNumber are not in it: they go straight to Masques.
    NoeudsAnalyseur()
        : LecturesEssai(LexiesConnuesNumerotees(
              {2, 115, 117, 118, 166, 170, 185, 249, 250, 284, 346, 366, 468, 874, 973, 995, 1020}))
    {}

    void SetUp() override
    {
        LecturesEssai::SetUp();
        // A plain pointer that the fixture does not own. It is fetched once per test and used by
        // Poids for each measurement, and by one test that sets the token count on it.
        candidat = DonneCandidatCourant();
        candidat->Reinitialise();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the candidate is reset while the base fixture is still up.
        candidat->Reinitialise();
        LecturesEssai::TearDown();
    }
    // A node over the reading `l` of node category `categorie` (0: the
    // reading's own).
    SArbre* N(const Lu& l, uint16_t categorie = 0)
    {
        // The word's category and the node's category are separate values. Lis(l) fixes the first
        // and MetsCategorie replaces only the second, so a noun reading can stand under node
        // category 151. As 0 means "keep the reading's own", it cannot be asked for as an
        // override.
        auto* n = new (&tas) SArbre(Lis(l), &tas);
        if (categorie != 0) n->MetsCategorie(categorie);
        return n;
    }
    // A plain node of category `categorie` starting at `debut`.
    SArbre* C(uint16_t categorie, int32_t debut = 0) { return N(Lu{.debut = debut}, categorie); }
    // The head with the dependant attached as the analyser does, widening
    // the span (the fixture's Avec leaves it out of the span).
    SArbre* Etend(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        // The result is a new node, so callers must keep the returned pointer, and they put marks,
        // weight or a cooccurrence set on after the last call. Avec differs: it changes the node
        // it is given, which is why its result is often ignored. The head's node category is
        // carried over by hand.
        auto* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        n->MetsCategorie(tete->DonneCategorie());
        return n;
    }
    // Two conjuncts joined by the coordinator, of the coordinator's kind.
    Coordonnant* Coordination(SArbre* a, SArbre* coordonnant, SArbre* b)
    {
        return noeuds_essai::CoordinationConstruite(tas, a, coordonnant, b);
    }
    // The candidate's weight after `pondere`, from 128.
    template <typename F>
    uint8_t Poids(F pondere)
    {
        // Without this reset the factors of successive calls would multiply: after a 50 %
        // weighing, a neutral one would read 64 instead of 128. The factor is left in place
        // afterwards, so each reading has to come from its own call.
        candidat->Reinitialise();
        pondere();
        return candidat->facteurPoids;
    }

    Analyseur analyseur;
    // Must stay declared after analyseur, whose address it takes: members are built in order and
    // destroyed in reverse, so the analyser exists for as long as it is current.
    Analyseur::Courant courant{&analyseur};
    CandidatArbre* candidat = nullptr;
};

// The word counts of the two nodes: up to 2 apart nothing, then 6 % a word
// from 3 (94 %) to 10 (52 %), 52 % beyond; either way round.
TEST_F(NoeudsAnalyseur, DistanceOfWordCounts)
{
    // With d words of difference the percentage is 100 - 6 × (d - 2), cut to a whole number once
    // applied to 128. For 1 against 4, d = 3 gives 94 % and 120.32, so 120. For 1 against 11, d =
    // 10 gives 52 % and 66, which 1 against 12 and 1 against 20 keep.
    const struct {
        int motsA, motsB;
        uint8_t poids;
    } cas[] = {
        {1, 1, 128}, {1, 3, 128}, {3, 1, 128}, {1, 4, 120}, {4, 1, 120},
        {1, 5, 112}, {1, 11, 66}, {1, 12, 66}, {12, 1, 66}, {1, 20, 66},
    };
    // Category 151 must stay out of classes 597 and 598, otherwise the determiner or introducer
    // comparisons could also weigh on the candidate and the figures would no longer be those of
    // the word counts alone.
    ASSERT_FALSE(EstCategorieDeClasse(151, 598));
    ASSERT_FALSE(EstCategorieDeClasse(151, 597));
    for (const auto& c : cas) {
        SArbre* a = C(151);
        SArbre* b = C(151);
        // Each step adds one token on the right of the head, which stands at 0, so the node ends
        // up with motsA words. For motsA = 1 the loop does not run.
        for (int i = 1; i < c.motsA; ++i) a = Etend(a, C(45, i), 45);
        for (int i = 1; i < c.motsB; ++i) b = Etend(b, C(45, i), 45);
        EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereDistanceDeterminant(a, b, 52)); }), c.poids)
            << c.motsA << " against " << c.motsB;
    }
    // Children left out of the span are not counted.
    SArbre* a = C(151);
    SArbre* b = C(151);
    // Three children are attached, yet the span stays at one word. Were children counted, the
    // difference would be 3 and the weight 120; the expected 128 shows that the span decides.
    for (int i = 1; i < 4; ++i) Avec(tas, b, C(45, i), 45, 2);
    EXPECT_EQ(Poids([&] { PondereDistanceDeterminant(a, b, 52); }), 128);
    // A null node on either side gives false. The weighted pairs above all give true, so a penalty
    // is never reported as a refusal.
    EXPECT_FALSE(PondereDistanceDeterminant(nullptr, b, 52));
    EXPECT_FALSE(PondereDistanceDeterminant(a, nullptr, 52));
}

// Noun groups of class 598 compared by their determiners (left child of
// function 110), clauses of class 597 by the lexemes of their introducers.
TEST_F(NoeudsAnalyseur, DeterminersAndIntroducers)
{
    // These memberships choose the branch: 119 is in 598 but not in 583, while 69 is in both,
    // which the exemption tested further down needs.
    ASSERT_TRUE(EstCategorieDeClasse(69, 598));
    ASSERT_TRUE(EstCategorieDeClasse(69, 583));
    ASSERT_FALSE(EstCategorieDeClasse(119, 583));
    ASSERT_TRUE(EstCategorieDeClasse(119, 598));
    const auto Det = [&](uint16_t trait) { return N(Lu{.categorie = 57, .traits = {T(trait)}}, 53); };
    // The head stands at token 1 to leave token 0 for the determiner. The determiner is attached
    // with Avec and does not widen the span, so both groups count one word and the word distance
    // adds nothing to the weights below.
    const auto Groupe = [&](uint16_t categorie, SArbre* det) {
        SArbre* n = C(categorie, 1);
        if (det != nullptr) Avec(tas, n, det, 110, 1);
        return n;
    };
    // The percentages behind the weights: trait 1064 against no determiner costs 50 % under
    // function 270 (64) and 30 % under 52 (128 × 70 % = 89.6, so 89). Trait 1066 costs 20 %
    // (102.4, so 102), even under 270 when it faces 1072. Function 268 is exempt from all of this.
    const struct {
        const char* quoi;
        uint16_t categorieA, categorieB;
        uint16_t traitA, traitB;  // 0: no determiner
        uint16_t fonction;
        uint8_t poids;
    } cas[] = {
        {"no determiners", 119, 119, 0, 0, 52, 128},
        {"the same determiner", 119, 119, 1064, 1064, 52, 128},
        {"a determiner of trait 1064 against none, function 270", 119, 119, 0, 1064, 270, 64},
        {"a determiner of trait 1064 against none", 119, 119, 0, 1064, 52, 89},
        {"a determiner of trait 1066 against none", 119, 119, 0, 1066, 52, 102},
        {"traits 1066 and 1072", 119, 119, 1072, 1066, 270, 102},
        {"function 268", 119, 119, 0, 1064, 268, 128},
        {"a node of category 113 for b", 119, 113, 0, 1064, 52, 89},
        {"a out of class 598", 151, 119, 0, 1064, 52, 128},
    };
    for (const auto& c : cas) {
        // Each row gets fresh groups and determiners, because Avec attaches the determiner to the
        // group in place.
        SArbre* a = Groupe(c.categorieA, c.traitA != 0 ? Det(c.traitA) : nullptr);
        SArbre* b = Groupe(c.categorieB, c.traitB != 0 ? Det(c.traitB) : nullptr);
        EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereDistanceDeterminant(a, b, c.fonction)); }), c.poids) << c.quoi;
    }
    // Clauses: the same introducer's lexeme or none at all, nothing; two
    // different ones (or one missing), 75 %.
    ASSERT_TRUE(EstCategorieDeClasse(391, 597));
    // Lexeme 0 still attaches a left child, but under function 45 instead of 223. The case without
    // an introducer thus shows that it is the function 223 that is looked for, not just any left
    // child.
    const auto Proposition = [&](int lexie) {
        SArbre* n = C(391, 1);
        if (lexie != 0)
            Avec(tas, n, N(Lu{.categorie = 59, .lexie = lexie}), 223, 1);
        else
            Avec(tas, n, C(45, 0), 45, 1);
        return n;
    };
    // A determiner of class 583 on b and a of class 583 themselves: nothing.
    SArbre* a583 = Groupe(69, nullptr);
    SArbre* det69 = N(Lu{.categorie = 57, .traits = {T(1064)}}, 69);
    EXPECT_EQ(Poids([&] { PondereDistanceDeterminant(a583, Groupe(119, det69), 52); }), 128);
    // The control for the line before: the same determiner of category 69 on b, but a is now of
    // category 119, outside class 583. The exemption falls away and the 70 % of trait 1064 comes
    // back.
    EXPECT_EQ(Poids([&] { PondereDistanceDeterminant(Groupe(119, nullptr), Groupe(119, det69), 52); }), 89);

    EXPECT_EQ(Poids([&] { PondereDistanceDeterminant(Proposition(166), Proposition(166), 52); }), 128);
    EXPECT_EQ(Poids([&] { PondereDistanceDeterminant(Proposition(166), Proposition(284), 52); }), 96);
    EXPECT_EQ(Poids([&] { PondereDistanceDeterminant(Proposition(0), Proposition(284), 52); }), 96);
}

// Persons and agreement numbers of x and y; nothing with indicator 0x40000
// on x's head word.
TEST_F(NoeudsAnalyseur, PersonAndNumberAgreement)
{
    // Persons and numbers are bit masks, and two nodes agree when they share a bit: numbers 1 and
    // 3 share bit 1, while 1 and 2 share none. Disjoint persons cost 40 % (76.8, so 76), disjoint
    // numbers 10 % (115). Both together give 68: 76 × 90 % = 68.4. Weighing the numbers first
    // would give 115 × 60 % = 69, so the order matters.
    const struct {
        const char* quoi;
        uint16_t personnesX, nombreX, personnesY, nombreY;
        bool indicateur;
        uint8_t poids;
    } cas[] = {
        {"both shared", 4, 1, 4, 3, false, 128},
        {"persons disjoint", 1, 1, 4, 1, false, 76},
        {"numbers disjoint", 4, 1, 4, 2, false, 115},
        {"both disjoint", 1, 1, 4, 2, false, 68},
        {"both disjoint, indicator 0x40000", 1, 1, 4, 2, true, 128},
    };
    for (const auto& c : cas) {
        MotMasques* mx = Lis(Lu{.categorie = 36, .nombre = c.nombreX, .personnes = c.personnesX});
        // The indicator belongs to the word and not to the node, so the loop keeps the reading in
        // mx and builds x from it directly instead of calling N.
        if (c.indicateur) mx->MetsIndicateurs(0x40000, true);
        SArbre* x = new (&tas) SArbre(mx, &tas);
        SArbre* y = N(Lu{.categorie = 36, .nombre = c.nombreY, .personnes = c.personnesY});
        EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereAccordPersonneNombre(x, y)); }), c.poids) << c.quoi;
    }
    EXPECT_FALSE(PondereAccordPersonneNombre(nullptr, C(45)));
}

// Link 270 with a coordination: 85 % for a reading of kind 1 to 4 or a
// disagreement of y and z, 50 % for x of 250 over a z with a left 118 (366
// with 117).
TEST_F(NoeudsAnalyseur, AgreementOrCoordination)
{
    // Builds the conjunct z. Its persons stay at 4, as for y below, so that only the number, the
    // kind of reading and the left child vary from row to row.
    const auto Z = [&](int lexieFils, uint8_t sorte, uint16_t nombre) {
        SArbre* z = N(Lu{.nombre = nombre, .personnes = 4, .sorte = sorte});
        if (lexieFils != 0) Avec(tas, z, N(Lu{.categorie = 35, .lexie = lexieFils}), 52, 1);
        return z;
    };
    // The two penalties add up: 85 % of 128 is 108, 50 % is 64, and both give 54 (108 × 50 %, or
    // 64 × 85 % cut down). The lexeme pairs are exact: 250 goes with 118 and 366 with 117, so 250
    // over a left 117 stays at 128. Kind 5 lies just beyond the penalised range.
    const struct {
        const char* quoi;
        int lexieX, lexieFils;
        uint8_t sorte;
        uint16_t nombreZ;
        uint8_t poids;
    } cas[] = {
        {"agreeing", 0, 0, 0, 1, 128},
        {"z of kind 2", 0, 0, 2, 1, 108},
        {"z of kind 5", 0, 0, 5, 1, 128},
        {"numbers disjoint", 0, 0, 0, 2, 108},
        {"250 with a left 118", 250, 118, 0, 1, 64},
        {"250 with a left 117", 250, 117, 0, 1, 128},
        {"366 with a left 117", 366, 117, 0, 1, 64},
        {"366 with a left 117, numbers disjoint", 366, 117, 0, 2, 54},
    };
    for (const auto& c : cas) {
        SArbre* x = N(Lu{.categorie = 36, .lexie = c.lexieX});
        SArbre* y = N(Lu{.nombre = 1, .personnes = 4});
        SArbre* z = Z(c.lexieFils, c.sorte, c.nombreZ);
        EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereAccordOuCoordination(x, y, z)); }), c.poids) << c.quoi;
    }
}

// Form gender and number of y and z: only disjoint genders with the same
// lexeme, a bare y and a coordination w of kind 4 or 8 refuse; a number
// mismatch alone costs 85 %.
TEST_F(NoeudsAnalyseur, FormGenderAndNumber)
{
    // The coordinator's category sets the kind: 157 gives a coordination of kind 4, while 168
    // gives one that is neither 4 nor 8. The refusal below depends on that difference, hence the
    // two assertions.
    Coordonnant* w4 = Coordination(C(45, 0), C(157, 1), C(45, 2));
    ASSERT_TRUE(w4->EstCoordinationDeSorte4());
    Coordonnant* w16 = Coordination(C(45, 0), C(168, 1), C(45, 2));
    ASSERT_FALSE(w16->EstCoordinationDeSorte4() || w16->EstCoordinationDeSorte8());
    // Genders and numbers are masks too: 1 and 3 share a bit, 1 and 2 do not. The row of the
    // refusal meets all its conditions at once, and each of the three rows after it breaks one of
    // them. Disjoint genders are then admitted, but at 85 % (108), like disjoint numbers.
    const struct {
        const char* quoi;
        uint16_t genreY, nombreY, genreZ, nombreZ;
        int32_t lexieZ;  // the lexeme numbers of y is 7
        bool filsDroit;
        bool sorte4;
        bool admis;
        uint8_t poids;
    } cas[] = {
        {"both shared", 1, 1, 3, 1, 7, false, true, true, 128},
        {"numbers alone", 1, 1, 1, 2, 7, false, true, true, 108},
        {"genders disjoint, same lexeme, kind 4", 1, 1, 2, 1, 7, false, true, false, 128},
        {"genders disjoint, another lexeme", 1, 1, 2, 1, 9, false, true, true, 108},
        {"genders disjoint, y with a right child", 1, 1, 2, 1, 7, true, true, true, 108},
        {"genders disjoint, kind 16", 1, 1, 2, 1, 7, false, false, true, 108},
    };
    for (const auto& c : cas) {
        MotMasques* my = Masques(45, {}, 7);
        my->genre = c.genreY;
        my->nombre = c.nombreY;
        MotMasques* mz = Masques(45, {}, c.lexieZ);
        mz->genre = c.genreZ;
        mz->nombre = c.nombreZ;
        SArbre* y = new (&tas) SArbre(my, &tas);
        // The right child makes y no longer bare. Etend returns another node, so y has to be
        // reassigned.
        if (c.filsDroit) y = Etend(y, C(45, 1), 137);
        SArbre* z = new (&tas) SArbre(mz, &tas);
        SArbre* w = c.sorte4 ? static_cast<SArbre*>(w4) : w16;
        // The answer is taken out of the lambda because Poids returns only the weight, and both
        // matter here: a refused pair leaves the candidate at 128, so the weight alone would look
        // like full agreement.
        bool admis = false;
        EXPECT_EQ(Poids([&] { admis = PondereFormeGenreNombre(C(151), y, z, w); }), c.poids) << c.quoi;
        EXPECT_EQ(admis, c.admis) << c.quoi;
    }
}

// Only 48, 64, 96 and 128: first mark 2 or 4 with a left child of an
// incidental link, doubled by a leftmost dependant of function 135.
TEST_F(NoeudsAnalyseur, AttachmentPercentage)
{
    // The base is 64, or 48 when one of the marks 2 and 4 meets a left child of an incidental
    // function such as 52, 57 or 268. A leftmost 135 doubles either one: 64 becomes 128 and 48
    // becomes 96. Neither the mark nor the child is enough alone: mark 0x10 with a left 52 stays
    // at 64, as does mark 2 with a left 45.
    const struct {
        const char* quoi;
        uint64_t marques;
        std::vector<uint16_t> gauches;  // innermost first
        uint8_t pourcentage;
    } cas[] = {
        {"bare", 0, {}, 64},
        {"mark 2 and a left 52", 2, {52}, 48},
        {"mark 4 and a left 268", 4, {268}, 48},
        {"a left 52 without the marks", 0x10, {52}, 64},
        {"mark 2 and a left 45", 2, {45}, 64},
        {"leftmost 135", 0, {135}, 128},
        {"mark 2, a left 57 and leftmost 135", 2, {57, 135}, 96},
    };
    for (const auto& c : cas) {
        SArbre* n = C(151, 3);
        int debut = 2;
        // The head is at token 3 and the children go leftwards from 2, so the last function listed
        // is the leftmost. For {57, 135} the 57 stands at 2 and the 135 at 1. There is room for
        // three children before the start would fall below 0.
        for (uint16_t f : c.gauches) n = Etend(n, C(45, debut--), f);
        // Set after the loop, on the node that is asked, since each Etend has replaced n.
        n->MetsMarques(c.marques);
        EXPECT_EQ(DonnePourcentageAttache(n), c.pourcentage) << c.quoi;
    }
    EXPECT_EQ(DonnePourcentageAttache(nullptr), 64);
}

// A complement of node category 469: 90 % when x's right children are all
// of function 45, else 80 %.
TEST_F(NoeudsAnalyseur, VerbalComplement)
{
    SArbre* x45 = Avec(tas, C(151), C(45, 1), 45, 2);
    // One right child outside function 45 is enough for the lower rate, even beside one of
    // function 45: 80 % of 128 is 102, against 90 % and 115 for x45.
    SArbre* x82 = Avec(tas, Avec(tas, C(151), C(45, 1), 45, 2), C(45, 2), 82, 2);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereComplementVerbal(x45, C(469, 3))); }), 115);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereComplementVerbal(x82, C(469, 3))); }), 102);
    // Node category 405 is not weighed at all, although x82 is the node that just cost 20 %. The
    // call still returns true; only a missing complement gives false.
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereComplementVerbal(x82, C(405, 3))); }), 128);
    EXPECT_FALSE(PondereComplementVerbal(x82, nullptr));
}

TEST_F(NoeudsAnalyseur, TestsWithACode)
{
    // Class and code are tested as a pair: 84 is in class 633 and passes with 8, 398 is in class
    // 641 and passes with 256. The right class with code 4 fails, and so does code 8 outside both
    // classes.
    ASSERT_TRUE(EstCategorieDeClasse(398, 641));
    ASSERT_TRUE(EstCategorieDeClasse(84, 633));
    const struct {
        const char* quoi;
        uint16_t categorie;
        uint16_t code;
        bool attendu;
    } classes[] = {
        {"class 633, code 8", 84, 8, true},
        {"class 641, code 256", 398, 256, true},
        {"class 641, code 4", 398, 4, false},
        {"no class, code 8", 151, 8, false},
    };
    for (const auto& c : classes)
        EXPECT_EQ(EstCategorieClasse633Ou641Code8Ou256(C(c.categorie), c.code), c.attendu) << c.quoi;
    EXPECT_FALSE(EstCategorieClasse633Ou641Code8Ou256(nullptr, 8));

    SArbre* sans = C(45);
    SArbre* avec = C(45);
    // Only 0x8000000 is set, one of the two bits of 0xC000000, which shows that a single bit is
    // enough to fail. The mark goes into the second set of marks, through MetsMarquesEtat, not
    // into the first.
    avec->MetsMarquesEtat(0x8000000);
    EXPECT_TRUE(SansMarquesSecondairesC000000(sans));
    EXPECT_FALSE(SansMarquesSecondairesC000000(avec));
    EXPECT_FALSE(SansMarquesSecondairesC000000(nullptr));

    // Determiners coordinated: every conjunct headed by 115.
    const auto Det = [&](int lexie, int32_t debut) { return N(Lu{.categorie = 57, .lexie = lexie, .debut = debut}); };
    // The two coordinations differ only in their last conjunct, 115 against 118, so the refusal of
    // the second shows that every conjunct is checked and not just the first.
    Coordonnant* tous = Coordination(Det(115, 0), N(Lu{.categorie = 157, .debut = 1}), Det(115, 2));
    Coordonnant* un = Coordination(Det(115, 0), N(Lu{.categorie = 157, .debut = 1}), Det(118, 2));
    // The test also asks for node category 53, which is put on the finished coordination. Putting
    // 54 on the same node at the end turns the answer to false with nothing else changed.
    tous->MetsCategorie(53);
    un->MetsCategorie(53);
    EXPECT_TRUE(DeterminantCoordonneLexie115(tous, 4));
    EXPECT_TRUE(DeterminantCoordonneLexie115(tous, 8));
    EXPECT_FALSE(DeterminantCoordonneLexie115(tous, 16));
    EXPECT_FALSE(DeterminantCoordonneLexie115(un, 8));
    // The right lexeme and node category are not enough: a node that is not a coordination is
    // refused.
    EXPECT_FALSE(DeterminantCoordonneLexie115(N(Lu{.categorie = 57, .lexie = 115}, 53), 8));
    tous->MetsCategorie(54);
    EXPECT_FALSE(DeterminantCoordonneLexie115(tous, 8));
}

// The right child that a code designates: its function, its category or
// class (151 with the infinitive alone), its introducer's lexeme; code 2551
// asks for a child of node category 45; 2455 looks from the walk link.
TEST_F(NoeudsAnalyseur, NodeByCode)
{
    // The child's head stands at token 2 and its introducer at 1, after the parent at 0. An
    // introducer of 0 leaves the child without a left dependant of function 223, the case in which
    // 2528 finds nothing.
    const auto Fils = [&](uint16_t categorie, int lexieIntroducteur, uint16_t modes = 0) {
        SArbre* r = N(Lu{.debut = 2, .modes = modes}, categorie);
        if (lexieIntroducteur != 0)
            Avec(tas, r, N(Lu{.categorie = 59, .lexie = lexieIntroducteur, .debut = 1}), 223, 1);
        return r;
    };
    // Each code has its own combination of conditions, and the failing rows spoil one at a time.
    // The moods are a mask: 16 is the infinitive and 48 is 16 | 32, infinitive and participle,
    // which 2525 refuses because the infinitive is not alone. On introducers, 2528 and 2565 find
    // the child introduced by 284, while 2551 turns that one down.
    const struct {
        const char* quoi;
        uint16_t code;
        uint16_t fonction;
        uint16_t categorie;
        int introducteur;
        uint16_t modes;
        bool trouve;
    } cas[] = {
        {"2481: 84 of 469", 2481, 84, 469, 0, 0, true},
        {"2481: 82 of 469", 2481, 82, 469, 0, 0, false},
        {"2481: 84 of 470", 2481, 84, 470, 0, 0, false},
        {"2525: an infinitive", 2525, 84, 151, 0, 16, true},
        {"2525: infinitive and participle", 2525, 84, 151, 0, 48, false},
        {"2528: introduced by 284", 2528, 84, 436, 284, 0, true},
        {"2528: introduced by 166", 2528, 84, 436, 166, 0, false},
        {"2528: no introducer", 2528, 84, 436, 0, 0, false},
        {"2565: class 637, 284", 2565, 82, 438, 284, 0, true},
        {"2565: outside class 637", 2565, 82, 436, 284, 0, false},
        {"2551: of category 45", 2551, 82, 45, 166, 0, true},
        {"2551: of class 637", 2551, 82, 438, 166, 0, false},
        {"2551: of category 45 introduced by 284", 2551, 82, 45, 284, 0, false},
        {"an unknown code", 2482, 84, 469, 0, 0, false},
    };
    for (const auto& c : cas) {
        SArbre* r = Fils(c.categorie, c.introducteur, c.modes);
        SArbre* n = Avec(tas, C(151), r, c.fonction, 2);
        // The expected value is the pointer r itself, so the search must return the child in the
        // tree and not merely report that there is one.
        EXPECT_EQ(ChercheNoeudParCode(n, c.code, nullptr), c.trouve ? r : nullptr) << c.quoi;
    }
    EXPECT_EQ(ChercheNoeudParCode(nullptr, 2481, nullptr), nullptr);

    // 2455: from a link of function 45 to its parent's child of category 78.
    SArbre* parent = C(151);
    SArbre* fils78 = N(Lu{.categorie = 78, .debut = 1});
    SArbre* fils = C(45, 2);
    Avec(tas, parent, fils78, 82, 2);
    Avec(tas, parent, fils, 45, 2);
    // A link holds the link above it, its node and the function that leads there. The links are
    // local objects that point to one another, so they have to live as long as the calls that
    // follow them.
    const MaillonParcours racine{nullptr, parent, 0, 0};
    const MaillonParcours lien45{&racine, fils, 45, 0x1000};
    const MaillonParcours lien82{&racine, fils, 82, 0x1000};
    // The function is right, but there is no link above, hence no parent whose children could be
    // searched. Code 2455 then finds nothing, just as with no link at all.
    const MaillonParcours orphelin{nullptr, fils, 45, 0};
    // The search climbs from fils to its parent and comes down to the sibling of category 78. With
    // lien82, on the same node and the same parent, it finds nothing, since only a link of
    // function 45 is followed.
    EXPECT_EQ(ChercheNoeudParCode(fils, 2455, &lien45), fils78);
    EXPECT_EQ(ChercheNoeudParCode(fils, 2455, &lien82), nullptr);
    EXPECT_EQ(ChercheNoeudParCode(fils, 2455, &orphelin), nullptr);
    EXPECT_EQ(ChercheNoeudParCode(fils, 2455, nullptr), nullptr);
}

// A new node's first marks, each by its own mark and the node's kind.
TEST_F(NoeudsAnalyseur, InitialMarks)
{
    // The mood decides whether marks survive: the same category 151 keeps and gains marks with
    // modes 1, but loses 0x80 as an infinitive (modes 16).
    const auto Verbe = [&](uint16_t modes) { return N(Lu{.categorie = 151, .modes = modes}); };
    const auto Marque = [](SArbre* n, uint64_t m) {
        n->MetsMarques(m);
        return n;
    };
    SArbre* avec216 = C(45, 1);
    avec216 = Etend(avec216, C(45, 0), 216);
    // A coordination whose coordinator has a child of function 28 headed by
    // 874.
    SArbre* coordonnant = Etend(C(157, 1), N(Lu{.categorie = 35, .lexie = 874, .debut = 2}), 28);
    Coordonnant* coordination = Coordination(C(45, 0), coordonnant, C(45, 3));
    // Checks the tree before the table relies on it: the coordination passes its code to the test
    // function, and one of its children has to satisfy it.
    ASSERT_TRUE(coordination->UnFilsSatisfaitCode(&CoordonneAvecFils28));
    // The result is a new set of marks and not simply the old one filtered. For the verbal node,
    // 0x20000 gives 0x60080, that is 0x20000 | 0x40000 | 0x80, whereas a left 216 keeps 0x20000
    // alone. A mark on a node of the wrong kind is dropped: 0x800 stays on category 472 and
    // disappears on 45.
    const struct {
        const char* quoi;
        SArbre* noeud;
        uint64_t marques;
        uint64_t attendu;
    } cas[] = {
        {"a verbal node of mark 0x20000", Verbe(1), 0x20000, 0x60080},
        {"an infinitive without introducer", Verbe(16), 0x80, 0},
        {"mark 0x20000 and a left 216", avec216, 0x20000, 0x20000},
        {"mark 0x20000 without a left 216", C(45), 0x20000, 0},
        {"mark 0x800 on category 472", C(472), 0x800, 0x800},
        {"mark 0x800 on category 45", C(45), 0x800, 0},
        {"marks 0x810000 on category 363", C(363), 0x10800, 0x10800},
        {"mark 0x80 on the coordination", coordination, 0x80, 128},
        {"no mark on the coordination", coordination, 0, 0},
    };
    // The marks are put on just before the question. The last two rows share one coordination, so
    // the final 0 relies on MetsMarques replacing the 0x80 of the row before.
    for (const auto& c : cas) EXPECT_EQ(DonneMarquesInitiales(Marque(c.noeud, c.marques)), c.attendu) << c.quoi;
    EXPECT_EQ(DonneMarquesInitiales(nullptr), 0u);
    // The child is there, but the code is 4. Code 3 passes two lines below, where the child of
    // function 28 is headed by category 21 instead of lexeme 874; a coordinator without such a
    // child fails even with 3.
    EXPECT_FALSE(CoordonneAvecFils28(coordonnant, 4));
    EXPECT_FALSE(CoordonneAvecFils28(C(157, 1), 3));
    EXPECT_TRUE(CoordonneAvecFils28(Etend(C(45, 0), N(Lu{.categorie = 21, .debut = 1}), 28), 3));
}

// Tests of a node by a function: incidental functions, verbal functions,
// functions agreeing, category-compatible functions.
TEST_F(NoeudsAnalyseur, TestsByFunction)
{
    const auto Marque = [](SArbre* n, uint64_t m) {
        n->MetsMarques(m);
        return n;
    };
    // Mark 0x100000 makes no difference to function 45, but refuses 57 and 268, except for 57 on
    // category 513. Function 82 depends on the category instead: 461 passes and 45 does not.
    const struct {
        const char* quoi;
        SArbre* fils;
        uint16_t fonction;
        bool attendu;
    } incidentes[] = {
        {"45", Marque(C(45), 0x100000), 45, true},
        {"57 on 513", Marque(C(513), 0x100000), 57, true},
        {"57 marked", Marque(C(45), 0x100000), 57, false},
        {"52 unmarked", C(45), 52, true},
        {"268 marked", Marque(C(45), 0x100000), 268, false},
        {"82 on 461", C(461), 82, true},
        {"82 on 45", C(45), 82, false},
    };
    for (const auto& c : incidentes) EXPECT_EQ(FonctionSansMarqueIncidente(c.fils, c.fonction), c.attendu) << c.quoi;

    // Two clauses alike but for the introducer's lexeme. Under function 87, 284 makes the answer
    // false and 166 leaves it true.
    SArbre* introduit284 = Avec(tas, C(436, 1), N(Lu{.categorie = 59, .lexie = 284}), 223, 1);
    SArbre* introduit166 = Avec(tas, C(436, 1), N(Lu{.categorie = 59, .lexie = 166}), 223, 1);
    // Some functions are verbal whatever the node, as 74 on a noun, and others only for some
    // categories, as 45 on an adjective but not on a noun.
    const struct {
        const char* quoi;
        SArbre* noeud;
        uint16_t fonction;
        bool attendu;
    } verbales[] = {
        {"45 on an adjective", N(Lu{.categorie = 51}), 45, true},
        {"45 on a noun", C(45), 45, false},
        {"74", C(45), 74, true},
        {"84 on 406", C(406), 84, false},
        {"87 on 436 introduced by 284", introduit284, 87, false},
        {"87 on 436 introduced by 166", introduit166, 87, true},
        {"89 on 151", C(151), 89, true},
        {"82", C(151), 82, false},
    };
    for (const auto& c : verbales) EXPECT_EQ(FonctionVerbaleAttendue(c.noeud, c.fonction), c.attendu) << c.quoi;

    SArbre* n = C(45);
    // Function 64 is accepted without looking at the other node, which may be null. For 139 the
    // other node decides: it passes with trait 2662 and fails as a plain noun.
    EXPECT_TRUE(AccordEntreFonctions(n, 64, nullptr));
    EXPECT_TRUE(AccordEntreFonctions(n, 139, N(Lu{.traits = {T(2662)}})));
    EXPECT_FALSE(AccordEntreFonctions(n, 139, C(45)));
    EXPECT_FALSE(AccordEntreFonctions(n, 52, C(45)));

    // Functions 22 and 36 are accepted on a noun even with no other node. The adjective fails
    // under 22 although another node is given, so the first node's category decides there.
    EXPECT_TRUE(FonctionCompatibleCategorie(C(45), 22, nullptr));
    EXPECT_FALSE(FonctionCompatibleCategorie(N(Lu{.categorie = 51}), 22, C(45)));
    EXPECT_TRUE(FonctionCompatibleCategorie(C(45), 36, nullptr));
    EXPECT_FALSE(FonctionCompatibleCategorie(C(45), 52, C(45)));
}

// Positions and marks: the node before the other, incidental or unmarked.
TEST_F(NoeudsAnalyseur, PrecedingNodes)
{
    const auto Marque = [&](uint64_t m, int32_t debut) {
        SArbre* n = C(45, debut);
        n->MetsMarques(m);
        return n;
    };
    // The fixed point at token 3 that the others are compared with: a start of 1 is before it, 4
    // after it.
    SArbre* autre = C(45, 3);
    // Both tests need the node to come first: the incidental one at 4 fails both. Among the nodes
    // before, function 235 admits only the incidental one, and mark 0x800 counts as a mark, so
    // that node is not a bare one.
    const struct {
        const char* quoi;
        uint64_t marques;
        int32_t debut;
        uint16_t fonction;
        bool sansMarques, incident;
    } cas[] = {
        {"incidental before", 0x100000, 1, 235, true, true}, {"bare before", 0, 1, 52, true, false},
        {"bare before under 235", 0, 1, 235, false, false},  {"mark 0x800 before", 0x800, 1, 52, false, false},
        {"incidental after", 0x100000, 4, 52, false, false},
    };
    for (const auto& c : cas) {
        SArbre* n = Marque(c.marques, c.debut);
        EXPECT_EQ(PrecedeSansMarques(n, autre, c.fonction), c.sansMarques) << c.quoi;
        EXPECT_EQ(PrecedeIncident(n, autre), c.incident) << c.quoi;
    }
    EXPECT_FALSE(PrecedeIncident(nullptr, autre));
}

// Incidentals of lexeme 468 or of traits 1036 and 1015.
TEST_F(NoeudsAnalyseur, Incidental468)
{
    // The node's category is tested along with the word: lexeme 468 is refused once the node is of
    // category 36, though the reading remains 35. Trait 1015 passes alone, while trait 1036 fails
    // beside trait 1037 or semantic trait 1677.
    const struct {
        const char* quoi;
        Lu lu;
        uint16_t categorie;
        bool attendu;
    } cas[] = {
        {"468", Lu{.categorie = 35, .lexie = 468}, 35, true},
        {"468 of node category 36", Lu{.categorie = 35, .lexie = 468}, 36, false},
        {"trait 1015", Lu{.categorie = 35, .traits = {T(1015)}}, 35, true},
        {"traits 1036 and 1037", Lu{.categorie = 35, .traits = {T(1036), T(1037)}}, 35, false},
        {"trait 1036, semantic 1677", Lu{.categorie = 35, .traits = {T(1036)}, .sem = {S(0, 1677)}}, 35, false},
        {"none", Lu{.categorie = 35}, 35, false},
    };
    for (const auto& c : cas) EXPECT_EQ(EstIncidenteLexie468(N(c.lu, c.categorie)), c.attendu) << c.quoi;
}

// A left child admitted beside the other node.
TEST_F(NoeudsAnalyseur, LeftChildAdmitted)
{
    // fils and etranger are built alike. The only difference is that fils is then attached to
    // autre as a left child, so the two flag 0x100 rows test that relation and nothing else.
    SArbre* fils = C(45, 0);
    SArbre* autre = Avec(tas, C(45, 1), fils, 52, 1);
    SArbre* etranger = C(45, 0);
    // Flag 0x100 changes the question: under 59 it refuses a node that is already a left child of
    // the other. Without it, fils is admitted under 52 although it is attached there, and 187 is
    // refused.
    const struct {
        const char* quoi;
        SArbre* fils;
        uint16_t fonction;
        uint16_t drapeaux;
        bool attendu;
    } cas[] = {
        {"flag 0x100, not a left child of the other", etranger, 59, 0x100, true},
        {"flag 0x100, a left child of the other, 59", fils, 59, 0x100, false},
        {"52", fils, 52, 0, true},
        {"187", fils, 187, 0, false},
        {"node category 132", C(132, 0), 52, 0, false},
        {"a personal pronoun", N(Lu{.categorie = 148}), 52, 0, false},
        {"a lone word of category 69", N(Lu{.categorie = 69}), 52, 0, false},
    };
    for (const auto& c : cas) EXPECT_EQ(FilsGaucheAdmis(c.fils, autre, c.fonction, c.drapeaux), c.attendu) << c.quoi;
    // Leftmost descendant of category 69: admitted when the rightmost is
    // not.
    SArbre* groupe = Etend(N(Lu{.categorie = 45, .debut = 1}), N(Lu{.categorie = 69}), 52);
    EXPECT_TRUE(FilsGaucheAdmis(groupe, autre, 52, 0));
}

// Plural, or a number word with trait 1069 determined as a number.
TEST_F(NoeudsAnalyseur, PluralOrNumberDeterminer)
{
    // Number is a mask in which 1 is singular and 2 plural. The word always carries trait 1069, so
    // the singular rows depend on the node category and the determiner alone.
    const auto Nombre = [&](uint16_t categorie, uint16_t nombre) {
        return N(Lu{.traits = {T(1069)}, .nombre = nombre}, categorie);
    };
    // Each determiner needs a node of its own, because Avec attaches it in place. The two differ
    // only in the determiner's category: 55 is accepted, 57 is not.
    SArbre* avec55 = Avec(tas, Nombre(119, 1), N(Lu{.categorie = 55}), 110, 1);
    SArbre* avec57 = Avec(tas, Nombre(119, 1), N(Lu{.categorie = 57}), 110, 1);
    const struct {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    } cas[] = {
        {"plural", N(Lu{.nombre = 2}), true},
        {"singular without trait 1069", N(Lu{.nombre = 1}, 405), false},
        {"trait 1069 on node category 405", Nombre(405, 1), true},
        {"trait 1069 with a determiner of category 55", avec55, true},
        {"trait 1069 with a determiner of category 57", avec57, false},
        {"trait 1069 alone", Nombre(119, 1), false},
    };
    for (const auto& c : cas) EXPECT_EQ(EstPlurielOuNombreDeterminant(c.noeud), c.attendu) << c.quoi;
    EXPECT_FALSE(EstPlurielOuNombreDeterminant(nullptr));
    // A word that opens no segment has its diagnostic recorded.
    EXPECT_TRUE(ExpliqueMot(C(151), Lis(Lu{}), 52));
    EXPECT_FALSE(ExpliqueMot(nullptr, Lis(Lu{}), 52));
    EXPECT_FALSE(ExpliqueMot(C(151), nullptr, 52));
}

// The complement a node admits.
TEST_F(NoeudsAnalyseur, ComplementAdmitted)
{
    // Returns the node it has marked, so it can be called inside the table. The first value goes
    // to the first marks and the second to the state marks, two sets with separate meanings: 0x100
    // refuses in the second.
    const auto Marque = [&](SArbre* n, uint64_t premier, uint64_t second) {
        n->MetsMarques(premier);
        n->MetsMarquesEtat(second);
        return n;
    };
    // Two other nodes with the same trait 2529, one a noun and one a verb. Mark 0x200000000000
    // refuses the noun and admits the verb.
    SArbre* mot2529 = N(Lu{.traits = {T(2529)}});
    SArbre* verbe2529 = N(Lu{.categorie = 151, .traits = {T(2529)}});
    // A right child of function 134 closes the node to a complement under 82, but not to another
    // one under 134.
    SArbre* avec134 = Avec(tas, C(151), C(45, 1), 134, 2);
    // Some refusals hold only for one function: lexeme 973 blocks 82 and lets 84 through. Each row
    // starts from the plain case, a node of category 151 with a noun under 82, and departs from it
    // in the label's terms.
    const struct {
        const char* quoi;
        SArbre* noeud;
        uint16_t fonction;
        SArbre* autre;
        bool attendu;
    } cas[] = {
        {"plain", C(151), 82, C(45), true},
        {"category 540", C(540), 82, C(45), false},
        {"lexeme 973 under 82", N(Lu{.lexie = 973}, 151), 82, C(45), false},
        {"lexeme 973 under 84", N(Lu{.lexie = 973}, 151), 84, C(45), true},
        {"mark 0x200000000000, a word of trait 2529", Marque(C(151), 0x200000000000, 0), 82, mot2529, false},
        {"mark 0x200000000000, a verb of trait 2529", Marque(C(151), 0x200000000000, 0), 82, verbe2529, true},
        {"category 513", C(513), 82, C(45), false},
        {"a right 134 under 82", avec134, 82, C(45), false},
        {"a right 134 under 134", avec134, 134, C(45), true},
        {"second mark 0x100", Marque(C(151), 0, 0x100), 82, C(45), false},
        {"mark 0x100000000000", Marque(C(151), 0x100000000000, 0), 82, C(45), false},
    };
    for (const auto& c : cas) EXPECT_EQ(AdmetComplement(c.noeud, c.fonction, c.autre), c.attendu) << c.quoi;
    EXPECT_FALSE(AdmetComplement(nullptr, 82, C(45)));
}

// Two nodes attachable in a coordination.
TEST_F(NoeudsAnalyseur, AttachableInACoordination)
{
    // The class rows need two different categories of the same class. Otherwise they would be
    // covered by the rule for equal categories, which has its own row.
    ASSERT_TRUE(EstCategorieDeClasse(391, 597) && EstCategorieDeClasse(395, 597));
    ASSERT_TRUE(EstCategorieDeClasse(119, 598) && EstCategorieDeClasse(120, 598));
    const auto Marque = [&](uint16_t categorie, uint64_t m) {
        SArbre* n = C(categorie);
        n->MetsMarques(m);
        return n;
    };
    SArbre* avec134 = Avec(tas, C(119), C(45, 1), 134, 2);
    SArbre* indicateur = C(119);
    // The indicator is set on the head word through the node, and it refuses the pair although
    // both nodes are of category 119.
    indicateur->DonneNoyau()->MetsValeurCalculee(16, true);
    // Nodes of unlike categories need a mark in common, 0x800 or 0x10000, unless they share a
    // class or form the pair 51 and 208. Noun groups are refused more easily: under 47, with a
    // child 134, or when only one of the two carries 0x800.
    const struct {
        const char* quoi;
        SArbre* a;
        SArbre* b;
        uint16_t fonction;
        bool attendu;
    } cas[] = {
        {"two noun groups", C(119), C(120), 52, true},
        {"two noun groups under 47", C(119), C(120), 47, false},
        {"b of category 113", C(119), C(113), 52, false},
        {"b with a child 134", C(119), avec134, 52, false},
        {"a head word of indicator 16", indicateur, C(119), 52, false},
        {"noun groups, marks 0x800 on a alone", Marque(119, 0x800), C(120), 52, false},
        {"different categories, both 0x800", Marque(151, 0x800), Marque(45, 0x800), 52, true},
        {"different categories, both 0x10000", Marque(151, 0x10000), Marque(45, 0x10000), 52, true},
        {"different categories, no marks", C(151), C(45), 52, false},
        {"two clauses, no marks", C(391), C(395), 52, true},
        {"51 and 208, no marks", C(51), C(208), 52, true},
        {"the same category, no marks", C(151), C(151), 52, true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(SontAttachablesEnCoordination(c.a, c.b, C(45), c.fonction), c.attendu) << c.quoi;
    // The auxiliary 185 before a clause: admitted by c without form flag 1,
    // even under 47.
    ASSERT_TRUE(EstCategorieDeClasse(324, 632));
    const uint16_t proposition = 324;
    // The reading is lexeme 185 and the node is of category 206. This pair passes under 47, where
    // the two noun groups of the table fail.
    SArbre* auxiliaire = N(Lu{.categorie = 151, .lexie = 185}, 206);
    EXPECT_TRUE(SontAttachablesEnCoordination(auxiliaire, C(proposition), C(45), 47));
    Mot* marque1 = Lecture(45);
    // The flag belongs to the word, so the reading is made first and c is built on it. With a and
    // b unchanged, the refusal comes from c alone.
    marque1->MetsDrapeauAnalyse1(true);
    EXPECT_FALSE(SontAttachablesEnCoordination(auxiliaire, C(proposition), new (&tas) SArbre(marque1, &tas), 47));
    EXPECT_FALSE(SontAttachablesEnCoordination(nullptr, C(45), C(45), 52));
}

// The first state of a new node's set: the relations filled by its mark,
// its trait 1289 or its mood, and for category 208 by its traits (with
// first mark 2).
TEST_F(NoeudsAnalyseur, FirstCooccurrenceState)
{
    // The filled relations are a mask. Trait 2671 gives 33, that is 1 | 32, while trait 2665 and
    // the default of category 208 give 3, that is 1 | 2. The infinitive of category 208 gets
    // neither relations nor mark 2.
    const struct {
        const char* quoi;
        Lu lu;
        uint16_t categorie;
        uint64_t marques;
        uint16_t remplies;
        bool marque2;
    } cas[] = {
        {"mark 0x80000000000", Lu{.categorie = 151, .modes = 1}, 0, 0x80000000000, 1, false},
        {"an imperative", Lu{.categorie = 151, .modes = 8}, 0, 0, 1, false},
        {"trait 1289", Lu{.categorie = 151, .traits = {T(1289)}, .modes = 1}, 0, 0, 1, false},
        {"a present participle", Lu{.categorie = 151, .modes = 0x20}, 0, 0, 1, false},
        {"category 208 of trait 2671", Lu{.categorie = 151, .traits = {T(2671)}, .modes = 1}, 208, 0, 1 | 32, true},
        {"category 208 of trait 2665", Lu{.categorie = 151, .traits = {T(2665)}, .modes = 1}, 208, 0, 3, true},
        {"category 208 otherwise", Lu{.categorie = 151, .modes = 1}, 208, 0, 3, true},
        {"an infinitive of category 208", Lu{.categorie = 151, .modes = 16}, 208, 0, 0, false},
        {"an indicative", Lu{.categorie = 151, .modes = 1}, 0, 0, 0, false},
    };
    for (const auto& c : cas) {
        // The set offers no relation at all (0), so whatever is filled afterwards was put there by
        // PrepareCooccurrence.
        SArbre* n = AvecCoocs(tas, N(c.lu, c.categorie), 0);
        n->MetsMarques(c.marques);
        PrepareCooccurrence(n);
        EXPECT_EQ(n->DonneCoocs()->DonneRemplies(), c.remplies) << c.quoi;
        EXPECT_EQ(n->AMarque(2), c.marque2) << c.quoi;
    }
    // A node without a cooccurrence set is a valid argument and returns 0, as does a null one.
    EXPECT_EQ(PrepareCooccurrence(C(151)), 0);
    EXPECT_EQ(PrepareCooccurrence(nullptr), 0);
}

// An auxiliary's marks and the set of a node over a present participle,
// and the updates after an attachment, on the node's own set.
TEST_F(NoeudsAnalyseur, CooccurrenceUpdates)
{
    // (A node of first mark 0x20 reads as an imperative.)
    SArbre* marque = N(Lu{.categorie = 151, .modes = 32});
    marque->MetsMarques(0x20);
    SArbre* l = AvecCoocs(tas, C(151), 0);
    // Mark 0x20 passes from the auxiliary to the node and the set stays empty, although the mood
    // is the participle that fills relation 1 in the next case. The mark comes before the mood.
    CopieMarquesEtCooc(l, marque, &tas);
    EXPECT_TRUE(l->AMarque(0x20));
    EXPECT_EQ(l->DonneCoocs()->DonneRemplies(), 0);
    SArbre* n = AvecCoocs(tas, C(151), 0);
    SCoocs* partage = n->DonneCoocs();
    // A set can be shared between nodes, so the change goes to a copy: the node ends with another
    // set, in which relation 1 is filled, and the old one still reads 0. Writing into the old one
    // would alter every node that uses it.
    CopieMarquesEtCooc(n, N(Lu{.categorie = 151, .modes = 32}), &tas);
    EXPECT_FALSE(n->AMarque(0x20));
    EXPECT_NE(n->DonneCoocs(), partage);
    EXPECT_EQ(n->DonneCoocs()->DonneRemplies(), 1);
    EXPECT_EQ(partage->DonneRemplies(), 0);
    SArbre* m = AvecCoocs(tas, C(151), 0);
    // Moods 48 are 16 | 32: a reading that can also be an infinitive does not count as a present
    // participle, and nothing is filled.
    CopieMarquesEtCooc(m, N(Lu{.categorie = 151, .modes = 48}), &tas);
    EXPECT_FALSE(m->AMarque(0x20));
    EXPECT_EQ(m->DonneCoocs()->DonneRemplies(), 0);

    // Flag 2 fills only what the set offers: relation 2 if it is there, or 8 for lexeme 995. Flag
    // 0x20 fills relation 1 with nothing offered. Flag 0x800 fills nothing and sets mark 0x40, and
    // only for the last attachment.
    const struct {
        const char* quoi;
        int lexie;
        uint16_t attendues;
        uint32_t drapeaux;
        bool dernier;
        uint16_t remplies;
        bool marque40;
    } cas[] = {
        {"flag 2, relation 2 offered", 0, 2, 2, false, 2, false},
        {"flag 2, relation 2 not offered", 0, 8, 2, false, 0, false},
        {"flag 2, lexeme 995 offering 8", 995, 8, 2, false, 8, false},
        {"flag 0x20", 0, 0, 0x20, false, 1, false},
        {"flag 0x800, the last", 0, 0, 0x800, true, 0, true},
        {"flag 0x800, not the last", 0, 0, 0x800, false, 0, false},
    };
    for (const auto& c : cas) {
        SArbre* x = AvecCoocs(tas, N(Lu{.categorie = 151, .lexie = c.lexie}), c.attendues);
        // Kept to check after the call that the set the node started with is still empty: updates
        // must not show through to it.
        SCoocs* avant = x->DonneCoocs();
        MetAJourCooccurrence(x, c.drapeaux, c.dernier, &tas);
        EXPECT_EQ(x->DonneCoocs()->DonneRemplies(), c.remplies) << c.quoi;
        EXPECT_EQ(x->AMarque(0x40), c.marque40) << c.quoi;
        EXPECT_EQ(avant->DonneRemplies(), 0) << c.quoi;
    }
    // Neither call has a set to update. They check only that a node without a set and a null node
    // are tolerated.
    MetAJourCooccurrence(C(151), 0x20, true, &tas);
    MetAJourCooccurrence(nullptr, 0x20, true, &tas);
}

// A controller that drops the analyses reported to it. PreparePhrase needs one, but these tests
// look for their nodes in the chart. It has to outlive the sentence it is given to.
class SansRapports : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

// The nodes of node category `categorie` that the chart holds at `debut`
// (with the complete analyses, where a node over the whole sentence goes).
std::vector<SArbre*> DansLeTableau(Analyseur& analyseur, int32_t debut, uint16_t categorie)
{
    std::vector<SArbre*> trouves;
    // The list of the starts covers one token, but the complete analyses are not sorted by start,
    // hence the test on DonneDebut below. A node present in both lists would be returned twice, so
    // a size of 1 also means that it was filed once. A null list is skipped.
    for (Liste* l : {analyseur.DonneDebuts(debut), analyseur.DonneAnalysesCompletes()})
        if (l != nullptr)
            for (Cellule* e = l->Debut; e != nullptr; e = e->suivant)
                if (static_cast<SArbre*>(e->donnee)->DonneCategorie() == categorie &&
                    static_cast<SArbre*>(e->donnee)->DonneDebut() == debut)
                    trouves.push_back(static_cast<SArbre*>(e->donnee));
    return trouves;
}

// A node of category 128 gets a copy of category 461 in the chart, of the
// third person singular, weighed by the head word's place; the node keeps
// its own reading and is lowered at the sentence start. Another category:
// no copy.
TEST_F(NoeudsAnalyseur, RecategorisedCopies)
{
    Analyseur::InitialiseTables();
    SansRapports controleur;
    // At the sentence start the copy is favoured: 115 against 25 for the node. Inside the sentence
    // the copy gets 83 and the node keeps 128. The category 45 row fixes the neutral outcome.
    const struct {
        const char* quoi;
        uint16_t categorie;
        int32_t debut;
        bool copie;
        uint8_t poidsCopie, poidsNoeud;
    } cas[] = {
        {"category 128 starting the sentence", 128, 0, true, 115, 25},
        {"category 128 inside the sentence", 128, 2, true, 83, 128},
        {"category 45", 45, 0, false, 0, 128},
    };
    for (const auto& c : cas) {
        // Each case opens and closes a sentence of its own, so a copy is looked for only among the
        // nodes of that case.
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
        Mot* mot = Lecture(45);
        mot->MetsDebut(c.debut);
        mot->MetsFin(c.debut + 1);
        // The word begins at a neutral 128, so the expected weights are those the recategorisation
        // gives. The reading comes from Lecture and not from N, because this copy needs a word
        // that can itself be copied.
        mot->MetsPoids(128);
        SArbre* n = new (&tas) SArbre(mot, &tas);
        n->MetsCategorie(c.categorie);
        AjouteRecategorisations(n, &tas);
        const std::vector<SArbre*> copies = DansLeTableau(analyseur, c.debut, 461);
        SArbre* copie = copies.empty() ? nullptr : copies[0];
        ASSERT_EQ(copie != nullptr, c.copie) << c.quoi;
        EXPECT_EQ(n->DonnePoids(), c.poidsNoeud) << c.quoi;
        EXPECT_EQ(n->DonneNoyau(), mot) << c.quoi;
        if (copie != nullptr) {
            EXPECT_EQ(copie->DonnePoids(), c.poidsCopie) << c.quoi;
            // The copy has a head word of its own, so changes to it leave the word of the original
            // node alone. Compare the copies of category 261 further down, which share the node's
            // word.
            EXPECT_NE(copie->DonneNoyau(), mot) << c.quoi;
            EXPECT_EQ(copie->DonneDebut(), n->DonneDebut()) << c.quoi;
        }
        analyseur.TerminePhrase();
    }
    // A reading that cannot be copied (of a class without a copier): no copy,
    // the node's own reading untouched.
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
    // The reading starts with person 1, so the check after the call would notice if the third
    // person had been written into the original for want of a copy.
    SArbre* n = N(Lu{.nombre = 2, .personnes = 1, .debut = 2}, 128);
    AjouteRecategorisations(n, &tas);
    EXPECT_TRUE(DansLeTableau(analyseur, 2, 461).empty());
    EXPECT_EQ(n->DonneNoyau()->DonnePersonnes(), 1);
    analyseur.TerminePhrase();
    AjouteRecategorisations(nullptr, &tas);
    // Without an allocator no copy can be made; like the null node before it, the call only has to
    // be tolerated.
    AjouteRecategorisations(C(128), nullptr);
}

// A head word of form flag 5: a few words and signs lose the flag; any other
// gets a copy of category 261, at 44/128 for the listed lexemes, else with
// the node lowered to 125/128 (no other reading here).
TEST_F(NoeudsAnalyseur, RecategorisedCopiesOfFormFlag5)
{
    Analyseur::InitialiseTables();
    SansRapports controleur;
    // Three outcomes: the flag is cleared and nothing is filed; a copy is filed at 44 and the node
    // stays at 128; or the copy gets 128 and the node goes down to 125. So when there is a copy,
    // exactly one of the two loses weight. Lexeme 1020 as a non-noun falls under the third.
    const struct {
        const char* quoi;
        Lu lu;
        bool drapeau;
        bool copie;
        uint8_t poidsCopie, poidsNoeud;
    } cas[] = {
        {"known lexeme 346", Lu{.lexie = 346}, false, false, 0, 128},
        {"known lexeme 2 of mark 0", Lu{.lexie = 2, .marques = 1}, false, false, 0, 128},
        {"known lexeme 2 without mark 0", Lu{.lexie = 2}, true, true, 128, 125},
        {"a quote of category 176", Lu{.categorie = 176}, false, false, 0, 128},
        {"a sign of category 196", Lu{.categorie = 196}, false, false, 0, 128},
        {"a sign of category 181", Lu{.categorie = 181}, true, true, 128, 125},
        {"known lexeme 249", Lu{.lexie = 249}, true, true, 44, 128},
        {"known lexeme 170", Lu{.lexie = 170}, true, true, 44, 128},
        {"known lexeme 1020, not a noun of the traits", Lu{.categorie = 35, .lexie = 1020}, true, true, 128, 125},
        {"a plain noun", Lu{}, true, true, 128, 125},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
        SArbre* n = N(c.lu, 45);
        // The flag is put on the head word, which the copy shares with the node. The loop
        // therefore reads it back from the word to see whether it was cleared.
        n->DonneNoyau()->MetsDrapeauAnalyse5(true);
        AjouteRecategorisations(n, &tas);
        const std::vector<SArbre*> copies = DansLeTableau(analyseur, 0, 261);
        EXPECT_EQ(n->DonneNoyau()->ADrapeauAnalyse5(), c.drapeau) << c.quoi;
        // Asserted and not merely expected, since copies[0] is read just below.
        ASSERT_EQ(copies.size(), c.copie ? 1u : 0u) << c.quoi;
        if (c.copie) {
            EXPECT_EQ(copies[0]->DonnePoids(), c.poidsCopie) << c.quoi;
            EXPECT_EQ(copies[0]->DonneNoyau(), n->DonneNoyau()) << c.quoi;
        }
        EXPECT_EQ(n->DonnePoids(), c.poidsNoeud) << c.quoi;
        EXPECT_EQ(n->DonneCategorie(), 45) << c.quoi;
        analyseur.TerminePhrase();
    }
    // Without form flag 5 nothing of the kind.
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
    SArbre* n = N(Lu{}, 45);
    AjouteRecategorisations(n, &tas);
    EXPECT_TRUE(DansLeTableau(analyseur, 0, 261).empty());
    EXPECT_EQ(n->DonnePoids(), 128);
    analyseur.TerminePhrase();
}

// Nouns of trait 1127 or 1247 or of semantic trait 1711: known lexeme 1020
// becomes category 511 itself; trait 1206 gives a copy of category 512 only
// between the sentence's bounds (or commas); traits 990 and 1207 give
// nothing; the others a copy of category 511. A node of category 128 of such
// a word gets no copy of category 461.
TEST_F(NoeudsAnalyseur, RecategorisedCopiesOfNouns)
{
    Analyseur::InitialiseTables();
    SansRapports controleur;
    // Trait 1206 depends on the surroundings: with one token the word fills the sentence and gets
    // a copy of 512; with four, other words follow and it gets none. Traits 990 and 1207 override
    // the trait that would have given a copy, and the adjective shows that the reading has to be a
    // noun.
    const struct {
        const char* quoi;
        Lu lu;
        uint16_t categorie;
        int jetons;
        uint16_t copie;  // the category of the copy filed, 0 none
        uint16_t categorieNoeud;
    } cas[] = {
        {"trait 1127", Lu{.traits = {T(1127)}}, 45, 4, 511, 45},
        {"trait 1247", Lu{.traits = {T(1247)}}, 45, 4, 511, 45},
        {"semantic trait 1711", Lu{.sem = {S(0, 1711)}}, 45, 4, 511, 45},
        {"trait 1127, of category 128", Lu{.traits = {T(1127)}}, 128, 4, 511, 128},
        {"trait 1127, an adjective", Lu{.categorie = 51, .traits = {T(1127)}}, 45, 4, 0, 45},
        {"known lexeme 1020", Lu{.traits = {T(1127)}, .lexie = 1020}, 45, 4, 0, 511},
        {"trait 1206, the whole sentence", Lu{.traits = {T(1127), T(1206)}}, 45, 1, 512, 45},
        {"trait 1206, before other words", Lu{.traits = {T(1127), T(1206)}}, 45, 4, 0, 45},
        {"trait 990", Lu{.traits = {T(1127), T(990)}}, 45, 4, 0, 45},
        {"trait 1207", Lu{.traits = {T(1247), T(1207)}}, 45, 4, 0, 45},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), c.jetons));
        // The token count is given to the candidate as well as to PreparePhrase, so both agree on
        // where the sentence ends.
        candidat->nbJetons = static_cast<uint16_t>(c.jetons);
        SArbre* n = N(c.lu, c.categorie);
        AjouteRecategorisations(n, &tas);
        // All three categories are searched in every case, so a copy filed under the wrong one
        // fails too. The row of category 128 shows it: a copy of 511 and none of 461.
        for (uint16_t k : {511, 512, 461}) {
            const std::vector<SArbre*> copies = DansLeTableau(analyseur, 0, k);
            EXPECT_EQ(copies.size(), k == c.copie ? 1u : 0u) << c.quoi << ", category " << k;
            for (SArbre* copie : copies) EXPECT_EQ(copie->DonnePoids(), 128) << c.quoi;
        }
        EXPECT_EQ(n->DonneCategorie(), c.categorieNoeud) << c.quoi;
        EXPECT_EQ(n->DonnePoids(), 128) << c.quoi;
        analyseur.TerminePhrase();
    }
}

// A head word of trait 1289 outside category 128 gets no implicit subject
// when the fixed word cannot be had (no lexical analyser here): the node is
// left as it was.
TEST_F(NoeudsAnalyseur, NoImplicitSubjectWithoutTheFixedWord)
{
    Analyseur::InitialiseTables();
    SansRapports controleur;
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
    SArbre* n = N(Lu{.categorie = 151, .traits = {T(1289)}, .modes = 8}, 151);
    AjouteRecategorisations(n, &tas);
    // Both places are checked where a subject could show: no child was added to the node, and no
    // new verbal node was filed in the chart.
    EXPECT_EQ(n->DonneNbFils(), 0);
    EXPECT_TRUE(DansLeTableau(analyseur, 0, 151).empty());
    analyseur.TerminePhrase();
}

// The verbal node at the sentence start that the analyser may give an
// implicit subject, one condition changed at a time from a node that passes.
TEST_F(NoeudsAnalyseur, InitialVerbCandidate)
{
    // The defaults describe a node that passes, so a row names only what it changes. Designated
    // initialisers must follow the order of the fields, and a field added here needs a default
    // that keeps the node passing.
    struct Cas {
        const char* quoi;
        Lu lu = Lu{.categorie = 151, .nombre = 1, .personnes = 4, .modes = 1};
        uint16_t attendues = 1;
        bool coocs = true;
        uint64_t marques = 0, marquesEtat = 0;
        uint16_t fonctionGauche = 135;  // 0: no left child
        bool incidente = false;         // a further left child of function 45
        bool droit = false;             // a right child
        uint8_t poidsNoeud = 128;
        bool attendu = true;
    };
    const Lu base{.categorie = 151, .nombre = 1, .personnes = 4, .modes = 1};
    // Starts from base, which repeats the default of Cas::lu. The two must stay the same, or the
    // rows that change the reading would differ from the passing node in more than one point.
    const auto Sauf = [&](auto modifie) {
        Lu l = base;
        modifie(l);
        return l;
    };
    // The weights have sharp limits: a node passes at 109 and fails at 108, and a head word fails
    // at 127. Of the moods, indicative 1, subjunctive 2 and conditional 4 pass, while the
    // infinitive 16 does not.
    const Cas cas[] = {
        {.quoi = "a third person at the start"},
        {.quoi = "not at token 0", .lu = Sauf([](Lu& l) { l.debut = 1; }), .attendu = false},
        {.quoi = "not verbal", .lu = Sauf([](Lu& l) { l.categorie = 45; }), .attendu = false},
        {.quoi = "no cooccurrence set", .coocs = false, .attendu = false},
        {.quoi = "the subject relation not offered", .attendues = 2, .attendu = false},
        {.quoi = "second mark 0x4000", .marquesEtat = 0x4000, .attendu = false},
        {.quoi = "first mark 0x800", .marques = 0x800, .attendu = false},
        {.quoi = "first mark 0x10000", .marques = 0x10000, .attendu = false},
        {.quoi = "a reading of kind 2", .lu = Sauf([](Lu& l) { l.sorte = 2; }), .attendu = false},
        {.quoi = "trait 2670", .lu = Sauf([](Lu& l) { l.traits = {T(2670)}; }), .attendu = false},
        {.quoi = "a left child of function 45 too", .incidente = true, .attendu = false},
        {.quoi = "a leftmost dependant of function 52", .fonctionGauche = 52, .attendu = false},
        {.quoi = "no left dependant (nor a start at token 0)", .fonctionGauche = 0, .attendu = false},
        {.quoi = "a right child", .droit = true, .attendu = false},
        {.quoi = "a node of weight 108", .poidsNoeud = 108, .attendu = false},
        {.quoi = "a node of weight 109", .poidsNoeud = 109},
        {.quoi = "a head word of weight 127", .lu = Sauf([](Lu& l) { l.poids = 127; }), .attendu = false},
        {.quoi = "an infinitive", .lu = Sauf([](Lu& l) { l.modes = 16; }), .attendu = false},
        {.quoi = "a subjunctive", .lu = Sauf([](Lu& l) { l.modes = 2; })},
        {.quoi = "a conditional", .lu = Sauf([](Lu& l) { l.modes = 4; })},
        {.quoi = "a second person singular indicative", .lu = Sauf([](Lu& l) { l.personnes = 2; })},
        {.quoi = "a second person singular, also imperative",
         .lu = Sauf([](Lu& l) {
             l.personnes = 2;
             // Moods 9 are 1 | 8, indicative and imperative in one form. The ambiguity refuses the
             // second person singular and the first person plural, but not the first person
             // singular or the third plural.
             l.modes = 9;
         }),
         .attendu = false},
        {.quoi = "a first person singular, also imperative", .lu = Sauf([](Lu& l) {
                                                                 l.personnes = 1;
                                                                 l.modes = 9;
                                                             })},
        {.quoi = "a first person plural, also imperative",
         .lu = Sauf([](Lu& l) {
             l.personnes = 1;
             l.nombre = 2;
             l.modes = 9;
         }),
         .attendu = false},
        {.quoi = "a third person plural, also imperative", .lu = Sauf([](Lu& l) {
                                                               l.nombre = 2;
                                                               l.modes = 9;
                                                           })},
    };
    for (const Cas& c : cas) {
        // The head word at token 2, its left dependants before it (the
        // leftmost at token 0, or 1 for the case that starts there).
        Lu l = c.lu;
        // In this table Lu::debut stands for the start of the whole node and not of the head word.
        // It is read first, and the head is then moved to token 2 to make room for the dependants
        // on its left.
        const int32_t debut = l.debut;
        l.debut = 2;
        SArbre* n = N(l);
        if (c.droit) n = Etend(n, C(45, 3), 52);
        if (c.incidente) n = Etend(n, C(35, 1), 45);
        // Attached last so that it is the leftmost, outside the incidental child at token 1. When
        // the function is 0 nothing is placed here and the node starts at its head, hence the two
        // reasons in that row's label.
        if (c.fonctionGauche != 0) n = Etend(n, C(184, debut == 0 ? 0 : 1), c.fonctionGauche);
        // The set, the marks and the weight come after the attachments, because each Etend has
        // replaced n with a new node.
        if (c.coocs) AvecCoocs(tas, n, c.attendues);
        n->MetsMarques(c.marques);
        n->MetsMarquesEtat(c.marquesEtat);
        n->MetsPoids(c.poidsNoeud);
        EXPECT_EQ(EstVerbeInitialCandidat(n), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(EstVerbeInitialCandidat(nullptr));
}

// The node hooks of the parse trees, nothing installed: today's neutral
// answers, even on nodes the installed members would change.
TEST_F(NoeudsAnalyseur, ParseHooksNeutralWhenNotInstalled)
{
    // The hooks are global state, so the test removes them itself and does not rely on the order
    // in which the tests run.
    InstalleServicesArbreParse(nullptr);
    InstalleTestsEllipse(nullptr);
    Coordonnant* coordination = Coordination(C(45, 0), C(157, 1), C(45, 2));
    // Category 84 with kind 8 is a pair for which the installed hook answers true, so the false
    // here comes from the missing installation.
    coordination->MetsCategorie(84);
    EXPECT_FALSE(EstCoordinationDistributive(coordination, 8));
    coordination->MetsCategorie(53);
    EXPECT_FALSE(EstCoordinationDeDeterminants(coordination, 8));
    SArbre* marque = C(472);
    // The same node gives 0x800 once the library is installed; without it the hook returns no
    // marks.
    marque->MetsMarques(0x800);
    EXPECT_EQ(DonneMarquesRetenuesNoeud(marque), 0u);
    // With the library installed, such a leaf gets relations 3 and mark 2. Here both must remain
    // untouched.
    SArbre* feuille = AvecCoocs(tas, N(Lu{.categorie = 151, .modes = 1}, 208), 0);
    InitialiseCoocsFeuille(feuille);
    EXPECT_EQ(feuille->DonneCoocs()->DonneRemplies(), 0);
    EXPECT_FALSE(feuille->AMarque(2));
    SArbre* n = AvecCoocs(tas, C(151), 0);
    SCoocs* avant = n->DonneCoocs();
    NoteAuxiliaireCoocs(n, N(Lu{.categorie = 151, .modes = 32}), false, &tas);
    EXPECT_EQ(n->DonneCoocs(), avant);
    EXPECT_EQ(avant->DonneRemplies(), 0);
    SArbre* a = C(151);
    SArbre* b = C(151);
    // Five words against one: the word distance would give 88 %, that is 112. The neutral hook
    // answers true and leaves the candidate at 128.
    for (int i = 1; i < 5; ++i) b = Etend(b, C(45, i), 45);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereParallelisme(b, a, 52)); }), 128);
    SArbre* x = N(Lu{.categorie = 36, .nombre = 1, .personnes = 1});
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereAccordSujetEllipse(x, coordination, nullptr)); }), 128);
}

// Installed with the library, each hook answers as the node question that
// stands behind it, on the same nodes.
TEST_F(NoeudsAnalyseur, ParseHooksAnswerAsTheirMembers)
{
    InstallePredicats();
    // Parallelism: the aligned node is the one rebuilt, the first conjunct's
    // child the model; the weighing never refuses.
    const struct {
        // The middle case gives 66 (11 words apart) and the first 112 (4 apart), while the last
        // stays at 128. Both the weighted and the neutral side are thus compared, with either node
        // the longer.
        int motsAligne, motsModele;
        uint16_t fonction;
    } paralleles[] = {{5, 1, 52}, {1, 12, 270}, {2, 1, 52}};
    for (const auto& c : paralleles) {
        SArbre* aligne = C(151);
        SArbre* modele = C(151);
        for (int i = 1; i < c.motsAligne; ++i) aligne = Etend(aligne, C(45, i), 45);
        for (int i = 1; i < c.motsModele; ++i) modele = Etend(modele, C(45, i), 45);
        // The arguments change places: the hook takes the aligned node first, the node question
        // takes the model first. The expected weight is computed before the hook runs, and Poids
        // resets the candidate between the two.
        const uint8_t attendu = Poids([&] { PondereDistanceDeterminant(modele, aligne, c.fonction); });
        EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereParallelisme(aligne, modele, c.fonction)); }), attendu)
            << c.motsAligne << " against " << c.motsModele;
    }
    EXPECT_EQ(Poids([&] { PondereParallelisme(C(151), Etend(C(151), C(45, 1), 45), 52); }), 128);
    // Here the hook departs from the question behind it: PondereDistanceDeterminant returns false
    // for a null node, the hook true.
    EXPECT_TRUE(PondereParallelisme(nullptr, C(151), 52));

    // The aligned subject against the coordination, by person and number.
    const auto Conjoint = [&](uint16_t personnes, int32_t debut) {
        return N(Lu{.categorie = 36, .nombre = 1, .personnes = personnes, .debut = debut});
    };
    Coordonnant* coordination = Coordination(Conjoint(4, 0), C(157, 1), Conjoint(4, 2));
    for (const uint16_t personnes : {uint16_t{1}, uint16_t{4}}) {
        SArbre* x = N(Lu{.categorie = 36, .nombre = 2, .personnes = personnes});
        const uint8_t attendu = Poids([&] { PondereAccordPersonneNombre(x, coordination); });
        EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereAccordSujetEllipse(x, coordination, nullptr)); }), attendu)
            << personnes;
        // Guards against an empty comparison: if neither call weighed anything, 128 would equal
        // 128. Person 1 against conjuncts of person 4 must really cost something.
        if (personnes == 1) {
            EXPECT_LT(attendu, 128);
        }
    }
    // Without a coordination there is nothing to agree with, and the hook lets the node through.
    EXPECT_TRUE(PondereAccordSujetEllipse(C(36), nullptr, nullptr));

    // Coordinations by their category and kind.
    const struct {
        // The kind is signed here and can be -1, for which the hooks must answer false. Cast to
        // uint16_t it would become 65535, so the comparisons below test the sign before they use
        // the code.
        uint16_t categorie;
        int sorte;
    } coordinations[] = {{84, 8}, {398, 256}, {398, 4}, {151, 8}, {53, 8}, {53, 4}, {53, 16}, {84, -1}};
    const auto Det = [&](int32_t debut) { return N(Lu{.categorie = 57, .lexie = 115, .debut = debut}); };
    Coordonnant* determinants = Coordination(Det(0), N(Lu{.categorie = 157, .debut = 1}), Det(2));
    for (const auto& c : coordinations) {
        determinants->MetsCategorie(c.categorie);
        const uint16_t code = static_cast<uint16_t>(c.sorte);
        EXPECT_EQ(EstCoordinationDistributive(determinants, c.sorte),
                  c.sorte >= 0 && EstCategorieClasse633Ou641Code8Ou256(determinants, code))
            << c.categorie << " " << c.sorte;
        EXPECT_EQ(EstCoordinationDeDeterminants(determinants, c.sorte),
                  c.sorte >= 0 && DeterminantCoordonneLexie115(determinants, code))
            << c.categorie << " " << c.sorte;
    }
    // Fixed answers after the comparisons: the loop would also succeed if the hook and its member
    // were both false throughout.
    determinants->MetsCategorie(84);
    EXPECT_TRUE(EstCoordinationDistributive(determinants, 8));
    determinants->MetsCategorie(53);
    EXPECT_TRUE(EstCoordinationDeDeterminants(determinants, 4));
    EXPECT_FALSE(EstCoordinationDistributive(nullptr, 8));
    EXPECT_FALSE(EstCoordinationDeDeterminants(nullptr, 8));

    // The retained marks are the first marks of the node.
    const struct {
        uint16_t categorie;
        uint64_t marques;
    } marques[] = {{472, 0x800}, {363, 0x10800}, {45, 0x800}, {151, 0x20000}};
    for (const auto& c : marques) {
        // For category 151 the mood matters, so the row gets a reading with modes 1 where C would
        // give a plain noun.
        SArbre* n = c.categorie == 151 ? N(Lu{.categorie = 151, .modes = 1}) : C(c.categorie);
        n->MetsMarques(c.marques);
        EXPECT_EQ(DonneMarquesRetenuesNoeud(n), DonneMarquesInitiales(n)) << c.categorie;
    }
    SArbre* marque = C(472);
    marque->MetsMarques(0x800);
    EXPECT_EQ(DonneMarquesRetenuesNoeud(marque), 0x800u);
    EXPECT_EQ(DonneMarquesRetenuesNoeud(nullptr), 0u);

    // A leaf's first cooccurrence state.
    SArbre* feuille = AvecCoocs(tas, N(Lu{.categorie = 151, .modes = 1}, 208), 0);
    // A twin of the leaf, prepared by the direct call while the leaf goes through the hook. Two
    // nodes are needed because each call changes the one it is given.
    SArbre* temoin = AvecCoocs(tas, N(Lu{.categorie = 151, .modes = 1}, 208), 0);
    InitialiseCoocsFeuille(feuille);
    PrepareCooccurrence(temoin);
    EXPECT_EQ(feuille->DonneCoocs()->DonneRemplies(), temoin->DonneCoocs()->DonneRemplies());
    EXPECT_EQ(feuille->DonneCoocs()->DonneRemplies(), 3);
    EXPECT_TRUE(feuille->AMarque(2));
    InitialiseCoocsFeuille(C(151));
    InitialiseCoocsFeuille(nullptr);

    // An auxiliary in the present participle: the node's own set narrowed,
    // whether or not the set was already the node's own; an auxiliary of
    // first mark 0x20 passes it on.
    for (const bool copie : {false, true}) {
        SArbre* n = AvecCoocs(tas, C(151), 0);
        SCoocs* avant = n->DonneCoocs();
        NoteAuxiliaireCoocs(n, N(Lu{.categorie = 151, .modes = 32}), copie, &tas);
        EXPECT_NE(n->DonneCoocs(), avant) << copie;
        EXPECT_EQ(n->DonneCoocs()->DonneRemplies(), 1) << copie;
        EXPECT_EQ(avant->DonneRemplies(), 0) << copie;
    }
    SArbre* aux20 = C(151);
    aux20->MetsMarques(0x20);
    SArbre* n20 = AvecCoocs(tas, C(151), 0);
    NoteAuxiliaireCoocs(n20, aux20, false, &tas);
    EXPECT_TRUE(n20->AMarque(0x20));
    NoteAuxiliaireCoocs(nullptr, C(151), false, &tas);

    // Removes the global hooks again, so that a later test does not find them installed.
    InstalleServicesArbreParse(nullptr);
    InstalleTestsEllipse(nullptr);
}

// The hooks of a new leaf and of the implicit subject: neutral when nothing
// is installed (the leaf filed as it is, no implicit subject asked), and
// answering as AjouteRecategorisations and EstVerbeInitialCandidat once the
// library is installed.
TEST_F(NoeudsAnalyseur, LeafAndImplicitSubjectHooks)
{
    Analyseur::InitialiseTables();
    SansRapports controleur;
    // The verb is at token 1 with a dependant of function 135 at 0, and its set offers relation 1.
    // Persons and moods then decide: 4 with 1 passes, 2 with 9 (indicative and imperative) does
    // not.
    const auto Verbe = [&](uint16_t personnes, uint16_t modes) {
        SArbre* n = N(Lu{.categorie = 151, .nombre = 1, .personnes = personnes, .debut = 1, .modes = modes});
        return AvecCoocs(tas, Etend(n, C(184, 0), 135), 1);
    };
    // The round without the library comes first, then the same nodes are built again with it. The
    // hooks should change their answers, the direct calls of EstVerbeInitialCandidat should not.
    for (const bool installe : {false, true}) {
        if (installe)
            InstallePredicats();
        else
            InstalleServicesArbreParse(nullptr);
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
        // (A reading of a class with a copier: the copy takes its own.)
        Mot* mot = Lecture(45);
        mot->MetsDebut(2);
        mot->MetsFin(3);
        mot->MetsPoids(128);
        auto* feuille = new (&tas) SArbre(mot, &tas);
        feuille->MetsCategorie(128);
        // The leaf itself comes back in both rounds. The copy of category 461 goes into the chart
        // on the side and does not replace it.
        EXPECT_EQ(TraiteNouvelleFeuille(feuille, &tas), feuille) << installe;
        EXPECT_EQ(DansLeTableau(analyseur, 2, 461).size(), installe ? 1u : 0u) << installe;
        analyseur.TerminePhrase();
        SArbre* passe = Verbe(4, 1);
        SArbre* echoue = Verbe(2, 9);
        ASSERT_TRUE(EstVerbeInitialCandidat(passe));
        ASSERT_FALSE(EstVerbeInitialCandidat(echoue));
        // The hook says yes only when the library is installed and the node passes; the failing
        // node gets false in both rounds.
        EXPECT_EQ(DemandeSujetImplicite(passe), installe);
        EXPECT_FALSE(DemandeSujetImplicite(echoue));
    }
    // The library is still installed from the last round, so these null arguments reach the
    // installed hooks and not the neutral ones.
    EXPECT_EQ(TraiteNouvelleFeuille(nullptr, &tas), nullptr);
    EXPECT_FALSE(DemandeSujetImplicite(nullptr));
    InstalleServicesArbreParse(nullptr);
    InstalleTestsEllipse(nullptr);
}

}  // namespace
