// The older presentation program's agent against the fake program running
// its add-in's macros: the macro texts it sends (their form, the range's
// parameters counted without the paragraph ends, the values' quotes and
// line ends), the host state and the lists of pieces it reads from the
// answers, and what it does when an answer does not come or is the
// add-in's error answer.

#include "connectors/office/TexteurPowerPoint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/containers/Liste.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "tests/connectors/office/PresentationEssai.h"

namespace {

using namespace presentation_essai;
using plat::CodeQuatreCar;

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

AEDesc Long(std::int32_t n)
{
    return AEDesc::Entier32(n);
}
// The text travels as raw Mac Roman bytes, so an accented letter is one byte here, unlike in the
// UTF-8 strings of the other helpers.
AEDesc Octets(const std::string& macRoman)
{
    return AEDesc::Texte(plat::typeChar, macRoman);
}
AEDesc ListeDe(std::vector<AEDesc> items)
{
    AEDesc l = AEDesc::Liste();
    // Position 0 adds at the end, so the items keep the vector's order. A position from 1 up
    // replaces an item, as a test below does with item 4.
    for (auto& i : items) l.MetsItem(0, std::move(i));
    return l;
}

// The host state as Infos answers it.
struct Etat {
    std::string nom = "Cours.ppt";
    std::int32_t vue = 9, panneau = 1, type = 0, diapo = 1, debut = 0, fin = 0, nbDiapos = 1;
};
// The agent reads the answer by position: name, view, pane, selection type, first slide, a sixth
// item that is 0 here, start, end and number of slides. The start and end are already counted from
// 0.
AEDesc Infos(const Etat& e)
{
    return ListeDe({Octets(e.nom), Long(e.vue), Long(e.panneau), Long(e.type), Long(e.diapo), Long(0), Long(e.debut),
                    Long(e.fin), Long(e.nbDiapos)});
}
struct Piece {
    std::int32_t diapo, forme, rangee, colonne;
    std::string texte;
};
// Each piece is a list of six items: slide, shape, row, column, length in bytes and the bytes. Row
// and column are 0 for a shape that is not a table. The length always agrees with the text here,
// so a test that wants them to differ builds its lists by hand.
AEDesc Pieces(const std::vector<Piece>& pieces)
{
    std::vector<AEDesc> items;
    for (const Piece& p : pieces)
        items.push_back(ListeDe({Long(p.diapo), Long(p.forme), Long(p.rangee), Long(p.colonne),
                                 Long(static_cast<std::int32_t>(p.texte.size())), Octets(p.texte)}));
    return ListeDe(std::move(items));
}

class Alertes : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return UniChaine(); }
    // Records the request and answers OK at once, so no test waits for a user.
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        vues.push_back(d);
        return TypesDialogue::kBoutonOK;
    }
    std::vector<DemandeAlerte> vues;
};

class TexteurPowerPointTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The former service is kept because the fixture's own lives only as long as the test.
        ancien = InstalleServiceAlertes(&alertes);
        ASSERT_TRUE(plat::PortEvenementsAE::Ouvre(plat::Boucle::Courante()));
        // The add-in's answers reach the request server, as in the
        // application.
        for (const char* id : {"RePP", "erPP"})
            plat::TableGestionnairesAE::Installe(
                ServeurRequetesExternes::kClasse, CodeQuatreCar(id), [](const AppleEvent& e, AppleEvent&) {
                    // Normal and error answers take the same path, and the event's id tells them
                    // apart.
                    DonneServeurRequetesExternes().GardeReponseComplement(e.IdEvenement(), e);
                    return plat::noErr;
                });
        programme.Arbre(AEDesc::Enregistrement());
        agent->Initialise(programme.Psn(), "inutile");
    }
    void TearDown() override
    {
        // The clock is static, shared by all the agents, so a fast one left in place would shorten
        // the waits of the tests that follow.
        TexteurPowerPoint::MetsHorloge(nullptr);
        for (const char* id : {"RePP", "erPP"})
            plat::TableGestionnairesAE::Retire(ServeurRequetesExternes::kClasse, CodeQuatreCar(id));
        plat::PortEvenementsAE::Ferme();
        // Must happen before the fixture is destroyed, or the installed pointer would outlive its
        // object.
        InstalleServiceAlertes(ancien);
    }
    // A clock that moves `pas` ticks at each reading: the waits end after
    // a few slices.
    static void HorlogeRapide(std::uint64_t pas)
    {
        // The count belongs to the closure and starts from 0: the readings are pas, 2 pas, 3 pas
        // and so on, whatever real time goes by.
        TexteurPowerPoint::MetsHorloge([pas, t = std::uint64_t{0}]() mutable { return t += pas; });
    }
    // The corrector on pieces, the state given.
    void Corrige(const Etat& e, const std::vector<Piece>& pieces)
    {
        // Both answers are set before the call because InitPourCorrecteur runs Infos and then
        // ListeCorrecteur. The two macros stay in the journal, so a test that counts its own lines
        // calls Arbre again first.
        programme.Reponse("Infos", Infos(e));
        programme.Reponse("ListeCorrecteur", Pieces(pieces));
        ASSERT_TRUE(agent->InitPourCorrecteur());
    }
    // The journal's lines of the macros run («run NAME values»).
    std::vector<std::string> Lances()
    {
        std::vector<std::string> lignes;
        const std::string j = programme.Journal();
        std::size_t debut = 0;
        while (debut < j.size()) {
            const std::size_t fin = j.find('\n', debut);
            // Without a final line feed, fin is npos and the substring runs to the journal's end.
            // The loop then leaves by the break below.
            const std::string ligne = j.substr(debut, fin - debut);
            if (ligne.rfind("run ", 0) == 0) lignes.push_back(ligne);
            if (fin == std::string::npos) break;
            debut = fin + 1;
        }
        return lignes;
    }
    std::string Texte()
    {
        UniChaine t;
        agent->DonneTexteSelectionnay(0, agent->maFinDocument, t);
        return Utf8(t);
    }

    Alertes alertes;
    ServiceAlertes* ancien = nullptr;
    Presentation programme{"11.5"};
    // Declared after the fake program and the alert service, so it is destroyed before them.
    std::unique_ptr<TexteurPowerPoint> agent = std::make_unique<TexteurPowerPoint>();
};

TEST(TexteurPowerPointTextes, TheMacroTextsHaveTheirParametersFirstAndTheRunLineLast)
{
    struct Cas {
        const char* macro;
        std::vector<std::string> parametres;
        // Whether the assignments are written without spaces around the equals sign, the form
        // RemplaceMot uses.
        bool serre;
        std::string attendu;
    };
    // Statements are separated by CR and the array counts from 1. With no parameter both the Dim
    // line and the final argument disappear. In the last case the CR, the line feed and the NUL
    // each become one space. The NUL is added through a std::string because a plain literal would
    // end at it.
    const Cas cas[] = {
        {"Infos", {}, false, "Application.Run \"Elvorin PP X.ppa!Infos\""},
        {"ListeCorrecteur",
         {"3", "2"},
         false,
         "Dim parametres(1 To 2)\rparametres(1) = 3\rparametres(2) = 2\r"
         "Application.Run \"Elvorin PP X.ppa!ListeCorrecteur\", parametres"},
        {"RemplaceMot",
         {"\"mot\""},
         true,
         "Dim parametres(1 To 1)\rparametres(1)=\"mot\"\rApplication.Run \"Elvorin PP X.ppa!RemplaceMot\", parametres"},
        // A line end or a NUL in a value would end its statement or the
        // text: a space.
        {"DocEstMort",
         {"\"a\rb\nc\"" + std::string(1, '\0') + "d"},
         false,
         "Dim parametres(1 To 1)\rparametres(1) = \"a b c\" d\rApplication.Run \"Elvorin PP X.ppa!DocEstMort\", "
         "parametres"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteurPowerPoint::TexteMacro(c.macro, c.parametres, c.serre), c.attendu);
}

TEST(TexteurPowerPointTextes, DoubleQuotesAreDoubledBetweenTheQuotes)
{
    EXPECT_EQ(TexteurPowerPoint::EntreGuillemets("Le \"cours\".ppt"), "\"Le \"\"cours\"\".ppt\"");
    EXPECT_EQ(TexteurPowerPoint::EntreGuillemets(""), "\"\"");
    // A lone quote gives four: it is doubled, then enclosed.
    EXPECT_EQ(TexteurPowerPoint::EntreGuillemets("\""), "\"\"\"\"");
}

TEST_F(TexteurPowerPointTest, InfosGivesTheHostStateAndTheDocumentName)
{
    Etat e;
    e.nom = "Expos\x8E.ppt";  // Mac Roman
    e.vue = 9;
    e.panneau = 1;
    e.type = 3;
    e.diapo = 2;
    e.debut = 4;
    e.fin = 9;
    e.nbDiapos = 1;
    // The answer comes after a delay, so the agent has to wait for it and not find it ready.
    programme.Reponse("Infos", Infos(e), 50);
    ASSERT_TRUE(agent->TexteurExiste());
    // The name is kept in the Mac Roman bytes received, where 0x8E is "é", and replaces the one
    // given to Initialise.
    EXPECT_EQ(agent->DonneNomDocument(), "Expos\x8E.ppt");
    EXPECT_EQ(agent->monDebutSelection, 4);
    EXPECT_EQ(agent->maFinSelection, 9);
    const ContextePowerPoint& c = agent->DonneContexteCorrecteur();
    EXPECT_EQ(c.monTypeVue, 9);
    EXPECT_EQ(c.monTypePanneau, 1);
    EXPECT_EQ(c.monTypeSelection, 3);
    EXPECT_EQ(c.monNoDiapo, 2);
    EXPECT_EQ(c.monDebut, 4);
    EXPECT_EQ(c.maFin, 9);
    EXPECT_EQ(c.monNbDiaposSelection, 1);
    // One macro gives the whole state: nothing else is run to learn the name or the selection.
    EXPECT_EQ(programme.Macros(), std::vector<std::string>{"Application.Run \"Elvorin PP X.ppa!Infos\""});
    EXPECT_EQ(agent->monCodeTexteur, TexteurPowerPoint::kCodeTexteur);
}

TEST_F(TexteurPowerPointTest, ACaretInAFrameStandsForItsShape)
{
    Etat e;
    e.type = 3;
    // Start and end are equal, which makes the text selection a caret. The type becomes 2 and the
    // offsets 0, in the context and in the agent's own selection.
    e.debut = e.fin = 5;
    programme.Reponse("Infos", Infos(e));
    ASSERT_TRUE(agent->TexteurExiste());
    EXPECT_EQ(agent->DonneContexteCorrecteur().monTypeSelection, 2);
    EXPECT_EQ(agent->DonneContexteCorrecteur().monDebut, 0);
    EXPECT_EQ(agent->monDebutSelection, 0);
}

TEST_F(TexteurPowerPointTest, InfosUnansweredLeavesTheContextsUnchanged)
{
    // At 300 ticks a reading, the first reading is 300 and the fifth 1500, which is 1200 later.
    // Three slices fit in between.
    HorlogeRapide(300);
    agent->MetsNomDocument("Avant.ppt");
    EXPECT_FALSE(agent->TexteurExiste());
    // The wait ran until its 1200 ticks had passed.
    EXPECT_EQ(agent->DonneTranchesDerniereAttente(), 3);
    EXPECT_EQ(agent->DonneNomDocument(), "Avant.ppt");
    // A context fresh from its constructor gives the values to compare with, so the test does not
    // depend on what those defaults are.
    const ContextePowerPoint vierge;
    EXPECT_EQ(agent->DonneContexteCorrecteur().monTypeVue, vierge.monTypeVue);
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNoDiapo, vierge.monNoDiapo);
    // The add-in's error answer is no answer either.
    programme.ReponseErreur("Infos");
    EXPECT_FALSE(agent->TexteurExiste());
    EXPECT_EQ(agent->DonneNomDocument(), "Avant.ppt");
    // No alert for Infos: a missing state is reported by the return value alone, unlike the error
    // answer to the corrector's list.
    EXPECT_TRUE(alertes.vues.empty());
}

TEST_F(TexteurPowerPointTest, AnAnswerWithItemsOfTheWrongTypesIsNoAnswer)
{
    Etat e;
    AEDesc infos = Infos(e);
    // Item 4 is the selection type, so a text stands where a number is due.
    infos.MetsItem(4, Octets("trois"));
    programme.Reponse("Infos", infos);
    EXPECT_FALSE(agent->TexteurExiste());
    programme.Reponse("Infos", ListeDe({Octets("Court.ppt"), Long(9)}));
    EXPECT_FALSE(agent->TexteurExiste());
    // The short answer does hold a readable name, but it must not be kept: an answer is taken
    // whole or not at all.
    EXPECT_NE(agent->DonneNomDocument(), "Court.ppt");
}

TEST_F(TexteurPowerPointTest, TheCorrectorListIsTheAnswersPiecesOneAfterTheOther)
{
    Etat e;
    e.type = 1;
    e.diapo = 2;
    e.nbDiapos = 3;
    Corrige(e, {{2, 1, 0, 0, "Titre."},
                {2, 3, 1, 2,
                 "Cellule\x0B"
                 "suite"},
                {3, 1, 0, 0, "Fin."}});
    // The second piece is 7 + 1 + 5 = 13 bytes, its line break counted as one.
    EXPECT_EQ(agent->maFinDocument, 6 + 13 + 4);
    EXPECT_EQ(agent->DonneContexteCorrecteur().maFinDocument, 23);
    // The line break is handed out as a paragraph end.
    EXPECT_EQ(Texte(), "Titre.Cellule\rsuiteFin.");
    // Three slides asked, two met.
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNbDiaposSelection, 2);
    const std::vector<std::string> macros = programme.Macros();
    ASSERT_EQ(macros.size(), 2u);
    EXPECT_EQ(macros[1],
              "Dim parametres(1 To 2)\rparametres(1) = 2\rparametres(2) = 3\r"
              "Application.Run \"Elvorin PP X.ppa!ListeCorrecteur\", parametres");
}

// The shorter of the announced length and the actual text wins. 50 announced for "abc" gives 3,
// and 2 announced for "defgh" gives "de". The third piece has five items and no text, so it adds
// nothing, and the end is 3 + 2 = 5.
TEST_F(TexteurPowerPointTest, APieceLongerThanItsTextIsCutToIt)
{
    programme.Reponse("Infos", Infos(Etat{}));
    programme.Reponse("ListeCorrecteur",
                      ListeDe({ListeDe({Long(1), Long(1), Long(0), Long(0), Long(50), Octets("abc")}),
                               ListeDe({Long(1), Long(2), Long(0), Long(0), Long(2), Octets("defgh")}),
                               ListeDe({Long(1), Long(3), Long(0), Long(0), Long(2)})}));
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(agent->maFinDocument, 5);
    EXPECT_EQ(Texte(), "abcde");
}

TEST_F(TexteurPowerPointTest, TheErrorAnswerToTheCorrectorListShowsTheTooLargeAlertAndNoText)
{
    programme.Reponse("Infos", Infos(Etat{}));
    programme.ReponseErreur("ListeCorrecteur", 30);
    // Still true after the error. What tells the caller that there is no text is the null list and
    // an end of 0.
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(agent->DonneMorceauxCorrecteur(), nullptr);
    EXPECT_EQ(agent->maFinDocument, 0);
    EXPECT_EQ(Texte(), "");
    ASSERT_EQ(alertes.vues.size(), 1u);
    EXPECT_EQ(alertes.vues[0].noMessage, 126);
    EXPECT_EQ(alertes.vues[0].noExplication, 127);
    EXPECT_EQ(alertes.vues[0].niveau, TypesDialogue::kNiveauCritique);
}

TEST_F(TexteurPowerPointTest, ViewsThatCannotBeCorrectedAskForNoList)
{
    for (std::int32_t vue : {6, 7, 10}) {
        // A new agent for each view, since one that has read its state keeps it until the
        // correction is recorded and would not see the next view.
        TexteurPowerPoint neuf;
        neuf.Initialise(programme.Psn(), "");
        Etat e;
        e.vue = vue;
        programme.Arbre(AEDesc::Enregistrement());
        programme.Reponse("Infos", Infos(e));
        // A list stands ready on purpose: if the agent asked for it, a piece would appear and the
        // test would fail.
        programme.Reponse("ListeCorrecteur", Pieces({{1, 1, 0, 0, "abc"}}));
        ASSERT_TRUE(neuf.InitPourCorrecteur());
        EXPECT_EQ(neuf.DonneMorceauxCorrecteur(), nullptr) << vue;
        EXPECT_EQ(programme.Macros().size(), 1u) << vue;
    }
}

// The values are slide, shape, row, column, start, length, view and pane. The pieces lie at [0,
// 3), [3, 8) and [8, 10) of the flat text. For [9, 10) the offset in the cell is 1, so the start
// is 2 and the length 1.
TEST_F(TexteurPowerPointTest, TheRangeParametersCountTheStartWithoutTheParagraphEnds)
{
    Etat e;
    e.vue = 9;
    e.panneau = 1;
    Corrige(e, {{1, 1, 0, 0, "abc"}, {1, 2, 0, 0, "x\r\ryz"}, {2, 4, 2, 3, "uv"}});
    struct Cas {
        std::int32_t debut, fin;
        const char* attendu;
    };
    const Cas cas[] = {
        // Right after the two CRs of its piece: byte offset 3, minus 2,
        // plus 1.
        {6, 8, "run SelectionneTexte 1 2 0 0 2 2 9 1"},
        // The first byte of a piece.
        {3, 4, "run SelectionneTexte 1 2 0 0 1 1 9 1"},
        // An empty range at the end of a piece belongs to that piece.
        {3, 3, "run SelectionneTexte 1 1 0 0 4 0 9 1"},
        // A table cell's row and column.
        {9, 10, "run SelectionneTexte 2 4 2 3 2 1 9 1"},
    };
    for (const Cas& c : cas) {
        programme.Arbre(AEDesc::Enregistrement());
        agent->SelectionneIntervalle(c.debut, c.fin, -1);
        EXPECT_EQ(Lances(), std::vector<std::string>{c.attendu}) << c.debut << " " << c.fin;
        // The agent's own selection stays in offsets of the flat text. Only the macro's values are
        // converted.
        EXPECT_EQ(agent->monDebutSelection, c.debut);
        EXPECT_EQ(agent->maFinSelection, c.fin);
    }
}

TEST_F(TexteurPowerPointTest, AWordGoesWithItsTabAsASpaceAndItsParagraphEndAsALineBreak)
{
    Corrige(Etat{}, {{1, 1, 0, 0, "abc"}});
    programme.Arbre(AEDesc::Enregistrement());
    // The corrector is at work here, so the word goes out directly: no Infos and no list is asked
    // before it, as happens when the tools replace a word.
    agent->RemplaceMot(UniChaine("un\tdeux\rtrois \"x\"", UniChaine::kCodageUTF8));
    const std::vector<std::string> macros = programme.Macros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(macros[0],
              "Dim parametres(1 To 1)\rparametres(1)=\"un deux\x0Btrois \"\"x\"\"\"\r"
              "Application.Run \"Elvorin PP X.ppa!RemplaceMot\", parametres");
}

TEST_F(TexteurPowerPointTest, TheDocumentIsAskedForByItsNameItsQuotesDoubled)
{
    struct Cas {
        const char* reponse;  // null: none
        bool mort;
    };
    agent->MetsNomDocument("Le \"cours\".ppt");
    HorlogeRapide(60);
    // No answer counts as a dead document, like an explicit 1. Only a received 0 says that it
    // lives.
    for (const Cas& c : {Cas{"0", false}, Cas{"1", true}, Cas{nullptr, true}}) {
        programme.Arbre(AEDesc::Enregistrement());
        if (c.reponse != nullptr) programme.Reponse("DocEstMort", ListeDe({Long(std::stoi(c.reponse))}));
        EXPECT_EQ(agent->DocEstMort(), c.mort) << (c.reponse != nullptr ? c.reponse : "none");
        EXPECT_EQ(Lances(), std::vector<std::string>{"run DocEstMort \"Le \"\"cours\"\".ppt\""});
    }
}

TEST_F(TexteurPowerPointTest, TheHostTextOfTheRangeMustStillBeTheCopys)
{
    Corrige(Etat{}, {{1, 1, 0, 0, "Les chat."}});
    agent->maCopieTexte = u"Les chat.";
    HorlogeRapide(60);
    struct Cas {
        const char* hote;  // null: no answer
        bool attendu;
    };
    // "chas" has the right length and the wrong letters, "chats" has the right letters and one too
    // many, so both length and content must agree. Without an answer nothing can be compared, and
    // the correction is refused.
    for (const Cas& c : {Cas{"chat", true}, Cas{"chas", false}, Cas{"chats", false}, Cas{nullptr, false}}) {
        programme.Arbre(AEDesc::Enregistrement());
        if (c.hote != nullptr) programme.Reponse("DonneTexte", ListeDe({Octets(c.hote)}));
        // The empty word given is the same in all four cases: the verdict comes from the copy and
        // the host's text. Offset 4 of the piece is sent as 5, with length 4.
        EXPECT_EQ(agent->PeutCorriger(4, 8, UniChaine()), c.attendu) << (c.hote != nullptr ? c.hote : "none");
        EXPECT_EQ(Lances(), std::vector<std::string>{"run DonneTexte 1 1 0 0 5 4 9 1"});
    }
}

TEST_F(TexteurPowerPointTest, ACorrectionSelectsReplacesAndPatchesItsPiece)
{
    Corrige(Etat{}, {{1, 1, 0, 0, "Le "}, {1, 2, 0, 0, "19eme siecle."}});
    agent->maCopieTexte = u"Le 19eme siecle.";
    programme.Arbre(AEDesc::Enregistrement());
    // The second piece starts at 3, so [3, 8) is sent as start 1 and length 5. The change is 3 - 5
    // = -2. The macros below show that the host's text is not read again here: that check is
    // PeutCorriger's.
    ASSERT_TRUE(agent->CorrigeDansTexteur(3, 8, 16, -2, UniChaine("19e", UniChaine::kCodageUTF8), false));
    EXPECT_EQ(Lances(), (std::vector<std::string>{"run SelectionneTexte 1 2 0 0 1 5 9 1", "run RemplaceMot \"19e\""}));
    UniChaine t;
    // The end is 16 - 2 = 14, and the text comes from the patched piece.
    agent->DonneTexteSelectionnay(0, 14, t);
    EXPECT_EQ(Utf8(t), "Le 19e siecle.");
}

TEST_F(TexteurPowerPointTest, TheToolsTakeTheSelectedTextsPieceAndReplaceTheWord)
{
    Etat e;
    e.type = 3;
    e.debut = 2;
    e.fin = 6;
    programme.Reponse("Infos", Infos(e));
    programme.Reponse("ListeOutil", Pieces({{1, 2, 0, 0, "Le chat dort."}}));
    agent->InitPourOutils();
    EXPECT_FALSE(agent->TravaillePourLeCorrecteur());
    ASSERT_NE(agent->DonneMorceauxOutils(), nullptr);
    EXPECT_EQ(agent->maFinDocument, 13);
    EXPECT_EQ(agent->DonneContexteOutils().monDebut, 2);
    // In the tools RemplaceMot reads the state and the list again before it writes, since the
    // selection may have moved since the preparation. Both answers are therefore set a second
    // time.
    programme.Arbre(AEDesc::Enregistrement());
    programme.Reponse("Infos", Infos(e));
    programme.Reponse("ListeOutil", Pieces({{1, 2, 0, 0, "Le chat dort."}}));
    agent->RemplaceMot(UniChaine("chien", UniChaine::kCodageUTF8));
    EXPECT_EQ(Lances(), (std::vector<std::string>{"run Infos", "run ListeOutil", "run RemplaceMot \"chien\""}));
    // Without a text selection the tools have no piece and write nothing.
    programme.Arbre(AEDesc::Enregistrement());
    e.type = 2;
    programme.Reponse("Infos", Infos(e));
    agent->RemplaceMot(UniChaine("chien", UniChaine::kCodageUTF8));
    // The selection type alone decides: ListeOutil is not even asked for.
    EXPECT_EQ(Lances(), std::vector<std::string>{"run Infos"});
}

TEST_F(TexteurPowerPointTest, TheResynchronisationRestoresTheViewAndTheShapesThenReadsTheListAgain)
{
    Etat e;
    e.vue = 1;
    e.type = 2;
    e.diapo = 4;
    Corrige(e, {{4, 2, 0, 0, "abc"}, {4, 5, 0, 0, "de"}});
    agent->Suspends();
    agent->ReprendsPourCorrecteur();
    programme.Arbre(AEDesc::Enregistrement());
    Etat ailleurs = e;
    // The user is in view 9 and the correction was made in view 1. This difference is what calls
    // for ActiveVue.
    ailleurs.vue = 9;
    programme.Reponse("Infos", Infos(ailleurs));
    programme.Reponse("ListeCorrecteur", Pieces({{4, 2, 0, 0, "abcd"}, {4, 5, 0, 0, "de"}}));
    agent->SynchronisePositions();
    // The order matters: the state is read to find what differs, the view and then the shapes are
    // put back, and the list is asked for last. The shapes are those of the former pieces, 2 and 5
    // on slide 4.
    EXPECT_EQ(Lances(), (std::vector<std::string>{"run Infos", "run ActiveVue 1", "run RecreeSelectionFormes 4 2 5",
                                                  "run ListeCorrecteur 4 1"}));
    // "abcd" and "de" make 6, where the first list made 5: the pieces were replaced and not merely
    // kept.
    EXPECT_EQ(agent->maFinDocument, 6);
    // Once done, not again before the next suspension.
    programme.Arbre(AEDesc::Enregistrement());
    agent->SynchronisePositions();
    EXPECT_TRUE(programme.Macros().empty());
}

TEST_F(TexteurPowerPointTest, NothingSelectedIsRestoredByTheUnselection)
{
    Corrige(Etat{}, {{1, 1, 0, 0, "abc"}});
    agent->Suspends();
    agent->ReprendsPourCorrecteur();
    programme.Arbre(AEDesc::Enregistrement());
    programme.Reponse("Infos", Infos(Etat{}));
    programme.Reponse("ListeCorrecteur", Pieces({{1, 1, 0, 0, "abc"}}));
    agent->SynchronisePositions();
    const std::vector<std::string> macros = programme.Macros();
    // The state, the unselection and the list. The view has not changed, so no macro puts it back.
    ASSERT_EQ(macros.size(), 3u);
    EXPECT_EQ(macros[1], "ActiveWindow.Selection.Unselect");
}

TEST_F(TexteurPowerPointTest, AMacroTextTooLongIsNotSent)
{
    // The limit itself is already too long: the longest text accepted has one byte less. A refused
    // text gives false and never reaches the program.
    EXPECT_FALSE(agent->ExecuteVB(std::string(TexteurPowerPoint::kTailleMaxMacro, 'a')));
    EXPECT_TRUE(agent->ExecuteVB(std::string(TexteurPowerPoint::kTailleMaxMacro - 1, 'a')));
    const std::vector<std::string> macros = programme.Macros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(macros[0].size(), TexteurPowerPoint::kTailleMaxMacro - 1);
}

TEST_F(TexteurPowerPointTest, TheLineBreakIsCrLf)
{
    // The 2008 agent answers a single CR here.
    EXPECT_EQ(agent->DonneRetourDeCharriot(), "\r\n");
}

TEST_F(TexteurPowerPointTest, AfterAReplacementTheBytesWrittenAreSelectedFromTheSelectionsStart)
{
    Etat e;
    e.type = 3;
    e.debut = 4;
    e.fin = 9;
    Corrige(e, {{1, 3, 0, 0, "Les chats dorment."}});
    programme.Arbre(AEDesc::Enregistrement());
    agent->SelectionneApresRemplace(3);
    // The selection started at offset 4, sent as 5, and the 3 bytes written give the length. The
    // former end, 9, plays no part.
    EXPECT_EQ(Lances(), std::vector<std::string>{"run SelectionneTexte 1 3 0 0 5 3 9 1"});
    // The tools without a text selection select nothing.
    programme.Arbre(AEDesc::Enregistrement());
    Etat formes;
    formes.type = 2;
    programme.Reponse("Infos", Infos(formes));
    agent->InitPourOutils();
    agent->SelectionneApresRemplace(3);
    EXPECT_EQ(Lances(), std::vector<std::string>{"run Infos"});
}

TEST_F(TexteurPowerPointTest, ALaterCorrectionReadsItsOwnSelection)
{
    Etat premier;
    premier.type = 1;
    premier.diapo = 2;
    Corrige(premier, {{2, 1, 0, 0, "abc"}});
    // Within the correction the saved state stays the first one's.
    Etat second;
    second.type = 1;
    second.diapo = 4;
    programme.Reponse("Infos", Infos(second));
    // Infos answers slide 4 at this point, and the context must still say 2: asking whether the
    // program is there may not disturb a correction under way.
    ASSERT_TRUE(agent->TexteurExiste());
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNoDiapo, 2);
    // Once recorded, the next correction reads it again.
    agent->EnregistreCorrection();
    // Only the list is set anew. The answer to Infos set above is still served, since reading an
    // answer does not use it up.
    programme.Reponse("ListeCorrecteur", Pieces({{4, 1, 0, 0, "de"}}));
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNoDiapo, 4);
    EXPECT_EQ(Texte(), "de");
}

TEST_F(TexteurPowerPointTest, ALateAnswerIsNotTakenForTheNextMacros)
{
    // Infos answers after its wait has ended.
    HorlogeRapide(600);
    programme.Reponse("Infos", Infos(Etat{}), 400);
    EXPECT_FALSE(agent->TexteurExiste());
    programme.Reponse("DocEstMort", ListeDe({Long(0)}), 100);
    // The real clock comes back so that the second wait lasts long enough to receive its own
    // answer, delayed by 100.
    TexteurPowerPoint::MetsHorloge(nullptr);
    // The late answer comes while nothing runs the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    // A missing or unfit answer would read as a dead document, so false shows that the answer 0
    // was the one taken and not the late state from Infos.
    EXPECT_FALSE(agent->DocEstMort());
}

// One wait at a time: a wait asked while another runs (from what is served
// meanwhile) sends nothing and has no answer.
TEST_F(TexteurPowerPointTest, AWaitInsideAnotherSendsNothing)
{
    std::vector<std::string> recus;
    TexteurPowerPoint autre;
    bool mortDedans = false;
    // The channel takes the place of the real sending for every agent. It answers the outer
    // request only after trying a second one from within it.
    TexteurPowerPoint::MetsCanal([&](const std::string& source, bool attendue, AEDesc& reponse) {
        recus.push_back(source);
        if (!attendue) return TexteurPowerPoint::Reponse::Aucune;
        // Starts from false and must become true, which shows both that the inner call ran and
        // that its lack of an answer reads as a dead document.
        mortDedans = autre.DocEstMort();
        reponse = ListeDe({Long(0)});
        return TexteurPowerPoint::Reponse::Recue;
    });
    // The outer wait still gets its own 0: the refused inner one has not spoilt it.
    EXPECT_FALSE(agent->DocEstMort());
    // Taken away before the checks, since the channel is static and the closure refers to local
    // variables of this test.
    TexteurPowerPoint::MetsCanal(nullptr);
    EXPECT_TRUE(mortDedans);
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_NE(recus[0].find("!DocEstMort\""), std::string::npos);
}

}  // namespace
