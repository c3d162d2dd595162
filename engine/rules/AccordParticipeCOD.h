#pragma once
// The agreement of a past participle conjugated with «avoir» with its direct
// object placed before it: the antecedent the object stands for, an
// attribute of the object, an infinitive whose subject the object may be, a
// neutral or measure object, «l’échapper belle». The participle P, the
// object COD, the infinitive I (P's child of function 76, may be null), the
// antecedent A; `lien` is the auxiliary's link (its parent, P's own link,
// leads to the antecedent). With `signale` clear nothing is raised: the
// agreement is only tested, and the out bytes say what disagreed.
//
// The detection number of an agreement made with an object whose gender
// came from its antecedent (GenreParAnaphoreDiffere) is 54 instead of 53,
// and 488 (54) instead of 487 (71) in the hedges before an infinitive; the
// engine framework's rules always use 53, 487 and 71.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// The whole check; `discorde` receives 1 on a gender that disagrees
// (tested without settling), `change` is the settling's own out byte. Both
// may be null. The result is not used.
bool VerifieAccordParticipeCODAvant(const typCadreNoeud* lien, SArbre* participe, SArbre* cod, SArbre* infinitif,
                                    bool signale, uint8_t* discorde, uint8_t* change);
// The check without reports, as the anaphora pass asks it: true when the
// agreement disagrees.
bool VerifieAccordParticipeCOD(const typCadreNoeud* lien, SArbre* participe, SArbre* cod, SArbre* infinitif);
// The object may be the subject of the infinitive: the agreement by the
// meaning, hedged when the construction does not tell. `discorde` (may be
// null) is set to 1 first when `signale` is clear, back to 0 when the
// participle agrees already.
void VerifieAccordParticipeInfinitif(SArbre* participe, SArbre* cod, SArbre* antecedent, SArbre* infinitif,
                                     bool pronominal, bool signale, uint8_t* discorde);
// A neutral object (a clause that «le» or «que» stands for) or a measure
// complement read as the object: a note (487) and true; false when the
// participle may be masculine singular or none of these holds.
bool VerifieCODNeutreOuMesure(SArbre* participe, SArbre* cod, SArbre* antecedent);
// The detection number of the agreement with the object: 54 when the
// object's gender came from its antecedent and differs (application only),
// else 53.
uint16_t NumeroAccordCOD(SArbre* cod, SArbre* participe);

// Installs VerifieAccordParticipeCOD as the agreement rules' participle
// check (ServicesReglesAccord::accordParticipeFautif). Idempotent.
void InstalleAccordParticipeFautif();
