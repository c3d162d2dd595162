#pragma once
// What a web view tells the object that shapes its user interface: the
// element under the pointer as it moves or clicks (the event being handled
// read from VueWeb::EvenementCourant), the items of the context menu of an
// element, which drags may start at a point and the pasteboard before one
// starts, and the header and footer of each printed page. A method the
// delegate does not override keeps the view's own behaviour (the default
// menu, every drag, no header nor footer).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/PressePapiers.h"

namespace plat::web {

class VueWeb;

// Why a navigation is asked for (the values of the desktop's web kit).
enum class TypeNavigation {
    LienClique = 0,
    FormulaireSoumis = 1,
    RetourAvant = 2,
    Rechargement = 3,
    FormulaireResoumis = 4,
    Autre = 5,
};

// A navigation the policy decides: its type, the resolved URL, whether it
// asks for a new window (then the frame name it gives) and the modifiers
// held (ModificateurClavier) when a person asked for it.
struct ActionNavigation {
    TypeNavigation type = TypeNavigation::Autre;
    std::string url;
    bool nouvelleFenetre = false;
    std::string nomCadre;
    unsigned modificateurs = 0;
};

// The pointer event a web view is handling.
struct EvenementWeb {
    enum Genre { Aucun, Enfoncee, Relachee, Deplacee };
    Genre genre = Aucun;
    bool boutonGauche = true;
    int nbClics = 0;
    unsigned modificateurs = 0;
    // Every event a view handles gets its own number; the notifications of
    // one event carry the same.
    std::uint64_t numero = 0;
    bool EstRelachementGauche(int clics) const { return genre == Relachee && boutonGauche && nbClics == clics; }
};

// The element under a point of the page: the link it is in (resolved URL and
// text), the image it shows, whether it is in the selection, and the
// selected text of the page.
struct ElementWeb {
    std::string urlLien;
    std::string texteLien;
    std::string urlImage;
    bool estSelectionne = false;
    std::string texteSelectionne;
};

// The drag sources of a page (the mask bits of the desktop's web kit).
enum ActionGlisserWeb : unsigned {
    kGlisserDHTML = 1u << 0,
    kGlisserImage = 1u << 1,
    kGlisserLien = 1u << 2,
    kGlisserSelection = 1u << 3,
    kGlisserTout = ~0u,
};

using ElementsMenuWeb = std::vector<std::unique_ptr<plat::ui::ElementMenu>>;

class DelegueInterfaceWeb {
public:
    virtual ~DelegueInterfaceWeb();
    // The pointer moved over an element, or a button went down or up over it.
    virtual void webViewMouseDidMoveOverElement(VueWeb& vue, const ElementWeb& element, unsigned modificateurs);
    // The items of the context menu of an element, from the view's defaults.
    virtual ElementsMenuWeb webViewContextMenuItemsForElement(VueWeb& vue, const ElementWeb& element,
                                                              ElementsMenuWeb defauts);
    // The drag sources allowed at a point (ActionGlisserWeb bits).
    virtual unsigned webViewDragSourceActionMaskForPoint(VueWeb& vue, plat::ui::Point point);
    // A drag of that action starts at the point with the page's data on the
    // pasteboard.
    virtual void webViewWillPerformDragSourceAction(VueWeb& vue, unsigned action, plat::ui::Point point,
                                                    plat::ui::PressePapiers& pressePapiers);
    // The heights of each printed page's header and footer, and their
    // drawing into the page's context.
    virtual double webViewHeaderHeight(VueWeb& vue);
    virtual double webViewFooterHeight(VueWeb& vue);
    virtual void webViewDrawHeaderInRect(VueWeb& vue, plat::ui::ContexteDessin& c, const plat::ui::Rect& rect);
    virtual void webViewDrawFooterInRect(VueWeb& vue, plat::ui::ContexteDessin& c, const plat::ui::Rect& rect);
    // The pointing device's gestures over the view. A swipe, once per
    // gesture: its horizontal and vertical extents, positive to the right
    // and downwards as the fingers went (a touchpad's swipe, or its
    // two-finger scroll summed from its start to its end). A pinch, at each
    // change: the magnification since the last (0.1: ten per cent larger).
    // True when the delegate took it; false leaves it to the view (a pinch
    // then zooms the page its own way).
    virtual bool webViewSwipe(VueWeb& vue, double dx, double dy);
    virtual bool webViewMagnify(VueWeb& vue, double grossissement);
};

}  // namespace plat::web
