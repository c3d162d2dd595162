#pragma once
// What the lexicon's readers ask of the layers above them, as narrow
// interfaces that those layers implement and install:
// - ServicesAnalex: the lexical analyser that owns a Dico (one per analyser);
// - ServicesPredicats: the grammar predicates (process-wide);
// - ServicesDiagnostics: the diagnostic messages (process-wide).
// Words and message contexts stay opaque here: the lexicon only hands them
// back to the layer that made them.

#include <climits>
#include <cstdint>

#include "engine/lexicon/DemandeLecture.h"

class Lexie;
class Mot;
class typContexte;
struct RecueilTraits;

// The analyser's options, states and counters that the word lookup reads and
// updates (the analyser sets the options and states; the lookups clear and
// count).
struct EtatRechercheMots {
    // Options.
    bool elision = false;           // elided forms are read after an apostrophe
    bool restrictionMotif = false;  // a pattern search keeps only the usual forms
    bool jokersMotif = false;       // the automaton's three matching options
    bool pliageMotif = true;
    bool separateursMotif = false;
    bool anglais = false;              // the candidates are spelt as English
    bool recuperationPermise = true;   // the recovery pass of AnalyseForme may run
    bool modeRestreint = false;        // with it, only the states 1 and 2 allow that pass
    int etat = 0;                      // the analyser's state
    int limiteCout = 8;                // cost allowance of the spelling variants
    int seuilCout = 3;                 // cost threshold of the spelling variants
    uint8_t modeCasse = 0;             // case code the candidate texts are copied in (0: as written)
    const char* debutTexte = nullptr;  // start of the sentence text (null: the form's start)
    const char* finRequise = nullptr;  // the end a reading must reach (null: any cut after the start)
    // Pattern searches.
    bool modeMotif = false;
    int nbCorrespondances = 0;  // matches counted
    int nbLecturesMotif = 0;    // readings kept
    // Counters of the position.
    int nbMotsPourPosition = 0;
    int plusPetitNbErreurs = INT_MAX;
    // The count of corrections from which the analyser refuses every
    // reading a guided walk of the lexicon could make, making and refusing
    // it changing nothing else (INT_MAX: no such count): the walk then
    // follows no branch that costs that much (see Dico::SeuilGuide).
    int correctionsRefusees = INT_MAX;
    int compteurRecuperation = 0;
    bool espaceSaute = false;  // the reading being built skipped a space
    // The steps the guided spelling walks may still take (-1: only each
    // walk's own bound); a walk spends its steps from it.
    long pasMarcheRestants = -1;
};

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

    // ---- Readings of the word lookup (defaults: no reading is made)

    // May refuse a candidate; may report an existing reading of the same
    // lexeme in *existante.
    virtual bool FiltreLecture(const DemandeLecture& /*demande*/, Mot** existante)
    {
        if (existante != nullptr) *existante = nullptr;
        return true;
    }
    // Whether FiltreLecture refuses every candidate of that category and
    // lexeme that makes `corrections` corrections or more (a correction the
    // token already has closer): the builder then reads no further data for
    // it. The answer may only say so when it holds for every larger count.
    virtual bool RefuseCorrectionsDes(uint16_t /*categorie*/, int32_t /*corrections*/, int32_t /*noLexie*/)
    {
        return false;
    }
    // Whether a reading made with that many corrections is refused by the
    // final step whatever it is (VerifieAbreviation, ConstruisLectureVerbe):
    // the builder then makes no reading. False when it is not known.
    virtual bool RefuseEcartLecture(int32_t /*corrections*/) const { return false; }
    // Whether no verb reading of the sentence can end before an inverted
    // subject's token (ConstruisLectureVerbe then makes none that the count
    // refuses). False when it is not known.
    virtual bool SansSujetInverse() const { return false; }
    // The token index of a matched span; negative refuses the candidate.
    virtual int DonneNoJeton(const char* /*debut*/, const char* /*fin*/) { return 0; }
    // Whether the analyser refuses a category at a position.
    virtual bool RefuseCategorie(int /*categorie*/, const char* /*debut*/, const char* /*fin*/) { return false; }
    // Makes a reading in the analyser's pool around a lexeme record, with its
    // token index and candidate text; null refuses.
    virtual Mot* FabriqueLecture(const DemandeLecture& /*demande*/, Lexie* /*lexie*/, SorteLecture /*sorte*/,
                                 int /*noJeton*/, const char* /*texte*/, int /*longueur*/)
    {
        return nullptr;
    }
    // The marks of a reading: first, second, and the case flag.
    virtual void MetsMarquesLecture(Mot* /*lecture*/, uint8_t /*premiere*/, uint8_t /*seconde*/, uint8_t /*casse*/) {}
    // The final step: may refuse the reading, attaches the abbreviation
    // diagnostic when a point follows, registers it. True when registered.
    virtual bool VerifieAbreviation(Mot* lecture, const char* /*finCorrespondance*/, const char* /*finTexte*/)
    {
        return lecture != nullptr;
    }
    // The reading reported by the filter has a twin.
    virtual void MarqueJumelle(Mot* /*existante*/) {}
    // The analyser's check of a word's tail, run instead of a reading.
    virtual void VerifieFinMot(const DemandeLecture& /*demande*/, const char* /*debut*/, const char* /*fin*/) {}
    // The explanation marker of a reading that took a plural "s".
    virtual void MarqueExplicationLecture(Mot* /*lecture*/) {}
    // A new token index for a reading.
    virtual void MetsNoJetonLecture(Mot* /*lecture*/, int /*noJeton*/) {}
    // Builds and registers the reading of a verb form; true when registered.
    virtual bool ConstruisLectureVerbe(const LectureVerbe& /*verbe*/) { return false; }
    // Aligns the hyphens and spaces of a copied tail on the text as written.
    virtual void AligneSeparateurs(char* /*copie*/, int /*longueur*/, const char* /*texte*/) {}

    EtatRechercheMots& DonneEtatRecherche() { return monEtatRecherche; }

protected:
    EtatRechercheMots monEtatRecherche;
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
