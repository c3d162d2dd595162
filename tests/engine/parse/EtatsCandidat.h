#pragma once
// Whether two states of the analyser's candidate are the same in every field
// a rule's check may write: the tests that run a condition two ways compare
// the candidates they leave.

#include "engine/parse/CandidatArbre.h"

inline bool MemesEtats(const EtatCandidat& a, const EtatCandidat& b)
{
    return a.categorie == b.categorie && a.categorieTete == b.categorieTete &&
           a.octetMarqueEntree == b.octetMarqueEntree && a.drapeauxEntree == b.drapeauxEntree &&
           a.facteurPoids == b.facteurPoids && a.sorteAttachement == b.sorteAttachement &&
           a.marquesAAjouter == b.marquesAAjouter && a.marquesARetirer == b.marquesARetirer &&
           a.blocageTransmission == b.blocageTransmission && a.marquesEtatAAjouter == b.marquesEtatAAjouter &&
           a.marquesEtatARetirer == b.marquesEtatARetirer && a.blocageTransmissionEtat == b.blocageTransmissionEtat &&
           a.drapeauxAnalyseur == b.drapeauxAnalyseur && a.octetAnalyseur == b.octetAnalyseur &&
           a.octetCooc == b.octetCooc && a.indicateursRegle == b.indicateursRegle;
}
