#pragma once
// The lexical analyser of one analysis worker, or of a client asking
// single-form questions: it opens the main lexicon, owns three pools and the
// pattern automaton, keeps the scanning state that nested queries save and
// restore, and holds the per-token reading lists of the sentence under
// analysis, which every rule reaches through the searches below (an
// eliminated reading is never returned).

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/words/ServicesAnalexMot.h"

class CAutomateDet;
class CellulePhrase;
class Dico;
class DicoAgent;
class HacheDef;
class Liste;
class Mot;
class Niveau12DeTRIE;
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
    // to 369 or without one) in tas, or in the current pool.
    Mot* DonneMotEternel(int n, Tas* tas);
    // The fixed reading of a known lexeme 9 to 78 given by its lexeme number;
    // null when the number is not one of them.
    Mot* DonneMotEternelDeLexie(int32_t lexie, Tas* tas);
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
    // The readings of the homophone table for a word of trait 1425.
    void AjouteHomophones(Mot* mot);
    void AjouteConfusionsFormes(Mot* mot, uint16_t trait);
    // Whether the reading stays: refused abbreviations, an abbreviation
    // written with a period extended over it and signalled, then the filter.
    bool VerifieAbreviation(Mot* mot, const char* apres, const char* finTexte);
    void AjouteContraction(const char* contraction, const char* fin, const char* finPhrase, uint16_t genre,
                           uint16_t nombre);
    void AjouteGentile(Mot* mot);
    void SignalePluralVerbe(Mot* mot);
    // The reading kept: the new one, or an equal one already there.
    Mot* AjouteLectureDerivee(Mot* source, Mot* nouveau, uint16_t categorie, uint8_t niveau);
    // A clone of the reading with the morphology given, added; the clone.
    Mot* AjouteVarianteMorpho(Mot* mot, const char* formeMinuscule, const char* forme, int32_t longueur,
                              uint16_t categorie, uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t genre,
                              uint16_t nombre, uint8_t rang, uint32_t pourcentPoids);
    // The spelling detection of a reading found for a misspelled word.
    void SignaleFauteOrthographe(Mot* mot, const char* texte, int32_t longueur);
    // The first retained reading of the category starting at the token,
    // ending at `fin` unless it is 0, other than `exclue`, outside levels 1
    // to 5 with `sansNiveau`; the list gives all of them.
    Mot* DonneLectureDeCategorie(uint16_t categorie, int32_t jeton, int32_t fin, bool sansNiveau,
                                 const Mot* exclue) const;
    std::vector<Mot*> ListeLecturesDeCategorie(uint16_t categorie, int32_t jeton, int32_t fin, bool sansNiveau,
                                               const Mot* exclue) const;

    // The settings the analysis follows (null: none, every setting 0).
    void MetsReglages(const _Reglages* reglages) { mesReglages = reglages; }

    // --- Searches (null outside a sentence unless said otherwise) ---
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
    Mot* ChercheAutreLectureRelative(Mot* mot, PredicatMot2 predicat, void* argument, bool sansNiveau) const;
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

    // Searches that act (no state test).
    void AppliquePourcentageInclus(Mot* mot, PredicatMot2 predicat, void* argument, uint32_t pourcentage) const;
    void AppliquePourcentageInclusSi(Mot* mot, PredicatMot predicat, void* argument, uint32_t pourcentage) const;
    void MetsPoidsInclusSi(Mot* mot, PredicatMot predicat, void* argument, uint8_t poids) const;
    // Calls the action on every retained reading starting where the word
    // starts (the word included) that satisfies the predicate; answers
    // whether one did.
    bool AppliqueSiLectures(const Mot* mot, PredicatMot predicat, void* argument, PredicatMot action,
                            void* argumentAction) const;
    void SauvePoidsLectures() const;
    void ElimineLecturesLegeres() const;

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
    Mot* DonneMot(const char* forme, int longueur, int32_t noLexie, int critere) override;
    void AttacheAPremiereListe(Mot* mot, Mot* lecture) override;
    bool AttacheALaLectureGouvernante(Mot* mot, Mot* lecture) override;
    // --- ServicesAnalexLexie ---
    Dico* DonneDico() override { return monDico; }
    Tas* DonneTas() override { return monTasFormes; }
    Tas* DonneTasMots() override { return monTasCourant; }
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
    Liste* ListeDebut(int32_t jeton) const;
    Liste* ListeFin(int32_t jeton) const;
    static bool EstCandidat(const Mot* mot, bool sansNiveau);

    Dico* monDico = nullptr;
    DicoAgent* monDicoConsulte = nullptr;
    typInfoAnalyse monInfo;
    typInfoAnalyse monInfoSauvee;
    bool mesOptionsMotif[7] = {};
    bool estRequeteMotif = false;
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
    int32_t monPremierJeton = 0;
    int32_t maFinJetons = 0;
    int32_t monDernierJetonVu = -1;
    int32_t* mesCompteurs = nullptr;
    int32_t* mesDebutsPaires = nullptr;
    int32_t* mesFinsPaires = nullptr;
    uint8_t monModeInsertion = 0;
    bool estEnModeRecup = false;
    bool estAlimenteAnalyseur = false;
    bool mesDrapeauxForme[2] = {};
    bool estStructuresPretes = false;
    bool mesDrapeauxLocaux[2] = {};
    uint16_t monCodeCategorieEternel = 0;
    Liste* mesMotsTexte = nullptr;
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
    bool monDrapeauConstructeur = false;
    HacheDef* maHacheDef = nullptr;
    const _Reglages* mesReglages = nullptr;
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
