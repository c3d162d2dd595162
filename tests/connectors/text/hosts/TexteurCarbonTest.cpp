// The text editors' agent against the fake text editor, one bundle a
// signature: the window designated by its ID or its name, the buffer's
// growth, insertions rewriting the neighbouring character for the kinds
// that take no empty selection, the empty range of the version-10 editor,
// the selection ignored once after a replacement, the liveness probes of
// each kind, and the family's preparers.

#include "connectors/text/hosts/TexteurCarbon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "connectors/core/TablePreparateurs.h"
#include "tests/connectors/text/hosts/EditeurEssai.h"

namespace {

using editeur_essai::Editeur;
using editeur_essai::FenetreEssai;
using plat::CodeQuatreCar;

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// The kind comes from the signature; Initialise then ties the agent to that host's process, and
// the host's version is known from there on.
std::unique_ptr<TexteurCarbon> Agent(Editeur& editeur, const char* signature)
{
    auto agent = std::make_unique<TexteurCarbon>(TexteurCarbon::SortePourSignature(CodeQuatreCar(signature)));
    agent->Initialise(editeur.Psn());
    return agent;
}

TEST(TexteurCarbon, TheSignaturesGiveTheirKinds)
{
    struct Cas {
        const char* signature;
        int sorte;
    };
    // A signature outside the list, such as ABCD, falls back on kind 11, the one R*ch has.
    for (const Cas& c :
         {Cas{"R*ch", 11}, Cas{"!Rch", 25}, Cas{"BLTO", 15}, Cas{"Cmlt", 14}, Cas{"TBB6", 12}, Cas{"ABCD", 11}})
        EXPECT_EQ(TexteurCarbon::SortePourSignature(CodeQuatreCar(c.signature)), c.sorte) << c.signature;
}

TEST(TexteurCarbon, TheFrontWindowIsReadWholeAndItsVersionKept)
{
    Editeur editeur("R*ch", "8.5.1");
    editeur.Fenetres({{"Lettre.txt", 41, "Bonjour à tous.", ""}, {"Autre.txt", 42, "Autre.", ""}});
    auto agent = Agent(editeur, "R*ch");
    EXPECT_EQ(agent->DonneVersionMajeure(), "8");
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(agent->DonneNomDocument(), "Lettre.txt");
    EXPECT_EQ(agent->DonneIdFenetre(), 41u);
    // The buffer is Mac Roman, one byte a character: the à is 0x88, so the 15 characters fill 15
    // bytes, and positions in the buffer are positions in the text.
    EXPECT_STREQ(agent->DonneTampon(), "Bonjour \x88 tous.");
    EXPECT_EQ(agent->maFinDocument, 15);
    EXPECT_EQ(agent->monDebutSelection, 0);
    EXPECT_EQ(agent->maFinSelection, 15);
    UniChaine bloc;
    // The end is exclusive: 8 is the à and 14 the full stop, which stays out. An end past the text
    // is not cut back to it but gives an empty block.
    agent->DonneBloc(8, 14, bloc);
    EXPECT_EQ(bloc.PreteCString(UniChaine::kCodageUTF8), std::string("à tous"));
    agent->DonneBloc(8, 400, bloc);
    EXPECT_TRUE(bloc.EstVide()) << "past the buffer: nothing";
    // A window designated by its ID stays the same window when another one
    // comes to the front.
    editeur.Fenetres({{"Nouveau.txt", 43, "Rien.", ""}, {"Lettre.txt", 41, "Bonjour à vous.", ""}});
    // After Suspends, SynchronisePositions reads the text anew. Window 41 is now the second one,
    // and still the one read.
    agent->Suspends();
    agent->SynchronisePositions();
    EXPECT_STREQ(agent->DonneTampon(), "Bonjour \x88 vous.");
    // A version without a point gives no major version.
    Editeur sansPoint("R*ch", "10");
    EXPECT_EQ(Agent(sansPoint, "R*ch")->DonneVersionMajeure(), "");
}

TEST(TexteurCarbon, TheBufferGrowsByStepsOfTenThousand)
{
    Editeur editeur("!Rch", "4.0");
    auto agent = Agent(editeur, "!Rch");
    struct Cas {
        std::size_t longueur;
        std::int32_t taille;
    };
    // One agent goes through the cases in order, so each starts with the buffer the one before
    // left. When a text does not fit, the size becomes its length plus 10000: 25000 gives 35000. A
    // text of 30000 fits and changes nothing; 35000 fills the buffer with no room for the final
    // zero, so it grows to 45000; 100 does not shrink it.
    for (const Cas& c : {Cas{25000, 35000}, Cas{30000, 35000}, Cas{35000, 45000}, Cas{100, 45000}}) {
        editeur.Fenetres({{"Long.txt", 7, std::string(c.longueur, 'a'), ""}});
        agent->Suspends();
        agent->InitPourCorrecteur();
        EXPECT_EQ(agent->DonneTailleTampon(), c.taille) << c.longueur;
        EXPECT_EQ(std::strlen(agent->DonneTampon()), c.longueur);
    }
}

TEST(TexteurCarbon, AnInsertionRewritesTheNeighbouringCharacter)
{
    struct Cas {
        const char* signature;
        const char* version;
        std::int32_t position;
        const char* journal;
        const char* texte;
    };
    // Positions count from 0 in the agent and from 1 in the journal. At 5 the character before is
    // the h, number 5 for the host, so an h and a space replace it; at 0 there is none before, and
    // the L is rewritten after the «; at 13, the end, the full stop is. Kind 12 selects 6 to 5, an
    // empty range before character 6.
    for (const Cas& c : {
             // Highlight then selection replaced: the first character with
             // the text before it, or the character before with the text.
             Cas{"R*ch", "8.0", 0, "pBgH 1 1\npusl «L\n", "«Le chat dort."},
             Cas{"R*ch", "8.0", 5, "pBgH 5 5\npusl h \n", "Le ch at dort."},
             Cas{"Cmlt", "5.0", 5, "slct 5 5\nsele h \n", "Le ch at dort."},
             Cas{"!Rch", "4.0", 13, "pBgH 13 13\npusl .!\n", "Le chat dort.!"},
             // The editor of kind 12 writes at the insertion point itself.
             Cas{"TBB6", "5.0", 5, "slct 6 5\nsele  \n", "Le ch at dort."},
         }) {
        Editeur editeur(c.signature, c.version);
        editeur.Fenetres({{"Chat", 1, "Le chat dort.", ""}});
        auto agent = Agent(editeur, c.signature);
        ASSERT_TRUE(agent->InitPourCorrecteur());
        // The same state again, to empty the journal of what the opening put there.
        editeur.Fenetres({{"Chat", 1, "Le chat dort.", ""}});
        const bool local = agent->CorrigeDansTexteur(c.position, c.position, -1, 1,
                                                     U(c.position == 0    ? "«"
                                                       : c.position == 13 ? "!"
                                                                          : " "),
                                                     false);
        EXPECT_TRUE(local) << c.signature;
        EXPECT_EQ(editeur.Journal(), c.journal) << c.signature << " " << c.position;
        EXPECT_EQ(editeur.TexteDevant(), c.texte) << c.signature << " " << c.position;
        // The agent changes its own buffer as well, so its positions still match the host's text;
        // the buffer is converted to UTF-8 for the comparison.
        EXPECT_EQ(std::string(
                      UniChaine(agent->DonneTampon(), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8)),
                  c.texte)
            << "the buffer follows";
    }
}

TEST(TexteurCarbon, TheVersionTenEditorSendsNothingForAnEmptyRange)
{
    Editeur editeur("R*ch", "10.1");
    editeur.Fenetres({{"Chat", 1, "Le chat dort.", ""}});
    auto agent = Agent(editeur, "R*ch");
    ASSERT_TRUE(agent->InitPourCorrecteur());
    editeur.Fenetres({{"Chat", 1, "Le chat dort.", ""}});
    agent->SelectionneIntervalle(4, 4, -1);
    EXPECT_EQ(editeur.Journal(), "");
    EXPECT_EQ(agent->monDebutSelection, 4);
    EXPECT_EQ(agent->maFinSelection, 4);
    // From 0 with an exclusive end, 3 to 7 is characters 4 to 7 for the host: «chat».
    agent->SelectionneIntervalle(3, 7, -1);
    EXPECT_EQ(editeur.Journal(), "slct 4 7\n") << "a range is selected, not highlighted";
}

TEST(TexteurCarbon, AfterAReplacementOneSelectionIsIgnored)
{
    Editeur editeur("BLTO", "2.0");
    editeur.Fenetres({{"Message", 5, "Le chat dort.", ""}}, 4, 7);
    auto agent = Agent(editeur, "BLTO");
    ASSERT_TRUE(agent->InitPourCorrecteur());
    editeur.Fenetres({{"Message", 5, "Le chat dort.", ""}}, 4, 7);
    // Replaces the host's own selection, characters 4 to 7, which is «chat».
    agent->RemplaceMot(U("chien"));
    EXPECT_FALSE(agent->EstSelectionPermise());
    // This call is swallowed, and in being so it allows the next one; the same call repeated then
    // reaches the host as characters 1 to 2.
    agent->SelectionneIntervalle(0, 2, -1);
    EXPECT_EQ(editeur.Journal(), "pusl chien\n") << "the first selection after it is not made";
    EXPECT_EQ(agent->monDebutSelection, 0) << "nor are the positions changed";
    EXPECT_TRUE(agent->EstSelectionPermise());
    agent->SelectionneIntervalle(0, 2, -1);
    EXPECT_EQ(editeur.Journal(), "pusl chien\npBgH 1 2\n");
    EXPECT_EQ(editeur.TexteDevant(), "Le chien dort.");
}

TEST(TexteurCarbon, ARangeMayBeCorrectedWhileTheHostStillHoldsItsText)
{
    Editeur editeur("R*ch", "8.0");
    editeur.Fenetres({{"Chat", 1, "Le chat dort.", ""}});
    auto agent = Agent(editeur, "R*ch");
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // The copy the agent compares the host's text with; set by hand here, as no corrector is
    // attached.
    agent->maCopieTexte = u"Le chat dort.";
    // The check is not silent: it highlights the range in the host, 3 to 7 becoming 4 7.
    EXPECT_TRUE(agent->PeutCorriger(3, 7, UniChaine()));
    EXPECT_EQ(editeur.Journal(), "pBgH 4 7\n");
    // The host's text changed under the range.
    editeur.Fenetres({{"Chat", 1, "Le chien dort.", ""}});
    EXPECT_FALSE(agent->PeutCorriger(3, 7, UniChaine()));
}

TEST(TexteurCarbon, TheToolsKeepTheSelectedText)
{
    Editeur editeur("TBB6", "3.0");
    editeur.Fenetres({{"Notes", 9, "Un joli chat.", ""}}, 4, 7, 0);
    auto agent = Agent(editeur, "TBB6");
    agent->TexteurExiste();
    UniChaine selection;
    agent->LisSelection(selection);
    EXPECT_EQ(std::string(selection.PreteCString(UniChaine::kCodageUTF8)), "joli");
    agent->MemoriseSelection(std::string(150, 'x').c_str());
    EXPECT_EQ(std::strlen(agent->DonneSelectionMemorisee()), TexteurCarbon::kTailleSelection);
    agent->MemoriseSelection("joli");
    // For the tools the buffer holds the memorised selection and not the window's text, so its end
    // is 4, the length of «joli».
    agent->InitPourOutils();
    EXPECT_EQ(agent->maFinSelection, 4);
    UniChaine bloc;
    agent->DonneBloc(0, 4, bloc);
    EXPECT_EQ(std::string(bloc.PreteCString(UniChaine::kCodageUTF8)), "joli");
    // "msng": nothing selected.
    editeur.Fenetres({{"Notes", 9, "Un joli chat.", ""}}, 4, 3, 0, true);
    agent->LisSelection(selection);
    EXPECT_TRUE(selection.EstVide());
}

TEST(TexteurCarbon, EachKindProbesItsWindowInItsOwnWay)
{
    struct Cas {
        const char* signature;
        const char* version;
        std::vector<FenetreEssai> apres;
        int sonde;
        bool mort;
        const char* journal;
    };
    const std::vector<FenetreEssai> memes = {{"Texte", 3, "Du texte.", ""}};
    // What counts as the same window differs by kind. For !Rch a new ID, 4 for 3, is enough to end
    // the document though the name is the same; for BLTO the ID is the same and the new name ends
    // it; for TBB6 the document's name counts, not the window's. Cmlt depends on the probe's
    // error, while ABCD is unmoved by it, as it does not read a character.
    for (const Cas& c : {
             // By the documents' windows' IDs, then the document selected.
             Cas{"!Rch", "4.0", memes, 0, false, "slct docu Texte\n"},
             Cas{"!Rch", "4.0", {{"Texte", 4, "Du texte.", ""}}, 0, true, ""},
             Cas{"R*ch", "9.0", memes, 0, false, "slct cwin Texte\n"},
             // By the window's index, then the window selected.
             Cas{"R*ch", "7.0", memes, 0, false, "slct cwin Texte\n"},
             Cas{"BLTO", "2.0", {{"Autre", 3, "Du texte.", ""}}, 0, true, ""},
             // By selecting the document.
             Cas{"TBB6", "3.0", memes, 0, false, "slct docu Texte\n"},
             Cas{"TBB6", "3.0", {{"Texte", 3, "Du texte.", "Autre"}}, 0, true, ""},
             // By reading a character.
             Cas{"Cmlt", "5.0", memes, 0, false, ""},
             Cas{"Cmlt", "5.0", memes, -1701, true, ""},
             Cas{"Cmlt", "5.0", memes, -1728, true, ""},
             // Another signature is served as kind 11.
             Cas{"ABCD", "1.0", memes, -1701, false, "slct cwin Texte\n"},
             Cas{"ABCD", "1.0", {}, 0, true, ""},
         }) {
        Editeur editeur(c.signature, c.version);
        editeur.Fenetres(memes);
        auto agent = Agent(editeur, c.signature);
        ASSERT_TRUE(agent->InitPourCorrecteur()) << c.signature;
        // Changes the host after the opening and empties the journal, so what is found there
        // afterwards comes from the probe alone.
        editeur.Fenetres(c.apres, 1, 0, c.sonde);
        EXPECT_EQ(agent->DocEstMort(), c.mort) << c.signature << " " << c.version << " " << c.sonde;
        EXPECT_EQ(editeur.Journal(), c.journal) << c.signature << " " << c.version;
    }
}

TEST(TexteurCarbon, TheFamilysPreparersNeedAWindowAndServeVersions300To399)
{
    EnregistreFamilleCarbon();
    Editeur editeur("Cmlt", "5.0");
    editeur.Fenetres({{"Brouillon", 2, "Un mot.", ""}}, 4, 6);
    EntreePreparateur e;
    ASSERT_TRUE(TrouvePreparateur(CodeQuatreCar("Cmlt"), e));
    EXPECT_EQ(e.code, 14);
    ContexteRequete ctx;
    ctx.signature = CodeQuatreCar("Cmlt");
    ctx.psn = editeur.Psn();
    ctx.sorte = 2;
    // Both ends of the range are included; 400 is the first version refused.
    for (long v : {300L, 399L}) {
        ctx.version = v;
        EXPECT_TRUE(e.regleVersion(ctx)) << v;
    }
    ctx.version = 400;
    EXPECT_FALSE(e.regleVersion(ctx));
    std::string cle;
    // The key is the name of the host's front window.
    ASSERT_TRUE(e.cle(ctx, cle));
    EXPECT_EQ(cle, "Brouillon");
    // The caller owns the agent the factory returns, hence the delete further down.
    AgentTexteur* agent = e.fabrique(ctx, cle);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->monCodeTexteur, 14);
    // Reads the host's selection into the agent: characters 4 to 6 of «Un mot.» are «mot».
    EXPECT_TRUE(e.avantCommande(agent, ctx));
    EXPECT_STREQ(static_cast<TexteurCarbon*>(agent)->DonneSelectionMemorisee(), "mot");
    delete agent;
    // No window: no key, no agent.
    editeur.Fenetres({});
    // The editor still runs here; having no window is enough to make the key fail.
    EXPECT_FALSE(e.cle(ctx, cle));
    for (const char* s : {"R*ch", "!Rch", "BLTO", "TBB6"}) {
        ASSERT_TRUE(TrouvePreparateur(CodeQuatreCar(s), e)) << s;
        EXPECT_EQ(e.code, TexteurCarbon::SortePourSignature(CodeQuatreCar(s)));
    }
}

}  // namespace
