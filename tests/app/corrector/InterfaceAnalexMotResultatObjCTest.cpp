// The word object of the dictionaries' lists: archived and read back whole,
// its engine reading left out; damaged data give no object.
#include <gtest/gtest.h>

#include <cstring>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"

namespace {

// Fills the fields with values that differ from one another, so a swapped or lost field shows up
// in the comparisons; the sort category, prefix and suffix are not set here.
InterfaceAnalexAbs::MotResultat Resultat()
{
    InterfaceAnalexAbs::MotResultat r;
    std::strcpy(r.mot, "maison");
    std::strcpy(r.fCanon, "maison");
    std::strcpy(r.categorieMot, "n.f.");
    std::strcpy(r.etiquette, "N");
    // The top bit is set: 2147483649 does not fit a signed 32-bit integer, so a narrowing on the
    // way would change it.
    r.masqueFormat = 0x80000001u;
    r.noInsertion = 3;
    r.noMot = 1234;
    r.noCateg = -7;
    r.freq = -1;
    // Only a non-null marker to compare with, never dereferenced here.
    r.leMot = reinterpret_cast<Mot*>(0x1);
    return r;
}

}  // namespace

TEST(InterfaceAnalexMotResultatObjC, SArchiveEtSeRelitSansLaLecture)
{
    InterfaceAnalexMotResultatObjC objet(Resultat());
    // The pointer is already dropped on construction, before any archiving.
    EXPECT_EQ(objet.Resultat().leMot, nullptr);
    auto relu = InterfaceAnalexMotResultatObjC::Desarchive(objet.Archive());
    ASSERT_TRUE(relu);
    // Refers into the object held by relu, which must stay alive for the checks below.
    const auto& r = relu->Resultat();
    EXPECT_STREQ(r.mot, "maison");
    EXPECT_STREQ(r.categorieMot, "n.f.");
    EXPECT_STREQ(r.etiquette, "N");
    EXPECT_STREQ(r.prefixe, "");
    EXPECT_EQ(r.masqueFormat, 0x80000001u);
    EXPECT_EQ(r.noInsertion, 3);
    EXPECT_EQ(r.noMot, 1234);
    EXPECT_EQ(r.noCateg, -7);
    EXPECT_EQ(r.freq, 0) << "not carried: a new record's";
    EXPECT_EQ(r.leMot, nullptr);
}

TEST(InterfaceAnalexMotResultatObjC, NineValuesGoAndComeBackThePrefixAndSuffixEmpty)
{
    InterfaceAnalexAbs::MotResultat r = Resultat();
    std::strcpy(r.categorieMotPourTri, "nom");
    // Non-empty on purpose: the empty strings read back at the end then prove that these two are
    // not carried.
    std::strcpy(r.prefixe, "re");
    std::strcpy(r.suffixe, "s");
    // Replaces "maison" in mot alone, so mot and fCanon can be told apart. The escape stops at
    // "l", which is no hexadecimal digit.
    std::strcpy(r.mot, "\x8Ele");  // Mac Roman «é»
    const std::string archive = InterfaceAnalexMotResultatObjC(r).Archive();
    plat::LectureArchiveSequentielle l(archive);
    ASSERT_TRUE(l.LisObjet("InterfaceAnalexMotResultatObjC"));
    // The reader is sequential, so this order is the format: mot, fCanon, categorieMot,
    // categorieMotPourTri, etiquette, then the four integers.
    for (const char* texte : {"\x8Ele", "maison", "n.f.", "nom", "N"}) EXPECT_EQ(l.LisChaine(), std::string(texte));
    for (std::int64_t n : {std::int64_t{0x80000001u}, std::int64_t{3}, std::int64_t{1234}, std::int64_t{-7}})
        EXPECT_EQ(l.LisEntier(), n);
    EXPECT_TRUE(l.EstTerminee()) << "nine values, nothing more";
    auto relu = InterfaceAnalexMotResultatObjC::Desarchive(archive);
    ASSERT_TRUE(relu);
    EXPECT_STREQ(relu->Resultat().mot, "\x8Ele");
    EXPECT_STREQ(relu->Resultat().categorieMotPourTri, "nom");
    EXPECT_STREQ(relu->Resultat().prefixe, "");
    EXPECT_STREQ(relu->Resultat().suffixe, "");
}

TEST(InterfaceAnalexMotResultatObjC, DesDonneesAbimeesNeDonnentRien)
{
    const std::string bonnes = InterfaceAnalexMotResultatObjC(Resultat()).Archive();
    plat::ArchiveSequentielle tropLong;
    tropLong.EcrisObjet("InterfaceAnalexMotResultatObjC");
    tropLong.EcrisChaine(std::string(100, 'a'));  // no room for the zero
    plat::ArchiveSequentielle autreClasse;
    autreClasse.EcrisObjet("AutreChose");
    // In turn: three bytes missing, one byte too many, an overlong string, another class name, and
    // bytes that are no archive.
    for (const std::string& d : {bonnes.substr(0, bonnes.size() - 3), bonnes + "x", tropLong.Donnees(),
                                 autreClasse.Donnees(), std::string("mot")})
        EXPECT_EQ(InterfaceAnalexMotResultatObjC::Desarchive(d), nullptr);
}
