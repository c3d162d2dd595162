/*
 * Finds the node that controls another in the tree: the effective subject of a verb, the referent
 * of a pronoun, or the node an attribute relates to. The searches read a chain of links, each
 * giving a node, its function and its parent link, and they call one another while climbing it.
 * DonneSujetEffectif dispatches on the verb's mode, DonneControleurDuMaillon on the link's
 * function, and DonneControleurNoeud turns the node found into its referent. Results are stored on
 * the nodes as referents, and a per-thread list of running subject searches breaks cycles.
 */
#include "engine/predicates/accord/ControleurAccord.h"

#include "engine/lexicon/CoocNoeud.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordAttribut.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: Mot::EstPronomPersonnel is
// Mot::EstCategorie108Ou146A150, Mot::MetsDrapeau is Mot::MetsIndicateurs,
// a semantic trait in some sense Mot::ATraitSemantiqueQualifie with no
// qualifier; SArbre::ChercheFilsDeFonction is
// SArbre::ChercheDescendantDeFonction, SArbre::NiemeFilsSatisfaisant
// SArbre::DonneNiemeFilsSatisfaisant, SArbre::DonneCodeCooc
// SArbre::DonneSorteCoocsEntiere, a bit of the cooccurrence state
// SArbre::ADrapeauCoocs.

namespace {

using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

// Set on a referent's head word by MarqueSiDiscordant; it stays there, so a later search for
// another node sees it too.
constexpr uint64_t kIndicateurDiscordant = 0x400000;

SArbre* NoeudDe(const MaillonParcours* lien)
{
    return lien != nullptr ? lien->noeud : nullptr;
}
const MaillonParcours* ParentDe(const MaillonParcours* lien)
{
    return lien != nullptr ? lien->parent : nullptr;
}
uint16_t FonctionDe(const MaillonParcours* lien)
{
    return lien != nullptr ? lien->fonction : 0;
}
bool EstVerbal(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstVerbe();
}  // Bit value 2 of the function's flag word (the complement functions).
bool EstFonctionComplement(uint16_t fonction)
{
    // The bound test comes first because the function number is used directly as an index into the
    // table.
    return fonction < DrapeauxFonction.size() && (DrapeauxFonction[fonction] & 2) != 0;
}
bool ASemantiqueDansUnSens(SArbre* noeud, uint16_t trait)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATraitSemantiqueQualifie(trait, 0);
}
// `fils` hangs under function 1 in the node's children.
bool EstFilsDeFonction1(SArbre* noeud, SArbre* fils)
{
    if (noeud == nullptr || fils == nullptr) return false;
    // The children are read from the carrier node, which may differ from `noeud` itself.
    SArbre* porteur = noeud->DonneNoeudDesFils();
    const typFils* entrees = porteur->DonneEntrees();
    for (int i = 0; i < porteur->DonneNbFils(); ++i)
        if (entrees[i].monFils == fils && entrees[i].maFonction == 1) return true;
    return false;
}
// A referent that disagrees with the node asked about gets the flag on its
// head word; the referent is returned either way. A head word flagged
// already is not tested again (the flag is all the test would change).
SArbre* MarqueSiDiscordant(SArbre* noeud, SArbre* referent)
{
    Mot* tete = referent->DonneNoyau();
    if (tete != nullptr && !tete->AIndicateurs(kIndicateurDiscordant) && AntecedentDiscordant(noeud, referent))
        tete->MetsIndicateurs(kIndicateurDiscordant, true);
    return referent;
}

// The subject searches under way on this thread, by the node and the
// parent link they resolve: a search asked again for one of them answers
// null. Nested searches climb the path of links, so the bound is a depth
// no sentence tree reaches; beyond it a search answers null too.
struct SujetEnCours {
    // The pair is kept rather than the link's address, since a link can be a temporary such as
    // `pour11` below: two links for one node and parent must count as the same search.
    const SArbre* noeud;
    const MaillonParcours* parent;
};
constexpr int kMaxSujetsEnCours = 512;
thread_local SujetEnCours tSujetsEnCours[kMaxSujetsEnCours];
thread_local int tNbSujetsEnCours = 0;

class GardeSujet {
public:
    GardeSujet(const SArbre* noeud, const MaillonParcours* parent)
    {
        // A refused guard adds nothing and keeps `monAdmis` false, so its destructor does not
        // remove the entry of the outer search that is still running.
        for (int i = 0; i < tNbSujetsEnCours; ++i)
            if (tSujetsEnCours[i].noeud == noeud && tSujetsEnCours[i].parent == parent) return;
        if (tNbSujetsEnCours == kMaxSujetsEnCours) return;
        tSujetsEnCours[tNbSujetsEnCours++] = {noeud, parent};
        monAdmis = true;
    }
    ~GardeSujet()
    {
        // Dropping the last entry is enough because guards are local variables and end in the
        // reverse order of their creation.
        if (monAdmis) --tNbSujetsEnCours;
    }
    // A copy would decrement the counter a second time for a single entry.
    GardeSujet(const GardeSujet&) = delete;
    GardeSujet& operator=(const GardeSujet&) = delete;
    bool Admis() const { return monAdmis; }

private:
    bool monAdmis = false;
};

// The subject of an infinitive p (link `lien`, parent link v).
SArbre* SujetInfinitif(const MaillonParcours* lien, SArbre* p, const MaillonParcours* v)
{
    SArbre* x = NoeudDe(v);
    if (SArbre* f11 = FilsDroit(x, 11)) {
        // A link built on the spot so that the child under function 11 can be searched like any
        // other node of the chain. It lives on the stack, so nothing may keep its address after
        // the call; the guard's list holds only `v`.
        const MaillonParcours pour11{v, f11, 0, 0};
        return DonneSujetEffectif(&pour11);
    }
    const uint16_t a = FonctionDe(lien);
    const uint16_t b = FonctionDe(v);
    const MaillonParcours* lienDeT = ParentDe(v);
    SArbre* t = NoeudDe(lienDeT);
    // The function's flag separates the two routes: a complement other than 270 is resolved by the
    // cooccurrence code of its parent, the rest by function and then by node category.
    if (!EstFonctionComplement(a)) {
        if (a == 84) return DonneControleurDuMaillon(v);
        if (a == 7) return x;
        // The controller lies two levels up: for avoir, prendre and lexeme 940 it is the subject
        // of `t`, for laisser and 619 the child of `t` under function 77.
        if (a == 87 && p->DonneCategorie() == 424 && t != nullptr && b == 74) {
            if (EstLexie(t, lexie::avoir) || EstLexie(t, lexie::prendre) || EstLexie(t, 940))
                return DonneSujetEffectif(lienDeT);
            if (EstLexie(t, lexie::laisser) || EstLexie(t, 619)) return Fils(t, 77);
            return nullptr;
        }
        // Any other function: as for a subject, below.
    } else if (a != 270) {
        return DonneControleurParSemantique(p, x, v, x != nullptr ? x->DonneSorteCoocsEntiere() : 0, lien);
    }
    switch (p->DonneCategorie()) {
        case 436: {
            if (a != 57) return nullptr;
            if (EstVerbal(x)) {
                SArbre* s = DonneSujetEffectif(v);
                // A subject that is itself verbal gives no controller, nor does one of semantic
                // trait 1511 under être; DonneControleurParSemantique applies the latter rule as
                // well.
                if (EstVerbal(s) || (EstLexie(x, lexie::etre) && s != nullptr && ASemantiqueDansUnSens(s, 1511)))
                    return nullptr;
                return s;
            }
            return EstCategorie(x, 208) ? DonneControleurDuMaillon(v) : nullptr;
        }
        case 284: return p->DonneFilsDroitDeFonction(81);
        case 420:
            if (a == 87 && ATrait(t, 2165) && b == 74) return DonneSujetEffectif(lienDeT);
            return nullptr;
        default: return nullptr;
    }
}

// The subject of an imperative p: its vocative, else a vocative below it,
// else its child of function 235, else p itself.
SArbre* SujetImperatif(const MaillonParcours* lien, SArbre* p)
{
    if (SArbre* c = p->DonneFilsDeFonction(35)) return DonneControleurNoeud(c, lien);
    // This vocative lies deeper, so `lien` is not its parent link. Null is passed instead, and
    // without a recorded referent the vocative itself comes back.
    if (SArbre* c = p->ChercheDescendantDeFonction(35)) return DonneControleurNoeud(c, nullptr);
    if (SArbre* c = p->DonneFilsDeFonction(235)) return DonneControleurNoeud(c, lien);
    return p;
}

// The subject of a present participle p.
SArbre* SujetParticipePresent(const MaillonParcours* lien, SArbre* p)
{
    const MaillonParcours* q = ParentDe(lien);
    if (q == nullptr) return nullptr;
    SArbre* x = q->noeud;
    const uint16_t a = FonctionDe(lien);
    // Tested before the node category, so function 206 takes the parent node as controller even
    // for categories 513 and 352.
    if (a == 206) return DonneControleurNoeud(x, q->parent);
    if (p->DonneCategorie() == 513) return p->DonneFilsGaucheDeFonction(fonction::agent);
    // Under function 46 the participle's own link is resolved, otherwise the subject of its parent
    // is taken.
    if (p->DonneCategorie() == 352) return a == 46 ? DonneControleurDuMaillon(lien) : DonneSujetEffectif(q);
    if (a == 123 || a == 51) return nullptr;
    if (EstVerbal(x)) return DonneSujetEffectif(q);
    if (EstCategorie(x, 208)) return DonneControleurDuMaillon(q);
    return nullptr;
}

// The child of X of function 74 for functions 46 and 276 of its
// dependant, v being X's link.
SArbre* ControleurParComplement(SArbre* x, const MaillonParcours* v)
{
    // With mark 2 the parent's subject controls, and its complements are not looked at.
    if (AMarque(x, 2)) return DonneSujetEffectif(v);
    if (EstLexie(x, lexie::falloir)) return DonneControleurNoeud(Fils(x, 271), v);
    SArbre* c = Fils(x, fonction::objetDirect);
    if (c == nullptr) return nullptr;
    // An infinitive or similar complement is the controller itself; resolving it further would
    // replace it with its referent.
    if (EstVerbalInfinitifOuCategorieArbre456_464_469_494(c) &&
        (c->DonneCategorie() == 469 || c->DonneCategorie() == 464 || (c->DonneModes() & 16) != 0))
        return c;
    return DonneControleurNoeud(c, v);
}

bool EstFonction52A55(SArbre* /*fils*/, uint16_t fonction)
{
    // The child is ignored because only its function matters, but the walk's callback signature
    // requires the parameter.
    return fonction == 52 || fonction == 55 || fonction == 53 || fonction == 54;
}

}  // namespace

SArbre* DonneControleurNoeud(SArbre* x, const MaillonParcours* lien)
{
    if (x == nullptr) return nullptr;
    // A coordination has no head word of its own: the one it answers with
    // is its last conjunct's, whose referent is that conjunct's («la bière»
    // in «le vin ou la bière»). The coordination's controller is neither
    // read there nor recorded there.
    const bool coordination = x->EstCoordination();
    // A recorded referent ends the search early, though it still goes through the disagreement
    // test below, since the mark depends on the node that asks.
    SArbre* r = coordination ? nullptr : x->DonneReferent();
    if (r == nullptr) {
        // Without a link there is no context to search, so the node stands for itself and nothing
        // is recorded; a later call with a link can still resolve it.
        if (lien == nullptr) return x;
        if (EstFilsDeFonction1(lien->noeud, x)) return x;
        const Mot* tete = x->DonneNoyau();
        SArbre* porteur = x->DonneNoeudDesFils();
        // A reflexive pronoun refers to the subject of its verb: se by itself, the words of trait
        // 1443 only when the verb carries mark 4.
        if (tete != nullptr && tete->EstCategorie108Ou146A150() &&
            (tete->EstLexie(lexie::se) || (tete->ATrait(1443) && AMarque(lien->noeud, 4)))) {
            r = DonneSujetEffectif(lien);
            // The search can come back to the pronoun itself; its carrier node is then used so
            // that it is not recorded as its own referent by that path.
            if (r == x) r = porteur;
        } else if (tete != nullptr && tete->AIndicateursOctet(16)) {
            if (tete->EstCategorie(130, false)) {
                r = porteur;
            } else {
                // Flagged words outside category 130 refer to the node designated by the context,
                // with the same fallback to the carrier.
                r = DonneNoeudDesigne(lien);
                if (r == x) r = porteur;
            }
        } else {
            r = porteur;
        }
        // On a verb, DonneSujetEffectif reads the referent as the verb's subject, so a controller
        // stored there would later be returned as that subject.
        if (!x->EstVerbe() && !coordination) x->MetsReferent(r);
    }
    // A search that found nothing answers with the node itself, so a non-null `x` never yields
    // null.
    if (r == nullptr) return x;
    return MarqueSiDiscordant(x, r);
}

SArbre* DonneSujetEffectif(const MaillonParcours* lien)
{
    SArbre* p = NoeudDe(lien);
    if (p == nullptr) return nullptr;
    // The stored referent serves as the cached subject and is returned before any link is
    // examined, whatever link is passed this time.
    if (SArbre* r = p->DonneReferent()) return r;
    // The guard must stay alive for the whole search, because the calls below can come back to
    // this same node and parent.
    const GardeSujet garde(p, lien->parent);
    // This null only means that the search is already running, so it is returned without being
    // recorded.
    if (!garde.Admis()) return nullptr;
    const uint16_t m = p->DonneModes();
    SArbre* r = nullptr;
    // An explicit subject wins over the mode. After it, bits 16 and 8 are tested in that order, so
    // a mask of 24 is treated as an infinitive, while a participle needs exactly 32: a mask of 36
    // goes to the category 208 case.
    if (SArbre* s = p->DonneFilsDeFonction(fonction::sujet))
        r = DonneControleurNoeud(s, lien);
    else if ((m & 16) != 0)
        r = SujetInfinitif(lien, p, lien->parent);
    else if ((m & 8) != 0)
        r = SujetImperatif(lien, p);
    else if (m != 32)
        r = EstCategorie(p, 208) && p->DonneFilsGaucheDeFonction(fonction::determinant) == nullptr
                ? DonneControleurDuMaillon(lien)
                : nullptr;
    else
        r = SujetParticipePresent(lien, p);
    // A null result does not stop a later call, which finds no referent and searches again,
    // possibly through another link.
    p->MetsReferent(r);
    return r;
}

SArbre* DonneControleurParSemantique(SArbre* n, SArbre* x, const MaillonParcours* v, uint16_t code,
                                     const MaillonParcours* lien)
{
    if (x == nullptr || code == 0) return nullptr;
    // This shortcut comes before the code is looked at, and it uses the link of `n` rather than
    // `v`, the link of `x`.
    if (NoyauEstLexie189Ou1027(x) && x->DonneFilsDeFonction(245) != nullptr && !x->ADrapeauCoocs(1032))
        return DonneSujetEffectif(lien);
    switch (code) {
        case 2788:
            // Without mark 2 the direct object controls; with it, code 2788 behaves like 2787 and
            // goes to the subject.
            if (!AMarque(x, 2)) return DonneControleurNoeud(x->DonneFilsDeFonction(fonction::objetDirect), lien);
            [[fallthrough]];
        case 2787:
        case 2792: {
            SArbre* r = nullptr;
            if (v != nullptr) {
                if (x->EstVerbe())
                    r = DonneSujetEffectif(v);
                else if (EstCategorie(x, 208))
                    r = DonneControleurDuMaillon(v);
            }
            // Code 2792 alone has a second choice, the child under function 263, and that answer
            // skips the refusal below.
            if (r == nullptr && code == 2792) return DonneControleurNoeud(x->DonneFilsDeFonction(263), lien);
            if (EstLexie(x, lexie::etre) && ASemantiqueDansUnSens(r, 1511) && n != nullptr &&
                n->DonneCategorie() == 436 && n->IntroducteurEstLexie(lexie::pour))
                return nullptr;
            return r;
        }
        // The remaining codes each name one child function: 2790 gives 77, 2791 gives 78, 2793
        // gives 52 and 2795 gives 271.
        case 2790: return DonneControleurNoeud(x->DonneFilsDeFonction(77), lien);
        case 2791: return DonneControleurNoeud(x->DonneFilsDeFonction(78), lien);
        case 2793: return DonneControleurNoeud(x->DonneFilsDeFonction(52), lien);
        case 2795: return DonneControleurNoeud(x->DonneFilsDeFonction(271), lien);
        default: return nullptr;
    }
}

SArbre* DonneControleurDuMaillon(const MaillonParcours* lien)
{
    SArbre* n = NoeudDe(lien);
    if (n == nullptr) return nullptr;
    // A right child under function 80 settles the answer before the parent is looked at, even when
    // it has no subject and the result is null.
    if (SArbre* f80 = n->DonneFilsDroitDeFonction(80)) return f80->DonneFilsDeFonction(fonction::sujet);
    const MaillonParcours* v = lien->parent;
    if (v == nullptr || v->noeud == nullptr) return nullptr;
    SArbre* x = v->noeud->DonneNoeudDesFils();
    if (x == nullptr) return nullptr;
    const MaillonParcours* w = v->parent;
    const uint16_t a = lien->fonction;
    switch (a) {
        case 10:
        case 248:
            // Under function 137 the parent is only an intermediate level, so node and link both
            // move up one step; they must move together for the link to keep describing the
            // context of `x`.
            if (w != nullptr && v->fonction == 137) {
                x = w->noeud;
                w = w->parent;
            }
            return DonneControleurNoeud(x, w);
        case 80:
        case 137:
        case 138:
        case 155:
        case 260:
        case 84:
        case 104:
        case 174: return DonneControleurNoeud(x, w);
        case 62:
            // Position decides: a node before its parent takes the parent's subject, one after it
            // is resolved through the complement like functions 46 and 276.
            if (SArbre::Precede(n, x)) return DonneSujetEffectif(v);
            [[fallthrough]];
        case 46:
        case 276:
            if (!EstCategorie(x, 208)) return ControleurParComplement(x, v);
            [[fallthrough]];
        // Asks the same question one link higher. Each such step moves towards the root, where a
        // missing parent ends it.
        case 157: return DonneControleurDuMaillon(v);
        case 90: {
            SArbre* support = nullptr;
            // The strict form is used, so a missing complement or subject gives false here instead
            // of true with no support.
            return DonneSupportAccord(x, v, n, &support, false) ? support : nullptr;
        }
        case 250:
            // The first child headed by a personal pronoun of 146. (A second
            // search under a function 74 or 76 could not differ from the first.)
            if (SArbre* p = x->DonneFilsSatisfaisant(&NoyauEstPronomPersonnel146))
                return DonneControleurNoeud(p, nullptr);
            return nullptr;
        case 39:
        case 94:
        case 139:
        case 279:
            // With both traits the direct object is returned as it is, without being replaced by
            // its referent.
            if (ATrait(x, 1280) && ATrait(x, 1289)) return x->DonneFilsDeFonction(fonction::objetDirect);
            // A non-verbal parent is the controller itself; a verbal one passes the question to
            // its subject, as for function 45.
            if (!x->EstVerbe()) return DonneControleurNoeud(x, w);
            [[fallthrough]];
        case 45: return DonneSujetEffectif(v);
        default:
            // Every other function, among them 0-9, 11-38, 40-44, 47-61,
            // 63-79, 81-83, 85-89, 91-93, 95-136, 140-154, 156, 158-247, 249,
            // 251-259: no controller.
            return nullptr;
    }
}

SArbre* DonneNoeudDesigne(const MaillonParcours* lien)
{
    SArbre* n = NoeudDe(lien);
    if (n == nullptr) return nullptr;
    if (n->DonneCategorie() == 262 || n->DonneCategorie() == 260) return nullptr;
    const uint16_t f = lien->fonction;
    // Under these functions the node designates nothing, whatever its parent.
    if (Parmi(f, {0, 1, 57, 251, 270})) return nullptr;
    if (lien->parent == nullptr || lien->parent->noeud == nullptr) return nullptr;
    SArbre* p = lien->parent->noeud->DonneNoeudDesFils();
    if (p == nullptr) return nullptr;
    switch (f) {
        case 80: return p;
        case 249: return p->DonneFilsGaucheDeFonction(fonction::sujet);
        case 252: return p->DonneFilsDeFonction(fonction::attributDuSujet);
        case 46:
        case 84:
        case 248:
        case 250:
        case 260: return DonneControleurDuMaillon(lien);
        default:
            // Climbs from the parent to the nearest link whose node has a left child under
            // function 10. That link alone decides: if its controller is null, the climb does not
            // resume.
            for (const MaillonParcours* k = lien->parent; k != nullptr; k = k->parent)
                if (FilsGauche(k->noeud, 10) != nullptr) return DonneControleurDuMaillon(k);
            return nullptr;
    }
}

SArbre* DonneAntecedentPronomRelatif(const MaillonParcours* lien)
{
    SArbre* n = NoeudDe(lien);
    if (n == nullptr) return nullptr;
    const Mot* tete = n->DonneNoyau();
    // A word outside these categories is its own antecedent, so null is left to mean that a word
    // of these categories has none.
    if (tete == nullptr || !Parmi(tete->DonneCategorie(), {126, 128, 130, 136, 138, 140, 142, 143, 145})) return n;
    if (SArbre* r = n->DonneReferent()) return MarqueSiDiscordant(n, r);
    // Under function 133 one more level separates the pronoun from the link to resolve, so the
    // search starts from the grandparent link.
    const MaillonParcours* haut = lien->fonction == 133 ? ParentDe(lien->parent) : lien->parent;
    if (haut == nullptr) return nullptr;
    SArbre* r = DonneNoeudDesigne(haut);
    if (r == nullptr) return nullptr;
    MarqueSiDiscordant(n, r);
    // Recorded only when found, so a failed search can be repeated with another link.
    n->MetsReferent(r);
    return r;
}

SArbre* DonneControleurParIndex(SArbre* x, int indice, const MaillonParcours* v, int* indiceSortie, int /*valeurA*/,
                                int valeurB)
{
    // The table is read only for indices 0 to 14; outside that range `indiceSortie` is not
    // written.
    if (indice < 0 || indice > 14) return nullptr;
    const uint16_t c = TableFonctionsRelations[indice];
    // Written before the node is tested, so the index is reported even when no controller is
    // found.
    if (indiceSortie != nullptr) *indiceSortie = indice;
    if (x == nullptr) return nullptr;
    SArbre* r = nullptr;
    if (c == 52) {
        // The search receives the counter's address, so a copy protects `indice`.
        int compteur = indice;
        r = x->DonneNiemeFilsSatisfaisant(&EstFonction52A55, &compteur);
    } else if (AMarque(x, 2)) {
        if (indice == 0) {
            if ((ATrait(x, 2665) || ATrait(x, 2666)) && EstCategorie(x, 208)) r = DonneControleurDuMaillon(v);
        } else if (indice == 1) {
            if (x->EstVerbe()) {
                r = DonneSujetEffectif(v);
                // With mark 2 the subject answers at index 1 instead of 0, and the reported index
                // is brought back to 0, unless `valeurB` is 2 or 3, where it stays 1.
                if (indiceSortie != nullptr && valeurB != 2 && valeurB != 3) *indiceSortie = 0;
            } else if (EstCategorie(x, 208)) {
                r = DonneControleurDuMaillon(v);
            }
        } else {
            r = x->DonneFilsDeFonction(c);
        }
    } else {
        // Without mark 2 the numbering is direct: index 0 is the effective subject, a higher one
        // the child under the function read from the table.
        r = indice > 0 ? x->DonneFilsDeFonction(c) : DonneSujetEffectif(v);
    }
    // A node cannot control itself, so a search that returns to `x` counts as finding nothing.
    return r == x ? nullptr : r;
}

SArbre* ChercheAntecedentRelatif(SArbre* noeud, const MaillonParcours* lien)
{
    // The link is used only if it describes this very node; otherwise its antecedent would belong
    // to another word. In every failing case the node itself is returned.
    SArbre* antecedent = lien != nullptr && lien->noeud == noeud ? DonneAntecedentPronomRelatif(lien) : nullptr;
    return antecedent != nullptr ? antecedent : noeud;
}

SArbre* DonneSujetDuLien(const MaillonParcours* lien)
{
    // Unlike DonneControleurDuMaillon, this stops at the child under function 80 and never looks
    // at the parent.
    SArbre* fils80 = FilsDroit(NoeudDe(lien), 80);
    return fils80 != nullptr ? Fils(fils80, fonction::sujet) : nullptr;
}
