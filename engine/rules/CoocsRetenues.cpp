/*
 * Applies a node's retained cooccurrence candidates to its frame in two separate walks: one weighs
 * them and may lower the tree's weight, the other only has them explained. Both take an empty set
 * as no set and return true.
 */
#include "engine/rules/CoocsRetenues.h"

#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/rules/PredicatsValidation.h"
#include "engine/words/Mot.h"

namespace {

SCoocs* Retenues(SArbre* n)
{
    SCoocs* q = n->DonneCoocs();
    return q != nullptr && q->DonneSatisfaits() != 0 ? q : nullptr;
}

}  // namespace

bool PondereSelonCoocsRetenues(SArbre* n, const typCadreNoeud* f, uint8_t octet)
{
    if (octet == 0 || n == nullptr || f == nullptr) return true;
    if (f->maFonction == 0 && n->DonneNoeudDesFils()->DonneNbFils() == 0) return true;
    SCoocs* q = Retenues(n);
    if (q == nullptr) return true;
    const LiensDeCadre liens(f);
    // Weighing comes first because ChoisisMeilleurs then keeps the heaviest by these weights.
    q->PondereSatisfaits(const_cast<typLien*>(liens.DonneLien()));
    // 128 is the neutral factor: a best candidate at three quarters of the reference weight gives
    // 96.
    int facteur = 128;
    q->ChoisisMeilleurs(&facteur, true);
    if (facteur < 128 && (f->mesDrapeaux & (0x04 | 0x10)) == 0 && !ExemptePonderationCooc(n, f))
        AppliqueFacteurPoidsDernierNoeud(f, static_cast<uint8_t>(facteur));
    return true;
}

bool EvalueCoocsNoeud(SArbre* n, const typCadreNoeud* f, uint8_t)
{
    if (n == nullptr || f == nullptr) return true;
    const Mot* w = n->DonneNoyau();
    if (!n->EstVerbe() && (w == nullptr || !w->EstCategorie(208))) return true;
    SCoocs* q = Retenues(n);
    if (q == nullptr) return true;
    const LiensDeCadre liens(f);
    q->ExpliqueRelations(const_cast<typLien*>(liens.DonneLien()));
    return true;
}
