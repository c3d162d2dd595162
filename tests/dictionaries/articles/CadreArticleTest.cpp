// The article frame: marks and remark blocks, masking and word counts, the
// forms of words, cutting marked-up text, the links and their readers, the
// Roman numerals, and a whole article against its expected bytes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "base/constants/VocabulaireArticles.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"
#include "engine/lexicon/ServicesArticles.h"
#include "tests/dictionaries/InterfaceAnalexVide.h"

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// A generator whose article body is what the test writes.
class Generateur : public XMLGenerateurOuvrage {
public:
    using XMLGenerateurOuvrage::XMLGenerateurOuvrage;
    UniChaine& Texte() { return monTexte; }
    // Lets a test tell real highlights from masked words, which must leave this counter alone.
    int NbSurlignages() const { return monNbSurlignages; }
};

Marque Mq(uint8_t type, const char* libelle, const char* explication = "", const char* article = "")
{
    Marque m(type);
    m.libelle = U(libelle);
    m.explication = U(explication);
    m.article = U(article);
    return m;
}

TEST(CadreArticle, ConstructorsSetTheDefaults)
{
    const Generateur a;
    EXPECT_EQ(a.DonnePosition(), 2);
    EXPECT_EQ(a.DonneOptionsComparaison(), 4);
    EXPECT_TRUE(a.DonneVedette().EstVide());
    const Generateur b(U("chat"), U("nom masculin"), U("n. m."));
    EXPECT_EQ(Utf8(b.DonneVedette()), "chat");
    EXPECT_EQ(Utf8(b.DonneCategorie()), "nom masculin");
    EXPECT_EQ(Utf8(b.DonneCategorieAbregee()), "n. m.");
    Generateur c(U("chien"));
    c.MetsFormeASurligner(U("chien"));
    c.MetsVarianteFeuille(U("devinermot"));
    RefEntree h;
    h.mot = U("chien");
    c.AjouteHomographe(h);
    // Copied only after the setters have run, so the copy has to carry the forms, the variant and
    // the homographs, not just the constructor's texts.
    const Generateur copie(c);
    EXPECT_EQ(copie.DonneFormesMarquees().size(), 1u);
    EXPECT_EQ(Utf8(copie.DonneVarianteFeuille()), "devinermot");
    EXPECT_EQ(Utf8(copie.DonneHomographes()), Utf8(c.DonneHomographes()));
}

TEST(CadreArticle, MarksByKind)
{
    struct Cas {
        Marque marque;
        const char* attendu;
    };
    // The type picks the shape. Types 1 to 3 write explication and article even when these are
    // empty, 4 writes a bare element and drops its label, and 5 writes just the label, with "&"
    // escaped. Types outside that range, here 0 and 9, write nothing.
    const Cas cas[] = {
        {Mq(1, "INFORMATIQUE", "", "texodico:guides_314_INFORMATIQUE"),
         "<marque type=\"domaine\" explication=\"\" "
         "article=\"texodico:guides_314_INFORMATIQUE\">INFORMATIQUE</marque>\n"},
        {Mq(2, "Familier", "Sans cérémonie", "texodico:guides_646"),
         "<marque type=\"usage\" explication=\"Sans cérémonie\" article=\"texodico:guides_646\">Familier</marque>\n"},
        {Mq(3, "Très familier", "x", "y"),
         "<marque type=\"tresfam\" explication=\"x\" article=\"y\">Très familier</marque>\n"},
        {Mq(4, "ou"), "<ou/>\n"},
        {Mq(5, "R&D"), "<marque type=\"etiquette\">R&amp;D</marque>\n"},
        {Mq(0, "rien"), ""},
        {Mq(9, "rien"), ""},
    };
    for (const Cas& c : cas) {
        // A fresh generator for each case, because the text accumulates from one call to the next.
        Generateur g;
        g.EcrisMarque(c.marque);
        EXPECT_EQ(Utf8(g.DonneTexte()), c.attendu) << Utf8(c.marque.libelle);
    }
    Generateur g;
    g.EcrisListeMarques({});
    EXPECT_TRUE(g.DonneTexte().EstVide()) << "an empty list writes no liste";
    // Each mark ends with its own newline and the list adds a space between two marks, hence
    // "</marque>", newline, space, "<marque" in the expected text.
    g.EcrisListeMarques({Mq(5, "a"), Mq(5, "b")});
    EXPECT_EQ(Utf8(g.DonneTexte()),
              "<liste type=\"marque\"><marque type=\"etiquette\">a</marque>\n <marque "
              "type=\"etiquette\">b</marque>\n</liste>\n");
}

TEST(CadreArticle, RemarkBlock)
{
    Generateur g;
    g.OuvreListeRemarques();
    // The four titles go in as long singular, long plural, short singular, short plural. All four
    // are written whatever the number is, 3 here and 1 below; an empty complement writes no
    // element. The block stays open until FermeBlocRemarque, so the two calls must be paired.
    g.EcrisBlocRemarque(U("t"), U("A"), U("B"), U("C"), U("D"), 3, UniChaine(), false);
    g.FermeBlocRemarque();
    g.EcrisBlocRemarque(U("u"), U("A"), U("B"), U("C"), U("D"), 1, U("c"), false);
    g.FermeBlocRemarque();
    g.FermeListeRemarques();
    const std::string titre =
        "<titre><long><sing>A</sing>\n<plur>B</plur>\n</long>\n<court><sing>C</sing>\n<plur>D</plur>\n</court>\n</"
        "titre>\n";
    EXPECT_EQ(Utf8(g.DonneTexte()), "<listeremarque><blocremarque type=\"t\" nb=\"3\">" + titre +
                                        "</blocremarque>\n<blocremarque type=\"u\" nb=\"1\">" + titre +
                                        "<complement>c</complement>\n</blocremarque>\n</listeremarque>\n");
}

TEST(CadreArticle, MaskingWholeWordsAndCounts)
{
    Generateur g;
    // With a null interface and no records the call must simply leave the list of forms empty.
    g.MetsFormesDesMots(nullptr, {}, true);
    EXPECT_TRUE(g.DonneFormesMarquees().empty());
    struct Interface : InterfaceAnalexVide {
        void DonneFormes(const MotResultat&, std::set<UniChaine>& formes) override
        {
            formes.insert(U("pomme"));
            formes.insert(U("Pomme"));  // the same form but for case
            formes.insert(U("pommes"));
        }
    } interface;
    InterfaceAnalexAbs::MotResultat r;
    // Three forms go in and two come out, since "pomme" and "Pomme" differ only by case. The
    // longer "pommes" is expected at index 0, and the last argument marks the forms as masked.
    g.MetsFormesDesMots(&interface, {&r}, true);
    ASSERT_EQ(g.DonneFormesMarquees().size(), 2u);
    EXPECT_EQ(Utf8(g.DonneFormesMarquees()[0].forme), "pommes");
    EXPECT_TRUE(g.DonneFormesMarquees()[0].masquee);
    UniChaine sortie;
    int nb = -1;
    // Each masked word becomes as many asterisks as it has letters, six for "pommes" and five for
    // "POMME", while punctuation stays. The count takes masked words too: Des, pommes, une, POMME
    // make 4.
    g.EcrisTexte(U("Des pommes, une POMME."), sortie, &nb, true);
    EXPECT_EQ(Utf8(sortie), "Des ******, une *****.");
    EXPECT_EQ(nb, 4);
    EXPECT_EQ(g.NbSurlignages(), 0) << "masking is not highlighting";
    // No count unless asked (by the call or by the generator).
    nb = -1;
    // No count can be -1, so finding it again proves that the call left nb untouched.
    g.EcrisTexte(U("a b"), sortie, &nb, false);
    EXPECT_EQ(nb, -1);
    g.MetsCompteMots(true);
    // MetsCompteMots makes the generator count although the call passes false. Tags are not words
    // and the entity separates b from c, so a, b, c and d give 4.
    g.EcrisTexte(U("<i>a</i> b&amp;c d"), sortie, &nb, false);
    EXPECT_EQ(nb, 4);
    // With whole-word matching off, the end of a longer word is marked.
    Generateur h;
    h.MetsFormeASurligner(U("Pomme"));
    sortie.Vide();
    h.EcrisTexte(U("grandpomme"), sortie);
    EXPECT_EQ(Utf8(sortie), "grandpomme");
    // The same text now matches from offset 5, the end of "grandpomme". The premiersurlignement
    // element comes before it because this is the generator's first highlight.
    h.MetsMotEntier(false);
    sortie.Vide();
    h.EcrisTexte(U("grandpomme"), sortie);
    EXPECT_EQ(Utf8(sortie), "grand<premiersurlignement/><surlignay>pomme</surlignay>");
    // An unclosed "<" makes the rest one tag, written unchanged.
    sortie.Vide();
    // The first-highlight element is not written again, as h has already highlighted once. The
    // second "pomme" falls inside the unclosed tag and is therefore left alone.
    h.EcrisTexte(U("pomme <b pomme"), sortie);
    EXPECT_EQ(Utf8(sortie), "<surlignay>pomme</surlignay> <b pomme");
    // The other forms of highlighting.
    h.OuvreSurlignage();
    h.FermeSurlignage();
    UniChaine cible;
    // Given a target, the pair writes there; without one it writes to the generator's own text.
    // The two checks below each find one pair, so neither form leaks into the other's output.
    h.OuvreSurlignage(cible);
    h.FermeSurlignage(cible);
    EXPECT_EQ(Utf8(h.DonneTexte()), "<surlignay></surlignay>");
    EXPECT_EQ(Utf8(cible), "<surlignay></surlignay>");
}

TEST(CadreArticle, TheRecordsOwnFormsWithoutALexicon)
{
    struct Interface : InterfaceAnalexVide {
    } interface;
    InterfaceAnalexAbs::MotResultat r;
    std::strcpy(r.mot, "chevaux");
    std::strcpy(r.fCanon, "cheval");
    Generateur g;
    // The forms come from the record itself, its word first and then its canonical form. The null
    // record in the list must be skipped, and false asks for highlighting instead of masking.
    g.MetsFormesDesMots(&interface, {&r, nullptr}, false);
    ASSERT_EQ(g.DonneFormesMarquees().size(), 2u);
    EXPECT_EQ(Utf8(g.DonneFormesMarquees()[0].forme), "chevaux");
    EXPECT_EQ(Utf8(g.DonneFormesMarquees()[1].forme), "cheval");
    UniChaine sortie;
    g.EcrisTexte(U("Les chevaux et le cheval"), sortie);
    EXPECT_EQ(Utf8(sortie),
              "Les <premiersurlignement/><surlignay>chevaux</surlignay> et le <surlignay>cheval</surlignay>");
}

TEST(CadreArticle, WordsOfMarkedUpText)
{
    struct Cas {
        const char* texte;
        std::vector<std::pair<int, int>> attendu;
    };
    // Spans are half-open offsets into the marked-up text, not into the visible text. In "a&amp;b"
    // the entity fills offsets 1 to 5, so b is 6 to 7. In "a & b;c" everything from "&" to ";" is
    // passed over as one entity, so b is not a word and c is at 6.
    const Cas cas[] = {
        {"un deux", {{0, 2}, {3, 7}}},
        {"<i>un</i>", {{3, 5}}},
        {"<b><i></i></b>", {}},
        {"a&amp;b", {{0, 1}, {6, 7}}},
        {"", {}},
        {"<i un", {}},  // a tag without its end: the rest is one tag
        {"a & b;c", {{0, 1}, {6, 7}}},
    };
    for (const Cas& c : cas) {
        std::vector<std::pair<int, int>> mots;
        for (const PorteeMot& m : XMLGenerateurOuvrage::DonneMotsDuTexte(U(c.texte))) mots.emplace_back(m.debut, m.fin);
        EXPECT_EQ(mots, c.attendu) << c.texte;
    }
}

TEST(CadreArticle, CuttingMarkedUpText)
{
    struct Cas {
        const char* texte;
        int limite;
        const char* attendu;
    };
    // The limit is an offset that counts the tags too. A word or tag begun before it is kept
    // whole, then the open elements are closed. In the first text "deux" starts at offset 6: limit
    // 7 keeps it up to 10, while limit 6 drops it but keeps the space before it. A br element
    // opens nothing, so it gets no closing tag.
    const Cas cas[] = {
        {"<i>un deux trois</i>", 7, "<i>un deux</i>"},
        {"<i>un deux trois</i>", 6, "<i>un </i>"},
        {"<i>un deux trois</i>", 40, "<i>un deux trois</i>"},
        {"un<br />deux trois", 9, "un<br />deux"},
        {"un<br />deux trois", 4, "un<br />"},
        {"<b><i>un</i> deux trois</b>", 14, "<b><i>un</i> deux</b>"},
        {"<a href=\"x\">un deux</a>", 13, "<a href=\"x\">un</a>"},
        {"un </i>deux trois", 8, "un </i>deux"},  // a closing tag closes only what opened
        {"un deux", 0, ""},
    };
    for (const Cas& c : cas) {
        UniChaine t = U(c.texte);
        XMLGenerateurOuvrage::TronqueTexteBalise(t, c.limite);
        EXPECT_EQ(Utf8(t), c.attendu) << c.texte << " " << c.limite;
    }
}

TEST(CadreArticle, LinkKindsAndReaders)
{
    using G = XMLGenerateurOuvrage;
    struct Type {
        const char* lien;
        int type;
    };
    const Type types[] = {
        {"homographe_1_2_a", 1}, {"versvedette_12_3_chat", 2}, {"guides_12", 3},  {"guidesnoabs_12", 4},
        {"motcliquay_chat", 5},  {"wikipedia:Chat", 6},        {"voirmot_12", 0}, {"", 0},
    };
    for (const Type& t : types) EXPECT_EQ(G::DonneTypeLien(U(t.lien)), t.type) << t.lien;

    EXPECT_EQ(G::DonneNoMotVedette(U("versvedette_12_3_chat")), 12);
    EXPECT_EQ(G::DonneNoCategVedette(U("versvedette_12_3_chat")), 3);
    EXPECT_EQ(Utf8(G::DonneMotVedette(U("versvedette_12_3_chat"))), "chat");
    // A number in these links counts only when an underscore follows it. Here 12 ends the link, so
    // it reads as 0; in "versvedette_12_3" below, 12 is read but the category 3 is not.
    EXPECT_EQ(G::DonneNoMotVedette(U("versvedette_12")), 0);
    EXPECT_EQ(G::DonneNoCategVedette(U("versvedette_12")), 0);
    EXPECT_TRUE(G::DonneMotVedette(U("versvedette_12")).EstVide());
    EXPECT_EQ(G::DonneNoMotVedette(U("versvedette_12_3")), 12);
    EXPECT_EQ(G::DonneNoCategVedette(U("versvedette_12_3")), 0);
    EXPECT_EQ(G::DonneNoMotHomographe(U("homographe_40_45_%C3%A9t%C3%A9")), 40);
    EXPECT_EQ(G::DonneNoCategHomographe(U("homographe_40_45_%C3%A9t%C3%A9")), 45);
    // The word is all that follows the second number's underscore, so its own underscores survive.
    EXPECT_EQ(Utf8(G::DonneMotHomographe(U("homographe_40_45_a_b"))), "a_b");
    EXPECT_EQ(G::DonneNoMotHomographe(U("homographe_x_45_a")), 0);  // no digits
    EXPECT_EQ(G::DonneNoMotHomographe(U("versvedette_1_2_a")), 0);  // another kind
    // Numbers of more than nine digits saturate.
    EXPECT_EQ(G::DonneNoMotVedette(U("versvedette_99999999999999999999_1_a")), 999999999);
    EXPECT_EQ(G::DonneNoArticleGuide(U("guides_314_INFORMATIQUE")), 314);
    // Unlike the numbers of headword links, a guide number may end the link; the text after it is
    // optional.
    EXPECT_EQ(G::DonneNoArticleGuide(U("guides_646")), 646);
    EXPECT_EQ(Utf8(G::DonneTexteGuide(U("guides_314_INFORMATIQUE"))), "INFORMATIQUE");
    EXPECT_TRUE(G::DonneTexteGuide(U("guides_646")).EstVide());
    EXPECT_EQ(G::DonneNoRegleGuide(U("guidesnoabs_12")), 12);
    // The clicked word stops at the slash, and without a slash it runs to the end of the link.
    EXPECT_EQ(Utf8(G::DonneMotClique(U("motcliquay_chat/2"))), "chat");
    EXPECT_EQ(Utf8(G::DonneMotClique(U("motcliquay_chat"))), "chat");
    EXPECT_EQ(Utf8(G::DonnePageWikipedia(U("wikipedia:Chat_domestique"))), "Chat_domestique");
    EXPECT_TRUE(G::DonnePageWikipedia(U("guides_1")).EstVide());

    // An empty text leaves no trailing underscore. After the "texodico:" prefix, the link has the
    // form that DonneNoArticleGuide and DonneTexteGuide read above.
    EXPECT_EQ(Utf8(G::DonneLienGuide(646, UniChaine())), "texodico:guides_646");
    EXPECT_EQ(Utf8(G::DonneLienGuide(314, U("INFORMATIQUE"))), "texodico:guides_314_INFORMATIQUE");
}

TEST(CadreArticle, GuideArticleTakesTheInstalledTitle)
{
    EXPECT_EQ(Utf8(XMLGenerateurOuvrage::DonneArticleGuide(646, UniChaine())),
              "<article id=\"texodico:guides_646\"></article>\n");
    // This service has a title for rule 646 alone, and its "&" shows that titles are escaped on
    // their way into the article.
    struct Guides : ServicesGuides {
        int DonneIndexGuidePourRegle(int regle) override { return regle; }
        bool AArticlePourRegle(int regle) override { return !DonneTitreArticlePourRegle(regle).empty(); }
        std::string DonneTitreArticlePourRegle(int regle) override
        {
            return regle == 646 ? "Registre familier & populaire" : "";
        }
    } guides;
    // The installed service is shared beyond this test and guides is a local object, so the
    // earlier pointer must be put back before the function returns. The checks in between are
    // EXPECT, not ASSERT, so a failure cannot skip that step.
    ServicesGuides* avant = DonneServicesGuides();
    InstalleServicesGuides(&guides);
    EXPECT_EQ(Utf8(XMLGenerateurOuvrage::DonneArticleGuide(646, UniChaine())),
              "<article id=\"texodico:guides_646\">Registre familier &amp; populaire</article>\n");
    // Rule 314 has no title, so the element stays empty: the text INFORMATIQUE goes into the id
    // and does not stand in for the title.
    EXPECT_EQ(Utf8(XMLGenerateurOuvrage::DonneArticleGuide(314, U("INFORMATIQUE"))),
              "<article id=\"texodico:guides_314_INFORMATIQUE\"></article>\n");
    InstalleServicesGuides(avant);
}

TEST(CadreArticle, RomanNumeralsAndColour)
{
    struct Cas {
        int n;
        const char* attendu;
    };
    // Zero and negative numbers give an empty text. 1999 splits into M, CM, XC and IX, and 4000
    // simply repeats M four times.
    const Cas cas[] = {{1999, "MCMXCIX"}, {0, ""}, {-3, ""}, {4000, "MMMM"}, {14, "XIV"}, {2024, "MMXXIV"}};
    for (const Cas& c : cas) EXPECT_EQ(Utf8(XMLGenerateurOuvrage::DonneNombreRomain(c.n)), c.attendu) << c.n;
    // Capped: a huge number gives a hundred M, not two million.
    EXPECT_EQ(XMLGenerateurOuvrage::DonneNombreRomain(2000000000).Longueur(), 100);
    EXPECT_EQ(XMLGenerateurOuvrage::DonneRougeSurlignage(), 246);
    EXPECT_EQ(XMLGenerateurOuvrage::DonneVertSurlignage(), 246);
    EXPECT_EQ(XMLGenerateurOuvrage::DonneBleuSurlignage(), 136);
    // The same three components in hexadecimal: 246 is F6 and 136 is 88.
    EXPECT_EQ(Utf8(XMLGenerateurOuvrage::DonneCouleurSurlignage()), "F6F688");
}

TEST(CadreArticle, StyleSheetVariantAndElement)
{
    Generateur g;
    g.DebuteDocument();
    EXPECT_NE(Utf8(g.DonneTexte()).find("href=\"dicos_elvorin.xsl\""), std::string::npos);
    Generateur v;
    // The variant is joined to the sheet's name with an underscore, before the extension. It has
    // to be set before DebuteDocument, which writes that name.
    v.MetsVarianteFeuille(U("devinermot"));
    v.DebuteDocument();
    EXPECT_NE(Utf8(v.DonneTexte()).find("href=\"dicos_elvorin_devinermot.xsl\""), std::string::npos);
    EXPECT_EQ(Utf8(XMLGenerateurOuvrage::DonneSousPlateforme()), Utf8(XMLVocOuvrage::DonneSousPlateforme()));
    Generateur e;
    // The content is written as it stands, tags and bare "&" included, unlike the labels of marks.
    // Escaping plain text is left to the caller.
    e.EcrisElement(U("note_conjugueur"), U("<i>a</i> & b"));
    EXPECT_EQ(Utf8(e.DonneTexte()), "<note_conjugueur><i>a</i> & b</note_conjugueur>");
}

// A whole article: every piece of the frame in its order, byte for byte.
TEST(CadreArticle, CompleteArticle)
{
    const char* donnees = std::getenv("ELVORIN_TEST_DATA");
    // Stops here when the variable is not set, since building a std::string from a null pointer is
    // undefined.
    ASSERT_NE(donnees, nullptr);
    // Binary mode keeps line endings as stored, which a comparison byte for byte needs.
    std::ifstream fichier(std::string(donnees) + "/articles/article-complet.xml", std::ios::binary);
    ASSERT_TRUE(fichier);
    std::stringstream flux;
    flux << fichier.rdbuf();
    std::string attendu = flux.str();
    const std::string repere = "@SOUS_PLATEFORME@";
    // The stored article holds a marker where the sub-platform's text goes. The marker must be
    // present, because replace throws when find returns npos; only its first occurrence is
    // replaced.
    attendu.replace(attendu.find(repere), repere.size(), Utf8(XMLVocOuvrage::DonneSousPlateforme()));

    Generateur g(U("pomme"), U("nom féminin"), U("n. f."));
    RefEntree vedette;
    vedette.noMot = 12;
    vedette.noCateg = 45;
    vedette.mot = U("pomme");
    g.MetsRefVedette(vedette);
    // The homograph starts as a copy of the headword's reference, so it keeps the word "pomme" and
    // category number 45. Only its word number and category names differ.
    RefEntree h = vedette;
    h.noMot = 13;
    h.categCourte = U("n. m.");
    h.categLongue = U("nom masculin");
    g.AjouteHomographe(h);
    g.MetsVarianteFeuille(U("devinermot"));
    g.MetsFormeASurligner(U("pomme"));
    g.MetsNotes(U("note"), 1);
    g.MetsPosition(3);
    // The settings above come first because the opening calls write from them. From here each
    // opening has its closing in reverse order, remark block, list, work and document, or the
    // nesting breaks.
    g.DebuteDocument();
    g.DebuteOuvrage(U("def"), 1);
    g.EcrisListeMarques({Mq(2, "Pomme", "Emploi courant", "texodico:guides_315"), Mq(4, "ou"), Mq(5, "fruit")});
    g.OuvreListeRemarques();
    g.EcrisBlocRemarque(U("orth"), U("Remarque"), U("Remarques"), U("Rem."), U("Rem."), 1, U("une pomme & une poire"),
                        true);
    g.FermeBlocRemarque();
    g.FermeListeRemarques();
    g.EcrisElement(U("def"), U("la <i>pomme</i>"));
    g.TermineOuvrage();
    g.TermineDocument();
    EXPECT_EQ(Utf8(g.DonneTexte()), attendu);
}

}  // namespace
