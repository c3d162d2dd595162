#pragma once
// Definitions files of our own for the tests, written by EcrivainCarnet with
// test decoders (categories over 512 symbols, letters over 256 with a
// different code after a vowel), and a reader set up to read them from a
// temporary folder. The lexicon folder is given back as it was and the
// folder removed.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainCarnet.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace essai_carnet {

// The balanced tree with its leaves reversed: other codes for the same
// symbols.
inline std::vector<uint16_t> DescriptionInversee(int n)
{
    std::vector<uint16_t> d = essai_lexique::DescriptionEquilibree(n);
    for (std::size_t i = 2; i < d.size(); ++i)
        if (d[i] < n) d[i] = static_cast<uint16_t>(n - 1 - d[i]);
    return d;
}

// The test decoders: slot 2 categories, 6 letters, 7 letters after a vowel.
struct DecodeursCarnet {
    std::vector<uint16_t> categories = essai_lexique::DescriptionEquilibree(512);
    std::vector<uint16_t> lettres = essai_lexique::DescriptionEquilibree(256);
    std::vector<uint16_t> voyelles = DescriptionInversee(256);
    CodeHuff c2, c6, c7;
    const CodeHuff* table[8] = {};

    DecodeursCarnet()
    {
        c2.Initialise(categories.data());
        c6.Initialise(lettres.data());
        c7.Initialise(voyelles.data());
        table[2] = &c2;
        table[6] = &c6;
        table[7] = &c7;
    }
    EcrivainCarnet NouvelEcrivain() const { return EcrivainCarnet(categories.data(), lettres.data(), voyelles.data()); }
};

// A reader whose definitions flag and buffers the tests reach.
class HacheDefEssai : public HacheDef {
public:
    using HacheDef::estDefinitions;
};

// Writes the file into a new folder, points the lexicon folder at it and
// opens a reader on it; the folder is given back at destruction.
class CarnetInstalle {
public:
    explicit CarnetInstalle(const std::vector<uint8_t>& octets) : monAncienDossier(DonneDossierLexique())
    {
        monDossier = essai_lexique::DossierTemporaire();
        const std::string chemin = monDossier + "/Le Carnet Vobel.psi";
        if (FILE* f = std::fopen(chemin.c_str(), "wb")) {
            std::fwrite(octets.data(), 1, octets.size(), f);
            std::fclose(f);
        }
        MetsDossierLexique(monDossier);
        monLecteur = std::make_unique<HacheDefEssai>();
        monLecteur->MetsDecodeurs(mesDecodeurs.table);
        monLecteur->Ouvre();
    }
    explicit CarnetInstalle(const EcrivainCarnet& e) : CarnetInstalle(e.Ecris()) {}
    ~CarnetInstalle()
    {
        monLecteur.reset();
        MetsDossierLexique(monAncienDossier);
        std::remove((monDossier + "/Le Carnet Vobel.psi").c_str());
        std::remove(monDossier.c_str());
    }
    HacheDefEssai& Lecteur() { return *monLecteur; }
    const std::string& Dossier() const { return monDossier; }

private:
    std::string monAncienDossier;
    std::string monDossier;
    DecodeursCarnet mesDecodeurs;
    std::unique_ptr<HacheDefEssai> monLecteur;
};

// A word of the tests: its lexeme number and mark, a form and a few
// answers. The services below read them through the opaque Mot pointer.
struct MotEssai {
    int32_t noLexie = 0;
    uint16_t marque = 0;
};

inline Mot* CommeMot(MotEssai* m)
{
    return reinterpret_cast<Mot*>(m);
}

class ServicesMotsEssai : public ServicesMotsDefinitions {
public:
    HacheDef* lecteur = nullptr;
    MotEssai substitut{-7, 0};
    bool gentile = false;

    HacheDef* DonneHacheDef(ServicesAnalex*) override { return lecteur; }
    Mot* DonneMotSubstitut(ServicesAnalex*, Tas*) override { return CommeMot(&substitut); }
    int32_t DonneNoLexie(const Mot* mot) override { return reinterpret_cast<const MotEssai*>(mot)->noLexie; }
    uint16_t DonneMarqueLexie(const Mot* mot) override { return reinterpret_cast<const MotEssai*>(mot)->marque; }
    bool ADefinitionsCachees(const Mot*) override { return false; }
    int DonneCategorie(const Mot*) override { return 45; }
    bool EstVerbe(const Mot*) override { return false; }
    bool EstVerbeAParticipes(const Mot*) override { return false; }
    bool EstInvariableParTrait(const Mot*) override { return false; }
    bool EstNomOuAdjectifVariable(const Mot*) override { return false; }
    bool EstElidable(const Mot*) override { return false; }
    int DonneGenreLexie(const Mot*) override { return 21; }
    int DonneClasseMorpho(const Mot*) override { return 8; }
    int DonneFormeCanonique(const Mot*, char* dest, int capacite) override { return Vide(dest, capacite); }
    int DonneTexteEcrit(const Mot*, char* dest, int capacite) override { return Vide(dest, capacite); }
    int DonneFormeFlechie(Mot*, int, int, char* dest, int capacite) override { return Vide(dest, capacite); }
    int DonneFormeVerbale(Mot*, int, int, int, char* dest, int capacite) override { return Vide(dest, capacite); }
    bool EstGentile(const Lexie*) override { return gentile; }

private:
    static int Vide(char* dest, int capacite)
    {
        if (dest != nullptr && capacite > 0) dest[0] = 0;
        return 0;
    }
};

// Installs the services for the life of the object.
class ServicesInstalles {
public:
    ServicesInstalles() { InstalleServicesMotsDefinitions(&services); }
    ~ServicesInstalles() { InstalleServicesMotsDefinitions(nullptr); }
    ServicesMotsEssai services;
};

// A lexeme record of the tests: a category, a spelling and plain traits.
class LexieCarnet : public Lexie {
public:
    LexieCarnet(Tas* tas, uint16_t categorie, const char* graphie, std::vector<uint16_t> traits = {})
    {
        monTas = tas;
        maCategorie = categorie;
        for (uint16_t t : traits) mesT.push_back(TraitLexie{0, t, 0, 255});
        mesT.push_back(TraitLexie{});
        mesTraits = mesT.data();
        monNbTraits = static_cast<int32_t>(mesT.size());
        if (graphie != nullptr) MetsGraphie(graphie, static_cast<int>(std::strlen(graphie)));
    }

private:
    std::vector<TraitLexie> mesT;
};

}  // namespace essai_carnet
