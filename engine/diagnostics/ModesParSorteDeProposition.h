#pragma once
// The mood of a clause verb by what governs the clause: the main clause, a
// subordinating conjunction, an incise or incidente, an adjective or verb of
// a fixed construction, a relative clause. Each check imposes the expected
// mood on the verbal node V (so that later rules and the correction see it),
// raises its remark when the verb as written lacks that mood, and may settle
// a future against a conditional. N is the clause node, L its link, S its
// subject, P the governing node, c the clause code (the node category, the
// secondary one for category 322), X the pass flag of the walk. Null nodes
// and links end a check quietly.

#include <cstdint>

class SArbre;
struct typLien;

void VerifieModePrincipale(SArbre* noeud, SArbre* verbe, SArbre* sujet, uint16_t code, bool drapeauPasse);
void VerifieModeApresConjonction(const typLien* lien, SArbre* noeud, SArbre* verbe, SArbre* conjonction);
void VerifieModeIncise(const typLien* lien, SArbre* verbe, SArbre* sujet, uint16_t code);
void VerifieModeApresAdjectif(const typLien* lien, SArbre* noeud, SArbre* verbe, SArbre* gouverneur, uint16_t code);
void VerifieModeRelative(const typLien* lien, SArbre* noeud, SArbre* verbe, SArbre* gouverneur);
// A future of «je» after a past participle that a root adjective of trait
// 974 (with a reading of lexeme 617) governs through its complement of 84,
// under function `fonction`.
bool EstConditionnelLieAuPrincipal(const typLien* lien, SArbre* noeud, SArbre* verbe, uint16_t fonction);
// A right child of function 59 of trait 2106 (not after «je»): `b`, inverted
// when some child is of word category 167.
bool SubordonneeDe2106Selon(SArbre* noeud, bool b);
// The verb of trait 2655 with a verbal complement of function 74 (or of 129
// when that one is «cela»); the complement in `complement` then.
bool VerbeACompletiveVerbale(SArbre* noeud, SArbre** complement = nullptr);
