#pragma once
// Gender and number of a candidate antecedent against a pronoun node or
// another node: what the pronoun must take from the candidate, the
// compatibility tests (strict: equal masks; loose: a shared bit), the
// description bits of a candidate node and the conflict between two nodes.
// Every test accepts null nodes and candidates (false, 0).

#include <cstdint>

class Anaphore;
class Mot;
class SArbre;
struct MaillonParcours;

// The gender, the number the pronoun N must take from candidate C.
uint8_t GenreAAccorder(SArbre* n, Anaphore* c);
uint8_t NombreAAccorder(SArbre* n, Anaphore* c);
// The node's gender is admitted for the candidate although they differ.
bool GenreNoeudAdmis(Anaphore* c, SArbre* n);
// Raises C's score when it repeats the word of node n.
void AjouteScoreMemeMot(Anaphore* c, SArbre* n);

// The description of a quantity node: adds bits to *drapeaux and reports
// the agreement gender and number and its complement (gender, number, word
// number, node); outputs that are null are not written.
void DecritQuantite(SArbre* n, uint64_t* drapeaux, uint8_t* genreAccord, uint8_t* nombreAccord,
                    uint8_t* genreComplement, uint8_t* nombreComplement, uint32_t* noMotComplement, SArbre** complement,
                    bool force);
// Adds the elision, trait and class bits of a candidate node to *drapeaux.
void DecritNoeud(SArbre* n, uint64_t* drapeaux);
bool AFilsEpitheteOuAttribut(SArbre* n, SArbre* second = nullptr);
bool EstNomDeGenreDifferent(Mot* mot, uint8_t genre);
bool EstNomSansDeterminantNonPluriel(SArbre* n);
bool EstRelatifAttributDemonstratif(SArbre* n);
bool ExclutReprisePar285(SArbre* a, SArbre* b);

bool GenreCompatibleAvecNoeud(Anaphore* c, SArbre* n, bool strict);
bool PersonneDeGenreNonMarque(SArbre* n);
bool GenresNoeudsCompatibles(SArbre* a, SArbre* b, bool strict);
bool ADeterminantDeQuantite(SArbre* n);
bool ADeterminantLexie510Ou432(SArbre* n);
bool NombresNoeudsCompatibles(SArbre* a, SArbre* b);
bool NombreCompatibleAvecNoeud(Anaphore* c, SArbre* n);
bool NombresCompatibles(Anaphore* a, Anaphore* b);
bool NoeudsCompatibles(SArbre* a, SArbre* b, bool strict);
bool CandidatCompatibleAvecNoeud(Anaphore* c, SArbre* n, bool strict);
// Sets the gender and number flags (null: not reported) and answers either.
bool AccordsIncompatibles(SArbre* n, Anaphore* c, bool* genre, bool* nombre);
bool AttributIncompatible(SArbre* n, Anaphore* c, bool* genre, bool* nombre);
// Nodes A and B disagree (P the verb or null); `forme` asks for the form
// flag, which needs the pronoun's link.
bool NoeudsDiscordants(SArbre* a, SArbre* p, SArbre* b, bool* genre = nullptr, bool* nombre = nullptr,
                       bool* forme = nullptr, const MaillonParcours* lien = nullptr);
