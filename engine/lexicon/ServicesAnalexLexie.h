#pragma once
// What the lexeme records and the cooccurrence dictionaries ask of the
// lexical analyser that creates them, besides its general services: its main
// lexicon and its pools. The analyser implements it.

#include "engine/lexicon/ServicesAnalex.h"

class Dico;
class Tas;

class ServicesAnalexLexie : public ServicesAnalex {
public:
    // The analyser's main lexicon, from which the records read their data.
    virtual Dico* DonneDico() = 0;
    // The analyser's first pool: cooccurrence dictionaries, their entry
    // arrays and the sememe arrays of the lexeme records.
    virtual Tas* DonneTas() = 0;
    // The pool of words: lexeme records, their trait arrays and strings.
    virtual Tas* DonneTasMots() = 0;
};
