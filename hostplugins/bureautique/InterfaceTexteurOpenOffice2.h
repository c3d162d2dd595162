#pragma once
// The base of the office suite's texteurs: one object per host document,
// holding the document's interfaces, a text model that lays the document
// out as one linear text, the positions the text server reports and the
// listener that tells when the document changed behind the texteur's back.
// The text server knows a texteur only through this base and reads the
// error word and the three positions directly.
//
// Buffers are NUL-terminated UTF-16 buffers allocated with new[], freed
// by the receiver (LibereTampon).
//
// The base gives three behaviours: DonneSelection (the text of DonneBloc
// over the selection), Suspends (nothing to do) and the line end, which
// depends on the host class the connector detected: "\r" for the classes
// 5 to 7, "\n" otherwise. It also gives its texteurs the way to reach the
// current document (AtteinsDocument), the listener's registration and the
// modification check of SynchronisePositions.

#include <cstdint>
#include <functional>

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XModifyListener.hpp>

#include "base/text/UniChaine.h"
#include "platform/strings/UniChar.h"

class EcouteurModifications;

class InterfaceTexteurOpenOffice2 {
public:
    explicit InterfaceTexteurOpenOffice2(std::int32_t classeHote);
    virtual ~InterfaceTexteurOpenOffice2();
    InterfaceTexteurOpenOffice2(const InterfaceTexteurOpenOffice2&) = delete;
    InterfaceTexteurOpenOffice2& operator=(const InterfaceTexteurOpenOffice2&) = delete;

    // Replaces [de, a) of the linear text by `texte` in the document and
    // moves the model's later positions by `delta` (the server passes 0 as
    // `drapeau`).
    virtual std::int32_t CorrigeDansTexteur(std::int32_t de, std::int32_t a, std::int32_t delta, const UniChar* texte,
                                            std::int32_t drapeau) = 0;
    virtual bool DocEstMort() = 0;
    // The text of [de, a) followed by NUL; null when the document is dead.
    virtual UniChar* DonneBloc(std::int32_t de, std::int32_t a) = 0;
    // The text of DonneBloc over the selection, end − start units; empty
    // for an empty or reversed selection or when there is no block.
    virtual UniChaine DonneSelection();
    virtual void LibereTampon(UniChar* tampon) = 0;
    // The host's line end and its length.
    virtual UniChar* DonneRetourDeCharriot(std::int32_t& longueur);
    virtual void ReinitialiseTexteur(std::int32_t drapeau) = 0;
    virtual bool PeutCorriger(std::int32_t de, std::int32_t a, const UniChar* texte) = 0;
    virtual void RompsLienTexteur() = 0;
    virtual void SelectionneIntervalle(std::int32_t de, std::int32_t a) = 0;
    virtual std::int32_t TailleBlocDeTexte() = 0;
    virtual std::int32_t DonnePosFinBoite(std::int32_t position) = 0;
    virtual void InitPourCorrecteur() = 0;
    virtual void InitPourOutils() = 0;
    virtual bool PermetsRetourDeCharriot() = 0;
    virtual void RemplaceMot(const UniChar* texte) = 0;
    virtual void RetourneAuTexteur() = 0;
    virtual void SelectionneApresRemplace(std::int32_t position) = 0;
    virtual void Suspends();
    virtual bool SynchronisePositions() = 0;
    virtual std::int32_t DonneIdDocument() = 0;
    virtual UniChar* DonneTitreDoc(std::int32_t& longueur) = 0;

    // The largest block the server asks for (TailleBlocDeTexte).
    static constexpr std::int32_t kTailleBlocTexte = 16384;

    // 0 at construction; a failed construction records its kind there.
    std::int32_t monErreur = 0;
    std::int32_t monDebutSelection = 0;
    std::int32_t maFinSelection = 0;
    std::int32_t maFinDoc = 0;

protected:
    // The current document's interfaces, in the order they are reached.
    struct DocumentHote {
        com::sun::star::uno::Reference<com::sun::star::frame::XDesktop> bureau;
        com::sun::star::uno::Reference<com::sun::star::frame::XFrame> cadre;
        com::sun::star::uno::Reference<com::sun::star::awt::XTopWindow> fenetre;
        com::sun::star::uno::Reference<com::sun::star::frame::XController> controleur;
        com::sun::star::uno::Reference<com::sun::star::frame::XModel> modele;
    };
    // The desktop made by the context's service manager, its current frame,
    // the frame's container window, its controller and the controller's
    // model; raises ExceptionInterface naming the first missing one
    // ("XDesktop", "XFrame", "XTopWindow", "XController", "XModel").
    static DocumentHote AtteinsDocument(const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>&);
    // Registers a new listener on the model's XModifyBroadcaster (raises
    // ExceptionInterface "XModifiable" when it has none).
    void EcouteModifications(const com::sun::star::uno::Reference<com::sun::star::frame::XModel>& modele);
    EcouteurModifications* Ecouteur() const { return monEcouteur; }
    // Removes the listener from the model's broadcaster (nothing when it
    // has none); the texteur still holds it.
    void CesseDEcouter(const com::sun::star::uno::Reference<com::sun::star::frame::XModel>& modele);
    // A rebuild outside the modification check: the count read before the
    // document is read, then accounted for once it is.
    std::int32_t CompteAvantLecture() const;
    void MarqueLu(std::int32_t compte);
    // The next synchronisation rebuilds the model whatever the suite told.
    void DemandeRelecture();
    // An identifier no other texteur of the process has had (from 1).
    std::int32_t IdDocument() const { return monIdDocument; }

    // The modification check of SynchronisePositions, first half: rebuilds
    // the model (ReinitialiseTexteur(0)) when the document changed since
    // the last account; true when it did. The count is read before the
    // document, so that a change made while it is read is seen next time.
    bool VerifieModifications();
    // Second half: the end of the document from the model and the
    // selection from the host, a reversed selection swapped; the
    // notifications counted by VerifieModifications are accounted for.
    void PrendsPositions(std::int32_t finDoc, std::int32_t debutSelection, std::int32_t finSelection);
    // A correction written by the texteur itself, through `ecris`, which
    // answers whether the document's text changed as the model was moved
    // (Texte::Corrige). The notifications the suite sends while `ecris`
    // runs are the correction's own and are counted out, so they ask for
    // no rebuild; nothing else is. They are counted out only when the
    // texteur was up to date before the correction (a change of the user
    // made since the last account is still seen) and when the text agrees
    // with the model (a correction whose delta disagrees with the real
    // length leaves the model stale, and the next synchronisation
    // rebuilds it). A notification that comes after `ecris` returns is a
    // change of the user.
    void EcrisSaCorrection(const std::function<bool()>& ecris);

    std::int32_t ClasseHote() const { return maClasseHote; }
    // The document's title: its location when it has one, else its
    // "Title" argument (empty when that is no string), else none (null,
    // length 0). Raises ExceptionInterface "XStorable" without one.
    static UniChar* TitreDuModele(const com::sun::star::uno::Reference<com::sun::star::frame::XModel>& modele,
                                  std::int32_t& longueur);

private:
    std::int32_t maClasseHote;
    std::int32_t monIdDocument;
    // The broadcaster holds the listener; the texteur holds it too, so
    // that a document closed first leaves no dangling pointer here.
    com::sun::star::uno::Reference<com::sun::star::util::XModifyListener> maReferenceEcouteur;
    EcouteurModifications* monEcouteur = nullptr;
    std::int32_t monCompteLu = 0;
};
