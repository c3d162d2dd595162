#pragma once
// The link to a message window of a mail client reached by events: reads
// the message's selection (or else its whole content) into a working
// document, starts the corrector on it, and writes the corrected text back
// once the message is checked unchanged. The request server keeps the
// links; a link deletes itself when it closes.
//
// Main thread only (events are sent and answered synchronously).

#include <cstdint>
#include <functional>
#include <string>

#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/StAEDescriptor.h"
#include "platform/sys/Processus.h"

class IDocDeTravail;

class DocExterneCocoa : public LienCourriel {
public:
    static constexpr std::size_t kTailleMaxNom = 255;
    static constexpr int kProvenanceCourriel = 3;
    // The alert-table rows of a changed message.
    static constexpr int kLigneSelectionChangee = 91;
    static constexpr int kLigneCopierVousMeme = 92;
    static constexpr int kLigneTexteChange = 94;

    explicit DocExterneCocoa(int provenance = kProvenanceCourriel);
    ~DocExterneCocoa() override;
    DocExterneCocoa(const DocExterneCocoa&) = delete;
    DocExterneCocoa& operator=(const DocExterneCocoa&) = delete;

    virtual bool LisContenu(AEDesc& sortie);
    virtual void InitialiseCible(const plat::ProcessSerialNumber& psn, const std::string& nomFenetre);
    // Closes the corrector and the working document, then deletes the link.
    virtual void Ferme();
    virtual void MetsIcone();
    virtual bool LisSelection();
    virtual bool LisTexteComplet();
    virtual void LisTexte();
    virtual void EcrisTexte(plat::OSType propriete);
    virtual void AmeneAuPremierPlan();

    void MetsSelectionPublique(bool publique);
    void OuvreDocDeTravail() override;
    // True when the message is unchanged since it was read; otherwise the
    // alert rows to ask with.
    bool PeutReporter(int& ligneMessage, int& ligneInformation);
    void ReporteCorrections();

    const std::string& DonneNomFenetre() const override { return monNom; }
    IDocDeTravail* DonneDocument() const { return monDocument; }
    bool TexteDeLaSelection() const { return texteDeLaSelection; }

    // How the corrector starts on the document (by default the application
    // object's ExecuteCommandeSurDocument with kind 1, code 0).
    using Lanceur = std::function<void(IDocDeTravail*)>;
    static void MetsLanceur(Lanceur lanceur);

    // The request server's maker of links: a link of provenance 3 to the
    // window of the client, with the client's own selection property when
    // `publique`.
    static LienCourriel* CreeLienCourriel(const plat::ProcessSerialNumber& client, const std::string& fenetre,
                                          bool publique);

private:
    // The selection as UTF-8 ('pusl' of the application or 'sele' of the
    // window); throws on failure.
    void LisSelectionBrute(AEDesc& sortie);

    plat::ProcessSerialNumber monPSN{};
    StAEDescriptor maCible;
    StAEDescriptor maFenetre;
    StAEDescriptor monConteneurNul;
    std::string monNom;
    StAEDescriptor maSelection;
    StAEDescriptor monContenu;
    bool texteDeLaSelection = false;
    bool selectionPublique = false;
    IDocDeTravail* monDocument = nullptr;
    int maProvenance;
};
