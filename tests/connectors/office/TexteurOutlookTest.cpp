// The office mail program's agent of the tools against the fake mail
// program: the word of the request or of the window's selection, the
// message window selected to tell whether it lives, the program's selection
// replaced by the chosen word (with the selection's trailing space), and
// nothing read or written otherwise; and its preparer in the request
// server: the versions it accepts, the corrector left to the message's
// document link.

#include "connectors/office/TexteurOutlook.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "connectors/core/TablePreparateurs.h"
#include "connectors/core/UtilAE.h"
#include "tests/connectors/office/CourrielleurEssai.h"

namespace {

using courrielleur_essai::Courrielleur;
using plat::CodeQuatreCar;

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// The window's name as the request gives it (Mac Roman).
const char* const kFenetre = "R\x8Eponse \x88 Paul";

AppleEvent Requete(const std::string& mot)
{
    AppleEvent e = AEDesc::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("Syno"), AEDesc());
    e.MetsParametre(CodeQuatreCar("mot "), AEDesc::Texte(plat::typeChar, mot));
    return e;
}

class TexteurOutlookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        courrielleur.Fenetres({{"Boîte de réception"}, {"Réponse à Paul"}});
        agent.Initialise(courrielleur.Psn(), kFenetre);
    }
    Courrielleur courrielleur;
    std::unique_ptr<TexteurOutlook> neuf = std::make_unique<TexteurOutlook>();
    TexteurOutlook& agent = *neuf;
};

TEST_F(TexteurOutlookTest, TheMessageWindowLivesWhileItCanBeSelected)
{
    EXPECT_EQ(agent.monCodeTexteur, TexteurOutlook::kCodeTexteur);
    EXPECT_EQ(agent.DonneNomDocument(), kFenetre);
    EXPECT_FALSE(agent.DocEstMort());
    EXPECT_EQ(courrielleur.Journal(), "slct Réponse à Paul\n");
    // The window closed: dead.
    courrielleur.Fenetres({{"Boîte de réception"}});
    EXPECT_TRUE(agent.DocEstMort());
    // The program gone: dead.
    TexteurOutlook orphelin;
    orphelin.Initialise({0, 0x7FFFFFF0u}, "Réponse");
    EXPECT_TRUE(orphelin.DocEstMort());
}

TEST_F(TexteurOutlookTest, TheReplacementKeepsTheSelectionsTrailingSpace)
{
    struct Cas {
        const char* selection;
        const char* attendu;
    };
    for (const Cas& c : {Cas{"maison ", "actv\nsele demeure \n"}, Cas{"maison", "actv\nsele demeure\n"},
                         Cas{"", "actv\nsele demeure\n"}}) {
        courrielleur.Fenetres({{"Réponse à Paul"}});
        agent.MetsMot(c.selection, static_cast<int>(std::strlen(c.selection)));
        agent.RemplaceMot(U("demeure"));
        EXPECT_EQ(courrielleur.Journal(), c.attendu) << "«" << c.selection << "»";
    }
    // Accented: the program gets the Mac Roman text.
    courrielleur.Fenetres({{"Réponse à Paul"}});
    agent.MetsMot("", 0);
    agent.RemplaceMot(U("été"));
    EXPECT_EQ(courrielleur.Journal(), "actv\nsele été\n");
}

TEST_F(TexteurOutlookTest, TheWordComesWithTheRequestOrTheModule)
{
    // The request's word: at most 99 bytes.
    agent.LisMotRequete(Requete("maison"));
    EXPECT_STREQ(agent.DonneMotSelectionne(), "maison");
    agent.LisMotRequete(Requete(std::string(150, 'a')));
    EXPECT_EQ(std::string(agent.DonneMotSelectionne()), std::string(99, 'a'));
    // Without the parameter the toolkit's error reaches the caller, the
    // word emptied.
    AppleEvent sans = AEDesc::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("Syno"), AEDesc());
    EXPECT_THROW(agent.LisMotRequete(sans), OSErr);
    EXPECT_STREQ(agent.DonneMotSelectionne(), "");
    // The module's word: at most 100 bytes.
    const std::string long_(150, 'b');
    agent.MetsMot(long_.c_str(), static_cast<int>(long_.size()));
    EXPECT_EQ(std::string(agent.DonneMotSelectionne()), std::string(100, 'b'));
    agent.MetsMot("chat", 2);
    EXPECT_STREQ(agent.DonneMotSelectionne(), "ch");
    agent.MetsMot(nullptr, 5);
    EXPECT_STREQ(agent.DonneMotSelectionne(), "");
}

TEST_F(TexteurOutlookTest, NothingIsReadNorWritten)
{
    courrielleur.Fenetres({{"Réponse à Paul"}});
    UniChaine texte = U("avant");
    agent.SynchronisePositions();
    agent.DonneBloc(0, 10, texte);
    EXPECT_EQ(texte, U("avant"));
    EXPECT_TRUE(agent.PeutCorriger(0, 5, U("autre")));
    EXPECT_FALSE(agent.CorrigeDansTexteur(0, 5, 5, 0, U("texte"), false));
    agent.SelectionneIntervalle(0, 5, -1);
    EXPECT_EQ(courrielleur.Journal(), "");
}

// The preparer in the table: the tools of versions [400, 500) get the agent
// on the request's window with the request's word; the corrector, and a
// request through the agent application before it is served, get none;
// served, the window's selected text is the word.
TEST_F(TexteurOutlookTest, ThePreparerBuildsTheAgentOfTheTools)
{
    EnregistreFamilleOutlook();
    EntreePreparateur entree;
    ASSERT_TRUE(TrouvePreparateur(CodeQuatreCar("OPIM"), entree));
    EXPECT_EQ(entree.code, TexteurOutlook::kCodeTexteur);
    ContexteRequete ctx;
    ctx.signature = CodeQuatreCar("OPIM");
    ctx.psn = courrielleur.Psn();
    struct Version {
        long version;
        bool agent, accepte;
    };
    for (const Version v : {Version{399, false, false}, Version{400, false, true}, Version{499, false, true},
                            Version{500, false, false}, Version{300, true, true}}) {
        ctx.version = v.version;
        ctx.accepteeParAgent = v.agent;
        EXPECT_EQ(entree.regleVersion(ctx), v.accepte) << v.version;
    }
    const AppleEvent requete = Requete("maison");
    ctx.evenement = &requete;
    ctx.accepteeParAgent = false;
    ctx.version = 450;
    ctx.sorte = 2;
    std::unique_ptr<AgentTexteur> outils(entree.fabrique(ctx, kFenetre));
    auto* outlook = dynamic_cast<TexteurOutlook*>(outils.get());
    ASSERT_NE(outlook, nullptr);
    EXPECT_STREQ(outlook->DonneMotSelectionne(), "maison");
    EXPECT_EQ(outlook->DonneNomDocument(), kFenetre);
    // The corrector: none.
    ctx.sorte = 1;
    EXPECT_EQ(entree.fabrique(ctx, kFenetre), nullptr);
    // Through the agent application: none while the event is handled...
    ctx.sorte = 3;
    ctx.version = 300;
    ctx.accepteeParAgent = true;
    EXPECT_EQ(entree.fabrique(ctx, kFenetre), nullptr);
    // ...one when it is served, with the window's selected text.
    ctx.evenement = nullptr;
    ctx.texte = "été ";
    std::unique_ptr<AgentTexteur> servi(entree.fabrique(ctx, kFenetre));
    ASSERT_NE(servi, nullptr);
    EXPECT_STREQ(servi->DonneMotSelectionne(), "\x8E\x74\x8E ");
    // A request without its word: none.
    const AppleEvent sans = AEDesc::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("Syno"), AEDesc());
    ctx.evenement = &sans;
    ctx.version = 450;
    EXPECT_EQ(entree.fabrique(ctx, kFenetre), nullptr);
}

}  // namespace
