#pragma once
// elvorin-dico's etymology and history commands:
//   elvorin-dico etymologie MOT
//       for each lexeme of MOT, its etymologies from "Zaduzodu.02.psi" of the
//       data folder: a line "étymologie" with the lexeme, the decomposition
//       and the order key, then a line per source ("source", its
//       separator, its etymons), per language ("langue", its name, its
//       certainty) and per sense ("sens", its first text);
//   elvorin-dico histoire MOT
//       for each lexeme of MOT, its history from "Zaduzodu.05.psi": a line
//       per century ("siècle", its number) and per form ("forme", its text,
//       its quotation, the author, the source's title).
// Fields are separated by tabulations, in UTF-8. Exit 0 when something is
// found; 1 when the file is missing ("aucune donnée d’étymologie", "aucune
// donnée d’histoire") or nothing is found ("aucun résultat"); 2 for a
// missing lexicon.

#include <ostream>
#include <string>

int ExecuteDicoEtymologie(const std::string& commande, const std::string& motUtf8, const std::string& donnees,
                          std::ostream& sortie, std::ostream& erreurs);
