#pragma once
// The number of a past participle right after a finite form of «être» in
// the third person, where the lexical stage sees both: «Ubuntu est installés»
// → «installé», «les pilotes (libres) sont fourni» → «fournis». The analysis
// checks this agreement with the subject it attaches; where it attaches
// none (a name, an acronym, a subject set apart by a parenthesis or a
// long complement: «Ubuntu est fournis avec…», «Un ZFS est créés…»), the
// auxiliary's own number is the evidence left.
//
// Acts only on the word right after the auxiliary, or past one or two
// adverbs («ne sont pas copié», «sont souvent copié»), when all its readings
// as written are the participles (and adjectives, and finite forms) of one verb in one
// number, the other number of the auxiliary's. Left alone: a participle
// that has both numbers («compris», «mis»); after a plural auxiliary, a
// word that also reads as a noun («ils sont médecin»), and a pronominal
// verb, whose participle may agree with no subject («ils se sont
// succédé»); after a singular one, the subject «on» («on est prêts»);
// «est» read as the cardinal point («à l’est»); an auxiliary after a word
// that reads only as a verb, «soit» without its subject right before it
// («sont soit compressés, soit chiffrés»); and a word right before the
// auxiliary whose every reading has the participle's number, not the
// auxiliary's («les fichiers est utilisés»: the auxiliary is then as
// likely the wrong word). A common noun or a subject pronoun of the
// auxiliary's number right before it is the subject the analysis attaches
// and checks the participle with («les sockets sont fermé»): left to it,
// but after «ne» («les fichiers ne sont pas copié») and in a subordinate
// clause («si les fichiers sont copié, …»), where the analysis leaves the
// participle alone: a subject pronoun, or a noun after its determiner,
// both of the auxiliary's number only, that opens its clause gives the
// participle its number and its gender.
// That word may instead end the complement of the subject noun that
// opens the clause, of the auxiliary's number («la liste des fichiers est
// copiés», «les options (avancées) du noyau sont activé»): the complement then says
// nothing, and the participle takes the subject noun's gender where it
// has one only (→ «copiée», «activées»); not after a noun of quantity
// («la plupart des fichiers est…», «une partie des fichiers est…»), whose
// complement may give the verb its number.
//
// As the pass of the governed forms does (FormesGouvernees.h), the
// participle in the auxiliary's number is added as a variant with its
// detection, and the readings as written are set aside. Its gender is the
// written one; a masculine singular after a plural auxiliary takes the
// feminine when the word before the auxiliary is only feminine («les
// expressions rationnelles sont utilisé» → «utilisées»).

class Analex;

// Runs over the analyser's token range once the variants are added.
void RetientAccordApresEtre(Analex& analex);
