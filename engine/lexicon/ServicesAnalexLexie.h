#pragma once
// What the lexeme records and the cooccurrence dictionaries ask of the
// lexical analyser that creates them, besides its general services: its main
// lexicon and its pools. The analyser implements it.

#include <cstdint>

#include "engine/lexicon/ServicesAnalex.h"

class CoocDico;
class Dico;
class Tas;
struct SememeLexie;

class ServicesAnalexLexie : public ServicesAnalex {
public:
    // The analyser's main lexicon, from which the records read their data.
    virtual Dico* DonneDico() = 0;
    // The analyser's first pool: cooccurrence dictionaries, their entry
    // arrays and the sememe arrays of the lexeme records. It lives as long
    // as the analyser and is never emptied: the records of a sentence and
    // their clones point into it.
    virtual Tas* DonneTas() = 0;
    // The pool of words: lexeme records, their trait arrays and strings.
    virtual Tas* DonneTasMots() = 0;

    // The cooccurrence dictionary of a verb whose record list is at
    // `listeRecords` (0: none, the empty dictionary then) with the relation
    // list `tableRelations`, in the first pool; null without one. Here a new
    // one on each call; an analyser may build each once and hand the same
    // one to every reading of the verb (the dictionaries are read only).
    virtual CoocDico* DonneCoocDicoVerbe(std::uint32_t tableRelations, std::uint32_t listeRecords);
    // A copy of the `nombre` sememes at `sememes` in the first pool (null
    // without one), read only. Here a new copy on each call; an analyser
    // may keep one copy of each array and hand it to every record that
    // reads the same sememes.
    virtual SememeLexie* DonneSememes(const SememeLexie* sememes, std::int32_t nombre);
};
