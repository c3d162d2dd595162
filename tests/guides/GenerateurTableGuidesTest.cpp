// The build-time generator of the guide-entry table refuses data files that
// would not make the table: run on copies of guides/donnees with one fault
// each.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/guides/ArticlesEssai.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary, so the copies keep the exact bytes of the tables. A file that cannot be opened
// gives an empty string.
std::string Lis(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Replaces the first line starting with `debut` by `ligne` (or removes it
// when `ligne` is empty).
std::string RemplaceLigne(const std::string& texte, const std::string& debut, const std::string& ligne)
{
    const std::size_t p = texte.find("\n" + debut);
    if (p == std::string::npos) return texte;
    const std::size_t f = texte.find('\n', p + 1);
    // Keeps the newline before the line and drops the one that ends it, so an empty `ligne` leaves
    // one line fewer and no blank line.
    return texte.substr(0, p + 1) + (ligne.empty() ? "" : ligne + "\n") + texte.substr(f + 1);
}

// The exit code is -1 when the generator did not end by itself, which keeps a crash apart from
// success (0) and refusal (1).
struct Execution {
    int code;
    std::string erreurs;
};

// Writes the three tables, runs the generator on them through the shell and collects its error
// output from a file.
Execution Genere(const guides_essai::DossierEssai& d, const std::string& entrees, const std::string& titres,
                 const std::string& articles)
{
    const fs::path dossier = d.Sources();
    // Each stream is a temporary closed at the end of its statement, so the tables are complete on
    // disk before the generator starts.
    std::ofstream(dossier / "entrees.table", std::ios::binary) << entrees;
    std::ofstream(dossier / "titres.table", std::ios::binary) << titres;
    std::ofstream(dossier / "articles.table", std::ios::binary) << articles;
    const fs::path sortie = d.Chemin() / "table.cpp";
    const fs::path journal = d.Chemin() / "erreurs.txt";
    const std::string commande = std::string(GENERATEUR_TABLE_GUIDES) + " " + (dossier / "entrees.table").string() +
                                 " " + (dossier / "titres.table").string() + " " +
                                 (dossier / "articles.table").string() + " " + sortie.string() + " 2> " +
                                 journal.string();
    const int code = std::system(commande.c_str());
    // std::system answers a wait status, whose exit code has a meaning only after a normal exit.
    return {WIFEXITED(code) ? WEXITSTATUS(code) : -1, Lis(journal)};
}

TEST(GenerateurTableGuides, RefusesWhatWouldNotMakeTheTable)
{
    const fs::path donnees = fs::path(ELVORIN_SOURCES) / "guides" / "donnees";
    const std::string entrees = Lis(donnees / "entrees.table");
    const std::string titres = Lis(donnees / "titres.table");
    const std::string articles = Lis(donnees / "articles.table");
    guides_essai::DossierEssai d("generateur");
    // The unaltered tables must pass first; otherwise the refusals below would prove nothing about
    // the faults put in.
    ASSERT_EQ(Genere(d, entrees, titres, articles).code, 0);
    EXPECT_NE(Lis(d.Chemin() / "table.cpp").find("const EntreeGuide TableEntreesGuides[kNbEntreesGuides]"),
              std::string::npos);
    // Each case carries all three tables, one of them altered on one line, and a piece of the
    // expected message. Lines are numbered from 0, so removing 956 leaves 956 lines of 957. The
    // title of 256 letters is one byte past the limit of 255.
    struct Cas {
        std::string entrees, titres, articles;
        const char* raison;
    } cas[] = {
        {RemplaceLigne(entrees, "956\t", ""), titres, articles, "956 lignes au lieu de 957"},
        {entrees, titres, RemplaceLigne(articles, "779\t", ""), "779 lignes au lieu de 780"},
        {RemplaceLigne(entrees, "200\t", "200\t270\t780\t10"), titres, articles, "au-delà du dernier"},
        {RemplaceLigne(entrees, "200\t", "200\t270\t10\t136"), titres, articles, "n’est pas une section"},
        // An article of the spelling guide moved under the lexicon's root.
        {RemplaceLigne(entrees, "200\t", "200\t270\t10\t14"), titres, articles, "plage continue"},
        {entrees, RemplaceLigne(titres, "200\t", "200\tŚlad"), articles, "hors Mac Roman"},
        {entrees, RemplaceLigne(titres, "200\t", "200\t" + std::string(256, 'a')), articles, "255 octets"},
        {entrees, RemplaceLigne(titres, "200\t", "200\tab\xE9"), articles, "UTF-8"},
        {entrees, titres, RemplaceLigne(articles, "5\t", "5\tAccNP_Lieu\t70\t0"), "hors de 74-126"},
        {entrees, titres, RemplaceLigne(articles, "5\t", "5\tAcc NP\t80\t132"), "hors lettres"},
        {RemplaceLigne(entrees, "7\t", "8\t1006\t0\t4"), titres, articles, "au lieu de 7"},
    };
    for (const Cas& c : cas) {
        // The same folder serves all the cases: the three tables are rewritten each time, so no
        // fault carries over to the next.
        const Execution e = Genere(d, c.entrees, c.titres, c.articles);
        EXPECT_EQ(e.code, 1) << c.raison;
        EXPECT_NE(e.erreurs.find(c.raison), std::string::npos) << c.raison << " : " << e.erreurs;
    }
}

}  // namespace
