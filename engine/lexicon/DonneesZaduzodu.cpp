/*
 * Loads the lexicon's two files, checks them against each other and publishes one result for the
 * whole process; the four code tables are published in the same way. Readers first load an atomic
 * pointer, and only when it is null do they take a mutex, test again and build. A change of folder
 * therefore has no effect on data already loaded: it counts at the next load, after a failure or a
 * release.
 */
#include "engine/lexicon/DonneesZaduzodu.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "base/io/DossiersApplication.h"
#include "base/text/ErreurGlobale.h"
#include "base/text/ServiceAlertes.h"
#include "base/text/TableHache.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/TablesHuffLexique.h"

std::unique_ptr<DonneesZaduzodu> DonneesZaduzodu::Charge(const std::string& dossier, const TablesZaduzodu* installees,
                                                         std::string* raison)
{
    // Returns a null pointer constant that converts to the empty unique_ptr, so each failure
    // records its reason and leaves in one statement.
    auto echec = [raison](const std::string& r) {
        if (raison != nullptr) *raison = r;
        return nullptr;
    };
    std::vector<uint8_t> octets;
    if (!LisOctetsFichier(dossier + "/Zaduzodu.tables", octets))
        return echec("Zaduzodu.tables : fichier absent ou illisible");
    std::string pourquoi;
    std::shared_ptr<const TablesZaduzodu> tables;
    if (installees != nullptr) {
        tables = DonneTablesInstalleesLuesDe(octets);
        // The installed tables are shared only when the lookup by file bytes gives back that very
        // object; otherwise the bytes just read are parsed.
        if (tables.get() != installees) tables.reset();
    }
    if (tables == nullptr) tables = TablesZaduzodu::Lis(octets.data(), octets.size(), &pourquoi);
    if (tables == nullptr) return echec("Zaduzodu.tables : " + pourquoi);
    auto entete = std::make_unique<EnteteZaduzodu>(dossier + "/Zaduzodu.psi");
    if (!entete->EstCharge()) return echec("Zaduzodu.psi : lexique absent ou tronqué");
    // The tables carry the sizes and checksum of the lexicon they describe, so a mismatched pair
    // stops here, before any offset is used.
    if (entete->DonneTaille() != tables->maTailleNiveau2 || entete->DonneTailleBlocFinal() != tables->maTailleTrie ||
        entete->DonneCrc() != tables->monCrcLexique) {
        return echec(
            "Zaduzodu.psi : ni la taille ni la somme de contrôle attendues par Zaduzodu.tables (fichier abîmé, ou d’un "
            "autre lexique)");
    }
    if (installees != nullptr && installees->mesDescriptions != tables->mesDescriptions) {
        return echec("Zaduzodu.tables : décodeurs d’un autre lexique");
    }
    std::unique_ptr<DonneesZaduzodu> d(new DonneesZaduzodu());
    // The offsets are copied before the move below, which leaves entete null.
    for (std::size_t i = 0; i < EnteteZaduzodu::kNbDecalages; ++i) d->mesDebuts[i] = entete->DonneDecalage(i);
    d->monEntete = std::move(entete);
    d->mesTables = std::move(tables);
    return d;
}

bool LisOctetsFichier(const std::string& chemin, std::vector<uint8_t>& octets)
{
    octets.clear();
    std::ifstream entree(chemin, std::ios::binary | std::ios::ate);
    if (!entree.is_open()) return false;
    const std::streamoff taille = entree.tellg();
    if (taille >= 0 && entree.seekg(0, std::ios::beg)) {
        octets.resize(static_cast<std::size_t>(taille));
        // A file that shrank fails the read, and one that grew still has a byte to peek; an empty
        // file succeeds with no octets.
        if (entree.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(taille)) &&
            entree.peek() == std::ifstream::traits_type::eof())
            return true;
        // The file changed size while read: read it byte after byte.
        entree.clear();
        if (!entree.seekg(0, std::ios::beg)) return false;
    } else {
        // With no usable size, the failed state is cleared so that the stream can still be read to
        // its end.
        entree.clear();
    }
    octets.assign(std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>());
    return !entree.bad();
}

namespace {

std::mutex gMutexDossier;
std::string gDossierLexique;

}  // namespace

void MetsDossierLexique(const std::string& dossier)
{
    std::lock_guard<std::mutex> verrou(gMutexDossier);
    gDossierLexique = dossier;
}

std::string DonneDossierLexique()
{
    {
        std::lock_guard<std::mutex> verrou(gMutexDossier);
        // An empty folder name means none was set, and the bundle's path is used instead.
        if (!gDossierLexique.empty()) return gDossierLexique;
    }
    return DonneBundleDesDonnees().CheminPOSIX();
}

namespace {

std::mutex gMutexDonnees;
std::atomic<const DonneesZaduzodu*> gDonnees{nullptr};
std::string gRaisonDonnees;  // under gMutexDonnees

}  // namespace

const DonneesZaduzodu* DonneDonneesZaduzodu()
{
    if (const DonneesZaduzodu* d = gDonnees.load(std::memory_order_acquire)) return d;
    InitialiseTablesHuff();
    std::lock_guard<std::mutex> verrou(gMutexDonnees);
    if (const DonneesZaduzodu* d = gDonnees.load(std::memory_order_relaxed)) return d;
    const std::string dossier = DonneDossierLexique();
    std::string raison;
    auto donnees = DonneesZaduzodu::Charge(dossier, DonneTablesInstallees(), &raison);
    if (donnees == nullptr) {
        gRaisonDonnees = raison;
        MessageAlerte(TypesDialogue::kNiveauCritique, kErrInitialisation, -1);
        // gDonnees is still null here and unwinding frees the lock, so the next call tries the
        // load again.
        LeveException(kErrStructures, 0);
    }
    // Ownership passes to the global pointer; LibereDonneesLexique is what deletes it.
    const DonneesZaduzodu* d = donnees.release();
    gDonnees.store(d, std::memory_order_release);
    return d;
}

std::string DonneRaisonDonneesZaduzodu()
{
    std::lock_guard<std::mutex> verrou(gMutexDonnees);
    return gRaisonDonnees;
}

// Never starts a load: null until DonneDonneesZaduzodu has succeeded, and again after a release.
const DonneesZaduzodu* DonneDonneesChargees()
{
    return gDonnees.load(std::memory_order_acquire);
}

// ---- the four code tables ----

struct TablesCodesQuatreCaracteres {
    static constexpr uint64_t kTaille = 1301;
    bdx::TableHache<uint32_t, uint32_t> tables[4] = {
        bdx::TableHache<uint32_t, uint32_t>(kTaille), bdx::TableHache<uint32_t, uint32_t>(kTaille),
        bdx::TableHache<uint32_t, uint32_t>(kTaille), bdx::TableHache<uint32_t, uint32_t>(kTaille)};
};

namespace {

std::mutex gMutexTables;
std::atomic<TablesCodesQuatreCaracteres*> gTablesCodes{nullptr};

}  // namespace

void AssureTablesCodesQuatreCaracteres()
{
    if (gTablesCodes.load(std::memory_order_acquire) != nullptr) return;
    std::lock_guard<std::mutex> verrou(gMutexTables);
    if (gTablesCodes.load(std::memory_order_relaxed) == nullptr) {
        gTablesCodes.store(new TablesCodesQuatreCaracteres(), std::memory_order_release);
    }
}

bool TablesCodesQuatreCaracteresExistent()
{
    return gTablesCodes.load(std::memory_order_acquire) != nullptr;
}

// Callers hold raw pointers to the data, so none may still be in use when this runs. The two
// mutexes are taken one after the other, never nested, and a later call can load everything again.
void LibereDonneesLexique()
{
    {
        std::lock_guard<std::mutex> verrou(gMutexDonnees);
        delete gDonnees.exchange(nullptr, std::memory_order_acq_rel);
    }
    std::lock_guard<std::mutex> verrou(gMutexTables);
    delete gTablesCodes.exchange(nullptr, std::memory_order_acq_rel);
}
