// The special brackets: for 22 labels, curved or multi-stroke shapes drawn
// beside the label's point, in fractions of the plate image. A stroke of n
// points is a line from point 0 to point 1, a cubic curve for each full
// triple that follows (end point, two control points), then a line to the
// last point. Three entries are the drawings of their plates; the other
// nineteen are brackets of our own with the same stroke sizes, traced by
// CrochetDeRang below.
#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"

namespace panorel {

namespace {

struct Entree {
    uint32_t etiquette;
    std::vector<int> tailles;
};

const std::vector<Entree>& Contenu()
{
    static const std::vector<Entree>* contenu = new std::vector<Entree>{
        {2657, {6}},  {2797, {6}},  {2449, {6}},  {2693, {6}},       {29151, {6}},       {29165, {6}},
        {29234, {6}}, {29233, {6}}, {29232, {9}}, {30078, {6}},      {9111, {12}},       {8380, {9}},
        {3730, {6}},  {13479, {9}}, {3255, {9}},  {1439, {2, 2, 2}}, {32741, {2, 2, 2}}, {2777, {6}},
        {2773, {6}},  {2772, {6}},  {2774, {6}},  {28975, {3, 3}}};
    return *contenu;
}

// Multiples of 1/800 and 1/530, the plate grid.
Coordonnee P(double x800, double y530)
{
    return Coordonnee(x800 / 800.0, y530 / 530.0);
}

const Traits* TraitsDessines(uint32_t etiquette)
{
    static const Traits t2657 = {{P(250, 95), P(244, 92), P(213, 338), P(206, 135), P(190.8, 265), P(218, 336)}};
    static const Traits t1439 = {{P(161, 166), P(227, 186)}, {P(154, 167), P(168, 165)}, {P(220, 188), P(234, 185)}};
    static const Traits t28975 = {{P(462, 352), P(458, 355), P(541, 467)}, {P(541, 467), P(626, 467), P(626, 463)}};
    switch (etiquette) {
        case 2657: return &t2657;
        case 1439: return &t1439;
        case 28975: return &t28975;
        default: return nullptr;
    }
}

// A bracket of ours of the given stroke sizes, placed by the entry's rank:
// a vertical brace of one tick, (n - 3) / 3 curves and a closing tick for a
// long stroke, a step of segments for short ones.
Traits CrochetDeRang(size_t rang, const std::vector<int>& tailles)
{
    Traits traits;
    const double x0 = 80 + 30.0 * static_cast<double>(rang);
    const double y0 = 60 + 18.0 * static_cast<double>(rang);
    for (size_t k = 0; k < tailles.size(); ++k) {
        const int n = tailles[k];
        std::vector<Coordonnee> trait;
        const double y = y0 + 40.0 * static_cast<double>(k);
        trait.push_back(P(x0, y));
        trait.push_back(P(x0 - 6, y + 4));
        const int courbes = (n - 2 - (n > 2 ? 1 : 0)) / 3;
        for (int c = 0; c < courbes; ++c) {
            const double yc = y + 4 + 60.0 * (c + 1);
            trait.push_back(P(x0 - 6, yc));
            trait.push_back(P(x0 - 20, yc - 40));
            trait.push_back(P(x0 - 20, yc - 20));
        }
        while (static_cast<int>(trait.size()) < n) trait.push_back(P(x0, y + 8 + 60.0 * courbes));
        traits.push_back(std::move(trait));
    }
    return traits;
}

}  // namespace

void DonneesPanorelFormatElvorin::RemplisCrochetsSpeciaux()
{
    mesCrochetsSpeciaux.VideCases();
    const std::vector<Entree>& contenu = Contenu();
    for (size_t rang = 0; rang < contenu.size(); ++rang) {
        const Entree& e = contenu[rang];
        const Traits* dessines = TraitsDessines(e.etiquette);
        mesCrochetsSpeciaux.Mets(e.etiquette, dessines ? *dessines : CrochetDeRang(rang, e.tailles));
    }
}

}  // namespace panorel
