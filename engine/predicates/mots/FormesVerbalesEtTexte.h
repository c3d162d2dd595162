#pragma once
// Word tests on the text a reading carries, and the boundary tests that let
// a verb stand for the end of a segment. The rest of the family is in the
// member table MotsFormesVerbalesEtTexte.membres.

class Mot;

// The reading's text (its written form, up to its terminating zero) is an
// internet address with its scheme (EstAdresseInternet); an empty or
// missing text is not.
bool MotTexteEstAdresseInternet(const Mot* mot);
// The reading's text differs from the text of the sentence over the word's
// tokens: the two are compared byte for byte within both lengths, and texts
// of unequal lengths differ (a reading without a sentence is compared with
// its own form, and so differs from nothing).
bool MotTexteDiffereDeLaPhrase(const Mot* mot);
