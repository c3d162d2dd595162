#include "engine/lexicon/generateur/EmetteurLexique.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"
#include "tests/engine/lexicon/generateur/VerificationAllerRetour.h"

namespace {

std::string MR(const std::u32string& u)
{
    static const ConvertisseurMacRoman c;
    std::string s;
    c.Convertis(u, s);
    return s;
}

std::string DossierTemporaire()
{
    char modele[] = "/tmp/elvorin-compilateur-XXXXXX";
    const char* d = ::mkdtemp(modele);
    return d != nullptr ? std::string(d) : std::string("/tmp");
}

std::vector<uint8_t> LisFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

struct Compilation {
    CompilateurLexique compilateur;
    std::unique_ptr<EmetteurLexique> emetteur;

    Compilation(const std::string& aff, const std::string& dic)
    {
        compilateur.Lis(aff, dic, DossierCorrespondances());
        compilateur.Analyse();
        emetteur = std::make_unique<EmetteurLexique>(compilateur);
        emetteur->Emets();
    }
    std::vector<unsigned char> Trie() const
    {
        const auto& f = emetteur->DonneEcrivain().DonneFichierLexique();
        const auto& t = emetteur->DonneEcrivain().DonneTables();
        std::vector<unsigned char> trie(f.begin() + 1632 + t.maTailleNiveau2, f.end());
        trie.resize(trie.size() + 64, 0);
        return trie;
    }
};

Compilation CompileMini()
{
    return Compilation(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic");
}

TEST(EmetteurLexiqueTest, LePetitDictionnaireFaitLAllerRetour)
{
    Compilation c = CompileMini();
    std::vector<unsigned char> trie = c.Trie();
    const TablesZaduzodu& tables = c.emetteur->DonneEcrivain().DonneTables();
    VerificationAllerRetour v(c.compilateur, *c.emetteur, trie.data(), tables.maTailleTrie, tables);
    v.VerifieTout();
    for (const std::string& m : v.messages) ADD_FAILURE() << m;
    EXPECT_EQ(v.nonAtteintes, 0);
    EXPECT_EQ(v.faussesLectures, 0);
    // aimer, manger, être, acteur, mètre, kilomètre, chat (1ʳᵉ is skipped).
    EXPECT_EQ(c.compilateur.DonneRapport().lexemes, 7);
    EXPECT_EQ(c.compilateur.DonneRapport().source.refusMacRomanForme, 1);
    EXPECT_GE(v.formes, 30);
    // Known lexeme 185 (être, verb) is in the table; 1 (à) is not.
    const LexemeSource* etre = c.compilateur.DonneSource().Cherche(MR(U"être"), 151);
    ASSERT_NE(etre, nullptr);
    const int32_t no = c.emetteur->DonneEcrivain().DonneNoLexie(c.emetteur->DonneCle(etre));
    EXPECT_EQ(tables.mesLexiesConnues[185], static_cast<uint32_t>(no));
    EXPECT_EQ(tables.mesLexiesConnues[1], 0u);
}

TEST(EmetteurLexiqueTest, DeuxExecutionsDonnentLesMemesOctets)
{
    Compilation a = CompileMini();
    Compilation b = CompileMini();
    EXPECT_EQ(a.emetteur->DonneEcrivain().DonneFichierLexique(), b.emetteur->DonneEcrivain().DonneFichierLexique());
    EXPECT_EQ(a.emetteur->DonneEcrivain().DonneFichierTables(), b.emetteur->DonneEcrivain().DonneFichierTables());
}

// The files go into place whole; the tables of another run are refused.
TEST(EmetteurLexiqueTest, LesTablesDUneAutreExecutionSontRefusees)
{
    Compilation a = CompileMini();
    const std::string dic = EcrisFichierTest("autre.dic", "2\nchat/S. po:nom is:mas\nchien/S. po:nom is:mas\n");
    Compilation b(DossierMini() + "/mini.aff", dic);
    const std::string dossierA = DossierTemporaire();
    const std::string dossierB = DossierTemporaire();
    a.emetteur->EcrisFichiers(dossierA);
    b.emetteur->EcrisFichiers(dossierB);
    EXPECT_FALSE(std::ifstream(dossierA + "/Zaduzodu.psi.tmp").good());
    EXPECT_EQ(LisFichier(dossierA + "/Zaduzodu.psi"), a.emetteur->DonneEcrivain().DonneFichierLexique());
    EXPECT_NE(LisFichier(dossierA + "/Zaduzodu.rapport").size(), 0u);

    std::string raison;
    EXPECT_NE(DonneesZaduzodu::Charge(dossierA, nullptr, &raison), nullptr) << raison;
    std::ofstream(dossierA + "/Zaduzodu.tables", std::ios::binary)
        .write(reinterpret_cast<const char*>(b.emetteur->DonneEcrivain().DonneFichierTables().data()),
               static_cast<std::streamsize>(b.emetteur->DonneEcrivain().DonneFichierTables().size()));
    EXPECT_EQ(DonneesZaduzodu::Charge(dossierA, nullptr, &raison), nullptr);
    for (const std::string& d : {dossierA, dossierB}) {
        for (const char* n : {"/Zaduzodu.psi", "/Zaduzodu.tables", "/Zaduzodu.rapport"}) std::remove((d + n).c_str());
        std::remove(d.c_str());
    }
}

TEST(EmetteurLexiqueTest, UnDossierInaccessibleNeLaisseRienDerriereLui)
{
    Compilation a = CompileMini();
    EXPECT_THROW(a.emetteur->EcrisFichiers("/nonexistent/folder"), std::runtime_error);
}

TEST(EmetteurLexiqueTest, DescriptionDepuisComptesDonneUnCodeATousLesSymboles)
{
    std::vector<uint16_t> d = DescriptionDepuisComptes({100, 0, 5, 0});
    ASSERT_EQ(d.size(), 2u + 2 * 3);
    EXPECT_EQ(d[1], 3);
    CodeHuff h;
    h.Initialise(d.data());
    // The most frequent symbol has the shortest code; every symbol decodes.
    std::vector<int> vus;
    for (int bits = 0; bits < 256; ++bits) {
        unsigned char octet = static_cast<unsigned char>(bits);
        vus.push_back(h.Decode(&octet, 0, nullptr));
    }
    for (int s = 0; s < 4; ++s) EXPECT_NE(std::find(vus.begin(), vus.end(), s), vus.end()) << s;
    EXPECT_EQ(DescriptionDepuisComptes({}).size(), 4u);
}

// The real dictionary: one compile in memory, the round trip of every form,
// and the same bytes as the build's own compile (ELVORIN_DATA).
TEST(EmetteurLexiqueTest, LeVraiDictionnaireFaitLAllerRetour)
{
    if (!HunspellPresent()) GTEST_SKIP() << "no fr.aff/fr.dic in " << DossierHunspell();
    Compilation c(DossierHunspell() + "/fr.aff", DossierHunspell() + "/fr.dic");
    const RapportCompilation& r = c.compilateur.DonneRapport();
    std::cout << r.Texte();
    EXPECT_EQ(r.expansion.entrees, 86458);
    // About 1,900 forms of 1:7.0-1 cannot be written in Mac Roman.
    EXPECT_GT(r.source.refusMacRomanForme + r.source.refusMacRomanLemme, 1000);
    EXPECT_LT(r.source.refusMacRomanForme + r.source.refusMacRomanLemme, 4000);
    EXPECT_LT(r.lexemes, 1 << 17);
    EXPECT_GT(r.verbes, 5000);
    EXPECT_LE(r.modeles, kNbModelesMax);
    EXPECT_LE(r.ensembles, kNbEnsemblesMax);
    std::vector<unsigned char> trie = c.Trie();
    const TablesZaduzodu& tables = c.emetteur->DonneEcrivain().DonneTables();
    VerificationAllerRetour v(c.compilateur, *c.emetteur, trie.data(), tables.maTailleTrie, tables);
    v.VerifieTout();
    std::cout << "forms checked: " << v.formes << ", not reached: " << v.nonAtteintes
              << ", read as forms of another lexeme: " << v.faussesLectures
              << ", marked readings of another lexeme: " << v.lecturesMarquees << "\n";
    for (const std::string& m : v.messages) std::cout << "  " << m << "\n";
    EXPECT_EQ(v.nonAtteintes, 0);
    EXPECT_EQ(v.faussesLectures, 0);

    // The forms of the acceptance, read back from the written lexicon.
    struct Cas {
        std::u32string forme, lemme;
        int categorie;
        std::vector<int> codes;
        int genre, nombre;
    };
    const Cas cas[] = {
        {U"aimâmes", U"aimer", 151, {21}, 0, 0},      {U"jettent", U"jeter", 151, {5, 29}, 0, 0},
        {U"mangeons", U"manger", 151, {3, 49}, 0, 0}, {U"allons", U"aller", 151, {3, 49}, 0, 0},
        {U"suis", U"être", 151, {0}, 0, 0},           {U"suis", U"suivre", 151, {0, 1, 48}, 0, 0},
        {U"chevaux", U"cheval", 45, {}, 1, 2},        {U"actrices", U"acteur", 45, {}, 2, 2},
    };
    for (const Cas& k : cas) {
        bool trouve = false;
        for (const auto& l : v.Lectures(MR(k.forme))) {
            if (l.lemme != MR(k.lemme) || l.categorie != k.categorie) continue;
            bool codes = true;
            for (int code : k.codes) codes &= l.codes.test(static_cast<std::size_t>(code));
            trouve |= codes && (k.genre == 0 || l.genre == k.genre) && (k.nombre == 0 || l.nombre == k.nombre);
        }
        EXPECT_TRUE(trouve) << EncodeUtf8(k.forme) << " -> " << EncodeUtf8(k.lemme);
    }

    const std::string donnees = VariableOu("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST);
    if (!donnees.empty() && std::ifstream(donnees + "/Zaduzodu.psi").good()) {
        EXPECT_EQ(LisFichier(donnees + "/Zaduzodu.psi"), c.emetteur->DonneEcrivain().DonneFichierLexique());
        EXPECT_EQ(LisFichier(donnees + "/Zaduzodu.tables"), c.emetteur->DonneEcrivain().DonneFichierTables());
    }
}

}  // namespace
