#pragma once
// A toolbar: an identifier, owned items in order, a display mode and a size
// mode, its delegate's validation. Items are told when they join or leave
// it; validating the toolbar validates every item.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/ObjetUI.h"

namespace plat::ui {

enum class ModeAffichageBarre { IconeEtTexte, IconeSeule, TexteSeul };
enum class TailleBarre { Normale, Petite };
// (declared first in ElementBarreOutils.h)

class BarreOutils : public ObjetUI {
public:
    explicit BarreOutils(std::string identifiant);
    ~BarreOutils() override;

    // Inserts an item at an index (at the end when beyond) and answers it.
    ElementBarreOutils& InsereElement(std::unique_ptr<ElementBarreOutils> element, size_t index = SIZE_MAX);
    // Takes the item at an index out of the toolbar; null when out of range.
    std::unique_ptr<ElementBarreOutils> RetireElement(size_t index);
    const std::vector<std::unique_ptr<ElementBarreOutils>>& Elements() const { return elements_; }
    ElementBarreOutils* ElementDIdentifiant(const std::string& identifiant) const;

    ModeAffichageBarre ModeAffichage() const { return mode_; }
    void MetsModeAffichage(ModeAffichageBarre m);
    TailleBarre Taille() const { return taille_; }
    void MetsTaille(TailleBarre t);

    // The delegate's validation of items; empty when the delegate has none.
    const ElementBarreOutils::Validateur& ValidationDelegue() const { return validationDelegue_; }
    void MetsValidationDelegue(ElementBarreOutils::Validateur v) { validationDelegue_ = std::move(v); }
    // Validates every item.
    void ValideElements();

private:
    std::vector<std::unique_ptr<ElementBarreOutils>> elements_;
    ModeAffichageBarre mode_ = ModeAffichageBarre::IconeEtTexte;
    TailleBarre taille_ = TailleBarre::Normale;
    ElementBarreOutils::Validateur validationDelegue_;
};

}  // namespace plat::ui
