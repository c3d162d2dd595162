// Words imported from a text file into a personal dictionary of a temporary
// folder: what goes in, what the report keeps, and the file read again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/JournalDicoUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/ChampsMotDicoUsager.h"
#include "dictionaries/personal/ExporteDico.h"
#include "dictionaries/personal/ImporteDico.h"
#include "dictionaries/personal/LigneDicoPerso.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

// Essai writes the store under this name and Cles reopens it under the same name in the same
// folder; if the two differed, Cles would not be reading the file the import wrote.
constexpr char kNom[] = "Dico perso v2";

// The admission rule of the tests: «avec» is refused, «maison» is a word of
// the main dictionary, the others unknown.
std::uint8_t Decide(const MotDicoUsager& mot, bool)
{
    // The copy into a std::string makes the comparisons below compare characters; two char
    // pointers would compare addresses.
    const std::string g = mot.maGraphie;
    if (g == "avec") return MotDicoUsager::kEtatInterdit;
    if (g == "maison") return MotDicoUsager::kEtatDejaPrincipal;
    return MotDicoUsager::kEtatRien;
}

// The keys the store's file holds, read by a new store.
std::multiset<std::string> Cles(const std::string& dossier, int* nbMots = nullptr)
{
    // A multiset, since the same word may be stored twice and the tests count its copies.
    std::multiset<std::string> cles;
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    // The level is attached before the store opens, and it is the level that walks the keys from
    // the store's root.
    dico.AjouteNiveau(&niveau);
    dico.Ouvre(plat::URLFichier::DepuisChemin(dossier), kNom);
    if (nbMots != nullptr) *nbMots = dico.DonneNbMots();
    // A store that did not open, or that has no root yet, gives an empty set instead of a walk
    // from an invalid root.
    if (dico.EstOuvert() && dico.DonneRacine() > 0)
        niveau.Enumere(dico.DonneRacine(), [&](const char* graphie, int longueur, int32_t) {
            // A negative length would become a huge size_t, so it is brought up to 0 first.
            cles.insert(std::string(graphie, static_cast<std::size_t>(std::max(0, longueur))));
        });
    // The level is declared after the store and so is destroyed before it; detaching it here keeps
    // the store from holding a pointer to a dead level.
    dico.RetireNiveau(&niveau);
    return cles;
}

// The folder is declared before the store, so it is created first and removed last: the store is
// destroyed while its folder still exists. Each Essai starts from a new folder, so counts never
// carry over from one test to another.
struct Essai {
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque dico;
    Essai() { dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), kNom); }
    // Each call reads its text from a new stream but adds to the same store, so a second call
    // finds the words of the first. The report returned covers that call alone.
    ImportationDicoPerso Importe(const std::string& texte, bool marque = false, JournalDicoUsager* journal = nullptr,
                                 UniChaine::eCodage codage = UniChaine::kCodageMacRoman)
    {
        std::istringstream flux(texte);
        return ImporteDico(flux, codage, marque, dico, Decide, journal);
    }
};

// One line of each kind in a single import, to show that a refused line does not stop those after
// it. The eleven lines split into 1 comment, 2 plain additions, 1 modified, 1 forbidden and 6
// unrecognised.
TEST(ImporteDico, LinesOfEveryKindAndTheirReport)
{
    Essai e;
    const std::string texte =
        "// a comment\r"
        "zibroulette\tNom\r"                    // two fields, forms computed: added
        "zibrou\tInterj\t\t\t\t\tBruit\t\r"     // eight fields: added
        "avec\tAdv\t\t\t\t\t\t\r"               // refused
        "zib\tNom\tzib\t\tzibe\t\t\t\r"         // MS and FS only: modified
        "a\tb\tc\r"                             // three fields
        "zib\tNomm\r"                           // no kind
        "zibrouler\tVerbe\taimerr\t\t\t\t\t\r"  // no model
        "zib\tNom\tzib\tzibs\t\t\tVille\t\r"    // keyword of another kind
        "\t\t\r"                                // empty written form
        + std::string(100, 'z') + "\tNom\r";    // a word too long
    const ImportationDicoPerso i = e.Importe(texte);
    const ResultatImportationDicoU& r = i.resultat;
    EXPECT_FALSE(i.echecEcriture);
    EXPECT_EQ(r.DonneNbCommentaires(), 1);
    EXPECT_EQ(r.DonneNbAjoutsTels(), 2);
    EXPECT_EQ(r.DonneLignes(ResultatImportationDicoU::kInterdit), std::vector<std::string>{"avec\tAdv\t\t\t\t\t\t"});
    EXPECT_EQ(r.DonneLignes(ResultatImportationDicoU::kModifie),
              std::vector<std::string>{"zib\tNom\tzib\t\tzibe\t\t\t"});
    // The line of three fields, the line of two TABs and the word of 100 letters all land here:
    // the last two have no list of their own in this report.
    EXPECT_EQ(r.DonneLignes(ResultatImportationDicoU::kFormatInconnu).size(), 3u);
    EXPECT_EQ(r.DonneLignes(ResultatImportationDicoU::kSorteInconnue).size(), 1u);
    EXPECT_EQ(r.DonneLignes(ResultatImportationDicoU::kModeleInconnu).size(), 1u);
    EXPECT_EQ(r.DonneLignes(ResultatImportationDicoU::kAttributInterdit).size(), 1u);
    // The sentence counts a modified word among those added: 2 as they were and 1 modified give 3,
    // which is also the number of words in the store below.
    EXPECT_EQ(r.DonnePhraseAjouts(true), "3 mots ont \x8Et\x8E ajout\x8Es, dont 1 a \x8Et\x8E modifi\x8E.");
    int nbMots = 0;
    // Read by a second store while the first is still open, so the words must already be in the
    // file when the import returns.
    const std::multiset<std::string> cles = Cles(e.dossier.Chemin(), &nbMots);
    EXPECT_EQ(nbMots, 3);
    EXPECT_EQ(cles.count("zibrou"), 1u);
    EXPECT_EQ(cles.count("avec"), 0u);
}

// The import is told Mac Roman, yet the mark at the head of the text makes it read UTF-8: the two
// bytes C3 A9 become the single Mac Roman byte 8E in the stored key. The literals are cut before
// "brou" because b is a hexadecimal digit and would join the escape.
TEST(ImporteDico, CrLfLineEndsGiveNoEmptyWordAndUtf8AfterItsMark)
{
    Essai e;
    const ImportationDicoPerso i = e.Importe(
        "\xEF\xBB\xBFz\xC3\xA9"
        "brou\tInterj\r\nzibrou\tInterj\r\n");
    EXPECT_EQ(i.resultat.DonneNbAjoutsTels(), 2);
    EXPECT_EQ(i.resultat.DonneNbNonReconnues(), 0);
    EXPECT_EQ(Cles(e.dossier.Chemin())
                  .count("z\x8E"
                         "brou"),
              1u);
}

// Five empty fields follow the kind, so "Un cri" is the eighth field and "fort" would be a ninth.
TEST(ImporteDico, ANineFieldLineKeepsItsLastTabInTheDefinition)
{
    Essai e;
    const ImportationDicoPerso i = e.Importe("zibrou\tInterj\t\t\t\t\t\tUn cri\tfort\r");
    EXPECT_EQ(i.resultat.DonneNbAjoutsTels(), 1);
    EXPECT_EQ(i.resultat.DonneNbNonReconnues(), 0);
    EXPECT_EQ(e.dico.DonneNbMots(), 1);
    MotDicoUsager mot;
    // The count of words says nothing of the definition, so the same line goes through the split
    // and the field import again, this time into a record that can be looked at.
    ASSERT_EQ(champsmotdicousager::ImporteChampsMotDicoUsager(
                  lignedicoperso::DecoupeChamps("zibrou\tInterj\t\t\t\t\t\tUn cri\tfort"), mot),
              champsmotdicousager::kLigneAcceptee);
    EXPECT_STREQ(mot.DonneDefinition(), "Un cri\tfort");
}

// Two failures with different ends. "finirr" names no model and the line is rejected; "finir"
// exists, but "zibrouler" does not end in -ir, so the word is added and reported as modified.
TEST(ImporteDico, AMisspelledModelAndAVerbThatDoesNotEndLikeItsModel)
{
    Essai e;
    const ImportationDicoPerso i = e.Importe("zibroulir\tVerbe\tfinirr\t\t\t\t\t\rzibrouler\tVerbe\tfinir\t\t\t\t\t\r");
    EXPECT_EQ(i.resultat.DonneLignes(ResultatImportationDicoU::kModeleInconnu).size(), 1u);
    ASSERT_EQ(i.resultat.DonneNbModifies(), 1);
    EXPECT_EQ(i.resultat.DonnePhraseAjouts(true), "1 mot a \x8Et\x8E ajout\x8E et a \x8Et\x8E modifi\x8E.");
}

// The same noun is imported with the mark and without it: only the first run sets aEteModifie and
// fills its journal.
TEST(ImporteDico, TheChangedMarkJournalsTheKeysOfTheWordsAddedAsTheyWere)
{
    Essai e;
    JournalDicoUsager journal;
    const ImportationDicoPerso i = e.Importe("zibroulette\tNom\rzib\tNom\tzib\t\tzibe\t\t\t\r", true, &journal);
    EXPECT_TRUE(i.aEteModifie);
    EXPECT_FALSE(journal.DonneCles().empty());
    // The noun's main key: its folded written form less the ending its
    // forms change.
    const std::string& cle = journal.DonneCles().front();
    // An empty key would pass the prefix check below, so a minimum length is asked first.
    EXPECT_GE(cle.size(), 5u);
    // rfind from position 0 can match only at the start, so 0 means that the key is a prefix of
    // the word.
    EXPECT_EQ(std::string("zibroulette").rfind(cle, 0), 0u) << cle;
    JournalDicoUsager sans;
    Essai f;
    EXPECT_FALSE(f.Importe("zibroulette\tNom\r", false, &sans).aEteModifie);
    EXPECT_TRUE(sans.DonneCles().empty());
}

TEST(ImporteDico, AnExportedFileImportedAgainAddsEveryWordDuplicatesIncluded)
{
    Essai e;
    // Three records, two of them the same interjection.
    std::vector<MotDicoUsager> mots(3);
    const char* graphies[3] = {"zibrou", "zib", "zibrou"};
    for (int k = 0; k < 3; ++k) {
        // The middle record is the noun; the first and last are interjections, which need no
        // forms.
        mots[k].MetsSorte(k == 1 ? MotDicoUsager::kNom : MotDicoUsager::kInterjection);
        std::strcpy(mots[k].maGraphie, graphies[k]);
        mots[k].MetsBitsAttributs(k == 0 ? 0x40 : k == 1 ? 0x20 : 0);
    }
    // All four forms are given so that the noun counts as complete. Without the feminine plural it
    // would come back as modified, and the plain additions would be 2 instead of 3.
    std::strcpy(mots[1].maFormeMS, "zib");
    std::strcpy(mots[1].maFormeMP, "zibs");
    std::strcpy(mots[1].maFormeFS, "zibe");
    std::strcpy(mots[1].maFormeFP, "zibes");
    // The entries hold the addresses of the records, so the vector must not grow from here on. The
    // definition contains a CR, which the export has to escape for the noun to stay on one line.
    const std::vector<MotExporte> exportes = {{&mots[0], ""}, {&mots[1], "Une b\x90te.\rVraiment."}, {&mots[2], ""}};
    const std::string utf8 = DonneTexteExport(exportes, UniChaine::kCodageUTF8);
    ASSERT_EQ(e.Importe(utf8).resultat.DonneNbAjoutsTels(), 3);
    // The store already holds the three words, and they are added once more: the import does not
    // look for duplicates.
    const ImportationDicoPerso i = e.Importe(utf8);
    // The three comment lines are those the export itself writes at the head of the file.
    EXPECT_EQ(i.resultat.DonneNbCommentaires(), 3);
    EXPECT_EQ(i.resultat.DonneNbAjoutsTels(), 3);
    EXPECT_EQ(i.resultat.DonneNbNonAjoutes(), 0);
    int nbMots = 0;
    const std::multiset<std::string> cles = Cles(e.dossier.Chemin(), &nbMots);
    EXPECT_EQ(nbMots, 6);
    // Two copies of the interjection in each import, and two imports, make 4.
    EXPECT_EQ(cles.count("zibrou"), 4u);
    // The Mac Roman file reads the same under its own encoding.
    Essai mac;
    EXPECT_EQ(mac.Importe(DonneTexteExport(exportes, UniChaine::kCodageMacRoman)).resultat.DonneNbAjoutsTels(), 3);
}

// Essai cannot serve here, as its constructor opens the store for writing at once; the read-only
// mode is set before the store is opened.
TEST(ImporteDico, AReadOnlyStoreEndsTheImportAtItsFirstWord)
{
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque dico;
    dico.MetsLectureSeule(true);
    dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), kNom);
    std::istringstream flux("zibrou\tInterj\rzibra\tInterj\r");
    const ImportationDicoPerso i = ImporteDico(flux, UniChaine::kCodageMacRoman, false, dico, Decide, nullptr);
    // A failed write is told by its own flag, and the word that could not be written is not
    // counted as added.
    EXPECT_TRUE(i.echecEcriture);
    EXPECT_EQ(i.resultat.DonneNbAjoutsTels(), 0);
    EXPECT_EQ(i.resultat.DonnePhraseAjouts(true),
              "aucun mot n\xD5"
              "a \x8Et\x8E ajout\x8E.");
}

}  // namespace
