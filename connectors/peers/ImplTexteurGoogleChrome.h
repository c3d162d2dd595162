#pragma once
// A text being edited in a browser, through the text server of the
// browser's peer library ("ElvorinGoogleChrome", "ElvorinFirefox"): every
// operation is one message to the peer, and the answers that the peer must
// ask its extension for come later through the application's server. A
// peer that does not answer a synchronisation makes the link invalid for
// good (see CanalPair).

#include <string>

#include "connectors/peers/ImplPairCommun.h"
#include "connectors/peers/InterfaceAgentTexteur.h"

class ImplTexteurGoogleChrome : public ImplPairCommun<InterfaceAgentTexteur> {
public:
    static constexpr const char* kNomPairChrome = "ElvorinGoogleChrome";
    static constexpr const char* kNomPairFirefox = "ElvorinFirefox";

    // `identifiant` is kept by InterfaceTexteur; `nomPair` names the peer's
    // server.
    ImplTexteurGoogleChrome(std::string identifiant, std::string nomPair);
    ~ImplTexteurGoogleChrome() override;

    void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte, bool sansSelection) override;
    UniChaine DonneBloc(std::int32_t debut, std::int32_t fin) override { return monCanal.DonneBloc(debut, fin); }
    std::int32_t DonnePosFinBoite(std::int32_t pos) override { return monCanal.DonnePosFinBoite(pos); }
    void RemplaceMot(const UniChaine& texte) override { monCanal.RemplaceMot(texte); }
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin) override
    {
        monCanal.SelectionneIntervalle(debut, fin);
    }
    void SynchronisePositions() override { monCanal.Synchronise(); }
};
