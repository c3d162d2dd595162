#include "engine/predicates/PredicatsLexicauxGrammaire.h"

#include "engine/predicates/PredicatsMot.h"
#include "engine/words/PredicatsLexicaux.h"

namespace {

// The predicates that this library gives; the others stay not installed
// (they answer false) until they are written.
PredicatsLexicaux Predicats()
{
    PredicatsLexicaux p;
    p.verbeConjugue = &MotEstVerbeConjugue;
    p.trait1223Ou1224Ou1227 = &MotATrait1223Ou1224Ou1227;
    p.trait1223Ou1224Ou1227OuValeur219Basse = &MotATrait1223Ou1224Ou1227OuValeur219Basse;
    p.nomPropre1212 = &MotEstNomPropre1212;
    p.interjectionNonMarquee = &MotEstInterjectionNonMarquee;
    p.titreAvantNomPropre = &MotEstTitreAvantNomPropre;
    p.guillemetAvecMarque303 = &MotEstGuillemetAvecMarque303;
    p.guillemetSansMarque303 = &MotEstGuillemetSansMarque303;
    return p;
}

const PredicatsLexicaux kPredicats = Predicats();

}  // namespace

void InstallePredicatsLexicauxGrammaire()
{
    InstallePredicatsLexicaux(&kPredicats);
}
