// The guide-entry table built from guides/donnees, and its lookups.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "guides/ArticleGuideCommande.h"
#include "guides/TableEntreesGuides.h"

namespace {

// Several entries may hold one identifier, and the lookup answers with the lowest of them.
TEST(TableEntreesGuides, IdentifierToRuleNumber)
{
    // Entry 123 also holds identifier 0; the lower number, 116, is given.
    EXPECT_EQ(DonneIndexGuidePourRegle(uint16_t{0}), 116);
    EXPECT_EQ(DonneIndexGuidePourRegle(uint16_t{1111}), 769);  // the first of three "Latin" entries
    // 0 is a real answer, since entry 0 holds 1197, so a failed lookup needs a value of its own,
    // kAucuneEntreeGuide.
    EXPECT_EQ(DonneIndexGuidePourRegle(uint16_t{1197}), 0);
    EXPECT_EQ(DonneIndexGuidePourRegle(uint16_t{899}), 935);
    EXPECT_EQ(DonneIndexGuidePourRegle(uint16_t{2}), kAucuneEntreeGuide);  // no entry holds it
    EXPECT_EQ(DonneIndexGuidePourRegle(uint16_t{65535}), kAucuneEntreeGuide);
    // Because identifiers repeat, the way back from an entry's identifier need not lead to that
    // entry: it may stop at an earlier one, but never at a later one nor at one with another
    // identifier.
    for (int n = 136; n < kNbEntreesGuides; ++n) {
        const uint16_t id = TableEntreesGuides[n].idUnique;
        EXPECT_LE(DonneIndexGuidePourRegle(id), n) << n;
        EXPECT_EQ(TableEntreesGuides[DonneIndexGuidePourRegle(id)].idUnique, id) << n;
    }
}

TEST(TableEntreesGuides, EntriesReachedByIdentifierOnly)
{
    // 554 is entry 956's identifier: its number, but its entry is the default.
    EXPECT_EQ(DonneIndexGuidePourRegle(uint16_t{554}), 956);
    EXPECT_EQ(DonneIndexGuidePourRegle(uint16_t{574}), 936);
    // Addresses are compared, so the answer must be row 116 itself and not a row of equal content.
    // The rows 936 to 956 still carry their own parent, 114, when the table is read directly.
    for (int n = 936; n <= 956; ++n) {
        EXPECT_EQ(&DonneEntreeGuide(n), &TableEntreesGuides[116]) << n;
        EXPECT_EQ(TableEntreesGuides[n].noParent, 114) << n;
    }
    EXPECT_STREQ(DonneCleArticle(DonneEntreeGuide(940)).cle, "NUL_RegleDeDefaut");
    EXPECT_EQ(&DonneEntreeGuide(-1), &TableEntreesGuides[116]);
    // 935 is the last number answered with its own row. Its article's key reads the same as the
    // default entry's, so the key alone could not tell the two apart: the address, the identifier
    // and the article number do.
    EXPECT_EQ(&DonneEntreeGuide(935), &TableEntreesGuides[935]);
    EXPECT_EQ(DonneEntreeGuide(935).idUnique, 899);
    EXPECT_STREQ(DonneCleArticle(DonneEntreeGuide(935)).cle, "NUL_RegleDeDefaut");
    EXPECT_EQ(DonneEntreeGuide(935).noArticle, 759);
}

TEST(TableEntreesGuides, RecordsAsListed)
{
    // The key is not part of an entry: it is read from the article row that the entry's article
    // number points to. Titles are the raw bytes of the table, with the "<I" mark still in place.
    struct Cas {
        int n;
        uint16_t id, article, parent;
        const char* titre;
        const char* cle;
    } cas[] = {
        {0, 1197, 0, 0, "?", "NUL_RegleDeDefaut"},
        {1, 928, 0, 0, "Orthographe", "NUL_RegleDeDefaut"},
        {26, 947, 0, 24, "<Itel", "NUL_RegleDeDefaut"},
        {116, 0, 0, 0, "?", "NUL_RegleDeDefaut"},
        {117, 295, 0, 0, "Article \x88 venir", "NUL_RegleDeDefaut"},  // Mac Roman
        {118, 1200, 1, 0, "Article inexistant", "NUL_ArticleInexistant"},
        {123, 0, 134, 0, "?", "Elvorin_AjoutDico"},
        {136, 436, 2, 1, "Orthographe", "DiffLex_Ortho"},
        {716, 736, 520, 75, "Heure", "Nombres_Heure"},
        {733, 260, 538, 85, "Ordinaux", "Abrev_Ordinaux"},
        {935, 899, 759, 115, "", "NUL_RegleDeDefaut"},
        {956, 554, 779, 114, "Virgule et coordination", "Virg_EtCoord"},
    };
    for (const Cas& c : cas) {
        const EntreeGuide& e = TableEntreesGuides[c.n];
        EXPECT_EQ(e.DonneIdUnique(), c.id) << c.n;
        EXPECT_EQ(e.DonneNoArticle(), c.article) << c.n;
        EXPECT_EQ(e.DonneNoParent(), c.parent) << c.n;
        EXPECT_STREQ(e.DonneTitre(), c.titre) << c.n;
        EXPECT_STREQ(TableArticlesGuides[e.noArticle].DonneCle(), c.cle) << c.n;
    }
    // The two filter codes also belong to the article row: 520 is the article of entry 716, 134
    // that of entry 123 and 779 that of entry 956.
    EXPECT_EQ(TableArticlesGuides[520].DonneCategorieFiltre(), 118);
    EXPECT_EQ(TableArticlesGuides[520].DonneCategorieFiltreAutre(), 0);
    EXPECT_EQ(TableArticlesGuides[134].DonneCategorieFiltre(), 89);
    EXPECT_EQ(TableArticlesGuides[134].DonneCategorieFiltreAutre(), 139);
    EXPECT_EQ(TableArticlesGuides[779].DonneCategorieFiltre(), 0);
    EXPECT_EQ(&DonneEntreeParent(TableEntreesGuides[716]), &TableEntreesGuides[75]);
    EXPECT_EQ(&DonneCleArticle(TableEntreesGuides[716]), &TableArticlesGuides[520]);
}

TEST(TableEntreesGuides, EveryTitleIsShortMacRomanAndEveryParentASection)
{
    for (int n = 0; n < kNbEntreesGuides; ++n) {
        const EntreeGuide& e = TableEntreesGuides[n];
        EXPECT_LE(std::strlen(e.titre), 255u) << n;
        EXPECT_LE(e.noParent, 115) << n;
        EXPECT_LT(e.noArticle, kNbArticlesGuides) << n;
        // Only the rules that belong to a guide must have a title; entry 935, just after them, has
        // an empty one.
        if (n >= 136 && n <= 934) {
            EXPECT_GT(std::strlen(e.titre), 0u) << n;
        }
    }
    for (const CleArticleGuide& a : TableArticlesGuides) {
        // 0 stands for no code. The ranges of the two fields do not overlap, so a nonzero code
        // shows which field it came from.
        EXPECT_TRUE(a.maCategorieFiltre == 0 || (a.maCategorieFiltre >= 74 && a.maCategorieFiltre <= 126));
        EXPECT_TRUE(a.maCategorieFiltreAutre == 0 ||
                    (a.maCategorieFiltreAutre >= 129 && a.maCategorieFiltreAutre <= 161));
    }
}

TEST(TableEntreesGuides, GuidesAndTheirCounts)
{
    // The guides' blocks follow one another without a gap: 136 + 132 = 268, where the next begins,
    // and so on to 870 + 65 = 935. One title is cut in two literals because a hex escape takes
    // every hex digit after it, and the "dac" of the second part would join it.
    struct Cas {
        int racine, premiere, nombre;
        const char* titre;
    } cas[] = {
        {1, 136, 132, "Orthographe"},
        {14, 268, 49, "Lexique"},
        {19, 317, 181, "Grammaire"},
        {43, 498, 84, "Syntaxe"},
        {59, 582, 37, "Ponctuation"},
        {66, 619, 53, "Style"},
        {75, 672, 68,
         "R\x8E"
         "daction"},
        {87, 740, 13, "Typographie"},
        {90, 753, 94, "Historique"},
        {109, 847, 23, "Rectifications"},
        {114, 870, 65, "Points de langue"},
    };
    for (const Cas& c : cas) {
        // Both ends of each block are tried, where an error of one would show: 267 still belongs
        // to guide 1, and 268 to guide 14.
        EXPECT_EQ(DonneNombreArticlesGuide(c.racine), c.nombre) << c.racine;
        EXPECT_EQ(DonneGuideDeRegle(c.premiere), c.racine);
        EXPECT_EQ(DonneGuideDeRegle(c.premiere + c.nombre - 1), c.racine);
        EXPECT_STREQ(DonneTitreGuideDeRegle(c.premiere), c.titre);
    }
    EXPECT_EQ(DonneNombreArticlesGuide(115), 0);
    EXPECT_EQ(DonneNombreArticlesGuide(2), 0);
    // A number outside the guides' blocks falls back to guide 1, but its guide title is empty, so
    // the title tells the fallback from a real member of guide 1.
    EXPECT_EQ(DonneGuideDeRegle(935), 1);
    EXPECT_EQ(DonneGuideDeRegle(120), 1);
    EXPECT_EQ(DonneGuideDeRegle(-3), 1);
    EXPECT_STREQ(DonneTitreGuideDeRegle(935), "");
    EXPECT_STREQ(DonneTitreGuideDeRegle(12), "");
    EXPECT_EQ(PremiereRegleArticles(), 136);
}

TEST(TableEntreesGuides, RulesOfAFile)
{
    EXPECT_EQ(DonneRegleParFichier("DiffLex_Ortho"), 136);
    EXPECT_EQ(DonneRegleParFichier("DiffLex_Ortho.html"), 136);
    EXPECT_EQ(DonneRegleParFichier("Proto_TotEtSitot"), 238);  // the smallest of its entries
    // The parentheses around the vector keep the macro from splitting its braces at the commas.
    // The flag set to true stops at the smallest rule.
    EXPECT_EQ(DonneReglesPourFichier("Proto_TotEtSitot", false), (std::vector<uint16_t>{238, 239, 246, 256}));
    EXPECT_EQ(DonneReglesPourFichier("Proto_TotEtSitot.html", true), (std::vector<uint16_t>{238}));
    EXPECT_EQ(DonneRegleParFichier("Prisme_Intro"), 0);  // rows 936-956 only
    // Entry 123 has this article too, but the answer is 316: the entries before the articles'
    // first rule are passed over.
    EXPECT_EQ(DonneRegleParFichier("Elvorin_AjoutDico"), 316);
    EXPECT_EQ(DonneRegleParFichier("diffLex_Ortho"), 0);  // case counts
    EXPECT_EQ(DonneRegleParFichier(".html"), 0);
    EXPECT_EQ(DonneRegleParFichier(""), 0);
    EXPECT_EQ(DonneRegleParFichier(nullptr), 0);
    EXPECT_TRUE(DonneReglesPourFichier(nullptr, false).empty());
}

TEST(TableEntreesGuides, DisplayTitles)
{
    // Room for 256 characters and the terminator.
    char sortie[257];
    // The result tells whether an "<I" mark was found; the marks themselves are dropped wherever
    // they stand, while a lone "<" is kept.
    EXPECT_TRUE(ConvertisTitreGuide("<I", sortie));
    EXPECT_STREQ(sortie, "");
    EXPECT_TRUE(ConvertisTitreGuide("<Ion/ont", sortie));
    EXPECT_STREQ(sortie, "on/ont");
    EXPECT_FALSE(ConvertisTitreGuide("Pluriel", sortie));
    EXPECT_STREQ(sortie, "Pluriel");
    EXPECT_FALSE(ConvertisTitreGuide("a\x85z", sortie));
    EXPECT_STREQ(sortie, "a...z");
    EXPECT_FALSE(ConvertisTitreGuide("<", sortie));
    EXPECT_STREQ(sortie, "<");
    EXPECT_TRUE(ConvertisTitreGuide("x<Iy<I", sortie));
    EXPECT_STREQ(sortie, "xy");
    const std::string long_(300, 'a');
    ConvertisTitreGuide(long_.c_str(), sortie);
    EXPECT_EQ(std::strlen(sortie), 256u);
    // The limit applies to the text written, not to the text read: 100 bytes become 300 dots, cut
    // at 256.
    const std::string points(100, '\x85');
    ConvertisTitreGuide(points.c_str(), sortie);
    EXPECT_EQ(std::strlen(sortie), 256u);
    EXPECT_FALSE(ConvertisTitreGuide(nullptr, sortie));
    EXPECT_STREQ(sortie, "");
}

TEST(TableEntreesGuides, GuideCommands)
{
    // Indexed by command, whose order is not the table's: command 5 gives 619 and command 6 gives
    // 582. Commands 0 and 1 share the first guide, which also answers for numbers out of range.
    const int attendu[13] = {136, 136, 268, 317, 498, 619, 582, 740, 672, 870, 847, 753, 935};
    for (int c = 0; c <= 12; ++c) {
        EXPECT_EQ(DonnePremiereRegleGuide(c), attendu[c]) << c;
        EXPECT_EQ(DonneArticleGuideDeCommande(static_cast<uint8_t>(c)), attendu[c]) << c;
    }
    EXPECT_EQ(DonnePremiereRegleGuide(13), 136);
    EXPECT_EQ(DonnePremiereRegleGuide(-1), 136);
}

TEST(TableEntreesGuides, OutlineWalk)
{
    // The cursor and the flag are the whole state of the walk: they start at 0 and false and go
    // back unchanged into each call. After a call the cursor is the number of the entry just
    // given.
    uint16_t curseur = 0;
    bool enAttente = false;
    ElementPlan e;
    std::vector<uint16_t> ordre;
    std::vector<ElementPlan> elements;
    while (DonneElementSuivantPlan(curseur, enAttente, e)) {
        ordre.push_back(curseur);
        elements.push_back(e);
        // Ends the test if the walk runs in a circle.
        ASSERT_LE(ordre.size(), 2000u);
    }
    // Entries 1 to 115 and 136 to 935: 115 + 800.
    ASSERT_EQ(ordre.size(), 915u);
    EXPECT_EQ(ordre[0], 1);
    EXPECT_EQ(elements[0].noParent, 0);
    EXPECT_STREQ(elements[0].titre, "Orthographe");
    EXPECT_EQ(elements[0].idUnique, 928);
    EXPECT_EQ(ordre[1], 136);
    EXPECT_EQ(ordre[2], 2);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(ordre[3 + k], 137 + k);
    EXPECT_EQ(ordre[12], 3);
    EXPECT_EQ(ordre[913], 115);
    EXPECT_EQ(ordre[914], 935);
    // Starts with 0, the parent of the top entries, which the walk itself does not give.
    std::set<uint16_t> vus{0};
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        EXPECT_TRUE(vus.count(TableEntreesGuides[ordre[i]].noParent)) << ordre[i] << " avant son parent";
        EXPECT_TRUE(vus.insert(ordre[i]).second) << ordre[i] << " deux fois";
        EXPECT_FALSE(ordre[i] >= 116 && ordre[i] <= 135) << ordre[i];
    }
    // The italic titles, and the variant without identifier.
    curseur = 0;
    // The flag is reset with the cursor, so that the second walk begins like the first.
    enAttente = false;
    int n = 0;
    bool italique26 = false;
    while (DonneElementSuivantPlanSansIdentifiant(curseur, enAttente, e)) {
        ++n;
        EXPECT_EQ(e.idUnique, 0);
        if (curseur == 26) {
            italique26 = e.italique;
            EXPECT_STREQ(e.titre, "tel");
        }
    }
    EXPECT_EQ(n, 915);
    // Without this, a walk that missed entry 26 would pass, as the checks on its title would not
    // run.
    EXPECT_TRUE(italique26);
}

}  // namespace
