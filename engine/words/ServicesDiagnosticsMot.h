#pragma once
// The operations of a word reading that the diagnostics give: explanations,
// validity and count of its detections, their messages. The diagnostics
// implement this interface and install it once for the process; until then
// the reading answers neutrally (false, 0, null, nothing), except that every
// detection stays valid.

#include <cstdint>

class Liste;
class Mot;
class SArbre;
class Tas;
class typContexte;
struct typLien;
namespace bdx {
class TamponMemoire;
}

class ServicesDiagnosticsMot {
public:
    virtual ~ServicesDiagnosticsMot() = default;

    virtual void ExpliqueNoeud(Mot* mot, typContexte* contexte, SArbre* noeud, int valeur) = 0;
    virtual void ExpliqueFonctionNoeud(Mot* mot, typContexte* contexte, const void* parcours, int valeur) = 0;
    virtual bool DetectionEstValide(Mot* mot, uint16_t type, uint16_t indiceListe) = 0;
    virtual void CalculeDrapeauxDetection(Mot* mot) = 0;
    virtual bool EcrisExplication(Mot* mot, bdx::TamponMemoire* tampon, const char* texte,
                                  const void* enregistrement) = 0;
    virtual void PrepareMessages(Mot* mot) = 0;
    virtual Liste* DonneMessagesDetections(Mot* mot, Tas* tas, bool demande, const typLien* lien) = 0;
    virtual bool DetectionEstCorrigee(Mot* mot, uint16_t type, int32_t valeur) = 0;
    virtual void ExpliqueVariante(Mot* mot, typContexte* contexte) = 0;
    virtual bool ADrapeauDetectionPour(const Mot* mot, uint16_t type) = 0;
    virtual int32_t CompteDetections(Mot* mot, bool gravesSeules) = 0;
    // Whether the reading holds in the node under construction, its weight
    // byte possibly lowered (Mot::EvalueLecture); true, the weight kept,
    // when the diagnostics do not say.
    virtual bool EvalueLecture(Mot* /*mot*/, uint8_t* poids) { return poids != nullptr; }
    // The remark of a word whose traditional and rectified spellings differ
    // (Mot::SignaleGraphieRectifiee); nothing when the diagnostics do not
    // say.
    virtual void SignaleGraphieRectifiee(Mot* /*mot*/) {}
    // One condition code of a fixed expression applied to its two nodes
    // (Mot::TraitContientLexieAvecConditions); nothing when the diagnostics
    // do not say.
    virtual void AppliqueConditionDExpression(SArbre* /*parent*/, SArbre* /*enfant*/, uint16_t /*condition*/,
                                              uint16_t /*trait*/)
    {}
    // The hyphen of a head word in the parsed tree (Mot::VerifieTraitDUnion);
    // nothing when the diagnostics do not say.
    virtual void VerifieTraitDUnion(Mot* /*mot*/, const typLien* /*lien*/, SArbre* /*noeud*/, bool /*drapeauPasse*/) {}
    // Whether the detection under way takes its correction (the analyser's
    // answer); true when the diagnostics do not say.
    virtual bool AccepteCorrectionDetectionCourante() const { return true; }
    // The settings' choice of form codes for a detection without correction
    // (3 and 4: none).
    virtual uint8_t DonneChoixCodesForme() const { return 0; }
    // Kinds of the notes on a word that the explanations write.
    enum class SorteNote { kLexie, kUsage, kTraits, kSens };
    // Writes a note of the word into the buffer; false when nothing was
    // written (the default: the notes are not given).
    virtual bool EcrisNote(Mot* /*mot*/, bdx::TamponMemoire* /*tampon*/, SorteNote /*sorte*/, int /*code*/)
    {
        return false;
    }
    // The usage remarks of the word's lexical traits (none by default).
    virtual void SignaleRemarquesDUsage(Mot* /*mot*/, const typLien* /*lien*/, bool /*tout*/) {}
    // The usage notes of a word for a dictionary article, by kind (the
    // verb's notes replace the general ones for a verb reading), with the
    // flag, mode and options of the word's operation; the count of notes
    // (none by default: nothing written, 0).
    enum class SorteNotes { kErreur, kUsage, kUsageVerbe, kGenreNombre, kSens, kTypeVerbe };
    struct DemandeNotes {
        bool drapeau = false;
        uint8_t mode = 0;
        uint8_t optionA = 0;
        uint8_t optionB = 0;
    };
    virtual uint32_t EcrisNotesUsage(Mot* /*mot*/, bdx::TamponMemoire& /*sortie*/, SorteNotes /*sorte*/,
                                     const DemandeNotes& /*demande*/)
    {
        return 0;
    }
};

// The installed services (null: none). Installing is atomic; the object
// must outlive every reading that uses it.
void InstalleServicesDiagnosticsMot(ServicesDiagnosticsMot* services);
ServicesDiagnosticsMot* DonneServicesDiagnosticsMot();
