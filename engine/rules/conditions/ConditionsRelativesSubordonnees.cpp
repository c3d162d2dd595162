// The conditions of the relative and subordinate clauses that complete an
// adjective, a pronoun, a noun or a prepositional group (function 80), of
// the complements of verbs and of indefinite adjectives (81, 82), of postal
// codes and addresses (70, 75), of distribution and presentation (72, 73)
// and of anteriority (79).
//
// The operations under their names here: "neutral" is SansMarques18F00000;
// "has no children" is SArbre::SansFilsSignificatif(false); "a right child,
// or a node below it, passes" is
// SArbre::UnFilsDroitSatisfaitAvecCodeDansSousArbre (its left twin for the
// left children); the cooccurrence flags are SArbre::ADrapeauCoocs; the
// marks the new node loses are AjouteMarquesARetirer.

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PronomsDetaches.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;

namespace {

// A null node counts as not neutral, so a caller may pass a missing dependant and get a plain
// refusal. Cond80GroupePrepositionnelProposition and Cond82AdjectifIndefiniComplement rely on this
// and do not test the dependant for null themselves.
bool Neutre(SArbre* noeud)
{
    return noeud != nullptr && SansMarques18F00000(noeud);
}

// A preposition (6) right after a comma.
bool MotEstPreposition6ApresVirgule(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(6, false) &&
           mot->ChercheMotPrecedent(&Rappel<&MotEstVirgule>, nullptr) != nullptr;
}

bool EstMotCategorie128(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(128, false);
}

// A word of category 128, or a comma right after one.
bool MotEstRelatif128OuVirguleApres128(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (EstMotCategorie128(mot)) return true;
    // A comma counts only when the search backwards from it finds a word of category 128. Any
    // other comma fails, so Cond72PronomIndefini122 does not take an ordinary comma for the
    // opening of a relative clause.
    return MotEstVirgule(mot) && mot->ChercheMotPrecedent(&Rappel<&EstMotCategorie128>, nullptr) != nullptr;
}

// The child is the given node, under function 45 (respectively 74 or 271).
bool EstLeNoeudAvecFonction45(SArbre* fils, ValeurArbre noeud, uint16_t fonction)
{
    // The value carries a node address through the generic search, which accepts only a predicate
    // with a code. It is cast back just to compare identity: a different node with the same
    // function and the same content does not match.
    return fils != nullptr && fils == reinterpret_cast<SArbre*>(noeud) && fonction == fonction::attributDuSujet;
}

bool EstLeNoeudAvecFonction74Ou271(SArbre* fils, ValeurArbre noeud, uint16_t fonction)
{
    return fils != nullptr && fils == reinterpret_cast<SArbre*>(noeud) &&
           (fonction == fonction::objetDirect || fonction == 271);
}

// The clause's left child of function `fonction`, else its left child of
// function 10 when a right child of the clause (or a node below one) is
// that same child under a function the test admits.
SArbre* FilsGaucheOuRepris(SArbre* proposition, uint16_t fonction, PredicatAvecCode repris)
{
    // A direct left child of the wanted function wins, and the search on the right is not run at
    // all in that case.
    if (SArbre* p = FilsGauche(proposition, fonction)) return p;
    SArbre* p10 = FilsGauche(proposition, 10);
    // The child of function 10 is what gets returned, not the place on the right where it was
    // found again. Callers then read the category of that left child. With neither a direct child
    // nor a match on the right the result is null, which both callers must test.
    if (p10 != nullptr &&
        proposition->UnFilsDroitSatisfaitAvecCodeDansSousArbre(repris, reinterpret_cast<ValeurArbre>(p10)))
        return p10;
    return nullptr;
}

// A verbal node of lexeme 185 whose attribute (45) is of category 126, or
// a verb of the chain (lexeme 154, 285 or 1056) with a right child that is
// one.
bool EstLexie185AvecAttribut126(SArbre* noeud)
{
    // The search goes down through right children as long as each node is a verb of the chain. For
    // example, a 154 whose right child is a 285 whose right child is a 185 with a 126 attribute
    // gives true. A node without a word, a node that is no verb or a verb of another lexeme ends
    // that branch with false.
    if (!AvecNoyau(noeud) || !noeud->EstVerbe()) return false;
    if (EstLexie(noeud, lexie::etre)) {
        SArbre* attribut = Fils(noeud, fonction::attributDuSujet);
        // A 185 whose attribute is missing or of another category is not refused here; it goes on
        // to the chain test below.
        if (attribut != nullptr && attribut->DonneCategorie() == 126) return true;
    }
    if (NoyauEstLexie154Ou285Ou1056(noeud)) return noeud->UnFilsDroitSatisfait(&EstLexie185AvecAttribut126);
    return false;
}

bool RelativeAvecSujetLexie200(SArbre* proposition)
{
    if (!Neutre(proposition) || !EstLexie185AvecAttribut126(proposition)) return false;
    // The subject is looked for among the left children only, whereas RelativeAdmiseParAdjectif
    // takes a subject on either side.
    return EstLexie(FilsGauche(proposition, fonction::sujet), lexie::il);
}

// Two sets of rules, chosen by the head's category. A 65 head needs the clause to reach lexeme 185
// with a 126 attribute through the verb chain; other heads need the clause itself to hold a 126
// attribute on its left. A false answer is not final: the callers then try
// RelativeAvecSujetLexie200, which can still accept the clause.
bool RelativeAdmiseParAdjectif(SArbre* tete, SArbre* proposition)
{
    if (tete == nullptr || !AvecNoyau(proposition)) return false;
    if (tete->DonneCategorie() == 65) {
        SArbre* sujet = Fils(proposition, fonction::sujet);
        if (!Neutre(proposition) || !EstLexie185AvecAttribut126(proposition) || !AvecNoyau(sujet)) return false;
        // A subject "il" is left to RelativeAvecSujetLexie200, which the callers try next with the
        // same neutrality and attribute tests. Accepting it here would also let through an "il"
        // that is not a left child.
        if (EstLexie(sujet, lexie::il)) return false;
        // A subject placed before the clause's verb is accepted only when that verb belongs to the
        // chain and reaches 185 lower down. If the verb is itself 185, the subject may not precede
        // it.
        if (SArbre::Precede(sujet, proposition) && EstLexie(proposition, lexie::etre)) return false;
        if (!EstTroisiemePersonneNominale(sujet)) return false;
        // Subjects of category 45 or 120 are accepted with no weighting and those of category 51
        // are refused. The rest are accepted too, but after a weighting of 75. The order matters,
        // since the weighting must not touch the first two cases.
        if (EstCategorie(sujet, 45) || EstCategorie(sujet, 120)) return true;
        if (EstCategorie(sujet, 51)) return false;
        PondereCandidat(75, true);
        return true;
    }
    if (!Neutre(proposition)) return false;
    // The attribute may be a direct left child, or a left child of function 10 that is found again
    // as attribute somewhere on the right of the clause.
    SArbre* attribut = FilsGaucheOuRepris(proposition, fonction::attributDuSujet, &EstLeNoeudAvecFonction45);
    if (attribut == nullptr || attribut->DonneCategorie() != 126) return false;
    SArbre* sujet = Fils(proposition, fonction::sujet);
    if (!AvecNoyau(sujet) || EstVerbalInfinitifOuCategorieArbre456_464_469_494(sujet) ||
        NoyauEstCardinalHorsLexie1137NonUn(sujet))
        return false;
    if (DeCategorie(sujet, {131, 132, 133})) return false;
    // With "il" as subject the test is reversed: a clause that reaches 185 with a 126 attribute is
    // refused here, because RelativeAvecSujetLexie200 is the one that decides it.
    if (EstLexie(sujet, lexie::il)) return !EstLexie185AvecAttribut126(proposition);
    return true;
}

}  // namespace

// ---- Relative clauses (function 80). ----

bool Cond80Relative(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant) || !EstAdjectivalAdmis(tete)) return false;
    // This matters for the 511 branch below, which does not look at the dependant's category. In
    // the other branch a 493 fails in any case, since only 489 and 492 can pass there.
    if (dependant->DonneCategorie() == 493 && EstLexie(dependant, lexie::faire)) return false;
    bool t;
    if (tete->DonneCategorie() == 511 && EstLexie(FilsGauche(tete, fonction::determinant), lexie::quelqueDeterminant)) {
        SArbre* p = FilsGauche(dependant, fonction::objetDirect);
        // The object is tried first as a direct left child. Only then comes a left child of
        // function 271, or one of function 10 found again on the right under 74 or 271. Whichever
        // is found must be of category 126.
        if (p == nullptr) p = FilsGaucheOuRepris(dependant, 271, &EstLeNoeudAvecFonction74Ou271);
        if (p == nullptr) return false;
        t = p->DonneCategorie() == 126;
    } else {
        // A 489 clause accepted here returns at once, its neutrality having been tested inside the
        // helpers. If both helpers refuse it, t stays false and the pair is refused, so only 492
        // reaches the last test with a chance.
        if (dependant->DonneCategorie() == 489 &&
            (RelativeAdmiseParAdjectif(tete, dependant) || RelativeAvecSujetLexie200(dependant)))
            return true;
        t = dependant->DonneCategorie() == 492;
    }
    return t && Neutre(dependant);
}

bool Cond80AdjectifRelative(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // PondereSelonComplements23_30 stands last so that it runs only for heads that passed the
    // other two tests. It runs before the dependant's category is looked at, so its result depends
    // on the head alone.
    if (!EstCategorie(tete, 51) || !EstTrait990_981_982(tete) || !PondereSelonComplements23_30(tete)) return false;
    if (dependant->DonneCategorie() == 489 &&
        (RelativeAdmiseParAdjectif(tete, dependant) || RelativeAvecSujetLexie200(dependant)))
        return true;
    return dependant->DonneCategorie() == 492 && Neutre(dependant);
}

bool Cond80RelativeSujet200(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // DonneCategorie gives 473 or 364 here, yet EstCategorie may still answer yes for 51; the two
    // are different questions. That second answer chooses the category given to the candidate: 508
    // when the head counts as 51, 509 otherwise. Heads of other categories leave the candidate's
    // category alone.
    if (tete->DonneCategorie() == 473 || tete->DonneCategorie() == 364) {
        if (!EstCategorie(tete, 51)) {
            MetsCategorieCandidat(509);
            return RelativeAvecSujetLexie200(dependant);
        }
        MetsCategorieCandidat(508);
        // Only the 508 case has this extra veto; the 509 case goes straight to the clause test.
        if (EstTrait980OuSansComplement82(tete)) return false;
    } else if (!EstAdjectivalAdmis(tete)) {
        return false;
    }
    return RelativeAvecSujetLexie200(dependant);
}

bool Cond80PronomInterrogatifRelative(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The mark is registered before the clause is judged, so the call is made even when the answer
    // is then false.
    AjouteMarquesARetirer(0x800);
    return Neutre(dependant);
}

bool Cond80PronomIndefiniRelative(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (dependant->DonneCategorie() == 493 && EstLexie(dependant, lexie::faire)) return false;
    // The pronoun must stand bare: one significant child is enough to refuse it, whatever its
    // traits.
    if (!tete->SansFilsSignificatif(false) || !(ATrait(tete, 1441) || ATrait(tete, 1442))) return false;
    return Neutre(dependant);
}

bool Cond80GroupePrepositionnelProposition(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !Neutre(dependant) || FilsGauche(tete, 216) != nullptr || !EstCategorie(tete, 45))
        return false;
    // The determiner "quelque" is required, not just preferred: a group with another determiner,
    // or with none, ends in the refusal below. Even with it, a right complement of the kinds
    // tested refuses the pair.
    if (EstLexie(FilsGauche(tete, fonction::determinant), lexie::quelqueDeterminant))
        return !AComplementDroit248Ou87_436Ou206(tete);
    return false;
}

bool Cond80PronomInterrogatif144Relative(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || !AvecNoyau(dependant)) return false;
    // The clause passes itself as the code, so the predicate can compare what it meets among the
    // left children, and below them, with the clause it started from.
    if (dependant->UnFilsGaucheSatisfaitAvecCodeDansSousArbre(&EstFonction139_129_134SurNoeudSpecial,
                                                              reinterpret_cast<ValeurArbre>(dependant)) ||
        !Neutre(dependant))
        return false;
    if (EstLexie(dependant, lexie::faire) && (dependant->ADrapeauCoocs(512) || dependant->DonneCategorie() == 493))
        return false;
    AjouteMarquesARetirer(0x800);
    // Up to three weightings of 85 add up along this path. A clause with trait 2658 and none of
    // 2681, 2670 and 2663 gets the first two; if its verb is also "être" with no child of function
    // 45, 57, 59 or 52, it gets the third. Such a child on "être" refuses the pair instead.
    PondereCandidat(85, !ATrait(dependant, 2681) && !ATrait(dependant, 2670) && !ATrait(dependant, 2663));
    if (!ATrait(dependant, 2658)) return true;
    PondereCandidat(85, true);
    if (!EstLexie(dependant, lexie::etre)) return true;
    if (Fils(dependant, fonction::attributDuSujet) != nullptr || Fils(dependant, 57) != nullptr ||
        Fils(dependant, 59) != nullptr || Fils(dependant, 52) != nullptr)
        return false;
    PondereCandidat(85, true);
    return true;
}

bool Cond80AdverbeProposition(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || dependant == nullptr) return false;
    if (FilsDroit(tete, 6) != nullptr || !Neutre(dependant)) return false;
    // The modifier stays null for a 475 head, which needs none. That null also exempts such a head
    // from the subjunctive test further down.
    SArbre* modifieur = nullptr;
    if (tete->DonneCategorie() != 475) {
        modifieur = FilsGauche(tete, 18);
        if (!EstLexie(modifieur, lexie::aussi) && !EstLexie(modifieur, lexie::siAdverbe)) return false;
    }
    // The subjunctive is asked only of lexeme 468 modified by lexeme 326
    // right before its word, after a comma or at the start, with the clause
    // right after the word.
    if (!EstLexie(tete, lexie::bien) || modifieur == nullptr || !EstLexie(modifieur, lexie::siAdverbe) ||
        !EstEnDebutOuPrecedeDeVirgule(tete) || modifieur->DonneFin() != tete->DonneDebutNoyau() ||
        tete->DonneFinNoyau() != dependant->DonneDebut())
        return true;
    // The mood must be exactly 2; a form that allows 2 together with other moods fails. The case
    // needs touching positions: a modifier ending at 3, the head's word running from 3 to 4 and a
    // clause beginning at 4 bring the test into play, while a gap at either joint accepts the pair
    // without it.
    return dependant->DonneModes() == 2;
}

// ---- Postal codes and addresses (70, 75). ----

bool Cond75NomPropreCodePostal(SArbre* tete, SArbre* /*dependant*/)
{
    // The decision rests on the head alone; the dependant is not examined, not even for null.
    return EstNomPropreOuNomSansDeterminant(tete, true);
}

bool Cond75CodePostal(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || dependant == nullptr) return false;
    // For a head other than 68, the dependant only has to be neutral or carry the mark 0x8000000.
    // A 68 head is held to more: it must be bare, have the semantic trait 1811 and open the
    // sentence, and the dependant must close it.
    if (tete->DonneCategorie() != 68) return Neutre(dependant) || AMarque(dependant, 0x8000000);
    if (!ATraitSemantique(tete, 1811) || !tete->SansFilsSignificatif(false) || !tete->EstEnDebutDePhrase())
        return false;
    return dependant->EstEnFinDePhrase();
}

bool Cond75NombreAvantNomPropre(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || dependant == nullptr || ATrait(tete, 1183)) return false;
    // A child of function 193 on either side takes precedence, and a right child of function 194
    // is read only in its absence. Having neither is fine: the trait veto and the weighting of 50
    // are then skipped.
    SArbre* p = Fils(tete, 193);
    if (p == nullptr) p = FilsDroit(tete, 194);
    if (p != nullptr) {
        if (ATrait(p, 1124)) return false;
        PondereCandidat(50, ATraitSemantique(p, 1811));
    }
    if (!EstNomPropreOuNomSansDeterminant(tete, true) || !Neutre(tete)) return false;
    if (FilsGauche(tete, fonction::quartier) != nullptr) return false;
    return EstNombreA4Ou5ChiffresSansFils(dependant);
}

bool Cond70NomTrait1124(SArbre* /*tete*/, SArbre* dependant)
{
    if (!AvecNoyau(dependant) || !ATrait(dependant, 1124)) return false;
    SArbre* c = nullptr;
    // The call fills c and also limits which functions the children may have. It can succeed and
    // leave c null; a dependant without that child is accepted as far as this step goes.
    if (!dependant->FonctionsFilsParmi(&c, nullptr, false, 193, 41)) return false;
    if (c != nullptr && (!EstNomPropreOuNomSansDeterminant(c, true) || FilsGauche(c, fonction::quartier) != nullptr))
        return false;
    SArbre* droit = FilsDroit(dependant, 41);
    return droit == nullptr || droit->DonneCategorie() == 71;
}

// ---- Functions 72 and 73. ----

bool Cond72PronomIndefini122(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !EstPronomLexie122Detache(dependant)) return false;
    // Position decides which rules apply. Before the head, a verb needs a word of category 128
    // just before the pronoun, or a comma after such a word, and a head that is no verb passes.
    // After the head, only category 437 is restricted, through the lexeme of its introducer.
    if (dependant->DonneDebut() < tete->DonneDebut()) {
        if (DeClasse(tete, 632)) {
            if (FilsDroit(tete, 23) != nullptr) return false;
            PondereCandidat(75, EstLexie863ModifieSansComplement(tete, false));
        }
        if (tete->EstVerbe()) return MotAvant<&MotEstRelatif128OuVirguleApres128>(dependant);
        return true;
    }
    if (tete->DonneCategorie() != 437) return true;
    SArbre* introducteur = tete->DonneIntroducteur();
    if (introducteur == nullptr) return false;
    if (EstLexie(introducteur, 458)) return true;
    return EstLexie(introducteur, lexie::pour);
}

// The answer is inverted with respect to the conditions: true means the pair is refused.
// Cond72VerbeDeterminant510 calls it first and passes null for the head, so a test on the head
// added here would need that call changed.
bool Cond72VerbeDeterminant510RefuseDEmblee(SArbre* /*tete*/, SArbre* dependant)
{
    // The dependant is lexeme 510 without significant children.
    return !EstLexie(dependant, 510) || !dependant->SansFilsSignificatif(false);
}

bool Cond72VerbeDeterminant510(SArbre* /*tete*/, SArbre* dependant)
{
    if (Cond72VerbeDeterminant510RefuseDEmblee(nullptr, dependant)) return false;
    if (!EstLexie(dependant, 510) || !dependant->SansFilsSignificatif(false)) return false;
    return !MotApres<&MotEstNom45HorsTraits1223a1227EtLexie926>(dependant);
}

bool Cond73AdjectifAdverbialEnTete(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || dependant == nullptr) return false;
    if (FilsGauche(tete, 290) != nullptr || EstLexie(tete, 1020) || EstLexie(tete, 658) ||
        (tete->DonneCategorie() == 45 && Fils(tete, fonction::montant) != nullptr) ||
        EstNom45ATrait1703Ou2084AvecFilsGauche197(tete) || EstNomPropre68Trait1218(tete) ||
        EstPronomIndefiniATrait1431_1433_1445(tete))
        return false;
    // The weighting is skipped for a head that has the sense 1511. It comes before the sentence
    // tests, which can still refuse the pair.
    PondereCandidat(50, !notation_conditions::AUnSens(tete, 1511));
    // The dependant must open the sentence and the head must close it, so this construction has to
    // span the sentence from end to end.
    if (!dependant->EstEnDebutDePhrase() || !tete->EstEnFinDePhrase()) return false;
    if (tete->DonneCategorie() != 45) return true;
    return EstLexie(tete, 558);
}

// ---- Function 79. ----

bool Cond79AnterioriteTrait1035(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (dependant->DonneCategorie() == 208) {
        SArbre* a = FilsGauche(dependant, 23);
        // For a 208 dependant the trait is read on its left child of function 23, and this return
        // is final: neither the veto on 68 heads nor the test for a comma before the dependant
        // applies to it.
        return a != nullptr && ATrait(a, 1035) && a->SansFilsSignificatif(false);
    }
    if (EstNomPropre68Trait1218(tete)) return false;
    if (!ATrait(dependant, 1035) || !dependant->SansFilsSignificatif(false)) return false;
    if (EstEnDebutOuPrecedeDeVirgule(dependant)) return AComplement137ParticipeOu85Classe637(tete, true);
    return false;
}

// ---- Functions 81 and 82. ----

namespace {

// Adapts a two-node test to the signature that BordDroitSatisfaitAvec expects, with the second
// node travelling as a plain value.
bool EstNoeud36Ou37SansTrait1040Avec(SArbre* noeud, ValeurArbre autre)
{
    return EstNoeud36Ou37SansTrait1040(noeud, reinterpret_cast<SArbre*>(autre));
}

}  // namespace

bool Cond81VerbeComplement636(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (NoyauEstLexie696DetermineSeulement(dependant) || ExclutComplement407(tete, dependant, true) ||
        EstLexie616FinalAvantClasse636(tete, dependant) ||
        (NoyauEstLexie189Ou1027(tete) && NoyauLexie469Ou467DetermineSingulier(dependant)) ||
        EstParticipeNomApresDeterminant(tete))
        return false;
    PondereCandidat(75, !EstLexie(tete, 551));
    // Heads that are neither 208 nor verbal with mark 2 are refused after the weighting. For the
    // others, one node on the right edge that satisfies the test against the dependant is enough
    // to refuse.
    if (EstCategorie(tete, 208) || EstVerbalAvecMarque2(tete))
        return !tete->BordDroitSatisfaitAvec(&EstNoeud36Ou37SansTrait1040Avec,
                                             reinterpret_cast<ValeurArbre>(dependant));
    return false;
}

bool Cond81InfinitifApresPreposition(SArbre* tete, SArbre* dependant)
{
    if (Cond81InfinitifApresPrepositionRefuseDEmblee(tete, dependant)) return false;
    if (!EstVerbeAvecPronomsConjointsAdmis(tete, true) || !MotAvant<&MotEstPreposition6ApresVirgule>(tete))
        return false;
    // The dependant comes first in this call, the reverse of the order used by the conditions
    // themselves.
    return NoeudAdmisParInfinitif(dependant, tete, true, true);
}

bool Cond82AdjectifIndefiniComplement(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || FilsGauche(tete, 216) != nullptr) return false;
    return Neutre(dependant);
}
