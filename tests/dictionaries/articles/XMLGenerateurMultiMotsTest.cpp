// The multi-word results article: its header, results, lists and elements,
// the order of elements and results, the resemblance ranks, the link
// identifiers and the title count.
#include "dictionaries/articles/XMLGenerateurMultiMots.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "settings/PrefsEnMemoire.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace {

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;
using multimots::Element;
using multimots::ListeMultiMots;
using multimots::ResultatMultiMots;

// Sets the fields most tests need; sub-type, priority, spans and source are filled in afterwards
// by the tests that use them. The category given here is the long one, written as categ.
Element Elt(std::uint8_t type, const char* texte, std::uint32_t lexie = 0, const char* id = "",
            const char* categorie = "")
{
    Element e;
    e.monType = type;
    e.maChaine = U(texte);
    e.monNoLexie = lexie;
    e.monId = U(id);
    e.maCategorieLongue = U(categorie);
    return e;
}

// The key goes into an ordered set, so a test must finish filling it before the call: changing its
// own element later would not reach the result.
ResultatMultiMots Resultat(std::uint32_t cardinalite, const Element& cle)
{
    ResultatMultiMots r;
    r.maCardinalite = cardinalite;
    r.mesElements.insert(cle);
    return r;
}

// The encyclopedia setting of the test, the previous settings put back.
class Encyclopedie {
public:
    // The previous instance is saved before the constructor body installs the new one. The global
    // then points into this object, so the guard must be declared before the article is generated
    // and must live until that is done.
    explicit Encyclopedie(bool permise) : monAvant(Prefs::DonneInstance())
    {
        mesPrefs.accesWikipedia.accesPermis = permise ? 1 : 0;
        Prefs::MetsInstance(&mesPrefs);
    }
    // Runs before mesPrefs is destroyed, so the global does not keep pointing at a dead member.
    ~Encyclopedie() { Prefs::MetsInstance(monAvant); }

private:
    PrefsEnMemoire mesPrefs;
    Prefs* monAvant;
};

// Counts occurrences, moving on by one character after each match, so overlapping ones count too:
// "aa" is found twice in "aaa".
int Compte(const std::string& texte, const std::string& motif)
{
    int n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
    return n;
}

TEST(XMLGenerateurMultiMots, NoResultsHeaderWithCountZeroResourcesAndAddWord)
{
    Encyclopedie permise(true);
    XMLGenerateurMultiMots g(U("chat noir"));
    const std::string a = Utf8(g.GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<entete type=\"multimot\" nb=\"0\""), std::string::npos) << a;
    EXPECT_EQ(a.find("<multimots>"), std::string::npos);
    EXPECT_NE(a.find("type=\"autres_ressources\""), std::string::npos) << a;
    // The query is percent-encoded in the attributes, "chat%20noir", while the text of the
    // add-word element keeps its space.
    EXPECT_NE(a.find("<wikipedia graphie=\"chat%20noir\"/>\n"), std::string::npos) << a;
    EXPECT_NE(a.find("<ajoutmot id=\"ajout_chat%20noir\">chat noir</ajoutmot>\n"), std::string::npos) << a;
    EXPECT_EQ(a.find("recherche_eclair"), std::string::npos);
    // The add-word block follows the resources block, then the work closes.
    EXPECT_LT(a.find("autres_ressources"), a.find("<ajoutmot"));
    EXPECT_LT(a.find("</ajoutmot>"), a.find("</ouvrage>"));
}

TEST(XMLGenerateurMultiMots, ResourcesOnlyWhenAllowedAndNotInFlashMode)
{
    struct Cas {
        bool permise;
        bool eclair;
        bool ressources;
    };
    // The resources block needs both conditions: access allowed and no flash search. The add-word
    // block is expected in all three cases.
    for (const Cas& c : {Cas{true, false, true}, Cas{false, false, false}, Cas{true, true, false}}) {
        // Built inside the loop, so the former settings are back before the next case starts.
        Encyclopedie e(c.permise);
        XMLGenerateurMultiMots g(U("pomme terre"));
        g.monEstRechercheEclair = c.eclair;
        const std::string a = Utf8(g.GenereArticle());
        EXPECT_TRUE(BienForme(a)) << a;
        EXPECT_EQ(a.find("<wikipedia") != std::string::npos, c.ressources) << a;
        EXPECT_NE(a.find("<ajoutmot"), std::string::npos);
    }
}

TEST(XMLGenerateurMultiMots, FlashModeMarkJustBeforeTheHeaderEnd)
{
    Encyclopedie permise(true);
    XMLGenerateurMultiMots g(U("le chat dort"));
    g.monEstRechercheEclair = true;
    const std::string a = Utf8(g.GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    // The closing tag is part of the expected string, which fixes the mark as the last thing in
    // the header. It is an empty element, so its name occurs once, where an opening and closing
    // pair would count as two.
    EXPECT_NE(a.find("<recherche_eclair/></entete>\n"), std::string::npos) << a;
    EXPECT_EQ(Compte(a, "recherche_eclair"), 1);
}

TEST(XMLGenerateurMultiMots, AmpersandEscapedForEachPlace)
{
    Encyclopedie permise(true);
    XMLGenerateurMultiMots g(U("pain & beurre"));
    const std::string a = Utf8(g.GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    // One ampersand, three results. The encyclopedia link percent-encodes it as %26. The add-word
    // id encodes the spaces but writes the ampersand as an entity. The add-word text is escaped
    // twice, so an XML reader gets back "pain &amp; beurre" as text.
    EXPECT_NE(a.find("<wikipedia graphie=\"pain%20%26%20beurre\"/>"), std::string::npos) << a;
    EXPECT_NE(a.find("<ajoutmot id=\"ajout_pain%20&amp;%20beurre\">pain &amp;amp; beurre</ajoutmot>"),
              std::string::npos)
        << a;
}

TEST(XMLGenerateurMultiMots, QueryMarkupStaysText)
{
    Encyclopedie permise(true);
    // Queries that would break the document if copied as they are: an unclosed tag, a complete
    // tag, both kinds of quotes, a ready-made entity, and a reference to a control character that
    // XML 1.0 does not admit.
    for (const char* q : {"a <b c", "<i>x</i> y", "\"q\" 'r' > s", "x &lt; y", "&#1; z"}) {
        XMLGenerateurMultiMots g(U(q));
        const std::string a = Utf8(g.GenereArticle());
        EXPECT_TRUE(BienForme(a)) << q << "\n" << a;
        EXPECT_EQ(a.find("<i>"), std::string::npos) << a;
    }
}

TEST(XMLGenerateurMultiMots, ResultsListsAndElements)
{
    Encyclopedie interdite(false);
    XMLGenerateurMultiMots g(U("pomme terre"));
    // Elements and lists number their kinds differently. Element kind 2 and list kind 4 are both
    // written "synonyme"; element kind 5 and list kind 2 are both written "definition". The
    // sub-type 1 gives the sous_type and etiquette of the synonym case.
    Element cle = Elt(2, "pomme de terre");
    cle.monSousType = 1;
    ResultatMultiMots r = Resultat(2, cle);
    ListeMultiMots l;
    l.monType = 4;
    l.monSousType = 1;
    // The spaces of this identifier come out as %20 in the id attribute.
    Element patate = Elt(1, "patate", 77, "synonyme_77_pomme de terre", "nom");
    patate.maCategorieCourte = U("n.");
    l.mesElements.insert(patate);
    r.mesListes.push_back(l);
    ListeMultiMots d;
    d.monType = 2;
    Element def = Elt(5, "Tubercule de la terre.", 77, "definition_77_0_12");
    // The key is a start and a length in the text: in "Tubercule de la terre." the word "terre"
    // takes positions 16 to 20. The value 0 asks for highlighting, where 1 asks for masking.
    def.mesSurlignements[{16, 5}] = 0;
    d.mesElements.insert(def);
    r.mesListes.push_back(d);
    g.mesResultats.push_back(r);
    // A result with cardinality 0 is still written as a result.
    g.mesResultats.push_back(Resultat(0, Elt(1, "terre", 12, "", "nom")));
    const std::string a = Utf8(g.GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    // The header says 1 although two results are written, one of them with cardinality 0. It is
    // also not the title count checked at the end, which adds the cardinalities: 2 + 0 = 2.
    EXPECT_NE(a.find("<entete type=\"multimot\" nb=\"1\""), std::string::npos) << a;
    EXPECT_NE(a.find("<multimots><resultat_multimots cardinalitay=\"2\"><liste_elements_multimots>"
                     "<element_multimots type=\"synonyme\" sous_type=\"synonyme\" etiquette=\"synonyme\" id=\"\">"
                     "<chaine>pomme de terre</chaine>\n</element_multimots>\n</liste_elements_multimots>\n"
                     "<liste_multimots type=\"synonyme\" sous_type=\"synonyme\" etiquette=\"synonyme\">"
                     "<liste_elements_multimots><element_multimots type=\"mot\" "
                     "id=\"synonyme_77_pomme%20de%20terre\"><chaine>patate</chaine>\n<categ>nom</categ>\n"
                     "<categ_courte>n.</categ_courte>\n</element_multimots>\n</liste_elements_multimots>\n"
                     "</liste_multimots>\n"),
              std::string::npos)
        << a;
    // A list without a sub-type has no sous_type attribute, and its label is the plural
    // "Définitions".
    EXPECT_NE(a.find("<liste_multimots type=\"definition\" etiquette=\"Définitions\"><liste_elements_multimots>"
                     "<element_multimots type=\"definition\" id=\"definition_77_0_12\"><chaine>Tubercule de la "
                     "<surlignay>terre</surlignay>.</chaine>\n</element_multimots>\n"),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("<resultat_multimots cardinalitay=\"0\">"), std::string::npos);
    EXPECT_NE(a.find("</resultat_multimots>\n</multimots>\n"), std::string::npos);
    EXPECT_EQ(DonneNombreResultatsMultiMots(g), 2u);
}

TEST(XMLGenerateurMultiMots, FixedCategoriesSpansAndSource)
{
    XMLGenerateurMultiMots g(U("x"));
    struct Cas {
        std::uint8_t type;
        const char* attendu;
    };
    // These kinds impose their own category: the "nom" passed in below is replaced by the fixed
    // wording.
    for (const Cas& c : {Cas{3, "<categ>locution</categ>\n<categ_courte>locution</categ_courte>\n"},
                         Cas{4, "<categ>construction à proscrire</categ>\n"},
                         Cas{8, "<categ>cooccurrence</categ>\n<categ_courte>cooccurrence</categ_courte>\n"}}) {
        // A generator per case, because the text accumulates in it. g stays untouched for the
        // exact comparison further down.
        XMLGenerateurMultiMots h(U("x"));
        h.EcrisElementMultiMots(Elt(c.type, "t", 0, "", "nom"));
        EXPECT_NE(Utf8(h.DonneTexte()).find(c.attendu), std::string::npos) << Utf8(h.DonneTexte());
    }
    // Positions count the raw text, tags included: "chat" is 3 to 6, the opening tag 13 to 15,
    // "noir" 26 to 29, and the length is 31. The span 5 to 8 therefore meets "chat", 12 to 15
    // takes in the tag, and 40 lies beyond the text. The masked word becomes one asterisk per
    // letter.
    Element ex = Elt(5, "Un chat & un <i>chien</i> noir.", 3, "combinatoire_3_chat_9");
    ex.mesSurlignements[{3, 4}] = 0;   // chat
    ex.mesSurlignements[{5, 4}] = 0;   // overlaps: left out
    ex.mesSurlignements[{12, 4}] = 0;  // cuts into the tag: left out
    ex.mesSurlignements[{26, 4}] = 1;  // noir, masked
    ex.mesSurlignements[{40, 3}] = 0;  // past the end: left out
    // The ampersand of the author is escaped, whereas the italics of the work remain markup.
    ex.monAuteur = U("Hugo & fils");
    ex.monOeuvre = U("Les <i>Misérables</i>");
    ex.monUrl = U("http://a.b/?x=1&y=\"2\"");
    g.EcrisElementMultiMots(ex);
    const std::string a = Utf8(g.DonneTexte());
    // The whole text is compared, so a left-out span that leaked into the output would show. The
    // link is computed with the same escaping method the strings offer, with the ampersand as an
    // extra character to encode.
    EXPECT_EQ(a,
              "<element_multimots type=\"definition\" id=\"combinatoire_3_chat_9\"><chaine>Un "
              "<surlignay>chat</surlignay> &amp; un <i>chien</i> ****.</chaine>\n<source_citation><auteur>Hugo "
              "&amp; fils</auteur>\n<oeuvre>Les <i>Misérables</i></oeuvre>\n<url lien=\"" +
                  Utf8(U("http://a.b/?x=1&y=\"2\"").DonneChaineEchappayPourcent(UniChaine(), U("&"))) +
                  "\"/>\n</source_citation>\n</element_multimots>\n")
        << a;
    // The ampersand inside the link must not survive in raw form.
    EXPECT_EQ(a.find("&y"), std::string::npos);
}

TEST(XMLGenerateurMultiMots, CopyKeepsResultsAndFlags)
{
    XMLGenerateurMultiMots g(U("chat noir"));
    g.mesResultats.push_back(Resultat(2, Elt(8, "chat noir")));
    g.monEstVedetteVoisine = true;
    g.monEstRechercheEclair = true;
    XMLGenerateurMultiMots copie(g);
    EXPECT_EQ(Utf8(copie.DonneVedette()), "chat noir");
    ASSERT_EQ(copie.mesResultats.size(), 1u);
    EXPECT_TRUE(copie.monEstVedetteVoisine);
    EXPECT_TRUE(copie.monEstRechercheEclair);
    // Equal articles show that the copy carries what generation reads, beyond the members checked
    // one by one above.
    EXPECT_EQ(Utf8(copie.GenereArticle()), Utf8(g.GenereArticle()));
    // A new generator starts with both flags off, so the true values in the copy can come only
    // from the original.
    XMLGenerateurMultiMots neuf(U("q"));
    EXPECT_FALSE(neuf.monEstVedetteVoisine);
    EXPECT_FALSE(neuf.monEstRechercheEclair);
}

TEST(ElementMultiMots, OrderAndEquivalence)
{
    // Another lexeme but a kind 3 to 8 and equal text, label, kind and
    // relation: the same item, added once.
    for (std::uint8_t type = 3; type <= 8; ++type) {
        // The set refuses the second element because the lexeme number plays no part for these
        // kinds.
        multimots::EnsembleElements s;
        s.insert(Elt(type, "pomme de terre", 10, "", "nom"));
        s.insert(Elt(type, "pomme de terre", 11, "", "nom"));
        EXPECT_EQ(s.size(), 1u) << int(type);
        EXPECT_TRUE(multimots::ElementsEquivalents(Elt(type, "a", 1), Elt(type, "a", 2)));
    }
    // Words of two lexemes are two items, the lower number first.
    multimots::EnsembleElements mots;
    // Inserted in descending order on purpose: finding 10 first shows that the set sorts by lexeme
    // when all else is equal.
    mots.insert(Elt(1, "pomme", 11));
    mots.insert(Elt(1, "pomme", 10));
    ASSERT_EQ(mots.size(), 2u);
    EXPECT_EQ(mots.begin()->monNoLexie, 10u);
    EXPECT_FALSE(multimots::ElementsEquivalents(Elt(1, "a", 1), Elt(1, "a", 2)));
    // Texts differing by case only: the same place, whatever else differs.
    EXPECT_FALSE(multimots::PrecedeElement(Elt(1, "Pomme", 1), Elt(2, "pomme", 9)));
    // False in both directions means a tie in the order. Equivalence is stricter: the next check
    // tells the same two texts apart by case.
    EXPECT_FALSE(multimots::PrecedeElement(Elt(2, "pomme", 9), Elt(1, "Pomme", 1)));
    EXPECT_FALSE(multimots::ElementsEquivalents(Elt(1, "Pomme", 1), Elt(1, "pomme", 1)));
    // Then the label, the kind, the relation.
    EXPECT_TRUE(multimots::PrecedeElement(Elt(1, "chat", 5), Elt(1, "chien", 1)));
    // Each pair from here on sets a lower key against a higher one. "adj." precedes "nom" although
    // its kind is 5 against 1, and kind 1 precedes kind 2 although its lexeme is 9 against 1.
    EXPECT_TRUE(multimots::PrecedeElement(Elt(5, "a", 1, "", "adj."), Elt(1, "a", 1, "", "nom")));
    EXPECT_TRUE(multimots::PrecedeElement(Elt(1, "a", 9), Elt(2, "a", 1)));
    Element s1 = Elt(2, "a");
    Element s4 = Elt(2, "a");
    s1.monSousType = 1;
    s4.monSousType = 4;
    EXPECT_TRUE(multimots::PrecedeElement(s1, s4));
    EXPECT_FALSE(multimots::ElementsEquivalents(s1, s4));
}

TEST(ElementMultiMots, DebuggingDump)
{
    ResultatMultiMots r = Resultat(1, Elt(1, "chat", 12, "", "nom"));
    ListeMultiMots l;
    l.monType = 2;
    l.mesElements.insert(Elt(5, "Un félin.", 12));
    // Inserted second but printed first, as the dump follows the order of the set.
    l.mesElements.insert(Elt(5, "Animal.", 12));
    r.mesListes.push_back(l);
    // The sub-type 1 is not printed: this list appears as 4 with empty braces. In the same way, an
    // element with no category prints nothing for it, not even an empty field.
    r.mesListes.push_back(ListeMultiMots{4, 1, {}});
    std::ostringstream o;
    o << r;
    EXPECT_EQ(o.str(),
              "ResultatMultiMots({Element(1,chat,nom,12)}, ListeMultiMots(2 {Element(5,Animal.,12),Element(5,Un "
              "félin.,12)}),ListeMultiMots(4 {}))");
}

TEST(ResultatsMultiMots, ResemblanceRanks)
{
    struct Cas {
        const char* requete;
        const char* texte;
        int rang;
    };
    // A lower rank is a closer match. Ranks 1 to 3 compare the whole text: exactly, ignoring case,
    // then ignoring accents too. Ranks 4 to 6 look for the query inside the text in the same three
    // ways. Rank 7 is for several words found in order with others between them, and 100 for
    // nothing found.
    const Cas cas[] = {
        {"pomme", "pomme", 1},
        {"pomme", "Pomme", 2},
        {"eleve", "Élève", 3},
        {"pomme", "la pomme verte", 4},
        {"pomme", "Pomme de terre", 5},
        {"eleve", "un Élève", 6},
        {"pomme terre", "pomme de terre", 7},
        {"terre pomme", "pomme de terre", 9},  // both present, not in order
        {"pomme chat", "pomme de terre", 8},
        {"chat chien", "pomme de terre", 100},
        {"pom", "pomme", 100},  // a word must be whole
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DonneRangRessemblance(U(c.requete), U(c.texte)), c.rang) << c.requete << " / " << c.texte;
}

TEST(ResultatsMultiMots, ResultOrder)
{
    const UniChaine pomme = U("pomme");
    const ResultatMultiMots terre = Resultat(1, Elt(3, "Pomme de terre"));
    const ResultatMultiMots seule = Resultat(1, Elt(1, "pomme", 4));
    // For the query "pomme", the text "pomme" has rank 1 and "Pomme de terre" rank 5, so the lower
    // rank goes first; the next line checks the reverse.
    EXPECT_TRUE(CompareResultatsMultiMots(pomme, seule, terre));
    EXPECT_FALSE(CompareResultatsMultiMots(pomme, terre, seule));
    // More query words first, whatever the texts.
    EXPECT_TRUE(CompareResultatsMultiMots(pomme, Resultat(2, Elt(1, "zèbre")), seule));
    // Equal ranks: the higher priority first, then the element order.
    Element haute = Elt(1, "chat", 1);
    Element basse = Elt(1, "chien", 2);
    basse.maPriorite = 1;
    haute.maPriorite = 2;
    // Neither text contains "pomme", so both rank 100 and the priority decides, 2 before 1.
    EXPECT_TRUE(CompareResultatsMultiMots(pomme, Resultat(1, haute), Resultat(1, basse)));
    EXPECT_TRUE(CompareResultatsMultiMots(pomme, Resultat(1, Elt(1, "chat", 1)), Resultat(1, Elt(1, "chien", 1))));
    // Equal items: neither first.
    EXPECT_FALSE(CompareResultatsMultiMots(pomme, Resultat(1, Elt(3, "a", 1)), Resultat(1, Elt(3, "a", 2))));
    // A result without elements can be compared, and it does not go first.
    EXPECT_FALSE(CompareResultatsMultiMots(pomme, ResultatMultiMots{}, Resultat(0, Elt(1, "a"))));
}

TEST(ResultatsMultiMots, IdentifiersKindAndPieces)
{
    struct Cas {
        const char* id;
        int genre;
        std::vector<std::string> pieces;
    };
    // The first piece chooses the kind and must match as a whole: "locution" gives 4 and
    // "locutionfautive" 5. The rest is split at underscores, so spaces stay inside a piece, and
    // %20 is not decoded. An unknown word gives kind 0 but still returns its pieces; "mot" with
    // nothing after it also gives 0.
    const Cas cas[] = {
        {"mot_123_chat", 2, {"123", "chat"}},
        {"defduneloc_77_2_15_16", 9, {"77", "2", "15", "16"}},
        {"defdunelocfautive_7_0_1", 10, {"7", "0", "1"}},
        {"locutionfautive_5_à l’envi", 5, {"5", "à l’envi"}},
        {"locution_5_pomme de terre", 4, {"5", "pomme de terre"}},
        {"ajout_chat%20noir", 1, {"chat%20noir"}},
        {"combinatoire_3_chat_9", 3, {"3", "chat", "9"}},
        {"synonyme_77_pomme de terre", 6, {"77", "pomme de terre"}},
        {"antonyme_8_x", 7, {"8", "x"}},
        {"definition__12__3_", 8, {"12", "3"}},  // empty pieces dropped
        {"autre_1_2", 0, {"1", "2"}},
        {"mot", 0, {}},
        {"", 0, {}},
    };
    for (const Cas& c : cas) {
        // Both outputs start with leftover values, so the cases expecting 0 or no pieces prove
        // that the call resets them.
        std::uint8_t genre = 99;
        std::vector<UniChaine> pieces{U("reste")};
        AnalyseIdMultiMots(U(c.id), genre, pieces);
        EXPECT_EQ(genre, c.genre) << c.id;
        std::vector<std::string> lues;
        for (const UniChaine& p : pieces) lues.push_back(Utf8(p));
        EXPECT_EQ(lues, c.pieces) << c.id;
    }
}

TEST(ResultatsMultiMots, TitleCountSumsCardinalities)
{
    XMLGenerateurMultiMots g(U("a b c"));
    EXPECT_EQ(DonneNombreResultatsMultiMots(g), 0u);
    g.mesResultats.push_back(Resultat(0, Elt(1, "a")));
    g.mesResultats.push_back(Resultat(0, Elt(1, "b")));
    // Two results are present but the sum is 0, so the count is not the number of results. The two
    // added below bring it to 3 + 2 = 5.
    EXPECT_EQ(DonneNombreResultatsMultiMots(g), 0u);
    g.mesResultats.push_back(Resultat(3, Elt(8, "a b c")));
    g.mesResultats.push_back(Resultat(2, Elt(8, "a b")));
    EXPECT_EQ(DonneNombreResultatsMultiMots(g), 5u);
}

}  // namespace
