#pragma once
// Words that stand for another node take its gender, number and person: a
// relative pronoun its antecedent, a reflexive pronoun the subject it stands
// for, and the words of a chain of coordinated or appended links the node
// the chain hangs from. The representing word (or the antecedent, when only
// the antecedent is undetermined) is corrected and the correction
// explained. An antecedent that the anaphora pass found in another sentence
// is read, never changed. A null link or node does nothing.

class SArbre;
struct typLien;

// The relative pronoun of the link agreeing with its antecedent; only
// relative pronouns of word categories 142, 138 and 140 are explained, and
// only with the walk flag (`dernier`: the last call of the final walk, the
// only one that explains a distant antecedent).
void VerifieAccordPronomRelatif(const typLien* lien, bool drapeauParcours, bool dernier);
// The reflexive pronoun of the link (under a pronominal verb, flag 0x4 of
// its node) agreeing in person, gender and number with what it stands for.
void VerifiePronomReflechi(const typLien* lien);
// The gender, then the number, of the node above a chain of links of
// functions 14 and 179 passed to the link's node (the number explained).
void ImposeNombreDuCoordonne(const typLien* lien);
// The gender of the node above such a chain passed to the link's node, and
// explained.
void ImposeGenreDuCoordonne(const typLien* lien);

// A coordination whose determiner commands the number: with `commande`
// always; otherwise a coordination of kind 8 or 4 of two conjuncts whose
// determiner has trait 1072 with value 32 of trait 442, or is known lexeme
// 858 under kind 8.
bool DeterminantCommandeNombreCoordination(SArbre* noeud, SArbre* determinant, bool commande);
