/*
 * Decides whether a dependant node may hang from a head under a given relation number, and adjusts
 * the weight of the current candidate on the way. Each predicate asks Recevable first, sorts by
 * relation, then runs its tests on the two nodes; the local helpers count on their caller having
 * passed that gate. The candidate is not an argument: PondereCandidat acts on state held outside
 * these functions, so a call can have an effect even when it answers false. The order of weighing
 * and testing therefore matters as much as the answer.
 */
#include "engine/rules/rattachement/RattachementsCourts.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/rattachement/OutilsRattachement.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

using rattachement::Recevable;
using rattachement::RelationParmi;
using rattachement::Relations;

namespace {

// RattacheADroite137 and RattacheADroite418, by the weight of their
// relations 2, 8 and 9.
bool Rattache137Ou418(SArbre* tete, int relation, int poids)
{
    // The weight comes before the head test, so a head that is not admitted gives false with the
    // candidate already weighed. RattacheADroite404 uses the opposite order for its relation 8.
    if (RelationParmi(relation, Relations({2, 8, 9}))) {
        PondereCandidat(poids, true);
        return CategorieTeteAdmise(tete);
    }
    // Relation 6 depends on the head but never weighs, so poids plays no part here; relation 4,
    // below, needs neither.
    if (relation == 6) return CategorieTeteAdmise(tete);
    return relation == 4;
}

// The dependant is a compound verb form.
bool EstFormeComposee(SArbre* noeud)
{
    return noeud->AMarque(0x800);
}

}  // namespace

bool RattacheAGauche116(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 4) {
        PondereCandidat(60, true);
        return true;
    }
    return RelationParmi(relation, Relations({1, 2, 8}));
}

bool RattacheAGauche416(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 4 || relation == 6) return true;
    // Refused relations leave before the weighing: relation 7 answers false with the weight
    // untouched, relation 9 goes on to the 90.
    if (!RelationParmi(relation, Relations({2, 8, 9}))) return false;
    PondereCandidat(90, true);
    return true;
}

bool RattacheADroite137(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && Rattache137Ou418(tete, relation, 85);
}

bool RattacheAGauche137(SArbre* tete, SArbre* dependant, int relation)
{
    // The short circuit matters: when the coordination gate refuses, the shared helper is not
    // reached and no weight is given.
    return Recevable(tete, dependant, relation) && !CoordinationDeMemesVerbesEtSujets(tete) &&
           Rattache137Ou418(tete, relation, 85);
}

bool RattacheADroite418(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && Rattache137Ou418(tete, relation, 90);
}

bool RattacheAGauche418(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && !CoordinationDeMemesVerbesEtSujets(tete) &&
           Rattache137Ou418(tete, relation, 90);
}

bool RattacheADroite417(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 4) return true;
    if (relation != 2 && relation != 8) return false;
    PondereCandidat(90, true);
    return CategorieTeteAdmise(tete);
}

bool RattacheAGauche417(SArbre* tete, SArbre* dependant, int relation)
{
    // RattacheADroite417 asks Recevable again; asking it here first keeps the coordination test
    // from running on a pair that is not receivable.
    return Recevable(tete, dependant, relation) && !CoordinationDeMemesVerbesEtSujets(tete) &&
           RattacheADroite417(tete, dependant, relation);
}

bool RattacheAGauche130(SArbre* tete, SArbre* dependant, int relation)
{
    // The relation is compared before the agreement, so VerifieAccordSujetVerbe runs for relation
    // 0 alone.
    return Recevable(tete, dependant, relation) && relation == 0 && VerifieAccordSujetVerbe(tete, dependant);
}

bool RattacheAGauche114(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && relation == 0 && SujetPossible(tete, dependant);
}

bool RattacheAGauche374(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && relation == 0 &&
           !NoyauEstLexie541PasseSimpleSingulierApresCategorie150(tete);
}

bool RattacheAGauche469(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && relation == 0 && !tete->AMarqueEtat(0x1000);
}

bool RattacheAGauche38(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && (relation == 6 || relation == 14) && EstFormeComposee(dependant);
}

bool RattacheADroite390(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 3) return SansMarques18F00000(dependant);
    if (relation != 6) return false;
    // The test on the dependant only settles the weight; once relation 6 is reached the answer is
    // true either way.
    if (!NoyauATrait191_167_172_197Sans1348(dependant)) PondereCandidat(85, true);
    return true;
}

bool RattacheADroite403(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 1) {
        PondereCandidat(85, true);
        // Relation 1 takes its answer from a call that can also mark the new node, and the weight
        // has already been given by then. It should not be asked as a mere question.
        return AjouteMarqueSecondaire4SiDrapeauPhrase8();
    }
    return relation == 9 && dependant->DonneFilsDroitDeFonction(248) == nullptr;
}

bool RattacheADroite455(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || relation != 9) return false;
    SArbre* objet = tete->DonneFilsDroitDeFonction(fonction::objetDirect);
    // A head without a direct object skips this refusal. With one, the test may weigh as well as
    // refuse, and a refusal returns before the edge search below.
    if (objet != nullptr && PondereNomContiguSansComplement(objet, dependant)) return false;
    // The dependant is handed to the callback as the node to compare with; finding no agreeing
    // noun costs nothing and the attachment still holds.
    if (tete->BordDroitSatisfaitAvecNoeud(&NomAccordeAvecDependant, dependant, false)) PondereCandidat(80, true);
    return true;
}

bool RattacheADroite462(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 1) return true;
    return relation == 7 && CategorieTeteAdmise(tete);
}

bool RattacheADroite364(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 2) return true;
    return relation == 9 && dependant->DonneCategorie() != 365;
}

bool RattacheAGauche138(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    // Category 362 leaves here whatever the relation, so relation 6, accepted below for other
    // categories, is false for it, and relations 2, 8 and 9 give it no weight.
    if (dependant->DonneCategorie() == 362) return relation == 4;
    if (RelationParmi(relation, Relations({2, 8, 9}))) {
        PondereCandidat(85, true);
        return true;
    }
    return relation == 4 || relation == 6;
}

bool RattacheADroite406(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 2) return CategorieTeteAdmise(tete);
    return relation == 4;
}

bool RattacheADroite404(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 6) return true;
    if (relation == 8) {
        // Tested before weighing, so a refused head leaves the candidate's weight as it was.
        if (!CategorieTeteAdmise(tete)) return false;
        PondereCandidat(60, true);
        return true;
    }
    return relation == 4 && SansMarques18F00000(dependant);
}

bool RattacheADroite363(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 1 || relation == 3) return true;
    return relation == 9 && CategorieTeteAdmise(tete);
}

bool RattacheAGauche356(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || relation != 0) return false;
    // Either mark on the head is enough to skip the weighing, and the boundary test with it.
    if (!tete->AMarque(0x80) && !tete->AMarque(0x100))
        PondereCandidat(EstEnDebutOuPrecedeDeFrontiere(dependant, true) ? 85 : 55, true);
    return true;
}

bool RattacheADroite347(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 2 || relation == 9) return CategorieTeteAdmise(tete);
    if (relation != 6) return false;
    SArbre* complement = tete->DonneFilsDroitDeFonction(93);
    // The end is compared directly with the start: a complement whose end is 5 touches a dependant
    // starting at 5 and brings the 75, while a start of 6 brings nothing.
    if (complement != nullptr && complement->DonneFin() == dependant->DonneDebut()) PondereCandidat(75, true);
    return true;
}

namespace {

// Step 4 of RattacheAGauche133: the pronoun as the verb's subject.
bool Sujet133(SArbre* tete, SArbre* dependant)
{
    if (tete->SansFilsSignificatif(false)) {
        const uint16_t genre = dependant->DonneGenre();
        // Gender is compared for equality, not by bit, so a value of 3 satisfies neither this test
        // nor the masculine one. Number is not looked at here, whereas the masculine case requires
        // exactly 1.
        const bool feminin = genre == 2 && tete->AAutreLectureMemeEtendue(&Rappel<MotNomOuAdjectifFeminin>, nullptr);
        const bool masculin = genre == 1 && dependant->DonneNombre() == 1 &&
                              (tete->AAutreLectureMemeEtendue(&Rappel<MotNomMasculin>, nullptr) ||
                               tete->AAutreLectureMemeEtendue(&Rappel<MotAdjectifMasculinPossible>, nullptr));
        if (feminin || masculin) PondereCandidat(85, true);
    }
    // The readings above influence the weight alone; this test gives the answer, and a false one
    // does not undo the 85.
    return SujetPossible(tete, dependant);
}

}  // namespace

bool RattacheAGauche133(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    const bool objet = RelationParmi(relation, Relations({1, 2, 8}));
    // 1. A head that is not verbal.
    if (!tete->EstVerbe()) {
        if (tete->DonneCategorie() != 205 || !objet || tete->DonneFilsDeFonction(24) != nullptr) return false;
        // Number is read as a bit mask: 2 & 1 is 0, so the 70 applies; 1 and 3 both keep bit 1 and
        // escape it.
        if ((dependant->DonneNombre() & 1) == 0) PondereCandidat(70, true);
        // Independent of the number test, so one call can give both weights.
        if (!tete->SansFilsGauche(false)) PondereCandidat(60, true);
        return true;
    }
    // 2-3. A verbal head: the subject, or an object of an infinitive.
    if (relation == 0) return Sujet133(tete, dependant);
    // Relation 0 has already returned, so a coordination of kind 4 is barred here as an object but
    // can still be a subject.
    if (EstCoordinationDeType4(dependant) || !objet || !TeteInfinitive(tete)) return false;
    // This weight and the next can both apply: relation 8 with number 2 gets 90 then 70, relation
    // 1 with number 3 gets none.
    if (relation == 8) PondereCandidat(90, true);
    if ((dependant->DonneNombre() & 1) == 0) PondereCandidat(70, true);
    return true;
}
