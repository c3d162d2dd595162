#pragma once
// A plain view filled with a vertical two-colour gradient, the start colour
// at the bottom edge: white to black with no start colour, one colour with
// no end colour.

#include <optional>

#include "platform/foundation/ArchiveCles.h"
#include "platform/ui/Vue.h"

class QCGradientBackground : public plat::ui::Vue {
public:
    explicit QCGradientBackground(plat::ui::Rect cadre = {}) : Vue(cadre, "fond-degrade") {}

    const std::optional<plat::ui::Couleur>& couleurDebut() const { return maCouleurDebut; }
    void setCouleurDebut(std::optional<plat::ui::Couleur> c) { maCouleurDebut = c; }
    const std::optional<plat::ui::Couleur>& couleurFin() const { return maCouleurFin; }
    void setCouleurFin(std::optional<plat::ui::Couleur> c) { maCouleurFin = c; }

    void encodeWithCoder(plat::ArchiveCles& archive) const;
    void initWithCoder(const plat::ArchiveCles& archive);

    // Fills the rectangle being drawn.
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    std::optional<plat::ui::Couleur> maCouleurDebut;
    std::optional<plat::ui::Couleur> maCouleurFin;
};
