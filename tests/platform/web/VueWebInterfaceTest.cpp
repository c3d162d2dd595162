// Tests of what a web view tells its user-interface delegate and its
// navigation policy: navigation types, the element under the pointer with
// the current event, the selection observer, the context menu, the drags,
// the printed header and footer, and the shared preferences.

#include "platform/ui/EvenementClavier.h"
#include "platform/web/MoteurWebSansTete.h"
#include "platform/web/VueWeb.h"
#include "tests/platform/web/MoteurWebDispose.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using plat::ui::Point;
using plat::ui::Rect;
using plat::web::ActionNavigation;
using plat::web::ElementWeb;
using plat::web::EvenementWeb;
using plat::web::TypeNavigation;
using plat::web::VueWeb;

using MoteurDispose = essai_web::MoteurWebDispose;

const char* const kPage =
    "<html><head><title>Article</title></head><body><p>Le <a href=\"suite.html\">chat</a> "
    "dort.</p></body></html>";

struct Delegue final : plat::web::DelegueInterfaceWeb {
    struct Survol {
        ElementWeb element;
        EvenementWeb evenement;
    };
    std::vector<Survol> survols;
    unsigned masque = plat::web::kGlisserTout;
    int avantGlisser = 0;
    void webViewMouseDidMoveOverElement(VueWeb& v, const ElementWeb& e, unsigned) override
    {
        survols.push_back({e, v.EvenementCourant()});
    }
    unsigned webViewDragSourceActionMaskForPoint(VueWeb&, Point) override { return masque; }
    void webViewWillPerformDragSourceAction(VueWeb&, unsigned, Point, plat::ui::PressePapiers& pp) override
    {
        ++avantGlisser;
        pp.MetsChaine("nettoyé");
    }
    double webViewHeaderHeight(VueWeb&) override { return 20; }
    double webViewFooterHeight(VueWeb&) override { return 44; }
    void webViewDrawHeaderInRect(VueWeb&, plat::ui::ContexteDessin& c, const Rect& r) override
    {
        c.DessineTexte("en-tête", r, {}, plat::ui::Couleur::Noir());
    }
    void webViewDrawFooterInRect(VueWeb&, plat::ui::ContexteDessin& c, const Rect& r) override
    {
        c.DessineTexte("pied", r, {}, plat::ui::Couleur::Noir());
    }
};

std::unique_ptr<VueWeb> Vue()
{
    auto v = std::make_unique<VueWeb>(Rect{0, 0, 200, 200}, std::make_unique<MoteurDispose>());
    v->ChargeHTML(kPage, "file:///art/index.html");
    return v;
}

TEST(VueWebInterface, LesNavigationsDisentLeurType)
{
    auto v = Vue();
    std::vector<ActionNavigation> actions;
    v->MetsPolitiqueAction([&](const ActionNavigation& a) {
        actions.push_back(a);
        return a.type != TypeNavigation::Rechargement;
    });
    v->MetsPolitiqueNouvelleFenetre([](const std::string&) {});
    v->CliqueLien(0);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].type, TypeNavigation::LienClique);
    EXPECT_EQ(actions[0].url, "file:///art/suite.html");
    v->ChargeURL("file:///nulle/part.html");
    EXPECT_EQ(actions.size(), 1u);  // a program's load is no navigation
    v->Recule();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[1].type, TypeNavigation::RetourAvant);
    EXPECT_EQ(v->URLCourante(), "file:///art/suite.html");
    v->Recharge();  // refused: the view stays
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[2].type, TypeNavigation::Rechargement);
    v->Navigue("https://ailleurs.org/", true);
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_TRUE(actions[3].nouvelleFenetre);
}

TEST(VueWebInterface, UnePolitiqueQuiRefuseGardeLaPage)
{
    auto v = Vue();
    v->MetsPolitiqueAction([](const ActionNavigation&) { return false; });
    v->CliqueLien(0);
    EXPECT_EQ(v->URLCourante(), "file:///art/index.html");
}

TEST(VueWebInterface, LElementSurvoleEtLEvenementCourant)
{
    auto v = Vue();
    Delegue d;
    v->MetsDelegueInterface(&d);
    v->EvenementSourisWeb(EvenementWeb{EvenementWeb::Relachee, true, 1, plat::ui::kModOption, 0}, Point{10, 10});
    v->EvenementSourisWeb(EvenementWeb{EvenementWeb::Relachee, true, 2, 0, 0}, Point{150, 10});
    ASSERT_EQ(d.survols.size(), 2u);
    EXPECT_EQ(d.survols[0].element.urlLien, "file:///art/suite.html");
    EXPECT_EQ(d.survols[0].element.texteLien, "chat");
    EXPECT_EQ(d.survols[0].evenement.modificateurs, plat::ui::kModOption);
    EXPECT_TRUE(d.survols[0].evenement.EstRelachementGauche(1));
    EXPECT_TRUE(d.survols[1].element.urlLien.empty());
    EXPECT_EQ(d.survols[1].element.texteSelectionne, "chat");
    EXPECT_NE(d.survols[0].evenement.numero, d.survols[1].evenement.numero);
    // The last event stays the current one: a second notification of it
    // carries its number.
    v->SignaleElementSurvole(Point{150, 10});
    ASSERT_EQ(d.survols.size(), 3u);
    EXPECT_EQ(d.survols[2].evenement.numero, d.survols[1].evenement.numero);
    EXPECT_EQ(VueWeb(Rect{}).EvenementCourant().genre, EvenementWeb::Aucun);
}

TEST(VueWebInterface, LaSelectionChangeeEstSignaleeUneFois)
{
    auto v = Vue();
    int n = 0;
    v->MetsObservateurSelection([&](VueWeb&) { ++n; });
    v->MetsSelection("un mot");
    v->MetsSelection("un mot");
    EXPECT_EQ(n, 1);
    v->EvenementSourisWeb(EvenementWeb{EvenementWeb::Relachee, true, 2, 0, 0}, Point{150, 10});
    EXPECT_EQ(v->Selection(), "chat");
    EXPECT_EQ(n, 2);
}

TEST(VueWebInterface, MenuContextuelParDefautEtDuDelegue)
{
    auto v = Vue();
    auto defauts = v->MenuContextuel(Point{10, 10});
    ASSERT_EQ(defauts.size(), 1u);
    EXPECT_EQ(defauts[0]->Titre(), "Ouvrir le lien");
    struct Remplace final : plat::web::DelegueInterfaceWeb {
        plat::web::ElementsMenuWeb webViewContextMenuItemsForElement(VueWeb&, const ElementWeb& e,
                                                                     plat::web::ElementsMenuWeb) override
        {
            plat::web::ElementsMenuWeb r;
            r.push_back(std::make_unique<plat::ui::ElementMenu>("Consulter " + e.texteSelectionne, 1));
            return r;
        }
    } d;
    v->MetsDelegueInterface(&d);
    v->MetsSelection("dort");
    auto elements = v->MenuContextuel(Point{150, 10});
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->Titre(), "Consulter dort");
}

TEST(VueWebInterface, LeMasqueDeGlisserEtLePressePapiers)
{
    auto v = Vue();
    Delegue d;
    d.masque = plat::web::kGlisserTout & ~plat::web::kGlisserLien;
    v->MetsDelegueInterface(&d);
    plat::ui::PressePapiers pp("glisser-essai");
    EXPECT_FALSE(v->CommenceGlisser(Point{10, 10}, plat::web::kGlisserLien, pp));
    EXPECT_EQ(d.avantGlisser, 0);
    EXPECT_TRUE(v->CommenceGlisser(Point{150, 150}, plat::web::kGlisserImage, pp));
    EXPECT_EQ(d.avantGlisser, 1);
    EXPECT_EQ(pp.Chaine().value_or(""), "nettoyé");
    // Nothing selected: no selection drag.
    EXPECT_FALSE(v->CommenceGlisser(Point{150, 10}, plat::web::kGlisserSelection, pp));
}

TEST(VueWebInterface, EnTeteEtPiedDePageImprimes)
{
    auto v = Vue();
    EXPECT_EQ(v->HauteurEnTeteImpression(), 0);
    Delegue d;
    v->MetsDelegueInterface(&d);
    EXPECT_EQ(v->HauteurEnTeteImpression(), 20);
    EXPECT_EQ(v->HauteurPiedImpression(), 44);
    plat::ui::ContexteDessin c;
    v->ImprimePage(c, Rect{0, 0, 300, 400});
    std::vector<std::string> textes;
    std::vector<Rect> rects;
    for (const auto& e : c.Liste())
        if (e.genre == plat::ui::ElementAffichage::Texte) {
            textes.push_back(e.texte);
            rects.push_back(e.rect);
        }
    ASSERT_GE(textes.size(), 3u);
    EXPECT_EQ(textes.front(), "en-tête");
    EXPECT_EQ(rects.front().hauteur, 20);
    EXPECT_EQ(textes.back(), "pied");
    EXPECT_EQ(rects.back().y, 356);
    EXPECT_EQ(rects.back().hauteur, 44);
}

TEST(VueWebInterface, PreferencesParIdentifiant)
{
    auto a = std::make_unique<MoteurDispose>();
    auto* moteurA = a.get();
    VueWeb v1(Rect{}, std::move(a));
    VueWeb v2(Rect{});
    VueWeb autre(Rect{});
    v1.MetsIdentifiantPreferences("essai.articles");
    v2.MetsIdentifiantPreferences("essai.articles");
    autre.MetsIdentifiantPreferences("essai.autres");
    auto p = plat::web::PreferencesWeb::PourIdentifiant("essai.articles");
    p.taillePolice = 11;
    plat::web::PreferencesWeb::Publie(p);
    EXPECT_EQ(v2.Preferences().taillePolice, 11);
    EXPECT_EQ(autre.Preferences().taillePolice, 16);
    EXPECT_EQ(moteurA->tailles, (std::vector<int>{16, 11}));
    v1.ChargeHTML(kPage, "file:///a.html");
    EXPECT_EQ(v1.ValeurArbre(), "file:///a.html [essai.articles]");
    VueWeb sans(Rect{});
    sans.ChargeHTML(kPage, "file:///b.html");
    EXPECT_EQ(sans.ValeurArbre(), "file:///b.html");
}

}  // namespace
