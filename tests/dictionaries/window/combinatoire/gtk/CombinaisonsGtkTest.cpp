// The combinations tab as a person sees it: in the application's
// dictionaries window on the real lexicon alone, «Aucune cooccurrence» for
// «maison»; then on its own, the combinations of «maison»
// (a group of eleven epithets, truncated, and a verb) with their headings,
// strength bars and the examples pane showing the chosen combination's
// sentences, picture kept; Control+Down to the next list and a click on the
// truncation row, through the X test extension; the printed pages'
// pictures; the window made larger, the views following it. A long list of
// epithets scrolled with the wheel and the arrows scrolls the tab's scroll
// view, the outline on screen shown from its position, and a saved state
// brings the position back.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "dictionaries/articles/glosses/ServicesArticlesCombiDico.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "engine/lexicon/combi/ServicesCombi.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/gtk/VueListeGtk.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/dictionaries/window/combinatoire/OngletEssai.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

// A folder of the test's own under "combinaisons", emptied: the other
// test's pictures stay.
std::string Dossier(const char* nom)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/combinaisons/" + nom;
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    return dossier;
}

// The application's examples articles, over the fixture's words (which are
// not engine readings: no reading is asked of them), installed for a test.
class ArticlesDeLApplication : public ServicesArticlesCombiDico {
public:
    ArticlesDeLApplication() { combi2::InstalleServicesArticlesCombi(this); }
    ~ArticlesDeLApplication() override { combi2::InstalleServicesArticlesCombi(nullptr); }

protected:
    Mot* DonneLecture(const Mot*) const override { return nullptr; }
};

// The text the page of a web view shows.
std::string TexteDe(plat::web::VueWeb& vue)
{
    return vue.EvalueScript("document.body ? document.body.innerText : ''");
}

// The first example sentence of each combination of the fixture's
// «maison», by the combination's text; empty for another.
std::string PhraseDe(const std::string& combinaison)
{
    static const std::pair<const char*, const char*> kPhrases[] = {
        {"blanche", "Nous avons repeint la maison blanche au printemps."},
        {"grande", "Ils habitent une grande maison au bord du fleuve."},
        {"acheter", "Elle voudrait acheter une maison dans les collines."},
        {"terre", "Ils ont construit une maison de terre et de paille."},
    };
    for (const auto& [mot, phrase] : kPhrases)
        if (combinaison.find(mot) != std::string::npos) return phrase;
    return {};
}

// The examples pane lies in the window's right part, up to its right edge,
// and its text is drawn there (dark pixels in the pane of the picture).
void ExpectTexteDessine(const plat::ui::Fenetre& f, plat::web::VueWeb& vue, const std::string& image, double largeur)
{
    const plat::ui::Rect pane = vue.VersFenetre(vue.Limites());
    EXPECT_GT(pane.x, 100);
    EXPECT_EQ(pane.x + pane.largeur, largeur);
    plat::ui::Rect dansImage{};
    ASSERT_TRUE(essai_ecran::DansLaCapture(f, pane, dansImage));
    EXPECT_GT(essai_ecran::PixelsSombres(image, dansImage), 200) << "the examples are drawn in the pane";
}

// The application's dictionaries window on the real lexicon alone (no
// combination data is installed): the combinations of «maison» are none.
TEST(CombinaisonsGtk, LeLexiqueSeulNeDonneAucuneCooccurrencePourMaison)
{
    const std::string dossier = Dossier("programme");
    std::filesystem::create_directories(dossier + "/config");
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    auto avant = PileOngletsArticles::InstalleFabriqueOnglets(
        [](FenPileOuvrages& pile) { pile.prendsTab(FenPileOuvrages::kTabCombi, std::make_unique<TabCombinatoire>()); });
    {
        CtrlApp application;
        application.Lance();
        AppliElvorin* appli = application.DonneAppli();
        ASSERT_NE(appli, nullptr);
        appli->OuvreDictionnaires(TexoDefs::kCombinatoire, UniChaine("maison", UniChaine::kCodageUTF8),
                                  static_cast<IAgentTexteur*>(nullptr),
                                  static_cast<const InterfaceAnalexAbs::MotResultat*>(nullptr), -1, 0);
        auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
        ASSERT_NE(fen, nullptr);
        FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        ASSERT_NE(cocoa.pileArticles(), nullptr);
        auto* tab = dynamic_cast<TabCombinatoire*>(cocoa.pileArticles()->pile().tabCombi());
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !tab->titreListe().empty(); }));
        EXPECT_NE(tab->titreListe().find("Aucune cooccurrence"), std::string::npos) << tab->titreListe();
        EXPECT_NE(tab->titreListe().find("maison"), std::string::npos) << tab->titreListe();
        EXPECT_EQ(tab->liste().NombreLignes(), 0);
        EXPECT_EQ(cocoa.pileArticles()->pile().selectedTabViewItem(), tab);
        essai_ecran::Laisse(300ms);
        std::ofstream(dossier + "/maison.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/maison.png"));
        f.Ferme();
    }
    PileOngletsArticles::InstalleFabriqueOnglets(avant);
}

TEST(CombinaisonsGtk, TitresBarresEtExemplesPuisControleBasEtTroncage)
{
    const std::string dossier = Dossier("onglet");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    // The web views show their pages as the program's do.
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    onglet_essai::OngletEssai o(8);
    // The pane shows the article the application writes, through the
    // window's style sheet.
    ArticlesDeLApplication articles;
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
    // The examples of the combination chosen are written in the pane.
    plat::web::VueWeb& exemples = o.tab.vueWeb();
    const std::string attendue = PhraseDe(o.Selection());
    ASSERT_FALSE(attendue.empty()) << o.Selection();
    ASSERT_NE(dynamic_cast<plat::web::webkit::MoteurWebKit*>(&exemples.Moteur()), nullptr);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return TexteDe(exemples).find(attendue) != std::string::npos; }, 10000ms))
        << TexteDe(exemples) << "\n"
        << o.tab.documentAffiche();
    essai_ecran::Laisse(300ms);
    std::ofstream(dossier + "/combinaisons.arbre.txt") << plat::ui::DumpArbre(f);
    const std::string image = dossier + "/combinaisons.png";
    ASSERT_TRUE(essai_ecran::Capture(f, image));
    ExpectTexteDessine(f, exemples, image, 640);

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
    // Every page has its furniture: the header with the job's title and the
    // page number, the column titles, the footer with the print date.
    ASSERT_FALSE(pages.empty());
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const std::string& svg = pages[i];
        EXPECT_NE(svg.find(">Page " + std::to_string(i + 1) + "<"), std::string::npos) << svg;
        EXPECT_NE(svg.find(">Cooccurrences<"), std::string::npos) << svg;
        EXPECT_NE(svg.find(">" + o.tab.titreListe() + "<"), std::string::npos) << svg;
        EXPECT_NE(svg.find(">Force<"), std::string::npos) << svg;
        EXPECT_NE(svg.find(">Imprim\u00e9 le "), std::string::npos) << svg;
    }

    // The window made larger: the panes, the outline and the article follow
    // the tab's area, the examples still drawn.
    const plat::ui::Rect avant = f.Cadre();
    f.MetsCadre(plat::ui::Rect{avant.x, avant.y, 900, 600});
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        const plat::ui::Rect w = exemples.VersFenetre(exemples.Limites());
        return w.x + w.largeur == 900 && w.y + w.hauteur == 600;
    }));
    const plat::ui::Rect gauche = o.tab.split().Panneau(0)->Cadre();
    EXPECT_GT(gauche.largeur, 300) << "the left pane keeps its share";
    EXPECT_EQ(gauche.hauteur, 600);
    const plat::ui::Rect rectListe = liste.VersFenetre(liste.Limites());
    EXPECT_EQ(rectListe.largeur, gauche.largeur);
    EXPECT_EQ(rectListe.y + rectListe.hauteur, 600);
    EXPECT_EQ(o.tab.boutonSegmente().Cadre().largeur, o.tab.split().Panneau(1)->Cadre().largeur - 16);
    essai_ecran::Laisse(500ms);
    const std::string agrandie = dossier + "/combinaisons-agrandies.png";
    ASSERT_TRUE(essai_ecran::Capture(f, agrandie));
    ExpectTexteDessine(f, exemples, agrandie, 900);
    f.Ferme();
}

TEST(CombinaisonsGtk, LEnTeteDesColonnesSeDessineEtTrieAuClic)
{
    const std::string dossier = Dossier("entete");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    onglet_essai::OngletEssai o(8);
    o.Montre("maison");
    DOutlineView& liste = o.tab.liste();
    plat::ui::VueEnTeteTable& entete = o.tab.enTete();
    plat::ui::Fenetre f(plat::ui::Rect{0, 0, 640, 400});
    f.MetsTitre("Cooccurrences");
    f.MetsVueContenu(o.tab.prendsVuePropre());
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(500ms);
    const auto* gtk = plat::ui::gtk::VueListeGtk::De(liste);
    ASSERT_NE(gtk, nullptr);

    // The title and the triangle of «Force» are drawn in the header, right
    // of the button.
    const plat::ui::Rect bande = entete.VersFenetre(entete.Limites());
    const std::string image = dossier + "/entete.png";
    ASSERT_TRUE(essai_ecran::Capture(f, image));
    // Inside the band's edges: the first column after the button, and the
    // indicator's room at the right of «Force» (on the band).
    plat::ui::Rect titre{};
    ASSERT_TRUE(essai_ecran::DansLaCapture(
        f, plat::ui::Rect{bande.x + entete.RetraitPremiereColonne() + 2, bande.y + 3, 150, bande.hauteur - 6}, titre));
    EXPECT_GT(essai_ecran::PixelsSombres(image, titre), 40) << "the outline's title in the first column's header";
    const plat::ui::Rect force = entete.VersFenetre(entete.RectColonne(1));
    EXPECT_LE(force.x + force.largeur, bande.x + bande.largeur) << "«Force» ends on the band";
    plat::ui::Rect indicateur{};
    ASSERT_TRUE(essai_ecran::DansLaCapture(
        f,
        plat::ui::Rect{force.x + force.largeur - plat::ui::VueEnTeteTable::kLargeurIndicateur - 2, bande.y + 3,
                       plat::ui::VueEnTeteTable::kLargeurIndicateur, bande.hauteur - 6},
        indicateur));
    EXPECT_GT(essai_ecran::PixelsSombres(image, indicateur), 5) << "the strength column's sort triangle";

    // A real click on the first column's title: by text, the list on screen
    // in the model's order; again: the other way.
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    // Every row the column view binds names the model's text of that row.
    const auto commeLeModele = [&] {
        long liees = 0;
        for (long l = 0; l < liste.NombreLignes(); ++l) {
            const std::optional<std::string> t = gtk->TexteAffiche(l, 0);
            if (!t) continue;
            if (*t != liste.TexteCellule(l, 0)) return false;
            ++liees;
        }
        return liees > 3;
    };
    const auto donnees = [&] {
        std::vector<std::string> d;
        for (long l = 0; l < liste.NombreLignes(); ++l)
            if (liste.itemAtRow(l) != nullptr && liste.itemAtRow(l)->nbDEnfants() < 0) d.push_back(o.Lignes()[l]);
        return d;
    };
    ASSERT_TRUE(x.Clique(f, {bande.x + 120, bande.y + bande.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] { return !liste.sortDescriptors().empty() && liste.sortDescriptors()[0].cle == LigneDOV::kPremiere; }));
    EXPECT_EQ(entete.Colonnes()[0].tri, 1);
    const std::vector<std::string> montants = donnees();
    // A row that no truncation can hide (the one verb) stays selected; a
    // row the sort moves past a list's truncation is no longer shown, so
    // no longer selected.
    const long verbe = o.LigneDe("acheter maison");
    ASSERT_GE(verbe, 0);
    liste.selectRow(verbe);
    const std::string choisie = o.Selection();
    EXPECT_EQ(choisie, "acheter maison");
    ASSERT_TRUE(x.Clique(f, {bande.x + 120, bande.y + bande.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return entete.Colonnes()[0].tri == -1; }));
    EXPECT_NE(donnees(), montants) << "the other way";
    ASSERT_TRUE(essai_ecran::AttendsQue(commeLeModele)) << testing::PrintToString(o.Lignes());
    EXPECT_EQ(o.Selection(), choisie) << "the selection kept";
    essai_ecran::Laisse(300ms);
    std::ofstream(dossier + "/entete-tri.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/entete-tri.png"));

    // A real click on the button in the header closes every heading.
    ASSERT_TRUE(o.tab.devoileurOuvert());
    const plat::ui::Rect bouton = o.tab.devoileur().VersFenetre(o.tab.devoileur().Limites());
    ASSERT_TRUE(x.Clique(f, {bouton.x + bouton.largeur / 2, bouton.y + bouton.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !o.tab.devoileurOuvert(); }));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk->NombreRangees() == liste.NombreLignes(); }));
    EXPECT_EQ(entete.Colonnes()[0].tri, -1) << "the sort stays";
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/entete-ferme.png"));
    f.Ferme();
}

TEST(CombinaisonsGtk, UneLongueListeDefileParLaVueDuModele)
{
    const std::string dossier = Dossier("defilement");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    onglet_essai::OngletEssai o(60);
    ArticlesDeLApplication articles;
    o.Montre("maison");
    DOutlineView& liste = o.tab.liste();
    plat::ui::Fenetre f(plat::ui::Rect{0, 0, 640, 440});
    f.MetsTitre("Cooccurrences");
    f.MetsVueContenu(o.tab.prendsVuePropre());
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(500ms);
    const auto* d = plat::ui::VueDefilement::Englobante(liste);
    ASSERT_NE(d, nullptr);
    const double clip = d->TailleClip().hauteur;
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());

    // The whole list of epithets, by a click on its truncation row.
    const long troncage = o.LigneDe("et 58 autres\u2026");
    ASSERT_GE(troncage, 0) << testing::PrintToString(o.Lignes());
    const plat::ui::Rect t = liste.VersFenetre(liste.RectDeLigne(troncage));
    ASSERT_TRUE(x.Clique(f, {t.x + 60, t.y + t.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return o.LigneDe("Montrer les 5 premiers\u2026") >= 0; }))
        << testing::PrintToString(o.Lignes());
    ASSERT_GT(liste.BasDesLignes(), 1.5 * clip);
    EXPECT_EQ(liste.Cadre().hauteur, liste.BasDesLignes()) << "the outline as tall as its rows";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::CommeLeDefilement(liste); }));

    // Three turns of the wheel down over the outline.
    const plat::ui::Rect cadre = d->VersFenetre(d->Limites());
    ASSERT_TRUE(x.Clique(f, {cadre.x + 60, cadre.y + clip / 2}, 3, 5));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return d->Position().y > 0 && essai_ecran::CommeLeDefilement(liste); }))
        << d->Position().y;
    essai_ecran::Laisse(300ms);
    ASSERT_TRUE(essai_ecran::CommeLeDefilement(liste));
    const double apresMolette = d->Position().y;
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/combinaisons-molette.png"));

    // The state saved here, then the Down arrow from the first combination
    // past the clip's bottom: the selection stays in sight, on screen too.
    const std::unique_ptr<EtatDOutlineView> etat = liste.donneEtat();
    ASSERT_TRUE(x.DonneClavier(f));
    liste.selectRow(1);
    const long pas = static_cast<long>(clip / liste.RectDeLigne(1).hauteur) + 3;
    for (long i = 0; i < pas; ++i) x.Touche(XK_Down);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return liste.selectedRow() == 1 + pas; }))
        << liste.selectedRow() << " for " << 1 + pas << " " << testing::PrintToString(o.Lignes());
    const plat::ui::Rect choisie = liste.RectDeLigne(liste.selectedRow()), visible = d->RectVisible();
    EXPECT_GE(choisie.y, visible.y);
    EXPECT_LE(choisie.y + choisie.hauteur, visible.y + visible.hauteur + 0.5);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::CommeLeDefilement(liste); })) << d->Position().y;
    const auto* gtk = plat::ui::gtk::VueListeGtk::De(liste);
    ASSERT_NE(gtk, nullptr);
    EXPECT_EQ(gtk->RangeeAffichee(choisie.y - d->Position().y + choisie.hauteur / 2), liste.selectedRow());
    essai_ecran::Laisse(300ms);
    EXPECT_EQ(liste.selectedRow(), 1 + pas) << "no key more";
    EXPECT_TRUE(essai_ecran::CommeLeDefilement(liste)) << d->Position().y;
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/combinaisons-clavier.png"));

    // Type-select: «maison b» typed selects «maison blanche», kept in
    // sight.
    for (KeySym k : {XK_m, XK_a, XK_i, XK_s, XK_o, XK_n, XK_space, XK_b}) x.Touche(k);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return o.Selection() == "maison blanche"; })) << o.Selection();
    const plat::ui::Rect blanche = liste.RectDeLigne(liste.selectedRow()), vue = d->RectVisible();
    EXPECT_GE(blanche.y, vue.y);
    EXPECT_LE(blanche.y + blanche.hauteur, vue.y + vue.hauteur + 0.5);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::CommeLeDefilement(liste); })) << d->Position().y;
    EXPECT_EQ(gtk->RangeeAffichee(blanche.y - d->Position().y + blanche.hauteur / 2), liste.selectedRow());
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/combinaisons-frappe.png"));

    // The saved state given back: the rows, the selection and the position
    // of then, on screen too.
    liste.retablisEtat(*etat);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return d->Position().y == apresMolette && essai_ecran::CommeLeDefilement(liste);
    })) << d->Position().y
        << " for " << apresMolette;
    EXPECT_EQ(liste.selectedRow(), 1);
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/combinaisons-etat.png"));
    f.Ferme();
}

}  // namespace
