#pragma once
// Article services of the controller tests: the definitions and synonyms
// generators of a few fixture words, counted as they are made, completed
// and deleted; installed while the object lives. The links are read as the
// application's services read them.

#include <cstdio>
#include <map>
#include <string>

#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "dictionaries/articles/XMLGenerateurHistorique.h"
#include "dictionaries/articles/XMLGenerateurSynonymes.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

namespace ouvrages_essai {

// A definitions generator that counts its deletions.
class GenerateurDefinitionsCompte : public XMLGenerateurDefinitions {
public:
    explicit GenerateurDefinitionsCompte(int* detruits) : monNbDetruits(detruits) {}
    ~GenerateurDefinitionsCompte() override
    {
        if (monNbDetruits != nullptr) ++*monNbDetruits;
    }
    int* monNbDetruits;
};

// A fixture entry: its senses, its locutions and its faulty locutions.
struct EntreeEssai {
    int nbSens = 0;
    int nbLocutions = 0;
    int nbFautives = 0;
    // The synonyms generator's counts of relations 0, 1, 2 (none when all
    // are 0).
    int synonymes[3] = {0, 0, 0};
};

class ServicesEssai : public ServicesArticlesInterface {
public:
    ServicesEssai() : monAncien(ServicesArticlesDico::DonneInstalles()) { ServicesArticlesDico::Installe(this); }
    ~ServicesEssai() override { ServicesArticlesDico::Installe(monAncien); }
    ServicesEssai(const ServicesEssai&) = delete;
    ServicesEssai& operator=(const ServicesEssai&) = delete;

    // The fixture entry of a record: by its written form, else by "#" and
    // its lexeme number.
    std::map<std::string, EntreeEssai>::const_iterator Trouve(const MotResultat& resultat) const
    {
        auto it = entrees.find(resultat.mot);
        if (it == entrees.end()) it = entrees.find("#" + std::to_string(resultat.noMot));
        return it;
    }
    // The generator of a fixture word; null for another.
    XMLGenerateurDefinitions* CreeGenerateurDefinitions(InterfaceAnalex&, MotResultat& resultat, bool complet) override
    {
        const auto it = Trouve(resultat);
        if (it == entrees.end()) return nullptr;
        ++nbCrees;
        dernierComplet = complet;
        auto* g = new GenerateurDefinitionsCompte(&nbDetruits);
        g->MetsVedette(U(it->first.c_str()));
        g->MetsCategorieAbregee(U("n.f."));
        for (int i = 0; i < it->second.nbSens; ++i) {
            auto* n = new XMLGenerateurDefinitions::Niveau();
            n->mesAtomes.push_back({{}, U(("sens " + std::to_string(i + 1) + " de " + it->first).c_str())});
            g->mesNiveaux.push_back(n);
        }
        for (int i = 0; i < it->second.nbLocutions; ++i) {
            auto* n = new XMLGenerateurDefinitions::Niveau();
            n->monTitre = U(("locution " + std::to_string(i + 1)).c_str());
            n->AjouteSousNiveau()->mesAtomes.push_back({{}, U("sa définition")});
            g->mesLocutions.push_back(n);
        }
        if (it->second.nbFautives > 0) {
            XMLGenerateurDefinitions::GroupeLocutionsFautives groupe;
            groupe.types.push_back(U("Anglicisme"));
            for (int i = 0; i < it->second.nbFautives; ++i)
                groupe.locutions.push_back({{U(("fautive " + std::to_string(i + 1)).c_str())}, U("à éviter")});
            g->mesLocutionsFautives.push_back(groupe);
        }
        g->mesAnnexesEnAttente = true;
        g->CompteElements();
        return g;
    }
    void CompleteGenerateurDefinitions(InterfaceAnalex&, MotResultat&, XMLGenerateurDefinitions* g) override
    {
        ++nbCompletes;
        if (g != nullptr) g->mesAnnexesEnAttente = false;
    }
    XMLGenerateurSynonymes* CreeGenerateurSynonymes(InterfaceAnalex&, MotResultat& resultat, bool synonymes) override
    {
        const auto it = Trouve(resultat);
        if (it == entrees.end()) return nullptr;
        const int* n = it->second.synonymes;
        if (!synonymes || (n[0] == 0 && n[1] == 0 && n[2] == 0)) return nullptr;
        auto* g = new XMLGenerateurSynonymes();
        g->maNature = true;
        g->mesNbMots = {n[0], n[1], n[2]};
        ++nbSynonymes;
        return g;
    }

    // A hand-built history of a fixture word (its one paragraph), null for
    // another.
    XMLGenerateurHistorique* CreeGenerateurHistorique(InterfaceAnalex&, MotResultat& resultat) override
    {
        const auto it = historiques.find(resultat.mot);
        if (it == historiques.end()) return nullptr;
        ++nbHistoriques;
        const UniChaine vedette(resultat.mot, UniChaine::kCodageMacRoman);
        return new XMLGenerateurHistorique(vedette, UniChaine(), UniChaine(), DicoHistorique::Historique(), {},
                                           {UniChaine(it->second, UniChaine::kCodageUTF8)});
    }

    std::map<std::string, EntreeEssai> entrees;
    std::map<std::string, std::string> historiques;
    int nbHistoriques = 0;
    int nbCrees = 0;
    int nbDetruits = 0;
    int nbCompletes = 0;
    int nbSynonymes = 0;
    bool dernierComplet = false;

private:
    ServicesArticlesDico* monAncien;
};

// A record of a word known by its text alone (no lexicon in these tests):
// its form is its canonical form, a feminine noun.
inline InterfaceAnalexAbs::MotResultat Fiche(const char* mot, std::int32_t noMot = 0)
{
    InterfaceAnalexAbs::MotResultat f;
    f.RemplisMotResultat(noMot, mot, 0, nullptr, nullptr);
    std::snprintf(f.fCanon, sizeof f.fCanon, "%s", mot);
    std::snprintf(f.categorieMot, sizeof f.categorieMot, "%s", "n.f.");
    return f;
}

}  // namespace ouvrages_essai
