// The personal dictionary's word record: its tables, its defaults, copies,
// the kind and category, the verb model, and equality.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "dictionaries/FormesMotDicoUsager.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/FlexionNominale.h"
#include "engine/words/Mot.h"
#include "tests/dictionaries/MotsDicoPersoEssai.h"

namespace {

using mot_dico_perso_essai::Nom;

// Exercises one word record through its life: construction, copying, choice of kind, verb model
// and attributes, then the entries built from it. Setters fill the record, DetermineSorte and
// DeduisAttributs derive the same fields from a category or an engine word, and PrepareEntrees
// turns the result into keys and packed record bytes. DonneAttributs then adds cells to the first
// entry, so it is called after PrepareEntrees. Many expected values are literal codes or bytes, so
// a change to a table or to the record layout shows up here.
TEST(MotDicoUsager, ANewRecord)
{
    const MotDicoUsager mot;
    EXPECT_EQ(mot.DonneDefinition(), nullptr);
    EXPECT_EQ(mot.maLongueurDefinition, 0u);
    // Indexes 0 to 4 reach separate form buffers, and index 5 is the written form itself, compared
    // by address. An index outside 0 to 5 gives null rather than an empty string, so callers must
    // tell the two apart.
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(mot.DonneForme(i), "") << i;
    EXPECT_EQ(mot.DonneForme(5), mot.maGraphie);
    EXPECT_EQ(mot.DonneForme(6), nullptr);
    EXPECT_EQ(mot.DonneForme(-1), nullptr);
    EXPECT_STREQ(mot.maGraphie, "");
    EXPECT_EQ(mot.DonneBitsAttributs(), 0);
    EXPECT_EQ(mot.maCategorie, 0);
    EXPECT_EQ(mot.maSorte, 0);
    EXPECT_EQ(mot.monMasqueAppelant, 1u);
    EXPECT_EQ(mot.monEtat, 0);
    // 50 is not a model like the others: passed to MetsModeleVerbe or DetermineSorte, it asks for
    // the model to be computed from the written form.
    EXPECT_EQ(mot.monModeleVerbe, 50);
    EXPECT_FALSE(mot.monNePasUtiliserPourAnalyse);
    EXPECT_FALSE(mot.mesFormesExplicites);
    EXPECT_EQ(mot.monMot, nullptr);
    EXPECT_EQ(mot.maPositionDefinition, 0u);
    EXPECT_EQ(mot.monNoEnregistrement, 0);
}

TEST(MotDicoUsager, ACopyHoldsItsOwnDefinition)
{
    MotDicoUsager mot = Nom("zibroulette", "zibroulettes", "zibroulette", "zibroulettes");
    // The length leaves out the terminator and counts the carriage return as one byte: 6 + 1 + 9 =
    // 16.
    mot.MetsDefinition("un jeu\rde cartes", 16);
    ASSERT_NE(mot.DonneDefinition(), nullptr);
    EXPECT_STREQ(mot.DonneDefinition(), "un jeu\rde cartes");
    MotDicoUsager copie = mot;
    ASSERT_NE(copie.DonneDefinition(), nullptr);
    EXPECT_NE(copie.DonneDefinition(), mot.DonneDefinition());
    // The source changes after the copy was taken. If both records shared one buffer, the copy
    // would now read "autre" or point to released memory.
    mot.MetsDefinition("autre", 5);
    EXPECT_STREQ(copie.DonneDefinition(), "un jeu\rde cartes");
    EXPECT_STREQ(copie.maFormeFP, "zibroulettes");
    // Self-assignment must keep the text: an assignment that released its own definition before
    // reading the source would lose it here.
    copie = copie;
    EXPECT_STREQ(copie.DonneDefinition(), "un jeu\rde cartes");
    MotDicoUsager affecte;
    affecte = mot;
    EXPECT_STREQ(affecte.DonneDefinition(), "autre");
    EXPECT_EQ(affecte.maLongueurDefinition, 5u);
    // No text or no length: no definition.
    mot.MetsDefinition(nullptr, 3);
    EXPECT_EQ(mot.DonneDefinition(), nullptr);
    // Text with a zero length counts as no definition, so the getter gives null and not an empty
    // string.
    mot.MetsDefinition("abc", 0);
    EXPECT_EQ(mot.DonneDefinition(), nullptr);
    EXPECT_EQ(mot.maLongueurDefinition, 0u);
}

TEST(MotDicoUsager, KindsCategoriesAndLatinPhrases)
{
    // Indexed by kind. Kinds 1 and 8 share category 51, and kinds 5 and 6 share 68, so a category
    // alone does not identify a kind.
    const std::uint16_t categories[] = {0, 51, 35, 1, 45, 68, 68, 151, 51};
    const char* noms[] = {"", "Adj", "Adv", "Interj", "Nom", "NP", "Acronyme", "Verbe", "LocutionLatine"};
    for (std::uint16_t s = 0; s < 9; ++s) {
        MotDicoUsager mot;
        mot.MetsSorte(s);
        EXPECT_EQ(mot.maSorte, s);
        EXPECT_EQ(mot.maCategorie, categories[s]) << s;
        EXPECT_STREQ(TableSortes[s].nom, noms[s]);
        EXPECT_EQ(DonneCategorieSorteMot(static_cast<std::uint8_t>(s)), categories[s]) << s;
    }
    MotDicoUsager latin;
    // The second argument selects the Latin phrase's category: index 1 gives 35, the adverb's
    // category, in place of the 51 that the loop gets with no index.
    latin.MetsSorte(MotDicoUsager::kLocutionLatine, 1);
    EXPECT_EQ(latin.maCategorie, 35);
    // An index beyond 1 is refused as a whole: kind and category both go back to 0, so no half-set
    // Latin phrase remains.
    latin.MetsSorte(MotDicoUsager::kLocutionLatine, 2);
    EXPECT_EQ(latin.maSorte, 0);
    EXPECT_EQ(latin.maCategorie, 0);
    // The table's rows run from 0 to 8, so 9 is the first kind out of range.
    latin.MetsSorte(9);
    EXPECT_EQ(latin.maSorte, 0);

    // The reverse lookup gives the lower kind when two share a category: 51 gives 1, not 8, and 68
    // gives 5, not 6. Telling an acronym or a Latin phrase apart needs more than the category.
    EXPECT_EQ(DonneSorteDeCategorie(51), 1);
    EXPECT_EQ(DonneSorteDeCategorie(35), 2);
    EXPECT_EQ(DonneSorteDeCategorie(1), 3);
    EXPECT_EQ(DonneSorteDeCategorie(45), 4);
    EXPECT_EQ(DonneSorteDeCategorie(68), 5);
    EXPECT_EQ(DonneSorteDeCategorie(151), 7);
    // 46 belongs to no kind and gives 0. DetermineSorte falls back to its guess for such a
    // category.
    EXPECT_EQ(DonneSorteDeCategorie(46), 0);

    EXPECT_TRUE(EstCategorieLocutionLatine(51));
    EXPECT_TRUE(EstCategorieLocutionLatine(35));
    EXPECT_FALSE(EstCategorieLocutionLatine(45));
    EXPECT_EQ(DonneIndexLocutionLatine(35), 1);
    EXPECT_EQ(DonneIndexLocutionLatine(51), 0);
    // The name search returns the same indexes as DonneIndexLocutionLatine: 1 for the adverb, 0
    // for the adjective. It is case-sensitive, and since 0 is a valid result, failure is -1.
    EXPECT_EQ(ChercheLocutionLatine("Adverbe"), 1);
    EXPECT_EQ(ChercheLocutionLatine("Adjectif"), 0);
    EXPECT_EQ(ChercheLocutionLatine("adverbe"), -1);
    EXPECT_EQ(ChercheLocutionLatine(nullptr), -1);
}

TEST(MotDicoUsager, DefaultAndFilteredAttributes)
{
    // Indexed by kind. Adjectives, verbs and Latin phrases start with no bit; a noun starts with
    // two, 0x40 and 0x04.
    const std::uint16_t defauts[] = {0, 0, 0x0010, 0x0010, 0x0044, 0x2000, 0x0002, 0, 0};
    for (std::uint16_t s = 0; s < 9; ++s) {
        MotDicoUsager mot;
        mot.MetsSorte(s);
        mot.MetsAttributsParDefaut();
        EXPECT_EQ(mot.DonneBitsAttributs(), defauts[s]) << s;
    }
    // Passing 0xFFFF makes the result equal to the mask of the category. For 68 only 0x0700 is
    // removed, so 0x0701 comes out as 0x0001; a verb's bits pass unchanged.
    EXPECT_EQ(FiltreAttributsSelonCategorie(1, 0xFFFF), 0x00F0);
    EXPECT_EQ(FiltreAttributsSelonCategorie(35, 0xFFFF), 0x00F0);
    EXPECT_EQ(FiltreAttributsSelonCategorie(45, 0xFFFF), 0x00FE);
    EXPECT_EQ(FiltreAttributsSelonCategorie(51, 0xFFFF), 0x00E0);
    EXPECT_EQ(FiltreAttributsSelonCategorie(68, 0xFFFF), 0xF8FF);
    EXPECT_EQ(FiltreAttributsSelonCategorie(68, 0x0701), 0x0001);
    EXPECT_EQ(FiltreAttributsSelonCategorie(151, 0x1234), 0x1234);
    MotDicoUsager mot;
    // The setter stores the bits as given, without the category filter, even on a record that has
    // no kind yet.
    mot.MetsBitsAttributs(0xA55A);
    EXPECT_EQ(mot.mesAttributs, 0xA55A);
}

TEST(MotDicoUsager, CellCodes)
{
    // Position c - 1 holds the engine code of cell c, and the loop checks both directions, so the
    // codes must stay distinct.
    const int codes[] = {9, 10, 11, 12, 2927, 2899, 437, 450, 451, 2739, 461, 1293};
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(CodeMoteurDeCellule(static_cast<std::uint8_t>(c)), codes[c - 1]) << c;
        EXPECT_EQ(CelluleDeCodeMoteur(codes[c - 1]), c) << c;
    }
    // Both conversions fall back to cell 5: a cell number out of range gives that cell's code,
    // 2927, and an engine code not in the table gives 5. A result of 5 therefore does not prove
    // that the code was found.
    EXPECT_EQ(CodeMoteurDeCellule(13), 2927);
    EXPECT_EQ(CodeMoteurDeCellule(255), 2927);
    EXPECT_EQ(CelluleDeCodeMoteur(438), 5);
    EXPECT_EQ(CelluleDeCodeMoteur(0), 5);
}

TEST(MotDicoUsager, VerbModel)
{
    MotDicoUsager verbe;
    std::strcpy(verbe.maGraphie, "zorg");
    verbe.MetsSorte(MotDicoUsager::kVerbe);
    char normalise[MotDicoUsager::kTailleForme];
    // An ending the guess does not know: «aimer» and the form + «er».
    verbe.MetsModeleVerbe(50, normalise, sizeof normalise);
    EXPECT_EQ(verbe.monModeleVerbe, 3);
    EXPECT_STREQ(normalise, "zorger");
    // A model other than 50 is taken as given, and the output buffer may be left out.
    verbe.MetsModeleVerbe(11);
    EXPECT_EQ(verbe.monModeleVerbe, 11);
    // The default model is computed again from the written form.
    std::strcpy(verbe.maGraphie, "finir");
    // Model 3 is the one RevoisModeleParDefaut treats as provisional. It looks at "finir" and
    // replaces 3 with 1.
    verbe.MetsModeleVerbe(3);
    verbe.RevoisModeleParDefaut();
    EXPECT_EQ(verbe.monModeleVerbe, 1);
    // Any other model is kept.
    std::strcpy(verbe.maGraphie, "manger");
    // The model is now 1, so "manger" is not examined and 1 stays. Only the explicit request with
    // 50 below computes it again and finds 11.
    verbe.RevoisModeleParDefaut();
    EXPECT_EQ(verbe.monModeleVerbe, 1);
    verbe.MetsModeleVerbe(50);
    EXPECT_EQ(verbe.monModeleVerbe, 11);
}

TEST(MotDicoUsager, Equality)
{
    const MotDicoUsager a = Nom("zibroulet", "zibroulets", "zibroulette", "zibroulettes");
    MotDicoUsager b = a;
    // A noun's written form and the definition are not compared.
    std::strcpy(b.maGraphie, "autre");
    // The length 14 holds for Mac Roman, where é is one byte; the same text in UTF-8 would take
    // 15.
    b.MetsDefinition("une définition"_mr, 14);
    EXPECT_TRUE(a.EstEgal(b));
    // One letter changing case is enough, as the forms are compared exactly.
    b.maFormeFP[0] = 'Z';
    EXPECT_FALSE(a.EstEgal(b));
    // Outside 45..150 the written form is, the forms are not.
    MotDicoUsager adv;
    std::strcpy(adv.maGraphie, "zibroulement");
    adv.MetsSorte(MotDicoUsager::kAdverbe);
    MotDicoUsager adv2 = adv;
    // An adverb's category, 35, lies below 45, so a difference in a form buffer goes unnoticed.
    std::strcpy(adv2.maFormeMS, "autre");
    EXPECT_TRUE(adv.EstEgal(adv2));
    std::strcpy(adv2.maGraphie, "zibroulemen");
    EXPECT_FALSE(adv.EstEgal(adv2));
    // Each of the other fields.
    const auto differe = [&](auto change) {
        MotDicoUsager c = a;
        change(c);
        return !a.EstEgal(c);
    };
    // 46 stays within 45..150, so the forms are still what is compared, and they match: the
    // category itself makes the difference.
    EXPECT_TRUE(differe([](MotDicoUsager& m) { m.maCategorie = 46; }));
    EXPECT_TRUE(differe([](MotDicoUsager& m) { m.monNePasUtiliserPourAnalyse = true; }));
    EXPECT_TRUE(differe([](MotDicoUsager& m) { m.monModeleVerbe = 3; }));
    EXPECT_TRUE(differe([](MotDicoUsager& m) { m.mesAttributs = 0x44; }));
    EXPECT_TRUE(differe([](MotDicoUsager& m) { m.MetsEtat(4); }));
    // The caller mask is left out of equality: two records that differ only by it count as the
    // same word.
    EXPECT_FALSE(differe([](MotDicoUsager& m) { m.monMasqueAppelant = 4; }));
}

// An engine word that has the traits it is given.
class MotEssai : public Mot {
public:
    // Codes the word answers yes to, one set for each kind of question. A set left empty means no
    // trait of that sort.
    std::set<int> lexicaux, semantiques, sens;
    bool ATrait(uint16_t code) const override { return lexicaux.count(code) != 0; }
    bool ATraitSemantique(uint16_t code) const override { return semantiques.count(code) != 0; }
    // The qualifier is ignored: a code in the set is reported for any qualifier, so these tests do
    // not check which one is asked for.
    bool ATraitSemantiqueQualifie(uint16_t code, uint16_t) const override { return sens.count(code) != 0; }
};

// Gives a record with only the written form set, the starting point for deducing a kind or
// preparing entries. The copy has no bound, so the text and its terminator must fit in maGraphie.
MotDicoUsager Ecrit(const char* graphie)
{
    MotDicoUsager mot;
    std::strcpy(mot.maGraphie, graphie);
    return mot;
}

TEST(MotDicoUsager, KindFromAGivenCategory)
{
    MotEssai acronyme;
    // 450 and 461 are the engine codes of cells 8 and 11, the cells that DonneAttributs writes for
    // an acronym and a Latin phrase.
    acronyme.lexicaux = {450};
    MotEssai latin;
    latin.lexicaux = {461};
    struct Cas {
        const char* graphie;
        std::uint16_t categorie;
        const Mot* mot;
        std::uint16_t sorte, categorieFinale;
    };
    // A trait counts only with a category it suits. 450 turns 68 into kind 6 but leaves 51 at kind
    // 1; 461 turns 35 or 51 into kind 8 but leaves 68 at kind 5. With no engine word, the category
    // alone decides.
    const Cas cas[] = {
        {"Trifouillis", 68, nullptr, 5, 68},    {"ANSSI", 68, &acronyme, 6, 68},     {"Trifouillis", 68, &latin, 5, 68},
        {"zibroulement", 35, nullptr, 2, 35},   {"ipso facto", 35, &latin, 8, 35},   {"sui generis", 51, &latin, 8, 51},
        {"zibroulesque", 51, nullptr, 1, 51},   {"zibroulette", 45, nullptr, 4, 45}, {"zut", 1, nullptr, 3, 1},
        {"zibroulesque", 51, &acronyme, 1, 51},
    };
    for (const Cas& c : cas) {
        MotDicoUsager mot = Ecrit(c.graphie);
        mot.DetermineSorte(c.categorie, 50, c.mot);
        EXPECT_EQ(mot.maSorte, c.sorte) << c.graphie;
        EXPECT_EQ(mot.maCategorie, c.categorieFinale) << c.graphie;
        // Outside verbs, the normalised form is the written form unchanged.
        EXPECT_STREQ(mot.maGraphieNormalisee, c.graphie);
    }
    // A verb: the given model, or the computed one with its infinitive.
    MotDicoUsager verbe = Ecrit("zorg");
    verbe.DetermineSorte(151, 50, nullptr);
    EXPECT_EQ(verbe.maSorte, 7);
    EXPECT_EQ(verbe.maCategorie, 151);
    EXPECT_EQ(verbe.monModeleVerbe, 3);
    EXPECT_STREQ(verbe.maGraphieNormalisee, "zorger");
    EXPECT_STREQ(verbe.maGraphie, "zorg");
    // With a given model no infinitive is built: the normalised form goes back to "zorg",
    // replacing the "zorger" of the earlier call.
    verbe.DetermineSorte(151, 11, nullptr);
    EXPECT_EQ(verbe.monModeleVerbe, 11);
    EXPECT_STREQ(verbe.maGraphieNormalisee, "zorg");
}

TEST(MotDicoUsager, KindGuessedFromTheWrittenForm)
{
    // Proper nouns in capitals or with a dot are acronyms.
    for (const char* sigle : {"ANSSI", "S.N.C.F."}) {
        MotDicoUsager mot = Ecrit(sigle);
        // Category 0 means that none is given, so the spelling has to supply both category and
        // kind.
        mot.DetermineSorte(0, 50, nullptr);
        EXPECT_EQ(mot.maCategorie, 68) << sigle;
        EXPECT_EQ(mot.maSorte, 6) << sigle;
    }
    MotDicoUsager nom = Ecrit("Trifouillis");
    nom.DetermineSorte(0, 50, nullptr);
    EXPECT_EQ(nom.maSorte, 5);
    // A verb guessed from its ending takes the guessed model and infinitive
    // (the verb models installed as the programs do at start-up).
    InstalleModeleVerbeUsager();
    MotDicoUsager verbe = Ecrit("googliser");
    verbe.DetermineSorte(0, 50, nullptr);
    EXPECT_EQ(verbe.maSorte, 7);
    EXPECT_EQ(verbe.maCategorie, 151);
    EXPECT_EQ(verbe.monModeleVerbe, 3);
    EXPECT_STREQ(verbe.maGraphieNormalisee, "googliser");
    // A category that gives no kind: the guess decides.
    MotDicoUsager autre = Ecrit("zibroulette");
    autre.DetermineSorte(46, 50, nullptr);
    EXPECT_NE(autre.maSorte, 0);
    // The guessed kind is left open, but the category must be the one that goes with it; the 46
    // passed in must not survive.
    EXPECT_EQ(autre.maCategorie, DonneCategorieSorteMot(static_cast<std::uint8_t>(autre.maSorte)));
}

TEST(MotDicoUsager, AttributesFromTheEngineWord)
{
    struct Cas {
        std::uint16_t sorte;
        std::set<int> lexicaux, semantiques, sens;
        std::uint16_t attendus;
    };
    // Each row gives a kind, the engine word's traits and the bits expected. An adverb without
    // traits gets 0 and not its default 0x10, while a bare proper noun gets 0x2000. The first
    // acronym row has both 1645 and 1511 and yields 0x08 without 0x04. A verb gets nothing,
    // whatever its traits.
    const Cas cas[] = {
        {2, {1037}, {1862, 1677}, {}, 0x70},
        {2, {}, {}, {}, 0},
        {3, {}, {}, {}, 0x10},
        {4, {372}, {}, {1645}, 0x48},
        {4, {372, 1069}, {}, {1466, 1511}, 0x34},
        {5, {451}, {1726, 1783}, {}, 0x2000},
        {5, {451}, {1524, 1783}, {}, 0x0040},
        {5, {451}, {1811}, {}, 0x0021},
        {5, {451}, {10191}, {}, 0x0020},
        {5, {451}, {}, {}, 0x0800},
        {5, {}, {}, {}, 0x2000},
        {6, {372}, {1532}, {1645, 1511}, 0x48},
        {6, {1069}, {}, {1511}, 0x14},
        {6, {}, {1532}, {}, 0x08},
        {7, {1037}, {1726}, {1645}, 0},
        {1, {}, {}, {}, 0},
    };
    for (const Cas& c : cas) {
        MotEssai moteur;
        moteur.lexicaux = c.lexicaux;
        moteur.semantiques = c.semantiques;
        moteur.sens = c.sens;
        MotDicoUsager mot;
        mot.MetsSorte(c.sorte);
        // Starting with every bit set shows that the deduction replaces the old attributes: a bit
        // merely added to would remain.
        mot.MetsBitsAttributs(0xFFFF);
        mot.DeduisAttributs(&moteur);
        EXPECT_EQ(mot.DonneBitsAttributs(), c.attendus) << c.sorte;
    }
    MotDicoUsager sansMot;
    sansMot.MetsSorte(4);
    sansMot.MetsBitsAttributs(0x44);
    // No engine word clears the bits, including the noun's default 0x44 set just before.
    sansMot.DeduisAttributs(nullptr);
    EXPECT_EQ(sansMot.DonneBitsAttributs(), 0);
}

// Builds the key from its stored length, so the comparison does not rely on a terminator and
// catches a wrong length.
std::string Cle(const EntreeDicoUsager& e)
{
    return std::string(e.maCle, e.maLongueurCle);
}

TEST(PrepareEntrees, AVerbAndItsAlteredStems)
{
    MotDicoUsager verbe = Ecrit("Rapiécer"_mr);
    verbe.MetsSorte(MotDicoUsager::kVerbe);
    verbe.MetsModeleVerbe(18);
    verbe.MetsBitsAttributs(0x0001);
    verbe.PrepareEntrees();
    // Preparation rewrites the written form itself in lower case; it does not work on a private
    // copy.
    EXPECT_STREQ(verbe.maGraphie, "rapiécer"_mr);
    ASSERT_EQ(verbe.monNbEntrees, 5);
    const EntreeDicoUsager& p = verbe.mesEntrees[0];
    // The main key is the stem: "rapiécer" without its "er".
    EXPECT_EQ(Cle(p), "rapiéc"_mr);
    EXPECT_TRUE(p.mStockeTexte);
    EXPECT_TRUE(p.mInsereCle);
    EXPECT_EQ(p.monCode, 5);
    EXPECT_EQ(p.maLongueurEnregistrement, 16u);
    // Morphology word: stem class 1, class 13, model 18.
    EXPECT_EQ(p.monEnregistrement[0], 0);
    EXPECT_EQ(p.monEnregistrement[1], 1);
    EXPECT_EQ(p.monEnregistrement[2], 13);
    EXPECT_EQ(p.monEnregistrement[3], 18);
    EXPECT_EQ(p.monEnregistrement[4] & 0x0F, 7);
    EXPECT_EQ(p.monEnregistrement[8], 0x01);  // a verb never gets 0x80
    const char* textes[] = {"rapiéc"_mr, "rapièc"_mr, "rapiéç"_mr, "rapièc"_mr};
    // One descriptor for each altered stem, packed as one number shifted by 16 and another by 8.
    // The second and fourth stems are both "rapièc" but have 329472 and 199680, so equal texts
    // must not be merged into one entry.
    const std::uint32_t descripteurs[] = {2 << 16 | 12 << 8, 5 << 16 | 7 << 8, 1 << 16 | 5 << 8, 3 << 16 | 12 << 8};
    for (int i = 1; i < 5; ++i) {
        const EntreeDicoUsager& e = verbe.mesEntrees[i];
        // For a verb, form buffers 1 to 4 receive the altered stems, and monChampTexte says which
        // buffer holds the entry's text.
        EXPECT_STREQ(verbe.DonneForme(e.monChampTexte), textes[i - 1]) << i;
        EXPECT_EQ(e.monChampTexte, i);
        EXPECT_EQ(Cle(e), textes[i - 1]) << i;
        EXPECT_EQ(e.monCode, 10);
        EXPECT_EQ(e.monDescripteur, descripteurs[i - 1]) << i;
        EXPECT_EQ(e.maLongueurEnregistrement, 12u);
    }
    // A written form shorter than a stem row's cut: that row gives nothing.
    MotDicoUsager court = Ecrit("abcd");
    court.MetsSorte(MotDicoUsager::kVerbe);
    court.MetsModeleVerbe(10);
    court.PrepareEntrees();
    ASSERT_EQ(court.monNbEntrees, 2);
    EXPECT_STREQ(court.DonneForme(court.mesEntrees[1].monChampTexte), "ab");
    // «hacker» entered as a verb has no 0x80.
    MotDicoUsager hacker = Ecrit("hacker");
    hacker.MetsSorte(MotDicoUsager::kVerbe);
    hacker.MetsModeleVerbe(3);
    hacker.PrepareEntrees();
    EXPECT_EQ(hacker.monNbEntrees, 1);
    EXPECT_EQ(hacker.mesEntrees[0].monEnregistrement[8] & 0x80, 0);
    EXPECT_EQ(Cle(hacker.mesEntrees[0]), "hack");
}

TEST(PrepareEntrees, WordsThatDoNotInflect)
{
    MotDicoUsager adv = Ecrit("Zibroulement");
    adv.MetsSorte(MotDicoUsager::kAdverbe);
    adv.MetsBitsAttributs(0x0010);
    // Set before PrepareEntrees, because the position is packed into the record at that point.
    adv.maPositionDefinition = 0x012345;
    adv.PrepareEntrees();
    ASSERT_EQ(adv.monNbEntrees, 1);
    const EntreeDicoUsager& p = adv.mesEntrees[0];
    EXPECT_EQ(Cle(p), "zibroulement");
    EXPECT_EQ(p.maClasseCasse, 6);
    EXPECT_FALSE(p.mStockeTexte);
    // Byte 4 packs the kind in its low half and the case class in its high half: 2 and 6 give
    // 0x62. Bytes 5 to 7 hold the definition's position, high byte first, and byte 8 the low
    // attribute bits.
    const std::uint8_t entete[10] = {0, 0, 0, 0, 2 | 6 << 4, 0x01, 0x23, 0x45, 0x10, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.monEnregistrement[i], entete[i]) << i;
    // Mixed case: the text is stored.
    MotDicoUsager np = Ecrit("McZorg");
    np.MetsSorte(MotDicoUsager::kNomPropre);
    np.PrepareEntrees();
    EXPECT_EQ(np.mesEntrees[0].maClasseCasse, 4);
    EXPECT_TRUE(np.mesEntrees[0].mStockeTexte);
    // An apostrophe-like byte becomes the plain apostrophe.
    MotDicoUsager apostrophe = Ecrit("zorg\xd5zorg");
    apostrophe.MetsSorte(MotDicoUsager::kInterjection);
    apostrophe.PrepareEntrees();
    EXPECT_STREQ(apostrophe.maGraphie, "zorg'zorg");
    // h and y before a vowel: bit 0x80.
    for (const char* h : {"Hzorg", "yaourtzorg"}) {
        MotDicoUsager m = Ecrit(h);
        m.MetsSorte(MotDicoUsager::kInterjection);
        m.PrepareEntrees();
        EXPECT_EQ(m.mesEntrees[0].monEnregistrement[8] & 0x80, 0x80) << h;
    }
    MotDicoUsager ytt = Ecrit("yttzorg");
    ytt.MetsSorte(MotDicoUsager::kInterjection);
    ytt.PrepareEntrees();
    EXPECT_EQ(ytt.mesEntrees[0].monEnregistrement[8] & 0x80, 0);
}

TEST(PrepareEntrees, InflectedWords)
{
    // Feminine by a suffix rule, plurals equal to the singulars: keyed by
    // the common part, no explicit form.
    int f = -1, p = 0;
    // Computes the expected split instead of fixing it: f receives the feminine class and p the
    // length shared by both forms. A class below 20 is required here so that the word really
    // follows a suffix rule.
    DonneModeleParFormes("zorgeux", "zorgeuse", 13, f, p);
    ASSERT_LT(f, 20);
    MotDicoUsager regulier = Nom("zorgeux", "zorgeux", "zorgeuse", "zorgeuse");
    regulier.PrepareEntrees();
    EXPECT_EQ(regulier.monNbEntrees, 1);
    EXPECT_FALSE(regulier.mesFormesExplicites);
    // The key is the first p bytes of the masculine, so one entry serves both genders.
    EXPECT_EQ(Cle(regulier.mesEntrees[0]), std::string("zorgeux").substr(0, static_cast<std::size_t>(p)));
    EXPECT_EQ(regulier.mesEntrees[0].monChampTexte, 0);

    // «hackathon»: B0 gets 0x80.
    MotDicoUsager hackathon = Nom("hackathon", "hackathons", "", "");
    hackathon.MetsAttributsParDefaut();
    hackathon.PrepareEntrees();
    // The noun's default bits and the added one give 0xC4. The verb "hacker" starts with the same
    // letters but does not get 0x80.
    EXPECT_EQ(hackathon.mesEntrees[0].monEnregistrement[8], 0x44 | 0x80);
    EXPECT_EQ(hackathon.mesEntrees[0].monEnregistrement[9], 0);

    // MS and MP only: feminine class 21, a plural in s.
    EXPECT_EQ(hackathon.monNbEntrees, 1);
    EXPECT_EQ(Cle(hackathon.mesEntrees[0]), "hackathon");
    // Rebuilds the low 16 bits of the morphology word, high byte first. The low four bits are the
    // plural class and the next five the feminine class; getting exactly 21 after the shift also
    // shows that the explicit-forms bit above them is clear.
    const std::uint32_t morpho = static_cast<std::uint32_t>(hackathon.mesEntrees[0].monEnregistrement[2]) << 8 |
                                 hackathon.mesEntrees[0].monEnregistrement[3];
    EXPECT_EQ(morpho >> 4, 21u);

    // Forms that follow no rule: each has its entry, the plural ones with
    // their gender and number.
    MotDicoUsager irregulier = Nom("zorg", "bliks", "fnouf", "plims");
    irregulier.PrepareEntrees();
    EXPECT_TRUE(irregulier.mesFormesExplicites);
    ASSERT_EQ(irregulier.monNbEntrees, 4);
    EXPECT_EQ(irregulier.mesEntrees[0].monChampTexte, 0);
    EXPECT_TRUE(irregulier.mesEntrees[0].mStockeTexte);
    // Entries come in the order feminine singular, masculine plural, feminine plural, which is not
    // the buffer order. The descriptor is 8 times the gender plus the number: 17, 10 and 18.
    const int champs[] = {2, 1, 3};
    const std::uint8_t codes[] = {1, 2, 3};
    const std::uint32_t descripteurs[] = {8 * 2 + 1, 8 * 1 + 2, 8 * 2 + 2};
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(irregulier.mesEntrees[i].monChampTexte, champs[i - 1]) << i;
        EXPECT_EQ(irregulier.mesEntrees[i].monCode, codes[i - 1]) << i;
        EXPECT_EQ(irregulier.mesEntrees[i].monDescripteur, descripteurs[i - 1]) << i;
    }
    const std::uint8_t* o = irregulier.mesEntrees[0].monEnregistrement;
    // The three parts add up to 512 + 24 * 16 + 7 = 903, stored as bytes 0x03 and 0x87.
    const std::uint32_t m = static_cast<std::uint32_t>(o[2]) << 8 | o[3];
    EXPECT_EQ(m & 0x0F, 7u);          // irregular plural
    EXPECT_EQ((m >> 4) & 0x1F, 24u);  // irregular feminine
    EXPECT_EQ(m >> 9, 1u);            // explicit forms
}

TEST(PrepareEntrees, EngineAttributeCells)
{
    MotDicoUsager np = Ecrit("Trifouillis");
    np.MetsSorte(MotDicoUsager::kNomPropre);
    np.MetsBitsAttributs(0x0800);
    // A mask other than the initial 1 gives cell 6, which holds it; the Latin phrase below keeps 1
    // and has no such cell.
    np.monMasqueAppelant = 4;
    np.monNePasUtiliserPourAnalyse = true;
    np.MetsEtat(4);
    np.PrepareEntrees();
    // Writes into the entry that PrepareEntrees has just built, so reversing the two calls would
    // leave it no record to extend.
    np.DonneAttributs();
    const EntreeDicoUsager& p = np.mesEntrees[0];
    ASSERT_EQ(p.maLongueurEnregistrement, 16u + 4 * 4);
    EXPECT_EQ(np.monNbAttributsMoteur, 4);
    // Each cell takes four bytes, its number first and its value last: 6 holds the mask, 9 stands
    // for bit 0x0800, 12 for the exclusion from analysis, and 7 holds the state. They begin at
    // byte 10, and each adds 4 to the base length of 16.
    const std::uint8_t cellules[16] = {6, 0, 0, 4, 9, 0, 0, 0, 12, 0, 0, 0, 7, 0, 0, 4};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p.monEnregistrement[10 + i], cellules[i]) << i;

    MotDicoUsager latin = Ecrit("ipso facto");
    latin.MetsSorte(MotDicoUsager::kLocutionLatine, 1);
    latin.PrepareEntrees();
    latin.DonneAttributs();
    ASSERT_EQ(latin.mesEntrees[0].maLongueurEnregistrement, 24u);
    // Cell 11 holds the phrase index, 1 for the adverb. Cell 7 is written even though the state is
    // 0.
    const std::uint8_t c2[8] = {11, 0, 0, 1, 7, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(latin.mesEntrees[0].monEnregistrement[10 + i], c2[i]) << i;

    MotDicoUsager sigle = Ecrit("ANSSI");
    sigle.MetsSorte(MotDicoUsager::kAcronyme);
    sigle.PrepareEntrees();
    sigle.DonneAttributs();
    EXPECT_EQ(sigle.mesEntrees[0].monEnregistrement[10], 8);
    EXPECT_EQ(sigle.mesEntrees[0].maClasseCasse, 2);
}

TEST(PrepareEntrees, AnyFormStaysWithinItsBuffers)
{
    MotDicoUsager mot;
    // Fills the whole buffer and leaves no terminator, so code that looked for one without a bound
    // would run into the next field.
    std::memset(mot.maGraphie, '\xff', sizeof mot.maGraphie);
    for (int i = 0; i < 4; ++i) std::memset(mot.DonneForme(i), i == 1 ? '\x01' : 'a' + i, MotDicoUsager::kTailleForme);
    for (std::uint16_t sorte : {MotDicoUsager::kNom, MotDicoUsager::kVerbe, MotDicoUsager::kAdverbe}) {
        // A fresh copy for each kind, because preparation rewrites the written form and the form
        // buffers.
        MotDicoUsager m = mot;
        m.MetsSorte(sorte);
        m.MetsModeleVerbe(18);
        m.PrepareEntrees();
        m.DonneAttributs();
        EXPECT_GE(m.monNbEntrees, 1);
        // Five is the main entry plus four altered stems, the count that model 18 reaches with
        // "rapiécer".
        EXPECT_LE(m.monNbEntrees, 5);
        for (int i = 0; i < m.monNbEntrees; ++i) {
            // The key length must stay strictly below its buffer's size, leaving one byte spare,
            // whereas a record may fill its buffer completely.
            EXPECT_LT(m.mesEntrees[i].maLongueurCle, EntreeDicoUsager::kTailleCle);
            EXPECT_LE(m.mesEntrees[i].maLongueurEnregistrement, EntreeDicoUsager::kTailleEnregistrement);
        }
    }
}

}  // namespace
