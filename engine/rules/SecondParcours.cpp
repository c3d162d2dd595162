// The node callback of the second walk of the sentence passes: the noun
// «gens», the word combinations of the head word, the node checks of the
// fixed expressions, the questions, the pronoun after a negative imperative
// (for a native writer at skill level 0, whatever the pass flag) and the
// pronouns that stand for others, in that order; nothing on a head word
// that carries one of the indicators 33 to 36.

#include "engine/diagnostics/Interrogatives.h"
#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/VerificationGens.h"
#include "engine/diagnostics/VerificationsSecondParcours.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: VerifieGensAvecQuelques is
// VerifieGens; VerifieEmploisDeQue is VerifieExpressionsDuNoeud;
// VerifieEstCeQueIndirect is VerifieInterrogatives.

void VerifieNoeudSecondePasse(SArbre* noeud, const typCadreNoeud* cadre, bool passe)
{
    if (noeud == nullptr || cadre == nullptr || noeud->DonneNoyau() == nullptr) return;
    // A head that carries indicators 33 to 36 is left out (its children are
    // visited all the same).
    if (noeud->DonneNoyau()->AIndicateurs33A36()) return;
    if (noeud->DonneNoyau()->EstLexie(lexie::gens)) VerifieGens(noeud);
    // The head word may have changed.
    if (noeud->DonneNoyau() != nullptr) VerifieCombinaisonsNoeud(noeud, cadre, false);
    const LiensDeCadre liens(cadre);
    const typLien* lien = liens.DonneLien();
    VerifieExpressionsDuNoeud(lien, passe);
    if (ForceOuPermetReglesNiveau1(passe)) VerifieInterrogatives(lien, passe);
    if (PermetReglesImperatif() && noeud->EstVerbe()) VerifiePronomApresImperatifNegatif(lien);
    DonneServicesReglesPhrase().VerifiePronomsRepresentants(lien, passe, false);
}
