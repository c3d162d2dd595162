/*
 * Checks the readers of a bit-packed lexicon by writing known data and reading it back. Some tests
 * build a whole lexicon with the writer: words and contents go in, Termine lays out the bytes and
 * binds both levels to them, and searches then return positions that feed the later reads. Others
 * write a bare bit stream by hand with the same encoders and hand it to a level alone. The
 * encoders and decoders come from one shared set of code descriptions, so what one side writes the
 * other can read. Positions in a stream count bits, and most reads advance the position passed by
 * address.
 */
#include "engine/lexicon/NiveauDeTRIE.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/bytes/CasseMots.h"
#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/CibleListeTraits.h"
#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/EncodeurCodeHuff.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/Niveau2DeTRIE.h"
#include "engine/lexicon/RecueilTraits.h"
#include "engine/lexicon/ServicesAnalex.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

using essai_lexique::DescriptionsEssai;
using essai_lexique::NouvelEcrivain;

// Decoders of the test descriptions, owned by the test.
struct Decodeurs {
    // Stored in the struct so that the data handed to the decoders and encoders in the constructor
    // lives as long as they do. It is declared first, hence filled before the constructor's body
    // uses it.
    std::array<std::vector<uint16_t>, 8> descriptions = DescriptionsEssai();
    CodeHuff codes[8];
    // Addresses of this object's own codes, in the array form MetsDecodeurs takes. A copy of the
    // struct would still point into the original, so it is handed around by reference.
    CodeHuff* pointeurs[8];
    std::array<EncodeurCodeHuff, 8> encodeurs;
    Decodeurs()
    {
        for (int i = 0; i < 8; ++i) {
            codes[i].Initialise(descriptions[static_cast<std::size_t>(i)].data());
            pointeurs[i] = &codes[i];
            encodeurs[static_cast<std::size_t>(i)] = EncodeurCodeHuff(descriptions[static_cast<std::size_t>(i)].data());
        }
    }
};

// Built on first use and kept until the program ends, so the pointers given to the levels stay
// valid whatever the order in which the tests run. Sharing is possible because the tests only read
// from it after construction.
Decodeurs& LesDecodeurs()
{
    static Decodeurs d;
    return d;
}

// A level 1 over a written lexicon.
struct Lexique {
    EcrivainLexique ecrivain = NouvelEcrivain();
    std::vector<unsigned char> trie;
    std::vector<unsigned char> region;
    // Byte offsets of the level 2 table entries, decoded from the file by Termine. The level 2
    // tests also use them to turn a record's absolute offset into one relative to an entry.
    uint32_t debuts[406] = {};
    NiveauDeTRIE niveau1;
    Niveau2DeTRIE niveau2;

    // Finishes the writer, cuts its file into the parts the two levels need and binds the levels
    // to them. The levels receive addresses of members of this object, so it must stay in place
    // afterwards, and replacing the bytes of trie calls for a new MetsDonnees. On a writer error
    // it records a failure and returns false with the levels unbound, which is why callers wrap it
    // in ASSERT_TRUE.
    bool Termine()
    {
        std::string erreur;
        if (!ecrivain.Termine(&erreur)) {
            ADD_FAILURE() << erreur;
            return false;
        }
        const auto& f = ecrivain.DonneFichierLexique();
        const auto& t = ecrivain.DonneTables();
        for (int i = 0; i < 406; ++i) {
            // The table follows a 4-byte header, with 4 big-endian bytes per entry: entry 1 is
            // read from bytes 8 to 11. The 406 entries end at byte 1628, while the level 2 region
            // starts at 1632.
            const unsigned char* p = f.data() + 4 + 4 * i;
            debuts[i] = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
        }
        region.assign(f.begin() + 1632, f.begin() + 1632 + t.maTailleNiveau2);
        // Zero bytes are appended after the real data for the bit reader, but the sizes passed to
        // the levels below leave them out. The end of the data is therefore still noticed at its
        // true place.
        region.resize(region.size() + kMargeLisBits, 0);
        trie.assign(f.begin() + 1632 + t.maTailleNiveau2, f.end());
        trie.resize(trie.size() + kMargeLisBits, 0);
        niveau1.MetsDecodeurs(LesDecodeurs().pointeurs, &ecrivain.DonneTables());
        niveau1.MetsDonnees(trie.data(), t.maTailleTrie);
        niveau2.MetsDecodeurs(LesDecodeurs().pointeurs, &ecrivain.DonneTables());
        niveau2.MetsRegion(region.data(), t.maTailleNiveau2, debuts);
        niveau1.MetsNiveauSuivant(&niveau2);
        return true;
    }
};

// A copy of a reported entry that outlives the callback. The end pointer of the match becomes a
// length, so it can be compared without the searched text.
struct Trouvee {
    int sorte;
    int32_t position;
    int categorie;
    long longueur;  // of the matched part
    int32_t positionSuite;
    int32_t positionRenvoi;
};

class Collecte : public RecepteurEntrees {
public:
    // Keeps only the address of the text, against which match lengths are computed. It has to be
    // the same buffer that is passed to the search, and must stay alive during it.
    explicit Collecte(const char* debut) : monDebut(debut) {}
    void Recoit(const EntreeTrouvee& e) override
    {
        entrees.push_back(
            {e.sorte, e.position, e.categorie, e.finCorrespondance - monDebut, e.positionSuite, e.positionRenvoi});
    }
    std::vector<Trouvee> entrees;
    // The entries that match the whole form.
    std::vector<Trouvee> Entieres(long longueur) const
    {
        std::vector<Trouvee> v;
        for (const auto& e : entrees) {
            if (e.longueur == longueur) v.push_back(e);
        }
        return v;
    }

private:
    const char* monDebut;
};

// Runs an exact search and returns what was reported. By default only entries as long as the whole
// form are kept; with entieres false the shorter stems stay too, so "chatxyz" also yields the
// 4-letter "chat".
std::vector<Trouvee> Cherche(const NiveauDeTRIE& n, int racine, const std::string& forme, bool entieres = true)
{
    Collecte c(forme.data());
    n.ChercheExacte(racine, forme.data(), forme.data() + forme.size(), c);
    return entieres ? c.Entieres(static_cast<long>(forme.size())) : c.entrees;
}

TEST(NiveauDeTRIE, AllerRetourDeChaqueForme)
{
    Lexique lx;
    struct Lemme {
        std::string forme;
        int categorie;
        std::vector<std::string> formes;
        // Writer's key of the lexeme, set once it has been added; later it gives access to the
        // position.
        int cle = -1;
    };
    // The byte 8E is "é" in Mac Roman. The hexadecimal escape takes every hexadecimal digit that
    // follows it, so a letter from a to f directly after it would need a split literal; the 's' of
    // "porte-clés" ends it without one.
    std::vector<Lemme> lemmes = {{"chat", 45, {"chats"}},
                                 {"chien", 45, {"chiens", "chienne"}},
                                 {"port", 45, {"ports"}},
                                 {"porte", 45, {"portes"}},
                                 {"porter", 151, {"port\x8E"}},
                                 {"l'", 20, {}},
                                 {"le", 20, {"la", "les"}},
                                 {"a", 1, {}},
                                 {"porte-cl\x8E", 45, {"porte-cl\x8Es"}}};
    // Many words that share prefixes, so that nodes link, share tails and
    // hold several terminal entries.
    std::mt19937 alea(17);
    // Spellings already taken, lemmas and inflected forms alike. Keeping them unique is what
    // allows exactly one entry to be expected for each inflected form further down.
    std::set<std::string> vues;
    for (const auto& l : lemmes) {
        vues.insert(l.forme);
        for (const auto& f : l.formes) vues.insert(f);
    }
    for (int i = 0; i < 3000; ++i) {
        std::string mot;
        const int n = 1 + static_cast<int>(alea() % 12);
        for (int k = 0; k < n; ++k) mot.push_back(static_cast<char>('a' + alea() % 6));
        if (!vues.insert(mot).second) continue;
        Lemme l{mot, static_cast<int>(alea() % 500), {}};
        if (alea() % 2) {
            const std::string pluriel = mot + "s";
            if (vues.insert(pluriel).second) l.formes.push_back(pluriel);
        }
        lemmes.push_back(l);
    }
    // Two lexemes of the same spelling: two terminal entries.
    lemmes.push_back({"est", 45, {}});
    lemmes.push_back({"est", 151, {}});
    for (auto& l : lemmes) {
        // The lexeme comes first because its key is what links the inflected forms to it.
        // Positions are asked for only after Termine has laid out the data.
        l.cle = lx.ecrivain.AjouteLexeme(l.forme, SuiteBits().Categorie(l.categorie, 1, true));
        for (const auto& f : l.formes) lx.ecrivain.AjouteForme(f, l.cle);
    }
    ASSERT_TRUE(lx.Termine());
    const int racine = static_cast<int>(lx.ecrivain.DonneRacine());
    for (const auto& l : lemmes) {
        const int32_t position = lx.ecrivain.DonnePosition(l.cle);
        // Several entries may share a spelling, as with "est", so it is enough that one of them is
        // of kind 0 with this lexeme's own position and category.
        auto trouvees = Cherche(lx.niveau1, racine, l.forme);
        bool vu = false;
        for (const auto& t : trouvees)
            vu = vu || (t.sorte == 0 && t.position == position && t.categorie == l.categorie);
        EXPECT_TRUE(vu) << l.forme;
        for (const auto& f : l.formes) {
            auto t = Cherche(lx.niveau1, racine, f);
            ASSERT_EQ(t.size(), 1u) << f;
            // Kind 1 is an entry that refers to a lexeme: the position and category reported are
            // those of the lemma, not of the inflected form's own entry.
            EXPECT_EQ(t[0].sorte, 1) << f;
            EXPECT_EQ(t[0].position, position) << f;
            EXPECT_EQ(t[0].categorie, l.categorie) << f;
        }
        // The spelling of the lexeme's entry is rebuilt from its position.
        char graphie[NiveauDeTRIE::kMaxChaine];
        // The returned value is the number of characters, without the terminating null. Walking
        // back from a position to a spelling checks the path opposite to the search.
        EXPECT_EQ(lx.niveau1.RebatisGraphie(position, graphie, sizeof graphie), static_cast<int>(l.forme.size()));
        EXPECT_EQ(std::string(graphie), l.forme);
    }
    EXPECT_EQ(Cherche(lx.niveau1, racine, "est").size(), 2u);
    // Absent forms: no entry for the whole form; a word glued to letters
    // is reported as a stem only.
    for (const std::string absente : {"chatte", "zzz", "ch", "portail", "g", "porte-cl"}) {
        EXPECT_TRUE(Cherche(lx.niveau1, racine, absente).empty()) << absente;
    }
    auto tiges = Cherche(lx.niveau1, racine, "chatxyz", false);
    ASSERT_FALSE(tiges.empty());
    // Shorter stems such as a stored single letter may be reported as well. The longest match is
    // expected last, here the 4 letters of "chat".
    EXPECT_EQ(tiges.back().longueur, 4);
}

// Referring forms with a payload after their reference, named by other
// entries: a verb's other stem (its flags byte and model) in the verb's
// chain, and a whole form (its own inflection word) in its lemma's code list.
TEST(NiveauDeTRIE, FormesRenvoyantesAvecSuite)
{
    essai_lexique::PrepareLexiqueEssai();  // the ending names
    // Another test may already have published the tables, so they are created only when none are
    // there. The same guard in the other conjugation test lets either run first or alone.
    if (TablesParadigmes::DonneInstance() == nullptr) TablesParadigmes::Publie(TablesParadigmes::CreeTablesExemple());
    Lexique lx;
    // Prefixes shared with other words, so that the stems sit below nodes.
    for (const char* mot : {"jeu", "jetons", "chevet", "chevalet", "jette"}) {
        lx.ecrivain.AjouteLexeme(mot, SuiteBits().Categorie(1, 0, false));
    }
    // Starts with empty content to break a circle: the forms need the lexeme's key, while the
    // lexeme's content has to name the forms. The real content is set once both forms have their
    // keys.
    const int jeter = lx.ecrivain.AjouteLexeme("jet", SuiteBits());
    // The payload is a variant byte of 3 followed by model 28 on 10 bits. The older stem below
    // differs by a variant byte of 1, and that decides which of the two passes the 0x1000 filter
    // later.
    const int jett = lx.ecrivain.AjouteForme("jett", jeter, SuiteBits().Bits(3, 8).Bits(28, 10));
    const int jeteVieux = lx.ecrivain.AjouteForme("j\x8Et", jeter, SuiteBits().Bits(1, 8).Bits(28, 10));
    // After the explicit model comes the chain of stems: a 1 bit before each reference and a 0 bit
    // to close it. The final 1 bit belongs to what follows the chain.
    lx.ecrivain.MetsContenuLexeme(jeter, SuiteBits()
                                             .Categorie(151, 0, false)
                                             .DescripteurVerbe(3, 0, 0)
                                             .Bits(28, 10)
                                             .Bit(true)
                                             .PositionForme(jett)
                                             .Bit(true)
                                             .PositionForme(jeteVieux)
                                             .Bit(false)
                                             .Bit(true));
    const int cheval = lx.ecrivain.AjouteLexeme("cheval", SuiteBits());
    // Symbol 7 is written with code 5, the one used for the second inflection table, and is read
    // back below as 2007. The lemma's own symbol 3 goes through code 4 and comes back as 1003.
    const int chevaux = lx.ecrivain.AjouteForme("chevaux", cheval, SuiteBits().Code(5, 7).Bit(false).Bits(0, 2));
    lx.ecrivain.MetsContenuLexeme(cheval, SuiteBits()
                                              .Categorie(45, 0, false)
                                              .Code(4, 3)
                                              .Bit(false)
                                              .Bit(false)
                                              .CodeTrait(10)
                                              .PositionForme(chevaux)
                                              .CodeTrait(0)
                                              .Bit(false));
    ASSERT_TRUE(lx.Termine());
    const int racine = static_cast<int>(lx.ecrivain.DonneRacine());

    // The other stem: kind 1 to the verb, then its flags byte and model.
    auto t = Cherche(lx.niveau1, racine, "jett");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].sorte, 1);
    EXPECT_EQ(t[0].position, lx.ecrivain.DonnePosition(jeter));
    EXPECT_EQ(t[0].categorie, 151);
    // positionRenvoi points just behind the reference, at the form's own payload. The two reads
    // move p along, so they must follow the order of writing: 8 bits of flags, then 10 bits of
    // model.
    int p = t[0].positionRenvoi;
    EXPECT_EQ(LisBits(lx.trie.data(), &p, 8), 3u);
    EXPECT_EQ(LisBits(lx.trie.data(), &p, 10), 28u);

    // The verb's header: the explicit model, then the chain of its stems.
    auto v = Cherche(lx.niveau1, racine, "jet");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].sorte, 0);
    NiveauDeTRIE::ModeleVerbe m;
    RecueilTraits recueil;
    // Reads the header and collects the chain in the order in which it was written, so chaine[0]
    // is "jett". The positions are those of the form entries, hence the use of DonnePositionForme.
    lx.niveau1.LisModeleVerbe(v[0].positionSuite, m, recueil);
    EXPECT_EQ(m.modele, 28);
    ASSERT_EQ(m.nbChaine, 2);
    EXPECT_EQ(m.chaine[0], lx.ecrivain.DonnePositionForme(jett));
    EXPECT_EQ(m.chaine[1], lx.ecrivain.DonnePositionForme(jeteVieux));
    char graphie[NiveauDeTRIE::kMaxChaine];
    // A position taken from the chain can be turned back into its spelling like that of a lexeme.
    EXPECT_EQ(lx.niveau1.RebatisGraphie(m.chaine[0], graphie, sizeof graphie), 4);
    EXPECT_STREQ(graphie, "jett");

    // Conjugation: the verb's own stem, then each stem of the chain, spelt
    // whole (their nodes' letters first); the variant bytes filter them.
    const int chaine = v[0].positionSuite + 2 + 8 + 10;
    char sortie[128];
    EXPECT_EQ(lx.niveau1.DonneFormesConjuguees(0, v[0].positionSuite, "jet", chaine, 0, 1, sortie, sizeof sortie), 3);
    EXPECT_STREQ(sortie, "jetass\x8E/jettass\x8E/j\x8Etass\x8E");
    // The flag 0x1000 keeps stems whose variant byte contains bit 2. The verb's own stem counts as
    // 2 and "jett" has 3, so both stay; "jét" has 1 and drops out, leaving two forms.
    EXPECT_EQ(lx.niveau1.DonneFormesConjuguees(0, v[0].positionSuite, "jet", chaine, 0x1000, 1, sortie, sizeof sortie),
              2);
    EXPECT_STREQ(sortie, "jetass\x8E/jettass\x8E");

    // The whole form: its own word from the second table; the lemma's code
    // list names it.
    auto f = Cherche(lx.niveau1, racine, "chevaux");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].sorte, 1);
    EXPECT_EQ(f[0].position, lx.ecrivain.DonnePosition(cheval));
    // Behind the reference comes the form's coded inflection word. Mode 4 is not 3, so it is
    // looked up in the second table.
    p = f[0].positionRenvoi;
    EXPECT_EQ(lx.niveau1.LisValeurCodee(&p, 4), 2007u);
    auto c = Cherche(lx.niveau1, racine, "cheval");
    ASSERT_EQ(c.size(), 1u);
    p = c[0].positionSuite;
    EXPECT_EQ(lx.niveau1.LisValeurCodee(&p, 3), 1003u);
    // LisValeurCodee has moved p past the inflection symbol; the two zero bits written after it
    // still separate p from the first code of the list.
    const int codes = p + 2;
    // Code 10 is followed by a reference to a form entry, so the result is the spelling "chevaux"
    // and its 7 letters. Code 9 is not in the list and gives 0.
    EXPECT_EQ(lx.niveau1.ChercheChaineDeCode(10, codes, 0, graphie, sizeof graphie), 7);
    EXPECT_STREQ(graphie, "chevaux");
    EXPECT_EQ(lx.niveau1.ChercheChaineDeCode(9, codes, 0, graphie, sizeof graphie), 0);
    // A kind-0 entry reports no reference.
    EXPECT_EQ(c[0].positionRenvoi, -1);
}

TEST(NiveauDeTRIE, CodeDeLongueur)
{
    struct Cas {
        int longueur;
        int bits;  // width of the code
    };
    // Lengths 5 to 63 are written directly on 6 bits. The values 0 to 4 of those bits serve as a
    // selector a instead, followed by 6 + a bits added to 2 to the power 6 + a. So 128 takes a = 1
    // and 7 more bits, 13 in all, and 1024 takes a = 4 and 10 more, 16 in all. The cases sit at
    // the edges of these ranges.
    const Cas cas[] = {{5, 6}, {63, 6}, {64, 12}, {127, 12}, {128, 13}, {1024, 16}, {2047, 16}};
    for (const auto& c : cas) {
        unsigned char octets[16] = {};
        // Starting at bit 3 rather than 0 makes the code straddle byte boundaries.
        int p = 3;
        ASSERT_TRUE(EcrisCodeLongueur(octets, &p, c.longueur));
        EXPECT_EQ(p - 3, c.bits) << c.longueur;
        NiveauDeTRIE n;
        n.MetsDonnees(octets, 8);
        int q = 3;
        EXPECT_EQ(n.LisLongueur(&q), c.longueur);
        // The reader must stop exactly where the writer did, otherwise whatever follows a length
        // would be read out of step.
        EXPECT_EQ(q, p);
    }
    unsigned char octets[16] = {};
    int p = 0;
    // A direct 4 would be taken for the selector a = 4, and 2047 is the largest value that
    // selector can reach. The writer therefore refuses both neighbours of the valid range.
    EXPECT_FALSE(EcrisCodeLongueur(octets, &p, 4));
    EXPECT_FALSE(EcrisCodeLongueur(octets, &p, 2048));
    // a = 0 and six zero bits: 64; a = 4 and ten one bits: 2,047.
    NiveauDeTRIE n;
    const unsigned char zero[8 + kMargeLisBits] = {0, 0};
    n.MetsDonnees(zero, 8);
    int q = 0;
    EXPECT_EQ(n.LisLongueur(&q), 64);
    const unsigned char quatre[8 + kMargeLisBits] = {0b00010011, 0b11111111};  // 000100 1111111111
    n.MetsDonnees(quatre, 8);
    q = 0;
    EXPECT_EQ(n.LisLongueur(&q), 2047);
    // A code that runs past the data is unreadable.
    n.MetsDonnees(quatre, 1);
    q = 0;
    EXPECT_EQ(n.LisLongueur(&q), -1);
}

TEST(NiveauDeTRIE, LienDontLeBitFinitUnOctet)
{
    Lexique lx;
    // "x" ends with 16 bits of content (kind, category 9 + 3 bits, 3 bits
    // of padding), so that the link bit of the entry 'y' that follows is the
    // last bit of a byte.
    const int x = lx.ecrivain.AjouteLexeme("x", SuiteBits().Categorie(7, 0, false).Bits(0, 3));
    // The two words part only after "xy", so both searches have to go through the entry 'y' whose
    // link bit is under test.
    const int xyz = lx.ecrivain.AjouteLexeme("xyz", SuiteBits().Categorie(8, 0, false));
    const int xyw = lx.ecrivain.AjouteLexeme("xyw", SuiteBits().Categorie(9, 0, false));
    ASSERT_TRUE(lx.Termine());
    // Entry letter (8), link bit, length code (6), content (16), then the
    // letter 'y' (8): its link bit is at the entry's position + 39.
    EXPECT_EQ((lx.ecrivain.DonnePosition(x) + 39) % 8, 7);
    const int racine = static_cast<int>(lx.ecrivain.DonneRacine());
    auto t = Cherche(lx.niveau1, racine, "xyz");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].position, lx.ecrivain.DonnePosition(xyz));
    t = Cherche(lx.niveau1, racine, "xyw");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].position, lx.ecrivain.DonnePosition(xyw));
    EXPECT_EQ(Cherche(lx.niveau1, racine, "x").size(), 1u);
}

// Overwrites bytes of a valid trie at random and runs searches and spelling reconstructions over
// the result. Nothing is expected of the answers in the loop: the calls only have to return
// without leaving the data.
TEST(NiveauDeTRIE, DonneesAbimeesSansLectureHorsLimites)
{
    Lexique lx;
    std::vector<std::string> formes;
    for (const char* f : {"chat", "chats", "chien", "porte", "portes", "porter", "le", "la", "les", "a"}) {
        formes.push_back(f);
        lx.ecrivain.AjouteLexeme(f, SuiteBits().Categorie(45, 0, false));
    }
    ASSERT_TRUE(lx.Termine());
    const std::vector<unsigned char> sain = lx.trie;
    const uint32_t taille = lx.ecrivain.DonneTables().maTailleTrie;
    std::mt19937 alea(4);
    for (int essai = 0; essai < 400; ++essai) {
        // Each round starts again from the intact bytes, so the damage does not pile up. At most
        // three bytes change, within the real data and not in the zero margin.
        lx.trie = sain;
        for (int k = 0; k < 3; ++k) lx.trie[alea() % taille] = static_cast<unsigned char>(alea());
        // Set again in each round because the assignment above replaces the bytes that the level
        // reads through a plain pointer.
        lx.niveau1.MetsDonnees(lx.trie.data(), taille);
        for (const auto& f : formes) Cherche(lx.niveau1, static_cast<int>(lx.ecrivain.DonneRacine()), f, false);
        char graphie[64];
        // Any bit of the data may be the starting point, including ones that are not the start of
        // an entry.
        lx.niveau1.RebatisGraphie(static_cast<int>(alea() % (8 * taille)), graphie, sizeof graphie);
    }
    // A root outside the data gives nothing.
    lx.niveau1.MetsDonnees(sain.data(), taille);
    // Roots are bit positions: 8 * taille is the first bit beyond the data, and 8 more is one byte
    // further. The negative root covers the other side.
    EXPECT_TRUE(Cherche(lx.niveau1, static_cast<int>(8 * taille + 8), "chat", false).empty());
    EXPECT_TRUE(Cherche(lx.niveau1, -8, "chat", false).empty());
}

TEST(NiveauDeTRIE, EstCoupureAdmise)
{
    // Needs neither data nor decoders: the answer depends only on the text and on where the match
    // ends.
    NiveauDeTRIE n;
    struct Cas {
        const char* texte;
        int longueurCorrespondance;
        bool limite1;
        bool limite2;
    };
    // A cut is refused when the match is no longer than the limit, ends in a letter and is
    // followed by a letter. The limit is 1 for the first method and 2 for the second, which is why
    // "de" in "dexyz" passes the first and fails the second, while "abc" in "abcde" passes both.
    const Cas cas[] = {
        {"l'ami", 2, true, true},   // ends in an apostrophe
        {"dexyz", 2, true, false},  // two letters glued to a letter
        {"dex", 3, true, true},     // ends the text
        {"de ami", 2, true, true},  // followed by a space
        {"dxyz", 1, false, false},  // one letter glued to a letter
        {"abcde", 3, true, true},   // longer than the limit
        {"d-xyz", 2, true, true},   // its last character is not a letter
    };
    for (const auto& c : cas) {
        const char* fin = c.texte + std::strlen(c.texte);
        EXPECT_EQ(n.EstCoupureAdmise(c.texte, c.texte + c.longueurCorrespondance, fin), c.limite1) << c.texte;
        EXPECT_EQ(n.EstCoupureAdmise2(c.texte, c.texte + c.longueurCorrespondance, fin), c.limite2) << c.texte;
    }
}

TEST(NiveauDeTRIE, ChercheChaineDeCode)
{
    Lexique lx;
    // Both targets are added before the list, as their keys are needed to name them in it.
    const int chien = lx.ecrivain.AjouteLexeme("chien", SuiteBits().Categorie(45, 0, false));
    const int porte = lx.ecrivain.AjouteLexeme("porte", SuiteBits().Categorie(45, 0, false));
    // A code list: 12 -> chien, then the marked 25 -> porte, then 12 -> porte.
    SuiteBits liste;
    // Code 1414 marks the code that comes right after it, so 25 is marked and neither 12 is. Code
    // 0 closes the list.
    liste.CodeTrait(12).PositionLexeme(chien).CodeTrait(1414).CodeTrait(25).PositionLexeme(porte);
    liste.CodeTrait(12).PositionLexeme(porte).CodeTrait(0);
    const int chat = lx.ecrivain.AjouteLexeme("chat", SuiteBits().Categorie(45, 0, false).Suite(liste));
    ASSERT_TRUE(lx.Termine());
    // The list starts after the kind bit and the category of "chat".
    auto t = Cherche(lx.niveau1, static_cast<int>(lx.ecrivain.DonneRacine()), "chat");
    ASSERT_EQ(t.size(), 1u);
    Collecte c("chat");
    const char* f = "chat";
    lx.niveau1.ChercheExacte(static_cast<int>(lx.ecrivain.DonneRacine()), f, f + 4, c);
    ASSERT_EQ(c.entrees.size(), 1u);
    int position = 0;
    {
        // Keeps the position just after the entry's header, where the code list begins. "chat"
        // reports a single entry, so there is no earlier value to lose.
        struct Suite : RecepteurEntrees {
            int p = 0;
            void Recoit(const EntreeTrouvee& e) override { p = e.positionSuite; }
        } s;
        lx.niveau1.ChercheExacte(static_cast<int>(lx.ecrivain.DonneRacine()), f, f + 4, s);
        position = s.p;
    }
    ASSERT_GT(position, lx.ecrivain.DonnePosition(chat));
    char sortie[64];
    // Starts at true so that the expected false shows that the call writes the mark itself, also
    // for an unmarked code.
    bool marque = true;
    // Code 12 occurs twice; this call stops at the first, "chien".
    EXPECT_EQ(lx.niveau1.ChercheChaineDeCode(12, position, 0, sortie, sizeof sortie, &marque), 5);
    EXPECT_STREQ(sortie, "chien");
    EXPECT_FALSE(marque);
    EXPECT_EQ(lx.niveau1.ChercheChaineDeCode(25, position, 0, sortie, sizeof sortie, &marque), 5);
    EXPECT_STREQ(sortie, "porte");
    EXPECT_TRUE(marque);
    // 0x40 requires the mark; 0x1000 refuses a marked code of 20 and above.
    EXPECT_EQ(lx.niveau1.ChercheChaineDeCode(12, position, 0x40, sortie, sizeof sortie), 0);
    EXPECT_EQ(lx.niveau1.ChercheChaineDeCode(25, position, 0x1000, sortie, sizeof sortie), 0);
    // LisFormes goes on to the end of the list and joins the matches with a slash: 5 + 1 + 5 gives
    // the 11 characters.
    EXPECT_EQ(lx.niveau1.LisFormes(12, position, 0, sortie, sizeof sortie), 11);
    EXPECT_STREQ(sortie, "chien/porte");
    // Only codes 9 to 30, at a non-zero position.
    for (int code : {8, 31, 0, -1}) {
        EXPECT_EQ(lx.niveau1.ChercheChaineDeCode(code, position, 0, sortie, sizeof sortie), 0) << code;
        // The buffer held text from the previous call, so an empty string shows that a refused
        // code still clears the output.
        EXPECT_STREQ(sortie, "");
    }
    EXPECT_EQ(lx.niveau1.ChercheChaineDeCode(12, 0, 0, sortie, sizeof sortie), 0);
    EXPECT_EQ(lx.niveau1.ChercheChaineDeCode(13, position, 0, sortie, sizeof sortie), 0);
}

// ---- level 2 ----

class DiagnosticsEnregistres : public ServicesDiagnostics {
public:
    // Records the text and ignores the context, so a context pointer need only be a recognisable
    // value here.
    void AjouteTexte(typContexte*, const char* texte) override { textes.push_back(texte); }
    std::vector<std::string> textes;
};

class AnalexEnregistre : public ServicesAnalex {
public:
    // Notes the form, the lexeme number and the criterion as one string, such as "chat/5/1" for
    // lexeme number 5, so that a single comparison covers all three. The returned pointer is
    // merely the address of lecture, used as an identity; nothing here reads a Mot through it.
    Mot* DonneMot(const char* forme, int longueur, int32_t noLexie, int critere) override
    {
        demandes.push_back(std::string(forme, static_cast<std::size_t>(longueur)) + "/" + std::to_string(noLexie) +
                           "/" + std::to_string(critere));
        return reinterpret_cast<Mot*>(&lecture);
    }
    void AttacheAPremiereListe(Mot*, Mot*) override { attaches.push_back("premiere"); }
    // Answers true to report that the attachment was made.
    bool AttacheALaLectureGouvernante(Mot*, Mot*) override
    {
        attaches.push_back("gouvernante");
        return true;
    }
    std::vector<std::string> demandes;
    std::vector<std::string> attaches;
    int lecture = 0;
};

TEST(Niveau2DeTRIE, ChargeFenetre)
{
    std::vector<unsigned char> region(3000 + kMargeLisBits, 0);
    // Each byte holds its own offset modulo 256, so the value read tells which part of the region
    // is in the window.
    for (std::size_t i = 0; i < 3000; ++i) region[i] = static_cast<unsigned char>(i);
    uint32_t debuts[406] = {};
    Niveau2DeTRIE n;
    n.MetsRegion(region.data(), 3000, debuts);
    int position = 0;
    // A window holds up to 2000 bytes. From 2900 only 3000 - 2900 = 100 remain, and the byte asked
    // for is placed at bit 8 of the window. Byte 2900 holds 84, the remainder of 2900 by 256.
    EXPECT_EQ(n.ChargeFenetre(2900, &position), 100);
    EXPECT_EQ(position, 8);
    EXPECT_EQ(n.LisLettre(&position), static_cast<int>(2900 % 256));
    // Nothing is copied the second time, but position is set back to 8 although the letter read
    // had moved it.
    EXPECT_EQ(n.ChargeFenetre(2900, &position), 0);  // already in the window
    EXPECT_EQ(position, 8);
    EXPECT_EQ(n.ChargeFenetre(10, &position), 2000);
    // Reads stop at the bytes copied.
    position = 8 + 8 * 1999;
    EXPECT_GE(n.LisLettre(&position), 0);
    EXPECT_EQ(n.LisLettre(&position), -1);
    // Offset 0 is refused just like those outside the region.
    EXPECT_EQ(n.ChargeFenetre(0, &position), -1);
    EXPECT_EQ(n.ChargeFenetre(3000, &position), -1);  // beyond L: nothing copied
    EXPECT_EQ(n.ChargeFenetre(-5, &position), -1);
    position = 8;
    // After the refused loads the window no longer serves its former content: even its first place
    // reads as -1.
    EXPECT_EQ(n.LisLettre(&position), -1);
}

// The start-up does not install ServicesPredicats (engine/lexicon/coutures.table
// lists it as waiting): the test installs its own.
TEST(Niveau2DeTRIECoutureDEssai, NotesRenvoisEtTextes)
{
    Lexique lx;
    const int chat = lx.ecrivain.AjouteLexeme("chat", SuiteBits().Categorie(45, 0, false));
    // Fills table entries 401 to 405, one note each. The leading bit is 1 for odd entries, and
    // AjouteNote returns that bit: 1 for entry 401 and 0 for entry 402 below.
    for (int entree = 401; entree <= 405; ++entree) {
        const int r = lx.ecrivain.AjouteEnregistrementNiveau2(
            SuiteBits().Bit(entree % 2).ChaineCodee("note " + std::to_string(entree)));
        lx.ecrivain.MetsDebut(entree, r);
    }
    // A note followed by its cross-references.
    const int renvoi1 = lx.ecrivain.AjouteEnregistrementNiveau2(
        SuiteBits().Bit(0).ChaineCodee("voir").Bit(1).ChaineCodee("chat").Bit(1).CodeTrait(2675).NumeroLexeme(chat));
    const int renvoi2 = lx.ecrivain.AjouteEnregistrementNiveau2(
        SuiteBits().Bit(0).ChaineCodee("voir").Bit(1).ChaineCodee("chat").Bit(1).CodeTrait(2677).NumeroLexeme(chat));
    const int textes = lx.ecrivain.AjouteEnregistrementNiveau2(
        SuiteBits().CodeTrait(40).ChaineCodee("quarante").CodeTrait(41).ChaineCodee("").CodeTrait(0));
    ASSERT_TRUE(lx.Termine());
    DiagnosticsEnregistres diagnostics;
    InstalleServicesDiagnostics(&diagnostics);
    typContexte* contexte = reinterpret_cast<typContexte*>(&diagnostics);  // opaque to the level
    struct Cas {
        int code;
        const char* texte;
    };
    // The note code selects the table entry: 105 and 110 use 403, 111 uses 404, 149 uses 402 and
    // 164 uses 401, while 7 stands for a code outside these groups and lands on 405. Offset 0 is
    // the record at the entry itself.
    const Cas cas[] = {{105, "note 403"}, {110, "note 403"}, {111, "note 404"},
                       {149, "note 402"}, {164, "note 401"}, {7, "note 405"}};
    for (const auto& c : cas) {
        diagnostics.textes.clear();
        EXPECT_GE(lx.niveau2.AjouteNote(c.code, 0, contexte), 0) << c.code;
        ASSERT_EQ(diagnostics.textes.size(), 1u) << c.code;
        EXPECT_EQ(diagnostics.textes[0], c.texte);
    }
    EXPECT_EQ(lx.niveau2.AjouteNote(164, 0, nullptr), 1);
    EXPECT_EQ(lx.niveau2.AjouteNote(149, 0, nullptr), 0);

    // Cross-references: 2675 to the word's first list, 2677 to its governing
    // reading's.
    AnalexEnregistre analex;
    lx.niveau2.MetsAnalex(&analex, nullptr);
    // AjouteNote takes an offset counted from the table entry of its code. Code 111 uses entry
    // 404, so the absolute offset of the record is reduced by that entry's start; the calls with
    // 110 and 108 subtract the starts of 403 and 405 for the same reason.
    const uint32_t base = lx.debuts[404];
    Mot* mot = reinterpret_cast<Mot*>(&analex);
    Mot* lu = nullptr;
    diagnostics.textes.clear();
    EXPECT_EQ(
        lx.niveau2.AjouteNote(111, lx.ecrivain.DonneDecalage(renvoi1) - static_cast<int32_t>(base), contexte, mot, &lu),
        0);
    EXPECT_EQ(diagnostics.textes, std::vector<std::string>{"voir"});
    EXPECT_EQ(lu, reinterpret_cast<Mot*>(&analex.lecture));
    EXPECT_EQ(analex.demandes,
              std::vector<std::string>{"chat/" + std::to_string(lx.ecrivain.DonneNoLexie(chat)) + "/1"});
    lx.niveau2.AjouteNote(111, lx.ecrivain.DonneDecalage(renvoi2) - static_cast<int32_t>(base), contexte, mot, &lu);
    // The list of attachments is not cleared between the two calls, so it shows both in order.
    EXPECT_EQ(analex.attaches, (std::vector<std::string>{"premiere", "gouvernante"}));
    // Codes 105 and 110 need the predicate; 107 and 108 the settings.
    analex.attaches.clear();
    lx.niveau2.AjouteNote(110, lx.ecrivain.DonneDecalage(renvoi1) - static_cast<int32_t>(lx.debuts[403]), nullptr, mot,
                          &lu);
    // An earlier call had filled lu, so null here shows that the call resets it when the
    // cross-reference is not followed.
    EXPECT_EQ(lu, nullptr);
    lx.niveau2.AjouteNote(108, lx.ecrivain.DonneDecalage(renvoi1) - static_cast<int32_t>(lx.debuts[405]), nullptr, mot,
                          &lu);
    EXPECT_EQ(lu, nullptr);
    EXPECT_TRUE(analex.attaches.empty());
    // With the predicate's consent, code 110 follows its cross-reference.
    struct Predicats : ServicesPredicats {
        // Counts the calls, and is mutable because the method is const. The comparison is true
        // from the first call on, so consent is given each time while the count shows that it was
        // asked for once.
        mutable int appels = 0;
        bool MotQualifiePourRenvoi(const Mot*) const override { return ++appels > 0; }
    } predicats;
    InstalleServicesPredicats(&predicats);
    lx.niveau2.AjouteNote(110, lx.ecrivain.DonneDecalage(renvoi1) - static_cast<int32_t>(lx.debuts[403]), contexte, mot,
                          &lu);
    EXPECT_EQ(lu, reinterpret_cast<Mot*>(&analex.lecture));
    EXPECT_EQ(predicats.appels, 1);
    EXPECT_EQ(analex.attaches, std::vector<std::string>{"premiere"});
    // The services were installed by address and live on this stack frame, so they have to be
    // withdrawn before it ends.
    InstalleServicesPredicats(nullptr);
    InstalleServicesDiagnostics(nullptr);

    // Texts by code, up to the code 0.
    char sortie[64];
    EXPECT_EQ(lx.niveau2.ChercheChaineDeCode(40, lx.ecrivain.DonneDecalage(textes), 0, sortie, sizeof sortie), 8);
    EXPECT_STREQ(sortie, "quarante");
    EXPECT_EQ(lx.niveau2.ChercheChaineDeCode(42, lx.ecrivain.DonneDecalage(textes), 0, sortie, sizeof sortie), 0);
    // An offset far beyond the region gives no text instead of a read outside it.
    EXPECT_EQ(lx.niveau2.ChercheChaineDeCode(40, 1 << 30, 0, sortie, sizeof sortie), 0);
}

// ---- trait lists ----

class CibleEnregistree : public CibleListeTraits {
public:
    explicit CibleEnregistree(uint16_t code, int32_t noLexie = 1) : monCode(code), monNoLexie(noLexie) {}
    uint16_t DonneCodeEntree() const override { return monCode; }
    int32_t DonneNoLexie() const override { return monNoLexie; }
    uint8_t DonnePoidsParDefaut() const override { return 7; }
    void MetsValeur255(int code, int32_t valeur) override { valeurs.push_back({code, valeur}); }
    void MetsModele(int modele) override { valeurs.push_back({447, modele}); }
    void MetsIndexSecondaire(int32_t d) override { valeurs.push_back({2703, d}); }
    void MetsFlexion(uint32_t f) override { valeurs.push_back({2680, static_cast<int32_t>(f)}); }
    void AjouteTraitsParDefaut(RecueilTraits& r) override { r.AjouteTrait(9999); }
    std::vector<std::pair<int, int32_t>> valeurs;

private:
    uint16_t monCode;
    int32_t monNoLexie;
};

// A bit stream written with the test encoders.
struct Flux {
    // Zero-filled, so bits after the last one written read as 0. There is no bounds check in the
    // writers below; streams have to fit in these 4096 bytes.
    std::vector<unsigned char> octets = std::vector<unsigned char>(4096, 0);
    int position = 0;
    Flux& Code(int code)
    {
        // Code 3 is the one for trait codes. Other symbols, such as the inflection word after
        // 2680, have to be written with their own encoder.
        LesDecodeurs().encodeurs[3].EcrisSymbole(code, octets.data(), &position);
        return *this;
    }
    Flux& Bits(uint32_t v, int n)
    {
        // The arguments change order here: this method takes the value before the width, EcrisBits
        // the width before the value.
        EcrisBits(octets.data(), &position, n, v);
        return *this;
    }
};

struct Lecture {
    RecueilTraits recueil;
    int fin = 0;
};

// Reads a list from bit 0 with a fresh level. It has decoders but no inflection tables, and the
// default size stays below the 4096 bytes of the buffer so that the reader has spare bytes behind
// the declared end.
Lecture LisListe(Flux& f, CibleEnregistree& cible, int taille = 4000)
{
    NiveauDeTRIE n;
    n.MetsDecodeurs(LesDecodeurs().pointeurs, nullptr);
    n.MetsDonnees(f.octets.data(), static_cast<uint32_t>(taille));
    Lecture l;
    l.fin = n.LisListeTraits(0, l.recueil, cible);
    return l;
}

TEST(LisListeTraits, PremierCodeZeroEtTrait1103)
{
    {
        Flux f;
        f.Bits(1, 1).Code(0);  // presence bit, then the end
        CibleEnregistree cible('&');
        Lecture l = LisListe(f, cible);
        // An empty list is not without effect: for '&' it yields trait 1103 with weight 255.
        // Entries such as '&' and '.' start with a presence bit, whereas '#' and '-' go straight
        // to the first code.
        ASSERT_EQ(l.recueil.monNbTraits, 1);
        EXPECT_EQ(l.recueil.mesTraits[0].monCode, 1103);
        EXPECT_EQ(l.recueil.mesTraits[0].monSens, 255);
        EXPECT_EQ(l.fin, f.position);
    }
    {
        Flux f;
        f.Code(0);
        CibleEnregistree cible('#');
        Lecture l = LisListe(f, cible);
        ASSERT_EQ(l.recueil.monNbTraits, 1);
        EXPECT_EQ(l.recueil.mesTraits[0].monCode, 1037);  // '#' without the 1069 mark
    }
    {
        // '-' with no trait gets the analyser's default list.
        Flux f;
        f.Code(0);
        CibleEnregistree cible('-');
        Lecture l = LisListe(f, cible);
        ASSERT_EQ(l.recueil.monNbTraits, 1);
        EXPECT_EQ(l.recueil.mesTraits[0].monCode, 9999);
    }
    {
        // Presence bit 0: no list.
        Flux f;
        f.Bits(0, 1).Code(1500);
        CibleEnregistree cible('.');
        Lecture l = LisListe(f, cible);
        // Only the presence bit is consumed. The code 1500 behind it is left unread and no sememe
        // appears.
        EXPECT_EQ(l.fin, 1);
        EXPECT_EQ(l.recueil.monNbSememes, 0);
    }
}

TEST(LisListeTraits, TraitsParDefautSansSememe)
{
    struct Cas {
        const char* nom;
        std::vector<int> codes;  // plain codes, 1500 a sememe without its bits
        bool defauts;
    };
    const Cas cas[] = {
        {"traits simples seuls", {100, 200}, true}, {"trait 1430", {100, 1430}, false}, {"un sémème", {1500}, false}};
    for (const auto& c : cas) {
        Flux f;
        for (int code : c.codes) {
            f.Code(code);
            // A sememe code is followed by three bits: the mark, then whether a weight and whether
            // a value are given. Without them the reader would take the start of the next code for
            // these bits.
            if (code == 1500) f.Bits(0, 3);
        }
        f.Code(0);
        CibleEnregistree cible('-');
        Lecture l = LisListe(f, cible);
        // Trait 9999 marks the default list. It is added when the list brought only plain traits,
        // and held back by a sememe or by trait 1430.
        EXPECT_EQ(l.recueil.ATrait(9999), c.defauts) << c.nom;
    }
}

TEST(LisListeTraits, Code1069SelonLeCode)
{
    struct Cas {
        uint16_t code;
        int attendu;  // trait added, 0: none (the mark only)
    };
    // The same code 1069 is kept as a trait for '-' and 'D', becomes 2509 for '3' and leaves no
    // trait for '.'. The plain trait 100 after it shows that the reading goes on normally in each
    // case.
    const Cas cas[] = {{'-', 1069}, {'D', 1069}, {'3', 2509}, {'.', 0}};
    for (const auto& c : cas) {
        Flux f;
        if (c.code != '-' && c.code != 'D') f.Bits(1, 1);
        f.Code(1069).Code(100).Code(0);
        CibleEnregistree cible(c.code);
        Lecture l = LisListe(f, cible);
        std::vector<int> codes;
        for (int i = 0; i < l.recueil.monNbTraits; ++i) {
            // The default list may join in for some entry codes and is left out of the comparison.
            if (l.recueil.mesTraits[i].monCode != 9999) codes.push_back(l.recueil.mesTraits[i].monCode);  // defaults
        }
        std::vector<int> attendus;
        if (c.attendu) attendus.push_back(c.attendu);
        attendus.push_back(100);
        EXPECT_EQ(codes, attendus) << static_cast<char>(c.code);
    }
}

TEST(LisListeTraits, EntreesEtValeurs)
{
    Flux f;
    f.Code(1454).Bits(0, 1).Bits(0, 1).Bits(0, 1);                            // no presence bits
    f.Code(1500).Bits(1, 1).Bits(1, 1).Bits(42, 8).Bits(1, 1).Bits(777, 18);  // all given
    // 583 becomes the class of the sememe that follows it. That sememe is marked, gives no weight
    // and carries two optional values, 5 and 6, each behind its own presence bit.
    f.Code(583).Code(1700).Bits(1, 1).Bits(0, 1).Bits(1, 1).Bits(5, 18).Bits(1, 1).Bits(6, 18);
    // The 17 bits hold v = 3, and 4 * 3 - 2 = 10 is what the target receives. Likewise 284 below
    // turns its 9 into 3009, but stays in the collector.
    f.Code(260).Bits(3, 17);    // valued trait 4v - 2
    f.Code(447).Bits(374, 10);  // model
    f.Code(284).Bits(9, 8);     // 3000 + v
    f.Code(720).Bits(0, 1).Bits(1, 1).Bits(12, 18);
    // A width of 0 writes nothing; the inflection symbol comes next, through encoder 4 and not
    // encoder 3.
    f.Code(2680).Bits(0, 0);
    LesDecodeurs().encodeurs[4].EcrisSymbole(3, f.octets.data(), &f.position);
    // Kept as trait 2678 with 473 as its value, not as a trait of its own number.
    f.Code(473);
    f.Code(0);
    CibleEnregistree cible('-');
    Lecture l = LisListe(f, cible);
    EXPECT_EQ(l.fin, f.position);
    ASSERT_EQ(l.recueil.monNbSememes, 3);
    const SememeLexie& s0 = l.recueil.mesSememes[0];
    EXPECT_EQ(s0.monTrait, 1454);
    EXPECT_EQ(s0.monSens, 7);  // the default weight
    EXPECT_EQ(s0.maValeur, 0);
    EXPECT_EQ(s0.maClasse, 0);
    const SememeLexie& s1 = l.recueil.mesSememes[1];
    EXPECT_EQ(s1.monTrait, 1500);
    EXPECT_EQ(s1.monSens, 42);
    EXPECT_EQ(s1.maValeur, 777);
    EXPECT_EQ(s1.estMarque, 1);
    const SememeLexie& s2 = l.recueil.mesSememes[2];
    EXPECT_EQ(s2.maClasse, 583);
    EXPECT_EQ(s2.monTrait, 1700);
    EXPECT_EQ(s2.maValeur, 5);
    EXPECT_EQ(s2.maValeur2, 6);
    EXPECT_EQ(s2.monSens, 7);
    // The model, the valued trait and the inflection word go to the target and not to the
    // collector. The inflection value is 0 here, with no tables given to the level.
    EXPECT_EQ(cible.valeurs, (std::vector<std::pair<int, int32_t>>{{260, 10}, {447, 374}, {2680, 0}}));
    ASSERT_EQ(l.recueil.monNbTraits, 3);
    EXPECT_EQ(l.recueil.mesTraits[0].monCode, 284);
    EXPECT_EQ(l.recueil.mesTraits[0].maValeur, 3009);
    EXPECT_EQ(l.recueil.mesTraits[1].monCode, 720);
    EXPECT_EQ(l.recueil.mesTraits[1].maValeur, 12);
    EXPECT_EQ(l.recueil.mesTraits[1].monSens, 7);
    EXPECT_EQ(l.recueil.mesTraits[2].monCode, 2678);
    EXPECT_EQ(l.recueil.mesTraits[2].maValeur, 473);
}

TEST(LisListeTraits, CollecteurPleinToutEstLu)
{
    Flux f;
    // Code 435 announcing 40 entries, then 70 plain traits, then one more
    // sememe: the collector keeps 36 sememes and 64 traits, and the reading
    // stays in step to the end.
    f.Code(435).Bits(40, 8);
    // Inside this block each entry has a weight bit, an 8-bit weight, an 18-bit value and a
    // closing bit. The value is the entry's index, so the 36 that are kept can be told apart.
    for (int i = 0; i < 40; ++i) f.Bits(1, 1).Bits(3, 8).Bits(static_cast<uint32_t>(i), 18).Bits(0, 1);
    // Codes 10 to 79, of which the first 64 are kept; the last of these is 10 + 63 = 73.
    for (int i = 0; i < 70; ++i) f.Code(10 + i);
    f.Code(1454).Bits(0, 3).Code(0);
    CibleEnregistree cible('-');
    Lecture l = LisListe(f, cible);
    // Entries that no longer fit must still be decoded to their full width. Otherwise the next
    // code would start at the wrong bit and the end would not match.
    EXPECT_EQ(l.fin, f.position);
    EXPECT_EQ(l.recueil.monNbSememes, RecueilTraits::kMaxSememes);
    EXPECT_EQ(l.recueil.monNbTraits, RecueilTraits::kMaxTraits);
    EXPECT_EQ(l.recueil.mesSememes[35].maValeur, 35);
    EXPECT_EQ(l.recueil.mesTraits[63].monCode, 73);
    EXPECT_EQ(l.recueil.mesSememes[36].monTrait, 0);  // the ending place stays free
    EXPECT_EQ(l.recueil.mesTraits[64].monCode, 0);
}

TEST(LisListeTraits, ListeTronqueeSArrete)
{
    Flux f;
    f.Code(720).Bits(1, 1);  // the weight runs past the data
    CibleEnregistree cible('-');
    NiveauDeTRIE n;
    n.MetsDecodeurs(LesDecodeurs().pointeurs, nullptr);
    // Two bytes give 16 bits, too few for the code, its weight bit and the 8 bits of the weight.
    // The trait must not be added half read, and the returned position must not go beyond those 16
    // bits.
    n.MetsDonnees(f.octets.data(), 2);
    RecueilTraits r;
    const int fin = n.LisListeTraits(0, r, cible);
    EXPECT_LE(fin, 16);
    EXPECT_FALSE(r.ATrait(720));
}

TEST(NiveauDeTRIE, ModeleVerbe)
{
    struct Cas {
        std::vector<std::pair<uint32_t, int>> bits;
        int index;
        int modele;
        int drapeaux;
        int ensemble;
    };
    // The prefix selects the model: 0 gives index 1, 110 index 3, 1110 index 4 and 11111 index 2,
    // each with default flags 3. After 11110 come the flags, a 2-bit choice and an 8-bit set; the
    // choice 2 gives index 3, hence model 634 again. The prefix 10 spells out flags and model,
    // leaves the index at 0 and is the one followed by a chain.
    const Cas cas[] = {
        {{{0, 1}}, 1, 374, 3, 0},
        {{{0b110, 3}}, 3, 634, 3, 0},
        {{{0b1110, 4}}, 4, 725, 3, 0},
        {{{0b11111, 5}}, 2, 490, 3, 0},
        {{{0b11110, 5}, {0x41, 8}, {2, 2}, {9, 8}}, 3, 634, 0x41, 9},
        {{{0b10, 2}, {0x22, 8}, {600, 10}, {1, 1}, {12345, 25}, {0, 1}}, 0, 600, 0x22, 0},
    };
    for (const auto& c : cas) {
        Flux f;
        for (auto [v, n] : c.bits) f.Bits(v, n);
        // Pair (27, 2), then traits: neither 2681 nor 2684 alone, 2682
        // with 3000 + 5.
        f.Bits(1, 1).Bits(0, 1).Bits(0, 1).Bits(0, 1).Bits(1, 1).Bits(1, 1).Bits(5, 6).Bits(0, 1).Bits(0, 1);
        NiveauDeTRIE n;
        n.MetsDonnees(f.octets.data(), 100);
        NiveauDeTRIE::ModeleVerbe m;
        RecueilTraits r;
        EXPECT_EQ(n.LisModeleVerbe(0, m, r), f.position);
        EXPECT_EQ(m.indexModele, c.index);
        EXPECT_EQ(m.modele, c.modele);
        EXPECT_EQ(m.drapeaux, c.drapeaux);
        EXPECT_EQ(m.ensemble, c.ensemble);
        EXPECT_EQ(m.valeurs[0], 27);
        ASSERT_EQ(r.monNbTraits, 1);
        EXPECT_EQ(r.mesTraits[0].monCode, 2682);
        EXPECT_EQ(r.mesTraits[0].maValeur, 3005);
        if (c.index == 0) {
            ASSERT_EQ(m.nbChaine, 1);
            EXPECT_EQ(m.chaine[0], 12345);
        }
    }
}

}  // namespace

namespace {

TEST(LisListeTraits, TexteDuCode2703)
{
    // The writer counts a text from the table entry of its lexeme's bucket;
    // the reader finds the same record.
    Lexique lx;
    const int texte =
        lx.ecrivain.AjouteEnregistrementNiveau2(SuiteBits().CodeTrait(40).ChaineCodee("quarante").CodeTrait(0));
    // The content names the text by the writer's key. Its offset can be settled only when the file
    // is laid out, and the reader gives it back as an absolute one.
    SuiteBits contenu;
    contenu.Categorie(45, 0, false).CodeTrait(2703).TexteNiveau2(texte).CodeTrait(0);
    for (int i = 0; i < 3; ++i) lx.ecrivain.AjouteLexeme("b" + std::to_string(i), SuiteBits().Categorie(45, 0, false));
    const int a = lx.ecrivain.AjouteLexeme("a", contenu);
    ASSERT_TRUE(lx.Termine());
    struct Suite : RecepteurEntrees {
        int p = 0;
        void Recoit(const EntreeTrouvee& e) override { p = e.positionSuite; }
    } s;
    const char* f = "a";
    lx.niveau1.ChercheExacte(static_cast<int>(lx.ecrivain.DonneRacine()), f, f + 1, s);
    ASSERT_GT(s.p, 0);
    // The lexeme's real number is needed here, not the default 1, because the stored text offset
    // is relative to the table entry of the lexeme's bucket.
    CibleEnregistree cible('-', lx.ecrivain.DonneNoLexie(a));
    RecueilTraits r;
    lx.niveau1.LisListeTraits(s.p, r, cible);
    ASSERT_EQ(cible.valeurs.size(), 1u);
    EXPECT_EQ(cible.valeurs[0].first, 2703);
    EXPECT_EQ(cible.valeurs[0].second, lx.ecrivain.DonneDecalage(texte));
    char sortie[32];
    // The value handed to the target can be used directly as the offset for a level 2 search, with
    // nothing added.
    EXPECT_EQ(lx.niveau2.ChercheChaineDeCode(40, cible.valeurs[0].second, 0, sortie, sizeof sortie), 8);
    EXPECT_STREQ(sortie, "quarante");
}

TEST(NiveauDeTRIE, FormesConjuguees)
{
    essai_lexique::PrepareLexiqueEssai();  // the ending names
    if (TablesParadigmes::DonneInstance() == nullptr) TablesParadigmes::Publie(TablesParadigmes::CreeTablesExemple());
    // Model 28 of the example tables: form code 0 takes class 5 (ending
    // name 0, "assé"), form code 6 class 7 (ending name 2, "ussé").
    Flux f;
    f.Bits(0b10, 2).Bits(3, 8).Bits(28, 10);  // the verb: model given explicitly
    const int chaine = f.position;
    // A bit position well behind the header and chain, which take 20 + 27 = 47 bits. The zero bits
    // between them are not part of any entry.
    const int reference = 200;
    f.Bits(1, 1).Bits(reference, 25).Bits(0, 1);
    // At the reference: letter 'p', link 0, length, "arl", 26 bits, the
    // variant byte and the model.
    f.position = reference;
    f.Bits('p', 8).Bits(0, 1);
    // The length counts what follows it: 32 bits for "arl" and its closing zero byte, 26 bits,
    // then 18 for the variant byte and the model. The total of 76 is above 63 and therefore takes
    // the 12-bit code.
    EcrisCodeLongueur(f.octets.data(), &f.position, 32 + 26 + 18);
    f.Bits('a', 8).Bits('r', 8).Bits('l', 8).Bits(0, 8).Bits(0, 26).Bits(0x01, 8).Bits(28, 10);
    NiveauDeTRIE n;
    n.MetsDonnees(f.octets.data(), 200);
    struct Cas {
        int code;
        int drapeaux;
        int casse;
        int nb;
        const char* attendu;
    };
    const Cas cas[] = {
        {0, 0, 1, 2, "chantass\x8E/parlass\x8E"},
        {6, 0, 1, 2, "chantuss\x8E/parluss\x8E"},
        {0, 0x40, 1, 1, "parlass\x8E"},     // the first variant bit: only the chain's form has it
        {0, 0x1000, 1, 1, "chantass\x8E"},  // the second: only the verb's own (a missing byte counts as 2)
        {3, 0, 1, 0, ""},                   // no class for that code
    };
    for (const auto& c : cas) {
        char sortie[128];
        // The verb's own stem is passed as text, since this stream contains no entry for "chant".
        // Only "parl" is rebuilt from the data, through the reference in the chain.
        EXPECT_EQ(n.DonneFormesConjuguees(c.code, 0, "chant", chaine, c.drapeaux, c.casse, sortie, sizeof sortie), c.nb)
            << c.code << " " << c.drapeaux;
        EXPECT_STREQ(sortie, c.attendu) << c.code << " " << c.drapeaux;
    }
    // The case mode applies to the whole list.
    char sortie[128];
    n.DonneFormesConjuguees(0, 0, "chant", chaine, 0, 2, sortie, sizeof sortie);
    char attendu[128];
    // The length 19 covers the 18 characters, 9 + 1 + 8, and the terminating null.
    ConvertisCasse("chantass\x8E/parlass\x8E", attendu, 19, 2);
    attendu[19] = 0;
    EXPECT_STREQ(sortie, attendu);
    // A small output buffer is never overrun.
    char petit[6];
    n.DonneFormesConjuguees(0, 0, "chant", chaine, 0, 1, petit, sizeof petit);
    // Five characters and the null fill the six bytes. The list is cut in the middle of a form
    // rather than dropped.
    EXPECT_EQ(std::strlen(petit), 5u);
}

}  // namespace

namespace {

TEST(NiveauDeTRIE, ValeursCodees)
{
    // Mode 3: the first inflection table (decoder 4); other modes the second
    // (decoder 5).
    TablesZaduzodu tables;
    // The symbol read is an index into the table: symbol 2 gives 33623 here, and symbol 1 gives 10
    // in the second table.
    tables.maTableFlexion1 = {871, 855, 33623, 374};
    tables.maTableFlexion2 = {18, 10, 17};
    std::vector<unsigned char> octets(32, 0);
    int p = 0;
    LesDecodeurs().encodeurs[4].EcrisSymbole(2, octets.data(), &p);
    LesDecodeurs().encodeurs[5].EcrisSymbole(1, octets.data(), &p);
    LesDecodeurs().encodeurs[4].EcrisSymbole(100, octets.data(), &p);  // outside the table
    NiveauDeTRIE n;
    n.MetsDecodeurs(LesDecodeurs().pointeurs, &tables);
    n.MetsDonnees(octets.data(), 16);
    int q = 0;
    EXPECT_EQ(n.LisValeurCodee(&q, 3), 33623u);
    EXPECT_EQ(n.LisValeurCodee(&q, 1), 10u);
    // A symbol beyond the end of the table gives 0, but its bits are still consumed, as the equal
    // positions below confirm.
    EXPECT_EQ(n.LisValeurCodee(&q, 3), 0u);
    EXPECT_EQ(q, p);
}

}  // namespace
