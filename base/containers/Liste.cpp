/*
 * Keeps a chain of cells described by its head, its tail, a cursor and a count, which the
 * operations here update together. Single insertions and removals go through InsereCellule and
 * EnleveCellule, both of which move the cursor. Many walks stop at the first cell whose value
 * satisfies EstSansValeur, so values behind such a cell are not seen by them. The sorts either
 * relink cells, then rebuild the tail and the back links, or rewrite values in place and leave the
 * links alone.
 */
#include "base/containers/Liste.h"

#include "base/containers/CelluleD.h"
#include "base/containers/IterListe2.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "base/containers/TriRapide.h"

#include <algorithm>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// Placement of list objects.
//
// Each list object is preceded by a word that says where its memory came
// from, so that delete gives heap memory back and leaves arena memory alone
// whatever the list's own arena says.

namespace {

// Eight bytes hold the origin word and keep the object behind it 8-aligned.
constexpr std::size_t kEntete = 8;
constexpr uint64_t kDuTasGeneral = 0x48454150u;  // "HEAP"
constexpr uint64_t kDansUnTas = 0x54415300u;     // "TAS"

// The word lies just before the address handed out, where operator delete reads it back.
void* Marque(void* memoire, uint64_t origine)
{
    *static_cast<uint64_t*>(memoire) = origine;
    return static_cast<unsigned char*>(memoire) + kEntete;
}

}  // namespace

void* Liste::operator new(std::size_t n)
{
    return Marque(::operator new(n + kEntete), kDuTasGeneral);
}

void* Liste::operator new(std::size_t n, Tas* tas)
{
    // A null arena means the general heap, marked as such by the other operator new.
    if (!tas) return operator new(n);
    return Marque(tas->Alloue(n + kEntete), kDansUnTas);
}

void Liste::operator delete(void* p) noexcept
{
    if (!p) return;
    unsigned char* debut = static_cast<unsigned char*>(p) - kEntete;
    if (*reinterpret_cast<uint64_t*>(debut) == kDuTasGeneral) ::operator delete(debut);
}

// Called by the language when a constructor throws after the matching placement new; the origin
// word again decides whether memory is given back.
void Liste::operator delete(void* p, Tas*) noexcept
{
    operator delete(p);
}

// ---------------------------------------------------------------------------
// Construction.

Liste::Liste() = default;

Liste::Liste(Tas* tas) : MonTas(tas) {}

Liste::Liste(void* valeur)
{
    AjouteFin(valeur);
}

Liste::Liste(void* premiere, void* seconde)
{
    AjouteFin(premiere);
    AjouteFin(seconde);
}

// The values are copied into new cells; the source's arena is not taken over.
Liste::Liste(const Liste& autre)
{
    AjouteFin(autre);
}

Liste::Liste(const Liste& autre, Tas* tas) : MonTas(tas)
{
    AjouteFin(autre);
}

Liste& Liste::operator=(const Liste& autre)
{
    // Without this test, assigning a list to itself would empty it before the copy. The list keeps
    // its own arena.
    if (this != &autre) {
        Vide();
        AjouteFin(autre);
    }
    return *this;
}

Liste::~Liste()
{
    Vide();
}

// ---------------------------------------------------------------------------
// Elementary operations.

void Liste::LibereCellule(Cellule* cellule)
{
    // Cells of every kind are plain memory without destructors; they are
    // given back unsized, so a list may free cells of the doubly linked kind.
    if (!MonTas) ::operator delete(static_cast<void*>(cellule));
}

bool Liste::EstDouble() const
{
    return dynamic_cast<const ListeD*>(this) != nullptr;
}

bool Liste::AccepteCellulesDe(const Liste& source) const
{
    // Cells move between lists only when they come from the same place and
    // are large enough for the receiving kind.
    return MonTas == source.MonTas && (!EstDouble() || source.EstDouble());
}

// suiv must be the cell now following prec, or the head when prec is null; nothing checks it. A
// null prec makes the new cell the head and a null suiv makes it the tail, so both apply on an
// empty list.
Cellule* Liste::InsereCellule(Cellule* prec, void* valeur, Cellule* suiv)
{
    Cellule* cellule = new (MonTas) Cellule(valeur, suiv);
    if (prec)
        prec->suivant = cellule;
    else
        Debut = cellule;
    if (!suiv) Fin = cellule;
    // Leaving the cursor on the new cell lets repeated calls of InsereApresCourant keep their
    // order: 1, 2, 3 inserted after X give X, 1, 2, 3.
    Courant = cellule;
    ++Grandeur;
    return cellule;
}

// prec must be the direct predecessor of cellule, or null for the head. Returning the successor
// lets a removing loop go on without touching the freed cell.
Cellule* Liste::EnleveCellule(Cellule* prec, Cellule* cellule)
{
    Cellule* suiv = cellule->suivant;
    if (prec)
        prec->suivant = suiv;
    else
        Debut = suiv;
    // The cursor goes to the successor wherever it stood before.
    Courant = suiv;
    // When the only cell goes, prec is null and both ends become null.
    if (cellule == Fin) Fin = prec;
    LibereCellule(cellule);
    --Grandeur;
    return suiv;
}

void Liste::RemplaceDonnee(Cellule* cellule, void* valeur)
{
    if (cellule) cellule->donnee = valeur;
}

void Liste::TronqueApres(Cellule* cellule)
{
    if (!cellule) return;
    // The cursor may stand in the tail about to be freed, so it moves to the cell that stays.
    Courant = cellule;
    Cellule* c = cellule->suivant;
    cellule->suivant = nullptr;
    while (c) {
        Cellule* suiv = c->suivant;
        LibereCellule(c);
        --Grandeur;
        c = suiv;
    }
    Fin = cellule;
}

// Links in an existing cell rather than making one, and leaves the cursor where it is.
void Liste::AjouteCelluleFin(Cellule* cellule)
{
    cellule->suivant = nullptr;
    if (Fin)
        Fin->suivant = cellule;
    else
        Debut = cellule;
    Fin = cellule;
    ++Grandeur;
}

// prec must be the direct predecessor of cellule, or null for the head, and autre must not be
// null. The cell is fully unlinked before it is appended, so passing this same list simply moves
// the cell to the end.
void Liste::TransfereCellule(Cellule* prec, Cellule* cellule, Liste* autre)
{
    Cellule* suiv = cellule->suivant;
    if (prec)
        prec->suivant = suiv;
    else
        Debut = suiv;
    if (cellule == Fin) Fin = prec;
    if (Courant == cellule) Courant = suiv;  // the cursor never stands in another list
    --Grandeur;
    if (autre->AccepteCellulesDe(*this)) {
        autre->AjouteCelluleFin(cellule);
    } else {
        // Different origins or a too small cell: the value moves in a cell of
        // the other list's own kind.
        Cellule* courantAutre = autre->Courant;
        autre->AjouteFin(cellule->donnee);
        // AjouteFin put the cursor on the new cell; restoring it makes both branches leave the
        // other list's cursor alone.
        autre->Courant = courantAutre;
        LibereCellule(cellule);
    }
}

// ---------------------------------------------------------------------------
// Values.

Cellule* Liste::AjouteFin(void* valeur)
{
    return InsereCellule(Fin, valeur, nullptr);
}

Cellule* Liste::AjouteDebut(void* valeur)
{
    return InsereCellule(nullptr, valeur, Debut);
}

Cellule* Liste::InsereApresCourant(void* valeur)
{
    if (Courant) return InsereCellule(Courant, valeur, Courant->suivant);
    // No current cell: the value goes to the head.
    return InsereCellule(nullptr, valeur, Debut);
}

// Places the value before the iterator's current cell, or at the end when it has none.
Cellule* Liste::InsereTrie(void* valeur, IterListe2& iterateur)
{
    Cellule* cellule = iterateur.DonneCelluleCourante();
    if (!cellule) return AjouteFin(valeur);
    if (cellule == Debut) return AjouteDebut(valeur);
    // The predecessor is out of reach: the old value moves to a new cell
    // after this one, and this one takes the new value.
    InsereCellule(cellule, cellule->donnee, cellule->suivant);
    // In 10, 30 with 30 current, inserting 20 first gives 10, 30, 30, then this cell becomes 20. A
    // pointer kept to this cell now sees the new value, while the cursor stands on the cell
    // holding the old one.
    RemplaceDonnee(cellule, valeur);
    return cellule;
}

Cellule* Liste::InsereSelon(void* valeur, Predicat predicat, void* argument)
{
    return InsereSelon(0, valeur, predicat, argument);
}

// Inserts before the first value the predicate accepts, skipping the first `position` cells. In 5,
// 9, 2, 8 with position 2 and a predicate accepting values above 6, the new value lands before 8,
// not before 9.
Cellule* Liste::InsereSelon(int position, void* valeur, Predicat predicat, void* argument)
{
    Cellule* prec = nullptr;
    // A position beyond the count starts the search after the cursor, or at the head when there is
    // no cursor; zero or a negative one starts at the head.
    if (position > Grandeur)
        prec = Courant;
    else if (position > 0)
        prec = DonneCelluleNieme(position);
    for (Cellule* c = prec ? prec->suivant : Debut; c && !EstSansValeur(c->donnee); c = c->suivant) {
        if (predicat(c->donnee, argument)) return InsereCellule(prec, valeur, c);
        prec = c;
    }
    // Also reached when the walk stops on a cell without value; the new value then goes behind
    // that cell, at the very end.
    return AjouteFin(valeur);
}

Liste& Liste::AjouteFin(const Liste& autre)
{
    // The count is taken first, so a list may be appended to itself.
    const int32_t n = autre.Grandeur;
    Cellule* c = autre.Debut;
    // Copies every value, including those satisfying EstSansValeur, and leaves the cursor on the
    // last copy.
    for (int32_t k = 0; k < n && c; ++k, c = c->suivant) AjouteFin(c->donnee);
    return *this;
}

void Liste::InsereListeDebut(const Liste* autre)
{
    if (!autre || !autre->Debut) return;
    const int32_t n = autre->Grandeur;
    Cellule* source = autre->Debut;
    // The old head stays the successor of each insertion while prec advances, which keeps the
    // source order: 1, 2 put before 3, 4 gives 1, 3, 4, then 1, 2, 3, 4. Inserting a list into
    // itself works too, since the copies land before the cells being read.
    Cellule* premier = Debut;
    Cellule* prec = nullptr;
    for (int32_t k = 0; k < n && source && !EstSansValeur(source->donnee); ++k, source = source->suivant)
        prec = InsereCellule(prec, source->donnee, premier);
}

Cellule* Liste::AjouteSiAbsent(void* valeur)
{
    // Values are compared as pointers. A match is returned without moving the cursor, whereas an
    // append moves it.
    for (Cellule* c = Debut; c && !EstSansValeur(c->donnee); c = c->suivant)
        if (c->donnee == valeur) return c;
    return AjouteFin(valeur);
}

void Liste::AjouteAbsents(const Liste& autre)
{
    if (&autre == this) return;
    const int32_t n = autre.Grandeur;
    Cellule* c = autre.Debut;
    // The test runs against the growing list, so a value repeated in the other list is added once.
    for (int32_t k = 0; k < n && c && !EstSansValeur(c->donnee); ++k, c = c->suivant)
        if (!ChercheValeur(c->donnee)) AjouteFin(c->donnee);
}

// Also moves the cursor to the head, so that Suivant can carry on from there.
void* Liste::DonnePremier()
{
    Courant = Debut;
    return Courant ? Courant->donnee : ListeSansValeur();
}

void* Liste::DonneDernier()
{
    Courant = Fin;
    return Courant ? Courant->donnee : ListeSansValeur();
}

void* Liste::DonneCourant() const
{
    return Courant ? Courant->donnee : ListeSansValeur();
}

Cellule* Liste::DonneCelluleNieme(int n) const
{
    // Positions count from 1; anything outside 1 to Grandeur gives null.
    if (n < 1 || n > Grandeur) return nullptr;
    Cellule* c = Debut;
    for (int k = 1; k < n && c; ++k) c = c->suivant;
    return c;
}

void* Liste::DonneNieme(int n)
{
    Cellule* c = DonneCelluleNieme(n);
    // A position out of range leaves the cursor where it was.
    if (!c) return ListeSansValeur();
    Courant = c;
    return c->donnee;
}

Cellule* Liste::Suivant()
{
    // Once past the end the cursor stays null; RepositionneAuDebut or another positioning call is
    // needed to walk again.
    if (Courant) Courant = Courant->suivant;
    return Courant;
}

void Liste::RepositionneAuDebut()
{
    Courant = Debut;
}

bool Liste::Contient(void* valeur)
{
    // Uses the cursor itself for the walk: it ends on the match, or else on null or the cell
    // without value that stopped the search. ChercheValeur gives the same answer without moving
    // it.
    for (Courant = Debut; Courant && !EstSansValeur(Courant->donnee); Courant = Courant->suivant)
        if (Courant->donnee == valeur) return true;
    return false;
}

bool Liste::ChercheValeur(void* valeur) const
{
    for (Cellule* c = Debut; c && !EstSansValeur(c->donnee); c = c->suivant)
        if (c->donnee == valeur) return true;
    return false;
}

void* Liste::TrouvePremier(Predicat predicat, void* argument)
{
    for (Courant = Debut; Courant && !EstSansValeur(Courant->donnee); Courant = Courant->suivant)
        if (predicat(Courant->donnee, argument)) return Courant->donnee;
    // Failure gives a null pointer here, not ListeSansValeur as in the removing searches.
    return nullptr;
}

void Liste::PourChaque(Fonction fonction, void* argument) const
{
    Cellule* c = Debut;
    while (c && !EstSansValeur(c->donnee)) {
        // The function may therefore remove the cell it is called for, but the following cell must
        // survive the call.
        Cellule* suiv = c->suivant;  // read first: the call may change the cell
        fonction(c->donnee, argument);
        c = suiv;
    }
}

// Removes the first occurrence only; later equal values stay.
void* Liste::Enleve(void* valeur)
{
    Cellule* prec = nullptr;
    for (Cellule* c = Debut; c && !EstSansValeur(c->donnee); prec = c, c = c->suivant) {
        if (c->donnee == valeur) {
            EnleveCellule(prec, c);
            return valeur;
        }
    }
    return ListeSansValeur();
}

Liste& Liste::Enleve(const Liste& autre)
{
    // Each entry of the other list takes out one occurrence: 1, 1, 2 less 1 leaves 1, 2, while
    // less 1, 1 it leaves 2.
    std::vector<void*> valeurs;
    valeurs.reserve(static_cast<std::size_t>(autre.Grandeur > 0 ? autre.Grandeur : 0));
    for (Cellule* c = autre.Debut; c; c = c->suivant) valeurs.push_back(c->donnee);
    // Taken first: removing a list from itself must not walk freed cells.
    for (void* v : valeurs) Enleve(v);
    return *this;
}

void* Liste::EnlevePremierSi(Predicat predicat, void* argument)
{
    Cellule* prec = nullptr;
    for (Cellule* c = Debut; c && !EstSansValeur(c->donnee); prec = c, c = c->suivant) {
        if (predicat(c->donnee, argument)) {
            // Read before the removal, which may free the cell.
            void* valeur = c->donnee;
            EnleveCellule(prec, c);
            return valeur;
        }
    }
    return ListeSansValeur();
}

void Liste::EnleveSi(Predicat predicat, void* argument)
{
    Cellule* prec = nullptr;
    Cellule* c = Debut;
    while (c && !EstSansValeur(c->donnee)) {
        if (predicat(c->donnee, argument)) {
            // prec stays put after a removal, since it is also the predecessor of the returned
            // cell; this is what makes runs of matches come out correctly.
            c = EnleveCellule(prec, c);
        } else {
            prec = c;
            c = c->suivant;
        }
    }
}

void Liste::EnleveSi(PredicatTexte predicat, char* texte, void* argument)
{
    Cellule* prec = nullptr;
    Cellule* c = Debut;
    while (c && !EstSansValeur(c->donnee)) {
        if (predicat(c->donnee, texte, argument)) {
            c = EnleveCellule(prec, c);
        } else {
            prec = c;
            c = c->suivant;
        }
    }
}

// Together with AjouteFin this makes the list a first-in, first-out queue.
void* Liste::EnlevePremier()
{
    if (!Debut) return ListeSansValeur();
    void* valeur = Debut->donnee;
    EnleveCellule(nullptr, Debut);
    return valeur;
}

void Liste::Echange(int n, int m)
{
    if (n == m) return;
    // An invalid n stands for the cursor's cell, and an invalid m for the first cell chosen, which
    // makes the exchange do nothing. Echange(0, 3) thus swaps the cursor's value with the third
    // one.
    Cellule* a = (n >= 1 && n <= Grandeur) ? DonneCelluleNieme(n) : Courant;
    if (!a) return;
    Cellule* b = (m >= 1 && m <= Grandeur) ? DonneCelluleNieme(m) : a;
    // Only values change places, so links, ends and cursor stay valid.
    std::swap(a->donnee, b->donnee);
}

// Order is ignored and repeats are not counted: 1, 1, 2 matches 1, 2, 2.
bool Liste::MemesElements(const Liste& autre) const
{
    if (Grandeur != autre.Grandeur) return false;
    for (Cellule* c = autre.Debut; c; c = c->suivant)
        if (!ChercheValeur(c->donnee)) return false;
    // The second direction is needed: every value of 1, 1 is in 1, 2, but 2 is missing from 1, 1.
    for (Cellule* c = Debut; c; c = c->suivant)
        if (!autre.ChercheValeur(c->donnee)) return false;
    return true;
}

void Liste::Vide()
{
    // With an arena the cells are merely forgotten; their memory stays with the arena.
    if (!MonTas) {
        Cellule* c = Debut;
        while (c) {
            Cellule* suiv = c->suivant;
            LibereCellule(c);
            c = suiv;
        }
    }
    Debut = Fin = Courant = nullptr;
    Grandeur = 0;
}

// ---------------------------------------------------------------------------
// Sorting and merging.

void Liste::RelieArriere()
{
    // Valid only when all the cells are CelluleD, hence the EstDouble test in the callers. The
    // forward links are taken as correct, and the back links and the tail are derived from them.
    CelluleD* prec = nullptr;
    for (Cellule* c = Debut; c; c = c->suivant) {
        auto* d = static_cast<CelluleD*>(c);
        d->precedent = prec;
        prec = d;
    }
    Fin = prec;
}

// ordre(a, b) tells whether a may stay before b. Cells are relinked, not copied, and equal values
// keep their order when ordre accepts them.
void Liste::TrieParInsertion(Ordre ordre)
{
    if (!Debut) return;
    Cellule* dernierTrie = Debut;  // end of the sorted prefix
    Cellule* scan = Debut;
    Cellule* avantScan = nullptr;
    while (Cellule* q = dernierTrie->suivant) {
        // The previous stopping place is reused when it may precede q, since everything before it
        // then may too; otherwise the scan restarts at the head. Sorted input therefore needs a
        // number of comparisons linear in its length.
        if (!ordre(scan->donnee, q->donnee)) {
            scan = Debut;
            avantScan = nullptr;
        }
        while (scan != q && ordre(scan->donnee, q->donnee)) {
            avantScan = scan;
            scan = scan->suivant;
        }
        // The scan passed the whole sorted prefix, so q is already in place and extends it.
        if (scan == q) {
            dernierTrie = q;
        } else {
            // q is unhooked from behind the prefix before it is linked in front of scan;
            // dernierTrie stays the prefix's end.
            dernierTrie->suivant = q->suivant;
            q->suivant = scan;
            if (avantScan) {
                avantScan->suivant = q;
            } else {
                Debut = q;
                Courant = q;
            }
            avantScan = q;
        }
    }
    Fin = dernierTrie;
    if (EstDouble()) RelieArriere();
}

template <typename Ordonne>
void Liste::TrieABullesSelon(Ordonne ordonne)
{
    // Each pass carries one cell to the end of the unsorted part. For 3, 1, 2 the first pass gives
    // 1, 2, 3 with the bound on 3; the second exchanges nothing and ends the sort.
    Cellule* borne = nullptr;  // first cell of the sorted tail
    for (;;) {
        bool echange = false;
        Cellule* prec = nullptr;
        Cellule* a = Debut;
        while (a && a->suivant != borne) {
            Cellule* b = a->suivant;
            if (!ordonne(a->donnee, b->donnee)) {
                // Swaps the two cells by their links. a is kept for the next comparison, now
                // behind b, so b becomes its predecessor.
                a->suivant = b->suivant;
                b->suivant = a;
                if (prec)
                    prec->suivant = b;
                else
                    Debut = b;
                prec = b;
                echange = true;
            } else {
                prec = a;
                a = b;
            }
        }
        borne = a;
        // The shrinking bound ends the loop even if ordonne rejects equal values and keeps
        // exchanging them. On an empty list both sides are null.
        if (!echange || borne == Debut) break;
    }
    Cellule* dernier = Debut;
    while (dernier && dernier->suivant) dernier = dernier->suivant;
    Fin = dernier;
    if (EstDouble()) RelieArriere();
}

void Liste::TrieABulles(Ordre ordre)
{
    TrieABullesSelon([ordre](void* a, void* b) { return ordre(a, b); });
}

void Liste::TrieABulles(OrdreArg ordre, void* argument)
{
    TrieABullesSelon([ordre, argument](void* a, void* b) { return ordre(a, b, argument); });
}

void Liste::TrieABulles(OrdreTexte ordre, char* texte, void* argument)
{
    TrieABullesSelon([ordre, texte, argument](void* a, void* b) { return ordre(a, b, texte, argument); });
}

// ordre must accept equal values: its negation with swapped arguments then is the strict order
// std::stable_sort requires. For ordre meaning a <= b, the negated call means a < b.
void Liste::TrieStable(OrdreArg ordre, void* argument)
{
    if (Debut == nullptr || Debut->suivant == nullptr) return;
    std::vector<void*> valeurs;
    valeurs.reserve(Grandeur > 0 ? static_cast<std::size_t>(Grandeur) : 0);
    for (Cellule* c = Debut; c != nullptr; c = c->suivant) valeurs.push_back(c->donnee);
    // b goes strictly before a when a may not stay before it.
    std::stable_sort(valeurs.begin(), valeurs.end(),
                     [ordre, argument](void* a, void* b) { return !ordre(b, a, argument); });
    std::size_t i = 0;
    // Values are put back into the same cells, so no link, tail or back link needs rebuilding. The
    // cursor keeps its position but may now show another value.
    for (Cellule* c = Debut; c != nullptr; c = c->suivant) c->donnee = valeurs[i++];
}

namespace {

// Context handed through TriRapide to the two callbacks, which receive only indices into these
// values.
struct TriDeValeurs {
    std::vector<void*> valeurs;
    Liste::Comparaison comparaison;
};

int32_t CompareValeurs(uint64_t i, uint64_t j, void*, void* contexte)
{
    if (i == j) return 0;
    auto* tri = static_cast<TriDeValeurs*>(contexte);
    return tri->comparaison(tri->valeurs[i], tri->valeurs[j]);
}

void EchangeValeurs(uint64_t i, uint64_t j, void*, void* contexte)
{
    auto* tri = static_cast<TriDeValeurs*>(contexte);
    std::swap(tri->valeurs[i], tri->valeurs[j]);
}

}  // namespace

void Liste::TrieRapide(Comparaison comparaison)
{
    if (Grandeur < 2) return;
    TriDeValeurs tri{{}, comparaison};
    tri.valeurs.reserve(static_cast<std::size_t>(Grandeur));
    for (Cellule* c = Debut; c; c = c->suivant) tri.valeurs.push_back(c->donnee);
    // The callbacks reorder the array, not the cells; the list changes only in the write-back
    // below.
    TriRapide(tri.valeurs.size(), CompareValeurs, EchangeValeurs, nullptr, &tri);
    std::size_t k = 0;
    for (Cellule* c = Debut; c; c = c->suivant) c->donnee = tri.valeurs[k++];
}

// Both lists must already be sorted by comparaison. On a tie this list's values go first, because
// only a strictly negative result brings a cell of the other list forward. The other list ends up
// empty.
void Liste::Fusionne(Liste& autre, Comparaison comparaison)
{
    if (&autre == this || !autre.Debut) return;
    if (!AccepteCellulesDe(autre)) {
        // The cells cannot move here: their values come over in cells of this
        // list's kind, then merge.
        ListeD doubles(MonTas);
        // Both kinds are made because the right one is known only at run time. The chosen copy
        // shares this list's arena and kind, so the nested call passes the acceptance test and
        // moves its cells.
        Liste simples(MonTas);
        Liste& copie = EstDouble() ? static_cast<Liste&>(doubles) : simples;
        copie.AjouteFin(autre);
        autre.Vide();
        Fusionne(copie, comparaison);
        return;
    }

    Cellule* prec = nullptr;
    Cellule* t = Debut;
    Cellule* o = autre.Debut;
    // Merging 1, 3, 4, 6 into 2, 5 moves 1 before 2, then 3, 4 together before 5; 6 is left for
    // the step after the loop.
    while (o && t) {
        if (comparaison(o->donnee, t->donnee) < 0) {
            // The run of the other's cells that all go before t moves at once.
            Cellule* finRun = o;
            while (finRun->suivant && comparaison(finRun->suivant->donnee, t->donnee) < 0) finRun = finRun->suivant;
            o = finRun->suivant;
            Cellule* debutRun = autre.Debut;
            // The other list's head keeps pace with o, so it marks the start of the next run.
            autre.Debut = o;
            if (prec)
                prec->suivant = debutRun;
            else
                Debut = debutRun;
            finRun->suivant = t;
            prec = finRun;
        } else {
            prec = t;
            t = t->suivant;
        }
    }
    // The remaining cells follow this list's whole chain, so the tail comes from the other list;
    // if nothing remains, this list's own tail still holds.
    if (o) {
        if (Fin)
            Fin->suivant = o;
        else
            Debut = o;
        Fin = autre.Fin;
    }
    Grandeur += autre.Grandeur;
    // The cells belong to this list now; clearing the other one keeps its destructor from freeing
    // them.
    autre.Debut = autre.Fin = autre.Courant = nullptr;
    autre.Grandeur = 0;
    if (EstDouble()) RelieArriere();
}
