#pragma once
// The link rules that the final node walk runs on a node under its parent:
// the capital that depends on a word's sense, nouns of both genders with
// different senses, the usage remarks that a
// governor's cooccurrence values give its dependant, agreement across «ou»,
// and the gate of a dependant's agreement with its governor.

struct typLien;
class SArbre;

// The capital that depends on the word's sense (traits 303, 304, 306):
// whether the rule applies to the node, the determiner that agrees with the
// sense, and the rule, whose remarks (type 19) go with the optional capitals
// of the settings. The lexicon gives no sense texts: a remark names none.
bool EstMajusculeSelonSensApplicable(SArbre* noeud);
bool DeterminantSelonSensConcorde(SArbre* noeud);
void VerifieMajusculeSelonSens(SArbre* noeud, const typLien* lien);

// A noun (category 45, none of the traits 337 to 339 and 345) that another
// retained reading over the same span writes alike with a disjoint gender,
// neither its link nor a child entry marked nor flagged 0x40, without a
// numeral determiner unless it has right dependants: remark 21 (for the
// writers whose French is not their first language only).
void VerifieGenreDesHomonymes(SArbre* noeud, const typLien* lien);

// The usage remarks that the parent's value lists of the traits 255 to 274
// attach to the node's lexeme (the first pair that names it in each list).
// The lexicon gives no such value lists: the rule answers nothing until it
// does.
void SignaleRemarquesDeCooccurrence(SArbre* noeud, const typLien* lien);

// The node joined by «ou» (link function 99) to its parent: the number of a
// pronoun parent (category 113), the gender of a singular beside a plural,
// the order singular then plural, and a fixed-gender noun above both.
void VerifieAccordAvecOu(const typLien* lien);

// Whether the agreement of the link's node with its governor is checked
// (functions 82, 110, 137, 138, 197, 234; never 260).
bool DoitVerifierAccordDuLien(SArbre* noeud, const typLien* lien, bool passe);
