// The headword-only definitions file that the lexicon compiler writes: every
// lexeme number has its headword, category and gender, read back by the
// definitions reader with the decoders of the same run.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

std::string MR(const std::u32string& u)
{
    static const ConvertisseurMacRoman c;
    std::string s;
    c.Convertis(u, s);
    return s;
}

std::vector<uint8_t> LisFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

struct Vedette {
    std::string texte;
    int categorie = 0;
    int genre = 0;
};

// Compiles a dictionary, writes its files into a new folder and reads every
// lexeme's headword back, by lexeme number.
class CarnetCompile {
public:
    // With `sources`, the build's semantic sources (which make some nouns
    // proper nouns).
    CarnetCompile(const std::string& aff, const std::string& dic, bool sources = false)
    {
        compilateur.Lis(aff, dic, DossierCorrespondances());
        if (sources) {
            compilateur.LisSourcesSemantiques(DossierPartage());
            if (!DossierVilles().empty()) compilateur.LisVilles(DossierVilles());
        }
        compilateur.Analyse();
        emetteur = std::make_unique<EmetteurLexique>(compilateur);
        emetteur->Emets();
        char modele[] = "/tmp/elvorin-carnet-XXXXXX";
        const char* d = ::mkdtemp(modele);
        dossier = d != nullptr ? d : "/tmp";
        emetteur->EcrisFichiers(dossier);
        const TablesZaduzodu& tables = emetteur->DonneEcrivain().DonneTables();
        for (int i : {2, 6, 7}) {
            descriptions[i] = tables.mesDescriptions[static_cast<std::size_t>(i)];
            decodeurs[i].Initialise(descriptions[i].data());
            table[i] = &decodeurs[i];
        }
        ancien = DonneDossierLexique();
        MetsDossierLexique(dossier);
        lecteur.MetsDecodeurs(table);
        lecteur.Ouvre();
    }
    ~CarnetCompile()
    {
        lecteur.Ferme();
        MetsDossierLexique(ancien);
        for (const char* n : {"/Zaduzodu.psi", "/Zaduzodu.tables", "/Zaduzodu.rapport", "/Le Carnet Vobel.psi"})
            std::remove((dossier + n).c_str());
        std::remove(dossier.c_str());
    }
    Vedette Lis(const LexemeSource& lx)
    {
        const int32_t no = emetteur->DonneEcrivain().DonneNoLexie(emetteur->DonneCle(&lx));
        int longueur = 0;
        const char* t = lecteur.LisDefinition(no, longueur);
        return {std::string(t, static_cast<std::size_t>(longueur)), DonneCategorieVedette(t), DonneGenreVedette(t)};
    }
    const LexemeSource& Lexeme(const std::string& lemme, int16_t categorie)
    {
        return compilateur.DonneSource().DonneLexemes().at({lemme, categorie});
    }

    CompilateurLexique compilateur;
    std::unique_ptr<EmetteurLexique> emetteur;
    std::string dossier;
    std::string ancien;
    std::vector<uint16_t> descriptions[8];
    CodeHuff decodeurs[8];
    const CodeHuff* table[8] = {};
    HacheDef lecteur;
};

TEST(CarnetCompileTest, EveryLexemeHasItsHeadword)
{
    CarnetCompile c(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic");
    ASSERT_TRUE(c.lecteur.EstOuvert());
    const RapportCompilation& r = c.compilateur.DonneRapport();
    EXPECT_EQ(r.vedettes, r.lexemes);
    EXPECT_EQ(r.vedettesRefusees, 0);
    EXPECT_EQ(c.lecteur.DonneNbEntrees(), r.lexemes + 1);
    for (const auto& [cle, lx] : c.compilateur.DonneSource().DonneLexemes()) {
        if (lx.formes.empty()) continue;
        const Vedette v = c.Lis(lx);
        EXPECT_EQ(v.texte, lx.lemme);
        EXPECT_EQ(v.categorie, lx.categorie) << lx.lemme;
    }
    // The genders its forms carry: masculine, both (acteur, actrice), none
    // outside the categories 45 to 150.
    EXPECT_EQ(c.Lis(c.Lexeme("chat", 45)).genre, 1);
    EXPECT_EQ(c.Lis(c.Lexeme("acteur", 45)).genre, 3);
    EXPECT_EQ(c.Lis(c.Lexeme("aimer", 151)).genre, 0);
    // Entry 0 and numbers past the last lexeme have none.
    int l = 0;
    EXPECT_STREQ(c.lecteur.LisDefinition(0, l), "");
    EXPECT_STREQ(c.lecteur.LisDefinition(static_cast<int>(r.lexemes) + 1, l), "");
    // The same input gives the same bytes.
    CarnetCompile d(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic");
    EXPECT_EQ(c.emetteur->DonneCarnet(), d.emetteur->DonneCarnet());
    EXPECT_EQ(LisFichier(c.dossier + "/Le Carnet Vobel.psi"), c.emetteur->DonneCarnet());
}

TEST(CarnetCompileTest, TheRealDictionaryHasItsHeadwords)
{
    if (!HunspellPresent()) GTEST_FAIL() << "no fr.aff/fr.dic in " << DossierHunspell();
    CarnetCompile c(DossierHunspell() + "/fr.aff", DossierHunspell() + "/fr.dic", true);
    ASSERT_TRUE(c.lecteur.EstOuvert());
    const RapportCompilation& r = c.compilateur.DonneRapport();
    EXPECT_EQ(r.vedettes, r.lexemes);
    struct Cas {
        std::u32string lemme;
        int16_t categorie;
        int genre;
    };
    const Cas cas[] = {
        {U"arbre", 45, 1}, {U"maison", 45, 2}, {U"chien", 45, 3}, {U"manger", 151, 0}, {U"rapidement", 35, 0},
    };
    for (const Cas& k : cas) {
        const std::string lemme = MR(k.lemme);
        const auto& lexemes = c.compilateur.DonneSource().DonneLexemes();
        auto it = lexemes.find({lemme, k.categorie});
        ASSERT_NE(it, lexemes.end()) << lemme;
        const Vedette v = c.Lis(it->second);
        EXPECT_EQ(v.texte, lemme);
        EXPECT_EQ(v.categorie, k.categorie) << lemme;
        EXPECT_EQ(v.genre, k.genre) << lemme;
    }
    // The build's data folder holds the same file.
    const std::string donnees = VariableOu("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST);
    if (!donnees.empty() && std::ifstream(donnees + "/Le Carnet Vobel.psi").good()) {
        EXPECT_EQ(LisFichier(donnees + "/Le Carnet Vobel.psi"), c.emetteur->DonneCarnet());
    }
}

}  // namespace
