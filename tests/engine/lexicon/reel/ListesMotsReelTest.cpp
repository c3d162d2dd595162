// The dictionaries' word lists the build compiled from the real lexicon
// (Zaduzodu.03.psi, Zaduzodu.09.psi): the joker, prefix and approximate
// searches on French words, numbers and words both ways, the anagram keys,
// and the report's figures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "base/io/AutomateAcycliqueMin.h"
#include "base/io/FichierIndexe.h"
#include "base/io/InfoPourFormeDico.h"
#include "base/text/UniCaractere.h"

namespace {

// A variable that is set but empty counts as unset, so the folder compiled into the test is used
// in both cases.
std::string Donnees()
{
    const char* v = std::getenv("ELVORIN_DATA");
    return v != nullptr && *v != 0 ? v : ELVORIN_DONNEES_COMPILEES_TEST;
}

UniChaine T(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// The two automata are loaded once for the whole suite and shared, so a test must only read them.
// They are linked: the integers stored for a key of sAnagrammes are word numbers of sPrincipal, so
// both files must come from the same build.
class ListesMotsReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sPrincipal = new bdx::AutomateAcycliqueMin(UniChemin((Donnees() + "/Zaduzodu.03.psi").c_str()), 0);
        sAnagrammes = new bdx::AutomateAcycliqueMin(UniChemin((Donnees() + "/Zaduzodu.09.psi").c_str()), 0);
    }
    static void TearDownTestSuite()
    {
        delete sPrincipal;
        delete sAnagrammes;
    }
    // Keeps the order in which the search listed its words, which PrefixesApproches compares;
    // Ensemble goes through it and drops order and duplicates for tests that only ask whether a
    // word is there.
    static std::vector<std::string> Suite(const bdx::ListeMotsTrouves& l)
    {
        std::vector<std::string> s;
        for (const bdx::MotTrouve& m : l) s.push_back(Utf8(m.monMot));
        return s;
    }
    static std::set<std::string> Ensemble(const bdx::ListeMotsTrouves& l)
    {
        const auto s = Suite(l);
        return std::set<std::string>(s.begin(), s.end());
    }
    // Finds the number by a pattern search, so the word must hold no joker. A failed count does
    // not stop the test: an empty list gives 0xFFFFFFFF, and with several matches the first one's
    // number is returned.
    static uint32_t Numero(const char* mot)
    {
        bdx::ListeMotsTrouves l;
        sPrincipal->ChercheMotif(T(mot), l, 0);
        EXPECT_EQ(l.DonneNombre(), 1u) << mot;
        return l.EstVide() ? 0xFFFFFFFF : l.DonnePremiere()->mot.monNumero;
    }
    // An absent word gives v.size(), one past the last index. Callers must compare the result with
    // size() before they compare two positions.
    static std::size_t Position(const std::vector<std::string>& v, const char* mot)
    {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == mot) return i;
        return v.size();
    }

    static inline bdx::AutomateAcycliqueMin* sPrincipal = nullptr;
    static inline bdx::AutomateAcycliqueMin* sAnagrammes = nullptr;
};

}  // namespace

TEST_F(ListesMotsReel, LesDeuxFichiersSOuvrent)
{
    ASSERT_TRUE(sPrincipal->EstOuvert());
    ASSERT_TRUE(sAnagrammes->EstOuvert());
}

TEST_F(ListesMotsReel, JokerEtoileEtPointDInterrogation)
{
    bdx::ListeMotsTrouves l;
    sPrincipal->ChercheMotif(T("ch?t"), l, 0);
    const auto trouves = Ensemble(l);
    EXPECT_TRUE(trouves.count("chat"));
    EXPECT_TRUE(trouves.count("chut"));
    for (const std::string& m : trouves) {
        // Checked in UTF-16 because an accented letter takes two bytes in UTF-8: the length of 4
        // must count characters, and u[2] must be the whole letter that stood for the question
        // mark.
        const std::u16string u(T(m.c_str()).Vue());
        EXPECT_EQ(u.size(), 4u) << m;
        EXPECT_TRUE(u.compare(0, 2, u"ch") == 0 && u[3] == u't' && UniCaractere::EstAlpha(u[2])) << m;
    }
    bdx::ListeMotsTrouves mais;
    sPrincipal->ChercheMotif(T("mais*"), mais, 0);
    const auto m = Ensemble(mais);
    // "mais" itself is expected, so the star also stands for no character at all.
    for (const char* mot : {"mais", "maison", "maisons", "maisonnette"}) EXPECT_TRUE(m.count(mot)) << mot;
}

TEST_F(ListesMotsReel, PrefixesApproches)
{
    bdx::OptionsAutomate o;
    o.drapeaux = 14;
    bdx::ListeMotsTrouves l;
    sPrincipal->CherchePrefixeApproche(T("mai"), l, o, 0);
    const auto mai = Suite(l);
    // Presence is asserted first: an absent "maison" would have the position size(), and the order
    // check below would then pass for the wrong reason.
    ASSERT_LT(Position(mai, "mai"), mai.size());
    ASSERT_LT(Position(mai, "maison"), mai.size());
    EXPECT_LT(Position(mai, "mai"), Position(mai, "maison"));
    bdx::ListeMotsTrouves e;
    sPrincipal->CherchePrefixeApproche(T("ecol"), e, o, 0);
    const auto ecol = Ensemble(e);
    // The typed prefix has no accent, yet it must reach words that begin with "éc".
    EXPECT_TRUE(ecol.count("école"));
    EXPECT_TRUE(ecol.count("écolier"));
}

TEST_F(ListesMotsReel, UneLettreDePlus)
{
    bdx::OptionsAutomate o;
    o.nbLettresAjoutees = 1;
    bdx::ListeMotsTrouves l;
    sPrincipal->ChercheMotsApproches(T("chat"), l, o, 0);
    const auto trouves = Ensemble(l);
    // The added letter may stand at the end ("chats") or at the start ("achat"). "chat" itself has
    // no added letter and must stay out, so a result has 4 + 1 = 5 characters.
    EXPECT_TRUE(trouves.count("chats"));
    EXPECT_TRUE(trouves.count("achat"));
    EXPECT_FALSE(trouves.count("chat"));
    for (const std::string& m : trouves) EXPECT_EQ(T(m.c_str()).Longueur(), 5) << m;
}

// Goes from number to word and back to the number, then reads the word's records. The .03 file
// serves twice, as the automaton and as an indexed table opened with the automaton's length.
TEST_F(ListesMotsReel, DixMilleNumerosAllerRetour)
{
    bdx::FichierIndexe table;
    table.Ouvre(UniChemin((Donnees() + "/Zaduzodu.03.psi").c_str()), sPrincipal->DonneLongueur());
    const uint32_t n = table.DonneNbEnregistrements();
    ASSERT_GT(n, 300000u);
    // The fixed seed draws the same sequence on each run, so a failing number can be met again
    // with the same lexicon.
    std::mt19937 alea(262);
    for (int k = 0; k < 10000; ++k) {
        const uint32_t i = static_cast<uint32_t>(alea() % n);
        bdx::MotTrouve m;
        ASSERT_TRUE(sPrincipal->DonneMotParNumero(i, m)) << i;
        bdx::ListeMotsTrouves l;
        // The word typed exactly (its jokers, if any, taken as characters
        // would match more: the walk must meet its own number).
        sPrincipal->ChercheMotif(m.monMot, l, 0);
        // The search may list other words as well, so it is enough that one of them carries the
        // number drawn.
        bool vu = false;
        for (const bdx::MotTrouve& t : l) vu |= t.monNumero == i;
        ASSERT_TRUE(vu) << i << " " << Utf8(m.monMot);
        // Every record of the word reads whole.
        uint64_t c = 0;
        ASSERT_TRUE(table.PositionneSurEnregistrement(i, c)) << i;
        ASSERT_GE(c, 1u);
        // The table is positioned once and the records are read one after the other, so each Lis
        // must consume exactly its own record for the next one to start at the right place.
        for (uint64_t r = 0; r < c; ++r) {
            bdx::InfoPourFormeDico info;
            ASSERT_TRUE(info.Lis(table)) << i;
        }
    }
    bdx::MotTrouve m;
    // Numbers run from 0 to n - 1; n is the first one that must be refused.
    EXPECT_TRUE(sPrincipal->DonneMotParNumero(n - 1, m));
    EXPECT_FALSE(sPrincipal->DonneMotParNumero(n, m));
}

TEST_F(ListesMotsReel, LesEnregistrementsDeChat)
{
    bdx::FichierIndexe table;
    table.Ouvre(UniChemin((Donnees() + "/Zaduzodu.03.psi").c_str()), sPrincipal->DonneLongueur());
    uint64_t c = 0;
    ASSERT_TRUE(table.PositionneSurEnregistrement(Numero("chat"), c));
    // The checks in the loop apply to records of category 45 only. Without this flag they would
    // pass if no such record were read.
    bool nom = false;
    for (uint64_t r = 0; r < c; ++r) {
        bdx::InfoPourFormeDico info;
        ASSERT_TRUE(info.Lis(table));
        if (info.maCateg == 45) {
            nom = true;
            ASSERT_GE(info.mesNosFlexions.DonneTaille(), 1u);
            // The inflection packs the number in bits 0 and 1 and the gender in bits 2 and 3. A
            // value of 5 (binary 0101) gives 5 & 3 = 1 and (5 >> 2) & 3 = 1.
            EXPECT_EQ(info.mesNosFlexions[0] & 3, 1);         // singular
            EXPECT_EQ((info.mesNosFlexions[0] >> 2) & 3, 1);  // masculine
            EXPECT_TRUE(info.booleens & bdx::InfoPourFormeDico::kCourante);
            EXPECT_EQ(info.booleens & 0x7F4, 0u);  // none of the bits the compiler does not write
        }
    }
    EXPECT_TRUE(nom);
}

// An anagram key is the word's letters in alphabetical order: "chien" gives "cehin". The key's
// number leads to a record of the .09 table, whose c compact integers are word numbers that
// sPrincipal turns back into words.
TEST_F(ListesMotsReel, LaCleDeChienMeneAChineEtNiche)
{
    bdx::ListeMotsTrouves cles;
    sAnagrammes->ChercheMotif(T("cehin"), cles, 0);
    ASSERT_EQ(cles.DonneNombre(), 1u);
    bdx::FichierIndexe numeros;
    numeros.Ouvre(UniChemin((Donnees() + "/Zaduzodu.09.psi").c_str()), sAnagrammes->DonneLongueur());
    uint64_t c = 0;
    ASSERT_TRUE(numeros.PositionneSurEnregistrement(cles.DonnePremiere()->mot.monNumero, c));
    std::set<std::string> mots;
    for (uint64_t i = 0; i < c; ++i) {
        uint64_t no = 0;
        ASSERT_TRUE(numeros.LisEntierCompact(no));
        bdx::MotTrouve m;
        ASSERT_TRUE(sPrincipal->DonneMotParNumero(static_cast<uint32_t>(no), m));
        mots.insert(Utf8(m.monMot));
    }
    // "Chine" is found under the same lower-case key as "chine", so a capital does not make a
    // separate key.
    for (const char* m : {"chien", "chine", "niche", "Chine"}) EXPECT_TRUE(mots.count(m)) << m;
}

TEST_F(ListesMotsReel, LeRapportDonneLesDeuxFichiers)
{
    std::ifstream f(Donnees() + "/Zaduzodu.rapport");
    std::stringstream s;
    s << f.rdbuf();
    const std::string rapport = s.str();
    bdx::FichierIndexe table;
    table.Ouvre(UniChemin((Donnees() + "/Zaduzodu.03.psi").c_str()), sPrincipal->DonneLongueur());
    // Opened at their end, so that tellg gives the size in bytes that the report must state.
    std::ifstream p(Donnees() + "/Zaduzodu.03.psi", std::ios::binary | std::ios::ate);
    std::ifstream a(Donnees() + "/Zaduzodu.09.psi", std::ios::binary | std::ios::ate);
    const std::string ligne03 = "Zaduzodu.03.psi: " + std::to_string(table.DonneNbEnregistrements()) + " words, ";
    EXPECT_NE(rapport.find(ligne03), std::string::npos) << ligne03;
    // The leading space makes the number match whole: a size of 234 is not found inside "1234
    // bytes".
    EXPECT_NE(rapport.find(" " + std::to_string(static_cast<long>(p.tellg())) + " bytes\n"), std::string::npos);
    EXPECT_NE(rapport.find("Zaduzodu.09.psi: "), std::string::npos);
    EXPECT_NE(rapport.find(" " + std::to_string(static_cast<long>(a.tellg())) + " bytes\n"), std::string::npos);
    EXPECT_NE(rapport.find("word lists step: "), std::string::npos);
}
