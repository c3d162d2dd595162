/*
 * Answers small questions about words, nodes and links for the explanation builders, and applies
 * the number rule of flagged links. The tests keep no state and change nothing;
 * VerifieLienMarque0x20 alone acts, choosing its rule by what LiensAscendantsOntDrapeau finds
 * above the link.
 */
#include "engine/diagnostics/PredicatsExplications.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

// The operations under their names here: Mot::EstSuiviDUnEspace is a
// non-zero Mot::DonneCodeFormeB; SArbre::FilsEstMarque(B, A) is
// B->EstFilsMarque(A).

using namespace outils_noeud;

bool MotEstNomPropreNonSuiviDEspace(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(68, false) && mot->DonneCodeFormeB() == 0;
}

bool NoeudEstVerbeDuSujet126(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !noeud->EstVerbe() || autre == nullptr) return false;
    SArbre* f45 = Fils(noeud, fonction::attributDuSujet);
    // Compares node identity: another node with the same words does not match.
    return f45 == autre && DeCategorie(f45, {126});
}

bool FonctionHors14_152_186(SArbre* /*ignore*/, uint16_t fonction)
{
    return fonction != 14 && fonction != 152 && fonction != 186;
}

bool EstFilsNom138ImmediatementAvant(SArbre* a, SArbre* b, uint16_t fonction)
{
    return fonction == 138 && a != nullptr && EstCategorie(b, 45) && b->EstFilsMarque(a) && Contigus(a, b);
}

bool LiensAscendantsOntDrapeau(const typLien* lien, uint64_t masque)
{
    // The walk starts at the parent, so marks on the link's own node do not count. Links without a
    // node are passed over, and one common bit with the mask suffices.
    for (const typLien* l = lien != nullptr ? lien->monLienParent : nullptr; l != nullptr; l = l->monLienParent)
        if (l->monNoeud != nullptr && (l->monNoeud->DonneMarques() & masque) != 0) return true;
    return false;
}

void VerifieLienMarque0x20(const typLien* lien, SArbre* parent)
{
    if (lien == nullptr || (lien->mesDrapeaux & 0x2000) == 0) return;
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    // The shift is done on a 64-bit value because bit 41 does not fit in 32 bits. The first rule
    // works from the link, the second from the parent and the link's node.
    if (LiensAscendantsOntDrapeau(lien, uint64_t{1} << 41))
        s.AppliqueRegleNombreLien(lien, lien->monNoeud, false);
    else
        s.VerifieNombreComplementSelonValeur(parent, lien->monNoeud, 2274, 386);
}
