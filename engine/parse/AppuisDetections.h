#pragma once
// What a detection rests on, judged once the rules have run on an analysis
// and before the analysis goes to the controller: the one place where the
// detections of an analysis are kept or held back on their evidence.
//
// A detection of the grammar rows (numbers 1 to 299: agreements,
// confusions, moods, constructions; spelling, typography, the doubled word,
// the contractions and the forbidden sequences (80) rest on the words'
// forms and order, not on a link, and are not judged) is held back, and the
// reason counted, when:
// - it rests on a reading that the spelling lookup guessed for a word the
//   lexicon does not know (a reading at a distance with morphology flag 0):
//   the word that carries it, a word or node its message names, or the word
//   its link joins it to (the head of the node that governs the carrier's
//   group, the heads of the carrier's dependants) — on any analysis;
//   and so on a word of the carrier, its message or its governor that the
//   text glues by a hyphen to a word beside it where no reading spans the
//   hyphen («la sous-chaîne»: «sous» read alone as the plural of «sou»), a
//   verb before its inverted pronoun («as-tu») aside;
// - it is carried by a verb form that it corrects, where the chart also
//   reads the word, as written, as an adjective or a past participle that
//   agrees in gender and number with the noun right before it, a dependant
//   of the verb («Des pages sales.»: «sales» of «saler» after its subject
//   «pages» → «salent»): the word may be that noun's epithet, and the verb
//   one guess of two (kEpithetePossible) — on any analysis, counted where
//   no other reason below holds the detection; an adjective that does not
//   agree («Les enfants sale.») leaves the correction;
// and, on a sentence without a complete analysis (a cover of pieces), but
// for a verb form that the word right before requires, or the mood that
// the introducer, «que» and the subject before it require (Mot::
// EstFormeGouvernee: those words vouch for it):
// - its words and its link do not all lie inside one piece of the cover
//   (kHorsMorceau);
// - that piece is a word taken alone, not a node the rules built
//   (kMotSeul);
// - the carrier's reading is a verb form corrected from a word that the
//   chart also reads, as written, as a noun, an adjective, a past
//   participle («les paquets transmis» → «transmirent») or a preposition
//   (the forms of «être» aside, and a verb right after its subject pronoun,
//   where no noun fits): a change of category is proposed from a complete
//   analysis only (kChangementCategorie);
// - the chart holds at the carrier's place a reading as written of another
//   kind (a verb against the rest, a preposition against the rest; for a
//   verb, its noun homographs, often rare words, left out) that a node of
//   the piece over the whole evidence, at least as heavy as the node the
//   evidence rests on, takes in: another reading of the word fits there,
//   and the piece's is one guess among several (kAutreCategorie).
// The detection leaves the word's lists; the counts are process-wide, read
// by the corpus program.

#include <cstdint>

class Liste;
struct LigneHomophone;
class Mot;
class SArbre;

enum class RefusAppui : uint8_t {
    kLectureDevinee = 0,
    kHorsMorceau = 1,
    kMotSeul = 2,
    kChangementCategorie = 3,
    kAutreCategorie = 4,
    kEpithetePossible = 5,
};
inline constexpr int kNbRefusAppui = 6;

// The reason's name in the corpus program's report ("lecture-devinee"...).
const char* NomRefusAppui(RefusAppui raison);
// The detections held back for the reason since the start (or the last
// reset), over every thread.
uint64_t DonneNbRefusAppui(RefusAppui raison);
void RemetRefusAppuiAZero();

// A reading put in place of the text's word: a lexicon reading at a
// distance that the spelling lookup proposed (the guesses for an unknown
// word carry morphology flag 0), or a reading of another word that a
// confusion check of the lexical stage filed with its detection (a verb
// ending, a homophone: correction level 1 to 5 and analysis flag 1, such
// as « différant » for « différent »).
bool EstPropositionDeLecture(const Mot* m);

// A reading that the homophone table laid over a word writers confuse: a
// proposal of the lexical stage (EstPropositionDeLecture) with no distance
// from the text, over a token where the text's own reading carries the
// confusion trait (1425) and the detection of one of that word's rows. The
// text's reading counts whether or not the lexical stage eliminated it: a
// row may set it aside as it lays the other («à» after a subject pronoun),
// and the reading it laid is no less the table's.
bool EstLectureHomophone(const Mot* m);

// The row of the homophone table that laid the reading, as
// EstLectureHomophone finds it; null for any other reading.
const LigneHomophone* LigneDeLectureHomophone(const Mot* m);

// Whether the detection number is of the rows judged on their evidence.
bool EstDetectionJugeeSurAppui(uint16_t numero);

// Judges the detections on the words of the analysis `racine` (a cover
// chained under function 1 when `complete` is false); `debuts` is the
// chart, one list of nodes per start token for `nbJetons` tokens. Returns
// the number of detections held back.
int RetiensDetectionsSurAppuis(SArbre* racine, bool complete, Liste* const* debuts, int nbJetons);

// The reason a detection with that number, carried by `porteur` in the tree
// `racine`, would be held back for, with its message and references (as a
// typDetection has them); -1 when it is kept. Exposed for the tests.
int RaisonRefusAppui(SArbre* racine, bool complete, Liste* const* debuts, int nbJetons, Mot* porteur, uint16_t numero,
                     const char* message, const Liste* references);
