#pragma once
// Word tests of the second set that the member tables cannot say: the value
// of a number, the approximation byte, the readings anywhere before a word,
// a search of a test through itself, a valued trait, the settings (read at
// every call) and the tests told in steps. The rest of the set is in the
// member table MotsSecondJeu.membres.

#include <cstdint>

class Mot;

// Category 71 (nombre) and Mot::DonneValeurNombre from 1 to 31.
bool MotEstNombre71Entre1Et31(const Mot* mot);
// The approximation byte (Mot::DonneOctetEtat, Mot::DonneEcart here) is 0
// or 1, and no other retained reading starts at the word's first token.
bool MotSansAutreLecture(const Mot* mot);
// Mot::EstVerbe, trait 2671, an approximation byte other than 0, a capital
// first letter, and the word is the whole sentence (starts at token 0 and
// ends at its last token).
bool MotEstVerbeTrait2671CapitaliseSeul(const Mot* mot);
// MotEstNom45HorsTraits1223a1227EtLexie926, not
// MotEstAuxiliaire206HorsSorte1a4, no reading ending at or before the
// word's start passes it, and a category outside 176-197.
bool MotEstNomSansAuxiliaireAvant(const Mot* mot);
// MotEstAuxiliaire206HorsSorte1a4, or a reading ending at or before the
// word's start passes it.
bool MotEstOuSuitAuxiliaire206(const Mot* mot);
// Known lexeme 249, 882 or 250; otherwise, for a personal pronoun or known
// lexeme 242, a previous reading passes this same test (a run of pronouns
// and 242 is walked back to one of those lexemes). Each reading is searched
// once per call: the answers of the readings already walked are kept while
// the call lasts, so the walk stays linear in the readings before the word.
bool MotEstLexie249ApresPronoms(const Mot* mot);
// Category 53; then trait 1064 with number 1; or trait 1066, number 1 and
// not mark 2; or trait 1068, or trait 1072 whose value of trait 442 is not
// 32, with number 1 and not mark 2; or category 63, known lexeme 432 or 120,
// trait 1079; else trait 1067.
bool MotEstDeterminantCompatible(const Mot* mot);
// Trait 2028: true. Otherwise, for a French speaker (nonFrancophone clear):
// the region 3 and trait 2029; for a non-French speaker: a skill (habilete)
// other than 2. The settings are read at every call.
bool MotATrait2028Ou2029SelonReglages(const Mot* mot);
// False unless both settings alerterAnglicismes and remplacerAnglicismes are
// set; false for a word with form flag 1 (Mot::AFormeMarque1, analysis
// flag 1 here), an approximation byte other than 0, indicator 32 or trait
// 109; false with trait 106 outside the region 3; false between quotes (an
// opening quote ends where the word starts and a quote that does not open
// starts where it ends, readings of kind 1 to 5 left out). Then true
// without trait 110; with it, true for a French speaker of the region 3.
// The settings are read at every call.
bool AnglicismeEstARemplacer(const Mot* mot);
// Without mark 0, for a French speaker or a skill of 2: true when the next
// reading passes MotTrait1066MasculinSuiviDeNom; otherwise true when the
// previous reading passes MotEst113HorsLocutionSansVerbeAvant.
bool MotSansMarque0SuiviOuPrecede(const Mot* mot);
// False for a proper-noun class; a first name or a word after one
// (MotEstPrenomOuApresPrenom); a proper noun of semantic trait 1692, or
// without it 1532, unless its mark of the third byte (morphology flag 0
// here) is set; else traits 1183, 1184, 1187, 1201, 1206, else 1335.
bool MotNomPropreRaisonSocialeOuTraits(const Mot* mot);
// The agreement traits against the masks: a verb or participle of trait
// 284 by the forms the trait admits; trait 81; 85; 84 with plural; 93 with
// singular; 83 or 86 with masculine; 91 with masculine plural; 82 with
// feminine; 92 with category 208; else 87 with a present participle.
bool MotTraitsCompatiblesAvecMorphologie(const Mot* mot);
// A determiner of trait 1066, masculine, without marks 2 and 0, not
// elided (EstFormeElidee), in lower case and as the sentence writes it, followed by a noun or adjective as
// written that agrees in number (masculine in the singular), else by a
// possessive pronoun (masculine in the singular), else by known lexeme 277
// or 234.
bool MotTrait1066MasculinSuiviDeNom(const Mot* mot);

// Mot::MorphologieAdmiseParTrait: whether the value of the valued trait
// admits the word's morphology. False when the reading gives no value; the
// table of admitted forms that a value selects is not in our data, so no
// value admits anything yet.
bool MorphologieAdmiseParTrait(const Mot* mot, uint16_t trait);
