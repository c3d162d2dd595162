#pragma once
// The horizontal stacked bar chart: one bar per row from the top (the view
// is flipped), each of S sections, a vertical axis on the left, a
// horizontal one below the bars and a graduated scale chosen so that its
// labels fit the width, in data units or in percent of the grand total. A
// click on a row tells a target which bar it was.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/Vue.h"

// The colour of a section: a colour, two colours (a gradient from the left
// end to the right end) or anything else (unfilled).
using CouleurSection = std::variant<std::monostate, plat::ui::Couleur, std::vector<plat::ui::Couleur>>;

// The style of the scale's labels.
struct AttributsEtiquette {
    plat::ui::Police police{"Lucida Grande", 11};
    plat::ui::Couleur couleur = plat::ui::Couleur::Noir();
};

class QCHistogramme : public plat::ui::Vue {
public:
    using Action = std::function<void(QCHistogramme& sender)>;

    explicit QCHistogramme(plat::ui::Rect cadre = {});

    const std::vector<double>& donnees() const { return mesDonnees; }
    void setDonnees(std::vector<double> d);
    const std::vector<CouleurSection>& couleurs() const { return mesCouleurs; }
    // Also sets the number of sections.
    void setCouleurs(std::vector<CouleurSection> c);
    const std::optional<plat::ui::Couleur>& couleurBordureDesBandes() const { return maCouleurBordureDesBandes; }
    void setCouleurBordureDesBandes(std::optional<plat::ui::Couleur> c);
    const plat::ui::Couleur& couleurDesAxes() const { return maCouleurDesAxes; }
    void setCouleurDesAxes(plat::ui::Couleur c);
    const std::optional<plat::ui::Ombre>& ombrage() const { return monOmbrage; }
    void setOmbrage(std::optional<plat::ui::Ombre> o);
    bool etiquettesAbsolues() const { return mesEtiquettesAbsolues; }
    void setEtiquettesAbsolues(bool oui);
    double largeurBandes() const { return maLargeurBandes; }
    void setLargeurBandes(double l);
    double espacementBandes() const { return monEspacementBandes; }
    void setEspacementBandes(double e);
    const AttributsEtiquette& attributsEtiquettes() const { return mesAttributsEtiquette; }
    void setAttributsEtiquettes(AttributsEtiquette a) { mesAttributsEtiquette = std::move(a); }
    std::int64_t nombreSections() const { return monNombreSections; }
    // As of the last drawing (5 with no data).
    std::int64_t nombreBandes() const { return monNombreBandes; }
    std::int64_t clickedBar() const { return maBandeCliquee; }
    void setClickedBar(std::int64_t b) { maBandeCliquee = b; }
    const Action& action() const { return monAction; }
    void setAction(Action a) { monAction = std::move(a); }

    // The bar of the row under a point (x is ignored).
    std::int64_t barAtPoint(plat::ui::Point p) const;
    // The width of a number written in decimal in the label style.
    double largeurEtiquette(std::int64_t nombre) const;

    bool SourisEnfoncee(plat::ui::Point p) override;
    bool SourisRelachee(plat::ui::Point p) override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

    void drawGraduations(plat::ui::ContexteDessin& c, std::int64_t nombre, std::int64_t maximum, double largeur,
                         double positionY) const;
    void drawBandesAvecTotalMax(plat::ui::ContexteDessin& c, double totalMax, double largeur) const;
    void drawAxesAvecLargeur(plat::ui::ContexteDessin& c, double largeur, double hauteur) const;

private:
    std::vector<double> mesDonnees;
    std::vector<CouleurSection> mesCouleurs;
    std::int64_t monNombreSections = 0;
    std::int64_t monNombreBandes = 5;
    double maLargeurBandes = 12;
    double monEspacementBandes = 5;
    bool mesEtiquettesAbsolues = true;
    std::optional<plat::ui::Ombre> monOmbrage;
    std::optional<plat::ui::Couleur> maCouleurBordureDesBandes = plat::ui::Couleur::Noir();
    plat::ui::Couleur maCouleurDesAxes = plat::ui::Couleur::Noir();
    AttributsEtiquette mesAttributsEtiquette;
    std::int64_t maBandeCliquee = 0;
    Action monAction;
};
