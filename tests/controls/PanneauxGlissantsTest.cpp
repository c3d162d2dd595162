// Tests of the sliding panel container and its eight animations.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/QCAnimationDePanneauGlissant.h"
#include "controls/QCAnimationDePanneauGlissantParDessus.h"
#include "controls/QCConteneurDePanneauxGlissants.h"
#include "controls/QCPanneauGlissant.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/PairEnregistreur.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using plat::ui::Rect;
using plat::ui::Vue;

// A panel that records when it is told it is shown.
class PanneauTemoin : public QCPanneauGlissant {
public:
    PanneauTemoin(std::string nom, std::vector<std::string>* journal) : nom_(std::move(nom)), journal_(journal) {}
    void panneauEstAffichay() override
    {
        // The name is logged before the base class passes the notice on to nested panels, so a
        // parent comes ahead of its children in the journal.
        journal_->push_back(nom_);
        QCPanneauGlissant::panneauEstAffichay();
    }

private:
    std::string nom_;
    // Not owned: it points at the fixture's journal, which must outlive every panel that writes to
    // it.
    std::vector<std::string>* journal_;
};

class PanneauxGlissantsTest : public ::testing::Test {
protected:
    std::unique_ptr<PanneauTemoin> Panneau(const std::string& nom)
    {
        return std::make_unique<PanneauTemoin>(nom, &journal_);
    }
    testui::HorlogeFactice horloge_;
    std::vector<std::string> journal_;
};

TEST_F(PanneauxGlissantsTest, SansAnimationLePanneauRemplaceToutEtEstPrevenu)
{
    QCConteneurDePanneauxGlissants conteneur(Rect{0, 0, 200, 100});
    EXPECT_EQ(conteneur.panneauActuel(), nullptr);
    // The return value hands the outgoing panel back to the caller; the first display has none to
    // give back, so it is null.
    EXPECT_EQ(conteneur.afficherPanneau(Panneau("a")), nullptr);
    ASSERT_EQ(conteneur.SousVues().size(), 1u);
    EXPECT_EQ(conteneur.SousVues()[0]->Cadre(), (Rect{0, 0, 200, 100}));
    EXPECT_EQ(journal_, std::vector<std::string>{"a"});
    Vue* a = conteneur.panneauActuel();

    auto rendu = conteneur.afficherPanneau(Panneau("b"));
    // The same object comes back, alive and detached, so the caller decides whether to keep or
    // destroy it.
    EXPECT_EQ(rendu.get(), a);
    EXPECT_EQ(conteneur.SousVues().size(), 1u);
    EXPECT_EQ(journal_, (std::vector<std::string>{"a", "b"}));
}

TEST_F(PanneauxGlissantsTest, LePanneauActuelReafficheEstSeulementPrevenu)
{
    QCConteneurDePanneauxGlissants conteneur(Rect{0, 0, 200, 100});
    conteneur.afficherPanneau(Panneau("a"));
    Vue& a = *conteneur.panneauActuel();
    auto animation = QCAnimationDePanneauGlissantVersLaGauche::animationPanneau();
    // The overload by reference is for a panel the container already owns. An animation is passed
    // on purpose: since the panel is already current, it must not run, and the driver's wait count
    // below stays at 0.
    conteneur.afficherPanneau(a, animation.get());
    conteneur.afficherPanneau(a);
    EXPECT_EQ(journal_, (std::vector<std::string>{"a", "a", "a"}));
    EXPECT_EQ(horloge_.pilote->attentes, 0);
    ASSERT_EQ(conteneur.SousVues().size(), 1u);
    EXPECT_EQ(conteneur.SousVues()[0].get(), &a);
}

// Each animation: the frame of the moving view at the first frame and at
// the last, with a container whose bounds start at (10, 20).
struct CasAnimation {
    const char* nom;
    // A function rather than an animation object, so the table stays a plain const array and each
    // case builds its own animation when its turn comes.
    std::unique_ptr<QCAnimationDePanneauxGlissants> (*cree)();
    // True when both panels travel side by side in one strip twice the container's size, false
    // when the incoming panel alone slides over the outgoing one.
    bool bande;
    Rect debut;
    Rect fin;
};

// Records the frames a view is given.
struct Espion : plat::ui::Pair {
    explicit Espion(std::vector<Rect>* c) : cadres(c) {}
    void Change(const plat::ui::ObjetUI& o, const plat::ui::EvenementPair& e) override
    {
        // Changes of other properties reach the same method, so only the frame key is kept;
        // otherwise the last entry might not come from a move.
        if (e.cle == "cadre") cadres->push_back(static_cast<const Vue&>(o).Cadre());
    }
    std::vector<Rect>* cadres;
};

// Gives every animation class a creator of one common signature, whatever type its
// animationPanneau() is declared to return, so that their addresses fit in the cree field.
template <class A>
std::unique_ptr<QCAnimationDePanneauxGlissants> Cree()
{
    return A::animationPanneau();
}

TEST_F(PanneauxGlissantsTest, LesHuitAnimationsVontDeLeurCadreDeDepartALaPlaceDuConteneur)
{
    const double x = 10, y = 20, w = 200, h = 100;
    // With these numbers the strip of "gauche" is 400 wide and goes from x = 10 to x = -190: its
    // left half fills the container at first, its right half at the end. "haut" goes from y = -80
    // to y = 20 with a height of 200, so there the lower half is seen first. The "dessus" cases
    // all end exactly on the bounds.
    const CasAnimation cas[] = {
        {"gauche", &Cree<QCAnimationDePanneauGlissantVersLaGauche>, true, {x, y, 2 * w, h}, {x - w, y, 2 * w, h}},
        {"droite", &Cree<QCAnimationDePanneauGlissantVersLaDroite>, true, {x - w, y, 2 * w, h}, {x, y, 2 * w, h}},
        {"haut", &Cree<QCAnimationDePanneauGlissantVersLeHaut>, true, {x, y - h, w, 2 * h}, {x, y, w, 2 * h}},
        {"bas", &Cree<QCAnimationDePanneauGlissantVersLeBas>, true, {x, y, w, 2 * h}, {x, y - h, w, 2 * h}},
        {"dessus gauche",
         &Cree<QCAnimationDePanneauGlissantParDessusVersLaGauche>,
         false,
         {x + w, y, w, h},
         {x, y, w, h}},
        {"dessus droite",
         &Cree<QCAnimationDePanneauGlissantParDessusVersLaDroite>,
         false,
         {x - w, y, w, h},
         {x, y, w, h}},
        {"dessus haut", &Cree<QCAnimationDePanneauGlissantParDessusVersLeHaut>, false, {x, y - h, w, h}, {x, y, w, h}},
        {"dessus bas", &Cree<QCAnimationDePanneauGlissantParDessusVersLeBas>, false, {x, y + h, w, h}, {x, y, w, h}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The journal belongs to the fixture and outlives each turn of the loop; without this the
        // names of earlier cases would pile up.
        journal_.clear();
        QCConteneurDePanneauxGlissants conteneur(Rect{0, 0, w, h});
        // The frame stays at (0, 0) while the bounds start at (10, 20), so an animation that
        // placed its views from the frame or from zero would fail here.
        conteneur.MetsLimites(Rect{x, y, w, h});
        conteneur.afficherPanneau(Panneau("a"));
        Vue* a = conteneur.panneauActuel();
        ASSERT_EQ(a->Cadre(), (Rect{x, y, w, h}));

        // The moving view (the strip or the incoming panel) is the top
        // subview while the animation runs; a spy records its frames.
        std::vector<Rect> debuts;
        std::vector<size_t> nbSousVues;
        std::vector<Rect> cadres;
        Vue* mobile = nullptr;
        // The hook runs before each step of the animation, while afficherPanneau has not yet
        // returned. It is the one place where the test can see the strip, which is gone
        // afterwards.
        horloge_.pilote->avantChaquePas = [&] {
            Vue* v = conteneur.SousVues().back().get();
            // Read before the step moves the view, so the first entry is the starting frame. The
            // final frame is set after the last of these calls and is caught by the spy instead.
            debuts.push_back(v->Cadre());
            nbSousVues.push_back(conteneur.SousVues().size());
            // The spy is installed once per moving view. Replacing it at each step would be
            // needless, and the comparison also covers a change of top view.
            if (v != mobile) {
                mobile = v;
                v->MetsPair(std::make_unique<Espion>(&cadres));
            }
        };
        auto b = Panneau("b");
        Vue* pb = b.get();
        auto animation = c.cree();
        auto rendu = conteneur.afficherPanneau(std::move(b), animation.get());
        // The lambda refers to locals of this turn of the loop, while the driver lives on in the
        // fixture; it must be removed before they go away.
        horloge_.pilote->avantChaquePas = nullptr;

        // 0.25 s at 60 frames a second.
        ASSERT_EQ(debuts.size(), 15u);
        EXPECT_EQ(debuts.front(), c.debut);
        // A strip holds both panels and is then the sole subview of the container. Without one,
        // the outgoing panel and the incoming one are both direct subviews.
        EXPECT_EQ(nbSousVues.front(), c.bande ? 1u : 2u);
        ASSERT_FALSE(cadres.empty());
        EXPECT_EQ(cadres.back(), c.fin);
        EXPECT_EQ(conteneur.panneauActuel(), pb);
        ASSERT_EQ(conteneur.SousVues().size(), 1u);
        EXPECT_EQ(conteneur.SousVues()[0].get(), pb);
        // In the strip the panel had another parent and position, so its frame has to be set back
        // to the container's bounds when it returns.
        EXPECT_EQ(pb->Cadre(), (Rect{x, y, w, h}));
        EXPECT_EQ(rendu.get(), a);
        EXPECT_EQ(journal_, (std::vector<std::string>{"a", "b"}));
    }
}

TEST_F(PanneauxGlissantsTest, BandeSansPanneauSortantLaisseSaPlaceVide)
{
    QCConteneurDePanneauxGlissants conteneur(Rect{0, 0, 120, 80});
    auto animation = QCAnimationDePanneauGlissantVersLaDroite::animationPanneau();
    // A strip normally carries an outgoing panel; with none, that half stays empty and the
    // animation still has to run to its end and install the new panel.
    auto rendu = conteneur.afficherPanneau(Panneau("b"), animation.get());
    EXPECT_EQ(rendu, nullptr);
    ASSERT_EQ(conteneur.SousVues().size(), 1u);
    EXPECT_EQ(conteneur.SousVues()[0]->Cadre(), (Rect{0, 0, 120, 80}));
    EXPECT_EQ(journal_, std::vector<std::string>{"b"});
}

TEST_F(PanneauxGlissantsTest, PanneauxImbriquesPrevenusEnProfondeurDansLOrdre)
{
    auto racine = Panneau("racine");
    auto& p1 = racine->AjouteNouvelle<PanneauTemoin>("1", &journal_);
    p1.AjouteNouvelle<PanneauTemoin>("1.1", &journal_);
    p1.AjouteNouvelle<Vue>();  // not a panel: skipped
    p1.AjouteNouvelle<PanneauTemoin>("1.2", &journal_);
    auto& simple = racine->AjouteNouvelle<Vue>();
    simple.AjouteNouvelle<PanneauTemoin>("cache", &journal_);  // behind a plain view: not reached
    racine->AjouteNouvelle<PanneauTemoin>("2", &journal_);
    QCConteneurDePanneauxGlissants conteneur(Rect{0, 0, 100, 100});
    conteneur.afficherPanneau(std::move(racine));
    // Depth first, in subview order: "1" and its children come before "2". A plain view stops the
    // descent, which is why "cache" is missing.
    EXPECT_EQ(journal_, (std::vector<std::string>{"racine", "1", "1.1", "1.2", "2"}));
}

TEST_F(PanneauxGlissantsTest, PanneauNonConformeAfficheMaisJournalise)
{
    QCConteneurDePanneauxGlissants conteneur(Rect{0, 0, 100, 50});
    conteneur.afficherPanneau(Panneau("a"));
    auto animation = QCAnimationDePanneauGlissantParDessusVersLeBas::animationPanneau();
    // The capture must surround the call, because the message is written to stderr while the panel
    // is being displayed.
    testing::internal::CaptureStderr();
    auto rendu = conteneur.afficherPanneau(std::make_unique<Vue>(), animation.get());
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_NE(journal.find("La classe plat::ui::Vue ne se conforme pas au protocole QCPanneauxGlissants comme elle "
                           "le devrait."),
              std::string::npos)
        << journal;
    ASSERT_EQ(conteneur.SousVues().size(), 1u);
    EXPECT_EQ(conteneur.SousVues()[0]->Cadre(), (Rect{0, 0, 100, 50}));
    // Failing to follow the protocol costs only a log message: the view is installed in full and
    // panel "a" is still handed back.
    EXPECT_NE(rendu, nullptr);
}

TEST_F(PanneauxGlissantsTest, ArbreApresUnRemplacementAnime)
{
    QCConteneurDePanneauxGlissants conteneur(Rect{0, 0, 200, 100});
    auto a = Panneau("a");
    a->MetsIdentifiant("detail-a");
    conteneur.afficherPanneau(std::move(a));
    auto b = Panneau("b");
    b->MetsIdentifiant("detail-b");
    b->AjouteNouvelle<QCPanneauGlissant>(Rect{0, 0, 50, 20});
    auto animation = QCAnimationDePanneauGlissantVersLeHaut::animationPanneau();
    const std::string avant = plat::ui::DumpArbre(conteneur);
    conteneur.afficherPanneau(std::move(b), animation.get());
    const std::string apres = plat::ui::DumpArbre(conteneur);
    EXPECT_NE(avant.find("detail-a"), std::string::npos) << avant;
    EXPECT_EQ(apres.find("detail-a"), std::string::npos) << apres;
    // The strip would show in the dump as "bande"; its absence shows that the tree holds no
    // leftover of the animation.
    EXPECT_EQ(apres.find("bande"), std::string::npos) << apres;
    EXPECT_NE(apres.find("detail-b"), std::string::npos) << apres;
}

}  // namespace

TEST_F(PanneauxGlissantsTest, LeConteneurDitASonPairLeSensDuGlissementAvantLeChangement)
{
    auto fabrique = std::make_shared<plat::ui::FabriqueEnregistreuse>();
    // The recording factory must be in place before the container is built, so that the container
    // gets a recording peer. The previous factory is kept because the installation is global and
    // other tests rely on it.
    auto ancienne = plat::ui::FabriquePairs::Installe(fabrique);
    {
        // This block destroys the container and its panels while the recording factory is still
        // installed; only then is the old one put back.
        QCConteneurDePanneauxGlissants conteneur(Rect{0, 0, 200, 100});
        conteneur.MetsIdentifiant("conteneur");
        conteneur.afficherPanneau(Panneau("a"));
        const struct {
            std::unique_ptr<QCAnimationDePanneauxGlissants> animation;
            const char* sens;
        } cas[] = {
            {QCAnimationDePanneauGlissantVersLaGauche::animationPanneau(), "gauche"},
            {QCAnimationDePanneauGlissantVersLaDroite::animationPanneau(), "droite"},
            {QCAnimationDePanneauGlissantVersLeHaut::animationPanneau(), "haut"},
            {QCAnimationDePanneauGlissantParDessusVersLeBas::animationPanneau(), "bas"},
            {nullptr, ""},
        };
        for (const auto& k : cas) {
            // Emptying the journal on each turn makes its first entry the first thing said during
            // this change. The peer needs the direction before the subviews change, so for the
            // third case "conteneur propriete glissement=haut" has to lead.
            fabrique->Vide();
            conteneur.afficherPanneau(Panneau(k.sens), k.animation.get());
            const std::string attendu = std::string("conteneur propriete glissement=") + k.sens;
            ASSERT_FALSE(fabrique->Journal().empty()) << k.sens;
            EXPECT_EQ(fabrique->Journal().front(), attendu) << "told first";
        }
    }
    plat::ui::FabriquePairs::Installe(ancienne);
}
