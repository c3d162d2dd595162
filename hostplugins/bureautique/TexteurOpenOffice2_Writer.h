#pragma once
// The texteur of a writer document: the current document of the suite's
// desktop when it is made, in one of two modes.
//
// Corrector mode: the whole document as one linear text, the text model of
// the body with its footnotes, endnotes and frames placed after the
// paragraphs that hold their anchors; reads, ranges, selections and
// corrections go through the model, which a synchronisation rebuilds
// when the document changed behind the texteur's back.
//
// Tools mode: positions count from the start of the first selected range
// (a caret is first widened to the word around it), and the texteur works
// on that range only; no model is built.
//
// While it corrects, the document's change recording is off and its
// tracked changes hidden (again at each synchronisation, since the user
// may turn them on meanwhile); both are restored on suspension, when the
// texteur goes and when its construction fails after turning them off.
//
// Construction raises the failure code kEchecTexteur, the base's error
// word telling why: 3 for a missing interface, 1 for an error of the
// suite, unchanged for anything else.

#include <memory>

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XModifiable.hpp>

#include "hostplugins/bureautique/InterfaceTexteurOpenOffice2.h"
#include "hostplugins/bureautique/Texte.h"

class TexteurOpenOffice2_Writer : public InterfaceTexteurOpenOffice2 {
public:
    enum : std::int32_t { kModeCorrecteur = 0, kModeOutils = 1, kSansMode = 2 };

    TexteurOpenOffice2_Writer(const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& contexte,
                              std::int32_t classeHote);
    ~TexteurOpenOffice2_Writer() override;

    std::int32_t CorrigeDansTexteur(std::int32_t de, std::int32_t a, std::int32_t delta, const UniChar* texte,
                                    std::int32_t drapeau) override;
    bool DocEstMort() override;
    UniChar* DonneBloc(std::int32_t de, std::int32_t a) override;
    UniChaine DonneSelection() override;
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
    void Suspends() override;
    bool SynchronisePositions() override;
    std::int32_t DonneIdDocument() override;
    UniChar* DonneTitreDoc(std::int32_t& longueur) override;

    std::int32_t Mode() const { return monMode; }
    const Texte* Modele() const { return monTexte.get(); }

    // The model of a writer document's body: its Texte from position 0,
    // then each footnote, each endnote (in index order) and each frame (in
    // the order of their names) placed at the position of its anchor, or
    // after the last element when the anchor is outside the body.
    static std::unique_ptr<Texte> ConstruisModele(
        const com::sun::star::uno::Reference<com::sun::star::text::XTextDocument>& document, bool avecNotes,
        bool avecNotesDeFin, bool avecCadres);

private:
    // The first selected range into `plage`; false when nothing is
    // selected. Any failure raises kEchecTexteur.
    bool DonnePlageSelectionnee(com::sun::star::uno::Reference<com::sun::star::text::XTextRange>& plage);
    // The position of the selection's start or end (null: nothing
    // selected, 0); -1 without a model.
    std::int32_t DonnePosSelection(const com::sun::star::uno::Reference<com::sun::star::text::XTextRange>& plage,
                                   bool debut);
    void SelectionneMotCourant();
    void Selectionne(const com::sun::star::uno::Reference<com::sun::star::text::XTextRange>& plage);
    void LisEnregistrementModifications();
    void DesactiveSuiviModifications();
    void RestaureSuiviModifications();
    // Sets "RecordChanges" and dispatches ".uno:ShowTrackedChanges" with
    // the same value to the frame.
    void RegleSuiviModifications(bool actif);

    com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> monContexte;
    com::sun::star::uno::Reference<com::sun::star::frame::XController> monControleur;
    com::sun::star::uno::Reference<com::sun::star::frame::XDesktop> monBureau;
    com::sun::star::uno::Reference<com::sun::star::frame::XFrame> monCadreFenetre;
    com::sun::star::uno::Reference<com::sun::star::frame::XModel> monModele;
    com::sun::star::uno::Reference<com::sun::star::util::XModifiable> monModifiable;
    com::sun::star::uno::Reference<com::sun::star::lang::XMultiComponentFactory> monGestionnaireServices;
    com::sun::star::uno::Reference<com::sun::star::text::XText> monTexteUno;
    com::sun::star::uno::Reference<com::sun::star::text::XTextDocument> monDocument;
    com::sun::star::uno::Reference<com::sun::star::awt::XTopWindow> maFenetre;
    bool monInitialisation = false;
    bool monEnregistrementInitial = false;
    // The tracked changes were last hidden by this texteur (its own
    // dispatch), and nothing of its own has shown them since.
    bool monSuiviCacheParNous = false;
    std::int32_t monMode = kSansMode;
    std::unique_ptr<Texte> monTexte;
    bool monAvecNotes = false;
    bool monAvecNotesDeFin = false;
    bool monAvecCadres = false;
};
