#pragma once
// Free node queries that rules and predicates hand to the searches as
// callbacks, with the code sets and the small mappers of codes they use.

#include <cstdint>

class Mot;
class SArbre;

// The node is at the sentence's start, or a reading ending where it starts
// is a boundary: MotEstFrontiereLarge when `large`, else
// MotEstFrontiereStricte.
bool EstEnDebutOuPrecedeDeFrontiere(SArbre* noeud, bool large);
// A verbal node (SArbre::EstVerbe) whose moods are the infinitive alone.
bool EstVerbalInfinitif(SArbre* noeud);
// Node category 206 on known lexeme 185.
bool EstCategorieArbre206EtLexie185(SArbre* noeud);
// The head word is known lexeme 110 or 185.
bool NoyauEstLexie110Ou185(SArbre* noeud);
// The head word is known lexeme 506 or 356.
bool NoyauEstLexie506Ou356(SArbre* noeud);
// A past participle (205) alone that agrees, feminine or else plural.
bool EstParticipeFemininOuPluriel(SArbre* noeud);
// Known lexeme 185, code 8, without cooccurrence flag 256.
bool NoyauEstLexie185EtCode8SansCooc256(SArbre* noeud, uint16_t code);
// A verb (151) in the indicative or the subjunctive.
bool MotEstVerbeIndicatifOuSubjonctif(const Mot* mot);
// The head word has trait 1335 and the settings tolerate titles left in the
// masculine.
bool NoyauATrait1335SiFeminisationToleree(SArbre* noeud);
// The gendered variant of the semantic trait for the node's gender, or 0
// (see the body).
uint16_t DonneSemantiqueGenree(SArbre* noeud, uint16_t trait);
// A relative pronoun (142, 138, 140) that disagrees with its referent in
// gender, or in number when the referent has an introducer; false without
// a referent, for a coordination, or when the pronoun's head word is
// already linked.
bool AntecedentDiscordant(SArbre* pronom, SArbre* referent);
// Another reading of the head word's span has a proper-noun class
// indicator.
bool AAutreLectureNomPropreClasse(SArbre* noeud);
// First mark word bit 0x4000000; none of the bits 0x18f00000.
bool AMarque4000000(SArbre* noeud);
bool SansMarques18F00000(SArbre* noeud);
// The function is not 45 and the node's cooccurrence flags have bit 4.
bool ATypeCooc4SaufFonction45(SArbre* noeud, uint16_t fonction);
// The same object (a search callback).
bool SontIdentiques(const void* a, const void* b);

// Code sets and mappers.
bool EstCategorieArbre265A269Ou276(int categorie);
bool EstCategorie69_73Ou76(int categorie);
bool EstCategorie76(int categorie);
bool EstCategorieHorsListe10_16_17_152A187(int categorie);
bool EstCode2576Ou2577(int code);
bool EstFonctionDeLaListe51_274(int fonction);
// 52 gives 57, 53 gives 58, 55 gives 64, 56 gives 57, any other 0.
uint16_t DonneFonctionRemplacante(uint16_t fonction);

// A link of a root-to-node tree walk, on the walk's stack during its
// callback: parent link (null at the root), node, function of the node in
// its parent and child-entry flags (0 at the root).
struct MaillonParcours {
    const MaillonParcours* parent;
    SArbre* noeud;
    uint16_t fonction;
    uint16_t drapeaux;
};
// The link's node is an infinitive whose parent has a left child of function
// 187; else the same test on the parent link.
bool InfinitifSousFonction187(const MaillonParcours* maillon);
