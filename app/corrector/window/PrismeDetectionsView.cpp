#include "app/corrector/window/PrismeDetectionsView.h"

#include <algorithm>

void PrismeDetectionsView::ajouteDetection(const std::string& texte, std::int32_t debut, std::int32_t longueur,
                                           std::optional<plat::ui::Couleur> couleur)
{
    ajouteDetection(texte, std::string(), std::string(), debut, longueur, couleur);
}

void PrismeDetectionsView::ajouteDetection(const std::string& texte, const std::string& gauche,
                                           const std::string& droit, std::int32_t debut, std::int32_t longueur,
                                           std::optional<plat::ui::Couleur> couleur)
{
    mesRangees.push_back(Rangee{texte, gauche, droit, debut, longueur, couleur});
    mesDetectionsModifiees = true;
}

void PrismeDetectionsView::enleveToutesLesDetections()
{
    Note("enleveToutesLesDetections");
    mesRangees.clear();
    maSelection.clear();
    mesDetectionsModifiees = true;
}

void PrismeDetectionsView::enleveDetectionsDansRange(std::int32_t debut, std::int32_t longueur)
{
    Note("enleveDetectionsDansRange");
    const std::int32_t fin = debut + longueur;
    std::erase_if(mesRangees, [&](const Rangee& r) { return r.debut < fin && debut < r.debut + r.longueur; });
    maSelection.clear();
    mesDetectionsModifiees = true;
}

void PrismeDetectionsView::selectionneDetectionDansListe(std::int32_t debut, std::int32_t longueur)
{
    maSelection.clear();
    for (std::size_t i = 0; i < mesRangees.size(); ++i)
        if (mesRangees[i].debut == debut && mesRangees[i].longueur == longueur) maSelection.push_back(i);
}
