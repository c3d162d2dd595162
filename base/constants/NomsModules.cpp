/*
 * Turns a tool's name into its kind, its mail flag and its dictionary or guide number by a linear
 * search of one constant table. The table is fixed at compile time and nothing else is shared, so
 * calls are independent of each other.
 */
#include "base/constants/NomsModules.h"

#include <cstring>

namespace CstApiElvorin {

namespace {

// One row of the table. A row fills at most one of the two numbers, the one that fits its kind;
// the other stays 0.
struct InfoModule {
    const char* nom;
    std::uint8_t sorte;
    std::uint8_t courrielAuto;
    // Numbers need not be unique or follow the order of the rows: the default dictionary and the
    // definitions both have 1, and 13 stands before 12. That is harmless because the search goes
    // from name to number.
    std::uint8_t noDictionnaire;
    std::uint8_t noGuide;
};

// Searched in this order; the first match wins.
constexpr InfoModule kModules[] = {
    {kModuleCorrecteur, kSorteCorrecteur, 0, 0, 0},
    {kCorrecteurAutomatiqueCourriel, kSorteCorrecteur, 1, 0, 0},
    {kDictionnaireDernierChoisi, kSorteDictionnaire, 0, 0, 0},
    {kDictionnaireParDefaut, kSorteDictionnaire, 0, 1, 0},
    {kDictionnaireDefinitions, kSorteDictionnaire, 0, 1, 0},
    {kDictionnaireSynonymes, kSorteDictionnaire, 0, 2, 0},
    {kDictionnaireAntonymes, kSorteDictionnaire, 0, 3, 0},
    {kDictionnaireLocutions, kSorteDictionnaire, 0, 4, 0},
    {kDictionnaireCooccurrences, kSorteDictionnaire, 0, 5, 0},
    {kDictionnaireFamille, kSorteDictionnaire, 0, 6, 0},
    {kDictionnaireAnalogies, kSorteDictionnaire, 0, 7, 0},
    {kDictionnaireCitations, kSorteDictionnaire, 0, 8, 0},
    {kDictionnaireHistorique, kSorteDictionnaire, 0, 9, 0},
    {kDictionnaireAnagrammes, kSorteDictionnaire, 0, 11, 0},
    {kDictionnaireConjugaison, kSorteDictionnaire, 0, 13, 0},
    {kDictionnaireIllustrations, kSorteDictionnaire, 0, 12, 0},
    {kGuideDernierChoisi, kSorteGuide, 0, 0, 0},
    {kGuideParDefaut, kSorteGuide, 0, 0, 1},
    {kGuideOrthographe, kSorteGuide, 0, 0, 1},
    {kGuideLexique, kSorteGuide, 0, 0, 2},
    {kGuideGrammaire, kSorteGuide, 0, 0, 3},
    {kGuideSyntaxe, kSorteGuide, 0, 0, 4},
    {kGuideStyle, kSorteGuide, 0, 0, 5},
    {kGuidePonctuation, kSorteGuide, 0, 0, 6},
    {kGuideTypographie, kSorteGuide, 0, 0, 7},
    {kGuideRedaction, kSorteGuide, 0, 0, 8},
    {kGuidePointsDeLangue, kSorteGuide, 0, 0, 9},
    {kGuideRectifications, kSorteGuide, 0, 0, 10},
    {kGuideHistorique, kSorteGuide, 0, 0, 11},
    {kGuideFavoris, kSorteGuide, 0, 0, 12},
};

}  // namespace

void DonneInfoModule(const char* nom, std::uint8_t& sorte, std::uint8_t& courrielAuto, std::uint8_t& noDictionnaire,
                     std::uint8_t& noGuide)
{
    // Cleared before the null test, so that a null or unknown name leaves four zeros rather than
    // the caller's old values.
    sorte = courrielAuto = noDictionnaire = noGuide = 0;
    if (nom == nullptr) return;
    for (const InfoModule& m : kModules) {
        // Case matters: "Style" finds guide 5, while "style" finds nothing.
        if (std::strcmp(nom, m.nom) == 0) {
            sorte = m.sorte;
            courrielAuto = m.courrielAuto;
            noDictionnaire = m.noDictionnaire;
            noGuide = m.noGuide;
            return;
        }
    }
}

}  // namespace CstApiElvorin
