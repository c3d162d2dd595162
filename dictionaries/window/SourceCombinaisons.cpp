/*
 * Gives the combinations work its engine words; each method taking a word accepts null and answers
 * null, false or an empty text, so DonneMot's result can be passed straight on.
 */
#include "dictionaries/window/SourceCombinaisons.h"

#include <cstring>

#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/words/Mot.h"

SourceCombinaisons::SourceCombinaisons() : mesDonnees(combi2::DonneDonneesCombi()) {}

SourceCombinaisons::SourceCombinaisons(const combi2::DonneesCombi* donnees) : mesDonnees(donnees) {}

SourceCombinaisons::~SourceCombinaisons() = default;

Mot* SourceCombinaisons::DonneMot(const Fiche& fiche)
{
    return fiche.leMot;
}

Mot* SourceCombinaisons::CopieMot(Mot* mot, Tas* tas)
{
    return mot != nullptr ? mot->Duplique(tas) : nullptr;
}

bool SourceCombinaisons::ATrait(Mot* mot, int trait)
{
    return mot != nullptr && mot->ATrait(static_cast<std::uint16_t>(trait));
}

UniChaine SourceCombinaisons::DonneForme(Mot* mot)
{
    const char* forme = mot != nullptr ? mot->DonneForme() : nullptr;
    if (forme == nullptr) return UniChaine();
    return UniChaine(forme, UniChaine::kCodageMacRoman, static_cast<int>(std::strlen(forme)));
}

// Remplis needs the live word, so the pointer is cleared only after it has run; the caller can
// then keep the record beyond the next computation and must delete it.
SourceCombinaisons::Fiche* SourceCombinaisons::CreeFiche(Mot* mot)
{
    if (mot == nullptr) return nullptr;
    auto* fiche = new Fiche;
    InterfaceAnalex::Remplis(*fiche, mot);
    // The word lives in the work's pool, released at the next computation:
    // the record keeps its text and numbers, never the pointer.
    fiche->leMot = nullptr;
    return fiche;
}
