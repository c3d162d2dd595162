// Tables of the single-byte encodings.

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/strings/Codages.h"

namespace {

using plat::Codage;
using plat::TableMonoOctet;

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
    EXPECT_TRUE(t.Contient(0));
    for (int b = 0; b < 256; ++b) {
        ASSERT_NE(t.versUnicode[b], TableMonoOctet::kNonDefini) << b;
        EXPECT_EQ(t.depuisUnicode[t.versUnicode[b]], b) << b;
    }
}

TEST(PlatCodages, WindowsLatin1OctetsNonDefinis)
{
    const TableMonoOctet& t = plat::DonneTableMonoOctet(Codage::WindowsLatin1);
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(t.versUnicode[b], TableMonoOctet::kNonDefini) << b;
        EXPECT_FALSE(t.Contient(static_cast<UniChar>(b))) << b;
    }
    EXPECT_EQ(t.versUnicode[0x80], 0x20AC);
    EXPECT_EQ(t.versUnicode[0x96], 0x2013);
    EXPECT_EQ(t.depuisUnicode[0x2014], 0x97);
    EXPECT_FALSE(t.Contient(0x4E00));
}

TEST(PlatCodages, AutresCodages)
{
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
    std::vector<const TableMonoOctet*> vues(6, nullptr);
    std::vector<std::thread> fils;
    for (int i = 0; i < 6; ++i)
        fils.emplace_back([i, &vues] { vues[i] = &plat::DonneTableMonoOctet(Codage::ISOLatin9); });
    for (auto& f : fils) f.join();
    for (const TableMonoOctet* t : vues) EXPECT_EQ(t, vues[0]);
}

}  // namespace
