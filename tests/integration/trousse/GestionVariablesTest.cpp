// Variables substituted into the descriptions' texts, and path patterns
// resolved into the paths they name, on temporary trees.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using integ::ChaineSelonVariables;
using integ::CorrespondMotif;
using integ::TrouveCheminSelonExpReg;
using integ::TrouveCheminsSelonExpReg;
using plat::ValeurPref;
namespace fs = std::filesystem;

ValeurPref Variables(std::initializer_list<std::pair<const char*, ValeurPref>> entrees)
{
    ValeurPref v = ValeurPref::DeDictionnaire();
    for (const auto& [cle, valeur] : entrees) v.Ajoute(cle, valeur);
    return v;
}

TEST(GestionVariables, Substitution)
{
    const ValeurPref vide = ValeurPref::DeDictionnaire();
    const ValeurPref app = Variables({{"CHEMIN_APP", ValeurPref::Chaine("/usr/lib/libreoffice")},
                                      {"D", ValeurPref::Chaine("/donnees")},
                                      {"N", ValeurPref::Entier(3)}});
    // Each variable in the order it was given; a later one is replaced in an
    // earlier one's value, an earlier one not in a later one's.
    const ValeurPref enchaines = Variables({{"A", ValeurPref::Chaine("${B}/a")}, {"B", ValeurPref::Chaine("${A}/b")}});
    struct Cas {
        const char* texte;
        const ValeurPref& variables;
        const char* attendu;
    } cas[] = {
        {"${CHEMIN_APP}/program/unopkg", vide, "${CHEMIN_APP}/program/unopkg"},
        {"${CHEMIN_APP}/program/unopkg", app, "/usr/lib/libreoffice/program/unopkg"},
        {"${D}/x ${D}/y", app, "/donnees/x /donnees/y"},
        {"${INCONNUE} ${d} $D {D}", app, "${INCONNUE} ${d} $D {D}"},
        {"${N}", app, "${N}"},  // a value that is not a string replaces nothing
        {"${A}", enchaines, "${A}/b/a"},
        {"${B}", enchaines, "${A}/b"},
        {"", app, ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(ChaineSelonVariables(c.texte, c.variables), c.attendu) << c.texte;
}

TEST(GestionVariables, TableauxEtDictionnaires)
{
    const ValeurPref v = Variables({{"D", ValeurPref::Chaine("/d")}});
    const ValeurPref tableau =
        ValeurPref::DeTableau({ValeurPref::Chaine("${D}/a"), ValeurPref::Entier(7), ValeurPref::Chaine("b")});
    EXPECT_EQ(integ::ArraySelonVariables(tableau, v),
              ValeurPref::DeTableau({ValeurPref::Chaine("/d/a"), ValeurPref::Chaine("b")}));
    const ValeurPref dico = Variables({{"chemin", ValeurPref::Chaine("${D}/p")},
                                       {"nombre", ValeurPref::Reel(1.5)},
                                       {"vide", ValeurPref::Chaine("")}});
    const ValeurPref resultat = integ::DictSelonVariables(dico, v);
    ASSERT_TRUE(resultat.EstDictionnaire());
    EXPECT_EQ(resultat, Variables({{"chemin", ValeurPref::Chaine("/d/p")}, {"vide", ValeurPref::Chaine("")}}));
    // Neither an array nor a dictionary: an empty one of the kind asked.
    EXPECT_EQ(integ::ArraySelonVariables(ValeurPref::Chaine("x"), v), ValeurPref::DeTableau());
    EXPECT_EQ(integ::DictSelonVariables(ValeurPref::Chaine("x"), v), ValeurPref::DeDictionnaire());
}

TEST(GestionVariables, CorrespondanceDesMotifs)
{
    struct Cas {
        const char* motif;
        const char* chemin;
        bool attendu;
    } cas[] = {
        {"*", "profil.default", true},
        {"*", "profil.default/extensions", false},  // a single star at the end: one component
        {"**", "a/b/c", true},
        {"*/extensions", "p/extensions", true},
        {"*/extensions", "p/q/extensions", true},  // a star before «/» tries every later «/»
        {"*/extensions", "p/extensionsx", false},
        {"*.xpi", "connecteur.xpi", true},
        {"*.xpi", "a/connecteur.xpi", false},  // a star before another character stays in a component
        {"**/connecteur@elvorin.fr.xpi", "connecteur@elvorin.fr.xpi", false},
        {"**/connecteur@elvorin.fr.xpi", "a/connecteur@elvorin.fr.xpi", true},
        {"**/connecteur@elvorin.fr.xpi", "a/b/connecteur@elvorin.fr.xpi", true},
        {"**/connecteur*.xpi", "a/b/connecteur-2.xpi", true},
        {"**/connecteur*.xpi", "a/b/connecteur/2.xpi", false},
        {"a*b", "ab", true},
        {"a*b", "axxb", true},
        {"a*b", "axxbc", false},
        {"a*", "a", false},  // the star at the end of the path has nothing to take
        {"abc", "abc", true},
        {"abc", "abd", false},
        {"", "", true},
        {"*b*", "ab", false},
        {"*b*", "abc", true},
    };
    for (const Cas& c : cas) EXPECT_EQ(CorrespondMotif(c.motif, c.chemin), c.attendu) << c.motif << " / " << c.chemin;
}

TEST(GestionVariables, BeaucoupDEtoilesRestentBornees)
{
    // Twenty stars against a long path that fails at its end: each try from
    // a place is made once.
    std::string motif;
    for (int i = 0; i < 20; ++i) motif += "**a";
    motif += "z";
    EXPECT_FALSE(CorrespondMotif(motif, std::string(400, 'a')));
}

class Motifs : public AvecMaison {};

TEST_F(Motifs, SansEtoileOuSansBase)
{
    const std::string absent = Chemin("n/existe/pas");
    EXPECT_EQ(TrouveCheminsSelonExpReg(absent), std::vector<std::string>{absent});
    EXPECT_EQ(TrouveCheminSelonExpReg(absent), absent);
    EXPECT_TRUE(TrouveCheminsSelonExpReg(Chemin("absent/*")).empty());
    EXPECT_FALSE(TrouveCheminSelonExpReg(Chemin("absent/*")));
    // The «..» of a pattern without star are removed, and no folder is
    // ascended (nothing was matched).
    EXPECT_EQ(TrouveCheminSelonExpReg(Chemin("a/b/..")), Chemin("a/b"));
    EXPECT_TRUE(TrouveCheminsSelonExpReg("").empty());
}

TEST_F(Motifs, EtoilesDoublesEtRemontees)
{
    const std::string direct = Fichier("ext/connecteur@elvorin.fr.xpi");
    const std::string un = Fichier("ext/a/connecteur@elvorin.fr.xpi");
    const std::string deux = Fichier("ext/a/b/connecteur@elvorin.fr.xpi");
    Fichier("ext/a/autre.xpi");
    std::vector<std::string> trouves = TrouveCheminsSelonExpReg(Chemin("ext/**/connecteur@elvorin.fr.xpi"));
    std::sort(trouves.begin(), trouves.end());
    EXPECT_EQ(trouves, (std::vector<std::string>{deux, un}));
    EXPECT_EQ(std::count(trouves.begin(), trouves.end(), direct), 0);

    // One «..»: a matched file stands for its folder, which is then
    // ascended; a matched folder is ascended once.
    Dossier("ext2/paquet/chrome");
    Fichier("ext2/paquet/chrome/elvorin.jar");
    EXPECT_EQ(TrouveCheminSelonExpReg(Chemin("ext2/**/elvorin.jar/..")), Chemin("ext2/paquet"));
    EXPECT_EQ(TrouveCheminSelonExpReg(Chemin("ext2/*/chrome/..")), Chemin("ext2/paquet"));
    EXPECT_EQ(TrouveCheminSelonExpReg(Chemin("ext2/*/chrome/../..")), Chemin("ext2"));
    // A trailing slash names folders only.
    Fichier("ext2/notes.txt");
    EXPECT_EQ(TrouveCheminsSelonExpReg(Chemin("ext2/*")).size(), 2u);
    EXPECT_EQ(TrouveCheminsSelonExpReg(Chemin("ext2/*/")), std::vector<std::string>{Chemin("ext2/paquet")});
}

TEST_F(Motifs, LiensSymboliquesNonSuivis)
{
    Fichier("arbre/dossier/f.xpi");
    // A link back to the tree's top: followed, the walk would never end.
    ASSERT_EQ(::symlink(Chemin("arbre").c_str(), Chemin("arbre/dossier/boucle").c_str()), 0);
    const std::vector<std::string> trouves = TrouveCheminsSelonExpReg(Chemin("arbre/**/*.xpi"));
    EXPECT_EQ(trouves, std::vector<std::string>{Chemin("arbre/dossier/f.xpi")});
}

TEST_F(Motifs, ParcoursBorneParSonNombreDEntrees)
{
    // One more entry than a walk lists: it stops, says so, and keeps what it
    // found before.
    const std::string dossier = Dossier("vaste");
    Fichier("vaste/000-premier.xpi");
    for (std::size_t i = 0; i < integ::kMaxEntreesListees; ++i) {
        const int fd = ::open((dossier + "/f" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const std::vector<std::string> trouves = TrouveCheminsSelonExpReg(Chemin("vaste/*.xpi"));
    EXPECT_LE(trouves.size(), 1u);
    EXPECT_NE(Journal().find("la recherche s'arrête"), std::string::npos);
}

TEST_F(Motifs, TildeDuVraiUtilisateur)
{
    EXPECT_EQ(integ::ExpandeTilde("~/.mozilla"), maison + "/.mozilla");
    EXPECT_EQ(integ::ExpandeTilde("~"), maison);
    EXPECT_EQ(integ::ExpandeTilde("~autre/x"), "~autre/x");
    EXPECT_EQ(integ::ExpandeTilde("/a/~"), "/a/~");
}

// A real profile, made by the browser itself in a temporary home: the
// pattern of the profiles names its folder, and the extensions folder is
// made inside it. This browser keeps its profiles in the configuration
// folder («~/.config/mozilla/firefox»; older ones used «~/.mozilla/firefox»),
// beside folders of its own («Crash Reports»): a profile's folder is named
// «<key>.<profile>».
TEST_F(Motifs, ProfilReelDuNavigateur)
{
#ifndef ELVORIN_FIREFOX_ESR
    GTEST_FAIL() << "firefox-esr is not installed (scripts/test installs it)";
#else
    outils_fichiers::VariableTemporaire configuration("XDG_CONFIG_HOME", nullptr);
    const std::string commande = std::string(ELVORIN_FIREFOX_ESR) + " --headless -CreateProfile essai >/dev/null 2>&1";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    // The profile's folder, not «profiles.ini» nor the browser's folders.
    const std::vector<std::string> profils =
        TrouveCheminsSelonExpReg(integ::ExpandeTilde("~/.config/mozilla/firefox/*.*/"));
    ASSERT_EQ(profils.size(), 1u);
    EXPECT_TRUE(fs::is_directory(profils[0]));
    EXPECT_NE(profils[0].find(".essai"), std::string::npos) << profils[0];
    EXPECT_TRUE(fs::exists(fs::path(maison) / ".config/mozilla/firefox/profiles.ini"));

    const auto extensions =
        integ::IAActionCreeDossier::ActionAvecChemin("~/.config/mozilla/firefox/*.*/extensions", 0755, false);
    EXPECT_TRUE(extensions->ExecuteAvecVariables(ValeurPref::DeDictionnaire()));
    EXPECT_TRUE(fs::is_directory(profils[0] + "/extensions"));
#endif
}

}  // namespace
