#pragma once
// The number of a noun that depends on the word quantifying it or on an
// interjection, and the category of an epithet's disagreement. Masks as in
// AccordsEtMessagesPartages.h; detections are raised on the noun, flags 1.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// The noun N after the quantifying word Q, the link's dependant (a
// determiner or a modifier of amount): Q takes the number that N calls for
// (never settled when Q is known lexeme 716, «grand» in «grand-chose»); a
// countable noun left singular gets the gravity-0 note (36), any other
// singular noun is made plural (27), or only told when Q may be read
// «plus» or «moins» under a word of lexeme 1062.
void VerifieNombreNomComptable(SArbre* n, const typCadreNoeud* lien);
// The noun N of an interjection whose other word is H: a singular noun
// where the plural is usual is made plural (36), a plural one where the
// singular is usual is only questioned (37).
void VerifieNombreDansInterjection(SArbre* n, SArbre* h);
// The category of the disagreement the epithet rule raises between the
// noun N and its epithet E (whose link is `lien`): `genre` and `nombre` say
// which feature disagreed; `categorie` is left as it is unless a case
// applies.
void ChoisitCategorieDesaccordEpithete(SArbre* n, SArbre* e, const typCadreNoeud* lien, bool genre, bool nombre,
                                       uint16_t& categorie);
