#pragma once
// The list of a prism's occurrences: one row per highlighted range, with or
// without the text around it, shown in text order whatever the order of
// additions. Selecting one row selects its range in the text (on the next
// turn of the loop); the header reads the filter's label and the count.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/window/DetectionsView.h"
#include "app/corrector/window/RangeTriable.h"
#include "platform/ui/AttributsTexte.h"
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
        RangeTriable range() const
        {
            return RangeTriable(static_cast<std::uint64_t>(debut), static_cast<std::uint64_t>(longueur));
        }
    };

    static const char* preteNomNib() { return "PrismeDetectionsView"; }

    // `avecContexte`: the list whose rows show the text around.
    explicit PrismeDetectionsView(bool avecContexte, plat::ui::Rect cadre = {});
    ~PrismeDetectionsView() override;

    void ajouteDetection(const std::string& texte, std::int32_t debut, std::int32_t longueur,
                         std::optional<plat::ui::Couleur> couleur);
    void ajouteDetection(const std::string& texte, const std::string& gauche, const std::string& droit,
                         std::int32_t debut, std::int32_t longueur, std::optional<plat::ui::Couleur> couleur);
    void setDetectAffichees(std::vector<Rangee> rangees);
    void enleveToutesLesDetections();
    // Removes the rows whose range meets [debut, debut + longueur).
    void enleveDetectionsDansRange(std::int32_t debut, std::int32_t longueur);
    // Selects the rows of exactly that range.
    void selectionneDetectionDansListe(std::int32_t debut, std::int32_t longueur);
    void doubleClicDetection() override;
    void clicSurTermineRecherche() override;
    // A filter of the array controller (the search), none to clear.
    void setFiltre(std::optional<std::function<bool(const Rangee&)>> filtre);

    long nombreRangeesArrangees() const override { return static_cast<long>(mesArrangees.size()); }
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView&, const ColonneTable& colonne, long rangee) override;
    bool tableViewWriteRowsWithIndexes(TexoTableView&, const std::set<long>& rangees,
                                       plat::ui::PressePapiers& pp) override;
    // The background of a row: its colour when it has one.
    std::optional<plat::ui::Couleur> couleurDeFondRangee(long rangee) const;
    // The widest centre text so far.
    double largeurMinColCentre() const { return maLargeurMinColCentre; }

    bool EstAvecContexte() const { return estAvecContexte; }
    // The rows in the order of additions, and as arranged (text order).
    const std::vector<Rangee>& Rangees() const { return mesRangees; }
    std::vector<Rangee> RangeesArrangees() const;
    // The selected rows (indices of arranged rows).
    std::vector<std::size_t> Selection() const;
    std::string ValeurArbre() const override { return std::to_string(mesRangees.size()); }

protected:
    void selectionAChange() override;
    void ajusteTitreListe() override;
    void donneContenu() override;

private:
    void Arrange();
    void selectionAChange_();

    bool estAvecContexte;
    std::vector<Rangee> mesRangees;
    std::vector<Rangee> monContenu;
    std::vector<std::size_t> mesArrangees;  // indices into monContenu
    std::optional<std::function<bool(const Rangee&)>> monFiltre;
    double maLargeurMinColCentre = 0;
    plat::ui::AttributsTexte mesAttributsUneCol;
    plat::ui::AttributsTexte mesAttributsGauche;
    plat::ui::AttributsTexte mesAttributsCentre;
    plat::ui::AttributsTexte mesAttributsDroite;
    plat::ui::Minuteur::Id monMinuteurSelection = 0;
};
