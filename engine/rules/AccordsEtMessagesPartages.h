#pragma once
// What most agreement rules end with, shared so that one situation keeps one
// wording, one detection number and one category: the messages built around
// one or two nodes (a feature usually settled first), the redundancy, mood
// and style messages, the settling of two nodes in gender and number, the
// number checks, and the wrong commas at the edges of a node. Texts are the
// rules' catalogue's (engine/rules/donnees/textes-*.messages); a word
// designated in a message is the node's DonneNoeudDesFils. Detections are
// raised on the node named, flags 1 and extra 0 unless said otherwise.
//
// Feature masks: gender 1 masculine, 2 feminine, 3 both (open); number 1
// singular, 2 plural, 3 both. "Settled" means AccordeEnNombre / AccordeEnGenre
// (AccordNoeuds.h), "with propagation" their last argument set. A builder
// that would designate a node it was not given (null, or without a head
// word) raises nothing and reads nothing of it.

#include <cstdint>

class SArbre;
class typContexte;
struct typCadreNoeud;

// --- Agreement messages.

// "B, ici, réfère à A. …": only when A is present and B has a child right of
// its head of function 277 (named in the text); 70 on B.
void SignaleReferenceAuNom(SArbre* a, SArbre* b, const typCadreNoeud* lien);
// "Ici, B réfère à A; B s’accorde donc en genre et en nombre avec ce mot.";
// only when A is present; 70 on B.
void SignaleAccordGenreNombreAvecMot(SArbre* a, SArbre* b, const typCadreNoeud* lien);
// «tel» and «quel» agree with A, which they modify; only when A is present;
// 70 (category 377) on B.
void SignaleAccordTelQuel(SArbre* a, SArbre* b, const typCadreNoeud* lien);
// A agrees in the singular (plural) with the singular (plural) pronoun or
// noun B although B means a plurality (a unit); 37 (32) of the type given,
// on A.
void SignaleSingulierMalgrePluriel(SArbre* a, SArbre* b, bool pronom, uint8_t type);
void SignalePlurielMalgreSingulier(SArbre* a, SArbre* b, bool pronom, uint8_t type);
// The node stays neutral (masculine singular) in an implied impersonal
// construction; 70.
void SignaleNeutreConstructionImpersonnelle(SArbre* noeud);
// Every occurrence of the node is singular in this expression; 27.
void SignaleOccurrenceAuSingulier(SArbre* noeud);
// The node is to be replaced by «chacun(e)»; 78.
void SignaleRemplacerParChacun(SArbre* noeud);
// The coordination A joins nouns of opposite genders: B, shared, is to be
// repeated; 16 on B.
void SignaleCoordinationGenresOpposes(SArbre* coordination, SArbre* partage);
// A settled to the number given (no propagation), then "A et B doivent être
// du même nombre."; 27 on A.
void SignaleDesaccordNombre(SArbre* a, SArbre* b, uint8_t nombre);
// An apposed invariable noun: nothing when the number given is 1; else the
// node made singular and 69 (type 55).
void SignaleInvariableEnApposition(SArbre* noeud, uint8_t nombre);
// The same check from the node's gender and number: without the plural bit,
// nothing unless the node's gender is variable and the gender given is 2;
// then the gender (when variable) made masculine, the number singular, and
// 69 (type 40).
void VerifieInvariableEnApposition(SArbre* noeud, uint8_t genre, uint8_t nombre);
// «de» as a determiner: the node made plural, 32.
void SignalePlurielApresDe(SArbre* noeud);
// «feu» before the determiner: made masculine singular when it varies, and
// 70 only when something changed.
void SignaleFeuInvariable(SArbre* noeud);
// B agrees with A, which it modifies; only when A is present; 70 on B.
void SignaleAccordAvecMotModifie(SArbre* a, SArbre* b);
// B invariable if the construction means «comme il a été B», else agreeing
// with A; only when B is present; 70 on B.
void SignaleInvariableCommeIlAEte(SArbre* a, SArbre* b);
// The participle (of a pronominal verb, or used with «être») agrees with its
// subject (function 270), else with the implied subject of an imperative
// fallback, else with its agent (the fallback); 53 of the category given, on
// the participle.
void SignaleAccordParticipePronominal(SArbre* participe, SArbre* repli, int32_t categorie, bool pronominal);
// A, a word normally always singular, against B, the noun it goes with: the
// open one takes the other's number, a variable one is made singular (or A
// plural before a noun always plural), two fixed numbers are incompatible.
void VerifieNombreMotsToujoursSingulierOuPluriel(SArbre* a, SArbre* b);
// The link's dependant D: of node category 352, its attribute (right child
// of function 45) when it has one; of category 358, made masculine singular
// when it varies (unless plural and masculine already, 71 when it changed),
// then its right child of function 91 of category 507 when it has one; D
// otherwise. Null for no link.
SArbre* VerifieNeutreEtDonneAttribut(const typCadreNoeud* lien);

// --- Redundancy, mood and style messages. The verb required in the
// conditional and the pleonasm are the services VerifieVerbeAuConditionnel
// and SignalePleonasme of ServicesReglesPhrase (the rules answer them).

// A and B both imply a possibility (gravity 0 with `doute`, else 2); 501 on
// B.
void SignaleRedondancePossibilite(SArbre* a, SArbre* b, bool doute);
// A and B (its noun phrase with `groupe`) both imply a constraint; without
// `groupe`, only when B's head word is a preposition; 501 on A.
void SignaleRedondanceContrainte(SArbre* a, SArbre* b, bool groupe);
// B names a colour, redundant with the noun A; 501 (gravity 0) on A.
void SignaleCouleurRedondante(SArbre* a, SArbre* b);
// «autant» before an adjective, an adverb or an adjectival participle; 495.
void SignaleAutantDevantAdjectif(SArbre* noeud);

// --- Settling between two nodes.

// A node of variable number made singular (the flag set when it was plural,
// but for known lexemes 506 and 356); made plural (the flag set when it was
// singular); then, for the first, of variable gender made masculine (the
// gender flag set when it was feminine). Flags are only ever set.
void AccordeAuSingulierSiVariable(SArbre* noeud, bool& nombreChange);
void AccordeAuPlurielSiVariable(SArbre* noeud, bool& etaitSingulier);
void AccordeAuMasculinSingulierSiVariable(SArbre* noeud, bool& genreChange, bool& nombreChange);
// The type of a person–number disagreement of the node with the masks
// given: 62 when the numbers share a bit and the persons none, 55 the
// reverse, 57 otherwise.
uint8_t DonneTypeDesaccordPersonneNombre(SArbre* noeud, uint16_t personnes, uint16_t nombres);
// The target takes the source's fixed gender and number, then the
// disagreement is raised (70); nothing when the source is open in both.
void CopieGenreNombreEtSignale(SArbre* source, SArbre* cible);
// The category of a gender (or number) disagreement of the node with the
// other.
int32_t ChoisitCategorieDesaccordGenre(SArbre* noeud, SArbre* autre);
// The node's gender against the other's (their own genders with `propres`,
// else the genders for agreement): an open one takes the other's (with
// propagation); of two fixed and different ones the node's is changed when
// variable (the flag, cleared first, set), else 16 says they are
// incompatible.
void VerifieGenresCompatibles(SArbre* noeud, SArbre* autre, bool propres, bool& change);
// The gender disagreement (14) of the node with the other, its category by
// the node's kind.
void SignaleDesaccordGenre(SArbre* noeud, SArbre* autre);
// The node takes the other's gender and the disagreement is raised (14,
// category 402); an open other takes the node's silently; a disagreement
// that comes from an epicene determiner discards the analysis.
void AccordeGenreEtSignale(SArbre* noeud, SArbre* autre, const typCadreNoeud* lien);
// The node's gender and number settled against the other's features for
// agreement (with `regle`; without, only `discorde` tells a fixed gender
// that differs). Out flags, optional, are only ever set.
void AccordeGenreNombreAvec(SArbre* noeud, SArbre* autre, bool regle, bool* discorde, bool* change);
// The word agrees with the implied subject of an infinitive or a present
// participle (70 when that corrects it).
void AccordeAvecSujetSousEntendu(SArbre* verbe, SArbre* mot, bool traitsPropres);
// The person and number of a verb whose subject is an amount (of money or
// a measure); `indecis` set when no form decides. Category 422.
void VerifiePersonneSujetVerbe(SArbre* sujet, SArbre* montant, SArbre* verbe, bool& indecis);
// The reciprocal child (function 173) of the node takes the other's gender
// (14 when it changed), then the node and its determiner take the child's.
void AccordeGenreAvecReciproque(SArbre* noeud, SArbre* autre);
// A reciprocal expression (node category 124 or 345) against the
// antecedent of the reflexive pronoun.
void VerifieAccordReciproque(SArbre* pronom, SArbre* noeud, const typCadreNoeud* lien);

// --- Number checks between two nodes.

// A, which must agree, against B (their own numbers with `propres`, else
// the numbers for agreement): an open one takes the other's (with
// propagation; a plural letter salutation before a single first name ends
// singular, 37); of two fixed numbers a variable A takes B's (the flag,
// cleared first, set), «si nécessaire» is explained (29), two fixed words
// are incompatible (31).
void VerifieAccordEnNombre(SArbre* a, SArbre* b, bool propres, bool& change);
// A made masculine singular when it can be one, else the number then the
// gender checks against B.
void VerifieAccordGenreNombre(SArbre* a, SArbre* b, bool& nombreChange, bool& genreChange);
// The number of a numeral (0 when the node is none): digits 0 and 1 and
// «un» singular, others plural, the node settled with propagation (a noun
// of category 76: plural, not settled).
uint8_t AccordeNombreNumeral(SArbre* numeral);
// The plural that the construction requires (the «nous» and «vous» words, a
// plural imperative): imposed silently, or, on a singular «nous» or «vous»
// of lexemes 883 and 1168, settled and explained (27 of the category given).
void ImposePlurielNecessaire(SArbre* noeud, int32_t categorie);

// --- Wrong commas. The commas at the edges of a node are the service
// SignaleSurVirgulesExtremes of ServicesReglesPhrase (the rules answer it:
// with both edges, the left comma gets a copy of the message and extra 0,
// the right one the message and the extra given).

// The detection on the node when its head word is a comma: into list 2 of
// the comma, marked for removal at gravity 2, when it is not the sentence's
// first token; else into list 1 unmarked.
void SignaleSiVirgule(SArbre* noeud, uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                      int32_t categorie, uint8_t extra);
// No commas around a word that goes with a personal pronoun.
void SignaleVirgulesAutourDeMot(SArbre* noeud);
