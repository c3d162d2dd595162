#pragma once
// The euphonic forms of a verb before a pronoun: the imperative takes an
// «s» before «en» and «y» («vas-y», «manges-en»), the third person singular
// a «-t-» before «il», «elle», «on» («aime-t-il»), and a first person in
// «e» changes its «e» before «-je» («aimé-je», or «aimè-je» in the
// rectified spelling, by the setting choixRectificationOrthographe). The
// decision is recorded in the verb's flag B (set: the euphonic form is to
// be written), from which the correction rebuilds the verb's form; the
// spelling before «-je» is the variant recorded on the verb
// (Mot::MetsMarquePremiere1, 2).
//
// `signale` clear: the decision is recorded, nothing is reported. A step
// that sets or clears flag B does nothing when the flag already has that
// value, so a second call reports nothing more. `second`: the report on an
// imperative after a number that may also be a noun or an adjective is
// made only with it. A word other than a verb reading: nothing.

class Mot;

void VerifieFormeEuphoniqueVerbe(Mot* verbe, Mot* pronom, bool signale, bool second);
