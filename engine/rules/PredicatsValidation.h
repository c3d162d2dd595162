#pragma once
// The node and word tests that the checks of a finished tree ask (the mark
// checks, the cooccurrence passes, the final verb checks and the
// determination check). Each is written from the steps it is known by;
// where only its purpose is known, it answers what leaves the tree as the
// analyser built it (no refusal, no weight lowered), and says so below and
// in the seam list.

#include <cstdint>

class Mot;
class SArbre;
struct typCadreNoeud;

// The root's weight × ⌊pourcentage × 1.28⌋ / 128, whatever node the frame
// holds.
void AbaisseRacine(const typCadreNoeud* f, int pourcentage);

// The subject governing the frame's node (the agreement controller's
// search, DonneSujetEffectif), or null. Without a frame: the node's child of
// function 270.
SArbre* DonneSujetDuCadre(SArbre* n, const typCadreNoeud* f);

// The exceptions under which a verb or participle is not re-weighted by
// its retained cooccurrence candidates: an impersonal expression with its
// subject «il» (EstExpressionImpersonnelle, strict), whose records weigh
// the personal verb's subject and complements.
bool ExemptePonderationCooc(SArbre* n, const typCadreNoeud* f);
// A link of this function lets a mark of an ancestor count for the node:
// functions 46, 52, 74, 76, 77, 78, 93 and 271 always, 45 for an adjective
// (51) or participle (208) head word. (84, 87 and 89, which depend on a node
// category that is not given, do not.)
bool LienTransparent(SArbre* n, uint16_t fonction);
// The lexical conditions of the frame's word are met (first and second
// evaluator): neither the lexicon nor any stage records such conditions for
// a word, so there is nothing to test and they are met (true). Their only
// caller, second-word mark 21 (a verb given its real subject with a
// third-person pronoun 108, «il se passe des choses»), then admits the tree
// through its complement of function 57.
bool CadreSatisfaitConditionsLexicales(const typCadreNoeud* f);
bool CadreSatisfaitConditionsLexicales2(const typCadreNoeud* f);
// Head word of category 180 (a point) with trait 1233 and without word
// flag C (which no reading records).
bool NoyauEstPoint180Trait1233(SArbre* n);
// The word carries indicator bit 40.
bool MotAIndicateur40(Mot* mot, void* argument);
// A personal pronoun of category 148 or 149, or of 108 on a link other than
// 263.
bool EstPronomPersonnel148Ou149Ou108(SArbre* fils, uint16_t fonction);
// True when the node lacks second-word mark 10 or has a left child of
// function 187; false when the node lacks first-word mark 8 (the fixed
// category test on its children is not given: no child passes it);
// otherwise true, the candidate weighed 50 % with `pondere`.
bool NegationVerifiee(SArbre* n, bool pondere);
// The node has a child of function 248, 206, 85 or 87 (`code` unread).
bool FonctionEstParmi248_206_85_87(SArbre* n, uint16_t code);
// The subject is admitted by its verb (the check of a finished tree refuses
// the tree otherwise): a masculine subject of lexeme 200 («il», «ils»)
// always; any other passes two tests, its form and the verb's mood: a
// personal pronoun of an object category (108, 146, 148, 149, 150: «me»,
// «le», «lui», «en», «y») is no subject, and a verb read only as an
// imperative (mood mask 8) takes none; the pronoun «que» (interrogative
// 114 or relative 126) is an object or an attribute, no subject («Que
// disent tes amis ?»: the subject follows the verb). Agreement is not tested here: a
// subject that disagrees keeps its tree, so that the agreement checks can
// report it. False without a subject or a verb.
bool EstSujetAdmis(SArbre* sujet, SArbre* verbe);
// Person and number agreement of the subject (or none), the verb and its
// personal-pronoun child: they agree (true). The verbs whose first mark
// asks it are not only the pronominal ones («je te vois» carries it too),
// and refusing the tree on a subject that disagrees with its verb would
// hide the agreement message; the test waits for the reading of a
// pronominal verb, which no stage records.
bool AccordPersonneSujetVerbe(SArbre* sujet, SArbre* verbe, SArbre* pronom, bool pondere);
// The subject (`dependant`) of a verb agrees with the verb's pronoun child of
// category 108, the reflexive pronoun of a pronominal verb: a personal
// subject pronoun (113) shares a person with it («je me souviens», «nous
// nous souvenons», «il se souvient»; «je te souviens» does not). Any other
// subject agrees: the impersonal «il» (lexeme 200, «il me souvient de ce
// jour»), a noun, a relative or a coordination, whose person the agreement
// checks weigh, a subject or a pronoun of no known person, and no subject
// (an imperative, an infinitive). Mark 2 (a pronominal verb) refuses the
// tree on a disagreement; the final verb walk, which asks mark 2's check of
// every verb, then reads the pronoun as an object («je te vois»: «te» is
// no reflexive pronoun) instead of marking it reflexive. False without the
// verb.
bool VerifieAccordPronom108(SArbre* dependant, SArbre* tete, SArbre* pronom);
// The subject before the verb and the pronoun after it that takes it up
// (function 258) go together: a subject that opens the sentence, taken up
// by a third-person subject pronoun (113) of its gender and number
// («Pierre vient-il ?», «Les enfants viennent-ils ?»). Mark 12 then asks
// the tree to end with the question mark. After an adverb («Peut-être
// Pierre viendra-t-il.») the same order asks no question: false, as for a
// pronoun of another gender or number, which the agreement checks report.
bool SujetEtComplementCompatibles(SArbre* sujet, SArbre* verbe, SArbre* complement);
// The nominal node of the frame needs no further determination: it carries
// the determiner flag of its category word (0x400) or has a left child of a
// determiner function (110, 113, 104).
bool GroupeNominalDetermine(const typCadreNoeud* f);
// A link of function 129 (an element put in relief) is admitted: held
// (true). Measured, refusing on the finished tree an element joined to its
// verb without a comma lowered the second source's grammar false alarms
// from 2.53 to 2.43 per 1,000 words («Le nombre de fichiers augmente» read
// «fichiers» as the subject), but lost subject-verb recall there (57.8 to
// 57.5), est/et (31.1 to 30.1) and son/sont on the first source (68.8 to
// 65.6); refusing it only where the subject starts where the element ends
// with the determiner «de», «du» or «des» kept subject-verb recall and the
// lower alarms, but still lost est/et and son/sont: an error of «son» for
// «sont» after a noun and its complement of «de» is found only through that
// split tree.
bool LienFonction129Admis(const typCadreNoeud* f, SArbre* n, SArbre* parent, bool strict);
// The fixed test on a preceding reading of a verb at the sentence's edge:
// none passes (false). Its only caller (PondereVerbeEnTete) asks it after
// the reading code 8 or 9, which no reading records (DonneCodeLecture), so
// no tree reaches it and no design of it can be measured yet.
bool MotPrecedentAdmis(Mot* mot);
// The word flag C: bit 1 of the second state flags byte.
bool MotEstMarqueC(const Mot* mot);
// The reading code of a word (a verb read as 8 or 9 at the sentence's
// edge): no reading records it (0).
uint8_t DonneCodeLecture(const Mot* mot);
// Some node in the subtrees of n's children left of its head (each child,
// then what lies below it) satisfies the predicate given n and the function
// of the entry it hangs under.
bool UnDescendantGaucheSatisfaitSelonFonction(SArbre* n, bool (*predicat)(SArbre*, SArbre*, uint16_t));
