/*
 * Keeps back links in step with the forward links that Liste manages, so a cell can leave or move
 * without a walk from the head. The overrides fix the neighbour's precedent, then let Liste do the
 * rest, except InsereCellule, which does all the linking itself. The one-cell overloads take the
 * predecessor from the cell and call those overrides. Sorting goes through an array of cell
 * pointers kept parallel to the chain.
 */
#include "base/containers/ListeD.h"

#include "base/containers/Tas.h"
#include "base/containers/TriRapide.h"

#include <utility>
#include <vector>

ListeD::ListeD(void* valeur)
{
    AjouteFin(valeur);
}

ListeD::ListeD(void* premiere, void* seconde)
{
    AjouteFin(premiere);
    AjouteFin(seconde);
}

// Starts from an empty Liste(), not its copy constructor: while a base constructor runs, virtual
// calls do not reach ListeD, so cells inserted there would not be CelluleD.
ListeD::ListeD(const ListeD& autre) : Liste()
{
    AjouteFin(autre);
}

ListeD::ListeD(const ListeD& autre, Tas* tas) : Liste(tas)
{
    AjouteFin(autre);
}

ListeD::~ListeD()
{
    Vide();
}

Cellule* ListeD::InsereCellule(Cellule* prec, void* valeur, Cellule* suiv)
{
    auto* cellule = new (MonTas) CelluleD(static_cast<CelluleD*>(prec), valeur, suiv);
    if (prec)
        prec->suivant = cellule;
    else
        Debut = cellule;
    if (suiv)
        static_cast<CelluleD*>(suiv)->precedent = cellule;
    else
        Fin = cellule;
    Courant = cellule;
    ++Grandeur;
    return cellule;
}

Cellule* ListeD::EnleveCellule(Cellule* prec, Cellule* cellule)
{
    // Must precede the base call, since the cell's suivant cannot be relied on once it is removed.
    // Removing the head passes a null prec, which makes the successor's back link null.
    if (cellule->suivant) static_cast<CelluleD*>(cellule->suivant)->precedent = static_cast<CelluleD*>(prec);
    return Liste::EnleveCellule(prec, cellule);
}

void ListeD::AjouteCelluleFin(Cellule* cellule)
{
    // Reads Fin before the base call moves it; in an empty list the back link becomes null.
    static_cast<CelluleD*>(cellule)->precedent = static_cast<CelluleD*>(Fin);
    Liste::AjouteCelluleFin(cellule);
}

void ListeD::TransfereCellule(Cellule* prec, Cellule* cellule, Liste* autre)
{
    if (cellule->suivant) static_cast<CelluleD*>(cellule->suivant)->precedent = static_cast<CelluleD*>(prec);
    Liste::TransfereCellule(prec, cellule, autre);
}

Cellule* ListeD::EnleveCellule(Cellule* cellule)
{
    return EnleveCellule(static_cast<CelluleD*>(cellule)->precedent, cellule);
}

void* ListeD::EnleveDernier()
{
    Courant = Fin;
    if (!Fin) return ListeSansValeur();
    void* valeur = Fin->donnee;
    EnleveCellule(Fin);
    return valeur;
}

void ListeD::TransfereCellule(Cellule* cellule, Liste* autre)
{
    TransfereCellule(static_cast<CelluleD*>(cellule)->precedent, cellule, autre);
}

namespace {

// Exchanges the places of two distinct cells in a doubly linked chain,
// adjacent ones included. The head and tail are set by the caller.
void EchangePlaces(CelluleD* a, CelluleD* b)
{
    // Puts adjacent cells in the order a, b, so one branch below serves both cases: P a b N
    // becomes P b a N.
    if (b->suivant == a) std::swap(a, b);
    CelluleD* avantA = a->precedent;
    CelluleD* apresB = static_cast<CelluleD*>(b->suivant);
    if (a->suivant == b) {
        if (avantA) avantA->suivant = b;
        if (apresB) apresB->precedent = a;
        b->precedent = avantA;
        b->suivant = a;
        a->precedent = b;
        a->suivant = apresB;
        return;
    }
    CelluleD* apresA = static_cast<CelluleD*>(a->suivant);
    CelluleD* avantB = b->precedent;
    if (avantA) avantA->suivant = b;
    if (apresA) apresA->precedent = b;
    if (avantB) avantB->suivant = a;
    if (apresB) apresB->precedent = a;
    a->precedent = avantB;
    a->suivant = apresB;
    b->precedent = avantA;
    b->suivant = apresA;
}

struct TriDeCellules {
    std::vector<CelluleD*> cellules;
    Liste::Comparaison comparaison;
};

int32_t CompareCellules(uint64_t i, uint64_t j, void*, void* contexte)
{
    if (i == j) return 0;
    auto* tri = static_cast<TriDeCellules*>(contexte);
    return tri->comparaison(tri->cellules[i]->donnee, tri->cellules[j]->donnee);
}

void EchangeCellules(uint64_t i, uint64_t j, void*, void* contexte)
{
    if (i == j) return;
    auto* tri = static_cast<TriDeCellules*>(contexte);
    EchangePlaces(tri->cellules[i], tri->cellules[j]);
    // Mirrors the relinking, so that index i still names the i-th cell of the chain for the next
    // comparison.
    std::swap(tri->cellules[i], tri->cellules[j]);
}

}  // namespace

void ListeD::TrieRapide(Comparaison comparaison)
{
    if (Grandeur < 2) return;
    TriDeCellules tri{{}, comparaison};
    tri.cellules.reserve(static_cast<std::size_t>(Grandeur));
    for (Cellule* c = Debut; c; c = c->suivant) tri.cellules.push_back(static_cast<CelluleD*>(c));
    TriRapide(tri.cellules.size(), CompareCellules, EchangeCellules, nullptr, &tri);
    // The exchanges leave Debut and Fin alone, so both are taken from the array's ends, which
    // exist because Grandeur is at least 2.
    Debut = tri.cellules.front();
    Fin = tri.cellules.back();
}

void ListeD::Fusionne(Liste& autre, Comparaison comparaison)
{
    Liste::Fusionne(autre, comparaison);
}
