// One of the application's own documents corrected on the real engine: the
// example text opened as a plain-text document, Enter launching the
// corrector through the in-process text-host protocol, a correction written
// into the document and one undo of the document putting the text back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/shell/FenModule.h"
#include "app/shell/TexoDocument.h"
#include "platform/runloop/Boucle.h"
#include "tests/app/shell/appli/AppliEssai.h"

namespace appli_essai {
namespace {

class DocumentApplicationTest : public AppliTest {
protected:
    static std::string Exemple() { return std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt"; }
    // The lambda reaches the application through the fixture and reads appli only when a key
    // launches the corrector, so Cree() must have run before the first keyDown and the document
    // must not outlive the test.
    void Lanceur(TexoDocument& doc)
    {
        doc.MetsLanceur(
            [this](ITexoDocument* d, int sorte, int code) { appli->ExecuteCommandeSurDocument(d, sorte, code); });
    }
};

}  // namespace

TEST_F(DocumentApplicationTest, EntreeCorrigeLeDocumentEtUneAnnulationRemetLeTexte)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());

    // Enter in a blank document: nothing.
    TexoDocument vide;
    vide.windowControllerDidLoadNib();
    Lanceur(vide);
    // The insertion at 0 of length 0 leaves two spaces and a line end: the text is not empty, yet
    // Enter must still open no corrector on it.
    vide.textView->replaceCharactersInRange(0, 0, u"  \n");
    vide.textView->keyDown({"\x03", 0});
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 0);

    TexoDocument doc;
    int erreur = 0;
    ASSERT_TRUE(doc.readFromURL(Exemple(), TexoDocument::kTypeTexte, &erreur));
    doc.windowControllerDidLoadNib();
    Lanceur(doc);
    // This copy is taken before Enter. It serves three times: to show that the key typed nothing,
    // to locate the word, and to check the text after the undo.
    const std::u16string original = doc.textView->Texte();
    doc.textView->MetsSelection(0, 0);
    doc.textView->keyDown({"\x03", 0});
    ASSERT_EQ(appli->DonneNbCorrecteurs(), 1);
    EXPECT_EQ(doc.textView->Texte(), original) << "Enter inserted nothing";
    ASSERT_NE(doc.controleur()->DonneTexteur(), nullptr);
    // The analysis advances only while the loop turns. The wait needs both four detections and one
    // finished analysis; since it accepts more than four, the exact count is checked after it.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua(
        [this] { return EtatCorrecteur(0)->detections.size() >= 4 && Correcteur(0)->DonneNbFinsAnalyse() > 0; },
        std::chrono::seconds(120)));
    EXPECT_EQ(EtatCorrecteur(0)->detections.size(), 4u);

    // Corriger on «19ème».
    CtrlCorrecteur* ctrl = Correcteur(0);
    // The position counts UTF-16 units. A word not found gives npos, which becomes -1 in the cast
    // and is stopped by the next check.
    const std::int32_t position = static_cast<std::int32_t>(original.find(u"19\u00e8me"));
    ASSERT_GT(position, 0);
    Affichage* a = ctrl->TrouveAffichage(position);
    ASSERT_NE(a, nullptr);
    std::int32_t index = 0;
    ctrl->TrouveAffichage(position, &index);
    // The first argument is a distance from the current display, not an index: with display 2
    // current and the word in display 5, it is 3.
    ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
    ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
    ctrl->CalculeCommandes();
    ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
    // Clearing the flag here means that only the correction below can set it again. The count of
    // announced changes is likewise taken just before the action.
    doc.synchroFinie();
    const int annonces = doc.textView->NombreChangementsAnnonces();
    ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    doc.finaliseEdition();
    std::u16string corrige = original;
    // The word is five UTF-16 units, the accented letter being one, and its replacement three, so
    // the expected text is two units shorter.
    corrige.replace(static_cast<size_t>(position), 5, u"19e");
    EXPECT_EQ(doc.textView->Texte(), corrige);
    EXPECT_EQ(doc.textView->NombreChangementsAnnonces(), annonces + 1) << "one change announced";
    EXPECT_TRUE(doc.texteModifieDepuisSynchro()) << "set until synchroFinie";
    doc.synchroFinie();
    EXPECT_FALSE(doc.texteModifieDepuisSynchro());

    // One undo of the document restores the text.
    ASSERT_TRUE(doc.textView->undoManager().Annule());
    EXPECT_EQ(doc.textView->Texte(), original);
    // Nothing is left to undo after a single step, so the whole correction was one entry and
    // opening the corrector added none.
    EXPECT_FALSE(doc.textView->undoManager().PeutAnnuler());

    Correcteur(0)->FermeCorrecteur(false);
    doc.close();
    // A closed document answers -1, which sets it apart from an open but empty one, whose length
    // would be 0.
    EXPECT_EQ(doc.textLength(), -1);
}

}  // namespace appli_essai
