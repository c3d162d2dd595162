#pragma once
// What the browser and the mail peers do alike, over their link to the
// peer (CanalPair): the capabilities, and every operation that is one
// message or one wait. `Interface` is the view the peer gives the agents
// (InterfaceAgentTexteur, or InterfaceAgentCourrielleur for the mail).

#include <cstdint>
#include <string>
#include <utility>

#include "connectors/peers/CanalPair.h"
#include "connectors/peers/InterfaceAgentTexteur.h"

template <class Interface>
class ImplPairCommun : public Interface {
public:
    bool EstPairExterne() const override { return true; }
    bool EstDansProcessus() const override { return false; }
    bool EstScriptable() const override { return false; }
    bool GardeStyles() const override { return false; }
    bool LitParBlocs() const override { return true; }
    bool CorrigeEnPlace() const override { return true; }
    bool RepondPlusTard() const override { return true; }

    bool DocEstMort() override { return monCanal.DocEstMort(); }
    UniChaine DonneTexteSelectionnay() override { return monCanal.DonneTexteSelectionnay(); }
    std::int32_t DonneDebutSelDsTexte() override { return monCanal.DonneDebutSelDsTexte(); }
    std::int32_t DonneFinDoc() override { return monCanal.DonneFinDoc(); }
    std::int32_t DonneFinSelDsTexte() override { return monCanal.DonneFinSelDsTexte(); }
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
    // The tools mode ends, whatever the mode.
    void Reprends(int /*mode*/) override { monCanal.Reprends(); }
    void RetourneAuTexteur() override { monCanal.RetourneAuTexteur(); }
    void RompsLienCorrecteur() override { monCanal.RompsLienCorrecteur(); }
    void Detache() override {}
    void SelectionneApresRemplace(std::int32_t n) override { monCanal.SelectionneApresRemplace(n); }

    const CanalPair& DonneCanal() const { return monCanal; }

protected:
    explicit ImplPairCommun(std::string nomPair) : monCanal(std::move(nomPair)) {}

    CanalPair monCanal;
};
