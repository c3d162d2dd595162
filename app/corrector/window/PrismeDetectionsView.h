#pragma once
// The list of a prism's occurrences: one row per highlighted range, with or
// without the text around it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/window/DetectionsView.h"
#include "platform/ui/Couleur.h"

class PrismeDetectionsView : public DetectionsView {
public:
    struct Rangee {
        std::string texte;
        std::string contexteGauche;
        std::string contexteDroit;
        std::int32_t debut = 0;
        std::int32_t longueur = 0;
        std::optional<plat::ui::Couleur> couleur;
    };

    // `avecContexte`: the list whose rows show the text around.
    explicit PrismeDetectionsView(bool avecContexte, plat::ui::Rect cadre = {})
        : DetectionsView(cadre, avecContexte ? "liste-prisme-contexte" : "liste-prisme"), estAvecContexte(avecContexte)
    {}

    void ajouteDetection(const std::string& texte, std::int32_t debut, std::int32_t longueur,
                         std::optional<plat::ui::Couleur> couleur);
    void ajouteDetection(const std::string& texte, const std::string& gauche, const std::string& droit,
                         std::int32_t debut, std::int32_t longueur, std::optional<plat::ui::Couleur> couleur);
    void enleveToutesLesDetections();
    // Removes the rows whose range meets [debut, debut + longueur).
    void enleveDetectionsDansRange(std::int32_t debut, std::int32_t longueur);
    // Selects the rows of exactly that range.
    void selectionneDetectionDansListe(std::int32_t debut, std::int32_t longueur);

    bool EstAvecContexte() const { return estAvecContexte; }
    const std::vector<Rangee>& Rangees() const { return mesRangees; }
    const std::vector<std::size_t>& Selection() const { return maSelection; }
    std::string ValeurArbre() const override { return std::to_string(mesRangees.size()); }

private:
    bool estAvecContexte;
    std::vector<Rangee> mesRangees;
    std::vector<std::size_t> maSelection;
};
