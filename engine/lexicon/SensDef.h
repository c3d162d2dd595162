#pragma once
// One sense of a definition: its level ('1' to '4', or the paragraph code 6
// or 7 when the sense begins with a paragraph mark), the paragraph mark that
// follows its level (6, 7 or 0), its usage labels (indices of the usage-label
// table), the text of its indicator group (none when null), its word
// mentions and its sub-senses (the list is made on the first one).
//
// Lives in the definitions reader's pool, like its texts and lists.

#include <cstdint>

#include "base/containers/Liste.h"
#include "engine/lexicon/ObjetSysto.h"

class SensDef : public ObjetSysto {
public:
    SensDef(Tas* tas, char niveau) : monNiveau(niveau), mesMentions(new (tas) Liste(tas)) {}

    bool AMentions() const { return mesMentions->Grandeur > 0; }
    bool ASousSens() const { return mesSousSens != nullptr && mesSousSens->Grandeur > 0; }
    void AjouteSousSens(Tas* tas, SensDef* sens)
    {
        if (mesSousSens == nullptr) mesSousSens = new (tas) Liste(tas);
        mesSousSens->AjouteFin(sens);
    }

    char monNiveau;
    char monParagraphe = 0;
    uint8_t* mesMarques = nullptr;
    int32_t monNbMarques = 0;
    char* monGroupe = nullptr;
    int32_t maLongueurGroupe = 0;
    Liste* mesMentions;            // of MentionDef
    Liste* mesSousSens = nullptr;  // of SensDef
};
