/*
 * Parses the lexicon file into a root, a table of tree entries and a block of record bytes, then
 * answers reads into that block by offset. ChargeFichier passes the whole file to ChargeOctets,
 * which checks both sizes before it stores anything, so a refused file leaves the object empty.
 * The functions that pass over records rely on IterTraitsAnglais to find where a trait list ends.
 * The shared instance is filled once and then handed out as const.
 */
#include "engine/framework/DonneesZaduzoduA.h"

#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/framework/DossierRessourcesFramework.h"
#include "engine/framework/IterTraitsAnglais.h"

namespace {

uint32_t U32(const uint8_t* p)
{
    // The caller guarantees four readable bytes. Each byte is widened before its shift, since a
    // byte of 128 or more shifted by 24 would overflow an int.
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

}  // namespace

void DonneesZaduzoduA::Vide()
{
    maRacine = 0;
    mesEntrees.clear();
    mesDonnees.clear();
}

bool DonneesZaduzoduA::ChargeOctets(const uint8_t* octets, std::size_t taille)
{
    Vide();
    if (octets == nullptr || taille < 4) return false;
    const uint32_t tailleArbre = U32(octets);
    // The size is compared with what remains, not added to an offset, so a huge value cannot wrap
    // around and pass.
    if (tailleArbre < 4 || tailleArbre % 4 != 0 || taille - 4 < tailleArbre) return false;
    const uint8_t* arbre = octets + 4;
    std::size_t reste = taille - 4 - tailleArbre;
    if (reste < 4) return false;
    const uint8_t* apres = arbre + tailleArbre;
    const uint32_t tailleDonnees = U32(apres);
    reste -= 4;
    if (reste < tailleDonnees) return false;

    maRacine = U32(arbre);
    // The first word of the tree is the root: a size of 12 is three words, hence two entries.
    const uint32_t nombre = tailleArbre / 4 - 1;
    mesEntrees.resize(nombre);
    for (uint32_t i = 0; i < nombre; ++i) {
        const uint32_t e = U32(arbre + 4 + 4 * static_cast<std::size_t>(i));
        // The word 0x610003E9 gives the byte 0x61 and the value 1001, an edge to node 1.
        mesEntrees[i].octet = static_cast<uint8_t>(e >> 24);
        mesEntrees[i].valeur = e & 0xFFFFFF;
    }
    mesDonnees.assign(apres + 4, apres + 4 + tailleDonnees);
    return true;
}

bool DonneesZaduzoduA::ChargeFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) {
        Vide();
        return false;
    }
    const std::vector<uint8_t> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return ChargeOctets(octets.data(), octets.size());
}

const uint8_t* DonneesZaduzoduA::DonneAdresseDonnees(uint32_t decalage) const
{
    return decalage < mesDonnees.size() ? mesDonnees.data() + decalage : nullptr;
}

bool DonneesZaduzoduA::LisU32(uint32_t decalage, uint32_t* valeur) const
{
    // The first test keeps the subtraction from wrapping. With 10 bytes of data, offset 6 can be
    // read and offset 7 cannot (3 bytes left). On failure *valeur is left untouched.
    if (decalage > mesDonnees.size() || mesDonnees.size() - decalage < 4) return false;
    *valeur = U32(mesDonnees.data() + decalage);
    return true;
}

uint16_t DonneesZaduzoduA::DonneCategorieEntree(uint32_t decalage) const
{
    if (decalage >= mesDonnees.size() || mesDonnees.size() - decalage < 3) return 0;
    return static_cast<uint16_t>((mesDonnees[decalage + 1] << 8) | mesDonnees[decalage + 2]);
}

bool DonneesZaduzoduA::EstEntreeLexie(bool drapeau, uint32_t decalage) const
{
    return !drapeau && decalage >= 1 && decalage < mesDonnees.size() && mesDonnees[decalage] == kTypeLexie;
}

bool DonneesZaduzoduA::EstEntreeRenvoi(bool drapeau, uint32_t decalage) const
{
    return !drapeau && decalage >= 1 && decalage < mesDonnees.size() && mesDonnees[decalage] == kTypeRenvoi;
}

void DonneesZaduzoduA::PasseTraits(uint32_t& position, uint32_t decalage) const
{
    if (decalage == 0) return;
    const uint32_t fin = DonneTailleDonnees();
    if (decalage >= fin) {
        position = fin;
        return;
    }
    IterTraitsAnglais it(mesDonnees.data() + decalage, mesDonnees.data() + fin);
    uint16_t code = 0;
    uint16_t valeur = 0;
    const char* texte = nullptr;
    // The body is empty because each call moves the iterator; only its final position matters.
    while (it.Suivant(&code, &valeur, &texte)) {
    }
    position = it.DonnePosition() != nullptr ? static_cast<uint32_t>(it.DonnePosition() - mesDonnees.data()) : fin;
}

void DonneesZaduzoduA::PasseEntree(uint32_t& position, uint32_t decalage) const
{
    if (decalage == 0) return;
    const uint32_t fin = DonneTailleDonnees();
    if (decalage >= fin) {
        position = fin;
        return;
    }
    const uint8_t type = mesDonnees[decalage];
    const uint32_t entete = type == kTypeLexie ? kEnteteLexie : type == kTypeRenvoi ? kEnteteRenvoi : 1;
    // A record needs at least one byte after its header. A lexeme at 20 in 27 bytes of data has 7
    // left, all header, so the position goes to 27.
    if (fin - decalage <= entete) {
        position = fin;
        return;
    }
    PasseTraits(position, decalage + entete);
}

uint32_t DonneesZaduzoduA::ParcoursEntrees(uint32_t& position) const
{
    const uint32_t fin = DonneTailleDonnees();
    position = 1;
    while (position < fin) {
        const uint32_t avant = position;
        PasseEntree(position, position);
        // Without progress the loop would never end.
        if (position <= avant) break;
    }
    return fin;
}

const DonneesZaduzoduA& DonneDonneesZaduzoduA()
{
    static std::mutex mutex;
    static const DonneesZaduzoduA* donnees = nullptr;
    std::lock_guard<std::mutex> verrou(mutex);
    if (donnees == nullptr) {
        auto* chargees = new DonneesZaduzoduA();
        const plat::URLFichier dossier = DonneDossierRessourcesFramework();
        if (!dossier.CheminPOSIX().empty())
            chargees->ChargeFichier(dossier.AvecComposant(DonneesZaduzoduA::kNomFichier).CheminPOSIX());
        // Published even when the load failed, so a missing file is not tried again. The object is
        // never deleted, and references to it stay valid until the process ends.
        donnees = chargees;
    }
    return *donnees;
}
