// The number-node walk after the root check: on every node whose hyphen
// rules run (PermetVerificationTraitDUnion), the hyphen after a number
// before «le» (function 152), the hyphen kept on the dependant of function
// 127 of a governor typed with one, and the hyphens between number words
// (categories 69 and 73). The marks that a quantity word of category 76
// takes from its multiplier (function 186) are not written: the word
// reading keeps no accessor of those two-bit fields yet.

#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/NombresComposes.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/rules/LiensPartages.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/Mot.h"

void VerifieNombresNoeud(SArbre* noeud, const typCadreNoeud* cadre, bool passe)
{
    if (noeud == nullptr || cadre == nullptr || noeud->DonneNoyau() == nullptr) return;
    const LiensDeCadre liens(cadre);
    const typLien* lien = liens.DonneLien();
    if (!PermetVerificationTraitDUnion(lien, passe)) return;
    Mot* w = noeud->DonneNoyau();
    if (lien->maFonction == 152) VerifieTraitDUnionApresNombre(w);
    if (lien->maFonction == 127) {
        const SArbre* g = cadre->monPrecedent != nullptr ? cadre->monPrecedent->monNoeud : nullptr;
        if (g != nullptr && g->DonneNoyau() != nullptr && g->DonneNoyau()->AEtatInitialBit4()) w->MetsEtatBit4(true);
        return;
    }
    const uint16_t k = w->DonneCategorie();
    if (k == 69 || k == 73) VerifieTraitDUnionNumeral(lien, noeud, w);
}
