// The corrector's position, moves, enabled commands and input on the real
// engine: the example text (and small texts of three sentences) in the
// in-memory host, every sentence shown in the recording window.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/EntreeFenCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "engine/words/CellulePhrase.h"
#include "settings/Prefs.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"

namespace {

using hote_essai::CorrecteurHote;
using hote_essai::TexteExemple;

constexpr std::uint32_t kCasSeul = CtrlCorrecteur::kCmdCasSeul;
constexpr std::uint32_t kCorriger = CtrlCorrecteur::kCmdCorriger;
constexpr std::uint32_t kEditer = CtrlCorrecteur::kCmdEditerMot;
constexpr std::uint32_t kRetablir = CtrlCorrecteur::kCmdRetablir;
constexpr std::uint32_t kIgnorer = CtrlCorrecteur::kCmdIgnorer;
constexpr std::uint32_t kNePlus = CtrlCorrecteur::kCmdNePlusSignaler;
constexpr std::uint32_t kReactiver = CtrlCorrecteur::kCmdReactiver;
constexpr std::uint32_t kPrecedent = CtrlCorrecteur::kCmdPrecedent;
constexpr std::uint32_t kSuivant = CtrlCorrecteur::kCmdSuivant;
constexpr std::uint32_t kAjouter = CtrlCorrecteur::kCmdAjouter;
constexpr std::uint32_t kRendsLaMain = CtrlCorrecteur::kCmdRendsLaMain;
constexpr std::uint32_t kOteChoix = CtrlCorrecteur::kCmdOteChoixCas;

// An agent that counts the times it is asked to hand the focus back.
class AgentEspion : public TexteurPlugin {
public:
    void RendsLaMainAuTexteur(int sorte) override
    {
        ++monNbRetours;
        TexteurPlugin::RendsLaMainAuTexteur(sorte);
    }
    int monNbRetours = 0;
};

class CommandesCorrecteur : public CorrecteurHote {
protected:
    // The text shown whole, with a counting agent.
    void Montre(const std::string& texte, bool lectureSeule = false)
    {
        Prepare(texte);
        auto espion = std::make_unique<AgentEspion>();
        espion->Initialise("Lettre");
        espion->MetsIdentifiant(hote->DonneIdentifiant());
        this->espion = espion.get();
        agent = std::move(espion);
        agent->estEnLectureSeule = lectureSeule;
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
    }

    // The selection of the corrector and of its window.
    void AttendsSelection(std::int32_t debut, std::int32_t fin, int ligne)
    {
        EXPECT_EQ(ctrl->maSelectionDebut, debut) << "line " << ligne;
        EXPECT_EQ(ctrl->maSelectionFin, fin) << "line " << ligne;
        EXPECT_EQ(etat->selectionDebut, debut) << "line " << ligne;
        EXPECT_EQ(etat->selectionFin, fin) << "line " << ligne;
    }

    // The mask recomputed with the tooltip hidden.
    std::uint32_t Masque()
    {
        ctrl->CacheTooltip();
        ctrl->CalculeCommandes();
        EXPECT_EQ(etat->commandes, ctrl->mesCommandesActives);
        return ctrl->mesCommandesActives;
    }

    // The current detection made «19ème» (57-62) of the example text.
    void Sur19eme()
    {
        // From no position at all.
        ctrl->PremierMot();
        ctrl->DeselectionneDetection();
        ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
        ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
        ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
        AttendsSelection(57, 62, __LINE__);
    }

    AgentEspion* espion = nullptr;
};

TEST_F(CommandesCorrecteur, TheDetectionsAreVisitedForwardsAndBackwards)
{
    Montre(TexteExemple());
    ctrl->DeselectionneDetection();
    EXPECT_FALSE(ctrl->jAiUneDetectionCourante);
    AttendsSelection(0, 0, __LINE__);
    const struct {
        std::int32_t debut, fin;
    } attendues[] = {{27, 28}, {42, 47}, {57, 62}, {73, 85}};
    for (const auto& a : attendues) {
        ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
        EXPECT_TRUE(ctrl->jAiUneDetectionCourante);
        AttendsSelection(a.debut, a.fin, __LINE__);
        // The host selects the same word.
        EXPECT_EQ(hote->monDebutSelection, a.debut);
        EXPECT_EQ(hote->maFinSelection, a.fin);
    }
    EXPECT_FALSE(ctrl->VaDetectionSuivante(0));
    AttendsSelection(73, 85, __LINE__);
    ASSERT_TRUE(ctrl->VaDetectionPrecedente(0));
    AttendsSelection(57, 62, __LINE__);
    ctrl->DeselectionneDetection();
    EXPECT_FALSE(ctrl->VaDetectionPrecedente(0));
}

TEST_F(CommandesCorrecteur, TheMaskFollowsTheKindAndTheHost)
{
    Montre(TexteExemple());
    Sur19eme();
    const Souligne* u = SouligneA(57);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->DonneSorte(), 7);
    EXPECT_EQ(u->DonneEtat(), 0);
    std::uint32_t m = Masque();
    for (std::uint32_t bit :
         {0x1u, 0x8u, 0x40u, 0x200u, 0x400u, 0x8000u, 0x20000u, 0x100000u, 0x200000u, 0x800000u, 0x2000000u})
        EXPECT_NE(m & bit, 0u) << std::hex << bit;
    for (std::uint32_t bit : {0x10u, 0x20u, 0x80u, 0x100u}) EXPECT_EQ(m & bit, 0u) << std::hex << bit;
    EXPECT_EQ(ctrl->mesCommandesForcees, kOteChoix);

    ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
    AttendsSelection(73, 85, __LINE__);
    m = Masque();
    EXPECT_EQ(SouligneA(73)->DonneSorte(), 4);
    EXPECT_NE(m & kEditer, 0u);
    EXPECT_EQ(m & kCorriger, 0u);
    EXPECT_EQ(m & kSuivant, 0u);
    EXPECT_NE(m & kPrecedent, 0u);
}

TEST_F(CommandesCorrecteur, AReadOnlyHostEnablesNoChangeOfItsText)
{
    Montre(TexteExemple(), true);
    Sur19eme();
    std::uint32_t m = Masque();
    EXPECT_EQ(m & (kCorriger | kEditer | kRendsLaMain), 0u);
    EXPECT_NE(m & (kCasSeul | kIgnorer), 0u);
    ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
    m = Masque();
    EXPECT_EQ(m & (kCorriger | kEditer | kRendsLaMain), 0u);
}

TEST_F(CommandesCorrecteur, TheHostSelectsTheRangeSelectedInTheWindow)
{
    Montre(TexteExemple());
    // «carnet», a word without a detection.
    fenetre->SelectionneTexte(63, 69);
    EXPECT_TRUE(ctrl->jeSelectionneLeTexte);
    EXPECT_FALSE(ctrl->jAiUneDetectionCourante);
    hote->monDebutSelection = hote->maFinSelection = 0;
    ctrl->SelectionneDansTexteur();
    EXPECT_EQ(hote->monDebutSelection, 63);
    EXPECT_EQ(hote->maFinSelection, 69);
}

TEST_F(CommandesCorrecteur, SelectingExactlyADetectedWordMakesItCurrent)
{
    Montre(TexteExemple());
    ctrl->DeselectionneDetection();
    fenetre->SelectionneTexte(57, 62);
    EXPECT_TRUE(ctrl->jAiUneDetectionCourante);
    EXPECT_FALSE(ctrl->jeSelectionneLeTexte);
    EXPECT_EQ(ctrl->monJetonCourant, ctrl->DonneAffichageCourant()->DonneJetonAPosition(57));
    fenetre->SelectionneTexte(57, 63);
    EXPECT_FALSE(ctrl->jAiUneDetectionCourante);
    EXPECT_TRUE(ctrl->jeSelectionneLeTexte);
    EXPECT_EQ(ctrl->monJetonCourant, -1);
    // A selection past the text stays inside it.
    fenetre->SelectionneTexte(500, 600);
    const Affichage* a = Phrase(0);
    EXPECT_LE(ctrl->maSelectionFin, a->maPosition + a->maLongueur);
    EXPECT_LE(ctrl->maSelectionDebut, ctrl->maSelectionFin);
}

TEST_F(CommandesCorrecteur, ARangeVisitedUnderAStatisticsPrismOpensNoTooltip)
{
    Montre(TexteExemple());
    ctrl->monFiltreEstActif = true;
    ctrl->monCodePrisme = 209;
    ctrl->CacheTooltip();
    ctrl->AllerAPlage(0, 57, 63, false);
    EXPECT_FALSE(ctrl->TooltipEstMontre());
    AttendsSelection(57, 63, __LINE__);
    ctrl->monCodePrisme = 74;
    ctrl->AllerAPlage(0, 57, 63, false);
    EXPECT_TRUE(ctrl->TooltipEstMontre());
}

TEST_F(CommandesCorrecteur, TheWordsOfTheExampleSentence)
{
    Montre(TexteExemple());
    Affichage* a = Phrase(0);
    ASSERT_NE(a, nullptr);
    const std::int16_t t19 = a->DonneJetonAPosition(57);
    const std::int16_t tCarnet = a->DonneJetonAPosition(63);
    EXPECT_TRUE(a->ASouligne(t19));
    EXPECT_FALSE(a->ASouligne(tCarnet));
    EXPECT_EQ(a->ChercheMarqueAPosition(57), nullptr);
    EXPECT_EQ(a->DonneFinTexte(), 86);
    EXPECT_EQ(a->DonneLongueurFin(), a->maLongueur - 86);
    ASSERT_NE(a->DonneDebutFin(), nullptr);
    EXPECT_EQ(a->DonneDebutFin() - a->monTexte, 86);
    EXPECT_TRUE(a->FinitParPonctuation());
    EXPECT_EQ(a->DonneAnalyseVisible(0), 0);
    std::int32_t n = 0;
    std::unique_ptr<char[]> original(a->DonneTexteOriginalMot(tCarnet, &n));
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(std::string(original.get(), static_cast<std::size_t>(n)), "carnet");
    std::unique_ptr<char[]> corrige(a->DonneTexteCorrigeMot(t19, &n));
    ASSERT_NE(corrige, nullptr);
    EXPECT_EQ(std::strlen(corrige.get()), static_cast<std::size_t>(n));
    EXPECT_NE(std::string(corrige.get()),
              "19\x8f"
              "me");
    EXPECT_EQ(a->DonneTexteHote(agent.get(), tCarnet), "carnet");
    EXPECT_EQ(a->DonneTexteHote(nullptr, tCarnet), "");
}

TEST_F(CommandesCorrecteur, ASentenceWithoutFinalPunctuationDoesNotEndOne)
{
    Montre("Le chat dort dans le jardin");
    const Affichage* a = Phrase(0);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->FinitParPonctuation());
}

// Detections in sentences 0 and 2, none in sentence 1.
const char kTroisPhrases[] = "Il a son 19ème carnet. Le chat dort dans le jardin. Il aime les zibroulettes.";

TEST_F(CommandesCorrecteur, TheSearchesGiveTheMoveFromTheCurrentSentence)
{
    Montre(kTroisPhrases);
    ASSERT_EQ(ctrl->monNbAffichages, 3);
    ASSERT_TRUE(Phrase(0)->PhraseContientErreur());
    ASSERT_FALSE(Phrase(1)->PhraseContientErreur());
    ASSERT_TRUE(Phrase(2)->PhraseContientErreur());
    ctrl->DeselectionneDetection();
    ctrl->DeplaceCourant(1);
    ASSERT_EQ(ctrl->monIndexAffichage, 1);
    EXPECT_EQ(ctrl->DonneAffichageCourant(), Phrase(1));
    std::int32_t deplacement = 99;
    std::int16_t jeton = 0;
    bool dePhrase = true;
    ASSERT_TRUE(ctrl->DetectionSuivante(&deplacement, &jeton, &dePhrase, 0));
    EXPECT_EQ(deplacement, -1);
    EXPECT_FALSE(dePhrase);
    EXPECT_TRUE(ctrl->DetectionPrecedente(nullptr, nullptr, nullptr, 0) == false);
    // A position at the first token of sentence 2: its detection is in the
    // same sentence.
    ctrl->DeplaceCourant(1);
    ASSERT_EQ(ctrl->monIndexAffichage, 2);
    ctrl->jAiUneDetectionCourante = true;
    ctrl->monJetonCourant = 0;
    ASSERT_TRUE(ctrl->DetectionSuivante(&deplacement, &jeton, &dePhrase, 0));
    EXPECT_EQ(deplacement, 0);
    ASSERT_TRUE(ctrl->DetectionPrecedente(&deplacement, &jeton, &dePhrase, 0));
    EXPECT_EQ(deplacement, -2);
    // The moves stop at the ends of the list.
    EXPECT_EQ(ctrl->DeplaceCourant(10), Phrase(2));
    EXPECT_EQ(ctrl->DeplaceCourant(-10), Phrase(0));
    EXPECT_EQ(ctrl->monIndexAffichage, 0);
    EXPECT_EQ(ctrl->TrouveAffichage(-1), nullptr);
    std::int32_t index = -1;
    EXPECT_EQ(ctrl->TrouveAffichage(Phrase(2)->maPosition, &index), Phrase(2));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(ctrl->TrouveAffichage(100000, &index), Phrase(2));
}

TEST_F(CommandesCorrecteur, QuotationSpansWithOneStartAreVisitedByTheirEnds)
{
    Montre(kTroisPhrases);
    ctrl->DeselectionneDetection();
    const std::int32_t p2 = Phrase(2)->maPosition;
    for (const sPlageCitation& p : {sPlageCitation{p2, p2 + 10}, sPlageCitation{3, 9}, sPlageCitation{3, 5}})
        ctrl->mesCitations->AjouteFin(new sPlageCitation(p));
    std::int32_t deplacement = 0;
    std::int32_t debut = -1;
    std::int32_t fin = -1;
    std::vector<std::pair<std::int32_t, std::int32_t>> vues;
    while (ctrl->CitationSuivante(&deplacement, &debut, &fin)) vues.emplace_back(debut, fin);
    const std::vector<std::pair<std::int32_t, std::int32_t>> enAvant = {{3, 5}, {3, 9}, {p2, p2 + 10}};
    EXPECT_EQ(vues, enAvant);
    EXPECT_EQ(deplacement, 2);
    vues.clear();
    while (ctrl->CitationPrecedente(&deplacement, &debut, &fin)) vues.emplace_back(debut, fin);
    const std::vector<std::pair<std::int32_t, std::int32_t>> enArriere = {{3, 9}, {3, 5}};
    EXPECT_EQ(vues, enArriere);
    EXPECT_EQ(deplacement, 0);

    // Under prism 204 the ranges are the spans: the first, the last, and
    // from the selection on.
    ctrl->monFiltreEstActif = true;
    ctrl->monCodePrisme = CtrlCorr::kPrismeCitations;
    ctrl->DeplaceCourant(1);
    ASSERT_TRUE(ctrl->PremierePlage(&deplacement, &debut, &fin));
    EXPECT_EQ(std::make_pair(debut, fin), std::make_pair(3, 5));
    EXPECT_EQ(deplacement, -1);
    ASSERT_TRUE(ctrl->DernierePlage(&deplacement, &debut, &fin));
    EXPECT_EQ(std::make_pair(debut, fin), std::make_pair(p2, p2 + 10));
    EXPECT_EQ(deplacement, 1);
    // Without a position there is no range before, and the next is the
    // first.
    EXPECT_FALSE(ctrl->TrouvePlagePrecedente(&deplacement, &debut, &fin));
    ASSERT_TRUE(ctrl->TrouvePlageSuivante(&deplacement, &debut, &fin));
    EXPECT_EQ(std::make_pair(debut, fin), std::make_pair(3, 5));
    ctrl->AllerAPlage(deplacement, debut, fin, false);
    AttendsSelection(3, 5, __LINE__);
    ASSERT_TRUE(ctrl->TrouvePlageSuivante(&deplacement, &debut, &fin));
    EXPECT_EQ(std::make_pair(debut, fin), std::make_pair(3, 9));
    std::int32_t d = 3;
    std::int32_t f = 5;
    ASSERT_TRUE(ctrl->PlageAuCurseur(d, f));
    EXPECT_EQ(std::make_pair(d, f), std::make_pair(3, 9));
    ctrl->monFiltreEstActif = false;
}

TEST_F(CommandesCorrecteur, TheWordMovesCrossTheSentences)
{
    Montre(kTroisPhrases);
    Affichage* a0 = Phrase(0);
    const std::int16_t dernier = static_cast<std::int16_t>(a0->monNbJetons - 1);
    ASSERT_TRUE(ctrl->MontreDetection(a0, dernier, false, false));
    ASSERT_TRUE(ctrl->MotSuivant());
    EXPECT_EQ(ctrl->monIndexAffichage, 1);
    EXPECT_EQ(ctrl->monJetonCourant, 0);
    AttendsSelection(Phrase(1)->maPosition, Phrase(1)->maPosition + 2, __LINE__);
    ASSERT_TRUE(ctrl->MotPrecedent());
    EXPECT_EQ(ctrl->monIndexAffichage, 0);
    ASSERT_TRUE(ctrl->DernierMot());
    EXPECT_EQ(ctrl->monIndexAffichage, 2);
    const std::int32_t d = ctrl->maSelectionDebut;
    EXPECT_FALSE(ctrl->MotSuivant());
    EXPECT_EQ(ctrl->maSelectionDebut, d);
    EXPECT_EQ(ctrl->monIndexAffichage, 2);
    ASSERT_TRUE(ctrl->PremierMot());
    AttendsSelection(0, 2, __LINE__);
    EXPECT_FALSE(ctrl->MotPrecedent());
    // Without a section break the sections are the whole text.
    ASSERT_TRUE(ctrl->SectionSuivante());
    EXPECT_EQ(ctrl->monIndexAffichage, 2);
    ASSERT_TRUE(ctrl->SectionPrecedente());
    EXPECT_EQ(ctrl->monIndexAffichage, 0);
}

TEST_F(CommandesCorrecteur, ClicksSelectWordsSentencesAndCarets)
{
    Montre(TexteExemple());
    Sur19eme();
    // A click on another detection selects it.
    EXPECT_TRUE(fenetre->Clic(75));
    AttendsSelection(73, 85, __LINE__);
    Sur19eme();
    // A context-menu click inside the selection keeps it.
    EXPECT_FALSE(fenetre->Clic(59, 1, {}, true));
    AttendsSelection(57, 62, __LINE__);
    // Outside, the word under the pointer is selected first.
    EXPECT_TRUE(fenetre->Clic(65, 1, {}, true));
    AttendsSelection(63, 69, __LINE__);
    EXPECT_TRUE(ctrl->jAiUneDetectionCourante);
    // A click on a word without detection outside any range: a caret.
    ctrl->AfficheTooltip(1, false, SouligneA(57), true);
    ASSERT_TRUE(ctrl->TooltipEstMontre());
    Sur19eme();
    EXPECT_FALSE(fenetre->Clic(65));
    EXPECT_FALSE(ctrl->jAiUneDetectionCourante);
    EXPECT_EQ(ctrl->monJetonCourant, -1);
    EXPECT_TRUE(ctrl->jeSelectionneLeTexte);
    EXPECT_EQ(ctrl->maSelectionDebut, 65);
    EXPECT_EQ(ctrl->maSelectionFin, 65);
    EXPECT_FALSE(ctrl->TooltipEstMontre());
    // A triple click: the sentence to the end of its last token.
    EXPECT_TRUE(fenetre->Clic(65, 3));
    EXPECT_TRUE(ctrl->jeSelectionneLeTexte);
    AttendsSelection(0, 86, __LINE__);
    EXPECT_FALSE(fenetre->Clic(65, 4));
    // A click on a detection inside the selection is the text view's: a
    // caret there.
    EXPECT_FALSE(fenetre->Clic(75));
    AttendsSelection(75, 75, __LINE__);
    EXPECT_FALSE(ctrl->jAiUneDetectionCourante);
    // Past the end of the text, a caret at its end.
    EXPECT_FALSE(fenetre->Clic(100000));
    EXPECT_TRUE(ctrl->jeSelectionneLeTexte);
    EXPECT_EQ(ctrl->maSelectionDebut, Phrase(0)->maPosition + Phrase(0)->maLongueur);
    // Shift-Command double click hands the focus back to the host.
    const int avant = espion->monNbRetours;
    EXPECT_TRUE(fenetre->Clic(65, 2, sModificateurs{true, false, true}));
    EXPECT_EQ(espion->monNbRetours, avant + 1);
    // Events while the corrector changes the window are ignored.
    ctrl->jeModifieLaFenetre = true;
    EXPECT_FALSE(fenetre->Clic(57));
    EXPECT_FALSE(fenetre->Touche(ToucheCorrecteur::Tabulation));
    ctrl->jeModifieLaFenetre = false;
    EXPECT_FALSE(ctrl->jAiUneDetectionCourante);
}

TEST_F(CommandesCorrecteur, KeysMoveAndClickTheButtons)
{
    Montre(TexteExemple());
    ctrl->DeselectionneDetection();
    ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
    AttendsSelection(27, 28, __LINE__);
    ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
    AttendsSelection(42, 47, __LINE__);
    // The arrows without Command are not handled, even from the list, which
    // keeps the focus.
    etat->focusDansListe = true;
    EXPECT_FALSE(fenetre->Touche(ToucheCorrecteur::Gauche));
    EXPECT_FALSE(fenetre->Touche(ToucheCorrecteur::Droite, sModificateurs{false, true, false}));
    EXPECT_TRUE(etat->focusDansListe);
    // Command-right: the next detection; the text takes the focus.
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Droite, sModificateurs{true, false, false}));
    EXPECT_FALSE(etat->focusDansListe);
    AttendsSelection(57, 62, __LINE__);
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Droite, sModificateurs{true, true, false}));
    AttendsSelection(73, 85, __LINE__);
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Gauche, sModificateurs{true, false, false}));
    AttendsSelection(57, 62, __LINE__);
    // Tab clicks Ignorer when it is enabled.
    ASSERT_NE(ctrl->mesCommandesActives & kIgnorer, 0u);
    etat->boutons.clear();
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Tabulation));
    EXPECT_EQ(etat->boutons, std::vector<std::uint32_t>{kIgnorer});
    // «19ème» ignored, the next detection current; undone.
    EXPECT_EQ(SouligneA(57)->DonneEtat(), 1);
    AttendsSelection(73, 85, __LINE__);
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(SouligneA(57)->DonneEtat(), 0);
    Sur19eme();
    // Option-Tab clicks Réactiver only when it is enabled.
    etat->boutons.clear();
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Tabulation, sModificateurs{false, true, false}));
    EXPECT_TRUE(etat->boutons.empty());
    // Return clicks Corriger.
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Retour));
    EXPECT_EQ(etat->boutons, std::vector<std::uint32_t>{kCorriger});
    // Corrected in the host; undone.
    EXPECT_NE(hote->DonneTexte().find(u"son 19e carnet"), std::u16string::npos);
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_NE(hote->DonneTexte().find(u"son 19ème carnet"), std::u16string::npos);
    // "0" without Command is not handled, nor with Command while Ne plus
    // signaler is disabled.
    EXPECT_FALSE(fenetre->Touche(ToucheCorrecteur::Zero));
    EXPECT_FALSE(fenetre->Touche(ToucheCorrecteur::Zero, sModificateurs{true, false, false}));
    // Command-down: the next section (the last word without a break).
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Bas, sModificateurs{true, false, false}));
    // Down without Command from the list is the list's.
    etat->focusDansListe = true;
    EXPECT_FALSE(fenetre->Touche(ToucheCorrecteur::Bas));
    // The arrows are the prism panel's while it has the focus.
    Sur19eme();
    sFocusCorrecteur prisme;
    prisme.dansPanneauPrisme = true;
    EXPECT_FALSE(
        EntreeFenCorrecteur(*ctrl).Touche(ToucheCorrecteur::Droite, sModificateurs{true, false, false}, prisme));
    AttendsSelection(57, 62, __LINE__);
    // Enter on a caret with nothing to correct is a click at the caret: on
    // a detection outside the selection, it selects it.
    fenetre->SelectionneTexte(65, 65);
    ASSERT_TRUE(ctrl->jeSelectionneLeTexte);
    ctrl->CalculeCommandes();
    etat->selectionDebut = etat->selectionFin = 75;
    ctrl->maSelectionDebut = ctrl->maSelectionFin = 65;
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Entree));
    AttendsSelection(73, 85, __LINE__);
    // Plus opens the explanation of the summary shown, minus reduces it,
    // then hides the tooltip.
    Sur19eme();
    ctrl->AfficheTooltip(1, false, nullptr, true);
    ASSERT_TRUE(ctrl->TooltipEstMontre());
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Egal));
    EXPECT_EQ(ctrl->monTooltip->mesDrapeaux, 3);
    ctrl->CalculeCommandes();
    EXPECT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdFermeExplication, 0u);
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Souligne));
    EXPECT_EQ(ctrl->monTooltip->mesDrapeaux, 1);
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Moins));
    EXPECT_FALSE(ctrl->TooltipEstMontre());
}

TEST_F(CommandesCorrecteur, TheMasksOfABatchAStateAndAFilter)
{
    Montre(TexteExemple());
    Sur19eme();
    // A batch leaves the actions disabled and the list's double click idle.
    ctrl->jeTraiteUnLot = true;
    std::uint32_t m = Masque();
    EXPECT_EQ(m & (kCorriger | kRetablir | kIgnorer | kNePlus | kReactiver | kAjouter), 0u);
    const std::size_t journal = etat->journal.size();
    EXPECT_FALSE(fenetre->DoubleCliqueRangee());
    EXPECT_EQ(etat->journal.size(), journal);
    ctrl->jeTraiteUnLot = false;
    // Corriger enabled: the double click corrects, no menu; on a word without
    // a correction the menu pops up.
    Masque();
    EXPECT_FALSE(fenetre->DoubleCliqueRangee());
    // Corrected in the host; undone.
    EXPECT_NE(hote->DonneTexte().find(u"son 19e carnet"), std::u16string::npos);
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_NE(hote->DonneTexte().find(u"son 19ème carnet"), std::u16string::npos);
    Sur19eme();
    ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
    Masque();
    EXPECT_TRUE(fenetre->DoubleCliqueRangee());
    ASSERT_TRUE(ctrl->VaDetectionPrecedente(0));

    // Réactiver for one detection in state 3, not for a multiple selection
    // of such.
    Souligne* u19 = SouligneA(57);
    Souligne* uZib = SouligneA(73);
    u19->MetsEtat(3);
    uZib->MetsEtat(3);
    m = Masque();
    EXPECT_NE(m & kReactiver, 0u);
    EXPECT_EQ(m & kIgnorer, 0u);
    fenetre->SelectionneRangees({u19, uZib});
    EXPECT_FALSE(ctrl->jAiUneDetectionCourante);
    m = Masque();
    EXPECT_NE(m & CtrlCorrecteur::kCmdSelectionListe, 0u);
    EXPECT_EQ(m & kReactiver, 0u);
    u19->MetsEtat(0);
    uZib->MetsEtat(0);
    // One row chosen in the list makes its detection current.
    fenetre->SelectionneRangees({uZib});
    EXPECT_TRUE(ctrl->jAiUneDetectionCourante);
    AttendsSelection(73, 85, __LINE__);
    EXPECT_TRUE(ctrl->TooltipEstMontre());

    // The filter on a class of errors, or an identical-cases choice.
    ctrl->monFiltreEstActif = true;
    ctrl->monCodePrisme = 74;
    EXPECT_NE(Masque() & kOteChoix, 0u);
    ctrl->monCodePrisme = 172;
    EXPECT_EQ(Masque() & kOteChoix, 0u);
    ctrl->monChoixCasIdentiques.leType = 1;
    EXPECT_NE(Masque() & kOteChoix, 0u);
    ctrl->monChoixCasIdentiques = sDetectionMultiple{};
    ctrl->monFiltreEstActif = false;

    // While the text is read again both masks keep their values.
    ctrl->mesCommandesActives = 0x1234;
    ctrl->mesCommandesForcees = 0x5000000;
    ctrl->jeRelisLeTexte = true;
    ctrl->CalculeCommandes();
    EXPECT_EQ(ctrl->mesCommandesActives, 0x1234u);
    EXPECT_EQ(ctrl->mesCommandesForcees, 0x5000000u);
    ctrl->jeRelisLeTexte = false;
}

TEST_F(CommandesCorrecteur, AnOpenPersonalDictionaryTakesWords)
{
    outils_fichiers::DossierTemporaire dossier;
    const std::string nom = "Dico perso v2";
    ASSERT_TRUE(dico_perso_essai::EcrisDicoPerso(dossier.Chemin(), nom, {{"zibroulette", 0, 1}}).ecrit);
    DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
    dico->OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), nom.c_str());
    ASSERT_TRUE(dico->EstOuvert());
    Montre(TexteExemple());
    Sur19eme();
    EXPECT_NE(Masque() & kAjouter, 0u);
    // Command-plus clicks Ajouter.
    etat->boutons.clear();
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Plus, sModificateurs{true, false, false}));
    EXPECT_EQ(etat->boutons, std::vector<std::uint32_t>{CtrlCorrecteur::kCmdAjouter});
    ctrl->jeTraiteUnLot = true;
    EXPECT_EQ(Masque() & kAjouter, 0u);
    ctrl->jeTraiteUnLot = false;
    dico->FermeDicoUsager();
    EXPECT_EQ(Masque() & kAjouter, 0u);
}

// A fresh data home: the folder known, the file not made yet. The command
// stays on, since the editor makes the file with the first word; read-only
// use leaves it off.
TEST_F(CommandesCorrecteur, APersonalDictionaryNotMadeYetTakesWords)
{
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
    dico->OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    ASSERT_FALSE(dico->EstOuvert());
    ASSERT_EQ(dico->DonneEtatOuverture(), DicoUsagerDisque::kEtatAbsent);
    Montre(TexteExemple());
    Sur19eme();
    EXPECT_NE(Masque() & kAjouter, 0u);
    dico->MetsLectureSeule(true);
    EXPECT_EQ(Masque() & kAjouter, 0u);
    dico->MetsLectureSeule(false);
    dico->FermeDicoUsager();
}

TEST_F(CommandesCorrecteur, TheCommandWord)
{
    Montre(TexteExemple());
    Sur19eme();
    // An unknown value changes nothing.
    ctrl->ExecuteCommande(3, false, 0);
    AttendsSelection(57, 62, __LINE__);
    ctrl->ExecuteCommande(kSuivant, false, 0);
    AttendsSelection(73, 85, __LINE__);
    ctrl->ExecuteCommande(kPrecedent, false, 0);
    AttendsSelection(57, 62, __LINE__);
    ctrl->ExecuteCommande(kPrecedent, true, 0);
    AttendsSelection(42, 47, __LINE__);
    // Handing the focus back to the host.
    const int avant = espion->monNbRetours;
    ctrl->ExecuteCommande(kRendsLaMain, true, 0);
    EXPECT_EQ(espion->monNbRetours, avant + 1);
    // The word's nature and function: the information in the tooltip.
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdNatureFonction, false, 0);
    ASSERT_TRUE(ctrl->TooltipEstMontre());
    EXPECT_NE(ctrl->monTooltip->mesDrapeaux & 4, 0);
    ctrl->CalculeCommandes();
    EXPECT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdFermeInformation, 0u);
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdFermeInformation, false, 0);
    EXPECT_EQ(ctrl->monTooltip->mesDrapeaux & 4, 0);
}

}  // namespace

namespace {

TEST_F(CommandesCorrecteur, TheUpAndDownArrowsGoToTheTooltipsProposals)
{
    Montre(TexteExemple());
    Sur19eme();
    // «19ème» has one proposal: no neighbour to show, the key is the text
    // view's.
    Affichage* a = Phrase(0);
    const std::int16_t t = a->DonneJetonAPosition(57);
    ASSERT_EQ(a->DonneNbChoix(t), 1);
    ctrl->AfficheTooltip(1, false, nullptr, true);
    ASSERT_TRUE(ctrl->TooltipEstMontre());
    EXPECT_FALSE(fenetre->Touche(ToucheCorrecteur::Bas));
    EXPECT_FALSE(fenetre->Touche(ToucheCorrecteur::Haut));
    EXPECT_FALSE(ctrl->ChoisisCorrection(0, true));
    AttendsSelection(57, 62, __LINE__);
    // Without a tooltip, the same.
    ctrl->CacheTooltip();
    EXPECT_FALSE(fenetre->Touche(ToucheCorrecteur::Bas));
    // In word mode, the next word.
    EXPECT_TRUE(ctrl->FlecheBas(false, false, true, false));
    AttendsSelection(63, 69, __LINE__);
}

TEST_F(CommandesCorrecteur, TheDetailedAnalysisArrowsStepWordByWord)
{
    Montre(TexteExemple());
    Sur19eme();
    // The detailed-analysis window holds the corrector through its
    // controller interface; its down and up arrows step over words, also
    // while the tooltip is shown.
    ControleurAnaDet& anaDet = *ctrl;
    ctrl->AfficheTooltip(1, false, nullptr, true);
    anaDet.DeplacementSuivant(false, false);
    AttendsSelection(63, 69, __LINE__);
    anaDet.DeplacementPrecedent(false, false);
    AttendsSelection(57, 62, __LINE__);
}

}  // namespace

namespace {

TEST_F(CommandesCorrecteur, ASentenceWithoutAnalysisAnswersNeutrally)
{
    Prepare("Le chat dort.");
    Affichage* a = AjoutePhraseSansAnalyse("Bonjour tout le monde.");
    ASSERT_NE(a, nullptr);
    ASSERT_FALSE(a->EstAffichable());
    a->maPosition = 10;
    EXPECT_FALSE(a->ASouligne(0));
    EXPECT_EQ(a->ChercheMarqueAPosition(10), nullptr);
    EXPECT_EQ(a->DonneFinTexte(), 10);
    EXPECT_EQ(a->DonneLongueurFin(), 0);
    EXPECT_EQ(a->DonneDebutFin(), nullptr);
    EXPECT_EQ(a->DonneTexteCorrigeMot(0, nullptr), nullptr);
    EXPECT_EQ(a->DonneTexteOriginalMot(0, nullptr), nullptr);
    EXPECT_EQ(a->DonneTexteHote(agent.get(), 0), "");
    EXPECT_FALSE(a->FinitParPonctuation());
    // Shown as the corrector's only sentence: moves and clicks stay on its
    // start.
    ctrl->mesAffichages->AjouteFin(a);
    ctrl->monNbAffichages = 1;
    ctrl->DeplaceCourant(0);
    ASSERT_EQ(ctrl->DonneAffichageCourant(), a);
    EXPECT_FALSE(ctrl->VaDetectionSuivante(0));
    EXPECT_TRUE(ctrl->MotSuivant());
    EXPECT_EQ(ctrl->maSelectionDebut, 10);
    EXPECT_EQ(ctrl->maSelectionFin, 10);
    EXPECT_TRUE(fenetre->Clic(12, 3));
    EXPECT_EQ(ctrl->maSelectionDebut, 10);
    EXPECT_EQ(ctrl->maSelectionFin, 10);
    ctrl->CalculeCommandes();
    EXPECT_EQ(ctrl->mesCommandesActives & (kCorriger | kIgnorer | kCasSeul), 0u);
    // The list is the corrector's to empty, the cell the controller's.
    ctrl->mesAffichages->Vide();
    ctrl->monNbAffichages = 0;
}

}  // namespace

namespace {

// A corrector that records the actions asked of it.
class CorrecteurActions : public CtrlCorrecteur {
public:
    struct Action {
        bool suivant;
        bool identiques;
        std::uint32_t action;
        bool operator==(const Action&) const = default;
    };
    void AppliqueAction(bool suivant, bool identiques, std::uint32_t action) override
    {
        actions.push_back(Action{suivant, identiques, action});
    }
    std::vector<Action> actions;
};

class ActionsCorrecteur : public CommandesCorrecteur {
protected:
    void SetUp() override
    {
        CommandesCorrecteur::SetUp();
        fabrique = [this] {
            auto* c = new CorrecteurActions;
            enregistreur = c;
            return c;
        };
    }
    std::vector<CorrecteurActions::Action>& Actions() { return enregistreur->actions; }
    CorrecteurActions* enregistreur = nullptr;
};

using Action = CorrecteurActions::Action;

TEST_F(ActionsCorrecteur, TheCommandWordTakesTheFirstActionBit)
{
    Montre(TexteExemple());
    Sur19eme();
    Masque();
    // 8 + 4 from the menu: the correction of all identical cases.
    ctrl->ExecuteCommande(kCorriger | CtrlCorrecteur::kCmdCasIdentiques, true, 0);
    // 24 from the toolbar: a correction, going on to the next.
    ctrl->ExecuteCommande(kCorriger | 16, false, 0);
    // 64 + 32 from the menu: 32 comes first.
    ctrl->ExecuteCommande(kIgnorer | kRetablir, true, 0);
    ctrl->ExecuteCommande(kNePlus, true, 0);
    ctrl->ExecuteCommande(kNePlus, false, 0);
    const std::vector<Action> attendues = {{false, true, kCorriger},
                                           {true, false, kCorriger},
                                           {false, false, kRetablir},
                                           {false, false, kNePlus},
                                           {true, false, kNePlus}};
    EXPECT_EQ(Actions(), attendues);
}

TEST_F(ActionsCorrecteur, ClicksApplyTheActionsOfTheWord)
{
    Montre(TexteExemple());
    Sur19eme();
    // A double click on the current detection with a correction: Corriger.
    EXPECT_TRUE(fenetre->Clic(58, 2));
    EXPECT_EQ(Actions(), (std::vector<Action>{{false, false, kCorriger}}));
    Actions().clear();
    // A Command-click on another detection: selected, not in the host, and
    // Corriger or the word's own action in the same click.
    hote->monDebutSelection = hote->maFinSelection = 0;
    EXPECT_TRUE(fenetre->Clic(44, 1, sModificateurs{true, false, false}));
    AttendsSelection(42, 47, __LINE__);
    EXPECT_EQ(hote->maFinSelection, 0);
    EXPECT_EQ(Actions(), (std::vector<Action>{{false, false, kCorriger}}));
    Actions().clear();
    // An Option-Command-click ignores.
    EXPECT_TRUE(fenetre->Clic(58, 1, sModificateurs{true, true, false}));
    AttendsSelection(57, 62, __LINE__);
    EXPECT_EQ(Actions(), (std::vector<Action>{{false, false, kIgnorer}}));
    Actions().clear();
    // A Command-click on «zibroulettes» (no correction): the caret after it.
    EXPECT_TRUE(fenetre->Clic(75, 1, sModificateurs{true, false, false}));
    EXPECT_TRUE(Actions().empty());
    EXPECT_TRUE(ctrl->jeSelectionneLeTexte);
    EXPECT_EQ(ctrl->maSelectionDebut, 85);
    EXPECT_EQ(ctrl->maSelectionFin, 85);
    // The double click in the list corrects the current detection.
    Sur19eme();
    Masque();
    EXPECT_FALSE(fenetre->DoubleCliqueRangee());
    EXPECT_EQ(Actions(), (std::vector<Action>{{false, false, kCorriger}}));
    Actions().clear();
    // Command-"0": Ne plus signaler when enabled only.
    ctrl->mesCommandesActives |= kNePlus;
    EXPECT_TRUE(fenetre->Touche(ToucheCorrecteur::Zero, sModificateurs{true, false, false}));
    EXPECT_EQ(Actions(), (std::vector<Action>{{true, false, kNePlus}}));
}

}  // namespace

namespace {

TEST_F(CommandesCorrecteur, TheTooltipModeFourShowsTheFirstDetectionsTooltip)
{
    PrefsInstallees installees;
    installees.prefs.delaiTooltip = CtrlCorrecteur::kTooltipImmediat;
    Montre(TexteExemple());
    AttendsSelection(27, 28, __LINE__);
    EXPECT_TRUE(ctrl->TooltipEstMontre());
    EXPECT_EQ(ctrl->monTooltip->monDebut, 27);
    EXPECT_EQ(ctrl->monTooltip->maFin, 28);
    // The corrector goes before its settings.
    Ferme();
}

TEST_F(CommandesCorrecteur, AGroupOfIdenticalCasesIsShownWithTheCurrentDetection)
{
    PrefsInstallees installees;
    installees.prefs.detectionsMultiples = 1;
    Montre(TexteExemple());
    Souligne* u19 = SouligneA(57);
    Souligne* uZib = SouligneA(73);
    sDetectionMultiple cle;
    cle.leType = 4;
    cle.graphieOrig = "19eme";
    ctrl->mesCasIdentiques[cle] = {u19, uZib};
    u19->MetsNbDetectionsMultiples(2);
    Sur19eme();
    // The other case is marked and its sentence waits to be redrawn.
    EXPECT_TRUE(uZib->EstSurligneTemporairement());
    EXPECT_FALSE(u19->EstSurligneTemporairement());
    EXPECT_EQ(ctrl->monAffichageSurligneDebut, Phrase(0));
    const std::uint32_t m = Masque();
    EXPECT_NE(m & CtrlCorrecteur::kCmdCasIdentiques, 0u);
    EXPECT_NE(m & CtrlCorrecteur::kCmdChoixCas, 0u);
    EXPECT_EQ(ctrl->mesCommandesForcees, kOteChoix | CtrlCorrecteur::kCmdChoixCas);
    // The group already chosen: no choice to make of it again.
    ctrl->monChoixCasIdentiques = cle;
    EXPECT_EQ(Masque() & CtrlCorrecteur::kCmdChoixCas, 0u);
    ctrl->mesCasIdentiques.clear();
    Ferme();
}

TEST_F(CommandesCorrecteur, OtherTooltipModesShowNoTooltipAtFirst)
{
    PrefsInstallees installees;
    installees.prefs.delaiTooltip = 1;
    Montre(TexteExemple());
    AttendsSelection(27, 28, __LINE__);
    EXPECT_FALSE(ctrl->TooltipEstMontre());
    Ferme();
}

}  // namespace
