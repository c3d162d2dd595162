#pragma once
// The note article of an entry ("note"): its notes zone inside the
// "ouvrage" element, for the library's word.

#include "dictionaries/articles/XMLGenerateurOuvrage.h"

class XMLGenerateurNote : public XMLGenerateurOuvrage {
public:
    XMLGenerateurNote() : XMLGenerateurOuvrage(UniChaine()) {}
    ~XMLGenerateurNote() override;

    // The article at position 2: the header of kind "note" with the count 1,
    // the notes zone, then "</ouvrage>" and the closing.
    UniChaine GenereNote();
    // The zone is written inside "ouvrage" by GenereNote: the document's
    // closing writes none after it.
    void EcrisZoneNotes() override {}
    int DonneNbNotes() const { return monNbNotes; }
};
