// The field encodings of the visual dictionary's data files, read safely:
// compact integers, strings, blocks and lists against the bytes left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/visual/LecteurPanorel.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"

namespace {

using panorel::essai::Octets;

// Feeds hand-written bytes, or bytes made by the test writer, to the reader and checks the values,
// the bytes left and the refusals. Each case wraps its bytes in a Lecture, which chains the byte
// vector, a memory stream over it and the reader. The members are initialised in the order they
// are declared, so the bytes must stay first, then the stream, then the reader. Refusal cases fill
// the output beforehand or leave it at its defaults, then check that a failed read did not touch
// it. The last test moves the shared stream directly to see that the reader follows.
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
    // The position of the first set bit in the first byte gives the length, and each length starts
    // counting where the shorter one stops. One byte covers 0 to 127. For 0x41 0x00 the payload is
    // 256, plus 128 gives 384. For 0x7F 0xFF it is 16383 + 128 = 16511, so three bytes start at
    // 16512.
    const std::vector<Cas> cas = {{{0x80}, 0},         {{0xFF}, 127},         {{0x40, 0x00}, 128},
                                  {{0x41, 0x00}, 384}, {{0x7F, 0xFF}, 16511}, {{0x20, 0x00, 0x00}, 16512}};
    for (const Cas& c : cas) {
        Lecture l(c.octets);
        uint64_t v = 0;
        ASSERT_TRUE(l.lecteur.LisCompact(v));
        EXPECT_EQ(v, c.valeur);
        // Nothing may be left over: a right value with a wrong length would shift every field read
        // after it.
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
    // A zero first byte has no length bit, so it is refused although eight bytes follow. 0x40
    // announces a second byte that is absent, 0x01 announces more than the two that follow, and
    // the last input has no first byte at all.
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
        // The text starts non-empty so that a read that cleared it before failing would be
        // noticed.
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
        // The size is the block's 3 bytes, not the 256 given at construction, and the position is
        // back at 0 so that a caller can read the block from its start.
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
        // The count is one past 65,536 and the loop writes all the numbers, so only the limit on
        // the count can cause the refusal.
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
        // The second sub-image gets no labels, which checks that an empty inner list reads back as
        // empty.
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
    // Three bytes less leave one byte of the last 32-bit field. The text and the earlier numbers
    // are still whole, yet none of them may reach the record: decoding is all or nothing.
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
    // The eight doubles are four x, y pairs. The last one, 0.25 * 7 = 1.75, is therefore the y of
    // point 3.
    for (int i = 0; i < 8; ++i) c.F64(0.25 * i);
    // The lowest byte of 0x1202 is 0x02, so the kind read is 2.
    c.I32(0x1202);
    Lecture l(c.Donne());
    panorel::Crochet cr;
    ASSERT_TRUE(panorel::Decode(l.lecteur, cr));
    EXPECT_EQ(cr.maSorte, 2);
    EXPECT_DOUBLE_EQ(cr.mesPoints[3].monY, 1.75);
}

}  // namespace

namespace {

panorel::SousImages DeuxSousImages()
{
    panorel::SousImages s(2);
    s[0].monNumero = 101;
    s[0].mesEtiquettes = {7, 8};
    s[1].monNumero = 102;
    s[1].mesEtiquettes = {9};
    return s;
}

bool MemesSousImages(const panorel::SousImages& a, const panorel::SousImages& b)
{
    // The sizes are compared first, because the loop indexes b with a's range.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].monNumero != b[i].monNumero || a[i].mesEtiquettes != b[i].mesEtiquettes) return false;
    return true;
}

}  // namespace

// The records read without their blocks answer what the full reads answer,
// and refuse what they refuse.
TEST(LecteurPanorel, LesEnregistrementsSansLeursBlocsLisentLesMemesChamps)
{
    const Octets image(5000, 0xAB);
    const panorel::SousImages s = DeuxSousImages();
    {
        // The empty list in the middle makes a reader that skips or swaps it with a neighbour give
        // a different answer.
        const Octets o = panorel::essai::Champs().Bloc(image).Sous(s).Sous({}).Sous(s).Donne();
        Lecture complet(o), allege(o);
        panorel::Ecran e;
        panorel::EcranSansImage sans;
        ASSERT_TRUE(panorel::Decode(complet.lecteur, e));
        ASSERT_TRUE(panorel::Decode(allege.lecteur, sans));
        EXPECT_TRUE(MemesSousImages(sans.mesSousImages1, e.mesSousImages1));
        EXPECT_TRUE(sans.mesSousImages2.empty());
        EXPECT_TRUE(MemesSousImages(sans.mesSousImagesCrochets, e.mesSousImagesCrochets));
        // The light read must still step over the 5000 image bytes and end exactly where the
        // record ends.
        EXPECT_EQ(allege.lecteur.Reste(), 0u);
    }
    {
        const Octets o = panorel::essai::Champs().Bloc(image).U32(41).U32(42).Sous(s).Donne();
        Lecture l(o);
        panorel::VignetteSansImage v;
        ASSERT_TRUE(panorel::Decode(l.lecteur, v));
        EXPECT_EQ(v.monIdTerme, 41u);
        EXPECT_EQ(v.monIdSecondaire, 42u);
        EXPECT_TRUE(MemesSousImages(v.mesSousImages, s));
    }
    {
        const Octets o = panorel::essai::Champs()
                             .Chaine("Définition.")
                             .Bloc({1, 2, 3})
                             .U32(5)
                             .I32(0x102)
                             .F64(0.25)
                             .F64(0.75)
                             .Donne();
        Lecture complet(o), allege(o);
        panorel::Etiquette e;
        panorel::PlaceEtiquette p;
        ASSERT_TRUE(panorel::Decode(complet.lecteur, e));
        ASSERT_TRUE(panorel::Decode(allege.lecteur, p));
        EXPECT_EQ(p.maDirection, e.maDirection);
        // The literal 2, the lowest byte of 0x102, is checked too, since two decoders wrong in the
        // same way would still agree with each other.
        EXPECT_EQ(p.maDirection, 2);
        EXPECT_EQ(p.monX, 0.25);
        EXPECT_EQ(p.monY, 0.75);
    }
    // A block announced past the end, or a text over 64 KiB: both refused,
    // the record kept.
    for (const Octets& o : {panorel::essai::Champs().Compact(100000).Brut({1, 2}).Donne(),
                            panorel::essai::Champs().Chaine(std::string(64 * 1024 + 1, 'x')).Bloc({}).Donne()}) {
        Lecture a(o), b(o), c(o);
        panorel::EcranSansImage e;
        e.mesSousImages1 = s;
        panorel::VignetteSansImage v;
        v.monIdTerme = 3;
        panorel::PlaceEtiquette p;
        p.monX = 0.5;
        // The plate and thumbnail records begin with a block, so the limit on text does not
        // concern them and they get only the short input. The label record begins with a text and
        // must refuse both inputs.
        if (o.size() < 1000) {
            EXPECT_FALSE(panorel::Decode(a.lecteur, e));
            EXPECT_FALSE(panorel::Decode(b.lecteur, v));
        }
        EXPECT_FALSE(panorel::Decode(c.lecteur, p));
        EXPECT_TRUE(MemesSousImages(e.mesSousImages1, s));
        EXPECT_EQ(v.monIdTerme, 3u);
        EXPECT_EQ(p.monX, 0.5);
    }
}

// The reader keeps the stream's position across its own reads and moves,
// and asks the stream again once the stream was handed out.
TEST(LecteurPanorel, LaPositionSuitLesLecturesEtLeFluxConfie)
{
    Lecture l(panorel::essai::Champs().U32(1).U32(2).U32(3).Donne());
    uint32_t v = 0;
    EXPECT_EQ(l.lecteur.Position(), 0u);
    ASSERT_TRUE(l.lecteur.LisU32(v));
    EXPECT_EQ(l.lecteur.Position(), 4u);
    EXPECT_EQ(l.lecteur.Reste(), 8u);
    // Moved behind the reader's back through the stream handed out.
    l.lecteur.Flux().Positionne(8);
    // Position 8 of 12 bytes leaves 4. A reader relying on its own remembered position of 4 would
    // answer 8 here.
    EXPECT_EQ(l.lecteur.Reste(), 4u);
    ASSERT_TRUE(l.lecteur.LisU32(v));
    EXPECT_EQ(v, 3u);
    EXPECT_FALSE(l.lecteur.LisU32(v)) << "nothing left";
    ASSERT_TRUE(l.lecteur.Positionne(4));
    ASSERT_TRUE(l.lecteur.LisU32(v));
    EXPECT_EQ(v, 2u);
    // The data ends at 12, so 13 is out of range. The position stays at 8, where the read of the
    // second number left it.
    EXPECT_FALSE(l.lecteur.Positionne(13));
    EXPECT_EQ(l.lecteur.Position(), 8u) << "a refused move leaves the position";
}
