#pragma once
// An analyser for the tests of the English dictionary: the lexicon tests'
// recording analyser, which can also refuse a lexeme or every token, report
// an existing reading to the agent, and count the token numbers from a
// text's start.

#include <cstdint>
#include <vector>

#include "tests/engine/lexicon/AnalexLectures.h"

namespace essai_anglais {

using LectureAnglaise = essai_lexique::LectureEnregistree;

class AnalexAnglaisEssai : public essai_lexique::AnalexLectures {
public:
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
    void MarqueJumelle(Mot* existante) override { mesJumelles.push_back(existante); }

    // The text the token numbers count from.
    void MetsDebutTexte(const char* debut) { monDebutTexte = debut; }
    void RefuseLexie(int32_t noLexie)
    {
        refuseLectures = true;
        monNoRefuse = noLexie;
    }
    void MetsExistante(Mot* existante) { monExistante = existante; }

    std::vector<Mot*> mesJumelles;
    int monNbFiltres = 0;
    bool refuseJetons = false;

private:
    const char* monDebutTexte = nullptr;
    bool refuseLectures = false;
    int32_t monNoRefuse = 0;
    Mot* monExistante = nullptr;
};

}  // namespace essai_anglais
