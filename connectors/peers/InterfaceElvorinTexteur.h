#pragma once
// The text-host mirror: the protocol's operations as an object, for the
// agents that hold their link to a document's text server that way. A
// virtual destructor and 25 operations, in this order; ITexteur does
// nothing and TailleBlocDeTexte answers −1 (no limit) unless an
// implementation says otherwise.

#include <cstdint>

#include "base/text/UniChaine.h"

class InterfaceElvorinTexteur {
public:
    virtual ~InterfaceElvorinTexteur();
    virtual void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte, bool suite) = 0;
    virtual bool DocEstMort() = 0;
    virtual UniChaine DonneBloc(std::int32_t debut, std::int32_t fin) = 0;
    virtual std::int32_t DonneDebutSelDsTexte() = 0;
    virtual std::int32_t DonneFinDoc() = 0;
    virtual std::int32_t DonneFinSelDsTexte() = 0;
    virtual std::int32_t DonnePosFinBoite(std::int32_t position) = 0;
    // The text of the host selection.
    virtual UniChaine DonneTexteSelection() = 0;
    virtual UniChaine DonneRetourDeCharriot() = 0;
    virtual UniChaine DonneTitreDoc() = 0;
    virtual std::int32_t DonneIdDocument() = 0;
    // Callers pass 0.
    virtual void ITexteur(int /*valeur*/) {}
    virtual void InitPourCorrecteur() = 0;
    virtual void InitPourOutils() = 0;
    // The link can be used.
    virtual bool EstValide() = 0;
    virtual bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& texte) = 0;
    virtual bool PermetsRetourDeCharriot() = 0;
    virtual void RemplaceMot(const UniChaine& mot) = 0;
    virtual void RetourneAuTexteur() = 0;
    virtual void RompsLienCorrecteur() = 0;
    virtual void RompsLienTexteur() = 0;
    virtual void SelectionneApresRemplace(std::int32_t longueur) = 0;
    virtual void SelectionneIntervalle(std::int32_t debut, std::int32_t fin) = 0;
    virtual void SynchronisePositions() = 0;
    // The largest block given at once; −1: no limit.
    virtual std::int32_t TailleBlocDeTexte() { return -1; }
};
