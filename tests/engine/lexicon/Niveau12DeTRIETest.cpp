// The personal level: categories and values of records, the exact path
// search, the enumeration of main keys, damaged tries, and the nesting of the
// store's reader lock.

#include "engine/lexicon/Niveau12DeTRIE.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/lexicon/GestBloc.h"
#include "engine/lexicon/IDicoUsager.h"
#include "engine/lexicon/TrieU.h"

namespace {

const unsigned char* Octets(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// A trie of words (mark, value) built by the storage layer's own trie.
struct TrieEssai {
    TrieU trie;
    explicit TrieEssai(const std::vector<std::pair<std::string, std::pair<int, int>>>& mots)
    {
        trie.Initialise(4, 0, 0);
        for (const auto& [mot, fin] : mots) {
            EXPECT_TRUE(
                trie.AjouteMot(Octets(mot), static_cast<int>(mot.size()), fin.second, static_cast<char>(fin.first)))
                << mot;
        }
    }
    TamponsDicoUsager Tampons() const
    {
        TamponsDicoUsager t;
        t.noeuds = trie.DonneTampon();
        t.tailleNoeuds = static_cast<uint32_t>(trie.DonneTailleImage());
        t.racine = trie.DonneRacine();
        return t;
    }
};

TEST(Niveau12DeTRIE, CategorieEtValeurDUnEnregistrement)
{
    // Records of 14 bytes every 16 from offset 4, each after its 2-byte size
    // as the store's heap writes it: kind k in record k.
    std::vector<unsigned char> enregistrements(4 + 16 * 16, 0);
    for (int k = 0; k < 16; ++k) {
        unsigned char* p = &enregistrements[static_cast<size_t>(4 + 16 * k)];
        p[-2] = 0;
        p[-1] = 14;
        p[0] = 0x12;
        p[1] = 0x34;
        p[2] = 0x56;
        p[3] = static_cast<unsigned char>(k);
        p[4] = static_cast<unsigned char>(0x70 | k);  // the case class in bits 4-6 is not the kind
    }
    Niveau12DeTRIE niveau(nullptr);
    niveau.MetsTrieUsager(nullptr, 0, enregistrements.data(), static_cast<uint32_t>(enregistrements.size()));
    const int attendues[16] = {0, 51, 35, 1, 45, 68, 68, 151, 35, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 16; ++k) {
        int position = 4 + 16 * k;
        int valeur = 7;
        bool drapeau = true;
        EXPECT_EQ(niveau.LisCategorie(&position, &valeur, &drapeau), attendues[k]) << k;
        EXPECT_EQ(valeur, 0);
        EXPECT_FALSE(drapeau);
        EXPECT_EQ(niveau.LisValeurCodee(&position, 3), 0x12345600u + static_cast<uint32_t>(k));
    }
    // Positions that hold no whole record start.
    for (int position : {0, -4, static_cast<int>(enregistrements.size()) - 4, 1 << 30}) {
        EXPECT_EQ(niveau.LisCategorie(&position, nullptr, nullptr), -1) << position;
        EXPECT_EQ(niveau.LisValeurCodee(&position, 3), 0u) << position;
    }
    // A record is read within its own length: one shorter than its
    // morphology word and kind byte, or whose size runs past the heap, is
    // malformed and none of its fields is read.
    struct Cas {
        int k;
        uint16_t taille;
        bool lu;
    };
    // Record 15 starts 16 bytes before the heap's end.
    const Cas cas[] = {{3, 0, false},   {3, 4, false},       {3, 5, true},      {15, 16, true},
                       {15, 17, false}, {15, 0xFFFF, false}, {0, 0x0101, false}};
    for (const Cas& c : cas) {
        unsigned char* p = &enregistrements[static_cast<size_t>(4 + 16 * c.k)];
        p[-2] = static_cast<unsigned char>(c.taille >> 8);
        p[-1] = static_cast<unsigned char>(c.taille);
        int position = 4 + 16 * c.k;
        EXPECT_EQ(niveau.LisCategorie(&position, nullptr, nullptr), c.lu ? attendues[c.k] : -1)
            << c.k << " " << c.taille;
        EXPECT_EQ(niveau.LisValeurCodee(&position, 3), c.lu ? 0x12345600u + static_cast<uint32_t>(c.k) : 0u)
            << c.k << " " << c.taille;
        p[-2] = 0;
        p[-1] = 14;
    }

    // A table given replaces the built-in one; a table of zeros or null does not.
    uint16_t table[16] = {};
    niveau.MetsCategories(table);
    int position = 4 + 16 * 7;
    EXPECT_EQ(niveau.LisCategorie(&position, nullptr, nullptr), 151);
    table[7] = 999;
    niveau.MetsCategories(table);
    EXPECT_EQ(niveau.LisCategorie(&position, nullptr, nullptr), 999);
    niveau.MetsCategories(nullptr);
    EXPECT_EQ(niveau.LisCategorie(&position, nullptr, nullptr), 151);
}

TEST(Niveau12DeTRIE, CheminExactEtFinsCroisees)
{
    TrieEssai t({{"la", {0, 10}}, {"lac", {0, 11}}, {"lacs", {0, 12}}, {"lacet", {1, 13}}, {"mot", {0, 14}}});
    Niveau12DeTRIE niveau(nullptr);
    niveau.MetsTamponsUsager(t.Tampons());

    struct Cas {
        std::string mot;
        bool trouve;
        bool fins;
        int valeur;  // of the first end entry of the node reached, 0 for none
    };
    const Cas cas[] = {
        {"la", true, false, 10},    {"lac", true, true, 11}, {"lacs", true, true, 12}, {"lace", true, true, 0},
        {"lacet", true, true, 13},  {"l", true, false, 0},   {"mot", true, false, 14}, {"lax", false, false, 0},
        {"motif", false, false, 0}, {"z", false, false, 0},  {"", true, false, 0},
    };
    for (const Cas& c : cas) {
        int noeud = -1;
        bool fins = !c.fins;
        bool trouve = niveau.ChercheChemin(Octets(c.mot), static_cast<int>(c.mot.size()), &noeud, &fins);
        EXPECT_EQ(trouve, c.trouve) << c.mot;
        if (!trouve) continue;
        EXPECT_EQ(fins, c.fins) << c.mot;
        unsigned char code = 9;
        int32_t valeur = 0;
        int nb = niveau.LisFins(noeud, &code, &valeur, 1);
        EXPECT_EQ(nb > 0 ? valeur : 0, c.valeur) << c.mot;
        if (c.mot == "lacet") {
            EXPECT_EQ(code, 1);
        }
    }
    // Bytes that are no letters.
    for (std::string mot : {std::string("l\x01", 2), std::string("\0", 1), std::string("\xff")}) {
        int noeud = 0;
        EXPECT_FALSE(niveau.ChercheChemin(Octets(mot), static_cast<int>(mot.size()), &noeud, nullptr));
    }
    // No trie: nothing found.
    niveau.MetsTamponsUsager(TamponsDicoUsager{});
    int noeud = 0;
    EXPECT_FALSE(niveau.ChercheChemin(Octets("la"), 2, &noeud, nullptr));
}

TEST(Niveau12DeTRIE, EnumereLesClesPrincipales)
{
    std::string long199(199, 'x');
    TrieEssai t({{"b", {0, 1}}, {"ab", {0, 2}}, {"abc", {1, 3}}, {"a", {0, 4}}, {"abd", {0, 5}}, {long199, {0, 6}}});
    Niveau12DeTRIE niveau(nullptr);
    niveau.MetsTamponsUsager(t.Tampons());
    std::vector<std::pair<std::string, int>> vus;
    int nb = niveau.Enumere(niveau.DonneRacineUsager(), [&](const char* graphie, int longueur, int32_t no) {
        EXPECT_EQ(static_cast<int>(std::strlen(graphie)), longueur);
        vus.emplace_back(std::string(graphie, static_cast<size_t>(longueur)), no);
    });
    std::vector<std::pair<std::string, int>> attendus = {{"a", 4}, {"ab", 2}, {"abd", 5}, {"b", 1}, {long199, 6}};
    EXPECT_EQ(nb, 5);
    EXPECT_EQ(vus, attendus);

    // Below a node: the spellings start after it.
    int noeud = 0;
    ASSERT_TRUE(niveau.ChercheChemin(Octets("ab"), 2, &noeud, nullptr));
    vus.clear();
    niveau.Enumere(noeud, [&](const char* graphie, int, int32_t no) { vus.emplace_back(graphie, no); });
    attendus = {{"", 2}, {"d", 5}};
    EXPECT_EQ(vus, attendus);
}

// Node tables written by hand: cells {code, 24-bit number} from cell 1.
std::vector<unsigned char> Table(const std::vector<std::pair<int, int>>& cellules)
{
    std::vector<unsigned char> t(4, 0);
    for (auto [code, numero] : cellules) {
        t.push_back(static_cast<unsigned char>(code));
        t.push_back(static_cast<unsigned char>(numero >> 16));
        t.push_back(static_cast<unsigned char>(numero >> 8));
        t.push_back(static_cast<unsigned char>(numero));
    }
    return t;
}

TEST(Niveau12DeTRIE, TrieEndommageSansLectureHorsTableNiBoucle)
{
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, int>> cellules;
        int racine;
    };
    const Cas cas[] = {
        // 'a' leads back to the root: an endless word.
        {"boucle", {{0, 7}, {'a', 1}, {'b', 1}, {255, 0}}, 1},
        // A child beyond the table.
        {"lien hors table", {{'a', 5000}, {255, 0}}, 1},
        // A node without its terminator at the end of the table.
        {"noeud sans fin", {{'a', 2}, {0, 3}}, 1},
        // A root beyond the table.
        {"racine hors table", {{0, 1}, {255, 0}}, 90},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<unsigned char> table = Table(c.cellules);
        TamponsDicoUsager t;
        t.noeuds = table.data();
        t.tailleNoeuds = static_cast<uint32_t>(table.size());
        t.racine = c.racine;
        Niveau12DeTRIE niveau(nullptr);
        niveau.MetsTamponsUsager(t);
        int nbMots = niveau.Enumere(c.racine, [](const char* graphie, int longueur, int32_t) {
            EXPECT_LT(longueur, Niveau12DeTRIE::kTailleGraphie);
            EXPECT_EQ(static_cast<int>(std::strlen(graphie)), longueur);
        });
        EXPECT_LE(nbMots, static_cast<int>(table.size() / 4));
        std::string mot(150, 'a');
        int noeud = 0;
        niveau.ChercheChemin(Octets(mot), static_cast<int>(mot.size()), &noeud, nullptr);
        niveau.ChercheChemin(Octets("ab"), 2, &noeud, nullptr);
    }
}

// A store that counts the reader locks taken.
class DicoCompteur : public IDicoUsager {
public:
    void AjouteNiveau(Niveau12DeTRIE* niveau) override { niveau->MetsDicoUsager(this); }
    void RetireNiveau(Niveau12DeTRIE* niveau) override
    {
        ++retraits;
        niveau->OublieDicoUsager(this);
    }
    void OuvreDicoUsager(const plat::URLFichier&, const char*) override {}
    void FermeDicoUsager() override {}
    bool EstCharge() override { return false; }
    void VerrouilleLecteur() override
    {
        ++pris;
        ++tenus;
    }
    void DeverrouilleLecteur() override { --tenus; }
    int pris = 0;
    int tenus = 0;
    int retraits = 0;
};

TEST(Niveau12DeTRIE, VerrouDeLectureImbrique)
{
    DicoCompteur dico;
    TrieEssai t({{"le", {0, 1}}});
    {
        Niveau12DeTRIE niveau(nullptr);
        dico.AjouteNiveau(&niveau);
        niveau.MetsTamponsUsager(t.Tampons());
        {
            Niveau12DeTRIE::VerrouLecture externe(niveau);
            int noeud = 0;
            EXPECT_TRUE(niveau.ChercheChemin(Octets("le"), 2, &noeud, nullptr));
            niveau.Enumere(niveau.DonneRacineUsager(), nullptr);
            EXPECT_EQ(dico.pris, 1);
            EXPECT_EQ(niveau.DonneNbVerrous(), 1);
        }
        EXPECT_EQ(dico.tenus, 0);
        // An exception from the callback releases the lock.
        EXPECT_THROW(niveau.Enumere(niveau.DonneRacineUsager(),
                                    [](const char*, int, int32_t) { throw std::runtime_error("arrêt"); }),
                     std::runtime_error);
        EXPECT_EQ(dico.tenus, 0);
        EXPECT_EQ(niveau.DonneNbVerrous(), 0);
        EXPECT_EQ(dico.pris, 2);
        niveau.DeverrouilleLecture();  // unbalanced: ignored
        EXPECT_EQ(dico.tenus, 0);
    }
    // The destroyed level unregistered itself.
    EXPECT_EQ(dico.retraits, 1);
}

}  // namespace
