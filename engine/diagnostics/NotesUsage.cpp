/*
 * Sends a request for notes to the function for its kind, with a fresh counter and only the
 * options that function uses, and answers the final count, or 0 for a null word.
 */
#include "engine/diagnostics/NotesUsage.h"

#include "engine/diagnostics/NotesRemarquesMot.h"
#include "engine/diagnostics/NotesUsageMot.h"
#include "engine/diagnostics/NotesUsageVerbe.h"

uint32_t EcrisNotesUsage(Mot* mot, bdx::TamponMemoire& sortie, ServicesDiagnosticsMot::SorteNotes sorte,
                         const ServicesDiagnosticsMot::DemandeNotes& d)
{
    using Sorte = ServicesDiagnosticsMot::SorteNotes;
    if (mot == nullptr) return 0;
    uint32_t compteur = 0;
    switch (sorte) {
        case Sorte::kErreur: EcrisNotesDErreur(&compteur, mot, sortie, d.mode); break;
        case Sorte::kUsage: EcrisNotesDUsage(&compteur, mot, sortie, d.drapeau, d.mode, d.optionA, d.optionB); break;
        case Sorte::kUsageVerbe:
            EcrisNotesDUsageVerbe(&compteur, mot, sortie, d.drapeau, d.mode, d.optionA, d.optionB);
            break;
        case Sorte::kGenreNombre: EcrisNotesGenreNombre(&compteur, mot, sortie); break;
        // This kind answers the function's own result, a constant 1, so the counter it has filled
        // is dropped.
        case Sorte::kSens: return EcrisNotesDeSens(&compteur, mot, sortie, d.mode);
        case Sorte::kTypeVerbe: EcrisTypeVerbe(&compteur, mot, sortie); break;
    }
    return compteur;
}
