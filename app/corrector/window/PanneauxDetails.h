#pragma once
// The prisms that have a details panel, each with its own holder (two
// prisms of the same class get two panels). Built once for a window.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/corrector/window/LazyPanneau.h"

class FenCorrecteurCocoa;
class PanneauDetails;

class PanneauxDetails {
public:
    explicit PanneauxDetails(FenCorrecteurCocoa* fen = nullptr);
    ~PanneauxDetails();
    PanneauxDetails(const PanneauxDetails&) = delete;
    PanneauxDetails& operator=(const PanneauxDetails&) = delete;

    void setFenCorrecteur(FenCorrecteurCocoa* fen) { maFenCorrecteur = fen; }
    bool existePanneauDetailsAvecNoPrisme(std::uint16_t prisme) const;
    // The prism's panel, built if needed with the window's controller; null
    // for a prism without a row or a class without a panel.
    PanneauDetails* pretePanneauDetailsAvecNoPrisme(std::uint16_t prisme);
    // The prisms of the rows, ascending.
    const std::vector<std::uint16_t>& clesTriees() const { return mesClefsTriees; }
    LazyPanneau* lazyPanneau(std::uint16_t prisme) const;
    // The holder of a built panel; null when none holds it.
    LazyPanneau* detenteurDe(const PanneauDetails* panneau) const;

private:
    FenCorrecteurCocoa* maFenCorrecteur = nullptr;
    std::map<std::uint16_t, std::unique_ptr<LazyPanneau>> monAssociationPrismePanneau;
    std::vector<std::uint16_t> mesClefsTriees;
};
