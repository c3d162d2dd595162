// The local selection rules of the checks before parsing on sentences of
// the lexicon the build compiled, the checks run on every position by the
// lexical stage as it analyses the sentence. Skipped without the compiled
// lexicon.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/containers/Liste.h"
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

// «Il a mangé une pomme.»: at «a» only the verb readings of «avoir» stay,
// marked 0 and 3 by the rule of «avoir»; the verb after «il» has set its
// other readings aside strongly (the noun of known lexeme 371 and the
// preposition proposal). The steps file no detection: the sentence has the
// one the lexical stage attached to its proposal, no more.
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
    int verbes = 0;
    int nomsEcartes = 0;
    for (Mot* m : Lectures(1)) {
        if (m->EstRetenu()) {
            ++verbes;
            EXPECT_TRUE(m->EstLexie(110)) << m->DonneCategorie();
            EXPECT_TRUE(m->DonneCategorie() == 151 || m->DonneCategorie() == 206) << m->DonneCategorie();
            EXPECT_TRUE(m->AProprieteLexicale(1)) << m->DonneCategorie();
            EXPECT_TRUE(m->AProprieteLexicale(8)) << m->DonneCategorie();
        } else {
            EXPECT_EQ(m->DonneEtatElimination(), 3) << m->DonneCategorie();
            EXPECT_NE(m->DonneCategorie(), 151);
            nomsEcartes += m->EstLexie(371) ? 1 : 0;
        }
    }
    EXPECT_GE(verbes, 1);
    EXPECT_EQ(nomsEcartes, 1);
    EXPECT_EQ(DetectionsDeLaPhrase(), detectionsSans);
}

}  // namespace
