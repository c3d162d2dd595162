#include <gtest/gtest.h>

#include <string>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "engine/lexicon/combi/ServicesCombi.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

uint32_t LexieDeCode78(int code)
{
    return code == 78 ? 4242u : 0u;
}

// Gives back the lexicon folder at destruction, and releases the process's
// lexicon tables when they were set up after the guard: the tests after
// this one find the process as it was.
class LexiqueRendu {
public:
    LexiqueRendu() : monAncienDossier(DonneDossierLexique()), mesTablesAvant(DonneTablesInstallees() != nullptr) {}
    ~LexiqueRendu()
    {
        if (!mesTablesAvant) {
            LibereTablesHuff();
            LibereDonneesLexique();
        }
        MetsDossierLexique(monAncienDossier);
    }

private:
    std::string monAncienDossier;
    bool mesTablesAvant;
};

// The known lexemes of the combinations come from the lexicon's companion
// tables unless a table of their own is installed.
TEST(LexiesConnuesCombi, TableDuLexiqueSaufTableInstallee)
{
    EcrivainLexique e = essai_lexique::NouvelEcrivain();
    e.AjouteLexeme("a", SuiteBits().Categorie(1, 0, false));
    const int xe = e.AjouteLexeme("xe", SuiteBits().Categorie(1, 0, false));
    e.MetsLexieConnue(78, xe);
    std::string erreur;
    const LexiqueRendu rendu;
    const std::string dossier = essai_lexique::DossierTemporaire();
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    ASSERT_TRUE(e.EcrisFichiers(dossier, &erreur)) << erreur;
    MetsDossierLexique(dossier);
    InitialiseTablesHuff();
    const TablesZaduzodu* tables = DonneTablesInstallees();
    ASSERT_NE(tables, nullptr);
    if (tables->mesLexiesConnues.size() <= 78 || tables->mesLexiesConnues[78] == 0)
        GTEST_SKIP() << "the process's lexicon tables were set up by an earlier test";

    EXPECT_EQ(combi2::DonneLexieConnue(78), tables->mesLexiesConnues[78]);
    EXPECT_EQ(combi2::DonneLexieConnue(77), 0u);
    EXPECT_EQ(combi2::DonneLexieConnue(-1), 0u);
    EXPECT_EQ(combi2::DonneLexieConnue(100000), 0u);

    combi2::InstalleTableLexiesConnues(LexieDeCode78);
    EXPECT_EQ(combi2::DonneLexieConnue(78), 4242u);
    combi2::InstalleTableLexiesConnues(nullptr);
    EXPECT_EQ(combi2::DonneLexieConnue(78), tables->mesLexiesConnues[78]);
}

}  // namespace
