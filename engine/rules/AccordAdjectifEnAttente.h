#pragma once
// The services that the agreement of adjectives, determiners and
// comparisons asks and that are not written yet: each answers neutrally (no
// test holds, nothing is settled or raised), so that the checks that call
// them stay silent where they would need them. Each says what it waits for;
// the shared builders replace them one by one.

#include <cstdint>

class Mot;
class SArbre;

// --- Tests of the rules on nodes and known lexemes (shared node predicates
// of the rules, shared tests on known lexemes and links).

// A colour adjective coordinated with another colour, or a collective or
// coordinated subject: `coordonne` receives whether a conjunct is a colour.
bool EstSujetCollectifOuCoordonneEnAttente(SArbre* noeud, bool& coordonne);
// A coordination of nouns under one determiner.
bool EstCoordinationADeterminantCommunEnAttente(SArbre* noeud);
// A coordination of masculine and feminine nouns.
bool EstCoordinationGenreMixteEnAttente(SArbre* noeud);
// A plural after «la plupart»-like quantifiers (known lexemes 606, 608).
bool EstPlurielPrecedeDeLexie606Ou608EnAttente(SArbre* noeud);
// A conjunct of semantic trait 1641 or of trait 324 or 976.
bool UnCoordonneASemantique1641OuTrait324Ou976EnAttente(SArbre* noeud);
// Not a noun, or a noun of trait 976.
bool NonNomOuATrait976EnAttente(SArbre* noeud);
// A word that is neither an adjective nor a participle.
bool MotNiAdjectifNiParticipeEnAttente(Mot* mot, void* argument);
// A noun reading without a competing reading over its span.
bool MotEstNomSansLectureConcurrenteEnAttente(Mot* mot, void* argument);
// Known lexemes 432, 931, 890 or a determiner of fixed singular number.
bool EstLexie432_931_890OuSingulierFixeEnAttente(SArbre* noeud);
// «quelque» (307) followed by «chose» (519).
bool EstLexie307AvantLexie519EnAttente(SArbre* determinant, SArbre* nom);
// A singular determiner after a preposition.
bool EstDeterminantSingulierApresPrepositionEnAttente(SArbre* determinant, int code);
// The determiner's gender may differ from its noun's.
bool GenreDeterminantPeutDiffererEnAttente(SArbre* nom, SArbre* determinant);
// Coordinated nouns that call for a plural determiner.
bool CoordinationDemandeDeterminantPlurielEnAttente(SArbre* nom, SArbre* determinant, bool indefini);
// A singular determiner that several nouns may share.
bool EstDeterminantSingulierPartageableEnAttente(SArbre* determinant, SArbre* nom);
// Known lexeme 184 with a participle that disagrees with it.
bool EstLexie184AvecParticipeDiscordantEnAttente(SArbre* noeud, SArbre* fils227);
// A word of category 53, 68, 69, 71, 109, 110, 112, 119, 120, 124, 129,
// 131, 132, 133, 134 or 176.
bool MotEstDeterminantNomPropreNombreOuPronomEnAttente(Mot* mot, void* argument);
// A noun reading of trait 218.
bool MotEstNomATrait218EnAttente(Mot* mot, void* argument);
// An adjective or past participle of the determiner's fixed gender.
bool EstAdjectifMemeGenreEnAttente(SArbre* noeud, SArbre* determinant);

// --- Readings (the word services).

// The form indicator that the lexical stage copies onto the reading.
bool AIndicateurFormeEnAttente(const Mot* mot);
// Bit 2 of the word's third indicator byte.
bool ABit282EnAttente(const Mot* mot);
// A correction already raised on the reading by the lexical stage.
bool EstDejaCorrigeEnAttente(const Mot* mot);
// A contracted form.
bool EstContracteEnAttente(const Mot* mot);

// --- Shared agreement builders.

// The gender and number of A settled against B's, with the flags of what
// changed.
void VerifieAccordGenreNombreEnAttente(SArbre* a, SArbre* b, bool& nombreChange, bool& genreChange);
// A node of variable number made singular (the flag set when it was
// plural).
void AccordeAuSingulierSiVariableEnAttente(SArbre* noeud, bool& change);
// The plural after «de» explained on the node.
void SignalePlurielApresDeEnAttente(SArbre* noeud);
// The neutral agreement of an impersonal construction explained.
void SignaleNeutreConstructionImpersonnelleEnAttente(SArbre* noeud);
// The number disagreement of a noun and its determiner explained.
void SignaleDesaccordNombreEnAttente(SArbre* nom, SArbre* determinant, uint8_t octet);
// The words always singular or always plural against the other node.
void VerifieNombreMotsToujoursSingulierOuPlurielEnAttente(SArbre* determinant, SArbre* nom);
