// The split view, the tab view, the progress indicator, the combo box and
// the segmented control tell their peer each change a back end shows (the
// recording peer writes them down, in order), and a window of them dumps
// the same tree with and without peers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ChampCombine.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/IndicateurAttente.h"
#include "platform/ui/PairEnregistreur.h"
#include "platform/ui/VueOnglets.h"
#include "platform/ui/VueScindee.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using namespace plat::ui;

// Installs a factory of peers for a scope and puts the former one back at its end; a null factory
// means views without peers. Declared before the window in each test, it is destroyed after it.
struct Avec {
    explicit Avec(std::shared_ptr<FabriquePairs> f) : avant(FabriquePairs::Installe(std::move(f))) {}
    ~Avec() { FabriquePairs::Installe(avant); }
    std::shared_ptr<FabriquePairs> avant;
};

// The window owns the views; the pointers below it only borrow them and hold as long as it lives.
struct Fen {
    Fen() : fenetre(Rect{0, 0, 300, 200})
    {
        Vue& c = fenetre.VueContenu();
        // 201 across is two panes of 100 and a divider of 1.
        scindee = &c.AjouteNouvelle<VueScindee>(Rect{0, 0, 201, 150});
        scindee->MetsIdentifiant("sc");
        scindee->AjoutePanneau(std::make_unique<Vue>(Rect{0, 0, 100, 150})).MetsIdentifiant("p0");
        auto o = std::make_unique<VueOnglets>(Rect{0, 0, 100, 150});
        // Taken before the move below, which leaves o null.
        onglets = o.get();
        onglets->MetsIdentifiant("on");
        scindee->AjoutePanneau(std::move(o));
        onglets->AjouteOnglet("a", "A", std::make_unique<Vue>()).MetsIdentifiant("va");
        onglets->AjouteOnglet("b", "B", std::make_unique<Vue>()).MetsIdentifiant("vb");
        attente = &c.AjouteNouvelle<IndicateurAttente>(Rect{210, 10, 16, 16});
        attente->MetsIdentifiant("at");
        combine = &c.AjouteNouvelle<ChampCombine>(Rect{10, 160, 120, 22});
        combine->MetsIdentifiant("cc");
        combine->AjouteElement("logis");
        segmente = &c.AjouteNouvelle<ControleSegmente>(Rect{140, 160, 100, 22});
        segmente->MetsIdentifiant("sg");
        segmente->AjouteSegment("un");
        segmente->AjouteSegment("deux");
    }
    // Gives every control at least one change it accepts, and the tab view, combo box and
    // segmented control an index past their end as well: tab 5 of 2, item 4 of 1, segment 2 of 2,
    // counted from 0.
    void Joue()
    {
        // The first pane becomes 60 wide and the second starts after the divider, at 61, with 201
        // - 61 = 140 left.
        scindee->MetsPositionSeparateur(0, 60);
        scindee->Replie(0);
        onglets->ChoisisOnglet(1);
        onglets->ChoisisOnglet(5);
        attente->Demarre();
        attente->Arrete();
        combine->ChoisisElement(0);
        combine->ChoisisElement(4);
        segmente->CliqueSegment(1);
        segmente->CliqueSegment(2);
    }
    Fenetre fenetre;
    VueScindee* scindee;
    VueOnglets* onglets;
    IndicateurAttente* attente;
    ChampCombine* combine;
    ControleSegmente* segmente;
};

TEST(PairsConteneurs, EachChangeIsToldOnceAndARefusedOneNotAtAll)
{
    testui::HorlogeFactice h;
    auto fabrique = std::make_shared<FabriqueEnregistreuse>();
    Avec avec(fabrique);
    Fen f;
    // Drops what building the window recorded, so that the journal holds only what Joue causes.
    fabrique->Vide();
    f.Joue();
    // The properties (the rectangles to draw again aside).
    std::vector<std::string> lignes;
    for (const std::string& l : fabrique->Journal())
        if (l.find(" propriete ") != std::string::npos) lignes.push_back(l);
    // Frames are told before the separators that moved them, and the new tab gets its frame before
    // it is shown. The refused indices have no line here, and comparing whole lists would show any
    // extra one.
    const std::vector<std::string> attendu = {
        "p0 propriete cadre=0,0,60,150",
        "on propriete cadre=61,0,140,150",
        "sc propriete separateurs=60",
        "p0 propriete cachee=1",
        "p0 propriete cadre=0,0,0,150",
        "on propriete cadre=1,0,200,150",
        "sc propriete separateurs=0 replie:0",
        "va propriete cachee=1",
        "vb propriete cadre=0,0,200,150",
        "vb propriete cachee=0",
        "on propriete choisi=1/2",
        "at propriete enCours=1",
        "at propriete enCours=0",
        "cc propriete texte=logis",
        "cc propriete clique=",
        "sg propriete valeur=1",
        "sg propriete choisi=1/2",
        "sg propriete clique=",
    };
    EXPECT_EQ(lignes, attendu);
}

TEST(PairsConteneurs, TheSameTreeWithAndWithoutPeers)
{
    testui::HorlogeFactice h;
    std::string avecPairs, sansPairs;
    {
        Avec avec(std::make_shared<FabriqueEnregistreuse>());
        Fen f;
        // Makes sure this pass really has peers; otherwise the two dumps could agree without
        // proving anything.
        ASSERT_NE(f.scindee->PairCourant(), nullptr);
        f.Joue();
        avecPairs = DumpArbre(f.fenetre);
    }
    {
        Avec avec(nullptr);
        Fen f;
        ASSERT_EQ(f.scindee->PairCourant(), nullptr);
        f.Joue();
        sansPairs = DumpArbre(f.fenetre);
    }
    EXPECT_EQ(avecPairs, sansPairs);
    // Equal dumps could both lack the changes, so one is also checked for the chosen segment:
    // index 1 of 2.
    EXPECT_NE(sansPairs.find("segmente id=\"sg\" titre=\"deux\" valeur=\"1/2\""), std::string::npos) << sansPairs;
}

}  // namespace
