#include "engine/rules/predicates/PredicatsCardinaux.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations of the word under their names here: the word's flag 275 is
// bit 1 of its second marks byte, read as Mot::EstExclueDesVerifications;
// the value of a number node is SArbre::DonneValeurNombre.

bool EstCardinalHorsLexie1137(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstCardinal()) return false;
    const Mot* mot = noeud->DonneNoyau();
    return mot != nullptr && !mot->EstLexie(lexie::unNombre);
}

bool EstCardinalNonChiffreSans1137(SArbre* noeud)
{
    if (!EstCardinalHorsLexie1137(noeud)) return false;
    const Mot* mot = noeud->DonneNoyau();
    if (mot->EstCategorie(70)) return false;
    return !mot->EstCategorie(71) || mot->EstExclueDesVerifications();
}

bool EstCardinalNonChiffreNonUn(SArbre* noeud)
{
    return EstCardinalNonChiffreSans1137(noeud) && noeud->DonneValeurNombre() != 1;
}

bool NoyauEstCardinalHorsLexie1137NonUn(SArbre* noeud)
{
    return EstCardinalHorsLexie1137(noeud) && noeud->DonneValeurNombre() != 1;
}
