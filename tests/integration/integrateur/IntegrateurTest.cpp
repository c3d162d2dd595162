// The integrator's window without a display, on machines of the test's:
// the lists (a family's copies merged, every integration shown), the
// no-integration alert, the views' texts, copying, the menu rules, and the
// runs with their alerts and panel answered by the test.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>

#include "integration/integrateur/BarreProgres.h"
#include "integration/integrateur/IAAppIntegrateur.h"
#include "integration/integrateur/IAFenIntegrateur.h"
#include "integration/integrateur/IAListeApplicationsOutlineView.h"
#include "integration/integrateur/TexteIntegrateur.h"
#include "integration/trousse/IARepartiteurExecuteurAction.h"
#include "integration/trousse/IntegrationChromium.h"
#include "integration/trousse/UtilJSONPreferences.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Dossiers.h"
#include "platform/sys/Processus.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Images.h"
#include "platform/ui/PressePapiers.h"
#include "tests/integration/trousse/EssaiHotes.h"

// POSIX leaves this declaration to the program; Lance passes it on so that a host runs with the
// test's own environment.
extern char** environ;

namespace {

using essai_integration::AvecHotes;
using namespace integ;
namespace fs = std::filesystem;

// Turns the main loop until `condition` holds or `max` has passed. Searches and runs deliver their
// results through this loop, so a test that merely slept would see nothing arrive.
bool TourneJusqua(const std::function<bool()>& condition, std::chrono::seconds max = std::chrono::seconds(30))
{
    return plat::Boucle::Principale().TourneJusqua(condition, max);
}

// Fixture of the window tests. Its counters and lists are filled by callbacks while the loop
// turns, and the tests wait on them. The counters add up over all the windows of one test, so a
// wait after a second search or run compares with an earlier value.
class Integrateur : public AvecHotes {
protected:
    Integrateur()
    {
        // The responder is shared by the whole process and captures this fixture, so the former
        // one is kept and put back by the destructor; otherwise a later alert would call into a
        // dead object.
        ancien = plat::ui::Alerte::MetsRepondeur([this](plat::ui::Alerte& a) { Repond(a); });
    }
    ~Integrateur() override
    {
        plat::ui::Alerte::MetsRepondeur(ancien);
        // Hosts still running when a test ends early are killed here, and waitpid then collects
        // them so that no dead process entry is left behind.
        for (pid_t p : enCours) {
            ::kill(p, SIGKILL);
            ::waitpid(p, nullptr, 0);
        }
    }

    // A window over the catalogue, whose quitting is counted.
    std::shared_ptr<IAFenIntegrateur> Fen(IAFenIntegrateur::Catalogue catalogue)
    {
        // Both callbacks hold the fixture by pointer, so the window must not call them after the
        // fixture is gone.
        auto fen = IAFenIntegrateur::AvecCatalogue(std::move(catalogue));
        fen->MetsQuitter([this] { ++quitte; });
        fen->MetsQuandRechercheTerminee([this] { ++recherches; });
        return fen;
    }
    // The window after its search over the catalogue.
    std::shared_ptr<IAFenIntegrateur> FenCherchee(IAFenIntegrateur::Catalogue catalogue)
    {
        auto fen = Fen(std::move(catalogue));
        fen->Fenetre().OrdonneDevant();
        // Taken before the launch: a second window of the same test starts with the counter
        // already above 0, and waiting for "more than 0" would return at once.
        const int avant = recherches;
        fen->LanceRechercheComplete();
        EXPECT_TRUE(TourneJusqua([&] { return recherches > avant; }));
        return fen;
    }
    static std::vector<std::string> Noms(IAFenIntegrateur& fen)
    {
        // The names in the order the rows are shown, so comparing with a list checks the order
        // too.
        std::vector<std::string> noms;
        for (long i = 0; i < fen.NombreLignes(); ++i) noms.push_back(fen.ValeurColonne("Nom", i));
        return noms;
    }
    // A host's program running.
    void Lance(const std::string& programme)
    {
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(programme.c_str()), const_cast<char*>("dors"), const_cast<char*>("30"),
                        nullptr};
        ASSERT_EQ(::posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv, environ), 0);
        enCours.push_back(pid);
        // Waits until the process reads as running the host's own program, the state in which the
        // window can recognise it. It looks up to 200 times, 10 ms apart, about two seconds in
        // all.
        for (int i = 0; i < 200; ++i) {
            std::string chemin;
            if (plat::LisCheminProgramme(pid, chemin) && chemin == programme) return;
            ::usleep(10000);
        }
    }
    void ArreteTout()
    {
        for (pid_t p : enCours) {
            ::kill(p, SIGKILL);
            ::waitpid(p, nullptr, 0);
        }
        // The pids have been collected and the system may give them to other processes, so they
        // must not stay listed for the destructor to kill.
        enCours.clear();
    }
    // The alerts: recorded, then answered by the test's function (the
    // first button by default); the no-integration alert apart, answered
    // «Continuer» unless the test says otherwise.
    void Repond(plat::ui::Alerte& a)
    {
        // The alerts are told apart by their message alone, and each is recorded as "message |
        // information" before it is answered, since answering can set off further work.
        const bool aucune = a.Message() == "Aucune intégration à installer";
        (aucune ? aucunes : alertes).push_back(a.Message() + " | " + a.Information());
        // Button 1 is «Continuer» and button 0 «Quitter». For the other alerts nothing is clicked
        // here when `reponse` is empty; the outcome is then left to the alert itself.
        if (aucune && !reponseAucune)
            a.Boutons().at(1)->Clique();
        else if (aucune)
            reponseAucune(a);
        else if (reponse)
            reponse(a);
    }
    // A run whose panel is answered, once it shows its end, by «Continuer»
    // (after `aLaFin`).
    void ApresLaFin(IAFenIntegrateur& fen, std::function<void()> aLaFin = {})
    {
        // `aLaFin` runs while the panel still shows its result, so it can read the titles and
        // tabs. The closing is posted for a later turn of the loop because this code is still
        // inside the window's own callback. `fen` is held by reference and must outlive that turn.
        fen.MetsQuandFinInstallation([this, &fen, aLaFin] {
            ++fins;
            if (aLaFin) aLaFin();
            plat::Boucle::Principale().Poste([&fen] { fen.ContinuerApresInstallation(); });
        });
    }

    plat::ui::Alerte::Repondeur ancien;
    // An empty function means the default answer. A test that needs another one sets it before the
    // step that raises the alert.
    std::function<void(plat::ui::Alerte&)> reponse, reponseAucune;
    std::vector<std::string> alertes, aucunes;
    std::vector<pid_t> enCours;
    int quitte = 0, recherches = 0, fins = 0;
};

TEST_F(Integrateur, UneFamilleNeGardeQueLaPlusHauteVersion)
{
    // Two copies of one browser (the same entry name in two folders),
    // 3.6 and 5.0, found by the two descriptions of one family.
    Hote("navigateur", "Navigateur", "5.0");
    // The older copy is built as an ordinary host, then its entry is moved. Both entries end up
    // with the same file name in two folders, while the program folders stay apart.
    const std::string ancienne = Chemin("ailleurs/applications/navigateur.desktop");
    // rename does not create missing folders, so the target's parent has to exist first.
    fs::create_directories(fs::path(ancienne).parent_path());
    Hote("vieux", "Navigateur", "3.6");
    fs::rename(Entree("vieux"), ancienne);
    // The two descriptions are built from the same arguments, so nothing in their text tells them
    // apart; the check against d5 below shows that the kept host is tied to the description that
    // found it.
    auto d3 = Description("Navigateur", "Navigateur");
    auto d5 = Description("Navigateur", "Navigateur");
    // No search runs in this test: the catalogue is empty and the results are handed straight to
    // RecoisResultats.
    auto fen = Fen({});
    const auto hote = [](const std::string& entree) {
        auto a = std::make_shared<IAApplication>(entree);
        a->MetsClefPourVersion("application.ini:App:Version");
        return a;
    };
    // The first member marks the element as a family. Its two descriptions bring 3.6 and 5.0, and
    // only 5.0 stays in the install tree.
    ElementRecherche famille{true, {{d3, {hote(ancienne)}}, {d5, {hote(Entree("navigateur"))}}}};
    fen->RecoisResultats({famille});
    ASSERT_EQ(fen->ArbreInstallation().size(), 1u);
    EXPECT_EQ(fen->ArbreInstallation()[0]->Emplacement(), Entree("navigateur"));
    EXPECT_EQ(Noms(*fen), std::vector<std::string>{"Navigateur 5"});
    EXPECT_EQ(fen->TrouveIntegrationPourApplication(fen->ArbreInstallation()[0].get()), d5);
    // Checked after the search; the main button enabled.
    EXPECT_EQ(fen->ValeurColonne("DoitIntegray", 0), IAListeApplicationsOutlineView::kCoche);
    EXPECT_TRUE(fen->BoutonIntegray().EstActif());
    // In the install view this column is the connector's version to be installed, not the host's
    // 5.0.
    EXPECT_EQ(fen->ValeurColonne("Version", 0), "7.6");
    EXPECT_EQ(fen->ValeurColonne("Emplacement", 0), Chemin("hotes/navigateur"));
    EXPECT_NE(Journal().find("Liste des applications détectées: "), std::string::npos);
    // Without a family both are listed.
    fen->RecoisResultats({ElementRecherche{false, {{d3, {hote(ancienne), hote(Entree("navigateur"))}}}}});
    // The new results replace the former ones: two rows, not three.
    EXPECT_EQ(fen->ArbreInstallation().size(), 2u);
}

TEST_F(Integrateur, ToutesLesIntegrationsMontreAussiLesCourantes)
{
    Hote("a", "Alpha", "1.0");
    Hote("b", "Beta", "2.0");
    Hote("c", "Gamma", "3.0");
    Connecte("a", "7.6");  // current
    Connecte("b", "7.0");  // outdated
    auto fen = FenCherchee({Description("Alpha", "Alpha"), Description("Beta", "Beta"), Description("Gamma", "Gamma")});
    // Alpha already has connector 7.6 and is left out; Beta has the older 7.0 and Gamma has none.
    EXPECT_EQ(Noms(*fen), (std::vector<std::string>{"Beta 2", "Gamma 3"}));
    EXPECT_EQ(fen->ArbreDesinstallation().size(), 2u);  // Alpha and Beta have one
    EXPECT_TRUE(fen->ValideAction("metsAfficherToutesLesIntegrations:"));
    // The item belongs to no menu; the action works on the one it is given and changes its tag and
    // title, so the same object is passed both times.
    plat::ui::ElementMenu menu(TexteIntegrateur("AfficherToutesIntegrations", "Afficher toutes les intégrations"));
    fen->MetsAfficherToutesLesIntegrations(menu);
    EXPECT_EQ(menu.Tag(), 1);
    EXPECT_EQ(menu.Titre(), "Masquer toutes les intégrations");
    // Alpha comes back at its place at the top and is not added at the end.
    EXPECT_EQ(Noms(*fen), (std::vector<std::string>{"Alpha 1", "Beta 2", "Gamma 3"}));
    fen->MetsAfficherToutesLesIntegrations(menu);
    EXPECT_EQ(menu.Titre(), "Afficher toutes les intégrations");
    EXPECT_EQ(Noms(*fen), (std::vector<std::string>{"Beta 2", "Gamma 3"}));
    EXPECT_EQ(alertes.size() + aucunes.size(), 0u);
}

TEST_F(Integrateur, RienTrouveUneAlerteEtContinuerLaisseLaFenetre)
{
    Hote("a", "Alpha", "1.0");
    // Set before the search, because the alert follows from its results.
    reponseAucune = [](plat::ui::Alerte& a) {
        ASSERT_EQ(a.Boutons().size(), 2u);
        EXPECT_EQ(a.Boutons()[0]->Titre(), "Quitter");
        EXPECT_EQ(a.Boutons()[0]->Tag(), 1);
        a.Boutons()[1]->Clique();  // «Continuer»
    };
    auto fen = FenCherchee({Description("Rien", "Absent")});
    // The alert opens on a later turn than the one that ends the search. The result is not tested
    // here since the size asserted below tells the same.
    TourneJusqua([&] { return !aucunes.empty(); }, std::chrono::seconds(5));
    // Turns the loop a little longer so that a second alert, if one were raised, would be counted.
    plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(100));
    ASSERT_EQ(aucunes.size(), 1u);
    EXPECT_EQ(aucunes[0],
              "Aucune intégration à installer | Il n’y a aucune nouvelle intégration à installer sur cet ordinateur. "
              "Cliquez sur « Continuer » si vous désirez effectuer d’autres opérations.");
    EXPECT_EQ(fen->NbAlertesAucuneIntegration(), 1);
    EXPECT_EQ(quitte, 0);
    EXPECT_TRUE(fen->Fenetre().EstVisible());
    // Once answered, the alert must no longer be attached to the window as a sheet.
    EXPECT_EQ(fen->Fenetre().FeuilleAttachee(), nullptr);
    EXPECT_EQ(fen->NombreLignes(), 0);
    EXPECT_FALSE(fen->BoutonIntegray().EstActif());
    EXPECT_FALSE(fen->Progres().EstEnCours());
    // «Quitter» quits.
    reponseAucune = [](plat::ui::Alerte& a) { a.Boutons()[0]->Clique(); };
    // The alert is asked for directly, without another search, and the responder set just above
    // now picks button 0.
    fen->AfficherPanneauAucuneIntegration();
    TourneJusqua([&] { return quitte > 0; }, std::chrono::seconds(5));
    EXPECT_EQ(quitte, 1);
}

TEST_F(Integrateur, RechercheAnnuleeQuitteEtFermerAnnule)
{
    Hote("a", "Alpha", "1.0");
    auto fen = Fen({Description("Alpha", "Alpha")});
    fen->Fenetre().OrdonneDevant();
    // Cancelled before it is even started: the request is kept and takes effect when the search
    // ends, which quits.
    fen->AnnulerRecherche();
    fen->LanceRechercheComplete();
    EXPECT_TRUE(TourneJusqua([&] { return quitte > 0; }));
    EXPECT_EQ(recherches, 1);  // the display finished first
    EXPECT_FALSE(fen->PanneauAttenteRecherche().EstVisible());
    // Closing the window during a search cancels it and quits; whatever
    // the search still delivers changes nothing.
    auto autre = Fen({Description("Alpha", "Alpha")});
    autre->Fenetre().OrdonneDevant();
    autre->LanceRechercheComplete();
    autre->Fenetre().Ferme();
    // Checked without turning the loop: closing quits at once and does not wait for the search to
    // stop. The count includes the first window's quitting.
    EXPECT_EQ(quitte, 2);
    // Half a second for late results to arrive, so that the checks below mean they were dropped
    // and not merely pending.
    plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(500));
    EXPECT_EQ(autre->NombreLignes(), 0);
    EXPECT_TRUE(autre->Applications().empty());
    EXPECT_EQ(aucunes.size(), 0u);
}

TEST_F(Integrateur, LesDeuxVuesEtLeursTextes)
{
    Hote("a", "Alpha", "1.0");
    Hote("b", "Beta", "2.0");
    Connecte("b", "7.0");
    // The application is given its window already wired to the fixture's counters, so its quitting
    // and its searches are counted as for the others.
    IAAppIntegrateur app(Fen({Description("Alpha", "Alpha"), Description("Beta", "Beta")}));
    std::vector<std::string> notes;
    app.Fen().MetsObservateur([&](const std::string& p) { notes.push_back(p); });
    const int avant = recherches;
    // The launch itself starts the search; the test never asks for one.
    app.ApplicationDidFinishLaunching();
    ASSERT_TRUE(TourneJusqua([&] { return recherches > avant; }));
    IAFenIntegrateur& fen = app.Fen();
    EXPECT_EQ(fen.Fenetre().Titre(), "Installer Elvorin dans les logiciels");
    EXPECT_EQ(fen.TitrePrincipal().Titre(), "De nouvelles intégrations aux logiciels sont disponibles.");
    EXPECT_EQ(fen.TextePrincipal().Titre(),
              "Sélectionnez les logiciels auxquels Elvorin doit s’intégrer, puis cliquez sur « Installer ».\n"
              "Cliquez sur « Annuler » pour ne pas procéder à l’installation maintenant. L’installation dans un "
              "logiciel est nécessaire pour utiliser Elvorin avec ce logiciel.");
    EXPECT_EQ(fen.BoutonIntegray().Titre(), "Installer");
    EXPECT_EQ(fen.BoutonAlterner().Titre(), "Intégrations installées…");
    EXPECT_TRUE(app.InterfaceInstallationMenu().EstCoche());
    EXPECT_FALSE(app.InterfaceDesinstallationMenu().EstCoche());
    // Beta has a connector, though an old one, so there is something to offer for removal.
    EXPECT_TRUE(fen.OffrirIntegrationsInstallees());
    // The switch button: the removal view.
    notes.clear();
    fen.BoutonAlterner().Clique();
    EXPECT_EQ(fen.Fenetre().Titre(), "Désinstaller Elvorin dans les logiciels");
    EXPECT_EQ(fen.TitrePrincipal().Titre(), "Des intégrations sont déjà installées sur cet ordinateur.");
    EXPECT_EQ(fen.TextePrincipal().Titre(),
              "Pour effectuer une désinstallation, veuillez sélectionner les logiciels auxquels Elvorin ne doit plus "
              "s’intégrer puis appuyez sur « Désinstaller ». Cliquez sur « Annuler » pour ne pas procéder à la "
              "désinstallation.");
    EXPECT_EQ(fen.BoutonIntegray().Titre(), "Désinstaller");
    EXPECT_EQ(fen.BoutonAlterner().Titre(), "Intégrations disponibles…");
    EXPECT_FALSE(app.InterfaceInstallationMenu().EstCoche());
    EXPECT_TRUE(app.InterfaceDesinstallationMenu().EstCoche());
    // The notes were cleared just before the click, so these two names, in this order, come from
    // the switch alone.
    EXPECT_EQ(notes, (std::vector<std::string>{"offrirIntegrationsInstallees", "interfaceDesinstallation"}));
    // Alpha has no connector and so has no row in the removal view.
    EXPECT_EQ(Noms(fen), std::vector<std::string>{"Beta 2"});
    EXPECT_EQ(fen.ValeurColonne("Version", 0), "7.0");  // the installed one
    // Rows start unchecked for a removal, unlike an installation, so nothing goes unless the user
    // picks it; that is also why "desinstaller:" is refused next.
    EXPECT_EQ(fen.ValeurColonne("DoitIntegray", 0), IAListeApplicationsOutlineView::kDecoche);
    EXPECT_FALSE(fen.ValideAction("desinstaller:"));
    EXPECT_FALSE(fen.ValideAction("metsAfficherToutesLesIntegrations:"));
    // The menu item back to the install view.
    app.InterfaceInstallationMenu().DonneAction()(app.InterfaceInstallationMenu());
    EXPECT_EQ(fen.BoutonIntegray().Titre(), "Installer");
    // Beta is in both views: its connector 7.0 can be removed and can also be brought up to date.
    EXPECT_EQ(Noms(fen), (std::vector<std::string>{"Alpha 1", "Beta 2"}));
    const std::string dump = plat::ui::DumpArbre(fen.Fenetre());
    EXPECT_NE(dump.find("Installer"), std::string::npos) << dump;
}

TEST_F(Integrateur, CasesEtReglesDesMenus)
{
    Hote("a", "Alpha", "1.0");
    Hote("b", "Beta", "2.0");
    auto fen = FenCherchee({Description("Alpha", "Alpha"), Description("Beta", "Beta")});
    EXPECT_FALSE(fen->ValideAction("toutCocher:"));  // every host checked
    EXPECT_TRUE(fen->ValideAction("toutDecocher:"));
    EXPECT_TRUE(fen->ValideAction("integrer:"));
    EXPECT_FALSE(fen->ValideAction("interfaceDesinstallation:"));  // nothing installed
    // Neither host has a connector, so showing every integration would add no row.
    EXPECT_FALSE(fen->ValideAction("metsAfficherToutesLesIntegrations:"));
    EXPECT_FALSE(fen->ValideAction("parametresMenuContextuel:"));
    EXPECT_TRUE(fen->ValideAction("quitter:"));
    // No row is selected yet, and a check mark does not count as a selection.
    EXPECT_FALSE(fen->ValideAction("copy:"));
    // A click on a row's check box.
    EXPECT_TRUE(fen->ListeApp().CliqueCoche(0));
    EXPECT_FALSE(fen->ArbreInstallation()[0]->UtilisateurVeutIntegray());
    EXPECT_TRUE(fen->ValideAction("toutCocher:"));
    // Alpha was unchecked and Beta checked; after the inversion it is the other way round.
    fen->InverserCasesACocher();
    EXPECT_TRUE(fen->ArbreInstallation()[0]->UtilisateurVeutIntegray());
    EXPECT_FALSE(fen->ArbreInstallation()[1]->UtilisateurVeutIntegray());
    fen->ToutDecocher();
    // With no row checked there is nothing to run, so the menu rule and the button must both
    // refuse.
    EXPECT_FALSE(fen->ValideAction("integrer:"));
    EXPECT_FALSE(fen->BoutonIntegray().EstActif());
    fen->ToutCocher();
    EXPECT_TRUE(fen->BoutonIntegray().EstActif());
}

// The window fits its list: shorter by the free height below the rows less
// half a row, the top edge kept, the buttons following; never below its
// minimum height.
TEST_F(Integrateur, LaFenetreSAjusteALaListe)
{
    IAFenIntegrateur::Catalogue catalogue;
    for (const char* nom : {"Alpha", "Beta", "Gamma", "Delta"}) {
        Hote(nom, nom, "1.0");
        catalogue.emplace_back(Description(nom, nom));
    }
    // Fen and not FenCherchee, because the frame and the button's position have to be read before
    // the search resizes the window.
    auto fen = Fen(catalogue);
    const plat::ui::Rect avant = fen->Fenetre().Cadre();
    const double boutonAvant = fen->BoutonIntegray().Cadre().y;
    fen->Fenetre().OrdonneDevant();
    fen->LanceRechercheComplete();
    ASSERT_TRUE(TourneJusqua([&] { return recherches > 0; }));
    const plat::ui::Rect apres = fen->Fenetre().Cadre();
    // y is the top edge here, so it stays the same while the height shrinks.
    EXPECT_EQ(apres.y, avant.y);
    // 244 high, four rows of 17, half a row kept.
    const double d = 244 - 4 * 17 - 8;
    // d is 244 - 68 - 8 = 168, half of the 17-high row being taken as 8. The window loses exactly
    // what the list no longer needs.
    EXPECT_EQ(apres.hauteur, avant.hauteur - d);
    EXPECT_EQ(fen->BoutonIntegray().Cadre().y, boutonAvant - d);
    // Fitted already: nothing changes.
    fen->AjusterFenetreSelonListeApplications();
    // The list is now 76 high for 68 of rows; the 8 left free is the half row kept, so a second
    // call has nothing to take away.
    EXPECT_EQ(fen->Fenetre().Cadre().hauteur, apres.hauteur);
    // One row: the height would go below the minimum; the window stays.
    Hote("seul", "Seul", "1.0");
    auto autre = Fen({Description("Seul", "Seul")});
    autre->Fenetre().OrdonneDevant();
    autre->LanceRechercheComplete();
    ASSERT_TRUE(TourneJusqua([&] { return recherches > 1; }));
    // One row would free 244 - 17 - 8 = 219. The window is not cut down to its minimum instead: it
    // keeps its full first height.
    EXPECT_EQ(autre->Fenetre().Cadre().hauteur, avant.hauteur);
}

TEST_F(Integrateur, CopieUnDossierParLigne)
{
    Hote("a", "Alpha", "1.0");
    Hote("b", "Beta", "2.0");
    Hote("c", "Gamma", "3.0");
    auto fen = FenCherchee({Description("Alpha", "Alpha"), Description("Beta", "Beta"), Description("Gamma", "Gamma")});
    // With no selection Copie reports false.
    EXPECT_FALSE(fen->ListeApp().Copie());
    fen->ListeApp().SelectionneLigne(0);
    // The second argument adds to the selection instead of replacing it, which leaves row 1
    // unselected between the two.
    fen->ListeApp().SelectionneLigne(2, true);
    EXPECT_TRUE(fen->ValideAction("copy:"));
    EXPECT_TRUE(fen->ListeApp().Copie());
    // Folders are separated by a line feed with none at the end, in row order and without the
    // unselected Beta.
    EXPECT_EQ(plat::ui::PressePapiers::General().Chaine(), Chemin("hotes/a") + "\n" + Chemin("hotes/c"));
}

TEST_F(Integrateur, HoteEnCoursPuisPoursuivre)
{
    const std::string programme = Hote("a", "Alpha", "1.0");
    auto fen = FenCherchee({Description("Alpha", "Alpha")});
    // Started only after the search, so the host is listed normally and is found running by the
    // check that opens the run.
    Lance(programme);
    reponse = [this](plat::ui::Alerte& a) {
        EXPECT_EQ(a.Message(), "L’installation ne peut être effectuée");
        ASSERT_EQ(a.Boutons().size(), 2u);
        EXPECT_EQ(a.Boutons()[0]->Titre(), "Poursuivre");
        EXPECT_EQ(a.Boutons()[1]->Titre(), "Arrêter");
        // The host quit, then «Poursuivre».
        ArreteTout();
        // «Poursuivre» makes the window check again. The host has to be gone by then or the same
        // alert would return; the single alert counted below confirms it did not.
        a.Boutons()[0]->Clique();
    };
    ApresLaFin(*fen, [&] {
        EXPECT_EQ(fen->TitreInstallation().Titre(), "Installation de 1 élément");
        // Tab 1 holds the success message; the failed runs further down end on tab 2.
        EXPECT_EQ(fen->TabInstallation().IndexChoisi(), 1);
        EXPECT_EQ(fen->TitreSucces().Titre(), "Les intégrations ont été installées avec succès");
        EXPECT_FALSE(fen->Fenetre().EstVisible());  // hidden during the run
        EXPECT_TRUE(fen->PanneauInstallation().EstEnModal());
        EXPECT_EQ(fen->ProgresInstallation().ValeurArbre(), "1/1");
    });
    fen->BoutonIntegray().Clique();
    // `fins` rises before the posted «Continuer» is carried out, so the wait also needs the panel
    // to have left its modal state; only then are the window and list settled.
    ASSERT_TRUE(TourneJusqua([&] { return fins > 0 && !fen->PanneauInstallation().EstEnModal(); }));
    ASSERT_EQ(alertes.size(), 1u);
    // The alert gives the version as the host writes it, 1.0, where the list shows "Alpha 1".
    EXPECT_EQ(alertes[0],
              "L’installation ne peut être effectuée | L’application Alpha 1.0 est en exécution. Elle doit être "
              "quittée.\n\nVeuillez appuyer sur « Poursuivre » lorsque cette situation sera corrigée ou « Arrêter » "
              "pour arrêter le processus d’installation.");
    EXPECT_TRUE(EstConnecte("a"));
    EXPECT_TRUE(fen->Fenetre().EstVisible());
    // The list is rebuilt after the run, and a host with a current connector has no row in the
    // install view.
    EXPECT_EQ(fen->NombreLignes(), 0);  // current now
    EXPECT_EQ(quitte, 0);
}

TEST_F(Integrateur, HoteEnCoursArreter)
{
    const std::string programme = Hote("a", "Alpha", "1.0");
    auto fen = FenCherchee({Description("Alpha", "Alpha")});
    Lance(programme);
    reponse = [](plat::ui::Alerte& a) { a.Boutons()[1]->Clique(); };
    fen->BoutonIntegray().Clique();
    // A second run asked during the check starts nothing.
    EXPECT_FALSE(fen->ValideAction("integrer:"));
    // Called directly, past the menu rule: Integrer must itself refuse while a check is under way.
    // A second run would raise a second alert, which the count below would show.
    fen->Integrer();
    ASSERT_TRUE(TourneJusqua([&] { return !alertes.empty(); }));
    plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(200));
    EXPECT_EQ(alertes.size(), 1u);
    EXPECT_TRUE(fen->ValideAction("integrer:"));
    // «Arrêter» comes before any host is processed, so the end callback of a run is never reached.
    EXPECT_EQ(fins, 0);
    EXPECT_FALSE(EstConnecte("a"));
    EXPECT_TRUE(fen->BoutonIntegray().EstActif());  // updated after «Arrêter»
}

TEST_F(Integrateur, DroitsRefusesArreteLeTravailACetHote)
{
    Hote("a", "Alpha", "1.0");
    Hote("b", "Beta", "2.0");
    Hote("c", "Gamma", "3.0");
    // Actions go through the fixture's dispatcher, which lets Demarrages count how often rights
    // were asked for.
    IARepartiteurExecuteurAction::Installe(repartiteur);
    // 126 is the status pkexec gives when the authorization is dismissed. The variable lasts as
    // long as this object, so later tests do not inherit the refusal.
    outils_fichiers::VariableTemporaire statut("ELVORIN_ESSAI_PKEXEC_STATUT", "126");
    auto fen = FenCherchee(
        {Description("Alpha", "Alpha", true), Description("Beta", "Beta", true), Description("Gamma", "Gamma", true)});
    ApresLaFin(*fen, [&] {
        EXPECT_EQ(fen->TitreInstallation().Titre(), "Installation de 3 éléments");
        EXPECT_EQ(fen->TabInstallation().IndexChoisi(), 2);
        EXPECT_EQ(fen->TexteErreur().Titre(),
                  "Vous devez posséder les droits d’administrateur pour effectuer l’installation.");
        // The progress stops at the first of three hosts: a refusal would meet the other two as
        // well, so they are not attempted.
        EXPECT_EQ(fen->ProgresInstallation().ValeurArbre(), "1/3");
    });
    fen->BoutonIntegray().Clique();
    ASSERT_TRUE(TourneJusqua([&] { return fins > 0 && !fen->PanneauInstallation().EstEnModal(); }));
    EXPECT_EQ(Demarrages(), 1);  // asked once, for the first host
    for (const char* h : {"a", "b", "c"}) EXPECT_FALSE(EstConnecte(h)) << h;
    const std::string journal = Journal();
    // The log tells "not attempted" from "attempted and failed": only Alpha has a start line, and
    // its failure follows. The unconnected hosts alone could not show this.
    EXPECT_NE(journal.find("Debut de l'integration pour <IAApplication : nom(Alpha)"), std::string::npos);
    EXPECT_EQ(journal.find("Debut de l'integration pour <IAApplication : nom(Beta)"), std::string::npos);
    EXPECT_EQ(journal.find("Debut de l'integration pour <IAApplication : nom(Gamma)"), std::string::npos);
    EXPECT_NE(journal.find("Echec de l'integration (3) pour <IAApplication : nom(Alpha)"), std::string::npos);
}

TEST_F(Integrateur, DeuxEchecsUnParagrapheEtLaReussiteDecochee)
{
    Hote("a", "Alpha", "1.0");
    Hote("b", "Beta", "2.0");
    Hote("c", "Gamma", "3.0");
    // A file where the connector's folder goes: Beta's and Gamma's fail.
    Fichier("hotes/b/connecteur", "x");
    Fichier("hotes/c/connecteur", "x");
    auto fen = FenCherchee({Description("Alpha", "Alpha"), Description("Beta", "Beta"), Description("Gamma", "Gamma")});
    std::vector<bool> coches;
    ApresLaFin(*fen, [&] {
        EXPECT_EQ(fen->TabInstallation().IndexChoisi(), 2);
        // Two failures of one kind share a paragraph, with the names joined by "et", instead of
        // giving one sentence each.
        EXPECT_EQ(fen->TexteErreur().Titre(),
                  "L’installation pour les applications Beta 2.0 et Gamma 3.0 a echoué. Veuillez effectuer "
                  "l’installation manuellement pour chacune des applications.");
        // Read while the panel is still up: the check marks are already updated by then. Alpha,
        // which succeeded, is cleared, and the two failures stay checked for another try.
        for (const auto& a : fen->ArbreInstallation()) coches.push_back(a->UtilisateurVeutIntegray());
    });
    fen->BoutonIntegray().Clique();
    ASSERT_TRUE(TourneJusqua([&] { return fins > 0 && !fen->PanneauInstallation().EstEnModal(); }));
    EXPECT_EQ(coches, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(EstConnecte("a"));
    // A second run processes only the failed ones.
    fs::remove(Chemin("hotes/b/connecteur"));
    fs::remove(Chemin("hotes/c/connecteur"));
    // The log grows by appending, so cutting it at this size leaves only the second run's lines.
    const size_t avant = Journal().size();
    // Sets a new end callback without the failure checks, which would not hold for a run that
    // succeeds; it also keeps `coches` from being filled twice.
    ApresLaFin(*fen);
    fen->BoutonIntegray().Clique();
    // The first run already brought `fins` to 1, hence more than 1.
    ASSERT_TRUE(TourneJusqua([&] { return fins > 1 && !fen->PanneauInstallation().EstEnModal(); }));
    const std::string suite = Journal().substr(avant);
    EXPECT_EQ(suite.find("Debut de l'integration pour <IAApplication : nom(Alpha)"), std::string::npos);
    EXPECT_NE(suite.find("Debut de l'integration pour <IAApplication : nom(Beta)"), std::string::npos);
    EXPECT_NE(suite.find("Debut de l'integration pour <IAApplication : nom(Gamma)"), std::string::npos);
    EXPECT_TRUE(EstConnecte("b"));
    EXPECT_TRUE(EstConnecte("c"));
}

TEST_F(Integrateur, RetraitDesHotesCoches)
{
    Hote("a", "Alpha", "1.0");
    Hote("b", "Beta", "2.0");
    Connecte("a", "7.6");
    Connecte("b", "7.6");
    auto fen = FenCherchee({Description("Alpha", "Alpha"), Description("Beta", "Beta")});
    // Both current: nothing to install (the alert comes on a later turn of
    // the loop than the search's results).
    TourneJusqua([&] { return !aucunes.empty(); }, std::chrono::seconds(5));
    EXPECT_EQ(aucunes.size(), 1u);
    fen->InterfaceDesinstallation();
    ASSERT_EQ(fen->NombreLignes(), 2);
    // Needed because rows start unchecked in the removal view.
    fen->ToutCocher();
    ApresLaFin(*fen, [&] {
        EXPECT_EQ(fen->TitreInstallation().Titre(), "Désinstallation de 2 éléments");
        EXPECT_EQ(fen->TitreSucces().Titre(), "Les intégrations ont été désinstallées avec succès");
        EXPECT_EQ(fen->IconeMessageSucces().NomImage(), "Icone-desinstallation");
    });
    fen->BoutonIntegray().Clique();
    ASSERT_TRUE(TourneJusqua([&] { return fins > 0 && !fen->PanneauInstallation().EstEnModal(); }));
    EXPECT_FALSE(EstConnecte("a"));
    EXPECT_FALSE(EstConnecte("b"));
    // Neither host has a connector any more, so the removal view, still the one shown, is empty.
    EXPECT_EQ(fen->NombreLignes(), 0);
}

// Debian's Chromium on a home of the test's whose profile holds the
// connector the browser took from its offer: the removal view lists it;
// once removed, the profile still holds it until the browser's next start,
// and a new search lists the host as waiting for the connector, not as
// installed.
TEST_F(Integrateur, UnRetraitDeChromiumEnAttenteNeLeListePlusCommeInstalle)
{
    const std::string entree = "/usr/share/applications/chromium.desktop";
    // A missing browser is a failure and not a skip; the copy below would throw without this file.
    ASSERT_TRUE(fs::exists(entree)) << "chromium is not installed (scripts/test installs it)";
    // The copy makes the entry part of the test's home, where the search looks, whatever else the
    // machine holds.
    fs::copy_file(entree, Chemin("donnees/applications/chromium.desktop"));
    // The description looks for the programs of its pages' type.
    Fichier("systeme/mime/globs2", "# globs\n50:text/x-essai:*.essai\n50:text/html:*.html\n");
    // The build's data folder as the description reads it: the package
    // (of version 7.6.0) and the native-messaging manifest.
    const std::string paquet = Dossier("paquet");
    outils_fichiers::EcrisFichier(paquet + "/manifest.json", R"({"name": "Elvorin", "version": "7.6.0"})");
    const std::string installees = Dossier("installees");
    const std::string cible = Dossier("installees/Integration/Donnees/Installer dans Google Chrome");
    // The change of folder puts manifest.json at the root of the archive with no folder before it.
    // The quotes are needed because the target path contains spaces.
    const std::string zip = "cd '" + paquet + "' && /usr/bin/zip -q '" + cible + "/" +
                            UtilJSONPreferences::kNomFichierInstallation + "' manifest.json";
    ASSERT_EQ(std::system(zip.c_str()), 0);
    Fichier("installees/Integration/Donnees/NativeMessaging/fr.elvorin.pair.chromium.json",
            R"({"name": "fr.elvorin.pair.chromium"})");
    plat::MetsDossierDonneesInstallees(installees);
    // The data folder is a setting of the whole process. Putting it back in a destructor covers
    // the ASSERT lines below too, which leave the test early.
    struct Remise {
        ~Remise() { plat::MetsDossierDonneesInstallees(""); }
    } remise;
    // The browser ran after the offer and took it into its profile.
    const std::string id = UtilJSONPreferences::kCleInstallation;
    const std::string chromium = Chemin("config/chromium");
    Fichier("config/chromium/External Extensions/" + std::string(UtilJSONPreferences::kNomFichierInstallation), "crx");
    // The offer's path is kept because the order of its date and that of Local State decides
    // whether the browser has run since.
    const std::string offre = Fichier(
        "config/chromium/External Extensions/external_extensions.json",
        R"({")" + id + R"(": {"external_crx": "Installation.Elvorin.GoogleChrome.crx", "external_version": "7.6.0"}})");
    // The profile names the extension by the same id as the offer, with a path and a state, as the
    // browser would after taking it in.
    Fichier("config/chromium/Default/Secure Preferences",
            R"({"extensions": {"settings": {")" + id + R"(": {"path": ")" + id + R"(/7.6.0_0", "state": 1}}}})");
    Fichier("config/chromium/Local State", "{}");
    // Two seconds later than the offer, so that the order is clear even where file dates are
    // coarse.
    fs::last_write_time(chromium + "/Local State", fs::last_write_time(offre) + std::chrono::seconds(2));
    // Builds a new catalogue on each call, so the second window shares no description object with
    // the first.
    const auto catalogue = [] {
        return IAFenIntegrateur::Catalogue{std::make_shared<const IAIntegration>(IntegrationChromium::Integration())};
    };

    auto fen = FenCherchee(catalogue());
    // The profile holds 7.6.0, the package's own version, so there is nothing to install.
    EXPECT_EQ(fen->NombreLignes(), 0);
    fen->InterfaceDesinstallation();
    ASSERT_EQ(fen->NombreLignes(), 1) << Journal();
    // Only the start is compared, since the version depends on the Chromium installed.
    EXPECT_EQ(fen->ValeurColonne("Nom", 0).rfind("Chromium ", 0), 0u) << fen->ValeurColonne("Nom", 0);
    fen->ToutCocher();
    ApresLaFin(*fen);
    fen->BoutonIntegray().Clique();
    ASSERT_TRUE(TourneJusqua([&] { return fins > 0 && !fen->PanneauInstallation().EstEnModal(); }));
    // The removal takes the offered archive away at once; the browser's own profile is left as it
    // was.
    EXPECT_FALSE(
        fs::exists(chromium + "/External Extensions/" + std::string(UtilJSONPreferences::kNomFichierInstallation)));
    // The browser has not run since: the profile still holds the extension.
    fs::last_write_time(chromium + "/Local State", fs::last_write_time(offre) - std::chrono::seconds(2));
    // Makes sure of the premise: a search that looked only for the id in the profile would still
    // report the host as installed.
    EXPECT_NE(outils_fichiers::LisFichier(chromium + "/Default/Secure Preferences").find(id), std::string::npos);

    // A second window with its own search, so the state is read again from the files and not kept
    // from the first.
    auto apres = FenCherchee(catalogue());
    ASSERT_EQ(apres->NombreLignes(), 1);
    EXPECT_EQ(apres->ValeurColonne("Nom", 0).rfind("Chromium ", 0), 0u);
    // The host is back in the install view and checked, as one without a connector would be.
    EXPECT_EQ(apres->ValeurColonne("DoitIntegray", 0), IAListeApplicationsOutlineView::kCoche);
    apres->InterfaceDesinstallation();
    EXPECT_EQ(apres->NombreLignes(), 0);
}

TEST(MessagesIntegrateur, ParagraphesParNumero)
{
    // None of these paths exists. The name comes from the file name without its extension, and the
    // version that cannot be read appears as "(null)".
    auto a = std::make_shared<IAApplication>("/nulle/part/un.app");
    auto b = std::make_shared<IAApplication>("/nulle/part/deux.app");
    auto c = std::make_shared<IAApplication>("/nulle/part/trois.app");
    EXPECT_EQ(IAFenIntegrateur::ContruitChaineListeApplication({}), "");

    EXPECT_EQ(IAFenIntegrateur::ContruitChaineListeApplication({a}), "un (null)");
    // A comma separates all but the last two names, which are joined by "et".
    EXPECT_EQ(IAFenIntegrateur::ContruitChaineListeApplication({a, b, c}), "un (null), deux (null) et trois (null)");
    auto fen = IAFenIntegrateur::AvecCatalogue({});
    int nb = 0;
    // Application `a` comes twice, under numbers 1 and 7, and the errors are given out of order to
    // show that the text follows the numbers and not the input.
    const std::string m =
        fen->MessagePourErreurs({{IAErreur(1), a}, {IAErreur(0), b}, {IAErreur(0), c}, {IAErreur(7), a}}, &nb);
    // Three of the four errors are counted: two of number 0 and one of number 1. Number 7 has no
    // paragraph and adds nothing to the count.
    EXPECT_EQ(nb, 3);
    // Number 0 comes first although it was given after number 1; its two applications share one
    // plural sentence, and number 1 has the singular form.
    EXPECT_EQ(m,
              "Les applications deux (null) et trois (null) sont en exécution. Elles doivent être quittées.\n"
              "L’application un (null) ne semble pas avoir été démarrée une première fois. Veuillez démarrer et "
              "ensuite quitter l’application.");
    // The `%s` takes the plural ending: nothing for 1 and "s" for 3.
    EXPECT_EQ(TexteAvecNombre("Installation de %d élément%s", 1), "Installation de 1 élément");
    EXPECT_EQ(TexteAvecNombre("Installation de %d élément%s", 3), "Installation de 3 éléments");
}

// The window's icons are the artwork of the integration data folder: the
// install view's and the removal view's, 64 pixels square, and the success
// panel's the same drawings; a data folder without them leaves the views
// without an image (nothing drawn) rather than failing.
TEST(ImagesIntegrateur, LesIconesSontLesDessinsDuDossierDesDonnees)
{
    // Images already looked up are remembered, so they are dropped before the folder changes;
    // otherwise an answer from an earlier folder could be used.
    plat::ui::Images::Oublie();
    plat::MetsDossierDonneesInstallees(ELVORIN_DONNEES_CONSTRUITES);
    {
        // The block ends the window's life before the data folder is changed again.
        auto fen = IAFenIntegrateur::AvecCatalogue({});
        struct Cas {
            bool installation;
            const char* nom;
        };
        for (const Cas& c : {Cas{true, "Icone-installation"}, Cas{false, "Icone-desinstallation"}}) {
            // Adds the icon's name to a failure message, since both cases run through the same
            // lines.
            SCOPED_TRACE(c.nom);
            if (c.installation)
                fen->InterfaceInstallation();
            else
                fen->InterfaceDesinstallation();
            EXPECT_EQ(fen->VueIcone().NomImage(), c.nom);
            const plat::ui::Taille t = plat::ui::Images::Taille(c.nom);
            EXPECT_EQ(t.largeur, 64);
            EXPECT_EQ(t.hauteur, 64);
            EXPECT_EQ(plat::ui::Images::Fichier(c.nom),
                      std::string(ELVORIN_DONNEES_CONSTRUITES) + "/Integration/Donnees/Images/" + c.nom + ".svg");
        }
    }
    // Without this the sizes found above would still answer for the folder that has no images.
    plat::ui::Images::Oublie();
    const std::string vide = ::testing::TempDir() + "/integrateur-sans-images";
    // Succeeds also when the folder is left from an earlier run.
    std::filesystem::create_directories(vide);
    plat::MetsDossierDonneesInstallees(vide);
    {
        auto fen = IAFenIntegrateur::AvecCatalogue({});
        fen->InterfaceInstallation();
        // The view keeps the name it asked for even though no drawing is found; the size of 0 and
        // the empty path show the absence.
        EXPECT_EQ(fen->VueIcone().NomImage(), "Icone-installation");
        EXPECT_EQ(plat::ui::Images::Taille("Icone-installation").largeur, 0);
        EXPECT_TRUE(plat::ui::Images::Fichier("Icone-installation").empty());
    }
    // The setting and the remembered images are both reset, so that later tests neither read the
    // empty folder nor keep its "not found" answers.
    plat::MetsDossierDonneesInstallees("");
    plat::ui::Images::Oublie();
}

}  // namespace
