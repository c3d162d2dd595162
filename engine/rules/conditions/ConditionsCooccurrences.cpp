// The conditions of the first cooccurrence attachment rules (function 9):
// each is run once for the pair before the head's open cooccurrence
// relations build their nodes, and what it leaves in the candidate (weight,
// marks) enters every node the relations build.
//
// The tests they ask under their names here: VerifiePronomComplement is
// VerifieSujetInverse; VerifieAttacheAuVerbeSimple AdmetSujetInverseSansPoids;
// VerifieMarque10Complement VerifieMarque16SiRequise; VerifieAdverbeDeVerbe36
// AdmetComplementVerbeTrait1044; VerifieDependant18Ou116 the condition
// Cond141AdverbeInterrogatif; NoyauVerbalCommenceLeNoeud
// SArbre::CommenceParSonVerbe; SArbre::ARelationCooc ADrapeauCoocs (the
// relations already filled); EstSansMarques18F00000 SansMarques18F00000;
// SArbre::EstCoordinationSorte4 EstCoordinationDeSorte4;
// SArbre::UnFilsGaucheSatisfaitAvecFonction UnFilsGaucheSatisfaitCode.

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/AidesCooccurrences.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/PredicatsRecherchesCooc.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

// The subject gate of a finite verb before a dependant it governs: relation
// 0 still open, the verb a dependant of its clause, a finite mood, number,
// person and tense admitted.
bool VerbeConjugueAdmis(SArbre* tete)
{
    return !tete->ADrapeauCoocs(1) && ADependant10OuParticipeCoordonne536(tete) &&
           EstIndicatifSubjonctifOuConditionnel(tete) && NombrePersonneTempsAdmis(tete);
}

// The imperative gate of the pronouns after their verb: a finite verb, no
// right child passing `hors`, then VerifieImperatif.
bool ImperatifSansFilsDroit(SArbre* tete, SArbre* dependant, PredicatNoeud hors)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !VerifieVerbeFini(tete, dependant)) return false;
    if (tete->UnFilsDroitSatisfait(hors)) return false;
    return VerifieImperatif(tete, dependant);
}

}  // namespace

bool ConditionCoocToujours(SArbre*, SArbre*)
{
    return true;
}

bool ConditionCoocVerbeFini(SArbre* tete, SArbre* dependant)
{
    return outils_noeud::AvecNoyaux(tete, dependant) && VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocSansFils165(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || tete->DonneFilsDeFonction(165) != nullptr) return false;
    return VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocVerbeFiniDependantNu(SArbre* tete, SArbre* dependant)
{
    return ConditionCoocVerbeFini(tete, dependant) && PondereDependantSeul(dependant);
}

bool ConditionCoocVerbeFiniMarque16(SArbre* tete, SArbre* dependant)
{
    return ConditionCoocVerbeFini(tete, dependant) && VerifieMarque16SiRequise(tete, dependant);
}

bool ConditionCoocADependant10(SArbre* tete, SArbre* dependant)
{
    return outils_noeud::AvecNoyaux(tete, dependant) && ADependant10OuParticipeCoordonne536(tete);
}

bool ConditionCoocVerbeFiniDependantLibre(SArbre* tete, SArbre* dependant)
{
    return ConditionCoocVerbeFini(tete, dependant) && SansMarques18F00000(dependant);
}

bool ConditionCoocRattachementVerbal(SArbre* tete, SArbre* dependant)
{
    return ConditionCoocADependant10(tete, dependant) && VerifieComplementDeVerbe(tete, dependant, true);
}

bool ConditionCoocRattachementVerbalNu(SArbre* tete, SArbre* dependant)
{
    return ConditionCoocRattachementVerbal(tete, dependant) && PondereDependantSeul(dependant);
}

bool ConditionCoocVerbeConjugue424(SArbre* tete, SArbre* dependant)
{
    return outils_noeud::AvecNoyaux(tete, dependant) && VerbeConjugueAdmis(tete) &&
           ComplementsSatisfaitsNoeud(dependant);
}

bool ConditionCoocADependant10OuParticipe(SArbre* tete, SArbre* dependant)
{
    return AdmetPronomIndefini133Antepose(tete, dependant);
}

bool ConditionCoocParticipeSansDroit(SArbre* tete, SArbre* dependant)
{
    return AdmetPronomIndefini131Antepose(tete, dependant);
}

bool ConditionCoocImperatif150(SArbre* tete, SArbre* dependant)
{
    return ImperatifSansFilsDroit(tete, dependant, &MotDuNoeudHors148_149_176EtLexies);
}

bool ConditionCoocImperatif146(SArbre* tete, SArbre* dependant)
{
    return ImperatifSansFilsDroit(tete, dependant, &MotDuNoeudHors148A150_176EtLexies);
}

bool ConditionCoocGauche146(SArbre* tete, SArbre* dependant)
{
    if (!ConditionCoocADependant10(tete, dependant) || !ParticipeOuCoordinationAvecAuxiliaire(tete)) return false;
    // A verb must begin its node; another head takes no left child but
    // those of functions 59, 134, 159, 160 and 268.
    if (tete->EstVerbe()) return tete->CommenceParSonVerbe();
    return !tete->UnFilsGaucheSatisfaitCode(&FonctionHors59_134_159_160_268);
}

bool ConditionCoocDependant33(SArbre* tete, SArbre* dependant)
{
    return outils_noeud::AvecNoyaux(tete, dependant) && AdmetSujetInverseSansPoids(tete, dependant);
}

bool ConditionCoocDependant36Ou37(SArbre* tete, SArbre* dependant)
{
    return ConditionCoocVerbeFini(tete, dependant) && AdmetComplementVerbeTrait1044(tete, dependant, false);
}

bool ConditionCoocDependant35RefuseDEmblee(SArbre* /*tete*/, SArbre* /*dependant*/)
{
    // The condition refuses every pair (below). Were it written, its first
    // test would refuse only a pair without both head words: the finite-verb
    // and the epithet-or-attribute tests weigh the candidate.
    return true;
}

bool ConditionCoocDependant35(SArbre*, SArbre*)
{
    // Its design: after the finite-verb test the dependant must pass the
    // epithet-or-attribute test (VerifieEpitheteOuAttribut: not as an
    // adverb, complete), which refuses an adverb of trait 1044 and lets a
    // plain adjective through; then the adverb after its verb attaches («Il
    // mange bien.»). Measured on both sources: complete analyses 5.48 to
    // 7.49 % and 7.05 to 8.30 %, and «Ils a été prévus principalement pour
    // …» keeps its correction of «a» now; but the first source's grammar
    // alarms rise 1.08 to 1.23 per 1,000 words and recall falls there
    // (subject-verb 77.0 to 76.6, repeated word 81.8 to 81.2) and on the
    // second (participle after «être» 65.8 to 65.1, repeated word 89.0 to
    // 88.5). The adverb joins its verb and the analysis made complete hides
    // the error around it: «On utilisent fréquemment …», a word written
    // twice after «trouverez ci-après» or «installer manuellement»; and it
    // raises alarms where the adverb closes a clause («… ne fonctionnent pas
    // comme vous le voudriez maintenant.» reports «ne» and a present
    // participle) or follows an imperative with its modifier («Ne les
    // effacez pas trop rapidement).»). The condition refuses until the
    // complete analyses keep those errors and silences.
    return false;
}

bool ConditionCoocInfinitif151RefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The head's tests, then an unmarked infinitive dependant.
    if (!outils_noeud::AvecNoyaux(tete, dependant) || tete->ADrapeauCoocs(1) ||
        !ADependant10OuParticipeCoordonne536(tete))
        return true;
    return !dependant->EstVerbe() || dependant->DonneModes() != 16 || EstInfinitifMarque(dependant);
}

bool ConditionCoocInfinitif151(SArbre* tete, SArbre* dependant)
{
    if (ConditionCoocInfinitif151RefuseDEmblee(tete, dependant)) return false;
    return EstIndicatifSubjonctifOuConditionnel(tete) && NombrePersonneTempsAdmis(tete) &&
           ComplementsSatisfaitsNoeud(dependant);
}

bool ConditionCoocDependantDeVerbe(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    return !tete->EstVerbe() || VerifieDependantDeVerbe(tete, dependant, true);
}

bool ConditionCoocSans4540(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || EstLexie185Mode16Avec24Lexie269(tete, dependant)) return false;
    return VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocVerbeConjugue469(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || VerifieSubjonctif185(dependant, true)) return false;
    // Not right after a noun or a nominal adjective inside the sentence.
    if (!dependant->EstEnDebutDePhrase() &&
        dependant->ChercheMotPrecedent(&MotEstNomOuAdjectifNominal, nullptr) != nullptr)
        return false;
    return ADependant10OuParticipeCoordonne536(tete) && EstIndicatifSubjonctifOuConditionnel(tete) &&
           NombrePersonneTempsAdmis(tete) && ComplementsSatisfaitsNoeud(dependant);
}

bool ConditionCoocSansCoordination4(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) ||
        (dependant->EstCoordination() && dependant->EstCoordinationDeSorte4()))
        return false;
    return VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocDependant116(SArbre* tete, SArbre* dependant)
{
    return outils_noeud::AvecNoyaux(tete, dependant) && Cond141AdverbeInterrogatif(tete, dependant);
}

bool ConditionCoocDependant112(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !SansMarques18F00000(dependant)) return false;
    // The weight of a pronoun that could be the verb's inverted subject is
    // taken before the finite-verb test, whatever that test then answers.
    PondereCandidat(50, VerifieSujetInverse(tete, dependant, false));
    return VerifieVerbeFini(tete, dependant);
}
