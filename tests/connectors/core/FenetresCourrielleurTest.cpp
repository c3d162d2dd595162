// The mail program's windows as the request server reads them, against the
// fake scriptable mail program (a process of its own): the message to
// correct by the class of the first window that is not floating, the HTML
// question and its answer, the plain window with or without selected text,
// an unreadable selection, and the window name with the selected text for
// the tools.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/FenetresCourrielleur.h"
#include "connectors/core/ObjetAE.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace {

using plat::CodeQuatreCar;

// Stands in for the real alert service: it keeps each request it is given and answers at once, so
// no test waits for a user.
class Reponses : public ServiceAlertes {
public:
    // Any stored message reads as empty, so the tests compare the texts that arrive inside the
    // requests themselves.
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        // Recorded before the answer is chosen, so the size of the list is the number of alerts
        // raised, and index 0 is the first one shown.
        demandes.push_back(d);
        return d.sorte == TypesDialogue::kSorteOuiNon ? reponseQuestion : TypesDialogue::kBoutonOK;
    }
    // at() throws when fewer alerts came than expected, so the test fails instead of reading past
    // the end. The text is copied out as UTF-8 to compare with the literals below.
    std::string Message(std::size_t i) const { return demandes.at(i).message.PreteCString(UniChaine::kCodageUTF8); }
    std::string Detail(std::size_t i) const { return demandes.at(i).explication.PreteCString(UniChaine::kCodageUTF8); }
    // Fills up over a whole test and Etat does not clear it: the alert of a second call is at
    // index 1. Each test gets a new fixture, hence an empty list.
    std::vector<DemandeAlerte> demandes;
    // Holds until a test changes it, and then for the rest of that test.
    TypesDialogue::typBoutonDlg reponseQuestion = TypesDialogue::kBoutonOui;
};

// One window to set up in the mail program. Its place in the list given to Etat is its place among
// the program's windows.
struct FenetreEssai {
    const char* classe;
    bool flottante;
    const char* nom;
    bool html;
};

// Compared byte for byte, typographic apostrophe and accents included, so a change of wording in
// the connector has to be made here too.
const char* const kQuestionHTML =
    "Ce message est en format html. Ce format sera perdu si vous reportez les corrections à partir d’Elvorin. "
    "Désirez-vous continuer ?";
const char* const kNonEditable = "Vous devez appeler Elvorin à partir d’un message éditable.";

// The tests share one mail program process, so each one calls Etat before it reads windows. The
// recorded alerts belong to a single test.
class FenetresCourrielleur : public ::testing::Test {
protected:
    static void SetUpTestSuite() { hote = std::make_unique<essai::HoteLance>(ELVORIN_COURRIELLEUR); }
    static void TearDownTestSuite() { hote.reset(); }
    // The service found in place is kept and put back in TearDown, because reponses is destroyed
    // with the fixture and must not stay installed after it.
    void SetUp() override { ancien = InstalleServiceAlertes(&reponses); }
    void TearDown() override { InstalleServiceAlertes(ancien); }

    // The process is addressed by its pid in the low half, with the high half at zero.
    plat::ProcessSerialNumber Psn() const { return {0, static_cast<std::uint32_t>(hote->Pid())}; }
    // The program's windows and selection.
    void Etat(const std::vector<FenetreEssai>& fenetres, const char* selection, bool illisible = false)
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(Psn(), cible);
        AppleEvent e = AEDesc::Evenement(CodeQuatreCar("Test"), CodeQuatreCar("etat"), cible);
        AEDesc classes = AEDesc::Liste();
        AEDesc flottantes = AEDesc::Liste();
        AEDesc noms = AEDesc::Liste();
        AEDesc html = AEDesc::Liste();
        // Index 0 appends, so the four lists stay parallel: item n of each describes window n.
        // With Palette then Brouillon in HTML, the floating flags are true, false and the HTML
        // flags false, true.
        for (const FenetreEssai& f : fenetres) {
            classes.MetsItem(0, AEDesc::Code(CodeQuatreCar("type"), CodeQuatreCar(f.classe)));
            flottantes.MetsItem(0, AEDesc::Booleen(f.flottante));
            noms.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, f.nom));
            html.MetsItem(0, AEDesc::Booleen(f.html));
        }
        e.MetsParametre(CodeQuatreCar("clas"), classes);
        e.MetsParametre(CodeQuatreCar("flot"), flottantes);
        e.MetsParametre(CodeQuatreCar("noms"), noms);
        e.MetsParametre(CodeQuatreCar("html"), html);
        // A null pointer leaves the parameter out, while "" sends an empty text. The two are
        // different states: no selection given, and a selection with nothing in it.
        if (selection != nullptr) e.MetsParametre(CodeQuatreCar("pusl"), AEDesc::Texte(plat::typeUTF8Text, selection));
        e.MetsParametre(CodeQuatreCar("errs"), AEDesc::Booleen(illisible));
        AppleEvent r;
        // Waiting for the reply ensures the new state has been received before the test's next
        // request. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }

    static inline std::unique_ptr<essai::HoteLance> hote;
    Reponses reponses;
    ServiceAlertes* ancien = nullptr;
};

TEST_F(FenetresCourrielleur, AMessageBeingWrittenInHTMLAsksAndGoesOnWithYes)
{
    Etat({{"cDfW", true, "Palette", false}, {"cDfW", false, "Brouillon", true}}, nullptr);
    std::string nom;
    // Starts at the opposite of the expected value, so the check below proves that the call wrote
    // it.
    bool selection = true;
    EXPECT_TRUE(TrouveMessageACorriger(Psn(), nom, selection));
    EXPECT_EQ(nom, "Brouillon") << "the floating window is skipped";
    EXPECT_FALSE(selection);
    // An ASSERT, because the lines after it index the first request.
    ASSERT_EQ(reponses.demandes.size(), 1u);
    EXPECT_EQ(reponses.Message(0), kQuestionHTML);
    EXPECT_EQ(static_cast<int>(reponses.demandes[0].niveau), 1);
    // Answered no: nothing to correct.
    reponses.reponseQuestion = TypesDialogue::kBoutonNon;
    // The window state is unchanged, so the question is asked again and becomes the second
    // request.
    EXPECT_FALSE(TrouveMessageACorriger(Psn(), nom, selection));
    // Not in HTML: no question.
    Etat({{"cDnW", false, "Nouveau", false}}, nullptr);
    // The prepared answer is still No, so a true result here also shows that nothing was asked.
    EXPECT_TRUE(TrouveMessageACorriger(Psn(), nom, selection));
    EXPECT_EQ(nom, "Nouveau");
    EXPECT_EQ(reponses.demandes.size(), 2u);
}

TEST_F(FenetresCourrielleur, AnIncomingHTMLMessageCannotBeCorrected)
{
    Etat({{"cInW", false, "Recu", true}}, nullptr);
    std::string nom;
    bool selection = false;
    // The window is in HTML, yet the alert is the one about editing: the class of the window
    // decides before the HTML question comes up.
    EXPECT_FALSE(TrouveMessageACorriger(Psn(), nom, selection));
    ASSERT_EQ(reponses.demandes.size(), 1u);
    EXPECT_EQ(reponses.Message(0), kNonEditable);
    EXPECT_EQ(reponses.demandes[0].niveau, TypesDialogue::kNiveauAvertissement);
    // Another class of window: the same alert.
    Etat({{"Zzzz", false, "Autre", false}}, nullptr);
    EXPECT_FALSE(TrouveMessageACorriger(Psn(), nom, selection));
    EXPECT_EQ(reponses.Message(1), kNonEditable);
    // A window of class 'wind': its name.
    Etat({{"wind", false, "Liste", false}}, nullptr);
    EXPECT_TRUE(TrouveMessageACorriger(Psn(), nom, selection));
    EXPECT_EQ(nom, "Liste");
    // Still the two earlier alerts: a 'wind' window is accepted without one.
    EXPECT_EQ(reponses.demandes.size(), 2u);
}

TEST_F(FenetresCourrielleur, APlainWindowWorksOnTheSelection)
{
    // The selection is present but empty, which leads to the alert about missing text.
    Etat({{"cwin", false, "Boite", false}}, "");
    std::string nom = "x";
    bool selection = false;
    EXPECT_FALSE(TrouveMessageACorriger(Psn(), nom, selection));
    // The flag is true although the call returned false: it tells that the selection was to be
    // used, not that there is something to correct.
    EXPECT_TRUE(selection);
    ASSERT_EQ(reponses.demandes.size(), 1u);
    // This text has a straight apostrophe where the other alerts have a typographic one, and the
    // comparison tells them apart.
    EXPECT_EQ(reponses.Message(0), "Il n'y a pas de texte sélectionné.");
    EXPECT_EQ(reponses.Detail(0), "Vous ne pouvez pas utiliser le correcteur dans ce cas.");
    // With selected text: the HTML question, then true, the name empty.
    Etat({{"cwin", false, "Boite", false}}, "Le chat dort.");
    // The question is expected here even though the window's own HTML flag is false.
    EXPECT_TRUE(TrouveMessageACorriger(Psn(), nom, selection));
    // The "x" set at the start is gone: on this path the caller must take the text from the
    // selection and not look for a window by name.
    EXPECT_TRUE(nom.empty());
    EXPECT_EQ(reponses.Message(1), kQuestionHTML);
    // A selection that cannot be read.
    Etat({{"cwin", false, "Boite", false}}, "Le chat dort.", true);
    EXPECT_FALSE(TrouveMessageACorriger(Psn(), nom, selection));
    // The third alert directly follows the second question, so an unreadable selection is refused
    // before any HTML question.
    EXPECT_EQ(reponses.Message(2), kNonEditable);
}

TEST_F(FenetresCourrielleur, TheToolsTakeTheSelectionAndTheFirstWindowName)
{
    // The floating palette comes first, so finding "Boite" shows that the tools skip floating
    // windows as well.
    Etat({{"cDfW", true, "Palette", false}, {"cwin", false, "Boite", false}}, "carnet");
    std::string nom;
    UniChaine texte;
    EXPECT_TRUE(TrouveFenetreEtSelection(Psn(), nom, texte));
    EXPECT_EQ(nom, "Boite");
    EXPECT_EQ(std::string(texte.PreteCString(UniChaine::kCodageUTF8)), "carnet");
    EXPECT_TRUE(reponses.demandes.empty());
    Etat({{"cwin", false, "Boite", false}}, "carnet", true);
    // The same unreadable selection gives another message here than in TrouveMessageACorriger,
    // which speaks of an editable message.
    EXPECT_FALSE(TrouveFenetreEtSelection(Psn(), nom, texte));
    ASSERT_EQ(reponses.demandes.size(), 1u);
    EXPECT_EQ(reponses.Message(0), "La sélection n’a pas le bon format.");
    EXPECT_EQ(reponses.demandes[0].niveau, TypesDialogue::kNiveauAvertissement);
}

TEST_F(FenetresCourrielleur, EveryReadAnswersEmptyOnError)
{
    // A process that is not there.
    AEDesc cible;
    // The test counts on no process having this number. The shared mail program plays no part
    // here.
    UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, 999999}, cible);
    const ObjetAE application(cible);
    AEDesc liste;
    // Each read must turn the send error into false, zero or an empty string. An exception getting
    // out of any of them would fail the test.
    EXPECT_FALSE(application.DonneFenetres(liste));
    EXPECT_EQ(ObjetAE::Compte(liste), 0);
    UniChaine t;
    EXPECT_FALSE(application.DonneTexteSelectionne(t));
    EXPECT_FALSE(application.EstFlottant());
    EXPECT_FALSE(application.EstHTML());
    EXPECT_EQ(application.DonneNom(), "");
}

}  // namespace
