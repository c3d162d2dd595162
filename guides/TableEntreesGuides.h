#pragma once
// The guide-entry table and its lookups. Two numbers are not to be confused:
// a rule identifier (idUnique) is the 16-bit code of a rule, as detections'
// links, the guides data file and the favourites carry it; a rule number is
// the index of an entry in the table (0 to 956), as the guides window, its
// history and the detections' categories use it. The table is generated at
// build time from guides/donnees (entrees.table, titres.table,
// articles.table). Every lookup is safe from any thread but the outline
// walk (DonneElementSuivantPlan), which keeps process-wide state.

#include <cstdint>
#include <string>
#include <vector>

#include "guides/CleArticleGuide.h"
#include "guides/EntreeGuide.h"

inline constexpr int kNbEntreesGuides = 957;
inline constexpr int kNbArticlesGuides = 780;
inline constexpr int kNbGuides = 11;
// What DonneIndexGuidePourRegle answers for an identifier without entry.
inline constexpr uint16_t kAucuneEntreeGuide = 0xFFFF;
// The default entry (identifier 0, article "NUL_RegleDeDefaut").
inline constexpr uint16_t kRegleDefautGuides = 116;
// The last entry that DonneEntreeGuide gives as itself: the favourites'.
inline constexpr uint16_t kDerniereRegleEntree = 935;
// The root of the favourites guide.
inline constexpr uint16_t kRacineFavorisGuides = 115;

// The article entries of one guide: its root's rule number, its first and
// last article entry.
struct PlageGuide {
    uint16_t racine;
    uint16_t premiere;
    uint16_t derniere;
};

extern const EntreeGuide TableEntreesGuides[kNbEntreesGuides];
extern const CleArticleGuide TableArticlesGuides[kNbArticlesGuides];
// The identifier of each entry, in rule-number order (idUnique of the table).
extern const uint16_t kIdentifiantsEntreesGuides[kNbEntreesGuides];
// The eleven guides in outline order.
extern const PlageGuide kPlagesGuides[kNbGuides];

// The rule number of the first entry whose identifier is `idUnique`, in
// index order; kAucuneEntreeGuide when none.
uint16_t DonneIndexGuidePourRegle(uint16_t idUnique);
// The entry of a rule number from 0 to 935; the default entry 116 for any
// other number (936-956 are reached by identifier only).
const EntreeGuide& DonneEntreeGuide(int noRegle);
// The article record of an entry.
const CleArticleGuide& DonneCleArticle(const EntreeGuide& entree);
// The entry of the entry's section.
const EntreeGuide& DonneEntreeParent(const EntreeGuide& entree);
// The rule number of the guide root whose article range holds the number;
// 1 (the spelling guide) for any number outside 136-934.
int DonneGuideDeRegle(int noRegle);
// The number of articles of a guide, by its root's rule number; 0 for any
// other number (the favourites are counted by the guides controller).
int DonneNombreArticlesGuide(int racine);
// The rule numbers of 136-934, in increasing order, whose article key is the
// file name (".html" at its end cut; compared byte for byte); with
// `premiereSeule`, the first one only. A null name gives none.
std::vector<uint16_t> DonneReglesPourFichier(const char* nomFichier, bool premiereSeule);
// The first rule number of DonneReglesPourFichier; 0 when none.
int DonneRegleParFichier(const char* nomFichier);
// Copies an entry title for display into `sortie` (257 bytes): every "<I"
// pair dropped (the result then answers true: italic), a byte 0x85 written
// as three full stops, at most 256 bytes, ended by a NUL. Mac Roman.
bool ConvertisTitreGuide(const char* titre, char* sortie);
// The rule number of the first article of the guides, shown when no article
// is asked for: the first entry of the first guide.
int PremiereRegleArticles();
// The title of the guide root of a number of 136-934 (Mac Roman); empty for
// any other number.
const char* DonneTitreGuideDeRegle(int noRegle);
// The first article of a guide by the number of a guide command: 2 → 268
// (Lexique), 3 → 317, 4 → 498, 5 → 619, 6 → 582, 7 → 740, 8 → 672, 9 → 870,
// 10 → 847, 11 → 753, 12 → 935 (Favoris); 1 and any other → 136.
int DonnePremiereRegleGuide(int commande);

// One element of the outline walk.
struct ElementPlan {
    uint16_t noParent = 0;
    char titre[257] = {};  // ConvertisTitreGuide's display bytes, Mac Roman
    bool italique = false;
    uint16_t idUnique = 0;
};
// The outline walk: each call yields the next element, the sections and the
// article entries in outline order, each section before the first entry it
// parents: section 1, entry 136, section 2, entries 137-145, section 3 ...,
// the favourites root 115 before entry 935, then the end (false); 915
// elements, each after its parent. The caller holds the cursor (the last
// rule number yielded; 0 starts a walk) and the pending flag.
// Contract: main thread only, one walk at a time (the last section and the
// saved cursor are kept for the process).
bool DonneElementSuivantPlan(uint16_t& curseur, bool& enAttente, ElementPlan& element);
// The same walk without the identifier (element.idUnique left 0).
bool DonneElementSuivantPlanSansIdentifiant(uint16_t& curseur, bool& enAttente, ElementPlan& element);

// The outline path of a rule number (a section 1-115 or an entry 136-935):
// the display titles from its guide root down to it, joined by " > ",
// UTF-8; empty for the rows outside the outline.
std::string DonneCheminPlanRegle(int noRegle);
