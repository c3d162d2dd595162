#pragma once
// The variant readings of confusable verb forms. French verb forms are often
// written for one another (a past participle in «-é» for an infinitive in
// «-er», «-ez» for «-er», a conjugated form in «-s», «-t» or «-e» for a
// participle in «-i» or «-é», an imperative for a subjunctive), and before
// the parse the lexical stage cannot know which one the writer meant: next
// to each suspicious reading it adds a variant reading of the other form,
// with that form's morphology, a form code (Mot::DonneRang) that the
// evaluation in the parse checks, a reduced weight and a grave detection
// (detection list 0, gravity 2, flags 1) that explains the confusion. The
// parse then chooses.
//
// It also splits the readings that are both noun and adjective (category
// 67), adds the auxiliary readings (206, 207) of «avoir» and «être», and
// the year reading (100) of a number. It adds readings and detections only.

class Analex;

// Runs over every reading of every position of the analyser's token range
// (the sentence, or the window of a recovery).
void VerifieFormesVerbalesConfondues(Analex& analex);
