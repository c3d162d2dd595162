// The weighing of a subject link on fixture words: a group with the plural
// determiner «des» in the middle of a sentence, and a group introduced by
// «de» after a noun, are left alone on a partial analysis and weighed on a
// complete one; «ai» with another subject than «je» rejects the analysis.

#include "engine/rules/PonderationLienSujet.h"

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class PonderationLienSujet : public TetesEssai {
protected:
    struct Reponse {
        bool rejete = false;
        bool ignore = false;
        int16_t penalite = 0;
    };
    // The verb with the subject hung under it.
    Reponse Pondere(SArbre* v, SArbre* s, bool passe)
    {
        Avec(v, s, 270);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, s, 270, 0};
        Reponse r;
        PondereLienSujet(&lien, s, v, v, false, static_cast<uint8_t>(v->DonneNombre()), r.rejete, r.ignore, r.penalite,
                         false, passe);
        return r;
    }
    // A singular verb at token 3, in the indicative imperfect by default
    // (a tense that does not tell the person: the third person's test of a
    // noun subject leaves it alone).
    SArbre* Verbe(int lexie = 0, uint16_t personnes = 4, uint16_t temps = 2)
    {
        return N({.categorie = 151,
                  .lexie = lexie,
                  .debut = 3,
                  .nombre = 1,
                  .personnes = personnes,
                  .modes = 1,
                  .temps = temps});
    }
    // A plural noun at token 2 with its determiner at token 1.
    SArbre* Groupe(std::vector<TraitLexie> traits)
    {
        SArbre* s = N({.categorie = 45, .debut = 2, .nombre = 2, .personnes = 4});
        return Avec(s, N({.categorie = 53, .traits = std::move(traits), .debut = 1, .nombre = 2}), 110);
    }
};

TEST_F(PonderationLienSujet, TheDeterminerDesInTheMiddleOfTheSentence)
{
    Reponse r = Pondere(Verbe(), Groupe({T(1064)}), false);
    EXPECT_TRUE(r.ignore);
    EXPECT_FALSE(r.rejete);
    // On a complete analysis the link is weighed, not left alone.
    r = Pondere(Verbe(), Groupe({T(1064)}), true);
    EXPECT_FALSE(r.ignore);
    EXPECT_FALSE(r.rejete);
    // Another plural determiner: the link stands.
    r = Pondere(Verbe(), Groupe({}), false);
    EXPECT_FALSE(r.ignore);
    EXPECT_FALSE(r.rejete);
}

TEST_F(PonderationLienSujet, AvoirInTheFirstPersonSingularAsksForJe)
{
    // Known lexeme 185 in the present indicative, first person singular,
    // with a third-person plural subject: the analysis is rejected.
    const Reponse r = Pondere(Verbe(185, 1, 1), Groupe({}), true);
    EXPECT_TRUE(r.rejete);
}

TEST_F(PonderationLienSujet, NothingForANullNode)
{
    bool rejete = false;
    bool ignore = false;
    int16_t p = 0;
    PondereLienSujet(nullptr, nullptr, nullptr, nullptr, false, 1, rejete, ignore, p, false, false);
    EXPECT_FALSE(rejete || ignore);
    EXPECT_EQ(p, 0);
}

}  // namespace
