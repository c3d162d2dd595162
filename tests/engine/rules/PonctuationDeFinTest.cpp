// The marks that end an utterance, on fixture trees: an extra mark, a
// secondary end mark and the final mark of the sentence (the address line,
// the exclamation and the question asked for, the «…» that is never
// replaced, the setting that silences the last remark, and the utterance
// without a main verb of the engine framework's rules).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/rules/VarianteRegles.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

class PonctuationDeFin : public PremierParcoursEssai {
protected:
    PonctuationDeFin() { DonneCandidatCourant()->Reinitialise(); }
    ~PonctuationDeFin() override { DonneCandidatCourant()->Reinitialise(); }

    static V Liste2(SArbre* n)
    {
        V v;
        for (const auto& [numero, texte] : detections_essai::Detections(n->DonneNoyau(), 2)) v.push_back(numero);
        return v;
    }
    // A mark of that trait (0: none) and category at token `debut`.
    SArbre* Signe(uint16_t trait, int debut, uint16_t categorie = 180, const char* forme = ".")
    {
        if (trait == 0) return A({.categorie = categorie, .debut = debut, .forme = forme});
        return A({.categorie = categorie, .traits = {T(trait)}, .debut = debut, .forme = forme});
    }
    // The sentence ends at token `fin`.
    static void FinDePhrase(int fin) { DonneCandidatCourant()->nbJetons = static_cast<uint16_t>(fin); }
};

TEST_F(PonctuationDeFin, AnExtraMarkAfterTheUtterance)
{
    struct Cas {
        const char* nom;
        uint16_t traitGouverneur, categorieGouverneur, traitDependant, categorieDependant;
        bool signale;
    };
    const Cas cas[] = {
        {"two suspension points", 1234, 180, 1234, 180, true},
        {"only the governor's", 1234, 180, 1232, 180, false},
        {"only the dependant's", 1232, 180, 1234, 180, false},
        {"a period first", 1231, 180, 1232, 180, true},
        {"a period after", 1232, 180, 1231, 180, true},
        {"a semicolon first", 0, 187, 1232, 180, true},
        {"a semicolon after", 1232, 180, 0, 187, true},
        {"a semicolon after suspension points", 1234, 180, 0, 187, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SArbre* g = Signe(c.traitGouverneur, 2, c.categorieGouverneur);
        SArbre* d = Signe(c.traitDependant, 3, c.categorieDependant);
        VerifiePonctuationSupplementaire(nullptr, g, d, 1);
        EXPECT_EQ(Liste2(d), c.signale ? V{334} : V{});
        EXPECT_EQ(d->DonneNoyau()->EstASupprimer(), c.signale);
    }
}

TEST_F(PonctuationDeFin, ASecondaryEndMark)
{
    // No element of function 231: nothing.
    SArbre* pv = Signe(0, 3, 187, ";");
    VerifieFinDEnonce(nullptr, F(45, 0), pv, 1);
    EXPECT_TRUE(Numeros(pv).empty());
    EXPECT_TRUE(Liste2(pv).empty());
    // A semicolon: gravity 0 in list 1, not marked.
    SArbre* enonce = Avec(F(45, 1), A({.categorie = 45, .traits = {T(1204)}, .debut = 0}), 231, 1);
    SArbre* pv2 = Signe(0, 3, 187, ";");
    VerifieFinDEnonce(nullptr, enonce, pv2, 1);
    ASSERT_EQ(Numeros(pv2), V{331});
    EXPECT_EQ(Premiere(pv2)->maGravite, 0);
    EXPECT_FALSE(pv2->DonneNoyau()->EstASupprimer());
    // A second colon: gravity 2 in list 2, marked.
    SArbre* element = Avec(F(45, 0), Signe(0, 1, 185, ":"), 125, 2);
    SArbre* enonce2 = Avec(F(45, 2), element, 231, 1);
    SArbre* dp = Signe(0, 3, 185, ":");
    VerifieFinDEnonce(nullptr, enonce2, dp, 1);
    EXPECT_EQ(Liste2(dp), V{331});
    EXPECT_TRUE(dp->DonneNoyau()->EstASupprimer());
    EXPECT_EQ(detections_essai::PremiereDetection(dp->DonneNoyau(), 2)->maGravite, 2);
    // A period after a noun without trait 1204: nothing; with it, the
    // administrative remark in list 2, unmarked.
    SArbre* point = Signe(1231, 3);
    VerifieFinDEnonce(nullptr, Avec(F(45, 1), F(45, 0), 231, 1), point, 1);
    EXPECT_TRUE(Liste2(point).empty());
    SArbre* point2 = Signe(1231, 3);
    VerifieFinDEnonce(nullptr, enonce, point2, 1);
    EXPECT_EQ(Liste2(point2), V{331});
    EXPECT_FALSE(point2->DonneNoyau()->EstASupprimer());
}

TEST_F(PonctuationDeFin, AnAddressLineGetsOnlyItsMessage)
{
    // A postcode line, interrogative besides: only the address message.
    SArbre* ligne = A({.categorie = 93, .debut = 0, .marques = 0x1000});
    SArbre* point = Signe(1231, 1);
    FinDePhrase(2);
    VerifieFinDePhrase(nullptr, ligne, point, 1);
    EXPECT_EQ(Liste2(point), V{331});
    EXPECT_TRUE(Numeros(point).empty());
    EXPECT_TRUE(point->DonneNoyau()->EstASupprimer());
}

TEST_F(PonctuationDeFin, AnExpressionEndsWithAnExclamationMark)
{
    // An utterance built from an expression: «!» raises nothing, «.» is told.
    for (const bool exclamation : {true, false}) {
        SArbre* expression = A({.categorie = 45, .debut = 0, .categorieArbre = 343});
        CandidatArbre* candidat = DonneCandidatCourant();
        candidat->Reinitialise();
        candidat->categorie = 322;
        SArbre* enonce = new (&tas) SArbre(expression, F(45, 1), 100, 0, false, false, false, false, &tas);
        candidat->Reinitialise();
        ASSERT_EQ(enonce->DonneCategorieAnterieure(), 343);
        SArbre* signe = Signe(exclamation ? 1232 : 1231, 2, 180, exclamation ? "!" : ".");
        FinDePhrase(3);
        VerifieFinDePhrase(nullptr, enonce, signe, 1);
        EXPECT_EQ(Numeros(signe), exclamation ? V{} : V{331}) << exclamation;
    }
}

TEST_F(PonctuationDeFin, AQuestionEndsWithAQuestionMark)
{
    struct Cas {
        const char* nom;
        uint16_t trait;
        int fin;
        uint8_t passe;
        V attendu;
        uint8_t gravite;
        const char* texte;
    };
    const Cas cas[] = {
        {"a period",
         1231,
         2,
         1,
         {329},
         2,
         "Une phrase interrogative doit se terminer par un point d’interrogation."_mr},
        {"a period, the pass flag clear", 1231, 2, 0, {}, 0, nullptr},
        {"suspension points the sentence goes on after",
         1234,
         5,
         1,
         {329},
         0,
         "Une phrase interrogative doit généralement se terminer par un point d’interrogation."_mr},
        {"final suspension points",
         1234,
         2,
         1,
         {329},
         2,
         "Une phrase interrogative doit se terminer par un point d’interrogation."_mr},
        {"a question mark", 1233, 2, 1, {}, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SArbre* phrase = A({.categorie = 151, .debut = 0, .marques = 0x1000});
        SArbre* signe = Signe(c.trait, 1, 180, c.trait == 1234 ? "\xC9" : ".");
        Mot* avant = signe->DonneNoyau();
        FinDePhrase(c.fin);
        VerifieFinDePhrase(nullptr, phrase, signe, c.passe);
        ASSERT_EQ(Numeros(signe), c.attendu);
        if (c.attendu.empty()) continue;
        EXPECT_EQ(Premiere(signe)->maGravite, c.gravite);
        EXPECT_EQ(Texte(signe), std::string(c.texte));
        // «…» is never replaced; another mark is, when the fixed word exists.
        if (c.trait == 1234) {
            EXPECT_EQ(signe->DonneNoyau(), avant);
        }
    }
}

TEST_F(PonctuationDeFin, AQuestionMarkAfterASentenceThatAsksNothing)
{
    for (const bool tolere : {false, true}) {
        reglages.tolerances.tolereInterroAffirm = tolere ? 1 : 0;
        SArbre* phrase = A({.categorie = 151, .debut = 0});
        SArbre* signe = Signe(1233, 1, 180, "?");
        FinDePhrase(2);
        VerifieFinDePhrase(nullptr, phrase, signe, 1);
        EXPECT_EQ(Numeros(signe), tolere ? V{} : V{337}) << tolere;
    }
    // An interrogative pronoun alone among the verb's children on its left
    // («Qui lui parle ?», «Que dit Paul ?») is the sentence's interrogative
    // word; one that heads a clause of its own (a relative read as the
    // pronoun) is not, nor one on the right.
    reglages.tolerances.tolereInterroAffirm = 0;
    struct Cas {
        const char* nom;
        bool avecClause;
        uint8_t sorte;
        V attendu;
    };
    const Cas cas[] = {
        {"the pronoun alone on the left", false, 1, {}},
        {"the pronoun heading a clause", true, 1, {337}},
        {"the pronoun alone on the right", false, 2, {337}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SArbre* pronom = F(114, c.sorte == 1 ? 0 : 2);
        if (c.avecClause) pronom = Avec(pronom, F(151, 1), 134, 2);
        SArbre* phrase = Avec(F(151, 1), pronom, 270, c.sorte);  // the subject
        SArbre* signe = Signe(1233, 3, 180, "?");
        FinDePhrase(4);
        VerifieFinDePhrase(nullptr, phrase, signe, 1);
        EXPECT_EQ(Numeros(signe), c.attendu);
    }
    // The setting silences only that remark: an exclamative sentence closed
    // by a period is still told.
    reglages.tolerances.tolereInterroAffirm = 1;
    SArbre* exclamative = A({.categorie = 151, .debut = 0, .marques = 0x10000});
    SArbre* point = Signe(1231, 1);
    FinDePhrase(2);
    VerifieFinDePhrase(nullptr, exclamative, point, 1);
    EXPECT_EQ(Numeros(point), V{331});
}

TEST_F(PonctuationDeFin, AnUtteranceWithoutAMainVerbOnlyInTheFrameworksRules)
{
    // The application never raises 504.
    SArbre* enonce = A({.categorie = 151, .debut = 0, .modes = 32, .categorieArbre = 322});
    SArbre* point = Signe(1231, 1);
    FinDePhrase(2);
    VerifieFinDePhrase(nullptr, enonce, point, 1);
    EXPECT_TRUE(Numeros(enonce).empty());
    // The framework's rules: 504 on the utterance, then the steps go on.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool bon = ChoisisVarianteRegles(VarianteRegles::Cadriciel);
            SArbre* e = A({.categorie = 151, .debut = 0, .modes = 32, .categorieArbre = 322});
            SArbre* p = Signe(1231, 1);
            FinDePhrase(2);
            VerifieFinDePhrase(nullptr, e, p, 1);
            bon =
                bon && Numeros(e) == V{504} && Texte(e) == "Cet énoncé ne contient pas de verbe conjugué principal."_mr;
            // «En espérant vous lire»: the letter's closing told.
            SArbre* en = A({.categorie = 4, .lexie = 166, .debut = 0, .forme = "en"});
            SArbre* lire = A({.categorie = 151, .debut = 3, .modes = 16, .forme = "lire"});
            SArbre* esperant = A({.categorie = 151, .lexie = 656, .debut = 1, .modes = 32, .categorieArbre = 322});
            Avec(Avec(esperant, lire, 74, 2), en, 223, 1);
            SArbre* p2 = Signe(1231, 5);
            FinDePhrase(6);
            VerifieFinDePhrase(nullptr, esperant, p2, 1);
            bon = bon && Numeros(esperant) == V{504} &&
                  Texte(esperant).rfind("Cette construction avec le verbe «espérer» est fréquente"_mr, 0) == 0;
            std::exit(bon ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
