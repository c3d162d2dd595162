// The test program's suite: started before the first test, stopped after
// the last.
#include <gtest/gtest.h>

#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace {

class EnvironnementSuite : public testing::Environment {
public:
    void SetUp() override { essai::SuiteEssai::Instance().Demarre(); }
    void TearDown() override { essai::SuiteEssai::Instance().Arrete(); }
};

[[maybe_unused]] testing::Environment* const gEnvironnement = testing::AddGlobalTestEnvironment(new EnvironnementSuite);

}  // namespace
