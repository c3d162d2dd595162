#pragma once
// The real-data suites of the checks before parsing: the predicates
// installed (the lexical stage runs the checks on every position of the
// sentences it analyses), and the services without the checks for a
// comparison.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/predicates/ServicesEtapesPredicats.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace essai_reel {

// The services of the predicates without the checks of the positions.
class SansVerification : public ServicesEtapesPredicats {
public:
    void VerifieMotLocalement(Analex& /*analex*/, int32_t /*jeton*/) override {}
};

class VerificationReelEssai : public PhraseReelEssai {
protected:
    static void SetUpTestSuite()
    {
        InstallePredicats();
        PhraseReelEssai::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        PhraseReelEssai::TearDownTestSuite();
        InstalleServicesEtapesAnalex(nullptr);
    }
};

}  // namespace essai_reel
