/*
 * Decides whether a node's head word is a given lexeme or passes a related word test, then refines
 * the answer with a child, a numeric value, a token position or a second node. The local EstLexie
 * answers false for a null node, and many tests rely on this before they dereference the node.
 * Most tests only read, but the one for lexeme 122 also weighs the current candidate, and so does
 * the test built on it, so calling them has an effect beyond the result.
 */
#include "engine/rules/predicates/LexiesConnuesNoyau.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::DonneValeurNumerale is
// SArbre::DonneValeurNombre, SArbre::SansFilsDroits SArbre::SansFilsDroit,
// SArbre::FonctionsFilsParmi takes its codes as a list; the word test
// MotEstPreposition6SansValeur529 is MotEstPreposition6HorsSorte1a4.

namespace {

// The head word when it is the known lexeme.
bool EstLexie(SArbre* noeud, uint16_t lexie)
{
    // A node without a head word answers false like a null one, so the result of a child lookup
    // can be passed in unchecked.
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    return mot != nullptr && mot->EstLexie(lexie);
}

}  // namespace

bool EstLexie117OuDemonstratif119(SArbre* noeud)
{
    return EstLexie(noeud, lexie::cePronom) || NoyauEstLexie119Ou499OuPronomDemonstratif119(noeud);
}

bool EstLexie597OuNoeud287Avec119(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // A node of category 287 without that child is not refused; it can still pass by its lexeme
    // below.
    if (noeud->DonneCategorie() == 287 && noeud->DonneFilsGaucheDeFonction(119) != nullptr) return true;
    return EstLexie(noeud, 597) || NoyauEstLexie277Ou234(noeud);
}

bool EstLexie690SansFilsDroit(SArbre* noeud)
{
    return EstLexie(noeud, 690) && noeud->SansFilsDroit(false);
}

bool EstLexie506OuGrandNombre(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // The lexeme is accepted before its value is read. For other nodes the limit is strict: 999
    // fails and 1000 passes.
    if (EstLexie(noeud, lexie::cent)) return true;
    // kSansValeur (no exact value) is below every value.
    return noeud->DonneValeurNombre() > 999;
}

bool NoyauEstLexie326EnDebutAutreNonFinal(SArbre* noeud, SArbre* autre)
{
    return autre != nullptr && EstLexie(noeud, lexie::siAdverbe) && EstEnDebutOuPrecedeDeFrontiere(noeud, true) &&
           !autre->EstEnFinDePhrase();
}

bool EstLexie1128AvecDeterminant1066MasculinSingulier(SArbre* noeud)
{
    if (!EstLexie(noeud, 1128)) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // The predicate must come first, as it refuses a missing determiner before the gender is read.
    return NoyauATrait1066SingulierSansMarque277(determinant) && determinant->DonneGenre() == 1;
}

bool EstLexie237DetermineParCardinal(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::mois)) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // The explicit null test is needed because EstCardinal is called on the determiner itself.
    return determinant != nullptr && (determinant->EstCardinal() || EstDeterminantATrait1064Singulier(determinant));
}

bool EstLexie273AvecComplement85Adjacent(SArbre* noeud)
{
    if (!EstLexie(noeud, 273)) return false;
    SArbre* complement = noeud->DonneFilsDroitDeFonction(85);
    // The end of a head word is the token after its last one: a head on token 4 ends at 5, so the
    // complement must start at 5.
    return complement != nullptr && complement->DonneCategorie() == 405 &&
           complement->DonneDebut() == noeud->DonneFinNoyau();
}

bool EstLexie185AvecComplement268(SArbre* noeud)
{
    return EstLexie(noeud, lexie::etre) &&
           NoyauEstLexie407Ou237AvecDeterminantCardinal(noeud->DonneFilsDroitDeFonction(fonction::complementDeTemps)) &&
           noeud->ADrapeauCoocs(4);
}

bool EstLexie348OuUnAvantLexie1064Seul(SArbre* noeud, SArbre* autre)
{
    // Each node is tested on its own; their positions are not compared here.
    return EstLexie348SingulierOu1137OuUnSansFils(noeud) && NoyauEstLexie1064Seul(autre);
}

bool EstSemantique1711AvecLexie150_996_1092_981(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr || autre == nullptr || !mot->ATraitSemantique(1711)) return false;
    return NoyauEstLexie150Ou996OuParticipePasseLexie929(autre) || EstLexie(autre, 1092) || EstLexie(autre, 981);
}

bool EstAdjectivalAvecModifieur138Lexie475Ou755(SArbre* noeud)
{
    if (!NoyauATrait1122_1123_2128_1168_1169(noeud)) return false;
    SArbre* modifieur = noeud->DonneFilsGaucheDeFonction(138);
    return EstLexie(modifieur, 475) || EstLexie(modifieur, lexie::joyeux);
}

bool EstLexie122PondereAvantPreposition6(SArbre* noeud)
{
    if (!EstLexie(noeud, 122)) return false;
    // The weighting does not change the answer, which is true for lexeme 122 either way. It
    // happens on each evaluation that finds such a reading.
    if (lectures_noeud::Apres<&MotEstPreposition6HorsSorte1a4>(noeud)) PondereCandidat(85, true);
    return true;
}

bool EstLexie122OuPronom133AvecIntroducteur224(SArbre* noeud)
{
    // The lexeme-122 branch of EstLexie122OuPronom133PlurielOuFeminin is
    // taken first, with its weighting.
    if (!EstLexie122PondereAvantPreposition6(noeud) && !EstLexie122OuPronom133PlurielOuFeminin(noeud)) return false;
    // This check runs after the weighting, so the candidate may have been weighed even when
    // another child makes the result false. Moving it earlier would change which candidates are
    // weighed. A node without children passes.
    return noeud->FonctionsFilsParmi(nullptr, nullptr, true, 224);
}

bool EstLexie451Ou450AvantLexie150(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || noeud->DonneNoyau() == nullptr || autre->DonneNoyau() == nullptr)
        return false;
    // Lexemes 451 and 450 must be the node's own reading, whereas 449 counts only as another
    // reading of the same span.
    if (!EstLexie(noeud, lexie::avant) && !EstLexie(noeud, 450) &&
        !lectures_noeud::AutreEtendue<&MotEstLexie449>(noeud))
        return false;
    if (!EstLexie(autre, lexie::dernier) && !lectures_noeud::AutreEtendue<&MotEstLexie150>(autre)) return false;
    // With both words accepted, nothing may stand between the nodes.
    return noeud->EstImmediatementAvant(autre);
}

bool EstLexie185AvantLexie287(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || noeud->DonneNoyau() == nullptr) return false;
    // A verb stands for itself, a compound form for its auxiliary.
    if (noeud->EstVerbe()) noeud = noeud->DonneNoeudVerbal();
    // After the replacement above, both the lexeme and the adjacency concern the verbal node, so
    // in a compound form the auxiliary must touch the other node. The preposition is sought after
    // that other node.
    return EstLexie(noeud, lexie::etre) && EstLexie(autre, lexie::pres) && noeud->EstImmediatementAvant(autre) &&
           lectures_noeud::Apres<&MotEstPreposition5>(autre);
}
