#pragma once
// Singly linked list of untyped, pointer-sized values. A list owns its cells,
// never its values: it stores, moves and compares them for identity only.
// Cells come from the general heap, or from an arena (Tas) when one is given;
// arena cells are never freed one by one.
//
// The value -1 (all bits set, see ListeSansValeur) is the no-value answer of
// every look-up, and a cell holding it ends every search and walk that reads
// values, so -1 is not stored as a value.
//
// Most operations move the cursor Courant; each one says how.

#include "base/containers/Cellule.h"

#include <cstddef>
#include <cstdint>
#include <new>

class Tas;
class IterListe2;

// The no-value answer of value look-ups: the pointer with all bits set.
inline void* ListeSansValeur() noexcept
{
    return reinterpret_cast<void*>(~std::uintptr_t{0});
}

inline bool EstSansValeur(const void* v) noexcept
{
    return reinterpret_cast<std::uintptr_t>(v) == ~std::uintptr_t{0};
}

class Liste {
public:
    // Predicate over a value and the caller's argument.
    using Predicat = bool (*)(void* valeur, void* argument);
    using PredicatTexte = bool (*)(void* valeur, char* texte, void* argument);
    using Fonction = void (*)(void* valeur, void* argument);
    // Order predicates: true when a may stay before b.
    using Ordre = bool (*)(void* a, void* b);
    using OrdreArg = bool (*)(void* a, void* b, void* argument);
    using OrdreTexte = bool (*)(void* a, void* b, char* texte, void* argument);
    // Negative when a goes before b, 0 when equal, positive otherwise.
    using Comparaison = int (*)(void* a, void* b);

    Liste();
    explicit Liste(Tas* tas);
    explicit Liste(void* valeur);
    Liste(void* premiere, void* seconde);
    Liste(const Liste& autre);
    Liste(const Liste& autre, Tas* tas);
    Liste& operator=(const Liste& autre);

    // Elementary operations (overridden by ListeD to keep its back links).
    // Inserts a cell holding the value between prec (null: at the head) and
    // suiv, which must follow prec; Courant = the new cell.
    virtual Cellule* InsereCellule(Cellule* prec, void* valeur, Cellule* suiv);
    // Removes the cell that follows prec (null: the head); Courant = its
    // successor, which is returned.
    virtual Cellule* EnleveCellule(Cellule* prec, Cellule* cellule);
    virtual void RemplaceDonnee(Cellule* cellule, void* valeur);
    virtual ~Liste();
    // Removes every cell after the given one; Courant = that cell.
    virtual void TronqueApres(Cellule* cellule);
    // Links a detached cell at the end; Courant unchanged.
    virtual void AjouteCelluleFin(Cellule* cellule);
    // Detaches the cell that follows prec and appends it to the other list.
    virtual void TransfereCellule(Cellule* prec, Cellule* cellule, Liste* autre);

    // Values.
    Cellule* AjouteFin(void* valeur);
    Cellule* AjouteDebut(void* valeur);
    Cellule* InsereApresCourant(void* valeur);
    Cellule* InsereTrie(void* valeur, IterListe2& iterateur);
    Cellule* InsereSelon(void* valeur, Predicat predicat, void* argument);
    Cellule* InsereSelon(int position, void* valeur, Predicat predicat, void* argument);
    Liste& AjouteFin(const Liste& autre);
    void InsereListeDebut(const Liste* autre);
    Cellule* AjouteSiAbsent(void* valeur);
    void AjouteAbsents(const Liste& autre);
    void* DonnePremier();
    void* DonneDernier();
    void* DonneCourant() const;
    void* DonneNieme(int n);
    Cellule* Suivant();
    void RepositionneAuDebut();
    bool Contient(void* valeur);
    void* TrouvePremier(Predicat predicat, void* argument);
    void PourChaque(Fonction fonction, void* argument) const;
    void* Enleve(void* valeur);
    Liste& Enleve(const Liste& autre);
    void* EnlevePremierSi(Predicat predicat, void* argument);
    void EnleveSi(Predicat predicat, void* argument);
    void EnleveSi(PredicatTexte predicat, char* texte, void* argument);
    void* EnlevePremier();
    void Echange(int n, int m);
    bool MemesElements(const Liste& autre) const;
    void Vide();

    // Sorting and merging; no cell is allocated.
    void TrieParInsertion(Ordre ordre);
    void TrieABulles(Ordre ordre);
    void TrieABulles(OrdreArg ordre, void* argument);
    void TrieABulles(OrdreTexte ordre, char* texte, void* argument);
    // The order TrieABulles gives (a stable sort: values that may stay in
    // either order keep theirs) in n log n, for an order that is a total
    // preorder (ordre(a, b) || ordre(b, a) always, and transitive). The
    // values move between the cells; the cells stay.
    void TrieStable(OrdreArg ordre, void* argument);
    void TrieRapide(Comparaison comparaison);
    void Fusionne(Liste& autre, Comparaison comparaison);

    // Lists are placed with new (tas) Liste(tas), or plainly on the heap.
    // delete gives the object's memory back to the heap when it came from
    // there and leaves arena memory in its arena.
    static void* operator new(std::size_t n);
    static void* operator new(std::size_t n, Tas* tas);
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, Tas* tas) noexcept;
    static void operator delete(void*, void*) noexcept {}

    Cellule* Debut = nullptr;
    Cellule* Fin = nullptr;
    Cellule* Courant = nullptr;
    int32_t Grandeur = 0;
    Tas* MonTas = nullptr;

protected:
    void LibereCellule(Cellule* cellule);
    bool EstDouble() const;
    // Sets every back link of a ListeD after the forward links were relinked.
    void RelieArriere();
    Cellule* DonneCelluleNieme(int n) const;
    bool ChercheValeur(void* valeur) const;
    bool AccepteCellulesDe(const Liste& source) const;
    template <typename Ordonne>
    void TrieABullesSelon(Ordonne ordonne);
};
