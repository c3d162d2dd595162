/*
 * Stores which verb forms take which ending class, converts the tables to and from bytes, and
 * answers questions on them. Building calls append bit sets and pair lists to flat vectors and
 * keep offsets into them; Lis fills the same vectors and refuses a list without an end, so the
 * walks further down carry no size. A look-up starts at a model's list and descends into shared
 * lists, filtered by the sets it passes. Publie makes one set of tables visible to readers, who
 * take no lock.
 */
#include "engine/lexicon/TablesParadigmes.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "engine/lexicon/FormesVerbales.h"

namespace {

// Shared lists may name shared lists; a chain longer than the number of
// shared lists is a loop in the data and is cut.
constexpr int kProfondeurMax = 4;

constexpr uint8_t kMarqueDernier = 0x80;

std::atomic<const TablesParadigmes*> gTablesPubliees{nullptr};
std::mutex gMutexPublication;
std::unique_ptr<TablesParadigmes> gTablesDetenues;

uint16_t Lis16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}
void Ecris16(std::vector<uint8_t>& v, uint16_t x)
{
    v.push_back(static_cast<uint8_t>(x >> 8));
    v.push_back(static_cast<uint8_t>(x));
}

// Whether a list starting at `decalage` ends (marked pair or class 0) inside
// the pair area.
bool ListeValide(const std::vector<uint8_t>& paires, std::size_t decalage)
{
    // Both bytes of a pair must lie inside the area: with 6 bytes and an offset of 4, the pair at
    // 4 and 5 has to be the end. The walks test only for the end and would otherwise read past the
    // area.
    for (std::size_t i = decalage; i + 2 <= paires.size(); i += 2) {
        if ((paires[i] & 0x7F) == 0 || (paires[i] & kMarqueDernier)) return true;
    }
    return false;
}

}  // namespace

// Code 42 is in byte 5 (42 >> 3) under the mask 0x20 (0x80 >> 2). A null set or a code outside 0
// to 55 counts as not held.
bool EnsembleContient(const uint8_t* ensemble, int code)
{
    if (!ensemble || code < 0 || code >= static_cast<int>(kTailleEnsembleFormes * 8)) return false;
    return (ensemble[code >> 3] & (0x80 >> (code & 7))) != 0;
}

int TablesParadigmes::AjouteEnsemble(std::initializer_list<int> codes)
{
    uint8_t octets[kTailleEnsembleFormes] = {};
    // Codes outside 0 to 55 are dropped and repeated ones change nothing. Codes 0, 1, 2 and 5 make
    // a first byte of 0xE4.
    for (int c : codes)
        if (c >= 0 && c < static_cast<int>(kTailleEnsembleFormes * 8))
            octets[c >> 3] |= static_cast<uint8_t>(0x80 >> (c & 7));
    return AjouteEnsemble(octets);
}

uint64_t TablesParadigmes::NouvelleVersion()
{
    static std::atomic<uint64_t> derniere{0};
    // Relaxed order is enough: the atomic addition alone keeps two threads from getting the same
    // number. The first one given is 1.
    return derniere.fetch_add(1, std::memory_order_relaxed) + 1;
}

int TablesParadigmes::AjouteEnsemble(const uint8_t (&octets)[kTailleEnsembleFormes])
{
    maVersion = NouvelleVersion();
    mesEnsembles.insert(mesEnsembles.end(), octets, octets + kTailleEnsembleFormes);
    // Counted after the insertion, so the first set is 1. A pair names its set in one byte, so
    // lists reach sets 1 to 255 only.
    return static_cast<int>(mesEnsembles.size() / kTailleEnsembleFormes);
}

uint16_t TablesParadigmes::AjouteListe(const std::vector<Paire>& paires)
{
    // Renewed even for an empty list, which adds no bytes, because the caller then changes an
    // offset.
    maVersion = NouvelleVersion();
    if (paires.empty()) return kAucuneListe;
    const auto decalage = static_cast<uint16_t>(mesPaires.size());
    for (std::size_t i = 0; i < paires.size(); ++i) {
        // A bit 7 set by the caller would end the list early, so it is cleared; the last pair
        // alone gets the mark.
        uint8_t classe = paires[i].first & 0x7F;
        if (i + 1 == paires.size()) classe |= kMarqueDernier;
        mesPaires.push_back(classe);
        mesPaires.push_back(paires[i].second);
    }
    return decalage;
}

void TablesParadigmes::DefinisModele(int modele, const std::vector<Paire>& paires)
{
    if (modele < 0) return;
    // Defining model 28 in empty tables makes 29 entries, and models 0 to 27 then have no list.
    if (static_cast<std::size_t>(modele) >= mesModeles.size())
        mesModeles.resize(static_cast<std::size_t>(modele) + 1, kAucuneListe);
    mesModeles[static_cast<std::size_t>(modele)] = AjouteListe(paires);
}

void TablesParadigmes::DefinisListePartagee(int numero, const std::vector<Paire>& paires)
{
    if (numero >= 1 && numero <= 4) mesPartagees[numero - 1] = AjouteListe(paires);
}

// Set 3 covers bytes 14 to 20, so it exists once the vector holds 21 bytes. Adding a set may move
// the vector and invalidate the pointer.
const uint8_t* TablesParadigmes::DonneEnsemble(int numero) const
{
    if (numero < 1 || static_cast<std::size_t>(numero) * kTailleEnsembleFormes > mesEnsembles.size()) return nullptr;
    return mesEnsembles.data() + static_cast<std::size_t>(numero - 1) * kTailleEnsembleFormes;
}

const uint8_t* TablesParadigmes::DonnePaires(int modele) const
{
    if (modele < 0 || static_cast<std::size_t>(modele) >= mesModeles.size()) return nullptr;
    return Liste(mesModeles[static_cast<std::size_t>(modele)]);
}

const uint8_t* TablesParadigmes::DonneListePartagee(int numero) const
{
    return numero >= 1 && numero <= 4 ? Liste(mesPartagees[numero - 1]) : nullptr;
}

// Writes the fields in the order in which Lis reads them. The tables of CreeTablesExemple take 110
// bytes: 2 + 28 for the sets, 2 + 58 for 29 models, 8 for the shared offsets, 4 for the size and 8
// for the pairs.
std::vector<uint8_t> TablesParadigmes::Ecris() const
{
    std::vector<uint8_t> v;
    Ecris16(v, static_cast<uint16_t>(mesEnsembles.size() / kTailleEnsembleFormes));
    v.insert(v.end(), mesEnsembles.begin(), mesEnsembles.end());
    Ecris16(v, static_cast<uint16_t>(mesModeles.size()));
    for (uint16_t d : mesModeles) Ecris16(v, d);
    for (uint16_t d : mesPartagees) Ecris16(v, d);
    const auto n = static_cast<uint32_t>(mesPaires.size());
    for (int decalage = 24; decalage >= 0; decalage -= 8) v.push_back(static_cast<uint8_t>(n >> decalage));
    v.insert(v.end(), mesPaires.begin(), mesPaires.end());
    return v;
}

// Lengths are checked before the bytes they cover are read, and the partly filled tables are
// dropped on failure. Bytes after the pair area are ignored.
std::unique_ptr<TablesParadigmes> TablesParadigmes::Lis(const uint8_t* octets, std::size_t taille)
{
    if (!octets) return nullptr;
    std::size_t pos = 0;
    // Subtracts instead of adding n to pos, so a large n cannot overflow the comparison.
    auto reste = [&](std::size_t n) { return pos <= taille && taille - pos >= n; };
    auto t = std::make_unique<TablesParadigmes>();
    if (!reste(2)) return nullptr;
    const std::size_t nbEnsembles = Lis16(octets + pos);
    pos += 2;
    if (!reste(nbEnsembles * kTailleEnsembleFormes)) return nullptr;
    t->mesEnsembles.assign(octets + pos, octets + pos + nbEnsembles * kTailleEnsembleFormes);
    pos += nbEnsembles * kTailleEnsembleFormes;
    if (!reste(2)) return nullptr;
    const std::size_t nbModeles = Lis16(octets + pos);
    pos += 2;
    // Covers the model offsets, the four shared offsets (8 bytes) and the size of the pair area
    // (4), so the reads down to nbPaires need no other check.
    if (!reste(nbModeles * 2 + 8 + 4)) return nullptr;
    t->mesModeles.resize(nbModeles);
    for (std::size_t i = 0; i < nbModeles; ++i, pos += 2) t->mesModeles[i] = Lis16(octets + pos);
    for (auto& d : t->mesPartagees) {
        d = Lis16(octets + pos);
        pos += 2;
    }
    uint32_t nbPaires = 0;
    for (int i = 0; i < 4; ++i) nbPaires = nbPaires << 8 | octets[pos++];
    // With at most 0xFFFE bytes, no offset inside the area can equal kAucuneListe.
    if (!reste(nbPaires) || nbPaires > 0xFFFE) return nullptr;
    t->mesPaires.assign(octets + pos, octets + pos + nbPaires);
    // An odd offset would take set numbers for classes. Set numbers and loops between shared lists
    // are not checked here: an unknown set holds no code, and the walks stop at kProfondeurMax.
    auto decalageValide = [&](uint16_t d) { return d == kAucuneListe || (d % 2 == 0 && ListeValide(t->mesPaires, d)); };
    for (uint16_t d : t->mesModeles)
        if (!decalageValide(d)) return nullptr;
    for (uint16_t d : t->mesPartagees)
        if (!decalageValide(d)) return nullptr;
    return t;
}

const TablesParadigmes* TablesParadigmes::DonneInstance()
{
    // Pairs with the release store in Publie: a reader that sees the pointer also sees the filled
    // tables.
    return gTablesPubliees.load(std::memory_order_acquire);
}

// Takes ownership in every case; tables that come after the published ones are destroyed with the
// argument.
void TablesParadigmes::Publie(std::unique_ptr<TablesParadigmes> tables)
{
    std::lock_guard<std::mutex> verrou(gMutexPublication);
    if (gTablesPubliees.load(std::memory_order_relaxed)) return;  // published once; readers may hold the first tables
    gTablesDetenues = std::move(tables);
    gTablesPubliees.store(gTablesDetenues.get(), std::memory_order_release);
}

std::unique_ptr<TablesParadigmes> TablesParadigmes::CreeTablesExemple()
{
    auto t = std::make_unique<TablesParadigmes>();
    // Model 28 (regular verbs in -er), with made-up ending classes:
    //   class 5: present singular and 3rd plural, subjunctive present
    //            singular and 3rd plural (parle, parles, parlent ...);
    //   class 6: the infinitive and the past participles;
    //   shared list 1 carries the imperfect (class 7).
    const int presents = t->AjouteEnsemble({0, 1, 2, 5, 24, 25, 26, 29});
    const int infinitifParticipes = t->AjouteEnsemble({42, 44, 45, 46, 47});
    const int imparfait = t->AjouteEnsemble({6, 7, 8, 9, 10, 11});
    const int tout = t->AjouteEnsemble({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                        17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                        34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50});
    // Sets are numbered in the order of the calls above, so this list is stored at offset 0 as
    // 0x87, 3, and model 28 at offset 2 as 5, 1, 6, 2, 0x81, 4.
    t->DefinisListePartagee(1, {{7, static_cast<uint8_t>(imparfait)}});
    // Form 0 is in set 1 and takes class 5. Form 6 is in neither set 1 nor set 2, passes set 4
    // into shared list 1 and takes class 7. Form 3 also passes set 4, but set 3 lacks it, so it
    // has no class.
    t->DefinisModele(28, {{5, static_cast<uint8_t>(presents)},
                          {6, static_cast<uint8_t>(infinitifParticipes)},
                          {1, static_cast<uint8_t>(tout)}});
    return t;
}

namespace {

// A shared list is searched at most once per depth in one look-up: lists
// name shared lists, which name shared lists, and a walk that searched each
// of them again at every mention would cost the length of a list to the
// power of the depth.
constexpr int kNbProfondeurs = kProfondeurMax + 2;

// The class of one form code: for each shared list and depth, unknown (0),
// not found (1) or found (2) with its class.
struct MemoireClasse {
    // The first index is the list number less 1. Depth is part of the key because the same list
    // may answer differently deeper down, where the limit cuts its references sooner.
    uint8_t etat[4][kNbProfondeurs] = {};
    int16_t classe[4][kNbProfondeurs] = {};
};

// The first pair that holds the code wins, so list order decides when two classes claim one form.
// A shared list that yields nothing does not end the search; the next pair is tried.
bool TrouveDansListe(const TablesParadigmes& tables, const uint8_t* paires, int code, int16_t& classe, int profondeur,
                     MemoireClasse& memoire)
{
    if (!paires || profondeur > kProfondeurMax) return false;
    for (const uint8_t* p = paires;; p += 2) {
        const int c = p[0] & 0x7F;
        if (c == 0) return false;
        const uint8_t* ensemble = tables.DonneEnsemble(p[1]);
        if (c <= 4) {
            if (EnsembleContient(ensemble, code)) {
                uint8_t& etat = memoire.etat[c - 1][profondeur + 1];
                if (etat == 0) {
                    int16_t trouvee = 0;
                    etat = TrouveDansListe(tables, tables.DonneListePartagee(c), code, trouvee, profondeur + 1, memoire)
                               ? 2
                               : 1;
                    memoire.classe[c - 1][profondeur + 1] = trouvee;
                }
                if (etat == 2) {
                    classe = memoire.classe[c - 1][profondeur + 1];
                    return true;
                }
            }
        } else if (EnsembleContient(ensemble, code)) {
            classe = static_cast<int16_t>(c);
            return true;
        }
        if (p[0] & kMarqueDernier) return false;
    }
}

// The first ending class that a list names, its shared lists searched where
// they are named (-1: none); `memoire` holds it per shared list and depth
// (-2: not searched yet).
int PremiereClasse(const TablesParadigmes& tables, const uint8_t* paires, int profondeur,
                   int (&memoire)[4][kNbProfondeurs])
{
    if (!paires || profondeur > kProfondeurMax) return -1;
    for (const uint8_t* p = paires;; p += 2) {
        const int c = p[0] & 0x7F;
        if (c == 0) return -1;
        // Sets are not consulted, so the class may come from a pair whose set holds no form.
        if (c > 4) return c;
        int& premiere = memoire[c - 1][profondeur + 1];
        if (premiere == -2) premiere = PremiereClasse(tables, tables.DonneListePartagee(c), profondeur + 1, memoire);
        if (premiere != -1) return premiere;
        if (p[0] & kMarqueDernier) return -1;
    }
}

using Ensemble = uint8_t[kTailleEnsembleFormes];

// The forms of a list that take the class `classe`: the union, over the
// pairs of that class reached through the shared lists, of the sets on the
// way ANDed together. `memoire` holds the forms of each shared list per
// depth, `faits` which ones are known.
void FormesDansListe(const TablesParadigmes& tables, const uint8_t* paires, int classe, int profondeur,
                     Ensemble (&memoire)[4][kNbProfondeurs], bool (&faits)[4][kNbProfondeurs], Ensemble& formes)
{
    // Pair order has no effect here, unlike in TrouveDansListe: a form held by pairs of two
    // classes counts for both.
    if (!paires || profondeur > kProfondeurMax) return;
    for (const uint8_t* p = paires;; p += 2) {
        const int c = p[0] & 0x7F;
        if (c == 0) return;
        if (c <= 4 || c == classe) {
            const uint8_t* ensemble = tables.DonneEnsemble(p[1]);
            const uint8_t* suite = nullptr;
            if (c <= 4) {
                if (!faits[c - 1][profondeur + 1]) {
                    faits[c - 1][profondeur + 1] = true;
                    std::memset(memoire[c - 1][profondeur + 1], 0, kTailleEnsembleFormes);
                    FormesDansListe(tables, tables.DonneListePartagee(c), classe, profondeur + 1, memoire, faits,
                                    memoire[c - 1][profondeur + 1]);
                }
                suite = memoire[c - 1][profondeur + 1];
            }
            // For class 7 in the example tables, set 4 (forms 0 to 50) ANDed with shared list 1
            // leaves forms 6 to 11. A pair of the class itself passes its whole set through 0xFF.
            if (ensemble)
                for (std::size_t i = 0; i < kTailleEnsembleFormes; ++i)
                    formes[i] = static_cast<uint8_t>(formes[i] | (ensemble[i] & (suite ? suite[i] : 0xFF)));
        }
        if (p[0] & kMarqueDernier) return;
    }
}

bool TraitsDansListe(const TablesParadigmes& tables, const uint8_t* paires, int& classe, const uint8_t* filtre,
                     uint8_t& modes, uint8_t& temps, uint8_t& personnes, uint8_t& genre, uint8_t& nombre,
                     uint8_t& nombreParticipe)
{
    // The class sought is the given one, or the first class the list names.
    if (classe == -1) {
        int premieres[4][kNbProfondeurs];
        for (auto& ligne : premieres)
            for (int& x : ligne) x = -2;
        classe = PremiereClasse(tables, paires, 0, premieres);
        if (classe == -1) return false;
    }
    Ensemble memoire[4][kNbProfondeurs];
    bool faits[4][kNbProfondeurs] = {};
    Ensemble formes = {};
    FormesDansListe(tables, paires, classe, 0, memoire, faits, formes);
    bool trouve = false;
    for (int code = 0; code < kNbCodesFormes; ++code) {
        if (EnsembleContient(formes, code) && (!filtre || EnsembleContient(filtre, code))) {
            // Codes 44 to 47 are the past participles, whose number has its own output.
            const bool participe = code >= 44 && code <= 47;
            TraitsDeForme(code, modes, temps, personnes, genre, participe ? nombreParticipe : nombre);
            trouve = true;
        }
    }
    return trouve;
}

}  // namespace

bool TrouveClasseForme(const TablesParadigmes& tables, const uint8_t* ensemble, int code, int modele, int16_t& classe)
{
    classe = 0;
    // A null set means no restriction, whereas EnsembleContient answers false for null.
    if (ensemble && !EnsembleContient(ensemble, code)) return false;
    MemoireClasse memoire;
    return TrouveDansListe(tables, tables.DonnePaires(modele), code, classe, 0, memoire);
}

bool TrouveClasseForme(const uint8_t* ensemble, int code, int modele, int16_t& classe)
{
    classe = 0;
    const TablesParadigmes* tables = TablesParadigmes::DonneInstance();
    return tables && TrouveClasseForme(*tables, ensemble, code, modele, classe);
}

bool DonneTraitsModele(const TablesParadigmes& tables, int modele, int classe, const uint8_t* filtre, uint8_t& modes,
                       uint8_t& temps, uint8_t& personnes, uint8_t& genre, uint8_t& nombre)
{
    uint8_t nombreParticipe = 0;
    const bool trouve =
        DonneTraitsModele(tables, modele, classe, filtre, modes, temps, personnes, genre, nombre, nombreParticipe);
    nombre = static_cast<uint8_t>(nombre | nombreParticipe);
    return trouve;
}

bool DonneTraitsModele(const TablesParadigmes& tables, int modele, int classe, const uint8_t* filtre, uint8_t& modes,
                       uint8_t& temps, uint8_t& personnes, uint8_t& genre, uint8_t& nombre, uint8_t& nombreParticipe)
{
    modes = temps = personnes = genre = nombre = nombreParticipe = 0;
    int voulue = classe;
    return TraitsDansListe(tables, tables.DonnePaires(modele), voulue, filtre, modes, temps, personnes, genre, nombre,
                           nombreParticipe);
}

bool DonneTraitsModele(int modele, int classe, const uint8_t* filtre, uint8_t& modes, uint8_t& temps,
                       uint8_t& personnes, uint8_t& genre, uint8_t& nombre)
{
    // Without published tables the other overload, which also clears the outputs, is not called.
    modes = temps = personnes = genre = nombre = 0;
    const TablesParadigmes* tables = TablesParadigmes::DonneInstance();
    return tables && DonneTraitsModele(*tables, modele, classe, filtre, modes, temps, personnes, genre, nombre);
}
