// The check before sending through the system mail application's plug-in,
// on screen: a compose window of three paragraphs that mentions an
// attachment it does not carry, the fake agent finding the mention. Send
// raises the attachment sheet on the compose window (the picture stays in
// the test's build folder, courrielleur-feuillet.png); "Poursuivre" sends
// the message, which the fake host's journal records; "Annuler" leaves it
// unsent with the window open. The compose window is pictured too
// (courrielleur-composition.png). The sheet's icon is the image of the
// plug-in's bundle the build lays out.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hostplugins/cocoa/NomConnexionModule.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "hostplugins/mail/ElvorinCourrielPJ.h"
#include "hostplugins/mail/ElvorinCourrielPJBundle.h"
#include "hostplugins/mail/InstallationMail.h"
#include "platform/foundation/PaquetsCharges.h"
#include "platform/ui/Alerte.h"
#include "tests/hostplugins/courriel/AgentCourrielEssai.h"
#include "tests/hotes/courrielleur/CompositionFactice.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using courrielleur_factice::CompositionFactice;
using courrielleur_factice::OptionsComposition;

const char16_t* const kMessage =
    u"Bonjour Claire,\n\nComme convenu, je vous envoie ci-joint le compte rendu de la réunion de lundi.\n\n"
    u"Les dates du prochain comité restent à confirmer avant jeudi ; dites-moi si celle du 12 vous convient.\n\n"
    u"Bien cordialement,\nPaul";

struct Vue {
    std::string message, information;
    std::vector<std::string> boutons;
    bool surLaFenetre = false;
    bool photographiee = false;
    std::string icone;
};

TEST(FeuilletCourrielGtk, TheAttachmentSheetShowsOnTheComposeWindowAndContinueSends)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/courrielleur";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/preferences");
    RoutinesCourrielleurs::MetsDossierPreferences(dossier + "/preferences");
    RoutinesCourrielleurs::EnregistreAvisPresenceUlvani();
    essaicourriel::EtatAgent agent;
    agent.detectionPiecesJointes = true;
    agent.mention = "ci-joint";
    MetsFabriqueInterfaceAgent([&agent] { return new essaicourriel::AgentCourrielEssai(agent); });
    MetsNomProcessusHote("Mail");
    // The plug-in's bundle, loaded as the host loads it.
    plat::PaquetsCharges::AjoutePaquet(ELVORIN_PAQUET_ATTACHEMAIL);

    OptionsComposition o;
    o.texte = kMessage;
    o.titre = "Compte rendu de la réunion";
    CompositionFactice c(false, o);
    c.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(c.fenetre));
    EXPECT_TRUE(essai_ecran::Capture(c.fenetre, dossier + "/courrielleur-composition.png"));
    InitialiseClasseMail(ClasseControleurCourriel());

    std::vector<Vue> vues;
    std::string clic;
    const auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        Vue v;
        v.message = a.Message();
        v.information = a.Information();
        for (const auto* b : a.Boutons()) v.boutons.push_back(b->Titre());
        v.icone = a.Propriete("icone");
        v.surLaFenetre = a.Parent() == &c.fenetre && c.fenetre.FeuilleAttachee() == &a;
        v.photographiee = essai_ecran::AttendsFenetre(a) &&
                          (!vues.empty() || essai_ecran::Capture(a, dossier + "/courrielleur-feuillet.png"));
        vues.push_back(v);
        for (auto* b : a.Boutons())
            if (b->Titre() == clic) {
                b->Clique();
                return;
            }
    });

    clic = "Poursuivre";
    c.CliqueEnvoyer();
    EXPECT_EQ(c.Envois(), 0) << "nothing sent before the answer";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return c.Envois() == 1; }, std::chrono::seconds(10)));
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].message, "Il semble manquer un document à joindre.");
    EXPECT_EQ(vues[0].information,
              "Votre message semble faire référence à une pièce jointe\u00a0: «\u00a0ci-joint\u00a0». (Ulvani!)");
    EXPECT_EQ(vues[0].boutons, (std::vector<std::string>{"Poursuivre", "Annuler"}));
    EXPECT_TRUE(vues[0].surLaFenetre);
    EXPECT_TRUE(vues[0].photographiee) << "the sheet is pictured on screen";
    EXPECT_EQ(vues[0].icone, std::string(ELVORIN_PAQUET_ATTACHEMAIL) + "/Resources/Ulvani.png");
    EXPECT_TRUE(std::filesystem::exists(vues[0].icone));
    EXPECT_EQ(c.journal.back(), "envoi: " + c.TexteDocument());
    EXPECT_EQ(c.fenetre.FeuilleAttachee(), nullptr);

    // Changed, and cancelled: not sent, the window still open.
    c.MetsTexte(std::u16string(kMessage) + u"\n\nP.-S. : la pièce jointe suit.");
    clic = "Annuler";
    c.CliqueEnvoyer();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return vues.size() == 2; }, std::chrono::seconds(10)));
    essai_ecran::Laisse(std::chrono::milliseconds(200));
    EXPECT_EQ(c.Envois(), 1);
    EXPECT_TRUE(c.fenetre.EstVisible());
    EXPECT_EQ(c.fenetre.FeuilleAttachee(), nullptr);

    plat::ui::Alerte::MetsRepondeur(ancien);
    ElvorinCourrielPJBundle::Reinitialise();
    essai_ecran::Laisse(std::chrono::milliseconds(50));
    OublieInstallationsMail();
    MetsNomProcessusHote("");
    plat::PaquetsCharges::Oublie();
    MetsFabriqueInterfaceAgent({});
    RoutinesCourrielleurs::MetsDossierPreferences("");
    EXPECT_EQ(agent.clientsVivants, 0);
}

}  // namespace
