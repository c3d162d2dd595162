#pragma once
// A button drawn from one named image per state (normal, pressed, disabled)
// scaled into the rectangle it draws; with no image for the state it draws
// the library's own "QCBoutonImage". The names, not the images, are
// archived.

#include "controls/ImagesDEtats.h"
#include "platform/foundation/ArchiveCles.h"
#include "platform/ui/Controle.h"

class QCBoutonImage : public plat::ui::Controle {
public:
    explicit QCBoutonImage(plat::ui::Rect cadre = {}) : Controle(plat::ui::GenreControle::Bouton, cadre) {}

    const std::string& nomImageEtatNormal() const { return mesImages.nomNormal(); }
    const std::string& nomImageEtatEnfoncay() const { return mesImages.nomEnfoncay(); }
    const std::string& nomImageEtatDesactivay() const { return mesImages.nomDesactivay(); }
    void setNomImageEtatNormal(const std::string& nom) { mesImages.setNomNormal(nom); }
    void setNomImageEtatEnfoncay(const std::string& nom) { mesImages.setNomEnfoncay(nom); }
    void setNomImageEtatDesactivay(const std::string& nom) { mesImages.setNomDesactivay(nom); }
    std::optional<ImageDeBouton> imageEtatNormal() { return mesImages.imageNormal(); }
    std::optional<ImageDeBouton> imageEtatEnfoncay() { return mesImages.imageEnfoncay(); }
    std::optional<ImageDeBouton> imageEtatDesactivay() { return mesImages.imageDesactivay(); }
    std::optional<ImageDeBouton> genererImageEtatDesactivay() { return mesImages.genererImageDesactivay(); }
    const ImagesDEtats& images() const { return mesImages; }

    void encodeWithCoder(plat::ArchiveCles& archive) const;
    void initWithCoder(const plat::ArchiveCles& archive);

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    ImagesDEtats mesImages;
};
