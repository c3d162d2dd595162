#pragma once
// One slice of the pie chart: a value, a colour, a caption, a label kind, how
// far it is pulled out of the pie and free data of its owner. It builds its
// path, fills itself and draws its label.

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/ContexteDessin.h"

// The label kinds of a slice.
inline constexpr std::uint64_t QCPointeDeTarteEtiquetteAucune = 0;
inline constexpr std::uint64_t QCPointeDeTarteEtiquettePourcentage = 1;
inline constexpr std::uint64_t QCPointeDeTarteEtiquetteChaine = 2;
inline constexpr std::uint64_t QCPointeDeTarteEtiquetteChaineEtPourcentage = 3;

// How far a selected slice moves out of the pie.
inline constexpr double kDistanceExtraction = 8;

class QCPointeDeTarte {
public:
    const std::any& userdata() const { return monUserdata; }
    void setUserdata(std::any donnees) { monUserdata = std::move(donnees); }
    // None until set: such a slice paints nothing.
    const std::optional<plat::ui::Couleur>& couleur() const { return maCouleur; }
    void setCouleur(std::optional<plat::ui::Couleur> c) { maCouleur = c; }
    std::int64_t valeur() const { return maValeur; }
    // Does not change the pie's total (the pie's setValeur does).
    void setValeur(std::int64_t v) { maValeur = v; }
    float pourcentageExtraction() const { return monPourcentageExtraction; }
    void setPourcentageExtraction(float p) { monPourcentageExtraction = p; }
    const std::string& chaine() const { return maChaine; }
    void setChaine(std::string c) { maChaine = std::move(c); }
    std::uint64_t etiquette() const { return monEtiquette; }
    void setEtiquette(std::uint64_t e) { monEtiquette = e; }

    // The slice's path: from the centre, the arc counter-clockwise from the
    // start angle to the end angle (degrees), closed.
    static plat::ui::Chemin pointeAvecCentre(plat::ui::Point centre, double rayon, double angleDeDepart,
                                             double angleDeFin);
    // Whether a point lies in that path.
    static bool contient(plat::ui::Point p, plat::ui::Point centre, double rayon, double angleDeDepart,
                         double angleDeFin);
    // The move by `distance` along the slice's middle direction; zero when
    // the angles are equal.
    static plat::ui::Taille offsetPourExtraireDeLaTarte(double angleDeDepart, double angleDeFin, double distance);

    // Fills the slice, moved out by its extraction.
    void drawAvecCentre(plat::ui::ContexteDessin& c, plat::ui::Point centre, double rayon, double angleDeDepart,
                        double angleDeFin) const;
    // Builds and draws the label of its kind inside the frame.
    void drawEtiquetteAvecCentre(plat::ui::ContexteDessin& c, plat::ui::Point centre, double rayon,
                                 double angleDeDepart, double angleDeFin, const plat::ui::Rect& cadre) const;
    // Places a text on the slice, kept inside the frame and clipped to it.
    void drawAttributedString(plat::ui::ContexteDessin& c, const std::string& texte, const plat::ui::Police& police,
                              plat::ui::Point centre, double rayon, double angleDeDepart, double angleDeFin,
                              const plat::ui::Rect& cadre) const;

    // The percentage of a span as the label writes it ("12,5" and the
    // no-break space and "%" in French).
    static std::string textePourcentage(double angleDeDepart, double angleDeFin);

private:
    std::any monUserdata;
    std::optional<plat::ui::Couleur> maCouleur;
    std::int64_t maValeur = 0;
    float monPourcentageExtraction = 0;
    std::string maChaine;
    std::uint64_t monEtiquette = QCPointeDeTarteEtiquetteAucune;
};
