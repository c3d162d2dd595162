// The conditions of the complements of nouns, proper nouns and noun groups
// introduced by a preposition (function 85).
//
// "Neutral" is SansMarques18F00000 (none of the first-word marks
// 0x18F00000); "delimited" is SArbre::EstDetache; "ends with its head" is
// SArbre::SansFilsDroit(false); the second-word marks are the node's state
// marks (SArbre::DonneMarquesEtat); a word's sense with a semantic trait is
// Mot::ATraitSemantiqueQualifie(code, 0). The exclusion of a complement of
// category 407 by the head's right edge is ComplementAdmisParArbre407.

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/PredicatsComplementsNoms.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using lectures_noeud::AutreEtendue;
using lectures_noeud::Avant;
using lectures_noeud::SurMot;

namespace {

// Answers false for a node without a head word, so callers need no null test on the word. It is a
// different test from ATraitSemantique: Cond85NomPropre437 asks both about code 1677 and uses the
// two answers separately.
bool UnSens(SArbre* noeud, uint16_t trait)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATraitSemantiqueQualifie(trait, 0);
}

bool AFilsDroitDeCategorie(SArbre* noeud, uint16_t fonction, uint16_t categorie)
{
    // An absent child and a child of another category give the same answer, false. Callers that
    // refuse on true therefore let a head without such a child through.
    SArbre* fils = FilsDroit(noeud, fonction);
    return fils != nullptr && fils->DonneCategorie() == categorie;
}

bool EstCategorieMot69Ou71(SArbre* noeud)
{
    return EstCategorie(noeud, 69) || EstCategorie(noeud, 71);
}

bool EstAdjectif2537Ou434Avec(SArbre* noeud, ValeurArbre autre)
{
    // The second argument arrives as a ValeurArbre because BordDroitSatisfaitAvec hands its extra
    // value on in that form. It must be a node pointer cast by the caller, as
    // Cond85ComplementDuNom does with the dependant.
    return EstAdjectif2537Ou434PourNom1703_1717_1862(noeud, reinterpret_cast<SArbre*>(autre));
}

}  // namespace

// ---- The central noun complement and its variants. ----

bool Cond85ComplementDuNom(SArbre* tete, SArbre* dependant)
{
    // Several other conditions of this file narrow, weight or set a category first and then return
    // this result, so a change here reaches them all. The refusals stand before the weightings: a
    // pair refused early takes no PondereCandidat from this body.
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    const Mot* mot = tete->DonneNoyau();
    // A number head needs a left child 234 and a plural determiner of 1066
    // (unless it has a left child 289).
    if (mot->EstCategorie(69, false) && FilsGauche(tete, 289) == nullptr) {
        SArbre* determinant = FilsGauche(tete, fonction::determinant);
        if (FilsGauche(tete, 234) == nullptr || determinant == nullptr || !NoyauATrait1066EtNombre(determinant, 2))
            return false;
    }
    if (mot->EstCategorie(71, false) || FilsGauche(tete, 290) != nullptr || EstNomTrait1336SansQuantifiant(tete))
        return false;
    // The dependant's relative (right child of function 137), unless its
    // entry is marked, must agree with it.
    bool marque = false;
    bool sansEtendue = false;
    bool cooc = false;
    bool parCooccurrence = false;
    SArbre* relative =
        dependant->DonneFilsDroitDeFonctionEtMarques(137, &marque, &sansEtendue, &cooc, &parCooccurrence);
    // No relative, or a marked one, skips the agreement test. The pointer is kept, since a head of
    // lexeme 942 is tested against the same relative further down.
    if (relative != nullptr && !marque && !AccordeAdjectifEtNom(relative, dependant, tete, true, nullptr)) return false;
    if (FilsGauche(dependant, 121) != nullptr &&
        (mot->ATrait(1206) || mot->ATraitSemantique(1783) || mot->ATrait(1177) || mot->ATrait(1370)))
        return false;
    // Known lexemes of the dependant standing with children of function 227
    // only.
    if (mot->EstLexie(lexie::mois) && EstNomPropreAvecLectureNom1711(dependant)) return false;
    // Computed once for three refusals, each of which joins it to a test of the dependant's
    // lexeme. A dependant with a child of some other function escapes all three.
    const bool seulement227 = dependant->FonctionsFilsParmi(nullptr, nullptr, false, 227);
    if (EstLexie(dependant, lexie::unNombre) && seulement227) return false;
    if (mot->ATraitSemantique(1862) && NoyauEstLexie119Ou499OuPronomDemonstratif119(dependant) && seulement227)
        return false;
    // Neutrality cuts both ways. A neutral dependant faces the extra refusals of the block below
    // and may take the 35 % weight; a marked one skips those but is refused on state mark 0x80 and
    // otherwise takes 85 %.
    const bool neutre = SansMarques18F00000(dependant);
    if ((mot->EstLexie(511) && tete->SansFilsSignificatif(false) && Avant<&MotEstLexie166>(tete) &&
         DeClasse(dependant, 636) && neutre) ||
        EstInterjectionAdmiseSelonAutre(tete, dependant) || ComplementAdmisParArbre407(tete, dependant) ||
        EstLexie616FinalAvantClasse636(tete, dependant))
        return false;
    if (neutre) {
        if (relative != nullptr && mot->EstLexie(942) && (EstLexie(relative, 1092) || EstLexie(relative, 981)))
            return false;
        if ((mot->ATrait(1206) || NoyauATrait1177Et1127Ou1247(tete)) &&
            EstIntroduitParCategorie301OuSans1218(dependant, true))
            return false;
        if ((mot->EstLexie(938) || mot->EstLexie(936)) && tete->DonneGenre() == 1 && tete->DonneNombre() == 1 &&
            ATrait(dependant, 1114))
            return false;
    }
    if (NoyauASemantique1711Ou1828AvecFilsDroit41(tete)) return false;
    // Concerns a head that could also be read as category 131. The refusal needs everything at
    // once: number 1, no significant child on the head, and a dependant of lexeme 1114 with its
    // restricted children.
    if (mot->ExisteAutreLectureDeCategorie(131) && tete->DonneNombre() == 1 && tete->SansFilsSignificatif(false) &&
        EstLexie(dependant, 1114) && seulement227)
        return false;
    // State mark 0x80 refuses the pair only when the dependant also carries a first-word mark; a
    // neutral dependant with 0x80 goes on.
    if (MemeLexieQueApposition39(tete, dependant) || (!neutre && (dependant->DonneMarquesEtat() & 0x80) != 0) ||
        FilsDroit(tete, 38) != nullptr)
        return false;
    // Lexeme 658 decides here: none of the weightings below applies.
    if (mot->EstLexie(658)) {
        // Two things are needed: one of the two senses on the dependant, then a position of the
        // head, either after the determiner or at the start of the sentence. This exit also
        // bypasses the final call to PondereSelonComplementDroit87.
        if (!UnSens(dependant, 1677) && !UnSens(dependant, 1511)) return false;
        return Avant<&MotEstDeterminant1066MasculinSingulier>(tete) || tete->EstEnDebutDePhrase();
    }
    // The weightings, which multiply.
    if (!neutre) PondereCandidat(85, true);
    // The three alternatives share one weight, so 75 % is applied once even if several hold. With
    // a marked dependant the candidate is then at 85 % x 75 %, about 64 %, before the later
    // weightings.
    if (tete->BordDroitSatisfaitAvec(&EstAdjectif2537Ou434Avec, reinterpret_cast<ValeurArbre>(dependant)) ||
        AComplementDroit206EtAutreNeutre(tete, dependant) ||
        (AutreEtendue<&MotEstPrepositionSimple>(tete) && EstCategorie407DetermineNombre(dependant, 2)))
        PondereCandidat(75, true);
    // One weight covers both concordances, and the dependant's lexeme sets its size: 50 % for
    // lexeme 944, 75 % for the others.
    if (ConcordeValeurTrait2275(tete, dependant, true) || ConcordeValeurTrait2274(tete, dependant, true))
        PondereCandidat(EstLexie(dependant, 944) ? 50 : 75, true);
    SArbre* complement137 = FilsDroit(tete, 137);
    // A child 137 counts here only if it has right children of its own and the dependant is not
    // delimited. EstNoeud407CardinalIntroduitContigu takes the dependant first, unlike its
    // neighbour; both arguments are SArbre pointers, so the compiler would not notice a swap.
    if ((complement137 != nullptr && !complement137->SansFilsDroit(false) && !dependant->EstDetache()) ||
        EstNoeud407CardinalIntroduitContigu(dependant, tete) || AComplement137ParticipeContigu(tete, dependant))
        PondereCandidat(70, true);
    SArbre* determinant = FilsGauche(dependant, fonction::determinant);
    // The determiner may be null, and the trait test is all that stands before DonneNombre is
    // called on it, so the order of these operands must be kept.
    if (dependant->DonneCategorie() == 412 && ATrait(determinant, 1066) && determinant->DonneNombre() == 2 &&
        Avant<&MotEstDeterminantATrait1064>(tete))
        PondereCandidat(75, true);
    // The number from 1 to 31 may be a quantifier child of the head or simply the word before it.
    // A dependant with semantic trait 1862, or whose word passes EstNombreDeLongueur4Ou2, escapes
    // the weight.
    if (mot->ATraitSemantique(1711) &&
        (EstNombreDe1a31OuCoordination89(FilsGauche(tete, fonction::quantifieur)) ||
         Avant<&MotEstNombre71De1a31>(tete)) &&
        !ATraitSemantique(dependant, 1862) && !dependant->DonneNoyau()->EstNombreDeLongueur4Ou2())
        PondereCandidat(75, true);
    // The heaviest single reduction of this condition. As it requires a neutral dependant, it is
    // never combined with the 85 % given to marked ones.
    if (neutre && tete->BordDroitSatisfait(&EstClasse602)) PondereCandidat(35, true);
    if (mot->ExisteAutreLectureDeCategorie(54) && (dependant->DonneMarques() & 0x200000) == 0 &&
        EstLexie468FinalOuDetermine(tete, dependant, true) &&
        (EstEnDebutOuPrecedeDeVirgule(tete) || Avant<&MotEstPreposition5>(tete) ||
         Avant<&MotEstPreposition6SansValeur529>(tete) || Avant<&MotEstPrepositionSimple>(tete)))
        PondereCandidat(50, true);
    // This last call can still refuse the pair, after the weights above have been applied.
    return PondereSelonComplementDroit87(tete, dependant);
}

bool Cond85ComplementSemantique1711Ou1664(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!ATraitSemantique(dependant, 1711) && !ATraitSemantique(dependant, 1664)) return false;
    // Refusing mark 0x200000 here means that the shared condition's own test of that mark, in its
    // weighting for heads with another reading as category 54, holds for every pair arriving by
    // this way.
    if ((dependant->DonneMarques() & 0x200000) != 0) return false;
    return Cond85ComplementDuNom(tete, dependant);
}

bool Cond85CoordinationIntroduite(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    const uint16_t categorie = tete->DonneCategorie();
    // A head of category 391 must have no right child 92 before its coordination is even looked
    // at.
    if (categorie == 391 && FilsDroit(tete, 92) != nullptr) return false;
    Coordonnant* coordination = CommeCoordination(tete);
    if (coordination == nullptr) return false;
    // Each category excludes its own child of the coordination: 224 for category 391, 227 for
    // category 407. Any other category is refused, and both accepted ones still need a child 137.
    if (categorie == 391) {
        if (coordination->DonneFilsDeFonction(224) != nullptr) return false;
    } else if (categorie == 407) {
        if (coordination->DonneFilsDeFonction(227) != nullptr) return false;
    } else {
        return false;
    }
    if (coordination->DonneFilsDeFonction(137) == nullptr) return false;
    return Cond85ComplementDuNom(tete, dependant);
}

bool Cond85ClasseAdjectivale636(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // The rule's result (529) stands: no category is set here.
    if (!tete->SansFilsDroit(false) || PrecedeNomTrait2058AvecLexie189(tete, dependant)) return false;
    return Cond85ComplementDuNom(tete, dependant);
}

bool Cond85ComplementSelonTraitsTete(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // At least one of these six properties is required. When several hold, the order of the
    // branches below decides, not the order of these lines.
    const bool trait1177 = NoyauATrait1177Et1127Ou1247(tete);
    const bool semantique1664 = NoyauASemantique1664(tete);
    const bool trait1202 = NoyauATrait1202(tete);
    const bool semantique1711 = NoyauASemantique1711(tete);
    const bool trait1206 = NoyauATrait1206Ou1207(tete);
    const bool nom1717 = NoyauEstNom45ASemantique1717Sans1703(tete);
    if (!trait1177 && !semantique1664 && !trait1202 && !semantique1711 && !trait1206 && !nom1717) return false;
    // The dependant's sense: neither 1862 nor 1511 weighs x 10 %.
    const auto selonSens = [dependant] {
        if (!UnSens(dependant, 1862) && !UnSens(dependant, 1511)) PondereCandidat(10, true);
    };
    // These traits win over all the others: a head with both 1202 and 1711 gets category 512 at 75
    // % and is not weighed by the dependant's sense.
    if (trait1202 || trait1206) {
        MetsCategorieCandidat(512);
        PondereCandidat(75, true);
    } else {
        // For a head with 1711 whose dependant has neither sense, 10 % x 50 % leaves 5 % before
        // the shared condition adds its own weights. With 1664 alone the same dependant stays at
        // 10 %.
        if (semantique1711) {
            selonSens();
            PondereCandidat(50, true);
        } else if (semantique1664) {
            selonSens();
        } else if (nom1717) {
            // The child is a requirement, not a weighting, and its absence refuses before any
            // category is set.
            if (Fils(tete, fonction::montant) == nullptr) return false;
            // Reached without the 10 % test: for this kind of head the dependant's sense plays no
            // part here.
            PondereCandidat(25, true);
        } else if (!dependant->EstDetache()) {
            // Only a head whose sole property among the six is trait1177 gets this far, and it
            // needs a delimited dependant. It takes no weight from this condition.
            return false;
        }
        MetsCategorieCandidat(511);
    }
    return Cond85ComplementDuNom(tete, dependant);
}

// ---- Complements of the class 634 (the central test, Cond85NomClasse634,
// is called through its declaration). ----

bool Cond85Nom634Trait1202(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // The categories are chosen as in Cond85ComplementSelonTraitsTete, 512 for these traits and
    // 511 otherwise, but without weights.
    if (NoyauATrait1202(tete) || NoyauATrait1206Ou1207(tete)) {
        MetsCategorieCandidat(512);
    } else {
        // Sense 1511 or 1862 on the dependant is compulsory here, whereas the 1717 branch of
        // Cond85ComplementSelonTraitsTete ignores it and applies 25 %.
        if (!NoyauEstNom45ASemantique1717Sans1703(tete) || Fils(tete, fonction::montant) == nullptr ||
            !(UnSens(dependant, 1511) || UnSens(dependant, 1862)))
            return false;
        MetsCategorieCandidat(511);
    }
    return Cond85NomClasse634(tete, dependant);
}

bool Cond85GroupeNom634(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // A left child 289 hands the whole decision to the central test. Without it, the narrow test
    // below decides alone.
    if (FilsGauche(tete, 289) != nullptr) return Cond85NomClasse634(tete, dependant);
    const Mot* mot = dependant->DonneNoyau();
    if (!mot->EstCategorie(133, false) || mot->DonneGenre() == 2 || mot->DonneNombre() == 1) return false;
    // One edge of the sentence is enough: the head at its start or the dependant at its end.
    return tete->EstEnDebutDePhrase() || dependant->EstEnFinDePhrase();
}

// ---- Other common-noun heads. ----

bool Cond85Nom404(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstLexie(tete, 658) || Fils(tete, fonction::montant) != nullptr || FilsDroit(tete, 38) != nullptr ||
        NoyauASemantique1711Ou1828AvecFilsDroit41(tete) || EstNomTrait1336SansQuantifiant(tete))
        return false;
    // Either left child brings the weight, once. Together with the 75 % below it leaves about 64
    // %.
    if (FilsGauche(dependant, 23) != nullptr || FilsGauche(dependant, 18) != nullptr) PondereCandidat(85, true);
    if (AComplementDroit206EtAutreNeutre(tete, dependant)) PondereCandidat(75, true);
    if (!PondereSelonComplementDroit87(tete, dependant)) return false;
    // Neutrality decides last, so PondereSelonComplementDroit87 has already run for marked
    // dependants as well.
    return SansMarques18F00000(dependant);
}

bool Cond85Nom390(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstLexie(tete, 658) || FilsGauche(tete, 290) != nullptr || Fils(tete, fonction::montant) != nullptr ||
        EstNom45ATrait1703Ou2084AvecFilsGauche197(tete) || NoyauASemantique1711Ou1828AvecFilsDroit41(tete))
        return false;
    const bool neutre = SansMarques18F00000(dependant);
    // A head with such a child refuses a neutral dependant but keeps a marked one, which then goes
    // on at 85 %.
    if (AFilsDroitDeCategorie(tete, 87, 406) && neutre) return false;
    if (EstNomTrait1336SansQuantifiant(tete) || AComplement137AccepteAutre(tete, dependant) ||
        MemeLexieQueApposition39(tete, dependant))
        return false;
    if (!neutre) PondereCandidat(85, true);
    // The dependant comes first in this call, the reverse of most pair tests here. With a marked
    // dependant the two weights give about 64 %.
    if (EstSansTrait2126EtBordDroitNominal(dependant, tete)) PondereCandidat(75, true);
    return true;
}

bool Cond85Nom390Trait1202(SArbre* tete, SArbre* dependant)
{
    // Restricts Cond85Nom390 to heads with one of these traits; its refusals and weights then
    // apply unchanged.
    if (!NoyauATrait1202(tete) && !NoyauATrait1206Ou1207(tete)) return false;
    return Cond85Nom390(tete, dependant);
}

bool Cond85Nom250(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // Stricter than Cond85Nom390: the child of category 406 refuses the pair whether the dependant
    // is neutral or marked.
    if (AFilsDroitDeCategorie(tete, 87, 406)) return false;
    // A head of category 73 needs the left child 186 and must not have the incident element on its
    // right. Other categories skip both requirements.
    if (tete->DonneCategorie() == 73 &&
        (FilsGauche(tete, 186) == nullptr || FilsDroit(tete, fonction::elementIncident) != nullptr))
        return false;
    if ((EstLexie(dependant, lexie::plus) || EstLexie(dependant, lexie::moins)) &&
        dependant->FonctionsFilsParmi(nullptr, nullptr, false, 227) &&
        RelativeDuComplementJouxteDependant(tete, dependant))
        return false;
    if (EstNomTrait1336SansQuantifiant(tete) || !SansMarques18F00000(dependant)) return false;
    // Acceptance is by list: a dependant that has escaped every refusal still needs lexeme 277,
    // 234 or 826.
    if (NoyauEstLexie277Ou234(dependant)) return true;
    return EstLexie(dependant, 826);
}

bool Cond85Nom392(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstComplementDuNomExclu(tete, dependant) ||
        !dependant->FonctionsFilsParmi(nullptr, nullptr, false, 224, fonction::determinant, fonction::minutesDeLHeure))
        return false;
    if (!ATrait(tete, 168) && !ATraitSemantique(tete, 1530)) return false;
    // Function 85 in the list lets a head that already carries a noun complement take another one.
    return SansMarques18F00000(dependant) && tete->FonctionsFilsParmi(nullptr, nullptr, false, 137, 85);
}

bool Cond85Nom287(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (FilsDroit(tete, 38) != nullptr) return false;
    SArbre* modifieur = FilsDroit(dependant, 25);
    // Either lexeme on the modifier accepts at once. A missing modifier, or one of another lexeme,
    // does not refuse: the right child 169 can still accept the dependant.
    if (EstLexie(modifieur, 387) || EstLexie(modifieur, 382)) return true;
    return FilsDroit(dependant, 169) != nullptr;
}

bool Cond85NomTrait1185(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (ComplementAdmisParArbre407(tete, dependant) || !tete->SansFilsSignificatif(false) ||
        FilsDroit(tete, fonction::incise) != nullptr || FilsDroit(dependant, fonction::incise) != nullptr ||
        !SansMarques18F00000(dependant) || FilsGauche(dependant, 216) != nullptr)
        return false;
    if (!ATrait(tete, 1185) || !ATrait(FilsGauche(dependant, fonction::determinant), 1066)) return false;
    // The child of category 406 is looked for on the dependant, not on the head as in Cond85Nom390
    // and Cond85Nom250.
    return !AFilsDroitDeCategorie(dependant, 87, 406);
}

bool Cond85NomCoordinationLexie642(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (FilsDroit(tete, 38) != nullptr) return false;
    // Cond87NomProposition436 starts from the same pair, trait 2553 on the head and this
    // introducer, for its own coordinations.
    return ATrait(tete, 2553) && dependant->EstCoordination() && EstLexie(dependant->DonneIntroducteur(), lexie::entre);
}

bool Cond85GroupeNom424(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // State mark 0x400000 is demanded of category 511 alone. The decision itself belongs to the
    // function 87 condition, so a change there alters this rule too.
    if (tete->DonneCategorie() == 511 && (tete->DonneMarquesEtat() & 0x400000) == 0) return false;
    return Cond87NomTrait2532(tete, dependant);
}

// The number complements of lexeme 696 (the shared tail of its rules).
bool Cond85Lexie696Nombre(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!EstLexie(tete, lexie::fois)) return false;
    // A dependant introduced this way is accepted without looking at the determiner or at any
    // number.
    if (EstComplementIntroduitLexie166(dependant)) return true;
    if (!EstLexie(dependant->DonneIntroducteur(), lexie::surPreposition) ||
        !dependant->FonctionsFilsParmi(nullptr, nullptr, true, 223))
        return false;
    // Numbers are needed on both sides, as in "trois fois sur quatre": the dependant and the
    // head's determiner must each be of category 69 or 71. A head without a determiner is refused.
    if (!EstCategorieMot69Ou71(dependant)) return false;
    SArbre* determinant = FilsGauche(tete, fonction::determinant);
    return determinant != nullptr && EstCategorieMot69Ou71(determinant);
}

// ---- Proper-noun heads. ----

bool Cond85NomPropre404(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstNomPropre68Trait1218(tete)) return false;
    // Any one of the three properties avoids the weight; the first is looked for on the head, the
    // other two on the dependant.
    if (!UnSens(tete, 1677) && !ATraitSemantique(dependant, 1862) && !ATrait(dependant, 1017))
        PondereCandidat(50, true);
    // Applied once even when the determiner is missing and the dependant is marked. After the 50 %
    // above, the candidate is left at 12.5 %.
    if (!EstPrecedeDeDeterminant1066(tete) || !SansMarques18F00000(dependant)) PondereCandidat(25, true);
    return true;
}

bool Cond85NomPropre391(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstNomPropre68Trait1218(tete) || !SansMarques18F00000(dependant)) return false;
    if (!EstCategorie(dependant, 45) && !EstCategorie(dependant, 68)) return false;
    SArbre* complement91 = FilsDroit(dependant, 91);
    // Only a verb in function 91 refuses; a child 91 of another kind is let through.
    if (complement91 != nullptr && complement91->EstVerbe()) return false;
    if (!UnSens(tete, 1677) && !UnSens(tete, 1645) && !UnSens(dependant, 1511)) PondereCandidat(50, true);
    if (AComplementDroit206EtAutreNeutre(tete, dependant)) PondereCandidat(75, true);
    // The last weight is avoided by a determiner before the head, or by a pair that reaches from
    // the start of the sentence to its end. If all three weights apply, 50 % x 75 % x 85 % leaves
    // about 32 %.
    if (EstPrecedeDeDeterminant1066(tete) || (tete->EstEnDebutDePhrase() && dependant->EstEnFinDePhrase())) return true;
    PondereCandidat(85, true);
    return true;
}

bool Cond85NomPropre636(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstNomPropre68Trait1218(tete) || NoyauEstLexie696DetermineSeulement(dependant) ||
        ComplementAdmisParArbre407(tete, dependant))
        return false;
    const bool sens1645 = UnSens(tete, 1645);
    const bool sens1511 = UnSens(tete, 1511);
    // Any of the three senses on the head avoids this weight. Two of them are kept, because they
    // are asked again below.
    if (!UnSens(tete, 1677) && !sens1645 && !sens1511) PondereCandidat(50, true);
    const bool precede = EstPrecedeDeDeterminant1066(tete);
    if (!precede) {
        if (ATraitSemantique(tete, 1783) && EstIntroduitParCategorie301OuSans1218(dependant, true)) return false;
        // The 40 % is avoided by semantic trait 1511 on the head, by trait 996 or 1328 on the
        // dependant, or by a full set: a delimited dependant of category 68 with sense 1677, sense
        // 1532 or EstMarque315, under a head with sense 1645 or trait 1726. After the 50 % above
        // it leaves 20 %.
        if (!ATraitSemantique(tete, 1511) && !ATrait(dependant, 996) && !ATrait(dependant, 1328) &&
            (!dependant->EstDetache() || (!sens1645 && !ATraitSemantique(tete, 1726)) || !EstCategorie(dependant, 68) ||
             (!UnSens(dependant, 1677) && !UnSens(dependant, 1532) && !dependant->DonneNoyau()->EstMarque315())))
            PondereCandidat(40, true);
    }
    if (AComplementDroit206EtAutreNeutre(tete, dependant)) PondereCandidat(75, true);
    if (!SansMarques18F00000(dependant)) {
        // With a determiner, a marked dependant costs 75 %. Without one it costs 50 %, but only if
        // the head has right children; sense 1511 spares it, and so does sense 1645 when those
        // children are limited to functions 193 and 194.
        if (precede) {
            PondereCandidat(75, true);
        } else if (!tete->SansFilsDroit(false)) {
            if (sens1645 && tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 193, 194)) return true;
            if (!sens1511) PondereCandidat(50, true);
        }
    }
    return true;
}

bool Cond85NomPropre437(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    const bool sens1677 = UnSens(tete, 1677);
    const bool semantique1677 = ATraitSemantique(tete, 1677);
    const bool semantique1692 = ATraitSemantique(tete, 1692);
    if (!sens1677 && !semantique1692) return false;
    if (!SansMarques18F00000(dependant)) PondereCandidat(85, true);
    if (semantique1677 || (semantique1692 && !Avant<&MotEstDeterminant>(tete))) {
        // True when the sentence does not open with the determiner just before the head, nor with
        // that determiner followed by an indefinite adjective and then the head. The second search
        // starts from the adjective, hence the two steps.
        const auto sansDeterminantEnDebut = [tete] {
            if (Avant<&MotEstDeterminant1066EnDebut>(tete)) return false;
            const Mot* indefini = tete->ChercheMotPrecedent(&SurMot<&MotEstAdjectifIndefini>, nullptr);
            return indefini == nullptr ||
                   indefini->ChercheMotPrecedent(&SurMot<&MotEstDeterminant1066MasculinSingulierEnDebut>, nullptr) ==
                       nullptr;
        };
        // A head that does not open the sentence still counts as opening it if it has semantic
        // trait 1677, has trait 1128 or 2016, and is preceded by nothing but the opening words
        // recognised above.
        const bool horsDebut =
            !tete->EstEnDebutDePhrase() &&
            (!semantique1677 || (!ATrait(tete, 1128) && !ATrait(tete, 2016)) || sansDeterminantEnDebut());
        // The weight is avoided only when the head counts as opening the sentence and the
        // dependant closes it. A marked dependant that also fails here is at 85 % x 85 %, about 72
        // %.
        if (horsDebut || !dependant->EstEnFinDePhrase()) PondereCandidat(85, true);
    }
    if (AComplementDroit206EtAutreNeutre(tete, dependant)) PondereCandidat(75, true);
    return true;
}

bool Cond85NomPropreSemantique1645(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // Sense 1645 is sufficient by itself. Sense 1677 replaces it, except for a head with semantic
    // trait 1811 that has no determiner before it.
    if (!UnSens(tete, 1645)) {
        if (!UnSens(tete, 1677)) return false;
        if (ATraitSemantique(tete, 1811) && !EstPrecedeDeDeterminant1066(tete)) return false;
    }
    if (!dependant->EstDetache() || !EstCategorie(dependant, 45)) return false;
    return FilsDroit(dependant, 137) != nullptr || FilsGauche(dependant, 138) != nullptr;
}
