#pragma once
// The reading of an entry as the definitions converter's annexes read it:
// its category and traits, its inflected forms, its notes, the words it
// links as abbreviations, its guide rules and frequency, its etymology keys,
// and the alerts of its cooccurrence dictionaries, each with the message the
// lexicon stores for it.
//
// Texts from the lexicon are Mac Roman bytes; displayed forms are UniChaine.
// The engine's reading gives these through LectureAnnexesMot; a test gives
// its own.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text/UniChaine.h"

class Analex;
class CoocDico;
class Mot;

class LectureAnnexes {
public:
    // One alert of an alert list, with the explanation the lexicon stores
    // for its code and value.
    struct Alerte {
        uint16_t code = 0;
        uint8_t drapeaux = 0;  // its kind in the two low bits
        std::string explication;
        // The flag stored with the explanation: the alert is hidden.
        bool masquee = false;
    };
    // The reading of a word that another links as its abbreviation.
    struct LectureLiee {
        UniChaine forme;  // displayed with the linking reading's option
        // Trait 1302, or one of its senses can have semantic trait 1703.
        bool symbole = false;
    };

    virtual ~LectureAnnexes() = default;

    // The engine reading behind it, null when there is none.
    virtual Mot* DonneMot() = 0;

    virtual uint16_t DonneCategorie() const = 0;
    virtual bool ATrait(uint16_t code) const = 0;
    virtual int32_t DonneNoLexie() const = 0;
    // The lexeme's own written form.
    virtual std::string DonneFormeLexie() const = 0;
    // A word of the personal dictionary.
    virtual bool EstDuDicoPerso() const = 0;

    // ---- Inflection.
    virtual bool SansFormesFlechies() const = 0;
    virtual bool AFlexionNominale() const = 0;
    virtual bool EstVerbeConjugable() const = 0;
    bool ATrait56Ou57Ou58() const { return ATrait(56) || ATrait(57) || ATrait(58); }
    virtual int DonneOptionAffichage() const = 0;
    // The form of a gender (1 masculine, 2 feminine) and number (1, 2), its
    // alternatives joined by "/"; empty when the lexeme has none. `code`
    // receives its usage mark (149: none).
    virtual std::string Flechis(int genre, int nombre, int option, uint16_t* code) = 0;
    // The form of a conjugation code (44 to 47: the past participle's four).
    virtual std::string Conjugue(int code, int option) = 0;
    virtual UniChaine DonneFormeAffichee(int option, int genre) = 0;
    virtual std::string DonneTexteTrait(uint16_t code, int mode) = 0;

    // ---- The other annexes.
    // The notes with their style escapes (a styled stream's input): on the
    // entry, on its inflection, on the forms to avoid.
    virtual std::string EcrisNotesEntree(bool indicateurCode) = 0;
    virtual std::string EcrisNotesFlexion() = 0;
    virtual std::string EcrisNotesProscrites(bool indicateurCode) = 0;
    // {link code, definition number} of each word linked as an abbreviation
    // or a symbol, in order.
    virtual std::vector<std::pair<uint16_t, int32_t>> DonneAbreviations() = 0;
    // The reading of definition number `numero` (the entry of that number,
    // read with that lexeme number); none when the lexicon has no such one.
    virtual std::optional<LectureLiee> DonneMotLie(int32_t numero, int option) = 0;
    // The reading an entry's see-also points to: the reading's written form
    // read as a past participle (category 205), else as a verb (151); its
    // lexeme number and displayed form. None when the lexicon has neither.
    struct LectureVoir {
        int32_t noMot = 0;
        UniChaine forme;
    };
    virtual std::optional<LectureVoir> DonneLectureVoir() = 0;
    // The values of the conditions of a valued trait (a condition list of
    // kind 5), in order; none without the trait.
    virtual std::vector<int32_t> DonneValeursConditions(uint16_t trait) = 0;
    // The guide entries the reading points to (the entries the word implies
    // by itself and those stored with its lexeme), as the query interface
    // asks them: a verb reading's kind (1, 2; 0 none) and flag choose among
    // its construction's entries. May hold the no-entry number of a rule the
    // guides do not list.
    virtual std::vector<int> DonneReglesGuides(uint8_t sorteVerbe, bool drapeau) = 0;
    // The title of the language guides' article of a rule; none when the
    // guides have none.
    virtual std::optional<UniChaine> DonneArticleGuide(int regle) = 0;
    // The frequency class; -1 without one.
    virtual int DonneIndiceFrequence() = 0;
    // The analyser that gives the texts of the etymology's words (may be
    // null), and the lexeme's number in the history data (trait 45, else
    // the lexeme).
    virtual Analex* DonneAnalex() = 0;
    virtual int32_t DonneNoLexieHistorique() = 0;

    // ---- The cooccurrences' alerts.
    // The lexeme's cooccurrence dictionary, loaded when needed; null
    // without one.
    virtual CoocDico* DonneCoocDico() = 0;
    // The lexicon's condition area (the records of valued traits are read
    // in it), empty without a lexicon.
    virtual std::pair<const uint8_t*, std::size_t> DonneZoneConditions() = 0;
    virtual uint32_t DonneValeurTrait(uint16_t code) = 0;
    // The dictionary the lexicon builds from the records at `decalage` for a
    // trait reached with (kind, trait, value); null when it cannot.
    virtual CoocDico* CreeCoocDicoRelation(uint32_t decalage, uint16_t sorte, uint16_t trait, uint32_t valeur) = 0;
    // The alerts of an alert list (kind 2: of a cooccurrence entry; 3: of a
    // dictionary's régime) of a dictionary, with their explanations.
    virtual std::vector<Alerte> DonneAlertes(CoocDico* dico, uint32_t liste, uint8_t sorte) = 0;
};
