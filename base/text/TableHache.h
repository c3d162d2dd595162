#pragma once
// Open-addressing hash table with double hashing, tombstones and prime sizes.
//
// The slot array is allocated on first insertion, with the first prime at
// least the requested size, and grows to the first prime above twice its size
// when the occupied slots exceed the load factor. Look-ups take the reader
// side of a readers-writer lock and changes the writer side; a table marked
// fixed (Fixe) is read-only and shared between threads without any lock.
//
// The table can be loaded from and written to the table file: little-endian,
// version 100; a header (version, width W of the counts, width of an
// information byte, number of slots, number of elements, load factor) then,
// when there are elements, one record per slot in slot order: a presence byte
// and, for an occupied slot, the key and the value in the form given by
// ElementFichierTable of their types.

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/text/Arithmetique.h"
#include "base/text/FluxEntree.h"
#include "base/text/FluxSortie.h"
#include "base/threads/DMutexLMRU.h"

namespace bdx {

// Probe steps, indexed by the low 4 bits of the hash. All are primes, so on a
// prime-sized table every step visits every slot before returning.
inline constexpr uint64_t kPasHachage[16] = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59};

// Hash of a key. Signed integers are sign-extended to 64 bits and unsigned
// ones zero-extended; a pointer key hashes as its object's hash() (0 for a
// null pointer); any other key type answers its own hash().
template <class T>
struct FonctionDeHache {
    uint64_t operator()(const T& cle) const
    {
        if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_signed_v<T>)
                return static_cast<uint64_t>(static_cast<int64_t>(cle));
            else
                return static_cast<uint64_t>(cle);
        } else if constexpr (std::is_pointer_v<T>) {
            return cle ? static_cast<uint64_t>(cle->hash()) : 0;
        } else {
            return static_cast<uint64_t>(cle.hash());
        }
    }
};

// Equality of two keys (pointer keys compare as pointers).
template <class T>
struct FonctionEgalite {
    bool operator()(const T& a, const T& b) const { return a == b; }
};

// Slot of the table: the key, the value and the state byte (bit 1 set:
// occupied; bit 0 set: tombstone; 0: empty and never used).
template <class Cle, class Valeur>
struct _typElementTableHache {
    Cle cle{};
    Valeur valeur{};
    unsigned char etat = 0;

    bool EstOccupe() const { return (etat & 2) != 0; }
    bool EstPierreTombale() const { return (etat & 3) == 1; }
    void Remplis(Cle c, Valeur v)
    {
        cle = std::move(c);
        valeur = std::move(v);
        etat = 2;
    }
    void Enleve()
    {
        cle = Cle{};
        valeur = Valeur{};
        etat = 1;
    }
};

// How a key or a value is read from and written to the table file. Integers
// are written least significant byte first on their own width; other types
// provide a specialisation. Lis answers false when the stream ran out.
template <class T>
struct ElementFichierTable;

template <std::integral T>
struct ElementFichierTable<T> {
    static bool Lis(FluxEntree& flux, T& valeur)
    {
        unsigned char octets[sizeof(T)];
        if (flux.Donne(sizeof(T), octets) != sizeof(T)) return false;
        std::make_unsigned_t<T> v = 0;
        for (size_t i = sizeof(T); i-- > 0;) v = static_cast<std::make_unsigned_t<T>>((uint64_t{v} << 8) | octets[i]);
        valeur = static_cast<T>(v);
        return true;
    }
    static void Ecris(FluxSortie& flux, const T& valeur)
    {
        unsigned char octets[sizeof(T)];
        const auto v = static_cast<std::make_unsigned_t<T>>(valeur);
        for (size_t i = 0; i < sizeof(T); ++i) octets[i] = static_cast<unsigned char>(uint64_t{v} >> (8 * i));
        flux.Mets(octets, sizeof(T));
    }
};

namespace detail_table {

// Throw bdx::exceptions::TableNonValide with the given UTF-8 detail.
[[noreturn]] void LeveTableNonValide(const char* detail);
// Throw bdx::exceptions::OperationInvalide.
[[noreturn]] void LeveOperationInvalide();
// Throw bdx::exceptions::PointeurInvalide.
[[noreturn]] void LevePointeurInvalide();

inline constexpr const char* kVersionNonGeree = "Version non gérée";
inline constexpr const char* kLargeurInfos = "Le nombre d'octets pour les infos est incorrect";
inline constexpr const char* kFacteurChargement = "Le facteur de chargement doit être entre 0 et 1";
inline constexpr const char* kFacteurChargementFichier = "Le facteur de chargement doit être entre 0,05 et 0,95";
inline constexpr const char* kCleInaccessible = "Une clé n'est pas à une place où sa recherche la trouve";
inline constexpr const char* kCleRepetee = "Une clé figure deux fois dans la table";
inline constexpr const char* kLargeurCompteurs = "Le nombre d'octets pour les compteurs est incorrect";
inline constexpr const char* kTableSansCase = "La table n'a aucune case pour ses éléments";
inline constexpr const char* kFichierTropCourt = "Le fichier de la table est incomplet";

inline constexpr uint16_t kVersionFichier = 100;

// The load factors a table file may give: a smaller one would make the table
// grow to an absurd size, a larger one leave almost no empty slot to end a
// probe.
inline constexpr float kFacteurFichierMin = 0.05f;
inline constexpr float kFacteurFichierMax = 0.95f;

// The first odd number at least n that EstPremier accepts.
inline uint64_t PremierImpairDepuis(uint64_t n)
{
    if (n % 2 == 0) ++n;
    while (!EstPremier(n)) n += 2;
    return n;
}

}  // namespace detail_table

template <class Cle, class Valeur, class Hache = FonctionDeHache<Cle>, class Egalite = FonctionEgalite<Cle>,
          class Element = _typElementTableHache<Cle, Valeur>>
class TableHache {
public:
    // No slot is allocated until the first insertion. The load factor must
    // lie in (0, 1): a table that could fill up would have no empty slot to
    // end a probe. Throws bdx::exceptions::OperationInvalide otherwise.
    explicit TableHache(uint64_t taille = 113, float facteurDeChargement = 0.8f)
        : maTailleTable(taille), monFacteurDeChargement(facteurDeChargement)
    {
        if (!FacteurValide(facteurDeChargement)) detail_table::LeveOperationInvalide();
    }

    ~TableHache() { LibereTable(); }

    TableHache(const TableHache&) = delete;
    TableHache& operator=(const TableHache&) = delete;

    // --- Look-ups -----------------------------------------------------------

    // Whether the key is present; when it is and `valeur` is given, the value
    // is copied there. An unallocated table answers false.
    bool Contient(const Cle& cle, Valeur* valeur = nullptr) const
    {
        VerrouLecture verrou(*this);
        if (!maTable) return false;
        bool trouve = false;
        const uint64_t i = Cherche(cle, trouve);
        if (trouve && valeur) *valeur = maTable[i].valeur;
        return trouve;
    }

    // The value stored under the key, inserting a default value when the key
    // is absent. The reference is valid until the table is next modified, so
    // it is only safe to use while no other thread changes the table; values
    // shared between threads are read with Contient and stored with Mets.
    // On a fixed table an absent key throws bdx::exceptions::OperationInvalide.
    Valeur& operator[](const Cle& cle)
    {
        {
            VerrouLecture verrou(*this);
            if (maTable) {
                bool trouve = false;
                const uint64_t i = Cherche(cle, trouve);
                if (trouve) return maTable[i].valeur;
            }
        }
        VerrouEcriture verrou(*this);
        const uint64_t i = InsereSousVerrou(cle, Valeur{}, false);  // may move maTable
        return maTable[i].valeur;
    }

    // Stores the value under the key, replacing the value of a present key.
    // Returns a reference to the stored value (valid until the next change;
    // see operator[]).
    Valeur& Mets(const Cle& cle, const Valeur& valeur)
    {
        VerrouEcriture verrou(*this);
        const uint64_t i = InsereSousVerrou(cle, valeur, true);  // may move maTable
        return maTable[i].valeur;
    }

    // Inserts the value when the key is absent, looked up and filled in one
    // step under the writer lock (two threads adding one key keep one entry,
    // the first value); a present key keeps its value. Answers whether the
    // value was inserted.
    bool AjouteSiAbsent(const Cle& cle, const Valeur& valeur)
    {
        VerrouEcriture verrou(*this);
        const uint64_t avant = monNbElem;
        InsereSousVerrou(cle, valeur, false);
        return monNbElem != avant;
    }

    // Inserts or replaces the value of the key. The index of a previous
    // look-up is only a hint: the slot is searched again under the writer
    // lock, since another thread may have changed the table meanwhile.
    // Returns the slot index.
    uint64_t Insere(uint64_t /*indexVu*/, const Cle& cle, const Valeur& valeur)
    {
        VerrouEcriture verrou(*this);
        return InsereSousVerrou(cle, valeur, true);
    }

    // Removes the key, leaving a tombstone in its slot. Answers whether the
    // key was present.
    bool Enleve(const Cle& cle)
    {
        VerrouEcriture verrou(*this);
        if (!maTable) return false;
        bool trouve = false;
        const uint64_t i = Cherche(cle, trouve);
        if (!trouve) return false;
        maTable[i].Enleve();
        --monNbElem;
        ++monNbPierreTombale;
        return true;
    }

    // Empties every slot: no element, no tombstone; the slot array and its
    // size are kept.
    void VideCases()
    {
        VerrouEcriture verrou(*this);
        for (uint64_t j = 0; maTable && j < maTailleTable; ++j) maTable[j] = Element{};
        monNbElem = 0;
        monNbPierreTombale = 0;
    }

    // Calls f(key, value) for every occupied slot, in slot order, under the
    // reader lock (f must not change the table).
    template <class Fonction>
    void PourChaqueElement(Fonction f) const
    {
        VerrouLecture verrou(*this);
        for (uint64_t j = 0; maTable && j < maTailleTable; ++j)
            if (maTable[j].EstOccupe()) f(maTable[j].cle, maTable[j].valeur);
    }

    // Slot index for the key and whether that slot holds it (see the probe
    // rule in the .cpp comment below). Unsynchronised: the caller holds the
    // lock, owns the table alone, or the table is fixed. When the key is
    // absent the index is where it would be inserted: the last tombstone met,
    // or the empty slot that ended the probe, or the start slot when the
    // probe came back to it.
    //
    // Probe: step = kPasHachage[h mod 16], or kPasHachage[(h + 1) mod 16]
    // when that equals the size; start at h mod size and advance by the step
    // modulo the size.
    uint64_t Cherche(const Cle& cle, bool& trouve) const
    {
        trouve = false;
        const uint64_t n = maTailleTable;
        if (!maTable || n == 0) return 0;
        const uint64_t h = maFctDeHache(cle);
        uint64_t pas = kPasHachage[h & 15];
        if (pas == n) pas = kPasHachage[(h + 1) & 15];
        const uint64_t debut = h % n;
        uint64_t i = debut;
        bool tombe = false;
        uint64_t derniereTombe = 0;
        do {
            const Element& e = maTable[i];
            if (e.EstOccupe()) {
                if (maFctDEgalite(e.cle, cle)) {
                    trouve = true;
                    return i;
                }
            } else if (e.EstPierreTombale()) {
                tombe = true;
                derniereTombe = i;
            } else {
                return tombe ? derniereTombe : i;
            }
            i += pas;
            if (i >= n) i %= n;
        } while (i != debut);
        return tombe ? derniereTombe : debut;
    }

    // --- State --------------------------------------------------------------

    // Number of slots (before allocation: the requested size).
    uint64_t DonneTaille() const
    {
        VerrouLecture verrou(*this);
        return maTailleTable;
    }
    uint64_t DonneNbElements() const
    {
        VerrouLecture verrou(*this);
        return monNbElem;
    }
    uint64_t DonneNbPierresTombales() const
    {
        VerrouLecture verrou(*this);
        return monNbPierreTombale;
    }
    float DonneFacteurDeChargement() const
    {
        VerrouLecture verrou(*this);
        return monFacteurDeChargement;
    }
    bool EstAlloue() const
    {
        VerrouLecture verrou(*this);
        return maTable != nullptr;
    }

    // Makes the table read-only for the rest of its life: from then on no
    // operation locks, and insertions and removals throw
    // bdx::exceptions::OperationInvalide. To be called before the table is
    // shared with other threads.
    void Fixe() { jeSuisFixe = true; }
    bool EstFixe() const { return jeSuisFixe; }

    // --- Allocation (unsynchronised: for the owner of a table not yet shared,
    // or called under the writer lock) -------------------------------------

    // A new array of n fresh slots; the counts become 0.
    void AlloueTable(uint64_t n)
    {
        maTable = new Element[n]();
        maTailleTable = n;
        monNbElem = 0;
        monNbPierreTombale = 0;
    }

    void LibereTable()
    {
        delete[] maTable;
        maTable = nullptr;
    }

    void ReAlloue(uint64_t n)
    {
        LibereTable();
        AlloueTable(n);
    }

    // ReAlloue of the first odd number at least n that EstPremier accepts.
    void AlloueTablePremier(uint64_t n) { ReAlloue(detail_table::PremierImpairDepuis(n)); }

    // Allocates the slot array, under the writer lock, when it does not exist
    // yet (a fixed table without one throws bdx::exceptions::OperationInvalide).
    void AssureAllocation()
    {
        if (jeSuisFixe && maTable) return;
        VerrouEcriture verrou(*this);
        if (!maTable) AlloueTablePremier(maTailleTable);
    }

    // --- Table file -----------------------------------------------------------

    // Loads the table from the stream (see the file layout above). A file
    // without elements leaves the table unallocated with its own size.
    // Throws bdx::exceptions::TableNonValide for an unknown version, an
    // information width other than 1, counts wider than 8 bytes, a load
    // factor outside [0.05, 0.95], elements in a table of 0 slots, a file
    // that ends before its last record, a record in a slot where the probe
    // of its key does not find it (an empty slot comes first) and a key
    // held twice; the table is then left as it was.
    void Lis(FluxEntree& flux)
    {
        VerrouEcriture verrou(*this);
        uint64_t nbCases = 0, nbElements = 0;
        float facteur = 0;
        LisEntete(flux, nbCases, nbElements, facteur);
        if (nbElements == 0) {
            monFacteurDeChargement = facteur;
            return;
        }
        if (nbCases == 0) detail_table::LeveTableNonValide(detail_table::kTableSansCase);
        // Each slot takes a byte of the file: more slots than an array can
        // hold are more than any file has.
        if (nbCases > std::numeric_limits<std::size_t>::max() / sizeof(Element))
            detail_table::LeveTableNonValide(detail_table::kFichierTropCourt);
        // Every record takes at least one byte: the records are gathered
        // before the slot array is allocated, so that a slot count larger
        // than the file can hold is found without allocating for it.
        struct Enregistrement {
            uint64_t index;
            Cle cle;
            Valeur valeur;
        };
        std::vector<Enregistrement> lus;
        for (uint64_t i = 0; i < nbCases; ++i) {
            unsigned char presence = 0;
            if (flux.Donne(1, &presence) != 1) detail_table::LeveTableNonValide(detail_table::kFichierTropCourt);
            if (presence == 0) continue;
            Enregistrement e{i, Cle{}, Valeur{}};
            if (!ElementFichierTable<Cle>::Lis(flux, e.cle) || !ElementFichierTable<Valeur>::Lis(flux, e.valeur))
                detail_table::LeveTableNonValide(detail_table::kFichierTropCourt);
            lus.push_back(std::move(e));
        }
        // The records are placed in a new array, which replaces the table's
        // once each key is found by its own probe in its own slot: a record
        // put elsewhere would be missed by look-ups and duplicated by
        // insertions.
        Element* nouvelle = new Element[nbCases]();
        Element* const ancienne = maTable;
        const uint64_t ancienneTaille = maTailleTable;
        maTable = nouvelle;
        maTailleTable = nbCases;
        const char* refus = nullptr;
        for (Enregistrement& e : lus) maTable[e.index].Remplis(std::move(e.cle), std::move(e.valeur));
        for (const Enregistrement& e : lus) {
            bool trouve = false;
            const uint64_t i = Cherche(maTable[e.index].cle, trouve);
            if (!trouve || i != e.index) {
                refus = trouve ? detail_table::kCleRepetee : detail_table::kCleInaccessible;
                break;
            }
        }
        maTable = ancienne;
        maTailleTable = ancienneTaille;
        if (refus) {
            delete[] nouvelle;
            detail_table::LeveTableNonValide(refus);
        }
        LibereTable();
        maTable = nouvelle;
        maTailleTable = nbCases;
        monNbElem = lus.size();
        monNbPierreTombale = 0;
        monFacteurDeChargement = facteur;
    }

    // Reads and checks the header; see Lis.
    static void LisEntete(FluxEntree& flux, uint64_t& nbCases, uint64_t& nbElements, float& facteur)
    {
        unsigned char entete[6];
        if (flux.Donne(6, entete) != 6) detail_table::LeveTableNonValide(detail_table::kFichierTropCourt);
        if ((entete[0] | entete[1] << 8) != detail_table::kVersionFichier)
            detail_table::LeveTableNonValide(detail_table::kVersionNonGeree);
        const unsigned largeur = entete[2];
        if ((entete[4] | entete[5] << 8) != 1) detail_table::LeveTableNonValide(detail_table::kLargeurInfos);
        if (largeur > 8) detail_table::LeveTableNonValide(detail_table::kLargeurCompteurs);
        unsigned char compteurs[16];
        if (flux.Donne(2 * largeur, compteurs) != 2 * largeur)
            detail_table::LeveTableNonValide(detail_table::kFichierTropCourt);
        nbCases = nbElements = 0;
        for (unsigned i = largeur; i-- > 0;) {
            nbCases = (nbCases << 8) | compteurs[i];
            nbElements = (nbElements << 8) | compteurs[largeur + i];
        }
        uint32_t bits = 0;
        if (!ElementFichierTable<uint32_t>::Lis(flux, bits))
            detail_table::LeveTableNonValide(detail_table::kFichierTropCourt);
        facteur = std::bit_cast<float>(bits);
        if (!FacteurValide(facteur)) detail_table::LeveTableNonValide(detail_table::kFacteurChargement);
        if (!(facteur >= detail_table::kFacteurFichierMin && facteur <= detail_table::kFacteurFichierMax))
            detail_table::LeveTableNonValide(detail_table::kFacteurChargementFichier);
    }

    // Writes the table file of this table: the counts on the fewest bytes
    // that hold them, then, when there are elements, the slots. Tombstones
    // cannot be written (a record is present or empty), so a table that has
    // some is written as it would be once rehashed.
    void Ecris(FluxSortie& flux) const
    {
        VerrouLecture verrou(*this);
        std::vector<const Element*> cases;
        uint64_t nbCases = maTailleTable;
        if (maTable && monNbElem > 0) {
            if (monNbPierreTombale == 0) {
                cases.resize(nbCases);
                for (uint64_t i = 0; i < nbCases; ++i) cases[i] = maTable[i].EstOccupe() ? &maTable[i] : nullptr;
            } else if (!Place(nbCases, cases)) {
                nbCases = detail_table::PremierImpairDepuis(nbCases);
                Place(nbCases, cases);
            }
        }
        const uint64_t nbElements = cases.empty() ? 0 : monNbElem;
        unsigned largeur = 1;
        while (largeur < 8 && (std::max(nbCases, nbElements) >> (8 * largeur)) != 0) ++largeur;
        ElementFichierTable<uint16_t>::Ecris(flux, detail_table::kVersionFichier);
        ElementFichierTable<uint16_t>::Ecris(flux, static_cast<uint16_t>(largeur));
        ElementFichierTable<uint16_t>::Ecris(flux, 1);
        for (uint64_t compte : {nbCases, nbElements})
            for (unsigned i = 0; i < largeur; ++i) flux.Mets(static_cast<unsigned char>(compte >> (8 * i)));
        ElementFichierTable<uint32_t>::Ecris(flux, std::bit_cast<uint32_t>(monFacteurDeChargement));
        for (const Element* e : cases) {
            flux.Mets(static_cast<unsigned char>(e ? 1 : 0));
            if (e) {
                ElementFichierTable<Cle>::Ecris(flux, e->cle);
                ElementFichierTable<Valeur>::Ecris(flux, e->valeur);
            }
        }
    }

protected:
    // Reader and writer sides of the lock, taken only while the table is not
    // fixed.
    class VerrouLecture {
    public:
        explicit VerrouLecture(const TableHache& t) : m(t.jeSuisFixe ? nullptr : &t.monMutex)
        {
            if (m) m->VerrouilleLecteur();
        }
        ~VerrouLecture()
        {
            if (m) m->DeverrouilleLecteur();
        }
        VerrouLecture(const VerrouLecture&) = delete;
        VerrouLecture& operator=(const VerrouLecture&) = delete;

    private:
        DMutexLMRU* m;
    };

    class VerrouEcriture {
    public:
        explicit VerrouEcriture(TableHache& t) : m(&t.monMutex)
        {
            if (t.jeSuisFixe) detail_table::LeveOperationInvalide();
            m->VerrouilleRedacteur();
        }
        ~VerrouEcriture() { m->DeverrouilleRedacteur(); }
        VerrouEcriture(const VerrouEcriture&) = delete;
        VerrouEcriture& operator=(const VerrouEcriture&) = delete;

    private:
        DMutexLMRU* m;
    };

    static bool FacteurValide(float f) { return f > 0.0f && f < 1.0f; }

    // Largest number of slots that a rehash computes from the load factor.
    static constexpr double kTailleMaxRehache = 1e12;

    // Insertion under the writer lock: allocates on first use, searches the
    // key again (another writer may have inserted it since the caller's
    // look-up), replaces the value of a present key when asked, and grows the
    // table before the occupied and tombstone slots exceed the load factor.
    uint64_t InsereSousVerrou(const Cle& cle, const Valeur& valeur, bool remplace)
    {
        if (!maTable) AlloueTablePremier(maTailleTable);
        bool trouve = false;
        uint64_t i = Cherche(cle, trouve);
        if (trouve) {
            if (remplace) maTable[i].valeur = valeur;
            return i;
        }
        if (static_cast<float>(monNbElem + monNbPierreTombale) >
            static_cast<float>(maTailleTable) * monFacteurDeChargement) {
            Agrandit();
            i = Cherche(cle, trouve);
        }
        // A table whose size is not prime (loaded from a file, or allocated
        // by hand) may send a key's probe round a cycle of occupied slots
        // without meeting a free one; never overwrite another key: grow. A
        // rehash places every key again, so the key may be found afterwards:
        // its slot is then the one to use.
        while (!trouve && (maTailleTable == 0 || maTable[i].EstOccupe())) {
            Rehache(detail_table::PremierImpairDepuis(2 * maTailleTable + 1));
            i = Cherche(cle, trouve);
        }
        if (trouve) {
            if (remplace) maTable[i].valeur = valeur;
            return i;
        }
        ++monNbElem;
        if (maTable[i].EstPierreTombale()) --monNbPierreTombale;
        maTable[i].Remplis(cle, valeur);
        return i;
    }

    // Grows to the first prime above twice the size when the occupied slots
    // exceed the load factor; otherwise rehashes at the same size, which only
    // drops the tombstones.
    void Agrandit()
    {
        uint64_t n = maTailleTable;
        if (static_cast<float>(monNbElem) > static_cast<float>(maTailleTable) * monFacteurDeChargement)
            n = detail_table::PremierImpairDepuis(2 * maTailleTable + 1);
        Rehache(n);
    }

    // Places every occupied slot again in a new array of n slots (or of
    // monNbElem / load factor slots when n is too small for them). A size
    // that is not prime is raised to the next prime, so that every probe
    // reaches every slot and no element can be left without a place.
    void Rehache(uint64_t n)
    {
        uint64_t taille = n;
        if (static_cast<float>(monNbElem) > static_cast<float>(n) * monFacteurDeChargement + 1.0f) {
            // A tiny load factor asks for an absurd size (or an infinite one,
            // which no integer holds): refused rather than attempted.
            const double voulue = static_cast<double>(monNbElem) / monFacteurDeChargement;
            if (!(voulue < kTailleMaxRehache)) detail_table::LeveOperationInvalide();
            taille = static_cast<uint64_t>(voulue);
        }
        if (taille <= monNbElem) taille = monNbElem + 1;
        if (!EstPremier(taille)) taille = detail_table::PremierImpairDepuis(taille);

        Element* ancienne = maTable;
        const uint64_t ancienneTaille = maTailleTable;
        maTable = new Element[taille]();
        maTailleTable = taille;
        monNbElem = 0;
        monNbPierreTombale = 0;
        for (uint64_t j = 0; ancienne && j < ancienneTaille; ++j) {
            Element& e = ancienne[j];
            if (!e.EstOccupe()) continue;
            bool trouve = false;
            const uint64_t i = Cherche(e.cle, trouve);
            maTable[i] = std::move(e);
            ++monNbElem;
        }
        delete[] ancienne;
    }

    // Where each occupied slot would go in a fresh array of n slots, in the
    // order of the current array; false when one cannot be placed.
    bool Place(uint64_t n, std::vector<const Element*>& cases) const
    {
        cases.assign(n, nullptr);
        for (uint64_t j = 0; j < maTailleTable; ++j) {
            const Element& e = maTable[j];
            if (!e.EstOccupe()) continue;
            const uint64_t h = maFctDeHache(e.cle);
            uint64_t pas = kPasHachage[h & 15];
            if (pas == n) pas = kPasHachage[(h + 1) & 15];
            const uint64_t debut = h % n;
            uint64_t i = debut;
            while (cases[i]) {
                i += pas;
                if (i >= n) i %= n;
                if (i == debut) return false;
            }
            cases[i] = &e;
        }
        return true;
    }

    uint64_t maTailleTable;
    uint64_t monNbElem = 0;
    uint64_t monNbPierreTombale = 0;
    float monFacteurDeChargement;
    Element* maTable = nullptr;
    [[no_unique_address]] Hache maFctDeHache{};
    [[no_unique_address]] Egalite maFctDEgalite{};
    Valeur maValeurNulle{};
    mutable DMutexLMRU monMutex;
    bool jeSuisFixe = false;
};

}  // namespace bdx
