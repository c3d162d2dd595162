/*
 * Builds the two promotional views with fixed frames and hands each to the caller, who owns it and
 * places it.
 */
#include "dictionaries/visual/window/IncitatifPanorel.h"

#include "platform/ui/Controle.h"

namespace {

// The frame is in the parent view's coordinates; wrapping lets the long sentences run over several
// lines of a narrow box.
plat::ui::Controle& Texte(plat::ui::Vue& vue, plat::ui::Rect cadre, const char* texte, double taille)
{
    auto& t = vue.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette, cadre);
    t.MetsTitre(texte);
    t.MetsTaillePolice(taille);
    t.MetsRetourALaLigne(true);
    return t;
}

}  // namespace

std::unique_ptr<plat::ui::Vue> IncitatifPanorel()
{
    auto panneau = std::make_unique<plat::ui::Vue>(plat::ui::Rect{0, 0, 200, 170}, "incitatifPanorel");
    Texte(*panneau, plat::ui::Rect{10, 10, 180, 36}, "Le dictionnaire visuel complet", 13);
    // Ends at 52 + 108 = 160, leaving a 10 margin in the height of 170.
    Texte(*panneau, plat::ui::Rect{10, 52, 180, 108},
          "Toutes les planches, classées par thème, chaque terme avec sa définition et sa prononciation.", 11);
    return panneau;
}

std::unique_ptr<plat::ui::Vue> IncitatifPanorel2()
{
    auto bandeau = std::make_unique<plat::ui::Vue>(plat::ui::Rect{0, 0, 600, 36}, "incitatifPanorel2");
    Texte(*bandeau, plat::ui::Rect{10, 10, 440, 18},
          "Cette planche est un aperçu : le module du dictionnaire visuel n'est pas installé.", 11);
    // No action is set here: the caller must find this button in the tree, where it is the only
    // one.
    auto& bouton =
        bandeau->AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Bouton, plat::ui::Rect{470, 6, 120, 24});
    bouton.MetsTitre("En savoir plus…");
    return bandeau;
}
