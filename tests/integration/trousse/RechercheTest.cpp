// The search of the hosts for a catalogue, on fake hosts of a temporary
// data folder and on this machine's own.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "integration/trousse/IARechercheApplications.h"
#include "integration/trousse/TypesMime.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using namespace integ;
namespace fs = std::filesystem;

class DelegueEssai : public DelegueRechercheApplications {
public:
    void RechercheApplicationsATrouvayApplicationsPourIntegrations(IARechercheApplications&,
                                                                   const std::vector<Element>& elements) override
    {
        std::lock_guard<std::mutex> v(verrou);
        sortie = elements;
        ++trouvees;
        fini.notify_all();
    }
    void RechercheApplicationsAnnulee(IARechercheApplications&) override
    {
        std::lock_guard<std::mutex> v(verrou);
        ++annulees;
        fini.notify_all();
    }
    bool Attends()
    {
        std::unique_lock<std::mutex> v(verrou);
        return fini.wait_for(v, std::chrono::seconds(20), [this] { return trouvees + annulees > 0; });
    }
    std::mutex verrou;
    std::condition_variable fini;
    std::vector<Element> sortie;
    int trouvees = 0, annulees = 0;
};

// Only what it must: the found lists.
class DelegueSansAnnulation : public DelegueRechercheApplications {
public:
    void RechercheApplicationsATrouvayApplicationsPourIntegrations(IARechercheApplications&,
                                                                   const std::vector<Element>&) override
    {
        ++trouvees;
    }
    int trouvees = 0;
};

class Recherche : public AvecMaison {
protected:
    Recherche()
        : donnees("XDG_DATA_HOME", Chemin("donnees").c_str()),
          systeme("XDG_DATA_DIRS", Chemin("systeme").c_str()),
          tmp("TMPDIR", Chemin("tmp").c_str())
    {
        Dossier("tmp");
        Fichier("systeme/mime/globs2", "# globs\n50:text/html:*.html\n50:text/x-essai:*.essai\n");
        Hote("systeme/applications/navigateur.desktop", "bin1", "Navigateur", "text/html;");
        Hote("donnees/applications/copie.desktop", "bin2", "Navigateur", "text/html;application/xhtml+xml;");
        Hote("systeme/applications/editeur.desktop", "bin3", "Editeur", "text/x-essai;");
        // The user's entry of that name hides the system's.
        Hote("systeme/applications/copie.desktop", "bin4", "Navigateur", "text/html;");
    }
    void Hote(const std::string& entree, const std::string& dossier, const std::string& nom, const std::string& types)
    {
        const std::string programme = Chemin(dossier + "/hote");
        fs::create_directories(fs::path(programme).parent_path());
        fs::copy_file(ELVORIN_ESSAI_INTEGRATION, programme, fs::copy_options::overwrite_existing);
        const std::string f =
            Fichier(entree, "[Desktop Entry]\nName=" + nom + "\nExec=" + programme + " %U\nMimeType=" + types + "\n");
        ::chmod(f.c_str(), 0644);
    }
    static std::shared_ptr<const IAIntegration> Description(const std::string& nom, const std::string& hote,
                                                            const std::string& extension)
    {
        return std::make_shared<IAIntegration>(nom, "7.6", IACritereRecherche(hote), nullptr, nullptr,
                                               IAScriptIntegration::ScriptAvecActions({}, false),
                                               IAScriptIntegration::ScriptAvecActions({}, false), std::nullopt,
                                               extension, plat::ValeurPref::DeDictionnaire(), 1, 2);
    }
    outils_fichiers::VariableTemporaire donnees, systeme, tmp;
};

TEST_F(Recherche, TypesEtEntrees)
{
    EXPECT_EQ(TypesMimePourExtension("HTML"), std::vector<std::string>{"text/html"});
    EXPECT_TRUE(TypesMimePourExtension("inconnue").empty());
    const auto entrees = EntreesPourTypes({"text/html"});
    EXPECT_EQ(entrees, (std::vector<std::string>{Chemin("donnees/applications/copie.desktop"),
                                                 Chemin("systeme/applications/navigateur.desktop")}));
}

TEST_F(Recherche, DeuxCopiesUneListeEtGroupes)
{
    auto delegue = std::make_shared<DelegueEssai>();
    auto recherche = IARechercheApplications::RechercheApplications();
    recherche->MetsDeleguay(delegue);
    recherche->TrouveApplicationsPourIntegrations(
        {Description("Navigateurs", "Navigateur", "html"), Description("Rien", "Absent", "html"),
         IARechercheApplications::Groupe{Description("Aucun", "Navigateur", "essai"),
                                         Description("Editeurs", "Editeur", "essai")}});
    ASSERT_TRUE(delegue->Attends());
    EXPECT_EQ(delegue->annulees, 0);
    ASSERT_EQ(delegue->sortie.size(), 2u);  // the description found, and the group
    const auto& liste = std::get<IAListeApplicationsIntegration>(delegue->sortie[0]);
    EXPECT_EQ(liste.Integration()->Nom(), "Navigateurs");
    ASSERT_EQ(liste.ListeApplications().size(), 2u);  // both copies, each once
    const auto& groupe = std::get<std::vector<IARechercheApplications::Listes>>(delegue->sortie[1]);
    ASSERT_EQ(groupe.size(), 2u);
    EXPECT_TRUE(groupe[0].empty());
    ASSERT_EQ(groupe[1].size(), 1u);
    EXPECT_EQ(groupe[1][0].ListeApplications().size(), 1u);
    // No probe file remains.
    EXPECT_TRUE(fs::is_empty(Chemin("tmp")));
    EXPECT_NE(Journal().find(">>>>> " + Chemin("donnees/applications/copie.desktop")), std::string::npos);
}

TEST_F(Recherche, AnnuleeAvantDeCommencer)
{
    auto delegue = std::make_shared<DelegueEssai>();
    auto recherche = IARechercheApplications::RechercheApplications();
    recherche->MetsDeleguay(delegue);
    recherche->AnnulerRecherche();
    recherche->TrouveApplicationsPourIntegrations({Description("Navigateurs", "Navigateur", "html")});
    ASSERT_TRUE(delegue->Attends());
    EXPECT_EQ(delegue->annulees, 1);
    EXPECT_EQ(delegue->trouvees, 0);
    // A delegate without the cancellation's message hears nothing.
    auto muet = std::make_shared<DelegueSansAnnulation>();
    auto autre = IARechercheApplications::RechercheApplications();
    autre->MetsDeleguay(muet);
    autre->AnnulerRecherche();
    autre->TrouveApplicationsPourIntegrationsIci({Description("Navigateurs", "Navigateur", "html")});
    EXPECT_EQ(muet->trouvees, 0);
}

TEST_F(Recherche, FichierSonde)
{
    EXPECT_FALSE(IARechercheApplications::CreerFichierAvecExtension("", std::nullopt));
    EXPECT_FALSE(IARechercheApplications::CreerFichierAvecExtension("html", std::string("ABC")));
    const auto sonde = IARechercheApplications::CreerFichierAvecExtension("html", std::string("MOZZ"));
    ASSERT_TRUE(sonde);
    EXPECT_EQ(fs::path(*sonde).parent_path(), Chemin("tmp"));
    EXPECT_EQ(fs::path(*sonde).filename().string().rfind("lookup", 0), 0u);
    EXPECT_EQ(fs::path(*sonde).extension(), ".html");
    fs::remove(*sonde);
}

// This machine's hosts for the web pages and the word processor's
// documents, with their versions.
TEST(RechercheCetteMachine, NavigateursEtTraitementDeTexte)
{
    IACritereRecherche firefox(std::nullopt, "firefox-esr");
    firefox.MetsClefPourVersion("application.ini:App:Version");
    const auto pages = std::make_shared<IAIntegration>("Firefox", "7.6", firefox, nullptr, nullptr,
                                                       IAScriptIntegration::ScriptAvecActions({}, false),
                                                       IAScriptIntegration::ScriptAvecActions({}, false), std::nullopt,
                                                       "html", plat::ValeurPref::DeDictionnaire(), 1, 2);
    const auto listes = IARechercheApplications::RechercheApplications()->TrouveApplicationsPourIntegration(*pages);
    ASSERT_EQ(listes.size(), 1u);
    ASSERT_EQ(listes[0].ListeApplications().size(), 1u);
    IAApplication trouve = listes[0].ListeApplications()[0];
    EXPECT_EQ(trouve.Nom(), "Firefox ESR");
    ASSERT_TRUE(trouve.Version());
    const auto html = EntreesPourTypes(TypesMimePourExtension("html"));
    EXPECT_NE(std::find(html.begin(), html.end(), "/usr/share/applications/chromium.desktop"), html.end());
    const auto odt = EntreesPourTypes(TypesMimePourExtension("odt"));
    EXPECT_NE(std::find(odt.begin(), odt.end(), "/usr/share/applications/libreoffice-writer.desktop"), odt.end());
}

}  // namespace
