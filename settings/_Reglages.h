#pragma once
// The corrector settings block: every setting that the rule code reads, as a
// plain record copied by value. The settings store keeps a current and a base
// block, temporary settings save and restore one, the settings window edits a
// copy and the detection-kind filter receives one.
//
// Every field is one byte (flags 0 or 1, small codes, three-state alert codes
// 0 not flagged / 1 only expressions that always belong to the kind / 2 every
// expression that may belong to it), except the tags (11-byte Mac Roman texts
// ending with a NUL, at most 10 characters) and the last field.
//
// Each sub-record is a member named after its group key in the user defaults.
// A new block is all zeros (empty tags); equality compares field by field and
// tags as texts (bytes after a tag's terminator do not count), so two blocks
// holding the same settings always compare equal.

#include <cstdint>

struct _General {
    std::uint8_t retourDeChariotEstFinDePhrase = 0;
    std::uint8_t retourDeChariotEstFinDeParagraphe = 0;
    std::uint8_t filtreDesDetections = 0;
    bool operator==(const _General&) const = default;
};

struct _Tolerances {
    std::uint8_t tolere2emePour2e = 0;
    std::uint8_t tolereNonFeminisationDesTitres = 0;
    std::uint8_t tolereNeManquant = 0;
    std::uint8_t tolereSMTelQuel = 0;
    std::uint8_t tolereInterroAffirm = 0;
    std::uint8_t tolereSymboleDegre = 0;
    std::uint8_t tolereOEspagnol = 0;
    bool operator==(const _Tolerances&) const = default;
};

// Size of a tag field, terminator included.
inline constexpr int kTailleBalise = 11;

struct _Balises {
    std::uint8_t exclureTexteEntreBalises = 0;
    char baliseOuvrante[kTailleBalise] = {};
    char baliseFermante[kTailleBalise] = {};
    char baliseOuvrante2[kTailleBalise] = {};
    char baliseFermante2[kTailleBalise] = {};
    char baliseOuvrante3[kTailleBalise] = {};
    char baliseFermante3[kTailleBalise] = {};
    std::uint8_t exclureTexteReprisCourriel = 0;
    bool operator==(const _Balises& autre) const;
};

struct _Pronoms {
    std::uint8_t genreJe = 0;
    std::uint8_t genreTu = 0;
    std::uint8_t genreVous = 0;
    std::uint8_t genreNous = 0;
    std::uint8_t nombreNous = 0;
    std::uint8_t nombreVous = 0;
    bool operator==(const _Pronoms&) const = default;
};

struct _Auteur {
    std::uint8_t nonFrancophone = 0;
    std::uint8_t habilete = 0;  // 0 low, 1 medium, 2 high
    // 0 none, 1 Belgium, 2 France, 3 Quebec, 4 Switzerland, 5 Antilles,
    // 6 other regions
    std::uint8_t region = 0;
    bool operator==(const _Auteur&) const = default;
};

struct _Regionalismes {
    std::uint8_t alerterRegionalismes = 0;
    std::uint8_t alerterBelgique = 0;
    std::uint8_t alerterFrance = 0;
    std::uint8_t alerterQuebec = 0;
    std::uint8_t alerterSuisse = 0;
    std::uint8_t alerterAntilles = 0;
    std::uint8_t alerterAutres = 0;
    bool operator==(const _Regionalismes&) const = default;
};

struct _Niveaux {
    std::uint8_t alerterNiveauxDeLangue = 0;
    std::uint8_t alerterLitteraires = 0;
    std::uint8_t alerterFamiliers = 0;
    std::uint8_t alerterVulgaires = 0;
    std::uint8_t alerterArgotiques = 0;
    std::uint8_t alerterArchaiques = 0;
    bool operator==(const _Niveaux&) const = default;
};

struct _Confusions {
    std::uint8_t alerterConfusions = 0;
    std::uint8_t alerterHomonymes = 0;
    std::uint8_t alerterParonymes = 0;
    std::uint8_t alerterSemantiques = 0;
    std::uint8_t alerterDiverses = 0;
    std::uint8_t alerterMotsRares = 0;
    bool operator==(const _Confusions&) const = default;
};

struct _ExpAnglaises {
    std::uint8_t alerterAnglicismes = 0;
    std::uint8_t remplacerAnglicismes = 0;
    std::uint8_t alerterCalques = 0;
    std::uint8_t remplacerCalques = 0;
    std::uint8_t alerterFauxAmis = 0;
    bool operator==(const _ExpAnglaises&) const = default;
};

struct _Ponctuation {
    std::uint8_t alerterVirgulesManquantes = 0;  // 0 none, 1 limited contexts, 2 all
    std::uint8_t alerterVirguleDevantMaisOuCar = 0;
    std::uint8_t aleterVirguleDesNosDePorte = 0;  // 0 accept, 1 add, 2 remove
    bool operator==(const _Ponctuation&) const = default;
};

struct _Guillemets {
    std::uint8_t alerterGuillemets = 0;
    std::uint8_t appliquerNorme = 0;
    std::uint8_t tolererGuillemetsFrancais = 0;
    std::uint8_t tolererGuillemetsAnglais = 0;
    std::uint8_t tolererGuillemetsAnglaisSimples = 0;
    std::uint8_t tolererGuillemetsDroits = 0;
    std::uint8_t alerterGuillemetsMalJumeles = 0;
    bool operator==(const _Guillemets&) const = default;
};

struct _Majuscules {
    std::uint8_t alerterMotsInconnus = 0;
    std::uint8_t alerterMotsInconnusEnMajusculePremiereFois = 0;
    std::uint8_t alerterMajusculesFacultatives = 0;
    std::uint8_t alerterGentiles = 0;
    std::uint8_t tolererMajusculesNonAccentuees = 0;
    std::uint8_t tolererMajusculesApresDeuxPoints = 0;
    std::uint8_t tolererMajusculesInhabituelles = 0;
    // The message of an unknown word offers to add it to the personal
    // dictionary.
    std::uint8_t proposerDicoPerso = 0;
    bool operator==(const _Majuscules&) const = default;
};

// Space codes: their effect belongs to the typography passes.
struct _Espacements {
    std::uint8_t corrigerEspacesSuperflues = 0;
    std::uint8_t corrigerEspacesSignesPonctuation = 0;
    std::uint8_t corrigerEspacesSignesPonctuationParPaire = 0;
    std::uint8_t corrigerEspacesAutres = 0;
    std::uint8_t espaceAvantPointVirgule = 0;
    std::uint8_t espaceAvantPourcentage = 0;
    std::uint8_t espaceAvantNumeraires = 0;
    std::uint8_t espaceAvantUnitesDeMesure = 0;
    std::uint8_t espaceNombreDe4Chiffres = 0;
    std::uint8_t espaceTriades = 0;
    std::uint8_t espacePrenomNom = 0;
    std::uint8_t espaceMmeNP = 0;
    std::uint8_t espaceJourMois = 0;
    std::uint8_t espaceMoisAnnee = 0;
    std::uint8_t espaceApposNum = 0;
    std::uint8_t espaceAvantDeuxPoints = 0;
    std::uint8_t espaceApresDeuxPoints = 0;
    std::uint8_t espaceAvantPointsExclEtInterr = 0;
    std::uint8_t espaceApresPointsExclEtInterr = 0;
    std::uint8_t espaceApresPointFinal = 0;
    std::uint8_t espaceCrochets = 0;
    std::uint8_t espaceParentheses = 0;
    std::uint8_t espaceGuillemetsFrancais = 0;
    std::uint8_t espaceGuillemetsDroits = 0;
    std::uint8_t espaceGuillemetsAnglais = 0;
    std::uint8_t espaceGuillemetsAngSimples = 0;
    std::uint8_t espaceTirets = 0;
    bool operator==(const _Espacements&) const = default;
};

struct _Typographie {
    std::uint8_t tirets = 0;
    std::uint8_t exigerTiret = 0;
    bool operator==(const _Typographie&) const = default;
};

struct _MotsTus {
    std::uint8_t marquerMotsIgnores = 0;
    bool operator==(const _MotsTus&) const = default;
};

struct _Reforme {
    std::uint8_t choixRectificationOrthographe = 0;
    // Read only when the policy above is 2.
    std::uint8_t choixAmbiguiteRectification = 0;
    // Whether the rectified spelling is the one to show: policy 1, or
    // policy 2 with the ambiguity choice 1.
    bool PrefereRectifiee() const
    {
        return choixRectificationOrthographe == 1 ||
               (choixRectificationOrthographe == 2 && choixAmbiguiteRectification == 1);
    }
    bool operator==(const _Reforme&) const = default;
};

struct _Elision {
    std::uint8_t choixElisionLorsque = 0;
    bool operator==(const _Elision&) const = default;
};

struct _Inconvenants {
    std::uint8_t alerterInconvenants = 0;
    std::uint8_t alerterJuron = 0;
    std::uint8_t alerterScato = 0;
    std::uint8_t alerterSexuel = 0;
    std::uint8_t alerterViolent = 0;
    bool operator==(const _Inconvenants&) const = default;
};

struct _Offensants {
    std::uint8_t alerterOffensants = 0;
    std::uint8_t alerterSexiste = 0;
    std::uint8_t alerterRaciste = 0;
    std::uint8_t alerterInjurieux = 0;
    std::uint8_t alerterMetier = 0;
    std::uint8_t alerterClasseSociale = 0;
    std::uint8_t alerterPolitique = 0;
    std::uint8_t alerterHomophobe = 0;
    std::uint8_t alerterPejoratifHumain = 0;
    std::uint8_t alerterPejoratifChose = 0;
    bool operator==(const _Offensants&) const = default;
};

struct _Reglages {
    _General general;
    _Tolerances tolerances;
    _Balises balises;
    _Pronoms pronoms;
    _Auteur auteur;
    _Regionalismes regionalismes;
    _Niveaux niveaux;
    _Confusions confusions;
    _ExpAnglaises expressionsAnglaises;
    _Ponctuation ponctuation;
    _Guillemets guillemets;
    _Majuscules majuscules;
    _Espacements espacements;
    _Typographie typographie;
    _MotsTus motsTus;
    _Reforme rectification;
    _Elision elision;
    _Inconvenants inconvenants;
    _Offensants offensants;
    std::uint16_t indexDuPanneau = 0;  // panel of the settings window last shown
    // The style filters the corrector shows, one byte each for the filter
    // codes 187, 175, 176, 177, 178 and 170, in this order.
    std::uint8_t filtresStyle[6] = {1, 1, 1, 1, 1, 1};
    // How time expressions are read: with 2, the nodes that a grammar test
    // names are none.
    std::uint8_t modeExpressionsTemporelles = 0;
    // The revision of abbreviations (review kind 63) is shown and counted;
    // on by default (key "abreviations").
    std::uint8_t abreviations = 0;
    // A single line break after a sentence is shown doubled in the
    // corrector's text; off by default (key "doublerRetoursDeChariot").
    std::uint8_t doublerRetoursDeChariot = 0;
    // The rules of street names (a generic noun of a street after a proper
    // noun, and the proper noun that names it) apply; on by default, no key
    // of the user defaults.
    std::uint8_t reglesNomsDeVoies = 1;
    bool operator==(const _Reglages&) const = default;
};

// ---- Operations on a block

// The defaults: tags, mail quoting, pronouns, author, silenced-word marking,
// panel index, reform codes, the abbreviation revisions and the doubling of
// single line breaks, then MetsValeursConseillees(block, 22).
void MetsReglagesParDefaut(_Reglages& reglages);

// Recommended values of one section, computed from the block's region,
// skill and non-native flag:
//   1 regionalisms; 2 general; 3 language levels, improper and offensive
//   expressions; 4 confusions and English borrowings; 5 capitals;
//   6 punctuation and tolereInterroAffirm; 7 spacing; 8 typography and
//   quotation marks; 9 the other six tolerances and elision; 22 all of them.
// Any other code changes nothing.
void MetsValeursConseillees(_Reglages& reglages, int section);

// The base block that the word-level engine queries: every alert kind that a
// word can raise is allowed, the filters that hide alerts are off. Fields
// that this does not name keep their values.
void MetsReglagesDeBase(_Reglages& reglages);

// Predefined sets: 1 recommended values, 2 fewest alerts, 3 intermediate,
// 4 most alerts; 0 and levels above 4 change nothing.
void AppliqueJeuPredefini(_Reglages& reglages, int niveau);

// Which predefined sets the block corresponds to: bit value 2 for level 1,
// 4 for level 2, 8 for level 3, 16 for level 4 (levels 2 to 4 exclude one
// another: 3 is tested only when 2 does not match, 4 when neither does).
std::uint16_t DonneJeuxCorrespondants(const _Reglages& reglages);

// The two blocks differ in any setting.
bool ReglagesDifferent(const _Reglages& a, const _Reglages& b);

// A setting that changes the analysis itself differs.
bool ReglagesAnalyseDifferent(const _Reglages& a, const _Reglages& b);

// A setting that only filters the alerts (or the abbreviation revisions)
// shown differs. A family whose flag is clear in both blocks never differs.
bool ReglagesAlertesDifferent(const _Reglages& a, const _Reglages& b);

// The tag exclusion flags or one of the six tag texts differ.
bool BalisesDifferent(const _Reglages& a, const _Reglages& b);

// The tag pairs that the text filter uses: none when exclureTexteEntreBalises
// is 0; otherwise the first, second and third pairs in order, each kept only
// when both of its texts are 1 to 3 characters long. The texts point into
// the block.
void DonnePairesBalises(const _Reglages& reglages, int& nbPaires, const char* ouvrantes[3], const char* fermantes[3],
                        int longueursOuvrantes[3], int longueursFermantes[3]);

// English borrowings flagged but not replaced.
bool SignaleAnglicismesSeulement(const _Reglages& reglages);
// English borrowings flagged and replaced.
bool SignaleEtRemplaceAnglicismes(const _Reglages& reglages);
