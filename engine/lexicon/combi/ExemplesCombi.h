#pragma once
// Example sentences: the byte range of words in a sentence, the highlighted
// ranges of a citation and the order of citations.

#include <string>
#include <utility>

#include "base/text/UniChaine.h"
#include "engine/lexicon/combi/CitationCombi.h"

class Mot;
class Tas;

namespace combi2 {

class Combi;
class DonneesCombi;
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

// The dictionaries' queries of quotations, over the data's own:
// the number of quotations of a word (0 for no data, no word or a lexeme
// the data does not know);
int DonneNbCitations(const DonneesCombi* donnees, const Mot* mot);
// the quotations article of a word with at most `maximum` quotations, in
// citation order (the installed article services write it); `nb` the
// word's quotation count; an empty text when it has none or no services
// are installed;
void GenereArticleCitations(const DonneesCombi* donnees, Mot* mot, UniChaine& texte, int& nb, int maximum);
// the examples article of a record (its sentences with the record's words
// highlighted), empty without article services.
void GenereArticleExemples(const DonneesCombi& donnees, Combi& combi, UniChaine& xml, Tas* tas, Mot* mot);

}  // namespace combi2
