#pragma once
// elvorin-dico's guides commands, over "Zaduzodu.04.psi" of the data folder:
//   elvorin-dico guides TEXTE
//       the guides search of TEXTE: a line per result (at most 15, best
//       first): its relevance, its guide, its article's title and its
//       context as text ("..." between pieces that do not follow each
//       other);
//   elvorin-dico guide N
//       the guide entry of rule number N (0 to 956): its number, identifier,
//       article key, outline path, the two prisms under which the corrector
//       classes its detections and its article's title.
// Fields are separated by tabulations, in UTF-8. Exit 0 when something is
// found; 1 for no result; 2 for a bad number or a missing or damaged data
// file.

#include <ostream>
#include <string>

int ExecuteDicoGuides(const std::string& commande, const std::string& argument, const std::string& donnees,
                      std::ostream& sortie, std::ostream& erreurs);
