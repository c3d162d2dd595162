// The node rules of the final walk on real sentences through the
// window-less controller on the compiled lexicon: with the runs of rules
// that begin by asking the head word for a lexeme entered only when the
// head may be one of their lexemes, the sentences get the detections
// (every shown word's choices, and the number, category, gravity, flags and
// text of each of their messages) that asking every rule gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/diagnostics/ReglesDeNoeud.h"
#include "engine/parse/Analyseur.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "tests/app/corrector/TravailleursEssai.h"

namespace {

class ReglesDeNoeudSeriesReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
        ASSERT_TRUE(DemarreMoteur(travailleurs_essai::DonneesCompilees()));
        budget = Analyseur::DonneBudgetTravail();
        // The work budget of the check program, so that the number of
        // analyses does not hang on the clock.
        Analyseur::MetsBudgetTravail(2000000);
    }
    void TearDown() override
    {
        Analyseur::MetsBudgetTravail(budget);
        MetsReglesDeNoeudParSeries(true);
    }

    // For each sentence of the text and each shown word: its choice and
    // every detection of every choice.
    static std::string Verifie(const char* texte, bool parSeries)
    {
        MetsReglesDeNoeudParSeries(parSeries);
        std::string s;
        CtrlCorrSimple ctrl;
        EXPECT_GT(ctrl.CorrigeTexte(texte), 0);
        for (const Cellule* p = ctrl.DonneListePhrases()->Debut; p != nullptr; p = p->suivant) {
            auto* cellule = static_cast<CellulePhrase*>(p->donnee);
            s += "phrase\n";
            Affichage* a = CtrlCorr::DonneAffichage(cellule);
            if (a == nullptr || !a->EstAffichable()) continue;
            for (std::int16_t t = 0; t < a->monNbJetons; ++t) {
                const sChoixMot* choix = a->mesChoixMots[t];
                if (choix == nullptr) continue;
                s += " " + std::to_string(t) + ":" + std::to_string(choix->monChoixCourant);
                for (int k = 0; k < choix->monNbChoix; ++k)
                    for (const Cellule* d = choix->mesDetections[k].Debut; d != nullptr; d = d->suivant) {
                        const auto* m = static_cast<const typMessageDetection*>(d->donnee);
                        s += " #" + std::to_string(k) + "/" + std::to_string(m->monNoMessage) + "/" +
                             std::to_string(m->maCategorie) + "/" + std::to_string(m->maGravite) + "/" +
                             std::to_string(m->mesDrapeaux) + "/" + std::to_string(m->mesIndicateurs);
                        if (m->monTexte != nullptr) s += "«" + std::string(m->monTexte) + "»";
                    }
                s += "\n";
            }
        }
        MetsReglesDeNoeudParSeries(true);
        return s;
    }

    uint64_t budget = 0;
};

// Sentences whose heads are lexemes of the filtered runs («faute»,
// «temps», «tôt», «bienvenue», «expression», «conférences», «ravoir»,
// «mois», «fois», «faire», «prendre», «laisser», «aller», «être»,
// «venir»), and the corpus's slowest.
TEST_F(ReglesDeNoeudSeriesReel, TheFilteredRunsGiveTheDetectionsOfEveryRule)
{
    const std::vector<const char*> textes = {
        "Ce n'est pas de ma faute si le train est arrivé en retard."_mr,
        "Il est parti aussi tôt que possible, et au même temps il a fermé la porte."_mr,
        "Bienvenue à tous nos nouveaux membres."_mr,
        "Je vous prie d'agréer l'expression de mes sentiments distingués."_mr,
        "Elle est maître de conférences à l'université depuis un certain moment donné."_mr,
        "Nous pourrions ravoir notre maison le moi prochain."_mr,
        "Il était une fois un roi qui avait pris trois femmes."_mr,
        "Laissez-moi savoir la date, je vais chez le dentiste."_mr,
        "Ça conte beaucoup pour moi : je viens de faire le travail."_mr,
        "Le document « Référence Debian (version 2) » a été traduit par Jean-Luc Coulon "
        "(f5ibh) (jean-luc.coulon chez wanadoo.fr) à partir de la version 1, et est maintenu avec l'aide de "
        "David Prévot (david chez tilapin point org) et la liste de contributeurs (debian-l10n-french chez "
        "lists point debian point org)."_mr,
    };
    size_t detections = 0;
    for (const char* texte : textes) {
        const std::string regleParRegle = Verifie(texte, false);
        const std::string parSeries = Verifie(texte, true);
        EXPECT_EQ(parSeries, regleParRegle) << texte;
        for (char c : parSeries) detections += c == '#' ? 1 : 0;
    }
    EXPECT_GT(detections, 10u) << "the sentences have detections";
}

}  // namespace
