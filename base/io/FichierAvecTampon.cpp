/*
 * Serves reads and gathers writes through one memory array laid as a window over the file stream.
 * A read compares maPositionCourante with the monNbOctetsLus bytes held from monDebutTampon on,
 * and calls Remplis when it falls outside. A write fills the same array up to maTailleTampon
 * bytes, and monFinEnAttente marks how far EcrisEnAttente must later hand bytes to the stream. The
 * logical position and the stream's own can therefore differ, and methods that work on the stream
 * directly move it first. Calls written Fichier:: reach the stream; unqualified ones could come
 * back into the overrides here. Ferme writes what is pending before the stream goes away.
 */
#include "base/io/FichierAvecTampon.h"

#include <algorithm>
#include <cstring>

#include "base/io/LigneUTF16.h"
#include "base/text/Exception.h"

namespace bdx {

namespace {

// A window of 0 bytes could never hold a byte: the smallest window is 1.
uint64_t TailleFenetre(unsigned long taille)
{
    return taille == 0 ? 1 : taille;
}

// The stream answers -1 when it is absent or has failed; a plain cast would turn that into 2^64 -
// 1, so it counts as 0.
uint64_t PositionDuFlux(long position)
{
    return position < 0 ? 0 : static_cast<uint64_t>(position);
}

}  // namespace

FichierAvecTampon::FichierAvecTampon(const UniChemin& chemin, int mode, unsigned long tailleTampon,
                                     UniChaine::eCodage codage, bool sansBOM)
    : Fichier(chemin, mode, codage, sansBOM),
      monTamponFichier(new unsigned char[TailleFenetre(tailleTampon)]),
      maTailleTampon(TailleFenetre(tailleTampon))
{
    // The base constructor runs Fichier::Ouvre, not the override below, so the logical position is
    // taken from the stream here.
    maPositionCourante = PositionDuFlux(Fichier::DonnePosition());
    monFinEnAttente = maPositionCourante;
    // A writer's window must begin where the stream will write. A reader's is still empty
    // (monNbOctetsLus is 0), so its start does not matter yet.
    if (EstEnEcriture()) monDebutTampon = maPositionCourante;
}

FichierAvecTampon::FichierAvecTampon(unsigned long tailleTampon)
    : monTamponFichier(new unsigned char[TailleFenetre(tailleTampon)]), maTailleTampon(TailleFenetre(tailleTampon))
{}

FichierAvecTampon::~FichierAvecTampon()
{
    // This must happen here: once the base destructor runs, the window and its pending bytes are
    // gone.
    if (monFlux) FichierAvecTampon::Ferme();
}

void FichierAvecTampon::Ouvre(const UniChemin& chemin, int mode, UniChaine::eCodage codage, bool sansBOM)
{
    maPositionCourante = 0;
    monDebutTampon = 0;
    monNbOctetsLus = 0;
    Fichier::Ouvre(chemin, mode, codage, sansBOM);
    maPositionCourante = PositionDuFlux(Fichier::DonnePosition());
    monDebutTampon = maPositionCourante;
    monFinEnAttente = maPositionCourante;
}

void FichierAvecTampon::Ferme()
{
    if (monFlux && EstEnEcriture()) EcrisEnAttente();
    monNbOctetsLus = 0;
    Fichier::Ferme();
}

// Tells the stream's state, not the window's. After a refill that read nothing it stays false,
// even if Positionne then moves back; the next refill clears the end indication.
bool FichierAvecTampon::EstEnBonEtat()
{
    return Fichier::EstEnBonEtat();
}

bool FichierAvecTampon::EstALaFin()
{
    throw exceptions::OperationInvalide();
}

long FichierAvecTampon::DonnePosition()
{
    return static_cast<long>(maPositionCourante);
}

void FichierAvecTampon::PositionneAuDebut()
{
    maPositionCourante = 0;
}

void FichierAvecTampon::Positionne(unsigned long n)
{
    maPositionCourante = n;
}

void FichierAvecTampon::PositionneALaFin()
{
    if (!monFlux) return;
    OublieLaFin();
    Fichier::PositionneALaFin();
    maPositionCourante = PositionDuFlux(Fichier::DonnePosition());
}

void FichierAvecTampon::OublieLaFin()
{
    // A read that hits the end also sets failbit, which blocks later seeks. A bad stream is left
    // as it is, so a real error stays visible.
    if (monFlux && monFlux->eof() && !monFlux->bad()) monFlux->clear();
}

bool FichierAvecTampon::Remplis()
{
    if (!monFlux) return false;
    OublieLaFin();
    Fichier::Positionne(static_cast<unsigned long>(maPositionCourante));
    unsigned long lus = DonneLePlus(static_cast<unsigned long>(maTailleTampon), monTamponFichier.get());
    // With nothing read the window becomes empty at the position, so old bytes are not served
    // again.
    monNbOctetsLus = lus;
    monDebutTampon = maPositionCourante;
    return lus != 0;
}

bool FichierAvecTampon::LisOctet(unsigned char& octet)
{
    // At most two rounds: a successful Remplis starts the window at the position with at least one
    // byte in it.
    for (;;) {
        if (maPositionCourante >= monDebutTampon && maPositionCourante < monDebutTampon + monNbOctetsLus) {
            octet = monTamponFichier[maPositionCourante - monDebutTampon];
            ++maPositionCourante;
            return true;
        }
        if (!Remplis()) return false;
    }
}

unsigned char FichierAvecTampon::Donne()
{
    unsigned char octet = 0;
    return LisOctet(octet) ? octet : 0;
}

unsigned long FichierAvecTampon::Donne(unsigned long n, unsigned char* destination)
{
    if (destination == nullptr) return 0;
    unsigned long copies = 0;
    // With a 4-byte window and 6 bytes asked from position 0, a refill gives 4, a second at
    // position 4 gives the other 2, and positions 6 and 7 remain served from memory.
    while (copies < n) {
        if (maPositionCourante >= monDebutTampon && maPositionCourante < monDebutTampon + monNbOctetsLus) {
            uint64_t dansFenetre = monDebutTampon + monNbOctetsLus - maPositionCourante;
            uint64_t k = std::min<uint64_t>(dansFenetre, n - copies);
            std::memcpy(destination + copies, monTamponFichier.get() + (maPositionCourante - monDebutTampon),
                        static_cast<size_t>(k));
            copies += static_cast<unsigned long>(k);
            maPositionCourante += k;
        } else if (!Remplis()) {
            break;
        }
    }
    return copies;
}

void FichierAvecTampon::RetireDonne()
{
    // Stepping back before the window's start is allowed: the next read refills from there.
    if (maPositionCourante > 0) --maPositionCourante;
}

bool FichierAvecTampon::DonneLigne(UniChaine& ligne)
{
    maLigne.Vide();
    if (!monFlux) return false;
    if (monCodage == UniChaine::kCodageUTF16) {
        return detail_lignes::LisLigneUTF16(
            ligne,
            [this](UniChar& unite) {
                unsigned char octets[2];
                // A lone last byte makes no unit: it is consumed and the read answers false.
                if (!LisOctet(octets[0]) || !LisOctet(octets[1])) return false;
                std::memcpy(&unite, octets, sizeof unite);
                return true;
            },
            [this] { maPositionCourante -= 2; });
    }
    unsigned char c = 0;
    if (!LisOctet(c)) return false;
    for (;;) {
        if (c == 0x0D) {
            unsigned char suivant = 0;
            // CR LF is one line end. After a lone CR the byte read ahead belongs to the next line
            // and is given back; at the end of the file there is nothing to give back.
            if (LisOctet(suivant) && suivant != 0x0A) RetireDonne();
            break;
        }
        if (c == 0x0A) break;
        maLigne.Mets(c);
        // A last line without a terminator is still returned; only the next call answers false.
        if (!LisOctet(c)) break;
    }
    maLigne.Mets(static_cast<unsigned char>(0));
    ligne.Mets(reinterpret_cast<const char*>(maLigne.DonneDonnees()), monCodage, -1);
    return true;
}

bool FichierAvecTampon::DonneLigne(char* tampon, long taille)
{
    if (monFlux) {
        OublieLaFin();  // a past end is looked at again from the position
        Fichier::Positionne(static_cast<unsigned long>(maPositionCourante));
    }
    bool lu = Fichier::DonneLigne(tampon, taille);
    if (monFlux) {
        if (monFlux->eof()) {
            // The stream cannot tell its position once at the end: it is the size.
            monFlux->clear();
            Fichier::PositionneALaFin();
            maPositionCourante = PositionDuFlux(Fichier::DonnePosition());
            // The end indication cleared for the seek is put back, so EstEnBonEtat still reports
            // it to the caller.
            monFlux->setstate(std::ios::eofbit);
        } else if (!monFlux->fail()) {
            maPositionCourante = PositionDuFlux(Fichier::DonnePosition());
        }
    }
    return lu;
}

void FichierAvecTampon::Mets(unsigned char octet)
{
    Mets(&octet, 1);
}

unsigned long FichierAvecTampon::Mets(unsigned char const* octets, unsigned long n)
{
    if (octets == nullptr || !monFlux) return 0;
    unsigned long ecrits = 0;
    while (ecrits < n) {
        // With a 4-byte window at 0, writing 6 bytes copies 4, writes them out, moves the window
        // to 4 and copies 2, leaving monFinEnAttente at 6. The returned count is of bytes taken
        // into the window, not yet of bytes in the file.
        if (maPositionCourante >= monDebutTampon && maPositionCourante < monDebutTampon + maTailleTampon) {
            uint64_t place = monDebutTampon + maTailleTampon - maPositionCourante;
            uint64_t k = std::min<uint64_t>(place, n - ecrits);
            std::memcpy(monTamponFichier.get() + (maPositionCourante - monDebutTampon), octets + ecrits,
                        static_cast<size_t>(k));
            ecrits += static_cast<unsigned long>(k);
            maPositionCourante += k;
            // The maximum keeps bytes already pending further on when the position was moved back
            // inside the window.
            monFinEnAttente = std::max(monFinEnAttente, maPositionCourante);
        } else {
            EcrisEnAttente();
        }
    }
    return ecrits;
}

void FichierAvecTampon::Ecris(char const* octets, long n)
{
    if (!EstEnBonEtat() || octets == nullptr || n <= 0) return;
    Mets(reinterpret_cast<const unsigned char*>(octets), static_cast<unsigned long>(n));
}

void FichierAvecTampon::EcrisEnAttente()
{
    // The stream's writing position is monDebutTampon until the pending bytes
    // are written, monFinEnAttente afterwards.
    uint64_t positionDuFlux = monDebutTampon;
    if (monFinEnAttente > monDebutTampon) {
        Fichier::Mets(monTamponFichier.get(), static_cast<unsigned long>(monFinEnAttente - monDebutTampon));
        positionDuFlux = monFinEnAttente;
    }
    // Writers write sequentially; a position moved away from the pending bytes
    // places the stream there for the next ones.
    if (maPositionCourante != positionDuFlux) Fichier::Positionne(static_cast<unsigned long>(maPositionCourante));
    // Restarting the window at the position gives it its whole size again, at least 1 byte, so the
    // loop in Mets always advances.
    monDebutTampon = maPositionCourante;
    monFinEnAttente = maPositionCourante;
}

}  // namespace bdx
