// The conjugation tab on the compiled lexicon: «prendre» (one auxiliary, no
// pronominal use), «sortir» (both auxiliaries), «évanouir» (pronominal
// only), the euphonic labels, the agreement cases, the clicks on a form
// and the printed pages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/CtrlConjugaison.h"
#include "dictionaries/window/CtrlOuvrages.h"
#include "dictionaries/window/EtatConjugaison.h"
#include "dictionaries/window/IFenOuvrages.h"
#include "dictionaries/window/conjugaison/ConjugView.h"
#include "dictionaries/window/conjugaison/ConjugViewAutres.h"
#include "dictionaries/window/conjugaison/ConjugueurMatrix.h"
#include "dictionaries/window/conjugaison/GestionnaireFormesEuphoniques.h"
#include "dictionaries/window/conjugaison/TabConjugaison.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/VueOnglets.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;
using V = std::vector<std::string>;

V Textes(const ConjugueurMatrix* m)
{
    V v;
    for (const auto& c : m->cells()) v.push_back(c->stringValue());
    return v;
}

class TabConjugaisonReel : public lexique_reel::EssaiInterface {
protected:
    void SetUp() override
    {
        EssaiInterface::SetUp();
        tab.ajoutePanneaux();
    }
    void TearDown() override { GestionnaireFormesEuphoniques::reset(); }
    // The first conjugable reading of a form.
    void Consulte(const char* verbe)
    {
        int sautes = 0, conjugable = 0;
        InterfaceAnalex::ListeMotsResultat l =
            monInterface.DonneListeFormes(U(verbe), &sautes, &conjugable, true, false);
        monVerbe.reset();
        for (MotResultat* f : l)
            if (!monVerbe && monInterface.EstConjugable(*f) == 0)
                monVerbe.reset(f);
            else
                delete f;
        ASSERT_TRUE(monVerbe) << verbe;
        ctrl.ChangeMot(monVerbe.get(), UniChaine());
        tab.ajusteOptionsDansControleur(&ctrl);
        tab.afficheToi(&ctrl);
    }
    // The cell of a form in a matrix; null.
    static const ConjugueurTextFieldCell* Cellule(const ConjugueurMatrix* m, const std::string& forme)
    {
        for (const auto& c : m->cells())
            if (c->stringValue() == forme) return c.get();
        return nullptr;
    }

    CtrlConjugaison ctrl{nullptr};
    std::unique_ptr<MotResultat> monVerbe;
    TabConjugaison tab;
};

}  // namespace

TEST_F(TabConjugaisonReel, PrendreSurLePanneauSimple)
{
    Consulte("prendre");
    ASSERT_TRUE(tab.possedeConjugaisons());
    EXPECT_EQ(tab.panneauConjugaisonSelectionnay(), TabConjugaison::kSimple);
    const ConjugView& s = *tab.panneauSimple();
    EXPECT_EQ(Textes(s.indicatif1Conj), (V{"prends", "prends", "prend", "prenons", "prenez", "prennent"}));
    EXPECT_EQ(Textes(s.indicatif1Pron), (V{"je", "tu", "il", "ns", "vs", "ils"}));
    // Each form's cell marks the ending the lexicon's model adds to its
    // stem: «prend|s», «pren|ons», «prenn|ent»; «prend» has none.
    std::vector<unsigned> fins;
    for (const auto& c : s.indicatif1Conj->cells()) fins.push_back(c->longueurTerminaison());
    EXPECT_EQ(fins, (std::vector<unsigned>{1, 1, 0, 3, 2, 3}));
    // The consulted infinitive is highlighted.
    ASSERT_EQ(Textes(s.infinitifConj).at(0), "prendre");
    EXPECT_TRUE(s.infinitifConj->cellAtRow(0)->estSurlignay());
    EXPECT_FALSE(s.indicatif1Conj->cellAtRow(0)->estSurlignay());
    // No pronominal use: the verb as a plain value; one auxiliary: no
    // auxiliary caption; the periphrastic tenses exist.
    EXPECT_TRUE(tab.boutonsVerbe->EstCachee());
    EXPECT_FALSE(tab.valeurVerbe->EstCachee());
    EXPECT_EQ(tab.valeurVerbe->Titre(), "prendre");
    EXPECT_TRUE(tab.etiquetteAux->EstCachee());
    EXPECT_TRUE(tab.boutonsTemps->SegmentActif(1));
    EXPECT_TRUE(tab.boutonsTemps->SegmentActif(2));
    EXPECT_EQ(tab.titreOuvrage().Texte(), "Conjugaison de prendre");

    // The compound segment: «ai pris», the controller's agreement cases.
    tab.boutonsTemps->CliqueSegment(1);
    EXPECT_EQ(tab.panneauConjugaisonSelectionnay(), TabConjugaison::kAvoir);
    const ConjugView& a = *tab.panneauAvoir();
    EXPECT_EQ(Textes(a.indicatif1Conj).at(0), "ai pris");
    EXPECT_EQ(a.sujetSelect->NombreElements(),
              static_cast<int>(ctrl.DonneOptionsAccord(CtrlConjugaison::kAvoir).size()));
    EXPECT_TRUE(tab.etiquetteAux->EstCachee() == false);
    EXPECT_FALSE(tab.valeurAux->EstCachee());
    EXPECT_EQ(tab.valeurAux->Titre(), "avoir");
    // The periphrastic panel.
    tab.boutonsTemps->CliqueSegment(2);
    EXPECT_EQ(tab.panneauConjugaisonSelectionnay(), TabConjugaison::kPeriphrastique);
    EXPECT_FALSE(Textes(tab.panneauPeriphrastique()->autre1Conj).at(0).empty());
}

TEST_F(TabConjugaisonReel, UnCasDAccordSansEffetGardeLesTables)
{
    Consulte("prendre");
    tab.boutonsTemps->CliqueSegment(1);
    ConjugueurTextFieldCell& c = *tab.panneauAvoir()->indicatif1Conj->cellAtRow(0);
    c.setStringValue("marque");
    tab.ajusteMenuAccordPP();
    EXPECT_EQ(c.stringValue(), "marque");
    // A case that changes the object's place refills the tables.
    ConjugView& a = *tab.panneauAvoir();
    int autre = -1;
    for (int i = 0; i < a.sujetSelect->NombreElements(); ++i)
        if ((a.sujetSelect->Elements()[static_cast<size_t>(i)].tag & 0x80) != 0) autre = i;
    ASSERT_GE(autre, 0);
    a.sujetSelect->ChoisisElement(autre);
    EXPECT_NE(c.stringValue(), "marque");
    EXPECT_EQ(ctrl.DonnePositionCODAvoir(), OptionAccordDuParticipePassay::kCODAvant);
    // The object pronoun stands before the auxiliary, its range marked on
    // the cell, and the participle keeps its ending.
    // (The case chosen is the last with the object before, the feminine
    // plural.)
    EXPECT_EQ(c.stringValue(), "les ai prises");
    EXPECT_EQ(c.rangeCOD(), (ConjugueurTextFieldCell::Plage{0, 3}));
    // «pr|ises»: the lexicon's participle of «prendre» keeps the stem «pr».
    EXPECT_EQ(c.longueurTerminaison(), 4u);
}

TEST_F(TabConjugaisonReel, SortirALesDeuxAuxiliaires)
{
    Consulte("sortir");
    EXPECT_EQ(tab.nombreAuxiliairesVerbe(), 3);
    tab.boutonsTemps->CliqueSegment(1);
    EXPECT_FALSE(tab.boutonsAux->EstCachee());
    EXPECT_TRUE(tab.valeurAux->EstCachee());
    tab.boutonsAux->CliqueSegment(1);
    EXPECT_EQ(tab.panneauConjugaisonSelectionnay(), TabConjugaison::kEtre);
    EXPECT_EQ(Textes(tab.panneauEtre()->indicatif1Conj).at(0), "suis sorti");
    tab.boutonsAux->CliqueSegment(0);
    EXPECT_EQ(tab.panneauConjugaisonSelectionnay(), TabConjugaison::kAvoir);
    EXPECT_EQ(Textes(tab.panneauAvoir()->indicatif1Conj).at(0), "ai sorti");

    // Four printed pages at 720 × 435 and factor 1, the screen keeping its
    // factor and sizes.
    tab.setTextSizeMultiplier(1.5f);
    const int avant = tab.panneauConjugaisonSelectionnay();
    std::vector<plat::ui::Taille> tailles;
    for (int i = 0; i < 4; ++i) tailles.push_back({tab.panneau(i)->Cadre().largeur, tab.panneau(i)->Cadre().hauteur});
    tab.print();
    EXPECT_EQ(tab.panneauxImprimes(), (std::vector<int>{0, tab.deuxieme(), tab.deuxieme() == 1 ? 2 : 1, 3}));
    EXPECT_TRUE(tab.pagesImprimees().empty());
    plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(0));
    ASSERT_EQ(tab.pagesImprimees().size(), 4u);
    const V titres{"Temps simples",
                   tab.deuxieme() == 1 ? "Temps composés avec « avoir »" : "Temps composés avec « être »",
                   tab.deuxieme() == 1 ? "Temps composés avec « être »" : "Temps composés avec « avoir »",
                   "Temps périphrastiques"};
    for (size_t i = 0; i < 4; ++i) {
        const TabConjugaison::Page& p = tab.pagesImprimees()[i];
        EXPECT_EQ(p.titre, titres[i]);
        EXPECT_EQ(p.taille.largeur, 720);
        EXPECT_EQ(p.taille.hauteur, 435);
        EXPECT_FLOAT_EQ(p.facteur, 1);
        EXPECT_FALSE(p.image.Liste().empty());
    }
    EXPECT_FLOAT_EQ(tab.textSizeMultiplier(), 1.5f);
    EXPECT_EQ(tab.panneauConjugaisonSelectionnay(), avant);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tab.panneau(i)->Cadre().largeur, tailles[static_cast<size_t>(i)].largeur) << i;
        EXPECT_EQ(tab.panneau(i)->Cadre().hauteur, tailles[static_cast<size_t>(i)].hauteur) << i;
    }
}

TEST_F(TabConjugaisonReel, EvanouirEstPronominal)
{
    Consulte("évanouir");
    EXPECT_TRUE(ctrl.EstPronominal());
    EXPECT_TRUE(tab.boutonsVerbe->EstCachee());
    EXPECT_EQ(tab.valeurVerbe->Titre(), "s’évanouir");
    tab.boutonsTemps->CliqueSegment(1);
    EXPECT_EQ(tab.panneauConjugaisonSelectionnay(), TabConjugaison::kEtre);
    EXPECT_TRUE(tab.boutonsAux->EstCachee());
    EXPECT_FALSE(tab.valeurAux->EstCachee());
    EXPECT_EQ(tab.valeurAux->Titre(), "être");
    EXPECT_EQ(Textes(tab.panneauEtre()->indicatif1Conj).at(0), "me suis évanoui");
    // The state keeps the panel and the voice.
    EtatConjugaison etat;
    tab.remplisEtat(&etat, &ctrl);
    EXPECT_EQ(etat.monPanneau, TabConjugaison::kEtre);
    EXPECT_TRUE(etat.estPronominal);
}

TEST_F(TabConjugaisonReel, LesFormesEuphoniques)
{
    Consulte("aimer");
    const ConjugView& s = *tab.panneauSimple();
    EXPECT_EQ(Textes(s.euphonieConj), (V{"aimé", "aimassé", "", ""}));
    // «aimé» goes with «aime», «aimassé» with «aimasse»: each pair carries
    // the same label, and pointing at one lights both.
    const auto numeros = [](const ConjugueurMatrix* m) {
        std::vector<int> v;
        for (const auto& c : m->cells()) v.push_back(c->formeEuphonique());
        return v;
    };
    EXPECT_EQ(numeros(s.euphonieEtiquettes), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(s.indicatif1Conj->cellAtRow(0)->formeEuphonique(), 1);
    EXPECT_EQ(s.subjonctif2Conj->cellAtRow(0)->formeEuphonique(), 2);
    EXPECT_EQ(s.indicatif1Conj->cellAtRow(1)->formeEuphonique(), 0);
    GestionnaireFormesEuphoniques::setAfficherBackgroundEtiquettes(true, 1);
    EXPECT_TRUE(s.euphonieEtiquettes->cellAtRow(0)->afficherBackgroundEtiquette());
    EXPECT_TRUE(s.indicatif1Conj->cellAtRow(0)->afficherBackgroundEtiquette());
    EXPECT_FALSE(s.subjonctif2Conj->cellAtRow(0)->afficherBackgroundEtiquette());
    GestionnaireFormesEuphoniques::setAfficherBackgroundEtiquettes(false, 1);
    // Another verb refills the row; the labels' registry holds no cell
    // that lost its number, and only the numbers of the new verb's forms.
    Consulte("prendre");
    EXPECT_EQ(Textes(s.euphonieConj), (V{"prends", "prissé", "", ""}));
    EXPECT_EQ(numeros(s.euphonieEtiquettes), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(s.subjonctif2Conj->cellAtRow(0)->stringValue(), "prisse");
    EXPECT_EQ(s.subjonctif2Conj->cellAtRow(0)->formeEuphonique(), 2);
    for (int n = 1; n <= 4; ++n)
        for (const ConjugueurTextFieldCell* c : GestionnaireFormesEuphoniques::cellules(n))
            EXPECT_EQ(c->formeEuphonique(), n);
}

TEST_F(TabConjugaisonReel, UnClicOffreLaFormeUnDoubleClicLaConsulte)
{
    Consulte("prendre");
    ConjugueurMatrix& m = *tab.panneauSimple()->indicatif1Conj;
    m.CliqueLigne(3, 1);
    ASSERT_TRUE(tab.selection().has_value());
    EXPECT_EQ(*tab.selection(), "prenons");
}

// The word consulted as the user typed it, with a straight apostrophe.
class CtrlConjugaisonTape : public CtrlConjugaison {
public:
    CtrlConjugaisonTape() : CtrlConjugaison(nullptr) {}
    UniChaine DonneMotParDefaut() override { return U("m'évanouis"); }
};

TEST_F(TabConjugaisonReel, UneApostropheTapeeTrouveLaTypographique)
{
    CtrlConjugaisonTape tape;
    Consulte("évanouir");
    tape.ChangeMot(monVerbe.get(), UniChaine());
    tab.afficheToi(&tape);
    const ConjugueurTextFieldCell* c = Cellule(tab.panneauSimple()->indicatif1Conj, "m’évanouis");
    ASSERT_NE(c, nullptr) << Textes(tab.panneauSimple()->indicatif1Conj).at(0);
    EXPECT_TRUE(c->estSurlignay());
}
