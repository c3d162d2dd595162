#pragma once
// One word mention of a sense: its forms (written separated by '/'), the
// quotation that follows them (none when null), the bytes of marked text it
// spanned and the byte that ended it (',', ';', 'F' for the end of the
// sense's mentions, or another byte).
//
// Lives in the definitions reader's pool, like its list of forms.

#include <cstdint>

#include "base/containers/Liste.h"
#include "engine/lexicon/ObjetSysto.h"

class FormeMention;

class MentionDef : public ObjetSysto {
public:
    explicit MentionDef(Tas* tas) : mesFormes(new (tas) Liste(tas)) {}

    // Form i, counted from 0; null past the last.
    FormeMention* DonneForme(int i)
    {
        void* forme = mesFormes->DonneNieme(i + 1);
        return EstSansValeur(forme) ? nullptr : static_cast<FormeMention*>(forme);
    }
    int DonneNbFormes() const { return mesFormes->Grandeur; }

    Liste* mesFormes;  // of FormeMention
    char* maCitation = nullptr;
    int32_t maLongueurCitation = 0;
    int32_t maLongueurLue = 0;
    char monTerminateur = 0;
};
