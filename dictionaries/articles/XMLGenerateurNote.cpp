/*
 * Builds the note article from an emptied monTexte; the qualified call reaches the base's zone
 * writer, since the override here is empty.
 */
#include "dictionaries/articles/XMLGenerateurNote.h"

XMLGenerateurNote::~XMLGenerateurNote() = default;

UniChaine XMLGenerateurNote::GenereNote()
{
    maPosition = 2;
    monNbSurlignages = 0;
    monTexte.Vide();
    DebuteDocument();
    DebuteOuvrage(UniChaine("note", UniChaine::kCodageUTF8), 1);
    XMLGenerateurOuvrage::EcrisZoneNotes();
    TermineOuvrage();
    TermineDocument();
    return monTexte;
}
