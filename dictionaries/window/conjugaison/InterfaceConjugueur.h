#pragma once
// The interface files of the conjugation panels, built by code: "Conjugueur"
// (the simple or compound tenses, loaded once per panel) and
// "ConjugueurAutres" (the periphrastic tenses). Each matrix has one row per
// form its tense can have; the titles carry the rule whose guide entry
// explains their tense. The panels come back awake (awakeFromNib done).

#include <memory>

class ConjugView;
class ConjugViewAutres;

namespace interface_conjugueur {

// The rows of the matrices.
inline constexpr long kLignesPersonnes = 6;
inline constexpr long kLignesImperatif = 3;
// The present participle and the infinitive: one form, two for a compound
// tense whose participle agrees in two ways.
inline constexpr long kLignesFormeUnique = 2;
inline constexpr long kLignesParticipePasse = 4;
inline constexpr long kLignesEuphonie = 4;
// Our guides' rules of the titles.
inline constexpr long kRegleConjugaison = 3;
inline constexpr long kRegleFuturConditionnel = 150;
inline constexpr long kRegleParticipePasse = 38;
inline constexpr long kRegleEuphonie = 57;
inline constexpr long kReglePeriphrastiques = 34;
inline constexpr long kRegleFuturProche = 417;

std::unique_ptr<ConjugView> ChargeConjugueur();
std::unique_ptr<ConjugViewAutres> ChargeConjugueurAutres();

}  // namespace interface_conjugueur
