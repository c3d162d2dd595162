// The hyphens and agreement of compound numerals on fixture trees of real
// numbers (each word's value given by the fixture, the setting
// choixRectificationOrthographe by an analyser the test installs): the
// number imposed, the hyphen asked, the variant marks and the remark with
// its values; the cases where nothing is raised.

#include "engine/diagnostics/NombresComposes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "settings/_Reglages.h"
#include "tests/engine/diagnostics/ModesEssai.h"

namespace {

using tetes_essai::Tete;

// A numeral word that keeps the number imposed on it.
class MotNumeral : public MotMasques {
public:
    uint16_t ImposeNombre(uint16_t n) override
    {
        impose = n;
        return n;
    }
    uint16_t impose = 0;
};

class NombresComposes : public ModesEssai {
protected:
    NombresComposes()
    {
        gEssai = this;
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        InstalleDonneurAnalexCourant([] { return gEssai != nullptr ? &gEssai->analex : nullptr; });
    }
    ~NombresComposes() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        analex.MetsReglages(nullptr);
        gEssai = nullptr;
    }
    void Reglage(uint8_t choix) { reglages.rectification.choixRectificationOrthographe = choix; }
    // The numeral written `forme`, worth `valeur`, at token `debut`, after a
    // hyphen when `trait`.
    SArbre* Nombre(const char* forme, int64_t valeur, int debut, bool trait = false)
    {
        SArbre* n = N<MotNumeral>({.categorie = 69, .debut = debut, .forme = forme, .valeur = valeur});
        if (trait) n->DonneNoyau()->MetsEtatBit4(true);
        return n;
    }
    static MotNumeral* Lu(SArbre* n) { return static_cast<MotNumeral*>(n->DonneNoyau()); }

    static inline NombresComposes* gEssai = nullptr;
    Analex analex;
    _Reglages reglages{};
};

// «vingt» and «cent»: singular without a multiplier, before a number that
// adds to it, as a rank; plural when multiplied at the end of the number.
TEST_F(NombresComposes, TheAgreementOfVingtAndCent)
{
    // «vingts ans»: no multiplier.
    SArbre* vingts = Nombre("vingts", 20, 0);
    const typLien lienVingts{nullptr, vingts, 110, 0};
    VerifieAccordNumeral(&lienVingts);
    EXPECT_EQ(Lu(vingts)->impose, 1);
    auto v = Detections(vingts);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 55);
    EXPECT_EQ(v[0].gravite, 2);
    EXPECT_EQ(v[0].numero, 71);
    EXPECT_EQ(v[0].categorie, 484);
    EXPECT_EQ(v[0].message, "\x07\x01 ne prend un «s» que lorsqu’il est multiplié."_mr);

    // «quatre-vingts-dix»: a number added on the right.
    SArbre* suivi = Avec(Avec(Nombre("vingts", 20, 1), Nombre("dix", 10, 2), 14, 2), Nombre("quatre", 4, 0), 186, 1);
    const typLien lienSuivi{nullptr, suivi, 110, 0};
    VerifieAccordNumeral(&lienSuivi);
    EXPECT_EQ(Lu(suivi)->impose, 1);
    v = Detections(suivi);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].message, "\x07\x01 reste invariable quand il est suivi d’un autre nombre qui s’y ajoute."_mr);

    // «deux cent ans»: multiplied, ending the number under a determiner link.
    const typLien ans{nullptr, F(), 0, 0};
    SArbre* cent = Avec(Nombre("cent", 100, 1), Nombre("deux", 2, 0), 186, 1);
    const typLien lienCent{&ans, cent, 110, 0};
    VerifieAccordNumeral(&lienCent);
    EXPECT_EQ(Lu(cent)->impose, 2);
    v = Detections(cent);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 32);
    EXPECT_EQ(v[0].message,
              "\x07\x01 doit être ici pluriel, car il est multiplié par \x07\x06 et il termine le nombre."_mr);

    // «page deux cents»: a rank (link function 41).
    SArbre* rang = Avec(Nombre("cents", 100, 2), Nombre("deux", 2, 1), 186, 1);
    const typLien page{nullptr, F(), 0, 0};
    const typLien lienRang{&page, rang, 41, 0};
    VerifieAccordNumeral(&lienRang);
    EXPECT_EQ(Lu(rang)->impose, 1);
    v = Detections(rang);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].message, "\x07\x01 reste invariable quand il indique non pas la quantité, mais le rang."_mr);
}

// The hyphen between two numbers below one hundred: asked, with its remark
// unless the rectified spelling is required; a hyphen after «cent» is not
// for the traditional spelling; «quatre-vingt-dix» asks it whatever the
// setting; H4 whatever the setting.
TEST_F(NombresComposes, TheHyphensOfCompoundNumerals)
{
    struct Cas {
        const char* quoi;
        uint8_t reglage;
        bool trait;
        int numero;  // 0: nothing raised
        bool demande;
    } cas[] = {
        {"vingt deux, traditional", 0, false, 306, true},
        {"vingt deux, both", 2, false, 306, true},
        {"vingt deux, rectified", 1, false, 0, true},
        {"vingt-deux, traditional", 0, true, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Reglage(c.reglage);
        SArbre* vingt = Nombre("vingt", 20, 0);
        SArbre* deux = Nombre("deux", 2, 1, c.trait);
        const typLien haut{nullptr, vingt, 0, 0};
        const typLien lien{&haut, deux, 14, 0};
        VerifieTraitDUnionNumeral(&lien, deux, deux->DonneNoyau());
        EXPECT_EQ(deux->DonneNoyau()->AMarqueB4(), c.demande);
        const auto v = Detections(deux);
        if (c.numero == 0) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 77);
        EXPECT_EQ(v[0].numero, c.numero);
        EXPECT_EQ(v[0].categorie, 485);
        EXPECT_EQ(v[0].message,
                  "Le trait d’union est requis puisque \x07\x01 et le nombre qui le précède sont tous les "
                  "deux inférieurs à cent."_mr);
    }

    // «cent-deux»: the hyphen after a number above one hundred.
    Reglage(0);
    SArbre* cent = Nombre("cent", 100, 0);
    SArbre* deux = Nombre("deux", 2, 1, true);
    const typLien haut{nullptr, cent, 0, 0};
    const typLien lien{&haut, deux, 14, 0};
    VerifieTraitDUnionNumeral(&lien, deux, deux->DonneNoyau());
    auto v = Detections(deux);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 308);
    EXPECT_EQ(v[0].categorie, 485);
    EXPECT_EQ(
        v[0].message,
        "Le trait d’union n’est utilisé que pour unir deux nombres inférieurs à cent. Or, \x07\x01 ne l’est pas."_mr);
    EXPECT_EQ(deux->DonneNoyau()->DonneVarianteEcrite(), 2);
    EXPECT_TRUE(deux->DonneNoyau()->VarianteAttendueEstSeulementTraditionnelle());
    EXPECT_FALSE(deux->DonneNoyau()->AMarqueB4());
    // The rectified spelling: the same hyphen noted, nothing raised.
    Reglage(1);
    SArbre* deuxR = Nombre("deux", 2, 1, true);
    const typLien lienR{&haut, deuxR, 14, 0};
    VerifieTraitDUnionNumeral(&lienR, deuxR, deuxR->DonneNoyau());
    EXPECT_TRUE(Detections(deuxR).empty());
    EXPECT_EQ(deuxR->DonneNoyau()->DonneVarianteEcrite(), 2);

    // «quatre-vingt-dix»: multiplier 4 and a value of at most 99.
    for (uint8_t r : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(r);
        Reglage(r);
        SArbre* vingt = Avec(Nombre("vingt", 20, 1, true), Nombre("quatre", 4, 0), 186, 1);
        const typLien lienVingt{nullptr, vingt, 110, 0};
        VerifieTraitDUnionNumeral(&lienVingt, vingt, vingt->DonneNoyau());
        EXPECT_TRUE(vingt->DonneNoyau()->AMarqueB4());
        EXPECT_TRUE(Detections(vingt).empty());
    }

    // H4: a hyphen written before a numeral in another link.
    for (uint8_t r : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(r);
        Reglage(r);
        SArbre* trois = Nombre("trois", 3, 1, true);
        const typLien lienTrois{nullptr, trois, 110, 0};
        VerifieTraitDUnionNumeral(&lienTrois, trois, trois->DonneNoyau());
        v = Detections(trois);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 308);
        EXPECT_EQ(v[0].message, "Le trait d’union n’est pas requis devant \x07\x01 dans ce contexte."_mr);
    }
}

// The hyphen before the word that follows a number (function 152).
TEST_F(NombresComposes, TheHyphenAfterANumber)
{
    Reglage(0);
    Mot* avec = Nombre("ième", 0, 1, true)->DonneNoyau();
    VerifieTraitDUnionApresNombre(avec);
    const auto v = Detections(avec);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 77);
    EXPECT_EQ(v[0].numero, 308);
    // The word in form 129 (byte 0x81).
    EXPECT_EQ(v[0].message, std::string("On ne met pas de trait d’union entre le "_mr) + "\x07\x81" +
                                " et le nombre qui précède."_mr);
    EXPECT_EQ(avec->DonneVarianteEcrite(), 2);
    EXPECT_EQ(avec->DonneVarianteAttendue(), 1);
    Reglage(2);
    Mot* accepte = Nombre("ième", 0, 1, true)->DonneNoyau();
    VerifieTraitDUnionApresNombre(accepte);
    EXPECT_TRUE(Detections(accepte).empty());
    Mot* sans = Nombre("ième", 0, 1)->DonneNoyau();
    VerifieTraitDUnionApresNombre(sans);
    EXPECT_EQ(sans->DonneVarianteEcrite(), 1);
}

// A verb (category 151) before a node of category 133 whose written form
// does not end in «t», under the rectified spelling only.
TEST_F(NombresComposes, AVerbRectifiableBefore133)
{
    struct Cas {
        const char* quoi;
        uint16_t categorieMot;
        const char* forme;
        uint16_t categorieNoeud;
        uint8_t reglage;
        bool attendu;
    } cas[] = {
        {"aime-tout, rectified", 151, "aime", 133, 1, true},
        {"traditional spelling", 151, "aime", 133, 0, false},
        {"both spellings", 151, "aime", 133, 2, false},
        {"a form ending in t", 151, "aimait", 133, 1, false},
        {"a noun", 45, "aime", 133, 1, false},
        {"before another category", 151, "aime", 45, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Reglage(c.reglage);
        Mot* verbe = N({.categorie = c.categorieMot, .forme = c.forme})->DonneNoyau();
        SArbre* noeud = N({.categorie = c.categorieNoeud, .debut = 1, .forme = "tout"});
        EXPECT_EQ(MotEstVerbeRectifiableDevant133(verbe, noeud), c.attendu);
    }
    Reglage(1);
    EXPECT_FALSE(MotEstVerbeRectifiableDevant133(nullptr, N({.categorie = 133})));
    EXPECT_FALSE(MotEstVerbeRectifiableDevant133(N({.categorie = 151, .forme = "aime"})->DonneNoyau(), nullptr));
    EXPECT_FALSE(
        MotEstVerbeRectifiableDevant133(N({.categorie = 151, .forme = ""})->DonneNoyau(), N({.categorie = 133})));
}

}  // namespace
