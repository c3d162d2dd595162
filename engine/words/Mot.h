#pragma once
// A word reading: one reading of a span of tokens of the sentence under
// analysis as one lexicon entry (its Lexie). It carries the category that the
// word has in context, its agreement and morphology state (current, and as it
// was when last fixed), its weight among the competing readings of the same
// tokens, its written and folded forms, its four detection lists and the
// flags that the lexical stage, the analyser and the rules read and write.
//
// Readings live in the pool of their Lexie and die with it. The rule code
// reaches them only through the virtual operations below, with numeric trait,
// category and lexeme codes; codes are unsigned 16-bit values and truth
// values bytes. The operations are declared in the order of the virtual
// table, which the rest of the engine relies on; in Mot.cpp the short bodies
// follow that order and the longer ones come after them, by family. Operations whose work belongs to later stages of
// the engine answer neutrally here (false, 0, null, nothing) until those stages give them.
//
// Layout of the state word (monEtatMorpho, and monEtatMorphoInitial):
//   bits 0, 1, 2, 4   flags             bit 3   the form begins with a capital
//   bits 5-6   gender (1 masculine, 2 feminine, 3 both)
//   bits 7-8   number (1 singular, 2 plural, 3 both)
//   bits 9-15  moods, 16-19 tenses, 20-25 persons
//   bits 26-27 form code A, 28 variant 4096, 29 variant 64, 30-31 form code B
//
// Subclasses (a reading with gender and number, a verb reading, an English
// reading) add no field: every reading has the size of a Mot, and a copy is
// built with the class of its source (see EnregistreCopieur).

#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/lexicon/ObjetSysto.h"

class Dico;
class Lexie;
class Liste;
class Anaphore;
class SArbre;
class ServicesAnalexLexie;
class Tas;
class typContexte;
struct _Reglages;
struct typLien;
namespace bdx {
class TamponMemoire;
}

class Mot : public ObjetSysto {
public:
    static constexpr int kNbListesDetections = 4;
    // The capacity that the text operations expect of a caller's buffer.
    static constexpr int kTailleTamponTexte = 1032;

    Mot() = default;

    // The operations, in the order of the virtual table.
    virtual void HarmoniseApostrophes();
    virtual void AppliqueCasse();
    virtual bool ContracteAvec(Mot* article);
    virtual ~Mot();
    // Whether one of the listed variant texts (traits 337-339, 345, 346)
    // starts with the other word's canonical form.
    virtual bool ListeLaFormeDe(Mot* autre);
    virtual bool AProprieteLexicale(uint64_t masque) const;
    virtual bool AProprieteEtat(uint64_t masque) const;
    virtual uint16_t ImposeGenre(uint16_t genre);
    virtual uint16_t ImposeGenreOctet(uint8_t genre);
    virtual uint16_t ImposeMode(uint16_t modes);
    virtual uint16_t ImposeNombre(uint16_t nombre);
    virtual uint16_t ImposeNombreOctet(uint8_t nombre);
    virtual uint16_t ImposePersonne(uint16_t personnes);
    virtual uint16_t ImposeTemps(uint16_t temps);
    virtual bool EstAdjectifFinaleConsonne() const;
    virtual bool EstAdjectifEnL() const;
    virtual bool EstAdjectifEnC() const;
    virtual void MetsProprieteLexicale(uint64_t masque);
    virtual void MetsProprieteEtat(uint64_t masque);
    virtual void AjouteEcart(uint8_t n);
    virtual void MetsIndicateur128();
    virtual void PropageMarqueDetection(Mot* voisin);
    virtual void MetsIndicateur64();
    virtual void MetsIndicateur32();
    virtual void ExpliqueNoeud(typContexte* contexte, SArbre* noeud, int valeur);
    // The two form codes of the reading (both from the settings in mode 2
    // when the current detection takes no correction); with another word,
    // marks this word and the other as sharing them.
    virtual void MetsCodesFormeAvec(bool drapeau, int mode, Mot* autre);
    virtual bool AjusteMorphoVerbe(Mot* autre);
    virtual void ExpliqueFonctionNoeud(typContexte* contexte, const void* parcours, int valeur);
    virtual void MetsVariante64(bool v);
    virtual void MetsVariante4096(bool v);
    virtual void MetsVariante64Initiale(bool v);
    virtual void MetsVariante4096Initiale(bool v);
    virtual void ChoisisVariante64();
    virtual void ChoisisVariante4096();
    virtual void ChoisisVariante64Initiale();
    virtual void ChoisisVariante4096Initiale();
    virtual bool CalculeVariante64(bool force);
    virtual void MemoriseEtat();
    virtual bool AGenreInitialFixe() const;
    virtual bool EstNominalOrdinaire() const;
    virtual bool ATraitSemantique(uint16_t code) const;
    virtual bool AIndicateur12() const;
    virtual bool AIndicateur17() const;
    virtual int32_t LemmeEnMilliers() const;
    virtual bool EstVerbeSansTrait1280() const;
    virtual bool AEtatBit4Octet() const;
    virtual bool ATrait(uint16_t code) const;
    virtual bool ATraitAvecValeurVide(uint16_t code, bool* vide);
    virtual bool AUnTraitEntre(uint16_t premier, uint16_t dernier) const;
    virtual bool ATraitOctetAvecValeurVide(uint16_t code, bool* vide);
    virtual bool ATraitOctetSansValeurOuMarque(uint16_t code);
    virtual bool ATraitSansValeurOuMarque(uint16_t code);
    virtual bool AdmetPersonneNombre(uint16_t personne, uint16_t nombre) const;
    // Whether the reading may be conjugated with that person mask and
    // number: false for a plain word, true for a word with morphology; a
    // verb answers whether its lexeme has the form of that person and
    // number in the reading's current mood and tense.
    virtual bool PeutSeConjuguer(uint16_t personnes, uint16_t nombre) const;
    virtual bool LexieEstDansListeB() const;
    virtual bool AUnParticipePasse() const;
    virtual bool AParticipeInvariable(bool strict) const;
    virtual uint8_t DonneOctetLexie2() const;
    virtual bool ExisteAutreLectureDeCategorie(uint16_t categorie) const;
    virtual bool ExisteLectureDeLexie(uint16_t code) const;
    // Another retained reading over the same tokens, the word itself
    // excluded and the readings set aside (levels 1 to 5) skipped, is the
    // known lexeme (ExisteLectureDeLexie counts the word itself).
    bool AAutreLectureLexie(uint16_t code) const;
    virtual bool DetectionEstValide(uint16_t type, uint16_t indiceListe);
    virtual bool CommenceAvant(const Mot* autre) const;
    virtual void AppliquePourcentagePoids(uint32_t pourcent);
    virtual bool ASautApresDernierJeton() const;
    // Whether the verb's construction list of a relation (2, 1, 8 or -1)
    // names the other word's lexeme; with `evalue`, the entry's conditions
    // must also hold on the node.
    virtual bool ConstruitAvec(void* donnees, SArbre* noeud, const Mot* autre, int relation, void* enregistrement,
                               bool evalue) const;
    virtual uint16_t DonneVarianteDemandee() const;
    virtual void CalculeDrapeauxDetection();
    virtual bool TesteMajusculeInitiale() const;
    virtual void MetsCategorie16(uint32_t categorie);
    // Both written forms and the lexeme entry's text become `forme`
    // (longueur <= 0: its C length).
    virtual void RemplaceForme(const char* forme, int32_t longueur);
    // The written forms become the canonical form of the variant, the fixed
    // forms its lower-case copy.
    virtual void PrendFormeCanonique(uint16_t variante = 0);
    // Writes the number's form again from its digits and decimal part,
    // grouped as the sentence or the settings ask.
    virtual void FormateNombre(const char* chiffres, const char* decimales);
    virtual bool EstStrictementDans(int32_t a, int32_t b) const;
    virtual bool TesteChangementA() const;
    virtual bool FormeCouranteCommenceParMajuscule() const;
    virtual bool FormeCouranteCommenceParMinuscule() const;
    virtual bool CommenceAuMemeJeton(const Mot* autre) const;
    virtual bool CommenceParIl() const;
    virtual bool FormeCommenceParMajuscule() const;
    virtual bool FormeCommenceParMinuscule() const;
    virtual bool CommenceParVoyelle(bool* majuscule) const;
    virtual bool CommenceParVoyelleSimple() const;
    virtual bool CommenceParA() const;
    virtual bool CommenceParE() const;
    virtual bool CommencePar(char c) const;
    // (Named Mot::ConjugueForme elsewhere.)
    virtual char* DonneFormeConjuguee(char* tampon, int32_t* longueur, uint16_t modes, uint16_t temps,
                                      uint16_t personnes, uint16_t genre, uint16_t nombre, int32_t indice,
                                      uint16_t options);
    virtual char* DonneFormeAvecPronoms(char* tampon, int32_t* longueur, uint16_t modes, uint16_t temps,
                                        uint16_t personnes, uint16_t options);
    virtual char* DonneFormeComposee(char* tampon, int32_t* longueur, uint16_t modes, uint16_t temps,
                                     uint16_t personnes, uint16_t options);
    virtual bool FormeLexieContient(char c) const;
    virtual bool FormeLexieContientChaine(const char* chaine) const;
    virtual bool FormeLexieContientEspace() const;
    virtual bool ASautMasqueApresDernierJeton() const;
    // (Named Mot::FormeLexieContientTraitDUnion elsewhere.)
    virtual bool FormeLexieContientTrait() const;
    virtual void DiagnostiqueDeterminant(Mot* nom);
    virtual bool CouvreIntervalle(int32_t a, int32_t b) const;
    virtual bool ContientJeton(int32_t jeton) const;
    virtual int32_t DonnePartiesNombre(int32_t* parties, int32_t nombreMax) const;
    // Writes the reading's form again after its morphology changed; with
    // another word, a contraction takes that word's state and its text.
    virtual bool RegenereForme(Mot* autre, int a);
    virtual void RetablisEtatInitial();
    virtual void EnleveEtatBit4();
    virtual int32_t DonneSimilariteAvec(const Mot* autre) const;
    virtual int32_t DonneNoEntree() const;
    virtual int32_t DonneAttributLexieF() const;
    virtual int32_t DonneValeurTraitEntierB(uint16_t code) const;
    virtual int32_t DonneValeurTraitEntierA(uint16_t code) const;
    // The analyser of the reading's lexeme record (final: the searches read
    // it through DonneLexieLecture without a call).
    virtual ServicesAnalexLexie* DonneAnalex() const final;
    virtual Dico* DonneDico() const;
    // The lexeme record the reading stands on (null for none).
    Lexie* DonneLexieLecture() const { return maLexie; }
    virtual bool ATrait1131() const;
    virtual void* DonneDonneeExterne() const;
    virtual int32_t DonneNoLexieOrigine() const;
    virtual int32_t DonneAuxiliaires(Mot** premier, Mot** second);
    virtual bool AIndicateurs(uint64_t masque) const;
    // Final and inline: the memoised word tests read their cache bits on
    // every call.
    virtual bool ACalculFait(uint8_t masque) const final { return (mesCalculsFaits & masque) == masque; }
    virtual bool AIndicateursOctet(uint8_t masque) const final { return (mesValeursCalculees & masque) == masque; }
    // The special-form variant (64 or 4096) that the settings ask for; with
    // `drapeau`, trait 31 asks for 4096.
    virtual uint16_t DonneVariante(bool drapeau = false) const;
    virtual uint8_t DonneRang() const;
    virtual uint8_t DonneCasseLexie() const;
    virtual uint8_t DonneCasse() const;
    virtual uint8_t DonneCasseEtendue() const;
    // Final and inline: the searches over the reading lists and their
    // predicates read the category without a virtual call.
    virtual uint16_t DonneCategorie() const final { return monCodeCategorie; }
    virtual uint16_t DonneCategorieLexie() const;
    virtual uint16_t DonneCategorieAffichage() const;
    // The compact label ("n. m.", "loc. nom. f.", "v.") with every blank
    // replaced by `separateur`, into the buffer; empty when it does not fit.
    virtual char* DonneAbregeCategorie(const char* separateur, char* tampon, int32_t capacite) const;
    virtual const char* DonneEtiquetteCategorieMot(int a, int b, int c, int d);
    virtual const char* DonneEtiquetteCategorieLongue(int a, int b, int c);
    // (Named Mot::DonneNomCategorie elsewhere.)
    virtual const char* DonneEtiquetteEtGenre(uint16_t* genre);
    virtual const char* DonneEtiquetteCategorie(int style, int a, int b, int c, int d);
    virtual const char* DonneEtiquetteCategorieCourteDefaut();
    virtual char* DonneFormeCanoniqueOuVariante(uint16_t options, char* tampon);
    virtual const char* DonneTexteLexie() const;
    virtual const char* DonneTexteValeurTrait(uint16_t code, char* tampon);
    virtual bool EcrisEtiquetteVerbe(char* tampon, int32_t capacite) const;
    virtual void* DonneLienAnalyse() const;
    virtual char* DonneFormeElidee(char* tampon) const;
    virtual char* DonneInfinitif(char* tampon) const;
    virtual char* DonneFormeCorrigee(char* tampon, int32_t capacite) const;
    // The lemma for display: the canonical form of the variant (the second
    // canonical form with `drapeau`) between the word's cut prefix and its
    // suffix; with trait 459, or mode 2 and trait 460, that trait's text
    // without its styling; with trait 460 alone in another mode, the
    // canonical form alone. Into the buffer, whole or empty.
    virtual char* DonneLemmeAffichage(char* tampon, int32_t capacite, uint16_t variante = 0, int mode = 0,
                                      bool drapeau = false);
    // (Named Mot::DonneFormeEntree (with options 0; the lexeme's form when it gives nothing) elsewhere.)
    virtual char* DonneFormeCanonique(uint16_t options, char* tampon);
    virtual char* DonneFormeCanonique2(uint16_t options, char* tampon);
    // The dictionary entry of the word: for a personal or made-up word
    // "(AAA00) " and its canonical form, category and attribute 0; else the
    // lemma of the reading named by trait 45, with that reading's category,
    // attribute C and lexeme number. Into the buffer, whole or empty.
    virtual char* DonneEntreeDictionnaire(char* tampon, int32_t capacite, uint16_t* categorie, int32_t* attribut,
                                          int32_t* noLexie);
    // The text the lexeme attaches to trait `code` in mode 0, into the buffer
    // (kTailleTamponTexte bytes); null without a lexeme or a buffer.
    virtual const char* DonneTexteTrait(uint16_t code, char* tampon);
    // The same text in a mode (2: the replacement or explanation text of a
    // usage trait, emphasised), into the buffer of `capacite` bytes, never
    // written past: the result starts one byte in (that byte is the
    // lexeme's mark flag) and is cut to fit. Null without a lexeme, a buffer
    // or room for the flag and an empty text.
    const char* DonneTexteTrait(uint16_t code, char* tampon, int32_t capacite, uint8_t mode) const;
    // (Named Mot::DonneFormeRectifiee elsewhere.)
    virtual char* DonneFormeVariante64(char* tampon) const;
    virtual char* DonneFormeFlechie(uint16_t options, char* tampon);
    // (Named Mot::DonneFormeTraditionnelle elsewhere.)
    virtual char* DonneFormeVariante4096(char* tampon) const;
    virtual const char* DonneTexteTraitDefaut(uint16_t code, char* tampon);
    virtual const char* DonneTexteTraitBrut(uint16_t code, int options);
    virtual const char* DonneTexteTraitBrut2(uint16_t code, int options);
    virtual const char* DonneTexteTraitOptions(uint16_t code, bool* valeurSimple, char* tampon, int options, int d,
                                               int e);
    virtual const char* DonneTexteValeurs(uint16_t code);
    virtual int32_t DonneInfoVerbe5() const;
    virtual int32_t DonneIndiceEtiquette(uint16_t code);
    // Mode 3 emphasises the lemma with control bytes; other modes quote it.
    virtual char* DonneDescriptionMorpho(char* tampon, int32_t capacite, uint8_t mode = 0) const;
    virtual const char* DonneTexteFictif() const;
    virtual const char* DonneTexteDerive(uint16_t code);
    virtual bool EcrisNoteLexie(bdx::TamponMemoire* tampon, int code);
    virtual bool EcrisNoteUsage(bdx::TamponMemoire* tampon, int code);
    virtual bool EcrisNoteTraits(bdx::TamponMemoire* tampon, int code);
    virtual bool EcrisNoteSens(bdx::TamponMemoire* tampon, int code);
    virtual const char* DonneEtiquetteCategorieCourte(int a, int b, int c, int d);
    // The sort key "folded-form trait441 class attributC form" into the
    // buffer; empty when it does not fit.
    virtual char* DonneCleTri(char* tampon, int32_t capacite) const;
    virtual const char* DonneValeurTraitTexte(uint16_t code);
    virtual const char* DonneSuffixeNombre() const;
    virtual const char* DonnePrefixeNombre() const;
    // The reading named by the text of trait 49 (by lexeme number with
    // trait 2634, else by category); the word itself without one.
    virtual Mot* DonneMotDeTrait49();
    virtual uint64_t DonneProprietesLexicales() const;
    virtual uint64_t DonneProprietesEtat() const;
    virtual Lexie* DonneLexieAuxiliaire() const;
    // The span and the level are read for every reading of every search:
    // inline (no class redefines them).
    virtual int32_t DonneDebut() const final { return monDebut; }
    virtual int32_t CopieFlexionDe(char* tampon, int32_t capacite);
    virtual Liste* DonneDefinitions(Tas* tas);
    virtual int32_t DonneFin() const final { return maFin; }
    virtual int32_t DonneClasseLexie(bool demande) const;
    virtual uint16_t DonneGenre() const;
    virtual uint16_t DonneGenreInitial() const;
    virtual uint16_t DonneGenreCourant() const;
    virtual uint8_t DonneGenreOctet() const;
    virtual uint8_t DonneGenreFige() const;
    // The gender and number that the agreement settled (1, 2 or 3), kept
    // apart from the fixed ones (DonneGenreFige, DonneNombreFige: the
    // reading's own, which the display compares the current ones with);
    // fixing the reading makes them its fixed values.
    uint8_t DonneGenreAccord() const;
    uint8_t DonneNombreAccord() const;
    void MetsGenreAccord(uint8_t genre);
    void MetsNombreAccord(uint8_t nombre);
    virtual const char* DonneForme() const;
    virtual char* DonneFormeTexte(char* tampon, int32_t capacite) const;
    virtual char* DonneFormeInitiale(char* tampon, int32_t capacite) const;
    virtual char* DonneFormeComplete(char* tampon, int32_t capacite) const;
    // The written form with typographic apostrophes and every blank replaced
    // by `separateur` (pronominal verbs: followed by separator "(se)" or
    // "(s’)"), into `tampon`; `sortie` (when given) receives the form with
    // its blanks and, for pronominal verbs, "se " or "s’" in front. Empty
    // texts when they do not fit.
    virtual char* DonneFormeAffichage(const char* separateur, char* tampon, int32_t capacite, char* sortie = nullptr,
                                      int32_t capaciteSortie = 0) const;
    virtual bool TesteVerbeF() const;
    virtual bool TesteVerbeG() const;
    virtual int32_t DonneNoLexieMemorise() const;
    virtual int32_t DonneAttributLexieC() const;
    virtual Mot* DonneMotReference();
    virtual int32_t DonneNoLexieReference();
    virtual int32_t DonneAttributLexieD() const;
    virtual int32_t DonneAttributLexieE() const;
    virtual int32_t DonneLongueur() const;
    virtual int32_t DonneNombreJetons() const;
    virtual char* DonneFormesFlechies(char* tampon, int32_t capacite);
    virtual int32_t DonneFlexionReference();
    virtual char* DonneFlexionsCommunesArticle(char* tampon, int32_t capacite);
    virtual char* DonneFlexionsCommunes(char* tampon, int32_t capacite);
    virtual char* DonneTexteFlexionsCommunes(char* tampon, int32_t capacite);
    virtual int32_t DonneFlexionReference2();
    virtual Liste* DonneListe(uint16_t indice) const;
    virtual uint16_t DonneModes() const;
    virtual uint16_t DonneModesCourants() const;
    virtual uint16_t DonneGenreLexie() const;
    virtual uint16_t DonneNombreLexie() const;
    // The lexical gender code 23 and the lexical number code 6 of the
    // reading (the invariable forms of the colour words); false for a word
    // without morphology.
    bool EstGenreLexie23() const { return DonneGenreLexie() == 23; }
    bool EstNombreLexie6() const { return DonneNombreLexie() == 6; }
    virtual Mot* DonneMotPrincipal() const;
    virtual Mot* ChercheParticipeOuVerbe();
    virtual Mot* DonneMotPrincipal2() const;
    // Appends to the list the readings of each piece of the trait's text
    // (cut at "@" and 0xD6; `compte` counts the pieces) that cover the
    // piece, have another reference number, no distance and no analysis
    // flag 1, and this word's category (participle and adjective readings
    // for 205 and 208 as the rule says).
    virtual void AjouteLecturesDeTrait(uint16_t code, int32_t* compte, Liste* liste);
    virtual int32_t DonneAttributLexieA() const;
    virtual uint8_t DonneEcart() const;
    virtual int32_t CompteCaractereLexie(char c) const;
    virtual int32_t DonneNoLexie() const;
    virtual uint16_t DonneNombre() const;
    virtual uint16_t DonneNombreInitial() const;
    virtual uint16_t DonneNombreCourant() const;
    virtual uint8_t DonneNombreOctet() const;
    virtual uint8_t DonneNombreFige() const;
    virtual uint16_t DonnePersonnes() const;
    virtual uint16_t DonnePersonnesCourantes() const;
    virtual uint16_t DonnePersonnesLexie() const;
    virtual uint8_t DonnePoids() const;
    virtual uint8_t DonnePoidsSauve() const;
    virtual int32_t DonneValeurTraitNumerique(uint16_t code) const;
    // The numeric value of a number word: 1000 + k for a multiplier word worth
    // 1000 to the power k; 0 when the reading holds none (a reading without
    // morphology, a lexeme without a value).
    virtual int64_t DonneValeurNombre() const;
    // A multiplier word (category 76 or trait 1220), worth 1000 to the power
    // of its value minus 1000.
    bool EstMultiplicateur() const;
    virtual bool DonneIntervalleMotLie(int32_t* debut, int32_t* fin) const;
    virtual const char* DonneComplementForme() const;
    // The reading of the first part of a trait text that starts with the
    // byte 11 (up to the next 11 or ","), of this word's category class;
    // null without one. Without a text given, the word's own text of the
    // trait (DonneTexteTrait, mode 0) is read.
    virtual Mot* ChercheMotDeTraitTexte(uint16_t code, const char* texte, void* contexte);
    virtual bool LexieEstDansListeA() const;
    virtual uint8_t DonneExposantPrefixe() const;
    virtual bool DonneObjetAssocie(void** objet) const;
    // The guide entries of the word, ascending, into the array; -1 (nothing
    // given) when they do not fit. The full set adds those of the lexeme
    // (traits 443 and 453).
    virtual int32_t DonneEntreesGuideDeBase(uint16_t* entrees, int32_t nombreMax, uint8_t mode = 0,
                                            uint8_t sorteVerbe = 0, bool drapeau = false);
    virtual int32_t DonneEntreesGuide(uint16_t* entrees, int32_t nombreMax, uint8_t mode = 0, uint8_t sorteVerbe = 0,
                                      bool drapeau = false);
    // (Named Mot::DonneLectureLiee elsewhere.)
    virtual Mot* DonneMotLie() const;
    virtual uint8_t DonneNiveau() const;
    virtual uint8_t DonneEtatElimination() const;
    virtual Mot* DonneMotAssocie() const;
    virtual const char* DonneInsertion() const;
    // The decoded definitions of the word's lexeme (empty with trait 58;
    // null without a definitions reader); `longueur` receives the length.
    virtual const char* DonneTexteDefinition(int32_t* longueur);
    // The coded definitions of the word's lexeme: the definitions part of
    // its entry in the definitions file, decoded (the text the dictionary
    // articles convert); empty with trait 58, without a definitions reader
    // or without the part. `indicateur` (when given) receives whether the
    // entry also holds a notes part, which the entry's notes then come from.
    std::string DonneDefinitionsCodees(bool* indicateur);
    virtual uint16_t DonneTemps() const;
    virtual uint16_t DonneTempsCourants() const;
    virtual int32_t DonneAttributLexieB() const;
    virtual int32_t DonneClasseEtiquette() const;
    virtual int32_t DonneValeurQualifiee();
    virtual int32_t DonneValeurQualifieeDe(int32_t code);
    virtual uint16_t DonneValeurTrait(uint16_t code) const;
    virtual int32_t DonneInfoMorpho() const;
    // With trait 45 and without trait 2634, the lexeme number of the
    // trait's first value (its text into the buffer); else the word's own.
    virtual int32_t DonneNoLexieDeTrait45(char* tampon, int32_t capacite);
    // The reading of that lexeme; the word itself when it is its own or
    // none is found.
    virtual Mot* DonneMotDeTrait45();
    // A copy in `tas` (the word's pool when null). With `avecLexie`, the copy
    // gets its own copy of the reading, bound to `analex`: made without an
    // analyser, it has none and its searches find nothing. Without it, the
    // copy shares the source's reading, and so its sentence.
    virtual Mot* CopieDans(bool avecLexie, Tas* tas, ServicesAnalexLexie* analex, bool drapeau, bool sansListes);
    // (Named Mot::DupliqueDansTas elsewhere.)
    virtual Mot* Duplique(Tas* tas);
    virtual bool EcrisExplication(bdx::TamponMemoire* tampon, const char* texte, const void* enregistrement);
    virtual void TransmetsLexieA();
    virtual void TransmetsLexieB();
    virtual void MetsInfoMorpho(int32_t info);
    virtual bool RefuseElision();
    virtual void EnleveProprieteLexicale(uint64_t masque);
    virtual void EnleveProprieteEtat(uint64_t masque);
    virtual uint8_t DonneCodeFormeA() const;
    virtual bool EstAffixe() const;
    virtual bool EstLettreSeule() const;
    virtual bool EstLexie(uint16_t code) const;
    // (Named Mot::ATrait337A345 elsewhere.)
    virtual bool ATrait337A339Ou345() const;
    virtual bool EstCategorie108Ou146A150() const;
    virtual bool EstNombreDeLongueur5() const;
    // (Named Mot::EstPrecedeDeTiret elsewhere.)
    virtual bool AEtatBit0() const;
    virtual bool ADrapeauAnalyse3() const;
    virtual bool ADrapeauAnalyse6() const;
    virtual bool ADrapeauAnalyse7() const;
    virtual bool EstModifie() const;
    virtual bool ADrapeauLecture1() const;
    virtual bool ATrait1293OuClasseNegative() const;
    virtual bool ADrapeauLexie() const;
    virtual bool ADrapeauAnalyse5() const;
    virtual bool EstVerbeLexieA() const;
    // (Named Mot::EstASauter elsewhere.)
    virtual bool AEtatBit1() const;
    virtual bool SuitDebutOuMarque() const;
    virtual bool EstEnFinDePhrase() const;
    virtual bool ADrapeauMorpho1() const;
    virtual bool ATrait56A58() const;
    // Bit 2 of the state word (inline: no class redefines it).
    virtual bool AEtatBit2() const final { return (monEtatMorpho & kBitEtat2) != 0; }
    virtual bool ADrapeauAnalyse1() const;
    virtual bool ADrapeauAnalyse2() const;
    virtual bool ADrapeauAnalyse1OuTrait56A58() const;
    virtual bool AGenreLexie23() const;
    virtual bool ADrapeauLecture2() const;
    virtual bool ADrapeauEtat1() const;
    virtual bool ASemantique1641Ou321Sans1668() const;
    virtual uint8_t DonneOctetLexieA() const;
    virtual bool AVariante64() const;
    virtual bool ADrapeauEtat2() const;
    virtual bool ADrapeauEtat3Seul() const;
    virtual bool AVariante4096() const;
    virtual uint8_t DonneValeurTraitOctet(uint16_t code) const;
    virtual bool ADrapeauMorpho0() const;
    virtual bool LexieEstDansListeC() const;
    virtual bool EstNombreEcrit() const;
    virtual bool EstNomCommercial() const;
    virtual bool ADrapeauMorpho2() const;
    virtual bool EstLexie249_882_250() const;
    // (Named Mot::AIndicateursLangue elsewhere.)
    virtual bool AIndicateurs33A36() const final { return (mesIndicateursAnalyse & kIndicateurs33A36) != 0; }
    virtual bool AIndicateur34() const;
    virtual bool AIndicateur35() const;
    virtual bool AIndicateur36() const;
    virtual bool PeutEtreAdjectifEpithete(bool strict) const;
    virtual bool PeutEtrePrecede(bool strict);
    virtual uint8_t DonneOctetLexieB() const;
    virtual bool ANombreLexie6() const;
    virtual bool ADrapeauMorpho3() const;
    virtual bool EstFige() const;
    virtual bool ADrapeauEtat2Ou3() const;
    virtual bool ADrapeauAnalyse4() const;
    virtual bool AVariante64Seule() const;
    virtual bool AVariante4096Seule() const;
    // (Named Mot::EstNombreEcritSurLongueur elsewhere.)
    virtual bool EstNombreDeLongueur(int32_t n) const;
    virtual bool AFinaleVerbeParticuliere() const;
    virtual bool AMajusculeInitiale() const;
    virtual bool EstNombreDeLongueur4Ou2() const;
    virtual bool AEtatBit4() const;
    // (Named Mot::AutreFormeARemarqueDUsage elsewhere.)
    virtual bool MotAssocieATrait105A112Ou58() const;
    virtual bool MotAssocieATrait105A112() const;
    virtual bool EstFormeVerbale() const;
    virtual bool EstVerbe() const;
    virtual bool EstVerbeFini() const;
    virtual bool EstVerbeEnAyer() const;
    virtual bool EstLexie365_1167_366() const;
    virtual bool EstEnTeteDePhrase() const;
    virtual bool FinitLaPhrase() const;
    // The word's case (the case of the text it covers) against the case its
    // lexeme requires: `meme` unless the word is a correction or has
    // morphology flag 0; `differe` when the text does not satisfy the
    // lexeme's case (a capital where the lexeme has none is no fault).
    virtual void CompareCasse(bool& meme, bool& differe) const;
    // Lowers the weight of a proper-noun reading of this word (and may set
    // the word's own weight).
    virtual void AjustePoidsNomPropre(uint8_t* poids);
    // (Named Mot::EstPrecedeDeTiretMemorise elsewhere.)
    virtual bool AEtatInitialBit0() const;
    virtual bool AEtatInitialBit1() const;
    virtual bool AEtatInitialBit2() const;
    virtual bool AVariante64Initiale() const;
    virtual bool AVariante4096Initiale() const;
    virtual bool AVariante64InitialeSeule() const;
    virtual bool AVariante4096InitialeSeule() const;
    virtual bool AEtatInitialBit4() const;
    virtual bool AppliqueRegleVerbe(uint16_t regle);
    virtual void SignaleAlertesLexie(typContexte* contexte);
    // The adjective alerts of the word's lexeme (its alert list), checked
    // on the link's node; nothing without a lexeme or a list.
    virtual void VerifieAlertesAdjectif(typLien* lien);
    virtual void PrepareMessages();
    virtual bool TesteChangementB() const;
    virtual bool JetonDebutADrapeau11() const;
    virtual bool JetonFinADrapeau10() const;
    virtual uint8_t DonneOctetLexie1() const;
    virtual uint8_t DonneOctetLexie0() const;
    virtual bool FinitAuMemeJeton(const Mot* autre) const;
    virtual bool FinitParTOuD() const;
    virtual bool FinitParE() const;
    virtual bool FinitParVoyelle() const;
    virtual bool PermetElision();
    virtual bool LexieTesteInitiale(const char* texte, int code) const;
    virtual char* ConvertisTexte(const char* texte, int32_t longueur, int32_t mode);
    // Groups the number's digits again with the separator of a mode (1
    // blank, 0 none, 2 non-breaking space, 5 the byte 5); `sorte` receives
    // the kind of the spaces between its tokens. True when the form changed.
    virtual bool CorrigeSeparateursNombre(int mode, int* sorte = nullptr);
    virtual void FusionneDetections(Mot* autre);
    virtual bool ContientApostrophes() const;
    // The form is written elided («l'», «qu'», «c'»): two bytes or more, the
    // last an apostrophe of any kind.
    bool EstFormeElidee() const;
    virtual bool ExisteSousFormeLexie(const char* forme) const;
    virtual void Initialise(int32_t debut, int32_t fin, const char* forme, const char* formeMinuscule, int32_t longueur,
                            int32_t ecart, Lexie* lexie);
    // The messages of the detections of lists 0 and 1 (typMessageDetection
    // records in the pool), graver first; `demande` marks them as asked by
    // the caller; `lien` is the word's link in the tree walk (may be null).
    virtual Liste* DonneMessagesDetections(Tas* tas, bool demande = false, const typLien* lien = nullptr);
    virtual uint8_t DonneOctetLexieC() const;
    virtual char* DonneFormeFlechieNominale(int mode, uint16_t genre, uint16_t nombre, int combinaison,
                                            uint16_t options, char* tampon);
    virtual bool FormeLexieEstLettresPuisChiffres() const;
    virtual bool AFormeLexie(const char* forme) const;
    virtual bool FormeLexieContientSeparateur() const;
    virtual bool MemeLexieHorsListeC(const Mot* autre) const;
    virtual bool MemeFormeCanonique2Que(Mot* autre);
    virtual void MetsMajusculeInitialeOctet(uint8_t v);
    // Whether the word's initial capital means something (not the sentence
    // start, an opening mark or a text in capitals); with `drapeau`, the
    // capital of the fixed form.
    virtual bool AMajusculeSignificative(bool drapeau = false) const;
    virtual bool EstMemeLexieQue(const Mot* autre, int32_t noEntree) const;
    virtual bool ANoLexie(int32_t n) const;
    virtual bool ANoEntree(int32_t n) const;
    // Whether a gender and number pair may go with the reading's own, by its
    // lexeme's gender and number codes; `drapeau` tells whether the answer
    // is decided. A plain reading clears it and answers true.
    virtual bool DonneInfoMorpho2(uint16_t genre, uint16_t nombre, bool* drapeau) const;
    // The same on two ordered pairs (the smaller gender first).
    virtual bool DonneInfoMorpho3(uint16_t genre1, uint16_t nombre1, uint16_t genre2, uint16_t nombre2,
                                  bool* drapeau) const;
    virtual bool DetectionEstCorrigee(uint16_t type, int32_t valeur);
    virtual void MetsIndicateur20(bool v);
    virtual void MetsIndicateur25(bool v);
    virtual void MetsDonneeExterne(void* donnee);
    // (Named Mot::EffaceIndicateurs with false elsewhere.)
    virtual void MetsIndicateurs(uint64_t masque, bool v);
    // The word's text was replaced (a number rewritten in digits): indicator
    // bit 0x10000 and the modified bit.
    void MarqueRemplace();
    // The removal mark: the word is deleted by the correction of the
    // detection raised with it (the final word walk folds it into the word
    // before it, as a word marked 0x10000). Its own indicator bit, which
    // MarqueRemplace does not set.
    static constexpr uint64_t kIndicateurASupprimer = uint64_t{1} << 41;
    // The superfluous mark (indicator 0x20000).
    static constexpr uint64_t kIndicateurSuperflu = 0x20000;
    void MarqueASupprimer();
    bool EstASupprimer() const;
    // The word is superfluous: indicator 0x20000 and the modified bit.
    void MarqueSuperflu();
    // The word is deleted by the correction of a detection (a superfluous
    // comma or word): flag I with indicator 0x20000 when the word after it
    // takes its place (its start and capital go to that word in the final
    // word walk), with indicator 0x10000 when the word before it does (that
    // word takes its end). Indicator 0x10000 is also the mark of
    // MarqueRemplace: flag I tells a deleted word from a replaced one.
    void MarqueSuppressionDevant();
    void MarqueSuppressionApres();
    virtual void MetsCalculFait(uint8_t masque, bool v);
    virtual void MetsValeurCalculee(uint8_t masque, bool v);
    virtual void MetsRang(uint8_t rang);
    virtual void MetsCasse(uint8_t casse);
    virtual void MetsCasseEtendue(uint8_t casse);
    virtual void MetsCategorie(uint16_t categorie);
    virtual void VerifieModification(const Mot* autre);
    virtual void CalculeModification(const Mot* autre);
    virtual void CalculeProprietes();
    virtual void MetsDebut(int32_t debut);
    virtual void MetsLienAnalyse(void* lien);
    virtual void MetsDrapeauAnalyse6(bool v);
    virtual void MetsDrapeauAnalyse7(bool v);
    virtual void MetsModifie(bool v);
    virtual void MetsDrapeauLecture1(bool v);
    virtual void MetsDrapeauAnalyse5(bool v);
    virtual void MetsDrapeauAnalyse1(bool v);
    virtual void MetsDrapeauAnalyse2(bool v);
    virtual void MetsDrapeauLecture2(bool v);
    virtual void MetsOctetLexieA(uint8_t v);
    virtual void MetsDrapeauMorpho0(bool v);
    virtual void MetsDrapeauMorpho2(bool v);
    virtual void MetsDrapeauMorpho1(bool v);
    virtual void MetsDrapeauEtat1(bool v);
    virtual void MetsDrapeauMorpho3(bool v);
    virtual void MetsFige(bool v);
    virtual void MetsDrapeauAnalyse4(bool v);
    virtual void MetsEtatBit0(bool v);
    virtual void MetsDrapeauAnalyse3(bool v);
    virtual void MetsEtatBit1(bool v);
    virtual void MetsEtatBit2(bool v);
    // (Named Mot::MarqueMajusculeRequise elsewhere: the correction writes
    // the word with a capital initial.)
    virtual void MetsMajusculeInitiale(bool v);
    virtual void MetsOctetLexieB(uint8_t v);
    virtual void MetsDrapeauEtat2(bool v);
    virtual void MetsDrapeauEtat3(bool v);
    virtual void MetsEtatBit4(bool v);
    virtual void MetsEtatInitialBit4(bool v);
    virtual void MetsFin(int32_t fin);
    virtual void MetsFormeLexie(const char* texte, int32_t longueur);
    virtual void ReprendsLexieDe(const Mot* autre);
    virtual void MetsGenreCourant(uint16_t genre);
    virtual void MetsGenreFige(uint8_t genre);
    // Pool copies of the given texts as the written and folded forms (a null
    // text leaves its form; a length of 0 or less: the C length; the folded
    // form's length 0: that of the first).
    virtual void MetsFormes(const char* forme, const char* formeMinuscule, int32_t longueur,
                            int32_t longueurMinuscule = 0);
    // The same for the fixed forms.
    virtual void MetsFormesInitiales(const char* forme, const char* formeMinuscule, int32_t longueur,
                                     int32_t longueurMinuscule = 0);
    virtual void MetsNoLexieMemorise(int32_t no);
    virtual void MetsOctetLexieC(uint8_t v);
    virtual void AjouteDetection(uint16_t type, uint8_t gravite, uint16_t numero, int32_t categorie,
                                 uint16_t indiceListe, uint16_t indicateur, uint8_t octetRegle, char* message,
                                 Liste* references);
    virtual void MetsModesCourants(uint16_t modes);
    virtual void MetsDrapeauLecture0(bool v);
    virtual Mot* CreeDouble(Mot* autre);
    // The five current values of a verb reading at once (the number without
    // the variant choice of MetsNombreCourant); a plain reading keeps them.
    // (Named Mot::MetsMorphologie elsewhere.)
    virtual void MetsMorphoVerbe(uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t genre, uint16_t nombre);
    // The same, keeping the current gender and number.
    void MetsMorphoVerbe(uint16_t modes, uint16_t temps, uint16_t personnes)
    {
        MetsMorphoVerbe(modes, temps, personnes, DonneGenreCourant(), DonneNombreCourant());
    }
    virtual void MetsCodesForme(uint8_t codeA, uint8_t codeB);
    virtual void MetsEcart(uint8_t ecart);
    virtual void MetsNombreCourant(uint16_t nombre);
    virtual void MetsNombreFige(uint8_t nombre);
    virtual void MetsPersonnesCourantes(uint16_t personnes);
    virtual void MetsPoids(uint8_t poids);
    virtual void MetsPoidsSauve(uint8_t poids);
    virtual void MetsComplementForme(const char* complement);
    virtual void MetsDonneeAnalyse(void* objet);
    virtual void MetsMotLie(Mot* mot);
    virtual void MetsNiveau(uint8_t niveau);
    virtual void MetsEtatElimination(uint8_t etat);
    virtual void MetsMotAssocie(Mot* mot);
    virtual void MetsInsertion(const char* texte, uint8_t sorte);
    virtual void MetsTempsCourants(uint16_t temps);
    virtual int32_t AppelleLexieA();
    virtual void MetsOctetLexieD(uint8_t v);
    virtual bool CommenceParMinusculeEnTete() const;
    virtual bool EstMemeApresPrefixe(const Mot* autre, uint8_t* exposant = nullptr) const;
    // With a unit prefix: the reading of the form without its first letter
    // (kind 0) or with it replaced by k, M, G, T, P, E, Z or Y (kinds 1-8,
    // readings with trait 1198 only), of the same category; null otherwise.
    virtual Mot* ChercheFormeAvecInitiale(int sorte);
    virtual void DivisePoidsPourcent(uint32_t pourcent);
    virtual void RemetsPoids();
    virtual void NormalisePoids(uint32_t diviseur);
    virtual bool SemantiqueCompatibleGenre(uint16_t code) const;
    virtual bool ADrapeauLecture0() const;
    // (Named Mot::EstFormeMemoriseeComposee elsewhere.)
    virtual bool FormeContientSeparateur() const;
    virtual bool EstNomComposeEspace() const;
    // (Named Mot::EstFormeEcriteComposee elsewhere.)
    virtual bool FormeCouranteContientSeparateur() const;
    virtual void SignaleDetectionListe0(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                        int32_t categorie, uint16_t indicateur, uint8_t octetRegle);
    virtual void SignaleDetectionListe1(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                        int32_t categorie, uint16_t indicateur, uint8_t octetRegle);
    virtual void SignaleDetectionListe3(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                        int32_t categorie, uint16_t indicateur, uint8_t octetRegle);
    virtual void SignaleDetectionListe2(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                        int32_t categorie, uint16_t indicateur, uint8_t octetRegle);
    virtual void SignaleDetection(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                  int32_t categorie, uint16_t indiceListe, uint16_t indicateur, uint8_t octetRegle);
    // (Named Mot::EstSuiviDUnEspace when non-zero elsewhere.)
    virtual uint8_t DonneCodeFormeB() const;
    virtual void MetsIndicateur17EtAccordBit1();
    virtual void MetsIndicateur16EtAccordBit1();
    virtual bool EstForme(const char* forme) const;
    // Final and inline, like DonneCategorie: the searches test it on every
    // reading they walk.
    virtual bool EstRetenu() const final { return monEtatElimination == 0; }
    virtual bool NEstPasEcarte() const;
    virtual bool EstParticipeFinaleConsonne(bool drapeau = false) const;
    virtual bool FinitPar(char c) const;
    virtual bool PorteGenre() const;
    virtual bool PorteNombre() const;
    // Whether the reading carries persons for agreement: a reading with
    // morphology (a verb, a pronoun, a noun); a reading without morphology
    // has none.
    virtual bool PortePersonne() const;
    virtual bool EstMorphoVariable() const;
    virtual bool EstSigleMajuscules() const;
    virtual bool ExclutTrait2659EtLexie104();
    // ConstruitAvec without evaluating the conditions.
    virtual bool PeutConstruireAvec(const Mot* autre, int relation) const;
    virtual bool EstExcluDuNomPropre() const;
    // Whether the reading may also be read as a proper noun; the weight of
    // that reading is written (128, adjusted when asked).
    virtual bool PeutEtreNomPropre(uint8_t* poids, bool ajuste);
    virtual bool ATraitPourForme(uint16_t code) const;
    virtual bool FinitParVoyelleSimple() const;
    virtual bool Fige();
    // (Named Mot::DonneFormeMemorisee elsewhere.)
    virtual const char* DonneFormeFigee() const;
    virtual const char* DonneFormeMinusculeFigee() const;
    virtual const char* DonneFormeLexie() const;
    virtual Liste* DonneListeLexie() const;
    virtual bool ADrapeauEtat2Bis() const;
    virtual uint8_t ADrapeauEtat2Octet() const;
    virtual uint8_t ADrapeauEtat3SeulOctet() const;
    virtual bool ADrapeauEtat3() const;
    virtual void ExpliqueVariante(typContexte* contexte);
    // The remark of a word of trait 2678 whose traditional and rectified
    // spellings differ, by the spelling the settings require (the
    // diagnostics give it; nothing without them).
    virtual void SignaleGraphieRectifiee();
    // The hyphen of this head word of the link's node once the sentence is
    // parsed: marked «hyphen required» or explained (the diagnostics give
    // it; nothing without them). Pass flag: the final walk's.
    virtual void VerifieTraitDUnion(const typLien* lien, SArbre* noeud, bool drapeauPasse);
    virtual void MetsPoidsPourcent(uint32_t pourcent);
    virtual void RetablisPoids();
    // (Named Mot::ATraitSemantiqueDUnSens with no qualifier elsewhere.)
    virtual bool ATraitSemantiqueQualifie(uint16_t code, uint16_t qualificatif) const;
    virtual bool PartageSemantiqueAvec(const Mot* autre) const;
    virtual bool ATraitSemantiqueParTrait(uint16_t code) const;
    virtual void SauvePoids();
    virtual bool ADrapeauDetectionPour(uint16_t type) const;
    virtual Mot* ChercheVarianteListee();
    // A fixed reading of a known lexeme with the category, in the reading's
    // pool, attached to this word and associated with it; null without one.
    virtual Mot* CreeMotLie(uint16_t lexie, uint16_t categorie);
    virtual Mot* ReprendsDe(Mot* autre);
    virtual bool ATraitsVerbe2671Et1453(bool drapeau = false) const;
    virtual bool FinitParMent() const;
    virtual bool FinitParPointDeuxChiffres() const;
    // The category in context, or a class of categories. A proper noun (68)
    // marked by indicators 33-36 (without `drapeau` and indicator
    // 0x2000000000) is one only when a marked noun, adjective or participle
    // reading at its place, or a verb reading there, has a distance.
    virtual bool EstCategorie(uint16_t code, bool drapeau = false) const;
    // Whether the auxiliary lexeme of the reading accepts a relation and a
    // cooccurrence code (false without one).
    virtual bool AuxiliaireAccepte(uint16_t relation, uint16_t code) const;
    virtual bool AppliqueSiLectures(bool (*predicat)(Mot*, void*), void* argument, bool (*action)(Mot*, void*),
                                    void* argumentAction);
    virtual void AttacheA(Mot* autre);
    // The previous word's list 2 into this word's list 1 (list 2 with
    // indicator 0x10000); this word's list 3 (and with indicator 0x20000 its
    // list-1 detections of kind 18) into the next word's list 1.
    virtual void TransfereDetections(Mot* precedent, Mot* suivant);
    virtual void AjouteDetectionsDe(const Mot* autre);
    virtual Mot* ChercheMotSuivant(bool (*predicat)(Mot*, void*), void* argument) const;
    virtual Mot* ChercheMotSuivantRelatif(Mot* autre, bool (*predicat)(Mot*, Mot*, void*), void* argument,
                                          bool sansNiveau) const;
    virtual Mot* ChercheMotPrecedent(bool (*predicat)(Mot*, void*), void* argument) const;
    virtual Mot* ChercheMotPrecedentRelatif(Mot* autre, bool (*predicat)(Mot*, Mot*, void*), void* argument,
                                            bool sansNiveau) const;
    virtual Mot* ChercheLectureDeCategorie(uint16_t categorie) const;
    virtual Mot* ChercheAutreLecture(bool (*predicat)(Mot*, void*), void* argument) const;
    virtual Mot* ChercheAutreLectureRelative(bool (*predicat)(Mot*, Mot*, void*), void* argument);
    virtual Mot* ChercheAutreLectureAvec(Mot* autre, bool (*predicat)(Mot*, Mot*, void*), void* argument) const;
    virtual Mot* ChercheMotFinissantCommeSi(bool (*predicat)(Mot*, void*), void* argument) const;
    virtual Mot* ChercheMotEnglobantSi(bool (*predicat)(Mot*, void*), void* argument) const;
    virtual Mot* ChercheMotEnglobant(bool (*predicat)(Mot*, Mot*, void*), void* argument);
    virtual Mot* ChercheMotApres(bool (*predicat)(Mot*, void*), void* argument) const;
    virtual Mot* ChercheMotAvant(bool (*predicat)(Mot*, void*), void* argument) const;
    virtual void MetsEtatBit4Vrai();
    virtual bool EstGenreVariable() const;
    virtual bool EstPersonneVariable() const;
    virtual bool EstNombreVariable() const;
    virtual bool AdmetPersonne(uint16_t personne) const;
    virtual bool EstVerbeConjugable() const;
    virtual uint8_t DonneOctetLexieD() const;
    virtual bool ANiveau1() const;
    virtual bool ANiveau5() const;
    virtual bool ANiveau3() const;
    virtual bool ANiveau1A4() const;
    virtual bool ANiveau1A5() const final { return monNiveau >= 1 && monNiveau <= 5; }
    virtual int32_t CompteDetections(bool gravesSeules);
    // Raises the usage remarks that the reading's lexical traits carry
    // (anglicisms, calques, improprieties, regional and register uses,
    // sensitive words...) with their explanations, given the word's walk
    // link (may be null) in the parse tree; `tout` signals every remark
    // without asking whether the sentence around the word suits it. Answered
    // by the diagnostics; nothing without them.
    virtual void SignaleRemarquesDUsage(const typLien* lien, bool tout);
    // Whether the reading still holds in the node the analyser is building,
    // and its weight there: false refuses it; true accepts it with the
    // weight byte (128 neutral) possibly lowered. Given by the diagnostics;
    // without them every reading holds at its weight.
    virtual bool EvalueLecture(uint8_t* poids);

    // The tree's one-argument question has no other word to look up: no
    // construction is known without it.
    bool PeutConstruireAvec(uint16_t /*code*/) const { return false; }

    // Whether the word has the list trait and the other word's lexeme is in
    // its list (ascending; the walk stops past it and at the list's end).
    bool TraitContientLexieDe(const Mot* autre, uint16_t code) const;
    // The same test for a fixed expression between the word's node and the
    // other word's node: for the matching value, with `evalue` false each
    // condition code of its list goes to the diagnostics' expression
    // conditions (none without a list) and the answer is true; with it true
    // the answer is whether the list holds on the nodes.
    bool TraitContientLexieAvecConditions(SArbre* noeud, SArbre* autreNoeud, const Mot* autre, uint16_t code,
                                          bool evalue) const;

    // The pool of the reading (that of its Lexie); null before
    // initialisation.
    Tas* DonneTasMot() const;

    // --- The queries and corrections of the grammar rules ---
    // Whether the other word's form is one of the abbreviations that this
    // word's traits 337, 338, 339, 345 and 346 list (their texts: one
    // abbreviation, or several separated by commas, semicolons or blanks).
    bool AdmetAbreviation(const Mot* autre) const;
    // The rank of the SI prefix of a unit (trait 1198) by the first letter
    // of its form: k 1, M 2, G 3, T 4, P 5, E 6, Z 7, Y 8; 0 otherwise, and
    // for a form of one letter (the unit itself).
    uint8_t DonnePrefixeUnite() const;
    // Whether this unit is the other with an SI prefix (the form without its
    // first letter is the other's form, or an abbreviation that the other
    // lists); the prefix rank goes to *rang (0 when false).
    bool EstMultipleDe(const Mot* autre, uint8_t* rang) const;
    // The reading of the same unit with the prefix of that rank (0: without
    // a prefix), from the lexicon through the reading's analyser, in the
    // reading's pool; null when the dictionary has none.
    Mot* DonneUniteAvecPrefixe(uint8_t rang) const;
    // The integer part and the decimal part of a number written in figures
    // (category 71 or 75), as written; empty when absent.
    std::string DonneTexteEntier() const;
    std::string DonneTexteDecimales() const;
    // Rewrites a number word in figures with that value: the integer part
    // grouped by the settings' separator, the decimals after a comma. False
    // (nothing changed) for a word that is not a number in figures or an
    // integer part that is not all digits.
    bool FixeValeurChiffres(const std::string& entier, const std::string& decimales);
    // The possessor person of a possessive word (a determiner of trait 1072
    // or a possessive pronoun, category 123): 1, 2 or 4 by its lexeme's
    // persons; 0 for a plain word.
    uint8_t DonnePersonnePossesseur() const;
    // A new reading built from fixed word n (1 to 369; 251 for a number
    // outside) in that category, linked to this word (it takes the word's
    // span and state), for the node to take as its word so that the
    // detection raised next proposes it. Fixed word 94 is the sign «.» (the
    // run-of-signs placeholder of that number stays the pattern readings').
    // Null when the fixed word is missing (a number 1 to 369 without one, or
    // 251 missing too): the caller keeps its word and proposes nothing.
    Mot* RemplaceParMotEternel(int n, uint16_t categorie);
    // The group separator of the settings for an integer part of n digits
    // (none without settings).
    static char SeparateurGroupes(const _Reglages* reglages, size_t n);
    // The indicator of a number in figures with a decimal part.
    static constexpr uint64_t kIndicateurNombreDecimal = 0x1000000;

    // The texts of the replacement traits and the reading they name, for the
    // corrections in place before parsing.
    // The text that the lexeme attaches to the trait (mode 0), copied into
    // the caller's buffer of `capacite` bytes and cut to fit at a whole
    // character (a text is Mac Roman, one byte a character; a cut never
    // leaves an emphasis byte 11 without its letter). Empty when the word has
    // no such text; nothing is written without a buffer.
    void CopieTexteTrait(uint16_t code, char* tampon, int32_t capacite) const;
    // (Named Mot::DonneSensTrait elsewhere for the sense text of a usage
    // trait, and Mot::DonneTexteTrait with variant 2 for its replacement
    // text: the lexeme keeps one text for a usage trait, the sense for the
    // codes of a sense-bound remark, the replacement for the others.)
    // The gloss that qualifies the reading's sense (null or empty: none),
    // as the lexeme gives it.
    const char* DonneQualificatifSens() const;
    // The remark text of a remark trait (347 to 365) after its label,
    // copied into the caller's buffer and cut to fit, and in `sorte` the
    // index of its label in the lexicon's remark labels (EtiquettesRemarques). An empty
    // text and 0 for another code or a text without a label; nothing is
    // written without a buffer.
    void DonneRemarqueTrait(uint16_t code, char* tampon, int32_t capacite, int32_t* sorte) const;
    // Whether the lexeme carries the usage mark of a sensitive-word code
    // (307 to 335): the byte it reads with that trait is not 0. False for
    // other codes.
    bool AMarqueDUsage(uint16_t code) const;
    // The reading of the form that a replacement text names: the text (the
    // trait's own in mode 2, emphasised, when none is given) begins with the
    // byte 11, then the form, up to the next byte 11 or comma or the text's
    // end (an emphasis letter G after the byte 11 is skipped). The form is
    // analysed in the dictionary (nested in the analysis of a sentence, which
    // it leaves as it was) and its retained readings are chosen by class: the
    // wanted class is this word's (category 51 for trait 73; a participle
    // reads as 151, a gentilic noun or adjective as 67), the fallback one is
    // category 205 for 51 and 55 for 57. In this order: a reading of the
    // wanted class of the form's length, one of the fallback of that length,
    // the last of the wanted class, the last of the fallback; else null, and
    // null for a text missing or not starting with the byte 11.
    Mot* DonneMotRemplacement(uint16_t code, const char* texte) const;

    // The two mark words of the parse-tree node headed by this reading, as
    // saved by the tree's state save and read back by its restore.
    void MetsMarquesSauvees(uint64_t marques, uint64_t marquesEtat)
    {
        mesMarques = marques;
        mesMarques2 = marquesEtat;
    }
    uint64_t DonneMarquesSauvees() const { return mesMarques; }

    // The state word as it is and as it was fixed last (layout above), for
    // the re-checks of the diagnostics.
    uint32_t DonneEtatMorpho() const { return monEtatMorpho; }
    uint32_t DonneEtatMorphoFige() const { return monEtatMorphoInitial; }
    // A reading with morphology (Mot_AvecMorpho, Mot_Verbe) whose state word
    // has not both gender bits (0x60) set; false for other readings.
    bool DrapeauxMorpho60Incomplets() const;
    // The mask by which some detections of the word hide others: bits are
    // only added; fixing the word or restoring it brings back the kept mask.
    uint16_t DonneDrapeauxDetection() const { return mesDrapeauxDetection; }
    void AjouteDrapeauxDetection(uint16_t bits)
    {
        mesDrapeauxDetection = static_cast<uint16_t>(mesDrapeauxDetection | bits);
    }
    uint64_t DonneMarquesEtatSauvees() const { return mesMarques2; }

    // The second marks byte of the reading, set during the lexical stage
    // (bit 0 and bit 4 are read by the rules); copied with the reading.
    bool AMarqueB0() const { return (mesMarquesB & 1) != 0; }
    // Bit 4 is the hyphen the correction must write before the word (the
    // hyphen checks ask for it); the lexical stage copies it to the
    // readings it makes from the written word.
    bool AMarqueB4() const { return (mesMarquesB & 0x10) != 0; }
    // (Named Mot::MarqueJonction elsewhere: the hyphen that replaces «et»
    // in a compound number joins the word to the one before.)
    void MetsTraitDUnionRequis() { MetsMarqueB(0x10, true); }
    // Sets (true) or clears the bits of the mask in the second marks byte.
    void MetsMarqueB(uint8_t masque, bool v)
    {
        mesMarquesB = static_cast<uint8_t>(v ? (mesMarquesB | masque) : (mesMarquesB & ~masque));
    }
    // A 2-bit field of the second marks byte, from bit `bit`.
    void MetsChampB(int bit, uint8_t valeur)
    {
        mesMarquesB = static_cast<uint8_t>((mesMarquesB & ~(3 << bit)) | ((valeur & 3) << bit));
    }
    // Bit 1 of the second marks byte: the reading lies in text that the
    // checks before parsing leave alone. No stage of the lexical stage sets
    // it yet (masked text never becomes tokens), so every reading is checked.
    bool EstExclueDesVerifications() const { return (mesMarquesB & 2) != 0; }
    void MetsExclueDesVerifications(bool v) { MetsMarqueB(2, v); }
    // The spelling-variant marks (1 traditional, 2 rectified, 0 none): the
    // variant the word is written in (bits 5-6 of the same byte) and the
    // one its rule expects (bits 2-3). Copied with the reading.
    uint8_t DonneVarianteEcrite() const { return static_cast<uint8_t>((mesMarquesB >> 5) & 3); }
    uint8_t DonneVarianteAttendue() const { return static_cast<uint8_t>((mesMarquesB >> 2) & 3); }
    void MetsVarianteEcriteRectifiee() { MetsChampB(5, 2); }
    void MetsVarianteEcriteTraditionnelle() { MetsChampB(5, 1); }
    void MetsVarianteAttendueRectifiee() { MetsChampB(2, 2); }
    void MetsVarianteAttendueTraditionnelle() { MetsChampB(2, 1); }
    bool VarianteAttendueEstRectifiee() const { return (DonneVarianteAttendue() & 2) != 0; }
    bool VarianteAttendueEstTraditionnelle() const { return (DonneVarianteAttendue() & 1) != 0; }
    bool VarianteAttendueEstSeulementRectifiee() const { return DonneVarianteAttendue() == 2; }
    bool VarianteAttendueEstSeulementTraditionnelle() const { return DonneVarianteAttendue() == 1; }

    // Bits 1 to 7 of the second state flags byte: a value (0 to 127) that
    // the reading selection leaves on the reading; bit 0 (the variant flag)
    // is kept. Copied with the reading.
    void MetsValeurDrapeau2(uint8_t valeur)
    {
        mesDrapeauxEtat2 = static_cast<uint8_t>((mesDrapeauxEtat2 & 1) | ((valeur & 0x7F) << 1));
    }
    uint8_t DonneValeurDrapeau2() const { return static_cast<uint8_t>(mesDrapeauxEtat2 >> 1); }
    // Bit 3 of that byte, read on its own by the confusion tests.
    bool EstMarqueD() const { return (mesDrapeauxEtat2 & 8) != 0; }

    // The corrected-form marks: bit 1 tells that the form of the reading
    // was corrected, bit 2 that the correction is to be shown; both are
    // copied with the reading.
    void MarqueFormeCorrigee(bool aussiBit2)
    {
        mesMarquesForme = static_cast<uint8_t>(mesMarquesForme | 2 | (aussiBit2 ? 4 : 0));
    }
    bool AMarqueForme1() const { return (mesMarquesForme & 2) != 0; }
    // Word flag F, kept in the same byte (bit 3): the reading's form may be
    // compared with the text it covers (the display's detection filter asks
    // it). No stage sets it yet, so no such comparison is made.
    bool EstMarqueF() const { return (mesMarquesForme & 8) != 0; }
    void MetsMarqueF(bool v)
    {
        mesMarquesForme = static_cast<uint8_t>(v ? (mesMarquesForme | 8) : (mesMarquesForme & ~8));
    }
    // Bit 4 of the same byte: the verb reading made from a lexicon hit also
    // gave a copy of its other moods. Copied with the reading.
    void MetsMarqueL(bool v)
    {
        mesMarquesForme = static_cast<uint8_t>(v ? (mesMarquesForme | 0x10) : (mesMarquesForme & ~0x10));
    }
    bool EstMarqueL() const { return (mesMarquesForme & 0x10) != 0; }
    // Bit 5 of the same byte: the reading is the verb form that the word
    // right before requires (a participle after «avoir», an infinitive after
    // a preposition or a modal: engine/predicates/FormesGouvernees.h), or the
    // mood that its introducer, «que» and its subject require
    // (engine/predicates/ModesRequis.h), which those words, not the
    // analysis, vouch for. Copied with the reading.
    void MetsFormeGouvernee(bool v)
    {
        mesMarquesForme = static_cast<uint8_t>(v ? (mesMarquesForme | 0x20) : (mesMarquesForme & ~0x20));
    }
    bool EstFormeGouvernee() const { return (mesMarquesForme & 0x20) != 0; }
    // Whether the word is written in a contracted form in the text: no stage
    // of the lexical stage records it, so no reading is (false).
    bool EstMarqueK() const { return false; }

    // Flags and codes that a lexeme record may carry for the confusion tests
    // (a marked lexeme, the verb flag 271, the code 243 of a numeral, the
    // lexeme test of indefinite numerals and locutions). The compiled
    // lexicon records none of them, so they answer false and 0.
    bool EstLexieMarquee() const { return false; }
    bool EstVerbeCode271() const { return false; }
    // The conjugation class that a verb lexeme gives (3: the third group);
    // the compiled lexicon records none, so 0.
    int32_t DonneClasseConjugaison() const { return 0; }
    int32_t DonneCode243() const { return 0; }
    bool EstIndefiniOuLocution() const { return false; }
    // Whether the reading's lexeme is a piece of a locution rather than a
    // word of its own: its category in the lexicon is one of the locution
    // starts the analyser joins with what follows («déb. de la loc.»:
    // categories 10, 12 to 17, 54 to 59, as «instar» before «de»). The
    // dictionaries propose such readings only when asked, and do not stop
    // at one when they look up a typed word.
    bool EstSousLocution() const;
    // Whether the verb's constructions hold the pair (relation, code): its
    // lexeme's cooccurrence list, else the construction tags of its header
    // (Mot_Verbe); false for any other reading.
    virtual bool VerbeAConstruction(int32_t sorte, int32_t code) const;

    // Flags and codes that the rule conditions read of a reading or of its
    // dictionary entry: flags 0 and 2 of the entry's flags (the latter read
    // as flag 315), the entry's flags 277 and 295, the pair of lexeme flags
    // 341-342, the flag 278 of the lexical stage, bit 4 of the word model's
    // second flag byte, the 3-bit code 117, the 2-bit code 459 and the state
    // 208. Neither the compiled lexicon nor the lexical stage records any of
    // them yet, so they answer false and 0 (a rule that asks stays silent).
    bool AFanionEntree0() const { return false; }
    bool EstMarque315() const { return false; }
    bool EstMarque277() const { return false; }
    bool EstMarque295() const { return false; }
    bool LexieDrapeau341() const { return false; }
    bool LexieDrapeau342() const { return false; }
    bool EstMarque278() const { return false; }
    bool AFanionSecondaire4() const { return false; }
    uint8_t DonneCode117() const { return 0; }
    uint8_t DonneCode459() const { return 0; }
    uint8_t DonneEtat208() const { return 0; }

    // The first retained reading of the sentence, in token order, that
    // satisfies the predicate (this one included); null when none does or
    // the reading has no analyser.
    // (Mot::UnMotDeLaPhraseSatisfait elsewhere is CherchePremierMot != null.)
    Mot* CherchePremierMot(bool (*predicat)(Mot*, void*), void* argument) const;

    // ---- Word tests of the last rule conditions. ----
    // A retained reading starting where this one starts (this one included)
    // that satisfies the predicate; null when none does or the reading has
    // no analyser.
    Mot* ChercheLectureSatisfaisant(bool (*predicat)(Mot*, void*), void* argument) const;
    // Word flag G: no stage of the lexical stage records it, so no reading
    // carries it (false).
    bool EstMarqueG() const { return false; }

    // The usage notes of the word for a dictionary article (erroneous and
    // borrowed forms, registers, elision, homophones, rectified spelling,
    // the notes of a verb), written as styled text into the buffer. `mode`
    // 2 asks for the compact header of an article, 3 the presentation in a
    // verb article, 14 and 15 restricted lists. Each answers the count of
    // notes. Answered by the diagnostics; nothing is written (0) without
    // them or without a buffer.
    virtual uint32_t DonneNotesDErreur(bdx::TamponMemoire* sortie, uint8_t mode);
    // `sansRegistres` leaves out the register, gender-by-sense and capital
    // notes; the options go to the remarks of the traits.
    virtual uint32_t DonneNotesDUsage(bdx::TamponMemoire* sortie, bool sansRegistres, uint8_t mode, uint8_t optionA,
                                      uint8_t optionB);
    virtual uint32_t DonneNotesGenreNombre(bdx::TamponMemoire* sortie);
    // Only the mode is read.
    virtual uint32_t DonneNotesDeSens(bdx::TamponMemoire* sortie, uint8_t, uint8_t mode, uint8_t, uint8_t);
    // The type line of a verb ("verbe tr. dir. ou intr."); nothing for
    // another word.
    virtual uint32_t DonneTypeVerbe(bdx::TamponMemoire* sortie);
    // Flags of the lexeme that the usage notes read: no elision note, a
    // noun that can be apposed, a proper noun employed as a noun with a
    // capital, the written form is an erroneous form of its lexeme, and the
    // lexeme's bits of erroneous verb forms (0x18). The compiled lexicon
    // records none of them: false and 0.
    virtual bool EstSansElision() const { return false; }
    virtual bool EstApposable() const { return false; }
    virtual bool EstNomPropreAdjectivable() const { return false; }
    virtual bool EstFormeFautive() const { return false; }
    virtual uint8_t DonneIndicateursFormeFautive() const { return 0; }
    // Homophones of the word may share one line: category 45 to 150,
    // without trait 58, and without trait 346 or with an entry form of more
    // than one character.
    bool EstGroupableHomophone() const;
    // An elided or euphonic form may stand before the word: it begins with
    // a vowel or "h", lacks traits 1230 and 1229 (elision refused or left
    // optional) and is not of category 70, 74 or 84.
    bool AdmetElision() const;
    // The word refuses an elided or euphonic form before it: it does not
    // admit one, its elision is not optional (no trait 1229) and it is not
    // of category 84.
    bool InterditElision() const;

    // The correction flags of the word-pair rules, on the state bits the
    // regeneration of the form reads. Flag A (state bit 0): the preposition
    // is written contracted with the article after it. Flag B (state bit
    // 2): the word is written in its elided or euphonic form. Flag I (state
    // bit 1): the word is deleted by the correction (the contracted
    // preposition takes its place).
    bool EstMarqueA() const { return AEtatBit0(); }
    void FixeMarqueA(bool v) { MetsEtatBit0(v); }
    bool EstMarqueB() const { return AEtatBit2(); }
    void FixeMarqueB(bool v) { MetsEtatBit2(v); }
    // Flag B as the text writes the word: set in the current and the initial
    // state, so that the form is not taken for a correction.
    void MarqueEcritElide()
    {
        monEtatMorpho |= 1u << 2;
        monEtatMorphoInitial |= 1u << 2;
    }
    bool EstMarqueI() const { return AEtatBit1(); }
    void FixeMarqueI(bool v) { MetsEtatBit1(v); }
    // A first person before «-je» written with its final «e» accented: «é»
    // (the traditional spelling, «aimé-je») or «è» (the rectified one,
    // «aimè-je»), as the word's current form ends.
    bool EcritAvecAccentAigu() const;
    bool EcritAvecAccentGrave() const;
    // The spelling variant the word's form is rebuilt in (bits 28-29 of the
    // current state word): 1, variant 4096 (traditional, «aimé-je»); 2,
    // variant 64 (rectified, «aimè-je»).
    void MetsMarquePremiere1();
    void MetsMarquePremiere2();
    // No rule has examined the word's case yet (indicator 16 clear): a
    // capital proposed on it is the first.
    bool EstNonTraite() const;
    // The correction indicator (bit 6 of the corrected-form marks): a rule
    // recorded a corrected form on the word (the regrouped digits of a
    // number); only the value 1 is ever set. Copied with the reading.
    void FixeIndicateurCorrection(uint8_t valeur)
    {
        mesMarquesForme = static_cast<uint8_t>(valeur != 0 ? (mesMarquesForme | 0x40) : (mesMarquesForme & ~0x40));
    }
    uint8_t DonneIndicateurCorrection() const { return (mesMarquesForme & 0x40) != 0 ? 1 : 0; }
    // The form of the word as typed in the text, which a correction that
    // rebuilds the current form keeps (the initial form).
    const char* DonneFormeOriginale() const { return maFormeFigee; }
    // The variant option of the canonical form in the spelling the settings
    // prefer: 64 (rectified) when they require the rectified spelling, or
    // accept both and choose it for ambiguous words; else 4096.
    uint16_t DonneOptionGraphie() const;

    // Whether a paired sign (quote, bracket, dash) opens its pair: recorded
    // on the reading's lexeme (its byte B) by the checks before parsing.
    void MetsOuvrant(bool ouvrant) { MetsOctetLexieB(ouvrant ? 1 : 0); }
    bool EstOuvrant() const { return DonneOctetLexieB() != 0; }
    // Whether the character may follow the reading: the final punctuation
    // that its lexeme admits after it. The compiled lexicon keeps no such
    // list yet, so no character is admitted (false).
    bool AccepteCaractere(char caractere) const;

    // A participle that agrees: false for a reading that is not a verb
    // reading (Mot_Verbe); for a verb reading, the lexical stage's own test
    // of an agreeing participle, then ParticipeAccordableParSesTraits.
    bool EstParticipeAccordable(bool admis2681) const;
    // The steps by the reading's lexeme: known lexeme 285 agrees; with trait
    // 2681, only when `admis2681` and the trait's value is not 2930 and has
    // bit 0x10; then trait 2671 answers by trait 2067; otherwise it agrees
    // unless it has trait 2665, 2666, 2660 or 1291.
    bool ParticipeAccordableParSesTraits(bool admis2681) const;

    // The folded form begins with a vowel or "h" (the letters before which
    // elision may be made).
    bool CommenceParVoyelleOuH() const;

    // The node that governs the agreement of the node this word heads, as
    // the controller searches recorded it (null: none recorded). Cleared
    // when the reading is initialised; a copy of the reading starts without
    // one.
    SArbre* DonneReferent() const { return monReferent.valeur; }
    void MetsReferent(SArbre* noeud) { monReferent.valeur = noeud; }
    // The antecedent candidate that the anaphora pass attached to the
    // pronoun this word heads (null: none); replaces any earlier one.
    // Cleared like the referent; a copy of the reading starts without one.
    Anaphore* DonneAnaphore() const { return monAnaphore.valeur; }
    void AttacheAnaphore(Anaphore* anaphore) { monAnaphore.valeur = anaphore; }
    // The packed description of the syntactic functions of the nodes this
    // word heads, for the analysis display: an array of texts in the pool of
    // the analysed sentence (the text, then the long fragments its bytes 8
    // stand for, then null), or null for none. The word never frees it;
    // setting it replaces the pointer. A copy of the reading starts without
    // one, so that no copy keeps a pointer into another sentence's pool.
    char** DonneDescriptionFonction() const { return maDescriptionFonction.valeur; }
    void MetsDescriptionFonction(char** description) { maDescriptionFonction.valeur = description; }
    // The current number bits written as given, without the variant choice
    // of MetsNombreCourant (MetsGenreCourant is its gender twin): what puts
    // back a mask saved before a trial agreement.
    void MetsNombreBrut(uint16_t nombre) { monEtatMorpho = (monEtatMorpho & ~(3u << 7)) | ((nombre & 3u) << 7); }
    // The identifier by which two mentions of one word are recognised, in
    // the same sentence or across sentences: the lexeme number of the
    // reading; a reading without a lexeme number answers a hash of its
    // written form with bit 31 set (never a lexeme number), 0 without a
    // form.
    uint32_t DonneIdentifiant() const;
    // A copy of the reading in `tas` that holds nothing of the pools it was
    // made in, so that it outlives the analysis of its sentence: its forms
    // copied, its own masks, flags and span, and no lexeme (its trait and
    // sense tests answer false), detection lists, analysis link or related
    // readings. Null when the reading's class cannot be copied.
    Mot* CopieDetachee(Tas* tas);

    // Builds a copy of a reading of one class into a Mot-sized block.
    using Copieur = Mot* (*)(void* bloc, const Mot& source);
    // Registers the copier of a subclass of Mot (once per class, before any
    // copy of a reading of that class). False when the registry is full.
    static bool EnregistreCopieur(const std::type_info& classe, Copieur copieur);
    // The written form takes the word's case again (after its initial capital
    // changed), on a pool copy of it, past a leading hyphen.
    void ReappliqueCasse();
    // The case step of a reading just made: its written form takes the case
    // of the text it covers (its case mode), when that text begins with a
    // capital (`majusculeInitiale`) or is written in capitals.
    void AppliqueCasseDuTexte(bool majusculeInitiale);
    // Whether an elided or euphonic form goes before the word by its lexeme:
    // the text begins with a vowel or "h", and the lexeme neither refuses
    // elision (trait 1230) nor leaves it optional (1229).
    bool EstElidable() const;
    // The morphology of the reading taken again from the reading itself, as
    // for a reading just made and kept by the lexical stage: a reading fixed
    // before goes back to the gender, number, moods, tenses and persons it
    // was fixed with, then it is fixed again where it now stands (Fige: the
    // agreement gender and number follow its gender and number, its span
    // becomes its initial one). For a fixed word placed over a new span.
    void ReinitialiseMorphologie();
    // Whether the form of the reading changes between its own gender and
    // number and the pair given: the pair does not go with the reading's own
    // by DonneInfoMorpho2 (the two pairs ordered, then the lexeme's gender
    // and number codes), `decide` being its out flag. A reading without
    // morphology, whose DonneInfoMorpho2 admits every pair, never varies.
    bool VarieEntreAccords(uint16_t genre, uint16_t nombre, bool* decide) const;

    // ---- The blanks after the word ----
    // The number of blanks typed after the word's last token, capped at 3
    // (3 reads "as many as the token has"); once the spacing is fixed, the
    // fixed count. A reading without an analyser answers 3.
    int DonneNombreEspaces() const;
    // Their kind: 0 ordinary, 1 non-breaking, 2 thin (that of the token's
    // first blank, or the fixed one).
    int DonneGenreEspace() const;
    // Whether a rule fixed the blanks after the word.
    bool AEspacementFixe() const { return (monEspacement & kEspacementFixe) != 0; }
    // Fixes the count (capped at 3) and the kind (2 bits) of the blanks
    // after the word.
    void FixeEspacement(int nombre, int genre);
    // The spacing that accepting a detection writes after the word: `nombre`
    // blanks (0 to 2) of kind `genre` (0 ordinary, 1 non-breaking, 2 thin);
    // no blank is of no kind; a thin space the host cannot hold becomes no
    // blank in the regions 3 and 4 and a non-breaking one elsewhere. The
    // word is marked modified; with another word (the one the detection is
    // on), this word keeps the text's blanks until then (indicator
    // 0x4000000) and the other is glued to it (0x8000000).
    void CorrigeEspacement(int nombre, int genre, Mot* autre);
    // A line break follows the word's last token.
    bool FinitParJetonMarque() const;
    // Skipped material (control bytes, hidden or masked text, the end of
    // the text) follows the word's last token.
    bool FinitParJetonMarque2() const;
    // The word's first token opens a pair (quote, bracket, parenthesis,
    // first dash) in the sentence's pairing.
    bool EstSigneOuvrant() const;
    // The word's last token closes a pair. A sign the pairing left unpaired
    // is neither opening nor closing.
    bool EstSigneFermant() const;
    // The correction controller of the word's sentence can write a thin
    // space into its host (false without one).
    bool EspaceFineDisponible() const;

protected:
    // The current and initial state words, for the subclasses' change test.
    uint32_t DonneEtatMorphoCourant() const { return monEtatMorpho; }
    uint32_t DonneEtatMorphoInitial() const { return monEtatMorphoInitial; }
    // The lexeme record of the reading, for the subclasses.
    Lexie* DonneLexieMot() const { return maLexie; }
    // The case step on the written form from `position` on (with `copie`,
    // from a pool copy of the folded form first).
    void AppliqueCasseDepuis(bool copie, int32_t position);
    // The same step, the initial capital given.
    void AppliqueCasseSelon(bool copie, int32_t position, bool majusculeInitiale);
    // Stores a regenerated form as both written forms, with a hyphen in
    // front after a hyphen (state bit 4) and, with `euphonieApostrophe`, an
    // apostrophe for its last letter; then the case step.
    void PoseFormeRegeneree(const char* forme, int32_t n, bool euphonieApostrophe);
    // An unchanged word after a hyphen (state bit 4) gets the hyphen in
    // front of its form once; false when nothing changed.
    bool MetsTraitDUnionDevant();
    // A reading whose written form the lexical stage set (a special form of
    // the pattern table, state flag 1) keeps it when regenerated.
    bool GardeFormeEcrite() const;
    // Copies every field; the copier of each class places the copy.
    Mot(const Mot&) = default;
    Mot& operator=(const Mot&) = delete;

private:
    // The state word as it was fixed, with the variant bits that Fige kept.
    uint32_t EtatMorphoFigeAvecVariantes() const;
    static constexpr uint8_t kEspacementFixe = 0x80;
    // A recorded pointer that copies of the reading do not take over.
    template <class T>
    struct PointeurPropre {
        T* valeur = nullptr;
        PointeurPropre() = default;
        PointeurPropre(const PointeurPropre&) {}
        PointeurPropre& operator=(const PointeurPropre&) = delete;
    };

    // Files a detection in list `indice`, creating the list in the word's
    // pool when the word has none.
    Liste* ListeDetectionsPourAjout(uint16_t indice);

    // Bit 2 of the state word, and indicators 33 to 36.
    static constexpr uint32_t kBitEtat2 = 1u << 2;
    static constexpr uint64_t kIndicateurs33A36 = uint64_t{0xF} << 33;

    int32_t maFin = 0;
    int32_t monDebut = 0;
    int32_t maFinInitiale = 0;
    int32_t monDebutInitial = 0;
    uint8_t monRang = 0;
    // Bits 0-1: the fixed count of blanks after the word; bits 2-3: their
    // kind; bit 7: fixed (else the token's blanks are read).
    uint8_t monEspacement = 0;
    int32_t monNoLexie = 0;
    int32_t monNoLexieReference = 0;
    uint16_t monCodeCategorie = 0;
    uint64_t mesProprietesLexicales = 0;
    uint64_t mesProprietesEtat = 0;
    uint64_t mesMarques = 0;
    uint64_t mesMarques2 = 0;
    uint8_t monPoids = 0;
    uint8_t monEtatElimination = 0;
    uint8_t monNiveau = 0;
    uint32_t monEtatMorpho = 0;
    uint32_t monEtatMorphoInitial = 0;
    uint8_t mesDrapeauxLecture = 0;
    uint8_t mesDrapeauxMorpho = 0;
    // Bits 0-1: the settled gender, bits 2-3: the settled number.
    uint8_t monAccordMorpho = 0;
    uint8_t monEcart = 0;
    uint8_t mesDrapeauxAnalyse = 0;
    uint8_t mesDrapeauxEtat = 0;
    uint8_t mesDrapeauxEtat2 = 0;
    uint8_t mesMarquesB = 0;
    uint8_t mesMarquesForme = 0;
    void* monLienAnalyse = nullptr;
    char* maFormeFigee = nullptr;
    char* maFormeEcrite = nullptr;
    char* maFormeMinusculeFigee = nullptr;
    char* maFormeMinuscule = nullptr;
    Mot* monMotReference = nullptr;
    char* monComplementForme = nullptr;
    char* monInsertion = nullptr;
    void* monObjetAssocie = nullptr;
    void* monDonneeExterne = nullptr;
    int32_t monNoLexieOrigine = 0;
    Mot* monMotLie = nullptr;
    Mot* monArticleContracte = nullptr;
    Mot* monMotAssocie = nullptr;
    Mot* monMotPrincipal = nullptr;
    Mot* monDouble = nullptr;
    Liste* mesListesDetections[kNbListesDetections] = {};
    uint64_t mesIndicateursAnalyse = 0;
    uint16_t mesCalculsFaits = 0;
    uint16_t mesValeursCalculees = 0;
    uint8_t monPoidsSauve = 0;
    uint16_t mesDrapeauxDetection = 0;
    int16_t mesDrapeauxDetectionInitiaux = 0;
    Lexie* maLexie = nullptr;
    PointeurPropre<SArbre> monReferent;
    PointeurPropre<Anaphore> monAnaphore;
    PointeurPropre<char*> maDescriptionFonction;
};

// The combination checks' test of a list trait of `mot` against the other
// word: false unless the trait lists the other word's lexeme and the
// entry's conditions hold on the nodes (with `mode`, checked against both
// nodes; else applied to them). `conditionnel` is cleared when the match
// rests on a condition other than 2276.
bool VerifieTraitCooccurrence(const Mot* mot, SArbre* noeud, SArbre* autreNoeud, const Mot* autre, uint16_t code,
                              bool mode, bool* conditionnel);
