// The statistics of the example text on the compiled lexicon: the status
// line, the sizes, the performance and the distribution of the errors, once
// the whole text is shown and its repetitions counted.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "base/containers/ListeD.h"
#include "platform/runloop/Boucle.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"

namespace {

using hote_essai::CorrecteurHote;

std::string UTF8(const UniChaine& u)
{
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s == nullptr ? std::string() : std::string(s);
}

const std::string kNbsp = "\xC2\xA0";

class StatistiquesCorrecteur : public CorrecteurHote {};

TEST_F(StatistiquesCorrecteur, LExempleCompteSesQuatreErreurs)
{
    Prepare(hote_essai::TexteExemple());
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    // The status line as the window shows it.
    EXPECT_EQ(etat->statuts,
              (std::vector<std::string>{"1" + kNbsp + "phrase", "17" + kNbsp + "mots", "4" + kNbsp + "erreurs",
                                        "0" + kNbsp + "alerte", "0" + kNbsp + "ambigüité"}));
    // The repetitions are counted on their thread once the text is shown.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return !ctrl->StatsRepetitionsEnCours(); },
                                                      std::chrono::seconds(30)));
    EXPECT_GE(ctrl->mesStats.tabOccurPrisme[172], 0);

    sStatsPanneaux::sTailles t;
    ctrl->DonneStatsTailles(t);
    EXPECT_EQ(t.nbParag, 1);
    EXPECT_EQ(t.nbPhrases, 1);
    EXPECT_EQ(t.nbMots, 17);
    EXPECT_EQ(t.nbCarSansEsp, 70);
    EXPECT_EQ(t.nbCarac, 86);
    EXPECT_EQ(UTF8(t.moyennes[1]), "17,0");
    EXPECT_EQ(UTF8(t.unites[1]), "mots par phrase");
    EXPECT_EQ(UTF8(t.moyennes[2]), "4,1");
    EXPECT_EQ(UTF8(t.noms[0]), "paragraphe");
    EXPECT_EQ(UTF8(t.noms[2]), "mots");

    sStatsPanneaux::sPerformances p;
    ctrl->DonneStatsPerformances(p);
    EXPECT_EQ(UTF8(p.textes[0]), "4 erreurs/17 mots :");
    EXPECT_EQ(UTF8(p.textes[1]), "23 erreurs par 100 mots");
    EXPECT_EQ(UTF8(p.textes[2]), "4 erreurs/1 phrase :");
    EXPECT_EQ(UTF8(p.textes[3]), "4,0 erreurs par phrase");
    EXPECT_EQ(p.niveau, 1);

    // One row per error class the sample counts: no guide data give the
    // errors a class here, so no class counts and there is no row.
    std::vector<sStatsPanneaux::sLigneRepartition> lignes;
    ctrl->DonneRepartitionPrincipale(72, lignes);
    std::int32_t total = 0;
    for (const auto& l : lignes) {
        EXPECT_FALSE(UTF8(l.libelle).empty()) << l.prisme;
        EXPECT_GT(l.mineures + l.majeures + l.corrigees, 0) << l.prisme;
        total += l.mineures + l.majeures + l.corrigees;
    }
    EXPECT_EQ(total, ctrl->mesStats.tabErreursMajeures[0] + ctrl->mesStats.tabErreursMineures[0] +
                         ctrl->mesStats.tabErreursCorrigees[0]);
    EXPECT_EQ(ctrl->mesStats.nbErreurs, 4);
    // Recounted after a settings change, the totals are the same.
    ctrl->RecalculeStatistiques(false);
    EXPECT_EQ(ctrl->mesStats.nbErreurs, 4);
    EXPECT_EQ(ctrl->mesStats.nbErreursNC, 4);
    EXPECT_EQ(ctrl->mesStats.nbMots, 17);
}

}  // namespace
