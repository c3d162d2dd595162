// The check of an outgoing message on the mail host of the tests, with the
// agent application of the tests and scripted alert answers: what is
// decided, what is recorded, and each alert with its texts and buttons.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "hostplugins/courriel/OptionCourrielleur.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "tests/hostplugins/courriel/AgentCourrielEssai.h"
#include "tests/hostplugins/courriel/CourrielEssai.h"

using namespace essaicourriel;
using RC = RoutinesCourrielleurs;

namespace {

// Outgoing-message checks are run on a message held in memory, with an agent whose settings and
// answers sit in `agent` and alerts answered from a script. The tests compare the returned code,
// the alerts shown, and the records left in the agent and in the register of checked messages.
// From DonneSorteIntervention, 0 lets the message go, 1 stops it and 2 opens the corrector; the
// sheet variant returns further codes in place of alerts. The register, the outage state and the
// session switch outlive a fixture, so messages have distinct identifiers and the test that
// switches the session off is last.
struct AlerteAttendue {
    int niveau;
    const char* message;
    const char* information;
    std::vector<const char*> boutons;
    int defaut;   // 0: the kind's
    int annuler;  // 0: the kind's
};

// Compares an alert with its expected form, texts byte for byte in UTF-8. An ASSERT leaves this
// function but not the calling test, which goes on to its next line.
void VerifieAlerte(const DemandeAlerte& d, const AlerteAttendue& a)
{
    EXPECT_EQ(static_cast<int>(d.niveau), a.niveau);
    EXPECT_EQ(d.sorte, TypesDialogue::kSorteBoutonsAppelant);
    EXPECT_EQ(Utf8(d.message), a.message);
    EXPECT_EQ(Utf8(d.explication), a.information);
    // Has to be fatal: the loop below indexes both lists by the expected size.
    ASSERT_EQ(d.boutons.size(), a.boutons.size());
    for (std::size_t i = 0; i < a.boutons.size(); ++i) EXPECT_EQ(Utf8(d.boutons[i]), a.boutons[i]);
    // Buttons are numbered from 1, as in the scripted answers: 2 becomes kBoutonAppelant1 + 1, the
    // second of the caller's buttons, and 0 becomes kBoutonAucun, which leaves the choice to the
    // alert's kind.
    const auto bouton = [](int n) {
        return n == 0 ? TypesDialogue::kBoutonAucun
                      : static_cast<TypesDialogue::typBoutonDlg>(TypesDialogue::kBoutonAppelant1 + n - 1);
    };
    EXPECT_EQ(d.boutonDefaut, bouton(a.defaut));
    EXPECT_EQ(d.boutonAnnuler, bouton(a.annuler));
}

// The quoted « ci-joint » is the mention the agent returned, so this fits tests that set
// agent.mention to that word. The spaces around the second button's title are part of the
// comparison.
const AlerteAttendue kPieceJointe{1,
                                  "Il semble manquer un document à joindre.",
                                  "Votre message semble faire référence à une pièce jointe : « ci-joint » (Ulvani!)",
                                  {"Annuler", " Poursuivre l'envoi "},
                                  2,
                                  1};
// Here cancel is the second button and not the first: 1 corrects, 2 stops the send, 3 sends.
const AlerteAttendue kModifie{1,
                              "Le message a été modifié depuis sa correction.",
                              "Souhaitez-vous qu’Elvorin le revérifie? (Ulvani!)",
                              {"Corriger", "Annuler", "Poursuivre l'envoi"},
                              3,
                              2};
const AlerteAttendue kAgentAbsent{1,
                                  "L’agent d’Elvorin n’est pas disponible.",
                                  "Il n’est pas possible de corriger votre courriel. (Ulvani!)",
                                  {"Annuler", "Poursuivre l'envoi"},
                                  2,
                                  1};
// Differs from kAgentAbsent in its message alone; this one is for an agent that answers but
// reports installation state 1.
const AlerteAttendue kIntrouvable{1,
                                  "L’application Elvorin Vantor est introuvable.",
                                  "Il n’est pas possible de corriger votre courriel. (Ulvani!)",
                                  {"Annuler", "Poursuivre l'envoi"},
                                  2,
                                  1};
const char* const kInformation =
    "Pour plus d’information sur l’Ulvani!, veuillez consulter depuis Elvorin le guide d’utilisation (menu Aide > "
    "Manuvel) ou la foire aux questions (menu Aide > Questions).";

// `alertes` installs itself as the process's alert service when the fixture is built and restores
// the previous one when destroyed, so SetUp and TearDown have nothing to do for it.
class DecisionCourriel : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-decision-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        monDossier = modele;
        // A new folder per test keeps the stored notices and send states of one test from reaching
        // the next.
        RC::MetsDossierPreferences(monDossier);
        // The caller owns the client it receives. All clients share the one `agent`, so a setting
        // changed between two checks is seen by the next client, and records survive the client
        // that wrote them.
        MetsFabriqueInterfaceAgent([this] { return new AgentCourrielEssai(agent); });
    }
    void TearDown() override
    {
        EXPECT_EQ(agent.clientsVivants, 0) << "every check destroys its client";
        // The factory captures this fixture, so it must not stay installed after it.
        MetsFabriqueInterfaceAgent({});
        RC::MetsDossierPreferences("");
        std::error_code ec;
        std::filesystem::remove_all(monDossier, ec);
    }
    // Counts the logged calls that begin with `debut`: "AnalyseTexte" takes in complete and quick
    // analyses, "AnalyseTexte complete" the complete ones alone. The agent does not log reads of
    // its settings, so those cannot be counted.
    int Compte(const std::string& debut) const
    {
        return static_cast<int>(std::count_if(agent.appels.begin(), agent.appels.end(),
                                              [&](const std::string& a) { return a.rfind(debut, 0) == 0; }));
    }
    // Looks the identifier up in the process-wide register of messages already checked; the
    // details found are dropped.
    bool Enregistre(const std::string& id) const
    {
        RC::InfoCourriel info;
        return RC::RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies().Trouve(id, info);
    }

    EtatAgent agent;
    AlertesCourrielEssai alertes;
    std::string monDossier;
};

TEST_F(DecisionCourriel, AMissingAttachmentSettledIsNotAskedAgainUntilTheTextChanges)
{
    agent.detectionPiecesJointes = true;
    agent.mention = "ci-joint";
    CourrielEssai c("pj-1", u"Bonjour,\nVous trouverez ci-joint le rapport.");
    alertes.reponses = {2};  // " Poursuivre l'envoi "
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    ASSERT_EQ(alertes.demandes.size(), 1u);
    VerifieAlerte(alertes.demandes[0], kPieceJointe);
    EXPECT_TRUE(Enregistre("pj-1"));
    EXPECT_EQ(c.initialisations, 1);
    EXPECT_EQ(Compte("FermeModuleDuCourriel pj-1"), 1);
    // The same text again: nothing asked.
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    // The script is empty by now, but a second alert would still be recorded, so the unchanged
    // count shows that none was raised.
    EXPECT_EQ(alertes.demandes.size(), 1u);
    // Changed: asked again; "Annuler" stops the send and records nothing.
    c.texte += u" Merci.";
    alertes.reponses = {1};
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 1);
    EXPECT_EQ(alertes.demandes.size(), 2u);
    // The cancelled text stays unverified, which is why the next call on the same text asks a
    // third time.
    EXPECT_FALSE(RC::PieceJointeManquanteAEteVerifiee(&c));
    alertes.reponses = {1};
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 1);
    EXPECT_EQ(alertes.demandes.size(), 3u);
    // The host's sheet variant hands the mention to the message.
    CourrielEssai f("pj-2", u"Le document ci-joint.");
    // The 1 comes without an alert here; the count below stays at 3.
    EXPECT_EQ(RC::DonneSorteInterventionAvecFeuillet(&f, true), 1);
    EXPECT_EQ(V(f.DonneMentionPieceJointe()), u"ci-joint");
    EXPECT_EQ(alertes.demandes.size(), 3u);
}

TEST_F(DecisionCourriel, AMessageWithAnAttachmentIsNotCheckedForOne)
{
    agent.detectionPiecesJointes = true;
    // Detection is on and a mention is ready, so the attachment count of 1 is all that holds the
    // alert back.
    agent.mention = "ci-joint";
    CourrielEssai c("pj-3", u"Le rapport ci-joint.", 1);
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    EXPECT_EQ(RC::DonneSorteInterventionAvecFeuillet(&c, false), 0);
    EXPECT_EQ(Compte("AnalyseTexte"), 0);
    EXPECT_TRUE(alertes.demandes.empty());
}

TEST_F(DecisionCourriel, ATextInNoHandledLanguageLetsTheMessageGoUntouched)
{
    agent.correctionAutomatique = true;
    agent.detectionPiecesJointes = true;
    agent.langueTraitee = false;
    agent.mention = "attached";
    // A record that differs from the text, with both features on: a check that went past the
    // language test would have something to analyse or ask about.
    agent.textesCorriges["en-1"] = "See you.";
    CourrielEssai c("en-1", u"See you on Thursday morning.");
    for (const bool feuillet : {false, true}) {
        EXPECT_EQ(feuillet ? RC::DonneSorteInterventionAvecFeuillet(&c, false) : RC::DonneSorteIntervention(&c), 0);
    }
    EXPECT_TRUE(alertes.demandes.empty());
    EXPECT_EQ(Compte("AnalyseTexte"), 0);
    EXPECT_EQ(Compte("EnregistreCorrectionDuTexteur"), 0);
    EXPECT_EQ(agent.textesCorriges["en-1"], "See you.");
    EXPECT_FALSE(Enregistre("en-1"));
    // An exception of the client reads as no handled language.
    agent.langueTraitee = true;
    // The language answer is back to true, so the 0 below can come only from the exception.
    agent.lanceException = true;
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    EXPECT_TRUE(alertes.demandes.empty());
}

TEST_F(DecisionCourriel, AMessageCorrectedThenEditedAsksTheUser)
{
    agent.correctionAutomatique = true;
    // The record is shorter than the message, and the correction counts as asked for: together
    // they make a message corrected and then edited.
    agent.textesCorriges["mod-1"] = "Bonjour Paul.";
    agent.correctionDemandee["mod-1"] = true;
    CourrielEssai c("mod-1", u"Bonjour Paul, la réunion est reportée à jeudi matin.");
    // The sheet variant reports the edit as 3, without an alert, and leaves the question to the
    // host.
    EXPECT_EQ(RC::DonneSorteInterventionAvecFeuillet(&c, false), 3);
    EXPECT_TRUE(alertes.demandes.empty());
    // Button pressed and code expected, e.g. {3, 0}: the third button, "Poursuivre l'envoi", lets
    // the message go. Cancel is tried first.
    const struct {
        int bouton;
        int resultat;
    } cas[] = {{2, 1}, {1, 2}, {3, 0}};
    for (const auto& k : cas) {
        // Put back on each turn, because buttons 1 and 3 replace the record with the current text
        // and the following check would then find no edit.
        agent.textesCorriges["mod-1"] = "Bonjour Paul.";
        alertes.reponses = {k.bouton};
        const std::size_t avant = alertes.demandes.size();
        EXPECT_EQ(RC::DonneSorteIntervention(&c), k.resultat) << k.bouton;
        ASSERT_EQ(alertes.demandes.size(), avant + 1);
        VerifieAlerte(alertes.demandes.back(), kModifie);
        // Cancel keeps the old record; correct and send record the text now.
        EXPECT_EQ(agent.textesCorriges["mod-1"] == "Bonjour Paul.", k.bouton == 2) << k.bouton;
    }
}

TEST_F(DecisionCourriel, NoErrorsAndNoMentionShowTheTranslucentNotice)
{
    // `fautes` and `mention` keep their defaults, so the complete analysis finds no errors and no
    // attachment wording.
    agent.correctionAutomatique = true;
    agent.detectionPiecesJointes = true;
    CourrielEssai c("ok-1", u"Bonjour Paul, la réunion est reportée à jeudi matin.");
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    EXPECT_EQ(Compte("AfficheAlerteTranslucide Ulvani! / Aucune intervention requise"), 1);
    // One complete analysis serves both the correction and the attachment check.
    EXPECT_EQ(Compte("AnalyseTexte complete"), 1);
    EXPECT_TRUE(alertes.demandes.empty());
    EXPECT_TRUE(Enregistre("ok-1"));
    // The text is recorded although no corrector opened, so a later edit can be told from it.
    EXPECT_EQ(agent.textesCorriges["ok-1"], "Bonjour Paul, la réunion est reportée à jeudi matin.");
    // No window to show it on: the corrector opens instead.
    agent.translucideAffichee = false;
    CourrielEssai d("ok-2", u"Bonjour Claire, à demain.");
    EXPECT_EQ(RC::DonneSorteIntervention(&d), 2);
    // With the notice not shown, the message is not entered as checked.
    EXPECT_FALSE(Enregistre("ok-2"));
    // The sheet variant answers 5 and shows nothing itself.
    CourrielEssai f("ok-3", u"Bonjour Luc, à demain.");
    EXPECT_EQ(RC::DonneSorteInterventionAvecFeuillet(&f, false), 5);
    // The two are those of ok-1 and ok-2; the attempt counts even when the agent answers that it
    // could not show the notice.
    EXPECT_EQ(Compte("AfficheAlerteTranslucide"), 2);
}

TEST_F(DecisionCourriel, ErrorsOpenTheCorrectorOrWarnWhenTheApplicationCannotServe)
{
    agent.correctionAutomatique = true;
    agent.fautes = true;
    CourrielEssai c("err-1", u"Bonjour Paul, les réunion est reporté.");
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 2);
    // The text is recorded with its errors in it, as the state from which later edits are
    // measured.
    EXPECT_EQ(agent.textesCorriges["err-1"], "Bonjour Paul, les réunion est reporté.");
    EXPECT_TRUE(alertes.demandes.empty());
    // The application of another edition: the warning; "Annuler" stops.
    agent.etatInstallation = 1;
    CourrielEssai d("err-2", u"Les réunion est reporté.");
    alertes.reponses = {1};
    EXPECT_EQ(RC::DonneSorteIntervention(&d), 1);
    ASSERT_EQ(alertes.demandes.size(), 1u);
    VerifieAlerte(alertes.demandes[0], kIntrouvable);
    CourrielEssai f("err-3", u"Les réunion est reporté.");
    // The sheet variant answers -1 for the same state and raises no alert of its own.
    EXPECT_EQ(RC::DonneSorteInterventionAvecFeuillet(&f, false), -1);
    EXPECT_EQ(alertes.demandes.size(), 1u);
}

TEST_F(DecisionCourriel, TheAgentStoppedIsReportedOncePerOutage)
{
    agent.valide = false;
    CourrielEssai c("ag-1", u"Bonjour.");
    // The first check of an outage answers -2; the next one answers 0, so the host can report it
    // once and sending is not held up again.
    EXPECT_EQ(RC::DonneSorteInterventionAvecFeuillet(&c, false), -2);
    EXPECT_EQ(RC::DonneSorteInterventionAvecFeuillet(&c, false), 0);
    // The check ended before the message was asked to initialise itself.
    EXPECT_EQ(c.initialisations, 0);
    agent.valide = true;
    // Finding the agent valid rearms the report; without this call the second outage below would
    // pass in silence.
    EXPECT_EQ(RC::DonneSorteInterventionAvecFeuillet(&c, false), 0);
    // The variant with alerts: one warning per outage.
    agent.valide = false;
    alertes.reponses = {1};
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 1);
    ASSERT_EQ(alertes.demandes.size(), 1u);
    VerifieAlerte(alertes.demandes[0], kAgentAbsent);
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    EXPECT_EQ(alertes.demandes.size(), 1u);
    // The outage state outlives the fixture, so the test ends with the agent reachable to leave
    // the report rearmed for the tests that follow.
    agent.valide = true;
    EXPECT_EQ(RC::DonneSorteIntervention(nullptr), 0);  // reached again, a null mail
}

TEST_F(DecisionCourriel, TheStartOfAHostShowsTheFirstUseNoticeOnce)
{
    // The four notices have level 3 where the send alerts have 1, and a single OK button with
    // default and cancel left to the kind.
    const AlerteAttendue installe{3, "L’Ulvani! a été installé sur l’ordinateur.", kInformation, {"OK"}, 0, 0};
    const AlerteAttendue modifiee{
        3, "La configuration de l'Ulvani! a été modifiée depuis la dernière utilisation.", kInformation, {"OK"}, 0, 0};
    const AlerteAttendue anomalie{
        3, "Une anomalie a été observée au dernier lancement d'Elvorin.", kInformation, {"OK"}, 0, 0};
    const AlerteAttendue version{3,
                                 "La version d'Elvorin utilisée n'est pas compatible avec le module Ulvani!.",
                                 "L'Ulvani! sera désactivé durant cette session.",
                                 {"OK"},
                                 0,
                                 0};
    // The feature off: no notice, but it counts as shown.
    EXPECT_TRUE(RC::VerifieUlvaniEtAviseAuDemarrage());
    EXPECT_TRUE(alertes.demandes.empty());
    EXPECT_TRUE(RC::AvisUlvaniAEteAffiche());
    // Sets the stored mark back to 0, as if the notice had not been shown, so that the next start
    // with the feature on displays it.
    RC::EnregistreInfosUlvani(RC::kCleAvisPresence, 0);
    agent.correctionAutomatique = true;
    EXPECT_TRUE(RC::VerifieUlvaniEtAviseAuDemarrage());
    ASSERT_EQ(alertes.demandes.size(), 1u);
    VerifieAlerte(alertes.demandes[0], installe);
    EXPECT_EQ(RC::LisInfoUlvani(RC::kCleAvisPresence), 1);
    // Correction alone is stored as 1; with attachment detection added it becomes 3 below. A start
    // that finds a different stored value shows the "modifiée" notice.
    EXPECT_EQ(RC::ConfigurationUlvaniAuDernierLancement(), 1);
    EXPECT_TRUE(RC::VerifieUlvaniEtAviseAuDemarrage());
    // Same configuration and notice already shown: a second start adds nothing.
    EXPECT_EQ(alertes.demandes.size(), 1u);
    // A changed configuration, then the installation's states.
    agent.detectionPiecesJointes = true;
    EXPECT_TRUE(RC::VerifieUlvaniEtAviseAuDemarrage());
    ASSERT_EQ(alertes.demandes.size(), 2u);
    VerifieAlerte(alertes.demandes[1], modifiee);
    EXPECT_EQ(RC::ConfigurationUlvaniAuDernierLancement(), 3);
    agent.etatInstallation = 2;
    // Unlike the notices above, the two installation states make the start answer false.
    EXPECT_FALSE(RC::VerifieUlvaniEtAviseAuDemarrage());
    VerifieAlerte(alertes.demandes.back(), anomalie);
    agent.etatInstallation = 1;
    EXPECT_FALSE(RC::VerifieUlvaniEtAviseAuDemarrage());
    VerifieAlerte(alertes.demandes.back(), version);
    // One alert for each of installe, modifiee, anomalie and version.
    EXPECT_EQ(alertes.demandes.size(), 4u);
}

TEST_F(DecisionCourriel, ForgettingAClosedMessageAsksItAgain)
{
    agent.detectionPiecesJointes = true;
    agent.mention = "ci-joint";
    CourrielEssai c("fin-1", u"Le rapport ci-joint.");
    alertes.reponses = {2};
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    // Written straight into the agent, so that the removal of both the register entry and the
    // agent's record can be seen.
    agent.textesCorriges["fin-1"] = "Le rapport ci-joint.";
    RC::DesenregistreCourriel(&c);
    EXPECT_FALSE(Enregistre("fin-1"));
    EXPECT_EQ(agent.textesCorriges.count("fin-1"), 0u);
    // No answer is left in the script, so the alert returns its Return button and the message goes
    // with 0.
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    EXPECT_EQ(alertes.demandes.size(), 2u);
}

// Last: the session stays switched off for the rest of the process.
TEST_F(DecisionCourriel, ZAnUnfinishedSendOffersToSwitchTheFeatureOffForTheSession)
{
    const AlerteAttendue echec{1,
                               "Une erreur s'est manifestée au dernier envoi de courriel.",
                               "L'Ulvani! sera désactivé durant cette session.",
                               {"Oui", "Non"},
                               2,
                               1};
    // With nothing stored yet, the check passes without a question.
    EXPECT_TRUE(RC::VerifieUlvaniEtAviseAvantEnvoi(RC::eCourrielleurThunderbird));
    // `false` marks this program's send as unfinished; the mark is kept per program.
    RC::EnregistreEtatEnvoiAvecUlvani(RC::eCourrielleurThunderbird, false);
    EXPECT_TRUE(RC::VerifieUlvaniEtAviseAvantEnvoi(RC::eCourrielleurMail));  // another program's key
    EXPECT_TRUE(alertes.demandes.empty());
    alertes.reponses = {2};  // "Non"
    // "Non" keeps the feature on and the answer true, and the next check asks the question again.
    EXPECT_TRUE(RC::VerifieUlvaniEtAviseAvantEnvoi(RC::eCourrielleurThunderbird));
    ASSERT_EQ(alertes.demandes.size(), 1u);
    VerifieAlerte(alertes.demandes[0], echec);
    alertes.reponses = {1};  // "Oui"
    // "Oui" switches the session off for the whole process. googletest runs a suite's tests in the
    // order they are defined unless shuffling is requested, so a test placed after this one would
    // find the checks disabled.
    EXPECT_FALSE(RC::VerifieUlvaniEtAviseAvantEnvoi(RC::eCourrielleurThunderbird));
    EXPECT_EQ(alertes.demandes.size(), 2u);
    // Every later check answers 0 without a word.
    agent.correctionAutomatique = true;
    agent.fautes = true;
    CourrielEssai c("off-1", u"Les réunion est reporté.");
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    EXPECT_EQ(RC::DonneSorteInterventionAvecFeuillet(&c, false), 0);
    // The switch also covers a program whose own send state raised no question.
    EXPECT_FALSE(RC::VerifieUlvaniEtAviseAvantEnvoi(RC::eCourrielleurMail));
    EXPECT_EQ(alertes.demandes.size(), 2u);
    // Neither an analysis nor a module closing was asked of the agent, although the text has
    // errors and correction is on.
    EXPECT_TRUE(agent.appels.empty());
}

}  // namespace
