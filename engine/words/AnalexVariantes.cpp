// Word-level checks of the lexical stage and the readings added for words
// a writer commonly confuses.
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

void Analex::VerifieVariantes() {}

void Analex::EliminerVariante(uint16_t /*trait*/, Mot* /*mot*/) {}

void Analex::AjouteConfusions() {}

void Analex::AjouteHomophones(Mot* /*mot*/) {}

void Analex::AjouteConfusionsFormes(Mot* /*mot*/, uint16_t /*trait*/) {}

bool Analex::VerifieAbreviation(Mot* /*mot*/, const char* /*apres*/, const char* /*finTexte*/)
{
    return true;
}

void Analex::AjouteContraction(const char* /*contraction*/, const char* /*fin*/, const char* /*finPhrase*/,
                               uint16_t /*genre*/, uint16_t /*nombre*/)
{}

void Analex::AjouteGentile(Mot* /*mot*/) {}

void Analex::SignalePluralVerbe(Mot* /*mot*/) {}

Mot* Analex::AjouteLectureDerivee(Mot* /*source*/, Mot* nouveau, uint16_t /*categorie*/, uint8_t /*niveau*/)
{
    return nouveau;
}

Mot* Analex::AjouteVarianteMorpho(Mot* /*mot*/, const char* /*formeMinuscule*/, const char* /*forme*/,
                                  int32_t /*longueur*/, uint16_t /*categorie*/, uint16_t /*modes*/, uint16_t /*temps*/,
                                  uint16_t /*personnes*/, uint16_t /*genre*/, uint16_t /*nombre*/, uint8_t /*rang*/,
                                  uint32_t /*pourcentPoids*/)
{
    return nullptr;
}

void CopieTraitsLecture(Mot* /*source*/, Mot* /*second*/, Mot* /*cible*/, uint8_t /*drapeaux*/, bool /*copieCasse*/,
                        uint8_t /*niveau*/, uint16_t* categorie)
{
    if (categorie != nullptr) *categorie = 0;
}

void AppliqueCasse(uint8_t /*modeCasse*/, bool /*depuisLexie*/, bool /*minusculeInitiale*/, Mot* /*mot*/) {}
