#pragma once
// A split view: its subviews are panes laid side by side (vertical
// dividers) or one above the other, with a divider of a set thickness
// between two panes. A divider moves within its two neighbours; a pane
// collapses to nothing (hidden, its neighbour takes its room) and expands
// again, at once or animated for a duration its delegate gives. The
// delegate also says which divider a press at a point of a pane drags and
// where each divider shows the resizing cursor.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Vue.h"

namespace plat::ui {

class VueScindee;

class DelegueVueScindee {
public:
    virtual ~DelegueVueScindee() = default;
    // The divider a press at a point of a pane drags (the point in the
    // split view's bounds): `propose` is the divider whose rectangle holds
    // the point, or kAucunSeparateur.
    virtual int SeparateurAuPoint(const VueScindee& vue, Point p, const Vue& panneau, int propose);
    // The cursor rectangles of a divider (the split view's bounds): they
    // come holding the divider's own rectangle, which the delegate may
    // move, and to which it may add others.
    virtual void RectsCurseur(const VueScindee& vue, int separateur, std::vector<Rect>& rects);
    // The seconds a pane takes to collapse or expand by `dimension` points.
    virtual double DureeAnimation(const VueScindee& vue, const Vue& panneau, double dimension);
};

class VueScindee : public Vue {
public:
    static constexpr int kAucunSeparateur = -1;
    // The cursor over a divider between panes side by side, and one above
    // the other.
    static constexpr const char* kCurseurGaucheDroite = "resizeLeftRight";
    static constexpr const char* kCurseurHautBas = "resizeUpDown";

    // `verticale`: the panes side by side, the dividers vertical.
    explicit VueScindee(Rect cadre = {}, bool verticale = true);

    bool EstVerticale() const { return verticale_; }
    double EpaisseurSeparateur() const { return epaisseur_; }
    void MetsEpaisseurSeparateur(double e);
    DelegueVueScindee* Delegue() const { return delegue_; }
    // Not owned; null gives the default answers.
    void MetsDelegue(DelegueVueScindee* d) { delegue_ = d; }

    // The ground painted under the panes and dividers; none by default (the
    // superview shows through).
    const std::optional<Couleur>& CouleurFond() const { return fond_; }
    void MetsCouleurFond(std::optional<Couleur> couleur);
    // Called each time the panes were laid out again (a divider moved, a
    // pane collapsed or expanded, the view fitted), after their frames
    // changed: where a pane's contents follow its size.
    void MetsQuandPlace(std::function<void()> f) { quandPlace_ = std::move(f); }

    // Adds a pane after the others at its own size along the axis (Ajuste
    // fits the panes to the bounds).
    Vue& AjoutePanneau(std::unique_ptr<Vue> panneau);
    int NombrePanneaux() const { return static_cast<int>(SousVues().size()); }
    int NombreSeparateurs() const { return NombrePanneaux() > 1 ? NombrePanneaux() - 1 : 0; }
    Vue* Panneau(int i) const;
    int IndexDePanneau(const Vue& v) const;

    // The panes' sizes along the axis fitted to the bounds (after the
    // view's frame changed): each open pane keeps its share of the room the
    // dividers leave; a collapsed pane has none.
    void Ajuste();
    // Where a divider starts along the axis (the end of the pane before
    // it); -1 for no such divider.
    double PositionSeparateur(int i) const;
    // A divider's rectangle in the bounds; empty for no such divider.
    Rect RectSeparateur(int i) const;
    // Puts a divider at a position, kept between the start of the pane
    // before it and the end of the pane after it: the two panes share
    // their room again (a collapsed one opens). False, and nothing moved,
    // for no such divider.
    bool MetsPositionSeparateur(int i, double position);

    bool EstReplie(int i) const;
    // Collapses a pane: hidden, its room goes to its neighbour (the next
    // pane, the previous for the last); its size is kept for Deplie. False
    // for no such pane, a pane already collapsed or the last open one.
    bool Replie(int i, bool anime = false);
    // Shows a collapsed or open pane at a size (its size before it
    // collapsed when `taille` is 0 or less), taken from its neighbour and
    // no more than the neighbour holds. False for no such pane.
    bool Deplie(int i, double taille = 0, bool anime = false);
    // The duration of the last animated collapse or expansion, in seconds.
    double DerniereDureeAnimation() const { return derniereDuree_; }
    // One second for 750 points: the duration when no delegate says.
    static double DureeAnimationParDefaut(double dimension) { return dimension / 750.0; }

    // The divider a press at a point of the bounds drags: the one whose
    // rectangle holds it, else what the delegate says for the pane under
    // the point; kAucunSeparateur.
    int SeparateurAuPoint(Point p) const;
    // A divider's cursor rectangles (the delegate's answer).
    std::vector<Rect> RectsCurseur(int separateur) const;

    // A press on a divider starts to drag it; its release puts it there.
    bool SourisEnfoncee(Point p) override;
    bool SourisRelachee(Point p) override;
    std::string Curseur(Point p) const override;
    void Dessine(ContexteDessin& c, const Rect& rect) override;
    // The dividers' positions, and the collapsed panes: "120;300 replie:1".
    std::string ValeurArbre() const override;

private:
    double Longueur(const Rect& r) const { return verticale_ ? r.largeur : r.hauteur; }
    double Debut(const Rect& r) const { return verticale_ ? r.x : r.y; }
    // Lays the panes out from their sizes along the axis.
    void Place();
    void Anime(int i, double ancienne, double nouvelle, bool anime);

    bool verticale_;
    double epaisseur_ = 1;
    DelegueVueScindee* delegue_ = nullptr;
    std::vector<double> tailles_;
    std::vector<double> taillesAvant_;
    std::vector<bool> replies_;
    int glisse_ = kAucunSeparateur;
    double derniereDuree_ = 0;
    std::optional<Couleur> fond_;
    std::function<void()> quandPlace_;
};

}  // namespace plat::ui
