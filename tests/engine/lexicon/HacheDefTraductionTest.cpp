// The translators of the definitions file's streams: definitions and notes
// into the intermediate marked text, constructions into final text; the
// marks of a stream and the end of a constructions sentence.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/HacheDef.h"
#include "tests/engine/lexicon/CarnetEssai.h"

namespace {

using essai_carnet::CarnetInstalle;
using essai_carnet::DecodeursCarnet;
using essai_carnet::HacheDefEssai;
using essai_carnet::LexieCarnet;
using essai_carnet::ServicesInstalles;

std::string Octets(std::initializer_list<int> v)
{
    std::string s;
    for (int c : v) s += static_cast<char>(c);
    return s;
}

// A top translation of a definitions or notes stream; the text without its
// final NUL.
std::string Definitions(HacheDefEssai& h, const std::string& source, bool definitions = true, uint16_t categorie = 45,
                        int capacite = HacheDef::kTailleSortie1)
{
    std::vector<char> sortie(static_cast<std::size_t>(capacite) + 8, 'Z');
    h.estDefinitions = definitions;
    int longueur = -1;
    h.TraduisDefinitions(reinterpret_cast<const uint8_t*>(source.data()), static_cast<int>(source.size()),
                         sortie.data(), capacite, longueur, nullptr, categorie, true, 15);
    EXPECT_GE(longueur, 1);
    EXPECT_LE(longueur, capacite);
    EXPECT_EQ(sortie[static_cast<std::size_t>(longueur - 1)], 0);
    EXPECT_EQ(sortie[static_cast<std::size_t>(capacite)], 'Z');
    return std::string(sortie.data(), static_cast<std::size_t>(longueur - 1));
}

std::string Constructions(HacheDef& h, const std::string& source, Lexie* lexie, uint16_t categorie,
                          int capacite = HacheDef::kTailleSortie1)
{
    std::vector<char> sortie(static_cast<std::size_t>(capacite) + 8, 'Z');
    int longueur = -1;
    h.TraduisConstructions(reinterpret_cast<const uint8_t*>(source.data()), static_cast<int>(source.size()),
                           sortie.data(), capacite, longueur, lexie, categorie, true);
    EXPECT_GE(longueur, 0);
    EXPECT_LT(longueur, capacite);
    EXPECT_EQ(sortie[static_cast<std::size_t>(longueur)], 0);
    EXPECT_EQ(sortie[static_cast<std::size_t>(capacite)], 'Z');
    return std::string(sortie.data(), static_cast<std::size_t>(longueur));
}

TEST(TraduisDefinitions, GroupsAndTheirLabels)
{
    HacheDefEssai h;
    // '<', x, y, '[' c, '[' d, '<': the group, then its labels.
    EXPECT_EQ(Definitions(h, "<xy[" + Octets({32 + 106}) + "[" + Octets({32 + 107}) + "<"),
              "\v\x02Xy\v\x03\v\x04[" + Octets({106}) + "[" + Octets({107}) + "\v\x05\vF");
    // Six labels: the sixth replaces the fifth.
    std::string six = "<a";
    for (int i = 0; i < 6; ++i) six += "[" + Octets({40 + i});
    six += "<";
    EXPECT_EQ(Definitions(h, six),
              "\v\x02"
              "A\v\x03\v\x04[\x08[\x09[\x0A[\x0B[\x0D\v\x05\vF");
    // A group whose first letter is already a capital, and a group without
    // labels.
    EXPECT_EQ(Definitions(h, "<Ab< suite"),
              "\v\x02"
              "Ab\v\x03 suite\vF");
}

TEST(TraduisDefinitions, NotesStartASenseAtEachSemicolon)
{
    HacheDefEssai h;
    const std::string source =
        "\x0F"
        "abc;def";
    EXPECT_EQ(Definitions(h, source, true), "\v1abc;def\vF");
    EXPECT_EQ(Definitions(h, source, false), "\v1abc\vF\v1def\vF");
    // At the current level (here 2).
    EXPECT_EQ(Definitions(h,
                          "\x10"
                          "a;b",
                          false),
              "\v2a\vF\v2b\vF");
}

TEST(TraduisDefinitions, HeadwordBlocksQuotedBlocksAndMarks)
{
    HacheDefEssai h;
    // The 'z' and 'a' presentation blocks, then '*'.
    const std::string tete =
        "\x14z\xC7"
        "chat\xC8\x14"
        "a\xC7pd\xC8*\x0Fun animal";
    EXPECT_EQ(Definitions(h, tete),
              "\v\x14z\v\xC7"
              "chat\v\xC8\v\x14"
              "a\v\xC7pd\v\xC8*\v1un animal\vF");
    // A quoted block of type T with its counter, « and » left out, a
    // closing 0x14 skipped and a '(' made a space.
    EXPECT_EQ(Definitions(h,
                          "\x0F"
                          "a\x14Tb\xC7"
                          "c\xC8"
                          "d\x14(e\x14Uf"),
              "\v1a\vF\v\x14T1bcd\v\x14 e\v\x14U2f\v\x14\vF");
    // Paragraph marks, braces, a label outside a group and inside braces.
    EXPECT_EQ(Definitions(h, "\x0F[\xB1 x[\xB0y{z[\x8A}[\x8A"),
              "\v1\v\x07x\v\x06y\v\x04z[\x6A\v\x05\v\x04[\x6A\v\x05\vF");
    // A number, quotation marks, skipped marks and carriers, '#' dropped.
    EXPECT_EQ(Definitions(
                  h, Octets({0x0F, 0x05, 'e', 0, 1, 2, 3, 0xC7, 'k', 0xC8, 0x05, 'z', 'q', 0x03, 'e', '#', 'z', ','})),
              Octets({0x0B, '1', 0x0B, 'N', 0, 1, 2, 3, 0x0B, 'K', 'k', 0x0B, 'k', 'q', 'z', ',', 0x0B, 'F'}));
    // Senses of every level; a stream that writes nothing gives an empty
    // text.
    EXPECT_EQ(Definitions(h,
                          "\x0F"
                          "a\x10"
                          "b\x11"
                          "c\x12"
                          "d"),
              "\v1a\vF\v2b\vF\v3c\vF\v4d\vF");
    EXPECT_EQ(Definitions(h, "#"), "");
    EXPECT_EQ(Definitions(h, ""), "");
}

TEST(TraduisDefinitions, OutputIsBoundedByItsBuffer)
{
    HacheDefEssai h;
    const std::string longue = "\x0F" + std::string(1000, 'a') + "\x14T" + std::string(500, 'b');
    for (int capacite : {1, 2, 5, 64, 999}) {
        const std::string t = Definitions(h, longue, true, 45, capacite);
        EXPECT_LE(static_cast<int>(t.size()), capacite - 1) << capacite;
    }
}

class TraductionRenvois : public ::testing::Test {
protected:
    void SetUp() override
    {
        EcrivainCarnet e = mesDecodeurs.NouvelEcrivain();
        // Entry 5: a first sense, then a referable sense (mark 0 opens, mark
        // 1 closes) with its definition indicator, a sub-sense and a
        // reference of its own (left unexpanded).
        e.AjouteTexte(5, 0x40,
                      "\x0F"
                      "premier\x03"
                      "e\x10<grp< second " +
                          Octets({0x02, 0, 0, 0, 6}) +
                          "sens\x11"
                          "sous\x03"
                          "c");
        e.AjouteTexte(6, 0x40,
                      "\x0F\x03"
                      "e\x10"
                      "autre\x03"
                      "c");
        monCarnet = std::make_unique<CarnetInstalle>(e);
    }
    DecodeursCarnet mesDecodeurs;
    std::unique_ptr<CarnetInstalle> monCarnet;
};

TEST_F(TraductionRenvois, CrossReferencesAreExpandedOnce)
{
    HacheDefEssai& h = monCarnet->Lecteur();
    const std::string renvoi = "\x10voir " + Octets({0x02, 0, 0, 0, 5});
    EXPECT_EQ(Definitions(h, renvoi), "\v2voir second sens\vF\v3sous\vF");
    // The referring sense is of level 1: the levels shift by one.
    EXPECT_EQ(Definitions(h, "\x0Fvoir " + Octets({0x02, 0, 0, 0, 5})), "\v1voir second sens\vF\v2sous\vF");
    // A mark that does not open, a missing mark, a missing entry: nothing.
    EXPECT_EQ(Definitions(h, "\x10voir " + Octets({0x02, 1, 0, 0, 5})), "\v2voir \vF");
    EXPECT_EQ(Definitions(h, "\x10voir " + Octets({0x02, 7, 0, 0, 5})), "\v2voir \vF");
    EXPECT_EQ(Definitions(h, "\x10voir " + Octets({0x02, 0, 0, 0, 9})), "\v2voir \vF");
    EXPECT_EQ(Definitions(h, "\x10voir " + Octets({0x02, 0, 0})), "\v2voir \vF");
}

TEST_F(TraductionRenvois, NotesInTheReferenceBuffersStillExpand)
{
    HacheDefEssai& h = monCarnet->Lecteur();
    h.AlloueTamponsRenvoi();
    const std::string renvoi = "\x10voir " + Octets({0x02, 0, 0, 0, 6});
    char* source = h.DonneTamponRenvoi2();
    std::memcpy(source, renvoi.data(), renvoi.size());
    char* sortie = h.DonneTamponRenvoi1();
    int longueur = 0;
    h.estDefinitions = false;
    h.TraduisDefinitions(reinterpret_cast<const uint8_t*>(source), static_cast<int>(renvoi.size()), sortie,
                         HacheDef::kTailleRenvoi, longueur, nullptr, 45, true, 15);
    EXPECT_STREQ(sortie, "\v2voir autre\vF");
    EXPECT_EQ(longueur, static_cast<int>(std::strlen(sortie)) + 1);
}

TEST(ReperesDefinitions, MarksAreCountedOverTheirCarriers)
{
    // #0 opens; a reference, a number carrier and a label pair hide 0x03
    // bytes; #1 opens, #2 and #3 close, #4 closes.
    const std::string t = Octets({0x03, 'e', 'a',  0x02, 0,   0x03, 0,   1,    0x05, 'e',  3,   3,    3,   3,
                                  '[',  3,   0x03, 'e',  'b', 0x03, 'c', 0x03, 'c',  0x03, 'x', 0x05, 'z', 0x03});
    const auto* p = reinterpret_cast<const uint8_t*>(t.data());
    const int n = static_cast<int>(t.size());
    const uint8_t* trouve = nullptr;
    ASSERT_EQ(TrouveSens(p, n, 0, 'e', &trouve), 0);
    EXPECT_EQ(trouve - p, 0);
    ASSERT_EQ(TrouveSens(p, n, 1, 'e', &trouve), 0);
    EXPECT_EQ(trouve - p, 16);
    ASSERT_EQ(TrouveSens(p, n, 0, 'c', &trouve), 0);
    EXPECT_EQ(trouve - p, 21);
    ASSERT_EQ(TrouveSens(p, n, 1, 'c', &trouve), 0);
    EXPECT_EQ(trouve - p, 19);
    EXPECT_EQ(TrouveSens(p, n, 2, 'e', &trouve), -1);
    EXPECT_EQ(trouve, nullptr);
    EXPECT_EQ(TrouveSens(p, n, 4, 'c', &trouve), -1);
    EXPECT_EQ(TrouveSens(p, n, 5, 'e', &trouve), -1);
    EXPECT_EQ(TrouveSens(p, 0, 0, 'e', &trouve), -1);
    EXPECT_EQ(TrouveSens(nullptr, n, 0, 'e', &trouve), -1);

    // The cursor: at each mark, false at the end (a lone 0x03 at the end
    // is not a mark).
    CurseurRepere c{p, n};
    std::vector<long> positions;
    while (ProchainRepere(c)) {
        positions.push_back(c.position - p);
        c.position += 2;
        c.reste -= 2;
    }
    EXPECT_EQ(positions, (std::vector<long>{0, 16, 19, 21, 23}));
}

TEST(TraduisConstructions, OpeningsAndHeadwords)
{
    ServicesInstalles s;
    Tas tas(4096, 4096);
    HacheDef h;
    LexieCarnet manger(&tas, 151, "manger");
    LexieCarnet sansTransitif(&tas, 151, "manger", {1280});
    // A verb's text begins with the direct transitive heading.
    EXPECT_EQ(Constructions(h, "de #3", &manger, 151), "\vTTRANSITIF DIRECT\vt\v1De man.");
    EXPECT_EQ(Constructions(h, "de #3", &sansTransitif, 151), "\v1De man.");
    EXPECT_EQ(Constructions(h, "#", &manger, 151), "\vTTRANSITIF DIRECT\vt\v1Manger.");
    // Participles count as verbs.
    EXPECT_EQ(Constructions(h, "x", &manger, 205), "\vTTRANSITIF DIRECT\vt\v1X.");
    // A replacement of the headword.
    EXPECT_EQ(Constructions(h,
                            "\x03"
                            "cmaa #1",
                            &manger, 45),
              "\v1A m.");
    // '*': no opening, the capital still pending.
    EXPECT_EQ(Constructions(h, "*a", &manger, 45), "A.");
    // A first byte that is not text: no sense mark.
    EXPECT_EQ(Constructions(h, "\x17y", &manger, 45), "\vTINTRANSITIF\vt\v1Y.");
    EXPECT_EQ(Constructions(h, "", &manger, 45), "");
}

TEST(TraduisConstructions, HeadingsAndSenses)
{
    ServicesInstalles s;
    Tas tas(4096, 4096);
    HacheDef h;
    LexieCarnet manger(&tas, 151, "manger");
    // PRONOMINAL of a verb: a level-1 sense whose text starts with an
    // italic "s".
    EXPECT_EQ(Constructions(h, "\x18y", &manger, 151), "\vTPRONOMINAL\vt\v1\vISy.\vi");
    // A heading with its own text.
    EXPECT_EQ(Constructions(h,
                            "\x16)<qqn> bis\x01"
                            "z",
                            &manger, 45),
              "\vTTRANSITIF INDIRECT\vIqqn\vi bis\vtZ.");
    // An empty sense continues into the next one.
    EXPECT_EQ(Constructions(h,
                            "\x0F\x0F"
                            "a",
                            &manger, 45),
              "\v1A.");
    // Levels, and a town's second level.
    EXPECT_EQ(Constructions(h,
                            "a\x10"
                            "b\x11"
                            "c",
                            &manger, 45),
              "\v1A.\v2B.\v3C.");
    EXPECT_EQ(Constructions(h,
                            "a\x10"
                            "b",
                            &manger, 68),
              "\v1A.\vPB.");
    // The phrases section.
    EXPECT_EQ(Constructions(h,
                            "a\x0D"
                            "b\x1D"
                            "c\x1F"
                            "d",
                            &manger, 45),
              "\v1A.\vLB\vzC.\vxd.");
}

TEST(TraduisConstructions, AbbreviationsAndCategoryTexts)
{
    ServicesInstalles s;
    Tas tas(4096, 4096);
    HacheDef h;
    LexieCarnet mot(&tas, 45, "mot");
    EXPECT_EQ(Constructions(h, "x\xF1", &mot, 58), "\v1Xnombre .");
    EXPECT_EQ(Constructions(h, "x\xF1", &mot, 60), "\v1Xaction d.");
    EXPECT_EQ(Constructions(h, "x\xF1", &mot, 151), "\vTTRANSITIF DIRECT\vt\v1Xrendre .");
    // A name of inhabitants reads as category 67.
    s.services.gentile = true;
    EXPECT_EQ(Constructions(h, "x\xF1", &mot, 45),
              "\v1Xpersonne qui est n\x8E"
              "e ou qui habite .");
    s.services.gentile = false;
    // The leading space of 244 to 254 is left out at a capital.
    EXPECT_EQ(Constructions(h, "\xF9x", &mot, 45), "\v1Un x.");
    EXPECT_EQ(Constructions(h,
                            "a\xF9"
                            "b",
                            &mot, 45),
              "\v1A un b.");
    EXPECT_EQ(Constructions(h,
                            "a (\xF9"
                            "b",
                            &mot, 45),
              "\v1A (un b.");
    // 255 and its endings.
    EXPECT_EQ(Constructions(h,
                            "a\xFF"
                            "b",
                            &mot, 45),
              "\v1A d\xD5un b.");
    EXPECT_EQ(Constructions(h,
                            "a\xFF"
                            "eb",
                            &mot, 45),
              "\v1A d\xD5une b.");
    EXPECT_EQ(Constructions(h,
                            "a\xFF\x01"
                            "eb",
                            &mot, 45),
              "\v1A d\xD5une eb.");
    EXPECT_EQ(Constructions(h,
                            "a\xFF\x01"
                            "xb",
                            &mot, 45),
              "\v1A d\xD5un eb.");
    // A literal byte is text.
    EXPECT_EQ(Constructions(h, "a\x01\xF9", &mot, 45), "\v1A\xF9.");
    // 'q' abbreviations.
    EXPECT_EQ(Constructions(h, "qc, qn, qe", &mot, 45), "\v1Qqch, qqn, que.");
    EXPECT_EQ(Constructions(h, "a\x01q", &mot, 45), "\v1Aq.");
}

TEST(TraduisConstructions, PunctuationExamplesLabelsAndSpans)
{
    ServicesInstalles s;
    Tas tas(4096, 4096);
    HacheDef h;
    LexieCarnet mot(&tas, 45, "mot");
    EXPECT_EQ(Constructions(h, "a,b;c :d", &mot, 45), "\v1A, b; c\xCA:d.");
    EXPECT_EQ(Constructions(h, "a,1", &mot, 45), "\v1A,1.");
    EXPECT_EQ(Constructions(h, "a.#", &mot, 45), "\v1A. Mot.");
    // Sentences start after '.', '!' and '?', not after "qc." nor an
    // initial.
    EXPECT_EQ(Constructions(h, "a. b! c", &mot, 45), "\v1A. B! C.");
    EXPECT_EQ(Constructions(h, "x qc. b", &mot, 45), "\v1X qqch. b.");
    // An example after ": ", closed by ';'.
    EXPECT_EQ(Constructions(h, "a: <ex>;b", &mot, 45), "\v1A: \vEex\ve; b.");
    // "<avoir>" is an italic, never an example.
    EXPECT_EQ(Constructions(h, "a: <avoir>", &mot, 45), "\v1A: \vIavoir\vi.");
    EXPECT_EQ(Constructions(h, "a: <ex", &mot, 45), "\v1A: \vEex.\ve");
    // Labels, one or joined by "ou".
    EXPECT_EQ(Constructions(h, "a [\x8A", &mot, 45),
              "\v1A \v\x04"
              "4106[Familier]\v\x05");
    EXPECT_EQ(Constructions(h,
                            "[\x8A"
                            "ou [\x8B",
                            &mot, 45),
              "\v1\v\x04"
              "4106[Familier]Ou 107[Figur\x8E]\v\x05");
    EXPECT_EQ(Constructions(h, "[\x20x", &mot, 45),
              "\v1\v\x04"
              "50[ADMINISTRATION]\v\x05"
              "X.");
    EXPECT_EQ(Constructions(h,
                            "a[\xF0"
                            "b",
                            &mot, 45),
              "\v1Ab.");
    // Number spans and special spans.
    EXPECT_EQ(Constructions(h, "a \xB2$123\xB3 b", &mot, 45), "\v1A \vG123\v b.");
    EXPECT_EQ(Constructions(h,
                            "\xB2"
                            "abc\xB3"
                            "d",
                            &mot, 45),
              "\v1\vC3Abc\vc\xCA: d.");
    EXPECT_EQ(Constructions(h,
                            "\xB2"
                            "abc",
                            &mot, 45),
              "\v1\vC3Abc\vc");
    // A bold block.
    EXPECT_EQ(Constructions(h,
                            "a\x14"
                            "Gras\x14(b",
                            &mot, 45),
              "\v1A.\vBGras\vb b.");
}

TEST(TraduisConstructions, ReferencesToOtherConstructions)
{
    ServicesInstalles s;
    Tas tas(4096, 4096);
    DecodeursCarnet d;
    EcrivainCarnet e = d.NouvelEcrivain();
    e.AjouteTexte(40, 0x10, "<tr>: vaut qc");
    e.AjouteTexte(41, 0x10, "simple");
    e.AjouteTexte(42, 0x10, "<sans deux-points>");
    e.AjouteTexte(20, 0x10, "petit");
    CarnetInstalle c(e);
    HacheDef& h = c.Lecteur();
    LexieCarnet mot(&tas, 45, "mot");
    auto renvoi = [](int n) { return "a" + Octets({0x06, 'x', 0, 0, 0, n}) + "b"; };
    EXPECT_EQ(Constructions(h, renvoi(40), &mot, 45), "\v1A\xCA: vaut qqch.b.");
    EXPECT_EQ(Constructions(h, renvoi(41), &mot, 45), "\v1A\xCA: simple.b.");
    EXPECT_EQ(Constructions(h, renvoi(42), &mot, 45), "\v1A\xCA: b.");
    // Entries below 33 and missing entries: nothing.
    EXPECT_EQ(Constructions(h, renvoi(20), &mot, 45), "\v1Ab.");
    EXPECT_EQ(Constructions(h, renvoi(43), &mot, 45), "\v1Ab.");
    // DonneConstructions translates the part.
    EXPECT_STREQ(h.DonneConstructions(41, &mot, 45, true), "\v1Simple.");
}

TEST(TraduisConstructions, OutputIsBoundedByItsBuffer)
{
    ServicesInstalles s;
    Tas tas(4096, 4096);
    HacheDef h;
    LexieCarnet mot(&tas, 151, "mot");
    std::string longue;
    for (int i = 0; i < 300; ++i)
        longue +=
            "qc \xFF\x01"
            "e[\x8A#<ex>: ";
    for (int capacite : {1, 2, 3, 7, 40, 1000}) {
        const std::string t = Constructions(h, longue, &mot, 151, capacite);
        EXPECT_LT(static_cast<int>(t.size()), capacite) << capacite;
    }
}

TEST(FermePhrase, EndsWithThePunctuationAndTheOpenMarks)
{
    struct Cas {
        std::string texte;
        bool exemple, italique, span;
        std::string attendu;
    };
    const Cas cas[] = {
        {"", false, false, false, ""},
        {"abc", false, false, false, "abc."},
        {"abc!", false, false, false, "abc!"},
        {"abc\xC9", false, false, false, "abc\xC9"},
        {"ab.\ve", false, false, false, "ab.\ve"},
        {"ab", true, false, false, "ab.\ve"},
        {"ab", true, true, false, "ab.\vi\ve"},
        {"ab?", false, true, false, "ab?\vi"},
        {"ab", false, false, true, "ab\vc"},
    };
    for (const Cas& c : cas) {
        char tampon[32] = {};
        std::memcpy(tampon, c.texte.data(), c.texte.size());
        char* curseur = tampon + c.texte.size();
        FermePhrase(tampon, curseur, tampon + 31, c.exemple, c.italique, c.span);
        EXPECT_EQ(std::string(tampon, static_cast<std::size_t>(curseur - tampon)), c.attendu) << c.texte;
    }
    // Never past the end.
    char petit[4] = {'a', 'b', 'c', 'Z'};
    char* curseur = petit + 3;
    FermePhrase(petit, curseur, petit + 3, true, true, false);
    EXPECT_EQ(curseur, petit + 3);
    EXPECT_EQ(petit[3], 'Z');
}

}  // namespace
