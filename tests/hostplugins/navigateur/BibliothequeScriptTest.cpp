// Tests of the functions the extension's script calls: the relay servers
// they register, the answers they carry into the proxy, the version check
// before a tool opens, and the reading of their messages.

#include "hostplugins/navigateur/BibliothequeScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "connectors/core/InterfaceAgentElvorin.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "platform/foundation/JSON.h"
#include "platform/ipc/ConnexionIPC.h"
#include "tests/hostplugins/courriel/AgentCourrielEssai.h"

namespace {

using navigateur::BibliothequeScript;
using plat::ValeurIPC;
using plat::ValeurPref;

// Sets up the library with services that record their calls in vectors instead of acting, so a
// test reads what would have been started, pushed or sent. No proxy exists until the test calls
// InitialiseInterfaceProxy.
class FonctionsScript : public ::testing::Test {
protected:
    // Must run before any other call on biblio. The letter has to suit the identifiers the test
    // gives: 'C' for "C-3-0-1", 'T' for "T-1-0-1".
    void Prepare(const std::string& nom, const std::string& sorte, char lettre = 'C')
    {
        auto& s = biblio.DonneServices();
        // The version is read at the moment of the call, so a test can change the field between
        // two launches.
        s.versionElvorin = [this] { return version; };
        s.enleveTexteRepris = [] { return true; };
        s.lanceOutil = [this](const char* titre, std::int32_t numero, const char* outil, const char* texteur) {
            // Joined in one line to compare all four arguments at once: an empty title, 100,
            // Correcteur and C-3-0-1 give "[] 100 Correcteur C-3-0-1".
            outils.push_back(std::string("[") + titre + "] " + std::to_string(numero) + " " + outil + " " + texteur);
        };
        s.pousse = [this](const ValeurIPC& v, bool chaine) {
            // The flag says which kind the value holds. An integer 1 and a string "1" would be
            // recorded alike, so the tests choose answers that differ where it matters.
            poussees.push_back(chaine ? v.EnUtf8() : std::to_string(v.EnEntier32()));
        };
        // Stands for the way to the script: the message is kept as JSON text and true reports it
        // as sent. A value that cannot be written shows up as "?".
        biblio.Configure(nom, sorte, lettre, [this](const ValeurPref& r) {
            envoyees.push_back(plat::JSON::Ecris(r).value_or("?"));
            return true;
        });
    }
    // The services and the sender hold this fixture's address. biblio is declared before the
    // vectors and so destroyed after them; stopping it here ends its work while they still exist.
    void TearDown() override { biblio.Arrete(); }
    // False means that the library did not take the message. Text that is not JSON gives false
    // too, but also fails the expectation, so a typing error in a test is not mistaken for a
    // refusal.
    bool Appelle(const std::string& json)
    {
        auto m = plat::JSON::Lis(json);
        EXPECT_TRUE(m.has_value()) << json;
        return m && biblio.Appelle(*m);
    }

    BibliothequeScript biblio;
    std::string version = "7.6";
    std::vector<std::string> outils;
    std::vector<std::string> poussees;
    std::vector<std::string> envoyees;
};

TEST(BibliothequeScriptVersion, MajeurAuDessusDe7OuMineurDAuMoins6)
{
    // Major and minor are compared as numbers: "7.10" passes because 10 is at least 6, though as
    // text it sorts before "7.6". With a major above 7 the minor no longer counts, as in "8.0".
    // "7" and "7." lack a minor and are refused, while letters after its digits are passed over,
    // as in "7.6b3".
    const std::vector<std::pair<std::string, bool>> cas = {
        {"7.5", false}, {"7.6", true}, {"7.10", true}, {"8.0", true}, {"10.2.1", true}, {"7", false},
        {"", false},    {"7.", false}, {"7.x", false}, {".9", false}, {"6.9", false},   {"7.6b3", true},
    };
    for (const auto& [version, admise] : cas)
        EXPECT_EQ(BibliothequeScript::VersionPermetOutil(version), admise) << version;
}

TEST(BibliothequeScriptIdentifiant, LaFormeDuRelais)
{
    // The identifier must begin with the given letter and a hyphen, and the length is bounded:
    // "C-12-4-" has 7 characters, so 43 more make 50, accepted, and 44 make 51, refused. The rest
    // need not be digits, as the bare "C-" and the quoted 0 show, but the identifiers carrying an
    // Elvorin name are refused even after a right beginning.
    const std::vector<std::pair<std::string, bool>> cas = {
        {"C-3-0-1", true},
        {"C-12-4-" + std::string(43, '7'), true},
        {"C-12-4-" + std::string(44, '7'), false},
        {"T-3-0-1", false},
        {"C3-0-1", false},
        {"", false},
        {"C-", true},
        {"C-ElvorinThunderbird-1", false},
        {"C-1-ElvorinFirefox-1-0", false},
        {"C-ElvorinGoogleChrome", false},
        {"C-1-\"0\"-2", true},
    };
    for (const auto& [identifiant, admis] : cas)
        EXPECT_EQ(BibliothequeScript::EstIdentifiantRelais(identifiant, 'C'), admis) << identifiant;
    // The same kind of identifier refused above for 'C' passes once the expected letter is 'T'.
    EXPECT_TRUE(BibliothequeScript::EstIdentifiantRelais("T-1-0-1", 'T'));
}

TEST_F(FonctionsScript, UnIdentifiantHorsDeLaFormeEstRefuse)
{
    // The number ending the server's name differs from one test to the next, so a server of one
    // test cannot hold the name another needs.
    Prepare("!!local!!-essai-ElvorinGoogleChrome-7", "navigateur");
    biblio.InitialiseInterfaceProxy("navigateur");
    EXPECT_EQ(biblio.InitialiseTitreEtID("Carnet", "C-3-0-1"), 1);
    // A refused identifier returns 0 and changes nothing: neither the title "Autre" nor the
    // identifier replaces those the first call stored, as the next two lines check.
    EXPECT_EQ(biblio.InitialiseTitreEtID("Autre", "C-ElvorinThunderbird"), 0);
    EXPECT_EQ(biblio.DonneProxy()->monIdentifiant.Vue(), u"C-3-0-1");
    EXPECT_EQ(biblio.DonneProxy()->monTitre.Vue(), u"Carnet");
}

TEST_F(FonctionsScript, AvantLeProxyRienNeSeFait)
{
    // Prepare configures the library but creates no proxy. Each call below must then return 0 or
    // do nothing, without a server being registered.
    Prepare("!!local!!-essai-ElvorinGoogleChrome-1", "navigateur");
    EXPECT_EQ(biblio.LanceOutil("C0"), 0);
    EXPECT_EQ(biblio.InitialiseTitreEtID("t", "C-1-0-1"), 0);
    biblio.EnregistreReponseEntier(3);
    biblio.InitialiseLanceOutil("Correcteur");
    EXPECT_TRUE(outils.empty());
    EXPECT_TRUE(poussees.empty());
    EXPECT_TRUE(envoyees.empty());
    EXPECT_EQ(biblio.NbServeurs(), 0u);
}

TEST_F(FonctionsScript, LanceOutilVerifieLaVersionPuisDemandeLOutil)
{
    Prepare("!!local!!-essai-ElvorinGoogleChrome-2", "navigateur");
    ASSERT_NE(biblio.InitialiseInterfaceProxy("navigateur"), nullptr);
    // Creating the proxy registers the first server, before any tool is asked for.
    EXPECT_EQ(biblio.NbServeurs(), 1u);
    biblio.InitialiseLanceOutil("Correcteur");
    // InitialiseLanceOutil starts nothing itself: it tells the script which tool is wanted, and
    // outils stays empty until LanceOutil.
    EXPECT_EQ(envoyees, std::vector<std::string>{R"({"message":"_d6u","ouvrage":"Correcteur"})"});
    EXPECT_EQ(biblio.InitialiseTitreEtID("Carnet", "C-3-0-1"), 1);
    version = "7.5";
    // The version is checked before anything else takes effect: 7.5 leaves no tool request and no
    // additional server behind.
    EXPECT_EQ(biblio.LanceOutil("C0"), 0);
    EXPECT_TRUE(outils.empty());
    EXPECT_EQ(biblio.NbServeurs(), 1u);
    version = "7.10";
    EXPECT_EQ(biblio.LanceOutil("C0"), 1);
    // An empty title, the browser's version, the tool of the code, the
    // editor's identifier as the host.
    EXPECT_EQ(outils, std::vector<std::string>{"[] 100 Correcteur C-3-0-1"});
    // One more server, which cannot take the name the first one holds.
    EXPECT_EQ(biblio.NbServeurs(), 2u);
}

TEST_F(FonctionsScript, LeCourrielleurDemandeLaVersion300)
{
    Prepare("!!local!!-essai-ElvorinThunderbird-1", "courrielleur", 'T');
    biblio.InitialiseInterfaceProxy("courrielleur");
    biblio.InitialiseTitreEtID("", "T-1-0-1");
    // The fixture's default version, 7.6, is just enough. InitialiseLanceOutil was not called, so
    // the tool's name comes from the code "C0" alone.
    EXPECT_EQ(biblio.LanceOutil("C0"), 1);
    EXPECT_EQ(outils, std::vector<std::string>{"[] 300 Correcteur T-1-0-1"});
    // The service answers true, which becomes 1 for the mail client. With the same service the
    // browser kind answers 0, as the next test shows.
    EXPECT_EQ(biblio.DonneSiTexteReprisExclus(), 1);
}

TEST_F(FonctionsScript, LesFonctionsDuCourrielRepondent0PourLeNavigateur)
{
    Prepare("!!local!!-essai-ElvorinGoogleChrome-3", "navigateur");
    biblio.InitialiseInterfaceProxy("navigateur");
    // The sentence mentions an attachment and the count is 0, the very case in which the mail
    // client may hold the message back. For a browser the answer stays 0.
    EXPECT_EQ(biblio.DonneSorteIntervention("Je vous envoie ci-joint le compte rendu.", 0), 0);
    EXPECT_EQ(biblio.DonneSiUlvaniActif(), 0);
    EXPECT_EQ(biblio.DonneSiTexteReprisExclus(), 0);
    // Closing a browser's proxy sends nothing to the script.
    biblio.Desinitialise();
    EXPECT_TRUE(envoyees.empty());
}

TEST_F(FonctionsScript, LesReponsesDuScriptRemplissentLeProxyEtSontPoussees)
{
    Prepare("!!local!!-essai-ElvorinGoogleChrome-4", "navigateur");
    EXPECT_TRUE(Appelle(R"({"fonction":"InitialiseInterfaceProxy_c","arguments":["navigateur"]})"));
    // The arguments are the text, the selected text, the selection's start and end, and the
    // document's end. "son" covers 9 to 12 and the text has 26 characters; the «é» and «è» count
    // for one each, so these are not offsets into the UTF-8 bytes.
    EXPECT_TRUE(Appelle(
        R"({"fonction":"ReponseSynchronisePositions_c","arguments":["Il écrit son 19ème carnet.","son",9,12,26]})"));
    const auto& p = *biblio.DonneProxy();
    EXPECT_EQ(p.monTexte.Vue(), u"Il écrit son 19ème carnet.");
    EXPECT_EQ(p.monTexteSelection.Vue(), u"son");
    EXPECT_EQ(p.monDebutSel, 9);
    EXPECT_EQ(p.maFinSel, 12);
    EXPECT_EQ(p.maFinDoc, 26);
    // The synchronisation marks the answer as received on the proxy, besides filling its fields.
    EXPECT_TRUE(p.maReponseRecue);
    EXPECT_TRUE(Appelle(R"({"fonction":"EnregistreReponseEntier_c","arguments":[1]})"));
    EXPECT_TRUE(Appelle(R"({"fonction":"EnregistreReponseChaine_c","arguments":["Bonjour \"à\" tous"]})"));
    EXPECT_EQ(p.maReponseEntier, 1);
    EXPECT_EQ(p.maReponseChaine.Vue(), u"Bonjour \"à\" tous");
    // The synchronisation's 1, then the two answers.
    EXPECT_EQ(poussees, (std::vector<std::string>{"1", "1", "Bonjour \"à\" tous"}));
}

TEST_F(FonctionsScript, UnMessageMalFormeDonneLesValeursParDefaut)
{
    Prepare("!!local!!-essai-ElvorinGoogleChrome-5", "navigateur");
    // A function outside the known names is not taken, whatever its arguments. Nor is a name that
    // is not a string, nor a message with no function at all. These differ from the next message,
    // whose function is known and whose missing arguments take default values.
    EXPECT_FALSE(Appelle(R"({"fonction":"system","arguments":["rm -rf /"]})"));
    EXPECT_FALSE(Appelle(R"({"fonction":42})"));
    EXPECT_FALSE(Appelle(R"({"message":"_d54"})"));
    EXPECT_TRUE(Appelle(R"({"fonction":"InitialiseInterfaceProxy_c"})"));
    // No kind given: no channel.
    EXPECT_FALSE(biblio.DonneProxy()->monFluxSortie);
    // Each argument of the wrong type takes its default: the number 5 gives an empty text and the
    // string "9" gives 0 without being converted. Numbers too large for 32 bits are brought to the
    // nearest limit, so 1e300 becomes INT32_MAX and -1e300 INT32_MIN.
    EXPECT_TRUE(Appelle(R"({"fonction":"ReponseSynchronisePositions_c","arguments":[5,null,"9",1e300,-1e300]})"));
    const auto& p = *biblio.DonneProxy();
    EXPECT_EQ(p.monTexte.Vue(), u"");
    EXPECT_EQ(p.monDebutSel, 0);
    EXPECT_EQ(p.maFinSel, INT32_MAX);
    EXPECT_EQ(p.maFinDoc, INT32_MIN);
    // An object in place of the argument list counts as no arguments, so the answer stored is 0.
    EXPECT_TRUE(Appelle(R"({"fonction":"EnregistreReponseEntier_c","arguments":{"a":1}})"));
    EXPECT_EQ(p.maReponseEntier, 0);
}

TEST_F(FonctionsScript, LeServeurRelaisSeJointParSonNom)
{
    Prepare("!!local!!-essai-ElvorinGoogleChrome-6", "navigateur");
    biblio.InitialiseInterfaceProxy("navigateur");
    auto connexion = plat::ConnexionIPC::Connecte("!!local!!-essai-ElvorinGoogleChrome-6");
    ASSERT_TRUE(connexion);
    // The call does not wait for an answer. The server turns it into a message for the script,
    // with 4 and 9 as its two bounds.
    connexion->EnvoieSansReponse("selectionneIntervalle:to:", {ValeurIPC::Entier32(4), ValeurIPC::Entier32(9)});
    // Client and server share this process, so the run loop has to turn for the call to be served.
    // It stops at the first message sent, or after two seconds, in which case the comparison below
    // fails.
    plat::Boucle::Courante().TourneJusqua([&] { return !envoyees.empty(); }, std::chrono::seconds(2));
    EXPECT_EQ(envoyees, std::vector<std::string>{R"({"message":"_d7l","_d2I":4,"_d2W":9})"});
}

// ---- The mail client's check before sending.

struct Verifie {
    std::string identifiant;
    std::string texte;
    int pieces;
    // Whether the sending was still marked as in progress at the moment of the check, not after
    // it.
    bool enCours;
};

// Adds the services of the mail client's check. The results they return are fields, so a test sets
// verifie, sorte or actif and sees the effect at the next call.
class ControleEnvoi : public FonctionsScript {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so it needs a writable array and not a
        // literal. The preferences go to this folder, which keeps one test's sending marks from
        // reaching another.
        char modele[] = "/tmp/elvorin-controle-envoi-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        dossier = modele;
        RC::MetsDossierPreferences(dossier);
        // The process number in the name lets two runs of the tests register their servers side by
        // side.
        Prepare("!!local!!-essai-ElvorinThunderbird-" + std::to_string(::getpid()), "courrielleur", 'T');
        auto& s = biblio.DonneServices();
        s.verifieAvantEnvoi = [this] { return verifie; };
        s.decide = [this](InterfaceCourrielleur* c) {
            // The interface must be initialised before the identifier, the text and the attachment
            // count are read from it.
            c->InitialiseInterfaceCourriel();
            verifies.push_back({c->DonneIdentifiant(), InterfaceProxyUtf8(c->DonneTexteDuCourriel()),
                                c->DonneNombrePiecesJointes(), !RC::DonneSiEnvoiFonctionneAvecUlvani(4)});
            // With a plain message the text to compare and the text of the mail must be the same.
            EXPECT_EQ(c->DonneTexteAComparer().Vue(), c->DonneTexteDuCourriel().Vue());
            return sorte;
        };
        s.oublie = [this](const InterfaceCourrielleur* c) { oublies.push_back(c->DonneIdentifiant()); };
        s.ulvaniActif = [this] { return actif; };
        s.aviseAuDemarrage = [this] { ++avis; };
    }
    void TearDown() override
    {
        // Overriding TearDown hides the base one, so it is called by name, and first: the library
        // stops before its preferences folder is reset and deleted.
        FonctionsScript::TearDown();
        RC::MetsDossierPreferences("");
        std::filesystem::remove_all(dossier);
    }
    static std::string InterfaceProxyUtf8(const UniChaine& t) { return navigateur::InterfaceProxy::EnUtf8(t); }
    // The mark is read back from the preferences under the key of mail client 4, the same number
    // that the checks receive. The value 1 stands for a finished sending.
    bool Fini() const { return RC::LisInfoUlvani(RC::CleCourrielleur(4)) == 1; }

    using RC = RoutinesCourrielleurs;
    std::string dossier;
    bool verifie = true;
    bool actif = false;
    int sorte = 0;
    int avis = 0;
    std::vector<Verifie> verifies;
    std::vector<std::string> oublies;
};

TEST_F(ControleEnvoi, AvantLeProxyRienNEstVerifieEtLEnvoiEstFini)
{
    // The value 1 would come back if the check ran. The 0 below shows that it was not consulted,
    // yet the sending is still marked finished, so that nothing stays waiting on it.
    sorte = 1;
    EXPECT_EQ(biblio.DonneSorteIntervention("Je vous envoie ci-joint le compte rendu.", 0), 0);
    EXPECT_TRUE(verifies.empty());
    EXPECT_TRUE(Fini());
    biblio.Desinitialise();
    EXPECT_TRUE(oublies.empty());
}

TEST_F(ControleEnvoi, LeMessageEstVerifiePendantUnEnvoiEnCours)
{
    biblio.InitialiseInterfaceProxy("courrielleur");
    ASSERT_EQ(biblio.InitialiseTitreEtID("", "T-4-0-1"), 1);
    sorte = 1;
    // Appelle reports only that the message was taken. The check's result travels separately, in
    // the «resultat» message read further down.
    EXPECT_TRUE(Appelle(
        R"({"fonction":"DonneSorteIntervention_c","arguments":["Je vous envoie ci-joint le compte rendu.",0]})"));
    ASSERT_EQ(verifies.size(), 1u);
    EXPECT_EQ(verifies[0].identifiant, "T-4-0-1");
    EXPECT_EQ(verifies[0].texte, "Je vous envoie ci-joint le compte rendu.");
    EXPECT_EQ(verifies[0].pieces, 0);
    // The mark shows a sending in progress while the check runs and a finished one as soon as the
    // call returns, so both sides of the call are tested.
    EXPECT_TRUE(verifies[0].enCours);
    EXPECT_TRUE(Fini());
    // The mail client decides on the answer: it goes to the script.
    ASSERT_FALSE(envoyees.empty());
    EXPECT_EQ(envoyees.back(), R"({"message":"resultat","fonction":"DonneSorteIntervention_c","valeur":1})");
    actif = true;
    EXPECT_TRUE(Appelle(R"({"fonction":"DonneSiUlvaniActif_c","arguments":[]})"));
    EXPECT_EQ(envoyees.back(), R"({"message":"resultat","fonction":"DonneSiUlvaniActif_c","valeur":1})");
    // This message has no argument list at all and is still answered.
    EXPECT_TRUE(Appelle(R"({"fonction":"DonneSiTexteReprisExclus_c"})"));
    EXPECT_EQ(envoyees.back(), R"({"message":"resultat","fonction":"DonneSiTexteReprisExclus_c","valeur":1})");
    // The kind is the check's, whatever it is.
    for (int k : {0, 1, 2, 3, 5}) {
        sorte = k;
        EXPECT_EQ(biblio.DonneSorteIntervention("Voici le fichier.", 2), k);
        EXPECT_EQ(verifies.back().pieces, 2);
        EXPECT_TRUE(Fini());
    }
}

TEST_F(ControleEnvoi, UnControleDesactiveLaisseAllerLEnvoi)
{
    biblio.InitialiseInterfaceProxy("courrielleur");
    biblio.InitialiseTitreEtID("", "T-4-0-1");
    // With the first service answering false, the second is not called: sorte is 1 but the answer
    // is 0 and nothing is recorded.
    verifie = false;
    sorte = 1;
    EXPECT_EQ(biblio.DonneSorteIntervention("Je vous envoie ci-joint le compte rendu.", 0), 0);
    EXPECT_TRUE(verifies.empty());
}

TEST_F(ControleEnvoi, LaFermetureOublieLeMessageEtLeDebutAvise)
{
    biblio.InitialiseInterfaceProxy("courrielleur");
    biblio.InitialiseTitreEtID("", "T-4-2-7");
    biblio.Desinitialise();
    // The message is forgotten under the identifier given to InitialiseTitreEtID, so that call has
    // to come before the closing for the right message to go.
    EXPECT_EQ(oublies, std::vector<std::string>{"T-4-2-7"});
    EXPECT_EQ(biblio.DonneSiUlvaniActif(), 0);
    actif = true;
    EXPECT_EQ(biblio.DonneSiUlvaniActif(), 1);
    // The notice is given at each of the two queries, the one answered 0 included.
    EXPECT_EQ(avis, 2);
}

TEST_F(ControleEnvoi, LesRoutinesDuCourrielDecidentAvecLeursAlertes)
{
    // The real check on the message, with an agent of the test's own that
    // finds the mention «ci-joint», and «Annuler» answered at the alert.
    auto& s = biblio.DonneServices();
    // The recording services of SetUp are replaced by the mail routines themselves. From here the
    // answer depends on the agent's findings and on the alert, not on the field sorte.
    s.verifieAvantEnvoi = [] { return RC::VerifieUlvaniEtAviseAvantEnvoi(4); };
    s.decide = [](InterfaceCourrielleur* c) { return RC::DonneSorteIntervention(c); };
    essaicourriel::EtatAgent agent;
    agent.detectionPiecesJointes = true;
    agent.mention = "ci-joint";
    // The factory keeps a reference to the local agent state and serves the whole process. It must
    // be emptied before this test ends, or a later test would reach a destroyed object.
    MetsFabriqueInterfaceAgent([&agent] { return new essaicourriel::AgentCourrielEssai(agent); });
    essaicourriel::AlertesCourrielEssai alertes;
    alertes.reponses = {1};
    biblio.InitialiseInterfaceProxy("courrielleur");
    // A message of its own on each run: the process keeps the settled ones.
    static int numero = 0;
    const std::string identifiant = "T-4-0-" + std::to_string(++numero);
    biblio.InitialiseTitreEtID("", identifiant.c_str());
    // The text holds «ci-joint» and there are 0 attachments, so the alert is shown. The prepared
    // answer 1 stands for «Annuler», and the result 1 holds the message back.
    EXPECT_EQ(biblio.DonneSorteIntervention("Je vous envoie ci-joint le compte rendu.", 0), 1);
    ASSERT_EQ(alertes.demandes.size(), 1u);
    ASSERT_EQ(alertes.demandes[0].boutons.size(), 2u);
    EXPECT_EQ(essaicourriel::Utf8(alertes.demandes[0].boutons[0]), "Annuler");
    EXPECT_TRUE(Fini());
    // With an attachment nothing is asked and the message goes.
    EXPECT_EQ(biblio.DonneSorteIntervention("Je vous envoie ci-joint le compte rendu.", 1), 0);
    // Still one alert, the first: an attachment is enough to skip the question.
    EXPECT_EQ(alertes.demandes.size(), 1u);
    MetsFabriqueInterfaceAgent({});
    // Counts the agents still alive on this state: those the factory made must have been released
    // by now.
    EXPECT_EQ(agent.clientsVivants, 0);
}

}  // namespace
