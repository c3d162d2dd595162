#pragma once
// The texteur of a drawing or a presentation: the text of the shapes of
// every page, page after page, as one linear text (DocumentDeDessin), each
// shape a box. The selection is read from the document's current
// selection: selected shapes run from the first one's start to the last
// one's end, a text being edited in a shape gives positions inside it,
// nothing selected covers the whole document.
//
// A construction that fails records its kind in the error word (3 for a
// missing interface, 1 for an error of the suite) and raises the failure
// code kEchecTexteur.

#include <memory>

#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <cppuhelper/weakref.hxx>

#include "hostplugins/bureautique/DocumentDeDessin.h"
#include "hostplugins/bureautique/InterfaceTexteurOpenOffice2.h"

class TexteurOpenOffice2_Draw : public InterfaceTexteurOpenOffice2 {
public:
    TexteurOpenOffice2_Draw(const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& contexte,
                            std::int32_t classeHote);
    ~TexteurOpenOffice2_Draw() override;

    std::int32_t CorrigeDansTexteur(std::int32_t de, std::int32_t a, std::int32_t delta, const UniChar* texte,
                                    std::int32_t drapeau) override;
    bool DocEstMort() override;
    UniChar* DonneBloc(std::int32_t de, std::int32_t a) override;
    void LibereTampon(UniChar* tampon) override;
    void ReinitialiseTexteur(std::int32_t drapeau) override;
    bool PeutCorriger(std::int32_t de, std::int32_t a, const UniChar* texte) override;
    void RompsLienTexteur() override;
    void SelectionneIntervalle(std::int32_t de, std::int32_t a) override;
    std::int32_t TailleBlocDeTexte() override;
    std::int32_t DonnePosFinBoite(std::int32_t position) override;
    void InitPourCorrecteur() override;
    void InitPourOutils() override;
    bool PermetsRetourDeCharriot() override;
    void RemplaceMot(const UniChar* texte) override;
    void RetourneAuTexteur() override;
    void SelectionneApresRemplace(std::int32_t position) override;
    bool SynchronisePositions() override;
    std::int32_t DonneIdDocument() override;
    UniChar* DonneTitreDoc(std::int32_t& longueur) override;

    const DocumentDeDessin* Modele() const { return monTexte.get(); }

private:
    // The start (or end) of the document's current selection in the model.
    std::int32_t PositionSelection(bool debut) const;
    // ".uno:SelectObject" to the frame.
    void SelectionneObjet();

    com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> monContexte;
    DocumentHote monHote;
    com::sun::star::uno::Reference<com::sun::star::lang::XMultiServiceFactory> maFabrique;
    com::sun::star::uno::Reference<com::sun::star::drawing::XDrawPagesSupplier> mesPages;
    com::sun::star::uno::Reference<com::sun::star::text::XTextRange> maPlageSelectionnee;
    com::sun::star::uno::WeakReference<com::sun::star::drawing::XShape> maFormeSelectionnee;
    bool monConstruit = false;
    bool enSynchronisation = false;
    std::unique_ptr<DocumentDeDessin> monTexte;
};
