// Tests of the component road's numbered requests: the members a request
// gets, the answers found by number within the send, later on the run loop
// or never, and the answers no wait holds.

#include "hostplugins/navigateur/CanalComposant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostplugins/navigateur/AppelScript.h"
#include "platform/foundation/JSON.h"
#include "platform/runloop/Boucle.h"

namespace {

using navigateur::CanalComposant;
using namespace std::chrono_literals;

// Text that cannot be read becomes an empty value, which has no number and which Recoit would
// therefore not take.
plat::ValeurPref Lis(const std::string& json)
{
    return plat::JSON::Lis(json).value_or(plat::ValeurPref());
}

TEST(CanalComposant, UneRequetePorteSaFenetreEtSonNumero)
{
    std::vector<std::string> envoyees;
    // The channel gets the function that sends and the longest time to wait. Here the sending
    // succeeds but no answer comes, so each Demande waits its 50 ms and returns nothing.
    CanalComposant canal(
        [&](const plat::ValeurPref& r) {
            envoyees.push_back(plat::JSON::Ecris(r).value_or("?"));
            return true;
        },
        50ms);
    plat::ValeurPref requete;
    requete.Ajoute("message", plat::ValeurPref::Chaine("_d54"));
    EXPECT_FALSE(canal.Demande(requete, "3-0"));
    EXPECT_FALSE(canal.Demande(requete, "4-2"));
    ASSERT_EQ(envoyees.size(), 2u);
    EXPECT_EQ(envoyees[0], R"({"message":"_d54","fenetre":"3-0","numero":1})");
    // The numbers run on across windows: the second request gets 2 though it is the first of
    // window "4-2". The caller's value is left as it was, since the window and number of the first
    // request do not show up in this one.
    EXPECT_EQ(envoyees[1], R"({"message":"_d54","fenetre":"4-2","numero":2})");
    // A wait that ran out is removed, so unanswered requests do not pile up.
    EXPECT_EQ(canal.NbEnAttente(), 0u);
}

TEST(CanalComposant, LaReponseVenueDansLEnvoiOuSurLaBoucle)
{
    // The sending function has to reach the channel that is being built with it, so it goes
    // through this pointer, set before the first Demande.
    CanalComposant* lui = nullptr;
    bool plusTard = false;
    CanalComposant canal(
        [&](const plat::ValeurPref& r) {
            const std::string reponse = R"({"fonction":"EnregistreReponseEntier_c","arguments":[7],"numero":)" +
                                        std::to_string(r.Cherche("numero")->DonneEntier()) + "}";
            if (plusTard) {
                // The answer is captured by copy because the sending function has returned by the
                // time the timer fires.
                plat::Boucle::Courante().ExecuteApres(10ms, [&, reponse] { lui->Recoit(Lis(reponse)); });
            } else {
                // The answer arrives before the sending function returns. The channel must
                // therefore know the number before it sends, or this answer would be thrown away
                // as unasked.
                lui->Recoit(Lis(reponse));
            }
            return true;
        },
        1000ms);
    lui = &canal;
    for (bool p : {false, true}) {
        plusTard = p;
        const auto reponse = canal.Demande(plat::ValeurPref(), "1-0");
        ASSERT_TRUE(reponse) << p;
        EXPECT_TRUE(navigateur::AppelScript::EstFonction(*reponse, "EnregistreReponseEntier_c"));
        EXPECT_EQ(navigateur::AppelScript::Entier(*reponse, 0), 7);
    }
}

TEST(CanalComposant, UneReponseTropTardiveOuJamaisDemandeeEstJetee)
{
    CanalComposant canal([](const plat::ValeurPref&) { return true; }, 30ms);
    const auto debut = plat::Horloge::now();
    EXPECT_FALSE(canal.Demande(plat::ValeurPref(), "1-0"));
    // Without an answer the wait lasts at least its full 30 ms, so request 1 is certainly over
    // when its answer comes below.
    EXPECT_GE(plat::Horloge::now() - debut, 30ms);
    // The answer of request 1 after its wait, one of a number never asked,
    // one whose number is not a number.
    for (const char* tard : {R"({"fonction":"EnregistreReponseEntier_c","arguments":[1],"numero":1})",
                             R"({"fonction":"EnregistreReponseEntier_c","arguments":[1],"numero":99})",
                             R"({"fonction":"EnregistreReponseEntier_c","arguments":[1],"numero":"1"})"}) {
        // True means that the message belonged to the channel, not that it was used. It is taken
        // and counted as rejected, even when its number is the string "1", which is not converted.
        EXPECT_TRUE(canal.Recoit(Lis(tard))) << tard;
    }
    EXPECT_EQ(canal.NbRejetes(), 3u);
    // A message without a number is not the channel's.
    EXPECT_FALSE(canal.Recoit(Lis(R"({"fonction":"EnregistreReponseEntier_c","arguments":[1]})")));
}

TEST(CanalComposant, LAttenteFinitQuandLaFenetreSeFerme)
{
    bool vivant = true;
    CanalComposant canal(
        [&](const plat::ValeurPref&) {
            // The window closes after 10 ms by way of the condition given to Demande. The bound of
            // 1000 ms below, half of the allowed 2000, shows that the condition ended the wait.
            plat::Boucle::Courante().ExecuteApres(10ms, [&] { vivant = false; });
            return true;
        },
        2000ms);
    const auto debut = plat::Horloge::now();
    EXPECT_FALSE(canal.Demande(plat::ValeurPref(), "1-0", [&] { return vivant; }));
    EXPECT_LT(plat::Horloge::now() - debut, 1000ms);
}

TEST(CanalComposant, DesAttentesImbriqueesRecoiventChacuneLaLeur)
{
    // Request 1 is answered after request 2, which starts during its wait
    // (another message of the application served meanwhile).
    CanalComposant* lui = nullptr;
    std::optional<plat::ValeurPref> interieure;
    CanalComposant canal(
        [&](const plat::ValeurPref& r) {
            const std::int64_t n = r.Cherche("numero")->DonneEntier();
            auto& boucle = plat::Boucle::Courante();
            // Each answer carries ten times its request's number, so 10 and 20 reveal an exchange
            // between the two waits.
            const std::string reponse = R"({"fonction":"EnregistreReponseEntier_c","arguments":[)" +
                                        std::to_string(n * 10) + R"(],"numero":)" + std::to_string(n) + "}";
            if (n == 1) {
                // The inner request starts from the run loop that the outer wait is turning. It
                // begins at about 5 ms and is answered 10 ms later, while the outer answer comes
                // at 40 ms: the inner wait must end without disturbing the outer one.
                boucle.ExecuteApres(5ms, [&] { interieure = lui->Demande(plat::ValeurPref(), "2-0"); });
                boucle.ExecuteApres(40ms, [&, reponse] { lui->Recoit(Lis(reponse)); });
            } else {
                boucle.ExecuteApres(10ms, [&, reponse] { lui->Recoit(Lis(reponse)); });
            }
            return true;
        },
        1000ms);
    lui = &canal;
    const auto exterieure = canal.Demande(plat::ValeurPref(), "1-0");
    ASSERT_TRUE(exterieure);
    ASSERT_TRUE(interieure);
    EXPECT_EQ(navigateur::AppelScript::Entier(*exterieure, 0), 10);
    EXPECT_EQ(navigateur::AppelScript::Entier(*interieure, 0), 20);
}

}  // namespace
