// The sememe writer on a small dictionary of our own: rows (lemma, category,
// code, source) give their lexemes a sense each, the case and category
// decide which lexeme a row names, the reviewed file retires, keeps or adds
// senses, and the report counts per code. The reviewed file's readings and
// refusals are checked on files of the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "engine/lexicon/generateur/SememesLexique.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

constexpr const char* kDictionnaire =
    "9\n"
    "Paris po:npr is:epi is:inv\n"
    "Gy po:nom is:mas is:inv\n"
    "France po:nom is:fem is:inv\n"
    "Rhin po:nom is:mas is:inv\n"
    "Mathieu po:prn is:mas is:inv\n"
    "Nice po:npr is:epi is:inv\n"
    "nice/S. po:adj is:epi\n"
    "m\xC3\xA8tre/S. po:nom is:mas\n"
    "livre/S. po:nom is:epi\n";

std::vector<SememeSource> Sens(const LexiqueSource& s, const char* lemme, int16_t categorie)
{
    const LexemeSource* lx = s.Cherche(lemme, categorie);
    return lx != nullptr ? lx->sememes : std::vector<SememeSource>{{9999, 9999}};
}

class SememesLexiqueTest : public ::testing::Test {
protected:
    // Compiles the dictionary with the rows `ajoute` gives the writer.
    template <typename F>
    void Compile(F ajoute)
    {
        compilateur.Lis(DossierMini() + "/mini.aff", EcrisFichierTest("sememes_test.dic", kDictionnaire),
                        DossierCorrespondances());
        ajoute(compilateur.DonneSememes());
        compilateur.Analyse();
    }
    CompilateurLexique compilateur;
};

// The places and units of the rows: a proper noun by its capital, a noun
// taking an article made a proper noun (with 1128), a first name keeping its
// sense beside the town's, the world's towns only on a plain proper noun.
TEST_F(SememesLexiqueTest, RowsGiveEachLexemeOneSenseACode)
{
    Compile([](SememesLexique& s) {
        for (const char* lieu : {"Paris", "Mathieu", "Nice"}) {
            s.Ajoute(lieu, 68, 1524, "villes");
            s.Ajoute(lieu, 68, 1645, "villes", 581);
        }
        s.Ajoute("France", 68, 1560, "pays");
        s.Ajoute("France", 68, 1560, "iso");  // a second source: one sense
        // A far place applies to a proper noun that another row makes, never
        // to a first name; a town's row alone leaves a noun a noun.
        s.Ajoute("Rhin", 68, 1524, "monde", 0, SememesLexique::Portee::nomPropreSansPrenom);
        s.Ajoute("Rhin", 68, 1811, "iso");
        s.Ajoute("Mathieu", 68, 1811, "monde", 0, SememesLexique::Portee::nomPropreSansPrenom);
        s.Ajoute("Gy", 68, 1524, "villes", 0, SememesLexique::Portee::nomPropre);
        s.Ajoute("m\xC3\xA8tre", 45, 1703, "unites");
        s.Ajoute("livre", 45, 1703, "unites");  // retired by the reviewed file
        // Never from the other case: a lower-case proper noun, a capitalised
        // common noun; nor a lemma the dictionary lacks.
        s.Ajoute("paris", 68, 1524, "villes");
        s.Ajoute("M\xC3\xA8tre", 45, 1703, "unites");
        s.Ajoute("Zzyzx", 68, 1524, "villes");
        s.Ajoute(
            "\xC5\x9A"
            "wiecie",
            68, 1524, "villes");  // not writable in Mac Roman
    });
    const LexiqueSource& src = compilateur.DonneSource();
    const std::vector<SememeSource> ville = {{0, 1524}, {581, 1645}};
    EXPECT_EQ(Sens(src, "Paris", 68), ville);
    EXPECT_EQ(Sens(src, "Nice", 68), ville);
    EXPECT_TRUE(Sens(src, "nice", 51).empty());
    // The first name keeps its trait of meaning; the far place's row does
    // not apply to it.
    EXPECT_EQ(src.Cherche("Mathieu", 68)->trait, 1783);
    EXPECT_EQ(Sens(src, "Mathieu", 68), ville);
    // The nouns that take an article are proper nouns now.
    EXPECT_EQ(src.Cherche("France", 45), nullptr);
    EXPECT_EQ(Sens(src, "France", 68), (std::vector<SememeSource>{{0, 1560}}));
    const std::vector<int16_t>& traits = src.Cherche("France", 68)->traits;
    EXPECT_NE(std::find(traits.begin(), traits.end(), 1128), traits.end());
    EXPECT_EQ(Sens(src, "Rhin", 68), (std::vector<SememeSource>{{0, 1524}, {0, 1811}}));
    EXPECT_NE(src.Cherche("Gy", 45), nullptr);
    EXPECT_EQ(src.Cherche("Gy", 68), nullptr);
    EXPECT_EQ(Sens(src, "m\x8Ftre", 45), (std::vector<SememeSource>{{0, 1703}}));
    // The unit's row is retired; the book keeps its class of a thing, from
    // the classes of common nouns of the mapping files.
    EXPECT_EQ(Sens(src, "livre", 45), (std::vector<SememeSource>{{0, 1511}}));
    // The counts per code.
    const SememesLexique& s = compilateur.DonneSememes();
    const auto& c1524 = s.DonneComptes().at(SememesLexique::Cle(0, 1524));
    EXPECT_EQ(c1524.lignes.at("villes"), 7);
    EXPECT_EQ(c1524.lexemes, 4);  // Paris, Mathieu, Nice, Rhin
    EXPECT_EQ(s.Lexemes("villes", 1524), 3);
    EXPECT_EQ(c1524.absents, 3);  // paris, Zzyzx, the unwritable one
    EXPECT_EQ(c1524.nomsPropresFaits, 0);
    EXPECT_EQ(s.DonneComptes().at(SememesLexique::Cle(0, 1811)).nomsPropresFaits, 1);
    EXPECT_EQ(c1524.exclusions, 2);  // Mathieu and Nice, kept (garde)
    EXPECT_EQ(s.Lexemes(1645, 581), 3);
    EXPECT_EQ(s.Lexemes(1560), 1);
    EXPECT_EQ(s.DonneComptes().at(SememesLexique::Cle(0, 1560)).lignes.size(), 2u);
    EXPECT_EQ(s.Lexemes(1811), 1);  // Rhin
    const auto& c1703 = s.DonneComptes().at(SememesLexique::Cle(0, 1703));
    EXPECT_EQ(c1703.lexemes, 1);
    EXPECT_EQ(c1703.absents, 1);
    EXPECT_EQ(c1703.exclusions, 1);
    const std::string texte = compilateur.DonneRapport().Texte();
    EXPECT_NE(
        texte.find("  1524: monde 1, villes 7; lexemes 4 (monde 1, villes 3); not in the dictionary 3; reviewed 2\n"),
        std::string::npos)
        << texte;
    EXPECT_NE(texte.find("  581.1645: villes 3; lexemes 3 (villes 3)"), std::string::npos) << texte;
}

// The senses are written after the trait of meaning and read back in
// their order; two runs, the rows given in another order, give the same
// bytes.
TEST_F(SememesLexiqueTest, TheBytesDoNotDependOnTheRowsOrder)
{
    const auto lignes = [](bool inverse) {
        return [inverse](SememesLexique& s) {
            std::vector<std::pair<const char*, uint16_t>> r = {
                {"Paris", 1524}, {"Mathieu", 1524}, {"France", 1560}, {"Paris", 1811}};
            if (inverse) std::reverse(r.begin(), r.end());
            for (const auto& [l, c] : r) s.Ajoute(l, 68, c, "test");
        };
    };
    Compile(lignes(false));
    EmetteurLexique a(compilateur);
    a.Emets();
    CompilateurLexique autre;
    autre.Lis(DossierMini() + "/mini.aff", EcrisFichierTest("sememes_test.dic", kDictionnaire),
              DossierCorrespondances());
    lignes(true)(autre.DonneSememes());
    autre.Analyse();
    EmetteurLexique b(autre);
    b.Emets();
    EXPECT_EQ(a.DonneEcrivain().DonneFichierLexique(), b.DonneEcrivain().DonneFichierLexique());
    // Paris: the department's row is retired by the reviewed file.
    EXPECT_EQ(Sens(autre.DonneSource(), "Paris", 68), (std::vector<SememeSource>{{0, 1524}}));
}

// A row of a code or class out of range is the reader's fault.
TEST(SememesLexique, ACodeOutOfRangeIsRefused)
{
    SememesLexique s;
    EXPECT_THROW(s.Ajoute("Paris", 68, 1453, "x"), std::invalid_argument);
    EXPECT_THROW(s.Ajoute("Paris", 68, 2009, "x"), std::invalid_argument);
    EXPECT_THROW(s.Ajoute("Paris", 68, 1645, "x", 580), std::invalid_argument);
    EXPECT_NO_THROW(s.Ajoute("Paris", 68, 1645, "x", 588));
}

// The reviewed file: its lines read, its faults refused with file:line.
TEST(SememesLexique, TheReviewedFileIsCheckedLineByLine)
{
    SememesLexique ok;
    ok.LisRevision(EcrisFichierTest("revision_ok.txt",
                                    "# comment\n\nCorse\t68\t1647\tajoute\tan island\n"
                                    "Paris\t68\t581.1645\tretire\twhy not\n"));
    EXPECT_FALSE(ok.EstVide());
    const char* fautes[] = {
        "Corse\t68\t1647\tajoute\n",                                 // no reason
        "Corse\t68\t1647\tajoute\t  \n",                             // a blank reason
        "Corse 68 1647 ajoute why\n",                                // spaces, not tabs
        "Corse\t68\t1453\tajoute\twhy\n",                            // code out of range
        "Corse\t68\t580.1645\tajoute\twhy\n",                        // class out of range
        "Corse\t300\t1647\tajoute\twhy\n",                           // category out of range
        "Corse\t68\t1647x\tajoute\twhy\n",                           // not a number
        "Corse\t68\t1647\tenleve\twhy\n",                            // unknown decision
        "\xC5\x9A\t68\t1647\tajoute\twhy\n",                         // not writable in Mac Roman
        "Corse\t68\t1647\tajoute\ta\nCorse\t68\t1647\tretire\tb\n",  // twice
    };
    for (const char* texte : fautes) {
        SememesLexique s;
        try {
            s.LisRevision(EcrisFichierTest("revision_faute.txt", texte));
            ADD_FAILURE() << "accepted: " << texte;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_EQ(std::string(e.what()).rfind("revision_faute.txt:", 0), 0u) << e.what();
        }
    }
    SememesLexique absent;
    EXPECT_THROW(absent.LisRevision("revision_absente.txt"), ErreurSourceLexique);
}

}  // namespace
