// The tables of the personal dictionary's verb models, the lookups over them,
// the deduction of a model from an infinitive, and the refusals of the
// generator that writes the tables.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "engine/lexicon/DevinetteVerbes.h"
#include "engine/lexicon/FlexionNominale.h"

namespace {

namespace fs = std::filesystem;

// Checks the two generated tables directly, without going through the lookups, because the lookup
// tests below rely on these properties: no conjugation number shared by two models, a terminated
// stem table, and the rows of one model side by side.
TEST(ModelesVerbesUsager, TablesHaveTheirRowsAndDistinctNumbers)
{
    std::set<int> numeros;
    for (const LigneModeleVerbe& m : TableModelesVerbes) {
        EXPECT_TRUE(numeros.insert(m.conjugaison).second) << m.nom;
        EXPECT_LE(m.groupe, 3);
    }
    // The numbers run from 28 to 77, which is 50 values. With 49 distinct ones and 43 absent, each
    // other number in that range belongs to exactly one model, so a conjugation number can be
    // turned back into a model without ambiguity.
    EXPECT_EQ(numeros.size(), 49u);
    EXPECT_EQ(numeros.count(43), 0u);
    EXPECT_EQ(*numeros.begin(), 28);
    EXPECT_EQ(*numeros.rbegin(), 77);

    // A row whose conjugation class is 0 ends the table, so a real row must never carry 0: a scan
    // would stop there and miss the rows after it. The generator refuses such a row, as the last
    // test shows.
    int n = 0;
    while (TableRadicauxVerbes[n].classeConjugaison != 0) ++n;
    EXPECT_EQ(n, 143);
    // Every model's rows together, its main stem first.
    std::set<int> vus;
    // A new block starts where the model differs from the row before. Inserting its number must
    // succeed, so a model whose rows were split into two blocks would fail at the second one. The
    // test on i == 0 comes first so that row -1 is not read.
    for (int i = 0; i < 143; ++i) {
        const RadicalVerbeUsager& r = TableRadicauxVerbes[i];
        if (i == 0 || TableRadicauxVerbes[i - 1].modele != r.modele) {
            EXPECT_TRUE(vus.insert(r.modele).second) << i;
            EXPECT_EQ(r.classeRadical, 1) << i;
            EXPECT_EQ(r.coupe, 2) << i;
        }
        EXPECT_EQ(r.zero, 0);
        EXPECT_GE(r.classeRadical, 1);
        EXPECT_LE(r.classeRadical, 6);
    }
    EXPECT_EQ(vus.size(), 49u);

    // A few rows as typed: model 18's five, model 11's altered stem.
    const int r18 = DonneNoRegleModele(18);
    // The lookup answers -1 for a model it does not find, and that value is about to be used as an
    // index, so the test has to stop here rather than go on.
    ASSERT_GE(r18, 0);
    // The five rows in table order. Stem class 1 appears twice, with conjugation classes 13 and 5,
    // so a stem class alone does not identify a row within a model. The accented replacements are
    // Mac Roman literals because the comparison is made byte by byte.
    const struct {
        int classe, coupe;
        const char* remplacement;
        int conjugaison;
    } attendus[] = {{1, 2, "", 13}, {2, 2, "", 12}, {5, 4, "èc"_mr, 7}, {1, 3, "ç"_mr, 5}, {3, 4, "èc"_mr, 12}};
    for (int k = 0; k < 5; ++k) {
        const RadicalVerbeUsager& r = TableRadicauxVerbes[r18 + k];
        EXPECT_EQ(r.modele, 18);
        EXPECT_EQ(r.classeRadical, attendus[k].classe) << k;
        EXPECT_EQ(r.coupe, attendus[k].coupe) << k;
        EXPECT_STREQ(r.remplacement, attendus[k].remplacement) << k;
        EXPECT_EQ(r.classeConjugaison, attendus[k].conjugaison) << k;
    }
    // The + 1 skips the main stem, which is the first row of a model. A cut of 1 with an empty
    // replacement fits "manger" giving "mange", as in "mangeons".
    const RadicalVerbeUsager& manger = TableRadicauxVerbes[DonneNoRegleModele(11) + 1];
    EXPECT_EQ(manger.modele, 11);
    EXPECT_EQ(manger.coupe, 1);
    EXPECT_STREQ(manger.remplacement, "");
    EXPECT_EQ(manger.classeConjugaison, 5);
    // The models in -eXer (37..48) take "è" and the name's consonant.
    EXPECT_STREQ(TableRadicauxVerbes[DonneNoRegleModele(48) + 1].remplacement, "èz"_mr);
    EXPECT_STREQ(TableRadicauxVerbes[DonneNoRegleModele(44) + 1].remplacement, "èq"_mr);
    // The table ends with model 48's rows.
    EXPECT_EQ(TableRadicauxVerbes[142].modele, 48);
}

// Each lookup has its own answer for failure, and callers must test for the right one: an empty
// text for a name, -1 for a conjugation number, 50 for a model sought by name, 255 for a model
// sought by conjugation number.
TEST(ModelesVerbesUsager, NamesAndNumbers)
{
    EXPECT_STREQ(DonneNomModele(0), "courir");
    EXPECT_STREQ(DonneNomModele(8), "-cer (glacer)");
    EXPECT_STREQ(DonneNomModele(7), "étiqueter"_mr);
    EXPECT_STREQ(DonneNomModele(48), "-ezer");
    EXPECT_STREQ(DonneNomModele(49), "");
    EXPECT_STREQ(DonneNomModele(-1), "");
    EXPECT_EQ(DonneCodeConjugaisonModele(3), 28);
    EXPECT_EQ(DonneCodeConjugaisonModele(35), 42);
    EXPECT_EQ(DonneCodeConjugaisonModele(36), 44);
    EXPECT_EQ(DonneCodeConjugaisonModele(255), -1);

    // A name is matched exactly and in full: a trailing space or a capital makes it unknown, and
    // the explanatory part in brackets belongs to the name. Accented names must be given in Mac
    // Roman.
    EXPECT_EQ(DonneNoModeleDeNom("-cer (glacer)"), 8);
    EXPECT_EQ(DonneNoModeleDeNom("aimer"), 3);
    EXPECT_EQ(DonneNoModeleDeNom("aimer "), 50);
    EXPECT_EQ(DonneNoModeleDeNom("Aimer"), 50);
    EXPECT_EQ(DonneNoModeleDeNom("-ézer (alézer)"_mr), 34);
    EXPECT_EQ(DonneNoModeleDeNom(nullptr), 50);
    EXPECT_TRUE(EstNomModele("jeter"));
    EXPECT_FALSE(EstNomModele("jeter "));
    // The empty text that stands for a missing name is not itself accepted as a name, so the
    // answer for an unknown model cannot pass for a real one.
    EXPECT_FALSE(EstNomModele(""));

    // The reverse of the number lookup: model 11 has conjugation number 36, and 36 leads back to
    // 11. 43 is the hole inside the range and 0 lies below it, and both answer 255.
    EXPECT_EQ(DonneModeleDeCodeConjugaison(76), 1);
    EXPECT_EQ(DonneModeleDeCodeConjugaison(36), 11);
    EXPECT_EQ(DonneModeleDeCodeConjugaison(43), 255);
    EXPECT_EQ(DonneModeleDeCodeConjugaison(0), 255);
}

// The stem table does not follow the order of the model numbers: model 35 has rows 4 and 5, ahead
// of model 4 at row 6. The first row of a model therefore has to be looked up and cannot be
// computed from its number.
TEST(ModelesVerbesUsager, RowsOfTheStemTable)
{
    EXPECT_EQ(DonneNoRegleModele(0), 0);
    EXPECT_EQ(DonneNoRegleModele(3), 3);
    EXPECT_EQ(DonneNoRegleModele(35), 4);
    EXPECT_EQ(DonneNoRegleModele(4), 6);
    // Model 21 comes right after model 20's last row.
    const int r20 = DonneNoRegleModele(20);
    const int r21 = DonneNoRegleModele(21);
    ASSERT_GE(r20, 0);
    // Model 20 has four rows and model 21 has five, which is why model 22 starts at r21 + 5.
    // Adding or removing a row in either model shifts these offsets.
    EXPECT_EQ(r21, r20 + 4);
    EXPECT_EQ(TableRadicauxVerbes[r21].classeConjugaison, 13);
    EXPECT_EQ(TableRadicauxVerbes[r21 + 5].modele, 22);
    EXPECT_EQ(DonneNoRegleModele(-1), -1);
    EXPECT_EQ(DonneNoRegleModele(49), -1);
    EXPECT_EQ(DonneNoRegleModele(255), -1);
}

// The short list offers four typical verbs in its own order, so a row number is not a model
// number: row 0 is model 3, row 2 is model 0.
TEST(ModelesVerbesUsager, TheFourRowList)
{
    const int groupes[] = {3, 1, 0, 2};
    const char* noms[] = {"aimer", "finir", "courir", "rendre"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(DonneModeleDeRangee(r), groupes[r]);
        EXPECT_STREQ(DonneNomDeRangee(r), noms[r]);
    }
    EXPECT_EQ(DonneModeleDeRangee(4), -1);
    EXPECT_STREQ(DonneNomDeRangee(-1), "");
    EXPECT_STREQ(DonneNoteDeRangee(4), "");
    // The way back loses detail. Each model from 3 to 48 falls on the "aimer" row, so model 11
    // gives row 0, and row 0 gives model 3, not 11.
    for (int m = 3; m <= 48; ++m) EXPECT_EQ(DonneRangeeDeModele(m), 0) << m;
    EXPECT_EQ(DonneRangeeDeModele(0), 2);
    EXPECT_EQ(DonneRangeeDeModele(1), 1);
    EXPECT_EQ(DonneRangeeDeModele(2), 3);
    EXPECT_EQ(DonneRangeeDeModele(49), -1);
    EXPECT_EQ(DonneRangeeDeModele(255), -1);

    // The emphasis bytes, the en dash of row 1 (0xD0) and the hyphens.
    EXPECT_STREQ(DonneNoteDeRangee(0),
                 "Choisissez ce mod\x8f"
                 "le si votre verbe, comme \x0bGaimer\x0bg, se termine par \x0bG-er\x0bg.");
    const std::string note1 = DonneNoteDeRangee(1);
    // Equal positions mean that the first emphasised passage of the note is the one with the en
    // dash. The search two lines below shows that the note does contain emphasis, so this is not a
    // match between two failed searches.
    EXPECT_EQ(note1.find("\x0bG\xd0ir\x0bg"), note1.find("\x0bG"));
    EXPECT_NE(note1.find("l\xd5imparfait"), std::string::npos);
    EXPECT_NE(note1.find("(\x0bGil courait\x0bg)."), std::string::npos);
    EXPECT_EQ(std::string(DonneNoteDeRangee(2)).find('\xd0'), std::string::npos);
    EXPECT_NE(std::string(DonneNoteDeRangee(2)).find("\x0bG-ir\x0bg"), std::string::npos);
    EXPECT_STREQ(DonneNoteDeRangee(3),
                 "Choisissez ce mod\x8f"
                 "le si votre verbe, comme \x0bGrendre\x0bg, ne se termine ni par \x0bG-er\x0bg ni par "
                 "\x0bG-ir\x0bg.");
}

// Classes 2 to 6 each have their own flags. Class 1 gives 0x03, and so does a value outside the 1
// to 6 found in the stem table, whether 0, 7 or -1, so an unexpected class is treated like the
// main stem.
TEST(ModelesVerbesUsager, StemClassesBecomeLookupFlags)
{
    const int attendus[] = {0x03, 0x03, 0x02, 0x05, 0x13, 0x0B, 0x0D, 0x03, 0x03, 0x03};
    for (int c = 0; c <= 9; ++c) EXPECT_EQ(TraduitClasseRadical(c), attendus[c]) << c;
    EXPECT_EQ(TraduitClasseRadical(-1), 0x03);
}

TEST(DeduisModeleVerbe, ModelsAndProposals)
{
    struct Cas {
        const char* mot;
        int modele;
        const char* proposition;
    };
    const Cas cas[] = {
        {"finir", 1, "finir"},          // the engine's 76
        {"manger", 11, "manger"},       // the engine's 36
        {"googliser", 3, "googliser"},  // 28
        {"vendre", 2, "vendre"},        // 77
        {"courir", 0, "courir"},        // 75
        {"rappeler", 35, "rappeler"},   // 42
        {"jeter", 36, "jeter"},
        {"placer", 8, "placer"},
        // Conjugated forms: the alternation's letters give way to its
        // replacement before the ending.
        {"jette", 36, "jeter"},
        {"cède"_mr, 19, "céder"_mr},
        {"mangeons", 11, "manger"},
    };
    for (const Cas& c : cas) {
        char proposition[64];
        // Filling the buffer with a letter ensures that the comparison succeeds only if the
        // deduction wrote its own terminating zero.
        std::memset(proposition, 'x', sizeof proposition);
        int longueur = -1;
        EXPECT_EQ(DeduisModeleVerbe(c.mot, proposition, sizeof proposition, &longueur, true, false), c.modele) << c.mot;
        EXPECT_STREQ(proposition, c.proposition) << c.mot;
        EXPECT_EQ(longueur, static_cast<int>(std::strlen(c.proposition))) << c.mot;
        // Neither the proposal nor its length are needed.
        EXPECT_EQ(DeduisModeleVerbe(c.mot, nullptr, 0, nullptr, false, false), c.modele) << c.mot;
    }
    // Restricted, the guess tries only the main rules: an infinitive is
    // still found, a present form is not.
    EXPECT_EQ(DeduisModeleVerbe("manger", nullptr, 0, nullptr, false, true), 11);
    // The restricted search returns the same model as the full one for an infinitive. "jette",
    // which gave 36 above, now gives 50, the value for no model.
    EXPECT_EQ(DeduisModeleVerbe("finir", nullptr, 0, nullptr, false, true), 1);
    EXPECT_EQ(DeduisModeleVerbe("jette", nullptr, 0, nullptr, false, true), 50);
}

TEST(DeduisModeleVerbe, AWordTheEngineCannotAnalyse)
{
    // The buffer starts with text and the length with -1, so that a failed deduction is seen to
    // clear both rather than leave the caller's old values.
    char proposition[32] = "reste";
    int longueur = -1;
    // With the guess: a regular verb in -er.
    EXPECT_EQ(DeduisModeleVerbe("zorg", proposition, sizeof proposition, &longueur, true, false), 3);
    EXPECT_STREQ(proposition, "zorger");
    EXPECT_EQ(longueur, 6);
    // Without: no model, an empty proposal.
    EXPECT_EQ(DeduisModeleVerbe("zorg", proposition, sizeof proposition, &longueur, false, true), 50);
    EXPECT_STREQ(proposition, "");
    EXPECT_EQ(longueur, 0);
    // A null or empty word.
    EXPECT_EQ(DeduisModeleVerbe(nullptr, proposition, sizeof proposition, &longueur, false, false), 50);
    // The guess appends "er" to whatever it receives, so a null word gives "er" alone and still
    // model 3. A caller that enables the guess must reject empty input itself.
    EXPECT_EQ(DeduisModeleVerbe(nullptr, proposition, sizeof proposition, &longueur, true, false), 3);
    EXPECT_STREQ(proposition, "er");
    // A proposal that does not fit stays empty; the model is still given.
    char petite[5] = "abcd";
    // "zorger" takes seven bytes with its terminating zero. Five are too few, and the proposal is
    // emptied rather than cut short; the array of seven below is the smallest that holds it.
    longueur = -1;
    EXPECT_EQ(DeduisModeleVerbe("zorg", petite, sizeof petite, &longueur, true, false), 3);
    EXPECT_STREQ(petite, "");
    EXPECT_EQ(longueur, 0);
    char juste[7];
    EXPECT_EQ(DeduisModeleVerbe("zorg", juste, sizeof juste, &longueur, true, false), 3);
    EXPECT_STREQ(juste, "zorger");
}

TEST(DeduisModeleVerbe, InstalledAsTheUnknownWordsVerbGuess)
{
    // The guess of an unknown word's category asks the deduction without the
    // regular-verb guess and restricted to the main rules: a word the person
    // would add as a verb gets its model, a word that is no verb none.
    InstalleModeleVerbeUsager();
    struct Cas {
        const char* mot;
        bool verbe;
        int modele;
        const char* infinitif;
    };
    const Cas cas[] = {
        {"googliser", true, 3, "googliser"},
        {"finir", true, 1, "finir"},
        {"manger", true, 11, "manger"},
        {"zibroulettons", true, 3, "zibrouletter"},
        {"table", false, 0, ""},
        {"zorg", false, 0, ""},
        {"hackathon", false, 0, ""},
    };
    for (const Cas& c : cas) {
        int modele = -1;
        // A length of -1 means that the word runs to its terminating zero. The model is compared
        // only for verbs, since nothing here fixes its value after a refusal.
        EXPECT_EQ(DevineModeleVerbeUsager(c.mot, -1, modele), c.verbe) << c.mot;
        if (c.verbe) {
            EXPECT_EQ(modele, c.modele) << c.mot;
        }
        // The direct call uses the same two settings as the installed guess, so both routes must
        // agree on whether the word is a verb.
        EXPECT_EQ(DeduisModeleVerbe(c.mot, nullptr, 0, nullptr, false, true) != kAucunModeleVerbe, c.verbe) << c.mot;
        std::int16_t categorie = -1;
        char modeleCategorie = 0;
        char infinitif[64] = {};
        int longueur = 0;
        DevineCategorie(false, c.mot, categorie, infinitif, &longueur, modeleCategorie);
        EXPECT_EQ(categorie, c.verbe ? 151 : 45) << c.mot;
        // For a verb this byte holds the model number itself, not a digit: "manger" gives the
        // value 11. Otherwise it holds the character '2'. The cast keeps the comparison
        // independent of the sign of char.
        EXPECT_EQ(static_cast<unsigned char>(modeleCategorie), c.verbe ? c.modele : '2') << c.mot;
        if (c.verbe) {
            EXPECT_STREQ(infinitif, c.infinitif) << c.mot;
        }
    }
    // A length shorter than the text: only those bytes are the word.
    int modele = -1;
    // "googliser" is nine bytes long, so "table" is left out and the verb is found. In the next
    // call the first five bytes are "table", and the verb behind them must not count.
    EXPECT_TRUE(DevineModeleVerbeUsager("googlisertable", 9, modele));
    EXPECT_EQ(modele, 3);
    EXPECT_FALSE(DevineModeleVerbeUsager("tablegoogliser", 5, modele));
    EXPECT_FALSE(DevineModeleVerbeUsager(nullptr, 0, modele));
    EXPECT_FALSE(DevineModeleVerbeUsager("", -1, modele));
    // Without the deduction no word is a user's verb.
    InstalleDeductionModeleVerbe(nullptr);
    EXPECT_FALSE(DevineModeleVerbeUsager("googliser", -1, modele));
    // The installed deduction is shared by the whole process, so it is put back for the tests that
    // run after this one.
    InstalleModeleVerbeUsager();
}

TEST(GenerateurModelesVerbes, MalformedTablesAreRefused)
{
    // A valid file to start from: the real one.
    std::ifstream f(std::string(ELVORIN_MODELES_VERBES));
    const std::string vrai((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(vrai.empty());
    // Builds a faulty file by changing the first occurrence of a text. If the text is no longer in
    // the real file, the check fails, so a case cannot quietly run on an unchanged table.
    const auto remplace = [&](const std::string& avant, const std::string& apres) {
        std::string s = vrai;
        const auto p = s.find(avant);
        EXPECT_NE(p, std::string::npos) << avant;
        if (p != std::string::npos) s.replace(p, avant.size(), apres);
        return s;
    };
    // The line of the first occurrence of a text in the file.
    const auto ligne = [&](const std::string& texte) {
        const auto p = vrai.find(texte);
        // Counts the line ends before the text and adds one, as the generator numbers lines from
        // 1: a text on the first line has none before it and gives 1.
        return 1 + static_cast<int>(std::count(vrai.begin(), vrai.begin() + static_cast<long>(p), '\n'));
    };
    const int derniere = static_cast<int>(std::count(vrai.begin(), vrai.end(), '\n'));
    struct Cas {
        const char* quoi;
        std::string contenu;
        int ligne;
    };
    // Each line number is where the generator notices the fault. A repeated number is reported at
    // its second use: 28 belongs to model 3, so the error falls on model 4. When a first row is
    // removed, the next row moves up into its place and is the one reported. A missing last row is
    // noticed on the last line left.
    const Cas cas[] = {
        {"a row less", remplace("radical\t48\t5\t4\tèz\t6\n", ""), derniere - 1},
        {"a row more", vrai + "radical\t48\t5\t4\tèz\t6\n", derniere + 1},
        {"a conjugation number twice", remplace("modele\t4\t29\t3", "modele\t4\t28\t3"), ligne("modele\t4\t29")},
        {"a model whose first row is not (1, 2)", remplace("radical\t1\t1\t2\t-\t3", "radical\t1\t1\t3\t-\t3"),
         ligne("radical\t1\t1\t2\t-\t3")},
        {"a model whose first row is an altered stem", remplace("radical\t35\t1\t2\t-\t9\n", ""),
         ligne("radical\t35\t1\t2\t-\t9")},
        {"a conjugation class 0", remplace("radical\t0\t1\t2\t-\t2", "radical\t0\t1\t2\t-\t0"),
         ligne("radical\t0\t1\t2\t-\t2")},
        {"a stem class 7", remplace("radical\t35\t5\t2\tl\t6", "radical\t35\t7\t2\tl\t6"),
         ligne("radical\t35\t5\t2\tl\t6")},
        {"a model out of order", remplace("modele\t5\t", "modele\t6\t"), ligne("modele\t5\t")},
        {"a group 4", remplace("modele\t0\t75\t0", "modele\t0\t75\t4"), ligne("modele\t0\t75")},
        {"an unknown escape", remplace("\\vGaimer", "\\xaimer"), ligne("\\vGaimer")},
        {"an unknown line kind", "modeles\t0\t75\t0\tcourir\n", 1},
    };
    // The process number in the name keeps two runs at the same time from sharing a directory.
    const fs::path dossier = fs::temp_directory_path() / ("generateur-modeles-verbes-" + std::to_string(getpid()));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        const fs::path fichier = dossier / "m.txt", sortie = dossier / "T.cpp", journal = dossier / "e.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the generator reads it.
        std::ofstream(fichier, std::ios::binary) << c.contenu;
        const std::string commande = std::string(ELVORIN_GENERATEUR_MODELES_VERBES) + " '" + fichier.string() + "' '" +
                                     sortie.string() + "' 2> '" + journal.string() + "'";
        const int brut = std::system(commande.c_str());
        // The value returned by system is a wait status, not an exit code. Both parts are needed:
        // a generator killed by a signal must not pass for one that refused its input with code 1.
        EXPECT_TRUE(WIFEXITED(brut) && WEXITSTATUS(brut) == 1);
        std::ifstream j(journal);
        const std::string erreurs((std::istreambuf_iterator<char>(j)), std::istreambuf_iterator<char>());
        EXPECT_NE(erreurs.find(fichier.string() + ":" + std::to_string(c.ligne) + ": "), std::string::npos) << erreurs;
        // A refusal must leave no output behind. The directory is emptied before each case, so a
        // file found here would come from this run.
        EXPECT_FALSE(fs::exists(sortie));
    }
    // The real file is taken.
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const std::string commande = std::string(ELVORIN_GENERATEUR_MODELES_VERBES) + " '" + ELVORIN_MODELES_VERBES +
                                 "' '" + (dossier / "T.cpp").string() + "'";
    // Shows that the refusals above come from the changes made to the table, since the same
    // program accepts the unchanged file and writes its output.
    EXPECT_EQ(std::system(commande.c_str()), 0);
    EXPECT_TRUE(fs::exists(dossier / "T.cpp"));
    fs::remove_all(dossier);
}

}  // namespace
