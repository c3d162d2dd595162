#pragma once
// The number-word group: a head word of category 86 (fraction) or with
// trait 2040 or 1421, followed by a complement of function 85. These members
// check the complement and its determiner and make the determiner and the
// nouns agree, raising detections on what they changed. Each message context
// is the member's own, released also when raising throws. A null node makes
// them false.

class SArbre;

// Makes the noun `noyau` and its determiner agree in number and gender and
// signals what changed. With `signale` and without `fraction`, a determiner
// of class 583 (or one of trait 1072 with trait 442 of value 32, unless the
// noun has trait 1069 outside semantics 1641 and 1668 with value 128) is put
// in the plural and raised as detection 27 ("… prend le nombre de …, qu’il
// détermine."), and the noun follows it; otherwise a noun of another number
// takes the determiner's. Genders: an ambiguous side takes the other's; two
// fixed genders change only a variable noun. A counted change raises the
// disagreement detection 70 on the noun. True when the noun's gender was
// changed by choice.
bool AccordeDeterminantAvecNoyau(SArbre* noyau, SArbre* determinant, bool signale, bool fraction);

// The complement `complement` of the number word `nombre` carries the
// number: it has none of the marks 0x18F00000, and its determiner (left
// child of function 110) is a determiner of category 53 that suits the
// number word (with `applique`, made to agree with it), or without one the
// complement is plural. `indulgent` lets a determiner of class 583 pass the
// determiner's tests. Writes the complement to `sortie` (when not null) on
// success only.
bool ComplementDeNombreAccorde(SArbre* complement, SArbre* nombre, SArbre** sortie, bool indulgent, bool applique);

// Head word of category 45 (nom) with trait 1421, and a checked quantity
// with its complement (EstQuantiteAvecComplement without applying).
bool NomATrait1421QuantiteAvecComplement(SArbre* noeud);
