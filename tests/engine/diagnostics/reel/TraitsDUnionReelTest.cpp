// The hyphen checks of a word and the capital of a date on real sentences:
// the lexical stage reads them on the compiled lexicon, the test builds the
// tree from their readings (functions, moods and node categories are the
// parse's, set by the test) and reads the expanded messages. A word written
// after a hyphen is joined to it as the lexical stage's hyphen link does
// (its span takes the hyphen's token and it is marked written after a
// hyphen): the hyphen of this lexicon is read as a sign of its own, which
// the link does not take. Skipped without the compiled files.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/TraitsDUnionComposes.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"

namespace {

class TraitsDUnionReel : public DiagnosticsReelEssai {
protected:
    // The word joined to the hyphen before it.
    static void Joint(SArbre* n)
    {
        Mot* m = n->DonneNoyau();
        m->MetsDebut(m->DonneDebut() - 1);
        m->MetsEtatBit4(true);
    }
    // The imperative verb read in the sentence.
    SArbre* Imperatif(const char* forme, const char* infinitif)
    {
        SArbre* v = Feuille(forme, 151, infinitif);
        if (v != nullptr) v->ImposeMode(8);
        return v;
    }
};

// «Donne moi le livre.»: the pronoun after the imperative asks its hyphen;
// «Donne-moi le livre.»: marked silently.
TEST_F(TraitsDUnionReel, APronounAfterAnImperative)
{
    for (bool trait : {false, true}) {
        SCOPED_TRACE(trait);
        Analyse(trait ? "Donne-moi le livre." : "Donne moi le livre.");
        SArbre* donne = Imperatif("donne", "donner");
        SArbre* moi = Feuille("moi", 108);
        ASSERT_TRUE(donne != nullptr && moi != nullptr);
        if (trait) Joint(moi);
        Avec(donne, moi, 74, 2);
        const typLien haut{nullptr, donne, 0, 0};
        const typLien lien{&haut, moi, 74, 0};
        moi->DonneNoyau()->VerifieTraitDUnion(&lien, moi, false);
        EXPECT_TRUE(moi->DonneNoyau()->AMarqueB4());
        const auto m = Messages(moi);
        if (trait) {
            EXPECT_TRUE(m.empty()) << Liste_(m);
            continue;
        }
        ASSERT_EQ(m.size(), 1u) << Liste_(m);
        EXPECT_EQ(m[0].type, 77);
        EXPECT_EQ(m[0].gravite, 2);
        EXPECT_EQ(m[0].numero, 306);
        EXPECT_EQ(m[0].categorie, 521);
        EXPECT_EQ(m[0].texte,
                  "Le pronom personnel \vGmoi\vg prend un trait d’union quand il est placé après un verbe impératif "
                  "dont il est "
                  "complément.\r"_mr);
    }
}

// «Dis-moi-le.»: the remark on the order of the pronouns; «Dis-le-moi.»:
// none.
TEST_F(TraitsDUnionReel, TheOrderOfThePronouns)
{
    for (bool inverse : {true, false}) {
        SCOPED_TRACE(inverse);
        Analyse(inverse ? "Dis-moi-le." : "Dis-le-moi.");
        SArbre* dis = Imperatif("dis", "dire");
        SArbre* moi = Feuille("moi", 108);
        SArbre* le = Feuille("le", 148);
        ASSERT_TRUE(dis != nullptr && moi != nullptr && le != nullptr);
        Joint(moi);
        Joint(le);
        Avec(dis, inverse ? le : moi, 74, 2);
        Avec(dis, inverse ? moi : le, 74, 2);
        const typLien haut{nullptr, dis, 0, 0};
        const typLien lien{&haut, le, 74, 0};
        le->DonneNoyau()->VerifieTraitDUnion(&lien, le, false);
        EXPECT_TRUE(le->DonneNoyau()->AMarqueB4());
        const auto m = Messages(le);
        if (!inverse) {
            EXPECT_TRUE(m.empty()) << Liste_(m);
            continue;
        }
        ASSERT_EQ(m.size(), 1u) << Liste_(m);
        EXPECT_EQ(m[0].type, 12);
        EXPECT_EQ(m[0].gravite, 0);
        EXPECT_EQ(m[0].numero, 502);
        EXPECT_EQ(m[0].categorie, 520);
        EXPECT_EQ(m[0].texte,
                  "D’ordinaire, on préconise l’ordre inverse des pronoms afin que le complément direct \vGle\vg suive "
                  "immédiatement le verbe. Ex.: On préfère \vGDis-le-moi\vg plutôt que \vGDis-moi-le\vg.\r"_mr);
    }
}

// «Viens-le voir.»: the pronoun of the infinitive takes no hyphen.
TEST_F(TraitsDUnionReel, APronounOfTheInfinitive)
{
    Analyse("Viens-le voir.");
    SArbre* viens = Imperatif("viens", "venir");
    SArbre* le = Feuille("le", 148);
    SArbre* voir = Feuille("voir", 151, "voir");
    ASSERT_TRUE(viens != nullptr && le != nullptr && voir != nullptr);
    Joint(le);
    voir->ImposeMode(16);
    Avec(voir, le, 74, 1);
    Avec(viens, voir, 76, 2);
    const typLien racine{nullptr, viens, 0, 0};
    const typLien haut{&racine, voir, 76, 0};
    const typLien lien{&haut, le, 74, 0};
    le->DonneNoyau()->VerifieTraitDUnion(&lien, le, false);
    const auto m = Messages(le);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].numero, 308);
    EXPECT_EQ(m[0].texte,
              "Le pronom personnel \vGle\vg ne prend pas de trait d’union, car il se rapporte au verbe qui le suit "
              "(\vGvoir\vg) "
              "et non au verbe impératif qui le précède.\r"_mr);
}

// «un livre-rouge»: an epithet joined by a hyphen nothing requires;
// «un livre rouge»: nothing.
TEST_F(TraitsDUnionReel, AnEpithetJoinedByAHyphen)
{
    for (bool trait : {true, false}) {
        SCOPED_TRACE(trait);
        Analyse(trait ? "Il lit un livre-rouge." : "Il lit un livre rouge.");
        SArbre* livre = Feuille("livre", 45);
        SArbre* rouge = Feuille("rouge", 51);
        ASSERT_TRUE(livre != nullptr && rouge != nullptr);
        if (trait) Joint(rouge);
        Avec(livre, rouge, 137, 2);
        const typLien haut{nullptr, livre, 0, 0};
        const typLien lien{&haut, rouge, 137, 0};
        rouge->DonneNoyau()->VerifieTraitDUnion(&lien, rouge, false);
        EXPECT_FALSE(rouge->DonneNoyau()->AMarqueB4());
        const auto m = Messages(rouge);
        if (!trait) {
            EXPECT_TRUE(m.empty()) << Liste_(m);
            continue;
        }
        ASSERT_EQ(m.size(), 1u) << Liste_(m);
        EXPECT_EQ(m[0].numero, 308);
        EXPECT_EQ(m[0].categorie, 258);
        EXPECT_EQ(
            m[0].texte,
            "Le trait d’union n’est pas requis ici puisqu’il s’agit d’un simple adjectif à droite d’un nom.\r"_mr);
    }
}

// «le 5 mai» opening the text: the determiner asks its capital.
TEST_F(TraitsDUnionReel, TheCapitalOfADate)
{
    Analyse("le 5 mai");
    SArbre* le = Feuille("le", 53);
    SArbre* mai = Feuille("mai", 45);
    ASSERT_TRUE(le != nullptr && mai != nullptr);
    ASSERT_TRUE(le->DonneNoyau()->ATrait(1066));
    Avec(mai, le, 110, 1);
    VerifieMajusculeDansDate(mai, le, 0);
    EXPECT_TRUE(le->DonneNoyau()->AMajusculeInitiale());
    const auto m = Messages(le);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 18);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 348);
    EXPECT_EQ(m[0].categorie, 677);
    EXPECT_EQ(m[0].texte, "Dans la mention de la date, \vGle\vg demande la majuscule.\r"_mr);
}

}  // namespace
