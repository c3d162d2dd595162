// Verb readings that the analyser makes from the lexicon compiled from the
// real dictionary carry the morphology their ending gives under the verb's
// model: moods, tenses, persons, gender and number; a form that is only a
// past participle is a participle reading.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class LecturesVerbesReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { analex = essai_reel::OuvreAnalexReel(true); }
    static void TearDownTestSuite() { analex.reset(); }
    void SetUp() override
    {
        if (!analex) GTEST_FAIL() << "no compiled lexicon";
    }

    // The retained verb or participle readings of a form (Mac Roman) by the
    // verb of the infinitive.
    static std::vector<Mot*> Lectures(const std::string& forme, const std::string& infinitif)
    {
        std::vector<Mot*> v;
        Liste* liste = analex->AnalyseForme(forme.data(), static_cast<int>(forme.size()), true, false, true, true,
                                            false, true, 6, nullptr, nullptr, 0);
        for (Cellule* c = liste != nullptr ? liste->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* m = static_cast<Mot*>(c->donnee);
            if (m == nullptr || !m->EstRetenu() || !m->EstVerbeConjugable()) continue;
            char tampon[Mot::kTailleTamponTexte];
            const char* lemme = m->DonneInfinitif(tampon);
            if (lemme != nullptr && infinitif == lemme) v.push_back(m);
        }
        return v;
    }

    static std::unique_ptr<Analex> analex;
};

std::unique_ptr<Analex> LecturesVerbesReel::analex;

TEST_F(LecturesVerbesReel, ReadingsCarryTheMorphologyOfTheirEnding)
{
    struct Cas {
        std::string forme;
        uint16_t categorie, modes, temps, personnes, genre, nombre;
    };
    // Moods: 1 indicatif, 8 impératif, 16 infinitif, 64 participe passé;
    // tenses: 1 présent, 2 imparfait, 4 futur; persons 1, 2, 4.
    for (const Cas& c : std::vector<Cas>{{"aimons", 151, 1 | 8, 1, 1, 0, 2},
                                         {"aimait", 151, 1, 2, 4, 0, 1},
                                         {"aimerai", 151, 1, 4, 1, 0, 1},
                                         {"aimer", 151, 16, 1, 7, 0, 3},
                                         {"aim\x8E", 205, 64, 0, 0, 1, 1},
                                         {"aim\x8E"
                                          "es",
                                          205, 64, 0, 0, 2, 2}}) {
        const std::vector<Mot*> v = Lectures(c.forme, "aimer");
        ASSERT_EQ(v.size(), 1u) << c.forme;
        const Mot* m = v[0];
        EXPECT_EQ(m->DonneCategorie(), c.categorie) << c.forme;
        EXPECT_EQ(m->DonneModesCourants(), c.modes) << c.forme;
        EXPECT_EQ(m->DonneTempsCourants(), c.temps) << c.forme;
        EXPECT_EQ(m->DonnePersonnesCourantes(), c.personnes) << c.forme;
        EXPECT_EQ(m->DonneNombreCourant(), c.nombre) << c.forme;
        EXPECT_EQ(m->DonneGenre(), c.genre) << c.forme;
    }
}

TEST_F(LecturesVerbesReel, TheImposersNarrowARealReading)
{
    // "aime": indicatif or subjonctif présent, first or third person
    // singular, or impératif second person singular.
    std::vector<Mot*> v = Lectures("aime", "aimer");
    ASSERT_EQ(v.size(), 1u);
    Mot* m = v[0];
    EXPECT_EQ(m->DonneModesCourants(), 1 | 2 | 8);
    EXPECT_EQ(m->DonneTempsCourants(), 1);
    m->ImposePersonne(4);
    EXPECT_EQ(m->DonnePersonnesCourantes(), 4);
    m->ImposeMode(1);
    EXPECT_EQ(m->DonneModesCourants(), 1);
    // A finite form has no gender.
    EXPECT_EQ(m->DonneGenre(), 0);
}

// The analyser's first pool lives as long as the analyser: what a sentence's
// readings take from it (the verbs' cooccurrence dictionaries, the sememes
// of the records) is taken once, so a long text analysed sentence after
// sentence holds no more of it than its first sentences did.
TEST(LecturesVerbesReelPool, TheSameSentenceAgainTakesNothingMoreFromTheAnalysersPool)
{
    const std::unique_ptr<Analex> analex = essai_reel::OuvreAnalexReel(true);
    ASSERT_NE(analex, nullptr) << "no compiled lexicon";
    const char* texte = "Nous chantions les chansons que les enfants aimaient, puis ils ont dormi.";
    // One analysis; the verbs' dictionaries, in reading order.
    const auto passe = [&] {
        analex->TerminePhrase();
        CellulePhrase cellule(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule.DecoupeEnJetons(&marques);
        analex->AnalysePhrase(&cellule);
        std::vector<const void*> dicos;
        for (int jeton = 0; jeton < cellule.monNbJetons; ++jeton) {
            Liste* l = analex->DonneMotsParDebut(jeton);
            for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
                if (const Lexie* lexie = static_cast<Mot*>(c->donnee)->DonneLexieAuxiliaire(); lexie != nullptr)
                    dicos.push_back(const_cast<Lexie*>(lexie)->DonneCoocDico());
        }
        analex->TerminePhrase();
        return dicos;
    };
    const std::vector<const void*> premiers = passe();
    ASSERT_GE(premiers.size(), 4u);  // chanter, aimer, avoir, dormir at least
    const std::uint64_t taille = analex->DonneTasFormes()->DonneTailleTotale();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(passe(), premiers) << "analysis " << i + 2;
    EXPECT_EQ(analex->DonneTasFormes()->DonneTailleTotale(), taille);
}

// The search of a verb reading already made is asked before the verb's record
// is read, with the number the record then takes: on every verb reading of
// forms spelt right or not, the number of the lexeme whose entry starts at the
// record's address is the record's own.
TEST_F(LecturesVerbesReel, TheRecordTakesTheNumberTheSearchAskedWith)
{
    const std::string formes[] = {"chantons", "chantont", "mangeon",      "aimes",     "\x8etaient", "finissez",
                                  "peut",     "sont",     "arr\x90terra", "rapportes", "entrrez",    "vont"};
    int verbes = 0;
    for (const std::string& forme : formes) {
        for (const bool orthographe : {false, true}) {
            Liste* liste = analex->AnalyseForme(forme.data(), static_cast<int>(forme.size()), true, orthographe, true,
                                                true, false, true, 6, nullptr, nullptr, 0);
            for (Cellule* c = liste != nullptr ? liste->Debut : nullptr; c != nullptr; c = c->suivant) {
                auto* m = static_cast<Mot*>(c->donnee);
                const Lexie* lexie = m != nullptr ? m->DonneLexieLecture() : nullptr;
                if (lexie == nullptr || lexie->DonneCategorie() != 151) continue;
                EXPECT_EQ(lexie->DonneNoLexie(), analex->NoLexieEntree(lexie->DonneAdresse())) << forme;
                ++verbes;
            }
        }
    }
    EXPECT_GT(verbes, 30);
}

}  // namespace
