#include "engine/lexicon/HacheDef.h"

#include <cstring>

#include "engine/lexicon/Fichier.h"
#include "engine/lexicon/TablesHuffLexique.h"

HacheDef::HacheDef()
    : monTas(2000, 2000),
      monTampon1(new char[kTailleSortie1 + kMarge]()),
      monTampon2(new char[kTailleSortie2 + kMarge]()),
      mesDecodeurs(gTablesHuff)
{}

HacheDef::~HacheDef()
{
    Ferme();
}

void HacheDef::Ouvre() {}

void HacheDef::Ferme()
{
    if (monFichier) monFichier->FermeSiOuvert();
    monFichier.reset();
    estOuvert = false;
}

void HacheDef::ChoisisEntree(int)
{
    std::memset(maCelluleIndex, 0, sizeof maCelluleIndex);
}

void HacheDef::LisEnTetePartie(int)
{
    std::memset(monEnTete, 0, sizeof monEnTete);
}

int32_t HacheDef::DonnePosEntree()
{
    return static_cast<int32_t>(static_cast<uint32_t>(maCelluleIndex[0]) << 24 | maCelluleIndex[1] << 16 |
                                maCelluleIndex[2] << 8 | maCelluleIndex[3]);
}

int32_t HacheDef::DonneDebutEntree(int n)
{
    ChoisisEntree(n);
    return DonnePosEntree();
}

bool HacheDef::CherchePartie(int, uint8_t, int&, int& longueur)
{
    longueur = 0;
    return false;
}

bool HacheDef::TrouvePartie(int, uint8_t, int&, int& longueur)
{
    longueur = 0;
    return false;
}

int HacheDef::DecodeSymbole(const uint8_t*, int, int&, uint8_t) const
{
    return -1;
}

void HacheDef::DecodeTexte(const uint8_t*, int, uint8_t, int&, uint8_t&, char* sortie, int capacite,
                           int& longueur) const
{
    longueur = 0;
    if (capacite > 0) sortie[0] = 0;
}

void HacheDef::LisPartie(int, uint8_t, uint8_t*, char* sortie, int& longueur)
{
    longueur = 0;
    sortie[0] = 0;
}

const char* HacheDef::LisDefinition(int, int& longueur)
{
    longueur = 0;
    return maVedette + kTailleEnTeteVedette;
}

void HacheDef::CopieDefinition(int, char* sortie, int capacite)
{
    if (capacite > 0) sortie[0] = 0;
}

Liste* HacheDef::DonneListeRenvois(Mot*, uint8_t, bool, Tas*, int& nombre, bool, int, bool)
{
    nombre = 0;
    return nullptr;
}

void HacheDef::AlloueTamponsRenvoi()
{
    if (!monTamponRenvoi1) monTamponRenvoi1.reset(new char[kTailleRenvoi + kMarge]());
    if (!monTamponRenvoi2) monTamponRenvoi2.reset(new char[kTailleRenvoi + kMarge]());
}

const char* HacheDef::DonneConstructions(int, Lexie*, int, bool)
{
    return "";
}

void HacheDef::TraduisDefinitions(const uint8_t*, int, char* sortie, int capacite, int& longueur, Lexie*, uint16_t,
                                  bool, uint8_t)
{
    longueur = 0;
    if (capacite > 0) sortie[0] = 0;
}

void HacheDef::TraduisConstructions(const uint8_t*, int, char* sortie, int capacite, int& longueur, Lexie*, uint16_t,
                                    bool)
{
    longueur = 0;
    if (capacite > 0) sortie[0] = 0;
}

bool HacheDef::LisFichier(int64_t, void*, int)
{
    return false;
}

const char* DonneVedetteDefinition(ServicesAnalex*, int, int16_t* categorie, int16_t* genre, int16_t* troisieme)
{
    if (categorie) *categorie = 0;
    if (genre) *genre = 0;
    if (troisieme) *troisieme = 0;
    return "\xA5";
}

bool ProchainRepere(CurseurRepere&)
{
    return false;
}

int TrouveSens(const uint8_t*, int, int, char, const uint8_t**)
{
    return -1;
}

void FermePhrase(char*, char*&, char*, bool, bool, bool) {}
