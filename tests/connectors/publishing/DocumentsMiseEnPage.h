#pragma once
// Test helper: the object trees of the layout program's documents for the
// fake — stories with their tables and footnotes, pages with their text
// frames (each naming its story), the document's selection, the front
// window's view mode, the application's version.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/connectors/publishing/MiseEnPageEssai.h"

namespace documents_mise_en_page {

using namespace mise_en_page_essai;

inline const char* const kNomDocument = "Revue";

inline AEDesc Document()
{
    return ParNom("docu", kNomDocument, Application());
}
inline AEDesc Article(long i)
{
    return ParIndex("cflo", i, Document());
}

// A table of `colonnes` columns whose cells hold the texts, row by row;
// the cells' identifiers from premierId.
struct Tableau {
    int colonnes = 1;
    std::vector<std::string> cellules;
    int premierId = 500;
};

struct Story {
    Story(std::string t = "", int i = 0) : texte(std::move(t)), id(i) {}
    std::string texte;
    int id = 0;
    std::vector<Tableau> tableaux;
    std::vector<std::string> notes;
};

inline AEDesc Arbre(const Story& s)
{
    std::vector<AEDesc> tableaux;
    for (const Tableau& t : s.tableaux) {
        std::vector<AEDesc> cellules;
        // Each cell is named «column:row».
        for (std::size_t k = 0; k < t.cellules.size(); ++k) {
            const int colonne = static_cast<int>(k) % std::max(t.colonnes, 1) + 1;
            const int rangee = static_cast<int>(k) / std::max(t.colonnes, 1) + 1;
            cellules.push_back(Objet({{"pcnt", Texte(t.cellules[k])},
                                      {"ID  ", Entier(t.premierId + static_cast<int>(k))},
                                      {"pnam", Texte(std::to_string(colonne) + ":" + std::to_string(rangee))}}));
        }
        tableaux.push_back(Objet({{"colc", Entier(t.colonnes)}, {"ccel", Elements(std::move(cellules))}}));
    }
    std::vector<AEDesc> notes;
    for (std::size_t j = 0; j < s.notes.size(); ++j)
        notes.push_back(Objet({{"pcnt", Texte(s.notes[j])}, {"ID  ", Entier(s.id * 10 + static_cast<int>(j) + 1)}}));
    return Objet({{"pcnt", Texte(s.texte)},
                  {"ID  ", Entier(s.id)},
                  {"ctbl", Elements(std::move(tableaux))},
                  {"FNcl", Elements(std::move(notes))}});
}

struct Publication {
    std::string version = "7.0";
    std::vector<Story> stories;
    // For each page, the story index of each of its frames in frame order.
    std::vector<std::vector<long>> pages;
    // The document's selection; none when 'null'.
    AEDesc selection;
    const char* vue = "eStr";
    bool documentOuvert = true;
};

inline AEDesc Arbre(const Publication& p)
{
    std::vector<AEDesc> stories;
    for (const Story& s : p.stories) stories.push_back(Arbre(s));
    std::vector<AEDesc> pages;
    for (const auto& cadres : p.pages) {
        std::vector<AEDesc> frames;
        for (long i : cadres) frames.push_back(Objet({{"strp", Article(i)}}));
        pages.push_back(Objet({{"txtf", Elements(std::move(frames))}}));
    }
    std::vector<std::pair<const char*, AEDesc>> document{
        {"pnam", Texte(kNomDocument)}, {"cflo", Elements(std::move(stories))}, {"page", Elements(std::move(pages))}};
    if (p.selection.Type() != plat::typeNull) document.emplace_back("sele", p.selection);
    std::vector<AEDesc> documents;
    if (p.documentOuvert) documents.push_back(Objet(std::move(document)));
    return Objet({{"vers", Texte(p.version)},
                  {"docu", Elements(std::move(documents))},
                  {"cwin", Elements({Objet({{"DcVw", Enum(p.vue)}})})}});
}

}  // namespace documents_mise_en_page
