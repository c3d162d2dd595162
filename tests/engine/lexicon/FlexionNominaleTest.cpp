/*
 * Runs tables of French words through the inflection functions and compares stem, model, plural
 * class, category and text with fixed values. The first tests go from a stem and its numbers to a
 * form; the later ones go back from a word, an ending or a pair of forms to those numbers, so the
 * same models and classes turn up on both sides. Most results start at a value such as -1 or -9
 * that no row expects, so a call that leaves one unset fails. The verb guess depends on a
 * deduction installed for the whole process, which its test installs and removes itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "engine/lexicon/DevinetteVerbes.h"
#include "engine/lexicon/FlexionNominale.h"

namespace {

// Passes no capacity, so stem and ending must fit in the 64 bytes. The length starts at -1 and is
// compared with the terminated text, so each use also checks that the two agree.
std::string Forme(const char* radical, int forme, int modele, int classePluriel)
{
    char sortie[64];
    int longueur = -1;
    FormeFlechie(radical, static_cast<int>(std::strlen(radical)), sortie, longueur, forme, modele, classePluriel);
    EXPECT_EQ(longueur, static_cast<int>(std::strlen(sortie)));
    return sortie;
}

TEST(FlexionNominale, FormeFlechie)
{
    // The model picks the singular endings and the class the plural ones. With "act", model 7
    // gives "acteur" and "actrice", and class 2 adds an s to both. Class 0 turns "cheval" into
    // "chevaux" but still gives "chevales". Class 3 leaves the masculine as it is ("gros") and
    // adds an s to the feminine ("grosses"). Class 6 adds nothing.
    struct Cas {
        const char* radical;
        int modele, classe;
        const char *ms, *fs, *fp, *mp;
    };
    const Cas cas[] = {
        {"act", 7, 2, "acteur", "actrice", "actrices", "acteurs"},
        {"cheva", 20, 0, "cheval", "chevale", "chevales", "chevaux"},
        {"vi", 1, 2, "vif", "vive", "vives", "vifs"},
        {"be", 5, 1, "beau", "belle", "belles", "beaux"},
        {"gris", 20, 3, "gris", "grise", "grises", "gris"},
        {"gros", 15, 3, "gros", "grosse", "grosses", "gros"},
        {"heureu", 4, 3, "heureux", "heureuse", "heureuses", "heureux"},
        {"roi", 20, 1, "roi", "roie", "roiex", "roix"},
        {"ami", 20, 6, "ami", "amie", "amie", "ami"},
        {"table", 23, 2, "table", "table", "tables", "tables"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Forme(c.radical, kFormeMasculinSingulier, c.modele, c.classe), c.ms) << c.radical;
        EXPECT_EQ(Forme(c.radical, kFormeFemininSingulier, c.modele, c.classe), c.fs) << c.radical;
        EXPECT_EQ(Forme(c.radical, kFormeFemininPluriel, c.modele, c.classe), c.fp) << c.radical;
        EXPECT_EQ(Forme(c.radical, kFormeMasculinPluriel, c.modele, c.classe), c.mp) << c.radical;
    }
    // Unknown form and out-of-range model.
    EXPECT_EQ(Forme("act", 3, 7, 2), "");
    // A model outside the table is no failure: -1 and 99 still give the plain endings, "bleu" with
    // s and "bleu" with e. An unknown form, on the other hand, gives an empty text.
    EXPECT_EQ(Forme("bleu", kFormeMasculinPluriel, -1, 2), "bleus");
    EXPECT_EQ(Forme("bleu", kFormeFemininSingulier, 99, 2), "bleue");
}

TEST(FlexionNominale, ModeleParTerminaison)
{
    // The stem is given as a length, the part of the word kept before the ending: 4 for "menteur"
    // keeps "ment", 5 for "cheval" keeps "cheva". The meaning of a model number depends on the
    // mode: 1 goes with "vif" for the feminine and with "bateau" for the plural.
    struct Cas {
        int mode;
        const char* mot;
        int modele, radical, indice;
    };
    const Cas cas[] = {
        {kModeFeminin, "menteur", 7, 4, 0}, {kModeFeminin, "heureux", 4, 6, 2}, {kModeFeminin, "vif", 1, 2, 15},
        {kModeFeminin, "ami", 20, 3, 23},   {kModePluriel, "cheval", 0, 5, 32}, {kModePluriel, "bateau", 1, 6, 30},
        {kModePluriel, "chat", 2, 4, 36},
    };
    for (const Cas& c : cas) {
        int radical = 0, modele = -9, indice = -9;
        // With -1 as its length the word is measured up to its terminator.
        DonneModeleParTerminaison(c.mode, c.mot, -1, radical, modele, indice);
        EXPECT_EQ(modele, c.modele) << c.mot;
        EXPECT_EQ(radical, c.radical) << c.mot;
        EXPECT_EQ(indice, c.indice) << c.mot;
    }
    int radical = 0, modele = 0, indice = 0;
    // Mode 3 is neither feminine nor plural; the stem length goes from 0 to -1, which is how a
    // caller can tell.
    DonneModeleParTerminaison(3, "chat", -1, radical, modele, indice);
    EXPECT_EQ(radical, -1);
}

TEST(FlexionNominale, ModeleParFormes)
{
    // Here the model comes from two forms, and the stem is what they share: "acteur" and "actrice"
    // keep 3 letters, "act". Two equal forms are valid too, and give 23 for the feminine and 6 for
    // the plural, the numbers that stand for an unchanged word in the other tests.
    struct Cas {
        const char *a, *b;
        int mode, modele, radical;
    };
    const Cas cas[] = {
        {"vif", "vive", kModeFeminin, 1, 2},       {"acteur", "actrice", kModeFeminin, 7, 3},
        {"gros", "grosse", kModeFeminin, 15, 4},   {"ami", "ami", kModeFeminin, 23, 3},
        {"cheval", "chevaux", kModePluriel, 0, 5}, {"chat", "chats", kModePluriel, 2, 4},
        {"ami", "ami", kModePluriel, 6, 3},
    };
    for (const Cas& c : cas) {
        int modele = -9, radical = -9;
        DonneModeleParFormes(c.a, c.b, c.mode, modele, radical);
        EXPECT_EQ(modele, c.modele) << c.a;
        EXPECT_EQ(radical, c.radical) << c.a;
    }
    int modele = 0, radical = 0;
    // Forms that no model links give a number that depends on the mode: 24 for the feminine, 7 for
    // the plural. Only an unknown mode gives -1, so testing for -1 alone does not catch an
    // unmatched pair.
    DonneModeleParFormes("chat", "chien", kModeFeminin, modele, radical);
    EXPECT_EQ(modele, 24);
    DonneModeleParFormes("chat", "chien", kModePluriel, modele, radical);
    EXPECT_EQ(modele, 7);
    DonneModeleParFormes("chat", "chien", 2, modele, radical);
    EXPECT_EQ(modele, -1);
}

TEST(FlexionNominale, RemplaceTerminaison)
{
    // The word is changed in its own buffer and its length updated with it. The mode may also be a
    // plain number: 9 turns "premier" into "première" and 15 turns "chat" into "chats". Lengths
    // count Mac Roman bytes, so the accented letter counts for one.
    struct Cas {
        int mode;
        const char *mot, *resultat;
    };
    const Cas cas[] = {
        {kModePluriel, "cheval", "chevaux"},
        {kModeFeminin, "acteur", "actrice"},
        {kModeFeminin, "danseur", "danseuse"},
        {9, "premier", "première"_mr},
        {15, "chat", "chats"},
        {kModeFeminin, "ami", "amie"},
    };
    for (const Cas& c : cas) {
        char mot[32];
        std::strcpy(mot, c.mot);
        int longueur = static_cast<int>(std::strlen(mot));
        EXPECT_TRUE(RemplaceTerminaison(c.mode, mot, longueur, sizeof mot)) << c.mot;
        EXPECT_STREQ(mot, c.resultat);
        EXPECT_EQ(longueur, static_cast<int>(std::strlen(c.resultat)));
    }
    // No room: nothing changes.
    char mot[8] = "cruel";
    // "cruelle" needs 7 letters and a terminator, so a capacity of 7 is one byte short. The last
    // call has the full 8 bytes and is refused for its mode, 2.
    int longueur = 5;
    EXPECT_FALSE(RemplaceTerminaison(kModeFeminin, mot, longueur, 7));
    EXPECT_STREQ(mot, "cruel");
    EXPECT_EQ(longueur, 5);
    EXPECT_FALSE(RemplaceTerminaison(2, mot, longueur, 8));
}

TEST(FlexionNominale, AnalyseFlexion)
{
    // The expected stem, model and class are those that build the forms in the first test:
    // "chevaux" and "cheval" both come back to "cheva", 20, 0. Analysis need not find the same
    // split, though: "belle" gives "bel" with 13, where the first test builds it from "be" with 5.
    // The fallback is the whole word with model 23 and class 6, which never changes.
    struct Cas {
        const char* mot;
        int genre, nombre, genreVoulu, nombreVoulu;
        const char* radical;
        int modele, classe;
    };
    const Cas cas[] = {
        {"chevaux", 3, 3, 0, 0, "cheva", 20, 0},
        {"cheval", 3, 3, 1, 1, "cheva", 20, 0},
        {"actrice", 3, 3, 2, 1, "act", 7, 2},
        {"actrices", 3, 3, 2, 2, "act", 7, 2},
        {"amie", 3, 3, 0, 0, "ami", 20, 2},
        {"belle", 3, 3, 0, 0, "bel", 13, 2},
        {"longue", 3, 3, 0, 0, "long", 17, 2},
        {"heureux", 3, 3, 0, 0, "heureu", 4, 3},
        {"chats", 1, 3, 0, 0, "chat", 21, 2},
        {"chat", 1, 1, 0, 0, "chat", 21, 4},
        {"journal", 1, 3, 0, 0, "journa", 21, 0},
        {"noyau", 1, 3, 0, 0, "noyau", 21, 1},
        {"gaz", 1, 3, 0, 0, "gaz", 21, 6},
        {"x", 3, 3, 0, 0, "x", 23, 6},
        {"rose-", 3, 3, 0, 0, "rose-", 23, 6},
        // A wanted form that the analysis does not rebuild: fallback.
        {"acteur", 3, 3, 2, 1, "acteur", 23, 6},
        // Gender 3 with a number other than 3 always falls back.
        {"amie", 3, 3, 3, 1, "amie", 23, 6},
    };
    for (const Cas& c : cas) {
        char radical[64];
        int longueurRadical = -1, modele = -9, classe = -9;
        AnalyseFlexion(c.mot, -1, radical, longueurRadical, c.genre, c.nombre, modele, classe, c.genreVoulu,
                       c.nombreVoulu);
        EXPECT_STREQ(radical, c.radical) << c.mot;
        EXPECT_EQ(longueurRadical, static_cast<int>(std::strlen(c.radical))) << c.mot;
        EXPECT_EQ(modele, c.modele) << c.mot;
        EXPECT_EQ(classe, c.classe) << c.mot;
    }
}

TEST(FlexionNominale, DevineCategorie)
{
    // The ending alone does not decide: "mangeable" is 51, but "table" and "able" stay 45, the
    // category also given to an empty word. With sansVerbe set, "jetterons" is not tried as a verb
    // and gets 45 too.
    struct Cas {
        const char* mot;
        bool sansVerbe;
        int categorie;
    };
    const Cas cas[] = {
        {"rapidement", false, 35}, {"Paris", false, 68}, {"mangeable", false, 51}, {"", false, 45},
        {"ouf!", false, 1},        {"table", false, 45}, {"jetterons", true, 45},  {"able", false, 45},
    };
    for (const Cas& c : cas) {
        int16_t categorie = -1;
        char modele = 0;
        DevineCategorie(c.sansVerbe, c.mot, categorie, nullptr, nullptr, modele);
        EXPECT_EQ(categorie, c.categorie) << c.mot;
        EXPECT_EQ(modele, '2') << c.mot;
    }
    // The verb guess is the personal dictionary's: without its deduction no
    // word is a verb.
    InstalleDeductionModeleVerbe(nullptr);
    {
        int16_t categorie = -1;
        char modele = 0;
        // The same word is guessed again below with the deduction installed, and then gives 151.
        DevineCategorie(false, "mangeons", categorie, nullptr, nullptr, modele);
        EXPECT_EQ(categorie, 45);
        EXPECT_EQ(modele, '2');
    }
    InstalleModeleVerbeUsager();
    // The conjugation numbers of the guess; the model given is the personal
    // dictionary's model of that number.
    struct Verbe {
        const char* mot;
        const char* infinitif;
        int modele;
    };
    // The infinitive is rebuilt, not cut from the word: "jetterons" loses a t to give "jeter", and
    // "plaçons" gets its c back in "placer".
    const Verbe verbes[] = {
        {"jetterons", "jeter", 44}, {"plaçons"_mr, "placer", 33}, {"cédera"_mr, "céder"_mr, 47},
        {"mangeons", "manger", 36}, {"finirais", "finir", 76},    {"vendrais", "vendre", 77},
    };
    for (const Verbe& v : verbes) {
        int16_t categorie = -1;
        char modele = 0;
        char infinitif[64];
        int longueur = 0;
        DevineCategorie(false, v.mot, categorie, infinitif, &longueur, modele);
        EXPECT_EQ(categorie, 151) << v.mot;
        // The cast keeps a model above 127 from turning negative where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(modele), DonneModeleDeCodeConjugaison(v.modele)) << v.mot;
        // Without this check the previous one would also pass if both sides were the value for a
        // verb outside the table.
        EXPECT_NE(static_cast<unsigned char>(modele), kModeleVerbeHorsTable) << v.mot;
        EXPECT_STREQ(infinitif, v.infinitif) << v.mot;
        EXPECT_EQ(longueur, static_cast<int>(std::strlen(v.infinitif)));
    }
    // The deduction is process-wide, so it is removed before other tests run.
    InstalleDeductionModeleVerbe(nullptr);
    EXPECT_TRUE(TermineParMent("rapidement", -1));
    // A length of 3 leaves only "men" to look at, although the buffer goes on.
    EXPECT_FALSE(TermineParMent("ment", 3));
    EXPECT_FALSE(TermineParMent(nullptr, 0));
}

TEST(FlexionNominale, LisFinNombre)
{
    // The kind tells which endings are read: 0 takes "l" or "ux", 1 takes "x", 2 takes "s". The
    // form is 1 for singular and 2 for plural. An ending can be read without the word being over:
    // "sa" with kind 2 consumes the s and gives 2, but the a that follows leaves it unfinished. In
    // "lx" nothing is consumed.
    struct Cas {
        const char* texte;
        int sorte;
        int consomme;
        int forme;
        bool fini;
    };
    const Cas cas[] = {
        {"l ", 0, 1, 1, true}, {"ux.", 0, 2, 2, true}, {"ux", 0, 2, 2, true}, {"lx", 0, 0, 1, false},
        {"s ", 2, 1, 2, true}, {"sa", 2, 1, 2, false}, {"x", 1, 1, 2, true},  {" ", 1, 0, 1, true},
        {"", 2, 0, 1, true},   {"'a", 2, 0, 1, true},  {"t", 2, 0, 1, false}, {"x", 2, 0, 1, false},
    };
    for (const Cas& c : cas) {
        const char* debut = c.texte;
        const char* curseur = debut;
        uint8_t forme = 0;
        // Starts as the opposite of the expected value, so a flag left unset fails.
        bool fini = !c.fini;
        LisFinNombre(&curseur, debut + std::strlen(debut), c.sorte, forme, fini);
        EXPECT_EQ(curseur - debut, c.consomme) << c.texte << " " << c.sorte;
        EXPECT_EQ(forme, c.forme) << c.texte << " " << c.sorte;
        EXPECT_EQ(fini, c.fini) << c.texte << " " << c.sorte;
    }
}

}  // namespace
