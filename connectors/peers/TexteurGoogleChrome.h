#pragma once
// The host text agent of a text in the Chrome or Firefox browser or of a
// message being written in the mail client (kind codes 41, 30 and 29): it
// owns the peer link of its kind and carries every operation of the
// corrector and the tools over to it. No failure of the peer gets out:
// each operation has its default, and an agent of another kind has no
// link at all (its document is dead, its blocks 32768 units, its line
// break "\r"). A mail message's corrected text is recorded with the agent
// application. Main thread only; an operation may run the main loop while
// it waits for the peer.

#include <cstdint>
#include <memory>
#include <string>

#include "connectors/core/AgentTexteur.h"
#include "connectors/core/LienNavigateur.h"
#include "connectors/peers/InterfaceAgentTexteur.h"

class InterfaceAgentCourrielleur;

class TexteurGoogleChrome : public AgentTexteur, public LienNavigateur {
public:
    static constexpr std::uint8_t kCodeChrome = 41;
    static constexpr std::uint8_t kCodeFirefox = 30;
    static constexpr std::uint8_t kCodeCourrielleur = 29;

    // `donnees`: the mail message's document identifier (kind 29 only).
    TexteurGoogleChrome(std::uint8_t code, const char* donnees);
    // The agent over a link made elsewhere (tests): it takes it.
    TexteurGoogleChrome(std::uint8_t code, std::unique_ptr<InterfaceAgentTexteur> impl);
    ~TexteurGoogleChrome() noexcept override;

    // ---- What the request server asks while it sets the agent up
    std::string DonneTitre() override;
    bool OuvreLien(const UniChaine& version, bool pourOutils) override;
    void MetsInfosRequete(const plat::ProcessSerialNumber& psn, const std::string& titre,
                          const std::string& nomHote) override;
    UniChaine DonneTitreUni();

    // ---- The agent's operations
    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    void EnregistreCorrection() override;
    // The corrector closes: the mail message it corrected is recorded and
    // the peer's link to it cut (EnregistreCorrection above).
    void EnregistreCorrection(bool enregistre) override;
    void ReprendsPourCorrecteur() override;
    void ReprendsPourOutils() override;
    void SynchronisePositions() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    std::int32_t DonnePosFinBoite(std::int32_t pos) override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    void TermineEdition() override;
    bool PermetsRetourDeCharriot() const override;
    std::string DonneRetourDeCharriot() const override;
    bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override;
    std::string DonneIdTexteur() const override;
    UniChaine DonneTexteDuCourriel() override;
    bool EtendIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, std::int32_t& debutEtendu,
                         std::int32_t& finEtendu, std::int32_t longueurMax) override;
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    bool AccepteEspacesInsecables() override;
    void Suspends() override;
    void RetourneAuTexteur() override;
    void SelectionneApresRemplace(std::int32_t n) override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    void RemplaceMot(const UniChaine& texte) override;
    std::int32_t TailleBlocDeTexte() override;

    InterfaceAgentTexteur* DonneImpl() const { return monImpl; }
    InterfaceAgentCourrielleur* DonneCourrielleur() const { return monCourrielleur; }

private:
    void Installe(std::unique_ptr<InterfaceAgentTexteur> impl);

    // The peer link (owned: freed with the agent, after its Detache).
    std::unique_ptr<InterfaceAgentTexteur> maPropriete;
    InterfaceAgentTexteur* monImpl = nullptr;
    InterfaceAgentCourrielleur* monCourrielleur = nullptr;
    bool monImplGereInsertions = false;
};

// Registers the request server's preparers of the browsers and the mail
// client ('rimZ' code 41; 'MOZB' 30 and 'MOZM' 29 when the host name does
// not name a peer server); their agents are built when the request is
// served. Once per process; any thread.
void EnregistrePreparateursPairs();
