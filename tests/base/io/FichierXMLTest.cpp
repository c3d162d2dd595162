/*
 * Exercises the XML class in its two modes, chosen by the boolean given on opening: true reads
 * node after node, false writes. Lis moves the reader forward and answers 1 for a node, 0 at the
 * end and -1 on an error or when not reading; the DonneXxx calls then describe the current node.
 * XPath queries look at the whole document and leave the reader where it was. The written file is
 * read back through the same class, and the last tests cover entities and input that cannot be
 * read.
 */
#include "base/io/FichierXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using outils_fichiers::DossierTemporaire;
using outils_fichiers::EcrisFichier;
using outils_fichiers::LisFichier;

UniChaine U(const std::string& s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// Turns the result list into a vector of UTF-8 strings, which the test macros can compare and
// print.
std::vector<std::string> Tous(const bdx::ListeT<UniChaine>& liste)
{
    std::vector<std::string> v;
    for (unsigned long i = 0; i < liste.DonneTaille(); ++i) v.push_back(Utf8(liste[i]));
    return v;
}

TEST(FichierXML, RacineVideEnUneBalise)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "v.xml", "<?xml version=\"1.0\"?>\n<racine/>\n");
    bdx::FichierXML f(U(tmp / "v.xml"), true);
    ASSERT_TRUE(f.EstOuvert());
    // The XML declaration and the white space around the root produce no node, so the first move
    // lands on the root and the next one meets the end.
    EXPECT_EQ(f.Lis(), 1);
    EXPECT_EQ(f.DonneTypeNoeud(), 1);
    EXPECT_TRUE(f.EstElementVide());
    EXPECT_EQ(Utf8(f.DonneNom()), "racine");
    // An element written as one tag has no end-tag node. Code that waits for type 15 must ask
    // EstElementVide first.
    EXPECT_EQ(f.Lis(), 0);
    f.Ferme();
    EXPECT_FALSE(f.EstOuvert());
    f.Ferme();  // nothing
}

TEST(FichierXML, NomsValeursAttributsEtTexte)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "t.xml",
                 "<corpus nom=\"Récits\">\n"
                 "  <texte id=\"1\">avant <b>gras</b> après</texte>\n"
                 "  <texte id=\"2\">seul</texte>\n"
                 "</corpus>\n");
    bdx::FichierXML f(U(tmp / "t.xml"), true);
    ASSERT_EQ(f.Lis(), 1);
    EXPECT_EQ(Utf8(f.DonneAttribut(U("nom"))), "Récits");
    // A missing attribute gives an empty text and no error.
    EXPECT_TRUE(f.DonneAttribut(U("absent")).EstVide());
    EXPECT_GE(f.DonneNoLigne(), 1);  // the parser reads ahead
    // The type is tested as well as the name because an end tag carries the same name as its start
    // tag.
    while (f.Lis() == 1 && !(f.DonneTypeNoeud() == 1 && Utf8(f.DonneNom()) == "texte")) {
    }
    EXPECT_EQ(Utf8(f.DonneAttribut(U("id"))), "1");
    // This call and the next one leave the reader on the start tag, while DonneTexte moves it to
    // the end tag. DonneTexte therefore has to come last, or the two markup calls would no longer
    // apply to the whole element.
    EXPECT_EQ(Utf8(f.DonneXMLContenu()), "avant <b>gras</b> après");
    EXPECT_EQ(Utf8(f.DonneXMLNoeud()), "<texte id=\"1\">avant <b>gras</b> après</texte>");
    EXPECT_EQ(Utf8(f.DonneTexte()), "avant gras après");
    EXPECT_EQ(f.DonneTypeNoeud(), 15);  // stopped on the element's own end tag
    EXPECT_EQ(Utf8(f.DonneNom()), "texte");
    EXPECT_EQ(f.Lis(), 1);
    EXPECT_EQ(f.DonneTypeNoeud(), 14);  // white space between the elements
    // The line feed after the end tag and the two spaces that indent the next element.
    EXPECT_EQ(Utf8(f.DonneValeur()), "\n  ");
}

TEST(FichierXML, RequetesXPath)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "x.xml", "<livre><item n=\"1\">un</item><autre/><item n=\"2\">deux</item></livre>");
    bdx::FichierXML f(U(tmp / "x.xml"), true);
    ASSERT_EQ(f.Lis(), 1);
    // Elements come back as markup with their tags, in document order, including those the reader
    // has not reached yet.
    EXPECT_EQ(Tous(f.EvalueXPath(U("/livre/item"))),
              (std::vector<std::string>{"<item n=\"1\">un</item>", "<item n=\"2\">deux</item>"}));
    EXPECT_EQ(Tous(f.EvalueXPath(U("//item[@n='2']/text()"))), (std::vector<std::string>{"deux"}));
    // A relative path starts from the document, not from the element the reader is on; from
    // "livre" itself there would be no "livre" child to find.
    EXPECT_EQ(Tous(f.EvalueXPath(U("livre/autre"))), (std::vector<std::string>{"<autre/>"}));
    EXPECT_TRUE(Tous(f.EvalueXPath(U("count(//item)"))).empty());  // not a node set
    EXPECT_TRUE(Tous(f.EvalueXPath(U("//absent"))).empty());
    EXPECT_TRUE(Tous(f.EvalueXPath(U("///"))).empty());  // a malformed expression
    // Two attributes match and the first is returned, in serialised form: a leading space, the
    // name and the quoted value.
    EXPECT_EQ(Utf8(f.DonnePremierResultatXPath(U("//item/@n"))), " n=\"1\"");
    EXPECT_TRUE(f.DonnePremierResultatXPath(U("//absent")).EstVide());
    // The reader goes on after the queries.
    EXPECT_EQ(f.Lis(), 1);
    // The reader was on "livre" before the queries, and its next node is still the first "item".
    EXPECT_EQ(Utf8(f.DonneNom()), "item");
}

TEST(FichierXML, EcritureIndenteeRelueEgale)
{
    DossierTemporaire tmp;
    {
        bdx::FichierXML f;
        ASSERT_GE(f.Ouvre(U(tmp / "e.xml"), false), 0);
        EXPECT_GE(f.CommenceElement(U("corpus")), 0);
        // The attribute must follow the start of the element directly, before any comment, text or
        // child closes the start tag.
        EXPECT_GE(f.EcrisAttribut(U("nom"), U("Récits & contes")), 0);
        EXPECT_GE(f.CommenceCommentaire(), 0);
        EXPECT_GE(f.EcrisTexte(U("note")), 0);
        EXPECT_GE(f.TermineCommentaire(), 0);
        EXPECT_GE(f.EcrisElement(U("texte"), U("l’été <chaud>")), 0);
        EXPECT_GE(f.CommenceInstruction(U("traitement")), 0);
        EXPECT_GE(f.TermineInstruction(), 0);
        // "corpus" is still open at this point too, so closing the file has two end tags to write.
        // The successful rereading below depends on it.
        EXPECT_GE(f.CommenceElement(U("ouvert")), 0);  // closed by Ferme
        EXPECT_EQ(f.Lis(), -1);                        // not reading
    }
    std::string contenu = LisFichier(tmp / "e.xml");
    // rfind limited to position 0 tests that the content begins with this declaration, without
    // searching the rest.
    EXPECT_EQ(contenu.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << contenu;
    EXPECT_NE(contenu.find("\n <texte>"), std::string::npos) << contenu;  // indented

    bdx::FichierXML relu(U(tmp / "e.xml"), true);
    ASSERT_EQ(relu.Lis(), 1);
    EXPECT_EQ(Utf8(relu.DonneNom()), "corpus");
    EXPECT_EQ(Utf8(relu.DonneAttribut(U("nom"))), "Récits & contes");
    // Text found by XPath is serialised, so the signs stay escaped as &lt; and &gt;, whereas
    // DonneAttribut above returns the decoded "&".
    EXPECT_EQ(Tous(relu.EvalueXPath(U("/corpus/texte/text()"))), (std::vector<std::string>{"l’été &lt;chaud&gt;"}));
    EXPECT_EQ(Utf8(relu.DonnePremierResultatXPath(U("//comment()"))), "<!--note-->");
    std::vector<std::string> noms;
    while (relu.Lis() == 1) {
        if (relu.DonneTypeNoeud() == 1) noms.push_back(Utf8(relu.DonneNom()));
    }
    // "corpus" is absent because the reader already stood on it. The comment and the instruction
    // are passed over, as their type is not 1.
    EXPECT_EQ(noms, (std::vector<std::string>{"texte", "ouvert"}));
}

TEST(FichierXML, EntitesLocalesOuiFichiersEtReseauNon)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "secret.txt", "SECRET");
    EcrisFichier(tmp / "lettres.dtd", "<!ENTITY eacute \"é\">\n");
    // An entity of a local DTD is substituted.
    EcrisFichier(tmp / "dtd.xml", "<!DOCTYPE r SYSTEM \"lettres.dtd\"><r>caf&eacute;</r>");
    {
        bdx::FichierXML f(U(tmp / "dtd.xml"), true);
        ASSERT_EQ(f.Lis(), 1);
        // The DTD is named by a relative path and is found next to the document, not in the
        // working directory of the test.
        EXPECT_EQ(Utf8(f.DonneTexte()), "café");
    }
    // An external entity of the content is never loaded.
    EcrisFichier(tmp / "xxe.xml",
                 "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + (tmp / "secret.txt") + "\">]><r>a&x;b</r>");
    {
        bdx::FichierXML f(U(tmp / "xxe.xml"), true);
        std::string tout;
        while (f.Lis() == 1) {
            // Both the value and the markup of every node are gathered, so the content of the
            // other file would be found whichever way it came in.
            tout += Utf8(f.DonneValeur());
            tout += Utf8(f.DonneXMLNoeud());
        }
        EXPECT_EQ(tout.find("SECRET"), std::string::npos);
    }
    // Nothing is fetched from the network.
    EcrisFichier(tmp / "reseau.xml", "<!DOCTYPE r SYSTEM \"http://127.0.0.1:9/x.dtd\"><r>ok</r>");
    {
        bdx::FichierXML f(U(tmp / "reseau.xml"), true);
        std::string tout;
        int r;
        while ((r = f.Lis()) == 1) tout += Utf8(f.DonneValeur());
        EXPECT_EQ(tout, "ok");
    }
}

TEST(FichierXML, FichiersAbsentsOuMalFormes)
{
    DossierTemporaire tmp;
    bdx::FichierXML absent;
    EXPECT_LT(absent.Ouvre(U(tmp / "absent.xml"), true), 0);
    EXPECT_FALSE(absent.EstOuvert());
    // After a failed opening the object can still be used: moves and writes answer -1, texts and
    // lists are empty, and Ferme does nothing harmful.
    EXPECT_EQ(absent.Lis(), -1);
    EXPECT_TRUE(absent.DonneNom().EstVide());
    EXPECT_TRUE(Tous(absent.EvalueXPath(U("/"))).empty());
    EXPECT_EQ(absent.EcrisTexte(U("x")), -1);
    absent.Ferme();

    bdx::FichierXML dossier;
    // The parent folder does not exist, and writing does not create it.
    EXPECT_LT(dossier.Ouvre(U(tmp / "non/existant.xml"), false), 0);

    EcrisFichier(tmp / "mal.xml", "<a><b></a>");
    bdx::FichierXML mal(U(tmp / "mal.xml"), true);
    int r;
    // Opening a malformed document is not where the error shows; it comes from Lis once the wrong
    // end tag is reached. The loop keeps the last result to tell this -1 from the 0 of a normal
    // end.
    while ((r = mal.Lis()) == 1) {
    }
    EXPECT_EQ(r, -1);
}

}  // namespace
