#include "base/text/TamponMemoire.h"

#include <cstring>
#include <limits>
#include <new>

namespace bdx {

namespace {

// Largest storage that a buffer asks for. Beyond it a size cannot be doubled
// or multiplied by 1.3 without overflow, and no allocator could satisfy it:
// such requests fail as an allocation failure would.
constexpr std::int64_t kTailleMax = std::numeric_limits<std::int64_t>::max() / 4;

std::int64_t VerifieTaille(unsigned long taille)
{
    if (taille > static_cast<unsigned long>(kTailleMax)) {
        throw std::bad_alloc();
    }
    return static_cast<std::int64_t>(taille);
}

}  // namespace

TamponMemoire::TamponMemoire(unsigned long capacite)
    : maPosition(0),
      maFinDonnees(0),
      maCapacite(VerifieTaille(capacite)),
      monTampon(maCapacite > 0 ? new unsigned char[maCapacite] : nullptr),
      monTamponEmprunte(false)
{}

TamponMemoire::TamponMemoire(char* octets, long taille)
    : maPosition(0),
      maFinDonnees(octets != nullptr && taille > 0 ? taille : 0),
      maCapacite(maFinDonnees),
      monTampon(maCapacite > 0 ? reinterpret_cast<unsigned char*>(octets) : nullptr),
      monTamponEmprunte(true)
{}

TamponMemoire::TamponMemoire(const TamponMemoire& autre)
    : Flux(autre),
      FluxEntree(autre),
      FluxSortie(autre),
      maPosition(autre.maPosition),
      maFinDonnees(autre.maFinDonnees),
      maCapacite(autre.maCapacite),
      monTampon(maCapacite > 0 ? new unsigned char[maCapacite] : nullptr),
      monTamponEmprunte(false)
{
    if (maCapacite > 0) {
        std::memcpy(monTampon, autre.monTampon, static_cast<size_t>(maCapacite));
    }
}

TamponMemoire& TamponMemoire::operator=(const TamponMemoire& autre)
{
    if (this != &autre) {
        unsigned char* nouveau = autre.maCapacite > 0 ? new unsigned char[autre.maCapacite] : nullptr;
        if (autre.maCapacite > 0) {
            std::memcpy(nouveau, autre.monTampon, static_cast<size_t>(autre.maCapacite));
        }
        Libere();
        monTampon = nouveau;
        monTamponEmprunte = false;
        maCapacite = autre.maCapacite;
        maFinDonnees = autre.maFinDonnees;
        maPosition = autre.maPosition;
    }
    return *this;
}

TamponMemoire::~TamponMemoire()
{
    Libere();
}

void TamponMemoire::Libere()
{
    if (!monTamponEmprunte) {
        delete[] monTampon;
    }
    monTampon = nullptr;
}

void TamponMemoire::Reloge(std::int64_t taille, const unsigned char* source, std::int64_t n)
{
    unsigned char* nouveau = new unsigned char[taille];
    if (maCapacite > 0) {
        std::memcpy(nouveau, monTampon, static_cast<size_t>(maCapacite));
    }
    if (n > 0) {
        std::memcpy(nouveau + maPosition, source, static_cast<size_t>(n));
    }
    Libere();
    monTampon = nouveau;
    monTamponEmprunte = false;
    maCapacite = taille;
}

bool TamponMemoire::EstALaFin()
{
    return maPosition >= maFinDonnees;
}

long TamponMemoire::DonnePosition()
{
    return static_cast<long>(maPosition);
}

unsigned char TamponMemoire::Donne()
{
    // Beyond the data the bytes are not the buffer's (and, for a buffer
    // whose cursor was moved past its end, maybe not even storage): answer 0
    // rather than read them.
    if (maPosition >= maFinDonnees) {
        return 0;
    }
    return monTampon[maPosition++];
}

unsigned long TamponMemoire::Donne(unsigned long n, unsigned char* destination)
{
    if (destination == nullptr) {
        return 0;
    }
    unsigned long lus = 0;
    while (lus < n && !EstALaFin()) {
        destination[lus++] = Donne();
    }
    return lus;
}

void TamponMemoire::PositionneAuDebut()
{
    maPosition = 0;
}

void TamponMemoire::Positionne(unsigned long n)
{
    MetsPosition(n);
}

void TamponMemoire::MetsPosition(unsigned long n)
{
    const std::int64_t position = VerifieTaille(n);
    if (position >= maCapacite) {
        // Grows to position × 1.3 (truncated), and to at least one byte
        // beyond the position.
        std::int64_t taille = position / 10 * 13 + position % 10 * 13 / 10;
        if (taille <= position) {
            taille = position + 1;
        }
        Reloge(taille);
    }
    maPosition = position;
}

void TamponMemoire::PositionneALaFin()
{
    MetsPosition(static_cast<unsigned long>(maFinDonnees));
}

void TamponMemoire::Vide()
{
    maPosition = 0;
    maFinDonnees = 0;
}

char* TamponMemoire::DonneChaineC()
{
    if (maPosition >= maCapacite) {
        // Only a borrowed storage read to its very end gets here.
        std::int64_t taille = maCapacite * 2;
        if (taille <= maPosition) {
            taille = maPosition + 1;
        }
        Reloge(taille);
    }
    monTampon[maPosition] = 0;
    return reinterpret_cast<char*>(monTampon);
}

unsigned char* TamponMemoire::DonneDonnees()
{
    return monTampon;
}

void TamponMemoire::Mets(unsigned char octet)
{
    if (maPosition + 1 >= maCapacite) {
        // Doubles when the byte and one spare byte no longer fit; a small or
        // empty storage grows to what the write needs.
        std::int64_t taille = maCapacite * 2;
        if (taille < maPosition + 2) {
            taille = maPosition + 2;
        }
        VerifieTaille(static_cast<unsigned long>(taille));
        Reloge(taille);
    }
    monTampon[maPosition++] = octet;
    maFinDonnees = maPosition;
}

unsigned long TamponMemoire::Mets(unsigned char const* octets, unsigned long n)
{
    if (octets == nullptr) {
        return 0;
    }
    const std::int64_t nombre = VerifieTaille(n);
    const std::int64_t fin = maPosition + nombre;
    if (fin > kTailleMax) {
        throw std::bad_alloc();
    }
    if (fin >= maCapacite) {
        // Doubles until the capacity exceeds the new end, so that one spare
        // byte remains for a terminator.
        std::int64_t taille = maCapacite > 0 ? maCapacite : fin + 1;
        while (taille <= fin) {
            taille *= 2;
        }
        // The source may lie in the old storage: it is copied before that
        // storage is released.
        Reloge(taille, octets, nombre);
    } else if (nombre > 0) {
        std::memmove(monTampon + maPosition, octets, static_cast<size_t>(nombre));
    }
    maPosition = fin;
    maFinDonnees = fin;
    return n;
}

unsigned long TamponMemoire::Mets(char const* octets, unsigned long n)
{
    return Mets(reinterpret_cast<unsigned char const*>(octets), n);
}

TamponMemoire& TamponMemoire::Ecris(char const* texte)
{
    if (texte != nullptr) {
        Mets(texte, std::strlen(texte));
    }
    return *this;
}

void TamponMemoire::Agrandir(unsigned long taille)
{
    const std::int64_t nouvelle = VerifieTaille(taille);
    if (nouvelle > maCapacite) {
        Reloge(nouvelle);
    }
}

void TamponMemoire::Agrandir()
{
    Agrandir(static_cast<unsigned long>(maCapacite > 0 ? maCapacite * 2 : 1));
}

TamponMemoire* TamponMemoire::CopieEnPartageantDonnees()
{
    auto* copie = new TamponMemoire(reinterpret_cast<char*>(monTampon), static_cast<long>(maCapacite));
    copie->maFinDonnees = maFinDonnees;
    return copie;
}

}  // namespace bdx
