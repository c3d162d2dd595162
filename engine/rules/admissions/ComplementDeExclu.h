#pragma once
// The complement introduced by «de» (node category 407) that a head with
// words after its head word leaves to the nearer word, installed by the
// rule base as AdmissionsEnAttente::exclutComplement407.

class SArbre;

// Whether the «de» complement is excluded from the head: asked once the
// head is known to hold words after its head word and the complement to
// be neutral. The last word of the head takes it when that word can hold
// a noun's complement itself: a noun, a proper noun or a number («le
// titre du livre de Paul»: «de Paul» belongs to «livre», not to «titre»;
// «trois fichiers de configuration»). After any other word the complement
// stays the head's: an adverb («il dépend fortement de la
// configuration»), an adjective or a participle, a pronoun. The third
// argument (the caller's option) does not change the answer.
bool ComplementDeLaisseAuMotProche(SArbre* tete, SArbre* dependant, bool option);
