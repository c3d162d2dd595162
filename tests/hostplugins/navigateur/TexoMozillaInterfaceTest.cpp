// Tests of the relay text server (each message's request to the script,
// its placeholder answer, and the answers read back from the proxy) and of
// the direct one (each message answered by the window's editor, which asks
// a content script of the test's own).

#include "hostplugins/navigateur/TexoMozillaInterface.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "platform/ipc/ConnexionIPC.h"
#include "tests/hostplugins/navigateur/ScriptFactice.h"

namespace {

using navigateur::InterfaceProxy;
using navigateur::TexoMozillaInterface;
using plat::ValeurIPC;

// Fixture for the relay server. Requests end in envoyees and nobody answers them, so a test that
// needs an answer writes it into the proxy's fields itself, as if the script's reply had come in.
class Relais : public ::testing::Test {
protected:
    void SetUp() override
    {
        proxy = std::make_shared<InterfaceProxy>();
        // Returning true tells the proxy that the request has gone. The text kept is the exact
        // JSON, so the tests also fix the order of the keys.
        proxy->monFluxSortie = [this](const plat::ValeurPref& requete) {
            envoyees.push_back(plat::JSON::Ecris(requete).value_or("?"));
            return true;
        };
        // The server gets a function and not the flag's value, so a test can change
        // enleveTexteRepris after the server is made and see it in the next request.
        racine = TexoMozillaInterface::CreeRelais(proxy, [this] { return enleveTexteRepris; });
    }
    // EXPECT and not ASSERT: a failed call is reported with its selector, and the test goes on
    // with the default value. Even calls made after __shutdown must succeed at this level; only
    // their results change.
    ValeurIPC Appelle(const std::string& selecteur, std::vector<ValeurIPC> arguments = {})
    {
        ValeurIPC resultat;
        std::string erreur;
        EXPECT_EQ(racine->Appelle(selecteur, arguments, {}, resultat, erreur), plat::StatutIPC::Reussi)
            << selecteur << ": " << erreur;
        return resultat;
    }
    std::string Dernier() const { return envoyees.empty() ? "" : envoyees.back(); }

    std::shared_ptr<InterfaceProxy> proxy;
    std::shared_ptr<plat::ObjetIPC> racine;
    std::vector<std::string> envoyees;
    bool enleveTexteRepris = false;
};

ValeurIPC I(int v)
{
    return ValeurIPC::Entier32(v);
}
ValeurIPC S(const std::u16string& s)
{
    return ValeurIPC::Utf16(s);
}

// One row of the table below. The markers for «string» and «nothing» start at -2 because -1 is a
// real answer, the one donnePosFinBoite: gives.
struct CasRequete {
    std::string selecteur;
    std::vector<ValeurIPC> arguments;
    std::string requete;
    int reponse;  // -2: a string, -3: nothing
};

// The relay cannot wait for the script, so each message returns a fixed provisional value while
// its request leaves. The rows share one server, and those after rompsLienTexteur show that
// breaking this link does not stop later requests. The delta of corrigeDansTexteur is absent from
// its request: -2 is passed, and only the bounds and the new text go out.
TEST_F(Relais, ChaqueMessageSaRequeteEtSaReponseProvisoire)
{
    const std::vector<CasRequete> cas = {
        {"initialiseCommunication:", {S(u"C-3-0-1")}, R"({"message":"_d","ID":"C-3-0-1"})", -3},
        {"initialiseTexteur:", {S(u"C-3-0-1")}, R"({"message":"_d58","ID":"C-3-0-1"})", -3},
        {"initPourCorrecteur", {}, R"({"message":"_d5u"})", 1},
        {"initPourOutils", {}, R"({"message":"_d5n"})", 1},
        {"synchronisePositions", {}, R"({"message":"_d54"})", 1},
        {"docEstMort", {}, R"({"message":"_d5F"})", 0},
        {"donnePosFinBoite:", {I(12)}, R"({"message":"_d5B","_d5l":12})", -1},
        {"peutCorriger:to:with:",
         {I(57), I(62), S(u"19ème")},
         R"({"message":"_d5D","_d2I":57,"_d2W":62,"_d4d":"19ème"})",
         0},
        {"corrigeDansTexteur:to:delta:with:",
         {I(57), I(62), I(-2), S(u"19e")},
         R"({"message":"_d7B","_d2I":57,"_d2W":62,"_d4d":"19e"})",
         1},
        {"selectionneIntervalle:to:", {I(4), I(9)}, R"({"message":"_d7l","_d2I":4,"_d2W":9})", 1},
        {"selectionneApresRemplace:", {I(3)}, R"({"message":"_d7m","_d7j":3})", 1},
        {"remplaceMot:", {S(u"carnet")}, R"({"message":"_d7z","_d4d":"carnet"})", 1},
        {"retourneAuTexteur", {}, R"({"message":"_d7o"})", 1},
        {"rompsLienTexteur", {}, R"({"message":"_d7p"})", 1},
        {"rompsLienCorrecteur", {}, R"({"message":"_d7n"})", 1},
        {"donneTexteDuCourriel:",
         {S(u"T-1-0-1")},
         R"({"message":"DonneTexteDuCourriel","ID":"T-1-0-1","_d4a":"0"})",
         -2},
    };
    for (const auto& c : cas) {
        // Cleared for each row, so that comparing the whole vector also catches a message that
        // sends two requests or none.
        envoyees.clear();
        const ValeurIPC r = Appelle(c.selecteur, c.arguments);
        EXPECT_EQ(envoyees, std::vector<std::string>{c.requete}) << c.selecteur;
        // Nothing and an empty string are different results for the caller, so the kind of the
        // value is checked and not only its content.
        if (c.reponse == -3) {
            EXPECT_EQ(r.DonneGenre(), ValeurIPC::Genre::Rien) << c.selecteur;
        } else if (c.reponse == -2) {
            EXPECT_EQ(r.DonneGenre(), ValeurIPC::Genre::Utf16) << c.selecteur;
            EXPECT_EQ(r.EnUtf16(), u"") << c.selecteur;
        } else {
            EXPECT_EQ(r.EnEntier32(), c.reponse) << c.selecteur;
        }
    }
    // The same server and the same message as in the last row: only the flag differs, and _d4a
    // goes from "0" to "1".
    enleveTexteRepris = true;
    Appelle("donneTexteDuCourriel:", {S(u"T-1-0-1")});
    EXPECT_EQ(Dernier(), R"({"message":"DonneTexteDuCourriel","ID":"T-1-0-1","_d4a":"1"})");
}

TEST_F(Relais, LesTextesSontEchappesEnJSON)
{
    // Seven units, three of which need escaping: the quote, the backslash and the line feed. In
    // the JSON text they take two characters each, which makes ten. The expected value is a raw
    // string, so its backslashes are those of the JSON itself.
    const std::u16string mot = u"a\"b\\c\nd";
    Appelle("remplaceMot:", {S(mot)});
    EXPECT_EQ(Dernier(), R"({"message":"_d7z","_d4d":"a\"b\\c\nd"})");
    // Reading the request back shows that the escaping loses nothing, whatever form the writer
    // chose.
    auto relu = plat::JSON::Lis(Dernier());
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(relu->Cherche("_d4d")->DonneChaine(), "a\"b\\c\nd");
    // An identifier is placed under another key than a text, so its quotes are tested separately.
    Appelle("initialiseCommunication:", {S(u"C-1-\"0\"-2")});
    relu = plat::JSON::Lis(Dernier());
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(relu->Cherche("ID")->DonneChaine(), "C-1-\"0\"-2");
    // A UTF-8 argument reads as well as UTF-16.
    Appelle("remplaceMot:", {ValeurIPC::Utf8("été")});
    EXPECT_EQ(Dernier(), R"({"message":"_d7z","_d4d":"été"})");
}

TEST_F(Relais, LesReponsesSeLisentDansLeProxy)
{
    // Before any positions: an empty block.
    EXPECT_EQ(Appelle("donneBloc:to:", {I(0), I(5)}).EnUtf16(), u"");
    // The empty block is still a UTF-16 value, unlike the reversed range further down, which gives
    // nothing at all.
    EXPECT_EQ(Appelle("donneBloc:to:", {I(0), I(5)}).DonneGenre(), ValeurIPC::Genre::Utf16);
    // 26 units: «son» is at 9 to 12 and «19ème» at 13 to 18. The positions below must be changed
    // along with this sentence.
    proxy->monTexte = UniChaine(std::string("Il écrit son 19ème carnet."), UniChaine::kCodageUTF8);
    proxy->monTexteSelection = UniChaine(std::string("son"), UniChaine::kCodageUTF8);
    proxy->monDebutSel = 9;
    proxy->maFinSel = 12;
    proxy->maFinDoc = 26;
    EXPECT_EQ(Appelle("donneBloc:to:", {I(13), I(18)}).EnUtf16(), u"19ème");
    // 27 is one past the document's end at 26: the block comes back empty and is not cut down to
    // the part that exists.
    EXPECT_EQ(Appelle("donneBloc:to:", {I(20), I(27)}).EnUtf16(), u"");
    // A start after its end is no valid range and gives nothing, not an empty text.
    EXPECT_EQ(Appelle("donneBloc:to:", {I(5), I(4)}).DonneGenre(), ValeurIPC::Genre::Rien);
    EXPECT_EQ(Appelle("donneTexteSelectionnay").EnUtf16(), u"son");
    EXPECT_EQ(Appelle("donneDebutSelDsTexte").EnEntier32(), 9);
    EXPECT_EQ(Appelle("donneFinSelDsTexte").EnEntier32(), 12);
    EXPECT_EQ(Appelle("donneFinDoc").EnEntier32(), 26);
    EXPECT_EQ(Appelle("donneRetourDeCharriot").EnUtf16(), u"\r\n");

    // An integer answer counts only once it has come.
    proxy->maReponseEntier = 7;
    proxy->maReponseRecue = true;
    // Asking a question lowers maReponseRecue. The 7 left by an earlier answer must then read as
    // 0, or the caller would take it for the answer to this question.
    Appelle("peutCorriger:to:with:", {I(13), I(18), S(u"19ème")});
    EXPECT_EQ(Appelle("reponseRecue").EnEntier32(), 0);
    EXPECT_EQ(Appelle("donneReponseEntier").EnEntier32(), 0);
    // Plays the arrival of the script's answer: from here the flag and the value can both be read.
    proxy->maReponseEntier = 1;
    proxy->maReponseRecue = true;
    EXPECT_EQ(Appelle("reponseRecue").EnEntier32(), 1);
    EXPECT_EQ(Appelle("donneReponseEntier").EnEntier32(), 1);
    // A request that expects no answer leaves the flag.
    Appelle("selectionneIntervalle:to:", {I(1), I(2)});
    EXPECT_EQ(Appelle("reponseRecue").EnEntier32(), 1);
    proxy->maReponseChaine = UniChaine(std::string("Bonjour"), UniChaine::kCodageUTF8);
    EXPECT_EQ(Appelle("donneReponseChaine").EnUtf16(), u"Bonjour");
    // This request expects a text, so the «Bonjour» of the earlier answer is emptied in the same
    // way as the integer above.
    Appelle("donneTexteDuCourriel:", {S(u"T-1")});
    EXPECT_EQ(Appelle("donneReponseChaine").EnUtf16(), u"");

    proxy->monIdentifiant = UniChaine(std::string("C-3-0-1"), UniChaine::kCodageUTF8);
    proxy->monTitre = UniChaine(std::string("Carnet — brouillon"), UniChaine::kCodageUTF8);
    EXPECT_EQ(Appelle("donneCommunicationID").EnUtf16(), u"C-3-0-1");
    EXPECT_EQ(Appelle("donneTitreDoc").EnUtf16(), u"Carnet — brouillon");
    // Fixed answers of the relay. The direct server differs: there permetsRetourDeCharriot,
    // iTexteur and suspends give 1 and tailleBlocDeTexte gives -1.
    for (const char* zero : {"permetsRetourDeCharriot", "iTexteur", "suspends", "tailleBlocDeTexte", "donneIdDocument"})
        EXPECT_EQ(Appelle(zero).EnEntier32(), 0) << zero;
    EXPECT_EQ(Appelle("donneSelection").DonneGenre(), ValeurIPC::Genre::Rien);
    EXPECT_EQ(Appelle("donneListePosFinBoite").DonneGenre(), ValeurIPC::Genre::Rien);
}

// With no output function the provisional values stay the same: the 1 of synchronisePositions does
// not prove that a request left. Only reponseRecue tells whether an answer came.
TEST_F(Relais, SansCanalLesRequetesSePerdentEtRienNArrive)
{
    proxy->monFluxSortie = nullptr;
    EXPECT_EQ(Appelle("synchronisePositions").EnEntier32(), 1);
    EXPECT_EQ(Appelle("peutCorriger:to:with:", {I(0), I(1), S(u"a")}).EnEntier32(), 0);
    EXPECT_EQ(Appelle("reponseRecue").EnEntier32(), 0);
    EXPECT_EQ(Appelle("donneReponseEntier").EnEntier32(), 0);
    EXPECT_TRUE(envoyees.empty());
}

TEST_F(Relais, ApresArretPlusRienNePart)
{
    // Both fields are filled before the shutdown, so the zeros read below cannot come from fields
    // that were never set.
    proxy->maFinDoc = 26;
    proxy->maReponseRecue = true;
    Appelle("__shutdown");
    // The shutdown also empties the proxy's output function, which would otherwise go on pointing
    // at this fixture.
    EXPECT_FALSE(proxy->monFluxSortie);
    // 0 here, where the same message without a channel still gave 1: a stopped relay can be told
    // from one whose requests are lost.
    EXPECT_EQ(Appelle("synchronisePositions").EnEntier32(), 0);
    EXPECT_EQ(Appelle("donneFinDoc").EnEntier32(), 0);
    EXPECT_EQ(Appelle("reponseRecue").EnEntier32(), 0);
    // Nothing, and not the empty text that a running relay gives before it has any positions.
    EXPECT_EQ(Appelle("donneBloc:to:", {I(0), I(1)}).DonneGenre(), ValeurIPC::Genre::Rien);
    EXPECT_EQ(Appelle("donneTexteDuCourriel:", {S(u"T")}).DonneGenre(), ValeurIPC::Genre::Rien);
    EXPECT_TRUE(envoyees.empty());
}

// ---- The direct server.

class Direct : public ::testing::Test {
protected:
    // Builds the chain that the direct tests go through: a message to racine is answered by
    // editeur, which asks script over script.canal. By default the script answers within the send,
    // so each call is complete when it returns.
    void SetUp() override
    {
        editeur = std::make_shared<navigateur::EditeurDistant>(script.canal, "1-0", "ElvorinFirefox-1-0");
        // Set by hand because these tests do not go through Initialise. While it is true,
        // docEstMort answers 0.
        editeur->monEstVivant = true;
        racine = TexoMozillaInterface::CreeDirect(editeur, nullptr);
    }
    ValeurIPC Appelle(const std::string& selecteur, std::vector<ValeurIPC> arguments = {})
    {
        ValeurIPC resultat;
        std::string erreur;
        EXPECT_EQ(racine->Appelle(selecteur, arguments, {}, resultat, erreur), plat::StatutIPC::Reussi)
            << selecteur << ": " << erreur;
        return resultat;
    }
    int Entier(const std::string& selecteur, std::vector<ValeurIPC> arguments = {})
    {
        return Appelle(selecteur, std::move(arguments)).EnEntier32();
    }

    // Declared before the editor that uses its channel, so it is destroyed after it.
    essai::ScriptFactice script;
    std::shared_ptr<navigateur::EditeurDistant> editeur;
    std::shared_ptr<plat::ObjetIPC> racine;
};

TEST_F(Direct, LaSynchronisationLitLeTexteEtLesPositions)
{
    // Set in the script only: the server can know 3 and 5 only through the synchronisation.
    script.debutSel = 3;
    script.finSel = 5;
    EXPECT_EQ(Entier("synchronisePositions"), 1);
    // The channel's first request has number 1, and "fenetre" carries the window name given to the
    // editor. Later tests rely on this count.
    EXPECT_EQ(script.Derniere(), R"({"message":"_d54","fenetre":"1-0","numero":1})");
    // The text's 25 units, taken from the synchronisation's answer.
    EXPECT_EQ(Entier("donneFinDoc"), 25);
    EXPECT_EQ(Entier("donneDebutSelDsTexte"), 3);
    EXPECT_EQ(Entier("donneFinSelDsTexte"), 5);
    // The document is one box, whatever the position asked.
    for (int position : {0, 12, 25, 4000}) EXPECT_EQ(Entier("donnePosFinBoite:", {I(position)}), 25) << position;
    EXPECT_EQ(Entier("tailleBlocDeTexte"), -1);
    EXPECT_EQ(Appelle("donneListePosFinBoite").DonneGenre(), ValeurIPC::Genre::Rien);
}

TEST_F(Direct, LeBlocEstDemandeAuScript)
{
    Appelle("synchronisePositions");
    // Unlike the relay, which cuts the block out of the text it holds, this server sends a new
    // request, number 2 after the synchronisation.
    const ValeurIPC bloc = Appelle("donneBloc:to:", {I(12), I(17)});
    EXPECT_EQ(bloc.EnUtf16(), u"19ème");
    EXPECT_EQ(script.Derniere(), R"({"message":"DonneBloc","_d2I":12,"_d2W":17,"fenetre":"1-0","numero":2})");
    // An end beyond the text read at the last synchronisation: an empty
    // text, not asked.
    const std::size_t avant = script.requetes.size();
    // 26 is one past the 25 units read. The check uses the editor's stored end, so the script is
    // not disturbed; the unchanged request count proves it.
    const ValeurIPC vide = Appelle("donneBloc:to:", {I(12), I(26)});
    EXPECT_EQ(vide.DonneGenre(), ValeurIPC::Genre::Utf16);
    EXPECT_EQ(vide.EnUtf16(), u"");
    EXPECT_EQ(script.requetes.size(), avant);
    // A script that no longer answers: the block of the last
    // synchronisation.
    script.mode = essai::ScriptFactice::Mode::kJamais;
    // The request is recorded but gets no answer. The text kept from the synchronisation then
    // serves, and its units 0 to 2 are «Il».
    EXPECT_EQ(Appelle("donneBloc:to:", {I(0), I(2)}).EnUtf16(), u"Il");
}

TEST_F(Direct, UnCaractereHorsMacRomanRevientEnCode7)
{
    script.texte = u"Слово é";
    Appelle("synchronisePositions");
    // Seven units: five Cyrillic letters, a space and é. Each letter becomes one unit of code 7,
    // so the length and all positions stay right; the space and é exist in Mac Roman and pass
    // unchanged.
    const ValeurIPC bloc = Appelle("donneBloc:to:", {I(0), I(7)});
    EXPECT_EQ(bloc.EnUtf16(), std::u16string(u"\a\a\a\a\a é"));
}

TEST_F(Direct, LaCorrectionDeplaceLaFinParLaLongueurDuTexte)
{
    Appelle("synchronisePositions");
    ASSERT_EQ(Entier("donneFinDoc"), 25);
    // The script compares the range with the text expected there: 12 to 17 does hold «19ème», so
    // 1. The next call expects «20ème» at the same place and gets 0.
    EXPECT_EQ(Entier("peutCorriger:to:with:", {I(12), I(17), S(u"19ème")}), 1);
    EXPECT_EQ(Entier("peutCorriger:to:with:", {I(12), I(17), S(u"20ème")}), 0);
    // «19ème» (5 units) becomes «19e» (3): the delta given (+7) is wrong.
    EXPECT_EQ(Entier("corrigeDansTexteur:to:delta:with:", {I(12), I(17), I(7), S(u"19e")}), 1);
    // Number 4, after the synchronisation and two questions. As with the relay, the delta is not
    // sent.
    EXPECT_EQ(script.Derniere(), R"({"message":"_d7B","_d2I":12,"_d2W":17,"_d4d":"19e","fenetre":"1-0","numero":4})");
    EXPECT_EQ(script.texte, u"Il a vu son 19e carnet.");
    // 25 + 3 - 5 = 23, from the new text's length and the replaced range. Adding the delta
    // received would have given 32.
    EXPECT_EQ(Entier("donneFinDoc"), 23);
    // A range of the whole 32-bit span moves no end below 0.
    EXPECT_EQ(Entier("corrigeDansTexteur:to:delta:with:", {I(-INT32_MAX), I(INT32_MAX), I(0), S(u"x")}), 1);
    // The range is 4294967294 units wide, more than 32 bits hold, so the new end has to be worked
    // out in a wider type and kept from going below 0.
    EXPECT_GE(Entier("donneFinDoc"), 0);
}

TEST_F(Direct, LaSelectionEtLeRemplacement)
{
    Appelle("synchronisePositions");
    // 8 to 11 is «son». The editor keeps the new bounds itself, so the two reads that follow need
    // no synchronisation.
    EXPECT_EQ(Entier("selectionneIntervalle:to:", {I(8), I(11)}), 1);
    EXPECT_EQ(Entier("donneDebutSelDsTexte"), 8);
    EXPECT_EQ(Entier("donneFinSelDsTexte"), 11);
    // remplaceMot: carries no position: the script replaces its current selection, so this depends
    // on the selectionneIntervalle:to: above.
    EXPECT_EQ(Entier("remplaceMot:", {S(u"mon")}), 1);
    EXPECT_EQ(script.texte, u"Il a vu mon 19ème carnet.");
    // The selected text with its NUL unit: to − from + 1 units.
    EXPECT_EQ(Appelle("donneTexteSelectionnay:to:", {I(8), I(11)}).EnUtf16(), std::u16string(u"mon\0", 4));
    // One unit and its NUL. The length is passed to the expected string because a construction
    // from the pointer alone would stop at the NUL.
    EXPECT_EQ(Appelle("donneTexteSelectionnay:to:", {I(8), I(9)}).EnUtf16(), std::u16string(u"m\0", 2));
    // Never more units than the text read and its NUL.
    EXPECT_EQ(Appelle("donneTexteSelectionnay:to:", {I(20), I(40)}).EnUtf16(), std::u16string(u"rnet.\0", 6));
    EXPECT_EQ(Entier("selectionneApresRemplace:", {I(3)}), 1);
    // Number 7 shows who asks the script: the synchronisation, the selection, the replacement,
    // three text reads and this message. Reading the selection's bounds sent nothing.
    EXPECT_EQ(script.Derniere(), R"({"message":"_d7m","_d7j":3,"fenetre":"1-0","numero":7})");
    // The script's own line ending, where the relay answers "\r\n".
    EXPECT_EQ(Appelle("donneRetourDeCharriot").EnUtf16(), u"\n");
    EXPECT_EQ(Entier("permetsRetourDeCharriot"), 1);
    EXPECT_EQ(Appelle("donneSelection").DonneGenre(), ValeurIPC::Genre::Rien);
    // The relay gives the title held by its proxy; the direct server has none to give.
    EXPECT_EQ(Appelle("donneTitreDoc").DonneGenre(), ValeurIPC::Genre::Rien);
}

TEST_F(Direct, LaVieDuDocument)
{
    for (const char* s :
         {"initPourCorrecteur", "initPourOutils", "iTexteur", "suspends", "retourneAuTexteur", "rompsLienCorrecteur"})
        EXPECT_EQ(Entier(s), 1) << s;
    // These six messages are answered without asking the script.
    EXPECT_TRUE(script.requetes.empty());
    // rompsLienCorrecteur was among the messages above, so breaking that link leaves the document
    // alive. Breaking the one with the texteur, next, is what ends it.
    EXPECT_EQ(Entier("docEstMort"), 0);
    EXPECT_EQ(Entier("rompsLienTexteur"), 1);
    EXPECT_FALSE(editeur->monEstVivant);
    EXPECT_EQ(Entier("docEstMort"), 1);
    EXPECT_EQ(Entier("donneIdDocument"), 0);
}

// The server object still answers after __shutdown, with a fixed value for each kind of message:
// nothing for texts, 0 for positions, 1 for docEstMort and for commands.
TEST_F(Direct, SansEditeurApresShutdown)
{
    Appelle("synchronisePositions");
    Appelle("__shutdown");
    const std::size_t avant = script.requetes.size();
    // The same arguments go to all four selectors, whatever each one takes, since no editor is
    // left to use them.
    for (const char* s :
         {"donneBloc:to:", "donneTexteSelectionnay:to:", "donneRetourDeCharriot", "donneTexteDuCourriel:"})
        EXPECT_EQ(Appelle(s, {I(0), I(2)}).DonneGenre(), ValeurIPC::Genre::Rien) << s;
    for (const char* s :
         {"donneFinDoc", "donneDebutSelDsTexte", "donneFinSelDsTexte", "donnePosFinBoite:", "permetsRetourDeCharriot"})
        EXPECT_EQ(Entier(s, {I(0)}), 0) << s;
    EXPECT_EQ(Entier("docEstMort"), 1);
    // Commands give 1, even though nothing is done. The relay differs here: its
    // synchronisePositions gives 0 after a shutdown.
    for (const char* s : {"synchronisePositions", "selectionneIntervalle:to:", "corrigeDansTexteur:to:delta:with:",
                          "peutCorriger:to:with:", "remplaceMot:"})
        EXPECT_EQ(Entier(s, {I(0), I(1), I(0), S(u"x")}), 1) << s;
    // Counted from after the shutdown, so the first synchronisation is left out and any request
    // sent since would show.
    EXPECT_EQ(script.requetes.size(), avant);
}

TEST(EditeurDistant, UneReponseDUneAutreFonctionCompteCommeAucune)
{
    // A script answering every request with a text.
    navigateur::CanalComposant* lui = nullptr;
    // The callback hands its answer to this same channel through lui, which is null until it is
    // assigned below: no request may be sent before that.
    navigateur::CanalComposant canal(
        [&](const plat::ValeurPref& r) {
            plat::ValeurPref reponse =
                essai::ScriptFactice::Appel("EnregistreReponseChaine_c", {plat::ValeurPref::Chaine("1")});
            // With the request's own number on it, the answer does reach the waiting request. Only
            // its function is wrong, which is the case tested.
            reponse.Ajoute("numero", *r.Cherche("numero"));
            lui->Recoit(reponse);
            return true;
        },
        std::chrono::milliseconds(300));
    lui = &canal;
    navigateur::EditeurDistant editeur(canal, "1-0", "ElvorinFirefox-1-0");
    // The opening expects an integer. A text answer gives the same result as silence, and the
    // editor is not marked alive.
    EXPECT_EQ(editeur.Initialise(UniChaine(), "Correcteur"), navigateur::EditeurDistant::kEchecSansReponse);
    EXPECT_FALSE(editeur.monEstVivant);
    // Raised by hand since the opening failed, so that the calls below are tried on a living
    // editor.
    editeur.monEstVivant = true;
    editeur.maFinDoc = 9;
    EXPECT_FALSE(editeur.SynchronisePositions());
    // The 9 set before the call is still there: an answer of the wrong function must not overwrite
    // the positions already known.
    EXPECT_EQ(editeur.maFinDoc, 9);
    // The text "1" must not pass for the integer 1, which would mean yes here.
    EXPECT_FALSE(editeur.PeutCorriger(0, 2, UniChaine("Il", UniChaine::kCodageUTF8)));
    EXPECT_FALSE(editeur.PermetsRetourDeCharriot());
    // Where a text is expected it is taken.
    EXPECT_EQ(editeur.DonneRetourDeCharriot().Vue(), u"1");
}

TEST_F(Direct, UnNomDejaPrisLaisseLePremierServeurRepondre)
{
    // An array and not a pointer to a literal, because mkdtemp writes the directory's final name
    // over the X's.
    char modele[] = "/tmp/elvorin-direct-essai-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    ::setenv("XDG_RUNTIME_DIR", modele, 1);
    // The environment variable has to be set before this first start, so that both servers and the
    // connections below use the fresh directory.
    auto premier = TexoMozillaInterface::DemarreServeurTexteMozilla(editeur, "ElvorinFirefox-1-0", nullptr);
    ASSERT_NE(premier, nullptr);
    auto autre = std::make_shared<navigateur::EditeurDistant>(script.canal, "2-0", "ElvorinFirefox-1-0");
    auto second = TexoMozillaInterface::DemarreServeurTexteMozilla(autre, "ElvorinFirefox-1-0", nullptr);
    // Null and no takeover: the name stays with the first server, and a caller must be ready to
    // get no server.
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(premier->Nom(), "ElvorinFirefox-1-0");
    EXPECT_NE(plat::ConnexionIPC::Connecte("ElvorinFirefox-1-0"), nullptr);
    // Ownership goes to the stopping function, so premier must not be used after this. The failed
    // connection that follows shows that the name no longer answers.
    TexoMozillaInterface::ArreteServeurTexteMozilla(std::move(premier));
    EXPECT_EQ(plat::ConnexionIPC::Connecte("ElvorinFirefox-1-0"), nullptr);
    std::filesystem::remove_all(modele);
}

}  // namespace
