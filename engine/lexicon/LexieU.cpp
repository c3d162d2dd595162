#include "engine/lexicon/LexieU.h"

#include "base/containers/Tas.h"

LexieU::LexieU(IDicoUsager* dicoUsager) : monDicoUsager(dicoUsager)
{
    estLexieUsager = 1;
    monCodeEntree = 0;
}

void LexieU::CopieChampsU(const LexieU&) {}

Lexie* LexieU::Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const
{
    Tas* cible = TasDeClone(tas);
    if (cible == nullptr) return nullptr;
    auto* copie = new (cible) LexieU(monDicoUsager);
    copie->CopieChampsLexie(*this, cible, analex, profond);
    copie->CopieChampsU(*this);
    return copie;
}
