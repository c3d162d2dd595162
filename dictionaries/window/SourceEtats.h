#pragma once
// What gives a history the state of what the window shows now.

class EtatAbstrait;

class SourceEtats {
public:
    virtual ~SourceEtats() = default;
    // A new state of what is shown now (the caller owns it), or null.
    virtual EtatAbstrait* DonneEtatCourant() = 0;
    // The display shown now is not to be archived until the next change of
    // work or word.
    virtual void SupprimeEtatCourant() = 0;
};
