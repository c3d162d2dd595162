#include "base/io/FiltreExterne.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <string>

namespace {

// True when the test process has no child left, finished or not: the filter
// collected its command.
bool AucunEnfant()
{
    int etat = 0;
    return ::waitpid(-1, &etat, WNOHANG) < 0 && errno == ECHILD;
}

struct CasFiltre {
    const char* commande;
    std::string entree;
    bool attendu;
    std::string sortie;  // content of the buffer afterwards
};

TEST(FiltreExterne, ResultatEtTamponSelonLaLongueurDeLaSortie)
{
    const CasFiltre cas[] = {
        {"cat", "bonjour", true, "bonjour"},
        {"tr a-z A-Z", "abc def", true, "ABC DEF"},
        {"cat; echo", "abc", false, "abc"},  // one byte more
        {"head -c 2", "abc", false, "abc"},  // one byte less
        {"commande_introuvable_elvorin", "abc", false, "abc"},
        {"true", "", true, ""},    // n = 0, nothing written
        {"exit 3", "", true, ""},  // status not examined
    };
    for (const auto& c : cas) {
        std::string tampon = c.entree;
        EXPECT_EQ(FiltreExterne(c.commande, tampon.data(), tampon.size()), c.attendu) << c.commande;
        EXPECT_EQ(tampon, c.sortie) << c.commande;
        EXPECT_TRUE(AucunEnfant()) << c.commande;
    }
}

TEST(FiltreExterne, BlocPlusGrandQuUnTubeSansBlocage)
{
    std::string tampon(4 * 1024 * 1024, 'x');
    for (size_t i = 0; i < tampon.size(); ++i) tampon[i] = static_cast<char>('a' + i % 26);
    std::string attendu = tampon;
    for (char& c : attendu) c = static_cast<char>(c - 'a' + 'A');
    EXPECT_TRUE(FiltreExterne("tr a-z A-Z", tampon.data(), tampon.size()));
    EXPECT_EQ(tampon, attendu);
    EXPECT_TRUE(AucunEnfant());
}

TEST(FiltreExterne, CommandeQuiNeLitPasSonEntreeNeTuePasLeProcessus)
{
    // The command leaves at once: writing the rest of the input fails with
    // EPIPE, and the test process must neither die of SIGPIPE nor keep the
    // signal pending.
    std::string tampon(1024 * 1024, 'q');
    EXPECT_FALSE(FiltreExterne("exit 0", tampon.data(), tampon.size()));
    EXPECT_FALSE(FiltreExterne("commande_introuvable_elvorin", tampon.data(), tampon.size()));
    EXPECT_EQ(tampon, std::string(1024 * 1024, 'q'));
    sigset_t enAttente;
    sigemptyset(&enAttente);
    ASSERT_EQ(sigpending(&enAttente), 0);
    EXPECT_EQ(sigismember(&enAttente, SIGPIPE), 0);
    EXPECT_TRUE(AucunEnfant());
}

TEST(FiltreExterne, EcritureRefuseeSignaleeSurLaSortieDErreur)
{
    // The command closes its input and keeps its output open a moment: the
    // rest of the input cannot be written, and the system error is printed
    // after the prefix "FiltreExterne: " (as perror prints it).
    std::string tampon(1024 * 1024, 'q');
    testing::internal::CaptureStderr();
    EXPECT_FALSE(FiltreExterne("exec 0<&-; sleep 1", tampon.data(), tampon.size()));
    std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_NE(erreurs.find("FiltreExterne: : "), std::string::npos) << erreurs;
    EXPECT_EQ(tampon, std::string(1024 * 1024, 'q'));
    EXPECT_TRUE(AucunEnfant());
}

TEST(FiltreExterne, SortieTropLongueArreteLaLecture)
{
    std::string tampon = "abc";
    EXPECT_FALSE(FiltreExterne("yes", tampon.data(), tampon.size()));
    EXPECT_EQ(tampon, "abc");
    EXPECT_TRUE(AucunEnfant());
}

TEST(LanceAvecTubes, DescripteursRendusEtFermesALExecution)
{
    int ecriture = -1;
    int lecture = -1;
    pid_t pid = LanceAvecTubes("cat", &ecriture, &lecture);
    ASSERT_GT(pid, 0);
    ASSERT_GE(ecriture, 0);
    ASSERT_GE(lecture, 0);
    EXPECT_NE(::fcntl(ecriture, F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_NE(::fcntl(lecture, F_GETFD) & FD_CLOEXEC, 0);
    ASSERT_EQ(::write(ecriture, "xy", 2), 2);
    ::close(ecriture);
    char lu[4] = {};
    ssize_t total = 0;
    ssize_t k;
    while ((k = ::read(lecture, lu + total, sizeof lu - 1 - total)) > 0) total += k;
    ::close(lecture);
    EXPECT_EQ(std::string(lu, static_cast<size_t>(total)), "xy");
    int etat = 0;
    ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
    EXPECT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
}

TEST(LanceAvecTubes, SansDescripteursDemandes)
{
    pid_t pid = LanceAvecTubes("exit 4", nullptr, nullptr);
    ASSERT_GT(pid, 0);
    int etat = 0;
    ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
    EXPECT_EQ(WEXITSTATUS(etat), 4);
    EXPECT_LT(LanceAvecTubes(nullptr, nullptr, nullptr), 0);
}

}  // namespace
