#include "engine/rules/PleonasmeParPaires.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/donnees/PleonasmesPaires.h"

using outils_noeud::ATrait;
using outils_noeud::AvecNoyaux;
using outils_noeud::EstLexie;

namespace {

// The table's categories of the rows read here.
constexpr int32_t kParLexies = 0;
constexpr int32_t kParTrait = 1;

bool LigneTient(const LignePairePleonasme& p, SArbre* n, SArbre* a)
{
    if (p.categorie == kParTrait) {
        const auto trait = static_cast<uint16_t>(p.premier);
        return ATrait(n, trait) && ATrait(a, trait);
    }
    if (p.categorie != kParLexies || !EstLexie(n, static_cast<uint16_t>(p.premier))) return false;
    return EstLexie(a, static_cast<uint16_t>(p.second)) ||
           (p.autre != 0 && EstLexie(a, static_cast<uint16_t>(p.autre)));
}

}  // namespace

void VerifiePleonasmeParPaires(SArbre* n, const typCadreNoeud* lien)
{
    if (lien == nullptr) return;
    SArbre* a = lien->monNoeud;
    if (!AvecNoyaux(n, a)) return;
    for (int i = 0; i < kNbLignesPairesPleonasmes; ++i) {
        const LignePairePleonasme& p = PairesPleonasmes[i];
        if (!LigneTient(p, n, a)) continue;
        DonneServicesReglesPhrase().SignalePleonasme(n, a, 2, p.sens != 0, p.inverse != 0);
        return;
    }
}
