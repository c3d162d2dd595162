// The usage marks: the kind of each code, the mark an article shows, the
// raw columns, and the lexicon's labels and adjectives as the table's.

#include "dictionaries/articles/TableMarquesUsage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/lexicon/PresentationDefinitions.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/lexicon/TablesDefinitions.h"

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// A null text becomes "(null)", so a missing label shows up as a failed comparison and does not
// reach the UniChaine constructor.
std::string DeMacRoman(const char* t)
{
    return t != nullptr ? Utf8(UniChaine(t, UniChaine::kCodageMacRoman)) : "(null)";
}

TEST(TableMarquesUsage, KindOfEveryCode)
{
    struct Plage {
        int debut;
        int fin;
        uint8_t type;
    };
    // Both ends are included, and together the ranges cover every code from -5 to 300 once. 149
    // has kind 0 although it lies inside the table, and so have the codes on either side of it.
    const Plage plages[] = {{0, 87, 1},    {88, 101, 2},  {102, 103, 3}, {104, 116, 2}, {117, 117, 3}, {118, 127, 2},
                            {128, 129, 3}, {130, 148, 2}, {149, 149, 0}, {150, 150, 4}, {151, 300, 0}, {-5, -1, 0}};
    for (const Plage& p : plages)
        for (int c = p.debut; c <= p.fin; ++c) EXPECT_EQ(DonneTypeMarque(c), p.type) << c;
}

TEST(TableMarquesUsage, MarksOfCodes)
{
    struct Cas {
        int code;
        uint8_t type;
        const char* libelle;
        const char* abreviation;
        const char* explication;
        const char* article;
    };
    // A mark of kind 1 adds its label to the article address, as in "guides_314_INFORMATIQUE"; the
    // other kinds stop at the rule number. The full label is used, not the abbreviation: code 16
    // is shortened to "BX-ARTS" but links to "BEAUX-ARTS".
    const Cas cas[] = {
        {42, 1, "INFORMATIQUE", "INFORM.", "", "texodico:guides_314_INFORMATIQUE"},
        {106, 2, "Familier", "Fam.",
         "Employé dans un discours articulé sans cérémonie et avec un bon nombre de libertés langagières",
         "texodico:guides_646"},
        {128, 3, "Très familier", "Très fam.",
         "Désigne un juron ou une expression souvent liée à la sexualité ou à la scatologie, qu’il est inapproprié "
         "d’employer, sauf dans une communication très libre, entre intimes",
         "texodico:guides_647"},
        {150, 4, "ou", "ou", "", "texodico:guides_314"},
        {94, 2, "Argot", "Argot", "Relié au langage particulier d’un groupe professionnel ou social fermé",
         "texodico:guides_650"},
        {92, 2, "ZZZAnglicisme", "ZZZAnglicisme", "Emploi anglais", "texodico:guides_273"},
        {16, 1, "BEAUX-ARTS", "BX-ARTS", "", "texodico:guides_314_BEAUX-ARTS"},
        {148, 2, "Vieux", "Vx",
         "N’est plus compris par la population en général et n’est plus employé, sauf pour obtenir un effet "
         "littéraire",
         "texodico:guides_651"},
        {149, 0, "", "", "", "texodico:guides_314"},
    };
    for (const Cas& c : cas) {
        const Marque m = CreeMarque(c.code);
        EXPECT_EQ(m.type, c.type) << c.code;
        EXPECT_EQ(Utf8(m.libelle), c.libelle) << c.code;
        EXPECT_EQ(Utf8(m.abreviation), c.abreviation) << c.code;
        EXPECT_EQ(Utf8(m.explication), c.explication) << c.code;
        EXPECT_EQ(Utf8(m.article), c.article) << c.code;
        // The title comes from the installed guides, which are shared by the whole process, so
        // this holds only while no other test leaves guides behind.
        EXPECT_TRUE(m.titreArticle.EstVide()) << "no guides installed";
    }
    // A code beyond the table: a mark of no kind, nothing in it.
    const Marque hors = CreeMarque(151);
    // Compare code 149 above, also of kind 0: it has a row, so it still links to guides_314, while
    // 151 has no row and no article.
    EXPECT_EQ(hors.type, 0);
    EXPECT_TRUE(hors.libelle.EstVide());
    EXPECT_TRUE(hors.article.EstVide());
}

TEST(TableMarquesUsage, CopiesOfOneRowGiveEqualMarks)
{
    // -1 fills the shorter groups up to four codes and ends the inner loop.
    const int groupes[][4] = {{83, 84, 85, 86}, {123, 124, 125, -1}, {136, 137, 138, -1}};
    for (const auto& g : groupes) {
        const Marque a = CreeMarque(g[0]);
        // The index is tested before g[i] is read, so a full group of four does not run past its
        // end.
        for (int i = 1; i < 4 && g[i] >= 0; ++i) {
            const Marque b = CreeMarque(g[i]);
            EXPECT_EQ(Utf8(a.libelle), Utf8(b.libelle)) << g[i];
            EXPECT_EQ(Utf8(a.abreviation), Utf8(b.abreviation)) << g[i];
            EXPECT_EQ(Utf8(a.explication), Utf8(b.explication)) << g[i];
            EXPECT_EQ(Utf8(a.article), Utf8(b.article)) << g[i];
            EXPECT_EQ(a.type, b.type) << g[i];
        }
    }
    // 126 and 139 differ from their neighbours by explanation and rule.
    EXPECT_NE(Utf8(CreeMarque(126).explication), Utf8(CreeMarque(125).explication));
    // The rule is what sets 139 apart here; for 126 it is the explanation.
    EXPECT_EQ(RegleGuideMarque(139), 661);
}

TEST(TableMarquesUsage, TheGuideTitleComesFromTheInstalledGuides)
{
    // Only rule 646 has a title. That is the rule of code 106, so its mark gets one, while code 42
    // uses rule 314 and must keep an empty title.
    struct Guides : ServicesGuides {
        int DonneIndexGuidePourRegle(int regle) override { return regle; }
        bool AArticlePourRegle(int regle) override { return !DonneTitreArticlePourRegle(regle).empty(); }
        std::string DonneTitreArticlePourRegle(int regle) override
        {
            return regle == 646 ? "Le registre familier" : "";
        }
    } guides;
    // The guides are a local object, so the previous ones are put back before it is destroyed;
    // otherwise later tests would call through a dangling pointer.
    ServicesGuides* avant = DonneServicesGuides();
    InstalleServicesGuides(&guides);
    // EXPECT and not ASSERT: a fatal failure would leave the test before the previous guides are
    // restored.
    EXPECT_EQ(Utf8(CreeMarque(106).titreArticle), "Le registre familier");
    EXPECT_TRUE(CreeMarque(42).titreArticle.EstVide());
    InstalleServicesGuides(avant);
}

TEST(TableMarquesUsage, RawColumnsAndTheLexiconsTexts)
{
    const LigneMarqueUsage* table = DonneTableMarquesUsage();
    // These compare pointers, not characters: a copy of the lexicon's text with the same letters
    // would fail.
    for (int c = 0; c < kNbLignesMarquesUsage; ++c) {
        // One source for labels and adjectives: the lexicon's table.
        EXPECT_EQ(LibelleMarque(c), DonneMarqueUsage(c)) << c;
        EXPECT_EQ(AdjectifMarque(c), DonneMarqueUsageAdjectif(c)) << c;
        EXPECT_EQ(table[c].libelle, LibelleMarque(c));
        ASSERT_NE(AbreviationMarque(c), nullptr);
        ASSERT_NE(ExplicationMarque(c), nullptr);
        // Codes 0 to 87 are the marks of kind 1: they share rule 314 and have neither explanation
        // nor adjective, only empty texts that are not null.
        if (c <= 87) {
            EXPECT_STREQ(ExplicationMarque(c), "") << c;
            EXPECT_STREQ(AdjectifMarque(c), "") << c;
            EXPECT_EQ(RegleGuideMarque(c), 314) << c;
        }
    }
    // One row follows the last counted one, with null pointers as its end mark, so code may walk
    // the table without knowing its length.
    EXPECT_EQ(table[kNbLignesMarquesUsage].libelle, nullptr);
    EXPECT_EQ(table[kNbLignesMarquesUsage].abreviation, nullptr);
    // Outside the table a text accessor gives null and the rule accessor 0, so callers must test a
    // label before using it.
    EXPECT_EQ(LibelleMarque(200), nullptr);
    EXPECT_EQ(RegleGuideMarque(-1), 0);
    // Texts as stored: Mac Roman.
    EXPECT_EQ(DeMacRoman(AbreviationMarque(1)), "AÉRON.");
    // The raw column is empty, yet the mark made from code 94 shows "Argot": CreeMarque falls back
    // on the label, the accessor does not.
    EXPECT_STREQ(AbreviationMarque(94), "");
    EXPECT_EQ(DeMacRoman(LibelleMarque(143)), "Vieilli");
    EXPECT_EQ(DeMacRoman(AdjectifMarque(140)), "du nord de la France");
    // The adjective is a text of its own, not the label in lower case: code 148 is labelled
    // "Vieux" but reads "archaïque" in a phrase.
    EXPECT_EQ(DeMacRoman(AdjectifMarque(148)), "archaïque");
    EXPECT_EQ(DeMacRoman(ExplicationMarque(133)), "Emploi français (de France)");
    EXPECT_EQ(RegleGuideMarque(122), 183);
    EXPECT_EQ(RegleGuideMarque(88), 515);
}

// The lexicon's phrase of marks, over the same labels and adjectives.
TEST(TableMarquesUsage, PhraseOfUse)
{
    struct Cas {
        std::vector<uint8_t> codes;
        const char* attendu;
    };
    // The codes keep the order given: commas separate them and "et" comes before the last, so 106,
    // 143, 142 read "familier, vieilli et rare". A single code needs neither.
    const Cas cas[] = {
        {{106, 143}, "(emploi familier et vieilli)"},
        {{106}, "(emploi familier)"},
        {{106, 143, 142}, "(emploi familier, vieilli et rare)"},
        {{94}, "(emploi Argot)"},  // no adjective: the label
    };
    for (const Cas& c : cas) {
        char sortie[200];
        // sizeof gives the full 200 bytes only because sortie is an array here; with a pointer the
        // limit would be wrong.
        DonneTexteEmploi(c.codes.data(), static_cast<int>(c.codes.size()), sortie, sizeof sortie);
        // The phrase is built from the stored texts and so comes out in Mac Roman; it is converted
        // before the comparison with UTF-8 literals.
        EXPECT_EQ(DeMacRoman(sortie), c.attendu);
    }
}

}  // namespace
