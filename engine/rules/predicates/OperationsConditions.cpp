#include "engine/rules/predicates/OperationsConditions.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

// A reading with the lexeme mark that ends where the head word (the
// argument) ends.
bool ALexieMarqueeMemeFin(Mot* mot, void* noyau)
{
    return mot->DonneFin() == static_cast<const Mot*>(noyau)->DonneFin() && mot->ADrapeauLexie();
}

}  // namespace

bool NoyauAAutreLecture297(SArbre* noeud)
{
    Mot* noyau = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    return noyau != nullptr && noyau->ChercheAutreLecture(ALexieMarqueeMemeFin, noyau) != nullptr;
}
