/*
 * Exercises day numbers and calendar rules, the clock, field extraction from text, process lookup,
 * charset conversion and timing. The calendar tests share one convention: 15 October 1582 is day 1
 * and 4 October 1582, the last Julian day, is day 0, with earlier days negative. The extraction
 * tests call the same function repeatedly on one moving pointer, so each expectation depends on
 * where the previous call stopped.
 */
#include "base/io/DatesEtProcessus.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <ctime>
#include <string>

namespace {

TEST(NumeroJour, ReformeGregorienneEtAnneesJuliennes)
{
    struct Cas {
        int jour, mois, annee;
        long attendu;
    };
    // The ten dates dropped by the reform take no numbers. 1 January 1583 is 79: 17 days from 15
    // to 31 October, 30 in November and 31 in December make 78, plus one.
    const Cas cas[] = {
        {15, 10, 1582, 1},     {4, 10, 1582, 0},  {1, 1, 1583, 79},
        {29, 2, 1500, -30168}, {1, 10, 1582, -3}, {31, 12, 1582, 78},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NumeroJour(c.jour, c.mois, c.annee), c.attendu) << c.jour << "/" << c.mois << "/" << c.annee;
    }
    EXPECT_EQ(NumeroJour(1, 3, 2000) - NumeroJour(28, 2, 2000), 2);
    EXPECT_EQ(NumeroJour(1, 3, 1900) - NumeroJour(28, 2, 1900), 1);
    EXPECT_EQ(NumeroJour(1, 3, 1500) - NumeroJour(28, 2, 1500), 2);  // Julian leap year
    EXPECT_EQ(NumeroJour(1, 0, 2000), kNumeroJourInvalide);
    EXPECT_EQ(NumeroJour(1, 13, 2000), kNumeroJourInvalide);
}

TEST(NumeroJour, JoursConsecutifsEtJourDeLaSemaine)
{
    // Walking day by day from 1 January 1900 to 31 December 2100, every day
    // number is one more than the day before.
    const int joursMois[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Seeds the walk with the eve of its first day; ASSERT_EQ then stops at the first gap instead
    // of reporting every later day.
    long precedent = NumeroJour(31, 12, 1899);
    for (int annee = 1900; annee <= 2100; ++annee) {
        for (int mois = 1; mois <= 12; ++mois) {
            int n = joursMois[mois - 1] + (mois == 2 && EstBissextile(annee) ? 1 : 0);
            for (int jour = 1; jour <= n; ++jour) {
                long numero = NumeroJour(jour, mois, annee);
                ASSERT_EQ(numero, precedent + 1) << jour << "/" << mois << "/" << annee;
                precedent = numero;
            }
        }
    }
    // Day 1 was a Friday; 14 July 1789 was a Tuesday, 1 January 2000 a Saturday.
    auto jourSemaine = [](long n) { return static_cast<int>(((n - 1) % 7 + 7) % 7); };  // 0 Friday
    EXPECT_EQ(jourSemaine(NumeroJour(14, 7, 1789)), 4);
    EXPECT_EQ(jourSemaine(NumeroJour(1, 1, 2000)), 1);
}

TEST(NumeroJour, JourDeLaSemaineDimancheUnSamediSept)
{
    // ((n + 4) mod 7) + 1 numbers the weekdays from Sunday 1 to Saturday 7.
    struct Cas {
        int jour, mois, annee;
        long numero;
        int jourSemaine;
    };
    const Cas cas[] = {{14, 7, 1789, 75514, 3}, {1, 1, 2000, 152385, 7}, {15, 10, 1582, 1, 6}, {4, 10, 1582, 0, 5}};
    for (const auto& c : cas) {
        const long n = NumeroJour(c.jour, c.mois, c.annee);
        EXPECT_EQ(n, c.numero) << c.jour << "/" << c.mois << "/" << c.annee;
        // Day 1 gives 5 + 1 = 6, a Friday. A single modulo is enough because no number in these
        // cases is negative; below -4 the result would fall under 1.
        EXPECT_EQ(((n + 4) % 7) + 1, c.jourSemaine) << c.jour << "/" << c.mois << "/" << c.annee;
    }
}

TEST(EstBissextile, JulienPuisGregorien)
{
    EXPECT_TRUE(EstBissextile(1500));
    EXPECT_FALSE(EstBissextile(1700));
    EXPECT_TRUE(EstBissextile(2000));
    EXPECT_FALSE(EstBissextile(1900));
    EXPECT_TRUE(EstBissextile(2024));
    // Year 0 and negative years are never leap years, even when divisible by 4.
    EXPECT_FALSE(EstBissextile(0));
    EXPECT_FALSE(EstBissextile(-4));
}

TEST(CompareDates, OrdreLexicographique)
{
    EXPECT_EQ(CompareDates(2000, 1, 1, 2000, 1, 1), 0);
    EXPECT_EQ(CompareDates(1999, 12, 31, 2000, 1, 1), -1);
    // The later month decides although the day is smaller: a field counts only when those before
    // it are equal.
    EXPECT_EQ(CompareDates(2000, 2, 1, 2000, 1, 31), 1);
    EXPECT_EQ(CompareDates(2000, 1, 2, 2000, 1, 3), -1);
}

TEST(DonneDateActuelle, DateLocaleDuJour)
{
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    int annee = 0, mois = 0, jour = 0;
    DonneDateActuelle(annee, mois, jour);
    EXPECT_EQ(annee, local.tm_year + 1900);
    EXPECT_EQ(mois, local.tm_mon + 1);
    // The day is only bounded because midnight may pass between the two clock readings; year and
    // month are compared exactly.
    EXPECT_GE(jour, 1);
    EXPECT_LE(jour, 31);
}

TEST(DonneTempsActuel, FacteurSurSoixante)
{
    uint32_t avant = DonneTempsActuel(100);
    ::usleep(100000);
    uint32_t apres = DonneTempsActuel(100);
    // A tenth of a second at 100 units per second is 10; the bound of 9 leaves one unit for
    // rounding. The unsigned difference stays right if the counter wraps between the readings.
    EXPECT_GE(static_cast<uint32_t>(apres - avant), 9u);
    EXPECT_EQ(DonneTempsActuel(0), 0u);
}

TEST(ExtraisChamp, ChampsSeparateurEtFin)
{
    const char texte[] = "a,b";
    const char* p = texte;
    char champ[8];
    EXPECT_TRUE(ExtraisChamp(p, ',', '\0', champ, sizeof champ));
    EXPECT_STREQ(champ, "a");
    EXPECT_TRUE(ExtraisChamp(p, ',', '\0', champ, sizeof champ));
    EXPECT_STREQ(champ, "b");
    // False means that the pointer was already at the end when called, not that the field was
    // empty; the buffer is still set to an empty string.
    EXPECT_FALSE(ExtraisChamp(p, ',', '\0', champ, sizeof champ));
    EXPECT_STREQ(champ, "");

    const char vide[] = ",x\n";
    p = vide;
    EXPECT_TRUE(ExtraisChamp(p, ',', '\n', champ, sizeof champ));  // empty field, separator consumed
    EXPECT_STREQ(champ, "");
    EXPECT_TRUE(ExtraisChamp(p, ',', '\n', champ, sizeof champ));
    EXPECT_STREQ(champ, "x");
    EXPECT_EQ(*p, '\n');  // the end byte is not consumed
    EXPECT_FALSE(ExtraisChamp(p, ',', '\n', champ, sizeof champ));
}

TEST(ExtraisChamp, CapaciteDuTamponEtFinDeTexte)
{
    const char texte[] = "abcdefghij;k";
    const char* p = texte;
    // Filled with non-zero bytes so that a missing terminator would show. Four bytes hold three
    // characters and the NUL.
    char champ[4] = {'?', '?', '?', '?'};
    EXPECT_TRUE(ExtraisChamp(p, ';', '\n', champ, sizeof champ));
    EXPECT_STREQ(champ, "abc");  // truncated to the capacity
    EXPECT_EQ(*p, 'k');          // the whole field was skipped
    // The end byte never comes: the NUL of the text stops the copy.
    EXPECT_TRUE(ExtraisChamp(p, ';', '\n', champ, sizeof champ));
    EXPECT_STREQ(champ, "k");
    EXPECT_EQ(*p, '\0');
    EXPECT_FALSE(ExtraisChamp(p, ';', '\n', champ, sizeof champ));
    const char* q = texte;
    // With no buffer the field is still skipped, along with its separator.
    EXPECT_TRUE(ExtraisChamp(q, ';', '\n', nullptr, 0));
    EXPECT_EQ(*q, 'k');
}

TEST(Processus, TrouveApplicationEtTrouveProcessusSelon)
{
    ProcessSerialNumber psn{};
    EXPECT_FALSE(TrouveApplication(plat::CodeQuatreCar("Zq9!"), psn));
    EXPECT_FALSE(TrouveApplication(0, psn));
    pid_t moi = ::getpid();
    // The test's own process is sure to exist, and its pid must come back in the low half of the
    // serial number.
    ASSERT_TRUE(TrouveProcessusSelon([moi](const plat::DescriptionProcessus& d) { return d.pid == moi; }, psn));
    EXPECT_EQ(psn.lowLongOfPSN, static_cast<uint32_t>(moi));
    EXPECT_FALSE(TrouveProcessusSelon([](const plat::DescriptionProcessus&) { return false; }, psn));
}

TEST(Chrono, SansMesure)
{
    DemarreChrono(3);
    // A chrono that was started but has no measure yet answers -1.
    EXPECT_EQ(DonneChrono(3), -1.0);
    EXPECT_EQ(DonneVersionSysteme(), 0x1068);
}

}  // namespace

#include "base/io/ChronoTrace.h"

namespace {

TEST(ConvertisCodage, EntreCodagesDansLaTailleDonnee)
{
    char destination[16];
    EXPECT_STREQ(
        ConvertisCodage("\x8E"
                        "t\x8E",
                        -1, UniChaine::kCodageMacRoman, destination, sizeof destination, UniChaine::kCodageUTF8),
        "\xC3\xA9t\xC3\xA9");
    // The length counts source bytes: 5 covers two accented letters of two bytes each and the t,
    // so the rest is ignored.
    EXPECT_STREQ(ConvertisCodage("\xC3\xA9t\xC3\xA9 trop long", 5, UniChaine::kCodageUTF8, destination,
                                 sizeof destination, UniChaine::kCodageWindowsLatin1),
                 "\xE9t\xE9");
    // Cut at a whole character: 3 bytes hold "é" (2) and the terminator.
    char petit[4];
    EXPECT_STREQ(
        ConvertisCodage("\x8E\x8E", -1, UniChaine::kCodageMacRoman, petit, sizeof petit, UniChaine::kCodageUTF8),
        "\xC3\xA9");
    EXPECT_EQ(ConvertisCodage("x", -1, UniChaine::kCodageMacRoman, nullptr, 0, UniChaine::kCodageUTF8), nullptr);
}

TEST(ChronoTrace, EcritLeLibelleEtLaDuree)
{
    testing::internal::CaptureStderr();
    {
        // The line is written when the object is destroyed, so the inner block must end before the
        // captured output is collected.
        ChronoTrace chrono(UniChaine("analyse é", UniChaine::kCodageUTF8));
    }
    std::string sortie = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sortie.rfind("analyse é : ", 0), 0u) << sortie;
    EXPECT_EQ(sortie.back(), '\n');
    double secondes = std::stod(sortie.substr(std::string("analyse é : ").size()));
    EXPECT_GE(secondes, 0.0);
    EXPECT_LT(secondes, 60.0);
}

}  // namespace
