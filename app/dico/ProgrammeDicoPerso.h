#pragma once
// elvorin-dico's personal dictionary commands, on the person's dictionary
// of the support folder:
//   elvorin-dico perso liste
//       each word a line: its written form, its kind's name, its state
//       (0 new, 2 twice in the dictionary, 3 known to the lexicon, 4 forms
//       not checked), separated by tabulations, in the order the
//       dictionary keeps them;
//   elvorin-dico perso exporte FICHIER
//       the words written to FICHIER (Mac Roman) and, beside it, to the
//       file whose name holds «_LinMacWin» (UTF-8), one path a line;
//   elvorin-dico perso importe FICHIER
//       the words of FICHIER (UTF-8 after a byte-order mark, Mac Roman
//       otherwise) added to the dictionary, then the import's three
//       sentences and its report, UTF-8 with LF line ends.
// Exit 0 when done; 1 when there is no word to export, the dictionary cannot
// be changed or a file cannot be read or written (the reason on the error
// output); 2 for a missing lexicon.

#include <ostream>
#include <string>
#include <vector>

int ExecuteDicoPerso(const std::vector<std::string>& arguments, const std::string& donnees, std::ostream& sortie,
                     std::ostream& erreurs);
