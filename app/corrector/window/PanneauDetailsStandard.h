#pragma once
// The standard details panel: the sub-prisms of its prism as rows of
// choices (radio buttons or check boxes) with their counts, built from the
// prism table's levels when the prism is set.

#include <cstdint>
#include <memory>

#include "app/corrector/window/PanneauDetails.h"

class LignePrisme;
class MatriceCellules;

class PanneauDetailsStandard : public PanneauDetails {
public:
    explicit PanneauDetailsStandard(plat::ui::Rect cadre = {});
    ~PanneauDetailsStandard() override;

    static const char* preteNomNib() { return "PanneauDetailsStandard"; }
    void awakeFromNib() {}

    // Stores the prism and builds the rows of its subtree.
    void setPrisme(std::uint16_t prisme) override;
    LignePrisme* prismeRacine() const { return monPrismeRacine.get(); }
    bool initialisationEstFinie() const { return initialisationFinie; }

    // Refreshes the counts of every row.
    void rafraichirAffichage() override;
    void panneauEstAffichay() override;
    bool panneauAvertitLuiMemeCtrlCorrecteurDuPrismeSelectionneALAffichage() const override { return true; }
    // A row chose a prism: the controller is told once the rows are built,
    // with the current mouse event's modifiers.
    void selectionnePrisme(std::uint16_t prisme);
    // A mouse click on a row of a matrix of the panel, with its modifiers.
    void clique(MatriceCellules& matrice, long rangee, unsigned modificateurs = 0);
    // The last prism a row chose, and how many times rows chose.
    std::uint16_t dernierPrismeSelectionne() const { return monDernierPrismeSelectionne; }
    int nbSelections() const { return monNbSelections; }

private:
    std::unique_ptr<LignePrisme> monPrismeRacine;
    bool initialisationFinie = false;
    bool monEvenementSouris = false;
    unsigned mesModificateurs = 0;
    std::uint16_t monDernierPrismeSelectionne = 0;
    int monNbSelections = 0;
};
