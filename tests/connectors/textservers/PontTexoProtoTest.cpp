// The client of the text-host protocol: what each plain function sends,
// its defaults without a server or with an answer of another kind, the
// handle's names and the mirror's base operations.

#include <gtest/gtest.h>

#include <string>

#include "connectors/peers/ConnexionTexteurOo.h"
#include "connectors/peers/EnvoisTexoProtoTexteurOo.h"
#include "connectors/peers/InterfaceElvorinTexteur.h"
#include "tests/connectors/textservers/ServeursTexteEssai.h"

using namespace essaiserveurs;

namespace {

// Checks the client side of the protocol at three levels: plain functions that take a server name
// on each call, the ConnexionTexteurOo handle that keeps the name, and the InterfaceElvorinTexteur
// base. DocumentLocal stands in where a message must act on a real text and be logged,
// RepondeurLocal where the reply itself is the subject, and a separate process where the office
// factory must name new servers. The two local servers register under a fresh name and withdraw it
// when destroyed; the test with a separate process has to forget its names itself.
class PontTexoProto : public EssaiServeurs {};

TEST_F(PontTexoProto, ARangesTextCarriesItsUnitsAndAZero)
{
    DocumentLocal doc(u"0123456789abcdef");
    // No length is passed: the function takes fin − debut = 9 − 5 = 4 units from the pointer, so
    // the buffer must hold at least that many.
    const std::u16string quatre = u"5678";
    // 5 units: the 4 of the range and a 0; the server finds them equal.
    EXPECT_TRUE(PeutCorrigerMac(doc.Nom().c_str(), 5, 9, quatre.data()));
    ASSERT_EQ(doc.Lignes("peutCorriger:to:with:").size(), 1u);
    // The journal writes the added zero unit visibly, as a backslash and a 0.
    EXPECT_EQ(doc.Lignes("peutCorriger:to:with:")[0], "peutCorriger:to:with: 5 9 5678\\0");
    // Other units: refused by the server.
    const std::u16string autres = u"xxxx";
    // Same range and same length as before, so only the differing units can cause the refusal.
    EXPECT_FALSE(PeutCorrigerMac(doc.Nom().c_str(), 5, 9, autres.data()));
}

TEST_F(PontTexoProto, ACorrectionSendsTheRangeAndItsDeltaOfUnits)
{
    // The number of units sent is fin − debut + delta, whatever the buffer holds: 4 + 2 = 6 gives
    // ABCDEF out of eight, 4 − 2 = 2 gives AB, and the empty range 5 to 5 with delta 1 is a pure
    // insertion of Z.
    const struct {
        int debut, fin, delta;
        const char16_t* unites;
        const char* ligne;
        const char16_t* texte;
    } cas[] = {
        {5, 9, 2, u"ABCDEFGH", "corrigeDansTexteur:to:delta:with: 5 9 2 ABCDEF", u"01234ABCDEF9abcdef"},
        {5, 9, -2, u"AB", "corrigeDansTexteur:to:delta:with: 5 9 -2 AB", u"01234AB9abcdef"},
        {5, 5, 1, u"Z", "corrigeDansTexteur:to:delta:with: 5 5 1 Z", u"01234Z56789abcdef"},
    };
    for (const auto& c : cas) {
        // A new document for each case, since a correction changes the text and the journal would
        // otherwise keep earlier lines.
        DocumentLocal doc(u"0123456789abcdef");
        CorrigeDansTexteurMac(doc.Nom().c_str(), c.debut, c.fin, c.delta, c.unites);
        ASSERT_EQ(doc.Lignes("corrigeDansTexteur:to:delta:with:").size(), 1u) << c.ligne;
        EXPECT_EQ(doc.Lignes("corrigeDansTexteur:to:delta:with:")[0], c.ligne);
        EXPECT_EQ(doc.document.texte, c.texte) << c.ligne;
    }
}

TEST_F(PontTexoProto, WithoutAServerEveryCallAnswersItsDefault)
{
    // Three ways of having no server: an unregistered name, a null pointer and an empty name. The
    // cast gives the list a single element type; a bare nullptr would prevent its deduction.
    for (const char* nom : {"ElvorinOpenOffice-personne", static_cast<const char*>(nullptr), ""}) {
        // A std::string cannot be built from a null pointer, so the failure label replaces it.
        const std::string n = nom == nullptr ? "(null)" : nom;
        // The default here is true: an unreachable document counts as dead, whereas the other
        // questions fall back to 0 or false.
        EXPECT_TRUE(DocEstMortMac(nom)) << n;
        EXPECT_EQ(DonneFinDocMac(nom), 0) << n;
        EXPECT_EQ(DonneDebutSelDsTexteMac(nom), 0) << n;
        EXPECT_EQ(DonneFinSelDsTexteMac(nom), 0) << n;
        EXPECT_EQ(TailleBlocDeTexteMac(nom), 0) << n;
        EXPECT_EQ(DonnePosFinBoiteMac(nom, 3), 0) << n;
        EXPECT_FALSE(PermetsRetourDeCharriotMac(nom)) << n;
        const std::u16string u = u"abcd";
        EXPECT_FALSE(PeutCorrigerMac(nom, 0, 4, u.data())) << n;
        UniChar tampon[300];
        // Filled with a visible unit so that the zero found afterwards must have been written by
        // the call. The buffer is set again before each later call, and `longueur` starts at 7,
        // for the same reason.
        std::fill(std::begin(tampon), std::end(tampon), u'x');
        DonneBlocMac(nom, tampon, 0, 4);
        EXPECT_EQ(tampon[0], 0) << n;
        tampon[0] = u'x';
        DonneTexteSelectionnayMac(nom, tampon, 0, 4);
        EXPECT_EQ(tampon[0], 0) << n;
        tampon[0] = u'x';
        std::int32_t longueur = 7;
        DonneTitreDocMac(nom, tampon, longueur);
        EXPECT_EQ(tampon[0], 0) << n;
        EXPECT_EQ(longueur, 0) << n;
        // An empty optional keeps "no answer" distinct from an answer that is an empty text.
        EXPECT_FALSE(DonneRetourDeCharriotMac(nom).has_value()) << n;
        EXPECT_FALSE(DonneListePosFinBoiteMac(nom).has_value()) << n;
        EXPECT_FALSE(DonneSelectionMac(nom).has_value()) << n;
        // Nothing to answer: nothing happens.
        RemplaceMotMac(nom, u.data(), 4);
        CorrigeDansTexteurMac(nom, 0, 4, 0, u.data());
        SelectionneIntervalleMac(nom, 0, 1);
    }
}

TEST_F(PontTexoProto, AnAnswerOfAnotherKindIsTheDefault)
{
    RepondeurLocal r;
    // The text "7" looks like a number but is not converted: each function accepts only the kinds
    // it expects.
    for (const char* s : {"docEstMort", "donneFinDoc", "permetsRetourDeCharriot", "peutCorriger:to:with:"})
        r.Repond(s, ValeurIPC::Utf16(u"7"));
    r.Repond("donneBloc:to:", ValeurIPC::Entier32(5));
    r.Repond("donneRetourDeCharriot", ValeurIPC::Entier32(13));
    // Points into the string owned by `r`, so it is valid only while `r` lives.
    const char* nom = r.Nom().c_str();
    EXPECT_TRUE(DocEstMortMac(nom));
    EXPECT_EQ(DonneFinDocMac(nom), 0);
    EXPECT_FALSE(PermetsRetourDeCharriotMac(nom));
    const std::u16string u = u"ab";
    EXPECT_FALSE(PeutCorrigerMac(nom, 0, 2, u.data()));
    UniChar tampon[4] = {u'x', u'x', u'x', u'x'};
    DonneBlocMac(nom, tampon, 0, 2);
    EXPECT_EQ(tampon[0], 0);
    EXPECT_FALSE(DonneRetourDeCharriotMac(nom).has_value());
    // A 64-bit integer in range is read; one out of range is the default.
    r.Repond("donneFinDoc", ValeurIPC::Entier64(41));
    EXPECT_EQ(DonneFinDocMac(nom), 41);
    // 2^40 is 1099511627776, beyond the 2147483647 that a 32-bit integer can hold.
    r.Repond("donneFinDoc", ValeurIPC::Entier64(1LL << 40));
    EXPECT_EQ(DonneFinDocMac(nom), 0);
    // The answers themselves.
    r.Repond("docEstMort", ValeurIPC::Entier32(0));
    // Both an integer and a boolean are accepted as the answer; an integer 0 means alive.
    EXPECT_FALSE(DocEstMortMac(nom));
    r.Repond("docEstMort", ValeurIPC::Booleen(true));
    EXPECT_TRUE(DocEstMortMac(nom));
}

TEST_F(PontTexoProto, ALongerReplyIsCutToTheBuffer)
{
    RepondeurLocal r;
    r.Repond("donneTitreDoc", ValeurIPC::Utf16(std::u16string(300, u't')));
    r.Repond("donneBloc:to:", ValeurIPC::Utf16(u"abcdefghij"));
    const char* nom = r.Nom().c_str();
    // Names and titles: 256 units.
    std::u16string titre(400, u'-');
    std::int32_t longueur = 0;
    DonneTitreDocMac(nom, titre.data(), longueur);
    EXPECT_EQ(longueur, 256);
    EXPECT_EQ(titre.substr(0, 256), std::u16string(256, u't'));
    // A reply that fills the 256 units gets no closing zero, and the unit after them is untouched.
    // The caller must rely on `longueur`, not on a terminator.
    EXPECT_EQ(titre[256], u'-');
    // Blocks: fin − debut + 1 units.
    std::u16string bloc(10, u'-');
    // From 2 to 5 the room is 5 − 2 + 1 = 4 units: "abcd" is copied without a zero and the six
    // dashes remain.
    DonneBlocMac(nom, bloc.data(), 2, 5);
    EXPECT_EQ(bloc, u"abcd------");
    // A shorter reply ends with a 0.
    r.Repond("donneBloc:to:", ValeurIPC::Utf16(u"ab"));
    DonneBlocMac(nom, bloc.data(), 2, 5);
    // The explicit length 3 keeps the zero in the expected string; built from the pointer alone,
    // it would stop at "ab".
    EXPECT_EQ(bloc.substr(0, 3), std::u16string(u"ab\0", 3));
}

TEST_F(PontTexoProto, TheHandleForwardsWithItsName)
{
    DocumentLocal doc(u"Une ligne.\nDeux.");
    // The selection is set directly in the fake document: units 4 to 9, end excluded, are "ligne".
    doc.document.selDebut = 4;
    doc.document.selFin = 9;
    ConnexionTexteurOo c(doc.Nom().c_str());
    ASSERT_TRUE(c.ANom());
    EXPECT_EQ(c.DonneNom(), doc.Nom());
    EXPECT_EQ(c.DonneFinDoc(), 16);
    EXPECT_EQ(c.DonneDebutSelDsTexte(), 4);
    EXPECT_EQ(c.DonneFinSelDsTexte(), 9);
    EXPECT_FALSE(c.DocEstMort());
    EXPECT_TRUE(c.PermetsRetourDeCharriot());
    EXPECT_EQ(V(c.DonneSelection()), u"ligne");
    EXPECT_EQ(V(c.DonneRetourDeCharriot()), u"\n");
    // The first box ends after its line break, at 11, and the second at the end of the text, at
    // 16. Position 3 lies in the first, hence 11 below.
    EXPECT_EQ(V(c.DonneListePosFinBoite()), u"11,16,");
    EXPECT_EQ(c.DonnePosFinBoite(3), 11);
    EXPECT_EQ(c.TailleBlocDeTexte(), 32700);
    // The final `true` does not appear in the message; only the range, the delta and the text do.
    c.CorrigeDansTexteur(0, 3, 0, u"UNE", true);
    EXPECT_EQ(doc.Lignes("corrigeDansTexteur:to:delta:with:").at(0), "corrigeDansTexteur:to:delta:with: 0 3 0 UNE");
    c.ITexteur();
    c.Suspends();
    c.RompsLienTexteur();
    for (const char* s : {"iTexteur", "suspends", "rompsLienTexteur"}) EXPECT_EQ(doc.Lignes(s).size(), 1u) << s;
}

TEST_F(PontTexoProto, AHandleWithoutNameIsAServerNobodyRegistered)
{
    // No factory runs in this test: no kind gives a name either.
    for (int sorte : {36, 0, 31, 32, 33, 34, 35}) {
        // Kinds 32 to 35 are the ones a factory could name; 36, 0 and 31 are not office kinds.
        // Both groups end up with the same nameless handle, whose calls return the defaults.
        ConnexionTexteurOo c(sorte);
        EXPECT_FALSE(c.ANom()) << sorte;
        EXPECT_TRUE(c.DocEstMort()) << sorte;
        EXPECT_EQ(c.DonneFinDoc(), 0) << sorte;
        EXPECT_TRUE(c.DonneSelection().EstVide()) << sorte;
    }
    ConnexionTexteurOo nul(static_cast<const char*>(nullptr));
    EXPECT_FALSE(nul.ANom());
    EXPECT_TRUE(nul.DocEstMort());
}

// An implementation of the mirror that gives no block size of its own.
class MiroirMinimal : public InterfaceElvorinTexteur {
public:
    void CorrigeDansTexteur(std::int32_t, std::int32_t, const UniChaine&, bool) override {}
    // The only override that changes `appels`. The counter starts at 0, so the first call compares
    // 0 < 0 and the mirror says its document is alive.
    bool DocEstMort() override { return appels++ < 0; }
    UniChaine DonneBloc(std::int32_t, std::int32_t) override { return UniChaine(); }
    std::int32_t DonneDebutSelDsTexte() override { return appels; }
    std::int32_t DonneFinDoc() override { return appels; }
    std::int32_t DonneFinSelDsTexte() override { return appels; }
    std::int32_t DonnePosFinBoite(std::int32_t p) override { return p; }
    UniChaine DonneTexteSelection() override { return UniChaine(); }
    UniChaine DonneRetourDeCharriot() override { return UniChaine(); }
    UniChaine DonneTitreDoc() override { return UniChaine(); }
    std::int32_t DonneIdDocument() override { return appels; }
    void InitPourCorrecteur() override {}
    void InitPourOutils() override {}
    bool EstValide() override { return appels >= 0; }
    bool PeutCorriger(std::int32_t d, std::int32_t f, const UniChaine&) override { return d <= f; }
    bool PermetsRetourDeCharriot() override { return appels > 0; }
    void RemplaceMot(const UniChaine&) override {}
    void RetourneAuTexteur() override {}
    void RompsLienCorrecteur() override {}
    void RompsLienTexteur() override {}
    void SelectionneApresRemplace(std::int32_t) override {}
    void SelectionneIntervalle(std::int32_t, std::int32_t) override {}
    void SynchronisePositions() override {}
    int appels = 0;
};

TEST_F(PontTexoProto, TheMirrorsBaseHasNoBlockLimitAndAnEmptyITexteur)
{
    MiroirMinimal m;
    InterfaceElvorinTexteur& i = m;
    // Neither this method nor ITexteur is overridden in MiroirMinimal, so both calls reach the
    // base. −1 means no limit, unlike the 0 returned when a server does not answer.
    EXPECT_EQ(i.TailleBlocDeTexte(), -1);
    i.ITexteur(0);
    EXPECT_EQ(m.appels, 0);
}

TEST_F(PontTexoProto, TheFactoryOfAnotherProcessNamesItsDocumentsServers)
{
    essai::HoteLance oo(ELVORIN_SERVEUR_TEXTE_OO,
                        {"--texte", std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt"});
    // The order matters: the host numbers its servers as they are created, so swapping two rows
    // would change both the names and the journal expected below.
    const struct {
        int sorte;
        const char* nom;
        const char* message;
    } cas[] = {{35, "ElvorinOpenOffice1", "creeInterfaceTexteurOpenOfficeWriter"},
               {32, "ElvorinOpenOffice2", "creeInterfaceTexteurOpenOfficeCalc"},
               {34, "ElvorinOpenOffice3", "creeInterfaceTexteurOpenOfficeImpress"},
               {33, "ElvorinOpenOffice4", "creeInterfaceTexteurOpenOfficeDraw"}};
    for (const auto& c : cas) {
        ConnexionTexteurOo connexion(c.sorte);
        ASSERT_TRUE(connexion.ANom()) << c.sorte;
        EXPECT_EQ(connexion.DonneNom(), c.nom);
        EXPECT_FALSE(connexion.DocEstMort());
        // The sample's length, line break included: «19ème» ends at 62 and 25 units follow.
        EXPECT_EQ(connexion.DonneFinDoc(), 87);
    }
    // Another kind asks nothing.
    ConnexionTexteurOo autre(36);
    EXPECT_FALSE(autre.ANom());
    ValeurIPC journal;
    ASSERT_TRUE(EnvoieTexoProto("ServeurTexoOo", "essaiJournal", {}, &journal));
    // Four lines for five handles: the one of kind 36 never reached the factory.
    EXPECT_EQ(journal.EnUtf8(),
              "creeInterfaceTexteurOpenOfficeWriter\ncreeInterfaceTexteurOpenOfficeCalc\n"
              "creeInterfaceTexteurOpenOfficeImpress\ncreeInterfaceTexteurOpenOfficeDraw\n");
    // A document closed: its server answers nothing any more.
    ASSERT_TRUE(EnvoieTexoProto("ServeurTexoOo", "essaiFermeDocument:", {ValeurIPC::Entier32(1)}));
    EXPECT_TRUE(DocEstMortMac("ElvorinOpenOffice1"));
    EXPECT_EQ(DonneFinDocMac("ElvorinOpenOffice1"), 0);
    EXPECT_FALSE(DocEstMortMac("ElvorinOpenOffice2"));
    // These names are fixed, not generated, so entries left behind would lead later tests to a
    // host that has ended, and would defeat those that expect no factory.
    AnnuairePairs::Oublie("ServeurTexoOo");
    for (const char* n : {"ElvorinOpenOffice1", "ElvorinOpenOffice2", "ElvorinOpenOffice3", "ElvorinOpenOffice4"})
        AnnuairePairs::Oublie(n);
}

}  // namespace
