// The missing-attachment alert of the check before a send, shown by the
// application's alert service as a real dialog on screen over a message of
// three paragraphs: its texts, its two buttons with Return on
// " Poursuivre l'envoi " and Escape on "Annuler", each button clicked as a
// person would, and what the check decides then. The picture stays in the
// test's build folder (alerte-piece-jointe.png).
//
// The same alert as a screen reader finds it (AT-SPI: its two buttons and
// its texts by name) and answered by pressing "Annuler" through its
// accessible action; and asked by a check that runs off the main thread:
// shown on the main thread, whose loop keeps serving, while only the
// checking thread waits.
//
// A check that finds nothing in a host of the window model: the
// translucent notice over the host's window and 0 (avis-translucide.png),
// and 2 while the host has no window on screen.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/Alertes.h"
#include "app/shell/DAlerteTranslucide.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "platform/runloop/Boucle.h"
#include "platform/runloop/FilPrincipal.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/ControleurFondu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/AccessibleGtk.h"
#include "tests/hostplugins/courriel/AgentCourrielEssai.h"
#include "tests/hostplugins/courriel/CourrielEssai.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

using namespace essaicourriel;
using RC = RoutinesCourrielleurs;

namespace {

struct AlerteVue {
    std::string message, information;
    std::vector<std::string> boutons;
    std::string retour, echappement;
    bool photographiee = false;
    bool disposee = false;  // texts on top, buttons below them, titles whole
};

// As a person reads the panel on screen (the toolkit's text metrics): the
// message above the information, the buttons below both, inside the panel,
// each as wide as its title.
bool BienDisposee(plat::ui::Alerte& a)
{
    const auto& vues = a.VueContenu().SousVues();
    const plat::ui::Rect m = vues[0]->Cadre(), i = vues[1]->Cadre(), c = a.Cadre();
    bool bien = m.y + m.hauteur <= i.y && i.x + i.largeur <= c.largeur;
    for (plat::ui::Controle* b : a.Boutons()) {
        const plat::ui::Rect r = b->Cadre();
        bien = bien && r.y >= i.y + i.hauteur && r.x >= 0 && r.x + r.largeur <= c.largeur &&
               r.y + r.hauteur <= c.hauteur && r.largeur >= b->TailleTitre().largeur + 8;
    }
    return bien;
}

TEST(AlerteCourrielGtk, TheMissingAttachmentAlertIsADialogOnScreenAnsweredByItsButtons)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/alerte-courriel";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/preferences");
    RC::MetsDossierPreferences(dossier + "/preferences");
    InstalleAlertesApplication();
    EtatAgent agent;
    agent.detectionPiecesJointes = true;
    agent.mention = "ci-joint";
    MetsFabriqueInterfaceAgent([&agent] { return new AgentCourrielEssai(agent); });

    std::vector<AlerteVue> vues;
    std::string clic;  // the title of the button to click
    const auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        AlerteVue v;
        v.message = a.Message();
        v.information = a.Information();
        for (plat::ui::Controle* b : a.Boutons()) {
            v.boutons.push_back(b->Titre());
            if (b->EquivalentClavier() == "\r") v.retour = b->Titre();
            if (b->EquivalentClavier() == "\x1b") v.echappement = b->Titre();
        }
        v.photographiee = essai_ecran::AttendsFenetre(a) &&
                          (!vues.empty() || essai_ecran::Capture(a, dossier + "/alerte-piece-jointe.png"));
        v.disposee = BienDisposee(a);
        vues.push_back(v);
        for (plat::ui::Controle* b : a.Boutons())
            if (b->Titre() == clic) {
                b->Clique();
                return;
            }
    });

    CourrielEssai c("gtk-pj-1",
                    u"Bonjour Paul,\n\nVous trouverez ci-joint le compte rendu de la réunion de lundi.\n\n"
                    u"Les prochaines dates sont à confirmer avant jeudi.\n\nClaire");
    clic = " Poursuivre l'envoi ";
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].message, "Il semble manquer un document à joindre.");
    EXPECT_EQ(vues[0].information, "Votre message semble faire référence à une pièce jointe : « ci-joint » (Ulvani!)");
    ASSERT_EQ(vues[0].boutons.size(), 2u);
    EXPECT_NE(std::find(vues[0].boutons.begin(), vues[0].boutons.end(), "Annuler"), vues[0].boutons.end());
    EXPECT_NE(std::find(vues[0].boutons.begin(), vues[0].boutons.end(), " Poursuivre l'envoi "), vues[0].boutons.end());
    EXPECT_EQ(vues[0].retour, " Poursuivre l'envoi ");
    EXPECT_EQ(vues[0].echappement, "Annuler");
    EXPECT_TRUE(vues[0].photographiee) << "the alert is pictured on screen";
    EXPECT_TRUE(vues[0].disposee) << "texts above the buttons, every title whole";
    // Sent unchanged: nothing asked; changed, "Annuler" stops the send.
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 0);
    EXPECT_EQ(vues.size(), 1u);
    c.texte += u"\n\nP.-S. : merci pour votre aide.";
    clic = "Annuler";
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 1);
    EXPECT_EQ(vues.size(), 2u);

    plat::ui::Alerte::MetsRepondeur(ancien);
    MetsFabriqueInterfaceAgent({});
    RC::MetsDossierPreferences("");
    EXPECT_EQ(agent.clientsVivants, 0);
}

// The state of a missing-attachment check of the tests: the back end, the
// alert service, preferences of its own, the fake agent that finds the
// mention "ci-joint".
struct CheckPieceJointe {
    explicit CheckPieceJointe(const std::string& nom) : dossier(std::string(ELVORIN_DOSSIER_ESSAI) + "/" + nom)
    {
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier + "/preferences");
        RC::MetsDossierPreferences(dossier + "/preferences");
        InstalleAlertesApplication();
        agent.detectionPiecesJointes = true;
        agent.mention = "ci-joint";
        MetsFabriqueInterfaceAgent([this] { return new AgentCourrielEssai(agent); });
    }
    ~CheckPieceJointe()
    {
        MetsFabriqueInterfaceAgent({});
        RC::MetsDossierPreferences("");
    }
    std::string dossier;
    EtatAgent agent;
};

const char16_t* const kMessagePieceJointe =
    u"Bonjour Paul,\n\nVous trouverez ci-joint le compte rendu de la réunion de lundi.\n\n"
    u"Les prochaines dates sont à confirmer avant jeudi.\n\nClaire";

#ifdef ELVORIN_CADRES_ATSPI
TEST(AlerteCourrielGtk, AScreenReaderFindsTheAlertsButtonsAndTextsAndCancelsTheSendByPressingAnnuler)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    CheckPieceJointe check("alerte-atspi");
    std::string noms;  // what AT-SPI shows of the alert's window
    bool presse = false, cliquee = false;
    int vues = 0;
    bool parLaSouris = false;  // later alerts: clicked by the model
    const auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        ++vues;
        if (parLaSouris) {
            for (plat::ui::Controle* b : a.Boutons())
                if (b->Titre() == "Annuler") b->Clique();
            return;
        }
        if (!essai_ecran::AttendsFenetre(a)) return;
        noms = essai_ecran::SortieAtspi({"--boutons"}, "bouton\tAnnuler\n");
        // The press goes to the button's stand-in, whose click comes a
        // moment later, from the toolkit's loop.
        plat::ui::Controle* annuler = nullptr;
        for (plat::ui::Controle* b : a.Boutons())
            if (b->Titre() == "Annuler") annuler = b;
        plat::ui::gtk::AccessibleGtk* standIn =
            annuler != nullptr ? plat::ui::gtk::AccessibleGtk::De(*annuler) : nullptr;
        if (standIn == nullptr) return;
        g_signal_connect(standIn->Widget(), "clicked",
                         G_CALLBACK(+[](GtkButton*, gpointer fait) { *static_cast<bool*>(fait) = true; }), &cliquee);
        presse = essai_ecran::PresseAtspi("Annuler");
        essai_ecran::AttendsQue([&] { return cliquee; }, std::chrono::seconds(10));
        // Left unanswered, the alert would take its Return button
        // (" Poursuivre l'envoi "), and the check would answer 0.
    });

    CourrielEssai c("gtk-atspi-1", kMessagePieceJointe);
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 1) << "Annuler stops the send";
    EXPECT_EQ(vues, 1);
    EXPECT_NE(noms.find("bouton\tAnnuler\n"), std::string::npos) << noms;
    EXPECT_NE(noms.find("bouton\t Poursuivre l'envoi \n"), std::string::npos) << noms;
    EXPECT_NE(noms.find("etiquette\tIl semble manquer un document à joindre.\n"), std::string::npos) << noms;
    EXPECT_NE(
        noms.find("etiquette\tVotre message semble faire référence à une pièce jointe : « ci-joint » (Ulvani!)\n"),
        std::string::npos)
        << noms;
    EXPECT_TRUE(presse) << "pressed through AT-SPI";
    EXPECT_TRUE(cliquee) << "the press is the button's click";
    // "Annuler" recorded nothing: the same text sent again asks again.
    parLaSouris = true;
    EXPECT_EQ(RC::DonneSorteIntervention(&c), 1);
    EXPECT_EQ(vues, 2);

    plat::ui::Alerte::MetsRepondeur(ancien);
    EXPECT_EQ(check.agent.clientsVivants, 0);
}
#endif

TEST(AlerteCourrielGtk, ACheckOffTheMainThreadShowsItsAlertOnTheMainThreadWhileOnlyTheCallerWaits)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    CheckPieceJointe check("alerte-autre-fil");
    // The main loop's work while the checking thread waits: a timer's ticks.
    std::atomic<int> tops{0};
    auto& principale = plat::Boucle::Principale();
    const auto minuterie =
        principale.AjouteMinuterie(std::chrono::milliseconds(10), std::chrono::milliseconds(10), [&] { ++tops; });
    std::atomic<bool> fini{false};
    bool surLePrincipal = false, aLEcran = false, filEnAttente = false, boucleServie = false;
    const auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        surLePrincipal = plat::EstFilPrincipal();
        aLEcran = essai_ecran::AttendsFenetre(a);
        const int avant = tops;
        essai_ecran::Laisse(std::chrono::milliseconds(300));
        boucleServie = tops > avant;
        filEnAttente = !fini;
        for (plat::ui::Controle* b : a.Boutons())
            if (b->Titre() == "Annuler") b->Clique();
    });

    CourrielEssai c("gtk-fil-1", kMessagePieceJointe);
    std::atomic<int> reponse{-1};
    std::thread fil([&] {
        reponse = RC::DonneSorteIntervention(&c);
        fini = true;
    });
    const int avant = tops;
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return fini.load(); }, std::chrono::seconds(30)));
    fil.join();
    principale.AnnuleMinuterie(minuterie);
    EXPECT_EQ(reponse.load(), 1) << "Annuler stops the send";
    EXPECT_TRUE(surLePrincipal) << "the alert is shown on the main thread";
    EXPECT_TRUE(aLEcran) << "as a real dialog";
    EXPECT_TRUE(filEnAttente) << "the checking thread waits for the answer";
    EXPECT_TRUE(boucleServie) << "the main loop serves while the alert is up";
    EXPECT_GT(tops.load(), avant);

    plat::ui::Alerte::MetsRepondeur(ancien);
    EXPECT_EQ(check.agent.clientsVivants, 0);
}

TEST(AlerteCourrielGtk, NothingFoundShowsTheTranslucentNoticeOverTheHostsWindowAndAnswers2WithoutOne)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/avis-translucide";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/preferences");
    RC::MetsDossierPreferences(dossier + "/preferences");
    InstalleAlertesApplication();
    InstalleAfficheurTranslucideHote();
    EtatAgent agent;
    agent.correctionAutomatique = true;
    agent.detectionPiecesJointes = true;
    agent.translucideDuProcessus = true;
    MetsFabriqueInterfaceAgent([&agent] { return new AgentCourrielEssai(agent); });
    AlertesCourrielEssai alertes;

    // No window on screen: nothing to show it on, the corrector is asked.
    ASSERT_EQ(FenetreDesAvisHote(), nullptr);
    CourrielEssai sansFenetre("avis-1", u"Bonjour Paul,\n\nLa réunion est reportée à jeudi matin.\n\nClaire");
    EXPECT_EQ(RC::DonneSorteIntervention(&sansFenetre), 2);
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr);

    // The message's window on screen: the notice over it, the send goes on.
    plat::ui::Fenetre message(plat::ui::Rect{200, 150, 640, 420}, "fenetre");
    message.MetsTitre("Nouveau message");
    message.OrdonneDevant();
    message.DevientCle();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(message));
    EXPECT_EQ(FenetreDesAvisHote(), &message);
    CourrielEssai avecFenetre("avis-2",
                              u"Bonjour Paul,\n\nLa réunion est reportée à jeudi matin.\n\n"
                              u"Les documents seront envoyés demain.\n\nClaire");
    EXPECT_EQ(RC::DonneSorteIntervention(&avecFenetre), 0);
    plat::ui::ControleurFondu* avis = DAlerteTranslucide::AlerteAffichee();
    ASSERT_NE(avis, nullptr) << "the notice is on screen";
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return DAlerteTranslucide::AlerteAffichee() != nullptr; }));
    essai_ecran::Laisse(std::chrono::milliseconds(300));
    // Centred over the message's window, its child.
    plat::ui::Fenetre& panneau = avis->FenetreFondue();
    const plat::ui::Rect p = panneau.Cadre(), f = message.Cadre();
    EXPECT_NEAR(p.x + p.largeur / 2, f.x + f.largeur / 2, 1);
    EXPECT_NEAR(p.y + p.hauteur / 2, f.y + f.hauteur / 2, 1);
    EXPECT_EQ(panneau.Parent(), &message);
    EXPECT_TRUE(essai_ecran::Capture(panneau, dossier + "/avis-translucide.png"));
    EXPECT_TRUE(alertes.demandes.empty()) << "no alert";
    // It fades out on its own.
    EXPECT_TRUE(essai_ecran::AttendsQue([] { return DAlerteTranslucide::AlerteAffichee() == nullptr; },
                                        std::chrono::seconds(10)));
    message.Ferme();

    MetsAfficheurTranslucide({});
    MetsFabriqueInterfaceAgent({});
    RC::MetsDossierPreferences("");
    EXPECT_EQ(agent.clientsVivants, 0);
}

}  // namespace
