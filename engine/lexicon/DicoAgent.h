/*
 * Abstract base that stores the analyser's pointer without deleting it, forbids copying, and
 * leaves opening at a root position and the open test to the derived dictionary.
 */
#pragma once
// A dictionary as the lexical analyser sees it.

#include "engine/lexicon/ServicesAnalex.h"

class DicoAgent {
public:
    explicit DicoAgent(ServicesAnalex* analex) : monAnalex(analex) {}
    virtual ~DicoAgent() = default;
    DicoAgent(const DicoAgent&) = delete;
    DicoAgent& operator=(const DicoAgent&) = delete;

    virtual bool EstOuvert() const = 0;
    virtual void Ouvre(int racine) = 0;
    virtual ServicesAnalex* DonneAnalex() const { return monAnalex; }

protected:
    int monReserve = 0;
    ServicesAnalex* monAnalex;
};
