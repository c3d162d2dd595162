/*
 * Settles whether a candidate stands for a given node, how well it suits the verb by the
 * cooccurrence dictionary, and whether the pronoun's own sentence rules it out.
 * CandidatDesigneNoeud is the shared comparison, which ExclutCoArgument applies to the subject,
 * object and other groups around the pronoun's verb. BloqueParCoordination reads the shape of the
 * clause through SelonProposition, then the group from DonneGroupeDisloque, then the
 * cooccurrences. AjusteCooccurrenceVerbe and ExclutCoArgument also lower the candidate's score, so
 * a second call on the same pair counts the penalty twice.
 */
#include "engine/predicates/anaphore/DesignationAnaphore.h"

#include <cstring>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/AnaMere.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/anaphore/CheminDeCadre.h"
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"
#include "engine/predicates/anaphore/ConflitsAnaphore.h"
#include "engine/predicates/anaphore/EquivalenceAnaphore.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/predicates/anaphore/ScoresAnaphore.h"
#include "engine/predicates/anaphore/StructuresAnaphore.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::ChercheFilsDeFonction is
// SArbre::ChercheDescendantDeFonction, SArbre::SansFils is
// SArbre::SansFilsSignificatif, a node below another passing a test is
// SArbre::UnFilsSatisfaitDansSousArbre (UnFilsSatisfaitAvecDansSousArbre with
// a value), the second mark word is SArbre::DonneMarquesEtat, the start of a
// node's head SArbre::DonneDebutNoyau, a node's mood SArbre::DonneModes.

using namespace outils_noeud;

namespace {

using outils_anaphore::Bit;
using outils_anaphore::CategorieTete;
using outils_anaphore::Description;
using outils_anaphore::kAttribut8;
using outils_anaphore::kNombreNonCompare;
using outils_anaphore::ListeMeres;
using outils_anaphore::NoeudDe;
using outils_anaphore::Parent;

// Tested before the dictionary is asked: a function without a relation index neither helps nor
// harms a candidate.
constexpr uint16_t kSansIndice = 15;

// A missing head word gives 0, which would equal a description whose word number is 0; the direct
// comparison therefore checks the head word first.
uint32_t NoMotDe(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr ? mot->DonneIdentifiant() : 0;
}

// Once a head word carries a candidate, CandidatDesigneNoeud compares the two referents instead of
// the nodes.
bool ACandidatAttache(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->DonneAnaphore() != nullptr;
}

bool EstVerbal(SArbre* noeud)
{
    return AvecNoyau(noeud) && noeud->EstVerbe();
}

// C lies inside X: its span within X's.
bool EstDans(const Antecedent* d, const SArbre* x)
{
    // Both ends are included: 4 to 7 lies inside 4 to 9. Positions mean nothing for a candidate at
    // another distance, so the callers test for distance 0 first.
    return d != nullptr && x != nullptr && d->debut >= x->DonneDebut() && d->fin <= x->DonneFin();
}

bool Designe(Anaphore* c, SArbre* x, const MaillonParcours* lien)
{
    return x != nullptr && CandidatDesigneNoeud(c, x, false, lien);
}

// The quick form stops at equal word numbers in the direct comparison and passes no link, so the
// tests on number, position and determiner are left out.
bool DesigneVite(Anaphore* c, SArbre* x)
{
    return x != nullptr && CandidatDesigneNoeud(c, x, true, nullptr);
}

// The subject of the first verbal ancestor that has one, from the link.
SArbre* SujetAuDessus(const MaillonParcours* lien)
{
    return Fils(RemonteVerbes(lien, AFils270), fonction::sujet);
}

// The word tests applied to a node's head word.
bool NoyauMotATrait2050(SArbre* noeud)
{
    return MotATrait2050(Noyau(noeud));
}
bool NoyauMotEstLexie926(SArbre* noeud)
{
    return MotEstLexie926(Noyau(noeud));
}

bool AutreObjetFemininAvec(SArbre* x, ValeurArbre autre)
{
    return AutreObjetFeminin(x, reinterpret_cast<SArbre*>(autre));
}

// Gives the category test the signature that RemonteVerbesLien expects; the link's function plays
// no part.
bool EstCategorieArbre280Lien(SArbre* noeud, uint16_t)
{
    return EstCategorieArbre280(noeud);
}

// A node other than N that passes AutreReferentCompatible with the group.
struct AutreReferent {
    SArbre* pronom;
    SArbre* groupe;
};
// The walk starts from the root, so it meets the pronoun and the group themselves. The pronoun is
// skipped here, the group by AutreReferentCompatible, which refuses a node compared with itself.
bool EstAutreReferent(SArbre* x, ValeurArbre valeur)
{
    const auto* r = reinterpret_cast<const AutreReferent*>(valeur);
    return x != r->pronom && AutreReferentCompatible(x, r->groupe);
}

// Whether X's cooccurrence state accepts A for relation i, and with what
// weight (128 when the dictionary changes nothing). The dictionary reads the
// chain above the link as the parse layer's walk records: it gets a copy of
// the chain in them (on the stack for the usual depths).
bool AccepteParCooc(SArbre* x, int indice, const MaillonParcours* lien, SArbre* a, uint8_t* poids)
{
    // On this early exit the weight is not written, so a caller may read it only after a true
    // answer.
    if (x == nullptr || a == nullptr) return false;
    // The converted chain is a named local because the call below reads it and it must live until
    // that call returns.
    ChaineDeLiens chaine(lien);
    *poids = 128;
    return x->ACooccurrenceAvec(indice, chaine.Donne(), a, poids);
}

// The node whose cooccurrences decide for link L, and the relation index to
// ask them with (15: none).
SArbre* VerbeDeCooccurrence(const MaillonParcours* lien, SArbre* p, SArbre* a, int* indice)
{
    uint16_t f = lien->fonction;
    SArbre* x = p;
    // Only function 74 is redirected: the complement may belong to the verb's function-76 child,
    // and the function to ask with may then become 270.
    if (f == 74) x = DonneVerbeDuComplement(p, a, &f);
    *indice = DonneIndiceDeFonction(f);
    return x;
}

bool AFonctionComplement(uint16_t fonction)
{
    // Functions beyond the table have no flags; the size test keeps the lookup inside it.
    return fonction < DrapeauxFonction.size() && (DrapeauxFonction[fonction] & 2) != 0;
}

}  // namespace

// Tries the cheap proofs of identity first, then follows what X already refers to, and leaves the
// word comparison to CandidatDesigneNoeudDirect. The order matters, since each step returns its
// own answer and the later ones are not reached.
bool CandidatDesigneNoeud(Anaphore* c, SArbre* x, bool rapide, const MaillonParcours* lien)
{
    // A special description ("une proposition"...) stands for no node: its
    // span and word number are zeros, which would otherwise match whatever
    // starts the sentence.
    const Antecedent* d = Description(c);
    if (d == nullptr || d->ADrapeau(Antecedent::kSpeciale) || !AvecNoyau(x)) return false;
    if (x->EstVerbe()) return false;
    // The same start at distance 0 is the same place in the text, so no word needs comparing
    // unless bit 53 forbids this shortcut.
    if (x->DonneDebut() == d->debut && !d->ADrapeau(Bit(53)) && c->distance == 0) return true;
    SArbre* y = c->DonneArbre();
    // When both nodes have trait 1370 and X has a function-193 child, the text replaces the word
    // number: the form of X's head must occur in the candidate's text.
    if (ATrait(y, 1370) && ATrait(x, 1370) && Fils(x, 193) != nullptr) {
        const char* texte = d->DonneTexte();
        const char* forme = Noyau(x)->DonneForme();
        return texte != nullptr && forme != nullptr && std::strstr(texte, forme) != nullptr;
    }
    // X is tied to a candidate of its own, so the question becomes whether both candidates have
    // the same referent.
    if (Mot* tete = Noyau(x); tete != nullptr && tete->DonneAnaphore() != nullptr)
        return MemeReferent(c, tete->DonneAnaphore(), rapide);
    // Without an attached candidate, a referent already set on X takes its place, so the
    // comparison runs on what X stands for.
    if (SArbre* referent = x->DonneReferent(); referent != nullptr) x = referent;
    return CandidatDesigneNoeudDirect(c, x, rapide, lien);
}

// Equal word numbers are required; what follows decides whether the same word also means the same
// thing. Without a link there is no context to weigh, and the equal word is enough.
bool CandidatDesigneNoeudDirect(Anaphore* c, SArbre* x, bool rapide, const MaillonParcours* lien)
{
    const Antecedent* d = Description(c);
    if (d == nullptr || d->ADrapeau(Antecedent::kSpeciale) || Noyau(x) == nullptr) return false;
    if (d->DonneNoMot() != NoMotDe(x)) return false;
    if (rapide) return true;
    const uint16_t categorie = d->DonneCategorieMot();
    const uint16_t categorieX = CategorieTete(x);
    const int32_t debutX = x->DonneDebut();
    // Two pronouns can be the same word without sharing a referent. At another distance or start
    // position, an X without an attached candidate is therefore refused.
    if (((categorie == 148 && categorieX == 148) || (categorie == 113 && categorieX == 113)) &&
        (c->distance != 0 || debutX != d->debut) && !ACandidatAttache(x))
        return false;
    if (lien == nullptr || debutX == d->debut) return true;
    // True when X comes before the candidate in the same stretch of text, as with X starting at 3
    // and the candidate at 8.
    const bool apres = c->distance == 0 && debutX < d->debut;
    if (!d->ADrapeau(kNombreNonCompare) && !NombreCompatibleAvecNoeud(c, x)) {
        if (!apres) return true;
        if (!d->ADrapeau(Bit(54))) return true;
    }
    if (categorie == 69 && categorieX == 69) return false;
    // This determiner settles the match before the tests below, which could still refuse it.
    if (ATrait(FilsGauche(x, fonction::determinant), 1068)) return true;
    if (apres) {
        if (d->ADrapeau(Bit(45))) return false;
    } else {
        SArbre* g = FilsGauche(x, 138);
        if (g == nullptr) g = FilsGauche(x, 137);
        if (NoyauMotATrait2050(g)) return false;
    }
    if (EstMemeMere(x, lien, c, 2)) return false;
    if (d->ADrapeau(kAttribut8)) return FilsDroit(x, 85) == nullptr;
    return true;
}

// Without a right child of function 76 the answer is p with function 74. With one, the answer is
// that child with function 270.
SArbre* DonneVerbeDuComplement(SArbre* p, SArbre* a, uint16_t* fonction)
{
    uint16_t f = 74;
    SArbre* resultat = p;
    if (SArbre* r = FilsDroit(p, 76); r != nullptr) {
        f = 270;
        resultat = r;
        // The function falls back to 74 when p is lexeme 189 or 1027, a does not combine with the
        // child as 270, and the child lacks trait 2684. The returned node is still the child, not
        // p.
        if (NoyauEstLexie189Ou1027(p) && a != nullptr && !SontCombinables(r, a, 270) && !ATrait(r, 2684)) f = 74;
    }
    if (fonction != nullptr) *fonction = f;
    return resultat;
}

bool CooccurrenceDefavorable(SArbre* a, SArbre* p, const MaillonParcours* lien)
{
    if (p == nullptr || a == nullptr || lien == nullptr) return false;
    if (EstCategorie(a, 68)) return false;
    int indice = kSansIndice;
    SArbre* x = VerbeDeCooccurrence(lien, p, a, &indice);
    if (indice == kSansIndice) return false;
    uint8_t poids = 0;
    // Only an accepted pairing of low weight is unfavourable. A refusal by the dictionary gives
    // false here, whereas AjusteCooccurrenceVerbe punishes it most.
    return AccepteParCooc(x, indice, lien->parent, a, &poids) && PoidsCoocDefavorable(poids);
}

// 108 is unfavourable and 109 is not; the neutral 128 therefore never is.
bool PoidsCoocDefavorable(uint8_t poids)
{
    return poids < 109;
}

bool AntecedentPostposeDetermine(SArbre* a, const MaillonParcours* lien)
{
    SArbre* n = NoeudDe(lien);
    if (a == nullptr || n == nullptr) return false;
    if (EstCategorie(a, 68)) return false;
    // The group must start at or after the pronoun's end: with a pronoun ending at 5, a start at 5
    // passes and a start at 4 fails.
    if (a->DonneDebut() < n->DonneFin()) return false;
    SArbre* p = Parent(lien);
    if (p == nullptr) return false;
    SArbre* determinant = FilsGauche(a, fonction::determinant);
    if (determinant == nullptr) return false;
    // A single one of these traits on the determiner disqualifies the group.
    for (uint16_t trait : {1072, 1068, 1066, 1067})
        if (ATrait(determinant, trait)) return false;
    // Beside a subject attribute, a pronoun of number 2 accepts the group only if it is not a
    // coordination.
    if (FilsDroit(p, fonction::attributDuSujet) != nullptr && n->DonneNombre() == 2) return !a->EstCoordination();
    return true;
}

// Turns the dictionary's answer into a penalty: 20 for a refusal, 7 for an accepted pairing of
// weight below 109, nothing otherwise. A weight of 100 thus costs 7 and a weight of 120 nothing.
void AjusteCooccurrenceVerbe(Anaphore* c, const MaillonParcours* lien, SArbre* a)
{
    // Nothing to weigh without a candidate node: the candidate is left as
    // it is rather than punished for a missing node.
    SArbre* p = Parent(lien);
    if (c == nullptr || p == nullptr || a == nullptr) return;
    int indice = kSansIndice;
    SArbre* x = VerbeDeCooccurrence(lien, p, a, &indice);
    if (indice == kSansIndice) return;
    // A verb without cooccurrence data refuses nothing: without a set, or a
    // set without its dictionary, the candidate is not punished.
    SCoocs* coocs = x != nullptr ? x->DonneCoocs() : nullptr;
    if (coocs == nullptr || coocs->DonneDico() == nullptr) return;
    uint8_t poids = 0;
    if (!AccepteParCooc(x, indice, lien->parent, a, &poids)) {
        c->score -= 20;
        return;
    }
    if (!PoidsCoocDefavorable(poids)) return;
    c->score -= 7;
    // Bit 62 records the weak weight on the description, unless p has a right child of function
    // 77; the 7 points are taken in both cases.
    if (FilsDroit(p, 77) == nullptr && c->antecedent != nullptr) c->antecedent->drapeaux |= Bit(62);
}

// The three tests from here on widen step by step: trait 2088 alone, then 2089 or 1276 as well,
// then the family from 1272 to 2057 too. SelonProposition picks one of them by the shape of the
// clause.
bool VerbeATrait2088(SArbre* n)
{
    return EstVerbeOuParticipe(n) && ATrait(n, 2088);
}

bool VerbeATrait2088Ou2089Ou1276(SArbre* n)
{
    return EstVerbeOuParticipe(n) && (VerbeATrait2088(n) || ATrait(n, 2089) || ATrait(n, 1276));
}

bool VerbeATraitParmi2088_2089_1276_1272_1277_1278_1279_2057(SArbre* n)
{
    return EstVerbeOuParticipe(n) && (VerbeATrait2088Ou2089Ou1276(n) || NoyauATraitParmi1272_1277_1278_1279_2057(n));
}

// Unlike RemonteVerbes it returns the link and shows the test the link's function. A node that is
// not a verb is passed over without a test, since the link's function alone decides whether the
// climb goes on.
const MaillonParcours* RemonteVerbesLien(const MaillonParcours* lien, bool (*test)(SArbre* noeud, uint16_t fonction))
{
    if (lien == nullptr || test == nullptr) return nullptr;
    for (const MaillonParcours* m = lien->parent; m != nullptr; m = m->parent) {
        if (EstVerbal(m->noeud) && test(m->noeud, m->fonction)) return m;
        // An object link is crossed unless its node has category 469; functions 76 and 93 are
        // crossed without further conditions.
        const bool traverse = (m->fonction == fonction::objetDirect && !DeCategorie(m->noeud, {469})) ||
                              m->fonction == 76 || m->fonction == 93;
        if (!traverse) return nullptr;
    }
    return nullptr;
}

bool EstLien248Verbal(SArbre* n, uint16_t fonction)
{
    return fonction == 248 && EstVerbal(n);
}

namespace {

// Where the shape of the verb's clause leads the blocking test: straight to
// the final checks with `b` (step Final), or to the participle check first
// (step Participe), or to a plain answer.
enum class Suite { Final, Participe, Faux };

// The blocking verdict drawn from the clause of the first verb above the
// pronoun that has a subject (K, on link M).
Suite SelonProposition(const MaillonParcours* lien, SArbre* p, bool* b, bool* s)
{
    // The cases are tried in order and the first shape that fits returns, so each one relies on
    // the earlier ones having failed; moving one changes the result. Besides the verdict in b, s
    // matters at the end of BloqueParCoordination, where a false s spares a candidate of category
    // 68.
    SArbre* n = lien->noeud;
    const MaillonParcours* v = lien->parent;
    const MaillonParcours* m = RemonteVerbesLien(lien, AFils270Lien);
    SArbre* k = NoeudDe(m);
    // With no subject to judge by, the traits of the pronoun's verb decide: one of them leads to
    // the participle check, none gives a plain no.
    const auto sansSujet = [&]() {
        if (NoyauATraitParmi1272_1277_1278_1279_2057(p) || ATrait(p, 2088) || ATrait(p, 2089) || ATrait(p, 1276) ||
            ATrait(p, 2090)) {
            *s = true;
            return Suite::Participe;
        }
        return Suite::Faux;
    };
    if (k == nullptr) return sansSujet();
    SArbre* sujet = FilsGauche(k, fonction::sujet);
    if (sujet == nullptr) {
        // A subject to the right of the verb still counts as one, but then trait 2088 alone gives
        // the verdict.
        if (FilsDroit(k, fonction::sujet) == nullptr) return sansSujet();
        *b = VerbeATrait2088(p);
        *s = true;
        return Suite::Final;
    }
    // Holds for a subject among these few words together with a singular, non-feminine pronoun of
    // category 148; several cases below widen or narrow their trait test by it.
    const bool q =
        (NoyauEstLexie252Ou212(sujet) || EstLexie(sujet, lexie::nousSujet) || EstLexie(sujet, lexie::vousSujet)) &&
        NoyauEstPronom148SingulierNonFeminin(n);
    const bool g = k->FonctionsFilsGauchesParmi(nullptr, nullptr, true, fonction::sujet, fonction::objetDirect,
                                                fonction::auxiliaire, 77, 97, 95);
    SArbre* effectif = DonneSujetEffectif(v);

    if (EstLexie(k->DonneIntroducteur(), lexie::pour)) {
        // After "pour", a verb without these traits needs a left child of function 271 for the
        // analysis to go on.
        if (!VerbeATrait2088Ou2089Ou1276(p) && FilsGauche(p, 271) == nullptr) return Suite::Faux;
        *b = VerbeATrait2088(p);
        *s = true;
        return Suite::Final;
    }
    if ((EstLexie(p, lexie::savoir) ||
         (EstLexie(p, lexie::voir) && (!AMarque(p, 0x100) || FilsDroit(p, 245) != nullptr))) &&
        NoyauEstPronom148SingulierNonFeminin(n) && FilsDroit(p, 76) == nullptr &&
        (effectif == nullptr || effectif == sujet)) {
        *b = g && EncadreDeVirgules(p) && p->SansFilsDroit(true);
        *s = true;
        return Suite::Final;
    }
    SArbre* w = Parent(v);
    if (Fils(w, 18) != nullptr && Fils(w, fonction::pointDeComparaison) == p &&
        p->FonctionsFilsParmi(nullptr, nullptr, true, fonction::sujet, fonction::objetDirect, fonction::auxiliaire, 96,
                              187)) {
        *b = *s = EstLexie(p, lexie::dire) || EstLexie(p, lexie::vouloir) || EstLexie(p, 143) || ATrait(p, 1290);
        return Suite::Final;
    }

    Coordonnant* coordination = CommeCoordination(k);
    if (coordination != nullptr && EncadreDeVirgules(k) && coordination->DonneNbCoordonnes() == 1) {
        *b = VerbeATrait2088(k);
        *s = false;
        return Suite::Final;
    }
    if (coordination != nullptr && EncadreDeVirgules(k) && coordination->DonneNbCoordonnes() == 2) {
        // The neighbour is the member before k, or the one after it when k comes first.
        SArbre* voisin = coordination->DonneCoordonnePrecedent();
        if (voisin == nullptr) voisin = coordination->DonneCoordonneSuivant();
        const bool u = !EstLexie(voisin, lexie::etre);
        if (g && k->SansFilsDroit(true)) {
            // With q and a neighbour "être" the widest trait test applies; with only one of the
            // two, the middle one; with neither, trait 2088 alone.
            if (q) {
                *b = u ? VerbeATrait2088Ou2089Ou1276(p) : VerbeATraitParmi2088_2089_1276_1272_1277_1278_1279_2057(p);
                *s = true;
            } else if (!u) {
                *b = VerbeATrait2088Ou2089Ou1276(p);
                *s = true;
            } else {
                *b = VerbeATrait2088(p);
                *s = false;
            }
        } else if (k->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 59, fonction::sujet, fonction::objetDirect,
                                                fonction::auxiliaire, 77, 97) &&
                   k->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 59, 77, 57, 52) && (q || !u)) {
            *b = VerbeATrait2088Ou2089Ou1276(p);
            *s = false;
        } else {
            *b = VerbeATrait2088(p);
            *s = false;
        }
        return Suite::Final;
    }
    SArbre* t = Fils(k, 211);
    SArbre* u125 = Fils(k, 125);
    if (t != nullptr && u125 != nullptr) {
        // The function-125 child must follow k and end exactly where the function-211 child
        // starts, with nothing between them.
        const bool avant = SArbre::Precede(k, u125) && u125->DonneFin() == t->DonneDebut();
        // Only the full pattern, with "être" right after, opens the widest test. If the two
        // children do not adjoin, or the verb is another one, trait 2088 is required.
        if (g && k->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 211) && avant && EstLexie(t, lexie::etre)) {
            *b = VerbeATraitParmi2088_2089_1276_1272_1277_1278_1279_2057(p);
            *s = true;
        } else if (!avant) {
            *b = VerbeATrait2088(p);
            *s = false;
        } else if (EstLexie(t, lexie::etre)) {
            *b = VerbeATrait2088Ou2089Ou1276(p);
            *s = true;
        } else {
            *b = VerbeATrait2088(p);
            *s = false;
        }
        return Suite::Final;
    }
    SArbre* i = NoeudDe(m->parent);
    // The reverse of the case above: here k is itself the function-211 child, ends the sentence,
    // and the verb it hangs on is the one compared with "être".
    if (m->fonction == 211 && i != nullptr && g && k->SansFilsDroit(true) && k->EstEnFinDePhrase()) {
        *b = !EstLexie(i, lexie::etre) ? VerbeATrait2088Ou2089Ou1276(p)
                                       : VerbeATraitParmi2088_2089_1276_1272_1277_1278_1279_2057(p);
        *s = true;
        return Suite::Final;
    }
    // No link above k: it heads the chain, so no outer clause can change the reading.
    if (m->parent == nullptr && g && k->SansFilsDroit(true)) {
        *b = VerbeATrait2088Ou2089Ou1276(p);
        *s = true;
        return Suite::Final;
    }
    if (m->fonction == fonction::elementIncident && g && k->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 59)) {
        *s = true;
        if (!q) return Suite::Participe;
        *b = VerbeATrait2088(p);
        return Suite::Final;
    }
    const MaillonParcours* racine = DonneMaillonRacine(lien);
    // This shape under a root "être" is spared the trait requirement that follows; its verdict
    // still comes from trait 2088.
    const bool exception = EstLexie(NoeudDe(racine), lexie::etre) && m->fonction == 57 && m->parent == racine && g &&
                           DeCategorie(k, {338, 376}) && q;
    if (!exception && !NoyauATraitParmi1272_1277_1278_1279_2057(p) && !ATrait(p, 2088) && !ATrait(p, 2089) &&
        !ATrait(p, 1276)) {
        // Trait 2090 alone is not enough for a verdict: it leads to the participle check, with s
        // left false.
        if (!ATrait(p, 2090)) return Suite::Faux;
        *s = false;
        return Suite::Participe;
    }
    *b = VerbeATrait2088(p);
    *s = true;
    return Suite::Final;
}

}  // namespace

// True means that the pronoun is blocked. The early steps look for reasons not to block, the
// middle ones give a provisional verdict b from the clause, and the last ones weigh it against the
// candidate's gender and the attested cooccurrences.
bool BloqueParCoordination(const MaillonParcours* lien, SArbre* p, SArbre* a, Anaphore* c)
{
    SArbre* n = NoeudDe(lien);
    if (!AvecNoyau(n) || !AvecNoyau(p)) return false;
    // 1. A direct object, neither plural nor feminine.
    if (n->DonneNombre() == 2 || n->DonneGenre() == 2 || lien->fonction != fonction::objetDirect) return false;
    // 2. A coordination above whose other object is feminine.
    if (lien->parent != nullptr) {
        SArbre* r = RemonteVerbes(lien, ArbreEstCoordination);
        // Another feminine object in the coordination lifts the block unless the verb has one of
        // the three traits.
        if (r != nullptr &&
            r->UnFilsSatisfaitAvecDansSousArbre(AutreObjetFemininAvec, reinterpret_cast<ValeurArbre>(n)) &&
            !VerbeATrait2088Ou2089Ou1276(p))
            return false;
    }
    // 3.-5. The verb's own frame.
    if (!p->ACooccurrence(2481, 1, 0, false, false) && !ATrait(p, 2090)) return false;
    if (Fils(p, 46) != nullptr || !n->SansFilsSignificatif(true)) return false;
    SArbre* f139 = FilsDroit(p, 139);
    if (DeCategorie(f139, {367})) return false;
    if (SArbre* f57 = FilsDroit(p, 57); f57 != nullptr && FilsDroit(f57, 95) != nullptr &&
                                        FilsDroit(f57, fonction::sujet) != nullptr && DeCategorie(f139, {154}))
        return false;
    // 6. The participle mode.
    const Antecedent* d = Description(c);
    const bool participe = EstCategorie(p, 205) && p->DonneGenre() == 2;
    // A special description has no word to test against the verb, so outside the participle mode
    // it is blocked here.
    if (!participe && d != nullptr && d->ADrapeau(Antecedent::kSpeciale)) return true;
    // 7. The node whose cooccurrences decide.
    SArbre* x = p;
    // With a candidate node, the verb that really governs the complement is asked, which may be
    // p's function-76 child; without one, p itself stays in charge.
    if (a != nullptr) {
        uint16_t f = 0;
        x = DonneVerbeDuComplement(p, a, &f);
    }
    // 8.-11. The clause around the verb.
    bool b = false;
    bool s = false;
    Suite suite = Suite::Faux;
    SArbre* q76 = FilsDroit(p, 76);
    if ((q76 != nullptr && !NoyauEstLexie189Ou1027(p)) || EstLexie(p, 395) || EstLexie(p, lexie::avoir)) {
        // Verbs of this group are let off, except "voir" followed by "venir", which goes on to the
        // participle check.
        if (!(EstLexie(p, lexie::voir) && EstLexie(q76, lexie::venir))) return false;
        s = true;
        suite = Suite::Participe;
    } else {
        suite = SelonProposition(lien, p, &b, &s);
    }
    if (suite == Suite::Faux) return false;
    // A false verdict is not yet a no: the participle check gets its say. If it fails, nothing is
    // blocked; if it passes, the later steps decide with b false.
    if (suite == Suite::Final && !b) suite = Suite::Participe;
    if (suite == Suite::Participe) {
        if (!ParticipeFemininSansObjetPronom(p)) return false;
        b = false;
    }
    // 12. A dislocated group.
    SArbre* groupe = DonneGroupeDisloque(lien, true);
    if (groupe != nullptr) {
        // A group of category 120 or 119 blocks whatever b says; any other group of gender 2
        // merely withdraws the provisional verdict.
        const uint16_t categorie = CategorieTete(groupe);
        if (categorie == 120 || categorie == 119) return true;
        if (groupe->DonneGenre() == 2) b = false;
    }
    // 13. The participle mode: the candidate's gender against the verb.
    if (participe) {
        if (d != nullptr) {
            // Without the feminine bit the provisional verdict stands: gender 1 gives 1 & 2 = 0,
            // while genders 2 and 3 go on to the cooccurrence.
            if ((d->DonneGenre() & 2) == 0) {
                CooccurrenceVerifiee(c, x, a, 74);
                return b;
            }
            if (d->DonneCategorieMot() == 68) return false;
            // An attested cooccurrence lifts the block; otherwise b decides.
            return CooccurrenceVerifiee(c, x, a, 74) ? false : b;
        }
        // Without a description the same questions are put to the node a, with SontCombinables in
        // place of the candidate's cooccurrence test.
        if (a == nullptr) return b;
        if ((a->DonneGenre() & 2) == 0) {
            SontCombinables(x, a, 74);
            return b;
        }
        if (EstCategorie(a, 68) || a->NoyauATroisiemeMarque0()) return false;
        return SontCombinables(x, a, 74) ? false : b;
    }
    // 14. Otherwise.
    if (b) return true;
    if (EstLexie(p, lexie::savoir) || EstLexie(p, lexie::voir)) return true;
    if (groupe != nullptr && DeCategorie(x, {321}) && !x->EstCoordinationDeSorte1()) return false;
    if (d != nullptr) {
        // A candidate without bit 1 in its gender is blocked outright beside a verb of category
        // 205; the others depend on the cooccurrence.
        if ((d->DonneGenre() & 1) == 0 && EstCategorie(p, 205)) return true;
        if (d->DonneCategorieMot() == 68 && !s) return false;
        // The default is to block: only an attested cooccurrence frees the candidate here.
        return !CooccurrenceVerifiee(c, x, a, 74);
    }
    if (a == nullptr) return true;
    if ((a->DonneGenre() & 1) != 0 && !EstCategorie(p, 205)) {
        if (EstCategorie(a, 68) || a->NoyauATroisiemeMarque0()) return false;
        return !SontCombinables(x, a, 74);
    }
    return true;
}

// True means the candidate is already another part of the pronoun's own construction, so the
// pronoun cannot stand for it. The numbered steps are independent reasons and the first that holds
// answers. Steps 7 and 8 can take points without excluding, and this loss remains whatever the
// later steps say.
bool ExclutCoArgument(Anaphore* c, const MaillonParcours* lien)
{
    Antecedent* d = Description(c);
    SArbre* n = NoeudDe(lien);
    const MaillonParcours* v = lien != nullptr ? lien->parent : nullptr;
    SArbre* p = NoeudDe(v);
    if (d == nullptr || !AvecNoyau(n) || !AvecNoyau(p)) return false;
    const uint16_t f = lien->fonction;
    const bool ici = c->distance == 0;

    // 1. A pronoun inside the candidate's span: the candidate is one of the
    // nodes the pronoun hangs in.
    if (!d->ADrapeau(Bit(35)) && ici && n->DonneDebut() >= d->debut && n->DonneDebut() <= d->fin) {
        // Each node is compared before its link is counted, and the climb ends at the second link
        // of function 57, 78, 85 or 248. With 57 and then 248, both nodes are tested but nothing
        // above them.
        int liensComptes = 0;
        for (const MaillonParcours* m = v; m != nullptr && m->noeud != nullptr; m = m->parent) {
            SArbre* x = m->noeud;
            if (DesigneVite(c, x)) return true;
            if (DeCategorie(x, {208, 338, 464, 469}) || m->fonction == fonction::incise ||
                m->fonction == fonction::elementIncident)
                break;
            if (m->fonction == 248) {
                SArbre* f137 = Fils(NoeudDe(m->parent), 137);
                if (f137 != nullptr && f137->DonneFin() <= x->DonneDebut() && FilsGauche(f137, 18) != nullptr) break;
            }
            if (Parmi(m->fonction, {57, 78, 85, 248}) && ++liensComptes == 2) break;
        }
    }
    // 2. The verb's arguments.
    SArbre* o = Fils(p, fonction::objetDirect);
    SArbre* s52 = Fils(p, 52);
    SArbre* s57 = Fils(p, 57);
    SArbre* g = RemonteVerbes(lien, AFils270);
    // When no verb above has a subject, the pronoun's own verb serves, and s is then usually null
    // and step 7 passes over.
    if (g == nullptr) g = p;
    SArbre* s = Fils(g, fonction::sujet);
    // 3. The subject.
    if (v->fonction != 57 && Designe(c, DonneSujetEffectif(v), lien)) return true;
    // 4. A clause before the verb.
    if (f == 270 && ici) {
        // The function-68 group is looked at only when there is no left child of function 57.
        SArbre* r = FilsGauche(p, 57);
        if (r == nullptr) r = FilsGauche(p, 68);
        if (DeCategorie(r, {280, 316}) && EstDans(d, r)) return true;
    }
    // 5. The object, for a subject pronoun.
    if (o != nullptr && !EstCategorie(o, 108) && f == 270 &&
        ((ici && EstDans(d, o) && d->fonction != 57) || Designe(c, o, lien)))
        return true;
    // 6. A subjunctive clause's subject and the subject above it.
    if (f == 270 && DeCategorie(p, {469}) && p->DonneModes() == 2 && Fils(p, fonction::sujet) == n &&
        Designe(c, SujetAuDessus(v), lien))
        return true;
    // 7. The subject, for an object pronoun.
    if (s != nullptr && f == 74) {
        if (Designe(c, s, lien)) return true;
        // A candidate standing for the subject's function-85 child is excluded if that child
        // clashes with the pronoun; if they agree it loses 5 points and the search goes on.
        if (SArbre* h = Fils(s, 85); Designe(c, h, lien)) {
            if (NoeudsDiscordants(n, p, h)) return true;
            c->score -= 5;
        }
        if (Designe(c, Fils(s, fonction::complementDetacheDuSujet), lien)) return true;
    }
    // 8. The function-52 child.
    if (s52 != nullptr && (f == 74 || f == 270) && !g->UnFilsSatisfait(NoyauMotATrait2050)) {
        // Lying inside the group costs 30 points but does not exclude; only standing for the group
        // itself does.
        if (ici && EstDans(d, s52)) c->score -= 30;
        if (Designe(c, s52, lien)) return true;
    }
    // 9. A special description.
    if (d->ADrapeau(Antecedent::kSpeciale)) {
        // A pronoun of category 148 keeps a special description only if it is not of gender 2 and
        // BloqueParCoordination blocks it; one of category 113 never keeps it.
        if (EstCategorie(n, 148) && (n->DonneGenre() == 2 || !BloqueParCoordination(lien, g, c->DonneArbre(), c)))
            return true;
        if (EstCategorie(n, 113)) return true;
    }
    // 10. The nouns a relative clause above hangs on.
    if (const MaillonParcours* m = RemonteVerbesLien(lien, EstLien248Verbal);
        m != nullptr && !d->ADrapeau(Bit(35)) && d->nombre != 0) {
        ListeMeres meres;
        // Nouns are gathered from the node above the relative clause upwards, until the collector
        // reports that the climb must stop; the candidate is then looked up by word number.
        for (const MaillonParcours* l = m->parent; l != nullptr && l->noeud != nullptr; l = l->parent)
            if (!CollecteMeresNominales(l->noeud, &meres.liste)) break;
        for (Cellule* cellule = meres.liste.Debut; cellule != nullptr; cellule = cellule->suivant) {
            const auto* mere = static_cast<const AnaMere*>(cellule->donnee);
            if (mere != nullptr && static_cast<uint32_t>(mere->noMot) == d->DonneNoMot()) return true;
        }
    }
    // 11. The object of a verb of function 93 and the attribute beside it.
    if (SArbre* w = Parent(v); w != nullptr) {
        SArbre* f93 = Fils(w, 93);
        SArbre* o45 = Fils(w, fonction::attributDuSujet);
        SArbre* u = SujetAuDessus(lien);
        // The pronoun must be the object of the function-93 verb beside the attribute; the
        // candidate is excluded if it is either the subject above or that attribute.
        if (f93 != nullptr && Fils(f93, fonction::objetDirect) == n && o45 != nullptr && u != nullptr &&
            (DesigneVite(c, u) || DesigneVite(c, o45)))
            return true;
    }
    // 12. A group right before a reflexive pronoun.
    if (s57 != nullptr && s57->DonneFin() == n->DonneDebut() && !EstVerbal(s57) && EstCategorie(n, 113) &&
        !DeCategorie(s57, {513})) {
        SArbre* introducteur = s57->DonneIntroducteur();
        SArbre* f248 = FilsDroit(s57, 248);
        SArbre* f87 = FilsDroit(s57, 87);
        if ((introducteur == nullptr || (!EstLexie(introducteur, lexie::quant) && !EstLexie(introducteur, 527))) &&
            FilsDroit(s57, fonction::elementIncident) == nullptr && !EstVerbal(f248) && !EstVerbal(f87) &&
            ((ici && EstDans(d, s57)) || Designe(c, s57, lien)))
            return true;
    }
    // 13. The clause of category 280 under a verb.
    if (const MaillonParcours* m = RemonteVerbesLien(lien, EstCategorieArbre280Lien);
        m != nullptr && m->fonction == 57 && m->parent != nullptr) {
        const MaillonParcours* haut = m->parent;
        SArbre* y = haut->noeud;
        if (EstCategorie(y, 205) || EstCategorie(y, 151)) {
            if (Designe(c, Fils(y, fonction::sujet), lien)) return true;
            // Through these links the outer verb shares its subject with y, so the subject one
            // level higher is tested as well.
            if (Parmi(haut->fonction, {74, 76, 93}) && Designe(c, Fils(NoeudDe(haut->parent), fonction::sujet), lien))
                return true;
        }
    }
    // 14. An introduced group after a personal pronoun.
    if (s57 != nullptr && n->DonneDebut() < s57->DonneDebut() && !EstVerbal(s57) && EstCategorie(n, 148) &&
        s57->DonneIntroducteur() != nullptr && Designe(c, s57, lien))
        return true;
    // 15. The introduced group of a participle beside the verb.
    if (ici) {
        SArbre* f139 = Fils(p, 139);
        SArbre* f57 = EstCategorie(f139, 208) ? Fils(f139, 57) : nullptr;
        if (f57 != nullptr && f57->DonneIntroducteur() != nullptr && Designe(c, f57, lien)) return true;
    }
    // 16. A candidate strictly around the pronoun.
    if (ici && d->ADrapeau(Bit(33)) && d->debut <= n->DonneDebut() && n->DonneFin() <= d->fin &&
        (d->debut != n->DonneDebut() || d->fin != n->DonneFin()))
        return true;
    return false;
}

// Returns the sentence's function-129 group if the pronoun can take it up, null otherwise. The
// steps eliminate in turn, and the objet argument tells whether the object or the subject of the
// verb is asking for the group.
SArbre* DonneGroupeDisloque(const MaillonParcours* lien, bool objet)
{
    SArbre* n = NoeudDe(lien);
    SArbre* p = Parent(lien);
    if (!AvecNoyau(n) || !AvecNoyau(p)) return nullptr;
    // 2. The dislocated group of the sentence.
    SArbre* racine = NoeudDe(DonneMaillonRacine(lien));
    SArbre* d = racine != nullptr ? racine->ChercheDescendantDeFonction(129) : nullptr;
    // From here on the group is known to exist, and so is the root it was found under; the later
    // steps use both without testing them again.
    if (!DeCategorie(d, {228, 303, 511, 514})) return nullptr;
    // 3. A pronoun under a demonstrative attribute relative.
    for (const MaillonParcours* m = lien; m != nullptr; m = m->parent)
        if (EstRelatifAttributDemonstratif(m->noeud)) return nullptr;
    // 4. A group of category 228 goes with a verb or participle alone.
    if (DeCategorie(d, {228}) && ((!EstCategorie(p, 151) && !EstCategorie(p, 205)) ||
                                  racine->UnFilsSatisfaitDansSousArbre(EstCategorieArbre122)))
        return nullptr;
    // 5. Known lexeme 696 with such a determiner.
    if (EstLexie(d, lexie::fois)) {
        SArbre* det = FilsGauche(d, fonction::determinant);
        if (ATrait(det, 1080) || ATrait(det, 1064)) return nullptr;
    }
    // 6. The group comes first.
    if (d->DonneDebutNoyau() >= p->DonneDebutNoyau()) return nullptr;
    // 7.
    SArbre* determinant = FilsGauche(d, fonction::determinant);
    if (determinant == nullptr && NoyauATraitParmi1272_1277_1278_1279_2057(p) && (p->DonneMarquesEtat() & 0x4000) != 0)
        return nullptr;
    // 8. The subject and the object of the verb, both pronouns.
    SArbre* sujet = Fils(p, fonction::sujet);
    SArbre* complement = Fils(p, fonction::objetDirect);
    if (sujet != nullptr && complement != nullptr && EstCategorieDeClasse(CategorieTete(sujet), 613) &&
        EstCategorieDeClasse(CategorieTete(complement), 613)) {
        // y is the argument asking for the group and z its rival for it.
        SArbre* y = objet ? complement : sujet;
        SArbre* z = objet ? sujet : complement;
        // The two compete only if they have the same person and the rival has no candidate
        // attached yet.
        if (y->DonnePersonnes() == z->DonnePersonnes() && !ACandidatAttache(z)) {
            bool oGenre = false;
            const bool o = NoeudsDiscordants(z, p, d, &oGenre, nullptr);
            bool yGenre = false;
            bool zNombre = false;
            bool forme = false;
            if (NoeudsDiscordants(y, p, d, &yGenre, &zNombre, &forme, lien) && !forme) {
                // y clashes with the group while z fits it, so the group is left to z. When both
                // clash, the flags decide whether y still gives it up.
                if (!o || (yGenre && (zNombre || oGenre))) return nullptr;
            } else if (!o && !objet && !ATraitSemantique(d, 1645)) {
                return nullptr;
            }
        }
    }
    // 9.-11.
    if (Coordonnant* coordination = CommeCoordination(d);
        coordination != nullptr && coordination->UnCoordonneSatisfait(NoyauMotEstLexie926))
        return nullptr;
    if (ATraitSemantique(d, 1622) &&
        !(NoyauPeutAvoirSemantique11031HorsExclusions(d, false) && Fils(d, 137) != nullptr))
        return nullptr;
    if (EpitheteLexie189Virgule(d, 129) || ATrait(d, 346) ||
        (NoyauATraitParmi1272_1277_1278_1279_2057(p) && FilsDroit(p, fonction::sujet) != nullptr))
        return nullptr;
    // 12. Inside a relative clause.
    if (const MaillonParcours* m = RemonteVerbesLien(lien, EstLien248Verbal);
        m != nullptr && m->parent != nullptr && m->parent->parent != nullptr && m->parent->parent->noeud != nullptr) {
        // Two links above the relative clause, the node must carry a function-129 child itself,
        // and the link between must have a complement function; otherwise the group belongs
        // outside the pronoun's reach.
        SArbre* b = m->parent->parent->noeud;
        if (Fils(b, 129) == nullptr || !AFonctionComplement(m->parent->fonction)) return nullptr;
    }
    // 13. A group the pronoun disagrees with is kept only when nothing else
    // of the sentence can stand for it.
    if (!NoeudsDiscordants(n, p, d)) return d;
    if (ATraitSemantique(d, 1786)) return nullptr;
    AutreReferent autre{n, d};
    if (racine->UnFilsSatisfaitAvecDansSousArbre(EstAutreReferent, reinterpret_cast<ValeurArbre>(&autre)))
        return nullptr;
    return d;
}
