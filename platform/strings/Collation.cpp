#include "platform/strings/Collation.h"

#include <atomic>
#include <cstring>
#include <memory>

#include <unicode/ucol.h>
#include <unicode/uloc.h>

namespace plat {

namespace {

struct Fermeture {
    void operator()(UCollator* c) const { ucol_close(c); }
};

UCollator* CollateurDuFil()
{
    thread_local std::unique_ptr<UCollator, Fermeture> tCollateur = [] {
        // The C and POSIX locales name no language, and their ICU collation
        // orders by code point with case as a primary difference: the root
        // collation stands for them.
        const char* locale = uloc_getDefault();
        if (std::strncmp(locale, "en_US_POSIX", 11) == 0 || std::strcmp(locale, "c") == 0 ||
            std::strcmp(locale, "posix") == 0)
            locale = "";
        UErrorCode err = U_ZERO_ERROR;
        UCollator* c = ucol_open(locale, &err);
        if (U_FAILURE(err) || !c) {
            err = U_ZERO_ERROR;
            c = ucol_open("", &err);  // root collation
        }
        if (c) {
            err = U_ZERO_ERROR;
            ucol_setStrength(c, UCOL_SECONDARY);
        }
        return std::unique_ptr<UCollator, Fermeture>(c);
    }();
    return tCollateur.get();
}

std::atomic<FonctionCompareLocalise> gComparaisonInstallee{nullptr};

}  // namespace

FonctionCompareLocalise InstalleCompareLocaliseSansCasse(FonctionCompareLocalise f)
{
    return gComparaisonInstallee.exchange(f, std::memory_order_acq_rel);
}

int CompareLocaliseSansCasse(std::u16string_view a, std::u16string_view b)
{
    if (FonctionCompareLocalise f = gComparaisonInstallee.load(std::memory_order_acquire)) return f(a, b);
    return CompareLocaliseSansCassePlateforme(a, b);
}

int CompareLocaliseSansCassePlateforme(std::u16string_view a, std::u16string_view b)
{
    UCollator* c = CollateurDuFil();
    if (!c) {
        // No collator at all: fall back on the order of the units.
        const int r = a.compare(b);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    switch (ucol_strcoll(c, a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()))) {
        case UCOL_LESS: return -1;
        case UCOL_GREATER: return 1;
        default: return 0;
    }
}

}  // namespace plat
