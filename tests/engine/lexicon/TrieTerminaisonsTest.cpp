#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/Terminaisons.h"
#include "engine/lexicon/TrieTerminaisons.h"

namespace {

const std::vector<std::pair<std::string, uint16_t>> kExemple = {
    {"e", 1},   {"es", 2},    {"ent", 3},     {"ée"_mr, 4}, {"er", 5},     {"ir", 6},      {"re", 7},
    {"ons", 8}, {"irons", 9}, {"ées"_mr, 10}, {"", 11},     {"ât"_mr, 12}, {"erions", 13},
};

struct Trie {
    std::vector<uint8_t> octets = TrieTerminaisons::Construis(kExemple);
    TrieTerminaisons trie{octets.data(), octets.size()};
};

// Exact walk: value and characters consumed.
std::pair<int, int> Exact(const TrieTerminaisons& t, const char* texte)
{
    const char* c = texte;
    const int v = t.ChercheDansTrie(&c, texte + std::strlen(texte));
    return {v, static_cast<int>(c - texte)};
}

TEST(TrieTerminaisons, RechercheExacte)
{
    Trie t;
    struct Cas {
        const char* texte;
        int valeur, consommes;
    };
    const Cas cas[] = {
        {"e", 1, 1},
        {"es", 2, 2},
        {"ent", 3, 3},
        {"ée"_mr, 4, 2},
        {"", 11, 0},
        {"e, la", 1, 1},
        {"ent.", 3, 3},
        {"erions", 13, 6},
        {"ât"_mr, 12, 2},  // a value reached on the last
                           // character
        {"ât!"_mr, 12, 2},
        {"eux", 0, 0},  // letters go on after a terminal
        {"ez", 0, 0},
        {"âts"_mr, 0, 0},
        {"erio", 0, 0},
        {"ee", 0, 0},
        {" ", 11, 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(Exact(t.trie, c.texte), std::make_pair(c.valeur, c.consommes)) << c.texte;
    // The root of the data is the run of the link 0xFD05.
    EXPECT_NE(t.trie.Run(TrieTerminaisons::kRacine), nullptr);
    EXPECT_EQ(t.trie.Run(0x1234), nullptr);
}

TEST(TrieTerminaisons, DonneesAbimees)
{
    Trie t;
    // Every truncation reads as ended runs: no value beyond the bytes and no
    // read outside them.
    for (std::size_t n = 0; n < t.octets.size(); n += 7) {
        TrieTerminaisons court(t.octets.data(), n);
        for (const auto& [texte, valeur] : kExemple) {
            const char* c = texte.c_str();
            court.ChercheDansTrie(&c, texte.c_str() + texte.size());
            int tolerance = 0, consommes = 0;
            court.ParcoursTolerant(TrieTerminaisons::kRacine, texte.c_str(), texte.c_str() + texte.size(), tolerance,
                                   consommes);
        }
    }
    TrieTerminaisons vide(nullptr, 0);
    EXPECT_EQ(Exact(vide, "e").first, 0);
    EXPECT_THROW(TrieTerminaisons::Construis({{"a", 0}}), std::invalid_argument);
    EXPECT_THROW(TrieTerminaisons::Construis({{"a", 0x8000}}), std::invalid_argument);
}

TEST(TrieTerminaisons, ParcoursTolerant)
{
    Trie t;
    struct Cas {
        const char* motif;
        int valeur, tolerance, consommes;
    };
    const Cas cas[] = {
        {"e", 1, 0, 1},       {"ee", 4, 1, 2},  {"ées"_mr, 10, 0, 3}, {"ees", 10, 1, 3},
        {"èes"_mr, 10, 1, 3}, {"at", 12, 1, 2}, {"ons", 8, 0, 3},     {"xyz", 0, 0, 0},
    };
    for (const Cas& c : cas) {
        int tolerance = -1, consommes = -1;
        const int v = t.trie.ParcoursTolerant(TrieTerminaisons::kRacine, c.motif, c.motif + std::strlen(c.motif),
                                              tolerance, consommes);
        EXPECT_EQ(v, c.valeur) << c.motif;
        if (v) {
            EXPECT_EQ(tolerance, c.tolerance) << c.motif;
            EXPECT_EQ(consommes, c.consommes) << c.motif;
        }
    }
}

TEST(TrieTerminaisons, TerminaisonsVerbales)
{
    Trie t;
    struct Cas {
        const char* texte;
        int valeur, tolerance, consommes;
    };
    const Cas cas[] = {
        {"ent", 3, 0, 3},      // exact
        {"irerons", 9, 1, 7},  // "irer" looked up as "ir"
        {"r", 7, 1, 1},        // a lone r as "re"
        {"ire", 6, 1, 3},      // "ire" as "ir"
        {"ees", 10, 1, 3},     // tolerant walk
        {"zut", 0, 0, 0},
    };
    for (const Cas& c : cas) {
        const char* curseur = c.texte;
        int tolerance = 0;
        const int v = t.trie.ChercheTerminaisonVerbale(&curseur, c.texte + std::strlen(c.texte), tolerance);
        EXPECT_EQ(v, c.valeur) << c.texte;
        EXPECT_EQ(tolerance, c.tolerance) << c.texte;
        EXPECT_EQ(curseur - c.texte, c.consommes) << c.texte;
    }
}

TEST(TrieTerminaisons, InstanceDesTerminaisonsVerbales)
{
    const TrieTerminaisons& t = TrieTerminaisons::DonneInstance();
    EXPECT_EQ(&t, &TrieTerminaisons::DonneInstance());
    for (int i = 0; i < kNbTerminaisonsVerbales; ++i) {
        const char* nom = kNomsTerminaisonsVerbales[i];
        const char* c = nom;
        const int v = t.ChercheDansTrie(&c, nom + strnlen(nom, kTailleTerminaisonVerbale));
        // Ending classes start at 5: 0 to 4 are the paradigm-pair codes.
        ASSERT_GE(v, kPremiereClasseTerminaison) << i;
        // The first of equal names keeps its value.
        EXPECT_EQ(
            std::strncmp(kNomsTerminaisonsVerbales[v - kPremiereClasseTerminaison], nom, kTailleTerminaisonVerbale), 0)
            << i;
    }
}

TEST(TerminaisonsNominales, Listes)
{
    EXPECT_STREQ(kTerminaisonsNominales[38], "e");
    EXPECT_STREQ(kTerminaisonsNominales[1], "ë"_mr);
    int n = 0;
    while (std::strcmp(kNomsTerminaisonsNominales[n], "FIN") != 0) ++n;
    EXPECT_EQ(n, 61);
}

struct Lecture {
    bool accepte;
    int genre, nombre, autre, consommes;
};

Lecture Analyse(const char* mot, int radical, int modele, int sorte, int drapeaux = 0)
{
    const char* curseur = mot + radical;
    uint8_t genre = 9, nombre = 9, autre = 9;
    bool accepte = true;
    AnalyseTerminaisonNominale(mot, &curseur, mot + std::strlen(mot), drapeaux, modele, sorte, genre, nombre, accepte,
                               autre);
    return {accepte, genre, nombre, autre, static_cast<int>(curseur - (mot + radical))};
}

void Attendu(const Lecture& l, const Lecture& a, const char* quoi)
{
    EXPECT_EQ(l.accepte, a.accepte) << quoi;
    if (a.accepte) {
        EXPECT_EQ(l.genre, a.genre) << quoi;
        EXPECT_EQ(l.nombre, a.nombre) << quoi;
        EXPECT_EQ(l.autre, a.autre) << quoi;
        EXPECT_EQ(l.consommes, a.consommes) << quoi;
    }
}

TEST(TerminaisonsNominales, AnalyseSelonLeModele)
{
    struct Cas {
        const char* mot;
        int radical, modele, sorte, drapeaux;
        Lecture attendu;
    };
    const Cas cas[] = {
        // Model 1: "ve" feminine, "f" masculine; model 8: "gne" feminine.
        {"active", 4, 1, 1, 0, {true, 2, 1, 0, 2}},
        {"actif", 4, 1, 1, 0, {true, 1, 1, 0, 1}},
        {"maligne", 4, 8, 1, 0, {true, 2, 1, 0, 3}},
        {"maligne", 4, 1, 1, 0, {false, 0, 0, 0, 0}},
        // Masculine plural in s: refused below 5 characters.
        {"bons", 3, 14, 1, 0, {false, 0, 0, 0, 0}},
        {"grands", 5, 20, 1, 0, {true, 1, 2, 1, 1}},
        {"grands", 5, 20, 1, kDrapeauSansMarque, {false, 0, 0, 0, 0}},
        {"grass", 4, 20, 1, 0, {false, 0, 0, 0, 0}},
        // Kind 3 with an x: only after au, eu, ou.
        {"beaux", 4, 23, 3, 0, {true, 3, 3, 1, 1}},
        {"prix", 3, 23, 3, 0, {false, 0, 0, 0, 0}},
        // Feminine plural.
        {"grandes", 5, 20, 1, 0, {true, 2, 2, 0, 2}},
        {"grandes", 5, 20, 4, 0, {true, 2, 2, 1, 2}},
        {"grandes", 5, 20, 4, kDrapeauSansMarque, {false, 0, 0, 0, 0}},
        // "E" readings set the other output.
        {"bele", 2, 3, 5, 0, {true, 2, 2, 1, 2}},
        {"belle", 2, 3, 5, 0, {true, 2, 2, 0, 3}},
        // Models 21 to 23.
        {"chat", 4, 21, 4, 0, {true, 1, 1, 0, 0}},
        {"table", 5, 22, 1, 0, {true, 2, 1, 0, 0}},
        {"tables", 5, 21, 1, 0, {true, 1, 2, 1, 1}},
        // An unknown rest after a symbol: empty ending, the cursor stays.
        {"ex-zzz", 3, 20, 1, 0, {true, 1, 1, 0, 0}},
        {"exzzz", 2, 20, 1, 0, {false, 0, 0, 0, 0}},
        // An elided stem takes the empty ending: the letters after the
        // apostrophe are the next word's, as when the form stands alone.
        {"l'", 2, 21, 4, 0, {true, 1, 1, 0, 0}},
        {"l'interface", 2, 21, 4, 0, {true, 1, 1, 0, 0}},
        {"l'interfaces", 2, 21, 4, 0, {true, 1, 1, 0, 0}},
    };
    for (const Cas& c : cas) Attendu(Analyse(c.mot, c.radical, c.modele, c.sorte, c.drapeaux), c.attendu, c.mot);
}

TEST(TerminaisonsNominales, AnalyseDesMotsEnAl)
{
    struct Cas {
        const char* mot;
        int radical, modele;
        Lecture attendu;
    };
    const Cas cas[] = {
        {"belex", 2, 20, {false, 0, 0, 0, 0}},  {"chevals", 5, 20, {true, 1, 2, 1, 2}},
        {"cheval", 5, 20, {true, 1, 1, 0, 1}},  {"chevaux", 5, 20, {true, 1, 2, 0, 2}},
        {"chevale", 5, 20, {true, 2, 1, 0, 2}}, {"chevalle", 5, 21, {true, 1, 1, 1, 3}},
        {"chevat", 5, 20, {false, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas) Attendu(Analyse(c.mot, c.radical, c.modele, 0), c.attendu, c.mot);
}

}  // namespace

namespace {

TEST(TrieTerminaisons, InstancePartageeEntreFils)
{
    // The built-in trie and the published paradigm tables are built once,
    // whatever the thread that asks first.
    std::vector<std::thread> fils;
    std::vector<const TrieTerminaisons*> vus(8, nullptr);
    std::vector<int> valeurs(8, 0);
    for (int i = 0; i < 8; ++i)
        fils.emplace_back([&, i] {
            vus[static_cast<std::size_t>(i)] = &TrieTerminaisons::DonneInstance();
            const char* texte = "ent";
            valeurs[static_cast<std::size_t>(i)] = vus[static_cast<std::size_t>(i)]->ChercheDansTrie(&texte, texte + 3);
        });
    for (auto& f : fils) f.join();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(vus[static_cast<std::size_t>(i)], vus[0]);
        EXPECT_GT(valeurs[static_cast<std::size_t>(i)], 0);
    }
}

}  // namespace

namespace {

// Bytes of a hand-made trie: runs written at chosen offsets, the rest 0xFF.
struct TrieALaMain {
    std::vector<uint8_t> octets;
    explicit TrieALaMain(std::size_t taille) : octets(taille, 0xFF) {}
    static uint16_t Lien(std::size_t decalage) { return static_cast<uint16_t>(0x10000 - decalage); }
    void Run(std::size_t decalage, const std::vector<std::pair<unsigned char, uint16_t>>& noeuds)
    {
        for (const auto& [car, lien] : noeuds) {
            octets[decalage] = car;
            octets[decalage + 1] = static_cast<uint8_t>(lien >> 8);
            octets[decalage + 2] = static_cast<uint8_t>(lien);
            decalage += 3;
        }
        octets[decalage] = 0xFF;
    }
};

constexpr std::size_t kRacine = 0x10000 - TrieTerminaisons::kRacine;  // offset 763

struct Reponses {
    int exacte, tolerante, verbale;
};

Reponses Cherche(const TrieALaMain& t, const std::string& mot)
{
    const TrieTerminaisons trie(t.octets.data(), t.octets.size());
    const char* fin = mot.data() + mot.size();
    const char* c = mot.data();
    Reponses r{};
    r.exacte = trie.ChercheDansTrie(&c, fin);
    int tolerance = 0, consommes = 0;
    r.tolerante = trie.ParcoursTolerant(TrieTerminaisons::kRacine, mot.data(), fin, tolerance, consommes, 3);
    c = mot.data();
    tolerance = 0;
    r.verbale = trie.ChercheTerminaisonVerbale(&c, fin, tolerance);
    return r;
}

}  // namespace

// Tries from damaged or hostile files: a link that does not go forward is a
// dead end, a run ends where its letters stop increasing, and a walk through
// shared runs stops once it has taken as many steps as the trie's size
// allows, however long the word.
TEST(TrieTerminaisons, TriesHostiles)
{
    // Every letter of the root links back to the root, letters repeated: the
    // walks answer nothing instead of branching at each letter of the word.
    TrieALaMain cycle(kRacine + 64);
    cycle.Run(kRacine, {{'e', cycle.Lien(kRacine)},
                        {'e', cycle.Lien(kRacine)},
                        {'e', cycle.Lien(kRacine)},
                        {0x8E, cycle.Lien(kRacine)},
                        {0x8F, cycle.Lien(kRacine)},
                        {0x90, cycle.Lien(kRacine)}});
    for (std::size_t n : {1, 13, 60}) {
        const Reponses r = Cherche(cycle, std::string(n, 'e'));
        EXPECT_EQ(r.exacte, 0) << n;
        EXPECT_EQ(r.tolerante, 0) << n;
        EXPECT_EQ(r.verbale, 0) << n;
    }

    // A link back to a run before its own (here the run of the link 0, which
    // holds a terminal) is not followed; the same run placed after is.
    TrieALaMain arriere(kRacine + 64);
    arriere.Run(0, {{0, 5}});
    arriere.Run(kRacine, {{'a', 0}});
    EXPECT_EQ(Cherche(arriere, "a").exacte, 0);
    EXPECT_EQ(Cherche(arriere, "a").tolerante, 0);
    TrieALaMain avant(kRacine + 64);
    avant.Run(kRacine + 30, {{0, 5}});
    avant.Run(kRacine, {{'a', avant.Lien(kRacine + 30)}});
    EXPECT_EQ(Cherche(avant, "a").exacte, 5);
    EXPECT_EQ(Cherche(avant, "a").tolerante, 5);

    // Letters out of order end the run for the tolerant walk.
    TrieALaMain desordre(kRacine + 64);
    desordre.Run(kRacine + 30, {{0, 5}});
    desordre.Run(kRacine, {{'b', 7}, {'a', desordre.Lien(kRacine + 30)}});
    EXPECT_EQ(Cherche(desordre, "a").tolerante, 0);
    EXPECT_EQ(Cherche(desordre, "b").tolerante, 7);

    // Forty levels of runs, each reached from the one before by the five
    // accented forms of e: 5^40 paths that all fail at the end. The walk
    // gives up within its steps and finds nothing.
    const int niveaux = 40;
    TrieALaMain partage(kRacine + 24 * (niveaux + 1));
    for (int k = 0; k < niveaux; ++k) {
        const std::size_t ici = kRacine + 24 * static_cast<std::size_t>(k);
        const uint16_t suivant = partage.Lien(ici + 24);
        partage.Run(ici, {{'e', suivant}, {0x8E, suivant}, {0x8F, suivant}, {0x90, suivant}, {0x91, suivant}});
    }
    const Reponses r = Cherche(partage, std::string(niveaux, 'e'));
    EXPECT_EQ(r.exacte, 0);
    EXPECT_EQ(r.tolerante, 0);
    EXPECT_EQ(r.verbale, 0);
}
