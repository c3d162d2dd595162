// The window-less controller on the compiled lexicon: a text cut into its
// sentences, each analysed by the pool and left in the controller's cells.

#include "app/corrector/CtrlCorrSimple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "platform/sys/Processeurs.h"

namespace {

std::string DonneesSimple()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

// The pool's workers end with the program's tests, not at exit.
class FinTravailleurs : public ::testing::Environment {
public:
    void TearDown() override { DetruitTravailleurs(); }
};
const ::testing::Environment* const gFinTravailleurs = ::testing::AddGlobalTestEnvironment(new FinTravailleurs);

class CtrlCorrSimpleReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::ifstream(DonneesSimple() + "/Zaduzodu.psi").good()) GTEST_SKIP() << "lexique compilé absent";
        ASSERT_TRUE(DemarreMoteur(DonneesSimple()));
    }
};

TEST_F(CtrlCorrSimpleReel, EmptyTextsAndSeparatorsGiveNoSentence)
{
    CtrlCorrSimple ctrl;
    EXPECT_EQ(ctrl.CorrigeTexte(nullptr), 0);
    EXPECT_EQ(ctrl.CorrigeTexte(""), 0);
    EXPECT_EQ(ctrl.CorrigeTexte("  \r\r  "), 0);
    EXPECT_EQ(ctrl.DonneListePhrases()->Grandeur, 0u);
}

TEST_F(CtrlCorrSimpleReel, EverySentenceIsAnalysedAndASecondCheckReplacesTheFirst)
{
    CtrlCorrSimple ctrl;
    ASSERT_EQ(ctrl.CorrigeTexte("Le chat dort. Il mange une pomme. Nous partons demain."), 3);
    ASSERT_EQ(ctrl.DonneListePhrases()->Grandeur, 3u);
    IterListe it(ctrl.DonneListePhrases());
    void* v = nullptr;
    while (it.Suivant(&v)) {
        auto* cellule = static_cast<CellulePhrase*>(v);
        EXPECT_TRUE(cellule->EstAnalysee());
        Affichage* affichage = CtrlCorr::DonneAffichage(cellule);
        ASSERT_NE(affichage, nullptr);
        EXPECT_NE(affichage->mesEtats & Affichage::kAnalyseComplete, 0);
    }
    EXPECT_EQ(ctrl.CorrigeTexte("Elle lit un livre."), 1);
    EXPECT_EQ(ctrl.DonneListePhrases()->Grandeur, 1u);
    // Nothing is left served once the check is over.
    EXPECT_NE(DonneCtrlCourant(), &ctrl);
}

TEST_F(CtrlCorrSimpleReel, AFileIsCheckedAsTheEngineText)
{
    const std::string chemin = ::testing::TempDir() + "elvorin-ctrl-simple.txt";
    // Mac Roman bytes: "Il a été là."
    std::ofstream(chemin, std::ios::binary) << "Il a \x8Et\x8E l\x88. Tout va bien.";
    CtrlCorrSimple ctrl;
    EXPECT_EQ(ctrl.CorrigeFichier(chemin), 2);
    std::remove(chemin.c_str());
}

// The message numbers shown on the words of every sentence of the
// controller.
std::vector<int> NumerosMontres(CtrlCorrSimple& ctrl)
{
    std::vector<int> trouves;
    for (const Cellule* p = ctrl.DonneListePhrases()->Debut; p != nullptr; p = p->suivant) {
        Affichage* a = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(p->donnee));
        if (a == nullptr || !a->EstAffichable()) continue;
        for (std::int16_t t = 0; t < a->monNbJetons; ++t) {
            const sChoixMot* choix = a->mesChoixMots[t];
            if (choix == nullptr || choix->monSouligne == nullptr || choix->monSouligne->DonneSorte() < 3) continue;
            for (const Cellule* d = choix->mesDetections[choix->monChoixCourant].Debut; d != nullptr; d = d->suivant)
                trouves.push_back(static_cast<const typMessageDetection*>(d->donnee)->monNoMessage);
        }
    }
    return trouves;
}

// A 0 byte of the engine's text, between sentences or inside one, ends
// nothing: the words after it are checked as after a blank.
TEST_F(CtrlCorrSimpleReel, A0ByteEndsNoTextAndNoSentence)
{
    static const char kEntre[] =
        "Il dort.\0Il arrive \x88 10 pm.\0Nous sommes au 19\x8Fme si\x8F"
        "cle.";
    static const char kDedans[] =
        "Il arrive\0\0\x88 10 pm, nous sommes\0au 19\x8Fme si\x8F"
        "cle.";
    const std::string textes[] = {std::string(kEntre, sizeof kEntre - 1), std::string(kDedans, sizeof kDedans - 1)};
    for (const std::string& texte : textes) {
        CtrlCorrSimple ctrl;
        EXPECT_GE(ctrl.CorrigeTexte(texte.data(), static_cast<std::int32_t>(texte.size())), 1);
        const std::vector<int> trouves = NumerosMontres(ctrl);
        for (const int numero : {376, 321})
            EXPECT_NE(std::find(trouves.begin(), trouves.end(), numero), trouves.end())
                << numero << " : " << ::testing::PrintToString(trouves);
    }
}

}  // namespace

TEST_F(CtrlCorrSimpleReel, DetectionsDesMotsAuPremierAffichage)
{
    // An unknown word, a time with "pm" and an ordinal in "ème": each
    // sentence shows a word underlined as an alert or an error, whose shown
    // detections hold the number of that case.
    struct Cas {
        const char* phrase;
        int numero;
    };
    const Cas cas[] = {{"Le chat mange une pomne.", 320},
                       {"Il arrive \x88 10 pm.", 376},
                       {"Nous sommes au 19\x8Fme si\x8F"
                        "cle.",
                        321}};
    for (const Cas& c : cas) {
        CtrlCorrSimple ctrl;
        ASSERT_EQ(ctrl.CorrigeTexte(c.phrase), 1) << c.phrase;
        auto* cellule = static_cast<CellulePhrase*>(ctrl.DonneListePhrases()->Debut->donnee);
        Affichage* a = CtrlCorr::DonneAffichage(cellule);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->EstAffichable()) << c.phrase;
        std::vector<int> trouves;
        for (std::int16_t t = 0; t < a->monNbJetons; ++t) {
            const sChoixMot* choix = a->mesChoixMots[t];
            if (choix == nullptr || choix->monSouligne == nullptr || choix->monSouligne->DonneSorte() < 3) continue;
            for (const Cellule* d = choix->mesDetections[choix->monChoixCourant].Debut; d != nullptr; d = d->suivant)
                trouves.push_back(static_cast<const typMessageDetection*>(d->donnee)->monNoMessage);
        }
        EXPECT_NE(std::find(trouves.begin(), trouves.end(), c.numero), trouves.end())
            << c.phrase << " : " << ::testing::PrintToString(trouves);
    }
}

// A text checked as a stream gives the detections of the whole check, in
// text order and each once, with 1 worker and with 8; the report comes in
// steps as the sentences are done, and the controller never holds more
// cells than those cut ahead and those kept behind.
TEST_F(CtrlCorrSimpleReel, AStreamReportsEverySentenceInOrderInBoundedMemory)
{
    std::string texte;
    for (int i = 0; i < 150; ++i) texte += i % 3 == 0 ? "Le chat mange une pomne. " : "Il dort bien. ";
    struct Detection {
        std::int32_t debutPhrase;
        std::int16_t jeton;
        bool operator==(const Detection&) const = default;
    };
    std::vector<Detection> attendues;
    {
        CtrlCorrSimple ctrl;
        std::vector<Souligne*> soulignes;
        ASSERT_EQ(ctrl.CorrigeEtCollecte(texte.c_str(), soulignes), 150);
        for (const Souligne* s : soulignes)
            attendues.push_back({s->DonneAffichage()->maPhrase->monDebut, s->DonneIndex()});
    }
    ASSERT_GE(attendues.size(), 50u);
    constexpr std::int32_t kEnVol = 20;
    for (const int travailleurs : {1, 8}) {
        DetruitTravailleurs();
        plat::MetsNbProcesseursEssai(travailleurs);
        CtrlCorrSimple ctrl;
        std::vector<Detection> vues;
        std::int32_t phrases = 0;
        std::int32_t appels = 0;
        std::int32_t atteinte = 0;
        std::int32_t plusDeCellules = 0;
        const std::int32_t total =
            ctrl.CorrigeEnFlux(texte.data(), static_cast<std::int32_t>(texte.size()), kEnVol,
                               [&](const std::vector<Souligne*>& soulignes, std::int32_t nb, std::int32_t position) {
                                   ++appels;
                                   phrases += nb;
                                   EXPECT_GT(position, atteinte);
                                   atteinte = position;
                                   plusDeCellules = std::max(plusDeCellules, ctrl.DonneListePhrases()->Grandeur);
                                   for (const Souligne* s : soulignes)
                                       vues.push_back({s->DonneAffichage()->maPhrase->monDebut, s->DonneIndex()});
                               });
        EXPECT_EQ(total, 150) << travailleurs;
        EXPECT_EQ(phrases, 150) << travailleurs;
        EXPECT_EQ(atteinte, static_cast<std::int32_t>(texte.size())) << travailleurs;
        EXPECT_GE(appels, 150 / kEnVol) << travailleurs;
        EXPECT_LE(plusDeCellules, kEnVol + CtrlCorrSimple::kPhrasesGardees) << travailleurs;
        EXPECT_EQ(vues, attendues) << travailleurs;
        EXPECT_NE(DonneCtrlCourant(), &ctrl);
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}
