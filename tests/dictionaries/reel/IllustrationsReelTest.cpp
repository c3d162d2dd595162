// The visual dictionary's work on a word of the compiled lexicon: the
// illustrations of the entry the word's reading indexes, in a small set of
// visual data written for the test, and its heading; a word the set does
// not illustrate has none.
#include <gtest/gtest.h>

#include <memory>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/window/CtrlIllustrations.h"
#include "engine/words/Mot.h"
#include "tests/dictionaries/AlertesEssai.h"
#include "tests/dictionaries/reel/LexiqueReel.h"
#include "tests/dictionaries/visual/JeuPanorel.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;

class IllustrationsReel : public lexique_reel::EssaiInterface {
protected:
    void TearDown() override
    {
        panorel::InstalleFabriqueDonneesPanorel({});
        panorel::LibereDonneesPanorel();
    }
    std::unique_ptr<MotResultat> Cherche(const char* texte)
    {
        UniChaine t = U(texte);
        return std::unique_ptr<MotResultat>(monInterface.ChercheMotResultat(t, false));
    }
    // The set, its word index giving illustrations 10 and 11 to the entry.
    void Installe(std::int32_t lexie)
    {
        auto e = panorel::essai::JeuEssai();
        e.index.clear();
        e.index[static_cast<uint32_t>(lexie)] = {10, 11};
        dossier.EcrisBase(e.Base());
        dossier.EcrisModule(e.Module());
        const panorel::SourcesPanorel sources = dossier.Sources();
        panorel::InstalleFabriqueDonneesPanorel(
            [sources] { return std::make_unique<panorel::DonneesPanorelFormatElvorin>(sources); });
        panorel::LibereDonneesPanorel();
    }

    panorel::essai::DossierPanorel dossier;
    AlertesEssai alertes;
};

TEST_F(IllustrationsReel, TheWordsEntryGivesItsIllustrations)
{
    auto chat = Cherche("chat");
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(chat->leMot, nullptr);
    const std::int32_t lexie = chat->leMot->DonneNoLexieDeTrait45(nullptr, 0);
    ASSERT_GT(lexie, 0);
    Installe(lexie);

    CtrlIllustrations ctrl(nullptr);
    ctrl.ChoisisEtiquette(7);
    ctrl.DemandeEcran(3);
    ctrl.ChangeMot(chat.get(), UniChaine());
    EXPECT_EQ(ctrl.mesIllustrations, (std::vector<uint32_t>{10, 11}));
    EXPECT_EQ(ctrl.DonneNbResultats(), 2);
    EXPECT_TRUE(ctrl.EstCalculRequis());
    EXPECT_EQ(ctrl.maRequeteEcran, -1);
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(UniChaine(), true)), "Illustrations de <b>chat</b>");
    EXPECT_EQ(Utf8(ctrl.DonneTitreHistorique(UniChaine())), "chat - Le Panorel");

    // Another word: no illustration, its heading says so.
    auto maison = Cherche("maison");
    ASSERT_NE(maison, nullptr);
    ctrl.ChangeMot(maison.get(), UniChaine());
    EXPECT_TRUE(ctrl.mesIllustrations.empty());
    EXPECT_EQ(ctrl.DonneNbResultats(), 0);
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(UniChaine(), true)), "Aucune illustration pour <b>maison</b>");
}

}  // namespace
