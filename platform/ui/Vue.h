#pragma once
// A view of the model: frame in its superview, bounds, flipped or not,
// hidden, owned subviews, hit test and needs-display rectangles. Drawing
// goes into the recording context only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/ObjetUI.h"

namespace plat::ui {

class Fenetre;
class VueTexte;

class Vue : public ObjetUI {
public:
    explicit Vue(Rect cadre = {}, std::string role = "vue");
    ~Vue() override;

    const Rect& Cadre() const { return cadre_; }
    void MetsCadre(const Rect& r);
    // The bounds: the frame's size at the origin unless set.
    const Rect& Limites() const { return limites_; }
    void MetsLimites(const Rect& r);
    bool EstInversee() const { return inversee_; }
    void MetsInversee(bool oui) { inversee_ = oui; }
    bool EstCachee() const { return cachee_; }
    void MetsCachee(bool oui);

    // Adds a subview (owned) on top of the others and returns it.
    Vue& AjouteSousVue(std::unique_ptr<Vue> vue);
    template <class T, class... A>
    T& AjouteNouvelle(A&&... a)
    {
        return static_cast<T&>(AjouteSousVue(std::make_unique<T>(std::forward<A>(a)...)));
    }
    // Takes the view out of its superview and gives it back.
    std::unique_ptr<Vue> RetireDeSuperVue();
    const std::vector<std::unique_ptr<Vue>>& SousVues() const { return sousVues_; }
    Vue* SuperVue() const { return superVue_; }
    Fenetre* FenetreDeVue() const;
    // The first view up the chain (this one included) of the role; null.
    Vue* AncetreDeRole(const std::string& role);

    // The deepest visible view under the point, given in this view's
    // superview's coordinates (this view when no subview holds it; null
    // when the point is outside).
    Vue* TestePoint(Point p);
    // A point or rectangle of this view in its window's content coordinates
    // (the frames are added; flipping is not applied: the model lays out
    // in one direction).
    Rect VersFenetre(const Rect& r) const;

    // Marks a rectangle (of the bounds) as needing display.
    void MetsBesoinAffichage(const Rect& r);
    void MetsBesoinAffichage() { MetsBesoinAffichage(limites_); }
    const Rect& RectASafficher() const { return aAfficher_; }
    void AffichageFait() { aAfficher_ = {}; }

    // Draws the view then its subviews into the context (each subview
    // translated to its frame; within the view's bounds when it clips its
    // subviews).
    void DessineTout(ContexteDessin& c);
    virtual void Dessine(ContexteDessin& c, const Rect& rect);
    // Drawn over the view's own drawing, in the same coordinates (the
    // bounds): a text view's underlines, which a back end also draws over
    // the toolkit's rendering of the text. Nothing by default.
    virtual void DessineSurcouche(ContexteDessin& c, const Rect& rect);
    // The view as a text view (its storage, selection and input); null for
    // any other view.
    virtual VueTexte* CommeVueTexte() { return nullptr; }

    // Mouse input at a point of this view's bounds; answers whether the view
    // took it.
    virtual bool SourisEnfoncee(Point p);
    virtual bool SourisRelachee(Point p);
    // The mouse moved over the view, at a point of its bounds (the deepest
    // view under the pointer is told); nothing by default.
    virtual void SourisDeplacee(Point p);
    // The pointer left the view: the window tells the last view it told of
    // a move once another view, or none, is under the pointer, or the
    // pointer left the window. Nothing by default.
    virtual void SourisSortie();
    // The cursor's names: the pointing hand (links and buttons), the arrow.
    static constexpr const char* kCurseurMain = "pointingHand";
    static constexpr const char* kCurseurFleche = "arrow";
    // The cursor the view shows at a point of its bounds, by name; empty
    // (the default) leaves it to the superview.
    virtual std::string Curseur(Point p) const;
    // Key input: the key's name ("Return", "Escape", a character).
    virtual bool Touche(const std::string& touche);

    // What the tree dump shows of the view.
    virtual std::string TitreArbre() const { return {}; }
    virtual std::string ValeurArbre() const { return {}; }
    virtual bool ActifArbre() const { return true; }

    // Set by the window when the view becomes its content view.
    void AttacheAFenetre(Fenetre* f);

    // Whether a back end shows the view by a widget of its own that draws
    // its whole look (a toolkit's check box over the model's): the model's
    // drawing of the view is then left out, its subviews still drawn (the
    // back end, which sets it, shows the change itself).
    bool EstMontreeParUnWidget() const { return montreeParUnWidget_; }
    void MetsMontreeParUnWidget(bool oui) { montreeParUnWidget_ = oui; }

protected:
    // Whether the subviews are drawn within the bounds only (a scroll view's
    // document past its clip area is not drawn); off by default.
    void MetsDecoupeSousVues(bool oui) { decoupeSousVues_ = oui; }

private:
    Rect cadre_;
    Rect limites_;
    bool limitesFixees_ = false;
    bool inversee_ = false;
    bool cachee_ = false;
    bool decoupeSousVues_ = false;
    bool montreeParUnWidget_ = false;
    Rect aAfficher_{};
    Vue* superVue_ = nullptr;
    Fenetre* fenetre_ = nullptr;
    std::vector<std::unique_ptr<Vue>> sousVues_;
};

}  // namespace plat::ui
