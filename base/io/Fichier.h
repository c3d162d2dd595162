#pragma once
// The base library's portable file: a byte stream over a standard file
// stream that reads and writes bytes, reads text lines in the file's encoding
// and detects a byte-order mark. Readers of the data files open their files
// in read mode 2 with encoding 0 and assemble their integers byte by byte.
//
// Open modes: 2 read (binary input); 1 write (binary output, truncated);
// 1 + 4 append; without 1 or 2 the open fails. Positions refer to the
// reading side in mode 2 exactly, to the writing side otherwise.
//
// A file is used by one thread at a time.

#include <fstream>
#include <memory>

#include "base/text/FluxEntree.h"
#include "base/text/FluxSortie.h"
#include "base/text/TamponMemoire.h"
#include "base/text/UniChaine.h"
#include "base/text/UniChemin.h"

namespace bdx {

class Fichier : public FluxEntree, public FluxSortie {
public:
    // A closed file: no stream, empty path, mode 0, encoding 0.
    Fichier();
    // The same, then Ouvre with the four arguments.
    Fichier(const UniChemin& chemin, int mode, UniChaine::eCodage codage = UniChaine::kCodageMacRoman,
            bool sansBOM = false);
    ~Fichier() override;

    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;

    // ---- Stream contract

    // True when a read went past the last byte.
    bool EstALaFin() override;
    // The reading position in mode 2, else the writing position; -1 when the
    // stream cannot tell.
    long DonnePosition() override;
    // The next byte; 0xFF at the end, with the end and failure indications set.
    unsigned char Donne() override;
    // Reads n bytes (in pieces of at most 2^31 - 1); returns the count read.
    unsigned long Donne(unsigned long n, unsigned char* destination) override;
    void PositionneAuDebut() override;
    void Positionne(unsigned long n) override;
    void PositionneALaFin() override;

    // ---- Opening and closing

    // Creates the stream on the stored path and mode; when it is good, the
    // mode is exactly 2 and sansBOM is false, reads the byte-order mark
    // (LisBOM with changeCodage).
    virtual void Init(bool sansBOM, bool changeCodage);
    // Stores the path, the mode and the encoding, then Init(sansBOM, false).
    // Called on a closed file.
    virtual void Ouvre(const UniChemin& chemin, int mode, UniChaine::eCodage codage = UniChaine::kCodageMacRoman,
                       bool sansBOM = false);
    // Closes and deletes the stream; the file may be opened again.
    virtual void Ferme();
    // True when a stream exists with no end, failure or error indication.
    virtual bool EstEnBonEtat();

    // ---- Reading

    // What the stream can give at once, at most n bytes (for a file: what
    // remains, up to n); 0 at the end.
    virtual unsigned long DonneLePlus(unsigned long n, unsigned char* destination);
    // Puts the last byte read back.
    virtual void RetireDonne();
    // The next text line in the file's encoding (CR LF, LF or CR end it; the
    // line end is not part of the text); false when there is none.
    virtual bool DonneLigne(UniChaine& ligne);
    // The next line as bytes: at most taille - 1 bytes up to a line feed
    // (consumed, not stored), terminated by 0; true when a byte was consumed.
    // After a line that did not fit, the next call throws std::runtime_error.
    virtual bool DonneLigne(char* tampon, long taille);

    // The whole file in a new array of exactly its size (freed by the caller
    // with delete[]); *taille receives the size. Null when the size cannot be
    // told.
    unsigned char* DonneToutLeFichier(long* taille);
    // The whole file followed by a 0 byte in a new array (freed with delete[]);
    // *taille, when given, receives the number of bytes read. A size that
    // cannot be told gives an empty text.
    char* DonneToutLeTexte(long* taille);

    // ---- Writing

    void Mets(unsigned char octet) override;
    // Writes the bytes one by one while the stream is good; returns how many
    // were written.
    unsigned long Mets(unsigned char const* octets, unsigned long n) override;
    // Writes n bytes at once.
    virtual void Ecris(char const* octets, long n);
    // The text converted to the file's encoding, without terminator.
    Fichier& operator<<(const UniChaine& texte);
    Fichier& operator<<(double valeur);
    Fichier& operator<<(long valeur);
    Fichier& operator<<(int valeur) { return *this << static_cast<long>(valeur); }
    Fichier& operator<<(Fichier& (*manipulateur)(Fichier&)) { return manipulateur(*this); }

    // Precision of later floating-point output.
    void MetsPrecision(int precision);
    // Fixed notation for later floating-point output.
    void MetsNotationFixe();
    // Writes the buffered bytes out.
    void Vide();

    // ---- Byte-order mark and helpers

    // Examines the first bytes: a UTF-8 or UTF-16 mark is skipped (and, with
    // changeCodage, sets the encoding to 3 or 4); without a mark the reading
    // position returns to 0 (and, with changeCodage, the encoding becomes 0).
    void LisBOM(bool changeCodage);
    // A new C string (freed with delete[]) holding the UTF-8 mark EF BB BF;
    // longueur receives 3.
    static char* DonneBOMUTF8(int& longueur);
    // Deletes the file at the path; true on success.
    static bool SupprimeFichier(const UniChemin& chemin);
    // True when the path exists; *estDossier, when given, then receives whether
    // it is a folder.
    static bool FichierExiste(const UniChemin& chemin, bool* estDossier = nullptr);

    const UniChemin& DonneChemin() const { return monChemin; }
    int DonneMode() const { return monMode; }
    UniChaine::eCodage DonneCodage() const { return monCodage; }
    void MetsCodage(UniChaine::eCodage codage) { monCodage = codage; }

protected:
    std::unique_ptr<std::fstream> monFlux;
    UniChemin monChemin;
    int monMode = 0;
    UniChaine::eCodage monCodage = UniChaine::kCodageMacRoman;
    TamponMemoire maLigne{256};
};

// Writes a line feed and flushes.
Fichier& endl(Fichier& fichier);
// Fixed notation for later floating-point output.
Fichier& fixed(Fichier& fichier);

// Precision for later floating-point output: fichier << setprecision(3).
struct Precision {
    int valeur;
};
inline Precision setprecision(int valeur)
{
    return Precision{valeur};
}
inline Fichier& operator<<(Fichier& fichier, Precision precision)
{
    fichier.MetsPrecision(precision.valeur);
    return fichier;
}

}  // namespace bdx
