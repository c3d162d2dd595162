#pragma once
// The count badge of a row of the detection lists: a rounded badge with a
// number in white, bold, of the mini control size. A badge of 2 or more
// tracks the mouse: pressed inside its outline it darkens, and released
// inside it tells its target (cliqueSurNbCas with the control view). Main
// thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {
class Vue;
}

class CelluleNbCas {
public:
    // The mini control size of the number's font.
    static constexpr double kTailleMini = 9;
    using Cible = std::function<void(plat::ui::Vue* vueControle)>;

    CelluleNbCas() { metsNbCas(0); }

    void metsNbCas(std::uint32_t nb);
    std::uint32_t nbCas() const { return monNbCas; }
    // None: the list colour 3.
    void metsCouleur(std::optional<plat::ui::Couleur> couleur) { maCouleur = couleur; }
    // The target of a completed click (none: the click goes nowhere).
    void metsCible(Cible cible) { maCible = std::move(cible); }
    bool aUneCible() const { return static_cast<bool>(maCible); }

    plat::ui::Taille cellSize() const { return tailleOvale; }
    double rayonOvale() const { return monRayon; }
    double empietementOvale() const { return monEmpietement; }
    const std::string& texte() const { return monTexte; }
    // The colour it fills with now.
    plat::ui::Couleur couleurCourante() const;
    void drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre,
                               plat::ui::Vue* vue = nullptr) const;

    // ---- Mouse tracking over the cell's frame
    // False at once for a count below 2 or a press outside the outline.
    bool startTrackingAt(plat::ui::Point p, const plat::ui::Rect& cadre);
    bool continueTracking(plat::ui::Point p, const plat::ui::Rect& cadre);
    void stopTracking(plat::ui::Point p, const plat::ui::Rect& cadre, bool relache, plat::ui::Vue* vue);
    // A press at the first point, moves through the others, the release at
    // the last: whether the click reached the target.
    bool trackMouse(const std::vector<plat::ui::Point>& chemin, const plat::ui::Rect& cadre, plat::ui::Vue* vue);
    bool enPression() const { return monEtatTracking; }
    // Whether the point is in the badge's rounded outline over the frame.
    bool contient(plat::ui::Point p, const plat::ui::Rect& cadre) const;

private:
    std::uint32_t monNbCas = 0;
    std::optional<plat::ui::Couleur> maCouleur;
    std::string monTexte;
    plat::ui::Taille tailleOvale{};
    plat::ui::Taille tailleNbCas{};
    double monRayon = 0;
    double monEmpietement = 0;
    bool monEtatTracking = false;
    Cible maCible;
};
