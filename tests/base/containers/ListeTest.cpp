/*
 * Exercises the linked list Liste, its doubly linked form ListeD and Pile, along with the string
 * predicates handed to their sorts and searches. Much of the interface shares the cursor Courant:
 * reads by position and successful searches move it, and several insertions and swaps then work
 * from it, so the order of calls matters. Cells come from the general heap or from an arena of
 * type Tas, which decides whether they can be relinked into another list and who releases them.
 * Tests that change links call VerifieStructure afterwards.
 */
#include "tests/base/containers/OutilsListes.h"

#include "base/containers/IterListe2.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Pile.h"
#include "base/containers/PredicatsChaines.h"
#include "base/containers/Tas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

namespace {

// The second parameter is unused but is part of the signature that searches and removals call.
bool EstPair(void* x, void*)
{
    return N(x) % 2 == 0;
}
bool PlusGrandQue(void* x, void* arg)
{
    return N(x) > N(arg);
}
// True for equal values, meaning a may stay ahead of b; the sorts given this kind of predicate
// rely on that to leave ties in place.
bool InfOuEgal(void* a, void* b)
{
    return N(a) <= N(b);
}
// Compares instead of subtracting, because the difference of two intptr_t values may not fit in an
// int.
int Compare(void* a, void* b)
{
    return N(a) < N(b) ? -1 : (N(a) > N(b) ? 1 : 0);
}

// Keyed records to watch the order of equal keys.
struct Fiche {
    int cle;
    // Creation order, which the predicates ignore, so it shows what a sort or merge did with equal
    // keys.
    int rang;
};
bool FicheInfOuEgal(void* a, void* b)
{
    return static_cast<Fiche*>(a)->cle <= static_cast<Fiche*>(b)->cle;
}
int FicheCompare(void* a, void* b)
{
    // Subtraction cannot overflow here: the keys given to it are 1 and 2.
    return static_cast<Fiche*>(a)->cle - static_cast<Fiche*>(b)->cle;
}

Liste Construit(std::initializer_list<intptr_t> valeurs)
{
    Liste l;
    for (intptr_t v : valeurs) l.AjouteFin(V(v));
    return l;
}

template <typename L>
void Remplis(L& l, std::initializer_list<intptr_t> valeurs)
{
    for (intptr_t v : valeurs) l.AjouteFin(V(v));
}

}  // namespace

TEST(Liste, Constructions)
{
    Liste vide;
    EXPECT_EQ(vide.Grandeur, 0);
    EXPECT_EQ(vide.Debut, nullptr);
    EXPECT_EQ(vide.Fin, nullptr);
    // No arena: the cells of such a list come from the general heap.
    EXPECT_EQ(vide.MonTas, nullptr);

    Liste un(V(7));
    EXPECT_EQ(Valeurs(un), VI({7}));
    Liste deux(V(1), V(2));
    EXPECT_EQ(Valeurs(deux), VI({1, 2}));
    VerifieStructure(deux);

    Liste copie(deux);
    EXPECT_EQ(Valeurs(copie), VI({1, 2}));
    // A copy has cells of its own, so changing its links leaves the source intact.
    EXPECT_NE(copie.Debut, deux.Debut);

    Tas tas(256, 256);
    // The copy takes its values from one list and its cells from the arena given, whatever the
    // source uses.
    Liste copieTas(deux, &tas);
    EXPECT_EQ(copieTas.MonTas, &tas);
    EXPECT_EQ(Valeurs(copieTas), VI({1, 2}));

    Liste affectee = Construit({9, 9, 9});
    affectee = deux;
    EXPECT_EQ(Valeurs(affectee), VI({1, 2}));
    affectee = affectee;  // self-assignment keeps everything
    EXPECT_EQ(Valeurs(affectee), VI({1, 2}));
    VerifieStructure(affectee);
}

TEST(Liste, OperationsElementairesEtCurseur)
{
    Liste l;
    // The arguments are the cell before, the value and the cell after. Null before means a new
    // head and null after a new tail; the new cell becomes Courant.
    Cellule* a = l.InsereCellule(nullptr, V(1), nullptr);
    EXPECT_EQ(l.Courant, a);
    Cellule* c = l.InsereCellule(a, V(3), nullptr);
    Cellule* b = l.InsereCellule(a, V(2), c);
    EXPECT_EQ(l.Courant, b);
    EXPECT_EQ(Valeurs(l), VI({1, 2, 3}));
    VerifieStructure(l);

    // Removing Fin makes the previous cell Fin; Courant goes to the successor.
    EXPECT_EQ(l.EnleveCellule(b, c), nullptr);
    EXPECT_EQ(l.Fin, b);
    EXPECT_EQ(l.Courant, nullptr);
    // The first argument is the cell before, null for the head, and the result is the cell that
    // followed: null after removing c, b after removing a.
    EXPECT_EQ(l.EnleveCellule(nullptr, a), b);
    EXPECT_EQ(l.Courant, b);
    EXPECT_EQ(l.Debut, b);
    l.EnleveCellule(nullptr, b);
    EXPECT_EQ(l.Debut, nullptr);
    EXPECT_EQ(l.Fin, nullptr);
    EXPECT_EQ(l.Grandeur, 0);

    // A null cell is accepted and ignored.
    l.RemplaceDonnee(nullptr, V(5));  // nothing
}

TEST(Liste, LecturesParPosition)
{
    Liste l = Construit({10, 20, 30});
    EXPECT_EQ(N(l.DonnePremier()), 10);
    EXPECT_EQ(l.Courant, l.Debut);
    // Positions count from 1, so 0 and 4 are both outside a list of three; such a read returns the
    // no-value marker and leaves Courant where it was.
    EXPECT_EQ(N(l.DonneNieme(2)), 20);
    Cellule* courant = l.Courant;
    EXPECT_EQ(l.DonneNieme(0), ListeSansValeur());
    EXPECT_EQ(l.DonneNieme(4), ListeSansValeur());
    EXPECT_EQ(l.Courant, courant);
    EXPECT_EQ(N(l.DonneCourant()), 20);
    EXPECT_EQ(N(l.DonneDernier()), 30);
    // DonneDernier put Courant on the last cell, so this step moves it off the list, and
    // DonneCourant then has only the marker to return.
    EXPECT_EQ(l.Suivant(), nullptr);
    EXPECT_EQ(l.DonneCourant(), ListeSansValeur());
    l.RepositionneAuDebut();
    // The cursor is back on 10 and Suivant moves before it returns, hence 20.
    EXPECT_EQ(N(l.Suivant()->donnee), 20);

    Liste vide;
    EXPECT_EQ(vide.DonnePremier(), ListeSansValeur());
    EXPECT_EQ(vide.DonneDernier(), ListeSansValeur());
    EXPECT_EQ(vide.Suivant(), nullptr);
}

TEST(Liste, MoinsUnArreteLesRecherches)
{
    // A stored -1 ends searches by value: the 3 behind it still counts in Grandeur but cannot be
    // found or removed, nor can -1 itself.
    Liste l = Construit({1, -1, 3});
    EXPECT_EQ(l.Enleve(V(3)), ListeSansValeur());
    EXPECT_EQ(l.Grandeur, 3);
    EXPECT_FALSE(l.Contient(V(3)));
    EXPECT_FALSE(l.Contient(V(-1)));
    EXPECT_TRUE(l.Contient(V(1)));
    EXPECT_EQ(l.Courant, l.Debut);
    // AjouteSiAbsent does not see past -1 either.
    Cellule* nouvelle = l.AjouteSiAbsent(V(3));
    // The list is now 1, -1, 3, 3, since the first 3 was out of reach of the search.
    EXPECT_EQ(nouvelle, l.Fin);
    EXPECT_EQ(l.Grandeur, 4);
    // Walks stop there too.
    std::vector<intptr_t> vus;
    l.PourChaque([](void* x, void* arg) { static_cast<std::vector<intptr_t>*>(arg)->push_back(N(x)); }, &vus);
    EXPECT_EQ(vus, VI({1}));
    // The list does not even match itself, in line with Contient, which finds neither -1 nor what
    // follows it.
    EXPECT_FALSE(l.MemesElements(l));
}

TEST(Liste, AjoutsEtInsertions)
{
    Liste l;
    l.AjouteFin(V(2));
    l.AjouteDebut(V(1));
    l.AjouteFin(V(4));
    EXPECT_EQ(Valeurs(l), VI({1, 2, 4}));

    // Called for its side effect: it puts Courant on 2, after which 3 is inserted and becomes
    // current.
    l.DonneNieme(2);
    l.InsereApresCourant(V(3));
    EXPECT_EQ(Valeurs(l), VI({1, 2, 3, 4}));
    EXPECT_EQ(N(l.DonneCourant()), 3);

    Liste vide;
    vide.InsereApresCourant(V(8));
    EXPECT_EQ(Valeurs(vide), VI({8}));
    // No current cell on a non-empty list: the value goes to the head.
    vide.Courant = nullptr;
    // Courant was cleared just above, so there is no cell to insert after.
    vide.InsereApresCourant(V(7));
    EXPECT_EQ(Valeurs(vide), VI({7, 8}));
    VerifieStructure(vide);

    // AjouteSiAbsent returns the existing cell, or appends.
    Cellule* deux = l.AjouteSiAbsent(V(2));
    EXPECT_EQ(N(deux->donnee), 2);
    EXPECT_EQ(l.Grandeur, 4);
    l.AjouteSiAbsent(V(5));
    EXPECT_EQ(Valeurs(l), VI({1, 2, 3, 4, 5}));

    // 5 and 1 are already there, 6 and 7 are appended, and -1 ends the reading of the source, so 9
    // is not taken.
    Liste autres = Construit({5, 6, 1, 7, -1, 9});
    l.AjouteAbsents(autres);
    EXPECT_EQ(Valeurs(l), VI({1, 2, 3, 4, 5, 6, 7}));
    l.AjouteAbsents(l);
    EXPECT_EQ(l.Grandeur, 7);

    l.AjouteFin(Construit({8, 9}));
    EXPECT_EQ(Valeurs(l), VI({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    Liste soi = Construit({1, 2});
    // Appending a list to itself must stop at the cells it had at the start; following the growing
    // tail would not end.
    soi.AjouteFin(soi);
    EXPECT_EQ(Valeurs(soi), VI({1, 2, 1, 2}));
    VerifieStructure(soi);
}

TEST(Liste, InsereListeDebut)
{
    Liste l = Construit({5, 6});
    Liste debut = Construit({1, 2, -1, 3});
    // The values go in front in their own order, not reversed, and the -1 cuts the source after 2.
    l.InsereListeDebut(&debut);
    EXPECT_EQ(Valeurs(l), VI({1, 2, 5, 6}));
    l.InsereListeDebut(nullptr);
    Liste vide;
    l.InsereListeDebut(&vide);
    EXPECT_EQ(l.Grandeur, 4);
    vide.InsereListeDebut(&l);
    EXPECT_EQ(Valeurs(vide), VI({1, 2, 5, 6}));
    VerifieStructure(vide);
    Liste soi = Construit({1, 2});
    // The source grows during the call here too, so the original two cells must be what is copied.
    soi.InsereListeDebut(&soi);
    EXPECT_EQ(Valeurs(soi), VI({1, 2, 1, 2}));
    VerifieStructure(soi);
}

TEST(Liste, InsereTrieAvantLaCelluleDeLIterateur)
{
    Liste l = Construit({'a', 'b', 'c'});
    IterListe2 it(&l);
    void* v;
    it.Suivant(&v);
    it.Suivant(&v);  // on b
    Cellule* celluleB = it.DonneCelluleCourante();
    // The cell that held b takes 'v', and a new cell behind it takes 'b'. The values read as an
    // insertion before b, but a pointer kept to the old cell now sees 'v'.
    Cellule* resultat = l.InsereTrie(V('v'), it);
    EXPECT_EQ(Valeurs(l), VI({'a', 'v', 'b', 'c'}));
    EXPECT_EQ(resultat, celluleB);
    EXPECT_EQ(N(celluleB->donnee), 'v');
    EXPECT_EQ(N(l.Courant->donnee), 'b');  // the new cell holds b
    EXPECT_EQ(l.Courant, celluleB->suivant);
    VerifieStructure(l);

    // Before Debut, and at the end when the iterator stands nowhere.
    IterListe2 auDebut(&l);
    auDebut.Suivant(&v);
    l.InsereTrie(V('0'), auDebut);
    // This iterator was not advanced, so it has no current cell and the value goes to the tail.
    IterListe2 nulle(&l);
    l.InsereTrie(V('z'), nulle);
    EXPECT_EQ(Valeurs(l), VI({'0', 'a', 'v', 'b', 'c', 'z'}));

    // The doubly linked list keeps its back links.
    ListeD d;
    Remplis(d, {'a', 'b', 'c'});
    IterListe2 itd(&d);
    itd.Suivant(&v);
    itd.Suivant(&v);
    // The new cell sits between b's old cell and c, so c's back link must be updated as well.
    d.InsereTrie(V('v'), itd);
    EXPECT_EQ(Valeurs(d), VI({'a', 'v', 'b', 'c'}));
    VerifieStructure(d);
}

TEST(Liste, InsereSelon)
{
    Liste l = Construit({1, 5, 9});
    // The predicate sees the stored values and the last argument, not the value being inserted: 1
    // and 5 are not above 6, 9 is, so 7 goes before 9.
    l.InsereSelon(V(7), PlusGrandQue, V(6));  // before 9
    EXPECT_EQ(Valeurs(l), VI({1, 5, 7, 9}));
    l.InsereSelon(V(0), PlusGrandQue, V(-5));  // before 1 (head)
    EXPECT_EQ(Valeurs(l), VI({0, 1, 5, 7, 9}));
    l.InsereSelon(V(99), PlusGrandQue, V(50));  // none: at the end
    EXPECT_EQ(Valeurs(l), VI({0, 1, 5, 7, 9, 99}));
    VerifieStructure(l);

    // From a position: the walk starts after the n-th cell.
    Liste p = Construit({8, 1, 8});
    p.InsereSelon(2, V(4), PlusGrandQue, V(5));  // skips the first 8
    EXPECT_EQ(Valeurs(p), VI({8, 1, 4, 8}));
    p.InsereSelon(-3, V(2), PlusGrandQue, V(5));  // from Debut
    EXPECT_EQ(Valeurs(p), VI({2, 8, 1, 4, 8}));
    // Prepares the next call: position 100 is past the end, so the walk falls back on Courant and
    // starts after it.
    p.DonneNieme(3);                               // Courant on 1
    p.InsereSelon(100, V(3), PlusGrandQue, V(0));  // after Courant: before 4
    EXPECT_EQ(Valeurs(p), VI({2, 8, 1, 3, 4, 8}));

    // A -1 value ends the walk as the end does.
    Liste m = Construit({1, -1, 9});
    // 9 would satisfy the predicate, but the walk ends at -1 and the value is appended after 9.
    m.InsereSelon(V(5), PlusGrandQue, V(6));
    EXPECT_EQ(Valeurs(m), VI({1, -1, 9, 5}));
}

TEST(Liste, RecherchesEtRetraits)
{
    Liste l = Construit({1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(l.Contient(V(4)));
    EXPECT_EQ(N(l.DonneCourant()), 4);
    EXPECT_EQ(N(l.TrouvePremier(PlusGrandQue, V(4))), 5);
    EXPECT_EQ(N(l.DonneCourant()), 5);
    // A miss gives null here, whereas the removals below report one with ListeSansValeur.
    EXPECT_EQ(l.TrouvePremier(PlusGrandQue, V(40)), nullptr);

    intptr_t somme = 0;
    // The lambda captures nothing, so it can serve as a function pointer; the total travels
    // through the extra argument.
    l.PourChaque([](void* x, void* s) { *static_cast<intptr_t*>(s) += N(x); }, &somme);
    EXPECT_EQ(somme, 21);

    EXPECT_EQ(N(l.Enleve(V(6))), 6);
    // Removing the last cell must bring Fin back to the one before, or later appends would link to
    // a dead cell.
    EXPECT_EQ(N(l.Fin->donnee), 5);
    EXPECT_EQ(l.Enleve(V(6)), ListeSansValeur());
    EXPECT_EQ(N(l.EnlevePremierSi(EstPair, nullptr)), 2);
    EXPECT_EQ(Valeurs(l), VI({1, 3, 4, 5}));
    EXPECT_EQ(l.EnlevePremierSi(PlusGrandQue, V(10)), ListeSansValeur());
    l.EnleveSi(EstPair, nullptr);
    EXPECT_EQ(Valeurs(l), VI({1, 3, 5}));
    // This form passes a text and an argument on to the predicate; with "x" and 2, the values 3
    // and 5 go.
    l.EnleveSi([](void* x, char* texte, void* arg) { return texte[0] == 'x' && N(x) > N(arg); }, const_cast<char*>("x"),
               V(2));
    EXPECT_EQ(Valeurs(l), VI({1}));
    VerifieStructure(l);
    EXPECT_EQ(N(l.EnlevePremier()), 1);
    EXPECT_EQ(l.EnlevePremier(), ListeSansValeur());

    Liste m = Construit({1, 2, 3, 2, 4});
    // One occurrence is removed per value of the argument: the first 2 and the 4 go, the second 2
    // stays, and 7 is ignored.
    m.Enleve(Construit({2, 4, 7}));
    EXPECT_EQ(Valeurs(m), VI({1, 3, 2}));
    // The argument shrinks while it is being read, and the call must still end with an empty list.
    m.Enleve(m);
    EXPECT_EQ(m.Grandeur, 0);
    VerifieStructure(m);

    Liste n = Construit({2, 1, 2, 2});
    n.EnleveSi(EstPair, nullptr);  // consecutive removals, head and tail
    EXPECT_EQ(Valeurs(n), VI({1}));
    VerifieStructure(n);
}

TEST(Liste, EchangeEtMemesElements)
{
    Liste l = Construit({1, 2, 3, 4});
    l.Echange(1, 4);
    EXPECT_EQ(Valeurs(l), VI({4, 2, 3, 1}));
    l.Echange(2, 2);
    // Puts Courant on the third cell, which holds 3, so that the next call swaps it with position
    // 2: 4, 2, 3, 1 becomes 4, 3, 2, 1.
    l.DonneNieme(3);
    l.Echange(0, 2);  // n outside: the current cell (3)
    EXPECT_EQ(Valeurs(l), VI({4, 3, 2, 1}));
    l.Echange(1, 9);  // m outside: nothing
    EXPECT_EQ(Valeurs(l), VI({4, 3, 2, 1}));
    l.Courant = nullptr;
    l.Echange(0, 1);  // no current cell: nothing
    EXPECT_EQ(Valeurs(l), VI({4, 3, 2, 1}));

    // The order of the values plays no part in the comparison.
    EXPECT_TRUE(l.MemesElements(Construit({1, 2, 3, 4})));
    EXPECT_FALSE(l.MemesElements(Construit({1, 2, 3})));
    EXPECT_FALSE(l.MemesElements(Construit({1, 2, 3, 5})));
    // Multiplicity is not compared.
    EXPECT_TRUE(Construit({1, 1, 2}).MemesElements(Construit({1, 2, 2})));
}

TEST(Liste, TronqueEtTransfere)
{
    Liste l = Construit({1, 2, 3, 4});
    // A null cell means no cut, not an empty list.
    l.TronqueApres(nullptr);
    EXPECT_EQ(l.Grandeur, 4);
    l.TronqueApres(l.Debut->suivant);
    EXPECT_EQ(Valeurs(l), VI({1, 2}));
    // The cursor ends on a cell that survives the cut, so it cannot point at a released one.
    EXPECT_EQ(l.Courant, l.Fin);
    VerifieStructure(l);

    Liste autre = Construit({9});
    autre.Courant = autre.Debut;
    l.Courant = l.Debut;
    Cellule* deux = l.Fin;
    // The arguments are the cell before, the cell to move and the destination. The cell joins the
    // tail of the other list, whose own cursor is left alone.
    l.TransfereCellule(l.Debut, deux, &autre);
    EXPECT_EQ(Valeurs(l), VI({1}));
    EXPECT_EQ(Valeurs(autre), VI({9, 2}));
    EXPECT_EQ(autre.Fin, deux);  // moved, not copied
    EXPECT_EQ(autre.Courant, autre.Debut);
    EXPECT_EQ(l.Courant, l.Debut);
    // The cursor on the moved cell does not follow it into the other list.
    l.Courant = l.Debut;
    l.TransfereCellule(nullptr, l.Debut, &autre);
    EXPECT_EQ(l.Courant, nullptr);
    VerifieStructure(l);
    VerifieStructure(autre);
    EXPECT_EQ(Valeurs(autre), VI({9, 2, 1}));
}

TEST(Liste, TransfertEntreOriginesDifferentes)
{
    // Declared before the lists so that it is destroyed after them; the first list's cells live in
    // it.
    Tas tas(512, 512);
    Liste tasListe(&tas);
    Remplis(tasListe, {1, 2});
    Liste tasGeneral = Construit({7});
    // Cells of an arena list cannot join a heap list: the value moves.
    tasListe.TransfereCellule(nullptr, tasListe.Debut, &tasGeneral);
    EXPECT_EQ(Valeurs(tasGeneral), VI({7, 1}));
    EXPECT_EQ(Valeurs(tasListe), VI({2}));
    // Nor can a singly linked cell join a ListeD.
    ListeD d;
    Liste simple = Construit({5});
    // A plain cell has no back link to fill in, so the value goes into a new cell of the right
    // kind.
    simple.TransfereCellule(nullptr, simple.Debut, &d);
    EXPECT_EQ(Valeurs(d), VI({5}));
    VerifieStructure(d);
    VerifieStructure(simple);
}

TEST(Liste, ListeDansUnTas)
{
    Tas tas(1024, 1024);
    // The arena appears twice for two separate choices: the first places the list object in it,
    // the second makes the list take its cells from it.
    Liste* l = new (&tas) Liste(&tas);
    for (int i = 0; i < 50; ++i) l->AjouteFin(V(i));
    Cellule* premiere = l->Debut;
    const uint64_t taille = tas.DonneTailleTotale();
    delete l;  // frees no cell and leaves the object in the arena
    // Reading the cell after the delete is valid because its memory still belongs to the arena.
    EXPECT_EQ(N(premiere->donnee), 0);
    EXPECT_EQ(tas.DonneTailleTotale(), taille);

    // Lists on the heap, and a list in an arena with heap cells, are
    // released without leaks.
    Liste* h = new Liste(V(1), V(2));
    delete h;
    // The object lies in the arena but its cells do not, so the delete must release the cell and
    // leave the object's memory alone.
    Liste* mixte = new (&tas) Liste();
    mixte->AjouteFin(V(3));
    delete mixte;
    // A null arena makes this form of new use the general heap. The cast selects the overload
    // taking a Tas pointer, and the object is later deleted through its base type.
    Liste* nul = new (static_cast<Tas*>(nullptr)) ListeD(V(4));
    delete nul;

    // Removal and truncation in an arena list free nothing.
    Liste enTas(&tas);
    Remplis(enTas, {1, 2, 3, 4});
    enTas.Enleve(V(2));
    enTas.TronqueApres(enTas.Debut);
    EXPECT_EQ(Valeurs(enTas), VI({1}));
}

TEST(Liste, TrieParInsertion)
{
    Liste l = Construit({3, 1, 2});
    l.TrieParInsertion(InfOuEgal);
    EXPECT_EQ(Valeurs(l), VI({1, 2, 3}));
    EXPECT_EQ(N(l.Fin->donnee), 3);
    VerifieStructure(l);

    // Equal keys keep their order.
    Fiche f[] = {{2, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}, {2, 5}};
    Liste fiches;
    for (Fiche& x : f) fiches.AjouteFin(&x);
    fiches.TrieParInsertion(FicheInfOuEgal);
    std::vector<int> rangs;
    for (Cellule* c = fiches.Debut; c; c = c->suivant) rangs.push_back(static_cast<Fiche*>(c->donnee)->rang);
    // Grouped by key: 0 holds rank 4, 1 holds 1 and 3, and 2 holds 0, 2 and 5, with ranks rising
    // inside a group.
    EXPECT_EQ(rangs, std::vector<int>({4, 1, 3, 0, 2, 5}));

    Liste vide;
    vide.TrieParInsertion(InfOuEgal);
    EXPECT_EQ(vide.Grandeur, 0);
}

TEST(Liste, TrisAleatoiresSurLesDeuxSortesDeListes)
{
    // The fixed seed repeats the same lists on each run, so a failure can be reproduced.
    std::mt19937 alea(5);
    for (int essai = 0; essai < 60; ++essai) {
        // Lengths run from 0 to 39 and values from 0 to 9, so a list of more than ten values must
        // contain duplicates.
        const int n = static_cast<int>(alea() % 40);
        std::vector<intptr_t> v(n);
        for (auto& x : v) x = alea() % 10;
        std::vector<intptr_t> attendu = v;
        std::sort(attendu.begin(), attendu.end());

        // Takes the base type, so the same check serves plain and doubly linked lists.
        auto essaie = [&](Liste& l, const char* quoi) {
            VerifieStructure(l);
            EXPECT_EQ(Valeurs(l), attendu) << quoi << " n=" << n;
        };
        Liste a, b, c;
        ListeD da, db, dc;
        for (intptr_t x : v) {
            a.AjouteFin(V(x));
            b.AjouteFin(V(x));
            c.AjouteFin(V(x));
            da.AjouteFin(V(x));
            db.AjouteFin(V(x));
            dc.AjouteFin(V(x));
        }
        a.TrieParInsertion(InfOuEgal);
        essaie(a, "insertion");
        b.TrieABulles(InfOuEgal);
        essaie(b, "bulles");
        // TrieRapide needs a three-way comparison, unlike the other two sorts, which take a
        // yes-or-no order.
        c.TrieRapide(Compare);
        essaie(c, "rapide");
        da.TrieParInsertion(InfOuEgal);
        essaie(da, "insertion D");
        // The extra argument reaches the predicate as sens; being non-zero, it selects ascending
        // order.
        db.TrieABulles([](void* x, void* y, void* sens) { return N(sens) ? N(x) <= N(y) : N(x) >= N(y); }, V(1));
        essaie(db, "bulles D");
        dc.TrieRapide(Compare);
        essaie(dc, "rapide D");
    }
}

TEST(Liste, TrieABullesGardeLOrdreDesEgaux)
{
    Fiche f[] = {{3, 0}, {1, 1}, {3, 2}, {1, 3}, {2, 4}};
    Liste fiches;
    for (Fiche& x : f) fiches.AjouteFin(&x);
    char texte[] = "ordre";
    // The predicate is true only if both extra arguments arrive unchanged, so losing one would
    // upset the order as well.
    fiches.TrieABulles(
        [](void* a, void* b, char* t, void* arg) { return t[0] == 'o' && arg == nullptr && FicheInfOuEgal(a, b); },
        texte, nullptr);
    std::vector<int> rangs;
    for (Cellule* c = fiches.Debut; c; c = c->suivant) rangs.push_back(static_cast<Fiche*>(c->donnee)->rang);
    // Key 1 gives ranks 1 and 3, key 2 gives 4, and key 3 gives 0 and 2.
    EXPECT_EQ(rangs, std::vector<int>({1, 3, 4, 0, 2}));
    VerifieStructure(fiches);
}

// The stable sort gives the bubble sort's order on lists with many equal
// keys, on plain and doubly linked lists, and keeps the cells.
TEST(Liste, TrieStableDonneLOrdreDuTriABulles)
{
    const auto ordre = [](void* a, void* b, void*) {
        return static_cast<Fiche*>(a)->cle <= static_cast<Fiche*>(b)->cle;
    };
    std::vector<Fiche> fiches;
    unsigned graine = 7;
    for (int i = 0; i < 300; ++i) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on platforms with a
        // 32-bit unsigned. The key comes from the upper bits because the low bits of such a
        // generator repeat quickly.
        graine = graine * 1103515245u + 12345u;
        fiches.push_back({static_cast<int>((graine >> 16) % 9), i});
    }
    // Covers the empty list, one cell, the smallest list that can need a swap, and lengths that
    // are not powers of two.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{17}, fiches.size()}) {
        Liste bulles, stable;
        ListeD stableD;
        for (std::size_t i = 0; i < n; ++i) {
            // The lists hold addresses inside the vector, which is already full; growing it from
            // here on could leave them dangling.
            bulles.AjouteFin(&fiches[i]);
            stable.AjouteFin(&fiches[i]);
            stableD.AjouteFin(&fiches[i]);
        }
        // Remembers which cell stood at which position before the sort.
        std::vector<Cellule*> cellules;
        for (Cellule* c = stable.Debut; c; c = c->suivant) cellules.push_back(c);
        // The bubble sort supplies the expected order, as its handling of ties is checked by the
        // test before this one.
        bulles.TrieABulles(ordre, nullptr);
        stable.TrieStable(ordre, nullptr);
        stableD.TrieStable(ordre, nullptr);
        std::vector<int> attendu, obtenu, obtenuD;
        for (Cellule* c = bulles.Debut; c; c = c->suivant) attendu.push_back(static_cast<Fiche*>(c->donnee)->rang);
        std::size_t i = 0;
        for (Cellule* c = stable.Debut; c; c = c->suivant, ++i) {
            obtenu.push_back(static_cast<Fiche*>(c->donnee)->rang);
            // The cells stay in place and the values move between them, so a pointer to a cell may
            // show another value after the sort.
            EXPECT_EQ(c, cellules[i]);
        }
        for (Cellule* c = stableD.Debut; c; c = c->suivant) obtenuD.push_back(static_cast<Fiche*>(c->donnee)->rang);
        EXPECT_EQ(obtenu, attendu) << n;
        EXPECT_EQ(obtenuD, attendu) << n;
        VerifieStructure(stable);
        VerifieStructure(stableD);
    }
}

TEST(Liste, TrieRapideDeListeDDeplaceLesCellules)
{
    ListeD d;
    Remplis(d, {5, 3, 9, 1, 7, 2, 8, 6, 4, 0, 11, 10, 12, 13});
    // Pairs each cell with its value, to tell relinking cells from moving values once the list is
    // sorted.
    std::vector<std::pair<Cellule*, intptr_t>> avant;
    for (Cellule* c = d.Debut; c; c = c->suivant) avant.emplace_back(c, N(c->donnee));
    d.TrieRapide(Compare);
    EXPECT_EQ(Valeurs(d), VI({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    VerifieStructure(d);
    for (auto& [cellule, valeur] : avant) EXPECT_EQ(N(cellule->donnee), valeur);  // each cell kept its value
    // The same on a plain list moves values instead.
    Liste l = Construit({2, 1});
    Cellule* premiere = l.Debut;
    l.TrieRapide(Compare);
    // The same cell is still at the head, but it now holds 1 instead of 2.
    EXPECT_EQ(l.Debut, premiere);
    EXPECT_EQ(Valeurs(l), VI({1, 2}));
}

TEST(Liste, Fusionne)
{
    Liste a = Construit({1, 4, 4, 9});
    Liste b = Construit({0, 2, 3, 4, 10, 11});
    Cellule* zero = b.Debut;
    // Both lists are already in the order of the comparison, which a merge in one pass depends on.
    a.Fusionne(b, Compare);
    EXPECT_EQ(Valeurs(a), VI({0, 1, 2, 3, 4, 4, 4, 9, 10, 11}));
    // The head is the very cell that b had: it was relinked, not copied.
    EXPECT_EQ(a.Debut, zero);
    EXPECT_EQ(a.Grandeur, 10);
    EXPECT_EQ(b.Grandeur, 0);
    // b must let go of its cells, since they now belong to a and would otherwise be released
    // twice.
    EXPECT_EQ(b.Debut, nullptr);
    EXPECT_EQ(b.Fin, nullptr);
    EXPECT_EQ(b.Courant, nullptr);
    VerifieStructure(a);
    // Merging a list with itself must leave it alone; emptying the source would lose the values.
    a.Fusionne(a, Compare);
    EXPECT_EQ(a.Grandeur, 10);

    // Equal values: this list's cells first.
    Fiche f[] = {{1, 0}, {2, 1}, {1, 2}, {2, 3}};
    Liste x, y;
    x.AjouteFin(&f[0]);
    x.AjouteFin(&f[1]);
    y.AjouteFin(&f[2]);
    y.AjouteFin(&f[3]);
    x.Fusionne(y, FicheCompare);
    std::vector<int> rangs;
    for (Cellule* c = x.Debut; c; c = c->suivant) rangs.push_back(static_cast<Fiche*>(c->donnee)->rang);
    // Key 1 gives rank 0 from x, then 2 from y; key 2 gives 1, then 3.
    EXPECT_EQ(rangs, std::vector<int>({0, 2, 1, 3}));

    // Into an empty list.
    Liste vide;
    Liste c = Construit({1, 2});
    vide.Fusionne(c, Compare);
    EXPECT_EQ(Valeurs(vide), VI({1, 2}));
    VerifieStructure(vide);
}

TEST(Liste, FusionneListesDoublesEtOriginesDifferentes)
{
    ListeD a;
    Remplis(a, {1, 5, 9});
    ListeD b;
    Remplis(b, {2, 6, 10});
    a.Fusionne(b, Compare);
    EXPECT_EQ(Valeurs(a), VI({1, 2, 5, 6, 9, 10}));
    VerifieStructure(a);

    // A plain list merged into a ListeD, and heap cells into an arena list:
    // the values come over in cells of the right kind.
    Liste simple = Construit({0, 7});
    a.Fusionne(simple, Compare);
    EXPECT_EQ(Valeurs(a), VI({0, 1, 2, 5, 6, 7, 9, 10}));
    // The source ends up empty even when its values were copied over and its cells could not be
    // reused.
    EXPECT_EQ(simple.Grandeur, 0);
    VerifieStructure(a);

    Tas tas(1024, 1024);
    Liste enTas(&tas);
    Remplis(enTas, {3, 8});
    Liste surTas = Construit({4, 9});
    // Both lists are of the same type here; what prevents relinking is that their cells have
    // different origins.
    enTas.Fusionne(surTas, Compare);
    EXPECT_EQ(Valeurs(enTas), VI({3, 4, 8, 9}));
    EXPECT_EQ(surTas.Grandeur, 0);
}

TEST(Liste, ListeDDoubleChainage)
{
    ListeD d(V(1), V(2));
    Remplis(d, {3, 4, 5});
    VerifieStructure(d);
    EXPECT_EQ(N(d.EnleveDernier()), 5);
    // The cursor moves to the successor of a removed cell, and the last cell has none.
    EXPECT_EQ(d.Courant, nullptr);
    d.EnleveCellule(d.Debut->suivant);  // 2, through its back link
    EXPECT_EQ(Valeurs(d), VI({1, 3, 4}));
    VerifieStructure(d);
    // Puts Courant on 3, so 7 lands behind it. With 0 added in front the list is 0, 1, 3, 7, 4,
    // and removing 3 gives the values checked below.
    d.DonneNieme(2);
    d.InsereApresCourant(V(7));
    d.AjouteDebut(V(0));
    d.Enleve(V(3));
    EXPECT_EQ(Valeurs(d), VI({0, 1, 7, 4}));
    VerifieStructure(d);

    ListeD autre;
    // No cell before is passed, as the back link supplies it.
    d.TransfereCellule(d.Debut->suivant, &autre);
    EXPECT_EQ(Valeurs(d), VI({0, 7, 4}));
    EXPECT_EQ(Valeurs(autre), VI({1}));
    VerifieStructure(d);
    VerifieStructure(autre);
    Liste simple;
    d.TransfereCellule(d.Fin, &simple);  // a doubly linked cell may join a Liste
    EXPECT_EQ(Valeurs(simple), VI({4}));
    VerifieStructure(d);

    ListeD copie(d);
    EXPECT_EQ(Valeurs(copie), VI({0, 7}));
    VerifieStructure(copie);
    // Assignment replaces the old content, so 0 and 7 must leave no trace in the values or the
    // back links.
    copie = autre;
    EXPECT_EQ(Valeurs(copie), VI({1}));
    VerifieStructure(copie);
    d.TronqueApres(d.Debut);
    VerifieStructure(d);
    // The cut after the head left a single cell, so this removal empties the list and the next one
    // returns the marker.
    EXPECT_EQ(N(d.EnleveDernier()), 0);
    EXPECT_EQ(d.EnleveDernier(), ListeSansValeur());
}

TEST(Liste, Pile)
{
    // Adding and removing both work at the head, so the last value in is the first out.
    Pile p;
    p.AjouteDebut(V(1));
    p.AjouteDebut(V(2));
    EXPECT_EQ(N(p.DonnePremier()), 2);
    EXPECT_EQ(N(p.EnlevePremier()), 2);
    EXPECT_EQ(N(p.EnlevePremier()), 1);
    EXPECT_EQ(p.EnlevePremier(), ListeSansValeur());
    // Held through the base type, so the stack is also destroyed through it.
    std::unique_ptr<Liste> tas(new Pile(V(3)));
    EXPECT_EQ(tas->Grandeur, 1);
}

TEST(Liste, PredicatsDeChaines)
{
    char a[] = "abc";
    char b[] = "abd";
    char a2[] = "abc";
    // Two separate arrays with the same text: the predicate compares characters, not addresses.
    EXPECT_TRUE(EgalChaines(a, a2));
    EXPECT_FALSE(EgalChaines(a, b));
    EXPECT_TRUE(OrdreChaines(a, b));
    // The order holds for equal strings, as the sort below expects of its predicate.
    EXPECT_TRUE(OrdreChaines(a, a2));
    EXPECT_FALSE(OrdreChaines(b, a));
    // A null pointer counts as an empty string.
    EXPECT_TRUE(EgalChaines(nullptr, const_cast<char*>("")));

    Liste l;
    l.AjouteFin(b);
    l.AjouteFin(a);
    l.TrieParInsertion(OrdreChaines);
    EXPECT_EQ(l.Debut->donnee, a);
    // The search returns the pointer stored in the list, a, and not the equal string used to look
    // for it.
    EXPECT_EQ(l.TrouvePremier(EgalChaines, a2), a);
}
