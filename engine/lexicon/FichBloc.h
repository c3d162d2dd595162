#pragma once
// The block file of the personal dictionary: a file of 64-byte blocks in
// which byte strings are kept as chains of blocks, with a free list of
// released blocks and a 56-byte header area for the owner.
//
// Block 0 is the header: the number of blocks of the file (block 0
// included), the first free block (0 when none), then the owner's 56 bytes.
// Every other block holds the next block of its chain (0 for the last; in a
// free block, the next free block), the last block of its chain, the payload
// length (1 to 52) and 52 payload bytes. Integers are 32-bit big-endian.
//
// The header is kept in memory while the file is open and written back to
// block 0, then synchronised, after every operation that changes it: that
// write is the moment an operation takes effect. A chain is written into
// free or new blocks before the header names them, so a process stopped in
// the middle of a write leaves a readable file whose earlier chains are
// intact (the blocks taken by the interrupted write are merely lost).
//
// Errors are raised with LeveException in group 39 (see the numbers below);
// opening and creation report through their etat argument instead.

#include <cstdint>
#include <map>

#include "engine/lexicon/Fichier.h"

// One block of a chain, as stored.
struct typBloc {
    unsigned char monSuivant[4];
    unsigned char monDernier[4];
    unsigned char maLongueur[4];
    unsigned char mesOctets[52];

    int32_t DonneSuivant() const { return Lis32(monSuivant); }
    int32_t DonneDernier() const { return Lis32(monDernier); }
    int32_t DonneLongueur() const { return Lis32(maLongueur); }
    void MetsSuivant(int32_t v) { Ecris32(monSuivant, v); }
    void MetsDernier(int32_t v) { Ecris32(monDernier, v); }
    void MetsLongueur(int32_t v) { Ecris32(maLongueur, v); }

    static int32_t Lis32(const unsigned char* p)
    {
        return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
    }
    static void Ecris32(unsigned char* p, int32_t v)
    {
        uint32_t u = static_cast<uint32_t>(v);
        p[0] = static_cast<unsigned char>(u >> 24);
        p[1] = static_cast<unsigned char>(u >> 16);
        p[2] = static_cast<unsigned char>(u >> 8);
        p[3] = static_cast<unsigned char>(u);
    }
};
static_assert(sizeof(typBloc) == 64);

// Block 0, as stored.
struct typEnteteFichBloc {
    unsigned char monNbBlocs[4];
    unsigned char monPremierLibre[4];
    unsigned char mesDonnees[56];
};
static_assert(sizeof(typEnteteFichBloc) == 64);

class FichBloc : public Fichier {
public:
    static constexpr int kTailleBloc = 64;
    static constexpr int kTailleCharge = 52;
    static constexpr int kTailleDonneesEntete = 56;

    // Errors of group 39.
    static constexpr int kErrEcritureEnteteInterdite = 200;  // block <= 0, source not the header
    static constexpr int kErrEcritureBloc = 201;             // closed, block out of the file, > 64 bytes
    static constexpr int kErrLectureEnteteInterdite = 202;   // block <= 0, destination not the header
    static constexpr int kErrLectureBloc = 203;              // closed, block out of the file or missing
    static constexpr int kErrChaineALiberer = 204;           // not the start of a chain in use
    static constexpr int kErrListeLibreBouclee = 205;        // the free list gives a block a second time

    // Etats of the opening and the creation.
    static constexpr short kEtatEchec = 0;
    static constexpr short kEtatAbsent = 1;
    static constexpr short kEtatOuvert = 2;

    // A file of that name in that folder (creator "TeQX", type "DiPe"); not
    // open.
    FichBloc(const plat::URLFichier& dossier, const char* nomMacRoman);
    ~FichBloc() override = default;

    // Opens an existing block file for update when its folder and the file
    // allow it, else for reading; etat kEtatEchec (the folder is missing or
    // the file could not be opened; the object is closed), kEtatAbsent (no
    // such file; nothing opened) or kEtatOuvert. The header is read as it is:
    // the owner checks its own data. Never throws.
    void OuvreFichBloc(short& etat);
    // Creates a new, empty block file (replacing any file of that name) and
    // leaves it open for update: etat kEtatOuvert, or kEtatEchec. Never throws.
    void CreeFichBloc(short& etat);
    // A file opened for reading only, whatever its rights (a reader that
    // must never change it).
    void MetsLectureSeule(bool seule) { maLectureSeule = seule; }
    // When open: closes the file and clears the open and writable flags.
    void FermeFichBloc();

    // Reads block no into bloc. Block 0 may be read only into the in-memory
    // header itself (202 otherwise). 203, with the destination's next and
    // length set to 0, when the file is closed, no is beyond the file's
    // number of blocks or the block is missing from the file.
    void LisBloc(int no, typBloc* bloc);
    // Writes the first taille bytes of source at the start of block no. Block
    // 0 may be written only from the in-memory header (200 otherwise); 201
    // when the file is closed, no is beyond the file's number of blocks or
    // taille is not 0 to 64. A failed system write raises group 37 with the
    // system's error number.
    void EcrisBloc(const void* source, int no, int taille);
    // Writes the in-memory header to block 0 and synchronises the file
    // (unless the flushing is deferred).
    void EcrisEntete();
    // Deferred flushing, for an owner that orders a series of operations
    // itself: while on, the header written after each operation is not
    // flushed. Turning it off flushes the file once (group 37 when that
    // fails). The owner flushes before the write that makes the series take
    // effect (block 0 naming new chains): a crash before it loses free
    // blocks at most, never a chain in use.
    void DiffereSynchronisation(bool differe);
    // Flushes the open file now, deferred or not, after writing the grouped
    // writes (group 37 when that fails).
    void Vide();
    // Grouped writes, for an owner that writes several chains at once:
    // while on, the blocks of the chains written (EcrisChaine) and the
    // header are kept in memory, then written in one pass sorted by block
    // number, a run of consecutive blocks in one call: chains whose blocks
    // interleave in the file cost a few calls, not one per piece. They are
    // written by Vide, by EcrisBloc before its own block, and when the
    // grouping ends (the header then flushed unless the flushing is
    // deferred); reads see them. AbandonneEcrituresGroupees drops them and
    // ends the grouping: the file on disk is as before the grouping began,
    // the header in memory not (the owner opens the file again).
    void GroupeEcritures(bool groupe);
    void AbandonneEcrituresGroupees();

    // The owner's header data: taille bytes at position (0 = its first byte);
    // position + taille must stay within 56 bytes (201 for a write, 203 for a
    // read otherwise). Writing also writes the header to the file.
    void MetsDonneesEntete(const void* source, int taille, int position);
    void DonneDonneesEntete(void* destination, int taille, int position) const;

    // Stores taille bytes as a new chain and answers its first block; 0 when
    // taille <= 0 (the header is written all the same). When a write fails the
    // in-memory header goes back to the one on disk and the error goes on.
    // A damaged free list is refused before anything is written: 203 for a
    // link outside 1 to the number of blocks - 1, 205 for a block it gives a
    // second time.
    int EcrisChaine(const void* source, int taille);
    // Reads the chain that starts at block premier into destination, which
    // holds capacite bytes; answers the number of bytes read. 0 when the chain
    // is damaged (a length outside 1 to 52, a link below 0, more blocks than
    // the file has) or longer than capacite; destination may then hold part of
    // the chain. 203 for a link beyond the file's blocks.
    int LisChaine(void* destination, int capacite, int premier);
    // Puts the whole chain that starts at premier on the free list, whatever
    // its length, in at most two block reads and one block write; 0 does
    // nothing. 204 when premier does not start a chain in use (its last block
    // already links elsewhere, or it is the first free block): releasing it
    // would loop the free list. 203, nothing written, when its last-block
    // field or the free list's head names no block of the file.
    void LibereChaine(int premier);

    int DonneNbBlocs() const { return typBloc::Lis32(monEntete.monNbBlocs); }
    int DonnePremierLibre() const { return typBloc::Lis32(monEntete.monPremierLibre); }

private:
    // Blocks read ahead by LisChaine in one call.
    static constexpr int kBlocsLecture = 128;
    // Grouped writes: blocks of the file between two kept ones at most this
    // far apart are written back with them.
    static constexpr int kPontBlocs = 32;

    // Blocks read ahead: ending with the block asked, or starting with it
    // when it lies above the blocks held.
    struct FenetreBlocs {
        typBloc blocs[kBlocsLecture];
        int debut = 0;
        int fin = 0;  // blocks debut to fin - 1 are held
    };
    // Block bloc from the window, which is read again around it when it does
    // not hold it; the errors of LisBloc when the file does not hold it.
    const typBloc& LisBlocParFenetre(int bloc, FenetreBlocs& fenetre);
    // A block number read from the file (a free-list link, a chain link, a
    // last-block field) names a block of the file other than the header: 203
    // otherwise, before it is used.
    void VerifieLien(int bloc) const;
    // Reads up to nombre blocks from premier (>= 1) in one call, as far as the
    // header's count and the file go; answers the number of whole blocks read.
    int LisBlocs(typBloc* blocs, int premier, int nombre);
    // Writes nombre consecutive blocks from premier (>= 1) in one call, with
    // the checks of EcrisBloc.
    void EcrisBlocs(const typBloc* blocs, int premier, int nombre);

    typBloc* EnteteCommeBloc() { return reinterpret_cast<typBloc*>(&monEntete); }
    void MetsNbBlocs(int n) { typBloc::Ecris32(monEntete.monNbBlocs, n); }
    void MetsPremierLibre(int n) { typBloc::Ecris32(monEntete.monPremierLibre, n); }

    // Writes the blocks kept by the grouping and the header when kept.
    void EcrisEnAttente();
    // The block kept by the grouping, null when none.
    const typBloc* BlocEnAttente(int no) const;

    typEnteteFichBloc monEntete{};
    bool maLectureSeule = false;
    bool maSynchronisationDifferee = false;
    bool mesEcrituresGroupees = false;
    bool monEnteteEnAttente = false;
    std::map<int, typBloc> mesBlocsEnAttente;
};
