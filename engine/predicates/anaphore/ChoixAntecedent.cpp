/*
 * Picks the candidate that a pronoun stands for, or none. PrepareCandidats marks what clashes with
 * the pronoun, EvalueCandidat adds up a score, and ChoisitAntecedent sets dominated candidates
 * aside, sorts the rest and decides from the first two. Its provisional choices go through
 * ConfirmeChoix, which may gather candidates again from the neighbouring sentences and run the
 * same steps on them. All the state lives on the Anaphore objects themselves (score, marks,
 * rejection, exclusion), so every step changes what the later ones read. A null result means no
 * antecedent, or that the pronoun has already been attached to the clause.
 */
#include "engine/predicates/anaphore/ChoixAntecedent.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/anaphore/AccordAnaphore.h"
#include "engine/predicates/anaphore/CollecteAntecedents.h"
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"
#include "engine/predicates/anaphore/ConflitsAnaphore.h"
#include "engine/predicates/anaphore/DesignationAnaphore.h"
#include "engine/predicates/anaphore/EquivalenceAnaphore.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/predicates/anaphore/ScoresAnaphore.h"
#include "engine/predicates/anaphore/StructuresAnaphore.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/NomsFonctions.h"
#include "settings/_Reglages.h"

// The operations of the word and the node under their names here: a
// semantic trait in one of the senses is Mot::ATraitSemantiqueQualifie with
// no qualifier, Mot::EstPronomPersonnel is Mot::EstCategorie108Ou146A150,
// the gender of the written form is Mot::DonneGenre,
// SArbre::UnNoeudSousSatisfaitAvec is SArbre::UnFilsSatisfaitAvecDansSousArbre,
// SArbre::UnNoeudDuBordGaucheSatisfait is SArbre::BordGaucheSatisfait,
// Analyseur::DonneCandidats is Analyseur::AnalysePhrasesSuivantes.

using namespace outils_noeud;

namespace {

using outils_anaphore::Bit;
using outils_anaphore::Identifiant;
using outils_anaphore::Parent;
using outils_anaphore::Profondeur;
using outils_anaphore::Recherche;
using outils_anaphore::SensA;
using outils_anaphore::TroisiemeMarque0;

// A past participle whose built form ends in a consonant: no flexion of
// the form is at hand here, so false.
bool ParticipeFinitParConsonne(const Mot*)
{
    return false;
}
// Two token positions of two cells in one block of the text: without the
// text source's position test every position counts as in the same block.
bool PositionsDansMemeBloc(CellulePhrase*, int32_t, CellulePhrase*, int32_t)
{
    return true;
}

// A null candidate, or one without a description, counts as having no flag, so list entries can be
// passed unchecked.
bool ADrapeau(Anaphore* c, uint64_t bits)
{
    return c != nullptr && c->antecedent != nullptr && c->antecedent->ADrapeau(bits);
}
// Only sets a mark: the score stays as it is, unlike the path through Rejette. The candidate must
// not be null.
void Incompatible(Anaphore* c)
{
    c->marques |= 0x01;
}
bool Faible(Anaphore* c)
{
    return ADrapeau(c, Bit(36));
}
// The test that decides whether ChoisitAntecedent has one or two candidates to weigh. Null is not
// viable, so the second cell's content can be passed directly.
bool Viable(Anaphore* c)
{
    return c != nullptr && c->rejetee == 0 && c->exclue == 0 && !Faible(c);
}
// C designates X (not quick, with the pronoun's link).
bool Designe(Anaphore* c, SArbre* x, const MaillonParcours* lien)
{
    return x != nullptr && CandidatDesigneNoeud(c, x, false, lien);
}
bool DesigneVite(Anaphore* c, SArbre* x)
{
    return x != nullptr && CandidatDesigneNoeud(c, x, true, nullptr);
}
bool Conflit(SArbre* n, const MaillonParcours* lien, SArbre* p, Anaphore* c, bool* genre = nullptr,
             bool* nombre = nullptr, bool* forme = nullptr)
{
    // The locals give AccordDiscordant three valid outputs whatever the caller asked for; each
    // detail wanted starts at false and is written even when there is no conflict.
    bool g = false, nb = false, fo = false;
    const bool r = AccordDiscordant(n, lien, p, c, &g, &nb, &fo);
    if (genre != nullptr) *genre = g;
    if (nombre != nullptr) *nombre = nb;
    if (forme != nullptr) *forme = fo;
    return r;
}

// The callbacks of the subtree searches.
bool EstMotDuCandidat(SArbre* n, ValeurArbre c)
{
    // The opaque value is cast back unchecked: it must be the Anaphore pointer that
    // AjusteParCoordonnePrecedent packed.
    return EstMotDeCandidat(n, reinterpret_cast<Anaphore*>(c));
}
bool AValeurDeterminant(SArbre* n, ValeurArbre valeur)
{
    return ValeurDeterminantTrait1072(n, reinterpret_cast<uint8_t*>(valeur));
}
bool AutreObjetDiscordant(SArbre* x, ValeurArbre v)
{
    // The value is the address of a Recherche on the caller's stack, valid because the search ends
    // before AjusteGenre returns.
    const auto* pc = reinterpret_cast<const Recherche*>(v);
    return AutrePronomObjetDiscordant(x, pc->candidat, pc->pronom);
}
bool AutreSujetDiscordant(SArbre* x, ValeurArbre v)
{
    const auto* pc = reinterpret_cast<const Recherche*>(v);
    return AutrePronomSujetDiscordant(x, pc->candidat, pc->pronom);
}
// Some node below N (the children it exposes) passes the test.
bool UnNoeudSous(SArbre* n, PredicatAvec test, ValeurArbre valeur)
{
    // A null node answers false, so callers pass the result of a child lookup without testing it.
    return n != nullptr && n->DonneNoeudDesFils()->UnFilsSatisfaitAvecDansSousArbre(test, valeur);
}
// The determiner value (4 or 32) of some node below P; false, 0 when none.
bool ValeurDeterminantSous(SArbre* p, uint8_t* valeur)
{
    *valeur = 0;
    // The output address travels as the opaque value, and the predicate writes through it. The
    // reset to 0 above is what callers read after a failed search.
    return UnNoeudSous(p, AValeurDeterminant, reinterpret_cast<ValeurArbre>(valeur));
}

// Of the nodes of the walk's tree that pass the test, the one whose head
// ends where N's head starts, else the one whose head starts closest before
// N's head.
void ChercheAvant(SArbre* noeud, SArbre* n, PredicatNoeud test, SArbre** contigu, SArbre** proche, int profondeur)
{
    // Three stops: no node, a depth beyond 64, which bounds the recursion, or a contiguous node
    // already found, which ends the whole walk.
    if (noeud == nullptr || profondeur > 64 || *contigu != nullptr) return;
    if (noeud != n && AvecNoyau(noeud) && test(noeud)) {
        // A head that touches N's head beats every merely close one. With N's head starting at 12,
        // a head ending at 12 is taken even if another starts at 11.
        if (noeud->DonneFinNoyau() == n->DonneDebutNoyau()) {
            *contigu = noeud;
            return;
        }
        // Keeps the latest start before N: with N's head at 12, a head starting at 9 replaces one
        // starting at 3. The comparison is strict, so of two heads starting at 9 the first one
        // walked, a parent before its children, is kept.
        if (noeud->DonneDebutNoyau() < n->DonneDebutNoyau() &&
            (*proche == nullptr || noeud->DonneDebutNoyau() > (*proche)->DonneDebutNoyau()))
            *proche = noeud;
    }
    const typFils* e = noeud->DonneEntrees();
    for (int i = 0; i < noeud->DonneNbFils(); ++i) ChercheAvant(e[i].monFils, n, test, contigu, proche, profondeur + 1);
}
SArbre* ChercheNoeudAvant(SArbre* n, PredicatNoeud test, const MaillonParcours* lien)
{
    if (n == nullptr || lien == nullptr) return nullptr;
    // The search starts from the root of the path, so it also reaches nodes that are not ancestors
    // of N.
    const MaillonParcours* racine = DonneMaillonRacine(lien);
    SArbre* contigu = nullptr;
    SArbre* proche = nullptr;
    ChercheAvant(racine->noeud, n, test, &contigu, &proche, 0);
    return contigu != nullptr ? contigu : proche;
}

std::size_t Longueur(const char* texte)
{
    return texte != nullptr ? std::strlen(texte) : 0;
}
// One label holds the other.
bool Contient(const char* a, const char* b)
{
    // A plain substring test: equal labels hold each other and an empty label is held by any
    // other. ChoisitEntreDeux therefore also asks for a length above 4 on both sides.
    return a != nullptr && b != nullptr && std::strstr(a, b) != nullptr;
}
// A's span holds B's without being the same.
bool EtendueContient(const Antecedent* a, const Antecedent* b)
{
    // Spans 3 to 9 and 5 to 9 give true, 3 to 9 twice gives false. The test can thus never hold in
    // both directions for the same pair.
    return a->debut <= b->debut && b->fin <= a->fin && (a->debut != b->debut || a->fin != b->fin);
}

}  // namespace

// ---- Compatibility ----

namespace {

// The verb whose simple tense forbids a number from the antecedent: every
// conjunct of a coordination with a subject, the node whose children
// another coordination exposes.
bool VerbeAuTempsSimple(SArbre* v)
{
    if (v == nullptr) return false;
    if (Coordonnant* c = CommeCoordination(v); c != nullptr) {
        if (v->DonneFilsDeFonction(fonction::sujet) != nullptr)
            return c->TousCoordonnesSatisfont(VerbeConjugueTempsSimpleHorsMarque);
        return VerbeConjugueTempsSimpleHorsMarque(v->DonneNoeudDesFils());
    }
    return VerbeConjugueTempsSimpleHorsMarque(v);
}

// Leaves one of two marks: 0x01 when the participle excludes the candidate, otherwise 0x10, which
// records a discordance that did not exclude it. `actif` is false for pronoun kinds 3 to 6 and
// true for 7 and 8.
void VerifieParticipe(Anaphore* c, const MaillonParcours* lien, SArbre* n, SArbre* p, bool actif)
{
    if (ParticipeExclut(lien, n, c, actif) || ParticipeFinitParConsonne(Noyau(p)))
        Incompatible(c);
    else
        c->marques |= 0x10;
}

}  // namespace

void VerifieCandidat(Anaphore* c, const MaillonParcours* lien)
{
    if (c == nullptr || lien == nullptr || lien->noeud == nullptr) return;
    // A clash with a gender already resolved is the one outcome here that rejects the candidate;
    // the later ones only mark it.
    if (!GenreResoluAdmis(c, lien)) {
        c->Rejette();
        return;
    }
    SArbre* n = lien->noeud;
    SArbre* p = Parent(lien);
    if (p == nullptr) {
        Incompatible(c);
        return;
    }
    // Under any other parent there is no verb agreement to check, and regleGenre and regleNombre
    // keep the values they had.
    if (!p->EstVerbe() && !p->EstParticipePasseSeul()) return;
    SArbre* v = p->DonneNoeudVerbal();
    // Both rules must be settled before the switch, because a discordance counts there only when
    // the pronoun would really take that gender or number.
    DecideAccordeGenre(c, n, nullptr);
    DecideAccordeNombre(c, n);
    // This flag skips the checks, but the two rules above have been decided all the same.
    if (ADrapeau(c, Bit(45))) return;
    bool g = false, nb = false;
    // PrepareCandidats calls DetermineSorte just before for the sake of this value; a kind outside
    // 1 to 8 is left unchecked.
    switch (c->sortePronom) {
        case 1:
        case 2: {
            if (!AccordsIncompatibles(n, c, &g, &nb)) return;
            // A gender clash marks the candidate without ending the case, since the number may
            // still add the 0x04 mark below.
            if (g && c->regleGenre) Incompatible(c);
            if (!(nb && c->regleNombre)) return;
            if (VerbeAuTempsSimple(v)) {
                Incompatible(c);
                return;
            }
            // Must stay before the next test: 0x0C covers bits 0x04 and 0x08, and 0x04 is the very
            // bit that the next test may set. Read afterwards, it would always look present for a
            // number that the verb accepts.
            if (n->DonneNombre() == 1 && (c->marques & 0x0C) != 0 && ATrait(c->DonneArbre(), 1195)) Incompatible(c);
            // Asked only here: the check of the verb's agreement with the
            // pronoun reads the pronoun and its verb and leaves them as they
            // were, so nothing above changes its answer.
            if (NombreFormeAccepteParVerbe(lien))
                c->marques |= 0x04;
            else
                Incompatible(c);
            return;
        }
        case 3:
        case 4:
        case 5:
        case 6: {
            // The attribute is asked only when the pronoun's own agreement finds nothing; the
            // participle comes third, when both find nothing.
            const bool r = AccordsIncompatibles(n, c, &g, &nb) || AttributIncompatible(p, c, &g, &nb);
            if (r) {
                if (g && c->regleGenre) Incompatible(c);
            } else {
                bool gp = false;
                if (!AccordParticipeDiscordant(p, n, lien, c, &gp)) return;
                if (gp && c->regleGenre) VerifieParticipe(c, lien, n, p, false);
            }
            break;
        }
        case 7:
        case 8: {
            bool gp = false;
            if (!AccordParticipeDiscordant(p, n, lien, c, &gp)) return;
            if (gp && c->regleNombre) VerifieParticipe(c, lien, n, p, true);
            break;
        }
        default: return;
    }
    // Reached from kinds 3 to 8, but only kinds 3 to 6 pass `nb` to a check, so it is still false
    // for the other two.
    if (nb && c->regleNombre) Incompatible(c);
}

void PrepareCandidats(const MaillonParcours* lien, Liste* candidats)
{
    if (lien == nullptr || candidats == nullptr) return;
    for (Cellule* e = candidats->Debut; e != nullptr; e = e->suivant) {
        auto* c = static_cast<Anaphore*>(e->donnee);
        if (c == nullptr) continue;
        // The kind comes first, since VerifieCandidat switches on it. Empty cells of the list are
        // skipped.
        DetermineSorte(c, lien->noeud);
        VerifieCandidat(c, lien);
    }
}

// ---- Score steps ----

void PenaliseChaineAttribut(Anaphore* c, const MaillonParcours* lien)
{
    if (c == nullptr) return;
    const MaillonParcours* l = lien;
    // Climbs at most five links, the pronoun's own included, and stops for good at a link of
    // function 248. Penalties add up over the climb.
    for (int i = 0; i < 5 && l != nullptr; ++i, l = l->parent) {
        if (l->noeud == nullptr || l->fonction == 248) return;
        const MaillonParcours* lp = l->parent;
        if ((l->fonction != 82 && l->fonction != 84) || lp == nullptr) continue;
        if (lp->fonction == fonction::attributDuSujet) {
            SArbre* v = Parent(lp);
            if (v != nullptr && v->EstVerbe()) {
                SArbre* s = Fils(v, fonction::sujet);
                // A verb without a subject ends the climb, so nothing higher up is penalised.
                if (s == nullptr) return;
                if (Designe(c, s, lien)) c->score -= 20;
            }
        } else if (lp->fonction == 137 || lp->fonction == 138) {
            SArbre* g = Parent(lp);
            if (g == nullptr) return;
            if (EstPropositionAverbale(g)) {
                if (Designe(c, g, lien)) c->score -= 20;
                // `g` was read through lp->parent, which is why that link can be followed here.
                // This test is separate from the one on `g`, so a candidate that designates both
                // loses 40.
                if (lp->parent->fonction == fonction::attributDuSujet &&
                    Designe(c, Fils(Parent(lp->parent), fonction::sujet), lien))
                    c->score -= 20;
            }
        }
    }
}

void PenaliseComplement57(Anaphore* c, const MaillonParcours* lien)
{
    SArbre* m = Fils(Parent(lien), 57);
    // The complement counts only with mark 0x10 and a child 263; the candidate then loses 10 if it
    // designates the child 271.
    if (c == nullptr || m == nullptr || (m->DonneMarques() & 0x10) == 0 || Fils(m, 263) == nullptr) return;
    if (Designe(c, Fils(m, 271), lien)) c->score -= 10;
}

void PenaliseSujetDesigne(Anaphore* c, const MaillonParcours* lien)
{
    SArbre* p = Parent(lien);
    if (c == nullptr || p == nullptr || lien->parent->parent == nullptr) return;
    const MaillonParcours* lienQ = lien->parent->parent;
    SArbre* q = lienQ->noeud;
    if (q == nullptr) return;
    // x1 is the clause whose subject is tested and x2 the node above it. They start as the parent
    // and grandparent of the pronoun.
    SArbre* x1 = p;
    SArbre* x2 = q;
    // When the pronoun's parent is the direct object of a verb, both move up one level, so the
    // subject tested is that of the governing verb.
    if (lien->parent->fonction == fonction::objetDirect && q->EstVerbe() && Parent(lienQ) != nullptr) {
        x1 = q;
        x2 = Parent(lienQ);
    }
    SArbre* s = Fils(x1, fonction::sujet);
    if (s == nullptr) return;
    // A subject of category 128 is replaced by its referent when it has one, because the candidate
    // can only be compared with what that subject stands for.
    SArbre* teste = EstCategorie(s, 128) && s->DonneReferent() != nullptr ? s->DonneReferent() : s;
    if (Designe(c, teste, lien)) c->score -= 20;
    // The second penalty needs the subject to be the pronoun's own word, in a clause attached by
    // function 248. The candidate then must not be the node that x2 refers to; both penalties
    // together take 40.
    if (Identifiant(Noyau(s)) != Identifiant(Noyau(lien->noeud))) return;
    if (lien->parent->fonction == 248 || (lien->parent->fonction == fonction::objetDirect && lienQ->fonction == 248))
        if (Designe(c, x2->DonneReferent(), lien)) c->score -= 20;
}

void AjusteChaineNominale(Anaphore* c, const MaillonParcours* lien)
{
    if (c == nullptr || lien == nullptr || lien->noeud == nullptr) return;
    SArbre* n = lien->noeud;
    SArbre* p = Parent(lien);
    // The nearest nominal or pronoun before N is looked for in the whole tree first, and only then
    // among N's ancestors.
    SArbre* a = ChercheNoeudAvant(n, EstNominalOuPronom, lien);
    if (a == nullptr) {
        for (const MaillonParcours* l = lien->parent; l != nullptr && a == nullptr; l = l->parent)
            if (l->noeud != nullptr && EstNominalOuPronom(l->noeud)) a = l->noeud;
        // An ancestor that starts with N or after it is not a preceding noun. The climb is not
        // resumed above it, and the adjustment ends.
        if (a != nullptr && a->DonneDebut() >= n->DonneDebut()) a = nullptr;
    }
    if (a == nullptr) return;
    if (DesigneVite(c, a) && AttributPronomObjetSansEpithete(p, a)) {
        if (NoeudsDiscordants(n, p, a)) {
            c->score += 3;
        } else {
            // The whole comparison selects the bonus. With a stored value of 6 and a depth of 4
            // the difference is 2 and the bonus 12; with 8 and 4 the difference is 4 and the bonus
            // 3.
            c->score += c->antecedent->valeurSupplementaire - Profondeur(lien) <= 2 ? 12 : 3;
            // Read later by SelonAccords, where this mark can let the second candidate win over
            // the first.
            c->marqueSupplementaire = 1;
        }
    }
    // The same search again, this time from the noun just found, so the second nearest noun can
    // earn a bonus too. Both bonuses can apply to one candidate.
    SArbre* a2 = ChercheNoeudAvant(a, EstNominalOuPronom, lien);
    if (DesigneVite(c, a2) && AttributPronomObjetSansEpithete(p, a2)) {
        bool forme = false;
        const bool discordance = NoeudsDiscordants(n, p, a2, nullptr, nullptr, &forme, lien);
        // A discordance of form is treated like an agreement: the bonus falls to 3 only for a
        // discordance that is not of form, and is 8 otherwise.
        c->score += discordance && !forme ? 3 : 8;
    }
}

void AjusteObjetProposition(Anaphore* c, const MaillonParcours* lien)
{
    SArbre* p = Parent(lien);
    if (c == nullptr || p == nullptr || lien->fonction != fonction::objetDirect) return;
    if (DeCategorie(p, {436, 280})) {
        SArbre* a = ChercheNoeudAvant(lien->noeud, EstNominalOuPronom, lien);
        SArbre* g = Parent(lien->parent);
        // Without a preceding noun or a grandparent, or with a right child 271 on the grandparent,
        // no adjustment is made at all.
        if (a == nullptr || g == nullptr || FilsDroit(g, 271) != nullptr) return;
        if (DesigneVite(c, a)) c->score += CandidatCompatibleAvecNoeud(c, a, false) ? 8 : 2;
        if (DeCategorie(g, {420, 424, 469})) {
            // For these three categories the clause that carries the subject is one level higher.
            // The non-null `g` shows that the link above exists.
            g = Parent(lien->parent->parent);
            if (g == nullptr) return;
        }
        // The pronoun of the inner clause is kept away from the subject of the outer one, even
        // after the bonus given just above.
        if (Designe(c, Fils(g, fonction::sujet), lien)) c->score -= 20;
        return;
    }
    if (p->BordGaucheSatisfait(EstSubordonnantOuConjonction)) AjusteChaineNominale(c, lien);
}

void AjusteSujetProposition338(Anaphore* c, const MaillonParcours* lien)
{
    SArbre* p = Parent(lien);
    // Limited to candidates of the pronoun's own sentence, as the search for a preceding noun only
    // walks the current tree.
    if (c == nullptr || p == nullptr || lien->fonction != fonction::sujet || c->distance != 0 || !p->EstVerbe()) return;
    if (DeCategorie(p, {338, 469}) && p->BordGaucheSatisfait(EstSubordonnantOuConjonction))
        AjusteChaineNominale(c, lien);
}

void AjusteSujetLien63(Anaphore* c, const MaillonParcours* lien)
{
    SArbre* p = Parent(lien);
    if (c == nullptr || p == nullptr || lien->fonction != fonction::sujet || c->distance != 0 || !p->EstVerbe()) return;
    if (lien->parent->fonction == fonction::complementDeConcession) AjusteChaineNominale(c, lien);
}

// ---- Scoring ----

namespace {

// Step 13: a bonus when the conjunct before the pronoun's coordination, or
// the left complement of function 57, holds the candidate's word.
void AjusteParCoordonnePrecedent(Anaphore* c, const MaillonParcours* lien)
{
    // Looks at the parent and the grandparent only, and the first hit returns, so the step never
    // gives more than 3.
    const MaillonParcours* l = lien->parent;
    for (int i = 0; i < 2 && l != nullptr; ++i, l = l->parent) {
        SArbre* x = l->noeud;
        if (x == nullptr) continue;
        const auto valeur = reinterpret_cast<ValeurArbre>(c);
        // A coordination met with a candidate from another sentence falls through to the second
        // branch, where its left child 57 is still searched.
        if (Coordonnant* k = CommeCoordination(x); k != nullptr && c->distance == 0) {
            if (UnNoeudSous(k->DonneCoordonnePrecedent(), EstMotDuCandidat, valeur)) {
                c->score += 3;
                return;
            }
        } else if (UnNoeudSous(FilsGauche(x, 57), EstMotDuCandidat, valeur)) {
            c->score += 3;
            return;
        }
    }
}

// Step 20: the gender of the candidate against the pronoun's.
void AjusteGenre(Anaphore* c, const MaillonParcours* lien, SArbre* n, bool exempt)
{
    const Antecedent* d = c->antecedent;
    const uint16_t u = n->DonneGenre();
    // `t` is the attribute to the right of the verb found by climbing from the pronoun. It may be
    // null, and then only softens or leaves out the penalties below.
    SArbre* t = FilsDroit(RemonteVerbes(lien, AFilsDroit45), fonction::attributDuSujet);
    if (!GenreCompatibleAvecNoeud(c, n, false)) {
        // The penalty of 30 needs another pronoun in the same coordination that also clashes: an
        // object one for category 148, a subject one for category 113.
        SArbre* k = RemonteVerbes(lien, ArbreEstCoordination);
        Recherche pc{n, nullptr, c};
        const auto valeur = reinterpret_cast<ValeurArbre>(&pc);
        if (EstCategorie(n, 148)) {
            if (UnNoeudSous(k, AutreObjetDiscordant, valeur) && !exempt) c->score -= 30;
        } else if (EstCategorie(n, 113) && UnNoeudSous(k, AutreSujetDiscordant, valeur) && !exempt) {
            c->score -= 30;
        }
    }
    // These flags stop the comparison of genders, but only after the penalty of 30 above has had
    // its chance.
    if (d->ADrapeau(0x400) || d->ADrapeau(Bit(61))) return;
    const uint8_t h = d->DonneGenre();
    // Gender 3 on either side fits both genders, so a clash needs two different values with
    // neither of them 3.
    const bool heurt = h != u && h != 3 && u != 3 && d->categorieNoeud != 276;
    const uint16_t genreT = Noyau(t) != nullptr ? Noyau(t)->DonneGenre() : 0;
    // An exemption lifts the penalty only if the description lacks flag 1; with that flag an
    // exempt candidate still pays.
    if (heurt && !(exempt && !d->ADrapeau(1))) {
        if (u == 1) {
            // A masculine pronoun costs one amount: 14 with a masculine attribute, else 3 with
            // Bit(39), else 7.
            c->score -= t != nullptr && genreT == 1 ? 14 : (d->ADrapeau(Bit(39)) ? 3 : 7);
        } else {
            // Here the amounts add up. A feminine pronoun facing a masculine candidate with
            // Bit(39) and a feminine attribute costs 7 + 10 + 20 = 37.
            if (d->ADrapeau(Bit(39))) c->score -= 7;
            c->score -= 10;
            if (t != nullptr && genreT == 2) c->score -= 20;
        }
    } else if (!heurt && !exempt) {
        c->score += 5;
        // Set only when the genders meet without an exemption. ConfirmeChoix reads it, with
        // accordNombreVu, before it lets a low score through.
        c->accordGenreVu = 1;
    }
}

// Step 21: a pronoun of both genders before a past participle.
void AjusteParticipe(Anaphore* c, SArbre* p)
{
    // First the parent itself as participle. A feminine form weighs more than the others: 3 or
    // -14, against 2 or -2.
    if (EstCategorie(p, 205)) {
        const uint16_t g = p->DonneGenre();
        if (GenreCompatibleAvecNoeud(c, p, false))
            c->score += g == 2 ? 3 : 2;
        else
            c->score -= g == 2 ? 14 : 2;
    }
    SArbre* a = FilsDroit(p, 46);
    // Child 46 is preferred, but one of gender 3 says nothing about the candidate, so the resumed
    // direct object is tried instead.
    if (a == nullptr || a->DonneGenre() == 3) a = FilsDroit(p, fonction::repriseObjetDirect);
    if (a == nullptr || a->DonneGenre() == 3) return;
    const bool compatible = GenreCompatibleAvecNoeud(c, a, false);
    // Adds to the amount already given for the parent: a feminine parent of category 205 and a
    // feminine object, both compatible, bring 3 + 10 = 13.
    if (a->DonneGenre() == 2)
        c->score += compatible ? 10 : -7;
    else if (a->DonneGenre() == 1)
        c->score += compatible ? 5 : -4;
}

// Step 24: the number of the candidate against the pronoun's.
void AjusteNombre(Anaphore* c, const MaillonParcours* lien, SArbre* n, SArbre* p)
{
    const Antecedent* d = c->antecedent;
    // These descriptions are credited with the agreement without any comparison of numbers.
    if (d->ADrapeau(4) || d->ADrapeau(Bit(61))) {
        c->score += 5;
        c->accordNombreVu = 1;
        return;
    }
    if (d->ADrapeau(Bit(32)) || p == nullptr) return;
    const uint16_t g = n->DonneNombre();
    const uint16_t h = d->nombre;
    SArbre* t = FilsDroit(RemonteVerbes(lien, AFilsDroit45), fonction::attributDuSujet);
    uint8_t v = 0;
    // `v` stays 0 when no determiner below the parent matches, and then triggers neither of the
    // extra penalties for 4 and 32.
    ValeurDeterminantSous(p, &v);
    // Value 3 on either side fits both numbers and counts as an agreement.
    if (g == h || g == 3 || h == 3) {
        c->score += 5;
        c->accordNombreVu = 1;
    } else if (g == p->DonneNombre() && g == 2) {
        // Pronoun and parent are both plural while the candidate is not. Three penalties can add
        // up: a plural attribute, a head starting with a vowel or h right after the pronoun, then
        // 10 or 7 by determiner value, 30 at most.
        if (t != nullptr && t->DonneNombre() == 2) c->score -= 10;
        if (Noyau(p) != nullptr && Noyau(p)->CommenceParVoyelleOuH() && p->DonneDebutNoyau() == n->DonneFinNoyau())
            c->score -= 10;
        c->score -= v == 4 ? 10 : 7;
    } else {
        // The remaining mismatches cost 3 when the parent does not share the pronoun's number, 5
        // for a singular attribute and 10 for determiner value 32, so 18 at most.
        if (g != p->DonneNombre()) c->score -= 3;
        if (t != nullptr && t->DonneNombre() == 1) c->score -= 5;
        if (v == 32) c->score -= 10;
    }
}

// Step 28: the relative chains above the pronoun.
void AjusteChainesRelatives(Anaphore* c, const MaillonParcours* lien, SArbre* n, SArbre* p)
{
    const MaillonParcours* lienP = lien->parent;
    const MaillonParcours* lienQ = lienP != nullptr ? lienP->parent : nullptr;
    SArbre* q = lienQ != nullptr ? lienQ->noeud : nullptr;
    SArbre* r = Parent(lienQ);
    // The three bonuses in this block need the pronoun's parent to be attached by function 248 to
    // a node that itself has a parent.
    if (q != nullptr && r != nullptr && lienP->fonction == 248) {
        SArbre* s = Fils(r, fonction::sujet);
        // The strongest clue of the step: the subject of the outer node carries the candidate's
        // own word number.
        if ((lienQ->fonction == 57 || lienQ->fonction == 52) && s != nullptr &&
            !NoyauATraitParmi1272_1277_1278_1279_2057(r) && Identifiant(Noyau(s)) == c->antecedent->DonneNoMot())
            c->score += 20;
        if (lien->fonction == fonction::sujet && p->EstVerbe() && q->DonneCategorie() == 334 &&
            FilsGauche(q, 234) != nullptr && DesigneVite(c, Fils(r, fonction::sujet)) &&
            GenreCompatibleAvecNoeud(c, n, false))
            c->score += 10;
        if (lienQ->fonction == fonction::objetDirect && DesigneVite(c, FilsGauche(r, 77))) c->score += 5;
    }
    // Outside the block above, so it applies whatever the parent's function: a right child 235
    // brings 5 when compatible with the candidate and costs 10 when not.
    if (SArbre* e = FilsDroit(p, 235); e != nullptr) c->score += CandidatCompatibleAvecNoeud(c, e, false) ? 5 : -10;
}

}  // namespace

// Adds to the score already on the candidate instead of starting from 0, so a second call on the
// same object would count everything twice.
void EvalueCandidat(const MaillonParcours* lien, Anaphore* c, bool objet, CellulePhrase* cellule)
{
    if (lien == nullptr || !AvecNoyau(lien->noeud) || c == nullptr || c->antecedent == nullptr) return;
    SArbre* n = lien->noeud;
    SArbre* p = Parent(lien);
    const uint16_t f = lien->fonction;
    Antecedent* d = c->antecedent;
    const uint16_t w = d->DonneCategorieMot();
    const int32_t dist = c->distance;

    // A demonstrative of category 121 or 120 starts without the candidate's base score, and so
    // depends wholly on the steps below.
    if (!NoyauEstPronomDemonstratif121Ou120(n)) c->score += static_cast<int32_t>(d->scoreBase);
    if (objet) {
        // An object pronoun rarely stands for the subject of its own verb, hence the 20.
        // Candidates that are themselves pronouns of category 113 or 148 are spared, as are those
        // with Bit(34), the flag by which PropageResolution records such a referent.
        if (!d->ADrapeau(Bit(34)) && w != 113 && w != 148 && p != nullptr && p->EstVerbe() &&
            Designe(c, Fils(p, fonction::sujet), lien))
            c->score -= 20;
        PenaliseChaineAttribut(c, lien);
    } else if (p != nullptr && ATrait(p, 2658) &&
               p->DonneFilsGaucheSatisfaisant(NoyauEstPronom148SingulierNonFeminin)) {
        c->score += d->ADrapeau(Bit(21)) || d->ADrapeau(Bit(26)) ? 7 : -7;
    }
    if (p != nullptr) {
        // `a` is the object that accompanies the pronoun: a simple object for function 270, child
        // 46 for function 74, null for any other function.
        SArbre* a = nullptr;
        if (f == 270)
            a = ChercheObjetSimple(p, 45);
        else if (f == 74 && p->EstVerbe())
            a = Fils(p, 46);
        SArbre* x = c->DonneArbre();
        const Mot* ma = Noyau(a);
        // The object has trait 1645 and the candidate's head lacks it, which costs 10. Objects of
        // category 276 and personal pronouns are left out of the comparison.
        if (ma != nullptr && SensA(a, 1645) && AvecNoyau(x) && !x->DonneNoyau()->ATraitSemantique(1645) &&
            a->DonneCategorie() != 276 && !ma->EstCategorie108Ou146A150())
            c->score -= 10;
    }
    // The candidate is the pronoun itself: same sentence, same word and the same tokens, measured
    // on either the head or the whole node.
    if (dist == 0 && d->DonneNoMot() == Identifiant(n->DonneNoyau()) &&
        ((d->debut == n->DonneDebutNoyau() && d->fin == n->DonneFinNoyau()) ||
         (d->debut == n->DonneDebut() && d->fin == n->DonneFin())))
        c->score -= 20;
    // The only rejection by score in this function. A base of 12 less 20 gives -8 and stops here,
    // while 25 less 20 goes on with 5. Penalties further down may still make the score negative
    // without rejecting the candidate.
    if (c->score < 0) {
        c->Rejette();
        return;
    }
    if (d->categorieNoeud == 322 && dist == 1 && d->valeurSupplementaire == 0) c->score += 20;
    if (cellule != nullptr) {
        // The parent begins exactly where the candidate ends, so nothing separates the two.
        if (p != nullptr && p->DonneCategorie() == 268 && p->DonneDebut() == d->fin)
            c->score += 7;
        else if (d->cellule != nullptr && !PositionsDansMemeBloc(d->cellule, d->debut, cellule, n->DonneDebut()))
            c->score -= d->categorieNoeud == 276 ? 3 : 10;
    }
    // A candidate that starts after the pronoun in the same sentence loses 30. The one exception
    // has function 129 and is incompatible with the pronoun.
    if (dist == 0 && n->DonneDebutNoyau() < d->debut &&
        (d->fonction != 129 || CandidatCompatibleAvecNoeud(c, n, false)))
        c->score -= 30;
    PenaliseLexie119Ou499(c, n);
    if (d->ADrapeau(Bit(30)) && CandidatCompatibleAvecNoeud(c, n, false)) {
        if (f == 270) c->score += 10;
        if (f == 74) c->score += 5;
    }
    if (p != nullptr && f == 270 && d->fonction == fonction::sujet) {
        SArbre* g = FilsGauche(p, 95);
        if (g != nullptr && EstCategorieDeClasse(g->DonneCategorie(), 586)) c->score += 3;
    }
    AjouteScoreMemeMot(c, n);
    AjusteSujetLien63(c, lien);
    AjusteDiscordanceMarquee(c, lien);
    AjusteParCoordonnePrecedent(c, lien);
    AjusteLieu(c, n, p, lien);
    if (d->categorieNoeud == 109 && dist == 0 && d->debut < n->DonneDebutNoyau()) c->score += 5;
    PenaliseComplement57(c, lien);
    // Both agreements are required for the bonus; flag 4 stands in for the number, as it does in
    // AjusteNombre.
    if (d->ADrapeau(Bit(43)) && GenreCompatibleAvecNoeud(c, n, false) &&
        (n->DonneNombre() == d->nombre || d->ADrapeau(4)))
        c->score += 5;
    if ((d->ADrapeau(Bit(47)) || d->ADrapeau(Bit(60))) && (dist == 0 || !CandidatCompatibleAvecNoeud(c, n, true)))
        c->score -= 5;
    if (d->ADrapeau(Bit(27)) && !EstDemonstratifNeutre(n)) c->score -= 5;
    // Flag 0x80 counts only under region setting 3, flag 0x100 under any setting. An exemption
    // softens AjusteGenre and switches AjusteParticipe off.
    const bool exempt = (DonneReglagesPredicats().auteur.region == 3 && d->ADrapeau(0x80)) || d->ADrapeau(0x100);
    if (p != nullptr) AjusteGenre(c, lien, n, exempt);
    // A pronoun of gender 3 gives AjusteGenre nothing to compare, so the gender is read from the
    // participle or the object instead.
    if (n->DonneGenre() == 3 && p != nullptr && !exempt) AjusteParticipe(c, p);
    // Same function as the candidate had in its own clause. For function 270 with common positions
    // this brings 12 + 3 = 15.
    if (f == d->fonction) {
        if (p != nullptr && p->EstVerbe() && PositionsCommunes(c, lien, 1)) c->score += 12;
        if (f == 270) c->score += 3;
        if (f == 74) c->score += 2;
    }
    AjustePremierMot(c, lien);
    AjusteNombre(c, lien, n, p);
    AjusteSujetProposition338(c, lien);
    AjusteObjetProposition(c, lien);
    // A candidate from another sentence loses 2 unless the pronoun's clause, or the pronoun itself
    // when it has no parent, opens the sentence.
    if (dist != 0) {
        const bool enDebut =
            p != nullptr ? p->PremierNoeudSatisfait(EstEnDebutDePhraseRappel) : n->EstEnDebutDePhrase();
        if (!enDebut) c->score -= 2;
    }
    PenaliseSujetDesigne(c, lien);
    if (p != nullptr) AjusteChainesRelatives(c, lien, n, p);
    AjusteProposition(c, lien);
    // From the previous sentence the bonus needs a pronoun near the start, before token 5.
    if (p != nullptr && Fils(p, 76) != nullptr && d->fonction == fonction::sujet && !d->ADrapeau(0x2) &&
        (dist == 0 || (dist == 1 && n->DonneDebut() < 5)))
        c->score += 7;
    // Cooccurrence compares the verb with the candidate's node, so a candidate without a node
    // skips it, as do words of category 68 and demonstrative pronouns.
    if (p != nullptr && w != 68 && !EstCategorie(n, 121) && !EstCategorie(n, 120)) {
        if (SArbre* x = c->DonneArbre(); x != nullptr) {
            AjusteCooccurrenceVerbe(c, lien, x);
            AjusteCooccurrence(lien, c, n, p);
        }
    }
}

// ---- The choice ----

namespace {

// Adapter for TrieStable: `reference` must be the address of an int32_t, here the start position
// that ChoisitAntecedent received.
bool Precede(void* a, void* b, void* reference)
{
    // The sort keeps a before b when this holds: b does not come strictly
    // first (equal candidates keep their order).
    return !PrecedeCandidat(static_cast<Anaphore*>(b), static_cast<Anaphore*>(a), *static_cast<int32_t*>(reference));
}

Anaphore* Candidat(Cellule* e)
{
    return e != nullptr ? static_cast<Anaphore*>(e->donnee) : nullptr;
}

// Step 1: of two candidates for linked referents, the lower score is
// rejected and an exclusion spreads to both.
void Confronte(Anaphore* i, Anaphore* h)
{
    // A null entry, a candidate met with itself or a description with Bit(53) takes no part in
    // these duels.
    if (i == nullptr || h == nullptr || i == h || ADrapeau(i, Bit(53)) || ADrapeau(h, Bit(53))) return;
    if (!ReferentsLies(i, h, false)) return;
    // Two rejected candidates are left as they are, which also means that an exclusion does not
    // spread between them.
    if (i->rejetee != 0 && h->rejetee != 0) return;
    // The exclusion passes in whichever direction is needed, and the scores are compared
    // afterwards all the same. If both are excluded already, nothing is left to do.
    if (i->exclue != 0) {
        if (h->exclue != 0) return;
        h->Exclut();
    } else if (h->exclue != 0) {
        i->Exclut();
    }
    if (h->score > i->score) {
        i->Rejette();
    } else if (h->score == i->score) {
        // On equal scores `h`, the second argument, loses, unless one of the two is already set
        // aside. As Domine takes pairs in list order, 12 against 12 keeps the earlier candidate,
        // and the same pair met the other way round finds one set aside and changes nothing.
        const auto ecarte = [](Anaphore* x) { return x->rejetee != 0 || x->exclue != 0 || Faible(x); };
        if (ecarte(i) || ecarte(h)) return;
        h->Rejette();
    } else {
        h->Rejette();
    }
}

// Every candidate against every other, in the list's order both ways; but
// the pairs that ReferentsLies cannot tie are left out: two candidates of
// different word numbers meet only when one of them can be tied beyond its
// word (nothing here changes a word number or those ties).
void Domine(Liste* liste)
{
    std::vector<Anaphore*> rangs;
    rangs.reserve(liste->Grandeur > 0 ? static_cast<std::size_t>(liste->Grandeur) : 0);
    for (Cellule* e = liste->Debut; e != nullptr; e = e->suivant) rangs.push_back(Candidat(e));
    // `large` marks the ranks that can be tied beyond their own word and so must meet everyone;
    // `parMot` holds the others by word number.
    std::vector<char> large(rangs.size(), 0);
    std::vector<std::size_t> larges;
    std::vector<std::pair<uint32_t, std::size_t>> parMot;
    for (std::size_t r = 0; r < rangs.size(); ++r) {
        Anaphore* x = rangs[r];
        if (x == nullptr || x->antecedent == nullptr) continue;
        if (LieHorsDeSonMot(x)) {
            large[r] = 1;
            larges.push_back(r);
        } else {
            parMot.emplace_back(x->antecedent->DonneNoMot(), r);
        }
    }
    // Sorted by word, then by rank, so the candidates of one word come out in list order.
    std::sort(parMot.begin(), parMot.end());
    for (std::size_t r = 0; r < rangs.size(); ++r) {
        Anaphore* i = rangs[r];
        if (i == nullptr || i->antecedent == nullptr) continue;
        // A widely tied candidate meets the whole list; Confronte itself skips the empty entries
        // and the candidate's own.
        if (large[r] != 0) {
            for (Anaphore* h : rangs) Confronte(i, h);
            continue;
        }
        // Those of its word and those tied beyond theirs, merged by rank.
        const uint32_t mot = i->antecedent->DonneNoMot();
        // Rank 0 makes this the first entry of the word, or the place where it would be.
        auto m = std::lower_bound(parMot.begin(), parMot.end(), std::pair<uint32_t, std::size_t>{mot, 0});
        auto l = larges.begin();
        for (;;) {
            const bool resteMot = m != parMot.end() && m->first == mot;
            const bool resteLarge = l != larges.end();
            if (!resteMot && !resteLarge) break;
            // Always takes the lower rank of the two sequences. The order matters because each
            // duel can reject or exclude, and later duels read that state.
            if (resteMot && (!resteLarge || m->second < *l))
                Confronte(i, rangs[(m++)->second]);
            else
                Confronte(i, rangs[*l++]);
        }
    }
}

// Step 3: the window of the ranks grows by the candidates that repeat a
// candidate's word, gender and number; the candidate at its end, close to
// the top score, makes the choice ambiguous.
bool Ambigu(Liste* liste)
{
    Anaphore* tete = Candidat(liste->Debut);
    if (tete == nullptr) return false;
    // The candidates of each word, gender and number, sorted once: a
    // candidate's repeats are the candidates of its key less itself (however
    // often it is listed).
    using Entree = std::pair<uint64_t, uintptr_t>;
    const auto cle = [](const Antecedent* d) {
        // Word number from bit 16 up, gender from bit 8, number below: word 5, gender 1, number 2
        // give 327680 + 256 + 2 = 327938.
        return (uint64_t{d->DonneNoMot()} << 16) | (uint64_t{d->DonneGenre()} << 8) | d->nombre;
    };
    std::vector<Entree> cles;
    cles.reserve(liste->Grandeur > 0 ? static_cast<std::size_t>(liste->Grandeur) : 0);
    for (Cellule* e = liste->Debut; e != nullptr; e = e->suivant) {
        const Anaphore* y = Candidat(e);
        if (y != nullptr && y->antecedent != nullptr)
            cles.emplace_back(cle(y->antecedent), reinterpret_cast<uintptr_t>(y));
    }
    std::sort(cles.begin(), cles.end());
    const auto avant = [&cles](const Entree& borne) { return std::lower_bound(cles.begin(), cles.end(), borne); };
    // Only the candidate at rank `j` is tested. With no repeats that is the third: scores 20, 19,
    // 18 are ambiguous since 20 - 18 is below 3, while 20, 19, 17 are not.
    int j = 3;
    int i = 1;
    for (Cellule* e = liste->Debut; e != nullptr && i <= j; e = e->suivant, ++i) {
        Anaphore* x = Candidat(e);
        if (x == nullptr || x->antecedent == nullptr) continue;
        const uint64_t k = cle(x->antecedent);
        const auto p = reinterpret_cast<uintptr_t>(x);
        // Keys are integers, so {k + 1, 0} bounds every entry of key `k`; the next line uses p + 1
        // in the same way for a single pointer.
        const auto memeReferent = avant({k + 1, 0}) - avant({k, 0});
        const auto lui = avant({k, p + 1}) - avant({k, p});
        // Each of the repeated candidates widens the window. If ranks 1 and 2 share a key, `j`
        // goes from 3 to 4, then to 5, and the fifth candidate is the one tested.
        j += static_cast<int>(memeReferent - lui);
        if (i == j && x->exclue == 0 && tete->score - x->score < 3) return true;
    }
    return false;
}

int CompteViables(Liste* liste)
{
    int n = 0;
    for (Cellule* e = liste->Debut; e != nullptr; e = e->suivant)
        if (Viable(Candidat(e))) ++n;
    return n;
}

SArbre* NoeudHorsSpeciale(Anaphore* c)
{
    // A special description is treated as having no node. The candidate must not be null, since
    // its node is read directly.
    return ADrapeau(c, Antecedent::kSpeciale) ? nullptr : c->DonneArbre();
}

// A choice and the confidence it is confirmed with; `fin` set when the
// result is given as is.
struct Choix {
    Anaphore* candidat = nullptr;
    // Passed to ConfirmeChoix as its level: 2 for a choice without a conflict or one accepted
    // despite it, 1 for a doubtful one, 0 for one that needs support from other sentences.
    int confiance = 2;
    bool fin = false;
};
Choix Retenu(Anaphore* c, int confiance)
{
    return {c, confiance, false};
}
Choix Rendu(Anaphore* c)
{
    // Final: ConfirmeChoix is not called on it. With null it means that no antecedent is kept.
    return {c, 0, true};
}

// The single viable candidate (step 5).
Choix ChoisitSeul(Anaphore* h, const MaillonParcours* lien, SArbre* n, SArbre* p, bool objet, bool confiance)
{
    SArbre* x = h->DonneArbre();
    if (objet && x != nullptr && BloqueParCoordination(lien, p, x, h)) {
        // The pronoun stands for the clause, which is attached right here. The null result tells
        // the caller that there is no candidate left to attach.
        AccordeAvecProposition(n);
        return Rendu(nullptr);
    }
    if (ExclutCoordination(h, lien, p, x) && Conflit(n, lien, p, h)) return Rendu(nullptr);
    // Alone is not enough: the candidate needs a score of at least 2.
    if (h->score <= 1) return Rendu(nullptr);
    bool veto = false;
    VerifieResultatFinal(lien, h, nullptr, &veto, nullptr);
    if (veto) return Rendu(nullptr);
    bool forme = false;
    if (!Conflit(n, lien, p, h, nullptr, nullptr, &forme)) return Retenu(h, 2);
    // A conflict that is not of form needs a good score to keep level 1: at least 5 with
    // `confiance`, at least 15 without it. Below that the choice falls to level 0.
    if (!forme && !((confiance || h->score > 14) && h->score > 4)) return Retenu(h, 0);
    // A masculine pronoun that can be plural, with a candidate of sense 10191, keeps its own
    // number: AppliqueNombreAntecedent reads nombreDuPronom and does not impose the candidate's.
    if (SensA(x, 10191) && n->DonneGenre() == 1 && (n->DonneNombre() & 2) != 0) {
        h->nombreDuPronom = 1;
        return Retenu(h, 2);
    }
    return Retenu(h, forme ? 2 : 1);
}

// Step 6.1: an object pronoun that stands for the clause.
bool BloqueObjet(const MaillonParcours* lien, SArbre* p, Anaphore* h, Anaphore* j, SArbre* xh, SArbre* xj)
{
    // The caller has already dealt with two missing nodes, so at most one is null here. With both
    // nodes present both must be blocked; with only one, the answer is that of the test without a
    // node.
    if (xh == nullptr) return BloqueParCoordination(lien, p, nullptr, j);
    if (BloqueParCoordination(lien, p, xh, h))
        return xj != nullptr ? BloqueParCoordination(lien, p, xj, j) : BloqueParCoordination(lien, p, nullptr, h);
    return xj == nullptr && BloqueParCoordination(lien, p, nullptr, h);
}

// Borrowed pointers grouped for one call of ChoisitAntecedent; nothing in it is owned.
struct Contexte {
    const MaillonParcours* lien;
    SArbre* n;
    SArbre* p;
    Liste* liste;
    CellulePhrase* cellule;
    bool confiance;
    bool confirmation;
};

// Step 6.6: the agreement of the first against the second.
Choix SelonAccords(const Contexte& x, Anaphore* h, Anaphore* j)
{
    bool gH = false, nH = false, gJ = false, nJ = false;
    const bool hc = Conflit(x.n, x.lien, x.p, h, &gH, &nH);
    const bool jf = !Conflit(x.n, x.lien, x.p, j, &gJ, &nJ);
    // Called when both candidates conflict. Without `confiance` the first goes on at level 0; with
    // it one is kept at level 1, the second only if the first clashes in gender or the second
    // bears the supplementary mark without clashing.
    const auto confiance = [&]() {
        if (!x.confiance) return Retenu(h, 0);
        if (GenreDiscordantSelon(h, nH, x.lien) ||
            (!GenreDiscordantSelon(j, nJ, x.lien) && j->marqueSupplementaire != 0))
            return Retenu(j, 1);
        return Retenu(h, 1);
    };
    if (hc) {
        if (gH && ADrapeau(h, Bit(39))) return Retenu(h, 2);
        // The steps after this line are for a pronoun that can be plural facing a singular first
        // candidate; for any other conflict a second candidate without one wins.
        if ((x.n->DonneNombre() & 2) == 0 || h->antecedent->nombre != 1 || !nH) return jf ? Retenu(j, 2) : confiance();
        if (jf) return Retenu(j, 2);
        if (SensA(h->DonneArbre(), 10191) && x.n->DonneGenre() == 1) {
            h->nombreDuPronom = 1;
            return Retenu(h, 2);
        }
        // Two candidates, each unfit alone for a plural pronoun, can be joined into one new
        // coordinated antecedent.
        if (SontCoordonnables(h, j, x.n)) return Rendu(CreeAnaphoreCoordonnee(h, j, x.cellule));
        return confiance();
    }
    if (ADrapeau(h, Bit(53)) && jf) return Retenu(j, 2);
    // A second candidate at most 4 points behind can overtake a first one that has no conflict:
    // scores of 12 and 8 qualify, 12 and 7 do not.
    if (!ADrapeau(j, Bit(53)) && h->score - j->score <= 4 && TroisiemeMarque0(h->DonneArbre()) && jf)
        return Retenu(j, 2);
    return Retenu(h, 2);
}

// The two viable candidates (step 6).
Choix ChoisitEntreDeux(const Contexte& x, Anaphore* h, Anaphore* j, bool objet)
{
    SArbre* xh = NoeudHorsSpeciale(h);
    SArbre* xj = NoeudHorsSpeciale(j);
    if (objet) {
        // Neither candidate offers a node, so an object pronoun is attached to the clause.
        if (xh == nullptr && xj == nullptr) {
            AccordeAvecProposition(x.n);
            return Rendu(nullptr);
        }
        if (BloqueObjet(x.lien, x.p, h, j, xh, xj)) {
            AccordeAvecProposition(x.n);
            return Rendu(nullptr);
        }
    }
    if (ExclutCoordination(h, x.lien, x.p, xh) && Conflit(x.n, x.lien, x.p, h)) return Rendu(nullptr);

    // Token spans are comparable only within one sentence, hence the equal distances. At most one
    // of the two can be true.
    const bool hj = h->distance == j->distance && EtendueContient(h->antecedent, j->antecedent);
    const bool jh = h->distance == j->distance && EtendueContient(j->antecedent, h->antecedent);
    const char* th = h->antecedent->DonneTexte();
    const char* tj = j->antecedent->DonneTexte();
    // The length condition covers all four tests: nested spans with a label of 4 characters or
    // fewer do not count as overlapping.
    const bool chevauche = (hj || jh || Contient(th, tj) || Contient(tj, th)) && Longueur(th) > 4 && Longueur(tj) > 4;
    if (chevauche || FusionneCandidats(h, j) != nullptr) {
        bool gJ = false, gH = false;
        Conflit(x.n, x.lien, x.p, j, &gJ);
        Conflit(x.n, x.lien, x.p, h, &gH);
        if (gJ && gH) {
            // Both clash in gender. A pronoun with a gender of its own sends the first to
            // confirmation at level 0; one of gender 3 confirms it at once and, if another
            // candidate comes back, settles between that one and the first.
            if (x.n->DonneGenre() != 3) return Retenu(h, 0);
            Anaphore* k = ConfirmeChoix(x.lien, h, x.liste, 0, x.cellule, x.confirmation);
            if (k == nullptr) return Rendu(h);
            return Rendu(DepartageCandidats(x.lien, k, h, true, true, false, x.liste, x.cellule, x.confirmation));
        }
        if (!gJ && !gH)
            return Rendu(DepartageCandidats(x.lien, h, j, false, hj, jh, x.liste, x.cellule, x.confirmation));
        // Only the first clashes, so the two change places, and the nesting flags must be swapped
        // with them to keep describing the right pair.
        if (gH) return Rendu(DepartageCandidats(x.lien, j, h, true, jh, hj, x.liste, x.cellule, x.confirmation));
        return Rendu(DepartageCandidats(x.lien, h, j, true, hj, jh, x.liste, x.cellule, x.confirmation));
    }

    if (h->score == j->score) {
        // On equal scores a compatible repetition decides first, then a link between the two, then
        // agreement with the pronoun, then Bit(53), and with none of these no antecedent is kept.
        if (EstRepriseCompatible(h, j)) return Rendu(j);
        if (EstRepriseCompatible(j, h)) return Rendu(h);
        Anaphore* m = FusionneCandidats(h, j);
        if (m == nullptr) m = CandidatLieSansConflit(h, j, x.lien);
        if (m == nullptr) m = CandidatLieSansConflit(j, h, x.lien);
        if (m != nullptr) return Retenu(m, 2);
        const auto accorde = [&](Anaphore* c) {
            return (ADrapeau(c, 0x800) || NombreCompatibleAvecNoeud(c, x.n)) && GenreCompatibleAvecNoeud(c, x.n, false);
        };
        const bool kH = accorde(h);
        const bool kJ = accorde(j);
        if (kH && !kJ) return Retenu(h, 2);
        if (kJ && !kH) return Retenu(j, 2);
        if (ADrapeau(h, Bit(53))) return Rendu(j);
        if (ADrapeau(j, Bit(53))) return Rendu(h);
        return Rendu(nullptr);
    }

    // More than three viable candidates and a best score of 4 or less: only a repetition can still
    // decide.
    if (CompteViables(x.liste) > 3 && h->score <= 4) {
        if (EstRepriseCompatible(h, j)) return Rendu(j);
        if (EstRepriseCompatible(j, h)) return Rendu(h);
        return Rendu(nullptr);
    }
    bool veto = false, secondGagne = false;
    if (Anaphore* r = VerifieResultatFinal(x.lien, h, j, &veto, &secondGagne); r != nullptr) return Rendu(r);
    if (veto) return Rendu(secondGagne ? nullptr : j);
    if (secondGagne) return Rendu(h);
    if (Anaphore* m = FusionneCandidats(h, j); m != nullptr) return Rendu(m);
    // A pronoun of category 113 whose verb already has the first candidate as direct object takes
    // the second.
    if (SArbre* o = Fils(x.p, fonction::objetDirect);
        o != nullptr && EstCategorie(x.n, 113) && CandidatDesigneNoeud(h, o, false, x.lien))
        return Rendu(j);
    // A clear lead skips the agreement comparison, but only with `confiance`: 8 against 2 passes,
    // while 8 against 3 goes to SelonAccords because the second is above 2.
    if (!x.confiance || h->score - j->score < 3 || j->score > 2) return SelonAccords(x, h, j);
    return Retenu(h, 2);
}

}  // namespace

Anaphore* ChoisitAntecedent(Liste* candidats, int32_t debut, const MaillonParcours* lien, bool objet,
                            CellulePhrase* cellule, bool confiance, bool confirmation)
{
    SArbre* p = Parent(lien);
    if (candidats == nullptr || p == nullptr || !AvecNoyau(lien->noeud)) return nullptr;
    // Must come before the first two candidates are examined, since it may reject or exclude
    // either of them. It also relies on the list's order before the sort to settle ties.
    Domine(candidats);
    candidats->TrieStable(Precede, &debut);
    // Needs the sorted list, as it reads ranks and takes the first cell as the best score.
    if (Ambigu(candidats)) return nullptr;
    Anaphore* h = Candidat(candidats->Debut);
    // A first candidate that is not viable ends the choice; no later one is tried in its place.
    if (h == nullptr || h->antecedent == nullptr || h->rejetee != 0 || h->exclue != 0 || Faible(h)) return nullptr;
    Anaphore* j = Candidat(candidats->Debut->suivant);
    const Contexte x{lien, lien->noeud, p, candidats, cellule, confiance, confirmation};
    // Viable answers false for a null second candidate, which protects the read of its
    // description.
    const Choix choix = Viable(j) && j->antecedent != nullptr ? ChoisitEntreDeux(x, h, j, objet)
                                                              : ChoisitSeul(h, lien, lien->noeud, p, objet, confiance);
    if (choix.fin) return choix.candidat;
    // This recursion is bounded: ConfirmeChoix calls back with `confirmation` set, and for levels
    // 0 to 2 it then returns before gathering anything.
    return ConfirmeChoix(lien, choix.candidat, candidats, choix.confiance, cellule, confirmation);
}

namespace {

// A candidate carried over from the previous sentences that the exclusion
// tests let through.
bool Admis(Anaphore* x, Liste* candidats, const MaillonParcours* lien, bool avecValeur, uint8_t valeur)
{
    if (x == nullptr || x->antecedent == nullptr || x->EstIncompatible()) return false;
    // An exclusion found in the first list carries over to every gathered candidate tied to the
    // same referent, so it cannot come back through another sentence.
    for (Cellule* e = candidats != nullptr ? candidats->Debut : nullptr; e != nullptr; e = e->suivant) {
        Anaphore* y = Candidat(e);
        if (y != nullptr && y->exclue != 0 && ReferentsLies(y, x, false)) return false;
    }
    if (PersonneDiscordante(x, lien)) return false;
    return !ExclutParDeterminant(x, lien, avecValeur, valeur) && !ExclutParLien(x, lien) &&
           !ExclutSiDiscordantMarque(x, lien) && !ExclutParIntroducteur(x, lien) && !ExclutParGenreDiscordant(x, lien);
}

// Step 6: a singular antecedent of a plural subject needs a high score.
Anaphore* SelonNombreDuSujet(Anaphore* r, const MaillonParcours* lien)
{
    // A score of 24 is refused and 25 is accepted; the test concerns only a subject pronoun whose
    // number is exactly plural.
    if (r != nullptr && r->antecedent != nullptr && r->antecedent->nombre == 1 && lien->fonction == fonction::sujet &&
        lien->noeud->DonneNombre() == 2 && r->score <= 24)
        return nullptr;
    return r;
}

}  // namespace

Anaphore* ConfirmeChoix(const MaillonParcours* lien, Anaphore* c, Liste* candidats, int niveau, CellulePhrase* cellule,
                        bool confirmation)
{
    if (c == nullptr || c->antecedent == nullptr || lien == nullptr || !AvecNoyau(lien->noeud)) return nullptr;
    SArbre* n = lien->noeud;
    const uint16_t f = lien->fonction;
    int e = niveau;
    if (e == 0 && confirmation) return nullptr;
    if (e == 2) {
        // Level 2 returns the choice at once, except when its score is 7 or less and both
        // agreements were credited; that case goes on to the gathering.
        if (c->score > 7 || c->accordGenreVu == 0 || c->accordNombreVu == 0) return c;
        if (confirmation) return nullptr;
    }
    if (e == 1 || e == 2) {
        // In such a context, or with Bit(62), levels 1 and 2 fall to 0, and the choice then needs
        // the gathered candidates to be replaced or confirmed.
        if (ContexteCiteOuEnumere(lien) || ADrapeau(c, Bit(62))) {
            e = 0;
            if (confirmation) return nullptr;
        } else if (confirmation) {
            return c;
        }
    }
    SArbre* p = Parent(lien);
    if (p == nullptr) return nullptr;
    // The candidates of this sentence and of the two before it, as the
    // analyser hands them out: copies it owns, never another cell's own
    // descriptions.
    Liste rassembles;
    if (Analyseur* a = DonneAnalyseurCourant(); a != nullptr) a->AnalysePhrasesSuivantes(2, &rassembles);
    if (rassembles.Debut == nullptr) {
        // Nothing gathered: level 0 fails and level 2 keeps the choice. Level 1 keeps it for
        // function 74, and for other functions from a score of 14 up.
        if (e == 0 || e > 2 || (f != 74 && e != 2 && (e != 1 || c->score <= 13))) return nullptr;
        return SelonNombreDuSujet(c, lien);
    }
    // Gathered candidates carry no marks for this pronoun yet; Admis asks for incompatibility, so
    // this has to run first.
    PrepareCandidats(lien, &rassembles);
    uint8_t valeur = 0;
    // Read once for the whole loop, as it depends on the pronoun's parent and not on the
    // candidate.
    const bool avecValeur = ValeurDeterminantSous(p, &valeur);
    Liste retenus;
    for (Cellule* x = rassembles.Debut; x != nullptr; x = x->suivant) {
        Anaphore* candidat = Candidat(x);
        if (!Admis(candidat, candidats, lien, avecValeur, valeur)) continue;
        EvalueCandidat(lien, candidat, f == 74, cellule);
        // Evaluation comes after the exclusion tests, and a score of 4 is the least that keeps a
        // candidate in the second choice.
        if (candidat->score > 3) retenus.AjouteFin(candidat);
    }
    // `confiance` is false and `confirmation` true, so this inner choice is stricter and does not
    // gather again.
    Anaphore* k = ChoisitAntecedent(&retenus, n->DonneDebut(), lien, f == 74, cellule, false, true);
    Anaphore* r = nullptr;
    if (k != nullptr) {
        if (Conflit(n, lien, p, k)) {
            if (e == 1) {
                // The second choice conflicts with the pronoun. At level 1 the better score
                // decides, but the original needs at least 14 and the new one at least 25; at
                // other levels nothing is kept.
                if (c->score > k->score && c->score > 13)
                    r = c;
                else if (k->score > c->score && k->score >= 25)
                    r = k;
            }
        } else {
            // Without a conflict the result is the newly found candidate, which may differ from
            // the one given.
            r = k;
        }
    } else if (e == 1 && c->score > 24) {
        // The second pass found nothing, so only a level 1 choice with at least 25 survives.
        r = c;
    }
    return SelonNombreDuSujet(r, lien);
}

Anaphore* DepartageCandidats(const MaillonParcours* lien, Anaphore* a, Anaphore* b, bool echange, bool aContientB,
                             bool bContientA, Liste* candidats, CellulePhrase* cellule, bool confirmation)
{
    SArbre* p = Parent(lien);
    if (p == nullptr || !AvecNoyau(lien->noeud) || a == nullptr || b == nullptr || a->antecedent == nullptr ||
        b->antecedent == nullptr)
        return nullptr;
    SArbre* n = lien->noeud;
    bool nA = false, sA = false, nB = false, sB = false;
    Conflit(n, lien, p, b, nullptr, &nB, &sB);
    Conflit(n, lien, p, a, nullptr, &nA, &sA);
    if (nA != nB) {
        // Only `a` conflicts in number, so `b` wins, unless the conflict of `a` is one of form and
        // its score is above 10. The next line mirrors this for `b`.
        if (nA) return !sA || a->score <= 10 ? b : a;
        return sB && b->score > 10 ? b : a;
    }
    if (nA || echange) {
        // Both conflict here, since the unequal case has returned. A conflict of form is the
        // lesser one: `a` keeps its place with it, else `b` takes it with it, else `a` must be
        // confirmed at level 0.
        if (nA && !sA) return sB ? b : ConfirmeChoix(lien, a, candidats, 0, cellule, confirmation);
        return a;
    }
    // The combination of the pronoun's verb with the candidate's node under
    // the pronoun's function, cached on the candidate.
    const auto verifiee = [&](Anaphore* c) { return CooccurrenceVerifiee(c, p, c->DonneArbre(), lien->fonction); };
    Anaphore* m = FusionneCandidats(a, b);
    if (m == nullptr) m = CandidatLieSansConflit(a, b, lien);
    if (m == nullptr) m = CandidatLieSansConflit(b, a, lien);
    if (m != nullptr) {
        // The two are linked, so either would do; one whose cooccurrence with the verb is verified
        // is preferred to the merged or linked candidate.
        Anaphore* choix = verifiee(a) ? a : (verifiee(b) ? b : m);
        return ConfirmeChoix(lien, choix, candidats, 2, cellule, confirmation);
    }
    // From here on, each line is a weaker criterion, reached only when those above leave the pair
    // undecided. The candidate without flag 4 wins.
    if (ADrapeau(a, 4) != ADrapeau(b, 4)) return ADrapeau(a, 4) ? b : a;
    if (ADrapeau(a, Bit(53))) return b;
    if (ADrapeau(b, Bit(53)) || verifiee(a)) return a;
    if (verifiee(b)) return b;
    if (a->antecedent->DonneCategorieMot() == 51) return b;
    if (b->antecedent->DonneCategorieMot() == 51) return a;
    if (UnSeulEstPersonne(a, b)) return b;
    if (UnSeulEstPersonne(b, a)) return a;
    // The lead must exceed 4: 13 against 8 decides, 12 against 8 goes on to the spans and labels.
    if (a->score > b->score + 4) return a;
    if (a->score < b->score - 4) return b;
    if (aContientB) return a;
    // With no nesting either way the shorter label wins; labels of equal length give `b`.
    if (!bContientA && Longueur(a->antecedent->DonneTexte()) < Longueur(b->antecedent->DonneTexte())) return a;
    return b;
}
