// Character classes of single UTF-16 units: loading of the built-in data and
// the queries that need more than one record.

#include "base/text/UniCaractere.h"

#include <mutex>

#include "base/text/DonneesCaracteres.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/Exception.h"
#include "base/text/TamponMemoire.h"
#include "base/text/UniChaine.h"

// Decodes a built-in data block once into an instance shared by the whole process, then answers
// queries on single units from it. Building goes through a mutex, while queries read the two
// atomics below without locking: one holds the instance, the other a shortcut to its array of
// records. Single-property questions take the shortcut, and the list-returning queries go through
// the instance because they combine a unit's record with its entry in the equivalence table.
// Freeing the instance invalidates both pointers, so no query may run at the same time.
std::atomic<UniCaractere*> UniCaractere::monInstance{nullptr};
std::atomic<const InfoCaractere*> UniCaractere::sInfos{nullptr};

namespace {

// Number of distinct 16-bit values. It is both the size of the record table and the highest count
// that a data block may announce.
constexpr unsigned long kNbUnites = 0x10000;

// Serialises the building and the freeing of the instance.
std::mutex gMutexTables;

// Common exit for a count that is unreadable or too large and for a record cut short.
[[noreturn]] void LeveDonneesIncompletes()
{
    throw bdx::exceptions::TableNonValide(
        UniChaine("Les données des caractères sont incomplètes", UniChaine::kCodageUTF8));
}

// The bound keeps a corrupt count from driving the loops of the constructor: 65536 is accepted,
// 65537 throws.
uint64_t LisCompte(bdx::FluxEntree& flux)
{
    uint64_t nombre = 0;
    if (!bdx::LisEntierCompact(flux, nombre) || nombre > kNbUnites) LeveDonneesIncompletes();
    return nombre;
}

// The list without any occurrence of c.
bdx::ListeT<unsigned short> Sauf(const bdx::ListeT<unsigned short>& liste, unsigned short c)
{
    bdx::ListeT<unsigned short> resultat;
    for (unsigned long i = 0; i < liste.DonneTaille(); ++i)
        if (liste[i] != c) resultat.AjouteFin(liste[i]);
    return resultat;
}

}  // namespace

// The block is read strictly in sequence through one cursor: a count and its 9-byte records, the
// equivalence table, then a count and its 2-byte separators. Changing the order of these reads
// would make each part decode the bytes of another.
UniCaractere::UniCaractere(const unsigned char* donnees, std::size_t taille) : mesEquivalences(113, 0.8f)
{
    // The stream only reads: the borrowed bytes are never written.
    bdx::TamponMemoire flux(const_cast<char*>(reinterpret_cast<const char*>(donnees)), static_cast<long>(taille));

    // Every unit has a record, zero for the units without data, so that any
    // 16-bit unit (U+FFFE and U+FFFF included) indexes the table.
    mesInfosCaracteres.Alloue(kNbUnites);
    // The records must exist before the loop below, which stores them by unit and not in order of
    // arrival.
    for (unsigned long i = 0; i < kNbUnites; ++i) mesInfosCaracteres.AjouteFin(InfoCaractere{});

    const uint64_t nbEnregistrements = LisCompte(flux);
    for (uint64_t i = 0; i < nbEnregistrements; ++i) {
        unsigned char o[9];
        // A short read means that the block ended inside a record, and the rest of o would be
        // uninitialised.
        if (flux.Donne(9, o) != 9) LeveDonneesIncompletes();
        // Values are little-endian: the bytes 0x53, 0x01 give unit 0x0153. Two bytes cannot exceed
        // 0xFFFF, so the index stays inside the table. If a unit comes twice, the later record
        // wins.
        InfoCaractere& info = mesInfosCaracteres[static_cast<unsigned long>(o[0] | o[1] << 8)];
        info.minuscule = static_cast<uint16_t>(o[2] | o[3] << 8);
        info.majuscule = static_cast<uint16_t>(o[4] | o[5] << 8);
        info.sansAccent = static_cast<uint16_t>(o[6] | o[7] << 8);
        info.categorie = o[8];
    }

    mesEquivalences.Lis(flux);
    mesEquivalences.Fixe();

    const uint64_t nbSeparateurs = LisCompte(flux);
    for (uint64_t i = 0; i < nbSeparateurs; ++i) {
        unsigned char o[2];
        if (flux.Donne(2, o) != 2) LeveDonneesIncompletes();
        mesSeparateursMots.AjouteFin(static_cast<unsigned short>(o[0] | o[1] << 8));
    }

    // Taken once the list is full, since a list that grows may move its elements. The pointer
    // refers to a member's storage, which is one reason why the class must stay non-copyable.
    mesInfos = &mesInfosCaracteres[0];
}

UniCaractere::~UniCaractere() = default;

void UniCaractere::InitialiseLesTables()
{
    // Fast path without the mutex. The acquire pairs with the release store below, so a non-null
    // pointer implies fully built tables.
    if (monInstance.load(std::memory_order_acquire) != nullptr) return;
    std::lock_guard<std::mutex> verrou(gMutexTables);
    // Tested again under the lock, because another thread may have built the instance while this
    // one waited. The mutex already orders the memory, so a relaxed load is enough.
    if (monInstance.load(std::memory_order_relaxed) == nullptr) {
        // If the constructor throws, nothing has been published and the lock is released, so the
        // next query tries again.
        UniCaractere* instance = new UniCaractere(kDonneesCaracteres, kTailleDonneesCaracteres);
        monInstance.store(instance, std::memory_order_release);
        // Published second. A query that still finds sInfos null in between goes through
        // ConstruisInstance, which finds the instance and returns it.
        sInfos.store(instance->mesInfos, std::memory_order_release);
    }
}

void UniCaractere::LibereLesTables()
{
    std::lock_guard<std::mutex> verrou(gMutexTables);
    // The shortcut is cleared before the records that it points to are destroyed. A second call
    // finds null in both atomics and deletes nothing.
    sInfos.store(nullptr, std::memory_order_release);
    delete monInstance.exchange(nullptr, std::memory_order_acq_rel);
}

const UniCaractere* UniCaractere::ConstruisInstance()
{
    InitialiseLesTables();
    return monInstance.load(std::memory_order_acquire);
}

const UniCaractere& UniCaractere::Instance()
{
    const UniCaractere* instance = monInstance.load(std::memory_order_acquire);
    if (instance == nullptr) instance = ConstruisInstance();
    return *instance;
}

const bdx::ListeT<unsigned short>& UniCaractere::DonneCarsSeparateurMots()
{
    // This list comes from the data block; it is not computed from EstSeparateurDeMots.
    return Instance().mesSeparateursMots;
}

bool UniCaractere::EstVoyelle(unsigned short c)
{
    // The accent goes first, then the case: É gives E, then e, hence true.
    switch (Minuscule(SansAccent(c))) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
        case 'y': return true;
        default: return false;
    }
}

bool UniCaractere::EstVoyelleOuH(unsigned short c)
{
    switch (Minuscule(SansAccent(c))) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
        case 'y':
        case 'h': return true;
        default: return false;
    }
}

bool UniCaractere::EstPonctuationOuBlanc(unsigned short c)
{
    // A fixed list, not the punctuation categories of EstPonctuation: '-', '/' and the apostrophes
    // are absent and give false here.
    switch (c) {
        case '!':
        case '"':
        case '(':
        case ')':
        case ',':
        case '.':
        case ':':
        case ';':
        case '?':
        case '[':
        case ']':
        case '{':
        case '}':
        case 0x00AB:
        case 0x00BB:
        case 0x201A:
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x2026: return true;
        default: return EstBlanc(c);
    }
}

bool UniCaractere::EstSeparateurDeMots(unsigned short c)
{
    // Only hyphens are tested, not the long and short dash sets: U+2010 separates words, U+2015
    // does not.
    if (EstPonctuationOuBlanc(c) || EstApostrophe(c) || c == '-' || EstDansEnsemble(c, sTraitsDUnion, sNbTraitsDUnion))
        return true;
    switch (c) {
        case 0x000A:
        case 0x000D:
        case '<':
        case '>':
        case '&':
        case '+':
        case '=':
        case '/': return true;
        default: return false;
    }
}

unsigned short UniCaractere::NormaliseBlancsEtPonct(unsigned short c)
{
    if (EstApostrophe(c)) return 0x0027;
    // EstBlanc includes line ends, so LF also becomes a space, whereas a tab is returned
    // unchanged.
    if (EstBlanc(c)) return 0x0020;
    if (EstDansEnsemble(c, sTiretsLongs, sNbTiretsLongs) || EstDansEnsemble(c, sTiretsCourts, sNbTiretsCourts) ||
        EstDansEnsemble(c, sTraitsDUnion, sNbTraitsDUnion))
        return '-';
    return c;
}

bdx::ListeT<unsigned short> UniCaractere::DonneCarsAccentsEquivalents(unsigned short c)
{
    const UniCaractere& instance = Instance();
    const unsigned short k = instance.mesInfos[c].sansAccent;
    // A unit without data (unaccented form U+0000) has no equivalent.
    if (instance.mesInfos[c].categorie == kCategorieAucune) return {};
    EquivalencesCaractere entree;
    bdx::ListeT<unsigned short> resultat;
    if (instance.mesEquivalences.Contient(k, &entree)) resultat = Sauf(entree.memeSansAccent, c);
    // k is added even when the table has no entry for it, unlike in DonneVariantesAccents, which
    // then answers an empty list.
    if (c != k) resultat.AjouteFin(k);
    return resultat;
}

bdx::ListeT<unsigned short> UniCaractere::DonneCarsCassesEquivalentes(unsigned short c)
{
    const UniCaractere& instance = Instance();
    const InfoCaractere& info = instance.mesInfos[c];
    EquivalencesCaractere entree;
    if (info.categorie != kCategorieLl) {
        const unsigned short k = info.minuscule;
        bdx::ListeT<unsigned short> resultat;
        // Without an entry for k the answer is empty, and k itself is not offered either.
        if (!instance.mesEquivalences.Contient(k, &entree)) return resultat;
        if (k != c) resultat.AjouteFin(k);
        for (unsigned long i = 0; i < entree.memeMinuscule.DonneTaille(); ++i)
            if (entree.memeMinuscule[i] != c) resultat.AjouteFin(entree.memeMinuscule[i]);
        return resultat;
    }
    // A lower-case unit is itself the key, and its stored list is returned as it is, without
    // filtering.
    if (!instance.mesEquivalences.Contient(c, &entree)) return {};
    return entree.memeMinuscule;
}

bdx::ListeT<unsigned short> UniCaractere::DonneVariantesAccents(unsigned short c)
{
    const UniCaractere& instance = Instance();
    if (instance.mesInfos[c].categorie == kCategorieAucune) return {};
    const unsigned short k = instance.mesInfos[c].sansAccent;
    EquivalencesCaractere entree;
    bdx::ListeT<unsigned short> resultat;
    if (!instance.mesEquivalences.Contient(k, &entree)) return resultat;
    if (k != c) resultat.AjouteFin(k);
    for (unsigned long i = 0; i < entree.memeSansAccent.DonneTaille(); ++i) {
        const unsigned short v = entree.memeSansAccent[i];
        // k already stands first, so it is skipped here along with c.
        if (v != c && v != k) resultat.AjouteFin(v);
    }
    return resultat;
}

bdx::ListeT<unsigned short> UniCaractere::DonneVariantesCasse(unsigned short c)
{
    const UniCaractere& instance = Instance();
    const InfoCaractere& info = instance.mesInfos[c];
    if (info.categorie == kCategorieAucune) return {};
    // The search starts from the opposite case, so that the result also holds units sharing the
    // same lower case. For 'a', autre is 'A', whose equivalents start with 'a'; that is dropped as
    // c, and 'A' is added last.
    const unsigned short autre = info.categorie == kCategorieLl ? info.majuscule : info.minuscule;
    bdx::ListeT<unsigned short> resultat;
    if (autre == 0) return resultat;
    // Drops c and repeats, so a unit whose case mapping is itself never appears in its own result.
    auto ajoute = [&](unsigned short v) {
        if (v == c) return;
        for (unsigned long i = 0; i < resultat.DonneTaille(); ++i)
            if (resultat[i] == v) return;
        resultat.AjouteFin(v);
    };
    const bdx::ListeT<unsigned short> variantes = DonneCarsCassesEquivalentes(autre);
    for (unsigned long i = 0; i < variantes.DonneTaille(); ++i) ajoute(variantes[i]);
    ajoute(autre);
    return resultat;
}

void UniCaractere::DecompositionLigature(unsigned short c, unsigned short* sortie, unsigned int n)
{
    unsigned short premiere, seconde;
    switch (c) {
        case 0x0152:
            premiere = 'O';
            seconde = 'E';
            break;
        case 0x0153:
            premiere = 'o';
            seconde = 'e';
            break;
        case 0x00C6:
            premiere = 'A';
            seconde = 'E';
            break;
        case 0x00E6:
            premiere = 'a';
            seconde = 'e';
            break;
        case 0x00DF:
            premiere = 's';
            seconde = 'z';
            break;
        // The array is left untouched, without even a terminator, so a caller cannot tell from it
        // that c was no ligature. The cases above are the five units of EstLigature and must stay
        // in step with it.
        default: return;
    }
    if (sortie == nullptr) return;
    // Only within the capacity: an array of 2 gets the two letters without
    // the terminating 0, an array of 0 gets nothing.
    if (n > 0) sortie[0] = premiere;
    if (n > 1) sortie[1] = seconde;
    if (n > 2) sortie[2] = 0;
}
