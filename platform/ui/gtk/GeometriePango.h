#pragma once
// The text geometry of the screen: the text laid out by Pango as the
// toolkit's text views lay it out (the same font options and resolution,
// the font's size in pixels as the model's points, lines broken at words,
// else at characters), in the model's coordinates: the first line at y 0,
// x from the line's start. As a text view does, each paragraph (ended by
// "\n", "\r", "\r\n" or U+2029) is a layout of its own, placed below the
// previous one at its height in whole pixels, and a character's rectangle
// and a line's are rounded to whole pixels within it; so the rectangles
// are those the text view gives. Installed by the back end, so that the
// model's glyph rectangles are those of the text on screen. Main thread
// only; the last text laid out is kept for the next question on it.

#include <pango/pango.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/gtk/RefG.h"

namespace plat::ui::gtk {

class GeometriePango final : public GeometrieTexte {
public:
    // Lays out with the context's font options and resolution.
    explicit GeometriePango(PangoContext* contexte);
    // Lays out with the desktop's fonts at 96 dots per inch and the font
    // options the toolkit's widgets take by default (metrics not hinted,
    // medium hinting, grey antialiasing), without a display: what a headless
    // run installs to lay text out as the screen does.
    static std::shared_ptr<GeometriePango> SansAffichage();
    // Lays out with the context the toolkit gives its text views (the
    // display's resolution, font options and glyph positions), so that the
    // model's lines and glyph rectangles are those of the text views on
    // screen. The toolkit initialised.
    static std::shared_ptr<GeometriePango> DesVuesTexte();

    double HauteurLigne(const Police& police) const override;
    // The distance from a line's top to its baseline.
    double LigneDeBase(const Police& police) const override;
    std::vector<FragmentLigne> FragmentsLignes(const std::string& utf8, const Police& police,
                                               double largeur) const override;
    std::vector<Rect> RectanglesGlyphes(const std::string& utf8, const Police& police, double largeur, long debut,
                                        long longueur) const override;
    long IndexEnPoint(const std::string& utf8, const Police& police, double largeur, Point p) const override;

    // The Pango font of a model font (the model's "system" font is the
    // desktop's sans-serif; its size in pixels). Freed by the caller.
    static PangoFontDescription* DescriptionPolice(const Police& police);

private:
    struct Paragraphe {
        long debut;     // its first byte
        long longueur;  // its bytes, without its end
        int haut;       // its top, in pixels
        int hauteur;    // its height, in pixels
        RefG<PangoLayout> mise;
    };
    // A text laid out: its paragraphs.
    struct Mise_ {
        std::string texte;
        Police police{};
        double largeur = -1;
        std::vector<Paragraphe> paragraphes;
    };
    RefG<PangoLayout> Mise(const std::string& utf8, const Police& police, double largeur) const;
    // The paragraphs of a text laid out. The last few texts are kept, each
    // with its font and width: a text asked again is not laid out again, and
    // a text changed in one place (a sentence added, a word corrected) is
    // laid out again only in the paragraphs the change touched, the others
    // kept (those after it moved by the change's length and height).
    const std::vector<Paragraphe>& Paragraphes(const std::string& utf8, const Police& police, double largeur) const;
    // The paragraphs of `utf8` laid out in `m`, which held another text at
    // the same font and width.
    void Remets(Mise_& m, const std::string& utf8) const;

    RefG<PangoContext> contexte_;
    mutable std::vector<Mise_> mises_;  // the most recent first
};

}  // namespace plat::ui::gtk
