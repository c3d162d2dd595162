// Corrections of the shown sentences on the real engine: the shifts of the
// later sentences and delimiters, the undo history, the operations of the
// actions on detections and their batches, in the in-memory host.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/OperationUndo.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/sDetectionMultiple.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/words/typMarquePaire.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"

namespace {

using fen_essai::CaracteresDe;
using hote_essai::CorrecteurHote;
using hote_essai::TexteExemple;

// An operation that counts its executions and its deletion.
class OperationComptee : public OperationUndo {
public:
    OperationComptee(int& executions, int& detruites) : mesExecutions(executions), mesDetruites(detruites) {}
    ~OperationComptee() override { ++mesDetruites; }
    bool Execute() override
    {
        ++mesExecutions;
        return true;
    }
    bool EstDansLot() override { return false; }
    UniChaine DonneTitre() override { return UniChaine("Essai", UniChaine::kCodageUTF8); }

private:
    int& mesExecutions;
    int& mesDetruites;
};

class CorrectionsCorrecteur : public CorrecteurHote {
protected:
    void Montre(const std::string& texte)
    {
        Prepare(texte);
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
    }
    Affichage* Phrase(int index) const
    {
        const Cellule* c = ctrl->mesAffichages->Debut;
        for (int i = 0; c != nullptr && i < index; ++i) c = c->suivant;
        return c != nullptr ? static_cast<Affichage*>(c->donnee) : nullptr;
    }
    // The word underline at an absolute offset.
    Souligne* SouligneA(std::int32_t position) const
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        return a != nullptr ? a->DonneSouligne(a->DonneJetonAPosition(position), true, false) : nullptr;
    }
    // The range of the word at an offset.
    std::pair<std::int32_t, std::int32_t> Mot(std::int32_t position) const
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        std::int32_t debut = -1;
        std::int32_t fin = -1;
        if (a != nullptr) a->DonneDebutFinMot(a->DonneJetonAPosition(position), debut, fin, false);
        return {debut, fin};
    }
    // The detection at an offset made current, the commands worked out.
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
    std::string TexteHote() const
    {
        return UniChaine(hote->DonneTexte().data(), static_cast<int>(hote->DonneTexte().size()))
            .PreteCString(UniChaine::kCodageUTF8);
    }
    // The shown text, as the window holds it.
    std::string TexteFenetre() const { return etat->Texte(); }
};

TEST_F(CorrectionsCorrecteur, TheLaterSentencesAndDelimitersFollowAChangeOfLength)
{
    Montre("Il est venu. Elle est partie. Nous restons.");
    ASSERT_GE(ctrl->monNbAffichages, 3);
    Affichage* a0 = Phrase(0);
    Affichage* a1 = Phrase(1);
    Affichage* a2 = Phrase(2);
    const std::int32_t p0 = a0->maPosition;
    const std::int32_t p1 = a1->maPosition;
    const std::int32_t o1 = a1->maPositionOrig;
    const std::int32_t p2 = a2->maPosition;
    const std::int32_t o2 = a2->maPositionOrig;
    // Shifted with their first reading: both offsets move.
    ctrl->DecaleAffichages(-1, a0, false);
    EXPECT_EQ(a0->maPosition, p0);
    EXPECT_EQ(a1->maPosition, p1 - 1);
    EXPECT_EQ(a1->maPositionOrig, o1 - 1);
    EXPECT_EQ(a2->maPosition, p2 - 1);
    // An edit moves the shown offsets only.
    ctrl->DecaleAffichages(3, a1, true);
    EXPECT_EQ(a1->maPosition, p1 - 1);
    EXPECT_EQ(a2->maPosition, p2 + 2);
    EXPECT_EQ(a2->maPositionOrig, o2 - 1);
    // A sentence that is not shown moves nothing.
    Affichage autre(nullptr, nullptr);
    ctrl->DecaleAffichages(5, &autre, false);
    EXPECT_EQ(a2->maPosition, p2 + 2);

    // Delimiters beyond the position move, their partners too; an unpaired
    // partner stays -1.
    Liste* delimiteurs = ctrl->DonneListeDelimiteurs();
    ASSERT_NE(delimiteurs, nullptr);
    typMarquePaire avant{nullptr, 4, 30};
    typMarquePaire apres{nullptr, 30, 4};
    typMarquePaire seul{nullptr, 20, -1};
    delimiteurs->AjouteFin(&avant);
    delimiteurs->AjouteFin(&apres);
    delimiteurs->AjouteFin(&seul);
    ctrl->DecaleDelimiteurs(-2, 10);
    EXPECT_EQ(avant.maPosition, 4);
    EXPECT_EQ(avant.maPositionPartenaire, 28);
    EXPECT_EQ(apres.maPosition, 28);
    EXPECT_EQ(apres.maPositionPartenaire, 4);
    EXPECT_EQ(seul.maPosition, 18);
    EXPECT_EQ(seul.maPositionPartenaire, -1);
    // At the position itself nothing moves.
    ctrl->DecaleDelimiteurs(1, 18);
    EXPECT_EQ(seul.maPosition, 18);
    delimiteurs->Vide();
}

TEST_F(CorrectionsCorrecteur, TheHistoryGoesWithASentenceThatOwnsOperations)
{
    Montre("Il est venu. Elle est partie. Nous restons.");
    int executions = 0;
    int detruites = 0;
    fenetre->EnregistreOperation(new OperationComptee(executions, detruites));
    EXPECT_TRUE(fenetre->PeutAnnuler());
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Essai");
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(executions, 1);
    EXPECT_TRUE(fenetre->PeutRetablir());
    // A sentence without operation goes: the history stays.
    ctrl->PhraseDetruite(Phrase(1));
    EXPECT_TRUE(fenetre->PeutRetablir());
    EXPECT_EQ(detruites, 0);
    // A sentence with one goes: everything is dropped.
    ctrl->mesAffichagesAvecOperations.insert(Phrase(1));
    ctrl->PhraseDetruite(Phrase(1));
    EXPECT_TRUE(ctrl->mesAffichagesAvecOperations.empty());
    EXPECT_FALSE(fenetre->PeutRetablir());
    EXPECT_FALSE(fenetre->PeutAnnuler());
    EXPECT_EQ(detruites, 1);
}

}  // namespace

namespace {

constexpr std::uint32_t kCorriger = CtrlCorrecteur::kCmdCorriger;
constexpr std::uint32_t kRetablir = CtrlCorrecteur::kCmdRetablir;
constexpr std::uint32_t kIgnorer = CtrlCorrecteur::kCmdIgnorer;
constexpr std::uint32_t kReactiver = CtrlCorrecteur::kCmdReactiver;

TEST_F(CorrectionsCorrecteur, CorrectingAWordChangesTheSentenceTheWindowAndTheHostAndUndoes)
{
    Montre(TexteExemple());
    EXPECT_EQ(Mot(73), std::make_pair(73, 85));
    Sur(57);
    ASSERT_NE(ctrl->mesCommandesActives & kCorriger, 0u);
    ctrl->AppliqueAction(false, false, kCorriger);
    EXPECT_NE(TexteHote().find("son 19e carnet"), std::string::npos) << TexteHote();
    EXPECT_NE(TexteFenetre().find("son 19e carnet"), std::string::npos) << TexteFenetre();
    EXPECT_EQ(Mot(71), std::make_pair(71, 83));
    Souligne* u = SouligneA(57);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->DonneSorte(), 7);
    EXPECT_EQ(u->DonneEtat(), 2);
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Corriger « 19ème »");
    EXPECT_EQ(etat->Compte("EnregistreOperation"), 1);
    EXPECT_TRUE(ctrl->mesAffichagesAvecOperations.contains(Phrase(0)));

    ASSERT_TRUE(fenetre->Annule());
    EXPECT_NE(TexteHote().find("son 19ème carnet"), std::string::npos) << TexteHote();
    EXPECT_NE(TexteFenetre().find("son 19ème carnet"), std::string::npos);
    EXPECT_EQ(Mot(57), std::make_pair(57, 62));
    EXPECT_EQ(SouligneA(57)->DonneEtat(), 0);
    EXPECT_EQ(Mot(73), std::make_pair(73, 85));
    EXPECT_EQ(etat->undo.TitreRetablissement(), "Corriger « 19ème »");
    const sChoixMot* choix = Phrase(0)->mesChoixMots[SouligneA(57)->DonneIndex()];
    EXPECT_EQ(choix->monChoixApplique, -1);
    EXPECT_EQ(choix->monAnalyseAppliquee, -1);

    ASSERT_TRUE(fenetre->Retablit());
    EXPECT_NE(TexteHote().find("son 19e carnet"), std::string::npos);
    EXPECT_EQ(SouligneA(57)->DonneEtat(), 2);
    EXPECT_EQ(Mot(71), std::make_pair(71, 83));
    // The sentence's cell knows its host text changed.
    EXPECT_TRUE(Phrase(0)->maPhrase->estModifiee);
}

TEST_F(CorrectionsCorrecteur, ACorrectionOfAnotherLengthMovesEveryLaterOffset)
{
    Montre(TexteExemple() + " Il est parti.");
    const auto avant = Mot(57);
    Affichage* seconde = Phrase(1);
    ASSERT_NE(seconde, nullptr);
    const std::int32_t position = seconde->maPosition;
    const std::int32_t hote2 = seconde->maPhrase->monDebut;
    Sur(42);
    ctrl->AppliqueAction(false, false, kCorriger);
    EXPECT_NE(TexteHote().find("vers 22 h avec"), std::string::npos) << TexteHote();
    EXPECT_NE(TexteFenetre().find("vers 22 h avec"), std::string::npos);
    EXPECT_EQ(Mot(56), std::make_pair(avant.first - 1, avant.second - 1));
    EXPECT_EQ(seconde->maPosition, position - 1);
    EXPECT_EQ(seconde->maPositionOrig, position - 1);
    EXPECT_EQ(seconde->maPhrase->monDebut, hote2 - 1);
    // The later correction still lands on its word in the host.
    Sur(56);
    ctrl->AppliqueAction(false, false, kCorriger);
    EXPECT_NE(TexteHote().find("avec son 19e carnet"), std::string::npos) << TexteHote();
    ASSERT_TRUE(fenetre->Annule());
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(TexteHote(), TexteExemple() + " Il est parti.");
}

TEST_F(CorrectionsCorrecteur, IgnoringAndReactivatingAreUndoable)
{
    Montre(TexteExemple());
    Sur(75);
    ctrl->AppliqueAction(false, false, kIgnorer);
    EXPECT_EQ(SouligneA(75)->DonneEtat(), 1);
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Ignorer « zibroulettes »");
    Sur(75);
    ASSERT_NE(ctrl->mesCommandesActives & kReactiver, 0u);
    ctrl->AppliqueAction(false, false, kReactiver);
    EXPECT_EQ(SouligneA(75)->DonneEtat(), 0);
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Réactiver « zibroulettes »");
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(SouligneA(75)->DonneEtat(), 1);
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(SouligneA(75)->DonneEtat(), 0);
    ASSERT_TRUE(fenetre->Retablit());
    EXPECT_EQ(SouligneA(75)->DonneEtat(), 1);
}

TEST_F(CorrectionsCorrecteur, AHostTextChangedBehindTheCorrectorIsNotOverwritten)
{
    Montre(TexteExemple());
    hote->Remplace(57, 62, u"19eme");
    const std::string fenetreAvant = TexteFenetre();
    Sur(57);
    ctrl->AppliqueAction(false, false, kCorriger);
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].message, 128);
    EXPECT_EQ(alertes.mesAlertes[0].explication, 129);
    EXPECT_NE(TexteHote().find("son 19eme carnet"), std::string::npos);
    EXPECT_EQ(TexteFenetre(), fenetreAvant);
    EXPECT_EQ(SouligneA(57)->DonneEtat(), 0);
    EXPECT_EQ(Mot(73), std::make_pair(73, 85));
    // The operation is registered all the same.
    EXPECT_EQ(etat->Compte("EnregistreOperation"), 1);
    EXPECT_TRUE(fenetre->PeutAnnuler());
}

// A host that takes no replacement.
class TexteurRefusant : public TexteurMemoire {
public:
    using TexteurMemoire::TexteurMemoire;
    bool replaceTextRangeFrom(std::int32_t, std::int32_t, const char*) override { return false; }
};

TEST_F(CorrectionsCorrecteur, AHostThatRefusesLeavesEverythingAsItWas)
{
    Prepare(TexteExemple());
    hote = std::make_unique<TexteurRefusant>(TexteExemple());
    agent->MetsIdentifiant(hote->DonneIdentifiant());
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    const std::string fenetreAvant = TexteFenetre();
    Sur(57);
    ctrl->AppliqueAction(false, false, kCorriger);
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].message, 128);
    EXPECT_EQ(TexteHote(), TexteExemple());
    EXPECT_EQ(TexteFenetre(), fenetreAvant);
    EXPECT_EQ(SouligneA(57)->DonneEtat(), 0);
    const sChoixMot* choix = Phrase(0)->mesChoixMots[SouligneA(57)->DonneIndex()];
    EXPECT_EQ(choix->monChoixApplique, -1);
    EXPECT_EQ(Mot(73), std::make_pair(73, 85));
}

TEST_F(CorrectionsCorrecteur, IdenticalCasesAreCorrectedAsOneGroup)
{
    PrefsInstallees installees;
    installees.prefs.detectionsMultiples = 1;
    Montre("Il lit son 19ème carnet. Elle lit son 19ème livre.");
    const std::size_t second = TexteHote().find("19ème", 15);
    ASSERT_NE(second, std::string::npos);
    const auto p2 = static_cast<std::int32_t>(CaracteresDe(TexteHote(), static_cast<long>(second)));
    Souligne* u1 = SouligneA(11);
    Souligne* u2 = SouligneA(p2);
    ASSERT_NE(u1, nullptr);
    ASSERT_NE(u2, nullptr);
    sDetectionMultiple cle;
    cle.leType = 4;
    cle.graphieOrig = "19\x8Fme";
    ctrl->AjouteCasIdentique(cle, u1, false);
    auto groupe = ctrl->AjouteCasIdentique(cle, u2, false);
    EXPECT_EQ(u1->DonneNbDetectionsMultiples(), 2u);
    Sur(11);
    ctrl->CorrigeOuRetablit(false);
    EXPECT_EQ(TexteHote(), "Il lit son 19e carnet. Elle lit son 19e livre.");
    EXPECT_EQ(etat->Compte("CommenceGroupe"), 1);
    EXPECT_EQ(etat->Compte("TermineGroupe"), 1);
    EXPECT_EQ(etat->undo.DonneGestionnaire().NbAnnulations(), 1u);
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Corriger cas identiques");
    // The group remembers its action.
    EXPECT_EQ(groupe->first.action, kCorriger);
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(TexteHote(), "Il lit son 19ème carnet. Elle lit son 19ème livre.");
    EXPECT_EQ(SouligneA(11)->DonneEtat(), 0);
    EXPECT_EQ(SouligneA(p2)->DonneEtat(), 0);
    ctrl->mesCasIdentiques.clear();
}

}  // namespace
