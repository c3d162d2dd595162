#pragma once
// A text label whose text casts a shadow (a white glow by default): its
// cell carries the text and the shadow settings, which the label's
// accessors forward to.

#include <memory>

#include "controls/QCLabelAvecOmbreCell.h"
#include "platform/ui/Vue.h"

class QCLabelAvecOmbre : public plat::ui::Vue {
public:
    // Offsets 0, opacity 50, blur radius 4, white shadow, no background, the
    // text "Label".
    explicit QCLabelAvecOmbre(plat::ui::Rect cadre = {});

    QCLabelAvecOmbreCell& cell() { return *maCellule; }
    const QCLabelAvecOmbreCell& cell() const { return *maCellule; }

    double offsetX() const { return maCellule->offsetX(); }
    void setOffsetX(double v) { maCellule->setOffsetX(v); }
    double offsetY() const { return maCellule->offsetY(); }
    void setOffsetY(double v) { maCellule->setOffsetY(v); }
    double opacitay() const { return maCellule->opacitay(); }
    void setOpacitay(double v) { maCellule->setOpacitay(v); }
    double rayonBrouillay() const { return maCellule->rayonBrouillay(); }
    void setRayonBrouillay(double v) { maCellule->setRayonBrouillay(v); }
    const std::optional<plat::ui::Couleur>& couleurOmbre() const { return maCellule->couleurOmbre(); }
    void setCouleurOmbre(std::optional<plat::ui::Couleur> c) { maCellule->setCouleurOmbre(c); }

    const std::string& stringValue() const { return maCellule->stringValue(); }
    void setStringValue(const std::string& t);

    // The cell's archive, nested under "cell".
    void encodeWithCoder(plat::ArchiveCles& archive) const;
    void initWithCoder(const plat::ArchiveCles& archive);

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    std::string TitreArbre() const override { return stringValue(); }

private:
    std::unique_ptr<QCLabelAvecOmbreCell> maCellule = std::make_unique<QCLabelAvecOmbreCell>();
};
