#pragma once
// The moods and tenses that constructions require of their verbs, shared by
// the mood checks of clauses: imposing the indicative, the subjunctive or
// the future (with their remarks), the remarks on «eut/eût» (passé antérieur
// or conditionnel passé, with or without the circumflex), the conditional
// required after an imparfait, and the predicates that recognise the
// constructions.
//
// Mood masks are those of SArbre::DonneModes (1 indicatif, 2 subjonctif,
// 4 conditionnel, 8 impératif, 16 infinitif, 32 and 64 the participles),
// tense codes those of SArbre::DonneTemps (1 présent, 2 imparfait, 4 futur,
// 8 passé simple; 16-128 for compound forms). A null node, word or link
// makes every test false and every builder do nothing.

#include <cstdint>

class Mot;
class SArbre;
struct typLien;

// The future imposed on the verb (mood 1, tense 4) unless its tense is
// already the future, with its remark: an error (avecErreur) or a question.
void ImposeFutur(SArbre* verbe, bool avecErreur);
// On the auxiliary: «eut fini» is a passé antérieur, or a conditionnel passé
// that takes the circumflex when «avait fini» («aurait fini» with
// `conditionnel`) may replace it.
void SignalePasseAnterieurOuConditionnel(SArbre* verbe, SArbre* auxiliaire, bool conditionnel);
// On the auxiliary: «eût» is right when the verb is a conditionnel passé.
void SignaleAccentCirconflexeConditionnel(SArbre* verbe, SArbre* auxiliaire, bool conditionnel);
// A future (in `autre`) after an imparfait (in `noeud`) becomes a
// conditional, with its remark.
void SignaleConditionnelApresImparfait(SArbre* noeud, const typLien* lien, SArbre* autre);

// The indicative imposed unless the mood is already 1, 4 or 16; `change` is
// set when the mood lacked the indicative (and otherwise left alone).
void ImposeIndicatif(SArbre* noeud, bool& change);
// The subjunctive imposed unless the mood is already 2; `change` is set when
// the mood lacked the subjunctive (and otherwise left alone).
void ImposeSubjonctif(SArbre* noeud, bool& change);
// An infinitive whose chain of infinitive links (functions whose flag word
// has bit 2, other than 270) reaches a node carrying a bit of `masque`.
bool ChaineInfinitiveAIndicateurs(uint64_t masque, const typLien* lien);
// The context of a governing verb: negative (node flag 0x100, or through
// its infinitive chain), interrogative (0x1000, the same), and imperative
// (mood 8: `imperatif` is set, and otherwise left alone).
void LitMarquesSubordonnee(SArbre* noeud, const typLien* lien, bool& negatif, bool& interrogatif, bool& imperatif);
// An imparfait without an auxiliary under the governor: the analysis
// weight lowered to 35 percent; true then.
bool AbaissePoidsImparfaitSansAuxiliaire(SArbre* gouverneur, SArbre* noeud, const typLien* lien);
bool EstPasseSimplePersonne4Lexie110(SArbre* noeud, SArbre* verbe);
bool EstConstructionLexie320(SArbre* noeud, bool b);
bool EstLexie1166AuxiliaireAuFutur(SArbre* noeud, bool b);
bool EstPropositionLexie976Ou284(SArbre* noeud);
bool EstLexie189AvantLexie715(SArbre* noeud, SArbre* autre);

// Callbacks of the node and word searches.
bool NoeudEstVerbeAuConditionnel(SArbre* noeud);
bool NoeudEstInfinitifOuCategorie469(SArbre* noeud);
bool MotEstLexie110AuSubjonctif(const Mot* mot);

// The weight of the node at the top of the link chain multiplied by the
// percentage (the node itself without a link).
void PondereRacineDuLien(SArbre* noeud, const typLien* lien, int pourcentage);
// The infinitive of the node's head verb, from the analysis pool; empty
// when there is none.
const char* InfinitifDuNoyau(SArbre* noeud);
