#pragma once
// A toolbar button whose icon follows the toolbar's size: 32 points for the
// regular control size, 24 for the small one, 16 for the mini one. The
// button keeps its own copy of its images' sizes (scaling it never scales
// the shared image) and the toolbar item that shows it.

#include <optional>
#include <string>

#include "controls/FonctionsExportees.h"
#include "platform/ui/Controle.h"

enum class TailleControle { Normale, Petite, Mini, Grande };

// The icon size of a control size; none for a size without one.
std::optional<double> TailleIconePour(TailleControle taille);
// The system font size of a control size.
double TaillePoliceSystemePour(TailleControle taille);

// An image of a button: its name and the size the button shows it at.
struct ImageBouton {
    std::string nom;
    plat::ui::Taille taille;
    bool EstVide() const { return nom.empty(); }
    bool operator==(const ImageBouton&) const = default;
};

class DToolbarBouton : public plat::ui::Controle, public VueDElementBarre {
public:
    explicit DToolbarBouton(plat::ui::Rect cadre = {});

    // Keeps the item (not owned).
    void setToolbarItem(plat::ui::ElementBarreOutils* element) override { mToolbarItem = element; }
    plat::ui::ElementBarreOutils* ToolbarItem() const { return mToolbarItem; }

    TailleControle ControlSize() const { return maTailleControle; }
    // Scales the icons from the old control size's icon size to the new
    // one's (only an image as high as the button), fits the button to them,
    // sets the font of the size and the item's minimum and maximum sizes.
    void SetControlSize(TailleControle taille);

    const ImageBouton& Image() const { return monImage; }
    // The image of a name at its registered size (none for an empty name).
    void MetsImage(const std::string& nom);
    void MetsImage(const ImageBouton& image);
    const ImageBouton& ImageAlternative() const { return monImageAlternative; }
    void MetsImageAlternative(const ImageBouton& image) { monImageAlternative = image; }
    // The frame's size becomes the image's (unchanged without image).
    void SizeToFit();

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    plat::ui::ElementBarreOutils* mToolbarItem = nullptr;
    TailleControle maTailleControle = TailleControle::Normale;
    ImageBouton monImage;
    ImageBouton monImageAlternative;
};
