#pragma once
// The inner tests of the rule base's conditions whose steps are designed
// here, as one record the rule base installs at start-up
// (InstalleTestsBaseRegles, from InstalleBaseRegles). An entry left null
// stays neutral (engine/predicates/TestsBaseRegles.h).

struct TestsBaseRegles;

const TestsBaseRegles* DonneTestsDeLaBase();
