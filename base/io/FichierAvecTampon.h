#pragma once
// A bdx::Fichier with a window buffer of a size chosen by its creator and a
// logical position of its own: reads are served from the window, which is
// refilled from the file at the logical position; moves of the position cost
// nothing until the next read. Writes are collected in the window and written
// out when it is full and when the file is closed (writers write
// sequentially and never move the position).

#include <cstdint>
#include <memory>

#include "base/io/Fichier.h"

namespace bdx {

class FichierAvecTampon : public Fichier {
public:
    // Opens the file as Fichier's constructor does (a byte-order mark is
    // skipped), with a window of tailleTampon bytes (at least 1); the position
    // is the stream's (just after a mark, else 0).
    FichierAvecTampon(const UniChemin& chemin, int mode, unsigned long tailleTampon,
                      UniChaine::eCodage codage = UniChaine::kCodageMacRoman, bool sansBOM = false);
    // A closed file with a window of the given size (at least 1), to be opened
    // with Ouvre.
    explicit FichierAvecTampon(unsigned long tailleTampon);
    // Writes pending bytes out (write modes), then closes.
    ~FichierAvecTampon() override;

    // Not supported: throws bdx::exceptions::OperationInvalide (callers know
    // the sizes they read).
    bool EstALaFin() override;
    long DonnePosition() override;
    // The byte at the position, refilling the window when needed; 0 when
    // nothing more can be read (the position then stays).
    unsigned char Donne() override;
    unsigned long Donne(unsigned long n, unsigned char* destination) override;
    void PositionneAuDebut() override;
    void Positionne(unsigned long n) override;
    // The position becomes the file's size.
    void PositionneALaFin() override;

    void Ouvre(const UniChemin& chemin, int mode, UniChaine::eCodage codage = UniChaine::kCodageMacRoman,
               bool sansBOM = false) override;
    // Writes pending bytes out when the file was opened for writing, then
    // closes as Fichier does.
    void Ferme() override;
    bool EstEnBonEtat() override;

    // Position - 1 when the position is above 0.
    void RetireDonne() override;
    // The next text line read through the window; the line ends at the end of
    // the file.
    bool DonneLigne(UniChaine& ligne) override;
    // Places the stream at the position, reads the line as Fichier does, then
    // takes the stream's position as the position.
    bool DonneLigne(char* tampon, long taille) override;

    void Mets(unsigned char octet) override;
    unsigned long Mets(unsigned char const* octets, unsigned long n) override;
    // When the file is in a good state, the same buffered write as Mets, so
    // text written with << keeps its place among the window's bytes.
    void Ecris(char const* octets, long n) override;

    unsigned long DonneTailleTampon() const { return static_cast<unsigned long>(maTailleTampon); }

private:
    // Reads the window at the position; false when nothing could be read.
    bool Remplis();
    // One byte at the position through the window; false at the end.
    bool LisOctet(unsigned char& octet);
    // Writes the bytes collected since monDebutTampon out.
    void EcrisEnAttente();
    bool EstEnEcriture() const { return (monMode & 2) == 0 && (monMode & 1) != 0; }
    // Clears an end indication of the stream so that it can be moved again.
    void OublieLaFin();

    std::unique_ptr<unsigned char[]> monTamponFichier;
    uint64_t monDebutTampon = 0;
    uint64_t monNbOctetsLus = 0;
    uint64_t maTailleTampon;
    uint64_t maPositionCourante = 0;
    uint64_t monFinEnAttente = 0;  // end of the bytes written and not yet in the file
};

}  // namespace bdx
