#pragma once
// The first column of an auto-height view: its width, its font and the
// value of an item (none: the item shows no value); a change of width
// re-measures every row and resizes the enclosing view.
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/VueArborescente.h"

class HauteurLigneAutoViewProxy;

class QCHauteurLigneAutoTableColumn {
public:
    using Valeur = std::function<std::optional<std::string>(plat::ui::VueArborescente::Item)>;
    explicit QCHauteurLigneAutoTableColumn(double largeur = 100) : largeur_(largeur) {}
    double width() const { return largeur_; }
    void setWidth(double largeur);
    const plat::ui::Police& font() const { return police_; }
    void setFont(const plat::ui::Police& p) { police_ = p; }
    // The value shown for an item: the bound value of its represented
    // object; none for the null object.
    void setValeur(Valeur v) { valeur_ = std::move(v); }
    std::optional<std::string> valeur(plat::ui::VueArborescente::Item item) const
    {
        return valeur_ ? valeur_(item) : std::nullopt;
    }
    // The table the column belongs to.
    void setProxy(HauteurLigneAutoViewProxy* p) { proxy_ = p; }

private:
    double largeur_;
    plat::ui::Police police_{};
    Valeur valeur_;
    HauteurLigneAutoViewProxy* proxy_ = nullptr;
};
