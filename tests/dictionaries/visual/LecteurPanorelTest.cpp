// The field encodings of the visual dictionary's data files, read safely:
// compact integers, strings, blocks and lists against the bytes left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/visual/LecteurPanorel.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"

namespace {

using panorel::essai::Octets;

struct Lecture {
    explicit Lecture(Octets o)
        : octets(std::move(o)),
          tampon(reinterpret_cast<char*>(octets.data()), static_cast<long>(octets.size())),
          lecteur(tampon, octets.size())
    {}
    Octets octets;
    bdx::TamponMemoire tampon;
    panorel::LecteurPanorel lecteur;
};

TEST(LecteurPanorel, CompactIntegers)
{
    struct Cas {
        Octets octets;
        uint64_t valeur;
    };
    const std::vector<Cas> cas = {{{0x80}, 0},         {{0xFF}, 127},         {{0x40, 0x00}, 128},
                                  {{0x41, 0x00}, 384}, {{0x7F, 0xFF}, 16511}, {{0x20, 0x00, 0x00}, 16512}};
    for (const Cas& c : cas) {
        Lecture l(c.octets);
        uint64_t v = 0;
        ASSERT_TRUE(l.lecteur.LisCompact(v));
        EXPECT_EQ(v, c.valeur);
        EXPECT_EQ(l.lecteur.Reste(), 0u);
    }
    // Our writer's form reads back.
    for (uint64_t v : {0ull, 127ull, 128ull, 16511ull, 16512ull, 2113663ull, 2113664ull, 1ull << 40}) {
        Lecture l(panorel::essai::Champs().Compact(v).Donne());
        uint64_t lu = 0;
        ASSERT_TRUE(l.lecteur.LisCompact(lu));
        EXPECT_EQ(lu, v);
    }
}

TEST(LecteurPanorel, InvalidOrShortCompactIntegersAreRefused)
{
    for (const Octets& o : {Octets{0x00, 1, 2, 3, 4, 5, 6, 7, 8}, Octets{0x40}, Octets{0x01, 0, 0}, Octets{}}) {
        Lecture l(o);
        uint64_t v = 0;
        EXPECT_FALSE(l.lecteur.LisCompact(v));
    }
}

TEST(LecteurPanorel, StringsBlocksAndListsAreCheckedAgainstTheBytesLeft)
{
    {
        Lecture l(panorel::essai::Champs().Chaine("vélo").Donne());
        UniChaine t;
        ASSERT_TRUE(panorel::LisChaineUTF8(l.lecteur, t));
        EXPECT_STREQ(t.PreteCString(UniChaine::kCodageUTF8), "vélo");
    }
    {
        // A count beyond the bytes left: refused, the text kept.
        Lecture l(panorel::essai::Champs().Compact(1000).Brut({'a', 'b'}).Donne());
        UniChaine t("avant", UniChaine::kCodageUTF8);
        EXPECT_FALSE(panorel::LisChaineUTF8(l.lecteur, t));
        EXPECT_STREQ(t.PreteCString(UniChaine::kCodageUTF8), "avant");
    }
    {
        // More than 64 KiB of text, though the bytes are there.
        Lecture l(panorel::essai::Champs().Chaine(std::string(64 * 1024 + 1, 'x')).Donne());
        UniChaine t;
        EXPECT_FALSE(panorel::LisChaineUTF8(l.lecteur, t));
    }
    {
        Lecture l(panorel::essai::Champs().Bloc({1, 2, 3}).Donne());
        bdx::TamponMemoire b(256);
        ASSERT_TRUE(panorel::LisBloc(l.lecteur, b));
        EXPECT_EQ(b.DonneTaille(), 3);
        EXPECT_EQ(b.DonnePosition(), 0);
    }
    {
        // A list of 2^30 numbers in a few bytes: refused before allocating.
        Lecture l(panorel::essai::Champs().Compact(1u << 30).U32(1).Donne());
        std::vector<uint32_t> liste;
        EXPECT_FALSE(panorel::LisListeEntiers(l.lecteur, liste));
        EXPECT_TRUE(liste.empty());
    }
    {
        // More than 65,536 elements, though the bytes are there.
        panorel::essai::Champs c;
        c.Compact(65537);
        for (int i = 0; i < 65537; ++i) c.U32(7);
        Lecture l(c.Donne());
        std::vector<uint32_t> liste;
        EXPECT_FALSE(panorel::LisListeEntiers(l.lecteur, liste));
    }
    {
        panorel::SousImages s = {{}, {}};
        s[0].monNumero = 5;
        s[0].mesEtiquettes = {1, 2};
        s[1].monNumero = 6;
        Lecture l(panorel::essai::Champs().Sous(s).Donne());
        panorel::SousImages lu;
        ASSERT_TRUE(panorel::LisSousImages(l.lecteur, lu));
        ASSERT_EQ(lu.size(), 2u);
        EXPECT_EQ(lu[0].mesEtiquettes, (std::vector<uint32_t>{1, 2}));
        EXPECT_TRUE(lu[1].mesEtiquettes.empty());
    }
}

TEST(LecteurPanorel, ARecordCutShortKeepsItsDefaults)
{
    Octets complet = panorel::essai::Champs().Chaine("chat").U32(2).U32(1).U32(0).U32(10).U32(0).Donne();
    complet.resize(complet.size() - 3);
    Lecture l(complet);
    panorel::Terme t;
    EXPECT_FALSE(panorel::Decode(l.lecteur, t));
    EXPECT_TRUE(t.monTexte->EstVide());
    EXPECT_EQ(t.monIdParent, 0u);
    EXPECT_EQ(t.monNoEcran, 0u);
}

TEST(LecteurPanorel, KindsKeepTheirLowestByte)
{
    panorel::essai::Champs c;
    for (int i = 0; i < 8; ++i) c.F64(0.25 * i);
    c.I32(0x1202);
    Lecture l(c.Donne());
    panorel::Crochet cr;
    ASSERT_TRUE(panorel::Decode(l.lecteur, cr));
    EXPECT_EQ(cr.maSorte, 2);
    EXPECT_DOUBLE_EQ(cr.mesPoints[3].monY, 1.75);
}

}  // namespace
