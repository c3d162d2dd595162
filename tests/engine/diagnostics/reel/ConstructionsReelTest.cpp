// Calques and confusions of the node rules on real sentences: the head word
// replaced by the reading of the right word of the compiled lexicon before
// the detection, which the word's messages then carry. Node categories,
// moods and known lexemes the parse or the rules' tables would give are set
// by the test. Skipped without the compiled files.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/CalquesNoeuds.h"
#include "engine/diagnostics/ConfusionsNoeuds.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"

namespace {

using diagnostics_reel::LexieConnueImposee;

// The replacement readings filed by the suite's lexical analyser, as the
// current analyser's would be.
class ConstructionsReel : public DiagnosticsReelEssai {
protected:
    ConstructionsReel() { InstalleFabriqueLectureDeLexie(&LectureDeLexie); }
    ~ConstructionsReel() override { InstalleFabriqueLectureDeLexie(nullptr); }
};

// «Laissez-moi savoir la date.»: «laisser» in the imperative (the mood the
// parse settles) becomes «faire»; «moi» is a pronoun of category 108.
TEST_F(ConstructionsReel, LaisserSavoirBecomesFaireSavoir)
{
    Analyse("Laissez-moi savoir la date."_mr);
    SArbre* laissez = Feuille("laissez", 151, "laisser");
    SArbre* moi = Feuille("moi", 0);
    SArbre* savoir = Feuille("savoir", 151, "savoir");
    ASSERT_TRUE(laissez != nullptr && moi != nullptr && savoir != nullptr);
    ASSERT_TRUE(laissez->DonneNoyau()->EstLexie(767));
    ASSERT_TRUE(savoir->DonneNoyau()->EstLexie(320));
    laissez->ImposeMode(8);
    Avec(laissez, savoir, 76, 2);
    Avec(laissez, moi, 74, 2);
    Mot* avant = laissez->DonneNoyau();
    const typLien lien{nullptr, laissez, 0, 0};
    VerifieCalqueLaisserSavoir(&lien);
    Mot* faire = laissez->DonneNoyau();
    ASSERT_NE(faire, avant);
    EXPECT_TRUE(faire->EstLexie(189));
    EXPECT_EQ(faire->DonneCategorie(), 151);
    EXPECT_EQ(faire->DonneDebut(), avant->DonneDebut());
    const auto m = Messages(laissez);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 15);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 99);
    EXPECT_EQ(m[0].categorie, 273);
    EXPECT_EQ(m[0].texte,
              "L’expression \vGlaisser savoir\vg est un calque (traduction littérale) de l’anglais. En français, on "
              "écrit plutôt \vGfaire savoir\vg, \vGprévenir\vg, \vGinformer\vg, \vGaviser\vg, etc.\r"_mr);
}

// «Il a compris en parti.»: «parti» becomes «partie».
TEST_F(ConstructionsReel, EnPartiBecomesEnPartie)
{
    Analyse("Il a compris en parti."_mr);
    SArbre* parti = Feuille("parti", 45);
    SArbre* en = Feuille("en", 4);
    ASSERT_TRUE(parti != nullptr && en != nullptr);
    const LexieConnueImposee connue(923, parti->DonneNoyau());
    Avec(parti, en, 223, 1);
    ASSERT_EQ(parti->DonneGenre(), 1);
    ASSERT_EQ(parti->DonneNombre(), 1);
    Mot* avant = parti->DonneNoyau();
    const typLien lien{nullptr, parti, 57, 0};
    VerifieEnPartie(&lien, parti, en, nullptr);
    Mot* partie = parti->DonneNoyau();
    ASSERT_NE(partie, avant);
    EXPECT_TRUE(partie->EstLexie(268));
    EXPECT_EQ(partie->DonneCategorie(), 45);
    const auto m = Messages(parti);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 21);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 104);
    EXPECT_EQ(m[0].categorie, 200);
    EXPECT_EQ(m[0].texte,
              "Dans l’expression adverbiale \vGen partie\vg, \vGpartie\vg est féminin et s’écrit avec un «e».\r"_mr);
}

// «Le moi de mai»: no replacement, a question (the lexicon reads «moi» as
// a pronoun only; the test makes it the noun's known lexeme).
TEST_F(ConstructionsReel, MoiOrMois)
{
    Analyse("Le moi de mai."_mr);
    SArbre* moi = Feuille("moi", 108);
    ASSERT_NE(moi, nullptr);
    const LexieConnueImposee connue(836, moi->DonneNoyau());
    VerifieConfusionMoiMois(moi);
    const auto m = Messages(moi);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].gravite, 0);
    EXPECT_EQ(m[0].numero, 105);
    EXPECT_EQ(m[0].texte,
              "Est-ce bien le \vGmoi\vg, l’instance psychique ou plutôt le \vGmois\vg, la division de "
              "l’année?\r"_mr);
}

// «Bien à vous.»: the English letter closing, «vous» ending the sentence
// (the default settings signal calques without replacing them: gravity 1).
TEST_F(ConstructionsReel, BienAVousIsALetterClosingCalque)
{
    Analyse("Bien à vous."_mr);
    SArbre* bien = Feuille("bien", 35);
    SArbre* a = Feuille("à"_mr, 0);
    SArbre* vous = Feuille("vous", 0);
    SArbre* point = Feuille(".", 0);
    ASSERT_TRUE(bien != nullptr && a != nullptr && vous != nullptr && point != nullptr);
    ASSERT_TRUE(bien->DonneNoyau()->EstLexie(468));
    const LexieConnueImposee connue(1167, vous->DonneNoyau());
    vous->MetsCategorie(391);
    Avec(vous, a, 224, 1);
    Avec(bien, point, 219, 2);
    Avec(bien, vous, 91, 2);
    VerifieFormuleFinaleCalque(bien);
    const auto m = Messages(bien);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 12);
    EXPECT_EQ(m[0].gravite, 1);
    EXPECT_EQ(m[0].numero, 99);
    EXPECT_EQ(m[0].categorie, 686);
    EXPECT_EQ(m[0].texte,
              "Cette expression est un calque d’une tournure anglaise. À la fin d’une lettre, en français, on optera "
              "plutôt pour une formule du type: «Je vous prie d’agréer mes salutations distinguées».\r"_mr);
}

}  // namespace
