// The combinations tab as a person sees it: the combinations of «maison»
// (a group of eleven epithets, truncated, and a verb) with their headings,
// strength bars and examples pane, picture kept; Control+Down to the next
// list and a click on the truncation row, through the X test extension;
// the printed pages' pictures.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/gtk/VueListeGtk.h"
#include "tests/dictionaries/window/combinatoire/OngletEssai.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

std::string Dossier()
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/combinaisons";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    return dossier;
}

TEST(CombinaisonsGtk, TitresBarresEtExemplesPuisControleBasEtTroncage)
{
    const std::string dossier = Dossier();
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    onglet_essai::OngletEssai o(8);
    o.Montre("maison");
    DOutlineView& liste = o.tab.liste();
    plat::ui::Fenetre f(plat::ui::Rect{0, 0, 640, 400});
    f.MetsTitre("Cooccurrences");
    f.MetsVueContenu(o.tab.prendsVuePropre());
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(500ms);

    // The group of eleven epithets shows five and the truncation row.
    const long troncage = o.LigneDe("et 6 autres\u2026");
    ASSERT_GE(troncage, 0) << testing::PrintToString(o.Lignes());
    const auto* gtk = plat::ui::gtk::VueListeGtk::De(liste);
    ASSERT_NE(gtk, nullptr) << "the outline is a column view";
    EXPECT_EQ(gtk->NombreRangees(), liste.NombreLignes());
    EXPECT_EQ(gtk->NombreColonnes(), 2);
    EXPECT_EQ(liste.selectedRow(), 1);
    EXPECT_EQ(o.tab.titreDef(), "Exemples de la cooccurrence");
    std::ofstream(dossier + "/combinaisons.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/combinaisons.png"));

    // Control+Down from the first list: the first row of the next one.
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    ASSERT_TRUE(x.DonneClavier(f));
    const plat::ui::Rect premiere = liste.VersFenetre(liste.RectDeLigne(1));
    ASSERT_TRUE(x.Clique(f, {premiere.x + 60, premiere.y + premiere.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return liste.selectedRow() == 1; }));
    const long suivante = troncage + 2;
    x.Touche(XK_Down, {XK_Control_L});
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return liste.selectedRow() == suivante; }))
        << liste.selectedRow() << " " << testing::PrintToString(o.Lignes());

    // A click on the truncation row shows the whole list, the selection kept.
    const LigneDOV* choisie = liste.donneItemSelectionne();
    const plat::ui::Rect t = liste.VersFenetre(liste.RectDeLigne(troncage));
    ASSERT_TRUE(x.Clique(f, {t.x + 60, t.y + t.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return o.LigneDe("Montrer les 5 premiers\u2026") >= 0; }))
        << testing::PrintToString(o.Lignes());
    EXPECT_EQ(liste.donneItemSelectionne(), choisie);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk->NombreRangees() == liste.NombreLignes(); }));
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/combinaisons-entieres.png"));

    // Printed through the print model: the pages' pictures.
    std::vector<std::string> pages;
    auto precedente = plat::ui::OperationImpression::InstalleImprimante([&](const plat::ui::OperationImpression& op) {
        for (size_t i = 0; i < op.Pages().size(); ++i) pages.push_back(op.PageSVG(i));
    });
    plat::ui::InfoImpression::Partagee() = plat::ui::InfoImpression::PapierDeTest();
    o.tab.print();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !pages.empty(); }));
    plat::ui::OperationImpression::InstalleImprimante(precedente);
    for (size_t i = 0; i < pages.size(); ++i)
        std::ofstream(dossier + "/combinaisons-page" + std::to_string(i + 1) + ".svg") << pages[i];
    EXPECT_NE(pages[0].find("adjectif"), std::string::npos);
    EXPECT_NE(pages[0].find("Force"), std::string::npos);
    f.Ferme();
}

}  // namespace
