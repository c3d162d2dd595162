#pragma once
// The cell of the shadowed label: a text-field cell (its styled text, font,
// colours, alignment and line-break mode) whose text casts a shadow of its
// settings. Before each drawing every run of its text is re-styled with the
// shadow and the cell's own look.

#include <optional>

#include "platform/foundation/ArchiveCles.h"
#include "platform/ui/AttributsTexte.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/TexteAttribue.h"

class QCLabelAvecOmbreCell {
public:
    double offsetX() const { return monOffsetX; }
    void setOffsetX(double v) { monOffsetX = v; }
    // Positive is upward.
    double offsetY() const { return monOffsetY; }
    void setOffsetY(double v) { monOffsetY = v; }
    // In percent, 0 to 100.
    double opacitay() const { return monOpacitay; }
    void setOpacitay(double v) { monOpacitay = v; }
    double rayonBrouillay() const { return monRayonBrouillay; }
    void setRayonBrouillay(double v) { monRayonBrouillay = v; }
    const std::optional<plat::ui::Couleur>& couleurOmbre() const { return maCouleurOmbre; }
    void setCouleurOmbre(std::optional<plat::ui::Couleur> c) { maCouleurOmbre = c; }

    // The shadow of the settings: the colour's alpha is the opacity (black
    // when no colour is set).
    plat::ui::Ombre attributOmbre() const;
    // Re-styles every run of the text.
    void rafraichirAttributs();

    // The text-field cell's own state.
    const plat::ui::TexteAttribue& attributedStringValue() const { return monTexte; }
    void setAttributedStringValue(plat::ui::TexteAttribue t) { monTexte = std::move(t); }
    const std::string& stringValue() const { return monTexte.Texte(); }
    void setStringValue(const std::string& texte);
    const plat::ui::Police& font() const { return maPolice; }
    void setFont(plat::ui::Police p) { maPolice = std::move(p); }
    const plat::ui::Couleur& textColor() const { return maCouleurTexte; }
    void setTextColor(plat::ui::Couleur c) { maCouleurTexte = c; }
    const std::optional<plat::ui::Couleur>& backgroundColor() const { return maCouleurFond; }
    void setBackgroundColor(std::optional<plat::ui::Couleur> c) { maCouleurFond = c; }
    bool drawsBackground() const { return monDessinFond; }
    void setDrawsBackground(bool oui) { monDessinFond = oui; }
    plat::ui::AlignementParagraphe alignment() const { return monAlignement; }
    void setAlignment(plat::ui::AlignementParagraphe a) { monAlignement = a; }
    plat::ui::ModeCoupure lineBreakMode() const { return maCoupure; }
    void setLineBreakMode(plat::ui::ModeCoupure m) { maCoupure = m; }

    // Re-styles, then draws the runs one after the other in the frame.
    void drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre);

    // The text, then the shadow settings (the numbers as 32-bit floats).
    void encodeWithCoder(plat::ArchiveCles& archive) const;
    void initWithCoder(const plat::ArchiveCles& archive);

private:
    double monOffsetX = 0;
    double monOffsetY = 0;
    double monOpacitay = 0;
    double monRayonBrouillay = 0;
    std::optional<plat::ui::Couleur> maCouleurOmbre;

    plat::ui::TexteAttribue monTexte;
    plat::ui::Police maPolice{"system", 13};
    plat::ui::Couleur maCouleurTexte = plat::ui::Couleur::Noir();
    std::optional<plat::ui::Couleur> maCouleurFond;
    bool monDessinFond = false;
    plat::ui::AlignementParagraphe monAlignement = plat::ui::AlignementParagraphe::Naturel;
    plat::ui::ModeCoupure maCoupure = plat::ui::ModeCoupure::MotsEntiers;
};
