#pragma once
// What a verb node still expects from its cooccurrence set (SCoocs): the
// relations awaited and seen, the candidates retained, the waivers of the
// direct object and of the subject, and the check of «falloir» used without
// «le» or «ne». The rule conditions ask ComplementsSatisfaitsNoeud while the
// tree is built; the validation of a finished tree (VerifieComplementsEssentiels)
// calls VerifieCoocsAttendues with `appliquer`, which updates the set.
//
// Names kept from the set: SatisfaitRelation is SCoocs::AjouteRelation,
// SatisfaitRelationSansCondition is SCoocs::AjouteRelationSansNoeud,
// FiltreRetenues is SCoocs::FiltreSatisfaitsParTrait (on the frame's chain
// as links, FiltreRetenuesSelonCadre), ARelationCooc is SArbre::ADrapeauCoocs
// (the seen mask), Mot::EstNiveau1a4 is Mot::ANiveau1A4 and DonneSujetDuVerbe
// is DonneSujetEffectif. NoyauEstLexie338DeterminantSimple is the
// attachment predicates' (engine/rules/rattachement/EpreuvesEnAttente.h).

#include <atomic>
#include <cstdint>

class SArbre;
class SCoocs;
struct typCadreNoeud;

// Some relation of `masque` is awaited by the node's set (false without one).
bool ARelationCoocCandidate(const SArbre* noeud, uint16_t masque);
// The node's set has retained candidates (false without one).
bool ACoocsRetenues(const SArbre* noeud);
// Relation r seen with the code, tested on the subject when one is given,
// else on the node.
void SatisfaitRelationCooc(SCoocs* coocs, int r, uint16_t code, SArbre* sujet, SArbre* noeud);
// Drops the retained candidates whose condition fails for the frame's link
// (all of them without a frame).
void FiltreRetenuesSelonCadre(SCoocs* coocs, const typCadreNoeud* cadre);

// Two switches of the engine settings our settings record does not hold:
// the direct object of a node of category 424 settled on the finished tree
// (0: off) and the mode that settles it through a child of lexeme 266
// (2: on). Both answer 0 unless set (tests).
std::atomic<uint8_t>& ReglageObjetDirectCategorie424();
std::atomic<uint8_t>& ReglageObjetDirectLexie266();

// The expectations of node n of category c (n's own one in the callers but
// one rule condition) under the link function t and frame f (null when
// there is none). Sets *ok when they are met or waived, *refus when the
// construction is ruled out (both start false); with `appliquer`, waived
// relations are marked seen and the falloir check may raise detection 164
// (only under link function 238).
void VerifieCoocsAttendues(SArbre* n, uint16_t c, bool appliquer, uint16_t t, bool* ok, bool* refus,
                           const typCadreNoeud* f);
// The «falloir» message on n (form code 6 of the verb twice).
void SignaleFalloirSansLeNiNe(SArbre* n);

// The subject relation may stay unfilled: awaited, and an impératif,
// infinitif or participe présent, or one of the constructions without a
// subject.
bool SujetPeutManquer(SArbre* n);
// Whether a verb's expectations are met or may be waived, without changing
// its set; true for a node without a set.
bool ComplementsSatisfaits(SArbre* n, uint16_t c);
bool ComplementsSatisfaitsNoeud(SArbre* n);
// Whether a missing essential complement of n is worth a message (n's own
// weight above 86, the direct object or falloir's relation 8 awaited, and
// none of the exclusions).
bool ComplementManquantASignaler(SArbre* n, const typCadreNoeud* f);

// The frame's link is function 74 or 76 under a word of lexeme 285 or 767
// whose node category or secondary category is 283 or 284.
bool LienVersLexie285Ou767(const typCadreNoeud* f);
// An impersonal expression («il faut», «il y a», «il s’agit»): n is a verb
// read in a mood with a subject (not an imperative, infinitive or present
// participle) whose infinitive is a row of the impersonal expressions
// (donnees/expressions-impersonnelles.table), with the row's pronoun as a
// child when the row names one, and whose subject child is «il» masculine
// singular (lexeme 200). Strict, the subject must be there (the finished
// tree, whose verb is then kept in the third person singular); otherwise a
// verb without a subject yet passes (the tree being built, the subject may
// attach later). Then its subject relation needs no subject designating
// someone, and its missing complements are not held against it.
bool EstExpressionImpersonnelle(SArbre* n, bool strict);
// The verbs whose subject the constructions without one leave out, each a
// verb node in a finite mood (mood bits 1, 2, 4): «falloir» (lexeme 191:
// «faut que tu viennes»); «valoir» (350) with «mieux» (826) under function
// 52 («mieux vaut partir»); «importer» (741) with a left child of function
// 52 («peu importe»; a and b unread, 0 in the only caller).
bool NoyauEstLexie191Verbal(SArbre* n);
bool NoyauEstLexie350Fils52Lexie826(SArbre* n);
bool NoyauEstLexie741Fils52(SArbre* n, int a, int b);
// A verb whose impersonal subject is left out at the head of its clause
// (donnees/verbes-sujet-omis.table: «Reste que…», «Suffit de…», «Paraît
// que…», «N’empêche que…»): a verb node read only in the indicative, in the
// present, third person singular, without a subject child, with no left
// child but «ne» (function 187). `strict` is unread: the row holds on the
// tree being built and on the finished one alike. «Il reste trois
// fichiers.» keeps its subject; «Restent les questions.» is plural.
bool SujetOmisSelonReglages(SArbre* n, bool strict);
// An infinitive of frame f (its node, asked once it is known to be one)
// whose missing complements its link supplies, so that none is reported
// nor lowers the tree: an infinitive introduced by «à» that completes a
// noun or an adjective («une machine à laver», «facile à lire»), or that
// is linked to a verb after the verb's adjective attribute or noun object
// («ce texte est facile à lire», «il a du travail à faire»): what is to be
// washed, read or done is the noun or the subject. False without a frame,
// without a parent or for an infinitive not introduced by «à» («il aime
// lire» is the verb's own construction).
bool EstInfinitifDeCadreAdmis(const typCadreNoeud* f);
// The analyser's complete mode: named and not given (the analyser has one
// mode, no flag of it is read), it answers false.
bool AnalyseurModeComplet();
// A node of «faire» (lexeme 189) whose indirect object (function 78) is
// determined (a determiner child or the determiner flag: «faire … aux
// enfants»): its «à» + infinitive group is not given its direct object by
// the frame, and an indefinite pronoun (129) on its right is not attached
// to it. False for any other verb or without that complement («faire peur
// à quelqu'un» has no determiner).
bool NoyauEstLexie189Fils78Determine(SArbre* n);
// Lexeme 613 or 820 with person bit 1, number bit 2, mood bit 8 and every
// child of function 239.
bool NoyauEstLexie613Ou820Accorde(SArbre* n);
// The subject test of an attribute: with mark 0x2 on the verb, a subject of
// lexeme 200, masculine singular, with a singular verb; the fixed subject
// test is not given (fails); then semantic sense 1466 or trait 1201 (weight
// 75 with `appliquer`); else false when strict, weight 60 otherwise.
bool SujetCompatibleAvecAttribut(SArbre* sujet, SArbre* verbe, bool strict, bool appliquer);
