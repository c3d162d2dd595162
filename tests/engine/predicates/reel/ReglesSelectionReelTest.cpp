// The local selection rules of the checks before parsing on sentences of
// the lexicon the build compiled, the checks run on every position by the
// lexical stage as it analyses the sentence. Skipped without the compiled
// lexicon.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "bench/PhrasesReference.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

using essai_reel::SansVerification;

class ReglesSelectionReel : public essai_reel::VerificationReelEssai {
protected:
    int DetectionsDeLaPhrase() const
    {
        int n = 0;
        for (int t = 0; t < cellule->monNbJetons; ++t)
            for (Mot* m : Lectures(t)) n += static_cast<int>(detections_essai::Detections(m).size());
        return n;
    }
};

// «Il a mangé une pomme.»: at «a» only the readings of «avoir» stay: the
// verb after «il» has set the other readings aside strongly (the noun of
// known lexeme 371 and the preposition proposal). The steps file no
// detection: the sentence has the one the lexical stage attached to its
// proposal, no more.
TEST_F(ReglesSelectionReel, TheVerbAfterIlKeepsItsVerbReadings)
{
    const char* texte = "Il a mang\x8E une pomme.";
    // Without the checks, «a» also reads as a retained noun.
    static SansVerification sans;
    ServicesEtapesAnalex* avec = DonneServicesEtapesAnalex();
    InstalleServicesEtapesAnalex(&sans);
    Analyse(texte);
    bool nomRetenu = false;
    for (Mot* m : Lectures(1)) nomRetenu = nomRetenu || (m->EstLexie(371) && m->EstRetenu());
    EXPECT_TRUE(nomRetenu);
    const int detectionsSans = DetectionsDeLaPhrase();
    InstalleServicesEtapesAnalex(avec);

    Analyse(texte);
    // The subject pronoun «il» (113) sets aside every reading of «a» but its
    // verb and auxiliary readings; the lexical stage's subject search reads
    // a subject of category 108 only (as for «je»), so the verb reading 151
    // of «avoir» is not set aside after it.
    int verbes = 0;
    int nomsEcartes = 0;
    for (Mot* m : Lectures(1)) {
        if (m->EstRetenu()) {
            ++verbes;
            EXPECT_TRUE(m->EstLexie(110)) << m->DonneCategorie();
            EXPECT_TRUE(m->DonneCategorie() == 206 || m->DonneCategorie() == 151) << m->DonneCategorie();
        } else {
            EXPECT_EQ(m->DonneEtatElimination(), 3) << m->DonneCategorie();
            nomsEcartes += m->EstLexie(371) ? 1 : 0;
        }
    }
    EXPECT_GE(verbes, 1);
    EXPECT_EQ(nomsEcartes, 1);
    EXPECT_EQ(DetectionsDeLaPhrase(), detectionsSans);
}

// The whole entry on every position of sentences of the French Debian
// Reference: a token that has a retained reading without the checks keeps
// one with them, and the rules do set readings aside.
TEST_F(ReglesSelectionReel, TheEntryNeverEmptiesATokenOfReferenceSentences)
{
    const std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) GTEST_FAIL() << "no French Debian Reference";
    const std::size_t n = phrases.size() < 300 ? phrases.size() : 300;
    static SansVerification sans;
    ServicesEtapesAnalex* avec = DonneServicesEtapesAnalex();
    const auto ecartees = [this] {
        int e = 0;
        for (int j = 0; j < NbJetons(); ++j)
            for (Mot* m : Lectures(j)) e += m->DonneEtatElimination() >= 2 ? 1 : 0;
        return e;
    };
    const auto retenues = [this] {
        std::vector<bool> v;
        for (int j = 0; j < NbJetons(); ++j) {
            bool retenue = false;
            for (Mot* m : Lectures(j)) retenue = retenue || m->EstRetenu();
            v.push_back(retenue);
        }
        return v;
    };
    int ecarteesSans = 0;
    int ecarteesAvec = 0;
    for (std::size_t p = 0; p < n; ++p) {
        InstalleServicesEtapesAnalex(&sans);
        Analyse(phrases[p].c_str());
        const std::vector<bool> sansVerification = retenues();
        ecarteesSans += ecartees();
        InstalleServicesEtapesAnalex(avec);
        Analyse(phrases[p].c_str());
        EXPECT_EQ(retenues(), sansVerification) << phrases[p];
        ecarteesAvec += ecartees();
    }
    EXPECT_GT(ecarteesAvec, ecarteesSans);
}

}  // namespace
