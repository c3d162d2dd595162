// The host of the module: a program with one window of the model, its
// content a text view showing a file, the module linked in and started as
// its loading would start it (ModuleCMPlugin::load). Its text view's context
// menu («Copier», «Coller») goes through the module's hook, which adds the
// tools; choosing one asks the application for it, and the application
// reads and corrects the text through the connection the module registers.
//
//     hote-cocoa --texte FICHIER --controle NOM [--titre TITRE]
//
// Without a screen the window stays the model's; the test drives the host
// through a service of its own, NOM:
//   essaiMenu                 pops the context menu up: the titles it shows
//                             (one a line), then, after a line "--", those
//                             left once it closed;
//   essaiChoisis: (titre)     pops it up and chooses the item of that title
//                             (or ending so); whether there was one;
//   essaiSelectionne: (debut, longueur)  the view's selection (UTF-16);
//   essaiTexte                the view's text (UTF-8);
//   essaiNomConnexion         the name the module serves the view under
//                             (once a menu was examined);
//   essaiQuitte               quits.
//
// It writes "pret" and a line feed on its standard output once ready.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/DTextView.h"
#include "hostplugins/cocoa/ModuleCMPlugin.h"
#include "hostplugins/cocoa/NomConnexionModule.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StockageTexte.h"

using namespace plat;

namespace {

std::string Argument(int argc, char** argv, const std::string& nom, const std::string& defaut = {})
{
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == nom) return argv[i + 1];
    return defaut;
}

std::unique_ptr<ui::Menu> MenuDeLaVue()
{
    auto menu = std::make_unique<ui::Menu>();
    menu->AjouteElement("Copier");
    menu->AjouteElement("Coller");
    return menu;
}

std::string Titres(const ui::Menu& menu)
{
    std::string t;
    for (const auto& e : menu.Elements()) t += e->Titre() + "\n";
    return t;
}

bool FinitPar(const std::string& s, const std::string& fin)
{
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string chemin = Argument(argc, argv, "--texte");
    const std::string controle = Argument(argc, argv, "--controle");
    if (chemin.empty() || controle.empty()) {
        std::fprintf(stderr, "hote-cocoa --texte FICHIER --controle NOM [--titre TITRE]\n");
        return 2;
    }
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream contenu;
    contenu << f.rdbuf();

    ui::Fenetre fenetre(ui::Rect{100, 100, 560, 360});
    fenetre.MetsTitre(Argument(argc, argv, "--titre", "Texte"));
    auto t = std::make_unique<DTextView>(ui::Rect{0, 0, 560, 360});
    DTextView* vue = t.get();
    vue->Stockage().Remplace(0, 0, contenu.str());
    fenetre.MetsVueContenu(std::move(t));
    fenetre.OrdonneDevant();
    fenetre.DevientCle();
    fenetre.PrendsPremierRepondeur(vue);

    // As the module's loading would.
    ModuleCMPlugin::load();
    if (!ModuleCMPlugin::CrochetInstalle()) std::fprintf(stderr, "hote-cocoa : le module ne s'est pas chargé\n");

    using A = std::vector<ValeurIPC>;
    using C = ContexteAppelIPC;
    auto racine = std::make_shared<ObjetIPC>();
    racine->Ajoute("essaiMenu", [vue](A&, const C&) {
        auto menu = MenuDeLaVue();
        std::string montres;
        ModuleCMPlugin::PopUpContextMenu(*menu, *vue, [&](ui::Menu& m) { montres = Titres(m); });
        return ValeurIPC::Utf8(montres + "--\n" + Titres(*menu));
    });
    racine->Ajoute("essaiChoisis:", [vue](A& a, const C&) {
        if (a.empty() || a[0].DonneGenre() != ValeurIPC::Genre::Utf8) throw RefusIPC("titre");
        const std::string titre = a[0].EnUtf8();
        auto menu = MenuDeLaVue();
        bool choisi = false;
        ModuleCMPlugin::PopUpContextMenu(*menu, *vue, [&](ui::Menu& m) {
            for (const auto& e : m.Elements()) {
                if (e->Titre() == titre || FinitPar(e->Titre(), titre)) {
                    e->Choisis();
                    choisi = true;
                    return;
                }
            }
        });
        return ValeurIPC::Booleen(choisi);
    });
    racine->Ajoute("essaiSelectionne:", [vue](A& a, const C&) {
        if (a.size() < 2 || a[0].DonneGenre() != ValeurIPC::Genre::Entier32 ||
            a[1].DonneGenre() != ValeurIPC::Genre::Entier32)
            throw RefusIPC("plage");
        vue->MetsSelection(a[0].EnEntier32(), a[1].EnEntier32());
        return ValeurIPC::Booleen(true);
    });
    racine->Ajoute("essaiNomConnexion", [vue](A&, const C&) {
        return ValeurIPC::Utf8(NomConnexionModule(NomProcessusCourant(), ::getpid(), vue));
    });
    racine->Ajoute("essaiTexte", [vue](A&, const C&) { return ValeurIPC::Utf8(vue->Stockage().Texte()); });
    racine->Ajoute("essaiQuitte", [](A&, const C&) {
        Boucle::Courante().Poste([] { Boucle::Courante().Arrete(); });
        return ValeurIPC::Booleen(true);
    });
    auto service = ServiceIPC::Enregistre(controle, racine);
    if (!service) return 1;
    std::printf("pret\n");
    std::fflush(stdout);
    Boucle::Courante().Tourne();
    service.reset();
    std::fflush(stdout);
    std::_Exit(0);
}
