#pragma once
// The combinations engine's article services, as the application installs
// them: the quotations and examples articles written by the quotations
// converter and generator from the engine's citation records, and the
// heading markup of a level (the relation glosses' format pieces).
//
// A citation record becomes a quotation: its text and highlighted ranges;
// a source of kind 1 (a dated, named work) is literary, its texts 1 to 3
// the author, the work and the address, its source line the work and the
// year; any other kind is a web source, its text 0 the address and its text
// 1 the source line (the address when it is empty).

#include <string>
#include <vector>

#include "dictionaries/articles/FicheCitation.h"
#include "engine/lexicon/combi/CitationCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"

class ServicesArticlesCombiDico : public combi2::ServicesArticlesCombi {
public:
    UniChaine EcrisArticleCitations(const Mot* mot, const UniChaine& titre,
                                    const std::vector<combi2::CitationCombi>& citations) override;
    UniChaine EcrisArticleExemples(const Mot* mot, const UniChaine& titre,
                                   const std::vector<combi2::CitationCombi>& citations) override;
    // The level's format (0 XML, 1 HTML, 2 plain) heading markup around the
    // text.
    std::string EtiquetteNiveau(int niveau, const std::string& texte) override;

    static FicheCitation DonneFiche(const combi2::CitationCombi& citation);

protected:
    // The engine reading behind the engine's word (the word itself; a test
    // whose words are not readings answers none).
    virtual Mot* DonneLecture(const Mot* mot) const { return const_cast<Mot*>(mot); }
};

// The process-wide instance the application installs.
ServicesArticlesCombiDico* DonneServicesArticlesCombiDico();
