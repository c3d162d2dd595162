#include "engine/rules/admissions/TestsDeLaBase.h"

#include "engine/predicates/TestsBaseRegles.h"
#include "engine/rules/admissions/AccordSujetAttribut.h"

const TestsBaseRegles* DonneTestsDeLaBase()
{
    static const TestsBaseRegles tests = [] {
        TestsBaseRegles t{};
        t.accordSujetAttribut = &PronomSujetAccordeAuNoeud;
        t.sujetAttribut = &SujetAccordeAuNoeud;
        return t;
    }();
    return &tests;
}
