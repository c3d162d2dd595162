#pragma once
// The commas next to the signs and the forbidden sequences. The final word
// walk hands every word W with the word R after it and the word after R
// (null past the sentence's last word; none of the checks reads it) before
// the word-pair pass: a
// comma before a point, a colon, a semicolon or an opening bracket; a
// comma after a comma or after such a sign (after an abbreviation point,
// only a question); and the sequences «de de», «de des» and «que que». The
// superfluous comma or word is marked for deletion (Mot::MarqueSuppression…)
// so that accepting the detection removes it.

class Mot;

void VerifieVirgulesEtCombinaisons(Mot* w, Mot* r, Mot* apres);

// A reading of «que»: the subordinating conjunction (170), the relative
// (126) or interrogative (125) pronoun, the exclamative (19) or restrictive
// (32) adverb.
bool MotEstCategorie170_126_125_19Ou32(const Mot* mot);
