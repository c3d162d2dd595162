// The host of the module: a program with one window of the model, its
// content a text view showing a file, the module linked in and started as
// its loading would start it (ModuleCMPlugin::load). Its text view's context
// menu («Copier», «Coller») goes through the module's hook, which adds the
// tools; choosing one asks the application for it, and the application
// reads and corrects the text through the connection the module registers.
//
//     hote-cocoa --texte FICHIER --controle NOM [--titre TITRE] [--ecran]
//                [--sans-module] [--paquet DOSSIER] [--seconde-boite FICHIER]
//
// With --seconde-boite the window is a page-layout program's document of
// two boxes, one text view each (the first showing --texte, the second
// this file, one above the other): the module serves the document, both
// boxes as one text, rather than one view.
//
// It answers the agent's events of the module's addition through its event
// port ('TePa' 'Load', 'Ctxt', 'SSrv', and 'ascr' 'gdut'); with
// --sans-module it starts without the module, which the agent's 'Load'
// then loads. --paquet makes DOSSIER its main bundle (the bundle the
// addition's policy checks).
//
// With --ecran the window shows on the screen (the toolkit back end): a
// right click in the text view pops the menu up with the tools, which
// leave it once it closed. Without, the window stays the model's. The test
// drives the host through a service of its own, NOM:
//   essaiMenu                 pops the context menu up: the titles it shows
//                             (one a line), then, after a line "--", those
//                             left once it closed;
//   essaiChoisis: (titre)     pops it up and chooses the item of that title
//                             (or ending so); whether there was one;
//   essaiSelectionne: (debut, longueur)  the view's selection (UTF-16);
//   essaiMenuMontre           on screen: the titles of the menu shown now
//                             (one a line; empty when none is), then after
//                             "--" those of the text view's own menu;
//   essaiActive: (titre)      on screen: picks that item of the menu shown
//                             (or the one ending so) as a click does, and
//                             closes the menu; whether there was one;
//   essaiTexte                the view's text (UTF-8);
//   essaiTexteBoite: (n)      the text of box n (from 0; UTF-8), empty
//                             for a box the window does not have;
//   essaiFabriques            the factories of the context-menu type the
//                             plug-in mechanism knows in this process, one
//                             a line: the identifier and its instances
//                             ("E7083DE8-… 1"); empty before the module
//                             is loaded;
//   essaiNomConnexion         the name the module serves the view under
//                             (once a menu was examined);
//   essaiQuitte               quits.
//
// It writes "pret" and a line feed on its standard output once ready.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/DTextView.h"
#include "hostplugins/cocoa/AdditionMC.h"
#include "hostplugins/cocoa/ModuleCMPlugin.h"
#include "hostplugins/cocoa/NomConnexionModule.h"
#include "hostplugins/cocoa/VueDocumentMiseEnPage.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/foundation/Paquet.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/plugins/RegistreFabriques.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StockageTexte.h"
#include "tests/hotes/hote-cocoa/DocumentBoites.h"
#ifdef ELVORIN_HOTE_ECRAN
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/MenuGtk.h"
#include "platform/ui/gtk/SourceBoucle.h"
#endif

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

std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream contenu;
    contenu << f.rdbuf();
    return contenu.str();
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

// The text view of the host: its context menu on screen through the
// module's hook, the tools taken out once the menu closed.
class VueHote : public DTextView {
public:
    using DTextView::DTextView;
    ui::Menu* MenuContextuelTexte(const ui::EvenementSouris&) override
    {
        TermineMenu();
        monMenu = MenuDeLaVue();
        maFin = ModuleCMPlugin::OuvreMenuContextuel(*monMenu, *this);
        return monMenu.get();
    }
    void TermineMenu()
    {
        if (maFin) maFin();
        maFin = nullptr;
    }
    bool MenuOuvert() const { return static_cast<bool>(maFin); }
    const ui::Menu* MenuVue() const { return monMenu.get(); }

private:
    std::unique_ptr<ui::Menu> monMenu;
    std::function<void()> maFin;
};

// A box of the page-layout document: its view gives the module the
// document it belongs to.
class VueBoite : public VueHote, public VueDocumentMiseEnPage {
public:
    using VueHote::VueHote;
    std::shared_ptr<DocumentMiseEnPage> DocumentDeLaVue() override { return monDocument.lock(); }
    void MetsDocument(const std::shared_ptr<DocumentMiseEnPage>& document) { monDocument = document; }

private:
    std::weak_ptr<DocumentMiseEnPage> monDocument;
};

}  // namespace

int main(int argc, char** argv)
{
    const std::string chemin = Argument(argc, argv, "--texte");
    const std::string controle = Argument(argc, argv, "--controle");
    if (chemin.empty() || controle.empty()) {
        std::fprintf(stderr, "hote-cocoa --texte FICHIER --controle NOM [--titre TITRE]\n");
        return 2;
    }
    const std::string contenu = Lis(chemin);
    const std::string seconde = Argument(argc, argv, "--seconde-boite");

    bool ecran = false;
    for (int i = 1; i < argc; ++i) ecran = ecran || std::string(argv[i]) == "--ecran";
#ifdef ELVORIN_HOTE_ECRAN
    if (ecran) {
        std::string cause;
        if (!ui::gtk::FabriquePairsGtk::Installe(cause)) {
            std::fprintf(stderr, "hote-cocoa : pas d'écran : %s\n", cause.c_str());
            return 1;
        }
    }
#else
    if (ecran) {
        std::fprintf(stderr, "hote-cocoa : construit sans l'interface graphique\n");
        return 1;
    }
#endif
    ui::Fenetre fenetre(ui::Rect{100, 100, 560, 360});
    fenetre.MetsTitre(Argument(argc, argv, "--titre", "Texte"));
    VueHote* vue = nullptr;
    std::vector<DTextView*> boites;
    std::shared_ptr<DocumentBoites> document;
    if (seconde.empty()) {
        auto t = std::make_unique<VueHote>(ui::Rect{0, 0, 560, 360});
        vue = t.get();
        vue->Stockage().Remplace(0, 0, contenu);
        fenetre.MetsVueContenu(std::move(t));
        boites.push_back(vue);
    } else {
        // Two boxes, one above the other, a gap between them.
        auto haut = std::make_unique<VueBoite>(ui::Rect{0, 0, 560, 170});
        auto bas = std::make_unique<VueBoite>(ui::Rect{0, 190, 560, 170});
        haut->Stockage().Remplace(0, 0, contenu);
        bas->Stockage().Remplace(0, 0, Lis(seconde));
        VueBoite* h = haut.get();
        VueBoite* b = bas.get();
        fenetre.VueContenu().AjouteSousVue(std::move(haut));
        fenetre.VueContenu().AjouteSousVue(std::move(bas));
        boites = {h, b};
        document = std::make_shared<DocumentBoites>(fenetre, boites);
        h->MetsDocument(document);
        b->MetsDocument(document);
        vue = h;
    }
    fenetre.OrdonneDevant();
    fenetre.DevientCle();
    fenetre.PrendsPremierRepondeur(vue);

    bool sansModule = false;
    for (int i = 1; i < argc; ++i) sansModule = sansModule || std::string(argv[i]) == "--sans-module";
    const std::string paquet = Argument(argc, argv, "--paquet");
    if (!paquet.empty()) plat::Paquet::MetsDossierPrincipal(paquet);
    AdditionMC::InstalleGestionnaires();
    if (!plat::PortEvenementsAE::Ouvre(plat::Boucle::Principale()))
        std::fprintf(stderr, "hote-cocoa : pas de port d'événements\n");
    // As the module's loading would.
    if (!sansModule) {
        ModuleCMPlugin::load();
        if (!ModuleCMPlugin::CrochetInstalle()) std::fprintf(stderr, "hote-cocoa : le module ne s'est pas chargé\n");
    }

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
#ifdef ELVORIN_HOTE_ECRAN
    racine->Ajoute("essaiMenuMontre", [vue](A&, const C&) {
        ui::gtk::MenuGtk* montre = ui::gtk::MenuGtk::Contextuel();
        return ValeurIPC::Utf8((montre != nullptr ? Titres(montre->MenuModele()) : std::string()) + "--\n" +
                               (vue->MenuVue() != nullptr ? Titres(*vue->MenuVue()) : std::string()));
    });
    racine->Ajoute("essaiActive:", [](A& a, const C&) {
        if (a.empty() || a[0].DonneGenre() != ValeurIPC::Genre::Utf8) throw RefusIPC("titre");
        const std::string titre = a[0].EnUtf8();
        ui::gtk::MenuGtk* montre = ui::gtk::MenuGtk::Contextuel();
        if (montre == nullptr) return ValeurIPC::Booleen(false);
        for (const auto& e : montre->MenuModele().Elements()) {
            if (e->Titre() != titre && !FinitPar(e->Titre(), titre)) continue;
            const std::string action = montre->NomAction(*e);
            // Closed first, as a click closes it before the item's action.
            if (GtkWidget* p = ui::gtk::MenuGtk::PopoverContextuel()) gtk_popover_popdown(GTK_POPOVER(p));
            return ValeurIPC::Booleen(!action.empty() && montre->Active(action));
        }
        return ValeurIPC::Booleen(false);
    });
#endif
    racine->Ajoute("essaiSelectionne:", [vue](A& a, const C&) {
        if (a.size() < 2 || a[0].DonneGenre() != ValeurIPC::Genre::Entier32 ||
            a[1].DonneGenre() != ValeurIPC::Genre::Entier32)
            throw RefusIPC("plage");
        vue->MetsSelection(a[0].EnEntier32(), a[1].EnEntier32());
        return ValeurIPC::Booleen(true);
    });
    racine->Ajoute("essaiFabriques", [](A&, const C&) {
        std::string lignes;
        for (const UUIDPlugin& f : RegistreFabriques::FabriquesPourType(*UUIDPlugin::Lis(module_cm::kTypeCM)))
            lignes += f.Texte() + " " + std::to_string(RegistreFabriques::NombreInstances(f)) + "\n";
        return ValeurIPC::Utf8(lignes);
    });
    racine->Ajoute("essaiNomConnexion", [vue](A&, const C&) {
        return ValeurIPC::Utf8(NomConnexionModule(NomProcessusCourant(), ::getpid(), vue));
    });
    racine->Ajoute("essaiTexte", [vue](A&, const C&) { return ValeurIPC::Utf8(vue->Stockage().Texte()); });
    racine->Ajoute("essaiTexteBoite:", [&boites](A& a, const C&) {
        if (a.empty() || a[0].DonneGenre() != ValeurIPC::Genre::Entier32) throw RefusIPC("boîte");
        const std::int32_t n = a[0].EnEntier32();
        if (n < 0 || static_cast<std::size_t>(n) >= boites.size()) return ValeurIPC::Utf8("");
        return ValeurIPC::Utf8(boites[static_cast<std::size_t>(n)]->Stockage().Texte());
    });
    racine->Ajoute("essaiQuitte", [](A&, const C&) {
        Boucle::Courante().Poste([] { Boucle::Courante().Arrete(); });
        return ValeurIPC::Booleen(true);
    });
    auto service = ServiceIPC::Enregistre(controle, racine);
    if (!service) return 1;
    std::printf("pret\n");
    std::fflush(stdout);
#ifdef ELVORIN_HOTE_ECRAN
    if (ecran) {
        // The tools leave the menu once it closed (the toolkit shows it
        // without waiting).
        Boucle::Courante().AjouteMinuterie(std::chrono::milliseconds(50), std::chrono::milliseconds(50), [vue] {
            if (vue->MenuOuvert() && ui::gtk::MenuGtk::Contextuel() == nullptr) vue->TermineMenu();
        });
        ui::gtk::TourneAvecGLib(Boucle::Courante());
        service.reset();
        std::fflush(stdout);
        std::_Exit(0);
    }
#endif
    Boucle::Courante().Tourne();
    service.reset();
    std::fflush(stdout);
    std::_Exit(0);
}
