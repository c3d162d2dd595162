// The spreadsheet's agent writing corrections into the fake program's
// cells, in both generations: a constant cell rewritten, a formula whose
// value occurs in it rewritten at that place, a formula without its value
// refused with the cell's alert, the cell selected whole, an insertion at
// the last item's end and a cell of more than 255 characters refused with
// its message in the object model.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/office/LienExcel.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "tests/connectors/office/AgentExcelEssai.h"
#include "tests/connectors/office/AlertesVues.h"
#include "tests/connectors/office/TableurEssai.h"

namespace {

using tableur_essai::AlertesVues;
using tableur_essai::Generation;
using tableur_essai::Tableur;

class EcritureExcel : public tableur_essai::AgentExcelEssai {
protected:
    static UniChaine U(const char* t) { return UniChaine(t, UniChaine::kCodageUTF8); }
    AlertesVues alertes;
};

TEST_P(EcritureExcel, AConstantCellIsRewrittenAndItsStartsRenumbered)
{
    tableur->Etat({{1, 1, std::string("Le 19ème")}, {2, 1, std::string("carnet")}});
    auto agent = Agent();
    agent->SelectionneIntervalle(3, 8, -1);
    agent->RemplaceMot(U("19e"));
    // The sheet's reading, then the cell selected, its value read again
    // and the new content written.
    EXPECT_EQ(tableur->Journal(), std::string(GetParam().generation == LienExcel::kGenerationMacros
                                                  ? "macro DonneValeurs $A$1:$A$2\nslct $A$1\nmacro "
                                                    "DonneValeurs $A$1\nsetd $A$1 Le 19e\n"
                                                  : "slct $A$1\nsetd $A$1 Le 19e\n"));
    EXPECT_EQ(agent->Objets()[0].monTexte, "Le 19e");
    EXPECT_EQ(agent->Objets()[1].monDebut, 6);
    EXPECT_EQ(agent->maFinDocument, 12);
    EXPECT_TRUE(alertes.vues.empty());
}

TEST_P(EcritureExcel, AFormulasValueIsRewrittenInPlace)
{
    tableur->Etat({{1, 1, std::string("abcdef"), "=\"abcdef\"&\"\""}});
    auto agent = Agent();
    agent->SelectionneIntervalle(0, 3, -1);
    agent->RemplaceMot(U("xyz"));
    const std::string journal = tableur->Journal();
    EXPECT_NE(journal.find("setd $A$1 =\"xyzdef\"&\"\"\n"), std::string::npos) << journal;
    EXPECT_EQ(agent->Objets()[0].monTexte, "xyzdef");
    EXPECT_TRUE(alertes.vues.empty());
}

TEST_P(EcritureExcel, AFormulaWithoutItsValueShowsTheCellsAlert)
{
    tableur->Etat({{2, 3, std::string("abcdef"), "=\"abc\"&\"def\""}});
    auto agent = Agent();
    agent->SelectionneIntervalle(0, 3, -1);
    agent->RemplaceMot(U("xyz"));
    EXPECT_EQ(tableur->Journal().find("setd"), std::string::npos);
    EXPECT_EQ(agent->Objets()[0].monTexte, "abcdef");
    EXPECT_EQ(alertes.vues, std::vector<std::string>{
                                "Elvorin n’arrive pas à écrire dans la cellule C2. / Correction manuelle requise."});
}

TEST_P(EcritureExcel, AtTheEndOfTheLastItemNothingIsWritten)
{
    tableur->Etat({{1, 1, std::string("fin")}});
    auto agent = Agent();
    agent->SelectionneIntervalle(3, 3, -1);
    const std::string avant = tableur->Journal();
    agent->RemplaceMot(U("x"));
    EXPECT_EQ(tableur->Journal().find("setd"), std::string::npos) << avant;
    EXPECT_EQ(agent->maFinDocument, 3);
}

TEST_P(EcritureExcel, ACellOfMoreThan255CharactersIsRefusedByTheObjectModel)
{
    const std::string longue = "mot " + std::string(296, 'a');
    tableur->Etat({{1, 1, longue}});
    auto agent = Agent();
    const bool objets = GetParam().generation == LienExcel::kGenerationObjets;
    agent->LisZoneDeTravail();
    ASSERT_EQ(agent->DonneCopie().size(), longue.size());
    EXPECT_EQ(agent->PeutCorriger(0, 3, UniChaine()), !objets);
    int message = 128, detail = 129;
    agent->DonneMessageCorrectionImpossible(false, message, detail);
    EXPECT_EQ(message, objets ? 170 : 128);
    EXPECT_EQ(detail, 129);
    agent->DonneMessageCorrectionImpossible(true, message, detail);
    EXPECT_EQ(message, objets ? 171 : 132);
}

INSTANTIATE_TEST_SUITE_P(DeuxGenerations, EcritureExcel,
                         ::testing::Values(Generation{"14.2", LienExcel::kGenerationObjets},
                                           Generation{"11.5", LienExcel::kGenerationMacros}),
                         [](const ::testing::TestParamInfo<Generation>& i) {
                             return i.param.generation == LienExcel::kGenerationObjets ? "ModeleObjets" : "Macros";
                         });

}  // namespace
