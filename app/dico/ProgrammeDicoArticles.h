#pragma once
// elvorin-dico's article and word commands, through the query interface
// and the article services the engine's start-up installs:
//   elvorin-dico article MOT --definitions|--entete|--synonymes|--historique
//       the article's XML (UTF-8) of the word's first reading (or of the
//       text alone when the lexicon does not know it), then a line
//       "entrées<TAB>N" with the article's count (definitions, synonyms,
//       etymologies and dated attestations of the history; none for the
//       header);
//   elvorin-dico groupe MOT
//       the group of the category of each reading of MOT, one line each:
//       the form, the category label, the group;
//   elvorin-dico famille MOT [--sorte 0|1|2]
//       the family of the word's first reading in the definitions file
//       (0 the word family, 1 and 2 the related entries), one line a
//       member: its group, form, category label, number, and "*" for the
//       word itself;
//   elvorin-dico illustrations MOT
//       the illustrations of the visual dictionary that the entries of the
//       word's readings cite: "N illustration(s)", then one line each: the
//       illustration's number, "planche P.S", the thematic path of its term
//       and the label count of its plate (the installed data hold none:
//       "0 illustration");
//   elvorin-dico hasard [--sorte 0|1|2|3|4]
//       a word drawn at random among the lexicon's entries; with --sorte,
//       of a kind of the random-word table: 0 any (the weighted draw),
//       1 a person, 2 a town, 3 a country, region or island, 4 a rare word.
// Exit 0 when something is written; 1 for nothing found; 2 for a missing
// lexicon.

#include <ostream>
#include <string>
#include <vector>

// `arguments` are those after the command's name. -1: wrong usage.
int ExecuteDicoArticles(const std::string& commande, const std::vector<std::string>& arguments,
                        const std::string& donnees, std::ostream& sortie, std::ostream& erreurs);
