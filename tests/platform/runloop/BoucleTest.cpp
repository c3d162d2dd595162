// Tests of the run loop, its ports and the condition lock.

#include "platform/runloop/Boucle.h"
#include "platform/runloop/FilPrincipal.h"
#include "platform/runloop/Port.h"
#include "platform/runloop/VerrouCondition.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using plat::Boucle;
using plat::Horloge;
using plat::MessagePort;
using plat::Port;
using plat::ResultatBoucle;

// Generous bound for every wait that should end much sooner.
constexpr auto kMax = 10s;

// Runs the calling thread's loop briefly until nothing is left queued, so
// that a test leaves no work behind for the next one.
void Vide(Boucle& b)
{
    b.TourneJusqua([&] { return b.NbTravauxEnAttente() == 0; }, kMax);
}

TEST(FilPrincipal, IdentiteDuFilPrincipal)
{
    EXPECT_TRUE(plat::EstFilPrincipal());
    EXPECT_EQ(&Boucle::Courante(), &Boucle::Principale());
    EXPECT_TRUE(Boucle::Principale().EstCourante());

    bool principal = true, memeBoucle = true, courante = false;
    std::thread([&] {
        principal = plat::EstFilPrincipal();
        memeBoucle = &Boucle::Courante() == &Boucle::Principale();
        courante = Boucle::Courante().EstCourante();
    }).join();
    EXPECT_FALSE(principal);
    EXPECT_FALSE(memeBoucle);
    EXPECT_TRUE(courante);
}

TEST(Boucle, TravailPosteDUnAutreFilTourneSurLeFilDeLaBoucle)
{
    Boucle& b = Boucle::Courante();
    std::vector<int> ordre;
    pid_t filExecution = 0;
    std::thread([&] {
        for (int i = 0; i < 5; ++i)
            b.Poste([&, i] {
                ordre.push_back(i);
                filExecution = plat::IdFilCourant();
            });
    }).join();
    EXPECT_TRUE(ordre.empty());  // nothing runs until the loop runs
    EXPECT_TRUE(b.TourneJusqua([&] { return ordre.size() == 5; }, kMax));
    EXPECT_EQ(ordre, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(filExecution, plat::IdFilCourant());
}

TEST(Boucle, UnFilSansBoucleGardeSesTravauxJusquAcequIlLaTourne)
{
    std::promise<std::shared_ptr<Boucle>> boucleDuFil;
    std::promise<void> postes;
    std::vector<int> recus;
    std::thread fil([&] {
        boucleDuFil.set_value(Boucle::Courante().Partage());
        postes.get_future().wait();
        Boucle::Courante().TourneJusqua([&] { return recus.size() == 3; }, kMax);
    });
    auto b = boucleDuFil.get_future().get();
    for (int i = 0; i < 3; ++i) b->Poste([&, i] { recus.push_back(i); });
    EXPECT_EQ(b->NbTravauxEnAttente(), 3u);
    postes.set_value();
    fil.join();
    EXPECT_EQ(recus, (std::vector<int>{0, 1, 2}));
}

TEST(Boucle, TournerHorsDeSonFilEstRefuse)
{
    Boucle& principale = Boucle::Principale();
    std::thread([&] {
        EXPECT_THROW(principale.TournePendant(0s), std::logic_error);
        EXPECT_THROW(principale.TourneJusqua([] { return false; }, 0s), std::logic_error);
    }).join();
}

TEST(Boucle, ExecuteApresEtAnnulation)
{
    Boucle& b = Boucle::Courante();
    std::vector<std::string> ordre;
    auto debut = Horloge::now();
    b.ExecuteApres(20ms, [&] { ordre.push_back("tard"); });
    auto annulee = b.ExecuteApres(1ms, [&] { ordre.push_back("annulée"); });
    b.ExecuteApres(1ms, [&] { ordre.push_back("tôt"); });
    EXPECT_TRUE(b.AnnuleMinuterie(annulee));
    EXPECT_FALSE(b.AnnuleMinuterie(annulee));
    EXPECT_TRUE(b.TourneJusqua([&] { return ordre.size() == 2; }, kMax));
    EXPECT_GE(Horloge::now() - debut, 20ms);
    EXPECT_EQ(ordre, (std::vector<std::string>{"tôt", "tard"}));
    EXPECT_FALSE(b.AnnuleMinuterie(12345678));
}

TEST(Boucle, MinuterieRepeteeJusquASonAnnulation)
{
    Boucle& b = Boucle::Courante();
    int coups = 0;
    Boucle::IdMinuterie id = 0;
    id = b.AjouteMinuterie(0ms, 2ms, [&] {
        if (++coups == 3) b.AnnuleMinuterie(id);  // cancels itself
    });
    EXPECT_TRUE(b.TourneJusqua([&] { return coups == 3; }, kMax));
    // Cancelled: it never fires again.
    b.TournePendant(20ms);
    EXPECT_EQ(coups, 3);
    EXPECT_FALSE(b.AnnuleMinuterie(id));
}

TEST(Boucle, MinuterieAjouteeDUnAutreFilReveilleLaBoucle)
{
    Boucle& b = Boucle::Courante();
    std::atomic<bool> tire{false};
    // The loop first waits for a far-away deadline; the timer added meanwhile
    // from another thread shortens that wait.
    auto loin = b.ExecuteApres(1h, [] {});
    std::thread ajout([&] { b.ExecuteApres(1ms, [&] { tire = true; }); });
    EXPECT_TRUE(b.TourneJusqua([&] { return tire.load(); }, kMax));
    ajout.join();
    b.AnnuleMinuterie(loin);
}

TEST(Boucle, TournePendantEtArret)
{
    Boucle& b = Boucle::Courante();
    // An idle run lasts the time given.
    auto debut = Horloge::now();
    EXPECT_EQ(b.TournePendant(15ms), ResultatBoucle::Expire);
    EXPECT_GE(Horloge::now() - debut, 15ms);

    // Returning after the first pass that handled something.
    b.Poste([] {});
    EXPECT_EQ(b.TournePendant(kMax, true), ResultatBoucle::SourceTraitee);

    // Arrete from another thread ends Tourne.
    std::thread arret([&] { b.Poste([&] { b.Arrete(); }); });
    b.Tourne();
    arret.join();

    // Arrete before a run: the next run returns at once.
    b.Arrete();
    EXPECT_EQ(b.TournePendant(kMax), ResultatBoucle::Arretee);
}

TEST(Boucle, TravailQuiRepostePasseAuTourSuivant)
{
    Boucle& b = Boucle::Courante();
    int n = 0;
    std::function<void()> relance = [&] {
        if (++n < 3) b.Poste(relance);
    };
    b.Poste(relance);
    // One pass handles only what was queued when it began.
    EXPECT_EQ(b.TournePendant(0s, true), ResultatBoucle::SourceTraitee);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(b.TourneJusqua([&] { return n == 3; }, kMax));
}

TEST(Boucle, SourceDeDescripteur)
{
    Boucle& b = Boucle::Courante();
    int tube[2];
    ASSERT_EQ(pipe2(tube, O_CLOEXEC | O_NONBLOCK), 0);
    std::string recu;
    auto id = b.AjouteSourceFd(tube[0], POLLIN, [&](int fd, short evenements) {
        EXPECT_TRUE(evenements & POLLIN);
        char tampon[64];
        ssize_t n = read(fd, tampon, sizeof tampon);
        if (n > 0) recu.append(tampon, static_cast<size_t>(n));
    });
    std::thread ecrivain([&] { ASSERT_EQ(write(tube[1], "bonjour", 7), 7); });
    EXPECT_TRUE(b.TourneJusqua([&] { return recu == "bonjour"; }, kMax));
    ecrivain.join();

    // Removed: data left in the pipe no longer calls it.
    EXPECT_TRUE(b.RetireSourceFd(id));
    EXPECT_FALSE(b.RetireSourceFd(id));
    ASSERT_EQ(write(tube[1], "x", 1), 1);
    b.TournePendant(5ms);
    EXPECT_EQ(recu, "bonjour");
    close(tube[0]);
    close(tube[1]);
}

TEST(Boucle, SourceQuiSeRetireElleMeme)
{
    Boucle& b = Boucle::Courante();
    int tube[2];
    ASSERT_EQ(pipe2(tube, O_CLOEXEC | O_NONBLOCK), 0);
    ASSERT_EQ(write(tube[1], "a", 1), 1);
    int appels = 0;
    Boucle::IdSource id = 0;
    id = b.AjouteSourceFd(tube[0], POLLIN, [&](int, short) {
        ++appels;
        b.RetireSourceFd(id);
    });
    EXPECT_TRUE(b.TourneJusqua([&] { return appels == 1; }, kMax));
    b.TournePendant(5ms);
    EXPECT_EQ(appels, 1);  // the unread byte does not call it again
    close(tube[0]);
    close(tube[1]);
}

TEST(Port, MessagesRemisDansLOrdreSurLeFilDeLaBoucle)
{
    Boucle& b = Boucle::Courante();
    std::vector<int32_t> recus;
    std::vector<uint8_t> donnees;
    pid_t fil = 0;
    auto port = Port::Cree(
        b,
        [&](const MessagePort& m) {
            recus.push_back(m.identifiant);
            donnees = m.composants;
            fil = plat::IdFilCourant();
        },
        10);
    std::thread([&] {
        for (int32_t id : {200, 7, 42}) {
            MessagePort m;
            m.identifiant = id;
            m.composants = {static_cast<uint8_t>(id)};
            EXPECT_TRUE(port->Envoie(std::move(m)));
        }
    }).join();
    EXPECT_EQ(port->NbMessagesEnAttente(), 3u);
    EXPECT_TRUE(b.TourneJusqua([&] { return recus.size() == 3; }, kMax));
    EXPECT_EQ(recus, (std::vector<int32_t>{200, 7, 42}));
    EXPECT_EQ(donnees, (std::vector<uint8_t>{42}));
    EXPECT_EQ(fil, plat::IdFilCourant());
    port->Invalide();
    Vide(b);
}

TEST(Port, PortPleinRefuseSansAttendre)
{
    Boucle& b = Boucle::Courante();
    int recus = 0;
    auto port = Port::Cree(
        b, [&](const MessagePort&) { ++recus; }, 2);
    EXPECT_TRUE(port->Envoie(MessagePort{}));
    EXPECT_TRUE(port->Envoie(MessagePort{}));
    EXPECT_FALSE(port->Envoie(MessagePort{}));  // full: dropped at once
    EXPECT_FALSE(port->Envoie(MessagePort{}, 5ms));
    EXPECT_TRUE(b.TourneJusqua([&] { return recus == 2; }, kMax));
    Vide(b);
    EXPECT_EQ(recus, 2);

    // A waiting send gets in once the loop makes room.
    EXPECT_TRUE(port->Envoie(MessagePort{}));
    EXPECT_TRUE(port->Envoie(MessagePort{}));
    std::atomic<bool> envoye{false};
    std::thread attente([&] { envoye = port->Envoie(MessagePort{}, kMax); });
    // The third message can be handled before the sender has seen its send
    // succeed, and nothing wakes the loop afterwards: wait for the message,
    // then for the sender.
    EXPECT_TRUE(b.TourneJusqua([&] { return recus == 5; }, kMax));
    attente.join();
    EXPECT_TRUE(envoye.load());
    port->Invalide();
    Vide(b);
}

TEST(Port, InvalideAbandonneLesMessagesEnAttente)
{
    Boucle& b = Boucle::Courante();
    int recus = 0;
    auto port = Port::Cree(b, [&](const MessagePort&) { ++recus; });
    EXPECT_TRUE(port->Envoie(MessagePort{}));
    port->Invalide();
    EXPECT_FALSE(port->EstValide());
    EXPECT_EQ(port->NbMessagesEnAttente(), 0u);
    EXPECT_FALSE(port->Envoie(MessagePort{}));
    Vide(b);
    EXPECT_EQ(recus, 0);
}

TEST(Port, InvalideDepuisSonDelegue)
{
    Boucle& b = Boucle::Courante();
    // The delegate owns state that must stay alive until its call returns.
    auto etat = std::make_shared<int>(0);
    std::shared_ptr<Port> port;
    port = Port::Cree(b, [&, etat](const MessagePort&) {
        port->Invalide();
        ++*etat;  // still valid after the invalidation
    });
    EXPECT_TRUE(port->Envoie(MessagePort{}));
    EXPECT_TRUE(port->Envoie(MessagePort{}));
    Vide(b);
    EXPECT_EQ(*etat, 1);
    EXPECT_EQ(etat.use_count(), 1);  // the delegate was released
}

TEST(Port, InvalideDUnAutreFilAttendLaFinDuDelegue)
{
    Boucle& b = Boucle::Courante();
    std::promise<void> dansLeDelegue;
    std::atomic<bool> delegueFini{false}, invalideRevenu{false}, finiAvantRetour{false};
    auto port = Port::Cree(b, [&](const MessagePort&) {
        dansLeDelegue.set_value();
        // Keeps the call open until the other thread is inside Invalide (or a
        // bound passes: the check below holds either way).
        b.TourneJusqua([&] { return invalideRevenu.load(); }, 50ms);
        delegueFini = true;
    });
    EXPECT_TRUE(port->Envoie(MessagePort{}));
    std::thread autre([&] {
        dansLeDelegue.get_future().wait();
        port->Invalide();
        finiAvantRetour = delegueFini.load();
        invalideRevenu = true;
    });
    b.TourneJusqua([&] { return delegueFini.load(); }, kMax);
    autre.join();
    EXPECT_TRUE(finiAvantRetour.load());
    Vide(b);
}

TEST(VerrouCondition, AttendSaCondition)
{
    plat::VerrouCondition v(1);
    EXPECT_EQ(v.Condition(), 1);
    std::atomic<bool> pris{false};
    std::thread t([&] {
        v.VerrouilleQuandCondition(2);
        pris = true;
        v.DeverrouilleAvecCondition(1);
    });
    v.Verrouille();
    EXPECT_FALSE(pris.load());
    v.DeverrouilleAvecCondition(2);
    t.join();
    EXPECT_TRUE(pris.load());
    EXPECT_EQ(v.Condition(), 1);
}

TEST(Boucle, AttendsTravailEnAttente)
{
    Boucle& b = Boucle::Courante();
    EXPECT_FALSE(b.AttendsTravailEnAttente(1ms));
    std::thread t([&] { b.Poste([] {}); });
    EXPECT_TRUE(b.AttendsTravailEnAttente(kMax));
    t.join();
    Vide(b);
}

}  // namespace
