// Single forms analysed on the lexicon compiled from the real dictionary:
// exact and spelling lookups, the elided word and the function word cut from
// a form, the choice of one reading by criterion, pattern searches, word
// sequences, spellings, and the fixed readings built from their sources.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/SourcesMotsEternels.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/TableMotsEternels.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class AnalexFormeReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { analex = essai_reel::OuvreAnalexReel(true); }
    static void TearDownTestSuite() { analex.reset(); }
    void SetUp() override
    {
        if (!analex) GTEST_FAIL() << "no compiled lexicon";
    }

    static std::vector<Mot*> Retenues(Liste* liste)
    {
        std::vector<Mot*> v;
        if (liste == nullptr) return v;
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            auto* m = static_cast<Mot*>(c->donnee);
            if (m != nullptr && m->EstRetenu()) v.push_back(m);
        }
        return v;
    }
    static std::vector<Mot*> Exacte(const std::string& forme, int client = 6)
    {
        return Retenues(analex->AnalyseForme(forme.data(), static_cast<int>(forme.size()), true, false, true, true,
                                             false, true, client, nullptr, nullptr, 0));
    }
    static std::vector<Mot*> Orthographe(const std::string& forme)
    {
        return Retenues(analex->AnalyseForme(forme.data(), static_cast<int>(forme.size()), true, true, true, true,
                                             false, true, 6, nullptr, nullptr, 0));
    }
    static Mot* DeCategorie(const std::vector<Mot*>& v, uint16_t categorie, const char* forme = nullptr)
    {
        for (Mot* m : v)
            if (m->DonneCategorie() == categorie && (forme == nullptr || std::string(m->DonneForme()) == forme))
                return m;
        return nullptr;
    }

    static std::unique_ptr<Analex> analex;
};

std::unique_ptr<Analex> AnalexFormeReel::analex;

TEST_F(AnalexFormeReel, ExactLookupOfCommonForms)
{
    struct Cas {
        const char* forme;
        uint16_t categorie;
    };
    for (const Cas& c : std::vector<Cas>{{"chat", 45},
                                         {"chats", 45},
                                         {"maison", 45},
                                         {"grand", 51},
                                         {"rapidement", 35},
                                         {"le", 53},
                                         {"sous", 4},
                                         {"mange", 151},
                                         {"fichier", 45}}) {
        const std::vector<Mot*> v = Exacte(c.forme);
        ASSERT_FALSE(v.empty()) << c.forme;
        Mot* m = DeCategorie(v, c.categorie);
        ASSERT_NE(m, nullptr) << c.forme << " " << c.categorie;
        EXPECT_EQ(m->DonneEcart(), 0) << c.forme;
        EXPECT_EQ(m->DonneDebut(), 0);
        EXPECT_EQ(m->DonneFin(), 1);
    }
    EXPECT_TRUE(Exacte("xqzvwk").empty());
    EXPECT_TRUE(Exacte("").empty());
    // The analysis leaves the scanning state as it found it.
    EXPECT_EQ(analex->DonneProfondeurSauvegardes(), 0);
    EXPECT_EQ(analex->DonneEtat(), 4);
}

// The entries the lexicon writes with capitals are read from a form
// written so: the exact lookup walks the folded form and then the form with
// its capitals, a form in capitals only with its first letter alone a
// capital too. A lower-case form gets no reading of them.
TEST_F(AnalexFormeReel, ExactLookupFindsTheEntriesWrittenWithCapitals)
{
    struct Cas {
        const char* forme;
        const char* lexie;  // the form of the proper noun's own entry
        bool nomCommun;     // a common noun of the folded form is read too
    };
    for (const Cas& c : std::vector<Cas>{{"Paris", "Paris", true},
                                         {"Maroc", "Maroc", false},
                                         {"France", "France", false},
                                         {"MAROC", "Maroc", false},
                                         {"PARIS", "Paris", true}}) {
        // Each lookup empties the pool: what is compared is read at once.
        const Mot* entree = DeCategorie(Exacte(c.lexie), 68);
        ASSERT_NE(entree, nullptr) << c.lexie;
        const int32_t lexie = entree->DonneNoLexie();
        const std::vector<Mot*> v = Exacte(c.forme);
        Mot* propre = DeCategorie(v, 68);
        ASSERT_NE(propre, nullptr) << c.forme;
        // The reading keeps the text as written; its lexeme is the entry's.
        EXPECT_STREQ(propre->DonneForme(), c.forme);
        EXPECT_EQ(propre->DonneEcart(), 0) << c.forme;
        EXPECT_EQ(propre->DonneNoLexie(), lexie) << c.forme;
        EXPECT_EQ(DeCategorie(v, 45) != nullptr, c.nomCommun) << c.forme;
    }
    // Written in lower case, the form is the common noun's alone.
    for (const char* forme : {"paris", "maroc"}) {
        const std::vector<Mot*> v = Exacte(forme);
        EXPECT_EQ(DeCategorie(v, 68), nullptr) << forme;
    }
    ASSERT_NE(DeCategorie(Exacte("paris"), 45), nullptr);
    // Nothing of a capitalised text the lexicon does not hold.
    EXPECT_TRUE(Exacte("Xqzvwk").empty());
    EXPECT_EQ(analex->DonneProfondeurSauvegardes(), 0);
}

// The data of our own: punctuation signs are exact readings of their
// category, and the homophone words carry the trait that calls their rows
// (the name of the letter a is the known lexeme 371 of the "a"/"à" row).
TEST_F(AnalexFormeReel, PunctuationSignsAndTraitsOfOurOwnData)
{
    const struct {
        const char* signe;
        uint16_t categorie;
        uint16_t trait;  // 0: none checked
    } signes[] = {{".", 180, 0},    {",", 184, 0},    {";", 187, 0},       {":", 185, 0},
                  {"?", 180, 1233}, {"!", 180, 1232}, {"\xC9", 180, 1234}, {"(", 179, 0},
                  {")", 179, 0},    {"\xC7", 176, 0}, {"\xC8", 176, 0}};
    for (const auto& s : signes) {
        const std::vector<Mot*> v = Exacte(s.signe);
        Mot* m = DeCategorie(v, s.categorie);
        ASSERT_NE(m, nullptr) << s.signe;
        EXPECT_EQ(m->DonneEcart(), 0) << s.signe;
        if (s.trait != 0) {
            EXPECT_TRUE(m->ATrait(s.trait)) << s.signe;
        }
    }
    EXPECT_FALSE(DeCategorie(Exacte("."), 180)->ATrait(1233));
    // The ellipsis is a point (180) with its trait, not an inverted mark.
    EXPECT_EQ(DeCategorie(Exacte("\xC9"), 183), nullptr);
    EXPECT_FALSE(DeCategorie(Exacte("."), 180)->ATrait(1234));

    const struct {
        const char* forme;
        uint16_t categorie;
        bool homophone;
    } mots[] = {{"\x88", 5, true},   {"a", 45, true},     {"a", 151, true},  {"son", 53, true},   {"et", 157, true},
                {"l\x88", 35, true}, {"soir", 45, false}, {"mai", 45, true}, {"plus", 35, false}, {"vie", 45, true}};
    for (const auto& w : mots) {
        Mot* m = DeCategorie(Exacte(w.forme), w.categorie);
        ASSERT_NE(m, nullptr) << w.forme;
        EXPECT_EQ(m->ATrait(1425), w.homophone) << w.forme << " " << w.categorie;
    }
    // A month keeps its semantic trait beside the homophone trait.
    EXPECT_TRUE(DeCategorie(Exacte("mai"), 45)->ATraitSemantique(1711));
    // An adverb given a trait keeps the trait the reader gives a bare adverb.
    EXPECT_TRUE(DeCategorie(Exacte("l\x88"), 35)->ATrait(1103));
    Mot* lettre = DeCategorie(Exacte("a"), 45);
    EXPECT_EQ(DonneTableLexiesConnues()[371], lettre->DonneNoLexie());
}

TEST_F(AnalexFormeReel, SpellingLookupCorrectsAndCutsElisionsAndFunctionWords)
{
    const std::vector<Mot*> fautes = Orthographe("maisson");
    Mot* maison = DeCategorie(fautes, 45, "maison");
    ASSERT_NE(maison, nullptr);
    EXPECT_GT(maison->DonneEcart(), 0);

    // l + apostrophe + noun: the article is cut as a prefix.
    const std::vector<Mot*> avion = Orthographe("l'avion");
    Mot* nom = DeCategorie(avion, 45, "avion");
    ASSERT_NE(nom, nullptr);
    ASSERT_NE(nom->DonneComplementForme(), nullptr);
    EXPECT_EQ(std::string(nom->DonneComplementForme()), "l'");

    // A final " du" is cut as a function word of kind 2.
    const std::vector<Mot*> parler = Orthographe("parler du");
    Mot* verbe = DeCategorie(parler, 151, "parler");
    ASSERT_NE(verbe, nullptr);
    ASSERT_NE(verbe->DonneInsertion(), nullptr);
    EXPECT_EQ(std::string(verbe->DonneInsertion()), "du");
}

// A corrected verb reading carries the form the verb makes, never the text
// as written; a word that only lacks its accents gets the accented word.
TEST_F(AnalexFormeReel, CorrectedVerbReadingsCarryTheirOwnForm)
{
    for (const char* faute : {"\x8F"
                              "tape",
                              "r\x8F"
                              "seau",
                              "enfents",
                              "rapport\x8F"
                              "s",
                              "chantaitt"})
        for (Mot* m : Orthographe(faute))
            if (m->DonneEcart() > 0 && m->DonneCategorie() == 151) {
                EXPECT_STRNE(m->DonneForme(), faute) << faute;
            }
}

// A noun or adjective kept as a stem and a model is read only in the forms
// its own model makes: an ending the analysis marks as faulty («-eure» after
// «-eur», «-ele» after «-el», «-alle», «-iene», «-ete», «-als» after «-al»,
// a plural «s» on an invariable proper noun) gives no reading; the lexeme's
// own forms still do, and the spelling lookup proposes them.
TEST_F(AnalexFormeReel, OnlyTheFormsOfTheLexemesOwnModelAreRead)
{
    const auto nominale = [](const std::vector<Mot*>& v) {
        for (Mot* m : v)
            if (m->DonneCategorie() >= 42 && m->DonneCategorie() <= 150) return true;
        return false;
    };
    for (const std::string faute :
         {"lecteure", "moniteures", "éditeure"_mr, "virtueles", "traditionneles", "octalle", "décimalles"_mr,
          "abdominalle", "acadiene", "actuele", "incomplete", "Duponts", "globals", "convertisseure"})
        EXPECT_FALSE(nominale(Exacte(faute))) << faute;
    for (const std::string forme :
         {"lecteur", "lectrice", "lecteurs", "moniteurs", "virtuelles", "traditionnelles", "octale", "décimales"_mr,
          "abdominale", "acadienne", "actuelle", "incomplète"_mr, "principaux", "globaux", "finals"})
        EXPECT_TRUE(nominale(Exacte(forme))) << forme;
    for (const auto& [faute, mot] : std::vector<std::pair<std::string, std::string>>{
             {"actuele", "actuelle"}, {"octalle", "octale"}, {"acadiene", "acadienne"}}) {
        const std::vector<Mot*> p = Orthographe(faute);
        EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](Mot* m) { return mot == m->DonneForme(); })) << faute;
    }
}

// The spelling lookup's first proposal for misspellings of one edit: the
// closest correction first (an accent, a doubled or silent letter, endings
// that sound alike, swapped letters, then any other letter), an accent-only
// correction before another of the same cost, and the endings of a verb or
// of a noun kept as a stem and a model corrected like its stem.
TEST_F(AnalexFormeReel, SpellingProposalsComeClosestFirst)
{
    const std::pair<const char*, const char*> cas[] = {
        {"tres", "très"_mr},               // an accent
        {"ètape"_mr, "étape"_mr},          // an accent, not «tape»
        {"rèseau"_mr, "réseau"_mr},        // not «réseaute»
        {"rapportès"_mr, "rapportés"_mr},  // the accent changed, not dropped
        {"effectuees", "effectuées"_mr},   // an accent before a dropped letter
        {"reserve", "réserve"_mr},         // an accent before a doubled letter
        {"enfents", "enfants"},            // sounds alike, not «enfante»
        {"sommte", "sommet"},              // swapped letters
        {"appaeils", "appareils"},         // a letter, the plural kept
        {"conseis", "conseils"},           // the same
        {"arrêterra"_mr, "arrêtera"_mr},   // a verb ending with a doubled letter
        {"chantaitt", "chantait"},         // the same at its end
        {"décoderr"_mr, "décoder"_mr},     // the same after the stem
        {"mangeon", "mangeons"},           // a silent final letter missing
        {"supposan", "supposant"},         // the same
        {"parlrons", "parlerons"},         // a letter missing inside the ending
        {"supprimre", "supprimer"},        // swapped letters in the ending
        {"trouvéess"_mr, "trouvées"_mr},   // a participle ending
        {"premiére"_mr, "première"_mr},    // a noun ending's accent
        {"lecteure", "lecteur"},           // a noun ending's silent letter
        {"actuele", "actuelle"},           // a noun ending's doubled letter
        {"acadiene", "acadienne"},         // the same
        {"octalle", "octale"},             // the same, undoubled
        {"secrett", "secret"},             // the same at the end
    };
    for (const auto& [faute, mot] : cas) {
        const std::vector<Mot*> p = Orthographe(faute);
        ASSERT_FALSE(p.empty()) << faute;
        EXPECT_STREQ(p.front()->DonneForme(), mot) << faute;
    }
}

TEST_F(AnalexFormeReel, OneReadingByCriterion)
{
    const std::vector<Mot*> chat = Exacte("chat");
    Mot* nom = DeCategorie(chat, 45);
    ASSERT_NE(nom, nullptr);
    const int32_t lexie = nom->DonneNoLexie();
    Mot* m = analex->DonneMot("chat", 4, lexie, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DonneNoLexie(), lexie);
    // A lexeme number that no reading has: nothing.
    EXPECT_EQ(analex->DonneMot("chat", 4, 123456789, 1), nullptr);
    EXPECT_EQ(analex->DonneMot("chat", 4, lexie, 0), nullptr);
    EXPECT_EQ(analex->DonneMot("", 0, lexie, 1), nullptr);

    Analex::ArgumentDonneMot argument;
    argument.noLexie = lexie;
    argument.categorie = 45;
    m = analex->DonneMot("chat", 4, 2, &argument, 6, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DonneCategorie(), 45);
    argument.categorie = 51;
    // No reading of that category: the last one of the lexeme.
    m = analex->DonneMot("chat", 4, 2, &argument, 6, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DonneNoLexie(), lexie);

    Analex::ArgumentDonneMot categorie;
    categorie.categorie = 51;
    m = analex->DonneMot("grand", 5, 5, &categorie, 6, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DonneCategorie(), 51);
    categorie.categorie = 200;
    EXPECT_EQ(analex->DonneMot("grand", 5, 5, &categorie, 6, nullptr), nullptr);
}

// Through the readings' interface, criterion 5 takes the category for its
// argument.
TEST_F(AnalexFormeReel, TheCategoryCriterionThroughTheReadingsInterface)
{
    ServicesAnalex& services = *analex;
    Mot* m = services.DonneMot("grand", 5, 51, 5);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DonneCategorie(), 51);
    m = services.DonneMot("grand", 5, 45, 5);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DonneCategorie(), 45);
    EXPECT_EQ(services.DonneMot("grand", 5, 200, 5), nullptr);
}

TEST_F(AnalexFormeReel, PatternSearchKeepsAtMost500Readings)
{
    int statut = -1;
    Liste* liste =
        analex->AnalyseFormeRecherche("*tion", 5, true, false, true, false, false, false, 6, nullptr, &statut, 0, 1, 0);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(statut, 0);
    const std::vector<Mot*> v = Retenues(liste);
    EXPECT_EQ(v.size(), 500u);
    for (Mot* m : v) {
        const std::string f = m->DonneForme();
        EXPECT_TRUE(f.size() >= 4 && f.compare(f.size() - 4, 4, "tion") == 0) << f;
    }
    // A pattern that matches no entry gives an empty list. (An unclosed "["
    // is read as the bracket itself, a sign of the lexicon.)
    liste =
        analex->AnalyseFormeRecherche("[z-a]", 5, true, false, true, false, false, false, 6, nullptr, &statut, 0, 1, 0);
    EXPECT_TRUE(Retenues(liste).empty());
}

TEST_F(AnalexFormeReel, WordSequencesOfAShortText)
{
    Liste* liste = analex->AnalyseMots("le chat", -1, true, false, 6, nullptr);
    ASSERT_NE(liste, nullptr);
    bool le = false, chat = false;
    for (Mot* m : Retenues(liste)) {
        if (m->DonneDebut() == 0 && m->DonneFin() == 1 && std::string(m->DonneForme()) == "le") le = true;
        if (m->DonneDebut() == 1 && m->DonneFin() == 2 && std::string(m->DonneForme()) == "chat") chat = true;
    }
    EXPECT_TRUE(le);
    EXPECT_TRUE(chat);
}

TEST_F(AnalexFormeReel, SpellingsOfAForm)
{
    const std::vector<std::string> g = analex->DonneGraphies("cheval", 6, 6, nullptr, false);
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(g[0], "cheval");
    EXPECT_NE(std::find(g.begin(), g.end(), "chevaux"), g.end());
    EXPECT_EQ(std::count(g.begin(), g.end(), "cheval"), 1);
    EXPECT_TRUE(analex->DonneGraphies("", 0, 6, nullptr, false).empty());
}

TEST_F(AnalexFormeReel, HomographsOfAReading)
{
    const std::vector<Mot*> son = Exacte("son");
    Mot* determinant = DeCategorie(son, 53);
    ASSERT_NE(determinant, nullptr);
    Liste homographes;
    analex->DonneHomographes(determinant, nullptr, &homographes);
    const std::vector<Mot*> v = Retenues(&homographes);
    ASSERT_FALSE(v.empty());
    for (Mot* m : v) {
        EXPECT_NE(m->DonneNoLexie(), determinant->DonneNoLexie());
        EXPECT_EQ(m->DonneEcart(), 0);
    }
    EXPECT_NE(DeCategorie(v, 45, "son"), nullptr);
    // A lower-case form reaches the entry written with a capital, and the
    // capitalised one the lower-case entry.
    for (const auto& [texte, categorie, autre, forme] :
         std::vector<std::tuple<const char*, uint16_t, uint16_t, const char*>>{{"paris", 45, 68, "Paris"},
                                                                               {"Paris", 68, 45, "paris"}}) {
        Mot* m = DeCategorie(Exacte(texte), categorie);
        ASSERT_NE(m, nullptr) << texte;
        Liste liste;
        analex->DonneHomographes(m, nullptr, &liste);
        const std::vector<Mot*> h = Retenues(&liste);
        EXPECT_NE(DeCategorie(h, autre, forme), nullptr) << texte;
        // Each lexeme and category once.
        for (std::size_t i = 0; i < h.size(); ++i)
            for (std::size_t j = i + 1; j < h.size(); ++j)
                EXPECT_FALSE(h[i]->DonneNoLexie() == h[j]->DonneNoLexie() &&
                             h[i]->DonneCategorie() == h[j]->DonneCategorie())
                    << texte;
    }
}

// The grammatical words read with their fine category, their lexeme (a
// family under one lemma: the reading shares the lexeme of the form named),
// their person (4 third, 2 second, 1 first), their kind trait, their number
// and gender (1 masculine or singular, 2 feminine or plural, 3 both). A
// preposition's reading carries no inflection: «au» and «aux» answer both
// genders and numbers (their article's are given when the contraction is
// split into a preposition and an article).
TEST_F(AnalexFormeReel, GrammaticalWordsCarryTheirCategoryLemmaPersonAndKind)
{
    struct Cas {
        const char* forme;  // Mac Roman
        uint16_t categorie;
        const char* lexieDe = nullptr;  // a form whose reading of that category has the same lexeme
        uint16_t personnes = 0;         // 0: not checked
        uint16_t trait = 0;
        uint16_t nombre = 0;
        uint16_t genre = 0;
    };
    const Cas cas[] = {
        {"\x88", 5},
        {"de", 6},
        {"de", 53},
        {"pour", 4},
        {"dans", 4},
        {"avec", 4},
        {"au", 5, nullptr, 0, 0, 3, 3},
        {"aux", 5, "au", 0, 0, 3, 3},
        {"quant", 12},
        {"gr\x89"
         "ce",
         12},
        {"gr\x89"
         "ce",
         45},
        {"lors", 14},
        {"lors", 35},
        {"je", 113, nullptr, 1, 0, 1},
        {"tu", 113, nullptr, 2, 0, 1},
        {"on", 113, nullptr, 4, 0, 1},
        {"nous", 113, nullptr, 1, 0, 2},
        {"nous", 108, nullptr, 1, 0, 2},
        {"nous", 109, nullptr, 1, 0, 2},
        {"il", 113, nullptr, 4, 0, 1, 1},
        {"elle", 113, "il", 4, 0, 1, 2},
        {"elle", 109, "lui"},
        {"ils", 113, "il", 4, 0, 2, 1},
        {"se", 108},
        {"le", 148},
        {"le", 53, nullptr, 0, 1066},
        {"lui", 149},
        {"lui", 109},
        {"leur", 149},
        {"leur", 53, nullptr, 0, 1072},
        {"en", 146},
        {"en", 4},
        {"y", 150},
        {"y", 113},
        {"y", 45},
        {"l'on", 113, nullptr, 4, 0, 1},
        {"eux-m\x90mes", 112, "lui-m\x90me", 4, 0, 2},
        {"les", 53, "le", 0, 1066, 2},
        {"une", 53, "un", 0, 1064, 1, 2},
        {"cette", 53, "ce", 0, 1068},
        {"ses", 53, "son", 0, 1072, 2},
        {"ladite", 53, "ledit", 0, 1067},
        {"celles", 121, "celui", 0, 0, 2, 2},
        {"celle", 121, "celui"},
        {"que", 170},
        {"que", 126},
        {"que", 114},
        {"si", 171},
        {"si", 35},
        {"si", 45},
        {"et", 157},
        {"mais", 167},
        {"ou", 164},
        {"or", 165},
        {"car", 156},
        {"quand", 174},
        {"puisque", 174},
        {"o\x9D", 143},
        {"cela", 120},
        {"ce", 119},
        {"ce", 122},
        {"un", 53, nullptr, 0, 1064},
        {"un", 69},
    };
    for (const Cas& c : cas) {
        Mot* m = DeCategorie(Exacte(c.forme), c.categorie);
        ASSERT_NE(m, nullptr) << c.forme << " " << c.categorie;
        if (c.personnes != 0) {
            EXPECT_EQ(m->DonnePersonnes(), c.personnes) << c.forme;
        }
        if (c.trait != 0) {
            EXPECT_TRUE(m->ATrait(c.trait)) << c.forme << " " << c.trait;
        }
        if (c.nombre != 0) {
            EXPECT_EQ(m->DonneNombre() & 3, c.nombre) << c.forme;
        }
        if (c.genre != 0) {
            EXPECT_EQ(m->DonneGenre() & 3, c.genre) << c.forme;
        }
        // The next lookup reuses the analyser's pool: the lexeme is kept first.
        const int32_t lexie = m->DonneNoLexie();
        if (c.lexieDe != nullptr) {
            Mot* autre = DeCategorie(Exacte(c.lexieDe), c.categorie);
            ASSERT_NE(autre, nullptr) << c.lexieDe;
            EXPECT_EQ(lexie, autre->DonneNoLexie()) << c.forme << " " << c.lexieDe;
        }
    }
    // Nothing is left of the old readings.
    for (const auto& [forme, categorie] : std::vector<std::pair<const char*, uint16_t>>{
             {"\x88", 4}, {"de", 4}, {"au", 6}, {"au", 53}, {"aux", 6}, {"je", 108}, {"et", 155}, {"que", 154}})
        EXPECT_EQ(DeCategorie(Exacte(forme), categorie), nullptr) << forme << " " << categorie;
    // «à» is the preposition 5 only.
    const std::vector<Mot*> a = Exacte("\x88");
    ASSERT_FALSE(a.empty());
    for (Mot* m : a) EXPECT_EQ(m->DonneCategorie(), 5);
}

TEST_F(AnalexFormeReel, FixedReadingsFromTheirSources)
{
    const int32_t* connues = DonneTableLexiesConnues();
    ASSERT_NE(connues, nullptr);
    Mot* le = analex->CreeMotEternelDepuisTable(3, nullptr);
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->DonneCategorie(), 53);
    EXPECT_EQ(le->DonneNoLexie(), connues[3]);
    // A number without a source: nothing.
    EXPECT_EQ(analex->CreeMotEternelDepuisTable(4, nullptr), nullptr);
    // The table was built from the sources: its entry 3 is the article; an
    // entry without a source gives no reading (never reading 251).
    const TableMotsEternels* table = TableMotsEternels::Donne();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->DonnePrototype(3), nullptr);
    EXPECT_EQ(table->DonnePrototype(3)->DonneCategorie(), 53);
    ASSERT_NE(table->DonnePrototype(251), nullptr);
    EXPECT_EQ(table->DonnePrototype(251)->DonneCategorie(), 45);
    EXPECT_EQ(analex->DonneMotEternel(4, nullptr), nullptr);
}

// The known-lexeme table on the compiled lexicon: each code is the lexeme of
// the reading of that category of a form; two codes may share a lexeme; an
// unassigned code matches nothing.
TEST_F(AnalexFormeReel, KnownLexemesOnTheCompiledLexicon)
{
    const int32_t* connues = DonneTableLexiesConnues();
    ASSERT_NE(connues, nullptr);
    const struct {
        int code;
        const char* forme;  // Mac Roman
        uint16_t categorie;
    } cas[] = {
        {185, "\x90tre", 151},
        {110, "avoir", 151},
        {1, "\x88", 5},
        {250, "nous", 113},
        {202, "je", 113},
        {696, "fois", 45},
        {711, "gens", 45},
        {863,
         "n\x8E"
         "cessaire",
         51},
        {989, "presque", 35},
        {996, "prochain", 51},
        {1137, "un", 69},
        {1155, "via", 4},
        {830, "minist\x8Fre", 45},
        {81, "\xD4", 176},
        {123, "chaque", 53},
        {510, "chaque", 53},
        {308, "quelque", 35},
        {307, "quelque", 53},
        {326, "si", 35},
        {327, "si", 171},
        {218, "lundi", 45},
        {368, "y", 113},
        {118, "ce", 122},
        {369, "z\x8Ero", 69},
        {13, "zznomv", 45},
        {27, "zznombre", 71},
        {94, "zzsigne", 180},
        {85, "\xC7", 176},
        {93, ",", 184},
        // The dictionary's categories: the negative adverb, the
        // interrogative adverb.
        {874, "non", 21},
        {977, "pourquoi", 18},
    };
    for (const auto& k : cas) {
        // One of the readings of that category (fois is also the plural of
        // foi) is the known lexeme.
        Mot* m = nullptr;
        for (Mot* r : Exacte(k.forme))
            if (r->DonneCategorie() == k.categorie && r->DonneNoLexie() == connues[k.code]) m = r;
        ASSERT_NE(m, nullptr) << k.code;
        EXPECT_GT(connues[k.code], 0) << k.code;
        EXPECT_TRUE(m->EstLexie(static_cast<uint16_t>(k.code))) << k.code;
    }
    // 734: the dictionary's «Himalaya» is a common noun (45), which the
    // table finds.
    EXPECT_NE(connues[734], kLexieConnueNonAttribuee);
    EXPECT_EQ(connues[123], connues[510]);
    EXPECT_EQ(connues[326], connues[1070]);
    EXPECT_EQ(connues[108], connues[438]);
    EXPECT_NE(connues[326], connues[327]);
    // Unassigned: matched by no reading.
    for (int code : {658, 351, 299}) {
        EXPECT_EQ(connues[code], kLexieConnueNonAttribuee) << code;
        for (Mot* m : Exacte("vielle")) EXPECT_FALSE(m->EstLexie(static_cast<uint16_t>(code))) << code;
    }
}

// Every entry of the fixed readings' source list finds its reading on the
// compiled lexicon: its category and the known lexeme of its number.
TEST_F(AnalexFormeReel, EveryFixedReadingSourceFindsItsReading)
{
    const int32_t* connues = DonneTableLexiesConnues();
    ASSERT_NE(connues, nullptr);
    for (int n = 1; n <= TableMotsEternels::kDerniereLexieEternelle; ++n) {
        const SourceMotEternel* source = DonneSourceMotEternel(n);
        if (source == nullptr) continue;
        Mot* m = analex->CreeMotEternelDepuisTable(n, nullptr);
        ASSERT_NE(m, nullptr) << n;
        EXPECT_EQ(m->DonneCategorie(), source->categorie) << n;
        EXPECT_EQ(m->DonneNoLexie(), connues[n]) << n;
    }
    // The sources are the known lexemes 1 to 369, no more, no fewer.
    for (int n = 1; n <= TableMotsEternels::kDerniereLexieEternelle; ++n)
        EXPECT_EQ(DonneSourceMotEternel(n) != nullptr, connues[n] != kLexieConnueNonAttribuee) << n;
    const struct {
        int numero;
        const char* forme;
        uint16_t categorie;
    } cas[] = {{1, "\x88", 5}, {2, "de", 6}, {321, "se", 108}};
    const TableMotsEternels* table = TableMotsEternels::Donne();
    ASSERT_NE(table, nullptr);
    for (const auto& k : cas) {
        const Mot* m = table->DonnePrototype(k.numero);
        ASSERT_NE(m, nullptr) << k.numero;
        EXPECT_EQ(m->DonneCategorie(), k.categorie) << k.numero;
        EXPECT_STREQ(m->DonneForme(), k.forme) << k.numero;
    }
}

// The fixed readings past the known lexemes, those the homophone table
// names by spelling and category: each that the lexicon gives is a reading
// of its form in its category, the adverb locutions of our own too («bien
// sûr»); the others (locutions neither the dictionary nor our data has,
// categories it never gives those words) have none, and their rows add
// nothing.
TEST_F(AnalexFormeReel, FixedReadingsOfTheHomophoneTable)
{
    std::string absentes;
    int presentes = 0;
    for (int n = TableMotsEternels::kDerniereLexieEternelle + 1; n <= TableMotsEternels::kNbMotsEternels; ++n) {
        const SourceMotEternel* source = DonneSourceMotEternel(n);
        if (source == nullptr) continue;
        Mot* m = analex->CreeMotEternelDepuisTable(n, nullptr);
        if (m == nullptr) {
            absentes += " " + std::to_string(n);
            continue;
        }
        ++presentes;
        EXPECT_EQ(m->DonneCategorie(), source->categorie) << n;
    }
    EXPECT_GE(presentes, 50) << absentes;
    const struct {
        const char* texte;
        uint16_t categorie;
        bool presente;
    } cas[] = {{"trait", 45, true},           {"or", 165, true},   {"guerre", 45, true}, {"bien s\x9Er", 35, true},
               {"de bonne heure", 35, false}, {"aussi", 36, false}};
    for (const auto& c : cas) {
        const int n = DonneNumeroMotEternel(c.texte, c.categorie);
        ASSERT_GT(n, TableMotsEternels::kDerniereLexieEternelle) << c.texte;
        EXPECT_EQ(analex->CreeMotEternelDepuisTable(n, nullptr) != nullptr, c.presente) << c.texte;
    }
}

TEST_F(AnalexFormeReel, LexemeOfAFixedReadingCopy)
{
    // Each call copies the fixed reading; its lexeme is the copy's.
    Lexie* article = analex->DonneLexieEternelle(3, nullptr);
    ASSERT_NE(article, nullptr);
    Mot* copie = analex->DonneMotEternel(3, nullptr);
    ASSERT_NE(copie, nullptr);
    EXPECT_NE(copie->DonneLexieLecture(), nullptr);
    // A number without a source has no lexeme (never reading 251's); a
    // number outside 1 to 511 takes reading 251's.
    EXPECT_EQ(analex->DonneLexieEternelle(4, nullptr), nullptr);
    EXPECT_NE(analex->DonneLexieEternelle(512, nullptr), nullptr);
}

TEST_F(AnalexFormeReel, CapitalisedTokenKeepsACorrectionWithinItsAllowance)
{
    // A 10-letter capitalised token: distance 3 is within 0.4 x 10 for a
    // common noun with semantic trait 1668 and for a proper noun with 1524,
    // 1811, 1560 or 1668; within 0.363 x 10 for any common noun at token 0;
    // beyond the allowance 0 otherwise.
    Tas tas(1 << 16, 1 << 16);
    LexieEssaiMot nom(&tas, 45);
    LexieEssaiMot nom1668(&tas, 45, {}, {S(0, 1668)});
    LexieEssaiMot propre(&tas, 68);
    std::list<LexieEssaiMot> propres;
    for (uint16_t trait : {1524, 1811, 1560, 1668})
        propres.emplace_back(&tas, 68, std::vector<TraitLexie>{}, std::vector<SememeLexie>{S(0, trait)});
    ASSERT_TRUE(analex->PreparePhrase(nullptr, 3));
    for (int32_t jeton : {0, 1}) {
        analex->MetsDrapeauxJeton(jeton, 0xFu << 13, false);
        analex->MetsDrapeauxJeton(jeton, 6u << 13, true);
    }
    auto accepte = [&](LexieEssaiMot& lexie, int32_t debut) {
        Mot* mot = NouveauMot(tas, lexie, "Abcdefghij", 3, debut, debut + 1);
        return analex->AccepteLecture(mot, nullptr);
    };
    EXPECT_EQ(accepte(nom, 1), 0);
    EXPECT_EQ(accepte(nom1668, 1), 1);
    EXPECT_EQ(accepte(nom, 0), 1);
    EXPECT_EQ(accepte(propre, 1), 0);
    EXPECT_EQ(accepte(propre, 0), 0);
    for (auto& p : propres) EXPECT_EQ(accepte(p, 1), 1);
    // Distance 4 passes only the 0.4 allowance.
    Mot* quatre = NouveauMot(tas, nom, "Abcdefghij", 4, 0, 1);
    EXPECT_EQ(analex->AccepteLecture(quatre, nullptr), 0);
    Mot* quatre1668 = NouveauMot(tas, nom1668, "Abcdefghij", 4, 1, 2);
    EXPECT_EQ(analex->AccepteLecture(quatre1668, nullptr), 1);
    analex->TerminePhrase();
    tas.Vide();
}

TEST_F(AnalexFormeReel, OverlongFormsAndPatternsGiveNothing)
{
    const std::string longue(600, 'a');
    Liste* liste = analex->AnalyseForme(longue.data(), static_cast<int>(longue.size()), true, true, true, true, true,
                                        true, 6, nullptr, nullptr, 0);
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(Retenues(liste).empty());
    int statut = 0;
    const std::string motif(300, '*');
    liste = analex->AnalyseFormeRecherche(motif.data(), static_cast<int>(motif.size()), true, false, true, false, false,
                                          false, 6, nullptr, &statut, 0, 1, 0);
    EXPECT_EQ(statut, 1);
    EXPECT_TRUE(Retenues(liste).empty());
    EXPECT_EQ(analex->DonneMot(longue.data(), static_cast<int>(longue.size()), 1, 1), nullptr);
    EXPECT_EQ(analex->DonneProfondeurSauvegardes(), 0);
}

}  // namespace

namespace {

// The verb tags give the verb readings their main constructions (read as
// 2930), their auxiliaries, the pronominal and impersonal kinds and the
// copula.
TEST_F(AnalexFormeReel, VerbConstructionsAndAuxiliariesFromTheTags)
{
    const struct {
        const char* infinitif;  // Mac Roman
        std::vector<uint16_t> presents;
        std::vector<uint16_t> absents;
    } cas[] = {
        {"manger", {2681, 2684}, {2665, 2666, 2682, 2683}},
        {"aller", {2684, 2665}, {2666}},
        {"arriver", {2665}, {2666}},
        {"monter", {2666, 2681, 2684}, {2665}},
        {"souvenir", {2671, 2665}, {2670}},
        {"pleuvoir", {2670}, {2671}},
        {"falloir", {2670}, {}},
        {"sembler", {2658}, {}},
        {"rester", {2658}, {}},
        {"\x90tre", {2658}, {}},  // être
        // The reviewed constructions' «à» and «de» (the main ones).
        {"donner", {2681, 2682, 2684}, {2683}},
        {"parler", {2682, 2683}, {}},
        {"ob\x8Eir", {2682}, {2683}},  // obéir
        {"avoir", {2681}, {2658}},
    };
    for (const auto& k : cas) {
        Mot* m = DeCategorie(Exacte(k.infinitif), 151);
        ASSERT_NE(m, nullptr) << k.infinitif;
        for (uint16_t t : k.presents) {
            if (t >= 2681 && t <= 2684) {
                EXPECT_EQ(m->DonneValeurTrait(t), 2930) << k.infinitif << " " << t;
            } else {
                EXPECT_TRUE(m->ATrait(t)) << k.infinitif << " " << t;
            }
        }
        for (uint16_t t : k.absents) {
            EXPECT_FALSE(m->ATrait(t)) << k.infinitif << " " << t;
            EXPECT_EQ(m->DonneValeurTrait(t), 0) << k.infinitif << " " << t;
        }
    }
}

// The aspirated h and the vowel words of the list refuse elision; the other
// words beginning with a vowel or a mute h take it; «ouate» leaves it
// optional.
TEST_F(AnalexFormeReel, ElisionRefusedOrAllowedByTheLemma)
{
    const struct {
        const char* forme;  // Mac Roman
        uint16_t categorie;
        bool elidable;
    } cas[] = {
        {"hibou", 45, false},        {"hache", 45, false},   {"h\x8Eros", 45, false},  // héros
        {"onze", 69, false},         {"yaourt", 45, false},  {"homme", 45, true},
        {"h\x8Ero\x95ne", 45, true}, {"habiter", 151, true}, {"h\x99tel", 45, true},  // héroïne, hôtel
        {"ami", 45, true},
    };
    for (const auto& k : cas) {
        Mot* m = DeCategorie(Exacte(k.forme), k.categorie);
        ASSERT_NE(m, nullptr) << k.forme;
        EXPECT_EQ(m->PermetElision(), k.elidable) << k.forme;
        EXPECT_EQ(m->EstElidable(), k.elidable) << k.forme;
        EXPECT_EQ(m->ATrait(1230), !k.elidable) << k.forme;
    }
    Mot* ouate = DeCategorie(Exacte("ouate"), 45);
    ASSERT_NE(ouate, nullptr);
    EXPECT_TRUE(ouate->ATrait(1229));
    EXPECT_FALSE(ouate->ATrait(1230));
    EXPECT_FALSE(ouate->EstElidable());
    // «oui» refuses elision as a noun only.
    EXPECT_TRUE(DeCategorie(Exacte("oui"), 45)->ATrait(1230));
    EXPECT_FALSE(DeCategorie(Exacte("oui"), 35)->ATrait(1230));
}

// Months and colour adjectives carry their semantic trait as the record's
// trait of meaning; the colour nouns do not.
TEST_F(AnalexFormeReel, MonthsAndColourAdjectivesHaveTheirSemanticTraits)
{
    for (const char* mois : {"janvier", "octobre", "ao\x9Et", "aout",
                             "d\x8E"
                             "cembre"}) {  // août, décembre
        Mot* m = DeCategorie(Exacte(mois), 45);
        ASSERT_NE(m, nullptr) << mois;
        EXPECT_TRUE(m->ATraitSemantique(1711)) << mois;
        EXPECT_FALSE(m->ATrait(1711)) << mois;
    }
    for (const char* couleur : {"rouge", "marron", "orange", "rouges", "vertes"}) {
        Mot* m = DeCategorie(Exacte(couleur), 51);
        ASSERT_NE(m, nullptr) << couleur;
        EXPECT_TRUE(m->ATraitSemantique(1547)) << couleur;
    }
    EXPECT_FALSE(DeCategorie(Exacte("orange"), 45)->ATraitSemantique(1547));
    EXPECT_FALSE(DeCategorie(Exacte("chat"), 45)->ATraitSemantique(1711));
    EXPECT_FALSE(DeCategorie(Exacte("grand"), 51)->ATraitSemantique(1547));
}

// The classes of the commonest common nouns (classes-noms.txt): a person
// (the trades with trait 372 too), a time, a place, a thing, none for an
// abstract noun; a noun of two senses answers both.
TEST_F(AnalexFormeReel, CommonNounsHaveTheirClasses)
{
    const struct {
        const char* forme;
        std::vector<uint16_t> codes;  // of 1645, 1862, 1677, 1511, 1466
        bool metier;                  // trait 372
    } cas[] = {
        {"directeur", {1645}, true},
        {"enfant", {1645}, false},
        {"m\x8E"
         "decin",
         {1645},
         true},  // médecin
        {"matin", {1862}, false},
        {"semaine", {1862}, false},
        {"ann\x8E"
         "e",
         {1862},
         false},  // année
        {"cuisine", {1677}, false},
        {"rue", {1677}, false},
        {"bureau", {1511, 1677}, false},
        {"table", {1511}, false},
        {"pomme", {1511}, false},
        {"chien", {1466}, false},
        {"id\x8E"
         "e",
         {},
         false},                    // idée
        {"libert\x8E", {}, false},  // liberté
    };
    for (const auto& k : cas) {
        Mot* m = DeCategorie(Exacte(k.forme), 45);
        ASSERT_NE(m, nullptr) << k.forme;
        for (uint16_t code : {1645, 1862, 1677, 1511, 1466}) {
            const bool attendu = std::find(k.codes.begin(), k.codes.end(), code) != k.codes.end();
            EXPECT_EQ(m->ATraitSemantique(code), attendu) << k.forme << " " << code;
        }
        EXPECT_EQ(m->ATrait(372), k.metier) << k.forme;
    }
    // The month keeps its trait of meaning beside its class of time; the
    // plural reads the lexeme's.
    Mot* mai = DeCategorie(Exacte("mai"), 45);
    ASSERT_NE(mai, nullptr);
    EXPECT_TRUE(mai->ATraitSemantique(1711));
    EXPECT_TRUE(mai->ATraitSemantique(1862));
    Mot* medecins = DeCategorie(Exacte("m\x8E"
                                       "decins"),
                                45);
    ASSERT_NE(medecins, nullptr);
    EXPECT_TRUE(medecins->ATraitSemantique(1645));
}

}  // namespace
