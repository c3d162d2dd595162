#pragma once
// One block of a definition: its heading text (the block's type letter, its
// counter byte, then its content; none for the implicit first block) and its
// senses (the list is made on the first one).
//
// Lives in the definitions reader's pool, like its text and list.

#include <cstdint>

#include "base/containers/Liste.h"
#include "engine/lexicon/ObjetSysto.h"

class SensDef;

class BlocDef : public ObjetSysto {
public:
    BlocDef(char* texte, int32_t longueur) : monTexte(texte), maLongueur(longueur) {}

    void AjouteSens(Tas* tas, SensDef* sens)
    {
        if (mesSens == nullptr) mesSens = new (tas) Liste(tas);
        mesSens->AjouteFin(sens);
    }

    char* monTexte;
    int32_t maLongueur;
    Liste* mesSens = nullptr;  // of SensDef
};
