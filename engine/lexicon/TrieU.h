#pragma once
// The letter trie of the personal dictionary's words, kept in a heap of
// 4-byte units (GestBloc) so that it is saved and reloaded as one image.
//
// A node is a block of at least 2 units; each unit is an entry: byte 0 a
// code, bytes 1 to 3 a 24-bit big-endian number. Codes 0 and 1 are end
// entries (the number is the caller's value, the code the caller's mark),
// 2 to 254 letters (the number is the unit of the child node), 255 ends the
// node. In a node come the end entries first (the most recently added
// first), then the letters in ascending order, then the terminator. A word is
// present with value v and mark m when the node reached after its last letter
// holds the end entry {m, v}. The last two bytes of a node's last unit hold
// the size of the block after it and are never written by the trie.
//
// Words are the Mac Roman bytes given to AjouteMot; SupprimeMot lowers its
// argument before searching. Errors are raised with LeveException in group
// 39 (numbers below) and group 4 when the heap cannot grow.

#include <cstdint>

#include "engine/lexicon/GestBloc.h"

class TrieU : public GestBloc {
public:
    // Errors of group 39.
    static constexpr int kErrMotInvalide = 401;      // value 0, not NUL-terminated, 200 bytes or more
    static constexpr int kErrNoeudNul = 402;         // node 0 or negative length while removing
    static constexpr int kErrMarque = 404;           // the end entry with the value has another mark
    static constexpr int kErrMotAbsent = 405;        // a letter of the word is not in its node
    static constexpr int kErrNoeudVide = 406;        // node without any entry before its terminator
    static constexpr int kErrAllocation = 407;       // the heap returned a unit <= 0
    static constexpr int kErrBranche = 408;          // the link to fill is not empty, or negative length
    static constexpr int kErrBrancheDeplacee = 409;  // a new two-unit node had to move
    static constexpr int kErrNoeud = 410;            // node 0
    static constexpr int kErrInsertion = 411;        // node 0 or position outside the node
    static constexpr int kErrTailleNoeud = 412;      // the node's block is smaller than its entries
    // Error of group 4.
    static constexpr int kErrPlaceMot = 400;  // the heap cannot grow before an insertion

    // Codes of the entries.
    static constexpr unsigned char kCodeFin = 255;
    static constexpr unsigned char kPremiereLettre = 2;
    // Words handled are shorter than this many bytes.
    static constexpr int kLongueurMaxMot = 200;
    // Largest value of an end entry.
    static constexpr int kValeurMax = 0xFFFFFF;

    TrieU();
    ~TrieU() override = default;

    // Adds the end entry {marque, valeur} at the end of the word's path, after
    // making sure that the heap has room for the whole insertion (4/400 when it
    // cannot grow). A word already present with another value gains a second
    // end entry, in front of the older one. False, with nothing changed, for a
    // word that the trie cannot hold: a length outside 0 to 199, a byte 0, 1 or
    // 255, a mark other than 0 or 1, a value outside 0 to 0xFFFFFF.
    bool AjouteMot(const unsigned char* mot, int longueur, int valeur, char marque);
    // Removes the end entry of value valeur at the end of the word's path
    // (lowered first) and frees the nodes left empty. 401 when valeur is 0, the
    // word is not NUL-terminated at its length or has 200 bytes or more; 405
    // when the word is absent; 404 when the entry has another mark. Nothing
    // changes when an error is raised while the path is searched.
    void SupprimeMot(const char* mot, int longueur, int valeur, char marque);

    // *position := the number of entries before the first entry whose code is
    // >= code; true when that entry's code is code (never for the terminator).
    bool ChercheLettre(int noeud, unsigned char code, int* position) const;
    // The entries of the node, its terminator included.
    int CompteEntrees(int noeud) const;

    // ---- Reading the trie

    // The node reached from the root by the word's bytes as stored; 0 when a
    // letter is missing.
    int TrouveNoeud(const unsigned char* mot, int longueur) const;
    // Code and number of entry index of a node (index below CompteEntrees).
    unsigned char DonneCode(int noeud, int index) const;
    int DonneNombre(int noeud, int index) const;

    int DonneRacine() const { return maRacine; }
    // The root of a reloaded image.
    void MetsRacine(int racine) { maRacine = racine; }

    // ---- Steps of the insertion and removal

    // A node of nb units, empty (its first entry is the terminator).
    int AlloueNoeud(int nb);
    // Inserts {code, lien} at position, moving the node to a block one unit
    // larger when it is full (*noeud follows it, *deplace tells).
    void InsereEntree(unsigned char code, int lien, int* noeud, int position, bool* deplace);
    // Builds the nodes of a suffix that is not in the trie yet, from its end;
    // *noeud (which must be 0) receives the node of mot[0].
    void CreeBranche(const unsigned char* mot, int longueur, int valeur, char marque, int* noeud);
    // Inserts the word from *noeud; *change tells whether *noeud changed.
    void InsereMot(const unsigned char* mot, int longueur, int valeur, int* noeud, char marque, bool* change);
    // Removes the end entry of the word from *noeud, freeing emptied nodes (the
    // node freed last sets *noeud to 0).
    void EnleveMot(const unsigned char* mot, int longueur, int* noeud, int valeur, char marque);

private:
    unsigned char* Entree(int noeud, int index) { return DonneAdresse(noeud + index); }
    const unsigned char* Entree(int noeud, int index) const { return DonneAdresse(noeud + index); }
    void EcrisEntree(int noeud, int index, unsigned char code, int lien);
    // The block size of a node after checking that it lies inside the heap.
    int TailleNoeud(int noeud) const;

    int maRacine = 0;
    int maReserve = 2000;
};
