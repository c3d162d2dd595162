// The visual dictionary's work over a small set of visual data written for
// the test: its titles and headings, the excluded labels, the label chosen
// on its own plate only, the plate asked for, the states it makes and
// restores (a link's state among them), and the icon of the module.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/window/CtrlIllustrations.h"
#include "dictionaries/window/EtatAnagrammes.h"
#include "dictionaries/window/EtatIllustrations.h"
#include "tests/dictionaries/AlertesEssai.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

namespace {

using ouvrages_essai::FenOuvragesEnregistreuse;
using ouvrages_essai::OuvragesEssai;
using ouvrages_essai::U;
using ouvrages_essai::Utf8;

// The controller with its count and record set by the test.
class CtrlIllustrationsEssai : public CtrlIllustrations {
public:
    using CtrlIllustrations::CtrlIllustrations;
    // Fills the inherited record directly, because ChangeMot would not keep a record that has no
    // engine reading. snprintf cuts a word too long for fCanon and still terminates it.
    void MetsMot(const char* canon, std::int32_t nb)
    {
        monMotResultat.RemplisMotResultat(12, canon, 0, nullptr, nullptr);
        std::snprintf(monMotResultat.fCanon, sizeof monMotResultat.fCanon, "%s", canon);
        monNbResultats = nb;
    }
    Fiche& Mot() { return monMotResultat; }
};

class CtrlIllustrationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flag is global, so a value left by an earlier test would carry over into this one.
        panorel::ModuleForceAbsent = false;
        Installe(true);
    }
    void TearDown() override
    {
        // The factory goes first, so that nothing can rebuild the data from this fixture's folder
        // once it is released. Both steps run before the members, the folder among them, are
        // destroyed.
        panorel::InstalleFabriqueDonneesPanorel({});
        panorel::LibereDonneesPanorel();
    }
    // The set's base, with its module when asked.
    void Installe(bool avecModule)
    {
        const auto e = panorel::essai::JeuEssai();
        dossier.EcrisBase(e.Base());
        // Leaving out the write is not enough to make the module absent, since an earlier
        // Installe(true) has put the file there. The removal does not throw when there is no file.
        if (avecModule)
            dossier.EcrisModule(e.Module());
        else
            std::filesystem::remove(dossier.Module() + "/ModulePanorel.psi");
        // Captured by copy in the factory, which outlives this call.
        const panorel::SourcesPanorel sources = dossier.Sources();
        panorel::InstalleFabriqueDonneesPanorel(
            [sources] { return std::make_unique<panorel::DonneesPanorelFormatElvorin>(sources); });
        // Released after the new factory is in place: data already loaded would otherwise go on
        // being served. This lets a test change the module halfway and keep its controller.
        panorel::LibereDonneesPanorel();
    }

    panorel::essai::DossierPanorel dossier;
    AlertesEssai alertes;
    FenOuvragesEnregistreuse fen;
    // Declared after fen because it holds its address: members are destroyed in reverse order, so
    // the window outlives it.
    OuvragesEssai ouvrages{&fen, {}};
};

TEST_F(CtrlIllustrationsTest, TitlesFollowTheCountAndTheModuleAtTheCall)
{
    CtrlIllustrations ctrl(nullptr);
    // A count of -1 asks for the work's own name, which depends on the module. From 0 up the title
    // follows the count alone: none at 0, singular at 1, plural from 2.
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(-1)), "Le Panorel");
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(0)), "Aucune illustration");
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(1)), "Illustration");
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(2)), "Illustrations");
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(150)), "Illustrations");
    EXPECT_EQ(ctrl.DonneTypeDictionnaire(), TexoDefs::kIllustrations);
    // The same controller is kept while first the module and then all the data go away, so a title
    // stored at construction would fail here.
    Installe(false);
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(-1)), "Illustrations");
    panorel::InstalleFabriqueDonneesPanorel({});
    panorel::LibereDonneesPanorel();
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(-1)), "Illustrations");
}

TEST_F(CtrlIllustrationsTest, TheHeadingPlacesTheWordAtItsThreeOffsets)
{
    CtrlIllustrationsEssai ctrl(nullptr);
    // No word: the title alone.
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(UniChaine(), true)), "Aucune illustration");
    // debut is the offset where the word starts: 17 after "Illustrations de ", 16 after the
    // singular, 25 after "Aucune illustration pour ". They are byte offsets, equal to character
    // counts here because these prefixes are plain ASCII.
    struct Cas {
        std::int32_t nb;
        const char* attendu;
        int debut;
    };
    for (const Cas& c : {Cas{3, "Illustrations de <b>chat</b>", 17}, Cas{1, "Illustration de <b>chat</b>", 16},
                         Cas{0, "Aucune illustration pour <b>chat</b>", 25}}) {
        ctrl.MetsMot("chat", c.nb);
        const std::string t = Utf8(ctrl.DonneTexteResultat(UniChaine(), true));
        EXPECT_EQ(t, c.attendu);
        EXPECT_EQ(t.substr(static_cast<std::size_t>(c.debut), 3), "<b>") << t;
        // Without markup the word starts at the same offset, since the bold tag opens right before
        // it and adds nothing earlier.
        EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(UniChaine(), false)).substr(static_cast<std::size_t>(c.debut)), "chat");
    }
    // A given word stands for the record's.
    ctrl.MetsMot("chat", 2);
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(U("félin"), false)), "Illustrations de félin");
}

TEST_F(CtrlIllustrationsTest, ANullRecordEmptiesTheListButKeepsTheSelectedLabel)
{
    CtrlIllustrations ctrl(&ouvrages);
    ctrl.ChoisisEtiquette(3);
    // Asserted, because a label refused here would already be 0 and the later check that it
    // survives would mean nothing.
    ASSERT_EQ(ctrl.monEtiquetteChoisie, 3u);
    // The fields get values other than their empty ones, so that a reset shows. Empty is -1 for
    // the plate and the thumbnail but 0 for the link.
    ctrl.mesIllustrations = {10, 11};
    ctrl.maRequeteEcran = 3;
    ctrl.maVignetteChoisie = 1;
    ctrl.maRequeteLien = 7;
    ctrl.ChangeMot(nullptr, UniChaine());
    EXPECT_TRUE(ctrl.mesIllustrations.empty());
    EXPECT_EQ(ctrl.DonneNbResultats(), 0);
    EXPECT_EQ(ctrl.monEtiquetteChoisie, 3u);
    EXPECT_EQ(ctrl.maRequeteEcran, -1);
    EXPECT_EQ(ctrl.maVignetteChoisie, -1);
    EXPECT_EQ(ctrl.maRequeteLien, 0);
    // The whole list is compared, so this is the one call made to the window so far: choosing the
    // label made none.
    EXPECT_EQ(fen.appels, (std::vector<std::string>{"OuvrageInitialiseOptions 12"}));
    // A record without an engine reading (no lexicon here) is no word
    // either.
    CtrlIllustrationsEssai essai(&ouvrages);
    InterfaceAnalexAbs::MotResultat fiche;
    fiche.RemplisMotResultat(555, "chat", 0, nullptr, nullptr);
    essai.ChangeMot(&fiche, UniChaine());
    EXPECT_FALSE(essai.Mot().EstRempli());
    EXPECT_EQ(essai.DonneNbResultats(), 0);
    // Shown: the dirty flag cleared, the window asked to redisplay.
    fen.appels.clear();
    essai.MetsCalculRequis();
    EXPECT_TRUE(essai.CalculeResultats());
    EXPECT_FALSE(essai.EstCalculRequis());
    EXPECT_EQ(fen.appels, (std::vector<std::string>{"OuvrageDemandeReaffichage 12"}));
}

TEST_F(CtrlIllustrationsTest, TwoLabelsAreNeverDisplayable)
{
    CtrlIllustrations ctrl(nullptr);
    for (std::uint32_t n : {3926u, 4086u}) EXPECT_FALSE(ctrl.EstEtiquetteAffichable(n)) << n;
    // The direct neighbours of both numbers pass, so the exclusion is two exact values and not a
    // range. 0 passes too, although it is no label: this check does not tell whether a label
    // exists.
    for (std::uint32_t n : {0u, 1u, 3u, 3925u, 3927u, 4085u, 4087u, 0xFFFFFFFFu})
        EXPECT_TRUE(ctrl.EstEtiquetteAffichable(n)) << n;
}

TEST_F(CtrlIllustrationsTest, ALabelIsChosenOnlyOnItsOwnPlate)
{
    CtrlIllustrations ctrl(nullptr);
    struct Cas {
        std::uint32_t etiquette;
        std::uint32_t attendu;
    };
    // 3 and 7 are listed by the sub-images of their plate 1.0; 40 by those
    // of 2.0; 1 (on plate 1.0) only by a sub-image of plate 2.0; 8 has no
    // plate; 0 is none.
    for (const Cas& c : {Cas{3, 3}, Cas{7, 7}, Cas{40, 40}, Cas{1, 0}, Cas{8, 0}, Cas{0, 0}, Cas{999, 0}}) {
        // Put back to 3 before each case, so that a refusal shows as 0 and not as the former
        // choice left in place.
        ctrl.monEtiquetteChoisie = 3;
        ctrl.ChoisisEtiquette(c.etiquette);
        EXPECT_EQ(ctrl.monEtiquetteChoisie, c.attendu) << c.etiquette;
    }
    // Without data no label is chosen.
    panorel::InstalleFabriqueDonneesPanorel({});
    panorel::LibereDonneesPanorel();
    // Label 3 was accepted in the first case above; only the missing data makes it refused now.
    ctrl.ChoisisEtiquette(3);
    EXPECT_EQ(ctrl.monEtiquetteChoisie, 0u);
}

TEST_F(CtrlIllustrationsTest, APlateAskedForClearsTheLabelAndTheLink)
{
    CtrlIllustrations ctrl(nullptr);
    ctrl.ChoisisEtiquette(7);
    ctrl.maRequeteLien = 7;
    // Set to show what DemandeEcran leaves alone: the thumbnail is still 2 after it, and
    // Reinitialise is what puts it back to -1.
    ctrl.maVignetteChoisie = 2;
    ctrl.DemandeEcran(3);
    EXPECT_EQ(ctrl.maRequeteEcran, 3);
    EXPECT_EQ(ctrl.monEtiquetteChoisie, 0u);
    EXPECT_EQ(ctrl.maRequeteLien, 0);
    EXPECT_EQ(ctrl.maVignetteChoisie, 2);
    // Chosen again because DemandeEcran has just cleared it. Reinitialise keeps the label, so
    // neither call can stand in for the other.
    ctrl.ChoisisEtiquette(7);
    ctrl.Reinitialise();
    EXPECT_EQ(ctrl.maRequeteEcran, -1);
    EXPECT_EQ(ctrl.maVignetteChoisie, -1);
    EXPECT_EQ(ctrl.monEtiquetteChoisie, 7u);
}

TEST_F(CtrlIllustrationsTest, AStateCarriesTheDisplayAndComesBack)
{
    CtrlIllustrations ctrl(&ouvrages);
    ctrl.maRequeteEcran = 40;
    ctrl.ChoisisEtiquette(40);
    // 0 is a real choice, distinct from -1 for none, and must come through the state unchanged.
    ctrl.maVignetteChoisie = 0;
    ctrl.maRequeteLien = 0;
    // The scroll position is the window's, not the controller's. CreeEtat has the window complete
    // the state, which is how 33 gets into it.
    fen.positionDefilement = 33;
    // The caller owns the new state. It has to live until the end of the test, where its address
    // is compared with the one the window received.
    const std::unique_ptr<EtatAbstrait> etat(ctrl.CreeEtat());
    const auto* propre = dynamic_cast<const EtatIllustrations*>(etat.get());
    ASSERT_NE(propre, nullptr);
    EXPECT_EQ(propre->monTypeDictionnaire, TexoDefs::kIllustrations);
    EXPECT_EQ(propre->maRequeteEcran, 40);
    EXPECT_EQ(propre->monEtiquetteChoisie, 40u);
    EXPECT_EQ(propre->maVignetteChoisie, 0);
    EXPECT_EQ(propre->maRequeteLien, 0);
    EXPECT_EQ(propre->maPositionDefilement, 33);
    EXPECT_EQ(fen.appels.back(), "OuvrageProduitEtat 12");

    // Reinitialise leaves the label, so clearing it takes a second call. After both, the values
    // 40, 40 and 0 can come only from the state.
    ctrl.Reinitialise();
    ctrl.ChoisisEtiquette(0);
    ctrl.RestaureEtat(etat.get());
    EXPECT_EQ(ctrl.maRequeteEcran, 40);
    EXPECT_EQ(ctrl.monEtiquetteChoisie, 40u);
    EXPECT_EQ(ctrl.maVignetteChoisie, 0);
    EXPECT_EQ(fen.dernierEtat, etat.get());
}

TEST_F(CtrlIllustrationsTest, AStateOfAnotherWorkReachesTheWindowAndChangesNothing)
{
    CtrlIllustrations ctrl(&ouvrages);
    ctrl.maRequeteEcran = 3;
    ctrl.ChoisisEtiquette(7);
    ctrl.maVignetteChoisie = 1;
    ctrl.maRequeteLien = 7;
    const EtatAnagrammes autre;
    for (const EtatAbstrait* etat :
         {static_cast<const EtatAbstrait*>(&autre), static_cast<const EtatAbstrait*>(nullptr)}) {
        fen.appels.clear();
        // Not null before either pass, so in the null pass the pointer must change, which shows
        // that the window was given null. In the other pass it already has the expected value, and
        // the list of calls gives the proof.
        fen.dernierEtat = &autre;
        ctrl.RestaureEtat(etat);
        EXPECT_EQ(fen.appels, (std::vector<std::string>{"OuvrageRetablitEtat 12"}));
        EXPECT_EQ(fen.dernierEtat, etat);
        // The four values were set once before the loop, so they have to survive both passes.
        EXPECT_EQ(ctrl.maRequeteEcran, 3);
        EXPECT_EQ(ctrl.monEtiquetteChoisie, 7u);
        EXPECT_EQ(ctrl.maVignetteChoisie, 1);
        EXPECT_EQ(ctrl.maRequeteLien, 7);
    }
}

TEST_F(CtrlIllustrationsTest, ALinksStateSelectsItsLabelOnlyWhenItsPlateHoldsIt)
{
    CtrlIllustrations ctrl(&ouvrages);
    struct Cas {
        std::uint32_t etiquette;
        std::uint32_t choisie;
    };
    for (const Cas& c : {Cas{7, 7}, Cas{1, 0}, Cas{8, 0}}) {
        EtatIllustrations lien;
        // A link's state carries the same number as label and as link, and leaves the plate and
        // the thumbnail at their defaults.
        lien.monEtiquetteChoisie = c.etiquette;
        lien.maRequeteLien = static_cast<std::int32_t>(c.etiquette);
        ctrl.maRequeteEcran = 40;
        ctrl.maVignetteChoisie = 3;
        // With 7, label and link both become 7. With 1 and 8 the label is refused, as
        // ChoisisEtiquette would refuse it, and becomes 0 while the link keeps its number. The
        // controller's plate 40 and thumbnail 3 give way to the state's -1.
        ctrl.RestaureEtat(&lien);
        EXPECT_EQ(ctrl.monEtiquetteChoisie, c.choisie) << c.etiquette;
        EXPECT_EQ(ctrl.maRequeteLien, static_cast<std::int32_t>(c.etiquette));
        EXPECT_EQ(ctrl.maRequeteEcran, -1);
        EXPECT_EQ(ctrl.maVignetteChoisie, -1);
    }
}

TEST_F(CtrlIllustrationsTest, TheHistoryTitleAndTheIconFollowTheModule)
{
    CtrlIllustrationsEssai ctrl(nullptr);
    ctrl.MetsMot("chat", 1);
    // A title given by the caller comes before the record's word, which serves only when that
    // title is empty. The name of the work is added after either one.
    EXPECT_EQ(Utf8(ctrl.DonneTitreHistorique(U("Les félins"))), "Les félins - Le Panorel");
    EXPECT_EQ(Utf8(ctrl.DonneTitreHistorique(UniChaine())), "chat - Le Panorel");
    EXPECT_EQ(ctrl.DonneImage()->DonneNom(), "IconePanorel.png");
    // The image's name and its file differ: the name ends in .png while the file is the .svg. Only
    // part of the path is compared, because the test does not fix the folder.
    EXPECT_NE(ctrl.DonneImage()->DonneFichier().find("IconePanorel.svg"), std::string::npos);
    // The same controller must now give the plain name and the general dictionary icon, so neither
    // is kept from the calls above.
    Installe(false);
    EXPECT_EQ(Utf8(ctrl.DonneTitreHistorique(UniChaine())), "chat - Illustrations");
    EXPECT_EQ(ctrl.DonneImage()->DonneNom(), "IconeDictionnaire24.png");
}

}  // namespace
