// The node services of the grammar rules on small trees: the sex that a
// semantic trait gives, the copies of a word a correction inserts, the
// anaphora that changed an object's gender, the removal and superfluous marks
// of a subtree, and the word walk that folds a removed word into the word
// before it.

#include "engine/parse/NoeudsRegles.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "engine/lexicon/Lexie.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/parse/ArbreExamenEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class NoeudsRegles : public ArbreExamenEssai {
protected:
    // A noun of that gender whose lexeme has the semantic trait (none: 0).
    SArbre* Nom(uint16_t genre, uint16_t semantique, std::vector<TraitLexie> traits = {}, uint16_t categorie = 45)
    {
        LexieEssaiMot* lexie = &lexies.emplace_back(
            &tas, categorie, std::move(traits),
            semantique != 0 ? std::vector<SememeLexie>{S(0, semantique)} : std::vector<SememeLexie>{});
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(0, 1, "nom", "nom", 3, 0, lexie);
        m->MetsCategorie(categorie);
        m->genre = genre;
        return FeuilleDe(m);
    }
    // A plain reading of that category (one the pool can copy).
    SArbre* Simple(uint16_t categorie)
    {
        LexieEssaiMot& lexie = lexies.emplace_back(&tas, categorie);
        Mot* m = NouveauMot(tas, lexie);
        m->MetsCategorie(categorie);
        return FeuilleDe(m);
    }
    std::list<LexieEssaiMot> lexies;
};

TEST_F(NoeudsRegles, SexByTheGenderOfTheNode)
{
    EXPECT_EQ(DonneSexe(Nom(1, 0), 1645), 0);
    EXPECT_EQ(DonneSexe(Nom(1, 1645), 1645), 1387);
    EXPECT_EQ(DonneSexe(Nom(2, 1645), 1645), 1388);
    EXPECT_EQ(DonneSexe(Nom(3, 1645), 1645), 1389);
    EXPECT_EQ(DonneSexe(Nom(1, 1466), 1466), 1389);
    EXPECT_EQ(DonneSexe(nullptr, 1645), 0);
}

TEST_F(NoeudsRegles, CopiesOfAWordInserted)
{
    SArbre* nom = Lie(Simple(45), Simple(53), 110);
    SArbre* autre = Simple(5);
    ASSERT_TRUE(InsereCopieMotAuNoyau(nom, autre));
    Mot* copie = nom->DonneNoyau()->DonneMotLie();
    ASSERT_NE(copie, nullptr);
    EXPECT_NE(copie, autre->DonneNoyau());
    EXPECT_EQ(copie->DonneCategorie(), 5);
    EXPECT_FALSE(copie->AIndicateurs(0x800000));

    ASSERT_TRUE(InsereCopieMotDevant(nom, autre));
    Mot* devant = nom->DonnePremierNoeud()->DonneNoyau()->DonneMotLie();
    ASSERT_NE(devant, nullptr);
    EXPECT_EQ(nom->DonnePremierNoeud()->DonneCategorie(), 53);
    EXPECT_TRUE(devant->AIndicateurs(0x800000));
    EXPECT_FALSE(InsereCopieMotDevant(nom, nullptr));
}

TEST_F(NoeudsRegles, GenderByAnaphoraNeedsTheRecord)
{
    SArbre* cod = Nom(2, 0);
    SArbre* participe = Nom(1, 0);
    EXPECT_FALSE(GenreParAnaphoreDiffere(cod, participe));
    EXPECT_FALSE(GenreParAnaphoreDiffere(nullptr, participe));
}

TEST_F(NoeudsRegles, RemovalAndSuperfluousMarksOverTheSubtree)
{
    Mot* m[3] = {MotDe(53, 0, 1), MotDe(45, 1, 2), MotDe(51, 2, 3)};
    SArbre* n = Lie(Lie(FeuilleDe(m[1]), FeuilleDe(m[0]), 110), FeuilleDe(m[2]), 137);
    n->DonneFilsDroitDeFonction(137)->MarqueMotsSuperflus();
    EXPECT_TRUE(m[2]->AIndicateurs(Mot::kIndicateurSuperflu));
    EXPECT_FALSE(m[1]->AIndicateurs(Mot::kIndicateurSuperflu));
    n->MarqueASupprimer();
    for (Mot* w : m) EXPECT_TRUE(w->EstASupprimer());
    EXPECT_FALSE(n->PeutSeConjuguer(4, 1));
}

}  // namespace
