#pragma once
// A scroll view: a clip area of its frame's size over one document view
// (owned), shown from a scroll position (the origin of the visible part in
// the document, clamped to the document). The model lays out top-down.

#include <memory>

#include "platform/ui/Vue.h"

namespace plat::ui {

class VueDefilement : public Vue {
public:
    explicit VueDefilement(Rect cadre = {});

    Vue* VueDocument() const { return document_; }
    // Makes a view the document (null: none); the previous one is dropped.
    void MetsVueDocument(std::unique_ptr<Vue> vue);
    // Takes the document out of the clip area and gives it back (null when
    // there is none).
    std::unique_ptr<Vue> RetireVueDocument();

    Taille TailleClip() const { return {Cadre().largeur, Cadre().hauteur}; }
    Point Position() const { return position_; }
    // Scrolls to a position, clamped to the document.
    void DefileVers(Point p);
    // The part of the document shown, in its coordinates (empty without a
    // document).
    Rect RectVisible() const;
    // Scrolls the least that shows the rectangle (document coordinates).
    void RendVisible(const Rect& r);

    // The scroll view whose document is the view; null.
    static VueDefilement* Englobante(const Vue& v);
    // The visible rectangle of a view: the scroll view's when it is a
    // document, its bounds otherwise (empty when hidden).
    static Rect RectVisibleDe(const Vue& v);

private:
    void Place();

    Vue* document_ = nullptr;
    Point position_{};
};

}  // namespace plat::ui
