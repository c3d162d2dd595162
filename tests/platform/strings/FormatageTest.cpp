// printf-style formatting with the platform's string directives.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <climits>
#include <clocale>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/strings/Chaine.h"
#include "platform/strings/Formatage.h"

namespace {

TEST(PlatFormatage, ConversionsDuC)
{
    struct Cas {
        std::u16string obtenu;
        std::u16string attendu;
    };
    // Some results need a word. %hhd keeps the low byte, 300 - 256 = 44, and %hd the low 16 bits,
    // 70000 - 65536 = 4464. 2.5 with %.0f and 2.25 with %.1f are exact ties in binary and round to
    // the even digit, 2 and 2.2.
    const Cas cas[] = {
        {plat::Formate(u"%d|%5d|%-5d|%05d|%+d", 42, 42, 42, 42, 42), u"42|   42|42   |00042|+42"},
        {plat::Formate(u"%i %u %o %x %X %#x", -7, 7u, 8, 255, 255, 255), u"-7 7 10 ff FF 0xff"},
        {plat::Formate(u"%ld %lld %zu %hhd %hd", 1L << 40, -(1LL << 50), std::size_t{9}, 300, 70000),
         u"1099511627776 -1125899906842624 9 44 4464"},
        {plat::Formate(u"%.2f %e %g %.0f %10.3f", 3.14159, 1.5, 0.0001, 2.5, -1.0),
         u"3.14 1.500000e+00 0.0001 2     -1.000"},
        {plat::Formate(u"%*d|%-*d|%.*f", 4, 1, 3, 2, 1, 2.25), u"   1|2  |2.2"},
        {plat::Formate(u"%s|%.2s|%6s|%-4s|", "abc", "abc", "abc", "ab"), u"abc|ab|   abc|ab  |"},
        {plat::Formate(u"%c%C%S", 'x', 0x2009, u"\u00e9t\u00e9"), u"x\u2009\u00e9t\u00e9"},
        {plat::Formate(u"100%% %Lf", 1.5L), u"100% 1.500000"},
        {plat::Formate(u"%s %S %@", static_cast<const char*>(nullptr), static_cast<const UniChar*>(nullptr),
                       static_cast<const plat::Chaine*>(nullptr)),
         u"(null) (null) (null)"},
        {plat::Formate(u"%y%d", 3), u"%y3"},  // unknown conversion copied, consumes nothing
        {plat::Formate(u"fin %"), u"fin %"},
        {plat::Formate(u"caf\u00e9 %s", "cr\xc3\xa8me"), u"caf\u00e9 cr\u00e8me"},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu);
}

TEST(PlatFormatage, LargeursExtremesBornees)
{
    // The most negative width argument means left alignment, without
    // overflow; widths beyond 999999 are cut to it.
    const std::u16string gauche = plat::Formate(u"%*d|", INT_MIN, 7);
    // INT_MIN has no positive counterpart in an int, so plainly negating it would overflow. The
    // field is 999999 units, plus the bar.
    ASSERT_EQ(gauche.size(), 999999u + 1);
    EXPECT_EQ(gauche.substr(0, 2), u"7 ");
    EXPECT_EQ(gauche.back(), u'|');
    EXPECT_EQ(plat::Formate(u"%*s", INT_MAX, "x").size(), 999999u);
    // A width written in the format is held to the same limit as one passed as an argument.
    EXPECT_EQ(plat::Formate(u"%99999999d", 5).size(), 999999u);
}

TEST(PlatFormatage, DirectiveObjet)
{
    plat::Chaine* c = plat::Chaine::Cree(u"\u00e9l\u00e8ve", 5);
    // Width and precision count UTF-16 units, not UTF-8 bytes: the word has 5 units and 7 bytes,
    // so %8@ adds three spaces and %.2@ keeps two letters.
    EXPECT_EQ(plat::Formate(u"[%@] [%8@] [%-7@] [%.2@]", c, c, c, c),
              u"[\u00e9l\u00e8ve] [   \u00e9l\u00e8ve] [\u00e9l\u00e8ve  ] [\u00e9l]");
    c->Relache();
}

TEST(PlatFormatage, PrecisionDeSBorneLaLecture)
{
    // The array has no terminator, so looking for one before applying the precision would read
    // past its end.
    const char pasDeNul[3] = {'a', 'b', 'c'};
    EXPECT_EQ(plat::Formate(u"%.3s", pasDeNul), u"abc");
}

TEST(PlatFormatage, NRefuse)
{
    int temoin = 1234;
    // %n prints and stores nothing but still consumes its pointer; otherwise %d would take the
    // pointer instead of 5.
    EXPECT_EQ(plat::Formate(u"ab%ncd%d", &temoin, 5), u"abcd5");
    EXPECT_EQ(temoin, 1234);
}

// Puts a French numeric locale (decimal comma) in place. A machine whose
// system has not generated it gets one compiled for this process: localedef
// writes it into a folder of ours (`dossierCompile`, removed by the caller),
// which LOCPATH then names.
bool MetsLocaleNumeriqueFrancaise(std::string& dossierCompile)
{
    if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr) return true;
    char modele[] = "/tmp/elvorin-locale-XXXXXX";
    // mkdtemp fills in the X's in place, so the returned pointer refers to the local array and is
    // good only within this function.
    const char* dossier = ::mkdtemp(modele);
    if (dossier == nullptr) return false;
    // Set before anything else can fail, so that the caller removes the folder even when no locale
    // comes out of it.
    dossierCompile = dossier;
    const std::string sortie = std::string(dossier) + "/fr_FR.UTF-8";
    const char* arguments[] = {"localedef", "-i", "fr_FR", "-f", "UTF-8", sortie.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns an error number directly, 0 when the child was
    // started.
    if (::posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0)
        return false;
    // The exit status is not examined: the last setlocale tells whether a usable locale was made.
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    ::setenv("LOCPATH", dossier, 1);
    return std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
}

TEST(PlatFormatage, NombresEnLocaleC)
{
    // With a null name setlocale only reports the current locale. The text is copied on the next
    // line because a later call may overwrite it.
    const char* ancienne = std::setlocale(LC_NUMERIC, nullptr);
    const std::string sauvegarde = ancienne ? ancienne : "C";
    std::string dossierCompile;
    const bool miseEnPlace = MetsLocaleNumeriqueFrancaise(dossierCompile);
    const std::string virgule = miseEnPlace ? std::localeconv()->decimal_point : "";
    const std::u16string texte = plat::Formate(u"%.1f", 2.5);
    // The locale and the folder are restored before the assertions, since a failed ASSERT leaves
    // the function at once.
    std::setlocale(LC_NUMERIC, sauvegarde.c_str());
    if (!dossierCompile.empty()) {
        ::unsetenv("LOCPATH");
        std::filesystem::remove_all(dossierCompile);
    }
    ASSERT_TRUE(miseEnPlace) << "no fr_FR.UTF-8 locale, and localedef could not compile one";
    // Without a decimal comma really in force, the "2.5" below would prove nothing.
    ASSERT_EQ(virgule, ",");
    EXPECT_EQ(texte, u"2.5");
}

TEST(PlatFormatage, DecodeurDeLAppelant)
{
    const plat::DecodeurCString latin1 = [](std::string_view octets, std::u16string& sortie) {
        // Each byte becomes the unit of the same value. Through a signed char, 0xE9 would turn
        // into 0xFFE9 instead of U+00E9.
        for (char o : octets) sortie.push_back(static_cast<unsigned char>(o));
    };
    // This variadic lambda exists only to obtain the va_list that FormateV takes.
    auto formate = [&](const char16_t* format, ...) {
        va_list args;
        va_start(args, format);
        std::u16string r = plat::FormateV(format, args, latin1);
        va_end(args);
        return r;
    };
    // Both %s and %c go through the caller's decoder; these lone bytes would not be valid UTF-8.
    EXPECT_EQ(formate(u"%s%c", "\xe9t\xe9", '\xe0'), u"\u00e9t\u00e9\u00e0");
}

}  // namespace
