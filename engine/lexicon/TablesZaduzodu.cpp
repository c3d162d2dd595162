/*
 * Writes the lexicon's companion tables as one big-endian byte run closed by a CRC-32, and reads
 * them back with strict checks. Lis verifies the closing CRC first, then takes the fields in the
 * order in which Ecris put them, so the two functions must change together, along with kVersion.
 * Once the fields are read, Lis compares them with one another and calls IndexePositions, whose
 * hash DonneNoLexie probes. The remaining methods are bounded lookups where lexeme numbers start
 * at 1 and 0 stands for none.
 */
#include "engine/lexicon/TablesZaduzodu.h"

#include <algorithm>

#include "engine/lexicon/EncodeurCodeHuff.h"

namespace {

constexpr uint32_t kMagie = 0x5A544142;  // "ZTAB"
constexpr uint32_t kVersion = 2;

// The CRC-32 (reflected, polynomial 0xEDB88320) by eight bytes at once: the
// table of row 0 is the byte's, row k that of the byte followed by k zero
// bytes. The check program sums both lexicon files at every start (about
// 3 MB): a byte at a time cost 19 M instructions.
struct TableCrc {
    uint32_t v[8][256];
    constexpr TableCrc() : v()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            v[0][i] = c;
        }
        // Row k is computed from row k - 1 by running one more zero byte through row 0, so the
        // rows must be filled in ascending order, after row 0 is complete.
        for (int k = 1; k < 8; ++k)
            for (uint32_t i = 0; i < 256; ++i) v[k][i] = v[0][v[k - 1][i] & 0xFF] ^ (v[k - 1][i] >> 8);
    }
};
constexpr TableCrc kTableCrc;

void Mets32(std::vector<uint8_t>& o, uint32_t v)
{
    o.push_back(static_cast<uint8_t>(v >> 24));
    o.push_back(static_cast<uint8_t>(v >> 16));
    o.push_back(static_cast<uint8_t>(v >> 8));
    o.push_back(static_cast<uint8_t>(v));
}

void Mets16(std::vector<uint8_t>& o, uint16_t v)
{
    o.push_back(static_cast<uint8_t>(v >> 8));
    o.push_back(static_cast<uint8_t>(v));
}

// Bounded big-endian reader: every read past the end fails and leaves the
// reader failed.
class Lecteur {
public:
    Lecteur(const uint8_t* o, std::size_t n) : mesOctets(o), maTaille(n) {}
    bool Lis32(uint32_t& v)
    {
        // The position stays at or below the size, so the unsigned subtraction does not wrap; with
        // 3 bytes left, 3 < 4 fails.
        if (maTaille - maPosition < 4 || maPosition > maTaille) return Echoue();
        const uint8_t* p = mesOctets + maPosition;
        v = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
        maPosition += 4;
        return true;
    }
    bool Lis16(uint16_t& v)
    {
        if (maTaille - maPosition < 2) return Echoue();
        const uint8_t* p = mesOctets + maPosition;
        v = static_cast<uint16_t>((p[0] << 8) | p[1]);
        maPosition += 2;
        return true;
    }
    // A count of items of a given width that must lie inside the rest.
    bool LisCompte(uint32_t& n, std::size_t largeur)
    {
        if (!Lis32(n)) return false;
        // Dividing the rest avoids the overflow a product n * largeur could have: with 10 bytes
        // left and a width of 4, a count of 2 passes and 3 fails. The check comes before callers
        // resize, so a corrupt count cannot ask for more items than the bytes hold.
        if (n > (maTaille - maPosition) / largeur) return Echoue();
        return true;
    }
    bool LisOctets(std::vector<uint8_t>& v, uint32_t n)
    {
        if (n > maTaille - maPosition) return Echoue();
        v.assign(mesOctets + maPosition, mesOctets + maPosition + n);
        maPosition += n;
        return true;
    }
    std::size_t DonnePosition() const { return maPosition; }

private:
    bool Echoue()
    {
        // Jumping to the end makes the later fixed-width reads fail too, so a caller may test a
        // chain of reads once.
        maPosition = maTaille;
        return false;
    }
    const uint8_t* mesOctets;
    std::size_t maTaille;
    std::size_t maPosition = 0;
};

bool LisTable32(Lecteur& l, std::vector<uint32_t>& v)
{
    uint32_t n;
    if (!l.LisCompte(n, 4)) return false;
    v.resize(n);
    // The results need no test: LisCompte has already established that n times 4 bytes remain.
    for (uint32_t& x : v) l.Lis32(x);
    return true;
}

bool LisTable16(Lecteur& l, std::vector<uint16_t>& v)
{
    uint32_t n;
    if (!l.LisCompte(n, 2)) return false;
    v.resize(n);
    for (uint16_t& x : v) l.Lis16(x);
    return true;
}

}  // namespace

uint32_t Crc32(const void* octets, std::size_t taille, uint32_t crc)
{
    const uint8_t* p = static_cast<const uint8_t*>(octets);
    const auto& t = kTableCrc.v;
    // The complement here and on return lets calls chain: passing the CRC of a first block as crc
    // while summing a second gives the CRC of the two joined. The default 0 starts the register at
    // all ones.
    crc = ~crc;
    for (; taille >= 8; taille -= 8, p += 8) {
        // Little-endian words assembled from bytes: the same on every host.
        const uint32_t a = crc ^ (uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
        // The first byte still has seven bytes behind it, hence row 7, and the eighth has none,
        // hence row 0. The running CRC mixes into the first four bytes alone, which is why p[4] to
        // p[7] index their rows directly.
        crc = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^ t[3][p[4]] ^
              t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    // The 0 to 7 bytes left over go one at a time through row 0.
    for (; taille > 0; --taille, ++p) crc = t[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::vector<uint8_t> TablesZaduzodu::Ecris() const
{
    std::vector<uint8_t> o;
    Mets32(o, kMagie);
    Mets32(o, kVersion);
    Mets32(o, maTailleNiveau2);
    Mets32(o, maTailleTrie);
    Mets32(o, monCrcLexique);
    // The number of descriptions is fixed by the array type, so just the length of each one is
    // written.
    for (const auto& d : mesDescriptions) {
        Mets32(o, static_cast<uint32_t>(d.size()));
        for (uint16_t x : d) Mets16(o, x);
    }
    for (const auto* t : {&maTableFlexion1, &maTableFlexion2}) {
        Mets32(o, static_cast<uint32_t>(t->size()));
        for (uint32_t x : *t) Mets32(o, x);
    }
    Mets32(o, static_cast<uint32_t>(mesParadigmes.size()));
    o.insert(o.end(), mesParadigmes.begin(), mesParadigmes.end());
    Mets32(o, maRacine);
    Mets32(o, static_cast<uint32_t>(mesPositionsLexies.size()));
    for (uint32_t x : mesPositionsLexies) Mets32(o, x);
    Mets32(o, static_cast<uint32_t>(mesLexiesConnues.size()));
    for (uint32_t x : mesLexiesConnues) Mets32(o, x);
    Mets32(o, static_cast<uint32_t>(mesClasses.size()));
    o.insert(o.end(), mesClasses.begin(), mesClasses.end());
    Mets32(o, static_cast<uint32_t>(mesCodesLettre.size()));
    o.insert(o.end(), mesCodesLettre.begin(), mesCodesLettre.end());
    Mets32(o, static_cast<uint32_t>(mesCategoriesPersonnelles.size()));
    for (uint16_t x : mesCategoriesPersonnelles) Mets16(o, x);
    // The sum is computed before Mets32 appends it, so it covers the bytes before it and not
    // itself.
    Mets32(o, Crc32(o.data(), o.size()));
    return o;
}

std::unique_ptr<TablesZaduzodu> TablesZaduzodu::Lis(const uint8_t* octets, std::size_t taille, std::string* raison)
{
    // The reason is optional. The returned null converts to an empty unique_ptr, and the
    // half-filled tables are released with t.
    auto echec = [raison](const char* r) {
        if (raison != nullptr) *raison = r;
        return nullptr;
    };
    if (octets == nullptr || taille < 4) return echec("fichier tronqué");
    uint32_t crcFinal = (uint32_t{octets[taille - 4]} << 24) | (uint32_t{octets[taille - 3]} << 16) |
                        (uint32_t{octets[taille - 2]} << 8) | octets[taille - 1];
    if (Crc32(octets, taille - 4) != crcFinal) return echec("somme de contrôle des tables");
    // The reader stops short of the closing CRC, so no count or field can reach into those four
    // bytes.
    Lecteur l(octets, taille - 4);
    auto t = std::make_unique<TablesZaduzodu>();
    uint32_t magie = 0, version = 0;
    if (!l.Lis32(magie) || magie != kMagie || !l.Lis32(version) || version != kVersion) {
        return echec("format ou version des tables");
    }
    if (!l.Lis32(t->maTailleNiveau2) || !l.Lis32(t->maTailleTrie) || !l.Lis32(t->monCrcLexique)) {
        return echec("fichier tronqué");
    }
    for (auto& d : t->mesDescriptions) {
        if (!LisTable16(l, d)) return echec("fichier tronqué");
        // The description must form a tree whose node count matches: the
        // encoder checks it (an encoder left empty is a broken tree).
        if (d.size() < 2) return echec("description de décodeur");
        // Word 1 holds the number of symbols minus 1. A binary tree of n symbols has n - 1 inner
        // nodes of two words each, so 3 symbols take 2 + 2 * 2 = 6 words. The length is settled
        // before the encoder is built, because the encoder receives a bare pointer and no size.
        const std::size_t nbSymboles = std::size_t{d[1]} + 1;
        if (d.size() != 2 + 2 * (nbSymboles - 1) && !(nbSymboles == 1 && d.size() == 2)) {
            return echec("description de décodeur");
        }
        if (EncodeurCodeHuff(d.data()).DonneNbSymboles() != static_cast<int>(nbSymboles)) {
            return echec("description de décodeur");
        }
    }
    if (!LisTable32(l, t->maTableFlexion1) || !LisTable32(l, t->maTableFlexion2)) {
        return echec("fichier tronqué");
    }
    uint32_t n = 0;
    if (!l.LisCompte(n, 1) || !l.LisOctets(t->mesParadigmes, n)) return echec("fichier tronqué");
    if (!l.Lis32(t->maRacine)) return echec("fichier tronqué");
    if (!LisTable32(l, t->mesPositionsLexies) || !LisTable32(l, t->mesLexiesConnues)) {
        return echec("fichier tronqué");
    }
    if (!l.LisCompte(n, 1) || !l.LisOctets(t->mesClasses, n)) return echec("fichier tronqué");
    if (!l.LisCompte(n, 1) || !l.LisOctets(t->mesCodesLettre, n)) return echec("fichier tronqué");
    if (!LisTable16(l, t->mesCategoriesPersonnelles)) return echec("fichier tronqué");
    // The fields must use up the run exactly; a remainder means that the layout is not the one
    // read here.
    if (l.DonnePosition() != taille - 4) return echec("octets en trop");
    // Widened before the product: a trie of 2^29 bytes or more would overflow 32 bits once counted
    // in bits.
    const uint64_t bitsTrie = uint64_t{t->maTailleTrie} * 8;
    // The root must lie inside the trie, on a byte boundary and not at 0. A trie of 100 bytes has
    // 800 bits, so 792 is the last root accepted.
    if (t->maRacine == 0 || t->maRacine >= bitsTrie || (t->maRacine & 7) != 0) {
        return echec("position de la racine");
    }
    for (std::size_t i = 0; i < t->mesPositionsLexies.size(); ++i) {
        // Equal neighbours are refused as well as descending ones: a position must lead to a
        // single lexeme number, and the bisection needs the order.
        if (t->mesPositionsLexies[i] >= bitsTrie ||
            (i > 0 && t->mesPositionsLexies[i] <= t->mesPositionsLexies[i - 1])) {
            return echec("positions des lexies");
        }
    }
    if (t->mesLexiesConnues.size() != kNbLexiesConnues) return echec("table des lexies connues");
    if (!t->mesClasses.empty() &&
        (t->mesClasses.size() != t->mesPositionsLexies.size() + 1 || t->mesClasses[0] != 0 ||
         std::any_of(t->mesClasses.begin(), t->mesClasses.end(), [](uint8_t c) { return c > kClasseMax; }))) {
        return echec("table des classes des lexies");
    }
    t->IndexePositions();
    return t;
}

namespace {

std::size_t CasePosition(uint32_t position, std::size_t masque)
{
    // Takes the product's bits from 32 up, since its low bits depend on the position's low bits
    // alone and would pile up positions that share them. masque must be a power of two minus 1.
    return static_cast<std::size_t>((uint64_t{position} * 0x9E3779B97F4A7C15ull) >> 32) & masque;
}

}  // namespace

void TablesZaduzodu::IndexePositions()
{
    // The size is the smallest power of two, from 16 up, that is at least twice the number of
    // entries: 8 entries take 16 slots, 9 take 32. At least half the slots stay empty, which is
    // what ends the probing.
    std::size_t taille = 16;
    while (taille < mesPositionsLexies.size() * 2) taille *= 2;
    monIndexPositions.assign(taille, 0);
    const std::size_t masque = taille - 1;
    for (std::size_t i = 0; i < mesPositionsLexies.size(); ++i) {
        std::size_t k = CasePosition(mesPositionsLexies[i], masque);
        while ((monIndexPositions[k] & 0xFFFFFFFFu) != 0) k = (k + 1) & masque;
        // The low half is i + 1 and so not 0, which marks the slot as taken even for position 0.
        // Position 0x120 at i = 4 is stored as 0x0000012000000005.
        monIndexPositions[k] = uint64_t{mesPositionsLexies[i]} << 32 | static_cast<uint32_t>(i + 1);
    }
}

int32_t TablesZaduzodu::DonneNoLexie(uint32_t position) const
{
    // Once built, the hash answers alone, so a change to mesPositionsLexies calls for
    // IndexePositions again; otherwise the old numbers come back.
    if (!monIndexPositions.empty()) {
        const std::size_t masque = monIndexPositions.size() - 1;
        // Follows the same slot sequence as the insertion; reaching an empty slot proves that the
        // position was not stored.
        for (std::size_t k = CasePosition(position, masque);; k = (k + 1) & masque) {
            const uint64_t v = monIndexPositions[k];
            if ((v & 0xFFFFFFFFu) == 0) return 0;
            if (v >> 32 == position) return static_cast<int32_t>(v & 0xFFFFFFFFu);
        }
    }
    auto it = std::lower_bound(mesPositionsLexies.begin(), mesPositionsLexies.end(), position);
    if (it == mesPositionsLexies.end() || *it != position) return 0;
    return static_cast<int32_t>(it - mesPositionsLexies.begin()) + 1;
}

uint32_t TablesZaduzodu::DonnePositionLexie(int32_t noLexie) const
{
    if (noLexie <= 0 || static_cast<std::size_t>(noLexie) > mesPositionsLexies.size()) return 0;
    return mesPositionsLexies[static_cast<std::size_t>(noLexie) - 1];
}

uint16_t TablesZaduzodu::DonneCodeLettre(int categorie) const
{
    // A stored code of 0 counts as no code, like a category outside the table.
    if (categorie < 0 || static_cast<std::size_t>(categorie) >= mesCodesLettre.size() ||
        mesCodesLettre[static_cast<std::size_t>(categorie)] == 0) {
        return '-';
    }
    return mesCodesLettre[static_cast<std::size_t>(categorie)];
}

int TablesZaduzodu::IndexLexieConnueParmi9a78(int32_t noLexie) const
{
    // The size test covers index 78, the last one the loop reads.
    if (noLexie <= 0 || mesLexiesConnues.size() < 79) return -1;
    for (int i = 9; i <= 78; ++i)
        if (mesLexiesConnues[static_cast<std::size_t>(i)] == static_cast<uint32_t>(noLexie)) return i;
    return -1;
}
