#include "engine/lexicon/LexieVerbe.h"

#include "base/containers/Tas.h"

void LexieVerbe::CopieChampsVerbe(const LexieVerbe&) {}

Lexie* LexieVerbe::Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const
{
    Tas* cible = TasDeClone(tas);
    if (cible == nullptr) return nullptr;
    auto* copie = new (cible) LexieVerbe();
    copie->CopieChampsLexie(*this, cible, analex, profond);
    copie->CopieChampsVerbe(*this);
    return copie;
}
