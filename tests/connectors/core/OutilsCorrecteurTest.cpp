// The tools the corrector opens on its text (guides, dictionaries, settings,
// personal dictionary, detailed analysis) and the services it gives its
// window, on the real engine with the recording windows and a recording
// application object.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/corrector/TooltipTexte.h"
#include "app/corrector/sBloc.h"
#include "app/corrector/sStats.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/TexteurPlugin.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/parse/TableInfoPrismes.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/typMarquePaire.h"
#include "guides/GuidesRegles.h"
#include "settings/Appli.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"

namespace {

using fen_essai::EtatAnaDet;
using hote_essai::CorrecteurHote;
using hote_essai::TexteExemple;

// Gives an owned UTF-8 copy, comparable with the literals of this source.
std::string U8(const UniChaine& t)
{
    return t.PreteCString(UniChaine::kCodageUTF8);
}

// The application object: every request of the corrector, as a line.
class AppliOutils : public Appli, public IAppliCorrecteur {
public:
    void OuvreGuidesArticle(int article, int valeur, const UniChaine& surlignage) override
    {
        // The highlighted text is added only when there is one, so an expected line such as
        // "guides article 136 4" also states that no highlighting was asked for.
        appels.push_back("guides article " + std::to_string(article) + " " + std::to_string(valeur) +
                         (surlignage.EstVide() ? "" : " " + U8(surlignage)));
    }
    void OuvreGuidesTexte(int guide, const UniChaine& texte) override
    {
        appels.push_back("guides texte " + std::to_string(guide) + " " + U8(texte));
    }
    void OuvreDictionnairesSurMot(int dictionnaire, const UniChaine& mot, IAgentTexteur* agent,
                                  const InterfaceAnalexAbs::MotResultat* resultat, int a, int b) override
    {
        // The optional parts tell null pointers from real ones. "dictionnaires 0 carnet agent
        // fiche carnet 0 0" had an agent and a word result; "dictionnaires 1 carnet agent -1 0"
        // had an agent, no result, and -1 for `a`.
        appels.push_back("dictionnaires " + std::to_string(dictionnaire) + " " + U8(mot) +
                         (agent != nullptr ? " agent" : "") +
                         (resultat != nullptr ? std::string(" fiche ") + resultat->mot : "") + " " + std::to_string(a) +
                         " " + std::to_string(b));
    }
    void AjouteMotAuDicoPerso(const char* mot, int a, int b, int c, int d, int e, int f) override
    {
        // The word arrives as MacRoman bytes and is converted for the comparison. `b` is reduced
        // to 0 or 1 in the line, and its real value is kept in `categorie`.
        appels.push_back("ajoute \"" + U8(UniChaine(mot, UniChaine::kCodageMacRoman)) + "\" " + std::to_string(a) +
                         " " + std::to_string(b != 0 ? 1 : 0) + " " + std::to_string(c) + " " + std::to_string(d) +
                         " " + std::to_string(e) + " " + std::to_string(f));
        categorie = b;
    }
    void ImporteDansDicoPerso(const std::string& texte) override
    {
        appels.push_back("importe " + U8(UniChaine(texte, UniChaine::kCodageMacRoman)));
    }
    void PrepareMoteur(int panneau) override { appels.push_back("reglages " + std::to_string(panneau)); }
    void AfficheCommandeEchouee() override { appels.push_back("La commande a échoué."); }

    // Kept in the order of the calls. Most tests compare the whole list, so an extra request fails
    // them as surely as a missing one.
    std::vector<std::string> appels;
    int categorie = 0;
};

// An agent whose host cannot serve the tools.
class TexteurSansOutils : public TexteurPlugin {
public:
    // The corrector must catch this and report it through AfficheCommandeEchouee; the test below
    // then finds that message in place of a dictionary request.
    void InitPourOutils() override { throw std::runtime_error("the host cannot serve the tools"); }
};

// A corrector whose sentence statistics are given.
class CorrecteurCompte : public CtrlCorrecteur {
public:
    // Replaces the engine's count with the public fields below. The statistics are emptied first,
    // so the counters not set here do not keep values from an earlier sentence.
    void CompteStatistiquesPhrase(Affichage*, const IterListe&, bool, sStats& stats) override
    {
        stats.Vide();
        stats.nbMots = mots;
        stats.nbErreursNC = erreurs;
        stats.nbAlertes = alertes;
        stats.nbAmbig = ambig;
    }
    // The starting values cover one, none and several, which are the cases that decide between
    // singular and plural labels.
    int mots = 1, erreurs = 0, alertes = 2, ambig = 1;
};

// A tooltip with a text of its own.
class TooltipAvecTexte : public TooltipTexte {
public:
    // Returns false for an empty text, which tells the caller that the tooltip has nothing to give
    // the tools.
    bool DonneTexteOutils(UniChaine& t) const override
    {
        t = texte;
        return !texte.EstVide();
    }
    UniChaine DonneMot() const override { return mot; }
    UniChaine texte;
    UniChaine mot;
};

// The guides' services with article titles.
class GuidesTitres : public ServicesGuides {
public:
    // Rule 12 alone has an entry, at 420. The others give 0xFFFF, which the corrector turns into
    // article 0, as the link "regle_13" shows below.
    int DonneIndexGuidePourRegle(int regle) override { return regle == 12 ? 420 : 0xFFFF; }
    // Derived from the title, so that the two answers cannot disagree about whether a rule has an
    // article.
    bool AArticlePourRegle(int regle) override { return !DonneTitreArticlePourRegle(regle).empty(); }
    std::string DonneTitreArticlePourRegle(int regle) override { return regle == 317 ? "Le trait d’union" : ""; }
};

class OutilsCorrecteur : public CorrecteurHote {
protected:
    // The base is set up first; then the fixture's own settings and recording application become
    // the instances the corrector reaches through Prefs and Appli.
    void SetUp() override
    {
        CorrecteurHote::SetUp();
        Prefs::MetsInstance(&prefs);
        Appli::MetsInstance(&appli);
    }
    // The base is torn down while both instances are still installed, in case closing uses them.
    // They are cleared afterwards because they point to members destroyed with the fixture.
    void TearDown() override
    {
        CorrecteurHote::TearDown();
        Appli::MetsInstance(nullptr);
        Prefs::MetsInstance(nullptr);
    }
    // Shows a text and waits for its analysis to end, so that detections and tokens exist when the
    // test looks for them. Tests that change the agent do these steps themselves, since it has to
    // be replaced between Prepare and Attache.
    void Montre(const std::string& texte)
    {
        Prepare(texte);
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
    }
    // The sample shown with nothing current, the caret at `position`.
    void Curseur(std::int32_t position)
    {
        // The current detection is dropped before the click. Clicking a plain word then leaves no
        // detection current, and the tools have to look at the caret.
        ctrl->DeselectionneDetection();
        fenetre->Clic(position);
    }
    // The window counts positions in characters while its text is UTF-8, so both ends are
    // converted to byte offsets before cutting. In the sample «19ème» has a two-byte letter and
    // stands before «carnet», so the raw positions would cut too early.
    std::string Selection() const
    {
        const long d = etat->Octet(etat->selectionDebut);
        const long f = etat->Octet(etat->selectionFin);
        return etat->Texte().substr(static_cast<std::size_t>(d), static_cast<std::size_t>(f - d));
    }
    // Gives the token at a position, or -1 when no sentence is displayed there.
    std::int16_t JetonA(std::int32_t position) const
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        return a != nullptr ? a->DonneJetonAPosition(position) : -1;
    }
    PrefsEnMemoire prefs;
    AppliOutils appli;
};

// ---- Guides

TEST_F(OutilsCorrecteur, GuidesAtTheArticleOfTheFocusedPrismOrOfTheCommand)
{
    Montre(TexteExemple());
    etat->focusDansPrismes = true;
    // With the focus in the prisms, a request of 0 takes the article of the chosen prism. The
    // requests 3, 12 and 99 carry a code of their own and do not consult it.
    ctrl->ChoisisPrisme(73, false, false, false);  // P_Ortho
    ctrl->OuvreGuides(0);
    // A command's article, 136 for a code of no guide.
    ctrl->OuvreGuides(3);
    ctrl->OuvreGuides(12);
    ctrl->OuvreGuides(99);
    // The first and last lines are equal for different reasons: 136 is the prism's article in one
    // and the fallback for code 99 in the other. Only the order of the calls tells them apart.
    EXPECT_EQ(appli.appels, (std::vector<std::string>{"guides article 136 4", "guides article 317 4",
                                                      "guides article 935 4", "guides article 136 4"}));
}

TEST_F(OutilsCorrecteur, GuidesWithoutPrismArticleFallBackOnTheDetectionThenOnTheText)
{
    Montre(TexteExemple());
    etat->focusDansPrismes = true;
    ctrl->ChoisisPrisme(70, false, false, false);  // prCorrection: article 116, none
    // A current detection with an article.
    fenetre->Clic(59);  // «19ème»
    ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
    // This step is checked only if the detection really offers an article. The list is then
    // emptied, so that the final comparison holds just the two fallbacks, whether or not this
    // branch ran.
    if ((ctrl->mesCommandesActives & CtrlCorrecteur::kCmdArticleGuide) != 0) {
        ctrl->OuvreGuides(0);
        ASSERT_EQ(appli.appels.size(), 1u);
        EXPECT_EQ(appli.appels[0], "guides article " + std::to_string(ctrl->monArticleGuide) + " 4");
        appli.appels.clear();
    }
    // Nothing current, the caret in «carnet»: the guides search the word.
    Curseur(65);
    ctrl->OuvreGuides(0);
    // Nothing current and no word at the caret: their default article.
    Curseur(9);
    // The selection is written straight into the window's state, without a click. OuvreGuides
    // therefore has to read the caret from the window at the time of the call.
    etat->selectionDebut = etat->selectionFin = 10;
    ctrl->OuvreGuides(0);
    EXPECT_EQ(appli.appels, (std::vector<std::string>{"guides texte 0 carnet", "guides article 0 4"}));
}

// ---- Dictionaries

TEST_F(OutilsCorrecteur, DictionariesOnTheWordAroundTheCaretWhichIsSelected)
{
    Montre(TexteExemple());
    Curseur(65);  // inside «carnet», 63-69
    ASSERT_FALSE(ctrl->jAiUneDetectionCourante);
    // The lookup changes the window: the bare caret at 65 grows to the whole word, 63 up to but
    // not including 69, which are the six letters of «carnet».
    ctrl->OuvreDictionnaires(0);
    ASSERT_EQ(appli.appels.size(), 1u);
    EXPECT_EQ(appli.appels[0], "dictionnaires 0 carnet agent fiche carnet 0 0");
    EXPECT_EQ(etat->selectionDebut, 63);
    EXPECT_EQ(etat->selectionFin, 69);
    EXPECT_EQ(Selection(), "carnet");
}

TEST_F(OutilsCorrecteur, DictionariesOnATrimmedSelection)
{
    Montre(TexteExemple());
    ctrl->DeselectionneDetection();
    // One blank at each end is dropped: 62-73 becomes 63-72. The window's selection shrinks with
    // the word that is looked up, and the blank between the two words stays.
    fenetre->SelectionneTexte(62, 73);  // " carnet de "
    ctrl->OuvreDictionnaires(2);
    ASSERT_EQ(appli.appels.size(), 1u);
    EXPECT_EQ(appli.appels[0], "dictionnaires 2 carnet de agent fiche carnet de 0 0");
    EXPECT_EQ(Selection(), "carnet de");
}

TEST_F(OutilsCorrecteur, EtymologyPrismWithoutLanguageOpensDictionaryNine)
{
    Montre(TexteExemple());
    ctrl->ChoisisPrisme(210, false, false, false);
    ASSERT_EQ(ctrl->DonnePrismeCourant(), 210);
    ctrl->DeselectionneDetection();
    fenetre->SelectionneTexte(65, 65);
    // The highlighting filter puts the selection on its first range: the
    // caret goes back into «carnet», in free-range mode.
    ASSERT_TRUE(ctrl->jeSelectionneLeTexte);
    etat->selectionDebut = etat->selectionFin = 65;
    ctrl->OuvreDictionnaires(0);
    // The first lookup selected the word, so the caret is put back. Both calls then start from the
    // same state and differ only in the dictionary asked for: 0 lets the prism choose 9, while 4
    // is kept.
    etat->selectionDebut = etat->selectionFin = 65;
    ctrl->OuvreDictionnaires(4);  // a kind given stays
    EXPECT_EQ(appli.appels, (std::vector<std::string>{"dictionnaires 9 carnet agent fiche carnet 0 0",
                                                      "dictionnaires 4 carnet agent fiche carnet 0 0"}));
}

TEST_F(OutilsCorrecteur, AHostThatCannotServeTheToolsOpensNothing)
{
    Prepare(TexteExemple());
    // The agent is replaced before Attache, so the corrector is attached with this one. A new
    // agent has neither a name nor the document's identifier, so both are given again.
    agent = std::make_unique<TexteurSansOutils>();
    agent->Initialise("Lettre");
    agent->MetsIdentifiant(hote->DonneIdentifiant());
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    Curseur(65);
    // The same failure is reached by the direct call and by the menu command. Each reports once,
    // and the exception does not leave the corrector.
    ctrl->OuvreDictionnaires(0);
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdDictionnaires, true, 0);
    EXPECT_EQ(appli.appels, (std::vector<std::string>{"La commande a échoué.", "La commande a échoué."}));
}

TEST_F(OutilsCorrecteur, TooltipLinksOpenDictionariesOnTheCorrectedWordOrAnArticle)
{
    Montre(TexteExemple());
    Affichage* a = ctrl->TrouveAffichage(59);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(ctrl->monTooltip, nullptr);
    // Puts the tooltip by hand in the state it has over «19ème»: the sentence displayed and the
    // token there. The links take their word from these two fields.
    ctrl->monTooltip->monAffichage = a;
    ctrl->monTooltip->monNoDetection = JetonA(59);
    ctrl->monTooltip->resteOuvert = true;
    // Three codes open dictionaries: 134 gives number 4, 133 gives 1 and 135 gives 13. The word
    // looked up is the correction «19e», not the «19ème» of the text. A code such as 500 is an
    // article number instead, and following a link lets the tooltip close.
    ctrl->CliqueLienTooltip(134);
    EXPECT_FALSE(ctrl->monTooltip->resteOuvert);
    ctrl->CliqueLienTooltip(133);
    ctrl->CliqueLienTooltip(135);
    ctrl->monTooltip->resteOuvert = true;
    ctrl->CliqueLienTooltip(500);
    EXPECT_FALSE(ctrl->monTooltip->resteOuvert);
    // Other codes do nothing.
    ctrl->CliqueLienTooltip(132);
    ctrl->CliqueLienTooltip(935);
    EXPECT_EQ(appli.appels, (std::vector<std::string>{
                                "dictionnaires 4 19e agent fiche 19e 0 0", "dictionnaires 1 19e agent fiche 19e 0 0",
                                "dictionnaires 13 19e agent fiche 19e 0 0", "guides article 500 4"}));
}

TEST_F(OutilsCorrecteur, AFollowedLinkOfTheTooltipLeavesTheMouseAndTheBubblesWordIsLookedUp)
{
    Montre(TexteExemple());
    // Made with new and left to the corrector, like the tooltip it replaces; the test only keeps a
    // pointer to change its fields.
    auto* bulle = new TooltipAvecTexte;
    delete ctrl->monTooltip;
    ctrl->monTooltip = bulle;
    bulle->monAffichage = ctrl->TrouveAffichage(59);
    bulle->monNoDetection = JetonA(59);
    bulle->estSurvole = true;
    // A link without number (a heading's) follows nothing.
    ctrl->SuisLienTooltip(0);
    EXPECT_TRUE(bulle->estSurvole);
    EXPECT_TRUE(appli.appels.empty());
    ctrl->SuisLienTooltip(733);
    EXPECT_FALSE(bulle->estSurvole);
    bulle->estSurvole = true;
    ctrl->SuisLienTooltip(134);
    EXPECT_FALSE(bulle->estSurvole);
    // The word selected in the bubble, looked up.
    bulle->mot = UniChaine("numéral", UniChaine::kCodageUTF8);
    // Looks up the word selected in the bubble rather than the token's correction. Nothing has
    // analysed that word, so the request carries no word result and -1 in its place.
    ctrl->ChercheSelectionTooltip();
    EXPECT_EQ(appli.appels, (std::vector<std::string>{"guides article 733 4", "dictionnaires 4 19e agent fiche 19e 0 0",
                                                      "dictionnaires 1 numéral agent -1 0"}));
    // The case counter of another tooltip, or of none, does nothing.
    TooltipTexte autre;
    ctrl->CliqueSurNbCas(&autre);
    ctrl->CliqueSurNbCas(static_cast<Tooltip*>(nullptr));
    // Even on the corrector's own tooltip this counter makes no request to the application, so the
    // three lines recorded so far are the final ones.
    ctrl->CliqueSurNbCas(bulle);
    EXPECT_EQ(appli.appels.size(), 3u);
}

TEST_F(OutilsCorrecteur, TheTooltipsOwnTextIsUsedAndCutAt1023)
{
    Montre(TexteExemple());
    auto* bulle = new TooltipAvecTexte;
    delete ctrl->monTooltip;
    ctrl->monTooltip = bulle;
    // 1500 letters against a limit of 1023: the text is cut, not refused. It comes without a word
    // result, so `r` stays null.
    bulle->texte = UniChaine(std::string(1500, 'a'), UniChaine::kCodageUTF8);
    bulle->estMontre = true;
    bulle->mesDrapeaux = 2;
    UniChaine texte;
    InterfaceAnalexAbs::MotResultat* r = nullptr;
    ctrl->DonneTexteOutils(texte, &r);
    EXPECT_EQ(texte.Vue().size(), 1023u);
    EXPECT_EQ(r, nullptr);
    // In the summary mode its text is not the tools'.
    bulle->mesDrapeaux = 1;
    Curseur(65);
    ctrl->DonneTexteOutils(texte, nullptr);
    EXPECT_EQ(U8(texte), "carnet");
    // Double-clicking it opens the dictionaries on its word; without a word
    // nothing.
    ctrl->OuvreDictionnairesSurBulle();
    // Checked before a word is set, to show that an empty word opens nothing rather than an empty
    // lookup.
    EXPECT_TRUE(appli.appels.empty());
    bulle->mot = UniChaine("carnet", UniChaine::kCodageUTF8);
    ctrl->OuvreDictionnairesSurBulle();
    EXPECT_EQ(appli.appels, (std::vector<std::string>{"dictionnaires 1 carnet agent -1 0"}));
}

// ---- Settings

TEST_F(OutilsCorrecteur, SettingsAtThePanelOfThePrismOrOfTheDetection)
{
    Montre(TexteExemple());
    ctrl->ChoisisPrisme(75, false, false, false);  // prDiacritique: panel 5
    etat->focusDansPrismes = true;
    ctrl->OuvreReglages();
    // Once the focus leaves the prisms, the prism chosen above no longer counts, and with no
    // detection either the settings open at panel 0. The second settings command takes the same
    // path.
    etat->focusDansPrismes = false;
    ctrl->DeselectionneDetection();
    ctrl->OuvreReglages();
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdReglagesBis, false, 0);
    EXPECT_EQ(appli.appels, (std::vector<std::string>{"reglages 5", "reglages 0", "reglages 0"}));
}

// ---- Personal dictionary

TEST_F(OutilsCorrecteur, AjouterOnAnUnknownWordOpensTheEditorWithIt)
{
    Montre(TexteExemple());
    fenetre->Clic(76);  // «zibroulettes», 73-85
    ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdAjouter, false, 0);
    ASSERT_EQ(appli.appels.size(), 1u);
    // rfind with position 0 tests for a prefix. Only the word and the first number are fixed here;
    // the other numbers depend on how the engine classed the word.
    EXPECT_EQ(appli.appels[0].rfind("ajoute \"zibroulettes\" 1 ", 0), 0u) << appli.appels[0];
    // Without a sentence: the editor empty.
    appli.appels.clear();
    // Closing and preparing a text without attaching it gives a corrector that has no analysed
    // sentence yet.
    Ferme();
    Prepare("Un mot.");
    ctrl->AjouteAuDicoPerso(true);
    EXPECT_EQ(appli.appels, (std::vector<std::string>{"ajoute \"\" 0 0 0 0 4 0"}));
}

TEST_F(OutilsCorrecteur, TwoSelectedDetectionsOfOneUnknownWordImportOneLine)
{
    Montre("Les zibroulettes sont ici. Les zibroulettes sont là.");
    // The words start at 4 and 31, so positions 6 and 33 both fall on the third letter of
    // «zibroulettes», one in each sentence.
    Souligne* s1 = SouligneA(6);
    Souligne* s2 = SouligneA(33);
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    // The engine gives the unknown word its detection 316, unmarked: the
    // word's detections are marked as a marking rule would.
    for (Souligne* s : {s1, s2}) {
        const Affichage* a = s->DonneAffichage();
        // The choices of a token each hold a list of detections. The mark is bit 0x01 of each
        // detection, and it is added with |= so that the other indicators stay.
        const sChoixMot* choix = a->mesChoixMots[s->DonneIndex()];
        ASSERT_NE(choix, nullptr);
        for (int c = 0; c < choix->monNbChoix; ++c)
            for (Cellule* m = choix->mesDetections[c].Debut; m != nullptr; m = m->suivant)
                static_cast<typMessageDetection*>(m->donnee)->mesIndicateurs |= 0x01;
        ASSERT_TRUE(a->ADetectionMarquee(s->DonneIndex()));
    }
    // The rows are selected after the marking, so the multiple selection is built from words that
    // already count as marked.
    fenetre->SelectionneRangees({s1, s2});
    ASSERT_EQ(ctrl->maSelectionMultiple.size(), 2u);
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdAjouter, false, 0);
    ASSERT_EQ(appli.appels.size(), 2u);
    EXPECT_EQ(appli.appels[0], "ajoute \"\" 0 0 0 0 4 0");
    // regex_match has to cover the whole string: the word, one tab, a field without tab or line
    // end, then a single "\r". A second line for the second occurrence would fail it. The editor
    // was opened empty just before the import.
    EXPECT_TRUE(std::regex_match(appli.appels[1], std::regex("importe zibroulettes\t[^\t\r]*\r"))) << appli.appels[1];
}

// ---- Detailed analysis

TEST_F(OutilsCorrecteur, DetailedAnalysisWithoutSentence)
{
    Prepare("Un mot.");
    // The command still creates and shows the window when there is no sentence, with a message,
    // empty counts and rank 0 of 0.
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdAnalyseDetaillee, false, 0);
    ASSERT_NE(etat->anaDet, nullptr);
    const EtatAnaDet& e = *etat->anaDet;
    EXPECT_EQ(e.ctrl, ctrl);
    EXPECT_TRUE(ctrl->jAfficheAnalyseDetaillee);
    EXPECT_TRUE(ctrl->monAnalyseDetailleeEstVide);
    EXPECT_EQ(fen_essai::DumpArbre(e),
              "fenetre \"Analyse détaillée\"\n"
              "  analyse \"Aucune phrase analysée.\"\n"
              "  statistiques \"\" \"\" \"\" \"\"\n"
              "  analyses 0/0\n"
              "  selection -1+0\n"
              "  impression inactive\n");
    // Shown again: brought to the front only.
    const std::size_t n = e.journal.size();
    ctrl->MontreAnalyseDetaillee();
    EXPECT_EQ(e.journal.size(), n + 1);
    EXPECT_EQ(e.journal.back(), "Montre");
    ctrl->FermeAnalyseDetaillee();
    EXPECT_FALSE(e.visible);
    EXPECT_FALSE(ctrl->jAfficheAnalyseDetaillee);
    // The commands of the window do nothing without sentences.
    ctrl->AnalyseVoisine(1);
    ctrl->CliqueLigneAnalyse(0);
    ctrl->ImprimeArbres(true);
    // Printing still reaches the window and is counted once; with no sentence the title is simply
    // empty.
    EXPECT_EQ(e.nbImpressions, 1);
    EXPECT_EQ(ctrl->monTitreImpression, "");
}

TEST_F(OutilsCorrecteur, SentenceCountsTakeAnSOnlyAboveOne)
{
    // Set before Montre because the corrector is created there. This also makes the static_cast
    // below valid, since the object really is a CorrecteurCompte.
    fabrique = [] { return new CorrecteurCompte; };
    Montre("Un mot.");
    ctrl->MontreAnalyseDetaillee();
    ASSERT_NE(etat->anaDet, nullptr);
    EXPECT_EQ(etat->anaDet->statistiques, (std::vector<std::string>{"1 mot", "0 erreur", "2 alertes", "1 ambigüité"}));
    auto* c = static_cast<CorrecteurCompte*>(ctrl);
    c->mots = 12;
    c->erreurs = 3;
    c->alertes = 1;
    c->ambig = 0;
    // The window keeps the old labels until this call, which counts again and rewrites them. Zero
    // takes the singular, as in "0 erreur" and "0 ambigüité".
    ctrl->AfficheStatsPhrase(false);
    EXPECT_EQ(etat->anaDet->statistiques,
              (std::vector<std::string>{"12 mots", "3 erreurs", "1 alerte", "0 ambigüité"}));
}

TEST_F(OutilsCorrecteur, DetailedAnalysisOfTheSample)
{
    Montre(TexteExemple());
    fenetre->Clic(59);  // «19ème»
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdAnalyseDetaillee, false, 0);
    ASSERT_NE(etat->anaDet, nullptr);
    const EtatAnaDet& e = *etat->anaDet;
    EXPECT_TRUE(e.visible);
    EXPECT_TRUE(e.impression);
    EXPECT_FALSE(ctrl->monAnalyseDetailleeEstVide);
    EXPECT_NE(e.analyse.find("carnet"), std::string::npos);
    EXPECT_EQ(e.rang, 1);
    EXPECT_EQ(e.nombre, 1);
    // The four counts of the sentence.
    EXPECT_EQ(e.statistiques, (std::vector<std::string>{"17 mots", "4 erreurs", "0 alerte", "0 ambigüité"}));
    ASSERT_EQ(e.statistiques.size(), 4u);
    EXPECT_TRUE(std::regex_match(e.statistiques[0], std::regex("[0-9]+ mots?")));
    EXPECT_TRUE(std::regex_match(e.statistiques[1], std::regex("[0-9]+ erreurs?")));
    EXPECT_TRUE(std::regex_match(e.statistiques[2], std::regex("[0-9]+ alertes?")));
    EXPECT_TRUE(std::regex_match(e.statistiques[3], std::regex("[0-9]+ ambigüités?")));
    // The rows of «19ème»: one for each of the thirteen words before it
    // (the comma and «10 pm» one each).
    EXPECT_EQ(e.premiereRangee, 13);
    EXPECT_EQ(e.nbRangees, 1);
    // A click on the first row makes «Hier» current.
    ctrl->CliqueLigneAnalyse(0);
    EXPECT_EQ(ctrl->monJetonCourant, 0);
    // Printed with one analysis: the sentence's text alone as the title.
    ctrl->ImprimeArbres(false);
    EXPECT_EQ(e.nbImpressions, 1);
    EXPECT_EQ(ctrl->monTitreImpression.find("( Analyse"), std::string::npos);
    EXPECT_EQ(ctrl->monTitreImpression.rfind("Hier soir", 0), 0u);
    // Closing the corrector hides it.
    Ferme();
    EXPECT_FALSE(e.visible);
}

TEST_F(OutilsCorrecteur, ThePrintedTitleGivesTheRankOfSeveralAnalyses)
{
    // The engine reports one analysis of the sample; the record is made to
    // hold three of the same analysis, the second one current, the way a
    // sentence with several kept analyses is shown.
    Montre(TexteExemple());
    fenetre->Clic(59);  // «19ème»
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdAnalyseDetaillee, false, 0);
    ASSERT_NE(etat->anaDet, nullptr);
    Affichage* a = ctrl->DonneAffichageCourant();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->monNbAnalyses, 1);
    // The vector owns the three copies and has to stay alive for as long as the display points to
    // its data. Each copy is marked as kept, as the kept analyses of a real sentence would be.
    std::vector<sAnalyseAffichee> trois(3, a->mesAnalysesAffichees[0]);
    for (sAnalyseAffichee& analyse : trois) analyse.estRetenue = 1;
    // The display's own array is saved here and put back at the end with its count and index.
    // Otherwise the display would be left pointing into a vector destroyed with this test.
    sAnalyseAffichee* const propres = a->mesAnalysesAffichees;
    a->mesAnalysesAffichees = trois.data();
    a->monNbAnalyses = 3;
    // The index counts from 0 and the label from 1, so index 1 prints as "Analyse 2 de 3".
    // DonneNoEtNbAnalyses applies the same shift.
    a->monAnalyseCourante = 1;
    ctrl->ImprimeArbres(false);
    // A carriage return separates the sentence from the rank. The rank line is there only with
    // several analyses; the sample's single one is printed without it.
    const std::size_t fin = ctrl->monTitreImpression.find('\r');
    ASSERT_NE(fin, std::string::npos);
    EXPECT_EQ(ctrl->monTitreImpression.substr(fin), "\r( Analyse 2 de 3 )");
    EXPECT_EQ(ctrl->monTitreImpression.rfind("Hier soir", 0), 0u);
    std::int16_t no = 0;
    std::int16_t nb = 0;
    ctrl->DonneNoEtNbAnalyses(no, nb);
    EXPECT_EQ(no, 2);
    EXPECT_EQ(nb, 3);
    a->monAnalyseCourante = 0;
    a->monNbAnalyses = 1;
    a->mesAnalysesAffichees = propres;
}

TEST_F(OutilsCorrecteur, TheDetailedAnalysisWindowCallsTheCorrectorBack)
{
    Montre(TexteExemple());
    fenetre->Clic(59);  // «19ème»
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdAnalyseDetaillee, false, 0);
    ASSERT_NE(etat->anaDet, nullptr);
    const EtatAnaDet& e = *etat->anaDet;
    ASSERT_NE(e.ctrl, nullptr);
    // The rank and count the window asks for are those it was shown.
    std::int16_t no = -1;
    std::int16_t nb = -1;
    // Goes through the controller pointer that the window was given, not through `ctrl`, because
    // that is the path the real window takes. The values start at -1, so a method that wrote
    // nothing would be noticed.
    e.ctrl->DonneNoEtNbAnalyses(no, nb);
    EXPECT_EQ(no, e.rang);
    EXPECT_EQ(nb, e.nombre);
    EXPECT_EQ(no, 1);
    // A click on the first row makes «Hier» current.
    e.ctrl->CliqueLigneAnalyse(0);
    EXPECT_EQ(ctrl->monJetonCourant, 0);
    // Printing from the window prints the current tree.
    e.ctrl->ImprimeArbres(false);
    EXPECT_EQ(e.nbImpressions, 1);
    // The close box hides the window; the command shows it again.
    e.ctrl->FermeAnalyseDetaillee();
    EXPECT_FALSE(e.visible);
    EXPECT_FALSE(ctrl->jAfficheAnalyseDetaillee);
    ctrl->MontreAnalyseDetaillee();
    EXPECT_TRUE(e.visible);
    EXPECT_TRUE(ctrl->jAfficheAnalyseDetaillee);
}

TEST_F(OutilsCorrecteur, TheDetailedAnalysisWindowsGuidesAndDictionariesItems)
{
    // A local recorder hides the fixture's member of the same name and takes its place as the
    // installed instance. It is uninstalled below, before it goes out of scope.
    AppliOutils appli;
    Appli::MetsInstance(&appli);
    Montre(TexteExemple());
    fenetre->Clic(59);  // «19ème»
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdAnalyseDetaillee, false, 0);
    ASSERT_NE(etat->anaDet, nullptr);
    ControleurAnaDet* c = etat->anaDet->ctrl;
    ASSERT_NE(c, nullptr);
    // A guides item with a code opens its article; a dictionaries item opens
    // the dictionaries on the word, in the item's dictionary.
    c->OuvreGuidesArticle(140);
    c->CommandeDictionnaires(4);
    // An item with -1 makes no request, which is why two lines are expected after three calls. The
    // article line ends in -1 here, where the corrector's own menu gives 4, and the word is the
    // text's «19ème», not its correction.
    c->CommandeDictionnaires(-1);
    Appli::MetsInstance(nullptr);
    ASSERT_EQ(appli.appels.size(), 2u);
    EXPECT_EQ(appli.appels[0], "guides article 140 -1");
    EXPECT_EQ(appli.appels[1].rfind("dictionnaires 4 19ème", 0), 0u) << appli.appels[1];
}

TEST_F(OutilsCorrecteur, TheCorrectorAnswersNoAnalysesWithoutASentence)
{
    Prepare("Un mot.");
    ctrl->MontreAnalyseDetaillee();
    ASSERT_NE(etat->anaDet, nullptr);
    std::int16_t no = -1;
    std::int16_t nb = -1;
    // Both outputs start at -1 and must be overwritten with 0: the method writes them even when
    // there is nothing to count.
    etat->anaDet->ctrl->DonneNoEtNbAnalyses(no, nb);
    EXPECT_EQ(no, 0);
    EXPECT_EQ(nb, 0);
}

// With the guide-entry table the start-up installs, a detection's category
// is a rule number: its article's title (the data folder's guides, the
// compiler's page while no article is written) names the menu item, and a
// rule link's identifier opens its rule number.
TEST_F(OutilsCorrecteur, TheGuideArticleOfARealCategory)
{
    Prepare("Un mot.");
    // The services are global to the process, so the earlier ones are saved and put back before
    // the last check; the other tests count on them.
    ServicesGuides* avant = DonneServicesGuides();
    InstalleGuidesTable();
    ctrl->monArticleGuide = 716;
    EXPECT_EQ(U8(ctrl->DonneTitreArticle()), "Article «\u00A0Heure\u00A0»");
    // The link's number is a rule, and the table maps it to an article: rule 736 opens 716. A rule
    // without an entry still counts as a link that was followed, and it opens article 0. Links end
    // their request in 1.
    EXPECT_TRUE(ctrl->SuisLienRegle(UniChaine("regle_736", UniChaine::kCodageUTF8)));
    EXPECT_TRUE(ctrl->SuisLienRegle(UniChaine("regle_2", UniChaine::kCodageUTF8)));  // no entry: the guides' start
    InstalleServicesGuides(avant);
    EXPECT_EQ(appli.appels, (std::vector<std::string>{"guides article 716 1", "guides article 0 1"}));
}

TEST_F(OutilsCorrecteur, TitleOfTheGuideArticleAndRuleLinks)
{
    Prepare("Un mot.");
    // With no article current the title is a general one. The named form below puts no-break
    // spaces inside the guillemets, which the comparison requires.
    EXPECT_EQ(U8(ctrl->DonneTitreArticle()), "Article de guide");
    ServicesGuides* avant = DonneServicesGuides();
    GuidesTitres guides;
    // `guides` is a local object, so the earlier services have to be installed again before the
    // test returns.
    InstalleServicesGuides(&guides);
    ctrl->monArticleGuide = 317;
    EXPECT_EQ(U8(ctrl->DonneTitreArticle()), "Article «\u00A0Le trait d’union\u00A0»");
    ctrl->OuvreArticleGuide();
    EXPECT_TRUE(ctrl->SuisLienRegle(UniChaine("regle_12", UniChaine::kCodageUTF8)));
    EXPECT_TRUE(ctrl->SuisLienRegle(UniChaine("regle_13", UniChaine::kCodageUTF8)));
    // The number must have at least one digit and nothing after it. A refused link returns false
    // and opens nothing, whereas "regle_13" is well formed and returns true although its rule has
    // no entry.
    EXPECT_FALSE(ctrl->SuisLienRegle(UniChaine("regle_", UniChaine::kCodageUTF8)));
    EXPECT_FALSE(ctrl->SuisLienRegle(UniChaine("regle_1x", UniChaine::kCodageUTF8)));
    EXPECT_FALSE(ctrl->SuisLienRegle(UniChaine("http://exemple", UniChaine::kCodageUTF8)));
    InstalleServicesGuides(avant);
    EXPECT_EQ(appli.appels,
              (std::vector<std::string>{"guides article 317 4", "guides article 420 1", "guides article 0 1"}));
}

// ---- Services to the window

TEST_F(OutilsCorrecteur, CommandsOfTheMenus)
{
    Prepare("Un mot.");
    struct Cas {
        std::uint8_t sorte;
        std::uint32_t actives;
        std::uint32_t forcees;
        bool casIdentiques;
        std::uint32_t montrees;
    };
    // The 27 lowest bits, as if every command of the menu were enabled or forced. With nothing
    // enabled, kind 0 removes 0x7000000 from it and leaves 0xFFFFFF.
    constexpr std::uint32_t kTout = 0x7FFFFFF;
    const Cas cas[] = {
        // Kind 0: never 0x2000000; 0x4000000 and 0x1000000 only when enabled.
        {0, 0, kTout, false, kTout & ~0x7000000u},
        {0, 0x5000000, kTout, false, kTout & ~0x2000000u},
        {1, kTout, 0, false, 125858287u},
        // Kind 2 keeps one of 1 and 4 by the setting.
        {2, 0x5, 0, false, 0x1},
        {2, 0x5, 0, true, 0x4},
        {2, 0x4, 0, false, 0x4},
        {3, 0x1000000, kTout, false, 0x1000000},
        {3, 0, kTout, false, 0},
        // Kind 4 never offers 8192, even enabled.
        {4, kTout, 0, false, 47},
        {4, 0x2000, 0, false, 0},
        {5, kTout, 0, false, 455},
        {9, 0x10, 0x20, false, 0x30},
    };
    for (const Cas& c : cas) {
        ctrl->mesCommandesActives = c.actives;
        ctrl->mesCommandesForcees = c.forcees;
        // This setting decides which of 1 and 4 a kind 2 menu keeps when both are enabled. When
        // only 4 is enabled it stays whatever the setting says.
        prefs.detectionsMultiples = c.casIdentiques ? 1 : 0;
        // A value that no row expects, so the test fails if the method does not write its output.
        std::uint32_t actives = 0xDEAD;
        EXPECT_EQ(ctrl->DonneCommandesMenu(c.sorte, &actives), c.montrees) << int(c.sorte) << " " << c.actives;
        // Forced commands are shown but not enabled. In the last row 0x10 is enabled and 0x20
        // forced: the menu shows 0x30, and only 0x10 comes back as active.
        EXPECT_EQ(actives, c.actives & c.montrees);
    }
}

TEST_F(OutilsCorrecteur, PrismTreeWalk)
{
    Prepare("Un mot.");
    // The row is also the cursor of the walk: each call reads its prism, moves it to the next one
    // to show and fills in the rest. A new row starts before the first entry, 69.
    sLignePrisme ligne;
    ASSERT_TRUE(ctrl->PrismeSuivantArbre(&ligne));
    EXPECT_EQ(ligne.prisme, 69);
    EXPECT_EQ(ligne.section, 0);
    EXPECT_TRUE(ligne.estCorrection);
    EXPECT_TRUE(ligne.estTitreGroupe);
    EXPECT_TRUE(ligne.aDesEnfants);
    EXPECT_FALSE(ligne.peutEtreChoisi);
    std::vector<std::uint16_t> prismes{ligne.prisme};
    while (ctrl->PrismeSuivantArbre(&ligne)) prismes.push_back(ligne.prisme);
    EXPECT_EQ(prismes.back(), 331);
    for (std::uint16_t p : prismes) EXPECT_EQ(TableInfoPrismes[p].estSousPrisme, 0) << p;
    // Entries of the depth flag (below the second level) are skipped.
    EXPECT_NE(std::find(prismes.begin(), prismes.end(), 70), prismes.end());
    EXPECT_EQ(std::find(prismes.begin(), prismes.end(), 72), prismes.end());
    EXPECT_EQ(std::find(prismes.begin(), prismes.end(), 73), prismes.end());
    // The identifier table is filled by the end of the walk and leads back from an identifier to
    // its prism: 270 to 70, 4 to 331.
    EXPECT_EQ(ctrl->maTableIdentifiants.at(270), 70);
    EXPECT_EQ(ctrl->maTableIdentifiants.at(4), 331);
    // Past 331, and from 331, nothing.
    EXPECT_FALSE(ctrl->PrismeSuivantArbre(&ligne));
    // One row by section bound.
    for (std::uint16_t p : {163, 164, 206, 216, 330}) {
        sLignePrisme l;
        // Places the cursor just before `p`, then moves it back while the entry after it is a
        // sub-prism, since the walk would skip that one. The section is checked only when the walk
        // does land on `p`. The bounds expected are 163, 205 and 215.
        l.prisme = static_cast<std::uint16_t>(p - 1);
        while (TableInfoPrismes[l.prisme + 1].estSousPrisme != 0) --l.prisme;
        if (ctrl->PrismeSuivantArbre(&l) && l.prisme == p) {
            EXPECT_EQ(l.section, p <= 163 ? 0 : p <= 205 ? 1 : p <= 215 ? 2 : 3) << p;
        }
    }
}

TEST_F(OutilsCorrecteur, PrismTextsIdentifiersOccurrencesAndTitle)
{
    Prepare("Un mot.");
    EXPECT_STREQ(ctrl->DonneNomPrisme(73), "P_Ortho");
    // Numbers outside the table give an empty name, an unknown identifier gives prism 0, and
    // occurrences past the last prism, 331, give 0. Callers can thus pass a number without
    // checking it first.
    EXPECT_STREQ(ctrl->DonneNomPrisme(400), "");
    EXPECT_FALSE(ctrl->DonneDescriptionPrisme(73).EstVide());
    EXPECT_TRUE(ctrl->DonneDescriptionPrisme(30).EstVide());
    EXPECT_EQ(ctrl->DonnePrismeParIdentifiant(7), 73);
    EXPECT_EQ(ctrl->DonnePrismeParIdentifiant(9999), 0);
    ctrl->mesStats.tabOccurPrisme[73] = 4;
    EXPECT_EQ(ctrl->DonneOccurrencesPrisme(73), 4u);
    EXPECT_EQ(ctrl->DonneOccurrencesPrisme(332), 0u);
    ctrl->monFiltreEstActif = false;
    // With the filter off, a prism below the second level is titled by an ancestor that the tree
    // shows: 74 gives 70.
    EXPECT_EQ(ctrl->DonnePrismeTitre(74), 70);
    sPrismeFavori favori{86};
    EXPECT_EQ(CtrlCorrecteur::DonneIdentifiantFavori(&favori), 86u);
    EXPECT_EQ(CtrlCorrecteur::DonneIdentifiantFavori(nullptr), 0u);
    // The word is looked up by value in a set, so the same structure serves for inserting and for
    // asking. A null pointer is answered with false.
    sNoMotCateg mot{42, 0, 3};
    EXPECT_FALSE(ctrl->EstMotChoisi(&mot));
    ctrl->mesMotsChoisis.insert(mot);
    EXPECT_TRUE(ctrl->EstMotChoisi(&mot));
    EXPECT_FALSE(ctrl->EstMotChoisi(nullptr));
    // The search text is normalised before it is stored: the ends are trimmed, a run of blanks and
    // tabs becomes one space, and the typographic apostrophe becomes the plain one.
    ctrl->MetsTexteRecherche(UniChaine("  aujourd’hui \t  même ", UniChaine::kCodageUTF8));
    EXPECT_EQ(U8(ctrl->monTexteRecherche), "aujourd'hui même");
}

TEST_F(OutilsCorrecteur, StatisticsRowsOfTensesAndCategories)
{
    Prepare("Un mot.");
    // Each listed prism gets 2 occurrences except 213, which gets 1. The three tenses thus add up
    // to 2 + 1 + 2 = 5, and the label of 213 stays in the singular.
    for (int p : {212, 213, 214, 218, 219, 220, 226, 230, 238, 246, 257, 261, 262, 265, 266})
        ctrl->mesStats.tabOccurPrisme[p] = p == 213 ? 1 : 2;
    CtrlCorrecteur::sLignesStats temps;
    ctrl->DonneLignesTemps(temps);
    ASSERT_EQ(temps.lignes.size(), 3u);
    EXPECT_EQ(U8(temps.lignes[1].texte), "passé");
    EXPECT_EQ(temps.total, 5u);
    EXPECT_EQ(temps.nombre, 3);

    CtrlCorrecteur::sLignesStats categories;
    // Without the last argument all twelve rows are still returned, but the last seven are put at
    // 0 with singular labels, so five rows of 2 make 10. With it the twelve rows count, for a
    // total of 24.
    ctrl->DonneLignesCategories(categories, false);
    ASSERT_EQ(categories.lignes.size(), 12u);
    EXPECT_EQ(U8(categories.lignes[0].texte), "noms propres");
    EXPECT_EQ(categories.lignes[0].prisme, 218);
    for (std::size_t i = 5; i < 12; ++i) EXPECT_EQ(categories.lignes[i].occurrences, 0u) << i;
    EXPECT_EQ(U8(categories.lignes[5].texte), "pronom");
    EXPECT_EQ(U8(categories.lignes[7].texte), "numéral");
    EXPECT_EQ(categories.total, 10u);
    EXPECT_EQ(categories.nombre, 5);

    CtrlCorrecteur::sLignesStats toutes;
    ctrl->DonneLignesCategories(toutes, true);
    EXPECT_EQ(U8(toutes.lignes[7].texte), "numéraux");
    EXPECT_EQ(toutes.total, 24u);
    EXPECT_EQ(toutes.nombre, 12);
}

// -1 marks a hole in the table; any other value, 0 included, is an entry. In the first row five
// entries form the runs 1-2 and 4-6, so the answer is 4 to 6, length 3. Both bounds are included,
// and without entries they are -1.
TEST(DonnePlusLongueSuite, Table)
{
    struct Cas {
        std::vector<std::int32_t> table;
        std::int32_t nombre, debut, fin, longueur;
    };
    const Cas cas[] = {
        {{-1, 5, 6, -1, 7, 8, 9}, 5, 4, 6, 3},
        {{1, 2, -1, 3, 4}, 4, 0, 1, 2},  // the first of equal runs
        {{-1, -1}, 0, -1, -1, 0},
        {{}, 0, -1, -1, 0},
        {{0}, 1, 0, 0, 1},
    };
    for (const Cas& c : cas) {
        // The outputs start at 7, a value no row expects, so each has to be written, even for an
        // empty table.
        std::int32_t debut = 7, fin = 7, longueur = 7, nombre = 7;
        CtrlCorrecteur::DonnePlusLongueSuite(c.table, &debut, &fin, &longueur, &nombre);
        EXPECT_EQ(nombre, c.nombre);
        EXPECT_EQ(debut, c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(longueur, c.longueur);
    }
}

TEST_F(OutilsCorrecteur, SettingsChoiceGoesToTheSettingsAndTheWindow)
{
    Prepare("Un mot.");
    // The corrector hears of a change only as a subscriber of the settings, so it is subscribed by
    // hand, then removed while both objects still exist.
    prefs.AjouteAbonne(ctrl);
    ctrl->ChangeReglage(3, 2);
    EXPECT_EQ(etat->choixReglages, 2);
    prefs.EnleveAbonne(ctrl);
    // No sentence has been analysed, so there is no detection to open; the call only has to
    // return.
    ctrl->DoubleClicDetection(0, 3);
}

TEST_F(OutilsCorrecteur, ReadingABlockOfHostText)
{
    Prepare(TexteExemple());
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    Liste blocs;
    sBloc* bloc = nullptr;
    Tas tas(4096, 4096);
    // The list of delimiters is made in `tas` and is not deleted by itself; the same `tas` is
    // handed to LisBloc. It must therefore stay alive as long as the list is used.
    Liste* delimiteurs = new (&tas) Liste(&tas);
    // Without the delimiters' list, nothing.
    EXPECT_FALSE(ctrl->LisBloc(agent.get(), &blocs, &bloc, 1, false, nullptr, &tas));
    // The first block holds the whole short text; nothing comes after it.
    ASSERT_TRUE(ctrl->LisBloc(agent.get(), &blocs, &bloc, 0, false, delimiteurs, &tas));
    ASSERT_NE(bloc, nullptr);
    EXPECT_EQ(bloc->nbCellules, 1);
    // A block just read is tied to no display yet: its first and last are -1, and so is the
    // correspondence of each cell.
    EXPECT_EQ(bloc->premier, -1);
    EXPECT_EQ(bloc->dernier, -1);
    EXPECT_EQ(bloc->correspondances[0], -1);
    EXPECT_EQ(blocs.Debut->donnee, bloc);
    for (std::int32_t i = 0; i < bloc->nbCellules; ++i) delete bloc->cellules[i];
    EXPECT_FALSE(ctrl->LisBloc(agent.get(), &blocs, &bloc, 1, false, delimiteurs, &tas));
    // A failed read sets the block pointer to null rather than leaving the previous block there,
    // and adds nothing to the list.
    EXPECT_EQ(bloc, nullptr);
    EXPECT_EQ(blocs.Grandeur, 1);
    // Without an agent, nothing.
    EXPECT_FALSE(ctrl->LisBloc(nullptr, &blocs, &bloc, -1, false, delimiteurs, &tas));
    EXPECT_EQ(bloc, nullptr);
}

// Numbered sentences of a long text, and where each starts.
struct TexteNumerote {
    std::string texte;
    std::vector<std::string> phrases;
    std::vector<std::int32_t> debuts;
    // The number makes each sentence unique, so a cell can be recognised by its text. The text is
    // plain ASCII, so byte offsets are also positions: sentence 0 has 18 characters, one blank
    // follows, and sentence 1 starts at 19.
    explicit TexteNumerote(int nombre)
    {
        for (int i = 0; i < nombre; ++i) {
            if (i > 0) texte += ' ';
            phrases.push_back("Le merle " + std::to_string(i) + " siffle.");
            debuts.push_back(static_cast<std::int32_t>(texte.size()));
            texte += phrases.back();
        }
    }
    // The index of the sentence starting at `debut`, -1 when none does.
    int Index(std::int32_t debut) const
    {
        const auto it = std::find(debuts.begin(), debuts.end(), debut);
        return it == debuts.end() ? -1 : static_cast<int>(it - debuts.begin());
    }
};

// The indices of a block's cells, each checked against the sentence it
// starts: -1 for a cell that is no sentence of the text.
std::vector<int> IndicesDuBloc(const TexteNumerote& t, const sBloc* bloc)
{
    // Both the start and the exact text have to match, so a cell that is cut short, or that keeps
    // a blank of its neighbour, gives -1 and breaks the sequence the caller expects.
    std::vector<int> indices;
    for (std::int32_t i = 0; i < bloc->nbCellules; ++i) {
        const CellulePhrase* c = bloc->cellules[i];
        const int k = t.Index(c->monDebut);
        const std::string texte(c->monTexte, static_cast<std::size_t>(c->maLongueur));
        indices.push_back(k >= 0 && texte == t.phrases[static_cast<std::size_t>(k)] ? k : -1);
        EXPECT_EQ(bloc->correspondances[i], -1);
    }
    return indices;
}

// The indices first, first + 1, ..., last.
std::vector<int> Suite(int premier, int dernier)
{
    std::vector<int> v;
    for (int i = premier; i <= dernier; ++i) v.push_back(i);
    return v;
}

TEST_F(OutilsCorrecteur, BlocksReadBackwardAndForwardGiveTheSentencesInOrder)
{
    const TexteNumerote t(600);
    Prepare(t.texte);
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    const auto fin = static_cast<std::int32_t>(t.texte.size());
    // The text has to be long enough to need several blocks. Its length is 10 × 18 + 90 × 19 + 500
    // × 20 + 599 blanks = 12489, just above 12288.
    ASSERT_GT(fin, 3 * 4096);
    struct Cas {
        int premiere, derniere;  // the sentences of the zone
    };
    // Zones in the middle, near the start, at the very end, on the first sentence alone, and a
    // wide one: some have nothing left to read on one side.
    const Cas cas[] = {{300, 305}, {10, 12}, {590, 599}, {0, 0}, {200, 260}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.premiere);
        agent->monModeZone = AgentTexteur::kZoneSelection;
        agent->monDebutZone = t.debuts[static_cast<std::size_t>(c.premiere)];
        // The end of the zone is exclusive: the start of the last sentence plus its length.
        agent->maFinZone = t.debuts[static_cast<std::size_t>(c.derniere)] +
                           static_cast<std::int32_t>(t.phrases[static_cast<std::size_t>(c.derniere)].size());
        Liste blocs;
        sBloc* bloc = nullptr;
        Tas tas(4096, 4096);
        Liste* delimiteurs = new (&tas) Liste(&tas);
        std::vector<sBloc*> lus;
        // The first block: whole sentences around the zone, in order.
        ASSERT_TRUE(ctrl->LisBloc(agent.get(), &blocs, &bloc, 0, false, delimiteurs, &tas));
        lus.push_back(bloc);
        const std::vector<int> premier = IndicesDuBloc(t, bloc);
        ASSERT_FALSE(premier.empty());
        EXPECT_EQ(premier, Suite(premier.front(), premier.back()));
        EXPECT_LE(premier.front(), c.premiere);
        EXPECT_GE(premier.back(), c.derniere);
        // Backward: each block ends where the one after it begins, and it
        // goes first in the list.
        int debut = premier.front();
        // Direction -1 reads what comes before the first block of the list, so each turn starts
        // from the result of the last. The loop ends when LisBloc returns false at the start of
        // the text. Ending at debut - 1 rules out a gap or an overlap.
        while (ctrl->LisBloc(agent.get(), &blocs, &bloc, -1, false, delimiteurs, &tas)) {
            lus.push_back(bloc);
            EXPECT_EQ(blocs.Debut->donnee, bloc);
            const std::vector<int> avant = IndicesDuBloc(t, bloc);
            ASSERT_FALSE(avant.empty());
            EXPECT_EQ(avant, Suite(avant.front(), debut - 1));
            debut = avant.front();
        }
        EXPECT_EQ(debut, 0) << "backward blocks reach the start of the text";
        // Forward: each block begins where the one before it ends, last in
        // the list.
        int derniere = premier.back();
        while (ctrl->LisBloc(agent.get(), &blocs, &bloc, 1, false, delimiteurs, &tas)) {
            lus.push_back(bloc);
            EXPECT_EQ(blocs.Fin->donnee, bloc);
            const std::vector<int> apres = IndicesDuBloc(t, bloc);
            ASSERT_FALSE(apres.empty());
            EXPECT_EQ(apres, Suite(derniere + 1, apres.back()));
            derniere = apres.back();
        }
        EXPECT_EQ(derniere, 599) << "forward blocks reach the end of the text";
        // Only this zone, in the middle of the text, has enough left on both sides to be sure of
        // several blocks.
        if (c.premiere == 300) {
            EXPECT_GE(lus.size(), 4u) << "blocks are read a few at a time";
        }
        // The list in text order: the sentences once each, all of them.
        std::vector<int> toutes;
        for (const Cellule* e = blocs.Debut; e != nullptr; e = e->suivant) {
            const std::vector<int> v = IndicesDuBloc(t, static_cast<const sBloc*>(e->donnee));
            toutes.insert(toutes.end(), v.begin(), v.end());
        }
        EXPECT_EQ(toutes, Suite(0, 599));
        // The cells belong to the caller once read, so they are deleted here, after the last walk
        // over the list that reaches them.
        for (sBloc* b : lus)
            for (std::int32_t i = 0; i < b->nbCellules; ++i) delete b->cellules[i];
    }
}

// The cells of a list, in order.
std::vector<const CellulePhrase*> CellulesDe(const ListeD& liste)
{
    // Collects pointers only; the cells still belong to the list they came from.
    std::vector<const CellulePhrase*> v;
    for (const Cellule* e = liste.Debut; e != nullptr; e = e->suivant)
        v.push_back(static_cast<const CellulePhrase*>(e->donnee));
    return v;
}

// A cell read by blocks against the same one of the whole reading: its
// text, offset and what follows it.
void AttendsMemeCellule(const CellulePhrase* c, const CellulePhrase* a)
{
    // The texts are compared by pointer and length, so nothing here depends on a terminating zero.
    EXPECT_EQ(std::string(c->monTexte, static_cast<std::size_t>(c->maLongueur)),
              std::string(a->monTexte, static_cast<std::size_t>(a->maLongueur)));
    EXPECT_EQ(c->monDebut, a->monDebut);
    EXPECT_EQ(c->mesEspacesApres, a->mesEspacesApres);
    EXPECT_EQ(c->mesSautsApres, a->mesSautsApres);
    EXPECT_EQ(c->estSuiviAutre, a->estSuiviAutre);
}

TEST_F(OutilsCorrecteur, BlocksReadAroundAZoneJoinIntoTheCellsOfTheWholeText)
{
    // Sentences apart by one to three blanks, line ends and empty lines.
    std::string texte;
    // Seven separators against an ending that changes every five sentences: 7 and 5 have no common
    // factor, so each kind of ending meets each separator.
    const char* const separations[] = {" ", "  ", "\r", "   ", "\r\r", " \r", "\t"};
    for (int i = 0; i < 500; ++i) {
        if (i > 0) texte += separations[i % 7];
        texte += "La grive " + std::to_string(i) + (i % 5 == 0 ? " chante-t-elle ?" : " chante au jardin.");
    }
    Prepare(texte);
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    agent->monModeZone = AgentTexteur::kZoneToutLeTexte;
    ListeD entieres;
    Tas tasEntier(4096, 4096);
    Liste* marquesEntieres = new (&tasEntier) Liste(&tasEntier);
    // The reference reading, made by the agent in one go with the zone set to the whole text. It
    // has its own list and Tas, so that it stays intact while the blocks are read.
    ASSERT_TRUE(agent->DecoupeTexteEnPhrases(ctrl, &entieres, marquesEntieres, &tasEntier));
    const std::vector<const CellulePhrase*> attendues = CellulesDe(entieres);
    ASSERT_EQ(attendues.size(), 500u);
    // A zone in the middle, then every block before and after it.
    agent->monModeZone = AgentTexteur::kZoneSelection;
    agent->monDebutZone = attendues[250]->monDebut;
    agent->maFinZone = attendues[260]->monDebut + attendues[260]->maLongueur;
    Liste blocs;
    sBloc* bloc = nullptr;
    Tas tas(4096, 4096);
    Liste* delimiteurs = new (&tas) Liste(&tas);
    ASSERT_TRUE(ctrl->LisBloc(agent.get(), &blocs, &bloc, 0, false, delimiteurs, &tas));
    // The body is empty because the call in the condition does the work. The text before the zone
    // is read to its start, then the text after it to its end; the list stays in text order
    // throughout.
    while (ctrl->LisBloc(agent.get(), &blocs, &bloc, -1, false, delimiteurs, &tas)) {
    }
    while (ctrl->LisBloc(agent.get(), &blocs, &bloc, 1, false, delimiteurs, &tas)) {
    }
    EXPECT_GE(blocs.Grandeur, 4);
    std::vector<const CellulePhrase*> lues;
    for (const Cellule* e = blocs.Debut; e != nullptr; e = e->suivant) {
        const auto* b = static_cast<const sBloc*>(e->donnee);
        for (std::int32_t i = 0; i < b->nbCellules; ++i) lues.push_back(b->cellules[i]);
    }
    // The same sentences, what follows each included, where blocks meet.
    ASSERT_EQ(lues.size(), attendues.size());
    for (std::size_t i = 0; i < lues.size(); ++i) {
        SCOPED_TRACE(i);
        AttendsMemeCellule(lues[i], attendues[i]);
    }
    // Two sets of cells exist for the same text: those of the blocks are deleted here, those of
    // the whole reading as they are taken off their list.
    for (const CellulePhrase* c : lues) delete c;
    while (entieres.Grandeur > 0) delete static_cast<CellulePhrase*>(entieres.EnlevePremier());
}

// An agent that reads no block on its own.
class TexteurSansBlocs : public TexteurPlugin {
public:
    // The -1 tells the corrector that this agent has no block reader, which is not the same as a
    // block without cells. LisBloc then falls back on cutting the whole text.
    std::int32_t LisBlocEnCellules(CtrlCorrecteur*, std::int16_t, ListeD*, Liste*, Tas*, Tas*) override { return -1; }
};

TEST_F(OutilsCorrecteur, AnAgentWithoutABlockReaderGivesTheWholeTextWhateverTheDirection)
{
    const TexteNumerote t(40);
    Prepare(t.texte);
    agent = std::make_unique<TexteurSansBlocs>();
    agent->Initialise("Lettre");
    agent->MetsIdentifiant(hote->DonneIdentifiant());
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    for (const std::int16_t sens : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{1}}) {
        SCOPED_TRACE(sens);
        Liste blocs;
        sBloc* bloc = nullptr;
        Tas tas(4096, 4096);
        Liste* delimiteurs = new (&tas) Liste(&tas);
        // The list is new for each direction, so even -1 and 1, which otherwise read beside an
        // earlier block, have to give sentences 0 to 39 at once.
        ASSERT_TRUE(ctrl->LisBloc(agent.get(), &blocs, &bloc, sens, false, delimiteurs, &tas));
        EXPECT_EQ(IndicesDuBloc(t, bloc), Suite(0, 39));
        for (std::int32_t i = 0; i < bloc->nbCellules; ++i) delete bloc->cellules[i];
    }
}

// A sentence of `mots` words and no end.
std::string PhraseSansFin(int mots)
{
    // Each seventh word is «merle», 6 characters with its blank, and the others «chante», 7. For
    // 5000 words that makes 715 × 6 + 4285 × 7 = 34285 characters before the full stop the caller
    // adds.
    std::string t;
    for (int i = 0; i < mots; ++i) t += (i % 7 == 0 ? "merle " : "chante ");
    return t;
}

TEST_F(OutilsCorrecteur, ABlockIsCutIntoTheCellsOfTheWholeText)
{
    // The literal with "\x13" is split before "date" because a hexadecimal escape takes in the
    // hexadecimal digits that follow it: joined, the "da" would become part of the character code.
    const std::string textes[] = {
        "Un merle chante.  Il siffle.\rLe jardin dort.\r\rFin du jardin",
        "Premier paragraphe.\r\r\rSecond paragraphe ici.   ",
        "Une seule phrase sans point",
        "Des blancs\tpuis une tabulation. Et la suite.\r",
        // Paired marks, some across sentences, one left open.
        "Il dit \u00ab viens (vite) \u00bb. Elle [r\u00e9pond] \u201cnon\u201d. (Un ajout. Fin de l'ajout.) \u00ab "
        "Reste",
        // Fields and notes: the host's object characters inside sentences.
        "Un champ \x13"
        "date\x14 12 mai\x15 ici. Une note\x02 en bas. Un objet \xef\xbf\xbc l\u00e0\x11 encore.",
        // Line ends of two units, cells of a table, a page break.
        "Une ligne.\r\nUne autre.\r\n\r\nCase un\tcase deux|case trois. Page\x0c suivante.",
        // A sentence too long for the analyser, cut in pieces, then one
        // longer than any cell: none of its text is lost.
        PhraseSansFin(300) + ". Apr\u00e8s.",
        PhraseSansFin(5000) + ". Apr\u00e8s.",
    };
    for (const std::string& texte : textes) {
        SCOPED_TRACE(texte);
        // The fixture is taken down and set up again by hand, so that each text gets a new
        // corrector and agent. After the loop gtest calls TearDown once more, for the last text.
        TearDown();
        SetUp();
        Prepare(texte);
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
        ListeD entieres;
        Tas tasEntier(4096, 4096);
        Liste* marquesEntieres = new (&tasEntier) Liste(&tasEntier);
        ASSERT_TRUE(agent->DecoupeTexteEnPhrases(ctrl, &entieres, marquesEntieres, &tasEntier));
        const std::vector<const CellulePhrase*> attendues = CellulesDe(entieres);
        ASSERT_FALSE(attendues.empty());
        agent->monModeZone = AgentTexteur::kZoneToutLeTexte;
        Liste blocs;
        sBloc* bloc = nullptr;
        Tas tas(4096, 4096);
        Liste* delimiteurs = new (&tas) Liste(&tas);
        ASSERT_TRUE(ctrl->LisBloc(agent.get(), &blocs, &bloc, 0, false, delimiteurs, &tas));
        // With the whole text as the zone, the first block has to hold every cell, even for the
        // longest of the texts: the block size does not limit a zone.
        ASSERT_EQ(bloc->nbCellules, static_cast<std::int32_t>(attendues.size()));
        for (std::int32_t i = 0; i < bloc->nbCellules; ++i)
            AttendsMemeCellule(bloc->cellules[i], attendues[static_cast<std::size_t>(i)]);
        // The same marks, paired the same way.
        ASSERT_EQ(delimiteurs->Grandeur, marquesEntieres->Grandeur);
        for (const Cellule *m = delimiteurs->Debut, *e = marquesEntieres->Debut; m != nullptr && e != nullptr;
             m = m->suivant, e = e->suivant) {
            const auto* a = static_cast<const typMarquePaire*>(e->donnee);
            const auto* b = static_cast<const typMarquePaire*>(m->donnee);
            EXPECT_EQ(b->maPosition, a->maPosition);
            // Each mark stores the position of its partner, so equal values here show that the
            // pairs are formed the same way, including a pair across sentences and the mark left
            // open.
            EXPECT_EQ(b->maPositionPartenaire, a->maPositionPartenaire);
            EXPECT_EQ(b->maSorte, a->maSorte);
            EXPECT_EQ(b->maProfondeur, a->maProfondeur);
        }
        for (std::int32_t i = 0; i < bloc->nbCellules; ++i) delete bloc->cellules[i];
        while (entieres.Grandeur > 0) delete static_cast<CellulePhrase*>(entieres.EnlevePremier());
    }
}

}  // namespace
