/*
 * Keeps a string's object and its first units in one block; the units move to a separate heap
 * array when Reserve needs more room than that. Each change checks mutability first, and the
 * editing shortcuts of the class all go through Remplace. Creation gives one reference, and
 * Relache destroys and frees by hand what Alloue built with placement new.
 */
#include "platform/strings/Chaine.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace plat {

Chaine::Chaine(bool estMutable, std::size_t capaciteInterne)
    : monMutable(estMutable),
      maCapacite(capaciteInterne),
      maCapaciteInterne(capaciteInterne),
      mesUnites(UnitesInternes())
{}

Chaine::~Chaine()
{
    if (mesUnites != UnitesInternes()) delete[] mesUnites;
}

Chaine* Chaine::Alloue(bool estMutable, std::size_t capaciteInterne)
{
    void* bloc = ::operator new(sizeof(Chaine) + capaciteInterne * sizeof(UniChar));
    return new (bloc) Chaine(estMutable, capaciteInterne);
}

Chaine* Chaine::Cree(const UniChar* unites, std::size_t n)
{
    Chaine* c = Alloue(false, n);
    if (n) std::memcpy(c->mesUnites, unites, n * sizeof(UniChar));
    c->maLongueur = n;
    return c;
}

Chaine* Chaine::CreeMutable(std::size_t capacite)
{
    return Alloue(true, capacite);
}

Chaine* Chaine::CreeCopieMutable(const Chaine& source, std::size_t enPlus)
{
    const std::size_t n = source.maLongueur;
    // A little slack so that a copy made just before a small change does not
    // have to grow right away.
    Chaine* c = Alloue(true, n + std::max<std::size_t>(enPlus, 8));
    if (n) std::memcpy(c->mesUnites, source.mesUnites, n * sizeof(UniChar));
    c->maLongueur = n;
    return c;
}

const Chaine* Chaine::ChaineVide()
{
    static const Chaine* const sVide = [] {
        Chaine* c = Alloue(false, 0);
        c->monPermanent = true;
        return c;
    }();
    return sVide;
}

const Chaine* Chaine::Retiens() const
{
    // Relaxed order is enough here: the caller already has a reference, and the ordering needed
    // before the free comes from Relache.
    if (!monPermanent) mesReferences.fetch_add(1, std::memory_order_relaxed);
    return this;
}

Chaine* Chaine::Retiens()
{
    if (!monPermanent) mesReferences.fetch_add(1, std::memory_order_relaxed);
    return this;
}

void Chaine::Relache() const
{
    if (monPermanent) return;
    // The holder of the only reference may free without a locked
    // decrement: nobody else can be taking a new reference at the same time.
    if (mesReferences.load(std::memory_order_acquire) == 1 ||
        mesReferences.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        Chaine* moi = const_cast<Chaine*>(this);
        moi->~Chaine();
        ::operator delete(moi);
    }
}

std::uint64_t Chaine::Hash(const UniChar* unites, std::size_t n)
{
    // FNV-1a over the units, then a final mix so that short texts spread over
    // the high bits too.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= unites[i];
        h *= 0x100000001b3ULL;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

void Chaine::VerifieMutable() const
{
    if (!monMutable) throw std::logic_error("plat::Chaine: change of an immutable string");
}

void Chaine::Reserve(std::size_t capacite)
{
    VerifieMutable();
    if (capacite <= maCapacite) return;
    // Growing by at least half keeps repeated appends cheap: from a capacity of 100, asking for
    // 101 gives 150 and asking for 400 gives 400.
    const std::size_t nouvelle = std::max(capacite, maCapacite + maCapacite / 2);
    UniChar* bloc = new UniChar[nouvelle];
    if (maLongueur) std::memcpy(bloc, mesUnites, maLongueur * sizeof(UniChar));
    // The units are copied out before their old array is freed; pointers obtained earlier from
    // Unites or Etends must not be used after a growth.
    if (mesUnites != UnitesInternes()) delete[] mesUnites;
    mesUnites = bloc;
    maCapacite = nouvelle;
}

UniChar* Chaine::Etends(std::size_t n)
{
    VerifieMutable();
    if (n > maCapacite - maLongueur) Reserve(maLongueur + n);
    UniChar* zone = mesUnites + maLongueur;
    maLongueur += n;
    return zone;
}

void Chaine::Tronque(std::size_t longueur)
{
    VerifieMutable();
    if (longueur < maLongueur) maLongueur = longueur;
}

UniChar* Chaine::UnitesModifiables()
{
    VerifieMutable();
    return mesUnites;
}

void Chaine::Remplace(std::size_t debut, std::size_t longueur, const UniChar* unites, std::size_t n)
{
    VerifieMutable();
    // debut is tested first so that maLongueur - debut cannot wrap; debut equal to maLongueur is
    // accepted, which is how appending works.
    if (debut > maLongueur || longueur > maLongueur - debut)
        throw std::out_of_range("plat::Chaine: range outside the text");
    // std::less orders even pointers into different arrays, where the built-in comparison gives an
    // unspecified result.
    const std::less<const UniChar*> avant;
    if (n && !avant(unites, mesUnites) && avant(unites, mesUnites + maCapacite)) {
        // The new units come from this very text: work from a copy.
        const std::u16string copie(unites, n);
        // The copy lies outside mesUnites, so this recurses only once; without it, Reserve could
        // free the source units or the memmove overwrite them before they are read.
        Remplace(debut, longueur, copie.data(), n);
        return;
    }
    const std::size_t fin = debut + longueur;
    const std::size_t nouvelleLongueur = maLongueur - longueur + n;
    if (nouvelleLongueur > maCapacite) Reserve(nouvelleLongueur);
    // The tail moves before the new units are written, as they could overwrite it: in "abcdef",
    // replacing 2 units at 1 by 4 moves "def" from 3 to 5, and the length becomes 8.
    if (n != longueur && fin < maLongueur)
        std::memmove(mesUnites + debut + n, mesUnites + fin, (maLongueur - fin) * sizeof(UniChar));
    if (n) std::memcpy(mesUnites + debut, unites, n * sizeof(UniChar));
    maLongueur = nouvelleLongueur;
}

}  // namespace plat
