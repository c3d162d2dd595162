#pragma once
// The note converter: a note generator filled from a dictionary record (its
// reading's identity, usage notes, category labels and displayed form), or
// holding the typed word alone when the record has no reading.

#include <memory>

#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "dictionaries/articles/XMLGenerateurNote.h"

class XMLConvertisseurNote : public XMLConvertisseurOuvrage {
public:
    XMLConvertisseurNote() = default;
    ~XMLConvertisseurNote() override;

    // `resultat` may be null.
    std::unique_ptr<XMLGenerateurNote> CreeGenerateur(InterfaceAnalexAbs::MotResultat* resultat,
                                                      const UniChaine& texte);
};
