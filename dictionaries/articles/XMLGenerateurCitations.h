#pragma once
// The quotations articles: the quotations of a word ("citation") or the
// examples of a cooccurrence ("exemplecooc"), each quotation with its
// occurrences highlighted and its source; and the short excerpt of a
// quotation with its author that the combinations engine shows.
//
// An occurrence is a byte range of the quotation's text; one that does not
// lie within the text (a start below 0 or above its end, an end before its
// start or past the text) is dropped, so a damaged record never reads
// outside its text.

#include <vector>

#include "dictionaries/articles/FicheCitation.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"

class XMLGenerateurCitations : public XMLGenerateurOuvrage {
public:
    XMLGenerateurCitations() : XMLGenerateurOuvrage(UniChaine()) {}
    ~XMLGenerateurCitations() override;

    // The whole document of kind "citation" (position 2).
    UniChaine GenereArticleCitations();
    // The whole document of kind "exemplecooc" (position 1), with the web
    // search link of the headword.
    UniChaine GenereArticleExemples();
    // An excerpt of the first quotation with an occurrence (one with an
    // author first), cut back by words from its first occurrence to at least
    // limite / 6 bytes before it, "…" in front when it does not start the
    // text, cut at `limite` (TronqueTexteBalise), then "<au>", the author (the
    // source line of a web quotation), "</au>". `trouve` tells whether one
    // was found; empty otherwise.
    UniChaine DonneExtraitAvecAuteur(int limite, bool& trouve) const;

    std::vector<FicheCitation> mesCitations;

private:
    void GenereArticle(int position, const char* sorte, bool lienRecherche);
    void EcrisCitation(const FicheCitation& citation);
};
