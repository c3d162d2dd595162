#pragma once
// What the writing profile and the settings window ask of the lexicon and
// the analyser, which sit above the settings: whether a lexeme is one of the
// lexicon's known lexemes 9 to 78 (never silenced), the headword of a lexeme
// with its abbreviated category label (to list the silenced words), and the
// messages that the corrector gives for the word alone.
//
// The base service knows no lexeme: no known lexeme, no headword, no
// message. The engine installs its own service when it starts.

#include <cstdint>
#include <string>

class ServiceLexiqueProfil {
public:
    virtual ~ServiceLexiqueProfil();

    // The lexeme is one of the known lexemes 9 to 78.
    virtual bool EstLexieConnueParmi9a78(std::int32_t noLexie);
    // The headword (Mac Roman) and the abbreviated category label (Mac
    // Roman, such as "n." or "v.") of the lexeme; false when it has none.
    virtual bool DonneLemme(std::int32_t noLexie, std::string& lemme, std::string& categorie);
    // The detection messages of the word alone, each followed by a carriage
    // return, as marked styled text (Mac Roman); empty when the word cannot
    // be analysed.
    virtual std::string DonneMessagesAlertes(std::int32_t noLexie);
};

// The installed service (the base one when none is installed).
ServiceLexiqueProfil& DonneServiceLexiqueProfil();
// Installs a service (null restores the base one); the caller keeps it alive
// while installed. Returns the previous one (null for the base one).
ServiceLexiqueProfil* InstalleServiceLexiqueProfil(ServiceLexiqueProfil* service);
