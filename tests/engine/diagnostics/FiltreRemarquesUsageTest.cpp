// Whether a usage remark is signalled for a link: the codes always or never
// signalled, the excluded contexts, the settings, the sense flag and the
// tests on the node of a few known lexemes.

#include "engine/diagnostics/FiltreRemarquesUsage.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "tests/engine/diagnostics/RemarquesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using remarques_essai::Entree;

// Tests share the settings and the helpers of the base fixture. A setting changed inside a test
// therefore stays in force for the expectations below it in that test.
class FiltreRemarquesUsage : public remarques_essai::RemarquesEssai {
protected:
    // Each number given to the base is used as a lexie by a test below, so a test on another known
    // lexeme needs its number added here.
    FiltreRemarquesUsage() : RemarquesEssai({663, 830, 522, 833, 942, 589, 1091}) {}

    // Function 0, the default, is not an excluded context, so a refusal on Simple() comes from the
    // code or the settings rather than from the link's function.
    const typLien* Simple(uint16_t fonction = 0) { return Lien(Lis({}), fonction); }
};

TEST_F(FiltreRemarquesUsage, TheExcludedContextsOfTheNeutralRules)
{
    ServicesReglesPhrase& regles = DonneServicesReglesPhrase();
    for (uint16_t f : {193, 194, 156}) EXPECT_TRUE(regles.EstLienExclu(Simple(f), 0)) << f;
    for (uint16_t f : {0, 1, 85, 110}) EXPECT_FALSE(regles.EstLienExclu(Simple(f), 0)) << f;
    Entree conjonction;
    conjonction.categorie = 174;
    // For a word of category 174 the function decides: 1 excludes the link and 2 does not.
    EXPECT_TRUE(regles.EstLienExclu(Lien(Lis(conjonction), 1), 0));
    EXPECT_FALSE(regles.EstLienExclu(Lien(Lis(conjonction), 2), 0));
    EXPECT_FALSE(regles.EstLienExclu(nullptr, 0));
    // Function 193 is excluded by EstLienExclu above, yet the test on the neighbours, given 150,
    // does not exclude it; the two calls are not interchangeable.
    EXPECT_FALSE(regles.EstLienExcluSelonVoisins(Simple(193), 150, 0));
}

TEST_F(FiltreRemarquesUsage, CodesSignalledEvenInExcludedContextsAndCodesNeverSignalled)
{
    const typLien* exclu = Simple(193);
    const typLien* libre = Simple();
    // These three codes are signalled before the context can count: function 193 does not silence
    // them, nor does a null link.
    for (uint16_t code : {122, 123, 124}) {
        EXPECT_TRUE(RemarqueDUsageEstASignaler(code, exclu)) << code;
        EXPECT_TRUE(RemarqueDUsageDeSensEstASignaler(code, exclu)) << code;
        EXPECT_TRUE(RemarqueDUsageEstASignaler(code, nullptr)) << code;
    }
    // The link is free, so the refusal belongs to the codes themselves. They do not form a range:
    // 119 and 121 are here while 120, between them, is signalled below.
    for (uint16_t code : {0, 57, 59, 104, 119, 121, 125, 126, 130, 131, 155, 158, 167, 290, 293, 295, 302, 336})
        EXPECT_FALSE(RemarqueDUsageEstASignalerSelon(code, true, 0, libre)) << code;
    for (uint16_t code : {58, 112, 114, 118, 120, 132, 135, 137, 149, 166}) {
        EXPECT_TRUE(RemarqueDUsageEstASignaler(code, libre)) << code;
        EXPECT_FALSE(RemarqueDUsageEstASignaler(code, exclu)) << code;
    }
}

TEST_F(FiltreRemarquesUsage, SensitiveWordsWithTheSenseFlagButNotInExcludedContexts)
{
    // Both bounds are included. The next code, 336, is among those never signalled in the test
    // above, so widening the loop by one would fail.
    for (uint16_t code = 307; code <= 335; ++code) {
        EXPECT_TRUE(RemarqueDUsageDeSensEstASignaler(code, Simple())) << code;
        EXPECT_TRUE(RemarqueDUsageEstASignaler(code, Simple())) << code;
        EXPECT_FALSE(RemarqueDUsageDeSensEstASignaler(code, Simple(194))) << code;
    }
}

TEST_F(FiltreRemarquesUsage, SenseBoundCodesNeedTheSenseFlag)
{
    // Both settings are switched on first, otherwise 160 and 303 would be refused in the loop even
    // with the sense flag.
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
    // 161 is still signalled with both settings off, which shows that they bear on particular
    // codes and not on the whole sense-bound group.
    EXPECT_TRUE(RemarqueDUsageDeSensEstASignaler(161, Simple()));
}

TEST_F(FiltreRemarquesUsage, AnglicismsAndCalquesFollowTheSettings)
{
    struct Cas {
        uint8_t anglicismes, calques, nonFrancophone, region;
        bool a105, a110, c107, c108;
    };
    // Only the first row lets 110 and 108 through. Row two changes just the region, 3 to 0, and
    // row three just nonFrancophone, 0 to 1; either change silences these two while 105 and 107
    // stay signalled.
    for (const Cas& c : {Cas{1, 1, 0, 3, true, true, true, true}, Cas{1, 1, 0, 0, true, false, true, false},
                         Cas{1, 1, 1, 3, true, false, true, false}, Cas{0, 0, 0, 3, false, false, false, false}}) {
        // Every row writes all four settings, so none inherits a value from the row before.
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
    // The tolerance is still on here: it silences 111 for the word with trait 2101 but not for a
    // word without it.
    EXPECT_TRUE(RemarqueDUsageEstASignaler(111, Simple()));
    // A secondary reading with a usage trait refuses the remarks of a sense.
    Mot* m = Lis({});
    Entree autre;
    autre.traits = {105};
    m->MetsMotAssocie(Lis(autre));
    EXPECT_FALSE(RemarqueDUsageDeSensEstASignaler(161, Lien(m)));
    // The same word still gets 112 through the call without the sense flag, so the secondary
    // reading does not block every remark.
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
    // The number matters only for lexeme 663: a word without that lexeme is signalled whatever the
    // two cases above say.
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
    // This child differs from the first in its category too, 45 against 68, as well as in its
    // initial letter.
    noeuds_essai::Avec(tas, autre, new (&tas) SArbre(Lis({"paris", 45}), &tas), 85, 2);
    const typLien lienAutre{nullptr, autre, 0, 0};
    EXPECT_TRUE(RemarqueDUsageEstASignaler(165, &lienAutre));
}

TEST_F(FiltreRemarquesUsage, TheRestrictionOfTrait1191)
{
    Entree restreint;
    restreint.traits = {1191};
    SArbre* noeud = new (&tas) SArbre(Lis(restreint), &tas);
    // This must run before the child is attached: trait 1191 alone does not restrict, and the
    // child of category 174 under function 125 then turns the result for the same node.
    EXPECT_TRUE(EstSansRestriction1191(noeud));
    noeuds_essai::Avec(tas, noeud, new (&tas) SArbre(Lis({"que", 174}), &tas), 125, 2);
    EXPECT_FALSE(EstSansRestriction1191(noeud));
    const typLien lien{nullptr, noeud, 0, 0};
    // 291 is signalled with the sense flag on a simple link, so the refusal here comes from the
    // node.
    EXPECT_FALSE(RemarqueDUsageDeSensEstASignaler(291, &lien));
    EXPECT_TRUE(EstSansRestriction1191(nullptr));
}

TEST_F(FiltreRemarquesUsage, WhereAnAnglicismOfMeaningIsNotPlausible)
{
    // A node of the known lexeme with one child under a function, the
    // child's node category and its head word's traits.
    auto noeud = [&](int lexie, uint16_t fonction, uint8_t sorte, uint16_t categorieFils,
                     std::vector<uint16_t> traitsFils) {
        Entree tete;
        tete.lexie = lexie;
        SArbre* n = new (&tas) SArbre(Lis(tete), &tas);
        // Function 0 means no child at all; the remaining arguments are then ignored.
        if (fonction != 0) {
            Entree f;
            f.traits = std::move(traitsFils);
            SArbre* fils = new (&tas) SArbre(Lis(f), &tas);
            fils->MetsCategorie(categorieFils);
            noeuds_essai::Avec(tas, n, fils, fonction, sorte);
        }
        // The table keeps the returned pointers while later calls add more links, so liens must be
        // a container whose elements stay in place on push_back, as in a std::deque.
        liens.push_back(typLien{nullptr, n, 0, 0});
        return &liens.back();
    };
    struct Cas {
        const char* quoi;
        const typLien* lien;
        bool attendu;
    };
    // Rows sharing a lexeme isolate the condition: 522 is refused only with its child, and 942 and
    // 589 become plausible once the child carries 1072 or 372. 1091 is refused with no child.
    const std::vector<Cas> cas = {
        {"a plain word", noeud(0, 0, 0, 0, {}), true},
        {"lexeme 1091", noeud(1091, 0, 0, 0, {}), false},
        {"lexeme 522 with a child of function 193", noeud(522, 193, 2, 100, {}), false},
        {"lexeme 522 alone", noeud(522, 0, 0, 0, {}), true},
        {"lexeme 833 with a left child of function 197", noeud(833, 197, 1, 100, {}), false},
        {"lexeme 942, determiner without trait 1072", noeud(942, 110, 1, 100, {}), false},
        {"lexeme 942, determiner with trait 1072", noeud(942, 110, 1, 100, {1072}), true},
        {"lexeme 589, complement 85 of category 405", noeud(589, 85, 2, 405, {}), false},
        {"lexeme 589, complement 85 with trait 372", noeud(589, 85, 2, 405, {372}), true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(EstAnglicismeDeSensPlausible(c.lien), c.attendu) << c.quoi;
        // Code 151 must follow the plausibility test in every row, which ties the filter to
        // EstAnglicismeDeSensPlausible.
        EXPECT_EQ(RemarqueDUsageDeSensEstASignaler(151, c.lien), c.attendu) << c.quoi;
    }
    EXPECT_TRUE(EstAnglicismeDeSensPlausible(nullptr));
}

}  // namespace
