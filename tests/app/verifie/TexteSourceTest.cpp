#include "app/verifie/TexteSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/strings/Codages.h"
#include "platform/strings/Normalisation.h"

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

// Each character below the combining marks, alone or before a mark, gives
// the bytes of its canonical composition by the normaliser.
TEST(TexteSource, CharactersBeforeTheMarksAreTheirOwnComposition)
{
    const plat::TableMonoOctet& table = plat::DonneTableMonoOctet(plat::Codage::MacRoman);
    const auto octets = [&](const std::u16string& compose) {
        std::string r;
        for (const char16_t c : compose)
            r += table.depuisUnicode[c] != 0 ? static_cast<char>(table.depuisUnicode[c])
                                             : static_cast<char>(TexteSource::kOctetSansEquivalent);
        return r;
    };
    const auto utf8 = [](char32_t c) {
        if (c < 0x80) return std::string(1, static_cast<char>(c));
        return std::string{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    };
    for (char32_t c = 0x20; c < 0x300; ++c) {
        if (c >= 0x7F && c <= 0x9F) continue;  // controls, read as spaces
        TexteSource seul;
        ASSERT_EQ(seul.LisOctets(utf8(c) + "x"), TexteSource::Resultat::Ok);
        EXPECT_EQ(seul.Texte(), octets(plat::CompositionCanonique(std::u16string(1, static_cast<char16_t>(c)))) + "x")
            << std::hex << static_cast<std::uint32_t>(c);
        // Before an acute accent: the pair composed.
        TexteSource marque;
        ASSERT_EQ(marque.LisOctets(utf8(c) + "\xCC\x81x"), TexteSource::Resultat::Ok);
        EXPECT_EQ(marque.Texte(),
                  octets(plat::CompositionCanonique(std::u16string{static_cast<char16_t>(c), 0x301})) + "x")
            << std::hex << static_cast<std::uint32_t>(c);
    }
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

// Read in blocks of any size (a character, a group of combining marks, the
// byte-order mark cut between two), a text gives the bytes, the mapping to
// its characters and the result of the whole read, bad bytes at the same
// offset.
TEST(TexteSource, BlocksOfAnySizeReadAsTheWholeText)
{
    const std::string textes[] = {
        "\xEF\xBB\xBF"
        "Été, un ﬁ à 3 € 😀 et e\xCC\x81\xCC\xA7x.\r\nLe chat.\n\nFin.",
        std::string("Il dort.\0Le\x01"
                    "chat \xE2\x80\xAF!",
                    22),
        "aq\xCC\x83x e\xCC\x81\xCC\x81\xCC\x81",
        "ab",
        "\xEF\xBB",
        "ok \xC3\xA9\xE2\x82",  // cut in its last character
        "ok \xC3(",
        "\xFF\xFEL\0",
        "\xEF\xBB\xBF\xE9t\xE9",
    };
    for (const std::string& texte : textes) {
        TexteSource entier;
        const TexteSource::Resultat attendu = entier.LisOctets(texte);
        for (std::size_t taille = 1; taille <= 8; ++taille) {
            TexteSource t;
            t.Commence();
            TexteSource::Resultat r = TexteSource::Resultat::Ok;
            for (std::size_t i = 0; i < texte.size() && r == TexteSource::Resultat::Ok; i += taille)
                r = t.Ajoute(std::string_view(texte).substr(i, taille));
            if (r == TexteSource::Resultat::Ok) r = t.Termine();
            ASSERT_EQ(r, attendu) << texte << " / " << taille;
            if (r != TexteSource::Resultat::Ok) {
                EXPECT_EQ(t.PositionErreur(), entier.PositionErreur()) << texte << " / " << taille;
                continue;
            }
            EXPECT_EQ(t.Texte(), entier.Texte()) << texte << " / " << taille;
            EXPECT_EQ(t.NombreCaracteres(), entier.NombreCaracteres());
            EXPECT_EQ(t.NombreControles(), entier.NombreControles());
            for (std::size_t o = 0; o <= entier.Texte().size(); ++o)
                EXPECT_EQ(t.CaractereDeOctet(o), entier.CaractereDeOctet(o)) << texte << " / " << taille;
            // Only checked and counted: the same counts, no text.
            TexteSource v;
            v.Commence(true);
            for (std::size_t i = 0; i < texte.size(); i += taille) v.Ajoute(std::string_view(texte).substr(i, taille));
            EXPECT_EQ(v.Termine(), TexteSource::Resultat::Ok);
            EXPECT_EQ(v.NombreCaracteres(), entier.NombreCaracteres());
            EXPECT_EQ(v.NombreControles(), entier.NombreControles());
            EXPECT_TRUE(v.Texte().empty());
        }
    }
}

// The start of the text given up: what is kept keeps its offsets, its
// characters, lines and columns, and the text kept is short.
TEST(TexteSource, TheStartGivenUpKeepsOffsetsLinesAndColumns)
{
    std::string texte;
    for (int i = 0; i < 20000; ++i) texte += i % 7 == 0 ? "Le café\n" : "e\xCC\x81t\xC3\xA9 ";
    TexteSource entier;
    ASSERT_EQ(entier.LisOctets(texte), TexteSource::Resultat::Ok);
    TexteSource t;
    t.Commence();
    std::int64_t plusLong = 0;
    for (std::size_t i = 0; i < texte.size(); i += 4096) {
        ASSERT_EQ(t.Ajoute(std::string_view(texte).substr(i, 4096)), TexteSource::Resultat::Ok);
        t.OublieAvant(t.Fin() - 1000);
        plusLong = std::max<std::int64_t>(plusLong, static_cast<std::int64_t>(t.Texte().size()));
        const std::int64_t base = t.Base();
        for (std::int64_t o = base; o < t.Fin(); o += 97) {
            ASSERT_EQ(t.Octet(o), entier.Texte()[static_cast<std::size_t>(o)]) << o;
            const std::int64_t c = t.CaractereDeOctet(static_cast<std::size_t>(o));
            ASSERT_EQ(c, entier.CaractereDeOctet(static_cast<std::size_t>(o))) << o;
            ASSERT_EQ(t.LigneDeCaractere(c), entier.LigneDeCaractere(c)) << o;
            ASSERT_EQ(t.ColonneDeCaractere(c), entier.ColonneDeCaractere(c)) << o;
        }
    }
    ASSERT_EQ(t.Termine(), TexteSource::Resultat::Ok);
    EXPECT_EQ(t.Fin(), static_cast<std::int64_t>(entier.Texte().size()));
    EXPECT_GT(t.Base(), 0);
    EXPECT_LT(plusLong, 200000) << "of " << entier.Texte().size();
}

}  // namespace
