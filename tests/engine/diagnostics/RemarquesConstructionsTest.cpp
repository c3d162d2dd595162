// The style and usage remarks of constructions on fixture trees of real
// sentences: each remark's values, the node it goes to and its silences;
// the settings the remarks read are those of an analyser the test installs
// (the defaults: a native writer at skill level 1).

#include "engine/diagnostics/RemarquesConstructions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "settings/_Reglages.h"
#include "tests/engine/diagnostics/ModesEssai.h"

namespace {

using tetes_essai::Tete;

// The pleonasm remarks asked of the rules.
class PleonasmesEnregistres : public ServicesReglesPhrase {
public:
    void SignalePleonasme(SArbre* noeud, SArbre* autre, int certitude, bool a, bool b) override
    {
        appels.push_back({noeud, autre, certitude, a, b});
    }
    struct Appel {
        SArbre* noeud;
        SArbre* autre;
        int certitude;
        bool a, b;
    };
    std::vector<Appel> appels;
};

// A reading whose other reading over the same tokens is given by the test.
class MotAutreLecture : public MotMasques {
public:
    Mot* ChercheAutreLecture(bool (*predicat)(Mot*, void*), void* argument) const override
    {
        return autre != nullptr && predicat(autre, argument) ? autre : nullptr;
    }
    Mot* autre = nullptr;
};

class RemarquesConstructions : public ModesEssai {
protected:
    RemarquesConstructions()
    {
        gEssai = this;
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        InstalleDonneurAnalexCourant([] { return gEssai != nullptr ? &gEssai->analex : nullptr; });
        InstalleFabriqueLectureDeLexie(&Fabrique);
    }
    ~RemarquesConstructions() override
    {
        InstalleFabriqueLectureDeLexie(nullptr);
        InstalleDonneurAnalexCourant(nullptr);
        analex.MetsReglages(nullptr);
        gEssai = nullptr;
    }
    static Mot* Fabrique(Mot* mot, uint16_t lexie, uint16_t categorie)
    {
        if (gEssai == nullptr || gEssai->refuse) return nullptr;
        return gEssai->N({.categorie = categorie, .lexie = lexie, .debut = mot->DonneDebut()})->DonneNoyau();
    }

    static inline RemarquesConstructions* gEssai = nullptr;
    Analex analex;
    _Reglages reglages{};
    bool refuse = false;
};

// «ne ... que seulement»: «que» right before the adverb gives the firm
// remark, the adverb right before «que» the softer one; apart, or outside
// functions 52 and 59, nothing.
TEST_F(RemarquesConstructions, ARedundantRestriction)
{
    // Level-1 rules open: a native writer at skill level 0.
    reglages.auteur.habilete = 0;
    struct Cas {
        const char* quoi;
        int debutQue, debutAdverbe;
        uint16_t fonction;
        int gravite;  // -1: nothing
        const char* debut;
    } cas[] = {
        {"que seulement", 2, 3, 52, 2, "Les adverbes \x07\x01 et \vGque\vg expriment"},
        {"seulement que", 3, 2, 59, 1, "Les adverbes \x07\x01 et \vGque\vg semblent ici exprimer"},
        {"apart", 1, 3, 52, -1, ""},
        {"function 74", 2, 3, 74, -1, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* adverbe = N({.categorie = 136, .traits = {{.monCode = 1052}}, .debut = c.debutAdverbe});
        SArbre* verbe = Avec(N({.categorie = 151, .debut = 1}), N({.categorie = 136, .debut = c.debutQue}), 245,
                             c.debutQue > 1 ? 2 : 1);
        SignaleRestrictionRedondante(adverbe, verbe, c.fonction, false);
        const auto v = Detections(adverbe);
        if (c.gravite < 0) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].gravite, c.gravite);
        EXPECT_EQ(v[0].numero, 501);
        EXPECT_EQ(v[0].categorie, 298);
        EXPECT_EQ(v[0].message.rfind(c.debut, 0), 0u);
    }
    // Level-1 rules closed (skill level 2) unless the walk forces them.
    reglages.auteur.habilete = 2;
    SArbre* adverbe = N({.categorie = 136, .traits = {{.monCode = 1052}}, .debut = 3});
    SArbre* verbe = Avec(N({.categorie = 151, .debut = 1}), N({.categorie = 136, .debut = 2}), 245, 2);
    SignaleRestrictionRedondante(adverbe, verbe, 52, false);
    EXPECT_TRUE(Detections(adverbe).empty());
    SignaleRestrictionRedondante(adverbe, verbe, 52, true);
    EXPECT_EQ(Detections(adverbe).size(), 1u);
}

// «de quoi» with a right child 91 of category 420 always; with a right
// child 104 only under the walk flag.
TEST_F(RemarquesConstructions, DeQuoiOfTheSpokenLanguage)
{
    const auto quoi = [&] { return N({.categorie = 145, .categorieArbre = 370}); };
    SArbre* avec91 = Avec(quoi(), N({.categorie = 45, .debut = 1, .categorieArbre = 420}), 91, 2);
    SignaleDeQuoiPopulaire(avec91, false);
    auto v = Detections(avec91);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].gravite, 2);
    EXPECT_EQ(v[0].numero, 164);
    EXPECT_EQ(v[0].categorie, 646);
    SArbre* avec104 = Avec(quoi(), N({.categorie = 45, .debut = 1}), 104, 2);
    SignaleDeQuoiPopulaire(avec104, false);
    EXPECT_TRUE(Detections(avec104).empty());
    SignaleDeQuoiPopulaire(avec104, true);
    EXPECT_EQ(Detections(avec104).size(), 1u);
}

// The familiar «ça» only for a non-native writer below skill level 2.
TEST_F(RemarquesConstructions, TheFamiliarCaUnderStrictLevelOne)
{
    SArbre* ca = N({.categorie = 119});
    SignaleCaFamilier(ca);
    EXPECT_TRUE(Detections(ca).empty());
    reglages.auteur.nonFrancophone = 1;
    SignaleCaFamilier(ca);
    const auto v = Detections(ca);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 34);
    EXPECT_EQ(v[0].gravite, 1);
    EXPECT_EQ(v[0].message.rfind("En français, le pronom \vGça\vg est plutôt familier."_mr, 0), 0u);
}

// «C’est la faute à ...»: the remark, without a final full stop, on «faute».
TEST_F(RemarquesConstructions, LaFauteA)
{
    SArbre* est = Avec(N({.categorie = 151, .lexie = 185, .debut = 1, .nombre = 1}),
                       N({.categorie = 119, .categorieArbre = 122}), 270, 1);
    const auto faute = [&](bool determinant) {
        SArbre* n = Avec(N({.categorie = 45, .lexie = 680, .debut = 3}),
                         N({.categorie = 45, .debut = 5, .categorieArbre = 391}), 85, 2);
        if (determinant) Avec(n, N({.categorie = 53, .traits = {{.monCode = 1066}}, .debut = 2, .nombre = 1}), 110, 1);
        return n;
    };
    const typLien haut{nullptr, est, 0, 0};
    SArbre* avec = faute(true);
    const typLien lien{&haut, avec, 45, 0};
    SignaleLaFauteA(&lien);
    const auto v = Detections(avec);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 164);
    EXPECT_EQ(v[0].message,
              "\vGLa faute à…\vg relève de la langue familière. Dans la langue standard, on dit "
              "plutôt \vGla faute de…\vg"_mr);
    SArbre* sans = faute(false);
    const typLien lienSans{&haut, sans, 45, 0};
    SignaleLaFauteA(&lienSans);
    EXPECT_TRUE(Detections(sans).empty());
}

// The pleonastic coordination is the rules' remark, asked with certainty 2.
TEST_F(RemarquesConstructions, APleonasticCoordinationAsksTheRules)
{
    PleonasmesEnregistres regles;
    InstalleServicesReglesPhrase(&regles);
    SArbre* a = N({.categorie = 136, .traits = {{.monCode = 1007}}, .debut = 2});
    SArbre* et = Avec(N({.categorie = 166, .debut = 1}), a, 28, 2);
    VerifieCoordinationLexie166(et);
    VerifieCoordinationLexie166(Avec(N({.categorie = 166, .debut = 1}), N({.categorie = 136, .debut = 2}), 28, 2));
    InstalleServicesReglesPhrase(nullptr);
    ASSERT_EQ(regles.appels.size(), 1u);
    EXPECT_EQ(regles.appels[0].noeud, et);
    EXPECT_EQ(regles.appels[0].autre, a);
    EXPECT_EQ(regles.appels[0].certitude, 2);
    EXPECT_TRUE(regles.appels[0].a);
    EXPECT_FALSE(regles.appels[0].b);
}

// «pour quoi» introduced by lexeme 284 under function 66; «tel que» with a
// participle names it; the impersonal «ils» stays silent without its turn.
TEST_F(RemarquesConstructions, PourQuoiTelQueAndTheImpersonalIls)
{
    SArbre* pourQuoi =
        Avec(N({.categorie = 145, .debut = 1, .categorieArbre = 448}), N({.categorie = 5, .lexie = 284}), 223, 1);
    SignalePourQuoi(pourQuoi, 66);
    SignalePourQuoi(pourQuoi, 74);
    auto v = Detections(pourQuoi);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 161);
    EXPECT_EQ(v[0].categorie, 247);

    SArbre* participe = N({.categorie = 205, .debut = 2});
    SArbre* tel = Avec(N({.categorie = 51, .debut = 0}), participe, 277, 2);
    const typLien lien{nullptr, tel, 278, 0};
    SignaleTelQueParticipe(&lien);
    v = Detections(tel);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 100);
    EXPECT_EQ(v[0].categorie, 376);
    EXPECT_EQ(v[0].references, 1);

    SArbre* ont =
        Avec(N({.categorie = 151, .lexie = 110, .debut = 1, .modes = 2}), N({.categorie = 113, .nombre = 2}), 270, 1);
    SignaleIlsImpersonnel(ont);
    EXPECT_TRUE(Detections(ont).empty());
    EXPECT_TRUE(Detections(ont->DonneFilsGaucheDeFonction(270)).empty());
}

// «selon» before a personal pronoun: the introducer «suivant» has a reading
// of lexeme 1092 over the same token; its reading becomes lexeme 323 of
// category 4 before the remark goes to it; without that reading, or before
// a noun, nothing.
TEST_F(RemarquesConstructions, SelonBeforeAPronoun)
{
    SArbre* suivant = N<MotAutreLecture>({.categorie = 5, .forme = "suivant"});
    static_cast<MotAutreLecture*>(suivant->DonneNoyau())->autre =
        N({.categorie = 5, .lexie = 1092, .forme = "suivant"})->DonneNoyau();
    SArbre* lui = N({.categorie = 109, .debut = 1, .forme = "lui"});
    SArbre* paul = N({.categorie = 45, .debut = 1, .forme = "Paul"});
    Mot* avant = suivant->DonneNoyau();

    SignaleSelonDevantPronom(paul, suivant);
    EXPECT_EQ(suivant->DonneNoyau(), avant);
    refuse = true;
    SignaleSelonDevantPronom(lui, suivant);
    EXPECT_EQ(suivant->DonneNoyau(), avant);
    EXPECT_TRUE(Detections(suivant).empty());

    refuse = false;
    SignaleSelonDevantPronom(lui, suivant);
    EXPECT_TRUE(suivant->DonneNoyau()->EstLexie(323));
    EXPECT_EQ(suivant->DonneNoyau()->DonneCategorie(), 4);
    const auto v = Detections(suivant);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 43);
    EXPECT_EQ(v[0].gravite, 2);
    EXPECT_EQ(v[0].numero, 100);
    EXPECT_EQ(v[0].categorie, 130);
    EXPECT_TRUE(avant->DonneListe(1) == nullptr || avant->DonneListe(1)->Grandeur == 0);

    // «selon» itself (no other reading): nothing.
    SArbre* selon = N({.categorie = 5, .lexie = 323, .forme = "selon"});
    SignaleSelonDevantPronom(lui, selon);
    EXPECT_TRUE(Detections(selon).empty());
}

}  // namespace
