// The analyses of real sentences keep the settings that the predicates read
// in a per-thread slot while the sentence rules run on a complete analysis
// (ReglagesPredicatsFixes): the same chart, node for node with its weight,
// and the same complete analyses as when every call looks them up; the
// lookups they save are asked as often in all; and what a lookup finds
// does not change while a sentence is analysed.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "tests/engine/rules/reel/AnalysesServicesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

// What each lookup found: the lexical analyser and its settings.
std::set<std::pair<const Analex*, const _Reglages*>> gTrouves;
uint64_t gNbRecherches = 0;

Analex* AnalexNote()
{
    const Analyseur* a = DonneAnalyseurCourant();
    Analex* analex = a != nullptr ? a->DonneAnalex() : nullptr;
    gTrouves.insert({analex, analex != nullptr ? analex->DonneReglages() : nullptr});
    ++gNbRecherches;
    return analex;
}

class ReglagesFixesReel : public AnalysesServicesReelEssai {
protected:
    void SetUp() override
    {
        AnalysesServicesReelEssai::SetUp();
        InstalleDonneurAnalexCourant(&AnalexNote);
    }
    void TearDown() override
    {
        MetsReglagesPredicatsFixes(true);
        // The giver of the check program's predicates again.
        InstallePredicats();
        AnalysesServicesReelEssai::TearDown();
    }
};

TEST_F(ReglagesFixesReel, TheSentenceRulesReadTheSameSettings)
{
    base_regles_essai::BaseReglesInstallee base;
    // Sentences with complete analyses: pronouns with antecedents, a
    // coordination, infinitives and complements.
    const std::vector<const char*> phrases = {
        "Il donne un livre à sa sœur et lui parle de son voyage."_mr,
        "On lui a demandé de fermer la porte."_mr,
        "Elle est très précise mais très difficile à comprendre."_mr,
        "Nous avons parlé de ce projet avec le directeur de l’école."_mr,
    };
    for (const char* phrase : phrases) {
        SCOPED_TRACE(phrase);
        // Each lookup, off and on, finds the same lexical analyser and
        // settings for the whole sentence.
        MetsReglagesPredicatsFixes(false);
        gTrouves.clear();
        gNbRecherches = 0;
        const uint64_t fixesAvant = DonneNbReglagesPredicatsFixes();
        const std::vector<std::string> noeuds = Noeuds(phrase, true);
        const std::vector<std::string> analyses = Analyses(phrase);
        EXPECT_EQ(DonneNbReglagesPredicatsFixes(), fixesAvant);
        const uint64_t recherchesSans = gNbRecherches;
        EXPECT_LE(gTrouves.size(), 1u);
        MetsReglagesPredicatsFixes(true);
        gTrouves.clear();
        gNbRecherches = 0;
        const uint64_t fixesDebut = DonneNbReglagesPredicatsFixes();
        EXPECT_EQ(Noeuds(phrase, true), noeuds);
        EXPECT_EQ(Analyses(phrase), analyses);
        const uint64_t fixes = DonneNbReglagesPredicatsFixes() - fixesDebut;
        EXPECT_LE(gTrouves.size(), 1u);
        EXPECT_FALSE(analyses.empty());
        // The slot answered for the sentence rules, each stretch looking the
        // settings up once: the questions asked are the same.
        EXPECT_GT(fixes, 0u);
        EXPECT_LT(gNbRecherches, recherchesSans);
        EXPECT_GE(gNbRecherches + fixes, recherchesSans);
    }
}

}  // namespace
