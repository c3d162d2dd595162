// The conjugation panels and the tab without a lexicon: the compound
// panel's changes, the agreement pop-up, the titles' guide entries, the
// tables filled from lists of any length, the text size, the keys and
// clicks of the forms, the states and the bar of a word without
// conjugation.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/CtrlConjugaison.h"
#include "dictionaries/window/EtatConjugaison.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "dictionaries/window/conjugaison/ConjugView.h"
#include "dictionaries/window/conjugaison/ConjugViewAutres.h"
#include "dictionaries/window/conjugaison/ConjugueurMatrix.h"
#include "dictionaries/window/conjugaison/GestionnaireFormesEuphoniques.h"
#include "dictionaries/window/conjugaison/InterfaceConjugueur.h"
#include "dictionaries/window/conjugaison/RolloverLabelCell.h"
#include "dictionaries/window/conjugaison/TabConjugaison.h"
#include "dictionaries/window/conjugaison/TextViewSelectionTotale.h"
#include "engine/lexicon/ServicesArticles.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Menu.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueOnglets.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

using namespace ouvrages_essai;
using plat::ui::Rect;

namespace {

// The guides: the entry of a rule is the rule plus 1000.
class GuidesEssai : public ServicesGuides {
public:
    int DonneIndexGuidePourRegle(int regle) override { return regle + 1000; }
};

// The window as a tab reaches it: the consultations it is asked for.
class FenetreEssai : public IFenDictionnaires {
public:
    plat::ui::TexteAttribue titrePourTypeDictionnaire(int type, const std::u16string& mot) override
    {
        const std::string m = Utf8(UniChaine(mot.data(), static_cast<int>(mot.size())));
        return plat::ui::TexteAttribue((type == 1 ? "Définitions de " : "Conjugaison de ") + m);
    }
    void ajouteItemsMenuCtxlWebView(plat::web::ElementsMenuWeb&, plat::web::VueWeb&) override {}
    void motCliquePourDef(plat::ui::ElementMenu& e) override
    {
        const auto* mot = std::any_cast<std::u16string>(&e.ObjetRepresente());
        consultations.push_back(std::to_string(e.Tag()) + " " +
                                (mot != nullptr ? Utf8(UniChaine(mot->data(), static_cast<int>(mot->size()))) : "?"));
    }
    bool uneNoteEstAffichee() override { return false; }
    plat::ui::TexteAttribue notePourImpression() override { return {}; }
    void dessineEnTeteImpression(plat::ui::ContexteDessin&, const plat::ui::Rect&, const std::string&) override {}
    void dessineNoteImpression(plat::ui::ContexteDessin&, const plat::ui::TexteAttribue&,
                               const plat::ui::Rect&) override
    {}
    void dessinePiedImpression(plat::ui::ContexteDessin&, const plat::ui::Rect&, bool) override {}
    bool testeBasculeModuleVisuel(const plat::ui::EvenementClavier&) override { return false; }
    std::vector<std::string> consultations;
};

std::unique_ptr<LigneConjugaison> Ligne(const char* forme, int terminaison = 0, int no = 0)
{
    auto l = std::make_unique<LigneConjugaison>();
    l->maForme = std::make_unique<UniChaine>(U(forme));
    l->maLongueurTerminaison = terminaison;
    l->monNoFormeEuphonique = no;
    return l;
}

std::vector<std::string> Textes(const ConjugueurMatrix& m)
{
    std::vector<std::string> v;
    for (const auto& c : m.cells()) v.push_back(c->stringValue());
    return v;
}

// The works of a window: the conjugation alone.
class OuvragesConjugaison : public CtrlOuvrages {
public:
    explicit OuvragesConjugaison(IFenOuvrages* fen) : CtrlOuvrages(fen, nullptr)
    {
        conjugaison = new CtrlConjugaison(this);
        AjouteOuvrage(conjugaison);
    }
    CtrlConjugaison* conjugaison;
};

class Panneaux : public ::testing::Test {
protected:
    void TearDown() override { GestionnaireFormesEuphoniques::reset(); }
};

}  // namespace

TEST_F(Panneaux, LePanneauComposé)
{
    std::unique_ptr<ConjugView> simple = interface_conjugueur::ChargeConjugueur();
    std::unique_ptr<ConjugView> v = interface_conjugueur::ChargeConjugueur();
    const Rect participe = v->bordureParticipe->Cadre();
    const Rect notes = v->bordureNotes->Cadre();
    EXPECT_TRUE(v->sujetSelect->EstCachee());
    EXPECT_EQ(v->matriceTitres().size(), 12u);
    EXPECT_EQ(v->matricePron().size(), 8u);
    EXPECT_EQ(v->matriceConj().size(), 12u);
    EXPECT_EQ(v->matricePronConj().size(), 20u);
    v->setTempsComposes();
    EXPECT_TRUE(v->participe2Conj->EstCachee());
    EXPECT_TRUE(v->participe2Titre->EstCachee());
    EXPECT_FALSE(v->sujetSelect->EstCachee());
    EXPECT_EQ(v->bordureParticipe->Cadre().hauteur, participe.hauteur - 78);
    EXPECT_EQ(v->participe1Conj->Cadre(), (Rect{13, 21, 116, 31}));
    // The note gives the pop-up its room and takes the participles'.
    EXPECT_EQ(v->bordureNotes->Cadre().hauteur, notes.hauteur - 25 + 78);
    EXPECT_EQ(v->indicatif1Titre->Titre(), "Passé composé");
    EXPECT_EQ(v->conditionnelTitre->Titre(), "Conditionnel passé");
    EXPECT_EQ(simple->indicatif1Titre->Titre(), "Présent");
    for (RolloverLabelCell* t : v->matriceTitres()) {
        if (t != v->euphonieTitre) {
            EXPECT_EQ(t->Tag(), ConjugView::kRegleTempsComposes) << t->Titre();
        }
    }
    EXPECT_EQ(v->euphonieTitre->Tag(), interface_conjugueur::kRegleEuphonie);

    // Every compound title opens the guide entry of the compound tenses;
    // the euphonic one its own.
    AppliEnregistreuse appli;
    GuidesEssai guides;
    ServicesGuides* avant = DonneServicesGuides();
    InstalleServicesGuides(&guides);
    v->indicatif3Titre->Clique();
    v->euphonieTitre->Clique();
    InstalleServicesGuides(avant);
    ASSERT_EQ(appli.appels.size(), 2u);
    EXPECT_EQ(appli.appels[0], "OuvreGuidesArticle " + std::to_string(ConjugView::kRegleTempsComposes + 1000) + " 0");
    EXPECT_EQ(appli.appels[1],
              "OuvreGuidesArticle " + std::to_string(interface_conjugueur::kRegleEuphonie + 1000) + " 0");

    // The empty pronouns and imperatives show the grey dash; the euphonic
    // labels' column does not.
    EXPECT_TRUE(v->indicatif1Pron->cellAtRow(0)->afficherTiretLorsqueVide());
    EXPECT_TRUE(v->imperatifConj->cellAtRow(2)->afficherTiretLorsqueVide());
    EXPECT_TRUE(v->participe1Conj->cellAtRow(0)->afficherTiretLorsqueVide());
    EXPECT_FALSE(v->participe1Conj->cellAtRow(1)->afficherTiretLorsqueVide());
    EXPECT_FALSE(v->euphonieEtiquettes->cellAtRow(0)->afficherTiretLorsqueVide());
    EXPECT_FALSE(v->indicatif1Conj->cellAtRow(0)->afficherTiretLorsqueVide());
}

TEST_F(Panneaux, LeMenuDesAccords)
{
    std::unique_ptr<ConjugView> v = interface_conjugueur::ChargeConjugueur();
    v->setTempsComposes();
    int choix = 0;
    v->setCibleAccordPP([&](ConjugView&) { ++choix; });
    plat::ui::Menu menu;
    menu.AjouteElement("Sujet masculin", 0x40);
    menu.AjouteElement("COD féminin pluriel avant", 0x83);
    menu.AjouteElement("COD masculin singulier après", 0x100);
    v->setMenuAccordPP(menu);
    EXPECT_TRUE(v->sujetSelect->EstActif());
    EXPECT_EQ(v->accordPPSelectedIndex(), 0);
    EXPECT_TRUE(v->donneVerbeAccordayEnNbAvecLeSujet());
    EXPECT_EQ(v->donnePositionCOD(), 2);
    v->setAccordPP(0x83);
    EXPECT_EQ(v->accordPP(), 0x83);
    EXPECT_EQ(v->donneGenreEtNombreAccordPP(), 3);
    EXPECT_EQ(v->donnePositionCOD(), 0);
    EXPECT_FALSE(v->donneVerbeAccordayEnNbAvecLeSujet());
    // The same tags in the same order: the choice stays.
    plat::ui::Menu meme;
    meme.AjouteElement("Sujet masculin", 0x40);
    meme.AjouteElement("autre titre", 0x83);
    meme.AjouteElement("COD masculin singulier après", 0x100);
    v->setMenuAccordPP(meme);
    EXPECT_EQ(v->accordPP(), 0x83);
    // The person's choice reaches the target.
    v->sujetSelect->ChoisisElement(2);
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(v->donnePositionCOD(), 1);
    // One case: the pop-up is disabled.
    plat::ui::Menu un;
    un.AjouteElement("Sujet masculin", 0x40);
    v->setMenuAccordPP(un);
    EXPECT_FALSE(v->sujetSelect->EstActif());
    EXPECT_EQ(v->sujetSelect->NombreElements(), 1);
    v->sujetSelect->ChoisisElement(0);
    EXPECT_EQ(choix, 1);
    v->ajouterItemAvecTitre("Sujet féminin", 0x41);
    EXPECT_EQ(v->sujetSelect->NombreElements(), 2);
    // The new pop-up keeps the target.
    v->setMenuAccordPP(meme);
    v->sujetSelect->ChoisisElement(1);
    EXPECT_EQ(choix, 2);
}

TEST_F(Panneaux, LesTablesQuelleQueSoitLaLongueurDesListes)
{
    ConjugueurMatrix pron(Rect{0, 0, 40, 84}, 6), conj(Rect{0, 0, 100, 84}, 6);
    ListeConjugaison longue;
    for (const char* f : {"prends", "prends", "prend", "prenons", "prenez", "prennent", "trop", "encore"})
        longue.push_back(Ligne(f, 1));
    longue[0]->monPronom = new UniChaine(U("je"));
    TabConjugaison::prendsFormes(&longue, &pron, &conj, u"prenons", false, false);
    EXPECT_EQ(Textes(conj), (std::vector<std::string>{"prends", "prends", "prend", "prenons", "prenez", "prennent"}));
    EXPECT_EQ(pron.cellAtRow(0)->stringValue(), "je");
    EXPECT_EQ(pron.cellAtRow(1)->stringValue(), "");
    EXPECT_TRUE(conj.cellAtRow(3)->estSurlignay());
    EXPECT_FALSE(conj.cellAtRow(0)->estSurlignay());
    EXPECT_EQ(conj.cellAtRow(0)->longueurTerminaison(), 1u);
    delete longue[0]->monPronom;

    ListeConjugaison courte;
    courte.push_back(Ligne("aime", 1, 1));
    courte.push_back(Ligne("aimes", 2));
    TabConjugaison::prendsFormes(&courte, &pron, &conj, u"", false, false);
    EXPECT_EQ(Textes(conj), (std::vector<std::string>{"aime", "aimes", "", "", "", ""}));
    EXPECT_EQ(conj.cellAtRow(0)->formeEuphonique(), 1);
    EXPECT_EQ(conj.cellAtRow(2)->longueurTerminaison(), 0u);
    // The euphonic row: the labels go to the pronoun column, not the forms.
    TabConjugaison::prendsFormes(&courte, &pron, &conj, u"", false, true);
    EXPECT_EQ(pron.cellAtRow(0)->formeEuphonique(), 1);
    // A missing list empties every row.
    TabConjugaison::prendsFormes(nullptr, &pron, &conj, u"", false, false);
    EXPECT_EQ(Textes(conj), (std::vector<std::string>(6, "")));
    EXPECT_EQ(pron.cellAtRow(0)->formeEuphonique(), 0);
    // An apostrophe of the word typed finds the typographic one.
    ListeConjugaison elide;
    elide.push_back(Ligne("j’aime"));
    ConjugueurMatrix une(Rect{0, 0, 100, 14}, 1);
    TabConjugaison::prendsFormes(&elide, nullptr, &une, u"j\u2019aime", false, false);
    EXPECT_TRUE(une.cellAtRow(0)->estSurlignay());
}

TEST_F(Panneaux, LesAccordsEnEtiquettes)
{
    struct Cas {
        unsigned bits;
        long tag;
    };
    // Gender and number in bits 0 and 1, the subject in bit 6 (which drops
    // the plural bit), the object before and after in bits 7 and 8.
    for (const Cas& k : {Cas{0x1, 0x1}, Cas{0x3, 0x3}, Cas{0x43, 0x41}, Cas{0x82, 0x82}, Cas{0x101, 0x101}}) {
        const OptionAccordDuParticipePassay o(U("cas"), k.bits);
        EXPECT_EQ(TabConjugaison::tagAvecOptionAccordPP(o), k.tag) << k.bits;
    }
    EXPECT_EQ(TabConjugaison::commandePourTouche("moveDown:"), "insertTab:");
    EXPECT_EQ(TabConjugaison::commandePourTouche("moveUp:"), "insertBacktab:");
    EXPECT_EQ(TabConjugaison::commandePourTouche("insertTab:"), "insertTab:");
    EXPECT_EQ(TabConjugaison::commandePourTouche("insertBacktab:"), "insertBacktab:");
    EXPECT_EQ(TabConjugaison::commandePourTouche("deleteBackward:"), "");
}

TEST_F(Panneaux, LeTabSansConjugaison)
{
    FenOuvragesEnregistreuse fen;
    OuvragesConjugaison ouvrages(&fen);
    CtrlConjugaison* ctrl = ouvrages.conjugaison;
    TabConjugaison tab;
    tab.ajoutePanneaux();
    ASSERT_EQ(tab.conjTabView->NombreOnglets(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tab.conjTabView->IdentifiantOnglet(i), std::to_string(i));
    EXPECT_NE(dynamic_cast<ConjugViewAutres*>(tab.panneau(3)), nullptr);
    EXPECT_EQ(tab.panneau(2)->printLabel(), "Temps composés avec « être »");
    EXPECT_TRUE(tab.panneauAvoir()->tempsComposes());
    EXPECT_FALSE(tab.panneauSimple()->tempsComposes());
    EXPECT_EQ(tab.panneauEtre()->auxiliaire(), 2);
    EXPECT_TRUE(tab.prendsOuvrageConj(nullptr));
    EXPECT_TRUE(tab.prendsOuvrageConj(ctrl));
    EXPECT_FALSE(tab.prendsOuvrageConj(ctrl));
    // No verb: no bar, no panels, panel 0.
    tab.afficheToi(ctrl);
    EXPECT_FALSE(tab.possedeConjugaisons());
    EXPECT_TRUE(tab.toolBar->EstCachee());
    EXPECT_TRUE(tab.conjTabView->EstCachee());
    EXPECT_EQ(tab.panneauConjugaisonSelectionnay(), 0);

    // A state of another class takes the title only; a conjugation state
    // its panel and voice too.
    EtatAbstrait autre;
    tab.remplisEtat(&autre, ctrl);
    EXPECT_EQ(Utf8(autre.monTexte), Utf8(ctrl->DonneTitreEtat(false, 0)));
    EtatConjugaison etat;
    etat.monPanneau = 3;
    tab.remplisEtat(&etat, ctrl);
    EXPECT_EQ(etat.monPanneau, 0);
    EXPECT_FALSE(etat.estPronominal);
    // Restoring a state asking the periphrastic panel of a word without
    // them shows panel 0.
    etat.monPanneau = 3;
    tab.retablisEtat(&etat, ctrl);
    EXPECT_EQ(tab.panneauConjugaisonSelectionnay(), 0);
    // Nothing without a state or a work.
    tab.remplisEtat(nullptr, ctrl);
    TabConjugaison seul;
    seul.remplisEtat(&etat, nullptr);
    // The factor: 0 keeps the one stored.
    tab.setTextSizeMultiplier(1.5f);
    tab.setTextSizeMultiplier(0);
    EXPECT_FLOAT_EQ(tab.textSizeMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(tab.panneauSimple()->lastTextSizeMultiplier(), 1.5f);
}

TEST_F(Panneaux, LaTailleDuTexte)
{
    TabConjugaison tab;
    tab.ajoutePanneaux();
    ConjugView& s = *tab.panneauSimple();
    ConjugueurTextFieldCell& c = *s.indicatif1Conj->cellAtRow(0);
    c.setStringValue("prends");
    const double avant = c.font().taille;
    const double titre = s.indicatif1Titre->font().taille;
    tab.setTextSizeMultiplier(2);
    EXPECT_DOUBLE_EQ(c.font().taille, 2 * avant);
    EXPECT_DOUBLE_EQ(s.indicatif1Titre->font().taille, 2 * titre);
    EXPECT_DOUBLE_EQ(s.indicatif1Conj->HauteurLigne(), 28);
    tab.setTextSizeMultiplier(1);
    EXPECT_DOUBLE_EQ(c.font().taille, avant);
    // A panel is never wider than its scroll view shows unless its text
    // needs it; its pronouns widen it.
    plat::ui::VueDefilement* defile = plat::ui::VueDefilement::Englobante(s);
    ASSERT_NE(defile, nullptr);
    const plat::ui::Taille t = TabConjugaison::conjViewFrameSize(s);
    EXPECT_LE(t.largeur, std::max(defile->TailleClip().largeur, PanneauConjugaison::kTailleBase.largeur));
    s.indicatif1Pron->cellAtRow(0)->setStringValue("qu’elles se soient");
    const plat::ui::Taille large = TabConjugaison::conjViewFrameSize(s);
    EXPECT_GT(large.largeur, PanneauConjugaison::kTailleBase.largeur);
    EXPECT_GT(large.hauteur, PanneauConjugaison::kTailleBase.hauteur - 1);
    // The fit factor of a cell.
    plat::ui::AttributsTexte a;
    a.police = plat::ui::Police{"system", 10, false, false};
    const plat::ui::TexteAttribue dix("abcdefghij", a);  // 50 × 12.5
    EXPECT_DOUBLE_EQ(TabConjugaison::getMaxMultiplierForCell(dix, {104, 25}), 2);
    EXPECT_DOUBLE_EQ(TabConjugaison::getMaxMultiplierForCell(dix, {55, 13.5}), 1);
    EXPECT_DOUBLE_EQ(TabConjugaison::getMaxMultiplierForCell(dix, {29, 25}), 0.5);
}

TEST_F(Panneaux, ClicsEtTouchesDesFormes)
{
    FenOuvragesEnregistreuse fen;
    OuvragesConjugaison ouvrages(&fen);
    CtrlConjugaison* ctrl = ouvrages.conjugaison;
    FenetreEssai fenetre;
    TabConjugaison tab;
    tab.ctrlFen = &fenetre;
    tab.ajoutePanneaux();
    tab.prendsOuvrageConj(ctrl);
    ConjugView& s = *tab.panneauSimple();
    ListeConjugaison formes;
    for (const char* f : {"vois", "vois", "voit", "ns voyons", "vs voyez", "voient"}) formes.push_back(Ligne(f));
    TabConjugaison::prendsFormes(&formes, s.indicatif1Pron, s.indicatif1Conj, u"", false, false);
    // A click selects the whole form and offers it written out.
    ConjugueurMatrix& m = *s.indicatif1Conj;
    m.CliqueLigne(3, 1);
    ASSERT_TRUE(tab.selection().has_value());
    EXPECT_EQ(*tab.selection(), "nous voyons");
    EXPECT_EQ(m.celluleEditee(), m.cellAtRow(3));
    EXPECT_EQ(ConjugueurMatrix::fieldEditor().string(), "ns voyons");
    EXPECT_TRUE(fenetre.consultations.empty());
    // Typing changes nothing.
    m.Touche("x");
    EXPECT_EQ(m.cellAtRow(3)->stringValue(), "ns voyons");
    // Down and Up move like Tab and Shift-Tab.
    m.ToucheEnfoncee(plat::ui::EvenementClavier{plat::ui::kToucheBas});
    EXPECT_EQ(m.celluleEditee(), m.cellAtRow(4));
    m.ToucheEnfoncee(plat::ui::EvenementClavier{plat::ui::kToucheHaut});
    m.ToucheEnfoncee(plat::ui::EvenementClavier{plat::ui::kToucheHaut});
    EXPECT_EQ(m.celluleEditee(), m.cellAtRow(2));
    // Past the last form, the next form matrix.
    m.CliqueLigne(5, 1);
    m.ToucheEnfoncee(plat::ui::EvenementClavier{"Tab"});
    EXPECT_EQ(m.celluleEditee(), nullptr);
    // A double click consults the form in the work, with Alt in the
    // definitions.
    m.CliqueLigne(4, 2);
    m.CliqueLigne(0, 2, plat::ui::kModOption);
    EXPECT_EQ(fenetre.consultations, (std::vector<std::string>{"0 vous voyez", "1 vois"}));
    // The context menu: the consultation items of the form, a separator,
    // then the tab's own items; the form selected first.
    tab.menuContextuel().AjouteElement("Copier", 7);
    plat::ui::Menu* menu = m.MenuContextuelEnPoint(plat::ui::Point{5, m.RectDeLigne(2).y + 2});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(m.LigneChoisie(), 2);
    std::vector<std::string> titres;
    for (const auto& e : menu->Elements()) titres.push_back(e->Titre());
    EXPECT_EQ(titres, (std::vector<std::string>{"Définitions de voit", "Conjugaison de voit", "-", "Copier"}));
}

TEST_F(Panneaux, LeTabEtSesPanneauxPartentDansLOrdreQuiSePresente)
{
    // The tab goes first: its panels, kept by their view, no longer reach
    // it.
    std::unique_ptr<plat::ui::Vue> vue;
    ConjugueurMatrix* m = nullptr;
    {
        TabConjugaison tab;
        tab.ajoutePanneaux();
        m = tab.panneauSimple()->indicatif1Conj;
        m->cellAtRow(0)->setStringValue("prends");
        m->cellAtRow(0)->setFormeEuphonique(1);
        vue = tab.prendsVuePropre();
    }
    EXPECT_TRUE(GestionnaireFormesEuphoniques::cellules(1).empty());
    m->CliqueLigne(0, 2);
    m->CliqueLigne(0, 1);
    // Without the tab's command Down is the table's own move.
    EXPECT_TRUE(m->ToucheEnfoncee(plat::ui::EvenementClavier{plat::ui::kToucheBas}));
    EXPECT_EQ(m->LigneChoisie(), 1);
    vue.reset();

    // The panels go first: the tab no longer reaches them.
    TabConjugaison tab;
    tab.ajoutePanneaux();
    tab.panneauSimple()->indicatif1Conj->cellAtRow(0)->setFormeEuphonique(2);
    tab.prendsVuePropre().reset();
    EXPECT_EQ(tab.panneau(0), nullptr);
    EXPECT_TRUE(GestionnaireFormesEuphoniques::cellules(2).empty());
    tab.setTextSizeMultiplier(2);
    tab.afficheConjugaisons();
}
