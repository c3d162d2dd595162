#pragma once
// The level through which the personal dictionary is read: its trie is the
// user-dictionary trie and its records the personal dictionary's word
// records, both given by the personal dictionary's store whenever it loads.
// Until the store gives them, the level has no data and reads nothing.
//
// The trie is a table of 4-byte cells {code, 24-bit big-endian number}; a
// node is a run of cells starting at a cell index: end entries first (code 0
// for a word's main key, 1 for a secondary form; the number is the record),
// then the letters 2 to 254 in increasing order (the number is the child
// node), closed by 255. A record number is a byte offset in the record heap;
// a record's first four bytes are its morphology word and the low four bits
// of its fifth byte its kind.
//
// The buffers come from a file: every cell, node and record read is checked
// against the buffer's size, and the walks are bounded, so a damaged trie
// gives no word rather than a read outside it or an endless walk.
//
// The walks take the store's reader lock through a nesting counter: the
// first reader of the level takes it, the last releases it. A level is used
// by one thread at a time.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/lexicon/IDicoUsager.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "platform/sys/URLFichier.h"

class Niveau12DeTRIE : public NiveauDeTRIE {
public:
    // The length of a spelling handed by Enumere, its NUL included.
    static constexpr int kTailleGraphie = 200;
    // Codes of the trie's cells.
    static constexpr unsigned char kCodeMotPrincipal = 0;
    static constexpr unsigned char kCodeFormeSecondaire = 1;
    static constexpr unsigned char kCodeFin = 255;

    explicit Niveau12DeTRIE(ServicesAnalex* analex) { monAnalex = analex; }
    // Unregisters the level from its store.
    ~Niveau12DeTRIE() override;

    // The store's node table and the base of its word records (bytes).
    void MetsTrieUsager(const unsigned char* noeuds, uint32_t tailleNoeuds, const unsigned char* enregistrements,
                        uint32_t tailleEnregistrements);
    // Every buffer of the store at once (called by the store under its
    // writer lock).
    void MetsTamponsUsager(const TamponsDicoUsager& tampons);
    // The built-in category of each record kind (the low four bits of a
    // record's fifth byte); the lexicon compiler writes the same table.
    static constexpr std::array<uint16_t, 16> kCategoriesSortes = {0,  51, 35, 1, 45, 68, 68, 151,
                                                                   35, 0,  0,  0, 0,  0,  0,  0};
    // The 16 categories that the low four bits of a record's fifth byte
    // choose; null restores the built-in table. A table of zeros alone (no
    // categories given) is taken as null.
    void MetsCategories(const uint16_t* categories);

    bool EstCoupureAdmise(const char*, const char*, const char*) const override { return true; }
    bool EstCoupureAdmise2(const char*, const char*, const char*) const override { return true; }
    // The category of the record at a byte offset: the low four bits of its
    // fifth byte through the category table; -1 when the record lies
    // outside the records or is shorter than its morphology word and kind
    // byte.
    int LisCategorie(int* position, int* valeur, bool* drapeau) const override;
    // The record's first (big-endian 32-bit) word (0 when outside).
    uint32_t LisValeurCodee(int* position, int mode) const override;

    // ---- Opening and closing through the store

    // Gets the installed store, registers the level with it (once) and asks
    // it to open the named file of the folder; the store hands the level its
    // buffers when the file loads. Raises what the store's opening raises;
    // nothing without an installed store.
    void OuvreDicoUsager(const plat::URLFichier& dossier, const char* nom);
    // Releases the store's file.
    void FermeDicoUsager();
    // Opens the personal dictionary of the folder with the recovery of a
    // damaged file from its backups; false when it stays closed for the
    // session. Never throws.
    bool OuvreDicoPerso(const plat::URLFichier& dossier);
    // The store this level is registered with (null before the opening).
    IDicoUsager* DonneDicoUsager() const { return monDicoUsager; }
    // The store that registers the level (called by the store).
    void MetsDicoUsager(IDicoUsager* dico) { monDicoUsager = dico; }
    // The store unregisters the level or goes away: the level forgets it and
    // its buffers.
    void OublieDicoUsager(IDicoUsager* dico);

    // ---- Reader lock

    void VerrouilleLecture();
    void DeverrouilleLecture();
    // The reader lock without waiting for a writer of the store (nested in a
    // lock already held, it is granted): false, nothing taken, while the
    // store is being opened or reloaded.
    bool EssaieVerrouilleLecture();
    int DonneNbVerrous() const { return monNbVerrous; }
    // Holds the reader lock for a scope (released on exceptions too).
    class VerrouLecture {
    public:
        explicit VerrouLecture(Niveau12DeTRIE& niveau) : monNiveau(niveau) { monNiveau.VerrouilleLecture(); }
        ~VerrouLecture() { monNiveau.DeverrouilleLecture(); }
        VerrouLecture(const VerrouLecture&) = delete;
        VerrouLecture& operator=(const VerrouLecture&) = delete;

    private:
        Niveau12DeTRIE& monNiveau;
    };

    // ---- Walks (each under the reader lock)

    // Follows the letters of mot (bytes 2 to 254) from the root: false at the
    // first missing letter (or a byte that is not a letter); else *noeud is
    // the node reached. *finsCroisees tells whether a node passed before the
    // last letter holds end entries (a shorter word ends on the path).
    bool ChercheChemin(const unsigned char* mot, int longueur, int* noeud, bool* finsCroisees);
    // The end entries of a node, in order: up to max codes and numbers (either
    // pointer may be null); the number given, at most max.
    int LisFins(int noeud, unsigned char* codes, int32_t* numeros, int max);
    // Calls rappel for every main key (code 0) below a node, in trie order,
    // with its spelling (NUL-terminated, at most kTailleGraphie - 1 bytes),
    // its length and its record. Answers the number of words given.
    using RappelMot = std::function<void(const char* graphie, int longueur, int32_t enregistrement)>;
    int Enumere(int noeud, const RappelMot& rappel);

    // The cell k of a node (0 its first): its code (0 and 1 an end entry, 2
    // to 254 a letter) and number (a record, or the letter's node). False
    // past the node's end mark or the table. The caller holds the reader
    // lock.
    bool LisCelluleNoeud(int noeud, int k, unsigned char* code, int32_t* numero) const;

    int DonneRacineUsager() const { return maRacine; }
    // Record n (byte offset) and string n of the store's heaps; null when
    // outside them (a string must also end inside its heap).
    const unsigned char* DonneEntreeDicoUsager(int n) const;
    const char* DonneChaineDicoUsager(int n) const;
    // The length of record n (byte offset): the heap writes each block after
    // its 2-byte big-endian size. False when that size is missing, shorter
    // than `minimum` or runs past the heap: the record is malformed and none
    // of its fields is read.
    bool DonneLongueurEnregistrement(int n, uint32_t minimum, uint32_t* longueur) const;

private:
    bool PremierMot(int position, uint32_t* mot) const;
    // The code and number of cell index, false when outside the table.
    bool LisCellule(int64_t index, unsigned char* code, int32_t* numero) const;
    void EnumereDepuis(int noeud, int profondeur, char* graphie, const RappelMot& rappel, int* nbMots,
                       int64_t* budget) const;

    const unsigned char* mesNoeuds = nullptr;
    uint32_t maTailleNoeuds = 0;
    const unsigned char* mesEnregistrements = nullptr;
    uint32_t maTailleEnregistrements = 0;
    const unsigned char* mesChaines = nullptr;
    uint32_t maTailleChaines = 0;
    int32_t maRacine = 0;
    const uint16_t* mesCategories = nullptr;
    IDicoUsager* monDicoUsager = nullptr;
    int monNbVerrous = 0;
    int32_t monReserve = 0;
};
