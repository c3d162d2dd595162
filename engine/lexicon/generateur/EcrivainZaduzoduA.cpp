/*
 * Collects words and their forms, then serialises them as a byte tree whose terminals point into a
 * block of records. AjouteMot gives the number that AjouteForme needs, so a word comes before its
 * forms. Ecris lays out all word records, then the form records that refer back to them, and
 * EcrisFichier builds the tree over both. The tree is numbered in one pass and written in a
 * second, and the two must visit the nodes in the same order.
 */
#include "engine/lexicon/generateur/EcrivainZaduzoduA.h"

#include <memory>

#include "base/bytes/CasseMots.h"

namespace {

constexpr uint32_t kMax24 = 0xFFFFFF;
constexpr uint32_t kDecalageNoeud = 1000;
constexpr uint8_t kCasseIrreguliere = 4;

void EcrisU16(std::vector<uint8_t>& o, uint32_t v)
{
    o.push_back(static_cast<uint8_t>(v >> 8));
    o.push_back(static_cast<uint8_t>(v));
}

void EcrisU32(std::vector<uint8_t>& o, uint32_t v)
{
    o.push_back(static_cast<uint8_t>(v >> 24));
    o.push_back(static_cast<uint8_t>(v >> 16));
    o.push_back(static_cast<uint8_t>(v >> 8));
    o.push_back(static_cast<uint8_t>(v));
}

// The case kind of a text (0 to 7) and its lower-case bytes.
uint8_t Casse(const std::string& texte, std::string* minuscules)
{
    std::string m(texte.size() + 1, '\0');
    const uint8_t casse = DonneCasse(texte.data(), m.data(), static_cast<int32_t>(texte.size()));
    m.resize(texte.size());
    if (minuscules != nullptr) *minuscules = m;
    return casse;
}

// A node while the tree is being built. The map is keyed by unsigned byte, which gives the
// increasing edge order the format wants; numero is the index of the node's first entry in the
// written array.
struct NoeudEcrit {
    std::vector<uint32_t> terminales;
    std::map<uint8_t, std::unique_ptr<NoeudEcrit>> fils;
    uint32_t numero = 0;
};

void Insere(NoeudEcrit& racine, const std::string& texte, uint32_t valeur)
{
    NoeudEcrit* n = &racine;
    for (const char c : texte) {
        auto& f = n->fils[static_cast<uint8_t>(c)];
        if (!f) f = std::make_unique<NoeudEcrit>();
        n = f.get();
    }
    n->terminales.push_back(valeur);
}

// Numbers the nodes in pre-order (each node's entries are contiguous).
void Numerote(NoeudEcrit& n, uint32_t& suivant)
{
    n.numero = suivant;
    // A node takes one entry per terminal, one per edge and one to close it. For the single word
    // "a" the root is 0 and takes 2 entries, so its child is number 2 and the whole tree has 4.
    suivant += static_cast<uint32_t>(n.terminales.size() + n.fils.size() + 1);
    for (auto& [octet, f] : n.fils) Numerote(*f, suivant);
}

// Must push exactly the entries Numerote counted, node by node in the same pre-order, or the child
// numbers would point at the wrong entries.
void EcrisNoeud(const NoeudEcrit& n, std::vector<uint32_t>& entrees)
{
    // A terminal goes in as the bare offset: at 24 bits or less its top byte is 0, which tells it
    // from an edge.
    for (const uint32_t v : n.terminales) entrees.push_back(v);
    for (const auto& [octet, f] : n.fils) {
        if (f->numero + kDecalageNoeud > kMax24) throw std::length_error("ZaduzoduA: too many tree entries");
        // In the tree of "a" alone, the edge to node 2 is 0x61 above 1002, that is 0x610003EA.
        entrees.push_back((static_cast<uint32_t>(octet) << 24) | (f->numero + kDecalageNoeud));
    }
    entrees.push_back(0xFF000000u);
    for (const auto& [octet, f] : n.fils) EcrisNoeud(*f, entrees);
}

}  // namespace

bool EcrivainZaduzoduA::EstEcrivable(const std::string& texte)
{
    if (texte.empty()) return false;
    for (const char c : texte) {
        // Where char is signed, an accented Mac Roman byte would be negative and fail the test
        // below without this cast.
        const auto b = static_cast<uint8_t>(c);
        // Bytes 0 and 255 already mark terminals and the end of a node, so neither can label an
        // edge.
        if (b < 9 || b == 0xFF) return false;
    }
    return true;
}

int EcrivainZaduzoduA::AjouteMot(const std::string& mot)
{
    if (!EstEcrivable(mot)) throw std::invalid_argument("ZaduzoduA: a word the tree cannot hold");
    // The number is the word's index in mesMots, taken before the push below; AjouteForme and
    // Ecris index by it.
    auto [it, nouveau] = mesNumeros.try_emplace(mot, static_cast<int>(mesMots.size()));
    if (nouveau) mesMots.push_back(mot);
    return it->second;
}

void EcrivainZaduzoduA::AjouteForme(const std::string& forme, int mot)
{
    if (mot < 0 || static_cast<std::size_t>(mot) >= mesMots.size()) throw std::out_of_range("ZaduzoduA: no such word");
    if (!EstEcrivable(forme)) throw std::invalid_argument("ZaduzoduA: a form the tree cannot hold");
    if (forme == mesMots[static_cast<std::size_t>(mot)]) return;
    // The key is the pair, so one spelling may be a form of several words and gets a record and a
    // terminal for each.
    if (!mesFormesVues.try_emplace({forme, mot}, true).second) return;
    mesFormes.emplace_back(forme, mot);
}

std::vector<uint8_t> EcrivainZaduzoduA::Ecris() const
{
    // The records; offset 0 is never one.
    std::vector<uint8_t> donnees(1, 0);
    std::vector<uint32_t> decalagesMots;
    decalagesMots.reserve(mesMots.size());
    std::vector<std::pair<std::string, uint32_t>> terminales;
    terminales.reserve(mesMots.size() + mesFormes.size());
    const auto verifie = [](std::size_t decalage) {
        if (decalage > kMax24) throw std::length_error("ZaduzoduA: the records exceed 24-bit offsets");
        return static_cast<uint32_t>(decalage);
    };
    for (const std::string& mot : mesMots) {
        // The record starts at the current end of the block: the first is at 1, and after a
        // two-letter word, whose record takes 16 bytes, the next is at 17.
        const uint32_t r = verifie(donnees.size());
        decalagesMots.push_back(r);
        std::string minuscules;
        const uint8_t casse = Casse(mot, &minuscules);
        donnees.push_back(0);
        EcrisU16(donnees, kCategorieAutreLangue);
        for (int i = 0; i < 4; ++i) donnees.push_back(0);
        // The case kind is shifted by one because code 0 closes the trait list.
        EcrisU16(donnees, casse + 1u);
        EcrisU16(donnees, 17);
        const std::string& canonique = casse == kCasseIrreguliere ? mot : minuscules;
        donnees.insert(donnees.end(), canonique.begin(), canonique.end());
        donnees.push_back(0);
        EcrisU16(donnees, 0);
        terminales.emplace_back(mot, r);
    }
    // Forms come after all the words, so the offset of the word each refers to is already known.
    for (const auto& [forme, mot] : mesFormes) {
        const uint32_t r = verifie(donnees.size());
        donnees.push_back(2);
        EcrisU32(donnees, decalagesMots[static_cast<std::size_t>(mot)]);
        EcrisU16(donnees, Casse(forme, nullptr) + 1u);
        EcrisU16(donnees, 0);
        terminales.emplace_back(forme, r);
    }
    return EcrisFichier(terminales, donnees);
}

std::vector<uint8_t> EcrivainZaduzoduA::EcrisFichier(const std::vector<std::pair<std::string, uint32_t>>& terminales,
                                                     const std::vector<uint8_t>& donnees)
{
    NoeudEcrit racine;
    for (const auto& [texte, valeur] : terminales) {
        // A larger offset would spill into the top byte and be read as an edge.
        if (valeur > kMax24) throw std::length_error("ZaduzoduA: a record offset exceeds 24 bits");
        Insere(racine, texte, valeur);
    }
    uint32_t nombre = 0;
    // After numbering, nombre is the total of entries, which sizes the array exactly.
    Numerote(racine, nombre);
    std::vector<uint32_t> entrees;
    entrees.reserve(nombre);
    EcrisNoeud(racine, entrees);

    std::vector<uint8_t> fichier;
    fichier.reserve(12 + 4 * entrees.size() + donnees.size());
    // The tree size also covers the root number that follows it, hence the extra one: 4 entries
    // give 20 bytes.
    EcrisU32(fichier, static_cast<uint32_t>(4 * (entrees.size() + 1)));
    EcrisU32(fichier, racine.numero);
    for (const uint32_t e : entrees) EcrisU32(fichier, e);
    EcrisU32(fichier, static_cast<uint32_t>(donnees.size()));
    fichier.insert(fichier.end(), donnees.begin(), donnees.end());
    return fichier;
}
