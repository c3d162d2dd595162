#include "engine/lexicon/generateur/CompilateurLexique.h"

#include <gtest/gtest.h>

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

// The small dictionary of our own through the whole analysis (the real
// dictionary's round trip is EmetteurLexiqueTest's, with one compile).
class CompilateurLexiqueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        compilateur = new CompilateurLexique;
        compilateur->Lis(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", DossierCorrespondances());
        compilateur->Analyse();
    }
    static void TearDownTestSuite()
    {
        delete compilateur;
        compilateur = nullptr;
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

TEST_F(CompilateurLexiqueTest, CompileLePetitDictionnaire)
{
    VerifieRapport();
    VerifieFormesVerbales();
    VerifieNoms();
}

void CompilateurLexiqueTest::VerifieRapport()
{
    const RapportCompilation& r = compilateur->DonneRapport();
    const std::string texte = r.Texte();
    EXPECT_EQ(r.expansion.entrees, 8);
    EXPECT_EQ(r.expansion.interdites, 1);
    EXPECT_EQ(r.source.refusMacRomanForme, 1);  // 1ʳᵉ
    EXPECT_EQ(r.source.caracteresAbsents.count(U"ʳ"), 1u);
    // The seven of the dictionary and the punctuation signs of our own data.
    EXPECT_EQ(r.lexemes, 7 + static_cast<int>(compilateur->DonneCorrespondances().DonneSignesPonctuation().size()));
    EXPECT_EQ(r.verbes, 3);
    EXPECT_EQ(r.nominauxParRadical, 4);  // acteur, chat, kilomètre, mètre
    EXPECT_NE(texte.find("forbidden entries skipped: 1"), std::string::npos) << texte;
    EXPECT_NE(texte.find("not writable in Mac Roman (form): 1"), std::string::npos) << texte;
    EXPECT_NE(texte.find("ʳ=1"), std::string::npos) << texte;
}

// The verb forms of the small dictionary: the tail's class in the stem's model
// covers the form's codes.
void CompilateurLexiqueTest::VerifieFormesVerbales()
{
    struct Cas {
        std::u32string forme, lemme;
        CodesVerbaux codes;
    };
    const Cas cas[] = {
        {U"aimâmes", U"aimer", Codes({21})},  {U"aiment", U"aimer", Codes({5, 29})},
        {U"mangeons", U"manger", Codes({3})}, {U"mangeâmes", U"manger", Codes({21})},
        {U"suis", U"être", Codes({0})},       {U"été", U"être", Codes({44, 45, 46, 47})},
        {U"aime", U"aimer", Codes({0, 2})},
    };
    for (const Cas& c : cas) {
        CodesVerbaux obtenus = CodesDe(c.forme, c.lemme);
        EXPECT_EQ(obtenus & c.codes, c.codes)
            << EncodeUtf8(c.forme) << " " << EncodeUtf8(c.lemme) << " " << obtenus.to_string();
    }
    // The inverted first person ("aimè-je") gives no form code: the engine
    // writes it from the plain first person, and "j'aimè" is no verb form.
    EXPECT_TRUE(CodesDe(U"aimè", U"aimer").none());
}

void CompilateurLexiqueTest::VerifieNoms()
{
    const LexemeSource* chat = compilateur->DonneSource().Cherche("chat", 45);
    ASSERT_NE(chat, nullptr);
    const NominalCompile& n = compilateur->DonneNominaux().at(chat);
    EXPECT_TRUE(n.parRadical);
    EXPECT_EQ(n.radical, "chat");
    EXPECT_EQ(n.modele, 21);
    const LexemeSource* acteur = compilateur->DonneSource().Cherche("acteur", 45);
    ASSERT_NE(acteur, nullptr);
    const int i = acteur->Cherche("actrices");
    ASSERT_GE(i, 0);
    EXPECT_EQ(acteur->formes[static_cast<std::size_t>(i)].genre, 2);
    EXPECT_EQ(acteur->formes[static_cast<std::size_t>(i)].nombre, 2);
    EXPECT_EQ(compilateur->DonneNominaux().at(acteur).modele, 7);
}

}  // namespace
