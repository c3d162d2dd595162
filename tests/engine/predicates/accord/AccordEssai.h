#pragma once
// Fixture of the agreement tests: readings whose own masks, agreement values
// and variability the test gives, and nodes built on them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/predicates/accord/MotAccord.h"

// What a reading of the fixture holds.
struct MasquesAccord {
    uint16_t genre = 3, nombre = 3;
    uint8_t genreAccord = 3, nombreAccord = 3;
    bool genreVariable = true, nombreVariable = true;
};

using noeuds_essai::NoeudQuiEchoue;

class AccordEssai : public LecturesEssai {
protected:
    explicit AccordEssai(std::map<int, uint32_t> lexiesConnues) : LecturesEssai(std::move(lexiesConnues)) {}

    MotAccord* Mot_(uint16_t categorie, const MasquesAccord& m, std::vector<TraitLexie> traits = {}, int debut = 0,
                    int32_t noLexie = 7)
    {
        auto* mot = new (&tas) MotAccord();
        mot->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &Lexie(categorie, std::move(traits), {}, noLexie));
        mot->genre = m.genre;
        mot->nombre = m.nombre;
        mot->genreAccord = m.genreAccord;
        mot->nombreAccord = m.nombreAccord;
        mot->genreVariable = m.genreVariable;
        mot->nombreVariable = m.nombreVariable;
        return mot;
    }
    // A node on a reading of the category (its node category too, unless
    // given).
    SArbre* N(uint16_t categorie, const MasquesAccord& m, std::vector<TraitLexie> traits = {}, uint16_t arbre = 0,
              int debut = 0)
    {
        auto* n = new (&tas) SArbre(Mot_(categorie, m, std::move(traits), debut), &tas);
        n->MetsCategorie(arbre != 0 ? arbre : categorie);
        return n;
    }
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        return noeuds_essai::Avec(tas, noeud, fils, fonction, sorte);
    }
    static MotAccord* Lu(SArbre* n) { return static_cast<MotAccord*>(n->DonneNoyau()); }
    static const typDetection* Detection(const Mot* mot) { return noeuds_essai::Detection(mot, 1); }
    // The first category of the class (below the phrase categories).
    static uint16_t CategorieDeClasse(int classe)
    {
        for (int c = 0; c < kNbCategoriesClassees; ++c)
            if (EstCategorieDeClasse(c, classe)) return static_cast<uint16_t>(c);
        return 0;
    }
};
