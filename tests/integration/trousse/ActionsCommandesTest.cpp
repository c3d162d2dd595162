// The command action with a real program and the suite's package tool, the
// preference action on a temporary Preferences folder, the logical
// actions, and every action read back from its archive.
#include <unistd.h>

#include <chrono>

#include "base/io/DossierPreferences.h"
#include "integration/trousse/DesinstalleDeJSONPreferences.h"
#include "integration/trousse/EcrireFichierExternalExtensionsJSON.h"
#include "integration/trousse/EffacerExternalExtensionJSON.h"
#include "integration/trousse/IAActionCommandeUNIX.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionEtLogique.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAActionMetsPreferences.h"
#include "integration/trousse/IAActionNonLogique.h"
#include "integration/trousse/IAActionOuLogique.h"
#include "integration/trousse/IAActionPaquetMozilla.h"
#include "integration/trousse/IAActionPrefMozilla.h"
#include "integration/trousse/IAActionSi.h"
#include "integration/trousse/IATacheUnix.h"
#include "integration/trousse/InstalleDeJSONPreferences.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using integ::IAActionCommandeUNIX;
using plat::ValeurPref;
namespace fs = std::filesystem;

const std::string kEssai = ELVORIN_ESSAI_INTEGRATION;

class Commandes : public AvecMaison {
protected:
    ValeurPref Variables() const
    {
        ValeurPref v = ValeurPref::DeDictionnaire();
        v.Ajoute("ESSAI", ValeurPref::Chaine(kEssai));
        v.Ajoute("BASE", ValeurPref::Chaine(racine.Chemin()));
        v.Ajoute("CHEMIN_APP", ValeurPref::Chaine("/usr/lib/libreoffice"));
        return v;
    }
    std::string Depuis(const std::string& avant) const { return Journal().substr(avant.size()); }
};

TEST_F(Commandes, ArgumentsSubstituesEtResolus)
{
    Fichier("maison/profil.ini");
    auto action = IAActionCommandeUNIX::ActionAvecCommande(
        "${ESSAI}", std::vector<std::string>{"arguments", "-v", "--option=${BASE}", "~/profil.ini", "~/absent/*"});
    EXPECT_TRUE(action->ExecuteAvecVariables(Variables()));
    const std::string journal = Journal();
    // A plain option passes unchanged; a «~» path is expanded and resolved; an
    // argument that names nothing stays as substituted.
    EXPECT_NE(
        journal.find("=== stdout ===\n-v\n--option=" + racine.Chemin() + "\n" + maison + "/profil.ini\n~/absent/*\n"),
        std::string::npos)
        << journal;
    EXPECT_NE(journal.find("Execution de " + kEssai + " arguments -v"), std::string::npos);
    EXPECT_NE(journal.find("Statut : 0"), std::string::npos);
}

TEST_F(Commandes, StatutNonNulToujoursUnSucces)
{
    const std::string avant = Journal();
    EXPECT_TRUE(IAActionCommandeUNIX::ActionAvecCommande("${ESSAI}", std::vector<std::string>{"sors", "3"})
                    ->ExecuteAvecVariables(Variables()));
    EXPECT_NE(Depuis(avant).find("Statut : 3"), std::string::npos);
    // A command that names no program: the launch fails, with its line.
    EXPECT_FALSE(IAActionCommandeUNIX::ActionAvecCommande("${BASE}/absent/*")->ExecuteAvecVariables(Variables()));
    EXPECT_FALSE(IAActionCommandeUNIX::ActionAvecCommande("${BASE}/absent")->ExecuteAvecVariables(Variables()));
    EXPECT_NE(Depuis(avant).find("Exception durant l'execution ("), std::string::npos);
}

TEST_F(Commandes, SortieDUnMegaOctetLueEnEntier)
{
    // More than a pipe holds, on both outputs: read while the program runs.
    EXPECT_TRUE(IAActionCommandeUNIX::ActionAvecCommande("${ESSAI}", std::vector<std::string>{"ecris", "1048576"})
                    ->ExecuteAvecVariables(Variables()));
    const std::string journal = Journal();
    const std::string un_mo(1048576, 'x');
    EXPECT_NE(journal.find("=== stdout ===\n" + un_mo + "\n=== ====== ==="), std::string::npos);
    EXPECT_NE(journal.find("=== stderr ===\n" + un_mo + "\n=== ====== ==="), std::string::npos);
}

TEST_F(Commandes, SortieAuDelaDeSeizeMioBornee)
{
    // The program writes 17 MiB to each output: it is read to its end, and
    // the log keeps 16 MiB of each.
    const size_t ecrits = 17u << 20;
    EXPECT_TRUE(
        IAActionCommandeUNIX::ActionAvecCommande("${ESSAI}", std::vector<std::string>{"ecris", std::to_string(ecrits)})
            ->ExecuteAvecVariables(Variables()));
    const std::string journal = Journal();
    const auto debut = journal.find("=== stdout ===\n");
    ASSERT_NE(debut, std::string::npos);
    const auto fin = journal.find("\n=== ====== ===", debut);
    EXPECT_EQ(fin - debut - 15, size_t{16} << 20);
    EXPECT_NE(journal.find("Statut : 0"), std::string::npos);
}

TEST_F(Commandes, ProgrammeTropLongTueApresLeDelai)
{
    for (const char* mode : {"dors", "ignore-fin"}) {
        auto action = IAActionCommandeUNIX::ActionAvecCommande("${ESSAI}", std::vector<std::string>{mode, "30"});
        action->MetsDelai(std::chrono::milliseconds(300));
        const std::string avant = Journal();
        const auto debut = std::chrono::steady_clock::now();
        EXPECT_FALSE(action->ExecuteAvecVariables(Variables())) << mode;
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10)) << mode;
        const std::string lignes = Depuis(avant);
        EXPECT_NE(lignes.find("Temps expire"), std::string::npos) << mode;
        // Ended by the signal asked for, or by the kill a second later.
        EXPECT_NE(lignes.find(std::string("Statut : ") + (std::string(mode) == "dors" ? "143" : "137")),
                  std::string::npos)
            << lignes;
    }
}

TEST_F(Commandes, DossierEtEnvironnementDonnes)
{
    ValeurPref env = ValeurPref::DeDictionnaire();
    env.Ajoute("ELVORIN_ESSAI", ValeurPref::Chaine("${BASE}/x"));
    const std::string dossier = Dossier("travail");
    auto action = IAActionCommandeUNIX::ActionAvecCommande("${ESSAI}", std::vector<std::string>{"environnement"},
                                                           std::nullopt, env);
    const std::string avant = Journal();
    EXPECT_TRUE(action->ExecuteAvecVariables(Variables()));
    // Only the given variables reach the program.
    EXPECT_NE(Depuis(avant).find("=== stdout ===\nELVORIN_ESSAI=" + racine.Chemin() + "/x\n\n=== ====== ==="),
              std::string::npos)
        << Depuis(avant);
    const std::string avant2 = Journal();
    EXPECT_TRUE(
        IAActionCommandeUNIX::ActionAvecCommande("${ESSAI}", std::vector<std::string>{"dossier"}, "${BASE}/travail")
            ->ExecuteAvecVariables(Variables()));
    EXPECT_NE(Depuis(avant2).find("=== stdout ===\n" + dossier + "\n"), std::string::npos);
}

// The suite's own package tool, as an installation runs it, on a user
// installation of its own.
TEST_F(Commandes, OutilDePaquetsDeLaSuite)
{
    ASSERT_TRUE(fs::exists("/usr/lib/libreoffice/program/unopkg")) << "the office suite is not installed";
    const std::string profil = "-env:UserInstallation=file://" + Dossier("profil-suite");
    // The tool refuses the administrator's own user installation: as
    // administrator the shared extensions are listed.
    std::vector<std::string> arguments{"list", profil};
    if (::geteuid() == 0) arguments.insert(arguments.begin() + 1, "--shared");
    auto action = IAActionCommandeUNIX::ActionAvecCommande("${CHEMIN_APP}/program/unopkg", arguments);
    action->MetsDelai(std::chrono::seconds(120));
    const std::string avant = Journal();
    EXPECT_TRUE(action->ExecuteAvecVariables(Variables()));
    const std::string lignes = Depuis(avant);
    EXPECT_NE(lignes.find("Execution de /usr/lib/libreoffice/program/unopkg list "), std::string::npos);
    EXPECT_NE(lignes.find("Statut : 0"), std::string::npos) << lignes;
}

TEST(IATacheUnix, SortiesCollecteesEtStatut)
{
    std::string sortie, erreur;
    EXPECT_EQ(integ::IATacheUnix::ExecuteCommande(kEssai, {"ecris", "200000"}, &sortie, &erreur), 0);
    EXPECT_EQ(sortie.size(), 200000u);
    EXPECT_EQ(erreur.size(), 200000u);
    EXPECT_EQ(integ::IATacheUnix::ExecuteCommande(kEssai, {"sors", "7"}, nullptr, nullptr), 7);
    EXPECT_EQ(integ::IATacheUnix::ExecuteCommande("/absent/programme", {}, &sortie, nullptr), -1);
    std::string texte;
    EXPECT_EQ(integ::IATacheUnix::ExecuteCommandeTexte("/bin/printf", {"a\\351b\\303\\251"}, &texte, nullptr), 0);
    EXPECT_EQ(texte,
              "a\xEF\xBF\xBD"
              "b\xC3\xA9");
}

class Preferences : public AvecMaison {
protected:
    plat::PreferencesUtilisateur Lues() const
    {
        return plat::PreferencesUtilisateur("fr.elvorin.essai", DonneCheminDossierPreferences());
    }
};

TEST_F(Preferences, LesTroisSortesEtLaCopie)
{
    using integ::IAActionMetsPreferences;
    const ValeurPref rien = ValeurPref::DeDictionnaire();
    EXPECT_TRUE(
        IAActionMetsPreferences::ActionAvecClefBool("actif", true, "fr.elvorin.essai")->ExecuteAvecVariables(rien));
    auto entier = IAActionMetsPreferences::ActionAvecClefInt("version", -123456, "fr.elvorin.essai");
    EXPECT_TRUE(entier->Copie()->ExecuteAvecVariables(rien));
    EXPECT_EQ(Lues().DonneEntier("version"), -123456);
    EXPECT_TRUE(
        IAActionMetsPreferences::ActionAvecClefDouble("echelle", 1.25, "fr.elvorin.essai")->ExecuteAvecVariables(rien));
    const auto lues = Lues();
    EXPECT_EQ(lues.DonneBooleen("actif"), true);
    EXPECT_EQ(lues.DonneReel("echelle"), 1.25);
    EXPECT_NE(Journal().find("IAActionMetsPreferences - int - setAppValue(version, -123456, fr.elvorin.essai)"),
              std::string::npos);
    // Another number type writes nothing and answers the saving.
    IAActionMetsPreferences autre("autre", 5, "fr.elvorin.essai", IAActionMetsPreferences::kSorteNombre, 4);
    EXPECT_TRUE(autre.ExecuteAvecVariables(rien));
    EXPECT_EQ(Lues().Donne("autre"), nullptr);
    // Another kind: nothing written, a failure.
    IAActionMetsPreferences invalide("invalide", 5, "fr.elvorin.essai", 99, std::nullopt);
    EXPECT_FALSE(invalide.ExecuteAvecVariables(rien));
    EXPECT_NE(Journal().find("Type de donnee invalide."), std::string::npos);
    // A domain that cannot be saved: the saving's failure.
    EXPECT_FALSE(IAActionMetsPreferences::ActionAvecClefBool("x", true, "../evasion")->ExecuteAvecVariables(rien));
    EXPECT_NE(Journal().find("IAActionMetsPreferences - Échec de l'écriture des préférences."), std::string::npos);
}

// Actions of the logical tests: a presence test of a file that is there
// or not, and a folder made to show what ran.
class Logiques : public AvecMaison {
protected:
    std::unique_ptr<integ::IAAction> Vrai() const
    {
        return integ::IAActionFichierExiste::ActionAvecFichier(racine.Chemin());
    }
    std::unique_ptr<integ::IAAction> Faux() const
    {
        return integ::IAActionFichierExiste::ActionAvecFichier(Chemin("absent"));
    }
    std::unique_ptr<integ::IAAction> Trace(const std::string& nom) const
    {
        return integ::IAActionCreeDossier::ActionAvecChemin(Chemin(nom), std::nullopt, true);
    }
    bool A(const std::string& nom) const { return fs::exists(Chemin(nom)); }
    static std::vector<std::unique_ptr<integ::IAAction>> Liste(std::unique_ptr<integ::IAAction> a,
                                                               std::unique_ptr<integ::IAAction> b,
                                                               std::unique_ptr<integ::IAAction> c)
    {
        std::vector<std::unique_ptr<integ::IAAction>> v;
        v.push_back(std::move(a));
        v.push_back(std::move(b));
        v.push_back(std::move(c));
        return v;
    }
    const ValeurPref rien = ValeurPref::DeDictionnaire();
};

TEST_F(Logiques, OuEtNonSi)
{
    // Or runs all three although the first succeeds.
    EXPECT_TRUE(integ::IAActionOuLogique::ActionAvecActions(Liste(Trace("ou1"), Faux(), Trace("ou3")))
                    ->ExecuteAvecVariables(rien));
    EXPECT_TRUE(A("ou1") && A("ou3"));
    // And stops at the first failure.
    EXPECT_FALSE(integ::IAActionEtLogique::ActionAvecActions(Liste(Trace("et1"), Faux(), Trace("et3")))
                     ->ExecuteAvecVariables(rien));
    EXPECT_TRUE(A("et1"));
    EXPECT_FALSE(A("et3"));
    // Of none: or fails, and succeeds.
    EXPECT_FALSE(integ::IAActionOuLogique::ActionAvecActions({})->ExecuteAvecVariables(rien));
    EXPECT_TRUE(integ::IAActionEtLogique::ActionAvecActions({})->ExecuteAvecVariables(rien));
    EXPECT_TRUE(integ::IAActionNonLogique::ActionAvecAction(Faux())->ExecuteAvecVariables(rien));
    EXPECT_FALSE(integ::IAActionNonLogique::ActionAvecAction(Vrai())->ExecuteAvecVariables(rien));
    // If whose condition fails succeeds and runs nothing.
    EXPECT_TRUE(integ::IAActionSi::ActionAvecCondition(Faux(), Trace("si"))->ExecuteAvecVariables(rien));
    EXPECT_FALSE(A("si"));
    EXPECT_TRUE(integ::IAActionSi::ActionAvecCondition(Vrai(), Trace("si"))->ExecuteAvecVariables(rien));
    EXPECT_TRUE(A("si"));
    EXPECT_TRUE(integ::IAActionSi::ActionAvecCondition(nullptr, Trace("si2"))->ExecuteAvecVariables(rien));
    EXPECT_FALSE(A("si2"));
    // The condition runs here, whatever its flag; the list is one «and».
    auto condition = Vrai();
    condition->MetsPrivilegeRootNecessaire(true);
    EXPECT_FALSE(
        integ::IAActionSi::ActionAvecConditionActions(std::move(condition), Liste(Trace("l1"), Faux(), Trace("l3")))
            ->ExecuteAvecVariables(rien));
    EXPECT_TRUE(A("l1"));
    EXPECT_FALSE(A("l3"));
}

TEST_F(Logiques, ChaqueActionRelueDeSonArchive)
{
    using namespace integ;
    ValeurPref env = ValeurPref::DeDictionnaire();
    env.Ajoute("LANG", ValeurPref::Chaine("fr_FR.UTF-8"));
    std::vector<std::unique_ptr<IAAction>> actions;
    actions.push_back(IAActionEfface::ActionAvecFichier("${BASE}/*.xpi", 2));
    actions.push_back(IAActionEfface::ActionAvecFichier(std::nullopt));
    actions.push_back(IAActionCreeDossier::ActionAvecChemin("~/x", 0755, true));
    actions.push_back(IAActionCreeDossier::ActionAvecChemin("~/y", std::nullopt, false));
    actions.push_back(IAActionFichierExiste::ActionAvecFichier("/a", false));
    actions.push_back(
        IAActionCommandeUNIX::ActionAvecCommande("${ESSAI}", std::vector<std::string>{"a", "b"}, "/tmp", env));
    actions.push_back(IAActionCommandeUNIX::ActionAvecCommande("/bin/true"));
    actions.push_back(IAActionMetsPreferences::ActionAvecClefDouble("k", 2.5, "fr.elvorin.essai"));
    actions.push_back(IAActionMetsPreferences::ActionAvecClefBool("k", true, "fr.elvorin.essai"));
    actions.push_back(IAActionPrefMozilla::ActionAjoute("~/.mozilla/firefox/profiles.ini", "user_pref(\"a\", 1);"));
    actions.push_back(IAActionPrefMozilla::ActionRetire("${BASE}/profiles.ini", "user_pref(\"b\", 2);"));
    actions.push_back(IAActionPaquetMozilla::ActionPlace("${PROFILS}", "${D}/a.xpi", "a@b.xpi"));
    actions.push_back(IAActionPaquetMozilla::ActionRetire("~/.mozilla/firefox/profiles.ini", "a@b.xpi"));
    actions.push_back(InstalleDeJSONPreferences::Action());
    actions.push_back(DesinstalleDeJSONPreferences::Action());
    actions.push_back(EcrireFichierExternalExtensionsJSON::ActionAvecChemin("~/a/external_extensions.json"));
    actions.push_back(EffacerExternalExtensionJSON::ActionAvecChemin("${CHEMIN_APP}/external_extensions.json"));
    actions.push_back(IAActionSi::ActionAvecConditionActions(
        Vrai(), Liste(Trace("a"), Faux(), IAActionNonLogique::ActionAvecAction(nullptr))));
    actions.push_back(IAActionOuLogique::ActionAvecActions(Liste(Vrai(), Faux(), Trace("b"))));
    for (const auto& action : actions) {
        action->MetsPrivilegeRootNecessaire(true);
        const std::string archive = action->EnArchiveSequentielle();
        const auto relue = IAAction::DepuisArchiveSequentielle(archive);
        ASSERT_TRUE(relue) << action->NomClasse();
        EXPECT_STREQ(relue->NomClasse(), action->NomClasse());
        EXPECT_FALSE(relue->EstPrivilegeRootNecessaire()) << action->NomClasse();
        // Same values: the same archive again.
        EXPECT_EQ(relue->EnArchiveSequentielle(), archive) << action->NomClasse();
        EXPECT_EQ(relue->Copie()->EnArchiveSequentielle(), archive) << action->NomClasse();
        // The keyed form, through its data, gives back the same action.
        const auto cles = plat::ArchiveCles::DepuisDonnees(action->Archive().EnDonnees());
        ASSERT_TRUE(cles) << action->NomClasse();
        const auto relueCles = IAAction::DepuisArchive(*cles);
        ASSERT_TRUE(relueCles) << action->NomClasse();
        EXPECT_EQ(relueCles->EnArchiveSequentielle(), archive) << action->NomClasse();
        EXPECT_FALSE(relueCles->EstPrivilegeRootNecessaire());
    }
    plat::ArchiveCles inconnue;
    inconnue.EcrisChaine("$classe", "IAActionInconnue");
    EXPECT_FALSE(IAAction::DepuisArchive(inconnue));
    // Refused: another class, trailing bytes, a cut archive, a nesting too deep.
    plat::ArchiveSequentielle etrangere;
    etrangere.EcrisObjet("IAActionInconnue");
    EXPECT_FALSE(IAAction::DepuisArchiveSequentielle(etrangere.Donnees()));
    const std::string bonne = actions[0]->EnArchiveSequentielle();
    EXPECT_FALSE(IAAction::DepuisArchiveSequentielle(bonne + "i"));
    EXPECT_FALSE(IAAction::DepuisArchiveSequentielle(bonne.substr(0, bonne.size() - 1)));
    std::unique_ptr<IAAction> profonde = Vrai();
    for (int i = 0; i <= IAAction::kProfondeurMax + 1; ++i)
        profonde = IAActionNonLogique::ActionAvecAction(std::move(profonde));
    EXPECT_FALSE(IAAction::DepuisArchiveSequentielle(profonde->EnArchiveSequentielle()));
}

}  // namespace
