#pragma once
// The quotations converter: a quotations generator holding the word's
// quotations, with the headword identity of its reading (homographs,
// category label, displayed form) or, without one, the word's text.

#include <memory>
#include <vector>

#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "dictionaries/articles/XMLGenerateurCitations.h"

class XMLConvertisseurCitations : public XMLConvertisseurOuvrage {
public:
    XMLConvertisseurCitations() = default;
    ~XMLConvertisseurCitations() override;

    // `mot` may be null.
    std::unique_ptr<XMLGenerateurCitations> Convertis(Mot* mot, const UniChaine& texte,
                                                      const std::vector<FicheCitation>& citations);
};
