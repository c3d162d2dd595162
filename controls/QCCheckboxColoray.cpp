/*
 * Composes the checkbox's picture off screen from the library's images and the caller's colour,
 * then draws it by name with the title beside it. Images are loaded once for the class, while the
 * picture is rebuilt at every drawing from the colour, the state, the highlight and whether the
 * control is enabled. The colour is kept opaque; dimming is applied when it is read.
 */
#include "controls/QCCheckboxColoray.h"

#include <mutex>

#include "controls/ArchivageCouleur.h"
#include "controls/Couleurs.h"
#include "controls/PaquetControles.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Images.h"

using plat::ui::Couleur;
using plat::ui::OperationComposition;
using plat::ui::Rect;

QCCheckboxColoray::QCCheckboxColoray(Rect cadre) : Controle(plat::ui::GenreControle::Case, cadre) {}

const QCCheckboxColoray::ImagesCase& QCCheckboxColoray::imagesDeClasse()
{
    static ImagesCase images;
    static std::once_flag fait;
    // call_once makes concurrent first uses wait for a single load. An image missing then stays
    // missing for the life of the process.
    std::call_once(fait, [] {
        images.forme = imageDuPaquetControles("checkbox-shape");
        images.etatNormal = imageDuPaquetControles("checkbox-N");
        images.highlight = imageDuPaquetControles("checkbox-HL");
        images.crochet = imageDuPaquetControles("checkbox-check");
        images.trait = imageDuPaquetControles("checkbox-dash");
        images.ombre = imageDuPaquetControles("checkbox-shadow");
    });
    return images;
}

void QCCheckboxColoray::setCouleur(std::optional<Couleur> c)
{
    maCouleur = c ? std::optional<Couleur>(c->AvecAlpha(1)) : std::nullopt;
    MetsBesoinAffichage();
}

std::optional<Couleur> QCCheckboxColoray::couleur() const
{
    if (!maCouleur) return std::nullopt;
    // maCouleur itself is left opaque, so enabling the control again restores the full colour.
    return EstActif() ? *maCouleur : maCouleur->AvecAlpha(0.3);
}

void QCCheckboxColoray::encodeWithCoder(plat::ArchiveCles& a) const
{
    // Writes the stored colour, not couleur(), so a disabled checkbox does not save the dimmed
    // alpha.
    ecrisCouleur(a, "checkbox-couleur", maCouleur);
}

void QCCheckboxColoray::initWithCoder(const plat::ArchiveCles& a)
{
    // Going through setCouleur forces alpha 1 and asks for a redraw.
    setCouleur(lisCouleur(a, "checkbox-couleur"));
}

void QCCheckboxColoray::drawInteriorWithFrame(plat::ui::ContexteDessin& c, const Rect& cadre)
{
    const ImagesCase& im = imagesDeClasse();
    auto image = std::make_unique<plat::ui::ImageDessinee>(plat::ui::Taille{kCote, kCote});
    plat::ui::ContexteDessin& dans = image->Contexte();
    auto dessine = [&dans](const std::optional<ImagePaquet>& i, OperationComposition op, double fraction) {
        if (!i) return;
        // The names stay known even when the window model's images were
        // forgotten since they were loaded.
        plat::ui::Images::Enregistre(i->nom, i->taille);
        dans.DessineImage(i->nom, Rect{2, 2, i->taille.largeur, i->taille.hauteur}, op, fraction);
    };
    const plat::ui::Taille forme = im.forme ? im.forme->taille : plat::ui::Taille{};
    // Without a colour of its own the box is not tinted.
    if (const auto teinte = couleur())
        dans.Remplis(plat::ui::Chemin::Rectangle(Rect{2, 2, forme.largeur, forme.hauteur}), *teinte);
    // Keeps the tint only where the silhouette is opaque, so it must follow the fill and precede
    // the shading, which would be cut too.
    dessine(im.forme, OperationComposition::DestinationDedans, 1.0);
    dessine(im.etatNormal, OperationComposition::SourceDessus, 0.8);
    if (Etat() == plat::ui::EtatControle::Allume) dessine(im.crochet, OperationComposition::SourceDessus, 1.0);
    if (Etat() == plat::ui::EtatControle::Mixte) dessine(im.trait, OperationComposition::SourceDessus, 1.0);
    if (EstSurligne()) dessine(im.highlight, OperationComposition::PlusFonce, 0.4);
    dessine(im.ombre, OperationComposition::SourceDessus, 1.0);
    // One name per look, so that the display list draws it by name.
    const Couleur teinte = couleur().value_or(Couleur::Noir(0));
    // The alpha part is 100 for an enabled tinted box, 30 for a disabled one and 0 with no colour.
    image->MetsNom("checkbox-couleur-" + htmlStringRepresentation(teinte) + "-" +
                   std::to_string(static_cast<int>(teinte.alpha * 100)) + "-" +
                   std::to_string(static_cast<int>(Etat())) + (EstSurligne() ? "-hl" : ""));
    // The previous picture is freed here, so a pointer from image() lasts until the next drawing.
    monImage = std::move(image);

    // Then as a plain checkbox cell: the image, the title after it.
    c.DessineImage(monImage->Nom(), Rect{cadre.x, cadre.y + (cadre.hauteur - kCote) / 2, kCote, kCote});
    if (Titre().empty()) return;
    plat::ui::Police police;
    police.taille = TaillePolice();
    const auto t = plat::ui::GeometrieTexte::Installee().TailleTexte(Titre(), police);
    c.DessineTexte(Titre(), Rect{cadre.x + kCote + 2, cadre.y + (cadre.hauteur - t.hauteur) / 2, t.largeur, t.hauteur},
                   police, EstActif() ? Couleur::Noir() : Couleur{0.5, 0.5, 0.5, 1});
}

void QCCheckboxColoray::Dessine(plat::ui::ContexteDessin& c, const Rect&)
{
    drawInteriorWithFrame(c, Limites());
}
