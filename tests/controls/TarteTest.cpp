// Tests of the pie chart: angles, drawing, labels, hit test and selection
// with its notifications and animations.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "controls/QCTarte.h"
#include "platform/foundation/CentreNotifications.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using plat::ui::ContexteDessin;
using plat::ui::Couleur;
using plat::ui::ElementAffichage;
using plat::ui::Point;
using plat::ui::Rect;
using plat::ui::SegmentChemin;

std::shared_ptr<QCPointeDeTarte> Pointe(std::int64_t valeur, std::uint64_t etiquette = 0, Couleur c = {1, 0, 0, 1})
{
    auto p = std::make_shared<QCPointeDeTarte>();
    p->setValeur(valeur);
    p->setEtiquette(etiquette);
    p->setCouleur(c);
    return p;
}

std::vector<const ElementAffichage*> DeGenre(const ContexteDessin& c, ElementAffichage::Genre g)
{
    std::vector<const ElementAffichage*> v;
    for (const auto& e : c.Liste()) {
        if (e.genre == g) v.push_back(&e);
    }
    return v;
}

// The notifications of one pie: (name, index) in order.
class Ecouteur {
public:
    explicit Ecouteur(const QCTarte& tarte)
    {
        auto& centre = plat::CentreNotifications::ParDefaut();
        for (const char* nom : {kTarteSelectionWillChange, kTarteSelectionDidChange}) {
            ids_.push_back(centre.AjouteObservateur(nom, &tarte, [this](const plat::Notification& n) {
                const auto& infos = std::any_cast<const InfosSelectionTarte&>(n.infos);
                recus.emplace_back(n.nom, infos.index);
            }));
        }
    }
    ~Ecouteur()
    {
        for (auto id : ids_) plat::CentreNotifications::ParDefaut().RetireObservateur(id);
    }
    std::vector<std::pair<std::string, std::int64_t>> recus;

private:
    std::vector<plat::CentreNotifications::IdObservateur> ids_;
};

class TarteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* v = std::getenv("LC_ALL")) ancienLcAll_ = v;
        setenv("LC_ALL", "fr_FR.UTF-8", 1);
    }
    void TearDown() override
    {
        if (ancienLcAll_.empty()) {
            unsetenv("LC_ALL");
        } else {
            setenv("LC_ALL", ancienLcAll_.c_str(), 1);
        }
    }
    // Runs the work scheduled for the next pass (the click, then the
    // animations, each blocking until its end).
    void TourSuivant() { horloge_.horloge->Avance(std::chrono::steady_clock::duration::zero()); }

    testui::HorlogeFactice horloge_;
    std::string ancienLcAll_;
};

TEST_F(TarteTest, CentreEtRayon)
{
    QCTarte tarte(Rect{0, 0, 200, 120});
    EXPECT_EQ(tarte.rayon(), 47);
    EXPECT_EQ(tarte.centre(), (Point{100, 60}));
    EXPECT_FALSE(tarte.mouseDownCanMoveWindow());
}

TEST_F(TarteTest, UnePointeDuToutEstUnDisqueEntierA100Pourcent)
{
    QCTarte tarte(Rect{0, 0, 200, 200});
    tarte.ajoutePointe(Pointe(42, QCPointeDeTarteEtiquettePourcentage));
    ASSERT_EQ(tarte.angles().size(), 1u);
    EXPECT_EQ(tarte.angles()[0], (std::pair<float, float>{0, 360}));
    ContexteDessin c;
    tarte.Dessine(c, tarte.Limites());
    const auto remplis = DeGenre(c, ElementAffichage::Remplis);
    ASSERT_EQ(remplis.size(), 2u);  // with the shadow, then without
    const auto& segs = remplis[1]->chemin.Segments();
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[1].genre, SegmentChemin::Arc);
    EXPECT_EQ(segs[1].angleDebut, 0);
    EXPECT_EQ(segs[1].angleFin, 360);
    const auto textes = DeGenre(c, ElementAffichage::Texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0]->texte, "100,0\u00a0%");
    EXPECT_EQ(textes[0]->police.nom, "system");
    EXPECT_EQ(textes[0]->couleur, Couleur::Blanc());
    // The SVG shows the disc whole.
    EXPECT_NE(c.EcrisSVG({200, 200}).find(" A87 87 0 0 1 13 100 A87 87 0 0 1 187 100"), std::string::npos);
}

TEST_F(TarteTest, OmbreEnDeuxPassesEtEtiquettesApres)
{
    QCTarte tarte(Rect{0, 0, 200, 200});
    tarte.ajoutePointe(Pointe(1, QCPointeDeTarteEtiquetteChaine));
    tarte.pretePointe(0).setChaine("Orthographe");
    tarte.ajoutePointe(Pointe(3, QCPointeDeTarteEtiquetteChaineEtPourcentage, {0, 0, 1, 1}));
    tarte.pretePointe(1).setChaine("Grammaire");
    ContexteDessin c;
    tarte.Dessine(c, tarte.Limites());
    std::vector<ElementAffichage::Genre> genres;
    for (const auto& e : c.Liste()) genres.push_back(e.genre);
    using E = ElementAffichage;
    const std::vector<ElementAffichage::Genre> attendus = {
        E::Sauve,     E::MetsOmbre, E::Remplis,  E::Remplis, E::Restaure,  E::Remplis, E::Remplis, E::Sauve,
        E::MetsOmbre, E::Texte,     E::Restaure, E::Sauve,   E::MetsOmbre, E::Texte,   E::Restaure};
    EXPECT_EQ(genres, attendus);
    EXPECT_EQ(c.Liste()[1].ombre, (plat::ui::Ombre{2, -2, 5, Couleur::Noir(2.0 / 3)}));
    EXPECT_EQ(c.Liste()[8].ombre, (plat::ui::Ombre{1, -1, 3, Couleur::Noir(1.0 / 3)}));
    EXPECT_EQ(c.Liste()[9].texte, "Orthographe");
    EXPECT_EQ(c.Liste()[13].texte, "Grammaire\n75,0\u00a0%");
}

TEST_F(TarteTest, PointeNulleNiDessineeNiEtiqueteeMaisGardeSonIndex)
{
    QCTarte tarte(Rect{0, 0, 200, 200});
    tarte.ajoutePointe(Pointe(0, QCPointeDeTarteEtiquettePourcentage));
    tarte.ajoutePointe(Pointe(5, QCPointeDeTarteEtiquettePourcentage));
    ContexteDessin c;
    tarte.Dessine(c, tarte.Limites());
    EXPECT_EQ(DeGenre(c, ElementAffichage::Remplis).size(), 2u);
    EXPECT_EQ(DeGenre(c, ElementAffichage::Texte).size(), 1u);
    EXPECT_EQ(tarte.indexPointeAtLocation({150, 100}), 1);
    EXPECT_EQ(tarte.pointeAtLocation({150, 100}), &tarte.pretePointe(1));
}

TEST_F(TarteTest, EtiquetteGardeeDansLaVueEtCoupeeASaTaille)
{
    // A slice around angle 0 whose label would pass the right edge.
    QCTarte tarte(Rect{0, 0, 60, 60});
    tarte.ajoutePointe(Pointe(1, QCPointeDeTarteEtiquetteChaine));
    tarte.ajoutePointe(Pointe(99));
    tarte.pretePointe(0).setChaine("Une légende bien plus longue que la vue");
    ContexteDessin c;
    tarte.Dessine(c, tarte.Limites());
    auto textes = DeGenre(c, ElementAffichage::Texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0]->rect.x, 0);
    EXPECT_EQ(textes[0]->rect.largeur, 60);  // clipped to the view
    EXPECT_GE(textes[0]->rect.y, 0);
    EXPECT_LE(textes[0]->rect.y + textes[0]->rect.hauteur, 60);

    // A label that fits but would pass the right edge is moved inside:
    // 12 characters of 5.5 points, anchored at 50 + 0.65 × 37 × cos 18°.
    QCTarte haute(Rect{0, 0, 100, 300});
    haute.ajoutePointe(Pointe(1, QCPointeDeTarteEtiquetteChaine));
    haute.ajoutePointe(Pointe(9));
    haute.pretePointe(0).setChaine("Orthographes");
    ContexteDessin c2;
    haute.Dessine(c2, haute.Limites());
    textes = DeGenre(c2, ElementAffichage::Texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0]->rect.largeur, 66);
    EXPECT_EQ(textes[0]->rect.x, 34);
}

TEST_F(TarteTest, TotalNulDisqueGrisEtClicsIgnores)
{
    QCTarte tarte(Rect{0, 0, 100, 100});
    tarte.ajoutePointe(Pointe(0));
    Ecouteur ecoute(tarte);
    ContexteDessin c;
    tarte.Dessine(c, tarte.Limites());
    const auto remplis = DeGenre(c, ElementAffichage::Remplis);
    ASSERT_EQ(remplis.size(), 2u);
    EXPECT_EQ(remplis[0]->couleur, (Couleur{2.0 / 3, 2.0 / 3, 2.0 / 3, 1}));
    EXPECT_EQ(remplis[1]->couleur, remplis[0]->couleur);
    tarte.SourisEnfoncee({50, 50});
    TourSuivant();
    EXPECT_TRUE(ecoute.recus.empty());
    EXPECT_TRUE(horloge_.horloge->Vide());
}

TEST_F(TarteTest, ClicsSelectionnentPuisDeselectionnentAvecLesDeuxNotifications)
{
    QCTarte tarte(Rect{0, 0, 200, 200});
    tarte.ajoutePointe(Pointe(1));  // 0 to 90 degrees
    tarte.ajoutePointe(Pointe(3));  // 90 to 360
    Ecouteur ecoute(tarte);
    using R = std::vector<std::pair<std::string, std::int64_t>>;

    // Beside the pie, nothing selected: both with -1.
    tarte.SourisEnfoncee({1, 1});
    EXPECT_TRUE(ecoute.recus.empty());  // the next pass does it
    TourSuivant();
    EXPECT_EQ(ecoute.recus, (R{{kTarteSelectionWillChange, -1}, {kTarteSelectionDidChange, -1}}));
    ecoute.recus.clear();

    // On slice 0: it comes out.
    tarte.SourisEnfoncee({130, 130});
    TourSuivant();
    EXPECT_EQ(ecoute.recus, (R{{kTarteSelectionWillChange, 0}, {kTarteSelectionDidChange, 0}}));
    EXPECT_EQ(tarte.selectedIndex(), 0);
    EXPECT_EQ(tarte.ValeurArbre(), "0");
    EXPECT_EQ(tarte.pretePointe(0).pourcentageExtraction(), 1.0f);
    ecoute.recus.clear();

    // On slice 1: 0 goes back first, then 1 comes out.
    std::vector<std::pair<float, float>> extractions;
    horloge_.pilote->avantChaquePas = [&] {
        extractions.emplace_back(tarte.pretePointe(0).pourcentageExtraction(),
                                 tarte.pretePointe(1).pourcentageExtraction());
    };
    tarte.SourisEnfoncee({50, 50});
    TourSuivant();
    horloge_.pilote->avantChaquePas = nullptr;
    EXPECT_EQ(ecoute.recus, (R{{kTarteSelectionWillChange, 1}, {kTarteSelectionDidChange, 1}}));
    // 0.125 s then 0.25 s at 60 frames a second, each in its own wait.
    ASSERT_EQ(extractions.size(), 8u + 15u);
    EXPECT_EQ(extractions[0], (std::pair<float, float>{1, 0}));
    EXPECT_EQ(extractions[8], (std::pair<float, float>{0, 0}));
    EXPECT_EQ(tarte.pretePointe(0).pourcentageExtraction(), 0.0f);
    EXPECT_EQ(tarte.pretePointe(1).pourcentageExtraction(), 1.0f);
    ecoute.recus.clear();

    // On the selected slice again: deselected, both with -1.
    tarte.SourisEnfoncee({50, 50});
    TourSuivant();
    EXPECT_EQ(ecoute.recus, (R{{kTarteSelectionWillChange, -1}, {kTarteSelectionDidChange, -1}}));
    EXPECT_EQ(tarte.selectedIndex(), -1);
    EXPECT_EQ(tarte.pretePointe(1).pourcentageExtraction(), 0.0f);
}

TEST_F(TarteTest, IndexHorsLimitesOuNegatifDeselectionne)
{
    QCTarte tarte(Rect{0, 0, 200, 200});
    tarte.ajoutePointe(Pointe(1));
    tarte.setSelectedIndex(0);
    TourSuivant();
    tarte.setSelectedIndex(5);
    EXPECT_EQ(tarte.selectedIndex(), -1);
    tarte.setSelectedIndex(-7);
    EXPECT_EQ(tarte.selectedIndex(), -1);
    TourSuivant();
    EXPECT_EQ(tarte.pretePointe(0).pourcentageExtraction(), 0.0f);
}

TEST_F(TarteTest, ValeursEtTotalSuivis)
{
    QCTarte tarte(Rect{0, 0, 100, 100});
    auto a = Pointe(4);
    tarte.ajoutePointe(a);
    tarte.ajoutePointe(Pointe(6));
    EXPECT_EQ(tarte.total(), 10);
    tarte.setValeur(1, 1);
    EXPECT_EQ(tarte.total(), 5);
    QCPointeDeTarte etrangere;
    tarte.enlevePointe(&etrangere);
    EXPECT_EQ(tarte.total(), 5);
    tarte.enlevePointe(a.get());
    EXPECT_EQ(tarte.total(), 1);
    EXPECT_EQ(tarte.pointes().size(), 1u);
    tarte.setSelectedIndex(0);
    tarte.initTarte();
    EXPECT_EQ(tarte.total(), 0);
    EXPECT_EQ(tarte.selectedIndex(), -1);
    EXPECT_TRUE(tarte.pointes().empty());
}

TEST_F(TarteTest, ClicProgrammeAnnuleAvecLaTarte)
{
    Ecouteur* ecoute = nullptr;
    {
        QCTarte tarte(Rect{0, 0, 100, 100});
        tarte.ajoutePointe(Pointe(1));
        tarte.SourisEnfoncee({50, 50});
        ecoute = new Ecouteur(tarte);
    }
    TourSuivant();
    EXPECT_TRUE(ecoute->recus.empty());
    delete ecoute;
}

TEST_F(TarteTest, DecalageAuMilieuDeLaPointe)
{
    auto o = QCPointeDeTarte::offsetPourExtraireDeLaTarte(0, 180, 8);
    EXPECT_NEAR(o.largeur, 0, 1e-6);
    EXPECT_NEAR(o.hauteur, 8, 1e-6);
    o = QCPointeDeTarte::offsetPourExtraireDeLaTarte(30, 30, 8);
    EXPECT_EQ(o, (plat::ui::Taille{0, 0}));
}

}  // namespace
