#pragma once
// The host agent of kind 26 through which a corrector reaches a document of
// this application: its connection identifier ("!!local!!-...") is looked
// up in this process's table of hosts, with no connection and no time-out.
// When the host goes, the corrector forgets the agent and its text becomes
// read-only. Identifiers of other processes cannot be reached here.

#include <cstdint>
#include <string>

#include "connectors/core/AgentTexteur.h"

class TexteurPlugin : public AgentTexteur {
public:
    static constexpr std::uint8_t kSorte = 26;
    static constexpr const char* kNomPlugin = "RelaisCocoa.plugin";

    explicit TexteurPlugin(std::string nomPlugin = kNomPlugin);
    ~TexteurPlugin() override;

    // The document's display name.
    void Initialise(const char* nomDocument);
    // The connection identifier; the host is looked up the first time it is
    // needed.
    void MetsIdentifiant(const std::string& identifiant);
    const std::string& DonneIdentifiant() const { return monIdentifiant; }
    const std::string& DonneNomPlugin() const { return monNomPlugin; }

    bool EstDansApplication() const override { return true; }
    // Throws when the host cannot be reached.
    void InitPourOutils() override;
    // The host's text box end; maFinDocument when it tells none.
    std::int32_t DonnePosFinBoite(std::int32_t position) override;
    bool AccepteCorrectionDetection() const override { return true; }
    TexoProtoTexteur* DonneHote() override;
    // The entry of the identifier is forgotten: looked up again next time.
    void EchecHote() override;

private:
    void OublieVeille();

    std::string monNomPlugin;
    std::string monIdentifiant;
    TexoProtoTexteur* monHote = nullptr;
    std::uint64_t maVeille = 0;
};
