#pragma once
// The client of the agent application as the host text agents see it: the
// records of corrected mail messages and host documents, the mail checks,
// the installation state and the opening of a tool on a text. This base
// answers what an unreachable agent application answers: nothing happens,
// empty texts, false, 0. Each agent makes its own client through the
// factory the application installs (MetsFabriqueInterfaceAgent); until one
// is installed, or when it builds none, the agent gets the client over
// named services (InterfaceAgentElvorinMac).

#include <cstdint>
#include <functional>

#include "base/text/UniChaine.h"
#include "connectors/core/ResultatAnalyseTexte.h"

class InterfaceAgentElvorin {
public:
    virtual ~InterfaceAgentElvorin();
    // The mail text analysis: on entry `complete` asks for a complete
    // analysis, on return it tells whether an intervention is needed.
    virtual bool AnalyseTexte(const UniChaine& texte, UniChaine& mention, bool& complete);
    virtual bool ContientLangueTraitee(const UniChaine& texte);
    virtual bool CorrectionAutomatiqueEstActivee();
    virtual void DesenregistreCorrectionDuTexteur(const UniChaine& idTexteur);
    virtual bool DetectionPiecesManquantesEstActivee();
    virtual bool DonneSiCourrielEstTraitee(const UniChaine& idMessage);
    virtual bool DonneSiCorrectionAEteDemandee(const UniChaine& idTexteur);
    virtual bool DonneSiEnleveTexteRepris();
    virtual UniChaine DonneTexteDerniereCorrection(const UniChaine& idTexteur);
    virtual void EnregistreCorrectionDuTexteur(const UniChaine& idTexteur, const UniChaine& texte);
    virtual void EnregistreCourrielTraitee(const UniChaine& idMessage);
    virtual std::uint8_t DonneEtatInstallationElvorin();
    virtual void FermeModuleDuCourriel(const UniChaine& idMessage) const;
    virtual void LanceOuvrageElvorin(const UniChaine& outil, std::int32_t version, const UniChaine& titre,
                                     const UniChaine& texteur);
    virtual bool EstValide() const { return true; }
    // The short translucent notice of the host process, shown by the
    // shower the host installed (MetsAfficheurTranslucide), which holds it
    // on the host's key window for its time; false without a shower or when
    // it had no window to show it on.
    virtual bool AfficheAlerteTranslucide(const UniChaine& titre, const UniChaine& message);

    // The mail text analysis through the cache: a complete analysis of the
    // same text answers a later quick request without a message; a quick
    // one never answers a complete request; another text asks again.
    bool AnalyseTexteCourriel(const UniChaine& texte, UniChaine& mention, bool& complete);

protected:
    ResultatAnalyseTexte monResultat;
};

// The shower of the translucent notices of the host process (empty:
// none): true once the notice was shown.
using AfficheurTranslucide = std::function<bool(const UniChaine& titre, const UniChaine& message)>;
void MetsAfficheurTranslucide(AfficheurTranslucide afficheur);

// The factory of the agents' clients (empty: the default client).
using FabriqueInterfaceAgent = std::function<InterfaceAgentElvorin*()>;
void MetsFabriqueInterfaceAgent(FabriqueInterfaceAgent fabrique);
// A new client: the factory's, else the default one. Never null.
InterfaceAgentElvorin* CreeInterfaceAgent();
