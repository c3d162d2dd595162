// The application's corrector window on the real engine, over the example
// text in the in-memory host: the underlines as temporary attributes of its
// text view, the list of corrections, the navigation, a correction with its
// undo and redo through the window's undo manager, the window's tree, an
// edit typed in the text, the window closed while the text is analysed; the
// underlines' display list, the hover of an underlined word opening its
// tooltip with its rows, a click on the word and a double click on a
// proposal of the tooltip.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/CorrectionModulateursView.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/RechercheLibreView.h"
#include "app/corrector/window/TableViewCorr.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "app/corrector/window/TexoLayoutManager.h"
#include "app/corrector/window/TexoTextAttachmentCell.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/FabriquesAppli.h"
#include "app/shell/InformationsPaquet.h"
#include "app/shell/TexoSearchField.h"
#include "base/containers/ListeD.h"
#include "guides/GuidesRegles.h"
#include "platform/ui/Controle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Minuteur.h"
#include "platform/ui/VueTable.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/app/corrector/window/TraitsSoulignes.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using hote_essai::CorrecteurHote;
using hote_essai::Fichier;
using hote_essai::TexteExemple;
using K = FenCorrecteurCocoa;

// One run of a temporary attribute, its bounds counted in characters and its end exclusive. The
// text view's own records carry a start and a length in bytes, so the two must not be mixed.
struct Attribut {
    std::int32_t debut;
    std::int32_t fin;
    std::string valeur;
};

// Fixture that builds a real corrector with its window over an in-memory host and replaces the
// interface timer by a clock the tests move by hand. A test calls Montre for an analysed text, or
// Ouvre and then Attache when it wants to act while the analysis is still running. Delays of the
// interface then pass through horloge, whereas the analysis itself is waited for in real time by
// turning the event loop.
class FenetreCorrecteurReelle : public CorrecteurHote {
protected:
    void SetUp() override
    {
        CorrecteurHote::SetUp();
        // Installe hands back the timer that was in place, and TearDown needs it to leave the
        // process as it was found. The swap precedes any window, since a test creates its window
        // only after SetUp.
        ancienMinuteur = plat::ui::Minuteur::Installe(horloge);
    }
    void TearDown() override
    {
        // The base class tears down first, while the fake clock is still installed, so whatever it
        // closes still sees the timer it was used with. The former timer comes back last.
        CorrecteurHote::TearDown();
        plat::ui::Minuteur::Installe(ancienMinuteur);
    }

    // The corrector and the application's window over the text; not
    // attached.
    void Ouvre(const std::string& texte)
    {
        // The host comes first because the agent takes its identifier, and the controller comes
        // before the window that is built on it.
        hote = std::make_unique<TexteurMemoire>(texte);
        agent = std::make_unique<TexteurPlugin>();
        agent->Initialise("Lettre");
        agent->MetsIdentifiant(hote->DonneIdentifiant());
        ctrl = new CtrlCorrecteur;
        ctrl->MetsNomApplication(DonneNomCourtApplication());
        // The controller is deleted here and not by the fixture. The tests on its address come
        // before the delete, and ctrl becomes null when it is the one withdrawn, which is how a
        // test sees that the corrector has gone. If it is also the current controller,
        // LanceTravail(nullptr) is called before it dies.
        ctrl->MetsRetrait([this](CtrlCorrecteur* c) {
            if (DonneCtrlCourant() == c) LanceTravail(nullptr);
            if (c == ctrl) ctrl = nullptr;
            delete c;
        });
        // fen and cocoa are plain borrowed pointers: cocoa is obtained from fen, and both go stale
        // as soon as the withdrawal callback has deleted the controller. A test that closes the
        // window must not use them afterwards.
        fen = new FenCorrecteur(ctrl);
        cocoa = fen->DonneControleurCocoa();
        fen->AmeneAuPremierPlan();
    }
    // Opens the window, attaches the corrector and waits for the analysis to end, so underlines
    // and list can be read on return. It returns void because ASSERT macros leave the function
    // they stand in: a failure ends Montre, not the test that called it.
    void Montre(const std::string& texte)
    {
        Ouvre(texte);
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
    }

    // Returns a UTF-8 copy, so positions found in it are bytes. «19ème» takes 6 bytes here but 5
    // positions in the selection and in Caracteres.
    std::string TexteVue() const { return cocoa->textView()->Stockage().Texte(); }
    // The characters [debut, debut + n) of the view's text, in UTF-8.
    std::string Caracteres(std::int32_t debut, std::int32_t n) const
    {
        UniChaine t;
        fen->DonneTexte(debut, debut + n, t);
        return t.PreteCString(UniChaine::kCodageUTF8);
    }
    std::string TexteHote() const
    {
        // The host's text is converted to UTF-8 so that it can be searched with the same literals
        // as the view's text. Tests look in both, because a correction must reach the window and
        // the host alike.
        return UniChaine(hote->DonneTexte().data(), static_cast<int>(hote->DonneTexte().size()))
            .PreteCString(UniChaine::kCodageUTF8);
    }
    // Lists the runs that carry one attribute key, in the order the storage gives them, with their
    // byte bounds turned into character positions comparable with the selection.
    std::vector<Attribut> Attributs(const char* cle) const
    {
        const std::string& t = TexteVue();
        // Counts the characters in the first octets bytes by skipping UTF-8 continuation bytes,
        // those of the form 10xxxxxx. For «19ème» the 6 bytes give 5, because the second byte of
        // «è» is not counted. The test against t.size() stops the count at the end of the text if
        // a run reaches beyond it.
        auto unites = [&t](long octets) {
            std::int32_t n = 0;
            for (long i = 0; i < octets && i < static_cast<long>(t.size()); ++i)
                if ((static_cast<unsigned char>(t[static_cast<std::size_t>(i)]) & 0xC0) != 0x80) ++n;
            return n;
        };
        std::vector<Attribut> v;
        for (const plat::ui::AttributTemporaire& a : cocoa->textView()->Stockage().AttributsTemporaires())
            if (a.cle == cle) v.push_back(Attribut{unites(a.debut), unites(a.debut + a.longueur), a.valeur});
        return v;
    }
    // The value of the key's attribute over exactly [debut, fin); "" none.
    std::string Sur(const char* cle, std::int32_t debut, std::int32_t fin) const
    {
        // Both bounds must match: a run that is wider, narrower or split in two gives the empty
        // string, just like a missing one. Checks through Sur therefore verify the extent of an
        // underline as well as its value.
        for (const Attribut& a : Attributs(cle))
            if (a.debut == debut && a.fin == fin) return a.valeur;
        return {};
    }
    std::pair<std::int32_t, std::int32_t> Selection()
    {
        // The result is a start and an end, unlike MetsSelection, which takes a start and a
        // length. Starting from -1 keeps a selection that was never written from looking like a
        // caret at 0.
        std::int32_t d = -1, f = -1;
        fen->DonneSelection(d, f);
        return {d, f};
    }

    // Shared with the installed timer. The test framework builds a new fixture for each test, so
    // time advanced in one test does not carry over to the next.
    std::shared_ptr<testui::MinuteurFactice> horloge = std::make_shared<testui::MinuteurFactice>();
    std::shared_ptr<plat::ui::Minuteur> ancienMinuteur;
    // Owned by the corrector.
    FenCorrecteur* fen = nullptr;
    FenCorrecteurCocoa* cocoa = nullptr;
};

// Colours as the attribute stores them: red, green and blue out of 65535, then the opacity. 57054
// is 0xDEDE, the same red the display list test writes as 0xDEDE / 65535.0; likewise 10794, 49087
// and 21845 are the 0x2A2A, 0xBFBF and 0x5555 of the green stroke.
const std::string kRouge = "57054,0,0,1";
const std::string kVert = "10794,49087,21845,1";

TEST_F(FenetreCorrecteurReelle, TheTextViewHoldsTheSentenceAndItsFourUnderlines)
{
    const std::string texte = TexteExemple();
    Montre(texte);
    // Only the beginning is compared, so the view may hold something after the sample. Both
    // strings are UTF-8, which makes texte.size() the right length for substr.
    EXPECT_EQ(TexteVue().substr(0, texte.size()), texte);
    // The style value differs with the kind of detection: the three words carrying "2" have a
    // proposal and are drawn with a continuous stroke, while «zibroulettes», with "258", has none
    // and is drawn dashed.
    EXPECT_EQ(Sur(K::kAttributSoulignement, 27, 28), "2");
    EXPECT_EQ(Sur(K::kAttributSoulignement, 42, 47), "2");
    EXPECT_EQ(Sur(K::kAttributSoulignement, 57, 62), "2");
    EXPECT_EQ(Sur(K::kAttributSoulignement, 73, 85), "258");
    for (auto [d, f] : {std::pair{27, 28}, std::pair{42, 47}, std::pair{57, 62}, std::pair{73, 85}}) {
        EXPECT_EQ(Sur(K::kAttributCouleurSoulignement, d, f), kRouge) << d;
        EXPECT_FALSE(Sur(K::kAttributObjetSouligne, d, f).empty()) << d;
    }
    // Nothing over «Paul».
    for (const plat::ui::AttributTemporaire& a : cocoa->textView()->Stockage().AttributsTemporaires())
        EXPECT_FALSE(a.debut < 15 && a.debut + a.longueur > 11) << a.cle;
    // The list of corrections: four rows in text order.
    const std::vector<Souligne*> rangees = cocoa->correctionDetectionsView()->RangeesVisibles();
    ASSERT_EQ(rangees.size(), 4u);
    const std::int32_t debuts[] = {27, 42, 57, 73};
    for (std::size_t i = 0; i < 4; ++i) {
        std::int32_t d = 0, f = 0;
        // A row holds no position of its own: it gives its display and its index there, and the
        // display turns these into the bounds of the word.
        rangees[i]->DonneAffichage()->DonneDebutFinMot(rangees[i]->DonneIndex(), d, f, false);
        EXPECT_EQ(d, debuts[i]);
    }
}

TEST_F(FenetreCorrecteurReelle, NavigationCorrectionUndoAndRedoGoThroughTheWindow)
{
    Montre(TexteExemple());
    // From no position.
    ctrl->DeselectionneDetection();
    // With nothing selected, the next command goes to the first detection of the text. Each
    // further call moves one detection on, which is why other tests reach «19ème» with three calls
    // after a deselection.
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    EXPECT_EQ(Selection(), std::make_pair(27, 28));
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    EXPECT_EQ(Selection(), std::make_pair(42, 47));
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    EXPECT_EQ(Selection(), std::make_pair(57, 62));
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    EXPECT_EQ(Selection(), std::make_pair(73, 85));
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdPrecedent, false, 0);
    EXPECT_EQ(Selection(), std::make_pair(57, 62));

    // The command acts on the current detection, 57 to 62 at this point, thanks to the step back
    // just before. Without that step «zibroulettes» would be the target.
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdCorriger, false, 0);
    EXPECT_NE(TexteVue().find("son 19e carnet"), std::string::npos) << TexteVue();
    EXPECT_NE(TexteHote().find("son 19e carnet"), std::string::npos) << TexteHote();
    EXPECT_EQ(Sur(K::kAttributCouleurSoulignement, 57, 60), kVert);
    // «19ème» has become «19e», two characters shorter, so the detection that follows must slide
    // from 73-85 to 71-83. An underline left at its old place would make Sur return an empty
    // string.
    EXPECT_EQ(Sur(K::kAttributSoulignement, 71, 83), "258");

    // The undo must restore three things together: the text of the view, the text of the host, and
    // the underlines, red again and back at their former positions.
    ASSERT_TRUE(cocoa->annule());
    EXPECT_NE(TexteVue().find("son 19ème carnet"), std::string::npos) << TexteVue();
    EXPECT_NE(TexteHote().find("son 19ème carnet"), std::string::npos) << TexteHote();
    EXPECT_EQ(Sur(K::kAttributCouleurSoulignement, 57, 62), kRouge);
    EXPECT_EQ(Sur(K::kAttributSoulignement, 73, 85), "258");

    // The redo is checked like the first correction, since it has to shift and recolour the
    // underline again and not just replace the text.
    ASSERT_TRUE(cocoa->retablit());
    EXPECT_NE(TexteVue().find("son 19e carnet"), std::string::npos);
    EXPECT_NE(TexteHote().find("son 19e carnet"), std::string::npos);
    EXPECT_EQ(Sur(K::kAttributCouleurSoulignement, 57, 60), kVert);
}

// The filter entries of the current detection come from its prisms; on
// real text the guide-entry table that the engine's start-up installs gives
// them («19ème» an abbreviation error, 116), a table of ours another (every
// rule number an error of sub-class 74), and without a current detection
// there are none.
TEST_F(FenetreCorrecteurReelle, TheCurrentDetectionGivesItsPrismsFilterEntries)
{
    Montre(TexteExemple());
    ctrl->DeselectionneDetection();
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    ASSERT_EQ(Selection(), std::make_pair(57, 62));
    const auto installees = ctrl->DonneGroupesDetection();
    ASSERT_FALSE(installees.empty()) << "the start-up's guide table classes the detection";
    bool abreviation = false;
    for (const auto& [prisme, nom] : installees) abreviation = abreviation || prisme == 116;
    EXPECT_TRUE(abreviation) << "the abbreviation errors' entry";
    // An identity table: rule i leads to entry i, and both vectors have 4096 elements, so each
    // rule in the range finds an entry. Whatever rule produced the detection, its entry then
    // yields 74.
    std::vector<uint16_t> regles(4096);
    for (std::size_t i = 0; i < regles.size(); ++i) regles[i] = static_cast<uint16_t>(i);
    GuidesRegles guides(regles, std::vector<GuidesRegles::PrismesEntree>(regles.size(), {74, 0}));
    InstalleGuidesRegles(&guides);
    const auto groupes = ctrl->DonneGroupesDetection();
    ctrl->DeselectionneDetection();
    // Asked while the test's own table is still installed, so an empty answer can only come from
    // the lack of a current detection and not from the lack of a table.
    const auto sansDetection = ctrl->DonneGroupesDetection();
    // The installed table is a local variable, so its address is withdrawn before the ASSERT that
    // follows, which may leave the function early and destroy it.
    InstalleGuidesRegles(nullptr);
    ASSERT_FALSE(groupes.empty());
    bool sousClasse = false;
    for (const auto& [prisme, nom] : groupes) {
        // rfind with position 0 can match only at the start, so this checks that each title begins
        // with the phrase, whatever follows it.
        EXPECT_EQ(nom.rfind("N’afficher que les erreurs", 0), 0u) << nom;
        sousClasse = sousClasse || prisme == 74;
    }
    EXPECT_TRUE(sousClasse) << "the detection's own sub-class";
    EXPECT_TRUE(sansDetection.empty());
    // Puts back the table the engine's start-up had installed, which other tests of the same
    // process rely on for their guide entries.
    InstalleGuidesTable();
}

TEST_F(FenetreCorrecteurReelle, TheKeysAndButtonsOfTheWindowActOnTheCurrentDetection)
{
    using plat::ui::EvenementClavier;
    Montre(TexteExemple());
    ctrl->DeselectionneDetection();
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    ASSERT_EQ(Selection(), std::make_pair(57, 62));
    // «19ème», one case: the plain correct button, enabled.
    DMenuBouton* corriger = cocoa->boutonCorriger();
    EXPECT_EQ(corriger->Image().nom, "IconeCorriger");
    EXPECT_EQ(corriger->MenuBouton(), nullptr);
    EXPECT_TRUE(corriger->EstActif());
    // Its context menu: this case first, the edit entries last.
    plat::ui::Menu* menu = cocoa->donneMenuContextuel(0);
    ASSERT_GE(menu->Elements().size(), 4u);
    EXPECT_EQ(menu->Elements()[0]->Titre(), "Corriger ce cas");
    EXPECT_EQ(menu->Elements()[0]->Tag(), 9);
    // The edit entries are counted from the end because the number of entries between them and the
    // first depends on the detection. The minimum of 4 checked above keeps n - 3 at 1 or more, so
    // they cannot be confused with the entry at index 0.
    const size_t n = menu->Elements().size();
    EXPECT_EQ(menu->Elements()[n - 3]->Titre(), "Couper");
    EXPECT_EQ(menu->Elements()[n - 2]->Titre(), "Copier");
    EXPECT_EQ(menu->Elements()[n - 1]->Titre(), "Coller");

    // Return corrects through the button, Option-Return restores.
    cocoa->window()->PrendsPremierRepondeur(cocoa->textView());
    cocoa->oublieDerniereCommande();
    EXPECT_TRUE(cocoa->sendEvent(EvenementClavier{"Return", 0}));
    // The record of the last command was cleared just before the key, so a value here proves that
    // Return itself sent one. The ASSERT also protects the dereference on the next line.
    ASSERT_TRUE(cocoa->derniereCommande().has_value());
    EXPECT_EQ(cocoa->derniereCommande()->code, CtrlCorrecteur::kCmdCorriger);
    EXPECT_NE(TexteVue().find("son 19e carnet"), std::string::npos) << TexteVue();
    // Back on the corrected word.
    cocoa->textView()->MetsSelection(57, 3);
    // The selection was set directly on the view, so the controller is told of it here. It then
    // makes the detection under 57-60 current, which changes the button's icon and gives
    // Option-Return its target.
    ctrl->SelectionTexteChangee();
    ASSERT_EQ(Selection(), std::make_pair(57, 60));
    EXPECT_EQ(cocoa->boutonCorriger()->Image().nom, "IconeDecorriger");
    EXPECT_TRUE(cocoa->sendEvent(EvenementClavier{"Return", plat::ui::kModOption}));
    EXPECT_EQ(cocoa->derniereCommande()->code, CtrlCorrecteur::kCmdRetablir);
    EXPECT_NE(TexteVue().find("son 19ème carnet"), std::string::npos) << TexteVue();

    // Command-right arrow goes to «zibroulettes»; Tab ignores it.
    if (Selection() != std::make_pair(57, 62)) {
        // Restoring the word may leave the selection elsewhere. Three steps from no position bring
        // it back to the third detection, so that the arrow below always starts from «19ème».
        ctrl->DeselectionneDetection();
        ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
        ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
        ctrl->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    }
    EXPECT_TRUE(cocoa->sendEvent(EvenementClavier{"Right", plat::ui::kModCommande}));
    EXPECT_EQ(Selection(), std::make_pair(73, 85));
    cocoa->oublieDerniereCommande();
    EXPECT_TRUE(cocoa->sendEvent(EvenementClavier{"Tab", 0}));
    ASSERT_TRUE(cocoa->derniereCommande().has_value());
    EXPECT_EQ(cocoa->derniereCommande()->code, CtrlCorrecteur::kCmdIgnorer);
    // An ignored detection may change colour or lose its underline: both pass, since a missing
    // attribute gives an empty string, which also differs from the red.
    EXPECT_NE(Sur(K::kAttributCouleurSoulignement, 73, 85), kRouge);

    // Command-3: the detailed analysis through its button.
    cocoa->oublieDerniereCommande();
    EXPECT_TRUE(cocoa->sendEvent(EvenementClavier{"3", plat::ui::kModCommande}));
    ASSERT_TRUE(cocoa->derniereCommande().has_value());
    EXPECT_EQ(cocoa->derniereCommande()->code, CtrlCorrecteur::kCmdAnalyseDetaillee);
    EXPECT_TRUE(ctrl->jAfficheAnalyseDetaillee);
}

TEST_F(FenetreCorrecteurReelle, PrintingWithGreyHighlightsKeepsTheUnderlinesOnThePages)
{
    Montre(TexteExemple());
    // The former settings are kept because the ones installed next live on this function's stack
    // and must be replaced before it returns.
    Prefs* avant = Prefs::DonneInstance();
    PrefsEnMemoire reglages;
    Prefs::MetsInstance(&reglages);
    PrefsEnMemoire* prefs = &reglages;
    prefs->imprimeSurlignesNoirBlanc = 1;
    fen->MetsImpressionActive(true);
    ASSERT_TRUE(cocoa->impressionActive());
    EXPECT_TRUE(cocoa->debuteImpression());
    EXPECT_TRUE(cocoa->etatImpressionCourant());
    // The grey applies only between debuteImpression and printOperationDidRun: the same call must
    // give another colour once the operation has ended.
    EXPECT_EQ(fen->CouleurSurlignage(false, 1), (plat::ui::Couleur{0.8, 0.8, 0.8, 1}));
    cocoa->printOperationDidRun(true);
    EXPECT_FALSE(cocoa->etatImpressionCourant());
    EXPECT_NE(fen->CouleurSurlignage(false, 1), (plat::ui::Couleur{0.8, 0.8, 0.8, 1}));
    // The underlines are the text's own attributes, which the pages draw.
    EXPECT_EQ(Sur(K::kAttributSoulignement, 57, 62), "2");
    Prefs::MetsInstance(avant);
}

TEST_F(FenetreCorrecteurReelle, TheListOfCorrectionsFollowsTheTextWithoutALoop)
{
    Montre(TexteExemple());
    CorrectionDetectionsView* liste = cocoa->correctionDetectionsView();
    ASSERT_EQ(liste->nombreRangeesArrangees(), 4);
    TableViewCorr& table = *liste->tableDetections();
    // The last column shows the proposed correction, the first the word as it stands in the text.
    // «zibroulettes» has no proposal, hence the empty string expected in its row.
    const ColonneTable& col2 = table.colonnes().back();
    const std::pair<std::string, std::string> attendus[] = {
        {"a", "à"}, {"10 pm", "22 h"}, {"19ème", "19e"}, {"zibroulettes", ""}};
    for (long i = 0; i < 4; ++i) {
        EXPECT_EQ(liste->objectAtIndex(i)->premiereColonne.Texte(), attendus[i].first) << i;
        EXPECT_EQ(liste->tableViewObjectValue(table, col2, i).Texte(), attendus[i].second) << i;
    }
    // The header's pop-up: the controller's entries in a menu "Liste".
    ASSERT_NE(liste->menuTitre(), nullptr);
    EXPECT_EQ(liste->menuTitre()->Titre(), "Liste");
    EXPECT_FALSE(liste->menuTitre()->Elements().empty());
    // The row of «zibroulettes» selects its word; the controller's answer
    // to the list changes nothing.
    const int avant = liste->Compte("selectionneDetectionDansListe");
    // The selection now travels from the list to the text: row 3, the fourth, must select 73-85.
    // The controller in turn selects the row of the current detection, and the set must still be
    // {3} after this return trip.
    liste->setSelectionIndexes({3});
    EXPECT_EQ(Selection(), std::make_pair(73, 85));
    EXPECT_EQ(liste->selectionIndexes(), (std::set<long>{3}));
    EXPECT_GE(liste->Compte("selectionneDetectionDansListe"), avant);
    // The text's selection of «10 pm» selects the second row.
    cocoa->textView()->MetsSelection(42, 5);
    // The opposite direction: the text's selection is set by hand, the controller is notified, and
    // the list must follow to row 1.
    ctrl->SelectionTexteChangee();
    EXPECT_EQ(liste->selectionIndexes(), (std::set<long>{1}));
    EXPECT_EQ(Selection(), std::make_pair(42, 47));
    // Corriger on «19ème»: its row turns green.
    liste->setSelectionIndexes({2});
    EXPECT_EQ(Selection(), std::make_pair(57, 62));
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdCorriger, false, 0);
    // The rows are refreshed before they are read, as the correction has just changed the state of
    // a detection.
    fen->ActualiseListeDetections();
    long ligne = -1;
    for (long i = 0; i < liste->nombreRangeesArrangees(); ++i)
        if (liste->objectAtIndex(i)->detect->DonneEtat() == 2) ligne = i;
    // The row was sought by the state of its detection and not by its earlier index 2, so the
    // check does not depend on the place the refresh gives it. A value still at -1 means that no
    // row has that state, and it must not be used as an index.
    ASSERT_GE(ligne, 0);
    EXPECT_EQ(liste->couleurDeFondRangee(ligne), (plat::ui::Couleur{193.0 / 255, 236.0 / 255, 193.0 / 255, 1}));
}

TEST_F(FenetreCorrecteurReelle, TheTreeOfTheOpenedWindowIsTheExpectedOne)
{
    Montre(TexteExemple());
    // The whole dump is compared with a reference file of the source tree, so any intended change
    // to the window's views, their order or what the dump prints about them requires that file to
    // be updated too.
    const std::string attendu =
        Fichier(std::string(ELVORIN_SOURCES_ESSAI) + "/tests/connectors/core/FenetreCorrecteur.arbre");
    EXPECT_EQ(plat::ui::DumpArbre(*cocoa->window()), attendu);
}

TEST_F(FenetreCorrecteurReelle, ALetterTypedAfterAWordIsAppliedAndReanalysedOnce)
{
    Montre(TexteExemple());
    // The count is read before the key is typed: the wait below looks for a number greater than
    // this one, which shows that a new analysis has ended and not the first one.
    const int fins = ctrl->DonneNbFinsAnalyse();
    DTextView* t = cocoa->textView();
    ASSERT_EQ(Caracteres(63, 6), "carnet");
    // «carnet» covers 63 to 69, so a selection of length 0 at 69 is a caret right after its last
    // letter.
    t->MetsSelection(69, 0);
    t->keyDown(plat::ui::EvenementClavier{"x"});
    EXPECT_EQ(Caracteres(63, 7), "carnetx");
    // Asked and applied as an insertion at 69.
    EXPECT_EQ(cocoa->debutEdition(), 69);
    EXPECT_EQ(cocoa->longueurEdition(), 0);
    EXPECT_FALSE(cocoa->estEnAttenteEdition());
    EXPECT_EQ(cocoa->nbBips(), 0);
    // The edit is treated after a delay that depends on the fake clock, so these 1700 ms pass at
    // once. The new analysis takes real time, so the event loop is turned until it ends, for at
    // most 60 seconds. The condition tests ctrl first, because the withdrawal callback can set it
    // to null while the loop turns.
    horloge->Avance(std::chrono::milliseconds(1700));
    EXPECT_EQ(cocoa->nbTraitementsEdition(), 1);
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua(
        [this, fins] { return ctrl == nullptr || ctrl->DonneNbFinsAnalyse() > fins; }, std::chrono::seconds(60)));
    EXPECT_EQ(ctrl->DonneNbFinsAnalyse(), fins + 1);
    EXPECT_NE(TexteHote().find("carnetx"), std::string::npos) << TexteHote();
    // Five more seconds on the clock give a second treatment of the same edit the chance to
    // appear; the count must stay at 1.
    horloge->Avance(std::chrono::seconds(5));
    EXPECT_EQ(cocoa->nbTraitementsEdition(), 1);

    // A character the corrector refuses: a beep, the text unchanged.
    const std::string avant = TexteVue();
    t->MetsSelection(10, 0);
    t->keyDown(plat::ui::EvenementClavier{"\x01"});
    EXPECT_EQ(cocoa->nbBips(), 1);
    EXPECT_EQ(TexteVue(), avant);
}

TEST_F(FenetreCorrecteurReelle, TheDeleteKeyErasesTheCharacterBeforeTheCaretAndTheHostFollows)
{
    Montre(TexteExemple());
    const int fins = ctrl->DonneNbFinsAnalyse();
    DTextView* t = cocoa->textView();
    ASSERT_EQ(Caracteres(63, 6), "carnet");
    t->MetsSelection(69, 0);
    EXPECT_TRUE(t->ToucheTexte(plat::ui::EvenementClavier{"\x7f"}));
    EXPECT_EQ(Caracteres(63, 5), "carne");
    // Asked and applied as the deletion of 68-69.
    EXPECT_EQ(cocoa->debutEdition(), 68);
    EXPECT_EQ(cocoa->longueurEdition(), 1);
    EXPECT_EQ(cocoa->nbBips(), 0);
    EXPECT_EQ(t->DebutSelection(), 68);
    horloge->Avance(std::chrono::milliseconds(1700));
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua(
        [this, fins] { return ctrl == nullptr || ctrl->DonneNbFinsAnalyse() > fins; }, std::chrono::seconds(60)));
    EXPECT_NE(TexteHote().find("carne de"), std::string::npos) << TexteHote();
    // An arrow moves the caret and types nothing; a vertical one is the
    // toolkit's.
    const std::string avant = TexteVue();
    // The caret is placed again because an analysis has run since the deletion. From 68, the left
    // arrow must lead to 67. ToucheTexte answers true for a key it has handled and false for one
    // it leaves to its caller.
    t->MetsSelection(68, 0);
    EXPECT_TRUE(t->ToucheTexte(plat::ui::EvenementClavier{plat::ui::kToucheGauche}));
    EXPECT_EQ(t->DebutSelection(), 67);
    EXPECT_FALSE(t->ToucheTexte(plat::ui::EvenementClavier{plat::ui::kToucheBas}));
    EXPECT_EQ(TexteVue(), avant);
}

TEST_F(FenetreCorrecteurReelle, ClosingTheWindowDuringTheAnalysisLeavesNothingBehind)
{
    std::string texte;
    // Three hundred sentences make the analysis long enough to be still at work when the window
    // closes. The number in each one keeps the sentences different.
    for (int i = 0; i < 300; ++i) texte += "Le chat numéro " + std::to_string(i) + " dort dans le jardin. ";
    Ouvre(texte);
    ASSERT_TRUE(Attache());
    // Waits until a few displays exist, so the closing happens with results already shown and
    // others still to come.
    plat::Boucle::Courante().TourneJusqua([this] { return ctrl->monNbAffichages > 3; }, std::chrono::seconds(60));
    ASSERT_NE(ctrl, nullptr);
    cocoa->window()->DemandeFermeture();
    // The request only schedules the withdrawal: the controller is deleted when the clock
    // advances, and the callback set in Ouvre then nulls ctrl.
    horloge->Avance(std::chrono::milliseconds(1));
    EXPECT_EQ(ctrl, nullptr);
    // fen and cocoa are stale from here on, so the number of open windows is asked of the class
    // and not of the object.
    EXPECT_EQ(FenCorrecteurCocoa::NbFenetresOuvertes(), 0);
    AttendsFinTravail();
    // The display worker finds no corrector.
    plat::Boucle::Courante().TourneJusqua([] { return false; }, std::chrono::milliseconds(50));
}

TEST_F(FenetreCorrecteurReelle, TheApplicationsMakerGivesTheControllerThisWindow)
{
    FenCorrecteur::Installe();
    auto* c = new CtrlCorrecteur;
    // Installe has registered the maker, which is called here as the application would call it, on
    // a controller with neither host nor agent. The window belongs to that controller, so deleting
    // the controller is enough.
    FenModule* module = FabriquesInstallees().fenCorrecteur(*c);
    ASSERT_NE(module, nullptr);
    // The maker returns the window as a FenModule and the controller as an IFenCorrecteur. The
    // cast brings both to the same type, as two bases of one object may have different addresses.
    EXPECT_EQ(dynamic_cast<IFenCorrecteur*>(module), c->DonneFenetre());
    EXPECT_EQ(module->DonneSorte(), FenModule::kCorrecteur);
    delete c;
    // The registration is global, so it is cleared to keep later tests from finding this maker.
    FabriquesInstallees().fenCorrecteur = nullptr;
}

// The centre of the first rectangle of a range (the text view's
// coordinates).
plat::ui::Point Centre(const FenCorrecteurCocoa& cocoa, std::int32_t debut, std::int32_t fin)
{
    // The view wants a start and a length, hence fin - debut. A range broken over several lines
    // has several rectangles, and the centre of the first is sure to lie on the word, which the
    // centre of their union would not be.
    const plat::ui::Rect r = cocoa.rectArrayForCharacterRange(debut, fin - debut).at(0);
    return plat::ui::Point{r.x + r.largeur / 2, r.y + r.hauteur / 2};
}

plat::ui::EvenementSouris Souris(plat::ui::EvenementSouris::Genre g, plat::ui::Point p, int nb = 1)
{
    plat::ui::EvenementSouris e;
    e.genre = g;
    e.point = p;
    e.nbClics = nb;
    return e;
}

TEST_F(FenetreCorrecteurReelle, TheDisplayListOfTheSampleHasItsFourUnderlines)
{
    Montre(TexteExemple());
    TexoCorrTextView* vue = cocoa->textView();
    plat::ui::ContexteDessin c;
    // The overlay is drawn into a recording context, so the test examines the strokes and their
    // clips as a list of elements and needs no pixels.
    vue->DessineSurcouche(c, vue->Limites());
    const auto traits = traits_soulignes::Traits(c);
    ASSERT_EQ(traits.size(), 4u);
    const plat::ui::Couleur rouge{0xDEDE / 65535.0, 0, 0, 1};
    const std::pair<std::int32_t, std::int32_t> mots[] = {{27, 28}, {42, 47}, {57, 62}, {73, 85}};
    for (std::size_t i = 0; i < 4; ++i) {
        // Clipped to the range's first rectangle, made integral (container
        // coordinates: the inset is the translation before).
        plat::ui::Rect r = cocoa->rectArrayForCharacterRange(mots[i].first, mots[i].second - mots[i].first).at(0);
        r.x -= 4;
        r.y -= 4;
        EXPECT_EQ(traits[i].decoupe, TexoLayoutManager::Integral(r)) << i;
        const double h = traits[i].decoupe.hauteur;
        const plat::ui::ElementAffichage& t = *traits[i].trace;
        EXPECT_EQ(t.couleur, rouge) << i;
        // Thick: twice a 25th of the height in whole pixels (at least one).
        const double e = 2 * std::max(1.0, std::rint(h / 25));
        // A height of 10 gives rint(0.4) = 0, raised to 1, so the stroke is 2 thick. A height of
        // 20 gives rint(0.8) = 1 and 2 again, and one of 38 gives rint(1.52) = 2 and a thickness
        // of 4.
        EXPECT_DOUBLE_EQ(t.epaisseur, e) << i;
        const auto& s = t.chemin.Segments();
        if (i < 3) {
            // «a», «10 pm» and «19ème»: one straight segment.
            ASSERT_EQ(s.size(), 2u) << i;
            EXPECT_EQ(s[1].y, s[0].y);
            EXPECT_EQ(s[1].x - s[0].x, traits[i].decoupe.largeur);
        } else {
            // «zibroulettes»: dashes of rint(2t), gaps of rint(t).
            ASSERT_GT(s.size(), 4u);
            // Segments go in pairs, a move to the start of a dash and then a line to its end. With
            // a thickness of 2, dashes are 4 long and gaps 2, so they cover 0-4, 6-10, 12-16 from
            // the first start. The last dash is checked at full length too, and has no gap to
            // check after it.
            for (std::size_t k = 0; k + 1 < s.size(); k += 2) {
                EXPECT_EQ(s[k].genre, plat::ui::SegmentChemin::Deplace);
                EXPECT_DOUBLE_EQ(s[k + 1].x - s[k].x, std::rint(2 * e));
                if (k + 2 < s.size()) {
                    EXPECT_DOUBLE_EQ(s[k + 2].x - s[k + 1].x, std::rint(e));
                }
            }
        }
    }
    // Nothing under «Paul»: no stroke starts before x of «a».
    EXPECT_GT(traits[0].decoupe.x, 11 * 6.5);
}

TEST_F(FenetreCorrecteurReelle, HoveringAnUnderlinedWordOpensItsTooltipWithItsRows)
{
    Montre(TexteExemple());
    cocoa->window()->DevientPrincipale();
    TexoCorrTextView* vue = cocoa->textView();
    // The clickable elements are rebuilt from the current layout here; mouseMoved needs them to
    // find the word under the pointer.
    vue->resetCursorRects();
    ASSERT_GE(vue->elementsCliquables().size(), 3u);
    vue->mouseMoved(Souris(plat::ui::EvenementSouris::Deplacee, Centre(*cocoa, 57, 62)));
    ASSERT_NE(cocoa->souligneCourant(), nullptr);
    // The word becomes current as soon as the mouse moves, but its tooltip opens after a delay,
    // which these 300 ms cover.
    horloge->Avance(std::chrono::milliseconds(300));
    TexoTooltip* texo = cocoa->texoTooltip();
    ASSERT_TRUE(texo->isVisible());
    const plat::ui::VueTable& graphies = texo->matriceGraphie();
    ASSERT_GE(graphies.NombreLignes(), 1);
    std::string lignes;
    for (long i = 0; i < graphies.NombreLignes(); ++i)
        lignes += graphies.TexteCellule(i, 0) + " | " + texo->matriceMessage().TexteCellule(i, 0) + "\n";
    EXPECT_NE(lignes.find("19e"), std::string::npos) << lignes;
    EXPECT_NE(lignes.find("Ce numéral est mal abrégé."), std::string::npos) << lignes;
    // The bridge zone lies between the word and the tooltip.
    horloge->Avance(std::chrono::seconds(0));
    ASSERT_NE(vue->zonePont(), nullptr);
    const plat::ui::Rect mot = cocoa->rectArrayForCharacterRange(57, 5).at(0);
    // The far edge of the zone lies at 1.2 times the word's height from its origin, rounded. For a
    // height of 15 that is 18, so the zone goes 3 beyond the word and the pointer can cross the
    // gap without leaving both.
    EXPECT_NEAR(vue->zonePont()->frame().y + vue->zonePont()->frame().hauteur, mot.y + std::rint(1.2 * mot.hauteur),
                1e-9);
    // Leaving the word for somewhere else: closed a sixth of a second later.
    vue->mouseMoved(Souris(plat::ui::EvenementSouris::Deplacee, plat::ui::Point{5, 150}));
    // A sixth of a second is about 167 ms: after 100 ms the tooltip must still be there, after 200
    // ms it must be closed. The two steps frame the delay without depending on its exact value.
    horloge->Avance(std::chrono::milliseconds(100));
    EXPECT_TRUE(texo->isVisible());
    horloge->Avance(std::chrono::milliseconds(100));
    EXPECT_FALSE(texo->isVisible());
}

TEST_F(FenetreCorrecteurReelle, AClickOnAWordSelectsItsDetectionAndADoubleClickInTheTooltipCorrectsIt)
{
    Montre(TexteExemple());
    TexoCorrTextView* vue = cocoa->textView();
    ctrl->DeselectionneDetection();
    vue->mouseDown(Souris(plat::ui::EvenementSouris::Enfoncee, Centre(*cocoa, 57, 62)));
    // The press and the release fall on the same point, which makes them a click and not a drag.
    // The second on the clock that follows covers the delay before the tooltip opens.
    vue->mouseUp(Souris(plat::ui::EvenementSouris::Relachee, Centre(*cocoa, 57, 62)));
    horloge->Avance(std::chrono::seconds(1));
    EXPECT_EQ(Selection(), std::make_pair(57, 62));
    TexoTooltip* texo = cocoa->texoTooltip();
    ASSERT_TRUE(texo->isVisible());
    long ligne = -1;
    for (long i = 0; i < texo->matriceGraphie().NombreLignes(); ++i) {
        const std::string g = texo->matriceGraphie().TexteCellule(i, 0);
        // Only the end of the cell is compared, because an icon and a thin space may come before
        // the spelling. The size is tested first: for a shorter string the unsigned g.size() - 3
        // would wrap to a huge position.
        if (g.size() >= 3 && g.compare(g.size() - 3, 3, "19e") == 0) ligne = i;
    }
    ASSERT_GE(ligne, 0);
    texo->matriceGraphie().CliqueLigne(ligne, 2);
    horloge->Avance(std::chrono::seconds(1));
    EXPECT_NE(vue->Stockage().Texte().find("son 19e carnet"), std::string::npos) << vue->Stockage().Texte();
    plat::ui::ContexteDessin c;
    vue->DessineSurcouche(c, vue->Limites());
    // Any stroke of the exact green is enough. Comparing doubles for equality works here because
    // each component is a quotient of the same integers out of 65535.
    bool vert = false;
    for (const plat::ui::ElementAffichage& e : c.Liste())
        if (e.genre == plat::ui::ElementAffichage::Trace &&
            e.couleur == plat::ui::Couleur{0x2A2A / 65535.0, 0xBFBF / 65535.0, 0x5555 / 65535.0, 1})
            vert = true;
    EXPECT_TRUE(vert);
    // Undone: «19ème» and the red again.
    ASSERT_TRUE(cocoa->annule());
    EXPECT_NE(vue->Stockage().Texte().find("son 19ème carnet"), std::string::npos);
}

TEST_F(FenetreCorrecteurReelle, TheTooltipOfAWordListsItsSpellingsOpensItsExplanationAndCorrects)
{
    Montre(TexteExemple());
    TexoCorrTextView* vue = cocoa->textView();
    ctrl->DeselectionneDetection();
    vue->mouseDown(Souris(plat::ui::EvenementSouris::Enfoncee, Centre(*cocoa, 57, 62)));
    vue->mouseUp(Souris(plat::ui::EvenementSouris::Relachee, Centre(*cocoa, 57, 62)));
    horloge->Avance(std::chrono::seconds(1));
    TexoTooltip* texo = cocoa->texoTooltip();
    ASSERT_TRUE(texo->isVisible());
    TooltipCocoa* tt = texo->tooltipCocoa();
    ASSERT_NE(tt, nullptr);
    const std::string crochet = TooltipCocoa::kCrochet;
    // The one proposal «19e», from a partial analysis: a single row, no
    // check mark nor tab, the small icon and a hair space before it; the
    // message beside it.
    ASSERT_EQ(texo->matriceGraphie().NombreLignes(), 1);
    EXPECT_EQ(texo->matriceGraphie().TexteCellule(0, 0),
              std::string(TooltipCocoa::kCaractereIcone) + TooltipCocoa::kEspaceFine + "19e");
    EXPECT_NE(tt->DonneIconeBreve(), nullptr);
    EXPECT_EQ(texo->matriceMessage().TexteCellule(0, 0), "Ce numéral est mal abrégé.");
    EXPECT_TRUE(texo->scrollerView().EstCachee()) << "the rows alone";
    // The message's click: the explanation in the bubble.
    texo->matriceMessage().CliqueLigne(0, 1);
    ASSERT_TRUE(texo->isVisible());
    // The bits of mesDrapeaux tell which content the bubble shows: 2 after a plain click on the
    // message, 4 after an Option click. The later check that 2 is cleared shows that one content
    // replaces the other.
    EXPECT_NE(tt->mesDrapeaux & 2, 0);
    EXPECT_FALSE(texo->scrollerView().EstCachee());
    const std::string& bulle = tt->DonneBulle().Texte();
    EXPECT_NE(bulle.find("Analyse partielle : diagnostic à vérifier"), std::string::npos) << bulle;
    EXPECT_NE(bulle.find("– Ce numéral est mal abrégé."), std::string::npos) << bulle;
    ASSERT_FALSE(tt->DonneIconesBulle().empty()) << bulle;
    EXPECT_EQ(tt->IconeA(0), tt->DonneIconesBulle().front().cellule.get());
    EXPECT_EQ(tt->DonneIconesBulle().front().cellule->image(), TexoTooltip::kImageAnalysePartielle);
    std::vector<std::uint16_t> numeros;
    // Some icons that can be reached from the keyboard carry no article number, so the pointer is
    // tested before it is read. That is why two icons in the bubble give a single number here.
    for (const TexoTextAttachmentCell* c : tt->DonneNavigation())
        if (c->representedObject()) numeros.push_back(*c->representedObject());
    // The partial analysis' paragraph has its icon; the message's its
    // guide article (the ordinal numerals'), reached from the keyboard.
    EXPECT_EQ(numeros, (std::vector<std::uint16_t>{733})) << bulle;
    ASSERT_EQ(tt->DonneIconesBulle().size(), 2u) << bulle;
    EXPECT_TRUE(tt->ALiens());
    EXPECT_NE(bulle.find('\r'), std::string::npos);
    EXPECT_GT(texo->scrollerView().Cadre().largeur, 0);
    EXPECT_LE(texo->scrollerView().Cadre().largeur, 445 + 2 + 11);
    // A single click on the spelling chooses it and corrects nothing.
    texo->matriceGraphie().CliqueLigne(0, 1);
    horloge->Avance(std::chrono::seconds(1));
    EXPECT_EQ(texo->matriceGraphie().TexteCellule(0, 0).find(crochet), std::string::npos);
    EXPECT_NE(vue->Stockage().Texte().find("son 19ème carnet"), std::string::npos);
    // Option on the message: the second content.
    texo->matriceMessage().CliqueLigne(0, 1, plat::ui::kModOption);
    EXPECT_NE(tt->mesDrapeaux & 4, 0);
    EXPECT_EQ(tt->mesDrapeaux & 2, 0);
    // A double click on «19e» corrects.
    texo->matriceGraphie().CliqueLigne(0, 2);
    horloge->Avance(std::chrono::seconds(1));
    EXPECT_NE(vue->Stockage().Texte().find("son 19e carnet"), std::string::npos) << vue->Stockage().Texte();
}

// The details panels on the real engine.
class PanneauxCorrecteurReels : public FenetreCorrecteurReelle {
protected:
    void SetUp() override
    {
        FenetreCorrecteurReelle::SetUp();
        // The settings are installed before any window is opened, so the panels read and write
        // this object, and each test starts from default values.
        Prefs::MetsInstance(&prefs);
    }
    void TearDown() override
    {
        // The base class closes everything while the settings are still installed. They are
        // withdrawn afterwards, before the fixture and its prefs member are destroyed.
        FenetreCorrecteurReelle::TearDown();
        Prefs::MetsInstance(nullptr);
    }
    // Selects the line of the free search and returns its panel, or null if there is no details
    // view or if it shows a panel of another type. Tests must check the result before they use it.
    InspectionRechercheLibreView* RechercheLibre()
    {
        cocoa->selectionneLignePrisme(330);
        PanneauDetailsView* volet = cocoa->panneauDetailsView();
        return volet != nullptr ? dynamic_cast<InspectionRechercheLibreView*>(volet->panneau()) : nullptr;
    }
    void Cherche(InspectionRechercheLibreView& p, const char* texte)
    {
        p.champRecherche()->setStringValue(texte);
        // Setting the text starts no search: the field's click action does, as it would for a user
        // who validates the entry.
        p.champRecherche()->Clique();
    }
    PrefsEnMemoire prefs;
};

TEST_F(PanneauxCorrecteurReels, TheFreeSearchCountsAndHighlightsItsResults)
{
    Montre(TexteExemple());
    InspectionRechercheLibreView* p = RechercheLibre();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(cocoa->panneauDetailsAffichay());
    // Shown: the search field has the keyboard.
    EXPECT_EQ(cocoa->window()->PremierRepondeur(), p->champRecherche());
    Cherche(*p, "carnet");
    EXPECT_EQ(p->nombreResultats()->Titre(), "1 résultat");
    EXPECT_FALSE(Sur(FenCorrecteurCocoa::kAttributFond, 63, 69).empty());
    // Case-sensitive: "Carnet" is not in the text.
    Cherche(*p, "Carnet");
    // Case is ignored by default, so «Carnet» finds the «carnet» of the text. Ticking the option
    // below repeats the search at once on the same string, with no new call to Cherche, and the
    // result disappears.
    EXPECT_EQ(p->nombreResultats()->Titre(), "1 résultat");
    p->optionSensibleALaCasse()->Clique();
    EXPECT_EQ(prefs.mesReglagesPrisme.respecterCasse, 1);
    EXPECT_EQ(p->nombreResultats()->Titre(), "Aucun résultat");
    Cherche(*p, "zibroulettes");
    EXPECT_EQ(p->nombreResultats()->Titre(), "1 résultat");
    // The same string twice: searched twice, kept once.
    Cherche(*p, "zibroulettes");
    EXPECT_EQ(ctrl->DonneChaineRecherche(), UniChaine("zibroulettes", UniChaine::kCodageUTF8));
    EXPECT_EQ(p->nombreResultats()->Titre(), "1 résultat");
    EXPECT_EQ(InspectionRechercheLibreView::TexteResultats(2), "2 résultats");
    // Whole words only: a part of a word is no result.
    Cherche(*p, "zibroulet");
    // «zibroulet» is the first 9 letters of a word of 12: it is found as long as parts of words
    // count, and no longer once whole words are required.
    EXPECT_EQ(p->nombreResultats()->Titre(), "1 résultat");
    p->optionMotEntier()->Clique();
    EXPECT_EQ(p->nombreResultats()->Titre(), "Aucun résultat");
    p->optionMotEntier()->Clique();
    // A window opened afterwards shows the option ticked.
    InspectionRechercheLibreView autre;
    // Built by hand, the panel does not load its interface file, so this call does the set-up that
    // would follow the loading. It takes the options from the settings: case was ticked once,
    // whole words ticked and then cleared.
    autre.awakeFromNib();
    EXPECT_EQ(autre.optionSensibleALaCasse()->Etat(), plat::ui::EtatControle::Allume);
    EXPECT_EQ(autre.optionMotEntier()->Etat(), plat::ui::EtatControle::Eteint);
}

TEST_F(PanneauxCorrecteurReels, TheGroupingPanelIsShownQuietlyAndTheModulatorsShowTheCurrentSet)
{
    Montre(TexteExemple());
    // The error output is captured around the selection alone, so the text examined holds what
    // showing this panel writes and nothing from the opening of the window.
    testing::internal::CaptureStderr();
    cocoa->selectionneLignePrisme(71);
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(journal.find("StatistiquesErreursView"), std::string::npos) << journal;
    EXPECT_TRUE(cocoa->panneauDetailsAffichay());
    cocoa->selectionneLignePrisme(163);
    ASSERT_TRUE(cocoa->panneauDetailsAffichay());
    auto* m = dynamic_cast<CorrectionModulateursView*>(cocoa->panneauDetailsView()->panneau());
    ASSERT_NE(m, nullptr);
    // There are two sets of quick settings, and the mask keeps the index at 0 or 1. The buttons
    // are compared with the values of the set in use, not with constants, so the test holds
    // whatever the defaults are.
    const _ReglagesRapides& r = ctrl->mesReglagesRapides[ctrl->monJeuReglages & 1];
    auto allume = [](plat::ui::Controle* c) { return c->Etat() == plat::ui::EtatControle::Allume; };
    EXPECT_EQ(allume(m->boutonTypo()), r.afficherAlertesTypographie != 0);
    EXPECT_EQ(allume(m->boutonAlertes()), r.afficherAlertes != 0);
    EXPECT_EQ(allume(m->boutonAmbig()), r.afficherAmbiguites != 0);
    EXPECT_EQ(allume(m->boutonHiatus()), r.afficherHiatus != 0);
    EXPECT_EQ(m->segmentChoisi(), ctrl->monJeuReglages & 1);
}

}  // namespace
