#pragma once
// The analyses of real sentences with the services of the check program:
// the predicates the cooccurrence sets read the nodes through and the rule
// services.

#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ServicesRegles.h"
#include "tests/engine/rules/reel/AnalysesReel.h"

class AnalysesServicesReelEssai : public AnalysesReelEssai {
protected:
    static void SetUpTestSuite()
    {
        InstallePredicats();
        AnalysesReelEssai::SetUpTestSuite();
    }
    void SetUp() override
    {
        AnalysesReelEssai::SetUp();
        InstalleServicesRegles();
    }
};
