#pragma once
// The host agent of a document open in the office suite (kinds 32 Calc,
// 33 Draw, 34 Impress, 35 Writer): its link is the text server that the
// suite's factory "ServeurTexoOo" opens on its current document of that
// kind, asked once at construction. It keeps the document's box ends
// (read with the positions, moved by each correction) and brings the host,
// or the X11 server it runs under, to the front.
//
// A failure of the link is the bridge's default (document gone, positions
// 0, texts empty); an exception of a call drops it in the operations that
// select, return to the host or ask whether the document is gone, and is
// dropped elsewhere, except in ReprendsPourCorrecteur,
// PermetsRetourDeCharriot, DonneRetourDeCharriot, DonneTexteSelectionnay
// and TailleBlocDeTexte, which let it reach the caller. Main thread only.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "connectors/core/AgentTexteur.h"
#include "connectors/peers/ConnexionTexteurOo.h"

class TexteurOpenOffice2 : public AgentTexteur {
public:
    // The most box ends kept from one reply.
    static constexpr std::size_t kMaxFinsBoites = 65536;

    explicit TexteurOpenOffice2(int sorte);
    // The link given (tests): no factory call.
    TexteurOpenOffice2(int sorte, std::unique_ptr<ConnexionTexteurOo> connexion);
    ~TexteurOpenOffice2() noexcept(false) override;

    // The host process and the document name; the host's signature, and
    // without one the X11 server's process.
    void Initialise(const plat::ProcessSerialNumber& psn, const char* nom);

    // The box ends of a reply: each decimal before a ",", kept when
    // greater than 0, clamped to the 32-bit range, at most kMaxFinsBoites;
    // what follows the last "," is ignored.
    static std::vector<std::int32_t> LisFinsBoites(const UniChaine& reponse);

    bool TexteurExiste() override;
    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    void ReprendsPourCorrecteur() override;
    void ReprendsPourOutils() override;
    void SynchronisePositions() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    // The first box end greater than the position, else the last; −1
    // without box ends.
    std::int32_t DonnePosFinBoite(std::int32_t position) override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    bool PermetsRetourDeCharriot() const override;
    std::string DonneRetourDeCharriot() const override;
    bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override;
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    void Suspends() override;
    void RetourneAuTexteur() override;
    void SelectionneApresRemplace(std::int32_t n) override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    void RemplaceMot(const UniChaine& texte) override;
    std::int32_t TailleBlocDeTexte() override;
    // The link again: iTexteur, then the positions.
    virtual void ReinitialiseTexteur();

    // ---- Seen by the tests
    ConnexionTexteurOo* DonneConnexion() const { return maConnexion.get(); }
    const std::vector<std::int32_t>& DonneFinsBoites() const { return mesFinsBoites; }
    void MetsFinsBoites(std::vector<std::int32_t> fins)
    {
        mesFinsBoites = std::move(fins);
        mesFinsTriees = std::is_sorted(mesFinsBoites.begin(), mesFinsBoites.end());
    }
    const plat::ProcessSerialNumber& DonnePSNX11() const { return monPSNX11; }
    plat::OSType DonneSignatureHote() const { return maSignatureHote; }
    bool DonneRetourSansActivation() const { return monRetourSansActivation; }
    bool DonneModeCorrecteur() const { return monModeCorrecteur; }

private:
    // Reads the positions (and, with `boites`, the box ends) and clamps
    // them; throws what the link throws.
    void LisPositions(bool boites);
    void Coupe() { maConnexion.reset(); }

    bool monModeCorrecteur = true;
    std::unique_ptr<ConnexionTexteurOo> maConnexion;
    plat::ProcessSerialNumber monPSNX11{0, 0};
    std::vector<std::int32_t> mesFinsBoites;
    // Whether they are ascending (as the server sends them): then searched
    // by halves.
    bool mesFinsTriees = true;
    bool monRetourSansActivation = false;
    plat::OSType maSignatureHote = 0;
};
