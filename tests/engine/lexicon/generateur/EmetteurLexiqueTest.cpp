#include "engine/lexicon/generateur/EmetteurLexique.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <tuple>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"
#include "tests/engine/lexicon/generateur/VerificationAllerRetour.h"

namespace {

// The grammatical words of our own, which the dictionary lacks («l'on», the
// adverb locutions): one lexeme each.
// The lexemes of the entries of our own: one per (lemma, category), a
// plural («mots de passe») being a form of its singular's lexeme.
inline int EntreesPropresGrammaticales(const CompilateurLexique& compilateur)
{
    std::set<std::pair<std::string, int>> lexemes;
    for (const LectureMotGrammatical& l : compilateur.DonneCorrespondances().DonneMotsGrammaticaux())
        if (l.etiquette == "-") lexemes.emplace(l.lemme, l.categorie);
    return static_cast<int>(lexemes.size());
}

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

    // With the word frequencies of an unpacked package when one is named.
    // With `sources`, the build's semantic sources and the definitions of
    // our own too.
    Compilation(const std::string& aff, const std::string& dic,
                const std::string& correspondances = DossierCorrespondances(), const std::string& frequences = "",
                bool sources = false)
    {
        compilateur.Lis(aff, dic, correspondances);
        if (!frequences.empty()) compilateur.LisFrequences(frequences);
        if (sources) {
            compilateur.LisDefinitions(correspondances + "/definitions");
            compilateur.LisSourcesSemantiques(DossierPartage());
            if (!DossierVilles().empty()) compilateur.LisVilles(DossierVilles());
        }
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
    // aimer, manger, être, acteur, mètre, kilomètre, chat (1ʳᵉ is skipped),
    // the punctuation signs, the grammatical word (l'on) and the placeholder
    // lexemes of our own data.
    EXPECT_EQ(c.compilateur.DonneRapport().lexemes,
              7 + static_cast<int>(c.compilateur.DonneCorrespondances().DonneSignesPonctuation().size()) +
                  EntreesPropresGrammaticales(c.compilateur) + c.compilateur.DonneRapport().substitutsPropres);
    EXPECT_EQ(c.compilateur.DonneRapport().substitutsPropres, 18);
    EXPECT_EQ(c.compilateur.DonneRapport().source.refusMacRomanForme, 1);
    EXPECT_GE(v.formes, 28);  // the inverted first persons (aimè, mangè) are not forms
    // Known lexeme 185 (être, verb) is in the table; 1 (à) is not.
    const LexemeSource* etre = c.compilateur.DonneSource().Cherche(MR(U"être"), 151);
    ASSERT_NE(etre, nullptr);
    const int32_t no = c.emetteur->DonneEcrivain().DonneNoLexie(c.emetteur->DonneCle(etre));
    EXPECT_EQ(tables.mesLexiesConnues[185], static_cast<uint32_t>(no));
    EXPECT_EQ(tables.mesLexiesConnues[1], 0u);
}

// Publishes the compiled paradigm tables for the conjugation reader (once
// per process); false when other tables were published first.
bool PublieParadigmes(const TablesZaduzodu& tables)
{
    InitialiseTerminaisons();
    if (TablesParadigmes::DonneInstance() == nullptr)
        TablesParadigmes::Publie(TablesParadigmes::Lis(tables.mesParadigmes.data(), tables.mesParadigmes.size()));
    return TablesParadigmes::DonneInstance()->Ecris() == tables.mesParadigmes;
}

// A verb read back through its header: the chain names its other stems, in
// order, and conjugation from every stem gives each of its forms.
// formes: the forms to conjugate, all of the verb's when empty.
void VerifieVerbe(Compilation& c, VerificationAllerRetour& v, const LexemeSource& verbe, bool conjugaison,
                  const std::vector<std::string>& formes = {})
{
    const VerbeCompile* compile = c.compilateur.DonneVerbes().Cherche(&verbe);
    ASSERT_NE(compile, nullptr);
    const std::string& principal = compile->radicaux.front().radical;
    const int32_t position = c.emetteur->DonneEcrivain().DonnePosition(c.emetteur->DonneCle(&verbe));
    const int donnees = v.PositionDonnees(verbe, principal, position);
    ASSERT_GE(donnees, 0) << verbe.lemme;
    std::vector<std::string> attendus;
    for (std::size_t i = 1; i < compile->radicaux.size(); ++i) attendus.push_back(compile->radicaux[i].radical);
    EXPECT_EQ(v.ChaineRadicaux(donnees), attendus) << verbe.lemme;
    if (!conjugaison) return;
    // A code may have several endings in a model (the reader gives the
    // first): each form must come out for one of its codes.
    for (const FormeSource& f : verbe.formes) {
        if (!formes.empty() && std::find(formes.begin(), formes.end(), f.forme) == formes.end()) continue;
        bool vue = false;
        for (int code = 0; code < kNbCodesVerbaux && !vue; ++code) {
            if (!f.codes.test(static_cast<std::size_t>(code))) continue;
            const auto lues = v.FormesConjuguees(donnees, principal, code);
            vue = std::find(lues.begin(), lues.end(), f.forme) != lues.end();
        }
        EXPECT_TRUE(vue) << verbe.lemme << " " << f.forme;
    }
}

// A noun kept as whole forms: its lemma's code list names each other form.
void VerifieFormesEntieres(Compilation& c, VerificationAllerRetour& v, const LexemeSource& lx)
{
    const NominalCompile& n = c.compilateur.DonneNominaux().at(&lx);
    ASSERT_FALSE(n.parRadical);
    const FormeSource& entree = lx.formes[static_cast<std::size_t>(n.formeEntree)];
    const int32_t position = c.emetteur->DonneEcrivain().DonnePosition(c.emetteur->DonneCle(&lx));
    const int donnees = v.PositionDonnees(lx, entree.forme, position);
    ASSERT_GE(donnees, 0) << lx.lemme;
    EXPECT_TRUE(c.emetteur->DonneMotFlexion(&lx) & EmetteurLexique::kBitFormesEntieres) << lx.lemme;
    for (const FormeSource& f : lx.formes) {
        if (f.forme == entree.forme) continue;
        const int code = EmetteurLexique::CodeFormeEntiere(f, entree);
        const std::string lue = v.FormeDeCode(donnees, code);
        bool connue = false;
        for (const FormeSource& g : lx.formes)
            connue |= g.forme == lue && g.forme != entree.forme && EmetteurLexique::CodeFormeEntiere(g, entree) == code;
        EXPECT_TRUE(connue) << lx.lemme << " code " << code << " gives \"" << lue << "\"";
    }
}

TEST(EmetteurLexiqueTest, LesAutresRadicauxEtLesFormesEntieresSeRelisent)
{
    Compilation c = CompileMini();
    std::vector<unsigned char> trie = c.Trie();
    const TablesZaduzodu& tables = c.emetteur->DonneEcrivain().DonneTables();
    VerificationAllerRetour v(c.compilateur, *c.emetteur, trie.data(), tables.maTailleTrie, tables);
    const bool conjugaison = PublieParadigmes(tables);
    // être: five stems; manger: "mang" and "mange".
    for (const char32_t* lemme : {U"être", U"manger", U"aimer"}) {
        const LexemeSource* verbe = c.compilateur.DonneSource().Cherche(MR(lemme), 151);
        ASSERT_NE(verbe, nullptr);
        VerifieVerbe(c, v, *verbe, conjugaison);
    }
    const LexemeSource* etre = c.compilateur.DonneSource().Cherche(MR(U"être"), 151);
    EXPECT_GE(c.compilateur.DonneVerbes().Cherche(etre)->radicaux.size(), 3u);
    // "sommes" from another stem of être: the stem's own model reads it.
    bool vu = false;
    for (const auto& l : v.Lectures("sommes")) vu |= l.lemme == MR(U"être") && l.codes.test(3);
    EXPECT_TRUE(vu);
    long entieres = 0;
    for (const auto& [cle, lx] : c.compilateur.DonneSource().DonneLexemes()) {
        if (!lx.EstFlechi() || c.compilateur.DonneNominaux().at(&lx).parRadical) continue;
        ++entieres;
        if (lx.formes.size() >= 2) VerifieFormesEntieres(c, v, lx);
    }
    EXPECT_EQ(entieres, c.compilateur.DonneRapport().nominauxFormesEntieres);
}

// The codes of whole forms in their lemma's list.
TEST(EmetteurLexiqueTest, CodesDesFormesEntieres)
{
    auto forme = [](int genre, int nombre) {
        FormeSource f;
        f.genre = genre;
        f.nombre = nombre;
        return f;
    };
    const FormeSource masculin = forme(1, 1), feminin = forme(2, 1), epicene = forme(3, 1);
    struct Cas {
        FormeSource forme, entree;
        int code;
    };
    const Cas cas[] = {
        {forme(2, 1), masculin, 9},  {forme(1, 2), masculin, 10}, {forme(3, 2), epicene, 10},
        {forme(2, 2), masculin, 11}, {forme(1, 1), masculin, 12}, {forme(2, 2), feminin, 10},
        {forme(2, 1), feminin, 12},  {forme(0, 2), masculin, 10},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(EmetteurLexique::CodeFormeEntiere(k.forme, k.entree), k.code)
            << k.forme.genre << "/" << k.forme.nombre << " of " << k.entree.genre;
    EXPECT_EQ(EmetteurLexique::MotFixe(forme(2, 2)), static_cast<uint32_t>(22 << 4 | 5));
    EXPECT_EQ(EmetteurLexique::MotFixe(forme(0, 0)), static_cast<uint32_t>(23 << 4 | 6));
}

TEST(EmetteurLexiqueTest, DeuxExecutionsDonnentLesMemesOctets)
{
    Compilation a = CompileMini();
    Compilation b = CompileMini();
    EXPECT_EQ(a.emetteur->DonneEcrivain().DonneFichierLexique(), b.emetteur->DonneEcrivain().DonneFichierLexique());
    EXPECT_EQ(a.emetteur->DonneEcrivain().DonneFichierTables(), b.emetteur->DonneEcrivain().DonneFichierTables());
}

// The verb tags, the elision lists and the semantic traits on a small
// dictionary of our own (with the small affix file): each letter of the
// tags gives its construction or trait, two entries of one verb merge, a
// listed lemma the dictionary lacks is reported; the verb header and trait
// list read back; two runs give the same bytes.
class ConstructionsEtElisionsTest : public ::testing::Test {
protected:
    // The compiler's mapping files, with elision lists of the test's.
    static std::string Dossier(const std::string& nom, const std::string& refusee, const std::string& facultative)
    {
        const std::string dossier = "constructions_" + nom;
        std::filesystem::create_directories(dossier);
        for (const auto& f : std::filesystem::directory_iterator(DossierCorrespondances()))
            if (f.is_regular_file())  // the mapping files, not the definitions' folder
                std::filesystem::copy_file(f.path(), dossier + "/" + f.path().filename().string(),
                                           std::filesystem::copy_options::overwrite_existing);
        EcrisFichierTest(dossier + "/elision-refusee.txt", refusee);
        EcrisFichierTest(dossier + "/elision-facultative.txt", facultative);
        return dossier;
    }
    static std::string Dictionnaire(const std::string& nom, const std::string& entrees)
    {
        return EcrisFichierTest("constructions_" + nom + ".dic", entrees);
    }
    static constexpr const char* kEntrees =
        "16\n"
        "aller/a0 po:v1_i__e_e_\n"
        "arriver/a0 po:v1_i____e_\n"
        "monter/a0 po:v1_it_q_ea\n"
        "rester/a0 po:v1ei__xxe_\n"
        "sembler/a0 po:v1ei_____a\n"
        "sembler/a0 po:v1__tn___a\n"
        "moquer/a0 po:v1____p_e_\n"
        "neiger/a0 po:v1_i___mzz\n"
        "manger/a0 po:v1_it_x__a\n"
        "hibou/S. po:nom is:mas\n"
        "hache/S. po:nom is:fem\n"
        "homme/S. po:nom is:mas\n"
        "ouate/S. po:nom is:fem\n"
        "octobre/S. po:nom is:mas\n"
        "rouge/S. po:adj is:epi\n"
        "rouge/S. po:nom is:mas\n";
};

TEST_F(ConstructionsEtElisionsTest, EtiquettesVerbalesElisionsEtTraitsSemantiques)
{
    const std::string dossier = Dossier("tout", "hibou\nhache\nhareng\n", "ouate\n");
    const std::string dic = Dictionnaire("tout", kEntrees);
    Compilation c(DossierMini() + "/mini.aff", dic, dossier);
    const LexiqueSource& source = c.compilateur.DonneSource();
    const struct {
        const char* lemme;
        uint8_t principales;  // bit k: 2681 + k
        std::vector<int16_t> traits;
    } verbes[] = {
        {"aller", 8, {1425, 2665}}, {"arriver", 8, {2665}},      {"monter", 1 | 8, {2666}}, {"rester", 8, {2658, 2665}},
        {"sembler", 1 | 8, {2658}}, {"moquer", 0, {2671, 2665}}, {"neiger", 8, {2670}},     {"manger", 1 | 8, {}},
    };
    std::vector<unsigned char> trie = c.Trie();
    const TablesZaduzodu& tables = c.emetteur->DonneEcrivain().DonneTables();
    VerificationAllerRetour v(c.compilateur, *c.emetteur, trie.data(), tables.maTailleTrie, tables);
    for (const auto& k : verbes) {
        const LexemeSource* lx = source.Cherche(k.lemme, 151);
        ASSERT_NE(lx, nullptr) << k.lemme;
        EXPECT_EQ(lx->constructions, k.principales) << k.lemme;
        EXPECT_EQ(lx->traits, k.traits) << k.lemme;
        // Read back: the header's constructions without a value (with the
        // «à» and «de» of a reviewed verb's main constructions: «arriver
        // à», «se moquer de»), then the list's traits.
        const uint8_t revisees = c.compilateur.DonneCooccurrences().DonneEnTete(lx)->constructions;
        const std::string lemme = k.lemme;
        EXPECT_EQ(revisees, lemme == "arriver" ? 2 : lemme == "moquer" ? 4 : 0) << k.lemme;
        std::vector<std::pair<int, int32_t>> attendus;
        for (int i = 0; i < 4; ++i)
            if ((k.principales | revisees) >> i & 1) attendus.emplace_back(2681 + i, 0);
        for (int16_t t : k.traits) attendus.emplace_back(t, 0);
        const VerbeCompile* compile = c.compilateur.DonneVerbes().Cherche(lx);
        const int32_t position = c.emetteur->DonneEcrivain().DonnePosition(c.emetteur->DonneCle(lx));
        const int donnees = v.PositionDonnees(*lx, compile->radicaux.front().radical, position);
        ASSERT_GE(donnees, 0) << k.lemme;
        EXPECT_EQ(v.TraitsVerbe(donnees), attendus) << k.lemme;
    }
    // The whole lexicon still reads back.
    v.VerifieTout();
    for (const std::string& m : v.messages) ADD_FAILURE() << m;
    // Elision on every lexeme of the lemma; the semantic traits are the
    // records' traits of meaning.
    const auto traits = [&](const char* lemme, int16_t categorie) { return source.Cherche(lemme, categorie)->traits; };
    EXPECT_EQ(traits("hibou", 45), (std::vector<int16_t>{1230}));
    EXPECT_EQ(traits("hache", 45), (std::vector<int16_t>{1230}));
    EXPECT_EQ(traits("ouate", 45), (std::vector<int16_t>{1229}));
    EXPECT_TRUE(traits("homme", 45).empty());
    EXPECT_EQ(source.Cherche("octobre", 45)->trait, 1711);
    EXPECT_EQ(source.Cherche("rouge", 51)->trait, 1547);
    EXPECT_EQ(source.Cherche("rouge", 45)->trait, 0);
    // The report.
    const RapportCompilation& r = c.compilateur.DonneRapport();
    EXPECT_EQ(r.source.verbesEtiquettesFusionnees, 1);  // sembler
    EXPECT_EQ(r.elisionsRefuseesAbsentes, (std::vector<std::string>{"hareng"}));
    const std::string texte = r.Texte();
    for (const char* ligne :
         {"verbs with constructions: transitive 3, intransitive 7, indirect without \u00ab\u00e0\u00bb/\u00abde\u00bb "
          "1, "
          "pronominal 1, impersonal 1, auxiliary \u00eatre 4, \u00eatre or avoir 1, copula 2\n",
          "verbs whose entries' tags were merged: 1\n", "lemmas refusing elision: 2 (absent: hareng)\n",
          "optional elision: 1 (absent: none)\n", "months, colours: 1, 1\n"})
        EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << "\n" << texte;
    // Two runs give the same bytes.
    Compilation d(DossierMini() + "/mini.aff", dic, dossier);
    EXPECT_EQ(c.emetteur->DonneEcrivain().DonneFichierLexique(), d.emetteur->DonneEcrivain().DonneFichierLexique());
    EXPECT_EQ(c.emetteur->DonneEcrivain().DonneFichierTables(), d.emetteur->DonneEcrivain().DonneFichierTables());
}

// A verb tag whose length or letters the mapping does not know stops the
// compiler with the dictionary's file and line.
TEST_F(ConstructionsEtElisionsTest, UneEtiquetteVerbaleInconnueArreteLeCompilateur)
{
    const std::string dossier = Dossier("inconnue", "", "");
    const std::pair<const char*, const char*> cas[] = {
        {"2\naller/a0 po:v1_i__e_e_\ntrouer/a0 po:v1_iy____a\n",
         ":3: verb tag v1_iy____a: \"y\" at position 4 is not in constructions-verbales.txt"},
        {"1\ntrouer/a0 po:v1_i\n", ":2: verb tag v1_i is not \"v\", a group and eight positions"},
    };
    int i = 0;
    for (const auto& [entrees, message] : cas) {
        const std::string dic = Dictionnaire("inconnue" + std::to_string(i++), entrees);
        CompilateurLexique c;
        c.Lis(DossierMini() + "/mini.aff", dic, dossier);
        try {
            c.Analyse();
            ADD_FAILURE() << message;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_EQ(std::string(e.what()), dic + message);
        }
    }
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

// The real dictionary: one compile in memory (with the build's word
// frequencies, unless it is made without them), the round trip of every
// form, the classes of common and absent words, and the same bytes as the
// build's own compile (ELVORIN_DATA).
TEST(EmetteurLexiqueTest, LeVraiDictionnaireFaitLAllerRetour)
{
    if (!HunspellPresent()) GTEST_FAIL() << "no fr.aff/fr.dic in " << DossierHunspell();
    const std::string frequences = ELVORIN_FREQUENCES_TEST;
    Compilation c(DossierHunspell() + "/fr.aff", DossierHunspell() + "/fr.dic", DossierCorrespondances(), frequences,
                  true);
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
    // The classes of common nouns: every lemma of the file is a noun of the
    // dictionary, and the file holds every one of the commonest nouns.
    const RapportClassesNoms& classes = r.classesNoms;
    EXPECT_GE(classes.lignes, CompilateurLexique::kNbNomsClasses);
    EXPECT_EQ(classes.absents, std::vector<std::string>{});
    if (!frequences.empty()) {
        EXPECT_TRUE(classes.classes);
        EXPECT_EQ(classes.premiers, CompilateurLexique::kNbNomsClasses);
        EXPECT_EQ(classes.nonListes, std::vector<std::string>{});
    }
    // The classes the rules read most, each on enough nouns: persons (the
    // trades among them), times, places and ways, things.
    const auto parCode = [&](int16_t code) {
        const auto it = classes.parCode.find(code);
        return it == classes.parCode.end() ? 0L : it->second;
    };
    EXPECT_GE(parCode(1645), 600);
    EXPECT_GE(parCode(1862), 200);
    EXPECT_GE(parCode(1677), 300);
    EXPECT_GE(parCode(1511), 900);
    // A trade is a person; a noun of two senses has both.
    const auto nom = [&](const char* lemme) { return c.compilateur.DonneSource().Cherche(lemme, 45); };
    ASSERT_NE(nom("directeur"), nullptr);
    EXPECT_NE(std::find(nom("directeur")->traits.begin(), nom("directeur")->traits.end(), 372),
              nom("directeur")->traits.end());
    EXPECT_EQ(nom("directeur")->sememes, (std::vector<SememeSource>{{0, 1645}}));
    EXPECT_EQ(nom("bureau")->sememes, (std::vector<SememeSource>{{0, 1511}, {0, 1677}}));
    EXPECT_TRUE(nom("id\x8E"
                    "e")
                    ->sememes.empty());  // idée

    // The forms of the acceptance, read back from the written lexicon.
    struct Cas {
        std::u32string forme, lemme;
        int categorie;
        std::vector<int> codes;
        int genre, nombre;
    };
    const Cas cas[] = {
        {U"aimâmes", U"aimer", 151, {21}, 0, 0},
        {U"jettent", U"jeter", 151, {5, 29}, 0, 0},
        {U"mangeons", U"manger", 151, {3, 49}, 0, 0},
        {U"allons", U"aller", 151, {3, 49}, 0, 0},
        {U"suis", U"être", 151, {0}, 0, 0},
        {U"suis", U"suivre", 151, {0, 1, 48}, 0, 0},
        {U"chevaux", U"cheval", 45, {}, 1, 2},
        {U"actrices", U"acteur", 45, {}, 2, 2},
        {U"irons", U"aller", 151, {}, 0, 0},
        // Grammatical words: their lemma, category, gender and number.
        {U"elles", U"il", 113, {}, 2, 2},
        {U"cette", U"ce", 53, {}, 0, 0},
        {U"aux", U"au", 5, {}, 0, 0},
        {U"eux-mêmes", U"lui-même", 112, {}, 1, 2},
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

    // The contractions of "à" and the article: prepositions 5 with their
    // gender and number.
    const LexemeSource* au = c.compilateur.DonneSource().Cherche("au", 5);
    ASSERT_NE(au, nullptr);
    for (const auto& [forme, genre, nombre] : {std::tuple<const char*, int, int>{"au", 1, 1}, {"aux", 3, 2}}) {
        const int i = au->Cherche(forme);
        ASSERT_GE(i, 0) << forme;
        EXPECT_EQ(au->formes[static_cast<std::size_t>(i)].genre, genre) << forme;
        EXPECT_EQ(au->formes[static_cast<std::size_t>(i)].nombre, nombre) << forme;
    }
    EXPECT_EQ(c.compilateur.DonneSource().Cherche("au", 53), nullptr);
    EXPECT_EQ(c.compilateur.DonneSource().Cherche("au", 6), nullptr);

    // The person of the personal pronouns, in bits 10-11 of their words
    // (a whole form of the second person carries its 3-bit value).
    const struct {
        std::u32string forme, lemme;
        int categorie, personne;
    } personnes[] = {{U"je", U"je", 113, 1},     {U"tu", U"tu", 113, 2},    {U"on", U"on", 113, 3},
                     {U"nous", U"nous", 109, 1}, {U"elle", U"il", 113, 3},  {U"vous-mêmes", U"vous-même", 112, 2},
                     {U"me", U"me", 108, 1},     {U"l'on", U"l'on", 113, 3}};
    for (const auto& k : personnes) {
        int personne = -1;
        for (const auto& l : v.Lectures(MR(k.forme)))
            if (l.lemme == MR(k.lemme) && l.categorie == k.categorie) personne = l.personne;
        EXPECT_EQ(personne, k.personne) << EncodeUtf8(k.forme);
    }

    // Conjugation from the other stems ("allons", "irons", "jettent"), read
    // through the verbs' header chains; the whole-form nouns' code lists.
    const bool conjugaison = PublieParadigmes(tables);
    // (Some codes have two endings in a model, "fusse" and "fussé" of être;
    // the reader gives the first, so only these forms are conjugated here.)
    const std::pair<const char32_t*, std::vector<std::u32string>> verbes[] = {
        {U"aller", {U"allons", U"irons", U"vais", U"aille"}},
        {U"jeter", {U"jettent", U"jetons"}},
        {U"être", {U"suis", U"sommes", U"fûmes", U"était"}},
        {U"manger", {U"mangeons", U"mangent"}},
    };
    for (const auto& [lemme, formes] : verbes) {
        const LexemeSource* verbe = c.compilateur.DonneSource().Cherche(MR(lemme), 151);
        ASSERT_NE(verbe, nullptr) << EncodeUtf8(std::u32string(lemme));
        std::vector<std::string> mr;
        for (const auto& f : formes) mr.push_back(MR(f));
        VerifieVerbe(c, v, *verbe, conjugaison, mr);
    }
    long entieres = 0;
    for (const auto& [cle, lx] : c.compilateur.DonneSource().DonneLexemes()) {
        if (!lx.EstFlechi() || c.compilateur.DonneNominaux().at(&lx).parRadical) continue;
        if (lx.formes.size() >= 2 && entieres % 20 == 0) VerifieFormesEntieres(c, v, lx);
        ++entieres;
    }
    EXPECT_EQ(entieres, r.nominauxFormesEntieres);

    // Word frequencies: common words well above the recovery's 20, words
    // that neither list holds at 0.
    if (!frequences.empty()) {
        struct Classe {
            std::u32string lemme;
            int categorie;
            int plancher;  // the class is above it (-1: the class is 0)
        };
        const Classe classes[] = {
            {U"de", 6, 50},
            {U"le", 53, 40},
            {U"être", 151, 40},
            {U"avoir", 151, 40},
            {U"maison", 45, 30},
            {U"manger", 151, 30},
            {U"anticonstitutionnellement", 35, -1},
            {U"ptérodactyle", 45, -1},
        };
        for (const Classe& k : classes) {
            const LexemeSource* lx =
                c.compilateur.DonneSource().Cherche(MR(k.lemme), static_cast<int16_t>(k.categorie));
            ASSERT_NE(lx, nullptr) << EncodeUtf8(k.lemme);
            const int classe = c.compilateur.DonneClasses().at(lx);
            std::cout << EncodeUtf8(k.lemme) << " (" << k.categorie << "): class " << classe << "\n";
            if (k.plancher < 0)
                EXPECT_EQ(classe, 0) << EncodeUtf8(k.lemme);
            else
                EXPECT_GT(classe, k.plancher) << EncodeUtf8(k.lemme);
        }
        EXPECT_TRUE(c.emetteur->DonneEcrivain().DonneTables().AClasses());
    }
    const std::string donnees = VariableOu("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST);
    if (!donnees.empty() && std::ifstream(donnees + "/Zaduzodu.psi").good()) {
        EXPECT_EQ(LisFichier(donnees + "/Zaduzodu.psi"), c.emetteur->DonneEcrivain().DonneFichierLexique());
        EXPECT_EQ(LisFichier(donnees + "/Zaduzodu.tables"), c.emetteur->DonneEcrivain().DonneFichierTables());
    }
}

}  // namespace
