// The text-view adapter over a window of the model: one question and one
// announcement per run of replacements, the caret after a selected space,
// bounded ranges, the front window, and the shutdown when the view leaves
// its window, the window closes or goes, or a change is refused.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/DTextView.h"
#include "hostplugins/cocoa/TexoInterfaceNSTextView.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/VueDefilement.h"

namespace {

using plat::ui::Fenetre;

// Counts what the view asks and tells its delegate; refuses on demand.
struct DelegueCompteur : DelegueTexte {
    bool shouldChangeTextInRange(std::int32_t debut, std::int32_t longueur, const std::u16string&) override
    {
        ++questions;
        plages.push_back({debut, longueur});
        if (jette) throw std::runtime_error("delegate");
        return accepte;
    }
    void textDidChange() override { ++annonces; }
    int questions = 0;
    int annonces = 0;
    bool accepte = true;
    bool jette = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> plages;
};

struct Arrets : DelegueInterfaceTexteur {
    void interfaceTexteurWillShutDownForResponder(TexoInterfaceTexteur&, const plat::ui::Vue* r) override
    {
        repondeurs.push_back(r);
    }
    std::vector<const plat::ui::Vue*> repondeurs;
};

// A host window whose content is a scroll view around a text view.
class Adaptateur : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenetre = std::make_unique<Fenetre>(plat::ui::Rect{0, 0, 300, 120});
        auto defilement = std::make_unique<plat::ui::VueDefilement>(plat::ui::Rect{0, 0, 300, 120});
        auto t = std::make_unique<DTextView>(plat::ui::Rect{0, 0, 300, 2000});
        vue = t.get();
        vue->Stockage().Remplace(0, 0, "Le chat dort.\nIl rêve d'une souris.");
        vue->MetsDelegue(&delegue);
        defilement->MetsVueDocument(std::move(t));
        scroll = defilement.get();
        fenetre->MetsVueContenu(std::move(defilement));
        fenetre->OrdonneDevant();
        interface = std::make_unique<TexoInterfaceNSTextView>(vue);
        interface->setDelegate(&arrets);
    }
    void TearDown() override
    {
        interface.reset();
        fenetre.reset();
    }
    // Every message answers its failure value.
    void AttendsEchecs()
    {
        std::int32_t d = 7;
        std::int32_t f = 7;
        std::u16string t;
        EXPECT_EQ(interface->textLength(), -1);
        EXPECT_FALSE(interface->selectionStart(d, f));
        EXPECT_FALSE(interface->textRangeFrom(0, 0, t));
        EXPECT_FALSE(interface->selectTextRangeFrom(0, 1));
        EXPECT_FALSE(interface->replaceTextRangeFrom(0, 1, "x"));
        EXPECT_FALSE(interface->makeSelectionVisible());
        EXPECT_FALSE(interface->bringWindowToFront());
        EXPECT_FALSE(interface->bringAppToFront());
        EXPECT_TRUE(interface->EstArrete());
    }
    std::unique_ptr<Fenetre> fenetre;
    plat::ui::VueDefilement* scroll = nullptr;
    DTextView* vue = nullptr;
    DelegueCompteur delegue;
    Arrets arrets;
    std::unique_ptr<TexoInterfaceNSTextView> interface;
};

TEST_F(Adaptateur, TwoReplacementsAskOnceAndAnnounceOnce)
{
    ASSERT_TRUE(interface->replaceTextRangeFrom(3, 7, "chien"));
    ASSERT_TRUE(interface->replaceTextRangeFrom(0, 2, "Un"));
    EXPECT_EQ(delegue.questions, 1);
    ASSERT_EQ(delegue.plages.size(), 1u);
    EXPECT_EQ(delegue.plages[0], std::make_pair(3, 4));
    EXPECT_EQ(delegue.annonces, 0);
    EXPECT_TRUE(interface->EnEdition());
    interface->finaliseEdition();
    EXPECT_EQ(delegue.annonces, 1);
    interface->finaliseEdition();
    EXPECT_EQ(delegue.annonces, 1);
    EXPECT_EQ(vue->Texte(), u"Un chien dort.\nIl rêve d'une souris.");
    // One undo step for the run.
    EXPECT_EQ(vue->NombreChangementsAnnonces(), 1);
}

// Every reading message closes the run first: the host sees its change
// before the text is read.
TEST_F(Adaptateur, AReadAfterReplacementsAnnouncesFirst)
{
    std::int32_t d = 0;
    std::int32_t f = 0;
    std::u16string t;
    const std::vector<std::function<void()>> lectures = {
        [&] { EXPECT_EQ(interface->textLength(), 35); },
        [&] { EXPECT_TRUE(interface->selectionStart(d, f)); },
        [&] { EXPECT_TRUE(interface->textRangeFrom(0, 2, t)); },
        [&] { EXPECT_TRUE(interface->selectTextRangeFrom(0, 2)); },
    };
    int attendues = 0;
    for (const auto& lis : lectures) {
        ASSERT_TRUE(interface->replaceTextRangeFrom(0, 2, "Le"));
        ASSERT_TRUE(interface->replaceTextRangeFrom(0, 2, "Le"));
        EXPECT_EQ(delegue.annonces, attendues);
        lis();
        EXPECT_EQ(delegue.annonces, ++attendues);
    }
    EXPECT_EQ(delegue.questions, 4);
}

TEST_F(Adaptateur, ASelectedSpaceOrLineEndIsACaretAfterIt)
{
    const struct {
        std::int32_t debut, longueur, attenduDebut, attenduFin;
    } cas[] = {
        {2, 1, 3, 3},     // the space after «Le»
        {13, 1, 14, 14},  // the line end
        {3, 1, 3, 4},     // a letter stays selected
        {2, 2, 2, 4},     // two characters
        {5, 0, 5, 5},     // a caret
    };
    for (const auto& c : cas) {
        vue->MetsSelection(c.debut, c.longueur);
        std::int32_t d = -1;
        std::int32_t f = -1;
        ASSERT_TRUE(interface->selectionStart(d, f));
        EXPECT_EQ(d, c.attenduDebut) << c.debut;
        EXPECT_EQ(f, c.attenduFin) << c.debut;
    }
}

TEST_F(Adaptateur, RangesAreBoundedToTheTextAndReversedOnesRefused)
{
    const struct {
        std::int32_t debut, fin;
        bool lu;
        std::u16string texte;
    } cas[] = {
        {3, 3, true, u""},   {0, 2, true, u"Le"}, {-5, 2, true, u"Le"}, {29, 90, true, u"ouris."},
        {40, 50, true, u""}, {5, 4, false, u""},  {-3, -1, false, u""},
    };
    for (const auto& c : cas) {
        std::u16string t = u"avant";
        ASSERT_EQ(interface->textRangeFrom(c.debut, c.fin, t), c.lu) << c.debut << " " << c.fin;
        if (c.lu) {
            EXPECT_EQ(t, c.texte) << c.debut;
        }
        EXPECT_EQ(interface->selectTextRangeFrom(c.debut, c.fin), c.lu) << c.debut;
    }
    EXPECT_FALSE(interface->replaceTextRangeFrom(6, 2, "x"));
    EXPECT_FALSE(interface->replaceTextRangeFrom(0, 1, nullptr));
    EXPECT_EQ(delegue.questions, 0);
    EXPECT_FALSE(interface->EstArrete());
    ASSERT_TRUE(interface->replaceTextRangeFrom(33, 99, "s !"));
    interface->finaliseEdition();
    EXPECT_EQ(vue->Texte(), u"Le chat dort.\nIl rêve d'une souris !");
}

TEST_F(Adaptateur, ARefusedChangeShutsTheAdapterDown)
{
    delegue.accepte = false;
    EXPECT_FALSE(interface->replaceTextRangeFrom(0, 2, "Un"));
    ASSERT_EQ(arrets.repondeurs.size(), 1u);
    EXPECT_EQ(arrets.repondeurs[0], vue);
    AttendsEchecs();
    EXPECT_EQ(vue->Texte(), u"Le chat dort.\nIl rêve d'une souris.");
    EXPECT_EQ(arrets.repondeurs.size(), 1u);
}

TEST_F(Adaptateur, AnExceptionOfTheHostNeverLeavesAMessage)
{
    delegue.jette = true;
    EXPECT_FALSE(interface->replaceTextRangeFrom(0, 2, "Un"));
    EXPECT_FALSE(interface->EstArrete());
    delegue.jette = false;
    EXPECT_TRUE(interface->replaceTextRangeFrom(0, 2, "Un"));
}

// The window closed, the view taken out of it, the window destroyed: the
// next message finds the view gone, shuts down once and fails.
TEST_F(Adaptateur, AClosedWindowShutsTheAdapterDownAtTheNextMessage)
{
    for (int facon = 0; facon < 3; ++facon) {
        TearDown();
        arrets.repondeurs.clear();
        SetUp();
        ASSERT_EQ(interface->textLength(), 35);
        std::unique_ptr<plat::ui::Vue> retiree;
        if (facon == 0) fenetre->Ferme();
        if (facon == 1) retiree = scroll->RetireVueDocument();
        if (facon == 2) fenetre.reset();
        EXPECT_TRUE(arrets.repondeurs.empty()) << facon;
        AttendsEchecs();
        ASSERT_EQ(arrets.repondeurs.size(), 1u) << facon;
        EXPECT_EQ(arrets.repondeurs[0], vue);
    }
    // A view in no window is gone from the start.
    DTextView seule;
    TexoInterfaceNSTextView sans(&seule);
    EXPECT_EQ(sans.textLength(), -1);
    EXPECT_TRUE(sans.EstArrete());
}

TEST_F(Adaptateur, TheSelectionIsScrolledIntoViewWithRoomAboveAndBelow)
{
    std::string long_;
    for (int i = 0; i < 80; ++i) long_ += "Ligne " + std::to_string(i) + " du texte.\n";
    vue->Stockage().Remplace(0, static_cast<long>(vue->Stockage().Texte().size()), long_);
    const auto debut = static_cast<std::int32_t>(long_.find("Ligne 60"));
    ASSERT_TRUE(interface->selectTextRangeFrom(debut, debut + 8));
    EXPECT_EQ(scroll->Position().y, 0);
    ASSERT_TRUE(interface->makeSelectionVisible());
    const plat::ui::Rect visible = scroll->RectVisible();
    EXPECT_GT(visible.y, 0);
    // The line and 20 points on either side show.
    const double ligne = 60 * vue->Police().taille * 1.25;
    EXPECT_LE(visible.y, ligne - 20 + 0.001);
    EXPECT_GE(visible.y + visible.hauteur, ligne + vue->Police().taille * 1.25 + 20 - 0.001);
}

// A host program other than the application: its window comes in front of
// the host's front window. The application itself: nothing moves.
TEST_F(Adaptateur, TheWindowComesToTheFrontUnlessTheHostIsTheApplication)
{
    Fenetre autre(plat::ui::Rect{10, 10, 100, 100});
    autre.OrdonneDevant();
    ASSERT_EQ(Fenetre::FenetresVisibles().front(), &autre);
    EXPECT_FALSE(interface->JeSuisElvorin());
    ASSERT_TRUE(interface->bringWindowToFront());
    EXPECT_EQ(Fenetre::FenetresVisibles().front(), fenetre.get());

    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("elvorin-hote-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    std::ofstream(dossier / "Info.plist") << "<plist><dict><key>CFBundleIdentifier</key><string>"
                                          << kIdentifiantApplication << "</string></dict></plist>";
    plat::Paquet::MetsDossierPrincipal(dossier.string());
    TexoInterfaceNSTextView application(vue);
    plat::Paquet::MetsDossierPrincipal({});
    std::filesystem::remove_all(dossier);
    EXPECT_TRUE(application.JeSuisElvorin());
    autre.OrdonneDevant();
    EXPECT_TRUE(application.bringWindowToFront());
    EXPECT_EQ(Fenetre::FenetresVisibles().front(), &autre);
    // Back to the application: its window key and in front.
    EXPECT_TRUE(application.bringAppToFront());
    EXPECT_EQ(Fenetre::FenetresVisibles().front(), fenetre.get());
    EXPECT_TRUE(fenetre->EstCle());
}

}  // namespace
