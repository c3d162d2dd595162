#pragma once
// A small binary rule table of our own, in place until the rule base
// installs the real one: ten rules of the real table (with plain conditions)
// and the determiner-noun, noun-adjective, subject-verb (a noun group or a
// personal pronoun), auxiliary-participle (the subject then goes to the
// participle), verb-object and noun coordination rules, with simple
// conditions of their own. Tests and
// benchmarks of the analyser run on it.

#include <cstddef>

struct RegleBinaire;

enum RegleEssai : std::size_t {
    kRegleEssai0 = 0,            // 650 + 611 -> 321, function 219, with a condition
    kRegleEssai5,                // 151 + 185, function 125, required and added marks
    kRegleEssai195,              // 151 + 377, function 57, factor 64, weight check
    kRegleEssai682,              // 644 + 45, function 13 (its own builder)
    kRegleEssai683,              // 644 + 632, function 54 (the head's own build)
    kRegleEssai840,              // 581 + 601, function 238, the head's secondary category
    kRegleEssai2564,             // any + 591 -> 563, function 3: a coordination node
    kRegleEssai2568,             // 563 + any, function 2: a further conjunct
    kRegleEssai2588,             // 572 + 599, function 3, no condition
    kRegleEssai2653,             // 174 + 170, function 131
    kRegleEssaiDeterminantNom,   // determiner (53) before noun (45), function 110
    kRegleEssaiNomAdjectif,      // noun (45) before an agreeing adjective (51), function 137
    kRegleEssaiSujetVerbe,       // noun group before verb (151), function 270
    kRegleEssaiPronomSujet,      // personal pronoun (113) before verb (151), function 270
    kRegleEssaiAuxiliaire,       // «avoir» or «être» (151) before a past participle (205), function 47
    kRegleEssaiSujetParticipe,   // noun group before the participle of a compound form, function 270
    kRegleEssaiPronomParticipe,  // personal pronoun before it, function 270
    kRegleEssaiVerbeObjet,       // verb (151) before noun group, function 74 (direct object)
    kRegleEssaiCoordinationNom,  // noun (45) before "et" (157) -> 563, function 3
    kNbReglesEssai
};

// The table (kNbReglesEssai rules and the ending record).
const RegleBinaire* DonneReglesBinairesEssai();
