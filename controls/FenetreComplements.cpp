/*
 * Gives a window a textured background that follows its size and active state, and places views in
 * a window's bottom strip. The first useITunesTexture call registers observers that repaint
 * through setBackgroundTexture; each repaint draws a new image, names it and hands that name to
 * the window. A table keyed by window address holds the image and the observer ids until the
 * window's destruction notification removes the entry.
 */
#include "controls/FenetreComplements.h"

#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "controls/Degrade.h"
#include "platform/foundation/CentreNotifications.h"

using namespace plat::ui;

namespace {

struct Texture {
    std::unique_ptr<ImageDessinee> motif;
    std::vector<plat::CentreNotifications::IdObservateur> observateurs;
    unsigned version = 0;
};

// Guards the table and its entries. It is not recursive, so it must be released before calling
// setBackgroundTexture, which locks it again.
std::mutex gMutex;
std::map<const Fenetre*, Texture>& Textures()
{
    static auto* const textures = new std::map<const Fenetre*, Texture>();
    return *textures;
}

}  // namespace

void useITunesTexture(Fenetre& fenetre)
{
    auto& centre = plat::CentreNotifications::ParDefaut();
    {
        std::lock_guard<std::mutex> verrou(gMutex);
        if (Textures().count(&fenetre) != 0) {
            // Already textured: repainted, not registered twice.
        } else {
            Texture& t = Textures()[&fenetre];
            for (const char* nom : {Fenetre::kNotificationRedimensionnee, Fenetre::kNotificationDevientCle,
                                    Fenetre::kNotificationDevientPrincipale, Fenetre::kNotificationQuitteCle,
                                    Fenetre::kNotificationQuittePrincipale}) {
                // The callback holds a reference to the window, so its registration must end with
                // the window; the destruction observer below sees to that.
                t.observateurs.push_back(centre.AjouteObservateur(
                    nom, &fenetre,
                    [&fenetre](const plat::Notification& n) { setBackgroundTexture(fenetre, n.nom.c_str()); }));
            }
            // A destroyed window takes its registrations with it (another
            // window could be made at its address).
            t.observateurs.push_back(centre.AjouteObservateur(
                Fenetre::kNotificationFenetreDetruite, &fenetre, [&fenetre](const plat::Notification&) {
                    std::vector<plat::CentreNotifications::IdObservateur> ids;
                    {
                        std::lock_guard<std::mutex> v(gMutex);
                        auto it = Textures().find(&fenetre);
                        if (it == Textures().end()) return;
                        // The ids are moved out so that the observers are removed after the lock
                        // is released. They include the id of this very observer.
                        ids = std::move(it->second.observateurs);
                        Textures().erase(it);
                    }
                    for (auto id : ids) plat::CentreNotifications::ParDefaut().RetireObservateur(id);
                }));
        }
    }
    // Called once the lock above is released; it draws the texture at once instead of waiting for
    // a first notification.
    setBackgroundTexture(fenetre, nullptr);
}

// The name argument is ignored: size and state are read from the window itself, so the same call
// serves every notification as well as null.
void setBackgroundTexture(Fenetre& fenetre, const char*)
{
    const bool actif = fenetre.EstCle() || fenetre.EstPrincipale();
    const double h = fenetre.Cadre().hauteur;
    // The height above the content view: a window 500 high with content of 478 gives a band of 22.
    // At zero or less no band is drawn.
    const double bande = h - fenetre.VueContenu().Cadre().hauteur;
    const int type = actif ? 1 : 2;
    // Nothing drawn here varies horizontally, so a narrow strip holds the whole pattern.
    auto motif = std::make_unique<ImageDessinee>(Taille{4, h});
    ContexteDessin& c = motif->Contexte();
    c.Remplis(Chemin::Rectangle(Rect{0, 0, 4, h}),
              Couleur{actif ? 0.58 : 0.81, actif ? 0.58 : 0.81, actif ? 0.58 : 0.81, 1});
    const double g29 = actif ? 0.4 : 0.55, g28 = actif ? 0.878 : 0.96;
    c.Remplis(Chemin::Rectangle(Rect{0, 29, 4, 1}), Couleur{g29, g29, g29, 1});
    c.Remplis(Chemin::Rectangle(Rect{0, 28, 4, 1}), Couleur{g28, g28, g28, 1});
    const std::string pied = NomDegradeGris(Taille{4, 28}, type);
    c.DessineImage(pied, Rect{0, 0, 4, 28}, OperationComposition::Copie);
    if (bande > 0)
        c.DessineImage(NomDegradeGris(Taille{4, bande}, type), Rect{0, h - bande, 4, bande},
                       OperationComposition::Copie);
    std::string nom;
    {
        std::lock_guard<std::mutex> verrou(gMutex);
        Texture& t = Textures()[&fenetre];
        // The version rises at each repaint, so the new image does not reuse the name of the one
        // it replaces.
        nom = "texture-fenetre-" + fenetre.Identifiant() + "-" + std::to_string(++t.version);
        motif->MetsNom(nom);
        t.motif = std::move(motif);
    }
    fenetre.MetsLargeurMotifFond(4);
    fenetre.MetsMotifFond(nom);
}

// The image stays owned by the table: the pointer lasts only until the next repaint or the
// window's destruction.
const ImageDessinee* MotifTexture(const Fenetre& fenetre)
{
    std::lock_guard<std::mutex> verrou(gMutex);
    auto it = Textures().find(&fenetre);
    return it == Textures().end() ? nullptr : it->second.motif.get();
}

// The sign of `decalage` picks the side. With 10, the view starts 10 points after the neighbour's
// right edge; with −10 and a width of 80, it starts 90 points before the neighbour's left edge,
// leaving a gap of 10. Without a neighbour, the left side counts from 0 and the right side from
// the content's right edge.
Vue& placeViewDansPiedVoisin(Fenetre& fenetre, std::unique_ptr<Vue> vue, double decalage, const Vue* voisin)
{
    const bool aDroite = decalage < 0;
    const Rect c = vue->Cadre();
    const double x = aDroite ? decalage - c.largeur : decalage;
    double base = 0;
    if (voisin)
        base = aDroite ? voisin->Cadre().x : voisin->Cadre().x + voisin->Cadre().largeur;
    else if (aDroite)
        base = fenetre.VueContenu().Limites().x + fenetre.VueContenu().Limites().largeur;
    // Rounding up keeps the view on whole points when centring leaves a fraction; it then sits one
    // point lower.
    const double y = std::ceil((kHauteurPiedFenetre - c.hauteur) / 2) - 1;
    vue->MetsCadre(Rect{base + x, y, c.largeur, c.hauteur});
    return fenetre.VueContenu().AjouteSousVue(std::move(vue));
}
