#pragma once
// The client of the agent application over named services: each operation
// sends one message to "PaletteElvorin" (EnvoisAgentElvorin.h) and gives its
// default when the agent application cannot be reached; the three mail
// options are read from the application's own preference domain instead,
// synchronised when the client is made so that what other processes wrote
// is seen. A value of the wrong kind at any level reads as absent. One
// thread at a time.

#include <string>

#include "connectors/core/InterfaceAgentElvorin.h"
#include "platform/defaults/ValeurPref.h"

class InterfaceAgentElvorinMac : public InterfaceAgentElvorin {
public:
    // `dossierPreferences`: the folder of the application's domain (empty:
    // the user's Preferences folder).
    explicit InterfaceAgentElvorinMac(const std::string& dossierPreferences = {});

    bool AnalyseTexte(const UniChaine& texte, UniChaine& mention, bool& complete) override;
    bool ContientLangueTraitee(const UniChaine& texte) override;
    bool CorrectionAutomatiqueEstActivee() override;
    void DesenregistreCorrectionDuTexteur(const UniChaine& idTexteur) override;
    bool DetectionPiecesManquantesEstActivee() override;
    bool DonneSiCourrielEstTraitee(const UniChaine& idMessage) override;
    bool DonneSiCorrectionAEteDemandee(const UniChaine& idTexteur) override;
    bool DonneSiEnleveTexteRepris() override;
    UniChaine DonneTexteDerniereCorrection(const UniChaine& idTexteur) override;
    void EnregistreCorrectionDuTexteur(const UniChaine& idTexteur, const UniChaine& texte) override;
    void EnregistreCourrielTraitee(const UniChaine& idMessage) override;
    std::uint8_t DonneEtatInstallationElvorin() override;
    void FermeModuleDuCourriel(const UniChaine& idMessage) const override;
    void LanceOuvrageElvorin(const UniChaine& outil, std::int32_t version, const UniChaine& titre,
                             const UniChaine& texteur) override;
    bool EstValide() const override;
    // The "CFBundleVersion" of the installed application's bundle
    // information (the installed data folder's); empty without it.
    virtual UniChaine DonneVersionElvorin();

private:
    // The 8-bit number at the path of dictionaries, nonzero; false when any
    // level is missing or of another kind.
    bool Option(std::initializer_list<const char*> chemin) const;

    plat::ValeurPref mesPreferences;
};
