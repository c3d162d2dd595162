/*
 * Saves and restores nine image names, three states for each of three parts, and draws the parts
 * with the title over them. Every drawing picks the parts' images for the current state, then lays
 * them out from their own sizes and the button's width.
 */
#include "controls/QCBoutonTroisImages.h"

#include <algorithm>

#include "platform/ui/GeometrieTexte.h"

using plat::ui::Rect;
using plat::ui::Taille;

namespace {

// Indexed by Partie, so the order must follow that enum; the words also end the archive keys, as
// in "imageEtatNormalGauche", and changing one would orphan saved names.
const char* const kParties[] = {"Gauche", "Centre", "Droite"};

}  // namespace

void QCBoutonTroisImages::encodeWithCoder(plat::ArchiveCles& a) const
{
    for (int p = 0; p < 3; ++p) a.EcrisChaine(std::string("imageEtatNormal") + kParties[p], mesImages[p].nomNormal());
    for (int p = 0; p < 3; ++p) {
        a.EcrisChaine(std::string("imageEtatEnfoncay") + kParties[p], mesImages[p].nomEnfoncay());
    }
    for (int p = 0; p < 3; ++p) {
        a.EcrisChaine(std::string("imageEtatDesactivay") + kParties[p], mesImages[p].nomDesactivay());
    }
}

void QCBoutonTroisImages::initWithCoder(const plat::ArchiveCles& a)
{
    for (int p = 0; p < 3; ++p) {
        mesImages[p].setNomNormal(a.LisChaine(std::string("imageEtatNormal") + kParties[p]).value_or(""));
    }
    for (int p = 0; p < 3; ++p) {
        mesImages[p].setNomEnfoncay(a.LisChaine(std::string("imageEtatEnfoncay") + kParties[p]).value_or(""));
    }
    for (int p = 0; p < 3; ++p) {
        mesImages[p].setNomDesactivay(a.LisChaine(std::string("imageEtatDesactivay") + kParties[p]).value_or(""));
    }
}

void QCBoutonTroisImages::Dessine(plat::ui::ContexteDessin& c, const Rect&)
{
    const double W = Limites().largeur;
    std::optional<ImageDeBouton> images[3];
    for (int p = 0; p < 3; ++p) images[p] = mesImages[p].imagePourEtat(EstActif(), EstSurligne());
    // A part without an image counts with a default size and is skipped by dessine.
    auto taille = [&](int p) { return images[p] ? images[p]->taille : Taille{}; };
    const Taille g = taille(Gauche), m = taille(Centre), d = taille(Droite);
    auto dessine = [&](int p, const Rect& r) {
        if (images[p]) c.DessineImage(images[p]->nom, r, plat::ui::OperationComposition::SourceDessus, 1.0);
    };
    dessine(Gauche, Rect{0, 0, g.largeur, g.hauteur});
    dessine(Droite, Rect{W - d.largeur, 0, d.largeur, d.hauteur});
    // With W 100 and caps 10 and 12 wide, the right cap starts at 88 and the centre covers 10 to
    // 88.
    dessine(Centre, Rect{g.largeur, 0, W - g.largeur - d.largeur, m.hauteur});
    if (Titre().empty()) return;
    plat::ui::Police police;
    police.taille = TaillePolice();
    const Taille t = plat::ui::GeometrieTexte::Installee().TailleTexte(Titre(), police);
    // A centre 24 high and text 14 high put the title at y 5.
    c.DessineTexte(
        Titre(),
        Rect{g.largeur, (m.hauteur - t.hauteur) / 2, W - g.largeur - d.largeur, std::min(t.hauteur, m.hauteur)}, police,
        EstActif() ? plat::ui::Couleur::Noir() : plat::ui::Couleur{0.5, 0.5, 0.5, 1});
}
