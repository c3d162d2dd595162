// The conditions that attach a relative clause (or a clause of the same node
// categories, 453 to 498 and the classes 623 and 624) to the node on its
// left: an antecedent noun group, pronoun, number or proper noun (functions
// 248 and 251), the subject of the verb it follows (249), the verb's object,
// real subject or attribute (250) and a subject put in relief (252).
//
// "Neutral" is SansMarques18F00000 (none of the first-word marks
// 0x18F00000); "delimited" is SArbre::EstDetache; a sense of a word with a
// semantic trait is Mot::ATraitSemantiqueQualifie(code, 0); the head's flag
// 0x400 is SArbre::ADeterminant; the pair's cooccurrence kinds are
// Analyseur::DonneSortesSatisfaites(0). Where one node must end where the
// other starts, both positions come from the nodes' own spans.

#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using lectures_noeud::AutreEtendue;
using lectures_noeud::Avant;
using notation_conditions::AUnSens;

namespace {

bool Neutre(SArbre* noeud)
{
    return SansMarques18F00000(noeud);
}

bool EstNom(SArbre* noeud)
{
    return noeud->DonneCategorie() == 45;
}

// The range is inclusive, so 489 and 493 both pass. Conditions that treat one member apart test it
// separately, as Cond248Relative does for 490 and 491.
bool Relative489a493(SArbre* noeud)
{
    const uint16_t c = noeud->DonneCategorie();
    return c >= 489 && c <= 493;
}

// A node without a head word answers false, so callers may pass a node whose head word has not
// been checked.
bool AutreLectureDeCategorie(SArbre* noeud, uint16_t categorie)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ExisteAutreLectureDeCategorie(categorie);
}

// Both the category and the lexeme must match. The proper noun, pronoun, 286, 250 and 251
// conditions refuse such a clause, the pronoun one sparing lexeme 1114 this test.
bool Lexie189Sur493(SArbre* rel)
{
    return rel->DonneCategorie() == 493 && EstLexie(rel, lexie::faire);
}

// A missing child and a child of another category give the same answer, false, so a caller cannot
// tell them apart.
bool FilsGaucheDeCategorie(SArbre* noeud, uint16_t fonction, uint16_t categorie)
{
    SArbre* fils = FilsGauche(noeud, fonction);
    return fils != nullptr && fils->DonneCategorie() == categorie;
}

// ---- Word and node tests handed to the searches. ----

bool MotEstPreposition4(const Mot* mot)
{
    return mot->EstCategorie(4, false);
}

bool MotEstCategorie17Trait2339(const Mot* mot)
{
    return mot->EstCategorie(17, false) && mot->ATrait(2339);
}

bool EstPronomPersonnel109SansFils(SArbre* noeud)
{
    return EstCategorie(noeud, 109) && noeud->SansFilsSignificatif(false);
}

bool EstCategorieArbre138(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneCategorie() == 138;
}

// The mood is a bit mask and bit 2 is the subjunctive: a verb that can also be indicative (modes
// 3) still passes, unlike a test for equality with 2.
bool EstLexie185Subjonctif(SArbre* noeud)
{
    return EstLexie(noeud, lexie::etre) && (noeud->DonneModes() & 2) != 0;
}

// Category 126 is enough by itself, while 136 also needs a head word that passes ANiveau1A4. The
// presence of the head word is tested before it is dereferenced.
bool EstCategorie126OuPronom136Valeur529(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->DonneCategorie() == 126) return true;
    return noeud->DonneCategorie() == 136 && AvecNoyau(noeud) && noeud->DonneNoyau()->ANiveau1A4();
}

// Lexeme 110 whose last right child, when of function 78, is of category
// 407 or 346 and starts where the node's head word ends.
bool EstLexie110AvecComplement78Contigu(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::avoir)) return false;
    SArbre* dernier = noeud->DonneDernierFilsDroitSiFonction(78);
    return dernier != nullptr && DeCategorie(dernier, {407, 346}) && dernier->DonneDebut() == noeud->DonneFinNoyau();
}

bool NoyauATrait2638(SArbre* noeud)
{
    return ATrait(noeud, 2638);
}

bool NoyauATrait2639(SArbre* noeud)
{
    return ATrait(noeud, 2639);
}

// The child must itself carry a left child 113, and its own function under the clause must be in
// the list. Cond248Relative484 uses this to find the group whose head word it compares with the
// antecedent.
bool AFils113EtFonctionParmi52_164(SArbre* fils, uint16_t fonction)
{
    return FilsGauche(fils, 113) != nullptr && Parmi(fonction, {52, 53, 55, 57, 64, 77, 78, 162, 164});
}

// The code argument carries a node pointer, and the comparison is by identity: the test finds that
// very node in the attribute function, not a node that resembles it.
bool EstFilsDonneDeFonction45(SArbre* fils, ValeurArbre voulu, uint16_t fonction)
{
    return fils == reinterpret_cast<SArbre*>(voulu) && fonction == fonction::attributDuSujet;
}

bool EstFils74Quantifiable(SArbre* fils, uint16_t fonction)
{
    return fonction == fonction::objetDirect && EstTrait1429OuQuantite(fils);
}

// Cond250VerbeRelative uses this with EstFils74Quantifiable: a pronoun found here obliges the verb
// to have a quantifiable direct object on its right.
bool EstPronom146HorsFonction163(SArbre* fils, uint16_t fonction)
{
    return EstCategorie(fils, 146) && fonction != 163;
}

bool AAutreLecture17Trait2339(SArbre* noeud)
{
    return AvecNoyau(noeud) && AutreEtendue<&MotEstCategorie17Trait2339>(noeud);
}

// The head word ends where the clause starts, both read from the spans of
// the nodes (the head word's own span in the head).
bool NoyauFinitOuCommence(SArbre* tete, SArbre* rel)
{
    return tete->DonneFinNoyau() == rel->DonneDebut();
}

// ---- The private tests of the family. ----

bool EstDetermineTrait1072SingulierHorsValeur32(SArbre* noeud)
{
    if (noeud->DonneCategorie() != 370) return false;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    // The trait is tested first, so the determiner's number is read once the determiner is known
    // to qualify. Bit 1 of the number is the singular; a form that can be both numbers (3) passes
    // too.
    return ATrait(d, 1072) && (d->DonneNombre() & 1) != 0 && !NoyauATrait1072EtValeur218Egale32(d);
}

// The result tells whether sense 1645 is present; the weighing at 85 is a side effect for heads
// that lack 1783. Calling it inside a condition can therefore change the candidate's weight.
bool PondereSiSemantique1645Sans1783(SArbre* noeud)
{
    if (!AUnSens(noeud, 1645)) return false;
    if (!ATraitSemantique(noeud, 1783)) PondereCandidat(85, true);
    return true;
}

// Heads of other categories pass untouched. For a 120, a second reading 34 refuses, while a right
// child 177 or lexeme 503 or 504 accepts at once; any other must touch the clause, which must also
// be delimited.
bool VerifieAntecedentDemonstratif120(SArbre* tete, SArbre* rel)
{
    if (tete->DonneCategorie() != 120) return true;
    if (AutreLectureDeCategorie(tete, 34)) return false;
    if (FilsDroit(tete, 177) != nullptr || EstLexie(tete, 503) || EstLexie(tete, 504)) return true;
    // The pronoun's span, not a word of another reading, must end where the
    // clause starts.
    if (!FinitOuCommence(tete, rel)) return false;
    PondereCandidat(85, true);
    return rel->EstDetache();
}

// The closing test shared by most of the 248 conditions. It weighs as well as refuses, so a
// condition that has already called it should not call it again.
bool VerifieRelativeCommune(SArbre* tete, SArbre* rel)
{
    // A neutral clause does not attach to a determined cardinal that has a left child 234 or 289;
    // a clause that is not neutral goes on to the next tests.
    if (Neutre(rel) && EstCardinalDetermine(tete, false, false) &&
        (FilsGauche(tete, 234) != nullptr || FilsGauche(tete, 289) != nullptr))
        return false;
    if (!PondereSelonComplements248_206_87(tete, rel)) return false;
    if (!EstVerbeParticipeAdmis(rel)) return false;
    // Clauses of categories 495 and 496 are accepted when delimited and refused otherwise; the
    // other categories have no such demand here.
    if (DeCategorie(rel, {496, 495})) return rel->EstDetache();
    return true;
}

// The polarity is the reverse of the conditions': true means the head cannot take the clause. Both
// nodes must have a head word, since they are dereferenced without a test; the callers check this
// with AvecDeuxNoyaux. The first decisive step wins, so the order of the steps matters.
bool AntecedentExclutRelative(SArbre* tete, SArbre* rel)
{
    const Mot* mot = tete->DonneNoyau();
    const uint16_t categorie = tete->DonneCategorie();
    const bool rel489 = Relative489a493(rel);
    const bool neutre = Neutre(rel);
    // 1. A subjunctive of 185 with subject 118 is excluded only after a
    // determiner of 307 that nothing introduces.
    if (EstLexie185SubjonctifSujetLexie118(rel, true)) {
        SArbre* d = FilsGauche(tete, fonction::determinant);
        // Returning false here skips every later exclusion. With determiner 307, no modifier 138
        // and no preposition before it, the code does not exclude at once but falls through to the
        // steps below. EstLexie comes first so that Avant is reached with a determiner present.
        if (!(EstLexie(d, lexie::quelqueDeterminant) && FilsGauche(tete, 138) == nullptr &&
              !Avant<&MotEstPreposition4_5_6_8>(d)))
            return false;
    }
    // «chaque fois» before «que» is the conjunction «chaque fois que»
    // («chaque fois qu’un compte est ajouté»): the clause after it is a
    // clause of time, no relative of «fois» that would make the group a
    // subject or an object.
    if (rel489 && mot->EstForme("fois")) {
        SArbre* d = FilsGauche(tete, fonction::determinant);
        if (d != nullptr && d->DonneNoyau() != nullptr && d->DonneNoyau()->EstForme("chaque")) return true;
    }
    // 2.
    if (mot->EstLexie(1020) || AMarque(tete, 0x800)) return true;
    // 3.
    if (DeterminantEstLexie307(tete) && rel489 &&
        (FilsGauche(tete, 138) != nullptr || mot->ExisteAutreLectureDeCategorie(51) ||
         mot->ExisteAutreLectureDeCategorie(208)) &&
        (EstLexie(rel, lexie::etre) || NoyauEstLexie154Ou285Ou1056(rel)) && (rel->DonneModes() & 2) != 0) {
        if (rel->ADrapeauCoocs(4)) return true;
        SArbre* f10 = FilsGauche(rel, 10);
        // Looks under the clause's right children for its own left child 10 standing as attribute
        // of the subject; the node is passed as the code and compared by address.
        if (f10 != nullptr && rel->UnFilsDroitSatisfaitAvecCodeDansSousArbre(&EstFilsDonneDeFonction45,
                                                                             reinterpret_cast<ValeurArbre>(f10)))
            return true;
    }
    // 4.
    if (categorie == 45) {
        // One child in any of these functions is enough to exclude a noun of category 45: the
        // first list is looked up on its left, the second on its right.
        for (uint16_t f : {233, 290, 21, 197})
            if (FilsGauche(tete, f) != nullptr) return true;
        for (uint16_t f : {279, 136, 41, 100, 199})
            if (FilsDroit(tete, f) != nullptr) return true;
        // The number must be exactly singular: a noun that can be both (3) would pass a test of
        // bit 1 but fails this equality.
        if (mot->EstLexie(938) && tete->DonneNombre() == 1 && rel489 && NoyauFinitOuCommence(tete, rel)) return true;
        if (SArbre* r = FilsDroit(tete, 137)) {
            if (DeCategorie(r, {66, 286, 367})) return true;
            if (mot->ExisteAutreLectureDeCategorie(171) && rel489) return true;
        }
        if (DeCategorie(FilsDroit(tete, 87), {420, 424, 436})) return true;
        if (DeCategorie(FilsDroit(tete, 193), {301})) return true;
    }
    // 5.
    const bool classe632 = DeClasse(tete, 632);
    if (classe632) {
        if (NoyauEstLexie936MasculinSingulier(tete) && rel489 && NoyauFinitOuCommence(tete, rel) && neutre) return true;
        if (EstLexie863ModifieSansComplement(tete, false)) return true;
        if (AutreEtendue<&MotEstNom45HorsTraits1223a1227EtLexie926>(tete)) return true;
    }
    // 6.
    if (rel489) {
        if (tete->DernierNoeudSatisfait(&NoyauEstLexie1112)) return true;
        if (FilsGaucheDeCategorie(rel, fonction::attributDuSujet, 126) && !rel->ACooccurrence(2616, 2, 1, false, false))
            return true;
    }
    // 7.
    if (rel->DonneCategorie() == 477) {
        // Both outcomes return, so a 477 clause does not reach the later steps. It is kept only
        // for a head whose left child 138 carries mark 0x20000; without that child, or without the
        // mark on it, the head is excluded.
        SArbre* f138 = FilsGauche(tete, 138);
        return !(f138 != nullptr && AMarque(f138, 0x20000));
    }
    // 8.
    if (AutreEtendue<&MotEstLexie826>(tete) && DeterminantEstCategorieArbre255(tete)) return true;
    // 9.
    if (categorie == 334 && !neutre && EstPronom407IntroduitLexie642(FilsDroit(tete, 108))) return true;
    // 10.
    if (!VerifieAntecedentDemonstratif120(tete, rel)) return true;
    // 11.
    if (DeClasse(tete, 583) && !mot->EstLexie(lexie::unNombre) && DeCategorie(FilsDroit(tete, 106), {407}) && neutre)
        return true;
    // 12.
    if (mot->ATraitSemantique(1862)) {
        SArbre* f38 = FilsDroit(tete, 38);
        // The contiguity is measured from the head word of child 38, not from that of the
        // antecedent, because this child stands between the two.
        if (f38 != nullptr && AutreLectureDeCategorie(f38, 17) && rel489 && NoyauFinitOuCommence(f38, rel)) return true;
    }
    // 13.
    if (mot->EstLexie(1112)) return true;
    // 14.
    if (FilsDroit(tete, 137) != nullptr && tete->BordDroitSatisfait(&EstClasse602) &&
        (rel489 || DeCategorie(rel, {455, 481})) && neutre)
        return true;
    // 15.
    if (classe632) {
        if (rel489 && Cond80Relative(tete, rel)) return true;
        if (AutreEtendue<&MotEstNom45HorsTraits1223a1227EtLexie926>(tete)) return true;
    }
    // 16, 17.
    if (rel->DonneCategorie() != 455 || !neutre) return false;
    return tete->EstCoordinationDeSorte1() && tete->DernierNoeudSatisfait(&EstPronomPersonnel109SansFils);
}

// Each condition below starts with this test, because the later code and AntecedentExclutRelative
// dereference both head words directly.
bool AvecDeuxNoyaux(SArbre* tete, SArbre* rel)
{
    return AvecNoyau(tete) && AvecNoyau(rel);
}

// The end of the conditions that withhold the clause's mark 0x80 from the
// new node.
void RetiensMarque80(SArbre* rel)
{
    if (AMarque(rel, 0x80)) AjouteMarquesNonHeritees(0x80);
}

}  // namespace

// ---- Function 248: the antecedent and its clause. ----

bool Cond248Relative482(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (EstLexie(tete, 1020)) return false;
    // The node compared with the antecedent is the first one found among right child 206, left
    // subject and left direct object. Its origin is remembered because a 206 is judged by lexeme
    // whatever its category.
    SArbre* x = FilsDroit(rel, 206);
    const bool de206 = x != nullptr;
    if (x == nullptr) x = FilsGauche(rel, fonction::sujet);
    if (x == nullptr) x = FilsGauche(rel, fonction::objetDirect);
    if (x == nullptr) return false;
    if (x->DonneCategorie() == 360 || de206) {
        // A different lexeme, or a missing head word, weighs the candidate at 50 but does not
        // refuse it.
        if (x->DonneNoyau() == nullptr || !x->DonneNoyau()->MemeLexieHorsListeC(tete->DonneNoyau()))
            PondereCandidat(50, true);
    } else {
        // Outside the lexeme comparison the node must be a 142, whose gender should match the
        // antecedent's: a masculine form after a feminine noun stays possible, at 85.
        if (x->DonneCategorie() != 142) return false;
        if (x->DonneGenre() != tete->DonneGenre()) PondereCandidat(85, true);
    }
    if (!rel->EstDetache()) return false;
    if (!PondereSelonComplements248_206_87(tete, rel)) return false;
    return EstVerbeParticipeAdmis(rel);
}

bool Cond248DemonstratifRelative(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (!EstLexie(tete, lexie::celui)) return false;
    if (!PondereSelonComplements248_206_87(tete, rel)) return false;
    if (!EstVerbeParticipeAdmis(rel)) return false;
    // Of the clauses after this demonstrative, a 454 alone has its mark 0x80 withheld, and this is
    // done once all the tests have passed.
    if (rel->DonneCategorie() == 454) RetiensMarque80(rel);
    return true;
}

bool Cond248Relative487(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    // A head of category 45 takes this clause only when the clause is neutral; heads of other
    // categories are not concerned.
    if (EstNom(tete) && !Neutre(rel)) return false;
    if (!VerifieAntecedentDemonstratif120(tete, rel) || !PondereSelonComplements248_206_87(tete, rel) ||
        !EstVerbeParticipeAdmis(rel))
        return false;
    // A determined cardinal is refused with a left child 234 or 289, neutral clause or not, which
    // is stricter than VerifieRelativeCommune. Without them it still needs sense 1511 or 1466.
    if (EstCardinalDetermine(tete, false, false)) {
        if (FilsGauche(tete, 234) != nullptr || FilsGauche(tete, 289) != nullptr) return false;
        if (AUnSens(tete, 1511)) return true;
        return AUnSens(tete, 1466);
    }
    return true;
}

bool Cond248Relative453(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (EstNom(tete) && !Neutre(rel)) return false;
    if (EstCategorieArbre370PronomRelatif145(tete) || EstLexie(tete, 1020)) return false;
    // Any determiner of trait 1072 under a 370 refuses here, whatever its number; the 484 and 486
    // conditions use the narrower test limited to possible singulars.
    if (tete->DonneCategorie() == 370 && ATrait(FilsGauche(tete, fonction::determinant), 1072)) return false;
    return VerifieRelativeCommune(tete, rel);
}

bool Cond248Relative454(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (EstLexie(tete, 1020)) return false;
    // Looser than the 453 condition: a noun that has a significant child may take a clause that is
    // not neutral; only the bare noun is refused.
    if (EstNom(tete) && tete->SansFilsSignificatif(false) && !Neutre(rel)) return false;
    if (!VerifieRelativeCommune(tete, rel)) return false;
    if (tete->DonneCategorie() == 370) {
        if (EstCategorie(tete, 145) || ATrait(FilsGauche(tete, fonction::determinant), 1072)) return false;
    }
    // A head of sense 1677 or 1862 is accepted as it is.
    if (AUnSens(tete, 1677) || AUnSens(tete, 1862)) return true;
    // A head of senses 1511 and 1645 is refused, one of 1511 alone goes on, and one that also has
    // 1862 has already been accepted above, without the weighing or the withheld mark below.
    if (!AUnSens(tete, 1511) || AUnSens(tete, 1645)) return false;
    if (rel->BordGaucheSatisfait(&EstCategorie143AvecValeur529)) PondereCandidat(85, true);
    RetiensMarque80(rel);
    return true;
}

bool Cond248Tete286Relative(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (FilsDroit(tete, 136) != nullptr) return false;
    if (!PondereSelonComplements248_206_87(tete, rel) || !EstVerbeParticipeAdmis(rel)) return false;
    if (EstLexie185SubjonctifSujetLexie118(rel, true) || Lexie189Sur493(rel)) return false;
    if (FilsGauche(rel, 243) != nullptr && Neutre(rel)) PondereCandidat(75, true);
    SArbre* d = FilsGauche(tete, fonction::determinant);
    // A 477 clause must be neutral and its head must have a determiner without trait 1072. It
    // returns here, so the delimitation rules below do not apply to it.
    if (rel->DonneCategorie() == 477) {
        if (!Neutre(rel) || d == nullptr) return false;
        return !ATrait(d, 1072);
    }
    // A determiner of trait 1072 requires a delimited clause. Category 482 requires it too,
    // whatever the determiner; other clauses are accepted.
    if (d != nullptr && ATrait(d, 1072)) return rel->EstDetache();
    if (rel->DonneCategorie() == 482) return rel->EstDetache();
    return true;
}

bool Cond248Classe616Relative487(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (!ATrait(tete, 1432) || tete->DonneCategorie() == 227 || !EstVerbeParticipeAdmis(rel)) return false;
    // The category of the new node is that of the head, except that a 121 becomes 334. It is
    // written before the final test, which both weighs and decides.
    MetsCategorieCandidat(EstCategorie(tete, 121) ? 334 : tete->DonneCategorie());
    return PondereSelonComplements248_206_87(tete, rel);
}

bool Cond248Pronom129Relative486(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (!ATrait(tete, 1436)) return false;
    return PondereSelonComplements248_206_87(tete, rel);
}

bool Cond248Relative480(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (AntecedentExclutRelative(tete, rel) || !VerifieRelativeCommune(tete, rel)) return false;
    // The weighing at 85 applies to every accepted pair; the further one at 50 is spared to heads
    // with trait 192 or lexeme 690.
    PondereCandidat(85, true);
    if (ATrait(tete, 192) || EstLexie(tete, 690)) return true;
    PondereCandidat(50, true);
    return true;
}

// Clauses 453 and 454 get the strictest treatment: unless the name is a place or a person, it
// needs one of four senses and a preposition before it that suits that sense. Clauses 482 and 486
// need sense 1645; the others are accepted with a lower weight when nothing supports them.
bool Cond248NomPropreRelative(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (!PondereSelonComplements248_206_87(tete, rel)) return false;
    if (EstLexie185SubjonctifSujetLexie118(rel, true)) return false;
    if (ATrait(tete, 1218) || ATrait(tete, 1212)) return false;
    if (!EstVerbeParticipeAdmis(rel) || Lexie189Sur493(rel)) return false;
    if (FilsGauche(rel, 243) != nullptr) PondereCandidat(50, true);
    if (Neutre(rel)) PondereCandidat(90, true);
    const uint16_t c = rel->DonneCategorie();
    if (c == 454) RetiensMarque80(rel);
    if (c == 453 || c == 454) {
        if (NoyauEstNomPropreLieuOuPersonne(tete)) return true;
        const Mot* mot = tete->DonneNoyau();
        uint16_t sens = 0;
        // The order of the list decides when a name has several of these senses. A name with 1692
        // and 1532 is judged by the rule for 1692, so lexeme 518 is not required of its
        // preposition.
        for (uint16_t s : {1645, 1692, 1532, 1774})
            if (mot->ATraitSemantique(s)) {
                sens = s;
                break;
            }
        if (sens == 0) return false;
        // Looks for a preposition before the name; a name that has none is refused.
        const Mot* w = tete->ChercheMotPrecedent(&Rappel<&MotEstPreposition4>, nullptr);
        if (w == nullptr) return false;
        // The preposition must first have trait 1340 or sense 1677, and «entre» is refused in all
        // cases; the switch then refines the choice by sense.
        if ((!w->ATrait(1340) && !w->ATraitSemantique(1677)) || w->EstLexie(lexie::entre)) return false;
        switch (sens) {
            case 1645:
                return w->ATrait(1257) || w->EstLexie(lexie::surPreposition) || w->EstLexie(518) || w->EstLexie(1081);
            case 1692:
                // For sense 1692, trait 1255 on the preposition refuses. «En» is accepted only if
                // the name also has sense 1667; the remaining prepositions pass.
                if (w->ATrait(1255)) return false;
                if (!w->EstLexie(lexie::enPreposition)) return true;
                return mot->ATraitSemantique(1667);
            case 1532: return w->EstLexie(518);
            default:
                // Here the sense is 1774, the last of the list: lexeme 518 and «en» are refused,
                // any other preposition that passed the first filter is accepted.
                if (w->EstLexie(518)) return false;
                return !w->EstLexie(lexie::enPreposition);
        }
    }
    if (c == 482 || c == 486) return PondereSiSemantique1645Sans1783(tete);
    // The call comes first for its effect: a name of sense 1645 without 1783 is weighed at 85 and
    // skips the 95. A place or person name without 1645 is left at its weight.
    if (!PondereSiSemantique1645Sans1783(tete) && !NoyauEstNomPropreLieuOuPersonne(tete)) PondereCandidat(95, true);
    return true;
}

bool Cond248Relative484(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (EstLexie(tete, 1020) || (EstNom(tete) && !Neutre(rel))) return false;
    if (EstCategorieArbre370PronomRelatif145(tete) || !VerifieAntecedentDemonstratif120(tete, rel)) return false;
    const uint16_t c = rel->DonneCategorie();
    if (c == 485) {
        if (!rel->EstDetache()) return false;
        // For a 485, the group found in the clause must have the antecedent's lexeme; a group
        // without a head word counts as different. When no such group is found, nothing is
        // refused.
        SArbre* fils = rel->DonneFilsGaucheSatisfaisantCode(&AFils113EtFonctionParmi52_164);
        if (fils != nullptr &&
            (fils->DonneNoyau() == nullptr || !fils->DonneNoyau()->MemeLexieHorsListeC(tete->DonneNoyau())))
            return false;
    }
    if (c == 496 && !rel->EstDetache()) return false;
    if (c == 484 && rel->UnFilsSatisfaitDansSousArbre(&EstCategorieArbre138) && EstLexie(tete, 566)) {
        SArbre* d = nullptr;
        if (tete->FonctionsFilsParmi(&d, nullptr, false, fonction::determinant) && d != nullptr &&
            EstNombreTrait1066Introduit(d, 1))
            PondereCandidat(50, true);
    }
    if (EstDetermineTrait1072SingulierHorsValeur32(tete)) {
        // A head of sense 1645 is refused unless it also has 1511. With both senses, or without
        // 1645, the pair remains possible and a neutral clause costs a weighing at 50.
        if (AUnSens(tete, 1645) && !AUnSens(tete, 1511)) return false;
        if (Neutre(rel)) PondereCandidat(50, true);
    }
    return VerifieRelativeCommune(tete, rel);
}

bool Cond248Relative486(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    // The singular determiner of trait 1072 refuses outright here, where the 484 condition may
    // merely weigh it.
    if (EstLexie(tete, 1020) || (EstNom(tete) && !Neutre(rel)) || EstCategorieArbre370PronomRelatif145(tete) ||
        !VerifieAntecedentDemonstratif120(tete, rel) || EstDetermineTrait1072SingulierHorsValeur32(tete))
        return false;
    if (!VerifieRelativeCommune(tete, rel)) return false;
    // The first matching branch wins: senses 1466 and 1645 together give 75, 1645 or 10191 without
    // 1466 leaves the weight alone, and none of the three gives 25.
    if (AUnSens(tete, 1466)) {
        PondereCandidat(75, true);
    } else if (!AUnSens(tete, 1645) && !AUnSens(tete, 10191)) {
        PondereCandidat(25, true);
    }
    return true;
}

// The general condition, reused by those for 493, 624, 490 and head 407 and, for the subject, by
// Cond249RelativeDuSujet. Most of its tests lower the weight rather than refuse, so a change to
// one of them affects all those callers.
bool Cond248Relative(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (AntecedentExclutRelative(tete, rel)) return false;
    const Mot* mot = tete->DonneNoyau();
    const uint16_t c = rel->DonneCategorie();
    const bool rel489 = Relative489a493(rel);
    const bool neutre = Neutre(rel);
    // A bare noun that opens the sentence, followed by a clause that closes it, may instead be an
    // imperative with its clause when the word has that other reading; the noun reading is
    // therefore weighed at 85.
    if (EstNom(tete) && tete->SansFilsSignificatif(false) && tete->EstEnDebutDePhrase() && rel489 &&
        rel->EstEnFinDePhrase() && AutreEtendue<&MotEstVerbeImperatif>(tete))
        PondereCandidat(85, true);
    if (c == 481) {
        const bool b = rel->UnFilsGaucheSatisfait(&EstCategorie126OuPronom136Valeur529);
        if (mot->ATrait(2481) && b) PondereCandidat(50, true);
        const bool f64 = FilsGaucheDeCategorie(rel, 64, 136);
        if (f64 && !NoyauEstLexie673Ou803(tete)) PondereCandidat(60, true);
        if (!AMarque(rel, 0x200000) && (f64 || FilsGaucheDeCategorie(rel, 164, 136))) {
            SArbre* v = rel->DonneNoeudVerbal();
            SArbre* s = FilsGauche(rel, fonction::sujet);
            // The clause's verb is plural only (2), while its own subject can be singular and the
            // antecedent can be plural, so the agreement casts doubt on the subject. A left child
            // 126, or a 136 of the right level, then refuses; otherwise the weight is 75 if the
            // pair spans the sentence and 85 if not.
            if (v != nullptr && v->DonneNombre() == 2 && EstVerbeATempsMarque(v) && DeCategorie(s, {511, 68}) &&
                PeutEtreSingulier(s) && tete->DonneCategorie() == 511 && PeutEtrePluriel(tete) &&
                !tete->EstCoordination()) {
                if (b) return false;
                if (!tete->EstEnDebutDePhrase())
                    PondereCandidat(85, true);
                else
                    PondereCandidat(rel->EstEnFinDePhrase() ? 75 : 85, true);
            }
        }
    } else if (rel489) {
        if (FilsDroit(tete, 85) != nullptr && EstNomAvecComplementDeLocution(tete, true)) PondereCandidat(85, true);
        if (mot->ExisteAutreLectureDeCategorie(131)) PondereCandidat(80, true);
        // The three situations share one weighing: a head that meets two of them is still weighed
        // at 50 once.
        if ((EstLexie508DetermineSingulierContigu(tete) && EstEnDebutOuPrecedeDeVirgule(tete)) ||
            (mot->EstLexie(617) && EstGroupeNomDetermine305OuNomPrecede(tete)) ||
            (mot->ATraitSemantique(1862) && !tete->ADeterminant()))
            PondereCandidat(50, true);
        SArbre* d = nullptr;
        if (mot->ATrait(2481) && OctetTraitMot(mot, 2481) == 0x80 && neutre &&
            tete->FonctionsFilsGauchesParmi(&d, nullptr, false, fonction::determinant, 137, 138)) {
            // The determiner is fetched again by its function, so the variable denotes it whatever
            // the preceding call wrote there.
            d = FilsGauche(tete, fonction::determinant);
            SArbre* f138 = FilsGauche(tete, 138);
            if (d != nullptr && NoyauATrait1066EtNombre(d, 1) && (f138 == nullptr || !AModifieurGauche18Admis(f138))) {
                const uint16_t modes = rel->DonneModes();
                // Moods are bits, 1 the indicative and 2 the subjunctive. Lexeme 190 or a mood of
                // exactly 2 gives 70; an ambiguous mood of 3 gives 80; a mood of exactly 1 gives
                // 90 when tense bit 1 is set, and no weighing otherwise.
                if (mot->EstLexie(190) || modes == 2)
                    PondereCandidat(70, true);
                else if ((modes & 2) != 0)
                    PondereCandidat(80, true);
                else if (modes == 1 && (rel->DonneTemps() & 1) != 0)
                    PondereCandidat(90, true);
            }
        }
        if (tete->DonneCategorie() == 511 && ComplementRelatif489Valide(tete, rel)) {
            if (EstLexie110AvecComplement78Contigu(rel) || rel->BordDroitSatisfait(&EstLexie110AvecComplement78Contigu))
                PondereCandidat(50, true);
        }
        if (c != 491 && mot->ATrait(576) && EstDeterminantATrait1064Singulier(FilsGauche(tete, fonction::determinant)))
            PondereCandidat(90, true);
        const uint16_t modes = rel->DonneModes();
        // The finite verb must have the subjunctive bit without the indicative one: modes 2
        // passes, modes 3 does not.
        if (rel->DonneNoyau()->EstVerbeFini() && (modes & 1) == 0 && (modes & 2) != 0 &&
            tete->DernierNoeudSatisfait(&AAutreLecture17Trait2339))
            PondereCandidat(50, true);
    }
    if (c == 455) {
        SArbre* a = FilsDroit(rel, fonction::attributDuSujet);
        // The adjective's gender must differ from both gender values of the antecedent, and an
        // adjective of variable gender is not tested. The mismatch then counts only if the clause
        // is coordinated (35) or does not touch the antecedent (50); both weighings can apply.
        if (EstCategorie(a, 51) && !a->EstGenreVariable() && tete->DonneGenre() != a->DonneGenre() &&
            tete->DonneGenreOctet() != a->DonneGenre() && !mot->ATrait(1389)) {
            if (rel->EstCoordination()) PondereCandidat(35, true);
            if (!NoyauFinitOuCommence(tete, rel)) PondereCandidat(50, true);
        }
    }
    const Mot* motRel = rel->DonneNoyau();
    // The two exceptions match the conditions that demand these senses: a 490 clause requires 1703
    // or 1717, and class 624 is normally attached to sense 1862. Both halves together give a
    // single weighing.
    if ((NoyauEstSemantique1703Ou1717(tete) && c != 490 &&
         (motRel->ATrait(2638) || rel->UnFilsSatisfaitDansSousArbre(&NoyauATrait2638))) ||
        (AUnSens(tete, 1862) && !DeClasse(rel, 624) &&
         (motRel->ATrait(2639) || rel->UnFilsSatisfaitDansSousArbre(&NoyauATrait2639))))
        PondereCandidat(85, true);
    if (tete->DonneCategorie() == 370) {
        // A delimited clause is refused if the head word is a 145. One that is not delimited must
        // be neutral, and is weighed at 50 after a singular determiner of trait 1072.
        if (rel->EstDetache()) {
            if (mot->EstCategorie(145, false)) return false;
        } else {
            if (!neutre) return false;
            if (EstDetermineTrait1072SingulierHorsValeur32(tete)) PondereCandidat(50, true);
        }
    }
    return VerifieRelativeCommune(tete, rel);
}

bool Cond248Relative493(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    // This lexeme needs a determined noun of trait 2514 before the general condition is tried;
    // other 493 clauses go straight to it.
    if (EstLexie(rel, lexie::faire) && !EstNomTrait2514Determine(tete, false, true)) return false;
    return Cond248Relative(tete, rel);
}

bool Cond248Relative624(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    // The head must have sense 1862, with one exception: lexeme 576 followed by a 479 clause.
    if (!AUnSens(tete, 1862) && !(EstLexie(tete, 576) && rel->DonneCategorie() == 479)) return false;
    if (NoyauEstCardinalHorsLexie1137NonUn(FilsGauche(tete, fonction::determinant))) return false;
    if (FilsDroit(tete, 87) != nullptr || FilsDroit(tete, 206) != nullptr) return false;
    return Cond248Relative(tete, rel);
}

bool Cond248Relative490(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (EstCategorieArbre370PronomRelatif145(tete)) return false;
    // The clause needs a head of sense 1717 or 1703; the general condition in turn leaves 490 out
    // of its weighing on these senses.
    if (!AUnSens(tete, 1717) && !AUnSens(tete, 1703)) return false;
    return Cond248Relative(tete, rel);
}

bool Cond248Tete407Relative(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (EstLexie(rel, lexie::faire) && !EstNomTrait2514Determine(tete, false, true)) return false;
    if (tete->DonneCategorie() == 391 && FilsDroit(tete, 92) != nullptr) return false;
    if (!tete->EstCoordination()) return false;
    // All the listed functions are passed in one call; a head that fails this test is refused
    // before the general condition can weigh anything.
    if (!tete->FonctionsFilsParmi(nullptr, nullptr, false, 85, 138, 137, fonction::determinant, 223, 224, 227))
        return false;
    if (!Cond248Relative(tete, rel)) return false;
    // The test is for exactly plural: a 455 clause whose number is singular (1) or undecided (3)
    // is weighed at 90 after the coordinated head.
    if (rel->DonneCategorie() == 455 && rel->DonneNombre() != 2) PondereCandidat(90, true);
    return true;
}

bool Cond248PronomRelative(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    const Mot* mot = tete->DonneNoyau();
    const uint16_t c = rel->DonneCategorie();
    const bool neutre = Neutre(rel);
    const bool detache = rel->EstDetache();
    // 1-3.
    if (!EstVerbeParticipeAdmis(rel)) return false;
    if (mot->EstCategorie(117, false) && c == 455 && rel->EstVerbe() &&
        (ATrait(rel, 2670) || (ATrait(rel, 2082) && AMarque(rel, 0x4))))
        return false;
    if (mot->EstCategorie(109, false) && mot->EstMarque315()) return false;
    // 4-6.
    const bool classe624 = DeClasse(rel, 624);
    // Class 624 attaches to a pronoun only when neutral and after «celui»; it then gives the new
    // node category 334 at the end of the function.
    if (classe624 && (!neutre || !mot->EstLexie(lexie::celui))) return false;
    if (EstLexie185SubjonctifSujetLexie118(rel, true)) return false;
    if (tete->DonneCategorie() == 129 && DeCategorie(FilsDroit(tete, 108), {407, 405}) && neutre) return false;
    // 7.
    if (mot->EstLexie(1114)) {
        if (c != 455 && c != 486) return false;
    } else if (Lexie189Sur493(rel)) {
        return false;
    }
    // 8.
    if (c == 489 && !AMarque(rel, 0x200000) && tete->DonneCategorie() == 129 &&
        FilsGaucheDeCategorie(rel, fonction::attributDuSujet, 126))
        return false;
    if (Relative489a493(rel) && NoyauEstPronom130_119_121_131_132(tete) &&
        rel->DernierNoeudSatisfait(&NoyauEstLexie597SansMarque100000))
        return false;
    // 9.
    if (!mot->EstCategorie(109, false) || !(detache || c == 455)) {
        if (!(mot->ATrait(1434) || (mot->ATrait(1436) && c == 486))) {
            if (!mot->ATrait(1435) || !detache) return false;
        }
    }
    // 10, 11.
    if (!detache) {
        // Lexemes 503 and 504 cost weight only before a clause that is not delimited; a delimited
        // one leaves them as they are.
        if (mot->EstLexie(504))
            PondereCandidat(85, true);
        else if (mot->EstLexie(503))
            PondereCandidat(70, true);
    }
    if (!PondereSelonComplements248_206_87(tete, rel)) return false;
    // 12.
    if (FilsGauche(rel, 243) != nullptr) PondereCandidat(75, true);
    if (DeClasse(tete, 616)) {
        if (EstCoordinationGenre1OuMarque24(rel)) PondereCandidat(50, true);
        if (mot->EstCategorie(117, false) && c == 489 && neutre &&
            FilsGaucheDeCategorie(rel, fonction::attributDuSujet, 126) &&
            rel->DernierNoeudSatisfait(&EstLexie185Subjonctif) &&
            lectures_noeud::Apres<&MotEstParticipeHorsTraits1223a1227>(rel))
            PondereCandidat(Avant<&MotEstPreposition5>(tete) ? 50 : 75, true);
    }
    // 13, 14.
    if (mot->EstCategorie(109, false)) {
        if (tete->DonnePersonnes() != 2 && (c == 489 || c == 493)) {
            if (EstLexie(rel, lexie::etre) && rel->DonneModes() == 2 && rel->DonnePersonnes() == 4)
                PondereCandidat(75, true);
            if (neutre) PondereCandidat(50, true);
        }
        // Persons are bits, so a zero intersection means no person in common: 1 against 4 gives 0
        // and is weighed at 75, 5 against 4 gives 4 and is not. At the start of a sentence the
        // disagreement is ignored.
        if ((tete->DonnePersonnes() & rel->DonnePersonnes()) == 0 && !tete->EstEnDebutDePhrase())
            PondereCandidat(75, true);
    }
    // 15.
    if (classe624) {
        MetsCategorieCandidat(334);
    } else {
        // Words 121 and 227 give the new node category 334, as class 624 does; the other pronouns
        // pass on the category of their node.
        MetsCategorieCandidat(mot->EstCategorie(121, false) || mot->EstCategorie(227, false) ? 334
                                                                                             : tete->DonneCategorie());
    }
    return true;
}

// ---- Functions 249 to 252. ----

bool Cond249RelativeDuSujet(SArbre* verbe, SArbre* rel)
{
    // The clause follows the verb but is judged against the verb's left subject: the switch hands
    // the subject to the 248 condition for the clause's category, which also checks that the
    // subject has a head word. Its weighings stay on this candidate.
    if (!AvecDeuxNoyaux(verbe, rel)) return false;
    const uint16_t c = rel->DonneCategorie();
    if ((c == 489 || c == 493) && verbe->DernierNoeudSatisfait(&NoyauEstLexie1112)) return false;
    SArbre* s = FilsGauche(verbe, fonction::sujet);
    if (s == nullptr || !DeClasse(s, 633)) return false;
    const bool sujetAntecedent = DeCategorie(s, {120, 334, 511}) || DeClasse(s, 583);
    bool admis = false;
    switch (c) {
        case 455:
        case 481:
        case 489:
        case 493: admis = sujetAntecedent && Cond248Relative(s, rel); break;
        case 482:
        case 483: admis = DeCategorie(s, {511, 334}) && Cond248Relative482(s, rel); break;
        case 484:
        case 485: admis = sujetAntecedent && Cond248Relative484(s, rel); break;
        case 486: admis = sujetAntecedent && Cond248Relative486(s, rel); break;
        default: return false;
    }
    if (!admis) return false;
    // A clause separated from its subject by the verb must reach the end of the sentence. One that
    // is not neutral is then accepted without further weighing.
    if (!rel->EstEnFinDePhrase()) return false;
    if (!Neutre(rel)) return true;
    // A neutral clause is accepted for these categories at 75; a neutral 482, 483, 485 or 486 is
    // refused.
    if (Parmi(c, {455, 481, 484, 489, 493})) {
        PondereCandidat(75, true);
        return true;
    }
    return false;
}

bool Cond250VerbeRelative(SArbre* verbe, SArbre* rel)
{
    if (!AvecDeuxNoyaux(verbe, rel)) return false;
    if (!VerifieVerbeFini(verbe, rel) || !EstVerbeParticipeAdmis(rel)) return false;
    if (EstLexie185SubjonctifSujetLexie118(rel, true) || EstLexie185InfinitifAvecInfinitifLexie185(verbe, rel) ||
        Lexie189Sur493(rel))
        return false;
    // Without a personal pronoun 146 the verb must have a mood of exactly 16 and the secondary
    // mark must be obtained. That call is made only after the mood has passed, because it acts on
    // the candidate.
    if (!verbe->UnFilsSatisfait(&NoyauEstPronomPersonnel146)) {
        PondereCandidat(80, true);
        if (verbe->DonneModes() != 16 || !AjouteMarqueSecondaire4SiDrapeauPhrase8()) return false;
    }
    // The first complement found stands for the antecedent: direct object, then function 271, then
    // attribute. A verb with none of them is refused.
    SArbre* p = Fils(verbe, fonction::objetDirect);
    if (p == nullptr) p = Fils(verbe, 271);
    if (p == nullptr) p = Fils(verbe, fonction::attributDuSujet);
    if (p == nullptr) return false;
    if (rel->DonneCategorie() == 482 && Neutre(rel)) return false;
    if (notation_conditions::CooccurrencesPaire() != 0) PondereCandidat(50, true);
    // A pronoun complement, or a verb with nothing on its right, accepts at once and escapes both
    // the contiguity test and the weighing at 80 below.
    if (p->DonneCategorie() == 146 || verbe->SansFilsDroit(false)) return true;
    // A complement that touches the clause is refused here, since this condition links the clause
    // to the verb across something that separates them.
    if (FinitOuCommence(p, rel)) return false;
    if (verbe->UnFilsSatisfaitCode(&EstPronom146HorsFonction163) &&
        !verbe->UnFilsDroitSatisfaitCode(&EstFils74Quantifiable))
        return false;
    PondereCandidat(80, true);
    return true;
}

bool Cond251Relative(SArbre* tete, SArbre* rel)
{
    if (!AvecDeuxNoyaux(tete, rel)) return false;
    if (Lexie189Sur493(rel)) return false;
    // The right child 25 is what makes this attachment possible; a head without one is refused
    // whatever the clause.
    return FilsDroit(tete, 25) != nullptr && EstVerbeParticipeAdmis(rel);
}

bool Cond252SujetMisEnRelief(SArbre* verbe, SArbre* rel)
{
    if (!AvecDeuxNoyaux(verbe, rel)) return false;
    SArbre* a = FilsDroit(verbe, fonction::attributDuSujet);
    // The verb must have an attribute on its right and pass the test on lexeme 185 without right
    // child 11. The null test comes first, since the attribute is handed to that second test.
    if (a == nullptr || !EstVerbeLexie185SansFilsDroit11(verbe, a)) return false;
    // A conjunction 167 in the clause lowers the weight only if the verb carries mark 0x100; it
    // does not refuse the pair.
    if (rel->UnFilsSatisfait(&NoyauEstConjonction167) && AMarque(verbe, 0x100)) PondereCandidat(85, true);
    return true;
}
