#pragma once
// The inner tests of the rule base's conditions whose steps are designed
// here, as one record the rule base installs at start-up
// (InstalleTestsBaseRegles, from InstalleBaseRegles). An entry left null
// stays neutral (engine/predicates/TestsBaseRegles.h).

class Mot;
class SArbre;
struct TestsBaseRegles;

const TestsBaseRegles* DonneTestsDeLaBase();

// The complement of a number (its right child of function 85) names what
// is counted, so it follows the number: one that ends before the number
// starts is excluded. «Trois de mes amis sont venus.» keeps «de mes amis»;
// a complement read before its number is no complement of it.
bool ComplementAvantSonNombre(SArbre* nombre, SArbre* complement);
// A number that already counts a noun of its own, a child whose head word
// is a noun (category 45 or 76), leaves no complement to take: «2 kilos de
// farine» gives «de farine» to «kilos», not to «2». The first such child,
// or none.
SArbre* NomCompteParLeNombre(SArbre* nombre);
// What a number counts is a noun, a proper noun or a pronoun: the head word
// of the complement is of category 45, 76 or 68, or a pronoun (categories
// 108 to 150). «Trois d'entre eux», «deux de ces livres» pass; «deux de
// plus» (an adverb) and an infinitive do not.
bool ComplementNominalDuNombre(SArbre* complement);
// A title noun stands alone as a complement («Il a écrit à Monsieur
// Dupont») unless a determiner reads just before it: «le docteur» makes
// the title a common noun inside the group that determiner opens.
bool DeterminantAvantTitre(const Mot* mot);
