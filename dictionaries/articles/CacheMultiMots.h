#pragma once
// The last multi-word articles asked for, so that going back to a query
// does not search again: at most kTaille entries {text, option, a copy of
// the generator}, most recently used first. One cache a process, made on
// first use and never freed; main thread only (asserted in debug builds).
// The cache keeps its own copies: what it hands out and what it is given
// stay the caller's.

#include <cstdint>
#include <memory>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/XMLGenerateurMultiMots.h"

class CacheMultiMots {
public:
    static constexpr int kTaille = 5;

    // A new copy of the article of that text and option (the entry then
    // moves to the front); false, `sortie` untouched, when none is kept.
    static bool Cherche(const UniChaine& texte, std::uint8_t option, std::unique_ptr<XMLGenerateurMultiMots>& sortie);
    // Keeps a copy at the front; the oldest entries past kTaille go.
    static void Ajoute(const UniChaine& texte, std::uint8_t option, const XMLGenerateurMultiMots& generateur);
    // The number of entries, and the text of the entry at a rank (empty
    // past the end): what the tests look at.
    static int DonneNombre();
    static UniChaine DonneTexte(int rang);
    // Forgets every entry.
    static void Vide();
};
