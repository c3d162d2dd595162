// The definitions of ours through the product: every entry of the source
// files, coded by the lexicon compiler, read back from the compiled
// definitions file by the word readings, converted into its "def" article
// and given by the query interface.

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/generateur/DefinitionsLexique.h"
#include "engine/lexicon/generateur/LecteurDefinitions.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesMotsDefinitionsMot.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::BienForme;
using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;

// The entries of every source file of the folder, in file order.
std::vector<EntreeDefinitions> EntreesSources()
{
    std::vector<std::string> fichiers;
    if (DIR* d = opendir(ELVORIN_DEFINITIONS_SOURCES)) {
        while (dirent* e = readdir(d)) {
            const std::string nom = e->d_name;
            if (nom.rfind("lot-", 0) == 0 && nom.size() > 4 && nom.substr(nom.size() - 4) == ".txt")
                fichiers.push_back(nom);
        }
        closedir(d);
    }
    std::sort(fichiers.begin(), fichiers.end());
    std::vector<EntreeDefinitions> entrees;
    for (const std::string& f : fichiers) {
        auto lot = LecteurDefinitions::LisFichier(std::string(ELVORIN_DEFINITIONS_SOURCES) + "/" + f);
        entrees.insert(entrees.end(), lot.begin(), lot.end());
    }
    return entrees;
}

int CompteSens(const EntreeDefinitions& e)
{
    return static_cast<int>(e.sens.size());
}

std::size_t Compte(const std::string& texte, const std::string& motif)
{
    std::size_t n = 0;
    for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
    return n;
}

class DefinitionsReel : public lexique_reel::EssaiArticles {
protected:
    // The reading of the entry's lexeme among the readings of its lemma (its
    // lemma, since the form may be another lexeme's too, as «fois» a plural
    // of «foi»; its category, and its gender when the entry gives one); null
    // when none. A verb used only in the pronominal form is an entry of its
    // infinitive («souvenir») whose reading gives the lemma with its pronoun
    // («se souvenir», «s’enfuir»).
    std::unique_ptr<MotResultat> Lecture(const EntreeDefinitions& e)
    {
        std::unique_ptr<MotResultat> trouve;
        const UniChaine lemme(e.lemme.c_str(), UniChaine::kCodageMacRoman);
        for (MotResultat* r : monInterface.DonneListeFormes(lemme, nullptr, nullptr, true, false)) {
            char canonique[Mot::kTailleTamponTexte];
            canonique[0] = 0;
            const char* forme = r->leMot != nullptr ? r->leMot->DonneFormeCanonique(0, canonique) : nullptr;
            const bool lemme = forme != nullptr &&
                               (e.lemme == forme ||
                                (e.categorie == 151 && (("se " + e.lemme) == forme || ("s\xD5" + e.lemme) == forme)));
            const bool bon = trouve == nullptr && lemme && r->leMot->DonneCategorie() == e.categorie &&
                             (e.genre == 0 || r->leMot->DonneGenreLexie() == (e.genre == 1 ? 21 : 22));
            if (bon)
                trouve.reset(r);
            else
                delete r;
        }
        return trouve;
    }
};

// Each entry reads back as the compiler coded it, byte for byte, and its
// "def" article is well formed and counts its senses.
TEST_F(DefinitionsReel, EveryEntryReadsBackAsCodedAndItsArticleCountsItsSenses)
{
    const std::vector<EntreeDefinitions> entrees = EntreesSources();
    ASSERT_GE(entrees.size(), 250u) << "the source files were not read";
    XMLConvertisseurDefinitions convertisseur(nullptr, false, false);
    int lues = 0;
    for (const EntreeDefinitions& e : entrees) {
        SCOPED_TRACE(e.fichier + ":" + std::to_string(e.ligne));
        auto r = Lecture(e);
        ASSERT_NE(r, nullptr) << "no reading of the entry's lexeme";
        bool indicateur = true;
        EXPECT_EQ(r->leMot->DonneDefinitionsCodees(&indicateur), DefinitionsLexique::CodeEntree(e));
        int32_t longueur = -1;
        EXPECT_NE(r->leMot->DonneTexteDefinition(&longueur), nullptr);
        EXPECT_GT(longueur, 0);
        const UniChaine vedette(e.lemme.c_str(), UniChaine::kCodageMacRoman);
        const auto g = convertisseur.ConvertisDefinitions(r->leMot, vedette, &monInterface, nullptr, nullptr);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->monNbDefinitions, CompteSens(e));
        const std::string def = Utf8(g->GenereDefinitions(2));
        EXPECT_TRUE(BienForme(def)) << def;
        EXPECT_EQ(Compte(def, "<definition>"), static_cast<std::size_t>(CompteSens(e))) << def;
        ++lues;
    }
    EXPECT_EQ(lues, static_cast<int>(entrees.size()));
}

// The query interface's article of a defined noun and verb: its senses, the
// first definition and its example; a word outside the list has none.
TEST_F(DefinitionsReel, TheArticlesOfMaisonAndPrendre)
{
    const std::vector<EntreeDefinitions> entrees = EntreesSources();
    for (const auto& [mot, categorie] : {std::pair<const char*, int>{"maison", 45}, {"prendre", 151}}) {
        SCOPED_TRACE(mot);
        const auto source = std::find_if(entrees.begin(), entrees.end(), [&](const EntreeDefinitions& e) {
            return e.lemme == mot && e.categorie == categorie;
        });
        ASSERT_NE(source, entrees.end());
        ASSERT_GE(source->sens.size(), 2u);
        auto r = Lecture(*source);
        ASSERT_NE(r, nullptr);
        int nb = -1;
        bool variante = false;
        UniChaine texte = U(mot);
        const std::string xml = Utf8(monInterface.GenereArticleDefinitions(texte, &nb, &variante, r.get()));
        EXPECT_TRUE(BienForme(xml)) << xml;
        EXPECT_EQ(nb, CompteSens(*source));
        const std::string premiere = Utf8(UniChaine(source->sens[0].definition.c_str(), UniChaine::kCodageMacRoman));
        const std::string exemple = Utf8(UniChaine(source->sens[0].exemple.c_str(), UniChaine::kCodageMacRoman));
        EXPECT_NE(xml.find(premiere), std::string::npos) << xml;
        EXPECT_NE(xml.find("<exemple>" + exemple + "</exemple>"), std::string::npos) << xml;
    }
    // «girafe» is outside the list: no definition.
    auto girafe = Cherche("girafe");
    ASSERT_NE(girafe, nullptr);
    int nb = -1;
    bool variante = false;
    UniChaine texte = U("girafe");
    monInterface.GenereArticleDefinitions(texte, &nb, &variante, girafe.get());
    EXPECT_EQ(nb, 0);
}

// A verb used only in the pronominal form: the article of «souvenir» gives
// the verb «se souvenir» with its sense and example, and the noun's reading
// keeps the noun's own senses.
TEST_F(DefinitionsReel, TheArticleOfSouvenirShowsThePronominalVerb)
{
    const std::vector<EntreeDefinitions> entrees = EntreesSources();
    for (const int categorie : {151, 45}) {
        SCOPED_TRACE(categorie);
        const auto source = std::find_if(entrees.begin(), entrees.end(), [&](const EntreeDefinitions& e) {
            return e.lemme == "souvenir" && e.categorie == categorie;
        });
        ASSERT_NE(source, entrees.end());
        auto r = Lecture(*source);
        ASSERT_NE(r, nullptr);
        char canonique[Mot::kTailleTamponTexte];
        canonique[0] = 0;
        const char* forme = r->leMot->DonneFormeCanonique(0, canonique);
        ASSERT_NE(forme, nullptr);
        EXPECT_EQ(std::string(forme), categorie == 151 ? "se souvenir" : "souvenir");
        int nb = -1;
        bool variante = false;
        UniChaine texte = U("souvenir");
        const std::string xml = Utf8(monInterface.GenereArticleDefinitions(texte, &nb, &variante, r.get()));
        EXPECT_TRUE(BienForme(xml)) << xml;
        EXPECT_EQ(nb, CompteSens(*source));
        for (const SensDefinition& s : source->sens) {
            const std::string d = Utf8(UniChaine(s.definition.c_str(), UniChaine::kCodageMacRoman));
            const std::string x = Utf8(UniChaine(s.exemple.c_str(), UniChaine::kCodageMacRoman));
            EXPECT_NE(xml.find(d), std::string::npos) << xml;
            EXPECT_NE(xml.find("<exemple>" + x + "</exemple>"), std::string::npos) << xml;
        }
        if (categorie == 151) {
            EXPECT_NE(xml.find(">se souvenir</formecanonique>"), std::string::npos) << xml;
            // None of the noun's senses.
            const auto nom = std::find_if(entrees.begin(), entrees.end(), [&](const EntreeDefinitions& e) {
                return e.lemme == "souvenir" && e.categorie == 45;
            });
            ASSERT_NE(nom, entrees.end());
            for (const SensDefinition& s : nom->sens)
                EXPECT_EQ(xml.find(Utf8(UniChaine(s.exemple.c_str(), UniChaine::kCodageMacRoman))), std::string::npos)
                    << xml;
        }
    }
}

// A frequent word with definitions of ours holds; a frequent one outside the
// list does not.
TEST_F(DefinitionsReel, MaisonIsAFrequentWordWithDefinitions)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison, nullptr);
    EXPECT_TRUE(monInterface.EstMotFrequentAvecDefinitions(*maison));
    auto girafe = Cherche("girafe");
    ASSERT_NE(girafe, nullptr);
    EXPECT_FALSE(monInterface.EstMotFrequentAvecDefinitions(*girafe));
}

// The word services the definitions reader asks, over real readings: a
// case each answers and one it refuses. (Each lookup starts a new analysis:
// a reading is used before the next lookup.)
TEST_F(DefinitionsReel, TheWordServicesOverRealReadings)
{
    ServicesMotsDefinitionsMot services;
    char forme[64];
    {
        auto maison = Cherche("maison");
        ASSERT_TRUE(maison != nullptr && maison->leMot != nullptr);
        Mot* m = maison->leMot;
        // A headword has its own entry; no word has none.
        EXPECT_EQ(services.DonneMarqueLexie(m), 0);
        EXPECT_EQ(services.DonneMarqueLexie(nullptr), 1);
        EXPECT_EQ(services.DonneNoLexie(m), m->DonneNoLexie());
        EXPECT_EQ(services.DonneClasseMorpho(m), 8);
        EXPECT_FALSE(services.EstVerbe(m));
        EXPECT_EQ(services.DonneGenreLexie(m), 22);
        EXPECT_TRUE(services.EstNomOuAdjectifVariable(m));
        EXPECT_EQ(services.DonneFormeCanonique(m, forme, sizeof forme), 6);
        EXPECT_STREQ(forme, "maison");
        EXPECT_EQ(services.DonneFormeFlechie(m, 2, 2, forme, sizeof forme), 7);
        EXPECT_STREQ(forme, "maisons");
        // A gender outside 1 and 2: none; a buffer too small: cut, never
        // written past.
        EXPECT_EQ(services.DonneFormeFlechie(m, 3, 1, forme, sizeof forme), 0);
        EXPECT_STREQ(forme, "");
        char petit[4];
        EXPECT_EQ(services.DonneFormeFlechie(m, 2, 2, petit, sizeof petit), 3);
        EXPECT_STREQ(petit, "mai");
        EXPECT_EQ(services.DonneFormeVerbale(m, 44, 1, 1, forme, sizeof forme), 0) << "not a verb";
        EXPECT_FALSE(services.EstGentile(m->DonneLexieLecture()));
        EXPECT_FALSE(services.EstGentile(nullptr));
    }
    {
        auto prendre = Cherche("prendre");
        ASSERT_TRUE(prendre != nullptr && prendre->leMot != nullptr);
        Mot* p = prendre->leMot;
        EXPECT_EQ(services.DonneClasseMorpho(p), 6);
        EXPECT_TRUE(services.EstVerbe(p));
        EXPECT_FALSE(services.EstNomOuAdjectifVariable(p));
        EXPECT_EQ(services.DonneFormeVerbale(p, 0, 0, 0, forme, sizeof forme), 6);
        EXPECT_STREQ(forme, "prends");
        EXPECT_EQ(services.DonneFormeVerbale(p, 44, 0, 0, forme, sizeof forme), 4);
        EXPECT_STREQ(forme, "pris");
        // The participle in the gender and number asked for.
        EXPECT_EQ(services.DonneFormeVerbale(p, 44, 2, 2, forme, sizeof forme), 6);
        EXPECT_STREQ(forme, "prises");
        EXPECT_EQ(services.DonneFormeVerbale(p, 47, 0, 0, forme, sizeof forme), 6);
        EXPECT_STREQ(forme, "prises");
        EXPECT_EQ(services.DonneFormeVerbale(p, 51, 1, 1, forme, sizeof forme), 0) << "no such form";
    }
    {
        // «parisien» names the inhabitants of a place.
        auto parisien = Cherche("parisien");
        ASSERT_TRUE(parisien != nullptr && parisien->leMot != nullptr);
        EXPECT_TRUE(services.EstGentile(parisien->leMot->DonneLexieLecture()));
    }
    // The analyser's definitions reader; none without an analyser.
    EXPECT_NE(services.DonneHacheDef(monInterface.DonneAnalex()), nullptr);
    EXPECT_EQ(services.DonneHacheDef(nullptr), nullptr);
    EXPECT_NE(services.DonneMotSubstitut(monInterface.DonneAnalex(), nullptr), nullptr);
    EXPECT_EQ(services.DonneMotSubstitut(nullptr, nullptr), nullptr);
}

}  // namespace
