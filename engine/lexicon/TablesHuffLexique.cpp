#include "engine/lexicon/TablesHuffLexique.h"

#include "base/text/ErreurGlobale.h"
#include "base/text/Exception.h"
#include "base/text/ServiceAlertes.h"
#include "engine/lexicon/Terminaisons.h"

CodeHuff* gTablesHuff[kNbTablesHuff] = {};

void MiseEnPlaceTablesHuff::Execute(CodeHuff* (&emplacements)[kNbTablesHuff], Descriptions descriptions,
                                    void (*etapeFinale)())
{
    if (!monDrapeau.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> verrou(monMutex);
        if (!monDrapeau.load(std::memory_order_relaxed)) {
            try {
                for (int i = kNbTablesHuff - 1; i >= 0; --i) emplacements[i] = new CodeHuff();
                for (int i = 0; i < kNbTablesHuff; ++i) {
                    if (descriptions[i] == nullptr) throw bdx::exceptions::PointeurInvalide();
                    emplacements[i]->Initialise(descriptions[i]);
                }
                if (etapeFinale != nullptr) etapeFinale();
            } catch (...) {
                MessageAlerte(TypesDialogue::kNiveauCritique, kErrInitialisation, -1);
                for (auto& emplacement : emplacements) {
                    delete emplacement;
                    emplacement = nullptr;
                }
                monEchec = std::current_exception();
                monDrapeau.store(true, std::memory_order_release);
                throw;
            }
            monDrapeau.store(true, std::memory_order_release);
            return;
        }
    }
    // Set up already: by this call or an earlier one. A failure is kept for
    // every later caller.
    if (monEchec) std::rethrow_exception(monEchec);
}

void InitialiseTerminaisons()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        gTerminaisonsVerbales = kNomsTerminaisonsVerbales;
        ConstruisListeTerminaisons();
    });
}

void InitialiseTablesHuff()
{
    static MiseEnPlaceTablesHuff miseEnPlace;
    miseEnPlace.Execute(gTablesHuff, kDescriptionsTablesHuff, InitialiseTerminaisons);
}
