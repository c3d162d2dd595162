// Tests of the program elvorin-pair started as a browser starts it: its
// arguments, pipes on its standard input and output, and its relay server
// reached by name in a services folder of the test's own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "connectors/peers/CanalPair.h"
#include "connectors/peers/ReponsePair.h"
#include "hostplugins/navigateur/MessagesNatifs.h"
#include "platform/foundation/JSON.h"
#include "platform/ipc/ConnexionIPC.h"
#include "tests/hostplugins/navigateur/ExtensionScriptee.h"

namespace {

using navigateur::MessagesNatifs;
using plat::ValeurIPC;
using namespace std::chrono_literals;

// Starts the real pair program as a child process and drives it from two sides: framed JSON on its
// standard input and output, as a browser would, and IPC calls to the server it opens by name.
// Each fixture points XDG_RUNTIME_DIR at a fresh temporary folder before the child is forked, so
// the child inherits it and the test looks up server names in the same place. The first tests talk
// to the pipes by hand, while the later ones let ExtensionScriptee hold a page and answer from its
// own thread. Nothing signals that a server is ready, so the helpers poll with a limit.
class Programme : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::signal(SIGPIPE, SIG_IGN);
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a string
        // literal.
        char modele[] = "/tmp/elvorin-pair-essai-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        dossier = modele;
        ::setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
    }
    void TearDown() override
    {
        // The guard matters: kill with pid -1 would signal every process the user may signal.
        // AttendsFin puts pid back to -1 once the child is reaped, so only a child still running
        // gets here.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        for (int fd : {entree, sortie})
            if (fd >= 0) ::close(fd);
        std::filesystem::remove_all(dossier);
    }
    // Forks and executes the program with one pipe on its standard input and another on its
    // output. ASSERT in a helper leaves only the helper, so a failure here marks the test as
    // failed but its body goes on.
    void Lance(const char* programme, std::vector<std::string> arguments)
    {
        int versProgramme[2], versTest[2];
        // Close-on-exec drops the original pipe ends in the child at execv, while the dup2 copies
        // on descriptors 0 and 1 stay open. Without it the child would keep a write end of its own
        // input and would not see end of file when the test closes entree.
        ASSERT_EQ(::pipe2(versProgramme, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(versTest, O_CLOEXEC), 0);
        pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::dup2(versProgramme[0], STDIN_FILENO);
            ::dup2(versTest[1], STDOUT_FILENO);
            // argv holds pointers into programme and arguments, which stay alive in the child
            // until execv replaces it. The list must end with a null pointer. If execv fails,
            // _exit(127) leaves without running the test process's exit handlers, and AttendsFin
            // reports 127.
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(programme));
            for (auto& a : arguments) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(programme, argv.data());
            ::_exit(127);
        }
        ::close(versProgramme[0]);
        ::close(versTest[1]);
        // The child's ends were just closed on this side, so a read on sortie gives end of file
        // once the program has gone instead of blocking.
        entree = versProgramme[1];
        sortie = versTest[0];
    }
    void Envoie(const std::string& json)
    {
        const std::string trame = MessagesNatifs::Trame(json);
        // One write is enough for the short frames used here; a partial write counts as a failure
        // and is not resumed.
        ASSERT_EQ(::write(entree, trame.data(), trame.size()), static_cast<ssize_t>(trame.size()));
    }
    // The next message the program writes, within 5 s ("" when none).
    std::string Recois()
    {
        std::string lu;
        std::uint32_t n = 0;
        // A frame is a 4-byte length in the machine's byte order, then that many bytes of JSON. A
        // missing length and a text cut short both give "".
        if (!LisExactement(reinterpret_cast<char*>(&n), 4)) return "";
        lu.resize(n);
        if (!LisExactement(lu.data(), n)) return "";
        return lu;
    }
    // Fills the buffer with exactly n bytes, looping because a pipe may return fewer than asked.
    // The 5000 ms limit starts again at each poll, and n equal to 0 succeeds without reading.
    bool LisExactement(char* tampon, std::size_t n)
    {
        std::size_t lus = 0;
        while (lus < n) {
            pollfd p{sortie, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) return false;
            const ssize_t r = ::read(sortie, tampon + lus, n - lus);
            // 0 is end of file and a negative value an error; in both cases the bytes already read
            // are given up.
            if (r <= 0) return false;
            lus += static_cast<std::size_t>(r);
        }
        return true;
    }
    // The program opens its server some time after it reads the call that asks for it, so the
    // connection is retried: 250 tries 20 ms apart, about 5 s, then null.
    std::unique_ptr<plat::ConnexionIPC> AttendsServeur(const std::string& nom)
    {
        for (int i = 0; i < 250; ++i) {
            if (auto c = plat::ConnexionIPC::Connecte(nom)) return c;
            std::this_thread::sleep_for(20ms);
        }
        return nullptr;
    }
    // Returns the program's exit code, -1 if a signal ended it, or -2 if it is still running after
    // about 5 s. WNOHANG keeps waitpid from blocking, so a program that hangs fails the test and
    // is left for TearDown to kill.
    int AttendsFin()
    {
        for (int i = 0; i < 250; ++i) {
            int statut = 0;
            if (::waitpid(pid, &statut, WNOHANG) == pid) {
                // The child is reaped and its number may be reused by the system, so TearDown must
                // not signal it.
                pid = -1;
                return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
            }
            std::this_thread::sleep_for(20ms);
        }
        return -2;
    }

    std::string dossier;
    // -1 means there is no child to kill or reap.
    pid_t pid = -1;
    // Write end of the program's standard input; closing it is how the test plays the browser
    // going away.
    int entree = -1;
    int sortie = -1;
};

TEST_F(Programme, UneAutreExtensionEstRefusee)
{
    Lance(ELVORIN_PAIR, {"chrome-extension://aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa/"});
    EXPECT_EQ(AttendsFin(), 1);
    char c;
    // Reading 0 bytes means end of file with nothing written before it. The check comes after
    // AttendsFin, so the read cannot block on a live program.
    EXPECT_EQ(::read(sortie, &c, 1), 0);
}

TEST_F(Programme, LaRouteRelaisDeChromium)
{
    Lance(ELVORIN_PAIR, {"chrome-extension://bcmfeikeanckpmlilncgingfkagknaml/"});
    // What is not a function, or not JSON, is passed over.
    Envoie(R"({"fonction":"inconnue"})");
    Envoie("pas du JSON");
    Envoie(R"({"fonction":"InitialiseInterfaceProxy_c","arguments":["navigateur"]})");
    // A connection here also shows that the two unusable messages before the call did not end the
    // program.
    auto serveur = AttendsServeur("ElvorinGoogleChrome");
    ASSERT_TRUE(serveur);
    // The two integers of the call come out as _d2I and _d2W: 4 and 9 go in, and the same 4 and 9
    // are expected in the message below.
    ASSERT_EQ(serveur->EnvoieSansReponse("selectionneIntervalle:to:", {ValeurIPC::Entier32(4), ValeurIPC::Entier32(9)}),
              plat::StatutIPC::Reussi);
    EXPECT_EQ(Recois(), R"({"message":"_d7l","_d2I":4,"_d2W":9})");
    serveur->EnvoieSansReponse("remplaceMot:", {ValeurIPC::Utf16(u"a\"b\\c\nd")});
    // The expected text is a raw string, so it shows the JSON escapes themselves: the quote, the
    // backslash and the line feed must each leave as a two-character escape.
    EXPECT_EQ(Recois(), R"({"message":"_d7z","_d4d":"a\"b\\c\nd"})");

    Envoie(R"({"fonction":"ReponseSynchronisePositions_c","arguments":["Il écrit son 19ème carnet.","",0,0,26]})");
    // The script's answer is in the proxy once the program has read it.
    ValeurIPC bloc;
    // The answer sent above is not acknowledged, so the block is asked for again until it matches,
    // at most 100 times 20 ms apart. In the 26-character text "19ème" starts at 13 and ends before
    // 18, counted in UTF-16 units and not in UTF-8 bytes.
    for (int i = 0; i < 100 && bloc.EnUtf16() != u"19ème"; ++i) {
        std::this_thread::sleep_for(20ms);
        std::vector<ValeurIPC> plage = {ValeurIPC::Entier32(13), ValeurIPC::Entier32(18)};
        serveur->Appelle("donneBloc:to:", plage, &bloc);
    }
    EXPECT_EQ(bloc.EnUtf16(), u"19ème");

    // The browser closing the port ends the program and its server.
    ::close(entree);
    // Stops TearDown from closing the same descriptor number a second time.
    entree = -1;
    EXPECT_EQ(AttendsFin(), 0);
    EXPECT_FALSE(plat::ConnexionIPC::Connecte("ElvorinGoogleChrome"));
}

// One DonneEtat call brings two messages in a fixed order, the state and then the menu, so the two
// Recois calls cannot be swapped.
TEST_F(Programme, LEtatEtLeMenuDesOutilsRepondentADonneEtat)
{
    Lance(ELVORIN_PAIR_FIREFOX, {dossier + "/fr.elvorin.pair.firefox.json", "connecteur@elvorin.fr"});
    Envoie(R"({"fonction":"DonneEtat","arguments":[]})");
    // No application installed here: no version, not reached.
    EXPECT_EQ(Recois(), R"({"message":"etat","version":"","application":false})");
    const auto menu = plat::JSON::Lis(Recois());
    ASSERT_TRUE(menu.has_value());
    // Cherche gives null for a missing key, so this must stop the test before the pointer is
    // dereferenced below.
    ASSERT_NE(menu->Cherche("elements"), nullptr);
    const auto& elements = menu->Cherche("elements")->DonneTableau();
    // The default menu shows the corrector and the entries of the last
    // chosen dictionary and guide; its other items are hidden and left out.
    std::vector<std::string> lus;
    // Each entry is written back to JSON so that a mismatch prints readable text. An entry that
    // cannot be written becomes "" and fails the comparison.
    for (const auto& e : elements) lus.push_back(plat::JSON::Ecris(e).value_or(""));
    EXPECT_EQ(lus, (std::vector<std::string>{
                       R"({"niveau":1,"nom":"Correcteur","code":"C0","groupe":""})",
                       R"({"niveau":1,"nom":"Dictionnaires","code":"D0","groupe":""})",
                       R"({"niveau":1,"nom":"Guides","code":"G0","groupe":""})",
                   }));
}

// The same opening call as on the Chromium road, with another program and argument, must give a
// server under another name. A selector without arguments becomes a message holding nothing but
// its code.
TEST_F(Programme, LeCourrielleurPrendSonNom)
{
    Lance(ELVORIN_PAIR_THUNDERBIRD, {dossier + "/fr.elvorin.pair.thunderbird.json", "connecteur@elvorin.fr"});
    Envoie(R"({"fonction":"InitialiseInterfaceProxy_c","arguments":["courrielleur"]})");
    auto serveur = AttendsServeur("ElvorinThunderbird");
    ASSERT_TRUE(serveur);
    serveur->EnvoieSansReponse("rompsLienTexteur", {});
    EXPECT_EQ(Recois(), R"({"message":"_d7p"})");
}

// ---- The Firefox road, with the scripted extension.

class RouteComposant : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-pair-firefox-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        dossier = modele;
        ::setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
        // An application of version 7.6 installed: its data folder's
        // bundle information.
        Installe(VersionElvorin());
        // Starts last because the child copies the environment at the fork: XDG_RUNTIME_DIR and
        // the ELVORIN_DATA set by Installe must already be in place.
        extension = std::make_unique<essai::ExtensionScriptee>(
            ELVORIN_PAIR_FIREFOX,
            std::vector<std::string>{dossier + "/fr.elvorin.pair.firefox.json", "connecteur@elvorin.fr"});
        ASSERT_TRUE(extension->Demarree());
    }
    void TearDown() override
    {
        // Destroying the object closes the program's input and waits for it to end, so the folder
        // is removed only after the program has stopped using it.
        extension.reset();
        ::unsetenv("ELVORIN_DATA");
        std::filesystem::remove_all(dossier);
    }
    // Called from SetUp and not from a constructor, so a derived fixture's override takes effect.
    virtual std::string VersionElvorin() const { return "7.6.0"; }
    void Installe(const std::string& version)
    {
        std::filesystem::create_directories(dossier + "/donnees");
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before any program starts.
        std::ofstream(dossier + "/donnees/Info.plist")
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleVersion</key><string>" << version
            << "</string></dict></plist>";
        ::setenv("ELVORIN_DATA", (dossier + "/donnees").c_str(), 1);
    }
    std::unique_ptr<plat::ConnexionIPC> AttendsServeur(const std::string& nom)
    {
        for (int i = 0; i < 250; ++i) {
            if (auto c = plat::ConnexionIPC::Connecte(nom)) {
                // The limits must exceed the 2 s the program itself waits for a silent script;
                // otherwise the call would fail here before the program's fallback answer came.
                c->MetsDelais(5000ms, 5000ms);
                return c;
            }
            std::this_thread::sleep_for(20ms);
        }
        return nullptr;
    }
    // Expects the call to succeed and names the selector if it does not. The test then goes on
    // with whatever the result holds, so a value check may fail as well.
    ValeurIPC Appelle(plat::ConnexionIPC& c, const std::string& selecteur, std::vector<ValeurIPC> arguments = {})
    {
        ValeurIPC resultat;
        EXPECT_EQ(c.Appelle(selecteur, arguments, &resultat), plat::StatutIPC::Reussi) << selecteur;
        return resultat;
    }

    std::string dossier;
    std::unique_ptr<essai::ExtensionScriptee> extension;
};

TEST_F(RouteComposant, LaFenetreEstLueEtCorrigeeParSonServeur)
{
    ASSERT_TRUE(
        extension->Envoie(R"({"fonction":"LanceOutilSurFenetre","arguments":["Ma page","F-1-0",null,"Correcteur"]})"));
    ASSERT_TRUE(extension->AttendsRequetes(1));
    EXPECT_EQ(extension->Journal()[0],
              R"({"message":"_d58","ID":"ElvorinFirefox-1-0","ouvrage":"Correcteur","fenetre":"F-1-0","numero":1})");
    auto serveur = AttendsServeur("ElvorinFirefox-1-0");
    ASSERT_TRUE(serveur);
    EXPECT_EQ(Appelle(*serveur, "synchronisePositions").EnEntier32(), 1);
    // The page text is 25 characters long, with "19ème" at 12 to 17, end excluded.
    EXPECT_EQ(Appelle(*serveur, "donneFinDoc").EnEntier32(), 25);
    EXPECT_EQ(Appelle(*serveur, "donneBloc:to:", {ValeurIPC::Entier32(12), ValeurIPC::Entier32(17)}).EnUtf16(),
              u"19ème");
    // The third number is the change in length: "19e" has 3 characters and replaces 5, hence -2,
    // and the end of the document goes from 25 to 23.
    EXPECT_EQ(
        Appelle(*serveur, "corrigeDansTexteur:to:delta:with:",
                {ValeurIPC::Entier32(12), ValeurIPC::Entier32(17), ValeurIPC::Entier32(-2), ValeurIPC::Utf16(u"19e")})
            .EnEntier32(),
        1);
    EXPECT_EQ(extension->SurPage([](essai::ScriptFactice& p) { return p.texte; }), u"Il a vu son 19e carnet.");
    EXPECT_EQ(Appelle(*serveur, "donneFinDoc").EnEntier32(), 23);
    const auto journal = extension->Journal();
    ASSERT_GE(journal.size(), 4u);
    // The correction is request 4, after the opening, the synchronisation and the block. It is
    // still the last one although donneFinDoc was called since, so that call asks the page
    // nothing.
    EXPECT_EQ(journal.back(), R"({"message":"_d7B","_d2I":12,"_d2W":17,"_d4d":"19e","fenetre":"F-1-0","numero":4})");

    // The window closing: the document is gone for the application.
    ASSERT_TRUE(extension->Envoie(R"({"fonction":"Desinitialise","arguments":["","F-1-0",null]})"));
    int mort = 0;
    // The extension's call has no reply to wait for, so the state is polled for about 2 s.
    for (int i = 0; i < 100 && mort != 1; ++i) {
        mort = Appelle(*serveur, "docEstMort").EnEntier32();
        if (mort != 1) std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(mort, 1);
}

TEST_F(RouteComposant, UneLettreCyrilliqueRevientDuBlocEnCode7DeMemeLongueur)
{
    // The page's text through the program's window server: letters Mac
    // Roman lacks come back one character 7 each, the others as they are.
    extension->SurPage([](essai::ScriptFactice& p) { return p.texte = u"Il a lu «Слово» et «Ёж» hier."; });
    ASSERT_TRUE(
        extension->Envoie(R"({"fonction":"LanceOutilSurFenetre","arguments":["Ma page","F-1-0",null,"Correcteur"]})"));
    auto serveur = AttendsServeur("ElvorinFirefox-1-0");
    ASSERT_TRUE(serveur);
    EXPECT_EQ(Appelle(*serveur, "synchronisePositions").EnEntier32(), 1);
    EXPECT_EQ(Appelle(*serveur, "donneFinDoc").EnEntier32(), 29);
    // Positions count from 0 with the end excluded. The first word fills 9 to 14, its guillemets
    // sit at 8 and 14, and the second word fills 20 to 22, so {21, 22} cuts it in half. Guillemets
    // exist in Mac Roman and come back unchanged.
    const std::vector<std::pair<std::pair<int, int>, std::u16string>> cas = {
        {{9, 14}, u"\a\a\a\a\a"}, {{8, 15}, u"«\a\a\a\a\a»"}, {{0, 29}, u"Il a lu «\a\a\a\a\a» et «\a\a» hier."},
        {{21, 22}, u"\a"},        {{0, 8}, u"Il a lu "},
    };
    for (const auto& [plage, attendu] : cas) {
        const ValeurIPC bloc =
            Appelle(*serveur, "donneBloc:to:", {ValeurIPC::Entier32(plage.first), ValeurIPC::Entier32(plage.second)});
        EXPECT_EQ(bloc.EnUtf16(), attendu) << plage.first << "-" << plage.second;
        // One character for one keeps an offset in the block valid as an offset in the page.
        EXPECT_EQ(bloc.EnUtf16().size(), static_cast<std::size_t>(plage.second - plage.first));
    }
}

TEST_F(RouteComposant, UnScriptQuiNeRepondPasNeBloquePasLeServeur)
{
    ASSERT_TRUE(
        extension->Envoie(R"({"fonction":"LanceOutilSurFenetre","arguments":["Ma page","F-2-1",null,"Correcteur"]})"));
    // The window is F-2-1 yet the server's name ends in 1-0, so the name does not copy the
    // window's identifier.
    auto serveur = AttendsServeur("ElvorinFirefox-1-0");
    ASSERT_TRUE(serveur);
    // Done while the script still answers: it gives the program the text it falls back on once the
    // script goes silent.
    Appelle(*serveur, "synchronisePositions");
    extension->SurPage([](essai::ScriptFactice& p) { return p.mode = essai::ScriptFactice::Mode::kJamais; });
    const auto debut = std::chrono::steady_clock::now();
    // The block of the last synchronisation, after the wait of 2 s.
    EXPECT_EQ(Appelle(*serveur, "donneBloc:to:", {ValeurIPC::Entier32(0), ValeurIPC::Entier32(2)}).EnUtf16(), u"Il");
    const auto duree = std::chrono::steady_clock::now() - debut;
    // The lower bound leaves 100 ms of margin under the 2 s wait; the upper one stays below the
    // client's own 5 s limit.
    EXPECT_GE(duree, 1900ms);
    EXPECT_LT(duree, 4000ms);
    // An opening without a field: its code, no server for that window.
    extension->SurPage([](essai::ScriptFactice& p) {
        // The script must answer again, or the opening below would get no code at all.
        p.mode = essai::ScriptFactice::Mode::kAussitot;
        return p.codeOuverture = 4;
    });
    ASSERT_TRUE(extension->Envoie(R"({"fonction":"LanceOutilSurFenetre","arguments":["","F-3-0",null,"Correcteur"]})"));
    // The journal also keeps requests left unanswered: the opening, the synchronisation, the
    // block, then this second opening make four.
    ASSERT_TRUE(extension->AttendsRequetes(4));
    // Leaves time for the code to reach the program; checking at once could miss a server opened
    // late.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(plat::ConnexionIPC::Connecte("ElvorinFirefox-2-0"));
}

class RouteComposantAncienne : public RouteComposant {
protected:
    std::string VersionElvorin() const override { return "7.5"; }
};

TEST_F(RouteComposantAncienne, UnOutilRefuseEstSignaleALExtension)
{
    // The application installed is too old for the tools: no opening asked,
    // no window server, and the extension told why.
    ASSERT_TRUE(
        extension->Envoie(R"({"fonction":"LanceOutilSurFenetre","arguments":["Ma page","F-1-0",null,"Correcteur"]})"));
    ASSERT_TRUE(extension->AttendsRequetes(1));
    // The refusal is the first message and has no numero: it informs the extension and expects no
    // answer.
    EXPECT_EQ(extension->Journal()[0],
              R"({"message":"echecOutil","ouvrage":"Correcteur","code":-3,"fenetre":"F-1-0"})");
    // An absence cannot be waited for, so a stray request gets 100 ms to show up before the
    // journal is counted.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(extension->Journal().size(), 1u);
    EXPECT_FALSE(plat::ConnexionIPC::Connecte("ElvorinFirefox-1-0"));
}

TEST_F(RouteComposant, UneOuvertureSansChampEstSignaleeALExtension)
{
    extension->SurPage([](essai::ScriptFactice& p) { return p.codeOuverture = 4; });
    ASSERT_TRUE(
        extension->Envoie(R"({"fonction":"LanceOutilSurFenetre","arguments":["Ma page","F-1-0",null,"Correcteur"]})"));
    // Two messages are due: the opening request, then the failure carrying the code 4 the page
    // answered with.
    ASSERT_TRUE(extension->AttendsRequetes(2));
    const auto journal = extension->Journal();
    EXPECT_EQ(journal[0],
              R"({"message":"_d58","ID":"ElvorinFirefox-1-0","ouvrage":"Correcteur","fenetre":"F-1-0","numero":1})");
    EXPECT_EQ(journal[1], R"({"message":"echecOutil","ouvrage":"Correcteur","code":4,"fenetre":"F-1-0"})");
    EXPECT_FALSE(plat::ConnexionIPC::Connecte("ElvorinFirefox-1-0"));
}

TEST(RouteRelais, LaSynchronisationFinitLAttenteDeLApplication)
{
    // The application's box of late answers is made once a process, its
    // server in the folder of that time: one folder for the process.
    static char modele[] = "/tmp/elvorin-pair-relais-XXXXXX";
    // The initialiser runs once per process, so a repeated run of the test reuses the folder.
    static const std::string dossier = [] {
        if (::mkdtemp(modele) == nullptr) return std::string();
        // atexit takes a plain function pointer, so the lambda cannot capture and names the static
        // array instead. The string dossier would not do: its construction ends after this
        // registration, so it is destroyed before the handler runs.
        std::atexit([] { std::filesystem::remove_all(modele); });
        return std::string(modele);
    }();
    ASSERT_FALSE(dossier.empty());
    ::setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
    {
        essai::ExtensionScriptee extension(ELVORIN_PAIR, {"chrome-extension://bcmfeikeanckpmlilncgingfkagknaml/"});
        ASSERT_TRUE(extension.Demarree());
        ASSERT_TRUE(extension.Envoie(R"({"fonction":"InitialiseInterfaceProxy_c","arguments":["navigateur"]})"));
        std::unique_ptr<plat::ConnexionIPC> relais;
        for (int i = 0; i < 250 && !relais; ++i) {
            relais = plat::ConnexionIPC::Connecte("ElvorinGoogleChrome");
            if (!relais) std::this_thread::sleep_for(20ms);
        }
        ASSERT_TRUE(relais);
        // This connection only served to learn that the relay is up; CanalPair opens its own.
        relais.reset();
        // The application's side: the synchronisation, answered by the
        // script at once, ends the wait in its first slice.
        CanalPair canal("ElvorinGoogleChrome");
        // The box that receives late answers must have its server before Synchronise, whose answer
        // arrives through it.
        ASSERT_TRUE(ReponsePair::Donne().EstServi());
        EXPECT_TRUE(canal.Synchronise());
        EXPECT_EQ(ReponsePair::Donne().DonneTranchesDerniereAttente(), 1);
        EXPECT_EQ(canal.DonneBlocPair(12, 17).Vue(), u"19ème");
    }
}

}  // namespace
