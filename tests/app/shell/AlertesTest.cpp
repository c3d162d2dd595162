/*
 * Checks how alerts are built from numbered messages and how they are answered. Each test installs
 * the message table first, then reads stored texts or raises alerts through the MessageAlerte
 * family and MessageErreurGlobale. Where an AlertesEnregistrees object exists, it takes the place
 * of the responder: it keeps each request for inspection and returns a preset button until its
 * destructor removes it. The test of the default responder makes no such object and reads the
 * standard error output instead.
 */
#include "app/shell/Alertes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/ErreurGlobale.h"
#include "tests/app/shell/AlertesEnregistrees.h"

namespace {

// The result is a std::string of its own, so it stays valid after s, often a temporary here, is
// gone.
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const char* s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

TEST(Alertes, MessagesStockes)
{
    DDialogue::InstalleTableAlertes();
    EXPECT_EQ(Utf8(DDialogue::MessageStocke(28)),
              "Erreur d’initialisation. Impossible de poursuivre l’exécution de la commande.");
    EXPECT_EQ(Utf8(DDialogue::MessageStocke(34)), "Erreur à la création du fichier.");
    EXPECT_EQ(Utf8(DDialogue::MessageStocke(35)), "Erreur à l’ouverture du fichier.");
    EXPECT_EQ(Utf8(DDialogue::MessageStocke(37)), "Erreur à l’écriture du fichier.");
    EXPECT_EQ(Utf8(DDialogue::MessageStocke(38)), "Erreur à la lecture du fichier.");
    EXPECT_EQ(Utf8(DDialogue::MessageStocke(84)),
              "Erreur au remplacement du fichier (il est peut-être en utilisation ou en lecture seule).");
    // A negative number gives entry 0.
    EXPECT_EQ(Utf8(DDialogue::MessageStocke(-3)), "Une erreur de type indéfini s’est produite (code 0).");
    // Past the end of the table the text is empty; only a negative number falls back on entry 0.
    EXPECT_TRUE(DDialogue::MessageStocke(100000).EstVide());
}

TEST(Alertes, MessageErreurGlobaleRemetLesNumerosAZero)
{
    DDialogue::InstalleTableAlertes();
    AlertesEnregistrees alertes;
    // Both globals start non-zero so that the zeros below prove the reset. The 4 differs from the
    // 7 passed on, so «Code: 7» shows that the explanation comes from the argument and not from
    // gNoSousErr.
    gNoErr = 35;
    gNoSousErr = 4;
    MessageErreurGlobale(35, 7);
    EXPECT_EQ(gNoErr, 0);
    EXPECT_EQ(gNoSousErr, 0);
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].niveau, DDialogue::kNiveauCritique);
    EXPECT_EQ(alertes.mesAlertes[0].sorte, DDialogue::kSorteOK);
    EXPECT_EQ(Utf8(alertes.mesAlertes[0].message), "Erreur à l’ouverture du fichier.");
    EXPECT_EQ(Utf8(alertes.mesAlertes[0].explication), "Code: 7");
}

TEST(Alertes, MessageAlerteEtMessageAlerteChaines)
{
    DDialogue::InstalleTableAlertes();
    // An alert of the OK kind has no Cancel button, so getting Cancel back shows that the
    // responder's answer is returned unchanged.
    AlertesEnregistrees alertes(DDialogue::kBoutonAnnuler);
    EXPECT_EQ(MessageAlerte(DDialogue::kNiveauCritique, 28, -1), DDialogue::kBoutonAnnuler);
    EXPECT_EQ(MessageAlerte(DDialogue::kNiveauAvertissement, 34, 38), DDialogue::kBoutonAnnuler);
    EXPECT_EQ(MessageAlerteChaines(DDialogue::kNiveauAvertissement, U("m"), U("e"), DDialogue::kSorteOuiNon),
              DDialogue::kBoutonAnnuler);
    ASSERT_EQ(alertes.mesAlertes.size(), 3u);
    EXPECT_EQ(Utf8(alertes.mesAlertes[0].message), Utf8(DDialogue::MessageStocke(28)));
    // An explanation number of -1 means no explanation; it does not give entry 0, as a negative
    // number does in MessageStocke.
    EXPECT_TRUE(alertes.mesAlertes[0].explication.EstVide());
    EXPECT_EQ(alertes.mesAlertes[0].sorte, DDialogue::kSorteOK);
    EXPECT_EQ(Utf8(alertes.mesAlertes[1].explication), "Erreur à la lecture du fichier.");
    EXPECT_EQ(alertes.mesAlertes[2].sorte, DDialogue::kSorteOuiNon);
    EXPECT_EQ(Utf8(alertes.mesAlertes[2].explication), "e");
}

TEST(Alertes, RepondeurParDefautEcritEtRepondLeBoutonRetour)
{
    DDialogue::InstalleTableAlertes();
    // With no recorder alive, the default responder answers; the capture must begin before the
    // alert is raised, or its line would be missed.
    testing::internal::CaptureStderr();
    auto bouton =
        MessageAlerteChaines(DDialogue::kNiveauAvertissement, U("Titre"), U("Détail"), DDialogue::kSorteOuiNonAnnuler);
    std::string sortie = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bouton, DDialogue::kBoutonOui);
    EXPECT_EQ(sortie, "alerte: [avertissement] Titre — Détail\n");

    struct Cas {
        DDialogue::typSorteDlg sorte;
        DDialogue::typBoutonDlg bouton;
    };
    // Each row pairs a kind of alert with the button that the Return key stands for. The Yes, No,
    // Cancel kind is left to the alert above, and the last row checks that a value outside the
    // known kinds gives no button.
    const Cas cas[] = {
        {DDialogue::kSorteAnnulerEssayerContinuer, DDialogue::kBoutonEssayer},
        {DDialogue::kSorteAnnulerReessayerIgnorer, DDialogue::kBoutonReessayer},
        {DDialogue::kSorteOK, DDialogue::kBoutonOK},
        {DDialogue::kSorteOKAnnuler, DDialogue::kBoutonOK},
        {DDialogue::kSorteOuiNon, DDialogue::kBoutonOui},
        {DDialogue::kSorteReessayerAnnuler, DDialogue::kBoutonReessayer},
        {DDialogue::kSorteContinuerAnnuler, DDialogue::kBoutonContinuer},
        {DDialogue::kSorteBoutonsAppelant, DDialogue::kBoutonAppelant1},
        {static_cast<DDialogue::typSorteDlg>(42), DDialogue::kBoutonAucun},
    };
    for (const auto& c : cas) EXPECT_EQ(DDialogue::BoutonRetour(c.sorte), c.bouton) << int(c.sorte);
}

TEST(Alertes, TroisBoutonsDeLAppelant)
{
    DDialogue::InstalleTableAlertes();
    AlertesEnregistrees alertes(DDialogue::kBoutonAppelant3);
    // No kind is passed: the three titles are what turns the alert into kSorteBoutonsAppelant,
    // where the same function called without titles gave kSorteOK.
    EXPECT_EQ(MessageAlerte(DDialogue::kNiveauInformation, 76, 75, U("Phrase Courante"), U("Annuler"), U("Début")),
              DDialogue::kBoutonAppelant3);
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    // d refers into the recorder's vector, so no other alert may be raised while it is in use: a
    // push_back could move the elements.
    const DemandeAlerte& d = alertes.mesAlertes[0];
    EXPECT_EQ(d.niveau, DDialogue::kNiveauInformation);
    EXPECT_EQ(d.sorte, DDialogue::kSorteBoutonsAppelant);
    EXPECT_EQ(Utf8(d.message), "Désirez-vous reprendre l’analyse du début ou à compter de la phrase courante?");
    EXPECT_EQ(Utf8(d.explication), "En modifiant les réglages, certaines analyses pourraient changer.");
    ASSERT_EQ(d.boutons.size(), 3u);
    EXPECT_EQ(Utf8(d.boutons[0]), "Phrase Courante");
    // The titles keep the order of the arguments, so index 2 is the third one, «Début».
    EXPECT_EQ(Utf8(d.boutons[2]), "Début");
    EXPECT_EQ(Utf8(DDialogue::MessageStocke(24)), "Impossible d’écrire les préférences.");
    EXPECT_EQ(Utf8(DDialogue::MessageStocke(62)), "Erreur à l’écriture du fichier «Profil».");
}

}  // namespace
