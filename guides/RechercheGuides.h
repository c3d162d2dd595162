#pragma once
// The guides search over the full-text index of the guides data
// (DonneesGuides): the articles that hold the words of a text, ranked, the
// best `limite` with a headword, a context extract and their relevance; and
// an article's HTML with the occurrences of the last search highlighted.
// Main thread only: the search state lives in the data (the occurrences by
// article and the words of the last search).

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include "guides/DonneesGuides.h"
#include "guides/RechercheGuidesPropositions.h"

// The highlight colour of search occurrences, shared with the dictionary
// articles: "F6F688", and its components (246, 246, 136).
std::string CouleurSurlignementGuides();
int DonneRougeSurlignement();
int DonneVertSurlignement();
int DonneBleuSurlignement();

// At most this many search words, each of at most this many characters.
inline constexpr std::size_t kNbMotsRechercheMax = 32;
inline constexpr std::size_t kLongueurMotRechercheMax = 100;
inline constexpr const char* kAucunResultatGuides = "Aucun résultat trouvé";

// Splits the text at spaces into the search words (empty ones dropped),
// empties the occurrences by article, then looks each word up in the word
// automaton (accents and case ignored, blanks and punctuation normalised):
// every word but the last as a whole word, the last as a prefix; each
// occurrence of a stored word found, in an article that takes part in the
// search (EstArticleRecherchable), joins its article's set with its typed
// and found words.
void PrepareRecherche(DonneesGuides& donnees, const std::string& texte);

// The search: scores each article of PrepareRecherche (a title hit of a
// word 75, a text hit 50, each plus 75/50 when its found word equals the
// query ignoring case, 50/25 ignoring case and accents, 25/15 when it begins
// with the query ignoring case; the text hits of the window holding the most
// search words, the narrowest on ties); a search of several words adds, as
// the whole text never equals one found word, the same bonuses for each
// word found as typed, 50 for each pair of its words that follow each other
// in the text, a title hit for each word in the titles of the sections the
// article sits in and 100 when one of those titles is the search; keeps the
// best `limite`, and fills
// `liste` (its results deleted first) in decreasing relevance, equal ones in
// article order; an empty search gives the one result "Aucun résultat
// trouvé".
void LanceRechercheGuides(DonneesGuides& donnees, const std::string& texte,
                          std::list<RechercheGuidesPropositions::Resultat*>& liste, int limite);

// The headword: the search words, the last one replaced by its completion
// found in the kept set (the first one in the title when there is one).
void ConstruisVedetteResultat(const DonneesGuides& donnees, const EnsembleOccurrences& gardees,
                              RechercheGuidesPropositions::Resultat& resultat);
// The context: pieces of about 30 characters before and 80 less those after
// each text occurrence (UTF-16 units), trimmed word by word to below 90 in
// all; its HTML with the occurrences highlighted.
void ConstruisContexteResultat(const DonneesGuides& donnees, const EnsembleOccurrences& gardees, uint32_t article,
                               RechercheGuidesPropositions::Resultat& resultat);

// The bounds of the text run next to `debut` in the bytes: going backwards
// (pas -1) the run that ends at `debut`, forwards (pas +1) the one that
// starts there; a run is a tag (from "<" to ">") or the text between two.
// The scan stays strictly inside (borneBasse, longueur) and stops at
// `limite` (when not negative). `position` receives the run's other end
// (its first byte going backwards, one past its last going forwards).
// False when that position is not strictly inside.
bool ChercheBorneTexte(const char* octets, std::size_t longueur, std::size_t borneBasse, std::size_t debut, int pas,
                       long limite, std::size_t& position, bool& estBalise);

// A text made safe inside HTML: "&", "<", ">" and '"' as references.
std::string EchappeTexteHTML(const std::string& texte);

// The text of HTML bytes: their character references decoded, as UTF-8.
std::string ExtraisTexteHTML(const char* octets, std::size_t nombre);

// The article's HTML file with the occurrences of the last search
// highlighted (the anchor "PremierSurlignement" before the first one;
// overlapping occurrences highlighted once; occurrences outside the file
// left out). Empty when the file cannot be read.
std::string DonneArticleSurligne(const DonneesGuides& donnees, uint32_t article);
// PrepareRecherche of the text, then DonneArticleSurligne when the article
// has occurrences; else empty.
std::string DonneArticleSurlignePourTexte(DonneesGuides& donnees, const std::string& texte, uint32_t article);

// The bytes of an article's HTML file, read whole (at most 4 MiB); false
// when it cannot be read.
bool LisArticleHTML(const DonneesGuides& donnees, const ArticleGuide& article, std::string& octets);
