/*
 * Builds the guides window and its search sheet as trees of views with fixed frames, each view
 * carrying an identifier by which Trouve can find it again. Enregistre puts Construis in the
 * interface registry under kNom. Larger parts are made detached, filled, then moved into their
 * container.
 */
#include "guides/window/InterfaceGuides.h"

#include <memory>
#include <utility>

#include "app/shell/TexoSearchField.h"
#include "guides/window/ArticleOutlineView.h"
#include "guides/window/RechercheTableView.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/VueOnglets.h"
#include "platform/ui/VueScindee.h"
#include "platform/ui/VueTable.h"
#include "platform/web/VueWeb.h"

namespace interface_guides {

namespace {

using plat::ui::Rect;
using plat::ui::Vue;

// For a view that goes straight into an existing parent; the reference returned lets the caller go
// on setting it up.
template <class T, class... A>
T& Nomme(Vue& parent, const char* identifiant, A&&... a)
{
    T& v = parent.AjouteNouvelle<T>(std::forward<A>(a)...);
    v.MetsIdentifiant(identifiant);
    return v;
}

// For a view whose container comes later or takes it by unique_ptr: the caller owns it until it is
// moved.
template <class T, class... A>
std::unique_ptr<T> Nouvelle(const char* identifiant, A&&... a)
{
    auto v = std::make_unique<T>(std::forward<A>(a)...);
    v->MetsIdentifiant(identifiant);
    return v;
}

}  // namespace

// 900 × 640: the list side on the left (240 wide: the guides, 220 high,
// over the outline under its header band), the article side on the right
// (the path's band over the tabs, whose tab labels are not shown).
std::unique_ptr<plat::ui::Fenetre> Construis()
{
    const double bande = plat::ui::VueEnTeteTable::kHauteur;
    auto fenetre = std::make_unique<plat::ui::Fenetre>(Rect{0, 0, 900, 640}, "fenetre");
    fenetre->MetsTitre(kNom);
    auto scindee = Nouvelle<plat::ui::VueScindee>("maSplitView", Rect{0, 0, 900, 640}, true);

    auto liste = Nouvelle<Vue>("listeSplit", Rect{0, 0, 240, 640});
    Nomme<plat::ui::VueTable>(*liste, "listeGuidesView", Rect{0, 0, 240, 220});
    Nomme<plat::ui::VueEnTeteTable>(*liste, "enTeteArticles", Rect{0, 220, 240, bande});
    // The outline takes what the guides and the band leave: 220 + bande + (420 - bande) = 640, the
    // full height whatever the band measures.
    Nomme<ArticleOutlineView>(*liste, "arbreArticlesView", Rect{0, 220 + bande, 240, 420 - bande});

    // 240 for the list side and 660 here make up the window's 900.
    auto articles = Nouvelle<Vue>("articlesSplit", Rect{0, 0, 660, 640});
    Nomme<plat::ui::VueEnTeteTable>(*articles, "titreGuideView", Rect{0, 0, 660, bande});
    auto& onglets = Nomme<plat::ui::VueOnglets>(*articles, "ongletView", Rect{0, bande, 660, 640 - bande});
    onglets.MetsOngletsVisibles(false);
    onglets.AjouteOnglet(kOngletAfficheur, kOngletAfficheur,
                         Nouvelle<plat::web::VueWeb>("contentView", Rect{0, 0, 660, 616 - bande}));
    // The results under their header band.
    auto page = std::make_unique<Vue>(Rect{0, 0, 660, 616 - bande});
    Nomme<plat::ui::VueEnTeteTable>(*page, "enTeteRecherche", Rect{0, 0, 660, bande});
    // The band's height comes off twice, once for the path's band above the tabs and once for this
    // page's own: bande + (616 - 2 * bande) = 616 - bande, the height of the page.
    Nomme<RechercheTableView>(*page, "listeRecherche", Rect{0, bande, 660, 616 - 2 * bande});
    onglets.AjouteOnglet(kOngletRecherche, kOngletRecherche, std::move(page));

    // The moves leave liste, articles and then scindee null, so everything placed in them through
    // these pointers has to be added before.
    scindee->AjoutePanneau(std::move(liste));
    scindee->AjoutePanneau(std::move(articles));
    fenetre->MetsVueContenu(std::move(scindee));
    return fenetre;
}

std::unique_ptr<plat::ui::Fenetre> ConstruisFeuilletRecherche()
{
    auto feuillet = std::make_unique<plat::ui::Fenetre>(Rect{0, 0, 320, 90}, "feuille");
    feuillet->MetsTitre("Recherche");
    Vue& contenu = feuillet->VueContenu();
    Nomme<TexoSearchField>(contenu, "vedetteFeuillet", Rect{20, 16, 280, 23});
    auto& annule =
        Nomme<plat::ui::Controle>(contenu, "annuleFeuillet", plat::ui::GenreControle::Bouton, Rect{130, 54, 80, 24});
    annule.MetsTitre("Annuler");
    annule.MetsTag(0);
    annule.MetsEquivalentClavier("\x1b");
    auto& fin =
        Nomme<plat::ui::Controle>(contenu, "finFeuillet", plat::ui::GenreControle::Bouton, Rect{220, 54, 80, 24});
    fin.MetsTitre("Chercher");
    fin.MetsTag(1);
    fin.MetsEquivalentClavier("\r");
    return feuillet;
}

void Enregistre()
{
    // Makes repeated calls harmless: a name already registered keeps its constructor.
    if (!plat::ui::RegistreInterfaces::Existe(kNom))
        plat::ui::RegistreInterfaces::Enregistre(kNom, plat::ui::RegistreInterfaces::Constructeur(&Construis));
}

// Searches depth first, a view before what it contains, so with duplicate identifiers the first
// one met in that order is returned.
plat::ui::Vue* Trouve(plat::ui::Vue& racine, const std::string& identifiant)
{
    if (racine.Identifiant() == identifiant) return &racine;
    if (auto* onglets = dynamic_cast<plat::ui::VueOnglets*>(&racine); onglets != nullptr)
        for (int i = 0; i < onglets->NombreOnglets(); ++i)
            if (Vue* o = onglets->VueOnglet(i); o != nullptr && o->SuperVue() != &racine)
                if (Vue* v = Trouve(*o, identifiant); v != nullptr) return v;
    for (const auto& sv : racine.SousVues())
        if (Vue* v = Trouve(*sv, identifiant); v != nullptr) return v;
    return nullptr;
}

}  // namespace interface_guides
