// The shared log, the error numbers and the data folder.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <thread>
#include <vector>

#include "integration/trousse/IAErreur.h"
#include "integration/trousse/IAGestionRessources.h"
#include "integration/trousse/IAUtilisateurReel.h"
#include "platform/sys/Dossiers.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
namespace fs = std::filesystem;

// Checks the shared log from inside the test process and from a child program started under
// another name, then the archiving of error numbers, the lookup of installed data and the choice
// of the real user. The log object and the data folder setting are shared by the whole process, so
// a test that redirects them puts them back before it ends. The log tests read the file back as
// text and compare whole lines, head included.
class JournalPartage : public AvecMaison {
protected:
    // Runs the test program under another name, as a program of the
    // integration side, to write one line.
    int LigneDuProgramme(const std::string& nom, const std::string& message)
    {
        const std::string lien = Chemin(nom);
        fs::create_symlink(ELVORIN_ESSAI_INTEGRATION, lien);
        // The single quotes are for the shell, so neither the path nor the message may contain
        // one. The value returned is the raw status of system(), which is 0 only when the program
        // ran and exited with 0.
        const std::string commande = "'" + lien + "' journal '" + message + "'";
        return std::system(commande.c_str());
    }
};

TEST_F(JournalPartage, PremiereLigneDUnProcessusNeufCreeLeFichier)
{
    // The program writes to the real user's state folder, which the test's
    // environment gives.
    outils_fichiers::VariableTemporaire etatDuProgramme("XDG_STATE_HOME", Chemin("etat-programme").c_str());
    const std::string fichier = Chemin("etat-programme/elvorin/integrateurapp.log");
    // The file must not exist yet, otherwise the mode checked below would be that of an older
    // file.
    ASSERT_FALSE(fs::exists(fichier));
    // The child inherits this mask. Creation with 0644 alone would end as 0600 under 077, so the
    // mode has to be set apart from the creation.
    const mode_t ancien = ::umask(077);  // the file is readable whatever the umask
    const int statut = LigneDuProgramme("Integrateur", "Recherche des applications");
    ::umask(ancien);
    ASSERT_EQ(statut, 0);
    struct stat st {};
    ASSERT_EQ(::stat(fichier.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(st.st_uid, ::getuid());
    const std::string contenu = outils_fichiers::LisFichier(fichier);
    // regex_match has to cover the whole content, so a second line or any stray text fails as
    // well.
    EXPECT_TRUE(std::regex_match(contenu, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\[Integrateur\\] "
                                                     "Recherche des applications\n")))
        << contenu;
}

TEST_F(JournalPartage, ErreurStandardAuLieuDuFichier)
{
    integ::IALog_& log = integ::IALog_::Partagee();
    // Makes sure the file exists before its size is taken, since file_size throws on a missing
    // one.
    log.Log("avant");
    const auto taille = fs::file_size(journal);
    log.MetsEcritSurStdErr(true);
    ::testing::internal::CaptureStderr();
    log.Log("sur l'erreur standard");
    const std::string erreur = ::testing::internal::GetCapturedStderr();
    // The log object is shared, so the switch must not stay on for later tests.
    log.MetsEcritSurStdErr(false);
    EXPECT_EQ(fs::file_size(journal), taille);
    EXPECT_NE(erreur.find("] sur l'erreur standard\n"), std::string::npos) << erreur;
}

TEST_F(JournalPartage, LignesEntieresDePlusieursFils)
{
    // Eight threads write at once without a lock: every line arrives whole.
    std::vector<std::thread> fils;
    const std::string longue(3000, 'z');
    for (int f = 0; f < 8; ++f) {
        // The number f is captured by value because the loop goes on changing it. The long text
        // can be captured by reference because the threads are joined before it goes out of scope.
        fils.emplace_back([f, &longue] {
            for (int i = 0; i < 200; ++i) integ::IALog_::Partagee().Log("fil " + std::to_string(f) + " " + longue);
        });
    }
    for (auto& t : fils) t.join();
    const std::string contenu = Journal();
    size_t lignes = 0, debut = 0;
    const std::regex tete("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\[[^\\]]*\\] fil [0-7] ");
    // Each round takes the text up to the next newline. A last piece without a newline is not
    // counted and would show in the total.
    for (size_t fin; (fin = contenu.find('\n', debut)) != std::string::npos; debut = fin + 1) {
        ++lignes;
        const std::string l = contenu.substr(debut, fin - debut);
        // An ASSERT, because the subtractions below would wrap round on a line shorter than the
        // long text.
        ASSERT_GT(l.size(), longue.size()) << "ligne " << lignes;
        EXPECT_EQ(l.substr(l.size() - longue.size()), longue) << "ligne " << lignes;
        EXPECT_TRUE(std::regex_match(l.substr(0, l.size() - longue.size()), tete)) << "ligne " << lignes;
    }
    // 8 threads times 200 lines. Lines lost, split or joined would change the total or fail the
    // checks above.
    EXPECT_EQ(lignes, 1600u);
}

TEST_F(JournalPartage, FichierImpossibleLaLigneEstPerdue)
{
    integ::IALog_& log = integ::IALog_::Partagee();
    // The path is set first; the plain file made next at «absent» then keeps any folder from being
    // created there.
    log.MetsChemin(Chemin("absent/dossier-fichier"));
    Fichier("absent");  // a file where the folder should be
    log.Log("perdue");  // nothing to check but that nothing breaks
    log.MetsChemin(journal);
    log.Log("retrouvee");
    EXPECT_NE(Journal().find("] retrouvee\n"), std::string::npos);
    // The lost line is not held back and written once the path works again.
    EXPECT_EQ(Journal().find("perdue"), std::string::npos);
}

TEST(IAErreur, ArchiveeSousSesDeuxFormes)
{
    // 255 is the largest number that fits in eight bits.
    for (std::int32_t no : {0, 1, 2, 3, 4, 255}) {
        const integ::IAErreur erreur = integ::IAErreur::ErreurAvecNo(no);
        plat::ArchiveCles cles;
        erreur.Archive(cles);
        const auto relue = integ::IAErreur::DepuisArchive(*plat::ArchiveCles::DepuisDonnees(cles.EnDonnees()));
        ASSERT_TRUE(relue);
        EXPECT_EQ(relue->No(), no);
        plat::ArchiveSequentielle seq;
        erreur.EcrisSequentiel(seq);
        plat::LectureArchiveSequentielle lecture(seq.Donnees());
        const auto lue = integ::IAErreur::LisSequentiel(lecture);
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->No(), no);
        // The reader must have used up exactly what was written; bytes left over would shift
        // whatever follows in a longer archive.
        EXPECT_TRUE(lecture.EstTerminee());
    }
    // The number is kept on eight bits.
    EXPECT_EQ(integ::IAErreur::ErreurAvecNo(258).No(), 2);
    // An archive without the error's key gives no error object, rather than one with number 0.
    EXPECT_FALSE(integ::IAErreur::DepuisArchive(plat::ArchiveCles()));
}

TEST_F(JournalPartage, DossierDeDonneesEtSesVariables)
{
    // Holds for the whole process and is emptied again at the end of the test.
    plat::MetsDossierDonneesInstallees(Chemin("installe"));
    const integ::IAGestionRessources& r = integ::IAGestionRessources::Partagee();
    EXPECT_EQ(r.Chemin(), Chemin("installe") + "/Integration/Donnees");
    EXPECT_EQ(r.CheminPourRessource("elvorin.xpi"), Chemin("installe") + "/Integration/Donnees/elvorin.xpi");
    const plat::ValeurPref variables = r.Variables();
    ASSERT_EQ(variables.DonneDictionnaire().size(), 1u);
    EXPECT_EQ(variables.Cherche("D")->DonneChaine(), r.Chemin());

    // Equivalent: both there with the same bytes.
    Fichier("installe/Integration/Donnees/elvorin.xpi", "paquet 1");
    const std::string pareil = Fichier("copie/elvorin.xpi", "paquet 1");
    const std::string autre = Fichier("autre/elvorin.xpi", "paquet 2");
    EXPECT_TRUE(r.RessourceEstEquivalent("elvorin.xpi", pareil));
    EXPECT_FALSE(r.RessourceEstEquivalent("elvorin.xpi", autre));
    EXPECT_FALSE(r.RessourceEstEquivalent("elvorin.xpi", Chemin("absent.xpi")));
    // Missing on either side means not equivalent, whichever of the two files is absent.
    EXPECT_FALSE(r.RessourceEstEquivalent("absent.xpi", pareil));
    plat::MetsDossierDonneesInstallees("");
}

TEST(IAUtilisateurReel, SudoPuisPkexecPuisLUtilisateurReel)
{
    {
        // Both are set, so the value 501 shows which one comes first.
        outils_fichiers::VariableTemporaire sudo("SUDO_UID", "501");
        outils_fichiers::VariableTemporaire pkexec("PKEXEC_UID", "502");
        EXPECT_EQ(integ::IAUtilisateurReel(), 501u);
    }
    {
        outils_fichiers::VariableTemporaire sudo("SUDO_UID", nullptr);
        outils_fichiers::VariableTemporaire pkexec("PKEXEC_UID", "502");
        EXPECT_EQ(integ::IAUtilisateurReel(), 502u);
    }
    // Text that is no number is passed over like a missing variable, and with no second variable
    // the process's own user is left.
    outils_fichiers::VariableTemporaire sudo("SUDO_UID", "pas un nombre");
    outils_fichiers::VariableTemporaire pkexec("PKEXEC_UID", nullptr);
    EXPECT_EQ(integ::IAUtilisateurReel(), ::getuid());
}

}  // namespace
