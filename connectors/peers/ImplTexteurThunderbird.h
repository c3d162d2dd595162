#pragma once
// A message being written in the mail client, through the text server of
// the client's peer library ("ElvorinThunderbird"). The whole message is
// read once per synchronisation into a local copy; blocks are cut from the
// copy, and corrections and replacements are applied to it as they are
// sent (also once the peer no longer answers), so that the copy is the
// corrected message that the host agent records. A suspension makes the
// next synchronisation read the message again.

#include <cstdint>
#include <string>

#include "connectors/peers/CanalPair.h"
#include "connectors/peers/InterfaceAgentCourrielleur.h"

class ImplTexteurThunderbird : public InterfaceAgentCourrielleur {
public:
    static constexpr const char* kNomPair = "ElvorinThunderbird";

    // `idDocument`: the message's document identifier (UTF-8 bytes).
    explicit ImplTexteurThunderbird(std::string idDocument);
    // The same with another server name (tests).
    ImplTexteurThunderbird(std::string idDocument, std::string nomPair);
    ~ImplTexteurThunderbird() override;

    bool EstPairExterne() const override { return true; }
    bool EstDansProcessus() const override { return false; }
    bool EstScriptable() const override { return false; }
    bool GardeStyles() const override { return false; }
    bool LitParBlocs() const override { return true; }
    bool CorrigeEnPlace() const override { return true; }
    bool RepondPlusTard() const override { return true; }

    void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override { return monCanal.DocEstMort(); }
    UniChaine DonneBloc(std::int32_t debut, std::int32_t fin) override;
    UniChaine DonneTexteSelectionnay() override { return monCanal.DonneTexteSelectionnay(); }
    std::int32_t DonneDebutSelDsTexte() override { return monCanal.DonneDebutSelDsTexte(); }
    std::int32_t DonneFinDoc() override { return monCanal.DonneFinDoc(); }
    std::int32_t DonneFinSelDsTexte() override { return monCanal.DonneFinSelDsTexte(); }
    // Never known: the message is one box.
    std::int32_t DonnePosFinBoite(std::int32_t /*pos*/) override { return -1; }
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
    void RemplaceMot(const UniChaine& texte) override;
    void RetourneAuTexteur() override { monCanal.RetourneAuTexteur(); }
    void RompsLienCorrecteur() override { monCanal.RompsLienCorrecteur(); }
    void Detache() override {}
    void SelectionneApresRemplace(std::int32_t n) override { monCanal.SelectionneApresRemplace(n); }
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin) override;
    void Suspends() override { monSynchronise = false; }
    void SynchronisePositions() override;
    UniChaine DonneIdDocument() override;
    UniChaine DonneTexteDuCourriel() override;

    const UniChaine& DonneCopie() const { return maCopieCourriel; }
    const CanalPair& DonneCanal() const { return monCanal; }

private:
    // Replaces [debut, fin) of the copy when the copy holds it.
    void RemplaceDansCopie(std::int32_t debut, std::int32_t fin, const UniChaine& texte);

    CanalPair monCanal;
    bool monSynchronise = false;
    UniChaine maCopieCourriel;
    std::int32_t monDebutSel = 0;
    std::int32_t monFinSel = 0;
};
