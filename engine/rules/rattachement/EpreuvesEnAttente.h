#pragma once
// Grammar tests the attachment predicates call that no other family has
// built. Each is given here from what is known of it: a stated part in its
// stated order; a test only named ("a fixed test") answers false and adds
// nothing after stated parts; nothing here weighs the candidate unless its
// stated part does.

#include <cstdint>

class Mot;
class SArbre;

// ---- Grammar tests not written yet. ----
// The compatibility of a relative pronoun's antecedent with the verb (not
// known): false. Its callers ask it only of lexeme 1093 («je suppose»),
// which the known-lexeme table leaves unassigned, so no sentence reaches it.
bool AntecedentCompatible(SArbre* verbe, SArbre* antecedent);
// The adjective's traits 2455-2459, 2536, 2537 against fixed tests of the
// head (not known): false. Its callers ask it only of an adjective of
// trait 990, which our lexicon data gives no lexeme, so no sentence
// reaches it.
bool AdjectifAccepteNoyau(SArbre* adjectif, SArbre* tete);
// «temps» (known lexeme 338) determined by a single determiner word and
// nothing else: «le temps», «du temps», «un temps» (the noun of a duration
// that «falloir», «prendre», «laisser» take as their object: «Il faut du
// temps.»). A quantity or a compound determiner before it («beaucoup de
// temps», «un peu de temps», «tout le temps»), a possessive's own child,
// «temps» without a determiner («à temps», «de temps en temps») or another
// noun is refused.
bool NoyauEstLexie338DeterminantSimple(SArbre* noeud);
// The complement of a measure that «il fait» takes impersonally: with
// `nombre`, a number node itself («Il fait trente degrés à l'ombre.», «Il
// fait moins dix.», which the analyser builds on the cardinal); and a
// common noun whose determiner child is a number («deux degrés» read as a
// noun phrase). A noun determined by an article, a demonstrative or a
// possessive («Il a fait une étude.», «Il fait ses devoirs.», «ce
// travail», «du vent»), a number without `nombre`, or anything else is
// refused: those are the objects of the personal «faire», or impersonal
// uses that are no measure.
bool ComplementDetermineParUnNombre(SArbre* noeud, bool nombre);
// (DeterminantATrait1068Ou1072Pluriel and EstNoyau511AvecAutreLexie206 are
// the determiner tests of the particle condition:
// engine/rules/conditions/SujetsEtIntroducteurs.h.)
// A conjugated verb of known lexeme 1093 with mood bit 1, tense bit 1
// (SArbre::DonneTemps), person bit 1 and number exactly 1.
bool EstLexie1093AuPresent1reSingulier(SArbre* noeud);
