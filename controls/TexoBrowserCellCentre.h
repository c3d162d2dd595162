#pragma once
// A browser cell whose text sits in the middle of its height, optionally
// moved right for a disclosure triangle; it has no highlight colour.
#include <optional>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/Vue.h"

class TexoBrowserCellCentre {
public:
    explicit TexoBrowserCellCentre(std::string texte = {}, plat::ui::Police police = {})
        : texte_(std::move(texte)), police_(police)
    {}
    void metsPlusDEspacePourTriangle(bool oui) { plusDEspacePourTriangle = oui; }
    bool aPlusDEspacePourTriangle() const { return plusDEspacePourTriangle; }
    // The view that shows the cell (not owned).
    void setControlView(plat::ui::Vue* v) { _controlView = v; }
    plat::ui::Vue* controlView() const { return _controlView; }
    std::optional<plat::ui::Couleur> highlightColorInView(const plat::ui::Vue*) const { return std::nullopt; }
    void setStringValue(std::string t) { texte_ = std::move(t); }
    const std::string& stringValue() const { return texte_; }
    void drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre) const;

private:
    std::string texte_;
    plat::ui::Police police_;
    plat::ui::Vue* _controlView = nullptr;
    bool plusDEspacePourTriangle = false;
};
