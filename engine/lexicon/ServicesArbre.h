#pragma once
// What the cooccurrence conditions ask of the parse tree, the analyser, the
// grammar predicates, the rule base and the diagnostics, which all live in
// layers above the lexicon. Parse nodes (SArbre), words (Mot), analyser cells
// (typLien) and message contexts (typContexte) stay opaque here: the layer
// that owns them implements these services as a thin adapter and installs
// it. Without an installed service every node test answers "no".
//
// - ServicesArbre: the parse-tree nodes and the current analyser;
// - ServicesMots: the queries on a node's head word;
// - ServicesReglesArbre: the boolean tests of the grammar predicates and the
//   rule base that the condition codes call;
// - ServicesRemarques: the usage remarks and the detections' texts.

#include <cstdint>

#include "engine/lexicon/PoidsCond.h"

class Dico;
class LstCondCooc;
class Mot;
class SArbre;
class typContexte;
struct typLien;

class ServicesArbre {
public:
    virtual ~ServicesArbre() = default;

    // Node fields.
    virtual int DonneCategorie(const SArbre* n) const = 0;  // low 10 bits
    virtual int DonneCategorieSecondaire(const SArbre* /*n*/) const { return 0; }
    virtual int DonneDebut(const SArbre* n) const = 0;  // span, in tokens
    virtual int DonneFin(const SArbre* n) const = 0;
    // Marks 0x02, 0x04, 0x08 and 0x10 of the flag word, its flags 0x800,
    // 0x1000 and 0x4000, and its bit 42 (read by the semantic test of trait
    // 1511).
    virtual bool ADrapeau(const SArbre* n, uint64_t drapeau) const = 0;
    virtual void MetsDrapeau(SArbre* n, uint64_t drapeau) = 0;
    // The flags of the second flag byte (0x04).
    virtual bool ADrapeauOctet2(const SArbre* n, uint8_t drapeau) const = 0;
    // The compound-form flag (0x08 of the flag byte).
    virtual bool EstFormeComposee(const SArbre* n) const = 0;
    virtual uint8_t DonnePoids(const SArbre* n) const = 0;
    virtual Mot* DonneNoyau(const SArbre* n) const = 0;

    // Children.
    virtual SArbre* DonneFilsDeFonction(const SArbre* n, int fonction) const = 0;
    virtual SArbre* DonneFilsDroitDeFonction(const SArbre* n, int fonction) const = 0;
    virtual SArbre* DonneFilsGaucheDeFonction(const SArbre* n, int fonction) const = 0;
    virtual SArbre* DonneIntroducteur(const SArbre* n) const = 0;
    virtual SArbre* DonneAuxiliaire(const SArbre* n) const = 0;
    // Whether the child entry that holds `fils` has its mark bit.
    virtual bool FilsEstMarque(const SArbre* n, const SArbre* fils) const = 0;
    virtual bool AUnFilsMarque(const SArbre* n) const = 0;
    // Some unskipped child satisfies the test.
    virtual bool UnFilsSatisfait(const SArbre* n, bool (*predicat)(const SArbre*)) const = 0;
    // The test applied to the leftmost descendant.
    virtual bool PremierNoeudSatisfait(const SArbre* n, bool (*predicat)(const SArbre*)) const = 0;
    // Every child (right, left children) bears one of the `nb` functions;
    // `trouve` gets the first child bearing the first one.
    virtual bool FonctionsFilsParmi(const SArbre* n, SArbre** trouve, int nb, const int* fonctions) const = 0;
    virtual bool FonctionsFilsDroitsParmi(const SArbre* n, SArbre** trouve, int nb, const int* fonctions) const = 0;
    virtual bool FonctionsFilsGauchesParmi(const SArbre* n, SArbre** trouve, int nb, const int* fonctions) const = 0;
    // The unskipped children's weight bytes, for the alerts' usefulness test.
    virtual bool UnFilsDePoids(const SArbre* n, uint8_t poids) const = 0;

    // Masks and tests.
    virtual int DonneModes(const SArbre* n) const = 0;
    virtual int DonneNombre(const SArbre* n) const = 0;
    // Persons and numbers of the node: 0x01, 0x02, 0x04 singular 1st to 3rd
    // person, 0x08, 0x10, 0x20 plural.
    virtual int DonnePersonnes(const SArbre* n) const = 0;
    virtual int DonneGenre(const SArbre* n) const = 0;
    virtual int DonneNombreLexical(const SArbre* n) const = 0;  // 1, 2 or 3
    virtual bool EstVerbe(const SArbre* n) const = 0;
    virtual bool EstCoordonnant(const SArbre* /*n*/) const { return false; }
    virtual bool EstNombreVariable(const SArbre* n) const = 0;
    virtual bool TestePosition(const SArbre* n, int argument) const = 0;
    virtual bool TestePositionAutre(const SArbre* n, int argument) const = 0;
    // The node's own test 93.
    virtual bool TesteNoeud93(const SArbre* n, int argument) const = 0;
    // The other node's head starts at or after the end of this node's head.
    virtual bool Precede(const SArbre* n, const SArbre* autre) const = 0;

    // Agreement and detections.
    virtual void AccordeEnNombre(SArbre* n, int nombre) = 0;
    virtual void AccordeEnGenre(SArbre* n, int genre) = 0;
    virtual void SignaleDetection(SArbre* n, int type, int gravite, int numero, typContexte* contexte, int categorie,
                                  int drapeaux, int extra) = 0;

    // The node's condition evaluation: plain nodes run the list's own
    // evaluation (EvalueConditionsNoeud); coordination nodes run it on each
    // conjunct and combine the weights.
    virtual bool EvalueConditions(SArbre* n, const LstCondCooc& liste, SArbre* autre, typLien* cellule, uint8_t* arret,
                                  int relation, PoidsCond* poids);
    // The node's own test of codes 2374 to 2485 (TesteCodeCoocNoeud for a
    // plain node). `sousListe` is cleared when the condition's sub-list is
    // not to be evaluated, `continuer` when the evaluation of the list ends
    // after this condition; `trouve` gets the child that a test found.
    virtual bool TesteCodeCooc(SArbre* n, SArbre* autre, typLien* cellule, uint16_t code, int mode, uint8_t* sousListe,
                               uint8_t* continuer, SArbre** trouve, PoidsCond* poids);
    // SCoocs::ACooccurrence of the node's candidate set; false without one.
    virtual bool ACooccurrence(const SArbre* /*n*/, int /*relation*/, uint16_t /*code*/, int /*lequel*/, bool /*exact*/,
                               bool /*sousRecherche*/) const
    {
        return false;
    }

    // The current analyser of the calling thread.
    virtual uint8_t DonnePoidsCandidat() const = 0;
    virtual void MetsPoidsCandidat(uint8_t poids) = 0;
    virtual void AjouteDrapeauAnalyseur(uint32_t drapeau) = 0;  // 0x800, 0x10000
    virtual int DonneCategorieAnalyseur() const = 0;
    virtual uint8_t DonneOctetAnalyseur() const = 0;  // read by code 2627
    // The cooccurrence flag byte: set when a selection code chose an
    // alternative; Rattache saves and restores it.
    virtual uint8_t DonneOctetCooc() const = 0;
    virtual void MetsOctetCooc(uint8_t valeur) = 0;
    // Scales the weight byte of the node of the cell chain's last frame.
    virtual void AppliquePourcentagePoidsDernierNoeud(SArbre* n, typLien* cellule, int pourcentage) = 0;

    // The analyser's cell chain.
    virtual SArbre* DonneNoeudDeCellule(const typLien* cellule) const = 0;
    // The count-th dependant of `tete` for `relation` (may change it).
    virtual SArbre* DonneDependantDeRelation(SArbre* tete, int* relation, typLien* cellule, int nombre, int mode) = 0;
    virtual SArbre* DonneNoeudDeCode(Mot* noyau, uint16_t code, typLien* cellule) = 0;
    virtual SArbre* DonneNoeudDAccord(SArbre* n, SArbre* tete, typLien* cellule, uint32_t valeur) = 0;
    // The possessor of the possessive determiner `determinant` of N, found
    // through the cell (`option`: the condition's bit 0x100), or null.
    virtual SArbre* DonnePossesseur(SArbre* determinant, SArbre* n, typLien* cellule, bool option) = 0;
    // Gives the node's head word its reading of the known lexeme `connue`,
    // of the category.
    virtual void ChangeLectureNoyau(SArbre* n, int connue, int categorie) = 0;
};

class ServicesMots {
public:
    virtual ~ServicesMots() = default;
    // Whether the word is the known lexeme `connue` (codes of the known-lexeme
    // table).
    virtual bool EstLexie(const Mot* mot, int connue) const = 0;
    virtual int32_t DonneNoLexie(const Mot* mot) const = 0;
    virtual int DonneCategorie(const Mot* mot) const = 0;
    virtual bool ATrait(const Mot* mot, int trait) const = 0;
    virtual bool ATraitSemantique(const Mot* mot, int trait, int argument) const = 0;
    virtual bool AValeurUnAQuatre(const Mot* mot) const = 0;
    virtual bool ADrapeau4(const Mot* mot) const = 0;
    virtual bool ALexieVerbeMarquee(const Mot* mot) const = 0;
    virtual bool TesteDansAnalex(const Mot* mot, int code) const = 0;
    virtual bool CommenceParMajuscule(const Mot* mot) const = 0;
    virtual bool EstPronomAccordable(const Mot* mot) const = 0;
    // Mot::ACooccurrenceAvec: the verb's dependant list holds the other word.
    virtual bool ACooccurrenceAvec(const Mot* mot, const Mot* autre, int type) const = 0;
    // Another reading of the word of the category; null when none.
    virtual Mot* DonneAutreLecture(const Mot* mot, int categorie) const = 0;
    // The possessors that a possessive determiner designates: bits 0x01,
    // 0x02, 0x04 one possessor of the 1st, 2nd, 3rd person; 0x08, 0x10,
    // 0x20 several possessors of those persons (0: not a possessive).
    virtual int DonnePersonnesPossesseur(const Mot* mot) const = 0;
};

// The boolean tests of the grammar predicates (named after their services),
// the rule base's weighting and classes, and the quantity-group analysis.
enum class TestArbre : uint8_t {
    VerbeLexie741AvecFils52Lexie272Ou301,  // (N, a, b): a and b as bits 1 and 2 of the argument
    SujetOuImperatifAccepte,               // (O, N)
    SujetOuImperatifAccepteAutre,          // (O, N)
    TesteInfinitifA,
    TesteInfinitifB,
    TesteInfinitifC,
    TesteNoeudAvecPoidsGarde,  // (N, keep)
    TesteComposeAccorde,
    TesteFonction21_35_41,  // (O, N, cat)
    TesteClasses635Ou637,   // (N, O, 1)
    TesteNoeudCategories328_391_437,
    TesteNoeudNominal,
    TesteCategorieNominale,
    IntroducteurEtFils229,
    NoyauLexie200Masculin,
    TesteNoeudCompose7772,
    NoyauEstLexie115Ou118Ou119,
    NoyauEstLexie154Ou285,
    NoyauEstLexie154Ou285Ou1056,
    NoyauEstLexie189Ou1027,
    NoyauEstLexie673Ou803,
    NoyauATrait1069HorsSemantique1641Et1668,
    NoyauATrait1069DeValeurAutreQue128,
    NoyauATrait1072EtValeur218Egale32,
    DeterminantPeutEtrePluriel,
    DeterminantSingulierTrait1066,
    EstNomPropreDeLieu,
    NoeudPlurielOuTrait1069,
    TesteNoeud9428,
    AFilsDroit125,
    AnalyseGroupeDeQuantite,  // (N, other node, bits): success with its first out flag (bit 2: its third)
    TesteTraits2509A2512,     // on the children of N
    TesteTraits1511_1645_10191,
    TesteModesParticipe,  // (N, value)
    GroupeOuvertParArticleContracte,
};

class ServicesReglesArbre {
public:
    virtual ~ServicesReglesArbre() = default;
    virtual bool Teste(TestArbre test, SArbre* n, SArbre* autre, int argument) = 0;
    // Whether Teste(test, ...) answers false whatever its nodes and
    // argument, reading and writing nothing (a test that is named, its steps
    // not given). False when it may answer otherwise.
    virtual bool RefuseToujours(TestArbre /*test*/) const { return false; }
    // The quantified node of DonneNoeudQuantifie (O, N), or null.
    virtual SArbre* DonneNoeudQuantifie(SArbre* o, SArbre* n) = 0;
    // The node satisfies the condition code `trait` (relaxed, without a
    // walk link); the cell's node satisfies it within the cell's walk chain
    // (strict). False for no node or no cell.
    virtual bool TraitVerifiePourNoeud(SArbre* n, int trait) = 0;
    virtual bool TraitVerifiePourCellule(const typLien* cellule, int trait) = 0;
    // The semantic complement of N, or null.
    virtual SArbre* DonneComplementSemantique(SArbre* n) = 0;
    // Scales the current analyser's candidate weight byte by the percentage.
    virtual void PondereCandidat(int pourcentage) = 0;
    virtual bool EstCategorieDeClasse(int categorie, int classe) const = 0;
    // TesteModesSelon of the rule base: ALaPersonne, whether the node's
    // person mask has the bit of the person given.
    virtual bool TesteModesSelon(uint32_t valeur, const SArbre* n) const = 0;
    // The attachment predicate keyed by the dependant's category; false
    // refuses the attachment.
    virtual bool PredicatRattachement(int relation, SArbre* dependant, SArbre* tete) = 0;
    // The attachment table: for an attachment category and a choice (0 or
    // 1), a predicate on (head, dependant, relation), or null when the table
    // has none there.
    using PredicatTableRattachement = bool (*)(SArbre* tete, SArbre* dependant, int relation);
    virtual PredicatTableRattachement DonnePredicatTableRattachement(int categorie, int choix) const = 0;
};

class ServicesRemarques {
public:
    virtual ~ServicesRemarques() = default;
    virtual bool RemarqueDUsageEstASignalerSelon(uint16_t remarque, bool drapeau, typLien* cellule) = 0;
    // Raises the remark whose text the owner's second trie level gives for
    // (remarque, texte) on the head word of the cell's node; `argument` goes
    // on to the text builder.
    virtual void SignaleRemarqueDUsage(Dico* proprietaire, typLien* cellule, uint16_t remarque, uint32_t texte,
                                       bool drapeau, int argument) = 0;
    // Message contexts of the detections.
    virtual typContexte* CreeContexte() = 0;
    virtual void DetruisContexte(typContexte* contexte) = 0;
    virtual void AjouteTexte(typContexte* contexte, const char* texte) = 0;  // Mac Roman, NUL-ended
    virtual void AjouteMot(typContexte* contexte, const SArbre* n, int forme) = 0;
    virtual void ExpliqueAccordParticipe(typLien* cellule, SArbre* n, uint32_t valeur, bool second) = 0;
};

// Installed by the layers that implement them (null: none). Installing is
// atomic; the object must outlive its use.
void InstalleServicesArbre(ServicesArbre* services);
ServicesArbre* DonneServicesArbre();
void InstalleServicesMots(ServicesMots* services);
ServicesMots* DonneServicesMots();
void InstalleServicesReglesArbre(ServicesReglesArbre* services);
ServicesReglesArbre* DonneServicesReglesArbre();
void InstalleServicesRemarques(ServicesRemarques* services);
ServicesRemarques* DonneServicesRemarques();

// The code test of a plain node.
bool TesteCodeCoocNoeud(SArbre* n, SArbre* autre, typLien* cellule, uint16_t code, int mode, uint8_t* sousListe,
                        uint8_t* continuer, SArbre** trouve, PoidsCond* poids);

// The condition evaluation of a plain node: the list's own evaluation with
// the caller's stop byte.
bool EvalueConditionsNoeud(SArbre* n, const LstCondCooc& liste, SArbre* autre, typLien* cellule, uint8_t* arret,
                           int relation, PoidsCond* poids);
