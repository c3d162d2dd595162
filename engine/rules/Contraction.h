#pragma once
// The contraction of the prepositions «à» and «de» with the definite article
// after them («de les» → «des», «à le» → «au», «à ledit» → «audit»): the
// word-pair pass hands over a preposition W (category 5 or 6) with the word
// R after it. The rule proposes the contraction (flag A on W, flag I on R:
// the correction writes the contracted form in place of the two words),
// reports one that cannot be corrected (the article opens a title), and
// reports a contracted form written where no article follows.

class Mot;

void VerifieContraction(Mot* w, Mot* r);
// R is a definite article that contracts with a preposition before it (not
// an object pronoun before an infinitive, not already taken by a
// contraction): the word-pair pass asks the contraction of a preposition
// the cover leaves unattached only then.
bool EstArticleAContracter(const Mot* r);
