#pragma once
// Whether a word of a parse tree mentions an attachment («ci-joint», « en
// pièce jointe »...): the test behind SArbre::ChercheMentionsPieceJointe.
//
// The engine has no list yet of the words, or of the contexts, that make a
// mention of an attachment: the test installed by default answers "no" for
// every word, so a text never reports a mention. A program (or a test)
// that has such a test installs it.

class Mot;

// The test: true when the word is an attachment mention. Called on the
// analysis workers, on the word of one sentence at a time.
using TestMentionPieceJointe = bool (*)(const Mot& mot);

// The installed test's answer (the default's: false).
bool EstMentionPieceJointe(const Mot& mot);
// Installs a test (null restores the default); set before the analyses,
// not while workers run.
void MetsTestMentionPieceJointe(TestMentionPieceJointe test);
