// The steps over the reading lists: the per-token tables, duplicates of a
// form, locutions, repetitions, weights and the feed of the chart.
#include <cstdint>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/words/etapes/EtapesEssai.h"

namespace {

using essai_etapes::EtapesTest;

// Masks over the word that DonneDrapeauxJeton returns for one token. In "a t il" bits 3 and 12 are
// expected on the t and bit 17 on the pronoun after it; the hyphenated spelling keeps bit 3 alone.
constexpr uint32_t kBit3 = 1u << 3;
constexpr uint32_t kBit12 = 1u << 12;
constexpr uint32_t kBit17 = 1u << 17;

TEST_F(EtapesTest, EuphonicTSpacedAndHyphenated)
{
    Prepare("a t il");
    ASSERT_EQ(analex.DonneNbJetons(), 3);
    EXPECT_TRUE(analex.DonneDrapeauxJeton(1) & kBit3);
    EXPECT_TRUE(analex.DonneDrapeauxJeton(1) & kBit12);
    EXPECT_TRUE(analex.DonneDrapeauxJeton(2) & kBit17);
    analex.TerminePhrase();

    Prepare("a-t-il");
    // Each hyphen is a token of its own, so the sentence splits into a, -, t, -, il and index 1 is
    // the first hyphen, where bit 3 is expected. Bits 12 and 17 belong to the spaced spelling and
    // must be absent from all five tokens.
    ASSERT_EQ(analex.DonneNbJetons(), 5);
    EXPECT_TRUE(analex.DonneDrapeauxJeton(1) & kBit3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(analex.DonneDrapeauxJeton(i) & kBit12) << i;
        EXPECT_FALSE(analex.DonneDrapeauxJeton(i) & kBit17) << i;
    }
}

TEST_F(EtapesTest, EuphonicTNeedsASubjectPronoun)
{
    // Same shape as "a t il", but "la" cannot be the inverted subject, so no token may be taken
    // for the euphonic t.
    Prepare("a t la");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(analex.DonneDrapeauxJeton(i) & kBit3) << i;
}

TEST_F(EtapesTest, CaseClassesAndFoldedCopy)
{
    Prepare("Le CHAT dort");
    EXPECT_EQ(analex.DonneCasseJeton(0), 6);
    EXPECT_EQ(analex.DonneCasseJeton(1), 2);
    EXPECT_EQ(analex.DonneCasseJeton(2), 1);
    // The folded copy ends with a space that the written one lacks. Folding changes letters in
    // place, so an offset into one copy is good in the other, which the quote test below relies
    // on.
    EXPECT_STREQ(analex.DonneInfo().maChaineDebut, "le chat dort ");
    EXPECT_STREQ(analex.DonneInfo().maChaineDebutOrig, "Le CHAT dort");
    // The token text points into the sentence as written and runs on past the token, hence the
    // explicit length of 4.
    EXPECT_EQ(std::string(analex.DonneTexteJeton(1), 4), "CHAT");
}

TEST_F(EtapesTest, DoubledCurlyQuoteKeptLoneOneReadAsApostrophe)
{
    // 0xD4 is the right single quotation mark in Mac Roman. The text holds it once as an adjacent
    // pair and once alone, so both branches of the loop below are reached.
    const std::string texte = std::string("il dit ") + "\xD4\xD4" + " oui " + "\xD4" + " non";
    Prepare(texte);
    const char* plie = analex.DonneInfo().maChaineDebut;
    const JetonPhrase* js = cellule->mesJetons;
    int doubles = 0;
    int seuls = 0;
    for (int i = 0; i < cellule->monNbJetons; ++i) {
        // The casts matter: where char is signed, 0xD4 reads as a negative number and would not
        // compare equal to the int 0xD4.
        const unsigned char ecrit = static_cast<unsigned char>(cellule->monTexteJetons[js[i].debutCopie]);
        const unsigned char lu = static_cast<unsigned char>(plie[js[i].debutCopie]);
        if (ecrit != 0xD4) continue;
        if (i + 1 < cellule->monNbJetons &&
            static_cast<unsigned char>(cellule->monTexteJetons[js[i + 1].debutCopie]) == 0xD4) {
            EXPECT_EQ(lu, 0xD4);
            EXPECT_EQ(static_cast<unsigned char>(plie[js[i + 1].debutCopie]), 0xD4);
            ++doubles;
            // Steps over the second quote of the pair, which would otherwise be looked at again
            // and counted as a lone one.
            ++i;
        } else {
            // 39 is the plain ASCII apostrophe: only the folded copy changes, while the written
            // text still holds 0xD4.
            EXPECT_EQ(lu, 39);
            ++seuls;
        }
    }
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(seuls, 1);
}

TEST_F(EtapesTest, FilingSetsTheCoverBitAndPutsTheReadingFirst)
{
    Prepare("le chat dort");
    // Spans are half open: [0, 2) covers tokens 0 and 1. The reading is therefore filed by start
    // under 0 and by end under boundary 2.
    Mot* a = Lecture(0, 2, 45);
    Mot* b = Lecture(0, 1, 53);
    // Filing puts a reading at the head of its list, so b, filed last, comes before a until
    // TrieListes reorders them.
    EXPECT_EQ(analex.DonneMotsParDebut(0)->Debut->donnee, b);
    EXPECT_EQ(analex.DonneMotsParFin(2)->Debut->donnee, a);
    // Token 1 lies inside [0, 2) without starting it and carries the cover bit; token 2 is the
    // boundary where that reading ends and stays clear.
    EXPECT_TRUE(analex.DonneDrapeauxJeton(1) & (1u << 4));
    EXPECT_FALSE(analex.DonneDrapeauxJeton(2) & (1u << 4));
    // A reading outside the sentence, or empty, is not filed.
    EXPECT_EQ(Lecture(2, 4, 45), nullptr);
    // Start equal to end is an empty span, refused with a null pointer just as an end of 4 is in a
    // sentence of three tokens.
    EXPECT_EQ(Lecture(1, 1, 45), nullptr);
    analex.TrieListes();
    EXPECT_EQ(analex.DonneMotsParDebut(0)->Debut->donnee, a);  // the longer span first
}

TEST_F(EtapesTest, SpellingVariantTwinFollowsTheReformSetting)
{
    // With the setting at 1 the flagged variant stays and its twin goes; at 0 it is the other way
    // round. Exactly one of the two must survive in both cases.
    struct Cas {
        uint8_t reforme;
        bool variantEcarte;
    };
    for (const Cas& cas : {Cas{1, false}, Cas{0, true}}) {
        _Reglages reglages;
        reglages.rectification.choixRectificationOrthographe = cas.reforme;
        analex.MetsReglages(&reglages);
        Prepare("ognon");
        // Both readings share this main entry, category, weight and text, and differ by number and
        // by the flag set on the second. The entry is placed in monTas, so nothing deletes it
        // here.
        Lexie* principale = new (&monTas) essai_etapes::LexieEtape(&monTas, 45, 500);
        Mot* sans = Lecture(0, 1, 45, 128, 501, "ognon", principale);
        Mot* avec = Lecture(0, 1, 45, 128, 502, "ognon", principale);
        avec->MetsDrapeauEtat2(true);
        analex.EcarteDoublonsListe(analex.DonneMotsParDebut(0));
        EXPECT_EQ(avec->EstRetenu(), !cas.variantEcarte) << int(cas.reforme);
        EXPECT_EQ(sans->EstRetenu(), cas.variantEcarte) << int(cas.reforme);
        // The analyser holds a pointer to settings that live for one turn of the loop, so it must
        // be cleared before they go out of scope.
        analex.MetsReglages(nullptr);
        analex.TerminePhrase();
    }
}

TEST_F(EtapesTest, WeightsBelowNeutralAreRaisedToTheBestOne)
{
    Prepare("a b c");
    // The best reading from token 0 weighs 64, so its group is scaled by 128 / 64 = 2: 64 becomes
    // 128, 32 becomes 64 and 48 becomes 96. The inner reading [1, 2) follows the factor of the
    // span over it; on its own it would have reached 128.
    Mot* meilleur = Lecture(0, 2, 45, 64);
    Mot* leger = Lecture(0, 1, 45, 32);
    Mot* interieur = Lecture(1, 2, 51, 48);
    // Token 2 already has a reading at 128, so nothing is scaled there and the 100 beside it keeps
    // its value.
    Mot* apres = Lecture(2, 3, 51, 128);
    Mot* apres2 = Lecture(2, 3, 45, 100);
    analex.NormalisePoidsLectures();
    EXPECT_EQ(meilleur->DonnePoids(), 128);
    EXPECT_EQ(leger->DonnePoids(), 64);
    EXPECT_EQ(interieur->DonnePoids(), 96);
    EXPECT_EQ(apres->DonnePoids(), 128);
    EXPECT_EQ(apres2->DonnePoids(), 100);
}

TEST_F(EtapesTest, RepeatedWordIsMarked)
{
    Prepare("le le chat");
    // Both readings of "le" carry the same number 7 and the same category on adjacent tokens,
    // which makes the second a repetition. "chat" follows with another number and must stay
    // unmarked.
    Lecture(0, 1, 53, 128, 7, "le");
    Mot* second = Lecture(1, 2, 53, 128, 7, "le");
    Mot* chat = Lecture(2, 3, 45, 128, 8, "chat");
    analex.MarqueRepetitions();
    EXPECT_TRUE(second->ADrapeauAnalyse5());
    EXPECT_FALSE(chat->ADrapeauAnalyse5());
}

TEST_F(EtapesTest, LocutionWithoutContinuationIsWeighedDown)
{
    Prepare("afin que");
    // Only the opening of the locution has a reading and nothing is filed at token 1 to carry it
    // on. The check lowers its weight but does not eliminate it: 85 * 128 / 100 gives 108 once
    // truncated.
    Mot* debut = Lecture(0, 1, 10, 128);
    analex.VerifieLocutions();
    EXPECT_EQ(debut->DonnePoids(), 108);  // 85 % as a factor out of 128
    EXPECT_TRUE(debut->EstRetenu());
}

TEST_F(EtapesTest, EliminationsInsideAndAcross)
{
    Prepare("a b c d");
    Mot* grand = Lecture(1, 3, 45);
    Mot* dedans = Lecture(1, 2, 45);
    Mot* dedans2 = Lecture(2, 3, 51);
    Mot* chevauche = Lecture(2, 4, 51);
    Mot* avant = Lecture(0, 1, 53);
    // Inclusion means lying wholly within [1, 3). [1, 2) and [2, 3) receive code 5, [2, 4) sticks
    // out by one token and is spared, and the covering reading must not eliminate itself.
    analex.EcarteInclus(grand, nullptr, 5, true);
    EXPECT_EQ(dedans->DonneEtatElimination(), 5);
    EXPECT_EQ(dedans2->DonneEtatElimination(), 5);
    EXPECT_TRUE(chevauche->EstRetenu());
    EXPECT_TRUE(grand->EstRetenu());
    // [2, 4) shares token 2 with [1, 3) and is dropped with code 2. [0, 1) merely touches it at
    // boundary 1, shares no token and stays.
    analex.EcarteChevauchants(grand, 2);
    EXPECT_EQ(chevauche->DonneEtatElimination(), 2);
    EXPECT_TRUE(avant->EstRetenu());
    // Code 6 lowers to level 3 instead of eliminating.
    analex.EcarteLecture(avant, 6);
    EXPECT_TRUE(avant->EstRetenu());
    EXPECT_EQ(avant->DonneNiveau(), 3);
}

TEST_F(EtapesTest, ClosureMarksOnlyTheBoundariesOfCompleteChains)
{
    // Four tokens: readings [0,1) [1,3) [3,4) and a dead end [1,2).
    const int32_t n = 4;
    // Four tokens give 4 * 5 / 2 = 10 pairs, hence two bytes, and five boundaries, hence one byte.
    uint8_t matrice[2] = {};
    uint8_t bits[1] = {};
    const auto mets = [&](int s, int e) {
        // The pairs are packed by end, then by start, highest bit first. Pair (1, 3) has index 1 +
        // 3 = 4, so it is mask 0x08 of byte 0.
        const int i = s + e * (e - 1) / 2;
        matrice[i >> 3] = static_cast<uint8_t>(matrice[i >> 3] | (0x80 >> (i & 7)));
    };
    mets(0, 1);
    mets(1, 3);
    mets(3, 4);
    // Boundary 2 can be reached from 0 through 1, but no pair starts there, so it lies on no chain
    // that gets to 4.
    mets(1, 2);
    CalculeFermetureChemins(matrice, bits, n);
    EXPECT_EQ(bits[0], 0x80 | 0x40 | 0x10 | 0x08);  // boundaries 0, 1, 3 and 4; not 2
}

TEST_F(EtapesTest, ClosureJoinsEveryChainOfPairsAsAPlainReachabilityWould)
{
    // Pseudo-random pair sets of 1 to 40 tokens, the closure set against
    // the pairs (s, e) that a chain of given pairs joins, found by a plain
    // walk from every start; the boundaries marked are those of a chain
    // from 0 to n.
    uint32_t graine = 12345;
    const auto hasard = [&] {
        // Unsigned arithmetic wraps modulo 2^32, so a fixed seed gives the same sequence on each
        // run and a failing try can be replayed. The draw takes 15 of the upper bits.
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) & 0x7fff;
    };
    const auto index = [](int s, int e) { return s + e * (e - 1) / 2; };
    for (int essai = 0; essai < 60; ++essai) {
        const int n = 1 + static_cast<int>(hasard() % 40);
        const int densite = 1 + static_cast<int>(hasard() % 6);  // in twelfths
        // The last index is (n + 1) * n / 2 - 1, and its byte number plus one is the size. With n
        // = 4 that is index 9, byte 1, two bytes.
        const std::size_t octets = static_cast<std::size_t>((((n + 1) * n / 2 - 1) >> 3) + 1);
        std::vector<uint8_t> matrice(octets, 0);
        std::vector<uint8_t> bits(static_cast<std::size_t>((n >> 3) + 1), 0);
        std::vector<std::vector<bool>> paires(static_cast<std::size_t>(n + 1),
                                              std::vector<bool>(static_cast<std::size_t>(n + 1), false));
        for (int e = 1; e <= n; ++e)
            for (int s = 0; s < e; ++s)
                if (e - s <= 3 && static_cast<int>(hasard() % 12) < densite) {
                    const int i = index(s, e);
                    matrice[static_cast<std::size_t>(i >> 3)] |= static_cast<uint8_t>(0x80 >> (i & 7));
                    // The same pairs are kept unpacked, so the expected answer does not depend on
                    // the bit layout under test.
                    paires[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)] = true;
                }
        std::vector<std::vector<bool>> joints(static_cast<std::size_t>(n + 1),
                                              std::vector<bool>(static_cast<std::size_t>(n + 1), false));
        for (int s = 0; s < n; ++s) {
            std::vector<bool> atteint(static_cast<std::size_t>(n + 1), false);
            atteint[static_cast<std::size_t>(s)] = true;
            // One rising walk is enough: a pair always goes forward, so when m is visited
            // everything that could reach it has already been expanded.
            for (int m = s; m <= n; ++m) {
                if (!atteint[static_cast<std::size_t>(m)]) continue;
                for (int e = m + 1; e <= n; ++e)
                    if (paires[static_cast<std::size_t>(m)][static_cast<std::size_t>(e)])
                        atteint[static_cast<std::size_t>(e)] = true;
            }
            for (int e = s + 1; e <= n; ++e)
                joints[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)] = atteint[static_cast<std::size_t>(e)];
        }
        CalculeFermetureChemins(matrice.data(), bits.data(), n);
        for (int e = 1; e <= n; ++e)
            for (int s = 0; s < e; ++s) {
                const int i = index(s, e);
                const bool lu = (matrice[static_cast<std::size_t>(i >> 3)] & (0x80 >> (i & 7))) != 0;
                ASSERT_EQ(lu, joints[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)])
                    << "n " << n << ", pair " << s << "-" << e;
            }
        const bool complet = n >= 1 && joints[0][static_cast<std::size_t>(n)];
        for (int b = 0; b <= n; ++b) {
            // The two ends need their own case because joints never holds a pair (b, b). They are
            // marked when a chain runs from 0 to n; an inner boundary needs one chain from 0 and
            // another to n.
            const bool attendu = b == 0 || b == n
                                     ? complet
                                     : joints[0][static_cast<std::size_t>(b)] &&
                                           joints[static_cast<std::size_t>(b)][static_cast<std::size_t>(n)];
            const bool marque = (bits[static_cast<std::size_t>(b >> 3)] & (0x80 >> (b & 7))) != 0;
            ASSERT_EQ(marque, attendu) << "n " << n << ", boundary " << b;
        }
    }
}

// The closure as first written, a bit at a time: the answer the closure by
// ranges of bits must give on every matrix.
void FermetureBitABit(uint8_t* matrice, uint8_t* bitsJetons, int32_t n)
{
    const auto index = [](int64_t s, int64_t e) { return s + e * (e - 1) / 2; };
    const auto lis = [](const uint8_t* b, int64_t i) { return (b[i >> 3] & (0x80u >> (i & 7))) != 0; };
    const auto mets = [](uint8_t* b, int64_t i) { b[i >> 3] = static_cast<uint8_t>(b[i >> 3] | (0x80u >> (i & 7))); };
    std::vector<int32_t> debuts;
    std::vector<int32_t> fins;
    // Each boundary i serves in turn as the joint between pairs ending and pairs starting there.
    // With (0, 1), (1, 3) and (3, 4), i = 1 adds (0, 3), then i = 3 adds (0, 4) and (1, 4).
    for (int32_t i = 1; i <= n - 1; ++i) {
        debuts.clear();
        for (int32_t j = 0; j < i; ++j)
            if (lis(matrice, index(j, i))) debuts.push_back(j);
        if (debuts.empty()) continue;
        fins.clear();
        for (int32_t k = i + 1; k <= n; ++k)
            if (lis(matrice, index(i, k))) fins.push_back(k);
        // The pairs written here have j < i < k, so none starts or ends at i and the two lists
        // gathered above stay valid during the writes.
        for (const int32_t k : fins)
            for (const int32_t j : debuts) mets(matrice, index(j, k));
    }
    // Read once the matrix is closed, when one bit tells whether any chain joins two boundaries.
    // Marks are only ever set, so a caller wanting those of one closure must pass cleared bytes.
    for (int32_t i = 1; i <= n - 1; ++i)
        if (lis(matrice, index(0, i)) && lis(matrice, index(i, n))) mets(bitsJetons, i);
    if (lis(matrice, index(0, n))) {
        mets(bitsJetons, 0);
        mets(bitsJetons, n);
    }
}

TEST_F(EtapesTest, ClosureByRangesOfBitsIsTheClosureBitByBit)
{
    // Matrices of 1 to 200 tokens (and a few sparse ones of 900 to 999,
    // more than a sentence holds), sparse to dense, pairs short or of any
    // length, some closed a second time after pairs are added (as a reserve
    // reading does): both closures leave the same bytes, the bytes past the
    // matrix untouched.
    uint32_t graine = 2026;
    const auto hasard = [&] {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) & 0x7fff;
    };
    for (int essai = 0; essai < 400; ++essai) {
        // The last tries: more tokens than a sentence holds, pairs sparse.
        const bool longue = essai >= 396;
        // Tries 0 to 63 take each size from 1 to 64 once, the following ones draw from 1 to 200,
        // and the last four go to 900 and above.
        const int n = longue       ? 900 + static_cast<int>(hasard() % 100)
                      : essai < 64 ? 1 + essai
                                   : 1 + static_cast<int>(hasard() % 200);
        const int densite = longue ? 1 : 1 + static_cast<int>(hasard() % 12);  // in 24ths
        const int portee = longue ? 3 : hasard() % 3 == 0 ? n : 1 + static_cast<int>(hasard() % 4);
        const std::size_t octets = static_cast<std::size_t>((((n + 1) * n / 2 - 1) >> 3) + 1);
        // Eight guard bytes follow the matrix, filled with a pattern so that a write past its end
        // shows up when the whole vectors are compared.
        std::vector<uint8_t> matrice(octets + 8, 0);
        for (std::size_t o = octets; o < matrice.size(); ++o) matrice[o] = 0x5A;
        std::vector<uint8_t> bits(static_cast<std::size_t>((n >> 3) + 1), 0);
        const auto remplis = [&](std::vector<uint8_t>& m) {
            for (int e = 1; e <= n; ++e)
                for (int s = 0; s < e; ++s)
                    if (e - s <= portee && static_cast<int>(hasard() % 24) < densite) {
                        const int i = s + e * (e - 1) / 2;
                        m[static_cast<std::size_t>(i >> 3)] |= static_cast<uint8_t>(0x80 >> (i & 7));
                    }
        };
        remplis(matrice);
        std::vector<uint8_t> attendue = matrice;
        std::vector<uint8_t> bitsAttendus = bits;
        for (int fois = 0; fois < (essai % 2 == 0 ? 2 : 1); ++fois) {
            if (fois == 1) {
                std::vector<uint8_t> ajout(matrice.size(), 0);
                remplis(ajout);
                // Only the matrix bytes are merged, the same into both copies. The second pass
                // thus starts from a matrix already closed plus raw pairs, and bits keeps its
                // earlier marks, which hold since a closure only grows.
                for (std::size_t o = 0; o < octets; ++o) {
                    matrice[o] |= ajout[o];
                    attendue[o] |= ajout[o];
                }
            }
            FermetureBitABit(attendue.data(), bitsAttendus.data(), n);
            CalculeFermetureChemins(matrice.data(), bits.data(), n);
            ASSERT_EQ(matrice, attendue) << "n " << n << ", try " << essai << ", pass " << fois;
            ASSERT_EQ(bits, bitsAttendus) << "n " << n << ", try " << essai << ", pass " << fois;
        }
    }
}

TEST_F(EtapesTest, PairsAddedToAClosedMatrixGiveTheClosureOfAllThePairs)
{
    // A closed matrix (1 to 200 tokens, a few of 500 to 511 and the sizes
    // around the ranges of 56 starts), then pairs added one by one in any
    // order, among them pairs already there (set or reached), repeated ones
    // and pairs outside the matrix: the matrix is the closure bit by bit of
    // all the pairs after each one, the bytes past it untouched, and the
    // boundaries marked are those of that closure.
    uint32_t graine = 31;
    const auto hasard = [&] {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) & 0x7fff;
    };
    const auto index = [](int s, int e) { return s + e * (e - 1) / 2; };
    for (int essai = 0; essai < 300; ++essai) {
        // These sizes sit just below, on and just above 56, 112 and 168, the multiples where a new
        // range of starts begins.
        static constexpr int kTailles[] = {55, 56, 57, 112, 113, 168, 169};
        const int n = essai < 40    ? 1 + essai
                      : essai < 47  ? kTailles[essai - 40]
                      : essai < 290 ? 1 + static_cast<int>(hasard() % 200)
                                    : 500 + static_cast<int>(hasard() % 12);
        // Zero is a possible draw and leaves the starting matrix empty, so the first pair is then
        // added to nothing.
        const int densite = static_cast<int>(hasard() % 10);  // in 24ths
        const int portee = hasard() % 3 == 0 ? n : 1 + static_cast<int>(hasard() % 4);
        const std::size_t octets = static_cast<std::size_t>((((n + 1) * n / 2 - 1) >> 3) + 1);
        std::vector<uint8_t> matrice(octets + 8, 0);
        for (std::size_t o = octets; o < matrice.size(); ++o) matrice[o] = 0xA5;
        for (int e = 1; e <= n; ++e)
            for (int s = 0; s < e; ++s)
                if (e - s <= portee && static_cast<int>(hasard() % 24) < densite) {
                    const int i = index(s, e);
                    matrice[static_cast<std::size_t>(i >> 3)] |= static_cast<uint8_t>(0x80 >> (i & 7));
                }
        std::vector<uint8_t> bits(static_cast<std::size_t>((n >> 3) + 1), 0);
        CalculeFermetureChemins(matrice.data(), bits.data(), n);
        std::vector<uint8_t> attendue = matrice;
        const int ajouts = 1 + static_cast<int>(hasard() % (essai % 5 == 0 ? 60 : 8));
        for (int a = 0; a < ajouts; ++a) {
            // The start runs from -1 to n and the end may pass n, so pairs outside the matrix do
            // occur. The reference takes only the valid ones, and AjoutePaireFermee must ignore
            // the others.
            int s = static_cast<int>(hasard() % static_cast<uint32_t>(n + 2)) - 1;
            int e = s + 1 + static_cast<int>(hasard() % static_cast<uint32_t>(portee + 1));
            if (a % 7 == 3) e = s;  // an empty or reversed pair: nothing
            if (s >= 0 && e > s && e <= n) {
                const int i = index(s, e);
                attendue[static_cast<std::size_t>(i >> 3)] |= static_cast<uint8_t>(0x80 >> (i & 7));
            }
            std::vector<uint8_t> bitsAttendus(bits.size(), 0);
            FermetureBitABit(attendue.data(), bitsAttendus.data(), n);
            AjoutePaireFermee(matrice.data(), n, s, e);
            if (a % 4 == 1) AjoutePaireFermee(matrice.data(), n, s, e);  // the same pair again
            ASSERT_EQ(matrice, attendue) << "n " << n << ", try " << essai << ", pair " << s << "-" << e;
            // AjoutePaireFermee updates the matrix alone and the boundaries are marked by a
            // separate call. Both mark vectors start from zero on each turn, so marks of an
            // earlier step cannot hide a missing one.
            std::vector<uint8_t> marques(bits.size(), 0);
            MarqueBornesChemins(matrice.data(), marques.data(), n);
            ASSERT_EQ(marques, bitsAttendus) << "n " << n << ", try " << essai << ", pair " << s << "-" << e;
        }
    }
}

TEST_F(EtapesTest, AFeedAfterReadingsAreAddedFindsThePathsOfASingleFeed)
{
    // The readings of a sentence fed in two goes (as a recovery around a
    // token adds readings and feeds the chart again), or the level-3 ones
    // fed apart: the pairs read and the boundaries of complete chains are
    // those of one feed of all the readings.
    struct Lu {
        int debut, fin;
    };
    const std::vector<std::vector<Lu>> cas = {
        // A gap at token 2 that a later reading fills.
        {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {2, 3}},
        // A long reading over a gap, then the short ones of the gap.
        {{0, 2}, {3, 5}, {5, 6}, {1, 3}, {0, 1}, {2, 3}},
        // Dead ends, then a reading that joins two of them.
        {{0, 1}, {1, 2}, {1, 3}, {4, 6}, {5, 6}, {3, 4}, {2, 5}},
        // Everything there already: the second feed adds nothing.
        {{0, 1}, {1, 2}, {2, 3}, {0, 3}},
    };
    const char* texte = "a b c d e f";
    for (std::size_t k = 0; k < cas.size(); ++k) {
        const std::vector<Lu>& lectures = cas[k];
        // Tries every cut of the list, from one reading in the first feed to all of them, where
        // the second feed has nothing new to add.
        for (std::size_t premiers = 1; premiers <= lectures.size(); ++premiers) {
            // One feed of every reading.
            Prepare(texte);
            ASSERT_EQ(cellule->monNbJetons, 6);
            for (const Lu& l : lectures) Lecture(l.debut, l.fin, 45);
            analex.MetsEtat(8);
            analex.AlimenteAnalyseur();
            std::vector<bool> pairesSeul;
            std::vector<bool> bornesSeul;
            const int n = 6;
            for (int e = 1; e <= n; ++e)
                for (int s = 0; s < e; ++s) pairesSeul.push_back(analex.EstPaireLue(s, e));
            for (int b = 0; b <= n; ++b) bornesSeul.push_back(analex.EstBorneChemin(b));
            analex.TerminePhrase();
            // The recording service keeps the leaves it was given across sentences, so they are
            // emptied before the next run.
            services.feuilles.clear();

            // The first readings fed, then the others.
            Prepare(texte);
            for (std::size_t i = 0; i < premiers; ++i) Lecture(lectures[i].debut, lectures[i].fin, 45);
            analex.MetsEtat(8);
            analex.AlimenteAnalyseur();
            for (std::size_t i = premiers; i < lectures.size(); ++i) Lecture(lectures[i].debut, lectures[i].fin, 45);
            analex.AlimenteAnalyseur();
            // j follows the order in which pairesSeul was filled, by end and then by start;
            // changing one pair of loops requires changing the other.
            std::size_t j = 0;
            for (int e = 1; e <= n; ++e)
                for (int s = 0; s < e; ++s, ++j)
                    EXPECT_EQ(analex.EstPaireLue(s, e), pairesSeul[j])
                        << "case " << k << ", " << premiers << " first, pair " << s << "-" << e;
            for (int b = 0; b <= n; ++b)
                EXPECT_EQ(analex.EstBorneChemin(b), bornesSeul[static_cast<std::size_t>(b)])
                    << "case " << k << ", " << premiers << " first, boundary " << b;
            analex.TerminePhrase();
            services.feuilles.clear();
        }
    }
}

TEST_F(EtapesTest, AGapFeedsNothingUntilAReserveReadingClosesIt)
{
    Prepare("a b c");
    Mot* a = Lecture(0, 1, 53);
    Mot* c = Lecture(2, 3, 151);
    Mot* reserve = Lecture(1, 2, 45);
    analex.EcarteLecture(reserve, 6);  // level 3: kept for the reserve only
    // At state 8 the level-3 reading is left out, so token 1 stays uncovered. No chain reaches 3,
    // and even the sound readings at 0 and 2 are not fed.
    analex.MetsEtat(8);
    analex.AlimenteAnalyseur();
    EXPECT_TRUE(services.feuilles.empty());
    EXPECT_FALSE(analex.EstBorneChemin(0));

    analex.TerminePhrase();
    services.feuilles.clear();
    Prepare("a b c");
    a = Lecture(0, 1, 53);
    c = Lecture(2, 3, 151);
    reserve = Lecture(1, 2, 45);
    analex.EcarteLecture(reserve, 6);
    // At state 9 the reserve is called on: the reading of token 1 rises from level 3 to 2, closes
    // the gap, and all three readings are fed.
    analex.MetsEtat(9);
    analex.AlimenteAnalyseur();
    EXPECT_EQ(reserve->DonneNiveau(), 2);
    ASSERT_EQ(services.feuilles.size(), 3u);
    for (Mot* m : {a, c, reserve}) EXPECT_TRUE(m->ADrapeauLecture1());
    EXPECT_TRUE(analex.EstBorneChemin(0));
    EXPECT_TRUE(analex.EstBorneChemin(3));
    // No single reading spans the sentence: this pair exists only because the closure joined (0,
    // 1), (1, 2) and (2, 3).
    EXPECT_TRUE(analex.EstPaireLue(0, 3));
    EXPECT_TRUE(analex.EstAlimenteAnalyseur());
}

TEST_F(EtapesTest, WithoutAnalyserNothingIsFedButPathsAreComputed)
{
    services.avecAnalyseur = false;
    Prepare("a b");
    Mot* a = Lecture(0, 1, 53);
    Lecture(1, 2, 45);
    analex.MetsEtat(9);
    analex.AlimenteAnalyseur();
    EXPECT_TRUE(services.feuilles.empty());
    EXPECT_FALSE(a->ADrapeauLecture1());
    // Boundary 1 is on the chain 0-1-2, so the paths were computed although no leaf was made and
    // no reading was marked as fed.
    EXPECT_TRUE(analex.EstBorneChemin(1));
}

TEST_F(EtapesTest, EliminatedReadingsGoToTheThirdListEvenAtTheEnd)
{
    Prepare("a b");
    Mot* retenu = Lecture(0, 1, 53);
    Mot* elimine = Lecture(0, 1, 45);
    // An eliminated reading on the last token must be collected like the one on the first. Each
    // token also keeps one retained reading, which gives the two leaves expected below.
    Mot* elimine2 = Lecture(1, 2, 45);
    Mot* autre = Lecture(1, 2, 51);
    elimine->MetsEtatElimination(1);
    elimine2->MetsEtatElimination(2);
    analex.MetsEtat(10);
    analex.AlimenteAnalyseur();
    // The lists are numbered from 0, so index 2 is the third.
    Liste* troisieme = analex.DonneEntreesAnalyseur(2);
    ASSERT_NE(troisieme, nullptr);
    EXPECT_TRUE(troisieme->Contient(elimine));
    EXPECT_TRUE(troisieme->Contient(elimine2));
    EXPECT_FALSE(troisieme->Contient(retenu));
    EXPECT_EQ(services.feuilles.size(), 2u);
    EXPECT_TRUE(autre->ADrapeauLecture1());
}

TEST_F(EtapesTest, TokenQueries)
{
    Prepare("Le chat , dort");
    // The comma is token 2 and is not a word, so the search goes from 1 to 3 and back from 3 to 1.
    // With no word left the answer is -1.
    EXPECT_EQ(analex.ChercheJetonMotSuivant(1), 3);
    EXPECT_EQ(analex.ChercheJetonMotPrecedent(3), 1);
    EXPECT_EQ(analex.ChercheJetonMotSuivant(3), -1);
    // The comparison covers the whole range [1, 3), inner space included: "chat ," is 6
    // characters. "chat" alone matches only the beginning and is refused.
    EXPECT_TRUE(analex.EgaleTexteJetons("chat ,", 6, 1, 3));
    EXPECT_FALSE(analex.EgaleTexteJetons("chat", 4, 1, 3));
    EXPECT_EQ(analex.DonneEspacesJeton(0), 1);
    EXPECT_EQ(analex.DonneSorteEspaces(0, 4), 1);
    const char* plie = analex.DonneInfo().maChaineDebut;
    // Offset 3 of the folded copy is where "chat" begins, hence token 1. The very start of the
    // text answers -1, not token 0.
    EXPECT_EQ(analex.DonneJetonDePosition(plie, plie + 3, 0), 1);
    EXPECT_EQ(analex.DonneJetonDePosition(plie, plie, 0), -1);
    Lecture(1, 3, 45);
    EXPECT_EQ(analex.DonneLongueurMaxLectures(1), 2);
    // The reading [1, 3) counts once, at the token where it starts, although it covers two.
    EXPECT_EQ(analex.CompteJetonsAvecLectures(4), 1);
    analex.MarqueJetonsSautes(2, 4);
    EXPECT_TRUE(analex.DonneDrapeauxJeton(3) & (1u << 5));
    EXPECT_FALSE(analex.DonneDrapeauxJeton(1) & (1u << 5));
}

TEST_F(EtapesTest, TokenQueriesOutsideASentenceAnswerZero)
{
    // No sentence has been prepared here, and each query has its own neutral answer: 0 for spaces
    // and length, false for the comparison, -1 for the search and 3 for the preceding end. None of
    // them throws, unlike DonneJeton.
    EXPECT_EQ(analex.DonneEspacesJeton(0), 0);
    EXPECT_EQ(analex.LongueurJeton(0), 0);
    EXPECT_FALSE(analex.EgaleTexteJetons("a", 1, 0, 1));
    EXPECT_EQ(analex.ChercheJetonMotSuivant(0), -1);
    EXPECT_EQ(analex.DonneSorteFinPrecedente(), 3);
}

}  // namespace
