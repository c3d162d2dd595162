/*
 * Turns a byte image of nine tables into pointers inside one owned block, writes such an image
 * back, and keeps the instance shared by the process. A file's length and checksum are tested
 * before Charge splits it, and each loading method starts with Vide, so a failure leaves the
 * defaults. The shared instance is owned under a mutex but published through an atomic pointer, so
 * readers take the lock only while nothing is published.
 */
#include "engine/lexicon/TablesCooc.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/Installations.h"
#include "engine/lexicon/TablesZaduzodu.h"

namespace {

uint32_t Lis32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

constexpr size_t kTailleTailles = 4 * TablesCooc::kNbTables;

}  // namespace

TablesCooc::TablesCooc()
{
    Vide();
}

// The table pointers aim into monContenu, so they are dropped with it. The weights return to their
// defaults rather than to 0.
void TablesCooc::Vide()
{
    monContenu.reset();
    for (int t = 0; t < kNbTables; ++t) {
        mesTables[t] = nullptr;
        mesTailles[t] = 0;
    }
    std::memset(mesGroupes, 0, sizeof mesGroupes);
    std::memcpy(mesPoids, kPoidsCoocParDefaut, sizeof mesPoids);
}

bool TablesCooc::Charge(const uint8_t* octets, size_t taille)
{
    Vide();
    if (octets == nullptr || taille < kTailleTailles) return false;
    uint32_t tailles[kNbTables];
    // Summed in 64 bits, so that nine large u32 sizes cannot wrap round to a total that matches.
    uint64_t total = 0;
    for (int t = 0; t < kNbTables; ++t) {
        tailles[t] = Lis32(octets + 4 * t);
        total += tailles[t];
    }
    if (tailles[kGroupes] != 2 * kNbGroupes || tailles[kPoids] != kNbPoids || total != taille - kTailleTailles)
        return false;

    // One extra byte keeps every table pointer inside the array, even for a
    // last table of size 0.
    monContenu = std::make_unique<uint8_t[]>(static_cast<size_t>(total) + 1);
    std::memcpy(monContenu.get(), octets + kTailleTailles, static_cast<size_t>(total));
    // Sizes 100, 52 and 9 put the first three tables at 0, 100 and 152, and the fourth at 161.
    size_t decalage = 0;
    for (int t = 0; t < kNbTables; ++t) {
        mesTables[t] = monContenu.get() + decalage;
        mesTailles[t] = tailles[t];
        decalage += tailles[t];
    }
    // The bytes are joined high first: 0x01, 0x2C gives 300.
    for (int n = 0; n < kNbGroupes; ++n)
        mesGroupes[n] = static_cast<uint16_t>((mesTables[kGroupes][2 * n] << 8) | mesTables[kGroupes][2 * n + 1]);
    std::memcpy(mesPoids, mesTables[kPoids], kNbPoids);
    return true;
}

// Groups and weights come from the decoded arrays, because the empty tables have null pointers and
// sizes of 0 for them. Empty tables thus give 36 + 52 + 9 = 97 bytes, which Charge accepts.
std::vector<uint8_t> TablesCooc::DonneImage() const
{
    std::vector<uint8_t> image;
    auto mot32 = [&image](uint32_t v) {
        for (int d = 24; d >= 0; d -= 8) image.push_back(static_cast<uint8_t>(v >> d));
    };
    for (int t = 0; t < kNbTables; ++t) {
        if (t == kGroupes)
            mot32(2 * kNbGroupes);
        else if (t == kPoids)
            mot32(kNbPoids);
        else
            mot32(mesTailles[t]);
    }
    for (int t = 0; t < kNbTables; ++t) {
        if (t == kGroupes) {
            for (uint16_t g : mesGroupes) {
                image.push_back(static_cast<uint8_t>(g >> 8));
                image.push_back(static_cast<uint8_t>(g));
            }
        } else if (t == kPoids) {
            image.insert(image.end(), mesPoids, mesPoids + kNbPoids);
        } else if (mesTailles[t] > 0) {
            image.insert(image.end(), mesTables[t], mesTables[t] + mesTailles[t]);
        }
    }
    return image;
}

std::vector<uint8_t> TablesCooc::ImageFichier(std::vector<uint8_t> image)
{
    // Computed before the loop appends to image, so that it covers the image alone.
    const uint32_t somme = Crc32(image.data(), image.size());
    for (int d = 24; d >= 0; d -= 8) image.push_back(static_cast<uint8_t>(somme >> d));
    return image;
}

bool TablesCooc::ChargeFichier(const uint8_t* octets, size_t taille, std::string* raison)
{
    Vide();
    const auto echec = [raison](const char* r) {
        if (raison != nullptr) *raison = r;
        return false;
    };
    if (octets == nullptr || taille < kTailleTailles + kTailleSomme) return echec("fichier tronqué");
    const size_t image = taille - kTailleSomme;
    if (Crc32(octets, image) != Lis32(octets + image)) return echec("somme de contrôle des tables");
    if (!Charge(octets, image)) return echec("tailles des tables incohérentes");
    return true;
}

bool TablesCooc::ChargeFichier(const std::string& chemin, std::string* raison)
{
    Vide();
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        if (raison != nullptr) *raison = "fichier illisible";
        return false;
    }
    std::vector<uint8_t> octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    if (fichier.bad()) {
        if (raison != nullptr) *raison = "fichier illisible";
        return false;
    }
    return ChargeFichier(octets.data(), octets.size(), raison);
}

namespace {

std::mutex gMutexTablesCooc;
std::unique_ptr<TablesCooc> gTablesCoocPossedees;

}  // namespace

namespace detail_tables_cooc {

std::atomic<const TablesCooc*> gTables{nullptr};

const TablesCooc& LisTablesCooc()
{
    // The mutex already orders this thread after the one that published, so the load under it can
    // be relaxed.
    std::lock_guard<std::mutex> verrou(gMutexTablesCooc);
    // Another thread may have read them while this one waited.
    if (const TablesCooc* tables = gTables.load(std::memory_order_relaxed)) return *tables;
    auto tables = std::make_unique<TablesCooc>();
    // A missing or damaged file leaves the tables empty: every list absent.
    // The lexicon's own folder: the offsets its verbs carry are those of the
    // tables the same compile wrote beside it.
    tables->ChargeFichier(DonneDossierLexique() + "/Zaduzodu.cooc");
    gTablesCoocPossedees = std::move(tables);
    // Publishing comes after loading: the release pairs with the acquire in DonneTablesCooc, so a
    // reader that sees the pointer also sees the filled tables. The result of a failed load is
    // published too, hence the file is not tried again until the tables are forgotten.
    gTables.store(gTablesCoocPossedees.get(), std::memory_order_release);
    return *gTablesCoocPossedees;
}

}  // namespace detail_tables_cooc

void LibereTablesCooc()
{
    InstalleTablesCooc(nullptr);
}

void InstalleTablesCooc(std::unique_ptr<TablesCooc> tables)
{
    NoteInstallation("InstalleTablesCooc", tables != nullptr);
    std::lock_guard<std::mutex> verrou(gMutexTablesCooc);
    // The pointer is cleared before the assignment below, which destroys the former tables, so
    // gTables never holds a freed address. With a null argument it stays null and the next
    // DonneTablesCooc reads the file.
    detail_tables_cooc::gTables.store(nullptr, std::memory_order_release);
    gTablesCoocPossedees = std::move(tables);
    detail_tables_cooc::gTables.store(gTablesCoocPossedees.get(), std::memory_order_release);
}
