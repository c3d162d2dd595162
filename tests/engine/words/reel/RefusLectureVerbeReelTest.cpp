// A reading that its count of corrections refuses is not made, a verb's
// or another's (Analex::MetsRefusAvantLecture): sentences of misspelt words
// (verbs, nouns, adjectives) and of
// unknown words before a hyphenated pronoun give the same readings of every
// token, in the same order and state, and the same token marks, as when every
// reading is made as far as the filter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

using essai_reel::PhraseReelEssai;

class RefusLectureVerbeReel : public PhraseReelEssai {
protected:
    // Every reading of every token and every token's marks, one line each.
    std::vector<std::string> Etat() const
    {
        std::vector<std::string> lignes;
        for (int j = 0; j < NbJetons(); ++j) {
            lignes.push_back("jeton " + std::to_string(j) + " " + std::to_string(analex->DonneDrapeauxJeton(j)));
            for (Mot* m : Lectures(j)) {
                if (m == nullptr) continue;
                const char* forme = m->DonneForme();
                lignes.push_back(std::string(forme != nullptr ? forme : "") + " c" +
                                 std::to_string(m->DonneCategorie()) + " l" + std::to_string(m->DonneNoLexie()) + " e" +
                                 std::to_string(m->DonneEcart()) + " " + std::to_string(m->DonneDebut()) + "-" +
                                 std::to_string(m->DonneFin()) + " p" + std::to_string(m->DonnePoids()) + " x" +
                                 std::to_string(m->DonneEtatElimination()) + " d" +
                                 std::to_string(m->DonneDrapeauxDetection()));
            }
        }
        return lignes;
    }
};

// Mac Roman: \x8e é, \x8f è, \x88 à, \x89 â.
const char* const kPhrases[] = {
    "Nous mangeon des pommes et ils chantaitt bien.",
    "Chantt-il ce soir ? Viendrat-elle demain ?",
    "Les enfants couraient et jouaiet dans le jardin.",
    "Il faut qu'il prenne le train, mais il arrriverra tard.",
    "Aime-t-il les g\x89teaux ? Mangerrons-nous ensemble ?",
    "Vous parlle trop et vous ecoutter peu.",
    "Je pensse donc je suiss.",
    "Ils ont mang\x8e et bu, puis ils sont partt.",
    "Pourquoi partiraitt-on si t\x99t ? Dormmez-vous d\x8fj\x88 ?",
    "Elle vouddrait qu'on lui expliqque la r\x8fgle.",
    "Bzrxtt-il vraiment ? Qrvanttez-vous ? Ghplouraient-ils ?",
    "Sprountt-elle souvent ? Kwazzerons-nous ? Trouvvzt-on ?",
    "Les maissons bllanches et les pettits jardinns fleuriss.",
    "Une gramde quantitee de rensseignements utilles.",
    "Les ordinnateurs connectees au rezeau sont perfformants.",
};

TEST_F(RefusLectureVerbeReel, TheSameReadingsAndMarksAsWhenEveryReadingIsMade)
{
    const long avant = analex->DonneNbRefusAvantLecture();
    for (const char* phrase : kPhrases) {
        analex->MetsRefusAvantLecture(false);
        const long horsRefus = analex->DonneNbRefusAvantLecture();
        Analyse(phrase);
        const std::vector<std::string> toutes = Etat();
        // Without it, every reading is made.
        EXPECT_EQ(analex->DonneNbRefusAvantLecture(), horsRefus) << phrase;
        analex->MetsRefusAvantLecture(true);
        Analyse(phrase);
        EXPECT_EQ(Etat(), toutes) << phrase;
    }
    // The readings left unmade are many.
    EXPECT_GT(analex->DonneNbRefusAvantLecture() - avant, 100);
}

}  // namespace
