// The conditions of the complements of words that are not verbs (function
// 91: pronouns, numbers, adverbs, interjections, nouns followed by an
// adverbial or quantified group, past participles used alone) and the
// single rule of function 92.
//
// The operations under their names here: "H ends with its head" and
// SansFilsHorsIgnores are SArbre::SansFilsDroit and SansFilsSignificatif with the bool
// false; Mot::DonnePoidsTrait is OctetTraitMot; Mot::EstMarque275 is
// EstExclueDesVerifications; NoyauPasseTest364 is
// SArbre::AMajusculeSignificative; AAutreLectureDeCategorie is
// ExisteAutreLectureDeCategorie; Mot::EstMemeLexie is MemeLexieHorsListeC;
// the numeric value is DonneValeurNombre, whose kSansValeur (too large to
// hold) is no value and satisfies no bound; "a word before/after X
// satisfies P" and "another reading of X satisfies P" are the searches of
// NotationConditions.h.

#include <cstdint>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/conditions/PredicatsComplementsNoms.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Parmi;

using notation_conditions::SansFilsHorsIgnores;

namespace {

bool Neutre(SArbre* n)
{
    return SansMarques18F00000(n);
}

bool FinitParSaTete(SArbre* n)
{
    return n->SansFilsDroit(false);
}

// Used where the pair must fill the sentence from its first word to its last, leaving nothing
// outside the group.
bool PhraseEntiere(SArbre* tete, SArbre* dependant)
{
    return tete->EstEnDebutDePhrase() && dependant->EstEnFinDePhrase();
}

// ---- Private predicates. ----

bool MotEstLexie110_302OuSuiviDeLexie110(const Mot* m)
{
    if (m == nullptr) return false;
    // The word itself may be one of the two lexemes, or a word after it may be avoir.
    // Cond91PronomComplement420 applies this to the words before its head.
    return m->EstLexie(lexie::avoir) || m->EstLexie(302) ||
           m->ChercheMotSuivant(&Rappel<MotEstLexie110>, nullptr) != nullptr;
}

// Has the shape of a node callback: Cond91PronomComplement420 hands it to DernierNoeudSatisfait.
bool NoeudATrait2529_2519a2521_2038_2474OuVerbe(SArbre* n)
{
    for (uint16_t t : {2529, 2519, 2520, 2521, 2038, 2474})
        if (ATrait(n, t)) return true;
    return n != nullptr && n->EstVerbe();
}

// The numeric value lies in [min, max]; a value too large to hold does not.
bool ValeurEntre(SArbre* n, int64_t min, int64_t max)
{
    // The unknown value is tested separately so that it can never pass as a very small or very
    // large number. Callers that want only an upper limit give INT64_MIN + 1 as the minimum: with
    // a maximum of 499, 499 passes and 500 does not.
    const int64_t v = n->DonneValeurNombre();
    return v != SArbre::kSansValeur && v >= min && v <= max;
}

// The licensing trait of an interjection's complement of an introduced
// kind: 0 refuses; -1 stands for the answer already known (`reponse`).
int TraitSelonIntroducteur(SArbre* tete, SArbre* dependant, bool* reponse)
{
    SArbre* intro = dependant->DonneIntroducteur();
    if (intro == nullptr) return 0;
    if (EstLexie(intro, lexie::pour)) return 2565;
    if (EstLexie(intro, 145)) return 2548;
    if (EstLexie(intro, lexie::surPreposition)) return 2567;
    // This is the only case that writes `reponse`. The caller must therefore check for a negative
    // result before using the value as a trait number.
    if (EstLexie(intro, 921)) {
        *reponse = AutreLecture<MotEstLexie470Feminin>(tete);
        return -1;
    }
    return 0;
}

}  // namespace

// ---- Small conditions. ----

bool Cond91PronomIndefini507(SArbre* tete, SArbre*)
{
    // Gender is required but number only weighs: a head of number 2 lacks bit 1 and goes down to
    // 85, while 1 or 3 keeps its full weight.
    if (!FinitParSaTete(tete) || (tete->DonneGenre() & 1) == 0) return false;
    if ((tete->DonneNombre() & 1) == 0) PondereCandidat(85, true);
    return true;
}

bool Cond91Nombre231(SArbre*, SArbre* dependant)
{
    return SansFilsHorsIgnores(dependant) && !MotApres<MotEstNom45Semantique1711>(dependant);
}

bool Cond91PhraseEntiere(SArbre* tete, SArbre* dependant)
{
    return PhraseEntiere(tete, dependant);
}

bool Cond91PhraseEntiere273(SArbre* tete, SArbre* dependant)
{
    return PhraseEntiere(tete, dependant);
}

bool Cond91Noeud514EnFin(SArbre*, SArbre* dependant)
{
    if (!dependant->EstEnFinDePhrase()) return false;
    // A coordination is asked for its own child of function 259, on either side; an ordinary node
    // must have that child on its left.
    if (Coordonnant* c = outils_noeud::CommeCoordination(dependant)) return c->DonneFilsDeFonction(259) != nullptr;
    return dependant->DonneFilsGaucheDeFonction(259) != nullptr;
}

bool Cond91InfinitifApresNoeud370(SArbre* tete, SArbre* dependant)
{
    // The modes must equal 16 exactly. A form that is also open to another mode, such as 17, is
    // refused, unlike a test on the bit alone.
    return FinitParSaTete(tete) && dependant->DonneModes() == 16 && Neutre(dependant) &&
           !EstInfinitifAvecFils245(dependant, tete);
}

bool Cond91NomTrait346Semantique1717(SArbre* tete, SArbre* dependant)
{
    return NoyauATrait346EtSemantique1717(tete) && SansFilsHorsIgnores(dependant) && SansFilsHorsIgnores(tete);
}

bool Cond91RepetitionIntroduite(SArbre* tete, SArbre* dependant)
{
    return EstRepetitionDuNomIntroduite166(tete, dependant) && tete->FonctionsFilsParmi(nullptr, nullptr, false, 227);
}

bool Cond91Nom307(SArbre*, SArbre* dependant)
{
    return EstNomDetermineParLexie307(dependant);
}

bool Cond91Adverbe500Ou501(SArbre* tete, SArbre* dependant)
{
    // Either adverb must open the sentence or follow a comma, which keeps the condition away from
    // the same words used inside a clause.
    return (EstLexie(tete, 500) || EstLexie(tete, 501)) && Neutre(dependant) && EstEnDebutOuPrecedeDeVirgule(tete) &&
           SansFilsHorsIgnores(tete);
}

bool Cond91Adverbe1142(SArbre* tete, SArbre* dependant)
{
    return EstLexie(tete, 1142) && SansFilsHorsIgnores(tete) && NoyauEstLexie277Ou234(dependant);
}

bool Cond91Lexie640SansFils(SArbre* tete, SArbre* dependant)
{
    return SansFilsHorsIgnores(tete) && EstLexie(dependant, 640) && SansFilsHorsIgnores(dependant);
}

bool Cond91Lexie176SansFils(SArbre* tete, SArbre* dependant)
{
    return SansFilsHorsIgnores(tete) && EstLexie(dependant, 176) && SansFilsHorsIgnores(dependant);
}

bool Cond91Adverbe1160(SArbre* tete, SArbre* dependant)
{
    return EstAdverbe1160EnDebutAdmis(tete, dependant, true);
}

bool Cond91Nombre348(SArbre* tete, SArbre* dependant)
{
    return EstLexie348OuUnAvantLexie1064Seul(tete, dependant);
}

bool Cond92Lexie287ApresQuantite(SArbre* tete, SArbre* dependant)
{
    return EstLexie287SansFilsApresQuantite(tete, dependant);
}

bool Cond91NomComplement95(SArbre* tete, SArbre* dependant)
{
    // Cond91ComplementAdverbial620 calls this condition to turn down complements of class 620 that
    // it accepts, so widening it here narrows that one.
    if (!NoyauATrait1114OuSemantique1664Ou1828(tete) || !Neutre(dependant)) return false;
    SArbre* f95 = dependant->DonneFilsGaucheDeFonction(95);
    return EstLexie(f95, 456) || EstLexie(f95, 421);
}

bool Cond91PronomDemonstratif502(SArbre* tete, SArbre* dependant)
{
    // Here 421 is a trait of the introducer, whereas in Cond91NomComplement95 the same number is a
    // lexeme.
    return EstLexie(tete, lexie::celui) && ATrait(dependant->DonneIntroducteur(), 421) && Neutre(dependant);
}

bool Cond91NomLexie844Determine(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie(dependant, 844) ||
        !dependant->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 227))
        return false;
    if (!ATrait(dependant->DonneFilsDeFonction(fonction::determinant), 1066)) return false;
    // A right child of function 25 is enough on its own; without it the head itself must have
    // trait 993.
    if (tete->DonneFilsDroitDeFonction(25) != nullptr) return true;
    return ATrait(tete, 993);
}

bool Cond91ComplementLexie8(SArbre* tete, SArbre* dependant)
{
    return EstIntroduitPar8DevantPronom119(tete, dependant);
}

bool Cond91NomDetermineCardinal(SArbre* tete, SArbre*)
{
    if (tete->DonneCategorie() == 391 && tete->DonneFilsDroitDeFonction(92) != nullptr) return false;
    if (!EstCategorie(tete, 45)) return false;
    // Semantic 1703 admits the noun whatever else it has. Otherwise trait 1114 is needed and
    // semantic 1711 spoils it: 1114 with 1711 fails, but 1703 with both passes.
    if (!ATraitSemantique(tete, 1703) && (!ATrait(tete, 1114) || ATraitSemantique(tete, 1711))) return false;
    SArbre* det = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    return det != nullptr && EstCardinalOuTrait1064Singulier(det);
}

// ---- The longer conditions. ----

bool Cond91NombreSuivi(SArbre* tete, SArbre* dependant)
{
    if (!EstCategorie(dependant, 71)) return false;
    // Category 510 is accepted without regard to its children; the other complements of category
    // 71 must pass the test on function 224.
    if (!dependant->FonctionsFilsParmi(nullptr, nullptr, true, 224) && dependant->DonneCategorie() != 510) return false;
    const Mot* mt = tete->DonneNoyau();
    // Both head words must be excluded from the checks: the head's is tested here, before the
    // values are computed, and the complement's at the end.
    if (mt == nullptr || !mt->EstExclueDesVerifications()) return false;
    // A number group of 500 or more, or too large to hold, follows no number.
    if (!ValeurEntre(dependant, INT64_MIN + 1, 499) || !ValeurEntre(tete, INT64_MIN + 1, 499)) return false;
    return dependant->DonneNoyau()->EstExclueDesVerifications();
}

bool Cond91Conjonction781(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie(tete, 781) && !EstLexie(tete, lexie::beaucoup) && !EstLexie(tete, lexie::peu)) return false;
    // A complement of category 167 is admitted with peu only, not with the other two heads.
    if (dependant->DonneCategorie() == 167 && !EstLexie(tete, lexie::peu)) return false;
    return EstPrecedeDeVirgule(dependant) && EstEnFinOuSuiviDeVirgule(tete);
}

bool Cond91Quantite(SArbre* tete, SArbre* dependant)
{
    // This first route accepts at full weight and asks nothing about commas. Failing it is no
    // refusal: control falls through to the general route below.
    if ((EstLexie(dependant, lexie::an) || EstLexie(dependant, 1055)) &&
        NoyauEstLexie696AvecDeterminantNumeral(tete, true, true, true, true)) {
        SArbre* q = dependant->DonneFilsGaucheDeFonction(fonction::determinant);
        const uint16_t c = tete->DonneCategorie();
        // The extra demands depend on the head's category: 35 must be lexeme 1142, while 511 and
        // 429 must pass tests on their children's functions. Any other category passes these three
        // clauses untested.
        if (q != nullptr && NoyauATrait1066EtNombre(q, 1) && (c != 35 || EstLexie(tete, 1142)) &&
            (c != 511 || tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant)) &&
            (c != 429 || tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 224, 168)) &&
            !MotApres<MotEstLexie150_996_929Ou928>(dependant))
            return true;
    }
    // On the general route both sides must be quantity groups, set apart by a comma or the
    // sentence edge before the head and after the complement. The weight of 85 ranks this below
    // the first route.
    if (!AnalyseGroupeDeQuantite(tete, true, true, nullptr) || !AnalyseGroupeDeQuantite(dependant, true, true, nullptr))
        return false;
    if (!Neutre(tete) || !Neutre(dependant)) return false;
    if (!EstEnDebutOuPrecedeDeVirgule(tete)) return false;
    if (!EstEnFinOuSuiviDeVirgule(dependant)) return false;
    PondereCandidat(85, true);
    return true;
}

bool Cond91InterjectionComplement(SArbre* tete, SArbre* dependant)
{
    // A complement with neither an end, a comma nor a conjunction after it is only made less
    // likely, not refused. The head's left boundary, tested next, is compulsory.
    if (!EstEnFinOuSuiviDeVirgule(dependant) && !MotApres<MotEstConjonction157Ou167>(dependant))
        PondereCandidat(75, true);
    if (!EstEnDebutOuPrecedeDeFrontiere(tete, true) || !Neutre(dependant)) return false;
    if (EstCategorie405Lexie237Introduit(dependant)) return false;
    const uint16_t c = dependant->DonneCategorie();
    if (c == 407 && (NoyauEstLexie696DetermineSeulement(dependant) || ExclutComplement407(tete, dependant, false)))
        return false;
    // The complement's category chooses the trait the interjection must have, and 0 means that no
    // kind fits. For category 424 the trait is 2532: a head without it is refused, and one with it
    // is weighted by the value stored for that trait.
    int trait = 0;
    bool present = false;
    if (EstCategorieDeClasse(c, 634) || c == 401 || c == 402) {
        trait = 2539;
    } else if (c == 405) {
        trait = 2536;
    } else if (EstCategorieDeClasse(c, 636)) {
        trait = 2537;
    } else if (c == 418) {
        trait = 2537;
        // For category 418 either trait licenses the complement. `present` records this, because a
        // head with only 2536 would fail the later test on 2537.
        present = ATrait(tete, 2537) || ATrait(tete, 2536);
        if (!present) return false;
    } else if (EstCategorieDeClasse(c, 637) || c == 447 || c == 448) {
        bool reponse = false;
        trait = TraitSelonIntroducteur(tete, dependant, &reponse);
        // A negative trait means that the answer is already complete, so it is returned without
        // the trait test or its weighting.
        if (trait < 0) return reponse;
    } else if (c == 424) {
        trait = 2532;
    } else if (c == 436) {
        // Category 436 depends on its introducer before any trait is considered: without pour it
        // is refused at once.
        if (!dependant->IntroducteurEstLexie(lexie::pour)) return false;
        trait = 2528;
    } else if (c == 469) {
        trait = 2481;
    }
    // Catches the categories that no branch names as well as an introduced complement whose
    // introducer licenses nothing.
    if (trait == 0) return false;
    if (!present && !ATrait(tete, static_cast<uint16_t>(trait))) return false;
    PondereSelonPoidsTrait(OctetTraitMot(tete->DonneNoyau(), static_cast<uint16_t>(trait)));
    return true;
}

bool Cond91ParticipeLexie613(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie(tete, lexie::dire)) return false;
    SArbre* x = nullptr;
    // Function 60 is tried before 59, and `x` receives the child found. If there is one, it must
    // be aussi or have trait 1017.
    if (!tete->FonctionsFilsParmi(&x, nullptr, false, 60) && !tete->FonctionsFilsParmi(&x, nullptr, false, 59))
        return false;
    if (x != nullptr && !EstLexie(x, lexie::aussi) && !ATrait(x, 1017)) return false;
    if (tete->EstCoordination()) return false;
    // The group must be set off on both sides by the same device: a comma before with a comma or
    // the end after, or an opening and a closing parenthesis. Failing that, a conjugated verb
    // after the complement still saves it, at weight 65.
    if (!(EstPrecedeDeVirgule(tete) && EstEnFinOuSuiviDeVirgule(dependant)) &&
        !(MotAvant<MotEstParentheseMarquee303>(tete) && MotApres<MotEstParentheseNonMarquee303>(dependant))) {
        if (!MotApres<MotEstVerbeConjugue>(dependant)) return false;
        PondereCandidat(65, true);
    }
    const uint16_t c = dependant->DonneCategorie();
    // Category 276 leaves here, so neither the sense test nor the weight for a head of number 1
    // and gender 1 applies to it.
    if (c == 276) return true;
    const Mot* md = dependant->DonneNoyau();
    // Sense 1645 outweighs a code of 1; without that sense the code refuses the complement.
    if (!notation_conditions::AUnSens(dependant, 1645) && md != nullptr && md->DonneCode117() == 1) return false;
    if (c == 68) {
        if (!dependant->FonctionsFilsParmi(nullptr, nullptr, false, 194, 193)) return false;
    } else if (c == 511) {
        SArbre* f110 = nullptr;
        if (!dependant->FonctionsFilsParmi(&f110, nullptr, false, fonction::determinant) || f110 == nullptr ||
            !NoyauATrait1066EtNombre(f110, 1))
            return false;
        // A complement of category 511 without a significant capital is kept at a lower weight,
        // since the capital is only a hint here.
        if (!dependant->AMajusculeSignificative(false)) PondereCandidat(85, true);
    } else if (c == 45) {
        if (!dependant->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 138) &&
            !dependant->FonctionsFilsParmi(nullptr, nullptr, false, 85))
            return false;
    } else {
        return false;
    }
    // These are equalities, not bit tests: a head of number 1 and gender 3 could also be feminine
    // and is not weighed down.
    if (tete->DonneNombre() == 1 && tete->DonneGenre() == 1) PondereCandidat(85, true);
    return true;
}

bool Cond91PronomComplement420(SArbre* tete, SArbre* dependant)
{
    // A complement that already has a direct object is refused before the head is examined.
    if (dependant->DonneFilsDeFonction(fonction::objetDirect) != nullptr) return false;
    const Mot* mot = tete->DonneNoyau();
    const uint16_t cm = mot != nullptr ? mot->DonneCategorie() : 0;
    uint64_t marque = 0x100000000000;
    // Heads of category 73 or 75 are accepted at once and receive no mark. They lose half the
    // weight if the last node is a verb or has one of the listed traits.
    if (cm == 73 || cm == 75) {
        if (tete->DernierNoeudSatisfait(&NoeudATrait2529_2519a2521_2038_2474OuVerbe)) PondereCandidat(50, true);
        return true;
    }
    bool commeGroupe69 = Parmi(cm, {69, 119, 120, 123, 131, 132, 133});
    if (cm == 109 || cm == 129) {
        if (cm == 109 && !MotAvant<MotEstLexie110_302OuSuiviDeLexie110>(tete)) PondereCandidat(50, true);
        // For categories 109 and 129 all three tests must hold to select the second mark. If one
        // fails, the head is treated like category 69: weight 75 if the pair fills the sentence,
        // otherwise the first mark, 0x100000000000.
        if (!EstInfinitifAvecFils245(dependant, tete) && !ATrait(tete, 1445) && Neutre(dependant))
            marque = 0x200000000000;
        else
            commeGroupe69 = true;
    }
    // A pair that fills the sentence returns before any mark is requested, so the mark concerns
    // only pairs placed inside a larger sentence.
    if (commeGroupe69 && PhraseEntiere(tete, dependant)) {
        PondereCandidat(75, true);
        return true;
    }
    // The mark is given when the head admits it; the complement is
    // accepted either way.
    AjouteMarqueSiCompatible(marque, tete);
    return true;
}

bool Cond91ComplementAdverbial620(SArbre* tete, SArbre* dependant)
{
    const uint16_t c = dependant->DonneCategorie();
    // Class 620 gives way to Cond91NomComplement95 for the complements that condition accepts, so
    // the same pair is not admitted twice.
    if (EstCategorieDeClasse(c, 620) && (Cond91NomComplement95(tete, dependant) || c == 234)) return false;
    if (EstCategorie(dependant, 35) && Cond178NomAdverbeEmotif(tete, dependant)) return false;
    const Mot* mot = tete->DonneNoyau();
    // A bare head that can also be read as category 151 makes this analysis less likely without
    // ruling it out.
    if (mot != nullptr && mot->ExisteAutreLectureDeCategorie(151) && SansFilsHorsIgnores(tete))
        PondereCandidat(60, true);
    if (!PhraseEntiere(tete, dependant)) return false;
    // Category 35 has to stand alone when the pair fills the sentence; other categories may bring
    // their own children.
    if (c == 35 && !SansFilsHorsIgnores(dependant)) return false;
    if (tete->DonneCategorie() == 511) PondereCandidat(90, true);
    return true;
}

// Looks at the complement alone. Cond91QuantiteEnPhrase starts with it, so true here must always
// mean that the full condition would refuse the pair.
bool Cond91QuantiteEnPhraseRefuseDEmblee(SArbre* /*tete*/, SArbre* dependant)
{
    // The quantity is without the marks 0x18F00000.
    return !Neutre(dependant);
}

bool Cond91QuantiteEnPhrase(SArbre* tete, SArbre* dependant)
{
    if (Cond91QuantiteEnPhraseRefuseDEmblee(tete, dependant)) return false;
    if (!Neutre(dependant)) return false;
    if (ATrait(tete, 1114) || ATraitSemantique(tete, 1664) ||
        AutreLecture<MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>(tete) ||
        AutreLecture<MotEstLexie150_996_452_226_873Ou746>(tete))
        return false;
    // The analysis fills five outputs, but only the first is read here; when it is set the
    // quantity is refused even though the analysis succeeded.
    bool sorties[5] = {};
    if (!AnalyseGroupeDeQuantite(dependant, true, true, sorties) || sorties[0]) return false;
    if (EstNoeud511DeterminePluriel(dependant, true)) return false;
    bool o = false;
    if (tete->DonneCategorie() == 511) {
        // Pairs that Cond91Quantite accepts are left to that condition. For the rest, `o` records
        // whether Cond100AnneeOuNombre offers a competing analysis.
        if (Cond91Quantite(tete, dependant)) return false;
        o = Cond100AnneeOuNombre(tete, dependant);
    } else if (tete->DonneCategorie() == 45) {
        // A noun head must open the sentence, and being readable as a simple preposition sets `o`,
        // which leads to the final refusal.
        if (!tete->EstEnDebutDePhrase()) return false;
        if (EstLexie(tete, 926) || AutreLecture<MotEstAdverbeHorsTraits1223a1227>(tete)) return false;
        o = AutreLecture<MotEstPrepositionSimple>(tete);
    }
    if (!o) {
        if (PhraseEntiere(tete, dependant)) return true;
        // Adjacency is measured from the end of the head word, not of its group: a head word
        // ending at 3 with a complement starting at 3 passes, but a right child of the head
        // between them breaks the contact.
        if (tete->DonneFinNoyau() == dependant->DonneDebut()) {
            PondereCandidat(75, true);
            return true;
        }
    }
    return false;
}

bool Cond91NombreComplement(SArbre* tete, SArbre* dependant)
{
    const uint16_t c = dependant->DonneCategorie();
    const Mot* mt = tete->DonneNoyau();
    const Mot* md = dependant->DonneNoyau();
    // Handles a number repeated after itself: both head words must be the same lexeme, zero is
    // excluded and the head must have no children.
    if ((EstCardinalNonChiffreSans1137(dependant) || EstLexie(dependant, lexie::unNombre)) &&
        !EstLexie(dependant, lexie::zero) && mt != nullptr && md != nullptr && mt->MemeLexieHorsListeC(md) &&
        tete->DonneNbFils() == 0) {
        SArbre* f223 = nullptr;
        const bool groupe =
            (c == 391 && dependant->FonctionsFilsParmi(nullptr, nullptr, false, 224)) ||
            (c == 437 && dependant->FonctionsFilsParmi(&f223, nullptr, false, 223) && EstLexie(f223, lexie::par));
        // The repeated number may be at most 10. A group worth 10 gives the new node category 259,
        // while one worth 11 goes on to the tests below.
        if (groupe && ValeurEntre(dependant, INT64_MIN + 1, 10)) {
            MetsCategorieCandidat(259);
            if (EstLexie(tete, lexie::unNombre)) PondereCandidat(85, true);
            return true;
        }
        // Of the repeated numbers that were not accepted, only categories 391 and 437 go on, and
        // just 437 has a second route; 391 ends at the final refusal.
        if (c != 391 && c != 437) return false;
    }
    if (c == 437) {
        MetsCategorieCandidat(tete->DonneCategorie());
        // Full weight requires a frame on both sides: a colon, comma or conjunction before the
        // head, and a conjunction or comma after the complement. Missing either side costs the
        // same single reduction to 85.
        if ((!EstPrecedeDeDeuxPoints(tete) && !EstPrecedeDeVirgule(tete) && !MotAvant<MotEstConjonction157>(tete)) ||
            (!MotApres<MotEstConjonction157>(dependant) && !EstSuiviDeVirgule(dependant)))
            PondereCandidat(85, true);
        PondereComplementNom437(tete, dependant);
        // The answer belongs to PondereComplementNom91, which is asked only if the complement has
        // no left child of function 216 and the head has no right complement of the four listed
        // functions. Otherwise the pair is refused.
        if (dependant->DonneFilsGaucheDeFonction(216) == nullptr && !AComplementDroitParmi44_106_248_39(tete, false))
            return PondereComplementNom91(tete, dependant, false);
    }
    return false;
}
