#pragma once
// The engine's process-wide installations scoped to a test suite: once a
// suite has run, what its set-ups installed (the predicates' records, the
// rules' services, the diagnostics' answers) is taken back, so that the
// next suite of the same program starts from the neutral records, as it
// does when it runs alone. A suite that needs them installs them in its own
// set-up. A test program includes this header in one of its files and
// registers the listener there with ENREGISTRE_INSTALLATIONS_PAR_SUITE().

#include <gtest/gtest.h>

#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ServicesRegles.h"

namespace installations_essai {

class RetraitApresChaqueSuite : public ::testing::EmptyTestEventListener {
public:
    void OnTestSuiteEnd(const ::testing::TestSuite& /*suite*/) override
    {
        RetireServicesRegles();
        RetirePredicats();
        RetireDiagnosticsMot();
    }
};

inline bool EnregistreRetrait()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new RetraitApresChaqueSuite);
    return true;
}

}  // namespace installations_essai

#define ENREGISTRE_INSTALLATIONS_PAR_SUITE() \
    [[maybe_unused]] static const bool kRetraitInstallationsEnregistre = installations_essai::EnregistreRetrait()
