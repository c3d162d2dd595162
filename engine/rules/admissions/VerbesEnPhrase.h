#pragma once
// The verb tests of the conjunct decisions that read where the verb stands
// and what its subject is, installed by the rule base in AdmissionsEnAttente
// (verbeEnBordDePhrase, verbeConstruitAvecSujetPluriel,
// verbeParticipeConcordant).

class SArbre;

// A verb node whose verb word is the first word of the sentence with
// nothing of the node before it («Ouvrez le fichier…»), or the last word
// with nothing of the node after it («… et le système redémarre.»): the
// verb stands at an edge of the sentence. A node that is no verb, or a verb
// inside its node (a complement after it at the end, a subject before it
// at the start), is not.
bool EstVerbeAuBordDeLaPhrase(SArbre* noeud);

// A verb node whose subject child is plural (number 2: «les fichiers
// restent», a coordination read as plural, «Paul et Marie partent»; not
// «Paul ou Marie viendra», whose number is not plural alone). A verb
// without a subject child (an imperative, an infinitive) is not.
bool EstVerbeASujetPluriel(SArbre* noeud);

// A verb node headed by a past participle (word category 205) that agrees
// with its subject child: their genders, and their numbers, are equal
// where both are definite (1 or 2) («les pages sont imprimées»; not «les
// pages sont imprimé»). A participle without a subject child, or a node
// headed by another word, is not.
bool EstParticipeAccordeAuSujet(SArbre* noeud);
