/*
 * Checks where the program finds its data and where it keeps the user's support folder. Each test
 * builds a temporary tree, and some point an environment variable at it, so the real installation
 * and home folder stay out of play. The bundle tests start from an application, a helper nested in
 * it or a flat folder and expect the folder that holds the resources. The support tests end with
 * the per-user functions, whose failure is remembered for the whole process and reported by one
 * alert.
 */
#include "base/io/DossiersApplication.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/shell/Alertes.h"
#include "base/text/ErreurGlobale.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using outils_fichiers::DossierTemporaire;
using outils_fichiers::EcrisFichier;
using outils_fichiers::VariableTemporaire;

std::string Utf8(const UniChaine& s)
{
    // The characters are copied into the std::string before returning, so the result does not
    // depend on the life of s.
    return s.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const char* s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

// Makes every folder of the path, parents first, by cutting it before each '/' and at its end:
// "/t/a" gives "/t", then "/t/a". Starting at 1 skips the leading slash. mkdir results are ignored
// because the first levels usually exist already.
void CreeDossiers(const std::string& chemin)
{
    for (size_t i = 1; i <= chemin.size(); ++i) {
        if (i == chemin.size() || chemin[i] == '/') ::mkdir(chemin.substr(0, i).c_str(), 0755);
    }
}

TEST(BundleDesDonnees, AideDansLeBundleDeLApplication)
{
    DossierTemporaire tmp;
    std::string application = tmp / "Elvorin.app";
    CreeDossiers(application + "/Contents/Resources");
    EcrisFichier(application + "/Contents/Resources/Zaduzodu.psi", "x");
    std::string aide = application + "/Contents/Helpers/Agent.app";
    // The helper gets a resources folder but an empty one: having the folder is not enough to be
    // chosen.
    CreeDossiers(aide + "/Contents/Resources");

    // The helper's own bundle has no psi resources: the data are found three
    // folder levels up.
    auto trouve = TrouveBundleDesDonnees(plat::URLFichier::DepuisChemin(aide));
    EXPECT_EQ(trouve.CheminPOSIX(), application + "/Contents/Resources");
    // The application finds its own.
    EXPECT_EQ(TrouveBundleDesDonnees(plat::URLFichier::DepuisChemin(application)).CheminPOSIX(),
              application + "/Contents/Resources");
}

TEST(BundleDesDonnees, DossierPlatSansDonneesOuAbsent)
{
    DossierTemporaire tmp;
    std::string plat = tmp / "share/elvorin";
    CreeDossiers(plat);
    EcrisFichier(plat + "/Combi.03.psi", "x");
    // Without a Contents/Resources level, the folder itself is the answer.
    EXPECT_EQ(TrouveBundleDesDonnees(plat::URLFichier::DepuisChemin(plat)).CheminPOSIX(), plat);

    // No bundle with data anywhere: the last bundle reached is used.
    std::string vide = tmp / "a/b/c/d";
    CreeDossiers(vide);
    auto dernier = TrouveBundleDesDonnees(plat::URLFichier::DepuisChemin(vide));
    EXPECT_FALSE(dernier.EstNulle());

    EXPECT_TRUE(TrouveBundleDesDonnees(plat::URLFichier::DepuisChemin(tmp / "absent")).EstNulle());
    EXPECT_TRUE(TrouveBundleDesDonnees(plat::URLFichier()).EstNulle());
}

TEST(BundleDesDonnees, RessourcesDuBundlePrincipal)
{
    DossierTemporaire tmp;
    std::string ressources = tmp / "Elvorin.app/Contents/Resources";
    CreeDossiers(ressources + "/fr.lproj");
    EcrisFichier(ressources + "/Grammaire", "g");
    EcrisFichier(ressources + "/fr.lproj/Aide.html", "h");
    // Placed exactly three levels above Resources, where "../../.." leads. The file does exist, so
    // the empty answers below come from refusing the name and not from a missing file.
    EcrisFichier(tmp / "secret.txt", "s");
    VariableTemporaire data("ELVORIN_DATA", (tmp / "Elvorin.app").c_str());

    EXPECT_EQ(Utf8(DonneCheminGrammaire()), ressources + "/Grammaire");
    EXPECT_EQ(Utf8(DonneCheminRessource(U("Aide"), U("html"), U("fr.lproj"))), ressources + "/fr.lproj/Aide.html");
    // The file is only in fr.lproj, and without a sub-folder name the localised folders are not
    // searched.
    EXPECT_TRUE(DonneCheminRessource(U("Aide"), U("html"), UniChaine()).EstVide());
    EXPECT_TRUE(DonneCheminRessource(U("Absent"), U("psi"), UniChaine()).EstVide());
    // Names never lead out of the resources folder.
    EXPECT_TRUE(DonneCheminRessource(U("secret"), U("txt"), U("../../..")).EstVide());
    EXPECT_TRUE(DonneCheminRessource(U("../../../secret"), U("txt"), UniChaine()).EstVide());
}

TEST(DossierSupport, CreeLeDossierQuorel)
{
    DossierTemporaire tmp;
    VariableTemporaire xdg("XDG_DATA_HOME", tmp.Chemin().c_str());
    plat::URLFichier url;
    EXPECT_EQ(CreeDossierSupport(&url), 0);
    EXPECT_EQ(url.CheminPOSIX(), tmp / "Quorel");
    struct stat infos {};
    ASSERT_EQ(::stat((tmp / "Quorel").c_str(), &infos), 0);
    EXPECT_TRUE(S_ISDIR(infos.st_mode));
    EXPECT_EQ(CreeDossierSupport(&url), 0);  // found this time
}

TEST(DossierSupport, ParentAbsentOuFichierALaPlace)
{
    DossierTemporaire tmp;
    {
        VariableTemporaire xdg("XDG_DATA_HOME", (tmp / "absent/share").c_str());
        plat::URLFichier url;
        EXPECT_EQ(CreeDossierSupport(&url), 1);  // parents are not created
        // When the folder cannot be made the URL still names the place expected; when a plain file
        // occupies that place, as below, the URL comes back null.
        EXPECT_EQ(url.CheminPOSIX(), tmp / "absent/share/Quorel");
    }
    {
        EcrisFichier(tmp / "Quorel", "pas un dossier");
        VariableTemporaire xdg("XDG_DATA_HOME", tmp.Chemin().c_str());
        // Starts with a path so that the null URL afterwards is known to be set by the call.
        plat::URLFichier url = plat::URLFichier::DepuisChemin("/x");
        EXPECT_EQ(CreeDossierSupport(&url), 1);
        EXPECT_TRUE(url.EstNulle());
    }
}

// The only test of this program that fills the process-wide cache.
TEST(DossierSupport, FichierQuorelUneAlerteParProcessus)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "Quorel", "pas un dossier");
    VariableTemporaire xdg("XDG_DATA_HOME", tmp.Chemin().c_str());
    std::vector<DemandeAlerte> alertes;
    // Takes the place of the user: records each alert and answers OK.
    MetsRepondeurAlerte([&alertes](const DemandeAlerte& d) {
        alertes.push_back(d);
        return DDialogue::kBoutonOK;
    });
    // The first call tries, fails and raises the alert; the two after it must answer null without
    // another.
    EXPECT_TRUE(DonneDossierSupportUtilisateur().EstNulle());
    EXPECT_TRUE(CreeDossierSupportUtilisateur().EstNulle());
    EXPECT_TRUE(DonneDossierSupportUtilisateur().EstNulle());
    // The responder holds a reference to alertes, so it must be removed before that vector goes
    // out of scope.
    MetsRepondeurAlerte(nullptr);
    EXPECT_EQ(gNoErr, 0);
    ASSERT_EQ(alertes.size(), 1u);
    EXPECT_EQ(alertes[0].niveau, DDialogue::kNiveauAvertissement);
    EXPECT_EQ(alertes[0].sorte, DDialogue::kSorteOK);
    EXPECT_EQ(Utf8(alertes[0].message),
              "Le dossier Quorel est introuvable ou n’a pu être créé. Il sera impossible de modifier votre "
              "dictionnaire personnel et votre profil.");
    EXPECT_EQ(Utf8(alertes[0].explication),
              "Le dossier Quorel doit se trouver dans le dossier Application Support du dossier Bibliothèque de "
              "l’utilisateur courant. Vérifiez que ces dossiers existent et que vous avez les autorisations "
              "nécessaires pour y lire et y écrire.");
}

}  // namespace
