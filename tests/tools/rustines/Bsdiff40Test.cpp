// The BSDIFF40 reader: patches of our writer rebuild the new file, the old
// bytes outside the old file count as 0, and every damaged patch is refused
// with «Corrupt patch».
#include "tools/rustines/Bsdiff40.h"

#include <gtest/gtest.h>

#include "tests/tools/rustines/EcrivainBsdiff.h"

namespace {

using essai::Octets;

Octets Texte(const std::string& s)
{
    return Octets(s.begin(), s.end());
}

// Writing then reading shows only that the two functions agree with each other; the fixed bytes at
// the end pin the byte order and the sign bit.
TEST(Bsdiff40, EntiersSignes)
{
    for (const std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{0x123456789a},
                                 -(std::int64_t{1} << 40), std::int64_t{0x7fffffffffffffff}}) {
        std::uint8_t o[8];
        outils::EcrisEntierBsdiff(v, o);
        EXPECT_EQ(outils::LisEntierBsdiff(o), v);
    }
    // The sign is the top bit, not a two's complement.
    const std::uint8_t moinsDeux[8] = {2, 0, 0, 0, 0, 0, 0, 0x80};
    EXPECT_EQ(outils::LisEntierBsdiff(moinsDeux), -2);
}

TEST(Bsdiff40, RustineDeLEcrivainRefaitLeNouveau)
{
    // FaisRustine cuts the common part into blocks of 4096 bytes, so 20000 bytes give four full
    // triples and one of 3616.
    Octets ancien(20000);
    for (std::size_t i = 0; i < ancien.size(); ++i) ancien[i] = static_cast<std::uint8_t>(i * 7);
    Octets nouveau = ancien;
    nouveau[17] ^= 0x55;
    nouveau.insert(nouveau.end(), 3000, 'z');
    // The pairs cover a file that grows, one that shrinks (diff bytes only), one built from
    // nothing (extra bytes only) and an empty result, whose three blocks are all empty.
    for (const auto& [a, n] : {std::pair{ancien, nouveau}, std::pair{nouveau, ancien}, std::pair{Octets{}, nouveau},
                               std::pair{ancien, Octets{}}}) {
        Octets obtenu;
        std::string cause;
        ASSERT_TRUE(outils::AppliqueBsdiff40(a, essai::FaisRustine(a, n), obtenu, cause)) << cause;
        EXPECT_EQ(obtenu, n);
    }
}

TEST(Bsdiff40, SautsEtOctetsHorsDeLAncien)
{
    const Octets ancien = Texte("abcdef");
    // A seek to 4, 4 diff bytes from there (the two past the end count as
    // 0), one extra byte, a seek back to -2, 3 diff bytes from there (the two
    // before the start count as 0).
    const std::vector<essai::Triple> triples = {{0, 0, 4}, {4, 1, -10}, {3, 0, 0}};
    // Diff bytes are added to the old ones: 'e' and 'f' plus 0, then 'x' and 'y' over nothing at 6
    // and 7. The position is now 8, and 8 - 10 gives -2, so 'p' and 'q' stand alone and 'a' + 1
    // gives 'b'.
    const Octets diff = {0, 0, 'x', 'y', 'p', 'q', 1};
    const Octets obtenuAttendu = {'e', 'f', 'x', 'y', '!', 'p', 'q', 'b'};
    Octets obtenu;
    std::string cause;
    ASSERT_TRUE(outils::AppliqueBsdiff40(ancien, essai::EcrisBsdiff40(triples, diff, Texte("!"), 8), obtenu, cause))
        << cause;
    EXPECT_EQ(obtenu, obtenuAttendu);
}

TEST(Bsdiff40, RustinesCorrompues)
{
    const Octets ancien = Texte("le texte ancien");
    const Octets nouveau = Texte("le texte nouveau, plus long");
    const Octets bonne = essai::FaisRustine(ancien, nouveau);
    std::vector<std::pair<const char*, Octets>> cas;
    Octets magie = bonne;
    magie[7] = '1';
    cas.emplace_back("magie", magie);
    Octets ctrlNegatif = bonne;
    // Bytes 15, 23 and 31 are the top bytes of the three little-endian header integers; setting
    // their high bit negates the value and keeps its magnitude.
    ctrlNegatif[15] |= 0x80;
    cas.emplace_back("longueur de contrôle négative", ctrlNegatif);
    Octets diffNegatif = bonne;
    diffNegatif[23] |= 0x80;
    cas.emplace_back("longueur de diff négative", diffNegatif);
    Octets tailleNegative = bonne;
    tailleNegative[31] |= 0x80;
    cas.emplace_back("nouvelle longueur négative", tailleNegative);
    cas.emplace_back("triple au-delà du nouveau", essai::EcrisBsdiff40({{10, 0, 0}}, Octets(10, 0), {}, 5));
    cas.emplace_back("copie au-delà du nouveau", essai::EcrisBsdiff40({{0, 9, 0}}, {}, Octets(9, 1), 5));
    // -1 + 6 equals the declared 5, so a check of the total alone would let this triple through.
    cas.emplace_back("ajout négatif", essai::EcrisBsdiff40({{-1, 6, 0}}, {}, Octets(6, 1), 5));
    // The first triple leaves the old position at 1, and adding the largest 64-bit integer
    // overflows. The two diff bytes match the declared length, so the seek is the only fault.
    cas.emplace_back("saut qui déborde",
                     essai::EcrisBsdiff40({{1, 0, 0x7fffffffffffffff}, {1, 0, 0}}, Octets(2, 0), {}, 2));
    cas.emplace_back("contrôle trop court", essai::EcrisBsdiff40({{2, 0, 0}}, Octets(2, 0), {}, 5));
    cas.emplace_back("diff trop court", essai::EcrisBsdiff40({{5, 0, 0}}, Octets(2, 0), {}, 5));
    // The extra block comes last, so the cut falls in it while the control and diff blocks stay
    // whole.
    cas.emplace_back("tronquée au milieu du bzip2", Octets(bonne.begin(), bonne.end() - 10));
    cas.emplace_back("en-tête seul", Octets(bonne.begin(), bonne.begin() + 32));
    cas.emplace_back("moins qu'un en-tête", Octets(bonne.begin(), bonne.begin() + 20));
    Octets bz = bonne;
    // The control block starts at 32, so byte 40 is the ninth of its bzip2 stream.
    bz[40] ^= 0xff;
    cas.emplace_back("bzip2 abîmé", bz);
    Octets longueurs = bonne;
    // A control block as long as the whole patch cannot fit after the 32-byte header.
    outils::EcrisEntierBsdiff(static_cast<std::int64_t>(bonne.size()), longueurs.data() + 8);
    cas.emplace_back("blocs plus longs que la rustine", longueurs);
    cas.emplace_back("nouveau de plus de 2 Gio", essai::EcrisBsdiff40({}, {}, {}, (std::int64_t{1} << 31) + 1));
    for (const auto& [nom, rustine] : cas) {
        // The output starts non-empty so that the last check proves a refusal clears it.
        Octets obtenu = {1, 2, 3};
        std::string cause;
        EXPECT_FALSE(outils::AppliqueBsdiff40(ancien, rustine, obtenu, cause)) << nom;
        EXPECT_EQ(cause, "Corrupt patch\n") << nom;
        EXPECT_TRUE(obtenu.empty()) << nom;
    }
}

TEST(Bsdiff40, LimiteDuNouveau)
{
    const Octets ancien = Texte("abc");
    const Octets rustine = essai::FaisRustine(ancien, Octets(100, 'n'));
    Octets obtenu;
    std::string cause;
    // The limit is inclusive: 100 new bytes are refused at 99 and accepted at 100.
    EXPECT_FALSE(outils::AppliqueBsdiff40(ancien, rustine, obtenu, cause, 99));
    EXPECT_TRUE(outils::AppliqueBsdiff40(ancien, rustine, obtenu, cause, 100));
}

}  // namespace
