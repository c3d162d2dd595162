// Decoding of one combination record (see DonneesCombi.h for the layout).

#include <cmath>

#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"

namespace combi2 {

namespace {

// Bit reader over one record copied into a buffer with zero bytes past it:
// every read starts inside the record, and the reading stops at the first
// field that ends past it.
class LecteurCombi {
public:
    // nbBits is the length of the record itself, without the zero bytes that follow it.
    LecteurCombi(const unsigned char* octets, int nbBits) : mesOctets(octets), maFin(nbBits) {}

    // Once false it stays false: later reads return 0 without moving, so a caller can read several
    // fields and test once.
    bool Ok() const { return monOk; }
    int Position() const { return maPosition; }

    uint64_t Bits(int n)
    {
        if (!Debut()) return 0;
        uint64_t v = 0;
        // The high part comes first: 40 bits are read as 8, then 32.
        if (n > 32) {
            v = uint64_t{LisBits(mesOctets, &maPosition, n - 32)} << 32;
            n = 32;
        }
        v |= LisBits(mesOctets, &maPosition, n);
        Fin();
        return v;
    }
    int64_t Symbole(const TableHuffman& t)
    {
        if (!Debut()) return 0;
        const int64_t v = t.DecodeValeur(mesOctets, maPosition, &maPosition);
        Fin();
        return v;
    }
    // Rounds up to a whole byte: 13 becomes 16, and 16 stays.
    void Aligne() { maPosition = (maPosition + 7) & ~7; }

private:
    bool Debut()
    {
        if (maPosition >= maFin) monOk = false;
        return monOk;
    }
    void Fin()
    {
        // Ending exactly at maFin is valid; only the next read fails.
        if (maPosition > maFin) monOk = false;
    }

    const unsigned char* mesOctets;
    int maFin;
    int maPosition = 0;
    bool monOk = true;
};

// Indexed by the 3-bit exponent of a score, so it needs all eight entries.
constexpr float kPuissances[8] = {0.01f, 0.1f, 1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f};

// Nodes of a record: a record of at most 127 bytes holds far fewer; the bound
// keeps a damaged record from building a deep tree.
constexpr int kNbMaxNoeuds = 64;

}  // namespace

namespace {

// Shared by the whole recursion: the reader is held by reference, so each node starts where the
// previous one stopped.
struct ContexteLecture {
    LecteurCombi& l;
    const std::array<TableHuffman, 6>& t;
    int version;
    Combi& combi;
    int nbNoeuds = 0;
};

// Reads a node, then each link followed at once by its whole subtree. Null means a damaged record,
// and the part already built is freed on the way out.
std::unique_ptr<NoeudCombi> LisNoeud(ContexteLecture& c, NoeudCombi* parent, LienCombi* lien)
{
    if (++c.nbNoeuds > kNbMaxNoeuds) return nullptr;
    auto n = std::make_unique<NoeudCombi>();
    n->maCombi = &c.combi;
    n->monParent = parent;
    n->monLienParent = lien;
    n->maLexie = static_cast<uint32_t>(c.l.Bits(18));
    n->maClasse = static_cast<uint8_t>(c.l.Bits(3));
    n->monMotLiaison = static_cast<int32_t>(c.l.Symbole(c.t[1]));
    n->mesDrapeaux = static_cast<uint64_t>(c.l.Symbole(c.t[2]));
    // One symbol packs three bytes: 0x020103 gives determiner 3, predeterminer 1 and number word
    // 2.
    const int64_t det = c.l.Symbole(c.t[3]);
    n->maSorteDeterminant = static_cast<uint8_t>(det & 0xFF);
    n->monPredeterminant = static_cast<uint8_t>((det >> 8) & 0xFF);
    n->monMotNombre = static_cast<uint8_t>((det >> 16) & 0xFF);
    // Older data lacks this bit; reading it there would shift every later field.
    if (c.version > 10) n->monBitExtra = static_cast<uint8_t>(c.l.Bits(1));
    const int64_t nbLiens = c.l.Symbole(c.t[4]);
    if (!c.l.Ok() || n->maClasse >= kNbClassesCombi || nbLiens < 0 || nbLiens > 4) return nullptr;
    int dessous = 0;
    for (int64_t i = 0; i < nbLiens; ++i) {
        auto lienLu = std::make_unique<LienCombi>();
        lienLu->maRelation = static_cast<uint8_t>(c.l.Bits(5));
        lienLu->maPosition = static_cast<int16_t>(c.l.Symbole(c.t[5]));
        if (!c.l.Ok() || lienLu->maRelation > R_Combi_INFCOD) return nullptr;
        // The child keeps raw pointers to its parent and link. They stay valid because moving a
        // unique_ptr does not move the object.
        lienLu->monNoeud = LisNoeud(c, n.get(), lienLu.get());
        if (!lienLu->monNoeud) return nullptr;
        // Counts the child and all below it: a root with two dependents, one of which has its own,
        // gets 2 + 1 = 3.
        dessous += 1 + lienLu->monNoeud->monNbNoeudsDessous;
        n->mesLiens.push_back(std::move(lienLu));
    }
    n->monNbNoeudsDessous = static_cast<uint16_t>(dessous);
    return n;
}

}  // namespace

// Fields are read in stored order, and a skipped one would misplace the rest. On false, combi may
// be partly filled.
bool DonneesCombi::DecodeCombi(Combi& combi, const unsigned char* octets, int nbBits, int mode) const
{
    LecteurCombi l(octets, nbBits);
    combi.mesDrapeaux = static_cast<uint16_t>(l.Symbole(mesDecodeurs[0]));
    const auto m = static_cast<int>(l.Bits(7));
    const auto e = static_cast<int>(l.Bits(3));
    // A 7-bit mantissa times a power of ten: 45 with exponent 3 gives 450.
    combi.monScore = static_cast<float>(m) * kPuissances[e];
    combi.monNoTexte = static_cast<int32_t>(l.Symbole(mesDecodeurs[1]));
    const auto nbExemples = static_cast<int32_t>(l.Bits(3));
    if (!l.Ok()) return false;
    ContexteLecture c{l, mesDecodeurs, maVersion, combi};
    combi.maRacine = LisNoeud(c, nullptr, nullptr);
    if (!combi.maRacine) return false;
    combi.monNbNoeuds = c.nbNoeuds;
    // Other modes need only the tree, so they report no examples although the count was read.
    if (mode != kModeDico) {
        combi.monNbExemples = 0;
        return true;
    }
    combi.monNbExemples = nbExemples;
    bool ok = true;
    combi.PourChaqueNoeud([&](NoeudCombi& n) {
        // The visitor cannot stop the walk, so after a failure the remaining nodes are skipped.
        if (!ok) return;
        // The width of the sense mask is not in the record but in the lexeme's entry, so without
        // that entry the following bits cannot be located.
        const auto entree = DonneEntreeLexie(n.maClasse, n.maLexie);
        if (!entree || entree->nbBitsSens > 64) {
            ok = false;
            return;
        }
        // With a width of 0 or 1 nothing is stored and the mask keeps its value.
        if (entree->nbBitsSens > 1) n.monMasqueSens = l.Bits(entree->nbBitsSens);
        l.Aligne();
        n.mesPositionsExemples.resize(static_cast<size_t>(nbExemples));
        n.mesNbMotsExemples.resize(static_cast<size_t>(nbExemples));
        for (int32_t i = 0; i < nbExemples; ++i) {
            n.mesPositionsExemples[static_cast<size_t>(i)] = static_cast<int32_t>(l.Bits(7));
            int32_t suivants = static_cast<int32_t>(l.Bits(2));
            // The value 3 announces three more bits: 0 to 2 are stored directly, 3 to 10 as 3 plus
            // the extra field. So 3 then 4 means 7.
            if (suivants == 3) suivants += static_cast<int32_t>(l.Bits(3));
            n.mesNbMotsExemples[static_cast<size_t>(i)] = suivants;
        }
        ok = l.Ok();
    });
    if (!ok) return false;
    combi.mesPhrases.resize(static_cast<size_t>(nbExemples));
    // Sentence numbers follow the last node without alignment, 21 bits each.
    for (int32_t& phrase : combi.mesPhrases) phrase = static_cast<int32_t>(l.Bits(21));
    return l.Ok();
}

}  // namespace combi2
