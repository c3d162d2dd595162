/*
 * Checks where an alert goes and which button answers it. With no service installed, each alert
 * becomes one line on stderr and the default button is the answer. With one installed, the alert
 * reaches its Montre as a DemandeAlerte and stderr stays empty. The installed service is shared by
 * the whole process, so each test first checks that none was left, and the test that installs one
 * removes it again.
 */
#include "base/text/ServiceAlertes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/ErreurGlobale.h"

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// A service of the application's kind: stored texts by number, answers
// recorded and scripted.
class ServiceEnregistre : public ServiceAlertes {
public:
    UniChaine MessageStocke(int numero) override
    {
        return UniChaine(("texte " + std::to_string(numero)).c_str(), UniChaine::kCodageUTF8);
    }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& demande) override
    {
        mesDemandes.push_back(demande);
        // Differs from kBoutonAppelant1, the answer given without a service, so a test can tell
        // who answered.
        return TypesDialogue::kBoutonAppelant2;
    }
    std::vector<DemandeAlerte> mesDemandes;
};

TEST(ServiceAlertes, SansApplicationLAlerteVaAuJournal)
{
    ASSERT_EQ(InstalleServiceAlertes(nullptr), nullptr);
    // Non-zero at the start, so that the zeros read after the alerts prove a reset.
    gNoErr = 28;
    gNoSousErr = 3;
    testing::internal::CaptureStderr();
    MessageErreurGlobale(28, 3);
    const auto bouton = MessageAlerte(TypesDialogue::kNiveauInformation, 75, 76, UniChaine(), UniChaine(), UniChaine());
    MessageAlerteChaines(TypesDialogue::kNiveauAvertissement, UniChaine("Texte", UniChaine::kCodageUTF8), UniChaine(),
                         TypesDialogue::kSorteOK);
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(gNoErr, 0);
    EXPECT_EQ(gNoSousErr, 0);
    EXPECT_EQ(journal,
              "alerte: [critique] message 28 — Code: 3\n"
              "alerte: [information] message 75 — message 76\n"
              "alerte: [avertissement] Texte\n");
    // The default button of the caller's buttons.
    EXPECT_EQ(bouton, TypesDialogue::kBoutonAppelant1);
}

TEST(ServiceAlertes, LeServiceInstalleRecoitLesAlertes)
{
    ServiceEnregistre service;
    ASSERT_EQ(InstalleServiceAlertes(&service), nullptr);
    testing::internal::CaptureStderr();
    // With -1 as its number the explanation stays empty, as checked below.
    const auto bouton = MessageAlerte(TypesDialogue::kNiveauCritique, 39, -1);
    MessageErreurGlobale(4, 101);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Uninstalling returns the service that was in place. It comes before the ASSERT on the size,
    // which could leave the test while the installed pointer still named this local object.
    EXPECT_EQ(InstalleServiceAlertes(nullptr), &service);
    EXPECT_EQ(bouton, TypesDialogue::kBoutonAppelant2);
    ASSERT_EQ(service.mesDemandes.size(), 2u);
    EXPECT_EQ(Utf8(service.mesDemandes[0].message), "texte 39");
    EXPECT_TRUE(service.mesDemandes[0].explication.EstVide());
    EXPECT_EQ(service.mesDemandes[0].sorte, TypesDialogue::kSorteOK);
    EXPECT_EQ(Utf8(service.mesDemandes[1].message), "texte 4");
    EXPECT_EQ(Utf8(service.mesDemandes[1].explication), "Code: 101");
}

}  // namespace

TEST(ServiceAlertes, WithoutAServiceTheCallersReturnButtonAnswers)
{
    ASSERT_EQ(InstalleServiceAlertes(nullptr), nullptr);
    DemandeAlerte d{TypesDialogue::kNiveauAvertissement, TypesDialogue::kSorteBoutonsAppelant,
                    UniChaine("Message", UniChaine::kCodageUTF8), UniChaine()};
    d.boutons = {UniChaine("Annuler", UniChaine::kCodageUTF8), UniChaine("Poursuivre", UniChaine::kCodageUTF8)};
    testing::internal::CaptureStderr();
    EXPECT_EQ(MontreDansLeJournal(d), TypesDialogue::kBoutonAppelant1);  // the kind's
    d.boutonDefaut = TypesDialogue::kBoutonAppelant2;
    EXPECT_EQ(MontreDansLeJournal(d), TypesDialogue::kBoutonAppelant2);
    // Ends the capture: gtest allows one stderr capture at a time, so an open one would break the
    // next test that starts its own.
    testing::internal::GetCapturedStderr();
}
