// The semantic tagger (weight of words and groups: positive, negative, weak,
// strong, five levels each, polarity reversed under negation) and the
// pragmatic tagger (who, how much, when, where, with a per-token state so
// that one token is not answered twice), with their tests.

#include <cstring>
#include <initializer_list>

#include "base/bytes/Reconnaisseurs.h"
#include "base/containers/Liste.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/ExamenOutils.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/TestsExamen.h"
#include "engine/words/Analex.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

using namespace examen;

namespace {

// A null node counts as not negative, so the result of Parent or GrandParent can be passed
// straight in, as the negation step of MarqueContenuSemantique does at the root. A node that is
// not a verb gives false even when mark bit 8 is set.
bool EstNegatif(SArbre* n)
{
    return n != nullptr && n->EstVerbe() && AMarqueBit(n, 8);
}

bool TraitSurNoeud(SArbre* n, int trait)
{
    // Without a rules service the trait counts as not verified. A condition group in
    // ConditionsTraitRemplies that depends on it then fails instead of passing by default.
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    return r != nullptr && r->TraitVerifiePourNoeud(n, trait);
}

// A determiner (53) with trait 1066, the test of the left edges of the weak
// and how-much tests.
bool EstDeterminant1066(SArbre* n)
{
    Mot* w = n->DonneNoyau();
    return w->DonneCategorie() == 53 && w->ATrait(1066);
}

// The span of a semantic or how-much code under its mode.
struct Etendue {
    int32_t debut = 0;
    int32_t fin = 0;
    // Set when the mode finds no anchor for a span; EnregistreSelonMode then writes nothing. Only
    // mode 10 produces it, and the other modes fall back to a restricted span or to the word.
    bool aucune = false;
};

// The last argument of DonneEtendueRestreinte picks the kind of restriction. Modes 5, 6 and 7 are
// direct names for kinds 9, 6 and 4; other modes use kinds 9 and 4 as their fallback when the
// child they look for is absent.
Etendue Restreinte(SArbre* n, int sorte)
{
    Etendue e;
    n->DonneEtendueRestreinte(&e.debut, &e.fin, sorte);
    return e;
}

// Turns a mode number, chosen by an evaluator or a tagger, into token bounds. Most cases look for
// a child or ancestor that should be one edge of the span, with a head word as the other edge.
// When that node is missing they fall back, so a mode may be chosen without checking first that
// its anchor exists. Mode 0 has no case of its own and lands on the default, the head word alone.
Etendue EtendueSelonMode(const typCadreNoeud* cadre, int mode)
{
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    SArbre* p = Parent(cadre);
    SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    // Bounds are half-open: MetsEtat stops before `fin`, and ModePolarite treats two nodes as
    // adjacent when the end of one equals the start of the next.
    const Etendue mot{w->DonneDebut(), w->DonneFin(), false};
    switch (mode) {
        case 1: {
            SArbre* e = n->DonneFilsGaucheDeFonction(18);
            if (d != nullptr && e != nullptr) return {d->DonneDebut(), e->DonneFinNoyau(), false};
            return Restreinte(n, 9);
        }
        case 2: {
            SArbre* x = n->DonneFilsGaucheDeFonction(119);
            if (x == nullptr) x = n->DonneFilsGaucheDeFonction(182);
            if (x != nullptr) return {x->DonneDebut(), n->DonneFinNoyau(), false};
            return Restreinte(n, 9);
        }
        case 3: {
            SArbre* g138 = n->DonneFilsGaucheDeFonction(138);
            SArbre* g = g138 != nullptr ? g138->DonneFilsGaucheDeFonction(18) : nullptr;
            if (d != nullptr && g != nullptr) return {d->DonneDebut(), g->DonneFinNoyau(), false};
            return Restreinte(n, 9);
        }
        case 4: {
            SArbre* r85 = n->DonneFilsDroitDeFonction(85);
            SArbre* intro = r85 != nullptr ? r85->DonneIntroducteur() : nullptr;
            // The introducer only closes the span when its word has category 6; any other
            // introducer leads to the restricted span, as does a missing determiner.
            if (d != nullptr && intro != nullptr && intro->DonneNoyau()->DonneCategorie() == 6)
                return {d->DonneDebut(), intro->DonneFinNoyau(), false};
            return Restreinte(n, 4);
        }
        case 5: return Restreinte(n, 9);
        case 6: return Restreinte(n, 6);
        case 7: return Restreinte(n, 4);
        case 8:
        case 13:
            // Both modes widen the span to the parent, which must be something other than a verb
            // unless its word is lexie 741. Mode 8 runs from this node's start to the parent's
            // head, while mode 13 takes the parent's own restricted span. At the root, or under
            // another verb, only the word is marked.
            if (p != nullptr && (p->DonneNoyau()->EstLexie(741) || !p->EstVerbe()))
                return mode == 8 ? Etendue{n->DonneDebut(), p->DonneFinNoyau(), false} : Restreinte(p, 9);
            return mot;
        case 9: {
            SArbre* a = n->DonneFilsDeFonction(fonction::attributDuSujet);
            SArbre* b = n->DonneFilsDeFonction(24);
            if (a != nullptr && b != nullptr) return {b->DonneDebut(), a->DonneFinNoyau(), false};
            return Restreinte(n, 9);
        }
        case 10: {
            // The parent's right child 24 is tried first because that is the node ModePolarite
            // checked before choosing this mode. If it covers [3,4) and this node's head covers
            // [4,5), the span is [3,5).
            SArbre* x = p != nullptr ? p->DonneFilsDroitDeFonction(24) : nullptr;
            if (x == nullptr) x = n->DonneFilsGaucheDeFonction(24);
            if (x == nullptr) return {0, 0, true};
            return {x->DonneDebut(), n->DonneFinNoyau(), false};
        }
        case 11: {
            SArbre* g = GrandParent(cadre);
            if (g != nullptr && !g->EstVerbe()) return {n->DonneDebut(), g->DonneFinNoyau(), false};
            return mot;
        }
        case 12: {
            SArbre* x = n->DonneFilsDroitDeFonction(46);
            if (x == nullptr) x = n->DonneFilsDroitDeFonction(57);
            if (x != nullptr) return {n->DonneDebut(), x->DonneFinNoyau(), false};
            return mot;
        }
        case 14: {
            // An introducer with trait 1250 has priority over a left child 59. The two sources
            // match the two ways this mode is reached: ModePolarite chooses it for the introducer,
            // and MarqueContenuSemantique for a child 59 with lexie 1133.
            SArbre* intro = n->DonneIntroducteur();
            SArbre* x =
                intro != nullptr && intro->DonneNoyau()->ATrait(1250) ? intro : n->DonneFilsGaucheDeFonction(59);
            if (x != nullptr) return {x->DonneDebut(), n->DonneFinNoyau(), false};
            return Restreinte(n, 4);
        }
        default: return mot;
    }
}

// The single writer for mode-based spans. A mode without an anchor is dropped silently here, so
// callers need not test for it.
void EnregistreSelonMode(Sortie& s, const typCadreNoeud* cadre, int mode, uint16_t code)
{
    const Etendue e = EtendueSelonMode(cadre, mode);
    if (!e.aucune) s.Ajoute(e.debut, e.fin, code);
}

// The four evaluators of the semantic tagger.
struct Evaluation {
    bool tient = false;
    // The default weight falls in the top level (110 and above), so a word that holds without
    // giving a weight is coded at level 4.
    int32_t poids = 128;
    // Taken into account only together with negation, and only for strong and weak words: it makes
    // the strong word count as weak and the reverse.
    bool renverse = false;  // code 2636 of the conditions
    int mode = 0;
};

// `n` must be the node of `cadre`: the traits are read from `n`, but ConditionsTraitRemplies goes
// through cadre->monNoeud. EvaluePositif respects this by passing the parent's frame along with
// the parent node.
Evaluation EvalueNegatif(const typCadreNoeud* cadre, SArbre* n)
{
    Evaluation e;
    Mot* w = n->DonneNoyau();
    if (w->ATrait(2389)) {
        SArbre* p = Parent(cadre);
        if (w->EstLexie(460) && cadre->maFonction == 138 && p != nullptr &&
            TesteExamen(TestExamen::NegatifExclu460, p, nullptr, n))
            return e;
        e.tient = ConditionsTraitRemplies(cadre, 2389, &e.renverse, &e.poids);
        return e;
    }
    // Without trait 2389 there are no conditions to run, so the weight stays at 128. A word that
    // also lacks semantic trait 1687 is left to the usage test.
    if (!w->ATraitSemantique(1687)) {
        e.tient = EstUsageSansTexte(n);
        return e;
    }
    // A value of -128 in trait 2390 cancels the negative reading. A word that has semantic trait
    // 1687 and no trait 2390 at all is negative.
    e.tient = !(w->ATrait(2390) && w->DonneValeurTraitNumerique(2390) == -128);
    return e;
}

// The exclusions come before the conditions, and each returns with `tient` false and the default
// weight. Only the last call can make the word positive.
Evaluation EvaluePositif(const typCadreNoeud* cadre)
{
    Evaluation e;
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    // Without the trait there are no conditions to meet: the evaluator fails
    // whatever the tests below say (the parent's evaluation is spared).
    if (!w->ATrait(2390)) return e;
    SArbre* p = Parent(cadre);
    const uint16_t f = cadre->maFonction;
    // A parent that carries trait 2390 itself does not block its child; the flag and the
    // negative-parent test apply only when it lacks the trait.
    if (p != nullptr && !p->DonneNoyau()->ATrait(2390)) {
        if ((cadre->mesDrapeaux & 0x4) != 0) return e;
        if (!Parmi(f, {35, 39, 129, 134, 139}) && cadre->monPrecedent != nullptr) {
            const Evaluation np = EvalueNegatif(cadre->monPrecedent, p);
            // A clearly negative parent suppresses the positive reading of its child. The limit is
            // strict: a parent of weight 108 lets the child through and one of 109 blocks it. A
            // negative parent with no stated weight has 128 and therefore blocks too.
            if (np.tient && np.poids > 108) return e;
        }
    }
    // A category 35 word with trait 1022 is kept only under functions 0, 52 and 59, or under
    // function 23 when the parent's word has category 208.
    if (w->DonneCategorie() == 35 && w->ATrait(1022) && f != 0 && f != 52 && f != 59 &&
        !(f == 23 && p != nullptr && p->DonneNoyau()->DonneCategorie() == 208))
        return e;
    if (TesteExamen(TestExamen::PositifExclu, n, cadre)) return e;
    if (w->EstLexie(1002) && f == 138) return e;
    e.tient = ConditionsTraitRemplies(cadre, 2390, &e.renverse, &e.poids);
    return e;
}

// A chain of exclusions followed by the trait's conditions. An excluded word keeps weight 128 and
// mode 0, and both values still matter: MarqueContenuSemantique passes the mode to
// ModeFortAdditionnel and uses the weight for any strong code found there.
Evaluation EvalueFort(const typCadreNoeud* cadre)
{
    Evaluation e;
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    SArbre* p = Parent(cadre);
    const uint16_t f = cadre->maFonction;
    const uint16_t c = w->DonneCategorie();
    if (!w->ATrait(2393) && !w->ATrait(2391)) return e;
    if (c == 36) return e;
    if (n->DonneCategorie() == 32 && f != 245) return e;
    if (c == 51 && TesteExamen(TestExamen::FortAdjectif, n, cadre) && n->DonneNombre() == 1) return e;
    if (w->EstLexie(lexie::certainAdjectif) && f != 45) return e;
    if (n->EstVerbe() && !VerbeAdmetDegre(n)) return e;
    if (w->FormeCommenceParMajuscule() && !TesteExamen(TestExamen::FortMajuscule, n, cadre)) return e;
    // True only when the left child exists and its head has the lexie, so a missing child makes
    // the two exclusions below apply.
    auto gaucheLexie = [&](uint16_t fonction, uint16_t lexie) {
        SArbre* g = n->DonneFilsGaucheDeFonction(fonction);
        return g != nullptr && g->DonneNoyau()->EstLexie(lexie);
    };
    if (w->ATrait(226) && w->ATrait(2391) && !gaucheLexie(223, 319)) return e;
    if (w->ATrait(1343) && !gaucheLexie(223, 166)) return e;
    if (p != nullptr && TesteExamen(TestExamen::FortParent, n, cadre, p) &&
        (p->DonneNoyau()->EstLexie(1007) || p->DonneNoyau()->EstLexie(871)))
        return e;
    if ((w->ATrait(434) || w->ATrait(1343)) &&
        (n->DonneFilsDroitDeFonction(82) != nullptr || (p != nullptr && p->DonneNoyau()->ATraitSemantique(1703))))
        return e;
    if (c == 151) {
        SArbre* d74 = n->DonneFilsDroitDeFonction(fonction::objetDirect);
        if (d74 != nullptr && d74->DonneNoyau()->ATraitSemantique(1544)) return e;
    }
    // A child of this function asks for the wider mode 6 whatever the word is. Words of category
    // 53 or with trait 1080 get mode 6 even without that child, unless the node is a coordination.
    const bool d156 = n->DonneFilsDroitDeFonction(fonction::partieDeLocution) != nullptr;
    if (c == 53 || w->ATrait(1080)) {
        if (!n->EstCoordination() || d156) e.mode = 6;
    } else if (d156) {
        e.mode = 6;
    }
    // When a word has both strong traits, the conditions and weight come from 2393 alone.
    e.tient = ConditionsTraitRemplies(cadre, w->ATrait(2393) ? 2393 : 2391, &e.renverse, &e.poids);
    return e;
}

Evaluation EvalueFaible(const typCadreNoeud* cadre)
{
    Evaluation e;
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    SArbre* p = Parent(cadre);
    SArbre* q = GrandParent(cadre);
    const uint16_t f = cadre->maFonction;
    const uint16_t c = w->DonneCategorie();
    // The strong traits win over the weak one: a word with 2392 and either 2393 or 2391 is never
    // weak through its traits.
    if (!w->ATrait(2392) || w->ATrait(2393) || w->ATrait(2391)) return e;
    if ((w->ATraitSemantique(10191) || w->ATraitSemantique(1544) || w->ATraitSemantique(1545) || w->ATrait(1271) ||
         w->ATrait(1195)) &&
        !Parmi(c, {129, 132, 55, 35, 53}))
        return e;
    if (f == 216 && q != nullptr && q->DonneFilsGaucheDeFonction(187) != nullptr) return e;
    // These exclusions depend on the parent, so a node at the root skips them all, including the
    // determiner tests for category 36.
    if (p != nullptr &&
        ((TesteExamen(TestExamen::FaibleFils, n, cadre) && p->AUnFilsMarque()) || p->DonneCategorie() == 286 ||
         (c == 36 &&
          (DeterminantATrait1066HorsCategorieArbre255(n) || TesteExamen(TestExamen::FaiblePrecedent, n, cadre) ||
           n->BordGaucheSatisfait(EstDeterminant1066)))))
        return e;
    int valeur = 0;
    const bool fortGroupe = EstGroupeQuantifieFort(cadre, &valeur);
    // The exclusions in this block are skipped for a strong quantity group. Such a node cannot end
    // up weak, because `tient` is cleared at the end, but it still has to reach the mode and
    // weight computation below.
    if (!fortGroupe) {
        SArbre* g182 = n->DonneFilsGaucheDeFonction(182);
        if (g182 != nullptr && (g182->DonneNoyau()->EstLexie(lexie::tres) || g182->DonneNoyau()->EstLexie(1133)))
            return e;
        if (n->EstVerbe() && !VerbeAdmetDegre(n)) return e;
        if (c == 51 && w->ATrait(2532)) {
            SArbre* d84 = n->DonneFilsDroitDeFonction(84);
            if (d84 == nullptr || d84->DonneCategorie() != 424) return e;
        }
        if (w->EstLexie(1032)) {
            SArbre* d82 = n->DonneFilsDroitDeFonction(82);
            if (d82 != nullptr && EstCategorieDeClasse(d82->DonneCategorie(), 634)) return e;
        }
        if (f == 215 && n->DonneFilsDroitDeFonction(213) != nullptr) return e;
    }
    if (n->DonneFilsDroitDeFonction(fonction::partieDeLocution) != nullptr ||
        ((f == 18 || f == 60) && n->EstCoordinationDeSorte8()))
        e.mode = 6;
    else if (c == 134 || w->EstLexie(lexie::autreNom))
        e.mode = 7;
    e.tient = ConditionsTraitRemplies(cadre, 2392, &e.renverse, &e.poids);
    // Cleared only after the conditions have run, so that `poids` and `mode` are already filled.
    // MarqueContenuSemantique uses both when ModeFaibleAdditionnel finds another reason for a weak
    // code on the same node.
    if (fortGroupe) e.tient = false;
    return e;
}

// Each family takes five consecutive codes starting at `premier`: positive 42 to 46, negative 47
// to 51, weak 52 to 56, strong 57 to 61. A positive weight of 100 is level 3 and gives 45. A new
// family needs five free codes in a row.
uint16_t CodeNiveau(uint16_t premier, int32_t poids)
{
    return static_cast<uint16_t>(premier + NiveauPoidsSemantique(poids));
}

// The mode of the positive and negative codes.
int ModePolarite(const typCadreNoeud* cadre)
{
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    SArbre* p = Parent(cadre);
    // A negative verb is marked on its head word only. MarqueContenuSemantique tests EstNegatif
    // again on its own, since 0 is also the result when nothing applies.
    if (EstNegatif(n)) return 0;
    if (EstCategorieDeClasse(n->DonneCategorie(), 632)) {
        SArbre* g23 = n->DonneFilsGaucheDeFonction(23);
        if (g23 != nullptr && (g23->DonneNoyau()->DonneCategorie() == 21 || g23->DonneNoyau()->EstLexie(lexie::non)))
            return 7;
    }
    if (p != nullptr && !w->ATrait(2389) && !w->ATrait(2390)) {
        SArbre* d24 = p->DonneFilsDroitDeFonction(24);
        // The child 24 must end exactly where this node starts. With a token between them the mode
        // is not chosen, as the span would then cover a word that belongs to neither.
        if (d24 != nullptr && d24->DonneNoyau()->DonneCategorie() == 21 && d24->DonneFin() == n->DonneDebut())
            return 10;
    }
    SArbre* intro = n->DonneIntroducteur();
    if (intro != nullptr && intro->DonneNoyau()->ATrait(1250) && !w->ATrait(226) && !w->ATrait(227)) return 14;
    return 0;
}

// The pragmatic state of the tokens of a new span.
void MetsEtat(uint8_t* etat, int32_t debut, int32_t fin, uint16_t code)
{
    if (etat == nullptr) return;
    // The state tells MarquePragmatique what may still be asked of a token. Code 11 gives 1 (no
    // second "when" answer), codes 8 and 9 give 3 (no second "how much", and no "who" or "where"),
    // code 19 gives 4 (only "how much" is left), and any other code gives 5 (closed).
    const uint8_t v = code == 11 ? 1 : (code == 8 || code == 9 ? 3 : (code == 19 ? 4 : 5));
    // The last index written is kSpanMaxJeton itself, so the array needs kSpanMaxJeton + 1
    // entries. A negative start is brought up to 0, and tokens past the limit are ignored.
    for (int32_t i = debut < 0 ? 0 : debut; i < fin && i <= static_cast<int32_t>(kSpanMaxJeton); ++i) etat[i] = v;
}

// The span writer of the pragmatic tests.
struct SortiePragmatique {
    Sortie s;
    void Ajoute(int32_t debut, int32_t fin, uint16_t code) { s.Ajoute(debut, fin, code); }
    void Mot(const ::Mot* m, uint16_t code) { Ajoute(m->DonneDebut(), m->DonneFin(), code); }
    void Noeud(SArbre* n, uint16_t code) { Ajoute(n->DonneDebut(), FinContenu(n), code); }
};

// Sets the state of every token covered by the records the pragmatic tagger
// appended after `avant` when it ends.
struct EtatApres {
    Liste* liste;
    // The last cell of the list when the guard was created, or null if the list was empty then.
    // The cell must stay in the list until the destructor runs, since the walk resumes from it.
    Cellule* avant;
    uint8_t* etat;
    // Runs on every way out of MarquePragmatique, after all records are in. It reads the list
    // instead of hooking the writer, so it also covers records that MarqueQuantite adds through a
    // Sortie of its own. Where new spans overlap, the later record decides the state.
    ~EtatApres()
    {
        if (liste == nullptr || etat == nullptr) return;
        for (Cellule* c = avant != nullptr ? avant->suivant : liste->Debut; c != nullptr; c = c->suivant) {
            // Each cell holds a packed 32-bit record from which the start, end and code are
            // extracted. A list that held anything else would be misread here.
            const uint32_t r = *static_cast<const uint32_t*>(c->donnee);
            MetsEtat(etat, static_cast<int32_t>(DonneDebutSpan(r)), static_cast<int32_t>(DonneFinSpan(r)),
                     static_cast<uint16_t>(DonneCodeSpan(r)));
        }
    }
};

// Declared ahead because EstNoeudTemps needs it; the body sits with the other number tests in a
// later block of the same unnamed namespace.
bool EstNombreTemporel(const typCadreNoeud* cadre);

bool EstNoeudTemps(SArbre* n, const typCadreNoeud* cadre)
{
    if (TesteExamen(TestExamen::Temps1, n, cadre) || TesteExamen(TestExamen::Temps2, n, cadre)) return true;
    if (TesteExamen(TestExamen::Temps3, n, cadre)) {
        // The third test is not enough on its own: it needs a right child 41 that either has
        // category 100 or is a number of length 4 or 2. Failing that, the node may still pass as a
        // temporal number.
        SArbre* d41 = n->DonneFilsDroitDeFonction(41);
        if (d41 != nullptr && (d41->DonneCategorie() == 100 || d41->DonneNoyau()->EstNombreDeLongueur4Ou2()))
            return true;
    }
    return EstNombreTemporel(cadre);
}

// The when tests; true when a code was chosen.
bool TestsQuand(const typCadreNoeud* cadre, SortiePragmatique& s)
{
    SArbre* n = cadre->monNoeud;
    if (EstNoeudTemps(n, cadre)) {
        // One node can yield up to three records: the whole node as 10, its child 172 as 17, and
        // the span from the determiner as 12 when that determiner has trait 1068. All three codes
        // leave their tokens closed.
        s.Noeud(n, 10);
        if (SArbre* f172 = n->DonneFilsDeFonction(172)) s.Noeud(f172, 17);
        SArbre* det = n->DonneFilsGaucheDeFonction(fonction::determinant);
        if (det != nullptr && det->DonneNoyau()->ATrait(1068)) s.Ajoute(det->DonneDebut(), FinContenu(n), 12);
        return true;
    }
    bool o = false;
    if (EstExpressionTemporelle(cadre, n, &o)) {
        // The flag set by EstExpressionTemporelle decides between the two codes, and with it what
        // happens next: tokens under 12 are closed, while those under 11 can still be answered for
        // how much, who or where.
        s.Noeud(n, o ? 12 : 11);
        return true;
    }
    return false;
}

// The who tests.
bool TestsQui(const typCadreNoeud* cadre, SortiePragmatique& s)
{
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    // Tested before the person reading, so an abbreviation gets code 5 on its word alone and is
    // never extended to a child.
    if (EstAbreviationNomPropre(n)) {
        s.Mot(w, 5);
        return true;
    }
    bool personne = false;
    bool drapeau = false;
    if (EstPersonnePragmatique(cadre, w, &personne, &drapeau, false)) {
        SArbre* p = Parent(cadre);
        SArbre* f137 = n->DonneFilsDeFonction(137);
        const bool exclu = (f137 != nullptr && f137->DonneNoyau()->ATrait(996)) ||
                           ((cadre->maFonction == 193 || cadre->maFonction == 194) && p != nullptr &&
                            (p->DonneNoyau()->ATrait(1183) || p->DonneNoyau()->ATrait(1185))) ||
                           TesteExamen(TestExamen::QuiExclu, n, cadre);
        // An excluded person does not end the function; it can still be given code 17 by the last
        // test.
        if (!exclu) {
            int32_t fin = w->DonneFin();
            // The first child found in the order 194, 193, 41, 85, 137 extends the span, and the
            // last two must also pass a test of their own. A word at [2,3) with a child 41 ending
            // at 5 is recorded as [2,5). With no such child the span is the word.
            SArbre* x = n->DonneFilsDeFonction(194);
            if (x == nullptr) x = n->DonneFilsDeFonction(193);
            if (x == nullptr) x = n->DonneFilsDeFonction(41);
            if (x == nullptr) {
                SArbre* f85 = n->DonneFilsDeFonction(85);
                if (f85 != nullptr && f85->DonneCategorie() == 407) x = f85;
            }
            if (x == nullptr && f137 != nullptr && TesteExamen(TestExamen::QuiFils137, f137, nullptr, n)) x = f137;
            if (x != nullptr) fin = x->DonneFin();
            s.Ajoute(w->DonneDebut(), fin, 4);
            return true;
        }
    }
    if (TesteExamen(TestExamen::QuiAutre, n, cadre)) {
        s.Mot(w, 17);
        return true;
    }
    return false;
}

// The where tests.
bool TestsOu(const typCadreNoeud* cadre, SortiePragmatique& s)
{
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    const uint16_t f = cadre->maFonction;
    const bool lieuNoeud = DonneCodeCategorieExamen(n->DonneCategorie()) == 13 ||
                           (TesteExamen(TestExamen::LieuNoeud, n, cadre) && Parmi(f, {53, 55, 58, 64}));
    // Both tests are needed: the first looks at the node's category or function, the second
    // confirms the reading. A node that passes only the first goes on to the word tests below.
    if (lieuNoeud && TesteExamen(TestExamen::Lieu, n, cadre)) {
        s.Noeud(n, 19);
        return true;
    }
    SArbre* p = Parent(cadre);
    if (w->DonneCategorie() == 68 && !w->ATrait(1183) && !(p != nullptr && p->DonneNoyau()->ATrait(1208)) &&
        n->DonneFilsDeFonction(41) == nullptr && n->DonneFilsDeFonction(194) == nullptr &&
        !TesteExamen(TestExamen::NomPropreNonPersonne, n, cadre)) {
        s.Mot(w, 17);
        return true;
    }
    if (w->DonneCategorie() == 35) {
        if (TesteExamen(TestExamen::AdverbeLieu, n, cadre)) {
            // Stops at the end of the head, whereas Noeud would run on to the end of the node's
            // content and take in right children.
            s.Ajoute(n->DonneDebut(), n->DonneFinNoyau(), 18);
            return true;
        }
        if (TesteExamen(TestExamen::AdverbeDeLieu, n, cadre)) {
            s.Mot(w, 19);
            return true;
        }
    }
    return false;
}

// The node's determiner child (left, function 110) is a determiner (53) with
// the plural number mask.
bool DeterminantPluriel53(SArbre* n)
{
    SArbre* det = n->DonneFilsGaucheDeFonction(fonction::determinant);
    return det != nullptr && det->DonneNoyau()->DonneCategorie() == 53 && det->DonneNombre() == 2;
}

bool EstQuantiteLexie638(SArbre* n)
{
    // For this one lexie, three signs of a determiner are accepted: a determiner child, a test on
    // the node, or a category 53 word with trait 1066 on the left edge, which may be deeper than a
    // direct child.
    if (!n->DonneNoyau()->EstLexie(lexie::ensemble)) return false;
    return DeterminantATrait1066HorsCategorieArbre255(n) || TesteExamen(TestExamen::QuantiteMot, n) ||
           n->BordGaucheSatisfait(EstDeterminant1066);
}

}  // namespace

bool DeterminantATrait1066HorsCategorieArbre255(SArbre* n)
{
    // A predicate of the library too, handed nodes that may be absent.
    if (n == nullptr) return false;
    SArbre* det = n->DonneFilsGaucheDeFonction(fonction::determinant);
    // The trait is read from the determiner's word, but category 255 from its tree node. A node
    // without a determiner child gives false.
    return det != nullptr && det->DonneNoyau()->ATrait(1066) && det->DonneCategorie() != 255;
}

// Upper bounds are exclusive: 45 is level 0, 46 and 64 level 1, 65 and 96 level 2, 97 and 109
// level 3, 110 and above level 4. Negative weights fall into level 0. CodeNiveau adds the result
// to a base code, so it has to stay within 0 to 4.
int NiveauPoidsSemantique(int32_t poids)
{
    if (poids < 46) return 0;
    if (poids < 65) return 1;
    if (poids < 97) return 2;
    if (poids < 110) return 3;
    return 4;
}

// Reads the condition list attached to `trait` on the head word and says whether it is met.
// `poids` must not be null, whereas `drapeau` may be. Neither is touched when the word lacks the
// trait, so callers set their defaults first. The scan does not stop at a failed condition, so the
// weight and the flag can be filled even when the result is false.
bool ConditionsTraitRemplies(const typCadreNoeud* cadre, uint16_t trait, bool* drapeau, int32_t* poids)
{
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    if (!w->ATrait(trait)) return false;
    *poids = 128;
    bool resultat = true;
    const int32_t valeur = w->DonneValeurTraitEntierB(trait);
    // A negative value means there is no list to read: the trait holds unconditionally, with
    // weight 128.
    if (valeur < 0) return true;
    IterCondCooc it(static_cast<uint32_t>(valeur), 5);
    typCondCooc c;
    while (it.Suivant(c)) {
        switch (c.monCode) {
            case 2312: *poids = static_cast<int32_t>(c.maValeur); break;
            case 2369: {
                // The entry holds its own list, read two at a time: first a trait, then a selector
                // saying which node must have it. One matching pair is enough for the group.
                IterCondCooc paires(c);
                typCondCooc t;
                typCondCooc v;
                bool groupe = false;
                while (!groupe && paires.Suivant(t) && paires.Suivant(v)) {
                    SArbre* teste = n;
                    // Selector 0 or 300 and above means the node itself. From 1 to 299, a node of
                    // class 632 is replaced by its complement, and a verb by its child with that
                    // function. For any other node the `break` leaves the pair loop, so the group
                    // fails without trying further pairs.
                    if (v.maValeur != 0 && v.maValeur < 300) {
                        if (EstCategorieDeClasse(n->DonneCategorie(), 632))
                            teste = DonneComplementCondition(cadre);
                        else if (n->EstVerbe())
                            teste = n->DonneFilsDeFonction(static_cast<uint16_t>(v.maValeur));
                        else
                            break;
                    }
                    if (teste != nullptr && TraitSurNoeud(teste, t.monCode)) groupe = true;
                }
                if (!groupe) resultat = false;
                break;
            }
            case 2633: {
                bool un = false;
                // The value is a 32-bit mask over traits 2571 to 2602. Since 2571 - 11 = 2560 is a
                // multiple of 32, bit 0 stands for 2571 and bit 31 for 2602. A value of 5 (bits 0
                // and 2) asks for 2571 or 2573.
                for (int t = 2571; t <= 2602 && !un; ++t)
                    if (((c.maValeur >> ((t - 11) % 32)) & 1u) != 0 && w->ATrait(static_cast<uint16_t>(t))) un = true;
                resultat = un;
                break;
            }
            case 2636:
                if (drapeau != nullptr) *drapeau = true;
                break;
            default: break;
        }
    }
    return resultat;
}

// False for anything but a verb. Verbs with one of the five traits are judged by their object, or
// by a right child 93 when there is none; with neither, they pass. Both EvalueFort and
// EvalueFaible drop a verb that fails here.
bool VerbeAdmetDegre(SArbre* n)
{
    if (!n->EstVerbe()) return false;
    Mot* w = n->DonneNoyau();
    if (w->ATrait(1279) || w->ATrait(1277) || w->ATrait(1278) || w->ATrait(1272) || w->ATrait(2057)) {
        bool marque = false;
        bool sansEtendue = false;
        bool cooc = false;
        bool parCooccurrence = false;
        SArbre* x =
            n->DonneFilsDroitDeFonctionEtMarques(fonction::objetDirect, &marque, &sansEtendue, &cooc, &parCooccurrence);
        if (x == nullptr) x = n->DonneFilsDroitDeFonction(93);
        if (x == nullptr) return true;
        if (Parmi(x->DonneCategorie(), {343, 420, 421, 424, 425, 428, 462, 464, 469}) ||
            (x->EstVerbe() && x->DonneModes() == 16))
            return true;
        SArbre* g77 = n->DonneFilsGaucheDeFonction(77);
        if (w->EstLexie(592) && AMarqueBit(n, 2) && g77 != nullptr && g77->DonneCategorie() == 108) return true;
        if (x->DonneNoyau()->DonneCategorie() == 45 && marque && !w->EstLexie(lexie::compter)) return true;
        return x->DonneCategorie() == 511 && !w->EstLexie(lexie::compter) && !w->EstLexie(592);
    }
    // This lexie passes only when it carries mark bit 8 and has no right child 245. Verbs that
    // reach the end without being singled out pass.
    if (w->EstLexie(lexie::savoir)) return AMarqueBit(n, 8) && n->DonneFilsDroitDeFonction(245) == nullptr;
    return true;
}

// The lexie and gender 2 are required, then any one of four supports is enough.
// MarqueContenuSemantique uses the result for polarity, and ModeFortAdditionnel uses it for
// strength, so one node can receive both a positive and a strong code.
bool EstLexie984Qualifiee(const typCadreNoeud* cadre)
{
    SArbre* n = cadre->monNoeud;
    if (!n->DonneNoyau()->EstLexie(lexie::premier) || n->DonneGenre() != 2) return false;
    SArbre* det = n->DonneFilsGaucheDeFonction(fonction::determinant);
    SArbre* g138 = n->DonneFilsGaucheDeFonction(138);
    return (n->DonneCategorie() == 405 && cadre->maFonction == 85) || (det != nullptr && det->DonneNombre() == 1) ||
           (g138 != nullptr && g138->DonneNoyau()->EstLexie(lexie::grand)) ||
           n->DonneFilsDroitDeFonctionMarque(137) != nullptr;
}

// `valeur` is written only when the result is true, so the caller must initialise it. The first
// two cases look at the node alone and can hold at the root; the others need a parent.
bool EstGroupeQuantifieFort(const typCadreNoeud* cadre, int* valeur)
{
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    const uint16_t cn = n->DonneCategorie();
    if (EstCategorieDeClasse(cn, 602) || (cn == 322 && Parmi(n->DonneCategorieAnterieure(), {286, 397, 412, 440}))) {
        *valeur = 1;
        return true;
    }
    if (cn == 287 || (w->DonneCategorie() == 101 && cn == 53)) {
        *valeur = 2;
        return true;
    }
    SArbre* p = Parent(cadre);
    SArbre* q = GrandParent(cadre);
    if (p == nullptr) return false;
    // Accepts null, so the grandparent can be passed without a check when the parent is the root.
    auto determinant1066Ou1072 = [](SArbre* x) {
        SArbre* d = x != nullptr ? x->DonneFilsGaucheDeFonction(fonction::determinant) : nullptr;
        return d != nullptr && (d->DonneNoyau()->ATrait(1066) || d->DonneNoyau()->ATrait(1072));
    };
    // Here the determiner is looked for on the grandparent, with the category 51 parent in
    // between. The two lexies tested next hang directly under the determined node, so the parent
    // itself is checked.
    if ((w->EstLexie(lexie::plus) || w->EstLexie(lexie::moins) ||
         TesteExamen(TestExamen::GroupeQuantifieFort, n, cadre)) &&
        p->DonneNoyau()->DonneCategorie() == 51 && determinant1066Ou1072(q)) {
        *valeur = 7;
        return true;
    }
    if ((w->EstLexie(822) || w->EstLexie(1064)) && determinant1066Ou1072(p)) {
        *valeur = 7;
        return true;
    }
    return false;
}

namespace {

// The strong cases that do not come from the word's weight traits (the strong
// evaluator failed or was reversed): the span mode of the strong code, or -1
// when there is none.
int ModeFortAdditionnel(const typCadreNoeud* cadre, int modeEvaluateur)
{
    // Since 0 is a real span mode (the word alone), "none" has to be -1 and the caller tests for
    // `>= 0`.
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    const bool complete = n->DonneFilsDroitDeFonction(fonction::complementDeConcession) != nullptr ||
                          n->DonneFilsDroitDeFonction(80) != nullptr;
    if (complete &&
        n->ChercheMotSuivant([](Mot* m, void*) { return m->EstLexie(lexie::crochetOuvrant); }, nullptr) == nullptr)
        return 11;
    if (w->EstLexie(lexie::tenir) && n->ADrapeauCoocs(1)) {
        bool admis = false;
        // A right child 46 hides a child 57: if 46 is present but not admitted, 57 is not tried.
        // Mode 12 looks the two up in the same order, so the span ends at the child that was
        // accepted here.
        if (SArbre* d46 = n->DonneFilsDroitDeFonction(46))
            admis = d46->DonneCategorie() == 364 ||
                    (d46->IntroducteurEstLexie(lexie::pour) && d46->DonneCategorie() != 437);
        else if (SArbre* d57 = n->DonneFilsDroitDeFonction(57))
            admis = d57->IntroducteurEstLexie(lexie::pour) && d57->DonneCategorie() != 436;
        if (admis) return 12;
    }
    if (w->EstLexie(931)) return 5;
    if (w->EstLexie(806) && cadre->maFonction == 137) return modeEvaluateur;
    // Every path in this block returns, so the lexie test at the end is reached only by words
    // without trait 1419 and without a category 76 reading.
    if (w->ATrait(1419) || w->ExisteAutreLectureDeCategorie(76)) {
        if (n->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr) return -1;
        SArbre* g223 = n->DonneFilsGaucheDeFonction(223);
        if (DeterminantPluriel53(n) || (g223 != nullptr && g223->DonneNoyau()->EstLexie(lexie::par)) ||
            n->DonneFilsGaucheDeFonction(227) != nullptr)
            return 6;
        return -1;
    }
    return EstLexie984Qualifiee(cadre) ? 6 : -1;
}

// The weak cases that do not come from the word's weight traits (the weak
// evaluator failed or was reversed): the span mode of the weak code
// (`modeDefaut` where the case names none), or -1 when there is none.
int ModeFaibleAdditionnel(const typCadreNoeud* cadre, int modeDefaut)
{
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    SArbre* p = Parent(cadre);
    const uint16_t f = cadre->maFonction;
    const uint16_t cw = w->DonneCategorie();
    // A vague word (trait 973) that is neither a time answer nor a connector.
    if (w->ATrait(973) && !Parmi(cw, {34, 51, 53}) && !w->ATrait(1363) && !w->EstLexie(599) &&
        (cw < 108 || cw > 150 || cw == 110)) {
        bool temporel = false;
        bool connecteur = false;
        // Only a node of category 35 can be refused here, and only if its form contains a space
        // and the word has trait 1036 or 1037.
        const bool adverbeAdmis =
            n->DonneCategorie() != 35 || !w->FormeLexieContientEspace() || (!w->ATrait(1036) && !w->ATrait(1037));
        // A temporal expression is kept out only when its flag is set as well; one that would be
        // coded 11 can still be vague. The order matters, because `temporel` is filled by the call
        // that precedes it in the condition.
        if (adverbeAdmis && !(EstExpressionTemporelle(cadre, n, &temporel) && temporel) &&
            !TesteExamen(TestExamen::FaibleVagueExclu, n, cadre) && !EstConnecteurLogique(cadre, cw, &connecteur))
            return modeDefaut;
    }
    if (w->EstLexie(480)) {
        SArbre* d85 = n->DonneFilsDroitDeFonction(85);
        if (d85 != nullptr && d85->DonneNoyau()->EstLexie(lexie::temps)) return 5;
    }
    if (f == 18 && n->EstCoordinationDeSorte8()) return 5;
    if (w->EstLexie(lexie::certainAdjectif) && f == 138 && p != nullptr && p->DonneNoyau()->DonneCategorie() == 45)
        return modeDefaut;
    SArbre* d45 = n->DonneFilsDroitDeFonction(fonction::attributDuSujet);
    if (d45 != nullptr && d45->DonneNoyau()->EstLexie(lexie::certainAdjectif) &&
        n->DonneFilsDroitDeFonction(24) != nullptr)
        return 9;
    // Without the rules service the quantity test is skipped and the node simply has no additional
    // weak case.
    ServicesReglesArbre* regles = DonneServicesReglesArbre();
    // A quantity group whose third flag is set.
    if (regles != nullptr && regles->Teste(TestArbre::AnalyseGroupeDeQuantite, n, nullptr, 2)) return 5;
    return -1;
}

}  // namespace

// Runs the four evaluators, settles negation, then writes polarity, strong and weak codes in that
// order. Evaluation comes first because negation can move a result from one family to its
// opposite. The four flags may be null and are only ever set to true, so the caller clears them.
// The result is also true when an evaluator held but no code was written.
bool MarqueContenuSemantique(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste, bool enregistre,
                             bool* negatif, bool* positif, bool* fort, bool* faible)
{
    Mot* w = n->DonneNoyau();
    // Such words count as already handled: the result is true, but no code is written and no flag
    // is raised.
    if (w->ANiveau1A4()) return true;
    Sortie s{tas, enregistre ? liste : nullptr};
    SArbre* p = Parent(cadre);
    SArbre* q = GrandParent(cadre);
    const uint16_t f = cadre->maFonction;
    const Evaluation ep = EvaluePositif(cadre);
    const Evaluation en = EvalueNegatif(cadre, n);
    const Evaluation ef = EvalueFort(cadre);
    const Evaluation ea = EvalueFaible(cadre);
    // 2. Negation.
    int m = ModePolarite(cadre);
    // The parent's negation reaches this node unless the node has a left child 18 or the parent
    // has a right child 245.
    const bool a = EstNegatif(p) && n->DonneFilsGaucheDeFonction(18) == nullptr &&
                   (p == nullptr || p->DonneFilsDroitDeFonction(245) == nullptr);
    bool negation = false;
    if (EstNegatif(n) || m == 7 || m == 10 || m == 14) {
        // A negative verb under a negative parent gets no code at all, not even strong or weak.
        if (a && n->EstVerbe()) return false;
        negation = a || n->DonneFilsDeFonction(245) == nullptr;
    } else {
        bool trouve = false;
        // Negation inherited from the parent, or from the grandparent through function 45, applies
        // only to nodes of class 632, words of category 35, and category 45 words that are a
        // marked or co-occurring child of the parent. The others go on to the child 59 test.
        if (a || (EstNegatif(q) && f == 45)) {
            const uint16_t cw = w->DonneCategorie();
            if (EstCategorieDeClasse(n->DonneCategorie(), 632) || cw == 35 ||
                (cw == 45 && p != nullptr && p->EstFilsMarqueOuCooc(n))) {
                negation = true;
                trouve = true;
            }
        }
        if (!trouve) {
            SArbre* g59 = n->DonneFilsGaucheDeFonction(59);
            negation = g59 != nullptr && g59->DonneNoyau()->EstLexie(1133);
            // Mode 14 lets the span start at the negating child instead of the head word.
            if (negation) m = 14;
        }
    }
    // 3. Polarity.
    const bool codePositif = (ep.tient && !negation) || (en.tient && negation) || EstLexie984Qualifiee(cadre);
    const bool codeNegatif =
        (en.tient && !negation) || (ep.tient && negation) || (w->EstLexie(lexie::tenir) && AMarqueBit(n, 8) && [&] {
            SArbre* d74 = n->DonneFilsDroitDeFonction(fonction::objetDirect);
            return d74 != nullptr && (d74->DonneNoyau()->EstLexie(128) || d74->DonneNoyau()->EstLexie(535));
        }());
    if (codePositif) {
        // The weight comes from the evaluator behind the code, and 128 is used when the code rests
        // on a lexie alone.
        const int32_t poids = ep.tient && !negation ? ep.poids : (en.tient ? en.poids : 128);
        EnregistreSelonMode(s, cadre, m, CodeNiveau(42, poids));
        // The limit of 95 does not match a level boundary: 96 is still level 2 but raises the
        // flag. The same limit serves all four flags.
        if (positif != nullptr && poids > 95) *positif = true;
    }
    if (codeNegatif) {
        const int32_t poids = en.tient && !negation ? en.poids : (ep.tient ? ep.poids : 128);
        EnregistreSelonMode(s, cadre, m, CodeNiveau(47, poids));
        if (negatif != nullptr && poids > 95) *negatif = true;
    }
    // 4. Strong and weak.
    int valeur = 0;
    const bool groupeFort = EstGroupeQuantifieFort(cadre, &valeur);
    // Under negation, a word whose conditions contain 2636 changes sides. A strong word of weight
    // 100 is then written as weak 55 instead of strong 60. Without 2636, a negated strong word
    // stays strong.
    const bool fortRenverse = ef.tient && negation && ef.renverse;
    const bool faibleRenverse = ea.tient && negation && ea.renverse;
    // A mode set by the negation step takes priority over the evaluator's, so that polarity and
    // strength codes cover the same span.
    const int modeFort = m != 0 ? m : ef.mode;
    const int modeFaible = m != 0 ? m : ea.mode;
    if (ef.tient && !fortRenverse) {
        EnregistreSelonMode(s, cadre, modeFort, CodeNiveau(57, ef.poids));
        // A strong quantity group still gets its code but does not raise the flag.
        if (fort != nullptr && ef.poids > 95 && !groupeFort) *fort = true;
    } else if (faibleRenverse) {
        EnregistreSelonMode(s, cadre, modeFaible, CodeNiveau(57, ea.poids));
        if (fort != nullptr && ea.poids > 95 && !groupeFort) *fort = true;
    } else if (const int mode = ModeFortAdditionnel(cadre, ef.mode); mode >= 0) {
        // The weight is 128 unless the strong conditions were read and gave another one before
        // failing.
        EnregistreSelonMode(s, cadre, mode, CodeNiveau(57, ef.poids));
        if (fort != nullptr && ef.poids > 95 && !groupeFort) *fort = true;
    }
    // A weak word that is negated without code 2636 matches none of the three branches unless a
    // reversed strong word takes the second, so it gets no weak code.
    if (ea.tient && !negation) {
        EnregistreSelonMode(s, cadre, modeFaible, CodeNiveau(52, ea.poids));
        if (faible != nullptr && ea.poids > 95) *faible = true;
    } else if (fortRenverse) {
        EnregistreSelonMode(s, cadre, modeFort, CodeNiveau(52, ef.poids));
        if (faible != nullptr && ef.poids > 95) *faible = true;
    } else if (!ea.tient || faibleRenverse) {
        if (const int mode = ModeFaibleAdditionnel(cadre, modeFaible); mode >= 0) {
            EnregistreSelonMode(s, cadre, mode, CodeNiveau(52, ea.poids));
            if (faible != nullptr && ea.poids > 95) *faible = true;
        }
    }
    // 61 is the top of the strong family, the same as CodeNiveau(57, 128). Mode 6 is used whatever
    // the negation step chose, and it always yields a span, so `aucune` need not be tested.
    if (groupeFort) s.Ajoute(EtendueSelonMode(cadre, 6).debut, EtendueSelonMode(cadre, 6).fin, 61);
    return s.fait || codePositif || codeNegatif || ef.tient || ea.tient || groupeFort;
}

// Runs the tagger with no list, leaving the flags as the only result. They are not reset here, so
// a caller can accumulate them over several nodes.
void EvalueContenuSemantique(SArbre* n, const typCadreNoeud* cadre, bool* negatif, bool* positif, bool* fort,
                             bool* faible)
{
    MarqueContenuSemantique(n, cadre, nullptr, nullptr, false, negatif, positif, fort, faible);
}

// `drapeau` must not be null and is only set to true, so it has to start as false. It may be set
// only along with a true result, and TestsQuand turns it into code 12 instead of 11. Some tests
// read `x` and others the node of `cadre`; the callers here pass the same node for both.
bool EstExpressionTemporelle(const typCadreNoeud* cadre, SArbre* x, bool* drapeau)
{
    SArbre* n = cadre->monNoeud;
    SArbre* p = Parent(cadre);
    const uint16_t f = cadre->maFonction;
    // 1. The setting keeps a family of nodes out.
    const Analyseur* analyseur = DonneAnalyseurCourant();
    const Analex* analex = analyseur != nullptr ? analyseur->DonneAnalex() : nullptr;
    const _Reglages* r = analex != nullptr ? analex->DonneReglages() : nullptr;
    // The setting is reached through the current analyser; if any link is missing, the family of
    // nodes is not excluded.
    if (r != nullptr && r->modeExpressionsTemporelles == 2 &&
        TesteExamen(TestExamen::ExpressionsTemporellesExclues, x, cadre))
        return false;
    // 2.
    if (TesteExamen(TestExamen::ExpressionTemporelle, x, cadre) && !(p != nullptr && p->DonneCategorie() == 386)) {
        SArbre* intro = x->DonneIntroducteur();
        if (intro != nullptr && intro->DonneNoyau()->EstLexie(599)) *drapeau = true;
        return true;
    }
    // 3.
    Mot* w = n->DonneNoyau();
    // This is a final no: neither the word tests nor the adverb tests below are tried. A parent of
    // category 386 always ends here.
    if (TesteExamen(TestExamen::ExpressionTemporelle2, x, cadre) ||
        (f == 270 && x->DonneNoyau()->EstLexie(lexie::premier) && !x->DonneNoyau()->ATrait337A339Ou345()) ||
        (p != nullptr && p->DonneCategorie() == 386))
        return false;
    SArbre* det = n->DonneFilsGaucheDeFonction(fonction::determinant);
    const auto l = [w](uint16_t code) { return w->EstLexie(code); };
    // A refusal here only skips the block below; the tests of step 4 still run. Lexie 696 is let
    // through when its determiner has trait 1068 and a right child 204 exists. Function 268 lifts
    // the refusal of lexies 1148 and 407.
    const bool essaie =
        !l(338) &&
        !(l(696) &&
          !(det != nullptr && det->DonneNoyau()->ATrait(1068) && n->DonneFilsDroitDeFonction(204) != nullptr)) &&
        !l(842) && !l(747) && !l(246) && !w->ATrait(1364) &&
        (f == 268 || !(l(1148) || (l(407) && det != nullptr && det->DonneNoyau()->DonneCategorie() == 71 &&
                                   n->DonneCategorie() == 511)));
    if (essaie) {
        // The positive answers in this block leave `drapeau` as it was, so they are coded 11.
        if (w->ATraitSemantique(1711) || w->ATraitSemantique(1664)) return true;
        if (DonneServicesReglesArbre() != nullptr &&
            DonneServicesReglesArbre()->Teste(TestArbre::AnalyseGroupeDeQuantite, n, nullptr, 0))
            return true;
        if (f == 268 && w->DonneCategorie() != 126) return true;
        if ((l(1053) || TesteExamen(TestExamen::ExpressionTemporelleCas, n, cadre)) &&
            (n->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr || det != nullptr))
            return true;
        SArbre* d137 = n->DonneFilsDroitDeFonction(137);
        if (d137 != nullptr && TesteExamen(TestExamen::ExpressionTemporelleFils137, d137, nullptr, n)) return true;
    }
    // 4.
    Mot* wx = x->DonneNoyau();
    // Not accepted when the parent frame has the anteriority function, though the tests below can
    // still accept the node.
    if (wx->DonneCategorie() == 35 && wx->ATrait(1363) && TesteExamen(TestExamen::AdverbeTemporel, x, cadre) &&
        !(cadre->monPrecedent != nullptr && cadre->monPrecedent->maFonction == fonction::anteriorite)) {
        if (wx->ATrait(973)) *drapeau = true;
        return true;
    }
    if (TesteExamen(TestExamen::ExpressionTemporelleFlag, x, cadre)) {
        *drapeau = true;
        return true;
    }
    if (wx->ATrait(973) &&
        ((x->DonneCategorie() == 404 && wx->ATrait(1363)) ||
         (x->DonneCategorie() == 405 && TesteExamen(TestExamen::ExpressionTemporelle405, x, cadre)))) {
        *drapeau = true;
        return true;
    }
    if (wx->DonneCategorie() == 51 && wx->ATrait(973)) {
        *drapeau = true;
        return true;
    }
    return false;
}

namespace {

// Step 3.1 of the how-much test: a weak noun counts as a quantity.
bool QuantiteNomFaible(const typCadreNoeud* cadre, Mot* w)
{
    // The first two exclusions come before any reason to accept, so a noun they reject is not
    // saved by its parent or its child 85. Three lexies need more than the node test: any one of
    // several supporting nodes is enough for them.
    SArbre* n = cadre->monNoeud;
    SArbre* p = Parent(cadre);
    SArbre* d137 = n->DonneFilsDroitDeFonction(137);
    SArbre* d85 = n->DonneFilsDroitDeFonction(85);
    const bool lexieQuantite = w->EstLexie(871) || w->EstLexie(1007) || w->EstLexie(480);
    if ((w->EstLexie(1007) || w->EstLexie(871)) && d137 != nullptr &&
        TesteExamen(TestExamen::QuantiteExclue, d137, nullptr, n))
        return false;
    if (w->EstLexie(480) && d85 != nullptr && !d85->DonneNoyau()->ATraitSemantique(1862)) return false;
    if (cadre->maFonction == fonction::objetDirect && p != nullptr &&
        p->UnFilsSatisfait([](SArbre* x) { return x->DonneNoyau()->DonneCategorie() == 146; }))
        return true;
    const bool motFaible = w->ATraitSemantique(10191) || w->ATraitSemantique(1544) || w->ATraitSemantique(1545) ||
                           w->ATrait(1271) || w->ATrait(1195);
    if (motFaible && d85 != nullptr && (d85->DonneCategorie() == 405 || d85->DonneCategorie() == 407) &&
        !(w->ATrait(1271) && d85->DonneNoyau()->ATraitSemantiqueQualifie(1645, 0)))
        return true;
    const bool noeud = TesteExamen(TestExamen::QuantiteNom, n, cadre);
    if (lexieQuantite) {
        SArbre* detP = p != nullptr ? p->DonneFilsGaucheDeFonction(fonction::determinant) : nullptr;
        return (detP != nullptr && detP->DonneNoyau()->ATrait(1080)) || n->DonneFilsGaucheDeFonction(138) != nullptr ||
               n->DonneFilsGaucheDeFonction(fonction::attributDuSujet) != nullptr || noeud;
    }
    return noeud;
}

// A bare number at the root: a number word (71) at the root without
// significant children.
bool EstNombreRacineNu(const typCadreNoeud* cadre)
{
    SArbre* n = cadre->monNoeud;
    // The tagger drops a number with nothing around it, since neither a quantity nor a date can be
    // read from it.
    return n->DonneNoyau()->DonneCategorie() == 71 && EstRacine(cadre) && n->SansFilsSignificatif(false);
}

// A number that reads as a time (a year, an hour).
bool EstNombreTemporel(const typCadreNoeud* cadre)
{
    SArbre* n = cadre->monNoeud;
    SArbre* p = Parent(cadre);
    const uint16_t f = cadre->maFonction;
    Mot* w = n->DonneNoyau();
    if (!TesteExamen(TestExamen::NombreTemporel, n, cadre)) return false;
    // Passing this second test skips the checks on function and parent, but not those on length
    // and on the following word.
    if (!TesteExamen(TestExamen::NombreTemporel2, n, cadre)) {
        if (Parmi(f, {5, 45, 75, 110, 189, 197, 199, 210, 240, 292})) return false;
        if (f == 41 && p != nullptr &&
            ((w->EstNombreDeLongueur(2) && !TesteExamen(TestExamen::NombreTemporelParent, n, cadre, p)) ||
             TesteExamen(TestExamen::NombreTemporelParent2, n, cadre, p) ||
             TesteExamen(TestExamen::NombreTemporelParent3, n, cadre, p) || p->DonneNoyau()->ATrait(1120)))
            return false;
        if (f == 270 && !(p != nullptr && p->DonneNombre() == 1)) return false;
    }
    // Numbers of length 2 are the ambiguous ones, so they must have no right child and no link
    // through function 1 in either direction.
    if (w->EstNombreDeLongueur(2)) {
        if (!n->SansFilsDroit(false)) return false;
        if (n->DonneFilsDeFonction(1) != nullptr || f == 1) return false;
    }
    if (EstNombreRacineNu(cadre) && w->EstNombreDeLongueur4Ou2()) return false;
    // The word after the number must not make it a quantity.
    return !TesteExamen(TestExamen::NombreTemporelSuivant, n, cadre);
}

// The word's whole form is a range of numbers ("12-15").
bool EstIntervalleNombres(Mot* w)
{
    const char* forme = w->DonneForme();
    if (forme == nullptr || forme[0] == 0) return false;
    const char* fin = forme + std::strlen(forme);
    int32_t premier = 0;
    int32_t second = 0;
    // The reader must consume the whole form: for "12-15" it has to return 5, and a reading that
    // stops earlier is refused. The two bounds are read but not kept.
    return LisIntervalleNombres(forme, fin, premier, second) == static_cast<int32_t>(fin - forme);
}

}  // namespace

// Finds a code (8, or 9 for the weak and range cases) and a span mode, then either writes the span
// or, in test mode, only reports. The result is true as soon as a code is found. `drapeau` is set
// only in test mode and only for code 8.
bool MarqueQuantite(const typCadreNoeud* cadre, Mot* w, Tas* tas, Liste* liste, bool enregistre, bool* drapeau)
{
    SArbre* n = cadre->monNoeud;
    SArbre* p = Parent(cadre);
    const uint16_t f = cadre->maFonction;
    const uint16_t cw = w->DonneCategorie();
    const bool det53Pluriel = DeterminantPluriel53(n);
    uint16_t code = 0;
    int mode = 0;
    bool jusquAuMot = false;
    SArbre* g232 = n->DonneFilsGaucheDeFonction(232);
    // 1, 2.
    if (g232 != nullptr && (g232->DonneNoyau()->ATrait(2392) || g232->DonneCategorie() == 331)) {
        code = 9, mode = 5;
    } else if ((w->ATrait(1419) || w->ExisteAutreLectureDeCategorie(76)) && det53Pluriel) {
        code = 9, mode = 7;
    } else if (w->ATrait(2392)) {
        // 3. A weak word.
        if (cw == 45 && !EstQuantiteLexie638(n) &&
            (!w->EstLexie(lexie::ensemble) || !n->IntroducteurEstDeCategorie(6))) {
            // When this fails, the code stays 0 and the word goes on to the general tests below,
            // unlike the other branch, which refuses it for good.
            if (QuantiteNomFaible(cadre, w)) code = 9, mode = 4;
        } else {
            if (w->EstLexie(lexie::certainPronom) || TesteExamen(TestExamen::QuantiteFaibleExclue, n, cadre) ||
                (w->EstLexie(lexie::quelqueDeterminant) && n->DonneNombre() == 1))
                return false;
            // A plural determiner with a number reading of the parent (the
            // word's own number reading or trait 1419 took step 2).
            if (det53Pluriel && p != nullptr && p->DonneNoyau()->ExisteAutreLectureDeCategorie(76)) return false;
            if (EstQuantiteLexie638(n) || !w->ATraitSemantiqueQualifie(10000, 0) || p == nullptr ||
                !Parmi(p->DonneNoyau()->DonneCategorie(), {53, 55, 35, 45}))
                return false;
            code = 9;
            // Mode 8 extends the span to the parent's head; mode 6 stays with the node's own
            // restricted span.
            mode = (f == 182 || n->DonneFilsGaucheDeFonction(23) != nullptr) ? 8 : 6;
        }
    }
    if (code != 0) {
        // Decided above.
    } else if (f == 234) {
        // 4, 5.
        code = 8, mode = 6;
    } else if (EstQuantiteLexie638(n)) {
        code = 8, mode = 4;
    } else {
        // 6.1
        if (!TesteExamen(TestExamen::Quantite, n, cadre) || cw == 70) {
            // A word of category 76 with a child 186 is accepted although it failed the quantity
            // test. If its node has category 53, the span is cut at the word so that what follows
            // is left out.
            if (cw == 76 && n->DonneFilsDeFonction(186) != nullptr) {
                jusquAuMot = n->DonneCategorie() == 53;
            } else if (!w->ATrait(1419) && cw != 86 &&
                       (!w->ATrait(1166) || TesteExamen(TestExamen::QuantiteMot, n, cadre) || w->ATrait(1336) ||
                        w->EstLexie(974) || w->EstLexie(975))) {
                return false;
            }
        }
        // 6.2
        if (f == 41) {
            // Under function 41 only this check applies: the temporal and bare-number tests of the
            // other branch are not run.
            if (p != nullptr && p->DonneNoyau()->DonneCategorie() == 45 && !p->DonneNoyau()->ATrait(1120) &&
                n->DonneFilsGaucheDeFonction(179) == nullptr)
                return false;
        } else if (EstNombreTemporel(cadre) || EstNombreRacineNu(cadre) || Parmi(f, {5, 75, 189, 199, 210, 240, 292}) ||
                   TesteExamen(TestExamen::QuantiteNonNombre, n, cadre, p) ||
                   (p != nullptr && p->DonneNoyau()->ATraitSemantique(1711))) {
            return false;
        }
        // 6.3
        SArbre* pd38 = p != nullptr ? p->DonneFilsDroitDeFonction(38) : nullptr;
        // From here the node is a quantity and only its code and span are open. The first match
        // wins, so the cases that widen the span to the parent are reached only when the node has
        // no marker of its own.
        if (n->DonneFilsGaucheDeFonction(127) != nullptr) {
            code = 9, mode = 13;
        } else if (((f == 197 || f == 110) && n->EstCoordinationDeSorte8()) ||
                   n->DonneFilsGaucheDeFonction(179) != nullptr ||
                   (w->ExisteAutreLectureDeCategorie(76) && det53Pluriel) ||
                   n->DonneFilsDroitDeFonction(145) != nullptr || n->DonneFilsDroitDeFonction(146) != nullptr ||
                   n->DonneFilsGaucheDeFonction(82) != nullptr) {
            code = 9, mode = 5;
        } else if (p != nullptr && n->DonneCategorie() == 71 && EstIntervalleNombres(w) &&
                   (!p->DonneNoyau()->FormeCommenceParMajuscule() ||
                    !TesteExamen(TestExamen::QuantiteCategorie100, n, cadre))) {
            code = 9, mode = 0;
        } else if (p != nullptr &&
                   (p->DonneFilsDroitDeFonction(145) != nullptr || p->DonneFilsDroitDeFonction(146) != nullptr ||
                    (pd38 != nullptr && pd38->DonneNoyau()->ATrait(1016) && pd38->DonneNoyau()->ATrait(2392)))) {
            code = 9, mode = 13;
        } else if (p != nullptr && p->DonneNoyau()->ATrait(1016) && p->DonneNoyau()->ATrait(2392) &&
                   (f == 135 || n->DonneFilsDroitDeFonction(38) != nullptr)) {
            code = 9, mode = 8;
        } else {
            code = 8;
            // A left child 232 with a strong trait keeps code 8 but takes the wider restriction.
            // One with the weak trait 2392 was already coded 9 at the top.
            mode = g232 != nullptr && (g232->DonneNoyau()->ATrait(2393) || g232->DonneNoyau()->ATrait(2391)) ? 5 : 6;
        }
    }
    if (!enregistre || liste == nullptr) {
        if (drapeau != nullptr && code == 8) *drapeau = true;
        return true;
    }
    Sortie s{tas, liste};
    // These words end the span at the head, dropping any right children; the mode computed above
    // is then not used.
    if (jusquAuMot || (w->DonneCategorie() == 71 && code == 8) || w->ATrait(1419))
        s.Ajoute(n->DonneDebut(), w->DonneFin(), code);
    else
        EnregistreSelonMode(s, cadre, mode, code);
    return true;
}

// Tries the questions in a fixed order (place and form, amount, when, how much, who, where) and
// stops at the first answer. The state of the tokens lets a later node skip questions already
// answered. `liste` null gives test mode, and `etat` may be null as well.
bool MarquePragmatique(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste, uint8_t* etat)
{
    Mot* w = n->DonneNoyau();
    if (w->ANiveau1A4()) return true;
    const bool enregistre = liste != nullptr;
    SortiePragmatique s{Sortie{tas, liste}};
    // Has to be created before anything is written, because it remembers the current end of the
    // list and treats all that follows as new.
    const EtatApres apres{liste, liste != nullptr ? liste->Fin : nullptr, etat};
    // 1.
    const int32_t premier = w->DonneDebut();
    // Only the first token of the head word is consulted. A missing array or a position out of
    // range reads as 0, so every question is open.
    const uint8_t c =
        (etat != nullptr && premier >= 0 && premier <= static_cast<int32_t>(kSpanMaxJeton)) ? etat[premier] : 0;
    if (c == 5) return false;
    // A token answered as a place with code 19 can still be a quantity, but nothing else is tried.
    if (c == 4) {
        bool o = false;
        return MarqueQuantite(cadre, w, tas, liste, enregistre, &o);
    }
    // 2.
    const uint16_t cn = n->DonneCategorie();
    if (DonneCodeCategorieExamen(cn) == 13 || cn == 209 || cn == 217 || cn == 435 ||
        (w->DonneCategorie() == 45 && TesteExamen(TestExamen::Lieu, n, cadre))) {
        s.Noeud(n, 13);
        return true;
    }
    if (w->DonneCategorie() == 84) {
        if (TesteExamen(TestExamen::Forme84A, n, cadre)) {
            s.Mot(w, 16);
            return true;
        }
        if (TesteExamen(TestExamen::Forme84B, n, cadre)) {
            s.Mot(w, 15);
            return true;
        }
    }
    // 3.1
    SArbre* det = n->DonneFilsGaucheDeFonction(fonction::determinant);
    // Three independent signs give code 6: a child with the amount function, a noun-side trait
    // with a category 76 determiner, or a category 76 word with a qualifying child 106 or 107.
    const bool six = n->DonneFilsDeFonction(fonction::montant) != nullptr ||
                     (w->ATraitSemantique(1717) && det != nullptr && det->DonneNoyau()->DonneCategorie() == 76) ||
                     (w->DonneCategorie() == 76 && ([&] {
                          SArbre* f106 = n->DonneFilsDeFonction(106);
                          SArbre* f107 = n->DonneFilsDeFonction(107);
                          return (f106 != nullptr && f106->DonneNoyau()->ATraitSemantique(1717)) ||
                                 (f107 != nullptr && f107->DonneNoyau()->ATrait(2113));
                      })());
    if (six) {
        s.Noeud(n, 6);
        return true;
    }
    // 3.2
    if (TesteExamen(TestExamen::Quantite7, n, cadre) &&
        (n->DonneFilsDeFonction(fonction::quantifieur) != nullptr ||
         (det != nullptr && det->DonneNoyau()->DonneCategorie() == 71) ||
         n->ChercheMotPrecedent([](Mot* m, void*) { return m->DonneCategorie() == 21; }, nullptr) != nullptr)) {
        s.Noeud(n, 7);
        return true;
    }
    // 3.3
    if (c != 1 && TestsQuand(cadre, s)) return true;
    // 3.4
    if (c != 3) {
        bool o = false;
        if (MarqueQuantite(cadre, w, tas, liste, enregistre, &o)) return true;
    }
    // The tokens answered for how much are not answered again by who and
    // where.
    if (c == 3) return false;
    // 3.5, 3.6
    if (TestsQui(cadre, s)) return true;
    return TestsOu(cadre, s);
}

bool EstPragmatiqueQui(SArbre* n, const typCadreNoeud* cadre)
{
    bool personne = false;
    bool drapeau = false;
    // Stricter than TestsQui, which accepts the person result without looking at `personne` but
    // then applies exclusions that are not applied here.
    if (EstPersonnePragmatique(cadre, n->DonneNoyau(), &personne, &drapeau, false) && personne) return true;
    return EstAbreviationNomPropre(n);
}

bool EstPragmatiqueQuand(SArbre* n, const typCadreNoeud* cadre)
{
    // Runs the same tests as the tagger with a writer that has no list. No token state is
    // consulted, so the answer does not depend on what was tagged before.
    SortiePragmatique s{Sortie{nullptr, nullptr}};
    (void)n;
    return TestsQuand(cadre, s);
}

bool EstPragmatiqueOu(SArbre* n, const typCadreNoeud* cadre)
{
    SortiePragmatique s{Sortie{nullptr, nullptr}};
    (void)n;
    return TestsOu(cadre, s);
}
