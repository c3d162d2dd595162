#pragma once
// A column of the dictionaries' outline: its identifier, header title and
// widths, and the kind of its data cell: a text cell, or a level indicator
// that draws its value as a bar. A centred text cell may leave extra room
// at its left for the disclosure triangles.

#include "app/shell/ColonneTable.h"

struct ColonneDOV {
    enum class Cellule { Texte, Niveau };
    ColonneTable table;
    Cellule cellule = Cellule::Texte;
    bool plusDEspacePourTriangle = false;
    const std::string& identifiant() const { return table.identifiant; }
};
