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
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/words/typMarquePaire.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"

namespace {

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
