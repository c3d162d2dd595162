// The headword-only definitions file that the lexicon compiler writes: every
// lexeme number has its headword, category and gender, read back by the
// definitions reader with the decoders of the same run.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "engine/lexicon/ArbreDef.h"
#include "engine/lexicon/ArbreSyn.h"
#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/PartieSynonymes.h"
#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"
#include "engine/lexicon/generateur/LecteurDefinitions.h"
#include "engine/lexicon/generateur/LecteurThesaurus.h"
#include "engine/lexicon/generateur/SynonymesLexique.h"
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
    // proper nouns) and its thesaurus.
    // With `thesaurus`, the synonyms of that thesaurus text.
    // With `definitions`, the definitions of that source text.
    CarnetCompile(const std::string& aff, const std::string& dic, bool sources = false,
                  const std::string* thesaurus = nullptr, const std::string* definitions = nullptr)
    {
        compilateur.Lis(aff, dic, DossierCorrespondances());
        if (definitions != nullptr)
            compilateur.DonneDefinitions().AjouteEntrees(LecteurDefinitions::Lis(*definitions, "lot-essai.txt"));
        if (thesaurus != nullptr) compilateur.DonneSynonymes().Lis(*thesaurus, "essai.dat");
        if (sources) {
            // The build's sources: its semantic sources, its thesaurus and
            // the definitions of our own.
            compilateur.LisDefinitions(DossierCorrespondances() + "/definitions");
            if (!DossierThesaurus().empty()) compilateur.LisSynonymes(DossierThesaurus());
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
        for (const char* n : {"/Zaduzodu.psi", "/Zaduzodu.tables", "/Zaduzodu.rapport", "/Le Carnet Vobel.psi",
                              "/Zaduzodu.mythes.notice", "/Zaduzodu.cooc", "/Zaduzodu.07.psi", "/Zaduzodu.icu.notice",
                              "/Zaduzodu.iso-codes.notice", "/Zaduzodu.villes.notice"})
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
    int32_t Numero(const std::string& lemme, int16_t categorie)
    {
        return emetteur->DonneEcrivain().DonneNoLexie(emetteur->DonneCle(&Lexeme(lemme, categorie)));
    }
    // Every entry of the definitions of our own reads back as the compiler
    // coded it, its tree is built and its headword stays.
    void VerifieDefinitions()
    {
        for (const auto& [lx, texte] : compilateur.DonneDefinitions().DonneTextes()) {
            const int32_t no = Numero(lx->lemme, lx->categorie);
            const auto categorie = static_cast<uint16_t>(lx->categorie);
            int longueur = 0;
            const char* t = lecteur.TraduisDefinitionsEntree(no, nullptr, categorie, nullptr, longueur, nullptr);
            EXPECT_EQ(std::string(t, static_cast<std::size_t>(longueur)), texte) << lx->lemme;
            ArbreDef* arbre = nullptr;
            longueur = 0;
            lecteur.DecodeDefinitions(no, nullptr, categorie, nullptr, longueur, &arbre, nullptr);
            EXPECT_NE(arbre, nullptr) << lx->lemme;
            EXPECT_GT(longueur, 0) << lx->lemme;
            EXPECT_EQ(Lis(*lx).texte, lx->lemme);
        }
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

// Definitions over the small dictionary.
const std::string kDefinitionsMini =
    "= chat 45\n"
    "1 Petit animal domestique à poils doux, qui miaule.\n"
    "> Le chat dort sur le canapé.\n"
    "1.1 Mâle de cette espèce, par opposition à la femelle.\n"
    "> C'est un mâle, pas une femelle.\n"
    "2 {106} Jeu d'enfants où l'un poursuit les autres pour les toucher.\n"
    "> Les enfants jouent au chat dans la cour.\n"
    "= aimer 151\n"
    "1 Éprouver de l'affection ou de la tendresse pour quelqu'un.\n"
    "> Elle aime ses enfants ; x^2 et a_b.\n";

TEST(CarnetCompileTest, TheDefinitionsOfOurOwnReadBackAsCoded)
{
    CarnetCompile c(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", false, nullptr, &kDefinitionsMini);
    ASSERT_TRUE(c.lecteur.EstOuvert());
    const DefinitionsLexique& d = c.compilateur.DonneDefinitions();
    ASSERT_EQ(d.DonneTextes().size(), 2u);
    c.VerifieDefinitions();
    // A lexeme without definitions has none.
    int longueur = -1;
    c.lecteur.TraduisDefinitionsEntree(c.Numero("acteur", 45), nullptr, 45, nullptr, longueur, nullptr);
    EXPECT_EQ(longueur, 0);
    const RapportDefinitions& r = d.DonneRapport();
    EXPECT_EQ(r.entrees, 2);
    EXPECT_EQ(r.sens, 3);
    EXPECT_EQ(r.sousSens, 1);
    EXPECT_EQ(r.marques.at(106), 1);
    EXPECT_GT(r.octetsCarnet, 0);
    EXPECT_FALSE(r.avecListe);
    // The words the small lexicon lacks are listed; the elided part of
    // "C'est" and the lexicon's words are not.
    auto liste = [&](const char* m) {
        return std::find(r.motsInconnus.begin(), r.motsInconnus.end(), m) != r.motsInconnus.end();
    };
    EXPECT_TRUE(liste("miaule"));
    EXPECT_TRUE(liste("Petit"));
    EXPECT_FALSE(liste("chat"));
    EXPECT_FALSE(liste("est"));
    EXPECT_FALSE(liste("C"));
    EXPECT_FALSE(liste("2"));
    // The same source gives the same bytes; the definitions part is added
    // to the headwords' file.
    CarnetCompile e(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", false, nullptr, &kDefinitionsMini);
    EXPECT_EQ(e.emetteur->DonneCarnet(), c.emetteur->DonneCarnet());
    CarnetCompile sans(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic");
    EXPECT_GT(c.emetteur->DonneCarnet().size(), sans.emetteur->DonneCarnet().size());
}

// The checks against the lexicon, each a refusal naming the file and line.
TEST(CarnetCompileTest, TheDefinitionsAreCheckedAgainstTheLexicon)
{
    CompilateurLexique compilateur;
    compilateur.Lis(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", DossierCorrespondances());
    compilateur.Analyse();
    const LexiqueSource& lexique = compilateur.DonneSource();
    // A work list of the first lexemes: chat, aimer, acteur (mètre is not
    // in it).
    std::vector<std::pair<const LexemeSource*, double>> classement;
    for (const auto& [lemme, cat] :
         std::vector<std::pair<std::string, int16_t>>{{"chat", 45}, {"aimer", 151}, {"acteur", 45}})
        classement.emplace_back(lexique.Cherche(lemme, cat), 1000.0);
    const std::string ok = "1 Petit animal domestique à poils doux, qui miaule.\n> Il dort.\n";
    auto refus = [&](const std::string& texte, bool avecListe = true) -> std::string {
        DefinitionsLexique d;
        try {
            d.AjouteEntrees(LecteurDefinitions::Lis(texte, "lot.txt"));
            d.Compile(lexique, avecListe ? &classement : nullptr);
        } catch (const ErreurSourceLexique& e) {
            return e.what();
        }
        return "accepted";
    };
    struct Cas {
        std::string texte;
        std::string message;
    };
    const Cas cas[] = {
        {"= chatt 45\n" + ok, "lot.txt:1: \"chatt\" 45 names no lexeme of the lexicon"},
        {"= chat 151\n" + ok, "lot.txt:1: \"chat\" 151 names no lexeme of the lexicon (candidates: chat 45)"},
        {"= Chat 45\n" + ok, "lot.txt:1: \"Chat\" 45 names no lexeme of the lexicon (candidates: chat 45)"},
        {"= metre 45\n" + ok, "lot.txt:1: \"metre\" 45 names no lexeme of the lexicon (candidates: m\u00e8tre 45)"},
        {"= chat 45\n" + ok + "= chat 45\n" + ok, "lot.txt:4: \"chat\" 45 is given twice (first at lot.txt:1)"},
        {"= chat 45 f\n" + ok, "lot.txt:1: \"chat\" 45 has no feminine form"},
        {"= mètre 45\n" + ok,
         "lot.txt:1: \"m\u00e8tre\" 45 is outside the work list (the first 1500 lexemes by frequency)"},
        {"= chat 45\n1 Un chat est un petit animal qui miaule.\n> Il dort.\n",
         "lot.txt:2: the definition of the sense 1 uses the headword's form \"chat\""},
        {"= chat 45\n1 Petit animal domestique; les CHATS miaulent.\n> Il dort.\n",
         "lot.txt:2: the definition of the sense 1 uses the headword's form \"CHATS\""},
        {"= aimer 151\n1 Éprouver de la tendresse: nous aimons son frère.\n> Il dort.\n",
         "lot.txt:2: the definition of the sense 1 uses the headword's form \"aimons\""},
        {"= acteur 45\n1 Personne qui joue un rôle, comme une actrice.\n> Il dort.\n",
         "lot.txt:2: the definition of the sense 1 uses the headword's form \"actrice\""},
    };
    for (const Cas& k : cas) EXPECT_EQ(refus(k.texte), k.message) << k.texte;
    // Admitted: the headword inside a longer word, in the example, the
    // masculine gender of «chat», an entry outside the list without word
    // frequencies.
    EXPECT_EQ(refus("= chat 45 m\n1 Petit animal domestique, ami du chaton, qui miaule.\n> Le chat dort.\n"),
              "accepted");
    EXPECT_EQ(refus("= mètre 45\n" + ok, false), "accepted");
}

// A verb used only in the pronominal form: its entry is keyed by its
// infinitive, the lexeme carries the pronominal trait, and its text reads
// back by the lexeme's number beside the noun of the same letters.
TEST(CarnetCompileTest, AVerbOnlyPronominalIsAnEntryOfItsInfinitive)
{
    const std::string source =
        "= affairer 151\n"
        "1 À la forme pronominale : s'occuper activement à une tâche, avec empressement.\n"
        "> Toute la famille s'affaire dans la cuisine.\n"
        "= affaire 45\n"
        "1 Ce qu'on a à faire, occupation ou question à régler.\n"
        "> C'est une affaire de quelques minutes.\n";
    CarnetCompile c(DossierMini() + "/mini.aff", DossierMini() + "/pronominal.dic", false, nullptr, &source);
    ASSERT_TRUE(c.lecteur.EstOuvert());
    const LexemeSource& verbe = c.Lexeme("affairer", 151);
    EXPECT_NE(std::find(verbe.traits.begin(), verbe.traits.end(), 2671), verbe.traits.end());
    const LexemeSource& aimer = c.Lexeme("aimer", 151);
    EXPECT_EQ(std::find(aimer.traits.begin(), aimer.traits.end(), 2671), aimer.traits.end());
    const DefinitionsLexique& d = c.compilateur.DonneDefinitions();
    ASSERT_EQ(d.DonneTextes().size(), 2u);
    c.VerifieDefinitions();
    // The verb's and the noun's texts are each their own.
    int longueur = 0;
    const char* t =
        c.lecteur.TraduisDefinitionsEntree(c.Numero("affairer", 151), nullptr, 151, nullptr, longueur, nullptr);
    const std::string verbeTexte(t, static_cast<std::size_t>(longueur));
    EXPECT_NE(verbeTexte.find("empressement"), std::string::npos);
    EXPECT_EQ(verbeTexte.find("occupation"), std::string::npos);
    // The report lists the verb only pronominal, and no other entry.
    EXPECT_EQ(d.DonneRapport().pronominaux, (std::vector<std::string>{"affairer"}));
}

// The lexemes left out of the work list: a rank borrowed from another
// lexeme's forms is skipped and the next lexeme takes its place; a line
// naming a lexeme with a listed form of its own, or none, is refused.
TEST(CarnetCompileTest, ALexemeWhoseRankIsBorrowedLeavesTheWorkList)
{
    CompilateurLexique compilateur;
    compilateur.Lis(DossierMini() + "/mini.aff", DossierMini() + "/pronominal.dic", DossierCorrespondances());
    compilateur.Analyse();
    const LexiqueSource& lexique = compilateur.DonneSource();
    const LexemeSource* verbe = lexique.Cherche("affairer", 151);
    const LexemeSource* nom = lexique.Cherche("affaire", 45);
    const LexemeSource* chat = lexique.Cherche("chat", 45);
    ASSERT_NE(verbe, nullptr);
    ASSERT_NE(nom, nullptr);
    ASSERT_NE(chat, nullptr);
    // «affaire», «affaires»: the noun's forms, which the verb shares.
    FrequencesLexique partagees;
    partagees.AjouteListe(0, "[\"affaire\", \"chat\", \"affaires\"]", "commonWords.json");
    // «affairé» is the verb's own.
    FrequencesLexique propre;
    propre.AjouteListe(0, "[\"affaire\", \"chat\", \"affairé\"]", "commonWords.json");
    const std::vector<std::pair<const LexemeSource*, double>> classement{{nom, 3.0}, {verbe, 2.0}, {chat, 1.0}};
    auto compile = [&](const std::string& horsListe, const FrequencesLexique& f, DefinitionsLexique& d) {
        try {
            d.LisHorsListe(horsListe, "hors-liste.txt");
            d.Compile(lexique, &classement, &f);
        } catch (const ErreurSourceLexique& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    DefinitionsLexique d;
    ASSERT_EQ(compile("# borrowed\naffairer 151   # «affaire»\n", partagees, d), "accepted");
    const RapportDefinitions& r = d.DonneRapport();
    ASSERT_EQ(r.liste.size(), 2u);
    EXPECT_EQ(r.liste[0].lemme, "affaire");
    EXPECT_EQ(r.liste[1].lemme, "chat");
    EXPECT_EQ(r.horsListe, (std::vector<std::string>{"affairer 151"}));
    // An entry of a lexeme left out is outside the work list.
    DefinitionsLexique avecEntree;
    avecEntree.AjouteEntrees(LecteurDefinitions::Lis(
        "= affairer 151\n1 S'occuper activement à une tâche, avec empressement.\n> Il s'affaire.\n", "lot.txt"));
    EXPECT_EQ(compile("affairer 151\n", partagees, avecEntree),
              "lot.txt:1: \"affairer\" 151 is outside the work list (the first 1500 lexemes by frequency)");
    struct Cas {
        std::string ligne;
        const FrequencesLexique* f;
        std::string message;
    };
    const Cas cas[] = {
        {"affairer 151\n", &propre,
         "hors-liste.txt:1: \"affairer\" 151 has the listed form \"affair\u00e9\" that no other lexeme shares: its "
         "rank is its own"},
        {"\naffairer 45\n", &partagees, "hors-liste.txt:2: \"affairer\" 45 names no lexeme of the lexicon"},
        {"affairer 151\naffairer 151\n", &partagees, "hors-liste.txt:2: \"affairer\" 151 is given twice"},
        {"affairer\n", &partagees, "hors-liste.txt:1: a line is \"LEMMA CATEGORY\""},
        {"affairer 151 f\n", &partagees, "hors-liste.txt:1: a line is \"LEMMA CATEGORY\""},
        {"affairer 68\n", &partagees, "hors-liste.txt:1: the category \"68\" is none of 45, 151, 51 and 35"},
        {"aimer 151\n", &partagees, "hors-liste.txt:1: \"aimer\" 151 is not among the lexemes the work list reaches"},
    };
    for (const Cas& k : cas) {
        DefinitionsLexique e;
        EXPECT_EQ(compile(k.ligne, *k.f, e), k.message) << k.ligne;
    }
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
    // Every entry of the definitions of our own reads back as the compiler
    // coded it, and its tree is built.
    const DefinitionsLexique& d = c.compilateur.DonneDefinitions();
    EXPECT_EQ(d.DonneTextes().size(), d.DonneEntrees().size());
    c.VerifieDefinitions();
    // The build's data folder holds the same file.
    const std::string donnees = VariableOu("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST);
    if (!donnees.empty() && std::ifstream(donnees + "/Le Carnet Vobel.psi").good()) {
        EXPECT_EQ(LisFichier(donnees + "/Le Carnet Vobel.psi"), c.emetteur->DonneCarnet());
        // With the thesaurus, the same analogy index; without, none.
        if (!DossierThesaurus().empty())
            EXPECT_EQ(LisFichier(donnees + "/Zaduzodu.07.psi"), c.emetteur->DonneIndexSynonymes().DonneOctets());
        else
            EXPECT_FALSE(std::ifstream(donnees + "/Zaduzodu.07.psi").good());
    }
}

}  // namespace

namespace {

// A thesaurus over the small dictionary: a noun headword with a verb sense
// (not its category), a sense of every category, a word with a no-break
// space after it, the headword among its words, a repeated word, an empty
// word, a word Mac Roman cannot write; a verb headword; a headword the
// lexicon lacks; a sense whose label gives no category.
const std::string kThesaurus =
    "UTF-8\n"
    "chat|3\n"
    "(Nom)|minet\u00A0|acteur|chat|acteur| |m\u00E8tre\n"
    "(Verbe)|aimer\n"
    "(?)|pomme de terre|\u015B\n"
    "aimer|1\n"
    "(Nom Verbe)|manger|ch\u00E9rir\n"
    "inconnu|1\n"
    "(Nom)|chat\n"
    "manger|1\n"
    "(Interjection)|miam\n";

std::vector<std::pair<std::string, int32_t>> Mots(const SensSyn& s)
{
    std::vector<std::pair<std::string, int32_t>> mots;
    for (int32_t i = 0; i < s.nbGroupes; ++i) {
        EXPECT_EQ(s.groupes[i].nbMots, 1);
        EXPECT_EQ(s.groupes[i].contexte, nullptr);
        EXPECT_EQ(s.groupes[i].separateur, i + 1 < s.nbGroupes ? ',' : 'F');
        mots.emplace_back(s.groupes[i].mots[0].mot, s.groupes[i].mots[0].noMot);
    }
    return mots;
}

}  // namespace

TEST(CarnetCompileTest, TheThesaurusSynonymsOfEachHeadwordLexeme)
{
    CarnetCompile c(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", false, &kThesaurus);
    ASSERT_TRUE(c.lecteur.EstOuvert());
    const int32_t chat = c.Numero("chat", 45);
    ArbreSyn* arbre = c.lecteur.LisArbreSynonymes(chat, kSousSorteSynonymes);
    ASSERT_NE(arbre, nullptr);
    EXPECT_EQ(arbre->nbMarques, 0);
    ASSERT_EQ(arbre->nbGroupes, 1);
    EXPECT_EQ(arbre->groupes[0].titre, nullptr);
    ASSERT_EQ(arbre->groupes[0].nbSens, 2);  // the verb sense is not the noun's
    for (int32_t i = 0; i < 2; ++i) {
        const SensSyn& s = arbre->groupes[0].sens[i];
        EXPECT_EQ(s.relation, 0);
        EXPECT_EQ(s.glose, nullptr);
        EXPECT_EQ(s.nbMarques, 0);
        EXPECT_EQ(s.nbSousSens, 0);
    }
    using Paires = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(Mots(arbre->groupes[0].sens[0]),
              (Paires{{"minet", 0}, {"acteur", c.Numero("acteur", 45)}, {MR(U"mètre"), c.Numero(MR(U"mètre"), 45)}}));
    EXPECT_EQ(Mots(arbre->groupes[0].sens[1]), (Paires{{"pomme de terre", 0}}));
    // A verb: its noun-and-verb sense, «manger» the one verb of that form.
    ArbreSyn* aimer = c.lecteur.LisArbreSynonymes(c.Numero("aimer", 151), kSousSorteSynonymes);
    ASSERT_NE(aimer, nullptr);
    EXPECT_EQ(Mots(aimer->groupes[0].sens[0]), (Paires{{"manger", c.Numero("manger", 151)}, {MR(U"chérir"), 0}}));
    // No part: a sense without a category of the lexicon; no antonyms at all.
    EXPECT_EQ(c.lecteur.LisArbreSynonymes(c.Numero("manger", 151), kSousSorteSynonymes), nullptr);
    EXPECT_EQ(c.lecteur.LisArbreSynonymes(chat, kSousSorteAntonymes), nullptr);
    // The headword is still read.
    EXPECT_EQ(c.Lis(c.Lexeme("chat", 45)).texte, "chat");

    const RapportSynonymes& r = c.compilateur.DonneSynonymes().DonneRapport();
    EXPECT_TRUE(r.present);
    EXPECT_EQ(r.vedettes, 4);
    EXPECT_EQ(r.vedettesTrouvees, 3);
    EXPECT_EQ(r.lexemes, 2);
    EXPECT_EQ(r.sens, 3);
    EXPECT_EQ(r.sensSansCategorie, 1);
    EXPECT_EQ(r.liens, 6);
    EXPECT_EQ(r.liensNumerotes, 3);
    EXPECT_EQ(r.locutions, 1);
    EXPECT_EQ(r.videsOmis, 1);
    EXPECT_EQ(r.repetesOmis, 1);
    EXPECT_EQ(r.vedetteOmise, 1);
    EXPECT_EQ(r.macRomanOmis, 1);
    EXPECT_NE(c.compilateur.DonneRapport().Texte().find("synonyms (mythes-fr 1:7.5.0-1, thes_fr.dat):\n  headwords: 4"),
              std::string::npos);
    // The notice beside the data; the same input gives the same bytes.
    EXPECT_TRUE(std::ifstream(c.dossier + "/Zaduzodu.mythes.notice").good());
    CarnetCompile d(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", false, &kThesaurus);
    EXPECT_EQ(c.emetteur->DonneCarnet(), d.emetteur->DonneCarnet());
    // Without a thesaurus: no part, no notice, the report says why.
    CarnetCompile sans(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic");
    EXPECT_EQ(sans.lecteur.LisArbreSynonymes(sans.Numero("chat", 45), kSousSorteSynonymes), nullptr);
    EXPECT_FALSE(std::ifstream(sans.dossier + "/Zaduzodu.mythes.notice").good());
    EXPECT_NE(sans.compilateur.DonneRapport().Texte().find("thes_fr.dat): none (no thesaurus folder given)"),
              std::string::npos);
}

TEST(CarnetCompileTest, AHeadwordGivenTwiceKeepsBothSenses)
{
    const std::string thesaurus = "UTF-8\nchat|1\n(Nom)|acteur\nchat|1\n(Nom)|minet\n";
    CarnetCompile c(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", false, &thesaurus);
    ArbreSyn* arbre = c.lecteur.LisArbreSynonymes(c.Numero("chat", 45), kSousSorteSynonymes);
    ASSERT_NE(arbre, nullptr);
    ASSERT_EQ(arbre->groupes[0].nbSens, 2);
    EXPECT_STREQ(arbre->groupes[0].sens[0].groupes[0].mots[0].mot, "acteur");
    EXPECT_STREQ(arbre->groupes[0].sens[1].groupes[0].mots[0].mot, "minet");
    const RapportSynonymes& r = c.compilateur.DonneSynonymes().DonneRapport();
    EXPECT_EQ(r.lexemes, 1);
    EXPECT_EQ(r.sens, 2);
    EXPECT_EQ(r.liens, 2);
}

TEST(LecteurThesaurusTest, MalformedFilesStopWithTheLine)
{
    struct Cas {
        const char* texte;
        const char* erreur;
    };
    const Cas cas[] = {
        {"", "essai.dat:1: the first line must name the encoding UTF-8"},
        {"ISO8859-1\nchat|1\n(Nom)|matou\n", "essai.dat:1: the first line must name the encoding UTF-8"},
        {"UTF-8\nchat\n(Nom)|matou\n", "essai.dat:2: a headword line \"word|count\" is expected"},
        {"UTF-8\nchat|x\n", "essai.dat:2: a headword line \"word|count\" is expected"},
        {"UTF-8\nchat|2\n(Nom)|matou\n", "essai.dat:3: the file ends before the 2 sense lines of \"chat\""},
        {"UTF-8\nchat|2\n(Nom)|matou\nchien|1\n(Nom)|toutou\n",
         "essai.dat:4: a sense line \"(labels)|word|...\" is expected (\"chat\" announces 2)"},
        {"UTF-8\nchat|1\n(Nom)|matou\n(Nom)|minet\n", "essai.dat:4: a sense line where a headword line is expected"},
        {"UTF-8\nchat|1\nNom|matou\n", "essai.dat:3: a sense line \"(labels)|word|...\" is expected"},
        {"UTF-8\nchat|1\n(Nom)|ma\xC3tou\n", "essai.dat:3: invalid UTF-8"},
    };
    for (const Cas& k : cas) {
        LecteurThesaurus l;
        try {
            l.Lis(k.texte, "essai.dat");
            ADD_FAILURE() << "accepted: " << k.texte;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_EQ(std::string(e.what()).rfind(k.erreur, 0), 0u) << e.what();
        }
    }
    // A malformed thesaurus stops the compiler before anything is written.
    CompilateurLexique compilateur;
    EXPECT_THROW(compilateur.DonneSynonymes().Lis("UTF-8\nchat|2\n(Nom)|matou\n", "essai.dat"), ErreurSourceLexique);
}

TEST(LecteurThesaurusTest, WellFormedFileAsWritten)
{
    LecteurThesaurus l;
    l.Lis("UTF-8\r\nchat|2\r\n(Adjectif Nom)|matou|minet \r\n(?)|f\u00E9lin\r\nz\u00E8bre|0\r\n", "essai.dat");
    ASSERT_EQ(l.DonneEntrees().size(), 2u);
    const EntreeThesaurus& chat = l.DonneEntrees()[0];
    EXPECT_EQ(chat.mot, "chat");
    EXPECT_EQ(chat.ligne, 2);
    ASSERT_EQ(chat.sens.size(), 2u);
    EXPECT_EQ(chat.sens[0].etiquettes, (std::vector<std::string>{"Adjectif", "Nom"}));
    EXPECT_EQ(chat.sens[0].mots, (std::vector<std::string>{"matou", "minet "}));
    EXPECT_EQ(chat.sens[1].ligne, 4);
    bool tout = false;
    EXPECT_EQ(SynonymesLexique::CategoriesEtiquettes(chat.sens[0].etiquettes, tout), (std::vector<int16_t>{51, 45}));
    EXPECT_FALSE(tout);
    EXPECT_TRUE(SynonymesLexique::CategoriesEtiquettes(chat.sens[1].etiquettes, tout).empty());
    EXPECT_TRUE(tout);
    EXPECT_TRUE(SynonymesLexique::CategoriesEtiquettes({"Interjection", "Pronom"}, tout).empty());
    EXPECT_FALSE(tout);
    EXPECT_EQ(SynonymesLexique::CategoriesEtiquettes({"Verbe", "Adverbe", "Verbe"}, tout),
              (std::vector<int16_t>{151, 35}));
    EXPECT_TRUE(l.DonneEntrees()[1].sens.empty());
}
