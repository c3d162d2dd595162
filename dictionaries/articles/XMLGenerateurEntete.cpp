/*
 * Builds an article holding only the header, restarting the text and highlight count so calls can
 * be repeated.
 */
#include "dictionaries/articles/XMLGenerateurEntete.h"

XMLGenerateurEntete::~XMLGenerateurEntete() = default;

UniChaine XMLGenerateurEntete::GenereEntete(int position)
{
    maPosition = position;
    monNbSurlignages = 0;
    monTexte.Vide();
    DebuteDocument();
    DebuteOuvrage(UniChaine("entete", UniChaine::kCodageUTF8), 1);
    TermineOuvrage();
    TermineDocument();
    return monTexte;
}
