#pragma once
// Addresses and labels of the encyclopedia tab of the dictionaries window,
// built before the entry point.
//
// The hosts are settings read once at start-up from the environment:
//   ELVORIN_ENCYCLOPEDIE         the public encyclopedia ("fr.wikipedia.org"
//                                when unset);
//   ELVORIN_MIROIR_ENCYCLOPEDIE  the maker's mirror (no default: unset, the
//                                two mirror bases are empty);
//   ELVORIN_HOTE_PRIVE           the one-word host of the pages that the
//                                application builds itself ("elvorin" when
//                                unset).

#include "base/text/UniChaine.h"

// "wikipedia:" PRIVE "/": internal prefix of the application's own pages.
extern const UniChaine kPrefixeInterneWikipedia;
// "http://" ENCYCLO "/wiki/" and the other bases of the public encyclopedia.
extern const UniChaine kBaseArticleWikipedia;
extern const UniChaine kBasePriveeWikipedia;  // "http://" PRIVE "/"
extern const UniChaine kBaseArticleRequeteWikipedia;
extern const UniChaine kBaseFichierWikipedia;
extern const UniChaine kBaseFichierRequeteWikipedia;
extern const UniChaine kBasePortailWikipedia;
extern const UniChaine kBasePortailRequeteWikipedia;
// The same six bases in the application's "wikipedia:" scheme.
extern const UniChaine kSchemaArticleWikipedia;
extern const UniChaine kSchemaArticleRequeteWikipedia;
extern const UniChaine kSchemaFichierWikipedia;
extern const UniChaine kSchemaFichierRequeteWikipedia;
extern const UniChaine kSchemaPortailWikipedia;
extern const UniChaine kSchemaPortailRequeteWikipedia;
// Labels.
extern const UniChaine kNomWikipedia;               // "Wikipédia"
extern const UniChaine kEtiquetteArticleWikipedia;  // "Encyclopédie Wikipédia"
extern const UniChaine kEtiquetteImageWikipedia;    // "Image Wikipédia"
// "http://" MIROIR "/wikipedia/" and its scheme form (empty without a mirror).
extern const UniChaine kBaseMiroirWikipedia;
extern const UniChaine kSchemaMiroirWikipedia;
// Separators in titles, and the mark of a shortened page name.
extern const UniChaine kSeparateurTitreTiret;       // " - "
extern const UniChaine kSeparateurTitreDeuxPoints;  // " : "
extern const UniChaine kMarqueNomAbrege;            // "(...)"

// Whether the address is one of the application's own pages (it begins with
// either private prefix).
bool EstPagePriveeWikipedia(const UniChaine& adresse);
// Whether the address designates a file page (it begins with one of the four
// file bases).
bool EstPageFichierWikipedia(const UniChaine& adresse);
// A page name for a title: a name longer than 20 characters keeps its first
// 20, followed by "(...)".
UniChaine AbregeNomPageWikipedia(const UniChaine& nom);
