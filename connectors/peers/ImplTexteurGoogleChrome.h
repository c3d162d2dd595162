#pragma once
// A text being edited in a browser, through the text server of the
// browser's peer library ("ElvorinGoogleChrome", "ElvorinFirefox"): every
// operation is one message to the peer, and the answers that the peer must
// ask its extension for come later through the application's server. A
// peer that does not answer a synchronisation makes the link invalid for
// good (see CanalPair).

#include <string>

#include "connectors/peers/CanalPair.h"
#include "connectors/peers/InterfaceAgentTexteur.h"

class ImplTexteurGoogleChrome : public InterfaceAgentTexteur {
public:
    static constexpr const char* kNomPairChrome = "ElvorinGoogleChrome";
    static constexpr const char* kNomPairFirefox = "ElvorinFirefox";

    // `identifiant` is kept by InterfaceTexteur; `nomPair` names the peer's
    // server.
    ImplTexteurGoogleChrome(std::string identifiant, std::string nomPair);
    ~ImplTexteurGoogleChrome() override;

    bool EstPairExterne() const override { return true; }
    bool EstDansProcessus() const override { return false; }
    bool EstScriptable() const override { return false; }
    bool GardeStyles() const override { return false; }
    bool LitParBlocs() const override { return true; }
    bool CorrigeEnPlace() const override { return true; }
    bool RepondPlusTard() const override { return true; }

    void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override { return monCanal.DocEstMort(); }
    UniChaine DonneBloc(std::int32_t debut, std::int32_t fin) override { return monCanal.DonneBloc(debut, fin); }
    UniChaine DonneTexteSelectionnay() override { return monCanal.DonneTexteSelectionnay(); }
    std::int32_t DonneDebutSelDsTexte() override { return monCanal.DonneDebutSelDsTexte(); }
    std::int32_t DonneFinDoc() override { return monCanal.DonneFinDoc(); }
    std::int32_t DonneFinSelDsTexte() override { return monCanal.DonneFinSelDsTexte(); }
    std::int32_t DonnePosFinBoite(std::int32_t pos) override { return monCanal.DonnePosFinBoite(pos); }
    UniChaine DonneRetourDeCharriot() override { return monCanal.DonneRetourDeCharriot(); }
    UniChaine DonneTitreDoc() override { return monCanal.DonneTitreDoc(); }
    void InitPour(int mode) override { monCanal.InitPour(mode); }
    bool InitialiseTexteur() override { return monCanal.InitialiseTexteur(); }
    bool EstValide() override { return monCanal.EstValide(); }
    bool PermetsRetourDeCharriot() override { return false; }
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& texte) override
    {
        return monCanal.PeutCorriger(debut, fin, texte);
    }
    void Reprends(int /*mode*/) override { monCanal.Reprends(); }
    void RemplaceMot(const UniChaine& texte) override { monCanal.RemplaceMot(texte); }
    void RetourneAuTexteur() override { monCanal.RetourneAuTexteur(); }
    void RompsLienCorrecteur() override { monCanal.RompsLienCorrecteur(); }
    void Detache() override {}
    void SelectionneApresRemplace(std::int32_t n) override { monCanal.SelectionneApresRemplace(n); }
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin) override
    {
        monCanal.SelectionneIntervalle(debut, fin);
    }
    void SynchronisePositions() override { monCanal.Synchronise(); }

    const CanalPair& DonneCanal() const { return monCanal; }

private:
    CanalPair monCanal;
};
