// The older word-processor agent against the fake word processor.
#include "connectors/wordproc/TexteurWord.h"

#include <cstring>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/CommandeWord.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

// Records the alerts shown.
class AlertesNotees : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& demande) override
    {
        // Only the number is kept. The OK answer comes back at once, so an alert never holds up a
        // test.
        mesMessages.push_back(demande.noMessage);
        return TypesDialogue::kBoutonOK;
    }
    std::vector<int> mesMessages;
};

// Runs an older agent against a fresh fake whose document is «Carnet», with alerts recorded
// instead of shown. A test puts a request in the fake's variable with Requete, lets the agent read
// it, then checks the agent's fields or the fake's counters.
class Agent : public essai::TraitementTexte {
protected:
    void SetUp() override
    {
        essai::TraitementTexte::SetUp();
        // The service in place before is kept, so that TearDown can put it back.
        mesAlertesAvant = InstalleServiceAlertes(&mesAlertes);
        Document(u"Carnet", u"Le chat dort.");
        monAgent = std::make_unique<TexteurWord>();
        // The low half of the serial number carries the fake's process id, the same form the test
        // driver uses for its own address.
        monAgent->MetsProcessus(ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())}, "Carnet");
    }
    void TearDown() override
    {
        // The agent goes first, while the alert service and the fake it was bound to are still
        // there.
        monAgent.reset();
        InstalleServiceAlertes(mesAlertesAvant);
        essai::TraitementTexte::TearDown();
    }
    void Requete(const std::u16string& requete)
    {
        // Writes the variable the agent takes its request from, as the check that it is emptied
        // after reading shows.
        Essai("vari", {{"pnam", Texte(u"VarElvorin")}, {"valu", Texte(requete)}});
    }
    std::u16string Variable(const std::u16string& nom)
    {
        AEDesc r = Essai("lect", {{"pnam", Texte(nom)}});
        UniChaine t;
        UtilAE::LisUniChaineDesc(*r.Parametre(plat::keyDirectObject), t);
        // The view belongs to the local `t`, so the text is copied out before returning.
        return std::u16string(t.Vue());
    }
    std::u16string Lis(int32_t debut, int32_t fin)
    {
        UniChaine t;
        monAgent->DonneBloc(debut, fin, t);
        return std::u16string(t.Vue());
    }

    AlertesNotees mesAlertes;
    ServiceAlertes* mesAlertesAvant = nullptr;
    std::unique_ptr<TexteurWord> monAgent;
};

TEST(TexteurWord, LaLectureDesChainesParLaDroite)
{
    // `pos` is the index of the blank before the last token, or -1 when there is none. `reste` is
    // what stays once that blank and the token are cut off.
    struct Cas {
        const char* chaine;
        int32_t nombre;
        int32_t pos;
        const char* reste;
    };
    // In "K 10 20" the last blank is at index 4. A minus inside the token still makes the number
    // negative, so "2-5" gives -25. A number too large stops at 2147483647, and a blank at the end
    // leaves an empty token, which reads as 0.
    const Cas cas[] = {
        {"K 10 20", 20, 4, "K 10"},
        {"K 10 -7", -7, 4, "K 10"},
        {"K 10 2-5", -25, 4, "K 10"},
        {"42", 42, -1, ""},
        {"a 99999999999", 2147483647, 1, "a"},
        {"", 0, -1, ""},
        {"a b ", 0, 3, "a b"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chaine);
        // No case expects 0 here, so a function that left `pos` alone would be noticed.
        int32_t pos = 0;
        EXPECT_EQ(TexteurWord::LisNombreFinal(c.chaine, static_cast<int32_t>(std::strlen(c.chaine)), pos), c.nombre);
        EXPECT_EQ(pos, c.pos);
        char tampon[32];
        // ExtraisNombreFinal cuts the string in place, so it works on a copy and not on the
        // literal.
        std::strcpy(tampon, c.chaine);
        EXPECT_EQ(TexteurWord::ExtraisNombreFinal(tampon), c.nombre);
        EXPECT_STREQ(tampon, c.reste);
    }
    char modele[32] = "K 1 2001 650";
    std::string sortie;
    TexteurWord::ExtraisVersionModele(modele, sortie);
    EXPECT_EQ(sortie, "650");
    EXPECT_STREQ(modele, "K 1 2001");
    // Nine digits are not taken as a template version: the string stays whole, and `sortie` loses
    // the "650" of the call before.
    char long9[32] = "K 123456789";
    TexteurWord::ExtraisVersionModele(long9, sortie);
    EXPECT_TRUE(sortie.empty());
    EXPECT_STREQ(long9, "K 123456789");
    // `\a` is character 7, the cell mark. Of these six characters three are marks, and the two
    // side by side both go.
    char cellules[16] = "a\ab\a\ac";
    EXPECT_EQ(TexteurWord::EnleveMarquesCellule(cellules), 3);
    EXPECT_STREQ(cellules, "abc");
}

TEST(TexteurWord, LesTypesDesEnTetesEtPiedsDePage)
{
    // The results do not follow the order of the argument (7, 10, 6 for headers and 9, 11, 8 for
    // footers), so adding a constant to the argument cannot replace the mapping.
    EXPECT_EQ(TexteurWord::DonneTypeEnTete(1), 7);
    EXPECT_EQ(TexteurWord::DonneTypeEnTete(2), 10);
    EXPECT_EQ(TexteurWord::DonneTypeEnTete(3), 6);
    EXPECT_EQ(TexteurWord::DonneTypePiedDePage(1), 9);
    EXPECT_EQ(TexteurWord::DonneTypePiedDePage(2), 11);
    EXPECT_EQ(TexteurWord::DonneTypePiedDePage(3), 8);
}

TEST(TexteurWord, UneVersionDePlusDeQuatreCaracteresDonne0)
{
    TexteurWord agent;
    // The request buffer is static and shared by the agents, so each step writes it afresh.
    std::strcpy(TexteurWord::TamponRequete(), "K 10 20 12345");
    // Five characters are refused and the request stays whole. Four are accepted, and the token is
    // cut off together with the blank before it.
    EXPECT_EQ(agent.ExtraisVersionWord(), 0);
    EXPECT_STREQ(TexteurWord::TamponRequete(), "K 10 20 12345");
    std::strcpy(TexteurWord::TamponRequete(), "K 10 20 2001");
    EXPECT_EQ(agent.ExtraisVersionWord(), 2001);
    EXPECT_STREQ(TexteurWord::TamponRequete(), "K 10 20");
    std::strcpy(TexteurWord::TamponRequete(), "2004");  // one token
    EXPECT_EQ(agent.ExtraisVersionWord(), 2004);
    EXPECT_STREQ(TexteurWord::TamponRequete(), "");
}

TEST(TexteurWord, LeDeltaSelonLIndicateur)
{
    TexteurWord agent;
    EXPECT_EQ(agent.monCodeTexteur, 8);
    EXPECT_EQ(agent.TailleBlocDeTexte(), 32000);
    // With the flag off the result is 5 - 10 = -5; with it on, the same arguments give 5.
    EXPECT_EQ(agent.DonneDelta(5, 10, 20), -5);
    agent.monIndicateurDelta = true;
    EXPECT_EQ(agent.DonneDelta(5, 10, 20), 5);
    EXPECT_EQ(agent.monReglage2385, 1);
    EXPECT_EQ(agent.DonneDebutAnalyse(), 0);
    // The start of the text zone counts only once monZoneTexte is set; until then the analysis
    // starts at 0.
    agent.monZoneTexte = true;
    agent.monDebutZoneTexte = 12;
    EXPECT_EQ(agent.DonneDebutAnalyse(), 12);
}

TEST_F(Agent, UneRequeteAccepteeDonneLaSelectionEtLaFin)
{
    // The numbers are the selection's start and end, the document's end, eight zeros that leave
    // the flags below off, then the word processor's version and the template's.
    Requete(u"K 10 20 300 0 0 0 0 0 0 0 0 2001 650");
    EXPECT_TRUE(monAgent->InitPourCorrecteur());
    EXPECT_TRUE(mesAlertes.mesMessages.empty());
    EXPECT_EQ(monAgent->maVersionWord, 2001);
    EXPECT_EQ(monAgent->monDebutSelection, 10);
    EXPECT_EQ(monAgent->maFinSelection, 20);
    EXPECT_EQ(monAgent->maFinDocument, 300);
    for (bool drapeau :
         {monAgent->monIndicateurA, monAgent->monIndicateurB, monAgent->monIndicateurDelta, monAgent->monZoneTexte,
          monAgent->monIndicateurCorrecteur, monAgent->monSansDefilement, monAgent->monTexteNonEditable})
        EXPECT_FALSE(drapeau);
    EXPECT_TRUE(monAgent->monCorrecteurInitialise);
    EXPECT_EQ(Variable(u"VarElvorin"), u"");  // emptied once read
}

TEST_F(Agent, UnModeleDUneAutreVersionMontreLAlerte)
{
    // Template 1050 does not go with version 2001, so the request is refused with alert 23.
    Requete(u"K 10 20 300 0 0 0 0 0 0 0 0 2001 1050");
    EXPECT_EQ(monAgent->LisRequete(), 0);
    EXPECT_EQ(mesAlertes.mesMessages, (std::vector<int>{23}));
    EXPECT_EQ(Compte("misc", "actv"), 0);  // 'K' keeps the focus
    // The same mismatch under 'D' brings the word processor to the front, unlike 'K'.
    Requete(u"D 10 20 2001 1050");
    EXPECT_EQ(monAgent->LisRequete(), 0);
    EXPECT_EQ(Compte("misc", "actv"), 1);
    // Version 2002 on: templates [1000, 1100).
    Requete(u"K 10 20 2004 1050");
    EXPECT_EQ(monAgent->LisRequete(), 1);
    // Still the two alerts of the refused requests: the accepted one added none.
    EXPECT_EQ(mesAlertes.mesMessages.size(), 2u);
}

TEST_F(Agent, SansRequeteToutSeLitA0)
{
    // An arbitrary value, to show that a missing request leaves the version alone while the
    // positions go to 0.
    monAgent->maVersionWord = 7;
    EXPECT_TRUE(monAgent->InitPourCorrecteur());
    EXPECT_EQ(monAgent->maVersionWord, 7);
    EXPECT_EQ(monAgent->monDebutSelection, 0);
    EXPECT_EQ(monAgent->maFinSelection, 0);
    EXPECT_EQ(monAgent->maFinDocument, 0);
}

TEST_F(Agent, LesChampsDesOutils)
{
    // After the selection, the third number says whether the text is closed to editing: 1 here, 0
    // in the 'G' request below.
    Requete(u"D 4 8 1 2001 650");
    monAgent->InitPourOutils();
    EXPECT_TRUE(monAgent->monTexteNonEditable);
    EXPECT_EQ(monAgent->monDebutSelection, 4);
    EXPECT_EQ(monAgent->maFinSelection, 8);
    // 5 and 9 differ from the earlier 4 and 8, so a selection wrongly taken from this request
    // would show.
    Requete(u"G 5 9 0 2001 650");
    monAgent->InitPourOutils();
    EXPECT_FALSE(monAgent->monTexteNonEditable);
    EXPECT_EQ(monAgent->monDebutSelection, 4);  // 'G' leaves the selection
}

TEST_F(Agent, LaSynchronisationParLaMacro)
{
    // The text is 27 characters long, the document end expected below.
    Essai("docu", {{"pnam", Texte(u"Carnet")}, {"text", Texte(u"Un texte de vingt-sept car.")}});
    ArgumentsWord bloc;
    // Hands 3 and 8 to the fake directly; the agent has to find them again by itself when it
    // synchronises.
    AppelleCommandeWord(true, bloc, -32399, kResultatAucun, nullptr, 0, "ll", 3, 8);
    monAgent->SynchronisePositions();
    EXPECT_EQ(monAgent->monDebutSelection, 3);
    EXPECT_EQ(monAgent->maFinSelection, 8);
    EXPECT_EQ(monAgent->maFinDocument, 27);
    // The synchronisation's variable is empty afterwards, like the request's once it is read.
    EXPECT_EQ(Variable(u"VarElvorinSynchro"), u"");
}

TEST_F(Agent, UnMotDUnSeulBlancEstVide)
{
    Document(u"Carnet", u"un mot");
    monAgent->monSansDefilement = true;
    // In "un mot" position 2 is the blank, and the end is not included: 2 to 3 is the blank alone,
    // 3 to 6 is "mot".
    monAgent->monDebutSelection = 2;
    monAgent->maFinSelection = 3;
    EXPECT_STREQ(monAgent->DonneMotSelectionne(), "");
    monAgent->monDebutSelection = 3;
    monAgent->maFinSelection = 6;
    EXPECT_STREQ(monAgent->DonneMotSelectionne(), "mot");
    // Length alone does not make a word empty: one letter is still a word.
    monAgent->monDebutSelection = 3;
    monAgent->maFinSelection = 4;
    EXPECT_STREQ(monAgent->DonneMotSelectionne(), "m");
}

TEST_F(Agent, UnBlocTropLongEstReluUneFois)
{
    // Makes one answer too long. The first block therefore costs two -32398 commands, and the
    // second only one, which brings the count to 3.
    Essai("long", {{"nomb", Nombre(1)}});
    EXPECT_EQ(Lis(3, 7), u"chat");
    EXPECT_EQ(CompteCommande(-32398), 2);
    EXPECT_EQ(Lis(8, 12), u"dort");
    EXPECT_EQ(CompteCommande(-32398), 3);
}

TEST_F(Agent, UnBlocPerdSes7EtSes1DeviennentDes7)
{
    // The 7s have to go before the 1s become 7s; in the other order the converted ones would be
    // lost too. Six host characters give five.
    Document(u"Carnet", u"ab\u0007c\u0001d");
    EXPECT_EQ(Lis(0, 6), u"abc\u0007d");
    // Through the template's macro when a request flag asks for it.
    monAgent->monIndicateurA = true;
    EXPECT_EQ(Lis(0, 6), u"abc\u0007d");
    EXPECT_EQ(CompteCommande(215), 1);
    // The count stays at the one call of the first read, so the second read went through command
    // 215 alone.
    EXPECT_EQ(CompteCommande(-32398), 1);
}

TEST_F(Agent, LesRenvoisSontMarquesDepuis2004)
{
    Document(u"Carnet", u"abcdef");
    // Puts a mark at position 2. From 2004 on, the block shows it as an extra character 1D before
    // the "c"; a block that starts after it, at 3, has none.
    Essai("marq", {{"posi", Nombre(2)}});
    monAgent->maVersionWord = 2003;
    EXPECT_EQ(Lis(0, 6), u"abcdef");
    monAgent->maVersionWord = 2004;
    EXPECT_EQ(Lis(0, 6), u"ab\u001dcdef");
    EXPECT_EQ(Lis(3, 6), u"def");
}

TEST_F(Agent, LeDocumentMortSelonLaFenetreEtLaCommande)
{
    monAgent->maVersionWord = 2001;
    EXPECT_FALSE(monAgent->DocEstMort());  // the window has the document's name
    EXPECT_EQ(CompteCommande(-32670), 0);
    Essai("fenn", {{"pnam", Texte(u"Autre")}});
    EXPECT_FALSE(monAgent->DocEstMort());  // -32670 answers 0
    EXPECT_EQ(CompteCommande(-32670), 1);
    // The fake now answers busy 19 times to this command. The agent uses up all 19, so the count
    // goes from 1 to 20, and it then takes the document as still open.
    Essai("occu", {{"nomb", Nombre(19)}, {"CMDN", Nombre(-32670)}});
    EXPECT_FALSE(monAgent->DocEstMort());  // still busy after 19 attempts
    EXPECT_EQ(CompteCommande(-32670), 20);
    monAgent->MetsNomDocument("Absent");
    EXPECT_TRUE(monAgent->DocEstMort());
    Essai("occu", {{"nomb", Nombre(19)}, {"CMDN", Nombre(-32709)}});
    EXPECT_TRUE(monAgent->DocEstMort());  // the window name never came
}

TEST_F(Agent, LeDocumentMortParLeModeleObjet)
{
    // Both versions have to tell an open document from a missing one.
    for (int32_t version : {2002, 2004}) {
        SCOPED_TRACE(version);
        monAgent->maVersionWord = version;
        monAgent->MetsNomDocument("Carnet");
        EXPECT_FALSE(monAgent->DocEstMort());
        monAgent->MetsNomDocument("Absent");
        EXPECT_TRUE(monAgent->DocEstMort());
    }
    // The four calls above lead to two events of each of these kinds.
    EXPECT_EQ(Compte("MSWD", "actv"), 2);
    EXPECT_EQ(Compte("sWRD", "wACT"), 2);
}

TEST_F(Agent, CorrigerParLaCommandeOuParLeModeleObjet)
{
    Document(u"Carnet", u"son 19\u00e8me carnet");
    monAgent->maVersionWord = 2001;
    // "19ème" runs from 4 to 9 in a text of 16 characters. Its replacement has 3 characters
    // instead of 5, hence the difference of -2.
    EXPECT_TRUE(monAgent->CorrigeDansTexteur(4, 9, 16, -2, UniChaine(u"19e", 3), true));
    EXPECT_EQ(TexteHote(), u"son 19e carnet");
    EXPECT_EQ(CompteCommande(-32750), 1);
    EXPECT_EQ(CompteCommande(122), 1);
    Document(u"Carnet", u"son 19\u00e8me carnet");
    monAgent->maVersionWord = 2004;
    EXPECT_TRUE(monAgent->CorrigeDansTexteur(4, 9, 16, -2, UniChaine(u"19e", 3), true));
    EXPECT_EQ(TexteHote(), u"son 19e carnet");
    // The count has not moved since the 2001 correction: version 2004 changes the text with a
    // set-data event instead of the commands.
    EXPECT_EQ(CompteCommande(-32750), 1);
    EXPECT_EQ(Compte("core", "setd"), 1);
}

TEST_F(Agent, PeutCorrigerCompareLaSelectionALaCopie)
{
    // The agent's copy has to match the host's text before a correction is allowed.
    monAgent->maCopieTexte = u"Le chat dort.";
    EXPECT_TRUE(monAgent->PeutCorriger(3, 7, UniChaine(u"chat", 4)));
    // The added letter shifts the text by one, so 3 to 7 now holds " cha" and no longer "chat".
    Essai("insr", {{"posi", Nombre(0)}, {"text", Texte(u"X")}});
    EXPECT_FALSE(monAgent->PeutCorriger(3, 7, UniChaine(u"chat", 4)));
    // An end beyond the document is refused as well.
    EXPECT_FALSE(monAgent->PeutCorriger(3, 99, UniChaine(u"chat", 4)));
}

TEST_F(Agent, UneReponseSansResultatDonne5000)
{
    // Makes the fake answer without a result; the caller then gets the error 5000.
    Essai("nrar");
    char tampon[16];
    ArgumentsWord bloc;
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 0, 2), 5000);
}

TEST_F(Agent, LaGenerationSuivanteEtLaVersion)
{
    EXPECT_EQ(monAgent->DonneVersionWord(), 11);
    EXPECT_FALSE(monAgent->DoitPasserAuControleur());  // 1328 reads 0 in the fake
    // With this value as its version, the fake makes the agent read 0 instead of 11.
    Essai("vers", {{"valu", Texte(u"msng")}});
    EXPECT_EQ(monAgent->DonneVersionWord(), 0);
}

TEST(TexteurWord, LaFamilleSInscritAupresDuServeur)
{
    EnregistreFamilleWord();
    // Registering a second time has to be harmless: the lookup below still finds the family.
    EnregistreFamilleWord();
    EntreePreparateur e;
    ASSERT_TRUE(TrouvePreparateur(word::kSignature, e));
    EXPECT_EQ(e.code, 8);
    ContexteRequete ctx;
    // The values sit on both sides of each limit: 1400 is accepted, 1500 is not.
    for (long v : {1399L, 1400L, 1450L, 1499L, 1500L}) {
        ctx.version = v;
        EXPECT_EQ(e.regleVersion(ctx), v >= 1400 && v < 1500) << v;
    }
    ctx.psn = ProcessSerialNumber{0, 2};
    // The factory hands over a new agent, which the unique_ptr owns from here.
    std::unique_ptr<AgentTexteur> agent(e.fabrique(ctx, "Carnet"));
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->monCodeTexteur, 8);
    EXPECT_EQ(agent->monNomDocument, "Carnet");
    // The table outlives this test, so the entry is taken out again.
    EnlevePreparateur(word::kSignature);
}

}  // namespace
