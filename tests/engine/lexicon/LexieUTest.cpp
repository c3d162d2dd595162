// Lexeme records of personal words and verbs: the record decoder, the
// attribute traits, lexeme numbers, item texts, the text and XML exports and
// the small tables and functions of word kinds and item types.

#include "engine/lexicon/LexieU.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/GestBloc.h"
#include "engine/lexicon/IDicoUsager.h"
#include "engine/lexicon/LexieUVerbe.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

// Checks LexieU and LexieUVerbe on personal-dictionary records built byte by byte in two heaps. A
// typical test stores its strings, puts their numbers into a record and calls Publie, so that the
// personal level of the open Dico sees both heaps; Nouveau or Verbe then decodes a record by its
// number. The analyser class supplies the memory pools and the dictionary, and the store class
// answers for definitions, conjugation and the model verb. Results are read back as traits, texts
// and exports. Pools, heaps and dictionary belong to the fixture, so a record must not be used
// once its test is over.
class AnalexUsager : public ServicesAnalexLexie {
public:
    Mot* DonneMot(const char*, int, int32_t, int) override { return nullptr; }
    void AttacheAPremiereListe(Mot*, Mot*) override {}
    bool AttacheALaLectureGouvernante(Mot*, Mot*) override { return false; }
    Dico* DonneDico() override { return monDico; }
    Tas* DonneTas() override { return &monTas; }
    Tas* DonneTasMots() override { return &monTasMots; }

    Tas monTas{8192, 8192};
    Tas monTasMots{65536, 65536};
    Dico* monDico = nullptr;
};

// The store as the records see it: an identifier, definitions by
// reference, a conjugation when asked for, a model verb.
class DicoUsagerEssai : public IDicoUsager {
public:
    void AjouteNiveau(Niveau12DeTRIE*) override {}
    void RetireNiveau(Niveau12DeTRIE*) override {}
    void OuvreDicoUsager(const plat::URLFichier&, const char*) override {}
    void FermeDicoUsager() override {}
    bool EstCharge() override { return true; }
    void VerrouilleLecteur() override { ++verrous; }
    void DeverrouilleLecteur() override { --verrous; }

    int32_t DonneIdentifiantDicoUsager() override { return identifiant; }
    // Copies at most capacite - 1 bytes and adds the closing zero, so capacite must be at least 1:
    // a six-byte definition read into four bytes gives three. An unknown reference gives an empty
    // text and the length 0 rather than an error.
    int LisDefinitionUsager(int32_t reference, char* dest, int capacite) override
    {
        const std::string d = definitions.count(reference) ? definitions[reference] : std::string();
        const int n = std::min<int>(static_cast<int>(d.size()), capacite - 1);
        std::memcpy(dest, d.data(), static_cast<std::size_t>(n));
        dest[n] = 0;
        return n;
    }
    // Gives a form that spells out its own arguments, so a test can tell which record and code
    // reached the store: record 12 with code 42 gives f12-42. With conjugue off the call goes to
    // the interface's own version, and dernieresOptions keeps its earlier value.
    int ConjugueSelonModele(int32_t enregistrement, int code, int options, char* dest, int capacite) override
    {
        if (!conjugue) return IDicoUsager::ConjugueSelonModele(enregistrement, code, options, dest, capacite);
        dernieresOptions = options;
        return std::snprintf(dest, static_cast<std::size_t>(capacite), "f%d-%d", enregistrement, code);
    }
    // The same lexeme number answers for whichever model is asked. 0 stands for no model verb;
    // tests that need one set the number before they create the verb.
    int32_t DonneLexieModele(uint8_t) override { return lexieModele; }

    int32_t identifiant = 0;
    std::map<int32_t, std::string> definitions;
    bool conjugue = false;
    int dernieresOptions = -1;
    int32_t lexieModele = 0;
    // Locks taken less locks released, so it is back at 0 when each lock has met its release.
    int verrous = 0;
};

using Elements = std::vector<std::pair<int, uint32_t>>;

// A personal dictionary's record and string heaps written with the store's
// heap class, handed to the analyser's personal level.
class LexieUTest : public ::testing::Test {
protected:
    // Ouvre needs a written lexicon, and the personal level hangs on the dictionary it opens, so a
    // lexicon of one word is made even for tests that look at personal records alone. The paradigm
    // tables are published once per process and stay in place for the tests that follow.
    void SetUp() override
    {
        essai_lexique::PrepareLexiqueEssai();
        if (TablesParadigmes::DonneInstance() == nullptr)
            TablesParadigmes::Publie(TablesParadigmes::CreeTablesExemple());
        EcrivainLexique ecrivain = essai_lexique::NouvelEcrivain();
        ecrivain.AjouteLexeme("a", SuiteBits().Categorie(1, 0, false));
        Ouvre(ecrivain);
        enregistrements.Initialise(8, 0, 16384);
        chaines.Initialise(8, 0, 16384);
        // Empty cooccurrence tables: no sememe has a condition list (and the
        // installed data folder is never asked for).
        InstalleTablesCooc(std::make_unique<TablesCooc>());
    }

    // The process's lexicon folder goes back to the installed data's.
    void TearDown() override
    {
        // The analyser drops its pointer before the dictionary is destroyed, and the dictionary
        // goes before the lexicon data it was opened on is released.
        analex.monDico = nullptr;
        dico.reset();
        LibereDonneesLexique();
        MetsDossierLexique("");
        LibereTablesCooc();
    }

    // Opens a written lexicon as the analyser's.
    void Ouvre(EcrivainLexique& ecrivain)
    {
        std::string erreur;
        ASSERT_TRUE(ecrivain.Termine(&erreur)) << erreur;
        essai_lexique::InstalleLexique(ecrivain);
        // The assignment below destroys the old dictionary, so the analyser's pointer is cleared
        // first and set again once the new one is known to be open. A failed check on the way
        // leaves it null. A test may call this again to replace the lexicon of SetUp.
        analex.monDico = nullptr;
        dico = std::make_unique<Dico>(&analex);
        dico->Ouvre(Dico::kRacineDesTables);
        ASSERT_TRUE(dico->EstOuvert());
        analex.monDico = dico.get();
    }

    // Returns the number of the string's block. A type 5 item holds that number directly, a
    // secondary record holds it in its last four bytes.
    int Chaine(const std::string& texte)
    {
        return chaines.AlloueEtCopie(texte.data(), static_cast<int>(texte.size()), true, 0);
    }
    // A main record: kind and case, definition reference, attributes, items
    // (type, 24-bit value), then a type 0 unless told otherwise.
    int Enregistrement(int sorte, uint16_t attributs, const Elements& elements = {}, uint32_t definition = 0,
                       uint8_t modele = 0, bool fin = true, int casse = 1)
    {
        // Ten header bytes: the model at 3, case and kind sharing byte 4, the definition reference
        // at 5 to 7 high byte first, the attributes at 8 and 9 low byte first. Kind 4 with case 2
        // makes byte 4 equal to 0x24, and attributes 0x4010 are stored as 0x10, 0x40.
        std::vector<unsigned char> r = {0,
                                        0,
                                        0,
                                        modele,
                                        static_cast<unsigned char>(sorte | (casse << 4)),
                                        static_cast<unsigned char>(definition >> 16),
                                        static_cast<unsigned char>(definition >> 8),
                                        static_cast<unsigned char>(definition),
                                        static_cast<unsigned char>(attributs & 0xFF),
                                        static_cast<unsigned char>(attributs >> 8)};
        // An item takes four bytes, the type and then its value high byte first: type 7 with value
        // 3 is 7, 0, 0, 3. Bits of the value above the low 24 are dropped.
        for (const auto& [type, valeur] : elements) {
            r.insert(r.end(), {static_cast<unsigned char>(type), static_cast<unsigned char>(valeur >> 16),
                               static_cast<unsigned char>(valeur >> 8), static_cast<unsigned char>(valeur)});
        }
        // The zero lands where the next item's type would stand, and that ends the list.
        if (fin) r.push_back(0);
        // The size asked for matters beyond storage, because the item walk also stops at the end
        // of the block.
        const int no = enregistrements.Alloue(static_cast<int>(r.size()));
        std::memcpy(enregistrements.DonneAdresse(no), r.data(), r.size());
        return no;
    }
    // A secondary record naming a string.
    int Secondaire(int chaine)
    {
        // The last four bytes hold the string's number, high byte first, and the first eight stay
        // 0. A main record reaches the text in two steps: its item names this record, and this
        // record names the string.
        const unsigned char r[12] = {0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     static_cast<unsigned char>(chaine >> 24),
                                     static_cast<unsigned char>(chaine >> 16),
                                     static_cast<unsigned char>(chaine >> 8),
                                     static_cast<unsigned char>(chaine)};
        const int no = enregistrements.Alloue(12);
        std::memcpy(enregistrements.DonneAdresse(no), r, sizeof r);
        return no;
    }
    void Publie()
    {
        // The level is given addresses and sizes as they stand at this moment. A record or string
        // added later needs another call before it can be read, which is why the tests publish
        // again after adding records.
        TamponsDicoUsager t;
        t.enregistrements = enregistrements.DonneAdresse(0);
        t.tailleEnregistrements = static_cast<uint32_t>(enregistrements.DonneTailleImage());
        t.chaines = chaines.DonneAdresse(0);
        t.tailleChaines = static_cast<uint32_t>(chaines.DonneTailleImage());
        Niveau12DeTRIE* niveau = dico->DonneNiveauUsager(-1);
        ASSERT_NE(niveau, nullptr);
        niveau->MetsTamponsUsager(t);
    }
    LexieU* Nouveau(int no, uint16_t categorie)
    {
        // The object is placed in the analyser's word pool and never deleted; its memory goes with
        // the fixture. The record number takes the place of the lexicon address, and no text form
        // is passed.
        auto* u = new (&analex.monTasMots) LexieU(&store);
        EXPECT_TRUE(u->Initialise(&analex, no, 0, nullptr, 0, categorie, 0));
        return u;
    }
    LexieUVerbe* Verbe(int no, uint8_t modele)
    {
        // The model goes to the constructor besides standing in byte 3 of the record, and the
        // constructor's value is the one that counts: a record holding 3 but built with 60
        // conjugates nothing. 151 is the category of verbs, kind 7.
        auto* u = new (&analex.monTasMots) LexieUVerbe(modele, &store);
        EXPECT_TRUE(u->Initialise(&analex, no, 0, nullptr, 0, 151, 0));
        return u;
    }

    AnalexUsager analex;
    std::unique_ptr<Dico> dico;
    DicoUsagerEssai store;
    // The store's heaps: one-byte units, each block 2 bytes longer than
    // asked (the next block's size), 8 bytes at least.
    GestBloc enregistrements{512, 3, 1, 2, 8};
    GestBloc chaines{512, 3, 1, 2, 8};
};

// Takes the bytes written so far by count, so the buffer needs no closing zero.
std::string Texte(bdx::TamponMemoire& t)
{
    return std::string(reinterpret_cast<const char*>(t.DonneDonnees()), static_cast<std::size_t>(t.DonnePosition()));
}

// Maps a trait number into a second range, where 1454 becomes 10000: 1645 gives 10000 + 191 =
// 10191. In the cases below a plain place has 10191 and lacks 1645, while a family name has 1645
// and lacks 10191.
constexpr int Classe581(int trait)
{
    return 10000 + (trait - 1454);
}

TEST_F(LexieUTest, AttributeFlagsGiveTraitsAndNames)
{
    struct Cas {
        int sorte;
        uint16_t attributs;
        const char* noms;
        std::vector<int> semantiques;
        std::vector<int> absents;  // semantic traits that must be missing
        std::vector<int> traits;
    };
    // The same bits read differently by kind: 0x4C gives Chose and trait 1511 for kind 4, neither
    // for kind 6. Names and traits also part ways. For kind 5, 0x2020 and 0x0060 contain the bit
    // 0x20 of Lieu, yet are named Famille and Prenom and lack 1677; 0x0023 keeps the name Lieu but
    // lacks 1677; 0x000C is named Compagnie alone while trait 1692 of Marque stays; 0x1000 gives
    // nine semantic traits and no name.
    const Cas cas[] = {
        {4, 0x44, "Personne+Chose", {1645, 1511}, {1466}, {}},
        {4, 0x4C, "Personne+Fonction+Chose", {1645, 1511}, {}, {372}},
        {4, 0x14, "Chose+Entite", {1511}, {1645}, {1069}},
        {4, 0xA0, "Animal", {1466}, {}, {1229}},
        {5, 0x2020, "Famille", {1726, 1645}, {1677, Classe581(1645)}, {}},
        {5, 0x0060, "Prenom", {1783, 1645}, {1677}, {}},
        {5, 0x0020, "Lieu", {Classe581(1645), 1677}, {1645, 1524}, {}},
        {5, 0x8820, "Lieu+Ville+VoieDeCirculation", {Classe581(1645), 1524, 1677}, {}, {}},
        {5, 0x0023, "Lieu+Ile+Region", {Classe581(1645), 1647, 1811}, {1677}, {}},
        {5, 0x000C, "Compagnie", {1532, 1692}, {}, {}},
        {5, 0x0004, "Marque", {1692}, {1532}, {}},
        {5, 0x1000, "", {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511}, {}, {}},
        {5, 0x4010, "Habitant+Langue", {1641, 1668}, {}, {}},
        {6, 0x4C, "Personne+FonctionSociale", {1645, 1662}, {1511}, {372}},
        {6, 0x14, "Chose+NonComptable", {1511}, {}, {1069}},
        {6, 0x08, "Compagnie", {1532, 1692}, {}, {}},
        {1, 0xE0, "Habitant+Langue", {1641, 1668}, {}, {1229, 2510, 2512, 997}},
        {2, 0x70, "Maniere+Temps+Lieu", {1862, 1677}, {}, {1037}},
        {3, 0x70, "Sensation+Bruit+Message", {}, {}, {1098}},
        {7, 0xFF, "", {}, {}, {2681}},
    };
    for (const Cas& c : cas) {
        const int no = Enregistrement(c.sorte, c.attributs);
        Publie();
        // The category is looked up by kind, so entry n of the table must describe kind n.
        LexieU* u = Nouveau(no, TableSortesMotUsager[c.sorte].categorie);
        EXPECT_EQ(u->DonneSorte(), c.sorte);
        uint16_t attributs = 0;
        u->DonneAttributs(attributs);
        EXPECT_EQ(attributs, c.attributs);
        for (int s : c.semantiques) EXPECT_TRUE(u->ATraitSemantique(s)) << c.noms << " " << s;
        for (int s : c.absents) EXPECT_FALSE(u->ATraitSemantique(s)) << c.noms << " " << s;
        for (int t : c.traits) EXPECT_TRUE(u->ATrait(t)) << c.noms << " " << t;
        // Rows without plain traits also check that 372 is missing; the two rows that expect it
        // are those with 0x4C.
        if (c.traits.empty()) {
            EXPECT_FALSE(u->ATrait(372)) << c.noms;
        }
        bdx::TamponMemoire noms(64);
        u->AjouteAttributs(c.sorte, &noms, nullptr);
        EXPECT_EQ(Texte(noms), c.noms);
    }
}

TEST_F(LexieUTest, RecordFieldsAndItems)
{
    const int texte = Chaine("pommier");
    // Items turn into trait codes: type 1 into 9, 7 into 437, 11 into 461, 12 into 1293, 10 into
    // 2739 and 5 into 2927. Their values travel with them, so 437 answers 3 and 461 answers 1.
    // Type 6 is read back through the register value instead.
    const int no = Enregistrement(
        4, 0x04, {{1, 0}, {7, 3}, {6, 8}, {11, 1}, {12, 0}, {10, 0}, {5, static_cast<uint32_t>(texte)}, {8, 0}},
        0x010203, 0, true, 2);
    Publie();
    LexieU* u = Nouveau(no, 45);
    EXPECT_EQ(u->DonneIndexSecondaire(), 0x010203);
    EXPECT_EQ(u->DonneCasse(), 2);
    EXPECT_EQ(u->DonneValeurRegistre(), 8);
    EXPECT_EQ(u->DonneDecalageRegistre(), 3);
    // -1 cannot be mistaken for the expected 0, so the check shows that the value was written.
    int32_t valeur = -1;
    EXPECT_TRUE(u->ATrait(9, &valeur));
    EXPECT_EQ(valeur, 0);
    EXPECT_TRUE(u->ATrait(437, &valeur));
    EXPECT_EQ(valeur, 3);
    EXPECT_TRUE(u->ATrait(461, &valeur));
    EXPECT_EQ(valeur, 1);
    EXPECT_TRUE(u->ATrait(1293));
    EXPECT_TRUE(u->ChercheTrait(2739, u->DonneTraits()));
    // The word's own text ends the items: the type 8 after it is not read.
    EXPECT_TRUE(u->ChercheTrait(2927, u->DonneTraits()));
    EXPECT_FALSE(u->ATrait(450));
    // Any type above 12 ends them too.
    const int autre = Enregistrement(4, 0, {{13, 0}, {8, 0}});
    Publie();
    LexieU* v = Nouveau(autre, 45);
    // The record has no type 5 item. Type 13 itself is decoded with the code 2927, as
    // DonneCodeElement(13) gives, so the text trait is in the list all the same.
    EXPECT_TRUE(v->ChercheTrait(2927, v->DonneTraits()));
    EXPECT_FALSE(v->ATrait(450));
    // A register value of 0 has no shift.
    const int zero = Enregistrement(4, 0, {{6, 0}});
    Publie();
    EXPECT_EQ(Nouveau(zero, 45)->DonneDecalageRegistre(), 0);
    EXPECT_EQ(store.verrous, 0);  // every read released the store's lock
}

// The item walk stops at the end of the record's block even without a type
// 0; a block that leaves the heap gives no record.
TEST_F(LexieUTest, ItemWalkStopsAtTheRecordsEnd)
{
    // Hand-made heap: unit 0 to 3 reserved, the size of the block (14)
    // before it, the record at 6 with one item, then bytes that look like
    // an item but belong to no record.
    std::vector<unsigned char> tas = {0, 0, 0, 0, 0, 14, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 7, 0, 0, 5, 8, 0, 0, 0};
    // The block of 14 bytes starts at 6 and ends at 20: ten header bytes, then the item 7, 0, 0,
    // 5. The 8 at byte 20 would be taken for a type 8 item, trait 450, if the walk went one item
    // too far.
    TamponsDicoUsager t;
    t.enregistrements = tas.data();
    t.tailleEnregistrements = static_cast<uint32_t>(tas.size());
    dico->DonneNiveauUsager(-1)->MetsTamponsUsager(t);
    LexieU* u = Nouveau(6, 45);
    int32_t valeur = 0;
    EXPECT_TRUE(u->ATrait(437, &valeur));
    EXPECT_EQ(valeur, 5);
    EXPECT_FALSE(u->ATrait(450));
    EXPECT_EQ(u->DonneNoLexie(), -6);

    // The same block claiming 19 bytes: it would leave the heap.
    tas[5] = 19;
    // From 6, 19 bytes would end at 25 in a heap of 24, while 18 would just fit. The level works
    // on the vector's own bytes, so the changed size counts without a new publication. The record
    // is then treated as absent: no trait 437, and the lexeme number -1 instead of -6.
    LexieU* abime = Nouveau(6, 45);
    EXPECT_FALSE(abime->ATrait(437));
    EXPECT_EQ(abime->DonneNoLexie(), -1);
    // A record number before any block, or outside the heap.
    for (int no : {0, 1, 2, 100, -5}) EXPECT_EQ(Nouveau(no, 45)->DonneNbTraits(), 0) << no;
}

TEST_F(LexieUTest, LexemeNumbers)
{
    store.identifiant = 1;
    auto* u = new (&analex.monTasMots) LexieU(&store);
    u->MetsAdresse(12);
    // The number of a personal word is negative and packs two parts: -(1 * 2097152 + 12) =
    // -2097164. The identifier stands above the low 21 bits, which hold the address; with address
    // 0 the identifier's part remains alone.
    EXPECT_EQ(u->DonneNoLexieUsager(), -2097164);
    EXPECT_EQ(u->DonneIdentifiantDicoUsager(), 1);
    u->MetsAdresse(0);
    EXPECT_EQ(u->DonneNoLexieUsager(), -2097152);
    store.identifiant = 0;
    const int no = Enregistrement(4, 0);
    Publie();
    LexieU* v = Nouveau(no, 45);
    // Identifier 0 adds nothing, so the lexeme number is simply minus the record number.
    EXPECT_EQ(v->DonneNoLexie(), -no);
    EXPECT_EQ(v->DonneAdresse(), no);
    // Without a store the identifier is 0.
    auto* seul = new (&analex.monTasMots) LexieU(nullptr);
    seul->MetsAdresse(12);
    EXPECT_EQ(seul->DonneNoLexieUsager(), -12);
}

TEST_F(LexieUTest, ItemTextsAndSpelling)
{
    const int pomme = Chaine("pomme");
    const int pommes = Chaine("pommes");
    const int tige = Chaine("pomm");
    // The inner calls run before the main record is allocated, so both secondary records are in
    // the heap when their numbers are stored. Types 2 and 10 reach their text through such a
    // record, type 5 names its string directly.
    const int no = Enregistrement(4, 0,
                                  {{2, static_cast<uint32_t>(Secondaire(pommes))},
                                   {10, static_cast<uint32_t>(Secondaire(tige))},
                                   {5, static_cast<uint32_t>(pomme)}});
    Publie();
    LexieU* u = Nouveau(no, 45);
    char texte[64];
    // Starts as true so that the false below shows the call wrote it.
    bool drapeau = true;
    EXPECT_EQ(u->DonneTexteTraitUsager(2927, 0, texte, sizeof texte, &drapeau), 5);
    EXPECT_STREQ(texte, "pomme");
    EXPECT_FALSE(drapeau);
    // Code 10 belongs to item type 2. Item type 10 has the code 2739, asked for next, so codes and
    // types must not be mixed up.
    EXPECT_EQ(u->DonneTexteTraitUsager(10, 0, texte, sizeof texte, nullptr), 6);
    EXPECT_STREQ(texte, "pommes");
    EXPECT_EQ(u->DonneTexteTraitUsager(2739, 0, texte, sizeof texte, nullptr), 4);
    EXPECT_STREQ(texte, "pomm");
    // Absent items and codes without text.
    EXPECT_EQ(u->DonneTexteTraitUsager(9, 0, texte, sizeof texte, nullptr), 0);
    EXPECT_STREQ(texte, "");
    EXPECT_EQ(u->DonneTexteTraitUsager(437, 0, texte, sizeof texte, nullptr), 0);
    // Cut to the buffer.
    char petit[4];
    // Four bytes hold three letters and the closing zero. The length returned is that of the cut
    // text, 3, and not the full 5.
    EXPECT_EQ(u->DonneTexteTraitUsager(2927, 0, petit, sizeof petit, nullptr), 3);
    EXPECT_STREQ(petit, "pom");
    // The spelling is the word's own text.
    EXPECT_STREQ(u->DonneGraphie(), "pomme");
    // A form item naming a secondary record outside the heap gives nothing.
    const int abime = Enregistrement(4, 0, {{1, 0xFFFFFF}});
    Publie();
    EXPECT_EQ(Nouveau(abime, 45)->DonneTexteTraitUsager(9, 0, texte, sizeof texte, nullptr), 0);
}

TEST(LexieUEchappement, DefinitionsAreEscaped)
{
    struct Cas {
        const char* texte;
        const char* ligne;
        const char* xml;
    };
    // A \r\n pair counts as one line end and gives one \r mark, as either character alone does:
    // \r\r\n\n splits into \r, \r\n and \n and gives three. The backslash is doubled so that a
    // written \t can be told from a real tab. The signs <, > and & are replaced in the XML form
    // and stay as they are in the line form.
    const Cas cas[] = {
        {"a\tb\r\nc", "a\\tb\\rc", "a\\tb\\rc"},
        {"x\\y", "x\\\\y", "x\\\\y"},
        {"\n", "\\r", "\\r"},
        {"\r", "\\r", "\\r"},
        {"\r\r\n\n", "\\r\\r\\r", "\\r\\r\\r"},
        {"a<b>&c", "a<b>&c", "a&lt;b&gt;&amp;c"},
        {"", "", ""},
    };
    for (const Cas& c : cas) {
        bdx::TamponMemoire ligne(16), xml(16);
        EcrisTexteEchappe(ligne, c.texte, false);
        EcrisTexteEchappe(xml, c.texte, true);
        EXPECT_EQ(Texte(ligne), c.ligne) << c.texte;
        EXPECT_EQ(Texte(xml), c.xml) << c.texte;
    }
    // The example of seven bytes.
    bdx::TamponMemoire t(16);
    EcrisTexteEchappe(t, "a\tb\r\nc", false);
    EXPECT_EQ(t.DonnePosition(), 7);
}

TEST_F(LexieUTest, LineExport)
{
    store.definitions[77] = "a\tb\r\nc";
    const int no = Enregistrement(3, 0x90, {{12, 0}, {5, static_cast<uint32_t>(Chaine("ouf"))}}, 77);
    Publie();
    LexieU* u = Nouveau(no, 1);
    // The definition comes back raw here; the escaping is done when the line is written.
    EXPECT_STREQ(u->DonneDefinitionUsager(), "a\tb\r\nc");
    bdx::TamponMemoire t(64);
    u->EcrisLigneExport(t);
    // Eight columns: spelling, kind, four forms, attributes, definition. An interjection has no
    // forms, hence five tabs in a row. A raw tab or line end from the definition would upset the
    // columns.
    EXPECT_EQ(Texte(t), "ouf\tInterj\t\t\t\t\tNePasUtiliserPourAnalyse+Sensation\ta\\tb\\rc");

    // A Latin locution names its kind by trait 461.
    const int locution = Enregistrement(8, 0, {{11, 1}, {5, static_cast<uint32_t>(Chaine("ad hoc"))}});
    Publie();
    LexieU* l = Nouveau(locution, 35);
    EXPECT_TRUE(l->ATrait(1037));
    EXPECT_TRUE(l->ATraitSemantique(1862));
    EXPECT_TRUE(l->ATraitSemantique(1677));
    EXPECT_STREQ(l->DonneDefinitionUsager(), "");
    bdx::TamponMemoire tl(64);
    l->EcrisLigneExport(tl);
    EXPECT_EQ(Texte(tl), "ad hoc\tLocutionLatine\t\t\t\t\tAdverbe\t");
}

TEST_F(LexieUTest, XMLExportEscapesTexts)
{
    store.definitions[5] = "a<b>&c\td";
    const int no = Enregistrement(2, 0x10, {{5, static_cast<uint32_t>(Chaine("R&D <x>"))}}, 5);
    Publie();
    LexieU* u = Nouveau(no, 35);
    bdx::TamponMemoire t(64);
    u->EcrisXMLExport(t, false);
    // Elements of the word end with \r, while the lines of the attribute block end with \n, and
    // the comparison holds the export to that exact mixture. The tab of the definition is written
    // as a backslash and a t, as in the line export.
    EXPECT_EQ(Texte(t),
              "<mot>\r  <graphie>R&amp;D &lt;x&gt;</graphie>\r  <categorie>Adv</categorie>\r"
              "  <attributs>\n    <maniere/>\n  </attributs>\n"
              "  <definition>a&lt;b&gt;&amp;c\\td</definition>\r</mot>");

    // No attribute: no block. An acronym's tags are the proper nouns'.
    const int sigle = Enregistrement(6, 0x08, {{5, static_cast<uint32_t>(Chaine("ONU"))}});
    const int rien = Enregistrement(3, 0x00, {{5, static_cast<uint32_t>(Chaine("ah"))}});
    Publie();
    bdx::TamponMemoire a(64);
    Nouveau(sigle, 68)->EcrisAttributsXML(68, a);
    EXPECT_EQ(Texte(a), "  <attributs>\n    <compagnie/>\n  </attributs>\n");
    bdx::TamponMemoire r(64);
    Nouveau(rien, 1)->EcrisXMLExport(r, false);
    // The definition element is written even when it is empty, unlike the attribute block, which
    // is left out.
    EXPECT_EQ(Texte(r),
              "<mot>\r  <graphie>ah</graphie>\r  <categorie>Interj</categorie>\r  <definition></definition>\r</mot>");
}

// A personal noun writes the forms of its inflection: the line gives the
// four (empty for the feminine of a masculine noun), the XML element those
// that exist.
TEST_F(LexieUTest, ExportsWriteTheNounsForms)
{
    const int no = Enregistrement(4, 0x20, {{5, static_cast<uint32_t>(Chaine("chat"))}});
    Publie();
    auto* u = new (&analex.monTasMots) LexieU(&store);
    // The packed value has 2 in its low four bits and 21 above them: 2 | 336 = 338. Nouveau passes
    // no such value; the forms chat and chats of both exports depend on it.
    ASSERT_TRUE(u->InitialiseAvecMorpho(&analex, no, 0, nullptr, 0, 45, 0, 2 | (21 << 4), 0));
    bdx::TamponMemoire ligne(64);
    u->EcrisLigneExport(ligne);
    EXPECT_EQ(Texte(ligne), "chat\tNom\tchat\tchats\t\t\tAnimal\t");
    bdx::TamponMemoire xml(64);
    u->EcrisXMLExport(xml, false);
    EXPECT_EQ(Texte(xml),
              "<mot>\r  <graphie>chat</graphie>\r  <categorie>Nom</categorie>\r"
              "  <morphos>\n    <mascSing>chat</mascSing>\n    <mascPlur>chats</mascPlur>\n  </morphos>\n"
              "  <attributs>\n    <animal/>\n  </attributs>\n"
              "  <definition></definition>\r</mot>");
}

TEST_F(LexieUTest, CompanyNamesAndClones)
{
    const int compagnie = Enregistrement(5, 0x08);
    const int autre = Enregistrement(5, 0x1008);
    Publie();
    // 0x08 alone makes a company name. The bit 0x1000 beside it turns the answer to no, although
    // the company bit is still set.
    EXPECT_TRUE(Nouveau(compagnie, 68)->EstNomDeSocieteOuMarque());
    EXPECT_FALSE(Nouveau(autre, 68)->EstNomDeSocieteOuMarque());

    LexieU* u = Nouveau(compagnie, 68);
    // Both depths of copy must keep the record's own fields, not just the traits; the cast checks
    // that the copy is still a LexieU.
    for (bool profond : {false, true}) {
        auto* copie = dynamic_cast<LexieU*>(u->Clone(nullptr, nullptr, profond));
        ASSERT_NE(copie, nullptr);
        uint16_t a = 0;
        copie->DonneAttributs(a);
        EXPECT_EQ(a, 0x08);
        EXPECT_EQ(copie->DonneSorte(), 5);
        EXPECT_EQ(copie->DonneNoLexie(), u->DonneNoLexie());
        EXPECT_TRUE(copie->ATraitSemantique(1532));
    }
}

TEST(LexieUTables, KindsAndItemTypes)
{
    EXPECT_EQ(DonneSorteDeCategorie(68), 5);
    EXPECT_EQ(DonneSorteDeCategorie(35), 2);
    EXPECT_EQ(DonneSorteDeCategorie(151), 7);
    // 0 is the answer for an unknown category and for an unknown, empty or null name, so callers
    // can test for it without checking the name first.
    EXPECT_EQ(DonneSorteDeCategorie(999), 0);
    EXPECT_EQ(DonneSorteDeNom("Acronyme"), 6);
    EXPECT_EQ(DonneSorteDeNom("LocutionLatine"), 8);
    EXPECT_EQ(DonneSorteDeNom("Pronom"), 0);
    EXPECT_EQ(DonneSorteDeNom(""), 0);
    EXPECT_EQ(DonneSorteDeNom(nullptr), 0);
    EXPECT_TRUE(EstNomDeSorte("Nom"));
    EXPECT_FALSE(EstNomDeSorte("nom"));
    struct Cas {
        int type, code;
    };
    for (const Cas& c :
         {Cas{1, 9}, Cas{4, 12}, Cas{5, 2927}, Cas{6, 2899}, Cas{7, 437}, Cas{10, 2739}, Cas{11, 461}, Cas{12, 1293}}) {
        EXPECT_EQ(DonneCodeElement(c.type), c.code);
        EXPECT_EQ(DonneTypeElement(c.code), c.type);
    }
    // Types outside the table fall back on the code 2927, and code 58 falls back on type 5. A
    // result of 2927 or 5 therefore does not prove that the argument was in the table.
    EXPECT_EQ(DonneCodeElement(0), 2927);
    EXPECT_EQ(DonneCodeElement(13), 2927);
    EXPECT_EQ(DonneTypeElement(58), 5);
    EXPECT_EQ(DonneTypeElementSimple(2927), 5);
    EXPECT_EQ(DonneTypeElementSimple(10), 2);
    EXPECT_EQ(DonneCodeElementSimple(5), 2927);
    EXPECT_EQ(DonneCodeElementSimple(3), 11);
    EXPECT_STREQ(TableSortesLocution[0].nom, "Adjectif");
    EXPECT_EQ(TableSortesLocution[1].categorie, 35);

    bdx::TamponMemoire t(16);
    int compte = 0;
    AjouteNomAttribut(&t, "A", compte);
    AjouteNomAttribut(&t, "B", compte);
    // A null buffer takes no name and leaves the count alone, so the count is still 2 afterwards.
    // The plus sign stands between names, not before the first.
    AjouteNomAttribut(nullptr, "C", compte);
    EXPECT_EQ(Texte(t), "A+B");
    EXPECT_EQ(compte, 2);
}

TEST(LexieUTables, VerbModels)
{
    EXPECT_EQ(DonneNoConjugaisonModeleUsager(0), 75);
    EXPECT_EQ(DonneNoConjugaisonModeleUsager(3), 28);
    EXPECT_EQ(DonneNoConjugaisonModeleUsager(35), 42);
    EXPECT_EQ(DonneNoConjugaisonModeleUsager(48), 74);
    EXPECT_EQ(DonneNoConjugaisonModeleUsager(49), -1);
    EXPECT_EQ(DonneNoConjugaisonModeleUsager(-1), -1);
    // The accented letter is a single Mac Roman byte in the table, so the literal is converted
    // before the comparison.
    EXPECT_STREQ(DonneNomModeleUsager(7), "étiqueter"_mr);
    EXPECT_STREQ(DonneNomModeleUsager(50), "");
    // Every conjugation number once, 43 none of them.
    std::vector<bool> vus(80, false);
    // The range checks must come before the index, as vus has 80 places. The numbers 28 to 77 are
    // 50; without 43 they leave 49, as many as the models 0 to 48.
    for (const ModeleVerbeUsager& m : TableModelesVerbesUsager) {
        ASSERT_GE(m.conjugaison, 28);
        ASSERT_LE(m.conjugaison, 77);
        EXPECT_FALSE(vus[static_cast<std::size_t>(m.conjugaison)]) << m.conjugaison;
        vus[static_cast<std::size_t>(m.conjugaison)] = true;
    }
    EXPECT_FALSE(vus[43]);
}

TEST_F(LexieUTest, PersonalVerbs)
{
    const int no = Enregistrement(7, 0, {{5, static_cast<uint32_t>(Chaine("chanter"))}}, 0, 3);
    Publie();
    LexieUVerbe* v = Verbe(no, 3);
    EXPECT_TRUE(v->ATrait(2681));
    EXPECT_EQ(v->DonneModele(), 3);
    // The store's conjugation, with the verb's options.
    store.conjugue = true;
    char forme[64];
    int longueur = 0;
    // The store returns the length of the form, but this method returns 1 and gives the length
    // through longueur.
    EXPECT_EQ(v->DonneFormeConjuguee(forme, sizeof forme, longueur, 42, 0), 1);
    EXPECT_EQ(std::string(forme), "f" + std::to_string(no) + "-42");
    // Options 0 reach the store as 0x4000, while 0x40 passes unchanged: that bit keeps the default
    // from being added.
    EXPECT_EQ(store.dernieresOptions, 0x4000);
    v->DonneFormeConjuguee(forme, sizeof forme, longueur, 3, 0x40);
    EXPECT_EQ(store.dernieresOptions, 0x40);
    // A store that does not conjugate: the main stem and the model's ending.
    store.conjugue = false;
    v->DonneFormeConjuguee(forme, sizeof forme, longueur, 0, 0);
    // The stem chant has five bytes and the ending of the example tables four, since 0x8E is one
    // Mac Roman letter, which gives 9. The spelling below is a conjugated form too, not the stored
    // text chanter.
    EXPECT_STREQ(forme, "chantass\x8E");
    EXPECT_EQ(longueur, 9);
    EXPECT_STREQ(v->DonneGraphie(), "chantiss\x8E");
    // A model outside the table conjugates nothing.
    LexieUVerbe* sans = Verbe(no, 60);
    sans->DonneFormeConjuguee(forme, sizeof forme, longueur, 0, 0);
    EXPECT_EQ(longueur, 0);

    // Export: the model's name instead of the forms.
    bdx::TamponMemoire t(64);
    v->EcrisFormesExport(t);
    // The model's name fills the first of the four form columns and the other three stay empty, so
    // a verb's line keeps the eight columns of other words.
    EXPECT_EQ(Texte(t), "\taimer\t\t\t");
    bdx::TamponMemoire ligne(64);
    static_cast<LexieU*>(v)->EcrisLigneExport(ligne);
    EXPECT_EQ(Texte(ligne), std::string("chantiss\x8E\tVerbe\taimer\t\t\t\t\t"));

    // Without a model verb: an empty dictionary, once.
    EXPECT_EQ(v->DonneCoocDico(), nullptr);
    v->PrepareCooccurrences();
    ASSERT_NE(v->DonneCoocDico(), nullptr);
    EXPECT_EQ(v->DonneCoocDico()->DonneNbEntrees(), 0);

    auto* copie = dynamic_cast<LexieUVerbe*>(v->Clone(nullptr, nullptr, false));
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->DonneModele(), 3);
    // The copy holds the same dictionary address, so a prepared verb is not prepared again for its
    // copies.
    EXPECT_EQ(copie->DonneCoocDico(), v->DonneCoocDico());
    EXPECT_EQ(copie->DonneSorte(), 7);
}

// A personal verb takes the traits 1273 and 2678 and the cooccurrence
// dictionary of its model verb in the lexicon.
TEST_F(LexieUTest, PersonalVerbsFollowTheirModelVerb)
{
    EcrivainLexique ecrivain = essai_lexique::NouvelEcrivain();
    ecrivain.AjouteLexeme("a", SuiteBits().Categorie(1, 0, false));
    // Of this trait list, 1273 is taken over under its own number, 480 comes back as the value of
    // trait 2678, and 58 stays behind. Code 0 ends the list.
    const int cleModele = ecrivain.AjouteLexeme("aim", SuiteBits()
                                                           .Categorie(151, 0, false)
                                                           .DescripteurVerbe(3, 0, 0)
                                                           .Bits(28, 10)
                                                           .Bit(false)
                                                           .Bit(true)
                                                           .Bit(true)
                                                           .CodeTrait(1273)
                                                           .CodeTrait(480)
                                                           .CodeTrait(58)
                                                           .CodeTrait(0));
    Ouvre(ecrivain);
    // The position is asked for after Ouvre has finished the writer. The store must answer with a
    // lexeme number, so the position is translated through the dictionary's tables.
    const int32_t position = ecrivain.DonnePosition(cleModele);
    store.lexieModele = dico->DonneDonnees()->DonneTables().DonneNoLexie(static_cast<uint32_t>(position));
    ASSERT_GT(store.lexieModele, 0);
    const int no = Enregistrement(7, 0, {{5, static_cast<uint32_t>(Chaine("bimer"))}}, 0, 3);
    Publie();
    LexieUVerbe* v = Verbe(no, 3);
    EXPECT_TRUE(v->ATrait(1273));
    int32_t valeur = 0;
    EXPECT_TRUE(v->ATrait(2678, &valeur));
    EXPECT_EQ(valeur, 480);
    EXPECT_FALSE(v->ATrait(58));   // the model's other traits stay its own
    EXPECT_TRUE(v->ATrait(2681));  // the personal verb's kind
    v->PrepareCooccurrences();
    EXPECT_NE(v->DonneCoocDico(), nullptr);

    // A model lexeme the lexicon lacks: nothing taken.
    store.lexieModele = 999999;
    LexieUVerbe* w = Verbe(no, 3);
    EXPECT_FALSE(w->ATrait(1273));
    // An unknown model lexeme is no error: the verb is built without the borrowed traits, and
    // preparation still leaves a dictionary to read.
    w->PrepareCooccurrences();
    EXPECT_NE(w->DonneCoocDico(), nullptr);
}

}  // namespace
