#include "dictionaries/MotDicoUsager.h"

#include <cstring>

#include "base/bytes/TableCarsMacRoman.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "engine/lexicon/FlexionNominale.h"
#include "engine/words/Mot.h"

const SorteMotUsager TableSortes[kNbSortesMotUsager] = {
    {0, 0, ""},    {1, 51, "Adj"},      {2, 35, "Adv"},    {3, 1, "Interj"},          {4, 45, "Nom"},
    {5, 68, "NP"}, {6, 68, "Acronyme"}, {7, 151, "Verbe"}, {8, 51, "LocutionLatine"},
};

const LocutionLatine TableLocutionsLatines[kNbLocutionsLatines] = {{"Adjectif", 51}, {"Adverbe", 35}};

namespace {

bool EstFlechie(std::uint16_t categorie)
{
    return categorie >= MotDicoUsager::kCategorieFlechieMin && categorie <= MotDicoUsager::kCategorieFlechieMax;
}

bool Egales(const char* a, const char* b)
{
    return std::strncmp(a, b, MotDicoUsager::kTailleForme) == 0;
}

// The engine code of cell bytes 1..12.
constexpr int kCodesCellules[13] = {0, 9, 10, 11, 12, 2927, 2899, 437, 450, 451, 2739, 461, 1293};

}  // namespace

MotDicoUsager::MotDicoUsager(const MotDicoUsager& autre)
{
    *this = autre;
}

MotDicoUsager& MotDicoUsager::operator=(const MotDicoUsager& autre)
{
    if (this == &autre) return *this;
    std::unique_ptr<char[]> definition;
    if (autre.maDefinition != nullptr) {
        const std::size_t n = autre.maLongueurDefinition;
        definition.reset(new char[n + 1]);
        std::memcpy(definition.get(), autre.maDefinition.get(), n + 1);
    }
    maDefinition = std::move(definition);
    maLongueurDefinition = autre.maLongueurDefinition;
    std::memcpy(maGraphie, autre.maGraphie, kTailleForme);
    std::memcpy(maGraphieNormalisee, autre.maGraphieNormalisee, kTailleForme);
    for (int i = 0; i < 5; ++i) std::memcpy(DonneForme(i), autre.DonneForme(i), kTailleForme);
    mesAttributs = autre.mesAttributs;
    maCategorie = autre.maCategorie;
    maSorte = autre.maSorte;
    monMasqueAppelant = autre.monMasqueAppelant;
    monEtat = autre.monEtat;
    monModeleVerbe = autre.monModeleVerbe;
    monNePasUtiliserPourAnalyse = autre.monNePasUtiliserPourAnalyse;
    mesFormesExplicites = autre.mesFormesExplicites;
    monNbEntrees = autre.monNbEntrees;
    monNbAttributsMoteur = autre.monNbAttributsMoteur;
    for (int i = 0; i < kNbEntreesMax; ++i) mesEntrees[i] = autre.mesEntrees[i];
    monMot = autre.monMot;
    maPositionDefinition = autre.maPositionDefinition;
    monNoEnregistrement = autre.monNoEnregistrement;
    return *this;
}

void MotDicoUsager::MetsDefinition(const char* texte, std::uint32_t n)
{
    maDefinition.reset();
    if (texte != nullptr && n > 0) {
        maDefinition.reset(new char[static_cast<std::size_t>(n) + 1]);
        std::memcpy(maDefinition.get(), texte, n);
        maDefinition[n] = '\0';
    }
    maLongueurDefinition = n;
}

void MotDicoUsager::MetsSorte(std::uint16_t sorte, int rangeeLatine)
{
    if (sorte >= kNbSortesMotUsager ||
        (sorte == kLocutionLatine && (rangeeLatine < 0 || rangeeLatine >= kNbLocutionsLatines))) {
        maSorte = kSorteAucune;
        maCategorie = 0;
        return;
    }
    maSorte = sorte;
    maCategorie =
        sorte == kLocutionLatine ? TableLocutionsLatines[rangeeLatine].categorie : TableSortes[sorte].categorie;
}

void MotDicoUsager::MetsModeleVerbe(std::uint8_t modele, char* normalise, std::size_t taille)
{
    monModeleVerbe =
        modele == kModeleACalculer ? DeduisModeleVerbe(maGraphie, normalise, taille, nullptr, true, false) : modele;
}

void MotDicoUsager::RevoisModeleParDefaut()
{
    if (monModeleVerbe == kModeleVerbeAimer) MetsModeleVerbe(kModeleACalculer);
}

void MotDicoUsager::MetsAttributsParDefaut()
{
    mesAttributs = DonneAttributsParDefaut(maSorte);
}

bool MotDicoUsager::EstEgal(const MotDicoUsager& autre) const
{
    if (maCategorie != autre.maCategorie || monNePasUtiliserPourAnalyse != autre.monNePasUtiliserPourAnalyse ||
        monModeleVerbe != autre.monModeleVerbe || mesAttributs != autre.mesAttributs || monEtat != autre.monEtat)
        return false;
    if (!EstFlechie(maCategorie)) return Egales(maGraphie, autre.maGraphie);
    for (int i = 0; i < 4; ++i)
        if (!Egales(DonneForme(i), autre.DonneForme(i))) return false;
    return true;
}

namespace {

// Letters, none of them lower case; or a '.'.
bool EstSigle(const char* forme)
{
    bool lettre = false;
    for (const char* c = forme; *c != '\0'; ++c) {
        if (*c == '.') return true;
        const unsigned char classe = ClasseCar(*c);
        if (classe == kClasseMinConsonne || classe == kClasseMinVoyelle) return false;
        if (classe == kClasseMajConsonne || classe == kClasseMajVoyelle) lettre = true;
    }
    return lettre;
}

void CopieForme(char* vers, const char* depuis)
{
    const std::size_t n = strnlen(depuis, MotDicoUsager::kTailleForme - 1);
    std::memcpy(vers, depuis, n);
    vers[n] = '\0';
}

}  // namespace

void MotDicoUsager::DetermineSorte(std::uint16_t categorie, std::uint8_t modele, const Mot* mot)
{
    CopieForme(maGraphieNormalisee, maGraphie);
    std::uint16_t sorte = kSorteAucune;
    int rangeeLatine = 0;
    // The verb model: the given one, or computed with the infinitive it
    // rebuilds.
    const auto modeleDuVerbe = [this](std::uint8_t m) {
        if (m != kModeleACalculer) {
            monModeleVerbe = m;
            return;
        }
        char infinitif[kTailleForme] = {};
        MetsModeleVerbe(kModeleACalculer, infinitif, sizeof infinitif);
        if (infinitif[0] != '\0') CopieForme(maGraphieNormalisee, infinitif);
    };
    if (categorie != 0) {
        if (categorie == kCategorieNomPropre)
            sorte = mot != nullptr && mot->ATrait(450) ? kAcronyme : kNomPropre;
        else if (mot != nullptr && EstCategorieLocutionLatine(categorie) && mot->ATrait(461)) {
            sorte = kLocutionLatine;
            rangeeLatine = DonneIndexLocutionLatine(categorie);
        } else if (categorie == kCategorieAdverbe)
            sorte = kAdverbe;
        else
            sorte = DonneSorteDeCategorie(categorie);
        if (categorie == kCategorieVerbe) modeleDuVerbe(modele);
    }
    if (sorte == kSorteAucune) {
        std::int16_t devinee = 0;
        char infinitif[kTailleForme + kAllongementMaxFlexion] = {};
        int longueur = 0;
        char conjugaison = 0;
        DevineCategorie(false, maGraphie, devinee, infinitif, &longueur, conjugaison);
        if (devinee == kCategorieNomPropre)
            sorte = EstSigle(maGraphie) ? kAcronyme : kNomPropre;
        else if (devinee == kCategorieAdverbe)
            sorte = kAdverbe;
        else if (devinee == kCategorieVerbe) {
            sorte = kVerbe;
            const std::uint8_t m = DonneModeleDeCodeConjugaison(static_cast<unsigned char>(conjugaison));
            if (m != kModeleVerbeHorsTable && longueur > 0 && longueur < static_cast<int>(kTailleForme)) {
                monModeleVerbe = m;
                infinitif[longueur] = '\0';
                CopieForme(maGraphieNormalisee, infinitif);
            } else {
                modeleDuVerbe(kModeleACalculer);
            }
        } else {
            sorte = DonneSorteDeCategorie(static_cast<std::uint16_t>(devinee));
        }
    }
    MetsSorte(sorte, rangeeLatine);
}

void MotDicoUsager::DeduisAttributs(const Mot* mot)
{
    mesAttributs = 0;
    if (mot == nullptr) return;
    const auto lexical = [mot](std::uint16_t n) { return mot->ATrait(n); };
    const auto semantique = [mot](std::uint16_t n) { return mot->ATraitSemantique(n); };
    const auto dUnSens = [mot](std::uint16_t n) { return mot->ATraitSemantiqueQualifie(n, 0); };
    std::uint16_t a = 0;
    switch (maSorte) {
        case kAdverbe:
            if (lexical(1037)) a |= 0x10;
            if (semantique(1862)) a |= 0x40;
            if (semantique(1677)) a |= 0x20;
            break;
        case kInterjection: a = 0x10; break;
        case kNom:
            if (dUnSens(1645)) {
                a |= 0x40;
                if (lexical(372)) a |= 0x08;
            }
            if (dUnSens(1466)) a |= 0x20;
            if (dUnSens(1511)) a |= 0x04;
            if (lexical(1069)) a |= 0x10;
            break;
        case kNomPropre: {
            if (semantique(1726)) {
                a = 0x2000;
                break;
            }
            static constexpr struct {
                std::uint16_t trait;
                std::uint16_t attributs;
            } kTraitsNomPropre[] = {{1783, 0x0040}, {1524, 0x8020},  {1811, 0x0021}, {1647, 0x0022},
                                    {1532, 0x0008}, {10191, 0x0020}, {1774, 0x1000}};
            a = 0x2000;
            bool trouve = false;
            for (const auto& t : kTraitsNomPropre)
                if (semantique(t.trait)) {
                    a = t.attributs;
                    trouve = true;
                    break;
                }
            if (!trouve && lexical(451)) a = 0x0800;
            break;
        }
        case kAcronyme:
            if (dUnSens(1645)) {
                a = 0x40;
                if (lexical(372)) a |= 0x08;
            } else if (dUnSens(1511)) {
                a = 0x04;
                if (lexical(1069)) a |= 0x10;
            } else if (semantique(1532)) {
                a = 0x08;
            }
            break;
        default: break;
    }
    mesAttributs = a;
}

char* MotDicoUsager::DonneForme(int champ)
{
    return const_cast<char*>(static_cast<const MotDicoUsager*>(this)->DonneForme(champ));
}

const char* MotDicoUsager::DonneForme(int champ) const
{
    switch (champ) {
        case 0: return maFormeMS;
        case 1: return maFormeMP;
        case 2: return maFormeFS;
        case 3: return maFormeFP;
        case 4: return maFormeReserve;
        default: return nullptr;
    }
}

std::uint16_t DonneSorteDeCategorie(std::uint16_t categorie)
{
    for (const SorteMotUsager& s : TableSortes)
        if (s.categorie == categorie) return s.sorte;
    return MotDicoUsager::kSorteAucune;
}

bool EstCategorieLocutionLatine(std::uint16_t categorie)
{
    return categorie == MotDicoUsager::kCategorieAdjectif || categorie == MotDicoUsager::kCategorieAdverbe;
}

int DonneIndexLocutionLatine(std::uint16_t categorie)
{
    return categorie == MotDicoUsager::kCategorieAdverbe ? 1 : 0;
}

int ChercheLocutionLatine(const char* nom)
{
    if (nom != nullptr)
        for (int i = 0; i < kNbLocutionsLatines; ++i)
            if (std::strcmp(TableLocutionsLatines[i].nom, nom) == 0) return i;
    return -1;
}

std::uint16_t DonneAttributsParDefaut(std::uint16_t sorte)
{
    switch (sorte) {
        case MotDicoUsager::kAdverbe:
        case MotDicoUsager::kInterjection: return 0x0010;
        case MotDicoUsager::kNom: return 0x0044;
        case MotDicoUsager::kNomPropre: return 0x2000;
        case MotDicoUsager::kAcronyme: return 0x0002;
        default: return 0;
    }
}

std::uint16_t FiltreAttributsSelonCategorie(std::uint16_t categorie, std::uint16_t attributs)
{
    const auto b0 = static_cast<std::uint16_t>(attributs & 0xFF);
    const auto b1 = static_cast<std::uint16_t>(attributs >> 8);
    switch (categorie) {
        case MotDicoUsager::kCategorieInterjection:
        case MotDicoUsager::kCategorieAdverbe: return b0 & 0xF0;
        case MotDicoUsager::kCategorieNom: return b0 & 0xFE;
        case MotDicoUsager::kCategorieAdjectif: return b0 & 0xE0;
        case MotDicoUsager::kCategorieNomPropre: return static_cast<std::uint16_t>(((b1 & 0xF8) << 8) | b0);
        default: return attributs;
    }
}

int CodeMoteurDeCellule(std::uint8_t cellule)
{
    return cellule >= 1 && cellule <= 12 ? kCodesCellules[cellule] : kCodesCellules[kCelluleGraphie];
}

std::uint8_t CelluleDeCodeMoteur(int code)
{
    for (int c = 1; c <= 12; ++c)
        if (kCodesCellules[c] == code) return static_cast<std::uint8_t>(c);
    return kCelluleGraphie;
}
