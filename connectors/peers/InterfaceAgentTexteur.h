#pragma once
// A peer text as the host text agent drives it: blocks of its text, its
// selection and end, the corrections written into it, and the link's modes.
// Positions are UTF-16 units of the host text. The operations without a
// body here are each peer's own; the others give the defaults that both
// peers keep.

#include <cstdint>

#include "base/text/UniChaine.h"
#include "connectors/peers/InterfaceTexteur.h"

class InterfaceAgentTexteur : public virtual InterfaceTexteur {
public:
    static constexpr std::int32_t kTailleBlocParDefaut = 32768;
    // The modes of InitPour.
    static constexpr int kModeCorrecteur = 0;
    static constexpr int kModeOutils = 1;

    ~InterfaceAgentTexteur() override;

    // Before and after a series of uses: nothing by default.
    virtual void DebutUsage() {}
    virtual void FinUsage() {}
    // Writes `texte` over [debut, fin) of the host text.
    virtual void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte,
                                    bool sansSelection) = 0;
    virtual bool DocEstMort() = 0;
    virtual UniChaine DonneBloc(std::int32_t debut, std::int32_t fin) = 0;
    virtual UniChaine DonneTexteSelectionnay() = 0;
    virtual std::int32_t DonneDebutSelDsTexte() = 0;
    virtual std::int32_t DonneFinDoc() = 0;
    virtual std::int32_t DonneFinSelDsTexte() = 0;
    // The end of the text box holding `pos`; -1 when unknown.
    virtual std::int32_t DonnePosFinBoite(std::int32_t pos) = 0;
    virtual UniChaine DonneRetourDeCharriot() = 0;
    virtual UniChaine DonneTitreDoc() = 0;
    virtual int DonneOptions() { return 0; }
    // Opens the link for the corrector (kModeCorrecteur) or the tools
    // (kModeOutils).
    virtual void InitPour(int mode) = 0;
    virtual bool InitialiseTexteur() { return true; }
    virtual bool AccepteEspacesInsecables() { return true; }
    virtual bool EstValide() = 0;
    virtual void Rafraichis() {}
    virtual bool PermetsRetourDeCharriot() = 0;
    // Whether [debut, fin) of the host still reads `texte`.
    virtual bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& texte) = 0;
    virtual bool GereInsertions() { return false; }
    // The range widened as the host would have it: unchanged by default.
    virtual void EtendIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t& debutEtendu,
                                 std::int32_t& finEtendue)
    {
        debutEtendu = debut;
        finEtendue = fin;
    }
    virtual void MetsIntervalle(std::int32_t /*a*/, std::int32_t /*b*/) {}
    virtual void Reprends(int mode) = 0;
    virtual void RemplaceMot(const UniChaine& texte) = 0;
    virtual void RetourneAuTexteur() = 0;
    virtual void RompsLienCorrecteur() = 0;
    virtual void Detache() = 0;
    virtual void SelectionneApresRemplace(std::int32_t n) = 0;
    virtual void SelectionneIntervalle(std::int32_t debut, std::int32_t fin) = 0;
    virtual void Suspends() {}
    virtual void SynchronisePositions() = 0;
    virtual std::int32_t TailleBlocDeTexte() { return kTailleBlocParDefaut; }
    virtual void TermineEdition() {}
    InterfaceAgentTexteur* DonneAgentTexteur() override { return this; }
};
