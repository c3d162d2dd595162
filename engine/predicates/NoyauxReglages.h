#pragma once
// Head-word tests of a node that read the settings of the sentence at every
// call.

class SArbre;

// The head word passes MotATrait2028Ou2029SelonReglages: trait 2028; else,
// for a non-French speaker, a skill other than 2; for a French speaker, the
// region 3 and trait 2029. False for no node or a node without head word.
bool NoyauATrait2028Ou2029SelonReglages(SArbre* noeud);
