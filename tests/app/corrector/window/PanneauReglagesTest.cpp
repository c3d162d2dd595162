// The settings panels built from descriptions, and the quick-settings
// panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/ControleBorne.h"
#include "app/corrector/window/CorrectionModulateursView.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/TexoPanneauReglages.h"
#include "app/shell/TexoSearchField.h"
#include "app/shell/TextesBulles.h"
#include "platform/defaults/ValeurPref.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Images.h"
#include "settings/FenPreferences.h"
#include "settings/PrefsMacCocoa.h"
#include "settings/Profil.h"
#include "settings/ValeursPreferences.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/app/corrector/window/FenetreEssai.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using plat::ValeurPref;
using plat::ui::Controle;
using plat::ui::EtatControle;

// The pairs have a const key, so the braces of nested calls go straight to the Dictionnaire
// constructor; one call makes one control description for construirePanneau.
ValeurPref Desc(std::initializer_list<std::pair<const std::string, ValeurPref>> entrees)
{
    return ValeurPref::DeDictionnaire(ValeurPref::Dictionnaire(entrees));
}

ValeurPref Chn(const char* s)
{
    return ValeurPref::Chaine(s);
}

// Returns bare pointers in the order of the content view's subviews. The panel keeps ownership, so
// they are valid only while p lives. Since the panel lays descriptions from the last, index 0 is
// the last description that gave a control.
std::vector<plat::ui::Vue*> Controles(const TexoPanneauReglages& p)
{
    std::vector<plat::ui::Vue*> v;
    for (const auto& c : p.vueContenu()->SousVues()) v.push_back(c.get());
    return v;
}

// Pins the order and the vertical step: the last description is placed first at y 2, and the one
// before it starts a new line because the last one carries NouvelleLigne.
TEST(PanneauReglages, LesDescriptionsSePlacentDeLaDerniereALaPremiere)
{
    TexoPanneauReglages p(plat::ui::Rect{0, 0, 200, 100});
    // A on the same line, then B a switch ending its line.
    const ValeurPref d = ValeurPref::DeTableau({
        Desc({{"Interface", Chn("NSSwitchButton")}, {"Texte", Chn("Avant")}}),
        Desc({{"Interface", Chn("NSSwitchButton")},
              {"Texte", Chn("Apres")},
              {"NouvelleLigne", ValeurPref::Booleen(true)}}),
    });
    // A null window is accepted here: placing the controls, their titles and their help needs no
    // window controller.
    p.construirePanneau(d, nullptr);
    const auto c = Controles(p);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(dynamic_cast<Controle*>(c[0])->Titre(), "Apres");
    EXPECT_EQ(c[0]->Cadre().y, 2);
    // The first line starts at 2 and its switch is 16 high; 4 more separate the lines, so «Avant»
    // lands at 22.
    EXPECT_EQ(c[1]->Cadre().y, 2 + 16 + 2 + 2);
    EXPECT_EQ(c[0]->Cadre().hauteur, 16);
}

// The gap after a control depends on the control just placed, not on the one that follows: none
// after a toggle, 4 after a check box.
TEST(PanneauReglages, UnBoutonImageColleLaCaseSuivante)
{
    TexoPanneauReglages p(plat::ui::Rect{0, 0, 200, 100});
    // Laid from the last: the toggle, then the check box, then a second
    // check box.
    const ValeurPref d = ValeurPref::DeTableau({
        Desc({{"Interface", Chn("NSSwitchButton")}, {"Texte", Chn("deux")}}),
        Desc({{"Interface", Chn("NSSwitchButton")}, {"Texte", Chn("un")}}),
        Desc({{"Interface", Chn("NSToggleButton")}, {"Image", Chn("oeil")}}),
    });
    p.construirePanneau(d, nullptr);
    const auto c = Controles(p);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0]->Cadre().x + c[0]->Cadre().largeur, c[1]->Cadre().x);  // no gap after the toggle
    // The same rule seen from a check box: «un» ends, 4 units pass, then «deux» begins. Both stand
    // on the toggle's line, as no description asks for a new one.
    EXPECT_EQ(c[1]->Cadre().x + c[1]->Cadre().largeur + 4, c[2]->Cadre().x);
    EXPECT_EQ(dynamic_cast<Controle*>(c[0])->NomImage(), "oeil");
}

TEST(PanneauReglages, UnBoutonImageMontreSonImageAlternativeQuandIlEstAllume)
{
    // Both names are registered before the panel is built and drawn, so the toggles refer to
    // images with a known size of 22 by 22.
    plat::ui::Images::Enregistre("oeil-ferme", plat::ui::Taille{22, 22});
    plat::ui::Images::Enregistre("oeil-ouvert", plat::ui::Taille{22, 22});
    TexoPanneauReglages p(plat::ui::Rect{0, 0, 200, 100});
    const ValeurPref d = ValeurPref::DeTableau({
        Desc({{"Interface", Chn("NSToggleButton")},
              {"Image", Chn("oeil-ferme")},
              {"AlternateImage", Chn("oeil-ouvert")}}),
        Desc({{"Interface", Chn("NSToggleButton")}, {"Image", Chn("oeil-ferme")}}),
    });
    p.construirePanneau(d, nullptr);
    const auto c = Controles(p);
    ASSERT_EQ(c.size(), 2u);
    // The order is reversed: c[0] comes from the second description, which has no AlternateImage,
    // and c[1] from the first, which has one.
    auto* sans = dynamic_cast<Controle*>(c[0]);
    auto* avec = dynamic_cast<Controle*>(c[1]);
    ASSERT_NE(sans, nullptr);
    ASSERT_NE(avec, nullptr);
    EXPECT_EQ(avec->NomImageAlternative(), "oeil-ouvert");
    EXPECT_EQ(sans->NomImageAlternative(), "");
    // The images each draws, off then on: the image alone, no check box.
    auto dessinees = [](Controle& b) {
        // A fresh context for each call, so the display list holds this one drawing and the names
        // of an earlier state cannot mix in.
        plat::ui::ContexteDessin ctx;
        b.Dessine(ctx, b.Limites());
        std::vector<std::string> noms;
        for (const auto& e : ctx.Liste()) {
            // EXPECT and not ASSERT: the lambda returns a vector, and a fatal gtest assertion
            // needs a function returning void.
            EXPECT_NE(e.genre, plat::ui::ElementAffichage::Trace) << "no box around a toggle's image";
            if (e.genre == plat::ui::ElementAffichage::Image) noms.push_back(e.texte);
        }
        return noms;
    };
    EXPECT_EQ(dessinees(*avec), std::vector<std::string>{"oeil-ferme"});
    // Each click flips the state, off to on and then on to off, and the drawn image must follow
    // without the panel being built again.
    avec->Clique();
    EXPECT_EQ(avec->Etat(), EtatControle::Allume);
    EXPECT_EQ(avec->NomImageAffichee(), "oeil-ouvert");
    EXPECT_EQ(dessinees(*avec), std::vector<std::string>{"oeil-ouvert"});
    avec->Clique();
    EXPECT_EQ(dessinees(*avec), std::vector<std::string>{"oeil-ferme"});
    // Without an alternate image the toggle keeps its image when on.
    sans->Clique();
    EXPECT_EQ(sans->Etat(), EtatControle::Allume);
    // The empty alternate name falls back to the normal image, so an allumé toggle without one
    // looks the same as when it is off.
    EXPECT_EQ(dessinees(*sans), std::vector<std::string>{"oeil-ferme"});
}

TEST(PanneauReglages, UnChampEstAussiLargeQueSonMaximum)
{
    TexoPanneauReglages p(plat::ui::Rect{0, 0, 200, 100});
    // A single description gives three controls here, this time from left to right: the field, the
    // stepper named by Interface2, then a label holding Texte.
    const ValeurPref d = ValeurPref::DeTableau({Desc({{"Interface", Chn("NSTextField")},
                                                      {"Maximum", ValeurPref::Entier(100)},
                                                      {"Minimum", ValeurPref::Entier(1)},
                                                      {"Interface2", Chn("NSStepper")},
                                                      {"Texte", Chn("mots")}})});
    p.construirePanneau(d, nullptr);
    const auto c = Controles(p);
    ASSERT_EQ(c.size(), 3u);
    plat::ui::Police police;
    police.taille = 11;
    // The width is that of the text "100" in size 11, measured by the installed geometry. The test
    // takes the same measure instead of a fixed number, so it holds whatever geometry is
    // installed.
    EXPECT_EQ(c[0]->Cadre().largeur, plat::ui::GeometrieTexte::Installee().TailleTexte("100", police).largeur);
    // Texte does not become the field's own content; it goes to the label checked further down.
    EXPECT_EQ(dynamic_cast<Controle*>(c[0])->Titre(), "");
    auto* pas = dynamic_cast<ControleBorne*>(c[1]);
    ASSERT_NE(pas, nullptr);
    EXPECT_EQ(pas->sorte(), ControleBorne::Sorte::PasAPas);
    // The stepper touches the field, with no gap, and takes the description's Maximum as its own
    // upper bound.
    EXPECT_EQ(pas->Cadre().x, c[0]->Cadre().x + c[0]->Cadre().largeur);
    EXPECT_EQ(pas->maxValue(), 100);
    EXPECT_EQ(dynamic_cast<Controle*>(c[2])->Titre(), "mots");
    // The label is raised by 3.5 from the line's base of 2, so it sits at 5.5.
    EXPECT_EQ(c[2]->Cadre().y, 2 + 3.5);
}

TEST(PanneauReglages, GenresInconnusEtAidesAbsentes)
{
    TexoPanneauReglages p(plat::ui::Rect{0, 0, 200, 100});
    // Five entries, three controls: the unknown interface kind and the entry that is not a
    // dictionary are passed over without stopping the rest.
    const ValeurPref d = ValeurPref::DeTableau({
        Desc({{"Interface", Chn("NSColorWell")}}),
        Desc({{"Interface", Chn("NSSwitchButton")}, {"Texte", Chn("a")}, {"Aide", Chn("Inconnue")}}),
        Desc({{"Interface", Chn("NSSwitchButton")}, {"Texte", Chn("b")}}),
        Desc({{"Interface", Chn("NSSwitchButton")}, {"Texte", Chn("c")}, {"Aide", Chn("BulleRechFlexions")}}),
        ValeurPref::Chaine("pas une description"),
    });
    p.construirePanneau(d, nullptr);
    const auto c = Controles(p);
    ASSERT_EQ(c.size(), 3u);
    // Read backwards: c[0] is «c» with a known help key, c[1] is «b» with no Aide, c[2] is «a»
    // whose key is not in the table. The last two both give an empty string.
    EXPECT_EQ(p.aide(c[0]), TexoPanneauReglages::aides().at("BulleRechFlexions"));
    EXPECT_EQ(p.aide(c[1]), "");
    EXPECT_EQ(p.aide(c[2]), "");
    // The size of the help table is pinned, so adding or removing a key means changing this number
    // too.
    EXPECT_EQ(TexoPanneauReglages::aides().size(), 27u);
    EXPECT_EQ(TexoPanneauReglages::aides().at("ReglRapidesAlertes"), "Affiche ou non les alertes");
}

// prefs is built after the window fixture's base part but before SetUp runs, and lasts through the
// test body, which reads the settings through Prefs::DonneInstance().
class PanneauReglagesFenetre : public fenetre_essai::FenetreCorrecteur {
protected:
    PrefsInstallees prefs;
};

TEST(PanneauReglages, UnDoubleClicRemetLeCurseurAuMilieu)
{
    struct Cas {
        double min, max;
    };
    for (const Cas& k : {Cas{0, 10}, Cas{10, 20}}) {
        TexoPanneauReglages p(plat::ui::Rect{0, 0, 200, 100});
        p.construirePanneau(ValeurPref::DeTableau({Desc({{"Interface", Chn("NSSlider")},
                                                         {"Texte", Chn("Distance")},
                                                         {"Minimum", ValeurPref::Reel(k.min)},
                                                         {"Maximum", ValeurPref::Reel(k.max)},
                                                         {"Ticks", ValeurPref::Entier(0)},
                                                         {"Variable", Chn("reglagesPrisme_repetitionsEmpan")}})}),
                            nullptr);
        const auto c = Controles(p);
        ASSERT_EQ(c.size(), 2u);
        auto* curseur = dynamic_cast<ControleBorne*>(c[1]);
        ASSERT_NE(curseur, nullptr);
        EXPECT_EQ(c[1]->Cadre().hauteur, 15);
        EXPECT_EQ(c[1]->Cadre().x, c[0]->Cadre().x + c[0]->Cadre().largeur + 4);
        // The setting's name is kept for the slider even though the panel was built without a
        // window.
        EXPECT_EQ(p.reglageDe(curseur), "reglagesPrisme_repetitionsEmpan");
        // Starts at the maximum, away from the middle, so that a reset would show. The second
        // argument of actionSlider is the click count.
        curseur->MetsValeur(k.max);
        // One click resets nothing; two set the middle.
        p.actionSlider(*curseur, 1);
        EXPECT_EQ(curseur->Valeur(), k.max);
        p.actionSlider(*curseur, 2);
        EXPECT_EQ(curseur->Valeur(), 5) << k.min;
    }
}

TEST_F(PanneauReglagesFenetre, LeChampDeRechercheVaALaFenetre)
{
    TexoPanneauReglages p(plat::ui::Rect{0, 0, 200, 100});
    // BulleRechFlexions is a key the help table knows, so the empty help expected below comes from
    // the search field's kind and not from a missing text.
    p.construirePanneau(
        ValeurPref::DeTableau({Desc({{"Interface", Chn("NSSearchField")}, {"Aide", Chn("BulleRechFlexions")}})}),
        cocoa);
    const auto c = Controles(p);
    ASSERT_EQ(c.size(), 1u);
    auto* champ = dynamic_cast<TexoSearchField*>(c[0]);
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(p.aide(champ), "");  // no tool tip, no binding
    EXPECT_EQ(p.reglageDe(champ), "");
}

TEST(PanneauReglagesPreferences, UnDoubleClicSurLeCurseurPasseParLaFenetreDesPreferencesPartagee)
{
    outils_fichiers::DossierTemporaire dossier;
    PrefsMacCocoa reglages("ca.quorel.EssaiCurseur", dossier.Chemin() + "/Preferences", dossier.Chemin() + "/Systeme");
    ASSERT_TRUE(reglages.LisPrefs());
    // The instance is a plain pointer to the local reglages, installed before the window and the
    // preferences are made because they work with the shared settings.
    Prefs::MetsInstance(&reglages);
    {
        Profil profil;
        // Not named again, but it has to live as long as the window is used: the ctrlPrefs()
        // values come from this shared preferences window.
        FenPreferences preferences(reglages, profil);
        CtrlCorrecteur ctrl;
        FenCorrecteurCocoa* cocoa = (new FenCorrecteur(&ctrl))->DonneControleurCocoa();
        ASSERT_NE(cocoa->ctrlPrefs(), nullptr) << "the shared preferences window's values";
        // Set before the panel is built, so the slider must pick up 9 while being made. As 9 is
        // not the middle, both a wrong reset and a missing one would show.
        cocoa->ctrlPrefs()->Mets("reglagesPrisme_sensibiliteSemantique", ValeurPref::Entier(9));
        TexoPanneauReglages p(plat::ui::Rect{0, 0, 200, 100});
        p.construirePanneau(ValeurPref::DeTableau({Desc({{"Interface", Chn("NSSlider")},
                                                         {"Texte", Chn("Sensibilité")},
                                                         {"Minimum", ValeurPref::Entier(0)},
                                                         {"Maximum", ValeurPref::Entier(10)},
                                                         {"Ticks", ValeurPref::Entier(11)},
                                                         {"Variable", Chn("reglagesPrisme_sensibiliteSemantique")}})}),
                            cocoa);
        const auto c = Controles(p);
        ASSERT_EQ(c.size(), 2u);
        auto* curseur = dynamic_cast<ControleBorne*>(c[1]);
        ASSERT_NE(curseur, nullptr);
        // What the toolkit's slider shows of it.
        EXPECT_EQ(curseur->GraduationsNatives(), 11);
        EXPECT_TRUE(curseur->SeulementGraduationsNatif());
        // Eleven ticks over 0 to 10 leave one per whole number, and the slider stops only on
        // ticks, so 3.4 is brought to 3.
        EXPECT_EQ(curseur->BorneNative(3.4), 3);
        EXPECT_EQ(curseur->Valeur(), 9) << "bound to the window's values";
        // A single click resets nothing.
        curseur->Clique();
        // Read from the shared values and not from the slider, to show that a single click wrote
        // nothing through the binding.
        EXPECT_EQ(cocoa->ctrlPrefs()->DonneEntier("reglagesPrisme_sensibiliteSemantique"), 9);
        // The toolkit's double click: the shared value, the slider and the
        // settings' prism record at 5.
        curseur->DoubleClicNatif();
        // The middle of 0 to 10. The reset goes through the window's shared values, and the slider
        // and the installed settings follow from there.
        EXPECT_EQ(cocoa->ctrlPrefs()->DonneEntier("reglagesPrisme_sensibiliteSemantique"), 5);
        EXPECT_EQ(curseur->Valeur(), 5);
        EXPECT_EQ(reglages.mesReglagesPrisme.sensibiliteSemantique, 5);
    }
    // Done after the inner block, so the panel, the controller and the preferences window are gone
    // while the instance was still installed, and before reglages is destroyed, which would leave
    // the pointer dangling.
    Prefs::MetsInstance(nullptr);
}

TEST_F(PanneauReglagesFenetre, LeChampDeRechercheSoumisVaAuDictionnaireDeRechercheDeLaFenetre)
{
    {
        TexoPanneauReglages p(plat::ui::Rect{0, 0, 200, 100});
        p.construirePanneau(ValeurPref::DeTableau({Desc({{"Interface", Chn("NSSearchField")}})}), cocoa);
        // The vector is a temporary, but the field belongs to the panel, so the pointer stays good
        // until the block ends.
        auto* champ = dynamic_cast<TexoSearchField*>(Controles(p).at(0));
        ASSERT_NE(champ, nullptr);
        // Building the panel is enough to make its search field known to the window.
        EXPECT_EQ(cocoa->champRech(), champ);
        // A copy by value, not a reference: compared at the end, it proves that searching left the
        // settings' record alone.
        const _ReglagesPrisme avant = Prefs::DonneInstance()->mesReglagesPrisme;
        // As the toolkit submits it: the whole string, then the click.
        champ->MetsTexteNatif("carnet");
        champ->Clique();
        EXPECT_EQ(cocoa->prismeRecherche(), "carnet");
        // Submitting an empty string is a real submission: it clears the window's search instead
        // of leaving «carnet» in place.
        champ->MetsTexteNatif("");
        champ->Clique();
        EXPECT_EQ(cocoa->prismeRecherche(), "");
        EXPECT_EQ(Prefs::DonneInstance()->mesReglagesPrisme, avant) << "the settings' prism record unchanged";
    }
    // Checked after the block, once the panel is destroyed: the window holds a bare pointer to the
    // field and must drop it, or it would point to freed memory.
    EXPECT_EQ(cocoa->champRech(), nullptr) << "forgotten with its panel";
}

class Modulateurs : public fenetre_essai::FenetreCorrecteur {
protected:
    // The base SetUp comes first, then awakeFromNib prepares the view. The controller is not
    // attached here; a test that needs one calls setCtrlCorrecteur itself.
    void SetUp() override
    {
        FenetreCorrecteur::SetUp();
        vue.awakeFromNib();
    }
    // The order typo, alertes, ambig, hiatus is that of the four values in the _ReglagesRapides
    // initialisers below, so a set and its expected states can be compared place by place.
    std::vector<bool> Etats() const
    {
        std::vector<bool> v;
        for (Controle* b : {vue.boutonTypo(), vue.boutonAlertes(), vue.boutonAmbig(), vue.boutonHiatus()})
            v.push_back(b->Etat() == EtatControle::Allume);
        return v;
    }
    PrefsInstallees prefs;
    // Declared after prefs, so it is destroyed first and the settings outlive the view.
    CorrectionModulateursView vue{plat::ui::Rect{0, 0, 200, 470}};
};

TEST_F(Modulateurs, LesAlertesNeChangentQueLeJeuCourant)
{
    // The two sets differ in three places out of four, so showing the wrong one cannot pass
    // unnoticed.
    ctrl.mesReglagesRapides[0] = _ReglagesRapides{1, 1, 0, 1};
    ctrl.mesReglagesRapides[1] = _ReglagesRapides{0, 1, 1, 0};
    ctrl.monJeuReglages = 0;
    // Attached once the sets and the current index are filled, because the view takes its segment
    // and button states from the controller with no further call.
    vue.setCtrlCorrecteur(&ctrl);
    EXPECT_EQ(vue.segmentChoisi(), 0);
    EXPECT_EQ(Etats(), (std::vector<bool>{true, true, false, true}));
    vue.boutonAlertes()->Clique();
    EXPECT_EQ(ctrl.mesReglagesRapides[0].afficherAlertes, 0);
    EXPECT_EQ(ctrl.mesReglagesRapides[1].afficherAlertes, 1);
    // The click writes to two places, the current set and the settings' documents record; set 1
    // keeps its 1.
    EXPECT_EQ(prefs.prefs.documents.afficherAlertes, 0);
    // The other set shows its own states.
    vue.segment(1)->Clique();
    EXPECT_EQ(ctrl.monJeuReglages, 1);
    EXPECT_EQ(Etats(), (std::vector<bool>{false, true, true, false}));
    vue.segment(0)->Clique();
    // Coming back to set 0 shows the change made earlier: {1, 1, 0, 1} has become {1, 0, 0, 1}, so
    // the sets are kept in the controller and not in the buttons.
    EXPECT_EQ(Etats(), (std::vector<bool>{true, false, false, true}));
}

TEST_F(Modulateurs, AidesDesImagesEtDesSegments)
{
    // The text is copied into a std::string within the same expression, so nothing keeps the
    // borrowed C string afterwards.
    auto utf8 = [](int n) { return std::string(DonneTexteBulle(n).PreteCString(UniChaine::kCodageUTF8)); };
    EXPECT_EQ(vue.aide(vue.segment(0)), utf8(87));
    EXPECT_EQ(vue.aide(vue.segment(1)), utf8(88));
    // The button itself has no help; the image and label beside it carry the text, as the count
    // below shows.
    EXPECT_EQ(vue.aide(vue.boutonTypo()), "");
    int trouvees = 0;
    for (const auto& v : vue.SousVues())
        if (!vue.aide(v.get()).empty()) ++trouvees;
    // Counts the view's direct subviews with a help text, so giving one more of them a text
    // changes this number.
    EXPECT_EQ(trouvees, 8);  // the four images and four labels
    // The same sentence as the panel's help table gives under ReglRapidesAlertes; a change to one
    // has to be made in both.
    EXPECT_EQ(utf8(53), "Affiche ou non les alertes");
}

}  // namespace
