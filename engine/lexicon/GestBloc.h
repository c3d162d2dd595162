#pragma once
// A heap of numbered units in one growable buffer, which can be saved and
// reloaded as a flat byte image: every reference inside it is a unit number,
// never an address.
//
// Unit n starts at byte n x the unit size. Unit 0 is never handed out (0
// means "none" in every link): the owner starts the heap with a reserved
// prefix of at least one unit. A block starting at unit n has a size in units
// (1 to 65,534) stored big-endian in the two bytes just before it, which are
// the last two bytes of the unit before it. A free block keeps its size and
// holds two 24-bit big-endian unit numbers, the previous and the next free
// block. Allocation is best fit over the whole free list, with a tolerance:
// a free block at most maTolerance units larger than asked is handed out
// whole; otherwise a new block is carved from the free room at the end.
// Free blocks are never merged and the room at the end never shrinks.
//
// Because the buffer may come from a damaged file, every size and link read
// from it is checked against the units in use before it is followed; a check
// that fails raises LeveException(39, ...) instead of reading outside the
// buffer or looping. A heap is used by one thread at a time.

#include <cstdint>

class GestBloc {
public:
    // Errors of group 39.
    static constexpr int kErrMetsTaille = 301;   // unit < 1 (or out of the heap) or size > 65,534
    static constexpr int kErrDonneTaille = 302;  // unit <= 0, or the block is not inside the heap
    static constexpr int kErrLienLibre = 303;    // a free-list link outside the heap, or a looping list
    // Error of group 4.
    static constexpr int kErrPlaceFin = 304;  // no room at the end for a new block

    // Largest size of a block, in units.
    static constexpr int kTailleMaxBloc = 0xFFFE;
    // Largest size of the buffer, in bytes.
    static constexpr int kTailleMaxTampon = 0xFFFE0A;

    GestBloc(int increment, int tolerance, int tailleUnite, int supplement, int minimum);
    virtual ~GestBloc();

    GestBloc(const GestBloc&) = delete;
    GestBloc& operator=(const GestBloc&) = delete;

    // A new heap of octetsUtilises + octetsLibres zero bytes (any previous
    // buffer is freed): monPremierLibre := premierLibre, octetsUtilises /
    // unit size units in use, octetsLibres bytes of room after them. The owner
    // then copies a saved image into the used part when it reloads a heap.
    // Throws an int (no error group) when the sizes are negative or too large
    // or the buffer cannot be allocated.
    void Initialise(int octetsUtilises, int premierLibre, int octetsLibres);

    // Makes sure that max(requis, the minimum) bytes are free at the end,
    // growing the buffer by one increment when they are not; false when that
    // would pass kTailleMaxTampon bytes or the memory is refused (the heap is
    // then unchanged). One call grows by one increment only.
    bool Agrandis(int requis);

    // A block for nb units' worth of data (plus the supplement, at least the
    // minimum); answers its unit number. The content of a reused block is what
    // it held before. 4/304 when a block must be carved and the room at the
    // end is too small.
    int Alloue(int nb);
    // Puts the block at no on the free list; no <= 0 does nothing.
    void Libere(int no);
    // Frees aLiberer when it is > 0, then allocates taille bytes (taille + 1
    // when termine, the copy then ending with a NUL) and copies the bytes.
    int AlloueEtCopie(const void* source, int taille, bool termine, int aLiberer);

    // Size in units of the block at no.
    uint16_t DonneTaille(int no) const;
    void MetsTaille(int no, int taille);
    // The free-block links.
    int DonnePrecedent(int no) const;
    int DonneSuivant(int no) const;
    void MetsPrecedent(int no, int valeur);
    void MetsSuivant(int no, int valeur);

    // The address of unit no (inside the buffer; no is not checked).
    unsigned char* DonneAdresse(int no) { return monTampon + static_cast<long>(no) * maTailleUnite; }
    const unsigned char* DonneAdresse(int no) const { return monTampon + static_cast<long>(no) * maTailleUnite; }

    // The image to save: the first DonneTailleImage() bytes of the buffer,
    // with DonnePremierLibre() kept beside it by the owner.
    unsigned char* DonneTampon() { return monTampon; }
    const unsigned char* DonneTampon() const { return monTampon; }
    int DonneTailleImage() const { return monNbUnites * maTailleUnite; }
    int DonnePremierLibre() const { return monPremierLibre; }
    int DonneOctetsLibres() const { return mesOctetsLibres; }
    int DonneNbUnites() const { return monNbUnites; }
    int DonneTailleUnite() const { return maTailleUnite; }

protected:
    // Raises 39/302 unless a block of at least one unit starts at no and lies,
    // with its size, inside the units in use.
    void VerifieBloc(int no) const;

    unsigned char* monTampon = nullptr;
    int maTolerance;
    int monIncrement;
    int monPremierLibre = 0;
    int mesOctetsLibres = 0;
    int monNbUnites = 0;
    int maTailleUnite;
    int monSupplement;
    int monMinimum;

private:
    // Raises 39/303 unless a free-list link is 0 or a unit in use.
    void VerifieLien(int lien) const;
    // Size of the buffer in bytes (used part and free room).
    long TailleTampon() const { return static_cast<long>(monNbUnites) * maTailleUnite + mesOctetsLibres; }
};

// Stores the low 24 bits of valeur big-endian in three bytes.
void Ecris24Bits(void* destination, int valeur);
// The 24-bit big-endian number of three bytes.
int Lis24Bits(const void* source);
