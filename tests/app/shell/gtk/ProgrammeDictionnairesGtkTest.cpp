// The program itself on this display, `elvorin --dictionnaires maison`: its
// window shows, letters are typed into it, its close box (asked as a
// window manager asks it) hides it and the program ends with status 0;
// what it wrote on its error output holds no toolkit CRITICAL or WARNING
// (a reference given back twice, a widget freed while its owner still
// held it). The picture and the error output stay in the test's folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"

namespace {

bool Attends(const std::function<bool()>& condition, std::chrono::milliseconds max)
{
    const auto fin = std::chrono::steady_clock::now() + max;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= fin) return false;
        usleep(20000);
    }
    return true;
}

TEST(ProgrammeDictionnairesGtk, TheWindowTypedInThenClosedEndsTheProgramWithoutAToolkitCritical)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/programme-dictionnaires";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    const std::string erreurs = dossier + "/stderr.txt";
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        if (v.rfind("XDG_CONFIG_HOME=", 0) != 0 && v.rfind("XDG_DATA_HOME=", 0) != 0 &&
            v.rfind("ELVORIN_DATA=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("XDG_CONFIG_HOME=" + dossier + "/config");
    env.push_back("XDG_DATA_HOME=" + dossier + "/config");
    env.push_back(std::string("ELVORIN_DATA=") + ELVORIN_DONNEES_COMPILEES_TEST);
#ifdef __SANITIZE_ADDRESS__
    // The display's close at exit unloads the software renderer's driver,
    // whose 128 bytes the leak checker then finds with no module to name (nor
    // to suppress); the program's memory errors still end it. Its own leaks
    // are the window tests' to find, run in their process.
    for (std::string& v : env)
        if (v.rfind("ASAN_OPTIONS=", 0) == 0) v += ":detect_leaks=0";
    if (std::none_of(env.begin(), env.end(), [](const std::string& v) { return v.rfind("ASAN_OPTIONS=", 0) == 0; }))
        env.push_back("ASAN_OPTIONS=detect_leaks=0");
#endif
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string programme = ELVORIN_PROGRAMME, option = "--dictionnaires", mot = "maison";
    char* argv[] = {programme.data(), option.data(), mot.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int lance = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(lance, 0);
    struct Fin {
        pid_t pid;
        ~Fin()
        {
            if (pid <= 0) return;
            kill(pid, SIGKILL);
            int s = 0;
            waitpid(pid, &s, 0);
        }
    } fin{pid};
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    std::unique_ptr<Display, int (*)(Display*)> garde(d, &XCloseDisplay);
    Window fenetre = 0;
    ASSERT_TRUE(Attends([&] { return (fenetre = essai_ecran::FenetreX(d, "Elvorin - Dictionnaires")) != 0; },
                        std::chrono::seconds(60)))
        << essai_ecran::Lis(erreurs);
    usleep(1500000);
    // Letters typed into the window given the keyboard (the proposals of
    // the search field, if it has the keys, come and go with them).
    XRaiseWindow(d, fenetre);
    XSetInputFocus(d, fenetre, RevertToParent, CurrentTime);
    XFlush(d);
    usleep(300000);
    for (KeySym k : {XK_c, XK_h, XK_a, XK_t}) {
        essai_ecran::Tape(d, k);
        usleep(150000);
    }
    usleep(500000);
    EXPECT_TRUE(essai_ecran::CaptureX(d, fenetre, dossier + "/dictionnaires.png"));
    // The close box, as a window manager asks it.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fenetre;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, fenetre, False, NoEventMask, &e);
    XFlush(d);
    int statut = 0;
    ASSERT_TRUE(Attends([&] { return waitpid(pid, &statut, WNOHANG) == pid; }, std::chrono::seconds(30)))
        << "the program ends with its window";
    fin.pid = 0;
    EXPECT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    const std::string sortie = essai_ecran::Lis(erreurs);
    EXPECT_EQ(sortie.find("CRITICAL"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("-WARNING"), std::string::npos) << sortie;
}

}  // namespace
