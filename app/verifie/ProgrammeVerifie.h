#pragma once
// The check program: reads a French text file, checks it with the engine and
// reports, in text order, each word the engine underlines: by default a
// block a writer reads (FILE:LINE:COLUMN: message, the sentence with the
// word marked, the proposals, the explanation, then a closing count); with
// --tsv the tab-separated lines tools read (RapportVerifie.h).

#include <cstdint>
#include <iosfwd>
#include <string>

// Exit codes.
inline constexpr int kSortieOk = 0;          // nothing found
inline constexpr int kSortieDetections = 1;  // one detection or more
inline constexpr int kSortieEchec = 2;       // bad usage, unreadable file or lexicon
inline constexpr int kSortieUsage = kSortieEchec;

// The budget of a sentence's analysis in the check program, in steps of the
// analyser's work rather than in time, so that a loaded machine gives the
// same answer later rather than a different one. Fixed for the build: the
// steps the analyser took within the calibrated clock budget on long
// sentences that reach it (1.8 to 2.2 million steps in 50 sixtieths of a
// second of CPU time on the development machine).
inline constexpr std::uint64_t kBudgetTravailVerifie = 2000000;
// Replaces that budget for the next checks of the process (tests and
// fuzzing lower it); 0 gives kBudgetTravailVerifie back.
void MetsBudgetTravailVerifie(std::uint64_t etapes);

// Runs the program on its arguments (argv[0] the program's name); the
// results go to `sortie`, the error messages (in French) to `erreurs`;
// `entree` is read for the file "-". `dossierDonnees` is the folder of the
// compiled lexicon.
int ExecuteVerifie(int argc, const char* const argv[], const std::string& dossierDonnees, std::ostream& sortie,
                   std::ostream& erreurs, std::istream* entree = nullptr);

// Whether a progress line (« 12 % — 3 400 phrases ») is written on the error
// output while a text over 1 MB is checked: set by the program when its
// error output is a terminal.
void MetsProgressionVerifie(bool active);

// Reads a whole UTF-8 text file as the check program does, with the same
// messages (prefixed by `programme`) on the error output when it cannot be
// read (missing, a folder, invalid UTF-8 with the offset of the first bad
// byte, UTF-16); the text without its byte-order mark. With `pasUtf8`, a
// file read whole whose only fault is not being UTF-8 is no error to write:
// false without a message, *pasUtf8 set (a caller that reads such a file in
// another encoding).
bool LisTexteAVerifier(const char* programme, const std::string& chemin, std::string& utf8, std::ostream& erreurs,
                       bool* pasUtf8 = nullptr);

// The folder of the compiled lexicon of a program of the build: $ELVORIN_DATA
// when set and not empty, else a "data" folder next to the running program
// when it holds the lexicon, else `relatifAuProgramme` (the build's data
// folder relative to the program's folder, so that a moved or copied
// checkout keeps it) taken from the program's folder. Never checks that the
// last one holds a lexicon: the caller says so when it opens it.
std::string DossierDonneesDuProgramme(const std::string& relatifAuProgramme);

// The usage text printed by --help.
std::string UsageVerifie();

// The engine's 8-bit text in UTF-8, the thin-space byte 0x05 as U+2009.
std::string TexteMoteurEnUTF8(const char* texte, std::size_t longueur);
