#pragma once
// The layout manager of the corrector's text view. It draws the underlines
// of the detections from the temporary attributes of their runs (never from
// the text's own attributes): straight, dotted, wavy or as a vertical mark,
// in the colour of the run, each clipped to the first rectangle of the
// glyphs it underlines. It also keeps a one-shot flag raised when the text
// container's geometry changes. Main thread only.

#include <optional>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/Geometrie.h"

class TexoCorrTextView;

namespace plat::ui {
class StockageTexte;
}

class TexoLayoutManager {
public:
    // Underline style values: the thick bit and the dotted pattern bit.
    static constexpr int kStyleEpais = 0x2;
    static constexpr int kMotifPointille = 0x100;

    // What the drawing reads of a run.
    struct AttributsSouligne {
        // "QuorelStyleSouligne": 1 wavy, 2 vertical mark; 0 none.
        int special = 0;
        int style = 0;
        std::optional<plat::ui::Couleur> couleur;
        bool EstVertical() const { return special == 2; }
    };
    // The attributes of the run holding the byte (those of the first
    // temporary attributes found there).
    static AttributsSouligne LisAttributs(const plat::ui::StockageTexte& stockage, long octet);
    // A colour as the attributes write it ("R,G,B,A", 16-bit components);
    // none when it does not read as one.
    static std::optional<plat::ui::Couleur> LisCouleur(const std::string& valeur);

    // The text container's geometry changed: the flag is raised.
    void textContainerChangedGeometry() { largeurAChange_ = true; }
    // The flag, cleared by the reading.
    bool largeurAChange()
    {
        const bool oui = largeurAChange_;
        largeurAChange_ = false;
        return oui;
    }

    // Draws the underline of a range on one line: `r` its first rectangle
    // in the text container, `type` the underline type, `ligneDeBase` the
    // line's baseline offset (the baseline's height above the line's
    // bottom: the line goes into the descent), `origine` the text container's origin in the
    // view and `hauteurLigne` the default line height of the range's font
    // (for the vertical mark). Without a colour nothing is drawn.
    static void DessineSouligne(plat::ui::ContexteDessin& c, const AttributsSouligne& a, plat::ui::Rect r, int type,
                                double ligneDeBase, plat::ui::Point origine, double hauteurLigne);

    // Draws the underlines of the view's runs that meet the rectangle (the
    // view's bounds): each underlined run, line by line.
    void DessineSoulignes(plat::ui::ContexteDessin& c, const TexoCorrTextView& vue, const plat::ui::Rect& rect) const;

    // The smallest rectangle of whole points holding the rectangle.
    static plat::ui::Rect Integral(const plat::ui::Rect& r);

private:
    bool largeurAChange_ = false;
};
