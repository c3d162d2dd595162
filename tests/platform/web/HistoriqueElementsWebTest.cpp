// Tests of the history items of the web views: the back-forward list a view
// owns, the shared history by day and the unique data URLs.

#include "platform/web/ElementHistoriqueWeb.h"
#include "platform/web/HistoriqueWeb.h"
#include "platform/web/ListeRetourAvant.h"
#include "platform/web/URLDonneesUnique.h"
#include "platform/web/VueWeb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using plat::web::ElementHistoriqueWeb;
using plat::web::HistoriqueWeb;
using plat::web::ListeRetourAvant;
using plat::web::URLDonneesUnique;

std::shared_ptr<ElementHistoriqueWeb> Element(const std::string& url, double visite = 0)
{
    auto e = std::make_shared<ElementHistoriqueWeb>(url, "titre " + url);
    if (visite != 0) e->MetsDerniereVisite(visite);
    return e;
}

std::vector<std::string> URLs(const std::vector<ListeRetourAvant::Element>& elements)
{
    std::vector<std::string> urls;
    for (const auto& e : elements) urls.push_back(e->URL());
    return urls;
}

TEST(ElementHistoriqueWeb, TitreVisiteEtCopie)
{
    const double avant = ElementHistoriqueWeb::Maintenant();
    ElementHistoriqueWeb e("file:///a.html", "A");
    EXPECT_EQ(e.URL(), "file:///a.html");
    EXPECT_EQ(e.Titre(), "A");
    EXPECT_GE(e.DerniereVisite(), avant);
    EXPECT_LE(e.DerniereVisite(), ElementHistoriqueWeb::Maintenant());
    auto copie = e.Copie();
    EXPECT_EQ(copie->URL(), e.URL());
    EXPECT_EQ(copie->DerniereVisite(), e.DerniereVisite());
}

TEST(ListeRetourAvant, AjoutReculAvanceEtMenus)
{
    ListeRetourAvant l;
    EXPECT_EQ(l.Courant(), nullptr);
    EXPECT_FALSE(l.PeutReculer());
    EXPECT_FALSE(l.Recule());
    l.Ajoute(nullptr);
    EXPECT_EQ(l.Taille(), 0u);
    for (const char* u : {"a", "b", "c", "d"}) l.Ajoute(Element(u));
    EXPECT_EQ(l.Courant()->URL(), "d");
    EXPECT_EQ(URLs(l.ListeRetour(2)), (std::vector<std::string>{"c", "b"}));
    EXPECT_TRUE(l.Recule());
    EXPECT_TRUE(l.Recule());
    EXPECT_EQ(l.Courant()->URL(), "b");
    EXPECT_EQ(URLs(l.ListeAvant(10)), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(URLs(l.ListeRetour(10)), (std::vector<std::string>{"a"}));
    // A new item drops those ahead.
    l.Ajoute(Element("e"));
    EXPECT_EQ(URLs(l.Elements()), (std::vector<std::string>{"a", "b", "e"}));
    EXPECT_FALSE(l.PeutAvancer());
    // Going to an item of the list, and refusing one outside it.
    auto premier = l.Elements().front();
    EXPECT_TRUE(l.VaA(premier));
    EXPECT_EQ(l.Courant(), premier);
    EXPECT_FALSE(l.VaA(Element("a")));
    EXPECT_EQ(l.Courant(), premier);
}

TEST(ListeRetourAvant, CapaciteEnleveLesPlusAnciens)
{
    ListeRetourAvant l;
    l.MetsCapacite(3);
    for (const char* u : {"a", "b", "c", "d", "e"}) l.Ajoute(Element(u));
    EXPECT_EQ(URLs(l.Elements()), (std::vector<std::string>{"c", "d", "e"}));
    EXPECT_EQ(l.Courant()->URL(), "e");
    l.MetsCapacite(0);
    EXPECT_EQ(l.Capacite(), 1u);
    EXPECT_EQ(URLs(l.Elements()), (std::vector<std::string>{"e"}));
}

TEST(HistoriqueWeb, ParJourLePlusRecentDAbordEtURLRemplacee)
{
    HistoriqueWeb h;
    const double jour = 86400.0 * 20000;
    h.Ajoute(Element("a", jour + 10));
    h.Ajoute(Element("b", jour + 20));
    h.Ajoute(Element("c", jour - 5));  // the day before
    h.Ajoute(nullptr);
    ASSERT_EQ(h.Jours().size(), 2u);
    EXPECT_EQ(h.Jours()[0].numero, 20000);
    EXPECT_EQ(URLs(h.Jours()[0].elements), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(URLs(h.Jours()[1].elements), (std::vector<std::string>{"c"}));
    // A URL visited again replaces its older item (its day emptied goes).
    h.Ajoute(Element("c", jour + 30));
    ASSERT_EQ(h.Jours().size(), 1u);
    EXPECT_EQ(URLs(h.Jours()[0].elements), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(h.Taille(), 3u);
    EXPECT_NE(h.ElementPourURL("a"), nullptr);
    EXPECT_EQ(h.ElementPourURL("z"), nullptr);
}

TEST(HistoriqueWeb, AuPlusMilleElementsLesPlusAnciensPartent)
{
    HistoriqueWeb h;
    for (int i = 0; i < 1005; ++i) h.Ajoute(Element("u" + std::to_string(i), 1000.0 * i + 1));
    EXPECT_EQ(h.Taille(), HistoriqueWeb::kMaxElements);
    EXPECT_EQ(h.ElementPourURL("u4"), nullptr);
    EXPECT_NE(h.ElementPourURL("u5"), nullptr);
    EXPECT_NE(h.ElementPourURL("u1004"), nullptr);
}

TEST(URLDonneesUnique, UniqueServieTantQuUnePoigneeLaTient)
{
    const size_t avant = URLDonneesUnique::NbVivantes();
    auto a = URLDonneesUnique::Nouvelle();
    auto b = URLDonneesUnique::Nouvelle();
    EXPECT_NE(a->URL(), b->URL());
    EXPECT_EQ(a->URL().rfind(std::string(URLDonneesUnique::kSchema) + ":", 0), 0u);
    a->MetsHTML("<p>Résultats</p>");
    std::string html;
    EXPECT_TRUE(URLDonneesUnique::HTMLPour(a->URL(), html));
    EXPECT_EQ(html, "<p>Résultats</p>");
    const std::string url = a->URL();
    auto copie = a;
    a.reset();
    EXPECT_TRUE(URLDonneesUnique::HTMLPour(url, html));
    copie.reset();
    EXPECT_FALSE(URLDonneesUnique::HTMLPour(url, html));
    EXPECT_FALSE(URLDonneesUnique::HTMLPour("elvorin-donnees:999999999", html));
    b.reset();
    EXPECT_EQ(URLDonneesUnique::NbVivantes(), avant);
}

TEST(VueWeb, VaAElementChargeSonURLEtLesDonneesUniques)
{
    plat::web::VueWeb v(plat::ui::Rect{0, 0, 400, 300});
    auto donnees = URLDonneesUnique::Nouvelle();
    donnees->MetsHTML("<html><head><title>Recherche</title></head><body>deux résultats</body></html>");
    auto e1 = std::make_shared<ElementHistoriqueWeb>(donnees->URL(), "Recherche");
    auto e2 = Element("file:///nulle/part.html");
    v.ListeElements().Ajoute(e1);
    v.ListeElements().Ajoute(e2);
    EXPECT_TRUE(v.VaAElement(e1));
    EXPECT_EQ(v.ListeElements().Courant(), e1);
    EXPECT_EQ(v.URLCourante(), donnees->URL());
    EXPECT_EQ(v.TitrePage(), "Recherche");
    // The view's URL history is not touched by the model's list.
    EXPECT_TRUE(v.Historique().empty());
    EXPECT_FALSE(v.VaAElement(Element("file:///autre.html")));
    EXPECT_EQ(v.URLCourante(), donnees->URL());
    // A refused move changes nothing.
    v.MetsPolitiqueAction([](const plat::web::ActionNavigation&) { return false; });
    EXPECT_FALSE(v.VaAElement(e2));
    EXPECT_EQ(v.ListeElements().Courant(), e1);
}

}  // namespace
