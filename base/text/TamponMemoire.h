#pragma once
// A growable byte buffer in memory that is both an input and an output
// stream. One cursor serves reading and writing; every write leaves the end
// of the data at the cursor. The buffer may borrow bytes that it does not
// own; growing such a buffer moves the content into storage of its own.
//
// A buffer is used by one thread at a time.

#include <cstdint>

#include "base/text/FluxEntree.h"
#include "base/text/FluxSortie.h"

class UniChemin;

namespace bdx {

class TamponMemoire : public FluxEntree, public FluxSortie {
public:
    // Owned storage of the given size; position 0, no data.
    // Callers usually create their buffers with 256 bytes.
    explicit TamponMemoire(unsigned long capacite);
    // Borrows the given bytes (never freed by this buffer): capacity and data
    // end are the given size, position 0. A null pointer or a negative size
    // gives an empty buffer.
    TamponMemoire(char* octets, long taille);
    // An independent copy with storage of its own: same position, data end,
    // capacity and bytes.
    TamponMemoire(const TamponMemoire& autre);
    // The whole content of a file (a byte-order mark included) followed by a
    // 0 byte that is not counted: capacity and data end are the number of
    // bytes read, position 0. Empty (capacity 0) when the file cannot be
    // read. Defined with the file class (TamponMemoireFichier.cpp).
    explicit TamponMemoire(const ::UniChemin& chemin);
    TamponMemoire& operator=(const TamponMemoire& autre);
    ~TamponMemoire() override;

    // Stream contract.
    bool EstALaFin() override;
    long DonnePosition() override;
    // Reads the byte at the cursor and advances. Past the end of the data it
    // answers 0 and the cursor stays where it is.
    unsigned char Donne() override;
    unsigned long Donne(unsigned long n, unsigned char* destination) override;
    void PositionneAuDebut() override;
    // Moves the cursor to n, counted from the start; the storage grows when
    // n is at or beyond the capacity. The data end is unchanged.
    void Positionne(unsigned long n) override;
    void PositionneALaFin() override;

    // Position 0 and no data; the storage and its capacity stay.
    virtual void Vide();
    // Stores a 0 byte at the cursor (not counted in the data) and returns the
    // storage, so that the text written so far reads as a C string.
    virtual char* DonneChaineC();
    // The storage (null while the capacity is 0).
    virtual unsigned char* DonneDonnees();
    const unsigned char* DonneDonnees() const { return monTampon; }
    // Writes one byte at the cursor and advances; the data ends there.
    void Mets(unsigned char octet) override;
    // Writes n bytes at the cursor and advances; the data ends there.
    // Returns the number written (0 for a null source).
    unsigned long Mets(unsigned char const* octets, unsigned long n) override;
    virtual unsigned long Mets(char const* octets, unsigned long n);

    // Writes a NUL-terminated string without its terminator; returns this
    // buffer so that calls can be chained. A null pointer writes nothing.
    TamponMemoire& Ecris(char const* texte);

    // The same as Positionne.
    void MetsPosition(unsigned long n);

    // New owned storage of the given size, keeping the content. A size not
    // larger than the capacity changes nothing: a buffer never shrinks.
    void Agrandir(unsigned long taille);
    // Doubles the capacity (a buffer of capacity 0 gets one byte).
    void Agrandir();

    // A new buffer, deleted by the caller, that borrows this buffer's storage:
    // same storage, capacity and data end, position 0. It must not outlive
    // this buffer nor be used after this buffer grows.
    TamponMemoire* CopieEnPartageantDonnees();

    // Number of meaningful bytes (the end of the data).
    long DonneTaille() const { return static_cast<long>(maFinDonnees); }
    // Size of the storage in bytes.
    long DonneCapacite() const { return static_cast<long>(maCapacite); }

private:
    // Replaces the storage with owned storage of the given size (larger than
    // the capacity) and copies n bytes from source at the cursor before the
    // old storage is released, so that a source inside the old storage
    // stays readable.
    void Reloge(std::int64_t taille, const unsigned char* source = nullptr, std::int64_t n = 0);
    void Libere();

    std::int64_t maPosition;    // index of the next byte read or written
    std::int64_t maFinDonnees;  // number of meaningful bytes
    std::int64_t maCapacite;    // size of the storage in bytes
    unsigned char* monTampon;   // the storage
    bool monTamponEmprunte;     // storage belongs to someone else
};

}  // namespace bdx
