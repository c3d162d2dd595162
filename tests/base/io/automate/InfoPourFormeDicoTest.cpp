// The stored form of a word record: written and read back, its defaults
// (representative, frequency by category) and the refusals of a cut or
// oversized record.
#include "base/io/InfoPourFormeDico.h"

#include <gtest/gtest.h>

#include "base/text/EntiersCompacts.h"
#include "base/text/TamponMemoire.h"

TEST(InfoPourFormeDico, AllerRetourAvecLesLongueursDAffixes)
{
    bdx::InfoPourFormeDico a;
    // 70123 needs more than 16 bits and the suffix length 300 more than 8, so a field narrowed on
    // the way would not compare equal.
    a.monNoMot = 70123;
    a.monNoMotRepresentant = 9;
    // 44 differs from 25, the default for category 151, so getting it back shows that the stored
    // frequency was used.
    a.maFreq = 44;
    a.mesNosFlexions.AjouteFin(42);
    a.mesNosFlexions.AjouteFin(3);
    a.maCateg = 151;
    a.booleens = 0x008 | 0x200 | 0x400 | 0x003;
    a.maLgPrefixe = 4;
    a.maLgSuffixe = 300;
    bdx::TamponMemoire t(16);
    a.Ecris(t);
    bdx::TamponMemoire lu(reinterpret_cast<char*>(t.DonneDonnees()), t.DonneTaille());
    bdx::InfoPourFormeDico b;
    ASSERT_TRUE(b.Lis(lu));
    EXPECT_EQ(b.monNoMot, 70123u);
    EXPECT_EQ(b.monNoMotRepresentant, 9u);
    EXPECT_EQ(b.maFreq, 44u);
    // The size is asserted first because the two lines after it index the list.
    ASSERT_EQ(b.mesNosFlexions.DonneTaille(), 2u);
    EXPECT_EQ(b.mesNosFlexions[0], 42);
    EXPECT_EQ(b.mesNosFlexions[1], 3);
    EXPECT_EQ(b.maCateg, 151u);
    EXPECT_EQ(b.booleens, a.booleens);
    EXPECT_EQ(b.maLgPrefixe, 4u);
    EXPECT_EQ(b.maLgSuffixe, 300u);
}

TEST(InfoPourFormeDico, ValeursParDefautALaLecture)
{
    bdx::InfoPourFormeDico a;
    a.monNoMot = 12;
    a.monNoMotRepresentant = 12;  // stored 0
    a.maCateg = 45;
    bdx::TamponMemoire t(16);
    a.Ecris(t);
    // 12, 0, 0, 0 codes, 45, 0: six bytes, no affix lengths.
    ASSERT_EQ(t.DonneTaille(), 6);
    EXPECT_EQ(t.DonneDonnees()[1], 0x80);  // the compact 0
    bdx::TamponMemoire lu(reinterpret_cast<char*>(t.DonneDonnees()), t.DonneTaille());
    bdx::InfoPourFormeDico b;
    ASSERT_TRUE(b.Lis(lu));
    // A representative stored as 0 is read as the word's own number, hence 12.
    EXPECT_EQ(b.monNoMotRepresentant, 12u);
    // The frequency was stored as 0 too, and reading replaces it with the default of category 45.
    EXPECT_EQ(b.maFreq, 25u);  // the nouns' default
    // Categories outside the groups at 30 and 25 get 60, including 0. Neighbours can differ: 2
    // gives 30 and 3 gives 60, as do 59 and 60.
    struct Cas {
        uint32_t categorie, frequence;
    } cas[] = {{1, 30},  {2, 30},  {54, 30},  {59, 30}, {129, 30}, {35, 25},
               {51, 25}, {68, 25}, {151, 25}, {3, 60},  {60, 60},  {0, 60}};
    for (const Cas& c : cas) EXPECT_EQ(bdx::InfoPourFormeDico::FrequenceParDefaut(c.categorie), c.frequence);
}

TEST(InfoPourFormeDico, EnregistrementCoupeOuDemesureRefuse)
{
    bdx::InfoPourFormeDico a;
    a.monNoMot = 5;
    a.maCateg = 45;
    a.booleens = 0x400;
    a.maLgSuffixe = 2;
    bdx::TamponMemoire t(16);
    a.Ecris(t);
    // Tries each length from 0 to one byte short of the full record, so a cut at whichever byte
    // must make Lis return false. A new b each turn keeps one attempt from affecting the next.
    for (long n = 0; n < t.DonneTaille(); ++n) {
        bdx::TamponMemoire lu(reinterpret_cast<char*>(t.DonneDonnees()), n);
        bdx::InfoPourFormeDico b;
        EXPECT_FALSE(b.Lis(lu)) << n;
    }
    // 256 inflection codes announced.
    bdx::TamponMemoire trop(16);
    // In stored order these are the word number, the representative, the frequency and the number
    // of inflection codes.
    for (uint64_t v : {1ull, 0ull, 0ull, 256ull}) bdx::EcrisEntierCompact(trop, v);
    bdx::TamponMemoire lu(reinterpret_cast<char*>(trop.DonneDonnees()), trop.DonneTaille());
    bdx::InfoPourFormeDico b;
    EXPECT_FALSE(b.Lis(lu));
    // A number beyond 32 bits.
    bdx::TamponMemoire grand(16);
    // The word number comes first in the record, so 2 to the power 40 is read as monNoMot, a
    // 32-bit field.
    bdx::EcrisEntierCompact(grand, 1ull << 40);
    bdx::TamponMemoire lu2(reinterpret_cast<char*>(grand.DonneDonnees()), grand.DonneTaille());
    EXPECT_FALSE(b.Lis(lu2));
}
