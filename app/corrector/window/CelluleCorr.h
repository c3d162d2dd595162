#pragma once
// The cell of the detection lists' rows: a text between a left and a right
// margin, an optional background colour and, when the row groups several
// detections, a count badge at the right (CelluleNbCas) that shortens the
// text. A copy makes its own badge.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/corrector/window/CelluleNbCas.h"
#include "platform/ui/TexteAttribue.h"

class TableViewCorr;

class CelluleCorr {
public:
    // The hit-test answer of a point on the badge: content and trackable.
    static constexpr int kTestContenuEtSuivi = 5;

    // initAvecMargeGauche:margeDroite:, a text cell with an empty string.
    CelluleCorr(double margeGauche, double margeDroite) : maMargeGauche(margeGauche), maMargeDroite(margeDroite) {}
    // copyWithZone: the colour shared, the badge made again on demand.
    CelluleCorr(const CelluleCorr& autre);
    CelluleCorr& operator=(const CelluleCorr&) = delete;

    void metsDessineFond(bool oui) { jeDessineFond = oui; }
    bool dessineFond() const { return jeDessineFond; }
    // Replaced only when it differs.
    void metsCouleurDeFond(std::optional<plat::ui::Couleur> couleur)
    {
        if (couleur != maCouleurFond) maCouleurFond = couleur;
    }
    const std::optional<plat::ui::Couleur>& couleurDeFond() const { return maCouleurFond; }
    // The count; the badge is made on the first call, with the cell's
    // target.
    void metsNbCas(std::uint32_t nb);
    std::uint32_t nbCas() const { return monNbCas; }
    void metsCible(CelluleNbCas::Cible cible) { maCible = std::move(cible); }
    CelluleNbCas* ovale() const { return monOvale.get(); }
    void setObjectValue(plat::ui::TexteAttribue valeur) { maValeur = std::move(valeur); }
    const plat::ui::TexteAttribue& objectValue() const { return maValeur; }
    // Ignored.
    void setPlaceholderString(const std::string&) {}
    double margeGauche() const { return maMargeGauche; }
    double margeDroite() const { return maMargeDroite; }

    plat::ui::Rect donneRectMoinsMarges(const plat::ui::Rect& r) const;
    // The badge's rectangle in a rectangle without margins.
    plat::ui::Rect donneRectOvale(const plat::ui::Rect& m) const;
    // The text's rectangle in the frame (the badge's place taken off).
    plat::ui::Rect rectTexte(const plat::ui::Rect& cadre) const;
    void drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre) const;

    // 5 on the badge, else 1 (the content).
    int hitTestForEvent(plat::ui::Point p, const plat::ui::Rect& cadre) const;
    // The badge tracks the mouse (press at the first point, release at the
    // last) after the table is told which cell tracks.
    bool trackMouse(const std::vector<plat::ui::Point>& chemin, const plat::ui::Rect& cadre, TableViewCorr* table);

private:
    double maMargeGauche;
    double maMargeDroite;
    bool jeDessineFond = false;
    std::optional<plat::ui::Couleur> maCouleurFond;
    std::uint32_t monNbCas = 0;
    std::unique_ptr<CelluleNbCas> monOvale;
    CelluleNbCas::Cible maCible;
    plat::ui::TexteAttribue maValeur;
};
