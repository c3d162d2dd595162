#include "engine/lexicon/TablesHuffLexique.h"

#include "base/text/ErreurGlobale.h"
#include "base/text/Exception.h"
#include "base/text/ServiceAlertes.h"
#include "engine/lexicon/Terminaisons.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/TablesZaduzodu.h"

CodeHuff* gTablesHuff[kNbTablesHuff] = {};

void MiseEnPlaceTablesHuff::Execute(CodeHuff* (&emplacements)[kNbTablesHuff], Descriptions descriptions,
                                    void (*etapeFinale)(), void (*preparation)())
{
    if (!monDrapeau.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> verrou(monMutex);
        if (!monDrapeau.load(std::memory_order_relaxed)) {
            try {
                if (preparation != nullptr) preparation();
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

namespace {

// Written once, inside the set-up's guard, before its flag is published.
TablesZaduzodu* gTablesInstallees = nullptr;
const uint16_t* gDescriptionsLues[kNbTablesHuff] = {};

void LisTablesCompagnes()
{
    const std::string chemin = DonneDossierLexique() + "/Zaduzodu.tables";
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree.is_open()) throw bdx::exceptions::PointeurInvalide();
    std::vector<uint8_t> octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    auto tables = TablesZaduzodu::Lis(octets.data(), octets.size());
    if (tables == nullptr) throw bdx::exceptions::PointeurInvalide();
    if (!tables->mesParadigmes.empty()) {
        auto paradigmes = TablesParadigmes::Lis(tables->mesParadigmes.data(), tables->mesParadigmes.size());
        if (paradigmes == nullptr) throw bdx::exceptions::PointeurInvalide();
        TablesParadigmes::Publie(std::move(paradigmes));
    }
    for (int i = 0; i < kNbTablesHuff; ++i)
        gDescriptionsLues[i] = tables->mesDescriptions[static_cast<size_t>(i)].data();
    gTablesInstallees = tables.release();
}

MiseEnPlaceTablesHuff gMiseEnPlace;

}  // namespace

void InitialiseTablesHuff()
{
    gMiseEnPlace.Execute(gTablesHuff, gDescriptionsLues, InitialiseTerminaisons, LisTablesCompagnes);
}

const TablesZaduzodu* DonneTablesInstallees()
{
    return gMiseEnPlace.EstFaite() && gTablesHuff[0] != nullptr ? gTablesInstallees : nullptr;
}
