// The controls of a shown window as the toolkit's own widgets: a check
// box, radio buttons of one group, a slider, a stepper and a search field,
// each showing the model's state, and what the person does going to the
// model's operations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/Controle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/NatureControle.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/MenuGtk.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::Controle;
using plat::ui::EtatControle;
using plat::ui::GenreControle;
using plat::ui::NatureControle;
using plat::ui::Rect;
using Sorte = plat::ui::gtk::ControleGtk::Sorte;

// A check control by its genre that declares itself a radio through NatureControle, the interface
// that tells the toolkit's side which widget to make. It holds no group logic: keeping one button
// on is left to the action the window sets.
class Radio final : public Controle, public NatureControle {
public:
    explicit Radio(Rect cadre) : Controle(GenreControle::Case, cadre) {}
    NatureControle::Sorte SorteNative() const override { return NatureControle::Sorte::Radio; }
};

// One class for the slider and the stepper, told apart by the kind given at construction. Its
// genre is that of a push button, which gets no widget by itself, so the widget comes from the
// NatureControle side.
class Borne final : public Controle, public NatureControle {
public:
    Borne(Rect cadre, NatureControle::Sorte s, double min, double max)
        : Controle(GenreControle::Bouton, cadre), sorte_(s), min_(min), max_(max)
    {}
    NatureControle::Sorte SorteNative() const override { return sorte_; }
    double MinimumNatif() const override { return min_; }
    double MaximumNatif() const override { return max_; }

private:
    NatureControle::Sorte sorte_;
    double min_, max_;
};

// A search field that keeps its text in a plain member: the widget shows what TexteNatif returns,
// and what is typed comes back through MetsTexteNatif.
class Recherche final : public Controle, public NatureControle {
public:
    explicit Recherche(Rect cadre) : Controle(GenreControle::Champ, cadre) {}
    NatureControle::Sorte SorteNative() const override { return NatureControle::Sorte::Recherche; }
    std::string TexteNatif() const override { return texte; }
    void MetsTexteNatif(const std::string& s) override { texte = s; }
    std::string texte;
};

// A window with each kind of control under test, and a log of the actions that ran. The actions
// capture this, so an instance must stay where it was built; the control pointers are borrowed
// from the window's views and last no longer than it does.
struct FenetreControles {
    FenetreControles() : fenetre(Rect{80, 80, 360, 220})
    {
        fenetre.MetsTitre("Contrôles");
        plat::ui::Vue& contenu = fenetre.VueContenu();
        caseACocher = &contenu.AjouteNouvelle<Controle>(GenreControle::Case, Rect{10, 10, 120, 18});
        caseACocher->MetsTitre("Fort");
        caseACocher->MetsAction([this](Controle&) { actions.push_back("case"); });
        plat::ui::Vue& groupe = contenu.AjouteNouvelle<plat::ui::Vue>(Rect{10, 40, 150, 60}, "matrice");
        // Rows 20 points apart inside the group's own coordinates: y = 0, 20 and 40.
        for (int i = 0; i < 3; ++i) {
            Radio& r = groupe.AjouteNouvelle<Radio>(Rect{0, 20.0 * i, 150, 18});
            r.MetsTitre(i == 0 ? "Tous" : i == 1 ? "Qui" : "Quoi");
            // The matrix's choice: this one alone on.
            r.MetsAction([this, i](Controle&) {
                // Reads radios when the click comes, not when the action is set, so it finds all
                // three although the vector is still being filled here. A click on 1 sets off, on,
                // off. MetsEtat runs no action, so the loop does not call itself again.
                for (int k = 0; k < 3; ++k) radios[k]->MetsEtat(k == i ? EtatControle::Allume : EtatControle::Eteint);
                actions.push_back("radio " + std::to_string(i));
            });
            // Pushed in creation order: the place in radios is the i its action holds.
            radios.push_back(&r);
        }
        // Setting a state or a value from the program logs nothing, so actions is still empty once
        // the window is built.
        radios[0]->MetsEtat(EtatControle::Allume);
        curseur = &contenu.AjouteNouvelle<Borne>(Rect{180, 10, 150, 20}, NatureControle::Sorte::Curseur, 0, 10);
        curseur->MetsValeur(3);
        // The cast drops the fraction, so that 9.0 is logged as "curseur 9".
        curseur->MetsAction([this](Controle& c) { actions.push_back("curseur " + std::to_string(int(c.Valeur()))); });
        pas = &contenu.AjouteNouvelle<Borne>(Rect{180, 40, 60, 24}, NatureControle::Sorte::PasAPas, 1, 5);
        pas->MetsValeur(2);
        pas->MetsAction([this](Controle& c) { actions.push_back("pas " + std::to_string(int(c.Valeur()))); });
        recherche = &contenu.AjouteNouvelle<Recherche>(Rect{180, 80, 150, 24});
        recherche->texte = "carnet";
        // Logs the field's text as it stands when the action runs, which shows that the typed text
        // was stored before the action was called.
        recherche->MetsAction([this](Controle&) { actions.push_back("recherche " + recherche->texte); });
        // The counterexample: a plain control without NatureControle, for which no widget is
        // expected.
        bouton = &contenu.AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{10, 150, 80, 24});
    }
    plat::ui::Fenetre fenetre;
    Controle* caseACocher;
    std::vector<Radio*> radios;
    Borne* curseur;
    Borne* pas;
    Recherche* recherche;
    Controle* bouton;
    // In the order they ran, across all controls: the tests compare the whole list, so an extra or
    // repeated action fails them too.
    std::vector<std::string> actions;
};

class ControlesGtk : public ::testing::Test {
protected:
    // A fatal failure here keeps the test's body from running: without a display the tests fail
    // rather than being skipped.
    void SetUp() override { ASSERT_TRUE(essai_ecran::InstalleBackEnd()) << "no display"; }
};

// The widget standing for a view, or null when the view has none, so that a test can check for
// absence as well.
GtkWidget* W(const plat::ui::Vue& v)
{
    auto* c = plat::ui::gtk::ControleGtk::De(v);
    return c != nullptr ? c->Widget() : nullptr;
}

}  // namespace

TEST_F(ControlesGtk, ChaqueSorteDeControleASonWidgetQuiMontreLEtatDuModele)
{
    FenetreControles e;
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    // The check box and the radio button share one widget type, since GTK 4 draws a grouped check
    // button as a radio; the type alone does not tell them apart.
    const struct {
        const plat::ui::Vue* vue;
        GType type;
    } cas[] = {
        {e.caseACocher, GTK_TYPE_CHECK_BUTTON}, {e.radios[1], GTK_TYPE_CHECK_BUTTON}, {e.curseur, GTK_TYPE_SCALE},
        {e.pas, GTK_TYPE_SPIN_BUTTON},          {e.recherche, GTK_TYPE_SEARCH_ENTRY},
    };
    for (const auto& k : cas) {
        // Must stop the test on null: the next line reads the type's name from the widget, even if
        // only to report a failure.
        ASSERT_NE(W(*k.vue), nullptr);
        EXPECT_TRUE(G_TYPE_CHECK_INSTANCE_TYPE(W(*k.vue), k.type)) << G_OBJECT_TYPE_NAME(W(*k.vue));
    }
    EXPECT_EQ(W(*e.bouton), nullptr) << "a push button stays the model's drawing";
    EXPECT_STREQ(gtk_check_button_get_label(GTK_CHECK_BUTTON(W(*e.caseACocher))), "Fort");
    EXPECT_TRUE(gtk_check_button_get_active(GTK_CHECK_BUTTON(W(*e.radios[0]))));
    EXPECT_FALSE(gtk_check_button_get_active(GTK_CHECK_BUTTON(W(*e.radios[1]))));
    EXPECT_EQ(gtk_range_get_value(GTK_RANGE(W(*e.curseur))), 3);
    EXPECT_EQ(gtk_spin_button_get_value(GTK_SPIN_BUTTON(W(*e.pas))), 2);
    EXPECT_STREQ(gtk_editable_get_text(GTK_EDITABLE(W(*e.recherche))), "carnet");
    // The model changes: the widgets follow, and nothing runs.
    e.caseACocher->MetsEtat(EtatControle::Allume);
    e.caseACocher->MetsActif(false);
    // The one change here that goes through a click, and so the one that runs an action: hence
    // "radio 2" alone in the log at the end.
    e.radios[2]->Clique();
    e.curseur->MetsValeur(7);
    // Polled, so that the test does not depend on the moment the widgets are brought up to date
    // with the model.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return gtk_check_button_get_active(GTK_CHECK_BUTTON(W(*e.caseACocher))) &&
               gtk_check_button_get_active(GTK_CHECK_BUTTON(W(*e.radios[2])));
    }));
    EXPECT_FALSE(gtk_widget_get_sensitive(W(*e.caseACocher)));
    EXPECT_FALSE(gtk_check_button_get_active(GTK_CHECK_BUTTON(W(*e.radios[0]))));
    EXPECT_EQ(gtk_range_get_value(GTK_RANGE(W(*e.curseur))), 7);
    EXPECT_EQ(e.actions, (std::vector<std::string>{"radio 2"}));
    e.fenetre.Ferme();
}

TEST_F(ControlesGtk, CeQueFaitLaPersonneVaAuxOperationsDuModele)
{
    std::string sansTete;
    {
        // Removes the toolkit's factory for a moment and keeps it, so that the same window can be
        // built without widgets as the reference. It has to be put back before the second window
        // is made, or that one would have no widgets either.
        auto gtk = plat::ui::FabriquePairs::Installe(nullptr);
        FenetreControles h;
        h.fenetre.OrdonneDevant();
        sansTete = plat::ui::DumpArbre(h.fenetre);
        h.fenetre.Ferme();
        plat::ui::FabriquePairs::Installe(gtk);
    }
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    FenetreControles e;
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    essai_ecran::Laisse(200ms);
    // Compared before the first click, since the clicks change the states the reference was taken
    // with.
    EXPECT_EQ(plat::ui::DumpArbre(e.fenetre), sansTete) << "the widgets leave the model as it is";
    // A real click on the check box's box switches the model's.
    const Rect c = e.caseACocher->VersFenetre(e.caseACocher->Limites());
    // Seven points in from the left edge, to land on the box itself, and halfway down: for a frame
    // of {10, 10, 120, 18}, the point (17, 19) of the content view.
    ASSERT_TRUE(x.Clique(e.fenetre, {c.x + 7, c.y + c.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return e.caseACocher->Etat() == EtatControle::Allume; }));
    // A real click on «Qui»: the matrix's choice, its group follows.
    const Rect r = e.radios[1]->VersFenetre(e.radios[1]->Limites());
    // The conversion goes through the group's view as well: the group at (10, 40) and the button
    // at y = 20 inside it put the click at (17, 69) of the content view.
    ASSERT_TRUE(x.Clique(e.fenetre, {r.x + 7, r.y + r.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return e.radios[1]->Etat() == EtatControle::Allume; }));
    EXPECT_EQ(e.radios[0]->Etat(), EtatControle::Eteint);
    ASSERT_TRUE(
        essai_ecran::AttendsQue([&] { return !gtk_check_button_get_active(GTK_CHECK_BUTTON(W(*e.radios[0]))); }));
    // The slider and the stepper moved, the search submitted.
    gtk_range_set_value(GTK_RANGE(W(*e.curseur)), 9);
    // Setting a value from code emits the same change signal as a person's move, during the call
    // itself. That is why the model is read below without waiting.
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(W(*e.pas)), 4);
    gtk_editable_set_text(GTK_EDITABLE(W(*e.recherche)), "Carnet");
    // Stands for the Enter key. Setting the text logged no action: the list below holds a single
    // search entry, the one for this signal.
    g_signal_emit_by_name(W(*e.recherche), "activate");
    EXPECT_EQ(e.curseur->Valeur(), 9);
    EXPECT_EQ(e.pas->Valeur(), 4);
    EXPECT_EQ(e.recherche->texte, "Carnet");
    // One entry for each gesture, in order; the radio button switched off by the choice of another
    // adds none.
    EXPECT_EQ(e.actions, (std::vector<std::string>{"case", "radio 1", "curseur 9", "pas 4", "recherche Carnet"}));
    e.fenetre.Ferme();
}

namespace {

// A slider of tick marks only, whose double click puts it in the middle,
// and a stepper that wraps: as the settings panels make them.
class Gradue final : public Controle, public NatureControle {
public:
    // With fewer than two graduations the control moves freely; boucle says whether a step past
    // one bound comes back at the other.
    Gradue(Rect cadre, NatureControle::Sorte s, double min, double max, int graduations, bool boucle)
        : Controle(GenreControle::Bouton, cadre),
          sorte_(s),
          min_(min),
          max_(max),
          graduations_(graduations),
          boucle_(boucle)
    {}
    NatureControle::Sorte SorteNative() const override { return sorte_; }
    double MinimumNatif() const override { return min_; }
    double MaximumNatif() const override { return max_; }
    int GraduationsNatives() const override { return graduations_; }
    bool SeulementGraduationsNatif() const override { return graduations_ > 1; }
    // Brings a value to the nearest mark. From 0 to 10 with 11 marks the step is 10 / 10 = 1, so
    // 3.4 gives 3 and 3.5 gives 4.
    double BorneNative(double v) const override
    {
        // Clamped before rounding, so that a value outside the range ends on the first or last
        // mark: 12 becomes 10.
        v = std::clamp(v, min_, max_);
        // Also guards the division below, where a single mark would make the divisor zero.
        if (graduations_ < 2) return v;
        // One interval fewer than there are marks, as both bounds carry one.
        const double pas = (max_ - min_) / (graduations_ - 1);
        // Rounds the distance from the lower bound, not the value, so that the marks are counted
        // from min_ even when it is not a multiple of the step.
        return min_ + std::round((v - min_) / pas) * pas;
    }
    bool BoucleNative() const override { return boucle_; }
    void DoubleClicNatif() override
    {
        // Counted so that a test can tell that a single click did not come here and that a double
        // click came once.
        ++doubleClics;
        MetsValeur((max_ - min_) * 0.5);
    }
    int doubleClics = 0;

private:
    NatureControle::Sorte sorte_;
    double min_, max_;
    int graduations_;
    bool boucle_;
};

// The marks a scale shows, counted from its children of the toolkit.
int Marques(GtkWidget* echelle)
{
    // Relies on how GTK builds a scale: a child whose CSS name is "marks", with one child for each
    // mark. A scale without marks has no such child and gives 0.
    int n = 0;
    for (GtkWidget* c = gtk_widget_get_first_child(echelle); c != nullptr; c = gtk_widget_get_next_sibling(c))
        if (std::string(gtk_widget_get_css_name(c)) == "marks")
            for (GtkWidget* m = gtk_widget_get_first_child(c); m != nullptr; m = gtk_widget_get_next_sibling(m)) ++n;
    return n;
}

}  // namespace

TEST_F(ControlesGtk, LesGraduationsLeBouclageEtLeDoubleClicSontCeuxDuModele)
{
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    plat::ui::Fenetre f(Rect{80, 80, 320, 120});
    f.MetsTitre("Graduations");
    auto& curseur =
        f.VueContenu().AjouteNouvelle<Gradue>(Rect{10, 10, 200, 24}, NatureControle::Sorte::Curseur, 0, 10, 11, false);
    curseur.MetsValeur(8);
    std::vector<double> clics;
    curseur.MetsAction([&](Controle& c) { clics.push_back(c.Valeur()); });
    // Same range with no graduations: the control case, which must keep the value it is given.
    auto& libre =
        f.VueContenu().AjouteNouvelle<Gradue>(Rect{10, 40, 200, 24}, NatureControle::Sorte::Curseur, 0, 10, 0, false);
    auto& pas =
        f.VueContenu().AjouteNouvelle<Gradue>(Rect{10, 80, 60, 24}, NatureControle::Sorte::PasAPas, 1, 5, 0, true);
    // Starts on the upper bound, so that a single step forward is enough to wrap.
    pas.MetsValeur(5);
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    ASSERT_NE(W(curseur), nullptr);
    EXPECT_EQ(Marques(W(curseur)), 11);
    EXPECT_EQ(Marques(W(libre)), 0);
    EXPECT_TRUE(gtk_spin_button_get_wrap(GTK_SPIN_BUTTON(W(pas))));
    // Moved between two marks: the model's value is a mark's.
    gtk_range_set_value(GTK_RANGE(W(curseur)), 3.4);
    EXPECT_EQ(curseur.Valeur(), 3);
    // The widget was set to 3.4 and now reads 3: the rounded value is written back to it, not just
    // kept in the model.
    EXPECT_EQ(gtk_range_get_value(GTK_RANGE(W(curseur))), 3);
    gtk_range_set_value(GTK_RANGE(W(libre)), 3.4);
    EXPECT_DOUBLE_EQ(libre.Valeur(), 3.4);
    // The stepper past its upper bound comes back to the lower one.
    gtk_spin_button_spin(GTK_SPIN_BUTTON(W(pas)), GTK_SPIN_STEP_FORWARD, 1);
    // From 5, one step on gives 1, not 6 and not a stop at 5.
    EXPECT_EQ(pas.Valeur(), 1);
    // A real single click resets nothing; a real double click on the
    // slider is the model's: the middle.
    const Rect r = curseur.VersFenetre(curseur.Limites());
    // Near the right end, 180 of 200 points, well away from the middle: the 5 expected after the
    // double click cannot then come from where the pointer was.
    ASSERT_TRUE(x.Clique(f, {r.x + 180, r.y + r.hauteur / 2}));
    // Past the double-click time, so that the next press starts anew.
    essai_ecran::Laisse(900ms);
    // Checked after the pause, so that a late reaction to the single click would be caught as
    // well.
    EXPECT_EQ(curseur.doubleClics, 0);
    ASSERT_TRUE(x.Clique(f, {r.x + 180, r.y + r.hauteur / 2}, 2));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return curseur.doubleClics == 1; }));
    // Half of the range from 0 to 10. The model is read at once, as the value is set in the same
    // call that raises the counter; the widget is polled.
    EXPECT_EQ(curseur.Valeur(), 5);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk_range_get_value(GTK_RANGE(W(curseur))) == 5; }));
    f.Ferme();
}

TEST_F(ControlesGtk, UnBoutonDeroulantEstUnGtkDropDownDeSesElements)
{
    plat::ui::Fenetre f(Rect{80, 80, 240, 120});
    auto& d = f.VueContenu().AjouteNouvelle<plat::ui::BoutonDeroulant>(Rect{10, 10, 80, 22});
    for (const char* t : {"$", "\xC2\xA5", "\xC2\xA3", "\xE2\x82\xAC"}) d.AjouteElement(t);
    // Chosen before the action is set and the window shown: the widget must pick up a choice that
    // already exists.
    d.SelectionneIndex(2);
    std::vector<std::string> choix;
    d.MetsAction([&](Controle&) { choix.push_back(d.ElementChoisi()->titre); });
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    GtkWidget* w = W(d);
    ASSERT_NE(w, nullptr);
    // The calls below cast to a drop-down, so anything else has to stop the test here.
    ASSERT_TRUE(GTK_IS_DROP_DOWN(w)) << G_OBJECT_TYPE_NAME(w);
    GListModel* liste = gtk_drop_down_get_model(GTK_DROP_DOWN(w));
    // Asserted rather than expected, because the next line reads the item at index 3.
    ASSERT_EQ(g_list_model_get_n_items(liste), 4u);
    EXPECT_STREQ(gtk_string_list_get_string(GTK_STRING_LIST(liste), 3), "\xE2\x82\xAC");
    EXPECT_EQ(gtk_drop_down_get_selected(GTK_DROP_DOWN(w)), 2u);
    // The program's setting shows, without the action.
    d.SelectionneIndex(0);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk_drop_down_get_selected(GTK_DROP_DOWN(w)) == 0; }));
    EXPECT_TRUE(choix.empty());
    // The pop-up's choice is the model's, with its action.
    gtk_drop_down_set_selected(GTK_DROP_DOWN(w), 3);
    // The selection signal runs during the call above, so the model's index, its title and the
    // action's entry can be read straight away.
    EXPECT_EQ(d.IndexChoisi(), 3);
    EXPECT_EQ(d.Titre(), "\xE2\x82\xAC");
    EXPECT_EQ(choix, (std::vector<std::string>{"\xE2\x82\xAC"}));
    // A disabled pop-up takes no choice: the widget goes back to the model's.
    d.MetsActif(false);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !gtk_widget_get_sensitive(w); }));
    // GTK still accepts a selection set from code on an insensitive widget, which makes it
    // possible to try the refusal: the model stays at 3, the widget is put back to 3 and no action
    // is added.
    gtk_drop_down_set_selected(GTK_DROP_DOWN(w), 1);
    EXPECT_EQ(d.IndexChoisi(), 3);
    EXPECT_EQ(gtk_drop_down_get_selected(GTK_DROP_DOWN(w)), 3u);
    EXPECT_EQ(choix.size(), 1u);
    f.Ferme();
}

namespace {

// A text field that reports the selection of its context clicks and
// offers a menu of its own when it has one; it selects its whole text
// when asked to.
class ChampAMenu final : public Controle, public NatureControle {
public:
    explicit ChampAMenu(Rect cadre) : Controle(GenreControle::Champ, cadre) {}
    NatureControle::Sorte SorteNative() const override { return NatureControle::Sorte::Saisie; }
    std::string TexteNatif() const override { return texte; }
    void MetsTexteNatif(const std::string& s) override { texte = s; }
    // Keeps the edited text and ignores the two positions that come with it.
    void TexteEditeNatif(const std::string& s, std::size_t, std::size_t) override { texte = s; }
    // Adds a start and a length for each report, so that a test can see that a context click told
    // the selection, whether or not a menu follows.
    void SelectionNative(std::size_t debut, std::size_t longueur) override { selections.push_back({debut, longueur}); }
    // Null means that the field has no menu of its own.
    plat::ui::Menu* MenuContextuelNatif() override { return menu; }
    // A request answered once: it gives the whole text as the range, then false until aMontrer is
    // raised again.
    bool SelectionAMontrer(std::size_t& debut, std::size_t& longueur) override
    {
        if (!aMontrer) return false;
        // Lowered as soon as it is answered, otherwise each later question would select the whole
        // text again.
        aMontrer = false;
        debut = 0;
        // A length in bytes, equal to the number of characters for the plain letters used here: 6
        // for "carnet".
        longueur = texte.size();
        return true;
    }
    std::string texte;
    plat::ui::Menu* menu = nullptr;
    bool aMontrer = false;
    std::vector<std::pair<std::size_t, std::size_t>> selections;
};

}  // namespace

TEST_F(ControlesGtk, UnClicDroitSurUnChampOuvreSonMenuEtSaSelectionSeMontre)
{
    using plat::ui::gtk::MenuGtk;
    plat::ui::Fenetre f(Rect{80, 80, 300, 120});
    f.MetsTitre("Champs");
    auto& avec = f.VueContenu().AjouteNouvelle<ChampAMenu>(Rect{10, 10, 200, 24});
    auto& sans = f.VueContenu().AjouteNouvelle<ChampAMenu>(Rect{10, 50, 200, 24});
    avec.texte = "carnet";
    sans.texte = "agenda";
    plat::ui::Menu menu("menuChamp");
    int choisis = 0;
    // The element does not touch the entry. It raises a flag on the field, and the widget's side
    // learns the range by asking SelectionAMontrer.
    menu.AjouteElement("Tout sélectionner").MetsAction([&](plat::ui::ElementMenu&) {
        ++choisis;
        avec.aMontrer = true;
    });
    avec.menu = &menu;
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    gtk_window_present(GTK_WINDOW(plat::ui::gtk::FenetreGtkDe(f)));
    essai_ecran::Laisse(200ms);
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    // Tests for null first, as there is no popover until a context menu has been opened; mapped
    // means that it is really on screen.
    const auto ouvert = [] {
        return MenuGtk::PopoverContextuel() != nullptr && gtk_widget_get_mapped(MenuGtk::PopoverContextuel());
    };

    // The field with a menu: the selection told, then its menu shown.
    const Rect r = avec.VersFenetre(avec.Limites());
    // One click of button 3, the right one, 20 points inside the field.
    ASSERT_TRUE(x.Clique(f, {r.x + 20, r.y + r.hauteur / 2}, 1, 3));
    ASSERT_TRUE(essai_ecran::AttendsQue(ouvert, 5000ms));
    ASSERT_FALSE(avec.selections.empty());
    ASSERT_NE(MenuGtk::Contextuel(), nullptr);
    // Compares addresses: the menu shown is the field's own object, not another with the same
    // elements.
    EXPECT_EQ(&MenuGtk::Contextuel()->MenuModele(), &menu);
    // GTK looks an action up by its full name, group then dot then action, starting from the
    // widget given; the activation below returns false if it finds none.
    const std::string action =
        std::string(MenuGtk::kGroupe) + "." + MenuGtk::Contextuel()->NomAction(*menu.Elements()[0]);
    EXPECT_TRUE(gtk_widget_activate_action(MenuGtk::PopoverContextuel(), action.c_str(), nullptr));
    EXPECT_EQ(choisis, 1);
    // Activating the action from code does not close the popover as picking the item would, so it
    // is closed by hand.
    gtk_popover_popdown(GTK_POPOVER(MenuGtk::PopoverContextuel()));
    ASSERT_TRUE(essai_ecran::AttendsQue([] { return MenuGtk::Contextuel() == nullptr; }, 3000ms));
    // The selection the field made shows in the entry.
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] {
            int debut = 0, fin = 0;
            // The call returns false when nothing is selected; 0 to 6 is the whole of "carnet".
            return gtk_editable_get_selection_bounds(GTK_EDITABLE(W(avec)), &debut, &fin) && debut == 0 && fin == 6;
        },
        3000ms));

    // The field without one: told the selection, no menu of the model's.
    const Rect s = sans.VersFenetre(sans.Limites());
    ASSERT_TRUE(x.Clique(f, {s.x + 20, s.y + s.hauteur / 2}, 1, 3));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !sans.selections.empty(); }, 3000ms));
    // An absence cannot be waited for: this leaves time for a menu to open before checking that
    // none of the model's did.
    essai_ecran::Laisse(200ms);
    EXPECT_EQ(MenuGtk::Contextuel(), nullptr) << "the entry's own menu, not the model's";
    // Closes the menu the entry opened by itself before the window goes.
    x.Touche(XK_Escape);
    f.Ferme();
}
