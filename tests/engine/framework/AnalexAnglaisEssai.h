#pragma once
// An analyser for the tests of the English dictionary: it records each
// reading the agent asks for (lexeme number, category, form, length matched,
// corrections, the lexeme record), can refuse readings or tokens, and gives
// the records its pools.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/ServicesAnalexLexie.h"

namespace essai_anglais {

struct LectureAnglaise {
    int32_t noLexie = 0;
    int categorie = 0;
    std::string forme;
    int longueur = 0;
    int corrections = 0;
    int noJeton = 0;
    SorteLecture sorte = SorteLecture::kSimple;
    Lexie* lexie = nullptr;
};

class AnalexAnglaisEssai : public ServicesAnalexLexie {
public:
    Mot* DonneMot(const char*, int, int32_t, int) override { return nullptr; }
    void AttacheAPremiereListe(Mot*, Mot*) override {}
    bool AttacheALaLectureGouvernante(Mot*, Mot*) override { return false; }
    Dico* DonneDico() override { return nullptr; }
    Tas* DonneTas() override { return &monTas; }
    Tas* DonneTasMots() override { return &monTasMots; }

    bool FiltreLecture(const DemandeLecture& d, Mot** existante) override
    {
        ++monNbFiltres;
        if (existante != nullptr) *existante = monExistante;
        return !refuseLectures || d.noLexie != monNoRefuse;
    }
    int DonneNoJeton(const char* debut, const char*) override
    {
        if (refuseJetons) return -1;
        return monDebutTexte != nullptr ? static_cast<int>(debut - monDebutTexte) : 0;
    }
    Mot* FabriqueLecture(const DemandeLecture& d, Lexie* lexie, SorteLecture sorte, int noJeton, const char* texte,
                         int longueur) override
    {
        auto l = std::make_unique<LectureAnglaise>();
        l->noLexie = d.noLexie;
        l->categorie = d.categorie;
        l->forme.assign(texte, static_cast<std::size_t>(longueur));
        l->longueur = d.longueur;
        l->corrections = d.nbCorrections;
        l->noJeton = noJeton;
        l->sorte = sorte;
        l->lexie = lexie;
        mesEnAttente.push_back(std::move(l));
        return reinterpret_cast<Mot*>(mesEnAttente.back().get());
    }
    bool VerifieAbreviation(Mot* lecture, const char*, const char*) override
    {
        mesLectures.push_back(*reinterpret_cast<LectureAnglaise*>(lecture));
        espaceSauteALaLecture = monEtatRecherche.espaceSaute;
        return true;
    }
    void MarqueJumelle(Mot* existante) override { mesJumelles.push_back(existante); }

    // The text the token numbers count from.
    void MetsDebutTexte(const char* debut) { monDebutTexte = debut; }
    void RefuseLexie(int32_t noLexie)
    {
        refuseLectures = true;
        monNoRefuse = noLexie;
    }
    void MetsExistante(Mot* existante) { monExistante = existante; }

    std::vector<LectureAnglaise> mesLectures;
    std::vector<Mot*> mesJumelles;
    int monNbFiltres = 0;
    bool refuseJetons = false;
    bool espaceSauteALaLecture = true;

private:
    Tas monTas{4096, 4096};
    Tas monTasMots{65536, 65536};
    std::vector<std::unique_ptr<LectureAnglaise>> mesEnAttente;
    const char* monDebutTexte = nullptr;
    bool refuseLectures = false;
    int32_t monNoRefuse = 0;
    Mot* monExistante = nullptr;
};

}  // namespace essai_anglais
