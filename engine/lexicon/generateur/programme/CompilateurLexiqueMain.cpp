// The lexicon compiler's program, run by the build:
//   compilateur_lexique fr.aff fr.dic mapping-folder output-folder [frequency-package]
// Writes Zaduzodu.psi, Zaduzodu.tables and the report "Zaduzodu.rapport"
// into the output folder; with the unpacked word-frequency package (its
// folder "package"), the class of every lexeme and the notice of the
// frequencies' sources too. On malformed input or an exceeded format limit it
// prints the reason (file:line for the input) and exits with 1, leaving no
// output file behind.

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s fr.aff fr.dic mapping-folder output-folder [frequency-package]\n", argv[0]);
        return 2;
    }
    const auto debut = std::chrono::steady_clock::now();
    try {
        CompilateurLexique compilateur;
        compilateur.Lis(argv[1], argv[2], argv[3]);
        if (argc == 6) compilateur.LisFrequences(argv[5]);
        compilateur.Analyse();
        EmetteurLexique emetteur(compilateur);
        emetteur.Emets();
        compilateur.DonneRapport().secondes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        emetteur.EcrisFichiers(argv[4]);
        std::fputs(compilateur.DonneRapport().Texte().c_str(), stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "compilateur_lexique: %s\n", e.what());
        return 1;
    }
    return 0;
}
