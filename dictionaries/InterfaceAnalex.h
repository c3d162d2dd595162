#pragma once
// The object through which the dictionary side and the controllers reach
// the language engine: it owns a lexical analyser, made on first use, and a
// scratch pool for its lookups.

#include <memory>

#include "dictionaries/InterfaceAnalexAbs.h"

class Analex;
class Tas;

class InterfaceAnalex : public InterfaceAnalexAbs {
public:
    // Cheap: the scratch pool only; the analyser waits for first use.
    InterfaceAnalex();
    ~InterfaceAnalex() override;
    InterfaceAnalex(const InterfaceAnalex&) = delete;
    InterfaceAnalex& operator=(const InterfaceAnalex&) = delete;

    // The analyser, made and initialised on the first call. Null when its
    // initialisation fails (no lexicon, or a damaged one): the failed
    // analyser is dropped and the next call tries again.
    Analex* DonneAnalex();

private:
    std::unique_ptr<Analex> monAnalex;
    std::unique_ptr<Tas> monTasAnalex;
};
