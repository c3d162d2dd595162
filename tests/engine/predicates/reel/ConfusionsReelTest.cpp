// The confusion tests of the homophone records on the readings the lexical
// stage gives real sentences (categories, forms and morphology of the
// compiled lexicon; it carries no traits). Skipped without the compiled
// lexicon.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class ConfusionsReel : public essai_reel::PhraseReelEssai {
protected:
    static void SetUpTestSuite()
    {
        PhraseReelEssai::SetUpTestSuite();
        InstallePredicatsLexicauxGrammaire();
    }
    // The retained readings of the token with the category (0: any), as
    // the text writes it: not those a homophone record laid over it (level
    // 1 to 4: the possessive over «ces» is a determiner too).
    std::vector<Mot*> DeCategorie(int jeton, uint16_t categorie) const
    {
        std::vector<Mot*> r;
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && (categorie == 0 || m->DonneCategorie() == categorie) &&
                (m->DonneNiveau() < 1 || m->DonneNiveau() > 4))
                r.push_back(m);
        return r;
    }
};

// The word tests of «a», «sa», «ces» and «ou» on the reading the record
// is for: «a» as «avoir» (151, indicative present third person singular)
// before or not before a past participle, the feminine singular
// possessive, the plural determiner before a singular one, «ou» at the
// start or between two groups.
TEST_F(ConfusionsReel, WordTestsOfRealSentences)
{
    struct Cas {
        const char* phrase;
        int jeton;
        uint16_t categorie;
        bool (*test)(const Mot*);
        const char* nom;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"Je mange a midi.", 2, 151, &TesteMotConfusion19, "19", true},
        {"Je mange a midi.", 2, 151, &TesteMotConfusion18, "18", false},
        {"Il a mang\x8E.", 1, 151, &TesteMotConfusion18, "18", true},
        {"Il a mang\x8E.", 1, 151, &TesteMotConfusion19, "19", false},
        {"Sa va bien.", 0, 53, &TesteMotConfusion253, "253", true},
        {"Son chien dort.", 0, 53, &TesteMotConfusion253, "253", false},
        {"Ces un bon film.", 0, 53, &TesteMotConfusion35, "35", true},
        {"Ces livres sont \x88 moi.", 0, 53, &TesteMotConfusion35, "35", false},
        {"Ou est le chat ?", 0, 164, &TesteMotConfusion175, "175", true},
        {"Ou est le chat ?", 0, 164, &TesteMotConfusion177, "177", false},
        {"Du th\x8E ou du caf\x8E ?", 2, 164, &TesteMotConfusion175, "175", false},
        {"Du th\x8E ou du caf\x8E ?", 2, 164, &TesteMotConfusion177, "177", true},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        const std::vector<Mot*> lectures = DeCategorie(c.jeton, c.categorie);
        ASSERT_EQ(lectures.size(), 1u) << c.phrase << " " << c.jeton;
        if (c.categorie == 151) {
            // «avoir», indicative present, third person singular.
            EXPECT_EQ(lectures[0]->DonneModes(), 1);
            EXPECT_EQ(lectures[0]->DonneTemps(), 1);
            EXPECT_EQ(lectures[0]->DonnePersonnes(), 4);
            EXPECT_EQ(lectures[0]->DonneNombre(), 1);
        }
        EXPECT_EQ(c.test(lectures[0]), c.attendu) << c.phrase << ": " << c.nom;
    }
}

}  // namespace
