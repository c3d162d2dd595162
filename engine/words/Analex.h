#pragma once
// The lexical analyser of one analysis worker, or of a client asking
// single-form questions: it opens the main lexicon, owns three pools and the
// pattern automaton, keeps the scanning state that nested queries save and
// restore, and holds the per-token reading lists of the sentence under
// analysis, which every rule reaches through the searches below (an
// eliminated reading is never returned).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/words/IndexLecturesLexie.h"
#include "engine/words/ServicesAnalexMot.h"

class CAutomateDet;
class CellulePhrase;
class Dico;
class DicoAgent;
struct JetonPhrase;
class HacheDef;
class Lexie;
class Liste;
class Mot;
class Niveau12DeTRIE;
class Prefs;
class TableHomophones;
class Tas;
class TableMotsEternels;
struct LemmeDevine;

// One 32-bit word of per-token flags: bit 0 a word begins at the token,
// bits 13 to 16 the case class (1: lower case), bits 10 and 11 flags of the
// stage.
using JetonAnalex = uint32_t;

// The scanning state (a current and saved copies).
struct typInfoAnalyse {
    char maChaineVide[1] = {0};
    char* maChaineDebut = nullptr;
    char* maChaineDebutOrig = nullptr;
    int32_t maPosJeton = 0;
    bool estEnRecup = false;
    bool estEnRecupCarMotPeuFrequent = false;
    // 1 or 2 while a single form is analysed, 4 idle, 5 to 10 the steps of a
    // sentence.
    uint8_t monEtat = 4;
    // Kind of caller, bits 8 to 11 cleared (10: a sentence).
    uint16_t client = 0;
    char* monPrefixe = nullptr;
    char* monSuffixe = nullptr;
    uint8_t monTypeSuffixe = 0;
    Tas* monTas = nullptr;
};

struct typInfoAnalyseLangue {
    JetonAnalex* mesJetons = nullptr;
    int32_t monNbMotsPourPosition = 0;
    int32_t monPlusPetitNbErreurs = 30000;
    int32_t maPositionLaPlusLoin = 0;
};

struct typTraitArg {
    int16_t a = 0;
    int16_t b = 0;
    int32_t c = 0;
    uint8_t d = 0;
    int32_t e = 0;
    uint8_t f = 0;
};

class Analex : public ServicesAnalexLexie, public ServicesAnalexMot {
public:
    // One-argument predicates take the candidate and the caller's argument;
    // relative ones the candidate, the reference and the argument.
    using PredicatMot = bool (*)(Mot* candidat, void* argument);
    using PredicatMot2 = bool (*)(Mot* candidat, Mot* reference, void* argument);

    static constexpr int kTailleMotif = 272;
    static constexpr int kMotEternelRepli = 251;

    Analex();
    ~Analex() override;
    Analex(const Analex&) = delete;
    Analex& operator=(const Analex&) = delete;

    // How the process-wide table of fixed readings is built (once, from the
    // first analyser that prepares its structures). Installed by the layer
    // that owns the single-form analysis; without one the table stays
    // unbuilt and Initialise answers false.
    using ConstructeurMotsEternels = std::function<void(TableMotsEternels& table, Analex& analex)>;
    static void MetsConstructeurMotsEternels(ConstructeurMotsEternels constructeur);

    // Opens the lexicon and the pools and prepares the structures; true when
    // the lexicon is ready and the fixed reading 251 exists. A missing or
    // damaged lexicon answers false (never throws).
    bool Initialise();
    void PrepareStructures();

    // Saves the scanning state (each save is kept: nested saves restore in
    // reverse order) and starts the analysis of a single form in a pool.
    void SauveEtat(bool viderTas, int client, Tas* tas);
    // Restores the state of the last SauveEtat not yet restored; nothing
    // when none is pending.
    void RetablitEtat();
    void ChoisisTas(bool viderTas, int client, Tas* tas);
    int DonneProfondeurSauvegardes() const { return static_cast<int>(mesSauvegardes.size()); }

    void VideTasDeTravail();
    void LibereCellule();
    void TerminePhrase();

    // The definitions table, created and loaded on first use.
    HacheDef* DonneHacheDef();
    // Decoded text of definition n and its length; null when none.
    const char* DonneDefinition(int n, int* longueur);
    // Writes definition n into dest (capacity bytes, NUL-ended; empty when
    // none).
    void CopieDefinition(int n, char* dest, int capacite);
    // The definition proposals of a reading, from the definitions table.
    Liste* DonneListeDefinitions(Mot* mot, uint8_t sorte, bool veutListe, Tas* tas, int& nombre, bool redirige,
                                 int entree, bool sansTexte);
    // User dictionary n of the main lexicon (-1: the first); null when absent.
    Niveau12DeTRIE* DonneDicoUsager(int n) const;

    // A new reading cloned from fixed reading n (251 for a number outside 1
    // to 369) in tas, or in the current pool; null for a number 1 to 369
    // without a fixed reading, which never stands in as another word. (Named
    // Analex::AnalyseMotEternel elsewhere.)
    Mot* DonneMotEternel(int n, Tas* tas);
    // The fixed reading of a known lexeme 9 to 78 given by its lexeme number;
    // null when the number is not one of them.
    Mot* DonneMotEternelDeLexie(int32_t lexie, Tas* tas);
    // The stored fixed reading that DonneMotEternel copies (no copy).
    Mot* DonneEntreeMotEternel(int n) const;

    // The current search pattern; a pattern of kTailleMotif bytes or more is
    // refused (false) and the previous one kept.
    bool MetsMotif(const char* motif);
    const char* DonneMotif() const { return monMotif; }

    // Sentence set-up of the per-token lists: the start and end lists (count
    // + 1 entries each), the token flags and the list of every reading, in
    // the sentence pool; the state becomes 5.
    bool PreparePhrase(CellulePhrase* cellule, int nbJetons);
    // Files a reading in the start list of its first token and the end list
    // of its end, and in the list of every reading.
    void AjouteMotAuxListes(Mot* mot);

    // --- Special forms (numbers, dates, times, codes) ---
    // Tries pattern `index` of TableMotifsFormes on the text that begins at
    // the current token: `texte` is the folded text up to `fin`, `texteEcrit`
    // the same bytes as written. Advances `index` by one, or sets it to 96
    // after a match that stops the run; clears `nombresPermis` when a grouped
    // number disables the later number patterns. Answers the reading made, or
    // null.
    Mot* EssaieMotif(int& index, const char* texte, const char* fin, const char* texteEcrit, bool& nombresPermis);
    // Whether the identifier [debut, fin) holds a colon not followed by "/",
    // or starts with digits followed by a known word (for the first word of
    // the sentence: by a capitalised part).
    bool CommenceParMotConnu(const char* debut, const char* fin, bool premierMot);

    // --- Unknown words and proper nouns ---
    // The reading of a word missing from the lexicon over [debut, fin), of
    // the category given (68 proper noun, 45, 51, 35, 151 with its verb
    // guess), its weight, reading flag 2 and, with `signale`, the detection
    // of a word missing from the dictionary; it goes through the reading
    // filter. Null for a form of 200 bytes or more.
    Mot* CreeMotInconnu(const char* forme, const char* formeMinuscule, int32_t longueur, int32_t debut, int32_t fin,
                        uint16_t categorie, uint8_t poids, bool drapeauLecture2, const LemmeDevine* devinette,
                        bool signale);
    // One proper-noun reading joining consecutive readings (score 0 to 100
    // gives its weight); null when the joined form would not fit.
    Mot* JoinsNomPropre(const std::vector<Mot*>& mots, int score, bool signale);
    // The unknown-word step of the sentence: joined proper nouns, locutions
    // of capitalised words, duplicate guesses.
    void TraiteMotsInconnus();
    // Proper-noun readings for the common words that may be names.
    void AjouteNomsPropresCommuns();

    // --- Word checks and confusion readings ---
    void VerifieVariantes();
    void EliminerVariante(uint16_t trait, Mot* mot);
    void AjouteConfusions();
    // The readings of the homophone table for a word of trait 1425. (Named
    // Analex::AppliqueConfusions elsewhere.)
    void AjouteHomophones(Mot* mot);
    // The same with the rows of a table of the caller's.
    void AjouteHomophones(Mot* mot, const TableHomophones& table);
    void AjouteConfusionsFormes(Mot* mot, uint16_t trait);
    // Whether the reading stays: refused abbreviations, an abbreviation
    // written with a period extended over it and signalled, then the filter.
    bool VerifieAbreviation(Mot* mot, const char* apres, const char* finTexte);
    void AjouteContraction(const char* contraction, const char* fin, const char* finPhrase, uint16_t genre,
                           uint16_t nombre);
    void AjouteGentile(Mot* mot);
    void SignalePluralVerbe(Mot* mot);
    // The reading kept: the new one, or an equal one already there
    // ("InsereRemplacement"); null when the new one could not be filed (its
    // span outside the sentence, no reading lists).
    Mot* AjouteLectureDerivee(Mot* source, Mot* nouveau, uint16_t categorie, uint8_t niveau);
    // A clone of the reading with the morphology given, added; the clone.
    // (Named Analex::AjouteLectureVariante elsewhere.)
    Mot* AjouteVarianteMorpho(Mot* mot, const char* formeMinuscule, const char* forme, int32_t longueur,
                              uint16_t categorie, uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t genre,
                              uint16_t nombre, uint8_t rang, uint32_t pourcentPoids);
    // The spelling detection of a reading found for a misspelled word.
    void SignaleFauteOrthographe(Mot* mot, const char* texte, int32_t longueur);
    // The first retained reading of the category starting at the token,
    // ending at `fin` unless it is 0, other than `exclue`, outside levels 1
    // to 5 with `sansNiveau`; the list gives all of them (named
    // Analex::DonneMotsDeCategorieA elsewhere).
    Mot* DonneLectureDeCategorie(uint16_t categorie, int32_t jeton, int32_t fin, bool sansNiveau,
                                 const Mot* exclue) const;
    std::vector<Mot*> ListeLecturesDeCategorie(uint16_t categorie, int32_t jeton, int32_t fin, bool sansNiveau,
                                               const Mot* exclue) const;

    // --- The sentence pipeline ---
    // Runs the lexical stage of one sentence from the state the analyser is
    // in (4 after TerminePhrase) up to state 10; always 0. An engine error
    // (an int thrown) ends the sentence with the readings found so far.
    int AnalysePhrase(CellulePhrase* phrase);
    // Re-runs the word analysis and the checks on the tokens around a
    // position (recovery of the parse); 1 when a reading was fed to the
    // analyser, or a token of the window read by an earlier recovery has
    // readings (fed then).
    int RecupereAutour(int position);
    // Token record n of the sentence; throws the int 0 outside [0, count).
    JetonPhrase* DonneJeton(int n) const;

    // --- The per-token dictionary pass ---
    // Handles the token at the scanning position and advances it: 1, or 0
    // once every token is done.
    uint16_t TraiteJetonSuivant();
    Mot* AnalyseMotJeton(int32_t jeton, bool secondEssai);
    // Sets aside the corrections of a token that change letters when one
    // only changes accents.
    void PrefereCorrectionsAccents(int32_t jeton);
    void DevineLectures();
    int SepareMotColle();
    // The first person written before an inverted «je» («aimè-je»,
    // «puissé-je», «eussé-je»), which the lexicon does not hold.
    void AjoutePremierePersonneInversee(int32_t t);
    void EssaieTerminaisonsVerbales();
    // A conjugated form the lexicon lacks («faisez», «prendent») read as
    // the form of the same verb, person and tense (AnalexFormesAbsentes.cpp).
    void EssaieFormeConjugueeAbsente();
    void AjouteNomPropreCompose(int32_t jeton);
    void AjouteIdentificateur(int32_t jeton);
    // Appends the fixed readings of an elided word (sorte 1: one letter; 2:
    // "qu") to the list; their number.
    int AjouteElisions(const char* forme, int sorte, Liste* liste);
    void AjouteMotsLies();
    // Looks the token t up again with the capitals of the text (entries
    // written with capitals); plie is its folded copy, left as it was.
    void ChercheFormeAvecCapitales(Dico& dico, int32_t t, char* plie, const char* finPhrase);
    // The same for the text [plie, fin) of case `casse` written `ecrit`
    // (its first word `longueurMot` bytes long): the lexicon's entries only.
    void ChercheAvecCapitales(Dico& dico, char* plie, const char* ecrit, const char* fin, uint8_t casse,
                              int32_t longueurMot);
    // Files a reading after the hyphen and dash handling: the reading filed,
    // the reading already there that stands for it, or null.
    Mot* AjouteMot(Mot* mot);
    // The readings of a form made of pieces of tokens (null when none).
    Liste* AnalyseFormeFiltree(const char* forme, int32_t longueur, bool strict, Liste* deja);

    // --- Steps over the reading lists ---
    void PrepareTables();
    void PrepareJetons();
    Mot* AjouteLecture(Mot* mot);
    void TrieListes();
    // Eliminates the spelling-variant twin of a reading of the same form.
    void EcarteDoublonsListe(Liste* liste);
    void EcarteDoublons();
    // Eliminates the corrections of several tokens whose every word has an
    // exact reading («le même» is never one misspelt word).
    void EcarteCorrectionsDeMotsCorrects();
    // Eliminates the noun reading of a lower-case «est» that cannot be the
    // cardinal point: it follows no determiner, «d’», «nord», «sud» nor
    // hyphen («le dossier est dans…» is the verb).
    void EcarteNomEstHorsPointCardinal();
    void VerifieLocutions();
    void MarqueRepetitions();
    void VerifieLocalement();
    void CalculeDrapeauxVoisinage();
    void NormalisePoidsLectures();
    void AlimenteAnalyseur();
    bool AlimenteAnalyseurElimines();
    bool AlimenteAnalyseurNiveau3();
    void CalculeChemins(Liste* lectures, Liste* reserve, Liste* dernierRecours);
    void AjouteAuGraphe(Mot* mot);
    // Code 6 lowers the reading to level 3 (nothing in recovery); any other
    // code becomes its elimination state ("ElimineLecture").
    void EcarteLecture(Mot* mot, int code);
    void EcarteInclus(Mot* mot, PredicatMot predicat, int code, bool sens);
    void EcarteChevauchants(Mot* mot, int code);
    void AppliquePourcentageRecouvrants(Mot* mot, uint32_t pourcentage, PredicatMot exclusion, PredicatMot action);
    void EcarteVerbeInitial();
    void EcarteInterieurs(int32_t debut, int32_t fin);
    bool ChercheFinNomsCapitalises(Liste* liste, int32_t* fin);

    // --- Token queries (0, or the start of the text, outside a sentence) ---
    const char* DonneTexteJeton(int32_t i) const;
    int32_t LongueurJeton(int32_t i) const;
    int DonneSorteEspaceJeton(int32_t i) const override;
    int DonneEspacesJeton(int32_t i) const override;
    bool ASautApresJeton(int32_t i) const override;
    bool ASautMasqueApresJeton(int32_t i) const override;
    int DonneRoleJeton(int32_t i) const override;
    // The controller of the sentence's cell can write a thin space (false
    // without a cell or a controller).
    bool EspaceFineDisponible() const override;
    int DonneSorteEspaces(int32_t a, int32_t n) const;
    int DonneSorteFinPrecedente() const;
    int32_t DonnePartenaireJeton(int32_t i, int32_t defaut, bool ferme) const;
    uint8_t DonneCasseJeton(int32_t i) const;
    uint8_t DonneCasseJetons(int32_t i, int32_t fin) const;
    // The token where a position p of a text that starts at `debut` (the
    // start of token i, the scanning position when negative) falls.
    int32_t DonneJetonDePosition(const char* debut, const char* p, int32_t i) const;
    bool EgaleTexteJetons(const char* texte, int32_t longueur, int32_t i, int32_t fin) const;
    int32_t ChercheJetonMotSuivant(int32_t i) const;
    int32_t ChercheJetonMotPrecedent(int32_t i) const;
    bool AMotVoisinNonMajuscule(int32_t i) const;
    bool ContientLexieAuDebut(const Mot* mot) const;
    int32_t DonneLongueurMaxLectures(int32_t i) const;
    int32_t CompteJetonsAvecLectures(int32_t n) const;
    void MarqueJetonsSautes(int32_t a, int32_t n);
    bool EstBorneChemin(int32_t i) const;
    bool EstPaireLue(int32_t s, int32_t e) const;
    // The 32-bit flags of a token (0 outside the table), and their change.
    JetonAnalex DonneDrapeauxJeton(int32_t i) const;
    void MetsDrapeauxJeton(int32_t i, JetonAnalex bits, bool oui);
    int32_t DonnePremierJeton() const { return monPremierJeton; }
    int32_t DonneFinJetons() const { return maFinJetons; }
    Liste* DonneEntreesAnalyseur(int i) const { return i >= 0 && i < 3 ? mesEntreesAnalyseur[i] : nullptr; }
    bool EstAlimenteAnalyseur() const { return estAlimenteAnalyseur; }

    // The settings the analysis follows (null: none, every setting 0).
    void MetsReglages(const _Reglages* reglages) { mesReglages = reglages; }
    // The store whose corrector settings the sentences follow: each sentence
    // takes a copy of them when it starts (Prefs::CopieReglages, under the
    // store's lock) and reads that copy, so that a change made meanwhile
    // applies from the next sentence; a first copy is taken at once. Null:
    // the block given by MetsReglages.
    void MetsSourceReglages(const Prefs* source);

    // --- Single forms ---
    // The argument of a criterion of DonneMot: a lexeme number (criteria 1
    // to 4, and 7 when aNoLexie), a category (2 to 5), a reading (6).
    struct ArgumentDonneMot {
        int32_t noLexie = 0;
        uint16_t categorie = 0;
        bool aNoLexie = false;
        const Mot* mot = nullptr;
    };
    // The readings of one form (the form list of the analyser), or null when
    // the lexicon is not open. The client code chooses the pool (6 requests,
    // 10 sentence, others the form pool) unless one is given; `lexique` and
    // `usager` choose the lexicon and the personal words; `statut` receives
    // 1 for a pattern that does not compile. The scanning state is saved and
    // restored around the analysis.
    Liste* AnalyseForme(const char* forme, int longueur, bool viderTas, bool orthographe, bool lexique, bool usager,
                        bool formesSpeciales, bool ordonne, int client, Tas* tas, int* statut, int limite);
    // The exact readings of a form for a word's question, in its pool.
    Liste* DonneLecturesForme(const char* forme, int longueur, Tas* tas) override;
    // The same; search kinds 1 and 2 run a pattern search of the form (2: the
    // pattern is a word) with the six option bits (bit 5: proper nouns
    // allowed). At most 500 readings are kept.
    // Search kind 3 (kRechercheAnagramme) is the anagram request: the words
    // written with the letters of the form, in any order. The form's first
    // 25 characters make the anagram pool of the pattern automaton (a
    // capital counts as its lower case; «?» stands for any letter, «&» for a
    // vowel, «#» for a consonant, each one letter more); the walk tests each
    // word against it, so the words need no key of sorted letters. Option
    // bits: 0 accents ignored, 2 separators allowed anywhere, 3 up to two
    // letters more, 4 up to two letters fewer, 5 proper nouns allowed.
    static constexpr int kRechercheAnagramme = 3;
    Liste* AnalyseFormeRecherche(const char* forme, int longueur, bool viderTas, bool orthographe, bool lexique,
                                 bool usager, bool formesSpeciales, bool ordonne, int client, Tas* tas, int* statut,
                                 int limite, int sorteRecherche, uint8_t options);
    // Whether a reading made by the lexicon is kept (it then goes through
    // AccepteLecture).
    bool FiltreLecture(Mot* lecture);
    // Whether the lexicon's walk may skip a correction of that category,
    // distance and entry code (`fourchette`: the range of the walk, or
    // null): while the fixed readings are built, one of another category;
    // during a word's second look, one that a closer reading of the same
    // category at the token makes useless.
    bool EstCorrectionSuperflue(uint16_t categorie, int32_t distance, int32_t code, const int32_t* fourchette);
    // 1 when the reading is accepted (into the target list, or the form or
    // sentence lists without one), 0 when refused.
    int AccepteLecture(Mot* lecture, Liste* cible);
    // 1 when the current list already has the candidate; 0 to add it, with
    // *lecture set to the reading it supersedes, if any. (Named
    // Analex::LectureExisteDeja elsewhere.)
    int LectureDejaVue(const DemandeLecture& candidat, bool drapeau2, Mot** lecture);
    // The lexeme number a lexicon record read at that entry address takes
    // (-1: no lexeme entry starts there).
    int32_t NoLexieEntree(int32_t adresse);
    // The display order of the readings of a form (length negative: from the
    // text).
    void OrdonneLectures(Liste* liste, const char* texte, int longueur, bool casseLexie);
    // One reading of a form by criterion 0 to 7; null when none.
    Mot* DonneMot(const char* forme, int longueur, int critere, const ArgumentDonneMot* argument, int client, Tas* tas);
    // The readings of every sequence of consecutive words of a short text.
    Liste* AnalyseMots(const char* texte, int longueur, bool viderTas, bool orthographe, int client, Tas* tas);
    // The form, then the inflected forms of its exact readings, each once.
    std::vector<std::string> DonneGraphies(const char* forme, int longueur, int client, Tas* tas, bool exact);
    // Appends the readings of other lexemes whose form differs from the
    // reading's only by the case of its first letter.
    void DonneHomographes(Mot* lecture, Tas* tas, Liste* sortie);
    // The homographs an article lists for a reading: those of
    // DonneHomographes (other lexemes, in dictionary order; readings with a
    // gap, with trait 59 or flagged as variants left out; a form that differs
    // only by its first letter's case kept), made in `tas`, or in the
    // analyser's word pool when null.
    void ChercheHomographes(Mot* lecture, Tas* tas, Liste* sortie);
    // The lexicon reading that fixed reading n copies, in the pool; null when
    // the lexicon gives none of its category and known lexeme.
    Mot* CreeMotEternelDepuisTable(int n, Tas* tas);
    // Installs the builder of the fixed readings from their source list
    // (entries without a lexicon reading take reading 251).
    static void InstalleConstructeurMotsEternelsDepuisTable();
    // The morphological description of a reading of the form described by
    // an 8-byte coded record (lexeme number, category, morphology); an empty
    // text when no reading can be made. With `reessai`, a lexeme without a
    // reading of the form is tried once on the text of its definition.
    const char* DecritLectureCodee(const char* forme, const uint8_t* fiche, int client, Tas* tas, bool reessai);
    // A reading standing for a lexeme of the unknown-word classes whose form
    // has a fixed lexeme number takes that number as its memorised lexeme.
    static void ReporteNoLexie(Mot* r);
    // The lexeme of a new copy of fixed reading n, in tas (null: the current
    // pool); null when no copy can be made.
    Lexie* DonneLexieEternelle(int n, Tas* tas);
    friend int32_t DonneLongueurJeton(const Analex* analex, int32_t jeton);
    // The reading of the text of a definition entry, with the entry number as
    // lexeme number and the category (criterion 3 with `trait49`, else 2);
    // null when the entry has no text.
    Mot* DonneMotDefinition(int entree, uint16_t categorie, Tas* tas, bool trait49);
    // The current pool back to the scanning state's.
    void RetablitTasCourant() { monTasCourant = monInfo.monTas; }
    void MetsEnRecup(bool oui) { monInfo.estEnRecup = oui; }
    void MetsEnRecupMotPeuFrequent(bool oui) { monInfo.estEnRecupCarMotPeuFrequent = oui; }
    // The saved weights back on every reading of the window's start lists.
    void RetablisPoidsLectures() const;

    // --- Searches (null outside a sentence unless said otherwise) ---
    // The readings the list searches of the calling thread have read since
    // it started (the rule conditions' own walks): the analysis budget
    // counts them.
    static uint64_t DonneLecturesLues();
    // The readings the walks of a word's other readings and of the readings
    // over a span (ChercheAutreLecture, ChercheLectureDeCategorie,
    // ChercheMotEnglobant and the others) have read on the calling thread
    // since it started, apart from DonneLecturesLues: the analysis budget
    // counts them too (a garbled word's many readings make them the cost
    // of a sentence).
    static uint64_t DonneLecturesParcourues();
    static Mot* ChercheMotDansListe(PredicatMot predicat, void* argument, Liste* liste, bool sansNiveau);
    static Mot* ChercheMotDansListeRelatif(Mot* reference, PredicatMot2 predicat, void* argument, Liste* liste,
                                           bool sansNiveau);
    Mot* ChercheMotSuivant(const Mot* mot, PredicatMot predicat, void* argument, bool sansNiveau) const;
    Mot* ChercheMotPrecedent(const Mot* mot, PredicatMot predicat, void* argument, bool sansNiveau) const;
    Mot* ChercheMotCommencantA(int32_t jeton, PredicatMot predicat, void* argument, bool sansNiveau) const;
    Mot* ChercheMotFinissantA(int32_t jeton, PredicatMot predicat, void* argument, bool sansNiveau) const;
    Mot* ChercheMotDansIntervalle(int32_t premier, int32_t fin, PredicatMot predicat, void* argument) const;
    Mot* ChercheMotApres(int32_t premier, PredicatMot predicat, void* argument, bool sansNiveau, int maxListes) const;
    Mot* ChercheMotAvant(int32_t jeton, PredicatMot predicat, void* argument, bool sansNiveau) const;
    Mot* ChercheMotAvantBorne(int32_t jeton, PredicatMot predicat, void* argument, int limite, bool sansNiveau) const;
    Mot* ChercheMotSuivantRelatif(const Mot* mot, Mot* reference, PredicatMot2 predicat, void* argument,
                                  bool sansNiveau) const;
    Mot* ChercheMotPrecedentRelatif(const Mot* mot, Mot* reference, PredicatMot2 predicat, void* argument,
                                    bool sansNiveau) const;
    Mot* ChercheMotCommencantARelatif(int32_t jeton, Mot* reference, PredicatMot2 predicat, void* argument,
                                      bool sansNiveau) const;
    Mot* ChercheMotFinissantARelatif(int32_t jeton, Mot* reference, PredicatMot2 predicat, void* argument,
                                     bool sansNiveau) const;
    Mot* ChercheAutreLecture(const Mot* mot, PredicatMot predicat, void* argument, bool sansNiveau) const;
    // ChercheMotCommencantA, ChercheMotPrecedent, ChercheMotSuivant and
    // ChercheAutreLecture with a test known where they are asked (a callable
    // `bool(Mot*)`, called in the walk instead of through a pointer): the
    // same reading found and the same readings read and counted as with the
    // test in the callback form. Defined in AnalexRecherchesEnLigne.h.
    template <typename Test>
    Mot* ChercheMotCommencantAEnLigne(int32_t jeton, bool sansNiveau, Test test) const;
    template <typename Test>
    Mot* ChercheMotPrecedentEnLigne(const Mot* mot, bool sansNiveau, Test test) const;
    template <typename Test>
    Mot* ChercheMotSuivantEnLigne(const Mot* mot, bool sansNiveau, Test test) const;
    template <typename Test>
    Mot* ChercheAutreLectureEnLigne(const Mot* mot, bool sansNiveau, Test test) const;
    Mot* ChercheAutreLectureRelative(Mot* mot, PredicatMot2 predicat, void* argument, bool sansNiveau) const;
    // "ChercheLectureJumelle".
    Mot* ChercheAutreLectureAvec(const Mot* mot, Mot* reference, PredicatMot2 predicat, void* argument,
                                 bool sansNiveau) const;
    Mot* ChercheMotEnglobant(Mot* mot, PredicatMot2 predicat, void* argument, bool sansNiveau) const;
    Mot* ChercheMotEnglobantSi(const Mot* mot, PredicatMot predicat, void* argument, bool sansNiveau) const;
    Mot* ChercheMotFinissantCommeSi(const Mot* mot, PredicatMot predicat, void* argument, bool sansNiveau) const;
    // No state test.
    Mot* ChercheLexieCommencantA(uint16_t lexie, const Mot* exclu, int32_t jeton, int32_t fin, bool sansNiveau) const;
    Mot* ChercheMotChevauchant(const Mot* mot, PredicatMot predicat, void* argument) const;
    Mot* ChercheMotDansForme(PredicatMot predicat, void* argument) const;
    // The first retained reading over [debut, fin) of the category (classes
    // allowed), other than `exclu`; no state test.
    Mot* ChercheLectureDeCategorie(int32_t debut, int32_t fin, uint16_t categorie, const Mot* exclu,
                                   bool sansNiveau) const;

    // Searches that act (no state test). The predicates name them
    // "PondereLecturesRelatives", "PondereLectures" and "FixePoidsLectures".
    void AppliquePourcentageInclus(Mot* mot, PredicatMot2 predicat, void* argument, uint32_t pourcentage) const;
    void AppliquePourcentageInclusSi(Mot* mot, PredicatMot predicat, void* argument, uint32_t pourcentage) const;
    void MetsPoidsInclusSi(Mot* mot, PredicatMot predicat, void* argument, uint8_t poids) const;
    // Among the retained readings that start where the word starts (and end
    // no later, unless `touteLongueur`), those whose answer to the predicate
    // differs from `attendu` are eliminated, with code 3 when `fort`, else
    // 2. When that leaves the token without a retained reading, its readings
    // of code 2 or 3 whose answer differs from `attendu` are retained again.
    void GardeLecturesSelon(Mot* mot, PredicatMot predicat, void* argument, bool fort, bool attendu,
                            bool touteLongueur) const;
    // Calls the action on every retained reading starting where the word
    // starts (the word included) that satisfies the predicate; answers
    // whether one did ("AppliqueAuxLectures").
    bool AppliqueSiLectures(const Mot* mot, PredicatMot predicat, void* argument, PredicatMot action,
                            void* argumentAction) const;
    void SauvePoidsLectures() const;
    void ElimineLecturesLegeres() const;

    // The direction of the last dash that the checks before parsing met in
    // the sentence (true: it opened an insertion); cleared before the first
    // token of each sentence is checked.
    bool DonneSensTiretCourant() const { return mesDrapeauxLocaux[0]; }
    void MetsSensTiretCourant(bool ouvrant) { mesDrapeauxLocaux[0] = ouvrant; }

    bool EstJetonDrapeau10(int32_t jeton) const;
    bool EstJetonDrapeau11(int32_t jeton) const;

    // --- State ---
    const typInfoAnalyse& DonneInfo() const { return monInfo; }
    const typInfoAnalyseLangue& DonneInfoLangue() const { return monInfoLangue; }
    uint8_t DonneEtat() const { return monInfo.monEtat; }
    void MetsEtat(uint8_t etat) { monInfo.monEtat = etat; }
    int32_t DonneNbJetons() const { return monNbJetons; }
    Tas* DonneTasCourant() const { return monTasCourant; }
    Tas* DonneTasFormes() const { return monTasFormes; }
    Tas* DonneTasRequetes() const { return monTasRequetes; }
    Tas* DonneTasPhrase() const { return monTasPhrase; }
    Liste* DonneMotsForme() const { return mesMotsForme; }
    Liste* DonneMotsTexte() const { return mesMotsTexte; }
    Liste* DonneMotsParDebut(int32_t jeton) const;
    Liste* DonneMotsParFin(int32_t jeton) const;
    CellulePhrase* DonneCellule() const { return maCellule; }
    JetonAnalex* DonneJetonUnique() const { return monJetonUnique; }
    typTraitArg** DonneArgumentsTraits() const { return mesArgumentsTraits; }
    CAutomateDet* DonneAutomate() const { return monAutomate; }
    bool EstStructuresPretes() const { return estStructuresPretes; }

    // --- ServicesAnalex ---
    // The argument is the lexeme number, or the category for criterion 5.
    Mot* DonneMot(const char* forme, int longueur, int32_t noLexie, int critere) override;
    // The readings the lexicon makes: filtered, built, superseded.
    bool FiltreLecture(const DemandeLecture& demande, Mot** existante) override;
    bool RefuseCorrectionsDes(uint16_t categorie, int32_t corrections, int32_t noLexie) override;
    // The filter of a reading made (FiltreLecture) refuses 6 corrections or
    // more past the form's tolerance (unless MetsRefusAvantLecture(false)).
    bool RefuseEcartLecture(int32_t corrections) const override
    {
        if (!monRefusAvantLecture || corrections < 6 + maToleranceForme) return false;
        ++monNbRefusAvantLecture;
        return true;
    }
    void MarqueJumelle(Mot* existante) override;
    int DonneNoJeton(const char* debut, const char* fin) override;
    Mot* FabriqueLecture(const DemandeLecture& demande, Lexie* lexie, SorteLecture sorte, int noJeton,
                         const char* texte, int longueur) override;
    bool ConstruisLectureVerbe(const LectureVerbe& verbe) override;
    // Whether a reading that its count of corrections refuses is left unmade
    // (RefuseEcartLecture; the default), and how many times one was.
    void MetsRefusAvantLecture(bool oui) { monRefusAvantLecture = oui; }
    bool SansSujetInverse() const override;
    long DonneNbRefusAvantLecture() const { return monNbRefusAvantLecture; }
    // The count of corrections from which a sentence word's guided walk may
    // leave its branches (EtatRechercheMots::correctionsRefusees): the
    // filter's, when such readings are left unmade and no verb reading
    // before an inverted subject is made to mark it; else none (INT_MAX).
    int CorrectionsToujoursRefusees() const
    {
        return monRefusAvantLecture && SansSujetInverse() ? 6 + maToleranceForme : INT_MAX;
    }
    void AttacheAPremiereListe(Mot* mot, Mot* lecture) override;
    bool AttacheALaLectureGouvernante(Mot* mot, Mot* lecture) override;
    // --- ServicesAnalexLexie ---
    Dico* DonneDico() override { return monDico; }
    Tas* DonneTas() override { return monTasFormes; }
    Tas* DonneTasMots() override { return monTasCourant; }
    // Each verb's dictionary and each array of sememes made once in the
    // first pool, for every reading that asks for it: the pool lives as long
    // as the analyser, so a copy per reading would grow with the text.
    CoocDico* DonneCoocDicoVerbe(uint32_t tableRelations, uint32_t listeRecords) override;
    SememeLexie* DonneSememes(const SememeLexie* sememes, int32_t nombre) override;
    // --- ServicesAnalexMot ---
    bool EstSansTexte() const override;
    bool JetonCommenceParMajuscule(int32_t jeton) const override;
    void DonneCodesForme(int32_t jeton, uint8_t& codeA, uint8_t& codeB) const override;
    uint8_t DonneCasse(int32_t debut, int32_t fin) const override;
    int DonneMode() const override { return monModeConsultation; }
    void AppliqueCasse(Mot* mot, bool majusculeInitiale) override;
    void EnregistreMot(Mot* mot) override;
    const _Reglages* DonneReglages() const override { return mesReglages; }

private:
    // Whether a verb reading of that request, over that length of text,
    // ends before the inverted subject's tokens (step 8 of
    // ConstruisLectureVerbe marks them).
    bool SujetInverseApres(const LectureVerbe& v, int32_t longueur);
    struct Sauvegarde {
        typInfoAnalyse info;
        typInfoAnalyseLangue langue;
    };
    struct TableLangue {
        JetonAnalex* jetons = nullptr;
        Liste** debuts = nullptr;
        Liste** fins = nullptr;
    };

    bool EnPhrase() const { return monInfo.monEtat > 4; }
    // The copy of the store's settings for the sentence that starts.
    void PrendReglagesPhrase();
    // The pipeline's helpers.
    bool EstEnEtatPhrase() const;
    const JetonPhrase* JetonSur(int32_t i) const;
    bool PrefereVariante() const;
    void EtapesLecturesCompletes();
    void ChercheRepetitionsAnalyseur();
    void RetablitToutesSauvegardes();
    void MetsAJourCompteurs(int32_t jusqua);
    void ChercheTexteEtranger();
    // Places a reading over [debut, fin) with the case of a token, files it
    // through the filter and signals it when accepted; whether it was.
    bool AjouteLectureSurJetons(Mot* mot, int32_t debut, int32_t fin, int32_t jetonCasse, void (*signal)(Mot*));
    Liste* ListeDebut(int32_t jeton) const;
    Liste* ListeFin(int32_t jeton) const;
    static bool EstCandidat(const Mot* mot, bool sansNiveau);

    Dico* monDico = nullptr;
    DicoAgent* monDicoConsulte = nullptr;
    typInfoAnalyse monInfo;
    typInfoAnalyse monInfoSauvee;
    bool mesOptionsMotif[7] = {};
    bool estRequeteMotif = false;
    bool estRequeteAnagramme = false;
    bool estReformeUn = true;
    bool estReformeZero = true;
    bool estRequeteImbriquee = false;
    bool estMajuscule = false;
    bool estMajusculeBis = false;
    bool estFormeCourte = false;
    int32_t mesJetonsRestants = 0;
    bool estRequeteImbriqueeBis = false;
    bool estAbandon = false;
    int32_t monModeConsultation = 0;
    int32_t monNbLecturesAcceptees = 0;
    int32_t monNbLecturesGardees = 0;
    int32_t mesValeursTravail[3] = {};
    int16_t monNbJetons = 0;
    char monMotif[kTailleMotif] = {};
    char* monTexteTravail = nullptr;
    char mesTampons[2][200] = {};
    char* monTexteTravailBis = nullptr;
    char* maForme = nullptr;
    int32_t maLongueurForme = 0;
    CAutomateDet* monAutomate = nullptr;
    uint8_t maCasseForme = 0;
    uint8_t monModeCasse = 0;
    typInfoAnalyseLangue monInfoLangue;
    typInfoAnalyseLangue monInfoLangueSauvee;
    bool mesDrapeauxPasse[3] = {};
    char monDrapeauPasse = 0;
    uint8_t* maMatricePaires = nullptr;
    uint8_t* mesBitsJetons = nullptr;
    // Whether the pair matrix is closed: false while pairs are set that the
    // closure has not joined yet (a feed that an exception left half done).
    bool estMatriceFermee = false;
    int32_t monPremierJeton = 0;
    int32_t maFinJetons = 0;
    int32_t monDernierJetonVu = -1;
    int32_t* mesCompteurs = nullptr;
    int32_t* mesDebutsPaires = nullptr;
    int32_t* mesFinsPaires = nullptr;
    uint8_t monModeInsertion = 0;
    bool estEnModeRecup = false;
    // The tokens a recovery of the sentence has analysed again, by token:
    // kRecupereAnalyse once analysed, kRecupereLectures when that analysis
    // found readings. The readings stay on the token and its lexical
    // neighbours are read the same way, so a later recovery over the token
    // would only find them once more: it takes the answer instead.
    static constexpr uint8_t kRecupereAnalyse = 1;
    static constexpr uint8_t kRecupereLectures = 2;
    std::vector<uint8_t> mesJetonsRecuperes;
    // The steps the guided spelling walks of the sentence's tokens (first
    // pass and recoveries) may still take: a sentence of garbage words
    // stops walking there, and its tokens keep what was found. The
    // sentences of French prose and of manuals take at most about
    // 1,600,000 (about 0.15 s on one core).
    static constexpr long kPasMarchePhrase = 4000000;
    long monPasMarchePhrase = kPasMarchePhrase;
    bool estAlimenteAnalyseur = false;
    bool mesDrapeauxForme[2] = {};
    bool estStructuresPretes = false;
    bool mesDrapeauxLocaux[2] = {};
    uint16_t monCodeCategorieEternel = 0;
    // The lexicon entries of fixed readings 9 to 78 (the classes of unknown
    // words), taken once the fixed readings exist.
    int32_t mesCodesMotsEternels[70] = {};
    Liste* mesMotsTexte = nullptr;
    // The readings of mesMotsTexte by lexeme, for the search of a reading
    // already made; emptied with the list.
    IndexLecturesLexie monIndexTexte;
    Liste* mesMotsForme = nullptr;
    Liste* mesPropositions = nullptr;
    Liste* mesEntreesAnalyseur[3] = {};
    int32_t monJetonMarque = -1;
    CellulePhrase* maCellule = nullptr;
    JetonAnalex* monJetonUnique = nullptr;
    Liste** mesMotsParDebut = nullptr;
    Liste** mesMotsParFin = nullptr;
    TableLangue mesLangues[2];
    typTraitArg** mesArgumentsTraits = nullptr;
    Tas* monTasCourant = nullptr;
    Tas* monTasFormes = nullptr;
    Tas* monTasRequetes = nullptr;
    Tas* monTasPhrase = nullptr;
    // What DonneCoocDicoVerbe and DonneSememes made, by relation list and
    // record list, and by the sememes' hash; forgotten with the lexicon.
    std::unordered_map<uint64_t, CoocDico*> mesCoocDicosVerbes;
    std::unordered_multimap<uint64_t, std::pair<SememeLexie*, int32_t>> mesSememesPartages;
    bool monDrapeauConstructeur = false;
    HacheDef* maHacheDef = nullptr;
    const _Reglages* mesReglages = nullptr;
    const Prefs* maSourceReglages = nullptr;
    // The copy of the store's settings taken at the current sentence's
    // start.
    std::unique_ptr<_Reglages> maCopieReglages;
    // Single forms: the extra distance allowed in the second spelling pass.
    int32_t maToleranceForme = 0;
    bool monRefusAvantLecture = true;
    mutable long monNbRefusAvantLecture = 0;
    void AnalyseFormeEtat(const char* forme, int longueur, bool orthographe, bool lexique, bool usager,
                          bool formesSpeciales, int* statut, int limite);
    void EssaieFormesSpeciales(const char* texte, const char* fin, const char* texteEcrit);
    void TermineListeForme(Liste* liste, const char* texte, int32_t n, bool formesSpeciales, bool ordonne, int client);
    uint8_t ChoixReforme() const;
    // The end token of a reading made from the lexicon: the token after the
    // last one its match covers (premier + 1 for a single form).
    int32_t DonneFinLecture(int32_t premier, int32_t longueur) const;
    // The acceptance of a sentence's reading: token flags, found flags, the
    // sentence lists and the spelling detections of a corrected reading.
    void AccepteLecturePhrase(Mot* r, int32_t ecartEntree, bool casseRespectee);
    // The case comparison of a sentence's reading with its lexeme (distance,
    // indicators, case detections); false when a reading whose lexeme
    // requires its case is refused. `casseRespectee`: same case, no
    // difference.
    bool ComparePhraseCasse(Mot* r, bool& casseRespectee);
    // Every pending save, innermost last.
    std::vector<Sauvegarde> mesSauvegardes;
};

// Copies case and forms (with `copieCasse` and a source) or the morphology
// (from `second`, by the flags: 1 variable gender and number, 2 moods, tenses,
// persons, gender and number; 4 a verb becomes 206, else 8 reports 206 for a
// verb, else 0x20 reports 208 for a past participle) to the target; a
// non-zero level is given. `categorie` receives the category reported (0
// first).
void CopieTraitsLecture(Mot* source, Mot* second, Mot* cible, uint8_t drapeaux, bool copieCasse, uint8_t niveau,
                        uint16_t* categorie);
// Writes the reading's display form in the case mode (4: the case pattern
// of its lexeme; with `depuisLexie` the lexeme's own mode), optionally lowers
// the first letter, and marks an initial capital.
void AppliqueCasse(uint8_t modeCasse, bool depuisLexie, bool minusculeInitiale, Mot* mot);

// Files a reading first in the list, created (in the pool when one is given)
// when missing.
void AjouteDansListe(Liste** liste, Tas* tas, Mot* mot);
// The order of the reading lists: first token, then the longer span, then
// the lexeme number, then the lexicon category.
bool CompareLecturesPourTri(void* a, void* b);
// The continuation tests of the prepositional locutions 12 and 14.
bool MotSuitLocution12(Mot* candidat, void* argument);
bool MotSuitLocution14(Mot* candidat, void* argument);
// The closure of the pair matrix (one bit per pair of token boundaries s <
// e, number s + e(e - 1)/2, most significant bit first) and the boundaries
// that lie on a chain of readings from the start to the end of the sentence.
void CalculeFermetureChemins(uint8_t* matrice, uint8_t* bitsJetons, int32_t n);
// Pair (s, e) added to a closed matrix of n tokens, which stays closed: the
// matrix that CalculeFermetureChemins gives once the pair is set. Nothing
// when the pair is there already or lies outside the matrix.
void AjoutePaireFermee(uint8_t* matrice, int32_t n, int32_t s, int32_t e);
// The boundaries of a closed matrix that lie on a chain of readings from the
// start to the end of the sentence, marked in bitsJetons (the marks there
// stay).
void MarqueBornesChemins(const uint8_t* matrice, uint8_t* bitsJetons, int32_t n);
// Merges the guessed-lemma candidates of an unknown word that give the same
// lemma: the later one's moods, tenses and persons join the first one's and
// it is marked merged (both flags cleared).
void FusionneCandidats(LemmeDevine* candidats, int n);
// The lemma that a guess gives a written form (its stem, with the guess's
// replacement ending); empty for an empty form.
std::string DonneLemmeDevine(const char* forme, int32_t longueur, const LemmeDevine& devinette);
// The lexeme number of fixed reading n (that of 251 for a number outside 1
// to 369); 0 without one.
int32_t DonneNoLexieMotEternel(int n);
// The lexicon entry of the lexeme of fixed reading n (that of 251 for a
// number outside 1 to 369), as the lexicon's walk names its candidates; 0
// without one.
int32_t DonneCodeMotEternel(int n);
// The reading's text as written in its sentence (its form outside a
// sentence) and its length; null when it has none.
const char* DonneTexteMot(const Mot* mot, int32_t* longueur);
// The length of a token as written (the form's length in single-form mode);
// 0 for a token the sentence does not have.
int32_t DonneLongueurJeton(const Analex* analex, int32_t jeton);
