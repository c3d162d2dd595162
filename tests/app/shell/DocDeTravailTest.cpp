// Working documents (the origin line, copy and close, closing with row 93,
// the display name) and the link to a message of a fake mail client in
// another process (selection or whole content, writing back with carriage
// returns, a changed message asks first, one document per window).
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/Alertes.h"
#include "app/shell/DocExterneCocoa.h"
#include "app/shell/IDocDeTravail.h"
#include "app/shell/TexoDocDeTravail.h"
#include "app/shell/TexoDocumentController.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/UtilAE.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/Controle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/PressePapiers.h"
#include "settings/Appli.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/hotes/LanceHote.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

// Brings expected text into the UTF-16 form that the text view returns. The string is copied out
// while the temporary UniChaine is still alive.
std::u16string U16(const char* utf8)
{
    return std::u16string(UniChaine(utf8, UniChaine::kCodageUTF8).Vue());
}

// Opening calls hand back an IDocDeTravail, while the tests need the document that owns it. The
// match is by controller pointer among the open documents, so a null pointer, or one that belongs
// to no open document, gives null.
TexoDocDeTravail* Document(IDocDeTravail* i)
{
    for (TexoDocDeTravail* d : DocumentsDeTravailOuverts())
        if (d->controleur() == i) return d;
    return nullptr;
}

// Records the alerts and answers them with the next scripted button.
class AlertesEssai {
public:
    AlertesEssai()
    {
        // The handler captures this, so the object has to stay where it was built until the
        // destructor puts the previous handler back. With nothing left in the script the answer is
        // OK, so a test that expects Annuler must queue it before the alert comes up.
        ancien = MetsRepondeurAlerte([this](const DemandeAlerte& d) {
            lignes.push_back({d.noMessage, d.noExplication});
            if (reponses.empty()) return DDialogue::kBoutonOK;
            auto r = reponses.front();
            reponses.erase(reponses.begin());
            return r;
        });
    }
    ~AlertesEssai() { MetsRepondeurAlerte(ancien); }
    std::vector<std::pair<int, int>> lignes;
    std::vector<DDialogue::typBoutonDlg> reponses;
    RepondeurAlerte ancien;
};

// Common ground for the tests below. The launcher is replaced by one that records, so a document
// made by a link ends up in lances, and settings live in memory for one test at a time.
class DocDeTravailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefs = std::make_unique<PrefsEnMemoire>();
        DocExterneCocoa::MetsLanceur([this](IDocDeTravail* d) { lances.push_back(d); });
    }
    // The launcher goes first because it captures this. Closing the leftovers keeps the list of
    // open documents empty for the next test, and has to happen while prefs still exists, since
    // those documents were handed a raw pointer to it.
    void TearDown() override
    {
        DocExterneCocoa::MetsLanceur(nullptr);
        for (TexoDocDeTravail* d : DocumentsDeTravailOuverts()) d->FermeDocument();
    }
    // Uses a named pasteboard, so opening a document leaves the general one alone for the tests
    // that look at it. Types are declared before the data, and each call declares them anew. The
    // result is null when no open document matches.
    TexoDocDeTravail* Ouvre(int provenance, const char* texte)
    {
        auto& pb = plat::ui::PressePapiers::DeNom("essai.travail");
        pb.DeclareTypes({plat::ui::PressePapiers::kTypeTexte});
        pb.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, texte);
        TexoDocDeTravail* d = Document(OuvreDocDeTravailAvecPressePapiers(provenance, pb));
        if (d != nullptr) d->MetsReglages(prefs.get());
        return d;
    }
    // Shared by the documents Ouvre makes in one test, which is how a box ticked in one document
    // silences the alert of the next.
    std::unique_ptr<PrefsEnMemoire> prefs;
    std::vector<IDocDeTravail*> lances;
};

}  // namespace

TEST_F(DocDeTravailTest, LigneDeProvenanceEtNomAffiche)
{
    TexoDocDeTravail* services = Ouvre(2, "Un texte.");
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->monTexteProvenance->Titre(), "Texte provenant du menu Services");
    EXPECT_EQ(services->textView->Texte(), u"Un texte.");
    EXPECT_FALSE(services->isDocumentEdited()) << "taking the pasteboard is no edit";
    TexoDocDeTravail* pp = Ouvre(1, "Autre.");
    EXPECT_EQ(pp->monTexteProvenance->Titre(), "Texte provenant du Presse-papiers");
    // rfind from position 0 is a prefix test; the rest of the name is left free because nothing
    // here fixes it.
    EXPECT_EQ(pp->displayName().rfind("Document de travail", 0), 0u) << pp->displayName();
    // Origin 1 is the pasteboard and 2 the Services menu. A number without a line of its own, such
    // as 7, gives an empty label instead of keeping the previous one.
    pp->setProvenance(7);
    EXPECT_EQ(pp->monTexteProvenance->Titre(), "");
    pp->MetsNomFichier("Sans");
    EXPECT_EQ(pp->displayName(), "Sans") << "shorter than the untitled name: as it is";
    // The untitled prefix is swapped and the rest kept: "Sans titre 4" loses "Sans titre" and
    // becomes "Document de travail 4".
    pp->MetsNomFichier("Sans titre 4");
    EXPECT_EQ(pp->displayName(), "Document de travail 4");
    EXPECT_EQ(pp->controleur()->DonneNomAffiche(), "Document de travail 4");
}

TEST_F(DocDeTravailTest, LArbreDeLaFenetreMontreLaProvenanceLeBoutonEtLeTexte)
{
    TexoDocDeTravail* d = Ouvre(2, "Un texte à corriger.");
    ASSERT_NE(d, nullptr);
    // Sets a known number, as the title is part of the dump compared below.
    d->MetsNomFichier("Sans titre 3");
    // The whole tree is compared, so a moved frame or a new view fails here. The text takes
    // heights 0 to 460 of 500 and the strip left holds the label, the button and the icon. The
    // button runs from 440 to 590 in a width of 600. The icon exists but stays hidden, as this
    // text comes from no client.
    EXPECT_EQ(plat::ui::DumpArbre(*d->Fenetre()),
              "fenetre id=\"\" titre=\"Document de travail 3\" valeur=\"visible\" actif 0,0,600,500\n"
              "  vue id=\"\" titre=\"\" valeur=\"\" actif 0,0,600,500\n"
              "    textview id=\"\" titre=\"DTextView\" valeur=\"Un texte à corriger.\" actif 0,0,600,460\n"
              "    etiquette id=\"provenance\" titre=\"Texte provenant du menu Services\" valeur=\"\" actif "
              "40,470,400,18\n"
              "    bouton id=\"copierFermer\" titre=\"Copier et fermer\" valeur=\"\" actif 440,466,150,24\n"
              "    etiquette(cachee) id=\"iconeTexteur\" titre=\"\" valeur=\"\" actif 10,470,18,18\n");
}

// A pasteboard that yields no text must still yield a document, empty but usable, rather than a
// null result.
TEST_F(DocDeTravailTest, UnPressePapiersSansTexteLaisseLeDocumentVide)
{
    auto& pb = plat::ui::PressePapiers::DeNom("essai.vide");
    pb.DeclareTypes({"public.tiff"});
    pb.MetsDonnees("public.tiff", "II*");
    IDocDeTravail* i = OuvreDocDeTravailAvecPressePapiers(1, pb);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->DonneLongueurTexte(), 0);
    pb.DeclareTypes({plat::ui::PressePapiers::kTypeRTF});
    pb.MetsDonnees(plat::ui::PressePapiers::kTypeRTF, "pas du RTF");
    IDocDeTravail* j = OuvreDocDeTravailAvecPressePapiers(1, pb);
    EXPECT_EQ(j->DonneLongueurTexte(), 0) << "unreadable data: empty, and a log line";
    // A flat package, which is not read, leaves the string beside it to
    // serve.
    pb.DeclareTypes({"com.apple.flat-rtfd", plat::ui::PressePapiers::kTypeTexte});
    pb.MetsDonnees("com.apple.flat-rtfd", "rtfd\0\0\0");
    pb.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, "Le texte.");
    IDocDeTravail* k = OuvreDocDeTravailAvecPressePapiers(1, pb);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->DonneLongueurTexte(), 9);
}

TEST_F(DocDeTravailTest, CopierFermerUnDocumentVideDeclareLeRTFSansDonnees)
{
    AlertesEssai alertes;
    TexoDocDeTravail* d = Ouvre(1, "");
    ASSERT_NE(d, nullptr);
    int alertesCopie = 0;
    d->MetsAlerteCopie([&](const std::string& message) {
        ++alertesCopie;
        EXPECT_NE(message.find("Presse-papiers"), std::string::npos);
        return true;  // "Ne plus montrer ce dialogue" ticked
    });
    // Old text is placed on the general pasteboard first, so that the check on the types can show
    // it was replaced: after the click RTF is the one type left, declared with no data behind it.
    auto& general = plat::ui::PressePapiers::General();
    general.DeclareTypes({plat::ui::PressePapiers::kTypeTexte});
    general.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, "ancien");
    d->clicSurBoutonFermer();
    EXPECT_EQ(general.Types(), std::vector<std::string>{plat::ui::PressePapiers::kTypeRTF});
    EXPECT_FALSE(general.Donnees(plat::ui::PressePapiers::kTypeRTF).has_value());
    EXPECT_EQ(alertesCopie, 1);
    EXPECT_TRUE(d->EstFerme());
    EXPECT_EQ(prefs->nePlusAlerterCopierFermer, 1);

    // Ticked once: later ones close at once, with the text's RTF.
    TexoDocDeTravail* e = Ouvre(2, "Le texte corrigé.");
    // This document has its own alert callback, yet the count stays at 1: the tick was saved in
    // the settings both documents share, and those are consulted before the callback.
    e->MetsAlerteCopie([&](const std::string&) {
        ++alertesCopie;
        return false;
    });
    e->clicSurBoutonFermer();
    EXPECT_EQ(alertesCopie, 1);
    EXPECT_TRUE(e->EstFerme());
    const std::string rtf = general.Donnees(plat::ui::PressePapiers::kTypeRTF).value_or("");
    // The search stops before the accented letter, because RTF may write a character outside ASCII
    // as an escape.
    EXPECT_NE(rtf.find("Le texte corrig"), std::string::npos) << rtf;
}

TEST_F(DocDeTravailTest, FermerUnDocumentModifieDemandeLaLigne93)
{
    AlertesEssai alertes;
    TexoDocDeTravail* d = Ouvre(1, "abc");
    bool reponse = false;
    // canCloseDocument gives its answer through the callback. For an unedited document that
    // happens during the call, with no alert, which is why reponse can be read on the next line.
    d->canCloseDocument([&](bool oui) { reponse = oui; });
    EXPECT_TRUE(reponse);
    EXPECT_TRUE(alertes.lignes.empty()) << "not edited: nothing asked";

    d->textView->keyDown({"x", 0});
    ASSERT_TRUE(d->isDocumentEdited());
    alertes.reponses = {DDialogue::kBoutonAnnuler};
    // Asking the window to close leads to the same question as canCloseDocument, so both ways out
    // protect the edit.
    d->Fenetre()->DemandeFermeture();
    ASSERT_EQ(alertes.lignes.size(), 1u);
    EXPECT_EQ(alertes.lignes[0].first, 93);
    EXPECT_TRUE(d->Fenetre()->EstVisible()) << "Annuler keeps it open";
    EXPECT_NE(d->textView, nullptr);
    alertes.reponses = {DDialogue::kBoutonOK};
    d->canCloseDocument([&](bool oui) { reponse = oui; });
    EXPECT_TRUE(reponse);
}

TEST_F(DocDeTravailTest, LaFeuilleDeCopierFermerACaseNePlusMontrerEtFermeASaFin)
{
    using plat::ui::Alerte;
    using plat::ui::Controle;
    // Ticks the box when asked to, then OK.
    bool cocher = true;
    std::vector<std::string> messages;
    // Answers the real sheet, where the earlier test replaced it through MetsAlerteCopie. The
    // lambda holds references to locals of this test, so the previous handler has to be back
    // before the test returns.
    auto ancien = Alerte::MetsRepondeur([&](Alerte& a) {
        messages.push_back(a.Message());
        for (const auto& v : a.VueContenu().SousVues()) {
            if (v->Identifiant() != TexoDocDeTravail::kIdCaseNePlusMontrer) continue;
            auto* c = dynamic_cast<Controle*>(v.get());
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->Titre(), "Ne plus montrer ce dialogue");
            EXPECT_EQ(c->Cadre(), (plat::ui::Rect{20, 20, 200, 18}));
            if (cocher) c->Clique();
        }
        // The button comes last: the box must already have its final state when the click ends the
        // sheet.
        a.Boutons().front()->Clique();
    });
    TexoDocDeTravail* d = Ouvre(1, "Sans la case.");
    cocher = false;
    d->clicSurBoutonFermer();
    EXPECT_FALSE(d->EstFerme()) << "the sheet ends on a later turn";
    // The document closes from the run loop, not from the click, so the test turns the loop until
    // that happens, for five seconds at most. The setting is read only afterwards.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return d->EstFerme(); }, std::chrono::seconds(5)));
    EXPECT_EQ(prefs->nePlusAlerterCopierFermer, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Presse-papiers"), std::string::npos);

    TexoDocDeTravail* e = Ouvre(1, "Avec la case.");
    cocher = true;
    e->clicSurBoutonFermer();
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return e->EstFerme(); }, std::chrono::seconds(5)));
    EXPECT_EQ(prefs->nePlusAlerterCopierFermer, 1);
    TexoDocDeTravail* f = Ouvre(1, "Sans alerte.");
    // With the setting on there is no sheet, so the document is closed when the click returns and
    // no turn of the loop is needed. The message count stays at 2, one for each of the first two
    // documents.
    f->clicSurBoutonFermer();
    EXPECT_TRUE(f->EstFerme()) << "ticked once: closes at once";
    EXPECT_EQ(messages.size(), 2u);
    Alerte::MetsRepondeur(ancien);
}

TEST_F(DocDeTravailTest, LaRevueDesDocumentsLeveLeDrapeauJusquALaReponse)
{
    std::atomic<bool> drapeau{false};
    TexoDocumentController::InstalleDrapeauRevue(&drapeau);
    TexoDocumentController controleur;
    std::function<void(bool)> finPlateforme;
    // Stands in for the platform's review and merely keeps the completion. The test can then look
    // at the flag while a review is pending and end it when it chooses.
    controleur.MetsRevuePlateforme([&](const std::string& titre, bool annulable, const std::function<void(bool)>& fin) {
        EXPECT_EQ(titre, "Quitter");
        EXPECT_TRUE(annulable);
        EXPECT_TRUE(drapeau.load()) << "raised while the documents are reviewed";
        finPlateforme = fin;
    });
    std::vector<bool> reponses;
    controleur.reviewUnsavedDocumentsWithAlertTitle("Quitter", true, [&](TexoDocumentController& c, bool tout) {
        EXPECT_EQ(&c, &controleur);
        // The order matters to callers: one that acts on the answer must already find the flag
        // down.
        EXPECT_FALSE(drapeau.load()) << "cleared before the caller's answer";
        reponses.push_back(tout);
    });
    EXPECT_TRUE(TexoDocumentController::RevueEnCours()) << "a review ends later, with its sheets";
    ASSERT_TRUE(finPlateforme);
    finPlateforme(false);
    EXPECT_FALSE(drapeau.load());
    EXPECT_EQ(reponses, std::vector<bool>{false}) << "whatever the user chose, the flag falls";
    // The flag is a local of this test and the controller holds its address in static state, so
    // the address has to be withdrawn before the function returns.
    TexoDocumentController::InstalleDrapeauRevue(nullptr);
    EXPECT_FALSE(TexoDocumentController::RevueEnCours());
}

TEST_F(DocDeTravailTest, LaRevueLeveParDefautLeDrapeauDesCorrecteurs)
{
    // With no flag installed the controller falls back on the global RevueDocumentsEnCours, the
    // one read by the checks below.
    TexoDocumentController::InstalleDrapeauRevue(nullptr);
    TexoDocumentController controleur;
    std::function<void(bool)> finPlateforme;
    controleur.MetsRevuePlateforme([&](const std::string&, bool, const std::function<void(bool)>& fin) {
        EXPECT_TRUE(RevueDocumentsEnCours.load()) << "the correctors see the review";
        finPlateforme = fin;
    });
    controleur.reviewUnsavedDocumentsWithAlertTitle(
        "Quitter", true, [](TexoDocumentController&, bool) { EXPECT_FALSE(RevueDocumentsEnCours.load()); });
    EXPECT_TRUE(TexoDocumentController::RevueEnCours());
    ASSERT_TRUE(finPlateforme);
    finPlateforme(true);
    EXPECT_FALSE(RevueDocumentsEnCours.load());
    EXPECT_FALSE(TexoDocumentController::RevueEnCours());
}

// Runs the review with no platform replacement, on the shared controller. It asks through alert
// 93, as closing a window does. A single Annuler makes the overall answer false; the second pass,
// answered OK, closes the edited document and reports true.
TEST_F(DocDeTravailTest, LaRevueParDefautDemandeAuxDocumentsModifiesSeulement)
{
    AlertesEssai alertes;
    TexoDocDeTravail* intact = Ouvre(1, "Intact.");
    TexoDocDeTravail* modifie = Ouvre(2, "Modifié.");
    ASSERT_NE(modifie, nullptr);
    modifie->textView->keyDown({"x", 0});
    TexoDocumentController& controleur = TexoDocumentController::sharedDocumentController();
    std::vector<bool> reponses;
    auto rappel = [&](TexoDocumentController&, bool tout) { reponses.push_back(tout); };

    alertes.reponses = {DDialogue::kBoutonAnnuler};
    controleur.reviewUnsavedDocumentsWithAlertTitle("Quitter", true, rappel);
    ASSERT_EQ(alertes.lignes.size(), 1u) << "only the edited document asks";
    EXPECT_EQ(alertes.lignes[0].first, 93);
    EXPECT_FALSE(modifie->EstFerme()) << "Annuler keeps it";
    alertes.reponses = {DDialogue::kBoutonOK};
    controleur.reviewUnsavedDocumentsWithAlertTitle("Quitter", true, rappel);
    EXPECT_TRUE(modifie->EstFerme());
    EXPECT_FALSE(intact->EstFerme()) << "an unedited document is not reviewed";
    EXPECT_EQ(reponses, (std::vector<bool>{false, true}));
    EXPECT_FALSE(TexoDocumentController::RevueEnCours());
}

// ---- The link to a mail-client message

namespace {

// Adds a fake mail client running as a separate process. The tests drive it with events of class
// Test: Etat sets its message and selection, Erreurs makes it fail, and Lis reads back what the
// link wrote. Requests go through the real server of external requests.
class LienCourrielTest : public DocDeTravailTest {
protected:
    void SetUp() override
    {
        // The base goes first so that the recording launcher is in place before any link can open
        // a document.
        DocDeTravailTest::SetUp();
        client = std::make_unique<essai::HoteLance>(ELVORIN_CLIENT_COURRIEL);
        // The low half of the process serial number carries the client's pid, and the address that
        // events are sent to is built from it, so the client must already be running.
        psn = plat::ProcessSerialNumber{0, static_cast<uint32_t>(client->Pid())};
        UtilAE::CreeAdresseClient(psn, cible);
        // The application's maker of links.
        DonneServeurRequetesExternes().MetsFabriqueLienCourriel(DocExterneCocoa::CreeLienCourriel);
    }
    void TearDown() override
    {
        DonneServeurRequetesExternes().MetsFabriqueLienCourriel(nullptr);
        // Ferme takes the link off the server's list, so the front is a new one at each turn and
        // the loop ends. The cast relies on the links having been made by CreeLienCourriel. The
        // client is still running here, as it goes only with the fixture.
        while (!DonneServeurRequetesExternes().DonneDocsExternes().empty())
            static_cast<DocExterneCocoa*>(DonneServeurRequetesExternes().DonneDocsExternes().front())->Ferme();
        DocDeTravailTest::TearDown();
    }
    // debut and longueur count characters, not UTF-8 bytes, and a length of 0 means a caret with
    // no selection. A failed ASSERT leaves this helper alone; the test that called it carries on.
    void Etat(const char* contenu, long debut, long longueur)
    {
        StAppleEvent ae(C("Test"), C("etat"), cible);
        ae.AjouteParametre(C("ctnt"), AEDesc::Texte(plat::typeUTF8Text, contenu));
        ae.AjouteParametre(C("ofse"), AEDesc::Entier32(static_cast<int32_t>(debut)));
        ae.AjouteParametre(C("leng"), AEDesc::Entier32(static_cast<int32_t>(longueur)));
        ASSERT_EQ(UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, UtilAE::sDelaiMaxAE), plat::noErr);
    }
    void Erreurs(bool oui)
    {
        StAppleEvent ae(C("Test"), C("errs"), cible);
        ae.AjouteParametre(plat::keyDirectObject, AEDesc::Entier32(oui ? 1 : 0));
        ASSERT_EQ(UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, UtilAE::sDelaiMaxAE), plat::noErr);
    }
    // What the client reports about itself: its text, its selection, and how it was written to.
    // nbSetd stays at 0 as long as no write has succeeded, and derniere tells whether the
    // selection or the whole content was replaced.
    struct Lu {
        std::string contenu, selection;
        int nbSetd = 0, nbSlct = 0;
        plat::OSType derniere = 0;
    };
    // The content is the reply's direct result; the other values are extra parameters of the same
    // reply, read while ae still holds it. One that is absent leaves its field at zero or empty.
    Lu Lis()
    {
        StAppleEvent ae(C("Test"), C("lire"), cible);
        Lu lu;
        AEDesc d;
        ae.EnvoieEtLisReponse(plat::typeUTF8Text, d);
        lu.contenu.assign(d.Donnees().begin(), d.Donnees().end());
        const AEDesc& reponse = ae.mReponse;
        if (const AEDesc* s = reponse.Parametre(C("sele")))
            lu.selection.assign(s->Donnees().begin(), s->Donnees().end());
        if (const AEDesc* n = reponse.Parametre(C("nset"))) lu.nbSetd = UtilAE::LisEntierDesc(*n);
        if (const AEDesc* n = reponse.Parametre(C("nslc"))) lu.nbSlct = UtilAE::LisEntierDesc(*n);
        if (const AEDesc* p = reponse.Parametre(C("derp"))) lu.derniere = UtilAE::LisTypeDesc(*p);
        return lu;
    }
    // The server only says whether the request was accepted, so the document is found through the
    // launcher's record. Null means a refusal, or that nothing was launched.
    TexoDocDeTravail* Demande()
    {
        if (!DonneServeurRequetesExternes().RequeteCourriel(psn, "Nouveau message", false)) return nullptr;
        return lances.empty() ? nullptr : Document(lances.back());
    }

    std::unique_ptr<essai::HoteLance> client;
    plat::ProcessSerialNumber psn;
    AEDesc cible;
};

}  // namespace

TEST_F(LienCourrielTest, UneSelectionEstLueSeuleEtSeuleRemplacee)
{
    // "Bonjour, " takes 9 characters and "voici le 19ème carnet." 22, so the selection runs to the
    // end of the message and leaves out the greeting.
    Etat("Bonjour, voici le 19ème carnet.", 9, 22);
    TexoDocDeTravail* d = Demande();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textView->Texte(), U16("voici le 19ème carnet."));
    EXPECT_EQ(d->provenance(), 3);
    EXPECT_FALSE(d->monBoutonCopierFermer->EstActif()) << "disabled until the first change";
    EXPECT_EQ(d->monBoutonCopierFermer->Titre(), "Reporter les corrections");
    EXPECT_FALSE(d->monIconeTexteur->EstCachee()) << "the client's icon";

    // A second request for the same window: no second document.
    ASSERT_TRUE(DonneServeurRequetesExternes().RequeteCourriel(psn, "Nouveau message", false));
    EXPECT_EQ(lances.size(), 1u);
    EXPECT_EQ(DocumentsDeTravailOuverts().size(), 1u);

    // Offsets are those of the document, not of the message: "voici le " is 9 long and "19ème"
    // ends at 14, end excluded.
    ASSERT_TRUE(d->replaceTextRangeFrom(9, 14, "19e"));
    d->finaliseEdition();
    EXPECT_TRUE(d->monBoutonCopierFermer->EstActif()) << "an applied correction enables it";
    // The caret goes to the end so that the typed characters follow the corrected text and don't
    // replace part of it.
    d->textView->MetsSelection(d->textView->Longueur(), 0);
    d->textView->keyDown({"\r", 0});
    d->textView->keyDown({"A", 0});
    d->clicSurBoutonFermer();
    const Lu lu = Lis();
    // "Bonjour, " was outside the selection and is untouched, the typed line end arrives as a
    // carriage return, and one write carried all the changes.
    EXPECT_EQ(lu.contenu, "Bonjour, voici le 19e carnet.\rA");
    EXPECT_EQ(lu.derniere, C("sele"));
    EXPECT_EQ(lu.nbSetd, 1);
    EXPECT_EQ(lu.nbSlct, 1);
    EXPECT_TRUE(d->EstFerme());
    EXPECT_TRUE(DonneServeurRequetesExternes().DonneDocsExternes().empty()) << "the link is gone";
}

TEST_F(LienCourrielTest, LaDemandeDuClientArriveParSonEvenement)
{
    Etat("Bonjour, voici le 19ème carnet.", 9, 22);
    // The client's event, as its handler gets it: the sender is the client.
    AppleEvent e =
        AEDesc::Evenement(ServeurRequetesExternes::kClasse, ServeurRequetesExternes::kIdRequeteCourriel, cible);
    // The sender's address is what leads the server back to the client's window, so it has to be
    // set as an attribute, beside the target given at creation.
    e.MetsAttribut(plat::keyAddressAttr, cible);
    e.MetsParametre(C("fene"), AEDesc::Texte(plat::typeUTF8Text, "Nouveau message"));
    ServeurRequetesExternes& serveur = DonneServeurRequetesExternes();
    // A request takes two calls: the first reads the event, the second serves it. Serving also
    // succeeds when the window already has its document, as the repeat below shows.
    serveur.LisRequeteCourriel(ServeurRequetesExternes::kIdRequeteCourriel, e);
    ASSERT_TRUE(serveur.SersRequeteCourriel());
    ASSERT_EQ(lances.size(), 1u);
    TexoDocDeTravail* d = Document(lances.back());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textView->Texte(), U16("voici le 19ème carnet.")) << "read from the sender's window";
    // The same event again opens no second document.
    serveur.LisRequeteCourriel(ServeurRequetesExternes::kIdRequeteCourriel, e);
    ASSERT_TRUE(serveur.SersRequeteCourriel());
    EXPECT_EQ(DocumentsDeTravailOuverts().size(), 1u);
}

TEST_F(LienCourrielTest, SansSelectionLeContenuEntierEstLuEtRemplace)
{
    // The caret stands at 3 with nothing selected, so the link takes the full text and later
    // writes the content property, not the selection.
    Etat("Le 19ème carnet.", 3, 0);
    TexoDocDeTravail* d = Demande();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textView->Texte(), U16("Le 19ème carnet."));
    ASSERT_TRUE(d->replaceTextRangeFrom(3, 8, "19e"));
    d->finaliseEdition();
    d->clicSurBoutonFermer();
    const Lu lu = Lis();
    EXPECT_EQ(lu.contenu, "Le 19e carnet.");
    EXPECT_EQ(lu.derniere, C("ctnt"));
}

TEST_F(LienCourrielTest, UneSelectionChangeeDemandeLesLignes91Et92)
{
    AlertesEssai alertes;
    Etat("Un texte à corriger.", 3, 5);
    TexoDocDeTravail* d = Demande();
    ASSERT_NE(d, nullptr);
    // The range is still 3 to 8, but it now covers "autre" where it covered "texte". The link
    // therefore has to compare the text it reads, not just the offsets.
    Etat("Un autre texte à corriger.", 3, 5);
    alertes.reponses = {DDialogue::kBoutonAnnuler};
    d->clicSurBoutonFermer();
    ASSERT_EQ(alertes.lignes.size(), 1u);
    EXPECT_EQ(alertes.lignes[0], (std::pair<int, int>{91, 92}));
    EXPECT_EQ(Lis().nbSetd, 0) << "Annuler writes nothing";
    EXPECT_FALSE(d->EstFerme());

    // Errors of the client answer "changed"; OK writes anyway (the write
    // fails and leaves the message as it was).
    Erreurs(true);
    alertes.reponses = {DDialogue::kBoutonOK};
    // Annuler left the document and its link in place, so the same button can be tried again.
    d->clicSurBoutonFermer();
    ASSERT_EQ(alertes.lignes.size(), 2u);
    EXPECT_EQ(alertes.lignes[1], (std::pair<int, int>{91, 92}));
    Erreurs(false);
    const Lu lu = Lis();
    EXPECT_EQ(lu.nbSetd, 0);
    EXPECT_EQ(lu.contenu, "Un autre texte à corriger.");
    EXPECT_TRUE(d->EstFerme());
}

TEST_F(LienCourrielTest, UnContenuChangeDemandeLaLigne94)
{
    AlertesEssai alertes;
    Etat("Un texte.", 0, 0);
    TexoDocDeTravail* d = Demande();
    ASSERT_NE(d, nullptr);
    Etat("Un texte changé.", 0, 0);
    alertes.reponses = {DDialogue::kBoutonAnnuler};
    d->clicSurBoutonFermer();
    ASSERT_EQ(alertes.lignes.size(), 1u);
    // With no selection the full content is compared, and the alert is 94 with -1 as its
    // explanation, unlike the pair 91 and 92 used for a changed selection.
    EXPECT_EQ(alertes.lignes[0], (std::pair<int, int>{94, -1}));
    EXPECT_EQ(Lis().nbSetd, 0);
}
