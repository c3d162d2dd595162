#pragma once
// Whether the subject link of an analysis is plausible, asked by the
// subject and verb agreement rule before it corrects the verb. The answer
// is two flags and a penalty: `rejete` (the caller drops the analysis),
// `ignore` (the caller leaves the link without correction) and the counter
// `penalite`, which the caller hands on to the agreement routines. Some
// tests also lower the weight of the analysis at once. Most compare the
// subject with another reading of the verb's head word over the same
// tokens: a word that may also be a noun, an adjective or a participle
// often makes a false subject link. With the pass flag clear (a partial or
// light analysis) a doubtful link is left alone; with it set, the doubt
// raises the penalty instead.
//
// S is the link's node (the subject as linked), A the agreement source (S,
// or a relative pronoun's antecedent), V the verb node, N its verbal node;
// `lienMarque` is bit 0x0100 of the link's entry flags, `nombreVerbe` the
// verb's number, `memes` that the subject's number and persons already
// equal the verb's, `passe` the pass flag. Nothing for a null node.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

void PondereLienSujet(const typCadreNoeud* lien, SArbre* a, SArbre* v, SArbre* n, bool lienMarque, uint8_t nombreVerbe,
                      bool& rejete, bool& ignore, int16_t& penalite, bool memes, bool passe);
// The continuation for a source whose persons include the third person.
void PondereLienSujetTroisiemePersonne(SArbre* a, SArbre* v, SArbre* n, const typCadreNoeud* lien, int16_t& penalite,
                                       bool& rejete, bool& ignore, bool lienMarque, bool memes, bool passe);

// Adds to the penalty; the counter stops at its largest value instead of
// wrapping to a negative one.
void AjoutePenalite(int16_t& penalite, int ajout);
