// Tables of the single-byte encodings.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include "platform/strings/Codages.h"

namespace {

using plat::Codage;
using plat::TableMonoOctet;

// The byte of every unit as the converter gives it for the unit alone
// (the table as it was built one unit at a time), with the table's own
// settings of a few bytes.
std::vector<int> OctetsUnitesSeules(const char* nom, Codage codage, const TableMonoOctet& t)
{
    UErrorCode err = U_ZERO_ERROR;
    // The deleter closes the converter on every way out of the function.
    std::unique_ptr<UConverter, void (*)(UConverter*)> conv(ucnv_open(nom, &err), ucnv_close);
    EXPECT_TRUE(U_SUCCESS(err)) << nom;
    // Without the stop callback the converter would write a substitution byte for a unit it cannot
    // map, and that would look like a real mapping.
    ucnv_setFromUCallBack(conv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    // 0 means "no byte". The loop starts at 1 because U+0000 has 0 as its real byte, which the
    // initial value already gives.
    std::vector<int> octets(65536, 0);
    for (int c = 1; c < 65536; ++c) {
        // Half of a surrogate pair is no character by itself, so its entry stays 0.
        if (U16_IS_SURROGATE(c)) continue;
        const UChar u = static_cast<UChar>(c);
        char o[4];
        // ICU calls do nothing when the code they receive already holds a failure, so it is reset
        // for each unit.
        err = U_ZERO_ERROR;
        const int32_t n = ucnv_fromUChars(conv.get(), o, 4, &u, 1, &err);
        // The cast through unsigned char keeps bytes from 0x80 up positive where char is signed.
        if (U_SUCCESS(err) && n == 1) octets[static_cast<std::size_t>(c)] = static_cast<unsigned char>(o[0]);
    }
    // The table leaves these five bytes undefined, but the converter may decode them to units.
    // Each such unit is looked up and its byte cleared.
    if (codage == Codage::WindowsLatin1) {
        UChar u[4];
        for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
            const char octet = static_cast<char>(b);
            err = U_ZERO_ERROR;
            if (ucnv_toUChars(conv.get(), u, 4, &octet, 1, &err) == 1 && U_SUCCESS(err)) octets[u[0]] = 0;
        }
    }
    // The table gives 0xDB to U+20AC and 0xF0 to U+F8FF. Another unit that the converter sends to
    // one of these bytes would not survive the round trip, so it is cleared first; the two chosen
    // units are then set whatever the converter said.
    if (codage == Codage::MacRoman) {
        for (int c = 0; c < 65536; ++c)
            if ((octets[static_cast<std::size_t>(c)] == 0xDB || octets[static_cast<std::size_t>(c)] == 0xF0) &&
                t.versUnicode[octets[static_cast<std::size_t>(c)]] != c)
                octets[static_cast<std::size_t>(c)] = 0;
        octets[0x20AC] = 0xDB;
        octets[0xF8FF] = 0xF0;
    }
    return octets;
}

TEST(PlatCodages, LesOctetsDesUnitesCommeConvertiesUneAUne)
{
    // Every unit of the plane, every single-byte encoding: the table's byte
    // is the one the converter gives for the unit alone.
    const std::pair<Codage, const char*> codages[] = {
        {Codage::MacRoman, "macintosh"},         {Codage::ISOLatin1, "ISO-8859-1"}, {Codage::ISOLatin9, "ISO-8859-15"},
        {Codage::WindowsLatin1, "windows-1252"}, {Codage::DOSLatin1, "ibm-850"},    {Codage::ASCII, "US-ASCII"}};
    for (const auto& [codage, nom] : codages) {
        const TableMonoOctet& t = plat::DonneTableMonoOctet(codage);
        const std::vector<int> attendus = OctetsUnitesSeules(nom, codage, t);
        int tenues = 0;
        for (int c = 0; c < 65536; ++c) {
            // An assertion rather than an expectation: a table that is wrong throughout stops at
            // its first unit instead of reporting thousands.
            ASSERT_EQ(t.depuisUnicode[c], attendus[static_cast<std::size_t>(c)]) << nom << " U+" << std::hex << c;
            tenues += t.depuisUnicode[c] != 0 ? 1 : 0;
        }
        // U+0000 is not counted, as its byte is 0: ASCII holds 127 others, and Windows Latin 1
        // holds 256 - 5 undefined - 1 = 250.
        EXPECT_GE(tenues, codage == Codage::ASCII ? 127 : 250) << nom;
    }
}

TEST(PlatCodages, MacRoman)
{
    const TableMonoOctet& t = plat::DonneTableMonoOctet(Codage::MacRoman);
    EXPECT_EQ(t.versUnicode[0xDB], 0x20AC);  // euro
    EXPECT_EQ(t.versUnicode[0xF0], 0xF8FF);  // Apple logo
    EXPECT_EQ(t.versUnicode[0xD7], 0x25CA);  // lozenge
    EXPECT_EQ(t.versUnicode[0x8E], 0x00E9);
    EXPECT_EQ(t.versUnicode[0xCA], 0x00A0);
    EXPECT_EQ(t.depuisUnicode[0x20AC], 0xDB);
    EXPECT_EQ(t.depuisUnicode[0xF8FF], 0xF0);
    EXPECT_EQ(t.depuisUnicode[0x00E9], 0x8E);
    EXPECT_FALSE(t.Contient(0x00BD));
    EXPECT_FALSE(t.Contient(0xD800));
    // The byte of U+0000 equals the "no byte" mark, so a bare test for non-zero would wrongly
    // reject it.
    EXPECT_TRUE(t.Contient(0));
    for (int b = 0; b < 256; ++b) {
        ASSERT_NE(t.versUnicode[b], TableMonoOctet::kNonDefini) << b;
        // The round trip over all 256 bytes also proves that no two bytes decode to the same unit.
        EXPECT_EQ(t.depuisUnicode[t.versUnicode[b]], b) << b;
    }
}

TEST(PlatCodages, WindowsLatin1OctetsNonDefinis)
{
    const TableMonoOctet& t = plat::DonneTableMonoOctet(Codage::WindowsLatin1);
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(t.versUnicode[b], TableMonoOctet::kNonDefini) << b;
        // Here the byte's value is taken as a unit, U+0081 for example: these control characters
        // must not be encodable either.
        EXPECT_FALSE(t.Contient(static_cast<UniChar>(b))) << b;
    }
    EXPECT_EQ(t.versUnicode[0x80], 0x20AC);
    EXPECT_EQ(t.versUnicode[0x96], 0x2013);
    EXPECT_EQ(t.depuisUnicode[0x2014], 0x97);
    EXPECT_FALSE(t.Contient(0x4E00));
}

TEST(PlatCodages, AutresCodages)
{
    // Byte 0xA4 tells the two ISO encodings apart: the euro in Latin 9, the general currency sign
    // in Latin 1.
    EXPECT_EQ(plat::DonneTableMonoOctet(Codage::ISOLatin9).versUnicode[0xA4], 0x20AC);
    EXPECT_EQ(plat::DonneTableMonoOctet(Codage::ISOLatin1).versUnicode[0xA4], 0x00A4);
    EXPECT_EQ(plat::DonneTableMonoOctet(Codage::DOSLatin1).versUnicode[0x82], 0x00E9);
    EXPECT_EQ(plat::DonneTableMonoOctet(Codage::ASCII).versUnicode[0x80], TableMonoOctet::kNonDefini);
    EXPECT_TRUE(plat::EstMonoOctet(Codage::DOSLatin1));
    EXPECT_FALSE(plat::EstMonoOctet(Codage::UTF8));
    EXPECT_THROW(plat::DonneTableMonoOctet(Codage::UTF16), std::invalid_argument);
}

TEST(PlatCodages, ConstructionUniqueDepuisPlusieursFils)
{
    // The vector has its full size before the threads start and each writes only its own slot, so
    // no lock is needed.
    std::vector<const TableMonoOctet*> vues(6, nullptr);
    std::vector<std::thread> fils;
    for (int i = 0; i < 6; ++i)
        fils.emplace_back([i, &vues] { vues[i] = &plat::DonneTableMonoOctet(Codage::ISOLatin9); });
    for (auto& f : fils) f.join();
    // Equal addresses show that the threads share one table.
    for (const TableMonoOctet* t : vues) EXPECT_EQ(t, vues[0]);
}

}  // namespace
