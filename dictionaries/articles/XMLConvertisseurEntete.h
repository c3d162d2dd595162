#pragma once
// The header converter: a header generator filled from a dictionary record
// (its reading's identity, homographs, category labels and displayed form),
// or holding the typed word alone when the record has no reading.

#include <memory>

#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "dictionaries/articles/XMLGenerateurEntete.h"

class XMLConvertisseurEntete : public XMLConvertisseurOuvrage {
public:
    XMLConvertisseurEntete() = default;
    ~XMLConvertisseurEntete() override;

    // `resultat` may be null.
    std::unique_ptr<XMLGenerateurEntete> CreeGenerateur(InterfaceAnalexAbs::MotResultat* resultat,
                                                        const UniChaine& texte);
};
