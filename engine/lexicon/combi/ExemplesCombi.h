#pragma once
// Example sentences: the byte range of words in a sentence, the highlighted
// ranges of a citation and the order of citations.

#include <string>
#include <utility>

#include "engine/lexicon/combi/CitationCombi.h"

namespace combi2 {

class NoeudCombi;

// The byte range [start, end) of words mot to mot + nbSuivants of an 8-bit
// text. Tokens: blanks and controls separate them; a run of letters is one
// token, a run of digits too, any other character is a token by itself.
// Too few tokens: an empty range at the start of word mot, or at 0.
std::pair<int, int> DonneEtendueMots(const std::string& texte, int mot, int nbSuivants);

// Appends the range of the words to the citation's highlighted ranges.
void AjouteSurlignage(CitationCombi& citation, int mot, int nbSuivants);
// The same for every node of a record's tree in its example i.
void AjouteSurlignages(const NoeudCombi& noeud, int exemple, CitationCombi& citation);

// Citation order: sources of kind 1 first, by year (none last), third and
// fourth source texts, then sentence length; the others by length.
bool CitationAvant(const CitationCombi& a, const CitationCombi& b);

}  // namespace combi2
