#pragma once
// The header article of an entry ("entete"): the frame and the header alone
// (headword link, categories, homographs), shown in the floating palette.

#include "dictionaries/articles/XMLGenerateurOuvrage.h"

class XMLGenerateurEntete : public XMLGenerateurOuvrage {
public:
    XMLGenerateurEntete() : XMLGenerateurOuvrage(UniChaine()) {}
    ~XMLGenerateurEntete() override;

    // The article at a position: the document, "<ouvrage>", the header of
    // kind "entete" with the count 1, "</ouvrage>", then the closing (with
    // the notes zone when the generator has notes).
    UniChaine GenereEntete(int position);
};
