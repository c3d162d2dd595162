/*
 * Plays the launch picture frame by frame in its own panel. Affiche measures the picture, builds
 * the panel transparent, then alternates drawing into monContexte, marking the content view for
 * display and waiting on the loop. The panel pointer is the shared state: Affiche does nothing
 * while it is set, and Ferme does nothing while it is null.
 */
#include "app/shell/Splash.h"

#include <chrono>
#include <cmath>

#include "app/shell/InformationsPaquet.h"
#include "platform/foundation/Paquet.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Journal.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Images.h"

namespace {

using Tick = std::chrono::duration<long long, std::ratio<1, 60>>;

// A blocking wait of the calling thread in ticks.
void Attends(int ticks)
{
    // The predicate never turns true, so the wait runs to its time limit. The loop keeps turning
    // meanwhile, which lets the panel repaint between two steps. Three ticks make 50 ms.
    plat::Boucle::Courante().TourneJusqua([] { return false; },
                                          std::chrono::duration_cast<plat::Horloge::duration>(Tick(ticks)));
}

}  // namespace

Splash::Splash() = default;

Splash::~Splash() = default;

void Splash::Affiche()
{
    if (monPanneau) return;
    const std::string chemin = plat::Paquet::Principal().CheminRessource(kNomImage, "png");
    const plat::ui::Taille taille = chemin.empty() ? plat::ui::Taille{} : plat::ui::Images::TaillePNG(chemin);
    // Rounded down to a whole width: a picture 1000 wide gives frames of 333, and one narrower
    // than 3 gives 0 and shows nothing.
    const double f = std::floor(taille.largeur / 3);
    if (f <= 0 || taille.hauteur <= 0) {
        // The reason is logged once for the process, however often Affiche is called.
        static bool dit = false;
        if (!dit)
            plat::Journal("splash", chemin.empty() ? "pas de ressource EcranChoc.png" : "EcranChoc.png illisible");
        dit = true;
        return;
    }
    // The picture is drawn by name: its folder joins the image folders when
    // the name is not known yet.
    if (plat::ui::Images::Taille(kNomImage).largeur <= 0) {
        plat::ui::Images::AjouteDossier(chemin.substr(0, chemin.rfind('/')));
    }
    maTailleImage = taille;

    const plat::ui::Rect ecran = plat::ui::Fenetre::CadreEcran();
    const double h = taille.hauteur;
    const plat::ui::Rect cadre{ecran.x + std::round((ecran.largeur - f) / 2),
                               ecran.y + std::round((ecran.hauteur - h) / 2), f, h};
    monPanneau = std::make_unique<plat::ui::Fenetre>(cadre, "panneau");
    monPanneau->MetsIdentifiant("splash");
    monPanneau->MetsPropriete("style", "sansBordure");
    monPanneau->MetsPropriete("opaque", "non");
    // Alpha 0 before ordering front keeps the panel from flashing up ahead of the fade.
    monPanneau->MetsAlpha(0);
    monPanneau->OrdonneDevant();

    EffaceEtDessine(0);
    Envoie();

    // Fade in.
    monPanneau->MetsAlpha(0.25);
    Attends(1);
    for (int i = 2; i <= 4; ++i) {
        monPanneau->MetsAlpha(0.25 * i);
        Attends(1);
    }

    // Frame 1 with the version.
    EffaceEtDessine(0);
    const std::string version = DonneVersionAffichee().PreteCString(UniChaine::kCodageUTF8);
    monContexte.DessineTexte(version,
                             plat::ui::Rect{kPositionVersion.x, kPositionVersion.y, f - kPositionVersion.x, 12},
                             plat::ui::Police{"Lucida Grande", 9}, plat::ui::Couleur::Noir());
    Envoie();
    Attends(2);

    // Frames 2 and 3: a cross-fade in four steps each.
    for (int image = 1; image <= 2; ++image) {
        // Shifting the picture left by whole frames brings the next one into the panel: with
        // frames 300 wide, x is -300, then -600. The steps draw over the earlier frame without
        // clearing, and the last is at alpha 1.
        const double x = -f * image;
        for (int pas = 1; pas <= 4; ++pas) {
            Dessine(x, 0.25 * pas);
            Envoie();
            Attends(1);
        }
        Attends(2);
    }
}

void Splash::Ferme(bool fondu)
{
    if (!monPanneau) return;
    if (fondu) {
        monPanneau->MetsAlpha(1);
        Attends(1);
        for (int i = 9; i >= 0; --i) {
            monPanneau->MetsAlpha(i / 10.0);
            Attends(1);
        }
    }
    maTailleImage = {};
    monContexte.Vide();
    monPanneau->Ferme();
    monPanneau.reset();
}

void Splash::EffaceEtDessine(double x)
{
    monContexte.Vide();
    Dessine(x, 1);
}

void Splash::Dessine(double x, double alpha)
{
    monContexte.DessineImage(kNomImage, plat::ui::Rect{x, 0, maTailleImage.largeur, maTailleImage.hauteur},
                             plat::ui::OperationComposition::SourceDessus, alpha);
}

void Splash::Envoie()
{
    monPanneau->VueContenu().MetsBesoinAffichage();
}
