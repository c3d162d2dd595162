#pragma once
// The usage notes of a verb reading: its type line ("verbe pron. tr. dir.
// ou intr." with the auxiliary of each construction), the header of a verb
// article with its constructions, impersonal and pronominal types, compound
// tenses, passive and reciprocal uses, its other uses with their pronominal
// forms, and the agreement of its past participle. Conventions of
// NotesUsageMot.h.
//
// A construction trait (2681 transitive direct, 2682 transitive indirect
// with «à», 2683 with «de», 2684 intransitive) has a value: 0 none, 2930 a
// main construction, any other an other use whose low four bits give its
// pronoun (2 «en», 3 «s’en», 4 «se», 5 «y») and whose bit 0x10 keeps it
// out of the list.

#include <cstdint>

class Mot;
namespace bdx {
class TamponMemoire;
}

// The type line; it counts no note.
void EcrisTypeVerbe(uint32_t* compteur, Mot* verbe, bdx::TamponMemoire& sortie);
// The notes of a verb (`premier`: the first of the article's readings,
// `sorte` the auxiliary of the context, 1 avoir, 2 être, `pronominal` a
// pronominal context); answers the counter. Nothing for a verb with trait
// 1280.
uint32_t EcrisNotesDUsageVerbe(uint32_t* compteur, Mot* verbe, bdx::TamponMemoire& sortie, bool premier, uint8_t mode,
                               uint8_t sorte, uint8_t pronominal);
void EcrisTypeEtEmploisVerbe(uint32_t* compteur, Mot* verbe, bool compact, bool article, uint8_t sorte,
                             uint8_t pronominal, bool premier, bdx::TamponMemoire& sortie);
// The auxiliary of construction k, " (aux. avoir)" and the like.
void EcrisAuxiliaireConstruction(uint32_t* compteur, Mot* verbe, bdx::TamponMemoire& sortie, uint16_t construction);
// Two spaces, the pronoun of the code (2450 + the pronoun bits), the
// infinitive and what follows it in construction k.
void EcrisFormePronominale(uint32_t* compteur, Mot* verbe, bdx::TamponMemoire& sortie, uint16_t code,
                           uint16_t construction);
