#pragma once
// What the definitions reader asks of the words layer and of the lexical
// analyser: the queries on the word whose definitions are decoded (its
// lexeme number and mark, its inflected and verb forms, its articles), the
// analyser's definitions reader and its placeholder word. Words and
// analysers stay opaque here; the words layer implements this interface as
// a thin adapter and installs it. Without an installed service every query
// answers "none": no number, no form, false.
//
// Texts are 8-bit Mac Roman. A form is written into dest (capacite bytes,
// NUL-ended, cut to fit) and its length is returned (0: none).

#include <cstdint>

class HacheDef;
class Lexie;
class Mot;
class ServicesAnalex;
class Tas;

class ServicesMotsDefinitions {
public:
    virtual ~ServicesMotsDefinitions() = default;

    // --- The analyser ---
    // The analyser's definitions reader, created and opened on first use;
    // null when the analyser has none.
    virtual HacheDef* DonneHacheDef(ServicesAnalex* analex) = 0;
    // The analyser's placeholder word (category 251), made in the pool.
    virtual Mot* DonneMotSubstitut(ServicesAnalex* analex, Tas* tas) = 0;

    // --- The word ---
    virtual int32_t DonneNoLexie(const Mot* mot) = 0;
    // 0 for a word that has a definitions entry of its own.
    virtual uint16_t DonneMarqueLexie(const Mot* mot) = 0;
    virtual bool ADefinitionsCachees(const Mot* mot) = 0;
    virtual int DonneCategorie(const Mot* mot) = 0;
    virtual bool EstVerbe(const Mot* mot) = 0;
    virtual bool EstVerbeAParticipes(const Mot* mot) = 0;
    virtual bool EstInvariableParTrait(const Mot* mot) = 0;
    virtual bool EstNomOuAdjectifVariable(const Mot* mot) = 0;
    // The text begins with a vowel or 'h' and the lexeme allows elision.
    virtual bool EstElidable(const Mot* mot) = 0;
    // 21 masculine, 22 feminine, 0 none.
    virtual int DonneGenreLexie(const Mot* mot) = 0;
    // 6 for verbs, 8 and neighbours for nouns, 4 adjectives, ...
    virtual int DonneClasseMorpho(const Mot* mot) = 0;
    virtual int DonneFormeCanonique(const Mot* mot, char* dest, int capacite) = 0;
    // The word as written in the text.
    virtual int DonneTexteEcrit(const Mot* mot, char* dest, int capacite) = 0;
    // The noun or adjective form of a gender (1, 2) and number (1, 2).
    virtual int DonneFormeFlechie(Mot* mot, int genre, int nombre, char* dest, int capacite) = 0;
    // Verb form number 0 to 50 (44 to 47: the past participles).
    virtual int DonneFormeVerbale(Mot* mot, int forme, int genre, int nombre, char* dest, int capacite) = 0;

    // --- The lexeme ---
    // The lexeme names the inhabitants of a place (the word model's flag).
    virtual bool EstGentile(const Lexie* lexie) = 0;
};

// The process-wide services (null: none). Installing is atomic; the object
// must outlive its use.
void InstalleServicesMotsDefinitions(ServicesMotsDefinitions* services);
ServicesMotsDefinitions* DonneServicesMotsDefinitions();
