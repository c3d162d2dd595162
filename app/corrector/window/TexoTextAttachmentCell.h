#pragma once
// The icon of a text attachment that follows the text's size: its image
// (a name of the bundle's artwork, empty for a cell without image) scales
// with the size multiplier from the height it had when made, keeping its
// proportions, and sits on the baseline unless it is taller than the
// font's ascender. A cell may stand for a number (the guide article or
// dictionary its button opens). Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

class TexoTextAttachmentCell {
public:
    // initImageCell: the image and its size; the height is the base one.
    TexoTextAttachmentCell(std::string image, plat::ui::Taille taille);

    const std::string& image() const { return monImage; }
    plat::ui::Taille cellSize() const { return maTaille; }
    double hauteurDeBase() const { return hauteurDeBase_; }
    // The image's height floor(m × the base height), its width in
    // proportion.
    void setTextSizeMultiplierValue(double m);
    double textSizeMultiplier() const { return monMultiplicateur; }

    // The frame in a line: x 0, the cell's size; with a container (`police`
    // the font of the character after the attachment, or the text's), y =
    // min(0, rint(ascender − height)); without one, y 0 and 0.87 of the
    // height.
    plat::ui::Rect cellFrameForTextContainer(bool avecConteneur, const plat::ui::Police* police) const;

    // The number the cell stands for (none: an icon without link).
    const std::optional<std::uint16_t>& representedObject() const { return monObjet; }
    void setRepresentedObject(std::optional<std::uint16_t> n) { monObjet = n; }
    // performClick: counted, the view shows the press.
    void performClick() { ++mesClics; }
    int nbClics() const { return mesClics; }

    void dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre) const;

private:
    std::string monImage;
    plat::ui::Taille maTaille;
    double hauteurDeBase_;
    double monMultiplicateur = 1;
    std::optional<std::uint16_t> monObjet;
    int mesClics = 0;
};
