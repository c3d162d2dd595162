/*
 * Gives the base client its inert answers and adds what derived clients share: the cached mail
 * analysis and the process-wide hooks for the client factory and the notice shower.
 * AnalyseTexteCourriel calls the virtual AnalyseTexte only when the stored result does not match,
 * so a derived class supplies the analysis and not the caching. One mutex guards both hooks; the
 * stored result belongs to each client and is outside it.
 */
#include "connectors/core/InterfaceAgentElvorin.h"

#include <mutex>

#include "connectors/core/InterfaceAgentElvorinMac.h"

namespace {

std::mutex gVerrouFabrique;

FabriqueInterfaceAgent& Fabrique()
{
    // A local static is built on first use, so a factory can be installed even during another
    // file's static initialisation.
    static FabriqueInterfaceAgent f;
    return f;
}

AfficheurTranslucide& Afficheur()
{
    static AfficheurTranslucide a;
    return a;
}

}  // namespace

InterfaceAgentElvorin::~InterfaceAgentElvorin() = default;

bool InterfaceAgentElvorin::AnalyseTexte(const UniChaine& /*texte*/, UniChaine& /*mention*/, bool& complete)
{
    // Unreachable: the opposite of a quick analysis.
    return complete;
}

bool InterfaceAgentElvorin::ContientLangueTraitee(const UniChaine& /*texte*/)
{
    return false;
}

bool InterfaceAgentElvorin::CorrectionAutomatiqueEstActivee()
{
    return false;
}

void InterfaceAgentElvorin::DesenregistreCorrectionDuTexteur(const UniChaine& /*idTexteur*/) {}

bool InterfaceAgentElvorin::DetectionPiecesManquantesEstActivee()
{
    return false;
}

bool InterfaceAgentElvorin::DonneSiCourrielEstTraitee(const UniChaine& /*idMessage*/)
{
    return false;
}

bool InterfaceAgentElvorin::DonneSiCorrectionAEteDemandee(const UniChaine& /*idTexteur*/)
{
    return false;
}

bool InterfaceAgentElvorin::DonneSiEnleveTexteRepris()
{
    return false;
}

UniChaine InterfaceAgentElvorin::DonneTexteDerniereCorrection(const UniChaine& /*idTexteur*/)
{
    return UniChaine();
}

void InterfaceAgentElvorin::EnregistreCorrectionDuTexteur(const UniChaine& /*idTexteur*/, const UniChaine& /*texte*/) {}

void InterfaceAgentElvorin::EnregistreCourrielTraitee(const UniChaine& /*idMessage*/) {}

std::uint8_t InterfaceAgentElvorin::DonneEtatInstallationElvorin()
{
    return 0;
}

void InterfaceAgentElvorin::FermeModuleDuCourriel(const UniChaine& /*idMessage*/) const {}

void InterfaceAgentElvorin::LanceOuvrageElvorin(const UniChaine& /*outil*/, std::int32_t /*version*/,
                                                const UniChaine& /*titre*/, const UniChaine& /*texteur*/)
{}

// The request is copied into `demande` first because `complete` changes meaning during the call:
// the wish on entry, the answer on return.
bool InterfaceAgentElvorin::AnalyseTexteCourriel(const UniChaine& texte, UniChaine& mention, bool& complete)
{
    // 1.
    const ResultatAnalyseTexte demande(texte, complete);
    // 2.
    if (monResultat == demande) {
        mention = monResultat.maMention;
        complete = monResultat.monResultat;
        return complete;
    }
    // 3.
    AnalyseTexte(texte, mention, complete);
    // The flag must come from `demande`: a complete request answered "no intervention" leaves
    // `complete` false by now, and storing that would record the analysis as a quick one.
    monResultat.InitialiseDonnees(demande.monTexte, demande.monAnalyseComplete);
    monResultat.EnregistreResultat(mention, complete);
    return complete;
}

bool InterfaceAgentElvorin::AfficheAlerteTranslucide(const UniChaine& titre, const UniChaine& message)
{
    AfficheurTranslucide afficheur;
    {
        // The lock is held only for the copy. The shower runs after its release, so it may itself
        // call MetsAfficheurTranslucide without blocking on this non-recursive mutex.
        const std::lock_guard<std::mutex> garde(gVerrouFabrique);
        afficheur = Afficheur();
    }
    // The test comes first because calling an empty std::function throws.
    return afficheur && afficheur(titre, message);
}

void MetsAfficheurTranslucide(AfficheurTranslucide afficheur)
{
    const std::lock_guard<std::mutex> garde(gVerrouFabrique);
    Afficheur() = std::move(afficheur);
}

void MetsFabriqueInterfaceAgent(FabriqueInterfaceAgent fabrique)
{
    const std::lock_guard<std::mutex> garde(gVerrouFabrique);
    Fabrique() = std::move(fabrique);
}

InterfaceAgentElvorin* CreeInterfaceAgent()
{
    FabriqueInterfaceAgent f;
    {
        const std::lock_guard<std::mutex> garde(gVerrouFabrique);
        f = Fabrique();
    }
    InterfaceAgentElvorin* client = nullptr;
    if (f) {
        try {
            client = f();
        } catch (...) {
            // A factory that throws is treated like one that returns null: the default client
            // takes over.
            client = nullptr;
        }
    }
    // Nothing here keeps the pointer, so the new default client is the caller's to delete, which
    // the virtual destructor allows through the base type.
    return client != nullptr ? client : new InterfaceAgentElvorinMac();
}
