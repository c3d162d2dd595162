// The conditions of the introducing word (a preposition, a subordinating
// conjunction, another introducer) attached to the phrase it introduces
// (function 223, a few rules of 224 and 227): the introduced phrase is the
// head, on the right, the introducer the dependant.
//
// The operations under their names here: "neutral" is SansMarques18F00000;
// "has no children" SArbre::SansFilsSignificatif, its right and left forms
// SansFilsDroit and SansFilsGauche (commas counted); "all children in
// {f ...}" SArbre::FonctionsFilsParmi and its right and left forms;
// "another reading of category c" Mot::ExisteAutreLectureDeCategorie; the
// trait weight Mot's OctetTraitMot; the cooccurrence flags of a node
// SArbre::ADrapeauCoocs; "in degrees 1 to 4" Mot::ANiveau1A4; a lexeme in
// several words Mot::FormeLexieContientEspace; the capital initial
// Mot::FormeCommenceParMajuscule; a number of two or four characters
// Mot::EstNombreDeLongueur4Ou2. A missing node refuses the pair.

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::SansFilsHorsIgnores;

namespace {

using notation_conditions::AUnSens;
using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;
using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

// Flag 315 of the head word's entry, degrees 1 to 4, the capital initial
// and a lexeme in several words; false for no head word.
bool Marque315(SArbre* n)
{
    const Mot* m = Noyau(n);
    return m != nullptr && m->EstMarque315();
}
bool Niveau1A4(SArbre* n)
{
    const Mot* m = Noyau(n);
    return m != nullptr && m->ANiveau1A4();
}
bool CommenceParMajuscule(SArbre* n)
{
    const Mot* m = Noyau(n);
    return m != nullptr && m->FormeCommenceParMajuscule();
}
bool LexieEnPlusieursMots(SArbre* n)
{
    const Mot* m = Noyau(n);
    return m != nullptr && m->FormeLexieContientEspace();
}

// Looks past the reading held by the node, through its head word, for a competing reading of the
// given category. A node without a head word counts as having no competing reading.
bool AutreLectureDeCategorie(SArbre* n, uint16_t categorie)
{
    const Mot* m = Noyau(n);
    return m != nullptr && m->ExisteAutreLectureDeCategorie(categorie);
}

// The dependant has a right child of function 23 without one of 156.
bool A23Sans156(SArbre* dependant)
{
    return dependant->DonneFilsDroitDeFonction(23) != nullptr &&
           dependant->DonneFilsDroitDeFonction(fonction::partieDeLocution) == nullptr;
}

// A preposition of lexeme 458 with its right child of function 182.
bool Est458Avec182(SArbre* dependant)
{
    return EstLexie(dependant, 458) && dependant->DonneFilsDroitDeFonction(182) != nullptr;
}

// An adjective or past participle whose own reading stands alone, with no compatible other one.
// Cond223PronomIndefiniConjonction uses it on the word before the introducer to spare the
// candidate a weight.
bool MotEstAdjectifOuParticipeAutonome(const Mot* mot)
{
    return mot != nullptr && (mot->EstCategorie(51, false) || mot->EstCategorie(208, false)) &&
           MotSansAutreLectureCompatible(mot);
}

// The word after `mot` (the first reading starting where it ends) is a
// present participle.
bool MotSuiviDeParticipePresent(const Mot* mot)
{
    return mot != nullptr && mot->ChercheMotSuivant(&Rappel<&MotEstParticipePresent>, nullptr) != nullptr;
}

// Matches the participle itself or one word of category 148 standing directly before it. Two such
// words in a row do not match, because only one step forward is taken.
bool MotEstParticipePresentOuSuiviDeParticipe(const Mot* mot)
{
    if (MotEstParticipePresent(mot)) return true;
    return mot != nullptr && mot->EstCategorie(148, false) && MotSuiviDeParticipePresent(mot);
}

bool MotEstLexie929ParticipePresent(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(929) && MotEstParticipePresent(mot);
}

bool MotEstAdjectifPoidsTrait2509Nul(const Mot* mot)
{
    // The trait must be present and its byte exactly 128. Cond223VerbeIntroduit reads such a byte
    // as a fraction of 128, so there 128 stands for 100 %.
    return MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse(mot) && mot->ATrait(2509) &&
           OctetTraitMot(mot, 2509) == 128;
}

bool MotEstConjonction157SuiviDeCardinal(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(157, false) &&
           mot->ChercheMotSuivant(&Rappel<&MotEstNumeralCardinal69>, nullptr) != nullptr;
}

bool MotEstInterjectionTrait1094(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(1, false) && mot->ATrait(1094);
}

// Tells whether a word can agree with a preceding «la», for Cond223AdverbeIntroduit. Nouns go
// straight to the exclusion and the gender test, while adjectives must first carry one of four
// traits.
bool MotEstNomOuAdjectifFeminin(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (!mot->EstCategorie(45, false)) {
        if (!mot->EstCategorie(51, false)) return false;
        if (!mot->ATrait(1003) && !mot->ATrait(1005) && !mot->ATrait(1000) && !mot->ATrait(997)) return false;
    }
    if (MotATrait1223Ou1224Ou1227OuValeur219Basse(mot)) return false;
    // A bit test, not an equality: genders 2 and 3 pass and gender 1 fails, so a form valid for
    // both genders is accepted.
    return (mot->DonneGenre() & 2) != 0;
}

// Weighs an introduced coordination: 90 %, and 90 % again after a
// preposition of category 5, 6 or 11 when the head has no cooccurrence
// flag; with a child of function 226, nothing may follow the last conjunct.
bool PondereSiCoordinationIntroduite(SArbre* tete, SArbre* dependant)
{
    // A head that is not a coordination passes with its weight untouched, so callers can end with
    // this test whatever the head is.
    if (!tete->EstCoordination()) return true;
    if (tete->DonneFilsDeFonction(226) != nullptr) return !RienApresDernierCoordonne(tete);
    // The second argument of PondereCandidat is the condition under which the percentage applies.
    // A coordination after a preposition of category 5, 6 or 11 can thus receive 90 twice, through
    // two separate calls.
    PondereCandidat(90, true);
    if (outils_noeud::DeCategorie(dependant, {5, 6, 11}) && !tete->ADrapeauCoocs(0x7fff)) PondereCandidat(90, true);
    return true;
}

// Weighs the introduced group by the pauses around it: the start of the sentence or a comma before
// the introducer, the end or a comma after the head. It never refuses, so callers make their
// refusals themselves.
void PondereSelonVirgulesIntroducteur(SArbre* tete, SArbre* dependant)
{
    const bool avant = EstEnDebutOuPrecedeDeVirgule(dependant);
    const bool apres = EstEnFinOuSuiviDeVirgule(tete);
    // Outside category 136 a missing pause costs 85 on its own side, so a group with neither gets
    // two weights. A category 136 introducer with both pauses comes here too and loses nothing;
    // lacking one or both, it gets the single weight below, 70 or 85.
    if (dependant->DonneCategorie() != 136 || (avant && apres)) {
        PondereCandidat(85, !avant);
        PondereCandidat(85, !apres);
        return;
    }
    if (EstCategorie(tete, 109) && AutreLectureDeCategorie(tete, 113))
        PondereCandidat(70, true);
    else
        PondereCandidat(85, true);
}

// Both a filter and a weight. The four lexemes listed pass free, even if they also have trait
// 1257; another introducer needs that trait and pays 50; the rest are refused.
bool PondereSiPrepositionRare(SArbre* dependant)
{
    if (EstLexie(dependant, lexie::par) || EstLexie(dependant, lexie::jusque) || EstLexie(dependant, lexie::pour) ||
        EstLexie(dependant, lexie::vers))
        return true;
    if (!ATrait(dependant, 1257)) return false;
    PondereCandidat(50, true);
    return true;
}

}  // namespace

bool Cond223InfinitifIntroduit(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The infinitive test comes first, so a pair it refuses never reaches the coordination
    // weights.
    return EstInfinitifSansFilsDroit11Ni252(tete, dependant) && PondereSiCoordinationIntroduite(tete, dependant);
}

// Refuses an introducer that already has its own complement on the right: a child of function 182
// under lexeme 458, or one of function 23 not accompanied by one of function 156. The conditions
// for interrogative and adverbial pronouns below build on this test.
bool Cond223PrepositionPronomRelatif(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (Est458Avec182(dependant)) return false;
    return !A23Sans156(dependant);
}

bool Cond223PrepositionPronomInterrogatif(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return Cond223PrepositionPronomRelatif(tete, dependant);
}

bool Cond223PrepositionPronomRelatifAdverbial(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The complement test runs before the weighting filter, so the weight of 50 goes only to an
    // introducer still free to take a group.
    return Cond223PrepositionPronomRelatif(tete, dependant) && PondereSiPrepositionRare(dependant);
}

bool Cond223PrepositionAdverbeInterrogatif(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!EstLexie(tete, lexie::ouRelatif) || !Cond223PrepositionPronomInterrogatif(tete, dependant)) return false;
    // An introducer whose word is of category 6 passes without the filter; otherwise it must be
    // one of the four free lexemes or have trait 1257, at the cost of 50.
    if (EstCategorie(dependant, 6)) return true;
    return PondereSiPrepositionRare(dependant);
}

bool Cond223OrdinalIntroduit(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return Cond227ComplementNominal276(tete, dependant) && Cond223Lexie166SansComplement23(tete, dependant);
}

bool Cond223CardinalIntroduit(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // Both halves can weigh the same candidate. The complement test goes first, and the number
    // test, which has several weights of its own, runs only if it succeeds.
    return Cond227ComplementNominal276(tete, dependant) && Cond223NombreOuAnnee(tete, dependant);
}

bool Cond223Ensemble642Introduit(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The set test leads here, unlike in the neighbouring conditions, so its refusals on trait
    // 1247 and on the introducer come before the complement test.
    return Cond223Ensemble642(tete, dependant) && Cond227ComplementNominal276(tete, dependant);
}

// The nominal complement test may lower the weight first; the noun test
// then weighs the same candidate (nothing restored between them).
bool Cond223NomIntroduitPondere(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return Cond227ComplementNominal276(tete, dependant) && Cond223NomIntroduit(tete, dependant);
}

// Once the head is an unmarked single node, this condition no longer refuses; it only ranks the
// candidate by what surrounds it.
bool Cond223PronomIndefiniConjonction(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!SansMarques18F00000(tete) || tete->EstCoordination()) return false;
    // This weight for an introducer opening the sentence comes on top of whichever weight is
    // chosen below.
    PondereCandidat(25, dependant->EstEnDebutDePhrase());
    // Gender must equal 2 exactly, so a head of gender 3 takes the weight of 70 at the end. For
    // number 1 and gender 2 the neighbours decide: 50 before a matching determiner, nothing after
    // a standalone adjective or participle, 90 otherwise.
    if (tete->DonneNombre() == 1 && tete->DonneGenre() == 2) {
        if (MotApres<&MotEstDeterminantDefiniOuSingulier1064>(tete)) {
            PondereCandidat(50, true);
            return true;
        }
        if (MotAvant<&MotEstAdjectifOuParticipeAutonome>(dependant)) return true;
        PondereCandidat(90, true);
        return true;
    }
    PondereCandidat(70, true);
    return true;
}

// The decision rests on the structure under the head; the introducer is only checked for presence.
// The head needs a left child of function 159 and node category 251, itself opened by a child of
// function 125 whose word is of category 185.
bool Cond223ApresDeuxPoints(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* c = tete->DonneFilsGaucheDeFonction(159);
    if (c == nullptr || c->DonneCategorie() != 251) return false;
    SArbre* p = c->DonneFilsGaucheDeFonction(125);
    if (!EstCategorie(p, 185)) return false;
    // A head that already has reported speech or a child of function 166 is refused.
    return tete->DonneFilsDeFonction(fonction::discoursRapporte) == nullptr &&
           tete->DonneFilsDeFonction(166) == nullptr;
}

// Accepts «pour» before «fois» with an ordinal, as in «pour la première fois», provided a
// complement introduced by «en» follows.
bool Cond223Lexie696Ordinal(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!EstLexie(tete, lexie::fois) || !EstLexie(dependant, lexie::pour)) return false;
    SArbre* ordinal = nullptr;
    if (!tete->FonctionsFilsGauchesParmi(&ordinal, nullptr, false, 138, fonction::determinant) ||
        !EstCategorie(ordinal, 73))
        return false;
    SArbre* complement = nullptr;
    // The test on the set of functions also succeeds when there are no children at all, so the
    // null check is what makes the complement compulsory.
    if (!tete->FonctionsFilsDroitsParmi(&complement, nullptr, false, 85) || complement == nullptr) return false;
    SArbre* introducteur = complement->DonneIntroducteur();
    return EstLexie(introducteur, lexie::enPreposition) && EstComplementIntroduitLexie166(complement);
}

bool Cond223Lexie166SansComplement23(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!EstLexie(dependant, lexie::enPreposition) || dependant->DonneFilsDroitDeFonction(23) != nullptr) return false;
    // Right children may have function 14 and no other; a head without right children passes as
    // well.
    return tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 14);
}

bool Cond223Lexie166ParticipePresent(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The modes are compared for equality, not masked, so a form that also carried another mode
    // would fail.
    if (!EstLexie(dependant, lexie::enPreposition) || tete->DonneModes() != 32) return false;
    if (dependant->DonneFilsDroitDeFonction(23) != nullptr) return false;
    // Lexeme 929 is refused as a bare participle; with at least one child that counts it goes on
    // to the verb test.
    if (SansFilsHorsIgnores(tete) && EstLexie(tete, 929)) return false;
    PondereCandidat(90, tete->EstCoordination());
    return EstVerbeParticipeAdmis(tete);
}

bool Cond223Lexie642(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // «entre» needs a head that is itself a coordination of type 4 or 8, as in «entre A et B». A
    // single term does not get through here; numbers have their own route in Cond223NombreOuAnnee.
    return EstLexie(dependant, lexie::entre) && EstCoordinationDeType4Ou8(tete);
}

bool Cond223Introducteur404Ou414(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (EstPronomIndefiniATrait1431_1433_1445(tete)) return false;
    // The restriction to the lexeme «là» or «la» named by lexie::la concerns node category 404
    // alone. It precedes the comma weights, so a refused pair is not weighed.
    if (dependant->DonneCategorie() == 404 && !EstLexie(dependant, lexie::la)) return false;
    PondereSelonVirgulesIntroducteur(tete, dependant);
    return true;
}

// Combines two kinds of category: DonneCategorie gives that of the node, EstCategorie tests that
// of its head word. Several cases below require a certain pairing of the two.
bool Cond223Introducteur594(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const uint16_t categorie = tete->DonneCategorie();
    if (categorie == 291 && tete->EstCoordination()) return false;
    PondereSelonVirgulesIntroducteur(tete, dependant);
    if (categorie == 513 && !EstCategorie(tete, 69)) return false;
    // For an introducer of category 136, a head of category 291 costs 75, and a comma before the
    // introducer a further 85; a head of category 292 escapes both. Other introducers pay a flat
    // 85. These add to the comma weights already given.
    if (dependant->DonneCategorie() == 136) {
        if (categorie == 291) {
            if (!EstMot129OuNoeud511Trait1421SaufLexies447Et578(tete)) return false;
            PondereCandidat(75, true);
        }
        PondereCandidat(85, categorie != 292 && EstPrecedeDeVirgule(dependant));
    } else {
        PondereCandidat(85, true);
    }
    if (Niveau1A4(dependant) && AutreLectureDeCategorie(dependant, 170)) return false;
    // Category 370 alone must satisfy the structure below: a word of category 129 without another
    // reading of category 55, and a right complement of function 108 and node category 405.
    if (categorie != 370) return true;
    SArbre* complement = tete->DonneFilsDroitDeFonction(108);
    return EstCategorie(tete, 129) && complement != nullptr && complement->DonneCategorie() == 405 &&
           !AutreLectureDeCategorie(tete, 55);
}

bool Cond223NombreOuAnnee(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (EstLexie(dependant, lexie::enPreposition) && Marque315(dependant)) return false;
    // In «entre deux et trois», «entre» joined to «deux» alone is lowered here because a
    // conjunction follows. Cond223Lexie642, which takes a coordination as head, sets no such
    // weight.
    PondereCandidat(50, EstLexie(dependant, lexie::entre) && MotApres<&MotEstConjonctionDeCoordination157>(tete));
    if (A23Sans156(dependant) || Est458Avec182(dependant)) return false;
    if (tete->DonneFilsDroitDeFonction(248) != nullptr || EstEnsemble583AvecMotSuivant195(tete)) return false;
    const Mot* nombre = Noyau(tete);
    if (tete->DonneCategorie() == 100 && nombre != nullptr && nombre->EstNombreDeLongueur4Ou2()) return false;
    // True also for a number with no right children. A number with a right child of another
    // function skips the whole block, its restrictions and its weights.
    if (tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 14, 146, 144, 145)) {
        // Node category 71, a conjunction of category 154 or trait 1101 lifts the restriction.
        // Otherwise only «entre» may go on, either before a conjunction followed by a cardinal, or
        // with lexeme 829 or «cent», which pay 50 unless they end the sentence or have the mark
        // 0x100000.
        if (tete->DonneCategorie() != 71 && !EstCategorie(dependant, 154) && !ATrait(dependant, 1101)) {
            if (!EstLexie(dependant, lexie::entre)) return false;
            if (!MotApres<&MotEstConjonction157SuiviDeCardinal>(tete)) {
                if (!EstLexie(tete, 829) && !EstLexie(tete, lexie::cent)) return false;
                PondereCandidat(50, !tete->EstEnFinDePhrase() && !outils_noeud::AMarque(tete, 0x100000));
            }
        }
        if (EstLexie(tete, lexie::unNombre)) {
            // Spares the number «un» its weight when lexeme 1137 stands just before the introducer
            // and that introducer is «par» or a node of category 5.
            const bool excepte = (dependant->DonneCategorie() == 5 || EstLexie(dependant, lexie::par)) &&
                                 MotAvant<&MotEstLexie1137>(dependant);
            PondereCandidat(50, !excepte);
        }
    }
    if (!SansMarques18F00000(tete)) return false;
    // A left child of function 232 or 259 is accepted only together with a right child of function
    // 106.
    if (tete->DonneFilsGaucheDeFonction(232) != nullptr || tete->DonneFilsGaucheDeFonction(259) != nullptr)
        return tete->DonneFilsDroitDeFonction(106) != nullptr;
    return true;
}

bool Cond223Trait1102(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return ATrait(dependant, 1102) && SansMarques18F00000(tete);
}

bool Cond223Interjection(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!EstLexie(dependant, lexie::enPreposition) || dependant->DonneFilsDroitDeFonction(23) != nullptr ||
        !ATrait(tete, 1094))
        return false;
    SArbre* complement = nullptr;
    // Admits children of function 91 only. Without any, the interjection passes at once; with one,
    // that complement must be of node category 407 and have semantic trait 1665.
    if (!tete->FonctionsFilsParmi(&complement, nullptr, false, 91)) return false;
    if (tete->DonneFilsDeFonction(91) == nullptr) return true;
    return complement != nullptr && complement->DonneCategorie() == 407 && ATraitSemantique(complement, 1665);
}

bool Cond223ParticipePasseConjonction(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The head needs trait 1290, or must be «dire» in gender 1 with at least one child that
    // counts; a bare «dire» without the trait fails.
    if (!ATrait(tete, 1290) && !(EstLexie(tete, lexie::dire) && tete->DonneGenre() == 1 && !SansFilsHorsIgnores(tete)))
        return false;
    // The introducer must be a single word touching the head, so nothing can stand between the
    // two.
    return SansFilsHorsIgnores(dependant) && dependant->EstImmediatementAvant(tete);
}

bool Cond223NomSubordonnee(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (EstLexie(tete, 658) || EstNomSemantique1711OuTrait1127Ou1247(tete) ||
        NoyauATrait1128Ou2016OuFilsGauche197(tete))
        return false;
    if (tete->DonneFilsGaucheDeFonction(290) != nullptr || tete->DonneFilsDeFonction(fonction::montant) != nullptr ||
        EstNom45ATrait1703Ou2084AvecFilsGauche197(tete))
        return false;
    // Refused only when bare and of number 1: a child that counts or another number lets lexeme
    // 271 through.
    if (EstLexie(tete, 271) && SansFilsHorsIgnores(tete) && tete->DonneNombre() == 1) return false;
    const bool conjonction = dependant->DonneCategorie() == 154;
    if (conjonction) {
        if (ATrait(tete, 1106) && SansFilsHorsIgnores(tete)) return false;
        if ((EstLexie(tete, lexie::mois) && SansFilsHorsIgnores(tete)) || AutreLecture<&MotEstLexie269>(tete))
            return false;
    }
    // Trait 1061 is not enough by itself; the introducer must also have 1247 or 1127.
    if (!ATrait(dependant, 1061) || !(ATrait(dependant, 1247) || ATrait(dependant, 1127))) return false;
    if (AComplement138SansLexie946(tete)) return false;
    SArbre* complement87 = tete->DonneFilsDroitDeFonction(87);
    PondereCandidat(75, complement87 != nullptr && complement87->DonneCategorie() == 424);
    PondereCandidat(85, conjonction && AutreLecture<&MotEstAdjectifPoidsTrait2509Nul>(tete));
    return true;
}

bool Cond223Preposition8Determinant(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* determinant = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    // The semantic tests may move to a complement of the head, when the head has trait 1419 or
    // another reading of category 76 and an unmarked right child of function 85 and category 405.
    // The determiner is still that of the head.
    SArbre* teste = tete;
    if (ATrait(tete, 1419) || AutreLectureDeCategorie(tete, 76)) {
        SArbre* c = tete->DonneFilsDroitDeFonction(85);
        if (c != nullptr && c->DonneCategorie() == 405 && SansMarques18F00000(c)) teste = c;
    }
    if (!AUnSens(teste, 1862) || ATraitSemantique(teste, 1711) || determinant == nullptr) return false;
    // These acceptances come before the refusals below, so a determiner with both 1064 and 1072 is
    // accepted at full weight. One matching neither list ends at the weight of 50.
    if (ATrait(determinant, 1064) || NoyauEstCardinalHorsLexie1137NonUn(determinant) || ATrait(determinant, 1076) ||
        ATrait(determinant, 1077))
        return true;
    if (EstCategorie(determinant, 6)) {
        SArbre* c = tete->DonneFilsGaucheDeFonction(138);
        if (EstLexie(c, 873) || EstLexie(c, 746)) return true;
    }
    if (ATrait(determinant, 1072) || ATrait(determinant, 1068) || ATrait(determinant, 1066)) return false;
    PondereCandidat(50, true);
    return true;
}

bool Cond223Ensemble642(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (ATrait(dependant, 1247)) return false;
    PondereCandidat(75, ATrait(dependant, 1127) && LexieEnPlusieursMots(dependant));
    // Weighs down «en» before a bare word that has another reading of category 108 and is followed
    // by a present participle, directly or after one word of category 148.
    PondereCandidat(35, EstLexie(dependant, lexie::enPreposition) && AutreLectureDeCategorie(tete, 108) &&
                            SansFilsHorsIgnores(tete) && MotApres<&MotEstParticipePresentOuSuiviDeParticipe>(tete));
    return !IntroducteurEstLexie555Ou284AvecModifieur1022(dependant);
}

bool Cond223VerbeIntroduit(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!EstInfinitifSansSujetNiLexie185(tete, dependant)) return false;
    if (ATrait(dependant, 2525)) {
        // Read unsigned; a weight above 128 is clamped by the weighting.
        const unsigned m = OctetTraitMot(Noyau(dependant), 2525);
        // Turns the trait byte into a percentage with integer division: 64 gives 50, 100 gives 78.
        // A byte of 128 would give 100, so the call is switched off for it.
        PondereCandidat(static_cast<int>(m * 100 / 128), m != 128);
    }
    PondereCandidat(80, outils_noeud::AMarque(tete, 0x10));
    // After «sans», a head with state mark 0x4000000 exchanges it for 0x20000000000. The removal
    // is registered first; if the new mark is not compatible, the pair is refused.
    if (EstLexie(dependant, lexie::sans) && (tete->DonneMarquesEtat() & 0x4000000) != 0) {
        AjouteMarquesSecondairesARetirer(0x4000000);
        if (!AjouteMarqueSiCompatible(0x20000000000, tete)) return false;
    }
    return PondereSiCoordinationIntroduite(tete, dependant);
}

bool Cond223NomIntroduit(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // 1-2. The head.
    if (NoyauATrait1128Ou2016OuFilsGauche197(tete) || !SansMarques18F00000(tete)) return false;
    if (EstNomSemantique1711OuTrait1127Ou1247(tete) && SansFilsHorsIgnores(tete)) return false;
    // 3. An introducer that is neither a conjunction nor of traits 1247 and
    // 1127 must be of word category 14.
    const bool lexie1158Admise = [&] {
        // Lexeme 1158 exempts the introducer from the category 14 rule when its right child of
        // function 193 is a proper noun or a noun without determiner.
        if (!EstLexie(tete, 1158)) return false;
        SArbre* c = tete->DonneFilsDroitDeFonction(193);
        return c != nullptr && EstNomPropreOuNomSansDeterminant(c, false);
    }();
    // The rule is also lifted by the head: by trait 1176, by lexeme 1158 as tested above, or by
    // trait 1116 after lexeme 152. An introducer that has to rely on category 14 pays 85.
    if (!EstCategorie(dependant, 154) && !ATrait(dependant, 1247) && !ATrait(dependant, 1127) && !ATrait(tete, 1176) &&
        !lexie1158Admise && !(EstLexie(dependant, 152) && ATrait(tete, 1116))) {
        if (!EstCategorie(dependant, 14)) return false;
        PondereCandidat(85, true);
    }
    // 4-10.
    if (EstLexie(tete, 658) || tete->DonneFilsGaucheDeFonction(290) != nullptr || AComplement138SansLexie946(tete) ||
        tete->DonneFilsDeFonction(fonction::montant) != nullptr || EstNom45ASemantique1703AvecFils110_197_264(tete))
        return false;
    // Tests lexie::enPreposition, the constant that the other conditions use for «en». The flag
    // opens the block of step 11 and also lifts two refusals, for a bare lexeme 271 and for a head
    // of category 49.
    const bool de = EstLexie(dependant, lexie::enPreposition);
    if (EstLexie(tete, 271) && SansFilsHorsIgnores(tete) && !de) return false;
    if (A23Sans156(dependant) || Est458Avec182(dependant)) return false;
    if (ATrait(dependant, 1410) && AUnSens(tete, 1645) && !AUnSens(tete, 1511)) return false;
    // Kept for later: besides the refusal here, the presence of this left child cancels a weight
    // in step 11.
    SArbre* epithete = tete->DonneFilsGaucheDeFonction(138);
    if (EstLexie(epithete, lexie::autreAdjectif) && epithete->DonneFilsGaucheDeFonction(30) != nullptr) return false;
    if (EstLexie(dependant, lexie::entre) && (EstLexie(tete, 828) || EstLexie(tete, 505))) return false;
    // 11. After «de».
    if (de) {
        SArbre* c137 = tete->DonneFilsDroitDeFonction(137);
        if (ATraitSemantique(tete, 1711) && c137 != nullptr && !EstSemantique1711AvecLexie150_996_1092_981(tete, c137))
            return false;
        if (NoyauEstLexie690Ou583(tete) && dependant->EstImmediatementAvant(tete)) {
            SArbre* c85 = tete->DonneFilsDroitDeFonction(85);
            if (c85 != nullptr && c85->DonneCategorie() == 405 && SansMarques18F00000(c85) &&
                (AUnSens(c85, 1511) || AUnSens(c85, 1862)))
                return false;
            if (MotApres<&MotEstPreposition6SansValeur529>(tete)) return false;
        }
        // One branch at most is taken. A head also read as a present participle stays in this
        // first one even if an epithet or a child of function 137 spares it the 85, so the lexeme,
        // interjection and proper noun cases after it are not tried.
        if (!NoyauATrait1223Ou1224Ou1227(tete) && AutreLecture<&MotEstParticipePresent>(tete)) {
            if (AutreLecture<&MotEstLexie929ParticipePresent>(tete) && SansFilsHorsIgnores(tete))
                PondereCandidat(25, true);
            else
                PondereCandidat(85, epithete == nullptr && c137 == nullptr);
        } else if (EstLexie(tete, 926)) {
            if (Marque315(dependant) || SansFilsHorsIgnores(tete)) return false;
            PondereCandidat(50, true);
        } else if (AutreLecture<&MotEstInterjectionTrait1094>(tete)) {
            PondereCandidat(75, true);
        } else if (dependant->EstImmediatementAvant(tete) && CommenceParMajuscule(tete) &&
                   AutreLecture<&MotEstNomPropreSemantique1560Ou1811>(tete)) {
            PondereCandidat(50, true);
        }
        // Applies after whichever branch was taken: an introducer with flag 315 needs trait 218 on
        // the head.
        if (Marque315(dependant) && !ATrait(tete, 218)) return false;
    }
    // 12-17.
    if (EstCategorie(tete, 49) && !de) return false;
    if (EstLexie451Ou450AvantLexie150(dependant, tete)) return false;
    // «mois» accepts only introducers with trait 2119; without any child that counts, it also pays
    // 50 after a node of category 6.
    if (EstLexie(tete, lexie::mois)) {
        if (!ATrait(dependant, 2119)) return false;
        PondereCandidat(50, SansFilsHorsIgnores(tete) && dependant->DonneCategorie() == 6);
    }
    SArbre* c87 = tete->DonneFilsDroitDeFonction(87);
    // From here on nothing is refused; the remaining steps only lower the weight, and several can
    // apply to the same pair.
    PondereCandidat(75, c87 != nullptr && c87->DonneCategorie() == 424);
    PondereCandidat(75, ATrait(dependant, 2525) && AutreLecture<&MotEstInfinitifHorsTraits1223a1227>(tete) &&
                            tete->SansFilsGauche(false));
    if (!EstLexie(dependant, lexie::pour) || !SansFilsHorsIgnores(tete)) return true;
    PondereCandidat(85, AutreLecture<&MotEstAdjectifOuParticipe208SimpleSansValeur529>(tete));
    return true;
}

// Works in three stages: refusals on the adverb and its introducer, then weights and changes of
// marks, then a closed list of admissions. A pair that survives the first two is still refused
// unless the list admits it.
bool Cond223AdverbeIntroduit(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // 1-5.
    if ((EstCategorie(dependant, 8) && ATrait(tete, 1450)) || EstLexie(tete, lexie::ouRelatif)) return false;
    if (!tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 23, 18, 32)) return false;
    // Leaves «la» alone where it stands before a noun or adjective it could agree with, since the
    // word can then be something other than an adverb.
    if (EstLexie(tete, lexie::la) && Niveau1A4(tete) && MotApres<&MotEstNomOuAdjectifFeminin>(tete)) return false;
    const uint16_t categorieDependant = dependant->DonneCategorie();
    const uint16_t categorie = tete->DonneCategorie();
    if (categorieDependant == 6 && EstCategorie(tete, 35) && (EstLexie(tete, 434) || EstLexie(tete, 591))) {
        SArbre* c91 = tete->DonneFilsDroitDeFonction(91);
        if (c91 != nullptr && EstCardinalHuitOuQuinzeIntroduitLexie166(c91)) return false;
    }
    // After a node of category 5 or 6, an adverb node of category 36 must be one of five lexemes,
    // such as «plus» or «moins».
    if ((categorieDependant == 5 || categorieDependant == 6) && categorie == 36 && !EstLexie(tete, lexie::autant) &&
        !EstLexie(tete, lexie::davantage) && !EstLexie(tete, 826) && !EstLexie(tete, lexie::moins) &&
        !EstLexie(tete, lexie::plus))
        return false;
    // 6-10.
    PondereSiLexie265(dependant);
    PondereCandidat(
        85, categorie == 36 && AutreLectureDeCategorie(tete, 55) && MotApres<&MotEstPreposition6SansValeur529>(tete));
    // An adverb outside category 36 needs trait 1055, or trait 1252 after a node of category 6.
    if (!ATrait(tete, 1055) && categorie != 36 && !(ATrait(tete, 1252) && categorieDependant == 6)) return false;
    if (EstCategorie(dependant, 154) && outils_noeud::AMarque(tete, 0x80)) AjouteMarquesARetirer(0x80);
    // For lexeme 892 after these introducers the mark 512 is a condition as well as a result: if
    // it cannot be added, the pair is refused.
    if (EstLexie(tete, 892) &&
        (EstCategorie(dependant, 6) || EstLexie(dependant, lexie::pour) || EstLexie(dependant, lexie::vers)) &&
        !AjouteMarqueSiCompatible(512, tete))
        return false;
    // 11-13.
    if (ATrait(dependant, 375)) return true;
    if (EstCategorieDeClasse(categorieDependant, 590) && ATrait(dependant, 1061)) return true;
    if (ATrait(dependant, 1257) && ATraitSemantique(tete, 1677)) return true;
    if (ATrait(dependant, 1258) && (ATraitSemantique(tete, 1862) || ATrait(tete, 1017)) && !ATrait(tete, 1053))
        return true;
    // «entre» that matched nothing above still passes with a coordination as head; any other
    // introducer ends in refusal.
    if (EstLexie(dependant, lexie::entre)) return tete->EstCoordination();
    return false;
}
