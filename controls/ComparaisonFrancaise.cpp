/*
 * Orders texts mostly through ICU collators. The UTF-16 functions share one French collator per
 * thread, opened on first use and closed when the thread ends; the trimming order ends in that
 * comparison, and the length-first order uses it only to settle ties. The styled-text overloads
 * first decode their plain text from UTF-8, then compare by units, by folded case, with a second
 * per-thread collator for the user's locale, or through the process-wide comparison.
 */
#include "controls/ComparaisonFrancaise.h"

#include <memory>
#include <string>

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include "controls/TexoCharacterSet.h"
#include "platform/strings/Collation.h"
#include "platform/strings/Formatage.h"

namespace {

struct Fermeture {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// The caller owns the result, which is null when opening fails. A locale that ICU replaces by a
// fallback is no failure: it only yields a warning, which U_FAILURE lets through.
UCollator* Ouvre(const char* locale, UColAttributeValue force)
{
    UErrorCode err = U_ZERO_ERROR;
    UCollator* c = ucol_open(locale, &err);
    if (U_FAILURE(err) || !c) {
        if (c) ucol_close(c);
        return nullptr;
    }
    ucol_setStrength(c, force);
    // The outcome of the next call is not examined: the collator is returned even if the attribute
    // was refused.
    err = U_ZERO_ERROR;
    ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &err);
    return c;
}

int Signe(UCollationResult r)
{
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

int OrdreDesUnites(std::u16string_view a, std::u16string_view b)
{
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

std::u16string VersUtf16(const std::string& s)
{
    std::u16string sortie;
    plat::DecodeUTF8(s, sortie);
    return sortie;
}

// Returns a view into `s`, valid only as long as the caller's text. «(Été)» gives «Été», and
// punctuation between words stays. A text without word characters gives an empty view, so two such
// texts compare equal.
std::u16string_view Elague(std::u16string_view s)
{
    size_t debut = 0, fin = s.size();
    while (debut < fin && !TexoCharacterSet::EstCaractereMot(s, debut)) ++debut;
    while (fin > debut && !TexoCharacterSet::EstCaractereMot(s, fin - 1)) --fin;
    return s.substr(debut, fin - debut);
}

}  // namespace

// The thread's unique_ptr keeps ownership: callers must not close the collator, nor use it after
// the thread has ended.
UCollator* CollateurFrancaisDuFil()
{
    // ICU itself falls back from fr_CA to fr and to the root rules; a failed
    // opening tries them in turn.
    thread_local std::unique_ptr<UCollator, Fermeture> tCollateur = [] {
        UCollator* c = Ouvre("fr_CA", UCOL_SECONDARY);
        if (!c) c = Ouvre("fr", UCOL_SECONDARY);
        if (!c) c = Ouvre("", UCOL_SECONDARY);
        return std::unique_ptr<UCollator, Fermeture>(c);
    }();
    return tCollateur.get();
}

int localizedCaseInsensitiveCompare(std::u16string_view a, std::u16string_view b)
{
    UCollator* c = CollateurFrancaisDuFil();
    if (!c) return OrdreDesUnites(a, b);
    return Signe(ucol_strcoll(c, a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size())));
}

int comparaisonTrimmay(std::u16string_view a, std::u16string_view b)
{
    return localizedCaseInsensitiveCompare(Elague(a), Elague(b));
}

int comparaisonPlusLongueChaine(std::u16string_view a, std::u16string_view b)
{
    if (a.size() > b.size()) return -1;
    if (a.size() < b.size()) return 1;
    return localizedCaseInsensitiveCompare(a, b);
}

int compare(const plat::ui::TexteAttribue& a, const plat::ui::TexteAttribue& b)
{
    return OrdreDesUnites(VersUtf16(a.Texte()), VersUtf16(b.Texte()));
}

int caseInsensitiveCompare(const plat::ui::TexteAttribue& a, const plat::ui::TexteAttribue& b)
{
    const std::u16string x = VersUtf16(a.Texte()), y = VersUtf16(b.Texte());
    UErrorCode err = U_ZERO_ERROR;
    // Folding removes case but not accents: «É» equals «é» and differs from «e».
    const int r = u_strCaseCompare(x.data(), static_cast<int32_t>(x.size()), y.data(), static_cast<int32_t>(y.size()),
                                   U_FOLD_CASE_DEFAULT, &err);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int localizedCompare(const plat::ui::TexteAttribue& a, const plat::ui::TexteAttribue& b)
{
    thread_local std::unique_ptr<UCollator, Fermeture> tCollateur = [] {
        // Tertiary strength makes case count, unlike the secondary strength of the French
        // collator.
        UCollator* c = Ouvre(nullptr, UCOL_TERTIARY);  // the user's locale
        if (!c) c = Ouvre("", UCOL_TERTIARY);
        return std::unique_ptr<UCollator, Fermeture>(c);
    }();
    const std::u16string x = VersUtf16(a.Texte()), y = VersUtf16(b.Texte());
    if (!tCollateur) return OrdreDesUnites(x, y);
    return Signe(ucol_strcoll(tCollateur.get(), x.data(), static_cast<int32_t>(x.size()), y.data(),
                              static_cast<int32_t>(y.size())));
}

int localizedCaseInsensitiveCompare(const plat::ui::TexteAttribue& a, const plat::ui::TexteAttribue& b)
{
    // Through the process's comparison, which the library installs.
    return plat::CompareLocaliseSansCasse(VersUtf16(a.Texte()), VersUtf16(b.Texte()));
}
