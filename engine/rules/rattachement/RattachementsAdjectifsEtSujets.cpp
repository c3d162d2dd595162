/*
 * Judges one candidate pairing of a head and a dependant: may the numbered relation between them
 * stand? There is one predicate per dependant category and side; each refuses a pair in which a
 * node lacks its head word, then branches on the relation and answers false for those it does not
 * name. The answer is not the whole result: on the way a predicate may lower the weight of the
 * candidate, add marks or set its category, so the order of tests and weighings matters. The
 * candidate is not a parameter but is reached through the helpers, so it has to be in place before
 * a predicate is called.
 */
#include "engine/rules/rattachement/RattachementsAdjectifsEtSujets.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/SujetsEtIntroducteurs.h"
#include "engine/rules/predicates/CoordinationsMemesVerbes.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/rattachement/EpreuvesAdjectifsEtSujets.h"
#include "engine/rules/rattachement/EpreuvesEnAttente.h"
#include "engine/rules/rattachement/OutilsRattachement.h"
#include "engine/rules/rattachement/RattachementsSujetsCoordinations.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::ARelationCooc is
// SArbre::ADrapeauCoocs (relations filled), SArbre::ARelationCoocCandidate
// SArbre::ASorteCoocs (relations still open), SArbre::EstSansDependant
// SArbre::SansFilsSignificatif, SArbre::NAPasDeDependantDroit
// SArbre::SansFilsDroit, a node's "remaining candidates" the set's possible
// ones (lequel 1); EstSansMarques18F00000 is SansMarques18F00000,
// ComplementDetermineSelonFinale EstLexie468FinalOuDetermine,
// DeterminantPluralOuComplement137_138_248 EstDeterminePlurielAvecComplement,
// NoyauCategorie391Lexie803 EstNoeud391Lexie803AvecComplement481Ou424,
// NoyauDetermineParTraits1066_1068_1072 EstNomDeterminePourApposition;
// Mot::EstNiveau1a4 is Mot::ANiveau1A4.

using namespace outils_noeud;

namespace {

// The second argument of PondereCandidat is the condition under which the percentage applies; it
// is fixed to true here, so callers do their own testing. Several calls may be made for one pair.
void Pondere(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

// Relations run from 0 to 15, both included: -1 and 16 are refused.
bool RelationValide(int relation)
{
    return relation >= 0 && relation <= 15;
}

// A node without a head word counts as lacking the trait, so the place tests in RattacheADroite634
// can chain this without a check of their own.
bool Sens(SArbre* noeud, uint16_t code)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATraitSemantiqueQualifie(code, 0);
}

// A null node on either side answers false, which Rattache108 would read as "the pronoun does not
// stand before its verb".
bool Precede(SArbre* a, SArbre* b)
{
    return a != nullptr && b != nullptr && SArbre::Precede(a, b);
}

// The searches over other readings call a function with the word and an untyped argument. This
// function and the two after it bring plain word tests to that shape; here the argument is
// ignored, so nullptr is passed for it.
bool MotEstAuxiliaire206Lexie185Rappel(Mot* mot, void* /*argument*/)
{
    return MotEstAuxiliaire206Lexie185(mot);
}

bool MotNomATrait218Ou199Ou247Rappel(Mot* mot, void* /*argument*/)
{
    return MotNomATrait218Ou199Ou247(mot);
}

// Here the untyped argument counts: it is cast back to the node with which the noun reading must
// agree, so the caller has to pass an SArbre*, as RattacheAGauche151 does with the determiner.
bool MotNomAccordeAvecNoeudRappel(Mot* mot, Mot* /*reference*/, void* noeud)
{
    return MotNomAccordeAvecNoeud(mot, static_cast<SArbre*>(noeud));
}

bool NoyauMotCategorie146(SArbre* noeud)
{
    return EstCategorie(noeud, 146);
}

// Relation 1 still open on a head of lexeme 110 without a left object and
// without a right child attached by a recognised cooccurrence.
bool ObjetEncoreOuvert(SArbre* tete)
{
    // All three conditions are needed: one object already attached, to the left or through a
    // cooccurrence to the right, closes the slot, and «avoir» then takes its complement without
    // the 75 % weighing.
    return tete->ASorteCoocs(2) && FilsGauche(tete, fonction::objetDirect) == nullptr &&
           tete->DonneFilsDroitDrapeau2() == nullptr;
}

}  // namespace

// Relation 2 alone. A dependant whose word is an adjective (51) must first be compatible with the
// verb; other categories skip that test, and the answer rests on the subject test
// AccepteSelonSujetGauche113.
bool RattacheAGauche354(SArbre* tete, SArbre* dependant, int relation)
{
    if (relation != 2 || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstCategorie(dependant, 51) && !AdjectifAttributCompatible(tete, dependant, true)) return false;
    return AccepteSelonSujetGauche113(tete, dependant);
}

bool RattacheADroite144(SArbre* tete, SArbre* dependant, int relation)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // Shared ending of relations 0 and 8, run when called: a child of function 258 or a head of
    // category 205 refuses both. Relation 2 looks at the category alone, and relation 1 at
    // neither.
    const auto queue = [&] { return Fils(tete, 258) == nullptr && !EstCategorie(tete, 205); };
    switch (relation) {
        case 1: return true;
        case 0:
            if (!SujetPossible(tete, dependant) || !InversionDuSujetAdmise(tete, dependant)) return false;
            // The inverted subject is weighed after both subject tests have passed: it remains
            // possible, at 65 %.
            Pondere(65);
            return queue();
        case 8: return queue();
        case 2: return !EstCategorie(tete, 205);
        default: return false;
    }
}

// Answers relations 1, 2 and 8 as RattacheADroite144 does. Relation 0 differs: it is weighed at 75
// % instead of 65 %, and neither child 258 nor category 205 closes it.
bool RattacheADroite127(SArbre* tete, SArbre* dependant, int relation)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    switch (relation) {
        case 1: return true;
        case 0: Pondere(75); return SujetPossible(tete, dependant) && InversionDuSujetAdmise(tete, dependant);
        case 2: return !EstCategorie(tete, 205);
        case 8: return Fils(tete, 258) == nullptr && !EstCategorie(tete, 205);
        default: return false;
    }
}

// Refusals on the forms of the two verbs come first, then one weighing, then two tests on the
// words between the infinitive and the verb, where the supposed verb may in fact be a noun. What
// passes them all is a subject.
bool RattacheAGauche151(SArbre* tete, SArbre* dependant, int relation)
{
    if (relation != 0 || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // The modes are compared as a whole, so a form that could also belong to another mode than the
    // infinitive (16) is refused.
    if (dependant->DonneModes() != 16 || (tete->DonneMarquesEtat() & 0x1000) != 0) return false;
    // An infinitive is the subject of a verb of the third person only: before
    // a verb of other persons alone it is the verb whose object the next
    // words are («ajuster la commandes associées»: «commandes» is a noun
    // there).
    if (SArbre* verbe = tete->DonneNoeudVerbal();
        verbe != nullptr && verbe->DonnePersonnes() != 0 && (verbe->DonnePersonnes() & 4) == 0)
        return false;
    // A bare «faire» is no subject; with a significant child of its own it goes on to the next
    // tests.
    if (EstLexie(dependant, lexie::faire) && dependant->SansFilsSignificatif(false)) return false;
    // The threshold is strict: an infinitive of weight 83 drops to 40 %, one of weight 82 is left
    // as it is. A head with trait 2496, 2497 or 2498 is spared.
    if (Noyau(dependant)->ANiveau1A4() && dependant->DonnePoids() > 82 && !NoyauATrait2496Ou2497Ou2498(tete))
        Pondere(40);
    // The verb's span can also be read as a noun. If a child of category 146 fills exactly the gap
    // between the infinitive and the verb, the subject is refused. Ends and starts are compared
    // directly: an infinitive ending at 3 touches a child starting at 3.
    if (tete->AAutreLectureMemeEtendue(&MotNomATrait218Ou199Ou247Rappel, nullptr)) {
        SArbre* x = tete->DonneFilsGaucheSatisfaisant(&NoyauMotCategorie146);
        if (x != nullptr && x->EstImmediatementAvant(tete) && dependant->DonneFin() == x->DonneDebut()) return false;
    }
    if (!tete->ACooccurrence(2525, 0, 1, false, false)) {
        SArbre* y = FilsDroit(dependant, fonction::objetDirect);
        // The node category (511) and the category of its word (75, 73 or 51) are two separate
        // questions. An adjective (51) counts as a number here when it passes the ordinal and
        // trait test.
        const bool nombre = y != nullptr && y->DonneCategorie() == 511 &&
                            (EstCategorie(y, 75) || EstCategorie(y, 73) ||
                             (EstCategorie(y, 51) && AdjectifATrait1005Ou1000OuOrdinal(y)));
        SArbre* z = nombre ? FilsGauche(y, fonction::determinant) : nullptr;
        // Determiner, number and verb follow one another without a gap, so the verb's form may be
        // the noun they introduce. The infinitive remains a subject if no other reading with the
        // same end is a noun agreeing with the determiner.
        if (z != nullptr && z->EstImmediatementAvant(y) && y->EstImmediatementAvant(tete))
            return !tete->AAutreLectureRelativeMemeFin(&MotNomAccordeAvecNoeudRappel, z);
    }
    return true;
}

// Relations 6 and 7 both stand; the test on the last node of the head and on «pour» costs weight
// but does not refuse.
bool RattacheADroite434(SArbre* tete, SArbre* dependant, int relation)
{
    if ((relation != 6 && relation != 7) || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (tete->DernierNoeudSatisfait(&NoyauAdjectifTrait2528) && EstLexie(dependant->DonneIntroducteur(), lexie::pour))
        Pondere(75);
    return true;
}

bool RattacheAGauche347(SArbre* tete, SArbre* dependant, int relation)
{
    if (relation != 6 || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!ComplementAdmis(tete, dependant, false)) return false;
    // With «être» the answer is that of the mark: if 0x2000 cannot be added, the complement is
    // refused. Other verbs need no mark.
    return EstLexie(tete, lexie::etre) ? AjouteMarquesSecondaires(0x2000, tete) : true;
}

// A quantity group is a subject here if it has a left child 168 or is introduced by «entre». When
// both are present the child decides, and the introducer is not consulted.
bool RattacheAGauche380(SArbre* tete, SArbre* dependant, int relation)
{
    if (relation != 0 || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    SArbre* introducteur = dependant->DonneIntroducteur();
    SArbre* fils168 = FilsGauche(dependant, 168);
    if (introducteur == nullptr && fils168 == nullptr) return false;
    bool admis;
    if (fils168 != nullptr) {
        SArbre* determinant = FilsGauche(dependant, fonction::determinant);
        // One of these four properties is enough. The determiner may be missing, hence the null
        // test before the last one.
        admis = ATrait(dependant, 1419) || EstCategorie(determinant, 69) || EstCategorie(determinant, 71) ||
                (determinant != nullptr && EstDeterminantATrait1064EtNombre(determinant, 1));
    } else {
        admis = EstLexie(introducteur, lexie::entre);
    }
    if (!admis) return false;
    if (ATrait(tete, 2658) && tete->DonneNombre() == 1) return false;
    Pondere(85);
    return true;
}

bool RattacheAGauche45(SArbre* tete, SArbre* dependant, int relation)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (relation == 6) return true;
    if (relation != 0) return false;
    return FilsGauche(dependant, 290) == nullptr && !EstLexie(dependant, 658) && SujetPossible(tete, dependant);
}

// Once the relation is 4 and both head words exist, nothing refuses; «avoir» merely costs weight.
// The two weighings exclude each other: a complement after a nominal object gives 50 %, and the
// open object slot is examined when that test fails.
bool RattacheADroite346(SArbre* tete, SArbre* dependant, int relation)
{
    if (relation != 4 || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstLexie(tete, lexie::avoir)) {
        if (ComplementApresObjetNominal(dependant, tete))
            Pondere(50);
        else if (ObjetEncoreOuvert(tete))
            Pondere(75);
    }
    return true;
}

// Relations 2, 4, 6, 8 and 9 can succeed. The refusals drawn from the head's lexeme and the
// dependant's category come first, then the candidate's category is set, and the closing switch
// holds what is particular to each relation.
bool RattacheADroite636(SArbre* tete, SArbre* dependant, int relation)
{
    if (!RelationValide(relation) || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    // 1. Before a pronoun of lexeme 119, only relation 4.
    const bool devantPronom = tete->BordDroitSatisfaitAvecNoeud(&EstIntroduitPar8DevantPronom119, dependant, false);
    // The whole right edge of the head is searched, not just its word. If the test holds, relation
    // 4 alone continues, at 85 %; if it fails, a dependant of category 412 is refused for
    // relations 2 and 9.
    if (devantPronom) {
        if (relation != 4) return false;
        Pondere(85);
    } else if ((relation == 2 || relation == 9) && categorie == 412) {
        return false;
    }
    // 2-4.
    if (EstLexie(tete, lexie::etre) && categorie == 412) return false;
    if (NoyauEstLexie189Ou1027(tete) && NoyauEstLexie469Ou467SingulierDetermine1066(dependant) && relation != 1)
        return false;
    if (EstLexie(tete, lexie::etre) && NoyauEstLexie832Ou825(dependant) && FilsGauche(dependant, 216) != nullptr)
        return false;
    // 5. The category of the node under construction.
    const bool avecAuxiliaire = VerbeLexie185AvecAuxiliaire(tete, dependant);
    // Relation 6 on a compound form of lexeme 185 builds a node of category 297; in every other
    // case the node takes the head's category. The same flag later spares relation 6 the test on
    // lexeme 256.
    MetsCategorieCandidat(relation == 6 && avecAuxiliaire ? 297 : tete->DonneCategorie());
    // 6, 7.
    bool verifie = relation != 4;
    if (EstLexie(tete, lexie::avoir)) {
        // This test goes first and halves the weight whatever the relation. When it fails, the
        // determined complement of lexeme 397 sorts the rest in opposite ways: it refuses relation
        // 4, while relation 2 is refused without it.
        if (ComplementApresObjetNominal(dependant, tete)) {
            Pondere(50);
        } else if (relation == 4) {
            if (EstComplementLexie397Determine(tete, dependant)) return false;
            if (ObjetEncoreOuvert(tete)) Pondere(75);
        } else if (relation == 2 && !devantPronom && !EstComplementLexie397Determine(tete, dependant)) {
            return false;
        }
    }
    if (verifie && EstLexie468FinalOuDetermine(tete, dependant, false)) Pondere(95);
    // 8.
    switch (relation) {
        case 2:
        case 8:
        case 9: return CategorieTeteAdmise(tete) && SansMarques18F00000(dependant);
        case 4:
            if (NoyauAdjectifOuParticipeCoordonne(dependant) && !ATrait(tete, 2683)) return false;
            if (tete->DernierNoeudSatisfait(&NoeudLexie256Categorie41)) return false;
            return SansMarques18F00000(dependant);
        case 6:
            if (NoyauATrait2658Selon185Ou2654(tete, true) && EstDeterminePlurielAvecComplement(dependant)) Pondere(50);
            if (!AccepteComplementSelonSujet122(tete, dependant)) return false;
            // The subject test above binds every head, but a compound form of lexeme 185 is
            // accepted here, before the right edge is searched for lexeme 256.
            if (avecAuxiliaire) return true;
            return !tete->DernierNoeudSatisfait(&NoeudLexie256Categorie41);
        default: return false;
    }
}

namespace {

bool MotEstNomCommun(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(45, false);
}

// «que», after which a clause starts with its subject or its verb.
bool MotQue(Mot* mot, void* /*argument*/)
{
    // The elided form is listed with the typographic and with the straight apostrophe, since these
    // are different strings.
    return mot != nullptr && (mot->EstForme("que") || mot->EstForme("qu’") || mot->EstForme("qu'"));
}

// An object pronoun «le», «la» or «les» that opens the sentence, or a
// clause after «que», before a verb of the second person singular alone
// whose form is also a common noun: «tu» would stand before it, so the word
// is the noun's article there («La commandes colorisées sont…», «… que la
// commandes UNIX»). Elsewhere the pronoun is left as it was: after a
// preposition («dans les chaînes») the group it makes then lets the rule
// base build complete analyses that join nouns with «car».
bool DeterminantDevantNomLuVerbe(SArbre* tete, SArbre* dependant)
{
    // The word is used without a null test: AvecNoyau must have been checked before the call, as
    // RattacheAGauche148 does.
    const Mot* pronom = dependant->DonneNoyau();
    if (!pronom->EstForme("la") && !pronom->EstForme("le") && !pronom->EstForme("les")) return false;
    // Persons are a set of bits compared as a whole. «commandes» as a verb gives persons 2 and
    // number 1 and matches; a form that is also first person (1 + 2 = 3) does not.
    return tete->EstVerbe() && tete->DonnePersonnes() == 2 && tete->DonneNombre() == 1 &&
           tete->AAutreLectureMemeEtendue(&MotEstNomCommun, nullptr) &&
           (dependant->DonneDebut() == 0 || dependant->ChercheMotPrecedent(&MotQue, nullptr) != nullptr);
}

}  // namespace

bool RattacheAGauche148(SArbre* tete, SArbre* dependant, int relation)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant) || CoordinationDeMemesVerbesEtSujets(tete)) return false;
    // Placed before the switch so that no relation can claim an article as an object or attribute
    // pronoun.
    if (DeterminantDevantNomLuVerbe(tete, dependant)) return false;
    switch (relation) {
        case 2: return true;
        case 8: return !tete->EstParticipePasseSeul();
        case 1: {
            SArbre* auxiliaire = tete->DonneAuxiliaire();
            // With the auxiliary «être» the direct object depends on adding mark 4 to the verb's
            // marks; a conflict refuses it. Otherwise it stands at once.
            return EstLexie(auxiliaire, lexie::etre) ? AjouteMarqueSiCompatible(4, tete) : true;
        }
        default: return false;
    }
}

bool RattacheAGauche146(SArbre* tete, SArbre* dependant, int relation)
{
    if (!RelationValide(relation) || !AvecNoyau(tete) || !AvecNoyau(dependant) ||
        CoordinationDeMemesVerbesEtSujets(tete))
        return false;
    if (tete->DonneCategorie() == 205) {
        // A head of category 205 with trait 2031, preceded by the auxiliary found in this search,
        // accepts relation 11 alone, and then with mark 64. Other heads of category 205 must be
        // able to take mark 32 before the relation is looked at.
        if (ATrait(tete, 2031) &&
            dependant->ChercheMotPrecedent(&MotEstAuxiliaire206Lexie185Rappel, nullptr) != nullptr)
            return relation == 11 && AjouteMarqueSiCompatible(64, tete);
        if (!AjouteMarqueSiCompatible(32, tete)) return false;
    }
    switch (relation) {
        case 4:
        case 6:
        case 7:
        case 9:
        case 11: return true;
        case 1:
        case 8:
            if (AFilsDroit46DeClasse632(tete)) return false;
            // Relation 1 is settled by the child test above; relation 8 is refused as well when
            // the head is a past participle standing alone.
            return relation == 1 || !tete->EstParticipePasseSeul();
        case 2: return !EstLexie(tete, lexie::demeurer) && !EstLexie(tete, 1042);
        default: return false;
    }
}

// Relations 6 and 14 stand once the test on «être» is passed and can do no more than lose weight.
// Relation 3 has its own refusal for lexeme 995, then a series of weighings that may add up.
bool RattacheADroite634(SArbre* tete, SArbre* dependant, int relation)
{
    if (!RelationValide(relation) || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstLexie(tete, lexie::etre) && relation != 6 && dependant->DonneCategorie() == 397) return false;
    if (relation == 6 || relation == 14) {
        // The two weighings are independent, so a dependant that meets both conditions pays both.
        if (!EstNomDeterminePourApposition(dependant, false) && RelationCoocOuverte(tete, 8)) Pondere(90);
        if (EstNoeud391Lexie803AvecComplement481Ou424(dependant)) Pondere(85);
        return true;
    }
    if (relation != 3) return false;
    if (EstLexie(tete, 995) && AMarque(tete, 0x2)) return false;
    // A place name needs trait 1677 without 1645 and one of the three geographical tests; a
    // coordination of places does not count. It costs 70 % and bypasses the determined-noun
    // branch.
    const bool lieu = EstCategorie(dependant, 68) && Sens(dependant, 1677) && !Sens(dependant, 1645) &&
                      (EstNomDeRegionMasculin(dependant) || NoyauEstLocaliteOuIleSinguliere(dependant) ||
                       EstIleOuRegionPlurielle(dependant)) &&
                      !dependant->EstCoordination();
    if (lieu) {
        Pondere(70);
    } else if (EstNomDeterminePourApposition(dependant, false)) {
        // A determined noun pays 85 % when none of these five right dependants completes it; trait
        // 171 makes it pay even if one does.
        const bool sansComplement =
            dependant->DonneFilsDroitDeFonction(85) == nullptr && dependant->DonneFilsDroitDeFonction(87) == nullptr &&
            dependant->DonneFilsDroitDeFonction(137) == nullptr &&
            dependant->DonneFilsDroitDeFonction(248) == nullptr && dependant->DonneFilsDroitDeFonction(206) == nullptr;
        if (sansComplement || ATrait(dependant, 171)) Pondere(85);
    }
    // Comes on top of the weighing chosen above, whichever branch was taken.
    if (!SansMarques18F00000(dependant)) Pondere(65);
    return true;
}

namespace {

// The steps the two forms of the interrogative adverb share.
bool RattacheAdverbeInterrogatif(SArbre* tete, SArbre* dependant, int relation, bool droite)
{
    // The side matters for relations 1 and 4 alone: accepted to the right of the verb, refused to
    // the left.
    switch (relation) {
        case 2:
        case 9:
            if (EstLexie(dependant, 529)) return true;
            // Lexeme 529 has already been accepted for both relations; 525 is admitted with «être»
            // and relation 2, so the same pair under relation 9 is refused.
            return EstLexie(dependant, 525) && EstLexie(tete, lexie::etre) && relation == 2;
        case 14: return EstLexie(dependant, 525) || ATraitSemantique(dependant, 1703);
        case 1:
        case 4: return droite;
        case 6: return true;
        default: return false;
    }
}

}  // namespace

bool RattacheADroite41(SArbre* tete, SArbre* dependant, int relation)
{
    if (!RelationValide(relation) || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // Lexeme 256 is unrestricted at the end of the sentence. Elsewhere it is refused at levels 1
    // to 4 and weighed at 75 % otherwise.
    if (NoeudLexie256Categorie41(dependant) && !dependant->EstEnFinDePhrase()) {
        if (Noyau(dependant)->ANiveau1A4()) return false;
        Pondere(75);
    }
    return RattacheAdverbeInterrogatif(tete, dependant, relation, true);
}

bool RattacheAGauche41(SArbre* tete, SArbre* dependant, int relation)
{
    if (!RelationValide(relation) || !AvecNoyau(tete) || !AvecNoyau(dependant) ||
        CoordinationDeMemesVerbesEtSujets(tete))
        return false;
    // The result of adding the mark is deliberately dropped: unlike in RattacheAGauche347, a mark
    // that cannot be added does not refuse the attachment.
    if (NoeudLexie256Categorie41(dependant) && SujetPrecedeNoeudVerbal(tete) && !dependant->EstEnDebutDePhrase())
        static_cast<void>(AjouteMarquesSecondaires(0x2000, tete));
    return RattacheAdverbeInterrogatif(tete, dependant, relation, false);
}

bool RattacheADroite35(SArbre* tete, SArbre* dependant, int relation)
{
    if (!RelationValide(relation) || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // The weighing precedes the sorting of relations: 55 % after «être», 90 % after another verb.
    if (!SansMarques18F00000(dependant)) Pondere(EstLexie(tete, lexie::etre) ? 55 : 90);
    if (relation != 6 && relation != 14) return false;
    return !tete->BordDroitSatisfaitAvecNoeud(&EstNoyau511AvecAutreLexie206, dependant, false);
}

// Relation 3 stands at once, relation 5 unless the head has mark 0x8. Relation 1 goes on to the
// tests on lexemes 249 and 365 with the auxiliary «avoir», where the same form could be subject or
// object.
bool Rattache108(SArbre* tete, SArbre* dependant, int relation)
{
    if (!RelationValide(relation) || !AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    const bool avant = Precede(dependant, tete);
    if (avant && CoordinationDeMemesVerbesEtSujets(tete)) return false;
    switch (relation) {
        case 3: return true;
        case 5: return !AMarque(tete, 0x8);
        case 1: break;
        default: return false;
    }
    const bool lexie249 = EstLexie(dependant, lexie::nousClitique);
    const bool lexie365 = EstLexie(dependant, 365);
    SArbre* auxiliaire = tete->DonneAuxiliaire();
    // Everything outside that ambiguous case is a direct object without further test: another
    // pronoun, a pronoun after the verb, or another auxiliary.
    if (!(lexie249 || lexie365) || !avant || !EstLexie(auxiliaire, lexie::avoir)) return true;
    const Mot* mot = Noyau(tete);
    // With «avoir» a participle agrees with a direct object placed before it. A singular
    // participle of gender 1 after a plural «nous» therefore speaks against the object reading: it
    // is refused unless the word has trait 2168, and then weighed at 75 %.
    if (tete->ACooccurrence(2539, 3, 1, false, false) && (mot->ATrait(1281) || mot->ATrait(2027)) &&
        !mot->ATrait(2169) && !tete->EstEnFinDePhrase() && !mot->EstLexie(lexie::faire) &&
        !mot->EstLexie(lexie::laisser) && tete->DonneNombreMotNoyau() == 1 && mot->DonneGenre() == 1) {
        if (!mot->ATrait(2168)) return false;
        Pondere(75);
    }
    const uint16_t nombre = auxiliaire->DonneNombre();
    const uint16_t personnes = auxiliaire->DonnePersonnes();
    // In «nous avons vu» the auxiliary has number 2 and person 1, so the pronoun opening the
    // sentence looks like its subject. It can still be the object if the head carries mark 0x1000.
    if (((lexie249 && nombre == 2 && personnes == 1) || (lexie365 && nombre == 2 && personnes == 2)) &&
        dependant->EstEnDebutDePhrase())
        return AMarque(tete, 0x1000);
    return true;
}

bool RattacheADroite343(SArbre* tete, SArbre* dependant, int relation)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    switch (relation) {
        case 1:
        case 3: return true;
        case 4: return VerifieLexie557AuxiliaireLexie185(tete);
        case 6:
        case 8: return CategorieTeteAdmise(tete);
        default: return false;
    }
}

// Relation 6 stands untested. Relations 1, 8 and 14 go through the quantity test, which takes the
// dependant before the head; relation 1 must also escape the refusal tied to trait 2638.
bool RattacheADroite380(SArbre* tete, SArbre* dependant, int relation)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (relation == 6) return true;
    if (relation != 1 && relation != 8 && relation != 14) return false;
    if (!SujetGroupeDeQuantiteAdmis(dependant, tete, relation)) return false;
    return relation != 1 || !VerbeTrait2638RefuseComplement(tete, dependant);
}
