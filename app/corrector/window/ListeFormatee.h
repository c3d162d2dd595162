#pragma once
// A list of formatted texts, each a copy sharing its source's string, in
// the order appended.

#include <list>

#include "app/corrector/window/UniChaineFormatee.h"

class ListeFormatee {
public:
    // Appends a copy of the text; the new element.
    UniChaineFormatee& AjouteFin(const UniChaineFormatee& texte);
    int Grandeur() const { return static_cast<int>(mesElements.size()); }
    const UniChaineFormatee& Premier() const { return mesElements.front(); }
    const UniChaineFormatee& Dernier() const { return mesElements.back(); }
    const std::list<UniChaineFormatee>& Elements() const { return mesElements; }

private:
    std::list<UniChaineFormatee> mesElements;
};
