#pragma once
// The node that follows the sentence's first word, installed by the rule
// base as AdmissionsEnAttente::precedeDeMotEnDebut.

class SArbre;

// The word right before the node's first word opens the sentence: it
// stands on the first token, or follows only the sentence's opening
// (MotSuitDebutOuMarque): «Ainsi configuré, le serveur redémarre», the
// participle after «Ainsi». A node at the start itself (nothing before
// it), or one with two words or more before it, is not.
bool EstApresMotDuDebut(SArbre* noeud);
