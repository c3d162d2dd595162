/*
 * Looks for the qualified node in three stages: the verb's children by function, then an object
 * pronoun among its children, then the subject. Each later stage runs only while nothing is found,
 * so their order is the order of preference, and a node that is the dependant itself or disagrees
 * with it is passed over.
 */
#include "engine/rules/admissions/ComplementQualifie.h"

#include <cstdint>
#include <initializer_list>

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

constexpr uint16_t kComplement271 = 271;

bool EstPronomObjet(SArbre* fils)
{
    const Mot* mot = fils != nullptr ? fils->DonneNoyau() : nullptr;
    if (mot == nullptr) return false;
    const uint16_t categorie = mot->DonneCategorie();
    return categorie == 131 || categorie == 125 || categorie == 127 || categorie == 126;
}

// Two masks of gender or of number meet unless both are definite and
// share nothing.
bool SeRencontrent(uint16_t a, uint16_t b)
{
    // Zero stands for an unknown value and meets everything. Otherwise one shared bit is enough: 3
    // meets 2, but 1 does not meet 2.
    return a == 0 || b == 0 || (a & b) != 0;
}

bool Accordables(SArbre* candidat, SArbre* dependant)
{
    return candidat->DonneNoyau() != nullptr && SeRencontrent(candidat->DonneGenre(), dependant->DonneGenre()) &&
           SeRencontrent(candidat->DonneNombre(), dependant->DonneNombre());
}

}  // namespace

bool TrouveComplementQualifie(SArbre* verbe, SArbre* proposition, SArbre* dependant, SArbre** repris, bool /*option*/)
{
    if (verbe == nullptr || dependant == nullptr) return false;
    SArbre* trouve = nullptr;
    for (uint16_t f : {static_cast<uint16_t>(fonction::objetDirect), kComplement271,
                       static_cast<uint16_t>(fonction::attributDuSujet)}) {
        SArbre* c = verbe->DonneFilsDeFonction(f);
        if (c != nullptr && c != dependant && Accordables(c, dependant)) {
            trouve = c;
            break;
        }
    }
    if (trouve == nullptr) {
        // Only one pronoun is fetched: if it disagrees, the search goes on to the subject, not to
        // another pronoun.
        SArbre* pronom = verbe->DonneFilsSatisfaisant(&EstPronomObjet);
        if (pronom != nullptr && pronom != dependant && Accordables(pronom, dependant)) trouve = pronom;
    }
    if (trouve == nullptr) {
        SArbre* sujet = (proposition != nullptr ? proposition : verbe)->DonneFilsDeFonction(fonction::sujet);
        if (sujet != nullptr && sujet != dependant && Accordables(sujet, dependant)) trouve = sujet;
    }
    if (trouve == nullptr) return false;
    // Written on success only, so the caller's variable keeps its value when the answer is false.
    if (repris != nullptr) *repris = trouve;
    return true;
}
