#include "engine/lexicon/EcrivainCarnet.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

#include "engine/lexicon/LectureBits.h"

namespace {

constexpr unsigned char kContexteInitial = 6;

void Ajoute32(std::vector<uint8_t>& v, uint32_t x)
{
    v.push_back(static_cast<uint8_t>(x >> 24));
    v.push_back(static_cast<uint8_t>(x >> 16));
    v.push_back(static_cast<uint8_t>(x >> 8));
    v.push_back(static_cast<uint8_t>(x));
}

// Room for n codes of at most 64 bits and the bit writer's margin.
void Prevois(std::vector<uint8_t>& bits, int position, std::size_t n)
{
    const std::size_t voulu = static_cast<std::size_t>(position) / 8 + 8 * n + 16;
    if (bits.size() < voulu) bits.resize(voulu, 0);
}

}  // namespace

EcrivainCarnet::EcrivainCarnet(const uint16_t* descriptionCategories, const uint16_t* descriptionLettres,
                               const uint16_t* descriptionLettresVoyelle)
    : monEncodeurCategories(descriptionCategories)
{
    mesEncodeursLettres[6] = EncodeurCodeHuff(descriptionLettres);
    mesEncodeursLettres[7] = EncodeurCodeHuff(descriptionLettresVoyelle);
}

bool EcrivainCarnet::CodeLettres(std::string_view octets, bool echappements, bool zeroFinal, std::vector<uint8_t>& bits,
                                 int& position) const
{
    unsigned char contexte = kContexteInitial;
    int binaires = 0;  // escaped bytes still to come
    Prevois(bits, position, octets.size() + 1);
    for (char ch : octets) {
        const auto c = static_cast<unsigned char>(ch);
        if (binaires > 0) {
            --binaires;
        } else if (echappements) {
            if (c == 0) return false;
            if (c == 6) binaires = 5;
        }
        if (!mesEncodeursLettres[contexte].EcrisSymbole(c, bits.data(), &position)) return false;
        ContexteSuivant(c, &contexte, kContexteInitial);
    }
    if (binaires > 0) return false;
    if (zeroFinal && !mesEncodeursLettres[contexte].EcrisSymbole(0, bits.data(), &position)) return false;
    return true;
}

std::vector<uint8_t> EcrivainCarnet::CodeTexte(uint8_t sorte, std::string_view octets) const
{
    std::vector<uint8_t> bits;
    int position = 0;
    if (sorte == 0x10 || sorte == 0x50) {
        if (!CodeLettres(octets, true, true, bits, position)) return {};
    } else if (sorte == 0x40 || sorte == 0x60) {
        if (octets.size() > 0xFFFF) return {};
        Prevois(bits, 0, octets.size() + 1);
        EcrisBits(bits.data(), &position, 16, static_cast<uint32_t>(octets.size()));
        if (!CodeLettres(octets, false, false, bits, position)) return {};
    } else {
        return {};
    }
    bits.resize(static_cast<std::size_t>((position + 7) / 8));
    return bits;
}

bool EcrivainCarnet::AjouteVedette(int entree, std::string_view texte, int categorie, int genre)
{
    if (entree < 0 || genre < 0 || genre > 3) return false;
    for (char c : texte)
        if (c == 0 || c == 6) return false;
    std::vector<uint8_t> bits;
    int position = 0;
    if (!CodeLettres(texte, true, true, bits, position)) return false;
    Prevois(bits, position, 2);
    if (!monEncodeurCategories.EcrisSymbole(categorie, bits.data(), &position)) return false;
    if (categorie >= 45 && categorie <= 150) EcrisBits(bits.data(), &position, 2, static_cast<uint32_t>(genre));
    const int taille = (position + 7) / 8;
    if (taille > 255) return false;
    std::vector<uint8_t> partie;
    if (taille >= 3 && taille <= 17) {
        partie.push_back(static_cast<uint8_t>(0x50 | (taille - 2)));
    } else {
        partie.push_back(0x50);
        partie.push_back(static_cast<uint8_t>(taille));
    }
    partie.insert(partie.end(), bits.begin(), bits.begin() + taille);
    mesEntrees[entree].parties.push_back(std::move(partie));
    return true;
}

bool EcrivainCarnet::AjouteTexte(int entree, uint8_t sorte, std::string_view octets)
{
    if (entree < 0) return false;
    if (sorte == 0x50) return false;  // headwords carry their category: AjouteVedette
    std::vector<uint8_t> charge = CodeTexte(sorte, octets);
    if (charge.empty()) return false;
    std::vector<uint8_t> partie{sorte};
    if (sorte != 0x10) {
        if (charge.size() > 0xFFFF) return false;
        partie.push_back(static_cast<uint8_t>(charge.size() >> 8));
        partie.push_back(static_cast<uint8_t>(charge.size()));
    }
    partie.insert(partie.end(), charge.begin(), charge.end());
    if (sorte == 0x10)
        mesEntrees[entree].constructions = std::move(partie);
    else
        mesEntrees[entree].parties.push_back(std::move(partie));
    return true;
}

bool EcrivainCarnet::AjouteRenvois(int entree, uint8_t sorte, const std::vector<uint16_t>& valeurs)
{
    if (entree < 0 || valeurs.size() > 0xFFF) return false;
    if (sorte != 0x30 && sorte != 0x70 && sorte != 0x80 && sorte != 0x90 && sorte != 0xA0) return false;
    std::vector<uint8_t> partie{static_cast<uint8_t>(sorte | valeurs.size() >> 8),
                                static_cast<uint8_t>(valeurs.size())};
    for (uint16_t v : valeurs) {
        partie.push_back(static_cast<uint8_t>(v >> 8));
        partie.push_back(static_cast<uint8_t>(v));
    }
    mesEntrees[entree].parties.push_back(std::move(partie));
    return true;
}

void EcrivainCarnet::AjoutePartie(int entree, std::vector<uint8_t> octets)
{
    if (entree < 0) return;
    mesEntrees[entree].parties.push_back(std::move(octets));
}

std::vector<uint8_t> EcrivainCarnet::Ecris() const
{
    int n = monNbEntrees;
    if (!mesEntrees.empty()) n = std::max(n, mesEntrees.rbegin()->first + 1);
    std::vector<uint32_t> index(static_cast<std::size_t>(n), 0);
    std::vector<uint8_t> donnees{0xF0};
    for (const auto& [numero, e] : mesEntrees) {
        index[static_cast<std::size_t>(numero)] = static_cast<uint32_t>(donnees.size());
        for (const std::vector<uint8_t>& p : e.parties) donnees.insert(donnees.end(), p.begin(), p.end());
        if (!e.constructions.empty())
            donnees.insert(donnees.end(), e.constructions.begin(), e.constructions.end());
        else
            donnees.push_back(0xF0);
    }
    std::vector<uint8_t> fichier;
    fichier.reserve(8 + 4 * index.size() + donnees.size());
    Ajoute32(fichier, static_cast<uint32_t>(donnees.size()));
    Ajoute32(fichier, static_cast<uint32_t>(n));
    for (uint32_t cellule : index) Ajoute32(fichier, cellule);
    fichier.insert(fichier.end(), donnees.begin(), donnees.end());
    return fichier;
}

bool EcrivainCarnet::EcrisFichier(const std::string& dossier, std::string* erreur) const
{
    const std::vector<uint8_t> octets = Ecris();
    const std::string nom = dossier + "/Le Carnet Vobel.psi";
    const std::string temporaire = nom + ".tmp";
    {
        std::ofstream flux(temporaire, std::ios::binary | std::ios::trunc);
        flux.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
        flux.close();
        if (!flux) {
            std::remove(temporaire.c_str());
            if (erreur != nullptr) *erreur = "cannot write " + temporaire;
            return false;
        }
    }
    if (std::rename(temporaire.c_str(), nom.c_str()) != 0) {
        std::remove(temporaire.c_str());
        if (erreur != nullptr) *erreur = "cannot rename " + temporaire;
        return false;
    }
    return true;
}
