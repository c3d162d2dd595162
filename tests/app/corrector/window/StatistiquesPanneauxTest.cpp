// The statistics panels of the corrector window on fixture statistics: the
// sizes and the cost calculator, the error rates and their gauge, the
// detections by class with their pages, the categories and tenses pies with
// theirs. The pages run on the headless engine, which records the calls of
// their functions; the pages' messages reach the panels' objects as the
// page's script would send them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/corrector/sStats.h"
#include "app/corrector/window/AppelScript.h"
#include "app/corrector/window/CorrecteurProxy.h"
#include "app/corrector/window/PanneauxDetails.h"
#include "app/corrector/window/StatistiquesCategoriesView.h"
#include "app/corrector/window/StatistiquesContenuView.h"
#include "app/corrector/window/StatistiquesErreursView.h"
#include "app/corrector/window/StatistiquesEtymologieView.h"
#include "app/corrector/window/StatistiquesMotsRecurrentsView.h"
#include "app/corrector/window/StatistiquesPerformancesView.h"
#include "app/corrector/window/StatistiquesTempsView.h"
#include "base/containers/ListeD.h"
#include "controls/QCHistogramme.h"
#include "controls/QCPointeDeTarte.h"
#include "controls/QCRectangleArrierePlan.h"
#include "controls/QCTarte.h"
#include "controls/QCWebView.h"
#include "dictionaries/EtymologieMots.h"
#include "engine/parse/DescriptionsPrismes.h"
#include "engine/parse/TableInfoPrismes.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/AnimationDeVues.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/Controle.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/MoteurWebSansTete.h"
#include "settings/Appli.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/app/corrector/window/FenetreEssai.h"

namespace {

using plat::web::MoteurWebSansTete;

// The calls of the pages' functions, engine by engine, in order.
struct Appel {
    // Serves as an identity and nothing more: De compares it with the address of a view's engine
    // and does not read through it.
    const MoteurWebSansTete* moteur;
    std::string texte;
};
// Shared by every engine made while PagesEnregistrees is in place. Its constructor empties the
// list, and tests empty it again just before the step they look at, so that calls made while the
// pages loaded do not mix with those of one refresh.
std::vector<Appel> gAppels;

// Every web view made during a test runs on a headless engine that records
// the calls of the pages' functions.
class PagesEnregistrees {
public:
    // The factory acts on web views made after this point, so the object has to exist before the
    // panel under test is built. In the fixtures it is a member and the panels are built in SetUp,
    // which runs once the members are constructed.
    PagesEnregistrees()
    {
        gAppels.clear();
        precedente_ = plat::web::MoteurWeb::InstalleFabrique([] {
            auto m = std::make_unique<MoteurWebSansTete>();
            // The callbacks need the engine's address, yet m is moved out on return. A raw pointer
            // taken beforehand stays valid, since moving a unique_ptr leaves the object where it
            // is.
            MoteurWebSansTete* moi = m.get();
            for (const char* nom : {"setTypeErreur", "clear", "initTarte", "setPointe"})
                m->EnregistreFonction(nom, [moi, nom = std::string(nom)](const std::string& argument) {
                    // The recorded form is the function's name, then the argument text in
                    // parentheses: clear called with 2 gives "clear(2)". AppelScript's Texte
                    // writes calls the same way, so expectations can be built with it and compared
                    // as strings. The name is captured as a std::string because the concatenation
                    // needs one operand that is not a char pointer.
                    gAppels.push_back(Appel{moi, nom + "(" + argument + ")"});
                    return std::string();
                });
            // Naming the base type here fixes the lambda's return type to the interface's pointer;
            // returning m directly would deduce a pointer to the headless class.
            return std::unique_ptr<plat::web::MoteurWeb>(std::move(m));
        });
    }
    // Puts back the factory found at construction, so a later test in the same process does not
    // get recording engines by accident.
    ~PagesEnregistrees() { plat::web::MoteurWeb::InstalleFabrique(precedente_); }
    // Picks one view's calls out of the common list and keeps their order. A panel with two pages
    // writes both sequences into gAppels, and this is what separates them again.
    static std::vector<std::string> De(plat::web::VueWeb& vue)
    {
        std::vector<std::string> r;
        for (const Appel& a : gAppels)
            if (a.moteur == &vue.Moteur()) r.push_back(a.texte);
        return r;
    }
    // Gives access to PosteMessage. The cast is to a reference, so a view built without the
    // recording factory would end the test with std::bad_cast instead of handing out a null
    // pointer.
    static MoteurWebSansTete& Moteur(plat::web::VueWeb& vue) { return dynamic_cast<MoteurWebSansTete&>(vue.Moteur()); }

private:
    plat::web::MoteurWeb::Fabrique precedente_;
};

// The controller's shown sentences, counted only.
void MetsPhrases(CtrlCorrecteur& ctrl, int n, int& faux)
{
    ctrl.mesAffichages->Vide();
    for (int i = 0; i < n; ++i) ctrl.mesAffichages->AjouteFin(&faux);
}

// The centre of a view, in its window's content coordinates.
plat::ui::Point CentreDansFenetre(const plat::ui::Vue& v)
{
    const plat::ui::Rect r = v.VersFenetre(v.Limites());
    return plat::ui::Point{r.x + r.largeur / 2, r.y + r.hauteur / 2};
}

// A press and a release at a point of a window, with a count and modifiers.
void Clic(plat::ui::Fenetre& f, plat::ui::Point p, int nbClics = 1, unsigned modificateurs = 0)
{
    f.SourisEnfoncee(p, nbClics, modificateurs);
    f.SourisRelachee(p, nbClics, modificateurs);
}

// ---- Sizes and the calculator

class PanneauContenu : public ::testing::Test {
protected:
    // The view class holds its preferences through a static pointer, here set to the fixture's own
    // store. Members are constructed before this body runs, so defauts already exists.
    PanneauContenu() { StatistiquesContenuView::MetsDefauts(&defauts); }
    ~PanneauContenu() override
    {
        // Members are destroyed after the destructor's body, so the static pointer is cleared
        // while defauts is still alive and does not outlast it. The sentence list is emptied for
        // the same reason: its entries point to faux.
        StatistiquesContenuView::MetsDefauts(nullptr);
        ctrl.mesAffichages->Vide();
    }
    // Builds a new view on the same controller and preferences, so a second call plays the next
    // opening of the panel. awakeFromNib is where stored calculator settings are read and mended;
    // the counts of the text appear after rafraichirAffichage, which the tests call themselves.
    std::unique_ptr<StatistiquesContenuView> Ouvre()
    {
        auto v = std::make_unique<StatistiquesContenuView>(plat::ui::Rect{0, 0, 200, 470});
        v->setCtrlCorrecteur(&ctrl);
        v->awakeFromNib();
        return v;
    }
    PrefsInstallees prefs;
    plat::PreferencesUtilisateur defauts{"essai.statistiques", ""};
    CtrlCorrecteur ctrl;
    // The target of the entries that MetsPhrases adds; its value does not matter.
    int faux = 0;
};

// One sentence with no paragraph checks the division by zero, and counts of 1 check the singular
// labels. Ratios are written with a decimal comma and one decimal.
TEST_F(PanneauContenu, TheCountsRatiosAndLabelsOfTheText)
{
    MetsPhrases(ctrl, 1, faux);
    ctrl.mesStats.nbParag = 0;
    ctrl.mesStats.nbMots = 1;
    ctrl.mesStats.nbCarSansEsp = 4;
    ctrl.mesStats.nbCarac = 5;
    auto v = Ouvre();
    v->rafraichirAffichage();
    EXPECT_EQ(v->champ("monNbParagraphes")->Titre(), "0");
    EXPECT_EQ(v->champ("monNbPhrases")->Titre(), "1");
    EXPECT_EQ(v->champ("monNbMots")->Titre(), "1");
    EXPECT_EQ(v->champ("monTexteMots")->Titre(), "mot");
    EXPECT_EQ(v->champ("monNbCarSansEspaces")->Titre(), "4");
    EXPECT_EQ(v->champ("monNbCar")->Titre(), "5");
    // No paragraph: the ratio reads 0.
    EXPECT_EQ(v->champ("monNbPhrasesParParagraphe")->Titre(), "0,0");
    EXPECT_EQ(v->champ("monNbMotsParPhrase")->Titre(), "1,0");
    // The ratio takes the characters without spaces: 4 over 1 word gives 4,0, where the count with
    // spaces would give 5,0.
    EXPECT_EQ(v->champ("monNbCarParMot")->Titre(), "4,0");
    EXPECT_EQ(v->champ("monTexteCarParMot")->Titre(), "caractères par mot");
    EXPECT_EQ(v->champ("monTexteCar")->Titre(), "caractères (avec espaces)");
}

// Opening the panel checks the three stored settings and writes the corrected values back, so the
// expectations read the preferences as well as the fields. An accepted currency symbol stays even
// when it is not the one of the region; anything else is replaced according to the region.
TEST_F(PanneauContenu, TheCalculatorsDefaultsAreMendedAtTheOpening)
{
    struct Cas {
        int region;
        const char* devise;
        const char* attendue;
    } cas[] = {
        {2, "EUR", "\xE2\x82\xAC"},    // a code: the region's symbol
        {1, nullptr, "\xE2\x82\xAC"},  // none
        {3, "EUR", "$"},               // Quebec: the dollar
        {0, "\xC2\xA3", "\xC2\xA3"},   // an accepted symbol stays
        {2, "\xC2\xA5", "\xC2\xA5"},
    };
    for (const Cas& c : cas) {
        prefs.prefs.mesReglages.auteur.region = static_cast<std::uint8_t>(c.region);
        // The store lives through the whole loop. Without this removal, the case with no currency
        // would still find the one left by the case before it.
        defauts.Enleve("calculDevise");
        if (c.devise != nullptr) defauts.Mets("calculDevise", plat::ValeurPref::Chaine(c.devise));
        auto v = Ouvre();
        EXPECT_EQ(defauts.DonneChaine("calculDevise").value_or(""), c.attendue) << c.region;
        EXPECT_EQ(v->champDevise()->Titre(), c.attendue);
    }
    // Valid unit indexes run from 0 to 4. One below, one just above and one far above are all
    // replaced by 2, the word.
    for (const std::int64_t mauvais : {-1, 5, 40}) {
        defauts.Mets("calculFrequenceIndex", plat::ValeurPref::Entier(mauvais));
        // The view is dropped at once: the mending has been done by the time Ouvre returns, and
        // only the store is examined.
        Ouvre();
        EXPECT_EQ(defauts.DonneEntier("calculFrequenceIndex").value_or(-9), 2) << mauvais;
    }
    defauts.Mets("calculFrequenceIndex", plat::ValeurPref::Entier(4));
    // A negative rate becomes 0. The fallback of -9 in the checks below differs from any expected
    // value, so a missing key fails the test instead of passing as a zero.
    defauts.Mets("calculTauxHoraire", plat::ValeurPref::Reel(-3));
    auto v = Ouvre();
    EXPECT_EQ(defauts.DonneEntier("calculFrequenceIndex").value_or(-9), 4);
    EXPECT_EQ(defauts.DonneReel("calculTauxHoraire").value_or(-9), 0.0);
    EXPECT_EQ(v->champMontant()->Titre(), "0,00");
}

// The four counts differ, so each total shows which count was used. At 2,50, index 3 takes the 12
// sentences and gives 30,00; index 0 takes the 8600 characters with spaces, 1 the 7000 without, 2
// the 1500 words and 4 the 3 paragraphs.
TEST_F(PanneauContenu, TheTotalIsTheAmountTimesTheChosenCount)
{
    MetsPhrases(ctrl, 12, faux);
    ctrl.mesStats.nbParag = 3;
    ctrl.mesStats.nbMots = 1500;
    ctrl.mesStats.nbCarSansEsp = 7000;
    ctrl.mesStats.nbCarac = 8600;
    defauts.Mets("calculDevise", plat::ValeurPref::Chaine("\xE2\x82\xAC"));
    defauts.Mets("calculFrequenceIndex", plat::ValeurPref::Entier(3));
    auto v = Ouvre();
    v->rafraichirAffichage();
    v->champMontant()->MetsTitre("2,50");
    // Plays the notification that typing in the field would send. It reads the amount with its
    // decimal comma, stores it as the number 2.5 and works out the total again.
    v->controlTextDidChange();
    EXPECT_EQ(v->champTotal()->Titre(), "30,00 \xE2\x82\xAC");
    EXPECT_FLOAT_EQ(static_cast<float>(defauts.DonneReel("calculTauxHoraire").value_or(0)), 2.5f);
    struct Cas {
        int index;
        const char* total;
    } cas[] = {{0, "21 500,00 \xE2\x82\xAC"},
               {1, "17 500,00 \xE2\x82\xAC"},
               {2, "3 750,00 \xE2\x82\xAC"},
               {4, "7,50 \xE2\x82\xAC"}};
    for (const Cas& c : cas) {
        // Each choice starts from the same amount, which shows that changing the unit does not
        // alter the stored rate. The last case leaves index 4, on which the currency checks below
        // rely: 3 paragraphs at 2,50 make 7,50.
        v->choisisFrequence(c.index);
        EXPECT_EQ(v->champTotal()->Titre(), c.total) << c.index;
    }
    // Changing the currency replaces the symbol and converts nothing: the figure stays 7,50.
    v->choisisDevise("$");
    EXPECT_EQ(v->champTotal()->Titre(), "7,50 $");
    v->choisisDevise("EUR");  // not offered: nothing changes
    EXPECT_EQ(v->champTotal()->Titre(), "7,50 $");
    // An amount that is no number counts as 0.
    v->champMontant()->MetsTitre("deux");
    v->controlTextDidChange();
    EXPECT_EQ(v->champTotal()->Titre(), "0,00 $");
}

// The pop-ups, the preferences and the total have to agree in both directions: stored values
// select the items at the opening, and a chosen item is stored and recomputes the total.
TEST_F(PanneauContenu, TheCurrencyAndUnitPopUpsShowAndChooseTheDefaults)
{
    MetsPhrases(ctrl, 12, faux);
    ctrl.mesStats.nbMots = 1500;
    defauts.Mets("calculDevise", plat::ValeurPref::Chaine("\xC2\xA3"));
    defauts.Mets("calculFrequenceIndex", plat::ValeurPref::Entier(3));
    defauts.Mets("calculTauxHoraire", plat::ValeurPref::Reel(2.5));
    auto v = Ouvre();
    v->rafraichirAffichage();
    plat::ui::BoutonDeroulant* devise = v->champDevise();
    plat::ui::BoutonDeroulant* unite = v->champFrequence();
    // The four currencies and the five units, the defaults shown.
    std::vector<std::string> devises;
    for (const auto& e : devise->Elements()) devises.push_back(e.titre);
    EXPECT_EQ(devises, StatistiquesContenuView::devises());
    ASSERT_EQ(unite->NombreElements(), 5);
    EXPECT_EQ(devise->IndexChoisi(), 2);
    EXPECT_EQ(devise->Titre(), "\xC2\xA3");
    EXPECT_EQ(unite->IndexChoisi(), 3);
    EXPECT_EQ(unite->Titre(), "phrase");
    // No amount was typed here. The total comes from the stored rate at the refresh: 2.5 times 12
    // sentences.
    EXPECT_EQ(v->champTotal()->Titre(), "30,00 \xC2\xA3");
    // Chosen in the pop-ups: stored, and the total follows.
    unite->ChoisisElement(2);
    EXPECT_EQ(defauts.DonneEntier("calculFrequenceIndex").value_or(-1), 2);
    EXPECT_EQ(unite->Titre(), "mot");
    EXPECT_EQ(v->champTotal()->Titre(), "3 750,00 \xC2\xA3");
    devise->ChoisisElement(3);
    EXPECT_EQ(defauts.DonneChaine("calculDevise").value_or(""), "\xE2\x82\xAC");
    EXPECT_EQ(v->champTotal()->Titre(), "3 750,00 \xE2\x82\xAC");
    // An item that is not there changes nothing.
    unite->ChoisisElement(5);
    // Five units have indexes 0 to 4, so 5 is the first one past the end; the earlier choice of 2
    // has to survive it.
    EXPECT_EQ(defauts.DonneEntier("calculFrequenceIndex").value_or(-1), 2);
    // The next opening shows the choices.
    auto w = Ouvre();
    // The first view is still open. The second one gets its state from the preferences, so this
    // proves that the choices were stored and not just displayed.
    EXPECT_EQ(w->champDevise()->Titre(), "\xE2\x82\xAC");
    EXPECT_EQ(w->champFrequence()->IndexChoisi(), 2);
}

// Reading is more lenient than writing: it drops ordinary and no-break spaces and takes a comma or
// a point as the decimal mark. Text left over after the number makes the whole amount 0, so "2,5x"
// does not count as 2.5.
TEST(PanneauContenuFormats, AmountsReadAndWritten)
{
    EXPECT_EQ(StatistiquesContenuView::FormateMontant(0), "0,00");
    EXPECT_EQ(StatistiquesContenuView::FormateMontant(1234567.891), "1 234 567,89");
    // Rounding comes before the grouping of digits: 999.999 rounds up to 1000.00 and so gains a
    // thousands separator that its integer part alone would not have.
    EXPECT_EQ(StatistiquesContenuView::FormateMontant(999.999), "1 000,00");
    EXPECT_EQ(StatistiquesContenuView::FormateMontant(-12.5), "-12,50");
    EXPECT_DOUBLE_EQ(StatistiquesContenuView::LisMontant("1 234,50"), 1234.5);
    // The literal is cut in two because a hexadecimal escape takes in every hexadecimal digit that
    // follows; joined, 234 would become part of the escape.
    EXPECT_DOUBLE_EQ(StatistiquesContenuView::LisMontant("1\xC2\xA0"
                                                         "234.5"),
                     1234.5);
    EXPECT_DOUBLE_EQ(StatistiquesContenuView::LisMontant(""), 0);
    EXPECT_DOUBLE_EQ(StatistiquesContenuView::LisMontant("2,5x"), 0);
}

// ---- Error rates

TEST(PanneauPerformances, TheRatesTheGaugeAndTheLevel)
{
    PrefsInstallees prefs;
    struct Cas {
        int erreurs, mots, phrases;
        const char* textes[4];
        double ratio;
        // Levels go from 1 at the bottom row to 5 at the top, while rows are numbered from the
        // top. Level 2 must therefore light row 3, since 5 - 3 = 2, and no other row.
        int niveau;
    } cas[] = {
        {3,
         300,
         10,
         {"3 erreurs/300 mots :", "1 erreur par 100 mots", "3 erreurs/10 phrases :", "0,3 erreur par phrase"},
         1.0,
         5},
        {30,
         300,
         10,
         {"30 erreurs/300 mots :", "10 erreurs par 100 mots", "30 erreurs/10 phrases :", "3,0 erreurs par phrase"},
         0.401,
         2},
        {0, 300, 10, {"Aucune erreur", "", "", ""}, 1.0, 5},
        {3, 0, 10, {"Aucune erreur", "", "", ""}, 1.0, 5},
        {3, 300, 0, {"Aucune erreur", "", "", ""}, 1.0, 5},
    };
    for (const Cas& c : cas) {
        // A new controller for each case, so no count is carried over from the one before.
        CtrlCorrecteur ctrl;
        int faux = 0;
        MetsPhrases(ctrl, c.phrases, faux);
        ctrl.mesStats.nbErreurs = c.erreurs;
        ctrl.mesStats.nbMots = c.mots;
        StatistiquesPerformancesView v(plat::ui::Rect{0, 0, 200, 470});
        v.setCtrlCorrecteur(&ctrl);
        v.awakeFromNib();
        v.rafraichirAffichage();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(v.texte(i)->Titre(), c.textes[i]) << c.erreurs << " " << i;
        // The gauge lies in a container and is at most 4 units shorter than it. The check uses the
        // proportion of that full height, so it does not depend on the panel's size.
        const double plein = v.ostimetre()->SuperVue()->Limites().hauteur - 4;
        EXPECT_NEAR(v.ostimetre()->Cadre().hauteur / plein, c.ratio, 0.001) << c.erreurs;
        // The level counted from the bottom row.
        for (int rangee = 0; rangee < 5; ++rangee)
            EXPECT_EQ(v.niveauEnBleu(rangee), 5 - rangee == c.niveau) << c.erreurs << " " << rangee;
        // Levels outside 1 to 5 do nothing.
        v.consulteNiveau(0);
        // Nothing is expected after these two calls except that they return; levels 0 and 6 lie
        // just outside the range on either side.
        v.consulteNiveau(6);
        // faux is declared after ctrl and so is destroyed before it. Emptying the list here keeps
        // the controller from holding addresses of an int that is gone when its own destructor
        // runs.
        ctrl.mesAffichages->Vide();
    }
}

// The dictionaries opened on a word, as the application would.
struct AppliDictionnaires : Appli, IAppliCorrecteur {
    void OuvreGuidesArticle(int, int, const UniChaine&) override {}
    void OuvreGuidesTexte(int, const UniChaine&) override {}
    void OuvreDictionnairesSurMot(int, const UniChaine& mot, IAgentTexteur*, const InterfaceAnalexAbs::MotResultat*,
                                  int, int) override
    {
        // Building a std::string from a null pointer is undefined, so a failed conversion is
        // recorded as an empty word. It still adds an entry, and the counts in the tests still see
        // the request.
        const char* s = mot.PreteCString(UniChaine::kCodageUTF8);
        mots.push_back(s != nullptr ? s : "");
    }
    void AjouteMotAuDicoPerso(const char*, int, int, int, int, int, int) override {}
    void ImporteDansDicoPerso(const std::string&) override {}
    void PrepareMoteur(int) override {}
    void AfficheCommandeEchouee() override {}
    std::vector<std::string> mots;
};

// The level's word opens on the release whose click count is exactly 2. The view sits in a real
// window because the action reads the click count from the window's current event, which calling
// the action directly does not provide.
TEST(PanneauPerformances, OnlyTheReleaseOfADoubleClickOpensALevel)
{
    PrefsInstallees prefs;
    AppliDictionnaires appli;
    // The instance is a pointer to a local object, hence the reset to null at the end of the test,
    // before appli is destroyed.
    Appli::MetsInstance(&appli);
    CtrlCorrecteur ctrl;
    plat::ui::Fenetre f(plat::ui::Rect{0, 0, 200, 470});
    auto& v = f.VueContenu().AjouteNouvelle<StatistiquesPerformancesView>(plat::ui::Rect{0, 0, 200, 470});
    v.setCtrlCorrecteur(&ctrl);
    v.awakeFromNib();
    v.rafraichirAffichage();
    // Row 2 from the top is level 3.
    const plat::ui::Point ovate = CentreDansFenetre(*v.niveaux()[2]);
    Clic(f, ovate);
    EXPECT_TRUE(appli.mots.empty()) << "a single click";
    // Press and release are sent apart so that the list can be checked between them; Clic would
    // hide which of the two opened the dictionary.
    f.SourisEnfoncee(ovate, 2, 0);
    EXPECT_TRUE(appli.mots.empty()) << "the press of a double click";
    f.SourisRelachee(ovate, 2, 0);
    EXPECT_EQ(appli.mots, std::vector<std::string>{"Ovate"});
    Clic(f, ovate, 3);
    EXPECT_EQ(appli.mots.size(), 1u) << "a triple click";
    // Shift does not prevent the opening. Row 0 is the top one, level 5, and its word is added
    // after the first.
    Clic(f, CentreDansFenetre(*v.niveaux()[0]), 2, plat::ui::kModMajuscule);
    EXPECT_EQ(appli.mots, (std::vector<std::string>{"Ovate", "Quorel"}));
    // The action outside a mouse event does nothing; the level highlight
    // stays where the text's level put it.
    v.clicSurNiveauStats(*v.niveaux()[4]);
    // Still the two words of the mouse clicks: outside an event there is no click count to read,
    // so the direct call adds none.
    EXPECT_EQ(appli.mots.size(), 2u);
    EXPECT_TRUE(v.niveauEnBleu(0)) << "no error: level 5";
    EXPECT_FALSE(v.niveauEnBleu(2));
    Appli::MetsInstance(nullptr);
    ctrl.mesAffichages->Vide();
}

// ---- Detections by class

// The error classes (level 3 under 72), in table order.
std::vector<std::uint16_t> ClassesErreurs()
{
    std::vector<std::uint16_t> r;
    for (int p = 73; p <= 126; ++p)
        if (DonneInfoPrisme(p)->niveau == 3) r.push_back(static_cast<std::uint16_t>(p));
    return r;
}

// Opens the errors panel through PanneauxDetails, as the window does, with both pages recorded.
// The statistics are filled in before the panel is made, so whatever it draws on opening already
// uses them.
class PanneauErreurs : public fenetre_essai::FenetreCorrecteur {
protected:
    void SetUp() override
    {
        FenetreCorrecteur::SetUp();
        classes = ClassesErreurs();
        // classes[1] is read below. A fatal failure in SetUp also keeps the test's body from
        // running.
        ASSERT_GE(classes.size(), 2u);
        // Two majors in spelling (one in its first sub-class), one minor in
        // the second class; no alert.
        ctrl.mesStats.tabErreursMajeures[73 - 72] = 2;
        // The tables are indexed by prism minus 72, so 74 is entry 2. The count of a class already
        // includes its sub-classes: the main bar for 73 shows 2, not 2 + 1.
        ctrl.mesStats.tabErreursMajeures[74 - 72] = 1;
        ctrl.mesStats.tabErreursMineures[classes[1] - 72] = 1;
        panneaux = std::make_unique<PanneauxDetails>(cocoa);
        // The panel is asked for by prism number and comes back as a general view; the cast gives
        // null if 71 led to another panel, which the next line catches.
        vue = dynamic_cast<StatistiquesErreursView*>(panneaux->pretePanneauDetailsAvecNoPrisme(71));
        ASSERT_NE(vue, nullptr);
    }
    // Destroys the panels while the controller and the recording factory still exist. From here on
    // vue points to nothing.
    void TearDown() override { panneaux.reset(); }
    PrefsInstallees prefs;
    PagesEnregistrees pages;
    std::vector<std::uint16_t> classes;
    std::unique_ptr<PanneauxDetails> panneaux;
    // Owned by panneaux; valid from SetUp until TearDown.
    StatistiquesErreursView* vue = nullptr;
};

TEST_F(PanneauErreurs, BothPagesLoadedDrawTheBarsOfTheCurrentFamily)
{
    EXPECT_TRUE(vue->webViewsPrets());
    // The panel was opened with 71 but stands on 72, the family of errors, of which no bar is the
    // class.
    EXPECT_EQ(vue->prismeCourant(), 72);
    // Drops what the pages received while loading, so the lists below hold the calls of one
    // refresh.
    gAppels.clear();
    vue->rafraichirAffichage();
    EXPECT_EQ(vue->boutonTypeDetect()->Valeur(), 0);
    EXPECT_EQ(vue->labelPrincipal()->Titre(), DonneInfoPrisme(72)->titre);
    // One bar per class the text counts, four series each.
    ASSERT_EQ(vue->repartitionPrincipale().size(), 2u);
    // Two groups of four values, one group per class. Class 73 has its 2 majors in the third
    // series; the second class has its 1 minor in the second series.
    EXPECT_EQ(vue->histogrammePrincipal()->donnees(), (std::vector<double>{0, 0, 2, 0, 0, 1, 0, 0}));
    EXPECT_FALSE(vue->histogrammePrincipal()->EstCachee());
    // Builds the call expected for one bar: label, index, help text, and whether it is the current
    // class. After the bars the page receives clear with their number: 2 for the main page here, 0
    // for a page without bars.
    const auto barre = [](std::uint16_t p, int i, bool courant) {
        return AppelScript("setTypeErreur")
            .Chaine(DonneInfoPrisme(p)->libelle)
            .Entier(i)
            .Chaine(DonneDescriptionDuPrisme(p))
            .Booleen(courant)
            .Texte();
    };
    // 72 is no bar's class: none is current.
    EXPECT_EQ(PagesEnregistrees::De(*vue->wvPrincipal()),
              (std::vector<std::string>{barre(73, 0, false), barre(classes[1], 1, false), "clear(2)"}));
    // No class current: no sub-class.
    EXPECT_TRUE(vue->histogrammeSecondaire()->EstCachee());
    EXPECT_EQ(PagesEnregistrees::De(*vue->wvSecondaire()), (std::vector<std::string>{"clear(0)"}));
    EXPECT_EQ(vue->labelDetail()->Titre(), "");

    // Spelling current: its bar is, its sub-classes are drawn, and its
    // title is the detail.
    gAppels.clear();
    vue->affichePrismeRepartition(73);
    EXPECT_EQ(PagesEnregistrees::De(*vue->wvPrincipal()).at(0), barre(73, 0, true));
    EXPECT_EQ(vue->labelDetail()->Titre(), DonneInfoPrisme(73)->libelle);
    ASSERT_EQ(vue->repartitionSecondaire().size(), 1u);
    // Class 73 has a single sub-class with a count, so the second page numbers 74 as bar 0:
    // indexes restart on each page and do not follow the prism numbers.
    EXPECT_EQ(vue->repartitionSecondaire()[0].prisme, 74);
    EXPECT_FALSE(vue->histogrammeSecondaire()->EstCachee());
    EXPECT_EQ(PagesEnregistrees::De(*vue->wvSecondaire()), (std::vector<std::string>{barre(74, 0, false), "clear(1)"}));
}

// Follows the current prism through a chain of clicks: 73 to 72, then the second class, 73, 74,
// 73, and 72 again. Each step starts from where the last one ended, so their order matters.
TEST_F(PanneauErreurs, ABarClickGoesOneLevelUpOrToItsClass)
{
    vue->affichePrismeRepartition(73);
    MoteurWebSansTete& principal = PagesEnregistrees::Moteur(*vue->wvPrincipal());
    // The current class's bar: one level up.
    ASSERT_TRUE(principal.PosteMessage(CorrecteurProxy::kNom, "ClicSurBoutonSurligneErrStats(0)"));
    EXPECT_EQ(vue->prismeCourant(), 72);
    // The page's message also marks the bar in the histogram, so a click in the page and one in
    // the histogram leave the same state.
    EXPECT_EQ(vue->histogrammePrincipal()->clickedBar(), 0);
    // Another class: that class.
    ASSERT_TRUE(principal.PosteMessage(CorrecteurProxy::kNom, "ClicSurBoutonSurligneErrStats(1)"));
    EXPECT_EQ(vue->prismeCourant(), classes[1]);
    // The index may come as a quoted string; "0" between quotes works like the bare number.
    ASSERT_TRUE(principal.PosteMessage(CorrecteurProxy::kNom, "ClicSurBoutonSurligneErrStats(\"0\")"));
    EXPECT_EQ(vue->prismeCourant(), 73);
    // A sub-class, then its bar again: back to its class.
    MoteurWebSansTete& secondaire = PagesEnregistrees::Moteur(*vue->wvSecondaire());
    ASSERT_TRUE(secondaire.PosteMessage(CorrecteurProxy::kNom, "ClicSurBoutonSurligneErrStats(0)"));
    EXPECT_EQ(vue->prismeCourant(), 74);
    ASSERT_TRUE(secondaire.PosteMessage(CorrecteurProxy::kNom, "ClicSurBoutonSurligneErrStats(0)"));
    EXPECT_EQ(vue->prismeCourant(), 73);
    // A click on the histogram itself does the same.
    vue->histogrammePrincipal()->setClickedBar(0);
    // Sets the clicked bar and runs the stored action, the two things a mouse click on a bar comes
    // down to.
    vue->histogrammePrincipal()->action()(*vue->histogrammePrincipal());
    EXPECT_EQ(vue->prismeCourant(), 72);
    // Indexes that are no bar, or no number: nothing.
    for (const char* m : {"ClicSurBoutonSurligneErrStats(9)", "ClicSurBoutonSurligneErrStats(abc)",
                          "ClicSurBoutonSurligneErrStats(-1)", "ClicSurBoutonSurligneErrStats(1.5)",
                          "ClicSurBoutonSurligneErrStats()", "autre(1)", "ClicSurBoutonSurligneErrStats(1"}) {
        principal.PosteMessage(CorrecteurProxy::kNom, m);
        // The panel stands on 72, where accepting bar 0 or 1 would move it to a class, so an
        // unchanged prism shows that the message was ignored. The list covers an index past the
        // last bar, text, a negative, a fraction, no argument, another function and a missing
        // parenthesis.
        EXPECT_EQ(vue->prismeCourant(), 72) << m;
    }
}

// Segment 1 switches to the alerts, prism 127, for which the fixture has no count. The old bars
// must not linger: the data are emptied, the histogram is hidden and the page receives clear(0).
// Going back to segment 0 shows the errors again, as their counts were not touched.
TEST_F(PanneauErreurs, ATextWithoutAlertShowsAnEmptyHiddenHistogram)
{
    gAppels.clear();
    vue->clicSurBoutonTypeDetect(1);
    EXPECT_EQ(vue->prismeCourant(), 127);
    EXPECT_EQ(vue->boutonTypeDetect()->Valeur(), 1);
    EXPECT_EQ(vue->labelPrincipal()->Titre(), DonneInfoPrisme(127)->titre);
    EXPECT_TRUE(vue->repartitionPrincipale().empty());
    EXPECT_TRUE(vue->histogrammePrincipal()->EstCachee());
    EXPECT_TRUE(vue->histogrammePrincipal()->donnees().empty());
    EXPECT_EQ(PagesEnregistrees::De(*vue->wvPrincipal()), (std::vector<std::string>{"clear(0)"}));
    vue->clicSurBoutonTypeDetect(0);
    EXPECT_EQ(vue->prismeCourant(), 72);
    EXPECT_FALSE(vue->histogrammePrincipal()->EstCachee());
}

// The panel reads the modifier keys from the window's current event, so it is put in a window and
// clicked with the mouse. A message from the page arrives outside any mouse event and so counts as
// having no modifier.
TEST(PanneauErreursClics, TheModifierKeysOfAClickReachTheController)
{
    PrefsInstallees prefs;
    PagesEnregistrees pages;
    CtrlCorrecteur ctrl;
    ctrl.mesStats.tabErreursMajeures[73 - 72] = 2;
    plat::ui::Fenetre f(plat::ui::Rect{0, 0, 200, 470});
    auto& v = f.VueContenu().AjouteNouvelle<StatistiquesErreursView>(plat::ui::Rect{0, 0, 200, 470});
    v.setCtrlCorrecteur(&ctrl);
    v.awakeFromNib();
    // No PanneauxDetails here, so the test reports both pages as loaded itself; until then the
    // panel makes no page calls.
    v.pageChargee(*v.wvPrincipal(), true);
    v.pageChargee(*v.wvSecondaire(), true);
    v.rafraichirAffichage();
    ASSERT_EQ(v.repartitionPrincipale().size(), 1u);
    // A point of the histogram's first bar, in the window.
    QCHistogramme& h = *v.histogrammePrincipal();
    // Finds the bar by asking the histogram, stepping along x just inside its edge until
    // barAtPoint answers 0. The test thus does not depend on the widths and margins of the
    // drawing.
    std::optional<plat::ui::Point> barre;
    const plat::ui::Rect b = h.Limites();
    for (double x = b.x; x < b.x + b.largeur && !barre; x += 1)
        if (h.barAtPoint(plat::ui::Point{x, b.y + 2}) == 0) barre = plat::ui::Point{x, b.y + 2};
    ASSERT_TRUE(barre.has_value());
    // An empty rectangle at the origin converts to the position of the histogram's origin in the
    // window; adding the local point gives the place to click.
    const plat::ui::Rect o = h.VersFenetre(plat::ui::Rect{});
    const plat::ui::Point surBarre{o.x + barre->x, o.y + barre->y};
    const plat::ui::Point segment = CentreDansFenetre(*v.boutonTypeDetect());
    // Shift or Option deselect the current detection first; Command, no
    // key, and a page's click (which has no mouse event) leave it.
    struct Cas {
        const char* quoi;
        unsigned modificateurs;
        bool parLaPage;
        bool garde;
    } cas[] = {
        {"shift", plat::ui::kModMajuscule, false, false},
        {"option", plat::ui::kModOption, false, false},
        {"command", plat::ui::kModCommande, false, true},
        {"none", 0, false, true},
        {"page", 0, true, true},
    };
    for (const Cas& c : cas) {
        for (const bool surSegment : {false, true}) {
            // Set again before each click, because the clicks with Shift or Option clear it.
            ctrl.jAiUneDetectionCourante = true;
            const std::uint16_t avant = v.prismeCourant();
            if (c.parLaPage)
                PagesEnregistrees::Moteur(*v.wvPrincipal())
                    .PosteMessage(CorrecteurProxy::kNom, "ClicSurBoutonSurligneErrStats(0)");
            else
                Clic(f, surSegment ? segment : surBarre, 1, c.modificateurs);
            // Makes sure that the click hit something. Otherwise a click beside the target would
            // leave the detection alone and pass for a case that keeps it. A bar click takes 72 to
            // 73; the page's second message takes 73 back to 72.
            EXPECT_NE(v.prismeCourant(), avant) << c.quoi << surSegment;
            EXPECT_EQ(ctrl.jAiUneDetectionCourante, c.garde) << c.quoi << surSegment;
            if (!surSegment) continue;
            // Back to the errors.
            if (v.prismeCourant() == 127) v.clicSurBoutonTypeDetect(0);
        }
    }
    // No event stays current after the clicks, so a later page message cannot pick up the
    // modifiers of the last one.
    EXPECT_EQ(f.EvenementCourant(), nullptr);
    // The flag was set by hand with no detection behind it, so it is lowered before the controller
    // is destroyed.
    ctrl.jAiUneDetectionCourante = false;
}

// Until both pages have loaded, refreshing the panel calls none of their functions. A load
// reported as failed does not count; a later success for the same page does.
TEST(PanneauErreursSansPage, APanelWhosePagesNeverLoadStaysQuiet)
{
    PrefsInstallees prefs;
    PagesEnregistrees pages;
    CtrlCorrecteur ctrl;
    ctrl.mesStats.tabErreursMajeures[73 - 72] = 2;
    StatistiquesErreursView v(plat::ui::Rect{0, 0, 200, 470});
    v.setCtrlCorrecteur(&ctrl);
    v.awakeFromNib();
    v.rafraichirAffichage();
    EXPECT_FALSE(v.webViewsPrets());
    EXPECT_TRUE(gAppels.empty());
    // One page loaded is not enough; a failed load neither.
    v.pageChargee(*v.wvPrincipal(), true);
    v.pageChargee(*v.wvSecondaire(), false);
    EXPECT_FALSE(v.webViewsPrets());
    EXPECT_TRUE(gAppels.empty());
    v.pageChargee(*v.wvSecondaire(), true);
    EXPECT_TRUE(v.webViewsPrets());
    // No refresh was asked for after the last load: the second page becoming ready is enough to
    // make the panel draw.
    EXPECT_FALSE(gAppels.empty());
}

// ---- Categories and tenses

class PanneauxTartes : public fenetre_essai::FenetreCorrecteur {
protected:
    void SetUp() override
    {
        FenetreCorrecteur::SetUp();
        const int occurrences[][2] = {{218, 1}, {219, 4}, {220, 2}, {226, 3}, {230, 1}, {238, 2}, {246, 5}, {257, 1},
                                      {261, 2}, {262, 1}, {265, 0}, {266, 6}, {212, 3}, {213, 1}, {214, 0}};
        for (const auto& o : occurrences) ctrl.mesStats.tabOccurPrisme[o[0]] = o[1];
        panneaux = std::make_unique<PanneauxDetails>(cocoa);
    }
    void TearDown() override { panneaux.reset(); }
    PrefsInstallees prefs;
    PagesEnregistrees pages;
    std::unique_ptr<PanneauxDetails> panneaux;
};

// Collects the label style of each slice, in order, so one comparison checks the number of slices
// and their style together.
std::vector<std::uint64_t> Etiquettes(const QCTarte& t)
{
    std::vector<std::uint64_t> r;
    for (const auto& p : t.pointes()) r.push_back(p->etiquette());
    return r;
}

// The pie shows five categories or all twelve, while the page's legend lists twelve in both cases.
// The chosen slice is kept both in the pie and in the panel, and the two have to move together.
TEST_F(PanneauxTartes, TheCategoriesPieAndItsLegend)
{
    auto* vue = dynamic_cast<StatistiquesCategoriesView*>(panneaux->pretePanneauDetailsAvecNoPrisme(215));
    ASSERT_NE(vue, nullptr);
    // The page's load drew the pie and chose its first slice.
    EXPECT_TRUE(vue->webViewPret());
    EXPECT_EQ(vue->tarte()->selectedIndex(), 0);
    EXPECT_EQ(vue->indexSelectionnay(), 0);
    ASSERT_EQ(vue->tarte()->pointes().size(), 5u);
    EXPECT_EQ(vue->nbPointes(), 5);
    EXPECT_EQ(vue->tarte()->total(), 11);
    // Names follow their count: 4 occurrences give the plural, while the single one of slice 0
    // gives the singular.
    EXPECT_EQ(vue->tarte()->pointes()[1]->chaine(), "noms communs");
    EXPECT_EQ(vue->tarte()->pointes()[0]->chaine(), "nom propre");
    // The same colour as the "#5d9649" sent to the page below: 5d, 96 and 49 are 93, 150 and 73.
    // Pie and legend must match for a reader to pair them.
    EXPECT_EQ(vue->tarte()->pointes()[0]->couleur(), (plat::ui::Couleur{93 / 255.0, 150 / 255.0, 73 / 255.0, 1}));
    EXPECT_EQ(Etiquettes(*vue->tarte()), std::vector<std::uint64_t>(5, QCPointeDeTarteEtiquetteChaineEtPourcentage));

    gAppels.clear();
    vue->rafraichirAffichage();
    std::vector<std::string> appels = PagesEnregistrees::De(*vue->webView());
    // One initTarte and twelve setPointe.
    ASSERT_EQ(appels.size(), 13u);
    EXPECT_EQ(appels[0], "initTarte()");
    // The arguments are index, colour, name, count, then two booleans: the first is true for the
    // chosen slice, the second for a category that is in the pie.
    EXPECT_EQ(appels[1], AppelScript("setPointe")
                             .Entier(0)
                             .Chaine("#5d9649")
                             .Chaine("nom propre")
                             .Entier(1)
                             .Booleen(true)
                             .Booleen(true)
                             .Texte());
    // The rare ones are listed, out of the pie, with no value.
    EXPECT_EQ(appels[12], AppelScript("setPointe")
                              .Entier(11)
                              .Chaine("#5cb59b")
                              .Chaine("signe")
                              .Entier(0)
                              .Booleen(false)
                              .Booleen(false)
                              .Texte());

    // All of them: twelve slices, percentages only; then the five again.
    ASSERT_TRUE(PagesEnregistrees::Moteur(*vue->webView()).PosteMessage("tarte", "afficherToutesLesCategories"));
    // The message had no parentheses, and the one that hides the rare categories below has them;
    // both forms are understood.
    EXPECT_TRUE(vue->afficheToutesLesCategories());
    ASSERT_EQ(vue->tarte()->pointes().size(), 12u);
    EXPECT_EQ(vue->tarte()->total(), 28);
    EXPECT_EQ(vue->tarte()->pointes()[11]->chaine(), "signes");
    EXPECT_EQ(Etiquettes(*vue->tarte()), std::vector<std::uint64_t>(12, QCPointeDeTarteEtiquettePourcentage));
    // The list was not emptied since the refresh above, so it also holds the earlier calls; the
    // last one belongs to the new drawing. The same category now has its count of 6, and with it
    // the plural.
    appels = PagesEnregistrees::De(*vue->webView());
    EXPECT_EQ(appels.back(), AppelScript("setPointe")
                                 .Entier(11)
                                 .Chaine("#5cb59b")
                                 .Chaine("signes")
                                 .Entier(6)
                                 .Booleen(false)
                                 .Booleen(true)
                                 .Texte());
    ASSERT_TRUE(PagesEnregistrees::Moteur(*vue->webView()).PosteMessage("tarte", "cacherLesCategoriesRares()"));
    EXPECT_FALSE(vue->afficheToutesLesCategories());
    ASSERT_EQ(vue->tarte()->pointes().size(), 5u);
    EXPECT_EQ(vue->nbPointes(), 5);
    EXPECT_EQ(Etiquettes(*vue->tarte()), std::vector<std::uint64_t>(5, QCPointeDeTarteEtiquetteChaineEtPourcentage));

    // A slice chosen in the page; messages that are none do nothing.
    ASSERT_TRUE(PagesEnregistrees::Moteur(*vue->webView()).PosteMessage("tarte", "setSelectedIndex(3)"));
    EXPECT_EQ(vue->tarte()->selectedIndex(), 3);
    EXPECT_EQ(vue->indexSelectionnay(), 3);
    for (const char* m : {"setSelectedIndex(x)", "setSelectedIndex(-2)", "setSelectedIndex()", "effacer"}) {
        PagesEnregistrees::Moteur(*vue->webView()).PosteMessage("tarte", m);
        // Slice 3 was chosen just before, so a badly read index would show as a change to another
        // slice or to none.
        EXPECT_EQ(vue->tarte()->selectedIndex(), 3) << m;
    }
    // A click on the panel's background clears the selection.
    vue->SourisEnfoncee(plat::ui::Point{1, 1});
    // The point (1, 1) lies on the panel, off the pie. -1 stands for no slice, in the pie and in
    // the panel alike.
    EXPECT_EQ(vue->tarte()->selectedIndex(), -1);
    EXPECT_EQ(vue->indexSelectionnay(), -1);
}

// Same path as the categories, with three fixed slices: the future has no occurrence and still
// keeps its slice and its line in the legend.
TEST_F(PanneauxTartes, TheTensesPieItsLegendAndItsToolTip)
{
    auto* vue = dynamic_cast<StatistiquesTempsView*>(panneaux->pretePanneauDetailsAvecNoPrisme(211));
    ASSERT_NE(vue, nullptr);
    EXPECT_TRUE(vue->webViewPret());
    ASSERT_EQ(vue->tarte()->pointes().size(), 3u);
    EXPECT_EQ(Etiquettes(*vue->tarte()), std::vector<std::uint64_t>(3, QCPointeDeTarteEtiquetteChaineEtPourcentage));
    EXPECT_EQ(vue->tarte()->pointes()[2]->chaine(), "futur");
    gAppels.clear();
    vue->rafraichirAffichage();
    const std::vector<std::string> appels = PagesEnregistrees::De(*vue->webView());
    // One initTarte and three setPointe. These calls end after the boolean for the chosen slice,
    // as no tense is left out of the pie.
    ASSERT_EQ(appels.size(), 4u);
    EXPECT_EQ(appels[0], "initTarte()");
    // Without the last argument.
    EXPECT_EQ(appels[2],
              AppelScript("setPointe").Entier(1).Chaine("#2e578b").Chaine("passé").Entier(1).Booleen(false).Texte());
    // The tool tip over the present's slice (3 of 4, from angle 0
    // counter-clockwise): its prism's help.
    const plat::ui::Point c = vue->tarte()->centre();
    // Half the radius to the right and an eighth of it up is an angle of about 14 degrees, well
    // inside the present's slice, which covers 3/4 of the circle, from 0 to 270 degrees.
    const double r = vue->tarte()->rayon() / 2;
    const std::int64_t index = vue->tarte()->indexPointeAtLocation(plat::ui::Point{c.x + r, c.y + r / 4});
    ASSERT_GE(index, 0);
    // The slices follow the prisms from 212 on, so a slice's index plus 212 is its prism.
    const int prisme = 212 + static_cast<int>(index);
    EXPECT_EQ(vue->stringForToolTip(plat::ui::Point{c.x + r, c.y + r / 4}), DonneDescriptionDuPrisme(prisme));
    // A point outside the pie has no slice and gives no help.
    EXPECT_EQ(vue->stringForToolTip(plat::ui::Point{-50, -50}), "");
    ASSERT_TRUE(PagesEnregistrees::Moteur(*vue->webView()).PosteMessage("tarte", "setSelectedIndex(2)"));
    EXPECT_EQ(vue->tarte()->selectedIndex(), 2);
}

TEST_F(PanneauxTartes, TheTensesToolTipRectangleCoversThePieAndFollowsIt)
{
    auto* vue = dynamic_cast<StatistiquesTempsView*>(panneaux->pretePanneauDetailsAvecNoPrisme(211));
    ASSERT_NE(vue, nullptr);
    QCTarte& t = *vue->tarte();
    // Computed anew at each call, since t is captured by reference: after the pie has moved, the
    // same lambda gives the new place.
    const auto rectangle = [&t] {
        return plat::ui::Rect{t.Cadre().x, t.Cadre().y, t.Limites().largeur, t.Limites().hauteur};
    };
    EXPECT_EQ(vue->rectToolTip(), rectangle());
    // A point of a slice, in the panel: that slice's help; outside the
    // pie's rectangle nothing.
    const auto dansPanneau = [&t](plat::ui::Point p) {
        // From the pie's own coordinates to the panel's: take off the origin of its bounds, add
        // the origin of its frame.
        return plat::ui::Point{t.Cadre().x + p.x - t.Limites().x, t.Cadre().y + p.y - t.Limites().y};
    };
    const plat::ui::Point c = t.centre();
    const double r = t.rayon() / 2;
    const plat::ui::Point surPointe{c.x + r, c.y + r / 4};
    // Without this, the comparison on the next line could hold between two empty texts.
    ASSERT_FALSE(vue->stringForToolTip(surPointe).empty());
    EXPECT_EQ(vue->toolTipEnPoint(dansPanneau(surPointe)), vue->stringForToolTip(surPointe));
    EXPECT_EQ(vue->toolTipEnPoint(plat::ui::Point{t.Cadre().x - 1, t.Cadre().y}), "");
    // The pie moved and the panel resized: the rectangle is put back over
    // the pie.
    const plat::ui::Rect avant = vue->rectToolTip();
    t.MetsCadre(plat::ui::Rect{t.Cadre().x + 7, t.Cadre().y - 5, t.Cadre().largeur, t.Cadre().hauteur});
    // Moving the pie does not move the rectangle by itself; it stays behind until the panel is
    // resized.
    EXPECT_EQ(vue->rectToolTip(), avant);
    // The size passed is the panel's present one: the call itself puts the rectangle back, even
    // when nothing grew or shrank.
    vue->resizeWithOldSuperviewSize(plat::ui::Taille{vue->Cadre().largeur, vue->Cadre().hauteur});
    EXPECT_EQ(vue->rectToolTip(), rectangle());
    // The pie was moved without changing size, so the same local point is still on the same slice.
    EXPECT_EQ(vue->toolTipEnPoint(dansPanneau(surPointe)), vue->stringForToolTip(surPointe));
}

// ---- Origins of the words

TEST(PanneauEtymologie, PeriodsLanguagesAndTheirChoice)
{
    PrefsInstallees prefs;
    EtymologieMots table;
    table.MetsNomLangue(1, "le latin");
    table.MetsNomLangue(2, "un arabe");
    table.MetsNomLangue(3, "une langue bantoue");
    // A pointer to a local table, which is why null is installed at the end of the test.
    EtymologieMots::Installe(&table);
    CtrlCorrecteur ctrl;
    ctrl.mesStats.freqEtymo[diacro::InfoLangueIndex{1, 1}] = 4;
    ctrl.mesStats.freqEtymo[diacro::InfoLangueIndex{2, 2}] = 2;
    ctrl.mesStats.freqEtymo[diacro::InfoLangueIndex{2, 3}] = 7;
    ctrl.mesStats.freqEtymo[diacro::InfoLangueIndex{4, 1}] = 1;
    StatistiquesEtymologieView v(plat::ui::Rect{0, 0, 200, 470});
    v.setCtrlCorrecteur(&ctrl);
    v.awakeFromNib();
    ASSERT_EQ(v.tarte()->pointes().size(), 3u);
    EXPECT_EQ(v.tarte()->pointes()[0]->chaine(), "Fonds\nprimitif");
    EXPECT_EQ(v.tarte()->pointes()[1]->chaine(),
              "Cr\xC3\xA9"
              "ations");
    EXPECT_EQ(v.tarte()->pointes()[2]->chaine(), "Emprunts");
    EXPECT_EQ(Etiquettes(*v.tarte()), std::vector<std::uint64_t>(3, QCPointeDeTarteEtiquetteChaineEtPourcentage));
    EXPECT_EQ(v.filtreNaissanceMot(), 0);

    v.rafraichirAffichage();
    // The periods 1, 4, 2 in the slices; the languages by frequency.
    EXPECT_EQ(v.tarte()->pointes()[0]->valeur(), 4);
    EXPECT_EQ(v.tarte()->pointes()[1]->valeur(), 1);
    EXPECT_EQ(v.tarte()->pointes()[2]->valeur(), 9);
    ASSERT_EQ(v.frequences().size(), 3u);
    // The indefinite article of the stored name is removed for the table, but the definite one of
    // "le latin" stays.
    EXPECT_EQ(v.frequences()[0].langue, "langue bantoue");
    EXPECT_EQ(v.frequences()[0].frequence, 7u);
    EXPECT_EQ(v.frequences()[1].langue, "le latin");
    // Without a filter a language is summed over its periods: 4 + 1 for Latin.
    EXPECT_EQ(v.frequences()[1].frequence, 5u);
    EXPECT_EQ(v.frequences()[2].langue, "arabe");
    EXPECT_EQ(v.tableau()->TexteCellule(0, 0), "langue bantoue");
    EXPECT_EQ(v.tableau()->TexteCellule(0, 1), "7");

    // The borrowings' slice: only their languages.
    v.tarte()->setSelectedIndex(2);
    // The filter holds a period, not a slice index; the two happen to be equal for slice 2,
    // whereas slice 1 would give 4.
    EXPECT_EQ(v.filtreSelectionnay(), 2);
    EXPECT_EQ(v.filtreNaissanceMot(), 2);
    ASSERT_EQ(v.frequences().size(), 2u);
    EXPECT_EQ(v.frequences()[0].langue, "langue bantoue");
    // A row chosen: its language for the controller, with the period.
    v.tableau()->CliqueLigne(1, 1);
    // Within period 2, row 0 is language 3 with 7 and row 1 is language 2 with 2.
    EXPECT_TRUE(ctrl.EstLangueChoisie(2));
    EXPECT_FALSE(ctrl.EstLangueChoisie(3));
    // The choice stays selected through a refresh, and is not sent back.
    v.rafraichirAffichage();
    // Checked before the row is dereferenced on the next line. The row is then turned back into
    // its language number, because a refresh may rebuild the rows.
    ASSERT_EQ(v.tableau()->LignesChoisies().size(), 1u);
    EXPECT_EQ(v.frequences()[static_cast<std::size_t>(*v.tableau()->LignesChoisies().begin())].noLangue, 2);
    // No slice: no filter.
    v.tarte()->setSelectedIndex(-1);
    // The filter returns to 0 and the three languages are listed again, Latin included.
    EXPECT_EQ(v.filtreNaissanceMot(), 0);
    EXPECT_EQ(v.frequences().size(), 3u);
    EtymologieMots::Installe(nullptr);
}

// ---- Recurring words

class PanneauMots : public ::testing::Test {
protected:
    void SetUp() override
    {
        // (word, coarse category, frequency)
        const struct {
            std::int32_t numero;
            const char* mot;
            std::uint8_t grossiere;
            unsigned int n;
        } mots[] = {{-1, "chat", 2, 5}, {-2, "le", 0, 9}, {-3, "dort", 1, 3}, {-4, "vite", 4, 2}, {-5, "et", 0, 4}};
        for (const auto& m : mots) {
            ctrl.mesStats.freqMots[sNoMotCateg{m.numero, 45, m.grossiere}] = m.n;
            ctrl.maTableGraphies.Mets(m.numero, UniChaine(m.mot, UniChaine::kCodageUTF8));
        }
        v = std::make_unique<StatistiquesMotsRecurrentsView>(plat::ui::Rect{0, 0, 200, 470});
        v->setCtrlCorrecteur(&ctrl);
        v->awakeFromNib();
        v->rafraichirAffichage();
    }
    std::vector<std::string> Mots() const
    {
        std::vector<std::string> r;
        for (const auto* f : v->lignesAffichees()) r.push_back(f->mot);
        return r;
    }
    // The texts of the ten labels in order, unused ones included as empty strings.
    std::vector<std::string> Etiquettes() const
    {
        std::vector<std::string> r;
        for (const auto* e : v->etiquettes()) r.push_back(e->Titre());
        return r;
    }
    // Looks among all the words counted, whatever the filter. 0 means that the word is absent,
    // which cannot be confused with a word shown, as the labels in use have a tag other than 0.
    long TagDe(const std::string& mot) const
    {
        for (const auto& f : v->frequences())
            if (f.mot == mot) return f.tag;
        return 0;
    }
    PrefsInstallees prefs;
    CtrlCorrecteur ctrl;
    std::unique_ptr<StatistiquesMotsRecurrentsView> v;
};

TEST_F(PanneauMots, TheTableTheTopTenAndTheFilter)
{
    EXPECT_EQ(Mots(), (std::vector<std::string>{"le", "chat", "et", "dort", "vite"}));
    EXPECT_EQ(v->tableau()->TexteCellule(0, 2), "9");
    EXPECT_EQ(v->histogramme()->donnees(), (std::vector<double>{9, 5, 4, 3, 2}));
    ASSERT_EQ(v->etiquettes().size(), 10u);
    // Ten labels from 166 down to 22 make nine steps of 16 units. They exist even when there are
    // fewer words, and stay in place.
    EXPECT_EQ(v->etiquettes()[0]->Cadre().y, 166);
    EXPECT_EQ(v->etiquettes()[9]->Cadre().y, 22);
    // Fewer than ten words: the other labels empty and disabled.
    for (std::size_t j = 0; j < 10; ++j) {
        EXPECT_EQ(v->etiquettes()[j]->EstActif(), j < 5) << j;
        EXPECT_EQ(v->etiquettes()[j]->Tag() != 0, j < 5) << j;
    }
    EXPECT_EQ(Etiquettes(), (std::vector<std::string>{"le", "chat", "et", "dort", "vite", "", "", "", "", ""}));
    // Tag 1: the words of coarse category 0 neither in the table nor in
    // the histogram.
    v->changerFiltre(1);
    EXPECT_EQ(Mots(), (std::vector<std::string>{"chat", "dort", "vite"}));
    EXPECT_EQ(v->histogramme()->donnees(), (std::vector<double>{5, 3, 2}));
    EXPECT_EQ(v->tableau()->NombreLignes(), 3);
    EXPECT_FALSE(v->etiquettes()[3]->EstActif());
    // The filter's tag is not the coarse category itself: tag 1 leaves out category 0, tag 3 keeps
    // category 1, while tags 2 and 4 keep the categories of the same number. 5 and 6 match no word
    // here; 0 and the unknown 9 filter nothing.
    struct Cas {
        long tag;
        std::vector<std::string> mots;
    } cas[] = {{2, {"chat"}},
               {3, {"dort"}},
               {4, {"vite"}},
               {5, {}},
               {6, {}},
               {0, {"le", "chat", "et", "dort", "vite"}},
               {9, {"le", "chat", "et", "dort", "vite"}}};
    for (const Cas& c : cas) {
        // A new filter replaces the old one: "le" comes back at tag 0 after filters that had
        // removed it.
        v->changerFiltre(c.tag);
        EXPECT_EQ(Mots(), c.mots) << c.tag;
    }
}

// Histogram, table and labels are three ways to choose one word, and the controller is told of it.
// Each step starts from the previous choice, so the test also checks that the old word is let go.
TEST_F(PanneauMots, TheSelectionGoesBothWays)
{
    // A bar: its word selected in the table, its label on, the controller
    // told.
    v->histogramme()->setClickedBar(1);
    v->histogramme()->action()(*v->histogramme());
    EXPECT_EQ(v->tagSelectionne(), TagDe("chat"));
    ASSERT_EQ(v->tableau()->LignesChoisies(), (std::set<long>{1}));
    EXPECT_EQ(v->etiquettes()[1]->Etat(), plat::ui::EtatControle::Allume);
    EXPECT_EQ(v->etiquettes()[0]->Etat(), plat::ui::EtatControle::Eteint);
    const sNoMotCateg chat{-1, 45, 2};
    // The key is a local copy, so the controller has to compare contents, not addresses; number,
    // 45 and category must match the entry of the fixture.
    EXPECT_TRUE(ctrl.EstMotChoisi(&chat));
    // A row of the table: the label follows.
    v->tableau()->CliqueLigne(3, 1);
    const sNoMotCateg dort{-3, 45, 1};
    EXPECT_TRUE(ctrl.EstMotChoisi(&dort));
    EXPECT_FALSE(ctrl.EstMotChoisi(&chat));
    EXPECT_EQ(v->etiquettes()[3]->Etat(), plat::ui::EtatControle::Allume);
    EXPECT_EQ(v->etiquettes()[1]->Etat(), plat::ui::EtatControle::Eteint);
    // A label switched off selects nothing.
    v->etiquettes()[3]->MetsEtat(plat::ui::EtatControle::Eteint);
    // A real click changes the label's state before its action runs; the test does the two in that
    // order because the action decides from the state it finds.
    v->etiquetteSelectionnee(*v->etiquettes()[3]);
    EXPECT_TRUE(v->tableau()->LignesChoisies().empty());
    EXPECT_FALSE(ctrl.EstMotChoisi(&dort));
    // A label switched on selects its word; a refresh keeps the choice
    // without telling it back.
    v->etiquettes()[0]->MetsEtat(plat::ui::EtatControle::Allume);
    v->etiquetteSelectionnee(*v->etiquettes()[0]);
    EXPECT_EQ(v->tableau()->LignesChoisies(), (std::set<long>{0}));
    v->rafraichirAffichage();
    EXPECT_EQ(v->tableau()->LignesChoisies(), (std::set<long>{0}));
    EXPECT_EQ(v->etiquettes()[0]->Etat(), plat::ui::EtatControle::Allume);
}

// Hiding the histogram shrinks its container by g and raises its y by the same amount, while the
// table's container grows by g. g is the histogram's height plus 8, so what one gives up the other
// takes.
TEST_F(PanneauMots, TheDisclosureMovesBothContainersInHalfASecond)
{
    const plat::ui::Rect h = v->conteneurHistogramme()->Cadre();
    const plat::ui::Rect t = v->conteneurTableau()->Cadre();
    const double g = v->histogramme()->Cadre().hauteur + 8;
    v->devoileHistogramme(false);
    ASSERT_NE(v->animation(), nullptr);
    EXPECT_DOUBLE_EQ(v->animation()->Duree().count(), 0.5);
    EXPECT_FALSE(v->animation()->EstBloquante());
    const std::vector<plat::ui::AnimationDeVues::Description> d = v->animation()->Descriptions();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].cadreFin, (plat::ui::Rect{h.x, h.y + g, h.largeur, h.hauteur - g}));
    EXPECT_EQ(d[1].cadreFin, (plat::ui::Rect{t.x, t.y, t.largeur, t.hauteur + g}));
    v->devoileHistogramme(true);
    const auto& e = v->animation()->Descriptions();
    // Measured from the start frame of this second animation rather than from h, so the check
    // holds wherever the containers stand when the first one is replaced.
    EXPECT_EQ(e[0].cadreFin,
              (plat::ui::Rect{e[0].cadreDebut.x, e[0].cadreDebut.y - g, h.largeur, e[0].cadreDebut.hauteur + g}));
}

TEST(AppelScriptTexte, TextsAreQuotedAndEscaped)
{
    EXPECT_EQ(AppelScript("f").Texte(), "f()");
    EXPECT_EQ(AppelScript("f").Entier(-3).Booleen(true).Chaine("a").Texte(), "f(-3, true, \"a\")");
    EXPECT_EQ(AppelScript::Litteral("l\"a\\b\n</script>\x01"), "\"l\\\"a\\\\b\\n<\\/script>\\u0001\"");
    EXPECT_EQ(AppelScript::Litteral("\xE2\x80\xA8\xC3\xA9"), "\"\\u2028\xC3\xA9\"");
}

}  // namespace
