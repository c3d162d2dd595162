#pragma once
// The link tests that the node walks of a finished tree share: whether the
// hyphen rules of a node's head word run. (The pronoun dispatcher that the
// same walks share is ServicesReglesPhrase::VerifiePronomsRepresentants;
// the word tests the searches take are rows of the predicate library:
// EstPronomPersonnel148Pluriel, EstNom45ATrait1180,
// EstCategorie108113Ou146A150, EstConjonction164SuivieDePronomPlurielEtNom.)

struct typLien;

// Whether the hyphen rules of the link's node (its head word) are to run.
// With the pass flag clear, a personal pronoun (category 108, 113, 146,
// 148 to 150, or read so over the same span) is judged apart: never when
// typed with a hyphen (Mot::AEtatInitialBit4) or with its hyphen to write
// (Mot::AEtatBit4); a pronoun 148 not when elided (Mot::AEtatBit2), when a
// noun of its gender follows it, or when a singular one is followed by «et»
// with a plural pronoun and a noun; then a pronoun 113 (or read so) only
// right after its verb, at the end, before a comma, a conjunction or a
// participle («nous», «vous» otherwise by the writer's skill). Otherwise
// (and with the pass flag set): true with a left child of function 222;
// false under function 1 or below weight 29; false when framed by children
// of functions 159 (left) and 160 (right); true else. False for a null
// link or node.
bool PermetVerificationTraitDUnion(const typLien* lien, bool passe);
