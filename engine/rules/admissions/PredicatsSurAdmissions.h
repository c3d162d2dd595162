#pragma once
// Shared predicates of the rule conditions that call admission tests of
// this folder (AdmissionsVerbales.h, AdmissionsEnAttente.h), so they sit
// above them rather than with their families in engine/rules/predicates.
// They write only the candidate state of the calling thread's analyser. A
// null node makes each of them false.

class SArbre;

// With `pondere`: weight x 75 % when the sentence's flag byte has 0x40;
// then, for a node passing NoyauEstLexie696AvecDeterminantNumeral with a
// value above 1, weight x 60 % when a reading after the node has trait 993,
// 1056 or 1033 (the other node before the node), or when a node of the
// other node's left edge passes EstComplement156OuNoeud323Trait993_1056_1033
// (otherwise). Then true for a head word of semantic trait 1664 in a node
// of category 45; for another category, whether the node has no children
// and a reading after it passes MotEstLexie166AvantCardinal8Ou15.
bool EstLexie696NumeralOuSemantique1664(SArbre* noeud, SArbre* autre, bool pondere);

// Trait 375 of weight byte 128 (OctetTraitMot), no children, and a reading
// after the node that is a plain adverb without other readings
// (MotEstAdverbeSimpleSansAutresLectures), else an adverbial phrase (38)
// whose other readings are compatible (MotSansAutreLectureCompatible, false
// until the admissions that answer it are installed). `autre` is not read.
bool EstTrait375NeutreSuivi(SArbre* noeud, SArbre* autre);
