#pragma once
// The fixture of the rule-condition tests that read the writer's settings:
// CandidatEssai with the predicate library installed and the analyser's
// lexical stage following the settings block the test fills (the copy a
// sentence reads).

#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

class CandidatReglagesEssai : public CandidatEssai {
protected:
    void SetUp() override
    {
        CandidatEssai::SetUp();
        InstallePredicats();
        analyseur.Initialise();
        ASSERT_NE(analyseur.DonneAnalex(), nullptr);
        analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    void TearDown() override
    {
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(nullptr);
        CandidatEssai::TearDown();
    }
    _Reglages reglages;
};
