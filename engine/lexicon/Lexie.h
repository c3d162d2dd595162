#pragma once
// A lexeme record: one dictionary reading of a word during one analysis:
// which lexicon entry (or personal-dictionary word) it is, its lexeme number
// and category, the morphological code of the form found in the text, the
// form and the lexeme's spelling, and the decoded trait and sense lists of
// the entry. Every word reading holds one and forwards its lexical queries
// to it.
//
// The family: Lexie (an entry taken by number), LexieMorpho (an entry found
// as an inflected form), LexieVerbe and LexieU (verbs, personal words; both
// derive virtually from Lexie), LexieUVerbe (a personal verb).
//
// Records live in a pool (Tas): they are placed there with the pool forms of
// operator new, their arrays and strings are allocated in the pool too, and
// nothing is freed one by one. A shallow clone shares the arrays, strings
// and pair list of its source.
//
// The record is the target of the lexicon's trait-list reader: the values an
// entry keeps in the record itself (valued traits 255 to 274 and 2389 to
// 2413, byte traits 307 to 335, the text offset) come back through
// CibleListeTraits.
//
// Morphological code (32 bits): bits 0 to 3 the number code (4 singular, 5
// plural), bits 4 to 8 the gender code (21 masculine, 22 feminine), bit 9
// an additional code list in the entry; the higher bits are flags of the
// lookup.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/lexicon/CibleListeTraits.h"
#include "engine/lexicon/ObjetSysto.h"
#include "engine/lexicon/RecueilTraits.h"

class CoocDico;
class Dico;
class LexieVerbe;
class Liste;
class NiveauDeTRIE;
class ServicesAnalexLexie;
class Tas;
class Mot;
class typContexte;
struct typLien;

// One pair added by AjoutePaireCodeValeur; the pair list holds pointers to
// them.
struct PaireCodeValeur {
    int16_t monCode;
    int32_t maValeur;
};

class Lexie : public ObjetSysto, public CibleListeTraits {
public:
    static constexpr int kNbValeurs255 = 20;    // traits 255 to 274
    static constexpr int kNbValeurs2389 = 25;   // traits 2389 to 2413
    static constexpr int kNbTraitsOctets = 29;  // traits 307 to 335
    static constexpr int kTailleTampon = 25000;

    Lexie();
    ~Lexie() override = default;
    Lexie(const Lexie&) = delete;

    // Morphology of the form found in the text.
    virtual int DonneGenre() const { return (DonneCodeMorpho() >> 4) & 0x1F; }
    virtual int DonneNombre() const { return DonneCodeMorpho() & 0xF; }
    virtual int DonneGenreChoisi(bool second) const { return (DonneCodeMorphoChoisi(second) >> 4) & 0x1F; }
    virtual int DonneNombreChoisi(bool second) const { return DonneCodeMorphoChoisi(second) & 0xF; }
    virtual int32_t DonneCodeMorpho() const { return DonneCodeMorphoChoisi(false); }
    // The second code when asked for and present, else the first.
    virtual int32_t DonneCodeMorphoChoisi(bool second) const
    {
        return second && monCodeMorphoSecond != 0 ? monCodeMorphoSecond : monCodeMorpho;
    }
    virtual int32_t DonneValeurMorpho() const { return maValeurMorpho; }

    // The lookup's entry for a form found in a text: the morphological code
    // and its value, no second code, no fixed form length; then Initialise.
    virtual bool InitialiseAvecMorpho(ServicesAnalexLexie* analex, int32_t adresse, int32_t position, const char* forme,
                                      int longueur, uint16_t categorie, uint16_t codeEntree, int32_t codeMorpho,
                                      int32_t valeurMorpho);
    // Binds the record to its analyser and entry (a lexicon entry takes the
    // lexeme number of its position), reads the entry's traits
    // (LisTraits) and keeps them in arrays of the pools. False only without
    // an analyser or word pool (the record is then left as it was).
    virtual bool Initialise(ServicesAnalexLexie* analex, int32_t adresse, int32_t position, const char* forme,
                            int longueur, uint16_t categorie, uint16_t codeEntree);

    // Appends a (code, value) pair to the pair list, created in the record's
    // pool on first use.
    virtual void AjoutePaireCodeValeur(int16_t code, int32_t valeur);

    // Whether the trait is present; when it is kept in the trait array,
    // `valeur` and `sens` (each optional) receive its value and sense.
    // Semantic traits 1454 to 2008 and codes above 2702 (but 2940) answer
    // false; 255 to 274 and 2389 to 2413 answer whether a value is stored.
    virtual bool ATrait(int code, int32_t* valeur = nullptr, uint8_t* sens = nullptr) const;
    // The first entry of the code in an array ended by code 0.
    virtual bool ChercheTrait(int code, const TraitLexie* tableau, int32_t* valeur = nullptr,
                              uint8_t* sens = nullptr) const;
    // The bit of a trait code in the print of a trait list, and the print
    // of a list ended by code 0 (null: none).
    static uint32_t BitEmpreinteTrait(int code) { return 1u << ((static_cast<uint32_t>(code) * 0x9E3779B1u) >> 27); }
    static uint32_t EmpreinteTraits(const TraitLexie* traits)
    {
        uint32_t empreinte = 0;
        for (const TraitLexie* t = traits; t != nullptr && t->monCode != 0; ++t)
            empreinte |= BitEmpreinteTrait(t->monCode);
        return empreinte;
    }
    // Whether the print of the trait list alone answers that ATrait finds
    // a code nowhere (what Lexie::ATrait answers then, without its call):
    // a code kept neither in a value array (255 to 274, 2389 to 2413) nor,
    // by its clear bit, in a list given through MetsTraits. Codes that
    // ATrait never finds answer false either way. A class that overrides
    // ATrait gives its list another way, so its print stays invalid and
    // this answers false.
    bool SansTraitSelonEmpreinte(uint16_t code) const
    {
        return monEmpreinteValide && (monEmpreinteTraits & BitEmpreinteTrait(code)) == 0 &&
               !(code >= 255 && code <= 274) && !(code >= 2389 && code <= 2413);
    }

    // --- Trait and sense queries ---
    // Whether any code from premier to dernier inclusive is present. When
    // every code of the range is one ATrait looks for in the trait list, one
    // walk of the list answers; a class that overrides ATrait overrides this
    // too (ATraitEntreUnParUn asks ATrait for each code).
    virtual bool ATraitEntre(int premier, int dernier) const;
    bool ATraitEntreUnParUn(int premier, int dernier) const;
    // Whether every code from premier to dernier is one ATrait looks for in
    // the trait list alone (none kept in a value array, none always absent).
    static bool CodesEnListe(int premier, int dernier);
    // A semantic trait (1454 to 2008), or one qualified by a class (10000 +
    // (class - 581) x 555 + (trait - 1454), up to 14440); its value. None
    // without sememes (a reading asks DonneSememes before the call).
    virtual bool ATraitSemantique(int code, int32_t* valeur = nullptr) const;
    // The first accepted sememe of that class and trait; its value.
    virtual bool ChercheSememe(int classe, int trait, const SememeLexie* tableau, int32_t* valeur = nullptr) const;
    // Whether a sememe counts: its condition weight is above 64 and, for a
    // flagged sememe of a lexeme with listed senses, its sense degree is
    // above 1.
    virtual bool AccepteSememe(const SememeLexie& sememe) const;
    // The value of a valued trait (stored as 3000 + value), with the rules
    // of its code; 0 when the trait is absent.
    virtual uint16_t DonneValeurTrait(int code) const;
    // The weight of a valued trait; 0 when absent.
    virtual uint8_t DonnePoidsTrait(int code) const;
    // The code of the first record of the kind-5 condition list at an
    // offset; 0 when the list is empty.
    static uint16_t PremierCodeCondition(uint32_t decalage);
    // The code (or value) of a group in the kind-5 list at an offset: 2903
    // codes 1387 to 1389, 2311 codes 2241 to 2273, 2312 the value of code
    // 2312, 2373 the first code of the list at the value of code 2373.
    // Nothing found: 128 for 2312, 0 for the others.
    static uint32_t ChercheCodeCondition(uint32_t decalage, int groupe);
    virtual uint32_t DonneCodeConditionSememe(int classe, int trait, int groupe) const;
    virtual uint32_t DonneCodeConditionSemantique(int code, int groupe) const;

    // The text of a trait read from the lexicon (level 2 for codes 31 to 42,
    // 45 to 166, 289 to 371, 459 and 460; level 1 for the others) into dest
    // (capacite bytes, NUL-ended); its length, 0 when none. `marque`
    // receives the reader's mark.
    virtual int DonneTexteTraitNiveaux(int code, int options, char* dest, int capacite, bool* marque = nullptr);
    // The same with options 0 for level 1.
    virtual int DonneTexteTraitBrut(int code, int options, char* dest, int capacite, bool* marque = nullptr);

    // Senses: the sense bytes of the flagged sememes (or of the lexical
    // functions 705 to 956), in reverse array order.
    virtual void DonneSensMarques(std::vector<uint8_t>& v) const;
    virtual void DonneSensMarquesVerbe(std::vector<uint8_t>& v) const { DonneSensMarques(v); }
    virtual void DonneSensFonctions(std::vector<uint8_t>& v) const;
    // By category: 45 sememes, 51 functions, 151 verb sememes; else nothing.
    virtual void DonneSens(std::vector<uint8_t>& v) const;
    // The sense-degree table lists this lexeme and sense.
    virtual bool ASensRepertorie(int sens) const;
    // The degree of a sense: 255 beyond the lexeme's list, 0 when the
    // lexeme is not listed or there is no table.
    virtual uint8_t DonneDegreSens(int sens) const;

    // Related lexemes and glosses of one sense (the article generation's
    // collector and builders).
    virtual void AjouteLexiesSememes(int sens, std::set<uint16_t>& ensemble) const;
    virtual void AjouteLexiesFonctions(int sens, std::set<uint16_t>& ensemble) const;
    virtual void AjouteLexiesSecondes(int sens, std::set<uint16_t>& ensemble) const;
    virtual void AjouteLexiesLiees(int sens, std::set<uint16_t>& ensemble) const;
    virtual std::string DonneGloseSememe(int sens, int a, int b) const;
    virtual std::string DonneGloseFonction(int sens, int a, int b) const;
    virtual std::string DonneGloseTexte(int sens, int a, int b) const;
    static std::string DonneGlose(const Lexie& lexie, int sens, int a, int b);

    // --- Spelling and inflected forms (nouns and adjectives) ---
    // Computes maGraphie (the lemma's spelling) and resets maForme to it;
    // maLongueurForme then holds the length of the stem.
    virtual void CalculeGraphie();
    virtual void CalculeGraphieInitiale() { CalculeGraphie(); }
    // maGraphie, computed first when missing.
    virtual const char* DonneGraphie();
    // A copy of the spelling into dest (capacite bytes, cut to fit) or, when
    // dest is null, into the record's pool.
    virtual char* CopieGraphie(char* dest, int capacite);
    // The form's maLongueurForme bytes (the spelling computed first when
    // that length is 0) into dest, cut to capacite - 1, NUL-ended.
    virtual char* CopieForme(char* dest, int capacite, int& longueur);
    // Stores the reference record; with one, the spelling and form get their
    // first letter switched to the other case.
    virtual void MetsLexieReference(Lexie* lexie);
    // The lemma (or the trait text that stands for it with options 0x1000
    // or 0x40) into dest, or into the pool when dest is null; its length in
    // *longueur.
    virtual char* DonneFormeCanonique(int options, char* dest, int capacite, int* longueur = nullptr);
    virtual bool FormeCommenceParVoyelle() const;
    // Whether a text may be elided before this lexeme.
    virtual bool PermetElision(const char* texte) const;
    // Adds the regular feminine (13) or plural (14) ending to dest in place.
    virtual void AjouteTerminaisonReguliere(int type, int options, char* dest, int capacite, int& longueur) const;
    // The form of a gender (1, 2) and number (1, 2), or of a combination
    // (5, 6, 9, 10, 12 the lemma, 15 the plural of dest), into dest
    // (capacite bytes; alternatives joined with "/" are cut to fit).
    // `longueur` 0 when the lexeme has no such form; `marque` receives 'y'
    // for forms restricted by trait 275.
    virtual void DonneFormeFlechie(int mode, int genre, int nombre, int combinaison, int options, char* dest,
                                   int capacite, int& longueur, char* marque = nullptr);
    virtual void DonneFormeFlechieParticuliere(int mode, int genre, int nombre, int combinaison, int options,
                                               char* dest, int capacite, int& longueur, char* marque = nullptr);
    virtual void DonneFormeFlechieVariante(int mode, int genre, int nombre, int combinaison, int options, char* dest,
                                           int capacite, int& longueur, char* marque = nullptr);
    // A company or brand name (proper nouns and nouns).
    virtual bool EstNomDeSocieteOuMarque() const;

    // --- Descriptions and trait texts ---
    // The remark traits: 347, 349 to 353, 358, 359, 363 to 365.
    static bool EstTraitRemarque(int code);
    // A raw list text formatted in a style, in a new string of the pool.
    virtual char* MetEnForme(const char* texte, int longueur, int style);
    // A remark trait's label index in TableEtiquettesRemarques and the
    // remark after the first space (a copy in the pool); both cleared first
    // and left cleared for other codes or a text without a space.
    virtual void DonneEtiquetteTrait(int code, char** reste, int* index);
    // The text of a trait in a style. The result points at its first byte;
    // the byte before it is 0x40 when the raw text began with "@", else 0.
    // dest (capacite bytes, the flag byte included) or, when null, the pool
    // receives it. `retour` receives the reader's mark.
    virtual const char* DonneTexteTraitMisEnForme(int code, int options, bool* retour, char* dest, int capacite,
                                                  int style, bool avecRenvois, bool initialeChangee);
    virtual const char* DonneTexteTrait(int code, char* dest, int capacite, int style);
    // The headword among the sub-entries (trait 45), else the spelling
    // (trait 1414) or the text of trait 36; a copy in the pool.
    virtual char* DonneMotVedette();
    // The description of a proper noun in a style, after one flag byte 0.
    virtual const char* DonneDescriptionNomPropre(int style, char* dest, int capacite);
    // The text of a trait in style 4, copied into dest (capacite bytes, cut
    // to fit) or, when dest is null, into a new string of the pool (null
    // without a pool). `estMarque` (optional) receives the reader's mark.
    virtual char* DonneTexteTraitCopie(int code, int options, bool* estMarque, char* dest, int capacite);
    // The raw text of a trait without its leading "@", in the pool (null
    // without a pool).
    virtual char* DonneTexteTraitSansMarque(int code);
    // The first item of a present trait's style-6 text (up to the first
    // 0x0B), copied into dest (cut to fit) or into the pool; an absent
    // trait empties dest, or gives the shared empty text when dest is null.
    virtual const char* DonnePremierElementTrait(int code, char* dest, int capacite);
    // When the trait is present, appends to `liste` every non-empty item of
    // its style-6 text, normalised (ligatures, apostrophes, lower case) and
    // copied into `tas`. Whether the trait is present.
    virtual bool AjouteElementsTrait(Liste* liste, Tas* tas, int code);
    // The constructions text of the lexeme's entry in the definitions file
    // of its analyser ("" without one, " " for a present part when `decode`
    // is false), copied into sortie when given (capacite bytes, cut).
    virtual const char* DonneConstructions(char* sortie, int capacite, int categorie, bool decode);
    // The text under a sub-entry: the constructions (ok 1); without them,
    // the description of a proper noun (ok 0) or, for trait 987 with
    // `avecMarque`, the text 0x0B "v". Trait 58: "" and ok 0.
    virtual const char* DonneTexteSousEntree(char* sortie, int capacite, int& ok, bool decode, bool avecMarque);

    virtual uint8_t DonneMarque(int i) const { return i == 0 || i == 1 ? mesMarques[i] : 0; }
    // 1 for a lexeme of the English lexicon, else 0.
    uint8_t DonneMarqueurAnglais() const { return monMarqueurAnglais; }
    virtual uint8_t DonneIndicateurE() const { return monIndicateurE; }

    // Reads the entry's traits at maPositionLecture into the collector and
    // moves maPositionLecture past them.
    virtual void LisTraits(RecueilTraits& recueil);

    virtual int32_t DonneNbSememes() const { return monNbSememes; }

    virtual int32_t DonneIdentifiantDicoUsager() const { return 0; }
    // Final: the readings ask it through their record, without a call.
    int32_t DonneNoLexie() const final { return monNoLexie; }
    virtual int32_t DonneNoAuxiliaire() const { return monNoAuxiliaire; }
    virtual int32_t DonneAdresse() const { return monAdresse; }
    virtual int32_t DonneIndexSecondaire() const { return monIndexSecondaire; }
    // Codes 255 to 274: the stored value; other codes 0.
    virtual int32_t DonneValeur255(int code) const;
    // Codes 2389 to 2413: the stored value minus 1 (absent: 0); others 0.
    virtual int32_t DonneValeur2389(int code) const;
    virtual uint8_t DonneDecalageRegistre() const { return monDecalageRegistre; }
    virtual int32_t DonneValeurRegistre() const { return maValeurRegistre; }
    virtual uint8_t DonneIndicateurB() const { return monIndicateurB; }
    virtual void MetsIndicateurB(uint8_t v) { monIndicateurB = v; }
    virtual void MetsAdresse(int32_t adresse) { monAdresse = adresse; }
    virtual void MetsMarque(int i, uint8_t v)
    {
        if (i == 0 || i == 1) mesMarques[i] = v;
    }
    virtual void MetsNoAuxiliaire(int32_t no) { monNoAuxiliaire = no; }
    virtual void MetsNoLexie(int32_t no) { monNoLexie = no; }
    virtual uint16_t DonneCategorie() const { return maCategorie; }
    virtual uint8_t DonneIndicateurA() const { return monIndicateurA; }
    virtual Lexie* DonneLexieReference() const { return maLexieReference; }
    uint16_t DonneCodeEntree() const override { return monCodeEntree; }

    // A copy in `tas` (the record's own pool when null), bound to `analex`:
    // a copy made without an analyser has none (its source's analyser may
    // be reading another sentence by then, or be gone), so the searches
    // from a reading of it find nothing. Shallow: arrays, strings and pairs
    // shared. Deep: own copies of the trait and sememe arrays, and no
    // reference record, variant form or work buffer.
    virtual Lexie* Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const;

    virtual bool EstLexieUsager() const { return estLexieUsager != 0; }
    // Codes 307 to 335: the byte read with the trait; others 0.
    virtual uint8_t DonneValeurOctet(int code) const;
    virtual bool ATrait1243() const { return aTrait1243 != 0; }
    // Whether the lexeme is one of entries 9 to 78 of the known-lexeme
    // table.
    virtual bool EstLexieConnue9a78() const;

    // --- Attributes and hooks that word readings reach through their
    // forwarders. A plain entry has none: it answers 0, false or null, keeps
    // the four free bytes that the word writes, and ignores the hooks. ---
    virtual int32_t DonneValeurTraitNumerique(int code) const { return DonneValeurTrait(code); }
    // Membership of the lexeme in three lists of the lexicon; list C is the
    // known lexemes 9 to 78.
    virtual bool EstDansListeA() const { return false; }
    virtual bool EstDansListeB() const { return false; }
    virtual bool EstDansListeC() const { return EstLexieConnue9a78(); }
    // The lexeme's class value, its frequency in the companion tables (10
    // log10 of its occurrences per billion words, 1 to 99); 0 when the
    // lexicon has no frequency for it, for a word of the personal
    // dictionary and without a lexicon.
    virtual int32_t DonneClasse() const;
    virtual int32_t DonneValeurSigneeA() const { return 0; }
    // The gloss that qualifies the sense of the entry's reading; the
    // compiled lexicon keeps none, so a plain entry answers null.
    virtual const char* DonneQualificatifSens() const { return nullptr; }
    // The mark of a lexeme made by the analyser for a word missing from the
    // lexicon.
    virtual bool ADrapeau() const { return estMarquee; }
    void MetsDrapeau(bool marque) { estMarquee = marque; }
    virtual uint8_t DonneOctetA() const { return mesOctetsLibres[0]; }
    virtual uint8_t DonneOctetB() const { return mesOctetsLibres[1]; }
    virtual uint8_t DonneOctetC() const { return mesOctetsLibres[2]; }
    virtual uint8_t DonneOctetD() const { return mesOctetsLibres[3]; }
    virtual void MetsOctetA(uint8_t v) { mesOctetsLibres[0] = v; }
    virtual void MetsOctetB(uint8_t v) { mesOctetsLibres[1] = v; }
    virtual void MetsOctetC(uint8_t v) { mesOctetsLibres[2] = v; }
    virtual void MetsOctetD(uint8_t v) { mesOctetsLibres[3] = v; }
    virtual uint8_t DonneOctetEtat(int /*indice*/) const { return 0; }
    virtual int32_t DonneAttributA() const { return 0; }
    virtual int32_t DonneAttributB() const { return 0; }
    virtual int32_t DonneAttributC() const { return 0; }
    virtual int32_t DonneAttributD() const { return 0; }
    virtual int32_t DonneAttributE() const { return 0; }
    virtual int32_t DonneAttributF() const { return 0; }
    virtual Liste* DonneListe() const { return nullptr; }
    // Inflection data of nouns, adjectives and verbs; none for a plain entry.
    virtual int32_t DonneModeleFlexion() const { return 0; }
    virtual int32_t DonneModeleFlexion2() const { return 0; }
    // Copies the inflection into dest (capacite bytes, NUL-ended); its length.
    virtual int CopieFlexion(char* dest, int capacite) const
    {
        if (dest != nullptr && capacite > 0) *dest = 0;
        return 0;
    }
    virtual const char* DonneTexteValeurs(int /*code*/) { return nullptr; }
    virtual const char* DonneTexteDerive(int /*code*/) { return nullptr; }
    virtual const char* DonneValeurTraitTexte(int /*code*/) { return nullptr; }
    virtual const char* DonneTexteSelon(int /*selecteur*/) { return nullptr; }
    // Takes the other entry's specialisation (its reference record).
    virtual void ReprendsSpecialisation(const Lexie& autre) { maLexieReference = autre.maLexieReference; }
    // A copy of the text in the record's pool with 200 bytes of margin after
    // its NUL; null without a pool or text, or with a negative length.
    virtual char* ConvertisTexte(const char* texte, int longueur, int mode);
    virtual bool TesteInitiale(const char* /*texte*/, int /*code*/) const { return false; }
    virtual Lexie* DonneLexieAuxiliaire() const { return nullptr; }
    // The record as a verb record (null for any other record): the verb
    // readings reach their record without a type query on every form.
    virtual LexieVerbe* CommeVerbe() { return nullptr; }
    virtual void SignaleAlertes(typContexte* /*contexte*/, Mot* /*mot*/) {}
    virtual void TransmetsA(Mot* /*mot*/) {}
    virtual void TransmetsB(Mot* /*mot*/) {}
    virtual int32_t AppelleA() { return 0; }
    // Told when the word that holds the record fixes its state.
    virtual void NoteFixation() {}

    // Codes 255 to 274: stores v when v >= 1 and sets mark 0. Other codes
    // are ignored.
    void MetsValeur255(int code, int32_t v) override;
    // Codes 2389 to 2413: stores v when v > 0. Other codes are ignored.
    void MetsValeur2389(int code, int32_t v) override;
    // Codes 307 to 335: the byte read with the trait. Other codes are
    // ignored.
    void MetsValeurOctet(int code, uint8_t v) override
    {
        if (code >= 307 && code <= 335) mesTraitsOctets[code - 307] = v;
    }
    void MetsIndexSecondaire(int32_t index) override { monIndexSecondaire = index; }
    // The options the trait list marks the record with, kept as bits: 1
    // (code 1341: the lexeme may stand in other lexemes' neighbour lists)
    // and 2 (codes 1132 to 1162). Other values are ignored.
    void MetsOption(int option) override
    {
        if (option == 1 || option == 2) mesOptions = static_cast<uint8_t>(mesOptions | option);
    }
    bool AOption(int option) const { return (mesOptions & option) != 0; }
    virtual void MetsValeurExterne(int32_t v) { maValeurExterne = v; }
    virtual void MetsIndicateurA(uint8_t v) { monIndicateurA = v; }
    virtual void MetsATrait1243(bool v) { aTrait1243 = v ? 1 : 0; }
    // Copies of the texts in the record's pool (nothing without a pool).
    virtual void MetsGraphie(const char* texte, int longueur);
    virtual void MetsDecalageRegistre(uint8_t v) { monDecalageRegistre = v; }
    virtual void MetsValeurRegistre(int32_t v) { maValeurRegistre = v; }
    virtual void MetsCodeMorphoVariante(int32_t code)
    {
        monCodeMorphoVariante = code;
        aCodeMorphoVariante = 1;
    }
    virtual void MetsForme(const char* texte, int longueur);
    virtual void MetsLongueurRadical(int16_t longueur) { maLongueurRadical = longueur; }
    virtual void MetsFormeVariante(const char* texte, int longueur);
    virtual void MetsIndicateurC(uint8_t v) { monIndicateurC = v; }
    virtual void MetsIndicateurD(uint8_t v) { monIndicateurD = v; }
    virtual void MetsIndicateurE(uint8_t v) { monIndicateurE = v; }
    virtual void MetsIndicateurF(uint8_t v) { monIndicateurF = v; }
    virtual uint8_t DonneIndicateurC() const { return monIndicateurC; }
    virtual uint8_t DonneIndicateurD() const { return monIndicateurD; }
    virtual bool DonneIndicateurCouD() const { return monIndicateurC != 0 || monIndicateurD != 0; }
    virtual bool NonIndicateurC() const { return monIndicateurC == 0; }
    // The case kind (low three bits), or the whole byte.
    virtual void MetsCasse(uint8_t k) { maCasse = k & 7; }
    virtual void MetsCasseComplete(uint8_t k) { maCasse = k; }
    virtual void MetsCategorie(uint16_t categorie) { maCategorie = categorie; }
    virtual ServicesAnalexLexie* DonneAnalex() const { return monAnalex; }
    // The analyser's main lexicon; null without an analyser.
    virtual Dico* DonneDico() const;
    virtual Liste* DonnePaires() const { return mesPaires; }
    virtual uint8_t DonneCasse() const { return maCasse & 7; }
    virtual uint8_t DonneCasseComplete() const { return maCasse; }
    virtual void PrepareCooccurrences() {}
    virtual CoocDico* DonneCoocDico() { return nullptr; }
    virtual uint8_t DonneOptionsVerbe() const { return 0; }
    virtual void* DonneComplement() const { return nullptr; }
    virtual void MetsComplement(void*) {}
    virtual uint8_t DonneIndicateurF() const { return monIndicateurF; }
    // The lexeme's own usage alerts (an alert list of the condition table,
    // 0: none), checked on the node of the analyser cell and raised on its
    // head word; the analyser's main lexicon gives their texts.
    virtual void VerifieAlertes(typLien* cellule, int argument);
    uint32_t DonneAlertes() const { return mesAlertes; }
    void MetsAlertes(uint32_t decalage) { mesAlertes = decalage; }

    // Fields set by the lookup after initialisation, and read accessors of
    // the record's data.
    void MetsCodeMorphoSecond(int32_t code) { monCodeMorphoSecond = code; }
    void MetsLongueurFormeFixe(int32_t longueur) { maLongueurFormeFixe = longueur; }
    int32_t DonneLongueurFormeFixe() const { return maLongueurFormeFixe; }
    int32_t DonnePositionLecture() const { return maPositionLecture; }
    int32_t DonnePositionCodes() const { return maPositionCodes; }
    const TraitLexie* DonneTraits() const { return mesTraits; }
    int32_t DonneNbTraits() const { return monNbTraits; }
    const SememeLexie* DonneSememes() const { return mesSememes; }
    Tas* DonneTasLexie() const { return monTas; }
    const char* DonneGraphieStockee() const { return maGraphie; }
    const char* DonneForme() const { return maForme; }
    int16_t DonneLongueurForme() const { return maLongueurForme; }
    int16_t DonneLongueurRadical() const { return maLongueurRadical; }
    const char* DonneFormeVariante() const { return maFormeVariante; }
    int32_t DonneLongueurVariante() const { return maLongueurVariante; }
    const char* DonneGraphieVariante() const { return maGraphieVariante; }
    int32_t DonneValeurExterne() const { return maValeurExterne; }
    bool ACodeMorphoVariante() const { return aCodeMorphoVariante != 0; }
    int32_t DonneCodeMorphoVariante() const { return monCodeMorphoVariante; }
    bool ASensRepertorieLexie() const { return aSensRepertorie != 0; }
    // The 25,000-byte work buffer, allocated in the record's pool on first
    // demand (null without a pool).
    char* DonneTampon();

    // The record's pool, for the trait-list reader's default traits.
    void AjouteTraitsParDefaut(RecueilTraits& recueil) override;

protected:
    Lexie& operator=(const Lexie&) = default;

    // Step 2 of cloning, shared by every class: copies every Lexie field of
    // the source but maPositionCodes, then binds the copy to the chosen pool
    // and to the analyser given (none when null) and, for a deep copy,
    // gives it its own arrays.
    void CopieChampsLexie(const Lexie& source, Tas* tas, ServicesAnalexLexie* analex, bool profond);
    // Level 1 of the analyser's main lexicon; null without an open lexicon.
    NiveauDeTRIE* DonneNiveauLexique() const;
    // The pool a clone goes to.
    Tas* TasDeClone(Tas* tas) const { return tas != nullptr ? tas : monTas; }
    // Gives the record its trait list (ended by code 0; its codes are not
    // changed afterwards) and the list's print.
    void MetsTraits(TraitLexie* traits, int32_t nombre)
    {
        mesTraits = traits;
        monNbTraits = nombre;
        monEmpreinteTraits = EmpreinteTraits(traits);
        monEmpreinteValide = true;
    }

    int32_t monAdresse = 0;
    int32_t maPositionLecture = 0;
    int32_t monIndexSecondaire = 0;
    int32_t monNoLexie = -1;
    int32_t monNoAuxiliaire = -1;
    uint16_t maCategorie = 0;
    uint8_t mesTraitsOctets[kNbTraitsOctets] = {};
    // Whether monEmpreinteTraits is the print of mesTraits (a list given
    // through MetsTraits); else ATrait searches the list.
    bool monEmpreinteValide = false;
    ServicesAnalexLexie* monAnalex = nullptr;
    TraitLexie* mesTraits = nullptr;
    int32_t monNbTraits = 0;
    // One bit (BitEmpreinteTrait) for each code of mesTraits, set with it
    // through MetsTraits: a code whose bit is clear is not in the list.
    uint32_t monEmpreinteTraits = 0;
    SememeLexie* mesSememes = nullptr;
    int32_t monNbSememes = 0;
    Tas* monTas = nullptr;
    int32_t mesValeurs255[kNbValeurs255] = {};
    int32_t mesValeurs2389[kNbValeurs2389] = {};
    char* maGraphie = nullptr;
    char* maForme = nullptr;
    int16_t maLongueurForme = 0;
    int16_t maLongueurRadical = 0;
    int32_t maValeurExterne = 0;
    uint16_t monCodeEntree = 0;
    Lexie* maLexieReference = nullptr;
    uint8_t estLexieUsager = 0;
    uint8_t monIndicateurA = 0;
    uint8_t aTrait1243 = 0;
    uint8_t monIndicateurB = 1;
    uint8_t monIndicateurC = 0;
    uint8_t monIndicateurD = 0;
    uint8_t monIndicateurE = 0;
    uint8_t monIndicateurF = 0;
    uint8_t aSensRepertorie = 0;
    uint8_t mesOctetsLibres[4] = {};
    Liste* mesPaires = nullptr;
    int32_t maValeurRegistre = 1;
    uint8_t monDecalageRegistre = 0;
    uint8_t maCasse = 1;
    uint8_t mesMarques[2] = {};
    uint8_t mesOptions = 0;
    bool estMarquee = false;
    uint8_t monMarqueurAnglais = 0;
    char* maGraphieVariante = nullptr;
    char* maFormeVariante = nullptr;
    int32_t maLongueurVariante = 0;
    int32_t maLongueurFormeFixe = -1;
    int32_t monCodeMorphoVariante = 0;
    uint8_t aCodeMorphoVariante = 0;
    char* monTampon = nullptr;
    int32_t monCodeMorpho = 0;
    int32_t maValeurMorpho = 0;
    int32_t monCodeMorphoSecond = 0;
    int32_t maPositionCodes = 0;
    uint32_t mesAlertes = 0;
};
