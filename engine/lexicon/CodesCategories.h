#pragma once
// The word category codes of a reading (Mot::DonneCategorie) that the
// lexical checks and the choice between homophones test, and the sets of
// moods they test together; the moods, tenses, persons, genders and
// numbers themselves are the feature bits of FormesVerbales.h. The codes
// are those the lexicon compiler writes; one list here, so that no check
// keeps a copy of its own.

#include <cstdint>

#include "engine/lexicon/FormesVerbales.h"

namespace codes_categories {

// Adverbs (the category of «peu», «bien», «déjà»…), and the interrogative
// «où».
inline constexpr uint16_t kAdverbeInterrogatifOu = 18;
inline constexpr uint16_t kAdverbe = 35;
inline constexpr uint16_t kNom = 45;
inline constexpr uint16_t kAdjectif = 51;
inline constexpr uint16_t kDeterminant = 53;
inline constexpr uint16_t kNomPropre = 68;
// The numerals.
inline constexpr uint16_t kNumeralMin = 69;
inline constexpr uint16_t kNumeralMax = 71;
// The pronouns run from 100 to 150: the clitics, the subject pronouns,
// the demonstratives («cela»), the relatives, «en» and «y».
inline constexpr uint16_t kPronomPremier = 100;
inline constexpr uint16_t kPronomClitique = 108;
inline constexpr uint16_t kPronomSujet = 113;
inline constexpr uint16_t kPronomDemonstratif = 119;
inline constexpr uint16_t kPronomRelatifOu = 143;
inline constexpr uint16_t kPronomEn = 146;
inline constexpr uint16_t kPronomY = 150;
inline constexpr uint16_t kPronomDernier = 150;
inline constexpr uint16_t kVerbe = 151;
inline constexpr uint16_t kConjonctionEt = 157;
inline constexpr uint16_t kConjonctionOu = 164;
inline constexpr uint16_t kConjonctionMais = 167;
// The past participle; the auxiliaries' own readings; the participle
// that agrees.
inline constexpr uint16_t kParticipePasse = 205;
inline constexpr uint16_t kAuxiliaire206 = 206;
inline constexpr uint16_t kAuxiliaireAvoir = 207;
inline constexpr uint16_t kParticipeAccorde = 208;

// The personal moods: the finite forms, the imperative included; and
// those of them that take a subject.
inline constexpr uint16_t kModesFinis = kModeIndicatif | kModeSubjonctif | kModeConditionnel | kModeImperatif;
inline constexpr uint16_t kModesAvecSujet = kModeIndicatif | kModeSubjonctif | kModeConditionnel;

}  // namespace codes_categories
