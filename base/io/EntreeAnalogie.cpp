/*
 * Converts analogy entries between memory and their compact stored form, singly or as counted
 * lists, and classifies mention types by number. The list functions rely on Lis and Ecris, which
 * must keep the same field order.
 */
#include "base/io/EntreeAnalogie.h"

#include <tuple>

#include "base/text/EntiersCompacts.h"
#include "base/text/FluxEntree.h"
#include "base/text/FluxSortie.h"

namespace bdx {

// Reads into locals first, so a failed read leaves the entry's fields unchanged.
bool EntreeAnalogie::Lis(FluxEntree& flux)
{
    std::uint64_t noMot = 0;
    std::uint64_t numero = 0;
    unsigned char octets[2] = {};
    if (!LisEntierCompact(flux, noMot) || flux.Donne(2, octets) != 2 || !LisEntierCompact(flux, numero)) return false;
    // Checked before narrowing: a number of 70000 would otherwise be kept as 4464.
    if (noMot > 0xFFFFFFFFu || numero > 0xFFFFu) return false;
    monNoMot = static_cast<std::uint32_t>(noMot);
    monType = octets[0];
    monAttribut = octets[1];
    monNumero = static_cast<std::uint16_t>(numero);
    return true;
}

void EntreeAnalogie::Ecris(FluxSortie& flux) const
{
    EcrisEntierCompact(flux, monNoMot);
    EcrisOctet(flux, monType);
    EcrisOctet(flux, monAttribut);
    EcrisEntierCompact(flux, monNumero);
}

// Entries that differ only in monAttribut are ordered here although operator== finds them equal.
bool EntreeAnalogie::operator<(const EntreeAnalogie& autre) const
{
    return std::tie(monNoMot, monType, monAttribut, monNumero) <
           std::tie(autre.monNoMot, autre.monType, autre.monAttribut, autre.monNumero);
}

std::string EntreeAnalogie::Texte() const
{
    std::string texte = std::to_string(monNoMot);
    texte += " - ";
    texte += std::to_string(monNumero);
    texte += ' ';
    texte += static_cast<char>(monType);
    return texte;
}

bool LisEntreesAnalogie(FluxEntree& flux, ListeEntreesAnalogie& liste, std::uint64_t nbMax)
{
    // Emptied before the count is read, so a refused count leaves an empty list rather than the
    // previous content.
    liste.Vide();
    std::uint64_t nb = 0;
    if (!LisEntierCompact(flux, nb) || nb > nbMax) return false;
    for (std::uint64_t i = 0; i < nb; ++i) {
        EntreeAnalogie entree;
        if (!entree.Lis(flux)) return false;
        liste.AjouteFin(entree);
    }
    return true;
}

void EcrisEntreesAnalogie(FluxSortie& flux, const EntreeAnalogie* entrees, std::size_t nb)
{
    EcrisEntierCompact(flux, nb);
    for (std::size_t i = 0; i < nb; ++i) entrees[i].Ecris(flux);
}

const char* NomTypeAnalogie(int type)
{
    // The index is the type's number, so the order of the names must follow the stored values.
    static const char* const kNoms[] = {"Rien",
                                        "Definition",
                                        "MarqueDefinition",
                                        "DefDuneLocution",
                                        "MarqueLocution",
                                        "Locution",
                                        "Synonyme",
                                        "Hyperonyme",
                                        "Hyponyme",
                                        "Antonyme",
                                        "LocutionFautive",
                                        "DefDuneLocutionFautive",
                                        "ExempleDefinition",
                                        "ExempleLocution"};
    if (type < 0 || type >= static_cast<int>(sizeof kNoms / sizeof kNoms[0])) return "";
    return kNoms[type];
}

// Type 5 passes both this test and EstTypeRelationLexicale: the two groups overlap.
bool EstTypeAnalogie(int type)
{
    return (type >= 1 && type <= 5) || type == 10 || type == 11;
}

bool EstTypeRelationLexicale(int type)
{
    return type >= 5 && type <= 9;
}

// Works by exclusion, so a number without a name, such as 99, also passes; the same holds for
// EstTypeSansMarque.
bool EstTypeSansExemple(int type)
{
    return type != 12 && type != 13;
}

bool EstTypeSansMarque(int type)
{
    return type != 0 && type != 2 && type != 4;
}

}  // namespace bdx
