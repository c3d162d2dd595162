// The corrector on the real engine over a presentation of the fake
// presentation program, reached through the later agent the program's
// preparer builds for a corrector request of version 350: the sample text
// in a shape of the first slide read as the flat text, and a correction
// written back into that shape.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/TexteurPowerPoint.h"
#include "connectors/office/TexteurPowerPoint2008.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/connectors/office/PresentationArbres.h"

namespace {

using namespace presentation_arbres;
using hote_essai::TexteExemple;

class ServicesCorrecteur : public ServicesRequetes {
public:
    explicit ServicesCorrecteur(std::function<void(TexteurPowerPoint2008*)> ouvre) : monOuverture(std::move(ouvre)) {}
    void ExecuteCommande(AgentTexteur* agent, int, int, const UniChaine&) override
    {
        auto* a = dynamic_cast<TexteurPowerPoint2008*>(agent);
        if (a == nullptr) return;
        if (agents.empty() || agents.back().get() != a) agents.emplace_back(a);
        monOuverture(a);
    }
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
        for (auto& a : agents)
            if (a->monCodeTexteur == sorte && nom != nullptr && a->monNomDocument == nom) return a.get();
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}

    std::function<void(TexteurPowerPoint2008*)> monOuverture;
    std::vector<std::unique_ptr<TexteurPowerPoint2008>> agents;
};

class CorrecteurPowerPoint : public hote_essai::CorrecteurHote {
protected:
    void OuvreSur(TexteurPowerPoint2008* a)
    {
        ctrl = new CtrlCorrecteur;
        ctrl->MetsNomApplication(DonneNomCourtApplication());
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
        LanceTravail(ctrl);
        ASSERT_TRUE(AttendsFin());
    }
    void Sur(std::int32_t position)
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        ASSERT_NE(a, nullptr);
        std::int32_t index = 0;
        ctrl->TrouveAffichage(position, &index);
        ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
        ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
        ctrl->CalculeCommandes();
    }
};

TEST_F(CorrecteurPowerPoint, ACorrRequestOpensTheCorrectorWhichCorrectsTheShape)
{
    EnregistreFamillePowerPoint();
    Presentation programme("14.2");
    const std::string exemple = TexteExemple();
    Programme p;
    p.nom = "Cours.pptx";
    p.vue = 1;
    p.diapos = {Diapo(1, 256, {FormeTexte("Corps", exemple)})};
    p.selection.diapos = {p.diapos[0]};
    programme.Arbre(Application(p));
    ServicesCorrecteur services([this](TexteurPowerPoint2008* a) { OuvreSur(a); });
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("PPT3"); });
    AEDesc adresse;
    UtilAE::CreeAdresseClient(programme.Psn(), adresse);
    AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar("Corr"), adresse);
    e.MetsParametre(plat::CodeQuatreCar("Vers"), AEDesc::Entier32(350));
    serveur.AnalyseRequeteExterne(plat::CodeQuatreCar("Corr"), e);
    serveur.SersRequeteExterne();
    ASSERT_EQ(services.agents.size(), 1u);
    TexteurPowerPoint2008* agent = services.agents.front().get();
    EXPECT_EQ(agent->monNomDocument, "Cours.pptx");
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(fen_essai::Rangees(*etat).size(), 4u) << fen_essai::DumpArbre(*etat);
    const auto position = static_cast<std::int32_t>(agent->DonneCopie().find(u"19\u00e8me"));
    ASSERT_GE(position, 0);
    Sur(position);
    ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
    ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    const std::string journal = programme.Journal();
    EXPECT_NE(journal.find("setd app.AAPr.pSLD[1].pShp[1].TxTF.TObj.cha["), std::string::npos) << journal;
    EXPECT_NE(journal.find(" pTdT 19e\n"), std::string::npos) << journal;
    // The program holds the correction.
    const AdressePowerPoint lecture(programme.Psn());
    const ObjetPowerPoint forme = lecture.Application().PresentationActive().Diapo(1).Forme(1);
    const std::string apres = forme.CadreTexte().PlageTexte().LisTexte(ObjetPowerPoint::kContenu);
    EXPECT_NE(apres.find("19e carnet"), std::string::npos) << apres;
    Ferme();
    services.agents.clear();
}

}  // namespace
