#include "base/constants/ChampsDeBits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// The word as it lies in memory after reading these four file bytes.
uint32_t DepuisOctets(unsigned char a, unsigned char b, unsigned char c, unsigned char d)
{
    const unsigned char octets[4] = {a, b, c, d};
    uint32_t mot;
    std::memcpy(&mot, octets, 4);
    return mot;
}

// The numeric value of the stored word read most significant byte first.
uint32_t ValeurFichier(uint32_t mot)
{
    unsigned char o[4];
    std::memcpy(o, &mot, 4);
    return (uint32_t{o[0]} << 24) | (uint32_t{o[1]} << 16) | (uint32_t{o[2]} << 8) | o[3];
}

uint32_t DepuisValeurFichier(uint32_t v)
{
    return DepuisOctets(v >> 24, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

}  // namespace

TEST(ChampsDeBits, OperationsElementaires)
{
    EXPECT_EQ(DeplaceChamp(0xABCD1234u, 8, 8, 0), 0x12u);
    EXPECT_EQ(DeplaceChamp(0xABCD1234u, 0, 4, 28), 0x40000000u);
    EXPECT_EQ(DeplaceChamp(0xFFFFFFFFu, 0, 0, 0), 0u);
    EXPECT_EQ(DeplaceChamp(0xFFFFFFFFu, 0, 32, 0), 0u);   // 32 taken modulo 32
    EXPECT_EQ(DeplaceChamp(0x80000000u, 63, 1, 32), 1u);  // shifts modulo 32
    EXPECT_EQ(InverseOctets(0x12345678u), 0x78563412u);
    EXPECT_EQ(InverseOctets(InverseOctets(0xCAFEBABEu)), 0xCAFEBABEu);
}

TEST(ChampsDeBits, DeuxChamps8Et24)
{
    uint32_t mot = DepuisOctets(0x12, 0x34, 0x56, 0x78);
    ASSERT_EQ(ValeurFichier(mot), 0x12345678u);
    ChampsFichierVersNatif(&mot, 8, 24);
    EXPECT_EQ(mot, 0x34567812u);
    EXPECT_EQ(mot & 0xFF, 0x12u);    // field 1
    EXPECT_EQ(mot >> 8, 0x345678u);  // field 2
    ChampsNatifVersFichier(&mot, 8, 24);
    EXPECT_EQ(mot, DepuisOctets(0x12, 0x34, 0x56, 0x78));
}

TEST(ChampsDeBits, ChampsPlusCourtsQueLeMot)
{
    // Widths 4 and 4: the fields are the low byte of the file value; the
    // high bits are dropped.
    uint32_t mot = DepuisValeurFichier(0xFFFFFFABu);
    ChampsFichierVersNatif(&mot, 4, 4);
    EXPECT_EQ(mot, 0xBAu);
    ChampsNatifVersFichier(&mot, 4, 4);
    EXPECT_EQ(ValeurFichier(mot), 0xABu);
}

TEST(ChampsDeBits, SeptBitsPuisVingtCinq)
{
    // Bit 31 of the file value (field 1) becomes bit 0 of the native word.
    uint32_t mot = DepuisValeurFichier(0x80000000u);
    ChampsFichierVersNatif(&mot, 1, 1, 1, 1, 1, 1, 1, 25);
    EXPECT_EQ(mot, 1u);
    // Bit 25 (field 7) becomes bit 6; the 25-bit field moves up by 7.
    mot = DepuisValeurFichier(0x02000000u | 0x1FFFFFFu);
    ChampsFichierVersNatif(&mot, 1, 1, 1, 1, 1, 1, 1, 25);
    EXPECT_EQ(mot, 0x40u | (0x1FFFFFFu << 7));
    // A five-field example, field by field.
    mot = DepuisValeurFichier((0x3u << 30) | (0x5u << 27) | (0x1Fu << 22) | (0x0u << 10) | 0x2ABu);
    ChampsFichierVersNatif(&mot, 2, 3, 5, 12, 10);
    EXPECT_EQ(mot, 0x3u | (0x5u << 2) | (0x1Fu << 5) | (0x0u << 10) | (0x2ABu << 22));
}

TEST(ChampsDeBits, AllerRetourPourChaqueNombreDeChamps)
{
    std::mt19937 alea(7);
    for (int essai = 0; essai < 500; ++essai) {
        const uint32_t original = static_cast<uint32_t>(alea());
        uint32_t l[8];
        // Random widths adding up to 32 for each count.
        auto largeurs = [&](int n) {
            uint32_t reste = 32;
            for (int k = 0; k < n - 1; ++k) {
                l[k] = 1 + alea() % (reste - (n - 1 - k));  // leaves at least 1 per field
                reste -= l[k];
            }
            l[n - 1] = reste;
        };
        uint32_t m;
        largeurs(2);
        m = original;
        ChampsFichierVersNatif(&m, l[0], l[1]);
        ChampsNatifVersFichier(&m, l[0], l[1]);
        EXPECT_EQ(m, original);
        largeurs(3);
        m = original;
        ChampsFichierVersNatif(&m, l[0], l[1], l[2]);
        ChampsNatifVersFichier(&m, l[0], l[1], l[2]);
        EXPECT_EQ(m, original);
        largeurs(4);
        m = original;
        ChampsNatifVersFichier(&m, l[0], l[1], l[2], l[3]);
        ChampsFichierVersNatif(&m, l[0], l[1], l[2], l[3]);
        EXPECT_EQ(m, original);
        largeurs(5);
        m = original;
        ChampsFichierVersNatif(&m, l[0], l[1], l[2], l[3], l[4]);
        ChampsNatifVersFichier(&m, l[0], l[1], l[2], l[3], l[4]);
        EXPECT_EQ(m, original);
        largeurs(8);
        m = original;
        ChampsFichierVersNatif(&m, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]);
        ChampsNatifVersFichier(&m, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]);
        EXPECT_EQ(m, original);
    }
}

TEST(ChampsDeBits, MotNulIgnore)
{
    ChampsFichierVersNatif(nullptr, 8, 24);
    ChampsNatifVersFichier(nullptr, 1, 1, 1, 1, 1, 1, 1, 25);
    SUCCEED();
}

// Only words of 2, 3, 4, 5 or 8 fields have a conversion.
template <typename... Largeurs>
constexpr bool ConversionOffertePour(Largeurs... largeurs)
{
    return requires(uint32_t * mot)
    {
        ChampsFichierVersNatif(mot, largeurs...);
        ChampsNatifVersFichier(mot, largeurs...);
    };
}
static_assert(ConversionOffertePour(8, 24) && ConversionOffertePour(1, 2, 3) && ConversionOffertePour(1, 2, 3, 4) &&
              ConversionOffertePour(1, 2, 3, 4, 5) && ConversionOffertePour(1, 1, 1, 1, 1, 1, 1, 25));
static_assert(!ConversionOffertePour(32) && !ConversionOffertePour(1, 1, 1, 1, 1, 27) &&
              !ConversionOffertePour(1, 1, 1, 1, 1, 1, 26));
