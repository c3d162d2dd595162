#include "app/corpus/InjecteurErreurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/corpus/ProgrammeCorpus.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "tests/app/corrector/TravailleursEssai.h"

namespace {

namespace fs = std::filesystem;

// Sentences of the kind the corpus takes from the Debian Reference.
const std::vector<std::string> kPhrases = {
    "Les paquets sont installés sur le disque.",
    "Nous pouvons utiliser les options avancées de cette commande.",
    "Il a installé le paquet pour configurer le noyau au démarrage.",
    "Les machines virtuelles sont utiles pour tester des programmes récents.",
    "Son ordinateur est rapide et leur écran est grand.",
    "Un utilisateur lance la commande dans un terminal.",
    "Le disque est près du serveur mais il est lent quand il est plein.",
    "Ils prennent le train et vous faites la route.",
    "Il faut que vous veniez avant qu’il parte.",
    "Si nous avions le temps, nous partirions.",
    "Il faut que le programme puisse démarrer.",
    "Il ne faut pas qu’il le voie.",
    "Si vous voulez, lancez la commande.",
    "Je me demande si vous voulez partir.",
    "Pour que le fichier soit lu, il faut que vous ayez les droits.",
};

// Each character's first byte in a UTF-8 text, and the end.
std::vector<std::size_t> Octets(const std::string& texte)
{
    std::vector<std::size_t> v;
    for (std::size_t i = 0; i < texte.size(); ++i)
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) v.push_back(i);
    v.push_back(texte.size());
    return v;
}

class InjecteurErreursReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
            << "lexique compilé absent de " << travailleurs_essai::DonneesCompilees();
        ASSERT_TRUE(DemarreMoteur(travailleurs_essai::DonneesCompilees()));
        injecteur = std::make_unique<InjecteurErreurs>();
        for (const std::string& p : kPhrases) injecteur->ApprendsDeterminants(p);
        for (std::size_t i = 0; i < kPhrases.size(); ++i) {
            std::vector<ErreurInjectee> c = injecteur->Candidats(kPhrases[i], static_cast<std::int32_t>(i));
            candidats.insert(candidats.end(), c.begin(), c.end());
        }
    }
    static void TearDownTestSuite() { injecteur.reset(); }

    inline static std::unique_ptr<InjecteurErreurs> injecteur;
    inline static std::vector<ErreurInjectee> candidats;
};

// The errors of each family, made from the lexicon's readings and forms:
// the span's text in the erroneous sentence and the correct text it stands
// for.
TEST_F(InjecteurErreursReel, EveryFamilyFromTheLexiconsOwnForms)
{
    struct Attendue {
        int phrase;
        const char* famille;
        const char* fautif;
        const char* correction;
    };
    const Attendue attendues[] = {
        {0, "accord-sujet-verbe", "est", "sont"},
        {0, "accord-participe-etre", "installé", "installés"},
        {0, "accord-determinant-nom", "Le paquets", "Les paquets"},
        {0, "homophones", "son", "sont"},
        {0, "mot-double", "Les les", "Les"},
        {1, "accord-nom-adjectif", "avancés", "avancées"},
        {1, "accord-sujet-verbe", "peut", "pouvons"},
        {2, "participe-infinitif", "configuré", "configurer"},
        {2, "participe-infinitif", "installer", "installé"},
        {2, "contraction", "à le", "au"},
        {2, "homophones", "à", "a"},
        {3, "accord-nom-adjectif", "virtuels", "virtuelles"},
        {3, "accord-determinant-nom", "un programmes", "des programmes"},
        {3, "accord-determinant-nom", "La machines", "Les machines"},
        {3, "participe-infinitif", "testé", "tester"},
        {4, "homophones", "et", "est"},
        {4, "homophones", "leurs", "leur"},
        {6, "homophones", "prêt", "près"},
        {6, "homophones", "mes", "mais"},
        {6, "homophones", "quant", "quand"},
        {7, "forme-inexistante", "prenent", "prennent"},
        {7, "forme-inexistante", "faisez", "faites"},
        {8, "mode", "venez", "veniez"},
        {8, "mode", "part", "parte"},
        {9, "mode", "aurions", "avions"},
        {10, "mode", "peut", "puisse"},
        {11, "mode", "voit", "voie"},
        {12, "mode", "voudriez", "voulez"},
        {14, "mode", "est", "soit"},
        {14, "mode", "avez", "ayez"},
    };
    for (const Attendue& a : attendues) {
        bool trouvee = false;
        for (const ErreurInjectee& e : candidats)
            trouvee = trouvee || (e.phrase == a.phrase && e.famille == a.famille && e.fautif == a.fautif &&
                                  e.correction == a.correction);
        EXPECT_TRUE(trouvee) << a.famille << " « " << a.fautif << " » in "
                             << kPhrases[static_cast<std::size_t>(a.phrase)];
    }
    // The «si» of an indirect question is no condition: its clause may
    // take the conditional.
    for (const ErreurInjectee& e : candidats) EXPECT_FALSE(e.phrase == 13 && e.famille == "mode") << e.texte;
    // Every family has its candidates here.
    std::set<std::string> familles;
    for (const ErreurInjectee& e : candidats) familles.insert(e.famille);
    for (const std::string& f : InjecteurErreurs::Familles()) EXPECT_EQ(familles.count(f), 1u) << f;
}

// Each candidate is its sentence with exactly one span changed: the span
// put back gives the correct sentence, and every word it holds is a word of
// the lexicon (none is, for the forms that do not exist); no erroneous
// sentence comes twice.
TEST_F(InjecteurErreursReel, EachCandidateHoldsOneErrorOfLexiconWords)
{
    ASSERT_FALSE(candidats.empty());
    std::set<std::string> textes;
    for (const ErreurInjectee& e : candidats) {
        SCOPED_TRACE(e.famille + " : " + e.texte);
        const std::vector<std::size_t> octets = Octets(e.texte);
        ASSERT_LE(e.debut, e.fin);
        ASSERT_LT(static_cast<std::size_t>(e.fin), octets.size());
        const std::size_t a = octets[static_cast<std::size_t>(e.debut)];
        const std::size_t b = octets[static_cast<std::size_t>(e.fin)];
        EXPECT_EQ(e.texte.substr(a, b - a), e.fautif);
        EXPECT_NE(e.fautif, e.correction);
        EXPECT_EQ(e.texte.substr(0, a) + e.correction + e.texte.substr(b),
                  kPhrases[static_cast<std::size_t>(e.phrase)]);
        // The forms that do not exist are the one family of no word of the
        // lexicon.
        const bool existe = e.famille != "forme-inexistante";
        std::istringstream mots(e.fautif);
        for (std::string mot; mots >> mot;) EXPECT_EQ(injecteur->EstMotDuLexique(mot), existe) << mot;
        EXPECT_TRUE(textes.insert(e.texte).second);
    }
}

TEST_F(InjecteurErreursReel, WordsOfTheLexicon)
{
    for (const char* mot : {"installé", "installer", "à", "où", "ça", "Les"})
        EXPECT_TRUE(injecteur->EstMotDuLexique(mot)) << mot;
    for (const char* mot : {"instalé", "zibroulette", "installer le", "", "3D'"})
        EXPECT_FALSE(injecteur->EstMotDuLexique(mot)) << mot;
}

// The draw: the same corpus for the same seed, at most the family's share,
// each sentence once in a family before any twice, in sentence order.
TEST_F(InjecteurErreursReel, TheDrawIsFixedBySeed)
{
    const std::vector<ErreurInjectee> a = InjecteurErreurs::Tire(candidats, 124, 2);
    const std::vector<ErreurInjectee> b = InjecteurErreurs::Tire(candidats, 124, 2);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].texte, b[i].texte);
    std::map<std::string, std::vector<std::int32_t>> parFamille;
    for (std::size_t i = 0; i < a.size(); ++i) {
        parFamille[a[i].famille].push_back(a[i].phrase);
        if (i > 0) {
            EXPECT_LE(a[i - 1].phrase, a[i].phrase);
        }
    }
    std::map<std::string, std::set<std::int32_t>> phrases;
    for (const ErreurInjectee& e : candidats) phrases[e.famille].insert(e.phrase);
    for (const auto& [famille, liste] : parFamille) {
        EXPECT_LE(liste.size(), 2u) << famille;
        // Two sentences with candidates: two sentences drawn.
        if (phrases[famille].size() >= 2) {
            EXPECT_NE(liste.front(), liste.back()) << famille;
        }
    }
    // All the candidates when the share allows.
    EXPECT_EQ(InjecteurErreurs::Tire(candidats, 7, 1000).size(), candidats.size());
}

class ProgrammeCorpus : public ::testing::Test {
protected:
    void SetUp() override
    {
        monDossier = fs::temp_directory_path() / ("elvorin-corpus-" + std::to_string(::getpid()));
        fs::create_directories(monDossier);
    }
    void TearDown() override { fs::remove_all(monDossier); }
    std::string Ecris(const std::string& nom, const std::string& octets)
    {
        const fs::path p = monDossier / nom;
        std::ofstream(p, std::ios::binary) << octets;
        return p.string();
    }
    int Execute(std::vector<const char*> arguments, std::string& sortie, std::string& erreurs)
    {
        std::vector<const char*> argv{"elvorin-corpus"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::ostringstream s;
        std::ostringstream e;
        const int code =
            ExecuteCorpus(static_cast<int>(argv.size()), argv.data(), travailleurs_essai::DonneesCompilees(), s, e);
        sortie = s.str();
        erreurs = e.str();
        return code;
    }
    // The lines of `portee --base-regles --arbres` on the sentences, each
    // its own paragraph; none when the program fails.
    template <typename Cas>
    std::vector<std::string> LignesArbres(const Cas& cas)
    {
        std::string texte;
        for (const auto& c : cas) texte += std::string(c.phrase) + "\n\n";
        const std::string f = Ecris("phrases.txt", texte);
        std::string sortie;
        std::string erreurs;
        if (Execute({"portee", "--base-regles", "--arbres", f.c_str()}, sortie, erreurs) != 0) {
            ADD_FAILURE() << erreurs;
            return {};
        }
        std::vector<std::string> lignes;
        std::istringstream flux(sortie);
        for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
        return lignes;
    }
    fs::path monDossier;
};

TEST_F(ProgrammeCorpus, BadUsageAndUnreadableFiles)
{
    const std::string texte = Ecris("texte.txt", "Le chat dort.\n");
    const std::string latin1 = Ecris("latin1.txt", "Il a \xE9t\xE9 l\xE0.\n");
    const std::string absent = (monDossier / "absent.txt").string();
    const std::vector<std::vector<const char*>> cas = {
        {},
        {"melange", texte.c_str()},
        {"erreurs"},
        {"erreurs", "--graine", "x", texte.c_str()},
        {"erreurs", "--par-famille", "0", texte.c_str()},
        {"portee", "--graine", "3", texte.c_str()},
        {"portee", texte.c_str(), texte.c_str()},
        {"portee", absent.c_str()},
        {"erreurs", latin1.c_str()},
        {"coupures", "--arbres", texte.c_str()},
        {"coupures", absent.c_str()},
        {"portee", "--detail", texte.c_str()},
    };
    for (const auto& arguments : cas) {
        std::string sortie;
        std::string erreurs;
        EXPECT_EQ(Execute(arguments, sortie, erreurs), 2) << (arguments.empty() ? "" : arguments[0]);
        EXPECT_TRUE(sortie.empty());
        EXPECT_NE(erreurs.find("elvorin-corpus"), std::string::npos) << erreurs;
    }
}

// One record a line, seven fields; the same corpus on a second run.
TEST_F(ProgrammeCorpus, ErrorRecordsAreTheSameOnEveryRun)
{
    std::string texte;
    for (const std::string& p : kPhrases) texte += p + "\n\n";
    const std::string f = Ecris("phrases.txt", texte);
    std::string a;
    std::string b;
    std::string erreurs;
    ASSERT_EQ(Execute({"erreurs", "--graine", "5", f.c_str()}, a, erreurs), 0) << erreurs;
    ASSERT_EQ(Execute({"erreurs", "--graine", "5", f.c_str()}, b, erreurs), 0) << erreurs;
    EXPECT_EQ(a, b);
    std::istringstream lignes(a);
    int n = 0;
    for (std::string ligne; std::getline(lignes, ligne); ++n) {
        std::vector<std::string> champs;
        std::istringstream l(ligne);
        for (std::string c; std::getline(l, c, '\t');) champs.push_back(c);
        ASSERT_EQ(champs.size(), 7u) << ligne;
        const int phrase = std::stoi(champs[1]);
        ASSERT_GE(phrase, 0);
        ASSERT_LT(phrase, static_cast<int>(kPhrases.size()));
    }
    EXPECT_GT(n, 10);
}

// The parse's reach: a line a sentence, a complete analysis or the pieces
// of its cover (with the small table, whatever the default).
TEST_F(ProgrammeCorpus, TheParsesReachOfEachSentence)
{
    const std::string f = Ecris("phrases.txt", "Le chat dort.\n\nLes paquets sont installés sur le disque.\n");
    std::string sortie;
    std::string erreurs;
    ASSERT_EQ(Execute({"portee", "--petite-table", f.c_str()}, sortie, erreurs), 0) << erreurs;
    // The engine starts once a process: ctest runs each test in its own.
    EXPECT_FALSE(BaseReglesDemarree());
    EXPECT_EQ(sortie, "0\tcomplete\t0\n1\tpartielle\t4\n");
}

// With --retenues the detections held back for what they rest on are
// counted by reason after the sentences: an adjective read as a verb and corrected into one on
// a partial analysis, a participle taken alone after an inverted pronoun,
// an agreement anchored on an unknown word's guessed reading (once for each
// analysis handed); a subject-verb agreement of a complete analysis is kept.
TEST_F(ProgrammeCorpus, TheDetectionsHeldBackAreCountedByReason)
{
    const std::string f = Ecris("phrases.txt",
                                "Les pages sales sont \xC3\xA9"
                                "crites sur le disque.\n\nLes as-tu rang\xC3\xA9s ?\n\n"
                                "Le noyau cr\xC3\xA9"
                                "e un cpuset pour chaque groupe.\n\nLes enfants mange une pomme.\n");
    std::string sortie;
    std::string erreurs;
    ASSERT_EQ(Execute({"portee", "--base-regles", "--retenues", f.c_str()}, sortie, erreurs), 0) << erreurs;
    EXPECT_NE(sortie.find("retenues\tchangement-categorie\t1\n"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("retenues\tmot-seul\t1\n"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("retenues\tlecture-devinee\t0\n"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("retenues\thors-morceau\t0\n"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("retenues\tautre-categorie\t0\n"), std::string::npos) << sortie;
}

// With --retenues, a verb form corrected where the word also reads as an
// adjective agreeing with the noun right before it is held back on a
// complete analysis too, under its own reason; an adjective that does not
// agree leaves the correction, and nothing else is held back.
TEST_F(ProgrammeCorpus, AnAgreeingEpithetReadAsAVerbIsCountedApart)
{
    const std::string f = Ecris("phrases.txt", "Des pages sales.\n\nLes draps sales.\n");
    std::string sortie;
    std::string erreurs;
    ASSERT_EQ(Execute({"portee", "--base-regles", "--retenues", f.c_str()}, sortie, erreurs), 0) << erreurs;
    EXPECT_NE(sortie.find("0\tcomplete\t0\n1\tcomplete\t0\n"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("retenues\tepithete-possible\t0\n"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("retenues\tepithete-possible\t"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("retenues\tchangement-categorie\t0\n"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("retenues\tautre-categorie\t0\n"), std::string::npos) << sortie;

    const std::string g = Ecris("autres.txt", "Les enfants sale.\n");
    ASSERT_EQ(Execute({"portee", "--base-regles", "--retenues", g.c_str()}, sortie, erreurs), 0) << erreurs;
    EXPECT_NE(sortie.find("retenues\tepithete-possible\t0\n"), std::string::npos) << sortie;
}

// With --retenues, the choices between a confused word's reading and the
// homophone table's are counted by outcome: «on» standing alone in the
// text's cover, the complete analysis that takes «ont» wins; the right
// words of the other sentences keep their reading, where it joins a
// neighbour in the cover or a complete analysis keeps it.
TEST_F(ProgrammeCorpus, TheHomophoneChoicesAreCountedByOutcome)
{
    const std::string gagne = Ecris("gagne.txt", "Ils on gagn\xC3\xA9.\n");
    std::string sortie;
    std::string erreurs;
    ASSERT_EQ(Execute({"portee", "--base-regles", "--retenues", gagne.c_str()}, sortie, erreurs), 0) << erreurs;
    EXPECT_EQ(sortie.rfind("0\tcomplete\t0\n", 0), 0u) << sortie;
    EXPECT_NE(sortie.find("homophones\tgagne-complete\t1\n"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("homophones\tgagne-couverture\t0\n"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("homophones\tmarge\t"), std::string::npos) << sortie;
    const std::string justes = Ecris("justes.txt",
                                     "Ils ont gagn\xC3\xA9.\n\nIl va \xC3\xA0 Lyon.\n\nLe pain et le vin.\n\n"
                                     "Son chien dort.\n");
    ASSERT_EQ(Execute({"portee", "--base-regles", "--retenues", justes.c_str()}, sortie, erreurs), 0) << erreurs;
    EXPECT_NE(sortie.find("homophones\tgagne-complete\t0\n"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("homophones\tgagne-couverture\t0\n"), std::string::npos) << sortie;
}

// With --couvertures each partial analysis also lists its cover's pieces:
// span in tokens, category, head word.
TEST_F(ProgrammeCorpus, TheCoversPiecesAreDescribed)
{
    const std::string f = Ecris("phrases.txt", "Le chat dort.\n\nLes paquets sont installés sur le disque.\n");
    std::string sortie;
    std::string erreurs;
    ASSERT_EQ(Execute({"portee", "--petite-table", "--couvertures", f.c_str()}, sortie, erreurs), 0) << erreurs;
    std::istringstream lignes(sortie);
    std::string complete;
    std::string partielle;
    std::getline(lignes, complete);
    std::getline(lignes, partielle);
    EXPECT_EQ(complete, "0\tcomplete\t0\t-");
    ASSERT_EQ(partielle.rfind("1\tpartielle\t4\t", 0), 0u) << partielle;
    const std::string pieces = partielle.substr(partielle.rfind('\t') + 1);
    EXPECT_EQ(std::count(pieces.begin(), pieces.end(), '|'), 3) << pieces;
    EXPECT_EQ(pieces.rfind("0-", 0), 0u) << pieces;
    EXPECT_NE(pieces.find(" install\xC3\xA9s"), std::string::npos) << pieces;
}

// With --arbres each analysis handed, complete or not, is also written
// whole: the head word's form and category, its children in brackets, each
// with its function.
TEST_F(ProgrammeCorpus, TheAnalysesAreWrittenWhole)
{
    const std::string f = Ecris("phrases.txt", "Le chat dort.\n");
    std::string sortie;
    std::string erreurs;
    ASSERT_EQ(Execute({"portee", "--petite-table", "--arbres", f.c_str()}, sortie, erreurs), 0) << erreurs;
    EXPECT_EQ(sortie, "0\tcomplete\t0\tdort/321[chat/45[Le/53:110]:270 ./180:219]\n");
}

// Three sentences of our own whose breaks are known: between «chat» and the
// incident «enfin» (two nodes of category 571) no rule of the base joins
// the pair; «bien» and the full stop are joined by rule 6 alone, whose
// written condition refuses them; the determiner «Le» before the number
// «3» only by rule 1842, whose condition is not written yet (a seam). And a
// sentence with a complete analysis has no boundary.
TEST_F(ProgrammeCorpus, CoupuresGivesTheKnownBreaksOfThreeSentences)
{
    const std::string f =
        Ecris("phrases.txt", "Le chat, enfin, dort.\nLes pilotes marchent bien.\nLe 3 mai, il dort.\nLe chat dort.\n");
    const auto lignes = [](const std::string& texte) {
        std::vector<std::string> v;
        std::istringstream l(texte);
        for (std::string ligne; std::getline(l, ligne);) v.push_back(ligne);
        return v;
    };
    std::string sortie;
    std::string erreurs;
    ASSERT_EQ(Execute({"coupures", "--base-regles", "--detail", f.c_str()}, sortie, erreurs), 0) << erreurs;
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
    const std::vector<std::string> detail = lignes(sortie);
    for (const Attendu& a : attendus) {
        bool trouve = false;
        for (const std::string& l : detail)
            if (l.rfind(a.debut, 0) == 0) {
                trouve = true;
                EXPECT_EQ(l.substr(std::string(a.debut).size()), a.regles) << l;
            }
        EXPECT_TRUE(trouve) << a.debut << "\n" << sortie;
    }
    for (const std::string& l : detail) EXPECT_NE(l.rfind("3\t", 0), 0u) << l;

    // Grouped: a first line of counts, then one group a line, largest
    // first, each with its pair of categories, its refusal and its
    // examples.
    ASSERT_EQ(Execute({"coupures", "--base-regles", f.c_str()}, sortie, erreurs), 0) << erreurs;
    const std::vector<std::string> groupes = lignes(sortie);
    ASSERT_FALSE(groupes.empty());
    EXPECT_EQ(groupes[0].rfind("# 3 phrases sans analyse complète, ", 0), 0u) << groupes[0];
    const std::string attendusGroupes[] = {
        "1\t571 571\taucune règle\t«chat» | «enfin» : Le chat, enfin, dort.",
        "1\t51 180\tcondition Cond239Interruption étape ?\t«bien» | «.» : Les pilotes marchent bien.",
        "1\t53 71\tcouture Cond110DeterminantCardinal\t«Le» | «3» : Le 3 mai, il dort.",
    };
    for (const std::string& g : attendusGroupes)
        EXPECT_NE(std::find(groupes.begin(), groupes.end(), g), groupes.end()) << g << "\n" << sortie;
    long long precedent = -1;
    for (std::size_t i = groupes.size(); i-- > 1;) {
        const long long n = std::stoll(groupes[i]);
        EXPECT_GE(n, precedent) << groupes[i];
        precedent = n;
    }
}

// Sentences whose verbs take their subject, object and attribute through
// their cooccurrences get a complete analysis with the rule base; a row
// marked `enAttente` is not met yet (its cover is named with it) and fails
// the day it is, to be marked met.
TEST_F(ProgrammeCorpus, CompleteAnalysesWithTheRuleBase)
{
    struct Cas {
        const char* phrase;
        bool enAttente;
    };
    const Cas cas[] = {
        {"Les enfants mangent une pomme.", false},
        {"Mon fr\xC3\xA8re est devenu m\xC3\xA9"
         "decin.",
         false},
        {"Il dort.", false},
        {"Il mange une pomme.", false},
        {"Elle parle \xC3\xA0 son fr\xC3\xA8re.", false},
        {"Elle parle \xC3\xA0 son fr\xC3\xA8re de ses vacances.", false},
        // A pronominal verb, its reflexive pronoun and its complement of
        // «de».
        {"Ils se souviennent de cette journ\xC3\xA9"
         "e.",
         false},
        {"Elle se souvient de lui.", false},
        {"Nous nous moquons de ce d\xC3\xA9tail.", false},
        {"Il s\xE2\x80\x99occupe de ses enfants.", false},
        // «dans la cuisine»: the group introduced by its preposition.
        {"Il mange dans la cuisine.", false},
        // «les» before a noun that is also a verb: a determiner at the
        // sentence start, and after a comma before a verb of «tu» alone.
        {"Les modules sont charg\xC3\xA9s.", false},
        {"Il charge le noyau, les modules et les pilotes au d\xC3\xA9marrage.", false},
        // «bien» after the verb is left out of its cover.
        {"Les pilotes marchent bien.", true},
        // The antecedent of a relative whose «que» is the object is the
        // subject of the main verb.
        {"Les cl\xC3\xA9s que tu cherchais sont dans le tiroir.", false},
        // The numeral in letters before the noun is its determiner.
        {"Il y a trois chats dans le jardin.", false},
        // A verb and its infinitive, simple or after «à».
        {"Il aime lire des romans.", false},
        {"Il faut utiliser ses possibilit\xC3\xA9s.", false},
        {"Vous pouvez apprendre \xC3\xA0 utiliser ce programme.", false},
        // The real subject after an impersonal «il».
        {"Il existe une solution.", false},
    };
    std::string texte;
    for (const Cas& c : cas) texte += std::string(c.phrase) + "\n\n";
    const std::string f = Ecris("phrases.txt", texte);
    std::string sortie;
    std::string erreurs;
    ASSERT_EQ(Execute({"portee", "--base-regles", f.c_str()}, sortie, erreurs), 0) << erreurs;
    // The engine starts once a process: ctest runs each test in its own.
    ASSERT_TRUE(BaseReglesDemarree()) << "engine started with the small table earlier in this process";
    std::istringstream lignes(sortie);
    for (const Cas& c : cas) {
        std::string ligne;
        ASSERT_TRUE(std::getline(lignes, ligne)) << c.phrase;
        const bool complete = ligne.find("\tcomplete\t") != std::string::npos;
        if (c.enAttente)
            EXPECT_FALSE(complete) << c.phrase << ": now met, mark the row met";
        else
            EXPECT_TRUE(complete) << c.phrase << "\n" << ligne;
    }
}

// A pronominal verb with the rule base takes its reflexive pronoun as the
// pronoun of the pronominal verb (function 263: «se souvenir», «se moquer»,
// «s’occuper») and the group of «de» as its indirect object (78), the
// construction of its cooccurrence record, with the subject (270).
TEST_F(ProgrammeCorpus, APronominalVerbTakesItsReflexiveAndItsComplementOfDe)
{
    const struct {
        const char* phrase;
        const char* arbre;
    } cas[] = {
        {"Ils se souviennent de cette journ\xC3\xA9"
         "e.",
         "souviennent/321[Ils/113:270 se/108:263 journ\xC3\xA9"
         "e/407[de/6:227 cette/53:110]:78 ./180:219]"},
        {"Elle se souvient de lui.", "souvient/321[Elle/113:270 se/108:263 lui/407[de/6:227]:78 ./180:219]"},
        {"Nous nous moquons de ce d\xC3\xA9tail.",
         "moquons/321[Nous/113:270 nous/108:263 d\xC3\xA9tail/407[de/6:227 ce/53:110]:78 ./180:219]"},
        {"Il s\xE2\x80\x99occupe de ses enfants.",
         "occupe/321[Il/113:270 s'/108:263 enfants/407[de/6:227 ses/53:110]:78 ./180:219]"},
        // Beside them, the subject of a verb after a relative whose «que»
        // is the object (the relative's antecedent), and the impersonal
        // «il» of «il y a» with its object.
        {"Les cl\xC3\xA9s que tu cherchais sont dans le tiroir.",
         "sont/321[cl\xC3\xA9s/511[Les/53:110 cherchais/489[que/126:74 tu/113:270]:248]:270"},
        {"Il y a des chats dans le jardin.", "a/321[Il/113:270 y/150:67 chats/511[des/53:110]:74"},
    };
    const std::vector<std::string> lignes = LignesArbres(cas);
    ASSERT_GE(lignes.size(), std::size(cas));
    std::size_t i = 0;
    for (const auto& c : cas) {
        const std::string& ligne = lignes[i++];
        EXPECT_NE(ligne.find("\tcomplete\t"), std::string::npos) << c.phrase << "\n" << ligne;
        // One of the complete analyses, the one of the construction.
        EXPECT_NE(ligne.find(c.arbre), std::string::npos) << c.phrase << "\n" << ligne;
    }
}

// The lexicon reads «du» and «des» as determiners only: the noun group they
// open after a verb whose construction has «de» and a noun phrase is that
// complement (78), as «de la» is. After a verb without it, after a noun the
// verb has taken on its right, or after a participle alone, it is no such
// complement. The compound nouns of the lexicon read whole («mot de passe»
// the subject of «est», not «passe»), and a longer word («passage») makes
// no compound.
TEST_F(ProgrammeCorpus, AGroupOpenedByDuOrDesAndACompoundNoun)
{
    const struct {
        const char* phrase;
        const char* texte;
        bool tenu;
    } cas[] = {
        {"Le prix d\xC3\xA9pend des options.",
         "d\xC3\xA9pend/321[prix/511[Le/53:110]:270 options/511[des/53:110]:78 ./180:219]", true},
        {"Les erreurs proviennent du r\xC3\xA9seau.",
         "proviennent/321[erreurs/511[Les/53:110]:270 r\xC3\xA9seau/511[du/53:110]:78 ./180:219]", true},
        {"Le texte contient des options.", ":78", false},
        {"Il mange du pain.", ":78", false},
        {"Le r\xC3\xA9sultat d\xC3\xA9pend de tout ou partie du fichier.", "fichier/511[du/53:110]:78", false},
        {"Imprimez tout ou partie du document.", "document/511[du/53:110]:78", false},
        {"Le mot de passe est long.", "est/321[mot de passe/511[Le/53:110]:270 long/51:45 ./180:219]", true},
        {"Il a oubli\xC3\xA9 son mot de passe.", "mot de passe/511[son/53:110]:74", true},
        {"Le mot de passage est long.", "mot de passe", false},
    };
    const std::vector<std::string> lignes = LignesArbres(cas);
    ASSERT_GE(lignes.size(), std::size(cas));
    std::size_t i = 0;
    for (const auto& c : cas) {
        const std::string& ligne = lignes[i++];
        EXPECT_EQ(ligne.find(c.texte) != std::string::npos, c.tenu) << c.phrase << "\n" << ligne;
        if (c.tenu) {
            EXPECT_NE(ligne.find("\tcomplete\t"), std::string::npos) << c.phrase << "\n" << ligne;
        }
    }
}

}  // namespace

// The classes of the corrector's detections: on the sample sentence its
// three detections, none of prism 0, every category a rule number of the
// guide-entry table.
TEST_F(ProgrammeCorpus, ClassesOfTheDetections)
{
    const std::string texte = Ecris("classes.txt",
                                    "Hier soir, Paul est arrivé a la gare vers 10 pm avec son 19ème carnet de "
                                    "zibroulettes.\nLe chat dort.\n");
    std::string sortie;
    std::string erreurs;
    ASSERT_EQ(Execute({"classes", "--base-regles", texte.c_str()}, sortie, erreurs), 0) << erreurs;
    EXPECT_NE(sortie.find("prisme-0\t0\nhors-table\t0\n"), std::string::npos) << sortie;
    const std::size_t d = sortie.find("detections\t");
    ASSERT_NE(d, std::string::npos);
    EXPECT_GE(std::stoi(sortie.substr(d + 11)), 3) << sortie;
    EXPECT_EQ(Execute({"classes", "--detail", texte.c_str()}, sortie, erreurs), 2);
}
