#pragma once
// The data cell of an outline column as the delegate prepares it before it
// is drawn: its value, its attributed value when it shows one, its font,
// and, for a cell that takes a text colour, that colour; a cell drawn on a
// dark (highlighted) background reports that style.

#include <optional>

#include "dictionaries/window/outline/ValeurDOV.h"

struct CelluleDOV {
    enum class StyleFond { Aucun, Normal, Fonce };
    ValeurDOV valeur;
    std::optional<plat::ui::TexteAttribue> valeurAttribuee;
    std::optional<plat::ui::Police> police;
    bool prendCouleurTexte = true;
    std::optional<plat::ui::Couleur> couleurTexte;
    StyleFond styleFond = StyleFond::Aucun;
};
