// The rules' word queries on the lexicon compiled from the real dictionary:
// the persons a verb can be conjugated in, the elision a word calls for, and
// the fixed words put in place of a faulty one. Skipped without the compiled
// files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotsEternels.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class MotReglesReel : public essai_reel::PhraseReelEssai {
protected:
    // The retained reading of the token in that category; null when none.
    Mot* LectureDe(int jeton, uint16_t categorie) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return m;
        return nullptr;
    }
};

TEST_F(MotReglesReel, PersonsAVerbCanTake)
{
    Analyse("Il faut que je mange.");
    // «faut» of «falloir» (not of «faillir», which has a first person).
    Mot* faut = nullptr;
    char tampon[Mot::kTailleTamponTexte];
    for (Mot* m : Lectures(1))
        if (m->EstRetenu() && m->DonneCategorie() == 151 && m->DonneFormeCanonique(0, tampon) != nullptr &&
            std::string(tampon) == "falloir")
            faut = m;
    ASSERT_NE(faut, nullptr);
    EXPECT_TRUE(faut->PeutSeConjuguer(4, 1));
    EXPECT_FALSE(faut->PeutSeConjuguer(1, 1));
    Mot* mange = LectureDe(4, 151);
    ASSERT_NE(mange, nullptr);
    EXPECT_TRUE(mange->PeutSeConjuguer(1, 2));
    EXPECT_TRUE(mange->PeutSeConjuguer(4, 1));
}

// The other reading of a lexeme excludes the word itself, which the
// existence of a reading of the lexeme counts.
TEST_F(MotReglesReel, OtherReadingOfALexemeExcludesTheWord)
{
    Analyse("Il vient ici.");
    Mot* il = nullptr;
    for (Mot* m : Lectures(0))
        if (m->EstRetenu() && m->EstLexie(200)) il = m;
    ASSERT_NE(il, nullptr);
    EXPECT_TRUE(il->ExisteLectureDeLexie(200));
    int autres = 0;
    for (Mot* m : Lectures(0))
        if (m != il && m->EstRetenu() && !m->ANiveau1A5() && m->EstLexie(200) && m->DonneFin() == il->DonneFin())
            ++autres;
    EXPECT_EQ(il->AAutreLectureLexie(200), autres > 0);
    EXPECT_FALSE(il->AAutreLectureLexie(185));
}

TEST_F(MotReglesReel, ElisionBeforeAWord)
{
    Analyse("le arbre et la table");
    Mot* arbre = LectureDe(1, 45);
    Mot* table = LectureDe(4, 45);
    ASSERT_NE(arbre, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(arbre->PermetElision());
    EXPECT_FALSE(table->PermetElision());
}

TEST_F(MotReglesReel, FixedWordsPutInPlaceOfAFaultyWord)
{
    Analyse("Il vient ici .");
    Mot* ici = Lectures(2).front();
    ASSERT_NE(ici, nullptr);
    const struct {
        int numero;
        uint16_t categorie;
        const char* forme;
    } cas[] = {{93, 184, ","},    {95, 180, "!"},       {96, 180, "?"},      {94, 180, "."},
               {102, 45, "aide"}, {211, 142, "lequel"}, {280, 45, "pôle"_mr}};
    for (const auto& c : cas) {
        Mot* m = ici->RemplaceParMotEternel(c.numero, c.categorie);
        ASSERT_NE(m, nullptr) << c.numero;
        EXPECT_EQ(std::string(m->DonneForme()), c.forme) << c.numero;
        EXPECT_EQ(m->DonneCategorie(), c.categorie) << c.numero;
        // Linked to the word it replaces: its span and the word itself.
        EXPECT_EQ(m->DonneMotAssocie(), ici) << c.numero;
        EXPECT_EQ(m->DonneDebut(), ici->DonneDebut()) << c.numero;
        EXPECT_EQ(m->DonneFin(), ici->DonneFin()) << c.numero;
    }
    // Out of the table: the fallback entry.
    for (int n : {0, 370}) {
        Mot* m = ici->RemplaceParMotEternel(n, 45);
        ASSERT_NE(m, nullptr) << n;
        EXPECT_TRUE(m->EstLexie(TableMotsEternels::kNumeroRepli)) << n;
    }
    // A number of the table without a fixed word gives none: the caller
    // keeps its word.
    EXPECT_EQ(ici->RemplaceParMotEternel(17, 151), nullptr);
    // The placeholder of a run of signs keeps its own lemma.
    Mot* signe = analex->DonneEntreeMotEternel(94);
    ASSERT_NE(signe, nullptr);
    EXPECT_STRNE(signe->DonneForme(), ".");
}

}  // namespace
