/*
 * Connects the word, lexicon and parse code to the diagnostics functions through replaceable
 * services. InstalleDiagnosticsMot fills five slots with two service objects, two function
 * pointers and the shared remarks service; calls through the slots then reach the free functions
 * of the diagnostics modules. The two objects live in a static record, so their addresses stay
 * valid until the process ends. RetireDiagnosticsMot sets the same slots to null, and a later
 * installation puts the same objects back.
 */
#include "engine/diagnostics/DiagnosticsMot.h"

#include "engine/diagnostics/ConditionsExpressions.h"
#include "engine/diagnostics/DescriptionFonctionNoeud.h"
#include "engine/diagnostics/EcrisFormeMot.h"
#include "engine/diagnostics/EvaluationLecture.h"
#include "engine/diagnostics/GraphieRectifiee.h"
#include "engine/diagnostics/MessagesDetections.h"
#include "engine/diagnostics/NotesUsage.h"
#include "engine/diagnostics/RemarquesTraitsMot.h"
#include "engine/diagnostics/ServicesRemarquesDiagnostics.h"
#include "engine/diagnostics/TraitDUnionMot.h"
#include "engine/lexicon/ServicesAnalex.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "engine/words/contexte/typContexteDirect.h"

namespace {

// The explanations of nodes, functions and variants come with the rules
// that compose them; until then they write nothing.
class DiagnosticsMot final : public ServicesDiagnosticsMot {
public:
    void ExpliqueNoeud(Mot*, typContexte*, SArbre*, int) override {}
    void ExpliqueFonctionNoeud(Mot*, typContexte*, const void*, int) override {}
    bool DetectionEstValide(Mot* mot, uint16_t type, uint16_t indiceListe) override
    {
        // The leading :: is required: the free function has the method's name, and without it the
        // call would find the method first and recurse without end. The other forwards to a
        // function of the same name need it too.
        return ::DetectionEstValide(mot, type, indiceListe);
    }
    void CalculeDrapeauxDetection(Mot* mot) override { ::CalculeDrapeauxDetection(mot); }
    bool EcrisExplication(Mot*, bdx::TamponMemoire*, const char*, const void*) override { return false; }
    void PrepareMessages(Mot*) override {}
    Liste* DonneMessagesDetections(Mot* mot, Tas* tas, bool demande, const typLien* lien) override
    {
        return ::DonneMessagesDetections(mot, tas, demande, lien);
    }
    bool DetectionEstCorrigee(Mot*, uint16_t, int32_t) override { return false; }
    void ExpliqueVariante(Mot*, typContexte*) override {}
    bool ADrapeauDetectionPour(const Mot* mot, uint16_t type) override { return ::ADrapeauDetectionPour(mot, type); }
    int32_t CompteDetections(Mot* mot, bool gravesSeules) override { return ::CompteDetections(mot, gravesSeules); }
    void SignaleRemarquesDUsage(Mot* mot, const typLien* lien, bool tout) override
    {
        SignaleRemarquesDUsageMot(mot, lien, tout);
    }
    uint32_t EcrisNotesUsage(Mot* mot, bdx::TamponMemoire& sortie, SorteNotes sorte, const DemandeNotes& d) override
    {
        return ::EcrisNotesUsage(mot, sortie, sorte, d);
    }
    bool EvalueLecture(Mot* mot, uint8_t* poids) override { return EvalueLectureMot(mot, poids); }
    void SignaleGraphieRectifiee(Mot* mot) override { ::SignaleGraphieRectifiee(mot); }
    void AppliqueConditionDExpression(SArbre* parent, SArbre* enfant, uint16_t condition, uint16_t trait) override
    {
        ::AppliqueConditionDExpression(parent, enfant, condition, trait);
    }
    void VerifieTraitDUnion(Mot* mot, const typLien* lien, SArbre* noeud, bool drapeauPasse) override
    {
        VerifieTraitDUnionDuMot(mot, lien, noeud, drapeauPasse);
    }
};

// The writer of a designated word written at once: not nested, no reference
// node, the code as initial code.
void EcrisMotDesigne(bdx::TamponMemoire& sortie, uint8_t code, const void* reference, bool emphase,
                     EtatEcritureMots& etat)
{
    EcrisFormeMot(sortie, code, reference, emphase, etat, false, nullptr, code);
}

// The message contexts of the lexicon's readers: the text of a note of the
// second trie level goes into its message.
class DiagnosticsLexique final : public ServicesDiagnostics {
public:
    void AjouteTexte(typContexte* contexte, const char* texte) override
    {
        // The remarks service is fetched at each call and not stored, so building the record does
        // not depend on it.
        DonneServicesRemarquesDiagnostics().AjouteTexte(contexte, texte);
    }
};

// The records installed, built once for the process.
struct RecordsDiagnostics {
    // Held by value, so both services share the lifetime of the record; the slots receive pointers
    // into it and nothing has to be freed on removal.
    DiagnosticsMot services;
    DiagnosticsLexique lexique;
};

RecordsDiagnostics& Records()
{
    // Built on the first call, which C++ guarantees to happen once even if several threads arrive
    // together.
    static RecordsDiagnostics sRecords;
    return sRecords;
}

}  // namespace

void InstalleDiagnosticsMot()
{
    RecordsDiagnostics& r = Records();
    // Each slot filled here has its counterpart in RetireDiagnosticsMot; a new one must be added
    // to both, or it would keep its pointer after removal.
    InstalleServicesDiagnosticsMot(&r.services);
    InstalleEcrivainMotDesigne(&EcrisMotDesigne);
    InstalleServicesRemarques(&DonneServicesRemarquesDiagnostics());
    InstalleServicesDiagnostics(&r.lexique);
    // Gives callers access to the sentence builders: this function chooses the one that fits the
    // link and attaches the text to the head word.
    InstalleDescripteurFonctionNoeud(&DecrisFonctionNoeud);
}

void RetireDiagnosticsMot()
{
    // Only the slots are cleared. The record itself is not destroyed, so installing again is cheap
    // and yields the same addresses.
    InstalleServicesDiagnosticsMot(nullptr);
    InstalleEcrivainMotDesigne(nullptr);
    InstalleServicesRemarques(nullptr);
    InstalleServicesDiagnostics(nullptr);
    InstalleDescripteurFonctionNoeud(nullptr);
}
