// The patch applier over a folder of its own: patches applied after their
// checks, deletions, the modes, the command line, the statuses, and every
// refusal leaving the files as they were.
#include "tools/rustines/AppliqueurRustines.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/sys/Dossiers.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/tools/rustines/BsdiffDebian.h"
#include "tests/tools/rustines/ClesEssai.h"
#include "tests/tools/rustines/EcrivainBsdiff.h"
#include "tools/rustines/Empreintes.h"

namespace {

namespace fs = std::filesystem;
using essai::Octets;
using outils::EntreeRustine;

Octets Texte(const std::string& s)
{
    return Octets(s.begin(), s.end());
}

void Ecris(const fs::path& chemin, const Octets& octets)
{
    fs::create_directories(chemin.parent_path());
    outils_fichiers::EcrisFichier(chemin, octets);
}

std::string Sha(const Octets& o)
{
    return outils::EmpreinteOctets(outils::SorteEmpreinte::kSHA256, o);
}

std::string Md5(const Octets& o)
{
    return outils::EmpreinteOctets(outils::SorteEmpreinte::kMD5, o);
}

class AppliqueurRustinesTest : public testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-rustines-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        maRacine = modele;
        const std::string pem = mesCles.PublicPEM();
        plat::MetsDossierDonneesInstallees((maRacine / "donnees").string());
        Ecris(maRacine / "donnees" / outils::kCleMaj, Octets(pem.begin(), pem.end()));
        Ecris(maRacine / "bin/outil", kAncien);
        Ecris(maRacine / "lisez-moi.txt", Texte("à supprimer"));
        Ecris(maRacine / "Modules/Vieux.bundle/Contents/Info.plist", Texte("<plist/>"));
    }
    void TearDown() override
    {
        plat::MetsDossierDonneesInstallees("");
        fs::remove_all(maRacine);
    }

    // The entry patching bin/outil from kAncien to kNouveau with its patch
    // written as «rustines/outil.bsdiff».
    EntreeRustine EntreeOutil() { return EntreeOutil(essai::FaisRustine(kAncien, kNouveau)); }
    EntreeRustine EntreeOutil(const Octets& rustine)
    {
        Ecris(maRacine / "rustines/outil.bsdiff", rustine);
        return {
            {"action", "rustine_donnees"}, {"chemin", "bin/outil"},          {"nom_fichier", "rustines/outil.bsdiff"},
            {"md5", Md5(kAncien)},         {"sha256_rustine", Sha(rustine)}, {"sha256_resultat", Sha(kNouveau)}};
    }

    void EcrisManifeste(const std::vector<EntreeRustine>& entrees)
    {
        const Octets octets = outils::EcrisManifeste(entrees);
        Ecris(Manifeste(), octets);
        Ecris(Manifeste() + ".sig", mesCles.Signe(octets));
    }

    std::string Manifeste() const { return (maRacine / outils::kNomManifeste).string(); }

    int Lance(std::vector<std::string> options = {})
    {
        std::vector<std::string> arguments = {"AppliqueurRustines"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(maRacine.string());
        mesMessages.str("");
        return outils::AppliqueurRustines(mesMessages).Execute(arguments);
    }

    const Octets kAncien = Texte("version 7.6.0 de l'outil, avec du texte commun\n");
    const Octets kNouveau = Texte("version 7.6.1 de l'outil, avec du texte commun et une fin nouvelle\n");
    essai::PaireCles mesCles;
    fs::path maRacine;
    std::ostringstream mesMessages;
};

TEST_F(AppliqueurRustinesTest, RustineAppliqueeAvecLesAttributsDeLaCible)
{
    ::chmod((maRacine / "bin/outil").c_str(), 0751);
    const struct timespec dates[2] = {{1000000, 0}, {2000000, 0}};
    ::utimensat(AT_FDCWD, (maRacine / "bin/outil").c_str(), dates, 0);
    EcrisManifeste({EntreeOutil(), {{"action", "supprime_fichier"}, {"chemin", "lisez-moi.txt"}}});
    EXPECT_EQ(Lance(), 0) << mesMessages.str();
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kNouveau);
    struct stat etat {};
    ASSERT_EQ(::stat((maRacine / "bin/outil").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0751u);
    EXPECT_EQ(etat.st_mtim.tv_sec, 2000000);
    EXPECT_FALSE(fs::exists(maRacine / "rustines/outil.bsdiff"));
    EXPECT_FALSE(fs::exists(maRacine / "lisez-moi.txt"));
    EXPECT_FALSE(fs::exists(Manifeste()));
    EXPECT_FALSE(fs::exists(Manifeste() + ".sig"));
    // No temporary file is left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(maRacine / "bin"), fs::directory_iterator()), 1);
}

// An update whose patch was made by Debian's bsdiff: the whole program
// checks and applies it, and the target holds the bytes Debian's bspatch
// writes from the same patch.
TEST_F(AppliqueurRustinesTest, RustineDeBsdiffDebianAppliqueeCommeParBspatch)
{
#if !defined(ELVORIN_BSDIFF) || !defined(ELVORIN_BSPATCH)
    GTEST_FAIL() << "Debian's bsdiff is not installed (scripts/test installs it)";
#else
    const fs::path travail = maRacine / "debian";
    fs::create_directories(travail);
    Ecris(travail / "ancien", kAncien);
    Ecris(travail / "nouveau", kNouveau);
    ASSERT_EQ(essai::LanceOutilDebian(ELVORIN_BSDIFF, {(travail / "ancien").string(), (travail / "nouveau").string(),
                                                       (travail / "rustine").string()}),
              0);
    ASSERT_EQ(essai::LanceOutilDebian(ELVORIN_BSPATCH, {(travail / "ancien").string(), (travail / "sortie").string(),
                                                        (travail / "rustine").string()}),
              0);
    EcrisManifeste({EntreeOutil(outils_fichiers::LisOctets(travail / "rustine"))});
    EXPECT_EQ(Lance(), 0) << mesMessages.str();
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), outils_fichiers::LisOctets(travail / "sortie"));
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kNouveau);
#endif
}

TEST_F(AppliqueurRustinesTest, ActionsSansEffet)
{
    for (const char* action : {"rustine_ressources", "ajout_ressources", "supprime_ressources", "inconnue"}) {
        EcrisManifeste({{{"action", action}, {"chemin", "lisez-moi.txt"}, {"nom_fichier", "x"}},
                        {{"action", action}, {"chemin", "Modules/Vieux.bundle"}}});
        EXPECT_EQ(Lance({"--nettoyage"}), 0) << action;
        EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "lisez-moi.txt"), Texte("à supprimer")) << action;
        EXPECT_TRUE(fs::exists(maRacine / "Modules/Vieux.bundle/Contents/Info.plist")) << action;
        EXPECT_FALSE(fs::exists(Manifeste())) << action;
    }
}

TEST_F(AppliqueurRustinesTest, LigneDeCommande)
{
    // Each case: the arguments after the program; the status.
    const std::string racine = maRacine.string();
    const std::vector<std::pair<std::vector<std::string>, int>> cas = {
        {{}, -1},
        {{racine, "--infopatch"}, -1},
        {{"--racine"}, -1},
        {{"--racine", racine, racine}, -1},
        {{racine, racine}, -1},
        {{"--verifie", racine, "--silencieux"}, 0},
        {{"--racine", racine, "--nettoyage"}, 0},
        {{"--infopatch", racine + "/absent", racine}, 0},
    };
    for (const auto& [options, statut] : cas) {
        std::vector<std::string> arguments = {"/chemin/AppliqueurRustines"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::ostringstream messages;
        EXPECT_EQ(outils::AppliqueurRustines(messages).Execute(arguments), statut) << testing::PrintToString(options);
        EXPECT_EQ(messages.str(), statut == 0 ? "" : "Usage : /chemin/AppliqueurRustines dossier_source\n");
    }
}

TEST_F(AppliqueurRustinesTest, ProgrammeFinitAvec255)
{
    const std::string commande =
        std::string(ELVORIN_APPLIQUEUR) + " " + maRacine.string() + " --infopatch 2>" + (maRacine / "erreurs").string();
    const int r = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(r));
    EXPECT_EQ(WEXITSTATUS(r), 255);
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "erreurs"),
              Texte("Usage : " + std::string(ELVORIN_APPLIQUEUR) + " dossier_source\n"));
}

TEST_F(AppliqueurRustinesTest, ManifesteAbsentOuIllisible)
{
    EXPECT_EQ(Lance(), 0);
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kAncien);
    // Signed, but no archive of an array.
    const Octets faux = Texte("<plist><dict><key>root</key><string>x</string></dict></plist>");
    Ecris(Manifeste(), faux);
    Ecris(Manifeste() + ".sig", mesCles.Signe(faux));
    EXPECT_EQ(Lance(), -1);
    EXPECT_EQ(mesMessages.str(), "Impossible de lire : " + Manifeste() + "\n");
}

TEST_F(AppliqueurRustinesTest, SignatureRefuseeAvantToutEntree)
{
    EcrisManifeste({{{"action", "supprime_fichier"}, {"chemin", "lisez-moi.txt"}}, EntreeOutil()});
    const Octets signe = outils_fichiers::LisOctets(Manifeste());
    // One byte changed after signing, the signature missing, another key.
    Octets change = signe;
    change[change.size() / 2] ^= 1;
    essai::PaireCles autre;
    const std::vector<std::pair<Octets, Octets>> cas = {
        {change, mesCles.Signe(signe)}, {signe, {}}, {signe, autre.Signe(signe)}, {signe, Octets(64, 0)}};
    for (const auto& [manifeste, signature] : cas) {
        Ecris(Manifeste(), manifeste);
        if (signature.empty())
            fs::remove(Manifeste() + ".sig");
        else
            Ecris(Manifeste() + ".sig", signature);
        EXPECT_EQ(Lance({"--silencieux"}), -1);
        EXPECT_EQ(mesMessages.str(), "Signature invalide : " + Manifeste() + "\n");
        EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kAncien);
        EXPECT_TRUE(fs::exists(maRacine / "lisez-moi.txt"));
    }
    // No key installed: refused as well.
    Ecris(Manifeste(), signe);
    Ecris(Manifeste() + ".sig", mesCles.Signe(signe));
    fs::remove(maRacine / "donnees" / outils::kCleMaj);
    EXPECT_EQ(Lance(), -1);
    EXPECT_TRUE(fs::exists(maRacine / "lisez-moi.txt"));
}

TEST_F(AppliqueurRustinesTest, EmpreinteEnMajusculesNeCorrespondPas)
{
    EntreeRustine e = EntreeOutil();
    for (char& c : e["md5"]) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EcrisManifeste({e});
    EXPECT_EQ(Lance(), -4);
    EXPECT_EQ(mesMessages.str(),
              "Erreur le fichier source est incorrect : " + (maRacine / "bin/outil").string() + "\n");
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kAncien);
    EXPECT_TRUE(fs::exists(maRacine / "rustines/outil.bsdiff"));
}

TEST_F(AppliqueurRustinesTest, CibleAbsente)
{
    EntreeRustine e = EntreeOutil();
    e["chemin"] = "bin/absent";
    EcrisManifeste({e});
    EXPECT_EQ(Lance(), -5);
    EXPECT_EQ(mesMessages.str(),
              "Erreur le fichier source n'est pas présent : " + (maRacine / "bin/absent").string() + "\n");
}

TEST_F(AppliqueurRustinesTest, RustineCorrompueLaisseLaCible)
{
    const Octets bonne = essai::FaisRustine(kAncien, kNouveau);
    Octets magie = bonne;
    magie[0] = 'X';
    Octets negative = bonne;
    negative[15] |= 0x80;
    const std::vector<Octets> cas = {magie, negative, essai::EcrisBsdiff40({{500, 0, 0}}, Octets(500, 0), {}, 10),
                                     Octets(bonne.begin(), bonne.end() - 8)};
    for (const Octets& rustine : cas) {
        EntreeRustine e = EntreeOutil();
        Ecris(maRacine / "rustines/outil.bsdiff", rustine);
        e["sha256_rustine"] = Sha(rustine);
        EcrisManifeste({e});
        EXPECT_EQ(Lance(), -3);
        EXPECT_EQ(mesMessages.str(), "Corrupt patch\nErreur durant le traitement de la rustine\n");
        EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kAncien);
        EXPECT_TRUE(fs::exists(maRacine / "rustines/outil.bsdiff"));
        EXPECT_EQ(std::distance(fs::directory_iterator(maRacine / "bin"), fs::directory_iterator()), 1);
    }
}

TEST_F(AppliqueurRustinesTest, EmpreintesDeLaRustineEtDuResultat)
{
    EntreeRustine e = EntreeOutil();
    e["sha256_rustine"] = Sha(Texte("autre"));
    EcrisManifeste({e});
    EXPECT_EQ(Lance(), -3);
    EXPECT_EQ(mesMessages.str(),
              "Empreinte de la rustine incorrecte : " + (maRacine / "rustines/outil.bsdiff").string() +
                  "\nErreur durant le traitement de la rustine\n");
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kAncien);
    e = EntreeOutil();
    e["sha256_resultat"] = Sha(kAncien);
    EcrisManifeste({e});
    EXPECT_EQ(Lance(), -3);
    EXPECT_EQ(mesMessages.str(), "Empreinte du résultat incorrecte : " + (maRacine / "bin/outil").string() +
                                     "\nErreur durant le traitement de la rustine\n");
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kAncien);
    // A patch entry without digests is refused too.
    e = EntreeOutil();
    e.erase("sha256_resultat");
    EcrisManifeste({e});
    EXPECT_EQ(Lance(), -3);
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kAncien);
}

TEST_F(AppliqueurRustinesTest, ModeVerification)
{
    EcrisManifeste({EntreeOutil(),
                    {{"action", "supprime_fichier"}, {"chemin", "lisez-moi.txt"}},
                    {{"action", "supprime_bundle"}, {"chemin", "Modules/Vieux.bundle"}}});
    EXPECT_EQ(Lance({"--verifie"}), 0) << mesMessages.str();
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kAncien);
    EXPECT_TRUE(fs::exists(maRacine / "lisez-moi.txt"));
    EXPECT_TRUE(fs::exists(maRacine / "Modules/Vieux.bundle"));
    EXPECT_FALSE(fs::exists(Manifeste()));
    // With cleaning mode too, the bundle goes.
    EcrisManifeste({EntreeOutil(), {{"action", "supprime_bundle"}, {"chemin", "Modules/Vieux.bundle"}}});
    EXPECT_EQ(Lance({"--nettoyage", "--verifie"}), 0);
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kAncien);
    EXPECT_FALSE(fs::exists(maRacine / "Modules/Vieux.bundle"));
}

TEST_F(AppliqueurRustinesTest, BundleSupprimeSeulementEnNettoyage)
{
    EcrisManifeste({{{"action", "supprime_bundle"}, {"chemin", "Modules/Vieux.bundle"}}});
    EXPECT_EQ(Lance(), 0);
    EXPECT_TRUE(fs::exists(maRacine / "Modules/Vieux.bundle/Contents/Info.plist"));
    EcrisManifeste({{{"action", "supprime_bundle"}, {"chemin", "Modules/Vieux.bundle"}}});
    EXPECT_EQ(Lance({"--nettoyage"}), 0);
    EXPECT_FALSE(fs::exists(maRacine / "Modules/Vieux.bundle"));
    EXPECT_TRUE(fs::exists(maRacine / "Modules"));
}

TEST_F(AppliqueurRustinesTest, ModeSilencieuxPasseLesEntreesEnEchec)
{
    EntreeRustine mauvaise = EntreeOutil();
    mauvaise["md5"] = std::string(32, '0');
    EcrisManifeste({{{"chemin", "x"}},
                    {{"action", "supprime_fichier"}},
                    mauvaise,
                    {{"action", "supprime_fichier"}, {"chemin", "../dehors"}},
                    {{"action", "rustine_donnees"}, {"chemin", "bin/absent"}, {"md5", "x"}},
                    EntreeOutil()});
    EXPECT_EQ(Lance({"--silencieux"}), 0);
    EXPECT_EQ(mesMessages.str(),
              "Action non disponible\nChemin non disponible\nErreur le fichier source est "
              "incorrect : " +
                  (maRacine / "bin/outil").string() +
                  "\nChemin hors du dossier : ../dehors\nErreur le fichier source n'est pas "
                  "présent : " +
                  (maRacine / "bin/absent").string() + "\n");
    EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kNouveau);
    // Outside silent mode the first failing entry ends the run.
    EcrisManifeste({{{"chemin", "x"}}, {{"action", "supprime_fichier"}, {"chemin", "lisez-moi.txt"}}});
    EXPECT_EQ(Lance(), -2);
    EXPECT_TRUE(fs::exists(maRacine / "lisez-moi.txt"));
    EXPECT_TRUE(fs::exists(Manifeste()));
}

TEST_F(AppliqueurRustinesTest, CheminsHorsDeLaRacineRefuses)
{
    const fs::path dehors = maRacine.parent_path() / (maRacine.filename().string() + "-dehors");
    Ecris(dehors / "precieux", Texte("ne pas toucher"));
    fs::create_directory_symlink(dehors, maRacine / "lien");
    fs::create_symlink(dehors / "precieux", maRacine / "lien-fichier");
    for (const std::string& chemin :
         std::vector<std::string>{"../" + dehors.filename().string() + "/precieux", (dehors / "precieux").string(),
                                  "lien/precieux", "bin/../lisez-moi.txt", "bin//outil", "./lisez-moi.txt"}) {
        EcrisManifeste({{{"action", "supprime_fichier"}, {"chemin", chemin}}});
        EXPECT_EQ(Lance(), -2) << chemin;
        EntreeRustine e = EntreeOutil();
        e["nom_fichier"] = chemin;
        EcrisManifeste({e});
        EXPECT_EQ(Lance(), -2) << chemin;
        EXPECT_EQ(outils_fichiers::LisOctets(maRacine / "bin/outil"), kAncien);
    }
    // A link named by the manifest is removed itself, never what it points
    // to; a link is never patched.
    EntreeRustine e = EntreeOutil();
    e["chemin"] = "lien-fichier";
    e["md5"] = Md5(Texte("ne pas toucher"));
    EcrisManifeste({e});
    EXPECT_EQ(Lance(), -4);
    EcrisManifeste({{{"action", "supprime_bundle"}, {"chemin", "lien"}},
                    {{"action", "supprime_fichier"}, {"chemin", "lien-fichier"}}});
    EXPECT_EQ(Lance({"--nettoyage"}), 0);
    EXPECT_FALSE(fs::is_symlink(maRacine / "lien"));
    EXPECT_FALSE(fs::is_symlink(maRacine / "lien-fichier"));
    EXPECT_EQ(outils_fichiers::LisOctets(dehors / "precieux"), Texte("ne pas toucher"));
    fs::remove_all(dehors);
}

}  // namespace
