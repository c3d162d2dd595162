#pragma once
// One form of a word mention in a definition: its text (NUL-ended copy in
// the definitions reader's pool) and the entry number that a "\vN" mark
// gave it (0 when none).

#include <cstdint>

#include "engine/lexicon/ObjetSysto.h"

class FormeMention : public ObjetSysto {
public:
    FormeMention(char* texte, int32_t longueur, int32_t numero)
        : monTexte(texte), maLongueur(longueur), monNumero(numero)
    {}

    char* monTexte;
    int32_t maLongueur;
    int32_t monNumero;
};
