// The later presentation program's agent writing into the fake
// presentation program: a range checked against the copy before it is
// written, a correction written into its shape and patched into its piece,
// a range shown and selected in the view of the correction, the word of a
// dictionary replacing the text selection, and the view, the selection and
// the first slide put back after a suspension.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connectors/office/TexteurPowerPoint2008.h"
#include "tests/connectors/office/PresentationArbres.h"

namespace {

using namespace presentation_arbres;

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// Read from slide 1, the flat text is "Titre." at [0, 6), "Le 19ème siècle." at [6, 22), "Deux."
// at [22, 27) and "Trois." at [27, 33). The offsets used in the tests below rest on these lengths,
// so a changed word here moves them all.
std::vector<AEDesc> TroisDiapos()
{
    return {Diapo(1, 256, {FormeTexte("Titre 1", "Titre."), FormeTexte("Corps 1", "Le 19ème siècle.")}),
            Diapo(2, 257, {FormeTexte("Titre 2", "Deux.")}), Diapo(3, 258, {FormeTexte("Titre 3", "Trois.")})};
}

class TexteurPowerPoint2008EcritureTest : public ::testing::Test {
protected:
    std::unique_ptr<TexteurPowerPoint2008> Agent(const Programme& p)
    {
        // The tree has to stand before TexteurExiste, which reads the host state from it.
        programme.Arbre(Application(p));
        auto agent = std::make_unique<TexteurPowerPoint2008>();
        agent->Initialise(programme.Psn(), p.nom.c_str());
        agent->TexteurExiste();
        return agent;
    }
    // The corrector prepared, its copy of the text as the base reads it.
    std::unique_ptr<TexteurPowerPoint2008> Correcteur(const Programme& p)
    {
        auto agent = Agent(p);
        EXPECT_TRUE(agent->InitPourCorrecteur());
        UniChaine t;
        agent->DonneBloc(0, agent->maFinDocument, t);
        // The copy comes from DonneBloc, so a line break is already a "\r" in it. PeutCorriger
        // compares its range with this copy, which is why the tests fill it before asking.
        agent->maCopieTexte = std::u16string(t.Vue());
        return agent;
    }
    static std::string Texte(TexteurPowerPoint2008& agent, std::int32_t debut, std::int32_t fin)
    {
        UniChaine t;
        agent.DonneTexteSelectionnay(debut, fin, t);
        return Utf8(t);
    }
    // Keeps the journal lines that begin with the given verb, each ended by a line feed, and gives
    // an empty string when none does. The tests can then check one kind of event whatever others
    // were sent around it.
    std::string Lignes(const std::string& journal, const char* debut)
    {
        std::string r;
        std::size_t i = 0;
        while (i < journal.size()) {
            const std::size_t j = journal.find('\n', i);
            const std::string ligne = journal.substr(i, j - i);
            // rfind from position 0 can match only at the start, so this is a prefix test and a
            // verb further along the line does not count.
            if (ligne.rfind(debut, 0) == 0) r += ligne + "\n";
            i = j == std::string::npos ? journal.size() : j + 1;
        }
        return r;
    }
    Presentation programme;
};

// The selection names slide 1 but has no type, so the corrector takes the text from that slide to
// the last one.
Programme Normale()
{
    Programme p;
    p.diapos = TroisDiapos();
    p.vue = 1;
    p.selection.diapos = {p.diapos[0]};
    return p;
}

TEST_F(TexteurPowerPoint2008EcritureTest, ACorrectionIsWrittenIntoItsShapeAndItsPiece)
{
    auto agent = Correcteur(Normale());
    ASSERT_EQ(Texte(*agent, 0, agent->maFinDocument), "Titre.Le 19ème siècle.Deux.Trois.");
    // «19ème» is [9, 14) of the flat text, [4, 8] of its shape's characters.
    EXPECT_TRUE(agent->PeutCorriger(9, 14, U("19ème")));
    // "19e" has 3 characters for the 5 of "19ème", hence -2, and 22 is where the piece ended
    // before the correction. Offsets count characters and not UTF-8 bytes: "19ème" takes 6 bytes
    // but spans 5.
    ASSERT_TRUE(agent->CorrigeDansTexteur(9, 14, 22, -2, U("19e"), false));
    // The piece begins at 6, so [9, 14) is [3, 8) within it, and the program counts from 1 with
    // the end included: 4 to 8. The reads made before leave no line in the journal.
    EXPECT_EQ(programme.Journal(), "setd app.AAPr.pSLD[1].pShp[2].TxTF.TObj.cha[4..8] pTdT 19e\n");
    // The piece is patched: the text comes from it, not from the program.
    const long envoyes = programme.NbEvenements();
    EXPECT_EQ(Texte(*agent, 0, 31), "Titre.Le 19e siècle.Deux.Trois.");
    // The patched piece shrank from [6, 22) to [6, 20) and the next one moved with it. Offset 20,
    // the boundary, belongs to the piece that starts there, "Deux." at [20, 25).
    EXPECT_EQ(agent->DonnePosFinBoite(9), 20);
    EXPECT_EQ(agent->DonnePosFinBoite(20), 25);
    EXPECT_EQ(programme.NbEvenements(), envoyes);
    // The program holds the correction.
    agent->SelectionneApresRemplace(3);
    EXPECT_EQ(programme.NbEvenements(), envoyes);
}

TEST_F(TexteurPowerPoint2008EcritureTest, ARangeTheUserChangedOrHoldingALineBreakIsNotWritten)
{
    Programme p = Normale();
    // The literal is cut after \x0B because the "de" that follows would be read as more
    // hexadecimal digits of the escape.
    p.diapos[1] = Diapo(2, 257,
                        {FormeTexte("Titre 2",
                                    "Un\x0B"
                                    "deux")});
    auto agent = Correcteur(p);
    ASSERT_EQ(Texte(*agent, 0, agent->maFinDocument), "Titre.Le 19ème siècle.Un\rdeuxTrois.");
    EXPECT_TRUE(agent->PeutCorriger(0, 6, U("Titre.")));
    // The same shape accepts a range that stops before its line break: the refusal concerns the
    // range, not the shape.
    EXPECT_TRUE(agent->PeutCorriger(22, 24, U("Un")));
    // The copy shows the line break as a paragraph end.
    EXPECT_FALSE(agent->PeutCorriger(22, 27, U("Un\rde")));
    // Past the copy.
    EXPECT_FALSE(agent->PeutCorriger(20, 90, U("")));
    // The user typed in the first title meanwhile.
    p.diapos[0] = Diapo(1, 256, {FormeTexte("Titre 1", "Titres"), FormeTexte("Corps 1", "Le 19ème siècle.")});
    // The agent keeps the copy made from the first tree while the program now answers from this
    // one. "Titres" is as long as "Titre.", so the characters must be compared and not the lengths
    // alone.
    programme.Arbre(Application(p));
    EXPECT_FALSE(agent->PeutCorriger(0, 6, U("Titre.")));
    // Only the range's own text is compared: the changed title does not block a correction in the
    // body.
    EXPECT_TRUE(agent->PeutCorriger(6, 8, U("Le")));
}

TEST_F(TexteurPowerPoint2008EcritureTest, ARangeIsShownOnItsSlideAndSelectedInItsShape)
{
    // The journal field holds the DWGs lines followed by the setd lines, as the check joins them.
    // It says nothing of the order in which the two kinds were sent.
    struct Cas {
        const char* nom;
        std::string version;
        int vue, panneau;
        std::int32_t debut, fin;
        const char* journal;
    };
    const std::string corps = "slct app.AAPr.pSLD[1].pShp[2].TxTF.TObj.cha";
    const std::string titre3 = "slct app.AAPr.pSLD[3].pShp[1].TxTF.TObj.cha";
    // In these cases the window's view is written for version 14.2 and not for 12.3, with the
    // view's number in the low digits of the value: 9 gives 0x00CA0009.
    for (const Cas& c :
         {Cas{"slide view", "12.3", 1, 1, 9, 14, "DWGs app.AAWn.pVEW 1\n"},
          Cas{"slide view, third slide", "12.3", 1, 1, 28, 31, "DWGs app.AAWn.pVEW 3\n"},
          Cas{"normal view", "14.2", 9, 1, 9, 14, "DWGs app.AAWn.pVEW 1\nsetd app.AAWn pVty 0x00CA0009\n"},
          Cas{"an empty range at a piece's end", "12.3", 1, 1, 6, 6, "DWGs app.AAWn.pVEW 1\n"}}) {
        Programme p = Normale();
        p.version = c.version;
        p.vue = c.vue;
        p.panneau = c.panneau;
        auto agent = Correcteur(p);
        programme.Arbre(Application(p));
        agent->SelectionneIntervalle(c.debut, c.fin, -1);
        const std::string j = programme.Journal();
        EXPECT_EQ(Lignes(j, "DWGs") + Lignes(j, "setd"), std::string(c.journal)) << c.nom;
        std::string attendu;
        if (c.debut == 9) attendu = corps + "[4..8]\n";
        // "Trois." starts at 27, so [28, 31) is [1, 4) within it, which the program counts as 2 to
        // 4.
        if (c.debut == 28) attendu = titre3 + "[2..4]\n";
        // Offset 6 ends the title and starts the body, and an empty range goes to the piece it
        // ends. Counted from 1 the start would be 7, past the six characters of "Titre.", and the
        // request names 6 to 6.
        if (c.debut == 6) attendu = "slct app.AAPr.pSLD[1].pShp[1].TxTF.TObj.cha[6..6]\n";
        EXPECT_EQ(Lignes(j, "slct"), attendu) << c.nom;
    }
}

TEST_F(TexteurPowerPoint2008EcritureTest, TheChosenWordReplacesTheTextSelection)
{
    Programme p = Normale();
    p.selection.type = 3;
    p.selection.formes = {FormeTexte("Titre 2", "Deux.")};
    p.selection.diapos = {p.diapos[1]};
    p.selection.texte = "Deux";
    auto agent = Agent(p);
    agent->InitPourOutils();
    ASSERT_NE(agent->DonneMorceauxOutils(), nullptr);
    agent->RemplaceMot(U("Trois"));
    // The word is written to the selection's text object, where a correction names a character
    // range of a shape. The full stop of "Deux." lies outside the selection.
    EXPECT_EQ(Lignes(programme.Journal(), "setd"), "setd app.AAWn.SelO.TObj pTdT Trois\n");
}

TEST_F(TexteurPowerPoint2008EcritureTest, NoWordReplacesAnythingWithoutATextSelectionOrOnTheFirstRelease)
{
    struct Cas {
        const char* nom;
        std::string version;
        int type;
    };
    // The two refusals differ: type 2 gives the tools no text at all, while the first release does
    // have a text selection but one the agent does not use.
    for (const Cas& c : {Cas{"shapes selected", "14.2", 2}, Cas{"first release", "12.0", 3}}) {
        Programme p = Normale();
        p.version = c.version;
        p.selection.type = c.type;
        p.selection.formes = {FormeTexte("Titre 2", "Deux.")};
        p.selection.diapos = {p.diapos[1]};
        p.selection.texte = "Deux";
        auto agent = Agent(p);
        agent->InitPourOutils();
        agent->RemplaceMot(U("Trois"));
        EXPECT_EQ(Lignes(programme.Journal(), "setd"), "") << c.nom;
    }
}

TEST_F(TexteurPowerPoint2008EcritureTest, AfterASuspensionTheFirstSlideIsFoundAgainByItsId)
{
    Programme p = Normale();
    p.vue = 9;
    p.selection.diapos = {p.diapos[1]};
    auto agent = Correcteur(p);
    ASSERT_EQ(Texte(*agent, 0, agent->maFinDocument), "Deux.Trois.");
    agent->SynchronisePositions();
    agent->Suspends();
    // A slide added in front: the second slide is now the third.
    Programme q = p;
    q.diapos = {Diapo(1, 300, {FormeTexte("Nouveau", "Neuf.")}), Diapo(2, 256, {FormeTexte("Titre 1", "Titre.")}),
                Diapo(3, 257, {FormeTexte("Titre 2", "Deux.")}), Diapo(4, 258, {FormeTexte("Titre 3", "Trois.")})};
    // The user now stands on slide 1, so the slide 3 expected below can come only from the id kept
    // at the suspension, 257.
    q.selection.diapos = {q.diapos[0]};
    programme.Arbre(Application(q));
    agent->ReprendsPourCorrecteur();
    agent->SynchronisePositions();
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNoDiapo, 3);
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNbDiapos, 4);
    EXPECT_EQ(Texte(*agent, 0, agent->maFinDocument), "Deux.Trois.");
    EXPECT_EQ(agent->maFinDocument, 11);
    // Nothing was selected: nothing is again.
    EXPECT_EQ(Lignes(programme.Journal(), "psUn"), "psUn app.AAWn.SelO\n");
    // Without a suspension a synchronisation reads nothing again.
    const long envoyes = programme.NbEvenements();
    agent->SynchronisePositions();
    EXPECT_EQ(programme.NbEvenements(), envoyes);
    // The slide deleted: from slide 1.
    agent->Suspends();
    Programme r = p;
    // Slide 257 is gone, so the number goes back to 1 and the kept id to 0, and the text runs over
    // both remaining slides.
    r.diapos = {Diapo(1, 256, {FormeTexte("Titre 1", "Titre.")}), Diapo(2, 258, {FormeTexte("Titre 3", "Trois.")})};
    programme.Arbre(Application(r));
    agent->ReprendsPourCorrecteur();
    agent->SynchronisePositions();
    EXPECT_EQ(agent->DonneContexteCorrecteur().monNoDiapo, 1);
    EXPECT_EQ(agent->DonneContexteCorrecteur().monIdDiapo, 0);
    EXPECT_EQ(Texte(*agent, 0, agent->maFinDocument), "Titre.Trois.");
}

TEST_F(TexteurPowerPoint2008EcritureTest, AfterASuspensionTheViewAndTheSelectedShapeComeBack)
{
    Programme p = Normale();
    p.version = "14.2";
    p.vue = 1;
    p.selection.type = 2;
    p.selection.formes = {FormeTexte("Corps 1", "Le 19ème siècle.")};
    auto agent = Correcteur(p);
    ASSERT_EQ(Texte(*agent, 0, agent->maFinDocument), "Le 19ème siècle.");
    // The view is written at once by the suspension itself, before any resumption.
    agent->Suspends();
    // The later program's window view is put back.
    EXPECT_EQ(programme.Journal(), "setd app.AAWn pVty 0x00CA0001\n");
    // The user went to the sorter meanwhile.
    Programme q = p;
    // The sorter gives the corrector no text, so the view has to be put back before the text is
    // read again.
    q.vue = 7;
    programme.Arbre(Application(q));
    agent->ReprendsPourCorrecteur();
    agent->SynchronisePositions();
    const std::string j = programme.Journal();
    // The selected shape is known by its name, "Corps 1", and selected again by its index in the
    // slide, 2.
    EXPECT_EQ(Lignes(j, "slct"), "slct app.AAPr.pSLD[1].pShp[2]\n");
    EXPECT_EQ(Lignes(j, "psUn"), "psUn app.AAWn.SelO\n");
    // A prefix check: the view must be the first thing written, and other setd lines may follow
    // it.
    EXPECT_EQ(Lignes(j, "setd").rfind("setd app.AAWn pVty 0x00CA0001\n", 0), 0u);
    EXPECT_EQ(Texte(*agent, 0, agent->maFinDocument), "Le 19ème siècle.");
}

}  // namespace
