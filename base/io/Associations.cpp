/*
 * Owns a small byte array per lexeme, moves it to and from streams as a count byte followed by the
 * bytes, and answers look-ups in a table of such arrays. An empty value is a null pointer with
 * count 0, and each operation keeps the two in step. ChargeTableAssociations fills the table
 * through Lis, and the two look-up functions then query it.
 */
#include "base/io/Associations.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <utility>

#include "base/io/Fichier.h"
#include "base/text/Exception.h"

Associations::Associations(const Associations& autre) : monNbValeurs(autre.monNbValeurs)
{
    if (monNbValeurs > 0) {
        mesValeurs = new unsigned char[monNbValeurs];
        std::memcpy(mesValeurs, autre.mesValeurs, monNbValeurs);
    }
}

// The source is left null and empty, so its destructor frees nothing.
Associations::Associations(Associations&& autre) noexcept
    : mesValeurs(std::exchange(autre.mesValeurs, nullptr)), monNbValeurs(std::exchange(autre.monNbValeurs, 0))
{}

Associations& Associations::operator=(const Associations& autre)
{
    if (this != &autre) {
        // The copy is made before the old array is freed: if the allocation throws, this object
        // keeps its value.
        unsigned char* copie = nullptr;
        if (autre.monNbValeurs > 0) {
            copie = new unsigned char[autre.monNbValeurs];
            std::memcpy(copie, autre.mesValeurs, autre.monNbValeurs);
        }
        delete[] mesValeurs;
        mesValeurs = copie;
        monNbValeurs = autre.monNbValeurs;
    }
    return *this;
}

Associations& Associations::operator=(Associations&& autre) noexcept
{
    if (this != &autre) {
        delete[] mesValeurs;
        mesValeurs = std::exchange(autre.mesValeurs, nullptr);
        monNbValeurs = std::exchange(autre.monNbValeurs, 0);
    }
    return *this;
}

Associations::~Associations()
{
    delete[] mesValeurs;
}

void Associations::Mets(unsigned i, unsigned char octet)
{
    // The index is capped at 0x7FFFFFFF for the exception, as a larger one would not fit an int.
    if (i > kIndexMax)
        throw bdx::exceptions::IndexHorsBorne(static_cast<int>(i > 0x7FFFFFFF ? 0x7FFFFFFF : i), 0, kIndexMax);
    // The check above keeps i + 1 within 255, so the cast loses nothing. With 2 bytes held,
    // Mets(4, 7) grows the array to 5: the old two, 255, 255, then 7.
    if (i >= monNbValeurs) Redimensionne(static_cast<uint8_t>(i + 1));
    mesValeurs[i] = octet;
}

void Associations::Redimensionne(uint8_t n)
{
    unsigned char* nouvelles = n > 0 ? new unsigned char[n] : nullptr;
    if (n > 0) std::memset(nouvelles, kVide, n);
    // When n is smaller than the present count, the bytes past n are dropped.
    uint8_t gardees = std::min(n, monNbValeurs);
    if (gardees > 0) std::memcpy(nouvelles, mesValeurs, gardees);
    delete[] mesValeurs;
    mesValeurs = nouvelles;
    monNbValeurs = n;
}

bool Associations::Lis(bdx::FluxEntree& flux)
{
    delete[] mesValeurs;
    mesValeurs = nullptr;
    monNbValeurs = 0;
    unsigned char n = 0;
    if (flux.Donne(1, &n) != 1) return false;
    // A zero count is a valid empty value, not a failure.
    if (n == 0) return true;
    auto* valeurs = new unsigned char[n];
    if (flux.Donne(n, valeurs) != n) {
        delete[] valeurs;
        return false;
    }
    mesValeurs = valeurs;
    monNbValeurs = n;
    return true;
}

void Associations::Ecris(bdx::FluxSortie& flux) const
{
    flux.Mets(monNbValeurs);
    for (unsigned i = 0; i < monNbValeurs; ++i) flux.Mets(mesValeurs[i]);
}

std::ostream& operator<<(std::ostream& flux, const Associations& associations)
{
    flux << "Associations(";
    for (unsigned i = 0; i < associations.DonneNbValeurs(); ++i) {
        if (i > 0) flux << ",";
        unsigned char octet = associations.Donne(i);
        if (octet == Associations::kVide) {
            flux << "Vide";
        } else {
            // Without the cast the byte would print as a character.
            flux << "[" << i << "," << static_cast<unsigned>(octet) << "]";
        }
    }
    return flux << ")";
}

bool ContientAssociation(const TableAssociations* table, int32_t lexie, unsigned index)
{
    Associations associations;
    return table != nullptr && table->Contient(lexie, &associations) && associations.Contient(index);
}

unsigned char DonneAssociation(const TableAssociations* table, int32_t lexie, unsigned index)
{
    Associations associations;
    if (table == nullptr || !table->Contient(lexie, &associations)) return 0;
    // A stored byte may be 0 as well, so the result 0 does not prove the lexeme missing;
    // ContientAssociation tells the two apart.
    return associations.Donne(index);
}

std::unique_ptr<TableAssociations> ChargeTableAssociations(const UniChemin& chemin)
{
    auto table = std::make_unique<TableAssociations>(113, 0.8f);
    try {
        // A binary file: no byte-order mark is looked for.
        bdx::Fichier fichier(chemin, 2, UniChaine::kCodageMacRoman, true);
        table->Lis(fichier);
        fichier.Ferme();
    } catch (const bdx::exceptions::Exception&) {
        return nullptr;
    }
    table->Fixe();
    return table;
}
