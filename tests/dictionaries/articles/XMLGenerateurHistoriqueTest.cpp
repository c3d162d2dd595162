// The history article: the etymology and remark, the periods of spellings
// through the centuries and the dated quotations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/articles/XMLGenerateurHistorique.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace {

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;

// debut and longueur are character offsets into the quotation that carries the spelling: 3 and 4
// pick "chat" out of "le chat dort". index comes back as the id attribute in the article. With
// deduite set, texte is a normalised spelling that may differ from the letters found at that
// place.
DicoHistorique::Forme Forme(const char* texte, int index, int debut, int longueur, bool deduite = false)
{
    DicoHistorique::Forme f;
    f.texte = U(texte);
    f.index = index;
    f.debut = debut;
    f.longueur = longueur;
    f.deduite = deduite;
    return f;
}

DicoHistorique::Attestation Citation(const char* phrase, std::vector<DicoHistorique::Forme> formes,
                                     const char* auteur = "Villon", const char* oeuvre = "Testament")
{
    DicoHistorique::Attestation a;
    a.citation = U(phrase);
    a.auteur = U(auteur);
    a.titreSource = U(oeuvre);
    for (auto& f : formes) a.formes.AjouteFin(f);
    return a;
}

// The century is given as a plain number; the article writes it in lower-case Roman numerals, 12
// as xii.
DicoHistorique::Siecle Siecle(int numero, std::vector<DicoHistorique::Attestation> citations)
{
    DicoHistorique::Siecle s;
    s.numero = numero;
    for (auto& c : citations) s.attestations.AjouteFin(c);
    return s;
}

DicoHistorique::Historique Historique(std::vector<DicoHistorique::Siecle> siecles)
{
    DicoHistorique::Historique h;
    for (auto& s : siecles) h.siecles.AjouteFin(s);
    return h;
}

std::string Article(const DicoHistorique::Historique& h, std::vector<UniChaine> paragraphes = {})
{
    // A new generator for each call, so that two articles compared in one test share no state.
    XMLGenerateurHistorique g(U("chat"), U("nom masculin"), U("n. m."), h, {}, paragraphes);
    return Utf8(g.GenereArticle());
}

TEST(XMLGenerateurHistorique, SansSiecleNiEvolutionNiCitations)
{
    const std::string a = Article(Historique({}), {U("Du <i>latin</i> cattus.")});
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<entete type=\"historique\" nb=\"0\""), std::string::npos) << a;
    // Inline markup of the paragraph stays markup and is not escaped. With no century, the
    // evolution and citations blocks are left out altogether rather than written empty.
    EXPECT_NE(a.find("<historique><remarque_etymologique><paragraphe>Du <i>latin</i> cattus.</paragraphe>\n"
                     "</remarque_etymologique>\n</historique>\n"),
              std::string::npos)
        << a;
    EXPECT_EQ(a.find("<evolution>"), std::string::npos);
    EXPECT_EQ(a.find("<citations>"), std::string::npos);
}

TEST(XMLGenerateurHistorique, PeriodesDesSiecles)
{
    // n becomes the index of the spelling. With c(1) everywhere the centuries have the same set of
    // spellings, which is what lets them join into one period.
    const auto c = [](int n) { return Citation("le chat dort", {Forme("chat", n, 3, 4)}); };
    // 12, 13 and 15 with the same spellings: one period.
    const std::string a = Article(Historique({Siecle(12, {c(1)}), Siecle(13, {c(1)}), Siecle(15, {c(1)})}));
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<entete type=\"historique\" nb=\"3\""), std::string::npos) << a;
    // The 14th century has no quotation here, yet the period still runs from xii to xv. The
    // separator differs with the span: "..." here, "-" for the neighbours xii and xiii below.
    EXPECT_NE(a.find("<evolution><periode debut=\"xii\" fin=\"xv\" sep=\"...\"><forme id=\"1\">chat</forme>\n"
                     "</periode>\n</evolution>\n"),
              std::string::npos)
        << a;
    // Joining concerns the periods alone: the quotations still have a siecle element for xii and
    // another for xv.
    EXPECT_NE(a.find("<siecle no=\"xii\">"), std::string::npos);
    EXPECT_NE(a.find("<siecle no=\"xv\">"), std::string::npos);
    // 12 and 13 alone: "-".
    EXPECT_NE(Article(Historique({Siecle(12, {c(1)}), Siecle(13, {c(1)})}))
                  .find("<periode debut=\"xii\" fin=\"xiii\" sep=\"-\">"),
              std::string::npos);
    // One century: an empty end and "...".
    EXPECT_NE(Article(Historique({Siecle(14, {c(1)})})).find("<periode debut=\"xiv\" fin=\"\" sep=\"...\">"),
              std::string::npos);
    // A spelling first attested in the 13th century starts a period there.
    XMLGenerateurHistorique g(
        U("chat"), U(""), U(""),
        Historique({Siecle(12, {c(1)}),
                    Siecle(13, {Citation("chat et chaz", {Forme("chat", 1, 0, 4), Forme("chaz", 2, 8, 4)})})}),
        {}, {});
    // The periods are built directly, without writing the article. "chat" goes on in the 13th
    // century, but "chaz" joins it and the set of spellings changes. The first period therefore
    // stays at 12 with maFin 0, which the article writes as an empty fin, and a second one starts
    // at 13 with both spellings.
    const std::vector<PeriodeHistorique> p = g.ConstruisPeriodes();
    // An assertion that ends the test, since the lines below index p[0] and p[1].
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].monDebut, 12);
    EXPECT_EQ(p[0].maFin, 0);
    EXPECT_EQ(p[1].monDebut, 13);
    EXPECT_EQ(p[1].mesFormes.size(), 2u);
}

TEST(XMLGenerateurHistorique, CitationsAuteursEtPonctuation)
{
    // This phrase contains spaces, so its final colon is replaced by an ellipsis. The author
    // "auteur inconnu" yields no auteur element, while the default work is still written.
    DicoHistorique::Attestation inconnu = Citation("un chat & un rat:", {Forme("chat", 1, 3, 4)}, "auteur inconnu");
    // In the written link the space becomes %20 and the ampersand %26; the colon and the slashes
    // stay.
    inconnu.liens.AjouteFin(U("http://exemple.org/a b&c"));
    DicoHistorique::Attestation collectif = Citation("chat!", {Forme("chat", 1, 0, 4)}, "Rutebeuf", "œuvre collective");
    const std::string a = Article(Historique({Siecle(13, {inconnu, collectif})}));
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<citation><phrase>un <vedette id=\"1\">chat</vedette> &amp; un rat…</phrase>\n"
                     "<oeuvre>Testament</oeuvre>\n<url lien=\"http://exemple.org/a%20b%26c\"/>\n</citation>\n"),
              std::string::npos)
        << a;
    // Without a space the final punctuation stays; a collective work is not
    // written, its author is.
    EXPECT_NE(a.find("<citation><phrase><vedette id=\"1\">chat</vedette>!</phrase>\n<auteur>Rutebeuf</auteur>\n"
                     "</citation>\n"),
              std::string::npos)
        << a;
    // Quotations are grouped by spelling first, then by century inside it.
    EXPECT_NE(a.find("<citations><formes><forme id=\"1\">chat</forme>\n<siecles><siecle no=\"xiii\">"),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("</siecle>\n</siecles>\n</formes>\n</citations>\n</historique>"), std::string::npos) << a;
}

TEST(XMLGenerateurHistorique, GraphieNormaliseeEtAttestee)
{
    // A normalised spelling of a quotation with one occurrence keeps the
    // attested text; it does not displace an equal spelling.
    const std::string a = Article(Historique({Siecle(12, {Citation("li chas dort", {Forme("chat", 3, 3, 4, true)})})}));
    EXPECT_TRUE(BienForme(a)) << a;
    // The attested text is cut out of the quotation: offset 3, length 4 in "li chas dort" gives
    // "chas". It goes into forme_deduite, ahead of the normalised "chat".
    EXPECT_NE(a.find("<forme id=\"3\"><forme_deduite>chas</forme_deduite>\nchat</forme>\n"), std::string::npos) << a;
    const std::string b = Article(
        Historique({Siecle(12, {Citation("chat chas", {Forme("chat", 1, 0, 4), Forme("chat", 2, 5, 4, true)})})}));
    // Both forms read "chat", the second as a normalisation of "chas" at offset 5. The period
    // holds one entry, with id 1 and no forme_deduite.
    EXPECT_NE(b.find("<periode debut=\"xii\" fin=\"\" sep=\"...\"><forme id=\"1\">chat</forme>\n</periode>"),
              std::string::npos)
        << b;
}

}  // namespace
