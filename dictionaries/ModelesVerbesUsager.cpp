#include "dictionaries/ModelesVerbesUsager.h"

#include <cstring>

#include "engine/lexicon/DevinetteVerbes.h"

namespace {

bool EstModele(int modele)
{
    return modele >= 0 && modele < kNbModelesVerbes;
}

bool EstRangee(int rangee)
{
    return rangee >= 0 && rangee < kNbRangeesModelesVerbes;
}

// The ending a deduction's rule gives back to the stem.
const char* Terminaison(int groupe)
{
    switch (groupe) {
        case 1: return "er";
        case 2:
        case 3: return "ir";
        case 4: return "re";
        default: return "";
    }
}

// Writes the pieces into the proposal when they fit with the NUL; otherwise
// the proposal stays empty.
void Propose(char* proposition, std::size_t taille, int* longueur, const char* debut, std::size_t n1,
             const char* milieu, std::size_t n2, const char* fin)
{
    const std::size_t n3 = std::strlen(fin);
    const std::size_t n = n1 + n2 + n3;
    if (proposition == nullptr || n >= taille) return;
    std::memcpy(proposition, debut, n1);
    std::memcpy(proposition + n1, milieu, n2);
    std::memcpy(proposition + n1 + n2, fin, n3);
    proposition[n] = '\0';
    if (longueur != nullptr) *longueur = static_cast<int>(n);
}

}  // namespace

const char* DonneNomModele(int modele)
{
    return EstModele(modele) ? TableModelesVerbes[modele].nom : "";
}

std::int16_t DonneCodeConjugaisonModele(std::uint8_t modele)
{
    return EstModele(modele) ? TableModelesVerbes[modele].conjugaison : std::int16_t{-1};
}

std::int16_t DonneNoRegleModele(std::int16_t modele)
{
    if (modele < 0) return -1;
    for (int i = 0; TableRadicauxVerbes[i].classeConjugaison != 0; ++i)
        if (TableRadicauxVerbes[i].modele == modele) return static_cast<std::int16_t>(i);
    return -1;
}

int DonneModeleDeRangee(int rangee)
{
    return EstRangee(rangee) ? TableRangeesModelesVerbes[rangee].groupe : -1;
}

const char* DonneNomDeRangee(int rangee)
{
    return EstRangee(rangee) ? DonneNomModele(TableRangeesModelesVerbes[rangee].groupe) : "";
}

const char* DonneNoteDeRangee(int rangee)
{
    return EstRangee(rangee) ? TableRangeesModelesVerbes[rangee].note : "";
}

int DonneRangeeDeModele(int modele)
{
    if (!EstModele(modele)) return -1;
    for (int r = 0; r < kNbRangeesModelesVerbes; ++r)
        if (TableRangeesModelesVerbes[r].groupe == TableModelesVerbes[modele].groupe) return r;
    return -1;
}

std::uint8_t DonneNoModeleDeNom(const char* texte)
{
    if (texte != nullptr)
        for (int m = 0; m < kNbModelesVerbes; ++m)
            if (std::strcmp(TableModelesVerbes[m].nom, texte) == 0) return static_cast<std::uint8_t>(m);
    return kAucunModeleVerbe;
}

bool EstNomModele(const char* texte)
{
    return DonneNoModeleDeNom(texte) != kAucunModeleVerbe;
}

std::uint8_t DonneModeleDeCodeConjugaison(int conjugaison)
{
    for (int m = 0; m < kNbModelesVerbes; ++m)
        if (TableModelesVerbes[m].conjugaison == conjugaison) return static_cast<std::uint8_t>(m);
    return kModeleVerbeHorsTable;
}

std::uint8_t TraduitClasseRadical(int classeRadical)
{
    switch (classeRadical) {
        case 2: return 0x02;
        case 3: return 0x05;
        case 4: return 0x13;
        case 5: return 0x0B;
        case 6: return 0x0D;
        default: return 0x03;
    }
}

std::uint8_t DeduisModeleVerbe(const char* mot, char* proposition, std::size_t taille, int* longueur, bool devine,
                               bool restreint)
{
    if (proposition != nullptr && taille > 0)
        proposition[0] = '\0';
    else
        proposition = nullptr;
    if (longueur != nullptr) *longueur = 0;
    const std::size_t n = mot != nullptr ? std::strlen(mot) : 0;
    LemmeDevine lemme;
    int nb = 0;
    if (n > 0 && n < 0x7FFFFFFF && DevineLemme(mot, static_cast<int>(n), &lemme, nb, true, restreint)) {
        // The stem: the word less the rule's cut and, for an alternation,
        // the letters it replaces; then the replacement. Without an
        // alternation the text the guess holds is the stem's own last
        // letters, already in place.
        const long garde = static_cast<long>(n) - lemme.maRegle.coupe - lemme.monNbARemplacer;
        const std::size_t n2 =
            lemme.monAlternance && lemme.monNbGardes > 0 ? static_cast<std::size_t>(lemme.monNbGardes) : 0;
        if (garde >= 0 && n2 < sizeof lemme.monTexte)
            Propose(proposition, taille, longueur, mot, static_cast<std::size_t>(garde), lemme.monTexte, n2,
                    Terminaison(lemme.maRegle.groupe));
        return DonneModeleDeCodeConjugaison(lemme.monModele);
    }
    if (!devine) return kAucunModeleVerbe;
    Propose(proposition, taille, longueur, mot != nullptr ? mot : "", n, "", 0, "er");
    return kModeleVerbeAimer;
}

void InstalleModeleVerbeUsager()
{
    InstalleDeductionModeleVerbe(DeduisModeleVerbe);
}
