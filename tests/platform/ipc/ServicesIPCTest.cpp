/*
 * Exercises calls between processes over Unix sockets, from the folder holding the socket files
 * down to the bytes of a frame, along with the local names that use no socket. Many tests serve
 * the object built by Racine on a FilServeur thread, connect by the same name from the test
 * thread, and compare the status and the values that come back. Others start a host process, or
 * write raw frames through ConnecteBrut. The services folder has to be prepared before a name is
 * served or looked up. Porte holds a handler or a whole loop at a known point, so late replies and
 * departures happen in a fixed order.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "platform/ipc/ConnexionIPC.h"
#include "platform/ipc/DossierServicesIPC.h"
#include "platform/ipc/MessageIPC.h"
#include "platform/ipc/RegistreLocalIPC.h"
#include "platform/ipc/ServiceIPC.h"
#include "tests/hotes/LanceHote.h"
#include "tests/platform/ipc/FilServeur.h"

using namespace plat;
using essai::FilServeur;
using namespace std::chrono_literals;

namespace {

// A gate that opens once and stays open: Attends returns at once when Ouvre came first, so the two
// threads may arrive in either order.
struct Porte {
    std::mutex m;
    std::condition_variable cv;
    bool ouverte = false;
    void Ouvre()
    {
        std::lock_guard l(m);
        // Set under the mutex so that a waiter cannot test the flag, find it false, and then miss
        // the notification before it sleeps.
        ouverte = true;
        cv.notify_all();
    }
    void Attends()
    {
        std::unique_lock l(m);
        cv.wait(l, [&] { return ouverte; });
    }
};

// Builds the root object that the tests serve. The counter follows "somme" alone. Handlers keep
// the raw pointers, so the counter and the gate must live as long as the service can run a call,
// and "attends" may be called only when a gate was passed.
std::shared_ptr<ObjetIPC> Racine(std::atomic<int>* appels = nullptr, Porte* porte = nullptr)
{
    auto r = std::make_shared<ObjetIPC>();
    r->Ajoute("somme", [appels](std::vector<ValeurIPC>& a, const ContexteAppelIPC&) {
        if (appels) ++*appels;
        int32_t x = a.at(0).EnEntier32(), y = a.at(1).EnEntier32();
        // Both operands are read before the second one is overwritten. Returning the sum and
        // leaving the product in the argument lets a test tell the two paths apart: 6 and 7 give
        // 13 and 42.
        a[1] = ValeurIPC::Entier32(x * y);
        return ValeurIPC::Entier32(x + y);
    });
    r->Ajoute("echo", [](std::vector<ValeurIPC>& a, const ContexteAppelIPC&) { return a.at(0); });
    r->Ajoute("qui", [](std::vector<ValeurIPC>&, const ContexteAppelIPC& c) {
        return ValeurIPC::Entier64(static_cast<int64_t>(c.pid));
    });
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a handler returning a ValeurIPC.
    r->Ajoute("lance", [](std::vector<ValeurIPC>&, const ContexteAppelIPC&) -> ValeurIPC {
        throw std::runtime_error("échec voulu");
    });
    r->Ajoute("attends", [porte](std::vector<ValeurIPC>&, const ContexteAppelIPC&) {
        porte->Attends();
        return ValeurIPC::Utf8("tard");
    });
    return r;
}

class ServicesIPC : public ::testing::Test {
protected:
    void SetUp() override { essai::PrepareDossierServices(); }
};

TEST_F(ServicesIPC, AppelTypeAvecResultatEtParametreDeSortie)
{
    // Declared before the connection, hence destroyed after it: the client goes first, then the
    // loop stops and the service is released.
    FilServeur fil;
    auto service = fil.Enregistre("calcul", Racine());
    ASSERT_NE(service, nullptr);
    auto c = ConnexionIPC::Connecte("calcul");
    ASSERT_NE(c, nullptr);
    std::vector<ValeurIPC> args{ValeurIPC::Entier32(6), ValeurIPC::Entier32(7)};
    ValeurIPC r;
    ASSERT_EQ(c->Appelle("somme", args, &r), StatutIPC::Reussi);
    EXPECT_EQ(r.EnEntier32(), 13);
    EXPECT_EQ(args[1].EnEntier32(), 42);  // the out-parameter
    // The handler sees the caller's process, from the credentials.
    std::vector<ValeurIPC> rien;
    ASSERT_EQ(c->Appelle("qui", rien, &r), StatutIPC::Reussi);
    // Client and server are threads of one process here, so the caller's pid is our own.
    EXPECT_EQ(r.EnEntier64(), getpid());
}

TEST_F(ServicesIPC, ChaqueGenreDeValeurFaitLAllerRetour)
{
    FilServeur fil;
    auto service = fil.Enregistre("echo", Racine());
    ASSERT_NE(service, nullptr);
    auto c = ConnexionIPC::Connecte("echo");
    ASSERT_NE(c, nullptr);
    // Values at the edges: the smallest 32-bit integer, -(2^53 + 1), which a double cannot hold, a
    // character needing a surrogate pair, and bytes including 0 and 0xFF, which a pass through a C
    // string would cut short.
    const ValeurIPC valeurs[] = {
        ValeurIPC(),
        ValeurIPC::Entier32(-2147483647 - 1),
        ValeurIPC::Entier64(-9007199254740993LL),
        ValeurIPC::Booleen(true),
        ValeurIPC::Utf16(u"été \U0001F600"),
        ValeurIPC::Utf8("«guillemets»"),
        ValeurIPC::DesOctets({0, 1, 0xFF}),
        ValeurIPC::Archive({'b', 'p', 'l', 'i', 's', 't'}),
    };
    for (const ValeurIPC& v : valeurs) {
        std::vector<ValeurIPC> args{v};
        ValeurIPC r;
        ASSERT_EQ(c->Appelle("echo", args, &r), StatutIPC::Reussi);
        EXPECT_EQ(r, v) << static_cast<int>(v.DonneGenre());
    }
}

TEST_F(ServicesIPC, UnNomDejaServiEstRefuseEtUnFichierAbandonneRemplace)
{
    FilServeur fil;
    auto premier = fil.Enregistre("unique", Racine());
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(ServiceIPC::Enregistre("unique", Racine(), fil.Boucle_()), nullptr);
    // A name that looks like a file beside another service's is a name of
    // its own, and takes nothing from it.
    ASSERT_NE(fil.Enregistre("unique.lock", Racine()), nullptr);
    ASSERT_NE(fil.Enregistre("#verrou-unique", Racine()), nullptr);
    // Asked again after the two look-alike names were served, to show that neither of them
    // released the hold on "unique".
    EXPECT_EQ(ServiceIPC::Enregistre("unique", Racine(), fil.Boucle_()), nullptr);
    EXPECT_NE(ConnexionIPC::Connecte("unique"), nullptr);
    fil.Arrete();

    // A socket file left by a server that died: nobody accepts on it.
    std::string chemin = DossierServicesIPC::Chemin("abandonne");
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, chemin.c_str());
    // bind creates the file and close leaves it there. With no listen, a connection to it is
    // refused, just as when the server has died.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    close(fd);
    ASSERT_TRUE(std::filesystem::exists(chemin));
    EXPECT_EQ(ConnexionIPC::Connecte("abandonne"), nullptr);
    FilServeur fil2;
    // A plain bind on an existing path fails with EADDRINUSE, so registering has to clear the
    // abandoned file first.
    auto repris = fil2.Enregistre("abandonne", Racine());
    ASSERT_NE(repris, nullptr);
    EXPECT_NE(ConnexionIPC::Connecte("abandonne"), nullptr);
}

TEST_F(ServicesIPC, LaRacineDitCeQuElleSaitFaire)
{
    FilServeur fil;
    ASSERT_NE(fil.Enregistre("selecteurs", Racine()), nullptr);
    auto c = ConnexionIPC::Connecte("selecteurs");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->RepondA("somme"));
    EXPECT_FALSE(c->RepondA("absent"));
    std::vector<ValeurIPC> args;
    // An unknown selector has its own status, distinct from the Echec of a handler that threw.
    EXPECT_EQ(c->Appelle("absent", args), StatutIPC::SelecteurInconnu);
}

TEST_F(ServicesIPC, UneExceptionDuGestionnaireDevientUnEchecEtLeServiceContinue)
{
    FilServeur fil;
    ASSERT_NE(fil.Enregistre("fragile", Racine()), nullptr);
    auto c = ConnexionIPC::Connecte("fragile");
    ASSERT_NE(c, nullptr);
    std::vector<ValeurIPC> args;
    std::string erreur;
    EXPECT_EQ(c->Appelle("lance", args, nullptr, &erreur), StatutIPC::Echec);
    EXPECT_EQ(erreur, "échec voulu");
    std::vector<ValeurIPC> somme{ValeurIPC::Entier32(1), ValeurIPC::Entier32(2)};
    ValeurIPC r;
    // The same connection is used again: the exception ended one call, neither the connection nor
    // the loop.
    ASSERT_EQ(c->Appelle("somme", somme, &r), StatutIPC::Reussi);
    EXPECT_EQ(r.EnEntier32(), 3);
}

TEST_F(ServicesIPC, LaMortDuPairEstAnnonceeUneFoisDeChaqueCote)
{
    // The server sees its client leave.
    std::atomic<int> mortsServeur{0};
    {
        // The counter is declared outside this block because the callback refers to it until the
        // loop's thread has been joined.
        FilServeur fil;
        auto service = fil.Enregistre("mortel", Racine());
        service->SurMortConnexion([&](const ContexteAppelIPC& pair) {
            EXPECT_EQ(pair.pid, getpid());
            ++mortsServeur;
        });
        auto c = ConnexionIPC::Connecte("mortel");
        std::vector<ValeurIPC> args{ValeurIPC::Entier32(1), ValeurIPC::Entier32(1)};
        // A completed call proves that the server has taken the connection in before the client
        // leaves it.
        ASSERT_EQ(c->Appelle("somme", args), StatutIPC::Reussi);
        c.reset();
        // Whatever the order of the loop's passes, one notice comes.
        while (mortsServeur.load() == 0) std::this_thread::yield();
        // Once the thread is joined no callback can run any more, so the count read below is final
        // and a second notice would show.
        fil.Arrete();
    }
    EXPECT_EQ(mortsServeur.load(), 1);

    // The client sees its server leave: the fake host in another process.
    essai::HoteLance hote(ELVORIN_HOTE_SCRIPTABLE);
    auto c = ConnexionIPC::Connecte("essai-" + std::to_string(hote.Pid()));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->PidPair(), hote.Pid());
    int mortsClient = 0;
    // Set before the watch starts, so the notice has somewhere to go. The count is a plain int
    // because the notice arrives through this thread's own loop.
    c->SurMort([&] { ++mortsClient; });
    c->SurveilleMort(Boucle::Courante());
    hote.Tue();
    EXPECT_TRUE(Boucle::Courante().TourneJusqua([&] { return mortsClient > 0; }, 60s));
    std::vector<ValeurIPC> args{ValeurIPC::Entier32(1), ValeurIPC::Entier32(1)};
    EXPECT_EQ(c->Appelle("somme", args), StatutIPC::ConnexionMorte);
    // One more pass of the loop gives a duplicate notice, perhaps raised by the failed call, the
    // chance to appear before the count is checked.
    Boucle::Courante().TournePendant(0ms);
    EXPECT_EQ(mortsClient, 1);
}

TEST_F(ServicesIPC, LesMessagesSansReponseEnvoyesAvantLaFinDuPairSontServisMemeLusTard)
{
    // The server's loop busy while the client sends and leaves: the
    // one-way messages are served, in order; the call that waited for an
    // answer (its caller gone) is not run.
    FilServeur fil;
    Porte occupee;
    std::mutex m;
    std::vector<std::int32_t> recus;
    std::atomic<int> sommes{0};
    auto racine = Racine(&sommes);
    racine->Ajoute("note", [&](std::vector<ValeurIPC>& a, const ContexteAppelIPC&) {
        std::lock_guard l(m);
        recus.push_back(a.at(0).EnEntier32());
        return ValeurIPC();
    });
    std::atomic<int> morts{0};
    auto service = fil.Enregistre("tardif", racine);
    ASSERT_NE(service, nullptr);
    service->SurMortConnexion([&](const ContexteAppelIPC&) { ++morts; });
    // Blocks the server's loop inside a task, so all that the client sends below waits unread
    // until the gate opens.
    fil.Boucle_().Poste([&] { occupee.Attends(); });
    {
        auto c = ConnexionIPC::Connecte("tardif");
        ASSERT_NE(c, nullptr);
        // Short delays, because the call to "somme" below cannot be answered while the loop is
        // held and has to give up by itself.
        c->MetsDelais(200ms, 200ms);
        EXPECT_EQ(c->EnvoieSansReponse("note", {ValeurIPC::Entier32(1)}), StatutIPC::Reussi);
        EXPECT_EQ(c->EnvoieSansReponse("note", {ValeurIPC::Entier32(2)}), StatutIPC::Reussi);
        std::vector<ValeurIPC> args{ValeurIPC::Entier32(1), ValeurIPC::Entier32(1)};
        EXPECT_NE(c->Appelle("somme", args), StatutIPC::Reussi) << "the server is busy";
    }
    // The connection closes here, before the gate opens, so the server finds both notes, the call
    // and the end of the stream waiting together.
    occupee.Ouvre();
    // The wait has a deadline so that a missing notice fails the test instead of hanging it.
    const auto fin = std::chrono::steady_clock::now() + 20s;
    while (morts.load() == 0 && std::chrono::steady_clock::now() < fin) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(morts.load(), 1);
    // Joins the server's thread, after which the received values can be read without the lock. It
    // also ends the callbacks before the locals they refer to, declared after fil, are destroyed.
    fil.Arrete();
    EXPECT_EQ(recus, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(sommes.load(), 0);
}

TEST_F(ServicesIPC, AppelEntreDeuxProcessus)
{
    essai::HoteLance hote(ELVORIN_HOTE_SCRIPTABLE);
    auto c = ConnexionIPC::Connecte("essai-" + std::to_string(hote.Pid()));
    ASSERT_NE(c, nullptr);
    std::vector<ValeurIPC> args{ValeurIPC::Entier32(20), ValeurIPC::Entier32(22)};
    ValeurIPC r;
    ASSERT_EQ(c->Appelle("somme", args, &r), StatutIPC::Reussi);
    EXPECT_EQ(r.EnEntier32(), 42);
    // The product of 20 and 22, written by the other process and carried back into our argument.
    EXPECT_EQ(args[1].EnEntier32(), 440);
    EXPECT_TRUE(c->RepondA("echo"));
    EXPECT_FALSE(c->RepondA("lance"));
}

TEST_F(ServicesIPC, UneReponseArriveeApresSonDelaiEstIgnoree)
{
    FilServeur fil;
    Porte porte;
    ASSERT_NE(fil.Enregistre("lent", Racine(nullptr, &porte)), nullptr);
    auto c = ConnexionIPC::Connecte("lent");
    ASSERT_NE(c, nullptr);
    // The second delay bounds the wait for the reply, and 1 ms runs out while the gate is still
    // shut.
    c->MetsDelais(1s, 1ms);
    std::vector<ValeurIPC> args;
    ValeurIPC r;
    // The handler waits for the gate, which opens only once the call gave up.
    EXPECT_EQ(c->Appelle("attends", args, &r), StatutIPC::DelaiReponse);
    // Lets the abandoned handler finish, so its "tard" travels on the connection that the next
    // call uses. A reply must therefore be matched to its own request and not taken in order of
    // arrival.
    porte.Ouvre();
    c->MetsDelais(60s, 60s);
    std::vector<ValeurIPC> somme{ValeurIPC::Entier32(2), ValeurIPC::Entier32(3)};
    ASSERT_EQ(c->Appelle("somme", somme, &r), StatutIPC::Reussi);
    EXPECT_EQ(r.EnEntier32(), 5);  // not the late "tard"
}

TEST_F(ServicesIPC, LAttenteSurLeFilPrincipalFaitTournerSaBoucle)
{
    FilServeur fil;
    Porte porte;
    ASSERT_NE(fil.Enregistre("imbrique", Racine(nullptr, &porte)), nullptr);
    auto c = ConnexionIPC::Connecte("imbrique");
    ASSERT_NE(c, nullptr);
    // The gate is opened by work of the main loop: the reply can come only
    // if the wait runs that loop.
    Boucle::Courante().Poste([&] { porte.Ouvre(); });
    std::vector<ValeurIPC> args;
    ValeurIPC r;
    // The last argument is the loop to run during the wait. Without it the task posted above would
    // not run, and the handler would stay at the gate.
    ASSERT_EQ(c->Appelle("attends", args, &r, nullptr, &Boucle::Courante()), StatutIPC::Reussi);
    EXPECT_EQ(r.EnUtf8(), "tard");
}

TEST_F(ServicesIPC, DeuxFilsSurUneConnexionOntChacunLeurReponse)
{
    FilServeur fil;
    ASSERT_NE(fil.Enregistre("partage", Racine()), nullptr);
    auto c = ConnexionIPC::Connecte("partage");
    ASSERT_NE(c, nullptr);
    std::atomic<int> justes{0};
    // The sums of the two threads never overlap, 1000 to 1199 against 5000 to 5199, so a reply
    // handed to the wrong thread is not counted.
    auto travail = [&](int base) {
        for (int i = 0; i < 200; ++i) {
            std::vector<ValeurIPC> args{ValeurIPC::Entier32(base), ValeurIPC::Entier32(i)};
            ValeurIPC r;
            if (c->Appelle("somme", args, &r) == StatutIPC::Reussi && r.EnEntier32() == base + i) ++justes;
        }
    };
    std::thread a(travail, 1000), b(travail, 5000);
    a.join();
    b.join();
    // Two threads of 200 calls each; one lost or swapped reply makes the count fall short.
    EXPECT_EQ(justes.load(), 400);
}

TEST_F(ServicesIPC, UnObjetLocalSeJointSansSocket)
{
    // Registered without a loop. The name is still exclusive, as the refused second registration
    // shows, though no file stands for it.
    auto service = ServiceIPC::Enregistre("!!local!!-calcul", Racine());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(ServiceIPC::Enregistre("!!local!!-calcul", Racine()), nullptr);
    EXPECT_FALSE(std::filesystem::exists(DossierServicesIPC::Chemin("!!local!!-calcul")));
    auto c = ConnexionIPC::Connecte("!!local!!-calcul");
    ASSERT_NE(c, nullptr);
    std::vector<ValeurIPC> args{ValeurIPC::Entier32(4), ValeurIPC::Entier32(5)};
    ValeurIPC r;
    ASSERT_EQ(c->Appelle("somme", args, &r), StatutIPC::Reussi);
    EXPECT_EQ(r.EnEntier32(), 9);
    // A throwing handler gives the same status as over a socket, so callers need not know which
    // kind of connection they hold.
    EXPECT_EQ(c->Appelle("lance", args), StatutIPC::Echec);
    EXPECT_TRUE(c->RepondA("somme"));
    EXPECT_FALSE(c->RepondA("absent"));
    // The name lives as long as the service object; once it is destroyed, connecting finds
    // nothing.
    service.reset();
    EXPECT_EQ(ConnexionIPC::Connecte("!!local!!-calcul"), nullptr);
}

TEST(CredentialsIPC, SeulUnPairDuMemeUtilisateurEstAccepte)
{
    struct Cas {
        pid_t pid;
        uid_t uid;
        uid_t nous;
        bool accepte;
    } cas[] = {
        {1234, 1000, 1000, true}, {1234, 1001, 1000, false}, {1234, 0, 1000, false},  // not even root
        {0, 1000, 1000, false},                                                       // no process behind it
        {1, 0, 0, true},
    };
    for (const Cas& c : cas) {
        // The fields are pid, uid and gid. The group is 0 in each case: acceptance turns on a
        // non-zero pid and a uid equal to ours, so root is accepted only when we are root too.
        ucred pair{c.pid, c.uid, 0};
        EXPECT_EQ(DossierServicesIPC::PairAccepte(pair, c.nous), c.accepte) << c.pid << " " << c.uid;
    }
}

TEST(DossierIPC, UnDossierOuvertOuQuiNestPasLeNotreEstRefuse)
{
    std::string base = essai::PrepareDossierServices();
    std::string ouvert = base + "/ouvert", prive = base + "/prive", lien = base + "/lien", fichier = base + "/f";
    mkdir(ouvert.c_str(), 0755);
    // mkdir's mode is reduced by the umask; chmod sets it exactly. Under a umask of 077 the folder
    // would otherwise be 0700 and would not test what it should.
    chmod(ouvert.c_str(), 0755);
    mkdir(prive.c_str(), 0700);
    // The link points to a folder that is accepted under its own path, so its refusal shows that
    // the check does not follow links.
    symlink(prive.c_str(), lien.c_str());
    fclose(fopen(fichier.c_str(), "w"));
    EXPECT_TRUE(DossierServicesIPC::DossierConvient(prive, getuid()));
    EXPECT_FALSE(DossierServicesIPC::DossierConvient(ouvert, getuid()));
    EXPECT_FALSE(DossierServicesIPC::DossierConvient(lien, getuid()));
    EXPECT_FALSE(DossierServicesIPC::DossierConvient(fichier, getuid()));
    // Asking on behalf of another uid stands in for a folder owned by someone else, which a test
    // without privileges cannot create.
    EXPECT_FALSE(DossierServicesIPC::DossierConvient(prive, getuid() + 1));
    EXPECT_FALSE(DossierServicesIPC::DossierConvient(base + "/absent", getuid()));

    // A services folder open to others: no service is registered there.
    std::string avant = getenv("XDG_RUNTIME_DIR");
    std::string xdg = base + "/xdg";
    mkdir(xdg.c_str(), 0700);
    mkdir((xdg + "/elvorin").c_str(), 0777);
    chmod((xdg + "/elvorin").c_str(), 0777);
    setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
    EXPECT_EQ(DossierServicesIPC::Dossier(), "");
    EXPECT_EQ(ServiceIPC::Enregistre("refuse", Racine()), nullptr);
    EXPECT_EQ(ConnexionIPC::Connecte("refuse"), nullptr);
    // Made by us, it is 0700.
    rmdir((xdg + "/elvorin").c_str());
    // The folder is looked up afresh: the refusal above was not remembered, and the missing folder
    // is now created.
    EXPECT_EQ(DossierServicesIPC::Dossier(), xdg + "/elvorin");
    struct stat st {};
    ASSERT_EQ(stat((xdg + "/elvorin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    setenv("XDG_RUNTIME_DIR", avant.c_str(), 1);
}

TEST(DossierIPC, LesNomsSontEchappesEtLesLongsHaches)
{
    struct Cas {
        const char* nom;
        const char* fichier;
    } cas[] = {
        {"ae-123", "ae-123"}, {"a/b", "a%2Fb"}, {"../x", "%2E.%2Fx"}, {".cache", "%2Ecache"}, {"é", "%C3%A9"},
        {"a b%", "a%20b%25"}, {"", ""},
    };
    // Escaping works on bytes, so é becomes two groups. Only a leading dot is escaped: "../x"
    // keeps its second dot, and its slash turns into %2F. That way a name can neither leave the
    // folder nor become a hidden file.
    for (const Cas& c : cas) EXPECT_EQ(DossierServicesIPC::NomFichier(c.nom), c.fichier) << c.nom;
    essai::PrepareDossierServices();
    std::string dossier = DossierServicesIPC::Dossier();
    // An empty name gives no path at all, not the path of the folder itself.
    EXPECT_EQ(DossierServicesIPC::Chemin(""), "");
    EXPECT_EQ(DossierServicesIPC::Chemin("a/b"), dossier + "/a%2Fb");
    // Too long for sun_path and different only in the last character, so simply cutting the name
    // would give both the same file.
    std::string long1(300, 'x'), long2 = long1 + "y";
    std::string c1 = DossierServicesIPC::Chemin(long1), c2 = DossierServicesIPC::Chemin(long2);
    EXPECT_LT(c1.size(), sizeof(sockaddr_un::sun_path));
    // rfind from position 0 is a prefix test: the file sits directly in the services folder and
    // its name starts with #.
    EXPECT_EQ(c1.rfind(dossier + "/#", 0), 0u);
    EXPECT_NE(c1, c2);
    FilServeur fil;
    auto service = fil.Enregistre(long1, Racine());
    ASSERT_NE(service, nullptr);
    EXPECT_NE(ConnexionIPC::Connecte(long1), nullptr);
    EXPECT_EQ(ConnexionIPC::Connecte(long2), nullptr);
}

// A raw client that writes bytes of its own choosing.
int ConnecteBrut(const std::string& nom)
{
    std::string chemin = DossierServicesIPC::Chemin(nom);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, chemin.c_str());
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    // The descriptor passes to the caller, who closes it; a negative result means that nobody
    // accepted.
    return fd;
}

TEST_F(ServicesIPC, UneTrameRefuseeFermeLaConnexionSansAtteindreLeGestionnaire)
{
    FilServeur fil;
    std::atomic<int> appels{0};
    ASSERT_NE(fil.Enregistre("strict", Racine(&appels)), nullptr);
    MessageIPC bon;
    bon.selecteur = "somme";
    bon.arguments = {ValeurIPC::Entier32(1), ValeurIPC::Entier32(2)};
    std::vector<uint8_t> trame = bon.Trame();
    // The length alone condemns this frame: no body follows, and the server must not wait for one.
    std::vector<uint8_t> tropLongue = {0x01, 0x00, 0x00, 0x01};  // 16 MiB + 1
    std::vector<uint8_t> compteFaux = trame;
    // The last ten bytes are the two integer arguments, so the eleventh from the end belongs to
    // their count, which now announces far more than 2.
    compteFaux[compteFaux.size() - 11] = 0x7F;  // the count of arguments beyond the bytes
    std::vector<uint8_t> tronquee(trame.begin(), trame.end() - 1);
    // The length's low byte comes last. Lowering it along with the dropped byte makes the frame
    // look complete; otherwise the server would just wait for one more byte. The message is short
    // enough that no borrow is needed.
    tronquee[3] = static_cast<uint8_t>(tronquee[3] - 1);  // a frame whose message stops short
    for (const auto& octets : {tropLongue, compteFaux, tronquee}) {
        int fd = ConnecteBrut("strict");
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, octets.data(), octets.size()), static_cast<ssize_t>(octets.size()));
        char c;
        // This read blocks until the server acts: 0 means the stream was closed, while a reply
        // would give 1.
        EXPECT_EQ(read(fd, &c, 1), 0);  // closed by the server, no reply
        close(fd);
    }
    EXPECT_EQ(appels.load(), 0);
    // A whole frame is served.
    int fd = ConnecteBrut("strict");
    ASSERT_EQ(write(fd, trame.data(), trame.size()), static_cast<ssize_t>(trame.size()));
    uint8_t tampon[256];
    // More than the four bytes of the length, so a message came with it. Having read the reply, we
    // also know the handler has run, and the count below needs no wait.
    EXPECT_GT(read(fd, tampon, sizeof tampon), 4);
    close(fd);
    EXPECT_EQ(appels.load(), 1);
}

// A peer that writes a refused frame and leaves while the server's loop is
// busy: its bytes and its end are read together. The connection is closed
// once, and the server goes on serving others (the refused reader never
// yields another message, so it must not be walked again).
TEST_F(ServicesIPC, UneTrameRefuseeLueAvecLaFinDuPairFermeSansBloquerLeService)
{
    FilServeur fil;
    Porte occupee;
    std::atomic<int> appels{0};
    auto service = fil.Enregistre("refus-tardif", Racine(&appels));
    ASSERT_NE(service, nullptr);
    std::atomic<int> morts{0};
    service->SurMortConnexion([&](const ContexteAppelIPC&) { ++morts; });
    // Held before the raw client connects, so the valid frame, the refused one and the end of the
    // stream are all waiting when the loop resumes.
    fil.Boucle_().Poste([&] { occupee.Attends(); });
    MessageIPC bon;
    // One-way because the client leaves without reading: a call expecting an answer would not be
    // run once its caller is gone, and the count could not show that the first frame was served.
    bon.genre = MessageIPC::Genre::AppelSansReponse;
    bon.selecteur = "somme";
    bon.arguments = {ValeurIPC::Entier32(1), ValeurIPC::Entier32(2)};
    std::vector<uint8_t> octets = bon.Trame();
    const std::vector<uint8_t> tropLongue = {0x01, 0x00, 0x00, 0x01};  // 16 MiB + 1
    octets.insert(octets.end(), tropLongue.begin(), tropLongue.end());
    int fd = ConnecteBrut("refus-tardif");
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, octets.data(), octets.size()), static_cast<ssize_t>(octets.size()));
    close(fd);
    occupee.Ouvre();
    const auto fin = std::chrono::steady_clock::now() + 20s;
    while (morts.load() == 0 && std::chrono::steady_clock::now() < fin) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(morts.load(), 1);
    auto c = ConnexionIPC::Connecte("refus-tardif");
    ASSERT_NE(c, nullptr);
    c->MetsDelais(2s, 2s);
    std::vector<ValeurIPC> args{ValeurIPC::Entier32(20), ValeurIPC::Entier32(22)};
    ValeurIPC r;
    EXPECT_EQ(c->Appelle("somme", args, &r), StatutIPC::Reussi) << "the service still answers";
    // Had the first frame been dropped along with the refused one, the count would be 1.
    EXPECT_EQ(appels.load(), 2) << "the one-way call before the refused frame, then this one";
    // Stopped by hand because the gate and the counters are declared after fil and are destroyed
    // before it, while callbacks on its thread still refer to them.
    fil.Arrete();
}

TEST(MessagesIPC, UneRequeteTropGrandeNEstPasEnvoyee)
{
    // This test does not use the ServicesIPC fixture, so it prepares the folder itself.
    essai::PrepareDossierServices();
    FilServeur fil;
    ASSERT_NE(fil.Enregistre("limite", Racine()), nullptr);
    auto c = ConnexionIPC::Connecte("limite");
    ASSERT_NE(c, nullptr);
    // The payload alone fills the whole limit, so the selector and the headers push the frame past
    // it.
    std::vector<ValeurIPC> args{ValeurIPC::DesOctets(std::vector<uint8_t>(kTailleMaxTrame, 0))};
    EXPECT_EQ(c->Appelle("echo", args), StatutIPC::TropGrand);
    std::vector<ValeurIPC> petit{ValeurIPC::Booleen(false)};
    ValeurIPC r;
    // Works on the same connection because the large request was stopped before a byte left; a
    // server that receives an oversized length closes the connection.
    EXPECT_EQ(c->Appelle("echo", petit, &r), StatutIPC::Reussi);
}

}  // namespace
