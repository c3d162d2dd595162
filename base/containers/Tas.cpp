#include "base/containers/Tas.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

// A sentence's arena mostly needs a few dozen 2000-byte blocks, a long one
// thousands. Kept blocks cannot serve the thread's other allocations, so the
// cap stays small: with 2 MB the check's peak resident memory grew by 10 %
// (every worker kept the reserve of its longest sentence); 256 KB covers the
// common sentence and lowers it.
const uint64_t Tas::kListeLibreMaximale = 256u << 10;

Tas::Tas(uint64_t tailleInitiale, uint64_t tailleMinimaleBloc) : tailleMinBloc(tailleMinimaleBloc)
{
    AjouteBloc(tailleInitiale);
    Vide();
}

Tas::~Tas()
{
    LibereBlocs();
}

namespace {

void LibereChaine(BlocTas* bloc)
{
    while (bloc) {
        BlocTas* suivant = bloc->blocSuivant;
        bloc->~BlocTas();
        std::free(bloc);
        bloc = suivant;
    }
}

}  // namespace

void Tas::LibereBlocs()
{
    LibereChaine(premierBloc);
    LibereChaine(blocsLibres);
    blocsLibres = nullptr;
    nbBlocsLibres = 0;
    premierBloc = blocCourant = nullptr;
    pDernier = pLibre = pFin = nullptr;
    marque = MarqueTas();
}

uint64_t Tas::Arrondi(uint64_t n)
{
    if (n > UINT64_MAX - (kAlignement - 1)) throw kErreurTasEpuise;
    return (n + (kAlignement - 1)) & ~(kAlignement - 1);
}

void Tas::DevientCourant(BlocTas* bloc, unsigned char* position)
{
    // The block being left keeps its own free position (spare blocks are
    // reset when reused; an abandoned block keeps what it handed out).
    EcritPositionDansLeBloc();
    blocCourant = bloc;
    bloc->pLibre = position;
    pLibre = position;
    pFin = bloc->fin();
}

BlocTas* Tas::PrendsBloc(uint64_t s)
{
    if (s == tailleMinBloc && blocsLibres) {
        BlocTas* bloc = blocsLibres;
        blocsLibres = bloc->blocSuivant;
        --nbBlocsLibres;
        return new (bloc) BlocTas(s, ++dernierNumero);
    }
    // No object may exceed PTRDIFF_MAX bytes: larger requests cannot succeed.
    if (s > static_cast<uint64_t>(PTRDIFF_MAX) - sizeof(BlocTas)) throw kErreurTasEpuise;
    void* memoire = std::malloc(sizeof(BlocTas) + s);
    if (!memoire) throw kErreurTasEpuise;
    return new (memoire) BlocTas(s, ++dernierNumero);
}

void Tas::RendsBloc(BlocTas* bloc)
{
    if (tailleMinBloc != 0 && bloc->taille == tailleMinBloc &&
        (nbBlocsLibres + 1) * tailleMinBloc <= kListeLibreMaximale) {
        bloc->blocSuivant = blocsLibres;
        blocsLibres = bloc;
        ++nbBlocsLibres;
        return;
    }
    bloc->~BlocTas();
    std::free(bloc);
}

void Tas::AjouteBloc(uint64_t s)
{
    // A spare block kept after the current one is reused when large enough.
    BlocTas* reserve = blocCourant ? blocCourant->blocSuivant : nullptr;
    if (reserve) {
        reserve->pLibre = reserve->octets();
        if (reserve->taille >= s) {
            DevientCourant(reserve, reserve->octets());
            return;
        }
    }

    // Take the block before touching the chain, so a failure leaves it
    // unchanged.
    BlocTas* nouveau = PrendsBloc(s);

    if (reserve) {
        // Too small: it and every spare after it go.
        blocCourant->blocSuivant = nullptr;
        while (reserve) {
            BlocTas* suivant = reserve->blocSuivant;
            RendsBloc(reserve);
            reserve = suivant;
        }
    }
    if (blocCourant)
        blocCourant->blocSuivant = nouveau;
    else
        premierBloc = nouveau;
    DevientCourant(nouveau, nouveau->octets());
}

void* Tas::AlloueDansUnNouveauBloc(uint64_t n)
{
    n = Arrondi(n);
    // The rest of the current block, if too small, is abandoned.
    if (DonneLibre() < n) AjouteBloc(n > tailleMinBloc ? n : tailleMinBloc);
    pDernier = pLibre;
    pLibre += n;
    return pDernier;
}

char* Tas::CopieChaine(const void* source, uint64_t n)
{
    if (n == UINT64_MAX) throw kErreurTasEpuise;
    // The source may be the end of the current block: it stays valid whether
    // or not a new block is added.
    char* copie = static_cast<char*>(Alloue(n + 1));
    if (n) std::memmove(copie, source, n);
    copie[n] = '\0';
    return copie;
}

void Tas::AjusteDernier(uint64_t n)
{
    if (!pDernier) return;
    n = Arrondi(n);
    const uint64_t disponible = static_cast<uint64_t>(pFin - pDernier);
    if (n > disponible) throw kErreurTasEpuise;
    pLibre = pDernier + n;
}

void Tas::LibereDernier()
{
    if (!pDernier) return;
    pLibre = pDernier;
}

void Tas::Vide()
{
    DevientCourant(premierBloc, premierBloc->octets());
    pDernier = nullptr;
    marque.pOctet = nullptr;
    BlocTas* bloc = premierBloc->blocSuivant;
    premierBloc->blocSuivant = nullptr;
    while (bloc) {
        BlocTas* suivant = bloc->blocSuivant;
        RendsBloc(bloc);
        bloc = suivant;
    }
}

void Tas::PoseMarque()
{
    marque.Pose(*this);
}

void MarqueTas::Pose(const Tas& tas)
{
    bloc = tas.blocCourant;
    pOctet = tas.pLibre;
    libre = tas.DonneLibre();
    numeroBloc = bloc ? bloc->numero : 0;
}

void Tas::Retourne(const MarqueTas& m)
{
    DevientCourant(m.bloc, m.pOctet);
    pDernier = m.pOctet;
}

void Tas::RetourneALaMarque()
{
    // The own mark is checked as an outside one: a roll-back to an earlier
    // outside mark may have made its block a spare, since freed.
    RetourneAMarque(marque);
}

void Tas::RetourneAMarque(const MarqueTas& m)
{
    if (!m.pOctet) return;
    // A mark outlives the blocks it names when the arena was reset or its
    // spares were let go since: only a block still in the chain, under the
    // number it had then (a block back from the free list has a new one),
    // with a position inside its area and a consistent free count, is
    // accepted.
    for (BlocTas* bloc = premierBloc; bloc; bloc = bloc->blocSuivant) {
        if (bloc != m.bloc) continue;
        if (bloc->numero != m.numeroBloc) return;
        if (m.pOctet < bloc->octets() || m.pOctet > bloc->octets() + bloc->taille) return;
        if (m.libre != bloc->taille - static_cast<uint64_t>(m.pOctet - bloc->octets())) return;
        Retourne(m);
        return;
    }
}

uint64_t Tas::DonneTailleTotale() const
{
    uint64_t total = 0;
    for (const BlocTas* bloc = premierBloc; bloc; bloc = bloc->blocSuivant) total += bloc->taille;
    return total;
}

Tas*& Tas::DonneTasGlobal()
{
    static Tas* tasGlobal = nullptr;
    static std::once_flag cree;
    std::call_once(cree, [] { tasGlobal = new Tas(1024, 1024); });
    return tasGlobal;
}

void* operator new(std::size_t n, Tas* tas)
{
    if (tas) return tas->Alloue(n);
    return ::operator new(n);
}

void operator delete(void* p, Tas* tas) noexcept
{
    if (!tas) ::operator delete(p);
}
