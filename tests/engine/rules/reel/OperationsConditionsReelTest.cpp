// The word and node operations of the last rule conditions on the readings
// of real sentences (the lexicon the build compiled): numbers of four or two
// characters, the level byte of plain readings, the words right of a verb
// on a tree built by hand, the word searches of the conditions. Skipped
// without the compiled lexicon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class OperationsConditionsReel : public essai_reel::FeuillesReelEssai {
protected:
    std::vector<Mot*> Retenues(int jeton) const
    {
        std::vector<Mot*> r;
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu()) r.push_back(m);
        return r;
    }
    // The first retained reading at the token, as a leaf.
    SArbre* Premiere(int jeton)
    {
        const std::vector<Mot*> r = Retenues(jeton);
        return r.empty() ? nullptr : new (&tas) SArbre(r.front(), &tas);
    }
};

// « 1789 » and « 12 » are numbers of four or two characters, « 123 » is not.
TEST_F(OperationsConditionsReel, NumbersOfFourOrTwoCharacters)
{
    // Inside the sentence: a number that ends it with the full stop is read
    // with the stop.
    struct Cas {
        const char* phrase;
        int jeton;
        bool attendu;
    };
    const Cas cas[] = {{"En 1789, tout change.", 1, true}, {"Il a 12 ans.", 2, true}, {"Il a 123 ans.", 2, false}};
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        const std::vector<Mot*> r = Retenues(c.jeton);
        ASSERT_FALSE(r.empty()) << c.phrase;
        bool un = false;
        std::string lu;
        for (Mot* m : r) {
            un = un || m->EstNombreDeLongueur4Ou2();
            lu += " " + std::to_string(m->DonneCategorie()) + "/" + std::to_string(m->DonneLongueur()) + "/" +
                  std::to_string(m->DonneFin());
        }
        EXPECT_EQ(un, c.attendu) << c.phrase << ":" << lu;
    }
}

// The plain readings of « Le chat dort. » are of no special level.
TEST_F(OperationsConditionsReel, PlainReadingsAreOfNoLevel)
{
    Analyse("Le chat dort."_mr);
    ASSERT_GE(NbJetons(), 4);
    for (int j = 0; j < NbJetons(); ++j) {
        const std::vector<Mot*> r = Retenues(j);
        ASSERT_FALSE(r.empty()) << j;
        for (Mot* m : r) {
            EXPECT_FALSE(m->ANiveau1A4()) << j << " " << m->DonneCategorie();
            EXPECT_FALSE(m->ANiveau5()) << j << " " << m->DonneCategorie();
        }
    }
}

// « une pomme » hung on « mange » by hand: two words right of the verb.
TEST_F(OperationsConditionsReel, WordsRightOfTheVerb)
{
    Analyse("Il mange une pomme."_mr);
    SArbre* mange = Premiere(1);
    SArbre* une = Premiere(2);
    SArbre* pomme = Premiere(3);
    ASSERT_NE(mange, nullptr);
    ASSERT_NE(une, nullptr);
    ASSERT_NE(pomme, nullptr);
    DonneCandidatCourant()->nbJetons = NbJetons();
    SArbre* groupe = Attache(pomme, une, 110);
    SArbre* verbe = Attache(mange, groupe, 74);
    EXPECT_EQ(verbe->CompteMotsADroite(), 2);
    EXPECT_EQ(groupe->CompteMotsADroite(), 0);
    EXPECT_EQ(verbe->DonneFilsGaucheDeRang(1), nullptr);
    EXPECT_EQ(groupe->DonneFilsGaucheDeRang(1), une);
    EXPECT_EQ(groupe->DonneFilsGaucheDeRang(2), nullptr);
}

bool CommenceParP(Mot* m, void*)
{
    const char* f = m->DonneForme();
    return f != nullptr && f[0] == 'p';
}
bool EstAvantAutre(Mot* m, SArbre* autre)
{
    return autre != nullptr && m->DonneFin() <= autre->DonneDebut();
}

// The word searches of the conditions: a reading at the word's own place
// (itself included), the first reading far after it, the reading just
// before a node given the other node.
TEST_F(OperationsConditionsReel, TheWordSearches)
{
    Analyse("Il mange une pomme."_mr);
    SArbre* il = Premiere(0);
    SArbre* une = Premiere(2);
    SArbre* pomme = Premiere(3);
    ASSERT_NE(pomme, nullptr);
    Mot* p = pomme->DonneNoyau();
    EXPECT_EQ(p->ChercheLectureSatisfaisant(CommenceParP, nullptr)->DonneDebut(), 3);
    EXPECT_EQ(une->DonneNoyau()->ChercheLectureSatisfaisant(CommenceParP, nullptr), nullptr);
    // From « Il », the first reading of a word in p- is three tokens on.
    Mot* loin = il->DonneNoyau()->ChercheMotApres(CommenceParP, nullptr);
    ASSERT_NE(loin, nullptr);
    EXPECT_EQ(loin->DonneDebut(), 3);
    EXPECT_EQ(p->ChercheMotApres(CommenceParP, nullptr), nullptr);
    // Before « pomme »: « une », handed with the other node.
    Mot* avant = pomme->ChercheMotPrecedentAvec(pomme, EstAvantAutre, false);
    ASSERT_NE(avant, nullptr);
    EXPECT_EQ(avant->DonneDebut(), 2);
    EXPECT_EQ(il->ChercheMotPrecedentAvec(pomme, EstAvantAutre, false), nullptr);
}

}  // namespace
