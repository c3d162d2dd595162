#pragma once
// The guides data file "Zaduzodu.04.psi" loaded once per process: every
// guide article (ArticleGuide), the rule index (rule identifier → article),
// the full-text index (a word automaton and, for each word number, its
// occurrences) and the working state of the guides search.
//
// File, three consecutive sections:
//   1. articles, at offset 0: an indexed record file (FichierIndexe); record
//      i is article i: a compact count c then c descriptions read into the
//      same article (the last one counts): file name, title, summary
//      (strings: a compact byte count then UTF-8), body start, rule count k
//      then k rule identifiers (compact integers);
//   2. the word automaton (bdx::AutomateAcycliqueMin) at the end of section
//      1; each word carries its word number;
//   3. occurrences, at the end of the automaton: an indexed record file;
//      record w lists the occurrences of word w: a compact count m then m
//      times start, end, position, article (compact) and an in-title byte.
//
// The file is outside bytes: every count is checked against the bytes left
// in its section before anything is allocated, every compact integer must be
// a valid encoding, a string is at most 64 KiB, a rule identifier at most
// 0xFFFF; a damaged file throws (std::runtime_error naming the section) and
// leaves no instance. The occurrences are checked when the search reads them
// (their article below the article count; their offsets against the HTML
// file before a context or a highlight reads it).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/io/AutomateAcycliqueMin.h"
#include "base/io/FichierIndexe.h"
#include "base/text/TableHache.h"
#include "guides/ArticleGuide.h"
#include "guides/Occurrence.h"

class DonneesGuides {
public:
    static constexpr const char* kNomFichier = "Zaduzodu.04.psi";
    static constexpr const char* kNomDossierArticles = "Grammaire";
    static constexpr uint64_t kLongueurChaineMax = 64 * 1024;
    // An article's HTML file is read whole up to this size.
    static constexpr uint64_t kTailleArticleMax = 4u * 1024 * 1024;

    // Loads the file at `chemin`; the articles' HTML files are in
    // `dossierArticles`. Throws std::runtime_error (naming the section) or
    // a base library exception for a file that cannot be read.
    DonneesGuides(const std::string& chemin, const std::string& dossierArticles);
    DonneesGuides(const DonneesGuides&) = delete;
    DonneesGuides& operator=(const DonneesGuides&) = delete;

    const std::vector<ArticleGuide>& DonneArticles() const { return mesArticles; }
    const ArticleGuide& DonneArticleDefaut() const { return monArticleDefaut; }
    // The article of a rule identifier in the rule index; false, 0, when the
    // index holds none.
    bool DonneArticlePourIdentifiant(uint16_t idUnique, uint32_t& article) const;
    const std::string& DonneDossierArticles() const { return monDossierArticles; }
    const bdx::AutomateAcycliqueMin& DonneAutomate() const { return *monAutomate; }
    // Reads the occurrences of a word number and gives each to `f`; false
    // when the word has no readable record (a damaged record stops at the
    // first occurrence that does not read, or whose article is not below
    // the article count).
    template <typename F>
    bool PourChaqueOccurrence(uint32_t mot, F&& f);

    // The search's working state (main thread only): the occurrences of
    // each article found by the last search, and its words.
    bdx::TableHache<uint32_t, EnsembleOccurrences> mesOccurrencesParArticle{113, 0.8f};
    std::vector<std::string> mesMotsRecherche;

private:
    // Positions the occurrence reader on record w and reads its count.
    bool PositionneSurOccurrences(uint32_t mot, uint64_t& nombre);
    bool LisOccurrence(Occurrence& o);

    std::unique_ptr<bdx::FichierIndexe> monLecteurArticles;
    std::unique_ptr<bdx::AutomateAcycliqueMin> monAutomate;
    std::unique_ptr<bdx::FichierIndexe> monLecteurOccurrences;
    std::vector<ArticleGuide> mesArticles;
    bdx::TableHache<uint16_t, uint32_t> mesReglesIndex{113, 0.8f};
    ArticleGuide monArticleDefaut;
    std::string monDossierArticles;
};

template <typename F>
bool DonneesGuides::PourChaqueOccurrence(uint32_t mot, F&& f)
{
    uint64_t nombre = 0;
    if (!PositionneSurOccurrences(mot, nombre)) return false;
    for (uint64_t i = 0; i < nombre; ++i) {
        Occurrence o;
        if (!LisOccurrence(o)) return false;
        f(o);
    }
    return true;
}

// The process-wide instance: loads "Zaduzodu.04.psi" of the lexicon's data
// folder (its articles in the folder "Grammaire" beside it) on first use,
// under the guides mutex with a second look. Null when the file is absent
// or damaged (one log line naming the section); the next call tries again.
DonneesGuides* DonneGuides();
// Deletes the instance (the application's end).
void LibereGuides();

// The article of a rule number: its entry's identifier 0 gives the default
// article; else the article of the identifier in the rule index (article 0
// when it has none). Null data give null.
const ArticleGuide* DonneArticleGuidePourRegle(const DonneesGuides* donnees, int noRegle);
// The rule index's article for the entry's identifier (0 when absent).
uint32_t DonneNoArticlePourRegle(const DonneesGuides* donnees, int noRegle);
// Whether the rule index holds the entry's identifier.
bool ArticleExistePourRegle(const DonneesGuides* donnees, int noRegle);
// The rule number of the guide root of an article (by its first rule
// identifier); 1 for an article without rule.
int DonneGuideArticle(const ArticleGuide& article);
// The title of that root, UTF-8.
std::string DonneTitreGuideArticle(const ArticleGuide& article);
// True when the article has a rule identifier and its first one has a rule
// number: only such articles take part in the search.
bool EstArticleRecherchable(const ArticleGuide& article);
// The title of the article of a rule number from the process's data; empty
// when no data file is installed (the corrector's guide menu item).
std::string TitreArticleGuidePourRegle(int noRegle);
