/*
 * Looks for the antecedent of a link's node by trying fixed tree shapes. Each pattern function
 * starts from the link and its parent, climbs or descends to one node standing at a set place, and
 * gives up with false as soon as the shape does not fit. The node found mostly goes to
 * EssaieMotif, which turns it into a candidate, runs the exclusion tests and applies the
 * agreements last. Some paths name no candidate and answer through AccordeAvecProposition instead.
 * MotifCoordVerbale and MotifCircVerbal find a verb in different places, then share the two
 * TestsCommuns functions.
 */
#include "engine/predicates/anaphore/MotifsAnaphore.h"

#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/anaphore/AccordAnaphore.h"
#include "engine/predicates/anaphore/ChoixAntecedent.h"
#include "engine/predicates/anaphore/CollecteAntecedents.h"
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"
#include "engine/predicates/anaphore/ConflitsAnaphore.h"
#include "engine/predicates/anaphore/DesignationAnaphore.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/predicates/anaphore/ScoresAnaphore.h"
#include "engine/predicates/anaphore/StructuresAnaphore.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::SansFils is
// SArbre::SansFilsSignificatif, SArbre::OffreRelationCooc is
// SArbre::ASorteCoocs, SArbre::DonneGenreAccord and DonneNombreAccord are
// SArbre::DonneGenreOctet and DonneNombreOctet, SArbre::CopieDansTas is
// SArbre::DupliqueEnFeuille, SArbre::DonneFilsParmi is
// SArbre::DonneFilsParmiV, Coordonnant::DonneCoordonne is
// Coordonnant::DonneNiemeCoordonne, the head index of a coordination is
// Coordonnant::DonneIndiceCoordonne, SArbre::ACooccurrence takes the code
// before the relation kind, Mot::AEtatLecture2 is Mot::AEtatBit2,
// Mot::DonneValeurTrait442 is Mot::DonnePersonnesLexie. The
// recorded word category of a node is its head word's category.

using namespace outils_noeud;

namespace {

using outils_anaphore::Bit;
using outils_anaphore::CategorieTete;
using outils_anaphore::GrandParent;
using outils_anaphore::Parent;

// Null means either that the node is no coordination or that no conjunct comes before, so callers
// need a single null test for both.
SArbre* CoordonnePrecedent(SArbre* n)
{
    Coordonnant* k = CommeCoordination(n);
    return k != nullptr ? k->DonneCoordonnePrecedent() : nullptr;
}

// The determiner value of step 8 of EssaieMotif read from the tree: the
// first node below `noeud` (entries with 0x100 left out, the node itself
// not tried) with a left child of function 110 whose head word has trait
// 1072 with value 4 or 32.
bool ValeurDeterminantSous(SArbre* noeud, uint8_t* valeur)
{
    // The search is depth first: a child is tested before its own descendants, and its whole
    // subtree before the next sibling. `valeur` is written only when the answer is true.
    if (noeud == nullptr) return false;
    SArbre* porteur = noeud->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, n = porteur->DonneNbFils(); i < n; ++i) {
        SArbre* fils = f[i].monFils;
        // Leaving an entry here also leaves out everything below it, since the recursive call
        // comes later in the loop body.
        if (f[i].A(typFils::kSansEtendue) || fils == nullptr) continue;
        Mot* d = Noyau(fils->DonneFilsGaucheDeFonction(fonction::determinant));
        if (d != nullptr && d->ATrait(1072)) {
            const auto v = static_cast<uint8_t>(d->DonnePersonnesLexie());
            // Another value does not end the search: with 1, for example, the loop goes on into
            // this child's subtree and then to its siblings.
            if (v == 4 || v == 32) {
                *valeur = v;
                return true;
            }
        }
        if (ValeurDeterminantSous(fils, valeur)) return true;
    }
    return false;
}

// Adapter giving the test the two-argument form that RemonteVerbesLien is called with; the second
// argument plays no part in the answer.
bool EstCoordinationSujetSeulLien(SArbre* n, uint16_t)
{
    return EstCoordinationSujetSeul(n);
}

// A child of function 95 whose head word is of category 174 and lacks trait
// 1363.
bool AFils95Categorie174SansTrait1363(SArbre* n)
{
    SArbre* c = n != nullptr ? n->DonneFilsDeFonction(95) : nullptr;
    return c != nullptr && EstCategorie(c, 174) && !ATrait(c, 1363);
}

// Common call of EssaieMotif with the path search on and the coordination flag off. A null X gives
// false, so callers can pass the result of a child lookup without testing it. An agreement
// conflict refuses the candidate unless the caller admits it.
bool ChoisitEssai(SArbre* x, const MaillonParcours* lien, CellulePhrase* cellule, const char* etiquette,
                  bool conflitAdmis = false)
{
    return x != nullptr && EssaieMotif(x, lien, cellule, conflitAdmis, false, etiquette, false);
}

}  // namespace

// True does not prove that X was kept: when BloqueParCoordination stops X, the answer is that of
// AccordeAvecProposition on the link's node. `conflitAdmis` only softens step 9; the other
// exclusions still apply. `direct` skips the path search and steps 5 to 11.
bool EssaieMotif(SArbre* x, const MaillonParcours* lien, CellulePhrase* cellule, bool conflitAdmis, bool coordination,
                 const char* /*etiquette*/, bool direct)
{
    // 1.
    SArbre* p = Parent(lien);
    SArbre* n = lien != nullptr ? lien->noeud : nullptr;
    if (x == nullptr || p == nullptr || n == nullptr) return false;
    // 2.
    const bool subjonctif = !conflitAdmis && lien->fonction == fonction::sujet && p->EstVerbe() &&
                            (p->DonneModes() & 2) != 0 && p->DonnePersonnes() == 4 && p->DonneTemps() == 1 &&
                            p->DonneNombre() == 1 && n->DonneNombre() == 1 && n->DonneGenre() == x->DonneGenre();
    // 3.
    if (direct) {
        // X is not searched for in the link's tree on this branch, which lets MotifDansCoord pass
        // a leaf it has just made. The candidate is tested for null only after
        // BloqueParCoordination, which is also called with null elsewhere.
        Anaphore* c = CreeAnaphoreDeNoeud(x, cellule);
        if (BloqueParCoordination(lien, p, x, c)) return AccordeAvecProposition(n);
        return c != nullptr && AppliqueAccordsAntecedent(n, c, cellule);
    }
    // 4. X's own path, a copy held here (the walk's links are gone once its
    // callback returns).
    CheminParcours chemin;
    if (!ChercheChemin(x, lien, &chemin)) return false;
    Anaphore* c = nullptr;
    CreeAntecedent(chemin.DonneMaillon(), cellule, false, coordination, &c);
    if (c == nullptr || c->antecedent == nullptr) return false;
    // EstIncompatible is asked once DetermineSorte and VerifieCandidat have both run on the
    // candidate; neither call's result is read directly, so this order has to stay.
    DetermineSorte(c, n);
    VerifieCandidat(c, lien);
    if (c->EstIncompatible()) return false;
    // 5.
    if (!EstAntecedentPossible(chemin.DonneMaillon())) return false;
    // 6.
    if (CooccurrenceDefavorable(x, p, lien) || AntecedentPostposeDetermine(x, lien)) return false;
    // 7.
    if (BloqueParCoordination(lien, p, x, c)) return AccordeAvecProposition(n);
    // 8.
    uint8_t valeur = 0;
    bool trouve = ValeurDeterminant(c, &valeur);
    // The candidate's own determiner value comes first. Failing that, the value is reset to 0 and
    // searched for in the whole tree, from the root of the link's path. Step 10 receives `trouve`
    // with the value, so 0 is not mistaken for a find.
    if (!trouve) {
        valeur = 0;
        trouve = ValeurDeterminantSous(DonneMaillonRacine(lien)->noeud, &valeur);
    }
    // 9.
    bool conflitGenre = false;
    bool conflitNombre = false;
    bool forme = false;
    const bool conflit = AccordDiscordant(n, lien, p, c, &conflitGenre, &conflitNombre, &forme);
    // This must follow AccordDiscordant, which receives `forme` to fill. In the case prepared at
    // step 2, a conflict with `forme` true goes on to the next two tests, while one with `forme`
    // false returns at once.
    if (!conflitAdmis && subjonctif) conflitAdmis = forme;
    if (conflit) {
        // An admitted conflict is still refused when ExclutCoordination answers true or the
        // candidate's head passes the semantic test below.
        if (!conflitAdmis || ExclutCoordination(c, lien, p, x)) return false;
        if (NoyauPeutAvoirSemantique11031HorsExclusions(c->DonneArbre(), false)) return false;
    }
    // 10.
    if (PersonneDiscordante(c, lien) || EstCandidatDuLien(c, lien, cellule) || ExclutCoArgument(c, lien) ||
        ExclutParDeterminant(c, lien, trouve, valeur) || ExclutParLien(c, lien) || ExclutSiDiscordantMarque(c, lien) ||
        ExclutParIntroducteur(c, lien) || ExclutParGenreDiscordant(c, lien) || ContexteCiteOuEnumere(lien) ||
        (conflitGenre && c->antecedent->ADrapeau(Bit(63))) || GenreDiscordantSelon(c, conflitNombre, lien))
        return false;
    // 11.
    bool veto = false;
    // The verdict comes back through `veto`. The agreements are applied after it, so a candidate
    // refused at any earlier step never reaches AppliqueAccordsAntecedent.
    VerifieResultatFinal(lien, c, nullptr, &veto, nullptr);
    return !veto && AppliqueAccordsAntecedent(n, c, cellule);
}

// The candidate is the parent's left child of function 57, not a verb, whose introducer is the
// lexie `quant`. It is tried with agreement conflicts admitted.
bool MotifQuantA(const MaillonParcours* lien, CellulePhrase* cellule)
{
    SArbre* p = Parent(lien);
    if (p == nullptr) return false;
    SArbre* n = lien->noeud;
    SArbre* q = p->DonneFilsGaucheDeFonction(57);
    if (q == nullptr || q->EstVerbe() || !EstLexie(q->DonneIntroducteur(), lexie::quant)) return false;
    SArbre* o = p->DonneFilsDeFonction(fonction::objetDirect);
    // A direct object of category 148 that could agree with a node of category 113 rules the
    // pattern out. Gender and number are bit masks: 1 and 3 share a bit and count as agreeing, 1
    // and 2 share none.
    if (EstCategorie(n, 113) && o != nullptr && EstCategorie(o, 148) && (o->DonneGenre() & n->DonneGenre()) != 0 &&
        (o->DonneNombre() & n->DonneNombre()) != 0)
        return false;
    return EssaieMotif(q, lien, cellule, true, false, "MotifQuantA", false);
}

bool MotifDisloquee(bool confiance, const MaillonParcours* lien, bool objet, CellulePhrase* cellule)
{
    SArbre* d = DonneGroupeDisloque(lien, objet);
    if (d == nullptr) return false;
    // A conflict is admitted only when three things hold together: the object was asked for, the
    // caller is confident and the group is detached.
    return EssaieMotif(d, lien, cellule, objet && confiance && d->EstDetache(), false, "MotifDisloquee", false);
}

// Goes from the parent's subject to its child of function 248, then takes that child's object or
// subject as candidate, depending on which of the two has the expected category.
bool MotifRelatif(const MaillonParcours* lien, CellulePhrase* cellule)
{
    SArbre* p = Parent(lien);
    if (p == nullptr) return false;
    SArbre* n = lien->noeud;
    SArbre* s = p->DonneFilsDeFonction(fonction::sujet);
    SArbre* r = s != nullptr ? s->DonneFilsDeFonction(248) : nullptr;
    SArbre* o = r != nullptr ? r->DonneFilsDeFonction(fonction::objetDirect) : nullptr;
    SArbre* t = r != nullptr ? r->DonneFilsDeFonction(fonction::sujet) : nullptr;
    if (o == nullptr || t == nullptr) return false;
    const uint16_t nombre = n->DonneNombre();
    // Both number readings of the object must equal the node's here, whereas one is enough for the
    // subject below. If this attempt fails, the second case is still tried.
    if (EstCategorie(t, 128) && o->DonneNombre() == nombre && o->DonneNombreOctet() == nombre &&
        ChoisitEssai(o, lien, cellule, "MotifRelatif - 1"))
        return true;
    if (EstCategorie(o, 126) && (t->DonneNombre() == nombre || t->DonneNombreOctet() == nombre))
        return ChoisitEssai(t, lien, cellule, "MotifRelatif - 2");
    return false;
}

bool MotifCoordEtAverbal(const MaillonParcours* lien, CellulePhrase* cellule)
{
    SArbre* p = Parent(lien);
    if (p == nullptr) return false;
    int essais = 0;
    // Every ancestor visited counts, even one skipped by `continue`, so at most three are looked
    // at, starting with the parent. The first fitting pair settles the answer; a failed attempt
    // does not resume the climb.
    for (const MaillonParcours* m = lien->parent; m != nullptr && essais < 3; m = m->parent, ++essais) {
        SArbre* y = m->noeud;
        SArbre* x = CoordonnePrecedent(y);
        if (x == nullptr || !EstPropositionAverbale(x) || !EstPropositionAverbale(y)) continue;
        // Tested here without a candidate, so the answer by the proposition does not depend on X
        // passing the first steps of EssaieMotif.
        if (BloqueParCoordination(lien, p, x, nullptr)) return AccordeAvecProposition(lien->noeud);
        return ChoisitEssai(x, lien, cellule, "MotifCoordEtAverbal");
    }
    return false;
}

// Two routes give the candidate T: the subject of the conjunct before P when P is a coordination,
// or else the subject of the grandparent when P hangs from it by function 57.
bool MotifAttribut(const MaillonParcours* lien, CellulePhrase* cellule)
{
    SArbre* p = Parent(lien);
    if (p == nullptr) return false;
    SArbre* n = lien->noeud;
    SArbre* k = nullptr;
    SArbre* t = nullptr;
    if (p->EstCoordination() && !p->ASorteCoocs(4)) {
        k = CoordonnePrecedent(p);
        if (k != nullptr && k->ASorteCoocs(4)) t = k->DonneFilsGaucheDeFonction(fonction::sujet);
        // K stays set only if it gave the subject. The replacement by the attribute further down
        // relies on this and so cannot apply to the grandparent route.
        if (t == nullptr) k = nullptr;
    }
    if (t == nullptr) {
        SArbre* g = GrandParent(lien);
        if (g == nullptr || lien->parent->fonction != 57 || !g->ASorteCoocs(4)) return false;
        t = g->DonneFilsDeFonction(fonction::sujet);
        // T's head must come strictly before the node's: heads at 3 and 5 pass, at 5 and 5 do not.
        if (t == nullptr || t->DonneDebutNoyau() >= n->DonneDebutNoyau()) return false;
        if (lien->fonction == fonction::sujet && !NoeudsCompatibles(t, n, false)) return false;
    }
    // With a child of function 11 beside it, the attribute of the preceding conjunct takes the
    // subject's place as candidate.
    if (k != nullptr && k->DonneFilsDeFonction(11) != nullptr &&
        k->DonneFilsDeFonction(fonction::attributDuSujet) != nullptr)
        t = k->DonneFilsDeFonction(fonction::attributDuSujet);
    SArbre* s = p->DonneFilsGaucheDeFonction(fonction::sujet);
    if (s == nullptr || t == nullptr) return false;
    switch (CategorieTete(t)) {
        case 119:
        case 120:
        case 121:
        case 122:
        case 129: return false;
        default: break;
    }
    // A candidate found to denote the same referent as P's own left subject is refused.
    if (DesignentMemeReferent(t, s, true, nullptr)) return false;
    return ChoisitEssai(t, lien, cellule, "MotifAttribut");
}

// Climbs to a coordination, takes the conjunct before it and keeps it only if it is a verb with no
// attribute and no left child of function 77. The candidate is then chosen by one of the two
// shared functions, according to the role of the link's node.
bool MotifCoordVerbale(const MaillonParcours* lien, CellulePhrase* cellule)
{
    SArbre* p = Parent(lien);
    if (p == nullptr) return false;
    SArbre* n = lien->noeud;
    SArbre* k = RemonteVerbes(lien, ArbreEstCoordination);
    if (k == nullptr || (k->DonneMarques() & 0x100) != 0) return false;
    SArbre* x = CoordonnePrecedent(k);
    if (x == nullptr || !x->EstVerbe() || x->SansFilsSignificatif(true)) return false;
    if (x->DonneFilsDeFonction(fonction::attributDuSujet) != nullptr) return false;
    SArbre* c57 = x->DonneFilsGaucheDeFonction(57);
    if (c57 != nullptr && c57->DonneFilsDeFonction(fonction::attributDuSujet) != nullptr) return false;
    if (x->DonneFilsGaucheDeFonction(77) != nullptr) return false;
    if (SujetPronomSimple(n, x)) return MotifSujetCoordTestsCommuns(lien, k, x, cellule);
    // A node of category 113 that failed SujetPronomSimple gets no attempt at all. For the others,
    // an agreement conflict is admitted when X and the parent start at the same token.
    if (!EstCategorie(n, 113))
        return MotifCODOuCircTestsCommuns(lien, k, x, cellule, x->DonneDebut() == p->DonneDebut());
    return false;
}

bool MotifCircVerbal(const MaillonParcours* lien, CellulePhrase* cellule)
{
    if (lien == nullptr || lien->noeud == nullptr) return false;
    SArbre* a = RemonteVerbes(lien, AFilsGauche57);
    // The climb returns the node that has the child, not the child itself, hence this second
    // lookup. Both are needed: the shared functions take the holder as A and the verb as X.
    SArbre* v = a != nullptr ? a->DonneFilsGaucheDeFonction(57) : nullptr;
    if (v == nullptr || !v->EstVerbe() || v->DonneFilsDeFonction(fonction::attributDuSujet) != nullptr) return false;
    if (SujetPronomSimple(lien->noeud, v)) return MotifSujetCoordTestsCommuns(lien, a, v, cellule);
    // Unlike MotifCoordVerbale, nodes of category 113 are not set apart here, and a conflict is
    // never admitted.
    return MotifCODOuCircTestsCommuns(lien, a, v, cellule, false);
}

bool MotifCoordETSujetSeul(const MaillonParcours* lien, CellulePhrase* cellule)
{
    if (Parent(lien) == nullptr) return false;
    SArbre* n = lien->noeud;
    // The link is kept rather than just its node, because the search for a higher subject below
    // climbs on from this point.
    const MaillonParcours* m = RemonteVerbesLien(lien, EstCoordinationSujetSeulLien);
    SArbre* k = m != nullptr ? m->noeud : nullptr;
    if (k == nullptr || !k->EstCoordination() || !k->EstVerbe()) return false;
    SArbre* x = CoordonnePrecedent(k);
    static const int32_t kObjets[] = {74, 78, 77, 57};
    // A preceding conjunct with a child of any of these four functions is refused: the pattern
    // wants it to bring its subject without them.
    if (x == nullptr || x->DonneFilsParmiV(static_cast<int>(std::size(kObjets)), kObjets) != nullptr) return false;
    SArbre* s = k->DonneFilsDeFonction(fonction::sujet);
    SArbre* t = x->DonneFilsDeFonction(fonction::sujet);
    if (s == nullptr || t == nullptr) return false;
    if (EstCategorie(t, 119) || EstCategorie(t, 122) || Lexie200MasculinAvecMarque4(k, t) ||
        DesignentMemeReferent(t, s, true, nullptr))
        return false;
    // When T does not suit the node and the coordination is of category 469, the subject of a
    // higher ancestor is tried first. If that subject is missing or does not fit either, control
    // falls through to T, which then needs only the same person to be tried.
    if (!NoeudsCompatibles(t, n, false) && k->DonneCategorie() == 469) {
        SArbre* au = RemonteVerbes(m, AFils270);
        SArbre* u = au != nullptr ? au->DonneFilsDeFonction(fonction::sujet) : nullptr;
        if (u != nullptr && NoeudsCompatibles(u, n, false) && u->DonnePersonnes() == n->DonnePersonnes())
            return ChoisitEssai(u, lien, cellule, "MotifCoordETSujetSeul - sujet PropConjQue");
    }
    if (t->DonnePersonnes() == n->DonnePersonnes()) return ChoisitEssai(t, lien, cellule, "MotifCoordETSujetSeul");
    return false;
}

// Here the candidate is the coordination as a whole, copied as a leaf, for a link lying inside its
// last conjunct. The earlier conjuncts serve to check that the number can fit.
bool MotifDansCoord(const MaillonParcours* lien, CellulePhrase* cellule)
{
    if (Parent(lien) == nullptr) return false;
    SArbre* n = lien->noeud;
    const MaillonParcours* m = RemonteVerbesLien(lien, EstLien248Verbal);
    Coordonnant* k = m != nullptr ? CommeCoordination(Parent(m)) : nullptr;
    if (k == nullptr) return false;
    if (EstCategorie(n, 148) && n->DonneNombre() == 0 && (k->DonneNombre() & 1) != 0) return false;
    const int nb = k->DonneNbCoordonnes();
    // The index counts from 0 while DonneNiemeCoordonne counts from 1. With three conjuncts the
    // index must be 2, and the loop below visits ranks 3, 2 and 1, keeping 2 and 1.
    if (nb < 2 || k->DonneIndiceCoordonne() != nb - 1) return false;
    if (!k->EstCoordinationDeSorte4() && !k->EstCoordinationDeSorte8()) return false;
    const uint16_t genre = n->DonneGenre();
    const uint16_t genreK = k->DonneGenreOctet();
    // Genders must be equal unless one of them is 3: 1 with 3 passes, 1 with 2 is refused.
    if (genre != genreK && genre != 3 && genreK != 3) return false;
    // The conjuncts from the last to the first, the last one left out.
    bool determine = false;
    std::vector<SArbre*> restants;
    for (int i = nb; i >= 1; --i) {
        SArbre* c = k->DonneNiemeCoordonne(i);
        if (c == nullptr) continue;
        // Read before the last conjunct is left out, so that conjunct's determiner counts too.
        if (ADeterminantLexie510Ou432(c)) determine = true;
        if (i != nb) restants.push_back(c);
    }
    // A single remaining conjunct must suit the node by itself. With several, or none because they
    // were null, the node's number must contain bit 2.
    if (restants.size() == 1) {
        if (!NoeudsCompatibles(restants.front(), n, false)) return false;
    } else if ((n->DonneNombre() & 2) == 0) {
        return false;
    }
    Analyseur* a = DonneAnalyseurCourant();
    Tas* tas = a != nullptr ? a->DonneTas() : nullptr;
    if (tas == nullptr) return false;
    // The leaf is made in the current analyser's heap, which is why the pattern fails without an
    // analyser or a heap. Nothing here deletes it.
    SArbre* y = k->DupliqueEnFeuille(tas, true);
    // A conjunct with one of the determiners tested in the loop makes up for a leaf that does not
    // suit the node.
    if (y == nullptr || (!NoeudsCompatibles(y, n, false) && !determine)) return false;
    // The leaf has no path from the link, so the direct mode is required; without it ChercheChemin
    // would have to find a node that was only just created.
    return EssaieMotif(y, lien, cellule, true, false, "MotifDansCoord", true);
}

bool MotifCCircPartPresent(const MaillonParcours* lien, CellulePhrase* cellule)
{
    if (lien == nullptr || lien->noeud == nullptr) return false;
    SArbre* a = RemonteVerbes(lien, AFilsGauche57);
    SArbre* q = a != nullptr ? a->DonneFilsGaucheDeFonction(57) : nullptr;
    // The candidate must end exactly where the link's node begins: an end at 6 goes with a start
    // at 6, and a start at 7 is refused.
    if (q == nullptr || q->DonneCategorie() != 513 || q->DonneFin() != lien->noeud->DonneDebut()) return false;
    return ChoisitEssai(q, lien, cellule, "MotifCCircPartPresent");
}

bool MotifConjRelatif(const MaillonParcours* lien, CellulePhrase* cellule)
{
    SArbre* p = Parent(lien);
    if (p == nullptr || p->DonneFilsGaucheDeFonction(95) == nullptr) return false;
    SArbre* o = p->DonneFilsGaucheDeFonction(fonction::objetDirect);
    // No left object is accepted, and so is one of category 108; any other ends the pattern.
    if (o != nullptr && !EstCategorie(o, 108)) return false;
    SArbre* g = GrandParent(lien);
    if (g == nullptr) return false;
    SArbre* q = g->DonneFilsGaucheDeFonction(57);
    SArbre* s = g->DonneFilsGaucheDeFonction(fonction::sujet);
    // The child of function 57 must begin at or after the subject's end, so the candidate subject
    // lies wholly before it.
    if (q == nullptr || s == nullptr || q->DonneDebut() < s->DonneFin()) return false;
    return ChoisitEssai(s, lien, cellule, "MotifConjRelatif");
}

bool MotifRelatifCoord(const MaillonParcours* lien, CellulePhrase* cellule)
{
    SArbre* p = Parent(lien);
    Coordonnant* g = CommeCoordination(GrandParent(lien));
    // Index 0 would make the first conjunct the head; the pattern needs another one, since it
    // takes its candidate from the first.
    if (p == nullptr || g == nullptr || lien->parent->fonction != 248 || g->DonneIndiceCoordonne() == 0) return false;
    SArbre* f = g->DonneNiemeCoordonne(1);
    SArbre* r = f != nullptr ? f->DonneFilsDroitDeFonction(248) : nullptr;
    if (r == nullptr || !r->EstVerbe()) return false;
    // The subject may be missing; ChoisitEssai then answers false.
    return ChoisitEssai(r->DonneFilsDeFonction(fonction::sujet), lien, cellule, "MotifRelatifCoord");
}

// The candidate is the subject of the clause above, for a node whose head comes before that
// clause's head, the reverse of the order MotifAttribut asks for.
bool MotifCCircCataphore(const MaillonParcours* lien, bool proposition, CellulePhrase* cellule)
{
    SArbre* p = Parent(lien);
    if (proposition || p == nullptr || p->DonneCategorie() == 280) return false;
    SArbre* n = lien->noeud;
    SArbre* g = GrandParent(lien);
    if (g == nullptr) return false;
    SArbre* h = g;
    uint16_t k = lien->parent->fonction;
    // Through a link of function 248 the test moves up one level: both H and the function K are
    // replaced together, and K must then be 57.
    if (k == 248) {
        if (EstLexie(g->DonneIntroducteur(), 921)) return false;
        const MaillonParcours* lg = lien->parent->parent;
        h = Parent(lg);
        if (h == nullptr) return false;
        k = lg->fonction;
    }
    if (k != 57 || n->DonneDebutNoyau() >= h->DonneDebutNoyau()) return false;
    SArbre* s = h->DonneFilsDeFonction(fonction::sujet);
    if (s == nullptr) return false;
    // A subject of class 613 whose head word already has an anaphore record is not used as
    // candidate.
    if (EstCategorieDeClasse(s->DonneCategorie(), 613) && Noyau(s) != nullptr && Noyau(s)->DonneAnaphore() != nullptr)
        return false;
    if (NoeudsDiscordants(n, p, s)) return false;
    return ChoisitEssai(s, lien, cellule, "MotifCCircCataphore");
}

bool MotifSurtout(const MaillonParcours* lien, CellulePhrase* cellule)
{
    SArbre* p = Parent(lien);
    if (p == nullptr || lien->fonction != fonction::sujet || !p->EstVerbe() ||
        p->DonneFilsGaucheDeFonction(95) == nullptr)
        return false;
    SArbre* g = GrandParent(lien);
    if (g == nullptr || !EstLexie(g, lexie::etre)) return false;
    SArbre* r = g->DonneFilsDroitDeFonction(59);
    // The right child of function 59 must carry trait 1026 and touch the parent, ending at the
    // token where the parent starts. The candidate is then tried with conflicts admitted.
    if (r == nullptr || !ATrait(r, 1026) || r->DonneFin() != p->DonneDebut()) return false;
    return ChoisitEssai(g->DonneFilsGaucheDeFonction(fonction::sujet), lien, cellule, "MotifSurtout", true);
}

// Decides whether the node stands for a proposition, without building a candidate. A failure at
// step 2 is kept in `ok` rather than returned, because step 5 can still make up for it when
// `proposition` is set.
bool MotifPronomProposition(const MaillonParcours* lien, bool proposition, CellulePhrase* cellule)
{
    (void)cellule;
    SArbre* p = Parent(lien);
    // 1.
    if (p == nullptr) return false;
    SArbre* n = lien->noeud;
    if (n->DonneGenre() == 2) return false;
    // 2.
    bool ok = true;
    // A parent of category 234 skips this step with `ok` true. For others, A is assigned inside
    // the condition and is read only if the whole chain held.
    if (p->DonneCategorie() != 234) {
        SArbre* a = nullptr;
        ok = (EstCategorie(p, 151) || EstCategorie(p, 205)) && p->DonneFilsDroitDeFonction(46) == nullptr &&
             (a = RemonteVerbes(lien, AFilsSubordonnant154)) != nullptr && a->ACooccurrence(2481, 1, 0, false, false);
        if (ok) {
            if (a->DonneFilsDroitDeFonction(fonction::sujet) != nullptr) {
                ok = AccordeAvecProposition(n);
            } else if (EncadreDeVirgules(a) || IncisePrecedeEnDebut(a)) {
                static const int32_t kGauches[] = {59, 95, 270, 47, 74, 77, 97};
                static const int32_t kDroites[] = {59, 52, 77};
                SArbre* r = nullptr;
                bool marque = false;
                // Both scans report their first child of function 59, the
                // left one first.
                const bool gauches = a->FonctionsFilsGauchesParmiV(true, &r, &marque, true,
                                                                   static_cast<int>(std::size(kGauches)), kGauches);
                const bool droites = a->FonctionsFilsDroitsParmiV(false, &r, &marque, true,
                                                                  static_cast<int>(std::size(kDroites)), kDroites);
                // Either both scans succeed or A has one of the two traits; in both cases a
                // reported child of function 59 must lack trait 1037.
                ok = ((gauches && droites) || ATrait(a, 2088) || ATrait(a, 2089)) && (r == nullptr || !ATrait(r, 1037));
            } else {
                ok = false;
            }
        }
    }
    // 3.
    bool participe = false;
    if (EstCategorie(p, 205) && p->DonneGenre() == 2) {
        // For this kind of parent a failure at step 2 is final, with no recourse to step 5.
        if (!ok) return false;
        if (!NoyauATraitParmi1272_1277_1278_1279_2057(p) && !ATrait(p, 2088) && !ATrait(p, 2089) && !ATrait(p, 1276) &&
            !ATrait(p, 2090))
            return false;
        SArbre* d = DonneGroupeDisloque(lien, true);
        if (d != nullptr && !EstCategorie(d, 120) && !EstCategorie(d, 119)) return false;
        participe = true;
    }
    // 4.
    if (!p->ACooccurrence(2481, 1, 0, false, false)) return false;
    // 5.
    if (!ok) {
        SArbre* b = proposition ? RemonteVerbes(lien, AFils95Categorie174SansTrait1363) : nullptr;
        if (b == nullptr || participe || !EncadreDeVirgules(b)) return false;
    }
    // 6.
    return AccordeAvecProposition(n);
}

// Takes the object of X as candidate, or that object's own subject when its head is of category
// 151. An object starting at the same token as the link's node is refused.
bool MotifSujetCoordTestsCommuns(const MaillonParcours* lien, SArbre* a, SArbre* x, CellulePhrase* cellule)
{
    (void)a;
    if (lien == nullptr || lien->noeud == nullptr) return false;
    SArbre* o = ChercheObjet(x);
    if (o == nullptr || o->DonneDebut() == lien->noeud->DonneDebut()) return false;
    if (CategorieTete(o) == 151)
        return ChoisitEssai(o->DonneFilsDeFonction(fonction::sujet), lien, cellule, "MotifSujetCoordTestsCommuns - 1");
    return ChoisitEssai(o, lien, cellule, "MotifSujetCoordTestsCommuns - 2");
}

// Tries the object of verb X for a link under A, once the two verbs are shown to be tied by their
// subjects or by a shared mark.
bool MotifCODOuCircTestsCommuns(const MaillonParcours* lien, SArbre* a, SArbre* x, CellulePhrase* cellule,
                                bool conflitAdmis)
{
    if (lien == nullptr || lien->noeud == nullptr || a == nullptr || x == nullptr) return false;
    SArbre* n = lien->noeud;
    SArbre* p = Parent(lien);
    // 1.
    Mot* tx = Noyau(x);
    if (tx == nullptr || tx->AEtatBit2()) return false;
    // 2.
    SArbre* sx = x->DonneFilsDeFonction(fonction::sujet);
    SArbre* sa = a->DonneFilsDeFonction(fonction::sujet);
    bool lie = false;
    const bool sujetOuInfinitif = sx != nullptr || EstVerbalInfinitif(x);
    // With no subject on A, A must be an infinitive. With one on A only, X is an infinitive and
    // the tie is taken as given. With two, they must denote the same referent without being
    // coreferent by position, or each carry trait 1195 or 1166.
    if (sujetOuInfinitif) {
        if (sa == nullptr) {
            lie = EstVerbalInfinitif(a);
        } else if (sx == nullptr) {
            lie = true;
        } else if (DesignentMemeReferent(sx, sa, true, nullptr) && !SontCoreferentsParPosition(sx, sa, lien)) {
            lie = true;
        } else if ((ATrait(sx, 1195) || ATrait(sx, 1166)) && (ATrait(sa, 1195) || ATrait(sa, 1166))) {
            SArbre* ox = sx->DonneFilsDroitDeFonction(85);
            SArbre* oa = sa->DonneFilsDroitDeFonction(85);
            // For subjects with these traits the right complements of function 85 are compared; if
            // either is missing, the tie holds.
            lie = ox != nullptr && oa != nullptr ? DesignentMemeReferent(ox, oa, true, nullptr) : true;
        }
    }
    // Without a tie by the subjects, both verbs must carry mark 0x20; one alone is not enough.
    if ((!lie || !sujetOuInfinitif) && !((x->DonneMarques() & 0x20) != 0 && (a->DonneMarques() & 0x20) != 0))
        return false;
    // 3.
    SArbre* o = ChercheObjet(x);
    if (o == nullptr || o->DonneDebut() == n->DonneDebut()) return false;
    SArbre* q = o->DonneFilsDeFonction(85);
    // The object's complement of function 85 replaces it when the object disagrees with the node
    // and the complement suits it. Every later test then bears on the complement.
    if (q != nullptr && NoeudsDiscordants(n, p, o) && NoeudsCompatibles(n, q, false)) o = q;
    // 4.
    int32_t score = 0;
    // Only the verdict counts: the score is local and dropped on return.
    if (p != nullptr && AjusteDeterminant(o, &score, x, 0, false)) return false;
    if (!GenresNoeudsCompatibles(o, n, false)) return false;
    // 5.
    if (CategorieTete(o) == 151) {
        SArbre* s = o->DonneFilsDeFonction(fonction::sujet);
        // For such a pronoun the subject is never proposed: either the proposition answers, when
        // the subject is missing or blocked, or the pattern fails. Other nodes try the subject.
        if (NoyauEstPronom148SingulierNonFeminin(n)) {
            if (s == nullptr || BloqueParCoordination(lien, p, s, nullptr)) return AccordeAvecProposition(n);
            return false;
        }
        return ChoisitEssai(s, lien, cellule, "MotifCODOuCircTestsCommuns - 1");
    }
    // 6.
    if (o->DonneFilsGaucheDeFonction(fonction::determinant) == nullptr || ADeterminantLexie510Ou432(o)) return false;
    return ChoisitEssai(o, lien, cellule, "MotifCODOuCircTestsCommuns - 2", conflitAdmis);
}
