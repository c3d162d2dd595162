#pragma once
// elvorin-dico's analogies command:
//   elvorin-dico analogies MOT [--onomastique] [--entrees]
//       for each lexeme of MOT (the lexemes of its readings, each once; a
//       MOT of digits only is a lexeme number), the related words of the
//       analogy index "Zaduzodu.07.psi" of the data folder: a line a word,
//       its form, its category label and its display codes (pairs
//       "code:number" separated by spaces); proper nouns only with
//       --onomastique. With --entrees, the raw entries instead: a line
//       "lexie" with the lexeme number and an entry's text form per entry of
//       each lexeme's record, then a line "texte" per entry of MOT's form.
// Fields are separated by tabulations, in UTF-8. Exit 0 when something is
// found; 1 without the index ("aucune analogie") or when nothing is found
// ("aucun résultat"); 2 for a missing lexicon. The options are those two
// (the caller refuses any other).

#include <ostream>
#include <string>
#include <vector>

int ExecuteDicoAnalogies(const std::string& motUtf8, const std::vector<std::string>& options,
                         const std::string& donnees, std::ostream& sortie, std::ostream& erreurs);
