// The writer texteur over documents of the suite in a (headless) window:
// its construction, the corrector and tools modes, change recording and
// the display of tracked changes while it corrects, titles and liveness.
#include <gtest/gtest.h>

#include <fstream>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/FeatureStateEvent.hpp>
#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XStatusListener.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/URL.hpp>
#include <com/sun/star/util/XURLTransformer.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <cppuhelper/implbase1.hxx>

#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/TexteurOpenOffice2_Writer.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/Factices.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
namespace frame = com::sun::star::frame;
using essai::EnUtf8;
using essai::Redacteur;
using essai::U8;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// The state the frame shows for a command (its status, as a menu item
// would read it).
class EtatCommande : public cppu::WeakImplHelper1<frame::XStatusListener> {
public:
    // addStatusListener is answered through this call, so the fields below hold the command's
    // state once the registration has returned.
    void SAL_CALL statusChanged(const frame::FeatureStateEvent& evenement) override
    {
        // The extraction returns false and leaves monEtat as it was when the state is not a
        // boolean, so monRecu says both that a status came and that it could be read.
        monRecu = evenement.State >>= monEtat;
    }
    void SAL_CALL disposing(const com::sun::star::lang::EventObject&) override {}

    bool monEtat = false;
    // Stays false until a boolean state arrives, which lets a caller tell "shown as off" from "no
    // answer".
    bool monRecu = false;
};

// The length is passed along with the pointer, so the whole string is converted and not just the
// part before a first null.
std::string EnUtf8De(const UniChaine& s)
{
    return EnUtf8(
        std::u16string(reinterpret_cast<const char16_t*>(s.PreteUniCString()), static_cast<std::size_t>(s.Longueur())));
}

// Each test starts with a document of 43 units: 13 for the first paragraph, 1 for the paragraph
// break and 29 for the second. The texteur is not handed this document; it finds the desktop's
// current one, so the document must be in front before Nouveau() is called. The positions in the
// tests are counted from the start of this text.
class TexteurWriterTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_SUITE_PRETE();
        // A document in a window is the desktop's current one.
        monDocument = essai::SuiteEssai::Instance().NouveauDocument(false);
        ASSERT_TRUE(monDocument.is());
        Redacteur(monDocument).Paragraphe("Le chat dort.").Paragraphe("Il pleut sur le mot-clé  ici.");
    }
    // GoogleTest runs this even when an assertion stopped SetUp, so monDocument may be empty here.
    void TearDown() override { essai::Ferme(monDocument); }

    // The constructor looks for the current document and throws an int when it finds no writer
    // document, so a test must have its document open and in front first. Class 9 is the host
    // class used where the line end does not matter.
    std::unique_ptr<TexteurOpenOffice2_Writer> Nouveau(std::int32_t classe = 9)
    {
        return std::make_unique<TexteurOpenOffice2_Writer>(essai::SuiteEssai::Instance().Contexte(), classe);
    }
    Reference<frame::XFrame> Cadre() const
    {
        // The document must have a controller, which is why the tests open it in a window. The
        // chain goes from model to controller to frame without a check.
        return Reference<frame::XModel>(monDocument, UNO_QUERY)->getCurrentController()->getFrame();
    }
    Reference<com::sun::star::beans::XPropertySet> Proprietes() const
    {
        return Reference<com::sun::star::beans::XPropertySet>(monDocument, UNO_QUERY);
    }
    bool Enregistre() const
    {
        // Set beforehand because a failed extraction from the Any leaves its target unchanged.
        bool enregistre = false;
        Proprietes()->getPropertyValue(U8("RecordChanges")) >>= enregistre;
        return enregistre;
    }
    // Whether the frame shows tracked changes.
    bool SuiviAffiche() const
    {
        // There is no document property read here: the display is asked of the frame, by
        // dispatching the command's URL and listening to its status.
        const auto& contexte = essai::SuiteEssai::Instance().Contexte();
        Reference<com::sun::star::util::XURLTransformer> analyseur(
            contexte->getServiceManager()->createInstanceWithContext(U8("com.sun.star.util.URLTransformer"), contexte),
            UNO_QUERY);
        com::sun::star::util::URL url;
        url.Complete = U8(".uno:ShowTrackedChanges");
        // queryDispatch works on the parsed parts of the URL, so filling in Complete alone is not
        // enough.
        analyseur->parseStrict(url);
        Reference<frame::XDispatch> commande =
            Reference<frame::XDispatchProvider>(Cadre(), UNO_QUERY)->queryDispatch(url, rtl::OUString(), 0);
        // The method returns a value, so an ASSERT, which returns nothing, cannot be used; the
        // expectation is followed by an explicit return.
        EXPECT_TRUE(commande.is());
        if (!commande.is()) return false;
        auto* etat = new EtatCommande();
        // The reference keeps the listener alive until the end of the method, so etat can still be
        // read after the listener has been removed.
        Reference<frame::XStatusListener> reference(etat);
        // The current state is sent during the registration itself, so the listener can be taken
        // off at once.
        commande->addStatusListener(reference, url);
        commande->removeStatusListener(reference, url);
        EXPECT_TRUE(etat->monRecu);
        return etat->monEtat;
    }
    // The view's selection from a to b of the body (b < a: made from right
    // to left).
    void SelectionneVue(std::int32_t a, std::int32_t b)
    {
        // The selection is made with the visible cursor, since that is the one a texteur reads. A
        // paragraph break counts as one step, so positions agree with those of the text.
        Reference<text::XTextViewCursor> vue =
            Reference<text::XTextViewCursorSupplier>(
                Reference<frame::XModel>(monDocument, UNO_QUERY)->getCurrentController(), UNO_QUERY)
                ->getViewCursor();
        vue->gotoStart(false);
        // Cursor moves take a 16-bit count, so a and the distance to b must stay below 32768. For
        // (7, 3) the caret goes to 7, then 4 to the left while extending, which leaves 3 to 7
        // selected with the caret at 3.
        vue->goRight(static_cast<sal_Int16>(a), false);
        if (b >= a)
            vue->goRight(static_cast<sal_Int16>(b - a), true);
        else
            vue->goLeft(static_cast<sal_Int16>(a - b), true);
    }
    std::string Bloc(TexteurOpenOffice2_Writer& texteur, std::int32_t a, std::int32_t b)
    {
        // The buffer belongs to the texteur: its text is copied up to the null, then it is given
        // back through LibereTampon. The copy needs a non-null buffer, which DonneBloc supplies
        // even without a mode, as an empty text.
        UniChar* bloc = texteur.DonneBloc(a, b);
        std::u16string s(reinterpret_cast<const char16_t*>(bloc));
        texteur.LibereTampon(bloc);
        return EnUtf8(s);
    }

    // Some tests close this document and put another in its place, which TearDown then closes.
    Reference<text::XTextDocument> monDocument;
};

TEST_F(TexteurWriterTest, EnModeCorrecteurLeDocumentEstUnTexte)
{
    auto texteur = Nouveau();
    EXPECT_EQ(texteur->monErreur, 0);
    EXPECT_EQ(texteur->Mode(), TexteurOpenOffice2_Writer::kSansMode);
    EXPECT_FALSE(texteur->DocEstMort());
    // No mode: nothing is read, a synchronisation does nothing.
    EXPECT_EQ(Bloc(*texteur, 0, 5), "");
    // True with no mode set does not mean a model exists, as the next expectation shows.
    EXPECT_TRUE(texteur->SynchronisePositions());
    EXPECT_EQ(texteur->Modele(), nullptr);
    EXPECT_EQ(texteur->DonnePosFinBoite(0), -1);
    EXPECT_FALSE(texteur->PeutCorriger(0, 2, u"Le"));
    texteur->InitPourCorrecteur();
    EXPECT_EQ(texteur->Mode(), TexteurOpenOffice2_Writer::kModeCorrecteur);
    // The first synchronisation builds the model.
    ASSERT_TRUE(texteur->SynchronisePositions());
    ASSERT_NE(texteur->Modele(), nullptr);
    // 13 + 1 + 29: the break between the paragraphs counts as one unit.
    EXPECT_EQ(texteur->maFinDoc, 43);
    EXPECT_EQ(Bloc(*texteur, 0, 13), "Le chat dort.");
    // Ranges include their start and exclude their end: ten units of "chat dort.", the break as a
    // line feed, then five of the second paragraph make 16.
    EXPECT_EQ(Bloc(*texteur, 3, 19), "chat dort.\nIl pl");
    EXPECT_EQ(texteur->DonnePosFinBoite(3), -1);
    // The text given must be what the document holds in that range, so a correction worked out on
    // other text is refused.
    EXPECT_TRUE(texteur->PeutCorriger(3, 7, u"chat"));
    EXPECT_FALSE(texteur->PeutCorriger(3, 7, u"chien"));
    EXPECT_FALSE(texteur->PeutCorriger(3, 7, nullptr));
    // Its own correction asks for no rebuild; the user's change does.
    const Texte* modele = texteur->Modele();
    // The delta is the new length less the old one: "chaton" has 6 units, "chat" 4, hence 2.
    texteur->CorrigeDansTexteur(3, 7, 2, u"chaton", 0);
    texteur->SynchronisePositions();
    // The same address shows that the model was adjusted in place and not built again.
    EXPECT_EQ(texteur->Modele(), modele);
    EXPECT_EQ(texteur->maFinDoc, 45);
    EXPECT_EQ(EnUtf8(monDocument->getText()->getString()), "Le chaton dort.\nIl pleut sur le mot-clé  ici.");
    Reference<text::XText> corps = monDocument->getText();
    // This goes straight to the document, past the texteur, as typing by the user would.
    corps->insertString(corps->getEnd(), U8(" Oui."), false);
    texteur->SynchronisePositions();
    EXPECT_EQ(texteur->maFinDoc, 50);
    // The second paragraph now starts at 16, two further than at first, because of the longer word
    // before it.
    EXPECT_EQ(Bloc(*texteur, 16, 50), "Il pleut sur le mot-clé  ici. Oui.");
    // iTexteur rebuilds at once.
    texteur->ReinitialiseTexteur(0);
    EXPECT_NE(texteur->Modele(), nullptr);
    // Read without a synchronisation in between, to show that the model is already up to date.
    EXPECT_EQ(texteur->Modele()->Fin(), 50);
}

TEST_F(TexteurWriterTest, LaSelectionDeDroiteAGaucheEstRemiseDansLOrdre)
{
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    SelectionneVue(7, 3);
    ASSERT_TRUE(texteur->SynchronisePositions());
    // The texteur puts the ends in order, so the start is the smaller position although the caret
    // stands there.
    EXPECT_EQ(texteur->monDebutSelection, 3);
    EXPECT_EQ(texteur->maFinSelection, 7);
    EXPECT_EQ(EnUtf8De(texteur->DonneSelection()), "chat");
    // Selecting a range of the model, across the paragraph end.
    texteur->SelectionneIntervalle(8, 16);
    // SelectionneIntervalle moves the view's selection; the two position fields follow only at the
    // next synchronisation.
    texteur->SynchronisePositions();
    EXPECT_EQ(texteur->monDebutSelection, 8);
    EXPECT_EQ(texteur->maFinSelection, 16);
    EXPECT_EQ(EnUtf8De(texteur->DonneSelection()), "dort.\nIl");
    // The word replaced in place, then selected back from the caret.
    texteur->SelectionneIntervalle(3, 7);
    texteur->RemplaceMot(u"chaton");
    EXPECT_EQ(EnUtf8(monDocument->getText()->getString()).substr(0, 15), "Le chaton dort.");
    // The caret is put just after the new word, at 3 + 6 = 9, since SelectionneApresRemplace
    // counts its length backwards from there.
    SelectionneVue(9, 9);
    texteur->SelectionneApresRemplace(6);
    EXPECT_EQ(EnUtf8De(texteur->DonneSelection()), "chaton");
}

TEST_F(TexteurWriterTest, LeModeOutilsTravailleSurLaSelection)
{
    // A ten-character selection on a fresh texteur: positions from its
    // start, the document end one past it.
    {
        auto texteur = Nouveau();
        // The selection comes before InitPourOutils, which reads it and sets the positions from
        // it.
        SelectionneVue(3, 13);
        texteur->InitPourOutils();
        EXPECT_EQ(texteur->Mode(), TexteurOpenOffice2_Writer::kModeOutils);
        EXPECT_EQ(texteur->monDebutSelection, 0);
        EXPECT_EQ(texteur->maFinSelection, 10);
        EXPECT_EQ(texteur->maFinDoc, 11);
        // The whole selection, whatever the positions.
        EXPECT_EQ(Bloc(*texteur, 0, 2), "chat dort.");
        EXPECT_EQ(Bloc(*texteur, 500, 900), "chat dort.");
        // A range within it, counted from its start.
        texteur->SelectionneIntervalle(5, 9);
        EXPECT_EQ(EnUtf8De(texteur->DonneSelection()), "dort");
        // Tools mode builds no model and never synchronises.
        EXPECT_TRUE(texteur->SynchronisePositions());
        EXPECT_EQ(texteur->Modele(), nullptr);
        // Still that of the selection taken by InitPourOutils, although a shorter range has been
        // selected since.
        EXPECT_EQ(texteur->maFinSelection, 10);
    }
    // After a corrector run the document end stays the larger one.
    {
        auto texteur = Nouveau();
        texteur->InitPourCorrecteur();
        texteur->SynchronisePositions();
        ASSERT_EQ(texteur->maFinDoc, 43);
        SelectionneVue(3, 7);
        texteur->InitPourOutils();
        EXPECT_EQ(texteur->maFinSelection, 4);
        // The selection alone would give 4 + 1 = 5; the 43 found by the corrector run is kept.
        EXPECT_EQ(texteur->maFinDoc, 43);
    }
}

TEST_F(TexteurWriterTest, UnCurseurSElargitAuMotQuiLEntoure)
{
    const struct {
        std::int32_t curseur;
        const char* mot;
        // The end of the selection counted from the word's start, hence its length, and 0 when the
        // caret is not widened.
        std::int32_t fin;
    } cas[] = {
        {4, "chat", 4},  // inside a word
        {3, "chat", 4},  // at its start
        {7, "chat", 4},  // at its end
        {32, "mot", 3},  // inside the first part of «mot-clé»: the hyphen stops it
        {36, "clé", 3},  // in the second part
        {38, "", 0},     // between two spaces: the caret stays
        {41, "ici", 3},  // in the last word, before the full stop
        {0, "Le", 2},    // at the text's start
    };
    for (auto& c : cas) {
        // A fresh texteur each turn, so that no positions are carried over from the case before.
        auto texteur = Nouveau();
        SelectionneVue(c.curseur, c.curseur);
        texteur->InitPourOutils();
        EXPECT_EQ(EnUtf8De(texteur->DonneSelection()), c.mot) << c.curseur;
        EXPECT_EQ(texteur->maFinSelection, c.fin) << c.curseur;
        EXPECT_EQ(texteur->Mode(), TexteurOpenOffice2_Writer::kModeOutils) << c.curseur;
    }
}

TEST_F(TexteurWriterTest, LeSuiviDesModificationsEstCacheEnCorrigeantPuisRendu)
{
    Proprietes()->setPropertyValue(U8("RecordChanges"), uno::Any(true));
    ASSERT_TRUE(Enregistre());
    ASSERT_TRUE(SuiviAffiche());
    {
        auto texteur = Nouveau();
        // Construction alone turns both off, before any mode is chosen.
        EXPECT_FALSE(Enregistre());
        EXPECT_FALSE(SuiviAffiche());
        texteur->InitPourCorrecteur();
        texteur->SynchronisePositions();
        // A correction while recording is off leaves no tracked change.
        texteur->CorrigeDansTexteur(3, 7, 2, u"chaton", 0);
        // Suspended: the user's recording and display come back.
        texteur->Suspends();
        EXPECT_TRUE(Enregistre());
        EXPECT_TRUE(SuiviAffiche());
        // The next synchronisation turns them off again.
        texteur->SynchronisePositions();
        EXPECT_FALSE(Enregistre());
        EXPECT_FALSE(SuiviAffiche());
        // A synchronisation that only turns them off reads nothing again.
        const Texte* modele = texteur->Modele();
        // Done a second time with nothing changed in between; an unchanged address means that the
        // model was not rebuilt.
        texteur->SynchronisePositions();
        EXPECT_EQ(texteur->Modele(), modele);
    }
    // The texteur gone, they are the user's again.
    EXPECT_TRUE(Enregistre());
    EXPECT_TRUE(SuiviAffiche());
    EXPECT_EQ(EnUtf8(monDocument->getText()->getString()).substr(0, 15), "Le chaton dort.");
}

// When recording was off at the start there is no user state to bring back, so Suspends leaves the
// display hidden too, unlike in the test above.
TEST_F(TexteurWriterTest, UnEnregistrementEteintLeResteEtLeSuiviResteCache)
{
    ASSERT_FALSE(Enregistre());
    auto texteur = Nouveau();
    EXPECT_FALSE(Enregistre());
    EXPECT_FALSE(SuiviAffiche());
    texteur->Suspends();
    EXPECT_FALSE(Enregistre());
    EXPECT_FALSE(SuiviAffiche());
    texteur.reset();
    EXPECT_FALSE(Enregistre());
}

TEST_F(TexteurWriterTest, LeTitreEstLeLieuOuLArgumentTitre)
{
    auto texteur = Nouveau();
    // A new document never saved: its "Title" argument when it has one.
    bool titre = false;
    // Whether an unsaved document carries the argument is up to the suite, so the test finds out
    // first and expects accordingly.
    for (const auto& argument : Reference<frame::XModel>(monDocument, UNO_QUERY)->getArgs())
        titre = titre || argument.Name == "Title";
    // Starts at -1 so that the 0 expected without a title must have been written by the call.
    std::int32_t longueur = -1;
    UniChar* tampon = texteur->DonneTitreDoc(longueur);
    if (titre) {
        ASSERT_NE(tampon, nullptr);
        EXPECT_EQ(longueur, static_cast<std::int32_t>(std::u16string(reinterpret_cast<char16_t*>(tampon)).size()));
    } else {
        EXPECT_EQ(tampon, nullptr);
        EXPECT_EQ(longueur, 0);
    }
    texteur->LibereTampon(tampon);
    // Saved: its location.
    const std::string lieu = "file://" + essai::SuiteEssai::Instance().Dossier() + "/titre.odt";
    uno::Sequence<com::sun::star::beans::PropertyValue> filtre(1);
    filtre[0].Name = U8("FilterName");
    filtre[0].Value <<= U8("writer8");
    // storeAsURL also makes this file the document's location, which storeToURL would not do; the
    // title is read from that location.
    Reference<frame::XStorable>(monDocument, UNO_QUERY)->storeAsURL(U8(lieu), filtre);
    tampon = texteur->DonneTitreDoc(longueur);
    ASSERT_NE(tampon, nullptr);
    EXPECT_EQ(EnUtf8(std::u16string(reinterpret_cast<char16_t*>(tampon))), lieu);
    // One side counts UTF-16 units and the other bytes, which agree as long as the path is plain
    // ASCII.
    EXPECT_EQ(longueur, static_cast<std::int32_t>(lieu.size()));
    texteur->LibereTampon(tampon);
}

TEST_F(TexteurWriterTest, LesReponsesFixesEtLIdentifiant)
{
    // Class 6 and class 9 are on either side of the line end choice: carriage return for the
    // first, line feed for the second.
    auto premier = Nouveau(6);
    auto second = Nouveau(9);
    EXPECT_EQ(premier->TailleBlocDeTexte(), 16384);
    EXPECT_TRUE(premier->PermetsRetourDeCharriot());
    EXPECT_NE(premier->DonneIdDocument(), second->DonneIdDocument());
    EXPECT_GT(premier->DonneIdDocument(), 0);
    std::int32_t longueur = 0;
    UniChar* fin = premier->DonneRetourDeCharriot(longueur);
    EXPECT_EQ(fin[0], u'\r');
    premier->LibereTampon(fin);
    fin = second->DonneRetourDeCharriot(longueur);
    EXPECT_EQ(fin[0], u'\n');
    second->LibereTampon(fin);
    premier->RetourneAuTexteur();
    premier->RompsLienTexteur();
    EXPECT_FALSE(premier->DocEstMort());
}

TEST_F(TexteurWriterTest, UnDocumentFermeEstMort)
{
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    texteur->SynchronisePositions();
    essai::Ferme(monDocument);
    EXPECT_TRUE(texteur->DocEstMort());
    // Its destruction touches nothing of the closed document.
    texteur.reset();
    // Leaves TearDown with an empty reference instead of the document closed above.
    monDocument.clear();
}

TEST_F(TexteurWriterTest, SansDocumentDEcritureLaConstructionEchoue)
{
    // An empty context: nothing is reached, the texteur has no document.
    {
        // An empty context is the one case here where construction without a document succeeds;
        // those below throw.
        TexteurOpenOffice2_Writer texteur(Reference<uno::XComponentContext>(), 9);
        EXPECT_EQ(texteur.monErreur, 0);
        EXPECT_TRUE(texteur.DocEstMort());
        EXPECT_TRUE(texteur.PermetsRetourDeCharriot());
    }
    // A spreadsheet in front: no writer document (a missing interface).
    Reference<frame::XModel> feuille = essai::SuiteEssai::Instance().NouveauDocumentDe("scalc", false);
    ASSERT_TRUE(feuille.is());
    // The texteur takes the current frame's document, so the spreadsheet has to be the active one.
    feuille->getCurrentController()->getFrame()->activate();
    try {
        Nouveau();
        ADD_FAILURE() << "a writer texteur over a spreadsheet";
    } catch (int code) {
        EXPECT_EQ(code, kEchecTexteur);
    }
    essai::Ferme(feuille);
    // A desktop without a current frame.
    auto* contexte = new essai::ContexteFactice();
    Reference<uno::XComponentContext> refContexte(contexte);
    auto* gestionnaire = new essai::GestionnaireFactice();
    contexte->monGestionnaire.set(gestionnaire);
    gestionnaire->monBureau.set(static_cast<cppu::OWeakObject*>(new essai::BureauFactice()));
    try {
        TexteurOpenOffice2_Writer texteur(refContexte, 9);
        ADD_FAILURE() << "a texteur without a frame";
    } catch (int code) {
        EXPECT_EQ(code, kEchecTexteur);
    }
}

TEST_F(TexteurWriterTest, DixNeuviemeDevient19eDansLeDocumentEnregistre)
{
    std::ifstream exemple(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
    std::string phrase;
    ASSERT_TRUE(std::getline(exemple, phrase));
    // The document from SetUp is replaced, so that the positions below count from the start of the
    // example sentence.
    essai::Ferme(monDocument);
    monDocument = essai::SuiteEssai::Instance().NouveauDocument(false);
    Redacteur(monDocument).Paragraphe(phrase).Paragraphe("Un second paragraphe.");
    // With change recording on: the correction leaves no tracked change,
    // and the recording is on again after the suspension.
    Proprietes()->setPropertyValue(U8("RecordChanges"), uno::Any(true));
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    ASSERT_TRUE(texteur->SynchronisePositions());
    ASSERT_TRUE(texteur->PeutCorriger(57, 62, u"19ème"));
    // Five units become three, hence -2; "19e" then stands at 57 to 60.
    texteur->CorrigeDansTexteur(57, 62, -2, u"19e", 0);
    texteur->SynchronisePositions();
    EXPECT_EQ(Bloc(*texteur, 50, 70), "ec son 19e carnet de");
    // Must come before the file is stored: the recording state is saved with the document, and
    // while the texteur works it is off.
    texteur->Suspends();
    EXPECT_TRUE(Enregistre());
    EXPECT_TRUE(SuiviAffiche());
    const std::string fichier = essai::SuiteEssai::Instance().Dossier() + "/writer-19e.odt";
    uno::Sequence<com::sun::star::beans::PropertyValue> filtre(1);
    filtre[0].Name = U8("FilterName");
    filtre[0].Value <<= U8("writer8");
    // Writes a copy and leaves the open document's own location alone.
    Reference<frame::XStorable>(monDocument, UNO_QUERY)->storeToURL(U8("file://" + fichier), filtre);
    // The file is read by a separate process with its own user installation, since one sharing the
    // running suite's profile would hand the request over to it.
    const std::string lu = essai::Sortie(
        std::string(ELVORIN_PROGRAMME_BUREAUTIQUE) + "/soffice --headless --norestore -env:UserInstallation=file://" +
        essai::SuiteEssai::Instance().Dossier() + "/lecture --cat " + fichier + " 2>/dev/null");
    EXPECT_NE(lu.find("son 19e carnet"), std::string::npos) << lu.substr(0, 300);
    EXPECT_EQ(lu.find("19ème"), std::string::npos);
    // The saved file records changes.
    auto relu = essai::SuiteEssai::Instance().Ouvre(fichier);
    ASSERT_TRUE(relu.is());
    bool enregistre = false;
    Reference<com::sun::star::beans::XPropertySet>(relu, UNO_QUERY)->getPropertyValue(U8("RecordChanges")) >>=
        enregistre;
    EXPECT_TRUE(enregistre);
    essai::Ferme(relu);
}

TEST_F(TexteurWriterTest, UneSelectionDansLEnTeteNEstNullePart)
{
    Reference<com::sun::star::container::XNameAccess> pages(
        Reference<com::sun::star::style::XStyleFamiliesSupplier>(monDocument, UNO_QUERY)
            ->getStyleFamilies()
            ->getByName(U8("PageStyles")),
        UNO_QUERY);
    Reference<com::sun::star::beans::XPropertySet> page(pages->getByName(U8("Standard")), UNO_QUERY);
    // Comes before HeaderText is asked for, since the page style has a header text only while its
    // header is on.
    page->setPropertyValue(U8("HeaderIsOn"), uno::Any(true));
    Reference<text::XText> entete(page->getPropertyValue(U8("HeaderText")), UNO_QUERY);
    entete->setString(U8("En-tête"));
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    texteur->SynchronisePositions();
    Reference<text::XTextCursor> curseur = entete->createTextCursor();
    curseur->gotoStart(false);
    curseur->goRight(3, true);
    Reference<com::sun::star::view::XSelectionSupplier>(
        Reference<frame::XModel>(monDocument, UNO_QUERY)->getCurrentController(), UNO_QUERY)
        ->select(uno::Any(Reference<text::XTextRange>(curseur, UNO_QUERY)));
    // A selection outside the body does not make the synchronisation fail; it is told by -1 at
    // both ends.
    ASSERT_TRUE(texteur->SynchronisePositions());
    EXPECT_EQ(texteur->monDebutSelection, -1);
    EXPECT_EQ(texteur->maFinSelection, -1);
    // The header's text adds nothing to the length of the body.
    EXPECT_EQ(texteur->maFinDoc, 43);
}

TEST_F(TexteurWriterTest, UnLongTexteEnModeOutils)
{
    // A selection longer than a 16-bit count: moves are made in steps.
    essai::Ferme(monDocument);
    monDocument = essai::SuiteEssai::Instance().NouveauDocument(false);
    const std::string long_(40000, 'a');
    Redacteur(monDocument).Paragraphe(long_ + "bc");
    SelectionneVue(0, 0);
    Reference<text::XTextViewCursor> vue =
        Reference<text::XTextViewCursorSupplier>(
            Reference<frame::XModel>(monDocument, UNO_QUERY)->getCurrentController(), UNO_QUERY)
            ->getViewCursor();
    // Extends the caret set at 0 to the end; SelectionneVue could not, as 40002 does not fit its
    // 16-bit count.
    vue->gotoEnd(true);
    auto texteur = Nouveau();
    texteur->InitPourOutils();
    EXPECT_EQ(texteur->maFinSelection, 40002);
    // Index 39999 is the last of the 40000 letters "a", so the three units are that one, "b" and
    // "c".
    texteur->SelectionneIntervalle(39999, 40002);
    EXPECT_EQ(EnUtf8De(texteur->DonneSelection()), "abc");
}

}  // namespace
