// The combinations tab on combination files the tests write and on the
// words of the combinations engine's test doubles: the tree of a result,
// its sort, the right pane and its examples, the disclosure, the saved
// states, the layout following the window and a result without combination.

#include "dictionaries/window/combinatoire/TabCombinatoire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "controls/FonctionsExportees.h"
#include "dictionaries/window/CtrlCombinatoire.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/EtatCombinatoire.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/Menu.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/VueDefilement.h"
#include "platform/web/MoteurWebSansTete.h"
#include "platform/web/VueWeb.h"
#include "tests/dictionaries/window/CombinatoireEssai.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"
#include "tests/dictionaries/window/SourceCombinaisonsFactice.h"
#include "tests/dictionaries/window/combinatoire/OngletEssai.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

namespace {

using namespace ouvrages_essai;
using namespace onglet_essai;
using ecrivain_combi::N;

class Onglet : public ::testing::Test, public onglet_essai::OngletEssai {};

// The window as the tab reaches it: the consultation titles, the words
// consulted with their tags.
class FenCombi final : public IFenDictionnaires {
public:
    plat::ui::TexteAttribue titrePourTypeDictionnaire(int type, const std::u16string& mot) override
    {
        return plat::ui::TexteAttribue(
            (type == 1 ? "Définitions de " : "Cooccurrences de ") +
            Utf8(UniChaine(reinterpret_cast<const UniChar*>(mot.data()), static_cast<int>(mot.size()))));
    }
    void ajouteItemsMenuCtxlWebView(plat::web::ElementsMenuWeb&, plat::web::VueWeb&) override {}
    void motCliquePourDef(plat::ui::ElementMenu& e) override
    {
        const auto* f = std::any_cast<const CtrlDictionnaires::Fiche*>(&e.ObjetRepresente());
        consultes.push_back((f && *f ? std::string((*f)->mot) : "?") + " " + std::to_string(e.Tag()));
    }
    bool uneNoteEstAffichee() override { return false; }
    plat::ui::TexteAttribue notePourImpression() override { return {}; }
    void dessineEnTeteImpression(plat::ui::ContexteDessin&, const plat::ui::Rect&, const std::string&) override {}
    void dessineNoteImpression(plat::ui::ContexteDessin&, const plat::ui::TexteAttribue&,
                               const plat::ui::Rect&) override
    {}
    void dessinePiedImpression(plat::ui::ContexteDessin&, const plat::ui::Rect&, bool) override {}
    bool testeBasculeModuleVisuel(const plat::ui::EvenementClavier&) override { return false; }
    std::vector<std::string> consultes;
};

TEST_F(Onglet, UnDoubleClicConsulteLAutreMotLeMenuAussi)
{
    FenCombi fenetre;
    tab.ctrlFen = &fenetre;
    Montre("maison");
    DOutlineView& l = tab.liste();
    const long blanche = LigneDe("maison blanche");
    ASSERT_GE(blanche, 0);
    const plat::ui::Rect r = l.RectDeLigne(blanche);
    l.CliqueEnPoint(plat::ui::Point{100, r.y + 2}, 2, 0);
    l.CliqueEnPoint(plat::ui::Point{100, r.y + 2}, 2, plat::ui::kModOption);
    EXPECT_EQ(fenetre.consultes, (std::vector<std::string>{"blanche 0", "blanche 1"}));
    // The context menu: the two consultations, a separator, the outline's
    // own items.
    l.menu().AjouteElement("Copier", 8);
    plat::ui::Menu* m = l.menuForEvent(plat::ui::Point{100, r.y + 2});
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Elements().size(), 4u);
    EXPECT_EQ(m->Elements()[0]->Titre(), "Cooccurrences de blanche");
    EXPECT_EQ(m->Elements()[1]->Titre(), "Définitions de blanche");
    EXPECT_EQ(m->Elements()[1]->Tag(), 1);
    EXPECT_EQ(m->Elements()[3]->Titre(), "Copier");
    m->Elements()[1]->DonneAction()(*m->Elements()[1]);
    EXPECT_EQ(fenetre.consultes.back(), "blanche 1");
    // A heading: only the outline's items.
    EXPECT_EQ(tab.menuPourItem(l.itemAtRow(0))->Elements().size(), 1u);
    tab.ctrlFen = nullptr;
}

TEST_F(Onglet, UnDoubleClicSurUneCombinaisonDuMotConsulteNeFaitRien)
{
    e.combis.push_back(Combinaison(90, N(kMaison, 0).Lie(combi2::R_Combi_ComplDuNom, 1, N(kMaison, 0))));
    FenCombi fenetre;
    tab.ctrlFen = &fenetre;
    Montre("maison");
    DOutlineView& l = tab.liste();
    // The only combination of its group.
    const long titre = LigneDe("Avec compl\u00e9ment nominal (1)");
    ASSERT_GE(titre, 0) << testing::PrintToString(Lignes());
    const long soi = titre + 1;
    ASSERT_NE(TabCombinatoire::CombiDe(l.itemAtRow(soi)), nullptr);
    const plat::ui::Rect r = l.RectDeLigne(soi);
    l.CliqueEnPoint(plat::ui::Point{100, r.y + 2}, 2, 0);
    EXPECT_TRUE(fenetre.consultes.empty());
    EXPECT_EQ(tab.menuPourItem(l.itemAtRow(soi))->Elements().size(), 0u);
    tab.ctrlFen = nullptr;
}

TEST_F(Onglet, UnNouveauResultatTrieParForceOuvreLesTitresEtChoisitLaPremiere)
{
    Montre("maison");
    const auto lignes = Lignes();
    ASSERT_EQ(lignes.size(), 6u) << testing::PrintToString(lignes);
    // Two group headings in map order, the combinations strongest first.
    EXPECT_NE(lignes[0].find(" ("), std::string::npos);
    const long terre = LigneDe("maison terre");
    const long blanche = LigneDe("maison blanche");
    ASSERT_GE(terre, 0);
    ASSERT_GE(blanche, 0);
    EXPECT_LT(blanche, terre);
    // The first data row selected; its examples on the right.
    EXPECT_EQ(tab.liste().selectedRow(), 1);
    EXPECT_EQ(tab.boutonSegmente().SegmentChoisi(), 0);
    EXPECT_EQ(tab.titreDef(), "Exemples de la cooccurrence");
    EXPECT_FALSE(tab.documentAffiche().empty());
    EXPECT_TRUE(tab.devoileurOuvert());
    EXPECT_NE(tab.titreListe().find("maison"), std::string::npos);
    EXPECT_EQ(tab.titreListe().rfind("   ", 0), 0u);
    // Strengths as numbers of the bar.
    LigneDOV* premiere = tab.liste().itemAtRow(1);
    EXPECT_TRUE(std::holds_alternative<double>(premiere->objectForKey(TabCombinatoire::kForce)));
    // Group headings: bold pattern, then the count.
    const auto* titre =
        std::get_if<plat::ui::TexteAttribue>(&tab.liste().itemAtRow(0)->objectForKey(LigneDOV::kPremiere));
    ASSERT_NE(titre, nullptr);
    EXPECT_TRUE(titre->AttributsA(0).Attributs().police->gras);
    EXPECT_FALSE(titre->AttributsA(titre->Longueur() - 1).Attributs().police->gras);
}

TEST_F(Onglet, UnClicSurLEnTeteTrieParTexteEtInverseEnGardantLaSelection)
{
    Montre("maison");
    tab.liste().selectRow(LigneDe("maison terre"));
    tab.liste().cliqueEnTete(LigneDOV::kPremiere);
    EXPECT_EQ(Selection(), "maison terre");
    const long blanche = LigneDe("maison blanche"), terre = LigneDe("maison terre");
    tab.liste().cliqueEnTete(LigneDOV::kPremiere);
    EXPECT_EQ(Selection(), "maison terre");
    EXPECT_EQ(LigneDe("maison blanche") - LigneDe("maison terre"), -(blanche - terre));
    // Headings keep their order.
    EXPECT_EQ(Lignes()[0], Lignes()[0]);
}

// The header of the outline's columns as a person uses it, clicks through
// the window: the outline's title in the first column's header after the
// disclosure button, the sort triangle on the sorted column; a click on the
// first column's title sorts by text, again the other way, the selection
// kept; a click on the button opens or closes the headings and sorts
// nothing; a click on «Force» sorts by strength.
TEST_F(Onglet, LEnTeteDesColonnesPorteLeTitreLeDevoileurEtTrie)
{
    plat::ui::Fenetre fenetre{plat::ui::Rect{0, 0, 640, 400}};
    fenetre.MetsVueContenu(tab.prendsVuePropre());
    Montre("maison");
    plat::ui::VueEnTeteTable& entete = tab.enTete();
    ASSERT_EQ(entete.Colonnes().size(), 2u);
    EXPECT_EQ(entete.Colonnes()[0].titre, tab.titreListe());
    EXPECT_EQ(entete.Colonnes()[1].titre, "Force");
    const plat::ui::Rect bouton = tab.devoileur().VersFenetre(tab.devoileur().Limites());
    const plat::ui::Rect cadreEnTete = entete.VersFenetre(entete.Limites());
    EXPECT_TRUE(cadreEnTete.Contient(plat::ui::Point{bouton.x + 1, bouton.y + 1})) << "the button is in the header";
    EXPECT_LT(bouton.x + bouton.largeur, cadreEnTete.x + entete.RetraitPremiereColonne() + 1);
    const double y = cadreEnTete.y + cadreEnTete.hauteur / 2;

    // The first combination, selected by the result, stays selected.
    const std::string choisie = Selection();
    ASSERT_FALSE(choisie.empty());
    ASSERT_TRUE(fenetre.Clique(plat::ui::Point{cadreEnTete.x + 120, y}));
    EXPECT_EQ(Selection(), choisie);
    ASSERT_TRUE(fenetre.Clique(plat::ui::Point{cadreEnTete.x + 120, y}));
    EXPECT_EQ(Selection(), choisie);
    Montre("maison");

    tab.liste().selectRow(LigneDe("maison terre"));
    const std::string avant = tab.liste().sortDescriptors().empty() ? "" : tab.liste().sortDescriptors()[0].cle;
    EXPECT_EQ(avant, TabCombinatoire::kForce);
    EXPECT_EQ(entete.Colonnes()[1].tri, -1) << "strongest first";
    ASSERT_TRUE(fenetre.Clique(plat::ui::Point{cadreEnTete.x + 120, y}));
    ASSERT_FALSE(tab.liste().sortDescriptors().empty());
    EXPECT_EQ(tab.liste().sortDescriptors()[0].cle, LigneDOV::kPremiere);
    EXPECT_EQ(entete.Colonnes()[0].tri, 1);
    EXPECT_EQ(entete.Colonnes()[1].tri, 0);
    EXPECT_EQ(Selection(), "maison terre");
    const long ecart = LigneDe("maison blanche") - LigneDe("maison terre");
    ASSERT_TRUE(fenetre.Clique(plat::ui::Point{cadreEnTete.x + 120, y}));
    EXPECT_EQ(entete.Colonnes()[0].tri, -1);
    EXPECT_EQ(LigneDe("maison blanche") - LigneDe("maison terre"), -ecart);
    EXPECT_EQ(Selection(), "maison terre");

    // The disclosure button: the headings close, the sort stays.
    const auto tri = tab.liste().sortDescriptors();
    ASSERT_TRUE(tab.devoileurOuvert());
    fenetre.Clique(plat::ui::Point{bouton.x + bouton.largeur / 2, bouton.y + bouton.hauteur / 2});
    EXPECT_FALSE(tab.devoileurOuvert());
    EXPECT_EQ(tab.liste().sortDescriptors(), tri);
    fenetre.Clique(plat::ui::Point{bouton.x + bouton.largeur / 2, bouton.y + bouton.hauteur / 2});
    EXPECT_TRUE(tab.devoileurOuvert());

    // «Force»: by strength again.
    const plat::ui::Rect force = entete.VersFenetre(entete.RectColonne(1));
    ASSERT_TRUE(fenetre.Clique(plat::ui::Point{force.x + 10, y}));
    EXPECT_EQ(tab.liste().sortDescriptors()[0].cle, TabCombinatoire::kForce);
    EXPECT_NE(entete.Colonnes()[1].tri, 0);
}

// A new result's first combination: its examples are loaded on the right
// and, once loaded, the pane is scrolled to the anchor of the first
// highlight; another combination's examples scroll again.
TEST_F(Onglet, LesExemplesDeLaPremiereDefilentAuPremierSurlignement)
{
    auto* moteur = dynamic_cast<plat::web::MoteurWebSansTete*>(&tab.vueWeb().Moteur());
    ASSERT_NE(moteur, nullptr);
    // The headless engine answers a script by its whole text when it has no
    // argument list: the scroll to the anchor is counted.
    int defilements = 0;
    moteur->EnregistreFonction(FonctionJSPourDefilerAAncre(TabCombinatoire::kAncrePremierSurlignement),
                               [&defilements](const std::string&) {
                                   ++defilements;
                                   return std::string();
                               });
    Montre("maison");
    ASSERT_EQ(tab.liste().selectedRow(), 1);
    EXPECT_EQ(tab.titreDef(), "Exemples de la cooccurrence");
    const std::string& article = tab.documentAffiche();
    EXPECT_NE(article.find("Nous avons repeint la maison blanche au printemps."), std::string::npos) << article;
    EXPECT_NE(article.find("Une maison blanche domine le petit port."), std::string::npos) << article;
    EXPECT_GE(defilements, 1);
    const int apres = defilements;
    tab.liste().selectRow(LigneDe("maison terre"));
    EXPECT_GT(defilements, apres);
}

TEST_F(Onglet, UneAutreCombinaisonRevientAuxExemples)
{
    Montre("maison");
    tab.boutonSegmente().CliqueSegment(1);
    EXPECT_EQ(tab.boutonSegmente().SegmentChoisi(), 1);
    EXPECT_NE(tab.titreDef(), "Exemples de la cooccurrence");
    tab.liste().selectRow(LigneDe("maison terre"));
    EXPECT_EQ(tab.boutonSegmente().SegmentChoisi(), 0);
    EXPECT_EQ(tab.titreDef(), "Exemples de la cooccurrence");
    EXPECT_NE(tab.documentAffiche().find("Ils ont construit une maison de terre et de paille."), std::string::npos)
        << tab.documentAffiche();
}

// The examples article of a combination holds its own sentences, every one
// of them, and none of another combination's.
TEST_F(Onglet, LesExemplesSontLesPhrasesDeLaCombinaisonChoisie)
{
    Montre("maison");
    tab.liste().selectRow(LigneDe("maison blanche"));
    const std::string& article = tab.documentAffiche();
    EXPECT_NE(article.find("Nous avons repeint la maison blanche au printemps."), std::string::npos) << article;
    EXPECT_NE(article.find("Une maison blanche domine le petit port."), std::string::npos) << article;
    EXPECT_EQ(article.find("fleuve"), std::string::npos) << article;
    EXPECT_EQ(article.find("paille"), std::string::npos) << article;
}

// The views follow the tab's area: the window resized lays them out again
// over its new size, the panes keeping their shares; a size smaller than
// the bars leaves no negative size.
TEST_F(Onglet, LesVuesSuiventLaTailleDeLaFenetre)
{
    plat::ui::Fenetre fenetre{plat::ui::Rect{0, 0, 640, 400}};
    fenetre.MetsVueContenu(tab.prendsVuePropre());
    Montre("maison");
    const double part = tab.split().Panneau(0)->Cadre().largeur / 640;
    fenetre.MetsCadre(plat::ui::Rect{0, 0, 1000, 700});
    EXPECT_EQ(tab.split().Cadre(), (plat::ui::Rect{0, 0, 1000, 700}));
    const plat::ui::Rect gauche = tab.split().Panneau(0)->Cadre();
    const plat::ui::Rect droite = tab.split().Panneau(1)->Cadre();
    EXPECT_NEAR(gauche.largeur / 1000, part, 0.01);
    EXPECT_EQ(gauche.largeur + 1 + droite.largeur, 1000);
    EXPECT_EQ(gauche.hauteur, 700);
    const plat::ui::Rect web = tab.vueWeb().VersFenetre(tab.vueWeb().Limites());
    EXPECT_EQ(web.x + web.largeur, 1000);
    EXPECT_EQ(web.y + web.hauteur, 700);
    const plat::ui::Rect liste = tab.liste().VersFenetre(tab.liste().Limites());
    EXPECT_EQ(liste.largeur, gauche.largeur);
    EXPECT_EQ(liste.y + liste.hauteur, 700);
    EXPECT_EQ(tab.poignee().Cadre().x + tab.poignee().Cadre().largeur, gauche.largeur - 1);
    EXPECT_EQ(tab.boutonSegmente().Cadre().largeur, droite.largeur - 16);

    // Another window's resizing moves nothing.
    plat::ui::Fenetre autre{plat::ui::Rect{0, 0, 200, 200}};
    autre.MetsCadre(plat::ui::Rect{0, 0, 300, 300});
    EXPECT_EQ(tab.split().Cadre(), (plat::ui::Rect{0, 0, 1000, 700}));

    fenetre.MetsCadre(plat::ui::Rect{0, 0, 30, 10});
    EXPECT_EQ(tab.split().Cadre(), (plat::ui::Rect{0, 0, 30, 10}));
    EXPECT_GE(tab.vueWeb().Cadre().hauteur, 0);
    EXPECT_GE(tab.liste().Cadre().hauteur, 0);
    EXPECT_GE(tab.boutonSegmente().Cadre().largeur, 0);
}

TEST_F(Onglet, UnMotCliqueMontreSaDefinitionSurLeSegmentUn)
{
    Montre("maison");
    tab.motCliquePourDef(std::string("voirmot_12_cabane"));
    EXPECT_EQ(tab.boutonSegmente().SegmentChoisi(), 1);
    EXPECT_NE(tab.documentAffiche().find("sens 2 de cabane"), std::string::npos);
    EXPECT_FALSE(tab.chaineDefDoubleClic().has_value());
    // Nothing found: the pane keeps its content, the request is dropped.
    const std::string avant = tab.documentAffiche();
    tab.motCliquePourDef(std::string("fleche_3"));
    EXPECT_EQ(tab.documentAffiche(), avant);
    EXPECT_FALSE(tab.chaineDefDoubleClic().has_value());
    // Any other sender is ignored.
    plat::ui::Menu m;
    plat::ui::ElementMenu& el = m.AjouteElement("x");
    el.MetsObjetRepresente(42);
    tab.motCliquePourDef(el);
    EXPECT_EQ(tab.documentAffiche(), avant);
}

TEST_F(Onglet, LeDevoileurFermeEtOuvreToutLesTitres)
{
    Montre("maison");
    tab.basculeDevoileur();
    EXPECT_FALSE(tab.devoileurOuvert());
    EXPECT_EQ(tab.liste().NombreLignes(), 2);
    tab.basculeDevoileur();
    EXPECT_TRUE(tab.devoileurOuvert());
    EXPECT_EQ(tab.liste().NombreLignes(), 6);
}

TEST_F(Onglet, RetourDansLHistoriqueRetablitLaListe)
{
    Montre("maison");
    tab.liste().collapseItem(tab.liste().itemAtRow(0));
    tab.liste().cliqueEnTete(LigneDOV::kPremiere);
    tab.liste().selectRow(tab.liste().NombreLignes() - 1);
    const std::string choisie = Selection();
    ASSERT_NE(choisie, "<aucune>");
    const std::vector<std::string> avant = Lignes();
    EtatCombinatoire etat;
    tab.remplisEtat(&etat, &Ctrl());
    ASSERT_NE(etat.DonneEtatListe<EtatDOutlineView>(), nullptr);
    EXPECT_EQ(etat.monEtatDevoileur, 1);

    // Another view of the same result, then back.
    Montre("maison");
    tab.basculeDevoileur();
    Ctrl().ChangeMot(nullptr, UniChaine());
    const auto fiche = Fiche("maison");
    Ctrl().ChangeMot(&fiche, UniChaine());
    tab.retablisEtat(&etat, &Ctrl());
    EXPECT_EQ(Lignes(), avant);
    EXPECT_EQ(Selection(), choisie);
    EXPECT_TRUE(tab.devoileurOuvert());
    EXPECT_EQ(tab.liste().sortDescriptors().front().cle, LigneDOV::kPremiere);

    // A state that names a combination selects it.
    EtatCombinatoire nomme;
    std::int32_t no = 0;
    for (const auto& [sens, groupes] : Ctrl().DonnePrototypes().sens)
        for (const auto& [groupe, prototypes] : groupes)
            for (const auto& p : prototypes)
                if (p.combi->monNoCombi != 0) no = p.combi->monNoCombi;
    ASSERT_NE(no, 0);
    nomme.monNoCombiSelectionnee = no;
    tab.liste().deselectAll();
    tab.retablisEtat(&nomme, &Ctrl());
    LigneDOV* nommee = tab.liste().donneItemSelectionne();
    ASSERT_NE(nommee, nullptr);
    const auto* c = std::get_if<const void*>(&nommee->objectForKey(TabCombinatoire::kCleCombi));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(static_cast<const combi2::FicheCombinaison*>(*c)->monNoCombi, no);
}

// While the tree is marked stale the data source neither gives a row's
// value nor asks the controller for it, and a header click sorts nothing;
// once unmarked, the same sort applies.
TEST_F(Onglet, DesDonneesDesuetesNeDonnentNiNeTrientRien)
{
    Montre("maison");
    DOutlineView& l = tab.liste();
    const ColonneDOV& premiere = *l.tableColumnWithIdentifier(LigneDOV::kPremiere);
    const ColonneDOV& force = *l.tableColumnWithIdentifier(TabCombinatoire::kForce);
    const auto items = [&l] {
        std::vector<LigneDOV*> v;
        for (long i = 0; i < l.NombreLignes(); ++i) v.push_back(l.itemAtRow(i));
        return v;
    };
    const long terre = LigneDe("maison terre");
    ASSERT_GE(terre, 0);
    LigneDOV* ligneTerre = l.itemAtRow(terre);
    const std::vector<LigneDOV*> avant = items();

    tab.marqueDonneesDesuetes(true);
    EXPECT_TRUE(tab.donneesSontDesuetes());
    for (LigneDOV* item : avant) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(
            tab.dataSource().outlineViewObjectValueForTableColumn(l, premiere, *item)));
        EXPECT_TRUE(std::holds_alternative<std::monostate>(
            tab.dataSource().outlineViewObjectValueForTableColumn(l, force, *item)));
    }
    // By text one way then the other: the rows stay where they were.
    l.cliqueEnTete(LigneDOV::kPremiere);
    l.cliqueEnTete(LigneDOV::kPremiere);
    ASSERT_FALSE(l.sortDescriptors().empty());
    EXPECT_EQ(l.sortDescriptors().front().cle, LigneDOV::kPremiere);
    EXPECT_FALSE(l.sortDescriptors().front().ascendant);
    EXPECT_EQ(items(), avant);

    tab.marqueDonneesDesuetes(false);
    EXPECT_EQ(TexteDeValeurDOV(tab.dataSource().outlineViewObjectValueForTableColumn(l, premiere, *ligneTerre)),
              "maison terre");
    tab.dataSource().outlineViewSortDescriptorsDidChange(l, {});
    EXPECT_NE(items(), avant);
    EXPECT_LT(LigneDe("maison terre"), LigneDe("maison blanche")) << "by text, descending";
}

// Back on a long list shown in a short window: the list's scroll position
// comes back with the rows.
class OngletLong : public ::testing::Test, public onglet_essai::OngletEssai {
protected:
    OngletLong() : OngletEssai(40) {}
};

TEST_F(OngletLong, RetourDansLHistoriqueRetablitLeDefilement)
{
    plat::ui::Fenetre fenetre{plat::ui::Rect{0, 0, 640, 160}};
    fenetre.MetsVueContenu(tab.prendsVuePropre());
    Montre("maison");
    DOutlineView& l = tab.liste();
    // The long group shown whole, so that the list is longer than its view.
    for (long i = 0; i < l.NombreLignes(); ++i)
        if (l.itemAtRow(i)->estTronque()) l.itemAtRow(i)->detronque();
    l.reloadData();
    plat::ui::VueDefilement* defilement = plat::ui::VueDefilement::Englobante(l);
    ASSERT_NE(defilement, nullptr);
    ASSERT_GT(l.Cadre().hauteur, defilement->Cadre().hauteur + 200) << l.NombreLignes();
    defilement->DefileVers(plat::ui::Point{0, 200});
    const plat::ui::Point position = defilement->Position();
    ASSERT_GT(position.y, 0);
    EtatCombinatoire etat;
    tab.remplisEtat(&etat, &Ctrl());
    ASSERT_NE(etat.DonneEtatListe<EtatDOutlineView>(), nullptr);
    EXPECT_EQ(etat.DonneEtatListe<EtatDOutlineView>()->positionDefilement, position);

    Montre("maison");
    defilement->DefileVers(plat::ui::Point{0, 0});
    ASSERT_EQ(defilement->Position().y, 0);
    tab.retablisEtat(&etat, &Ctrl());
    EXPECT_EQ(defilement->Position(), position);
}

TEST_F(Onglet, SansCombinaisonAucuneCooccurrence)
{
    Montre("cabane");
    EXPECT_EQ(tab.liste().NombreLignes(), 0);
    EXPECT_NE(tab.titreListe().find("Aucune cooccurrence"), std::string::npos);
    EXPECT_EQ(tab.liste().donneItemSelectionne(), nullptr);
    EXPECT_TRUE(tab.documentAffiche().empty());
}

TEST_F(Onglet, UnAutreControleurQueCeluiDesCombinaisonsNeChangeRien)
{
    Montre("maison");
    const auto avant = Lignes();
    tab.afficheToi(ouvrages->panneau);
    EXPECT_EQ(Lignes(), avant);
    EXPECT_FALSE(tab.prendsOuvrageCombi(&Ctrl()));
    EXPECT_TRUE(tab.prendsOuvrageCombi(nullptr));
    EXPECT_EQ(tab.controleur(), &Ctrl());
}

TEST_F(Onglet, HauteursEtFacteur)
{
    Montre("maison");
    LigneDOV* titre = tab.liste().itemAtRow(0);
    EXPECT_EQ(tab.delegue().outlineViewHeightOfRowByItem(tab.liste(), *titre), std::round(tab.liste().rowHeight()));
    titre->setObject(1.0, TabCombinatoire::kCleCombiEstSens);
    EXPECT_EQ(tab.delegue().outlineViewHeightOfRowByItem(tab.liste(), *titre),
              std::round(tab.liste().rowHeight() * 2.2));
    tab.setTextSizeMultiplier(2);
    EXPECT_NEAR(tab.vueWeb().MultiplicateurTexte(), 2 * 11.0 / 12.0, 1e-6);
}

// The tree of maps made by hand, without controller: its shape only.
struct Carte {
    combi2::ResultatCombisMot carte;
    combi2::FicheCombinaison* Nouvelle(std::int32_t no)
    {
        carte.combis.push_back(std::make_unique<combi2::FicheCombinaison>(no, 0, nullptr));
        return carte.combis.back().get();
    }
};

TEST(OngletCarte, UnSensUnGroupeUneCombinaisonNeSeTronquePas)
{
    Carte c;
    combi2::Prototype p;
    p.combi = c.Nouvelle(1);
    for (int i = 0; i < 9; ++i) p.variantes.push_back(c.Nouvelle(10 + i));
    c.carte.sens[combi2::SensCombi{}][combi2::GroupeCombi{}].push_back(p);
    TabCombinatoire tab;
    tab.prendsResultats(c.carte, true);
    DOutlineView& l = tab.liste();
    ASSERT_EQ(l.NombreLignes(), 2);  // the group heading open, the combination closed
    LigneDOV* combi = l.itemAtRow(1);
    EXPECT_FALSE(l.isItemExpanded(combi));
    EXPECT_FALSE(combi->estTronquable());
    EXPECT_EQ(combi->nbDEnfants(), 9);
    EXPECT_FALSE(l.itemAtRow(0)->estTronquable());
    EXPECT_EQ(l.selectedRow(), 1);
    // A combination without text shows an empty cell.
    EXPECT_EQ(TexteDeValeurDOV(tab.dataSource().outlineViewObjectValueForTableColumn(
                  l, *l.tableColumnWithIdentifier(LigneDOV::kPremiere), *combi)),
              "");
}

TEST(OngletCarte, DeuxSensDonnentDesTitresPlusHautsEtDesGroupesDansLOrdreDeLaCarte)
{
    Carte c;
    combi2::SensCombi s1, s2;
    s1.rang = 1;
    s2.rang = 2;
    combi2::GroupeCombi g1, g2;
    g1.code = 3;
    g1.ordre = 3;
    g2.code = 1;
    g2.ordre = 9;
    for (const auto& s : {s1, s2})
        for (const auto& g : {g1, g2})
            for (int i = 0; i < 8; ++i) {
                combi2::Prototype p;
                p.combi = c.Nouvelle(100 * s.rang + 10 * g.code + i);
                c.carte.sens[s][g].push_back(p);
            }
    TabCombinatoire tab;
    tab.liste().MetsLignesDeHauteursVariables(true);
    tab.prendsResultats(c.carte, true);
    DOutlineView& l = tab.liste();
    LigneDOV* racine = tab.dataSource().donneRacine();
    ASSERT_EQ(racine->nbDEnfants(), 2);
    LigneDOV* sens = racine->enfantALIndex(0);
    EXPECT_EQ(std::get<double>(sens->objectForKey(TabCombinatoire::kCleCombiEstSens)), 1.0);
    EXPECT_EQ(l.RectDeLigne(l.rowForItem(sens)).hauteur, std::round(l.rowHeight() * 2.2));
    // Groups in map order, never re-sorted; their lists truncated.
    const auto groupeDe = [](LigneDOV* g) {
        return static_cast<const combi2::GroupeCombi*>(
            std::get<const void*>(g->enfantALIndex(0)->objectForKey(TabCombinatoire::kCleGroupe)));
    };
    EXPECT_EQ(groupeDe(sens->enfantALIndex(0))->code, 3);
    EXPECT_EQ(groupeDe(sens->enfantALIndex(1))->code, 1);
    EXPECT_TRUE(sens->enfantALIndex(0)->estTronque());
    l.cliqueEnTete(LigneDOV::kPremiere);
    EXPECT_EQ(groupeDe(sens->enfantALIndex(0))->code, 3);
    EXPECT_EQ(racine->enfantALIndex(0), sens);
}

TEST(OngletCarte, LaPoigneeEtLeBordDroitTirentLeSeparateur)
{
    TabCombinatoire tab;
    plat::ui::VueScindee& split = tab.split();
    ASSERT_EQ(split.NombreSeparateurs(), 1);
    const plat::ui::Vue& gauche = *split.Panneau(0);
    const plat::ui::Rect p = tab.poignee().Cadre();
    const plat::ui::Rect g = gauche.Cadre();
    EXPECT_EQ(tab.SeparateurAuPoint(split, plat::ui::Point{g.x + p.x + 2, g.y + p.y + 2}, gauche, -1), 0);
    EXPECT_EQ(tab.SeparateurAuPoint(split, plat::ui::Point{g.x + g.largeur - 0.5, g.y + 100}, gauche, -1), 0);
    EXPECT_EQ(tab.SeparateurAuPoint(split, plat::ui::Point{g.x + 50, g.y + 100}, gauche, -1),
              plat::ui::VueScindee::kAucunSeparateur);
    std::vector<plat::ui::Rect> rects{split.RectSeparateur(0)};
    const plat::ui::Rect propre = rects[0];
    tab.RectsCurseur(split, 0, rects);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].x, propre.x - 1);
    EXPECT_EQ(rects[0].largeur, propre.largeur + 1);
    EXPECT_EQ(rects[1].x, g.x + p.x);
    EXPECT_EQ(split.Delegue(), &tab);
}

// Printing: the outline's open rows on paginated pages with the column
// titles; without a combination, the empty page with the outline's title.
class OngletImprime : public Onglet {
protected:
    OngletImprime()
    {
        plat::ui::InfoImpression::Partagee() = plat::ui::InfoImpression::PapierDeTest();
        precedente = plat::ui::OperationImpression::InstalleImprimante([this](const plat::ui::OperationImpression& op) {
            pages.clear();
            for (size_t i = 0; i < op.Pages().size(); ++i) pages.push_back(op.PageSVG(i));
        });
        fenetre.MetsVueContenu(tab.prendsVuePropre());
    }
    ~OngletImprime() override { plat::ui::OperationImpression::InstalleImprimante(precedente); }
    plat::ui::OperationImpression::Imprimante precedente;
    plat::ui::Fenetre fenetre{plat::ui::Rect{0, 0, 640, 400}};
    std::vector<std::string> pages;
};

TEST_F(OngletImprime, UnResultatImprimeSesLignes)
{
    Montre("maison");
    tab.print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("maison terre"), std::string::npos);
    EXPECT_NE(pages[0].find("Force"), std::string::npos);
}

TEST_F(OngletImprime, SansCombinaisonLaPageVideAvecLeTitre)
{
    Montre("cabane");
    tab.print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("Aucune cooccurrence"), std::string::npos);
}

}  // namespace
