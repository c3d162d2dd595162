// The program elvorin on a file, without a display: --svg writes the
// corrector window's picture with the four underlines of the example text
// and leaves the file as it was; a file that cannot be read, a window that
// cannot open and bad usage each end with 2 and a message naming the cause.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Resultat {
    int code = -1;
    std::string erreurs;
};

std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the program without a display, its settings in a folder of its own,
// on the build's lexicon named by ELVORIN_DATA (`donnees` null), or with
// ELVORIN_DATA set to `donnees` (empty: not set at all).
Resultat Lance(const std::vector<std::string>& arguments, const char* donnees = nullptr)
{
    char modele[] = "/tmp/elvorin-fichier-XXXXXX";
    if (mkdtemp(modele) == nullptr) return {};
    const std::string dossier = modele;
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 || v.rfind("XDG_", 0) == 0 ||
            v.rfind("ELVORIN_DATA=", 0) == 0)
            continue;
        env.push_back(v);
    }
    env.push_back("XDG_CONFIG_HOME=" + dossier);
    env.push_back("XDG_DATA_HOME=" + dossier);
    if (donnees == nullptr)
        env.push_back(std::string("ELVORIN_DATA=") + ELVORIN_DONNEES_COMPILEES_TEST);
    else if (*donnees != 0)
        env.push_back(std::string("ELVORIN_DATA=") + donnees);
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> tous{ELVORIN_PROGRAMME};
    tous.insert(tous.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : tous) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string journal = dossier + "/erreurs.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Resultat r;
    if (posix_spawn(&pid, ELVORIN_PROGRAMME, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int statut = 0;
        if (waitpid(pid, &statut, 0) == pid && WIFEXITED(statut)) r.code = WEXITSTATUS(statut);
    }
    posix_spawn_file_actions_destroy(&actions);
    r.erreurs = Lis(journal);
    std::filesystem::remove_all(dossier);
    return r;
}

const std::string kExemple = std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt";

}  // namespace

TEST(ProgrammeFichier, SvgDessineLesQuatreSoulignesDuTexteSansLeChanger)
{
    const std::string avant = Lis(kExemple);
    const std::string sortie = std::filesystem::temp_directory_path() / "elvorin-fichier-correcteur.svg";
    std::filesystem::remove(sortie);
    const Resultat r = Lance({"--svg", sortie, kExemple});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string svg = Lis(sortie);
    EXPECT_NE(svg.find("zibroulettes"), std::string::npos) << "the text is drawn";
    size_t rouges = 0;
    for (size_t p = svg.find("stroke=\"rgb(222,0,0)\""); p != std::string::npos;
         p = svg.find("stroke=\"rgb(222,0,0)\"", p + 1))
        ++rouges;
    EXPECT_EQ(rouges, 4u) << "«a», «10 pm», «19ème» and «zibroulettes»";
    EXPECT_EQ(Lis(kExemple), avant) << "the file is never written";
    std::filesystem::remove(sortie);
}

// Without ELVORIN_DATA the program finds the lexicon the build compiled, as
// the check program does; a folder named by ELVORIN_DATA is the one read,
// even when it holds no lexicon (the run then ends with 2).
TEST(ProgrammeFichier, SansElvorinDataLeProgrammeTrouveLeLexiqueDeLaConstruction)
{
    const std::string sortie = std::filesystem::temp_directory_path() / "elvorin-fichier-sans-data.svg";
    std::filesystem::remove(sortie);
    const Resultat r = Lance({"--svg", sortie, kExemple}, "");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(Lis(sortie).find("zibroulettes"), std::string::npos) << "the corrector opened on the text";
    std::filesystem::remove(sortie);

    const std::string vide = std::filesystem::temp_directory_path() / "elvorin-fichier-data-vide";
    std::filesystem::create_directories(vide);
    const Resultat sansLexique = Lance({"--svg", sortie, kExemple}, vide.c_str());
    EXPECT_EQ(sansLexique.code, 2) << sansLexique.erreurs;
    EXPECT_FALSE(std::filesystem::exists(sortie));
    std::filesystem::remove_all(vide);
}

// A letter of several paragraphs: each paragraph starts a line of its own
// in the picture, never joined to the one before.
TEST(ProgrammeFichier, SvgDUneLettreGardeSesParagraphesSurLeursLignes)
{
    const std::string sortie = std::filesystem::temp_directory_path() / "elvorin-fichier-lettre.svg";
    std::filesystem::remove(sortie);
    const Resultat r = Lance({"--svg", sortie, std::string(ELVORIN_SOURCES_ESSAI) + "/tests/data/textes/lettre.txt"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string svg = Lis(sortie);
    EXPECT_NE(svg.find(">Monsieur Durand,</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">Je vous \u00e9cris pour"), std::string::npos);
    EXPECT_EQ(svg.find("Durand,Je"), std::string::npos);
    EXPECT_NE(svg.find(">Marie Lef\u00e8vre</text>"), std::string::npos);
    std::filesystem::remove(sortie);
}

// A letter in Windows Latin 1 (not UTF-8) opens as a document read in that
// encoding: its accented words are drawn as written, and the file is left
// as it was.
TEST(ProgrammeFichier, SvgDUnTexteLatin1MontreSesAccents)
{
    const std::string fichier = std::filesystem::temp_directory_path() / "elvorin-fichier-latin1.txt";
    const std::string octets =
        "Le caf\xE9 est tr\xE8s bon.\nIl \xE9"
        "crit \xE0 sa s\x9C"
        "ur.\n";
    std::ofstream(fichier, std::ios::binary) << octets;
    const std::string sortie = std::filesystem::temp_directory_path() / "elvorin-fichier-latin1.svg";
    std::filesystem::remove(sortie);
    const Resultat r = Lance({"--svg", sortie, fichier});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string svg = Lis(sortie);
    EXPECT_NE(svg.find("Le caf\u00e9 est tr\u00e8s bon."), std::string::npos) << svg;
    EXPECT_NE(svg.find("Il \u00e9crit \u00e0 sa s\u0153ur."), std::string::npos);
    EXPECT_EQ(Lis(fichier), octets);
    std::filesystem::remove(sortie);
    std::filesystem::remove(fichier);
}

TEST(ProgrammeFichier, UneErreurDeLectureOuDAffichageSortAvec2EnNommantLaCause)
{
    const std::string dossier = std::filesystem::temp_directory_path() / "elvorin-fichier-cas";
    std::filesystem::create_directories(dossier);
    std::ofstream(dossier + "/utf16.txt", std::ios::binary) << "\xFF\xFE"
                                                            << "a";
    std::ofstream(dossier + "/mauvais.txt", std::ios::binary) << "ab\xC3";
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cas[] = {
        {{"/nulle/part/texte.txt"}, "impossible de lire « /nulle/part/texte.txt » : fichier introuvable"},
        {{dossier}, "c’est un dossier"},
        {{dossier + "/utf16.txt"}, "est codé en UTF-16"},
        // Not UTF-8: read as Windows Latin 1, it reaches the window, which
        // cannot open here.
        {{dossier + "/mauvais.txt"}, "la fenêtre ne peut pas s’ouvrir"},
        {{"--svg", "/tmp/x.svg", "/nulle/part/texte.txt"}, "fichier introuvable"},
        {{kExemple}, "la fenêtre ne peut pas s’ouvrir"},
        {{"--svg"}, "--svg demande le fichier SORTIE.svg"},
        {{"--inconnue", kExemple}, "option inconnue « --inconnue »"},
        // The background start of the agent's launch goes without a file.
        {{"--arriere-plan", kExemple}, "--arriere-plan va sans FICHIER"},
        {{"--arriere-plan", "--dictionnaires", "maison"}, "--arriere-plan va sans FICHIER, --dictionnaires ni --svg"},
    };
    for (const auto& c : cas) {
        const Resultat r = Lance(c.arguments);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
        EXPECT_EQ(r.erreurs.rfind("elvorin : ", 0), 0u) << r.erreurs;
    }
    std::filesystem::remove_all(dossier);
}

// A text the corrector never gets (an empty file: the corrector says it got
// no text and opens no window) ends the headless run with 2 rather than
// waiting for a picture that never comes.
TEST(ProgrammeFichier, SvgSurUnTexteQueLeCorrecteurNeRecoitPasSortAvec2)
{
    const std::string vide = std::filesystem::temp_directory_path() / "elvorin-fichier-vide.txt";
    std::ofstream(vide, std::ios::binary).close();
    const std::string sortie = std::filesystem::temp_directory_path() / "elvorin-fichier-vide.svg";
    std::filesystem::remove(sortie);
    const Resultat r = Lance({"--svg", sortie, vide});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.erreurs.find("elvorin : le correcteur ne s’est pas ouvert sur « " + vide + " »"), std::string::npos)
        << r.erreurs;
    EXPECT_FALSE(std::filesystem::exists(sortie));
    std::filesystem::remove(vide);
}

// The visual dictionary's work opened from the command line on the
// installed data, which hold no illustration: its tab shows the header of
// none for the word, the word set apart, followed by its category.
TEST(ProgrammeFichier, SvgDuDictionnaireVisuelSansIllustration)
{
    const std::string sortie = std::filesystem::temp_directory_path() / "elvorin-dictionnaire-visuel.svg";
    std::filesystem::remove(sortie);
    const Resultat r = Lance({"--svg", sortie, "--dictionnaires", "--ouvrage", "12", "chat"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string svg = Lis(sortie);
    EXPECT_NE(svg.find(">Illustrations<"), std::string::npos) << "the work in the list";
    const size_t entete = svg.find(">Aucune illustration pour <");
    ASSERT_NE(entete, std::string::npos) << svg;
    const size_t mot = svg.find(">chat<", entete);
    ASSERT_NE(mot, std::string::npos);
    // The word in bold italics; the category after it never.
    const size_t debutMot = svg.rfind("<text", mot);
    EXPECT_NE(svg.substr(debutMot, mot - debutMot).find("font-weight=\"bold\""), std::string::npos);
    const size_t categorie = svg.find(">, ", mot);
    ASSERT_NE(categorie, std::string::npos) << "the category after the word";
    const size_t debutCategorie = svg.rfind("<text", categorie);
    EXPECT_EQ(svg.substr(debutCategorie, categorie - debutCategorie).find("font-weight"), std::string::npos);
    std::filesystem::remove(sortie);
}

// The dictionaries window on a word, headless: its picture holds the list
// of works; a missing word or a work out of range is a usage error.
TEST(ProgrammeFichier, SvgDesDictionnairesSurUnMotEtSesErreursDUsage)
{
    const std::string sortie = std::filesystem::temp_directory_path() / "elvorin-dictionnaires.svg";
    std::filesystem::remove(sortie);
    const Resultat r = Lance({"--svg", sortie, "--dictionnaires", "--ouvrage", "2", "maison"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string svg = Lis(sortie);
    for (const char* ouvrage : {"Définitions", "Synonymes", "Anagrammes", "Conjugaison"})
        EXPECT_NE(svg.find(ouvrage), std::string::npos) << ouvrage;
    std::filesystem::remove(sortie);
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cas[] = {
        {{"--dictionnaires"}, "--dictionnaires demande un MOT"},
        {{"--ouvrage", "3", "maison"}, "--ouvrage va avec --dictionnaires"},
        {{"--dictionnaires", "--ouvrage", "0", "maison"}, "--ouvrage demande un numéro"},
        {{"--dictionnaires", "--ouvrage", "2x", "maison"}, "--ouvrage demande un numéro"},
    };
    for (const auto& c : cas) {
        const Resultat e = Lance(c.arguments);
        EXPECT_EQ(e.code, 2) << c.message;
        EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
    }
}

// The guides window at rule 716, headless: its picture holds the list of
// guides, the outline of «Rédaction» and the article; a search text opens
// it too; with --dictionnaires it is a usage error.
TEST(ProgrammeFichier, SvgDesGuidesALaRegle716)
{
    const std::string sortie = std::filesystem::temp_directory_path() / "elvorin-guides.svg";
    std::filesystem::remove(sortie);
    const Resultat r = Lance({"--svg", sortie, "--guides", "716"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string svg = Lis(sortie);
    for (const char* texte : {"Orthographe", "Rédaction", "cadran"})
        EXPECT_NE(svg.find(texte), std::string::npos) << texte;
    std::filesystem::remove(sortie);
    const Resultat recherche = Lance({"--svg", sortie, "--guides", "heure"});
    EXPECT_EQ(recherche.code, 0) << recherche.erreurs;
    std::filesystem::remove(sortie);
    const Resultat e = Lance({"--guides", "--dictionnaires", "maison"});
    EXPECT_EQ(e.code, 2);
    EXPECT_NE(e.erreurs.find("--guides va sans --dictionnaires ni --dico-perso"), std::string::npos) << e.erreurs;
}

// The personal dictionary window, headless, with a word to add: its picture
// shows the word in the list and in its written form; with --dictionnaires
// it is a usage error.
TEST(ProgrammeFichier, SvgDuDictionnairePersonnelAvecUnMotAjoute)
{
    const std::string sortie = std::filesystem::temp_directory_path() / "elvorin-dico-perso.svg";
    std::filesystem::remove(sortie);
    const Resultat r = Lance({"--svg", sortie, "--dico-perso", "zibroulette"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string svg = Lis(sortie);
    for (const char* texte : {"Nouveau mot :", "Ajouter", "zibroulette", "Nom commun", "Supprimer", "Fermer"})
        EXPECT_NE(svg.find(texte), std::string::npos) << texte;
    std::filesystem::remove(sortie);
    const Resultat e = Lance({"--dico-perso", "--dictionnaires", "maison"});
    EXPECT_EQ(e.code, 2);
    EXPECT_NE(e.erreurs.find("--dico-perso va sans --dictionnaires"), std::string::npos) << e.erreurs;
}
