// The word object of the dictionaries' lists: archived and read back whole,
// its engine reading left out; damaged data give no object.
#include <gtest/gtest.h>

#include <cstring>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"

namespace {

InterfaceAnalexAbs::MotResultat Resultat()
{
    InterfaceAnalexAbs::MotResultat r;
    std::strcpy(r.mot, "maison");
    std::strcpy(r.fCanon, "maison");
    std::strcpy(r.categorieMot, "n.f.");
    std::strcpy(r.etiquette, "N");
    r.masqueFormat = 0x80000001u;
    r.noInsertion = 3;
    r.noMot = 1234;
    r.noCateg = -7;
    r.freq = -1;
    r.leMot = reinterpret_cast<Mot*>(0x1);
    return r;
}

}  // namespace

TEST(InterfaceAnalexMotResultatObjC, SArchiveEtSeRelitSansLaLecture)
{
    InterfaceAnalexMotResultatObjC objet(Resultat());
    EXPECT_EQ(objet.Resultat().leMot, nullptr);
    auto relu = InterfaceAnalexMotResultatObjC::Desarchive(objet.Archive());
    ASSERT_TRUE(relu);
    const auto& r = relu->Resultat();
    EXPECT_STREQ(r.mot, "maison");
    EXPECT_STREQ(r.categorieMot, "n.f.");
    EXPECT_STREQ(r.etiquette, "N");
    EXPECT_STREQ(r.prefixe, "");
    EXPECT_EQ(r.masqueFormat, 0x80000001u);
    EXPECT_EQ(r.noInsertion, 3);
    EXPECT_EQ(r.noMot, 1234);
    EXPECT_EQ(r.noCateg, -7);
    EXPECT_EQ(r.freq, -1);
    EXPECT_EQ(r.leMot, nullptr);
}

TEST(InterfaceAnalexMotResultatObjC, DesDonneesAbimeesNeDonnentRien)
{
    const std::string bonnes = InterfaceAnalexMotResultatObjC(Resultat()).Archive();
    plat::ArchiveSequentielle tropLong;
    tropLong.EcrisObjet("InterfaceAnalexMotResultatObjC");
    tropLong.EcrisChaine(std::string(100, 'a'));  // no room for the zero
    plat::ArchiveSequentielle autreClasse;
    autreClasse.EcrisObjet("AutreChose");
    for (const std::string& d : {bonnes.substr(0, bonnes.size() - 3), bonnes + "x", tropLong.Donnees(),
                                 autreClasse.Donnees(), std::string("mot")})
        EXPECT_EQ(InterfaceAnalexMotResultatObjC::Desarchive(d), nullptr);
}
