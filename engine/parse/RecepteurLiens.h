#pragma once
// The object a governor hands on the links that a rule passes to it instead
// of examining them (SArbre::TransmetLien): it attaches itself to one
// governor on the thread that builds it, for as long as it lives, since the
// tree of a sentence and its rules stay on one analysis worker. A governor
// without one receives nothing.

#include <cstdint>

class SArbre;
struct typLien;

class RecepteurLiens {
public:
    explicit RecepteurLiens(SArbre* gouverneur);
    virtual ~RecepteurLiens();
    RecepteurLiens(const RecepteurLiens&) = delete;
    RecepteurLiens& operator=(const RecepteurLiens&) = delete;

    // A link handed on: the dependant, the function code the rule gives it
    // and the rule's parent link record (may be null).
    virtual void RecoitLien(SArbre* dependant, uint16_t fonction, const typLien* lien) = 0;

    // The receiver attached to the governor on this thread (the last one
    // attached when there are several), or null.
    static RecepteurLiens* DonnePour(const SArbre* gouverneur);

private:
    SArbre* monGouverneur;
};
