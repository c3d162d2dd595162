#pragma once
// The check of an outgoing message before a mail host sends it, and the
// state it keeps for the host's process and for the user. The deciding
// routines ask the agent application (through a client of its own made for
// each check and destroyed on every way out) whether the message was
// corrected and changed since, has errors, mentions an attachment it does
// not carry, or holds a handled language; they answer an intervention kind
// (OptionCourrielleur::eSorteIntervention) the host carries out, 4 being
// answered as 0. DonneSorteIntervention shows its own alerts;
// DonneSorteInterventionAvecFeuillet shows none and leaves the asking to
// the host's sheets. The alerts go through the installed alert service
// (MontreAlerte), caller buttons numbered from 1, each with the Return and
// Escape buttons of its row; the translucent notice through the agent
// client's shower (false: no window to show it on).
//
// For one send a host calls VerifieUlvaniEtAviseAvantEnvoi (nothing more
// when false), EnregistreEtatEnvoiAvecUlvani (kind, false), a deciding
// routine, carries the kind out, then EnregistreEtatEnvoiAvecUlvani (kind,
// true); DesenregistreCourriel when the message is closed, and
// VerifieUlvaniEtAviseAuDemarrage once when the host starts.
//
// The state: the registry of messages whose missing-attachment question was
// settled, the record "enregistrementsUlvani" of the user's preferences
// (each mail program's send state, the configuration at the last start,
// the first-use notice), the session switch-off flag and the journal.
//
// The record lives in the application's preference domain
// (kIdentifiantApplication), saved after every write; each value is a
// 32-bit integer, and a value missing, of another type or outside that
// range reads as the key's default. The journal goes to the error stream,
// each entry prefixed "Elvorin - Ulvani: ", when ELVORIN_JOURNAL_ULVANI is
// set, and is dropped otherwise. One caller at a time, on any thread: the
// application's alert service and the hosts' translucent shower show on the
// main thread, whose loop keeps running, while only the caller waits.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "base/text/UniChaine.h"
#include "connectors/core/InterfaceAgentElvorin.h"
#include "hostplugins/courriel/InterfaceCourrielleur.h"

class RoutinesCourrielleurs {
public:
    // The mail programs, each with its key in the record.
    enum eTypeCourrielleur : int {
        eCourrielleurMail = 0,
        eCourrielleurOutlook = 1,
        eCourrielleurThunderbird = 4,
    };
    // "Mail", "Outlook", "Thunderbird"; null for a kind without a key.
    static const char* CleCourrielleur(int type);

    static constexpr const char* kCleEnregistrements = "enregistrementsUlvani";
    static constexpr const char* kCleConfiguration = "configurationAuDernieLancement";
    static constexpr const char* kCleAvisPresence = "avisPresenceUlvani";

    // One settled message: its identifier and its compared text then.
    struct InfoCourriel {
        std::string identifiant;
        UniChaine texte;
    };
    // The settled messages, oldest first, at most kMaxCourriels: adding to
    // a full list lets the oldest go (each record holds a whole message).
    class ListeCourriel {
    public:
        static constexpr std::size_t kMaxCourriels = 1000;
        // The first record of the identifier (compared as bytes).
        bool Trouve(const std::string& identifiant, InfoCourriel& info) const;
        void Ajoute(const InfoCourriel& info);
        // Removes the first record of the identifier, if any.
        void Supprime(const std::string& identifiant);
        std::size_t Taille() const { return mesCourriels.size(); }

    private:
        std::deque<InfoCourriel> mesCourriels;
    };
    // The process's registry, made on first use.
    class RegistreCourriels {
    public:
        static RegistreCourriels& DonneInstance();
        ListeCourriel& PreteListeCourrielsPJVerifies() { return maListe; }

    private:
        RegistreCourriels() = default;
        ListeCourriel maListe;
    };

    // The registry holds the message with a text equal to its compared
    // text now.
    static bool PieceJointeManquanteAEteVerifiee(const InterfaceCourrielleur* courriel);
    // Replaces the message's record by its compared text now.
    static void EnregistreVerificationPieceJointeManquante(const InterfaceCourrielleur* courriel);
    // The same from given values (the identifier as Mac Roman bytes).
    static void EnregistreVerificationPieceJointeManquante(const UniChaine& identifiant, const UniChaine& texte);
    static void DesenregistreVerificationPieceJointeManquante(const InterfaceCourrielleur* courriel);

    // ---- The record of the user's preferences.
    // Writes one key (a new record when none is stored) and saves.
    static void EnregistreInfosUlvani(const char* cle, std::int32_t valeur);
    // The key's value; none when missing or not a 32-bit integer.
    static std::optional<std::int32_t> LisInfoUlvani(const char* cle);
    // 0 while a send of that program is checked, 1 once the check ended;
    // nothing for a kind without a key.
    static void EnregistreEtatEnvoiAvecUlvani(int type, bool fini);
    // The program's last check ended (missing: true; a kind without a key:
    // true).
    static bool DonneSiEnvoiFonctionneAvecUlvani(int type);
    // "avisPresenceUlvani" read as set, and set.
    static bool AvisUlvaniAEteAffiche();
    static void EnregistreAvisPresenceUlvani();
    // The stored configuration (missing: 0).
    static std::int32_t ConfigurationUlvaniAuDernierLancement();
    // The preference folder the record is read from and written to (empty:
    // the user's).
    static void MetsDossierPreferences(const std::string& dossier);

    // ---- The session.
    static void DesactiveUlvaniPourSessionCourante();
    static bool UlvaniEstDesactivePourSession();

    // ---- The deciding routines.
    // The whole check with the routines' own alerts.
    static int DonneSorteIntervention(InterfaceCourrielleur* courriel);
    // The check of a host showing its own sheets (`pieceJointeSeulement`:
    // no correction stage).
    static int DonneSorteInterventionAvecFeuillet(InterfaceCourrielleur* courriel, bool pieceJointeSeulement);
    // Before a check: false when it must be skipped (the session switched
    // off, or switched off now after a send of that program that never
    // ended).
    static bool VerifieUlvaniEtAviseAvantEnvoi(int type);
    // The failed-send alert; false when the user switched the feature off.
    static bool AvertisPourProblemeDernierAuEnvoi();
    // The notices of a host's start (first use, changed configuration, the
    // installation's state); false when the application cannot serve the
    // checks.
    static bool VerifieUlvaniEtAviseAuDemarrage();
    static bool DonneSiEnleveTexteRepris();
    // A new client of the agent application, owned by the caller.
    static InterfaceAgentElvorin* CreeInterfaceAgentElvorin();

    // ---- The steps of a check ("agent" and "courriel" may be null).
    static bool ContientLangueTraitee(InterfaceAgentElvorin* agent, const InterfaceCourrielleur* courriel);
    static bool CorrectionAutomatiqueEstActivee(InterfaceAgentElvorin* agent);
    static bool DetectionPiecesManquantesEstActivee(InterfaceAgentElvorin* agent);
    // One analysis by the agent: `complete` asks a full analysis, and on
    // return tells that the text has errors; an exception of the client is
    // no mention and no errors.
    static void AnalyseTexteCourriel(InterfaceAgentElvorin* agent, const UniChaine& texte, UniChaine& mention,
                                     bool& complete);
    static bool DetecteDesFautes(InterfaceAgentElvorin* agent, const InterfaceCourrielleur* courriel);
    // A mention found (`trouvee`) and the user stopped the send at the
    // alert: true.
    static bool DetecteMentionPiecesManquantes(InterfaceAgentElvorin* agent, const InterfaceCourrielleur* courriel,
                                               bool& trouvee);
    // A mention found: handed to the message, true.
    static bool DetecteMentionPiecesManquantesAvecFeuillet(InterfaceAgentElvorin* agent,
                                                           InterfaceCourrielleur* courriel);
    // The missing-attachment alert: true when the user goes back.
    static bool AccepteDetectionPiecesManquantes(const UniChaine& mention);
    // The changed-message alert: 2 correct, 1 cancel, 0 send.
    static int ProposeInterventionCorrectionCourriel();
    // The correction-impossible alert of kind -1 or -2: true when the user
    // cancels the send.
    static bool AvertisCorrectionImpossible(int sorte);
    // The translucent notice; false when it could not be shown.
    static bool AfficheAlertAucuneInterventionNecessaire(InterfaceAgentElvorin* agent);
    // The compared text differs from the one the agent recorded at the
    // last correction (always with a null agent).
    static bool CourrielAEteModifieDepuisDerniereVerification(InterfaceAgentElvorin* agent,
                                                              const InterfaceCourrielleur* courriel);
    static bool CorrectionADejaEteLance(InterfaceAgentElvorin* agent, const InterfaceCourrielleur* courriel);
    static void EnregistreCorrectionCourriel(InterfaceAgentElvorin* agent, const InterfaceCourrielleur* courriel);
    // The application closes the windows it opened on the message.
    static void FermeModuleDuCourriel(const InterfaceCourrielleur* courriel);
    // Forgets a closed message, in the agent and in the registry.
    static void DesenregistreCourriel(const InterfaceCourrielleur* courriel);
    // Bit 0: automatic correction on; bit 1: attachment detection on.
    static std::int32_t DonneConfigurationUlvaniActuel(InterfaceAgentElvorin* agent);
    static bool ConfigUlvaniAEteModifie(InterfaceAgentElvorin* agent);
    static void EnregistreConfigUlvani(InterfaceAgentElvorin* agent);

    static void AjouteEntreeJournalCourrielleur(const UniChaine& texte);
    static void AjouteEntreeJournalCourrielleur(const char* texte);
};
