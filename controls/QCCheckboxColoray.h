#pragma once
// A checkbox whose box is tinted with a colour of the caller's choice: at
// each drawing an 18 × 18 image is built from the library's checkbox images
// (silhouette, shading, check mark or dash, pressed darkening, shadow) and
// the colour, then drawn with the title. The colour is stored opaque and
// drawn at alpha 0.3 while the checkbox is disabled.

#include <memory>
#include <optional>

#include "controls/ImagesPaquets.h"
#include "platform/foundation/ArchiveCles.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ImageDessinee.h"

class QCCheckboxColoray : public plat::ui::Controle {
public:
    static constexpr double kCote = 18;

    explicit QCCheckboxColoray(plat::ui::Rect cadre = {});

    // Stored with alpha 1.
    void setCouleur(std::optional<plat::ui::Couleur> c);
    // At alpha 0.3 while disabled; none until set.
    std::optional<plat::ui::Couleur> couleur() const;

    void encodeWithCoder(plat::ArchiveCles& archive) const;
    void initWithCoder(const plat::ArchiveCles& archive);

    // Builds the image, then draws it at the left of the frame with the
    // title after it.
    void drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre);
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    // The image of the last drawing (null before).
    const plat::ui::ImageDessinee* image() const { return monImage.get(); }

    // The class-wide images, loaded once from the library's bundle.
    struct ImagesCase {
        std::optional<ImagePaquet> forme, etatNormal, highlight, crochet, trait, ombre;
    };
    static const ImagesCase& imagesDeClasse();

private:
    std::optional<plat::ui::Couleur> maCouleur;
    std::unique_ptr<plat::ui::ImageDessinee> monImage;
};
