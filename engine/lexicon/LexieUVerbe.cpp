#include "engine/lexicon/LexieUVerbe.h"

#include "base/containers/Tas.h"

LexieUVerbe::LexieUVerbe(uint8_t modele, IDicoUsager* dicoUsager) : LexieU(dicoUsager), monModele(modele) {}

Lexie* LexieUVerbe::Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const
{
    Tas* cible = TasDeClone(tas);
    if (cible == nullptr) return nullptr;
    auto* copie = new (cible) LexieUVerbe(monModele, monDicoUsager);
    copie->CopieChampsLexie(*this, cible, analex, profond);
    copie->CopieChampsVerbe(*this);
    copie->CopieChampsU(*this);
    return copie;
}
