// The visual dictionary's tab in the real dictionaries window, as the
// application opens it on «maison» in the work of illustrations, over the
// synthetic set, on a virtual display: the header with the word's category
// in full as the engine writes it; the print item of the toolbar
// enabled beside the tab; the thumbnails scrolled, a real double click
// opening a plate, where Ctrl+Alt+Shift+V does not switch the visual
// module, then Alt+Left through the window's history back to the
// thumbnails page at the scroll position it had (pictures
// fenetre-illustrations-*.png in the test's build folder).
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DMenuBouton.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"
#include "dictionaries/visual/window/TabIllustrations.h"
#include "dictionaries/visual/window/VignetteView.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/PairGtk.h"
#include "tests/dictionaries/visual/JeuSynthetique.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::Point;
using plat::ui::Rect;

constexpr int kOuvrageIllustrations = 12;

class FenetreIllustrationsGtk : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/fenetre-illustrations";
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier + "/config");
        setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
        setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
        ASSERT_TRUE(essai_ecran::InstalleBackEnd()) << "no display";
        FenBibliotheque::Installe();
        // The tab in each stack of works, as the application gives it.
        ancienne = PileOngletsArticles::InstalleFabriqueOnglets([](FenPileOuvrages& pile) {
            const Rect cadre = pile.view() != nullptr ? pile.view()->RectContenu() : Rect{0, 0, 679, 500};
            pile.prendsTab(FenPileOuvrages::kTabIllus, std::make_unique<TabIllustrations>(cadre));
        });
    }
    void TearDown() override { PileOngletsArticles::InstalleFabriqueOnglets(std::move(ancienne)); }
    std::string Image(const char* nom) const { return dossier + "/" + nom; }

    std::string dossier;
    PileOngletsArticles::FabriqueOnglets ancienne;
};

// The synthetic set installed for the data reader, its word index made
// from the lexicon's entries of its words (the engine started).
class JeuIndexe {
public:
    JeuIndexe()
    {
        InterfaceAnalex interface;
        const auto lexies = [&](const char* mot) {
            std::vector<uint32_t> l;
            InterfaceAnalex::ListeMotsResultat lectures;
            interface.DonneFormesCompletes(UniChaine(mot, UniChaine::kCodageUTF8), lectures, true);
            for (InterfaceAnalex::MotResultat* r : lectures) {
                if (r->noMot > 0) l.push_back(static_cast<uint32_t>(r->noMot));
                delete r;
            }
            return l;
        };
        panorel::essai::EcrivainPanorel e = panorel::essai::JeuSynthetique(lexies);
        // «maison» illustrated by every illustrated term of the set: more
        // thumbnails than the tab shows at once. A term without an
        // illustration of its own has none to give (its number is 0).
        for (uint32_t lexie : lexies("maison")) {
            std::vector<uint32_t>& illustrations = e.index[lexie];
            for (const auto& [n, t] : e.termes)
                if (t.first.monTypIllus != 0 &&
                    std::find(illustrations.begin(), illustrations.end(), t.first.monTypIllus) == illustrations.end())
                    illustrations.push_back(t.first.monTypIllus);
        }
        monDossier.EcrisBase(e.Base());
        monDossier.EcrisModule(e.Module());
        const panorel::SourcesPanorel sources = monDossier.Sources();
        panorel::InstalleFabriqueDonneesPanorel(
            [sources] { return std::make_unique<panorel::DonneesPanorelFormatElvorin>(sources); });
        panorel::LibereDonneesPanorel();
    }
    ~JeuIndexe()
    {
        panorel::InstalleFabriqueDonneesPanorel({});
        panorel::LibereDonneesPanorel();
    }
    JeuIndexe(const JeuIndexe&) = delete;
    JeuIndexe& operator=(const JeuIndexe&) = delete;

private:
    panorel::essai::DossierPanorel monDossier;
};

TEST_F(FenetreIllustrationsGtk, InTheWindowItsHeaderItsPrintItemAndAltLeftBackFromAPlate)
{
    CtrlApp application;
    application.Lance();
    const JeuIndexe jeu;
    AppliElvorin* appli = application.DonneAppli();
    ASSERT_NE(appli, nullptr);
    appli->OuvreDictionnaires(kOuvrageIllustrations, UniChaine("maison", UniChaine::kCodageUTF8),
                              static_cast<IAgentTexteur*>(nullptr),
                              static_cast<const InterfaceAnalexAbs::MotResultat*>(nullptr), -1, 0);
    auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
    ASSERT_NE(fen, nullptr);
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    ASSERT_NE(cocoa.pileArticles(), nullptr);
    auto* tab = dynamic_cast<TabIllustrations*>(cocoa.pileArticles()->pile().tabIllus());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return tab->vignettes().vueDeLIndex(0) != nullptr; }))
        << "the thumbnails of «maison»";
    ASSERT_TRUE(tab->estModeVignettes());
    // The header: the word emphasised, then its category in full as the
    // engine writes it, the noun's fixed gender included (the record's
    // label is the short «nom»).
    const TabIllustrations::TexteEntete entete = tab->texteEntete();
    EXPECT_EQ(entete.texte.substr(0, entete.debutEmphase), "Illustrations de ");
    EXPECT_EQ(entete.texte.substr(entete.debutEmphase, entete.finEmphase - entete.debutEmphase), "maison");
    EXPECT_EQ(entete.texte.substr(entete.finEmphase), ", nom féminin");

    // The tab prints either page: the toolbar's print item is enabled.
    ASSERT_NE(cocoa.barreOutils(), nullptr);
    const plat::ui::ElementBarreOutils* impr = cocoa.barreOutils()->ElementDIdentifiant("Impr");
    ASSERT_NE(impr, nullptr);
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return impr->EstActif(); })) << "«Imprimer» greyed beside the tab";
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(f));
    ASSERT_NE(w, nullptr);
    GtkWidget* bouton = essai_ecran::BoutonOutil(gtk_window_get_titlebar(w), "Impr");
    ASSERT_NE(bouton, nullptr);
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return gtk_widget_get_sensitive(bouton) != FALSE; }));

    // The thumbnails scrolled down as far as they go.
    plat::ui::VueDefilement& defilement = tab->defilement();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        defilement.DefileVers(Point{0, 1e6});
        return tab->positionDefilement() > 0;
    })) << "the thumbnails scroll";
    const double position = tab->positionDefilement();
    ASSERT_TRUE(essai_ecran::Capture(f, Image("fenetre-illustrations-vignettes.png")));

    // A real double click on the first visible thumbnail: its plate.
    VignetteView* vue = nullptr;
    for (int i = 0; vue == nullptr && tab->vignettes().vueDeLIndex(i) != nullptr; ++i) {
        auto* v = dynamic_cast<VignetteView*>(tab->vignettes().vueDeLIndex(i));
        const Rect r = v != nullptr ? v->vueImage().VersFenetre(v->vueImage().Limites()) : Rect{};
        const Rect cadre = defilement.VersFenetre(defilement.Limites());
        if (v != nullptr && r.y >= cadre.y && r.y + 40 <= cadre.y + cadre.hauteur) vue = v;
    }
    ASSERT_NE(vue, nullptr) << "a thumbnail in sight";
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    ASSERT_TRUE(x.DonneClavier(f));
    const Rect image = vue->vueImage().VersFenetre(vue->vueImage().Limites());
    ASSERT_TRUE(x.Clique(f, Point{image.x + 20, image.y + 20}, 2));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return tab->estModeEcran(); })) << "the plate page";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.flechesGauche()->EstActif(); }))
        << "the plate page archived";
    essai_ecran::Laisse(300ms);
    ASSERT_TRUE(essai_ecran::Capture(f, Image("fenetre-illustrations-planche.png")));
    // The visual module's switch is the thumbnails page's key, not the
    // plate page's: typed there, it changes nothing.
    const bool moduleAbsent = panorel::ModuleForceAbsent;
    x.Touche(XK_v, {XK_Control_L, XK_Alt_L, XK_Shift_L});
    essai_ecran::Laisse(300ms);
    EXPECT_EQ(panorel::ModuleForceAbsent, moduleAbsent) << "Ctrl+Alt+Shift+V in the plate page";
    EXPECT_TRUE(tab->estModeEcran());

    // Alt+Left: the thumbnails again, where they were scrolled.
    x.Touche(XK_Left, {XK_Alt_L});
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return tab->estModeVignettes(); })) << "back to the thumbnails";
    essai_ecran::Laisse(300ms);
    EXPECT_EQ(tab->positionDefilement(), position);
    ASSERT_TRUE(essai_ecran::Capture(f, Image("fenetre-illustrations-retour.png")));
    f.Ferme();
}

}  // namespace
