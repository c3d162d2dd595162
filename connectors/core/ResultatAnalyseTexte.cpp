/*
 * Remembers one analysed text with its answer: the text and depth are set first, the answer is
 * recorded afterwards.
 */
#include "connectors/core/ResultatAnalyseTexte.h"

void ResultatAnalyseTexte::ReInitailise()
{
    monAnalyseComplete = false;
    monTexte = UniChaine();
    maMention = UniChaine();
    monResultat = false;
}

void ResultatAnalyseTexte::InitialiseDonnees(const UniChaine& texte, bool complete)
{
    // The mention and result of the previous text stay until EnregistreResultat replaces them.
    monAnalyseComplete = complete;
    monTexte = texte;
}

void ResultatAnalyseTexte::EnregistreResultat(const UniChaine& mention, bool resultat)
{
    maMention = mention;
    monResultat = resultat;
}

bool ResultatAnalyseTexte::operator==(const ResultatAnalyseTexte& autre) const
{
    // Not symmetric: a complete analysis equals a quick request, not the reverse.
    return monTexte.Vue() == autre.monTexte.Vue() && (monAnalyseComplete || !autre.monAnalyseComplete);
}
