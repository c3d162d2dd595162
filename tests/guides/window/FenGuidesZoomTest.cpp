// Tests of the guides window's text size, gestures and printing: the zoom
// commands and the stored factor, the factor read back (any value, clamped),
// the sizes of the results rows, the guides' font, the swipes, and the
// print with its header and footer and the scroll point kept.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/shell/TexoSliderZoom.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/OperationImpression.h"
#include "platform/web/MoteurWebSansTete.h"
#include "platform/web/PreferencesWeb.h"
#include "tests/guides/window/EssaiFenGuides.h"

namespace {

class Zoom : public FenGuidesEssai {
protected:
    void SetUp() override
    {
        dossier = std::filesystem::temp_directory_path() / ("j298-zoom-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier);
        defauts = std::make_unique<plat::PreferencesUtilisateur>("com.elvorin.essai", dossier.string());
        FenGuides::MetsPreferencesUtilisateur(defauts.get());
        FenGuidesEssai::SetUp();
        ASSERT_NE(fen->sliderZoom(), nullptr);
    }
    void TearDown() override
    {
        FenGuidesEssai::TearDown();
        FenGuides::MetsPreferencesUtilisateur(nullptr);
        defauts.reset();
        std::filesystem::remove_all(dossier);
    }
    std::optional<std::int64_t> Facteur() const
    {
        const auto* groupe = defauts->DonneDictionnaire("guides");
        if (groupe == nullptr || groupe->count("facteurDeAgrandissement") == 0) return std::nullopt;
        return groupe->at("facteurDeAgrandissement").DonneEntier();
    }
    // A new window over the stored value.
    void Rouvre(plat::ValeurPref valeur)
    {
        plat::ValeurPref::Dictionnaire groupe;
        groupe["autre"] = plat::ValeurPref::Entier(7);
        groupe["facteurDeAgrandissement"] = std::move(valeur);
        defauts->Mets("guides", plat::ValeurPref::DeDictionnaire(std::move(groupe)));
        fen.reset();
        fen = FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
        ASSERT_NE(fen, nullptr);
    }
    plat::web::MoteurWebSansTete& Moteur()
    {
        return static_cast<plat::web::MoteurWebSansTete&>(fen->webView().Moteur());
    }

    std::filesystem::path dossier;
    std::unique_ptr<plat::PreferencesUtilisateur> defauts;
};

TEST_F(Zoom, AugmenterPuisDiminuerRevientAuMemeFacteurDefautDonneUn)
{
    TexoSliderZoom& s = *fen->sliderZoom();
    EXPECT_FLOAT_EQ(s.FloatValue(), 0);
    EXPECT_DOUBLE_EQ(fen->webView().MultiplicateurTexte(), 1);
    fen->zoomAugmenter();
    EXPECT_NEAR(fen->webView().MultiplicateurTexte(), std::exp(0.2), 1e-6);
    EXPECT_NEAR(fen->tailleZoom(), 0.2, 1e-6);
    fen->zoomDiminuer();
    EXPECT_NEAR(fen->webView().MultiplicateurTexte(), 1, 1e-6);
    fen->zoomAugmenter();
    fen->zoomAugmenter();
    fen->zoomDefaut();
    EXPECT_DOUBLE_EQ(fen->webView().MultiplicateurTexte(), 1);
    // A pinch adds its magnification.
    fen->magnifyWithEvent(0.3);
    EXPECT_NEAR(fen->webView().MultiplicateurTexte(), std::exp(0.3), 1e-6);
    // The rows follow: e^v times the small system size, and times 30.
    EXPECT_EQ(fen->grandeurPoliceRecherche(), static_cast<int>(std::exp(0.3f) * 11));
    EXPECT_EQ(fen->grandeurLigneRecherche(), static_cast<int>(std::exp(0.3f) * 30));
    EXPECT_EQ(fen->listeRecherche().HauteurLigne(), fen->grandeurLigneRecherche());
    fen->metsVedette("heure");
    ASSERT_FALSE(fen->resultatsRecherche().empty());
    const plat::ui::TexteAttribue guide = fen->resultatsRecherche().front()->guide();
    const auto& police = guide.AttributsA(0).Attributs().police;
    ASSERT_TRUE(police.has_value());
    EXPECT_EQ(police->taille, fen->grandeurPoliceRecherche());
}

TEST_F(Zoom, LeFacteurStockeVaDeZeroAuMinimumACentAuMaximumEtGardeLesAutresCles)
{
    TexoSliderZoom& s = *fen->sliderZoom();
    plat::ValeurPref::Dictionnaire groupe;
    groupe["autre"] = plat::ValeurPref::Entier(7);
    defauts->Mets("guides", plat::ValeurPref::DeDictionnaire(groupe));
    s.SetDoubleValue(s.MaxValue());
    fen->changerTaille();
    EXPECT_EQ(Facteur(), 100);
    EXPECT_EQ(defauts->DonneDictionnaire("guides")->at("autre").DonneEntier(), 7);
    s.SetDoubleValue(s.MinValue());
    fen->changerTaille();
    EXPECT_EQ(Facteur(), 0);
    // A change within the threshold is neither applied nor stored.
    defauts->Enleve("guides");
    s.SetDoubleValue(s.MinValue() + 0.001);
    fen->changerTaille();
    EXPECT_EQ(Facteur(), std::nullopt);
    EXPECT_NEAR(fen->webView().MultiplicateurTexte(), std::exp(static_cast<float>(s.MinValue())), 1e-6);
}

TEST_F(Zoom, UnFacteurReluDeNImporteQuelleValeurResteDansLaGlissiere)
{
    const double min = fen->sliderZoom()->MinValue(), max = fen->sliderZoom()->MaxValue();
    ASSERT_LT(min, max);
    struct Cas {
        plat::ValeurPref valeur;
        double attendu;
    };
    const std::vector<Cas> cas = {
        {plat::ValeurPref::Entier(100), max},
        {plat::ValeurPref::Entier(0), min},
        {plat::ValeurPref::Entier(50), (max - min) / 2 + min},
        {plat::ValeurPref::Entier(-40), min},
        {plat::ValeurPref::Entier(1'000'000'000), max},
        {plat::ValeurPref::Reel(25.0), (max - min) / 4 + min},
        {plat::ValeurPref::Reel(NAN), 0},
        {plat::ValeurPref::Chaine("100"), 0},
        {plat::ValeurPref::Booleen(true), 0},
    };
    for (const Cas& c : cas) {
        Rouvre(c.valeur);
        EXPECT_NEAR(fen->sliderZoom()->DoubleValue(), c.attendu, 1e-5);
        EXPECT_NEAR(fen->webView().MultiplicateurTexte(), std::exp(fen->sliderZoom()->FloatValue()), 1e-5);
        EXPECT_NEAR(fen->tailleZoom(), c.attendu, 1e-5);
    }
}

// A geometry whose lines are taller than the fixed metrics' (a real font
// at 1.75 times its size), the rest laid out as they are.
class LignesHautes final : public plat::ui::GeometrieTexte {
public:
    double HauteurLigne(const plat::ui::Police& police) const override
    {
        return police.taille * (police.gras ? 1.8 : 1.75);
    }
    std::vector<plat::ui::FragmentLigne> FragmentsLignes(const std::string& s, const plat::ui::Police& p,
                                                         double largeur) const override
    {
        return fixes_.FragmentsLignes(s, p, largeur);
    }
    std::vector<plat::ui::Rect> RectanglesGlyphes(const std::string& s, const plat::ui::Police& p, double largeur,
                                                  long debut, long longueur) const override
    {
        return fixes_.RectanglesGlyphes(s, p, largeur, debut, longueur);
    }
    long IndexEnPoint(const std::string& s, const plat::ui::Police& p, double largeur,
                      plat::ui::Point pt) const override
    {
        return fixes_.IndexEnPoint(s, p, largeur, pt);
    }

private:
    plat::ui::MetriquesFixes fixes_;
};

// The results rows hold the context's two lines (the bold title over the
// context) in the font as measured: 30 points at the normal size while two
// lines fit in them, the two lines' height when the font is taller.
TEST_F(Zoom, UneLigneDeResultatsTientLesDeuxLignesDeSaPolice)
{
    // The fixed metrics: two lines of 11 points fit in 30.
    EXPECT_EQ(fen->grandeurLigneRecherche(), 30);
    EXPECT_EQ(fen->listeRecherche().HauteurLigne(), 30);

    struct Geometrie {
        std::shared_ptr<const plat::ui::GeometrieTexte> ancienne =
            plat::ui::GeometrieTexte::Installe(std::make_shared<LignesHautes>());
        ~Geometrie() { plat::ui::GeometrieTexte::Installe(ancienne); }
    } hautes;
    fen.reset();
    fen = FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
    ASSERT_NE(fen, nullptr);
    // 11 × 1.8 + 11 × 1.75 = 39.05.
    EXPECT_EQ(fen->grandeurLigneRecherche(), 40);
    EXPECT_EQ(fen->listeRecherche().HauteurLigne(), 40);
    // Larger text, larger rows: the font of int(e^0.2 × 11) = 13 points.
    fen->zoomAugmenter();
    EXPECT_EQ(fen->grandeurPoliceRecherche(), 13);
    EXPECT_EQ(fen->grandeurLigneRecherche(), static_cast<int>(std::ceil(13 * 1.8 + 13 * 1.75)));
    EXPECT_EQ(fen->listeRecherche().HauteurLigne(), fen->grandeurLigneRecherche());
    // The rows laid out at that height: the second row starts below the
    // first one's two lines.
    fen->controlTextDidChange("accord");
    ASSERT_GE(fen->resultatsRecherche().size(), 2u);
    const plat::ui::Rect r0 = fen->listeRecherche().RectDeLigne(0), r1 = fen->listeRecherche().RectDeLigne(1);
    EXPECT_GE(r1.y - r0.y, 13 * 1.8 + 13 * 1.75);
    fen.reset();
}

TEST_F(Zoom, LaPoliceDesGuidesVientDesReglages)
{
    const auto& p = plat::web::PreferencesWeb::PourIdentifiant(fen->webView().IdentifiantPreferences());
    EXPECT_EQ(p.policeStandard, "Cochin");
    EXPECT_EQ(p.taillePolice, prefs.DonneTaillePolice(2) * 4 / 3);
}

TEST_F(Zoom, UnBalayageVerticalNeNaviguePasUnHorizontalNegatifAvance)
{
    fen->AfficheArticle(716, {});
    fen->AfficheArticle(136, {});
    fen->cmdNaviguer(FenGuides::SensNavigation::Reculer);
    EXPECT_EQ(RegleCourante(), 716);
    fen->swipeWithEvent(-1, 3);
    fen->swipeWithEvent(2, -2);
    EXPECT_EQ(RegleCourante(), 716);
    // A scroll without a gesture phase is no swipe.
    fen->scrollWheel(-4, 0, false);
    EXPECT_EQ(RegleCourante(), 716);
    fen->scrollWheel(-4, 1, true);
    EXPECT_EQ(RegleCourante(), 136);
    fen->swipeWithEvent(3, 0.5);
    EXPECT_EQ(RegleCourante(), 716);
    EXPECT_TRUE(fen->wantsForwardedScrollEventsForAxis(true));
    EXPECT_FALSE(fen->wantsForwardedScrollEventsForAxis(false));
}

// What the touchpad's gestures over the article reach: the web view's
// delegate takes a swipe wider than high (history) and a pinch (the zoom
// slider); a vertical swipe, or a pinch of no finite value, is left to the
// view.
TEST_F(Zoom, LesGestesDuPaveTactileSurLArticlePassentParLaFenetre)
{
    fen->AfficheArticle(716, {});
    fen->AfficheArticle(136, {});
    plat::web::DelegueInterfaceWeb* delegue = fen->webView().DelegueInterface();
    ASSERT_NE(delegue, nullptr);
    plat::web::VueWeb& vue = fen->webView();
    struct Balayage {
        double dx, dy;
        bool pris;
        int regle;
    };
    const Balayage balayages[] = {
        {0, 400, false, 136},     // down: the page's
        {120, -300, false, 136},  // more high than wide
        {300, 40, true, 716},     // fingers to the right: back
        {-300, 20, true, 136},    // to the left: forward
        {-80, 80, false, 136},    // as wide as high
    };
    for (const Balayage& b : balayages) {
        EXPECT_EQ(delegue->webViewSwipe(vue, b.dx, b.dy), b.pris) << b.dx << " " << b.dy;
        EXPECT_EQ(RegleCourante(), b.regle) << b.dx << " " << b.dy;
    }
    TexoSliderZoom* zoom = fen->sliderZoom();
    ASSERT_NE(zoom, nullptr);
    zoom->SetFloatValue(0);
    fen->changerTaille();
    EXPECT_TRUE(delegue->webViewMagnify(vue, 0.3));
    EXPECT_NEAR(zoom->FloatValue(), 0.3, 1e-5);
    EXPECT_NEAR(fen->webView().MultiplicateurTexte(), std::exp(0.3f), 1e-4);
    EXPECT_TRUE(delegue->webViewMagnify(vue, -0.1));
    EXPECT_NEAR(zoom->FloatValue(), 0.2, 1e-5);
    EXPECT_FALSE(delegue->webViewMagnify(vue, std::nan("")));
    EXPECT_FALSE(delegue->webViewMagnify(vue, HUGE_VAL));
    EXPECT_NEAR(zoom->FloatValue(), 0.2, 1e-5);
    // However wide the pinch, the slider keeps its range.
    for (int i = 0; i < 50; ++i) delegue->webViewMagnify(vue, 0.5);
    EXPECT_NEAR(zoom->FloatValue(), zoom->MaxValue(), 1e-5);
    EXPECT_NEAR(fen->webView().MultiplicateurTexte(), std::exp(static_cast<float>(zoom->MaxValue())), 1e-4);
    // So do the menu's commands, pressed past either end.
    for (int i = 0; i < 60; ++i) fen->zoomDiminuer();
    EXPECT_NEAR(zoom->FloatValue(), zoom->MinValue(), 1e-5);
    for (int i = 0; i < 60; ++i) fen->zoomAugmenter();
    EXPECT_NEAR(zoom->FloatValue(), zoom->MaxValue(), 1e-5);
}

TEST_F(Zoom, ImprimerGardeLaPartieMontreeEtEnTeteAvecTitreEtPage)
{
    std::string position = "0,512";
    std::vector<std::string> defilements;
    Moteur().EnregistreFonction("window.scrollX+','+window.scrollY", [&](const std::string&) { return position; });
    Moteur().EnregistreFonction("window.scrollTo", [&](const std::string& a) {
        defilements.push_back(a);
        return std::string();
    });
    fen->AfficheArticle(716, {});
    EXPECT_TRUE(fen->impressionEstActive());
    std::vector<std::string> pages;
    const auto ancienne =
        plat::ui::OperationImpression::InstalleImprimante([&](const plat::ui::OperationImpression& op) {
            for (size_t i = 0; i < op.Pages().size(); ++i) pages.push_back(op.PageSVG(i));
        });
    position = "0,512";
    fen->print();
    // The print may change the scroll: it comes back to where it was.
    EXPECT_FALSE(defilements.empty());
    if (!defilements.empty()) {
        EXPECT_EQ(defilements.back(), "0,512");
    }
    EXPECT_TRUE(fen->affichageAutomatique());
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages.front().find("Page 1"), std::string::npos);
    EXPECT_NE(pages.front().find(fen->webView().TitrePage()), std::string::npos) << fen->webView().TitrePage();
    plat::ui::OperationImpression::InstalleImprimante(ancienne);
    // The results tab prints nothing.
    fen->metsVedette("heure");
    EXPECT_FALSE(fen->impressionEstActive());
}

TEST_F(Zoom, AvecUneEchelleDeUnDemiEnTeteEtPiedFontQuaranteDansLaPage)
{
    plat::ui::InfoImpression& info = plat::ui::InfoImpression::Partagee();
    const double echelle = info.echelle;
    info.echelle = 0.5;
    EXPECT_DOUBLE_EQ(fen->hauteurEnTeteImpression(), 40);
    EXPECT_DOUBLE_EQ(fen->hauteurPiedImpression(), 40);
    EXPECT_DOUBLE_EQ(fen->webView().HauteurEnTeteImpression(), 40);
    info.echelle = 1;
    EXPECT_DOUBLE_EQ(fen->hauteurEnTeteImpression(), 20);
    info.echelle = echelle;
}

}  // namespace
