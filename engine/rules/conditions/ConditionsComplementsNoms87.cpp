// The conditions of the clause and infinitive complements of nouns and noun
// groups (function 87).
//
// "Neutral" is SansMarques18F00000 (none of the first-word marks
// 0x18F00000); "delimited" is SArbre::EstDetache; the second-word marks are
// the node's state marks (SArbre::DonneMarquesEtat); a trait without weight
// has the weight byte 0x80 (OctetTraitMot).

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/conditions/PredicatsComplementsNoms.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

namespace {

// Accepts a null node, and serves as the function passed to UnFilsDroitSatisfait in
// Cond87NomProposition436.
bool EstCoordinationNoeud(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstCoordination();
}

// The node has a right child of the function whose category is `categorie`.
bool AFilsDroitDeCategorie(SArbre* noeud, uint16_t fonction, uint16_t categorie)
{
    // The file of function 85 conditions has a helper of the same name; the anonymous namespaces
    // keep the two apart at link time.
    SArbre* fils = FilsDroit(noeud, fonction);
    return fils != nullptr && fils->DonneCategorie() == categorie;
}

}  // namespace

bool Cond87TeteCoordination(SArbre* tete, SArbre* /*dependant*/)
{
    // The head is tested for null and not for a head word, and the dependant plays no part in the
    // decision.
    if (tete == nullptr || !tete->EstCoordination()) return false;
    // The mark is offered; a head that refuses it is still accepted.
    AjouteMarqueSiCompatible(0x100000000000ULL, tete);
    return true;
}

bool Cond87GroupeNomProposition(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // The weighting is tried for verbs alone, and its false result refuses the pair. A dependant
    // that is no verb goes straight to the second test.
    if ((dependant->EstVerbe() && !PondereSelonComplements248_206_87(tete, dependant)) ||
        EstLexie185SubjonctifSujetLexie118(dependant, true))
        return false;
    SArbre* relative = FilsDroit(tete, 137);
    if ((EstLexie(tete, 483) || EstLexie(tete, 884) || EstLexie(tete, 1044)) && EstLexie(relative, 142)) return false;
    if (EstLexie(tete, 1020)) return false;
    // The tests stop at the first that holds: the second-word mark is added
    // only when every earlier one failed.
    if (EstLexie508DetermineSingulierContigu(tete) || FilsDroit(tete, 38) != nullptr ||
        (NoyauLexie338DetermineSingulier(tete) && EstLexie(dependant, lexie::falloir) &&
         Fils(dependant, 271) == nullptr) ||
        !AccepteSelonTrait2481(tete, dependant) ||
        (tete->DonneCategorie() == 405 && !AjouteMarquesSecondaires(0x4000000, tete)))
        return false;
    // Lexeme 617 needs this further test even after passing all the refusals; other heads are
    // accepted at this point.
    if (EstLexie(tete, 617)) return EstGroupeNomDetermine305OuNomPrecede(tete);
    return true;
}

bool Cond87Nom406(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // One weight of 75 % for either reason: a marked dependant, or a head that already has a
    // complement of function 85.
    if (!SansMarques18F00000(dependant) || FilsDroit(tete, 85) != nullptr) PondereCandidat(75, true);
    return FilsDroit(tete, 38) == nullptr;
}

bool Cond87GroupeNomTrait2488(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    return ATrait(tete, 2488) && ATrait(FilsGauche(tete, fonction::determinant), 1066) &&
           tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 137);
}

bool Cond87NomTrait2482(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    return FilsDroit(tete, 38) == nullptr && ATrait(tete, 2482) && SansMarques18F00000(dependant);
}

// The head word's trait 2532 decides (NoyauATrait2532OuAutreCondition) once
// the dependant is no infinitive with a child of function 245.
bool Cond87NomTrait2532(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // The dependant is the first argument here. Cond85GroupeNom424 and Cond87NomInfinitif also end
    // in this condition, so this refusal holds for them too.
    if (EstInfinitifAvecFils245(dependant, tete)) return false;
    return NoyauATrait2532OuAutreCondition(tete, dependant);
}

bool Cond87GroupeNomTrait2532(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!NoyauATrait2532OuAutreCondition(tete, dependant)) return false;
    SArbre* relative = FilsDroit(tete, 248);
    // A neutral child 248 accepts without any weight. A marked one does not refuse: the pair may
    // still pass below at 85 %, if the dependant is of category 425 and the head has a right child
    // 85.
    if (relative != nullptr && SansMarques18F00000(relative)) return true;
    if (dependant->DonneCategorie() == 425 && FilsDroit(tete, 85) != nullptr) {
        PondereCandidat(85, true);
        return true;
    }
    return false;
}

bool Cond87NomInfinitif(SArbre* tete, SArbre* dependant)
{
    // The head word is read further down without a null test of its own, so this refusal has to
    // stay ahead of it.
    if (Cond87NomInfinitifRefuseDEmblee(tete, dependant)) return false;
    if (FilsDroit(tete, 38) != nullptr || !PermetReglesNiveau1Strict()) return false;
    const Mot* mot = tete->DonneNoyau();
    // The trait must be present and carry exactly the byte 0x80, that is, no weight. Any other
    // value falls through to the refusal, as does the lexeme temps.
    if (mot->ATrait(2532) && OctetTraitMot(mot, 2532) == 0x80 && !mot->EstLexie(lexie::temps))
        return Cond87NomTrait2532(tete, dependant);
    return false;
}

bool Cond87NomIntroducteur420Ou455(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    return NoyauATrait1114OuSemantique1664Ou1828(tete) &&
           (dependant->IntroducteurEstLexie(lexie::apres) || dependant->IntroducteurEstLexie(455)) &&
           SansMarques18F00000(dependant);
}

bool Cond87NomProposition436(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // Accepts before all the refusals below, so a right child 38 or lexeme 658 does not count for
    // these coordinations. The dependant may be one itself or have one as a right child.
    if (ATrait(tete, 2553) && dependant->IntroducteurEstLexie(lexie::entre) &&
        (dependant->EstCoordinationDeSorte4() || dependant->EstCoordinationDeSorte8() ||
         dependant->UnFilsDroitSatisfait(&EstCoordinationNoeud)))
        return true;
    if (IntroducteurEstLexie555Ou284AvecModifieur1022(dependant) || FilsDroit(tete, 38) != nullptr ||
        EstLexie(tete, 658) || FilsGauche(tete, 290) != nullptr || NoyauASemantique1711Ou1828AvecFilsDroit41(tete))
        return false;
    // Being delimited is what exempts the dependant here, whereas Cond85Nom390 exempts marked
    // ones.
    if (AFilsDroitDeCategorie(tete, 87, 406) && !dependant->EstDetache()) return false;
    if (EstInfinitifAvecFils245(dependant, tete)) return false;
    SArbre* introducteur = dependant->DonneIntroducteur();
    // Equal bounds mean that the dependant starts where the head ends, for example both at
    // position 4. This branch settles the pair before the weighting below; an introducer with
    // trait 420 also requires that neither the head nor its last node can be read as lexeme 185.
    if (ATrait(introducteur, 1260) && tete->DonneFin() == dependant->DonneDebut()) {
        if (!ATrait(introducteur, 420)) return true;
        if (AAutreLectureLexie185(tete)) return false;
        return !tete->DernierNoeudSatisfait(&AAutreLectureLexie185);
    }
    // Mark 0x20000 on the head softens the reduction from 70 % to 85 %. A head at the start, after
    // a comma or after a boundary takes none.
    if (!EstEnDebutOuPrecedeDeVirgule(tete) && !EstEnDebutOuPrecedeDeFrontiere(tete, true))
        PondereCandidat(AMarque(tete, 0x20000) ? 85 : 70, true);
    if (!SansMarques18F00000(dependant)) return false;
    if (dependant->IntroducteurEstLexie(lexie::pour)) return true;
    if (!AvecNoyau(introducteur)) return false;
    if (ATrait(introducteur, 1245)) return true;
    // From here the introducer sans is the last one admitted, and only under a head with semantic
    // trait 1862.
    if (!EstLexie(introducteur, lexie::sans)) return false;
    if (ATraitSemantique(tete, 1862)) return !Cond87NomIntroducteur420Ou455(tete, dependant);
    return false;
}
