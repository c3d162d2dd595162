#pragma once
// The number checks of the first tree walk: nouns, pronouns and
// determiners whose number (sometimes gender) a fixed construction settles
// — the pronoun «tout» and «tout ou partie», a word repeated in a
// coordination, a proper noun written in the plural, a noun whose
// complement must be plural, a preposition that calls for a plural
// complement, «être âgé de la», nouns singular in one use. Each corrects
// the tree first and explains the correction on the node it changed; each
// stops silently at its first failed test (a missing node, child, parent or
// conjunct included).

class SArbre;
struct typCadreNoeud;

// A node with a right child of function 291 and its determiner become
// singular; no detection.
void ImposeSingulierAvecFils291(SArbre* noeud);
// The number of the complement R (function 85) that the noun N commands.
void VerifieNombreComplementDuNom(SArbre* noeud, SArbre* complement);
// A proper noun of variable number written in the plural becomes singular.
void VerifieNomPropreSingulier(const typCadreNoeud* lien);
// «tout» and the coordinations «tout ou partie» and «X et X»; `force`: the
// walk forces every rule level (the invariable «tout» is checked only then).
void VerifieExpressionsTout(const typCadreNoeud* lien, bool force);
// The preposition of known lexeme 921 under function 223 and the node it
// introduces.
void VerifiePreposition921(const typCadreNoeud* lien);
// The complement B of a preposition A that calls for a plural.
void VerifiePrepositionComplementPluriel(SArbre* preposition, SArbre* complement);
// «être âgé de la» + a noun of trait 1419 under function 83.
void VerifieEtreAgeDeLa(const typCadreNoeud* lien);
// A noun that is singular in this use (semantic traits 1711, 1664, known
// lexemes 802 and 913).
void VerifieSingulierTrait1711(const typCadreNoeud* lien);
