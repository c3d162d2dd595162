// The heap of numbered units and the personal dictionary's letter trie.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/GestBloc.h"
#include "engine/lexicon/TrieU.h"
#include "tests/engine/lexicon/ErreurMoteurTest.h"

namespace {

const unsigned char* U(const char* texte)
{
    return reinterpret_cast<const unsigned char*>(texte);
}

// The record and string heaps of the personal dictionary.
GestBloc TasOctets()
{
    return GestBloc(512, 3, 1, 2, 8);
}

// The free blocks, first to last.
std::vector<int> ListeLibre(const GestBloc& tas)
{
    std::vector<int> liste;
    for (int no = tas.DonnePremierLibre(); no != 0 && liste.size() < 1000; no = tas.DonneSuivant(no))
        liste.push_back(no);
    return liste;
}

TEST(GestBloc, AllocationEnFinEtTailles)
{
    GestBloc tas(512, 3, 1, 2, 8);
    tas.Initialise(4, 0, 100);
    EXPECT_EQ(tas.DonneNbUnites(), 4);
    int a = tas.Alloue(8);  // 8 bytes and the size of the next block
    EXPECT_EQ(a, 4);
    EXPECT_EQ(tas.DonneTaille(a), 10);
    EXPECT_EQ(tas.DonneTampon()[2], 0);
    EXPECT_EQ(tas.DonneTampon()[3], 10);
    int b = tas.Alloue(1);  // the minimum of 8 bytes
    EXPECT_EQ(b, 14);
    EXPECT_EQ(tas.DonneTaille(b), 8);
    EXPECT_EQ(tas.DonneNbUnites(), 22);
    EXPECT_EQ(tas.DonneOctetsLibres(), 100 - 18);
    EXPECT_EQ(tas.DonneTailleImage(), 22);
    // No room left at the end: 4/304 and nothing changes.
    EXPECT_ERREUR(tas.Alloue(81), 4, 304);
    EXPECT_EQ(tas.DonneNbUnites(), 22);
    EXPECT_EQ(tas.DonneOctetsLibres(), 82);
}

TEST(GestBloc, MeilleurAjustementEtTolerance)
{
    GestBloc tas = TasOctets();
    tas.Initialise(4, 0, 400);
    // Free blocks of 20, 12 and 15 units, kept apart by blocks in use.
    int b20 = tas.Alloue(18);
    tas.Alloue(1);
    int b12 = tas.Alloue(10);
    tas.Alloue(1);
    int b15 = tas.Alloue(13);
    tas.Alloue(1);
    tas.Libere(b20);
    tas.Libere(b12);
    tas.Libere(b15);
    EXPECT_EQ(ListeLibre(tas), (std::vector<int>{b15, b12, b20}));
    EXPECT_EQ(tas.DonnePrecedent(b12), b15);
    EXPECT_EQ(tas.DonnePrecedent(b15), 0);

    EXPECT_EQ(tas.Alloue(10), b12);  // exact fit (12 units)
    EXPECT_EQ(ListeLibre(tas), (std::vector<int>{b15, b20}));
    EXPECT_EQ(tas.DonnePrecedent(b20), b15);
    EXPECT_EQ(tas.Alloue(12), b15);       // needs 14: 15 is the smallest larger, within 3
    EXPECT_EQ(tas.DonneTaille(b15), 15);  // handed out whole
    EXPECT_EQ(ListeLibre(tas), (std::vector<int>{b20}));
    EXPECT_EQ(tas.DonnePrecedent(b20), 0);
    int unites = tas.DonneNbUnites();
    int nouveau = tas.Alloue(14);  // needs 16: 20 exceeds it by 4, a new block
    EXPECT_EQ(nouveau, unites);
    EXPECT_EQ(ListeLibre(tas), (std::vector<int>{b20}));

    // A 13-unit free block: whole for a request of 10 units, not for 9.
    int b13 = tas.Alloue(11);
    tas.Alloue(1);
    tas.Libere(b13);
    EXPECT_EQ(ListeLibre(tas), (std::vector<int>{b13, b20}));
    EXPECT_EQ(tas.Alloue(8), b13);
    tas.Libere(b13);
    unites = tas.DonneNbUnites();
    EXPECT_EQ(tas.Alloue(7), unites);
}

TEST(GestBloc, AlloueEtCopie)
{
    GestBloc tas = TasOctets();
    tas.Initialise(4, 0, 200);
    int a = tas.AlloueEtCopie("bonjour", 7, true, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(tas.DonneAdresse(a)), "bonjour");
    EXPECT_EQ(tas.DonneTaille(a), 10);
    // From the heap itself, releasing the block that holds the source.
    int b = tas.AlloueEtCopie(tas.DonneAdresse(a), 7, false, a);
    EXPECT_EQ(b, a);  // the freed block fits exactly
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(tas.DonneAdresse(b)), 7), "bonjour");
    EXPECT_TRUE(ListeLibre(tas).empty());
}

TEST(GestBloc, ErreursDeTailleEtListeAbimee)
{
    GestBloc tas = TasOctets();
    tas.Initialise(4, 0, 100);
    EXPECT_ERREUR(tas.DonneTaille(0), 39, 302);
    EXPECT_ERREUR(tas.DonneTaille(-3), 39, 302);
    EXPECT_ERREUR(tas.MetsTaille(0, 5), 39, 301);
    EXPECT_ERREUR(tas.MetsTaille(4, 65535), 39, 301);
    tas.MetsTaille(4, 65534);
    EXPECT_EQ(tas.DonneTaille(4), 65534);
    tas.Libere(0);
    tas.Libere(-1);

    int a = tas.Alloue(8);
    tas.Alloue(8);
    tas.Libere(a);
    // A free block that links to itself: the walk stops instead of looping.
    tas.MetsSuivant(a, a);
    EXPECT_ERREUR(tas.Alloue(40), 39, 303);
    // A link out of the heap.
    tas.MetsSuivant(a, 5000);
    EXPECT_ERREUR(tas.Alloue(40), 39, 303);
    tas.MetsSuivant(a, 0);
    // A free block whose size runs out of the heap.
    tas.MetsTaille(a, 500);
    EXPECT_ERREUR(tas.Alloue(40), 39, 302);

    GestBloc mauvais = TasOctets();
    EXPECT_THROW(mauvais.Initialise(-1, 0, 10), int);
    EXPECT_THROW(mauvais.Initialise(10, 0, GestBloc::kTailleMaxTampon), int);
}

TEST(GestBloc, AgrandisParIncrementsJusquALaLimite)
{
    GestBloc tas(1000000, 0, 1, 2, 8);
    tas.Initialise(4, 0, 0);
    int agrandissements = 0;
    while (tas.Agrandis(tas.DonneOctetsLibres() + 1)) {
        ++agrandissements;
        ASSERT_LE(agrandissements, 100);
    }
    EXPECT_EQ(agrandissements, 16);
    EXPECT_EQ(tas.DonneOctetsLibres(), 16000000);
    EXPECT_LE(tas.DonneTailleImage() + tas.DonneOctetsLibres(), 16776714);
    EXPECT_TRUE(tas.Agrandis(100));  // enough room already
    int a = tas.AlloueEtCopie("x", 1, true, 0);
    EXPECT_EQ(tas.DonneAdresse(a)[0], 'x');
    EXPECT_EQ(tas.DonneTampon()[tas.DonneTailleImage() + 10], 0);  // the room added is zero
}

class TrieUTest : public ::testing::Test {
protected:
    void SetUp() override { trie.Initialise(4, 0, 0); }
    void TearDown() override
    {
        gNoErr = 0;
        gNoSousErr = 0;
    }
    // The end entries {mark, value} of a word, front first; empty when absent.
    std::vector<std::pair<int, int>> Fins(const std::string& mot) const
    {
        std::vector<std::pair<int, int>> fins;
        int noeud = trie.TrouveNoeud(U(mot.c_str()), static_cast<int>(mot.size()));
        if (noeud == 0) return fins;
        for (int i = 0; trie.DonneCode(noeud, i) < TrieU::kPremiereLettre; ++i) {
            fins.emplace_back(trie.DonneCode(noeud, i), trie.DonneNombre(noeud, i));
        }
        return fins;
    }
    bool Ajoute(const std::string& mot, int valeur, char marque = 0)
    {
        return trie.AjouteMot(U(mot.c_str()), static_cast<int>(mot.size()), valeur, marque);
    }
    void Supprime(const std::string& mot, int valeur, char marque = 0)
    {
        trie.SupprimeMot(mot.c_str(), static_cast<int>(mot.size()), valeur, marque);
    }
    std::string Image() const
    {
        return std::string(reinterpret_cast<const char*>(trie.DonneTampon()),
                           static_cast<size_t>(trie.DonneTailleImage()));
    }

    TrieU trie;
};

TEST_F(TrieUTest, PremierMotConstruitUneBrancheDeNoeudsDeDeuxUnites)
{
    ASSERT_TRUE(Ajoute("abc", 7));
    EXPECT_EQ(trie.DonneNbUnites(), 1 + 4 * 2);
    // Built from its end: the end-entry node first, at unit 1.
    for (int noeud : {1, 3, 5, 7}) EXPECT_EQ(trie.DonneTaille(noeud), 2) << noeud;
    EXPECT_EQ(trie.DonneRacine(), 7);
    EXPECT_EQ(trie.DonneCode(7, 0), 'a');
    EXPECT_EQ(trie.DonneNombre(7, 0), 5);
    EXPECT_EQ(trie.DonneCode(5, 0), 'b');
    EXPECT_EQ(trie.DonneNombre(5, 0), 3);
    EXPECT_EQ(trie.DonneCode(3, 0), 'c');
    EXPECT_EQ(trie.DonneNombre(3, 0), 1);
    EXPECT_EQ(trie.DonneCode(1, 0), 0);
    EXPECT_EQ(trie.DonneNombre(1, 0), 7);
    EXPECT_EQ(trie.DonneCode(1, 1), 255);
    EXPECT_EQ(trie.CompteEntrees(1), 2);
    EXPECT_EQ(Fins("abc"), (std::vector<std::pair<int, int>>{{0, 7}}));
    EXPECT_TRUE(Fins("ab").empty());
    EXPECT_EQ(trie.TrouveNoeud(U("abd"), 3), 0);
}

TEST_F(TrieUTest, NoeudPleinDeplaceEtLienDuParentSuit)
{
    ASSERT_TRUE(Ajoute("abc", 7));
    // A second value for the same word: the full end node moves to 3 units.
    ASSERT_TRUE(Ajoute("abc", 9, 1));
    EXPECT_EQ(Fins("abc"), (std::vector<std::pair<int, int>>{{1, 9}, {0, 7}}));
    int fin = trie.TrouveNoeud(U("abc"), 3);
    EXPECT_EQ(fin, 9);
    EXPECT_EQ(trie.DonneTaille(fin), 3);
    EXPECT_EQ(trie.DonneNombre(3, 0), fin);
    EXPECT_EQ(ListeLibre(trie), (std::vector<int>{1}));

    // A letter into a full node, which then reuses nothing of 2 units.
    ASSERT_TRUE(Ajoute("abd", 11));
    int ab = trie.TrouveNoeud(U("ab"), 2);
    EXPECT_EQ(trie.DonneTaille(ab), 3);
    EXPECT_EQ(trie.DonneCode(ab, 0), 'c');
    EXPECT_EQ(trie.DonneCode(ab, 1), 'd');
    EXPECT_EQ(Fins("abd"), (std::vector<std::pair<int, int>>{{0, 11}}));
    EXPECT_EQ(Fins("abc"), (std::vector<std::pair<int, int>>{{1, 9}, {0, 7}}));
    // The old 2-unit node of "ab" went free and was then reused by the new
    // branch of "abd": exact fits only.
    std::vector<int> libres = ListeLibre(trie);
    for (int no : libres) EXPECT_EQ(trie.DonneTaille(no), 2);

    // A letter before the others, and the root moves.
    ASSERT_TRUE(Ajoute("b", 1));
    ASSERT_TRUE(Ajoute("", 5));  // the empty word ends at the root
    EXPECT_EQ(Fins(""), (std::vector<std::pair<int, int>>{{0, 5}}));
    EXPECT_EQ(Fins("b"), (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(Fins("abd"), (std::vector<std::pair<int, int>>{{0, 11}}));
}

TEST_F(TrieUTest, Suppressions)
{
    ASSERT_TRUE(Ajoute("ab", 3));
    ASSERT_TRUE(Ajoute("abc", 4));
    // A prefix goes, the longer word stays.
    Supprime("ab", 3);
    EXPECT_TRUE(Fins("ab").empty());
    EXPECT_NE(trie.TrouveNoeud(U("ab"), 2), 0);
    EXPECT_EQ(Fins("abc"), (std::vector<std::pair<int, int>>{{0, 4}}));
    // Given in capitals, found in lower case; the last word empties the trie.
    Supprime("ABC", 4);
    EXPECT_EQ(trie.DonneRacine(), 0);
    EXPECT_EQ(ListeLibre(trie).size(), 4u);
    // The freed nodes of 2 units serve again.
    int unites = trie.DonneNbUnites();
    ASSERT_TRUE(Ajoute("xy", 8));
    EXPECT_EQ(trie.DonneNbUnites(), unites);
    EXPECT_EQ(Fins("xy"), (std::vector<std::pair<int, int>>{{0, 8}}));

    // Accented capitals are lowered too (É -> é in Mac Roman).
    ASSERT_TRUE(
        Ajoute("\x8E"
               "t\x8E",
               12));
    Supprime("\x83t\x83", 12);
    EXPECT_TRUE(Fins("\x8E"
                     "t\x8E")
                    .empty());
}

TEST_F(TrieUTest, SuppressionDUnMotDontUnPrefixePorteLaMemeValeur)
{
    // A word and its plural often share their record: removing the plural takes
    // the end entry at the end of its own path, never the one of the shorter
    // word met on the way.
    ASSERT_TRUE(Ajoute("chat", 6));
    ASSERT_TRUE(Ajoute("chats", 6));
    Supprime("chats", 6);
    EXPECT_TRUE(Fins("chats").empty());
    EXPECT_EQ(Fins("chat"), (std::vector<std::pair<int, int>>{{0, 6}}));
    Supprime("chat", 6);
    EXPECT_EQ(trie.DonneRacine(), 0);
}

TEST_F(TrieUTest, ErreursDeSuppressionNeChangentRien)
{
    ASSERT_TRUE(Ajoute("chat", 3));
    ASSERT_TRUE(Ajoute("chien", 4, 1));
    ASSERT_TRUE(Ajoute("a", 5));
    std::string avant = Image();
    int racine = trie.DonneRacine();
    struct Cas {
        const char* mot;
        int valeur;
        char marque;
        int numero;
    };
    const Cas cas[] = {
        {"chats", 3, 0, 405},                       // a letter too many
        {"cha", 3, 0, 405},                         // a prefix without end entry
        {"chou", 3, 0, 405},  {"chat", 9, 0, 405},  // no end entry with that value
        {"chien", 4, 0, 404},                       // another mark
        {"chat", 0, 0, 401},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mot);
        EXPECT_ERREUR(Supprime(c.mot, c.valeur, c.marque), 39, c.numero);
        EXPECT_EQ(Image(), avant);
        EXPECT_EQ(trie.DonneRacine(), racine);
    }
    // Not NUL-terminated at its length; 200 bytes or more.
    EXPECT_ERREUR(trie.SupprimeMot("chats", 4, 3, 0), 39, 401);
    std::string long200(200, 'a');
    EXPECT_ERREUR(Supprime(long200, 3), 39, 401);
    EXPECT_ERREUR(trie.SupprimeMot("", -1, 3, 0), 39, 402);
    EXPECT_EQ(Image(), avant);
    // A value shared by a prefix does not take the prefix's entry.
    ASSERT_TRUE(Ajoute("ch", 3));
    Supprime("chat", 3);
    EXPECT_EQ(Fins("ch"), (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_TRUE(Fins("chat").empty());
    // The word to remove is looked up with its capitals lowered.
    ASSERT_TRUE(Ajoute("paris", 5));
    Supprime("PARIS", 5);
    EXPECT_TRUE(Fins("paris").empty());
}

TEST_F(TrieUTest, MotsRefuses)
{
    struct Cas {
        std::string mot;
        int valeur;
        char marque;
    };
    const Cas cas[] = {
        {std::string("a\0b", 3), 1, 0},
        {"a\x01"
         "b",
         1, 0},
        {"a\xFF", 1, 0},
        {std::string(200, 'a'), 1, 0},
        {"ok", 1, 2},
        {"ok", -1, 0},
        {"ok", 0x1000000, 0},
    };
    for (const auto& c : cas) {
        EXPECT_FALSE(Ajoute(c.mot, c.valeur, c.marque));
    }
    EXPECT_EQ(trie.DonneRacine(), 0);
    EXPECT_TRUE(Ajoute(std::string(199, 'a'), 0xFFFFFF));
    EXPECT_EQ(Fins(std::string(199, 'a')), (std::vector<std::pair<int, int>>{{0, 0xFFFFFF}}));
    Supprime(std::string(199, 'a'), 0xFFFFFF);
    EXPECT_EQ(trie.DonneRacine(), 0);
}

TEST_F(TrieUTest, EtapesInternesVerifientLeursArguments)
{
    ASSERT_TRUE(Ajoute("a", 1));
    int noeud = 0;
    bool deplace = false;
    EXPECT_ERREUR(trie.InsereEntree('x', 0, &noeud, 0, &deplace), 39, 411);
    noeud = trie.DonneRacine();
    EXPECT_ERREUR(trie.InsereEntree('x', 0, &noeud, -1, &deplace), 39, 411);
    EXPECT_ERREUR(trie.CreeBranche(U("b"), 1, 1, 0, &noeud), 39, 408);
    int vide = 0;
    EXPECT_ERREUR(trie.CreeBranche(U("b"), -1, 1, 0, &vide), 39, 408);
    EXPECT_ERREUR(trie.CompteEntrees(0), 39, 410);
    EXPECT_ERREUR(trie.EnleveMot(U("a"), 1, &vide, 1, 0), 39, 402);
    int position = -1;
    EXPECT_TRUE(trie.ChercheLettre(trie.DonneRacine(), 'a', &position));
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(trie.ChercheLettre(trie.DonneRacine(), 'b', &position));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(trie.ChercheLettre(trie.DonneRacine(), 255, &position));
    // A node without terminator in its block.
    unsigned char* racine = trie.DonneAdresse(trie.DonneRacine());
    racine[4] = 'z';
    EXPECT_ERREUR(trie.CompteEntrees(trie.DonneRacine()), 39, 412);
}

TEST_F(TrieUTest, TasPleinRefuseLInsertion)
{
    TrieU plein;
    plein.Initialise(GestBloc::kTailleMaxTampon - 100, 0, 0);
    EXPECT_ERREUR(plein.AjouteMot(U("a"), 1, 1, 0), 4, 400);
    EXPECT_EQ(plein.DonneRacine(), 0);
}

TEST_F(TrieUTest, ModeleAleatoire)
{
    std::mt19937 alea(42);
    std::map<std::string, std::vector<std::pair<int, int>>> modele;
    int prochaineValeur = 1;
    for (int etape = 0; etape < 4000; ++etape) {
        bool ajoute = modele.empty() || alea() % 3 != 0;
        if (ajoute) {
            std::string mot;
            int longueur = 1 + static_cast<int>(alea() % 7);
            for (int i = 0; i < longueur; ++i) mot.push_back(static_cast<char>('a' + alea() % 5));
            int marque = static_cast<int>(alea() % 2);
            ASSERT_TRUE(Ajoute(mot, prochaineValeur, static_cast<char>(marque)));
            auto& fins = modele[mot];
            fins.insert(fins.begin(), {marque, prochaineValeur});
            ++prochaineValeur;
        } else {
            auto it = modele.begin();
            std::advance(it, static_cast<long>(alea() % modele.size()));
            auto& fins = it->second;
            size_t k = alea() % fins.size();
            Supprime(it->first, fins[k].second, static_cast<char>(fins[k].first));
            fins.erase(fins.begin() + static_cast<long>(k));
            if (fins.empty()) modele.erase(it);
        }
        if (etape % 200 == 0 || etape == 3999) {
            for (const auto& [mot, fins] : modele) ASSERT_EQ(Fins(mot), fins) << mot;
        }
    }
    // Reloaded from its image, the trie answers the same.
    TrieU recharge;
    recharge.Initialise(trie.DonneTailleImage(), trie.DonnePremierLibre(), 0);
    std::memcpy(recharge.DonneTampon(), trie.DonneTampon(), static_cast<size_t>(trie.DonneTailleImage()));
    recharge.MetsRacine(trie.DonneRacine());
    for (const auto& [mot, fins] : modele) {
        int noeud = recharge.TrouveNoeud(U(mot.c_str()), static_cast<int>(mot.size()));
        ASSERT_NE(noeud, 0);
        EXPECT_EQ(recharge.DonneNombre(noeud, 0), fins.front().second);
    }
    for (const auto& [mot, fins] : std::map(modele)) {
        for (const auto& [marque, valeur] : fins) Supprime(mot, valeur, static_cast<char>(marque));
    }
    EXPECT_EQ(trie.DonneRacine(), 0);
}

}  // namespace
