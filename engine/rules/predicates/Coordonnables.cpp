#include "engine/rules/predicates/Coordonnables.h"

#include <cstdint>
#include <initializer_list>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The candidate's secondary category is EtatCandidat::categorieTete, the
// marks it does not inherit from the dependant EtatCandidat::blocageTransmission.

using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsGauche;

namespace {

// A set of node categories (0 to 1023) kept as bits: a category is asked in
// one read instead of a walk over the list of its codes.
class EnsembleCategories {
public:
    constexpr EnsembleCategories(std::initializer_list<uint16_t> codes)
    {
        for (uint16_t c : codes) {
            if (c >= kNbBits) throw "a category past the table";
            mesMots[c / 64] |= uint64_t{1} << (c % 64);
        }
    }
    constexpr bool Contient(uint16_t c) const { return c < kNbBits && ((mesMots[c / 64] >> (c % 64)) & 1) != 0; }

private:
    static constexpr uint16_t kNbBits = 1024;
    uint64_t mesMots[kNbBits / 64] = {};
};

// The categories that are conjuncts whatever the test, and those that are
// conjuncts outside the strict test.
constexpr EnsembleCategories kCoordonnables{1,   4,   12,  14,  36,  41,  63,  64,  70,  71,  100, 112, 224, 230,
                                            287, 291, 319, 370, 372, 384, 390, 403, 405, 420, 424, 427, 469};
constexpr EnsembleCategories kCoordonnablesHorsStrict{53, 94, 108, 131, 133, 148, 512, 528};

CandidatArbre* Candidat()
{
    return DonneAnalyseurCourant() != nullptr ? DonneCandidatCourant() : nullptr;
}

}  // namespace

void ChoisitCategorieCoordination(uint16_t categorie)
{
    CandidatArbre* c = Candidat();
    if (c == nullptr) return;
    if (c->categorie == 572)
        c->categorieTete = categorie;
    else
        c->categorie = categorie;
}

bool PeutEtreCoordonne(SArbre* noeud, bool strict)
{
    if (noeud == nullptr) return false;
    const Mot* mot = noeud->DonneNoyau();
    const uint16_t c = noeud->DonneCategorie();
    if (EstLexie(noeud, lexie::celui)) return true;
    if (DeClasse(noeud, 633) || DeClasse(noeud, 632) || DeClasse(noeud, 638) || DeClasse(noeud, 585)) return true;
    if (EstCategorie(noeud, 21)) return true;
    if (DeClasse(noeud, 634) || DeClasse(noeud, 636)) return true;
    if (DeClasse(noeud, 642) && (mot == nullptr || !mot->EstMarque315())) return true;
    if (DeClasse(noeud, 622)) return true;
    if (DeClasse(noeud, 604) && !DeClasse(noeud, 615)) return true;
    if (kCoordonnables.Contient(c)) return true;
    if (kCoordonnablesHorsStrict.Contient(c)) return !strict;
    if (c == 205) return false;
    if (c == 273) {
        SArbre* k = FilsGauche(noeud, 143);
        return EstCategorie(k, 120) && FilsGauche(k, 234) != nullptr;
    }
    return c == 151;
}

bool EstCoordonnableSansPause(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const SArbre* pause = noeud->DonneFilsDroitDeFonction(296);
    if (pause != nullptr && pause->DonneFin() == noeud->DonneFin()) return false;
    if (noeud->EstCoordination() &&
        static_cast<const Coordonnant*>(noeud)->ADependantHorsCoordonnesSansRestriction(false))
        return false;
    return noeud->DonneCategorie() != 124;
}

bool EstAdjectifModifieParNegation(SArbre* noeud)
{
    if (!EstCategorie(noeud, 51) && !EstCategorie(noeud, 208)) return false;
    SArbre* k = FilsGauche(noeud, 23);
    if (k == nullptr) return false;
    if (k->DonneCategorie() != 21) {
        const SArbre* kk = FilsGauche(k, 23);
        if (kk == nullptr || kk->DonneCategorie() != 21) return false;
    }
    if (CandidatArbre* c = Candidat()) c->blocageTransmission |= 0x80;
    return true;
}

bool EstNomSimple(SArbre* noeud)
{
    return EstCategorie(noeud, 45) && !EstLexie(noeud, 938) && !EstLexie(noeud, 926) &&
           !NoyauATrait1128Ou2016OuFilsGauche197(noeud);
}
