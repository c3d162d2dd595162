#pragma once
// elvorin-dico's conjugation command:
//   elvorin-dico conjugue VERBE [--mode M --temps T] [--auxiliaire 0|1|2]
//                [--pronominal] [--feminin] [--pluriel]
//       the rows of one tense of the verb of VERBE's readings (the first
//       conjugable one), a line a person: the subject pronoun and the form
//       («je suis allée»), "-" for a person the verb lacks. Without --temps,
//       every block the conjugation tab shows, each after a line
//       "# auxiliaire A mode M temps T". --mode defaults to 0 (indicative)
//       and --auxiliaire to 0 (the simple tenses); --feminin and --pluriel
//       are the agreement options.
//   elvorin-dico conjugue --article VERBE [--pronominal]
//       the conjugation article (XML) of the verb.
// In UTF-8. Exit 0 when rows are written; 1 when VERBE has no conjugable
// reading ("aucun résultat") or the verb lacks that auxiliary ("pas
// d’auxiliaire de cette sorte"); 2 for a mode and tense refused or a
// missing lexicon; -1 for a wrong argument (the caller shows the usage).

#include <ostream>
#include <string>
#include <vector>

// `arguments` follow the command name.
int ExecuteDicoConjugaison(const std::vector<std::string>& arguments, const std::string& donnees, std::ostream& sortie,
                           std::ostream& erreurs);
