// The clitic mark of the verb and the cooccurrence attachments of subjects
// and objects on real sentences (the lexicon the build compiled): the leaves
// of their readings for the mark, the analyser with the generated rule table
// for the attachments. A missing compiled lexicon fails these tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/conditions/AidesSujetsEtClitiques.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class SujetsEtClitiquesReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(analex) << "no compiled lexicon";
        FeuillesReelEssai::SetUp();
    }
    // The first retained leaf at the token among the categories.
    SArbre* PremiereFeuille(int jeton, std::initializer_list<uint16_t> categories)
    {
        for (uint16_t c : categories)
            if (SArbre* f = Feuille(jeton, c)) return f;
        return nullptr;
    }
    // The mark the subject leaf at `sujet` gives the verb at `verbe` once
    // the clitic at `clitique` is its left child (263), 0 for none.
    uint64_t Marque(const char* phrase, int sujet, int clitique, int verbe)
    {
        Analyse(phrase);
        SArbre* s = PremiereFeuille(sujet, {113, 108});
        SArbre* c = PremiereFeuille(clitique, {108, 146, 150});
        SArbre* v = Feuille(verbe, 151);
        EXPECT_NE(s, nullptr) << phrase;
        EXPECT_NE(c, nullptr) << phrase;
        EXPECT_NE(v, nullptr) << phrase;
        if (s == nullptr || c == nullptr || v == nullptr) return 0;
        SArbre* tete = Attache(v, c, 263);
        CandidatArbre* k = DonneCandidatCourant();
        k->Reinitialise();
        EXPECT_TRUE(AjouteMarqueSelonFilsGauches(tete, s)) << phrase;
        return k->marquesAAjouter & 0xC;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

// «te» is the subject's own person after «tu» (mark 4), «me» another one
// (8); after «nous», «te» is another person (8).
TEST_F(SujetsEtClitiquesReel, TheCliticMarkOfTheVerb)
{
    EXPECT_EQ(Marque("Tu te vois."_mr, 0, 1, 2), 4u);
    EXPECT_EQ(Marque("Tu me vois."_mr, 0, 1, 2), 8u);
    EXPECT_EQ(Marque("Nous te voyons."_mr, 0, 1, 2), 8u);
}

// «Est-il venu ?»: the inverted «il» after «est» (lexeme 185) before a
// participle without another reading weighs 10 percent.
TEST_F(SujetsEtClitiquesReel, TheInvertedPronounBeforeAParticiple)
{
    Analyse("Est-il venu ?"_mr);
    SArbre* est = Feuille(0, 151);
    SArbre* il = Feuille(2, 113);
    ASSERT_NE(est, nullptr);
    ASSERT_NE(il, nullptr);
    CandidatArbre* k = DonneCandidatCourant();
    k->Reinitialise();
    EXPECT_TRUE(VerifieSujetPronominal(est, il));
    EXPECT_EQ(k->facteurPoids, 12);
    // «Est-il là ?»: no participle after the pronoun.
    Analyse("Est-il là ?"_mr);
    est = Feuille(0, 151);
    il = Feuille(2, 113);
    ASSERT_NE(est, nullptr);
    ASSERT_NE(il, nullptr);
    k->Reinitialise();
    EXPECT_TRUE(VerifieSujetPronominal(est, il));
    EXPECT_EQ(k->facteurPoids, 128);
}

class AttachementsCoocReel : public AnalysesReelEssai {
protected:
    // The services through which the lexicon's cooccurrence sets read the
    // nodes and ask the attachment seam.
    static void SetUpTestSuite()
    {
        InstallePredicats();
        AnalysesReelEssai::SetUpTestSuite();
    }
    void SetUp() override { ASSERT_TRUE(analex) << "no compiled lexicon"; }
    // Some node of the chart contains the text.
    bool UnNoeudContient(const char* phrase, const std::string& texte)
    {
        for (const std::string& n : Noeuds(phrase, true))
            if (n.find(texte) != std::string::npos) return true;
        return false;
    }
    std::string Tous(const char* phrase)
    {
        std::string t;
        for (const std::string& n : Noeuds(phrase, true)) t += "  " + n + "\n";
        return t;
    }
};

// The verbs' default records take their subject through the cooccurrence
// rules: «Tu» under «dors» (record 76), «Le chat» under «mange» (record 62),
// both with function 270.
TEST_F(AttachementsCoocReel, TheSubjectsThroughTheCooccurrenceRules)
{
    base_regles_essai::BaseReglesInstallee base;
    EXPECT_TRUE(UnNoeudContient("Tu dors.", "0-2 dors/151(Tu:270) 128")) << Tous("Tu dors.");
    EXPECT_TRUE(UnNoeudContient("Le chat mange la souris.", "0-3 mange/151(chat/511(Le:110):270) 128"))
        << Tous("Le chat mange la souris.");
}

}  // namespace

namespace {

// «préférer» calls a comparison: once its object is taken through its
// record (cooccurrence flag 2), «que» hangs on the verb (function 242,
// node 561) and the compared group on that (238, the verb's category
// again; with the final point, the check program's complete analysis,
// ThePreferenceComparisonWithTheRuleBase). A group that a
// finite verb follows, or a participle, is the start or the rest of a
// relative clause, not a compared term.
TEST_F(AttachementsCoocReel, PreferTakesItsQueAndTheComparedGroup)
{
    base_regles_essai::BaseReglesInstallee base;
    const char* phrase = "Je préfère le vin que la bière."_mr;
    EXPECT_TRUE(UnNoeudContient(phrase, "0-5 préfère/561(Je:270 vin/511(le:110):74 que:242) 128"_mr)) << Tous(phrase);
    EXPECT_TRUE(
        UnNoeudContient(phrase, "0-7 préfère/151(Je:270 vin/511(le:110):74 que:242 bière/511(la:110):238) 128"_mr))
        << Tous(phrase);
    for (const char* relative :
         {"Je préfère le vin que mon père achète."_mr, "Nous préférons les livres que vous avez écrits."_mr}) {
        for (const std::string& n : Noeuds(relative, true))
            EXPECT_EQ(n.find(":238"), std::string::npos) << relative << "\n" << n;
    }
}

}  // namespace
