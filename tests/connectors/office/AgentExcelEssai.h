#pragma once
// Test helper: a suite run over both generations of the fake spreadsheet
// program (the version its bundle says, the generation the agent is told),
// the program started for each test and the agent made over its sheet
// "Classeur1!Feuil1", its positions read.

#include <gtest/gtest.h>

#include <memory>

#include "connectors/office/LienExcel.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "tests/connectors/office/TableurEssai.h"

namespace tableur_essai {

struct Generation {
    const char* version;
    int generation;
};

class AgentExcelEssai : public ::testing::TestWithParam<Generation> {
protected:
    void SetUp() override { tableur = std::make_unique<Tableur>(GetParam().version); }
    void TearDown() override { LienExcel::sGeneration = LienExcel::kGenerationMacros; }
    bool Macros() const { return GetParam().generation == LienExcel::kGenerationMacros; }
    std::unique_ptr<TexteurExcelCtrl> Agent()
    {
        auto agent = std::make_unique<TexteurExcelCtrl>();
        agent->Initialise(tableur->Psn(), "Classeur1!Feuil1", GetParam().generation);
        agent->SynchronisePositions();
        return agent;
    }
    std::unique_ptr<Tableur> tableur;
};

}  // namespace tableur_essai
