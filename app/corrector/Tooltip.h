#pragma once
// The tooltip of a detection as the controller fills it: the shown sentence
// and range, the detection, the request flags, and the operations through
// which the controller hands it the explanation text, its guide links and
// the mark of a diagnosis from a partial analysis. How the tooltip lays the
// text out and what its links open belong to the implementation.

#include <cstdint>

#include "base/text/UniChaine.h"

class Affichage;
class oSTstream;
struct sChoixAffiche;

class Tooltip {
public:
    Tooltip() = default;
    virtual ~Tooltip() = default;
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    // Adds the icon of a diagnosis from a partial analysis; the new count of
    // icons.
    virtual int AjouteIconeAnalysePartielle() = 0;
    // Adds a link button: kind 1 a guide article, 2 a dictionary, 0 an
    // inactive button; its position among the icons.
    virtual int AjouteBoutonLien(std::uint16_t numero, int sorte) = 0;
    // Fills the explanation from the styled stream, with the choice shown
    // (-1 none).
    virtual void RemplisBulle(oSTstream& flux, int choix) = 0;

    // The shown sentence (null: none), its range and detection index.
    Affichage* monAffichage = nullptr;
    std::int32_t monDebut = 0;
    std::int32_t maFin = 0;
    std::int16_t monNoDetection = -1;
    // Bit 0 the rows, bit 1 the explanation, bit 2 its second content, bit 3
    // the bubble as well.
    std::uint16_t mesDrapeaux = 0;
    // Shown in answer to the mouse.
    bool estSurvole = false;
    // Shows the discontinuity mark of a partial analysis, not a detection.
    bool estDiscontinuite = false;
    // Shown in the window.
    bool estMontre = false;
    virtual bool EstMontre() const { return estMontre; }
    virtual void Cache() { estMontre = false; }
    // Whether it is on screen now. A tooltip without a window of its own is
    // on screen exactly while the controller shows it; the window's tooltip
    // answers from its panel.
    virtual bool EstAfficheeDansSaFenetre() const { return estMontre; }
    // Shown for the controller, with a content, but no longer on screen:
    // its window closed it on its own (a click outside it, a key).
    bool EstFermeeParSaFenetre() const { return estMontre && mesDrapeaux != 0 && !EstAfficheeDansSaFenetre(); }

    // ---- What the controller asks of the window's tooltip
    // Whether it shows the token of the sentence, as a partial-analysis
    // mark or not.
    bool Montre(const Affichage* affichage, std::int16_t jeton, bool discontinuite) const
    {
        return EstMontre() && monAffichage == affichage && monNoDetection == jeton && estDiscontinuite == discontinuite;
    }
    // Ready to be shown (laid out again with `rafraichis`): the value the
    // window's display call takes.
    virtual int Prepare(bool /*rafraichis*/) { return mesDrapeaux; }
    // The summary rows of the detection: `nombre` records that the caller
    // frees afterwards (the tooltip keeps what it needs).
    virtual void MetsContenu(std::int16_t /*nombre*/, const sChoixAffiche* /*rows*/) {}
    // Shows the word's current choice.
    virtual void MontreChoixCourant(std::int16_t /*choix*/) {}
    // Scrolls its text by a page.
    virtual void DefileTexte() {}
    // The word it shows (empty for none).
    virtual UniChaine DonneMot() const { return UniChaine(); }
    // A new content begins: the previous one is forgotten.
    virtual void Commence() {}

    // ---- What the tools ask of it
    // Kept open after a click on one of its links (cleared by the link).
    bool resteOuvert = false;
    // The text of its own that the tools open on, in the explanation and
    // information modes: false when it gives none.
    virtual bool DonneTexteOutils(UniChaine& /*texte*/) const { return false; }
    // The tabs that begin the explanation's two kinds of paragraphs (asked
    // once): none without a window to lay them out.
    virtual void DonneNbTabulations(std::int16_t& premiere, std::int16_t& autres) const
    {
        premiere = 0;
        autres = 0;
    }
    // The tabs that indent the first and the other lines of the detailed
    // analysis.
    virtual void DonneTabulations(std::int16_t& premiere, std::int16_t& autres) const
    {
        premiere = 1;
        autres = 2;
    }
};
