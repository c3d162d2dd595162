// Tests of the article tab base: the article sheet (empty, ill-formed and
// refused inputs, a missing sheet), the links of an article, the double
// clicks, the context menu, the drags, the printed header and footer and
// the replacement words' notification.

#include "dictionaries/window/TabOuvrages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/IFenDictionnaires.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/PressePapiers.h"
#include "platform/web/PreferencesWeb.h"
#include "platform/web/VueWeb.h"
#include "tests/platform/web/MoteurWebDispose.h"

#include <unicode/unistr.h>

namespace {

using plat::ui::ElementMenu;
using plat::web::EvenementWeb;
using plat::web::VueWeb;

// The window as the tabs reach it, recording what it is asked.
class FenEssai final : public IFenDictionnaires {
public:
    // Type 1 gives "Définitions de ", and so does any type once actifEstDefinitions is set;
    // otherwise the title is a synonyms one. Type 0 with "boisson" and the flag off gives
    // "Synonymes de boisson".
    plat::ui::TexteAttribue titrePourTypeDictionnaire(int type, const std::u16string& mot) override
    {
        std::string m;
        // The false tells ICU that the text is not NUL-terminated: the string aliases the word's
        // buffer for this one statement instead of copying it. toUTF8String appends, so m has to
        // start empty.
        icu::UnicodeString(false, mot.data(), static_cast<int32_t>(mot.size())).toUTF8String(m);
        return plat::ui::TexteAttribue((type == 1 || actifEstDefinitions ? "Définitions de " : "Synonymes de ") + m);
    }
    // Adds exactly one item. The menu tests count on it: two consultation items, a separator and
    // this one make 4, and with no selection this one is left alone.
    void ajouteItemsMenuCtxlWebView(plat::web::ElementsMenuWeb& e, VueWeb&) override
    {
        e.push_back(std::make_unique<ElementMenu>("Copier", 8));
    }
    void motCliquePourDef(ElementMenu& e) override
    {
        // any_cast throws unless the menu item carries exactly a std::u16string, so this also
        // checks the type of the object the tab attaches to its items.
        consultes.push_back(std::any_cast<std::u16string>(e.ObjetRepresente()));
        tags.push_back(e.Tag());
    }
    bool uneNoteEstAffichee() override { return note; }
    plat::ui::TexteAttribue notePourImpression() override { return plat::ui::TexteAttribue("La note"); }
    // Keeps the rectangle rather than drawing: the printing test reads the height of the band from
    // it.
    void dessineEnTeteImpression(plat::ui::ContexteDessin&, const plat::ui::Rect& r, const std::string& t) override
    {
        entetes.push_back(r);
        titres.push_back(t);
    }
    void dessineNoteImpression(plat::ui::ContexteDessin&, const plat::ui::TexteAttribue& n,
                               const plat::ui::Rect&) override
    {
        notes.push_back(n.Texte());
    }
    void dessinePiedImpression(plat::ui::ContexteDessin&, const plat::ui::Rect& r, bool cache) override
    {
        pieds.push_back(r);
        copyrightCache = cache;
    }
    bool testeBasculeModuleVisuel(const plat::ui::EvenementClavier&) override { return false; }

    // Read only by titrePourTypeDictionnaire. When true, types 1 and 0 get the same title, and
    // that is all this window changes between the menu of two consultations and the menu of one.
    bool actifEstDefinitions = false;
    bool note = false;
    bool copyrightCache = false;
    std::vector<std::u16string> consultes;
    std::vector<long> tags;
    std::vector<plat::ui::Rect> entetes, pieds;
    std::vector<std::string> titres, notes;
};

// An article tab that answers the links and records its own consultations.
class TabEssai final : public TabOuvrages, public RepondLienCliquay {
public:
    TabEssai() : TabOuvrages("def", "Définitions", nullptr) {}
    void prendsOuvrage(CtrlDictionnaires*) override {}
    void webViewLienCliquay(VueWeb&, const std::u16string& lien) override { liens.push_back(lien); }
    // The tab records the item's title, while the window records the represented object. Whichever
    // list grows tells a test who received the consultation.
    void motCliquePourDef(ElementMenu& e) override { mots.push_back(e.Titre()); }
    std::vector<std::u16string> liens;
    std::vector<std::string> mots;
};

// Every address given to the browser, while the object lives.
struct OuvreurEnregistre {
    // The previous opener is kept as the new one goes in. The lambda captures this, so the object
    // must stay where it was built, and urls is declared before ancien so that it exists before
    // the lambda can be called.
    OuvreurEnregistre()
        : ancien(plat::MetsOuvreurURL([this](const std::string& u) {
              urls.push_back(u);
              return true;
          }))
    {}
    // Without this the opener would go on pointing to a destroyed object in the tests that follow.
    ~OuvreurEnregistre() { plat::MetsOuvreurURL(ancien); }
    std::vector<std::string> urls;
    plat::OuvreurURL ancien;
};

// Each link form has its test: the homographe id must reach the tab with caf%C3%A9 decoded, the
// http address must reach the browser still encoded, and the fichierRessource id names a page
// after its "#". Lien() finds them by a part of their address, so that part must stay distinctive.
const char* const kArticle =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<?xml-stylesheet type=\"text/xsl\" href=\"dicos_elvorin.xsl\"?>\n"
    "<dicos plateforme=\"linux\" sous_plateforme=\"\" position=\"principal\"><ouvrage>"
    "<entete type=\"def\" nb=\"1\" categorie=\"nom\" categorie_abreg=\"n.\">"
    "<formecanonique id=\"texodico:versvedette_5_1_caf%C3%A9\">café</formecanonique>"
    "<homographes><homographe categ_courte=\"adj.\" categ_longue=\"adjectif\" "
    "id=\"texodico:homographe_12_3_caf%C3%A9\" "
    "perso=\"faux\"/>\n</homographes></entete>\n"
    "<niveau type=\"normal\"><sens><atome>Une <premiersurlignement/><surlignay>boisson</surlignay>.</atome></sens>"
    "</niveau><url lien=\"http://exemple.org/caf%C3%A9\"/>\n"
    "<listedessources id=\"fichierRessource.html#Liste des sources.html\"/>\n"
    "</ouvrage></dicos>";

// The headless engine, where a double click selects "boisson".
struct MoteurEssai {
    // The selection is set while the concrete type is still known; the view then takes ownership
    // of the engine.
    static std::unique_ptr<essai_web::MoteurWebDispose> Cree()
    {
        auto m = std::make_unique<essai_web::MoteurWebDispose>();
        m->selection = "boisson";
        return m;
    }
};

struct Vue {
    Vue()
    {
        // The window and the delegates are in place before the article is loaded, so the tab is
        // already attached when the page arrives.
        tab.ctrlFen = &fen;
        tab.AttacheVueWeb(vue);
        TabOuvrages::afficheXMLDansWebView(vue, kArticle);
    }
    // The index of the page's link whose address contains a text.
    size_t Lien(const std::string& morceau)
    {
        // Searches the links of the page as rendered, not those of kArticle, so a link that the
        // sheet failed to produce makes the test fail here.
        const auto liens = vue.Moteur().Liens();
        for (size_t i = 0; i < liens.size(); ++i)
            if (liens[i].href.find(morceau) != std::string::npos) return i;
        // ADD_FAILURE marks the test as failed without leaving the function, which still has to
        // return something: the size, which is the index of no link.
        ADD_FAILURE() << "no link " << morceau;
        return liens.size();
    }
    // Sends a button release carrying the click count n. A user's double click is therefore
    // Clic(1) followed by Clic(2), always at the same point.
    void Clic(int n, unsigned mods = 0)
    {
        vue.EvenementSourisWeb(EvenementWeb{EvenementWeb::Relachee, true, n, mods, 0}, plat::ui::Point{5, 5});
    }
    // Members are destroyed in reverse order: the tab goes first, then the view, then the window
    // whose address the tab holds. Changing the order of declaration changes that.
    FenEssai fen;
    VueWeb vue{plat::ui::Rect{0, 0, 300, 200}, MoteurEssai::Cree()};
    TabEssai tab;
};

TEST(TabOuvrages, UnXMLVideDonneUnePageVide)
{
    EXPECT_EQ(TabOuvrages::appliqueDicosElvorinXSLT(""), "");
    VueWeb v;
    std::vector<plat::web::EvenementChargement> evenements;
    // The listener is set before the display so that it sees the whole load, an empty page
    // included: two events, the second being the end.
    v.MetsEcouteur([&](plat::web::EvenementChargement e, const std::string&) { evenements.push_back(e); });
    TabOuvrages::afficheXMLDansWebView(v, "");
    EXPECT_EQ(v.Moteur().Texte(), "");
    EXPECT_EQ(v.URLCourante(), TabOuvrages::urlBaseAffichage());
    ASSERT_EQ(evenements.size(), 2u);
    EXPECT_EQ(evenements[1], plat::web::EvenementChargement::Termine);
}

TEST(TabOuvrages, LaBaseDesArticlesEstLeDossierAffichage)
{
    const std::string base = TabOuvrages::urlBaseAffichage();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(base.rfind("file://", 0), 0u);
    EXPECT_NE(base.find("/AffichageDictionnaires/"), std::string::npos);
    EXPECT_TRUE(std::ifstream(TabOuvrages::dossierAffichage() + "/dicos_elvorin.xsl").good());
}

TEST(TabOuvrages, UnArticleMalFormeDonneUnePageVideEtUneLigne)
{
    // Four different failures: elements left open, text without markup, bytes that are not valid
    // UTF-8, and an undefined XML version followed by a cut tag.
    for (const char* xml : {"<ouvrage><entete>", "pas du XML", "<a>\xff\xfe</a>", "<?xml version=\"9\"?><"}) {
        // Captured anew for each input, so that the count of one line holds for each document and
        // not for the four together.
        testing::internal::CaptureStderr();
        EXPECT_EQ(TabOuvrages::appliqueDicosElvorinXSLT(xml), "") << xml;
        const std::string journal = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 1) << journal;
    }
}

TEST(TabOuvrages, UneEntiteExterneNEstPasLue)
{
    // If the entity were expanded, the account file's text would stand between a and b. The check
    // accepts a refused document as well as one whose entity is dropped.
    const std::string html = TabOuvrages::appliqueDicosElvorinXSLT(
        "<!DOCTYPE dicos [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><dicos><ouvrage><sens>a&x;b</sens></ouvrage>"
        "</dicos>");
    EXPECT_EQ(html.find("root:"), std::string::npos);
}

TEST(TabOuvrages, LArticleDevientUnePageAvecSesLiensEtSesAncres)
{
    Vue v;
    const std::string html = TabOuvrages::appliqueDicosElvorinXSLT(kArticle);
    EXPECT_NE(html.find("<a name=\"PremierSurlignement\""), std::string::npos) << html;
    EXPECT_NE(html.find("function donne_positions_fleches"), std::string::npos);
    EXPECT_NE(html.find("dicos_elvorin.css"), std::string::npos);
    // The article has no space between the highlighted word and the full stop, but the page's text
    // has one: "boisson ." is the expected form.
    EXPECT_NE(v.vue.Moteur().Texte().find("café n. adj. Une boisson ."), std::string::npos) << v.vue.Moteur().Texte();
}

TEST(TabOuvrages, UnLienHomographeArriveDecodeAuTab)
{
    Vue v;
    OuvreurEnregistre ouvreur;
    v.vue.CliqueLien(v.Lien("homographe_"));
    ASSERT_EQ(v.tab.liens.size(), 1u);
    // The "texodico:" scheme is gone and %C3%A9 has become a single é.
    EXPECT_EQ(v.tab.liens[0], u"homographe_12_3_café");
    EXPECT_TRUE(v.tab.simpleClicDejaTraite());
    // The address has not moved: the link was handed to the tab instead of being loaded in place
    // of the article.
    EXPECT_EQ(v.vue.URLCourante(), TabOuvrages::urlBaseAffichage());
    EXPECT_TRUE(ouvreur.urls.empty());
}

TEST(TabOuvrages, UneAncreDefileEtNeConsulteRien)
{
    Vue v;
    // Same address with only a fragment added: the view moves to the anchor, and the text checked
    // at the end shows that the article is still there.
    v.vue.Navigue(v.vue.URLCourante() + "#_x");
    EXPECT_EQ(v.vue.AncreCourante(), "_x");
    EXPECT_TRUE(v.tab.liens.empty());
    EXPECT_TRUE(v.fen.consultes.empty());
    EXPECT_NE(v.vue.Moteur().Texte().find("boisson"), std::string::npos);
}

TEST(TabOuvrages, UnLienHttpSOuvreDansLeNavigateurEtLArticleReste)
{
    Vue v;
    OuvreurEnregistre ouvreur;
    v.vue.CliqueLien(v.Lien("http://"));
    ASSERT_EQ(ouvreur.urls.size(), 1u);
    // Unlike a texodico link, the address is passed on as written, percent escapes included.
    EXPECT_EQ(ouvreur.urls[0], "http://exemple.org/caf%C3%A9");
    EXPECT_EQ(v.vue.URLCourante(), TabOuvrages::urlBaseAffichage());
    EXPECT_TRUE(v.tab.liens.empty());
}

TEST(TabOuvrages, UnePageDeRessourceSOuvreDansLeNavigateur)
{
    Vue v;
    OuvreurEnregistre ouvreur;
    v.vue.CliqueLien(v.Lien("fichierRessource.html"));
    ASSERT_EQ(ouvreur.urls.size(), 1u);
    // The part after "#" is the name of the file, looked up in the display folder; its spaces are
    // not escaped in the address given to the browser.
    EXPECT_EQ(ouvreur.urls[0], "file://" + TabOuvrages::dossierAffichage() + "/Liste des sources.html");
    // A fragment without ".html" does nothing.
    v.vue.Navigue(TabOuvrages::urlBaseAffichage() + "fichierRessource.html#Liste des sources");
    EXPECT_EQ(ouvreur.urls.size(), 1u);
    EXPECT_TRUE(v.tab.liens.empty());
}

TEST(TabOuvrages, LesFormulairesSontIgnoresEtLesAutresNavigationsLuesSansChargement)
{
    Vue v;
    using plat::web::ActionNavigation;
    using plat::web::TypeNavigation;
    // The delegate is called directly to check its answer. The form and the reload carry the same
    // address, so it is the type of navigation that separates false from true.
    EXPECT_FALSE(v.tab.decidePolicyForNavigationAction(
        v.vue, ActionNavigation{TypeNavigation::FormulaireSoumis, "file:///a.html", false, {}, 0}));
    EXPECT_TRUE(v.tab.decidePolicyForNavigationAction(
        v.vue, ActionNavigation{TypeNavigation::Rechargement, "file:///a.html", false, {}, 0}));
    EXPECT_FALSE(v.tab.decidePolicyForNavigationAction(
        v.vue, ActionNavigation{TypeNavigation::Autre, "inconnu:x", false, {}, 0}));
    // "Other" after a single click on a texodico link is a link click.
    v.Clic(1);
    EXPECT_FALSE(v.tab.decidePolicyForNavigationAction(
        v.vue, ActionNavigation{TypeNavigation::Autre, "texodico:versvedette_1_1_a", false, {}, 0}));
    // A count of exactly 1 also shows that the unknown scheme tried before recorded nothing.
    ASSERT_EQ(v.tab.liens.size(), 1u);
    EXPECT_EQ(v.tab.liens[0], u"versvedette_1_1_a");
}

TEST(TabOuvrages, UnDoubleClicSurUnLienNeConsultePasUneSecondeFois)
{
    Vue v;
    v.vue.MetsSelection("boisson");
    // The order a real double click on a link produces: first release, link followed, second
    // release. The link has already consulted, so the second release must not add the selected
    // word.
    v.Clic(1);
    v.vue.CliqueLien(v.Lien("homographe_"));
    v.Clic(2);
    EXPECT_EQ(v.tab.liens.size(), 1u);
    EXPECT_TRUE(v.tab.mots.empty());
    // The second release has cleared the mark left by the link; otherwise the next double click
    // would be ignored too.
    EXPECT_FALSE(v.tab.simpleClicDejaTraite());
    // A double click elsewhere consults the selected word in the tab.
    v.Clic(1);
    v.Clic(2);
    EXPECT_EQ(v.tab.mots, (std::vector<std::string>{"boisson"}));
}

TEST(TabOuvrages, DeuxNotificationsDUnEvenementConsultentUneFois)
{
    Vue v;
    v.vue.MetsSelection("boisson");
    v.Clic(2);
    // A report at the same point with no new click in between: the double click already handled
    // must not be handled again.
    v.vue.SignaleElementSurvole(plat::ui::Point{5, 5});
    EXPECT_EQ(v.tab.mots.size(), 1u);
}

TEST(TabOuvrages, OptionDoubleClicConsulteDansLOuvrageActif)
{
    Vue v;
    v.vue.MetsSelection("boisson");
    v.Clic(2, plat::ui::kModOption);
    EXPECT_TRUE(v.tab.mots.empty());
    // With Option the word goes to the window, and the tab's own list stays empty.
    EXPECT_EQ(v.fen.consultes, (std::vector<std::u16string>{u"boisson"}));
    // Without a selection, nothing.
    static_cast<essai_web::MoteurWebDispose&>(v.vue.Moteur()).selection.clear();
    // The engine's selection has just been emptied, so the count stays at the 1 left by the first
    // double click.
    v.Clic(2, plat::ui::kModOption);
    EXPECT_EQ(v.fen.consultes.size(), 1u);
}

TEST(TabOuvrages, LeMenuContextuelCoupeApresCinqEspaces)
{
    Vue v;
    v.vue.MetsSelection("un  deux\ttrois quatre cinq six sept");
    auto elements = v.vue.MenuContextuel(plat::ui::Point{150, 10});
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0]->Tag(), 1);
    // Runs of white space become one space, the tab included, and the cut falls after the fifth:
    // "un deux trois quatre cinq " holds five spaces, then comes the ellipsis. "six sept" is lost.
    EXPECT_EQ(std::any_cast<std::u16string>(elements[0]->ObjetRepresente()), u"un deux trois quatre cinq …");
    EXPECT_EQ(elements[0]->Titre(), "Définitions de un deux trois quatre cinq …");
    EXPECT_EQ(elements[1]->Tag(), 0);
    EXPECT_EQ(elements[2]->Titre(), "-");
    EXPECT_EQ(elements[3]->Titre(), "Copier");
    // Choosing the item runs its action, which reaches the window with tag 0, that of the second
    // consultation item.
    elements[1]->Choisis();
    EXPECT_EQ(v.fen.tags, (std::vector<long>{0}));
}

TEST(TabOuvrages, AvecLesDefinitionsActivesUnSeulElementDeConsultation)
{
    Vue v;
    v.fen.actifEstDefinitions = true;
    v.vue.MetsSelection("boisson");
    auto elements = v.vue.MenuContextuel(plat::ui::Point{150, 10});
    // One consultation item, the separator and "Copier".
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]->Tag(), 1);
    EXPECT_EQ(elements[1]->Titre(), "-");
    // Nothing selected: only the window's items.
    v.vue.MetsSelection("");
    // The separator goes away with the consultation items.
    EXPECT_EQ(v.vue.MenuContextuel(plat::ui::Point{150, 10}).size(), 1u);
}

TEST(TabOuvrages, OnNeGlissePasLesLiensEtLePressePapiersEstNettoye)
{
    Vue v;
    // The mask is tested bit by bit: links must be absent and the selection present, whatever
    // other bits are set.
    EXPECT_EQ(v.tab.webViewDragSourceActionMaskForPoint(v.vue, {}) & plat::web::kGlisserLien, 0u);
    EXPECT_NE(v.tab.webViewDragSourceActionMaskForPoint(v.vue, {}) & plat::web::kGlisserSelection, 0u);
    v.vue.MetsSelection("boisson");
    plat::ui::PressePapiers pp("tab-essai");
    EXPECT_TRUE(v.vue.CommenceGlisser({}, plat::web::kGlisserSelection, pp));
    // value_or turns a pasteboard without text into an ordinary failed comparison.
    EXPECT_EQ(pp.Chaine().value_or(""), "boisson");
}

TEST(TabOuvrages, PiedDePageDe44PointsAvecUneNote)
{
    Vue v;
    // The heights depend on this shared scale, so it is set explicitly before they are measured.
    plat::ui::InfoImpression::Partagee().echelle = 1;
    EXPECT_EQ(v.vue.HauteurEnTeteImpression(), 20);
    EXPECT_EQ(v.vue.HauteurPiedImpression(), 20);
    v.fen.note = true;
    // The note adds 24 points to the 20 of the footer alone.
    EXPECT_EQ(v.vue.HauteurPiedImpression(), 44);
    plat::ui::ContexteDessin c;
    v.vue.ImprimePage(c, plat::ui::Rect{0, 0, 400, 600});
    ASSERT_EQ(v.fen.pieds.size(), 1u);
    EXPECT_EQ(v.fen.pieds[0].hauteur, 44);
    EXPECT_EQ(v.fen.notes, (std::vector<std::string>{"La note"}));
    EXPECT_FALSE(v.fen.copyrightCache);
    ASSERT_EQ(v.fen.entetes.size(), 1u);
    EXPECT_EQ(v.fen.entetes[0].hauteur, 20);
    // At half scale the bands are twice as high in page units, drawn at
    // their unscaled size.
    plat::ui::InfoImpression::Partagee().echelle = 0.5;
    // 44 divided by 0.5.
    EXPECT_EQ(v.vue.HauteurPiedImpression(), 88);
    // The object is shared, so the scale is put back for the tests that follow.
    plat::ui::InfoImpression::Partagee().echelle = 1;
}

TEST(TabOuvrages, AfficheMotRemplacementPosteLaNotification)
{
    Vue v;
    int n = 0;
    const void* objet = nullptr;
    auto id = plat::CentreNotifications::ParDefaut().AjouteObservateur("TexoDicoMotsRemplacementNotification", nullptr,
                                                                       [&](const plat::Notification& x) {
                                                                           ++n;
                                                                           objet = x.objet;
                                                                       });
    v.tab.afficheMotRemplacement();
    // The observer captures n and objet by reference, so it is removed before they go out of
    // scope.
    plat::CentreNotifications::ParDefaut().RetireObservateur(id);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(objet, static_cast<const void*>(&v.tab));
}

TEST(TabOuvrages, LeTabQuitteSesVuesEtSurvitACellesQuiPartent)
{
    // The view is outside the block, so the tab dies first and must withdraw itself as delegate.
    auto vue = std::make_unique<VueWeb>();
    {
        TabEssai tab;
        tab.AttacheVueWeb(*vue);
        EXPECT_EQ(vue->DelegueInterface(), &tab);
    }
    EXPECT_EQ(vue->DelegueInterface(), nullptr);
    // The opposite order: the view dies first. Nothing is left to compare, and the test passes if
    // the tab's destructor runs without touching the lost view.
    TabEssai tab;
    tab.AttacheVueWeb(*vue);
    vue.reset();  // the tab's end does not reach it
}

// An article view takes the article views' web preferences, which the
// window fills with the dictionaries' font; a view that names its own keeps
// them.
TEST(TabOuvrages, UneVueDArticlePrendLesPreferencesDesArticles)
{
    TabEssai tab;
    VueWeb article;
    tab.AttacheVueWeb(article);
    EXPECT_EQ(article.IdentifiantPreferences(), TabOuvrages::kPreferencesArticles);
    plat::web::PreferencesWeb p = plat::web::PreferencesWeb::PourIdentifiant(TabOuvrages::kPreferencesArticles);
    // Published preferences are found by identifier and would remain after the test, so the
    // initial values are copied before any change and published again at the end.
    const plat::web::PreferencesWeb avant = p;
    p.policeStandard = "Police des dictionnaires";
    p.taillePolice = 17;
    plat::web::PreferencesWeb::Publie(p);
    // The view was attached before the publication and sees the new font without being attached
    // again.
    EXPECT_EQ(article.Preferences().policeStandard, "Police des dictionnaires");
    EXPECT_EQ(article.Preferences().taillePolice, 17);
    VueWeb note;
    // Named before attaching: that is what makes AttacheVueWeb leave the identifier alone.
    note.MetsIdentifiantPreferences("Elvorin.note");
    tab.AttacheVueWeb(note);
    EXPECT_EQ(note.IdentifiantPreferences(), "Elvorin.note");
    plat::web::PreferencesWeb::Publie(avant);
}

// A sheet folder of the test's own, restored afterwards.
struct DossierFeuille {
    explicit DossierFeuille(const std::string& feuille)
    {
        // The process number keeps test programs running at the same time out of each other's
        // folder.
        dossier = std::filesystem::temp_directory_path() / ("tab-ouvrages-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dossier);
        // An empty text writes no file, leaving a folder without a sheet. Otherwise the temporary
        // stream closes at the end of the statement, so the sheet is complete before the folder is
        // put to use.
        if (!feuille.empty()) std::ofstream(dossier / "dicos_elvorin.xsl") << feuille;
        TabOuvrages::MetsDossierAffichage(dossier.string());
    }
    ~DossierFeuille()
    {
        // The display folder is changed back before the files are deleted, so it never names a
        // folder that is gone.
        TabOuvrages::MetsDossierAffichage("");
        std::filesystem::remove_all(dossier);
    }
    std::filesystem::path dossier;
};

TEST(TabOuvrages, SansFeuilleLesPagesSontVidesEtUneLigneLeDit)
{
    DossierFeuille d("");
    testing::internal::CaptureStderr();
    EXPECT_EQ(TabOuvrages::appliqueDicosElvorinXSLT(kArticle), "");
    // The second call is the point: the missing sheet is reported once, not once per article,
    // hence one line for two transformations.
    EXPECT_EQ(TabOuvrages::appliqueDicosElvorinXSLT(kArticle), "");
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 1) << journal;
}

TEST(TabOuvrages, LaFeuilleNeLitAucunFichier)
{
    // Here the sheet itself asks for the file, through document(), while the article is an
    // ordinary one. The object must live until the transformation is done.
    DossierFeuille d(
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><p><xsl:copy-of select=\"document('/etc/passwd')\"/></p></xsl:template>"
        "</xsl:stylesheet>");
    testing::internal::CaptureStderr();
    const std::string html = TabOuvrages::appliqueDicosElvorinXSLT(kArticle);
    // Ends the capture and drops its text: whether the refusal is reported is not what this test
    // checks.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(html.find("root"), std::string::npos) << html;
}

}  // namespace
