// The corrector on the real engine over a sheet of the fake spreadsheet
// program, in both generations, reached through the agent the program's
// request server entry builds for a corrector request: the sample text in
// A1 read as the flat text, and a correction written back into A1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/LienExcel.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "connectors/office/ValeursExcel.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/connectors/office/TableurEssai.h"

namespace {

using hote_essai::TexteExemple;
using tableur_essai::Tableur;

// Receives the commands of the request server, owns the agents it is handed and passes each one to
// the opening function given by the test.
class ServicesCorrecteur : public ServicesRequetes {
public:
    explicit ServicesCorrecteur(std::function<void(TexteurExcelCtrl*)> ouvre) : monOuverture(std::move(ouvre)) {}
    void ExecuteCommande(AgentTexteur* agent, int, int, const UniChaine&) override
    {
        // An agent of another class is neither kept nor opened, so the test would then find the
        // list empty.
        auto* a = dynamic_cast<TexteurExcelCtrl*>(agent);
        if (a == nullptr) return;
        // The list takes ownership through unique_ptr. A repeated command for the last agent must
        // not add it again, or it would be deleted twice.
        if (agents.empty() || agents.back().get() != a) agents.emplace_back(a);
        monOuverture(a);
    }
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
        // Both the agent code and the document name must match, and a null name matches nothing.
        // The pointer returned stays owned by the list.
        for (auto& a : agents)
            if (a->monCodeTexteur == sorte && nom != nullptr && a->monNomDocument == nom) return a.get();
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}

    std::function<void(TexteurExcelCtrl*)> monOuverture;
    std::vector<std::unique_ptr<TexteurExcelCtrl>> agents;
};

// The request version goes into 'Vers' and decides the name the agent must end up with: 350 gives
// workbook and sheet, 1250 the workbook alone.
struct Generation {
    const char* version;
    long versionRequete;
    const char* nom;
};

// WithParamInterface adds only the parameter, since CorrecteurHote already brings the test fixture
// base and a second one would clash.
class CorrecteurExcel : public hote_essai::CorrecteurHote, public ::testing::WithParamInterface<Generation> {
protected:
    void OuvreSur(TexteurExcelCtrl* a)
    {
        ctrl = new CtrlCorrecteur;
        ctrl->MetsNomApplication(DonneNomCourtApplication());
        // Removal detaches the controller from the work and clears the fixture's pointer before
        // deleting it, so neither is left pointing at a freed object.
        ctrl->MetsRetrait([this](CtrlCorrecteur* c) {
            if (DonneCtrlCourant() == c) LanceTravail(nullptr);
            if (c == ctrl) ctrl = nullptr;
            delete c;
        });
        auto* fen = new fen_essai::FenCorrecteurEnregistreuse;
        etat = fen->DonneEtat();
        fen->MetsControleur(ctrl);
        fenetre = fen;
        ctrl->MetsFenetre(fen);
        MetsCtrlCourant(ctrl);
        ASSERT_TRUE(ctrl->AttacheTexteur(a));
        // The analysis runs after the launch, so detections may be read only once AttendsFin
        // returns. A failed ASSERT here leaves this function but not the test, which therefore
        // checks ctrl itself.
        LanceTravail(ctrl);
        ASSERT_TRUE(AttendsFin());
    }
    void Sur(std::int32_t position)
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        ASSERT_NE(a, nullptr);
        std::int32_t index = 0;
        // AllerADetection takes a move relative to the current display and not an index: from
        // display 1 to display 3 it gets 2.
        ctrl->TrouveAffichage(position, &index);
        ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
        ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
        // The active commands are computed for the detection just selected, and the test reads
        // them right after.
        ctrl->CalculeCommandes();
    }
};

TEST_P(CorrecteurExcel, ACorrRequestOpensTheCorrectorWhichCorrectsTheCell)
{
    EnregistreFamilleExcel();
    Tableur programme(GetParam().version);
    const std::string exemple = TexteExemple();
    programme.Etat({{1, 1, exemple}});
    ServicesCorrecteur services([this](TexteurExcelCtrl* a) { OuvreSur(a); });
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    // The signature is supplied here, so the server takes the sender for the spreadsheet without
    // asking the process.
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("XCEL"); });
    AEDesc adresse;
    UtilAE::CreeAdresseClient(programme.Psn(), adresse);
    AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar("Corr"), adresse);
    e.MetsParametre(plat::CodeQuatreCar("Vers"),
                    AEDesc::Entier32(static_cast<std::int32_t>(GetParam().versionRequete)));
    e.MetsParametre(plat::CodeQuatreCar("titr"), AEDesc::Texte(plat::typeChar, "Classeur1"));
    serveur.AnalyseRequeteExterne(plat::CodeQuatreCar("Corr"), e);
    serveur.SersRequeteExterne();
    ASSERT_EQ(services.agents.size(), 1u);
    TexteurExcelCtrl* agent = services.agents.front().get();
    EXPECT_EQ(agent->monNomDocument, GetParam().nom);
    ASSERT_NE(ctrl, nullptr);
    // The engine's four detections of the sample (three errors and the
    // unknown word), as in the other hosts.
    EXPECT_EQ(fen_essai::Rangees(*etat).size(), 4u) << fen_essai::DumpArbre(*etat);
    // A text not found gives npos, which becomes -1 in this cast and is stopped by the next check.
    const auto position = static_cast<std::int32_t>(agent->DonneCopie().find(u"19\u00e8me"));
    ASSERT_GE(position, 0);
    Sur(position);
    ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
    ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    const std::string journal = programme.Journal();
    EXPECT_NE(journal.find("setd $A$1 "), std::string::npos) << journal;
    // The program holds the correction in A1.
    RefExcel classeur, feuille, a1;
    // The cell is read again from the program through workbook, sheet and range, because the
    // agent's own copy would not prove that the write arrived.
    ASSERT_TRUE(LienExcel::DesigneClasseurActif(programme.Cible(), classeur));
    classeur.DesigneFeuilleActive(feuille);
    feuille.DesignePlage("A1", a1);
    ValeursExcel valeurs;
    ASSERT_EQ(valeurs.Lis(a1), 1);
    std::string apres;
    ASSERT_TRUE(valeurs.DonneValeur(1, 1, apres));
    EXPECT_NE(apres.find("19e carnet"), std::string::npos) << apres;
    // Byte 8F is "è" in Mac OS Roman, the encoding of the values read, so the old spelling must be
    // gone from the cell.
    EXPECT_EQ(apres.find("19\x8Fme"), std::string::npos) << apres;
    // The corrector is closed before the agents are destroyed, as its controller is attached to
    // one of them.
    Ferme();
    services.agents.clear();
    // The generation is a static shared by the whole process, so it is put back for the tests that
    // follow.
    LienExcel::sGeneration = LienExcel::kGenerationMacros;
}

INSTANTIATE_TEST_SUITE_P(DeuxGenerations, CorrecteurExcel,
                         ::testing::Values(Generation{"14.2", 350, "Classeur1!Feuil1"},
                                           Generation{"11.5", 1250, "Classeur1"}),
                         [](const ::testing::TestParamInfo<Generation>& i) {
                             // Test names accept only letters, digits and underscores, so the
                             // dotted version cannot serve as a name.
                             return i.param.versionRequete == 350 ? "ModeleObjets" : "Macros";
                         });

}  // namespace
