// The fields of a word line read into a record and written from it: the
// kinds, the models, the attribute keywords in both directions, the
// definition and the refusals.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/ChampsMotDicoUsager.h"
#include "dictionaries/personal/LigneDicoPerso.h"

namespace {

using namespace champsmotdicousager;

// The eight fields of a line of the kind, the written form as MS, the
// attributes and the definition.
std::vector<std::string> Huit(const std::string& mot, const std::string& sorte, const std::string& attributs,
                              const std::string& definition = "")
{
    // The word fills both the first and the third field, so a line built here is complete for
    // kinds that need a masculine singular.
    return {mot, sorte, mot, "", "", "", attributs, definition};
}

// Reading and writing need not be inverses, so a row holds the expected text apart from the text
// read: the adjective's "Langue" sets 0x40 yet is written back as an empty string.
struct CasMotsCles {
    const char* sorte;
    const char* lus;
    std::uint16_t bits;
    const char* ecrits;  // as the export writes them back
};

TEST(ChampsMotDicoUsager, KeywordsOfEachKindReadAndWrittenBack)
{
    // A keyword's bit depends on the kind: Langue is 0x40 for an adjective but 0x4000 for a proper
    // noun. A repeated keyword undoes itself, so "Habitant+Langue+Langue" leaves 0x0010. Keywords
    // come back in a fixed order, not the order read, and Nulle is accepted but not written back.
    // An acronym's 0x08 reads as FonctionSociale beside Personne (0x48) and as Compagnie when
    // alone. A proper noun without keywords gets 0x1000, which is written as nothing.
    const std::vector<CasMotsCles> cas = {
        {"Adj", "Habitant+Langue", 0x60, "Habitant+Langue"},
        {"Adj", "Langue", 0x40, ""},  // the language only with the inhabitant
        {"Adv", "Lieu+Maniere", 0x30, "Maniere+Lieu"},
        {"Adv", "Mani\x8Fre", 0x10, "Maniere"},
        {"Interj", "Bruit+Message", 0x40, "Bruit"},
        {"Nom", "Personne+Fonction", 0x48, "Personne+Fonction"},
        {"Nom", "Chose+Entite+Animal", 0x34, "Animal+Chose+Entite"},
        {"NP", "Famille", 0x2000, "Famille"},
        {"NP", "Prenom", 0x0040, "Prenom"},
        {"NP", "Lieu+Ville+Region+Nulle+Ile", 0x8023, "Lieu+Ville+Ile+Region"},
        {"NP", "Lieu+VoieDeCirculation", 0x0820, "Lieu+VoieDeCirculation"},
        {"NP", "Compagnie", 0x0008, "Compagnie"},
        {"NP", "Marque", 0x0004, "Marque"},
        {"NP", "Habitant+Langue", 0x4010, "Habitant+Langue"},
        {"NP", "Habitant+Langue+Langue", 0x0010, "Habitant"},
        {"NP", "", 0x1000, ""},
        {"Acronyme", "Personne+FonctionSociale", 0x48, "Personne+FonctionSociale"},
        {"Acronyme", "Chose+NonComptable", 0x14, "Chose+NonComptable"},
        {"Acronyme", "Compagnie", 0x08, "Compagnie"},
    };
    for (const CasMotsCles& c : cas) {
        // A new record for each row keeps bits of an earlier row out of the comparison.
        MotDicoUsager mot;
        // A refused row ends the whole test, since the two checks after it would compare a record
        // that was not filled; the streamed kind and keywords tell which row it was.
        ASSERT_EQ(ImporteChampsMotDicoUsager(Huit("Zib", c.sorte, c.lus), mot), kLigneAcceptee) << c.sorte << c.lus;
        EXPECT_EQ(mot.DonneBitsAttributs(), c.bits) << c.sorte << " " << c.lus;
        EXPECT_EQ(DonneMotsCles(mot), c.ecrits) << c.sorte << " " << c.lus;
    }
}

// Together the six masks cover 0xF834. The last check mixes a kept bit with dropped ones: 0x0704
// is 0x0400, 0x0200, 0x0100 and 0x0004, and only 0x0004 comes out.
TEST(ChampsMotDicoUsager, AProperNounKeepsEveryBitOfItsMeaningThroughTheCategoryFilter)
{
    // The proper noun's bits lie where the filter of its category keeps
    // them: a brand, a town, a street and a family name survive it.
    for (const std::uint16_t bits : {0x0004, 0x8020, 0x0820, 0x2000, 0x4010, 0x1000})
        EXPECT_EQ(FiltreAttributsSelonCategorie(MotDicoUsager::kCategorieNomPropre, bits), bits) << bits;
    // The three bits no keyword sets are the ones it drops.
    EXPECT_EQ(FiltreAttributsSelonCategorie(MotDicoUsager::kCategorieNomPropre, 0x0704), 0x0004);
}

TEST(ChampsMotDicoUsager, TheAnalysisFlagWhereverItStands)
{
    MotDicoUsager mot;
    ASSERT_EQ(ImporteChampsMotDicoUsager(Huit("zibrou", "Nom", "Personne+NePasUtiliserPourAnalyse"), mot),
              kLigneAcceptee);
    // The flag has a field of its own and takes no attribute bit, so the bits below are those of
    // Personne alone, 0x40.
    EXPECT_TRUE(mot.monNePasUtiliserPourAnalyse);
    EXPECT_EQ(mot.DonneBitsAttributs(), 0x40);
    // The flag was read last but is written first, so text written back can differ from the text
    // read while meaning the same.
    EXPECT_EQ(DonneMotsCles(mot), "NePasUtiliserPourAnalyse+Personne");
    MotDicoUsager np;
    ASSERT_EQ(ImporteChampsMotDicoUsager(Huit("Zib", "NP", "PourAnalyseSeulement"), np), kLigneAcceptee);
    // PourAnalyseSeulement sets the same field as NePasUtiliserPourAnalyse.
    EXPECT_TRUE(np.monNePasUtiliserPourAnalyse);
    EXPECT_EQ(np.DonneBitsAttributs(), 0x1000);  // no other keyword: the other meaning
}

TEST(ChampsMotDicoUsager, RefusedLines)
{
    // The code returned tells which field stopped the import: 4 for an unknown kind, 5 for an
    // unknown verb model, 6 for a keyword the kind does not take. Names must match in full, so
    // "Verb" and "Nomm" are refused, in a line of two fields as in one of eight.
    MotDicoUsager a;
    EXPECT_EQ(ImporteChampsMotDicoUsager({"zib", "Verb"}, a), 4);
    MotDicoUsager b;
    EXPECT_EQ(ImporteChampsMotDicoUsager(Huit("zib", "Nomm", ""), b), 4);
    MotDicoUsager c;
    EXPECT_EQ(ImporteChampsMotDicoUsager({"zibrouler", "Verbe", "aimerr", "", "", "", "", ""}, c), 5);
    MotDicoUsager d;
    // One keyword foreign to the kind refuses the whole line, even though Personne is valid for a
    // noun.
    EXPECT_EQ(ImporteChampsMotDicoUsager(Huit("zib", "Nom", "Personne+Ville"), d), 6);
    MotDicoUsager e;
    // Ville does belong to proper nouns, but it is accepted with Lieu and refused without it.
    EXPECT_EQ(ImporteChampsMotDicoUsager(Huit("Zib", "NP", "Ville"), e), 6);
    MotDicoUsager f;
    EXPECT_EQ(ImporteChampsMotDicoUsager(Huit("ad hoc", "LocutionLatine", "Nom"), f), 6);
    MotDicoUsager g;
    EXPECT_EQ(ImporteChampsMotDicoUsager(Huit("Zib", "Interj", "Personne"), g), 6);
}

TEST(ChampsMotDicoUsager, WrittenFormAndFieldsOfAnEightFieldLine)
{
    MotDicoUsager mot;
    // Spaces around the word are removed and inner runs reduced to one. In the definition, a
    // backslash followed by r, t or another backslash is two characters in the line and becomes
    // one in the record.
    const std::vector<std::string> champs = {
        "  cheval   de  bois ",       "Nom", "cheval de bois", "chevaux de bois", "", "", "Chose",
        "Un jouet.\\rEn bois\\t!\\\\"};
    ASSERT_EQ(ImporteChampsMotDicoUsager(champs, mot), kLigneAcceptee);
    EXPECT_STREQ(mot.maGraphie, "cheval de bois");
    EXPECT_STREQ(mot.maFormeMS, "cheval de bois");
    EXPECT_STREQ(mot.maFormeMP, "chevaux de bois");
    EXPECT_STREQ(mot.maFormeFS, "");
    EXPECT_EQ(mot.maSorte, MotDicoUsager::kNom);
    ASSERT_NE(mot.DonneDefinition(), nullptr);
    EXPECT_STREQ(mot.DonneDefinition(), "Un jouet.\rEn bois\t!\\");
    // A field longer than a record's form is cut to 199 bytes.
    MotDicoUsager long_;
    // An overlong form does not refuse the line: of the 300 letters, the first 199 are kept and
    // the last byte of the array holds the terminator.
    ASSERT_EQ(ImporteChampsMotDicoUsager({"zib", "Nom", "zib", std::string(300, 'x'), "", "", "", ""}, long_),
              kLigneAcceptee);
    EXPECT_EQ(std::strlen(long_.maFormeMP), MotDicoUsager::kTailleForme - 1);
}

TEST(ChampsMotDicoUsager, LatinPhraseRowFromItsKeyword)
{
    MotDicoUsager mot;
    ASSERT_EQ(ImporteChampsMotDicoUsager(Huit("ad hoc", "LocutionLatine", "Adverbe"), mot), kLigneAcceptee);
    EXPECT_EQ(mot.maSorte, MotDicoUsager::kLocutionLatine);
    // For a Latin phrase the keyword selects the category, and DonneMotsCles gives the same word
    // back from the record.
    EXPECT_EQ(mot.maCategorie, MotDicoUsager::kCategorieAdverbe);
    EXPECT_EQ(DonneMotsCles(mot), "Adverbe");
}

TEST(ChampsMotDicoUsager, AVerbEndsLikeTheModelItNames)
{
    // The number is looked up by name, so the test does not depend on the order of the model
    // table.
    const std::uint8_t finir = DonneNoModeleDeNom("finir");
    ASSERT_LT(finir, kNbModelesVerbes);
    // Cut as aimer is, "finer" loses "er" and leaves "fin", which then takes the "ir" of finir.
    EXPECT_EQ(TermineCommeModele("finer", DonneCoupeModele(DonneNoModeleDeNom("aimer")), finir), "finir");
    EXPECT_EQ(TermineCommeModele("r", 2, finir), "r");  // shorter than the cut
    MotDicoUsager mot;
    ASSERT_EQ(ImporteChampsMotDicoUsager({"zibrouler", "Verbe", "finir", "", "", "", "", ""}, mot), kLigneAcceptee);
    EXPECT_EQ(mot.monModeleVerbe, finir);
    EXPECT_STREQ(mot.maGraphie, "zibrouler");  // as read: the import computes it again
    // The import already gives the normalised form the ending of the named model, while maGraphie
    // still holds the word read. CalculeFormesFlechies is what brings maGraphie in line, so the
    // check of the word as read has to come before that call.
    EXPECT_STREQ(mot.maGraphieNormalisee, "zibroulir");
    mot.CalculeFormesFlechies(3, 3, 3, 3);
    EXPECT_STREQ(mot.maGraphie, "zibroulir");
}

TEST(ChampsMotDicoUsager, TwoFieldsGiveTheKindsDefaultAttributesAndForms)
{
    MotDicoUsager np;
    ASSERT_EQ(ImporteChampsMotDicoUsager({"Zibrou", "NP"}, np), kLigneAcceptee);
    // Comparing with DonneAttributsParDefaut rather than a literal keeps the test valid if the
    // defaults change.
    EXPECT_EQ(np.DonneBitsAttributs(), DonneAttributsParDefaut(MotDicoUsager::kNomPropre));
    EXPECT_STREQ(np.maFormeMS, "Zibrou");
    MotDicoUsager nom;
    ASSERT_EQ(ImporteChampsMotDicoUsager({"zibroulette", "Nom"}, nom), kLigneAcceptee);
    EXPECT_EQ(nom.DonneBitsAttributs(), DonneAttributsParDefaut(MotDicoUsager::kNom));
    // Only the presence of a masculine singular is checked here, not its spelling.
    EXPECT_NE(nom.maFormeMS[0], '\0');
}

TEST(ChampsMotDicoUsager, ExportLineOfEachShape)
{
    MotDicoUsager nom;
    ASSERT_EQ(ImporteChampsMotDicoUsager({"zib", "Nom", "zib", "zibs", "zibe", "zibes", "Animal", ""}, nom),
              kLigneAcceptee);
    // The definition comes from the argument, not from the record, whose own is empty. Tabs,
    // carriage returns and backslashes are escaped because a raw tab would split the field and a
    // raw return would end the line.
    EXPECT_EQ(DonneLigneExport(nom, "Un\tanimal\r\\"), "zib\tNom\tzib\tzibs\tzibe\tzibes\tAnimal\tUn\\tanimal\\r\\\\");
    MotDicoUsager verbe;
    ASSERT_EQ(ImporteChampsMotDicoUsager({"zibroulir", "Verbe", "finir", "", "", "", "", ""}, verbe), kLigneAcceptee);
    // For a verb the third field carries the model's name. Unused fields stay as empty places, so
    // a line still has its seven tabs.
    EXPECT_EQ(DonneLigneExport(verbe, ""), "zibroulir\tVerbe\tfinir\t\t\t\t\t");
    MotDicoUsager adverbe;
    ASSERT_EQ(ImporteChampsMotDicoUsager(Huit("zibement", "Adv", "Temps"), adverbe), kLigneAcceptee);
    // The masculine singular given on input is not written for an adverb.
    EXPECT_EQ(DonneLigneExport(adverbe, ""), "zibement\tAdv\t\t\t\t\tTemps\t");
    // The line read back gives the same record.
    MotDicoUsager relu;
    ASSERT_EQ(ImporteChampsMotDicoUsager(lignedicoperso::DecoupeChamps(DonneLigneExport(nom, "Un\tanimal")), relu),
              kLigneAcceptee);
    // The two records count as equal although only the one read back has a definition, so EstEgal
    // does not take the definition into account.
    EXPECT_TRUE(relu.EstEgal(nom));
    EXPECT_STREQ(relu.DonneDefinition(), "Un\tanimal");
}

}  // namespace
