#pragma once
// The text geometry of the screen: the text laid out by Pango as the
// toolkit's text views lay it out (the same font options and resolution,
// the font's size in pixels as the model's points, lines broken at words,
// else at characters), in the model's coordinates: the first line at y 0,
// x from the line's start. Installed by the back end, so that the model's
// glyph rectangles are those of the text on screen. Main thread only.

#include <pango/pango.h>

#include <memory>

#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/gtk/RefG.h"

namespace plat::ui::gtk {

class GeometriePango final : public GeometrieTexte {
public:
    // Lays out with the context's font options and resolution.
    explicit GeometriePango(PangoContext* contexte);
    // Lays out with the desktop's fonts at 96 dots per inch, the toolkit's
    // default, without a display: what a headless run installs to lay text
    // out as the screen does.
    static std::shared_ptr<GeometriePango> SansAffichage();

    double HauteurLigne(const Police& police) const override;
    std::vector<FragmentLigne> FragmentsLignes(const std::string& utf8, const Police& police,
                                               double largeur) const override;
    std::vector<Rect> RectanglesGlyphes(const std::string& utf8, const Police& police, double largeur, long debut,
                                        long longueur) const override;
    long IndexEnPoint(const std::string& utf8, const Police& police, double largeur, Point p) const override;

    // The Pango font of a model font (the model's "system" font is the
    // desktop's sans-serif; its size in pixels). Freed by the caller.
    static PangoFontDescription* DescriptionPolice(const Police& police);

private:
    RefG<PangoLayout> Mise(const std::string& utf8, const Police& police, double largeur) const;

    RefG<PangoContext> contexte_;
};

}  // namespace plat::ui::gtk
