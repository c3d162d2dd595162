// The import's report: its counts, its three sentences and its text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/personal/ResultatImportationDicoU.h"

namespace {

using R = ResultatImportationDicoU;

// Builds a report from counts alone. A plain addition is only counted, while a modified word is
// kept as a line, so the two go in by different methods; the sentences give their sum as the
// number of words added.
R Rapport(int ajouts, int modifies)
{
    R r;
    for (int i = 0; i < ajouts; ++i) r.CompteAjout();
    for (int i = 0; i < modifies; ++i) r.AjouteLigne(R::kModifie, "modifie" + std::to_string(i));
    return r;
}

// The long sentence is the one obtained with false and the short one with true.
struct CasAjouts {
    int ajouts;
    int modifies;
    std::string longue;
    std::string courte;
};

// Mac Roman: 0x8E e acute, 0xD5 right single quote.
TEST(ResultatImportationDicoU, SentenceOfTheAddedWords)
{
    // The cases follow the agreement in number of both parts: the sum rules the first verb and the
    // modified words the second, as in 1 + 3, "4 mots ont" then "dont 3 ont". The short form ends
    // with a full stop and never points to the lines below; the long form does so only when it has
    // a "dont" part, so a single modified word gets no pointer.
    const std::vector<CasAjouts> cas = {
        {0, 0,
         "aucun mot n\xD5"
         "a \x8Et\x8E ajout\x8E",
         "aucun mot n\xD5"
         "a \x8Et\x8E ajout\x8E."},
        {1, 0, "1 mot a \x8Et\x8E ajout\x8E", "1 mot a \x8Et\x8E ajout\x8E."},
        {0, 1, "1 mot a \x8Et\x8E ajout\x8E et a \x8Et\x8E modifi\x8E",
         "1 mot a \x8Et\x8E ajout\x8E et a \x8Et\x8E modifi\x8E."},
        {2, 0, "2 mots ont \x8Et\x8E ajout\x8Es", "2 mots ont \x8Et\x8E ajout\x8Es."},
        {2, 1, "3 mots ont \x8Et\x8E ajout\x8Es, dont 1 a \x8Et\x8E modifi\x8E (voir ci-dessous)",
         "3 mots ont \x8Et\x8E ajout\x8Es, dont 1 a \x8Et\x8E modifi\x8E."},
        {1, 3, "4 mots ont \x8Et\x8E ajout\x8Es, dont 3 ont \x8Et\x8E modifi\x8Es (voir ci-dessous)",
         "4 mots ont \x8Et\x8E ajout\x8Es, dont 3 ont \x8Et\x8E modifi\x8Es."},
    };
    for (const auto& c : cas) {
        const R r = Rapport(c.ajouts, c.modifies);
        EXPECT_EQ(r.DonnePhraseAjouts(false), c.longue) << c.ajouts << " " << c.modifies;
        EXPECT_EQ(r.DonnePhraseAjouts(true), c.courte) << c.ajouts << " " << c.modifies;
    }
}

// The same report is read empty, then with one line of each sort, then with two, for the three
// wordings: none, singular and plural.
TEST(ResultatImportationDicoU, SentencesOfForbiddenAndUnrecognisedLines)
{
    R r;
    EXPECT_EQ(r.DonnePhraseInterdits(),
              "aucun mot interdit d\x8E"
              "tect\x8E");
    EXPECT_EQ(r.DonnePhraseNonReconnues(),
              "aucune ligne non reconnue d\x8E"
              "tect\x8E"
              "e");
    r.AjouteLigne(R::kInterdit, "avec");
    // An unknown model and, further down, an unknown format feed the same count: the sentence
    // speaks of unrecognised lines whatever the reason.
    r.AjouteLigne(R::kModeleInconnu, "finer\tVerbe\tfinnir");
    EXPECT_EQ(r.DonnePhraseInterdits(),
              "1 mot interdit d\x8E"
              "tect\x8E (voir ci-dessous)");
    EXPECT_EQ(r.DonnePhraseNonReconnues(),
              "1 ligne non reconnue d\x8E"
              "tect\x8E"
              "e (voir ci-dessous)");
    r.AjouteLigne(R::kInterdit, "pour");
    r.AjouteLigne(R::kFormatInconnu, "a\tb\tc");
    EXPECT_EQ(r.DonnePhraseInterdits(),
              "2 mots interdits d\x8E"
              "tect\x8Es (voir ci-dessous)");
    EXPECT_EQ(r.DonnePhraseNonReconnues(),
              "2 lignes non reconnues d\x8E"
              "tect\x8E"
              "es (voir ci-dessous)");
}

TEST(ResultatImportationDicoU, CountsEveryLineByKind)
{
    R r;
    r.CompteCommentaire();
    r.CompteAjout();
    r.CompteAjout();
    EXPECT_TRUE(r.AjouteLigne(R::kModifie, "finer\tVerbe"));
    EXPECT_TRUE(r.AjouteLigne(R::kInterdit, "avec"));
    EXPECT_TRUE(r.AjouteLigne(R::kMotVide, " \tNom"));
    EXPECT_TRUE(r.AjouteLigne(R::kSorteInconnue, "mot\tNon"));
    // A kind outside the table is refused with false, and the line is neither kept nor counted;
    // the total below stays at 7.
    EXPECT_FALSE(r.AjouteLigne(7, "hors"));
    EXPECT_FALSE(r.AjouteLigne(-1, "hors"));
    // 1 comment, 2 plain additions, 1 modified, 1 forbidden and 2 unrecognised.
    EXPECT_EQ(r.DonneNbLignesLues(), 7);
    EXPECT_EQ(r.DonneNbCommentaires(), 1);
    EXPECT_EQ(r.DonneNbAjoutsTels(), 2);
    EXPECT_EQ(r.DonneNbModifies(), 1);
    EXPECT_EQ(r.DonneNbNonReconnues(), 2);
    // The forbidden line and the two unrecognised ones; a modified word is not among them, since
    // it was added.
    EXPECT_EQ(r.DonneNbNonAjoutes(), 3);
    EXPECT_EQ(r.DonneLignes(R::kInterdit), std::vector<std::string>{"avec"});
    // Asking for the lines of an unknown kind gives an empty list.
    EXPECT_TRUE(r.DonneLignes(9).empty());
    EXPECT_EQ(r.DonneLignesNonReconnues(), (std::vector<std::string>{" \tNom", "mot\tNon"}));
}

// Lines go in out of order on purpose: the sections come out as modified, forbidden, unrecognised.
// Within the last one the order is by kind too, so the format line precedes the attribute line
// that was added before it.
TEST(ResultatImportationDicoU, ReportTextHasItsSectionsInOrder)
{
    R r;
    EXPECT_EQ(r.DonneTexteRapport(), "");
    r.AjouteLigne(R::kAttributInterdit, "mot\tNom\t\t\t\t\tVille");
    r.AjouteLigne(R::kInterdit, "avec");
    r.AjouteLigne(R::kFormatInconnu, "a\tb\tc");
    r.AjouteLigne(R::kModifie, "finer\tVerbe");
    // The headings begin with two slashes, which the import takes as a comment, and each line ends
    // with a CR.
    EXPECT_EQ(r.DonneTexteRapport(),
              "//// --- Mots modifi\x8Es pour l'ajout ---\rfiner\tVerbe\r"
              "//// --- Mots interdits ---\ravec\r"
              "//// --- Lignes non reconnues ---\ra\tb\tc\rmot\tNom\t\t\t\t\tVille\r");
    // A copy keeps its own lines.
    R copie = r;
    copie.AjouteLigne(R::kInterdit, "pour");
    EXPECT_EQ(r.DonneLignes(R::kInterdit).size(), 1u);
}

}  // namespace
