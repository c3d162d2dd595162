/*
 * Checks how the forms of an expression are listed, from its prefixes and articles up to the whole
 * list, with words played by a double instead of a lexicon. The list builder finds the head word,
 * asks it for its forms, adds pronouns, article or the rest of the text, and stores each result in
 * a list held by a Tas. The double answers from maps filled by the test and records the look-ups
 * and phrase flags it receives, so a test can check the requests as well as the texts. Texts are
 * Mac Roman, where a curly apostrophe or an accented letter is one byte, and the expected lengths
 * rely on it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/FormesExpression.h"

namespace {

// A word reading played by the test.
class MotDouble : public MotExpression {
public:
    // The defaults describe a masculine singular noun, so a test sets only what differs; verbs use
    // 151.
    int categorie = 45;
    int genre = 1;
    int nombre = 1;
    bool variable = true;
    std::string determinant;  // empty: none
    std::string stockee;
    // Inflected forms by (gender, number); verb forms by index.
    std::map<std::pair<int, int>, std::string> flechies;
    // An index that is absent means the word has no such form, which is reported as length 0.
    std::map<int, std::string> verbales;
    // Not owned, like the words in the lexicon below: the test keeps them alive. Left null, it
    // makes the code search for the head in the text.
    MotExpression* nomTete = nullptr;
    std::map<std::string, MotExpression*> lexique;             // looked-up words
    // Mutable because the overridden methods that fill it are const.
    mutable std::vector<std::pair<int, intptr_t>> recherches;  // criterion, reference
    mutable std::vector<unsigned> drapeauxPhrases;

    int DonneCategorie() const override { return categorie; }
    int DonneGenre() const override { return genre; }
    int DonneNombre() const override { return nombre; }
    bool EstNomOuAdjectifVariable() const override { return variable; }
    const char* DonneDeterminant() const override { return determinant.empty() ? nullptr : determinant.c_str(); }
    const char* DonneFormeStockee() const override { return stockee.c_str(); }
    // Returns 0 and writes nothing when the text and its terminator do not fit, the same answer as
    // for a form that does not exist. A text of 4 letters needs a capacity of 5.
    static int Copie(const std::string& s, char* sortie, int capacite)
    {
        if (static_cast<int>(s.size()) + 1 > capacite) return 0;
        std::memcpy(sortie, s.c_str(), s.size() + 1);
        return static_cast<int>(s.size());
    }
    int DonneFormeVerbale(int indice, int, int, int, unsigned short, char* sortie, int capacite) const override
    {
        auto it = verbales.find(indice);
        return it == verbales.end() ? 0 : Copie(it->second, sortie, capacite);
    }
    // Looks up the exact gender and number and never tries another, so any fallback seen in a test
    // comes from the code under test.
    int DonneFormeFlechie(int g, int n, unsigned short, char* sortie, int capacite) const override
    {
        auto it = flechies.find({g, n});
        return it == flechies.end() ? 0 : Copie(it->second, sortie, capacite);
    }
    MotExpression* DonneNomTete(Tas*) const override { return nomTete; }
    MotExpression* ChercheMot(const char* texte, int longueur, int critere, intptr_t reference, int,
                              Tas*) const override
    {
        // Recorded before the look-up, so that searches that find nothing are kept too.
        recherches.emplace_back(critere, reference);
        auto it = lexique.find(std::string(texte, static_cast<std::size_t>(longueur)));
        return it == lexique.end() ? nullptr : it->second;
    }
    // Writes "<pronouns> <form>" for the form of its index: the reflexive
    // "se", a negation "ne ... pas".
    int ConstruisPhraseVerbale(int indice, unsigned drapeaux, unsigned short, const char*, int, char* sortie,
                               int capacite) const override
    {
        // Recorded even if the index has no form, so the number of entries is the number of
        // requests, not of phrases built.
        drapeauxPhrases.push_back(drapeaux);
        auto it = verbales.find(indice);
        if (it == verbales.end()) return 0;
        std::string s;
        if (drapeaux & kDrapeauPhraseNe) s += "ne ";
        if (drapeaux & kDrapeauPhraseReflechi) s += "se ";
        s += it->second;
        if (drapeaux & kDrapeauPhrasePas) s += " pas";
        return Copie(s, sortie, capacite);
    }
};

// Reads each item as a terminated string, so it also relies on forms being stored with their
// terminator. The list order is kept and is part of what the tests compare.
std::vector<std::string> Textes(Liste* liste)
{
    std::vector<std::string> v;
    for (Cellule* c = liste->Debut; c; c = c->suivant) v.emplace_back(static_cast<const char*>(c->donnee));
    return v;
}

TEST(FormesExpression, PrefixesVerbaux)
{
    // Each prefix found adds two bytes, a 5 and a letter: "ne pas se " gives three pairs, for the
    // negation and the reflexive. The length is the number of bytes to skip before the verb,
    // spaces and brackets included: 5 for "(s’) ". In these rows a text is affirmative unless the
    // m of "ne" is among its codes.
    struct Cas {
        const char* texte;
        std::string codes;
        int longueur;
        bool affirmatif;
    };
    const Cas cas[] = {
        {"ne pas se gêner"_mr, "\5m\5d\5s", 10, false},
        // The first prefix needs a longer text: the shorter one applies.
        {"ne pas se ", "\5m\5d", 7, false},
        {"ne pas bouger", "\5m\5d", 7, false},
        {"n’en plus pouvoir"_mr, "\5m\5n\5b", 10, false},
        {"(s’) évader"_mr, "\5(\5s", 5, true},
        {"(se) laver", "\5(\5s", 5, true},
        {"s’y faire"_mr, "\5s\5y", 4, true},
        {"en vouloir", "\5n", 3, true},
        {"n’importe"_mr, "\5m", 2, false},
        {"manger", "", 0, true},
    };
    for (const Cas& c : cas) {
        unsigned char codes[8] = {};
        int nb = -1, longueur = -1;
        bool affirmatif = !c.affirmatif;
        AnalysePrefixeVerbal(c.texte, static_cast<int>(std::strlen(c.texte)), codes, &nb, &longueur, &affirmatif);
        // The count is in bytes, not in prefixes: 6 for "ne pas se ".
        EXPECT_EQ(std::string(reinterpret_cast<char*>(codes), static_cast<std::size_t>(nb)), c.codes) << c.texte;
        EXPECT_EQ(longueur, c.longueur) << c.texte;
        EXPECT_EQ(affirmatif, c.affirmatif) << c.texte;
    }
}

TEST(FormesExpression, Articles)
{
    // The stored determiner only gives the kind of article; its spelling follows the form, gender
    // and number. "l’" before "chat" becomes "le ", and "de " before "eau" becomes "d’". Upper
    // case and the straight apostrophe are accepted, and an h elides like a vowel. With gender 0,
    // or with a determiner such as "un ", the form comes back without an article.
    struct Cas {
        const char* determinant;
        const char* forme;
        int genre, nombre;
        std::string attendu;
    };
    const Cas cas[] = {
        {"l’"_mr, "arbre", 1, 1, "l’arbre"_mr},
        {"l’"_mr, "Hibou", 1, 1, "l’Hibou"_mr},
        {"l’"_mr, "chat", 1, 1, "le chat"},
        {"L'", "chatte", 2, 1, "la chatte"},
        {"le ", "arbres", 1, 2, "les arbres"},
        {"la ", "chat", 0, 1, "chat"},
        {"d’"_mr, "pommes", 2, 2, "des pommes"},
        {"de ", "eau", 2, 1, "d’eau"_mr},
        {"DE ", "terre", 2, 1, "de terre"},
        {"un ", "chat", 1, 1, "chat"},
        {"", "chat", 1, 1, "chat"},
    };
    for (const Cas& c : cas) {
        MotDouble mot;
        mot.determinant = c.determinant;
        char sortie[64];
        int longueur = -1;
        AjouteArticle(c.forme, static_cast<int>(std::strlen(c.forme)), &mot, c.genre, c.nombre, sortie, &longueur,
                      sizeof sortie);
        EXPECT_EQ(std::string(sortie, static_cast<std::size_t>(longueur)), c.attendu) << c.forme;
    }
    MotDouble mot;
    mot.determinant = "le ";
    // "les arbres" takes 10 letters and cannot fit in 6 bytes; the result is a length of 0, not a
    // cut text.
    char petit[6];
    int longueur = -1;
    AjouteArticle("arbres", 6, &mot, 1, 2, petit, &longueur, sizeof petit);
    EXPECT_EQ(longueur, 0);
}

TEST(FormesExpression, AjouteFormeSansDoublon)
{
    Tas tas(4096, 4096);
    // Built inside the Tas, so nothing here deletes it, and the Tas must outlive it.
    Liste* liste = new (&tas) Liste(&tas);
    bool ajoute = false;
    AjouteForme(liste, "chat", 4, &ajoute, &tas, false);
    EXPECT_TRUE(ajoute);
    // Taken after the first addition, to show that a refused duplicate uses up no memory.
    const uint64_t libre = tas.DonneLibre();
    AjouteForme(liste, "chat", 4, &ajoute, &tas, false);
    EXPECT_FALSE(ajoute);
    EXPECT_EQ(tas.DonneLibre(), libre);
    EXPECT_EQ(liste->Grandeur, 1);
    // With the last argument true, the duplicate is added all the same.
    AjouteForme(liste, "chat", 4, &ajoute, &tas, true);
    EXPECT_TRUE(ajoute);
    // Only the given 5 bytes count: the "!" is left out and the stored copy is "chats".
    AjouteForme(liste, "chats!", 5, &ajoute, &tas, false);
    EXPECT_EQ(Textes(liste), (std::vector<std::string>{"chat", "chat", "chats"}));
}

TEST(FormesExpression, FormesDUnMot)
{
    MotDouble nom;
    // Only masculine forms exist, so a request for the feminine must either fail or fall back.
    nom.flechies = {{{1, 1}, "chat"}, {{1, 2}, "chats"}};
    char sortie[kTailleFormeExpression];
    int l = -1;
    // A complete search wants the exact gender: (2, 1) is missing, so the length goes from -1 to
    // 0. Without that demand, the next call falls back on (1, 1).
    DonneFormeDeMot(&nom, 2, 1, sortie, &l, true, 0);
    EXPECT_EQ(l, 0);
    // Not complete: the other gender is tried.
    DonneFormeDeMot(&nom, 2, 1, sortie, &l, false, 0);
    EXPECT_EQ(std::string(sortie, static_cast<std::size_t>(l)), "chat");
    MotDouble verbe;
    verbe.categorie = 151;
    // The verb has a form only at index -1, so finding "mangé" shows that this is the index asked
    // for.
    verbe.verbales = {{-1, "mangé"}};
    DonneFormeDeMot(&verbe, 1, 1, sortie, &l, true, 0);
    EXPECT_EQ(std::string(sortie, static_cast<std::size_t>(l)), "mangé");
    MotDouble autre;
    autre.categorie = 35;
    DonneFormeDeMot(&autre, 1, 1, sortie, &l, true, 0);
    EXPECT_EQ(l, 0);
    // A null word is accepted and gives no form.
    DonneFormeDeMot(nullptr, 1, 1, sortie, &l, true, 0);
    EXPECT_EQ(l, 0);
}

TEST(FormesExpression, ExpressionVerbale)
{
    Tas tas(8192, 8192);
    MotDouble verbe;
    verbe.categorie = 151;
    // The verb has three forms but only two are listed. At index 3 the expression's own form is
    // "autre" and not its stored text, so "gênons" is dropped, while 0 and 42 match the stored
    // text and are kept.
    verbe.verbales = {{0, "gêne"_mr}, {3, "gênons"_mr}, {42, "gêner"_mr}};
    MotDouble expression;
    expression.categorie = 151;
    expression.stockee = "ne pas se gêner"_mr;
    // The expression admits the forms 0 and 42 only.
    expression.verbales = {{0, "ne pas se gêner"_mr}, {42, "ne pas se gêner"_mr}, {3, "autre"}};
    // Only the bare infinitive is known, so the head is found only if the prefix "ne pas se " is
    // taken off first.
    expression.lexique["gêner"_mr] = &verbe;
    MotExpression* tete = nullptr;
    int indice = -1;
    const char* texte = "ne pas se gêner"_mr;
    Liste* formes =
        DonneFormesExpression(&expression, &tete, &indice, texte, static_cast<int>(std::strlen(texte)), 0, 0, &tas);
    EXPECT_EQ(tete, &verbe);
    EXPECT_EQ(indice, 0);
    // The prefix is not copied back as it stood. It becomes flags given to the verb, which puts
    // the words in their places: "ne se gêne pas" has "pas" after the verb, where the text had it
    // before.
    EXPECT_EQ(Textes(formes), (std::vector<std::string>{"ne se gêne pas"_mr, "ne se gêner pas"_mr}));
    ASSERT_FALSE(verbe.drapeauxPhrases.empty());
    EXPECT_EQ(verbe.drapeauxPhrases[0], kDrapeauPhraseNe | kDrapeauPhrasePas | kDrapeauPhraseReflechi);
    // The look-up used the expression word as reference (criterion 6).
    ASSERT_EQ(expression.recherches.size(), 1u);
    EXPECT_EQ(expression.recherches[0].first, 6);
    EXPECT_EQ(expression.recherches[0].second, reinterpret_cast<intptr_t>(&expression));
}

TEST(FormesExpression, ExpressionVerbaleSuiteEtParticipes)
{
    Tas tas(8192, 8192);
    MotDouble verbe;
    verbe.categorie = 151;
    verbe.verbales = {{5, "font"}};
    MotDouble expression;
    expression.categorie = 151;
    expression.stockee = "faire la fête"_mr;
    expression.verbales = {{5, "faire la fête"_mr}};
    // Only the first word is known; " la fête" is therefore carried over unchanged after each
    // form, and "font" gives "font la fête".
    expression.lexique["faire"] = &verbe;
    MotExpression* tete = nullptr;
    int indice = -1;
    const char* texte = "faire la fête"_mr;
    Liste* formes =
        DonneFormesExpression(&expression, &tete, &indice, texte, static_cast<int>(std::strlen(texte)), 77, 0, &tas);
    EXPECT_EQ(Textes(formes), (std::vector<std::string>{"font la fête"_mr}));
    // A reference other than 0 is passed on as it is, with criterion 1. With 0, as in the test
    // before, the expression's own address was used with criterion 6.
    EXPECT_EQ(expression.recherches[0].first, 1);
    EXPECT_EQ(expression.recherches[0].second, 77);

    // A head of category 51: its four forms from the participle indexes.
    MotDouble adjectif;
    adjectif.categorie = 51;
    // The adjective's forms come from its genders and numbers, not from its verb forms, which are
    // empty here.
    adjectif.flechies = {{{1, 1}, "fini"}, {{2, 1}, "finie"}, {{1, 2}, "finis"}, {{2, 2}, "finies"}};
    MotDouble participe;
    participe.categorie = 151;
    participe.stockee = "fini";
    // The expression admits 44 to 47 and also 0, yet the list has four forms: 0 adds nothing for a
    // head of category 51. The order is both singulars, masculine first, then both plurals.
    participe.verbales = {{44, "fini"}, {45, "fini"}, {46, "fini"}, {47, "fini"}, {0, "fini"}};
    participe.lexique["fini"] = &adjectif;
    formes = DonneFormesExpression(&participe, &tete, &indice, "fini", 4, 0, 0, &tas);
    EXPECT_EQ(Textes(formes), (std::vector<std::string>{"fini", "finie", "finis", "finies"}));
}

TEST(FormesExpression, ExpressionNominale)
{
    Tas tas(8192, 8192);
    MotDouble pomme;
    pomme.genre = 2;
    pomme.flechies = {{{2, 1}, "pomme de terre"}, {{2, 2}, "pommes de terre"}};
    MotDouble expression;
    expression.determinant = "la ";
    // The stored form is plural while the text given is singular, which lets the test tell which
    // of the two the returned index follows.
    expression.stockee = "pommes de terre";
    expression.genre = 2;
    expression.nomTete = &pomme;
    expression.flechies = pomme.flechies;
    MotExpression* tete = nullptr;
    int indice = -1;
    Liste* formes = DonneFormesExpression(&expression, &tete, &indice, "pomme de terre", 14, 0, 0, &tas);
    EXPECT_EQ(tete, &pomme);
    // The article is made again for each form: the stored "la " becomes "les " in the plural.
    EXPECT_EQ(Textes(formes), (std::vector<std::string>{"la pomme de terre", "les pommes de terre"}));
    // The index is the place in the list, from 0, of the stored form "pommes de terre"; the
    // singular text given is at 0.
    EXPECT_EQ(indice, 1);
}

TEST(FormesExpression, RepliSurLeTexte)
{
    Tas tas(8192, 8192);
    // A noun expression without a head noun: the head is searched in the
    // text (after its elided article), and the text is the only form.
    MotDouble eau;
    eau.genre = 2;
    MotDouble expression;
    // The key has neither the article nor "(de) vie", so the head is found only if the search cuts
    // the text down to its first word.
    expression.lexique["eau"] = &eau;
    MotExpression* tete = nullptr;
    int indice = -1;
    const char* texte = "l’eau (de) vie"_mr;
    Liste* formes =
        DonneFormesExpression(&expression, &tete, &indice, texte, static_cast<int>(std::strlen(texte)), 0, 0, &tas);
    EXPECT_EQ(tete, &eau);
    // No determiner is stored, so the text comes back as given, brackets included.
    EXPECT_EQ(Textes(formes), (std::vector<std::string>{"l’eau (de) vie"_mr}));
    // With a stored determiner, the head's gender and number choose the
    // article.
    expression.determinant = "l’"_mr;
    formes = DonneFormesExpression(&expression, &tete, &indice, "eau de vie", 10, 0, 0, &tas);
    // The head has gender 2 and the default number 1, which would call for "la "; the vowel of
    // "eau" makes it "l’".
    EXPECT_EQ(Textes(formes), (std::vector<std::string>{"l’eau de vie"_mr}));
    // Without a word: the text alone.
    formes = DonneFormesExpression(nullptr, &tete, &indice, "au fil", 6, 0, 0, &tas);
    // The head still pointed to "eau" from the call before, so this shows that it is cleared.
    EXPECT_EQ(tete, nullptr);
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(Textes(formes), (std::vector<std::string>{"au fil"}));
    // A verbal expression whose verb is unknown.
    MotDouble verbe;
    verbe.categorie = 151;
    formes = DonneFormesExpression(&verbe, &tete, &indice, "se zyx", 6, 0, 0, &tas);
    // The verb "zyx" is not in the lexicon, so there is nothing to inflect and the text is kept
    // whole, with its "se ".
    EXPECT_EQ(Textes(formes), (std::vector<std::string>{"se zyx"}));
}

TEST(FormesExpression, PetitesFonctions)
{
    // An affix has its hyphen at one end, bare or in brackets. A hyphen alone or between letters
    // does not count.
    struct Cas {
        const char* texte;
        bool affixe;
    };
    const Cas cas[] = {{"-ment", true}, {"anti-", true}, {"(-)x", true}, {"x(-)", true},
                       {"-", false},    {"a-b", false},  {"", false}};
    for (const Cas& c : cas) EXPECT_EQ(EstAffixe(c.texte, static_cast<int>(std::strlen(c.texte))), c.affixe) << c.texte;

    // The result is the remainder by 401: 802 is twice 401 and gives 0, 403 gives 2. A negative
    // number gives 0, not a negative remainder that would fall outside a table.
    EXPECT_EQ(DonneCase401(802), 0);
    EXPECT_EQ(DonneCase401(-5), 0);
    EXPECT_EQ(DonneCase401(403), 2);
    EXPECT_EQ(DonneCase401(0), 0);

    // The list ends with 0, so it needs no count.
    static const unsigned short compatibles45[] = {68, 51, 0};
    auto donne = [](unsigned short c) -> const unsigned short* { return c == 45 ? compatibles45 : nullptr; };
    // This pair is accepted without a table, as are two equal categories.
    EXPECT_TRUE(SontCategoriesCompatibles(205, 151));
    EXPECT_TRUE(SontCategoriesCompatibles(45, 45));
    EXPECT_FALSE(SontCategoriesCompatibles(45, 68));
    EXPECT_TRUE(SontCategoriesCompatibles(45, 68, donne));
    EXPECT_FALSE(SontCategoriesCompatibles(45, 35, donne));
    // The relation goes one way: the list of 45 contains 51, but 51 has no list of its own, so the
    // reverse order is refused.
    EXPECT_FALSE(SontCategoriesCompatibles(51, 45, donne));

    char a[] = "nom", b[] = "verbe";
    char* table[] = {a, b};
    // Compares addresses: the table's own pointer is returned, not a copy of the text.
    EXPECT_EQ(DonneChaineTable(table, 1), b);
    // Only the low 16 bits of 0x10000 are kept, which makes it index 0.
    EXPECT_EQ(DonneChaineTable(table, 0x10000), a);  // the index is a short
    // A negative index and a null table both give null before anything is read.
    EXPECT_EQ(DonneChaineTable(table, -1), nullptr);
    EXPECT_EQ(DonneChaineTable(nullptr, 0), nullptr);
}

}  // namespace
