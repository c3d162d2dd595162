#pragma once
// The images of a button drawn from named images: one resource name per
// state (normal, pressed, disabled), each image loaded from any bundle the
// first time it is needed and kept until its name changes, and a disabled
// image generated from the normal one at half opacity when none is named.

#include <memory>
#include <optional>
#include <string>

#include "controls/ImagesPaquets.h"
#include "platform/ui/ImageDessinee.h"

// An image as a button draws it: the name the display list knows and its
// size.
struct ImageDeBouton {
    std::string nom;
    plat::ui::Taille taille;
    bool operator==(const ImageDeBouton&) const = default;
};

class ImagesDEtats {
public:
    const std::string& nomNormal() const { return monNomNormal; }
    const std::string& nomEnfoncay() const { return monNomEnfoncay; }
    const std::string& nomDesactivay() const { return monNomDesactivay; }
    // Nothing when the name is the stored one.
    void setNomNormal(const std::string& nom);
    void setNomEnfoncay(const std::string& nom);
    void setNomDesactivay(const std::string& nom);

    // Loads when needed; none when no bundle holds the name (looked for
    // again at the next call).
    std::optional<ImageDeBouton> imageNormal();
    // The pressed image, else the normal image as loaded so far.
    std::optional<ImageDeBouton> imageEnfoncay();
    // The disabled image, else the generated one.
    std::optional<ImageDeBouton> imageDesactivay();
    // The normal image (loaded when needed) faded to half opacity, made
    // once; none when there is no normal image.
    std::optional<ImageDeBouton> genererImageDesactivay();
    // The generated image itself (null until generated).
    const plat::ui::ImageDessinee* imageGeneree() const { return monImageGeneree.get(); }

    // The image of a state: disabled, pressed (enabled and highlighted) or
    // normal.
    std::optional<ImageDeBouton> imagePourEtat(bool actif, bool surligne);

private:
    static std::optional<ImageDeBouton> Charge(const std::string& nom);

    std::string monNomNormal, monNomEnfoncay, monNomDesactivay;
    std::optional<ImageDeBouton> monImageNormal, monImageEnfoncay, monImageDesactivay;
    std::unique_ptr<plat::ui::ImageDessinee> monImageGeneree;
};
