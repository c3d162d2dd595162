// The assembly of a word's etymologies from written etymology data: the
// sources taken from the references, the drops and merges of equal
// records, the multi-word groups, the languages, the order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "dictionaries/DicoDiacro.h"
#include "tests/dictionaries/EcrivainDicoDiacro.h"

namespace {

namespace fs = std::filesystem;
using E = EcrivainDicoDiacro;

std::string Utf8(const UniChaine& t)
{
    return t.PreteCString(UniChaine::kCodageUTF8);
}

// A word of the file's forms (flag 0x0010), with extra flags.
E::Mot Forme(std::uint32_t n, std::uint16_t drapeaux = 0)
{
    E::Mot m;
    m.drapeaux = static_cast<std::uint16_t>(0x0010 | drapeaux);
    m.noMot = n;
    return m;
}

E::Source Source(std::vector<std::uint32_t> etymons, std::vector<std::uint32_t> langues = {1},
                 std::uint8_t drapeaux = 0)
{
    E::Source s;
    s.drapeaux = drapeaux;
    for (std::uint32_t e : etymons) s.etymons.push_back({Forme(e), 0});
    for (std::uint32_t l : langues) s.langues.push_back({l, 0});
    s.sens.push_back({{1, 0, 0, 0}, 0});
    return s;
}

std::vector<std::string> Textes(const bdx::ListeT<diacro::MotSimple>& l)
{
    std::vector<std::string> v;
    for (unsigned long i = 0; i < l.DonneTaille(); ++i) v.push_back(Utf8(l[i].texte));
    return v;
}

std::vector<std::string> Etymons(const diacro::Parrain& p)
{
    std::vector<std::string> v;
    for (unsigned long i = 0; i < p.etymons.DonneTaille(); ++i) v.push_back(Utf8(p.etymons[i].valeur.texte));
    return v;
}

class DicoDiacroEtymologiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        monDossier = fs::temp_directory_path() / ("etymologies-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(monDossier);
        // Word forms 0 to 19: "f0" ... "f19"; form 20 "anti-".
        for (int i = 0; i < 20; ++i) e.textes[1].push_back("f" + std::to_string(i));
        e.textes[1].push_back("anti-");
        e.textes[3] = {"", "sens"};
        e.textes[5] = {"", "latin"};
        e.langues = {{"", ""}, {"", "latin", 0, 1, 0}, {"", "grec", 0, 1, 0}};
    }
    void TearDown() override { fs::remove_all(monDossier); }

    bdx::ListeT<diacro::Etymologie> Etymologies(std::int32_t mot = 100)
    {
        const fs::path chemin = monDossier / ("f" + std::to_string(monNumero++) + ".psi");
        e.Ecris(chemin);
        DicoDiacro d(UniChemin(chemin.string().c_str()));
        bdx::ListeT<diacro::Etymologie> l;
        d.DonneEtymologies(nullptr, mot, l);
        return l;
    }
    // Adds a source list and answers its index.
    std::uint32_t Sources(std::vector<E::Source> s)
    {
        e.sources.push_back(std::move(s));
        return static_cast<std::uint32_t>(e.sources.size() - 1);
    }
    std::uint32_t MotEtymologie(std::vector<E::Mot> decoupure, std::uint32_t sources = 0, E::Mot mot = Forme(0))
    {
        e.motsEtymologies.push_back({sources, mot, std::move(decoupure)});
        return static_cast<std::uint32_t>(e.motsEtymologies.size() - 1);
    }

    E e;
    fs::path monDossier;
    int monNumero = 0;
};

// Without sources of its own, the etymology word takes those of the
// reference's second number, and the own-sources flag is 0; with its own,
// they win and the flag is 1.
TEST_F(DicoDiacroEtymologiesTest, LesSourcesDuRenvoi)
{
    const std::uint32_t s1 = Sources({Source({3})});
    const std::uint32_t w = MotEtymologie({});
    e.renvois[100] = {1, {{0, s1, 0, w}}};
    auto l = Etymologies();
    ASSERT_EQ(l.DonneTaille(), 1u);
    EXPECT_EQ(l[0].parrainsPropres, 0);
    ASSERT_EQ(l[0].parrains.DonneTaille(), 1u);
    EXPECT_EQ(Etymons(l[0].parrains[0]), std::vector<std::string>{"f3"});
    EXPECT_EQ(Utf8(l[0].parrains[0].langues[0].valeur.nom), "latin");
    EXPECT_EQ(Utf8(l[0].parrains[0].sens[0].valeur.textes[0]), "sens");

    const std::uint32_t propres = Sources({Source({4})});
    e.motsEtymologies[w].indexSources = propres;
    l = Etymologies();
    ASSERT_EQ(l.DonneTaille(), 1u);
    EXPECT_EQ(l[0].parrainsPropres, 1);
    EXPECT_EQ(Etymons(l[0].parrains[0]), std::vector<std::string>{"f4"});
    // The reference's sources become the linked ones.
    ASSERT_EQ(l[0].parrainsLies.DonneTaille(), 1u);
    EXPECT_EQ(Etymons(l[0].parrainsLies[0]), std::vector<std::string>{"f3"});
}

// Two references building identical records give one.
TEST_F(DicoDiacroEtymologiesTest, DeuxRecordsIdentiquesNEnFontQuUn)
{
    const std::uint32_t s1 = Sources({Source({3})});
    const std::uint32_t w = MotEtymologie({Forme(5)});
    e.renvois[100] = {2, {{0, s1, 0, w}, {0, s1, 0, w}}};
    EXPECT_EQ(Etymologies().DonneTaille(), 1u);
}

// Same order key, decomposition and sources, the second without linked
// sources: only the second stays.
TEST_F(DicoDiacroEtymologiesTest, LeSecondSansSourcesLieesReste)
{
    const std::uint32_t s1 = Sources({Source({3})});
    const std::uint32_t s2 = Sources({Source({6})});
    const std::uint32_t avecLiees = MotEtymologie({Forme(5)}, s1);
    const std::uint32_t sansLiees = MotEtymologie({Forme(5)}, s1);
    e.renvois[100] = {2, {{0, s2, 0, avecLiees}, {0, 0, 0, sansLiees}}};
    auto l = Etymologies();
    ASSERT_EQ(l.DonneTaille(), 1u);
    EXPECT_EQ(l[0].parrainsLies.DonneTaille(), 0u);
    EXPECT_EQ(Etymons(l[0].parrains[0]), std::vector<std::string>{"f3"});
}

// A three-member group at the second position of a five-word
// decomposition leaves three words; a decomposition made of the members
// exactly is left.
TEST_F(DicoDiacroEtymologiesTest, LesGroupesDeMots)
{
    e.groupes.push_back({{Forme(2), Forme(3), Forme(4)}, Forme(9)});
    const std::uint32_t cinq = MotEtymologie({Forme(1), Forme(2), Forme(3), Forme(4), Forme(5)});
    const std::uint32_t exacte = MotEtymologie({Forme(2), Forme(3), Forme(4)});
    e.renvois[100] = {1, {{0, 0, 0, cinq}}};
    e.renvois[101] = {1, {{0, 0, 0, exacte}}};
    auto l = Etymologies(100);
    ASSERT_EQ(l.DonneTaille(), 1u);
    EXPECT_EQ(Textes(l[0].decoupure), (std::vector<std::string>{"f1", "f9", "f5"}));
    l = Etymologies(101);
    ASSERT_EQ(l.DonneTaille(), 1u);
    EXPECT_EQ(Textes(l[0].decoupure), (std::vector<std::string>{"f2", "f3", "f4"}));
}

// A two-member group whose word and first member are placeholders joins an
// affix with the member that follows it.
TEST_F(DicoDiacroEtymologiesTest, UnGroupeDAffixeJointLAffixeAuMembre)
{
    E::Mot marqueur;
    marqueur.drapeaux = 0x4000;
    e.groupes.push_back({{marqueur, Forme(7)}, marqueur});
    const std::uint32_t w = MotEtymologie({Forme(20, 0x0004), Forme(7), Forme(8)});
    e.renvois[100] = {1, {{0, 0, 0, w}}};
    auto l = Etymologies();
    ASSERT_EQ(l.DonneTaille(), 1u);
    EXPECT_EQ(Textes(l[0].decoupure), (std::vector<std::string>{"antif7", "f8"}));
    EXPECT_EQ(Utf8(l[0].decoupure[0].texteGroupe), "anti-");
    EXPECT_EQ(
        Utf8(diacro::JoinsElision(UniChaine("é", UniChaine::kCodageUTF8), UniChaine("x", UniChaine::kCodageUTF8))),
        "x");
    EXPECT_EQ(Utf8(diacro::JoinsElision(UniChaine("archi-", UniChaine::kCodageUTF8),
                                        UniChaine("-iste", UniChaine::kCodageUTF8))),
              "archi-iste");
    EXPECT_EQ(Utf8(diacro::JoinsElision(UniChaine("mono", UniChaine::kCodageUTF8),
                                        UniChaine("oxyde", UniChaine::kCodageUTF8))),
              "monoxyde");
}

// Two languages of one ID and certainty keep one; two IDs stay.
TEST_F(DicoDiacroEtymologiesTest, DeuxLanguesIdentiquesNEnFontQuUne)
{
    const std::uint32_t s1 = Sources({Source({3}, {1, 1})});
    const std::uint32_t s2 = Sources({Source({3}, {1, 2})});
    e.renvois[100] = {1, {{0, s1, 0, MotEtymologie({})}}};
    e.renvois[101] = {1, {{0, s2, 0, MotEtymologie({})}}};
    auto l = Etymologies(100);
    ASSERT_EQ(l.DonneTaille(), 1u);
    EXPECT_EQ(l[0].parrains[0].langues.DonneTaille(), 1u);
    l = Etymologies(101);
    ASSERT_EQ(l.DonneTaille(), 1u);
    EXPECT_EQ(l[0].parrains[0].langues.DonneTaille(), 2u);
    EXPECT_EQ(Utf8(l[0].parrains[0].langues[1].valeur.nom), "grec");
}

// Up to 16 records of one order key keep their order; 17 are sorted by the
// partitioning sort, which does not keep it.
TEST_F(DicoDiacroEtymologiesTest, LOrdreDesRecords)
{
    for (std::uint32_t n : {16u, 17u}) {
        e.renvois.clear();
        e.motsEtymologies.clear();
        std::vector<std::array<std::uint32_t, 4>> renvois;
        for (std::uint32_t i = 0; i < n; ++i) renvois.push_back({0, 0, 0, MotEtymologie({Forme(i)})});
        e.renvois[100] = {static_cast<std::uint8_t>(n), renvois};
        auto l = Etymologies();
        ASSERT_EQ(l.DonneTaille(), n);
        std::vector<std::string> ordre, attendu;
        for (std::uint32_t i = 0; i < n; ++i) {
            ordre.push_back(Utf8(l[i].decoupure[0].texte));
            attendu.push_back("f" + std::to_string(i));
        }
        if (n == 16) {
            EXPECT_EQ(ordre, attendu);
        } else {
            EXPECT_NE(ordre, attendu);
            std::sort(ordre.begin(), ordre.end());
            std::sort(attendu.begin(), attendu.end());
            EXPECT_EQ(ordre, attendu);
        }
    }
    // Order keys sort the records.
    e.renvois.clear();
    e.motsEtymologies.clear();
    E::Mot deux = Forme(0, 0x1000), un = Forme(0, 0x1000);
    deux.cleOrdre = 2;
    un.cleOrdre = 1;
    e.renvois[100] = {2, {{0, 0, 0, MotEtymologie({Forme(2)}, 0, deux)}, {0, 0, 0, MotEtymologie({Forme(1)}, 0, un)}}};
    auto l = Etymologies();
    ASSERT_EQ(l.DonneTaille(), 2u);
    EXPECT_EQ(l[0].cleOrdre, 1u);
    EXPECT_EQ(Utf8(l[0].decoupure[0].texte), "f1");
}

TEST(DicoDiacroPhrases, LaPrepositionEtLEmpruntDUneLangue)
{
    const auto U = [](const char* t) { return UniChaine(t, UniChaine::kCodageUTF8); };
    diacro::Langue l;
    EXPECT_EQ(Utf8(diacro::DonnePrepositionLangue(l, U("hébreu"))), "de l’");
    l.drapeaux = 0x20;
    EXPECT_EQ(Utf8(diacro::DonnePrepositionLangue(l, U("hongrois"))), "du ");
    EXPECT_EQ(Utf8(diacro::DonneEmpruntLangue(l, U("hongrois"))), "emprunt au ");
    l.drapeaux = 0x03;
    EXPECT_EQ(Utf8(diacro::DonnePrepositionLangue(l, U("langue d’oc"))), "de la ");
    EXPECT_EQ(Utf8(diacro::DonneEmpruntLangue(l, U("langue d’oc"))), "emprunt à la ");
    EXPECT_EQ(Utf8(diacro::DonnePrepositionLangue(l, U("une langue"))), "d’");
    EXPECT_EQ(Utf8(diacro::DonneEmpruntLangue(diacro::Langue{}, U("italien"))), "emprunt à l’");
    diacro::Langue interdit;
    interdit.drapeaux = 0x10;
    EXPECT_EQ(Utf8(diacro::DonneEmpruntLangue(interdit, U("latin"))), "du ");
}

}  // namespace
