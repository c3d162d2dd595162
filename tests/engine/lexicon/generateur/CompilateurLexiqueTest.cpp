#include "engine/lexicon/generateur/CompilateurLexique.h"

#include <gtest/gtest.h>

#include <iostream>

#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

std::string MR(const std::u32string& u)
{
    static const ConvertisseurMacRoman c;
    std::string s;
    c.Convertis(u, s);
    return s;
}

// The real dictionary is compiled once for all the tests of this file.
class CompilateurLexiqueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!HunspellPresent()) return;
        compilateur = new CompilateurLexique;
        compilateur->Lis(DossierHunspell() + "/fr.aff", DossierHunspell() + "/fr.dic", DossierCorrespondances());
        compilateur->Analyse();
    }
    static void TearDownTestSuite()
    {
        delete compilateur;
        compilateur = nullptr;
    }
    void SetUp() override
    {
        if (compilateur == nullptr) GTEST_SKIP() << "no fr.aff/fr.dic in " << DossierHunspell();
    }

    // The form codes a verb gives a form, through its stems: the class of
    // the form's tail in the stem's model.
    static CodesVerbaux CodesDe(const std::u32string& forme, const std::u32string& lemme)
    {
        const LexemeSource* lx = compilateur->DonneSource().Cherche(MR(lemme), 151);
        if (lx == nullptr) return {};
        const VerbeCompile* v = compilateur->DonneVerbes().Cherche(lx);
        CodesVerbaux codes;
        std::string f = MR(forme);
        for (const RadicalVerbe& r : v->radicaux) {
            if (f.compare(0, r.radical.size(), r.radical) != 0) continue;
            int classe = AnalyseurVerbes::ClasseDeTerminaison(f.substr(r.radical.size()));
            const ListeClasses* liste = compilateur->DonneVerbes().DonneListe(r.modele);
            auto it = liste->find(classe);
            if (it != liste->end()) codes |= it->second;
        }
        return codes;
    }
    static CodesVerbaux Codes(std::initializer_list<int> liste)
    {
        CodesVerbaux c;
        for (int i : liste) c.set(static_cast<std::size_t>(i));
        return c;
    }

    static void VerifieRapport();
    static void VerifieFormesVerbales();
    static void VerifieNoms();

    static CompilateurLexique* compilateur;
};
CompilateurLexique* CompilateurLexiqueTest::compilateur = nullptr;

// One compile of the real dictionary serves every check (ctest runs each
// test in a process of its own).
TEST_F(CompilateurLexiqueTest, CompileLeVraiDictionnaire)
{
    VerifieRapport();
    VerifieFormesVerbales();
    VerifieNoms();
}

void CompilateurLexiqueTest::VerifieRapport()
{
    const RapportCompilation& r = compilateur->DonneRapport();
    std::cout << r.Texte();
    EXPECT_EQ(r.expansion.entrees, 86458);
    // About 1,900 forms of 1:7.0-1 cannot be written in Mac Roman.
    EXPECT_GT(r.source.refusMacRomanForme + r.source.refusMacRomanLemme, 1000);
    EXPECT_LT(r.source.refusMacRomanForme + r.source.refusMacRomanLemme, 4000);
    EXPECT_LT(r.lexemes, 1 << 17);
    EXPECT_GT(r.verbes, 5000);
    EXPECT_LE(r.modeles, kNbModelesMax);
    EXPECT_LE(r.ensembles, kNbEnsemblesMax);
}

// The verb forms of the acceptance: the tail's class in the stem's model
// covers the form's codes.
void CompilateurLexiqueTest::VerifieFormesVerbales()
{
    struct Cas {
        std::u32string forme, lemme;
        CodesVerbaux codes;
    };
    const Cas cas[] = {
        {U"aimâmes", U"aimer", Codes({21})},      {U"jettent", U"jeter", Codes({5, 29})},
        {U"mangeons", U"manger", Codes({3, 49})}, {U"allons", U"aller", Codes({3, 49})},
        {U"suis", U"être", Codes({0})},           {U"suis", U"suivre", Codes({0, 1, 48})},
    };
    for (const Cas& c : cas) {
        CodesVerbaux obtenus = CodesDe(c.forme, c.lemme);
        EXPECT_EQ(obtenus & c.codes, c.codes)
            << EncodeUtf8(c.forme) << " " << EncodeUtf8(c.lemme) << " " << obtenus.to_string();
    }
}

void CompilateurLexiqueTest::VerifieNoms()
{
    const LexemeSource* cheval = compilateur->DonneSource().Cherche("cheval", 45);
    if (cheval == nullptr) {
        ADD_FAILURE() << "no cheval";
        return;
    }
    const NominalCompile& n = compilateur->DonneNominaux().at(cheval);
    EXPECT_TRUE(n.parRadical);
    EXPECT_EQ(n.radical, "cheva");
    EXPECT_EQ(n.classePluriel, 0);
    const LexemeSource* acteur = compilateur->DonneSource().Cherche("acteur", 45);
    if (acteur == nullptr || acteur->Cherche("actrices") < 0) {
        ADD_FAILURE() << "no actrices";
        return;
    }
    int i = acteur->Cherche("actrices");
    EXPECT_EQ(acteur->formes[static_cast<std::size_t>(i)].genre, 2);
    EXPECT_EQ(acteur->formes[static_cast<std::size_t>(i)].nombre, 2);
}

}  // namespace
