#include "base/containers/Tas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

int NbBlocs(const Tas& tas)
{
    int n = 0;
    for (BlocTas* b = tas.DonnePremierBloc(); b; b = b->blocSuivant) ++n;
    return n;
}

uint64_t Utilise(const Tas& tas)
{
    return tas.DonneBlocCourant()->Utilise();
}

}  // namespace

TEST(Tas, ConstructionUnBlocVide)
{
    Tas tas(100, 200);
    EXPECT_EQ(NbBlocs(tas), 1);
    EXPECT_EQ(tas.DonneLibre(), 100u);
    EXPECT_EQ(tas.DonneTailleTotale(), 100u);
    EXPECT_EQ(tas.DonneTailleMinBloc(), 200u);
    EXPECT_EQ(tas.DonneDernier(), nullptr);
}

TEST(Tas, AllocationsArrondiesAHuitOctets)
{
    Tas tas(1024, 1024);
    struct Cas {
        uint64_t demande, pris;
    };
    const Cas cas[] = {{1, 8}, {2, 8}, {3, 8}, {4, 8}, {7, 8}, {8, 8}, {9, 16}, {0, 0}, {17, 24}};
    for (const Cas& c : cas) {
        const uint64_t avant = Utilise(tas);
        const uint64_t libreAvant = tas.DonneLibre();
        unsigned char* position = tas.DonneBlocCourant()->pLibre;
        void* p = tas.Alloue(c.demande);
        EXPECT_EQ(p, position) << c.demande;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u) << c.demande;
        EXPECT_EQ(Utilise(tas) - avant, c.pris) << c.demande;
        EXPECT_EQ(libreAvant - tas.DonneLibre(), c.pris) << c.demande;
    }
}

TEST(Tas, ObjetsAvecTableVirtuelleEtChamps64Bits)
{
    struct Base {
        virtual ~Base() = default;
        virtual int64_t Valeur() const { return v; }
        int64_t v = 0;
    };
    Tas tas(64, 64);
    tas.Alloue(3);  // any odd request keeps the next one aligned
    std::vector<Base*> objets;
    for (int i = 0; i < 20; ++i) {
        Base* b = new (&tas) Base;
        b->v = int64_t{1} << (i + 32);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % alignof(Base), 0u);
        objets.push_back(b);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(objets[i]->Valeur(), int64_t{1} << (i + 32));
    for (Base* b : objets) b->~Base();
}

TEST(Tas, BlocNeufAuPlusJusteOuBlocMinimal)
{
    Tas tas(64, 100);
    tas.Alloue(40);
    // 200 bytes do not fit the 24 left and exceed the minimum: a block of 200.
    void* grand = tas.Alloue(200);
    EXPECT_EQ(NbBlocs(tas), 2);
    EXPECT_EQ(tas.DonneBlocCourant()->taille, 200u);
    EXPECT_EQ(grand, tas.DonneBlocCourant()->octets());
    EXPECT_EQ(tas.DonneLibre(), 0u);
    // A small request in a full block gets a block of the minimum size.
    tas.Alloue(8);
    EXPECT_EQ(NbBlocs(tas), 3);
    EXPECT_EQ(tas.DonneBlocCourant()->taille, 100u);
    EXPECT_EQ(tas.DonneLibre(), 92u);
    EXPECT_EQ(tas.DonneTailleTotale(), 364u);
    // A request of 197 bytes is rounded to 200 before sizing the block.
    tas.Alloue(197);
    EXPECT_EQ(tas.DonneBlocCourant()->taille, 200u);
}

TEST(Tas, RetourALaMarqueReutiliseLesBlocsDeReserve)
{
    Tas tas(64, 64);
    tas.Alloue(16);
    tas.PoseMarque();
    BlocTas* marque = tas.DonneBlocCourant();
    tas.Alloue(64);  // spills into a second block (64)
    BlocTas* deuxieme = tas.DonneBlocCourant();
    tas.Alloue(128);  // third block (128)
    BlocTas* troisieme = tas.DonneBlocCourant();
    ASSERT_EQ(NbBlocs(tas), 3);

    tas.RetourneALaMarque();
    EXPECT_EQ(tas.DonneBlocCourant(), marque);
    EXPECT_EQ(tas.DonneLibre(), 48u);
    EXPECT_EQ(tas.DonneDernier(), marque->pLibre);
    EXPECT_EQ(NbBlocs(tas), 3);  // spares stay in the chain

    // Does not fit the marked block: the first spare (64) is large enough.
    void* p = tas.Alloue(56);
    EXPECT_EQ(tas.DonneBlocCourant(), deuxieme);
    EXPECT_EQ(p, deuxieme->octets());
    EXPECT_EQ(tas.DonneLibre(), 8u);
    // Next one goes to the 128 spare.
    tas.Alloue(100);
    EXPECT_EQ(tas.DonneBlocCourant(), troisieme);
    EXPECT_EQ(NbBlocs(tas), 3);

    // The mark stays set: roll back again, then ask for more than the first
    // spare holds: it and the spare after it are freed, a new block is made.
    tas.RetourneALaMarque();
    EXPECT_EQ(tas.DonneBlocCourant(), marque);
    tas.Alloue(256);
    EXPECT_EQ(NbBlocs(tas), 2);
    EXPECT_EQ(tas.DonneBlocCourant()->taille, 256u);
    EXPECT_EQ(tas.DonneTailleTotale(), 64u + 256u);
}

TEST(Tas, RetourSansMarqueNeFaitRien)
{
    Tas tas(64, 64);
    tas.Alloue(24);
    tas.RetourneALaMarque();
    EXPECT_EQ(tas.DonneLibre(), 40u);
    MarqueTas vide;
    tas.RetourneAMarque(vide);
    EXPECT_EQ(tas.DonneLibre(), 40u);
}

TEST(Tas, MarqueExterieure)
{
    Tas tas(64, 64);
    tas.Alloue(8);
    MarqueTas m;
    m.Pose(tas);
    tas.Alloue(40);
    tas.Alloue(100);
    tas.RetourneAMarque(m);
    EXPECT_EQ(tas.DonneBlocCourant(), tas.DonnePremierBloc());
    EXPECT_EQ(tas.DonneLibre(), 56u);
    EXPECT_EQ(tas.DonneBlocCourant()->Utilise(), 8u);
}

TEST(Tas, MarqueExterieurePerimeeApresVideEstIgnoree)
{
    Tas tas(32, 32);
    tas.Alloue(32);
    tas.Alloue(16);  // second block
    MarqueTas m;
    m.Pose(tas);
    tas.Vide();  // the marked block is freed
    tas.Alloue(8);
    tas.RetourneAMarque(m);
    EXPECT_EQ(tas.DonneBlocCourant(), tas.DonnePremierBloc());
    EXPECT_EQ(tas.DonneLibre(), 24u);

    // A mark of another arena is ignored as well.
    Tas autre(32, 32);
    MarqueTas ma;
    ma.Pose(autre);
    tas.RetourneAMarque(ma);
    EXPECT_EQ(tas.DonneLibre(), 24u);
}

TEST(Tas, MarquePropreDontLeBlocAEteLibereEstIgnoree)
{
    Tas tas(32, 32);
    tas.Alloue(8);
    MarqueTas debut;
    debut.Pose(tas);
    tas.Alloue(24);
    tas.Alloue(16);    // second block (32)
    tas.PoseMarque();  // the arena's own mark lies in the second block
    tas.RetourneAMarque(debut);
    tas.Alloue(24);
    tas.Alloue(64);  // the spare second block is too small: freed
    ASSERT_EQ(NbBlocs(tas), 2);
    BlocTas* courant = tas.DonneBlocCourant();
    const uint64_t libre = tas.DonneLibre();
    tas.RetourneALaMarque();  // its block is gone: nothing happens
    EXPECT_EQ(tas.DonneBlocCourant(), courant);
    EXPECT_EQ(tas.DonneLibre(), libre);
}

TEST(Tas, VideGardeLePremierBloc)
{
    Tas tas(48, 32);
    for (int i = 0; i < 10; ++i) tas.Alloue(40);
    ASSERT_GT(NbBlocs(tas), 5);
    tas.PoseMarque();
    tas.Vide();
    EXPECT_EQ(NbBlocs(tas), 1);
    EXPECT_EQ(tas.DonneLibre(), 48u);
    EXPECT_EQ(tas.DonneTailleTotale(), 48u);
    EXPECT_EQ(tas.DonneDernier(), nullptr);
    // The own mark was cleared: rolling back does nothing.
    tas.Alloue(8);
    tas.RetourneALaMarque();
    EXPECT_EQ(tas.DonneLibre(), 40u);
}

TEST(Tas, CopieChaine)
{
    Tas tas(64, 64);
    const uint64_t avant = tas.DonneLibre();
    char* c = tas.CopieChaine("abc", 3);
    EXPECT_STREQ(c, "abc");
    EXPECT_EQ(avant - tas.DonneLibre(), 8u);
    char* vide = tas.CopieChaine(nullptr, 0);
    EXPECT_STREQ(vide, "");
    // Copying the end of the arena's own memory (overlapping regions).
    char* source = static_cast<char*>(tas.Alloue(8));
    std::memcpy(source, "bonjour", 8);
    tas.LibereDernier();
    char* copie = tas.CopieChaine(source + 3, 4);
    EXPECT_STREQ(copie, "jour");
}

TEST(Tas, AjusteEtLibereLeDernier)
{
    Tas tas(128, 128);
    tas.Alloue(8);
    char* p = static_cast<char*>(tas.Alloue(100));  // 104 taken
    EXPECT_EQ(tas.DonneLibre(), 16u);
    tas.AjusteDernier(10);  // shrinks to 16
    EXPECT_EQ(tas.DonneLibre(), 104u);
    EXPECT_EQ(tas.DonneBlocCourant()->pLibre, reinterpret_cast<unsigned char*>(p) + 16);
    tas.AjusteDernier(120);  // grows within the block
    EXPECT_EQ(tas.DonneLibre(), 0u);
    EXPECT_THROW(tas.AjusteDernier(121), int);  // would run past the block
    EXPECT_EQ(tas.DonneLibre(), 0u);
    tas.LibereDernier();
    EXPECT_EQ(tas.DonneLibre(), 120u);
    EXPECT_EQ(tas.DonneBlocCourant()->pLibre, reinterpret_cast<unsigned char*>(p));
    tas.LibereDernier();  // twice: nothing more
    EXPECT_EQ(tas.DonneLibre(), 120u);
}

TEST(Tas, EpuisementLeveTroisMille)
{
    Tas tas(64, 64);
    tas.Alloue(16);
    for (uint64_t demande : {UINT64_MAX, UINT64_MAX - 100, UINT64_MAX / 2 + 1}) {
        try {
            tas.Alloue(demande);
            ADD_FAILURE() << demande;
        } catch (int e) {
            EXPECT_EQ(e, 3000);
        }
        // The arena is unchanged and still usable.
        EXPECT_EQ(NbBlocs(tas), 1);
        EXPECT_EQ(tas.DonneLibre(), 48u);
    }
    EXPECT_NE(tas.Alloue(8), nullptr);
}

TEST(Tas, PlacementSurLeTasOuLeTasGeneral)
{
    struct Lance {
        explicit Lance(bool lance)
        {
            if (lance) throw 7;
        }
        int64_t x = 1;
    };
    Tas tas(64, 64);
    Lance* a = new (&tas) Lance(false);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(a), tas.DonnePremierBloc()->octets());
    Lance* b = new (static_cast<Tas*>(nullptr)) Lance(false);
    b->~Lance();
    ::operator delete(b);
    // A throwing constructor: the heap memory is given back (checked by the
    // leak detector), the arena memory stays in the arena.
    EXPECT_THROW(new (static_cast<Tas*>(nullptr)) Lance(true), int);
    EXPECT_THROW(new (&tas) Lance(true), int);
}

TEST(Tas, TasGlobalUniqueEntreFils)
{
    std::vector<Tas*> vus(8);
    std::vector<std::thread> fils;
    for (int i = 0; i < 8; ++i) fils.emplace_back([&vus, i] { vus[i] = Tas::DonneTasGlobal(); });
    for (auto& f : fils) f.join();
    std::set<Tas*> distincts(vus.begin(), vus.end());
    ASSERT_EQ(distincts.size(), 1u);
    Tas* global = *distincts.begin();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(&Tas::DonneTasGlobal(), &Tas::DonneTasGlobal());
    EXPECT_EQ(global->DonnePremierBloc()->taille, 1024u);
    EXPECT_EQ(global->DonneTailleMinBloc(), 1024u);
}

namespace {

// The pLibre of a block of the chain, found by walking from the first block.
unsigned char* PLibreDuBloc(const Tas& tas, int rang)
{
    BlocTas* b = tas.DonnePremierBloc();
    for (int i = 0; i < rang; ++i) b = b->blocSuivant;
    return b->pLibre;
}

}  // namespace

TEST(Tas, PositionsSuiviesEntreBlocsMarquesEtRetours)
{
    Tas tas(64, 64);
    BlocTas* premier = tas.DonnePremierBloc();
    unsigned char* const b1 = premier->octets();

    EXPECT_EQ(tas.Alloue(24), b1);
    // The chain seen from the first block shows the current position.
    EXPECT_EQ(PLibreDuBloc(tas, 0), b1 + 24);
    tas.PoseMarque();

    // 48 bytes do not fit the 40 left: a second block; the first one keeps
    // the position where it was left.
    void* p = tas.Alloue(48);
    BlocTas* deuxieme = tas.DonneBlocCourant();
    unsigned char* const b2 = deuxieme->octets();
    EXPECT_EQ(p, b2);
    EXPECT_EQ(PLibreDuBloc(tas, 0), b1 + 24);
    EXPECT_EQ(tas.Alloue(8), b2 + 48);
    MarqueTas m;
    m.Pose(tas);
    EXPECT_EQ(m.bloc, deuxieme);
    EXPECT_EQ(m.pOctet, b2 + 56);
    EXPECT_EQ(m.libre, 8u);

    // A third block of exactly 104 bytes (100 rounded), filled; the second
    // keeps its end.
    p = tas.Alloue(100);
    BlocTas* troisieme = tas.DonneBlocCourant();
    EXPECT_EQ(p, troisieme->octets());
    EXPECT_EQ(tas.DonneLibre(), 0u);
    EXPECT_EQ(PLibreDuBloc(tas, 1), b2 + 56);
    EXPECT_EQ(PLibreDuBloc(tas, 2), troisieme->octets() + 104);

    // Back to the outside mark in the second block: allocation resumes there,
    // and the last allocation can be given back and resized.
    tas.RetourneAMarque(m);
    EXPECT_EQ(tas.DonneBlocCourant(), deuxieme);
    EXPECT_EQ(tas.DonneLibre(), 8u);
    EXPECT_EQ(tas.DonneDernier(), b2 + 56);
    EXPECT_EQ(tas.Alloue(8), b2 + 56);
    EXPECT_EQ(tas.DonneLibre(), 0u);
    tas.LibereDernier();
    EXPECT_EQ(tas.DonneLibre(), 8u);
    EXPECT_EQ(tas.DonneBlocCourant()->pLibre, b2 + 56);
    tas.AjusteDernier(3);
    EXPECT_EQ(tas.DonneLibre(), 0u);
    EXPECT_THROW(tas.AjusteDernier(9), int);

    // Back to the own mark in the first block, then through the spares again.
    tas.RetourneALaMarque();
    EXPECT_EQ(tas.DonneBlocCourant(), premier);
    EXPECT_EQ(tas.DonneLibre(), 40u);
    EXPECT_EQ(tas.DonneDernier(), b1 + 24);
    struct Cas {
        uint64_t demande;
        unsigned char* attendu;
        uint64_t libreApres;
    };
    const Cas cas[] = {
        {40, b1 + 24, 0},  // fills the first block exactly
        {0, b1 + 64, 0},   // the current position, nothing taken
        {8, b2, 56},       // the 64-byte spare is reused
        {56, b2 + 8, 0},
        {64, troisieme->octets(), 40},  // then the 104-byte spare
        {33, troisieme->octets() + 64, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(tas.Alloue(c.demande), c.attendu) << c.demande;
        EXPECT_EQ(tas.DonneLibre(), c.libreApres) << c.demande;
        EXPECT_EQ(tas.DonneDernier(), c.attendu) << c.demande;
    }
    EXPECT_EQ(NbBlocs(tas), 3);
    EXPECT_EQ(tas.DonneTailleTotale(), 64u + 64u + 104u);

    // A reset starts over from the start of the first block.
    tas.Vide();
    EXPECT_EQ(tas.Alloue(8), b1);
    EXPECT_EQ(tas.DonneBlocCourant()->pLibre, b1 + 8);
    EXPECT_EQ(tas.DonneLibre(), 56u);
}

namespace {

// The arena as it was before its free list, on block numbers instead of
// addresses: every new block is fresh memory, so a mark is accepted only
// while its very block stays in the chain.
class ModeleTas {
public:
    struct Position {
        size_t bloc;  // rank in the chain
        uint64_t decalage;
        bool operator==(const Position&) const = default;
    };
    struct Marque {
        bool posee = false;
        uint64_t numero = 0;
        uint64_t decalage = 0;
        uint64_t libre = 0;
    };

    ModeleTas(uint64_t initiale, uint64_t minimale) : tailleMin(minimale)
    {
        chaine.push_back({prochain++, initiale, 0});
    }

    Position Alloue(uint64_t n)
    {
        const uint64_t arrondi = (n + 7) & ~uint64_t{7};
        if (arrondi == 0 || arrondi > Libre()) {
            if (Libre() < arrondi) AjouteBloc(arrondi > tailleMin ? arrondi : tailleMin);
        }
        dernier = {courant, pos};
        aDernier = true;
        pos += arrondi;
        return dernier;
    }
    void LibereDernier()
    {
        if (aDernier) pos = dernier.decalage;
    }
    bool AjusteDernier(uint64_t n)  // false where the arena throws
    {
        if (!aDernier) return true;
        n = (n + 7) & ~uint64_t{7};
        if (n > chaine[courant].taille - dernier.decalage) return false;
        pos = dernier.decalage + n;
        return true;
    }
    void Vide()
    {
        DevientCourant(0, 0);
        aDernier = false;
        propre.posee = false;
        chaine.resize(1);
    }
    Marque Pose() const { return {true, chaine[courant].numero, pos, Libre()}; }
    void PoseMarque() { propre = Pose(); }
    void RetourneALaMarque() { RetourneAMarque(propre); }
    void RetourneAMarque(const Marque& m)
    {
        if (!m.posee) return;
        for (size_t i = 0; i < chaine.size(); ++i) {
            if (chaine[i].numero != m.numero) continue;
            if (m.decalage > chaine[i].taille || m.libre != chaine[i].taille - m.decalage) return;
            DevientCourant(i, m.decalage);
            dernier = {i, m.decalage};
            aDernier = true;
            return;
        }
    }

    uint64_t Libre() const { return chaine[courant].taille - pos; }
    size_t Courant() const { return courant; }
    bool ADernier() const { return aDernier; }
    Position Dernier() const { return dernier; }
    std::vector<uint64_t> Tailles() const
    {
        std::vector<uint64_t> t;
        for (const Bloc& b : chaine) t.push_back(b.taille);
        return t;
    }

private:
    struct Bloc {
        uint64_t numero;
        uint64_t taille;
        uint64_t libre;
    };
    void DevientCourant(size_t i, uint64_t decalage)
    {
        chaine[courant].libre = pos;
        courant = i;
        chaine[i].libre = decalage;
        pos = decalage;
    }
    void AjouteBloc(uint64_t s)
    {
        if (courant + 1 < chaine.size()) {
            chaine[courant + 1].libre = 0;
            if (chaine[courant + 1].taille >= s) {
                DevientCourant(courant + 1, 0);
                return;
            }
            chaine.resize(courant + 1);
        }
        chaine.push_back({prochain++, s, 0});
        DevientCourant(chaine.size() - 1, 0);
    }

    uint64_t tailleMin;
    std::vector<Bloc> chaine;
    size_t courant = 0;
    uint64_t pos = 0;
    bool aDernier = false;
    Position dernier{0, 0};
    Marque propre;
    uint64_t prochain = 1;
};

std::vector<BlocTas*> Chaine(const Tas& tas)
{
    std::vector<BlocTas*> blocs;
    for (BlocTas* b = tas.DonnePremierBloc(); b; b = b->blocSuivant) blocs.push_back(b);
    return blocs;
}

// Rank in the chain and offset of a position the arena answered; the current
// block first, since a position at the end of a block is ambiguous.
ModeleTas::Position PositionDans(const Tas& tas, const void* p)
{
    const auto* octet = static_cast<const unsigned char*>(p);
    const std::vector<BlocTas*> blocs = Chaine(tas);
    std::vector<size_t> ordre;
    for (size_t i = 0; i < blocs.size(); ++i) {
        if (blocs[i] == tas.DonneBlocCourant())
            ordre.insert(ordre.begin(), i);
        else
            ordre.push_back(i);
    }
    for (size_t i : ordre) {
        if (octet >= blocs[i]->octets() && octet <= blocs[i]->octets() + blocs[i]->taille)
            return {i, static_cast<uint64_t>(octet - blocs[i]->octets())};
    }
    return {SIZE_MAX, 0};
}

struct Ecrit {
    unsigned char* p;
    uint64_t n;
    unsigned char motif;
};

}  // namespace

// Random sequences of allocations (0 bytes among them), marks of the arena
// and outside ones (stale ones among them), roll-backs, resets and changes of
// the last allocation: the arena answers, block for block and byte for byte,
// what it answered when every block let go went back to malloc; what was
// written into live allocations stays; the free list never exceeds its cap.
TEST(Tas, ListeLibreCommeSansElle)
{
    struct Config {
        uint64_t initiale, minimale;
    };
    const Config configs[] = {{64, 64}, {24, 32}, {200, 48}, {8, 16}, {96, 40}};
    uint32_t graine = 12345;
    auto hasard = [&graine](uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % n;
    };
    for (const Config& config : configs) {
        for (int essai = 0; essai < 40; ++essai) {
            Tas tas(config.initiale, config.minimale);
            ModeleTas modele(config.initiale, config.minimale);
            std::vector<std::pair<MarqueTas, ModeleTas::Marque>> marques;
            std::vector<Ecrit> ecrits;
            for (int pas = 0; pas < 400; ++pas) {
                const uint32_t choix = hasard(100);
                if (choix < 60) {
                    const uint64_t n = hasard(6) == 0 ? 0 : hasard(static_cast<uint32_t>(3 * config.minimale));
                    void* p = tas.Alloue(n);
                    const ModeleTas::Position attendue = modele.Alloue(n);
                    ASSERT_EQ(PositionDans(tas, p), attendue) << "pas " << pas << " n " << n;
                    if (n) {
                        const auto motif = static_cast<unsigned char>(hasard(256));
                        std::memset(p, motif, n);
                        ecrits.push_back({static_cast<unsigned char*>(p), n, motif});
                    }
                } else if (choix < 68) {
                    if (marques.size() < 6) {
                        MarqueTas m;
                        m.Pose(tas);
                        marques.emplace_back(m, modele.Pose());
                    }
                } else if (choix < 78) {
                    if (!marques.empty()) {
                        const auto& [m, mm] = marques[hasard(static_cast<uint32_t>(marques.size()))];
                        tas.RetourneAMarque(m);
                        modele.RetourneAMarque(mm);
                        ecrits.clear();
                    }
                } else if (choix < 83) {
                    tas.PoseMarque();
                    modele.PoseMarque();
                } else if (choix < 88) {
                    tas.RetourneALaMarque();
                    modele.RetourneALaMarque();
                    ecrits.clear();
                } else if (choix < 91) {
                    tas.Vide();
                    modele.Vide();
                    ecrits.clear();
                } else if (choix < 95) {
                    tas.LibereDernier();
                    modele.LibereDernier();
                    ecrits.clear();
                } else {
                    const uint64_t n = hasard(static_cast<uint32_t>(2 * config.minimale));
                    bool leve = false;
                    try {
                        tas.AjusteDernier(n);
                    } catch (int e) {
                        EXPECT_EQ(e, kErreurTasEpuise);
                        leve = true;
                    }
                    ASSERT_EQ(!leve, modele.AjusteDernier(n)) << "pas " << pas;
                    ecrits.clear();
                }
                // The same chain, position, last allocation and contents.
                std::vector<uint64_t> tailles;
                for (BlocTas* b : Chaine(tas)) tailles.push_back(b->taille);
                ASSERT_EQ(tailles, modele.Tailles()) << "pas " << pas;
                ASSERT_EQ(PositionDans(tas, tas.DonneBlocCourant()->octets()).bloc, modele.Courant());
                ASSERT_EQ(tas.DonneLibre(), modele.Libre()) << "pas " << pas;
                ASSERT_EQ(tas.DonneDernier() != nullptr, modele.ADernier());
                if (modele.ADernier()) {
                    ASSERT_EQ(PositionDans(tas, tas.DonneDernier()), modele.Dernier());
                }
                for (const Ecrit& e : ecrits) {
                    for (uint64_t i = 0; i < e.n; ++i) ASSERT_EQ(e.p[i], e.motif) << "pas " << pas;
                }
                ASSERT_LE(tas.DonneNbBlocsLibres() * config.minimale, Tas::kListeLibreMaximale);
            }
        }
    }
}

TEST(Tas, BlocsReprisDeLaListeLibreApresVide)
{
    Tas tas(64, 64);
    std::set<void*> avant;
    for (int i = 0; i < 20; ++i) avant.insert(tas.Alloue(64));
    MarqueTas perimee;
    perimee.Pose(tas);
    tas.Vide();
    EXPECT_EQ(tas.DonneNbBlocsLibres(), 19u);
    // The same sentence again takes the same blocks back.
    std::set<void*> apres;
    for (int i = 0; i < 20; ++i) apres.insert(tas.Alloue(64));
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(tas.DonneNbBlocsLibres(), 0u);
    // The marked block is back in the chain, at the same address, but a mark
    // of its former use is ignored.
    const uint64_t libre = tas.DonneLibre();
    BlocTas* courant = tas.DonneBlocCourant();
    tas.RetourneAMarque(perimee);
    EXPECT_EQ(tas.DonneBlocCourant(), courant);
    EXPECT_EQ(tas.DonneLibre(), libre);
    // Blocks of another size go back to malloc.
    tas.Vide();
    tas.Alloue(64);
    tas.Alloue(200);
    tas.Vide();
    EXPECT_EQ(tas.DonneNbBlocsLibres(), 19u);
}

TEST(Tas, ListeLibrePlafonnee)
{
    // An exceptional sentence does not leave its whole size in reserve.
    const uint64_t taille = Tas::kListeLibreMaximale / 4;
    Tas tas(64, taille);
    for (int i = 0; i < 10; ++i) tas.Alloue(taille);
    EXPECT_EQ(NbBlocs(tas), 11);
    tas.Vide();
    EXPECT_EQ(tas.DonneNbBlocsLibres(), 4u);
    EXPECT_EQ(tas.DonneTailleTotale(), 64u);
}
