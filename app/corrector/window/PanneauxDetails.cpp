/*
 * Ties the prism numbers that have a details panel to the holders of those panels. The constructor
 * sets up one holder per row of a fixed table, and a panel is asked of its holder only when
 * pretePanneauDetailsAvecNoPrisme is called. detenteurDe goes the other way, from a panel to its
 * holder, which PanneauDetailsView needs to borrow and return views.
 */
#include "app/corrector/window/PanneauxDetails.h"

#include "app/corrector/window/CorrectionModulateursView.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/PanneauDetailsStandard.h"
#include "app/corrector/window/RechercheLibreView.h"
#include "app/corrector/window/StatistiquesCategoriesView.h"
#include "app/corrector/window/StatistiquesContenuView.h"
#include "app/corrector/window/StatistiquesErreursView.h"
#include "app/corrector/window/StatistiquesEtymologieView.h"
#include "app/corrector/window/StatistiquesMotsRecurrentsView.h"
#include "app/corrector/window/StatistiquesPerformancesView.h"
#include "app/corrector/window/StatistiquesTempsView.h"

PanneauxDetails::PanneauxDetails(FenCorrecteurCocoa* fen) : maFenCorrecteur(fen)
{
    const ClassePanneau standard = ClassePanneau::De<PanneauDetailsStandard>("PanneauDetailsStandard");
    // Rows must stay in ascending order without duplicates. mesClefsTriees copies this order and
    // is not sorted afterwards, and a repeated number would be ignored by the map's emplace yet
    // still be added to the list.
    const std::pair<std::uint16_t, ClassePanneau> lignes[] = {
        {71, ClassePanneau::De<StatistiquesErreursView>("StatistiquesErreursView")},
        {163, ClassePanneau::De<CorrectionModulateursView>("CorrectionModulateursView")},
        {165, standard},
        {171, standard},
        {179, standard},
        {184, standard},
        {202, standard},
        {207, ClassePanneau::De<StatistiquesContenuView>("StatistiquesContenuView")},
        {208, ClassePanneau::De<StatistiquesPerformancesView>("StatistiquesPerformancesView")},
        {209, ClassePanneau::De<StatistiquesMotsRecurrentsView>("StatistiquesMotsRecurrentsView")},
        {210, ClassePanneau::De<StatistiquesEtymologieView>("StatistiquesEtymologieView")},
        {211, ClassePanneau::De<StatistiquesTempsView>("StatistiquesTempsView")},
        {215, ClassePanneau::De<StatistiquesCategoriesView>("StatistiquesCategoriesView")},
        {217, standard},
        {270, standard},
        {280, standard},
        {292, standard},
        {324, standard},
        {327, standard},
        {330, ClassePanneau::De<InspectionRechercheLibreView>("InspectionRechercheLibreView")},
    };
    for (const auto& [prisme, classe] : lignes) {
        monAssociationPrismePanneau.emplace(prisme, LazyPanneau::initAvecClassePanneau(classe));
        mesClefsTriees.push_back(prisme);
    }
}

PanneauxDetails::~PanneauxDetails() = default;

bool PanneauxDetails::existePanneauDetailsAvecNoPrisme(std::uint16_t prisme) const
{
    return monAssociationPrismePanneau.contains(prisme);
}

LazyPanneau* PanneauxDetails::lazyPanneau(std::uint16_t prisme) const
{
    // Uses find because operator[] would insert an empty holder for an unknown prism, after which
    // existePanneauDetailsAvecNoPrisme would answer true for it.
    const auto it = monAssociationPrismePanneau.find(prisme);
    return it != monAssociationPrismePanneau.end() ? it->second.get() : nullptr;
}

PanneauDetails* PanneauxDetails::pretePanneauDetailsAvecNoPrisme(std::uint16_t prisme)
{
    LazyPanneau* l = lazyPanneau(prisme);
    if (l == nullptr) return nullptr;
    // The controller is read from the window at each request, so a window set after construction
    // is taken into account. Without a window, both arguments are null.
    return l->preteInstancePanneauAvecCtrlCorrecteur(
        maFenCorrecteur != nullptr ? maFenCorrecteur->controleur() : nullptr, maFenCorrecteur, prisme);
}

LazyPanneau* PanneauxDetails::detenteurDe(const PanneauDetails* panneau) const
{
    // Without this test, a null argument would match the first holder whose instancePanneau() is
    // null.
    if (panneau == nullptr) return nullptr;
    for (const auto& [prisme, l] : monAssociationPrismePanneau)
        if (l->instancePanneau() == panneau) return l.get();
    return nullptr;
}
