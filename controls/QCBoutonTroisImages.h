/*
 * Declares a button whose state images are kept in one set per part, indexed by Partie. The
 * accessors, generated per part by a macro, and the archive methods read and write names in those
 * sets; drawing asks each set for the image of the current state.
 */
#pragma once
// A button of any width drawn from three named images per state: the left
// and right caps at their own size and the centre stretched between them,
// with the button's title centred on the centre image and clipped to it.
// The names, not the images, are archived.

#include <array>

#include "controls/ImagesDEtats.h"
#include "platform/foundation/ArchiveCles.h"
#include "platform/ui/Controle.h"

class QCBoutonTroisImages : public plat::ui::Controle {
public:
    // The values index mesImages and the table of archive key endings, so they must stay 0, 1 and
    // 2 in this order.
    enum Partie { Gauche = 0, Centre = 1, Droite = 2 };

    explicit QCBoutonTroisImages(plat::ui::Rect cadre = {}) : Controle(plat::ui::GenreControle::Bouton, cadre) {}

    // Gives direct access to a part's set; the reference lives as long as the button. The index is
    // not checked, so p must be one of the three values.
    ImagesDEtats& images(Partie p) { return mesImages[p]; }
    const ImagesDEtats& images(Partie p) const { return mesImages[p]; }

// P serves twice: as the enumerator that indexes mesImages and, pasted, as the end of each
// method's name. The getters that return an image are not const, so they cannot be called on a
// const button.
#define QC_PARTIE(P)                                             \
    const std::string& nomImageEtatNormal##P() const             \
    {                                                            \
        return mesImages[P].nomNormal();                         \
    }                                                            \
    const std::string& nomImageEtatEnfoncay##P() const           \
    {                                                            \
        return mesImages[P].nomEnfoncay();                       \
    }                                                            \
    const std::string& nomImageEtatDesactivay##P() const         \
    {                                                            \
        return mesImages[P].nomDesactivay();                     \
    }                                                            \
    void setNomImageEtatNormal##P(const std::string& nom)        \
    {                                                            \
        mesImages[P].setNomNormal(nom);                          \
    }                                                            \
    void setNomImageEtatEnfoncay##P(const std::string& nom)      \
    {                                                            \
        mesImages[P].setNomEnfoncay(nom);                        \
    }                                                            \
    void setNomImageEtatDesactivay##P(const std::string& nom)    \
    {                                                            \
        mesImages[P].setNomDesactivay(nom);                      \
    }                                                            \
    std::optional<ImageDeBouton> imageEtatNormal##P()            \
    {                                                            \
        return mesImages[P].imageNormal();                       \
    }                                                            \
    std::optional<ImageDeBouton> imageEtatEnfoncay##P()          \
    {                                                            \
        return mesImages[P].imageEnfoncay();                     \
    }                                                            \
    std::optional<ImageDeBouton> imageEtatDesactivay##P()        \
    {                                                            \
        return mesImages[P].imageDesactivay();                   \
    }                                                            \
    std::optional<ImageDeBouton> genererImageEtatDesactivay##P() \
    {                                                            \
        return mesImages[P].genererImageDesactivay();            \
    }
    // Makes nomImageEtatNormalGauche, setNomImageEtatNormalGauche and the others of the left part.
    QC_PARTIE(Gauche)
    QC_PARTIE(Centre)
    QC_PARTIE(Droite)
#undef QC_PARTIE

    void encodeWithCoder(plat::ArchiveCles& archive) const;
    // Overwrites the nine names; a missing key leaves an empty one.
    void initWithCoder(const plat::ArchiveCles& archive);

    // The rectangle is ignored: the parts are placed from the button's bounds.
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    // One set per part, each with its normal, pressed and disabled names.
    std::array<ImagesDEtats, 3> mesImages;
};
