/*
 * Opens the mapped data file, checks its header, and answers queries by decoding single entries
 * straight from the mapped bytes. LisEntete turns the section sizes into absolute start offsets
 * and prepares one descriptor per indexed, keyed or split section; queries consult the
 * descriptor's valide flag before they use its widths and counts. A query then takes monVerrou,
 * makes a cursor that ends where the section ends, finds the entry through an index, a binary
 * search or a hash table, and decodes from there. Cursor positions count from the start of the
 * file, so a new cursor must be positioned before it reads a section. A failed read ends as an
 * empty text, 0 or false.
 */
#include "dictionaries/DicoDiacro.h"

#include <mutex>

#include "base/containers/Tas.h"
#include "base/huffman/CodeHuffmanUniChaineDiacro.h"
#include "base/io/ProjectionFichier.h"
#include "base/text/Exception.h"
#include "dictionaries/CurseurOctets.h"
#include "dictionaries/HasardDicos.h"
#include "engine/framework/DossierRessourcesFramework.h"
#include "engine/lexicon/ServicesArticles.h"
#include "platform/sys/Journal.h"
#include "settings/Prefs.h"
#include "settings/PrefsEnMemoire.h"
#include "settings/_Reglages.h"

namespace {

// Guards the creation and destruction of gInstanceDiacro, not the queries, which take the
// instance's own monVerrou. A reference obtained from DonneInstance is valid only until Libere.
std::mutex gVerrouInstanceDiacro;
std::unique_ptr<DicoDiacro> gInstanceDiacro;

// Bounds the loop of DonneMotAuHasard, which could otherwise run without end if all the remarks
// were marked.
constexpr int kTiragesAuHasard = 20;

}  // namespace

// ---- Instance

DicoDiacro& DicoDiacro::DonneInstance()
{
    // Taken on each call, so that two threads asking first at the same moment cannot both create
    // the instance.
    std::lock_guard<std::mutex> verrou(gVerrouInstanceDiacro);
    if (!gInstanceDiacro) gInstanceDiacro = Cree();
    return *gInstanceDiacro;
}

// An empty folder path gives an empty file path, which the constructor leaves unopened; joining it
// anyway would look for the file at the root of the disk.
std::unique_ptr<DicoDiacro> DicoDiacro::Cree()
{
    const plat::URLFichier dossier = DonneDossierRessourcesFramework();
    const std::string& d = dossier.CheminPOSIX();
    return std::make_unique<DicoDiacro>(UniChemin((d.empty() ? std::string() : d + "/" + kNomFichier).c_str()));
}

// The instance goes first, with the code object it owns, and the shared code tree after it. The
// inner block releases the lock before the tree is freed.
void DicoDiacro::Libere()
{
    {
        std::lock_guard<std::mutex> verrou(gVerrouInstanceDiacro);
        gInstanceDiacro.reset();
    }
    CodeHuffmanUniChaineDiacro::LibereInstance();
}

// Leaves a usable object in every refusal case: monEnteteEstLu stays false and the descriptors
// that were not filled stay invalid, so that queries answer "absent" rather than fail.
DicoDiacro::DicoDiacro(const UniChemin& chemin)
    : monChemin(chemin),
      monCheminUtf8(chemin.DonneUTF8()),
      monCode(std::make_unique<CodeHuffmanUniChaineDiacro>()),
      monTas(std::make_unique<Tas>(1024, 1024))
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    if (monCheminUtf8.empty()) return;
    maProjection = bdx::ProjectionFichier::Ouvre(monCheminUtf8);
    if (!maProjection) return;  // no file: nothing to find, nothing to say
    if (!LisEntete()) {
        Refuse("the header");
        // Without the mapping, CurseurJusquA hands out empty cursors, so nothing more is read from
        // a file whose header was refused.
        maProjection.reset();
    }
}

// Defined here because the unique_ptr members point to types the header only declares; destroying
// them needs the complete types.
DicoDiacro::~DicoDiacro() = default;

// Only writes the log line. Marking the section invalid or dropping the mapping is done by the
// code around the call.
void DicoDiacro::Refuse(const char* quoi)
{
    plat::JournalF("etymologie", "%s: %s is damaged: refused", monCheminUtf8.c_str(), quoi);
}

// ---- Cursors

CurseurOctets DicoDiacro::CurseurJusquA(std::uint64_t fin) const
{
    // The cursor starts at byte 0 of the file and `fin` is an absolute end, cut to the file size:
    // with a file of 1000 bytes, 1200 gives a limit of 1000.
    if (!maProjection) return CurseurOctets(nullptr, 0);
    const std::size_t taille = maProjection->DonneTaille();
    return CurseurOctets(maProjection->DonneOctets(), fin < taille ? static_cast<std::size_t>(fin) : taille);
}

CurseurOctets DicoDiacro::CurseurSection(int section) const
{
    // The sum is made in 64 bits before CurseurJusquA bounds it. Only the end of the section is
    // set here; the caller moves the cursor to its start.
    if (section < 1 || section > kNbSections) return CurseurOctets(nullptr, 0);
    return CurseurJusquA(static_cast<std::uint64_t>(mesDebuts[section]) + mesTailles[section]);
}

// ---- Header

bool DicoDiacro::LisEntete()
{
    maTableLanguesEstChargee = maTableGuidesEstChargee = mesGroupesSontResolus = false;
    const std::size_t tailleFichier = maProjection->DonneTaille();
    // Offsets of the file are 32-bit.
    if (tailleFichier > 0xFFFFFFFFu) return false;
    // Limited by the whole file, since the extent of the header is known only once it has been
    // read.
    CurseurOctets c = CurseurJusquA(tailleFichier);
    std::uint8_t inutile = 0;
    if (!c.LisOctet(inutile)) return false;
    // Sizes only; the start offsets are worked out further down, because the first section begins
    // where this variable-length header ends.
    for (int s = 1; s <= kNbSections; ++s)
        if (!c.LisCompact32(mesTailles[s])) return false;
    // The word groups: each takes a count and at least two records of two
    // bytes.
    std::uint32_t nbGroupes = 0;
    if (!c.LisCompte(nbGroupes, 3)) return false;
    // The count has already been checked against the bytes left, so a damaged file cannot ask for
    // a huge list here. A count of 0 still passes 1 to the list.
    mesGroupes = bdx::ListeT<diacro::GroupeMots>(nbGroupes == 0 ? 1 : nbGroupes);
    for (std::uint32_t g = 0; g < nbGroupes; ++g) {
        diacro::GroupeMots groupe;
        std::uint32_t nbMembres = 0;
        // A group without members refuses the whole header. The minimum of 2 is the size of a
        // marker record, which is its flags alone.
        if (!c.LisCompte(nbMembres, 2) || nbMembres == 0) return false;
        for (std::uint32_t m = 0; m < nbMembres; ++m) {
            diacro::MotSimple membre;
            if (!LisMot(c, membre)) return false;
            groupe.membres.AjouteFin(membre);
        }
        // The record that follows the members is the group's own word, in the same format as
        // theirs.
        if (!LisMot(c, groupe.mot)) return false;
        mesGroupes.AjouteFin(groupe);
    }
    std::uint32_t nbExclus = 0;
    if (!c.LisCompte(nbExclus, 4)) return false;
    mesExclus = bdx::ListeT<std::int32_t>(nbExclus == 0 ? 1 : nbExclus);
    for (std::uint32_t i = 0; i < nbExclus; ++i) {
        std::uint32_t v = 0;
        if (!c.LisPetitBoutiste(4, v)) return false;
        // Compared as signed numbers, as EstExclu does. Equal neighbours are refused like
        // descending ones, so the list is strictly ascending.
        const auto mot = static_cast<std::int32_t>(v);
        // Ascending, or the binary search misses words.
        if (i > 0 && mot <= mesExclus[i - 1]) return false;
        mesExclus.AjouteFin(mot);
    }
    // The sections follow one another up to the end of the file at most.
    std::uint64_t debut = static_cast<std::uint64_t>(c.DonnePosition());
    // The running offset has 64 bits, so the sum cannot wrap before it is compared with the file
    // size. If the header ends at 500 and the first sizes are 100 and 40, the sections start at
    // 500 and 600, and the third at 640. Once this loop passes, the start plus the size of a
    // section fits 32 bits, which the 32-bit sums below rely on.
    for (int s = 1; s <= kNbSections; ++s) {
        if (debut + mesTailles[s] > tailleFichier) return false;
        mesDebuts[s] = static_cast<std::uint32_t>(debut);
        debut += mesTailles[s];
    }
    // One extra slot holds the end of the last section.
    mesDebuts[kNbSections + 1] = static_cast<std::uint32_t>(debut);
    // The section headers: a section that does not hold is refused alone.
    static const char* const kNoms[] = {"",
                                        "section 1 (word forms)",
                                        "section 2 (complements)",
                                        "section 3 (sense names)",
                                        "section 4 (languages)",
                                        "section 5 (language names)",
                                        "section 6 (inflections)",
                                        "section 7 (inflections)"};
    // Slot 0 stays unused, so that the section number is the array index. A refusal here leaves
    // the other sections usable.
    for (int s = 1; s <= 7; ++s) {
        mesIndexees[s] = SectionIndexee{};
        mesIndexees[s].debut = mesDebuts[s];
        mesIndexees[s].taille = mesTailles[s];
        if (!LisEnteteIndexee(mesIndexees[s], mesDebuts[s] + mesTailles[s])) Refuse(kNoms[s]);
    }
    maRemarques = SectionCles{mesDebuts[kRemarques], mesTailles[kRemarques]};
    if (!LisEnteteCles(maRemarques)) Refuse("section 8 (remarks)");
    mesRenvois = SectionCles{mesDebuts[kRenvois], mesTailles[kRenvois]};
    if (!LisEnteteCles(mesRenvois)) Refuse("section 9 (references)");
    static const char* const kNomsScindees[] = {"sections 12 and 15", "sections 13 and 16 (sources)",
                                                "sections 14 and 17 (etymology words)"};
    // Pairs index section 12 + k with data section 15 + k: k = 1 joins 13 and 16. Only the index
    // part has a header to check; offsets into the data part are checked at each read by
    // PositionneDansSection.
    for (int k = 0; k < 3; ++k) {
        SectionScindee& s = mesScindees[k];
        s = SectionScindee{};
        s.index.debut = mesDebuts[12 + k];
        s.index.taille = mesTailles[12 + k];
        s.debutDonnees = mesDebuts[15 + k];
        s.tailleDonnees = mesTailles[15 + k];
        if (!LisEnteteIndexee(s.index, mesDebuts[12 + k] + mesTailles[12 + k])) Refuse(kNomsScindees[k]);
    }
    // Set last, since the loaders of the hash tables take it as proof that the offsets and sizes
    // are complete.
    monEnteteEstLu = true;
    return true;
}

// Reads the entry count, then the width byte, and keeps the position reached as the start of the
// index. An empty section answers true but stays invalid: it finds nothing and logs nothing.
bool DicoDiacro::LisEnteteIndexee(SectionIndexee& s, std::uint32_t limite)
{
    s.valide = false;
    if (s.taille == 0) return true;  // an empty section holds no entry
    CurseurOctets c = CurseurJusquA(limite);
    c.Positionne(s.debut);
    std::uint32_t n = 0;
    if (!c.LisCompact32(n) || !c.LisOctet(s.largeur) || s.largeur < 1 || s.largeur > 4) return false;
    // The whole index must fit: 300 entries of width 2 need 600 bytes before the limit. The 64-bit
    // product cannot wrap.
    if (static_cast<std::uint64_t>(n) * s.largeur > c.DonneReste()) return false;
    s.nombre = n;
    s.debutIndex = static_cast<std::uint32_t>(c.DonnePosition());
    s.valide = true;
    return true;
}

// Same scheme as LisEnteteIndexee, with one width for the key and one for the offset: 100 pairs of
// widths 3 and 2 need 500 bytes.
bool DicoDiacro::LisEnteteCles(SectionCles& s)
{
    s.valide = false;
    if (s.taille == 0) return true;
    CurseurOctets c = CurseurJusquA(static_cast<std::uint64_t>(s.debut) + s.taille);
    c.Positionne(s.debut);
    std::uint32_t n = 0;
    if (!c.LisCompact32(n) || !c.LisOctet(s.largeurCle) || !c.LisOctet(s.largeurValeur)) return false;
    if (s.largeurCle < 1 || s.largeurCle > 4 || s.largeurValeur < 1 || s.largeurValeur > 4) return false;
    if (static_cast<std::uint64_t>(n) * (s.largeurCle + s.largeurValeur) > c.DonneReste()) return false;
    s.nombre = n;
    s.debutIndex = static_cast<std::uint32_t>(c.DonnePosition());
    s.valide = true;
    return true;
}

// ---- Primitive reads

bool DicoDiacro::PositionneIndexee(int section, std::uint32_t n, CurseurOctets& c) const
{
    if (section < 1 || section > 7) return false;
    // Offsets count from the end of the index, not from the start of the section. With debutIndex
    // 1000, width 2 and 50 entries, the offset of entry 3 is read at 1006; if it is 40, the data
    // is at 1000 + 100 + 40 = 1140.
    const SectionIndexee& s = mesIndexees[section];
    if (!s.valide || n >= s.nombre) return false;
    c = CurseurSection(section);
    c.Positionne(s.debutIndex + static_cast<std::uint64_t>(s.largeur) * n);
    std::uint32_t decalage = 0;
    if (!c.LisPetitBoutiste(s.largeur, decalage)) return false;
    const std::uint64_t debut = s.debutIndex + static_cast<std::uint64_t>(s.largeur) * s.nombre + decalage;
    // An offset that leads to the section's end or beyond makes the entry absent, so the cursor is
    // never left with nothing to read.
    if (debut >= c.DonneLimite()) return false;
    c.Positionne(static_cast<unsigned long>(debut));
    return !c.EstEnEchec();
}

// Takes no lock itself; DonneChaine and DonneNomLangue hold monVerrou around it. With `nettoie`
// false the decoded text comes back as stored.
UniChaine DicoDiacro::TexteIndexe(int section, std::uint32_t n, bool nettoie)
{
    UniChaine texte;
    CurseurOctets c(nullptr, 0);
    if (!PositionneIndexee(section, n, c)) return texte;
    // LisTexte appends as it decodes, so a new empty text is returned rather than a possibly
    // partial one.
    if (!c.LisTexte(*monCode, texte)) return UniChaine();
    if (!nettoie) return texte;
    // A brace group is a note of the data's authors: it goes, with the
    // blanks it leaves.
    int ouvre = 0, ferme = 0;
    if (texte.Contient(u'{', &ouvre) && texte.Contient(u'}', &ferme, ouvre)) {
        // The second argument is a length that counts both braces: in "abc {note} def" they are at
        // 4 and 9, and 6 characters go.
        texte.EnleveIntervalle(static_cast<unsigned>(ouvre), static_cast<unsigned>(ferme - ouvre + 1));
        texte.ConsolideBlancs();
    }
    // So does a trailing reference tag "[x]", unless it is the whole text.
    const int l = texte.Longueur();
    // Compares fixed places from the end: "latin[a]" has 8 units, with the brackets at 5 and 7,
    // and becomes "latin". The test l > 3 keeps a text that is just "[a]".
    if (l > 3 && texte[static_cast<unsigned>(l - 3)] == u'[' && texte[static_cast<unsigned>(l - 1)] == u']')
        texte.EnleveFin(3);
    return texte;
}

// The mutex is recursive, so a thread that already holds it for a larger query can call this.
UniChaine DicoDiacro::DonneChaine(int section, std::uint32_t n)
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    return TexteIndexe(section, n, true);
}

// Binary search made directly on the bytes of the section, over the half-open range from `bas` to
// `haut`. The caller must pass a cursor limited to the same section, since only its position is
// changed here, and the keys must ascend as signed numbers.
bool DicoDiacro::ChercheCle(std::int32_t cle, const SectionCles& s, CurseurOctets& c) const
{
    if (!s.valide || s.nombre == 0) return false;
    const unsigned largeur = s.largeurCle + s.largeurValeur;
    std::uint32_t bas = 0, haut = s.nombre;
    while (bas < haut) {
        const std::uint32_t milieu = bas + (haut - bas) / 2;
        // Pairs have a fixed size, so the middle one is reached by a product. For keys 10, 20, 30,
        // 40 and a search for 40, pair 2 holds 30, `bas` becomes 3, and pair 3 matches.
        c.Positionne(s.debutIndex + static_cast<std::uint64_t>(largeur) * milieu);
        std::uint32_t brute = 0;
        if (!c.LisPetitBoutiste(s.largeurCle, brute)) return false;
        // Keys narrower than 4 bytes are positive numbers.
        const auto lue = static_cast<std::int32_t>(brute);
        if (lue < cle) {
            bas = milieu + 1;
        } else if (cle < lue) {
            haut = milieu;
        } else {
            // The cursor stands just after the key, so the next read gives its offset. It counts
            // from the end of the pairs: with debutIndex 100, four pairs of 4 bytes and an offset
            // of 7, the data starts at 123.
            std::uint32_t decalage = 0;
            if (!c.LisPetitBoutiste(s.largeurValeur, decalage)) return false;
            const std::uint64_t debut = s.debutIndex + static_cast<std::uint64_t>(largeur) * s.nombre + decalage;
            if (debut >= c.DonneLimite()) return false;
            c.Positionne(static_cast<unsigned long>(debut));
            return !c.EstEnEchec();
        }
    }
    return false;
}

// The answer 0 alone does not tell a failure; the caller must test the cursor's failure flag.
std::int32_t DicoDiacro::DonneCleAuHasard(const SectionCles& s, CurseurOctets& c) const
{
    if (!s.valide || s.nombre == 0) {
        c.Echoue();
        return 0;
    }
    // The test above keeps the divisor from being 0.
    const std::uint32_t i = HasardDicos::Tire() % s.nombre;
    const unsigned largeur = s.largeurCle + s.largeurValeur;
    c.Positionne(s.debutIndex + static_cast<std::uint64_t>(largeur) * i);
    std::uint32_t cle = 0, decalage = 0;
    if (!c.LisPetitBoutiste(s.largeurCle, cle) || !c.LisPetitBoutiste(s.largeurValeur, decalage)) return 0;
    const std::uint64_t debut = s.debutIndex + static_cast<std::uint64_t>(largeur) * s.nombre + decalage;
    if (debut >= c.DonneLimite()) {
        // Set by hand because no read has failed at this point; without it the caller would take
        // the 0 for a drawn key.
        c.Echoue();
        return 0;
    }
    c.Positionne(static_cast<unsigned long>(debut));
    return static_cast<std::int32_t>(cle);
}

// Uses two cursors, one bounded by the index part and one by the data part. Here the offset counts
// from the start of the data section: with debutDonnees 5000 and tailleDonnees 200, offset 60
// leads to 5060 and offset 200 is refused.
bool DicoDiacro::PositionneDansSection(const SectionScindee& s, std::uint32_t n, CurseurOctets& c) const
{
    if (!s.index.valide || n >= s.index.nombre) return false;
    CurseurOctets index = CurseurJusquA(static_cast<std::uint64_t>(s.index.debut) + s.index.taille);
    index.Positionne(s.index.debutIndex + static_cast<std::uint64_t>(s.index.largeur) * n);
    std::uint32_t decalage = 0;
    if (!index.LisPetitBoutiste(s.index.largeur, decalage) || decalage >= s.tailleDonnees) return false;
    c = CurseurJusquA(static_cast<std::uint64_t>(s.debutDonnees) + s.tailleDonnees);
    c.Positionne(s.debutDonnees + decalage);
    return !c.EstEnEchec();
}

// Relies on the strict order that LisEntete enforces. An empty list gives an empty range and
// answers false.
bool DicoDiacro::EstExclu(std::int32_t mot) const
{
    std::uint32_t bas = 0, haut = static_cast<std::uint32_t>(mesExclus.DonneTaille());
    while (bas < haut) {
        const std::uint32_t milieu = bas + (haut - bas) / 2;
        const std::int32_t v = mesExclus[milieu];
        if (v < mot)
            bas = milieu + 1;
        else if (mot < v)
            haut = milieu;
        else
            return true;
    }
    return false;
}

// Decodes a record whose length depends on its flags, so the optional fields must be read in
// exactly this order. With only kComplement and kCleOrdre set, it holds the flags, the word
// number, the complement index and the order byte. Fields whose flag is clear are not written, so
// the caller passes a fresh MotSimple.
bool DicoDiacro::LisMot(CurseurOctets& c, diacro::MotSimple& mot) const
{
    using diacro::MotSimple;
    std::uint32_t drapeaux = 0;
    if (!c.LisPetitBoutiste(2, drapeaux)) return false;
    mot.drapeaux = static_cast<std::uint16_t>(drapeaux);
    // A marker ends after its two flag bytes; reading on would take the next record's bytes for a
    // word number.
    if (mot.EstMarqueur()) return true;
    std::uint32_t v = 0;
    if (!c.LisCompact32(v)) return false;
    mot.noMot = static_cast<std::int32_t>(v);
    if ((mot.drapeaux & MotSimple::kComplement) != 0) {
        if (!c.LisCompact32(v)) return false;
        mot.indexComplement = static_cast<std::int32_t>(v);
    }
    if ((mot.drapeaux & MotSimple::kFlexions) != 0) {
        if (!c.LisCompact32(v)) return false;
        mot.indexFlexion1 = static_cast<std::int32_t>(v);
        if (!c.LisCompact32(v)) return false;
        mot.indexFlexion2 = static_cast<std::int32_t>(v);
    }
    if ((mot.drapeaux & MotSimple::kIntervalles) != 0) {
        std::uint32_t n = 0;
        // An interval takes two bytes, so with 9 bytes left a count of 5 fails before the list is
        // allocated.
        if (!c.LisCompte(n, 2)) return false;
        mot.intervalles = bdx::ListeT<diacro::Intervalle>(n == 0 ? 1 : n);
        for (std::uint32_t i = 0; i < n; ++i) {
            diacro::Intervalle intervalle;
            if (!c.LisOctet(intervalle.debut) || !c.LisOctet(intervalle.fin)) return false;
            mot.intervalles.AjouteFin(intervalle);
        }
    }
    if ((mot.drapeaux & MotSimple::kCleOrdre) != 0 && !c.LisOctet(mot.cleOrdre)) return false;
    return true;
}

// ---- Names and origins

const char* DicoDiacro::DonneNomOrigine(std::uint8_t origine)
{
    // The codes are matched as whole values, not as bits: 3 gives the empty string, not two names.
    // The result is never null and, being a literal, is not to be freed.
    switch (origine) {
        case 1: return "Fonds primitif";
        case 2: return "Emprunts";
        case 4: return "Créations";
        default: return "";
    }
}

// Takes the same codes as DonneNomOrigine; a code added to one switch needs its case in the other.
const char* DicoDiacro::DonneParticipeOrigine(std::uint8_t origine)
{
    switch (origine) {
        case 1: return "hérité";
        case 2: return "emprunté";
        case 4: return "créé";
        default: return "";
    }
}

UniChaine DicoDiacro::DonneNomLangue(std::uint8_t langue)
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    return TexteIndexe(kNomsLangues, langue, true);
}

// ---- Hash tables

namespace {

// Checks the header of a hash-table section before the table's own reader
// takes it: slots must exist, hold the elements, and fit in the bytes left
// (each slot takes one byte at least).
template <class Table>
bool ChargeTable(CurseurOctets& c, Table& table, std::string& raison)
{
    // Kept because reading the header for the checks moves the cursor, and table.Lis must start
    // again from the same place.
    const long debut = c.DonnePosition();
    std::uint64_t nbCases = 0, nbElements = 0;
    float facteur = 0;
    // TableNonValide, thrown for a malformed table, becomes a reason and false here, so the
    // loaders can refuse the section and the query goes on without it.
    try {
        Table::LisEntete(c, nbCases, nbElements, facteur);
        if (nbCases == 0) {
            raison = "a table without slots";
            return false;
        }
        if (nbElements > nbCases) {
            raison = "more elements than slots";
            return false;
        }
        // Each slot takes a byte of the file, and a table is never sparser
        // than its smallest load factor (0.05) makes it: a slot count beyond
        // either would allocate for slots the file does not hold.
        if (nbElements > 0 && (nbCases > c.DonneReste() || nbCases > 20 * nbElements + 113)) {
            // With 10 elements, up to 20 * 10 + 113 = 313 slots pass if the bytes left allow them;
            // 314 are refused.
            raison = "more slots than its bytes or elements hold";
            return false;
        }
        c.Positionne(static_cast<unsigned long>(debut));
        table.Lis(c);
    } catch (const bdx::exceptions::TableNonValide& e) {
        const UniChaine message = e.MessageComplet();
        raison = std::string("an invalid table (") + message.PreteCString(UniChaine::kCodageUTF8) + ")";
        return false;
    }
    // A read past the limit gives 0 and sets a flag instead of throwing, so a truncated table may
    // show only here.
    if (c.EstEnEchec()) {
        raison = "a table cut short";
        return false;
    }
    table.Fixe();
    return true;
}

}  // namespace

// Two flags remember the outcome: a loaded table is not read again, and a refused one is neither
// retried nor logged again. Both are changed without a lock here, so the caller must hold
// monVerrou, as DonneLanguesMot does.
bool DicoDiacro::ChargeTableLangues()
{
    if (maTableLanguesEstChargee) return true;
    if (maTableLanguesEstRefusee || !monEnteteEstLu) return false;
    CurseurOctets c = CurseurSection(kLanguesMots);
    // CurseurSection sets only the end; without this move the table would be read from the first
    // byte of the file.
    c.Positionne(mesDebuts[kLanguesMots]);
    std::string raison;
    // An empty section is refused too, but silently, as it is not damage.
    if (mesTailles[kLanguesMots] == 0 || !ChargeTable(c, maTableLangues, raison)) {
        maTableLanguesEstRefusee = true;
        if (mesTailles[kLanguesMots] != 0)
            plat::JournalF("etymologie", "%s: section 10 (word languages) holds %s: refused", monCheminUtf8.c_str(),
                           raison.c_str());
        return false;
    }
    maTableLanguesEstChargee = true;
    return true;
}

// Works like ChargeTableLangues with flags of its own, so that the refusal of one table leaves the
// other in use.
bool DicoDiacro::ChargeTableGuides()
{
    if (maTableGuidesEstChargee) return true;
    if (maTableGuidesEstRefusee || !monEnteteEstLu) return false;
    CurseurOctets c = CurseurSection(kGuidesLangues);
    c.Positionne(mesDebuts[kGuidesLangues]);
    std::string raison;
    if (mesTailles[kGuidesLangues] == 0 || !ChargeTable(c, maTableGuides, raison)) {
        maTableGuidesEstRefusee = true;
        if (mesTailles[kGuidesLangues] != 0)
            plat::JournalF("etymologie", "%s: section 11 (language guides) holds %s: refused", monCheminUtf8.c_str(),
                           raison.c_str());
        return false;
    }
    maTableGuidesEstChargee = true;
    return true;
}

bool DicoDiacro::DonneLanguesMot(std::int32_t mot, bdx::ListeT<diacro::InfoLangueIndex>& langues)
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    if (EstExclu(mot) || !ChargeTableLangues()) return false;
    // Found entries go through a local list and are then added to what `langues` already holds;
    // when the answer is false, the caller's list is unchanged.
    bdx::ListeT<diacro::InfoLangueIndex> trouvees;
    if (!maTableLangues.Contient(mot, &trouvees)) return false;
    diacro::AjouteTous(langues, trouvees);
    return true;
}

std::uint16_t DicoDiacro::DonneIndexGuideLangue(std::uint8_t langue)
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    // Stays 0 when the table is refused or lacks the language, and rule 0 is then what the guides
    // are asked for.
    std::uint32_t code = 0;
    if (ChargeTableGuides()) maTableGuides.Contient(langue, &code);
    ServicesGuides* guides = DonneServicesGuides();
    if (guides == nullptr) return 0xFFFF;
    // Only the low 16 bits name the rule: 0x00020005 asks for rule 5. A negative index, or one too
    // large for the return type, becomes 0xFFFF rather than being truncated.
    const int index = guides->DonneIndexGuidePourRegle(static_cast<int>(code & 0xFFFF));
    return index < 0 || index > 0xFFFF ? 0xFFFF : static_cast<std::uint16_t>(index);
}

// ---- Remarks and references

std::int32_t DicoDiacro::DonneMotAuHasard()
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    if (!maRemarques.valide || maRemarques.nombre == 0) return 0;
    for (int i = 0; i < kTiragesAuHasard; ++i) {
        // A new cursor for each draw, because the failure flag stays set and one bad entry would
        // spoil the draws that follow.
        CurseurOctets c = CurseurSection(kRemarques);
        const std::int32_t cle = DonneCleAuHasard(maRemarques, c);
        std::uint8_t marque = 0;
        // An unreadable entry uses up a draw just as a marked one does.
        if (c.EstEnEchec() || !c.LisOctet(marque)) continue;
        if (marque != 1) return cle;
    }
    return 0;
}

std::uint8_t DicoDiacro::DonneNbEtymologies(std::int32_t mot)
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    if (EstExclu(mot)) return 0;
    CurseurOctets c = CurseurSection(kRenvois);
    std::uint8_t nombre = 0;
    // Only the first byte of the entry is read, so the count is what the file announces, not the
    // number of references that decode.
    if (!ChercheCle(mot, mesRenvois, c) || !c.LisOctet(nombre)) return 0;
    return nombre;
}

// The entry holds a mark byte, a count, then that many coded texts. They are gathered in a local
// list, so a text that fails halfway leaves `remarque` as the caller gave it.
bool DicoDiacro::DonneRemarque(std::int32_t mot, diacro::RemarqueEtymologique& remarque)
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    if (EstExclu(mot)) return false;
    CurseurOctets c = CurseurSection(kRemarques);
    if (!ChercheCle(mot, maRemarques, c)) return false;
    std::uint8_t marque = 0;
    std::uint32_t nombre = 0;
    if (!c.LisOctet(marque) || !c.LisCompte(nombre)) return false;
    bdx::ListeT<UniChaine> textes(nombre == 0 ? 1 : nombre);
    for (std::uint32_t i = 0; i < nombre; ++i) {
        UniChaine t;
        if (!c.LisTexte(*monCode, t)) return false;
        textes.AjouteFin(t);
    }
    remarque.marque = marque == 1;
    // Adds to the texts already in `remarque`, so a reused object keeps its earlier ones.
    diacro::AjouteTous(remarque.textes, textes);
    return true;
}

bool DicoDiacro::RectifieePreferee() const
{
    // An imposed value wins over the settings; among values from 0 up, only 1 means rectified.
    // Otherwise the settings are copied anew at each call, so a change counts from the next one.
    if (maRectifieeImposee >= 0) return maRectifieeImposee == 1;
    _Reglages reglages;
    DonnePrefsEnVigueur().CopieReglages(reglages);
    return reglages.rectification.PrefereRectifiee();
}
