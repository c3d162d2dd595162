// A file written whole or not at all: the bytes and the replaced file's
// mode kept, a link kept as a link; a folder without write permission (for
// root too: the file-system identity of "nobody"), a write cut short by the
// file-size limit and a process killed just before the rename all leave the
// old file as it was and no temporary file but the killed one's.
#include "platform/sys/EcritureAtomique.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened reads as an empty text, the same as an empty file.
std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Ecris(const std::string& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary);
    f << octets;
}

// Keeps the permission bits and drops the file type. The structure starts zeroed, so a failed stat
// gives 0.
mode_t Mode(const std::string& chemin)
{
    struct stat s {};
    stat(chemin.c_str(), &s);
    return s.st_mode & 07777;
}

// Sorted because a directory is listed in no set order. Hidden names are included, which is how a
// leftover temporary file is noticed.
std::vector<std::string> Contenu(const std::string& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

class EcritureAtomique : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/ecritureXXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
        fichier = dossier + "/lettre.txt";
    }
    void TearDown() override
    {
        // A test may have taken away write permission on the folder, and without it the entries
        // inside could not be deleted.
        chmod(dossier.c_str(), 0700);
        std::filesystem::remove_all(dossier);
    }
    std::string dossier, fichier;
};

TEST_F(EcritureAtomique, ReplacesTheFileWithTheBytesAndKeepsItsMode)
{
    Ecris(fichier, "ancien texte\n");
    // 0640 differs from the 0644 a new file gets under the common umask 022, so the mode can be
    // seen to come from the replaced file.
    chmod(fichier.c_str(), 0640);
    const std::string nouveau = "Madame,\nJe vous écris à propos de l’été.\n";
    plat::EchecEcriture echec;
    ASSERT_TRUE(plat::EcrisFichierAtomique(fichier, nouveau, &echec));
    EXPECT_EQ(echec.etape, plat::EchecEcriture::Etape::Aucune);
    EXPECT_EQ(Lis(fichier), nouveau);
    EXPECT_EQ(Mode(fichier), 0640u);
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"lettre.txt"}) << "no temporary file is left";
}

TEST_F(EcritureAtomique, ANewFileTakesTheUmask)
{
    // umask returns the former mask, which is put back before the assertions so that a failure
    // cannot leave it changed. With 022, 0666 becomes 0644.
    const mode_t masque = umask(022);
    const bool ok = plat::EcrisFichierAtomique(fichier, "");
    umask(masque);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Lis(fichier), "");
    EXPECT_EQ(Mode(fichier), 0644u);
}

TEST_F(EcritureAtomique, ALinkStaysALinkToTheWrittenFile)
{
    Ecris(fichier, "cible\n");
    const std::string lien = dossier + "/lien.txt";
    // The target is relative, so it has to be resolved from the link's folder and not from the
    // current directory.
    ASSERT_EQ(symlink("lettre.txt", lien.c_str()), 0);
    ASSERT_TRUE(plat::EcrisFichierAtomique(lien, "nouveau\n"));
    // Renaming onto the link's own path would have put a plain file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(lien));
    EXPECT_EQ(Lis(fichier), "nouveau\n");
}

TEST_F(EcritureAtomique, AFolderIsNeverReplaced)
{
    std::filesystem::create_directory(fichier);
    plat::EchecEcriture echec;
    EXPECT_FALSE(plat::EcrisFichierAtomique(fichier, "x", &echec));
    EXPECT_EQ(echec.erreur, EISDIR);
    EXPECT_TRUE(std::filesystem::is_directory(fichier));
}

TEST_F(EcritureAtomique, AFolderWithoutWritePermissionLeavesTheFileAsItWas)
{
    Ecris(fichier, "original\n");
    chmod(fichier.c_str(), 0644);
    // The file itself stays writable by its owner; what is refused is adding an entry to the
    // folder, hence the failure at the creation step.
    chmod(dossier.c_str(), 0555);
    // Root writes anywhere: this thread's file accesses are checked as
    // "nobody"'s meanwhile.
    const bool racine = geteuid() == 0;
    // On Linux setfsuid changes the file access identity of the calling thread only, so the write
    // has to happen on this thread.
    if (racine) setfsuid(65534);
    plat::EchecEcriture echec;
    const bool ok = plat::EcrisFichierAtomique(fichier, "remplacé\n", &echec);
    // Root's identity comes back before the checks and before TearDown, which must change the
    // folder's mode.
    if (racine) setfsuid(0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(echec.etape, plat::EchecEcriture::Etape::Creation);
    EXPECT_EQ(echec.erreur, EACCES);
    EXPECT_EQ(Lis(fichier), "original\n");
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"lettre.txt"});
}

// The process is ended in a child: the file-size limit and the signal
// are the process's.
TEST_F(EcritureAtomique, AWriteCutShortLeavesTheFileAsItWas)
{
    Ecris(fichier, "original\n");
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        // Going over the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, write fails with EFBIG instead.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limite {
            4096, 4096
        };
        setrlimit(RLIMIT_FSIZE, &limite);
        plat::EchecEcriture echec;
        // 100000 bytes against a limit of 4096: the write begins and then cannot finish.
        const bool ok = plat::EcrisFichierAtomique(fichier, std::string(100000, 'a'), &echec);
        // The child reports through its exit code, 0 when all three conditions hold. _exit skips
        // the exit handlers and stream buffers inherited from the parent.
        _exit(!ok && echec.etape == plat::EchecEcriture::Etape::Ecriture && echec.erreur == EFBIG ? 0 : 1);
    }
    int statut = 0;
    // The folder is examined only once the child has ended.
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0) << "the write fails at its step with the system's cause";
    EXPECT_EQ(Lis(fichier), "original\n");
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"lettre.txt"});
}

TEST_F(EcritureAtomique, AProcessKilledBeforeTheRenameLeavesTheFileWhole)
{
    const std::string original = "Monsieur,\nJe vous écris.\n";
    Ecris(fichier, original);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        // Installed after the fork, so the parent keeps no hook. SIGKILL cannot be caught, so no
        // cleanup can run in the child.
        plat::MetsCrochetAvantRenommage([](const std::string&) { raise(SIGKILL); });
        plat::EcrisFichierAtomique(fichier, std::string(200000, 'b'));
        // Reached only if the hook did not end the process; the parent then sees a normal exit and
        // fails the WIFSIGNALED check.
        _exit(3);
    }
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut));
    EXPECT_EQ(WTERMSIG(statut), SIGKILL);
    EXPECT_EQ(Lis(fichier), original);
    // Beside it, only the killed write's temporary file, whole.
    const std::vector<std::string> noms = Contenu(dossier);
    // In sorted order the dot comes before the letters, so the temporary file is first.
    ASSERT_EQ(noms.size(), 2u);
    EXPECT_EQ(noms[1], "lettre.txt");
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(noms[0].rfind(".lettre.txt.", 0), 0u) << noms[0];
    // All the bytes were in the temporary file before the rename, so the final name never stands
    // for a partial text.
    EXPECT_EQ(Lis(dossier + "/" + noms[0]).size(), 200000u);
}

}  // namespace
