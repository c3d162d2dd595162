// The mail plug-ins' controller on a compose window of the window model:
// each intervention kind with its sheet, buttons and end handler answered
// by a script, the notice, the deferred send, the correction launch with
// its waiting sheet, and the send context held and let go.

#include "hostplugins/mail/ElvorinCourrielPJBundle.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "hostplugins/cocoa/TexoInterfaceWebHTMLView.h"
#include "platform/foundation/PaquetsCharges.h"

#include "app/shell/DAlerteTranslucide.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "tests/hostplugins/mail/EssaiMail.h"
#include "tests/hotes/courrielleur/CompositionFactice.h"

using namespace essaimail;
using courrielleur_factice::CompositionFactice;
using courrielleur_factice::OptionsComposition;
using B = ElvorinCourrielPJBundle;

namespace {

constexpr const char* kId = "Mail-4242-7f00aa                                        ";
const std::string kMessagePJ = "Il semble manquer un document à joindre.";
const std::string kMessageModifie = "Le message a été modifié depuis sa correction.";
const std::string kMessageAgent = "L’agent d’Elvorin n’est pas disponible.";
const std::string kMessageIntrouvable = "L’application Elvorin Vantor est introuvable.";
const std::string kImpossible = "Il n’est pas possible de corriger votre courriel. (Ulvani!)";

class Controleur : public FixtureMail {
public:
    void SetUp() override
    {
        FixtureMail::SetUp();
        OublieCourriels({kId});
        OptionsComposition o;
        o.texte = u"Bonjour, je vous envoie ci-joint le compte rendu.";
        composition = std::make_unique<CompositionFactice>(false, o);
        // As after the installation: the host's send under the hook's name.
        auto& classe = *composition->classeComposition;
        classe.AjouteMethode("ElvorinPJ_send:", *classe.Trouve("send:"));
        composition->fenetre.OrdonneDevant();
    }
    void TearDown() override
    {
        FixtureMail::TearDown();
        EXPECT_EQ(composition->editeur.use_count(), 1) << "the send context was let go";
        EXPECT_EQ(agent.clientsVivants, 0);
        composition.reset();
    }
    ContexteEnvoi Contexte(const std::string& texte = "Bonjour, je vous envoie ci-joint le compte rendu.",
                           std::int64_t pj = 0) const
    {
        ContexteEnvoi c;
        c["editor"] = composition->editeur;
        c["idTexteur"] = std::string(kId);
        c["texte"] = texte;
        c["titre"] = std::string("Compte rendu");
        c["nbPJ"] = pj;
        return c;
    }
    int Envois() const { return composition->Envois(); }
    // A check asking for the attachment sheet.
    void PieceJointeManquante()
    {
        agent.detectionPiecesJointes = true;
        agent.mention = "ci-joint";
    }
    // A message corrected and changed since, with a correction asked before.
    void ModifieDepuisCorrection()
    {
        agent.correctionAutomatique = true;
        agent.textesCorriges[kId] = "Bonjour.";
        agent.correctionDemandee[kId] = true;
    }

    std::unique_ptr<CompositionFactice> composition;
};

TEST_F(Controleur, TheHostKindComesFromTheConnectionNamesPrefix)
{
    const struct {
        const char* id;
        int type;
    } cas[] = {
        {"Mail-12-7f00", 0},
        {"Microsoft Outlook-12-7f00", 1},
        {"Mail", -1},
        {"mail-12-7f00", -1},
        {"Outlook-12-7f00", -1},
        {"Microsoft Outlook", -1},
        {"Thunderbird-1-2", -1},
        {"", -1},
    };
    for (const auto& c : cas) EXPECT_EQ(B::TypeCourrielleur(c.id), c.type) << c.id;
}

TEST_F(Controleur, TheSendStateIsRecordedUnderTheHostKindAndNoneForAnUnknownHost)
{
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    Tourne(std::chrono::milliseconds(20));
    EXPECT_EQ(RoutinesCourrielleurs::LisInfoUlvani("Mail"), 1);
    EXPECT_FALSE(RoutinesCourrielleurs::LisInfoUlvani("Outlook").has_value());

    RoutinesCourrielleurs::MetsDossierPreferences(dossier + "/autre");
    RoutinesCourrielleurs::EnregistreAvisPresenceUlvani();
    ContexteEnvoi c = Contexte();
    c["idTexteur"] = std::string("Courrielleur-1-2");
    B::sharedInstance().ElvorinPJ_intervenir(c);
    Tourne(std::chrono::milliseconds(20));
    EXPECT_FALSE(RoutinesCourrielleurs::LisInfoUlvani("Mail").has_value());
    EXPECT_FALSE(RoutinesCourrielleurs::LisInfoUlvani("Outlook").has_value());
    EXPECT_EQ(Envois(), 2);
}

TEST_F(Controleur, EachKindOfTheCheckHasItsIntervention)
{
    // What the agent answers, and what the user then sees and gets.
    struct Cas {
        const char* nom;
        std::function<void(Controleur&)> prepare;
        std::string feuille;  // empty: no sheet
        std::string information;
        std::vector<std::string> boutons;
        int envois;  // after the sheet's first button, or at once
        std::size_t lancements;
    };
    const std::vector<Cas> cas = {
        {"nothing due", [](Controleur&) {}, "", "", {}, 1, 0},
        {"attachment",
         [](Controleur& t) { t.PieceJointeManquante(); },
         kMessagePJ,
         "Votre message semble faire référence à une pièce jointe\u00a0: «\u00a0ci-joint\u00a0». (Ulvani!)",
         {"Poursuivre", "Annuler"},
         1,
         0},
        {"changed since its correction",
         [](Controleur& t) { t.ModifieDepuisCorrection(); },
         kMessageModifie,
         "Souhaitez-vous qu’Elvorin le revérifie? (Ulvani!)",
         {"Poursuivre l'envoi", "Annuler", "Corriger"},
         1,
         0},
        {"agent not reachable",
         [](Controleur& t) { t.agent.valide = false; },
         kMessageAgent,
         kImpossible,
         {"Poursuivre", "Annuler"},
         1,
         0},
        {"application not found",
         [](Controleur& t) {
             t.agent.correctionAutomatique = true;
             t.agent.fautes = true;
             t.agent.etatInstallation = 1;
         },
         kMessageIntrouvable,
         kImpossible,
         {"Poursuivre", "Annuler"},
         1,
         0},
        {"errors: the corrector opens",
         [](Controleur& t) {
             t.agent.correctionAutomatique = true;
             t.agent.fautes = true;
         },
         "",
         "",
         {},
         0,
         1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        agent = {};
        // The agent's outage warning is given once: a valid check first.
        B::sharedInstance().ElvorinPJ_intervenir(Contexte("Bonjour."));
        Tourne(std::chrono::milliseconds(20));
        composition->journal.clear();
        feuilles.clear();
        B::Reinitialise();
        {
            std::lock_guard g(lancements.mutex);
            lancements.lancements.clear();
        }
        OublieCourriels({kId});
        c.prepare(*this);
        reponses = {c.boutons.empty() ? std::string() : c.boutons.front()};
        B::sharedInstance().ElvorinPJ_intervenir(Contexte());
        EXPECT_EQ(Envois(), 0) << "never sent inside the check";
        TourneJusqua([&] { return NombreLancements() >= c.lancements && B::FeuillePatience() == nullptr; },
                     std::chrono::seconds(3));
        Tourne(std::chrono::milliseconds(30));
        if (c.feuille.empty()) {
            EXPECT_TRUE(feuilles.empty());
        } else {
            ASSERT_EQ(feuilles.size(), 1u);
            EXPECT_EQ(feuilles[0].message, c.feuille);
            EXPECT_EQ(feuilles[0].information, c.information);
            EXPECT_EQ(feuilles[0].boutons, c.boutons);
            EXPECT_TRUE(feuilles[0].enFeuille) << "a sheet on the compose window";
        }
        EXPECT_EQ(Envois(), c.envois);
        EXPECT_EQ(NombreLancements(), c.lancements);
        EXPECT_EQ(composition->fenetre.FeuilleAttachee(), nullptr);
    }
}

TEST_F(Controleur, TheSendContextIsHeldWhileItsSheetIsUpAndLetGoOnEveryWayOut)
{
    struct Cas {
        const char* nom;
        std::function<void(Controleur&)> prepare;
        std::deque<std::string> reponses;  // "" : none, the sheet ended unanswered
    };
    const auto attachement = [](Controleur& t) { t.PieceJointeManquante(); };
    const auto modifie = [](Controleur& t) { t.ModifieDepuisCorrection(); };
    const auto agentAbsent = [](Controleur& t) { t.agent.valide = false; };
    const std::vector<Cas> cas = {
        {"attachment, continue", attachement, {"Poursuivre"}},
        {"attachment, cancel", attachement, {"Annuler"}},
        {"attachment, ended unanswered", attachement, {""}},
        {"changed, continue then the attachment sheet", modifie, {"Poursuivre l'envoi", "Annuler"}},
        {"changed, cancel", modifie, {"Annuler"}},
        {"changed, correct", modifie, {"Corriger"}},
        {"changed, ended unanswered", modifie, {""}},
        {"agent, continue", agentAbsent, {"Poursuivre"}},
        {"agent, cancel", agentAbsent, {"Annuler"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        agent = {};
        B::sharedInstance().ElvorinPJ_intervenir(Contexte("Bonjour."));
        Tourne(std::chrono::milliseconds(20));
        TourneJusqua([] { return B::LancementsEnCours() == 0; }, std::chrono::seconds(3));
        B::Reinitialise();
        OublieCourriels({kId});
        k.prepare(*this);
        if (std::string(k.nom).find("then the attachment") != std::string::npos) {
            agent.detectionPiecesJointes = true;
            agent.mention = "ci-joint";
        }
        std::vector<long> tenus;
        pendant = [&](plat::ui::Alerte& a) {
            tenus.push_back(composition->editeur.use_count());
            if (reponses.front().empty()) {
                // The sheet goes without an answer (its window closed).
                reponses.pop_front();
                a.TermineFeuille(-1);
            }
        };
        reponses = k.reponses;
        B::sharedInstance().ElvorinPJ_intervenir(Contexte());
        EXPECT_GT(composition->editeur.use_count(), 1) << "held while the sheet is up";
        Tourne(std::chrono::milliseconds(60));
        TourneJusqua([] { return B::LancementsEnCours() == 0; }, std::chrono::seconds(3));
        Tourne(std::chrono::milliseconds(20));
        ASSERT_FALSE(tenus.empty());
        for (const long n : tenus) EXPECT_GT(n, 1);
        EXPECT_EQ(composition->editeur.use_count(), 1) << "let go once the handler ran";
        pendant = nullptr;
    }
}

TEST_F(Controleur, TheHostsSendNeverRunsInsideASheetsOrTheChecksCode)
{
    std::vector<std::string> appels;
    bool dansIntervention = false;
    composition->classeComposition->AjouteMethode("ElvorinPJ_send:", [&](ObjetHote&, const ValeurHote&) {
        appels.push_back(
            dansReponse || dansIntervention || composition->fenetre.FeuilleAttachee() != nullptr ? "inside" : "after");
        return ValeurHote{};
    });
    const std::vector<std::function<void(Controleur&)>> preparations = {
        [](Controleur&) {},
        [](Controleur& t) { t.agent.correctionAutomatique = true; },  // the notice
        [](Controleur& t) { t.PieceJointeManquante(); },
        [](Controleur& t) { t.agent.valide = false; },
    };
    for (std::size_t i = 0; i < preparations.size(); ++i) {
        SCOPED_TRACE(i);
        agent = {};
        B::sharedInstance().ElvorinPJ_intervenir(Contexte("Bonjour."));
        Tourne(std::chrono::milliseconds(20));
        appels.clear();
        OublieCourriels({kId});
        preparations[i](*this);
        reponses = {"Poursuivre"};
        dansIntervention = true;
        B::sharedInstance().ElvorinPJ_intervenir(Contexte());
        dansIntervention = false;
        Tourne(std::chrono::milliseconds(40));
        EXPECT_EQ(appels, std::vector<std::string>{"after"});
    }
}

TEST_F(Controleur, AComposeWindowClosedUnderItsSheetLetsTheContextGoAndSendsNothing)
{
    PieceJointeManquante();
    auto fenetre = std::make_unique<plat::ui::Fenetre>(plat::ui::Rect{100, 100, 500, 300});
    fenetre->OrdonneDevant();
    ContexteEnvoi c = Contexte();
    c["window"] = fenetre.get();
    // The sheet stays up: the window goes first.
    pendant = [&](plat::ui::Alerte&) { fenetre.reset(); };
    reponses = {"Poursuivre"};
    B::sharedInstance().ElvorinPJ_intervenir(c);
    Tourne(std::chrono::milliseconds(40));
    ASSERT_EQ(feuilles.size(), 1u);
    EXPECT_EQ(fenetre, nullptr);
    EXPECT_EQ(Envois(), 0);
    c.clear();
    EXPECT_EQ(composition->editeur.use_count(), 1) << "the sheet's context went with it";
}

TEST_F(Controleur, AComposeWindowClosedBeforeTheWaitingSheetWasDueGetsNone)
{
    lancements.duree = std::chrono::milliseconds(1800);
    auto fenetre = std::make_unique<plat::ui::Fenetre>(plat::ui::Rect{100, 100, 500, 300});
    fenetre->OrdonneDevant();
    ContexteEnvoi c = Contexte();
    c["window"] = fenetre.get();
    B::sharedInstance().ElvorinPJ_lanceElvorinSurFilSecondaire(c);
    Tourne(std::chrono::milliseconds(200));
    fenetre.reset();
    ASSERT_TRUE(TourneJusqua([] { return B::LancementsEnCours() == 0; }, std::chrono::seconds(3)));
    Tourne(std::chrono::milliseconds(50));
    EXPECT_TRUE(feuilles.empty());
    EXPECT_EQ(B::FeuillePatience(), nullptr);
}

TEST_F(Controleur, TheAttachmentSheetsSpacesAreNoBreakSpacesButTheOneAfterTheColon)
{
    PieceJointeManquante();
    reponses = {"Annuler"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    Tourne(std::chrono::milliseconds(30));
    ASSERT_EQ(feuilles.size(), 1u);
    EXPECT_EQ(feuilles[0].information,
              "Votre message semble faire r\xc3\xa9"
              "f\xc3\xa9rence \xc3\xa0 une pi\xc3\xa8"
              "ce jointe\xc2\xa0: \xc2\xab\xc2\xa0"
              "ci-joint\xc2\xa0\xc2\xbb. (Ulvani!)");
}

TEST_F(Controleur, CancelOnAnySheetLeavesTheMessageUnsentAndTheWindowOpen)
{
    const std::vector<std::function<void(Controleur&)>> preparations = {
        [](Controleur& t) { t.PieceJointeManquante(); },
        [](Controleur& t) { t.ModifieDepuisCorrection(); },
        [](Controleur& t) { t.agent.valide = false; },
        [](Controleur& t) {
            t.agent.correctionAutomatique = true;
            t.agent.fautes = true;
            t.agent.etatInstallation = 1;
        },
    };
    for (std::size_t i = 0; i < preparations.size(); ++i) {
        SCOPED_TRACE(i);
        agent = {};
        B::sharedInstance().ElvorinPJ_intervenir(Contexte("Bonjour."));
        Tourne(std::chrono::milliseconds(20));
        composition->journal.clear();
        feuilles.clear();
        OublieCourriels({kId});
        preparations[i](*this);
        reponses = {"Annuler"};
        B::sharedInstance().ElvorinPJ_intervenir(Contexte());
        Tourne(std::chrono::milliseconds(40));
        ASSERT_EQ(feuilles.size(), 1u);
        EXPECT_EQ(Envois(), 0);
        EXPECT_TRUE(composition->fenetre.EstVisible());
        EXPECT_EQ(composition->fenetre.FeuilleAttachee(), nullptr);
        EXPECT_EQ(composition->editeur.use_count(), 1) << "the context went with the sheet";
    }
}

TEST_F(Controleur, ContinuingAfterTheAttachmentSheetRecordsTheMessageAndClosesItsTools)
{
    PieceJointeManquante();
    reponses = {"Poursuivre"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    Tourne(std::chrono::milliseconds(30));
    EXPECT_EQ(Envois(), 1);
    EXPECT_EQ(std::count(agent.appels.begin(), agent.appels.end(), std::string("FermeModuleDuCourriel ") + kId), 1);
    // The same text is not stopped again for its attachment.
    feuilles.clear();
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    Tourne(std::chrono::milliseconds(30));
    EXPECT_TRUE(feuilles.empty());
    EXPECT_EQ(Envois(), 2);
    // Another text is.
    reponses = {"Annuler"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte("Voici ci-joint la version corrigée."));
    Tourne(std::chrono::milliseconds(30));
    ASSERT_EQ(feuilles.size(), 1u);
    EXPECT_EQ(feuilles[0].message, kMessagePJ);
    EXPECT_EQ(Envois(), 2);
}

TEST_F(Controleur, TheNoticeShowsAndTheMessageStillGoes)
{
    agent.correctionAutomatique = true;  // corrected, no errors: kind 5
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    ASSERT_NE(DAlerteTranslucide::AlerteAffichee(), nullptr);
    EXPECT_EQ(Envois(), 0);
    Tourne(std::chrono::milliseconds(20));
    EXPECT_EQ(Envois(), 1);
    EXPECT_TRUE(feuilles.empty());
}

TEST_F(Controleur, ALanguageNotHandledAndAnyOtherKindSendSilently)
{
    for (const int sorte : {0, 4, 6, -3, 99}) {
        SCOPED_TRACE(sorte);
        composition->journal.clear();
        DAlerteTranslucide::AnnuleAlerte();
        B::sharedInstance().AgisSelonSorte(sorte, Contexte(), kId, "");
        EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr);
        EXPECT_EQ(Envois(), 0);
        Tourne(std::chrono::milliseconds(20));
        EXPECT_EQ(Envois(), 1);
        EXPECT_TRUE(feuilles.empty());
    }
    // Through the check: a message in no handled language.
    agent.correctionAutomatique = true;
    agent.langueTraitee = false;
    composition->journal.clear();
    B::sharedInstance().ElvorinPJ_intervenir(Contexte("Hello, please find the minutes attached."));
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr);
    Tourne(std::chrono::milliseconds(20));
    EXPECT_EQ(Envois(), 1);
}

TEST_F(Controleur, ContinuingAChangedMessageChecksItAgainForItsAttachmentOnly)
{
    ModifieDepuisCorrection();
    agent.detectionPiecesJointes = true;
    agent.mention = "ci-joint";
    reponses = {"Poursuivre l'envoi", "Poursuivre"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    Tourne(std::chrono::milliseconds(60));
    ASSERT_EQ(Messages(), (std::vector<std::string>{kMessageModifie, kMessagePJ}));
    EXPECT_EQ(Envois(), 1);

    // Without a mention, the second check lets it go.
    composition->journal.clear();
    feuilles.clear();
    agent.mention.clear();
    reponses = {"Poursuivre l'envoi"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte("Bonjour, voici le compte rendu."));
    Tourne(std::chrono::milliseconds(60));
    EXPECT_EQ(Messages(), std::vector<std::string>{kMessageModifie});
    EXPECT_EQ(Envois(), 1);
}

TEST_F(Controleur, CorrectIsDisabledAfterTheApplicationWentMissingUntilALaunchIsAsked)
{
    // Application not found.
    agent.correctionAutomatique = true;
    agent.fautes = true;
    agent.etatInstallation = 1;
    reponses = {"Annuler"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    Tourne(std::chrono::milliseconds(30));
    EXPECT_TRUE(B::ApplicationManquante());
    // The changed-message sheet: "Corriger" disabled.
    agent = {};
    ModifieDepuisCorrection();
    reponses = {"Annuler"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    Tourne(std::chrono::milliseconds(30));
    ASSERT_EQ(feuilles.size(), 2u);
    EXPECT_EQ(feuilles[1].message, kMessageModifie);
    EXPECT_EQ(feuilles[1].actifs, (std::vector<bool>{true, true, false}));
    // A check that launches the correction clears the flag.
    agent = {};
    agent.correctionAutomatique = true;
    agent.fautes = true;
    B::sharedInstance().ElvorinPJ_intervenir(Contexte("Bonjour, je vous envoie le compte rendu."));
    EXPECT_FALSE(B::ApplicationManquante());
    TourneJusqua([&] { return NombreLancements() == 1; }, std::chrono::seconds(2));
    Tourne(std::chrono::milliseconds(20));
    agent = {};
    ModifieDepuisCorrection();
    reponses = {"Annuler"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    Tourne(std::chrono::milliseconds(30));
    ASSERT_EQ(feuilles.size(), 3u);
    EXPECT_EQ(feuilles[2].actifs, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Envois(), 0);
}

TEST_F(Controleur, CorrectOnTheChangedMessageSheetLaunchesTheCorrectorAndSendsNothing)
{
    ModifieDepuisCorrection();
    reponses = {"Corriger"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    ASSERT_TRUE(TourneJusqua([&] { return NombreLancements() == 1; }, std::chrono::seconds(2)));
    Tourne(std::chrono::milliseconds(30));
    EXPECT_EQ(Envois(), 0);
    std::lock_guard g(lancements.mutex);
    const Lancement& l = lancements.lancements[0];
    EXPECT_EQ(l.outil, "CorrecteurAutomatiqueCourriel");
    EXPECT_EQ(l.version, 316);
    EXPECT_EQ(l.titre, "Compte rendu");
    EXPECT_EQ(l.texteur, kId);
}

TEST_F(Controleur, ALaunchAnsweredWithinTheDelayShowsNoWaitingSheet)
{
    lancements.duree = std::chrono::milliseconds(100);
    B::sharedInstance().ElvorinPJ_lanceElvorinSurFilSecondaire(Contexte());
    ASSERT_TRUE(TourneJusqua([&] { return NombreLancements() == 1; }, std::chrono::seconds(2)));
    // Past the delay: the sheet that was to come was cancelled.
    Tourne(std::chrono::milliseconds(1700));
    EXPECT_TRUE(feuilles.empty());
    EXPECT_EQ(B::FeuillePatience(), nullptr);
    std::lock_guard g(lancements.mutex);
    EXPECT_FALSE(lancements.lancements[0].surFilPrincipal) << "launched on a secondary thread";
}

TEST_F(Controleur, ALongLaunchShowsTheWaitingSheetAfterTheDelay)
{
    lancements.duree = std::chrono::milliseconds(1900);
    const auto debut = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point montree;
    pendant = [&](plat::ui::Alerte&) { montree = std::chrono::steady_clock::now(); };
    B::sharedInstance().ElvorinPJ_lanceElvorinSurFilSecondaire(Contexte());
    ASSERT_TRUE(TourneJusqua([&] { return !feuilles.empty(); }, std::chrono::seconds(3)));
    EXPECT_GE(montree - debut, std::chrono::milliseconds(1500));
    EXPECT_EQ(feuilles[0].message, "Lancement d’Elvorin…");
    EXPECT_EQ(feuilles[0].information, "(Ulvani!)");
    EXPECT_EQ(feuilles[0].boutons, std::vector<std::string>{"Annuler"});
    EXPECT_TRUE(feuilles[0].enFeuille);
    EXPECT_TRUE(feuilles[0].surFilPrincipal) << "the sheet is the main thread's";
    ASSERT_TRUE(TourneJusqua([] { return B::LancementsEnCours() == 0; }, std::chrono::seconds(3)));
    Tourne(std::chrono::milliseconds(20));
    EXPECT_EQ(feuilles.size(), 1u);
    EXPECT_EQ(composition->fenetre.FeuilleAttachee(), nullptr);
    EXPECT_EQ(Envois(), 0);
}

TEST_F(Controleur, TheLaunchsEndTakesAWaitingSheetThatIsUpAway)
{
    bool attacheeAvant = false, attacheeApres = true;
    pendant = [&](plat::ui::Alerte& a) {
        attacheeAvant = composition->fenetre.FeuilleAttachee() == &a && B::FeuillePatience() == &a;
        B::sharedInstance().ElvorinPJ_finPatience(&composition->fenetre);
        attacheeApres = composition->fenetre.FeuilleAttachee() != nullptr || B::FeuillePatience() != nullptr;
    };
    B::sharedInstance().ElvorinPJ_patience(&composition->fenetre);
    Tourne(std::chrono::milliseconds(30));
    ASSERT_EQ(feuilles.size(), 1u);
    EXPECT_TRUE(attacheeAvant);
    EXPECT_FALSE(attacheeApres);
    EXPECT_EQ(B::FeuillePatience(), nullptr);
}

TEST_F(Controleur, AFailedLaunchStillHandsBackAndShowsNoWaitingSheet)
{
    lancements.duree = std::chrono::milliseconds(100);
    lancements.echoue = true;
    B::sharedInstance().ElvorinPJ_lanceElvorinSurFilSecondaire(Contexte());
    ASSERT_TRUE(TourneJusqua([] { return B::LancementsEnCours() == 0; }, std::chrono::seconds(2)));
    Tourne(std::chrono::milliseconds(1600));
    EXPECT_TRUE(feuilles.empty());
    EXPECT_EQ(NombreLancements(), 1u);
}

TEST_F(Controleur, TheWaitingSheetsCancelOnlyDismissesItAndTheLaunchGoesOn)
{
    lancements.duree = std::chrono::milliseconds(1800);
    reponses = {"Annuler"};
    B::sharedInstance().ElvorinPJ_lanceElvorinSurFilSecondaire(Contexte());
    ASSERT_TRUE(TourneJusqua([&] { return !feuilles.empty(); }, std::chrono::seconds(2)));
    Tourne(std::chrono::milliseconds(20));
    EXPECT_EQ(B::FeuillePatience(), nullptr);
    EXPECT_EQ(composition->fenetre.FeuilleAttachee(), nullptr);
    // The launch's end finds no sheet left.
    Tourne(std::chrono::milliseconds(600));
    EXPECT_EQ(NombreLancements(), 1u);
    EXPECT_EQ(feuilles.size(), 1u);
}

TEST_F(Controleur, TheCorrectionsAdapterIsServedUnderTheConnectionName)
{
    B::MetsLancementSurFilSecondaire(false);
    ContexteEnvoi c = Contexte();
    // A name of this process's own: no other test process serves it.
    const std::string nom = "Mail-" + std::to_string(::getpid()) + "-7f00aa";
    c["idTexteur"] = nom;
    c["interface"] =
        std::static_pointer_cast<TexoProtoTexteur>(std::make_shared<TexoInterfaceWebHTMLView>(composition->document));
    B::sharedInstance().ElvorinPJ_lanceElvorinSurFilSecondaire(c);
    EXPECT_EQ(B::NomServi(), nom);
    EXPECT_EQ(NombreLancements(), 1u);
    std::lock_guard g(lancements.mutex);
    EXPECT_TRUE(lancements.lancements[0].surFilPrincipal) << "a host without threads launches in place";
}

TEST_F(Controleur, WithoutAComposeWindowTheQuestionIsAModalAlert)
{
    PieceJointeManquante();
    ContexteEnvoi c = Contexte();
    auto sansFenetre = std::make_shared<ObjetHote>(&composition->classeObjet);
    int envois = 0;
    composition->classeObjet.AjouteMethode("ElvorinPJ_send:", [&](ObjetHote&, const ValeurHote&) {
        ++envois;
        return ValeurHote{};
    });
    c["editor"] = sansFenetre;
    reponses = {"Poursuivre"};
    B::sharedInstance().ElvorinPJ_intervenir(c);
    ASSERT_EQ(feuilles.size(), 1u);
    EXPECT_FALSE(feuilles[0].enFeuille);
    EXPECT_EQ(envois, 0);
    Tourne(std::chrono::milliseconds(20));
    EXPECT_EQ(envois, 1);
}

TEST_F(Controleur, TheSheetsIconIsThePlugInBundlesImage)
{
    const std::string paquet = dossier + "/AttacheMail.bundle";
    std::filesystem::create_directories(paquet + "/Resources");
    {
        std::ofstream info(paquet + "/Info.plist");
        info << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                "<key>CFBundleIdentifier</key><string>fr.elvorin.AttacheMail</string></dict></plist>\n";
        std::ofstream(paquet + "/Resources/Ulvani.png") << "png";
    }
    plat::PaquetsCharges::AjoutePaquet(paquet);
    PieceJointeManquante();
    reponses = {"Annuler"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte());
    Tourne(std::chrono::milliseconds(20));
    ASSERT_EQ(feuilles.size(), 1u);
    EXPECT_EQ(feuilles[0].icone, paquet + "/Resources/Ulvani.png");
    plat::PaquetsCharges::Oublie();
    // Another plug-in's bundle: no icon of its own.
    feuilles.clear();
    plat::PaquetsCharges::AjoutePaquet(paquet);
    B::MetsIdentifiantPaquet(B::kIdentifiantPaquetOutlook);
    reponses = {"Annuler"};
    B::sharedInstance().ElvorinPJ_intervenir(Contexte("Vous trouverez ci-joint le devis."));
    Tourne(std::chrono::milliseconds(20));
    ASSERT_EQ(feuilles.size(), 1u);
    EXPECT_EQ(feuilles[0].icone, "");
    plat::PaquetsCharges::Oublie();
}

}  // namespace
