/*
 * Turns a synonym tree into the bytes of a part and back. Encodeur appends fields to one growing
 * vector and Decodeur consumes them in exactly the same sequence, so a field added, moved or
 * resized in one must change in the other. Both carry a flag that starts true and can only be
 * cleared; work goes on after a failure and the flag is judged at the end. Decoded records, texts
 * and marks are placed in the caller's pool, where those made before a failure remain.
 */
#include "engine/lexicon/PartieSynonymes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "base/containers/Tas.h"
#include "engine/lexicon/ArbreSyn.h"

namespace {

// ---------------------------------------------------------------------------
// Writing

class Encodeur {
public:
    // Clearing this does not stop the writing: EncodePartieSynonymes discards the bytes, while
    // TaillePartieSynonymes still measures them.
    bool correct = true;
    std::vector<uint8_t> octets;

    void Octet(unsigned v) { octets.push_back(static_cast<uint8_t>(v)); }
    void Compte16(std::size_t n)
    {
        // Only the low 16 bits are written: 65,536 would read back as 0, hence the flag.
        if (n > 0xFFFF) correct = false;
        Octet((n >> 8) & 0xFF);
        Octet(n & 0xFF);
    }
    void Entier32(int32_t v)
    {
        const auto u = static_cast<uint32_t>(v);
        for (int decalage = 24; decalage >= 0; decalage -= 8) Octet((u >> decalage) & 0xFF);
    }
    void Texte(const std::string& t)
    {
        if (t.size() > 255) correct = false;
        Octet(t.size() & 0xFF);
        // Copies at most 255 bytes, so a 300-byte text clears the flag yet still adds 256 bytes: a
        // length of 44 (300 & 0xFF) and 255 characters.
        octets.insert(octets.end(), t.begin(),
                      t.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(t.size(), 255)));
    }
    void Marques(const std::vector<uint8_t>& m)
    {
        if (m.size() > 255) correct = false;
        Octet(m.size() & 0xFF);
        octets.insert(octets.end(), m.begin(),
                      m.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(m.size(), 255)));
    }
    // Writes a sense and, by recursion, its sub-senses; profondeur is 1 for a sense directly under
    // a group.
    void Sens(const SensSynSource& s, int profondeur)
    {
        if (profondeur > kProfondeurMaxSynonymes) correct = false;
        Octet(s.niveau);
        Octet(s.relation);
        Marques(s.marques);
        Texte(s.glose);
        Compte16(s.groupes.size());
        for (const GroupeMotsSynSource& g : s.groupes) {
            Compte16(g.mots.size());
            for (const MotSynSource& m : g.mots) {
                // An empty word would be written as length 0, which the decoder reads as null and
                // refuses.
                if (m.mot.empty()) correct = false;
                Texte(m.mot);
                Entier32(m.noMot);
            }
            Texte(g.contexte);
            Octet(static_cast<unsigned char>(g.separateur));
        }
        Compte16(s.sousSens.size());
        // A sense at depth 6 still descends to depth 7, where the flag is cleared; the recursion
        // ends there, so it is bounded whatever the tree.
        if (profondeur <= kProfondeurMaxSynonymes)
            for (const SensSynSource& sous : s.sousSens) Sens(sous, profondeur + 1);
    }
    void Arbre(char sousSorte, const ArbreSynSource& a)
    {
        Octet(static_cast<unsigned char>(sousSorte));
        Marques(a.marques);
        Compte16(a.groupes.size());
        for (const GroupeSynSource& g : a.groupes) {
            Texte(g.titre);
            Compte16(g.sens.size());
            for (const SensSynSource& s : g.sens) Sens(s, 1);
        }
    }
};

// ---------------------------------------------------------------------------
// Reading

// The smallest bytes each record takes: what lets a count be checked
// against the bytes left before anything is allocated.
constexpr std::size_t kMinMot = 1 + 1 + 4;               // length, one byte, number
constexpr std::size_t kMinGroupeMots = 2 + 1 + 1;        // count, context, separator
constexpr std::size_t kMinSens = 1 + 1 + 1 + 1 + 2 + 2;  // level, relation, marks, gloss, two counts
constexpr std::size_t kMinGroupe = 1 + 2;                // heading, count

class Decodeur {
public:
    Decodeur(const uint8_t* octets, std::size_t taille, Tas* tas) : p(octets), fin(octets + taille), monTas(tas) {}

    bool correct = true;

    std::size_t Reste() const { return static_cast<std::size_t>(fin - p); }
    unsigned Octet()
    {
        // The cursor never passes the end, which keeps the subtraction in Reste from going
        // negative. The 0 returned here is a filler, meaningful only while the flag holds.
        if (p >= fin) {
            correct = false;
            return 0;
        }
        return *p++;
    }
    // A count whose records, of at least `minimum` bytes each, fit in the
    // bytes left.
    int32_t Compte(std::size_t largeur, std::size_t minimum)
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < largeur; ++i) n = n << 8 | Octet();
        // With 2-byte counts, 100 announced words need at least 600 bytes left. The product cannot
        // overflow: the largest is 65,535 * 8. Returning 0 after a failure makes the callers'
        // loops and allocations vanish.
        if (!correct || n * minimum > Reste()) {
            correct = false;
            return 0;
        }
        return static_cast<int32_t>(n);
    }
    int32_t Entier32()
    {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u = u << 8 | Octet();
        return static_cast<int32_t>(u);
    }
    // Null means either an absent text or a failure; the flag tells them apart. The copy gets its
    // own ending zero, since the bytes in the part have none.
    const char* Texte()
    {
        const std::size_t n = Octet();
        if (!correct || n == 0) return nullptr;
        if (n > Reste()) {
            correct = false;
            return nullptr;
        }
        auto* t = static_cast<char*>(monTas->Alloue(n + 1));
        std::memcpy(t, p, n);
        t[n] = 0;
        p += n;
        return t;
    }
    const uint8_t* Marques(int32_t& nombre)
    {
        // A minimum of one byte per mark proves that the copy below stays within the input.
        nombre = Compte(1, 1);
        if (nombre == 0) return nullptr;
        auto* m = static_cast<uint8_t*>(monTas->Alloue(static_cast<uint64_t>(nombre)));
        std::memcpy(m, p, static_cast<std::size_t>(nombre));
        p += nombre;
        return m;
    }
    // Expects a count already accepted by Compte, so a damaged count cannot ask for more records
    // than the input could describe. Each element is constructed in place, so records not reached
    // after a failure still hold their default values.
    template <typename T>
    T* Tableau(int32_t n)
    {
        if (n <= 0) return nullptr;
        void* place = monTas->Alloue(sizeof(T) * static_cast<uint64_t>(n));
        T* t = static_cast<T*>(place);
        for (int32_t i = 0; i < n; ++i) new (t + i) T();
        return t;
    }
    // Mirrors Encodeur::Sens field by field. No check is needed between reads: once the flag is
    // cleared, Compte gives 0 and Texte gives null, so the remaining steps run through without
    // building anything.
    void Sens(SensSyn& s, int profondeur)
    {
        // Refused before any byte is read, so hostile or damaged nesting cannot deepen the
        // recursion past 7 calls.
        if (profondeur > kProfondeurMaxSynonymes) {
            correct = false;
            return;
        }
        s.niveau = static_cast<uint8_t>(Octet());
        s.relation = static_cast<uint8_t>(Octet());
        s.marques = Marques(s.nbMarques);
        s.glose = Texte();
        s.nbGroupes = Compte(2, kMinGroupeMots);
        GroupeMotsSyn* groupes = Tableau<GroupeMotsSyn>(s.nbGroupes);
        for (int32_t i = 0; i < s.nbGroupes && correct; ++i) {
            GroupeMotsSyn& g = groupes[i];
            g.nbMots = Compte(2, kMinMot);
            MotSyn* mots = Tableau<MotSyn>(g.nbMots);
            for (int32_t j = 0; j < g.nbMots && correct; ++j) {
                mots[j].mot = Texte();
                if (mots[j].mot == nullptr) correct = false;
                mots[j].noMot = Entier32();
            }
            g.mots = mots;
            g.contexte = Texte();
            g.separateur = static_cast<char>(Octet());
        }
        s.groupes = groupes;
        s.nbSousSens = Compte(2, kMinSens);
        SensSyn* sous = Tableau<SensSyn>(s.nbSousSens);
        for (int32_t i = 0; i < s.nbSousSens && correct; ++i) Sens(sous[i], profondeur + 1);
        s.sousSens = sous;
    }
    ArbreSyn* Arbre()
    {
        Octet();  // the sub-kind, read by the caller
        auto* a = new (monTas->Alloue(sizeof(ArbreSyn))) ArbreSyn();
        a->marques = Marques(a->nbMarques);
        a->nbGroupes = Compte(2, kMinGroupe);
        GroupeSyn* groupes = Tableau<GroupeSyn>(a->nbGroupes);
        for (int32_t i = 0; i < a->nbGroupes && correct; ++i) {
            groupes[i].titre = Texte();
            groupes[i].nbSens = Compte(2, kMinSens);
            SensSyn* sens = Tableau<SensSyn>(groupes[i].nbSens);
            for (int32_t j = 0; j < groupes[i].nbSens && correct; ++j) Sens(sens[j], 1);
            groupes[i].sens = sens;
        }
        a->groupes = groupes;
        // Success depends on the flag alone: bytes left over after the last group are not looked
        // at.
        return correct ? a : nullptr;
    }

private:
    const uint8_t* p;
    const uint8_t* fin;
    Tas* monTas;
};

}  // namespace

std::size_t TaillePartieSynonymes(const ArbreSynSource& arbre)
{
    Encodeur e;
    // The sub-kind takes one byte whichever letter it is, so either one gives the same size.
    e.Arbre(kSousSorteSynonymes, arbre);
    return e.octets.size();
}

std::vector<uint8_t> EncodePartieSynonymes(char sousSorte, const ArbreSynSource& arbre)
{
    Encodeur e;
    e.Octet(kPartieArticle);
    // Two bytes held for the length, known only once the tree is written.
    e.Octet(0);
    e.Octet(0);
    e.Arbre(sousSorte, arbre);
    // The three header bytes are not counted: a payload of 300 bytes stores 0x01 then 0x2C.
    const std::size_t charge = e.octets.size() - 3;
    if (!e.correct || charge > kLongueurMaxPartieSynonymes) return {};
    e.octets[1] = static_cast<uint8_t>(charge >> 8);
    e.octets[2] = static_cast<uint8_t>(charge & 0xFF);
    return std::move(e.octets);
}

// Expects the payload alone, past the tag and length that EncodePartieSynonymes puts in front.
ArbreSyn* DecodePartieSynonymes(const uint8_t* octets, std::size_t taille, Tas* tas)
{
    if (octets == nullptr || taille == 0 || tas == nullptr) return nullptr;
    Decodeur d(octets, taille, tas);
    return d.Arbre();
}
