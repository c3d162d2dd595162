// The form cell: its markings (ending, object pronoun, highlight), the
// grey dash of an empty cell, the euphonic label and its registry, the
// tool tips and tracking rectangles it leaves in its matrix, and the form
// it gives to consult.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/window/conjugaison/ConjugueurMatrix.h"
#include "dictionaries/window/conjugaison/ConjugueurTextFieldCell.h"
#include "dictionaries/window/conjugaison/GestionnaireFormesEuphoniques.h"
#include "dictionaries/window/conjugaison/TextViewSelectionTotale.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Menu.h"

using plat::ui::Couleur;
using plat::ui::Rect;
using Plage = ConjugueurTextFieldCell::Plage;

namespace {

// The foreground colour of every UTF-8 byte of the last drawing (none:
// black).
std::vector<Couleur> Couleurs(const ConjugueurTextFieldCell& c)
{
    std::vector<Couleur> v;
    const auto& t = c.texteDessine();
    for (long i = 0; i < t.Longueur(); ++i)
        v.push_back(t.AttributsA(i).Attributs().premierPlan.value_or(Couleur::Noir()));
    return v;
}

bool AFond(const ConjugueurTextFieldCell& c, long octet)
{
    return c.texteDessine().AttributsA(octet).Attributs().arrierePlan.has_value();
}

class CelluleTest : public ::testing::Test {
protected:
    void TearDown() override { GestionnaireFormesEuphoniques::reset(); }
    void Dessine(ConjugueurTextFieldCell& c, bool ecran = true)
    {
        contexte.Vide();
        c.drawInteriorWithFrame(contexte, Rect{0, 0, 200, 16}, ecran);
    }
    plat::ui::ContexteDessin contexte;
};

}  // namespace

TEST_F(CelluleTest, LeTiretEstUneCelluleVide)
{
    ConjugueurMatrix m(Rect{0, 0, 200, 32}, 2);
    for (const char* texte : {"-", ""}) {
        ConjugueurTextFieldCell& c = *m.cellAtRow(0);
        c.setAfficherTiretLorsqueVide(true);
        c.setStringValue(texte);
        Dessine(c);
        EXPECT_EQ(c.texteDessine().Texte(), "-") << texte;
        EXPECT_EQ(Couleurs(c).front(), ConjugueurTextFieldCell::kGris);
        EXPECT_FALSE(c.isSelectable());
        EXPECT_FALSE(c.isEnabled());
        EXPECT_EQ(c.toolTipTag(), 0);
        EXPECT_EQ(m.nombreBulles(), 0);
    }
    // Without the dash an empty cell draws nothing; a form makes it
    // selectable again with its tool tip.
    ConjugueurTextFieldCell& c = *m.cellAtRow(1);
    c.setStringValue("");
    Dessine(c);
    EXPECT_EQ(c.texteDessine().Texte(), "");
    c.setStringValue("prends");
    Dessine(c);
    EXPECT_TRUE(c.isSelectable());
    EXPECT_NE(c.toolTipTag(), 0);
    EXPECT_EQ(m.BulleEnPoint(plat::ui::Point{5, 5}), "prends");
    // A second drawing replaces its tool tip rather than adding one.
    Dessine(c);
    EXPECT_EQ(m.nombreBulles(), 1);
}

TEST_F(CelluleTest, TerminaisonObjetEtSurlignage)
{
    const Couleur vert = ConjugueurTextFieldCell::kCouleurTerminaison;
    EXPECT_EQ(vert, (Couleur{0, 120.0 / 255, 12.0 / 255, 1}));
    struct Cas {
        const char* forme;
        unsigned terminaison;
        Plage cod;
        Plage surligne;
        const char* couleurs;  // v green, g dark grey, n black, per byte
        const char* fonds;     // x highlighted, . not
    };
    const Cas cas[] = {
        {"prends", 1, {0, 0}, {ConjugueurTextFieldCell::kNonTrouve, 0}, "nnnnnv", "......"},
        {"prenons", 3, {0, 0}, {0, 7}, "nnnnvvv", "xxxxxxx"},
        // An ending longer than the form colours nothing.
        {"pris", 5, {0, 0}, {ConjugueurTextFieldCell::kNonTrouve, 0}, "nnnn", "...."},
        // The object pronoun in dark grey; the ending over it.
        {"l'ai pris", 2, {0, 2}, {5, 4}, "ggnnnnnvv", ".....xxxx"},
        // An object range past the text is ignored, as is such a highlight.
        {"ai pris", 0, {3, 9}, {4, 20}, "nnnnnnn", "......."},
        // Units, not bytes: «é» is two bytes and one unit.
        {"créé", 1, {0, 0}, {1, 2}, "nnnnvv", ".xxx.."},
    };
    for (const Cas& k : cas) {
        ConjugueurTextFieldCell c;
        c.setStringValue(k.forme);
        c.setLongueurTerminaison(k.terminaison);
        c.setRangeCOD(k.cod);
        c.setSurlignay(k.surligne);
        Dessine(c);
        std::string couleurs, fonds;
        const std::vector<Couleur> v = Couleurs(c);
        for (size_t i = 0; i < v.size(); ++i) {
            couleurs += v[i] == vert ? 'v' : v[i] == ConjugueurTextFieldCell::kGrisFonce ? 'g' : 'n';
            fonds += AFond(c, static_cast<long>(i)) ? 'x' : '.';
        }
        EXPECT_EQ(couleurs, k.couleurs) << k.forme;
        EXPECT_EQ(fonds, k.fonds) << k.forme;
    }
    // The highlight is painted behind its characters in the settings'
    // colour.
    ConjugueurTextFieldCell c;
    c.setStringValue("prendre");
    c.setSurlignay(Plage{0, 7});
    Dessine(c);
    bool peint = false;
    for (const auto& e : contexte.Liste())
        peint |=
            e.genre == plat::ui::ElementAffichage::Remplis && e.couleur == ConjugueurTextFieldCell::couleurSurlignage();
    EXPECT_TRUE(peint);
    // A highlight removed leaves no background.
    c.setSurlignay(Plage{ConjugueurTextFieldCell::kNonTrouve, 0});
    Dessine(c);
    EXPECT_FALSE(AFond(c, 0));
}

TEST_F(CelluleTest, EtiquetteEuphoniqueAlluméeAvecSaJumelle)
{
    ConjugueurMatrix formes(Rect{0, 0, 200, 16}, 1), euphonie(Rect{0, 0, 200, 16}, 1);
    ConjugueurTextFieldCell& forme = *formes.cellAtRow(0);
    ConjugueurTextFieldCell& jumelle = *euphonie.cellAtRow(0);
    forme.setStringValue("aime");
    jumelle.setStringValue("aimé");
    forme.setFormeEuphonique(1);
    jumelle.setFormeEuphonique(1);
    EXPECT_EQ(GestionnaireFormesEuphoniques::cellules(1).size(), 2u);
    Dessine(forme);
    formes.Dessine(contexte, formes.Limites());
    euphonie.Dessine(contexte, euphonie.Limites());
    ASSERT_NE(forme.etiquetteTrackingRect(), 0);
    EXPECT_EQ(formes.nombreSuivis(), 1);
    // The label «e1» is drawn grey, slanted, without background.
    auto etiquette = [&] {
        for (const auto& e : contexte.Liste())
            if (e.genre == plat::ui::ElementAffichage::Texte && e.texte == "e1") return e;
        return plat::ui::ElementAffichage(plat::ui::ElementAffichage::Sauve);
    };
    EXPECT_EQ(etiquette().couleur, ConjugueurTextFieldCell::kGris);
    EXPECT_TRUE(etiquette().police.italique);

    // The pointer over the form's label lights both labels; leaving dims
    // them.
    const Rect r = forme.cadreEtiquette();
    formes.SourisDeplacee(plat::ui::Point{r.x + 1, r.y + 1});
    EXPECT_TRUE(forme.afficherBackgroundEtiquette());
    EXPECT_TRUE(jumelle.afficherBackgroundEtiquette());
    contexte.Vide();
    forme.drawInteriorWithFrame(contexte, Rect{0, 0, 200, 16}, true);
    EXPECT_EQ(etiquette().couleur, Couleur::Blanc());
    bool fond = false;
    for (const auto& e : contexte.Liste())
        fond |= e.genre == plat::ui::ElementAffichage::Remplis && e.couleur == ConjugueurTextFieldCell::kGrisClair;
    EXPECT_TRUE(fond);
    // On paper the lit label is grey without background.
    contexte.Vide();
    forme.drawInteriorWithFrame(contexte, Rect{0, 0, 200, 16}, false);
    EXPECT_EQ(etiquette().couleur, ConjugueurTextFieldCell::kGris);
    for (const auto& e : contexte.Liste())
        EXPECT_FALSE(e.genre == plat::ui::ElementAffichage::Remplis &&
                     e.couleur == ConjugueurTextFieldCell::kGrisClair);
    formes.SourisDeplacee(plat::ui::Point{-50, -50});
    EXPECT_FALSE(jumelle.afficherBackgroundEtiquette());

    // After reset every label is gone until the next refill.
    GestionnaireFormesEuphoniques::reset();
    EXPECT_EQ(forme.formeEuphonique(), 0);
    EXPECT_EQ(jumelle.formeEuphonique(), 0);
    EXPECT_TRUE(GestionnaireFormesEuphoniques::cellules(1).empty());
    contexte.Vide();
    formes.Dessine(contexte, formes.Limites());
    EXPECT_EQ(etiquette().genre, plat::ui::ElementAffichage::Sauve);
    EXPECT_EQ(forme.etiquetteTrackingRect(), 0);
    EXPECT_EQ(formes.nombreSuivis(), 0);
    // Lighting an unknown number does nothing.
    GestionnaireFormesEuphoniques::setAfficherBackgroundEtiquettes(true, 7);
    EXPECT_FALSE(forme.afficherBackgroundEtiquette());
}

TEST_F(CelluleTest, UneCelluleQuiPartQuitteLeRegistre)
{
    {
        ConjugueurMatrix m(Rect{0, 0, 100, 16}, 1);
        m.cellAtRow(0)->setFormeEuphonique(2);
        EXPECT_EQ(GestionnaireFormesEuphoniques::cellules(2).size(), 1u);
    }
    EXPECT_TRUE(GestionnaireFormesEuphoniques::cellules(2).empty());
    GestionnaireFormesEuphoniques::setAfficherBackgroundEtiquettes(true, 2);
    GestionnaireFormesEuphoniques::reset();
}

TEST_F(CelluleTest, ChaineSansContraction)
{
    struct Cas {
        const char* forme;
        Plage cod;
        const char* attendu;
    };
    const Cas cas[] = {
        {"ns voyons", {0, 0}, "nous voyons"},
        {"vs voyez", {0, 0}, "vous voyez"},
        {"que ns voyions", {0, 0}, "que nous voyions"},
        // Under four characters the text comes back as it is.
        {"ns ", {0, 0}, "ns "},
        {"ai", {0, 0}, "ai"},
        // The object pronoun cut out; a range past the text is ignored.
        {"l'ai pris", {0, 2}, "ai pris"},
        {"ai pris", {3, 9}, "ai pris"},
        {"ns l'avons pris", {3, 2}, "nous avons pris"},
    };
    for (const Cas& k : cas) {
        ConjugueurTextFieldCell c;
        c.setStringValue(k.forme);
        c.setRangeCOD(k.cod);
        EXPECT_EQ(c.donneChaineSansContraction(), k.attendu) << k.forme;
    }
}

TEST_F(CelluleTest, MenuEtEditeurDeChamp)
{
    plat::ui::Menu menu("contexte");
    menu.AjouteElement("Copier", 3);
    ConjugueurMatrix m(Rect{0, 0, 100, 32}, 2);
    m.cellAtRow(0)->setStringValue("prends");
    m.cellAtRow(1)->setStringValue("prend");
    for (const auto& c : m.cells()) c->setMenu(&menu);
    // A right click selects its form before the menu, titled with it.
    plat::ui::Menu* ctx = m.MenuContextuelEnPoint(plat::ui::Point{5, 20});
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(m.LigneChoisie(), 1);
    EXPECT_EQ(ctx->Titre(), "prend");
    ASSERT_EQ(ctx->Elements().size(), 1u);
    EXPECT_EQ(ctx->Elements()[0]->Tag(), 3);
    EXPECT_EQ(m.MenuContextuelEnPoint(plat::ui::Point{5, 90}), nullptr);

    // Editing selects the whole form and typing changes nothing.
    TextViewSelectionTotale& e = ConjugueurMatrix::fieldEditor();
    EXPECT_EQ(e.celluleEditee(), nullptr);
    m.editeCellule(0);
    EXPECT_EQ(e.string(), "prends");
    EXPECT_EQ(e.selectionRangeForProposedRange({2, 1}), (TextViewSelectionTotale::Plage{0, 6}));
    EXPECT_FALSE(e.drawsBackground());
    ASSERT_NE(e.menuForEvent(), nullptr);
    EXPECT_EQ(e.menuForEvent()->Titre(), "prends");
    EXPECT_TRUE(m.Touche("x"));
    EXPECT_EQ(m.cellAtRow(0)->stringValue(), "prends");
    EXPECT_EQ(e.string(), "prends");
    int clics = 0;
    e.setClicForme([&] { ++clics; });
    e.mouseDown(3);
    EXPECT_EQ(clics, 0);
    e.mouseDown(1);
    EXPECT_EQ(clics, 1);
    m.termineEdition();
    EXPECT_EQ(e.celluleEditee(), nullptr);
}
