#include "app/corpus/CoupuresAnalyse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/corpus/ProgrammeCorpus.h"
#include "app/shell/DemarrageMoteur.h"
#include "engine/parse/RegleBinaire.h"
#include "tests/app/corrector/TravailleursEssai.h"

namespace {

namespace fs = std::filesystem;

class CoupuresCorpus : public ::testing::Test {
protected:
    void SetUp() override
    {
        monFichier = fs::temp_directory_path() / ("elvorin-coupures-" + std::to_string(::getpid()) + ".txt");
    }
    void TearDown() override { fs::remove(monFichier); }
    // The corpus program's `coupures` with the rule base on the sentences,
    // one a line.
    int Coupures(const std::vector<std::string>& phrases, bool detail, std::string& sortie, std::string& erreurs)
    {
        std::ofstream f(monFichier, std::ios::binary);
        for (const std::string& p : phrases) f << p << '\n';
        f.close();
        const std::string chemin = monFichier.string();
        std::vector<const char*> argv{"elvorin-corpus", "coupures", "--base-regles"};
        if (detail) argv.push_back("--detail");
        argv.push_back(chemin.c_str());
        std::ostringstream s;
        std::ostringstream e;
        const int code =
            ExecuteCorpus(static_cast<int>(argv.size()), argv.data(), travailleurs_essai::DonneesCompilees(), s, e);
        sortie = s.str();
        erreurs = e.str();
        return code;
    }
    static std::vector<std::string> Lignes(const std::string& texte)
    {
        std::vector<std::string> lignes;
        std::istringstream l(texte);
        for (std::string ligne; std::getline(l, ligne);) lignes.push_back(ligne);
        return lignes;
    }
    fs::path monFichier;
};

// Three sentences of our own whose breaks are known: between «chat» and the
// incident «enfin» (two nodes of category 571) no rule of the base joins
// the pair; «bien» and the full stop are joined by rule 6 alone, whose
// written condition refuses them; the determiner «Le» before the number
// «3» only by rule 1842, whose condition is not written yet (a seam). And a
// sentence with a complete analysis has no boundary.
TEST_F(CoupuresCorpus, KnownBreaksOfThreeSentences)
{
    const std::vector<std::string> phrases = {
        "Le chat, enfin, dort.",
        "Les pilotes marchent bien.",
        "Le 3 mai, il dort.",
        "Le chat dort.",
    };
    std::string sortie;
    std::string erreurs;
    ASSERT_EQ(Coupures(phrases, true, sortie, erreurs), 0) << erreurs;
    ASSERT_TRUE(BaseReglesDemarree());
    struct Attendu {
        const char* debut;  // sentence, boundary, the two sides
        const char* regles;
    };
    const Attendu attendus[] = {
        {"0\t0\t571 chat\t571 enfin\t-\t", "aucune règle"},
        {"1\t1\t51 bien\t180 .\t-\t", "6 condition Cond239Interruption étape ?"},
        {"2\t0\t53 Le\t71 3\t-\t", "1842 couture Cond110DeterminantCardinal"},
    };
    const std::vector<std::string> lignes = Lignes(sortie);
    for (const Attendu& a : attendus) {
        bool trouve = false;
        for (const std::string& l : lignes)
            if (l.rfind(a.debut, 0) == 0) {
                trouve = true;
                EXPECT_EQ(l.substr(std::string(a.debut).size()), a.regles) << l;
            }
        EXPECT_TRUE(trouve) << a.debut << "\n" << sortie;
    }
    for (const std::string& l : lignes) EXPECT_NE(l.rfind("3\t", 0), 0u) << l;

    // Grouped: a first line of counts, then one group a line, largest
    // first, each with its pair of categories, its refusal and its
    // examples.
    ASSERT_EQ(Coupures(phrases, false, sortie, erreurs), 0) << erreurs;
    const std::vector<std::string> groupes = Lignes(sortie);
    ASSERT_FALSE(groupes.empty());
    EXPECT_EQ(groupes[0].rfind("# 3 phrases sans analyse complète, ", 0), 0u) << groupes[0];
    const std::string attendusGroupes[] = {
        "1\t571 571\taucune règle\t«chat» | «enfin» : Le chat, enfin, dort.",
        "1\t51 180\tcondition Cond239Interruption étape ?\t«bien» | «.» : Les pilotes marchent bien.",
        "1\t53 71\tcouture Cond110DeterminantCardinal\t«Le» | «3» : Le 3 mai, il dort.",
    };
    for (const std::string& g : attendusGroupes)
        EXPECT_NE(std::find(groupes.begin(), groupes.end(), g), groupes.end()) << g << "\n" << sortie;
    int64_t precedent = INT64_MAX;
    for (std::size_t i = 1; i < groupes.size(); ++i) {
        const int64_t n = std::stoll(groupes[i]);
        EXPECT_LE(n, precedent) << groupes[i];
        precedent = n;
    }
}

// Two boundaries of one refusal make one group of two, with the first two
// examples; a boundary of several refusals counts in each of its groups;
// a sentence that spent its budget groups its boundaries under "budget".
TEST(CoupuresAnalyse, GroupsByPairAndRefusal)
{
    CoupuresAnalyse::Coupure a;
    a.categorieGauche = 45;
    a.categorieDroite = 180;
    a.teteGauche = "chat";
    a.teteDroite = ".";
    a.refus = {"condition C étape ?", "aucune règle"};
    CoupuresAnalyse::Coupure b = a;
    b.teteGauche = "chien";
    b.refus = {"condition C étape ?"};
    CoupuresAnalyse::Coupure c = a;
    c.teteGauche = "loup";
    CoupuresAnalyse::Coupure d = a;
    d.categorieDroite = 181;
    d.refus = {"budget"};
    CoupuresAnalyse::Regroupement r;
    r.Ajoute(a, "A.");
    r.Ajoute(b, "B.");
    r.Ajoute(c, "C.");
    r.Ajoute(d, "D.");
    const std::vector<CoupuresAnalyse::Groupe> g = r.DonneGroupes();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].refus, "condition C étape ?");
    EXPECT_EQ(g[0].nombre, 3);
    EXPECT_EQ(g[0].exemples, (std::vector<std::string>{"«chat» | «.» : A.", "«chien» | «.» : B."}));
    EXPECT_EQ(g[1].refus, "aucune règle");
    EXPECT_EQ(g[1].nombre, 2);
    EXPECT_EQ(g[2].refus, "budget");
    EXPECT_EQ(g[2].categorieDroite, 181);
    EXPECT_EQ(g[2].nombre, 1);
}

// Each step of the check is written with its number; a condition with
// its name from the rule list and an unnamed step.
TEST(CoupuresAnalyse, RefusalsAreWrittenWithTheirStep)
{
    using Sorte = RefusRegle::Sorte;
    RegleBinaire regle{};
    regle.fonction = 54;
    const struct {
        Sorte sorte;
        const char* nom;
        const char* attendu;
    } cas[] = {
        {Sorte::FonctionUnique, nullptr, "étape 1 fonction unique"},
        {Sorte::Veto, "rattachementInterdit", "étape 2 veto rattachementInterdit"},
        {Sorte::Veto, "rattachementInterditApresPrepositionInverse",
         "étape 3 veto rattachementInterditApresPrepositionInverse"},
        {Sorte::Veto, "rattachementInterditPronomIndefini", "étape 7 veto rattachementInterditPronomIndefini"},
        {Sorte::Coordination, nullptr, "étape 6 coordination"},
        {Sorte::Marques, nullptr, "étape 3 marques"},
        {Sorte::MarquesRequises, nullptr, "étape 4 marques requises"},
        {Sorte::CombinaisonExistante, nullptr, "étape 8 combinaison existante"},
        {Sorte::Constructeur, nullptr, "constructeur de la fonction 54"},
        {Sorte::Acceptee, nullptr, "acceptée"},
        // A rule outside the rule base's table: its condition unnamed.
        {Sorte::Condition, nullptr, "condition ? étape ?"},
    };
    for (const auto& c : cas) {
        RefusRegle r;
        r.regle = &regle;
        r.sorte = c.sorte;
        r.nom = c.nom;
        EXPECT_EQ(CoupuresAnalyse::DecrisRefus(r), c.attendu);
    }
}

}  // namespace
