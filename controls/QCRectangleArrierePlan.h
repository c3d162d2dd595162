#pragma once
// A box that paints a rounded, optionally gradient-filled and optionally
// outlined rectangle behind its content. Its getters answer the effective
// values (the end colour is the start colour while the gradient is off, the
// radius 0 while rounded corners are off, the outline width 0 while the
// outline is off); its settings are archived under their names.

#include <optional>

#include "platform/foundation/ArchiveCles.h"
#include "platform/ui/Vue.h"

class QCRectangleArrierePlan : public plat::ui::Vue {
public:
    explicit QCRectangleArrierePlan(plat::ui::Rect cadre = {});

    const std::optional<plat::ui::Couleur>& couleurArrierePlanDebut() const { return maCouleurArrierePlanDebut; }
    const std::optional<plat::ui::Couleur>& couleurArrierePlanFin() const;
    const std::optional<plat::ui::Couleur>& couleurBordure() const { return maCouleurBordure; }
    double rayonCoinsArrondis() const;
    double largeurBordure() const;
    bool degradayActivay() const { return monDegradayActivay; }
    bool bordureActivay() const { return maBordureActivay; }
    bool rayonCoinsArrondisActivay() const { return monRayonCoinsArrondisActivay; }
    // The path to paint, inside the box by half the outline width; cached
    // while the box's rectangle, the radius and the width stay.
    const plat::ui::Chemin& rectangleFinal() const;

    void setCouleurArrierePlanDebut(std::optional<plat::ui::Couleur> c);
    void setCouleurArrierePlanFin(std::optional<plat::ui::Couleur> c);
    void setCouleurBordure(std::optional<plat::ui::Couleur> c);
    void setRayonCoinsArrondis(double r);
    // A negative width is stored as 0.
    void setLargeurBordure(double l);
    void setDegradayActivay(bool oui);
    // Sets the outline colour to black first when there is none.
    void setBordureActivay(bool oui);
    // Rebuilds the path at once.
    void setRayonCoinsArrondisActivay(bool oui);

    void encodeWithCoder(plat::ArchiveCles& archive) const;
    void initWithCoder(const plat::ArchiveCles& archive);

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    std::optional<plat::ui::Couleur> maCouleurArrierePlanDebut;
    std::optional<plat::ui::Couleur> maCouleurArrierePlanFin;
    std::optional<plat::ui::Couleur> maCouleurBordure;
    float monRayonCoinsArrondis = 8;
    float maLargeurBordure = 1;
    bool monDegradayActivay = false;
    bool maBordureActivay = true;
    bool monRayonCoinsArrondisActivay = true;
    mutable std::optional<plat::ui::Chemin> monRectangleFinal;
    mutable plat::ui::Rect monRectangleCache{};
};
