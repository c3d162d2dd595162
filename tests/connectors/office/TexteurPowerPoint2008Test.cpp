// The later presentation program's agent against the fake presentation
// program: the version flags, the host state it reads (the views, the
// selection type, the text selection's positions, the first selected
// slide), the flat text of pieces it builds for the corrector and for the
// tools from what is selected and the view shown, and whether the
// presentation's window still lives.

#include "connectors/office/TexteurPowerPoint2008.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "tests/connectors/office/PresentationArbres.h"

namespace {

using namespace presentation_arbres;

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

// Five slides, each with its title, slide 3 also with a picture, a frame
// without text and a table, slide 4 with notes.
std::vector<AEDesc> CinqDiapos()
{
    // The table is the fourth shape of slide 3, since the picture and the empty frame take indexes
    // 2 and 3 though they have no text. Text lengths by slide are 3, 5, 6 + 4, 7 and 5. The notes
    // of slide 4 appear in the notes page view alone.
    return {Diapo(1, 256, {FormeTexte("Titre 1", "Un.")}), Diapo(2, 257, {FormeTexte("Titre 2", "Deux.")}),
            Diapo(3, 258,
                  {FormeTexte("Titre 3", "Trois."), FormeSansCadre("Image"), FormeCadreVide("Vide"),
                   Tableau("Tableau", {{"a", "b"}, {"c", "d"}})}),
            Diapo(4, 259, {FormeTexte("Titre 4", "Quatre.")}, {FormeTexte("Notes 4", "Dire quatre.")}),
            Diapo(5, 260, {FormeTexte("Titre 5", "Cinq.")})};
}

class TexteurPowerPoint2008Test : public ::testing::Test {
protected:
    // The agent on the program as the request server makes it.
    std::unique_ptr<TexteurPowerPoint2008> Agent(const Programme& p)
    {
        programme.Arbre(Application(p));
        auto agent = std::make_unique<TexteurPowerPoint2008>();
        agent->Initialise(programme.Psn(), p.nom.c_str());
        // Finding the program does not depend on its version: this holds for "11.5" and for an
        // empty version too.
        EXPECT_TRUE(agent->TexteurExiste());
        return agent;
    }
    // Reads [0, maFinDocument) of whichever text the agent is working on, the corrector's or the
    // tools', so it also checks that the document's end matches the pieces.
    static std::string TexteEntier(TexteurPowerPoint2008& agent)
    {
        UniChaine t;
        agent.DonneTexteSelectionnay(0, agent.maFinDocument, t);
        return Utf8(t);
    }
    Presentation programme;
};

TEST_F(TexteurPowerPoint2008Test, TheVersionTellsWhetherTheSelectionCanBeUsed)
{
    struct Cas {
        const char* version;
        bool selection;
        bool office2011;
    };
    // A third number changes nothing: "12.0.1" is refused like "12.0". An empty version counts as
    // too old for both flags.
    for (const Cas& c :
         {Cas{"14.2", true, true}, Cas{"14.0", true, true}, Cas{"12.3", true, false}, Cas{"12.0", false, false},
          Cas{"12.0.1", false, false}, Cas{"11.5", false, false}, Cas{"", false, false}}) {
        Programme p;
        p.version = c.version;
        auto agent = Agent(p);
        EXPECT_EQ(agent->PeutUtiliserSelection(), c.selection) << c.version;
        EXPECT_EQ(agent->EstOffice2011(), c.office2011) << c.version;
        EXPECT_EQ(agent->monCodeTexteur, TexteurPowerPoint2008::kCodeTexteur);
        EXPECT_EQ(agent->DonneNomDocument(), "Cours.pptx");
    }
}

TEST_F(TexteurPowerPoint2008Test, TheViewTestsRefuseTheOutlineTheSorterAndTheNotesPane)
{
    using T = TexteurPowerPoint2008;
    struct Cas {
        int vue, panneau;
        bool correction, contexteCorrecteur, contexteOutils;
    };
    // The three answers are independent. View 10 accepts a correction but yields no text to work
    // on, pane 11 of view 9 does the reverse, and pane 6 of view 9 serves the corrector but not
    // the tools. The functions are static and take the numbers alone, so no program is needed.
    for (const Cas& c : {Cas{1, 1, true, true, true}, Cas{2, 1, true, true, true}, Cas{3, 1, true, true, true},
                         Cas{6, 1, false, false, false}, Cas{7, 1, false, false, false}, Cas{10, 1, true, false, false},
                         Cas{9, 1, true, true, true}, Cas{9, 3, false, false, false}, Cas{9, 11, false, true, true},
                         Cas{9, 6, true, true, false}, Cas{9, 2, true, true, true}}) {
        ContextePowerPoint ctx;
        ctx.monTypeVue = c.vue;
        ctx.monTypePanneau = c.panneau;
        EXPECT_EQ(T::VueAccepteCorrection(c.vue, c.panneau), c.correction) << c.vue << "/" << c.panneau;
        EXPECT_EQ(T::PeutTravailler(ctx, false), c.contexteCorrecteur) << c.vue << "/" << c.panneau;
        EXPECT_EQ(T::PeutTravailler(ctx, true), c.contexteOutils) << c.vue << "/" << c.panneau;
    }
}

TEST_F(TexteurPowerPoint2008Test, NothingSelectedCorrectsFromTheCurrentSlideToTheEnd)
{
    Programme p;
    p.diapos = CinqDiapos();
    p.selection.diapos = {p.diapos[2]};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(TexteEntier(*agent), "Trois.abcdQuatre.Cinq.");
    // "Trois." is 6, the four cells 1 each, "Quatre." 7 and "Cinq." 5, which makes 22.
    EXPECT_EQ(agent->maFinDocument, 22);
    const ContextePowerPoint& c = agent->DonneContexteCorrecteur();
    EXPECT_EQ(c.monNoDiapo, 3);
    // The id is kept beside the number because the number changes when slides are added or removed
    // in front.
    EXPECT_EQ(c.monIdDiapo, 258);
    EXPECT_EQ(c.monNbDiapos, 5);
    EXPECT_EQ(c.monTypeSelection, 0);
    EXPECT_EQ(c.monTypeVue, 9);
    EXPECT_EQ(c.maFinDocument, 22);
    // The pieces: a shape's text, then the cells row by row.
    EXPECT_EQ(agent->DonnePosFinBoite(0), 6);
    EXPECT_EQ(agent->DonnePosFinBoite(6), 7);
    EXPECT_EQ(agent->DonnePosFinBoite(9), 10);
    EXPECT_EQ(agent->DonnePosFinBoite(10), 17);
    EXPECT_TRUE(agent->TravaillePourLeCorrecteur());
}

TEST_F(TexteurPowerPoint2008Test, TheSmallestSlideOfTheRangeIsTheFirstOne)
{
    Programme p;
    p.diapos = CinqDiapos();
    p.selection.type = 1;
    // The program lists slide 5 before slide 4. The first slide is the smallest number and not the
    // first item, and the text follows the slides' order.
    p.selection.diapos = {p.diapos[4], p.diapos[3]};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    const ContextePowerPoint& c = agent->DonneContexteCorrecteur();
    EXPECT_EQ(c.monNoDiapo, 4);
    EXPECT_EQ(c.monIdDiapo, 259);
    EXPECT_EQ(c.monNbDiaposSelection, 2);
    EXPECT_EQ(TexteEntier(*agent), "Quatre.Cinq.");
}

TEST_F(TexteurPowerPoint2008Test, ThreeSlidesFromTheFourthOfFiveAreCutToTwo)
{
    Programme p;
    p.diapos = CinqDiapos();
    p.selection.type = 1;
    // The program's range names a third slide past the presentation's end.
    p.selection.diapos = {p.diapos[3], p.diapos[4], Diapo(6, 300, {FormeTexte("Titre 6", "Six.")})};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNbDiaposSelection, 2);
    EXPECT_EQ(TexteEntier(*agent), "Quatre.Cinq.");
}

TEST_F(TexteurPowerPoint2008Test, ACaretInAFrameStandsForItsShape)
{
    Programme p;
    p.diapos = CinqDiapos();
    p.selection.type = 3;
    p.selection.diapos = {p.diapos[2]};
    // This is a separate shape from the one in the slide, which the agent finds again by its name.
    p.selection.formes = {Tableau("Tableau", {{"a", "b"}, {"c", "d"}})};
    p.selection.debutTexte = 1;
    p.selection.texte = "";
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    const ContextePowerPoint& c = agent->DonneContexteCorrecteur();
    // An empty text selection becomes a shape selection, and its start and end go back to 0
    // although the program gave a start of 1.
    EXPECT_EQ(c.monTypeSelection, 2);
    EXPECT_EQ(c.monDebut, 0);
    EXPECT_EQ(c.maFin, 0);
    EXPECT_EQ(TexteEntier(*agent), "abcd");
    // The cells carry the table's index in its slide.
    ASSERT_NE(agent->DonneMorceauxCorrecteur(), nullptr);
    // The first piece is the cell "a": slide 3, shape 4, row 1, column 1, with rows and columns
    // counted from 1.
    const auto* m = static_cast<MorceauTexte*>(agent->DonneMorceauxCorrecteur()->Debut->donnee);
    EXPECT_EQ(m->DonneConteneur1(), 3);
    EXPECT_EQ(m->DonneConteneur2(), 4);
    EXPECT_EQ(m->DonneRangee(), 1);
    EXPECT_EQ(m->DonneColonne(), 1);
}

// The program counts from 1 and leaves out the paragraph ends before the start, so the agent takes
// 1 away and adds one for each CR it passes. For "Un\rdeux\rtrois" the start 7 becomes 6, then 8
// after two CRs. For "Un\r\rdeux" the start 3 becomes 2, which falls on the first CR, and has to
// pass both to reach 4.
TEST_F(TexteurPowerPoint2008Test, ATextSelectionGivesItsShapesWholeTextACrBeforeItMovingTheStart)
{
    struct Cas {
        const char* texte;
        std::int32_t debutHote;
        const char* selection;
        std::int32_t debut;
    };
    // The program does not count the paragraph ends before the start.
    for (const Cas& c : {Cas{"Un deux trois", 9, "trois", 8}, Cas{"Un\rdeux trois", 8, "trois", 8},
                         Cas{"Un\rdeux\rtrois", 7, "trois", 8}, Cas{"Un\r\rdeux", 3, "deux", 4}}) {
        Programme p;
        // A title stands before the body so that the test fails if other shapes enter the text or
        // if the offsets are counted from the slide's start.
        p.diapos = {Diapo(1, 256, {FormeTexte("Titre", "Avant."), FormeTexte("Corps", c.texte)})};
        p.selection.type = 3;
        p.selection.diapos = {p.diapos[0]};
        p.selection.formes = {FormeTexte("Corps", c.texte)};
        p.selection.debutTexte = c.debutHote;
        p.selection.texte = c.selection;
        auto agent = Agent(p);
        ASSERT_TRUE(agent->InitPourCorrecteur());
        const ContextePowerPoint& ctx = agent->DonneContexteCorrecteur();
        EXPECT_EQ(ctx.monTypeSelection, 3) << c.texte;
        EXPECT_EQ(ctx.monDebut, c.debut) << c.texte;
        EXPECT_EQ(ctx.maFin, c.debut + static_cast<std::int32_t>(std::string(c.selection).size())) << c.texte;
        EXPECT_EQ(TexteEntier(*agent), c.texte) << c.texte;
        UniChaine sel;
        // Reading the range back checks the two offsets against the text itself and not just
        // against the expected numbers.
        agent->DonneTexteSelectionnay(ctx.monDebut, ctx.maFin, sel);
        EXPECT_EQ(Utf8(sel), c.selection) << c.texte;
    }
}

TEST_F(TexteurPowerPoint2008Test, ShapesWithoutTextAddNothing)
{
    Programme p;
    p.diapos = {Diapo(1, 256, {FormeSansCadre("Image"), FormeCadreVide("Vide")}), Diapo(2, 257, {})};
    p.selection.diapos = {p.diapos[0]};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(agent->maFinDocument, 0);
    EXPECT_EQ(TexteEntier(*agent), "");
    // The list exists but has no element. A null list means something else, that no text was built
    // at all, as when the tools have no text selection.
    ASSERT_NE(agent->DonneMorceauxCorrecteur(), nullptr);
    EXPECT_EQ(agent->DonneMorceauxCorrecteur()->Debut, nullptr);
    // With no piece to find, the end of the box is 0.
    EXPECT_EQ(agent->DonnePosFinBoite(0), 0);
}

TEST_F(TexteurPowerPoint2008Test, TheViewChoosesTheContainers)
{
    struct Cas {
        const char* nom;
        int vue, panneau;
        const char* attendu;
    };
    // The current slide is 4 in all the cases. The slide view runs on to the last slide, while the
    // notes page and the outline pane stop at the current one and the master gives its own shapes.
    // Views that cannot be worked on give an empty text, yet InitPourCorrecteur still answers
    // true.
    for (const Cas& c : {Cas{"slide master", 2, 1, "Titre du masque"},
                         Cas{"normal, master pane", 9, 2, "Titre du masque"}, Cas{"notes page", 3, 1, "Dire quatre."},
                         Cas{"slide", 1, 1, "Quatre.Cinq."}, Cas{"outline pane", 9, 6, "Quatre."},
                         Cas{"print preview", 10, 1, ""}, Cas{"sorter", 7, 1, ""}, Cas{"outline", 6, 1, ""}}) {
        Programme p;
        p.diapos = CinqDiapos();
        p.masque = {FormeTexte("Masque", "Titre du masque")};
        p.vue = c.vue;
        p.panneau = c.panneau;
        p.selection.diapos = {p.diapos[3]};
        auto agent = Agent(p);
        ASSERT_TRUE(agent->InitPourCorrecteur());
        EXPECT_EQ(TexteEntier(*agent), c.attendu) << c.nom;
        EXPECT_EQ(agent->maFinDocument, static_cast<std::int32_t>(std::string(c.attendu).size())) << c.nom;
    }
}

TEST_F(TexteurPowerPoint2008Test, TheOutlinePaneCorrectsToTheEndOfItsText)
{
    Programme p;
    p.diapos = CinqDiapos();
    p.vue = 9;
    p.panneau = 6;
    p.selection.diapos = {p.diapos[1]};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    const ContextePowerPoint& c = agent->DonneContexteCorrecteur();
    // The test sets no selection type, so the outline pane itself makes the current slide count as
    // a selected one. The selection's end is then 5, the length of "Deux.", rather than 0.
    EXPECT_EQ(c.monTypeSelection, 1);
    EXPECT_EQ(TexteEntier(*agent), "Deux.");
    EXPECT_EQ(c.maFin, 5);
    EXPECT_EQ(agent->maFinSelection, 5);
}

TEST_F(TexteurPowerPoint2008Test, TheFirstReleaseCorrectsTheWholePresentation)
{
    Programme p;
    p.version = "12.0";
    p.diapos = CinqDiapos();
    p.selection.type = 3;
    p.selection.diapos = {p.diapos[3]};
    p.selection.formes = {FormeTexte("Titre 4", "Quatre.")};
    p.selection.texte = "Quatre";
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // The text selection on slide 4 is set but ignored with this version: the type becomes 0, the
    // first slide 1, and all five slides are read.
    EXPECT_EQ(agent->DonneContexteCorrecteur().monTypeSelection, 0);
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNoDiapo, 1);
    EXPECT_EQ(TexteEntier(*agent), "Un.Deux.Trois.abcdQuatre.Cinq.");
}

TEST_F(TexteurPowerPoint2008Test, TheCorrectorsFirstReadingIsKeptUntilTheCorrectionEnds)
{
    Programme p;
    p.diapos = CinqDiapos();
    p.selection.diapos = {p.diapos[2]};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // The user goes to slide 5 meanwhile.
    p.selection.diapos = {p.diapos[4]};
    programme.Arbre(Application(p));
    // A repeated preparation is a no-op for the saved state. The agent drops it only at
    // EnregistreCorrection, after which the next preparation reads slide 5.
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNoDiapo, 3);
    EXPECT_EQ(TexteEntier(*agent), "Trois.abcdQuatre.Cinq.");
    agent->EnregistreCorrection();
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNoDiapo, 5);
    EXPECT_EQ(TexteEntier(*agent), "Cinq.");
}

TEST_F(TexteurPowerPoint2008Test, TheToolsTakeTheTextOfTheShapeHoldingTheSelection)
{
    Programme p;
    p.diapos = CinqDiapos();
    p.vue = 1;
    p.selection.type = 3;
    p.selection.diapos = {p.diapos[3]};
    p.selection.formes = {FormeTexte("Titre 4", "Quatre.")};
    p.selection.debutTexte = 1;
    p.selection.texte = "Quatre";
    auto agent = Agent(p);
    // The corrector's list stays beside the tools'.
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // The pointer is kept only for comparison: the tools must neither rebuild nor replace the
    // corrector's list while a correction is under way.
    Liste* correcteur = agent->DonneMorceauxCorrecteur();
    agent->InitPourOutils();
    EXPECT_FALSE(agent->TravaillePourLeCorrecteur());
    EXPECT_EQ(agent->DonneMorceauxCorrecteur(), correcteur);
    ASSERT_NE(agent->DonneMorceauxOutils(), nullptr);
    EXPECT_EQ(TexteEntier(*agent), "Quatre.");
    EXPECT_EQ(agent->maFinDocument, 7);
    // The program's start 1 is offset 0 here. The end 6 is that of the selected word, while the
    // text is the whole shape's, 7 characters with its full stop.
    EXPECT_EQ(agent->DonneContexteOutils().monDebut, 0);
    EXPECT_EQ(agent->DonneContexteOutils().maFin, 6);
    EXPECT_STREQ(agent->DonneMotSelectionne(), "Quatre");
}

TEST_F(TexteurPowerPoint2008Test, TheToolsBuildNoTextWithoutATextSelectionOrInTheOutlinePane)
{
    struct Cas {
        const char* nom;
        int type, vue, panneau;
    };
    // The first two cases fail by the selection's type. The last two do have a text selection and
    // fail by the view or the pane alone.
    for (const Cas& c :
         {Cas{"shapes", 2, 1, 1}, Cas{"nothing", 0, 1, 1}, Cas{"outline pane", 3, 9, 6}, Cas{"sorter", 3, 7, 1}}) {
        Programme p;
        p.diapos = CinqDiapos();
        p.vue = c.vue;
        p.panneau = c.panneau;
        p.selection.type = c.type;
        p.selection.diapos = {p.diapos[3]};
        p.selection.formes = {FormeTexte("Titre 4", "Quatre.")};
        p.selection.texte = "Quatre";
        auto agent = Agent(p);
        agent->InitPourOutils();
        EXPECT_EQ(agent->DonneMorceauxOutils(), nullptr) << c.nom;
        EXPECT_EQ(agent->maFinDocument, 0) << c.nom;
        EXPECT_EQ(TexteEntier(*agent), "") << c.nom;
    }
}

// The selected shape is looked up by name among those of slide 1. When the name is not found no
// other shape is taken in its place, since a correction would then be written into the wrong one.
TEST_F(TexteurPowerPoint2008Test, ASelectedShapeNoShapeOfItsSlideNamesMakesNoPiece)
{
    Programme p;
    p.diapos = CinqDiapos();
    p.vue = 1;
    p.selection.type = 2;
    p.selection.diapos = {p.diapos[0]};
    p.selection.formes = {FormeTexte("Ailleurs", "Perdu.")};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(TexteEntier(*agent), "");
}

TEST_F(TexteurPowerPoint2008Test, LineBreaksAreHandedOutAsParagraphEnds)
{
    Programme p;
    // The literal is cut after \x0B for the compiler's sake: "de" would otherwise be taken as
    // hexadecimal digits of the escape.
    p.diapos = {Diapo(1, 256,
                      {FormeTexte("Titre",
                                  "Un\x0B"
                                  "deux")})};
    p.selection.diapos = {p.diapos[0]};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    UniChaine bloc;
    // The break is exchanged one character for one, so offsets in the handed-out text are also
    // offsets in the shape.
    agent->DonneBloc(0, agent->maFinDocument, bloc);
    EXPECT_EQ(Utf8(bloc), "Un\rdeux");
    EXPECT_EQ(agent->DonneRetourDeCharriot(), "\r");
}

TEST_F(TexteurPowerPoint2008Test, TheDocumentLivesWhileItsWindowCanBeSelected)
{
    Programme p;
    p.diapos = CinqDiapos();
    auto agent = Agent(p);
    EXPECT_FALSE(agent->DocEstMort());
    // The test of life is an attempt to select the window, so asking has a visible effect in the
    // program and is not a mere read.
    EXPECT_EQ(programme.Journal(), "slct app.pDWn[1]\n");
    // Another presentation's window.
    auto autre = std::make_unique<TexteurPowerPoint2008>();
    autre->Initialise(programme.Psn(), "Autre.pptx");
    autre->TexteurExiste();
    EXPECT_TRUE(autre->DocEstMort());
    // The program gone.
    auto perdu = std::make_unique<TexteurPowerPoint2008>();
    // No process answers to this serial number.
    perdu->Initialise({0, 0x7FFFFFF0u}, "Cours.pptx");
    perdu->TexteurExiste();
    EXPECT_TRUE(perdu->DocEstMort());
    // True does not promise a text: with the program gone the caller learns from maFinDocument
    // that there is nothing to correct.
    EXPECT_TRUE(perdu->InitPourCorrecteur());
    EXPECT_EQ(perdu->maFinDocument, 0);
}

}  // namespace
