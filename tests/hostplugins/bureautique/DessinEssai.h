#pragma once
// A drawing or a presentation of the tests in a (headless) window, the
// desktop's current document: pages added at the end, shapes with or
// without text added to a page, and the selection of shapes.

#include <string>
#include <vector>

#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/frame/XModel.hpp>

namespace essai {

class Dessin {
public:
    // "sdraw" or "simpress".
    explicit Dessin(const char* programme = "sdraw");
    ~Dessin();
    Dessin(const Dessin&) = delete;
    Dessin& operator=(const Dessin&) = delete;

    bool Pret() const { return monModele.is(); }
    const com::sun::star::uno::Reference<com::sun::star::frame::XModel>& Modele() const { return monModele; }
    // The page of that index, made when it is the next one.
    com::sun::star::uno::Reference<com::sun::star::drawing::XDrawPage> Page(int indice) const;
    // Takes out every shape of the page (a new presentation's empty
    // placeholders).
    void VidePage(int indice) const;
    // A text shape holding `texte` on the page; a rectangle without text
    // when `texte` is null.
    com::sun::star::uno::Reference<com::sun::star::drawing::XShape> Forme(int page, const char* texte) const;
    // Groups these shapes of the page into one group shape.
    com::sun::star::uno::Reference<com::sun::star::drawing::XShape> Groupe(
        int page, const std::vector<com::sun::star::uno::Reference<com::sun::star::drawing::XShape>>& formes) const;
    // The shapes of a group, in its order. The suite puts new objects in a
    // group in place of the shapes it was made of: they are reached
    // through the group only.
    static std::vector<com::sun::star::uno::Reference<com::sun::star::drawing::XShape>> Membres(
        const com::sun::star::uno::Reference<com::sun::star::drawing::XShape>& groupe);
    // Selects these shapes together (none: clears the selection).
    void Selectionne(const std::vector<com::sun::star::uno::Reference<com::sun::star::drawing::XShape>>& formes) const;

private:
    com::sun::star::uno::Reference<com::sun::star::frame::XModel> monModele;
};

}  // namespace essai
