/*
 * Matches the head words of two linked nodes against a fixed table whose row order is the priority
 * between rows that overlap. The nodes themselves serve only to reach those words and to carry the
 * report.
 */
#include "engine/rules/PleonasmeParPaires.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/donnees/PleonasmesPaires.h"
#include "engine/words/Mot.h"

using outils_noeud::AvecNoyaux;

namespace {

// The table's categories of the rows read here.
constexpr int32_t kParLexies = 0;
constexpr int32_t kParTrait = 1;

// A trait row is symmetric and reads only `premier`. A lexeme row is directional: premier 10,
// second 20 accepts n = 10 with a = 20, not the reverse.
bool LigneTient(const LignePairePleonasme& p, const Mot* n, const Mot* a)
{
    if (p.categorie == kParTrait) {
        const auto trait = static_cast<uint16_t>(p.premier);
        return n->ATrait(trait) && a->ATrait(trait);
    }
    if (p.categorie != kParLexies || !n->EstLexie(static_cast<uint16_t>(p.premier))) return false;
    // A zero `autre` means the row has no alternative, so it is never tested as a lexeme.
    return a->EstLexie(static_cast<uint16_t>(p.second)) ||
           (p.autre != 0 && a->EstLexie(static_cast<uint16_t>(p.autre)));
}

}  // namespace

void VerifiePleonasmeParPaires(SArbre* n, const typCadreNoeud* lien)
{
    if (lien == nullptr) return;
    SArbre* a = lien->monNoeud;
    if (!AvecNoyaux(n, a)) return;
    const Mot* mn = n->DonneNoyau();
    const Mot* ma = a->DonneNoyau();
    for (int i = 0; i < kNbLignesPairesPleonasmes; ++i) {
        const LignePairePleonasme& p = PairesPleonasmes[i];
        if (!LigneTient(p, mn, ma)) continue;
        DonneServicesReglesPhrase().SignalePleonasme(n, a, 2, p.sens != 0, p.inverse != 0);
        return;
    }
}
