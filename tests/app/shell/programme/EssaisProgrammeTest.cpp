// The program elvorin and the test connector, each a process of its own,
// the program given a journal and a host family for the connector's
// signature through its environment: a 'Dico' on a word without a host gets
// its empty reply before the dictionaries open on the word; a 'Corr' from
// the connector opens the corrector on the family's text with its
// detections, and a second 'Corr' opens nothing new. Values the program
// cannot use are refused and it runs all the same.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/shell/programme/LanceConnecteur.h"

extern char** environ;

namespace {

using Horloge = std::chrono::steady_clock;

using essai_programme::Connecteur;

// A journal line: its time and its text.
struct Ligne {
    long long temps = 0;
    std::string texte;
};

class EssaisProgramme : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-essais-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
        journal = dossier + "/journal";
    }
    void TearDown() override
    {
        if (pid > 0) Termine();
        std::filesystem::remove_all(dossier);
    }
    // The program, with the journal and the given family.
    void Lance(const std::string& famille)
    {
        pid_t p = fork();
        ASSERT_GE(p, 0);
        if (p == 0) {
            int nul = ::open("/dev/null", O_WRONLY);
            if (nul >= 0) dup2(nul, STDERR_FILENO);
            setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
            setenv("XDG_CONFIG_HOME", dossier.c_str(), 1);
            setenv("XDG_DATA_HOME", dossier.c_str(), 1);
            setenv("ELVORIN_ESSAI_JOURNAL", journal.c_str(), 1);
            if (!famille.empty()) setenv("ELVORIN_ESSAI_FAMILLE", famille.c_str(), 1);
            execl(ELVORIN_PROGRAMME, "elvorin", static_cast<char*>(nullptr));
            _exit(127);
        }
        pid = p;
        cible = std::to_string(pid);
    }
    // Sends until the program's port is open; the connector's output.
    std::string PremiereRequete(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> tous{cible};
        tous.insert(tous.end(), arguments.begin(), arguments.end());
        std::pair<std::string, int> r;
        const auto fin = Horloge::now() + std::chrono::seconds(60);
        while (Horloge::now() < fin) {
            r = Connecteur(tous);
            if (r.second == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(r.second, 0) << r.first;
        return r.first;
    }
    std::string Requete(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> tous{cible};
        tous.insert(tous.end(), arguments.begin(), arguments.end());
        const std::pair<std::string, int> r = Connecteur(tous);
        EXPECT_EQ(r.second, 0) << r.first;
        return r.first;
    }
    std::vector<Ligne> Journal() const
    {
        std::vector<Ligne> lignes;
        std::ifstream f(journal);
        std::string l;
        while (std::getline(f, l)) {
            const std::size_t espace = l.find(' ');
            if (espace == std::string::npos) continue;
            lignes.push_back(Ligne{std::atoll(l.substr(0, espace).c_str()), l.substr(espace + 1)});
        }
        return lignes;
    }
    // Waits for a journal line starting with the text; its index (-1).
    int AttendsLigne(const std::string& debut, std::chrono::seconds delai = std::chrono::seconds(120)) const
    {
        const auto fin = Horloge::now() + delai;
        while (Horloge::now() < fin) {
            const std::vector<Ligne> lignes = Journal();
            for (std::size_t i = 0; i < lignes.size(); ++i)
                if (lignes[i].texte.rfind(debut, 0) == 0) return static_cast<int>(i);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    int Compte(const std::string& debut) const
    {
        int n = 0;
        for (const Ligne& l : Journal()) n += l.texte.rfind(debut, 0) == 0 ? 1 : 0;
        return n;
    }
    // The index of the first line from `depuis` on starting with the text
    // (-1).
    int Indice(const std::string& debut, int depuis = 0) const
    {
        const std::vector<Ligne> lignes = Journal();
        for (std::size_t i = static_cast<std::size_t>(std::max(depuis, 0)); i < lignes.size(); ++i)
            if (lignes[i].texte.rfind(debut, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    void Termine()
    {
        kill(pid, SIGTERM);
        int statut = 0;
        ASSERT_EQ(waitpid(pid, &statut, 0), pid);
        pid = 0;
        EXPECT_TRUE(WIFEXITED(statut));
        EXPECT_EQ(WEXITSTATUS(statut), 0) << "the requests left the program running and sound";
    }

    std::string dossier;
    std::string journal;
    pid_t pid = 0;
    std::string cible;
};

TEST_F(EssaisProgramme, APlainTextRequestOpensTheDictionariesOnTheWordOfThePreferredLanguage)
{
    Lance("");
    // A C string as the whole request: a version, then a language group
    // whose «%%» stands for one «%».
    EXPECT_EQ(PremiereRequete({"Dico", "----=^412%fr%a%%b%un%deux"}), "erreur 0\nparametres 0\n");
    const int i = AttendsLigne("dictionnaires deux");
    ASSERT_GE(i, 0) << "the dictionaries never opened";
    EXPECT_EQ(Journal()[static_cast<std::size_t>(i)].texte, "dictionnaires deux 1");
    // Another language first: the word of the French group.
    EXPECT_EQ(Requete({"Dico", "----=^312%esp%x%uno%dos%fr%y%trois"}), "erreur 0\nparametres 0\n");
    EXPECT_GE(AttendsLigne("dictionnaires trois", std::chrono::seconds(20)), 0);
    // The application's location record is in its preferences folder.
    EXPECT_TRUE(std::filesystem::exists(dossier + "/elvorin/Préfs générales d’Elvorin"));
    Termine();
}

TEST_F(EssaisProgramme, TheDictionariesOpenOnTheWordAfterTheEmptyReply)
{
    Lance("");
    EXPECT_EQ(PremiereRequete({"Dico", "mot =carnet"}), "erreur 0\nparametres 0\n") << "the reply carries nothing";
    const int i = AttendsLigne("dictionnaires carnet");
    ASSERT_GE(i, 0) << "the dictionaries never opened";
    EXPECT_EQ(Journal()[static_cast<std::size_t>(i)].texte, "dictionnaires carnet 1");
    const int reponse = Indice("reponse Dico");
    ASSERT_GE(reponse, 0);
    EXPECT_LT(reponse, i) << "the handler returned its reply before the dictionaries opened";
    EXPECT_EQ(Compte("dictionnaires carnet"), 1);
    // Another word: shown after its own reply.
    EXPECT_EQ(Requete({"Dico", "mot =zibroulette"}), "erreur 0\nparametres 0\n");
    const int j = AttendsLigne("dictionnaires zibroulette", std::chrono::seconds(20));
    ASSERT_GE(j, 0);
    const int seconde = Indice("reponse Dico", reponse + 1);
    ASSERT_GE(seconde, 0);
    EXPECT_LT(seconde, j);
    EXPECT_GT(seconde, i);
    Termine();
}

TEST_F(EssaisProgramme, TwoCorrFromTheTestFamilyOpenOneCorrectorOnItsText)
{
    Lance("ECnx=" + std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
    EXPECT_EQ(PremiereRequete({"Corr"}), "erreur 0\nparametres 0\n");
    ASSERT_GE(Indice("famille ECnx"), 0) << "the family was registered";
    // The corrector on the family's text: the sample's four detections.
    const int fini = AttendsLigne("etat correcteurs=1 ouverts=1 texteurs=1 fins=1 detections=");
    ASSERT_GE(fini, 0) << "the corrector never finished its analysis";
    EXPECT_EQ(Journal()[static_cast<std::size_t>(fini)].texte,
              "etat correcteurs=1 ouverts=1 texteurs=1 fins=1 detections=27-28/7 42-47/7 57-62/7 73-85/4");
    // Built while the event was handled, run on the next turn, after the
    // reply went back.
    const int construit = Indice("famille agent 1 essai");
    const int reponse = Indice("reponse Corr");
    const int commande = Indice("famille commande 1 agent 1");
    ASSERT_GE(construit, 0);
    ASSERT_GE(commande, 0);
    EXPECT_LT(construit, reponse);
    EXPECT_LT(reponse, commande);
    // A second 'Corr': the command runs on the same agent, nothing is built
    // and no corrector opens.
    EXPECT_EQ(Requete({"Corr"}), "erreur 0\nparametres 0\n");
    const auto fin = Horloge::now() + std::chrono::seconds(20);
    while (Horloge::now() < fin && Compte("famille commande") < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(Compte("famille commande 1 agent 1"), 2) << "the second 'Corr' ran on the first agent";
    // A few turns of the program's state lines.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(Compte("famille agent"), 1) << "no second agent";
    EXPECT_EQ(Compte("etat correcteurs=2"), 0);
    EXPECT_EQ(Compte("etat correcteurs=1 ouverts=2"), 0);
    EXPECT_EQ(Compte("etat correcteurs=0"), 0) << "the corrector stayed";
    Termine();
}

TEST_F(EssaisProgramme, AFamilyThatCannotBeUsedIsRefusedAndTheProgramRuns)
{
    // No text: the family is refused, the connector is an unknown host (a
    // 'Corr' answered at once, nothing built).
    Lance("ECnx=" + dossier + "/absent.txt");
    EXPECT_EQ(PremiereRequete({"Corr"}), "erreur 0\nparametres 0\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(Compte("famille"), 0);
    EXPECT_EQ(Compte("etat correcteurs=1"), 0);
    Termine();
    // A signature that has its family already (a browser's) is never
    // replaced, nor a malformed value.
    for (const std::string& valeur : {std::string("rimZ=") + ELVORIN_SOURCES_ESSAI + "/exemples/texte.txt",
                                      std::string("ECnx"), std::string("EC\x01x=/dev/null")}) {
        std::filesystem::remove(journal);
        Lance(valeur);
        PremiereRequete({"Dico", "mot =carnet"});
        ASSERT_GE(AttendsLigne("dictionnaires carnet"), 0);
        EXPECT_EQ(Compte("famille"), 0) << valeur;
        Termine();
    }
}

}  // namespace
