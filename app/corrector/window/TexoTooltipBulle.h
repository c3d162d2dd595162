#pragma once
// The explanation of the tooltip: a read-only text (the tooltip's bubble)
// laid out at the view's width less its inset, its icons drawn as
// attachments; a click on a button or a link follows its number, a double
// click selects the word under it and looks it up, and each button and
// link has a tracking rectangle with the pointing hand. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/corrector/window/StyleParagrapheTT.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/TexteAttribue.h"
#include "platform/ui/Vue.h"

class TexoTooltip;

class TexoTooltipBulle : public plat::ui::Vue {
public:
    // A piece of a laid-out line: a run of text in one font (with the
    // spaces after it), a tab, or an icon, at its place (x from the
    // container's left, the line's top).
    struct Morceau {
        enum Genre { Texte, Tabulation, Icone };
        Genre genre = Texte;
        long debut = 0;
        long longueur = 0;
        double x = 0;
        double largeur = 0;
        std::size_t ligne = 0;
        plat::ui::Police police;
    };
    // The text laid out at a width as it is drawn: each run in its own
    // font, tabs at the style's stops, icons at their cells' widths; its
    // lines (x the line's indent, the width up to its last mark), its
    // pieces, the widest line's right edge (rounded up) and the used size.
    struct MiseEnPage {
        std::vector<plat::ui::FragmentLigne> lignes;
        std::vector<Morceau> morceaux;
        double plusLarge = 0;
        double largeurUtilisee = 0;
        double hauteurUtilisee = 0;
    };
    // The width of the icon at a byte of the text in a font (none: no icon
    // there, the character is measured as text).
    using LargeurIcone = std::function<std::optional<double>(long debut, const plat::ui::Police& police)>;
    // The stops past the style's last one are this far apart.
    static constexpr double kIntervalleTabulations = 28;
    // A tracking rectangle: a button or a link over its rectangle (none:
    // a link that follows nothing).
    struct Zone {
        plat::ui::Rect rect;
        std::optional<std::uint16_t> numero;
        long debut;
    };

    explicit TexoTooltipBulle(TexoTooltip& tooltip, plat::ui::Rect cadre = {});

    static MiseEnPage Dispose(const plat::ui::TexteAttribue& texte, const StyleParagrapheTT& style, double taille,
                              double largeur, const LargeurIcone& icones = {});
    // The tooltip's explanation laid out at a width, its icons measured.
    MiseEnPage disposeTexte(double largeur) const;
    // The widths of the icons of the tooltip's explanation.
    static LargeurIcone LargeursIcones(const TexoTooltip& tooltip);
    plat::ui::Taille textContainerInset() const;
    // The text shown (empty without a tooltip).
    const plat::ui::TexteAttribue& texte() const;

    // A press with its count at a point of the bounds.
    void mouseDown(plat::ui::Point p, int nbClics);
    void resetCursorRects();
    void ajouteTrackingRectTag(int tag) { mesTrackingRectTags.push_back(tag); }
    void detruisTrackingRects();
    const std::vector<int>& trackingRectTags() const { return mesTrackingRectTags; }
    const std::vector<Zone>& zones() const { return mesZones; }
    // The byte under a point of the bounds.
    long indexEnPoint(plat::ui::Point p) const;

    bool SourisEnfoncee(plat::ui::Point p) override;
    // The pointing hand over a button or a link's tracking rectangle.
    std::string Curseur(plat::ui::Point p) const override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    std::string ValeurArbre() const override;

private:
    double Taille() const;
    // The rectangles of a byte range as the layout draws it.
    std::vector<plat::ui::Rect> Rectangles(long debut, long longueur, const MiseEnPage& m) const;

    TexoTooltip& monTooltip;
    std::vector<int> mesTrackingRectTags;
    std::vector<Zone> mesZones;
    int monProchainTag = 1;
};
