// Tests of the native-messaging link: the framing, the reading on the run
// loop over a pipe, and the writing.

#include "hostplugins/navigateur/MessagesNatifs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/JSON.h"

namespace {

using navigateur::MessagesNatifs;
using plat::JSON;
using plat::ValeurPref;
using namespace std::chrono_literals;

// Checks the native-messaging link at two levels. Decoupeur is fed bytes directly, in chosen
// pieces, to test how frames are cut, counted and rejected. MessagesNatifs is then run over real
// pipes, with the test holding the browser's ends and turning the current run loop until the
// callbacks have fired. Received messages are compared as JSON text, so key order matters too.
std::string Json(const ValeurPref& v)
{
    return JSON::Ecris(v).value_or("?");
}

// Builds a frame's length header alone, in the machine's byte order, so that a test can announce a
// length without building the body at once.
std::string Longueur(std::uint32_t n)
{
    std::string s(4, '\0');
    std::memcpy(s.data(), &n, 4);
    return s;
}

TEST(MessagesNatifs, LaTrameEstLaLongueurPuisLeTexte)
{
    const std::string trame = MessagesNatifs::Trame(R"({"message":"_d7p"})");
    // The JSON text is 18 bytes long and the header adds 4.
    ASSERT_EQ(trame.size(), 4u + 18u);
    std::uint32_t n;
    std::memcpy(&n, trame.data(), 4);
    EXPECT_EQ(n, 18u);
    EXPECT_EQ(trame.substr(4), R"({"message":"_d7p"})");
}

TEST(MessagesNatifs, LesMessagesSontEntiersQuelsQueSoientLesMorceaux)
{
    const std::string premier = MessagesNatifs::Trame(R"({"message":"_d7l","_d2I":4,"_d2W":9})");
    const std::string flux = premier + MessagesNatifs::Trame(R"({"fonction":"LanceOutil_c","arguments":["C0"]})");
    // The piece sizes cut the stream at different places, inside the 4-byte length as well as
    // inside the text; the last size gives everything at once.
    for (std::size_t pas : {std::size_t{1}, std::size_t{3}, std::size_t{5}, flux.size()}) {
        std::vector<std::string> recus;
        MessagesNatifs::Decoupeur d([&](const ValeurPref& m) { recus.push_back(Json(m)); });
        for (std::size_t i = 0; i < flux.size(); i += pas) {
            d.Ajoute(std::string_view(flux).substr(i, pas));
            // Inside a message until its last byte has come.
            const std::size_t donnes = std::min(i + pas, flux.size());
            // The first frame is 40 bytes and the stream 90. With pieces of 3, the one ending at
            // 42 completes the first message and brings 2 bytes of the next length, so one message
            // is received while another is under way. Pieces of 1 and 5 stop exactly at 40, where
            // nothing is pending.
            EXPECT_EQ(d.EnCours(), donnes != premier.size() && donnes != flux.size()) << pas << " " << i;
            EXPECT_EQ(recus.size(), donnes < premier.size() ? 0u : donnes < flux.size() ? 1u : 2u);
        }
        EXPECT_FALSE(d.EnCours());
        EXPECT_EQ(recus, (std::vector<std::string>{R"({"message":"_d7l","_d2I":4,"_d2W":9})",
                                                   R"({"fonction":"LanceOutil_c","arguments":["C0"]})"}))
            << pas;
    }
}

TEST(MessagesNatifs, UnMessageTropLongEstSauteSansEtreGarde)
{
    std::vector<std::string> recus;
    MessagesNatifs::Decoupeur d([&](const ValeurPref& m) { recus.push_back(Json(m)); });
    // One byte over the limit, the smallest length that must be refused.
    const std::uint32_t trop = MessagesNatifs::kTailleMaxRecue + 1;
    d.Ajoute(Longueur(trop));
    const std::string morceau(1 << 20, 'x');
    // Sends whole pieces of 1 MiB as long as they fit. The single 'x' added afterwards completes
    // the message only because kTailleMaxRecue is a multiple of 1 MiB; with another limit the
    // remainder would have to be sent too.
    for (std::uint32_t vus = 0; vus + morceau.size() <= trop; vus += morceau.size()) d.Ajoute(morceau);
    EXPECT_TRUE(d.EnCours());
    // The last byte of the long message, then a message that reads.
    d.Ajoute(std::string(1, 'x') + MessagesNatifs::Trame(R"({"a":1})"));
    EXPECT_FALSE(d.EnCours());
    EXPECT_EQ(recus, (std::vector<std::string>{R"({"a":1})"}));
    // The skipped message counts once as rejected, however many pieces it came in, and is not
    // counted as received.
    EXPECT_EQ(d.NbRejetes(), 1u);
    EXPECT_EQ(d.NbRecus(), 1u);
}

TEST(MessagesNatifs, CeQuiNEstPasUnObjetEstRejeteEtLeLienReste)
{
    std::vector<std::string> recus;
    MessagesNatifs::Decoupeur d([&](const ValeurPref& m) { recus.push_back(Json(m)); });
    // Five rejects, each for its own reason: an empty text, an array, an object cut short, a bare
    // string, and a string whose byte C3 opens a UTF-8 sequence that the next byte does not
    // continue. The object after them must still be read.
    d.Ajoute(MessagesNatifs::Trame("") + MessagesNatifs::Trame("[1,2]") + MessagesNatifs::Trame("{\"a\":") +
             MessagesNatifs::Trame("\"texte\"") + MessagesNatifs::Trame("{\"b\":\"\xC3\"}") +
             MessagesNatifs::Trame(R"({"message":"_d7p"})"));
    EXPECT_EQ(recus, (std::vector<std::string>{R"({"message":"_d7p"})"}));
    EXPECT_EQ(d.NbRejetes(), 5u);
}

// Holds both ends of two pipes in one process, with no program started. Index 0 is the read end
// and 1 the write end; an end closed during a test is set to -1 so that TearDown skips it.
class Tuyaux : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::signal(SIGPIPE, SIG_IGN);
        ASSERT_EQ(::pipe(versProgramme), 0);
        ASSERT_EQ(::pipe(versNavigateur), 0);
    }
    void TearDown() override
    {
        for (int fd : {versProgramme[0], versProgramme[1], versNavigateur[0], versNavigateur[1]})
            if (fd >= 0) ::close(fd);
    }
    void Ecris(const std::string& octets)
    {
        ASSERT_EQ(::write(versProgramme[1], octets.data(), octets.size()), static_cast<ssize_t>(octets.size()));
    }
    // This is the only write end of that pipe, so closing it gives the link an end of file.
    void FermeEntree()
    {
        ::close(versProgramme[1]);
        versProgramme[1] = -1;
    }
    // One message written by the program, read on the browser's side.
    std::string LisMessage()
    {
        std::uint32_t n = 0;
        if (::read(versNavigateur[0], &n, 4) != 4) return "(rien)";
        std::string texte(n, '\0');
        std::size_t lus = 0;
        // A long text arrives in several reads, since a pipe holds a limited amount.
        while (lus < n) {
            const ssize_t r = ::read(versNavigateur[0], texte.data() + lus, n - lus);
            if (r <= 0) return "(coupé)";
            lus += static_cast<std::size_t>(r);
        }
        return texte;
    }

    int versProgramme[2] = {-1, -1};
    int versNavigateur[2] = {-1, -1};
};

TEST_F(Tuyaux, LEntreeSeLitSurLaBoucleEtSaFinTermineLeLien)
{
    MessagesNatifs lien(versProgramme[0], versNavigateur[1]);
    std::vector<std::string> recus;
    int fins = 0;
    lien.Ecoute([&](const ValeurPref& m) { recus.push_back(Json(m)); }, [&] { ++fins; });
    // The second frame is cut after 6 bytes, its length and two characters of text, so only the
    // first message can be delivered yet.
    Ecris(MessagesNatifs::Trame(R"({"n":1})") + MessagesNatifs::Trame(R"({"n":2})").substr(0, 6));
    auto& boucle = plat::Boucle::Courante();
    EXPECT_TRUE(boucle.TourneJusqua([&] { return recus.size() == 1; }, 2s));
    Ecris(MessagesNatifs::Trame(R"({"n":2})").substr(6));
    EXPECT_TRUE(boucle.TourneJusqua([&] { return recus.size() == 2; }, 2s));
    EXPECT_TRUE(lien.EntreeOuverte());
    FermeEntree();
    EXPECT_TRUE(boucle.TourneJusqua([&] { return fins == 1; }, 2s));
    EXPECT_FALSE(lien.EntreeOuverte());
    // Turns the loop a little longer to catch an end announced twice.
    boucle.TournePendant(20ms);
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(recus, (std::vector<std::string>{R"({"n":1})", R"({"n":2})"}));
}

TEST_F(Tuyaux, UneFinAuMilieuDUnMessageTermineAussi)
{
    MessagesNatifs lien(versProgramme[0], versNavigateur[1]);
    int recus = 0;
    int fins = 0;
    lien.Ecoute([&](const ValeurPref&) { ++recus; }, [&] { ++fins; });
    // 7 bytes are the length and 3 of the 7 characters of text: the end must be announced and the
    // partial message dropped.
    Ecris(MessagesNatifs::Trame(R"({"n":1})").substr(0, 7));
    FermeEntree();
    EXPECT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return fins == 1; }, 2s));
    EXPECT_EQ(recus, 0);
}

TEST_F(Tuyaux, UnGestionnaireQuiAttendRecoitLaSuiteSansDoublon)
{
    // A handler that waits for an answer on the loop gets the messages that
    // follow from within its wait; each message is handed on once.
    MessagesNatifs lien(versProgramme[0], versNavigateur[1]);
    std::vector<std::string> recus;
    auto& boucle = plat::Boucle::Courante();
    bool attenteFinie = false;
    lien.Ecoute(
        [&](const ValeurPref& m) {
            recus.push_back(Json(m));
            if (m.Cherche("attends") != nullptr) {
                // Written from the loop while the handler is still waiting on it, so this answer
                // can only arrive if the link keeps reading inside the nested wait.
                boucle.ExecuteApres(5ms, [&] { Ecris(MessagesNatifs::Trame(R"({"reponse":7})")); });
                // Three are expected: the message being handled, the one that came in the same
                // write, and the answer.
                attenteFinie = boucle.TourneJusqua([&] { return recus.size() == 3; }, 2s);
            }
        },
        [] {});
    Ecris(MessagesNatifs::Trame(R"({"attends":1})") + MessagesNatifs::Trame(R"({"suite":1})"));
    // The outer limit of 3 s is longer than the handler's 2 s, so a failed inner wait ends first.
    EXPECT_TRUE(boucle.TourneJusqua([&] { return attenteFinie; }, 3s));
    boucle.TournePendant(20ms);
    EXPECT_EQ(recus, (std::vector<std::string>{R"({"attends":1})", R"({"suite":1})", R"({"reponse":7})"}));
}

TEST_F(Tuyaux, EnvoieEcritLeMessageEntier)
{
    MessagesNatifs lien(versProgramme[0], versNavigateur[1]);
    ValeurPref m;
    m.Ajoute("message", ValeurPref::Chaine("_d7B")).Ajoute("_d2I", ValeurPref::Entier(57));
    m.Ajoute("_d2W", ValeurPref::Entier(62)).Ajoute("_d4d", ValeurPref::Chaine("19\"e\\\n"));
    ASSERT_TRUE(lien.Envoie(m));
    // Keys come out in the order they were added, with the quote, the backslash and the line feed
    // escaped.
    EXPECT_EQ(LisMessage(), R"({"message":"_d7B","_d2I":57,"_d2W":62,"_d4d":"19\"e\\\n"})");
}

TEST_F(Tuyaux, CeQuiNePeutPartirNEstPasEcrit)
{
    MessagesNatifs lien(versProgramme[0], versNavigateur[1]);
    // Raw bytes have no JSON form, so the message is refused before anything is written.
    EXPECT_FALSE(lien.Envoie(ValeurPref::DeDictionnaire({{"d", ValeurPref::Donnees({1})}})));
    ValeurPref grand;
    grand.Ajoute("t", ValeurPref::Chaine(std::string(MessagesNatifs::kTailleMaxEnvoyee, 'a')));
    EXPECT_FALSE(lien.Envoie(grand));
    // Just under the limit goes.
    ValeurPref juste;
    // The envelope {"t":""} takes 8 characters, so this text brings the message to exactly
    // kTailleMaxEnvoyee, the largest size accepted.
    juste.Ajoute("t", ValeurPref::Chaine(std::string(MessagesNatifs::kTailleMaxEnvoyee - 8, 'a')));
    std::string lu;
    // The message may exceed what the pipe holds, and Envoie would then block for good without
    // someone reading at the same time.
    std::thread lecteur([&] { lu = LisMessage(); });
    EXPECT_TRUE(lien.Envoie(juste));
    lecteur.join();
    EXPECT_EQ(lu.size(), MessagesNatifs::kTailleMaxEnvoyee);
    // The two refusals above left the output open, and wrote nothing that the reader could have
    // taken for this message.
    EXPECT_TRUE(lien.SortieOuverte());
    // A browser gone closes the sending side.
    ::close(versNavigateur[0]);
    versNavigateur[0] = -1;
    // SetUp ignores SIGPIPE, so writing to a pipe without a reader returns an error instead of
    // killing the test process. The link then marks its output closed and later sends fail as
    // well.
    EXPECT_FALSE(lien.Envoie(ValeurPref::DeDictionnaire()));
    EXPECT_FALSE(lien.SortieOuverte());
    EXPECT_FALSE(lien.Envoie(ValeurPref::DeDictionnaire()));
}

}  // namespace
