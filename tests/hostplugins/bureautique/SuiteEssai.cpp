/*
 * Launches one soffice process for the test program, connects to it over a named pipe, and hands
 * out documents created through its desktop. The start forks the process, then retries the
 * connection until a component context arrives, the process ends or the time limit passes. The
 * context, the desktop, the process id and the temporary folder are the shared state: the document
 * methods need the desktop, and the stop needs the process id and the folder. The stop asks the
 * suite to terminate, waits, kills it if it stays, and removes the folder last.
 */
#include "tests/hostplugins/bureautique/SuiteEssai.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>

namespace uno = com::sun::star::uno;
using uno::Reference;
using uno::UNO_QUERY;

namespace essai {

namespace {

// The text must be plain ASCII: createFromAscii does no UTF-8 decoding.
rtl::OUString U(const std::string& s)
{
    return rtl::OUString::createFromAscii(s.c_str());
}

// waitpid with WNOHANG returns 0 while the child runs. Once it has ended, the call also reaps it,
// and a later call returns -1, so the answer stays false. It works only on a child of this
// process.
bool EnVie(pid_t pid)
{
    int etat = 0;
    return waitpid(pid, &etat, WNOHANG) == 0;
}

}  // namespace

SuiteEssai& SuiteEssai::Instance()
{
    static SuiteEssai suite;
    return suite;
}

void SuiteEssai::Demarre(const std::string& profil, bool aLEcran)
{
    maRaison.clear();
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char modele[] = "/tmp/elvorin-bureautique-XXXXXX";
    if (mkdtemp(modele) == nullptr) {
        maRaison = "no temporary folder";
        return;
    }
    monDossier = modele;
    std::random_device alea;
    // The process id and a random number keep two test programs running at once from meeting on
    // the same pipe.
    const std::string tuyau = "elvorin-essai-" + std::to_string(getpid()) + "-" + std::to_string(alea());
    const std::string soffice = std::string(ELVORIN_PROGRAMME_BUREAUTIQUE) + "/soffice";
    std::vector<std::string> arguments = {
        soffice, "--norestore", "--nologo",
        "-env:UserInstallation=file://" + (profil.empty() ? monDossier + "/profil" : profil),
        "--accept=pipe,name=" + tuyau + ";urp;StarOffice.ComponentContext"};
    // On screen, no start centre: the tests' documents are the only windows.
    if (aLEcran)
        arguments.insert(arguments.begin() + 1, "--nodefault");
    else
        arguments.insert(arguments.begin() + 1, {"--headless", "--invisible"});
    monProcessus = fork();
    if (monProcessus == 0) {
        // The child leads a process group of its own, which lets Arrete() signal the whole group
        // through the negative id.
        setpgid(0, 0);
        // The suite's output goes to a file of its installation, never to
        // the test's: a test process that dies would otherwise leave the
        // suite holding the output the test runner waits on.
        const std::string journal = monDossier + "/suite.log";
        // O_CLOEXEC closes this descriptor at execv; the copies made by dup2 do not inherit the
        // flag and stay open as the suite's output.
        const int sortie = open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (sortie >= 0) {
            dup2(sortie, STDOUT_FILENO);
            dup2(sortie, STDERR_FILENO);
        }
        // On screen: the GTK 3 interface, its windows on the accessibility
        // bus.
        if (aLEcran) {
            setenv("SAL_USE_VCLPLUGIN", "gtk3", 1);
            setenv("GNOME_ACCESSIBILITY", "1", 1);
        }
        std::vector<char*> argv;
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(soffice.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied
        // from the test process; the parent then sees a process that ended.
        _exit(127);
    }
    if (monProcessus < 0) {
        maRaison = "fork failed";
        return;
    }
    // Set in the parent as well as in the child: whichever runs first, the group exists before
    // anything signals it.
    setpgid(monProcessus, monProcessus);
    try {
        // The test process's own component context, from the suite's
        // bootstrap file, and the bridge to the suite.
        setenv("URE_BOOTSTRAP",
               ("vnd.sun.star.pathname:" + std::string(ELVORIN_PROGRAMME_BUREAUTIQUE) + "/fundamentalrc").c_str(), 1);
        Reference<uno::XComponentContext> local = cppu::defaultBootstrap_InitialComponentContext();
        Reference<com::sun::star::bridge::XUnoUrlResolver> resolveur =
            com::sun::star::bridge::UnoUrlResolver::create(local);
        // A steady clock, so that a change of the system time neither shortens nor lengthens the
        // wait.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!monContexte.is()) {
            try {
                monContexte.set(resolveur->resolve(U("uno:pipe,name=" + tuyau + ";urp;StarOffice.ComponentContext")),
                                UNO_QUERY);
            } catch (const com::sun::star::connection::NoConnectException&) {
                // NoConnectException is normal while the suite is still starting. It becomes a
                // failure only when the process is gone or the limit has passed.
                if (!EnVie(monProcessus)) {
                    maRaison = "the suite's process ended before accepting the bridge";
                    // EnVie() has already reaped the process, so its id may be reused; -1 keeps
                    // Arrete() from signalling it.
                    monProcessus = -1;
                    return;
                }
                // The process is still running here and its id is kept, so Arrete() can stop it.
                if (std::chrono::steady_clock::now() > limite) {
                    maRaison = "the suite accepted no bridge within 90 s";
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        }
        monBureau.set(
            monContexte->getServiceManager()->createInstanceWithContext(U("com.sun.star.frame.Desktop"), monContexte),
            UNO_QUERY);
        if (!monBureau.is()) {
            maRaison = "the suite gave no desktop";
            // Prete() looks at the context alone: clearing it is what makes a start without a
            // desktop count as failed.
            monContexte.clear();
        }
    } catch (const uno::Exception& e) {
        maRaison =
            "the bridge failed: " + std::string(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
        monContexte.clear();
    }
}

void SuiteEssai::Arrete()
{
    if (monBureau.is()) {
        // On a thread of its own: a suite whose main loop no longer runs
        // never answers, and is killed below.
        std::thread([bureau = monBureau] {
            try {
                bureau->terminate();
            } catch (const uno::Exception&) {
                // The bridge goes down with the suite.
            }
        }).detach();
    }
    // The detached thread holds its own reference to the desktop, so clearing this one does not
    // take it away during terminate().
    monBureau.clear();
    monContexte.clear();
    if (monProcessus > 0) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (EnVie(monProcessus) && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // If the loop ended because the process did, it is already reaped and this second call is
        // false as well: no signal goes to a dead id.
        if (EnVie(monProcessus)) {
            // The negative id reaches every process still in the group, including children the
            // launcher started there.
            kill(-monProcessus, SIGKILL);
            waitpid(monProcessus, nullptr, 0);
        }
        monProcessus = -1;
    }
    if (!monDossier.empty()) {
        std::error_code erreur;
        // Done after the wait, since the suite writes its log and its default profile here. The
        // error_code form reports a failure without throwing.
        std::filesystem::remove_all(monDossier, erreur);
        monDossier.clear();
    }
}

Reference<com::sun::star::text::XTextDocument> SuiteEssai::NouveauDocument(bool cache) const
{
    return Reference<com::sun::star::text::XTextDocument>(NouveauDocumentDe("swriter", cache), UNO_QUERY);
}

// `programme` completes the factory address: "scalc" gives "private:factory/scalc". Without a
// desktop the result is an empty reference, not an exception.
Reference<com::sun::star::frame::XModel> SuiteEssai::NouveauDocumentDe(const char* programme, bool cache) const
{
    Reference<com::sun::star::frame::XComponentLoader> chargeur(monBureau, UNO_QUERY);
    if (!chargeur.is()) return Reference<com::sun::star::frame::XModel>();
    uno::Sequence<com::sun::star::beans::PropertyValue> proprietes(1);
    proprietes[0].Name = U("Hidden");
    proprietes[0].Value <<= cache;
    return Reference<com::sun::star::frame::XModel>(
        chargeur->loadComponentFromURL(U("private:factory/") + rtl::OUString::createFromAscii(programme), U("_blank"),
                                       0, proprietes),
        UNO_QUERY);
}

Reference<com::sun::star::frame::XModel> SuiteEssai::Ouvre(const std::string& fichier) const
{
    Reference<com::sun::star::frame::XComponentLoader> chargeur(monBureau, UNO_QUERY);
    if (!chargeur.is()) return Reference<com::sun::star::frame::XModel>();
    uno::Sequence<com::sun::star::beans::PropertyValue> proprietes(1);
    proprietes[0].Name = U("Hidden");
    proprietes[0].Value <<= true;
    return Reference<com::sun::star::frame::XModel>(
        chargeur->loadComponentFromURL(U("file://" + fichier), U("_blank"), 0, proprietes), UNO_QUERY);
}

// An empty reference is accepted and does nothing, which TearDown() relies on when SetUp() stopped
// before creating a document. With close(true), whoever objects to the closing takes over the duty
// to close the document later.
void Ferme(const Reference<uno::XInterface>& document)
{
    Reference<com::sun::star::util::XCloseable> fermable(document, UNO_QUERY);
    if (fermable.is()) fermable->close(true);
}

}  // namespace essai
