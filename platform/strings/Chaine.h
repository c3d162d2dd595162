#pragma once
// The platform's string object: a reference-counted run of UTF-16 units,
// either immutable (shareable by anyone) or mutable (changed in place by its
// owner). A mutable string keeps its identity while it grows, so a holder of
// a reference sees every change made through another reference.
//
// References are counted atomically, so a string may be retained and released
// from several threads; its text itself has no lock.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/strings/UniChar.h"

namespace plat {

class Chaine {
public:
    // A new immutable string holding a copy of the n units (count 1).
    static Chaine* Cree(const UniChar* unites, std::size_t n);
    // A new empty mutable string with room for `capacite` units (count 1).
    static Chaine* CreeMutable(std::size_t capacite = 0);
    // A new mutable string holding a copy of the source's text, with room for
    // `enPlus` more units without growing (count 1).
    static Chaine* CreeCopieMutable(const Chaine& source, std::size_t enPlus = 0);
    // The process-wide constant empty immutable string. Retaining and
    // releasing it does nothing; it is never freed.
    static const Chaine* ChaineVide();

    Chaine(const Chaine&) = delete;
    Chaine& operator=(const Chaine&) = delete;

    // Adds a reference; returns this string.
    const Chaine* Retiens() const;
    Chaine* Retiens();
    // Drops a reference; the last one frees the string.
    void Relache() const;
    // Current number of references (a hint only while other threads hold the
    // string).
    std::uint32_t NombreDeReferences() const { return mesReferences.load(std::memory_order_acquire); }

    bool EstMutable() const { return monMutable; }
    std::size_t Longueur() const { return maLongueur; }
    bool EstVide() const { return maLongueur == 0; }
    const UniChar* Unites() const { return mesUnites; }
    std::u16string_view Vue() const { return {mesUnites, maLongueur}; }
    UniChar operator[](std::size_t i) const { return mesUnites[i]; }

    // Hash of the text: equal texts give equal values.
    std::uint64_t Hash() const { return Hash(mesUnites, maLongueur); }
    static std::uint64_t Hash(const UniChar* unites, std::size_t n);

    // Changes, for mutable strings only (they throw std::logic_error on an
    // immutable string, and std::out_of_range for a range outside the text).
    // The units given may lie inside this string's own text.
    void Remplace(std::size_t debut, std::size_t longueur, const UniChar* unites, std::size_t n);
    void AjouteFin(const UniChar* unites, std::size_t n) { Remplace(maLongueur, 0, unites, n); }
    void AjouteFin(UniChar c) { Remplace(maLongueur, 0, &c, 1); }
    void Insere(std::size_t position, const UniChar* unites, std::size_t n) { Remplace(position, 0, unites, n); }
    void Enleve(std::size_t debut, std::size_t longueur) { Remplace(debut, longueur, nullptr, 0); }
    void Mets(const UniChar* unites, std::size_t n) { Remplace(0, maLongueur, unites, n); }
    void Vide() { Enleve(0, maLongueur); }
    // Lengthens the text by n units and returns where they start, for the
    // caller to fill (their content is unspecified until then).
    UniChar* Etends(std::size_t n);
    // Shortens the text to `longueur` units (no effect when it is not
    // shorter).
    void Tronque(std::size_t longueur);
    // Makes room for at least `capacite` units in all.
    void Reserve(std::size_t capacite);
    // Direct access to the units of a mutable string, for changes that keep
    // the length.
    UniChar* UnitesModifiables();

private:
    Chaine(bool estMutable, std::size_t capaciteInterne);
    ~Chaine();
    static Chaine* Alloue(bool estMutable, std::size_t capaciteInterne);
    void VerifieMutable() const;
    UniChar* UnitesInternes() { return reinterpret_cast<UniChar*>(this + 1); }

    mutable std::atomic<std::uint32_t> mesReferences{1};
    bool monMutable;
    bool monPermanent = false;
    std::size_t maLongueur = 0;
    std::size_t maCapacite;         // units available at mesUnites
    std::size_t maCapaciteInterne;  // units allocated right after the object
    UniChar* mesUnites;
};

}  // namespace plat
