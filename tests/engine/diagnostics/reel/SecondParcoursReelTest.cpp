// The node checks of the second walk on trees built by hand for real
// sentences: the words are the readings of the compiled lexicon, the
// functions, flags and the known lexemes the lexicon does not name are set
// by the test; the replacement readings are the lexicon's fixed readings.
// The messages as the corrector shows them. Skipped without the compiled
// files.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/VerificationsSecondParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"

namespace {

class SecondParcoursReel : public DiagnosticsReelEssai {
protected:
    static void SetUpTestSuite()
    {
        InstallePredicats();
        DiagnosticsReelEssai::SetUpTestSuite();
    }
    // The predicates are taken back: the suites after this one see the
    // lexical stage without them, as in a program of their own.
    static void TearDownTestSuite()
    {
        DiagnosticsReelEssai::TearDownTestSuite();
        RetirePredicats();
    }
    SecondParcoursReel() { InstalleFabriqueLectureDeLexie(&Fabrique); }
    ~SecondParcoursReel() override { InstalleFabriqueLectureDeLexie(nullptr); }
    static Mot* Fabrique(Mot* mot, uint16_t lexie, uint16_t categorie)
    {
        Mot* fixe = analex != nullptr ? analex->DonneMotEternel(lexie, nullptr) : nullptr;
        return fixe != nullptr ? analex->AjouteLectureDerivee(mot, fixe, categorie, 6) : nullptr;
    }
};

// «C’est l’homme que je parle.»: the relative «que» of function 78 becomes
// «dont», with its remark.
TEST_F(SecondParcoursReel, QueBecomesDont)
{
    Analyse("C’est l’homme que je parle."_mr);
    SArbre* parle = Feuille("parle", 151);
    SArbre* que = Feuille("que", 126);
    ASSERT_TRUE(parle != nullptr && que != nullptr);
    Avec(parle, que, 78, 1);
    Mot* avant = que->DonneNoyau();
    const typLien racine{nullptr, parle, 0, 0};
    const typLien lien{&racine, que, 78, 0};
    VerifieQueAuLieuDeDont(&lien, true);
    Mot* dont = que->DonneNoyau();
    ASSERT_NE(dont, avant);
    EXPECT_TRUE(dont->EstLexie(163));
    EXPECT_EQ(dont->DonneCategorie(), 136);
    EXPECT_EQ(dont->DonneDebut(), avant->DonneDebut());
    const auto m = Messages(que);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 26);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 247);
    EXPECT_EQ(m[0].categorie, 503);
    EXPECT_EQ(m[0].texte,
              "Lorsque le pronom répond à la question «de quoi?» ou «de qui?», il faut utiliser \vGdont\vg, et non "
              "\vGque\vg. Cette erreur est fréquente à l’oral.\r"_mr);
}

// «Je sais pas.» (flag 0x80 on the verb): the missing «ne», underlined on
// the word it goes before.
TEST_F(SecondParcoursReel, MissingNe)
{
    Analyse("Je sais pas."_mr);
    SArbre* je = Feuille("je", 113);
    SArbre* sais = Feuille("sais", 151);
    SArbre* pas = Feuille("pas", 21);
    ASSERT_TRUE(je != nullptr && sais != nullptr && pas != nullptr);
    Avec(sais, pas, 24, 2);
    Avec(sais, je, 270, 1);
    sais->MetsMarques(sais->DonneMarques() | 0x80);
    const typLien lien{nullptr, sais, 0, 0};
    VerifieExpressionsDuNoeud(&lien, true);
    auto m = Messages(je);
    const auto surVerbe = Messages(sais);
    m.insert(m.end(), surVerbe.begin(), surVerbe.end());
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 34);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 87);
    EXPECT_EQ(m[0].categorie, 532);
    EXPECT_EQ(m[0].texte, "Sans \vGne\vg (à gauche), cette construction est plutôt familière.\r"_mr);
}

}  // namespace
