// The conditions of the complements of a past participle (category 205):
// the general complement of the participle under the functions 57, 58, 62,
// 63, 64, 94 and 278, the introduced infinitive (57), the present
// participle (68), the adverbs of manner and degree (59, 60), and the adverb
// of category 42 after a verb of trait 2658 (59).
//
// The operations under their names here: "delimited" is SArbre::EstDetache,
// SArbre::EstEntreVirgulesOuApresFrontiere SArbre::EstDetacheOuEnDebut,
// "neutral" SansMarques18F00000, Mot::EstEnumere530 Mot::ANiveau1A5.

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstLexie;

// Search callback for ChercheMotSuivant: the second parameter only fits the expected signature,
// and the search passes nullptr for it. A null word counts as no match.
bool MotEstCategorie5(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(5, false);
}

// A complement that needs no pause before it: the classes of the
// introduced groups and subordinate clauses, the adverbial and clause
// categories, a repeated noun, an introduced clause 501 or 503.
bool ComplementSansPause(SArbre* dependant)
{
    const uint16_t c = dependant->DonneCategorie();
    if (EstCategorieDeClasse(c, 637) || EstCategorieDeClasse(c, 636) || EstCategorieDeClasse(c, 634) ||
        EstCategorieDeClasse(c, 635))
        return true;
    if (outils_noeud::Parmi(c, {66, 112, 235, 287, 328, 335, 404, 499})) return true;
    if (c == 384 && EstNomRepeteEnComplement(dependant, true, false)) return true;
    // These two categories count only when introduced. Otherwise the caller goes on to its
    // stricter tests.
    return (c == 501 || c == 503) && EstProposition19Introduite(dependant);
}

}  // namespace

// Refusals come first, then weightings, then the test for a pause. The infinitive and present
// participle conditions below also call this one, so any change here reaches them too. Weightings
// may already be applied when the last test refuses.
bool Cond57ComplementDuParticipe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const uint16_t c = dependant->DonneCategorie();
    // The third test is negated, unlike the first two: a dependant must pass it to go on.
    if ((c == 407 && NoyauEstLexie696DetermineSeulement(dependant)) || EstCategorie405Lexie237Introduit(dependant) ||
        !EstCategorie469NonMarqueOuCoordinationConjonction164(dependant))
        return false;
    if (c == 384 && EstNoeud384Interjection1Trait1094AvecIntroducteur166(dependant)) return false;
    if (c == 436 && dependant->IntroducteurEstLexie(lexie::par)) return false;
    // Only a dependant that is not detached is concerned: 242 and 243 are refused, the rest of
    // class 588 is lowered to 75.
    if (EstCategorieDeClasse(c, 588) && !dependant->EstDetache()) {
        if (c == 242 || c == 243) return false;
        PondereCandidat(75, true);
    }
    PondereCandidat(25, c == 287 && AdmetComplementTrait1016(tete, dependant));
    if (!dependant->EstDetacheOuEnDebut()) {
        // Leaves before the participle is looked at. A dependant of category 287, for example, may
        // have been lowered to 25 above, but it is accepted here and never gets the 50 below.
        if (ComplementSansPause(dependant)) return true;
        const bool admis = (c == 405 && EstLexie673Ou803AvecComplementOuTrait193(dependant)) ||
                           (c == 390 && NoyauATrait191_167_172_197Sans1348(dependant));
        if (!admis) {
            const Mot* participe = tete->DonneNoyau();
            // Without a pause or an exemption, a participle of degree 1 to 5 refuses the
            // complement. A head without a head word is not refused, only lowered to 50.
            if (participe != nullptr && participe->ANiveau1A5()) return false;
            PondereCandidat(50, true);
        }
    }
    return true;
}

bool Cond57ParticipeInfinitif513(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The infinitive test runs first, so a dependant it rejects gets none of the weightings of the
    // general condition. The mark below is added only once both have accepted.
    if (!EstInfinitifIntroduitAdmis(tete, dependant) || !Cond57ComplementDuParticipe(tete, dependant)) return false;
    AjouteMarquesNonHeritees(0x80);
    return true;
}

bool Cond68Participe316(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (ParticipePresentDouteux(dependant, true) || !Cond57ComplementDuParticipe(tete, dependant)) return false;
    PondereSelonLecturesEtObjet74(dependant);
    // This call's result is the condition's own, so it cannot be treated as a mere weighting.
    return PondereSiPrecedeDePronomIndefini1434(dependant);
}

bool Cond59ParticipeAdverbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (ExclutComplementTrait1344(dependant, tete, true) || NoyauEstLexie206AvecValeur529SansMarques(dependant))
        return false;
    // Trait 1044 restricts the adverb: without it any category passes, with it only category 35
    // that also has trait 1058.
    if (!ATrait(dependant, 1044)) return true;
    return dependant->DonneCategorie() == 35 && ATrait(dependant, 1058);
}

bool Cond60AdverbeComparatif(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    PondereCandidat(25, AdmetComplementTrait1016(tete, dependant));
    PondereCandidat(50, (notation_conditions::CooccurrencesPaire() & 0x40) != 0);
    // The order matters: AjouteMarqueSiCompatible acts on the head and is reached only when the
    // dependant lacks trait 374. Swapping the operands would try the mark for every dependant.
    if (!ATrait(dependant, 374) && !AjouteMarqueSiCompatible(1, tete)) return false;
    if (SansMarques18F00000(dependant)) return true;
    return EstLexie(dependant, lexie::aussi);
}

bool Cond59Trait2658Adverbe42(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!ATrait(tete, 2658)) return false;
    // Walks from the dependant to a following word of category 5, then to the word after that. The
    // first is required, the second only affects the weight.
    const Mot* preposition = dependant->ChercheMotSuivant(&MotEstCategorie5, nullptr);
    if (preposition == nullptr || preposition->AFanionEntree0()) return false;
    const Mot* suivant = preposition->ChercheMotSuivant(&RappelTout, nullptr);
    const bool deuxiemePersonne =
        suivant != nullptr && suivant->EstCategorie(109, false) && (suivant->DonnePersonnes() & 2) != 0;
    // One of the weights always applies. Persons 2 or 6 on a category 109 word contain bit 2 and
    // give 75; persons 4, another category or no following word give 50.
    PondereCandidat(deuxiemePersonne ? 75 : 50, true);
    return true;
}
