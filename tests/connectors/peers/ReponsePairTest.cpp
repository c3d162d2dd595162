// The box of the late answers and its server, and the bounded wait: what
// is served during a wait, a late answer never taken by the next request,
// one wait at a time, a peer's death ending the wait, refused answers.

#include "connectors/peers/ReponsePair.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "connectors/peers/ImplTexteurGoogleChrome.h"
#include "connectors/peers/ImplTexteurThunderbird.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/ipc/ServiceIPC.h"
#include "tests/connectors/peers/PairsEssai.h"

using namespace essaipairs;
using plat::ValeurIPC;

namespace {

// Checks the box in which a peer's late answers land, the server that fills it, and the bounded
// wait that a request makes on it. A request clears the box, goes to the peer, then turns the loop
// slice by slice until an answer arrives or the request's limit is reached, when it returns its
// default. The box is one object shared by the whole process, so tests reset its fields before
// looking at them. Most waits run on the fake clock, where counting slices tells how long they
// lasted; those involving other threads or processes use real time.
class ReponsePairTest : public EssaiPairs {};

// Runs `appel` on another thread while this one runs its loop.
template <class F>
void SurUnAutreFil(F appel)
{
    // Atomic because the other thread writes it while this one polls it in the loop's condition.
    std::atomic<bool> fini{false};
    std::thread fil([&] {
        appel();
        fini = true;
        // The empty task wakes the main loop, so that the condition is looked at again once fini
        // is set.
        plat::Boucle::Principale().Poste([] {});
    });
    // The calls made by the other thread are answered by this loop; joining straight away would
    // leave both threads waiting for each other.
    plat::Boucle::Courante().TourneJusquaSansPilote([&] { return fini.load(); }, 10s);
    fil.join();
}

TEST_F(ReponsePairTest, LeServeurPrendLesReponsesEntieresEtTextes)
{
    auto& boite = ReponsePair::Donne();
    boite.monRecu = false;
    plat::StatutIPC s1{}, s2{}, s3{}, s4{};
    SurUnAutreFil([&] {
        auto c = plat::ConnexionIPC::Connecte(ReponsePair::kNomServeur);
        // A failed ASSERT leaves this lambda alone: SurUnAutreFil still sets fini, and the checks
        // after it still run.
        ASSERT_TRUE(c);
        std::vector<ValeurIPC> a{ValeurIPC::Entier32(17)};
        s1 = c->Appelle("envoieEntierVersElvorin:", a);
        std::vector<ValeurIPC> b{ValeurIPC::Utf16(u"réponse")};
        s2 = c->Appelle("envoieChaineVersElvorin:", b);
        // Another kind of value is refused.
        std::vector<ValeurIPC> m{ValeurIPC::Utf16(u"dix")};
        s3 = c->Appelle("envoieEntierVersElvorin:", m);
        std::vector<ValeurIPC> n{ValeurIPC::Entier32(3)};
        s4 = c->Appelle("envoieChaineVersElvorin:", n);
    });
    EXPECT_EQ(s1, plat::StatutIPC::Reussi);
    EXPECT_EQ(s2, plat::StatutIPC::Reussi);
    EXPECT_EQ(s3, plat::StatutIPC::Echec);
    EXPECT_EQ(s4, plat::StatutIPC::Echec);
    EXPECT_TRUE(boite.monRecu);
    // The refused calls came later and left the box as it was: 17 and the text are still there,
    // each in its own field.
    EXPECT_EQ(boite.monEntier, 17);
    EXPECT_EQ(S(boite.maChaine), u"réponse");
}

TEST_F(ReponsePairTest, UnTexteDePlusDUnMegaoctetEstRefuse)
{
    auto& boite = ReponsePair::Donne();
    boite.monRecu = false;
    boite.maChaine = UniChaine();
    plat::StatutIPC statut{};
    SurUnAutreFil([&] {
        auto c = plat::ConnexionIPC::Connecte(ReponsePair::kNomServeur);
        ASSERT_TRUE(c);
        // 524,289 UTF-16 units of 2 bytes make 1,048,578 bytes, 2 more than 1024 * 1024.
        std::vector<ValeurIPC> a{ValeurIPC::Utf16(std::u16string(512 * 1024 + 1, u'a'))};
        statut = c->Appelle("envoieChaineVersElvorin:", a);
    });
    EXPECT_EQ(statut, plat::StatutIPC::Echec);
    EXPECT_FALSE(boite.monRecu);
    EXPECT_TRUE(boite.maChaine.EstVide());
}

TEST_F(ReponsePairTest, UneReponseVenueApresSonAttenteNEstPasPriseParLaSuivante)
{
    PairLocal pair(horloge.get());
    pair.pair.texte = u"abcdef";
    ImplTexteurGoogleChrome impl("", pair.Nom());
    pair.pair.delaiMs = 4000;
    EXPECT_EQ(impl.DonnePosFinBoite(2), -1);
    // The wait gives up after 10 slices, before the 4000 ms of fake time have passed, and returns
    // -1.
    EXPECT_EQ(horloge->tranches, 10);
    // The late answer arrives between two waits.
    horloge->Avance(2s);
    // Turns the real loop without the driver, so the message already sent is served while the fake
    // time stands still.
    plat::Boucle::Courante().TourneJusquaSansPilote([] { return ReponsePair::Donne().monRecu; }, 3s);
    ASSERT_TRUE(ReponsePair::Donne().monRecu);
    EXPECT_EQ(ReponsePair::Donne().monEntier, 6);
    // The next request's wait starts with an empty box.
    pair.pair.delaiMs = -1;
    horloge->tranches = 0;
    EXPECT_FALSE(impl.PeutCorriger(0, 6, U(u"abcdef")));
    // The wait runs to its full limit, which is 50 slices for this request against 10 for
    // DonnePosFinBoite. The 6 left in the box would have cut it short.
    EXPECT_EQ(horloge->tranches, 50);
}

TEST_F(ReponsePairTest, UneReponseVenuePendantLEnvoiEstGardee)
{
    PairLocal pair(horloge.get());
    pair.pair.texte = u"abcdef";
    ImplTexteurGoogleChrome impl("", pair.Nom());
    // The peer answers while it takes the request: the box is cleared
    // before the request goes.
    pair.pair.programme = nullptr;
    auto& boite = ReponsePair::Donne();
    const int32_t attendu = 99;
    auto racine = std::make_shared<plat::ObjetIPC>();
    racine->Ajoute("donnePosFinBoite:", [&](auto&, const auto&) {
        // Fills the box while the request is still being handled, before the sender has begun to
        // wait. Clearing the box after sending would lose this 99.
        boite.RecoisEntier(attendu);
        return ValeurIPC();
    });
    const std::string nom = "!!local!!-pair-pendant-envoi";
    ASSERT_TRUE(plat::RegistreLocalIPC::Enregistre(nom, racine));
    ImplTexteurGoogleChrome rapide("", nom);
    EXPECT_EQ(rapide.DonnePosFinBoite(1), 99);
    // No slice is turned: the condition already holds when the wait begins.
    EXPECT_EQ(horloge->tranches, 0);
    plat::RegistreLocalIPC::Retire(nom);
    AnnuairePairs::Oublie(nom);
}

TEST_F(ReponsePairTest, UneAttenteDansUneAttenteRepondSonDefautSansRienEnvoyer)
{
    PairLocal pair(horloge.get());
    pair.pair.texte = u"abcdef";
    ImplTexteurGoogleChrome impl("", pair.Nom());
    pair.pair.delaiMs = 1000;
    // The starting values differ from the expected ones, so the checks below also show that the
    // task ran: interieur must become -1 and avant 0.
    int32_t interieur = 0;
    int avant = -1;
    // Something served during the first wait asks for another answer.
    horloge->Programme(
        500ms,
        [&] {
            avant = pair.Compte("donnePosFinBoite:");
            interieur = impl.DonnePosFinBoite(3);
        },
        false);
    EXPECT_TRUE(impl.PeutCorriger(0, 3, U(u"abc")));
    EXPECT_EQ(interieur, -1);
    EXPECT_EQ(avant, 0);
    EXPECT_EQ(pair.Compte("donnePosFinBoite:"), 0);
    // The fourth slice reaches the 1000 ms of the outer answer; the inner request added no slice
    // of its own.
    EXPECT_EQ(horloge->tranches, 4);
    EXPECT_FALSE(ReponsePair::Donne().AttenteEnCours());
}

TEST_F(ReponsePairTest, UneSynchronisationDansUneAttenteLaisseLeLienValide)
{
    PairLocal pair(horloge.get());
    pair.pair.texte = u"abcdef";
    ImplTexteurGoogleChrome impl("", pair.Nom());
    PairLocal message(horloge.get());
    message.pair.texte = u"Bonjour";
    ImplTexteurThunderbird courriel("m", message.Nom());
    courriel.SynchronisePositions();
    // Suspended so that the next synchronisation would want to read the message again; without
    // this, keeping the copy would prove nothing.
    courriel.Suspends();
    pair.pair.delaiMs = 1000;
    horloge->Programme(
        500ms,
        [&] {
            impl.SynchronisePositions();
            courriel.SynchronisePositions();
        },
        false);
    EXPECT_TRUE(impl.PeutCorriger(0, 3, U(u"abc")));
    EXPECT_TRUE(impl.EstValide());
    EXPECT_TRUE(courriel.EstValide());
    EXPECT_EQ(S(courriel.DonneCopie()), u"Bonjour");
    EXPECT_EQ(pair.Compte("synchronisePositions"), 0);
    // The one count is the read made before the wait; the synchronisation inside it sent nothing.
    EXPECT_EQ(message.Compte("synchronisePositions"), 1);
    // Outside a wait the message is read again.
    message.pair.texte = u"Bonsoir";
    // No new Suspends is needed: the synchronisation skipped during the wait left the earlier
    // suspension in force.
    courriel.SynchronisePositions();
    EXPECT_EQ(S(courriel.DonneCopie()), u"Bonsoir");
}

TEST_F(ReponsePairTest, LesMinuteriesEtLesAutresRequetesSontServiesPendantUneAttente)
{
    PairLocal pair(horloge.get());
    ImplTexteurGoogleChrome impl("", pair.Nom());
    pair.pair.delaiMs = -1;
    bool minuterie = false;
    plat::Boucle::Courante().ExecuteApres(0ms, [&] { minuterie = true; });

    auto racine = std::make_shared<plat::ObjetIPC>();
    racine->Ajoute("bonjour", [](auto&, const auto&) { return ValeurIPC::Entier32(5); });
    auto service = plat::ServiceIPC::Enregistre("essai-autre-requete", racine);
    ASSERT_TRUE(service);
    std::atomic<int32_t> recu{0};
    std::thread client([&] {
        auto c = plat::ConnexionIPC::Connecte("essai-autre-requete");
        if (!c) return;
        std::vector<ValeurIPC> a;
        ValeurIPC r;
        if (c->Appelle("bonjour", a, &r) == plat::StatutIPC::Reussi) recu = r.EnEntier32();
    });
    // A wait on real time, long enough for the other request.
    SansHorloge();
    EXPECT_EQ(impl.DonnePosFinBoite(0), -1);
    // Joined after the wait, since "bonjour" is answered by this thread's loop; joining earlier
    // would block the client's request.
    client.join();
    EXPECT_TRUE(minuterie);
    EXPECT_EQ(recu.load(), 5);
}

TEST_F(ReponsePairTest, UnPairQuiMeurtPendantUneAttenteLaTermine)
{
    SansHorloge();
    essai::HoteLance hote(ELVORIN_PAIR_NAVIGATEUR, {"--nom", "essai-pair-mourant"});
    ImplTexteurGoogleChrome impl("", "essai-pair-mourant");
    ASSERT_TRUE(AnnuairePairs::Envoie("essai-pair-mourant", "essaiMetsDelai:", {ValeurIPC::Entier32(-1)}));
    // The timer fires inside the wait below, because the wait keeps turning this loop.
    plat::Boucle::Courante().ExecuteApres(100ms, [&] { hote.Tue(); });
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(impl.PeutCorriger(0, 2, U(u"ab")));
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 2s);
    // With a silent but living peer this request lasts 50 slices, as seen above; the death must
    // end it within 2.
    EXPECT_LE(ReponsePair::Donne().DonneTranchesDerniereAttente(), 2);
    AnnuairePairs::Oublie("essai-pair-mourant");
}

}  // namespace
