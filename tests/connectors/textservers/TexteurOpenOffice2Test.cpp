// The office suite's agent against a fake document server of this process:
// box ends, the positions' clamps, block and selection reads, corrections,
// the document found gone and the return to the host.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/corrector/IAgentTexteur.h"
#include "connectors/textservers/TexteurOpenOffice2.h"
#include "platform/sys/Processus.h"
#include "tests/connectors/textservers/ServeursTexteEssai.h"

using namespace essaiserveurs;

namespace {

// The process hooks are replaced by lambdas that read this fixture's fields at each call, so a
// test can change the host's state midway, for instance by ending it. The helper then gives a
// ready agent linked to a fake document, with 4242 as its host process. Tests check the agent's
// positions and box ends, the requests in the server's log and the processes brought forward.
class OpenOffice2 : public EssaiServeurs {
protected:
    void SetUp() override
    {
        EssaiServeurs::SetUp();
        ProcessusHote::sExiste = [this](const plat::ProcessSerialNumber&) { return hoteVivant; };
        ProcessusHote::sAmeneDevant = [this](const plat::ProcessSerialNumber& psn) {
            devant.push_back(psn.lowLongOfPSN);
        };
        ProcessusHote::sSignature = [this](const plat::ProcessSerialNumber&) { return signature; };
        // Only the name X11 is answered; the number {0, 0} means that no such process was found.
        ProcessusHote::sTrouveParNomPaquet = [this](const std::string& nom) {
            return nom == "X11" ? x11 : plat::ProcessSerialNumber{0, 0};
        };
    }
    std::unique_ptr<TexteurOpenOffice2> Agent(const DocumentLocal& doc)
    {
        auto a = std::make_unique<TexteurOpenOffice2>(35, std::make_unique<ConnexionTexteurOo>(doc.Nom().c_str()));
        // Initialise comes after the link is made and looks at the host's signature and the X11
        // server, so a test sets those fields before asking for an agent.
        a->Initialise(plat::ProcessSerialNumber{0, 4242}, "Rapport.odt");
        return a;
    }

    bool hoteVivant = true;
    // 0 stands for a host without a signature.
    plat::OSType signature = plat::CodeQuatreCar("OOo2");
    plat::ProcessSerialNumber x11{0, 0};
    std::vector<std::uint32_t> devant;
};

TEST_F(OpenOffice2, TheBoxEndOfAPosition)
{
    // A null name gives an agent without a server, which is enough here since the box ends are set
    // by hand.
    TexteurOpenOffice2 a(35, std::make_unique<ConnexionTexteurOo>(static_cast<const char*>(nullptr)));
    // -1 means that no box end is known.
    EXPECT_EQ(a.DonnePosFinBoite(5), -1);
    a.MetsFinsBoites({12, 40, 97});
    // The answer is the first end strictly greater than the position: 39 gives 40, but 12 gives 40
    // and not 12. At or past the last end, as for 97 and 200, it is the last one. A negative
    // position falls in the first box.
    const struct {
        int position, fin;
    } cas[] = {{5, 12}, {12, 40}, {96, 97}, {97, 97}, {200, 97}, {-4, 12}, {0, 12}, {39, 40}};
    for (const auto& c : cas) EXPECT_EQ(a.DonnePosFinBoite(c.position), c.fin) << c.position;
    // Out of order as received: the first one greater.
    a.MetsFinsBoites({40, 12, 97});
    EXPECT_EQ(a.DonnePosFinBoite(13), 40);
    // No end is greater than 98, so the last in the list is taken.
    EXPECT_EQ(a.DonnePosFinBoite(98), 97);
}

TEST_F(OpenOffice2, TheBoxEndsOfAReply)
{
    // A number counts only once a comma closes it, so the 97 at the end of the first reply is
    // dropped. Zero, negative and unreadable entries are skipped without stopping the reading.
    // Spaces, a plus sign and trailing letters are tolerated, and a number too large is held at
    // INT32_MAX.
    const struct {
        const char16_t* reponse;
        std::vector<std::int32_t> fins;
    } cas[] = {{u"12,40,97", {12, 40}},
               {u"0,15,", {15}},
               {u"", {}},
               {u",,,", {}},
               {u"-5,3,x,7 ,", {3, 7}},
               {u" 8,+9,", {8, 9}},
               {u"99999999999,4,", {INT32_MAX, 4}},
               {u"12abc,", {12}}};
    for (const auto& c : cas)
        EXPECT_EQ(TexteurOpenOffice2::LisFinsBoites(U(c.reponse)), c.fins)
            << U(c.reponse).PreteCString(UniChaine::kCodageUTF8);
    // At most 65,536 ends.
    std::u16string longue;
    // 70,000 valid entries, more than the limit, so the excess must be left out.
    for (int i = 1; i <= 70000; ++i) longue += u"1,";
    EXPECT_EQ(TexteurOpenOffice2::LisFinsBoites(U(longue)).size(), TexteurOpenOffice2::kMaxFinsBoites);
}

TEST_F(OpenOffice2, ACorrectionMovesTheBoxEndsAtOrAfterItsEnd)
{
    DocumentLocal doc(u"0123456789abcdefghijklmnopqrstuvwxyz");
    auto a = Agent(doc);
    a->MetsFinsBoites({12, 14, 30});
    EXPECT_TRUE(a->CorrigeDansTexteur(10, 14, 14, 2, U(u"ABCDEF"), false));
    // The delta is 6 - 4 = 2. The end at 14, equal to the range's end, moves to 16 and 30 moves to
    // 32; 12 lies inside the replaced range and stays.
    EXPECT_EQ(a->DonneFinsBoites(), (std::vector<std::int32_t>{12, 16, 32}));
    ASSERT_EQ(doc.Lignes("corrigeDansTexteur:to:delta:with:").size(), 1u);
    EXPECT_EQ(doc.Lignes("corrigeDansTexteur:to:delta:with:")[0], "corrigeDansTexteur:to:delta:with: 10 14 2 ABCDEF");
    EXPECT_EQ(doc.document.texte, u"0123456789ABCDEFefghijklmnopqrstuvwxyz");
}

TEST_F(OpenOffice2, TheSelectionIsClampedToTheDocument)
{
    // The start is settled first: outside the document it becomes 0. The end is then compared with
    // it: below the start or beyond the document, it becomes the start. So 5 to 55 in 50 units
    // gives 5 to 5, where the browser's agent would stop at the document's end. An end equal to
    // the length is allowed.
    const struct {
        std::int32_t debut, fin, longueur;
        std::int32_t debutLu, finLu;
    } cas[] = {{-3, 8, 50, 0, 8}, {10, 4, 50, 10, 10}, {60, 70, 50, 0, 0},
               {60, 8, 50, 0, 8}, {5, 55, 50, 5, 5},   {0, 50, 50, 0, 50}};
    for (const auto& c : cas) {
        DocumentLocal doc(std::u16string(static_cast<std::size_t>(c.longueur), u'a'));
        doc.document.selDebut = c.debut;
        doc.document.selFin = c.fin;
        auto a = Agent(doc);
        a->SynchronisePositions();
        EXPECT_EQ(a->maFinDocument, c.longueur);
        EXPECT_EQ(a->monDebutSelection, c.debutLu) << c.debut << " " << c.fin;
        EXPECT_EQ(a->maFinSelection, c.finLu) << c.debut << " " << c.fin;
        // A text without a line break is a single box ending at the document's length.
        EXPECT_EQ(a->DonneFinsBoites(), (std::vector<std::int32_t>{c.longueur}));
    }
}

TEST_F(OpenOffice2, InToolsModeOnlyTheToolsReadThePositions)
{
    DocumentLocal doc(u"Une phrase.\nUne autre.");
    doc.document.selDebut = 4;
    doc.document.selFin = 10;
    auto a = Agent(doc);
    a->InitPourOutils();
    EXPECT_FALSE(a->DonneModeCorrecteur());
    // Unlike the browser's agent, this one keeps the selection in document positions.
    EXPECT_EQ(a->monDebutSelection, 4);
    EXPECT_EQ(a->maFinSelection, 10);
    EXPECT_TRUE(a->DonneFinsBoites().empty());
    EXPECT_TRUE(doc.Lignes("donneListePosFinBoite").empty());
    // Counting the requests before and after shows that SynchronisePositions asks nothing in tools
    // mode.
    const auto lus = doc.Lignes("donneFinDoc").size();
    a->SynchronisePositions();
    EXPECT_EQ(doc.Lignes("donneFinDoc").size(), lus);
    a->ReprendsPourCorrecteur();
    EXPECT_TRUE(a->DonneModeCorrecteur());
    // Going back to corrector mode reads the box ends without a separate synchronisation. The
    // first paragraph has 11 units and its line break, hence 12; the second adds 10, hence 22.
    EXPECT_EQ(a->DonneFinsBoites(), (std::vector<std::int32_t>{12, 22}));
}

TEST_F(OpenOffice2, TheSelectionsTextAndTheBlocks)
{
    DocumentLocal doc(u"0123456789abcdef");
    auto a = Agent(doc);
    a->SynchronisePositions();
    // Filled beforehand, so that an empty result shows the text was really cleared.
    UniChaine t = U(u"avant");
    a->DonneTexteSelectionnay(5, 5, t);
    EXPECT_TRUE(t.EstVide());
    // No host selection: the block.
    a->DonneTexteSelectionnay(2, 6, t);
    EXPECT_EQ(V(t), u"2345");
    // A host selection: its text, wherever the range is.
    doc.document.selDebut = 10;
    doc.document.selFin = 13;
    // The agent works from the positions it last read, so the new host selection counts only after
    // this call.
    a->SynchronisePositions();
    a->DonneTexteSelectionnay(0, 2, t);
    EXPECT_EQ(V(t), u"abc");
    // An empty range gives an empty text even when the host has a selection.
    a->DonneTexteSelectionnay(5, 5, t);
    EXPECT_TRUE(t.EstVide());
    // A block keeps fin − debut units.
    a->DonneBloc(3, 7, t);
    EXPECT_EQ(V(t), u"3456");
    // The range runs past the 16 units of the document, and what exists of it is returned.
    a->DonneBloc(14, 30, t);
    EXPECT_EQ(V(t), u"ef");
}

TEST_F(OpenOffice2, TheDocumentGoneAndTheDroppedLink)
{
    DocumentLocal doc(u"texte");
    auto a = Agent(doc);
    EXPECT_FALSE(a->DocEstMort());
    EXPECT_EQ(a->DonneRetourDeCharriot(), "\n");
    EXPECT_TRUE(a->PermetsRetourDeCharriot());
    // The server says so.
    doc.document.mort = true;
    EXPECT_TRUE(a->DocEstMort());
    // The server's word alone does not cut the link; only the loss of the host process does,
    // below.
    EXPECT_NE(a->DonneConnexion(), nullptr);
    doc.document.mort = false;
    // The host process gone: the link dropped.
    hoteVivant = false;
    EXPECT_TRUE(a->DocEstMort());
    EXPECT_EQ(a->DonneConnexion(), nullptr);
    hoteVivant = true;
    // Once dropped, the link is not made again, even if the host process is seen once more.
    EXPECT_TRUE(a->DocEstMort());
    // The line break learnt while the document was alive is still given. An agent that never
    // reached its server gives an empty one.
    EXPECT_EQ(a->DonneRetourDeCharriot(), "\n");
    EXPECT_FALSE(a->PermetsRetourDeCharriot());
    EXPECT_EQ(a->TailleBlocDeTexte(), 0);
    EXPECT_FALSE(a->PeutCorriger(0, 2, U(u"te")));
    const auto avant = doc.document.journal.size();
    a->SelectionneIntervalle(0, 2, -1);
    a->RemplaceMot(U(u"mot"));
    // An unchanged log shows that both calls above end quietly without sending anything.
    EXPECT_EQ(doc.document.journal.size(), avant);
}

TEST_F(OpenOffice2, ADocumentNobodyServesIsGone)
{
    auto a = std::make_unique<TexteurOpenOffice2>(35, std::make_unique<ConnexionTexteurOo>("ElvorinOpenOffice99"));
    a->Initialise(plat::ProcessSerialNumber{0, 4242}, "Rapport.odt");
    // The host process still counts as running here; the missing server is enough for the document
    // to be gone.
    EXPECT_TRUE(a->DocEstMort());
    a->SynchronisePositions();
    EXPECT_EQ(a->maFinDocument, 0);
    EXPECT_EQ(a->DonnePosFinBoite(3), -1);
    UniChaine t;
    a->DonneBloc(0, 4, t);
    EXPECT_TRUE(t.EstVide());
    EXPECT_EQ(a->DonneRetourDeCharriot(), "");
}

TEST_F(OpenOffice2, TheRangeCheckSendsTheLocalCopy)
{
    DocumentLocal doc(u"Il est arrivé a la gare.");
    auto a = Agent(doc);
    // The check sends the agent's own copy of the range for the server to compare with its text,
    // so the copy must be filled first.
    a->maCopieTexte = doc.document.texte;
    EXPECT_TRUE(a->PeutCorriger(14, 15, U(u"a")));
    // The text goes with a closing zero unit, which the log writes as \0.
    EXPECT_EQ(doc.Lignes("peutCorriger:to:with:").at(0), "peutCorriger:to:with: 14 15 a\\0");
    // The host text changed: refused.
    doc.document.texte[14] = u'à';
    // The copy still has a at position 14 while the host now has à, so the server finds a
    // difference.
    EXPECT_FALSE(a->PeutCorriger(14, 15, U(u"a")));
    // A range outside the copy: refused without asking.
    const auto avant = doc.Lignes("peutCorriger:to:with:").size();
    // The copy holds 24 units, so 20 to 30 runs past its end.
    EXPECT_FALSE(a->PeutCorriger(20, 30, U(u"gare")));
    EXPECT_FALSE(a->PeutCorriger(-1, 2, U(u"Il")));
    EXPECT_EQ(doc.Lignes("peutCorriger:to:with:").size(), avant);
}

TEST_F(OpenOffice2, ReturningToAHostWithoutSignatureNorX11)
{
    // Set before the agent is made, because Initialise reads it.
    signature = 0;
    DocumentLocal doc(u"texte");
    auto a = Agent(doc);
    EXPECT_EQ(a->DonneSignatureHote(), 0u);
    EXPECT_EQ(a->DonnePSNX11().lowLongOfPSN, 0u);
    a->RemplaceMot(U(u"mot"));
    // With neither a signature nor an X11 server, a replacement leaves this mark for the next
    // return.
    EXPECT_TRUE(a->DonneRetourSansActivation());
    gApplicationSuspendue.store(true);
    // This return uses up the mark: no process is brought forward, the suspended flag is cleared,
    // and only the next return activates the host.
    a->RetourneAuTexteur();
    EXPECT_TRUE(devant.empty());
    EXPECT_FALSE(gApplicationSuspendue.load());
    EXPECT_FALSE(a->DonneRetourSansActivation());
    a->RetourneAuTexteur();
    EXPECT_EQ(devant, (std::vector<std::uint32_t>{4242}));
    // The server is told of both returns, including the one without activation.
    EXPECT_EQ(doc.Lignes("retourneAuTexteur").size(), 2u);
}

TEST_F(OpenOffice2, ReturningToTheHostOrItsX11Server)
{
    // A signature: the host, and no mark after a replacement.
    {
        DocumentLocal doc(u"texte");
        auto a = Agent(doc);
        a->RemplaceMot(U(u"mot"));
        EXPECT_FALSE(a->DonneRetourSansActivation());
        a->RetourneAuTexteur();
        EXPECT_EQ(devant, (std::vector<std::uint32_t>{4242}));
    }
    // No signature, under X11: the X11 server.
    devant.clear();
    signature = 0;
    x11 = {0, 777};
    DocumentLocal doc(u"texte");
    auto a = Agent(doc);
    EXPECT_EQ(a->DonnePSNX11().lowLongOfPSN, 777u);
    a->RemplaceMot(U(u"mot"));
    // An X11 server is enough to avoid the mark, as a signature is.
    EXPECT_FALSE(a->DonneRetourSansActivation());
    a->RetourneAuTexteur();
    EXPECT_EQ(devant, (std::vector<std::uint32_t>{777}));
}

// A process whose program lives in a bundle named «X11» without a
// signature, in the process table for the time of the test.
class ProcessusX11 {
public:
    // Builds a small bundle around a copy of the sleep program and starts it. The process number
    // stays 0 if the folder cannot be made or the program cannot be started, and the test checks
    // for that before going on.
    ProcessusX11()
    {
        // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
        char modele[] = "/tmp/elvorin-x11-XXXXXX";
        if (mkdtemp(modele) == nullptr) return;
        monDossier = modele;
        const std::filesystem::path macos = monDossier / "X11.app/Contents/MacOS";
        std::filesystem::create_directories(macos);
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the program starts.
        std::ofstream(monDossier / "X11.app/Contents/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
               "\t<key>CFBundleName</key>\n\t<string>X11</string>\n</dict>\n</plist>\n";
        const std::filesystem::path programme = macos / "x11-essai";
        // A real copy, so that the executable's path lies inside the bundle.
        std::filesystem::copy_file("/bin/sleep", programme);
        const std::string chemin = programme.string();
        char* argv[] = {const_cast<char*>(chemin.c_str()), const_cast<char*>("60"), nullptr};
        if (posix_spawn(&monPid, chemin.c_str(), nullptr, nullptr, argv, environ) != 0) monPid = 0;
        // Until the program runs from its bundle.
        for (int i = 0; i < 200 && monPid > 0; ++i) {
            plat::DescriptionProcessus d;
            // The wait ends when the process reports the bundle's path as its own. It lasts at
            // most 200 turns of 5 ms, about one second of sleep.
            if (plat::DecrisProcessus(monPid, d, false) && d.cheminExecutable == chemin) break;
            usleep(5000);
        }
    }
    ~ProcessusX11()
    {
        // The test on 0 matters: kill with process number 0 would signal this test program's whole
        // process group.
        if (monPid > 0) {
            kill(monPid, SIGKILL);
            // Collects the killed child, so that it does not stay in the process table as a
            // zombie.
            waitpid(monPid, nullptr, 0);
        }
        // With an error code remove_all reports a failed removal instead of throwing, which a
        // destructor must not do.
        std::error_code ec;
        if (!monDossier.empty()) std::filesystem::remove_all(monDossier, ec);
    }
    pid_t Pid() const { return monPid; }

private:
    std::filesystem::path monDossier;
    pid_t monPid = 0;
};

TEST_F(OpenOffice2, TheX11ServerIsFoundByItsBundleName)
{
    // Puts the real process lookups back in place of the fixture's lambdas, since this test
    // searches the real process table.
    ProcessusHote::Reinitialise();
    // This test program is in no bundle.
    EXPECT_EQ(ProcessusHote::NomPaquet(getpid()), "");
    EXPECT_EQ(ProcessusHote::sTrouveParNomPaquet("X11").lowLongOfPSN, 0u);
    // This local hides the fixture's field of the same name for the rest of the test.
    ProcessusX11 x11;
    ASSERT_GT(x11.Pid(), 0);
    EXPECT_EQ(ProcessusHote::NomPaquet(x11.Pid()), "X11");
    EXPECT_EQ(ProcessusHote::sTrouveParNomPaquet("X11").lowLongOfPSN, static_cast<std::uint32_t>(x11.Pid()));
    EXPECT_EQ(ProcessusHote::sTrouveParNomPaquet("X12").lowLongOfPSN, 0u);
    // A host without signature: the X11 server found, brought forward.
    ProcessusHote::sSignature = [](const plat::ProcessSerialNumber&) { return plat::OSType{0}; };
    // Recorded again instead of carried out, since the reset above also removed the fixture's
    // hook.
    ProcessusHote::sAmeneDevant = [this](const plat::ProcessSerialNumber& psn) { devant.push_back(psn.lowLongOfPSN); };
    TexteurOpenOffice2 a(35, std::make_unique<ConnexionTexteurOo>(static_cast<const char*>(nullptr)));
    a.Initialise(plat::ProcessSerialNumber{0, 4242}, "Rapport.odt");
    EXPECT_EQ(a.DonnePSNX11().lowLongOfPSN, static_cast<std::uint32_t>(x11.Pid()));
    a.RetourneAuTexteur();
    EXPECT_EQ(devant, (std::vector<std::uint32_t>{static_cast<std::uint32_t>(x11.Pid())}));
    // A host with a signature does not look for it.
    ProcessusHote::sSignature = [](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("OOo2"); };
    // A second Initialise on the same agent clears the X11 process found by the first.
    a.Initialise(plat::ProcessSerialNumber{0, 4242}, "Rapport.odt");
    EXPECT_EQ(a.DonnePSNX11().lowLongOfPSN, 0u);
}

}  // namespace
