#pragma once
// The shared steps of the rules of a word that takes up the subject of its
// verb (the rules themselves are declared with the rules keyed by
// function): the numeral form («tous les deux», «tous trois») and the
// message of a singular subject taken up by a plural word.

class SArbre;
struct typCadreNoeud;

// The nominal group D under a plural determiner that takes up the subject
// of G (the link is D's): its numeral or «tous» made plural and of the
// subject's gender, the determiner and D of that gender, the style and
// above-five detections of a numeral without determiner.
void VerifieRepriseNumerale(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant);
// A singular subject S taken up by the plural D (31, extra 10): gravity 0
// when S's number varies, else 2; nothing for lexeme 118.
void SignaleRepriseDUnSingulier(SArbre* sujet, SArbre* dependant);
