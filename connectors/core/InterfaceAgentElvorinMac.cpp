/*
 * Answers the client's operations from two sources. Most go to the functions of
 * EnvoisAgentElvorin, one message per call, while the three mail options are looked up by Option
 * in the copy of the preferences the constructor loads. These options therefore need no running
 * agent application, but a later change to the preferences is seen only by a client made after it.
 * The base's cached mail analysis reaches the agent through the AnalyseTexte override.
 */
#include "connectors/core/InterfaceAgentElvorinMac.h"

#include "base/io/DossierPreferences.h"
#include "connectors/core/EnvoisAgentElvorin.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/foundation/Paquet.h"
#include "platform/sys/Dossiers.h"

InterfaceAgentElvorinMac::InterfaceAgentElvorinMac(const std::string& dossierPreferences)
{
    const std::string dossier = dossierPreferences.empty() ? DonneCheminDossierPreferences() : dossierPreferences;
    // Without a folder the preferences stay empty and each option reads as false; the messages are
    // not affected.
    if (dossier.empty()) return;
    // Read from the file as it is now, never written from here.
    const plat::DomainePreferences domaine(kIdentifiantApplication, dossier, true);
    // Takes the whole domain at once, because `domaine` ends with the constructor and Option has
    // only this copy to read.
    mesPreferences = plat::ValeurPref::DeDictionnaire(domaine.DonneTout());
}

// Goes down one dictionary per key: for "ulvani" then "correctionAutomatiqueCourriel", the root
// and the value under "ulvani" must be dictionaries and the last value a number.
bool InterfaceAgentElvorinMac::Option(std::initializer_list<const char*> chemin) const
{
    const plat::ValeurPref* v = &mesPreferences;
    for (const char* cle : chemin) {
        if (!v->EstDictionnaire()) return false;
        v = v->Cherche(cle);
        if (v == nullptr) return false;
    }
    if (!v->EstNombre()) return false;
    // Only the low 8 bits count: 1 and -1 read as true, but 256 reads as false.
    return static_cast<std::uint8_t>(v->DonneEntier() & 0xFF) != 0;
}

bool InterfaceAgentElvorinMac::AnalyseTexte(const UniChaine& texte, UniChaine& mention, bool& complete)
{
    // The flag is inverted because the message asks for a quick analysis where the client asks for
    // a complete one. With `complete` true, analyseRapide is false; if no answer comes, the result
    // is true again, so `complete` ends as it began. The base class gives the same default.
    complete = DetecteInterventionPourTexteCourrielMac(texte, mention, !complete);
    return complete;
}

bool InterfaceAgentElvorinMac::ContientLangueTraitee(const UniChaine& texte)
{
    return ContientLangueTraiteeMac(UniChaine(texte));
}

bool InterfaceAgentElvorinMac::CorrectionAutomatiqueEstActivee()
{
    // Read from the preferences and not through CorrectionAutomatiqueEstActiveeMac, so no message
    // is sent.
    return Option({"ulvani", "correctionAutomatiqueCourriel"});
}

void InterfaceAgentElvorinMac::DesenregistreCorrectionDuTexteur(const UniChaine& idTexteur)
{
    DesenregistreCorrectionDuTexteurMac(UniChaine(idTexteur));
}

bool InterfaceAgentElvorinMac::DetectionPiecesManquantesEstActivee()
{
    return Option({"ulvani", "detectePiecesJointesManquantes"});
}

bool InterfaceAgentElvorinMac::DonneSiCourrielEstTraitee(const UniChaine& idMessage)
{
    return DonneSiCourrielEstTraiteeMac(UniChaine(idMessage));
}

bool InterfaceAgentElvorinMac::DonneSiCorrectionAEteDemandee(const UniChaine& idTexteur)
{
    return DonneSiCorrectionAEteDemandeeMac(UniChaine(idTexteur));
}

bool InterfaceAgentElvorinMac::DonneSiEnleveTexteRepris()
{
    // EnvoisAgentElvorin has no message for this option; the preferences are its only source here.
    return Option({"reglages", "balises", "exclureTexteReprisCourriel"});
}

UniChaine InterfaceAgentElvorinMac::DonneTexteDerniereCorrection(const UniChaine& idTexteur)
{
    return DonneTexteDerniereCorrectionMac(UniChaine(idTexteur));
}

void InterfaceAgentElvorinMac::EnregistreCorrectionDuTexteur(const UniChaine& idTexteur, const UniChaine& texte)
{
    EnregistreCorrectionDuTexteurMac(UniChaine(idTexteur), UniChaine(texte));
}

void InterfaceAgentElvorinMac::EnregistreCourrielTraitee(const UniChaine& idMessage)
{
    EnregistreCourrielTraiteeMac(UniChaine(idMessage));
}

std::uint8_t InterfaceAgentElvorinMac::DonneEtatInstallationElvorin()
{
    return DonneEtatInstallationElvorinMac();
}

void InterfaceAgentElvorinMac::FermeModuleDuCourriel(const UniChaine& idMessage) const
{
    FermeModuleDuCourrielMac(UniChaine(idMessage));
}

void InterfaceAgentElvorinMac::LanceOuvrageElvorin(const UniChaine& outil, std::int32_t version, const UniChaine& titre,
                                                   const UniChaine& texteur)
{
    LanceOuvrageElvorinMac(UniChaine(outil), version, UniChaine(titre), UniChaine(texteur));
}

bool InterfaceAgentElvorinMac::EstValide() const
{
    // Connects anew at each call and keeps nothing, so two calls in a row can differ when the
    // agent application starts or quits.
    return AgentElvorinEstValideMac();
}

UniChaine InterfaceAgentElvorinMac::DonneVersionElvorin()
{
    // Comes from the installed data folder and not from the agent application, so it can be had
    // while that is not running.
    const auto version = plat::Paquet(plat::DossierDonneesInstallees()).ChaineInfo("CFBundleVersion");
    return version ? UniChaine(*version, UniChaine::kCodageUTF8) : UniChaine();
}
