#pragma once
// Test helper: the object trees of whole presentations for the fake
// presentation program — shapes with and without text, tables, slides with
// their notes pages, the active window with its view, its active pane and
// its selection, and the application around them.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/connectors/office/PresentationEssai.h"

namespace presentation_arbres {

using namespace presentation_essai;

inline AEDesc Booleen(bool b)
{
    return AEDesc::Booleen(b);
}
inline AEDesc Entier(std::int32_t n)
{
    return AEDesc::Entier32(n);
}

// A shape whose text frame holds `texte`.
inline AEDesc FormeTexte(const std::string& nom, const std::string& texte)
{
    return Objet({{"pnam", Texte(nom)},
                  {"sHTf", Booleen(true)},
                  {"sHTb", Booleen(false)},
                  {"TxTF", Objet({{"TFht", Booleen(true)}, {"TObj", Objet({{"pTdT", Texte(texte)}})}})}});
}
// A picture: no text frame.
inline AEDesc FormeSansCadre(const std::string& nom)
{
    return Objet({{"pnam", Texte(nom)}, {"sHTf", Booleen(false)}, {"sHTb", Booleen(false)}});
}
// A text frame that has no text (its range still answers a stale content).
inline AEDesc FormeCadreVide(const std::string& nom)
{
    return Objet({{"pnam", Texte(nom)},
                  {"sHTf", Booleen(true)},
                  {"sHTb", Booleen(false)},
                  {"TxTF", Objet({{"TFht", Booleen(false)}, {"TObj", Objet({{"pTdT", Texte("fant\xC3\xB4me")}})}})}});
}
// A table of the given cells' texts, rows of equal length; the cells'
// shapes are named «nom rXcY».
inline AEDesc Tableau(const std::string& nom, const std::vector<std::vector<std::string>>& rangees)
{
    std::vector<AEDesc> lignes;
    std::size_t colonnes = 0;
    for (std::size_t r = 0; r < rangees.size(); ++r) {
        std::vector<AEDesc> cellules;
        for (std::size_t c = 0; c < rangees[r].size(); ++c) {
            const std::string n = nom + " r" + std::to_string(r + 1) + "c" + std::to_string(c + 1);
            cellules.push_back(Objet({{"pShp", FormeTexte(n, rangees[r][c])}}));
        }
        colonnes = std::max(colonnes, rangees[r].size());
        lignes.push_back(Objet({{"ccel", Elements(std::move(cellules))}}));
    }
    std::vector<AEDesc> cols(colonnes, Objet({}));
    return Objet({{"pnam", Texte(nom)},
                  {"sHTf", Booleen(false)},
                  {"sHTb", Booleen(true)},
                  {"PTbO", Objet({{"crow", Elements(std::move(lignes))}, {"ccol", Elements(std::move(cols))}})}});
}

inline AEDesc Diapo(std::int32_t index, std::int32_t id, std::vector<AEDesc> formes, std::vector<AEDesc> notes = {})
{
    return Objet({{"SIdX", Entier(index)},
                  {"SlID", Entier(id)},
                  {"pShp", Elements(std::move(formes))},
                  {"sNsP", Objet({{"pShp", Elements(std::move(notes))}})}});
}

// The window's selection: its type (0 to 3), its slide range, its shape
// range and its text range (start as the program counts it, and content).
struct Selection {
    int type = 0;
    std::vector<AEDesc> diapos;
    std::vector<AEDesc> formes;
    std::int32_t debutTexte = 1;
    std::string texte;
};

inline AEDesc Fenetre(const std::string& nom, int vue, int panneau, const Selection& s)
{
    return Objet({{"pnam", Texte(nom)},
                  {"pVty", Enum(0x00CA0000u + static_cast<std::uint32_t>(vue))},
                  {"DwaP", Objet({{"PvwT", Enum(0x00CA0000u + static_cast<std::uint32_t>(panneau))}})},
                  // The normal view's panes: outline, slide, notes.
                  {"PPne", Elements({Objet({{"PvwT", Enum(0x00CA0006)}}), Objet({{"PvwT", Enum(0x00CA0001)}}),
                                     Objet({{"PvwT", Enum(0x00CA0003)}})})},
                  {"pVEW", Objet({})},
                  {"SelO", Objet({{"pSTy", Enum(0x00CE0000u + static_cast<std::uint32_t>(s.type))},
                                  {"SldR", Objet({{"pSLD", Elements(s.diapos)}})},
                                  {"ShpR", Objet({{"pShp", Elements(s.formes)}})},
                                  {"TObj", Objet({{"pTdT", Texte(s.texte)}, {"TRst", Entier(s.debutTexte)}})}})}});
}

struct Programme {
    std::string version = "14.2";
    std::string nom = "Cours.pptx";
    int vue = 9;
    int panneau = 1;
    Selection selection;
    std::vector<AEDesc> diapos;
    std::vector<AEDesc> masque;
    long nbPresentations = 1;
    long nbDiaporamas = 0;
};

inline AEDesc Application(const Programme& p)
{
    const AEDesc fenetre = Fenetre(p.nom, p.vue, p.panneau, p.selection);
    std::vector<AEDesc> presentations(static_cast<std::size_t>(p.nbPresentations), Objet({}));
    std::vector<AEDesc> diaporamas(static_cast<std::size_t>(p.nbDiaporamas), Objet({}));
    return Objet({{"vers", Texte(p.version)},
                  {"AAWn", fenetre},
                  {"pDWn", Elements({fenetre})},
                  {"pptP", Elements(std::move(presentations))},
                  {"pSSw", Elements(std::move(diaporamas))},
                  {"AAPr", Objet({{"pSLD", Elements(p.diapos)},
                                  {"SlMr", Objet({{"pShp", Elements(p.masque)}})},
                                  {"pHOM", Objet({{"pShp", Elements({})}})},
                                  {"ppNM", Objet({{"pShp", Elements({})}})},
                                  {"ppTM", Objet({{"pShp", Elements({})}})}})}});
}

}  // namespace presentation_arbres
