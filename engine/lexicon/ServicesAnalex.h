#pragma once
// What the lexicon's readers ask of the layers above them, as narrow
// interfaces that those layers implement and install:
// - ServicesAnalex: the lexical analyser that owns a Dico (one per analyser);
// - ServicesPredicats: the grammar predicates (process-wide);
// - ServicesDiagnostics: the diagnostic messages (process-wide).
// Words and message contexts stay opaque here: the lexicon only hands them
// back to the layer that made them.

#include <cstdint>

class Mot;
class typContexte;
struct RecueilTraits;

class ServicesAnalex {
public:
    virtual ~ServicesAnalex() = default;

    // The reading of a written form with a given lexeme number (criterion 1:
    // that lexeme only); null when the analyser finds none.
    virtual Mot* DonneMot(const char* forme, int longueur, int32_t noLexie, int critere) = 0;
    // Attaches a reading to the first reading list of a word.
    virtual void AttacheAPremiereListe(Mot* mot, Mot* lecture) = 0;
    // Attaches a reading to the list of the word's governing reading; false
    // when the word has none.
    virtual bool AttacheALaLectureGouvernante(Mot* mot, Mot* lecture) = 0;
    // Whether the settings enable the cross-references of note codes 107 and
    // 108.
    virtual bool RenvoisActifs(int /*code*/) const { return false; }
    // The analyser's default trait list, for records left without traits.
    virtual void AjouteTraitsParDefaut(RecueilTraits& /*recueil*/) {}
};

class ServicesPredicats {
public:
    virtual ~ServicesPredicats() = default;
    // The test that the note codes 105, 106, 109 and 110 require before
    // their cross-reference is followed.
    virtual bool MotQualifiePourRenvoi(const Mot* mot) const = 0;
};

class ServicesDiagnostics {
public:
    virtual ~ServicesDiagnostics() = default;
    // Appends a text (8-bit, NUL-ended) to a message context.
    virtual void AjouteTexte(typContexte* contexte, const char* texte) = 0;
};

// The process-wide services, installed by the layers that implement them
// (null: none; the readers then skip what needs them). Installing is
// atomic; the object must outlive its use.
void InstalleServicesPredicats(ServicesPredicats* services);
ServicesPredicats* DonneServicesPredicats();
void InstalleServicesDiagnostics(ServicesDiagnostics* services);
ServicesDiagnostics* DonneServicesDiagnostics();
