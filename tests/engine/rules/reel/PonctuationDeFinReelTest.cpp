// The end-of-sentence rule on the final mark of real sentences (the
// compiled lexicon's readings, the clause marked interrogative by hand as
// the analyser marks an inverted subject): a period is replaced by the fixed
// «?» reading, a «…» is told but never replaced. Skipped without the
// compiled files.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"
#include "tests/engine/predicates/DetectionsEssai.h"

namespace {

class PonctuationDeFinReel : public DiagnosticsReelEssai {
protected:
    static void SetUpTestSuite()
    {
        InstallePredicats();
        DiagnosticsReelEssai::SetUpTestSuite();
    }
    void SetUp() override
    {
        DiagnosticsReelEssai::SetUp();
        InstalleServicesRegles();
    }
    void TearDown() override
    {
        DonneCandidatCourant()->Reinitialise();
        DiagnosticsReelEssai::TearDown();
    }

    // The verb marked interrogative with its final mark (function 219),
    // the rule run with the pass flag set; the sentence ends after the mark.
    void Applique(SArbre* verbe, SArbre* marque)
    {
        constexpr uint64_t kInterrogative = 0x1000;
        verbe->MetsMarques(kInterrogative);
        Avec(verbe, marque, 219, 2);
        DonneCandidatCourant()->Reinitialise();
        DonneCandidatCourant()->nbJetons = marque->DonneFin();
        const typCadreNoeud racine{nullptr, verbe, 0, 0};
        const typCadreNoeud lien{&racine, marque, 219, 0};
        VerifieFinDePhrase(&lien, verbe, marque, 1);
    }
};

TEST_F(PonctuationDeFinReel, APeriodIsReplacedBySuspensionPointsAreNot)
{
    {
        Analyse("Viens-tu.");
        SArbre* verbe = Feuille("viens", 151);
        SArbre* point = Feuille(".", 180);
        ASSERT_TRUE(verbe != nullptr && point != nullptr);
        Mot* avant = point->DonneNoyau();
        Applique(verbe, point);
        ASSERT_EQ(Numeros(point), std::vector<int>{329});
        EXPECT_NE(point->DonneNoyau(), avant);
        EXPECT_TRUE(point->DonneNoyau()->EstForme("?"));
        EXPECT_EQ(detections_essai::PremiereDetection(point->DonneNoyau(), 1)->maGravite, 2);
    }
    {
        Analyse("Viens-tu…"_mr);
        SArbre* verbe = Feuille("viens", 151);
        SArbre* suspension = Feuille("\xC9", 180);
        ASSERT_TRUE(verbe != nullptr && suspension != nullptr);
        ASSERT_TRUE(suspension->DonneNoyau()->ATrait(1234));
        Mot* avant = suspension->DonneNoyau();
        Applique(verbe, suspension);
        ASSERT_EQ(Numeros(suspension), std::vector<int>{329});
        EXPECT_EQ(suspension->DonneNoyau(), avant);
        EXPECT_EQ(detections_essai::PremiereDetection(suspension->DonneNoyau(), 1)->maGravite, 2);
    }
}

}  // namespace
