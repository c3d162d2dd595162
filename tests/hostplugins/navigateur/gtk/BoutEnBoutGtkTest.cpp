// The connector's native side with the real application, as a person uses
// it from a browser: the scripted extension starts elvorin-pair with the
// arguments the browser gives (Chromium's origin, Firefox's manifest and
// extension identifier) and holds the example text; it asks for the
// corrector as the extension does on each road. The registered application
// (a bundle of version 7.6 holding the built program) starts in the
// background, takes the tool request, reads the text through the road's
// server and shows its four detections in its corrector window on screen.
// Control-Right in it moves to «19ème» and its «Corriger» button, pressed
// through the accessibility bus, corrects it: the correction reaches the
// extension's page as the road's request, and the page reads «son 19e
// carnet». The pictures of the corrector stay in the test's build folder
// (bout-en-bout/).

#include <X11/Xatom.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/agent/programme/EssaiApplication.h"
#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/hostplugins/navigateur/ExtensionScriptee.h"

namespace {

namespace fs = std::filesystem;
using essai_agent::Attends;

constexpr const char* kCorrecteur = "Elvorin - Correcteur";

std::string Exemple()
{
    return essai_agent::LisFichier(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
}

// Presses the push button `bouton` of the first window whose name begins
// with `cadre`, through the accessibility bus; true once pressed.
bool Presse(const std::string& cadre, const std::string& bouton)
{
    for (int essai = 0; essai < 50; ++essai) {
        char* argv[] = {const_cast<char*>(ELVORIN_CADRES_ATSPI), const_cast<char*>("--presse"),
                        const_cast<char*>(cadre.c_str()), const_cast<char*>(bouton.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, ELVORIN_CADRES_ATSPI, nullptr, nullptr, argv, environ) != 0) return false;
        int statut = 0;
        if (waitpid(pid, &statut, 0) == pid && WIFEXITED(statut) && WEXITSTATUS(statut) == 0) return true;
        usleep(200000);
    }
    return false;
}

// The detections of the journal's last state line that has them ("" when
// none), as "start-end/kind" separated by spaces.
std::string DernieresDetections(const std::string& journal)
{
    const std::size_t p = journal.rfind("detections=");
    if (p == std::string::npos) return "";
    const std::size_t debut = p + std::string("detections=").size();
    return journal.substr(debut, journal.find('\n', debut) - debut);
}

std::size_t NbMots(const std::string& s)
{
    std::istringstream e(s);
    std::size_t n = 0;
    for (std::string mot; e >> mot;) ++n;
    return n;
}

// A viewable top-level window of the process `pid` (its _NET_WM_PID), 0
// when it has none.
Window FenetreDuProcessus(Display* ecran, pid_t pid)
{
    Window racine = 0, parent = 0, trouvee = 0;
    Window* enfants = nullptr;
    unsigned n = 0;
    if (XQueryTree(ecran, DefaultRootWindow(ecran), &racine, &parent, &enfants, &n) == 0) return 0;
    const Atom propriete = XInternAtom(ecran, "_NET_WM_PID", False);
    for (unsigned i = 0; i < n && trouvee == 0; ++i) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(ecran, enfants[i], &a) == 0 || a.map_state != IsViewable) continue;
        Atom type = 0;
        int format = 0;
        unsigned long nombre = 0, reste = 0;
        unsigned char* octets = nullptr;
        if (XGetWindowProperty(ecran, enfants[i], propriete, 0, 1, False, XA_CARDINAL, &type, &format, &nombre, &reste,
                               &octets) == Success &&
            octets != nullptr && nombre == 1 && format == 32 &&
            static_cast<pid_t>(*reinterpret_cast<unsigned long*>(octets)) == pid)
            trouvee = enfants[i];
        if (octets != nullptr) XFree(octets);
    }
    if (enfants != nullptr) XFree(enfants);
    return trouvee;
}

class BoutEnBoutGtk : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier.PaquetApplication("Applications", "7.6.0");
        setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
        // The installed data with the application's bundle information,
        // whose version the tool requests check.
        const std::string donnees = dossier.Chemin() + "/donnees";
        fs::create_directories(donnees);
        for (const auto& e : fs::directory_iterator(ELVORIN_DONNEES_ESSAI))
            if (e.path().filename() != "Info.plist") fs::create_symlink(e.path(), donnees / e.path().filename());
        std::ofstream(donnees + "/Info.plist") << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                                  "<key>CFBundleVersion</key><string>7.6.0</string></dict></plist>";
        setenv("ELVORIN_DATA", donnees.c_str(), 1);
        images = std::string(ELVORIN_DOSSIER_ESSAI) + "/bout-en-bout";
        fs::create_directories(images);
        // The display may refuse a connection for a moment while the
        // browser of the test before lets its own go: asked again for 5 s.
        ecran = XOpenDisplay(nullptr);
        for (int k = 0; k < 50 && ecran == nullptr; ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ecran = XOpenDisplay(nullptr);
        }
        ASSERT_NE(ecran, nullptr);
    }
    void TearDown() override
    {
        if (ecran != nullptr) XCloseDisplay(ecran);
    }

    // The example text in the extension's page, the caret at its start.
    static void MetsExemple(essai::ExtensionScriptee& extension)
    {
        extension.SurPage([](essai::ScriptFactice& p) {
            p.texte = essai::ScriptFactice::Utf16(Exemple());
            p.debutSel = p.finSel = 0;
            return 0;
        });
    }
    static std::u16string Page(essai::ExtensionScriptee& extension)
    {
        return extension.SurPage([](essai::ScriptFactice& p) { return p.texte; });
    }
    static bool JournalTient(essai::ExtensionScriptee& extension, const std::string& debut)
    {
        for (const auto& r : extension.Journal())
            if (r.rfind(debut, 0) == 0) return true;
        return false;
    }
    static std::string Requetes(essai::ExtensionScriptee& extension)
    {
        std::string s;
        for (const auto& r : extension.Journal()) s += r + "\n";
        return s;
    }

    // The corrector opened on the host's text: its detections, «a» (27),
    // «10 pm» (42), «19ème» (57) and «zibroulettes» (73).
    void AttendsCorrecteur(essai::ExtensionScriptee& extension)
    {
        ASSERT_TRUE(Attends([&] { return NbMots(DernieresDetections(dossier.LisJournal())) >= 4; }))
            << dossier.LisJournal() << "the extension's requests:\n"
            << Requetes(extension);
        const std::string detections = DernieresDetections(dossier.LisJournal());
        EXPECT_EQ(NbMots(detections), 4u) << detections;
        for (const char* d : {" 27-28/", " 42-47/", " 57-62/", " 73-85/"})
            EXPECT_NE((" " + detections).find(d), std::string::npos) << d << " in " << detections;
    }
    // The corrector window's picture.
    void CaptureCorrecteur(const std::string& image)
    {
        Window fenetre = 0;
        const bool trouvee = Attends([&] { return (fenetre = FenetreCorrecteur()) != 0; });
        if (!trouvee) essai_ecran::CaptureX(ecran, DefaultRootWindow(ecran), images + "/ecran.png");
        ASSERT_TRUE(trouvee) << "the corrector's window (the screen in ecran.png)";
        XRaiseWindow(ecran, fenetre);
        XFlush(ecran);
        usleep(1500000);
        EXPECT_TRUE(essai_ecran::CaptureX(ecran, fenetre, images + "/" + image));
    }
    // The corrector's window on screen (0: none).
    Window FenetreCorrecteur()
    {
        for (const auto& [w, nom] : essai_ecran::FenetresNommees(ecran))
            if (nom.rfind(kCorrecteur, 0) == 0) return w;
        return 0;
    }
    // «19ème» made the current detection from the keyboard (Control-Right
    // in the corrector's window: the next detection, which the host then
    // selects, `selection` being that request's start), then corrected by
    // the corrector's «Corriger» button.
    void CorrigeLeCarnet(essai::ExtensionScriptee& extension, const std::string& selection)
    {
        for (int essai = 0; essai < 4 && !JournalTient(extension, selection); ++essai) {
            const Window w = FenetreCorrecteur();
            ASSERT_NE(w, 0u);
            XRaiseWindow(ecran, w);
            XSetInputFocus(ecran, w, RevertToParent, CurrentTime);
            XFlush(ecran);
            usleep(300000);
            essai_ecran::Tape(ecran, XK_Right, true);
            Attends([&] { return JournalTient(extension, selection); }, std::chrono::seconds(5));
        }
        ASSERT_TRUE(JournalTient(extension, selection)) << Requetes(extension);
        ASSERT_TRUE(Presse(kCorrecteur, "Corriger"));
    }

    essai_agent::DossierEssai dossier;
    std::string images;
    Display* ecran = nullptr;
};

// The relay road: Chromium's origin and the relay's calls for the
// corrector; the application's Chromium agent reads the page through the
// relay and its correction comes back as the relay's request.
TEST_F(BoutEnBoutGtk, ChromiumLeCorrecteurCorrigeLaPageParLeRelais)
{
    essai::ExtensionScriptee extension(ELVORIN_PAIR, {"chrome-extension://bcmfeikeanckpmlilncgingfkagknaml/"});
    ASSERT_TRUE(extension.Demarree());
    MetsExemple(extension);
    // The extension's calls when the corrector is chosen on a tab's frame.
    for (const char* appel : {
             R"({"fonction":"InitialiseInterfaceProxy_c","arguments":["navigateur"]})",
             R"({"fonction":"InitialiseLanceOutil_c","arguments":["Correcteur"]})",
             R"({"fonction":"InitialiseTitreEtID_c","arguments":["Carnet de Paul","C-1-0-1"]})",
             R"({"fonction":"LanceOutil_c","arguments":["C0"]})",
         })
        ASSERT_TRUE(extension.Envoie(appel)) << appel;

    // The relay's tool request: no title, version 100, the editor's
    // identifier as the host.
    ASSERT_TRUE(Attends([&] { return dossier.LisJournal().find("txtr=C-1-0-1\n") != std::string::npos; }))
        << dossier.LisJournal();
    EXPECT_NE(dossier.LisJournal().find("reponse Modu ----=OCor Ouvr=null titr= mot = Vers=100 txtr=C-1-0-1\n"),
              std::string::npos)
        << dossier.LisJournal();
    AttendsCorrecteur(extension);
    CaptureCorrecteur("chromium-correcteur.png");
    // The application's Chromium agent read the page through the relay.
    EXPECT_TRUE(JournalTient(extension, R"({"message":"_d54")")) << Requetes(extension);

    // The relay's requests name no window and are not numbered.
    CorrigeLeCarnet(extension, R"({"message":"_d7l","_d2I":57,"_d2W":62})");
    EXPECT_TRUE(Attends([&] {
        return JournalTient(extension, R"({"message":"_d7B","_d2I":57,"_d2W":62,"_d4d":"19e"})");
    })) << Requetes(extension);
    EXPECT_TRUE(Attends([&] {
        return essai::ScriptFactice::Utf8(Page(extension)).find("son 19e carnet") != std::string::npos;
    })) << essai::ScriptFactice::Utf8(Page(extension));
    EXPECT_NE(essai::ScriptFactice::Utf8(Page(extension)).find("arrivé a la gare"), std::string::npos)
        << "the other detections are left";
    CaptureCorrecteur("chromium-corrige.png");

    // Synonymes on «carnet» of the same page, its corrector still open.
    extension.SurPage([](essai::ScriptFactice& p) {
        const std::size_t debut = p.texte.find(u"carnet");
        p.debutSel = static_cast<std::int32_t>(debut);
        p.finSel = static_cast<std::int32_t>(debut + 6);
        return 0;
    });
    for (const char* appel : {
             R"({"fonction":"InitialiseLanceOutil_c","arguments":["Synonymes"]})",
             R"({"fonction":"InitialiseTitreEtID_c","arguments":["Carnet de Paul","C-1-0-1"]})",
             R"({"fonction":"LanceOutil_c","arguments":["D2"]})",
         })
        ASSERT_TRUE(extension.Envoie(appel)) << appel;
    EXPECT_TRUE(Attends([&] { return dossier.LisJournal().find(" dictionnaires carnet ") != std::string::npos; }))
        << dossier.LisJournal() << "the extension's requests:\n"
        << Requetes(extension);
}

// The dictionaries on the relay road: «maison» selected in the page, the
// relay's calls for Synonymes (D2); the application takes the request of
// version 100 and its agent reads the selected word.
TEST_F(BoutEnBoutGtk, ChromiumLesSynonymesLisentLaSelectionParLeRelais)
{
    essai::ExtensionScriptee extension(ELVORIN_PAIR, {"chrome-extension://bcmfeikeanckpmlilncgingfkagknaml/"});
    ASSERT_TRUE(extension.Demarree());
    extension.SurPage([](essai::ScriptFactice& p) {
        p.texte = essai::ScriptFactice::Utf16("maison");
        p.debutSel = 0;
        p.finSel = 6;
        return 0;
    });
    for (const char* appel : {
             R"({"fonction":"InitialiseInterfaceProxy_c","arguments":["navigateur"]})",
             R"({"fonction":"InitialiseLanceOutil_c","arguments":["Synonymes"]})",
             R"({"fonction":"InitialiseTitreEtID_c","arguments":["Carnet de Paul","C-1-0"]})",
             R"({"fonction":"LanceOutil_c","arguments":["D2"]})",
         })
        ASSERT_TRUE(extension.Envoie(appel)) << appel;
    ASSERT_TRUE(Attends([&] {
        return dossier.LisJournal().find("reponse Modu ----=ODic Ouvr=TSyn titr= mot = Vers=100 txtr=C-1-0\n") !=
               std::string::npos;
    })) << dossier.LisJournal();
    EXPECT_TRUE(Attends([&] { return dossier.LisJournal().find(" dictionnaires maison ") != std::string::npos; }))
        << dossier.LisJournal() << "the extension's requests:\n"
        << Requetes(extension);
}

// The mail client's check before a send, with no application installed:
// its alert is a window of elvorin-pair on the display, the scripted answer
// «Annuler» (after a while on screen) stops the send, answered 1.
TEST_F(BoutEnBoutGtk, CourrielleurLAlerteDuControleEstUneFenetreDuProgramme)
{
    const std::string vide = dossier.Chemin() + "/SansApplication";
    fs::create_directories(vide);
    setenv("ELVORIN_APPLICATIONS", vide.c_str(), 1);
    setenv("ELVORIN_ESSAI_REPONSES_ALERTES", "Annuler", 1);
    setenv("ELVORIN_ESSAI_DELAI_ALERTES", "4000", 1);
    essai::ExtensionScriptee extension(
        ELVORIN_PAIR_THUNDERBIRD, {dossier.Chemin() + "/fr.elvorin.pair.thunderbird.json", "connecteur@elvorin.fr"});
    unsetenv("ELVORIN_ESSAI_REPONSES_ALERTES");
    unsetenv("ELVORIN_ESSAI_DELAI_ALERTES");
    ASSERT_TRUE(extension.Demarree());
    for (const char* appel : {
             R"({"fonction":"InitialiseInterfaceProxy_c","arguments":["courrielleur"]})",
             R"({"fonction":"InitialiseTitreEtID_c","arguments":["","T-1-0-1"]})",
             R"({"fonction":"DonneSorteIntervention_c","arguments":["Je vous envoie ci-joint le compte rendu.",0]})",
         })
        ASSERT_TRUE(extension.Envoie(appel)) << appel;
    Window alerte = 0;
    ASSERT_TRUE(Attends([&] { return (alerte = FenetreDuProcessus(ecran, extension.Processus())) != 0; }))
        << "no window of elvorin-pair";
    usleep(1000000);
    EXPECT_TRUE(essai_ecran::CaptureX(ecran, alerte, images + "/courriel-alerte.png"));
    EXPECT_TRUE(Attends([&] {
        return JournalTient(extension, R"({"message":"resultat","fonction":"DonneSorteIntervention_c","valeur":1})");
    })) << Requetes(extension);
    // Answered, the alert is gone.
    EXPECT_TRUE(Attends([&] { return FenetreDuProcessus(ecran, extension.Processus()) == 0; }));
}

TEST_F(BoutEnBoutGtk, FirefoxLeCorrecteurCorrigeLaFenetreParSonServeur)
{
    essai::ExtensionScriptee extension(ELVORIN_PAIR_FIREFOX,
                                       {dossier.Chemin() + "/fr.elvorin.pair.firefox.json", "connecteur@elvorin.fr"});
    ASSERT_TRUE(extension.Demarree());
    MetsExemple(extension);
    ASSERT_TRUE(extension.Envoie(
        R"({"fonction":"LanceOutilSurFenetre","arguments":["Carnet de Paul","F-1-0",null,"Correcteur"]})"));

    // The window's tool request: its title, version 300, its server's name.
    ASSERT_TRUE(Attends([&] { return dossier.LisJournal().find("txtr=ElvorinFirefox-1-0\n") != std::string::npos; }))
        << dossier.LisJournal();
    EXPECT_NE(dossier.LisJournal().find(
                  "reponse Modu ----=OCor Ouvr=null titr=Carnet de Paul mot = Vers=300 txtr=ElvorinFirefox-1-0\n"),
              std::string::npos)
        << dossier.LisJournal();
    AttendsCorrecteur(extension);
    CaptureCorrecteur("firefox-correcteur.png");
    EXPECT_TRUE(JournalTient(extension, R"({"message":"_d54","fenetre":"F-1-0")")) << Requetes(extension);

    CorrigeLeCarnet(extension, R"({"message":"_d7l","_d2I":57,"_d2W":62,"fenetre":"F-1-0")");
    EXPECT_TRUE(Attends([&] {
        return JournalTient(extension, R"({"message":"_d7B","_d2I":57,"_d2W":62,"_d4d":"19e","fenetre":"F-1-0")");
    })) << Requetes(extension);
    EXPECT_TRUE(Attends([&] {
        return essai::ScriptFactice::Utf8(Page(extension)).find("son 19e carnet") != std::string::npos;
    })) << essai::ScriptFactice::Utf8(Page(extension));
    CaptureCorrecteur("firefox-corrige.png");
}

}  // namespace
