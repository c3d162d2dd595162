#include "engine/rules/ReglesPhrase.h"

#include <mutex>

#include "engine/diagnostics/ConditionsExpressions.h"
#include "engine/diagnostics/ExclusionCombinaisons.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/predicates/anaphore/PasseAnaphore.h"
#include "engine/rules/ComplementsEssentiels.h"
#include "engine/rules/CoocsRetenues.h"
#include "engine/rules/EspacementEntreMots.h"
#include "engine/rules/LienFinal.h"
#include "engine/rules/PaireDeMots.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/rules/TraitsDUnionNombre.h"
#include "engine/rules/VerificationVerbesFinale.h"
#include "engine/rules/VerificationsMarques.h"
#include "engine/rules/VirgulesEtCombinaisons.h"
#include "engine/rules/conditions/AnalyseQuantite.h"
#include "engine/words/Mot.h"

namespace {

// The expression pass over the links that passed the combination test: a
// link flagged as fixing the number makes the child singular; the others
// apply the conditions that the head word's expression trait gives the pair
// (the trait is the relation code of the link, 0 until the rule base gives
// one).
void ExpliqueExpression(SArbre* noeud, SArbre* fils)
{
    ImposeNombreDansExpressionInverse(noeud, fils, 1);
}

void VerifieConditionsExpression(Mot* mot, SArbre* noeud, SArbre* fils, Mot* motFils, uint16_t code)
{
    if (mot != nullptr) mot->TraitContientLexieAvecConditions(noeud, fils, motFils, code, false);
}

}  // namespace

void InitialiseReglesPhrase()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        static PassesPhrase passes;
        passes.noeudPremierePasse = VerifieNoeudPremierePasse;
        passes.noeudSecondePasse = VerifieNoeudSecondePasse;
        passes.noeudDernierePasse = VerifieNoeudDernierePasse;
        passes.reglesDeFonctions1 = AppliqueReglesDeFonctions1;
        passes.reglesDeFonctions2 = AppliqueReglesDeFonctions2;
        passes.phraseEntiere = VerifiePhraseEntiere;
        // The number-node walk after the root check (SArbre::VerifieLienFinal).
        passes.verifieNombresNoeud = VerifieNombresNoeud;
        passes.recenseAntecedent = RecenseAntecedentCadre;
        passes.resoutAntecedents = ResoutAntecedentsCadre;
        // The validation of a tree spanning the sentence: the precondition on
        // its root, then the checks in their order (the essential
        // complements and the retained cooccurrences of a complete tree; the
        // evaluation of the first retained candidate, always; the marks and
        // the final verb checks of a complete tree).
        passes.preconditionPhrase = SansMarquesSecondaires26Et27;
        passes.verificationsPhrase[0] = VerifieComplementsEssentielsNoeud;
        passes.verificationsPhrase[1] = PondereSelonCoocsRetenues;
        // Check C, on every tree, complete or fragmentary: the link check.
        passes.verificationsPhrase[2] = ValideLienFinal;
        passes.verificationsPhrase[3] = EvalueCoocsNoeud;
        passes.verificationsPhrase[4] = VerifieMarquesNoeud;
        passes.verificationsPhrase[5] = VerifieVerbesFinal;
        // The hyphens of a number in letters found wrong by the numeral walk.
        passes.signaleNumeral = SignaleTraitsDUnionNombre;
        // On every word of the final word walk: the commas and forbidden
        // sequences first, then the word-pair pass.
        passes.verifieMotFinal = VerifieVirgulesEtCombinaisons;
        passes.verifieNoeudFinal = VerifiePaireDeMots;
        passes.expliqueCombinaison = ExpliqueExpression;
        passes.verifieCombinaisonMots = VerifieConditionsExpression;
        // The passes only ever lower the weight of the root: a percentage of
        // at most 100 of it (AppliquePourcentagePoidsDernierNoeud and the
        // helpers over it, PondereNoeudRacine through PoidsPondere), the
        // factor under 128 of the retained cooccurrences, the 60 % of a
        // missing «ne»; the other weightings are of the candidate of a pair.
        passes.racineJamaisAlourdie = true;
        InstallePassesPhrase(&passes);
        InstalleServicesRegles();
        InstalleAnalyseQuantite();
        InstalleExemptionCombinaisons(&EstExcluDesCombinaisonsDansCadre);
    });
}
