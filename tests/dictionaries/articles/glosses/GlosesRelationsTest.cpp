// The relation glosses on condition lists the test writes into the
// cooccurrence tables: derivations, lexical functions with degree words,
// nouns' relations with their classes and complements, the usage marks in
// the three formats, explicit texts and the heading of the other words.

#include "dictionaries/articles/glosses/GlosesRelations.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/glosses/ReserveTextesGloses.h"
#include "dictionaries/articles/glosses/ServicesArticlesGloses.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using namespace gloses;

// The glosses come back in MacRoman while the expected texts in this source are UTF-8, so accented
// results are converted before comparison. The returned string copies the characters before the
// temporary that lends them is destroyed.
std::string Utf8(const std::string& macRoman)
{
    return UniChaine(macRoman.c_str(), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

// These tags hold ASCII characters only, so they are the same in both encodings and can be joined
// to raw or converted text.
const std::string kTitre = "<b><font color=\"#006600\">";
const std::string kFinTitre = "</font></b>";

class Gloses : public ::testing::Test {
protected:
    using L = std::vector<std::pair<uint16_t, uint32_t>>;
    // Writes a list of (code, value) pairs and returns its position, which can serve as a value in
    // another list. Nested calls therefore write the innermost list first. The tests write their
    // lists before calling Installe.
    uint32_t Liste(const L& conditions) { return e.ListeSorte5(conditions); }
    void Installe() { tables = std::make_unique<TablesCoocInstallees>(e); }

    EcrivainTablesCooc e;
    // Built from e and declared after it, so it is destroyed first.
    std::unique_ptr<TablesCoocInstallees> tables;
};

TEST_F(Gloses, Derivations)
{
    // The value of 692 leads to a class, here 1645 for a human being, whose own list tells man
    // (1387) from woman (1388). The classes 1466 and 1579, animal and water, need no inner list.
    const uint32_t homme = Liste({{692, Liste({{1645, Liste({{1387, 0}})}})}});
    const uint32_t femme = Liste({{692, Liste({{1645, Liste({{1388, 0}})}})}});
    const uint32_t animal = Liste({{692, Liste({{1466, 0}})}});
    const uint32_t eau = Liste({{692, Liste({{1579, 0}})}});
    const uint32_t deux = Liste({{692, Liste({{1466, 0}, {1579, 0}})}});
    Installe();
    struct Cas {
        uint16_t code;
        uint32_t liste;
        const char* attendu;
    };
    // Each phrase joins the function's wording to the class name with its article: the water class
    // is definite and gives "à l’eau", the animal class is indefinite and gives "un animal". List
    // 0, meaning no list, gives no gloss.
    const Cas cas[] = {
        {855, homme, "Relatif à l’homme"},
        {855, animal, "Relatif à un animal"},
        {855, femme, "Relatif à la femme"},
        {882, eau, "Destiné à l’eau"},
        {857, animal, "Causé par un animal"},
        {867, animal, "Qui a les caractéristiques d’un animal"},
        {869, eau, "Qui vient de l’eau"},
        {847, homme, "Qui se déplace grâce à l’homme"},
        {855, deux, ""},  // no single class
        {855, 0, ""},
    };
    // Both entry points must agree on a derivation, so each case is run through the two of them.
    for (const Cas& c : cas) {
        EXPECT_EQ(Utf8(GloseFonctionLexicale(c.code, c.liste, true, kTexte)), c.attendu) << c.code;
        EXPECT_EQ(Utf8(GloseRelationAdjectif(c.code, c.liste, kTexte, true)), c.attendu) << c.code;
    }
}

TEST_F(Gloses, LexicalFunctionsAndDegreeWords)
{
    // The degree word replaces the X of the function's template. For 784, "de X importance" with
    // "peu de" becomes "De peu d’importance", with the elision before the vowel.
    const uint32_t peuDe = Liste({{682, 0}});
    const uint32_t tres = Liste({{590, 0}});
    const uint32_t autre = Liste({{1387, 0}});  // a condition the analysis refuses
    // The list holds both a class, under 2373, and the degree word 590. The class is added after
    // the gloss, in parentheses in plain text and as a label element in XML.
    const uint32_t classe = Liste({{2373, Liste({{1466, 0}})}, {590, 0}});
    Installe();
    struct Cas {
        uint16_t code;
        uint32_t liste;
        const char* attendu;
    };
    // Without a usable degree word the X vanishes, so 712 gives "Intense". Function 744 has no
    // wording and gives an empty gloss.
    const Cas cas[] = {
        {709, 0, "Fort"},
        {784, peuDe, "De peu d’importance"},
        {712, tres, "Très intense"},
        {705, tres, "Très âgé"},
        {712, autre, "Intense"},
        {744, 0, ""},
        {712, classe, "Très intense (animal)"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Utf8(GloseRelationAdjectif(c.code, c.liste, kTexte, true)), c.attendu) << c.code;
    // In HTML the function's own heading is inside the relation's.
    EXPECT_EQ(GloseRelationAdjectif(709, 0, kHTML, false), kTitre + kTitre + "Fort" + kFinTitre + kFinTitre);
    EXPECT_EQ(Utf8(GloseFonctionLexicale(712, classe, true, kXML)), "Très intense<etiquette>animal</etiquette>");
}

TEST_F(Gloses, NounsRelationsAndClasses)
{
    const uint32_t vide = Liste({});
    // In these lists 845 leads to the kind of group and 939 to the complement. Code 3002 reads
    // "Paire" with class 1954 but "Couple" with class 1607, and 3005 reads "Groupe".
    const uint32_t paireAnimal = Liste({{845, Liste({{3002, 0}})}, {939, Liste({{1466, 0}})}});
    const uint32_t groupe = Liste({{845, Liste({{3005, 0}})}});
    const uint32_t couple = Liste({{845, Liste({{3002, 0}})}});
    const uint32_t seinFemme = Liste({{939, Liste({{1645, Liste({{1388, 0}})}})}});
    const uint32_t absence = Liste({{731, Liste({{599, 0}})}});
    Installe();
    // Class 1954 is named "pied" in the vocabulary but reads "pattes" here, where the complement
    // is an animal. The HTML form has the same words inside the heading tags.
    EXPECT_EQ(Utf8(GloseRelationNom(581, 1954, vide, paireAnimal, kHTML, false)),
              Utf8(kTitre) + "Paire de pattes d’un animal" + kFinTitre);
    EXPECT_EQ(Utf8(GloseRelationNom(581, 1954, vide, paireAnimal, kTexte, true)), "Paire de pattes d’un animal");
    EXPECT_EQ(Utf8(GloseRelationNom(581, 1466, vide, groupe, kTexte, true)), "Groupe d’animaux");
    EXPECT_EQ(Utf8(GloseRelationNom(581, 1607, vide, couple, kTexte, true)), "Couple d’animaux évolués");
    EXPECT_EQ(Utf8(GloseRelationNom(582, 1867, vide, vide, kTexte, true)), "Partie d’une tête");
    // Relation 583 adds no word of its own, so only the class name remains, as with relation 0.
    EXPECT_EQ(Utf8(GloseRelationNom(583, 1476, vide, vide, kTexte, true)), "Apparence");
    EXPECT_EQ(Utf8(GloseRelationNom(0, 1645, vide, vide, kTexte, true)), "Être humain");
    EXPECT_EQ(Utf8(GloseRelationNom(0, 1511, vide, vide, kTexte, true)), "Chose");  // general classes included
    EXPECT_TRUE(GloseRelationClasse(0, 1511, 0, 0, true, false).empty());
    // Class 1453 lies just before the first class, 1454, and relation 584 just after the last one
    // worded here, 583; both give an empty text.
    EXPECT_TRUE(GloseRelationNom(0, 1453, vide, vide, kTexte, true).empty());
    EXPECT_TRUE(GloseRelationNom(584, 1466, vide, vide, kTexte, true).empty());
    EXPECT_EQ(Utf8(GloseRelationNom(0, 1963, vide, seinFemme, kTexte, true)), "Sein");

    // These are plurals: some irregular, some regular, some unchanged as "gaz" and "os". In a
    // longer phrase the complement stays singular, as in "éléments d’écriture".
    EXPECT_EQ(Utf8(DonneNomClasse(1466, 0, true).texte), "animaux");
    EXPECT_EQ(Utf8(DonneNomClasse(1645, 0, true).texte), "êtres humains");
    EXPECT_EQ(Utf8(DonneNomClasse(1491, 0, true).texte), "éléments d’écriture");
    EXPECT_EQ(Utf8(DonneNomClasse(1636, 0, true).texte), "gaz");
    EXPECT_EQ(Utf8(DonneNomClasse(1754, 0, true).texte), "os");
    EXPECT_EQ(Utf8(DonneNomClasse(1487, 0, true).texte), "boissons alcooliques");
    EXPECT_TRUE(DonneNomClasse(2009, 0, false).texte.empty());
    const NomClasse s = DonneNomClasse(1963, seinFemme, true);
    EXPECT_EQ(Utf8(s.texte), "seins");
    EXPECT_TRUE(s.masculin && s.defini && s.complet);
    // With the absence condition the head of the phrase changes from the shelter to its absence,
    // and the article follows: an indefinite class becomes "de l’absence d’abri".
    EXPECT_EQ(Utf8(DonneNomClasseOuAbsence(1455, absence).texte), "absence d’abri");
    EXPECT_EQ(Utf8(DonneGroupeDe(1455, absence)), "de l’absence d’abri");
    EXPECT_EQ(Utf8(DonneGroupeDe(1508, 0)), "d’un cheval");
    // "de" and "le" contract to "du", while "par le" stays in two words.
    EXPECT_EQ(Utf8(DonneGroupeDe(1691, 0)), "du marché");
    EXPECT_EQ(Utf8(DonneGroupePar(1691, 0)), "par le marché");
    EXPECT_EQ(Utf8(DonneGroupeA(1476, 0)), "à l’apparence");
    EXPECT_EQ(Utf8(DonneGroupeA(1495, 0)), "à la campagne");
    // Combined codes: relation 581 + n on class 1454 + k.
    const uint32_t partieTete = 10000 + 555 * 1 + (1867 - 1454);
    EXPECT_EQ(Utf8(GloseCodeCombine(partieTete, 0, true, true)), "Partie d’une tête");
    EXPECT_EQ(Utf8(DonneGroupeDe(partieTete, 0)), "d’une partie d’une tête");
    EXPECT_EQ(Utf8(DonneGroupeDe(10000 + 555 * 2 + (1476 - 1454), 0)), "de l’apparence");
    // With n = 3 the relation is 584 and with n = 9 it is 590, both past 583, so no text comes
    // out.
    EXPECT_TRUE(DonneGroupeDe(10000 + 555 * 3, 0).empty());
    EXPECT_TRUE(GloseCodeCombine(10000 + 555 * 9, 0, true, true).empty());
}

TEST_F(Gloses, ElisionAndRelationNames)
{
    struct Cas {
        const char* texte;
        const char* mot;
        const char* attendu;
    };
    // "de" is elided before a vowel, giving "d’un"; "à" and "par" stay whole, and so does "de"
    // before a consonant.
    const Cas cas[] = {{"de", "un", "d’un"}, {"à", "un", "à un"}, {"par", "une", "par une"}, {"de", "la", "de la"}};
    for (const Cas& c : cas) {
        const std::string t = UniChaine(c.texte, UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
        EXPECT_EQ(Utf8(JoinsAvecElision(t, c.mot)), c.attendu);
    }
    Installe();
    EXPECT_EQ(DonneNomRelation(582, 1466, 0, true), "Partie");
    EXPECT_EQ(DonneNomRelation(582, 1466, 0, false), "partie");
    // With no list to name the kind of group, relation 581 falls back to "groupe". The last
    // argument chooses the capital letter.
    EXPECT_EQ(DonneNomRelation(581, 1466, 0, false), "groupe");
    EXPECT_EQ(DonneNomRelation(583, 1466, 0, true), "");
}

TEST_F(Gloses, UsageMarksInTheThreeFormats)
{
    // The mark codes sit in a list under 2372. The short form keeps only the field of knowledge,
    // [INFORM.], while the long form writes all four codes, including the connecting word "ou" of
    // code 150, which the XML form leaves out.
    const uint32_t marques = Liste({{2372, Liste({{42, 0}, {106, 0}, {128, 0}, {150, 0}})}});
    const uint32_t seule = Liste({{2372, Liste({{42, 0}})}});
    // Two mark lists are separated by another condition: both are read, and the marks keep the
    // order in which they were written.
    const uint32_t deuxListes = Liste({{2372, Liste({{16, 0}})}, {600, 0}, {2372, Liste({{1, 0}, {143, 0}})}});
    Installe();
    EXPECT_EQ(Utf8(EcrisMarquesGlose(marques, kTexte, true)), "[INFORM.]");
    EXPECT_EQ(Utf8(EcrisMarquesGlose(marques, kTexte, false)), "[INFORMATIQUE][Familier][Très familier][ou]");
    EXPECT_EQ(Utf8(EcrisMarquesGlose(deuxListes, kTexte, true)), "[BX-ARTS][AÉRON.]");
    EXPECT_EQ(Utf8(EcrisMarquesGlose(marques, kXML, false)),
              "<liste type=\"marque\"><marque type=\"domaine\">INFORMATIQUE</marque></liste>"
              "<liste type=\"marque\"><marque type=\"usage\">Familier</marque></liste>"
              "<liste type=\"marque\"><marque type=\"tresfam\">Très familier</marque></liste>");
    // No font face appears here. The last test of the file shows that installed settings add one,
    // which is why it must put the former instance back.
    EXPECT_EQ(EcrisMarquesGlose(seule, kHTML, false),
              "<font style=\"font-size : 70%;\"><font size=\"-1\"color=\"000000\">[INFORMATIQUE]</font></font>");
    // The marks come first, then the gloss.
    EXPECT_EQ(Utf8(GloseRelationAdjectif(709, seule, kTexte, true)), "[INFORM.] Fort");
    EXPECT_EQ(Utf8(GloseRelationNom(0, 1466, 0, seule, kTexte, true)), "[INFORM.] Animal");
    std::set<uint16_t> codes;
    // Collecting takes code 143 too, although the short text above does not show it. A following
    // call with list 0 leaves the set as it was.
    CollecteMarquesGlose(deuxListes, codes);
    EXPECT_EQ(codes, (std::set<uint16_t>{1, 16, 143}));
    CollecteMarquesGlose(0, codes);
    EXPECT_EQ(codes.size(), 3u);
}

TEST_F(Gloses, ExplicitTextsVerbsAndOthers)
{
    // The length is given because the zeros inside would otherwise end the string. The first text
    // starts at offset 1 and takes 15 characters, its zero is at 16, the second text starts at 17,
    // and the last zero at 28 makes 29 bytes.
    const std::string octets("\0qui va et vient\0l'air libre\0", 29);
    const ReserveTextesGloses reserve(std::vector<char>(octets.begin(), octets.end()));
    InstalleReserveTextesGloses(&reserve);
    const uint32_t explicite = Liste({{2816, 1}});
    const uint32_t apostrophe = Liste({{2816, 17}});
    // An offset past the end of the pool gives an empty text.
    const uint32_t horsReserve = Liste({{2816, 5000}});
    Installe();
    EXPECT_EQ(DonneGloseExplicite(explicite), "Qui va et vient");
    // The text gets its capital, and the straight apostrophe of the pool becomes a typographic
    // one.
    EXPECT_EQ(Utf8(DonneGloseExplicite(apostrophe)), "L’air libre");
    EXPECT_TRUE(DonneGloseExplicite(horsReserve).empty());
    // An explicit text takes the place of the wording that function 712 would give.
    EXPECT_EQ(GloseRelationAdjectif(712, explicite, kTexte, true), "Qui va et vient");
    EXPECT_EQ(GloseRelationNom(581, 1466, explicite, 0, kHTML, false), kTitre + "Qui va et vient" + kFinTitre);
    EXPECT_EQ(GloseTexteVerbe("qui arrête", 0, true, kTexte, true), "Qui arrête");
    EXPECT_EQ(GloseTexteVerbe("qui arrête", explicite, false, kTexte, true), "Qui va et vient");
    EXPECT_EQ(DonneTitreAutres(kHTML), kTitre + "Autres" + kFinTitre);
    EXPECT_EQ(DonneTitreAutres(kTexte), "Autres");
    EXPECT_EQ(DonneTitreAutres(kXML), "Autres");
    // The pool is a local object installed by address, so it must be withdrawn before the test
    // returns.
    InstalleReserveTextesGloses(nullptr);
}

// Lists that name themselves end instead of looping.
TEST_F(Gloses, LoopingListsEnd)
{
    // The list's complement is a class whose list is the list itself.
    const uint32_t debut = e.Position(TablesCooc::kConditions);
    // The first list takes 6 bytes for its one pair and 2 for the end code, so the next one starts
    // 8 bytes further on. That position is used before the second list exists.
    const uint32_t interieure = debut + 6 + 2;  // after {939, value} and the end code
    const uint32_t liste = Liste({{939, interieure}});
    // The loop exists only if the second list lands exactly at the computed position, so the test
    // stops here otherwise.
    ASSERT_EQ(Liste({{1466, liste}}), interieure);
    Installe();
    const std::string g = DonneGroupeDe(1466, liste);
    EXPECT_FALSE(g.empty());
    // The bound shows that the nesting is cut short rather than repeated many times.
    EXPECT_LT(g.size(), 200u);
}

}  // namespace

namespace {

// The lexicon's services reach the glosses: A is the relation's own list, B
// the class's.
TEST_F(Gloses, TheLexiconsServices)
{
    const uint32_t paireAnimal = Liste({{845, Liste({{3002, 0}})}, {939, Liste({{1466, 0}})}});
    const uint32_t marques = Liste({{2372, Liste({{42, 0}, {106, 0}})}});
    Installe();
    ServicesArticles* s = DonneServicesArticlesGloses();
    ASSERT_NE(s, nullptr);
    // The first list argument is 0 and the group list goes second, as the class's own list;
    // exchanged, they would not describe the same gloss.
    EXPECT_EQ(Utf8(s->DonneGloseSememe(581, 1954, 0, static_cast<int32_t>(paireAnimal), kTexte, 1)),
              "Paire de pattes d’un animal");
    EXPECT_EQ(s->DonneGloseFonction(709, 0, kTexte, 1), "Fort");
    std::set<uint16_t> codes;
    s->CollecteLexiesLiees(marques, codes);
    EXPECT_EQ(codes, (std::set<uint16_t>{42, 106}));
}

}  // namespace

namespace {

// The HTML marks name the settings' metalinguistic font.
TEST_F(Gloses, HtmlMarksTakeTheMetalinguisticFont)
{
    const uint32_t seule = Liste({{2372, Liste({{106, 0}})}});
    Installe();
    PrefsEnMemoire prefs;
    Prefs* avant = Prefs::DonneInstance();
    // The settings instance is global and points at a local object, so the former one is restored
    // before prefs is destroyed.
    Prefs::MetsInstance(&prefs);
    EXPECT_EQ(
        EcrisMarquesGlose(seule, kHTML, false),
        "<font face=\"Lucida Grande\" style=\"font-size : 70%;\"><font size=\"-1\"color=\"000066\">[Familier]</font>"
        "</font>");
    Prefs::MetsInstance(avant);
}

}  // namespace
