// The texteur base over a writer document of the suite: the modification
// check, the texteur's own corrections, the selection and the line end.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/XModifyBroadcaster.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "hostplugins/bureautique/EcouteurModifications.h"
#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/InterfaceTexteurOpenOffice2.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/Factices.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using essai::EnUtf8;
using essai::Redacteur;
using essai::U8;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// A texteur of a writer body as the tests need it: the model of the body
// rebuilt on ReinitialiseTexteur (counted), corrections written through
// the model, the selection read from the view cursor.
class TexteurEssai : public InterfaceTexteurOpenOffice2 {
public:
    // The listener is registered before anything is read, so no change can fall between the first
    // reading and the listening. The model is left empty until the first synchronisation asks for
    // it.
    TexteurEssai(const Reference<text::XTextDocument>& document, std::int32_t classeHote)
        : InterfaceTexteurOpenOffice2(classeHote), monDocument(document)
    {
        Reference<com::sun::star::frame::XModel> modele(document, UNO_QUERY);
        EcouteModifications(modele);
        monControleur = modele->getCurrentController();
    }
    ~TexteurEssai() override = default;

    // Returns 1 only when no model has been read yet. A 0 does not say that the text was changed:
    // what Corrige answers goes to the base and not to the caller.
    std::int32_t CorrigeDansTexteur(std::int32_t de, std::int32_t a, std::int32_t delta, const UniChar* texte,
                                    std::int32_t) override
    {
        if (!monTexte) return 1;
        // The write runs inside the base's wrapper so that the notifications it sets off can be
        // told apart from the user's changes. Called directly, Corrige would make the next
        // synchronisation read the document again.
        EcrisSaCorrection([&] { return monTexte->Corrige(de, a, delta, texte); });
        return 0;
    }
    // Here "dead" means not read yet, so a new texteur is dead until its first synchronisation.
    bool DocEstMort() override { return !monTexte; }
    // Returns null without a model, otherwise a new null-terminated copy that the caller gives
    // back through LibereTampon.
    UniChar* DonneBloc(std::int32_t de, std::int32_t a) override
    {
        if (!monTexte) return nullptr;
        std::u16string s;
        monTexte->DonneTexte(s, de, a);
        // One unit more than the text, for the terminator; an empty range thus still gives a valid
        // empty string.
        auto* tampon = new UniChar[s.size() + 1];
        std::copy(s.begin(), s.end(), tampon);
        tampon[s.size()] = 0;
        return tampon;
    }
    void LibereTampon(UniChar* tampon) override { delete[] tampon; }
    void ReinitialiseTexteur(std::int32_t) override
    {
        // The former model is destroyed here, so no pointer or cursor taken from it may be kept
        // across a reading.
        monTexte = essai::ModeleCorps(monDocument);
        // The tests read this counter to tell a rebuilt model from one that was adjusted by a
        // correction.
        ++monNombreLectures;
    }
    // Needs a model, so a synchronisation has to come first. The text must equal the range
    // exactly; null is refused.
    bool PeutCorriger(std::int32_t de, std::int32_t a, const UniChar* texte) override
    {
        std::u16string s;
        monTexte->DonneTexte(s, de, a);
        return texte != nullptr && s == std::u16string(texte);
    }
    void RompsLienTexteur() override {}
    void SelectionneIntervalle(std::int32_t de, std::int32_t a) override
    {
        Reference<com::sun::star::view::XSelectionSupplier> selection(monControleur, UNO_QUERY);
        // Without a cursor for the range, or without a selection supplier, the selection stays as
        // it was.
        Reference<text::XTextCursor> plage = monTexte->DonneCurseurPourSelection(de, a);
        if (selection.is() && plage.is()) selection->select(uno::Any(Reference<text::XTextRange>(plage, UNO_QUERY)));
    }
    std::int32_t TailleBlocDeTexte() override { return 16384; }
    std::int32_t DonnePosFinBoite(std::int32_t position) override
    {
        return monTexte ? monTexte->DonnePosFinBoite(position) : -1;
    }
    void InitPourCorrecteur() override {}
    void InitPourOutils() override {}
    bool PermetsRetourDeCharriot() override { return false; }
    void RemplaceMot(const UniChar*) override {}
    void RetourneAuTexteur() override {}
    void SelectionneApresRemplace(std::int32_t) override {}
    // The check comes first because it may replace the model, and both the document end and the
    // selection must be measured on the new one.
    bool SynchronisePositions() override
    {
        VerifieModifications();
        std::int32_t debut = 0, fin = 0;
        Reference<text::XTextViewCursorSupplier> vue(monControleur, UNO_QUERY);
        if (vue.is() && monTexte) {
            Reference<text::XTextRange> curseur(vue->getViewCursor(), UNO_QUERY);
            // A negative position, for a point the model does not find, is brought up to 0. The
            // writer texteur differs here: it reports -1.
            debut = std::max(0, monTexte->DonnePosition(curseur->getStart()));
            fin = std::max(0, monTexte->DonnePosition(curseur->getEnd()));
        }
        // The base stores the three positions and puts a reversed selection in order, so debut and
        // fin are passed as read.
        PrendsPositions(monTexte ? monTexte->Fin() : 0, debut, fin);
        return true;
    }
    std::int32_t DonneIdDocument() override { return 1; }
    UniChar* DonneTitreDoc(std::int32_t& longueur) override
    {
        longueur = 0;
        // An empty title still gets its own array, as LibereTampon releases with delete[].
        return new UniChar[1]{0};
    }

    // The second half of the check with a selection of the test's choice.
    void PrendsSelection(std::int32_t debut, std::int32_t fin)
    {
        VerifieModifications();
        PrendsPositions(monTexte ? monTexte->Fin() : 0, debut, fin);
    }
    // Makes a protected step of the base callable with an empty model.
    void EcouteNul() { EcouteModifications(Reference<com::sun::star::frame::XModel>()); }
    // Static, so the search for the current document can be tested without building a texteur.
    static DocumentHote Atteins(const Reference<uno::XComponentContext>& contexte) { return AtteinsDocument(contexte); }
    std::string Texte()
    {
        std::u16string s;
        monTexte->DonneTexte(s);
        return EnUtf8(s);
    }

    int monNombreLectures = 0;

private:
    Reference<text::XTextDocument> monDocument;
    Reference<com::sun::star::frame::XController> monControleur;
    // Written with the leading colons because the method Texte() above hides the class of that
    // name inside this one. Empty until ReinitialiseTexteur.
    std::unique_ptr<::Texte> monTexte;
};

// The body of each test is 13 + 1 + 9 = 23 units long, with the second paragraph starting at 14.
class TexteurTest : public essai::AvecDocument {
protected:
    void SetUp() override
    {
        essai::AvecDocument::SetUp();
        // An ASSERT that fails in the base's SetUp only leaves that function, so the failure is
        // looked for here before the document is used.
        if (HasFatalFailure()) return;
        Redacteur(monDocument).Paragraphe("Le chat dort.").Paragraphe("Il pleut.");
    }
};

TEST_F(TexteurTest, LaSuiteSignaleChaqueChangement)
{
    // Every change is told, not only the document becoming modified: the
    // modification check needs nothing else.
    auto* ecouteur = new EcouteurModifications();
    // Held by a reference from the start, since the broadcaster gives up its own when the listener
    // is removed.
    Reference<com::sun::star::util::XModifyListener> reference(ecouteur);
    Reference<com::sun::star::util::XModifyBroadcaster>(monDocument, UNO_QUERY)->addModifyListener(reference);
    const std::int32_t avant = ecouteur->DerniereModification();
    // A new listener starts with its modification at 1 and its synchronisation at 0, so it counts
    // as changed and the first check reads the document without a special case.
    EXPECT_EQ(avant, 1);
    EXPECT_EQ(ecouteur->DerniereSynchronisation(), 0);
    EXPECT_TRUE(ecouteur->DocumentChange());
    Reference<text::XText> corps = monDocument->getText();
    corps->insertString(corps->getEnd(), U8(" Un"), false);
    const std::int32_t apresUn = ecouteur->DerniereModification();
    // Only an increase is expected, as one insertion may send more than one notification.
    EXPECT_GT(apresUn, avant);
    ecouteur->MarqueSynchronise(apresUn);
    EXPECT_FALSE(ecouteur->DocumentChange());
    // The document is already modified at this point, so a signal sent only on becoming modified
    // would be missed here.
    corps->insertString(corps->getEnd(), U8(" deux"), false);
    EXPECT_GT(ecouteur->DerniereModification(), apresUn);
    EXPECT_TRUE(ecouteur->DocumentChange());
    Reference<com::sun::star::util::XModifyBroadcaster>(monDocument, UNO_QUERY)->removeModifyListener(reference);
}

TEST_F(TexteurTest, UnDocumentChangeApresUneSynchronisationEstRelu)
{
    TexteurEssai texteur(monDocument, 9);
    EXPECT_EQ(texteur.monErreur, 0);
    // The first synchronisation reads the document.
    ASSERT_TRUE(texteur.SynchronisePositions());
    EXPECT_EQ(texteur.monNombreLectures, 1);
    EXPECT_EQ(texteur.maFinDoc, 23);
    ASSERT_TRUE(texteur.SynchronisePositions());
    // Nothing has changed since, so the count stays the same.
    EXPECT_EQ(texteur.monNombreLectures, 1);
    Reference<text::XText> corps = monDocument->getText();
    corps->insertString(corps->getEnd(), U8(" Encore."), false);
    ASSERT_TRUE(texteur.SynchronisePositions());
    EXPECT_EQ(texteur.monNombreLectures, 2);
    // 23 plus the 8 units of " Encore.".
    EXPECT_EQ(texteur.maFinDoc, 31);
    EXPECT_EQ(texteur.Texte(), "Le chat dort.\nIl pleut. Encore.");
}

TEST_F(TexteurTest, SaPropreCorrectionNeFaitPasRelire)
{
    TexteurEssai texteur(monDocument, 9);
    texteur.SynchronisePositions();
    ASSERT_EQ(texteur.monNombreLectures, 1);
    EXPECT_TRUE(texteur.PeutCorriger(3, 7, u"chat"));
    EXPECT_EQ(texteur.CorrigeDansTexteur(3, 7, 2, u"chaton", 0), 0);
    texteur.SynchronisePositions();
    // The model took the correction itself, so the new length of 25 is known without a second
    // reading.
    EXPECT_EQ(texteur.monNombreLectures, 1);
    EXPECT_EQ(texteur.maFinDoc, 25);
    EXPECT_EQ(texteur.Texte(), "Le chaton dort.\nIl pleut.");
    // A change of the user right after a correction (within the same
    // second) is seen.
    texteur.CorrigeDansTexteur(16, 18, 2, u"Elle", 0);
    Reference<text::XText> corps = monDocument->getText();
    corps->insertString(corps->getStart(), U8("Oui. "), false);
    texteur.SynchronisePositions();
    EXPECT_EQ(texteur.monNombreLectures, 2);
    EXPECT_EQ(texteur.Texte(), "Oui. Le chaton dort.\nElle pleut.");
}

TEST_F(TexteurTest, UneCorrectionApresUnChangementNonLuLaisseRelire)
{
    TexteurEssai texteur(monDocument, 9);
    texteur.SynchronisePositions();
    Reference<text::XText> corps = monDocument->getText();
    // Put at the end so that the positions 0 to 2, taken from the model before this change, still
    // point to "Le".
    corps->insertString(corps->getEnd(), U8("!"), false);
    // The correction itself does not count out the user's change.
    texteur.CorrigeDansTexteur(0, 2, 0, u"LE", 0);
    texteur.SynchronisePositions();
    // Had the correction marked everything up to now as read, the "!" would be missing from the
    // model and the count would stay at 1.
    EXPECT_EQ(texteur.monNombreLectures, 2);
    EXPECT_EQ(texteur.Texte(), "LE chat dort.\nIl pleut.!");
}

TEST_F(TexteurTest, UneCorrectionAuDeltaFauxFaitRelire)
{
    // «chat» → «chaton» is two units longer; a delta of 1 leaves the model
    // one unit short after the paragraph: the correction's notifications
    // are not counted out and the next synchronisation reads it again.
    TexteurEssai texteur(monDocument, 9);
    texteur.SynchronisePositions();
    ASSERT_EQ(texteur.monNombreLectures, 1);
    // The document receives the whole word whatever the delta; only the model's positions would be
    // off by one.
    texteur.CorrigeDansTexteur(3, 7, 1, u"chaton", 0);
    texteur.SynchronisePositions();
    EXPECT_EQ(texteur.monNombreLectures, 2);
    // The 25 comes from the new reading; the model with the wrong delta would have ended at 24.
    EXPECT_EQ(texteur.maFinDoc, 25);
    EXPECT_EQ(texteur.Texte(), "Le chaton dort.\nIl pleut.");
    // The right delta is counted out again.
    texteur.CorrigeDansTexteur(10, 14, 1, u"dorts", 0);
    texteur.SynchronisePositions();
    EXPECT_EQ(texteur.monNombreLectures, 2);
    EXPECT_EQ(texteur.Texte(), "Le chaton dorts.\nIl pleut.");
}

TEST_F(TexteurTest, UneCorrectionImpossibleNeChangeRienNiNeFaitRelire)
{
    TexteurEssai texteur(monDocument, 9);
    texteur.SynchronisePositions();
    // The range ends past the document's 23 units; the next one is reversed. Both are refused as a
    // whole and nothing is written.
    texteur.CorrigeDansTexteur(20, 40, 0, u"zz", 0);
    texteur.CorrigeDansTexteur(7, 3, 0, u"zz", 0);
    texteur.SynchronisePositions();
    EXPECT_EQ(texteur.monNombreLectures, 1);
    EXPECT_EQ(texteur.Texte(), "Le chat dort.\nIl pleut.");
    // A change of the user after it is still seen.
    Reference<text::XText> corps = monDocument->getText();
    // A refused correction must not leave the base ignoring notifications, or this insertion would
    // be lost.
    corps->insertString(corps->getEnd(), U8("?"), false);
    texteur.SynchronisePositions();
    EXPECT_EQ(texteur.monNombreLectures, 2);
}

TEST_F(TexteurTest, LaSelection)
{
    TexteurEssai texteur(monDocument, 9);
    texteur.SynchronisePositions();
    // Only a caret so far, so both ends are equal, wherever it stands.
    EXPECT_EQ(texteur.monDebutSelection, texteur.maFinSelection);
    EXPECT_EQ(texteur.DonneSelection().Longueur(), 0);
    texteur.SelectionneIntervalle(3, 7);
    // The selection made above reaches the two fields only through this call.
    texteur.SynchronisePositions();
    EXPECT_EQ(texteur.monDebutSelection, 3);
    EXPECT_EQ(texteur.maFinSelection, 7);
    EXPECT_STREQ(texteur.DonneSelection().PreteCString(), "chat");
    // From just after the break to the end of the document: the break at 13 is not part of it.
    texteur.SelectionneIntervalle(14, 23);
    texteur.SynchronisePositions();
    EXPECT_STREQ(texteur.DonneSelection().PreteCString(), "Il pleut.");
    // A reversed selection is put in order.
    texteur.PrendsSelection(12, 8);
    EXPECT_EQ(texteur.monDebutSelection, 8);
    EXPECT_EQ(texteur.maFinSelection, 12);
    EXPECT_STREQ(texteur.DonneSelection().PreteCString(), "dort");
}

TEST_F(TexteurTest, LaFinDeLigneSuitLaClasseDeLHote)
{
    const struct {
        // Classes 5, 6 and 7 take the carriage return and the others listed the line feed; 4 and 8
        // check both edges of that range.
        std::int32_t classe;
        UniChar fin;
    } cas[] = {{0, u'\n'}, {4, u'\n'}, {5, u'\r'}, {6, u'\r'}, {7, u'\r'}, {8, u'\n'}, {9, u'\n'}};
    for (auto& c : cas) {
        TexteurEssai texteur(monDocument, c.classe);
        std::int32_t longueur = 0;
        UniChar* tampon = texteur.DonneRetourDeCharriot(longueur);
        ASSERT_NE(tampon, nullptr);
        EXPECT_EQ(longueur, 1) << c.classe;
        EXPECT_EQ(tampon[0], c.fin) << c.classe;
        // The terminator is there but is not counted in the length of 1.
        EXPECT_EQ(tampon[1], 0);
        texteur.LibereTampon(tampon);
        texteur.Suspends();
    }
}

TEST_F(TexteurTest, UnModeleSansDiffuseurEstRefuse)
{
    TexteurEssai texteur(monDocument, 9);
    try {
        // The constructor has already listened to the real document; this second call, with an
        // empty model, is the one that must throw.
        texteur.EcouteNul();
        FAIL() << "no error";
    } catch (const ExceptionInterface& e) {
        // The name tells which interface was missing; the message and the number stay empty.
        EXPECT_EQ(e.NomInterface(), "XModifiable");
        EXPECT_EQ(e.Message(), "");
        EXPECT_EQ(e.Entier(), 0);
    }
}

TEST_F(TexteurTest, LeDocumentCourantSAtteintParLeBureau)
{
    // A document in a window (the suite is headless: the window is not
    // shown) becomes the current one.
    Reference<text::XTextDocument> visible = essai::SuiteEssai::Instance().NouveauDocument(false);
    ASSERT_TRUE(visible.is());
    // The suite makes the new window's frame the current one once the frame
    // is activated, which on a loaded machine comes a moment after the load
    // returned: until then the current frame is none, or the closing one of
    // the test before.
    const auto estCourant = [&] {
        try {
            // Both sides are queried for XInterface because UNO defines object identity on that
            // interface only; two other references to one object may differ as pointers.
            return Reference<uno::XInterface>(TexteurEssai::Atteins(essai::SuiteEssai::Instance().Contexte()).modele,
                                              UNO_QUERY) == Reference<uno::XInterface>(visible, UNO_QUERY);
        } catch (const ExceptionInterface&) {
            // A missing frame or window is expected while the suite settles, so it counts as "not
            // yet" and the wait goes on.
            return false;
        } catch (const uno::Exception&) {
            return false;
        }
    };
    bool courant = estCourant();
    // At most 200 waits of 50 ms, about ten seconds, and none when the document is current at
    // once.
    for (int essai = 0; essai < 200 && !courant; ++essai) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        courant = estCourant();
    }
    ASSERT_TRUE(courant) << "the new document never became the current one";
    auto doc = TexteurEssai::Atteins(essai::SuiteEssai::Instance().Contexte());
    EXPECT_TRUE(doc.bureau.is());
    EXPECT_TRUE(doc.cadre.is());
    EXPECT_TRUE(doc.fenetre.is());
    EXPECT_TRUE(doc.controleur.is());
    EXPECT_EQ(Reference<uno::XInterface>(doc.modele, UNO_QUERY), Reference<uno::XInterface>(visible, UNO_QUERY));
    essai::Ferme(visible);
    try {
        // Without a context the desktop is the first thing that cannot be reached, so that is the
        // name reported.
        TexteurEssai::Atteins(Reference<uno::XComponentContext>());
        FAIL() << "no error";
    } catch (const ExceptionInterface& e) {
        EXPECT_EQ(e.NomInterface(), "XDesktop");
    }
}

TEST_F(TexteurTest, ChaqueInterfaceManquanteEstNommee)
{
    // The suite's own window (a top window), its component window (a
    // child, no top window) and the document as the model.
    Reference<text::XTextDocument> visible = essai::SuiteEssai::Instance().NouveauDocument(false);
    ASSERT_TRUE(visible.is());
    Reference<com::sun::star::frame::XFrame> vrai =
        Reference<com::sun::star::frame::XModel>(visible, UNO_QUERY)->getCurrentController()->getFrame();
    ASSERT_TRUE(vrai.is());
    Reference<com::sun::star::awt::XWindow> dessus = vrai->getContainerWindow();
    Reference<com::sun::star::awt::XWindow> enfant = vrai->getComponentWindow();
    ASSERT_TRUE(Reference<com::sun::star::awt::XTopWindow>(dessus, UNO_QUERY).is());
    ASSERT_TRUE(enfant.is());
    // Checked beforehand, since the child window case proves nothing if this window also answers
    // as a top window.
    ASSERT_FALSE(Reference<com::sun::star::awt::XTopWindow>(enfant, UNO_QUERY).is());

    // The values follow the order in which the document is reached, from the service manager to
    // the model; kRien leaves every link in place.
    enum Manque { kGestionnaire, kBureau, kCadre, kFenetre, kFenetreEnfant, kControleur, kModele, kRien };
    const struct {
        Manque manque;
        const char* nom;
    } cas[] = {
        {kGestionnaire, "XDesktop"},    {kBureau, "XDesktop"},        {kCadre, "XFrame"},  {kFenetre, "XTopWindow"},
        {kFenetreEnfant, "XTopWindow"}, {kControleur, "XController"}, {kModele, "XModel"}, {kRien, ""}};
    for (auto& c : cas) {
        auto* contexte = new essai::ContexteFactice();
        Reference<uno::XComponentContext> refContexte(contexte);
        // Each stand-in is held from its making, so that the ones a case
        // leaves unlinked are released with the others.
        auto* gestionnaire = new essai::GestionnaireFactice();
        const Reference<uno::XInterface> gardeGestionnaire(static_cast<cppu::OWeakObject*>(gestionnaire));
        auto* bureau = new essai::BureauFactice();
        const Reference<uno::XInterface> gardeBureau(static_cast<cppu::OWeakObject*>(bureau));
        auto* cadre = new essai::CadreFactice();
        const Reference<uno::XInterface> gardeCadre(static_cast<cppu::OWeakObject*>(cadre));
        auto* controleur = new essai::ControleurFactice();
        Reference<com::sun::star::frame::XController> refControleur(controleur);
        // Each condition leaves out one link and keeps the others, so the name in the exception
        // can only come from that link. A missing service manager and a missing desktop both end
        // as "XDesktop".
        if (c.manque != kGestionnaire) contexte->monGestionnaire.set(gestionnaire);
        if (c.manque != kBureau) gestionnaire->monBureau.set(static_cast<cppu::OWeakObject*>(bureau));
        if (c.manque != kCadre) bureau->monCadre.set(cadre);
        // kFenetre leaves the window empty, while kFenetreEnfant gives a real window that is no
        // top window; both must be named "XTopWindow".
        if (c.manque != kFenetre) cadre->maFenetre = c.manque == kFenetreEnfant ? enfant : dessus;
        if (c.manque != kControleur) cadre->monControleur = refControleur;
        if (c.manque != kModele) controleur->attachModel(Reference<com::sun::star::frame::XModel>(visible, UNO_QUERY));
        if (c.manque == kRien) {
            auto doc = TexteurEssai::Atteins(refContexte);
            EXPECT_EQ(Reference<uno::XInterface>(doc.modele, UNO_QUERY),
                      Reference<uno::XInterface>(visible, UNO_QUERY));
            EXPECT_EQ(Reference<uno::XInterface>(doc.fenetre, UNO_QUERY),
                      Reference<uno::XInterface>(dessus, UNO_QUERY));
            continue;
        }
        try {
            TexteurEssai::Atteins(refContexte);
            // Records the failure without leaving the test, so the remaining cases still run and
            // the document is closed at the end.
            ADD_FAILURE() << "no error for " << c.nom;
        } catch (const ExceptionInterface& e) {
            EXPECT_EQ(e.NomInterface(), c.nom) << c.manque;
            EXPECT_EQ(e.Message(), "");
            EXPECT_EQ(e.Entier(), 0);
        }
    }
    essai::Ferme(visible);
}

}  // namespace
