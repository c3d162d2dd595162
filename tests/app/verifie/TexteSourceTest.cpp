#include "app/verifie/TexteSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(TexteSource, AsciiGivesOneByteACharacter)
{
    TexteSource t;
    ASSERT_EQ(t.LisOctets("Le chat."), TexteSource::Resultat::Ok);
    EXPECT_EQ(t.Texte(), "Le chat.");
    EXPECT_EQ(t.NombreCaracteres(), 8);
    EXPECT_EQ(t.CaractereDeOctet(3), 3);
    EXPECT_EQ(t.CaractereDeOctet(8), 8);
    EXPECT_EQ(t.CaractereDeOctet(100), 8);
}

TEST(TexteSource, ByteOrderMarkIsSkippedAndNotCounted)
{
    TexteSource t;
    ASSERT_EQ(t.LisOctets("\xEF\xBB\xBF"
                          "été"),
              TexteSource::Resultat::Ok);
    EXPECT_EQ(t.Texte(),
              "\x8E"
              "t\x8E");
    EXPECT_EQ(t.NombreCaracteres(), 3);
}

// Each byte of the engine's text points back to the character of the file it
// comes from: a ligature, the euro sign and an emoji are one character each,
// a decomposed letter is two characters that compose to one byte.
TEST(TexteSource, BytesPointBackToTheirInputCharacters)
{
    TexteSource t;
    // « ﬁ € 😀 e + U+0301 x »
    ASSERT_EQ(t.LisOctets("\xEF\xAC\x81 \xE2\x82\xAC \xF0\x9F\x98\x80 e\xCC\x81x"), TexteSource::Resultat::Ok);
    EXPECT_EQ(t.NombreCaracteres(), 9);
    const std::string attendu = std::string("\xDE \xDB ") + static_cast<char>(TexteSource::kOctetSansEquivalent) +
                                " \x8E"
                                "x";
    EXPECT_EQ(t.Texte(), attendu);
    const std::int64_t debuts[] = {0, 1, 2, 3, 4, 5, 6, 8};
    for (std::size_t i = 0; i < std::size(debuts); ++i) EXPECT_EQ(t.CaractereDeOctet(i), debuts[i]) << i;
    EXPECT_EQ(t.CaractereDeOctet(8), 9);
}

// A group that gives two bytes (a base and a mark without a composed form)
// points both to its base; the bytes after it, and those of a long text
// after it, keep their characters.
TEST(TexteSource, BytesOfOneCharacterAndLongTextsAfterThem)
{
    TexteSource t;
    std::string texte = "aq\xCC\x83x e\xCC\x81";
    for (int i = 0; i < 10000; ++i) texte += "mot ";
    ASSERT_EQ(t.LisOctets(texte), TexteSource::Resultat::Ok);
    ASSERT_EQ(t.Texte().substr(0, 2), "aq");
    const std::int64_t debuts[] = {0, 1, 1, 3, 4, 5, 7};
    for (std::size_t i = 0; i < std::size(debuts); ++i) EXPECT_EQ(t.CaractereDeOctet(i), debuts[i]) << i;
    // 7 characters before the words, 6 bytes.
    EXPECT_EQ(t.CaractereDeOctet(6 + 4 * 9999), 7 + 4 * 9999);
    EXPECT_EQ(t.CaractereDeOctet(t.Texte().size()), t.NombreCaracteres());
    EXPECT_EQ(t.NombreCaracteres(), 7 + 40000);
}

TEST(TexteSource, ThinSpacesAndUnmappableCharactersKeepOneByte)
{
    TexteSource t;
    // narrow no-break space, NUL (a control character, read as a space), a
    // Chinese character
    ASSERT_EQ(t.LisOctets(std::string("a\xE2\x80\xAF!", 5) + std::string(1, '\0') + "\xE4\xB8\xAD"),
              TexteSource::Resultat::Ok);
    ASSERT_EQ(t.Texte().size(), 5u);
    EXPECT_EQ(t.Texte()[1], '\x05');
    EXPECT_EQ(t.Texte()[3], ' ');
    EXPECT_EQ(t.NombreControles(), 1);
    EXPECT_EQ(static_cast<unsigned char>(t.Texte()[4]), TexteSource::kOctetSansEquivalent);
}

TEST(TexteSource, InvalidUTF8GivesTheOffsetOfTheFirstBadByte)
{
    struct Cas {
        std::string octets;
        std::size_t position;
    };
    const Cas cas[] = {
        {"ab\xFF", 2},                 // never a UTF-8 byte
        {"abc\xC3", 3},                // truncated
        {"\xC3(", 0},                  // bad continuation
        {"x\xC0\xAF", 1},              // overlong
        {"\xED\xA0\x80", 0},           // surrogate
        {"ok \xF4\x90\x80\x80", 3},    // above U+10FFFF
        {"\xEF\xBB\xBF\xE9t\xE9", 3},  // Latin-1 after a byte-order mark
    };
    for (const Cas& c : cas) {
        TexteSource t;
        EXPECT_EQ(t.LisOctets(c.octets), TexteSource::Resultat::UTF8Invalide) << c.octets;
        EXPECT_EQ(t.PositionErreur(), c.position) << c.octets;
        EXPECT_TRUE(t.Texte().empty());
    }
}

TEST(TexteSource, EmptyInputIsAnEmptyText)
{
    TexteSource t;
    EXPECT_EQ(t.LisOctets(""), TexteSource::Resultat::Ok);
    EXPECT_EQ(t.NombreCaracteres(), 0);
    EXPECT_EQ(t.LisOctets("\xEF\xBB\xBF"), TexteSource::Resultat::Ok);
    EXPECT_TRUE(t.Texte().empty());
}

// A 0 byte and the other control characters but tab, line feed, carriage
// return and form feed are read as spaces and counted: nothing after them
// is lost, each keeps its own character.
TEST(TexteSource, ControlCharactersBecomeSpacesAndAreCounted)
{
    TexteSource t;
    const std::string octets(
        "Il dort.\0Le\x01"
        "chat\tnoir\x7F\r\n\f\xC2\x85.",
        28);
    ASSERT_EQ(t.LisOctets(octets), TexteSource::Resultat::Ok);
    EXPECT_EQ(t.Texte(), "Il dort. Le chat\tnoir \r\n\f .");
    EXPECT_EQ(t.NombreControles(), 4);
    EXPECT_EQ(t.NombreCaracteres(), 27);
    EXPECT_EQ(t.CaractereDeOctet(9), 9);
}

TEST(TexteSource, UTF16IsRefusedByItsByteOrderMark)
{
    for (const std::string& octets : {std::string("\xFF\xFEL\0e\0", 6), std::string("\xFE\xFF\0L\0e", 6)}) {
        TexteSource t;
        EXPECT_EQ(t.LisOctets(octets), TexteSource::Resultat::UTF16);
        EXPECT_TRUE(t.Texte().empty());
    }
}

// Lines and columns count from 1, in characters, after each line feed.
TEST(TexteSource, LinesAndColumnsOfACharacter)
{
    TexteSource t;
    ASSERT_EQ(t.LisOctets("Été.\r\nLe chat.\n\nFin."), TexteSource::Resultat::Ok);
    struct Cas {
        std::int64_t caractere, ligne, colonne;
    };
    for (const Cas c : {Cas{0, 1, 1}, Cas{3, 1, 4}, Cas{5, 1, 6}, Cas{6, 2, 1}, Cas{9, 2, 4}, Cas{15, 3, 1},
                        Cas{16, 4, 1}, Cas{19, 4, 4}}) {
        EXPECT_EQ(t.LigneDeCaractere(c.caractere), c.ligne) << c.caractere;
        EXPECT_EQ(t.ColonneDeCaractere(c.caractere), c.colonne) << c.caractere;
    }
}

}  // namespace
