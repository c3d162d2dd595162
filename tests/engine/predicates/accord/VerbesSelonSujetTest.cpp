// The verb weighed by its subject and by what its lexeme and cooccurrence
// data allow, and the verb attached between commas.

#include "engine/predicates/accord/VerbesSelonSujet.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class VerbesSelonSujet : public TetesEssai {
protected:
    VerbesSelonSujet() : courant(&analyseur), candidat(DonneCandidatCourant()) { candidat->Reinitialise(); }

    // A verb at token 1 of the mood mask; trait 1288 lets it stand without
    // a visible subject when it is imperative.
    SArbre* Verbe(uint16_t modes, bool trait1288 = false, uint64_t marques = 0)
    {
        std::vector<TraitLexie> traits;
        if (trait1288) traits.push_back(TraitLexie{0, 1288});
        return N({.categorie = 151, .traits = traits, .debut = 1, .modes = modes, .marques = marques});
    }

    Analyseur analyseur;
    Analyseur::Courant courant;
    CandidatArbre* candidat;
};

// 50 % for a verb its data do not admit, then 85 % from the right edge for
// a verb that needs a visible subject.
TEST_F(VerbesSelonSujet, WeighedBySubject)
{
    const struct {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"indicative not admitted", Verbe(1), true, 54},
        {"bare infinitive not admitted", Verbe(16), false, 128},
        {"imperative of trait 1288", Verbe(8, true), true, 108},
        {"first mark 0x10000", Verbe(8, true, 0x10000), false, 128},
        {"left child 66", Avec(Verbe(8, true), F(41, 0), 66, 1), false, 128},
        {"a child 35", Avec(Verbe(8, true), F(68, 0), 35, 1), false, 128},
    };
    for (const auto& c : cas) {
        for (bool applique : {true, false}) {
            candidat->Reinitialise();
            EXPECT_EQ(VerbePondereSelonSujet(c.noeud, applique), c.attendu) << c.quoi;
            EXPECT_EQ(candidat->facteurPoids, applique ? c.poids : 128) << c.quoi;
        }
    }
    EXPECT_FALSE(VerbePondereSelonSujet(nullptr, true));
}

TEST_F(VerbesSelonSujet, VerbBetweenCommas)
{
    const struct {
        const char* quoi;
        SArbre* noeud;
        SArbre* autre;
        bool applique;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"admitted imperative, weighed", Verbe(8, true), F(45, 0), true, true, 91},
        {"admitted imperative, no weighing", Verbe(8, true), F(45, 0), false, false, 128},
        {"not admitted", Verbe(1), F(45, 0), true, false, 54},
        {"not verbal", F(45, 1), F(45, 0), true, false, 128},
        {"other node with a child 139", Verbe(8, true), Avec(F(45, 0), F(51, 1), 139, 2), true, false, 128},
        {"other node with a right edge of category 342", Verbe(8, true),
         Reel(F(45, 0), N({.categorie = 51, .debut = 1, .categorieArbre = 342}), 52), true, false, 128},
    };
    for (const auto& c : cas) {
        candidat->Reinitialise();
        EXPECT_EQ(VerbeAdmisEntreVirgules(c.noeud, c.autre, c.applique), c.attendu) << c.quoi;
        EXPECT_EQ(candidat->facteurPoids, c.poids) << c.quoi;
    }
    EXPECT_FALSE(VerbeAdmisEntreVirgules(nullptr, F(45, 0), true));
}

}  // namespace
