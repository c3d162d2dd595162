/*
 * Collects French names for countries, languages, currencies and measurement units from ICU's own
 * data, each paired with its code. The four lists are built independently in the same way:
 * enumerate the codes, ask ICU for the French name, and skip a code that has none. Currencies and
 * units are sorted by code, while countries and languages stay in ICU's order. A failed
 * enumeration of currencies or units throws, whereas a failure on a single item only drops that
 * item.
 */
#include "engine/lexicon/generateur/LecteurNomsIcu.h"

#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/ulocdata.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

const icu::Locale& Francais()
{
    static const icu::Locale fr("fr");
    return fr;
}

std::string Utf8(const icu::UnicodeString& s)
{
    std::string r;
    s.toUTF8String(r);
    return r;
}

// ICU warnings are not failures, so they pass through here silently.
void Verifie(UErrorCode statut, const char* quoi)
{
    if (U_FAILURE(statut)) throw std::runtime_error(std::string("ICU: ") + quoi + ": " + u_errorName(statut));
}

}  // namespace

std::vector<NomIcu> LecteurNomsIcu::Pays()
{
    std::vector<NomIcu> r;
    for (const char* const* c = icu::Locale::getISOCountries(); *c != nullptr; ++c) {
        icu::UnicodeString nom;
        // The empty language makes a locale that holds the country alone.
        icu::Locale("", *c).getDisplayCountry(Francais(), nom);
        // A code without a French name comes back as the code itself.
        if (nom.isEmpty() || nom == icu::UnicodeString(*c, -1, US_INV)) continue;
        r.push_back({*c, Utf8(nom)});
    }
    return r;
}

std::vector<NomIcu> LecteurNomsIcu::Langues()
{
    std::vector<NomIcu> r;
    for (const char* const* c = icu::Locale::getISOLanguages(); *c != nullptr; ++c) {
        icu::UnicodeString nom;
        icu::Locale(*c).getDisplayLanguage(Francais(), nom);
        if (nom.isEmpty() || nom == icu::UnicodeString(*c, -1, US_INV)) continue;
        r.push_back({*c, Utf8(nom)});
    }
    return r;
}

std::vector<NomIcu> LecteurNomsIcu::Monnaies()
{
    UErrorCode statut = U_ZERO_ERROR;
    // The enumeration is owned before the status is checked, so it is closed on every way out,
    // including a throw from Verifie.
    std::unique_ptr<UEnumeration, void (*)(UEnumeration*)> codes(ucurr_openISOCurrencies(UCURR_ALL, &statut),
                                                                 uenum_close);
    Verifie(statut, "currencies");
    std::vector<NomIcu> r;
    for (;;) {
        int32_t longueur = 0;
        const char* code = uenum_next(codes.get(), &longueur, &statut);
        // Checked before the null test: a null code also comes with an error, which would
        // otherwise pass for the end of the list.
        Verifie(statut, "currencies");
        if (code == nullptr) break;
        icu::UnicodeString iso(code, -1, US_INV);
        UBool choix = false;
        int32_t n = 0;
        // A status of its own for each currency keeps one missing name from ending the
        // enumeration, whose status is `statut`.
        UErrorCode s = U_ZERO_ERROR;
        const UChar* nom = ucurr_getName(iso.getTerminatedBuffer(), "fr", UCURR_LONG_NAME, &choix, &n, &s);
        // Without a French name ICU answers the code.
        if (U_FAILURE(s) || s == U_USING_DEFAULT_WARNING || nom == nullptr) continue;
        icu::UnicodeString texte(nom, n);
        if (texte == iso) continue;
        r.push_back({code, Utf8(texte)});
    }
    std::sort(r.begin(), r.end(), [](const NomIcu& a, const NomIcu& b) { return a.code < b.code; });
    return r;
}

std::vector<NomIcu> LecteurNomsIcu::Unites()
{
    UErrorCode statut = U_ZERO_ERROR;
    // The call without a buffer only counts the units, and reports that as a buffer overflow. The
    // status must be reset afterwards, because ICU functions do nothing when handed a failed one.
    const int32_t n = icu::MeasureUnit::getAvailable(nullptr, 0, statut);
    statut = U_ZERO_ERROR;
    std::vector<icu::MeasureUnit> unites(static_cast<std::size_t>(n));
    icu::MeasureUnit::getAvailable(unites.data(), n, statut);
    Verifie(statut, "measurement units");
    std::vector<NomIcu> r;
    for (const icu::MeasureUnit& u : unites) {
        const std::string type = u.getType();
        // Currencies have their own list; "none" is the unit of a bare number.
        if (type == "currency" || type == "none") continue;
        UErrorCode s = U_ZERO_ERROR;
        // Units are named by formatting the quantity 1, which yields the singular. An error in
        // formatInt stays in `s` through toString, so one check after both is enough.
        const icu::number::FormattedNumber f = icu::number::NumberFormatter::withLocale(Francais())
                                                   .unit(u)
                                                   .unitWidth(UNUM_UNIT_WIDTH_FULL_NAME)
                                                   .formatInt(1, s);
        const icu::UnicodeString texte = f.toString(s);
        if (U_FAILURE(s)) continue;
        // "1 kilomètre": the name after the number and its space.
        int32_t i = 0;
        while (i < texte.length() && (u_isdigit(texte.charAt(i)) || u_isUWhiteSpace(texte.charAt(i)) ||
                                      texte.charAt(i) == 0x202F || texte.charAt(i) == 0xA0))
            ++i;
        // With "1 kilomètre", `i` stops at 2 and "kilomètre" remains. Zero means that the text
        // does not start with the number, and reaching the end means that no name follows it; both
        // are skipped.
        if (i == 0 || i >= texte.length()) continue;
        r.push_back({type + "-" + u.getSubtype(), Utf8(texte.tempSubString(i))});
    }
    std::sort(r.begin(), r.end(), [](const NomIcu& a, const NomIcu& b) { return a.code < b.code; });
    return r;
}

std::string LecteurNomsIcu::Version()
{
    UVersionInfo cldr;
    UErrorCode s = U_ZERO_ERROR;
    ulocdata_getCLDRVersion(cldr, &s);
    char texte[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(cldr, texte);
    // U_ICU_VERSION is fixed when compiling, while the CLDR version is asked of the data at run
    // time; "?" replaces the latter if that fails.
    return std::string("ICU ") + U_ICU_VERSION + ", CLDR " + (U_SUCCESS(s) ? texte : "?");
}

// Keeps the first word: "dollar américain" gives "dollar", and a name without a space is kept
// whole. The result is empty when the name is empty or starts with a space, a digit or another
// ASCII character that is not a letter. A first byte of 0x80 or more is accepted, so that "écu"
// passes.
std::string NomTete(const std::string& nom)
{
    const std::size_t fin = nom.find(' ');
    std::string t = nom.substr(0, fin);
    if (t.empty()) return t;
    const auto c = static_cast<unsigned char>(t[0]);
    if (c < 0x80 && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return std::string();
    return t;
}
