// The category label of a reading with its gender and number, the removal of
// those abbreviations from a label, and the contraction of a preposition with
// an article.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/words/EtiquettesMot.h"
#include "engine/words/ListesCategories.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

// A record whose gender and number are fixed by the test. The expected labels show the codes: 21
// gives masculine and 22 feminine, 4 gives singular and 5 plural.
class LexieGenree : public LexieEssaiMot {
public:
    LexieGenree(Tas* tas, uint16_t categorie, int genre, int nombre, std::vector<TraitLexie> traits = {})
        : LexieEssaiMot(tas, categorie, std::move(traits)), monGenre(genre), monNombre(nombre)
    {}
    int DonneGenre() const override { return monGenre; }
    int DonneNombre() const override { return monNombre; }
    int monGenre;
    int monNombre;
};

Mot* Nominal(Tas& tas, Lexie& lexie)
{
    // The reading is built in the Tas by placement new and is not deleted by the test. Its own
    // gender and number are 1 and 1 for every record, so a feminine or plural label can only come
    // from the record.
    auto* mot = new (&tas) Mot_AvecMorpho();
    mot->InitialiseAvecMorpho(0, 1, "chat", "chat", 4, 0, &lexie, 1, 1);
    return mot;
}

TEST(EtiquettesMot, GenderAndNumberByLengthAndLabelGender)
{
    Tas tas(65536, 65536);
    LexieGenree nom(&tas, 45, 21, 4);
    Mot* n = Nominal(tas, nom);
    // The first argument sets the length, 0 and 1 giving abbreviations here and 2 full words. The
    // second asks for the gender and the third for the number: with both at 0 only "n." remains.
    EXPECT_STREQ(n->DonneEtiquetteCategorie(0, 1, 1, 0, 0), "n. m. s.");
    EXPECT_STREQ(n->DonneEtiquetteCategorie(1, 1, 0, 0, 0), "n. m.");
    EXPECT_STREQ(n->DonneEtiquetteCategorie(2, 1, 1, 0, 0), "nom masculin singulier");
    EXPECT_STREQ(n->DonneEtiquetteCategorie(0, 0, 0, 0, 0), "n.");
    LexieGenree pluriel(&tas, 45, 22, 5);
    // The engine's texts are in MacRoman, one byte per accented letter, so an expected text with
    // accents goes through _mr before the bytes are compared.
    EXPECT_STREQ(Nominal(tas, pluriel)->DonneEtiquetteCategorie(2, 1, 1, 0, 0), "nom féminin pluriel"_mr);
    // A long label that is a feminine noun: the added words agree with it.
    LexieGenree fraction(&tas, 86, 21, 4);
    EXPECT_STREQ(Nominal(tas, fraction)->DonneEtiquetteCategorie(2, 1, 1, 0, 0), "fraction masculine singulière"_mr);
}

TEST(EtiquettesMot, ParticipleAsVerbAndNullRows)
{
    Tas tas(65536, 65536);
    LexieEssaiMot participe(&tas, 205);
    Mot* p = NouveauMot(tas, participe, "aimé");
    // With the last argument at 1, the participle is labelled as its verb, at both lengths.
    EXPECT_STREQ(p->DonneEtiquetteCategorie(0, 0, 0, 0, 1), "v.");
    EXPECT_STREQ(p->DonneEtiquetteCategorie(2, 0, 0, 0, 1), "verbe");
    for (uint16_t categorie : {22, 39, 111, 209, 211}) {
        LexieEssaiMot vide(&tas, categorie);
        Mot* m = NouveauMot(tas, vide);
        // These categories have no label: the result is a null pointer rather than an empty text,
        // so a caller has to test it before use.
        EXPECT_EQ(m->DonneEtiquetteCategorie(0, 1, 1, 0, 0), nullptr) << categorie;
        EXPECT_EQ(m->DonneEtiquetteCategorie(2, 0, 0, 0, 0), nullptr) << categorie;
    }
    // The trait 1280 takes precedence over the category: 45 alone would give a noun's label, and
    // the gender and number asked for are not added.
    LexieEssaiMot introducteur(&tas, 45, {T(1280)});
    EXPECT_STREQ(NouveauMot(tas, introducteur)->DonneEtiquetteCategorie(0, 1, 1, 0, 0), "introd.");
}

TEST(EtiquettesMot, GenderAndNumberRemovedFromALabel)
{
    struct Cas {
        const char* etiquette;
        const char* attendu;
    };
    // The number is removed when it follows the gender, not when it precedes it: "n. s. m." loses
    // only "m.". A lone "m." stays, since nothing would be left of the label.
    const Cas cas[] = {{"n. m. pl.", "n."}, {"n. f. s.", "n."}, {"n. m.", "n."},       {"n. pl.", "n."},
                       {"adj.", "adj."},    {"m.", "m."},       {"n. s. m.", "n. s."}, {"", ""}};
    char tampon[32];
    for (const Cas& c : cas) {
        EXPECT_EQ(EnleveGenreNombreEtiquette(tampon, sizeof tampon, c.etiquette),
                  static_cast<int32_t>(std::strlen(c.attendu)));
        EXPECT_STREQ(tampon, c.attendu) << c.etiquette;
    }
    EXPECT_EQ(EnleveGenreNombreEtiquette(tampon, sizeof tampon, nullptr), 0);
    EXPECT_STREQ(tampon, "");
    // The result "n." would fit in five bytes, but the label given does not: the answer is then 0
    // and an empty text, never a cut one.
    EXPECT_EQ(EnleveGenreNombreEtiquette(tampon, 5, "n. m. pl."), 0);
    EXPECT_STREQ(tampon, "");
}

TEST(EtiquettesMot, Contractions)
{
    // From "du", the first and third flags together lead to "aux" and the second adds "dit". All
    // four give the feminine plural "auxdites".
    EXPECT_STREQ(TexteContraction(IndiceContraction(false, false, false, false)), "du");
    EXPECT_STREQ(TexteContraction(IndiceContraction(true, false, true, false)), "aux");
    EXPECT_STREQ(TexteContraction(IndiceContraction(true, true, true, true)), "auxdites");
    EXPECT_STREQ(TexteContraction(IndiceContraction(false, true, false, false)), "dudit");
    // An index that has no contraction gives null, whether it is too high or negative.
    EXPECT_EQ(TexteContraction(12), nullptr);
    EXPECT_EQ(TexteContraction(-1), nullptr);

    Tas tas(65536, 65536);
    LexieEssaiMot a(&tas, 5);
    LexieEssaiMot les(&tas, 53);
    Mot* preposition = NouveauMot(tas, a, "à");
    Mot* article = NouveauMot(tas, les, "les");
    // The number 2 makes the article plural, so the contraction is "aux" and not "au".
    article->MetsNombreCourant(2);
    ASSERT_TRUE(preposition->ContracteAvec(article));
    EXPECT_STREQ(preposition->DonneForme(), "aux");
    // Both words take the contracted form, so the text of the pair can be read from either of
    // them.
    EXPECT_STREQ(article->DonneForme(), "aux");
    EXPECT_STREQ(article->DonneFormeMinusculeFigee(), "les");  // its folded form is left
    EXPECT_FALSE(preposition->ContracteAvec(nullptr));
}

// The contraction takes the capital the text gives its preposition, at a
// sentence start; inside a sentence it stays in lower case. Its folded form
// is lower case either way.
TEST(EtiquettesMot, ContractionKeepsTheTextsCapital)
{
    struct Cas {
        const char* preposition;
        uint16_t categorie;
        bool pluriel;
        const char* attendu;
    };
    // The table below keeps pointers into these two strings, so they have to live as long as it
    // does.
    const std::string aMajuscule = "À"_mr;
    const std::string aMinuscule = "à"_mr;
    const Cas cas[] = {
        {aMajuscule.c_str(), 5, false, "Au"}, {"De", 3, false, "Du"},
        {aMajuscule.c_str(), 5, true, "Aux"}, {"De", 3, true, "Des"},
        {aMinuscule.c_str(), 5, false, "au"}, {"de", 3, false, "du"},
        {aMinuscule.c_str(), 5, true, "aux"}, {"de", 3, true, "des"},
    };
    for (const Cas& c : cas) {
        // A contraction changes both words, so each case builds new ones in a Tas of its own.
        Tas tas(65536, 65536);
        LexieEssaiMot prep(&tas, c.categorie);
        LexieEssaiMot art(&tas, 53);
        Mot* preposition = NouveauMot(tas, prep, c.preposition);
        Mot* article = NouveauMot(tas, art, c.pluriel ? "les" : "le");
        article->MetsNombreCourant(c.pluriel ? 2 : 1);
        article->MetsGenreCourant(1);
        ASSERT_TRUE(preposition->ContracteAvec(article)) << c.attendu;
        EXPECT_STREQ(preposition->DonneForme(), c.attendu);
        EXPECT_STREQ(article->DonneForme(), c.attendu);
        // Every expected form starts with an unaccented 'a' or 'd', even when the preposition is
        // "À", so tolower is enough to get the lower-case letter.
        const auto minuscule = static_cast<char>(std::tolower(static_cast<unsigned char>(c.attendu[0])));
        EXPECT_TRUE(preposition->CommencePar(minuscule)) << c.attendu;
    }
}

}  // namespace

namespace {

TEST(EtiquettesMot, DescriptionOfAReading)
{
    Tas tas(65536, 65536);
    LexieEssaiMot a(&tas, 5);
    LexieEssaiMot les(&tas, 53);
    Mot* preposition = NouveauMot(tas, a, "à");
    Mot* article = NouveauMot(tas, les, "les");
    article->MetsNombreCourant(2);
    article->MetsGenreCourant(1);
    ASSERT_TRUE(preposition->ContracteAvec(article));
    preposition->MetsEtatBit0(true);
    // No buffer is given: the method provides the text itself, and the test copies it into a
    // string at once.
    const std::string contraction = preposition->DonneDescriptionMorpho(nullptr, 0);
    // rfind with position 0 can only match at the start, so this tests a prefix. The parenthesis
    // opened there is expected to stay open, as the next line requires.
    EXPECT_EQ(contraction.rfind("contraction aux (", 0), 0u) << contraction;
    EXPECT_EQ(contraction.find(')'), std::string::npos) << contraction;
    char petit[8];
    // The filling shows what is written: petit[1] still being 'X' afterwards means that a text too
    // long for the buffer leaves only the end mark in petit[0], with no partial copy after it.
    std::memset(petit, 'X', sizeof petit);
    EXPECT_STREQ(preposition->DonneDescriptionMorpho(petit, 8), "");
    EXPECT_EQ(petit[1], 'X');

    LexieEssaiMot interjection(&tas, 1);
    Mot* oh = NouveauMot(tas, interjection, "oh");
    char tampon[64];
    // The bytes C7 and C8 are the MacRoman guillemets. Nothing stands between them, so what they
    // quote is not the form "oh" of the reading.
    EXPECT_STREQ(oh->DonneDescriptionMorpho(tampon, sizeof tampon), "interj. \xC7\xC8");
}

}  // namespace

namespace {

TEST(ClasseEtiquette, ByCategoryAndLexicalGender)
{
    struct Cas {
        int categorie, genre;
        int32_t classe;
    };
    // For 45 and 68 the gender moves the class up from a base: 7 for 45, then 8 with 21 and 9 with
    // 22, while another gender such as 23 stays at 7. For 68 the base is 10. The gender has no
    // effect on 52, and a category that is unknown or negative gives 0.
    const Cas cas[] = {{45, 21, 8}, {45, 22, 9}, {45, 0, 7},  {45, 23, 7}, {68, 21, 11}, {68, 22, 12}, {68, 3, 10},
                       {51, 0, 4},  {52, 21, 4}, {66, 0, 4},  {73, 0, 3},  {151, 0, 6},  {205, 0, 6},  {208, 0, 6},
                       {38, 0, 5},  {163, 0, 1}, {67, 21, 0}, {-1, 0, 0},  {9999, 0, 0}};
    for (const Cas& c : cas)
        EXPECT_EQ(DonneClasseEtiquettePour(c.categorie, c.genre), c.classe) << c.categorie << " " << c.genre;
    // The categories of the adverb, conjunction and preposition lists.
    int listes = 0;
    for (int categorie = 0; categorie < 400; ++categorie) {
        if (categorie == 45 || categorie == 68 || categorie == 51 || categorie == 52 || categorie == 66 ||
            categorie == 73 || categorie == 151 || categorie == 205 || categorie == 208 || categorie == 67)
            continue;
        // The order matters for a category present in several lists: adverb is tried first, then
        // conjunction, then preposition. The categories passed over above have classes of their
        // own, tested in the table.
        const int32_t attendu = EstAdverbe(categorie)       ? 5
                                : EstConjonction(categorie) ? 1
                                : EstPreposition(categorie) ? 2
                                                            : -1;
        if (attendu < 0) continue;
        ++listes;
        EXPECT_EQ(DonneClasseEtiquettePour(categorie, 0), attendu) << categorie;
    }
    // Keeps the loop from passing without testing anything, should the three lists answer false
    // everywhere.
    EXPECT_GT(listes, 3);
}

}  // namespace

namespace {

// A record with a lemma, a lexical gender and number.
class LexieLemme : public LexieEssaiMot {
public:
    LexieLemme(Tas* tas, uint16_t categorie, const char* lemme, int genre = 0, int nombre = 0,
               std::vector<TraitLexie> traits = {})
        : LexieEssaiMot(tas, categorie, std::move(traits)), monLemme(lemme), monGenre(genre), monNombre(nombre)
    {
        // monLemme belongs to this class and does not exist yet while the base constructor runs,
        // so the form and its length can only be set here, in the body.
        maForme = monLemme.data();
        maLongueurForme = static_cast<int>(monLemme.size());
    }
    int DonneGenre() const override { return monGenre; }
    int DonneNombre() const override { return monNombre; }
    std::string monLemme;
    int monGenre;
    int monNombre;
};

Mot* Nominal(Tas& tas, Lexie& lexie, const char* forme, uint8_t genre, uint8_t nombre)
{
    auto* mot = new (&tas) Mot_AvecMorpho();
    mot->InitialiseAvecMorpho(0, 1, forme, forme, static_cast<int32_t>(std::strlen(forme)), 0, &lexie, genre, nombre);
    return mot;
}

std::string Abrege(const Mot* mot, const char* separateur = " ")
{
    char tampon[64];
    // The returned text is copied into a string before the local buffer disappears. The method
    // must not return null here, since a string cannot be built from it.
    return mot->DonneAbregeCategorie(separateur, tampon, sizeof tampon);
}

TEST(EtiquettesMot, CompactLabels)
{
    Tas tas(65536, 65536);
    // A multi-word feminine noun: a locution.
    LexieLemme pomme(&tas, 45, "pomme de terre", 22, 0);
    // The record's number is 0, so no number appears even though the reading has one. The
    // separator replaces every space of the label, as the "_" of the next line shows.
    EXPECT_EQ(Abrege(Nominal(tas, pomme, "pomme de terre", 2, 1)), "loc. nom. f.");
    EXPECT_EQ(Abrege(Nominal(tas, pomme, "pomme de terre", 2, 1), "_"), "loc._nom._f.");
    // A noun whose number is fixed says it.
    LexieLemme ciseaux(&tas, 45, "ciseaux", 21, 5);
    EXPECT_EQ(Abrege(Nominal(tas, ciseaux, "ciseaux", 1, 2)), "n. m. pl.");
    LexieLemme chat(&tas, 45, "chat", 21, 0);
    EXPECT_EQ(Abrege(Nominal(tas, chat, "chat", 1, 1)), "n. m.");
    LexieLemme paris(&tas, 68, "Paris", 21, 4);
    EXPECT_EQ(Abrege(Nominal(tas, paris, "Paris", 1, 1)), "n. p. m. sing.");
    // Class 0: the short label of the category.
    LexieLemme gentile(&tas, 67, "Parisien", 21, 0);
    // Category 67 has class 0, so its label carries no gender although the record gives 21. The
    // byte 8E is "é" in MacRoman.
    EXPECT_EQ(Abrege(Nominal(tas, gentile, "Parisien", 1, 1)), "gentil\x8E");
    VerbeEssai aimer(&tas, FormesAimer());
    EXPECT_EQ(Abrege(NouveauVerbe(tas, aimer)), "v.");
    // A label that does not fit is given empty.
    char petit[4];
    EXPECT_STREQ(Nominal(tas, pomme, "pomme de terre", 2, 1)->DonneAbregeCategorie(" ", petit, sizeof petit), "");
}

TEST(EtiquettesMot, SortKeys)
{
    Tas tas(65536, 65536);
    LexieLemme ete(&tas, 45, "\x83t\x8E", 21, 0, {T(441, 3)});
    char tampon[128];
    // The key starts with the lemma in lower case without accents and ends with the form as
    // written. Between them, the first number is 03 with the trait T(441, 3) and 00 without it,
    // and the second is the label class: 08 for a noun of gender 21, 03 for category 73.
    EXPECT_STREQ(Nominal(tas, ete, "\x83t\x8E", 1, 1)->DonneCleTri(tampon, sizeof tampon), "ete 03 08 00 \x83t\x8E");
    LexieLemme deux(&tas, 73, "2e", 0, 0);
    // Digits are spelled out in words at the start of the key, so "2e" is sorted under "deux" and
    // not among the figures.
    EXPECT_STREQ(Nominal(tas, deux, "2e", 1, 1)->DonneCleTri(tampon, sizeof tampon), "deux e 00 03 00 2e");
    LexieLemme cent(&tas, 73, "110e", 0, 0);
    EXPECT_STREQ(Nominal(tas, cent, "110e", 1, 1)->DonneCleTri(tampon, sizeof tampon), "cent-dixe 00 03 00 110e");
    char petit[8];
    EXPECT_STREQ(Nominal(tas, ete, "\x83t\x8E", 1, 1)->DonneCleTri(petit, sizeof petit), "");
}

TEST(EtiquettesMot, DisplayForms)
{
    Tas tas(65536, 65536);
    char tampon[64];
    char sortie[64];
    LexieLemme aujourdhui(&tas, 29, "aujourd'hui");
    // The straight apostrophe of the record comes out as the typographic one, D5 in MacRoman.
    EXPECT_STREQ(NouveauMot(tas, aujourdhui, "aujourd'hui")->DonneFormeAffichage("_", tampon, sizeof tampon),
                 "aujourd\xD5hui");
    LexieLemme pomme(&tas, 45, "pomme de terre");
    // Two texts come from one call: the returned one uses the separator given, while sortie keeps
    // ordinary spaces.
    EXPECT_STREQ(NouveauMot(tas, pomme, "pomme de terre")
                     ->DonneFormeAffichage("_", tampon, sizeof tampon, sortie, sizeof sortie),
                 "pomme_de_terre");
    EXPECT_STREQ(sortie, "pomme de terre");
    // Pronominal verbs.
    VerbeEssai laver(&tas, {{42, "laver"}}, {T(2671)});
    // For a pronominal verb the returned text puts the pronoun after the verb, in parentheses,
    // where the verb still comes first, and sortie puts it before, as it is read.
    EXPECT_STREQ(
        NouveauVerbe(tas, laver, "laver")->DonneFormeAffichage("_", tampon, sizeof tampon, sortie, sizeof sortie),
        "laver_(se)");
    EXPECT_STREQ(sortie, "se laver");
    VerbeEssai aimer(&tas, FormesAimer(), {T(2671)});
    EXPECT_STREQ(
        NouveauVerbe(tas, aimer, "aimer")->DonneFormeAffichage(" ", tampon, sizeof tampon, sortie, sizeof sortie),
        "aimer (s\xD5)");
    // Before a vowel the pronoun is elided and joined without a space. The literal is cut in two
    // because a hexadecimal escape takes every hexadecimal digit that follows, and the 'a' of
    // "aimer" is one.
    EXPECT_STREQ(sortie,
                 "s\xD5"
                 "aimer");
}

TEST(EtiquettesMot, DescriptionsOfNominalReadings)
{
    Tas tas(65536, 65536);
    char tampon[128];
    LexieLemme chat(&tas, 45, "chat", 21, 0);
    const std::string nom = Nominal(tas, chat, "chat", 1, 1)->DonneDescriptionMorpho(tampon, sizeof tampon);
    EXPECT_EQ(nom.rfind("n. \xC7"
                        "chat\xC8, ",
                        0),
              0u)
        << nom;
    // Something must follow the lemma, but its wording is left open.
    EXPECT_GT(nom.size(), std::strlen("n. \xC7"
                                      "chat\xC8, "));
    // With 3 as the last argument, the lemma stands between codes that begin with a vertical tab
    // instead of guillemets.
    const std::string emphase = Nominal(tas, chat, "chat", 1, 1)->DonneDescriptionMorpho(tampon, sizeof tampon, 3);
    EXPECT_EQ(emphase.rfind("n. \vGchat\vg, ", 0), 0u) << emphase;
    // A determiner locution beginning: its preposition inside the quotes.
    LexieLemme beaucoup(&tas, 54, "beaucoup");
    const std::string locution =
        Nominal(tas, beaucoup, "beaucoup", 1, 1)->DonneDescriptionMorpho(tampon, sizeof tampon);
    EXPECT_NE(locution.find("\xC7"
                            "beaucoup du\xC8"),
              std::string::npos)
        << locution;
    // Category 44: no lemma, no gender and number.
    LexieLemme anglais(&tas, 44, "the");
    EXPECT_STREQ(Nominal(tas, anglais, "the", 1, 1)->DonneDescriptionMorpho(tampon, sizeof tampon),
                 "texte non fran\x8D"
                 "ais");
    // An elided euphonic reading.
    LexieLemme le(&tas, 108, "le", 0, 0, {T(1228)});
    Mot* l = Nominal(tas, le, "l'", 1, 1);
    // The same state bit adds "(élidé)" to this form in "l'" and "(euphonique)" to the verb in the
    // next test.
    l->MetsEtatBit2(true);
    const std::string elide = l->DonneDescriptionMorpho(tampon, sizeof tampon);
    EXPECT_NE(elide.find(" (\x8Elid\x8E)"), std::string::npos) << elide;
    // Too small a buffer: empty.
    char petit[6];
    EXPECT_STREQ(Nominal(tas, chat, "chat", 1, 1)->DonneDescriptionMorpho(petit, sizeof petit), "");
}

TEST(EtiquettesMot, DescriptionsOfVerbReadings)
{
    Tas tas(65536, 65536);
    char tampon[128];
    VerbeEssai aimer(&tas, FormesAimer());
    Mot_Verbe* verbe = NouveauVerbe(tas, aimer, "aime");
    verbe->MetsModesCourants(1);
    verbe->MetsTempsCourants(1);
    verbe->MetsPersonnesCourantes(1);
    verbe->MetsNombreCourant(1);
    const std::string v = verbe->DonneDescriptionMorpho(tampon, sizeof tampon);
    // The guillemets hold the lemma "aimer", not the form "aime" of the reading, and the mode
    // follows.
    EXPECT_EQ(v.rfind("v. \xC7"
                      "aimer\xC8, ind.",
                      0),
              0u)
        << v;
    verbe->MetsEtatBit2(true);
    const std::string euphonique = verbe->DonneDescriptionMorpho(tampon, sizeof tampon);
    // 13 is the length of the expected ending: a space, two parentheses and the ten letters of the
    // word.
    EXPECT_EQ(euphonique.substr(euphonique.size() - 13), " (euphonique)") << euphonique;
    VerbeEssai voici(&tas, {{42, "voir"}}, {T(1280)});
    // Here too the trait 1280 replaces the category's label, in its long form this time, and
    // neither mode nor tense follows the lemma.
    EXPECT_STREQ(NouveauVerbe(tas, voici, "voici")->DonneDescriptionMorpho(tampon, sizeof tampon, 3),
                 "introducteur \vIvoir\vg");
}

}  // namespace
