/*
 * Builds one byte string in which each value is a one-letter kind followed by its payload, if it
 * has one, appended in call order behind the signature and version. No index is kept, so the order
 * of the calls is part of the format.
 */
#include "platform/foundation/ArchiveSequentielle.h"

#include <cstring>

namespace plat {

namespace {

constexpr char kSignature[] = "ElvS";
constexpr char kVersion = 1;

// Writes the most significant byte first, whatever the machine's own order: 258 in 4 octets gives
// 00 00 01 02.
void Mot(std::string& s, std::uint64_t v, int octets)
{
    for (int i = octets - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

ArchiveSequentielle::ArchiveSequentielle() : donnees_(kSignature)
{
    donnees_ += kVersion;
}

void ArchiveSequentielle::EcrisEntier(std::int64_t valeur)
{
    donnees_ += 'i';
    Mot(donnees_, static_cast<std::uint64_t>(valeur), 8);
}

void ArchiveSequentielle::EcrisReel(double valeur)
{
    std::uint64_t bits;
    std::memcpy(&bits, &valeur, sizeof bits);
    donnees_ += 'r';
    Mot(donnees_, bits, 8);
}

void ArchiveSequentielle::EcrisChaine(const std::string& octets)
{
    donnees_ += 's';
    Mot(donnees_, octets.size(), 4);
    donnees_ += octets;
}

void ArchiveSequentielle::EcrisObjet(const std::string& nomClasse)
{
    donnees_ += 'o';
    Mot(donnees_, nomClasse.size(), 4);
    donnees_ += nomClasse;
}

void ArchiveSequentielle::EcrisRien()
{
    donnees_ += 'n';
}

}  // namespace plat
