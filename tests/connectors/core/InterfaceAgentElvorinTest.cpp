// The client of the agent application over named services, against the
// fake agent application in another process and without it: the defaults,
// the answers and their types, the cached mail analysis, the three mail
// options of the application's preference domain and the installed
// version.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "connectors/core/EnvoisAgentElvorin.h"
#include "connectors/core/InterfaceAgentElvorinMac.h"
#include "connectors/core/ResultatAnalyseTexte.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/sys/Dossiers.h"
#include "tests/hotes/LanceHote.h"

namespace {

using plat::ValeurIPC;
using plat::ValeurPref;

// The encoding is named because the literals passed here hold accented letters: «é» is two bytes
// in UTF-8 and has to arrive as one character.
UniChaine U(const char* t)
{
    return UniChaine(t, UniChaine::kCodageUTF8);
}

// The borrowed characters are copied into a std::string at once. Callers pass temporaries, as in
// S(client.DonneVersionElvorin()), and the copy is finished before the temporary dies.
std::string S(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

// Owns a new directory under /tmp for the length of a scope. The destructor removes it with
// whatever the test or the client wrote inside, so each preference test starts from an empty
// folder.
class DossierTemporaire {
public:
    DossierTemporaire()
    {
        // mkdtemp replaces the six X in place, so the template has to be a writable array and not
        // a pointer to a literal. The finished name is copied to monChemin only once the directory
        // exists.
        char modele[] = "/tmp/elvorin-agent-XXXXXX";
        if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
        monChemin = modele;
    }
    ~DossierTemporaire() { std::filesystem::remove_all(monChemin); }
    const std::string& Chemin() const { return monChemin; }

private:
    std::string monChemin;
};

// The fake agent application, and the test's messages to it.
class AgentApplication : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so each one talks to an agent process launched for it,
    // and answers set with Reponds do not reach the next test.
    void SetUp() override
    {
        essai::PrepareDossierServices();
        monAgent = std::make_unique<essai::HoteLance>(ELVORIN_AGENT_ELVORIN);
    }
    void TearDown() override { monAgent.reset(); }
    // Opens a connection of its own for each message, apart from the one the client under test
    // uses. It returns a value, so it can only use EXPECT: gtest's ASSERT macros need a void
    // function. After a failed connection the caller gets a default ValeurIPC.
    ValeurIPC Dis(const std::string& selecteur, std::vector<ValeurIPC> arguments = {})
    {
        auto c = plat::ConnexionIPC::Connecte("PaletteElvorin");
        EXPECT_NE(c, nullptr);
        ValeurIPC r;
        if (c) {
            EXPECT_EQ(c->Appelle(selecteur, arguments, &r), plat::StatutIPC::Reussi) << selecteur;
        }
        return r;
    }
    // Fixes what the fake agent will answer to a selector. The selector is written with its
    // colons, as in "contientLangueTraitee:", since it is the full name of the message.
    void Reponds(const std::string& selecteur, ValeurIPC valeur)
    {
        Dis("essaiReponse:valeur:", {ValeurIPC::Utf8(selecteur), std::move(valeur)});
    }
    std::string Journal() { return Dis("essaiJournal").EnUtf8(); }
    // Counts the places where the text occurs in the journal, so a bare selector matches whatever
    // its arguments. The cache test expects 1 after a Reponds carrying that same selector, which
    // holds only if the journal leaves out the test's own messages.
    int Compte(const std::string& ligne)
    {
        const std::string j = Journal();
        int n = 0;
        for (auto p = j.find(ligne); p != std::string::npos; p = j.find(ligne, p + 1)) ++n;
        return n;
    }
    DossierTemporaire mesPreferences;
    // Held by pointer so that SetUp can launch the process and TearDown can end it while
    // mesPreferences still exists; the folder goes later, with the fixture.
    std::unique_ptr<essai::HoteLance> monAgent;
};

// Uses no fixture, so no agent process is launched: the services folder is prepared but nobody
// answers under the agent's name.
TEST(InterfaceAgentElvorinSansAgent, EveryOperationGivesItsDefault)
{
    essai::PrepareDossierServices();
    DossierTemporaire prefs;
    InterfaceAgentElvorinMac client(prefs.Chemin());
    EXPECT_FALSE(client.EstValide());
    EXPECT_EQ(client.DonneEtatInstallationElvorin(), 0);
    EXPECT_FALSE(client.ContientLangueTraitee(U("Bonjour")));
    EXPECT_FALSE(client.DonneSiCourrielEstTraitee(U("m-1")));
    EXPECT_FALSE(client.DonneSiCorrectionAEteDemandee(U("t-1")));
    EXPECT_EQ(client.DonneTexteDerniereCorrection(U("t-1")).Longueur(), 0);
    EXPECT_FALSE(DetectionPiecesManquantesEstActiveeMac());
    EXPECT_FALSE(CorrectionAutomatiqueEstActiveeMac());
    EXPECT_EQ(DetecteMentionPiecesJointesMac("ci-joint").Longueur(), 0);
    EXPECT_EQ(DonneTexteDuCourrielThunderbirdMac("d-1").Longueur(), 0);
    // These two give no result to compare; the test only requires that they return when nobody
    // receives the message.
    client.EnregistreCorrectionDuTexteur(U("t-1"), U("Texte"));
    client.LanceOuvrageElvorin(U("Dico"), 3, U("Titre"), U("t-1"));
    // The analysis has no fixed default: without an agent it returns the `complete` it was given.
    // Both values are tried, and the two reference arguments must come back unchanged, hence the
    // mention filled with "avant" beforehand.
    for (const bool complete : {true, false}) {
        UniChaine mention = U("avant");
        bool c = complete;
        EXPECT_EQ(client.AnalyseTexte(U("Un texte."), mention, c), complete);
        EXPECT_EQ(c, complete);
        EXPECT_EQ(S(mention), "avant");
    }
    EXPECT_FALSE(client.AfficheAlerteTranslucide(U("Titre"), U("Message")));
}

TEST_F(AgentApplication, TheAnswersComeBackAndAWrongTypeIsTheDefault)
{
    InterfaceAgentElvorinMac client(mesPreferences.Chemin());
    EXPECT_TRUE(client.EstValide());
    // Only the low byte of the integer counts: 300 is 256 + 44, so the state read is 44.
    Reponds("donneEtatInstallationElvorin", ValeurIPC::Entier32(300));
    EXPECT_EQ(client.DonneEtatInstallationElvorin(), 44);
    Reponds("contientLangueTraitee:", ValeurIPC::Entier32(1));
    EXPECT_TRUE(client.ContientLangueTraitee(U("Bonjour à tous")));
    Reponds("donneSiCourrielEstTraitee:", ValeurIPC::Utf8("1"));
    EXPECT_FALSE(client.DonneSiCourrielEstTraitee(U("m-2"))) << "a text for an integer";
    Reponds("donneTexteDerniereCorrection:", ValeurIPC::Utf8("Le texte corrigé."));
    EXPECT_EQ(S(client.DonneTexteDerniereCorrection(U("t-3"))), "Le texte corrigé.");
    Reponds("detecteMentionPiecesJointes:", ValeurIPC::Entier32(5));
    EXPECT_EQ(DetecteMentionPiecesJointesMac("voir ci-joint").Longueur(), 0) << "an integer for a text";
    // An answer of 2 is true as well: the number is tested against zero, not compared with 1.
    Reponds("correctionAutomatiqueEstActivee", ValeurIPC::Entier32(2));
    EXPECT_TRUE(CorrectionAutomatiqueEstActiveeMac());
    client.EnregistreCorrectionDuTexteur(U("Mail-7"), U("Un texte été corrigé."));
    client.LanceOuvrageElvorin(U("Synonymes"), 12, U("Lettre"), U("com.exemple-1"));
    client.FermeModuleDuCourriel(U("Mail-7"));
    // The journal is read over another connection, so the three messages sent above must already
    // have reached the agent when it answers. A line is the selector, a blank, the arguments
    // joined by " | " and a line end; searching for the "\n" too shows that no argument follows.
    const std::string j = Journal();
    EXPECT_NE(j.find("enregistreCorrectionDuTexteur:texte: Mail-7 | Un texte été corrigé.\n"), std::string::npos) << j;
    EXPECT_NE(j.find("lanceOuvrageElvorin:version:titre:texteur: Synonymes | 12 | Lettre | com.exemple-1\n"),
              std::string::npos)
        << j;
    EXPECT_NE(j.find("fermeModuleDuCourriel: Mail-7\n"), std::string::npos) << j;
}

TEST_F(AgentApplication, TheInterventionCheckGivesItsAnswerAndMention)
{
    InterfaceAgentElvorinMac client(mesPreferences.Chemin());
    // The mention is set apart from the integer answer, because the client hands the two back
    // separately: the integer as the return value, the mention through the reference.
    Dis("essaiMention:", {ValeurIPC::Utf8("pièce jointe")});
    Reponds("detecteInterventionPourTexteCourriel:analyseRapide:mention:", ValeurIPC::Entier32(1));
    UniChaine mention;
    // `complete` goes in false, which the journal line below shows as analyseRapide 1, and comes
    // back true. The last argument of that line is the mention as it was on entry, empty here.
    bool complete = false;
    EXPECT_TRUE(client.AnalyseTexte(U("Voici le fichier."), mention, complete));
    EXPECT_TRUE(complete);
    EXPECT_EQ(S(mention), "pièce jointe");
    EXPECT_EQ(Compte("detecteInterventionPourTexteCourriel:analyseRapide:mention: Voici le fichier. | 1 | \n"), 1);
}

TEST_F(AgentApplication, ACompleteAnalysisAnswersAQuickRequestButNotTheOtherWayRound)
{
    InterfaceAgentElvorinMac client(mesPreferences.Chemin());
    Reponds("detecteInterventionPourTexteCourriel:analyseRapide:mention:", ValeurIPC::Entier32(1));
    // Without colons or arguments, so that Compte finds each analysis message whatever its text
    // and speed.
    const std::string message = "detecteInterventionPourTexteCourriel";
    UniChaine mention;
    // Complete, then quick on the same text: one message.
    bool c = true;
    // `c` is passed by reference and can be changed by the call, so it is set again before each
    // request; otherwise a later step might not ask for the speed it names.
    EXPECT_TRUE(client.AnalyseTexteCourriel(U("Texte A."), mention, c));
    c = false;
    EXPECT_TRUE(client.AnalyseTexteCourriel(U("Texte A."), mention, c));
    EXPECT_EQ(Compte(message), 1);
    // Another text: asked again.
    c = false;
    client.AnalyseTexteCourriel(U("Texte B."), mention, c);
    EXPECT_EQ(Compte(message), 2);
    // Quick, then complete on the same text: asked again.
    c = true;
    client.AnalyseTexteCourriel(U("Texte B."), mention, c);
    EXPECT_EQ(Compte(message), 3);
    c = true;
    client.AnalyseTexteCourriel(U("Texte B."), mention, c);
    EXPECT_EQ(Compte(message), 3);
}

// The comparison is not symmetric: the cached result stands on the left and the request on the
// right. A complete «x» equals a quick request for «x», but a quick «x» does not equal a complete
// request. Swapping the operands would serve quick results where complete ones were asked for.
TEST(ResultatAnalyseTexte, EqualWhenTheTextsAreAndTheCacheCoversTheRequest)
{
    const struct {
        const char* a;
        bool completeA;
        const char* b;
        bool completeB;
        bool egal;
    } cas[] = {
        {"x", true, "x", true, true},   {"x", true, "x", false, true}, {"x", false, "x", false, true},
        {"x", false, "x", true, false}, {"x", true, "y", true, false}, {"", false, "", false, true},
    };
    for (const auto& k : cas) {
        const ResultatAnalyseTexte a(U(k.a), k.completeA);
        const ResultatAnalyseTexte b(U(k.b), k.completeB);
        EXPECT_EQ(a == b, k.egal) << k.a << k.completeA << k.b << k.completeB;
    }
    // A result is recorded first so that the reset has something to clear. By the last row of the
    // table, a reset object still equals a quick request for the empty text.
    ResultatAnalyseTexte r(U("x"), true);
    r.EnregistreResultat(U("m"), true);
    r.ReInitailise();
    EXPECT_EQ(r.monTexte.Longueur(), 0);
    EXPECT_FALSE(r.monAnalyseComplete);
    EXPECT_FALSE(r.monResultat);
}

// ---- The preferences

void EcrisDomaine(const std::string& dossier, const ValeurPref::Dictionnaire& valeurs)
{
    // Written through a DomainePreferences object of its own and synchronised, so that a client
    // finds the values in the folder. The ASSERT leaves this helper only, not the test that called
    // it.
    plat::DomainePreferences d(kIdentifiantApplication, dossier);
    for (const auto& [cle, valeur] : valeurs) d.Mets(cle, valeur);
    ASSERT_TRUE(d.Synchronise());
}

ValeurPref Dict(ValeurPref::Dictionnaire d)
{
    return ValeurPref::DeDictionnaire(std::move(d));
}

TEST(InterfaceAgentElvorinPreferences, TheMailOptionsAreReadFromTheApplicationsDomain)
{
    essai::PrepareDossierServices();
    // Two options are looked up directly under "ulvani", the third two levels down, under
    // "reglages" then "balises". In the row with 256, the low byte of 0x100 is 0, so the option is
    // off although the number is not zero. A text "1" is not converted to a number.
    const struct {
        ValeurPref::Dictionnaire domaine;
        bool pieces, correction, repris;
    } cas[] = {
        {{}, false, false, false},
        {{{"ulvani", Dict({{"detectePiecesJointesManquantes", ValeurPref::Entier(1)},
                           {"correctionAutomatiqueCourriel", ValeurPref::Booleen(true)}})},
          {"reglages", Dict({{"balises", Dict({{"exclureTexteReprisCourriel", ValeurPref::Entier(1)}})}})}},
         true,
         true,
         true},
        // The low 8 bits of the number.
        {{{"ulvani", Dict({{"detectePiecesJointesManquantes", ValeurPref::Entier(256)}})}}, false, false, false},
        // Of the wrong kind at some level: absent.
        {{{"ulvani", ValeurPref::Chaine("oui")}, {"reglages", Dict({{"balises", ValeurPref::Entier(1)}})}},
         false,
         false,
         false},
        {{{"ulvani", Dict({{"correctionAutomatiqueCourriel", ValeurPref::Chaine("1")}})},
          {"reglages", Dict({{"balises", Dict({{"exclureTexteReprisCourriel", ValeurPref::Chaine("1")}})}})}},
         false,
         false,
         false},
        {{{"reglages", Dict({})}}, false, false, false},
    };
    for (const auto& k : cas) {
        DossierTemporaire dossier;
        // For an empty domain nothing is written at all, so the first row covers a folder without
        // preferences rather than an empty dictionary.
        if (!k.domaine.empty()) EcrisDomaine(dossier.Chemin(), k.domaine);
        // The client is made after the domain is written, because it answers from the preferences
        // as they stood when it was made.
        InterfaceAgentElvorinMac client(dossier.Chemin());
        EXPECT_EQ(client.DetectionPiecesManquantesEstActivee(), k.pieces);
        EXPECT_EQ(client.CorrectionAutomatiqueEstActivee(), k.correction);
        EXPECT_EQ(client.DonneSiEnleveTexteRepris(), k.repris);
    }
}

// `avant` is asked for the first time only after the write and still says false. The values are
// therefore fixed when the client is made, not at the first question.
TEST(InterfaceAgentElvorinPreferences, AValueWrittenByAnotherProcessIsSeenByTheNextClient)
{
    DossierTemporaire dossier;
    InterfaceAgentElvorinMac avant(dossier.Chemin());
    EcrisDomaine(dossier.Chemin(), {{"ulvani", Dict({{"detectePiecesJointesManquantes", ValeurPref::Entier(1)}})}});
    EXPECT_FALSE(avant.DetectionPiecesManquantesEstActivee());
    InterfaceAgentElvorinMac apres(dossier.Chemin());
    EXPECT_TRUE(apres.DetectionPiecesManquantesEstActivee());
}

TEST(InterfaceAgentElvorinPreferences, TheVersionIsTheInstalledBundlesAndEmptyWithoutIt)
{
    DossierTemporaire dossier;
    // The installed-data folder is a setting of the whole process, not of the client; it is put
    // back at the end, since this folder is deleted with the test.
    plat::MetsDossierDonneesInstallees(dossier.Chemin());
    InterfaceAgentElvorinMac client(dossier.Chemin());
    EXPECT_EQ(client.DonneVersionElvorin().Longueur(), 0);
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the client reads it. Opening it again later truncates it, and the same client then
    // finds the new version: an earlier empty answer is not kept.
    std::ofstream(dossier.Chemin() + "/Info.plist")
        << "<plist><dict><key>CFBundleVersion</key><integer>7</integer></dict></plist>";
    EXPECT_EQ(client.DonneVersionElvorin().Longueur(), 0) << "not a string";
    std::ofstream(dossier.Chemin() + "/Info.plist")
        << "<plist><dict><key>CFBundleVersion</key><string>7.2.1</string></dict></plist>";
    EXPECT_EQ(S(client.DonneVersionElvorin()), "7.2.1");
    plat::MetsDossierDonneesInstallees({});
}

}  // namespace

TEST(InterfaceAgentElvorinSansAgent, TheTranslucentNoticeGoesToTheShowerTheHostInstalled)
{
    InterfaceAgentElvorinMac client;
    std::string vu;
    // Captured by reference, so changing it later changes what the installed function returns. The
    // client passes that answer on, true and then false.
    bool fenetre = true;
    MetsAfficheurTranslucide([&](const UniChaine& titre, const UniChaine& message) {
        vu = std::string(titre.PreteCString(UniChaine::kCodageUTF8)) + " / " +
             message.PreteCString(UniChaine::kCodageUTF8);
        return fenetre;
    });
    EXPECT_TRUE(client.AfficheAlerteTranslucide(UniChaine("Ulvani!", UniChaine::kCodageUTF8),
                                                UniChaine("Aucune intervention requise", UniChaine::kCodageUTF8)));
    EXPECT_EQ(vu, "Ulvani! / Aucune intervention requise");
    // No window to show it on.
    fenetre = false;
    EXPECT_FALSE(client.AfficheAlerteTranslucide(UniChaine(), UniChaine()));
    // Removes the function before `vu` and `fenetre`, which it refers to, go out of scope. It also
    // restores the state in which the test without an agent expects no notice to be shown.
    MetsAfficheurTranslucide({});
    EXPECT_FALSE(client.AfficheAlerteTranslucide(UniChaine(), UniChaine()));
}
