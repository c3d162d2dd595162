// The first local selection rules of the checks before parsing on sentences
// of the lexicon the build compiled, the checks run on every position by
// the lexical stage as it analyses the sentence. Skipped without the
// compiled lexicon.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

class ReglesSelectionDebutReel : public essai_reel::VerificationReelEssai {
protected:
    // The first reading of the token of the category, or null.
    Mot* Lecture(int jeton, uint16_t categorie) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->DonneCategorie() == categorie) return m;
        return nullptr;
    }
};

// «une» with no feminine determiner before it: its noun reading weighs
// 35 %, its determiner reading keeps its weight.
TEST_F(ReglesSelectionDebutReel, TheNounUneWithoutADeterminerBeforeIt)
{
    Analyse("Elle a une porte.");
    const Mot* nom = Lecture(2, 45);
    const Mot* determinant = Lecture(2, 53);
    ASSERT_NE(nom, nullptr);
    ASSERT_NE(determinant, nullptr);
    EXPECT_EQ(nom->DonnePoids(), 44);
    EXPECT_TRUE(determinant->EstRetenu());
    EXPECT_EQ(determinant->DonnePoids(), 128);
}

// The lexicon reads «être» as a plain verb; the lexical stage gives it its
// auxiliary reading (206): before the participle the auxiliary reading
// stays, the plain verb is set aside, and the participle stays.
TEST_F(ReglesSelectionDebutReel, EtreBeforeItsParticipleKeepsItsAuxiliaryReading)
{
    Analyse("La porte est ouverte.");
    const Mot* est = Lecture(2, 151);
    ASSERT_NE(est, nullptr);
    EXPECT_TRUE(est->EstLexie(185));
    EXPECT_FALSE(est->EstRetenu());
    const Mot* auxiliaire = Lecture(2, 206);
    ASSERT_NE(auxiliaire, nullptr);
    EXPECT_TRUE(auxiliaire->EstLexie(185));
    EXPECT_TRUE(auxiliaire->EstRetenu());
    const Mot* ouverte = Lecture(3, 205);
    ASSERT_NE(ouverte, nullptr);
    EXPECT_TRUE(ouverte->EstRetenu());
}

// «CET» after an hour: the lexicon gives it no time-zone trait, so the
// rule of the abbreviations leaves its determiner reading alone.
TEST_F(ReglesSelectionDebutReel, CetAfterAnHourStaysADeterminer)
{
    Analyse("Il est venu \x88 10 h CET.");
    int jeton = -1;
    for (int t = 0; t < cellule->monNbJetons && jeton < 0; ++t)
        for (Mot* m : Lectures(t))
            if (m->DonneCategorie() == 53 && m->DonneFormeMinusculeFigee() != nullptr &&
                std::strcmp(m->DonneFormeMinusculeFigee(), "cet") == 0)
                jeton = t;
    ASSERT_GE(jeton, 0);
    const Mot* cet = Lecture(jeton, 53);
    EXPECT_TRUE(cet->EstRetenu());
    EXPECT_EQ(cet->DonnePoids(), 128);
}

}  // namespace
