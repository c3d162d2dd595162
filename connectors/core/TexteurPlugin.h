#pragma once
// The host agent of kind 26: a text of another program into which the
// connector was loaded, or a document of this application. The agent loads
// the built-in plug-in (RelaisCocoa.plugin, from the application's own
// plug-ins folder, by its file name only), takes its function table
// (TableRelaisCocoa.h) and makes every host operation one call through it
// with the text's connection identifier. The first call that fails loses
// the link for good: every later operation is skipped and answers its
// default, the document counts as gone, and the destructor no longer tells
// the host. A host of this process that goes loses the link at once, and
// the corrector forgets the agent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "connectors/core/AgentTexteur.h"
#include "platform/plugins/Plugin.h"

struct TableRelaisCocoa;

class TexteurPlugin : public AgentTexteur {
public:
    static constexpr std::uint8_t kSorte = 26;
    static constexpr const char* kNomPlugin = "RelaisCocoa.plugin";
    // The host signature whose texts are selected without being scrolled to.
    static constexpr const char* kSignatureSansDefilement = "NISX";
    // Identifiers that name a mail message.
    static constexpr const char* kPrefixesCourriel[2] = {"Mail-", "Microsoft Outlook-"};

    explicit TexteurPlugin(std::string nomPlugin = kNomPlugin);
    ~TexteurPlugin() override;

    // ---- Its own operations

    // The host process and the document's name (cut to 255 bytes).
    void MetsProcessus(const plat::ProcessSerialNumber& psn, const char* nom);
    // The host text's connection identifier (UTF-8, under 256 bytes; a
    // longer one or one that is not UTF-8 is refused and changes nothing),
    // and the flags that follow from it.
    void MetsIdentConnexion(const char* id);
    // The host text of [debut, fin), the host told first whether to leave
    // out quoted reply text. Empty when the link is lost or lost by it.
    void DonneTexteIntervalle(std::int32_t debut, std::int32_t fin, UniChaine& texte, bool exclure);
    // Loads the plug-in and takes its table; false when any step fails.
    bool ChargePlugin();
    // The caller's table and instance (one reference, released with the
    // agent) in place of the plug-in's: the agent calls it as it calls the
    // plug-in's (tests drive the agent so).
    void UtiliseTable(const TableRelaisCocoa* table, void* instance);

    // The document's display name (MetsProcessus with no process).
    void Initialise(const char* nomDocument);
    void MetsIdentifiant(const std::string& identifiant) { MetsIdentConnexion(identifiant.c_str()); }
    const std::string& DonneIdentifiant() const { return monIdentifiant; }
    const std::string& DonneNomPlugin() const { return monNomPlugin; }
    bool ConnexionPerdue() const { return maConnexionPerdue; }
    bool TableChargee() const { return monTable != nullptr; }

    // ---- The operations it gives

    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    // The corrector closes: a mail message's text is recorded with the
    // agent application.
    void EnregistreCorrection(bool enregistre) override;
    void SynchronisePositions() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) final;
    // The copy's blocks are decoded straight from the relay's bytes: nothing
    // filters them.
    void FiltreTexte(UniChaine& /*texte*/) final {}
    bool LisBlocDansCopie(std::int32_t a, std::int32_t c, std::int32_t place, std::int32_t& n) final;
    std::int32_t DonnePosFinBoite(std::int32_t position) override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    std::string DonneRetourDeCharriot() const override { return "\n"; }
    bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override;
    // The identifier of the text with the agent application: the
    // connection identifier, unless a mail message's own was given.
    std::string DonneIdTexteur() const override { return monIdCourriel.empty() ? monIdentifiant : monIdCourriel; }
    UniChaine DonneTexteDuCourriel() override;
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    bool AccepteCorrectionDetection() const override { return !monEstCourriel; }
    bool EstDansApplication() const override { return monEstLocal; }
    std::string DonneNomTexteur() const override { return monIdentifiant; }
    void RetourneAuTexteur() override;
    bool TexteModifieDepuisSynchro() override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    void FinaliseEdition() override;
    void RemplaceMot(const UniChaine& mot) override;
    void SynchroFinie() override;

    // A host of this process registered under the identifier (the table's
    // host the plug-in reaches), null for any other; loads the plug-in.
    TexoProtoTexteur* DonneHote() override;
    // A failure the base algorithms caught: the link is lost.
    void EchecHote() override { maConnexionPerdue = true; }

    // ---- Fields

    // The held table (an instance's interface), null until loaded.
    plat::InterfaceTenue monInterface;
    // The plug-in folder in the application's plug-ins folder; empty when
    // there is none.
    std::string monUrlPlugin;
    std::shared_ptr<plat::Plugin> monPlugin;
    UniChaine monIdentConnexion;
    char monNomConnexion[256] = {};
    bool maConnexionPerdue = false;
    bool monHoteSansDefilement = false;
    bool monEstLocal = false;

private:
    // The relay's UTF-8 of host [debut, fin) in monTampon, `taille` bytes up
    // to its first NUL; false when nothing could be read.
    bool LisOctetsIntervalle(std::int32_t debut, std::int32_t fin, bool exclure, std::size_t& taille);
    // The bytes of the last reading, kept for the next one.
    std::vector<char> monTampon;
    // Whether a call may go through the table now.
    bool PeutAppeler() const { return monTable != nullptr && !maConnexionPerdue; }
    // Runs one call under a handler; a raised failure loses the link.
    template <typename Appel>
    auto Appelle(Appel appel, decltype(appel()) defaut) -> decltype(appel());
    // A host of this process: told when it goes.
    void Veille();
    void OublieVeille();

    std::string monNomPlugin;
    std::string monIdentifiant;
    const TableRelaisCocoa* monTable = nullptr;
    std::uint64_t maVeille = 0;
};
