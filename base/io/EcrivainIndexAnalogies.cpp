/*
 * Gathers lexeme records and written forms in two ordered maps, then serializes them as one block
 * of bytes. The maps' order fixes the layout, whatever the order of the calls. Octets assembles
 * the record table, then has EcrisFreres walk the sorted forms recursively to emit the tree. Links
 * whose target is not yet placed are reserved as 8 zero bytes and patched once the position is
 * known.
 */
#include "base/io/EcrivainIndexAnalogies.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "base/text/EntiersCompacts.h"
#include "base/text/TamponMemoire.h"

namespace bdx {

namespace {

// The longest form a node path may spell: it bounds the depth of the tree
// the writer walks.
constexpr std::size_t kLongueurFormeMax = 4096;

constexpr unsigned char kFinDeMot = 2;
constexpr unsigned char kAvecEnfant = 4;
constexpr unsigned char kAvecFrere = 8;

// The bytes written so far to a memory stream.
std::vector<std::uint8_t> Contenu(TamponMemoire& tampon)
{
    // The position serves as the byte count, so the buffer must still stand at the end of what was
    // written.
    const auto taille = static_cast<std::size_t>(tampon.DonnePosition());
    const unsigned char* octets = tampon.DonneDonnees();
    return std::vector<std::uint8_t>(octets, octets + taille);
}

// Zero still takes one byte; 255 gives 1 and 256 gives 2. The test on largeur comes first so that
// the shift never reaches 64 bits, which would be undefined.
unsigned LargeurPour(std::uint64_t valeur)
{
    unsigned largeur = 1;
    while (largeur < 8 && (valeur >> (8 * largeur)) != 0) ++largeur;
    return largeur;
}

void AjoutePetitBoutiste(std::vector<std::uint8_t>& sortie, std::uint64_t valeur, unsigned largeur)
{
    for (unsigned i = 0; i < largeur; ++i) sortie.push_back(static_cast<std::uint8_t>(valeur >> (8 * i)));
}

// Overwrites 8 bytes that must already exist at the position; it does not extend the vector.
void PatchePetitBoutiste(std::vector<std::uint8_t>& sortie, std::size_t position, std::uint64_t valeur)
{
    for (unsigned i = 0; i < 8; ++i) sortie[position + i] = static_cast<std::uint8_t>(valeur >> (8 * i));
}

void AjouteCompact(std::vector<std::uint8_t>& sortie, std::uint64_t valeur)
{
    TamponMemoire tampon(16);
    EcrisEntierCompact(tampon, valeur);
    const std::vector<std::uint8_t> octets = Contenu(tampon);
    sortie.insert(sortie.end(), octets.begin(), octets.end());
}

void AjouteEntrees(std::vector<std::uint8_t>& sortie, const std::vector<EntreeAnalogie>& entrees)
{
    TamponMemoire tampon(256);
    EcrisEntreesAnalogie(tampon, entrees.data(), entrees.size());
    const std::vector<std::uint8_t> octets = Contenu(tampon);
    sortie.insert(sortie.end(), octets.begin(), octets.end());
}

using Formes = std::map<std::string, std::vector<EntreeAnalogie>>;
using IterForme = Formes::const_iterator;

// Writes the chain of sibling nodes for the forms of [debut, fin), which
// share their first `profondeur` bytes (and are longer than that): one node
// a first byte, in byte order, each followed by its children.
void EcrisFreres(std::vector<std::uint8_t>& noeuds, IterForme debut, IterForme fin, std::size_t profondeur)
{
    // For "car", "cars" and "cat", the first call writes a node "ca" with a child link. The call
    // below it, at depth 2, writes "r", which ends a form and has a child and a sibling, then that
    // child "s", then "t".
    std::size_t positionFrere = 0;  // the sibling link of the node before, 0 for the first
    for (IterForme groupe = debut; groupe != fin;) {
        // The byte exists because a form that ends at this depth was left out by the caller. Forms
        // with the same byte here are adjacent, since std::string orders its bytes as unsigned
        // values.
        const unsigned char premier = static_cast<unsigned char>(groupe->first[profondeur]);
        IterForme finGroupe = groupe;
        IterForme dernier = groupe;
        while (finGroupe != fin && static_cast<unsigned char>(finGroupe->first[profondeur]) == premier)
            dernier = finGroupe++;
        // Sorted forms: the prefix the group shares is that of its first and
        // last forms.
        const std::string_view a(groupe->first), b(dernier->first);
        std::size_t commun = profondeur;
        while (commun < a.size() && commun < b.size() && a[commun] == b[commun]) ++commun;
        const bool finDeMot = a.size() == commun;  // the shortest form comes first
        IterForme enfants = groupe;
        if (finDeMot) ++enfants;
        const bool avecEnfant = enfants != finGroupe;
        const bool avecFrere = finGroupe != fin;

        // The previous node's whole subtree now lies between it and this one, so its sibling link
        // can only be filled here. The size is an offset from the root, the first node in the
        // vector.
        if (positionFrere != 0) PatchePetitBoutiste(noeuds, positionFrere, noeuds.size());
        AjouteCompact(noeuds, commun - profondeur);
        noeuds.insert(noeuds.end(), a.begin() + static_cast<std::ptrdiff_t>(profondeur),
                      a.begin() + static_cast<std::ptrdiff_t>(commun));
        noeuds.push_back(static_cast<std::uint8_t>((finDeMot ? kFinDeMot : 0) | (avecEnfant ? kAvecEnfant : 0) |
                                                   (avecFrere ? kAvecFrere : 0)));
        std::size_t positionEnfant = 0;
        if (avecEnfant) {
            positionEnfant = noeuds.size();
            AjoutePetitBoutiste(noeuds, 0, 8);
        }
        positionFrere = 0;
        if (avecFrere) {
            positionFrere = noeuds.size();
            AjoutePetitBoutiste(noeuds, 0, 8);
        }
        if (finDeMot) AjouteEntrees(noeuds, groupe->second);
        if (avecEnfant) {
            PatchePetitBoutiste(noeuds, positionEnfant, noeuds.size());
            // The label takes at least the group's common first byte, so each level goes deeper
            // and the longest form bounds the recursion.
            EcrisFreres(noeuds, enfants, finGroupe, commun);
        }
        groupe = finGroupe;
    }
}

}  // namespace

void EcrivainIndexAnalogies::AjouteLexie(std::uint64_t noLexie, std::uint64_t total, std::uint64_t nbNomsPropres,
                                         std::vector<EntreeAnalogie> entrees)
{
    // Tested before the narrowing: otherwise 2^32 would become key 0 and pass for another lexeme.
    if (noLexie > 0xFFFFFFFFu) throw std::length_error("analogy index: a lexeme number passes 32 bits");
    const auto cle = static_cast<std::uint32_t>(noLexie);
    if (mesLexies.count(cle) != 0) throw std::invalid_argument("analogy index: a lexeme given twice");
    mesLexies.emplace(cle, Fiche{total, nbNomsPropres, std::move(entrees)});
}

void EcrivainIndexAnalogies::AjouteForme(const std::string& forme, std::vector<EntreeAnalogie> entrees)
{
    // EcrisFreres reads byte 0 of each form, so an empty one has no place below the root.
    if (forme.empty()) throw std::invalid_argument("analogy index: an empty form");
    if (forme.size() > kLongueurFormeMax) throw std::length_error("analogy index: a form passes 4096 bytes");
    if (mesFormes.count(forme) != 0) throw std::invalid_argument("analogy index: a form given twice");
    mesFormes.emplace(forme, std::move(entrees));
}

std::vector<std::uint8_t> EcrivainIndexAnalogies::Octets() const
{
    // Section A: the records first, to learn the widths of their offsets.
    std::vector<std::uint8_t> fiches;
    std::vector<std::uint64_t> decalages;
    decalages.reserve(mesLexies.size());
    for (const auto& [cle, fiche] : mesLexies) {
        decalages.push_back(fiches.size());
        AjouteCompact(fiches, fiche.total);
        AjouteCompact(fiches, fiche.nbNomsPropres);
        AjouteEntrees(fiches, fiche.entrees);
    }
    const std::uint64_t cleMax = mesLexies.empty() ? 0 : mesLexies.rbegin()->first;
    // Offsets grow with each record, so the last is the largest, and checking it alone bounds them
    // all. It also keeps ow within 4 bytes.
    const std::uint64_t decalageMax = decalages.empty() ? 0 : decalages.back();
    if (decalageMax > 0xFFFFFFFFu) throw std::length_error("analogy index: a record offset passes 32 bits");
    const unsigned kw = LargeurPour(cleMax);
    const unsigned ow = LargeurPour(decalageMax);
    std::vector<std::uint8_t> sectionA;
    AjouteCompact(sectionA, mesLexies.size());
    sectionA.push_back(static_cast<std::uint8_t>(kw));
    sectionA.push_back(static_cast<std::uint8_t>(ow));
    // Both loops walk the same map in the same order, so i pairs each key with its own record.
    std::size_t i = 0;
    for (const auto& [cle, fiche] : mesLexies) {
        AjoutePetitBoutiste(sectionA, cle, kw);
        AjoutePetitBoutiste(sectionA, decalages[i++], ow);
    }
    sectionA.insert(sectionA.end(), fiches.begin(), fiches.end());

    // Section B: the root (empty label) and the tree below it.
    std::vector<std::uint8_t> noeuds;
    AjouteCompact(noeuds, 0);
    noeuds.push_back(mesFormes.empty() ? 0 : kAvecEnfant);
    if (!mesFormes.empty()) {
        const std::size_t positionEnfant = noeuds.size();
        AjoutePetitBoutiste(noeuds, 0, 8);
        // The size is taken after the placeholder is added: the first child directly follows the
        // root.
        PatchePetitBoutiste(noeuds, positionEnfant, noeuds.size());
        EcrisFreres(noeuds, mesFormes.begin(), mesFormes.end(), 0);
    }

    std::vector<std::uint8_t> sortie;
    sortie.push_back(0);
    AjouteCompact(sortie, sectionA.size());
    AjouteCompact(sortie, 0);
    sortie.insert(sortie.end(), sectionA.begin(), sectionA.end());
    AjoutePetitBoutiste(sortie, kVersion, 2);
    AjoutePetitBoutiste(sortie, 0, 4);
    AjouteCompact(sortie, 0);  // the root is the first node
    AjouteCompact(sortie, 0);
    sortie.insert(sortie.end(), noeuds.begin(), noeuds.end());
    return sortie;
}

void EcrivainIndexAnalogies::EcrisFichier(const std::string& chemin) const
{
    // The index is built before the file is opened, so an exception from Octets leaves an existing
    // file untouched.
    const std::vector<std::uint8_t> octets = Octets();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(chemin.c_str(), "wb"), &std::fclose);
    if (!f) throw std::runtime_error("analogy index: cannot write " + chemin);
    const bool ecrit = std::fwrite(octets.data(), 1, octets.size(), f.get()) == octets.size();
    // The close comes first in the test so that it also happens after a short write, and its
    // result counts because buffered bytes may fail to reach the disk only then. release()
    // prevents a second close.
    if (std::fclose(f.release()) != 0 || !ecrit) throw std::runtime_error("analogy index: cannot write " + chemin);
}

}  // namespace bdx
