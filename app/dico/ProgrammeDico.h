#pragma once
// elvorin-dico: the dictionaries' searches from the command line.
//   elvorin-dico prefixe TEXTE
//       the best twelve forms proposed for TEXTE by the main list and the
//       user's personal dictionary, ranked together, one a line;
//   elvorin-dico anagrammes LETTRES [--plus N] [--moins N] [--noms-propres]
//                                   [--sans-accents]
//       the records of the words written with LETTRES (N more letters, up
//       to N fewer, N from 0 to 2; proper nouns too; accents ignored);
//   elvorin-dico cherche TEXTE [--sans-retrait]
//       the readings of the typed word (its leading words dropped until one
//       is known, unless --sans-retrait): form, canonical form, category
//       label, lexeme, category, flags;
//   elvorin-dico propose TEXTE [--sous-locutions] [--categorie N]
//       the proposals while typing TEXTE (category N favoured): form,
//       ending, label, category, lexeme.
//   elvorin-dico perso liste|exporte FICHIER|importe FICHIER
//       the personal dictionary's words listed, exported or imported
//       (ProgrammeDicoPerso.h).
// A line: form, ending, category, lexeme, frequency, flags (hexadecimal),
// separated by tabulations. UTF-8 in and out; messages in French on the
// error output. Exit 0 when something is found, 1 when nothing ("aucun
// résultat" on the error output), 2 on bad usage or a missing lexicon.

#include <ostream>
#include <string>

// Runs the program on its arguments with the lexicon of `donnees`.
int ExecuteDico(int argc, char** argv, const std::string& donnees, std::ostream& sortie, std::ostream& erreurs);

// The usage text.
std::string UsageDico();
