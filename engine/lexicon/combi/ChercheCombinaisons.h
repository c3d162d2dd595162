#pragma once
// The cooccurrences of one grouping of query words, for the multi-word
// search of the dictionaries: the records of the combinations data that hold
// every word of the grouping, each with its example sentence as text.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "base/text/UniChaine.h"
#include "engine/lexicon/combi/DonneesCombi.h"

class Analex;
class Mot;
class Tas;

namespace combi2 {

struct CooccurrenceMultiMots {
    UniChaine texte;  // the cooccurrence, its query words tagged
    std::int32_t numero = 0;
    // The query words it covers; the first gives the identifier's lexeme
    // and form.
    std::vector<Mot*> mots;
    UniChaine exemple;
    // The example's occurrences: {start, end} in characters, end excluded.
    std::vector<std::pair<int, int>> etendues;
    UniChaine auteur;
    UniChaine oeuvre;
    UniChaine url;
};

// DonneesCombi::ChercheCombisMultiMots on the grouping (2 to 5 words),
// its 8-bit example read as Mac Roman; the records already given in this
// walk (`dejaDonnes`, the walk's memo) are skipped, the new ones added to
// it. Null data gives nothing.
void ChercheCombinaisons(const DonneesCombi* donnees, Analex* analex, Tas* tas,
                         const std::vector<MotRequeteCombi>& groupement, std::vector<CooccurrenceMultiMots>& sortie,
                         std::set<std::int32_t>& dejaDonnes);

}  // namespace combi2
