/*
 * Collects a verb's stems and joins their forms for one form code. A stem's ending is resolved
 * through the paradigm tables the first time its code is asked for, then kept in the stem.
 * Composing a form and measuring its last ending share that lookup and the same size test, so the
 * two loops must change together. A small ring per thread holds recently read verbs and is filled
 * from the level on a miss.
 */
#include "engine/lexicon/ConjugaisonVerbe.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/Terminaisons.h"

void ConjugaisonVerbe::AjouteTige(const char* lettres, int modele, int ensemble, int variante)
{
    if (static_cast<int>(mesTiges.size()) >= kMaxTiges) return;
    Tige& t = mesTiges.emplace_back();
    const char* source = lettres != nullptr ? lettres : "";
    t.longueur = static_cast<int>(strnlen(source, sizeof t.lettres - 1));
    std::memcpy(t.lettres, source, static_cast<std::size_t>(t.longueur));
    t.lettres[t.longueur] = 0;
    t.modele = modele;
    t.ensemble = ensemble;
    t.variante = variante;
    // The mark -2 means not looked up; a length of 0 would pass for an empty ending.
    std::fill(std::begin(t.longueursFins), std::end(t.longueursFins), int16_t{-2});
}

// The caller checks the range of codeForme, which is used here as an index without a test.
int ConjugaisonVerbe::LongueurFin(Tige& t, int codeForme, int drapeaux, const TablesParadigmes* tables)
{
    // The flags are tested before the kept length, which depends on the code alone.
    if ((drapeaux & 0x40) && !(t.variante & 1)) return -1;
    if ((drapeaux & 0x1000) && !(t.variante & 2)) return -1;
    // Bit 15 gives the value wanted of variant bit 7: 0xC000 keeps stems that have it, 0x4000
    // alone those that don't.
    if ((drapeaux & 0x4000) && ((t.variante >> 7) & 1) != ((drapeaux >> 15) & 1)) return -1;
    // Without the ending table nothing is known yet, nor kept.
    if (gTerminaisonsVerbales == nullptr) return -1;
    int16_t& ln = t.longueursFins[codeForme];
    if (ln == -2) {
        const uint8_t* filtre = t.ensemble != 0 && tables != nullptr ? tables->DonneEnsemble(t.ensemble) : nullptr;
        int16_t classe = 0;
        // Classes 0 to 4 are the shared pair lists; endings start at 5.
        const int indexNom =
            TrouveClasseForme(filtre, codeForme, t.modele, classe) ? classe - kPremiereClasseTerminaison : -1;
        // Class 5 gives index 0 and class 4 gives -1, hence no ending; that answer is kept too.
        if (indexNom < 0 || indexNom >= kNbTerminaisonsVerbales) {
            ln = -1;
        } else {
            t.fins[codeForme] = gTerminaisonsVerbales[indexNom];
            // The length is bounded by the slot size, so the ending is copied by length and not up
            // to a NUL.
            ln = static_cast<int16_t>(strnlen(t.fins[codeForme], kTailleTerminaisonVerbale));
        }
    }
    return ln;
}

int ConjugaisonVerbe::DonneLongueurTerminaison(int codeForme, int drapeaux)
{
    if (codeForme < 0 || codeForme >= kNbCodesFormes) return 0;
    const TablesParadigmes* tables = TablesParadigmes::DonneInstance();
    // The same stems as Compose, cut at the same size: the last one kept
    // ends the text Compose writes.
    int longueur = 0, nbFormes = 0, derniere = 0;
    for (Tige& t : mesTiges) {
        const int ln = LongueurFin(t, codeForme, drapeaux, tables);
        if (ln < 0) continue;
        const int separateur = nbFormes > 0 ? 1 : 0;
        // The >= leaves a byte for the final NUL. A stem that doesn't fit is passed over, and a
        // shorter one after it may still be kept.
        if (longueur + separateur + t.longueur + ln >= kTailleBrut) continue;
        longueur += separateur + t.longueur + ln;
        derniere = ln;
        ++nbFormes;
    }
    return derniere;
}

int ConjugaisonVerbe::Compose(int codeForme, int drapeaux, int casse, char* sortie, int taille)
{
    if (sortie == nullptr || taille <= 0) return 0;
    sortie[0] = 0;
    if (codeForme < 0 || codeForme >= kNbCodesFormes) return 0;
    const TablesParadigmes* tables = TablesParadigmes::DonneInstance();
    char brut[kTailleBrut];
    int longueur = 0, nbFormes = 0;
    for (Tige& t : mesTiges) {
        const int ln = LongueurFin(t, codeForme, drapeaux, tables);
        if (ln < 0) continue;
        const char* nom = t.fins[codeForme];
        const int separateur = nbFormes > 0 ? 1 : 0;
        // After a form of 6 letters, a stem of 4 with an ending of 2 brings the length to 6 + 1 +
        // 4 + 2 = 13.
        if (longueur + separateur + t.longueur + ln >= kTailleBrut) continue;
        if (separateur) brut[longueur++] = '/';
        std::memcpy(brut + longueur, t.lettres, static_cast<std::size_t>(t.longueur));
        longueur += t.longueur;
        std::memcpy(brut + longueur, nom, static_cast<std::size_t>(ln));
        longueur += ln;
        ++nbFormes;
    }
    brut[longueur] = 0;
    const int n = std::min(longueur, taille - 1);
    ConvertisCasse(brut, sortie, n, static_cast<unsigned char>(casse));
    sortie[n] = 0;
    // The count covers the forms joined in the buffer, even when the output was cut.
    return nbFormes;
}

namespace {

// One verb of the thread's cache and what it was read from.
struct EntreeCache {
    const NiveauDeTRIE* niveau = nullptr;
    uint64_t generation = 0;
    const TablesParadigmes* tables = nullptr;
    int adresse = -1;
    int positionVerbe = -1;
    ConjugaisonVerbe conjugaison;
};

// The last verbs conjugated on the thread, replaced in turn.
constexpr std::size_t kTailleCache = 8;
struct CacheConjugaisons {
    std::array<EntreeCache, kTailleCache> entrees;
    std::size_t prochaine = 0;
};

}  // namespace

// The pointer leads into the thread's ring, and later misses refill its slot: use it at once and
// don't keep it or pass it to another thread.
ConjugaisonVerbe* ConjugaisonVerbe::DonneEnCache(const NiveauDeTRIE& niveau, int adresse, int positionVerbe)
{
    const TablesParadigmes* tables = TablesParadigmes::DonneInstance();
    if (tables == nullptr) return nullptr;
    thread_local CacheConjugaisons cache;
    const uint64_t generation = niveau.DonneGeneration();
    for (EntreeCache& e : cache.entrees) {
        if (e.niveau == &niveau && e.generation == generation && e.tables == tables && e.adresse == adresse &&
            e.positionVerbe == positionVerbe)
            return &e.conjugaison;
    }
    EntreeCache& e = cache.entrees[cache.prochaine];
    // Hits leave the order alone, so a slot is reused after 8 misses however often it was asked
    // for.
    cache.prochaine = (cache.prochaine + 1) % kTailleCache;
    e.niveau = &niveau;
    e.generation = generation;
    e.tables = tables;
    e.adresse = adresse;
    e.positionVerbe = positionVerbe;
    niveau.LisConjugaison(adresse, positionVerbe, e.conjugaison);
    return &e.conjugaison;
}
