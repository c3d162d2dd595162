// The search tool on machines of the test's: its lines and its count, the
// members of a family not merged, current hosts passed over, a cancelled
// search; and the program itself on a temporary home of this machine's
// hosts.
#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "integration/chercheur/DelegueRecherche.h"
#include "tests/integration/trousse/EssaiHotes.h"

namespace {

using essai_integration::AvecHotes;
using namespace integ;

// Fixture of the search tests: AvecHotes gives the hosts and the log, and this class adds only a
// way to build an application by hand.
class Chercheur : public AvecHotes {
protected:
    // Makes the application of the host named `entree` as a search would hand it over. The version
    // key has to be set here because no description does it for an application built directly; the
    // line "N 5" in the cancelled search depends on it.
    IAApplication Application(const std::string& entree) const
    {
        IAApplication application(Entree(entree));
        application.MetsClefPourVersion("application.ini:App:Version");
        return application;
    }
};

TEST_F(Chercheur, HotesTousAJourAucuneLigneEtZero)
{
    Hote("un", "Navigateur", "5.0");
    Hote("deux", "Editeur", "2.1");
    Connecte("un", "7.6");
    Connecte("deux", "7.6");
    std::ostringstream sortie;
    // The catalogue mixes a single description and a family of one, so both shapes go through the
    // same search.
    const int statut = ChercheApplications(
        sortie, {Description("Navigateurs", "Navigateur"), IAListeIntegrations::Famille{Description("E", "Editeur")}});
    EXPECT_EQ(statut, 0);
    // The whole output is compared, so one stray "Application a integrer" line for a current host
    // would fail the test.
    EXPECT_EQ(sortie.str(),
              "Demarrage de la recherche\ndonne nombre applications: 0\n"
              "Fin de la recherche: 0 applications ont ete trouvees.\n");
    const std::string journal = Journal();
    EXPECT_NE(journal.find("Demarrage de la recherche"), std::string::npos);
    EXPECT_NE(journal.find("Fin de la recherche: 0 applications ont ete trouvees."), std::string::npos);
}

TEST_F(Chercheur, DeuxCopiesPerimeesDUnNavigateurDeuxLignes)
{
    // Two copies of one browser, both found by the family's description,
    // both with an old connector: each is counted (no merging here).
    Hote("ancien", "Navigateur", "3.6");
    Hote("nouveau", "Navigateur", "5.0");
    Hote("editeur", "Editeur", "2.1");
    Connecte("ancien", "7.0");
    Connecte("nouveau", "7.0");
    Connecte("editeur", "7.6");
    std::ostringstream sortie;
    const int statut = ChercheApplications(
        sortie,
        {Description("Editeurs", "Editeur"),
         IAListeIntegrations::Famille{Description("Autre", "Absent"), Description("Navigateurs", "Navigateur")}});
    // The status is 1 although two hosts are listed: it says whether something was found, not how
    // many.
    EXPECT_EQ(statut, 1);
    const std::string texte = sortie.str();
    EXPECT_NE(texte.find("Application a integrer: Navigateurs 3.6\n"), std::string::npos) << texte;
    // Version "5.0" is shown as 5, its zero part dropped, while 3.6 stays whole.
    EXPECT_NE(texte.find("Application a integrer: Navigateurs 5\n"), std::string::npos) << texte;
    // The description's own name, Editeurs, contains this text too, so the check covers a line
    // under either name.
    EXPECT_EQ(texte.find("Editeur"), std::string::npos);
    EXPECT_NE(texte.find("donne nombre applications: 2\nFin de la recherche: 2 applications ont ete trouvees.\n"),
              std::string::npos);
    EXPECT_NE(Journal().find("Fin de la recherche: 2 applications ont ete trouvees."), std::string::npos);
}

TEST_F(Chercheur, SansConnecteurOuVersionIllisible)
{
    // A host without connector counts; one whose version cannot be read
    // is shown with version 0 and counts too.
    Hote("sans", "Navigateur", "5.1");
    // The empty version is still a found host, and it is counted like the one at 5.1.
    Hote("illisible", "Navigateur", "");
    std::ostringstream sortie;
    EXPECT_EQ(ChercheApplications(sortie, {Description("Navigateurs", "Navigateur")}), 1);
    EXPECT_NE(sortie.str().find("Application a integrer: Navigateurs 5.1\n"), std::string::npos) << sortie.str();
    EXPECT_NE(sortie.str().find("Application a integrer: Navigateurs 0\n"), std::string::npos) << sortie.str();
    EXPECT_NE(sortie.str().find("Fin de la recherche: 2 applications"), std::string::npos) << sortie.str();
}

TEST_F(Chercheur, RechercheAnnuleeRemetLeCompteAZero)
{
    Hote("un", "Navigateur", "5.0");
    std::ostringstream sortie;
    DelegueRecherche delegue(sortie);
    auto recherche = IARechercheApplications::RechercheApplications();
    // The delegate is called directly, with no search running: one delivery raises the count to 1,
    // then the cancellation brings it back to 0.
    delegue.RechercheApplicationsATrouvayApplicationsPourIntegrations(
        *recherche, {IAListeApplicationsIntegration(Description("N", "Navigateur"), {Application("un")})});
    delegue.RechercheApplicationsAnnulee(*recherche);
    EXPECT_EQ(delegue.DonneNombreApplications(), 0);
    // The line already printed for the host stays; only the count is taken back. Neither the start
    // line nor the end line appears, since neither of those steps was called.
    EXPECT_EQ(sortie.str(), "Application a integrer: N 5\nRecherche annulee.\ndonne nombre applications: 0\n");
}

// The program over the catalogue, on a home of the test's with this
// machine's hosts: each found is without connector, so it is listed.
TEST(ChercheurProgramme, SurUneMaisonNeuveLesHotesDeCetteMachine)
{
    outils_fichiers::DossierTemporaire racine;
    // Unsetting the two data variables leaves the program on the XDG defaults, the home's own data
    // folder and the system's, so installed entries are still found. Configuration, state and
    // temporary files go under the test's folder. The single quotes keep a path with spaces in one
    // piece.
    const std::string commande = "env -u XDG_DATA_HOME -u XDG_DATA_DIRS HOME='" + racine.Chemin() +
                                 "' XDG_CONFIG_HOME='" + racine.Chemin() + "/config' XDG_STATE_HOME='" +
                                 racine.Chemin() + "/etat' TMPDIR='" + racine.Chemin() + "' " +
                                 ELVORIN_CHERCHEUR_APPLICATIONS;
    FILE* f = ::popen(commande.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string sortie;
    char tampon[4096];
    // Read to the end before pclose, which waits for the program. fread adds no final zero, hence
    // the append with a length.
    for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) sortie.append(tampon, n);
    const int statut = ::pclose(f);
    // WEXITSTATUS means something only after a normal exit, so a program ended by a signal stops
    // the test here.
    ASSERT_TRUE(WIFEXITED(statut));
    // rfind from position 0 can match only at the start, so this is a "begins with" test.
    EXPECT_EQ(sortie.rfind("Demarrage de la recherche\n", 0), 0u) << sortie;
    EXPECT_NE(sortie.find("applications ont ete trouvees.\n"), std::string::npos) << sortie;
    // What is installed differs between machines, so a named host is expected only where its
    // desktop entry exists.
    const bool firefox = std::filesystem::exists("/usr/share/applications/firefox-esr.desktop");
    if (firefox) {
        EXPECT_NE(sortie.find("Application a integrer: Firefox ESR "), std::string::npos) << sortie;
        EXPECT_EQ(WEXITSTATUS(statut), 1);
    }
    if (std::filesystem::exists("/usr/share/applications/libreoffice-writer.desktop")) {
        EXPECT_NE(sortie.find("Application a integrer: LibreOffice 7."), std::string::npos) << sortie;
    }
    // Holds on any machine: the status must agree with the lines printed, 1 with at least one host
    // and 0 with none.
    EXPECT_EQ(WEXITSTATUS(statut), sortie.find("Application a integrer: ") != std::string::npos ? 1 : 0);
    EXPECT_NE(outils_fichiers::LisFichier(racine.Chemin() + "/etat/elvorin/integrateurapp.log")
                  .find("Demarrage de la recherche"),
              std::string::npos);
}

}  // namespace
