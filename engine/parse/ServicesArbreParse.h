#pragma once
// Services of the parse trees that the lexical stage, the analyser and the
// sentence passes call. Until the parse-tree node and its passes exist they
// give the neutral answers (no node, false, 0, no change), so that their
// callers can be built and tested first; each answer says what it will become.

#include <cstdint>

class Coordonnant;
namespace bdx {
class TamponMemoire;
}
class Mot;
class Liste;
struct MaillonParcours;
struct RegleBinaire;
class SArbre;
class SCoocs;
class Tas;
struct typCadreNoeud;
struct typLien;

// The complement that the trait conditions of the frame's node designate
// (none yet: the conditions that would give its code are not read here).
SArbre* DonneComplementCondition(const typCadreNoeud* cadre);
// (The clause's auxiliary child of category 206 on known lexeme 185 is
// SArbre::DonneAuxiliaire206Lexie185, formerly DonneAuxiliaireEllipse.)
// Post-processing of a new leaf (the installed entry, nothing without one);
// answers the leaf to file (the leaf itself).
SArbre* TraiteNouvelleFeuille(SArbre* feuille, Tas* tas);
// The node is a verbal clause that calls for an implicit pronoun subject
// (the installed entry; false without one).
bool DemandeSujetImplicite(const SArbre* noeud);
// Builder of the rules of function 13 (files its own nodes).
void ConstruitFonction13(SArbre* noyau, SArbre* dependant, const RegleBinaire* regle, Tas* tas, int coteEllipse);
// (The tense bits of a verbal node are SArbre::DonneTemps, formerly
// DonneTempsVerbe.)
// Lowers the candidate weight for the differences between the two nodes;
// false refuses (never, until then).
bool PondereParallelisme(const SArbre* aligne, const SArbre* modele, int fonction);
// A node may stand for a child of the first conjunct.
bool PeutRemplacerFils(const SArbre* modele, const SArbre* candidat, const SArbre* proposition, int fonction);
// Lowers the candidate weight when person or number differ; always true.
// `partiel` is the completion's partial result.
bool PondereAccordSujetEllipse(const SArbre* noeud, const Coordonnant* coordination, void* partiel);
// The subject and auxiliary tests of ellipsis mode.
bool VerifieSujetEllipse(const SArbre* noeud, const Coordonnant* coordination, void* partiel);
bool VerifieAuxiliaireEllipse(const SArbre* noeud, const Coordonnant* coordination, void* partiel,
                              const SArbre* proposition);
// The linguistic tests above and two more of the completion of gapped
// coordinations, as the grammar installs them; a test left null keeps its
// neutral answer. Installing is atomic; the record must outlive its use.
struct TestsEllipse {
    bool (*peutRemplacerFils)(const SArbre* modele, const SArbre* candidat, const SArbre* proposition,
                              int fonction) = nullptr;
    bool (*pondereParallelisme)(const SArbre* aligne, const SArbre* modele, int fonction) = nullptr;
    bool (*pondereAccordSujetEllipse)(const SArbre* noeud, const Coordonnant* coordination, void* partiel) = nullptr;
    bool (*verifieSujetEllipse)(const SArbre* noeud, const Coordonnant* coordination, void* partiel) = nullptr;
    bool (*verifieAuxiliaireEllipse)(const SArbre* noeud, const Coordonnant* coordination, void* partiel,
                                     const SArbre* proposition) = nullptr;
    bool (*verifieSujetCoordination)(const SArbre* proposition, const SArbre* sujet) = nullptr;
    bool (*verifieFilsCoordination)(const SArbre* noeud, const SArbre* proposition) = nullptr;
    // A right child of the first conjunct that a coordination of commas
    // admits in a completion (neutral: every one).
    bool (*filsDroitAdmisEllipse)(SArbre* fils) = nullptr;
    // A left child whose head word passes is attached by the pair step's
    // completion without a required function (neutral: none passes).
    bool (*motLibreEllipse)(const Mot* mot) = nullptr;
};
void InstalleTestsEllipse(const TestsEllipse* tests);
// The installed tests (a neutral record when none).
const TestsEllipse& DonneTestsEllipse();
bool FilsDroitAdmisEllipse(SArbre* fils);
bool MotLibreEllipse(const Mot* mot);
// The last word of a gapped conjunct: a head word of known lexeme 108, 874
// or 876.
bool EstMotFinEllipse(SArbre* noeud);
// The node categories of wrapped segments.
bool EstCategorieEmballee(int categorie);
// The subject and child tests of the completion of elliptic conjuncts.
bool VerifieSujetCoordination(const SArbre* proposition, const SArbre* sujet);
bool VerifieFilsCoordination(const SArbre* noeud, const SArbre* proposition);
// The two first mark words hold an incompatible pair of marks; false when
// either is 0. The pairs: a 1 with b 2; a 2 with b 1 or 4; a 4 with b 2 or
// 8; a 8 with b 4; 0x20 with 0x40, 0x4000 with 0x1000 and 0x10000 with
// 0x800 either way; a 0x2000 with b 0x1000 (that way only).
bool SontMarquesIncompatibles(std::uint64_t a, std::uint64_t b);
// A conjunct that counts as one item for the number of a coordination: a
// node of category class 583 whose cardinal value (SArbre::DonneValeurCardinal,
// formerly DonneQuantite) is at most 1, or a head word of known lexeme 348 in
// the singular.
bool EstCoordonneSingulier(SArbre* noeud);
// The antecedent collection step for one node: the installed entry of the
// sentence passes (PassesPhrase::recenseAntecedent) with `cellule`, the
// sentence cell being analysed (a CellulePhrase, or null); nothing without
// one, without a frame or without a list.
void RecenseAnaphoresNoeud(const typCadreNoeud* cadre, Liste* liste, void* cellule);
// A distributive coordination of that kind (8 or 256).
bool EstCoordinationDistributive(const Coordonnant* coordination, int sorte);
// A coordination of determiners of that kind (8 or 4).
bool EstCoordinationDeDeterminants(const Coordonnant* coordination, int sorte);

// The node hooks that the grammar predicates answer, as they install them;
// an entry left null keeps its hook's neutral answer (false, no bits, no
// change). Installing is atomic; the record must outlive its use.
struct ServicesArbreParse {
    bool (*estCoordinationDistributive)(const Coordonnant* coordination, int sorte) = nullptr;
    bool (*estCoordinationDeDeterminants)(const Coordonnant* coordination, int sorte) = nullptr;
    std::uint64_t (*donneMarquesRetenuesNoeud)(SArbre* noeud) = nullptr;
    void (*initialiseCoocsFeuille)(SArbre* feuille) = nullptr;
    void (*noteAuxiliaireCoocs)(SArbre* noeud, SArbre* auxiliaire, bool copie, Tas* tas) = nullptr;
    void (*prepareMarquesSelonNoyau)(SArbre* tete, SArbre* dependant, std::uint16_t fonction) = nullptr;
    void (*prepareMarquesSelonDependant)(SArbre* dependant, SArbre* tete, std::uint16_t fonction) = nullptr;
    void (*ajusteCoocsSelonMarques)(SArbre* noeud, std::uint64_t marques, std::uint64_t marquesEtat, bool copie,
                                    Tas* tas, bool dependantAvant) = nullptr;
    // The work on a new leaf once it is in the chart (the copies it files,
    // the changes to the leaf itself); the leaf is filed as it stands.
    void (*traiteNouvelleFeuille)(SArbre* feuille, Tas* tas) = nullptr;
    // Whether an inserted node gets the analyser's implicit subject.
    bool (*demandeSujetImplicite)(const SArbre* noeud) = nullptr;
};
void InstalleServicesArbreParse(const ServicesArbreParse* services);
// The installed record (a neutral one when none).
const ServicesArbreParse& DonneServicesArbreParse();

// ---- Services of the node builders until their own stages exist. ----
// The function flag table's bit 0x0008: the function's rules are tried first
// and its attachments take part in the combination test.
bool EstFonctionCombinable(uint16_t fonction);
// The combination test of a dependant's word with its head under the rule:
// category pair, relation code, relation test and the word-level check;
// `secondaire` gets the check's output flag.
bool VerifieCombinaisonMots(SArbre* tete, SArbre* dependant, const RegleBinaire* regle, bool* secondaire);
// The function flag table of the binary rules, indexed by function (bit
// 0x0004: a dependant of that function under a coordination is handed to
// the walk's callback once, for the whole). Without a table every function
// has the flags 0.
struct TableDrapeauxFonctions {
    const std::uint16_t* drapeaux;
    int nombre;
};
std::uint16_t DonneDrapeauxFonction(std::uint16_t fonction);
// The installed table (null: none), for a loop that asks many functions'
// flags of the same table.
const TableDrapeauxFonctions* DonneTableDrapeauxFonctions();
// A function's flags in a table (null, empty or too short: 0), as
// DonneDrapeauxFonction answers with that table installed.
inline std::uint16_t DrapeauxFonctionDansTable(const TableDrapeauxFonctions* table, std::uint16_t fonction)
{
    if (table == nullptr || table->drapeaux == nullptr || fonction >= table->nombre) return 0;
    return table->drapeaux[fonction];
}
// Installs the table (null: none); the table must outlive its use;
// installing is atomic.
void InstalleDrapeauxFonctions(const TableDrapeauxFonctions* table);
// The 16-bit allowed-kinds word of a cooccurrence set (the relations it
// still awaits), and the two kind operations of the conjunct check: mark
// kinds satisfied (their candidates complete once all their kinds are), keep
// only the candidates whose kinds are allowed or satisfied. Null: 0, no
// change.
std::uint16_t DonneSortesPermisesCoocs(const SCoocs* coocs);
void MarqueSortesSatisfaitesCoocs(SCoocs* coocs, std::uint16_t sortes);
void RestreintSortesCoocs(SCoocs* coocs, std::uint16_t sortes);
// Pending marks of an attachment, from the head side and the dependant side
// (the candidate's words to add, to remove and not to inherit; nothing
// until installed).
void PrepareMarquesSelonNoyau(SArbre* tete, SArbre* dependant, std::uint16_t fonction);
void PrepareMarquesSelonDependant(SArbre* dependant, SArbre* tete, std::uint16_t fonction);
// Narrows a verbal node's cooccurrence set after it received new marks
// (`copie`: the set is already the node's own; nothing until installed).
void AjusteCoocsSelonMarques(SArbre* noeud, std::uint64_t marques, std::uint64_t marquesEtat, bool copie, Tas* tas,
                             bool dependantAvant);
// The mark bits a dependant keeps instead of passing them up.
std::uint64_t DonneMarquesRetenuesNoeud(SArbre* noeud);
// The first state of a new leaf's cooccurrence set.
void InitialiseCoocsFeuille(SArbre* feuille);
// An auxiliary's effect on the new node's cooccurrence set.
void NoteAuxiliaireCoocs(SArbre* noeud, SArbre* auxiliaire, bool copie, Tas* tas);
// The head word agrees with the combination records of the current analyser.
bool NoyauAdmisParCombinaisonsAnalyseur(SArbre* noeud);
// The left-children test of the grammar predicates, and whether it admits
// right children of function 41.
bool AdmetFilsGauchesNoeud(SArbre* noeud);
bool AdmetFonction41Noeud(SArbre* noeud);
// The head word's evaluation of its reading in the node under construction
// (Mot::EvalueLecture), which may lower the factor (out of 128); false
// refuses. A node without a head word holds.
bool PrepareMessagesNoeud(SArbre* noeud, std::uint8_t* facteur);
// The word test of a node's words for a code.
bool TesteMotPourCode(SArbre* noeud, Mot* mot, std::uint16_t code);
// The explanation test of a child; on acceptance `nouveauCode` gets the code
// to go on with.
bool TesteExplicationFils(SArbre* noeud, SArbre* fils, std::uint16_t fonction, std::uint16_t code, std::uint8_t drapeau,
                          bool marque, std::intptr_t donnee, std::intptr_t valeur, std::uint16_t* nouveauCode);
// The child test at which CompteFilsGauches stops.
bool ArreteCompteFilsGauches(SArbre* fils);
// The per-child explanation of a node.
void DecritFilsNoeud(bdx::TamponMemoire* tampon, SArbre* fils, std::uint16_t fonction, bool marque,
                     std::intptr_t valeurs, void* contexte);
// The description of the link's node's syntactic function attached to its
// head word (the node, its link, the pool that receives the text): the
// installed entry, nothing without one.
void DecritFonctionNoeud(SArbre* noeud, const typLien* lien, Tas* tas);
// The diagnostics install the entry once for the process; atomic.
using DescripteurFonctionNoeud = void (*)(SArbre* noeud, const typLien* lien, Tas* tas);
void InstalleDescripteurFonctionNoeud(DescripteurFonctionNoeud descripteur);
// The head word's own test of a lone head.
bool AdmetNoyauSeulMot(Mot* mot);
// The clause-start test of a word's category.
bool EstCategorieDebutProposition(std::uint16_t categorie);
// The word tagger of the lighter review walk (EvalueConditionsMots): the
// semantic tagger in test mode on the frame's node, its answers added to the
// ValeursSemantiques record `valeurs` (ExamenSpans; null: nothing).
void EtiquetteMotInspection(const typCadreNoeud* cadre, void* valeurs);

// ---- Tests of the cooccurrence re-attachments and the search for an
// existing combination (neutral until the grammar predicates install theirs:
// every re-attachment allowed, nothing skipped, no alternative function, the
// edge search goes down the right edge, the comparison holds). ----
// A child hung under `fonction` may be re-attached (to `autre` when given).
bool PeutRattacherFils(SArbre* fils, std::uint16_t fonction, SArbre* autre);
// The node's pair test for a right child's function, and the child test:
// either holding skips the child.
bool EcarteRattachementPaire(SArbre* noeud, std::uint16_t fonction);
bool EcarteRattachementFils(SArbre* fils);
// The function that replaces one a re-attached child may not keep (0: none).
std::uint16_t DonneFonctionAlternative(std::uint16_t fonction);
// Preparation of the candidate before a right child of `noeud` is re-attached.
void PrepareRattachement(SArbre* noeud, SArbre* fils);
// Whether the search for an existing combination goes on below a right-edge
// child.
bool ContinueSurBord(SArbre* fils, std::uint16_t fonction, const RegleBinaire* regle);
// The extra comparison of a left-side existing combination.
bool CompareCombinaisonGauche(SArbre* noeud, std::uint16_t valeur, SArbre* autre);
// The cooccurrence relation index of a child's function (15: the function
// narrows no set): DonneIndiceDeFonction, the reverse of the relation table.
std::uint16_t DonneRelationCoocDeFonction(std::uint16_t fonction);
// The marks a recognised relation kind adds to the new node's first mark
// word (DonneMarquesRelationCooc): 0x40 for relation 0, 0x1 for 1 and 10,
// 0x4 for 5, 0x50 for 8, 0 for any other or an index outside 0-15.
std::uint64_t DonneMarquesDeRelation(int sorte);

// ---- The conditions stored with dictionary entries, evaluated for a link
// of a tree walk: two evaluators that, given no output list, answer whether
// the condition holds for the link's node; given one, they also file what
// the condition designates there. Neither exists yet: both answer false and
// file nothing, whatever the link. ----
bool EvalueConditionLexicaleA(const MaillonParcours* maillon, Liste* sortie);
bool EvalueConditionLexicaleB(const MaillonParcours* maillon, Liste* sortie);
