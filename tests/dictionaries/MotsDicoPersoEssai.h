#pragma once
// Test helper: word records of the personal dictionary as the tests type
// them (an interjection, a noun with its four forms).

#include <cstring>

#include "dictionaries/MotDicoUsager.h"

namespace mot_dico_perso_essai {

// An interjection: its written form only.
inline MotDicoUsager Interjection(const char* graphie)
{
    MotDicoUsager mot;
    std::strncpy(mot.maGraphie, graphie, MotDicoUsager::kTailleForme - 1);
    mot.MetsSorte(MotDicoUsager::kInterjection);
    return mot;
}

// A noun with its four forms.
inline MotDicoUsager Nom(const char* ms, const char* mp, const char* fs, const char* fp)
{
    MotDicoUsager mot;
    std::strcpy(mot.maGraphie, ms);
    std::strcpy(mot.maFormeMS, ms);
    std::strcpy(mot.maFormeMP, mp);
    std::strcpy(mot.maFormeFS, fs);
    std::strcpy(mot.maFormeFP, fp);
    mot.MetsSorte(MotDicoUsager::kNom);
    return mot;
}

}  // namespace mot_dico_perso_essai
