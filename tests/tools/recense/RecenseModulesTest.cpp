// The modules' list of the updater in a machine-wide domain of its own.
#include "tools/recense/RecenseModules.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/defaults/ListeProprietes.h"
#include "platform/sys/Dossiers.h"

namespace {

namespace fs = std::filesystem;
using plat::ValeurPref;

class RecenseModulesTest : public testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-recense-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        maRacine = modele;
        plat::MetsDossierDonneesInstallees((maRacine / "donnees").string());
    }
    void TearDown() override
    {
        plat::MetsDossierDonneesInstallees("");
        fs::remove_all(maRacine);
    }

    std::string Module(const std::string& nom, const ValeurPref::Dictionnaire& info)
    {
        const fs::path dossier = maRacine / nom;
        fs::create_directories(dossier);
        std::string texte;
        EXPECT_TRUE(plat::EcrisListeProprietes(ValeurPref::DeDictionnaire(info), texte));
        std::ofstream(dossier / "Info.plist") << texte;
        return dossier.string();
    }

    static ValeurPref::Dictionnaire Info(const std::string& id, const std::string& version)
    {
        return {{"CFBundleIdentifier", ValeurPref::Chaine(id)},
                {"CFBundleName", ValeurPref::Chaine("Nom")},
                {"CFBundleShortVersionString", ValeurPref::Chaine(version)},
                {"CFBundleVersion", ValeurPref::Chaine(version + ".9")},
                {"CFBundleExecutable", ValeurPref::Chaine("pas copié")}};
    }

    plat::DomainePreferences Domaine() const
    {
        return plat::DomainePreferences(kIdentifiantApplication, outils::DossierPreferencesMachine());
    }

    std::vector<std::string> Identifiants() const
    {
        std::vector<std::string> ids;
        const plat::DomainePreferences domaine = Domaine();
        const ValeurPref* liste = domaine.Donne(outils::kCleModules);
        if (liste == nullptr) return ids;
        for (const ValeurPref& e : liste->DonneTableau())
            ids.push_back(e.Cherche("CFBundleIdentifier")->DonneChaine() + " " +
                          e.Cherche("CFBundleShortVersionString")->DonneChaine());
        return ids;
    }

    fs::path maRacine;
    std::ostringstream mesMessages;
};

TEST_F(RecenseModulesTest, QuatreClesCopieesEtRemplacementEnFin)
{
    const std::string a = Module("A.bundle", Info("ca.quorel.A", "7.6.0"));
    const std::string b = Module("B.bundle", Info("ca.quorel.B", "1.0"));
    outils::RecenseModules({a, b}, mesMessages);
    EXPECT_EQ(Identifiants(), (std::vector<std::string>{"ca.quorel.A 7.6.0", "ca.quorel.B 1.0"}));
    const ValeurPref::Dictionnaire premiere =
        Domaine().Donne(outils::kCleModules)->DonneTableau()[0].DonneDictionnaire();
    EXPECT_EQ(premiere.size(), 4u);
    EXPECT_EQ(premiere.at("CFBundleVersion").DonneChaine(), "7.6.0.9");
    const std::string a2 = Module("A2.bundle", Info("ca.quorel.A", "7.6.1"));
    outils::RecenseModules({a2}, mesMessages);
    EXPECT_EQ(Identifiants(), (std::vector<std::string>{"ca.quorel.B 1.0", "ca.quorel.A 7.6.1"}));
    EXPECT_EQ(mesMessages.str(), "");
    struct stat etat {};
    ASSERT_EQ(::stat((fs::path(outils::DossierPreferencesMachine()) / "ca.quorel.Elvorin.plist").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0775u);
}

TEST_F(RecenseModulesTest, ValeurQuiNEstPasUnTableauRemplacee)
{
    {
        plat::DomainePreferences d = Domaine();
        d.Mets(outils::kCleModules, ValeurPref::Chaine("abîmé"));
        d.Mets("AutreCle", ValeurPref::Entier(3));
        ASSERT_TRUE(d.Synchronise());
    }
    outils::RecenseModules({Module("A.bundle", Info("ca.quorel.A", "7.6.0"))}, mesMessages);
    EXPECT_EQ(Identifiants(), (std::vector<std::string>{"ca.quorel.A 7.6.0"}));
    EXPECT_EQ(Domaine().Donne("AutreCle")->DonneEntier(), 3);
}

TEST_F(RecenseModulesTest, ArgumentsInvalidesNeChangentRien)
{
    ValeurPref::Dictionnaire sansId = Info("x", "1");
    sansId.erase("CFBundleIdentifier");
    const std::string s = Module("SansId.bundle", sansId);
    const std::string absent = (maRacine / "Absent.bundle").string();
    std::ofstream(maRacine / "fichier") << "x";
    const std::string fichier = (maRacine / "fichier").string();
    outils::RecenseModules({absent, s, fichier}, mesMessages);
    EXPECT_EQ(mesMessages.str(), "RecenseModules: \"" + absent +
                                     "\" n'est pas un bundle\nRecenseModules: aucun "
                                     "CFBundleIdentifier dans \"" +
                                     s + "\"\nRecenseModules: \"" + fichier + "\" n'est pas un bundle\n");
    EXPECT_FALSE(fs::exists(outils::DossierPreferencesMachine()));
    // Beside a valid one, the invalid ones are passed over.
    outils::RecenseModules({s, Module("A.bundle", Info("ca.quorel.A", "2"))}, mesMessages);
    EXPECT_EQ(Identifiants(), (std::vector<std::string>{"ca.quorel.A 2"}));
}

}  // namespace
