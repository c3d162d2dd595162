/*
 * Checks how example sentences are found, ordered and shown. The first tests take
 * DonneEtendueMots, which turns a word position into a byte range, and CitationAvant, which sorts
 * citations. The last one writes a small data set with EcrivainFichiersCombi, reads it back
 * through DonneesCombi and follows the same sentences into word citations, a record's example and
 * the article text.
 */
#include "engine/lexicon/combi/ExemplesCombi.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

using namespace combi2;
using namespace ecrivain_combi;

namespace {

// Cuts out a half-open range: the second number is the position after the last byte.
std::string Sous(const std::string& t, std::pair<int, int> e)
{
    return t.substr(static_cast<size_t>(e.first), static_cast<size_t>(e.second - e.first));
}

// The length of the text serves as a label, so the sorting test can tell citations of the same
// year apart. t3 goes into textes[2].
CitationCombi Citation(unsigned char sorte, uint64_t annee, const char* t3, size_t longueur)
{
    CitationCombi c;
    c.source.sorte = sorte;
    c.source.annee = annee;
    c.source.textes[2] = UniChaine(t3, UniChaine::kCodageUTF8);
    c.texte = std::string(longueur, 'a');
    return c;
}

}  // namespace

TEST(DonneEtendueMots, Jetons)
{
    // Tokens count from 0, and the full stop is token 6. In MacRoman the accented letter is one
    // byte, so "décision" starts at byte 20, the empty range expected below when three further
    // words are asked for.
    const std::string phrase = "Il a pris une bonne décision."_mr;
    EXPECT_EQ(Sous(phrase, DonneEtendueMots(phrase, 3, 1)), "une bonne");
    EXPECT_EQ(Sous(phrase, DonneEtendueMots(phrase, 5, 0)), "décision"_mr);
    EXPECT_EQ(Sous(phrase, DonneEtendueMots(phrase, 6, 0)), ".");
    EXPECT_EQ(Sous(phrase, DonneEtendueMots(phrase, 0, 0)), "Il");
    const std::string chiffres = "En 2010, il vint.";
    // Punctuation glued to a word or number is a token of its own.
    EXPECT_EQ(Sous(chiffres, DonneEtendueMots(chiffres, 1, 0)), "2010");
    EXPECT_EQ(Sous(chiffres, DonneEtendueMots(chiffres, 2, 0)), ",");
    const std::string heure = "l’heure"_mr;
    EXPECT_EQ(Sous(heure, DonneEtendueMots(heure, 0, 0)), "l");
    // The curly apostrophe, byte D5 in MacRoman, also counts as a token, so "heure" is number 2.
    EXPECT_EQ(Sous(heure, DonneEtendueMots(heure, 1, 0)), "\xD5");
    EXPECT_EQ(Sous(heure, DonneEtendueMots(heure, 2, 0)), "heure");
    // Too few tokens: an empty range at the start of the word, or at 0.
    EXPECT_EQ(DonneEtendueMots(phrase, 5, 3), (std::pair<int, int>{20, 20}));
    EXPECT_EQ(DonneEtendueMots(phrase, 9, 0), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(DonneEtendueMots("", 0, 0), (std::pair<int, int>{0, 0}));
}

TEST(CitationAvant, Ordre)
{
    std::vector<CitationCombi> c = {Citation(0, 0, "", 5),      Citation(1, 0, "", 3),     Citation(1, 1990, "B", 9),
                                    Citation(1, 1990, "A", 20), Citation(1, 1850, "Z", 1), Citation(0, 2000, "", 2)};
    // Kind 1 comes before kind 0. Within a kind, years rise and undated citations, year 0, come
    // last; equal years are ordered by the third text, so "A" with length 20 precedes "B" with
    // length 9.
    std::stable_sort(c.begin(), c.end(), CitationAvant);
    std::vector<std::pair<uint64_t, size_t>> ordre;
    for (const auto& x : c) ordre.push_back({x.source.annee, x.texte.size()});
    EXPECT_EQ(ordre,
              (std::vector<std::pair<uint64_t, size_t>>{{1850, 1}, {1990, 20}, {1990, 9}, {0, 3}, {2000, 2}, {0, 5}}));
}

TEST(CitationsCombi, CitationsDUnMotEtDUneCombi)
{
    doubles_combi::InstallationDoubles doubles;
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    SourceEcrite livre;
    livre.sorte = 1;
    livre.annee = 1900;
    for (int k = 0; k < 4; ++k) livre.textes[k] = UniChaine(("t" + std::to_string(k)).c_str(), UniChaine::kCodageUTF8);
    // Becomes source 1, because the writer already holds a source 0. The press source added next
    // is number 2.
    e.sources.push_back(livre);
    SourceEcrite presse;
    presse.textes[0] = UniChaine("journal", UniChaine::kCodageUTF8);
    presse.textes[1] = UniChaine("article", UniChaine::kCodageUTF8);
    e.sources.push_back(presse);
    // The literals are split after \x8E because the c that follows is a hexadecimal digit and
    // would be read as part of the escape.
    e.phrases = {{"Il a pris une bonne d\x8E"
                  "cision.",
                  2},
                 {"Une bonne d\x8E"
                  "cision fut prise.",
                  1},
                 {"", 0}};
    CombiEcrite c;
    c.phrases = {0, 1};
    c.racine = N(50, 0);
    // One entry per sentence of c.phrases: the noun is token 5 in the first sentence and token 2
    // in the second.
    c.racine.exemples = {{5, 0}, {2, 0}};
    Noeud adj = N(60, 1);
    // Set before the call of Lie, which stores a copy.
    adj.exemples = {{4, 0}, {1, 0}};
    c.racine.Lie(R_Combi_Epit, -1, adj);
    e.combis.push_back(c);
    e.IndexeCombis();
    // Four examples, two of them unusable: sentence 2 has no text and sentence 700 does not exist.
    // The count below still says 4, while two citations come back.
    e.Lexie(0, 50).exemples = {{0, 5, 0}, {1, 2, 0}, {2, 0, 0}, {700, 0, 0}};
    e.Lexie(1, 60).exemples = {{2, 0, 0}};
    e.Ecris(dossier.Chemin());
    DonneesCombi d(dossier.URL());

    doubles_combi::MotFactice decision = doubles.mots.Modele(50, 45,
                                                             "d\x8E"
                                                             "cision");
    int nb = 0;
    const auto citations = d.DonneCitationsMot(doubles_combi::VersMot(&decision), nb);
    EXPECT_EQ(nb, 4);
    // Stops the test here if the number is wrong, as the next lines index into the list.
    ASSERT_EQ(citations.size(), 2u);
    EXPECT_EQ(citations[0].texte,
              "Une bonne d\x8E"
              "cision fut prise.");  // kind 1 first
    EXPECT_EQ(Sous(citations[0].texte, citations[0].etendues[0]),
              "d\x8E"
              "cision");
    UniChaine article;
    d.DonneArticleCitationsMot(doubles_combi::VersMot(&decision), article, nb);
    EXPECT_FALSE(article.EstVide());

    // A word whose sentences are all unreadable: a count, no citation.
    doubles_combi::MotFactice bonne = doubles.mots.Modele(60, 51, "bonne");
    const auto aucune = d.DonneCitationsMot(doubles_combi::VersMot(&bonne), nb);
    EXPECT_EQ(nb, 1);
    EXPECT_TRUE(aucune.empty());

    auto combi = d.LisCombi(nullptr, 0, kModeDico);
    ASSERT_NE(combi, nullptr);
    std::string texte;
    std::vector<std::pair<int, int>> etendues;
    UniChaine sources[3];
    // A marker: for a source of kind 0 this slot must be left untouched, while the article and the
    // journal go to slots 0 and 2.
    sources[1] = UniChaine("garde", UniChaine::kCodageUTF8);
    ASSERT_TRUE(d.DonneExempleCombi(*combi, texte, etendues, sources));
    // The example is the record's first sentence, without the sorting applied to citations.
    EXPECT_EQ(texte,
              "Il a pris une bonne d\x8E"
              "cision.");
    // Ranges follow the record's tree, head first, although the adjective stands before the noun
    // in the sentence.
    ASSERT_EQ(etendues.size(), 2u);
    EXPECT_EQ(Sous(texte, etendues[0]),
              "d\x8E"
              "cision");
    EXPECT_EQ(Sous(texte, etendues[1]), "bonne");
    EXPECT_TRUE(sources[0] == UniChaine("article", UniChaine::kCodageUTF8));
    EXPECT_TRUE(sources[1] == UniChaine("garde", UniChaine::kCodageUTF8));
    EXPECT_TRUE(sources[2] == UniChaine("journal", UniChaine::kCodageUTF8));

    Tas tas(4096, 4096);
    UniChaine xml;
    d.DonneArticleCitationsCombi(*combi, xml, &tas, nullptr);
    const std::string x = xml.PreteCString(UniChaine::kCodageMacRoman);
    EXPECT_NE(x.find("Une bonne"), std::string::npos);
    // The article does sort: the sentence from the kind 1 source comes first, although the record
    // lists it second.
    EXPECT_LT(x.find("Une bonne"), x.find("Il a pris"));
}
