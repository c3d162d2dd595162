#pragma once
// The check program: reads a French text file, checks it with the engine and
// prints, in text order, one line for each word the engine underlines (with
// its offsets in characters of the file, its detections and replacement),
// followed by the explanation of its detections.

#include <iosfwd>
#include <string>

// Exit codes.
inline constexpr int kSortieOk = 0;
inline constexpr int kSortieEchec = 1;
inline constexpr int kSortieUsage = 2;

// Runs the program on its arguments (argv[0] the program's name); the
// results go to `sortie`, the error messages (in French) to `erreurs`.
// `dossierDonnees` is the folder of the compiled lexicon.
int ExecuteVerifie(int argc, const char* const argv[], const std::string& dossierDonnees, std::ostream& sortie,
                   std::ostream& erreurs);

// The engine's 8-bit text in UTF-8, the thin-space byte 0x05 as U+2009.
std::string TexteMoteurEnUTF8(const char* texte, std::size_t longueur);
