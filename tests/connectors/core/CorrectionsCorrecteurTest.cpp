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
#include "app/corrector/OperationUndoCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/TooltipTexte.h"
#include "app/corrector/TraitementMultiple.h"
#include "app/corrector/sDetectionMultiple.h"
#include "app/corrector/window/SouligneCocoa.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/typMarquePaire.h"
#include "settings/Profil.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"

namespace {

using fen_essai::CaracteresDe;
using hote_essai::CorrecteurHote;
using hote_essai::TexteExemple;

// An operation that counts its executions and its deletion.
class OperationComptee : public OperationUndo {
public:
    // Keeps references to the test's counters, which have to outlive the operation, since the
    // history decides when it is deleted.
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

// The helpers take offsets in characters of the shown text as it stands at the call. After a
// correction that changes a length, a later word has to be asked for at its new offset.
class CorrectionsCorrecteur : public CorrecteurHote {
protected:
    // Returns void because the ASSERT macros need it. A failure here leaves this helper, not the
    // test that called it.
    void Montre(const std::string& texte)
    {
        Prepare(texte);
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
    }
    // The range of the word at an offset.
    std::pair<std::int32_t, std::int32_t> Mot(std::int32_t position) const
    {
        // Goes from the offset to the sentence, then to its token, then to the whole word, so an
        // offset in the middle of a word works too: 75 gives 73 to 85 in the example text.
        Affichage* a = ctrl->TrouveAffichage(position);
        // The range stays -1, -1 when no sentence is shown at the offset.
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
        // A second search for the index of the sentence: AllerADetection takes a displacement from
        // the current sentence, not an index. With sentence 0 current and the offset in sentence
        // 1, the displacement is 1 - 0 = 1.
        ctrl->TrouveAffichage(position, &index);
        ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
        ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
        // Refreshes mesCommandesActives for the new current detection; the tests read its bits
        // right after this helper.
        ctrl->CalculeCommandes();
    }
    void AttendsMot(std::int32_t debut, std::int32_t fin)
    {
        EXPECT_EQ(ctrl->maSelectionDebut, debut);
        EXPECT_EQ(ctrl->maSelectionFin, fin);
    }
    std::string TexteHote() const
    {
        // The host keeps UTF-16 and this returns UTF-8, so a position found in the result counts
        // bytes and must be converted before it serves as an offset.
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
    // The sentence given is the anchor: it stays, and the ones after it move.
    EXPECT_EQ(a0->maPosition, p0);
    EXPECT_EQ(a1->maPosition, p1 - 1);
    EXPECT_EQ(a1->maPositionOrig, o1 - 1);
    EXPECT_EQ(a2->maPosition, p2 - 1);
    // An edit moves the shown offsets only.
    ctrl->DecaleAffichages(3, a1, true);
    EXPECT_EQ(a1->maPosition, p1 - 1);
    // The two shifts add up: -1 + 3 = +2 for the shown offset, while the original one below keeps
    // just the first, -1.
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
    // The marks live on the stack and the list holds their addresses. With a shift of -2 past
    // position 10, the pair 4 and 30 becomes 4 and 28 in both marks, and the single one goes from
    // 20 to 18.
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
    // Emptied before the three marks go out of scope, or the corrector's list would keep pointers
    // to dead objects.
    delimiteurs->Vide();
}

TEST_F(CorrectionsCorrecteur, TheHistoryGoesWithASentenceThatOwnsOperations)
{
    Montre("Il est venu. Elle est partie. Nous restons.");
    int executions = 0;
    int detruites = 0;
    // The history takes ownership of the operation: it is deleted there, and the deletion is what
    // the second counter records.
    fenetre->EnregistreOperation(new OperationComptee(executions, detruites));
    EXPECT_TRUE(fenetre->PeutAnnuler());
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Essai");
    ASSERT_TRUE(fenetre->Annule());
    // Undoing runs the operation once and keeps it for redoing; it is the same object that goes
    // back and forth.
    EXPECT_EQ(executions, 1);
    EXPECT_TRUE(fenetre->PeutRetablir());
    // A sentence without operation goes: the history stays.
    ctrl->PhraseDetruite(Phrase(1));
    EXPECT_TRUE(fenetre->PeutRetablir());
    EXPECT_EQ(detruites, 0);
    // A sentence with one goes: everything is dropped.
    ctrl->mesAffichagesAvecOperations.insert(Phrase(1));
    // The same sentence as before, now in the set of those that own operations. The call reports a
    // destruction without destroying anything, which keeps Phrase(1) usable here.
    ctrl->PhraseDetruite(Phrase(1));
    EXPECT_TRUE(ctrl->mesAffichagesAvecOperations.empty());
    EXPECT_FALSE(fenetre->PeutRetablir());
    EXPECT_FALSE(fenetre->PeutAnnuler());
    // The operation was waiting to be redone, so the redo side is emptied too and its operation
    // deleted, once.
    EXPECT_EQ(detruites, 1);
}

}  // namespace

namespace {

// These values serve both as the action given to AppliqueAction and as bits looked up in
// mesCommandesActives.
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
    // «19ème» became «19e», 5 characters to 3, so the word at 73 to 85 is now at 71 to 83.
    EXPECT_EQ(Mot(71), std::make_pair(71, 83));
    // The corrected word keeps its detection at the same start and with the same kind; its state
    // alone tells the difference: 2 once corrected, 0 again after the undo.
    Souligne* u = SouligneA(57);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->DonneSorte(), 7);
    EXPECT_EQ(u->DonneEtat(), 2);
    // The title quotes the text as it was detected, not the correction, and it stays the same on
    // the redo side.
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
    // The index of a detection is also the index of its word in mesChoixMots. Both fields at -1
    // mean that no choice is applied, so undoing has to reset them along with the text.
    const sChoixMot* choix = Phrase(0)->mesChoixMots[SouligneA(57)->DonneIndex()];
    EXPECT_EQ(choix->monChoixApplique, -1);
    EXPECT_EQ(choix->monAnalyseAppliquee, -1);

    ASSERT_TRUE(fenetre->Retablit());
    EXPECT_NE(TexteHote().find("son 19e carnet"), std::string::npos);
    EXPECT_EQ(SouligneA(57)->DonneEtat(), 2);
    EXPECT_EQ(Mot(71), std::make_pair(71, 83));
    // The sentence's cell knows its host text changed.
    EXPECT_TRUE(Phrase(0)->estCelluleModifiee);
}

TEST_F(CorrectionsCorrecteur, ACorrectionOfAnotherLengthMovesEveryLaterOffset)
{
    Montre(TexteExemple() + " Il est parti.");
    const auto avant = Mot(57);
    Affichage* seconde = Phrase(1);
    ASSERT_NE(seconde, nullptr);
    // The shown position and the start of the host cell are saved separately, because a correction
    // has to move both.
    const std::int32_t position = seconde->maPosition;
    const std::int32_t hote2 = seconde->maPhrase->monDebut;
    Sur(42);
    ctrl->AppliqueAction(false, false, kCorriger);
    EXPECT_NE(TexteHote().find("vers 22 h avec"), std::string::npos) << TexteHote();
    EXPECT_NE(TexteFenetre().find("vers 22 h avec"), std::string::npos);
    // The five characters at 42 became the four of "22 h": everything behind them is one back, so
    // the word at 57 is now at 56.
    EXPECT_EQ(Mot(56), std::make_pair(avant.first - 1, avant.second - 1));
    EXPECT_EQ(seconde->maPosition, position - 1);
    // A correction moves the original offset as well, unlike the edit shift, which leaves it
    // alone.
    EXPECT_EQ(seconde->maPositionOrig, position - 1);
    EXPECT_EQ(seconde->maPhrase->monDebut, hote2 - 1);
    // The later correction still lands on its word in the host.
    Sur(56);
    ctrl->AppliqueAction(false, false, kCorriger);
    EXPECT_NE(TexteHote().find("avec son 19e carnet"), std::string::npos) << TexteHote();
    // Undone last first: each undo relies on the offsets left by the correction just before it.
    ASSERT_TRUE(fenetre->Annule());
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(TexteHote(), TexteExemple() + " Il est parti.");
}

TEST_F(CorrectionsCorrecteur, IgnoringAndReactivatingAreUndoable)
{
    Montre(TexteExemple());
    // Offset 75 lies inside the word, which starts at 73.
    Sur(75);
    ctrl->AppliqueAction(false, false, kIgnorer);
    EXPECT_EQ(SouligneA(75)->DonneEtat(), 1);
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Ignorer « zibroulettes »");
    Sur(75);
    // Sur was called again after ignoring, because the available commands depend on the state and
    // are worked out there.
    ASSERT_NE(ctrl->mesCommandesActives & kReactiver, 0u);
    ctrl->AppliqueAction(false, false, kReactiver);
    EXPECT_EQ(SouligneA(75)->DonneEtat(), 0);
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Réactiver « zibroulettes »");
    // The first undo takes back the reactivation, so the word is ignored again, state 1; the
    // second takes back the ignoring, state 0. One redo then brings back the ignoring alone.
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
    // Five characters over five: no offset moves, so the different content alone has to cause the
    // refusal.
    hote->Remplace(57, 62, u"19eme");
    const std::string fenetreAvant = TexteFenetre();
    Sur(57);
    ctrl->AppliqueAction(false, false, kCorriger);
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].message, 128);
    EXPECT_EQ(alertes.mesAlertes[0].explication, 129);
    EXPECT_NE(TexteHote().find("son 19eme carnet"), std::string::npos);
    // Window, state and later offsets are untouched: a refused host write leaves no half-made
    // correction on the corrector's side.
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
    // The new host replaces the one made by Prepare, which is destroyed by the assignment. The
    // agent must then receive the new identifier before the attachment, as its old one names a
    // host that is gone.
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
    // The refusal must also leave the word's choice unapplied, or the sentence would count as
    // corrected while its text is not.
    const sChoixMot* choix = Phrase(0)->mesChoixMots[SouligneA(57)->DonneIndex()];
    EXPECT_EQ(choix->monChoixApplique, -1);
    EXPECT_EQ(Mot(73), std::make_pair(73, 85));
}

TEST_F(CorrectionsCorrecteur, IdenticalCasesAreCorrectedAsOneGroup)
{
    PrefsInstallees installees;
    // Set before the text is shown, so that the whole run sees the preference.
    installees.prefs.detectionsMultiples = 1;
    Montre("Il lit son 19ème carnet. Elle lit son 19ème livre.");
    // The first «19ème» starts at byte 11, so a search from byte 15 starts inside it and finds the
    // second.
    const std::size_t second = TexteHote().find("19ème", 15);
    ASSERT_NE(second, std::string::npos);
    // Bytes to characters: the second word is at byte 39 but at character 38, the è of the first
    // one taking two bytes.
    const auto p2 = static_cast<std::int32_t>(CaracteresDe(TexteHote(), static_cast<long>(second)));
    Souligne* u1 = SouligneA(11);
    Souligne* u2 = SouligneA(p2);
    ASSERT_NE(u1, nullptr);
    ASSERT_NE(u2, nullptr);
    sDetectionMultiple cle;
    cle.leType = 4;
    // The escape is one byte and stops before the m, which is not a hexadecimal digit.
    cle.graphieOrig = "19\x8Fme";
    // The same key puts both detections in one group. The second call returns the group's entry,
    // read further down.
    ctrl->AjouteCasIdentique(cle, u1, false);
    auto groupe = ctrl->AjouteCasIdentique(cle, u2, false);
    EXPECT_EQ(u1->DonneNbDetectionsMultiples(), 2u);
    Sur(11);
    // Called on the first word, it acts on the whole group, because the current detection has
    // identical cases.
    ctrl->CorrigeOuRetablit(false);
    EXPECT_EQ(TexteHote(), "Il lit son 19e carnet. Elle lit son 19e livre.");
    EXPECT_EQ(etat->Compte("DebuteGroupe"), 1);
    EXPECT_EQ(etat->Compte("TermineGroupe"), 1);
    // Two corrections but one entry in the history, thanks to the single group opened and closed
    // around them; one undo therefore restores both words.
    EXPECT_EQ(etat->undo.DonneGestionnaire().NbAnnulations(), 1u);
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Corriger cas identiques");
    // The group remembers its action.
    EXPECT_EQ(groupe->first.action, kCorriger);
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(TexteHote(), "Il lit son 19ème carnet. Elle lit son 19ème livre.");
    EXPECT_EQ(SouligneA(11)->DonneEtat(), 0);
    EXPECT_EQ(SouligneA(p2)->DonneEtat(), 0);
    // The cases were filed by hand, so they are taken out by hand before the fixture closes the
    // corrector.
    ctrl->mesCasIdentiques.clear();
}

}  // namespace

namespace {

// The operation of an action on a record made for the test.
std::string TitreDe(CtrlCorrecteur* ctrl, Souligne* s, std::uint32_t action)
{
    // Made on the stack and neither run nor registered: the title has to be ready from
    // construction.
    OperationUndoCorrecteur op(ctrl, s, action, false, IterListe(ctrl->mesAffichages));
    return op.DonneTitre().PreteCString(UniChaine::kCodageUTF8);
}

TEST_F(CorrectionsCorrecteur, TitlesShowThirtyBytesOfTheDetectedText)
{
    Montre("Il a 123456789012345678901234567890 et 1234567890123456789012345678901 euros.");
    Affichage* a = Phrase(0);
    ASSERT_NE(a, nullptr);
    // Thirty digits, then thirty-one in the next check: one on each side of the limit. These also
    // make sure that each number was read as a single word.
    ASSERT_EQ(Mot(5), std::make_pair(5, 35));
    ASSERT_EQ(Mot(39), std::make_pair(39, 70));
    // Detections made for the titles alone, on real tokens of the sentence but not added to the
    // window.
    SouligneCocoa trente(7, a, a->DonneJetonAPosition(5));
    SouligneCocoa trenteEtUn(7, a, a->DonneJetonAPosition(39));
    SouligneCocoa partielle(1, a, 0);
    struct Cas {
        Souligne* s;
        std::uint32_t action;
        std::string titre;
    };
    // Thirty characters are quoted whole; of thirty-one, 29 are kept and the ellipsis takes the
    // last place. An action without a verb of its own, 2 here, leaves the quotation alone, and a
    // partial analysis has a fixed wording instead of a quotation.
    const std::vector<Cas> cas = {
        {&trente, kIgnorer, "Ignorer « 123456789012345678901234567890 »"},
        {&trenteEtUn, kCorriger, "Corriger « 12345678901234567890123456789… »"},
        {&trente, kRetablir, "Rétablir « 123456789012345678901234567890 »"},
        {&trente, CtrlCorrecteur::kCmdNePlusSignaler, "Ne plus signaler « 123456789012345678901234567890 »"},
        {&trente, kReactiver, "Réactiver « 123456789012345678901234567890 »"},
        {&trente, 2, "« 123456789012345678901234567890 »"},
        {&partielle, kCorriger, "Corriger analyse partielle"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TitreDe(ctrl, c.s, c.action), c.titre);
}

TEST_F(CorrectionsCorrecteur, CorrectingAKindOfFourOrLessDoesNothingAndStillRegisters)
{
    Montre(TexteExemple());
    Souligne* zib = SouligneA(75);
    ASSERT_NE(zib, nullptr);
    ASSERT_LE(zib->DonneSorte(), 4);
    // Succeeds without changing the text: true does not mean that something was corrected. Outside
    // a batch the operation is registered all the same, so it can be undone, again without effect.
    EXPECT_TRUE(ctrl->ExecuteAction(zib, kCorriger, false, *ctrl->monCurseurAffichage));
    EXPECT_EQ(TexteHote(), TexteExemple());
    EXPECT_EQ(etat->Compte("EnregistreOperation"), 1);
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(TexteHote(), TexteExemple());
    // In a batch it is not eligible: skipped, nothing registered.
    EXPECT_TRUE(ctrl->ExecuteAction(zib, kCorriger, true, *ctrl->monCurseurAffichage));
    // Still the one operation from before: the batch call returned true but added nothing to the
    // history.
    EXPECT_EQ(etat->Compte("EnregistreOperation"), 1);
}

TEST_F(CorrectionsCorrecteur, ForAKindSixCorrectingPutsTheOriginalBack)
{
    Montre(TexteExemple());
    Souligne* u = SouligneA(57);
    // The word is corrected first under its own kind, so that there is an original to put back.
    ASSERT_TRUE(ctrl->ExecuteAction(u, kCorriger, false, *ctrl->monCurseurAffichage));
    EXPECT_NE(TexteHote().find("son 19e carnet"), std::string::npos);
    u->MetsSorte(6);
    OperationUndoCorrecteur op(ctrl, u, kCorriger, false, *ctrl->monCurseurAffichage);
    EXPECT_TRUE(op.Execute());
    // Under kind 6 the request to correct was carried out as a restoration, and the operation's
    // action was replaced accordingly.
    EXPECT_EQ(op.DonneAction(), kRetablir);
    EXPECT_EQ(TexteHote(), TexteExemple());
}

TEST_F(CorrectionsCorrecteur, CorrectionsWithBlanksAfterAndJoins)
{
    Montre("Bonjour,toi. Il vient . Elle part.");
    // The comma gets the blank after it: the word and its blanks replaced,
    // every later token one further.
    const auto vient = Mot(16);
    // The detection is on the comma at offset 7, though the correction is a blank placed after it.
    Sur(7);
    ctrl->AppliqueAction(false, false, kCorriger);
    EXPECT_EQ(TexteHote(), "Bonjour, toi. Il vient . Elle part.");
    EXPECT_EQ(TexteFenetre().substr(0, 14), "Bonjour, toi. ");
    // One blank more in front of it: «vient» goes from 16 to 21 to 17 to 22.
    EXPECT_EQ(Mot(17), std::make_pair(vient.first + 1, vient.second + 1));
    // The point joins the word before it: the host range shortened, the
    // later offsets one back.
    const auto elle = Mot(25);
    // The detection sits on «vient», now at 17, although it concerns the blank between that word
    // and the point.
    Sur(17);
    ctrl->AppliqueAction(false, false, kCorriger);
    EXPECT_EQ(TexteHote(), "Bonjour, toi. Il vient. Elle part.");
    EXPECT_EQ(Mot(24), std::make_pair(elle.first - 1, elle.second - 1));
    // Both undone, in order.
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(TexteHote(), "Bonjour, toi. Il vient . Elle part.");
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(TexteHote(), "Bonjour,toi. Il vient . Elle part.");
    EXPECT_EQ(TexteFenetre().substr(0, 13), "Bonjour,toi. ");
    // The range in elle was measured between the two corrections, at 25. In the original text,
    // without the added blank, the word starts at 24, hence the same -1 as after the second
    // correction.
    EXPECT_EQ(Mot(24), std::make_pair(elle.first - 1, elle.second - 1));
}

TEST_F(CorrectionsCorrecteur, ABatchRunsInSlicesAndStopsWhenCancelled)
{
    PrefsInstallees installees;
    installees.prefs.detectionsMultiples = 1;
    std::string texte;
    for (int i = 0; i < 40; ++i) texte += "Il lit son 19ème carnet. ";
    // Drops the last blank, so that the text ends on a point like a typed one.
    texte.pop_back();
    Montre(texte);
    // Each reading of the clock moves it 4 ticks on.
    std::uint64_t ticks = 0;
    ctrl->MetsHorloge([&ticks] { return ticks += 4; });
    // With 4 ticks a reading, the limit of 90 is passed at the 23rd step, 92 ticks, and the limit
    // of 15 at the 4th, 16 ticks. The bounds checked below are wider than that, but keep a first
    // slice from doing the 40 cases.
    sDetectionMultiple cle;
    cle.leType = 4;
    cle.graphieOrig = "19\x8Fme";
    std::vector<Souligne*> cas;
    for (Cellule* c = ctrl->mesAffichages->Debut; c != nullptr; c = c->suivant) {
        auto* a = static_cast<Affichage*>(c->donnee);
        // The sentences are identical, so the word is 11 characters after the start of each one.
        Souligne* s = SouligneA(a->maPosition + 11);
        ASSERT_NE(s, nullptr);
        ctrl->AjouteCasIdentique(cle, s, false);
        cas.push_back(s);
    }
    ASSERT_EQ(cas.size(), 40u);
    EXPECT_EQ(cas.front()->DonneNbDetectionsMultiples(), 40u);
    Sur(11);
    ctrl->CorrigeOuRetablit(false);
    // The first slice stops past 90 ticks; the window runs the rest.
    ASSERT_NE(etat->lot, nullptr);
    // Stays up between slices, and is what makes other actions wait.
    EXPECT_TRUE(ctrl->jeTraiteUnLot);
    const std::int32_t premiere = etat->lot->mesFaits;
    EXPECT_GT(premiere, 10);
    EXPECT_LT(premiere, 40);
    ASSERT_FALSE(etat->progression.empty());
    // Progress is a whole percentage, rounded down: 23 cases of 40 would give 2300 / 40 = 57.
    EXPECT_EQ(etat->progression.front(), premiere * 100 / 40);
    // A later slice stops past 15 ticks.
    ASSERT_TRUE(fenetre->TraiteDetections());
    const std::int32_t seconde = etat->lot->mesFaits - premiere;
    EXPECT_GT(seconde, 0);
    EXPECT_LE(seconde, 5);
    // Actions, undo and redo wait while it runs.
    ctrl->AppliqueAction(false, false, kIgnorer);
    // One registered operation per case done so far: the request to ignore was dropped, not
    // queued.
    EXPECT_EQ(etat->Compte("EnregistreOperation"), premiere + seconde);
    EXPECT_FALSE(fenetre->Annule());
    EXPECT_TRUE(ctrl->jeTraiteUnLot);
    // Cancelled: the next slice stops, what was done stays done.
    ctrl->Annule();
    // False tells the window that no slice remains; it answered true while there was more to do.
    EXPECT_FALSE(fenetre->TraiteDetections());
    EXPECT_FALSE(ctrl->jeTraiteUnLot);
    // The request to cancel is cleared with the batch, or the next batch would stop at once.
    EXPECT_FALSE(ctrl->jAnnuleLeLot);
    int corriges = 0;
    for (Souligne* s : cas) corriges += s->DonneEtat() == 2 ? 1 : 0;
    EXPECT_EQ(corriges, premiere + seconde);
    // The batch runs from the first case to the last, so a cancelled one leaves the front
    // corrected and the end untouched.
    EXPECT_EQ(SouligneA(11)->DonneEtat(), 2);
    EXPECT_EQ(cas.back()->DonneEtat(), 0);
    // Not recorded for the group, one undo group for the whole batch.
    EXPECT_EQ(ctrl->mesCasIdentiques.begin()->first.action, 0u);
    // Although cancelled, the batch closed its undo group, so one undo brings back the whole text.
    EXPECT_EQ(etat->undo.DonneGestionnaire().NbAnnulations(), 1u);
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(TexteHote(), texte);
    ctrl->mesCasIdentiques.clear();
}

TEST_F(CorrectionsCorrecteur, ASelectionOfOneActsOnTheCurrentDetectionOfTwoAsABatch)
{
    Montre(TexteExemple());
    Souligne* pm = SouligneA(42);
    Souligne* u19 = SouligneA(57);
    fenetre->SelectionneRangees({u19});
    ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
    // A selection of one row takes the path of a single correction: no undo group, and a title
    // quoting the word.
    ctrl->AppliqueAction(false, false, kCorriger);
    EXPECT_EQ(etat->Compte("DebuteGroupe"), 0);
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Corriger « 19ème »");
    ASSERT_TRUE(fenetre->Annule());
    // Two rows are enough for a batch, this time over different words that share no group, hence
    // the general title.
    fenetre->SelectionneRangees({pm, SouligneA(57)});
    ctrl->AppliqueAction(false, false, kCorriger);
    EXPECT_EQ(etat->Compte("DebuteGroupe"), 1);
    EXPECT_EQ(etat->undo.TitreAnnulation(), "Corriger plusieurs cas");
    EXPECT_NE(TexteHote().find("vers 22 h avec son 19e carnet"), std::string::npos) << TexteHote();
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_EQ(TexteHote(), TexteExemple());
}

TEST_F(CorrectionsCorrecteur, IdenticalCaseCountsChoicesAndTheTitleMenu)
{
    Montre("Il lit son 19ème carnet. Elle lit son 19ème livre. On lit son 19ème cahier.");
    sDetectionMultiple cle;
    cle.leType = 4;
    cle.graphieOrig = "19\x8Fme";
    std::vector<Souligne*> cas;
    // Character offsets of the same word in the three sentences; counted in bytes, the second and
    // third would be further on.
    const std::vector<std::int32_t> positions = {11, 38, 62};
    for (int i = 0; i < 3; ++i) {
        Souligne* s = SouligneA(positions[static_cast<std::size_t>(i)]);
        ASSERT_NE(s, nullptr);
        auto g = ctrl->AjouteCasIdentique(cle, s, false);
        // The word's group cell, as the sentence files it.
        auto* choix = Phrase(i)->mesChoixMots[s->DonneIndex()];
        *static_cast<void**>(choix->maCleDetection) = const_cast<sDetectionMultiple*>(&g->first);
        cas.push_back(s);
    }
    for (Souligne* s : cas) EXPECT_EQ(s->DonneNbDetectionsMultiples(), 3u);
    std::vector<Souligne*> collectes;
    // The group is found through the word's cell, which points to the key, so the cells written in
    // the loop above are needed here. The cases come back in the order of the document, whichever
    // one was asked.
    ctrl->CollecteCas(ctrl->GroupeDe(cas[2]), collectes);
    EXPECT_EQ(collectes, cas);
    auto* choix = Phrase(1)->mesChoixMots[cas[1]->DonneIndex()];
    // Taking a case out clears the word's cell and lowers the count seen by the two that remain.
    ctrl->RetireCasIdentique(*static_cast<void**>(choix->maCleDetection), cas[1], false);
    EXPECT_EQ(*static_cast<void**>(choix->maCleDetection), nullptr);
    EXPECT_EQ(cas[0]->DonneNbDetectionsMultiples(), 2u);
    EXPECT_EQ(cas[2]->DonneNbDetectionsMultiples(), 2u);

    // Chosen twice: the identical cases, then everything.
    const std::size_t predicats = static_cast<std::size_t>(etat->Compte("RecalculePredicat"));
    // Works as a switch: the first call sets the choice to the group's key, the second on the same
    // group takes it away. leType 0 stands for no choice.
    ctrl->ChoisisCasIdentiques(cas[0]);
    EXPECT_EQ(ctrl->monChoixCasIdentiques.graphieOrig, cle.graphieOrig);
    EXPECT_TRUE(ctrl->EstAutreChoix(ctrl->DonnePrismeCourant()));
    ctrl->ChoisisCasIdentiques(cas[0]);
    EXPECT_EQ(ctrl->monChoixCasIdentiques.leType, 0u);
    EXPECT_FALSE(ctrl->EstAutreChoix(ctrl->DonnePrismeCourant()));
    // Each of the two calls worked out the window's filter again, once.
    EXPECT_EQ(static_cast<std::size_t>(etat->Compte("RecalculePredicat")), predicats + 2);
    // A partial analysis has no group: it never changes the choice.
    SouligneCocoa partielle(1, Phrase(0), 0);
    ctrl->ChoisisCasIdentiques(&partielle);
    EXPECT_EQ(ctrl->monChoixCasIdentiques.leType, 0u);
    ctrl->ChoisisCasIdentiques(cas[0]);
    // With a choice in place, asking for a detection that has no group leaves none: leType is back
    // to 0.
    ctrl->ChoisisCasIdentiques(&partielle);
    EXPECT_EQ(ctrl->monChoixCasIdentiques.leType, 0u);
    // The command words of the context menu.
    Sur(11);
    // The command acts on the current detection, set by Sur just before.
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdChoixCas, true, 0);
    EXPECT_EQ(ctrl->monChoixCasIdentiques.leType, 4u);
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdOteChoixCas, true, 0);
    EXPECT_EQ(ctrl->monChoixCasIdentiques.leType, 0u);

    // The title menu under prism 74 with one selected detection.
    ctrl->monCodePrisme = 74;
    // Counts written by hand, one per level from the widest to prism 74, so that each menu line
    // can be recognised by its number.
    ctrl->mesStats.tabOccurPrisme[70] = 5;
    ctrl->mesStats.tabOccurPrisme[72] = 4;
    ctrl->mesStats.tabOccurPrisme[73] = 3;
    ctrl->mesStats.tabOccurPrisme[74] = 2;
    std::vector<CtrlCorrecteur::sTitreListe> items;
    ctrl->RemplisTitresListe(items, {cas[0]});
    std::vector<std::string> textes;
    for (const auto& i : items) textes.push_back(i.texte.PreteCString(UniChaine::kCodageUTF8));
    // Two more blanks per level down to the current prism, each with its count. The identical
    // cases come last and show 2, since one of the three was taken out above.
    EXPECT_EQ(textes, (std::vector<std::string>{"Détections (5)", "  Erreurs (4)", "    Orthographe (3)",
                                                "      Graphie (2)", "Cas identiques (2)"}));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].sorte, CtrlCorrecteur::sTitreListe::kToutes);
    EXPECT_EQ(items[3].prisme, 74);
    // The current prism is the ticked line; the identical cases are not, the choice having been
    // removed.
    EXPECT_TRUE(items[3].choisi);
    EXPECT_FALSE(items[4].choisi);
    EXPECT_EQ(items[4].sorte, CtrlCorrecteur::sTitreListe::kCasIdentiques);
    ctrl->monCodePrisme = 0;
    ctrl->mesCasIdentiques.clear();
    // The cells pointed to keys that clear has just destroyed, so they are set to null before the
    // sentences are closed.
    for (int i = 0; i < 3; ++i)
        *static_cast<void**>(Phrase(i)->mesChoixMots[cas[i]->DonneIndex()]->maCleDetection) = nullptr;
}

TEST_F(CorrectionsCorrecteur, AGroupIgnoredIgnoresItsNewCases)
{
    Montre("Il lit son 19ème carnet.");
    Affichage* a = Phrase(0);
    Souligne* s = SouligneA(11);
    sDetectionMultiple cle;
    cle.leType = 4;
    auto g = ctrl->AjouteCasIdentique(cle, s, false);
    // The action is kept in the group's key, where a case joining later finds it.
    g->first.action = kIgnorer;
    *static_cast<void**>(a->mesChoixMots[s->DonneIndex()]->maCleDetection) = const_cast<sDetectionMultiple*>(&g->first);
    // Walks the sentence's words and applies to each the action of its group, reached through the
    // cell just filled.
    a->AppliqueActionsGroupe();
    EXPECT_EQ(s->DonneEtat(), 1);
    // A group corrected corrects them, without a selection.
    s->MetsEtat(0);
    g->first.action = kCorriger;
    a->AppliqueActionsGroupe();
    // This time the host text changes as well. No detection was selected beforehand: the group's
    // action is enough.
    EXPECT_EQ(TexteHote(), "Il lit son 19e carnet.");
    EXPECT_EQ(s->DonneEtat(), 2);
    ctrl->mesCasIdentiques.clear();
    *static_cast<void**>(a->mesChoixMots[s->DonneIndex()]->maCleDetection) = nullptr;
}

TEST_F(CorrectionsCorrecteur, NoLongerSignalledWordsGoThroughTheProfile)
{
    outils_fichiers::DossierTemporaire dossier;
    // Points the data folder to a temporary one before the profile is made, so that the words
    // written here stay out of the user's own profile.
    outils_fichiers::VariableTemporaire variable{"XDG_DATA_HOME", dossier.Chemin().c_str()};
    Profil profil;
    // A shared pointer to a local object: it is set before the text is shown and must be cleared
    // before profil goes out of scope.
    CtrlCorrecteur::MetsProfilPartage(&profil);
    Montre(TexteExemple());
    Souligne* u = SouligneA(57);
    ASSERT_TRUE(ctrl->ExecuteAction(u, CtrlCorrecteur::kCmdNePlusSignaler, false, *ctrl->monCurseurAffichage));
    const std::vector<std::int32_t> mots = profil.DonneMotsTus();
    ASSERT_EQ(mots.size(), 1u);
    // A word is listed by a number, and 0 would mean that it was not found.
    EXPECT_NE(mots[0], 0);
    // Its undo reactivates through the list.
    ASSERT_TRUE(fenetre->Annule());
    EXPECT_TRUE(profil.DonneMotsTus().empty());
    ASSERT_TRUE(fenetre->Retablit());
    EXPECT_EQ(profil.DonneMotsTus(), mots);
    // Reactivating a detection in state 3 takes its words off the list; the
    // operation's next step (128) puts them back.
    u = SouligneA(57);
    u->MetsEtat(3);
    OperationUndoCorrecteur op(ctrl, u, kReactiver, false, *ctrl->monCurseurAffichage);
    EXPECT_TRUE(op.Execute());
    EXPECT_TRUE(profil.DonneMotsTus().empty());
    // Each run leaves the operation holding its opposite, so the same object serves to undo and
    // redo: from reactivating it goes to 128, and back to reactivating after the second run.
    EXPECT_EQ(op.DonneAction(), CtrlCorrecteur::kCmdNePlusSignaler);
    EXPECT_TRUE(op.Execute());
    EXPECT_EQ(profil.DonneMotsTus(), mots);
    EXPECT_EQ(op.DonneAction(), kReactiver);
    // In a batch, 128 does nothing and 256 only reactivates.
    OperationUndoCorrecteur lot(ctrl, u, CtrlCorrecteur::kCmdNePlusSignaler, true, *ctrl->monCurseurAffichage);
    EXPECT_TRUE(lot.Execute());
    EXPECT_EQ(profil.DonneMotsTus(), mots);
    // The corrector is closed while the profile still exists, and the shared pointer cleared after
    // that.
    Ferme();
    CtrlCorrecteur::MetsProfilPartage(nullptr);
}

}  // namespace

namespace {

TEST_F(CorrectionsCorrecteur, TheTooltipsContentClicksAndProposals)
{
    Montre(TexteExemple());
    Sur(57);
    auto* tooltip = dynamic_cast<TooltipTexte*>(ctrl->monTooltip);
    ASSERT_NE(tooltip, nullptr);
    // No detection is given, so the tooltip takes the current one, at 57.
    ctrl->AfficheTooltip(1, false, nullptr, true);
    ASSERT_TRUE(ctrl->TooltipEstMontre());
    ASSERT_FALSE(tooltip->DonneContenu().empty());
    EXPECT_NE(tooltip->DonneContenu()[0].find("19e"), std::string::npos) << tooltip->DonneContenu()[0];
    EXPECT_TRUE(ctrl->EstDetectionDeBulle(SouligneA(57)));
    EXPECT_FALSE(ctrl->EstDetectionDeBulle(SouligneA(75)));
    // One proposal: no other choice, no neighbour.
    EXPECT_FALSE(ctrl->ChoisisCorrection(0, true));
    EXPECT_FALSE(ctrl->ChoixVoisin(1));
    EXPECT_FALSE(ctrl->ChoixVoisin(-1));
    // Two single clicks on the proposal: the explanation, then collapsed.
    ctrl->CliqueTooltip(tooltip, false, 0, 1, false, false);
    // Bit 2 of the flags says that the explanation is open. The second click clears it and leaves
    // the tooltip itself shown.
    EXPECT_EQ(tooltip->mesDrapeaux & 2, 2);
    ctrl->CliqueTooltip(tooltip, false, 0, 1, false, false);
    EXPECT_EQ(tooltip->mesDrapeaux & 2, 0);
    EXPECT_TRUE(ctrl->TooltipEstMontre());
    // With a modifier: the word's information.
    ctrl->CliqueTooltip(tooltip, false, 0, 1, true, false);
    EXPECT_EQ(tooltip->mesDrapeaux & 4, 4);
    // A double click on a detection of kind 2 does not correct.
    SouligneA(57)->MetsSorte(2);
    ctrl->CliqueTooltip(tooltip, true, 0, 2, false, false);
    EXPECT_EQ(TexteHote(), TexteExemple());
    // Of kind 7 it does.
    SouligneA(57)->MetsSorte(7);
    // The kind was changed by hand, so the commands have to be worked out again and the tooltip
    // shown again before the double click can correct.
    ctrl->CalculeCommandes();
    ctrl->AfficheTooltip(1, false, SouligneA(57), true);
    ctrl->CliqueTooltip(tooltip, true, 0, 2, false, false);
    EXPECT_NE(TexteHote().find("son 19e carnet"), std::string::npos);
    ASSERT_TRUE(fenetre->Annule());
    // Chosen in the table: shown and corrected, unless kept.
    ctrl->ChoixDansTable(SouligneA(42), 0, true);
    AttendsMot(42, 47);
    // Kept: the detection becomes current and the text is not corrected. The same choice with
    // false, below, corrects it.
    EXPECT_EQ(TexteHote(), TexteExemple());
    ctrl->ChoixDansTable(SouligneA(42), 0, false);
    EXPECT_NE(TexteHote().find("vers 22 h avec"), std::string::npos);
    // The partial-analysis summary.
    SouligneCocoa partielle(1, Phrase(0), 0);
    // A partial analysis has no word to propose for, so the tooltip holds one fixed line.
    ctrl->DonneTextesBulle(&partielle);
    EXPECT_EQ(tooltip->DonneContenu(), std::vector<std::string>{"Analyse partielle"});
}

TEST_F(CorrectionsCorrecteur, ASentenceDestroyedHidesItsTooltipAndDropsTheHistory)
{
    Montre(TexteExemple());
    Sur(57);
    ctrl->AppliqueAction(false, false, kIgnorer);
    ASSERT_TRUE(fenetre->PeutAnnuler());
    // A sentence made for the purpose, outside the corrector's list, so that its deletion disturbs
    // no shown one. The lines below tie it to the tooltip and to the set of sentences with
    // operations by hand.
    auto* phrase = new Affichage(nullptr, ctrl);
    phrase->monCorrecteur = ctrl;
    ctrl->monTooltip->monAffichage = phrase;
    ctrl->monTooltip->monNoDetection = 0;
    ctrl->monTooltip->mesDrapeaux = 1;
    ctrl->monTooltip->estMontre = true;
    ctrl->mesAffichagesAvecOperations.insert(phrase);
    // The destructor tells the corrector, which does the rest: tooltip hidden and released,
    // history dropped, sentence out of the set. The operation on the other sentence goes too, as
    // the history is dropped whole.
    delete phrase;
    EXPECT_FALSE(ctrl->monTooltip->EstMontre());
    EXPECT_EQ(ctrl->monTooltip->monAffichage, nullptr);
    EXPECT_FALSE(fenetre->PeutAnnuler());
    EXPECT_TRUE(ctrl->mesAffichagesAvecOperations.empty());
}

TEST_F(CorrectionsCorrecteur, ABatchStopsWhenItsSentencesGo)
{
    PrefsInstallees installees;
    std::string texte;
    for (int i = 0; i < 20; ++i) texte += "Il lit son 19ème carnet. ";
    texte.pop_back();
    Montre(texte);
    std::uint64_t ticks = 0;
    // At 10 ticks a reading the first slice passes 90 after about ten cases, which leaves part of
    // the twenty for a later slice.
    ctrl->MetsHorloge([&ticks] { return ticks += 10; });
    std::vector<Souligne*> cas;
    for (Cellule* c = ctrl->mesAffichages->Debut; c != nullptr; c = c->suivant)
        cas.push_back(SouligneA(static_cast<Affichage*>(c->donnee)->maPosition + 11));
    fenetre->SelectionneRangees(cas);
    ctrl->AppliqueAction(false, false, kCorriger);
    ASSERT_NE(etat->lot, nullptr);
    // Saved now, as the batch is about to be cancelled.
    const std::int32_t faits = etat->lot->mesFaits;
    // A sentence going cancels the batch and drops the history.
    auto* phrase = new Affichage(nullptr, ctrl);
    phrase->monCorrecteur = ctrl;
    ctrl->mesAffichagesAvecOperations.insert(phrase);
    delete phrase;
    EXPECT_FALSE(fenetre->PeutAnnuler());
    EXPECT_FALSE(fenetre->TraiteDetections());
    EXPECT_FALSE(ctrl->jeTraiteUnLot);
    int corriges = 0;
    for (Souligne* s : cas) corriges += s->DonneEtat() == 2 ? 1 : 0;
    // Exactly the cases of the first slice stay corrected: the cancelled slice did none. With the
    // history gone, they can no longer be undone.
    EXPECT_EQ(corriges, faits);
}

}  // namespace

namespace {

TEST_F(CorrectionsCorrecteur, ATextGrowsPastItsRoomAndNeverPastTheLongestSentence)
{
    Montre(TexteExemple());
    Affichage* a = Phrase(0);
    const std::int16_t t = a->DonneJetonAPosition(57);
    std::int16_t l = t;
    std::int16_t premier = t;
    // Widens the token to the whole word, which may span several tokens; the check after it makes
    // sure that the word starts at this one.
    a->DonnePlageMot(t, premier, l);
    ASSERT_EQ(premier, t);
    const CellulePhrase& cellule = *a->maPhrase;
    // The host range and the shown offset are worked out separately: the first from the cell's
    // start in the host, the second from the sentence's own table of token starts.
    const std::int32_t debutHote = cellule.monDebut + cellule.mesJetons[t].debut;
    const std::int32_t finHote = cellule.monDebut + cellule.DonneDecalageJeton(l, false);
    const std::int32_t debut = a->mesDebutsJetons[t];
    // Far more than the room left for corrections.
    const std::string long_(400, 'x');
    // Makes sure that the test reaches the case it is meant for: the text does not fit and its
    // room has to grow.
    ASSERT_LT(a->DonneCapaciteTexte(), a->maLongueur + 400);
    ASSERT_TRUE(a->RemplaceTexte(debutHote, finHote, debut, t, l, long_.data(), 400, 5, false, 400, 5, true, 0));
    EXPECT_GE(a->DonneCapaciteTexte(), a->maLongueur);
    EXPECT_NE(TexteHote().find("son " + long_ + " carnet de zibroulettes."), std::string::npos) << TexteHote();
    EXPECT_NE(TexteFenetre().find("son " + long_ + " carnet de zibroulettes."), std::string::npos);
    // 400 characters replace 5, so the later word moves by 395, from 73 to 468.
    EXPECT_EQ(Mot(73 + 395), std::make_pair(73 + 395, 85 + 395));
    // A sentence that would pass 32,767 bytes is refused: nothing changes.
    const std::string enorme(40000, 'y');
    const std::string avant = TexteHote();
    // The word is now 400 long in the host, hence the new end of the range. 40,000 bytes are more
    // than a sentence can hold, 32,767 being the largest signed 16-bit value, and the refusal must
    // come before the host is written.
    EXPECT_FALSE(a->RemplaceTexte(debutHote, debutHote + 400, debut, t, l, enorme.data(), 40000, 400, false, 40000, 400,
                                  true, 0));
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    // One correction of a series: the agent's pair for several.
    EXPECT_EQ(alertes.mesAlertes[0].message, 132);
    EXPECT_EQ(TexteHote(), avant);
}

}  // namespace

namespace {

// The correction of a contraction writes the one word over the preposition
// and its article (whose messages go with it), with the preposition's
// capital at a sentence start; a
// word written twice and merged with the first leaves one (a preposition
// too); an alert on a repetition offers no correction.
TEST_F(CorrectionsCorrecteur, AContractionIsWrittenOverItsArticle)
{
    // The offset is that of the preposition, or of the first of two equal words, since the
    // correction is attached there. Example: «à les» at 9 becomes «aux», two characters shorter,
    // and the article goes with it.
    const struct {
        const char* texte;
        std::int32_t position;
        const char* corrige;  // null: no correction offered
    } cas[] = {
        {"Le système est connecté à le réseau.", 24, "Le système est connecté au réseau."},
        {"Le prix de le pain monte.", 8, "Le prix du pain monte."},
        {"Il parle à les enfants.", 9, "Il parle aux enfants."},
        {"La liste de les fichiers est longue.", 9, "La liste des fichiers est longue."},
        // The article has a message of its own: one correction still.
        {"Il pense à le maisons.", 9, "Il pense aux maisons."},
        {"À le bout du chemin, il tourne.", 0, "Au bout du chemin, il tourne."},
        {"De le pain et du vin.", 0, "Du pain et du vin."},
        {"le le chat dort.", 0, "le chat dort."},
        {"Il mange le pain pain.", 12, "Il mange le pain."},
        // A preposition written twice is merged with the first too.
        {"Il faut apprendre à à utiliser ce programme.", 20, "Il faut apprendre à utiliser ce programme."},
        // The alert on a repetition the analysis does not merge.
        {"Il mange le pain pain, puis il part.", 17, nullptr},
    };
    for (const auto& c : cas) {
        Montre(c.texte);
        Sur(c.position);
        if (c.corrige == nullptr) {
            // The word has a detection, yet the command to correct is not offered, so the case
            // ends here without an action.
            EXPECT_EQ(ctrl->mesCommandesActives & kCorriger, 0u) << c.texte;
            continue;
        }
        ASSERT_NE(ctrl->mesCommandesActives & kCorriger, 0u) << c.texte;
        ctrl->AppliqueAction(false, false, kCorriger);
        EXPECT_EQ(TexteHote(), c.corrige);
        // Found at 0: the window begins with the corrected text and may hold something after it.
        EXPECT_EQ(TexteFenetre().find(c.corrige), 0u) << TexteFenetre();
        // Undone, the text comes back whole.
        ASSERT_TRUE(fenetre->Annule());
        EXPECT_EQ(TexteHote(), c.texte);
    }
}

}  // namespace
