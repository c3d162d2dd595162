#pragma once
// A verb reading: moods, tenses, persons, number and, for participles,
// gender. Rules narrow that morphology through the imposers, which resolve
// the endings shared by several moods, tenses or persons; the reading writes
// its other forms (other person or tense, with pronouns, compound, before an
// inverted subject) from its lexeme's conjugation. It adds no field.
//
// Every form writer takes the capacity of the caller's buffer: a form that
// does not fit is not cut but given empty (length 0), like a form that does
// not exist.

#include "engine/words/Mot.h"

class LexieVerbe;

class Mot_Verbe final : public Mot {
public:
    // Flags of the form operations.
    static constexpr uint16_t kFormeInversion = 1;
    static constexpr uint16_t kFormeComposee = 0x10;
    static constexpr uint16_t kFormePronominale = 0x20;
    static constexpr uint16_t kFormeVariante = 0x40;
    static constexpr uint16_t kFormeAccordParticipe = 0x800;
    static constexpr uint16_t kVariante4096 = 0x1000;

    // Where a pronoun operation put the object pronoun, and the count of
    // characters of a compound form's participle beyond its masculine
    // singular.
    struct PositionsPronoms {
        int32_t ecartParticipe = 0;
        int32_t debutObjet = 0;
        int32_t longueurObjet = 0;
    };

    Mot_Verbe() = default;
    ~Mot_Verbe() override = default;

    // The form of a code (-1: the code of the given morphology) into the
    // buffer; `longueur` receives its length (0: no form). Answers the
    // number of forms the lexeme gave.
    int FormeConjuguee(char* tampon, int32_t capacite, int32_t* longueur, uint16_t modes, uint16_t temps,
                       uint16_t personnes, uint16_t genre, uint16_t nombre, int code, uint16_t options);
    // The form before an inverted subject ("aimé", "puis", "aime-t").
    int FormeInversion(char* tampon, int32_t capacite, int32_t* longueur, int code, uint16_t options);
    // The form with its reflexive pronoun (pronominal verbs or flag 0x20),
    // with the object pronoun of a participle code after it when positions
    // are given, and "-je" after an inverted form; flag 0x10: the compound
    // form with the auxiliary.
    void FormeAvecPronoms(char* tampon, int32_t capacite, int32_t* longueur, Mot* auxiliaire, int code,
                          uint16_t options, int codeParticipe, bool sansObjet, bool en, PositionsPronoms* positions);
    // The compound form: auxiliary with its pronouns, then the participle.
    // Object mode 0: object pronoun in front; 1: " qqn" or " qqch." after;
    // 2: nothing more.
    void FormeComposee(char* tampon, int32_t capacite, int32_t* longueur, Mot* auxiliaire, int code, uint16_t options,
                       int codeParticipe, bool accord, uint8_t modeObjet, PositionsPronoms* positions);
    // The form of the reading's own morphology and variant.
    void FormeSelonMorpho(char* tampon, int32_t capacite, int32_t* longueur);
    // Whether the first auxiliary is avoir (known lexeme 110) rather than
    // être (185), and whether the verb takes both.
    void ChoisisAuxiliaire(bool* avecPremier, bool* lesDeux, bool drapeau) const;
    // Characters of a text beyond its common prefix with the masculine
    // singular participle.
    int32_t CompteEcartAuParticipe(const char* texte, uint16_t options);
    // The lexeme's verb record; null for a reading without one.
    LexieVerbe* DonneLexieVerbe() const;

    // Narrows the readings whose endings several moods, tenses or persons
    // share when one of them becomes known (exactly one argument non-zero).
    void AjusteMorpho(uint16_t mode, uint16_t temps, uint16_t personne, uint16_t nombre);

    uint16_t ImposeGenre(uint16_t genre) override;
    uint16_t ImposeGenreOctet(uint8_t genre) override;
    uint16_t ImposeMode(uint16_t modes) override;
    uint16_t ImposeNombre(uint16_t nombre) override;
    uint16_t ImposeNombreOctet(uint8_t nombre) override;
    uint16_t ImposePersonne(uint16_t personnes) override;
    uint16_t ImposeTemps(uint16_t temps) override;
    bool AGenreInitialFixe() const override;
    bool AdmetPersonneNombre(uint16_t personne, uint16_t nombre) const override;
    bool AUnParticipePasse() const override;
    bool AParticipeInvariable(bool drapeau) const override;
    char* DonneFormeConjuguee(char* tampon, int32_t* longueur, uint16_t modes, uint16_t temps, uint16_t personnes,
                              uint16_t genre, uint16_t nombre, int32_t indice, uint16_t options) override;
    char* DonneFormeAvecPronoms(char* tampon, int32_t* longueur, uint16_t modes, uint16_t temps, uint16_t personnes,
                                uint16_t options) override;
    char* DonneFormeComposee(char* tampon, int32_t* longueur, uint16_t modes, uint16_t temps, uint16_t personnes,
                             uint16_t options) override;
    char* DonneFormesFlechies(char* tampon, int32_t capacite) override;
    uint16_t DonneGenre() const override;
    uint8_t DonneGenreOctet() const override;
    uint16_t DonneModes() const override;
    uint16_t DonneNombre() const override;
    uint8_t DonneNombreOctet() const override;
    uint16_t DonnePersonnes() const override;
    uint16_t DonneTemps() const override;
    // Moods, tenses, persons, gender and number at once; a form that is
    // only a past participle becomes category 205.
    void MetsMorphoVerbe(uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t genre, uint16_t nombre) override;
    using Mot::MetsMorphoVerbe;
    bool PorteGenre() const override;
    bool PorteNombre() const override;
    bool PortePersonne() const override;
    bool EstMorphoVariable() const override;
    bool EstGenreVariable() const override;
    bool EstPersonneVariable() const override;
    bool EstNombreVariable() const override;
    bool AdmetPersonne(uint16_t personne) const override;
    bool PeutSeConjuguer(uint16_t personnes, uint16_t nombre) const override;
    // Label, infinitive and verb features, and the euphony note.
    char* DonneDescriptionMorpho(char* tampon, int32_t capacite, uint8_t mode = 0) const override;
    // After a change of morphology: the form of the current morphology (the
    // inverted-subject form for a euphonic reading when there is one).
    bool RegenereForme(Mot* autre, int a) override;
    // Traits 2671 and 1453; with `drapeau`, else trait 2066 without 2065.
    bool ATraitsVerbe2671Et1453(bool drapeau = false) const override;
    // A past participle of a verb whose lexeme says so: decided, and true.
    bool DonneInfoMorpho2(uint16_t genre, uint16_t nombre, bool* drapeau) const override;
    // Whether the reading changed since it was fixed: a gender or number
    // outside the initial one (for verbs also moods, tenses, persons) is a
    // change; a narrowing is left to the finer test.
    void VerifieModification(const Mot* autre) override;
    // The masculine singular participle as an adjective reading (category
    // 51) that has trait 987 or a negative class and lacks trait 1422; null
    // otherwise or without an analyser.
    Mot* DonneAdjectifParticipe();
    bool ConstruitAvec(void* donnees, SArbre* noeud, const Mot* autre, int relation, void* enregistrement,
                       bool evalue) const override;
    bool PeutConstruireAvec(const Mot* autre, int relation) const override;
    using Mot::PeutConstruireAvec;
    // The relation's list of the lexeme's cooccurrence dictionary holds the
    // code; else the construction trait of the verb's header that stands
    // for the pair: 2681 (transitive direct) for the object codes 2616 and
    // 2384 of relation 1, 2682 (indirect with «à») for 2539 and 2456 of
    // relation 3, 2683 (indirect with «de») for 2537 and 2452 of relation 4.
    bool VerbeAConstruction(int32_t sorte, int32_t code) const override;
    bool EstVerbeConjugable() const override;
    // The verb record's lookup value and integer are non-zero.
    bool TesteVerbeF() const override;
    bool TesteVerbeG() const override;
    // The verb record's indicator byte is non-zero.
    bool EstVerbeLexieA() const override;
    // The verb's cooccurrences prepared, whether its auxiliary lexeme's
    // cooccurrence dictionary holds the code under the relation.
    bool AuxiliaireAccepte(uint16_t relation, uint16_t code) const override;
    // The infinitive (code 42), with the reflexive pronoun of pronominal
    // verbs for the canonical form; the lexeme's lemma when the conjugation
    // gives none. Buffers of Mot::kTailleTamponTexte bytes; without a
    // buffer, a copy in the reading's pool.
    // The auxiliaries of a verb with a past participle, as fixed readings in
    // the reading's pool: avoir first unless the verb takes être; the other
    // one second when the verb takes both. Answers their count (0 without a
    // participle, an analyser pool or the fixed reading of the auxiliary).
    int32_t DonneAuxiliaires(Mot** premier, Mot** second) override;
    char* DonneInfinitif(char* tampon) const override;
    char* DonneFormeCanonique(uint16_t options, char* tampon) override;
    char* DonneFormeCanonique2(uint16_t options, char* tampon) override;
    // The infinitive ends in "yer", "raire", "soir", "roire", "fuir",
    // "choir" or "iller".
    bool AFinaleVerbeParticuliere() const override;
    // The canonical form has more than 4 characters and ends in "ayer"
    // (known lexeme 462 apart).
    bool EstVerbeEnAyer() const override;
    // The notes of a verb: its type line, and for the article its
    // constructions, other uses and the agreement of its past participle
    // (`premier`, `mode`, the auxiliary of the context in `optionA`: 1
    // avoir, 2 être, and whether the context is pronominal in `optionB`).
    uint32_t DonneTypeVerbe(bdx::TamponMemoire* sortie) override;
    uint32_t DonneNotesDUsage(bdx::TamponMemoire* sortie, bool premier, uint8_t mode, uint8_t optionA,
                              uint8_t optionB) override;

private:
    Mot_Verbe(const Mot_Verbe&) = default;
    static Mot* Copie(void* bloc, const Mot& source);
    static const bool estEnregistre;
    // Whether the participle does not agree, by the verb's identity and
    // traits, for a verb known to have a participle.
    bool ParticipeInvariableSelonTraits(bool drapeau) const;
    // A copy of a text in the reading's pool; null without a pool.
    char* CopieDansTasMot(const char* texte);
    // The lexeme's form of a code with the flags (no rule of this class).
    int FormeLexie(char* tampon, int32_t capacite, int32_t* longueur, int code, uint16_t options) const;
};

static_assert(sizeof(Mot_Verbe) == sizeof(Mot), "every reading has the size of a Mot");
