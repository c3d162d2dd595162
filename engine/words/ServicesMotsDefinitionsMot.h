#pragma once
// The queries of the lexicon's definitions reader, answered by the word
// readings and the lexical analyser: the adapter the definitions file is read
// through in every program. InstalleServicesMotsDefinitionsMot installs the
// process's one instance.

#include "engine/lexicon/ServicesMotsDefinitions.h"

class ServicesMotsDefinitionsMot : public ServicesMotsDefinitions {
public:
    // The analyser's own definitions reader (opened on first use); null for
    // an analyser that is not the words layer's.
    HacheDef* DonneHacheDef(ServicesAnalex* analex) override;
    // A copy of the analyser's fallback fixed reading, in tas (the current
    // pool without one); null without an analyser.
    Mot* DonneMotSubstitut(ServicesAnalex* analex, Tas* tas) override;

    int32_t DonneNoLexie(const Mot* mot) override;
    // 0 when the reading is its own headword (no trait 45 naming another
    // reading) and has a lexeme number of its own; 1 otherwise: a sub-entry,
    // a personal or made-up word.
    uint16_t DonneMarqueLexie(const Mot* mot) override;
    // Trait 58: the lexeme keeps its definitions out of the articles.
    bool ADefinitionsCachees(const Mot* mot) override;
    int DonneCategorie(const Mot* mot) override;
    bool EstVerbe(const Mot* mot) override;
    // A verb with a past participle.
    bool EstVerbeAParticipes(const Mot* mot) override;
    // Its participle does not agree (strictly invariable).
    bool EstInvariableParTrait(const Mot* mot) override;
    // A noun or adjective whose gender or number varies.
    bool EstNomOuAdjectifVariable(const Mot* mot) override;
    bool EstElidable(const Mot* mot) override;
    int DonneGenreLexie(const Mot* mot) override;
    // From the category: 6 verbs, 8 nouns, 4 adjectives, 0 the others.
    int DonneClasseMorpho(const Mot* mot) override;
    int DonneFormeCanonique(const Mot* mot, char* dest, int capacite) override;
    int DonneTexteEcrit(const Mot* mot, char* dest, int capacite) override;
    int DonneFormeFlechie(Mot* mot, int genre, int nombre, char* dest, int capacite) override;
    // The conjugated form of the form code (CodesFormesVerbe.h); a past
    // participle (44 to 47) in the gender and number given (1 or 2, else
    // the code's own). None for a code outside 0 to 50 or a word that is no
    // verb.
    int DonneFormeVerbale(Mot* mot, int forme, int genre, int nombre, char* dest, int capacite) override;
    // The lexeme carries the semantic trait of the peoples' names (1641).
    bool EstGentile(const Lexie* lexie) override;
};

void InstalleServicesMotsDefinitionsMot();
