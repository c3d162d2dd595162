#pragma once
// The agreement tests of a subject and the node it governs, installed by
// the rule base as TestsBaseRegles::accordSujetAttribut (subject pronouns,
// word category 113) and TestsBaseRegles::sujetAttribut (other subjects).

class SArbre;

// A subject pronoun and the node it governs agree when their gender masks
// share a bit and their number masks share a bit; a mask left empty (not
// known) agrees with any. «on» agrees in any gender and number («on est
// partis», «on est prête»), «vous» in either number («vous êtes prêt», the
// polite form). A pair that disagrees is not refused: the analysis must
// stand for the agreement rules to report the fault («Il sont partis»,
// «Elle est parti»); its candidate is weighed by 50 so that a reading
// that agrees wins over it. Always true; a null node weighs nothing.
bool PronomSujetAccordeAuNoeud(SArbre* sujet, SArbre* noeud);
// Any other subject and the node it governs: the same masks' test, the
// subject's own («Les lettres sont arrivées»), a coordination agreeing in
// number with a plural node whatever its own mask («Paul et Marie sont
// venus»). A disagreement weighs the candidate by 50 and admits the pair,
// for the same reason. Always true; a null node weighs nothing.
bool SujetAccordeAuNoeud(SArbre* sujet, SArbre* noeud);
