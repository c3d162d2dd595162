// Storage, sharing, construction, assignment and basic comparisons of
// UniChaine.

#include "base/text/UniChaine.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "base/text/Exception.h"
#include "platform/strings/Collation.h"

namespace {

plat::Chaine* VideConstante()
{
    // Retaining and releasing the constant empty string does nothing, and it
    // is never changed (it is immutable): holding it through a non-const
    // pointer is harmless.
    return const_cast<plat::Chaine*>(plat::Chaine::ChaineVide());
}

// The length to decode for all the bytes of a standard string: a byte count,
// but for UTF-16 a count of units, so that no byte past the string is read
// (an odd last byte is not a whole unit and is left out).
int LongueurDecodage(const std::string& chaine, UniChaine::eCodage codage)
{
    std::size_t n = chaine.size();
    if (codage == UniChaine::kCodageUTF16) n /= sizeof(UniChar);
    return static_cast<int>(std::min<std::size_t>(n, INT32_MAX));
}

}  // namespace

// ---- Construction

UniChaine::UniChaine() = default;

UniChaine::UniChaine(const UniChaine& autre)
    : bdx::Objet(autre), monImpl(autre.monImpl ? autre.monImpl->Retiens() : VideConstante())
{
    // The text is now shared: whichever side changes first copies it. A
    // source already shared is not written to, so shared constants can be
    // copied from any thread.
    if (autre.modifiable) autre.modifiable = false;
}

UniChaine::UniChaine(UniChaine&& autre) noexcept
    : bdx::Objet(autre), monImpl(autre.monImpl), modifiable(autre.modifiable)
{
    autre.monImpl = nullptr;
    autre.modifiable = false;
}

UniChaine::UniChaine(const char* cstr, eCodage codage, int longueur)
{
    DecodeCString(cstr, codage, longueur, false);
}

UniChaine::UniChaine(const std::string& chaine, eCodage codage)
{
    DecodeCString(chaine.data(), codage, LongueurDecodage(chaine, codage), false);
}

UniChaine::UniChaine(const UniChar* unites, int longueur)
{
    if (!unites) return;
    std::size_t n;
    if (longueur < 0)
        n = std::u16string_view(unites).size();
    else
        n = static_cast<std::size_t>(longueur);
    monImpl = plat::Chaine::Cree(unites, n);
}

UniChaine::UniChaine(const plat::Chaine* chaine)
    : monImpl(chaine ? const_cast<plat::Chaine*>(chaine->Retiens()) : nullptr)
{}

UniChaine::UniChaine(plat::Chaine* chaineMutable)
    : monImpl(chaineMutable ? chaineMutable->Retiens() : nullptr),
      modifiable(chaineMutable != nullptr && chaineMutable->EstMutable())
{}

UniChaine::UniChaine(eCodage codage, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::u16string texte = Formate(codage, format, args);
    va_end(args);
    if (!texte.empty()) monImpl = plat::Chaine::Cree(texte.data(), texte.size());
}

UniChaine::~UniChaine()
{
    if (monImpl) monImpl->Relache();
    if (monCStr) std::free(monCStr);
}

// ---- Sharing

plat::Chaine* UniChaine::RendsModifiable(std::size_t enPlus)
{
    if (!monImpl) {
        monImpl = plat::Chaine::CreeMutable(enPlus);
    } else if (!modifiable) {
        plat::Chaine* copie = plat::Chaine::CreeCopieMutable(*monImpl, enPlus);
        monImpl->Relache();
        monImpl = copie;
    }
    modifiable = true;
    return monImpl;
}

const plat::Chaine* UniChaine::DonneChaine() const
{
    return monImpl ? monImpl : plat::Chaine::ChaineVide();
}

plat::Chaine* UniChaine::DonneChaineMutable()
{
    return RendsModifiable();
}

std::u16string_view UniChaine::Vue() const
{
    return monImpl ? monImpl->Vue() : std::u16string_view();
}

void UniChaine::LibereCache()
{
    std::free(monCStr);
    monCStr = nullptr;
    maLongueurTamponCStr = 0;
}

// ---- Assignment

UniChaine& UniChaine::operator=(const UniChaine& autre)
{
    LibereCache();
    return Mets(autre);
}

UniChaine& UniChaine::Mets(const UniChaine& autre)
{
    if (&autre == this) return *this;
    if (!autre.monImpl) {
        if (monImpl) Vide();
        return *this;
    }
    // The other text may be this string's own platform string (shared or
    // wrapped twice): Remplace copes with a source inside its own text.
    const plat::Chaine* source = autre.monImpl;
    source->Retiens();
    RendsModifiable(source->Longueur())->Mets(source->Unites(), source->Longueur());
    source->Relache();
    return *this;
}

UniChaine& UniChaine::Mets(const char* cstr, eCodage codage, int longueur)
{
    if (!EstVide()) Vide();
    DecodeCString(cstr, codage, longueur, false);
    return *this;
}

UniChaine& UniChaine::Mets(const std::string& chaine, eCodage codage)
{
    return Mets(chaine.data(), codage, LongueurDecodage(chaine, codage));
}

UniChaine& UniChaine::Vide()
{
    if (!EstVide()) RendsModifiable()->Vide();
    return *this;
}

// ---- Comparisons

int UniChaine::Compare(const UniChaine& autre) const
{
    const std::u16string_view a = Vue();
    const std::u16string_view b = autre.Vue();
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool UniChaine::operator<(const UniChaine& autre) const
{
    return plat::CompareLocaliseSansCasse(Vue(), autre.Vue()) < 0;
}

bool UniChaine::CommencePar(const UniChaine& prefixe) const
{
    return Vue().starts_with(prefixe.Vue());
}

bool UniChaine::TerminePar(const UniChaine& suffixe) const
{
    return Vue().ends_with(suffixe.Vue());
}

UniChar UniChaine::operator[](unsigned int index) const
{
    const int n = Longueur();
    if (index >= static_cast<unsigned int>(n)) throw bdx::exceptions::IndexHorsBorne(static_cast<int>(index), 0, n - 1);
    return monImpl->Unites()[index];
}

std::uint64_t UniChaine::hash() const
{
    return Texte().Hash();
}

std::ostream& operator<<(std::ostream& flux, const UniChaine& chaine)
{
    return flux << chaine.PreteCString(UniChaine::kCodageUTF8);
}
