#pragma once
// Three cases of the past participle P of a compound form: a pronominal verb
// without a direct object, a pronominal verb whose direct object comes
// before it, and a participle under «avoir» without a direct object (a
// measure complement, the impersonal «eu»). Making P invariable means
// masculine singular (SArbre::ImposeGenre 1, SArbre::ImposeNombre 1).

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// X the auxiliary, L the subject found through the link (may be null).
void VerifieParticipePronominalSansCOD(SArbre* participe, SArbre* auxiliaire, SArbre* sujet, uint8_t passe);
// `lien` is the auxiliary's link; I P's child of function 76 (may be null).
void VerifieParticipePronominalCODAvant(const typCadreNoeud* lien, SArbre* participe, SArbre* cod, SArbre* infinitif);
// S P's subject child (may be null).
void VerifieParticipeSansCOD(SArbre* participe, SArbre* sujet, uint8_t passe);
