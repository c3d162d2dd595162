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
    if (monDrapeau.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> verrou(monMutex);
    if (monDrapeau.load(std::memory_order_relaxed)) return;
    try {
        if (preparation != nullptr) preparation();
        for (int i = kNbTablesHuff - 1; i >= 0; --i) emplacements[i] = new CodeHuff();
        for (int i = 0; i < kNbTablesHuff; ++i) {
            if (descriptions[i] == nullptr) throw bdx::exceptions::PointeurInvalide();
            emplacements[i]->Initialise(descriptions[i]);
        }
        if (etapeFinale != nullptr) etapeFinale();
    } catch (...) {
        // Nothing of a failed attempt is kept, so that a later call (once the
        // lexicon folder is set, say) tries again. The user is told once per
        // run of failures, not by every caller that retries.
        if (!estEchecSignale) MessageAlerte(TypesDialogue::kNiveauCritique, kErrInitialisation, -1);
        estEchecSignale = true;
        for (auto& emplacement : emplacements) {
            delete emplacement;
            emplacement = nullptr;
        }
        throw;
    }
    estEchecSignale = false;
    monDrapeau.store(true, std::memory_order_release);
}

void MiseEnPlaceTablesHuff::Libere(CodeHuff* (&emplacements)[kNbTablesHuff], void (*liberation)())
{
    std::lock_guard<std::mutex> verrou(monMutex);
    monDrapeau.store(false, std::memory_order_release);
    for (auto& emplacement : emplacements) {
        delete emplacement;
        emplacement = nullptr;
    }
    if (liberation != nullptr) liberation();
    estEchecSignale = false;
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

// Written inside the set-up's guard, before its flag is published; nobody
// reads them before then, so a new attempt may replace a failed one's.
std::shared_ptr<const TablesZaduzodu> gTablesInstallees;
// The bytes of the file they were read from.
std::vector<uint8_t> gOctetsInstalles;
const uint16_t* gDescriptionsLues[kNbTablesHuff] = {};

// A companion file that cannot be used: its name and why, for whoever
// reports the lexicon as not opened.
[[noreturn]] void RefuseTables(const std::string& raison)
{
    throw bdx::exceptions::TableNonValide(UniChaine("Zaduzodu.tables : " + raison, UniChaine::kCodageUTF8));
}

void LisTablesCompagnes()
{
    for (auto& description : gDescriptionsLues) description = nullptr;
    gTablesInstallees.reset();
    gOctetsInstalles.clear();
    const std::string chemin = DonneDossierLexique() + "/Zaduzodu.tables";
    std::vector<uint8_t> octets;
    if (!LisOctetsFichier(chemin, octets)) RefuseTables("fichier absent ou illisible");
    std::string raison;
    auto tables = TablesZaduzodu::Lis(octets.data(), octets.size(), &raison);
    if (tables == nullptr) RefuseTables(raison);
    if (!tables->mesParadigmes.empty()) {
        auto paradigmes = TablesParadigmes::Lis(tables->mesParadigmes.data(), tables->mesParadigmes.size());
        if (paradigmes == nullptr) RefuseTables("tables des paradigmes mal formées");
        TablesParadigmes::Publie(std::move(paradigmes));
    }
    for (int i = 0; i < kNbTablesHuff; ++i)
        gDescriptionsLues[i] = tables->mesDescriptions[static_cast<size_t>(i)].data();
    gTablesInstallees = std::move(tables);
    gOctetsInstalles = std::move(octets);
}

MiseEnPlaceTablesHuff gMiseEnPlace;

}  // namespace

void InitialiseTablesHuff()
{
    gMiseEnPlace.Execute(gTablesHuff, gDescriptionsLues, InitialiseTerminaisons, LisTablesCompagnes);
}

void LibereTablesHuff()
{
    gMiseEnPlace.Libere(gTablesHuff, [] {
        for (auto& description : gDescriptionsLues) description = nullptr;
        gTablesInstallees.reset();
        gOctetsInstalles.clear();
        gOctetsInstalles.shrink_to_fit();
    });
}

const TablesZaduzodu* DonneTablesInstallees()
{
    return gMiseEnPlace.EstFaite() && gTablesHuff[0] != nullptr ? gTablesInstallees.get() : nullptr;
}

std::shared_ptr<const TablesZaduzodu> DonneTablesInstalleesLuesDe(const std::vector<uint8_t>& octets)
{
    if (DonneTablesInstallees() == nullptr || octets != gOctetsInstalles) return nullptr;
    return gTablesInstallees;
}
