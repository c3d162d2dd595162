// Whether a usage remark is signalled for a link: the codes always or never
// signalled, the excluded contexts, the settings, the sense flag and the
// tests on the node of a few known lexemes.

#include "engine/diagnostics/FiltreRemarquesUsage.h"

#include <gtest/gtest.h>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "tests/engine/diagnostics/RemarquesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using remarques_essai::Entree;

class FiltreRemarquesUsage : public remarques_essai::RemarquesEssai {
protected:
    FiltreRemarquesUsage() : RemarquesEssai({663, 830}) {}

    const typLien* Simple(uint16_t fonction = 0) { return Lien(Lis({}), fonction); }
};

TEST_F(FiltreRemarquesUsage, TheExcludedContextsOfTheNeutralRules)
{
    ServicesReglesPhrase& regles = DonneServicesReglesPhrase();
    for (uint16_t f : {193, 194, 156}) EXPECT_TRUE(regles.EstLienExclu(Simple(f), 0)) << f;
    for (uint16_t f : {0, 1, 85, 110}) EXPECT_FALSE(regles.EstLienExclu(Simple(f), 0)) << f;
    Entree conjonction;
    conjonction.categorie = 174;
    EXPECT_TRUE(regles.EstLienExclu(Lien(Lis(conjonction), 1), 0));
    EXPECT_FALSE(regles.EstLienExclu(Lien(Lis(conjonction), 2), 0));
    EXPECT_FALSE(regles.EstLienExclu(nullptr, 0));
    EXPECT_FALSE(regles.EstLienExcluSelonVoisins(Simple(193), 150, 0));
}

TEST_F(FiltreRemarquesUsage, CodesSignalledEvenInExcludedContextsAndCodesNeverSignalled)
{
    const typLien* exclu = Simple(193);
    const typLien* libre = Simple();
    for (uint16_t code : {122, 123, 124}) {
        EXPECT_TRUE(RemarqueDUsageEstASignaler(code, exclu)) << code;
        EXPECT_TRUE(RemarqueDUsageDeSensEstASignaler(code, exclu)) << code;
        EXPECT_TRUE(RemarqueDUsageEstASignaler(code, nullptr)) << code;
    }
    for (uint16_t code : {0, 57, 59, 104, 119, 121, 125, 126, 130, 131, 155, 158, 167, 290, 293, 295, 302, 336})
        EXPECT_FALSE(RemarqueDUsageEstASignalerSelon(code, true, 0, libre)) << code;
    for (uint16_t code : {58, 112, 114, 118, 120, 132, 135, 137, 149, 166}) {
        EXPECT_TRUE(RemarqueDUsageEstASignaler(code, libre)) << code;
        EXPECT_FALSE(RemarqueDUsageEstASignaler(code, exclu)) << code;
    }
}

TEST_F(FiltreRemarquesUsage, SensitiveWordsWithTheSenseFlagButNotInExcludedContexts)
{
    for (uint16_t code = 307; code <= 335; ++code) {
        EXPECT_TRUE(RemarqueDUsageDeSensEstASignaler(code, Simple())) << code;
        EXPECT_TRUE(RemarqueDUsageEstASignaler(code, Simple())) << code;
        EXPECT_FALSE(RemarqueDUsageDeSensEstASignaler(code, Simple(194))) << code;
    }
}

TEST_F(FiltreRemarquesUsage, SenseBoundCodesNeedTheSenseFlag)
{
    reglages.majuscules.alerterMajusculesFacultatives = 1;
    reglages.auteur.nonFrancophone = 1;
    for (uint16_t code : {150, 151, 152, 153, 154, 159, 160, 161, 162, 163, 291, 292, 294, 305, 303, 304, 306}) {
        EXPECT_FALSE(RemarqueDUsageEstASignaler(code, Simple())) << code;
        EXPECT_TRUE(RemarqueDUsageDeSensEstASignaler(code, Simple())) << code;
    }
    // 160 also needs an author whose language is not French, 303 the
    // optional capitals alerted.
    reglages.auteur.nonFrancophone = 0;
    reglages.majuscules.alerterMajusculesFacultatives = 0;
    EXPECT_FALSE(RemarqueDUsageDeSensEstASignaler(160, Simple()));
    EXPECT_FALSE(RemarqueDUsageDeSensEstASignaler(303, Simple()));
    EXPECT_TRUE(RemarqueDUsageDeSensEstASignaler(161, Simple()));
}

TEST_F(FiltreRemarquesUsage, AnglicismsAndCalquesFollowTheSettings)
{
    struct Cas {
        uint8_t anglicismes, calques, nonFrancophone, region;
        bool a105, a110, c107, c108;
    };
    for (const Cas& c : {Cas{1, 1, 0, 3, true, true, true, true}, Cas{1, 1, 0, 0, true, false, true, false},
                         Cas{1, 1, 1, 3, true, false, true, false}, Cas{0, 0, 0, 3, false, false, false, false}}) {
        reglages.expressionsAnglaises.alerterAnglicismes = c.anglicismes;
        reglages.expressionsAnglaises.alerterCalques = c.calques;
        reglages.auteur.nonFrancophone = c.nonFrancophone;
        reglages.auteur.region = c.region;
        EXPECT_EQ(RemarqueDUsageEstASignaler(105, Simple()), c.a105);
        EXPECT_EQ(RemarqueDUsageEstASignaler(106, Simple()), c.a105);
        EXPECT_EQ(RemarqueDUsageEstASignaler(109, Simple()), c.a105);
        EXPECT_EQ(RemarqueDUsageEstASignaler(110, Simple()), c.a110);
        EXPECT_EQ(RemarqueDUsageEstASignaler(107, Simple()), c.c107);
        EXPECT_EQ(RemarqueDUsageEstASignaler(108, Simple()), c.c108);
    }
}

TEST_F(FiltreRemarquesUsage, TheImproprietyAndTheSecondaryReading)
{
    Entree symbole;
    symbole.traits = {2101};
    EXPECT_TRUE(RemarqueDUsageEstASignaler(111, Lien(Lis(symbole))));
    reglages.tolerances.tolereSMTelQuel = 1;
    EXPECT_FALSE(RemarqueDUsageEstASignaler(111, Lien(Lis(symbole))));
    EXPECT_TRUE(RemarqueDUsageEstASignaler(111, Simple()));
    // A secondary reading with a usage trait refuses the remarks of a sense.
    Mot* m = Lis({});
    Entree autre;
    autre.traits = {105};
    m->MetsMotAssocie(Lis(autre));
    EXPECT_FALSE(RemarqueDUsageDeSensEstASignaler(161, Lien(m)));
    EXPECT_TRUE(RemarqueDUsageEstASignaler(112, Lien(m)));
}

TEST_F(FiltreRemarquesUsage, KnownLexemesAndTheirNodes)
{
    Entree argot;
    argot.lexie = 663;
    argot.nombre = 2;
    EXPECT_TRUE(RemarqueDUsageEstASignaler(113, Lien(Lis(argot))));
    argot.nombre = 1;
    EXPECT_FALSE(RemarqueDUsageEstASignaler(113, Lien(Lis(argot))));
    EXPECT_TRUE(RemarqueDUsageEstASignaler(113, Simple()));
    // Lexeme 830 with a complement of function 85 written with a capital is
    // no formal use.
    Entree soutenu;
    soutenu.lexie = 830;
    SArbre* noeud = new (&tas) SArbre(Lis(soutenu), &tas);
    noeuds_essai::Avec(tas, noeud, new (&tas) SArbre(Lis({"Paris", 68}), &tas), 85, 2);
    const typLien lien{nullptr, noeud, 0, 0};
    EXPECT_FALSE(RemarqueDUsageEstASignaler(165, &lien));
    SArbre* autre = new (&tas) SArbre(Lis(soutenu), &tas);
    noeuds_essai::Avec(tas, autre, new (&tas) SArbre(Lis({"paris", 45}), &tas), 85, 2);
    const typLien lienAutre{nullptr, autre, 0, 0};
    EXPECT_TRUE(RemarqueDUsageEstASignaler(165, &lienAutre));
}

TEST_F(FiltreRemarquesUsage, TheRestrictionOfTrait1191)
{
    Entree restreint;
    restreint.traits = {1191};
    SArbre* noeud = new (&tas) SArbre(Lis(restreint), &tas);
    EXPECT_TRUE(EstSansRestriction1191(noeud));
    noeuds_essai::Avec(tas, noeud, new (&tas) SArbre(Lis({"que", 174}), &tas), 125, 2);
    EXPECT_FALSE(EstSansRestriction1191(noeud));
    const typLien lien{nullptr, noeud, 0, 0};
    EXPECT_FALSE(RemarqueDUsageDeSensEstASignaler(291, &lien));
    EXPECT_TRUE(EstSansRestriction1191(nullptr));
}

}  // namespace
