/*
 * Hands out, reuses and frees numbered blocks inside one byte buffer. Alloue walks the doubly
 * linked free list first and otherwise carves units at monNbUnites, paying for them from
 * mesOctetsLibres; Libere puts a block back at the head of the list. Alloue does not grow the
 * buffer itself, so Agrandis has to be called beforehand when the room at the end may run short.
 * Growing moves the buffer: addresses obtained earlier become stale, while unit numbers stay good.
 */
#include "engine/lexicon/GestBloc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/lexicon/ErreurMoteur.h"

namespace {

// Bytes that a free block needs for its two links.
constexpr int kOctetsLiens = 6;

}  // namespace

// For example 0x012345 is stored as 01 23 45. The top byte is dropped, so -1 becomes FF FF FF and
// Lis24Bits reads it back as 16777215, not as -1.
void Ecris24Bits(void* destination, int valeur)
{
    unsigned char* p = static_cast<unsigned char*>(destination);
    uint32_t u = static_cast<uint32_t>(valeur);
    p[0] = static_cast<unsigned char>(u >> 16);
    p[1] = static_cast<unsigned char>(u >> 8);
    p[2] = static_cast<unsigned char>(u);
}

int Lis24Bits(const void* source)
{
    const unsigned char* p = static_cast<const unsigned char*>(source);
    return (int{p[0]} << 16) | (int{p[1]} << 8) | int{p[2]};
}

GestBloc::GestBloc(int increment, int tolerance, int tailleUnite, int supplement, int minimum)
    : maTolerance(tolerance),
      monIncrement(increment),
      maTailleUnite(tailleUnite > 0 ? tailleUnite : 1),
      monSupplement(supplement),
      monMinimum(minimum)
{}

GestBloc::~GestBloc()
{
    std::free(monTampon);
}

void GestBloc::Initialise(int octetsUtilises, int premierLibre, int octetsLibres)
{
    // The limit is tested by subtraction because the sum of two large ints could overflow;
    // octetsLibres is already known not to be negative here.
    if (octetsUtilises < 0 || octetsLibres < 0 || octetsUtilises > kTailleMaxTampon - octetsLibres) throw 0;
    size_t taille = static_cast<size_t>(octetsUtilises) + static_cast<size_t>(octetsLibres);
    // The new buffer is obtained before the old one is freed, so a failure leaves the heap as it
    // was. Asking for at least one byte keeps a null result meaning failure only.
    unsigned char* tampon = static_cast<unsigned char*>(std::calloc(taille > 0 ? taille : 1, 1));
    if (tampon == nullptr) throw 0;
    std::free(monTampon);
    monTampon = tampon;
    monPremierLibre = premierLibre;
    monNbUnites = octetsUtilises / maTailleUnite;
    mesOctetsLibres = octetsLibres;
}

bool GestBloc::Agrandis(int requis)
{
    if (mesOctetsLibres >= std::max(requis, monMinimum)) return true;
    long ancienne = TailleTampon();
    long nouvelle = ancienne + monIncrement;
    if (monIncrement <= 0 || nouvelle > kTailleMaxTampon) return false;
    unsigned char* tampon = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(nouvelle), 1));
    if (tampon == nullptr) return false;
    // The units in use and the old room keep their offsets; calloc has already zeroed the added
    // bytes, which simply extend the room at the end.
    if (monTampon != nullptr && ancienne > 0) std::memcpy(tampon, monTampon, static_cast<size_t>(ancienne));
    std::free(monTampon);
    monTampon = tampon;
    mesOctetsLibres += monIncrement;
    return true;
}

void GestBloc::VerifieBloc(int no) const
{
    long debut = static_cast<long>(no) * maTailleUnite;
    // The size sits in the two bytes before the block, so a start below byte 2 has no room for it;
    // this matters when a unit is one byte. With 4-byte units, block 3 has its size in bytes 10
    // and 11, and a size of 5 needs at least 8 units in use.
    if (no <= 0 || debut < 2 || no >= monNbUnites) LeveException(kErrStructures, kErrDonneTaille);
    const unsigned char* p = monTampon + debut;
    long taille = (long{p[-2]} << 8) | p[-1];
    if (taille < 1 || no + taille > monNbUnites) LeveException(kErrStructures, kErrDonneTaille);
}

void GestBloc::VerifieLien(int lien) const
{
    if (lien == 0) return;
    // All six link bytes must lie in the units in use. With 4-byte units and 10 in use, link 8
    // ends at byte 38 and passes; link 9 would end at 42, past 40, and is refused.
    if (lien < 0 ||
        static_cast<long>(lien) * maTailleUnite + kOctetsLiens > static_cast<long>(monNbUnites) * maTailleUnite ||
        static_cast<long>(lien) * maTailleUnite < 2) {
        LeveException(kErrStructures, kErrLienLibre);
    }
}

uint16_t GestBloc::DonneTaille(int no) const
{
    long debut = static_cast<long>(no) * maTailleUnite;
    if (no <= 0 || debut < 2 || debut > TailleTampon()) LeveException(kErrStructures, kErrDonneTaille);
    const unsigned char* p = monTampon + debut;
    return static_cast<uint16_t>((p[-2] << 8) | p[-1]);
}

void GestBloc::MetsTaille(int no, int taille)
{
    long debut = static_cast<long>(no) * maTailleUnite;
    // The bound is the whole buffer, not the units in use, because Alloue writes the size of a new
    // block while its number still equals monNbUnites.
    if (no < 1 || debut < 2 || debut > TailleTampon() || taille < 0 || taille > kTailleMaxBloc) {
        LeveException(kErrStructures, kErrMetsTaille);
    }
    unsigned char* p = monTampon + debut;
    p[-2] = static_cast<unsigned char>(taille >> 8);
    p[-1] = static_cast<unsigned char>(taille);
}

int GestBloc::DonnePrecedent(int no) const
{
    VerifieLien(no);
    return no == 0 ? 0 : Lis24Bits(DonneAdresse(no));
}

int GestBloc::DonneSuivant(int no) const
{
    VerifieLien(no);
    return no == 0 ? 0 : Lis24Bits(DonneAdresse(no) + 3);
}

void GestBloc::MetsPrecedent(int no, int valeur)
{
    VerifieLien(no);
    if (no != 0) Ecris24Bits(DonneAdresse(no), valeur);
}

void GestBloc::MetsSuivant(int no, int valeur)
{
    VerifieLien(no);
    if (no != 0) Ecris24Bits(DonneAdresse(no) + 3, valeur);
}

int GestBloc::Alloue(int nb)
{
    // With 4-byte units, a supplement of 4 and a minimum of 8, asking for 3 units gives 16 bytes,
    // hence 4 units. The last two bytes of a block's final unit receive the size of the block
    // carved after it.
    long octets = std::max(static_cast<long>(nb) * maTailleUnite + monSupplement, static_cast<long>(monMinimum));
    long unites = octets / maTailleUnite;
    if (nb < 0 || unites < 1 || unites > kTailleMaxBloc) LeveException(kErrStructures, kErrMetsTaille);

    // Best fit over the whole free list; an exact fit ends the walk.
    int choisi = 0;
    long tailleChoisie = 0;
    long pas = 0;
    for (int no = monPremierLibre; no != 0; no = DonneSuivant(no)) {
        VerifieLien(no);
        VerifieBloc(no);
        // A block takes at least one unit, so a sound list cannot have more blocks than there are
        // units in use.
        if (++pas > monNbUnites) LeveException(kErrStructures, kErrLienLibre);  // the list loops
        long taille = DonneTaille(no);
        if (taille == unites) {
            choisi = no;
            tailleChoisie = taille;
            break;
        }
        if (taille > unites && (choisi == 0 || taille < tailleChoisie)) {
            choisi = no;
            tailleChoisie = taille;
        }
    }
    // A block taken from the list keeps its stored size, even when larger than asked, so a later
    // Libere gives back all of it. With a tolerance of 1, a request for 4 units accepts a free
    // block of 5 but not one of 6.
    if (choisi != 0 && tailleChoisie - unites <= maTolerance) {
        int precedent = DonnePrecedent(choisi);
        int suivant = DonneSuivant(choisi);
        // Both neighbours are checked before the first write, so a bad link raises while the list
        // is still untouched.
        VerifieLien(precedent);
        VerifieLien(suivant);
        if (precedent != 0) {
            MetsSuivant(precedent, suivant);
        } else {
            monPremierLibre = suivant;
        }
        if (suivant != 0) MetsPrecedent(suivant, precedent);
        return choisi;
    }

    // A new block from the room at the end.
    if (mesOctetsLibres < octets) LeveException(kErrEspaceInsuffisant, kErrPlaceFin);
    int no = monNbUnites;
    if (static_cast<long>(no) * maTailleUnite < 2) LeveException(kErrStructures, kErrMetsTaille);
    MetsTaille(no, static_cast<int>(unites));
    mesOctetsLibres -= static_cast<int>(octets);
    monNbUnites += static_cast<int>(unites);
    return no;
}

void GestBloc::Libere(int no)
{
    if (no <= 0) return;
    VerifieBloc(no);
    // A free block holds its two links in its own bytes, so a smaller one would have them spill
    // into the next block's bytes.
    if (static_cast<long>(DonneTaille(no)) * maTailleUnite < kOctetsLiens)
        LeveException(kErrStructures, kErrDonneTaille);
    VerifieLien(monPremierLibre);
    MetsSuivant(no, monPremierLibre);
    MetsPrecedent(no, 0);
    if (monPremierLibre != 0) MetsPrecedent(monPremierLibre, no);
    monPremierLibre = no;
}

int GestBloc::AlloueEtCopie(const void* source, int taille, bool termine, int aLiberer)
{
    if (taille < 0) LeveException(kErrStructures, kErrMetsTaille);
    // A source inside the heap (the text of the block being replaced, say) is
    // set aside first: releasing a block writes its links over its first bytes.
    std::vector<unsigned char> copie;
    const unsigned char* octets = static_cast<const unsigned char*>(source);
    auto adresse = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
    if (taille > 0 && monTampon != nullptr && adresse(octets) + static_cast<uintptr_t>(taille) > adresse(monTampon) &&
        adresse(octets) < adresse(monTampon) + static_cast<uintptr_t>(TailleTampon())) {
        copie.assign(octets, octets + taille);
        octets = copie.data();
    }
    // Releasing before allocating lets the same block be handed straight back when it fits. If
    // Alloue then raises, the old block is already on the free list.
    if (aLiberer > 0) Libere(aLiberer);
    int no = Alloue(termine ? taille + 1 : taille);
    unsigned char* destination = DonneAdresse(no);
    if (taille > 0) std::memcpy(destination, octets, static_cast<size_t>(taille));
    if (termine) destination[taille] = 0;
    return no;
}
