#pragma once
// The mood of the verb of a complement clause or of a clause that an
// introducer governs, once the sentence is parsed: the mood that the
// governing verb's cooccurrence alert or the introducer's mood trait
// requires is imposed on the verb (so that the correction conjugates it) and
// explained, naming both verbs; the indicative or subjunctive reading still
// ambiguous after the parse is settled without a message.
//
// Every operation accepts null nodes and links: it then does nothing (or
// answers false).

#include <cstdint>

class SArbre;
struct typLien;

// The mood-government mask that the attribute of the node (its child of
// function 45, else 46) gives: 2 (the subjunctive-or-indicative trait)
// without one, or when its head word has trait 2512 or 2513 together with
// one of 2524, 2511, 2509, 2510; 1 (the indicative) with 2512 or 2513
// alone; else 32 (the subjunctive).
uint16_t DonneMasqueModeAttribut(SArbre* noeud);

// The complement clause C of the governing verb G, under the mask of G's
// cooccurrence alert (bit k: lexical trait 2334 + k; bit 10 takes the mask
// from G's attribute and ends the messages with " dans ce contexte.").
void VerifieModeDuVerbeComplement(SArbre* gouverneur, const typLien* lien, SArbre* complement, uint32_t masque);
// The clause K (link L, verb node V) that the introducer I governs under
// its mood trait T (2329, 2333, 2334, 2335, 2336 or 2339; any other is
// ignored); `categorie` is the category of the «demande» detections.
void VerifieModeRequisParIntroducteur(const typLien* lien, SArbre* proposition, SArbre* verbe, SArbre* introducteur,
                                      uint16_t trait, uint16_t categorie, double ignore = 0);
// The verb of the link's node whose reading is still ambiguous between
// indicative and subjunctive or imperative, and between the present and
// another tense, settled without a message.
void RegleModeEtTempsDuVerbe(const typLien* lien, uint8_t ignore = 0);
// The link's verb is in the future; for an infinitive, it follows a
// present indicative of lexeme 104 that has a right child of function 93.
bool EstAuFuturOuInfinitifApresLexie104(const typLien* lien);

// The mood explanations of a cooccurrence alert of the governing verb (the
// node of the alert's link) on its complement `noeud`: the mood that the
// mask requires, then the conditional after an imparfait. The second call
// of an alert, on the governor itself, finds no complement there.
void ExpliqueAccordParticipe(typLien* lien, SArbre* noeud, uint32_t masque, bool second);
