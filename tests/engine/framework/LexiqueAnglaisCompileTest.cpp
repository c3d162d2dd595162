// The English lexicon that the build compiles from hunspell-en-us; these
// tests skip when the package (hence the file) is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/framework/DicoAnglais.h"
#include "engine/framework/DonneesZaduzoduA.h"
#include "engine/framework/LexieAnglais.h"
#include "engine/lexicon/generateur/CompilateurAnglais.h"
#include "tests/engine/framework/AnalexAnglaisEssai.h"

namespace {

using essai_anglais::AnalexAnglaisEssai;
using essai_anglais::LectureAnglaise;

// The macro has to expand to a string constant at compile time. The compiled lexicon and its
// .rapport and .notice companions are looked up under this directory.
const std::string kDossier = ELVORIN_DONNEES_COMPILEES_TEST;
const std::string kAff = "/usr/share/hunspell/en_US.aff";
const std::string kDic = "/usr/share/hunspell/en_US.dic";

// Binary mode keeps the bytes as stored, which the byte comparison with a fresh compilation needs.
// A file that can't be opened gives an empty string, not an error.
std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

class LexiqueAnglaisCompile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Loaded once for the whole suite, and the result is kept so that SetUp can report it
        // before each test.
        gDonnees = new DonneesZaduzoduA();
        gCharge = gDonnees->ChargeFichier(kDossier + "/ZaduzoduA");
    }
    static void TearDownTestSuite()
    {
        delete gDonnees;
        gDonnees = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the bodies may use gDonnees as
        // loaded.
        ASSERT_TRUE(gCharge) << "no compiled English lexicon in " << kDossier
                             << " (the build makes it from hunspell-en-us)";
    }
    // Readings of earlier searches are cleared first, so the result belongs to this text alone.
    // The records are copied, but their lexie pointers are followed by the tests after the local
    // dico is gone, so what they point to must outlive it.
    std::vector<LectureAnglaise> Cherche(const std::string& texte)
    {
        DicoAnglais dico(&monAnalex, gDonnees);
        dico.Ouvre(0);
        monAnalex.Vide();
        monAnalex.MetsDebutTexte(texte.data());
        dico.Cherche(texte.data(), texte.data() + texte.size(), false);
        return monAnalex.mesLectures;
    }
    // The reading of the whole text, if any.
    const LectureAnglaise* Entier(const std::vector<LectureAnglaise>& l, const std::string& texte)
    {
        // The first reading as long as the text wins; shorter ones cover just a prefix. The
        // pointer returned points into l, which is why callers keep the vector in a named
        // variable.
        for (const LectureAnglaise& x : l)
            if (x.longueur == static_cast<int>(texte.size())) return &x;
        return nullptr;
    }

    static DonneesZaduzoduA* gDonnees;
    static bool gCharge;
    AnalexAnglaisEssai monAnalex;
};

DonneesZaduzoduA* LexiqueAnglaisCompile::gDonnees = nullptr;
bool LexiqueAnglaisCompile::gCharge = false;

TEST_F(LexiqueAnglaisCompile, LesMotsAnglaisSontTrouvesParLaMarcheExacte)
{
    for (const char* mot : {"house", "houses", "running", "London"}) {
        const std::vector<LectureAnglaise> l = Cherche(mot);
        const LectureAnglaise* entier = Entier(l, mot);
        ASSERT_NE(entier, nullptr) << mot;
        EXPECT_EQ(entier->categorie, 44) << mot;
        EXPECT_EQ(entier->sorte, SorteLecture::kAnglais) << mot;
    }
    // Readings of a prefix are allowed for these French words; the test refuses just a reading of
    // the whole word.
    for (const char* mot : {"maison", "housse"}) {
        const std::vector<LectureAnglaise> l = Cherche(mot);
        EXPECT_EQ(Entier(l, mot), nullptr) << mot;
    }
}

TEST_F(LexiqueAnglaisCompile, UneFormeDeriveeDonneLaLexieDeSonMot)
{
    const std::vector<LectureAnglaise> lMaison = Cherche("house");
    const LectureAnglaise* maison = Entier(lMaison, "house");
    ASSERT_NE(maison, nullptr);
    const int32_t noMaison = maison->noLexie;
    const std::vector<LectureAnglaise> l = Cherche("houses");
    bool vu = false;
    // A form may have several readings of its full 6 bytes, so all are tried instead of the first
    // one that Entier would give.
    for (const LectureAnglaise& x : l)
        if (x.longueur == 6 && x.noLexie == noMaison) {
            vu = true;
            auto* lexie = static_cast<LexieAnglais*>(x.lexie);
            EXPECT_STREQ(lexie->DonneGraphie(), "house");
        }
    EXPECT_TRUE(vu);
    const std::vector<LectureAnglaise> lLondres = Cherche("London");
    const LectureAnglaise* londres = Entier(lLondres, "London");
    ASSERT_NE(londres, nullptr);
    EXPECT_STREQ(londres->lexie->DonneGraphie(), "London");
}

TEST_F(LexiqueAnglaisCompile, LeRapportEtLaNoticeDonnentLesComptes)
{
    const std::string rapport = Lis(kDossier + "/ZaduzoduA.rapport");
    EXPECT_NE(rapport.find("words written: "), std::string::npos) << rapport;
    EXPECT_NE(rapport.find("forms written: "), std::string::npos) << rapport;
    // The label anchors the search: a count such as 50000, which ends in 0, doesn't match.
    EXPECT_EQ(rapport.find("words written: 0\n"), std::string::npos) << rapport;
    const std::string notice = Lis(kDossier + "/ZaduzoduA.notice");
    EXPECT_NE(notice.find("hunspell-en-us"), std::string::npos);
    // An empty report would be found in any notice, so this check counts on the ones above having
    // seen its contents.
    EXPECT_NE(notice.find(rapport), std::string::npos);
    EXPECT_NE(notice.find("Copyright"), std::string::npos);
}

TEST_F(LexiqueAnglaisCompile, LaMemeSourceDonneLesMemesOctets)
{
    // Two writers and two compilers, so that neither run can lean on what the other left behind.
    EcrivainZaduzoduA a;
    EcrivainZaduzoduA b;
    const BilanAnglais bilanA = CompilateurAnglais().Compile(kAff, kDic, a);
    const BilanAnglais bilanB = CompilateurAnglais().Compile(kAff, kDic, b);
    EXPECT_EQ(bilanA.Texte(), bilanB.Texte());
    EXPECT_GT(bilanA.motsEcrits, 50000);
    EXPECT_GT(bilanA.formesEcrites, 50000);
    const std::vector<uint8_t> octets = a.Ecris();
    EXPECT_EQ(octets, b.Ecris());
    // And the bytes of the build's file.
    const std::string fichier = Lis(kDossier + "/ZaduzoduA");
    // Going through uint8_t makes bytes above 127 compare equal even where char is signed: -1
    // becomes 255. The check presumes that the build read these same two hunspell files.
    EXPECT_EQ(std::vector<uint8_t>(fichier.begin(), fichier.end()), octets);
    // Every record is walked through to the end of the data.
    uint32_t position = 0;
    // The position is passed by reference and moved by the walk, so both the value returned and
    // the variable must reach the data size.
    EXPECT_EQ(gDonnees->ParcoursEntrees(position), gDonnees->DonneTailleDonnees());
    EXPECT_EQ(position, gDonnees->DonneTailleDonnees());
}

}  // namespace
