#pragma once
// The adverbial complements of a verbal head (time, place, manner, the
// exclamative and interrogative complements, the negation of the clause
// before, correlatives and time complements) after their head or before it,
// and the two gates every such condition passes: the postposed gate and
// the anteposed one with its placement weighting, which conditions of other
// families and the grammar's clause-attachment test ask too.
//
// H is the head node, C the complement; a weight is PondereCandidat(p,
// apply) on the current analyser's candidate, which the conditions only
// lower, mark or give a category; a refusal builds nothing, so the weights
// given before it are without effect.

class SArbre;

// The complement after its head. `tolerant` leaves out the weight of a pair
// already attached through a cooccurrence relation of index 6 or more.
bool VerifieComplementAdverbialPostpose(SArbre* tete, SArbre* complement, bool tolerant);

// The complement before its head: the head's coordination, subject and
// clause tests, then VerifieComplementDeVerbe. With `applique` clear it
// tests without weighting.
bool VerifieDependantDeVerbe(SArbre* tete, SArbre* complement, bool applique);
// The placement of a complement before a (usually verbal) head; with
// `applique` clear it weighs nothing but still gives a finite head without
// subject its secondary mark 2048.
bool VerifieComplementDeVerbe(SArbre* tete, SArbre* complement, bool applique);
// A time complement before its head.
bool VerifieComplementTempsAntepose(SArbre* tete, SArbre* complement, bool applique);
// An adverb before its head: the new node takes the head's category (316
// under a present participle).
bool VerifieAdverbeAntepose(SArbre* tete, SArbre* complement);

// The adverbial complement on either side of its head: after it the
// postposed gate; before it PeutEtreEpitheteDetacheeAvant under a head of
// category 205, VerifieDependantDeVerbe otherwise.
bool VerifieComplementAdverbial(SArbre* tete, SArbre* autre);

// Installs VerifieDependantDeVerbe behind the grammar's clause-attachment
// seam (InstalleConditionRattachementProposition); the rule base's start-up
// calls it.
void InstalleRattachementProposition();

// ---- The conditions after their head (head on the left). ----
bool AccepteCorrelativePostposee(SArbre* tete, SArbre* autre);
bool AccepteComplementIncisePostpose(SArbre* tete, SArbre* autre);
bool AccepteComplementPostposeSaufLexie1066(SArbre* tete, SArbre* autre);
// Serves records on both sides: the placement is told by the tokens.
bool AccepteComplementSansRelationCooc(SArbre* tete, SArbre* autre);
// Serves records on both sides: after the head the postposed gate, before
// it PeutEtreEpitheteDetacheeAvant under a head of category 205, the
// anteposed gate otherwise.
bool AccepteComplementDeLieu(SArbre* tete, SArbre* autre);
bool AccepteNegationPostposee(SArbre* tete, SArbre* autre);
bool AccepteComplementPostposeHorsRelation40(SArbre* tete, SArbre* autre);
bool AccepteComplementPostposeUnique(SArbre* tete, SArbre* autre);
bool AccepteComplementPostposeIncise(SArbre* tete, SArbre* autre);
// The postposed gate, on a verb that is not cited between guillemets («le
// « a » de avoir»: the cited «a» takes no complement).
bool AccepteComplementPostpose(SArbre* tete, SArbre* autre);
bool AccepteComplement66Postpose(SArbre* tete, SArbre* autre);
bool AccepteComplementPostposeSansIntroducteur263(SArbre* tete, SArbre* autre);
bool AccepteComplementPostposeLexie673(SArbre* tete, SArbre* autre);
// The pair's relation weights first (PondereSelonCooccurrencesPaire for
// 164, PondereSelonLexie110EtRelations for 162), then the tolerant gate.
bool AccepteInterrogatif164Postpose(SArbre* tete, SArbre* autre);
bool AccepteInterrogatif162Postpose(SArbre* tete, SArbre* autre);
bool AccepteComplementPostposeSans285(SArbre* tete, SArbre* autre);
bool AccepteExclamatifPostpose(SArbre* tete, SArbre* autre);
bool AccepteComplement64SelonNature(SArbre* tete, SArbre* autre);
bool AccepteComplement58PostposeSansSemantique1733(SArbre* tete, SArbre* autre);
bool AccepteComplement60Postpose(SArbre* tete, SArbre* autre);
// A time complement after its verb (function 268): the time test of the
// complement, the nodes on the head's right edge, the quantity group, then
// the tolerant gate and their weights.
bool AccepteComplementTempsPostpose(SArbre* tete, SArbre* autre);
// The complement after a verb weighed by the verb's subject, object and
// cooccurrence expectations.
bool AccepteComplementPostposeSelonSujet(SArbre* tete, SArbre* autre);
// An adverb that qualifies the adjective or participle after it, stands
// right before a word read as a noun (it introduces or determines it) or
// before a word the lexicon does not know, repeats the word beside it or
// governs the clause after it: no complement of the verb before it (the
// adverb rows after the verb).
bool AdverbeHorsDuVerbe(SArbre* autre);
// An adverb before its verb, not set apart, alone right before a determiner
// («Toutes les marques…») or also read as a subordinating conjunction («Si
// vous partez…»): no complement of the verb after it (the adverb rows
// before the verb).
bool AdverbeAnteposeDevantDeterminant(SArbre* autre);
// An infinitive with a pronoun on its left right after the finite verb that
// opens the sentence (the pronoun may be that verb's subject without its
// hyphen): it takes no adverb after it.
bool InfinitifApresVerbeEnTete(SArbre* tete);
// A present participle after its head (function 68), with the weights of
// its adjective reading and of the indefinite pronoun before it.
bool AccepteParticipePresentPostpose(SArbre* tete, SArbre* autre);
bool AccepteComplementDeMesurePostpose(SArbre* tete, SArbre* autre);
bool AccepteComplement58Postpose(SArbre* tete, SArbre* autre);
// The manner complement after its head (function 59), through its own
// refusals before the gate.
bool AccepteComplement59Postpose(SArbre* tete, SArbre* autre);

// ---- The conditions before their head (head on the right). ----
bool AccepteComplementAnteposeEtSujet(SArbre* tete, SArbre* autre);
// The plain anteposed complement (records 187, 211, 213, 240, 268, 313 and
// 331); the three-argument AccepteComplementAntepose of AdmissionsTetes.h is
// another test. A complement placed before its verb opens its clause: a
// group right after a verb («Vos réglages indiquent au correcteur la
// forme…») is that verb's, and one right before the relative «qui» («Au jour
// qui suit…») is its antecedent's; neither is taken by the verb after it.
bool AccepteComplement62Antepose(SArbre* tete, SArbre* autre);
bool AccepteComplementAnteposeHorsRelation(SArbre* tete, SArbre* autre);
bool AccepteComplementInciseAntepose(SArbre* tete, SArbre* autre);
bool AccepteConcessionAntepose(SArbre* tete, SArbre* autre);
bool AccepteComplementTempsAntepose(SArbre* tete, SArbre* autre);
bool AccepteNegationAntepose(SArbre* tete, SArbre* autre);
bool AccepteAdverbeAntepose(SArbre* tete, SArbre* autre);
bool AccepteComplementAnteposeInterne(SArbre* tete, SArbre* autre);
bool AccepteComplementAnteposeSauf384(SArbre* tete, SArbre* autre);
bool AccepteComplement58Antepose(SArbre* tete, SArbre* autre);
bool AccepteComplement58AnteposeSansSemantique1733(SArbre* tete, SArbre* autre);
bool AccepteComplement64AnteposeSelonNature(SArbre* tete, SArbre* autre);
bool AccepteExclamatifAntepose(SArbre* tete, SArbre* autre);
bool AccepteComplementAnteposeSelonNature(SArbre* tete, SArbre* autre);
// The same before a finite verb only, 80 % unless the complement starts
// the sentence.
bool AccepteComplementAnteposeVerbeFini(SArbre* tete, SArbre* autre);
bool AccepteParticipePresentAntepose(SArbre* tete, SArbre* autre);
bool AccepteComplementDeMesureAntepose(SArbre* tete, SArbre* autre);
// A complement with its clause 19 before its head: set apart or at a
// boundary it passes; otherwise the clause must be admitted.
bool AccepteComplementAnteposeSelonIntroducteur19(SArbre* tete, SArbre* autre);
// The complement of function 60 before its head; an adverbial phrase of
// category 37 only before an infinitive of lexeme 1105 after a preposition.
bool AccepteComplement60Antepose(SArbre* tete, SArbre* autre);
