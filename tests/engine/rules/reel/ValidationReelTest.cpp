// The validation of complete trees on real French, with the small table and
// with the rule base: the sentences keep the complete analyses, with their
// weights, that they get when the validation runs only the essential
// complements (the checks of the marks, of the retained cooccurrences and
// of the verbs taken out).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/rules/ReglesPhrase.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

constexpr const char* kPhrases[] = {"Le chat dort.", "Je le vois.", "Il pleut.", "Marie parle à son frère."_mr,
                                    "Le chat noir dort sur le canapé."_mr};

class ValidationReel : public AnalysesReelEssai {
protected:
    // The complete analyses of each sentence with the installed validation,
    // then with the essential complements' check alone.
    void VerifieAnalysesGardees()
    {
        InitialiseReglesPhrase();
        const PassesPhrase* installees = &DonnePassesPhrase();
        PassesPhrase reduites = *installees;
        reduites.preconditionPhrase = nullptr;
        for (int k : {1, 3, 4, 5}) reduites.verificationsPhrase[k] = nullptr;
        for (const char* phrase : kPhrases) {
            const std::vector<std::string> avec = Analyses(phrase);
            InstallePassesPhrase(&reduites);
            const std::vector<std::string> sans = Analyses(phrase);
            InstallePassesPhrase(installees);
            EXPECT_EQ(avec, sans) << phrase;
        }
    }
};

TEST_F(ValidationReel, CorrectSentencesKeepTheirAnalysesWithTheSmallTable)
{
    VerifieAnalysesGardees();
    EXPECT_EQ(Analyses("Le chat dort."), std::vector<std::string>{"dort/321(chat/45(Le:110):270 .:219) 128"});
}

TEST_F(ValidationReel, CorrectSentencesKeepTheirAnalysesWithTheRuleBase)
{
    base_regles_essai::BaseReglesInstallee base;
    VerifieAnalysesGardees();
}

}  // namespace
