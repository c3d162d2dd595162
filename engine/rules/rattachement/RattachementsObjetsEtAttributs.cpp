/*
 * Decides whether pronouns, clauses and other complements may be attached to the right of a head
 * under a numbered relation. Each predicate first requires both nodes to pass Avec, then refuses
 * by relation and grades what remains through Pondere. Several share the object path of
 * ObjetSelonFils46EtSujet, and relations without a case answer false. Besides weights, two
 * predicates leave a trace on the current candidate: 642 can change its category and 405 sets a
 * bit in its rule indicators. RattacheADroite420 also serves RattacheADroite428 as a second way
 * in.
 */
#include "engine/rules/rattachement/RattachementsObjetsEtAttributs.h"

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/CoordinationsMemesVerbes.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "engine/rules/rattachement/EpreuvesAdjectifsEtSujets.h"
#include "engine/rules/rattachement/EpreuvesEnAttente.h"
#include "engine/rules/rattachement/EpreuvesObjetsEtAttributs.h"
#include "engine/rules/rattachement/OutilsRattachement.h"
#include "engine/rules/rattachement/RattachementsSujetsCoordinations.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::ARelationCooc is
// SArbre::ADrapeauCoocs, SArbre::EstSansDependant
// SArbre::SansFilsSignificatif, SArbre::CompteMotsDroits
// SArbre::CompteMotsADroite, SArbre::ChercheSurBordDroit
// SArbre::ChercheBordDroitSatisfaisant, span flags 0x400 and 0x800
// SArbre::ADeterminant and SArbre::EstFormeComposee, the rule's indicator
// word EtatCandidat::indicateursRegle; Mot::ADrapeauLexical4 is
// Mot::AEtatBit4, Mot::EstMarqueB Mot::AEtatBit2, Mot::AAutreLectureLexie
// Mot::ExisteLectureDeLexie, Mot::EstNiveau5 Mot::ANiveau5;
// Categorie370Pronom133Test6, NoyauLexie185AvecComplement60Lexie826 and
// VerbeLexie185AvecAuxiliaire are second names (MembresNoeuds.h).

using namespace outils_noeud;

namespace {

// Shorthand for a weight whose condition the caller has already tested in an if.
void Pondere(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

// Reads the word without a null test, so the search that calls it must hand over a real word.
bool EstUneVirgule(Mot* mot, void* /*argument*/)
{
    return mot->EstCategorie(184, false);
}

bool MotCategorie35RecursifRappel(Mot* mot, void* /*argument*/)
{
    return MotCategorie35Recursif(mot);
}

bool MotLexie166AvantNomDeSensRappel(Mot* mot, void* /*argument*/)
{
    return MotLexie166AvantNomDeSens(mot);
}

// Relation 1 of the heads that check their function-46 child, then the
// subject placed after them.
bool ObjetSelonFils46EtSujet(SArbre* tete, SArbre* dependant)
{
    // The test on the subject to the right is reached only when the function 46 child does not
    // block, so both must agree for the object to be admitted.
    return !Fils46BloqueRattachement(tete, dependant) && SujetDroitPronominal113Ou122(tete);
}

bool Avec(SArbre* tete, SArbre* dependant)
{
    // The predicates below call methods on Noyau(tete) and Noyau(dependant) without a null test,
    // which is why this check opens each of them.
    return AvecNoyau(tete) && AvecNoyau(dependant);
}

}  // namespace

bool RattacheADroite379(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Avec(tete, dependant)) return false;
    // Relation 2 is narrowed to dependants of category 68, then joins relation 1: both finish on
    // the same object test.
    if (relation == 2 && !EstCategorie(dependant, 68)) return false;
    if (relation != 1 && relation != 2) return false;
    return ObjetSelonFils46EtSujet(tete, dependant);
}

bool RattacheADroite133(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Avec(tete, dependant)) return false;
    switch (relation) {
        case 2: {
            // Relation 2 is never refused in this case; it is only weighted, when a non-excluded
            // subject is present, the dependant does not end the sentence and no matching word
            // follows. The common tests after the switch still apply.
            SArbre* sujet = Fils(tete, fonction::sujet);
            if (AvecNoyau(sujet) && !NoyauEstLexie119Ou499(sujet) && !EstCategorie(sujet, 121) &&
                !dependant->EstEnFinDePhrase() &&
                dependant->ChercheMotSuivant(&MotCategorie35RecursifRappel, nullptr) == nullptr)
                Pondere(85);
            break;
        }
        case 8: break;
        case 1: {
            if (Fils46BloqueRattachement(tete, dependant)) return false;
            const Mot* mot = Noyau(tete);
            // Voiler is refused where ANiveau1A4 holds, and at level 5 only if lexeme 358 is
            // another possible reading. A further refusal needs the tense, person and number test,
            // a dependant ending the sentence and a comma before the head, all together.
            if (mot->EstLexie(lexie::voiler)) {
                if (mot->ANiveau1A4() || (mot->ANiveau5() && mot->ExisteLectureDeLexie(358))) return false;
                if (EstTemps8Personne4Singulier(tete) && dependant->EstEnFinDePhrase() &&
                    tete->ChercheMotPrecedent(&EstUneVirgule, nullptr) != nullptr)
                    return false;
            }
            if (mot->EstLexie(lexie::faire) && FilsDroit(tete, 78) != nullptr) return false;
            break;
        }
        default: return false;
    }
    // Reached by relations 1, 2 and 8 alike, so a compound head is refused under each, relation 8
    // included although its case tests nothing.
    if (tete->EstFormeComposee()) return false;
    if (dependant->ChercheMotSuivant(&MotLexie166AvantNomDeSensRappel, nullptr) != nullptr) Pondere(60);
    // Tests the number bit, not the whole value: number 2 gives 0 and takes weight 70, number 3
    // gives 1 and does not. The weight 60 above is independent, so one candidate can get both.
    if ((dependant->DonneNombre() & 1) == 0) Pondere(70);
    return true;
}

bool RattacheADroite131(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Avec(tete, dependant)) return false;
    switch (relation) {
        // The weight is asked for before the two tests. InversionDuSujetAdmise then comes first,
        // and SujetPossible is consulted only if the inversion is admitted.
        case 0: Pondere(70); return InversionDuSujetAdmise(tete, dependant) && SujetPossible(tete, dependant);
        case 1: return !Fils46BloqueRattachement(tete, dependant) && !CoordinationSansDernierMembreMarque(tete);
        case 2:
        case 8: return true;
        default: return false;
    }
}

bool RattacheADroite112(SArbre* tete, SArbre* dependant, int relation)
{
    // Relations 2 and 8 depend on the head's category alone, while relation 1 takes the shared
    // object path. RattacheADroite64 follows the same plan without relation 2.
    if (!Avec(tete, dependant)) return false;
    if (relation == 2 || relation == 8) return CategorieTeteAdmise(tete);
    return relation == 1 && ObjetSelonFils46EtSujet(tete, dependant);
}

bool RattacheADroite642(SArbre* tete, SArbre* dependant, int relation)
{
    // The bounds are needed because the relation is compared with <= further down, where a
    // negative number would otherwise slip into the group 0 to 2.
    if (!Avec(tete, dependant) || relation < 0 || relation > 15) return false;
    const Mot* d = Noyau(dependant);
    if (d->ExisteAutreLectureDeCategorie(113) && FilsDroit(dependant, 248) == nullptr &&
        FilsDroit(tete, 245) != nullptr && (FilsGauche(tete, 187) == nullptr || Fils(tete, 24) != nullptr))
        Pondere(20);
    // Tonic nous and vous split on state bit 4. With it, relations 0 and 2 are refused outright;
    // without it, relations 0 to 2 meet further refusals, but only beside the subject tested here
    // and when the head has no right child 245.
    if (d->EstLexie(lexie::nousTonique) || d->EstLexie(lexie::vousTonique)) {
        if (d->AEtatBit4()) {
            if (relation == 0 || relation == 2) return false;
        } else if (relation <= 2 && SujetLexie250Ou366AvecLexie882Ou1167(tete, dependant) &&
                   FilsDroit(tete, 245) == nullptr) {
            if (FilsDroit(dependant, fonction::elementIncident) != nullptr) return false;
            if ((EstLexie(tete, lexie::avoir) || EstLexie(tete, lexie::etre)) && !dependant->EstEnFinDePhrase())
                return false;
            // Five words to the right of the head are still accepted; six are refused.
            if (tete->CompteMotsADroite() > 5) return false;
        }
    }
    switch (relation) {
        case 1:
            if (Fils46BloqueRattachement(tete, dependant)) return false;
            // For avoir where ANiveau1A4 holds, the object needs a subject on the left of the verb
            // and then costs a weight of 50. The test on the subject to the right still follows.
            if (EstLexie(tete, lexie::avoir) && Noyau(tete)->ANiveau1A4()) {
                if (FilsGauche(tete, fonction::sujet) == nullptr) return false;
                Pondere(50);
            }
            return SujetDroitPronominal113Ou122(tete);
        case 0: {
            if (dependant->DonneCategorie() != 109 || !dependant->SansFilsSignificatif(false)) return false;
            // This exit precedes the person and gender tests: once the construction is recognised,
            // the candidate takes category 297 and no weight from this case.
            if (VerbeLexie185AvecAuxiliaire(tete, dependant)) {
                MetsCategorieCandidat(297);
                return true;
            }
            if (dependant->DonnePersonnes() != 4) return false;
            // Gender must be exactly 2 for this branch. Such a dependant without state bit 4 leads
            // to calls with 10, then 50, then 50 again if its child 29 is lexeme 457.
            if (dependant->DonneGenre() == 2) {
                if (d->AEtatBit4()) return false;
                Pondere(10);
            }
            Pondere(50);
            if (EstLexie(Fils(dependant, 29), 457)) Pondere(50);
            return true;
        }
        case 2:
        case 8: return CategorieTeteAdmise(tete);
        default: return false;
    }
}

bool RattacheADroite356(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Avec(tete, dependant)) return false;
    // A dependant failing SansMarques18F00000 is let through in one case only: category 387 under
    // relation 1.
    if (!SansMarques18F00000(dependant) && !(dependant->DonneCategorie() == 387 && relation == 1)) return false;
    if (relation != 1 && relation != 8) return false;
    if (Categorie370Pronom133Test6(dependant)) Pondere(75);
    if (relation == 8) return CategorieTeteAdmise(tete);
    // Relation 8 has already returned, so this check on the antecedent concerns relation 1 alone
    // and adds to the object test that follows.
    if (EstLexie1093AuPresent1reSingulier(tete) && !AntecedentCompatible(tete, dependant)) return false;
    return ObjetSelonFils46EtSujet(tete, dependant);
}

bool RattacheADroite64(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Avec(tete, dependant)) return false;
    if (relation == 8) return CategorieTeteAdmise(tete);
    return relation == 1 && ObjetSelonFils46EtSujet(tete, dependant);
}

bool RattacheADroite424(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Avec(tete, dependant)) return false;
    if ((relation == 2 || relation == 8) && !CategorieTeteAdmise(tete)) return false;
    // Common to three relations, so it comes before the switch: relation 8 is accepted there
    // without another test, and relations 4 and 7 must still pass theirs. RattacheADroite469 uses
    // the same test with trait 2481.
    if ((relation == 4 || relation == 7 || relation == 8) &&
        DernierNoeudAdjectifATrait(tete->DonneDernierNoeud(), dependant, tete, 2532))
        return false;
    switch (relation) {
        case 1:
        case 3:
        case 6:
        case 8: return true;
        case 4: return VerifieLexie557AuxiliaireLexie185(tete);
        case 2: {
            if (dependant->DonneCategorie() == 425 || NoyauLexie185AvecComplement60Lexie826(tete)) return false;
            // Looks along the head's right edge for a node with lexeme 338 and a simple
            // determiner. Finding none accepts the pair; finding one accepts it only if
            // FinitOuCommence does not hold between that node and the dependant.
            SArbre* n = tete->ChercheBordDroitSatisfaisant(&NoyauEstLexie338DeterminantSimple, false);
            return n == nullptr || !FinitOuCommence(n, dependant);
        }
        case 7: {
            SArbre* objet = FilsDroit(tete, fonction::objetDirect);
            SArbre* sujet = Fils(tete, fonction::sujet);
            // Refuses faire with an object 957 that has no determiner, when the subject is of one
            // of two kinds. The first kind is enough by itself, the second also needs cooccurrence
            // flag 8 on the head.
            if (EstLexie(tete, lexie::faire) && EstLexie(objet, 957) && !objet->ADeterminant() && AvecNoyau(sujet) &&
                (NoyauEstLexie119OuPronomDemonstratif119(sujet) ||
                 (NoyauEstLexie200MasculinSingulier(sujet) && tete->ADrapeauCoocs(8))))
                return false;
            // A head failing this test is accepted at once. For the others the attribute may bring
            // weight 85, but the answer still rests on the final verification.
            if (!NoyauATrait2658Selon185Ou2654(tete, false)) return true;
            SArbre* attribut = FilsDroit(tete, fonction::attributDuSujet);
            const Mot* a = Noyau(attribut);
            if (a != nullptr && a->EstCategorie(51, false) && (OctetTraitMot(a, 2509) == 128 || a->ATrait(2510)))
                Pondere(85);
            return VerifieLexie557AuxiliaireLexie185(tete);
        }
        default: return false;
    }
}

bool RattacheADroite420(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Avec(tete, dependant)) return false;
    switch (relation) {
        case 1:
        case 3:
        case 6:
        case 7: break;
        case 8:
        case 10:
            if (!CategorieTeteAdmise(tete)) return false;
            break;
        default: return false;
    }
    // Applies to every relation the switch lets through. Past it, relations other than 7 are
    // accepted, so everything below concerns relation 7 only.
    if (tete->BordDroitSatisfait(&NoeudSansDependantDroitCategorie370Relatif)) return false;
    if (relation != 7) return true;
    if (RefusComplementRelation7(tete, dependant)) return false;
    if (tete->DernierNoeudSatisfait(&NomTrait2529)) Pondere(50);
    if (!EstLexie(tete, lexie::etre)) {
        if (tete->DernierNoeudSatisfait(&AttributFinal511) && SansMarques18F00000(dependant)) return false;
    } else {
        bool marque = false;
        SArbre* attribut =
            tete->DonneFilsDroitDeFonctionEtMarques(fonction::attributDuSujet, &marque, nullptr, nullptr, nullptr);
        if (attribut != nullptr) {
            // A marked attribute, or one whose category is not 511, accepts the pair on the spot
            // and so skips the weight 35 below. An unmarked 511 attribute has to go on to the next
            // test.
            if (marque || attribut->DonneCategorie() != 511) return true;
            if (!SujetNonPronominal121_122_120(attribut, tete) && Fils(dependant, fonction::objetDirect) == nullptr)
                return false;
        }
    }
    SArbre* sujet = FilsGauche(tete, fonction::sujet);
    SArbre* objet = FilsDroit(dependant, fonction::objetDirect);
    // Describes a tight sequence with etre as head: dire starts where the head's word ends, and
    // its object starts where dire ends. One word in between breaks an equality and the weight 35
    // is not asked for.
    if (EstLexie(tete, lexie::etre) && EstLexie(dependant, lexie::dire) &&
        tete->DonneFinNoyau() == dependant->DonneDebut() && !tete->EstFormeComposee() &&
        (tete->DonneModes() & 1) != 0 && (tete->DonneTemps() & 1) != 0 && tete->DonneNombre() == 1 &&
        EstCategorie(sujet, 122) && Noyau(sujet)->AEtatBit2() &&
        dependant->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 224) && objet != nullptr &&
        objet->DonneDebut() == dependant->DonneFinNoyau())
        Pondere(35);
    return true;
}

bool RattacheADroite469(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Avec(tete, dependant)) return false;
    switch (relation) {
        case 3:
        case 4:
        case 6:
        case 8: {
            if (relation == 8 && !CategorieTeteAdmise(tete)) return false;
            // Relation 6 is examined further only for heads with one of the three traits, in two
            // separate branches: a marked head of category 208 is only weighted, while a compound
            // form with mark 0x2 can be refused through its right child 81 or 57.
            if (relation == 6 && NoyauATrait2496Ou2497Ou2498(tete)) {
                if (tete->DonneCategorie() == 208 && AMarque(tete, 0x40000)) {
                    const uint16_t modes = dependant->DonneModes();
                    // The exact comparison must come before the bit test, which it also satisfies.
                    // Mood 1 takes weight 85; mood 5, where bit 1 is one of several, takes 90;
                    // mood 2 takes neither.
                    if (modes == 1)
                        Pondere(85);
                    else if ((modes & 1) != 0)
                        Pondere(90);
                } else if (tete->EstFormeComposee() && AMarque(tete, 0x2)) {
                    if (FilsDroit(tete, 81) != nullptr) return false;
                    SArbre* fils57 = FilsDroit(tete, 57);
                    if (fils57 != nullptr && Categorie437IntroduitLexie263(fils57)) return false;
                }
            }
            if (DernierNoeudAdjectifATrait(tete->DonneDernierNoeud(), dependant, tete, 2481)) return false;
            return relation != 4 || VerifieLexie557AuxiliaireLexie185(tete);
        }
        case 2: {
            if (NoyauATrait2658Selon185Ou2654(tete, false)) return false;
            SArbre* sujet = FilsDroit(tete, fonction::sujet);
            // Here the subject is looked for on the right, and mood, tense and number must be
            // exactly 1, not merely contain that bit. The pair is refused when the dependant
            // starts right where the subject's word ends; anything between them lets it pass.
            if (EstLexie(tete, lexie::etre) && !tete->EstFormeComposee() && tete->DonneModes() == 1 &&
                tete->DonneTemps() == 1 && tete->DonnePersonnes() == 4 && tete->DonneNombre() == 1 &&
                EstCategorie(sujet, 122) && Noyau(sujet)->AEtatBit4())
                return sujet->DonneFinNoyau() != dependant->DonneDebut();
            return true;
        }
        case 1: return !EstLexie(tete, lexie::avoir) || !Noyau(tete)->ANiveau1A4();
        default: return false;
    }
}

bool RattacheADroite405(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Avec(tete, dependant) || relation < 0 || relation > 15) return false;
    // Relation 6 alone tolerates a dependant that fails SansMarques18F00000.
    if (!SansMarques18F00000(dependant) && relation != 6) return false;
    if (!CategorieTeteAdmise(tete) && (relation == 2 || relation == 8 || relation == 9)) return false;
    const bool objetOuAttribut = relation == 1 || relation == 2 || relation == 8;
    if (objetOuAttribut) {
        // A dependant with mark 0x20000 facing a head for which the combined mark test fails has
        // one way through: relation 8, with a left child 138 that is the adjective autre, and a
        // word other than chose.
        if (AMarque(dependant, 0x20000) && !AMarque(tete, 0x20000 | 0x100)) {
            if (relation != 8) return false;
            SArbre* fils138 = FilsGauche(dependant, 138);
            if (EstLexie(dependant, lexie::chose) || fils138 == nullptr || !EstLexie(fils138, lexie::autreAdjectif))
                return false;
        }
        if (PremierElementSatisfaitAvecFonction(tete, &Fonction59Categorie55Ou57)) return false;
        // Heads with cooccurrence 2536 for this relation, or of category 208, skip the whole
        // construction test, and with it the indicator set at its end.
        if (!tete->ACooccurrence(2536, relation, 1, false, false) && tete->DonneCategorie() != 208) {
            bool admise;
            if (relation == 2) {
                // The || makes AjouteMarquesSecondaires a second resort, called only when the
                // construction is not already admitted. Relation 2 hands it 0x8000000, relations 1
                // and 8 hand it 0x4000000.
                admise = ConstructionPronominaleAdmise(tete) || AjouteMarquesSecondaires(0x8000000, tete);
            } else {
                bool parObjet = false;
                const bool selonObjet = ConstructionPronominaleAdmiseSelonObjet(tete, &parObjet);
                admise = selonObjet || AjouteMarquesSecondaires(0x4000000, tete);
                // When the construction was admitted by way of the object, that success is
                // provisional: the answer of AjouteMarqueSiCompatible replaces it and can turn it
                // into a refusal.
                if (selonObjet && parObjet) admise = AjouteMarqueSiCompatible(0x20000000000ULL, tete);
            }
            if (!admise) return false;
            // The |= keeps the indicator bits already set on the candidate. The line is reached
            // only after a construction has been admitted, so a refusal above leaves the bit
            // alone.
            DonneCandidatCourant()->indicateursRegle |= 0x2000;
        }
    }
    switch (relation) {
        case 2:
        case 4:
        case 6:
        case 8:
        case 9: return AccepteComplementSelonSujet122(tete, dependant);
        case 1:
            if (tete->ADrapeauCoocs(512) || EstLexie(tete, lexie::parler)) return false;
            if (EstLexie(tete, lexie::avoir) && EstLexie(dependant, lexie::besoin) &&
                dependant->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227) &&
                SuiviDePrepositionOuComplement85_87(dependant))
                return false;
            // For this head form the test settles the answer by itself: the object is accepted
            // only if it is not a singular noun or adjective. Other heads that got this far are
            // accepted.
            if (EstLexie1093AuPresent1reSingulier(tete)) return !NomOuAdjectifSingulier(dependant);
            return true;
        default: return false;
    }
}
