#pragma once
// The word that opens the sentence right before a proper noun it calls,
// installed by the rule base as
// AdmissionsEnAttente::autreEnDebutAvantNomPropre.

class SArbre;

// The other node opens the sentence and stands right before the node,
// whose head word is a proper noun (word category 68), nothing between
// them: «Merci Paul», «Bonjour mon cher Paul» (the proper noun's group
// begins at its determiner). The name called without a comma is weighed
// at 85 % when `pondere` is set, below a name set apart by a comma. A
// proper noun before the other node («Paul viens»), a word between them
// («Merci à Paul»), another word than a proper noun and an other node
// that does not open the sentence are refused. The last flag is not read.
bool AutreOuvreLaPhraseAvantNomPropre(SArbre* autre, SArbre* nom, bool pondere, bool option);
