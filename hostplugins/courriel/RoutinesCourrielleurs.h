#pragma once
// The state the mail check keeps for a mail host's process and for the
// user: the registry of messages whose missing-attachment question was
// settled, the record "enregistrementsUlvani" of the user's preferences
// (each mail program's send state, the configuration at the last start,
// the first-use notice), the session switch-off flag and the journal.
//
// The record lives in the application's preference domain
// (kIdentifiantApplication), saved after every write; each value is a
// 32-bit integer, and a value missing, of another type or outside that
// range reads as the key's default. The journal goes to the error stream,
// each entry prefixed "Elvorin - Ulvani: ", when ELVORIN_JOURNAL_ULVANI is
// set, and is dropped otherwise. Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "base/text/UniChaine.h"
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

    static void AjouteEntreeJournalCourrielleur(const UniChaine& texte);
    static void AjouteEntreeJournalCourrielleur(const char* texte);
};
