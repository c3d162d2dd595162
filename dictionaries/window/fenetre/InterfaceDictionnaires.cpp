/*
 * Builds the view tree of the dictionaries window and of its search sheet, and registers the
 * window's builder under its name. Each view gets its identifier as it is handed to its parent,
 * and Trouve later walks the tree by these identifiers, so they must stay unique within a window.
 * Frames are relative to the parent view and are worked out by hand, so changing one size means
 * adjusting its neighbours.
 */
#include "dictionaries/window/fenetre/InterfaceDictionnaires.h"

#include <memory>
#include <utility>

#include "app/shell/DMenuBouton.h"
#include "app/shell/DSelectionTableView.h"
#include "app/shell/TexoSearchField.h"
#include "app/shell/TexoTableView.h"
#include "platform/ui/ChampCombine.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueOnglets.h"
#include "platform/ui/VueScindee.h"
#include "platform/web/VueWeb.h"

namespace interface_dictionnaires {

namespace {

using plat::ui::Rect;
using plat::ui::Vue;

// The parent takes ownership; the reference returned lets the caller go on setting up the view and
// lasts as long as the parent keeps it.
template <class T>
T& Nomme(Vue& parent, const char* identifiant, std::unique_ptr<T> v)
{
    v->MetsIdentifiant(identifiant);
    return static_cast<T&>(parent.AjouteSousVue(std::move(v)));
}

template <class T, class... A>
T& Nomme(Vue& parent, const char* identifiant, A&&... a)
{
    return Nomme(parent, identifiant, std::make_unique<T>(std::forward<A>(a)...));
}

// Same as Nomme, but the view joins through AjoutePanneau, so the split view handles it as one of
// its panes and not as a plain subview.
template <class T>
T& Panneau(plat::ui::VueScindee& split, const char* identifiant, std::unique_ptr<T> v)
{
    v->MetsIdentifiant(identifiant);
    return static_cast<T&>(split.AjoutePanneau(std::move(v)));
}

}  // namespace

// 900 × 600 (frames from the top): the search bar on top (the search field and
// the two arrows), the main split under it (the left column 220 wide, the
// list of works over the near words; the tabs over the note on the right)
// and the bottom bar (the zoom slider, placed by the controller, the
// replacement word and its button).
std::unique_ptr<plat::ui::Fenetre> Construis()
{
    auto fenetre = std::make_unique<plat::ui::Fenetre>(Rect{100, 100, 900, 600});
    fenetre->MetsTitre(kNom);
    Vue& contenu = fenetre->VueContenu();

    Vue& barre = Nomme<Vue>(contenu, "barreRecherche", Rect{0, 0, 900, 40}, "barre");
    Nomme<TexoSearchField>(barre, "vedette", Rect{10, 8, 240, 23});
    // The arrows' frames count from this group: 28 wide, a gap of 2, then 28 more make its width
    // of 58.
    Vue& fleches = Nomme<Vue>(barre, "flechesVue", Rect{262, 6, 58, 28}, "groupe");
    Nomme<DMenuBouton>(fleches, "flechesGauche", Rect{0, 0, 28, 28}).MetsTitre("<");
    Nomme<DMenuBouton>(fleches, "flechesDroite", Rect{30, 0, 28, 28}).MetsTitre(">");
    // The variables pop-up: its face, then one item per wildcard, titled by
    // the wildcard and what it stands for.
    auto& joker = Nomme<DMenuBouton>(barre, "joker", Rect{326, 6, 36, 28});
    joker.MetsTitre("?*");
    auto jokers = std::make_unique<plat::ui::Menu>("Variables");
    jokers->AjouteElement("Variables");
    jokers->AjouteElement("? une lettre quelconque");
    jokers->AjouteElement("* une suite de lettres quelconque");
    joker.MetsMenu(std::move(jokers));

    // The heights add up to the window's: 40 for the bar, 530 here, 30 for the bottom bar. The
    // flag is true for panes side by side and false for panes one above the other, as in the left
    // column.
    auto& split = Nomme<plat::ui::VueScindee>(contenu, "maSplitView", Rect{0, 40, 900, 530}, true);
    auto& gauche = Panneau(split, "listeSplit", std::make_unique<plat::ui::VueScindee>(Rect{0, 0, 220, 530}, false));
    Vue& ouvrages = Panneau(gauche, "ouvragesSplit", std::make_unique<Vue>(Rect{0, 0, 220, 300}, "sous-vue"));
    auto& liste = Nomme<DSelectionTableView>(ouvrages, "listeOuvragesView", Rect{0, 0, 220, 300});
    liste.MetsHauteurLigne(20);
    // The work's name, then its count.
    liste.MetsLargeursColonnes({176, 44});
    Nomme<Vue>(ouvrages, "dragView", Rect{204, 0, 16, 17}, "poignee");
    Vue& mots = Panneau(gauche, "motsSplit", std::make_unique<Vue>(Rect{0, 301, 220, 229}, "sous-vue"));
    auto& proches = Nomme<TexoTableView>(mots, "motsProchesView", Rect{0, 0, 220, 229});
    proches.ajouteColonne(ColonneTable{"MotsProches", "Mots proches", 150});
    proches.ajouteColonne(ColonneTable{"Categorie", "Catégorie", 70});

    // Starts at 221: the left column's 220 and one point for the divider, which leaves 679 of the
    // 900. The left column is cut the same way, 300 + 1 + 229 making 530.
    Vue& articles = Panneau(split, "articlesSplit", std::make_unique<Vue>(Rect{221, 0, 679, 530}, "sous-vue"));
    Nomme<plat::ui::VueOnglets>(articles, "pileOuvragesCocoa", Rect{0, 0, 679, 530});
    // The note starts with no height and the tabs with all of the pane, which matches an empty
    // note; later sizing shares the room between them.
    Nomme<plat::web::VueWeb>(articles, "noteView", Rect{0, 0, 679, 0});

    Vue& pied = Nomme<Vue>(contenu, "pied", Rect{0, 570, 900, 30}, "barre");
    Nomme<plat::ui::ChampCombine>(pied, "champRemplacer", Rect{480, 4, 250, 22});
    auto& remplacer =
        Nomme<plat::ui::Controle>(pied, "boutonRemplacer", plat::ui::GenreControle::Bouton, Rect{740, 4, 150, 22});
    remplacer.MetsTitre("Remplacer");
    // Off from the start, since the replacement field beside it is still empty.
    remplacer.MetsActif(false);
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
    // The tags tell the two buttons apart for whoever handles the sheet's end: 0 cancels, 1
    // searches.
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
    // The test makes further calls harmless: the first registration stays in place.
    if (!plat::ui::RegistreInterfaces::Existe(kNom))
        plat::ui::RegistreInterfaces::Enregistre(kNom, plat::ui::RegistreInterfaces::Constructeur(&Construis));
}

// Depth first, the root before its descendants, and the first match wins; with a duplicate
// identifier the later view would never be found.
plat::ui::Vue* Trouve(plat::ui::Vue& racine, const std::string& identifiant)
{
    if (racine.Identifiant() == identifiant) return &racine;
    // A tab's page may not be a subview of the tab view at the moment, so the pages are also
    // reached by index. Those that are its subviews are left to the loop below, which spares
    // searching them twice.
    if (auto* onglets = dynamic_cast<plat::ui::VueOnglets*>(&racine); onglets != nullptr)
        for (int i = 0; i < onglets->NombreOnglets(); ++i)
            if (Vue* o = onglets->VueOnglet(i); o != nullptr && o->SuperVue() != &racine)
                if (Vue* v = Trouve(*o, identifiant); v != nullptr) return v;
    for (const auto& sv : racine.SousVues())
        if (Vue* v = Trouve(*sv, identifiant); v != nullptr) return v;
    return nullptr;
}

}  // namespace interface_dictionnaires
