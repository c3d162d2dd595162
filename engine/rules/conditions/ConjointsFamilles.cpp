/*
 * Decides, family by family, whether a new conjunct may join a coordination, and holds the small
 * word and node tests those decisions draw on. The acceptance functions compare two nodes by
 * category, modes, marks, lexeme and position; false is a veto, true lets the candidate stand.
 * Besides the verdict they act through calls: PondereCandidat weakens the candidate when its
 * condition holds, and ChoisitCategorieCoordination sets the category taken. These calls sit in
 * the middle of a decision, so reordering tests around them changes what has already been applied
 * when a veto returns. Persons, numbers and modes are bit masks, mostly compared with & for a
 * shared value.
 */
#include "engine/rules/conditions/ConjointsFamilles.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsGenreNombre.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/Coordonnables.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::CommeCoordination;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

// Another reading of the head word over the same span passes the test.
template <bool (*F)(const Mot*)>
bool AutreLecture(SArbre* noeud)
{
    // A node without a head word has no other reading to try, so it gives false before the search.
    // Rappel adapts the plain word test to the callback form, and the null argument shows that the
    // test needs no context.
    return Noyau(noeud) != nullptr && noeud->AAutreLectureMemeEtendue(&Rappel<F>, nullptr);
}

// A plain node counts 0, not 1. A test "== 1" therefore refuses plain nodes, while a test "> 1"
// used as a veto lets them through; the callers below use both forms.
uint16_t NbCoordonnes(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    return c != nullptr ? c->DonneNbCoordonnes() : 0;
}

// The last conjunct of a coordination; a plain node stands for itself.
SArbre* DernierCoordonne(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    SArbre* dernier = c != nullptr ? c->DonneDernierCoordonne() : nullptr;
    return dernier != nullptr ? dernier : noeud;
}

// Every conjunct (a plain node: the node itself) passes the test.
bool TousCoordonnes(SArbre* noeud, PredicatNoeud test)
{
    const Coordonnant* c = CommeCoordination(noeud);
    return c != nullptr ? c->TousCoordonnesSatisfont(test) : test(noeud);
}
// At least one conjunct passes the test against the other node; a plain node is tested itself. The
// other node is handed on unchanged, so the test must cope with whatever the caller gives.
bool UnCoordonneAvec(SArbre* noeud, PredicatAvecNoeud test, SArbre* autre)
{
    const Coordonnant* c = CommeCoordination(noeud);
    return c != nullptr ? c->UnCoordonneSatisfaitAvec(test, autre) : test(noeud, autre);
}

uint16_t GenreMot(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr ? mot->DonneGenre() : 0;
}

bool Classe(uint16_t categorie, int classe)
{
    return EstCategorieDeClasse(categorie, classe);
}

bool AFils(SArbre* noeud, uint16_t fonction)
{
    return Fils(noeud, fonction) != nullptr;
}

// The callback value carries a node pointer. The caller must pack an SArbre* into it, as
// AccepteParticipesCoordonnes does, because the cast back checks nothing.
bool EstMemeCategorieValeur(SArbre* noeud, ValeurArbre autre)
{
    return EstMemeCategorie(noeud, reinterpret_cast<SArbre*>(autre));
}

bool AMarque20(SArbre* noeud)
{
    return AMarque(noeud, 0x20);
}

// A reading of the dependant's lexeme (the argument) among the other
// readings of the head word.
bool EstMemeLexieMot(Mot* candidat, Mot* /*reference*/, void* argument)
{
    // The argument must be a head word, not a node: the cast from void* is unchecked. A null one
    // is tolerated and gives false.
    const Mot* autre = static_cast<const Mot*>(argument);
    return candidat != nullptr && autre != nullptr && candidat->MemeLexieHorsListeC(autre);
}

bool MotEstInterjection1346(const Mot* mot)
{
    return mot != nullptr && mot->DonneCategorie() == 1 && mot->ATrait(1346);
}

bool NomSimpleAccordeAvec(Mot* mot, void* argument)
{
    // Here the void* argument is a node, unlike in EstMemeLexieMot where it is a word; the two
    // callbacks are not interchangeable.
    return MotEstNomSimpleAccordeEnNombre(mot, static_cast<SArbre*>(argument));
}

}  // namespace

// ---------------------------------------------------------------------------
// Word tests

bool MotEstDeterminantOuNombre(const Mot* mot)
{
    return MotEstDeterminant(mot) || MotEstNumeralCardinalOuNombre71(mot);
}

bool MotEstPreposition4HorsLexie263(const Mot* mot)
{
    return mot != nullptr && mot->DonneCategorie() == 4 && !mot->EstLexie(lexie::par);
}

bool MotEstLexie263(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(lexie::par);
}

// Both conditions count: a word worth 1 in another category fails, and so does a word of category
// 71 with another value.
bool MotEstNombreUn(const Mot* mot)
{
    return mot != nullptr && mot->DonneCategorie() == 71 && mot->DonneValeurNombre() == 1;
}

bool MotEstNomSimpleAccordeEnNombre(const Mot* mot, SArbre* noeud)
{
    // Agreement means overlapping number masks, not equal ones: a node with 3 agrees with a word
    // carrying 1 or 2, whereas 1 against 2 gives 0 and fails.
    return mot != nullptr && noeud != nullptr && MotEstNomSimple(mot) &&
           (noeud->DonneNombre() & mot->DonneNombre()) != 0 && !mot->ANiveau1A5();
}

// ---------------------------------------------------------------------------
// Small node tests

bool EstInterrogatifOuGroupe437Marque800(SArbre* noeud, uint16_t categorie)
{
    // The category is the caller's choice and need not be the node's current one; the node serves
    // only for the null check and for the mark that category 437 requires.
    if (noeud == nullptr) return false;
    return (Classe(categorie, 604) && !Classe(categorie, 615)) || (categorie == 437 && AMarque(noeud, 0x800));
}

bool EstGroupe511AvecDeterminant255(SArbre* coordination, uint16_t categorie, SArbre* dependant)
{
    if (coordination == nullptr || dependant == nullptr || categorie != 511) return false;
    // The coordination must hold exactly one conjunct so far, so the test can only succeed when
    // the second one is being added.
    if (!coordination->EstCoordinationDeSorte4() || NbCoordonnes(coordination) != 1) return false;
    if (!EstGroupe370Lexie133Introduit6(dependant)) return false;
    const SArbre* determinant = FilsGauche(coordination, fonction::determinant);
    return determinant != nullptr && determinant->DonneCategorie() == 255;
}

bool EstCoordinationDeType8Ou4SiMemeCategorie(SArbre* coordination, bool meme)
{
    return meme && coordination != nullptr &&
           (coordination->EstCoordinationDeSorte8() || coordination->EstCoordinationDeSorte4());
}

bool EstNombreNonMarque1069(SArbre* noeud)
{
    return noeud != nullptr && NoyauATrait1069HorsSemantique1641Et1668(noeud) && NoyauATrait1069DeValeur128(noeud);
}

// Number test for a single node or, when `coordonnes` is set, for a whole coordination.
bool PeutEtrePluriel405(SArbre* noeud, bool coordonnes)
{
    if (noeud == nullptr) return false;
    // One of the two tests must hold for all the conjuncts. If the first conjunct passes only the
    // plural test and the second only the number test, the result is false.
    if (coordonnes)
        return TousCoordonnes(noeud, &NoyauPeutEtrePluriel) || TousCoordonnes(noeud, &EstNombreNonMarque1069);
    // Bit 2 alone decides, so an ambiguous mask of 3 passes as well as a mask of 2.
    return (noeud->DonneNombre() & 2) != 0 || EstNombreNonMarque1069(noeud);
}

bool EstVerbeCoordonnableApresVirgule(SArbre* noeud, SArbre* conjonction)
{
    return noeud != nullptr && EstVerbeParticipeAdmis(noeud) && VerbeImperatifAdmis(noeud, conjonction, true, false);
}

bool EstFonctionDeComplementAnteverbal(SArbre* noeud, uint16_t fonction)
{
    if (noeud == nullptr) return false;
    if (Parmi(fonction, {51, 114, 123, 126, 131, 135, 159, 160, 222, 239, 247, 274, 142, 121})) return true;
    // The two ranges leave 61 out: 60 and 62 pass here, but 61 does not.
    if ((fonction >= 57 && fonction <= 60) || (fonction >= 62 && fonction <= 64) || Parmi(fonction, {68, 134, 139}))
        return true;
    return fonction == fonction::complementDeLieu && noeud->DonneCategorie() != 150;
}

bool EstDeterminantCardinalOu348(SArbre* noeud, uint16_t fonction)
{
    return noeud != nullptr && fonction == fonction::determinant &&
           (noeud->EstCardinal() || EstLexie(noeud, lexie::unDeterminant));
}

bool IntroducteurComposePreposition5(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* compose = FilsDroit(noeud->DonneIntroducteur(), fonction::partieDeLocution);
    return EstCategorie(compose, 5);
}

// More than a test: it may weaken the candidate. Once the introducer has been recognised the
// answer is true, and the traits only decide the cost. With neither 1247 nor 1127 and a number
// mask of 1, the candidate is weighted by 70 and still accepted; with a mask of 2 it is not
// weighted.
bool IntroducteurComposePreposition6Humain(SArbre* noeud)
{
    if (noeud == nullptr || !IntroducteurComposePreposition6(noeud)) return false;
    SArbre* compose = FilsDroit(FilsGauche(noeud, 223), fonction::partieDeLocution);
    if (ATrait(compose, 1247)) return true;
    PondereCandidat(70, !ATrait(compose, 1127) && (noeud->DonneNombre() & 2) == 0);
    return true;
}

bool EstGroupe391OuIntroduitPreposition5(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // The earlier category is read here, so a node that has left category 437 for another one
    // still qualifies through its introducer.
    return noeud->DonneCategorie() == 391 ||
           (noeud->DonneCategorieAnterieure() == 437 && noeud->UnFilsGaucheSatisfait(&IntroducteurComposePreposition5));
}

bool EstGroupe407OuIntroduitPreposition6(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    return noeud->DonneCategorie() == 407 ||
           (noeud->DonneCategorieAnterieure() == 437 && noeud->UnFilsGaucheSatisfait(&IntroducteurComposePreposition6));
}

bool EstInterjectionOuLecture1346(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    return noeud->DonneCategorie() == 1 || AutreLecture<&MotEstInterjection1346>(noeud);
}

// Mark 0x20 admits the node whatever its modes. Without it, mode bit 8 is required and both
// cooccurrence flag 1 and mark 0x40 must be absent: modes 8 with no mark passes, modes 8 with mark
// 0x40 does not.
bool ImperatifAdmisEnCoordination(SArbre* noeud, uint16_t modes)
{
    if (noeud == nullptr) return false;
    if (AMarque(noeud, 0x20)) return true;
    if ((modes & 8) == 0 || noeud->ADrapeauCoocs(1)) return false;
    return !AMarque(noeud, 0x40);
}

bool PersonnesOuNombresDisjoints(SArbre* coordonne, SArbre* dependant)
{
    if (coordonne == nullptr || dependant == nullptr) return false;
    // One empty intersection is enough. Persons 4 and 4 with numbers 1 and 2 count as disjoint,
    // because 1 & 2 is 0 even though the persons agree.
    return (coordonne->DonnePersonnes() & dependant->DonnePersonnes()) == 0 ||
           (coordonne->DonneNombre() & dependant->DonneNombre()) == 0;
}

bool EstGroupe511DetermineSingulier1064(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneCategorie() != 511) return false;
    SArbre* determinant = FilsGauche(noeud, fonction::determinant);
    return determinant != nullptr && EstDeterminantATrait1064Singulier(determinant);
}

bool EstPronomPersonnelNon108(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    // The head word and the node are tested separately: a word of the pronoun family passes only
    // if the node built on it does not itself have category 108.
    return mot != nullptr && mot->EstCategorie108Ou146A150() && noeud->DonneCategorie() != 108;
}

bool EstNomDetermineSansSensHumain(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || mot->DonneCategorie() != 45 || NoyauATrait1223Ou1224Ou1227(noeud)) return false;
    // Trait 1645 excludes the noun unless trait 1511 is there too; a noun with neither trait goes
    // on to the determiner test.
    if (mot->ATraitSemantiqueQualifie(1645, 0) && !mot->ATraitSemantiqueQualifie(1511, 0)) return false;
    return noeud->ADeterminant();
}

bool EstPronomInterrogatifOuLexie256(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr &&
           (Parmi(mot->DonneCategorie(), {127, 125, 144, 137, 139, 141}) || mot->EstLexie(lexie::ouRelatif));
}

// ---------------------------------------------------------------------------
// Simple coordinations and introducers

bool ControleCoordinationSimple(SArbre* noeud, bool present)
{
    if (noeud == nullptr || NbCoordonnes(noeud) != 1) return false;
    if (present && noeud->EstCoordinationDeSorte1()) return false;
    // Kinds 4, 8 and 1 cost nothing, nor does flag 5; a coordination of another kind, such as 16
    // alone, is kept at weight 50. Kind 1 gets this far only when `present` is false.
    PondereCandidat(50, !noeud->EstCoordinationDeSorte4() && !noeud->EstCoordinationDeSorte8() &&
                            !noeud->EstCoordinationDeSorte1() && !noeud->ADrapeauCoordination5());
    return true;
}

bool MemeIntroducteurSiSimple(SArbre* coordination, SArbre* dependant)
{
    if (coordination == nullptr || dependant == nullptr) return false;
    if (!(coordination->EstCoordinationDeSorte4() || coordination->EstCoordinationDeSorte8() ||
          coordination->EstCoordinationDeSorte16() || coordination->EstCoordinationDeSorte1()) ||
        NbCoordonnes(coordination) > 1)
        return false;
    SArbre* a = coordination->DonneIntroducteur();
    SArbre* b = dependant->DonneIntroducteur();
    // A missing introducer on either side raises no conflict. Two introducers must share their
    // lexeme number, and one without a head word cannot be compared, so it refuses.
    if (a == nullptr || b == nullptr) return true;
    const Mot* ma = Noyau(a);
    const Mot* mb = Noyau(b);
    return ma != nullptr && mb != nullptr && ma->DonneNoLexie() == mb->DonneNoLexie();
}

// ---------------------------------------------------------------------------
// Participles, clauses, interjections, groups 436, indefinites

bool AccepteParticipesCoordonnes(SArbre* a, SArbre* b, uint16_t categorie, bool& sortie)
{
    if (a == nullptr || b == nullptr) return false;
    const Mot* mot = Noyau(a);
    if (mot != nullptr && mot->EstMarque315()) return false;
    const bool p = SArbre::Precede(a, b);
    const bool present = EstParticipePresentPlausible(b, false);
    if (!present && !(p && PondereComplementCirconstanciel(a, b, categorie, true))) return false;
    // A pair that opens and closes the sentence escapes both the weakening and the veto below.
    // Elsewhere, a single conjunct whose subtree already holds a node of the same category as `b`
    // blocks the join.
    if (!(a->EstEnDebutDePhrase() && b->EstEnFinDePhrase())) {
        PondereCandidat(85, true);
        if (p && NbCoordonnes(a) == 1 &&
            a->UnFilsSatisfaitAvecDansSousArbre(&EstMemeCategorieValeur, reinterpret_cast<ValeurArbre>(b)))
            return false;
    }
    // The simple coordination test applies to whichever node stands on the left, hence the swap
    // when `b` comes first.
    if (!ControleCoordinationSimple(p ? a : b, present)) return false;
    if (present) {
        PondereCandidat(85, !p);
        PondereCandidat(50, AutreLecture<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>(b));
    }
    ChoisitCategorieCoordination(present ? 500 : 355);
    sortie = true;
    return true;
}

// Handles two clauses of class 622, or one such clause beside an adjective or a circumstantial
// complement. `sortie` is not a sign of acceptance: for two clauses it is set before the last test
// and can be true when the result is false.
bool AccepteRelativesCoordonnees(SArbre* coordination, uint16_t s, SArbre* dependant, uint16_t c, bool& sortie)
{
    if (coordination == nullptr || dependant == nullptr) return false;
    if (Classe(s, 622) && Classe(c, 622)) {
        if (s == 484 && c == 487) return false;
        sortie = true;
        // The search starts from the last conjunct. If it finds a relative clause of the same
        // category as the new one, the join is refused; with no relative, or one of another
        // category, it is accepted.
        SArbre* relative = DernierCoordonne(coordination)->ChercheADroite(&EstPropositionRelative);
        return relative == nullptr || relative->DonneCategorie() != c;
    }
    if (EstLexie863ModifieOuCoordonne(coordination, dependant)) return false;
    const Mot* ma = Noyau(coordination);
    const Mot* mb = Noyau(dependant);
    if ((ma != nullptr && ma->ANiveau5()) || (mb != nullptr && mb->ANiveau5())) return false;
    // The class tests come first in each alternative, so the complement test runs only when they
    // fail. A dependant of class 632 must have right children to pass without it, a condition not
    // put on the coordination.
    const bool admise =
        (Classe(c, 622) && (Classe(s, 632) || PondereComplementCirconstanciel(nullptr, coordination, s, true))) ||
        (Classe(s, 622) && ((Classe(c, 632) && !dependant->SansFilsDroit(false)) ||
                            PondereComplementCirconstanciel(nullptr, dependant, c, true)));
    if (!admise) return false;
    PondereCandidat(85, true);
    ChoisitCategorieCoordination(500);
    sortie = true;
    return true;
}

bool AccepteInterjectionsCoordonnees(SArbre* coordination, SArbre* dependant)
{
    if (coordination == nullptr || dependant == nullptr) return false;
    const uint16_t s = coordination->DonneCategorieAnterieure();
    const uint16_t c = dependant->DonneCategorie();
    if (!(coordination->EstCoordinationDeSorte4() ||
          (coordination->EstCoordinationDeSorte1() && !coordination->EstEnFinDePhrase())))
        return false;
    // Different lexemes means more than different current readings: another reading of the
    // coordination's word with the same end must not match the dependant's lexeme either.
    const bool lexiesDifferentes = Noyau(coordination) != nullptr && Noyau(dependant) != nullptr &&
                                   !MemeLexie(coordination, dependant) &&
                                   !coordination->AAutreLectureRelativeMemeFin(&EstMemeLexieMot, Noyau(dependant));
    if (!lexiesDifferentes && !(s == 1 && c == 1)) return false;
    if (!TousCoordonnes(coordination, &EstInterjectionOuLecture1346)) return false;
    if (c == 1 && s == 511) return true;
    return c == 511 && Noyau(dependant)->ExisteAutreLectureDeCategorie(1);
}

bool AccepteCoordination436(SArbre* a, SArbre* b, uint16_t categorie, bool meme)
{
    if (a == nullptr || b == nullptr || EstLexie863ModifieOuCoordonne(a, b)) return false;
    // The introducer "par" must be repeated once the left side has it: "par" on the left only is
    // refused, "par" on the right only is accepted.
    if (meme) return !(a->IntroducteurEstLexie(lexie::par) && !b->IntroducteurEstLexie(lexie::par));
    // With different categories the modes must equal 32 exactly; a mask of 33 contains the bit but
    // fails.
    if (categorie != 151 || b->DonneModes() != 32) return false;
    SArbre* introducteur = FilsGauche(a, 223);
    if (introducteur == nullptr || introducteur->DonneCategorie() != 329 || !ATrait(introducteur, 1260) ||
        !ATrait(introducteur, 421))
        return false;
    ChoisitCategorieCoordination(500);
    return true;
}

bool AccepteIndefinisCoordonnes(SArbre* coordination, SArbre* dependant, uint16_t x, uint16_t y)
{
    if (coordination == nullptr || dependant == nullptr) return false;
    if (x == 63 && y == 63) {
        // The count may be 0 or 1, so a plain node is allowed. Neither side may have significant
        // children; equal genders weaken the pair without refusing it.
        if (NbCoordonnes(coordination) > 1 || !coordination->SansFilsSignificatif(false) ||
            !dependant->SansFilsSignificatif(false))
            return false;
        PondereCandidat(50, coordination->DonneGenre() == dependant->DonneGenre());
        ChoisitCategorieCoordination(133);
        return true;
    }
    return coordination->EstCoordinationDeSorte8() && coordination->SansFilsSignificatif(false) &&
           EstLexie268AvecComplement636(dependant);
}

// ---------------------------------------------------------------------------
// Adjectives and participles

bool AccepteAdjectifsCoordonnes(SArbre* coordination, SArbre* dependant)
{
    if (coordination == nullptr || dependant == nullptr) return false;
    const uint16_t s = coordination->DonneCategorieAnterieure();
    const uint16_t c = dependant->DonneCategorie();
    const Mot* tete = Noyau(coordination);
    if (tete != nullptr && tete->EstMarque315() && coordination->SansFilsGauche(false)) return false;
    // Lexeme 226 is settled here and skips all the later steps: it needs one of two lexemes on the
    // left, a kind 4 coordination, and a singular determiner-like word or the number one just
    // before it.
    if (EstLexie(dependant, 226))
        return (EstLexie(coordination, 1064) || EstLexie(coordination, 1143)) &&
               coordination->EstCoordinationDeSorte4() &&
               (MotAvantSatisfait<&MotATrait1064Singulier>(coordination) ||
                MotAvantSatisfait<&MotEstDeterminant1066Singulier>(coordination) ||
                MotAvantSatisfait<&MotEstNombreUn>(coordination));
    // Same lexeme in two genders: kept at a low weight. The indicator is written on the dependant
    // at once, before the later vetoes run.
    if ((Classe(s, 632) || s == 205 || s == 73) && MemeLexie(coordination, dependant) &&
        GenreMot(coordination) != GenreMot(dependant)) {
        PondereCandidat(40, true);
        dependant->MetsIndicateurs(0x200, true);
    }
    bool versEtape6 = false;
    bool versEtape7 = false;
    SArbre* a = nullptr;
    SArbre* b = nullptr;
    // `b` is the side modified by lexeme 863 and `a` its partner. The dependant is tried first, so
    // it becomes `b` when both sides qualify.
    if (EstLexie863Modifie(dependant)) {
        a = coordination;
        b = dependant;
    } else if (EstLexie863Modifie(coordination)) {
        a = dependant;
        b = coordination;
    }
    if (a != nullptr && !dependant->EstEnFinDePhrase()) {
        PondereCandidat(75, AFils(a, 18) != AFils(b, 18));
        SArbre* conjonction = Fils(a, fonction::coordonnant);
        if ((a->DonneNombre() & 2) != 0 || EstPrecedeDeVirgule(b) || EstSuiviDeVirgule(b) ||
            (b == dependant && AMarque(conjonction, 0x8000000 | 0x10000000)))
            versEtape6 = true;
    }
    if (!versEtape6) {
        // Compares presence only: both sides with a child of function 98, or both without, stay on
        // the adjective path; a single one switches to the complement path.
        if (AFils(coordination, 98) == AFils(dependant, 98))
            versEtape7 = true;
        else
            versEtape6 = true;
    }
    // A left side outside the adjective classes needs a dependant of category 51 and must itself
    // be 73, 74 or 75. For example, 74 with 51 stays at weight 75, 73 with 51 escapes that weight,
    // and 74 with 52 goes to the complement path.
    if (versEtape7 && !Classe(s, 632) && !(s == 205 && Classe(c, 632))) {
        if (c != 51)
            versEtape6 = true;
        else if (s != 73 && !(s == 74 || s == 75))
            versEtape6 = true;
        else {
            PondereCandidat(75, s != 73);
            PondereCandidat(50, !NoyauEstLexie150Ou452(dependant));
        }
    }
    if (versEtape6) {
        if (EstLexie863ModifieOuCoordonne(coordination, dependant)) return false;
        // The side tested as a complement is the one facing the adjective: the dependant when the
        // left side is of class 632, otherwise the coordination.
        const bool dependantTeste = Classe(s, 632);
        SArbre* teste = dependantTeste ? dependant : coordination;
        SArbre* autre = dependantTeste ? coordination : dependant;
        if (!PondereComplementCirconstanciel(autre, teste, dependantTeste ? c : s, true) ||
            coordination->EstCoordinationDeSorte1() || (tete != nullptr && tete->EstMarque315()))
            return false;
        PondereCandidat(85, true);
        ChoisitCategorieCoordination(500);
        return FilsDroit(coordination, 137) == nullptr;
    }
    // Only the pairs 208 with 51 and 51 with 208 reach the category choice, and the left category
    // wins: 51 joined by 208 gives 51. Other unequal pairs are accepted with no category chosen
    // here.
    if (s != c) {
        if (s == 208 && c != 51) return true;
        if (s == 51 && !EstCategorie(dependant, 208)) return true;
        if (s != 208 && s != 51) return true;
        ChoisitCategorieCoordination(s);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Verbs

bool AccepteVerbesCoordonnes(SArbre* coordination, SArbre* dependant)
{
    if (Noyau(coordination) == nullptr || dependant == nullptr || !coordination->EstVerbe()) return false;
    Coordonnant* coordonnant = CommeCoordination(coordination);
    const uint16_t m1 = coordination->DonneModes();
    const uint16_t m2 = dependant->DonneModes();
    const bool k1 = coordination->ASorteCoocs(1);
    const bool k2 = dependant->ASorteCoocs(1);
    SArbre* c3 = Fils(coordination, fonction::coordonnant);
    SArbre* dernier = DernierCoordonne(coordination);

    // The dependant's word can also be read as a noun. The verb reading is then dropped when the
    // context favours the noun: a number-like subject after a singular group 511, or a pronoun
    // object with a reading of category 53 following a noun at the right edge.
    if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(dependant)) {
        if (EstLexie(FilsGauche(dependant, fonction::sujet), lexie::unNombre) &&
            coordination->UnFilsDroitSatisfait(&EstGroupe511DetermineSingulier1064))
            return false;
        SArbre* objet = nullptr;
        if (k2 && dependant->FonctionsFilsParmi(&objet, nullptr, false, fonction::objetDirect) && objet != nullptr) {
            const Mot* mot = Noyau(objet);
            if (mot != nullptr && mot->EstCategorie108Ou146A150() && mot->ExisteAutreLectureDeCategorie(53) &&
                coordination->BordDroitSatisfait(&NoyauEstNom45))
                return false;
        }
    }
    if (EstLexie(c3, 618) && Noyau(coordination)->ExisteAutreLectureDeCategorie(206) && Noyau(dependant) != nullptr &&
        Noyau(dependant)->ExisteAutreLectureDeCategorie(205))
        return false;
    // Each mark test must give the same answer on both sides; both having the marks or both
    // lacking them passes.
    if (AMarque(coordination, 0x5800) != AMarque(dependant, 0x5800) ||
        AMarque(coordination, 0x10000) != AMarque(dependant, 0x10000))
        return false;

    bool versEtape8 = false;
    bool etape6 = true;
    if ((m1 & 8) != 0 && (m2 & 8) != 0) {
        // Two imperatives: each must be admitted in a coordination.
        if (!ImperatifAdmisEnCoordination(coordination, m1) || !ImperatifAdmisEnCoordination(dependant, m2))
            return false;
        // Agreement needs a common bit in persons and in numbers. Without it, a level 1 to 4 word
        // on either side sends the pair to the mode checks, and otherwise it is only weakened.
        const bool accordes = (coordination->DonnePersonnes() & dependant->DonnePersonnes()) != 0 &&
                              (coordination->DonneNombreOctet() & dependant->DonneNombreOctet()) != 0;
        const bool enumeres =
            Noyau(coordination)->ANiveau1A4() || (Noyau(dependant) != nullptr && Noyau(dependant)->ANiveau1A4());
        etape6 = !accordes && enumeres;
        PondereCandidat(75, !accordes && !enumeres);
    }
    // Modes match when they share a bit, or when one is exactly 4 and the other contains 1: 4 and
    // 1 pass although 4 & 1 is 0. Unequal `k1` and `k2` fail whatever the modes, and the pair then
    // has to open the sentence.
    if (etape6 && !(k1 == k2 && ((m1 & m2) != 0 || (m1 == 4 && (m2 & 1) != 0) || ((m1 & 1) != 0 && m2 == 4)))) {
        if (!coordination->EstEnDebutDePhrase()) return false;
        // An imperative may be paired with a verb whose modes are 4 or contain 1. The imperative
        // may stand on either side, but the verb that is not imperative must lack cooccurrence
        // kind 1.
        if ((m1 & 8) != 0 && !k2) {
            if (!(m2 == 4 || (m2 & 1) != 0)) return false;
        } else {
            if ((m2 & 8) == 0 || k1 || !(m1 == 4 || (m1 & 1) != 0)) return false;
            const bool marque20 =
                coordonnant != nullptr ? coordonnant->UnCoordonneSatisfait(&AMarque20) : AMarque20(coordination);
            if (!marque20) {
                const Mot* verbe = Noyau(dependant);
                // One conjunct that differs in person or number is enough to keep the pair, at
                // weight 60. If none differs, or the verb is of level 1 to 5, only a direct object
                // marked 315 saves it.
                if (UnCoordonneAvec(coordination, &PersonnesOuNombresDisjoints, dependant) && verbe != nullptr &&
                    !verbe->ANiveau1A5()) {
                    PondereCandidat(60, true);
                    PondereCandidat(85, coordination->EstCoordinationDeSorte4() && AMarque(c3, 0x10000000) &&
                                            EstVerbeAConstructionParticuliere(dependant, false, nullptr, false));
                } else {
                    const Mot* objet = Noyau(FilsDroit(dependant, fonction::objetDirect));
                    if (objet == nullptr || !objet->EstMarque315()) return false;
                }
            }
            versEtape8 = true;
        }
    }
    // The call is part of the test: it tries to add the secondary mark to the coordination, and
    // its failure is the last veto. Everything after this point only adjusts the weight.
    if (!versEtape8 && k1 && (m1 & (16 | 32)) == 0 && !AjouteMarquesSecondaires(0x4000, coordination)) return false;

    // Final weightings.
    if (AMarque(dependant, 0x800) && !AMarque(dependant, 0x1000) &&
        !MotApresSatisfait<&MotEstPonctuation1233>(dependant) &&
        !(coordonnant != nullptr && coordonnant->DernierCoordonneAMarques(0x800)) &&
        dependant->UnFilsGaucheSatisfait(&EstPronomInterrogatifOuLexie256))
        PondereCandidat(60, true);
    // Restricted to coordinating words written without a space, so multiword ones skip these
    // weightings.
    if (coordination->EstCoordinationDeSorte8() && c3 != nullptr && Noyau(c3) != nullptr &&
        !Noyau(c3)->FormeLexieContientEspace()) {
        // The two positions must be equal: a complement ending at 12 counts only if the
        // coordinating word starts at 12, with nothing between them.
        SArbre* r59 = FilsDroit(coordination, 59);
        PondereCandidat(85, ATrait(r59, 1051) && r59->DonneFin() == c3->DonneDebut() && dependant->ADrapeauCoocs(1) &&
                                (m2 & (1 | 4)) != 0);
        // The trait has to be on the left side only; a dependant that shares it, has trait 2662 or
        // is the verb "avoir" is left alone.
        if (ATrait(coordination, 2658) && !ATrait(dependant, 2658) && !ATrait(dependant, 2662) &&
            !EstLexie(dependant, lexie::avoir)) {
            SArbre* sujet = FilsGauche(dependant, fonction::sujet);
            PondereCandidat(
                70, sujet != nullptr && sujet->DonnePersonnes() == 4 &&
                        dernier->BordDroitSatisfait(&EstNomDetermineSansSensHumain) &&
                        (NoyauEstLexie119Ou499(FilsGauche(dernier, fonction::sujet)) || EstCategorie(dernier, 122) ||
                         ATrait(FilsGauche(dernier, fonction::determinant), 973)) &&
                        !MotApresSatisfait<&MotEstPonctuation1233>(dependant));
        }
    }
    SArbre* s1 = Fils(coordination, fonction::sujet);
    bool marqueS2 = false;
    bool sansEtendueS2 = false;
    SArbre* s2 = dependant->DonneFilsDeFonctionEtMarques(fonction::sujet, &marqueS2, &sansEtendueS2);
    if (s1 != nullptr && s2 != nullptr) {
        // The subject follows the verb in the dependant but not in the coordination. This crossed
        // order costs 80, and a further 50 if a personal pronoun already stands to the left of the
        // dependant. The mirror case below costs only 80, and the two cannot both apply.
        if (s2->DonneCategorie() == 511 && SArbre::Precede(dependant, s2) && !SArbre::Precede(coordination, s1)) {
            PondereCandidat(50, dependant->UnFilsGaucheSatisfait(&EstPronomPersonnelNon108));
            PondereCandidat(80, true);
        }
        PondereCandidat(
            80, s1->DonneCategorie() == 511 && SArbre::Precede(coordination, s1) && !SArbre::Precede(dependant, s2));
    }
    SArbre* r74 = FilsDroit(dependant, fonction::objetDirect);
    PondereCandidat(85, coordination->ASorteCoocs(2) && !ATrait(coordination, 2684) && !ATrait(coordination, 2682) &&
                            !ATrait(coordination, 2683) && r74 != nullptr && Classe(r74->DonneCategorie(), 633));
    // The mode must be exactly 16 here; a mask that merely contains that bit escapes the
    // weakening.
    PondereCandidat(60, m2 == 16 && Noyau(dependant) != nullptr && Noyau(dependant)->ANiveau1A4() &&
                            coordonnant != nullptr && coordonnant->DernierCoordonneAMarques(2));
    if (coordination->EstCoordinationDeSorte4() || coordination->EstCoordinationDeSorte8() ||
        coordination->EstCoordinationDeSorte1()) {
        // The second person plural is recognised either by the lexeme or by the masks, with
        // persons and number both exactly 2. The weakening also needs an infinitive at the right
        // edge of the last conjunct.
        PondereCandidat(
            50, (EstVerbeParticipeConcordant(dependant) || ATrait(dependant, 2026) || ATrait(dependant, 2025)) &&
                    EstVerbeConstruitAvecSujetPluriel(dependant) && s1 != nullptr &&
                    (EstLexie(s1, lexie::vousSujet) || (s1->DonnePersonnes() == 2 && s1->DonneNombreOctet() == 2)) &&
                    dernier->BordDroitSatisfait(&EstVerbalInfinitif));
        // Covers noun, coordinating word and dependant in direct succession, for example a noun
        // ending at 12, a coordinating word from 12 to 13 and a dependant starting at 13. If the
        // noun has a determiner and the dependant's word also reads as a simple noun of compatible
        // number, two coordinated nouns are a rival analysis, so the verb reading drops to weight
        // 50.
        if (s2 != nullptr && sansEtendueS2 && c3 != nullptr) {
            SArbre* r = dernier->DonneDernierNoeud();
            SArbre* determinant = nullptr;
            PondereCandidat(50, r != nullptr && EstCategorie(r, 45) && r->DonneFin() == c3->DonneDebut() &&
                                    c3->DonneFin() == dependant->DonneDebut() &&
                                    r->FonctionsFilsParmi(&determinant, nullptr, false, fonction::determinant) &&
                                    determinant != nullptr && Noyau(dependant) != nullptr &&
                                    dependant->AAutreLectureMemeEtendue(&NomSimpleAccordeAvec, r));
        }
    }
    // The validation of the dependant's cooccurrence candidates for function
    // 283 before a colon is not made: the node model has no such operation.
    return true;
}
