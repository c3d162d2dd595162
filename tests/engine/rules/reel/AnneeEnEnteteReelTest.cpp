// The year of a heading date on the readings of real sentences: a year in
// figures after the date, or a comma before one, satisfies the check; a
// date that ends the sentence without it is told. Skipped without the
// compiled lexicon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/FormulesEtAdresses.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class AnneeEnEnteteReel : public essai_reel::PhraseReelEssai {
protected:
    // The month's retained noun reading, as a node of its own.
    SArbre* Mois(const char* forme)
    {
        for (int j = 0; j < NbJetons(); ++j)
            for (Mot* m : Lectures(j))
                if (m->EstRetenu() && m->DonneCategorie() == 45 && std::string(m->DonneFormeMinusculeFigee()) == forme)
                    return new (&tas) SArbre(m, &tas);
        ADD_FAILURE() << "no noun reading " << forme;
        return nullptr;
    }
    Tas tas{1 << 16, 1 << 16};
};

TEST_F(AnneeEnEnteteReel, AYearAfterTheDateOrACommaBeforeItSatisfiesTheHeading)
{
    InstalleServicesRegles();
    struct Cas {
        const char* texte;
        bool signale;
    };
    const Cas cas[] = {
        {"Le 3 mars, 2024", false},
        {"Le 3 mars 2024", false},
        {"Le 3 mars", true},
    };
    for (const Cas& c : cas) {
        Analyse(c.texte);
        SArbre* mois = Mois("mars");
        ASSERT_NE(mois, nullptr) << c.texte;
        VerifieAnneeDansDateEnTete(mois, nullptr, 0, 1);
        std::vector<int> numeros;
        for (const auto& [numero, texte] : detections_essai::Detections(mois->DonneNoyau(), 1))
            numeros.push_back(numero);
        EXPECT_EQ(numeros, c.signale ? std::vector<int>{381} : std::vector<int>{}) << c.texte;
    }
}

}  // namespace
