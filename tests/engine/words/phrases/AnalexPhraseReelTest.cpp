// The lexical stage on the lexicon compiled from the real dictionary:
// sentences of the French Debian Reference get the readings expected of
// their words. Skipped without the compiled files.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/TableHomophones.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/typDetection.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

// The predicate library (a layer above) registers the rows' settings tests
// and most word tests; in its place here: the default skill level (not 2)
// for the weak row of «à», and the letter «a» always read as the
// preposition (row 5's test asks the marks of the verb form, which the
// words alone do not give).
const bool kDoublures = [] {
    EnregistreConditionHomophoneSeule("PermetReglesNiveau1Habilete", [] { return true; });
    EnregistreConditionHomophoneMotParDefaut("TesteMotConfusion5", [](Mot*) { return true; });
    return true;
}();

}  // namespace

namespace {

constexpr const char* kTexteReference = "/usr/share/debian-reference/debian-reference.fr.txt.gz";

class AnalexPhraseReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { analex = essai_reel::OuvreAnalexReel(false); }
    static void TearDownTestSuite() { analex.reset(); }
    void SetUp() override
    {
        if (!analex) GTEST_FAIL() << "no compiled lexicon";
    }
    void TearDown() override
    {
        if (analex) analex->TerminePhrase();
    }

    // The categories of the retained readings that start at each token.
    std::vector<std::set<int>> Analyse(const char* texte)
    {
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        analex->AnalysePhrase(cellule.get());
        std::vector<std::set<int>> categories(static_cast<std::size_t>(cellule->monNbJetons));
        for (int i = 0; i < cellule->monNbJetons; ++i) {
            Liste* l = analex->DonneMotsParDebut(i);
            if (l == nullptr) continue;
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                Mot* m = static_cast<Mot*>(c->donnee);
                if (m->EstRetenu()) categories[static_cast<std::size_t>(i)].insert(m->DonneCategorie());
            }
        }
        return categories;
    }

    static std::unique_ptr<Analex> analex;
    std::unique_ptr<CellulePhrase> cellule;
};

std::unique_ptr<Analex> AnalexPhraseReel::analex;

// Sentences of the French Debian Reference with, for some of their tokens,
// a category that one of the readings starting there must have (45 noun, 51
// adjective, 151 verb, 35 adverb), checked by hand.
struct Attendu {
    int jeton;
    int categorie;
};
struct PhraseAttendue {
    const char* texte;  // Mac Roman
    std::vector<Attendu> attendus;
};

const std::vector<PhraseAttendue>& Phrases()
{
    static const std::vector<PhraseAttendue> phrases = {
        {"Certaines commandes prennent des paramètres."_mr, {{1, 45}, {2, 151}, {4, 45}}},
        {"Les outils de sauvegarde ont chacun des objectifs particuliers."_mr,
         {{1, 45}, {3, 45}, {4, 151}, {7, 45}, {8, 51}}},
        {"Il y a un système de fichiers qui comprend tout."_mr, {{4, 45}, {6, 45}, {8, 151}}},
        {"Debian intègre cette diversité de logiciels libres dans un seul système."_mr,
         {{1, 151}, {3, 45}, {5, 45}, {6, 51}, {10, 45}}},
        {"On désigne souvent ce système par système initrd."_mr, {{1, 151}, {2, 35}, {4, 45}}},
        {"Voici les fondements de ce document."_mr, {{2, 45}, {5, 45}}},
        {"Regardez le dernier paramètre du texte en sortie."_mr, {{0, 151}, {2, 51}, {3, 45}, {5, 45}, {7, 45}}},
        {"Les règles suivantes ont été suivies lors de la compilation de ce document."_mr,
         {{1, 45}, {9, 45}, {12, 45}}},
        {"Ces fichiers et répertoires peuvent être répartis sur plusieurs périphériques."_mr,
         {{1, 45}, {3, 45}, {4, 151}, {9, 45}}},
        {"Certains programmes lancent automatiquement d’autres programmes."_mr, {{1, 45}, {2, 151}, {3, 35}, {7, 45}}},
        {"Vous pouvez définir des alias pour les commandes fréquemment utilisées."_mr,
         {{1, 151}, {2, 151}, {7, 45}, {8, 35}}},
        {"Vous pourrez utiliser ce document pour actualiser vos connaissances."_mr,
         {{1, 151}, {2, 151}, {4, 45}, {8, 45}}},
        {"La famille de programmes emacs peut effectuer des fonctions équivalentes."_mr,
         {{1, 45}, {3, 45}, {5, 151}, {8, 45}, {9, 51}}},
        {"La situation des autres langues asiatiques est similaire."_mr, {{1, 45}, {4, 45}, {5, 51}, {7, 51}}},
        {"Ceci est une description extrêmement simplifiée."_mr, {{3, 45}, {4, 35}}},
        {"Elle est très précise mais très difficile à comprendre."_mr, {{2, 35}, {3, 51}, {6, 51}, {8, 151}}},
        {"Il vous est assez facile de trouver le nom exact d’un paquet."_mr,
         {{3, 35}, {4, 51}, {6, 151}, {8, 45}, {9, 51}, {13, 45}}},
        {"Un paquet dummy permet une transition en douceur ou un éclatement du paquet."_mr,
         {{1, 45}, {3, 151}, {5, 45}, {7, 45}}},
        {"Le premier compte d’utilisateur est normalement créé lors de l’installation."_mr, {{2, 45}, {7, 35}}},
        {"La suppression du module du noyau pcspkr le fait pour vous."_mr, {{1, 45}, {3, 45}, {5, 45}, {8, 151}}},
    };
    return phrases;
}

TEST_F(AnalexPhraseReel, FirstWordReadAndSentenceEnded)
{
    const auto categories = Analyse("Le chat dort sur le canapé."_mr);
    ASSERT_EQ(categories.size(), 7u);
    EXPECT_EQ(categories[0].count(53), 1u);
    EXPECT_EQ(analex->DonneEtat(), 10);
    analex->TerminePhrase();
    EXPECT_EQ(analex->DonneEtat(), 4);
}

TEST_F(AnalexPhraseReel, ElidedWordsFromTheRealFixedReadings)
{
    Analyse("qu'il");
    Liste l(analex->DonneTasCourant());
    // 298 and 300: the other readings of «qu'» (299, 301, 302) have no entry
    // and give none.
    EXPECT_EQ(analex->AjouteElisions("qu", 2, &l), 2);
    Liste article(analex->DonneTasCourant());
    ASSERT_EQ(analex->AjouteElisions("l", 1, &article), 2);
    const Mot* m = static_cast<const Mot*>(article.Debut->donnee);
    EXPECT_STREQ(m->DonneForme(), "l’"_mr);
    EXPECT_TRUE(m->AEtatBit2());
}

TEST_F(AnalexPhraseReel, TokenInEntTriesEveryRowOfThatEnding)
{
    // A token in -ent is tried with each replacement of its ending's rows:
    // "finient" gives the feminine plural participle "finies" (row "es"),
    // "mient" gives "mises" (row "ses").
    struct Cas {
        const char* texte;
        int jeton;
        const char* forme;
    };
    for (const Cas& c :
         {Cas{"Les tâches sont finient ."_mr, 3, "finies"}, Cas{"Les tables sont mient ."_mr, 3, "mises"}}) {
        Analyse(c.texte);
        bool trouve = false;
        if (Liste* l = analex->DonneMotsParDebut(c.jeton))
            for (Cellule* k = l->Debut; k != nullptr; k = k->suivant) {
                const Mot* m = static_cast<const Mot*>(k->donnee);
                if (m->DonneCategorie() == 205 && m->DonneForme() != nullptr &&
                    std::strcmp(m->DonneForme(), c.forme) == 0)
                    trouve = true;
            }
        EXPECT_TRUE(trouve) << c.forme;
        analex->TerminePhrase();
    }
}

TEST_F(AnalexPhraseReel, ShortWordBeforeAnUnknownWordIsNotCutAsGlued)
{
    // «de» is not read as «d’» glued to «e» with that «e» filed over the next
    // token: the unknown word there keeps its own analysis and gets the
    // guessed noun and adjective readings; nothing from token 2 reaches it.
    const auto categories = Analyse("Le carnet de zibroulettes."_mr);
    ASSERT_EQ(categories.size(), 5u);
    EXPECT_EQ(categories[3].count(45), 1u);
    EXPECT_EQ(categories[3].count(51), 1u);
    for (Cellule* c = analex->DonneMotsParDebut(2)->Debut; c != nullptr; c = c->suivant)
        EXPECT_EQ(static_cast<Mot*>(c->donnee)->DonneFin(), 3);
    for (Cellule* c = analex->DonneMotsParDebut(3)->Debut; c != nullptr; c = c->suivant) {
        const Mot* m = static_cast<const Mot*>(c->donnee);
        EXPECT_STREQ(m->DonneForme(), "zibroulettes") << m->DonneCategorie();
    }
}

// Grammatical words in sentences: each token's retained readings include
// the category expected, with (when given) the person (4 third, 2 second, 1
// first), the known lexeme of its family (200 il, 116 the determiner ce),
// the number and the gender (1 singular or masculine, 2 plural or feminine,
// 3 both: a preposition's reading carries no inflection).
TEST_F(AnalexPhraseReel, GrammaticalWordsGetTheirFineCategoriesAndPersons)
{
    struct Lu {
        int jeton;
        int categorie;
        uint16_t personnes = 0;  // 0: not checked
        int lexie = 0;           // known lexeme; 0: not checked
        uint16_t nombre = 0;     // 0: not checked
        uint16_t genre = 0;
    };
    const std::pair<const char*, std::vector<Lu>> phrases[] = {
        {"Je le lui donne.", {{0, 113, 1, 202, 1}, {1, 148, 4}, {1, 53}, {2, 149, 4}, {2, 109, 4}}},
        {"Elle en a mang\x8E.", {{0, 113, 4, 200, 1, 2}, {1, 146, 0, 170}}},
        {"Ces enfants sont \x88 moi.", {{0, 53, 0, 116, 2}, {3, 5, 0, 1}, {4, 109, 1, 837}}},
        {"Si tu veux, on ira au cin\x8Ema.",
         {{0, 171, 0, 327}, {1, 113, 2, 79, 1}, {4, 113, 4, 252, 1}, {6, 5, 0, 0, 3, 3}}},
    };
    for (const auto& [texte, attendus] : phrases) {
        Analyse(texte);
        for (const Lu& a : attendus) {
            const Mot* trouve = nullptr;
            if (Liste* l = analex->DonneMotsParDebut(a.jeton))
                for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                    const Mot* m = static_cast<const Mot*>(c->donnee);
                    if (m->EstRetenu() && m->DonneCategorie() == a.categorie &&
                        (a.lexie == 0 || m->EstLexie(static_cast<uint16_t>(a.lexie))))
                        trouve = m;
                }
            ASSERT_NE(trouve, nullptr) << texte << " token " << a.jeton << " category " << a.categorie
                                       << " known lexeme " << a.lexie;
            if (a.personnes != 0) {
                EXPECT_EQ(trouve->DonnePersonnes(), a.personnes) << texte << " token " << a.jeton;
            }
            if (a.nombre != 0) {
                EXPECT_EQ(trouve->DonneNombre() & 3, a.nombre) << texte << " token " << a.jeton;
            }
            if (a.genre != 0) {
                EXPECT_EQ(trouve->DonneGenre() & 3, a.genre) << texte << " token " << a.jeton;
            }
        }
        analex->TerminePhrase();
    }
    // "ces" is a form of the demonstrative "ce", plural, with its kind.
    Analyse("Ces enfants sont \x88 moi.");
    const Mot* ces = nullptr;
    for (Cellule* c = analex->DonneMotsParDebut(0)->Debut; c != nullptr; c = c->suivant) {
        const Mot* m = static_cast<const Mot*>(c->donnee);
        if (m->EstRetenu() && m->DonneCategorie() == 53) ces = m;
    }
    ASSERT_NE(ces, nullptr);
    EXPECT_TRUE(ces->ATrait(1068));
    EXPECT_EQ(ces->DonneNombre() & 3, 2);
}

// Known lexemes and placeholders in sentences: the retained readings that
// start at a token include one of each known lexeme named (with its category
// and person when given) and none of the fallback «objet» (251).
TEST_F(AnalexPhraseReel, KnownLexemesAndPlaceholdersInSentences)
{
    struct Lu {
        int jeton;
        int code;
        int categorie = 0;       // 0: not checked
        uint16_t personnes = 0;  // 0: not checked (1 first, 2 second, 4 third)
    };
    const std::pair<const char*, std::vector<Lu>> phrases[] = {
        {"J'ai vu Jean.", {{2, 110, 151}}},
        {"Quelque 200 personnes sont venues.", {{0, 307, 53}, {0, 308, 35}, {1, 27, 71}}},
        {"Si, je viendrai lundi.", {{0, 326, 35}, {0, 327}, {4, 218, 45}}},
        {"Il y a deux ans.", {{1, 367}, {1, 368}, {3, 153}, {4, 407}}},
        {"Ils ont parl\x8E du bouquin de Zorglub.", {{6, 16, 68}}},
    };
    for (const auto& [texte, attendus] : phrases) {
        Analyse(texte);
        for (int j = 0; j < cellule->monNbJetons; ++j)
            if (Liste* l = analex->DonneMotsParDebut(j))
                for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                    const Mot* m = static_cast<const Mot*>(c->donnee);
                    EXPECT_FALSE(m->EstRetenu() && m->EstLexie(251)) << texte << " token " << j;
                }
        for (const Lu& a : attendus) {
            const Mot* trouve = nullptr;
            if (Liste* l = analex->DonneMotsParDebut(a.jeton))
                for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                    const Mot* m = static_cast<const Mot*>(c->donnee);
                    if (m->EstRetenu() && m->EstLexie(static_cast<uint16_t>(a.code)) &&
                        (a.categorie == 0 || m->DonneCategorie() == a.categorie))
                        trouve = m;
                }
            std::string lues;  // what the token has, for the message
            for (int j = 0; j < cellule->monNbJetons; ++j)
                if (Liste* l = analex->DonneMotsParDebut(j))
                    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                        const Mot* m = static_cast<const Mot*>(c->donnee);
                        lues += " [" + std::to_string(j) + "-" + std::to_string(m->DonneFin()) + " " + m->DonneForme() +
                                " " + std::to_string(m->DonneCategorie()) + " " + std::to_string(m->DonneNoLexie()) +
                                (m->EstRetenu() ? "" : " x") + "]";
                    }
            ASSERT_NE(trouve, nullptr) << texte << " token " << a.jeton << " known lexeme " << a.code << ":" << lues;
            if (a.personnes != 0) {
                EXPECT_EQ(trouve->DonnePersonnes(), a.personnes) << texte << " token " << a.jeton;
            }
        }
        analex->TerminePhrase();
    }
    // The elided words (the fixed readings the stage appends for «j'», «c'»
    // and «s'»): the known lexemes of their numbers, none of 251.
    Analyse("Il s'en va.");
    const std::pair<const char*, std::vector<std::pair<int, int>>> elisions[] = {
        {"j", {{202, 113}}}, {"c", {{118, 122}}}, {"s", {{321, 108}, {327, 171}}}};
    for (const auto& [lettre, attendues] : elisions) {
        Liste l(analex->DonneTasCourant());
        ASSERT_EQ(analex->AjouteElisions(lettre, 1, &l), static_cast<int>(attendues.size())) << lettre;
        std::size_t i = 0;
        for (Cellule* c = l.Debut; c != nullptr; c = c->suivant, ++i) {
            const Mot* m = static_cast<const Mot*>(c->donnee);
            EXPECT_TRUE(m->EstLexie(static_cast<uint16_t>(attendues[i].first))) << lettre << " " << i;
            EXPECT_EQ(m->DonneCategorie(), attendues[i].second) << lettre << " " << i;
            EXPECT_FALSE(m->EstLexie(251)) << lettre;
            if (attendues[i].first == 202) {
                EXPECT_EQ(m->DonnePersonnes(), 1);
            }
        }
    }
}

TEST_F(AnalexPhraseReel, SentencesOfTheReferenceGetTheirCategories)
{
    if (!std::ifstream(kTexteReference).good()) GTEST_FAIL() << "no French Debian Reference";
    for (const PhraseAttendue& p : Phrases()) {
        const auto categories = Analyse(p.texte);
        for (const Attendu& a : p.attendus) {
            ASSERT_LT(static_cast<std::size_t>(a.jeton), categories.size()) << p.texte;
            EXPECT_EQ(categories[static_cast<std::size_t>(a.jeton)].count(a.categorie), 1u)
                << p.texte << " token " << a.jeton << " category " << a.categorie;
        }
        analex->TerminePhrase();
    }
}

}  // namespace

namespace {

// With the known lexemes installed: the homophone rows apply to the words
// that carry their trait.
class AnalexPhraseReelConnues : public AnalexPhraseReel {
protected:
    static void SetUpTestSuite() { analex = essai_reel::OuvreAnalexReel(true); }
};

bool ADetection(const Mot* m, uint16_t numero)
{
    for (uint16_t liste = 0; liste < 2; ++liste) {
        Liste* l = m->DonneListe(liste);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            if (static_cast<const typDetection*>(c->donnee)->monNoDetection == numero) return true;
    }
    return false;
}

// "a" where "à" is meant: the name of the letter a (known lexeme 371) brings
// the preposition's reading with the confusion's detection; the punctuation
// signs are exact readings of their own categories.
TEST_F(AnalexPhraseReelConnues, TheVerbFormAGetsThePrepositionsReading)
{
    const auto categories = Analyse("Paul est arriv\x8E a la gare, vers minuit.");
    ASSERT_EQ(categories.size(), 10u);
    EXPECT_EQ(categories[6].count(184), 1u);
    EXPECT_EQ(categories[9].count(180), 1u);
    const Mot* a = nullptr;
    for (Cellule* c = analex->DonneMotsParDebut(3)->Debut; c != nullptr; c = c->suivant) {
        const Mot* m = static_cast<const Mot*>(c->donnee);
        if (m->EstRetenu() && m->DonneCategorie() == 5 && ADetection(m, 322)) a = m;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->DonneForme(), "\x88");
    EXPECT_EQ(a->DonneFin(), 4);
}

}  // namespace

namespace {

// The retained readings of the analysed sentence.
std::vector<const Mot*> Lectures(Analex* analex, int nbJetons)
{
    std::vector<const Mot*> v;
    for (int i = 0; i < nbJetons; ++i) {
        Liste* l = analex->DonneMotsParDebut(i);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            const Mot* m = static_cast<const Mot*>(c->donnee);
            if (m->EstRetenu()) v.push_back(m);
        }
    }
    return v;
}

bool ADesDetections(const Mot* m)
{
    for (uint16_t liste = 0; liste < 2; ++liste) {
        Liste* l = m->DonneListe(liste);
        if (l != nullptr && l->Debut != nullptr) return true;
    }
    return false;
}

// Through the lexical stage: the readings of an aspirated-h noun or of
// «onze» refuse elision, those of «homme» and «hôtel» after «l'» admit it,
// and carry no word detection; a month is a date noun, and the ellipsis a
// point with its trait.
TEST_F(AnalexPhraseReel, ElisionMonthsAndEllipsisThroughTheLexicalStage)
{
    const struct {
        const char* texte;  // Mac Roman
        const char* forme;
        int categorie;  // the reading the sentence means
        bool elision;
    } cas[] = {
        {"Le hibou chasse la nuit.", "hibou", 45, false},
        {"Il a onze ans.", "onze", 69, false},
        {"La hache est l\x88.", "hache", 45, false},               // là
        {"L\xD5homme regarde l\xD5h\x99tel.", "homme", 45, true},  // L’homme ... l’hôtel
        {"L\xD5homme regarde l\xD5h\x99tel.", "h\x99tel", 45, true},
    };
    for (const auto& k : cas) {
        Analyse(k.texte);
        int lues = 0;
        for (const Mot* m : Lectures(analex.get(), cellule->monNbJetons)) {
            if (std::string(m->DonneForme()) != k.forme || m->DonneLexieLecture() == nullptr) continue;
            EXPECT_EQ(m->DonneLexieLecture()->PermetElision(k.forme), k.elision) << k.texte;
            if (m->DonneCategorie() != k.categorie) continue;
            ++lues;
            EXPECT_FALSE(ADesDetections(m)) << k.texte;
        }
        EXPECT_GT(lues, 0) << k.texte << " " << k.forme;
        analex->TerminePhrase();
    }

    Analyse("Le 15 octobre 1582");
    bool mois = false;
    for (const Mot* m : Lectures(analex.get(), cellule->monNbJetons))
        mois |= std::string(m->DonneForme()) == "octobre" && m->DonneCategorie() == 45 && m->ATraitSemantique(1711);
    EXPECT_TRUE(mois);
    analex->TerminePhrase();

    Analyse("Il h\x8Esita\xC9");  // Il hésita…
    bool points = false;
    for (const Mot* m : Lectures(analex.get(), cellule->monNbJetons)) {
        if (std::string(m->DonneForme()) != "\xC9") continue;
        EXPECT_NE(m->DonneCategorie(), 183);
        if (m->DonneCategorie() != 180 || !m->ATrait(1234)) continue;
        points = true;
        // Labelled as points of suspension, not as an inverted mark.
        char description[256];
        const std::string d = m->DonneDescriptionMorpho(description, sizeof description, 0);
        EXPECT_NE(d.find("s de suspension"), std::string::npos) << d;
        EXPECT_EQ(d.find("invers"), std::string::npos) << d;
    }
    EXPECT_TRUE(points);
}

// An elided word glued to the next one, at the start of a sentence (with its
// capital) or inside it, with either apostrophe: the sentence lookup reads it
// as the elided lexeme of the lexicon, spanning the letter and the
// apostrophe, at distance 0 (the elided determiners and pronouns take no
// ending: the letters after the apostrophe are the next word).
TEST_F(AnalexPhraseReel, ElidedWordsAtAnyPlaceWithEitherApostrophe)
{
    const struct {
        const char* texte;  // Mac Roman, with the typographic apostrophe
        int jeton;          // the elided word's token
        int categorie;      // a category of its reading
    } cas[] = {
        {"L’interface est prête."_mr, 0, 53},
        {"Je vois l’interface."_mr, 2, 53},
        {"Il l’a vu."_mr, 1, 148},
        {"C’est vrai."_mr, 0, 122},
        {"Il dit que c’est vrai."_mr, 3, 122},
        {"J’ai vu le chat."_mr, 0, 113},
        {"Puis j’ai vu le chat."_mr, 1, 113},
        {"M’aider serait gentil."_mr, 0, 108},
        {"Il m’a dit la vérité."_mr, 1, 108},
        {"Je t’ai vu."_mr, 1, 108},
        {"S’il vient, je pars."_mr, 0, 171},
        {"Il s’en va."_mr, 1, 108},
        {"N’ouvrez pas ce fichier."_mr, 0, 20},
        {"Qu’il vienne demain."_mr, 0, 170},
        {"Il faut qu’il parte."_mr, 2, 170},
        {"D’autres paquets existent."_mr, 0, 6},
        {"Le nom d’un paquet change."_mr, 2, 6},
        {"Jusqu’à midi, il dort."_mr, 0, 4},
    };
    for (const auto& k : cas) {
        for (const char apostrophe : {'\xD5', '\''}) {
            std::string texte = k.texte;
            ASSERT_NE(texte.find('\xD5'), std::string::npos) << texte;
            texte[texte.find('\xD5')] = apostrophe;
            Analyse(texte.c_str());
            bool lu = false;
            for (const Mot* m : Lectures(analex.get(), cellule->monNbJetons))
                lu = lu || (m->DonneDebut() == k.jeton && m->DonneEcart() == 0 && m->DonneFin() == k.jeton + 2 &&
                            m->DonneCategorie() == k.categorie);
            EXPECT_TRUE(lu) << texte << " token " << k.jeton << " category " << k.categorie;
            analex->TerminePhrase();
        }
    }
}

// Signs alone in a sentence (dashes, quotation marks, an apostrophe alone,
// the middle dot and other typographic signs, ◊ for a character Mac Roman
// cannot write): each has an exact reading of its category and none that
// the spelling lookup proposes; the words after them are read.
TEST_F(AnalexPhraseReel, SignsAloneAreReadAsSignsNotAsMisspeltWords)
{
    const struct {
        const char* texte;  // Mac Roman
        int jeton;          // the sign's token
        int categorie;
    } cas[] = {
        {"Je l’ai vu hier à la gare – vraiment."_mr, 9, 188},
        {"En règle générale — à moins d’une raison — il part."_mr, 3, 188},
        {"Il dit “oui” puis non."_mr, 2, 176},
        {"Il dit ' bonjour."_mr, 2, 176},
        {"Le chat · noir dort."_mr, 2, 197},
        {"Il a 10 % de plus."_mr, 3, 197},
        {"Le chat & le chien."_mr, 2, 197},
        {"Voir le § 3."_mr, 2, 197},
        {"Utilisez File ◊ Insert."_mr, 2, 197},
        {"Tapez # puis entrée."_mr, 1, 197},
        {"Le signe _ relie les mots."_mr, 2, 197},
    };
    for (const auto& k : cas) {
        Analyse(k.texte);
        const int n = cellule->monNbJetons;
        ASSERT_LT(k.jeton, n) << k.texte;
        bool signe = false;
        std::vector<bool> couverts(static_cast<std::size_t>(n), false);
        for (const Mot* m : Lectures(analex.get(), n)) {
            for (int j = m->DonneDebut(); j < m->DonneFin() && j < n; ++j) couverts[static_cast<std::size_t>(j)] = true;
            if (m->DonneDebut() != k.jeton) continue;
            EXPECT_EQ(m->DonneEcart(), 0) << k.texte << " " << m->DonneForme();
            signe = signe || (m->DonneCategorie() == k.categorie && m->DonneFin() == k.jeton + 1);
        }
        // Every token has a reading, the words after the sign too.
        for (int i = 0; i < n; ++i) {
            if (analex->LongueurJeton(i) > 0) {
                EXPECT_TRUE(couverts[static_cast<std::size_t>(i)]) << k.texte << " token " << i;
            }
        }
        EXPECT_TRUE(signe) << k.texte << " category " << k.categorie;
        analex->TerminePhrase();
    }
}

// Entries the dictionary writes with a capital (Linux, Debian, Unicode,
// Paris), and a name written in capitals only (UNIX for Unix): the exact
// lookup finds them in the sentence, at distance 0, beside the readings of
// the folded word; the reading is written as the text writes it (UNIX).
// Written without its capital the name has no exact reading of its own.
TEST_F(AnalexPhraseReel, CapitalisedEntriesFoundByTheExactLookup)
{
    const struct {
        const char* texte;  // Mac Roman
        int jeton;
        const char* forme;  // the exact reading's form, "" for none of category 68
    } cas[] = {
        {"Le système Linux démarre."_mr, 2, "Linux"},      {"J’utilise Debian et Unicode."_mr, 3, "Debian"},
        {"J’utilise Debian et Unicode."_mr, 5, "Unicode"}, {"Paris est une ville."_mr, 0, "Paris"},
        {"Ce système ressemble à UNIX."_mr, 4, "UNIX"},    {"LINUX EST UN NOYAU."_mr, 0, "LINUX"},
        {"Le système linux démarre."_mr, 2, ""},
    };
    for (const auto& k : cas) {
        Analyse(k.texte);
        std::string forme;
        for (const Mot* m : Lectures(analex.get(), cellule->monNbJetons))
            if (m->DonneDebut() == k.jeton && m->DonneFin() == k.jeton + 1 && m->DonneEcart() == 0 &&
                m->DonneCategorie() == 68)
                forme = m->DonneForme();
        EXPECT_EQ(forme, k.forme) << k.texte;
        analex->TerminePhrase();
    }
    // The common noun of the folded word is still read.
    EXPECT_EQ(Analyse("Paris est une ville."_mr)[0].count(45), 1u);
}

// A correction spanning several tokens whose every word has an exact
// reading is no reading of the sentence («à UNIX» is not one misspelt word
// «Å Unix», nor «le même», «en mode», «je ne», «ce que»); the corrections
// of a misspelt word stay.
TEST_F(AnalexPhraseReel, NoCorrectionSpansARunOfCorrectWords)
{
    for (const char* texte :
         {"Ce système ressemble à UNIX."_mr, "Il accède directement à Internet."_mr, "C’est vrai à Linux aussi."_mr,
          "C’est le même fichier, en mode texte."_mr, "Je ne sais pas ce que tu veux."_mr}) {
        Analyse(texte);
        const int n = cellule->monNbJetons;
        const std::vector<const Mot*> lectures = Lectures(analex.get(), n);
        std::vector<bool> exacts(static_cast<std::size_t>(n), false);
        for (const Mot* m : lectures)
            if (m->DonneEcart() == 0 && !m->ADrapeauMorpho0())
                for (int j = m->DonneDebut(); j < m->DonneFin() && j < n; ++j)
                    exacts[static_cast<std::size_t>(j)] = true;
        for (const Mot* m : lectures) {
            if (m->DonneEcart() == 0) continue;
            int mots = 0;
            bool corrects = true;
            for (int j = m->DonneDebut(); j < m->DonneFin() && j < n; ++j) {
                if (analex->LongueurJeton(j) <= 0) continue;
                ++mots;
                corrects = corrects && exacts[static_cast<std::size_t>(j)];
            }
            EXPECT_FALSE(mots >= 2 && corrects) << texte << " " << m->DonneForme();
        }
        analex->TerminePhrase();
    }
    // «tres» keeps its corrections.
    Analyse("La maison est tres belle."_mr);
    bool corrige = false;
    for (const Mot* m : Lectures(analex.get(), cellule->monNbJetons))
        corrige = corrige || (m->DonneDebut() == 3 && m->DonneEcart() > 0);
    EXPECT_TRUE(corrige);
}

// Infinitives the dictionary tags under "is:" («quérir», «courre»,
// «enquerre»): read as verbs by the exact lookup.
TEST_F(AnalexPhraseReel, InfinitivesTaggedUnderIsAreVerbs)
{
    for (const char* texte :
         {"Il faut quérir le médecin."_mr, "Il faut courre le cerf."_mr, "Il faut enquerre la vérité."_mr}) {
        bool verbe = false;
        Analyse(texte);
        for (const Mot* m : Lectures(analex.get(), cellule->monNbJetons))
            verbe = verbe || (m->DonneDebut() == 2 && m->DonneEcart() == 0 && m->DonneCategorie() == 151);
        EXPECT_TRUE(verbe) << texte;
        analex->TerminePhrase();
    }
}

// The forms of «ci-gît», which the dictionary tags under "is:" without an
// infinitive: read exactly as forms of «gésir».
TEST_F(AnalexPhraseReel, CiGitIsAFormOfGesir)
{
    for (const char* texte : {"Ci-gît le roi."_mr, "Ici ci-git le roi."_mr, "Ci-gisent les rois."_mr}) {
        Analyse(texte);
        const int jeton = texte[0] == 'I' ? 1 : 0;
        bool gesir = false;
        for (const Mot* m : Lectures(analex.get(), cellule->monNbJetons)) {
            if (m->DonneDebut() != jeton || m->DonneEcart() != 0 || m->DonneCategorie() != 151) continue;
            char infinitif[256] = {};
            m->DonneInfinitif(infinitif);
            gesir = gesir || std::string(infinitif) == "gésir"_mr;
        }
        EXPECT_TRUE(gesir) << texte;
        analex->TerminePhrase();
    }
}

// The first person before an inverted «je», which the verb writes with an
// accented e («aimè-je», «puissé-je», «eussé-je»): read exactly, as that
// person of its tense; without the inverted «je» the form is no reading.
TEST_F(AnalexPhraseReel, InvertedFirstPersonsBeforeJe)
{
    const struct {
        const char* texte;  // Mac Roman
        int modes;          // 1 indicative, 2 subjunctive; 0 no exact verb reading
        int temps;          // 1 present, 2 imperfect
    } cas[] = {
        {"Puissé-je venir !"_mr, 2, 1},
        {"Puissè-je venir !"_mr, 2, 1},
        {"Eussé-je su, je serais venu."_mr, 2, 2},
        {"Fussé-je roi, je resterais."_mr, 2, 2},
        {"Aimè-je cela ?"_mr, 1, 1},
        {"Aimé-je cela ?"_mr, 1, 1},
        {"Chantè-je faux ?"_mr, 1, 1},
        {"Puissé venir !"_mr, 0, 0},
        {"Aimè-tu cela ?"_mr, 0, 0},
        {"Chantèe-je faux ?"_mr, 0, 0},
    };
    for (const auto& k : cas) {
        Analyse(k.texte);
        int modes = 0;
        int temps = 0;
        for (const Mot* m : Lectures(analex.get(), cellule->monNbJetons)) {
            if (m->DonneDebut() != 0 || m->DonneEcart() != 0 || m->DonneCategorie() != 151) continue;
            EXPECT_EQ(m->DonnePersonnesCourantes(), 1) << k.texte;
            EXPECT_EQ(m->DonneNombreCourant(), 1) << k.texte;
            modes = m->DonneModesCourants();
            temps = m->DonneTempsCourants();
        }
        EXPECT_EQ(modes, k.modes) << k.texte;
        EXPECT_EQ(temps, k.temps) << k.texte;
        analex->TerminePhrase();
    }
}

// Units the dictionary marks to keep their case («gr», «oz», «Mo», «Go»):
// a text of another case gets no exact reading of them; a word that the
// dictionary also gives as a plain noun («bit», «min») is still read
// capitalised at the start of a sentence.
TEST_F(AnalexPhraseReel, UnitsThatKeepTheirCaseRefuseAnotherCase)
{
    const struct {
        const char* texte;  // Mac Roman
        int jeton;
        bool lu;  // a noun read exactly there
    } cas[] = {
        {"Il pèse 3 gr de sel."_mr, 3, true},
        {"Il pèse 3 Gr de sel."_mr, 3, false},
        {"Il pèse 3 GR de sel."_mr, 3, false},
        {"Il verse 3 oz de lait."_mr, 3, true},
        {"Il verse 3 Oz de lait."_mr, 3, false},
        {"Le fichier fait 3 Mo sur le disque."_mr, 4, true},
        {"Le fichier fait 3 MO sur le disque."_mr, 4, false},
        {"Le fichier fait 3 mo sur le disque."_mr, 4, false},
        {"Le fichier fait 3 Go sur le disque."_mr, 4, true},
        {"Bit est un mot."_mr, 0, true},
        {"Min est un mot."_mr, 0, true},
    };
    for (const auto& k : cas) {
        Analyse(k.texte);
        bool lu = false;
        for (const Mot* m : Lectures(analex.get(), cellule->monNbJetons))
            lu = lu || (m->DonneDebut() == k.jeton && m->DonneFin() == k.jeton + 1 && m->DonneEcart() == 0 &&
                        m->DonneCategorie() == 45 && !m->ADrapeauMorpho0());
        EXPECT_EQ(lu, k.lu) << k.texte;
        analex->TerminePhrase();
    }
}

// The class of the first retained reading of that category at a token (-1
// when there is none).
int ClasseLecture(Analex& analex, int jeton, int categorie)
{
    Liste* l = analex.DonneMotsParDebut(jeton);
    for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
        const Mot* m = static_cast<const Mot*>(c->donnee);
        if (m->EstRetenu() && m->DonneEcart() == 0 && m->DonneCategorie() == categorie)
            return m->DonneClasseLexie(false);
    }
    return -1;
}

// A word: a form of letters (a number such as "10" reads as a special form,
// not a word of the lexicon).
bool EstMot(const Mot* m)
{
    const char* f = m->DonneForme();
    if (f == nullptr || *f == 0) return false;
    for (; *f != 0; ++f)
        if (static_cast<unsigned char>(*f) < 0x80 && !std::isalpha(static_cast<unsigned char>(*f))) return false;
    return true;
}

bool LexiqueAvecFrequences()
{
    const DonneesZaduzodu* donnees = DonneDonneesChargees();
    return donnees != nullptr && donnees->DonneTables().AClasses();
}

// Word frequencies on the compiled lexicon: the class of common words is
// well above the recovery's 20; a word of the dictionary that neither list
// holds has 0.
TEST_F(AnalexPhraseReel, LexemesHaveTheClassOfTheirFrequency)
{
    if (!LexiqueAvecFrequences()) GTEST_SKIP() << "lexicon compiled without word frequencies";
    struct Cas {
        int jeton, categorie;
        int plancher;  // the class is above it (-1: the class is 0)
    };
    Analyse("de le \x90tre avoir maison manger anticonstitutionnellement pt\x8Erodactyle.");
    const Cas cas[] = {{0, 6, 50},  {1, 53, 40},  {2, 151, 40}, {3, 151, 40},
                       {4, 45, 30}, {5, 151, 30}, {6, 35, -1},  {7, 45, -1}};
    for (const Cas& c : cas) {
        const int classe = ClasseLecture(*analex, c.jeton, c.categorie);
        if (c.plancher < 0)
            EXPECT_EQ(classe, 0) << "token " << c.jeton;
        else
            EXPECT_GT(classe, c.plancher) << "token " << c.jeton;
    }
}

// A common word (one of its exact readings, of letters, has a class above
// 20) is read once: it never goes through the recovery of infrequent words,
// whose readings carry the flag 0x80000, so its readings are those of the
// dictionary pass. On the sample text and ten correct sentences of the
// French Debian Reference.
TEST_F(AnalexPhraseReel, CommonWordsDoNotGoThroughTheRecovery)
{
    if (!LexiqueAvecFrequences()) GTEST_SKIP() << "lexicon compiled without word frequencies";
    std::vector<const char*> textes = {
        "Hier soir, Paul est arriv\x8E a la gare vers 10 pm avec son 19\x8Fme carnet de zibroulettes."};
    for (std::size_t i = 0; i < 10; ++i) textes.push_back(Phrases()[i].texte);
    int communs = 0;
    int recuperes = 0;
    for (const char* texte : textes) {
        Analyse(texte);
        for (int i = 0; i < cellule->monNbJetons; ++i) {
            Liste* l = analex->DonneMotsParDebut(i);
            bool commun = false;
            for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
                const Mot* m = static_cast<const Mot*>(c->donnee);
                if (m->DonneEcart() == 0 && !m->ADrapeauLexie() && m->DonneClasseLexie(true) > 20 && EstMot(m))
                    commun = true;
            }
            if (!commun) continue;
            ++communs;
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                const Mot* m = static_cast<const Mot*>(c->donnee);
                if (m->AIndicateurs(0x80000)) ++recuperes;
                EXPECT_FALSE(m->AIndicateurs(0x80000)) << texte << " token " << i << " " << m->DonneForme();
            }
        }
        analex->TerminePhrase();
    }
    EXPECT_GT(communs, 80);
    EXPECT_EQ(recuperes, 0);
}

}  // namespace

namespace {

// The numbers of the confusion detections that the readings of a sentence
// carry, with the levels of those readings (level 3: kept aside, fed to the parse only
// when it finds nothing else).
struct Confusion {
    uint16_t numero;
    uint8_t niveau;
};

std::vector<Confusion> Confusions(Analex& analex, int nbJetons)
{
    std::vector<Confusion> v;
    for (const Mot* m : Lectures(&analex, nbJetons)) {
        // Spelling proposals (at a distance) carry 319 too.
        if (m->DonneEcart() != 0) continue;
        for (uint16_t numero : {uint16_t{48}, uint16_t{120}, uint16_t{319}})
            if (ADetection(m, numero)) v.push_back({numero, m->DonneNiveau()});
    }
    return v;
}

// «à» is read as the verb «a» only where the rows' word tests hold: after
// a subject pronoun, before «le» and a noun, before a past participle; else
// only the weak row's reading, kept aside. «au»/«ai» (319) needs a hyphen
// before «à», never here. The ending -ez of a second-person plural (48)
// replaces « é », « er » or « ai » only after « vous ».
TEST_F(AnalexPhraseReelConnues, ConfusionReadingsOnlyWhereTheirTestsHold)
{
    struct Cas {
        const char* texte;
        uint16_t numero;
        bool direct;   // a reading with that detection fed to the parse at once
        bool present;  // any reading with that detection, kept aside or not
    };
    const Cas cas[] = {
        {"Je l'ai vu hier \x88 la gare.", 120, false, true},
        {"Je l'ai vu hier \x88 la gare.", 319, false, false},
        {"Elle est arriv\x8E"
         "e \x88 l'heure.",
         319, false, false},
        {"Elle est arriv\x8E"
         "e \x88 l'h\x99tel.",
         120, false, true},
        {"Il pense \x88 une espace.", 120, false, true},
        {"Il faut penser \x88 partir.", 120, false, true},
        {"Il parle \x88 le chat.", 120, true, true},
        {"Elle \x88 mang\x8E.", 120, true, true},
        {"Il est ferm\x8E.", 48, false, false},
        {"J'ai achet\x8E du pain.", 48, false, false},
        {"Un fichier situ\x8E ici.", 48, false, false},
        {"Vous ferm\x8E la porte.", 48, true, true},
        {"Vous ne le ferm\x8E pas.", 48, true, true},
    };
    for (const Cas& c : cas) {
        Analyse(c.texte);
        bool direct = false;
        bool present = false;
        for (const Confusion& k : Confusions(*analex, cellule->monNbJetons))
            if (k.numero == c.numero) {
                present = true;
                direct = direct || k.niveau != 3;
            }
        EXPECT_EQ(direct, c.direct) << c.texte << " " << c.numero;
        EXPECT_EQ(present, c.present) << c.texte << " " << c.numero;
        analex->TerminePhrase();
    }
}

}  // namespace
