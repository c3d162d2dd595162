#pragma once
// A column of the application's tables (identifier, header title, width
// and its bounds) and the data cell a row's value is put in before it is
// drawn: its attributed value, for the cells that have one their
// background style, and the drawing a delegate may take over.

#include <functional>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/TexteAttribue.h"

struct ColonneTable {
    std::string identifiant;
    std::string titre;
    double largeur = 100;
    double largeurMin = 10;
    double largeurMax = 1000;
    // Fixed when it cannot be resized: its bounds are equal.
    bool EstFixe() const { return largeurMax == largeurMin; }
};

struct CelluleTable {
    enum class StyleFond { Normal, Abaisse };
    plat::ui::TexteAttribue valeur;
    bool aUnStyleDeFond = false;
    StyleFond styleFond = StyleFond::Normal;
    // The cell's own drawing in its frame (the table's bounds), set by the
    // delegate that prepares it: a cell that shows a view of its own (a
    // spinner) places it there. Unset, the table draws the value.
    std::function<void(plat::ui::ContexteDessin&, const plat::ui::Rect&)> dessin = nullptr;
};
