// The determiners of whole forms on the lexicon compiled from the real
// dictionary: each form is read with its own gender and number, yet a
// lexeme that has forms of both genders (of both numbers) varies in that
// feature, and the form of the other value is the one its entry lists.
// («mon» is of both genders: «mon amie»). Skipped without the compiled
// files.

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class DeterminantsVariablesReel : public essai_reel::PhraseReelEssai {
protected:
    // The determiner reading (category 53) of the token, or null.
    Mot* Determinant(int jeton) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->DonneCategorie() == 53) return m;
        return nullptr;
    }
    static std::string Forme(Mot* m, uint16_t genre, uint16_t nombre)
    {
        char tampon[Mot::kTailleTamponTexte];
        return m->DonneFormeFlechieNominale(0, genre, nombre, 0, 0x400, tampon);
    }
};

TEST_F(DeterminantsVariablesReel, EachFormVariesWhereItsLexemeHasTheOtherForms)
{
    Analyse("le la les un une des ce cette ces mon ma mes chaque");
    struct Cas {
        int jeton;
        const char* forme;
        uint16_t genre, nombre;
        const char *masculin, *feminin, *pluriel;
    } cas[] = {
        {0, "le", 1, 1, "le", "la", "les"},     {1, "la", 2, 1, "le", "la", "les"},
        {2, "les", 3, 2, "le", "la", "les"},    {3, "un", 1, 1, "un", "une", "des"},
        {4, "une", 2, 1, "un", "une", "des"},   {5, "des", 3, 2, "un", "une", "des"},
        {6, "ce", 1, 1, "ce", "cette", "ces"},  {7, "cette", 2, 1, "ce", "cette", "ces"},
        {8, "ces", 3, 2, "ce", "cette", "ces"}, {9, "mon", 3, 1, "mon", "ma", "mes"},
        {10, "ma", 2, 1, "mon", "ma", "mes"},   {11, "mes", 3, 2, "mon", "ma", "mes"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.forme);
        Mot* m = Determinant(k.jeton);
        ASSERT_NE(m, nullptr);
        // The reading keeps its own features.
        EXPECT_EQ(m->DonneGenre(), k.genre);
        EXPECT_EQ(m->DonneNombre(), k.nombre);
        EXPECT_TRUE(m->EstGenreVariable());
        EXPECT_TRUE(m->EstNombreVariable());
        EXPECT_EQ(Forme(m, 1, 1), k.masculin);
        EXPECT_EQ(Forme(m, 2, 1), k.feminin);
        EXPECT_EQ(Forme(m, 1, 2), k.pluriel);
        EXPECT_EQ(Forme(m, 2, 2), k.pluriel);
    }
    // A determiner of one form stays fixed.
    Mot* chaque = Determinant(12);
    ASSERT_NE(chaque, nullptr);
    EXPECT_FALSE(chaque->EstNombreVariable());
}

// «le» made feminine takes the form «la»; «la» made plural «les».
TEST_F(DeterminantsVariablesReel, ASettledDeterminerTakesItsOtherForm)
{
    Analyse("le la");
    Mot* le = Determinant(0);
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->ImposeGenre(2), 2);
    EXPECT_EQ(Forme(le, le->DonneGenre(), le->DonneNombre()), "la");
    Mot* la = Determinant(1);
    ASSERT_NE(la, nullptr);
    EXPECT_EQ(la->ImposeNombre(2), 2);
    EXPECT_EQ(Forme(la, la->DonneGenre(), la->DonneNombre()), "les");
}

}  // namespace
