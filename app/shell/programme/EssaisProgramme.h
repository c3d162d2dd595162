#pragma once
// What the program's between-process tests install in it, from the
// environment the test gives the process; nothing of it runs otherwise.
//
//   ELVORIN_ESSAI_JOURNAL=FICHIER   a journal of what opens: the return of
//       the handler of each connector request (whose reply goes back as it
//       returns; the agent's 'Modu' and 'FeMC' with their parameters), a dictionaries window that writes each word it
//       is asked to show, and, each tenth of a second, a line whenever the correctors, host agents, finished analyses
//       or the last corrector's detections change. Each line starts with the time of the system's monotonic clock in
//       nanoseconds.
//   ELVORIN_ESSAI_FAMILLE=SIGN=TEXTE  a host family for the process
//       signature SIGN (four characters) whose one document holds the UTF-8
//       text of the file TEXTE, served from this process's memory. A
//       signature that already has a family is refused: a real family is
//       never replaced. No code is loaded and a request can name neither
//       the signature nor the file.
//   ELVORIN_ESSAI_ARRET_AVANT_RENOMMAGE=FICHIER  each save of a file, once
//       its temporary file is written and flushed and just before it is
//       renamed over the file, writes the temporary's path to FICHIER and
//       stops the process (SIGSTOP), for a test to look at both files and
//       kill it there.
//
// A value that cannot be used is reported on the error stream and ignored.

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/runloop/Boucle.h"

class AppliElvorin;
class CtrlApp;
class TexteurMemoire;

class EssaisProgramme {
public:
    static constexpr const char* kVariableJournal = "ELVORIN_ESSAI_JOURNAL";
    static constexpr const char* kVariableFamille = "ELVORIN_ESSAI_FAMILLE";
    static constexpr const char* kVariableArretAvantRenommage = "ELVORIN_ESSAI_ARRET_AVANT_RENOMMAGE";
    // The key of the family's one document.
    static constexpr const char* kDocumentFamille = "essai";

    EssaisProgramme();
    // Takes the family back out of the preparers' table.
    ~EssaisProgramme();
    EssaisProgramme(const EssaisProgramme&) = delete;
    EssaisProgramme& operator=(const EssaisProgramme&) = delete;

    // Reads the environment: the dictionaries window's maker and the
    // family, before the application object is made. False when a value
    // was refused (the program goes on without it).
    bool Installe(std::ostream& erreurs);
    // Follows the application once launched: its request handlers, the
    // journal's state lines.
    void Suis(plat::Boucle& boucle, CtrlApp& application);
    // Stops following it and closes the journal's dictionaries windows still
    // open (before the application goes).
    void Arrete(plat::Boucle& boucle);

    bool EstActif() const { return monJournal != nullptr || monHote != nullptr || monArret; }

    // A line of the journal, after the clock; nothing without a journal.
    static void Note(const std::string& ligne);

private:
    bool InstalleFamille(const std::string& valeur, std::ostream& erreurs);
    void NoteEtat(AppliElvorin& appli);

    static inline std::ofstream* monJournal = nullptr;
    std::unique_ptr<std::ofstream> monFichier;
    std::unique_ptr<TexteurMemoire> monHote;
    std::uint32_t maSignature = 0;
    plat::Boucle::IdMinuterie monSuivi = 0;
    bool monArret = false;
    std::string monDernierEtat;
    std::set<const void*> mesCorrecteursVus;
    // The family's agents by the order they were built (an address may
    // come back once an agent went: only the last number counts).
    std::map<const void*, int> mesAgents;
    int monNbAgents = 0;
};
