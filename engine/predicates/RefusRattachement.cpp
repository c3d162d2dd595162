/*
 * Answers whether one syntax node can attach to another, and at what cost. The answers are
 * booleans of two polarities: the Interdit functions return true to refuse, the others true to let
 * through or accept. Many of the tests also weigh the current candidate through PondereCandidat
 * while they run, so a call has effects beyond its result, and the order of conditions matters.
 * Two refusals come as a pair: a short test without the function number, then the full answer. The
 * subordinate clause test also depends on a condition held in an atomic pointer, which must be
 * installed first.
 */
#include "engine/predicates/RefusRattachement.h"

#include <atomic>

#include "engine/lexicon/Installations.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/FaitsMotsVetos.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/NoyauxReglages.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PonderationsRegles.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/mots/LecturesDistinctes.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: Mot::CommenceParMajuscule is
// Mot::FormeCommenceParMajuscule, Mot::LexieContientEspace
// Mot::FormeLexieContientEspace, Mot::EstPronomPersonnel
// Mot::EstCategorie108Ou146A150, Mot::SorteLectureEntre1Et4
// Mot::ANiveau1A4, Mot::ALectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie, a semantic trait in a sense
// Mot::ATraitSemantiqueQualifie with no qualifier;
// SArbre::MotAIndicateur33a36 is the head word's Mot::AIndicateurs33A36,
// SArbre::MotAIndicateur34 SArbre::AIndicateur34, the category-field flag
// 0x400 SArbre::ADeterminant, the analyser's flags byte
// Analyseur::DonneDrapeauLocal.

using namespace outils_noeud;

namespace {

// The shift is done in 64 bits because the marks reach 45: shifting a plain int that far would be
// undefined. `n` must lie between 0 and 63.
constexpr uint64_t Bit(int n)
{
    return uint64_t{1} << n;
}

// Null until a condition is installed. It is the one piece of shared state kept here, and atomic
// so that installing and reading can happen on different threads.
std::atomic<ConditionProposition> gConditionProposition{nullptr};

// `mot` is dereferenced directly, so callers test the word for null first.
bool SensDe(const Mot* mot, uint16_t semantique)
{
    return mot->ATraitSemantiqueQualifie(semantique, 0);
}

// The persons of a node, 4 when it carries none.
uint16_t PersonnesOu4(SArbre* noeud)
{
    // The fallback lets a node without persons agree with a third person. With raw masks, 0 & 4
    // gives 0 and the pair would fail; with the fallback 4 & 4 gives 4 and it passes.
    const uint16_t p = noeud->DonnePersonnes();
    return p != 0 ? p : 4;
}

// The full refusal, every step in order.
[[gnu::noinline]] bool InterditComplet(SArbre* h, SArbre* d, uint16_t f, bool teteAGauche)
{
    const Mot* mh = Noyau(h);
    // With no head word or no dependant, nothing is refused. The short test gives the matching
    // answer for the same pairs.
    if (mh == nullptr || d == nullptr) return false;
    // 1-2.
    // The vetoes run for every candidate pair: the word categories other
    // than 68 are read bare (the same answer as Mot::EstCategorie), and the
    // noun of 1197 is asked only of a noun, as its word's trait.
    using namespace faits_vetos;
    const uint16_t ch = mh->DonneCategorie();
    // The head word's traits are facts of the word, asked once an analysis.
    const uint32_t faits = FaitsDuMot(mh);
    if ((faits & kNom1197) != 0 && !EstFonctionDeLaListe51_274(f)) return true;
    if (ch == 129 && lectures_noeud::AutreEtendue<&MotEstLexie1110>(h)) return true;
    // 3. Pending mark 45. The step does nothing to a dependant of neither
    // mark 44 nor 45: the head word's traits are looked up only for the others.
    const uint64_t m = d->DonneMarques();
    // Functions 51 and 2 skip this step, as does 9 when the head word has one of the two traits.
    // Skipping it only avoids the pending mark: steps 4 to 10 still run.
    if ((m & (Bit(44) | Bit(45))) != 0 && f != 51 && f != 2 && !(f == 9 && (faits & kTrait2165Ou2658) != 0)) {
        // Mark 44 is tested before 45 and ends the whole examination with "not refused", so a
        // dependant carrying both marks is let through without the weighing below.
        if ((m & Bit(44)) != 0) return false;
        if ((m & Bit(45)) != 0) {
            // Under function 85 the mark moves up to the head. Under another function the
            // candidate is weighed and the mark is noted for removal. Either way the later steps
            // go on, so a pair can be weighed here and still be refused further down.
            if (f == 85) {
                AjouteMarqueSiCompatible(Bit(45), h);
            } else {
                PondereCandidat(85, true);
                AjouteMarquesARetirer(Bit(45));
            }
        }
    }
    const uint64_t s = h->DonneMarquesEtat();
    // 4-5.
    if ((s & 0x400000) != 0 && (!teteAGauche || !Parmi(f, {248, 206, 85, 87}))) return true;
    if ((h->DonneMarques() & Bit(43)) != 0) return true;
    // 6. The function flags are read through their bounded accessor.
    if ((s & Bit(33)) != 0 && h->DonneDebut() < d->DonneDebut()) {
        // For a head that starts before its dependant, the criterion depends on its right
        // children: without one, only a dependant that ends the sentence is refused; with one, the
        // function's own flag 2 decides.
        const bool sansFilsDroit = h->SansFilsDroit(true);
        if (sansFilsDroit && d->EstEnFinDePhrase()) return true;
        if (!sansFilsDroit && (DonneDrapeauxFonction(f) & 2) != 0) return true;
    }
    // 7.
    if ((d->DonneMarquesEtat() & Bit(32)) != 0 && (h->EstVerbe() || ch == 205)) return true;
    // 8.
    if ((faits & kTrait1417) != 0) {
        // The dependant's category matters only when the head is on the right; the function test
        // that follows applies on both sides. A head on the right thus needs both: a dependant of
        // category 177, 178 or 179, and an admitted function.
        if (!teteAGauche && !EstCategorie(d, 179) && !EstCategorie(d, 177) && !EstCategorie(d, 178)) return true;
        if (!EstFonctionDeLaListe51_274(f) && f != 203 && f != 202) return true;
    }
    // 9. Head on the left.
    if (teteAGauche) {
        // Each path of this block returns, so step 10 never sees a head on the left. Only a
        // dependant of category 407 can be refused here.
        if (d->DonneCategorie() != 407) return false;
        // The first child found, in the order determiner, amount, function 186, is the one whose
        // class is tested. A determiner outside class 583 therefore lets the pair through even if
        // an amount child would have qualified.
        SArbre* p = d->DonneFilsGaucheDeFonction(fonction::determinant);
        if (p == nullptr) p = d->DonneFilsGaucheDeFonction(fonction::montant);
        if (p == nullptr) p = d->DonneFilsGaucheDeFonction(186);
        if (p == nullptr || !EstCategorieDeClasse(p->DonneCategorie(), 583)) return false;
        if (p->DonneFilsGaucheDeFonction(232) != nullptr) return false;
        return h->DernierNoeudSatisfait(&NoyauEstLexie597SansMarque100000) ||
               h->DernierNoeudSatisfait(&EstCategorieArbre250Lexie277AvecFils227);
    }
    // 10. Head on the right.
    if (f != 110 && (s & 0x10000) != 0) return true;
    if ((s & 0x200) != 0 && !Parmi(f, {69, 97, 264, 203, 282})) return true;
    // Under flag 0x2 a head that already has a subject takes nothing more on this side, except
    // under function 96.
    if ((s & 0x2) == 0 || f == 96) return false;
    return h->DonneFilsDeFonction(fonction::sujet) != nullptr;
}

}  // namespace

// True promises that InterditComplet would return false for any function and would weigh or mark
// nothing. False promises nothing: the full steps decide. Each mask and category here is the
// trigger of one of those steps, so a step added there needs its trigger here, or the short test
// would let its pairs through.
bool RattachementPermisSousToutesFonctions(SArbre* h, SArbre* d, bool teteAGauche)
{
    // The pairs of none of the marks, facts and categories of steps 1 to 8
    // (most of them), with step 9's category and step 10, and the pairs
    // without a head word or a dependant.
    using namespace faits_vetos;
    const Mot* mh = Noyau(h);
    if (mh == nullptr || d == nullptr) return true;
    const uint64_t s = h->DonneMarquesEtat();
    uint32_t faits = 0;
    // FaitsGardes must come before the test of `faits`: it fills the variable and fails when the
    // word's facts are not kept yet. Read earlier, the initial 0 would pass for a word without
    // either trait.
    return mh->DonneCategorie() != 129 && (d->DonneMarques() & (Bit(44) | Bit(45))) == 0 &&
           (s & (0x400000 | Bit(33) | 0x10000 | 0x200 | 0x2)) == 0 && (h->DonneMarques() & Bit(43)) == 0 &&
           (d->DonneMarquesEtat() & Bit(32)) == 0 && FaitsGardes(mh, &faits) &&
           (faits & (kNom1197 | kTrait1417)) == 0 && !(teteAGauche && d->DonneCategorie() == 407);
}

// True refuses. When the full steps run, step 3 may weigh the candidate or change marks, so a
// second call for the same pair would ask for that again.
bool RattachementInterdit(SArbre* h, SArbre* d, uint16_t f, bool teteAGauche)
{
    // The pairs its short test lets through under every function (most of
    // them) are passed here; the others, and a word whose facts are not
    // kept yet, go through every step.
    if (RattachementPermisSousToutesFonctions(h, d, teteAGauche)) return false;
    return InterditComplet(h, d, f, teteAGauche);
}

// True settles the question for any function; false only means that
// RattachementInterditPronomIndefini must be asked. For example, a head on the left of category
// 151 with the mark fails here, yet under function 219 the full test goes on to the dependant and
// may allow it.
bool RattachementPermisPronomIndefini(SArbre* h, SArbre* d, bool teteAGauche)
{
    if (h == nullptr || d == nullptr) return true;
    return !(teteAGauche && h->DonneCategorie() == 151 && (h->DonneMarques() & 0x20000000) != 0) &&
           d->DonneCategorie() != 129;
}

bool RattachementInterditPronomIndefini(SArbre* h, SArbre* d, bool teteAGauche, uint16_t f)
{
    if (h == nullptr || d == nullptr) return false;
    if (teteAGauche && h->DonneCategorie() == 151 && (h->DonneMarques() & 0x20000000) != 0 && f != 219) return true;
    // The pronoun test refuses only a node of category 129: the others are
    // not asked.
    return d->DonneCategorie() == 129 && EstPronomIndefiniATrait1431_1433_1445(d);
}

bool EstAccordableAvecPronom(SArbre* noeud, SArbre* pronom, bool applique, bool strict)
{
    const Mot* p = Noyau(pronom);
    if (Noyau(noeud) == nullptr || p == nullptr || noeud->EstVerbe()) return false;
    // Persons and numbers are bit masks: persons 1, 2 and 4, numbers 1 for singular, 2 for plural
    // and 3 for either. A common bit means possible agreement, while == asks for exactly that
    // value.
    const uint16_t c = pronom->DonnePersonnes();
    const uint16_t d = pronom->DonneNombre();
    const uint16_t e = noeud->DonneNombre();
    const uint16_t personnes = noeud->DonnePersonnes();
    // No person in common: a first person pronoun that is plural or `nousMeme` is settled by the
    // node's lexeme alone, without trying the category 110 case. That second case wants a node
    // that is strictly first person singular.
    if ((personnes & c) == 0) {
        if (c == 1 && (d == 2 || p->EstLexie(lexie::nousMeme))) return NoyauEstLexie252Ou212(noeud);
        return p->EstCategorie(110, false) && personnes == 1 && e == 1;
    }
    const bool lexie883Ou1168 = p->EstLexie(lexie::nousMeme) || p->EstLexie(lexie::vousMeme);
    // Only an exact first or second person is settled here; a mixed mask such as 3 goes on to the
    // gender tests.
    if (c == 1 || c == 2) {
        // Equal numbers suffice, except that `nousMeme` and `vousMeme` need a plural node. With
        // either of them, pronoun 1 and node 1 fail here, while pronoun 1 and node 2 pass on the
        // last line of the block. For `vousTonique` of number 3, a node of number 2 passes by the
        // common bit and one of number 1 does not.
        if (d == e) return lexie883Ou1168 ? e == 2 : true;
        if ((d & e) != 0 && (p->EstLexie(lexie::vousTonique) || p->EstLexie(lexie::vousMeme)) && (e & 2) != 0)
            return true;
        return lexie883Ou1168 && d == 1 && e == 2;
    }
    const bool special = p->EstLexie(217) || (p->EstCategorie(112, false) && c == 4 && pronom->EstNombreVariable());
    // A gender clash normally costs a weighing and no refusal. It refuses only in strict mode, for
    // a `special` pronoun, when the node lacks the traits that excuse it.
    if ((noeud->DonneGenre() & pronom->DonneGenre()) == 0) {
        PondereCandidat(75, applique);
        if (strict && special && !NoyauATrait2028Ou2029SelonReglages(noeud)) return false;
    }
    if (strict && (e & d) == 0 && special && pronom->DonneGenre() == 1) return false;
    // These categories are refused last, so a gender weighing may already have been requested for
    // a node that ends up refused.
    for (uint16_t categorie : {131, 132, 122, 119})
        if (EstCategorie(noeud, categorie)) return false;
    return noeud->DonneCategorie() != 334;
}

// Passing null removes the condition, after which ConditionRattachementProposition answers false.
// The release store pairs with the acquire load there, so what the installing thread wrote
// beforehand is visible to a thread that reads the pointer.
void InstalleConditionRattachementProposition(ConditionProposition condition)
{
    NoteInstallation("InstalleConditionRattachementProposition", condition != nullptr);
    gConditionProposition.store(condition, std::memory_order_release);
}

bool ConditionRattachementProposition(SArbre* noeud, SArbre* autre, bool option)
{
    // The pointer is loaded once into a local, so the null test and the call use the same value
    // even if another condition is installed in between.
    const ConditionProposition c = gConditionProposition.load(std::memory_order_acquire);
    return c != nullptr && noeud != nullptr && c(noeud, autre, option);
}

bool AccepteRattachementSubordonnee(SArbre* noeud, SArbre* autre, bool tardif)
{
    // Without an installed condition every subordinate is refused here.
    if (Noyau(noeud) == nullptr || !ConditionRattachementProposition(noeud, autre, true)) return false;
    SArbre* temps = noeud->DonneFilsGaucheDeFonction(fonction::complementDeTemps);
    if (temps != nullptr && EstCategorieArbre404Lexie735AvecAutreDeClasse627(autre, temps)) return false;
    if (autre != nullptr) {
        if (autre->DonneCategorie() == 437 && EstOrdinalIntroduit(autre)) PondereCandidat(50, true);
        // An introducer with this trait is tolerated only at the start of the sentence, and even
        // there at a weighing of 50.
        if (EstCategorieDeClasse(autre->DonneCategorie(), 637) && IntroducteurATrait1260Sans421(autre)) {
            if (!autre->EstEnDebutDePhrase()) return false;
            PondereCandidat(50, true);
        }
    }
    // From here on the answer is true; the late pass can only lower the weight. The analyser is
    // tested for null because its local flag 0x40 is part of the condition.
    if (!tardif) return true;
    const Analyseur* a = DonneAnalyseurCourant();
    if (noeud->ACooccurrence(2534, 6, 1, false, false) && EstSubordonneeOuGroupeDeQuantite(autre, noeud, false) &&
        a != nullptr && (a->DonneDrapeauLocal() & 0x40) != 0)
        PondereCandidat(50, true);
    return true;
}

// `autre` is used only for category 511; the other categories are decided from `noeud` alone.
bool EstSubordonneeOuGroupeDeQuantite(SArbre* noeud, SArbre* autre, bool a)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (EstCategorieDeClasse(c, 635)) return true;
    if (EstCategorieDeClasse(c, 637))
        return IntroducteurAdmisParNom(noeud, false, true) || noeud->IntroducteurATrait(1363);
    if (c == 35 || c == 41) return mot->ATraitSemantique(1862);
    if (c == 386) return true;
    if (c != 511) return false;
    // The array is left uninitialised, so its second output is read only after the analysis has
    // returned true; the && must keep this order.
    bool sorties[5];
    return AnalyseGroupeDeQuantite(noeud, EstParticipeSeulOuPrecede(autre, noeud), a, sorties) && sorties[1];
}

// With a subject the verb is accepted except in one inverted case; without one it needs one of the
// listed exceptions. `applique` affects the weighing only, not the answer.
bool AccepteVerbeSelonSujet(SArbre* noeud, SArbre* autre, bool applique)
{
    if (Noyau(noeud) == nullptr) return false;
    if (SArbre* sujet = noeud->DonneFilsDeFonction(fonction::sujet)) {
        // The verb precedes its subject, and no exception covers it. A left child of the listed
        // lexemes that shares a person with a possibly plural verb refuses it; otherwise the
        // inversion costs a weighing of 80.
        if (SArbre::Precede(noeud, sujet) && !EstVerbeTrait1277AvecSujetInverseSemantique1645(noeud, autre)) {
            SArbre* x = noeud->DonneFilsGaucheSatisfaisant(&NoyauEstLexie249_882_250_365_1167_366);
            if (x != nullptr && (x->DonnePersonnes() & noeud->DonnePersonnes()) != 0 && (noeud->DonneNombre() & 2) != 0)
                return false;
            PondereCandidat(80, applique);
        }
        return true;
    }
    if (VerbeLexie191SansPronomNon150(noeud) || Lexie350AvecFils52Lexie826Conditionnel(noeud) ||
        EstVerbeLexie1042Ou1089ConditionnelOuIndicatif(noeud) || EstLexie1056ApresLexie527Seul(noeud, autre) ||
        VerbeLexie741AvecFils52Lexie272Ou301(noeud, false, false))
        return true;
    return EstLexie110SingulierToleree(noeud, false);
}

// True means that the category is handled, with or without a weighing. Only 437 leaves the switch,
// to be decided by the introducer of `noeud`.
bool PondereSelonCategorie390a437(SArbre* autre, SArbre* noeud, uint16_t categorie, bool applique)
{
    switch (categorie) {
        case 407: PondereCandidat(GroupeNominalIntroduitAvecQuantifiant(noeud) ? 50 : 85, applique); return true;
        case 390:
        case 391:
        case 405: PondereCandidat(85, applique); return true;
        case 437: break;
        default: return false;
    }
    SArbre* i = noeud != nullptr ? noeud->DonneIntroducteur() : nullptr;
    const Mot* mi = Noyau(i);
    if (mi == nullptr || !mi->ATrait(421) || mi->EstCategorie(154, false)) return false;
    // The introducer `entre` is the doubtful case, and only before a node of class 632. Other
    // introducers that reach this point are accepted. Past this return `autre` is known to have a
    // head word, which the next search relies on.
    if (!mi->EstLexie(lexie::entre) || Noyau(autre) == nullptr || !EstCategorieDeClasse(autre->DonneCategorie(), 632) ||
        !SArbre::Precede(noeud, autre))
        return true;
    if (ChercheAutreLectureRelativeSelon(autre->DonneNoyau(), &RappelRelatif<&EstAutreLectureDistincte>, false) ==
        nullptr)
        return true;
    return !lectures_noeud::Avant<&MotEstNomATrait2553>(i);
}

// The weight and the answer are independent: several paths weigh the candidate and still return
// false, so a false result does not mean that nothing happened.
bool PondereComplementDeNomTrait2638(SArbre* noeud, SArbre* autre)
{
    const Mot* a = Noyau(autre);
    if (!ATrait(noeud, 2638) || a == nullptr) return false;
    // 1.
    if (a->ATrait(1419)) {
        SArbre* r = autre->DonneFilsDroitDeFonction(85);
        return r != nullptr && NoyauASemantique1703Ou1717OuAutreLectureNom(r);
    }
    // 2.
    bool strict = false;
    // `strict` records that the semantic traits come only from another noun reading, not from the
    // word's own. Such weaker evidence can no longer give true once a quantity is found below.
    if (!a->ATraitSemantique(1703) && !a->ATraitSemantique(1717)) {
        if (!lectures_noeud::AutreEtendue<&MotEstNomASemantique1703>(autre) &&
            !lectures_noeud::AutreEtendue<&MotEstNomASemantique1717>(autre))
            return false;
        strict = true;
    }
    // 3-4.
    if (autre->DonneCategorie() == 380) return true;
    SArbre* d = autre->DonneFilsGaucheDeFonction(fonction::determinant);
    // A counted noun: a cardinal or similar determiner, or an amount. In strict mode this ends
    // with false, weighed only without a right child of function 85. Otherwise it is weighed at 50
    // and the determiner steps continue, so true remains possible.
    if ((d != nullptr && (d->EstCardinal() || ATrait(d, 1074) || EstCategorie(d, 76))) ||
        autre->DonneFilsGaucheDeFonction(fonction::montant) != nullptr) {
        if (strict) {
            if (autre->DonneFilsDroitDeFonction(85) == nullptr) PondereCandidat(50, true);
            return false;
        }
        PondereCandidat(50, true);
    }
    // 5-6.
    if (d != nullptr) {
        if (!ATrait(d, 1066) && d->DonneNombre() != 2 && autre->DonneFilsGaucheDeFonction(138) != nullptr &&
            autre->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr)
            return true;
        // A plural determiner of trait 1066 only adjusts the weight by the quantifier's category,
        // 50 for 71 and 60 for 69; the function then still returns false.
        if (ATrait(d, 1066) && d->DonneNombre() == 2) {
            if (SArbre* q = autre->DonneFilsGaucheDeFonction(fonction::quantifieur)) {
                if (EstCategorie(q, 71)) PondereCandidat(50, true);
                if (EstCategorie(q, 69)) PondereCandidat(60, true);
            }
        }
    }
    return false;
}

bool AccepteNomSansMajusculeSelonSemantique(SArbre* noeud, SArbre* autre, bool renforce)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || mot->ATrait(1297)) return false;
    if (Noyau(autre) != nullptr && autre->DonneNoyau()->FormeCommenceParMajuscule()) return false;
    // The direct acceptance: none of the indicators and one of the three semantic traits. Only a
    // competing noun reading costs anything here, and only with `renforce`.
    if (!mot->AIndicateurs33A36() &&
        (mot->ATraitSemantique(1783) || mot->ATraitSemantique(1726) || mot->ATraitSemantique(1692))) {
        if (renforce && lectures_noeud::AutreEtendue<&MotEstNom45HorsTraits1223a1227EtLexie926>(noeud))
            PondereCandidat(75, true);
        return true;
    }
    // This weighing is requested before the remaining tests, so it also precedes the refusals
    // below. A word with indicator 34 and neither competing sense receives the request twice, each
    // time with `renforce` as the switch.
    PondereCandidat(85, renforce);
    if (!noeud->AIndicateur34()) return !SensDe(mot, 1677);
    if (lectures_noeud::AutreEtendue<&MotASemantique1460>(noeud) ||
        lectures_noeud::AutreEtendue<&MotASemantique1641>(noeud))
        return false;
    PondereCandidat(85, renforce);
    return true;
}

bool AccepteLexieHors532_639_1115(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || NoyauEstLexie532Ou639Ou1115(noeud) || mot->EstLexie(1112)) return false;
    if (!mot->ATrait(1003)) return true;
    // For a word of trait 1003, another reading of category 208 leads to acceptance, at a weighing
    // of 75 unless `autre` is `tres`. Without that reading, only a lexeme containing a space and
    // lacking trait 1228 passes.
    if (!mot->ExisteAutreLectureDeCategorie(208)) return mot->FormeLexieContientEspace() && !mot->ATrait(1228);
    if (!EstLexie(autre, lexie::tres)) PondereCandidat(75, true);
    return true;
}

// Although it reads like a plain test, it weighs the candidate when the lexeme is 457; the other
// two lexemes cost nothing.
bool NoyauEstLexie108Ou751OuLexie457Pondere85(SArbre* noeud)
{
    if (EstLexie(noeud, lexie::aussi) || EstLexie(noeud, 751)) return true;
    if (!EstLexie(noeud, 457)) return false;
    PondereCandidat(85, true);
    return true;
}

bool AccepteComplementLexie108_751_457(SArbre* noeud, SArbre* autre, bool marque)
{
    // The lexeme test comes first because it establishes what `autre` is before its methods are
    // called. The test that may weigh on its own account comes last, so it runs only when the
    // others hold.
    if (Noyau(noeud) == nullptr || !NoyauEstLexie108Ou751OuLexie457Pondere85(autre) || !autre->SansFilsDroit(false) ||
        !SansMarques18F00000(autre) || !SansFilsDroitEtVirguleOuPondere85(noeud, autre))
        return false;
    if (!marque) return true;
    // With `marque`, lexeme 457 gets two requests at 85, one from the lexeme test above and one
    // below. `aussi` gets only the one below, plus this flag on the current candidate.
    if (EstLexie(autre, lexie::aussi)) DonneCandidatCourant()->drapeauxAnalyseur |= 0x20000;
    PondereCandidat(85, true);
    return true;
}

bool EstPronomAntecedentCompatible(SArbre* x, SArbre* n, uint16_t f)
{
    const Mot* px = Noyau(x);
    const Mot* pn = Noyau(n);
    if (px == nullptr || pn == nullptr) return false;
    // 1-2.
    if (f == 258 || (x->DonneMarques() & 0x10) != 0) return false;
    const auto de = [px](uint16_t c) { return px->EstCategorie(c, false); };
    const bool personnel = px->EstCategorie108Ou146A150();
    // The admission list: a word outside it is refused whatever `n` is. Categories 133 and 63 are
    // admitted except under function 85.
    if (!(de(122) || de(113) || de(119) || px->EstLexie(lexie::cela) || personnel || de(109) ||
          ((de(133) || de(63)) && f != 85)))
        return false;
    const uint16_t cn = n->DonneCategorie();
    // 3-4.
    if (EstCategorieDeClasse(cn, 634)) {
        if (!de(149) && !de(150) && !(de(108) && !px->EstLexie(lexie::se))) return false;
        if ((x->DonnePersonnes() & n->DonnePersonnes()) == 0) return false;
        if ((x->DonneNombre() & n->DonneNombre()) == 0) PondereCandidat(75, true);
        return true;
    }
    if (EstCategorieDeClasse(cn, 636)) return de(146) && f != 74 && f != 45 && f != 271;
    // 5a-5c, then 6.
    if (cn == 151 || cn == 464 || cn == 465 || cn == 469) {
        // `r` marks a pronoun placed before a node whose modes are exactly 16. It is applied after
        // the demonstrative test, so a demonstrative still passes in that position.
        const bool r = cn == 151 && n->DonneModes() == 16 && SArbre::Precede(x, n);
        if (EstDemonstratif122Ou119OuLexie119(x)) return true;
        if (r) return false;
        if (de(150) || de(146)) return true;
        return de(148) && x->DonneNombre() != 2 && x->DonneGenre() != 2;
    }
    if (cn == 421) return de(150) && (f == 77 || f == 93);
    // 5e.
    if (!n->ADeterminant() &&
        (n->DonneFilsGaucheDeFonction(fonction::montant) != nullptr || EstNom45ASemantique1703AvecFils110_197_264(n)))
        return NoyauEstPronomDemonstratif122OuLexie119(x);
    const bool marques = !SansMarques18F00000(n);
    const bool detache = n->EstDetacheOuEnDebut();
    SArbre* q = n->DonneFilsGaucheDeFonction(fonction::determinant);
    uint16_t g = 0;
    uint16_t k = 0;
    DonneAccordFixe(n, &g, &k);
    // Number and gender are checked separately: if both clash, two weighings are requested. With
    // numbers 1 and 2 but the same gender, only one is.
    const auto pondere = [&](int pourcentage) {
        if ((x->DonneNombre() & k) == 0) PondereCandidat(pourcentage, true);
        if ((x->DonneGenre() & g) == 0) PondereCandidat(pourcentage, true);
    };
    // `on` counts as third person here only when the head word of `n` can name a person.
    const bool troisiemePersonne =
        de(113) && (x->DonnePersonnes() & 4) != 0 && (!px->EstLexie(lexie::on) || SensDe(pn, 1645));
    const bool determinant1080 = ATrait(q, 1080) || DeCategorie(q, {255, 254});
    // 5f. A detached group of those marks.
    if (marques && detache) {
        if ((PersonnesOu4(x) & PersonnesOu4(n)) == 0) return false;
        const Coordonnant* coordination = CommeCoordination(n);
        // Two flags steer this branch: `s` says that the pronoun is admitted, `w` that its
        // agreement must still be weighed. A pronoun with `s` alone is accepted at once. For
        // category 133, a coordination of kind 1 needs at least three conjuncts.
        bool s = px->EstLexie(lexie::cela) || NoyauEstPronomDemonstratif122HorsSorte1a4(x) ||
                 (de(133) &&
                  (n->EstCoordinationDeSorte2() || n->EstCoordinationDeSorte4() ||
                   (n->EstCoordinationDeSorte1() && coordination != nullptr && coordination->DonneNbCoordonnes() > 2)));
        bool w = false;
        if (de(109)) {
            s = w = true;
        } else if (troisiemePersonne &&
                   (q == nullptr || !determinant1080 || NoyauEstLexie548_535_534_447AvecDeterminant1080(n))) {
            s = w = true;
        }
        if (de(119)) {
            if (NoyauATrait1066EtNombre(q, 1)) PondereCandidat(85, true);
            s = true;
        }
        if (personnel) {
            if (px->EstLexie(lexie::se)) return false;
            // A personal pronoun that follows `n`, or has one of the three functions, does not
            // need `s`. Unless it is `enPronom`, it goes on to the agreement weighing whatever `w`
            // says, after a refusal for most determiners of the 1080 kind. In the other position
            // it must have `s`.
            if (!SArbre::Precede(n, x) && f != 45 && f != 74 && f != 271) {
                if (!s) return false;
                if (!w) return true;
            } else if (!px->EstLexie(lexie::enPronom)) {
                if (determinant1080 && !(n->EstCoordination() && NoyauEstLexie548_535_534_447AvecDeterminant1080(n)))
                    return false;
            } else if (!w) {
                return true;
            }
        } else {
            if (!s) return false;
            if (!w) return true;
        }
        pondere(75);
        return true;
    }
    // 5g. The other groups.
    if (marques) return false;
    if (de(122)) {
        if (px->ANiveau1A4()) PondereCandidat(85, true);
        return true;
    }
    if (de(146)) {
        if (cn == 424 || cn == 469) return true;
        if (q != nullptr && (ATrait(q, 1064) || DeCategorie(q, {255, 254}))) {
            PondereCandidat(70, true);
            return true;
        }
    }
    if (de(148) && (cn == 424 || cn == 469)) return true;
    if (de(119)) {
        if (NoyauATrait1066EtNombre(q, 1)) PondereCandidat(50, true);
        return true;
    }
    if (cn == 120) {
        // At the start of the sentence the test is free, at its end it costs 85. If the agreement
        // then fails, the flow continues to the determiner step with that weighing already
        // requested.
        bool teste = n->EstEnDebutDePhrase();
        if (!teste && n->EstEnFinDePhrase()) {
            PondereCandidat(85, true);
            teste = true;
        }
        if (teste && de(148) && (x->DonneGenre() & n->DonneGenre()) != 0 && (x->DonneNombre() & n->DonneNombre()) != 0)
            return true;
    }
    // The determiner step.
    if (!ATrait(q, 1066) && !ATrait(q, 1068) && !ATrait(q, 1072)) return false;
    // Only the third person case and category 148 reach the end. A clash of number alone then
    // requests 65 and 70; full agreement still requests the 70.
    if (!troisiemePersonne && !de(148)) return false;
    pondere(65);
    PondereCandidat(70, true);
    return true;
}
