// An analyser initialised before any lexicon folder is set fails cleanly, and
// the process's shared tables are not left broken by it: once the folder is
// set, the next initialisation loads them.
#include "engine/words/Analex.h"

#include <gtest/gtest.h>

#include <string>

#include "base/containers/Tas.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotsEternels.h"
#include "platform/sys/Dossiers.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

Mot* Prototype(TableMotsEternels& table, const char* forme, uint16_t categorie, int32_t noLexie)
{
    Tas* tas = table.DonneTas();
    Lexie* lexie = new (tas) Lexie();
    lexie->MetsCategorie(categorie);
    lexie->MetsNoLexie(noLexie);
    Mot* mot = new (tas) Mot();
    mot->Initialise(0, 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0, lexie);
    return mot;
}

TEST(PremiereInitialisation, SansDossierPuisAvecDossier)
{
    // No lexicon anywhere: the installed data folder is an empty folder.
    plat::MetsDossierDonneesInstallees(essai_lexique::DossierTemporaire());
    essai_lexique::AlertesEnregistrees alertes;
    {
        Analex a;
        EXPECT_FALSE(a.Initialise());
    }
    EXPECT_EQ(DonneTablesInstallees(), nullptr);
    EXPECT_FALSE(alertes.mesMessages.empty());  // the user is told

    // The folder is set: the tables and the analyser load.
    EcrivainLexique e = essai_lexique::NouvelEcrivain();
    for (const char* forme : {"chat", "le", "objet"}) e.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false));
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    const std::string dossier = essai_lexique::DossierTemporaire();
    ASSERT_TRUE(e.EcrisFichiers(dossier, &erreur)) << erreur;
    MetsDossierLexique(dossier);
    Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
        table.Mets(3, Prototype(table, "le", 53, 30));
        table.Mets(251, Prototype(table, "objet", 45, 251));
    });
    Analex a;
    EXPECT_TRUE(a.Initialise());
    ASSERT_NE(DonneTablesInstallees(), nullptr);
    EXPECT_EQ(DonneTablesInstallees()->mesDescriptions, essai_lexique::DescriptionsEssai());
    for (CodeHuff* decodeur : gTablesHuff) EXPECT_NE(decodeur, nullptr);
    // And again, as later analysers do.
    Analex b;
    EXPECT_TRUE(b.Initialise());
}

}  // namespace
