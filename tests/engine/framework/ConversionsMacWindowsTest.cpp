// Tests of the conversions between Windows code page 1252 and Mac Roman:
// the two byte tables (against the platform's codecs), the line-feed rule,
// the pooled copy and the byte-string forms.

#include "engine/framework/ConversionsMacWindows.h"

#include "base/bytes/UnicodeMacRoman.h"
#include "base/containers/Tas.h"
#include "platform/strings/Codages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Octets = std::vector<unsigned char>;

// The length comes from the vector, not from a NUL, so a zero byte inside the list is kept:
// Texte({'c', 0x8E, 0xD7, 0}) has four bytes.
std::string Texte(const Octets& octets)
{
    return std::string(octets.begin(), octets.end());
}

// The bytes 0x80-0xFF that a table turns into a space.
std::set<int> DonnentUneEspace(unsigned char (*conversion)(unsigned char))
{
    std::set<int> s;
    // The counter is an int so that it can reach 0x100 and end the loop; an unsigned char would
    // wrap from 0xFF to 0 and never stop.
    for (int b = 0x80; b < 0x100; ++b)
        if (conversion(static_cast<unsigned char>(b)) == 0x20) s.insert(b);
    return s;
}

// Each pair is read in one direction only. A space as the expected byte means that the character
// is dropped, which happens even to ˆ although Mac Roman has it.
TEST(ConversionsMacWindows, OctetsWindowsVersMac)
{
    struct Cas {
        unsigned char windows, mac;
    } cas[] = {
        {0xE9, 0x8E},  // é
        {0x80, 0xDB},  // €
        {0x92, 0xD5},  // ’
        {0x9C, 0xCF},  // œ
        {0xA0, 0xCA},  // no-break space
        {0xAB, 0xC7},  // «
        {0x8A, 0x20},  // Š, absent from Mac Roman
        {0x81, 0x20},  // undefined
        {0x88, 0x20},  // ˆ, present on both sides
        {0xA4, 0xD7},  // ¤ travels as ◊
        {0xFF, 0xD8},  // ÿ
    };
    // Widening the byte to int makes a failure print its hexadecimal value; streamed as an
    // unsigned char it would come out as a raw character.
    for (const Cas& c : cas) EXPECT_EQ(CaractereWindowsVersMac(c.windows), c.mac) << std::hex << int{c.windows};
}

// This direction is not one to one: 0xAD (≠) and 0xE0 (‡) both give 0x87. Text that goes from Mac
// to Windows and back can therefore change, as the round-trip test shows.
TEST(ConversionsMacWindows, OctetsMacVersWindows)
{
    struct Cas {
        unsigned char mac, windows;
    } cas[] = {
        {0x8E, 0xE9},  // é
        {0xDB, 0x80},  // €
        {0xD5, 0x92},  // ’
        {0xD7, 0xA4},  // ◊ comes back as ¤
        {0xAD, 0x87},  // ≠ as ‡
        {0xB6, 0xF0},  // ∂ as ð
        {0xC5, 0xB1},  // ≈ as ±
        {0xC6, 0x95},  // ∆ as •
        {0xB0, 0x20},  // ∞, absent from the code page
        {0xF0, 0x20},  // the Apple logo
        {0xF6, 0x20},  // ˆ, present on both sides
        {0xE0, 0x87},  // ‡
    };
    for (const Cas& c : cas) EXPECT_EQ(CaractereMacVersWindows(c.mac), c.windows) << std::hex << int{c.mac};
}

// ASCII, control characters included, is the same on both sides. The line-feed rule belongs to the
// buffer conversions and is not part of these single-byte functions.
TEST(ConversionsMacWindows, LesOctetsSousOx80PassentTels)
{
    for (int b = 0; b < 0x80; ++b) {
        EXPECT_EQ(CaractereWindowsVersMac(static_cast<unsigned char>(b)), b);
        EXPECT_EQ(CaractereMacVersWindows(static_cast<unsigned char>(b)), b);
    }
}

// Whole sets are compared, so a byte that starts giving a space fails the test just as one that
// stops doing so. The no-break spaces (0xA0 for Windows, 0xCA for Mac) are in neither list, since
// they must not become plain spaces.
TEST(ConversionsMacWindows, OctetsQuiDeviennentUneEspace)
{
    EXPECT_EQ(DonnentUneEspace(CaractereWindowsVersMac),
              (std::set<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x8A, 0x8E, 0x9A, 0x9E, 0xA6, 0xAD, 0xB2, 0xB3, 0xB9,
                             0xBC, 0xBD, 0xBE, 0xD0, 0xD7, 0xDD, 0xDE, 0xF0, 0xFD, 0xFE, 0x88, 0x98, 0xAF, 0xB8}));
    EXPECT_EQ(DonnentUneEspace(CaractereMacVersWindows),
              (std::set<int>{0xB0, 0xB2, 0xB3, 0xB7, 0xB8, 0xB9, 0xBA, 0xBD, 0xC3, 0xDA, 0xDE, 0xDF,
                             0xF0, 0xF5, 0xF9, 0xFA, 0xFB, 0xFD, 0xFE, 0xFF, 0xF6, 0xF7, 0xF8, 0xFC}));
}

// Apart from the exceptions, each byte gives the byte of the same character,
// as the platform's codecs read them.
TEST(ConversionsMacWindows, LesTablesSuiventLesCodecsDeLaPlateforme)
{
    const plat::TableMonoOctet& windows = plat::DonneTableMonoOctet(plat::Codage::WindowsLatin1);
    const plat::TableMonoOctet& mac = plat::DonneTableMonoOctet(plat::Codage::MacRoman);
    // These bytes depart from the codecs on purpose of the tables: the first four give a space
    // although Mac Roman has their characters, and 0xA4 gives 0xD7, which is another character. A
    // change to such an entry must be mirrored here and in the explicit cases above.
    const std::set<int> exceptionsWindows{0x88, 0x98, 0xAF, 0xB8, 0xA4};
    const std::set<int> exceptionsMac{0xF6, 0xF7, 0xF8, 0xFC, 0xD7, 0xAD, 0xB6, 0xC5, 0xC6};
    for (int b = 0x80; b < 0x100; ++b) {
        if (!exceptionsWindows.count(b)) {
            const unsigned char m = CaractereWindowsVersMac(static_cast<unsigned char>(b));
            const UniChar u = windows.versUnicode[b];
            // A space is right only if the codec leaves the Windows byte undefined or Mac Roman
            // has no such character. The undefined value is tested first, so that it is not looked
            // up as if it were a character.
            if (m == 0x20) {
                EXPECT_TRUE(u == plat::TableMonoOctet::kNonDefini || !mac.Contient(u)) << std::hex << b;
            } else {
                // Both bytes must name the same Unicode character. For 0xE9 the table gives m =
                // 0x8E, and entry 0x8E of the Mac Roman codes must be é, like entry 0xE9 of the
                // Windows codec.
                EXPECT_EQ(kCodesUnicodeMacRoman[m], u) << std::hex << b;
            }
        }
        if (!exceptionsMac.count(b)) {
            const unsigned char w = CaractereMacVersWindows(static_cast<unsigned char>(b));
            const UniChar u = kCodesUnicodeMacRoman[b];
            // There is no test for an undefined byte here, unlike the other direction: a space is
            // accepted only when the code page lacks the character.
            if (w == 0x20) {
                EXPECT_FALSE(windows.Contient(u)) << std::hex << b;
            } else {
                EXPECT_EQ(windows.versUnicode[w], u) << std::hex << b;
            }
        }
    }
}

TEST(ConversionsMacWindows, AllersEtRetours)
{
    // Every byte that crosses comes back as it was, ¤ included.
    for (int b = 0x80; b < 0x100; ++b) {
        const unsigned char m = CaractereWindowsVersMac(static_cast<unsigned char>(b));
        // A byte that became a space has lost its identity and cannot come back, so it is left
        // out. For the others the Windows to Mac table must be reversible: two Windows bytes
        // sharing one Mac byte would fail here.
        if (m != 0x20) {
            EXPECT_EQ(CaractereMacVersWindows(m), b) << std::hex << b;
        }
    }
    EXPECT_EQ(CaractereMacVersWindows(CaractereWindowsVersMac(0xA4)), 0xA4);
    // ≠ comes back from the code page as ‡.
    EXPECT_EQ(CaractereWindowsVersMac(CaractereMacVersWindows(0xAD)), 0xE0);
}

// A line feed becomes a carriage return unless it is the first byte or follows a carriage return.
// The byte before it is read at conversion time, so the result differs between a separate buffer
// and an in-place conversion when line feeds follow one another.
TEST(ConversionsMacWindows, SautsDeLigne)
{
    struct Cas {
        const char* source;
        bool surPlace;
        const char* attendu;
    } cas[] =
        {
            {"a\nb", false, "a\rb"},     {"a\nb", true, "a\rb"},  {"a\r\nb", false, "a\r\nb"},
            {"a\r\nb", true, "a\r\nb"},  {"\nab", false, "\nab"}, {"\n\nb", false, "\n\rb"},
            {"a\n\nb", true, "a\r\nb"},  // in place, the first line feed is already a carriage return
            {"a\n\nb", false, "a\r\rb"}, {"a\n", false, "a\r"},
        };
    for (const Cas& c : cas) {
        const std::string source = c.source;
        // The three extra characters leave room for the terminating NUL and make it visible: it
        // must replace the 'x' just after the text, at index source.size().
        std::string tampon = source + "xyz";
        const int32_t n = static_cast<int32_t>(source.size());
        // In place, source and destination are the same address. With "a\n\nb", the second line
        // feed then sees the carriage return just written and stays; from a separate source it
        // still sees a line feed and becomes a carriage return.
        const int32_t rendu = ConvertisWindowsVersMac(c.surPlace ? tampon.data() : source.c_str(), n, tampon.data());
        EXPECT_EQ(rendu, n);
        EXPECT_EQ(tampon.substr(0, source.size()), c.attendu) << c.source << (c.surPlace ? " in place" : "");
        EXPECT_EQ(tampon[source.size()], '\0');
    }
    // The single byte and the other direction keep line feeds.
    EXPECT_EQ(CaractereWindowsVersMac('\n'), '\n');
    // Three bytes of text and one for the NUL, which the returned count does not include.
    char tampon[4];
    ASSERT_EQ(ConvertisMacVersWindows("a\nb", 3, tampon), 3);
    EXPECT_STREQ(tampon, "a\nb");
}

TEST(ConversionsMacWindows, TamponsConvertis)
{
    const std::string windows = Texte({'L', 0x92, 0xE9, 't', 0xE9, ' ', 0x80, ' ', 0xA4, '\n', 0x9C});
    const std::string mac = Texte({'L', 0xD5, 0x8E, 't', 0x8E, ' ', 0xDB, ' ', 0xD7, '\r', 0xCF});
    // The buffer is one byte longer than the text and filled with 'x', so building a string from
    // its address below stops at the right place only if the conversion wrote its NUL.
    std::vector<char> tampon(windows.size() + 1, 'x');
    ASSERT_EQ(ConvertisWindowsVersMac(windows.data(), static_cast<int32_t>(windows.size()), tampon.data()),
              static_cast<int32_t>(windows.size()));
    EXPECT_EQ(std::string(tampon.data()), mac);
    std::string enPlace = mac;
    ASSERT_EQ(ConvertisMacVersWindows(enPlace.data(), static_cast<int32_t>(enPlace.size()), enPlace.data()),
              static_cast<int32_t>(enPlace.size()));
    // The way back does not restore the line feed: it became '\r' on the way to Mac, and the Mac
    // to Windows conversion leaves '\r' alone.
    EXPECT_EQ(enPlace, Texte({'L', 0x92, 0xE9, 't', 0xE9, ' ', 0x80, ' ', 0xA4, '\r', 0x9C}));
}

// The byte-by-byte reading of the conversion, for texts of every length.
std::string ConvertisOctetParOctet(const std::string& source, bool windowsVersMac, bool surPlace)
{
    // This is the reference for the long texts, one byte at a time. The copy d receives the
    // result, while source keeps the original bytes to read from.
    std::string d = source;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const auto c = static_cast<unsigned char>(source[i]);
        // This choice is the only difference between the two modes: in place, the previous byte is
        // the one already converted (d); otherwise it is the original one (source).
        const char avant = i == 0 ? 0 : (surPlace ? d[i - 1] : source[i - 1]);
        if (windowsVersMac && c == '\n' && i > 0 && avant != '\r')
            d[i] = '\r';
        else
            d[i] = static_cast<char>(windowsVersMac ? CaractereWindowsVersMac(c) : CaractereMacVersWindows(c));
    }
    return d;
}

TEST(ConversionsMacWindows, LongsTextesCommeOctetParOctet)
{
    // Runs of line feeds, carriage returns, plain and upper bytes, at every
    // place of the blocks the conversion reads at a time.
    const unsigned char motif[] = {'a',  '\n', '\n', '\r', '\n', 0xE9, 'b', 0x9C, '\n', 0x80, ' ', 'c', 'd',
                                   0xA4, '\r', '\r', '\n', '\n', '\n', 'e', 0xFF, 0x81, 'f',  'g', 'h'};
    std::string texte;
    // Each copy starts up to six bytes further into the pattern, so the copies are 25 to 19 bytes
    // long and the same sequences fall at shifting offsets. The forty copies make 885 bytes in
    // all.
    for (int k = 0; k < 40; ++k) texte.append(reinterpret_cast<const char*>(motif + k % 7), sizeof motif - k % 7);
    // The short lengths fall just below, on and just above 16, then one past twice 16, where a
    // conversion by blocks passes from whole blocks to the remaining bytes.
    for (std::size_t n :
         {std::size_t{15}, std::size_t{16}, std::size_t{17}, std::size_t{33}, std::size_t{100}, texte.size()}) {
        const std::string source = texte.substr(0, n);
        for (bool windowsVersMac : {true, false}) {
            auto convertis = windowsVersMac ? ConvertisWindowsVersMac : ConvertisMacVersWindows;
            std::vector<char> ailleurs(n + 1, 'x');
            ASSERT_EQ(convertis(source.data(), static_cast<int32_t>(n), ailleurs.data()), static_cast<int32_t>(n));
            EXPECT_EQ(std::string(ailleurs.data(), n), ConvertisOctetParOctet(source, windowsVersMac, false)) << n;
            EXPECT_EQ(ailleurs[n], '\0');
            std::string enPlace = source;
            ASSERT_EQ(convertis(enPlace.data(), static_cast<int32_t>(n), enPlace.data()), static_cast<int32_t>(n));
            EXPECT_EQ(enPlace, ConvertisOctetParOctet(source, windowsVersMac, true)) << n;
        }
    }
}

// A length of zero or less reads nothing from the source, returns 0 and writes only the NUL. The
// destination therefore needs at least one byte even when there is nothing to convert.
TEST(ConversionsMacWindows, LongueursNullesOuNegatives)
{
    for (int32_t longueur : {0, -1, -5000}) {
        char tampon[3] = {'x', 'y', 'z'};
        EXPECT_EQ(ConvertisWindowsVersMac("ab", longueur, tampon), 0);
        EXPECT_EQ(tampon[0], '\0');
        EXPECT_EQ(tampon[1], 'y');
        tampon[0] = 'x';
        EXPECT_EQ(ConvertisMacVersWindows("ab", longueur, tampon), 0);
        EXPECT_EQ(tampon[0], '\0');
        EXPECT_EQ(tampon[1], 'y');
    }
}

TEST(ConversionsMacWindows, CopieDansUnTas)
{
    Tas tas(256, 256);
    const std::string mac = Texte({'c', 0x8E, 0xD7, 0});
    // The count is 3, so the zero byte that ends the source is not part of it; the copy must carry
    // a NUL of its own.
    char* copie = CopieMacVersWindows(mac.data(), 3, &tas, false);
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(std::string(copie), Texte({'c', 0xE9, 0xA4}));

    // Emptied first when asked: the copy takes the pool's first place again.
    char* autre = CopieMacVersWindows(mac.data(), 2, &tas, false);
    EXPECT_NE(autre, copie);
    char* apresVidage = CopieMacVersWindows(mac.data(), 2, &tas, true);
    // Emptying the pool gives its place to the new copy, so the text behind the older pointer is
    // overwritten. Only the addresses are compared here, and a caller must not keep using copies
    // made before the pool was emptied.
    EXPECT_EQ(apresVidage, copie);
    EXPECT_EQ(std::string(apresVidage), Texte({'c', 0xE9}));

    // Nothing to copy still yields a valid empty string, so a null result is not the sign of an
    // empty text. Below, a null pool is what gives null.
    for (int32_t nombre : {0, -2}) {
        char* vide = CopieMacVersWindows(mac.data(), nombre, &tas, false);
        ASSERT_NE(vide, nullptr);
        EXPECT_STREQ(vide, "");
    }
    EXPECT_EQ(CopieMacVersWindows(mac.data(), 2, nullptr, true), nullptr);
}

TEST(ConversionsMacWindows, ChainesOctets)
{
    const std::string windows = Texte({'a', '\n', '\n', 0xE9});
    // The old content is longer than the result, so the comparison also checks that the
    // destination is cut to the new length.
    std::string destination = "ancien texte plus long";
    ConvertisChaineWindowsVersMac(windows, destination);
    EXPECT_EQ(destination, Texte({'a', '\r', '\r', 0x8E}));

    std::string enPlace = windows;
    // One string as both source and destination follows the in-place rule: the second line feed
    // stays, whereas the separate destination above received two carriage returns.
    ConvertisChaineWindowsVersMac(enPlace, enPlace);
    EXPECT_EQ(enPlace, Texte({'a', '\r', '\n', 0x8E}));

    std::string retour = "x";
    ConvertisChaineMacVersWindows(Texte({0x8E, '\r', 0xD7}), retour);
    EXPECT_EQ(retour, Texte({0xE9, '\r', 0xA4}));
    // In place, read again as Mac Roman: È and §.
    ConvertisChaineMacVersWindows(retour, retour);
    EXPECT_EQ(retour, Texte({0xC8, '\r', 0xA7}));
}

// An empty source does not clear the destination, unlike the buffer forms, which write a NUL for a
// zero length. A caller that reuses a string will find its previous text there.
TEST(ConversionsMacWindows, UneSourceVideLaisseLaDestination)
{
    std::string destination = "intact";
    ConvertisChaineWindowsVersMac(std::string(), destination);
    EXPECT_EQ(destination, "intact");
    ConvertisChaineMacVersWindows(std::string(), destination);
    EXPECT_EQ(destination, "intact");
}

}  // namespace
