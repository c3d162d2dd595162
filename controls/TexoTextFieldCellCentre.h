#pragma once
// A text cell whose text sits in the middle of its height (the band of one
// line of its font), optionally moved right to leave room for a disclosure
// triangle.
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

// The room the triangle takes.
inline constexpr double kEspaceTriangle = 5;

// The rectangle the text of a centred cell is drawn in: a band of the line
// height in the middle of the frame, moved right when the flag is set.
plat::ui::Rect RectInterieurCentre(plat::ui::Rect cadre, double hauteurLigne, bool pourTriangle);

class TexoTextFieldCellCentre {
public:
    explicit TexoTextFieldCellCentre(std::string texte = {}, plat::ui::Police police = {})
        : texte_(std::move(texte)), police_(police)
    {}
    void metsPlusDEspacePourTriangle(bool oui) { plusDEspacePourTriangle = oui; }
    bool aPlusDEspacePourTriangle() const { return plusDEspacePourTriangle; }
    void setStringValue(std::string t) { texte_ = std::move(t); }
    const std::string& stringValue() const { return texte_; }
    const plat::ui::Police& font() const { return police_; }
    void setFont(const plat::ui::Police& p) { police_ = p; }
    // Draws the text in the centred band (measured by the installed text
    // geometry, the one that draws it).
    void drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre) const;

private:
    std::string texte_;
    plat::ui::Police police_;
    bool plusDEspacePourTriangle = false;
};
