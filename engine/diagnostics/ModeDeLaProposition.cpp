/*
 * Decides which mood rule a clause falls under, then corrects the verb itself or passes the clause
 * to a specialised check. VerifieModeDeLaProposition gathers the clause, its verbal node,
 * introducer, parent and function, and tries the kinds of clause in a fixed order; apart from the
 * main clause, a kind that matches ends the check. PropositionEnSiAVerifier has to accept a clause
 * before VerifieModeApresSi handles it. Modes and tenses are bit sets: mode 1 is indicative, 2
 * subjunctive, 4 conditional, 16 infinitive; tense 1 is present, 2 imparfait, 4 future. Tests with
 * == therefore want a single remaining reading, tests with & accept an ambiguous verb.
 */
#include "engine/diagnostics/ModeDeLaProposition.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ModesEtTempsConstructions.h"
#include "engine/diagnostics/ModesParSorteDeProposition.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/PredicatsModes.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesModes.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: SArbre::DonneTempsVerbe is
// SArbre::DonneTemps; the secondary category of a node is
// SArbre::DonneCategorieAnterieure; Mot::ALectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie; EstPronom148Singulier is
// NoyauEstPronom148Singulier; a coordination's conjunction count is its
// count of conjuncts (Coordonnant::DonneNbCoordonnes).

using namespace outils_modes;
using namespace outils_noeud;

namespace {

// The nucleus test comes first so that callers can pass a parent or child that may be null.
bool EstVerbe(SArbre* n)
{
    return AvecNoyau(n) && n->EstVerbe();
}

// The function's flag word: bit 2 stops the clause check; a code beyond
// the table reads as flag clear.
bool ArretParFonction(uint16_t fonction)
{
    // The bound is tested before the table is read: code 299 is looked up, code 300 answers false
    // without a lookup.
    return fonction < 300 && (DonneDrapeauxFonction(fonction) & 2) != 0;
}

bool LectureDeConjonction(SArbre* fils)
{
    const Mot* mot = Noyau(fils);
    return mot != nullptr && mot->ExisteAutreLectureDeCategorie(172);
}

// Step 1 of the «si» test: the conditional verb (or a future where the
// region allows it) that the «si» check takes; `suite` is set when the test
// goes on to the later steps instead of answering.
bool ConditionnelApresSi(SArbre* n, SArbre* p, bool& suite)
{
    suite = false;
    SArbre* o = Fils(n, fonction::objetDirect);
    // The comparison is exact: a node whose modes are 5 (indicative or conditional) is not treated
    // as a settled conditional, and the «si» check takes it at once. The same happens when the
    // parent is no verb.
    if (Modes(n) != 4 || !EstVerbe(p)) return true;
    // «devoir» with mark 0x100 on itself or on the parent is not claimed here if it has no object,
    // an object that is a pure infinitive, or a singular pronoun whose gender includes bit 1.
    if (EstLexie(n, lexie::devoir) && (n->AMarque(0x100) || p->AMarque(0x100)) &&
        (o == nullptr || (EstVerbe(o) && Modes(o) == 16) ||
         (NoyauEstPronom148Singulier(o) && (o->DonneGenre() & 1) != 0))) {
        suite = true;
        return false;
    }
    // Only an infinitive-like object under a parent that is not purely conditional leaves the
    // question open; a conditional parent or a missing object settles it as true.
    if (Modes(p) == 4 || o == nullptr || !(EstVerbalInfinitif(o) || DeCategorie(o, {469, 464}))) return true;
    suite = true;
    return false;
}

}  // namespace

uint16_t DonneCodeProposition(SArbre* noeud)
{
    if (noeud == nullptr) return 0;
    const uint16_t c = noeud->DonneCategorie();
    // A node of category 322 whose earlier category is 469 yields 469, so the dispatcher treats it
    // like any other 469 clause. A null node yields 0, which matches none of the codes tested
    // here.
    return c == 322 ? noeud->DonneCategorieAnterieure() : c;
}

bool PropositionEnSiAVerifier(const typLien* lien, SArbre* v, SArbre* c, uint16_t code)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return false;
    if (code == 376) {
        // A node of code 376 that is no coordination, or has no conjuncts, is accepted without
        // looking at its children.
        Coordonnant* coordination = CommeCoordination(n);
        if (coordination == nullptr || coordination->DonneNbCoordonnes() == 0) return true;
        SArbre* x = Fils(n, fonction::coordonnant);
        // The conjunction readings are looked for under the coordinating child, or under the
        // node's own holder of children when there is none. One child with a reading of category
        // 172 refuses the clause, and so does one with a reading of category 41.
        if (x == nullptr) x = n->DonneNoeudDesFils();
        if (x == nullptr || x->UnFilsSatisfait(&LectureDeConjonction)) return false;
        return x->DonneFilsSatisfaisant(&MotALectureDeCategorie41) == nullptr;
    }
    if (code != 338 || CategorieMot(c) != 10 || !EstLexie(c, 227)) return false;
    SArbre* p = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    const bool conditionnel = AvecNoyau(v) && EstConditionnelOuFuturRegional(v);
    // A conditional gets its answer from the helper unless suite is set. With a conditional
    // clause, an infinitive object and an indicative parent, suite is set and the tests below
    // decide, starting with trait 2330 since the future test needs an indicative reading.
    if (conditionnel) {
        bool suite = false;
        const bool r = ConditionnelApresSi(n, p, suite);
        if (!suite) return r;
    }
    // A future that may be indicative is left alone when the parent is itself a possible
    // indicative future or an infinitive. This has to come before the trait test, which would
    // otherwise claim a regional future.
    if ((Modes(v) & 1) != 0 && (Temps(v) & 4) != 0 && EstVerbe(p) &&
        (((Temps(p) & 4) != 0 && (Modes(p) & 1) != 0) || (Modes(p) & 16) != 0))
        return false;
    if (ATrait(c, 2330) && conditionnel) return true;
    if (EstLexie(c, 530)) {
        SArbre* f219 = FilsDroit(n, 219);
        if (ATrait(f219, 1232)) return Temps(v) == 4;
        return true;
    }
    return false;
}

void VerifieModeApresSi(SArbre* n, SArbre* v, SArbre* c, uint16_t f, SArbre* p)
{
    if (!AvecNoyau(n) || !AvecNoyau(v)) return;
    // The mode on entry is kept because the branches below overwrite it, and the last test of this
    // block needs the old value beside the new tense.
    const uint16_t m = v->DonneModes();
    if (Parmi(f, {57, 134, 91, 238}) || ((f == 0 || f == 1) && n->DonneCategorie() != 376)) {
        if (EstConditionnelOuFuturRegional(v)) {
            // The tense is saved before it is imposed: the note on the future depends on the verb
            // as written, and after ImposeTemps(2) the test t == 4 could no longer succeed.
            const uint16_t t = v->DonneTemps();
            v->ImposeMode(1);
            v->ImposeTemps(2);
            Remarque(v, kSiAvecConditionnel, [t](typContexte& x) {
                ComposeSiAvecConditionnel(x);
                if (t == 4) ComposeNoteFuturPourConditionnel(x);
            });
        } else if (v->DonneTemps() == 4) {
            // The parent picks the replacement tense. A parent in the conditional, or in tense 2
            // or 8, gives the imparfait; a present parent, or a parent that is no verb, gives the
            // present.
            const bool passe = EstVerbe(p) && (Modes(p) == 4 || Temps(p) == 2 || Temps(p) == 8);
            v->ImposeTemps(passe ? 2 : 1);
            Remarque(v, kSiAvecFutur, [](typContexte& x) { ComposeSiAvecFutur(x); });
        } else if (v->DonneTemps() == 2 && m == 2 && n->EstFormeComposee()) {
            // A compound form in the imparfait subjunctive keeps its mood. Only a singular verb of
            // persons 4 is reported, for its circumflex.
            if (v->DonnePersonnes() == 4 && v->DonneNombre() == 1) SignaleAccentCirconflexeConditionnel(n, v, false);
        } else {
            v->ImposeMode(1);
            if (EstPasseSimplePersonne4Lexie110(n, v))
                SignalePasseAnterieurOuConditionnel(n, v, false);
            else
                Remarque(v, kSiIndicatif, [](typContexte& x) { ComposeSiIndicatif(x); });
        }
        // The tense is read again here, so an imparfait just imposed counts, while m is still the
        // mode on entry. A regional future that came in as mode 1 and left as tense 2 thus passes,
        // and its parent is examined; a verb that came in as conditional, m being 4, does not.
        if (EstLexie(c, lexie::siConjonction) && Temps(v) == 2 && (m == 1 || (m == 2 && n->EstFormeComposee())) &&
            EstVerbe(p)) {
            SArbre* pv = p->DonneNoeudVerbal();
            // A parent in the future indicative beside an imparfait goes to the conditional check,
            // unless its left child of function 95 carries trait 1363.
            if (Temps(pv) == 4 && Modes(pv) == 1 && !ATrait(FilsGauche(pv, 95), 1363))
                DonneServicesReglesPhrase().VerifieVerbeAuConditionnel(pv, true);
        }
        return;
    }
    // With the other functions, the conditional is accepted, and so is an imparfait subjunctive in
    // a clause with an auxiliary. Anything else is put in the indicative.
    if (m == 4) return;
    if (m == 2 && v->DonneTemps() == 2 && n->DonneAuxiliaire() != nullptr) return;
    v->ImposeMode(1);
    if (EstPasseSimplePersonne4Lexie110(n, v))
        SignalePasseAnterieurOuConditionnel(n, v, true);
    else
        Remarque(v, kIndicatifRequisIci, [](typContexte& x) { ComposeIndicatifRequisIci(x); });
}

void VerifieConditionnelPremierePersonne(SArbre* n)
{
    if (!EstVerbe(n)) return;
    SArbre* w = n->DonneNoeudVerbal();
    // All four values must be unambiguous, so a form that could also be another tense or person
    // raises nothing.
    if (!AvecNoyau(w) || w->DonneModes() != 1 || w->DonneTemps() != 4 || w->DonnePersonnes() != 1 ||
        w->DonneNombre() != 1)
        return;
    SArbre* q = nullptr;
    if (!VerbeACompletiveVerbale(n, &q) || q == nullptr) return;
    typContexte contexte;
    // When the verbal node is not the node itself, the future is carried by the auxiliary, and the
    // message says so because the remark is attached to the node. Neither mood nor tense is
    // changed.
    ComposeFuturAvecComplementVerbal(contexte, InfinitifDuNoyau(n), q->DonneNoeudDesFils(),
                                     w != n ? "(sur l’auxiliaire à gauche) "_mr : "");
    SignaleAvecValeurs(n, kFuturAvecComplementVerbal, contexte);
}

void VerifieModeDeLaProposition(const typLien* lien, bool x)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return;
    SArbre* v = n->DonneNoeudVerbal();
    // A separate verbal node that is a marked child of the clause ends the check before any rule
    // is tried.
    if (!AvecNoyau(v) || (v != n && n->EstFilsMarque(v))) return;
    SArbre* c = FilsGauche(n, 95);
    SArbre* s = Fils(n, fonction::sujet);
    const uint16_t f = lien->maFonction;
    const uint16_t code = DonneCodeProposition(n);
    SArbre* p = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    const typLien* lienParent = lien->monLienParent;
    SArbre* g =
        lienParent != nullptr && lienParent->monLienParent != nullptr ? lienParent->monLienParent->monNoeud : nullptr;

    // The main clause does not return: after its own check it still goes through the tests below,
    // which see whatever mood or tense that check left.
    if (f == 0) {
        VerifieModePrincipale(n, v, s, code, x);
    } else if (Parmi(code, {469, 451, 452})) {
        // The function's flag is consulted only for these three codes, and before the adjective
        // check, so a flagged function 87 or 84 stops here.
        if (ArretParFonction(f)) return;
        if (f == 87 || f == 84) {
            VerifieModeApresAdjectif(lien, n, v, p, code);
            return;
        }
    }
    // This comes before the conjunction test because both accept code 338; the other order could
    // send a «si» clause to the general conjunction rules.
    if (PropositionEnSiAVerifier(lien, v, c, code)) {
        VerifieModeApresSi(n, v, c, f, p);
        return;
    }
    if (c != nullptr && (DeCategorie(c, {174}) || CategorieMot(c) == 153 || CategorieMot(c) == 172) &&
        Parmi(code, {273, 338, 340})) {
        VerifieModeApresConjonction(lien, n, v, c);
        return;
    }
    // The flag starts false and is handed to the imposing helpers; the remarks below depend on it,
    // so a verb they leave as it was stays silent.
    bool change = false;
    if (f == 57 && Parmi(code, {464, 469}) && EstPropositionAHypotheses(n)) {
        ImposeSubjonctif(v, change);
        if (change) Remarque(v, kPropositionAHypotheses, [](typContexte& t) { ComposePropositionAHypotheses(t); });
        return;
    }
    if ((code == 283 || code == 342 || (EstVerbeIncisAvecSujet202(n, s) && f == 134)) &&
        !EstLexie189AvantLexie715(n, s)) {
        VerifieModeIncise(lien, v, s, code);
        return;
    }
    if (code == 469 && f == 11) {
        // The reference verb: the parent, past at most two infinitives up.
        if (!EstVerbe(p)) return;
        SArbre* r = p;
        // With a chain such as verb, infinitive, infinitive, clause, r moves from the parent to
        // the grandparent and then to the verb above. A third infinitive, or a node that is no
        // verb, ends the check.
        if (Modes(r) == 16) {
            r = g;
            if (!EstVerbe(r)) return;
            if (Modes(r) == 16) {
                const typLien* lg = lienParent->monLienParent;
                r = lg != nullptr && lg->monLienParent != nullptr ? lg->monLienParent->monNoeud : nullptr;
                if (!EstVerbe(r) || Modes(r) == 16) return;
            }
        }
        const uint16_t mr = r->DonneModes();
        bool subjonctif = false;
        // The clause copies the mood of the reference verb: indicative or conditional gives the
        // indicative, subjunctive the subjunctive. A mixed set such as 3 gives no clear model and
        // nothing is changed.
        if (mr == 1 || mr == 4) {
            ImposeIndicatif(v, change);
        } else if (mr == 2) {
            ImposeSubjonctif(v, change);
            subjonctif = true;
        } else {
            return;
        }
        if (change)
            Remarque(v, kMiseEnReliefQue, [subjonctif, r](typContexte& t) {
                ComposeMiseEnReliefQue(t, subjonctif ? "doit" : "ne doit pas", r->DonneNoeudDesFils());
            });
        return;
    }
    if (code == 469 && f == 26) {
        if (EstLexie(p, 1160)) {
            ImposeSubjonctif(v, change);
            if (change) Remarque(v, kAvoirHateQue, [](typContexte& t) { ComposeAvoirHateQue(t); });
        } else {
            ImposeIndicatif(v, change);
            if (change) Remarque(v, kExpressionIndicatif, [](typContexte& t) { ComposeExpressionIndicatif(t); });
        }
        return;
    }
    // Function 238 stops here only for clauses that no earlier test has taken; a «si» clause with
    // it has already been handled.
    if (f == 238) return;
    if (f == 63 || f == 80) {
        // Function 80 needs a parent with a nucleus, whereas function 63 goes on without one and
        // gets the subjunctive directly.
        if (f == 80 && !AvecNoyau(p)) return;
        if (AvecNoyau(p) && !DeCategorie(p, {244, 246, 472})) {
            if (p->DonneCategorie() == 241) return;
            const uint16_t cp = CategorieMot(p);
            SArbre* premier = nullptr;
            bool marque = false;
            // These parents escape the subjunctive when they have a particular modifier: for word
            // categories 51 and 208, a left child of function 30 or 295; for 45, a determiner of
            // category 63, or a function 30 found below function 138.
            if ((cp == 51 || cp == 208) &&
                (FilsGauche(p, 30) != nullptr || p->FonctionsFilsGauchesParmi(&premier, &marque, false, 295)))
                return;
            if (cp == 45 &&
                (CategorieMot(Fils(p, fonction::determinant)) == 63 || FilsGauche(FilsGauche(p, 138), 30) != nullptr))
                return;
        }
        ImposeSubjonctif(v, change);
        if (change) Remarque(v, kConcessiveSubjonctif, [](typContexte& t) { ComposeConcessiveSubjonctif(t); });
        return;
    }
    if (x) {
        if (Parmi(code, {469, 464}) && f == 129) {
            if (!AvecNoyau(p)) return;
            // Position decides: before its governor the verb is put in the subjunctive, after it a
            // verb that cannot be subjunctive only gets a remark and keeps its mood.
            if (SArbre::Precede(v, p)) {
                ImposeSubjonctif(v, change);
                if (change)
                    Remarque(v, kMiseEnReliefAvantGouverneur,
                             [](typContexte& t) { ComposeMiseEnReliefAvantGouverneur(t); });
            } else if ((v->DonneModes() & 2) == 0) {
                Remarque(v, kMiseEnReliefApresGouverneur,
                         [](typContexte& t) { ComposeMiseEnReliefApresGouverneur(t); });
            }
            return;
        }
        if (EstPropositionRelative(n)) {
            VerifieModeRelative(lien, n, v, p);
            return;
        }
    }
    if (code == 151 && (n->DonneMarques() & (0x800 | 0x10000)) != 0) {
        if ((v->DonneModes() & 1) != 0 && (v->DonneTemps() & 4) != 0 && EstPropositionLexie976Ou284(n)) {
            DonneServicesReglesPhrase().VerifieVerbeAuConditionnel(v, true);
        } else {
            ImposeIndicatif(v, change);
            if (change) {
                typContexte contexte;
                ComposeConstructionIndicatif(contexte);
                // Mark 0x800 wins when both marks are set, so the remark then carries 529, and 511
                // only when 0x10000 stands alone.
                SignaleAvecValeurs(v, kConstructionIndicatif, n->AMarque(0x800) ? 529 : 511, contexte);
            }
        }
    }
}
