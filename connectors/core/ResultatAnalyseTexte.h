#pragma once
// The answer of the last mail-text analysis, kept so that the same text is
// not asked about twice: a == b when the texts are equal and either a holds
// a complete analysis or b asks only for a quick one.

#include "base/text/UniChaine.h"

class ResultatAnalyseTexte {
public:
    ResultatAnalyseTexte() { ReInitailise(); }
    ResultatAnalyseTexte(const UniChaine& texte, bool complete) : monAnalyseComplete(complete), monTexte(texte) {}

    void ReInitailise();
    void InitialiseDonnees(const UniChaine& texte, bool complete);
    void EnregistreResultat(const UniChaine& mention, bool resultat);
    bool operator==(const ResultatAnalyseTexte& autre) const;

    bool monAnalyseComplete = false;
    UniChaine monTexte;
    UniChaine maMention;
    bool monResultat = false;
};
