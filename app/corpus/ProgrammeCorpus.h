#pragma once
// The corpus program of scripts/corpus, on the compiled lexicon:
//
//   elvorin-corpus erreurs [--graine N] [--par-famille N] FICHIER
//       reads correct French sentences (UTF-8, one a line, empty lines left
//       out) and writes on the standard output a corpus of sentences that
//       each hold exactly one injected error (InjecteurErreurs.h), one
//       tab-separated record a line: family, number of the source sentence
//       (from 0), start and end of the error in characters of the erroneous
//       sentence (end excluded), the erroneous text, the expected correction
//       of that span, the erroneous sentence.
//   elvorin-corpus portee [--base-regles | --petite-table] [--couvertures] FICHIER
//       parses each sentence of the file (one a line), with the rule base
//       or the small built-in table (by default the application's,
//       kBaseReglesApplication), and writes one line a
//       sentence: its number, "complete" or "partielle" (or "aucune" without
//       analysis), the number of pieces of the cover of a partial analysis
//       (0 otherwise), with the check program's analysis budget; with
//       --couvertures, a last field describes the cover's pieces in order
//       (PorteeAnalyse::DecrisMorceaux; "-" for a complete analysis).
//   elvorin-corpus coupures [--base-regles | --petite-table] [--detail] FICHIER
//       parses each sentence as portee does and, for each sentence without
//       a complete analysis, explains each boundary between two pieces of
//       its cover (CoupuresAnalyse): a first line "# N phrases sans analyse
//       complète, M coupures", then one group a line, largest first: the
//       number of boundaries, the left and right categories, the refusal,
//       and one or two examples ("«tête» | «tête» : sentence"), tab-separated;
//       with --detail, one boundary a line instead: the sentence's number,
//       the boundary's, each side's category and head word, "budget" or "-",
//       and each rule's number and first refusal joined by " | ".
//
//   elvorin-corpus classes [--base-regles | --petite-table] FICHIER
//       checks each sentence with the corrector and counts the messages of
//       its words' current choices: "detections", "prisme-0" (of prism 0)
//       and "hors-table" (a category that is no rule number of the
//       guide-entry table) lines with their counts, then one
//       "categorie-prisme-0" and "categorie-hors-table" line per category
//       with its count (ClassesDetections.h).
//
// Exit status: 0 on success, 2 on bad usage, an unreadable file or a missing
// lexicon.

#include <iosfwd>
#include <string>

int ExecuteCorpus(int argc, const char* const argv[], const std::string& dossierDonnees, std::ostream& sortie,
                  std::ostream& erreurs);
