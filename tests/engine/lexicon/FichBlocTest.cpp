// The block file: its format on disk, chains and the free list, the errors of
// block access, damaged chains, and a writer killed in the middle of its work.

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/FichBloc.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/engine/lexicon/ErreurMoteurTest.h"

namespace {

using outils_fichiers::DossierTemporaire;
using outils_fichiers::EcrisFichier;
using outils_fichiers::LisFichier;

plat::URLFichier URL(const std::string& chemin)
{
    return plat::URLFichier::DepuisChemin(chemin);
}

std::string Be32(uint32_t v)
{
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

uint32_t LisBe32(const std::string& octets, size_t position)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(octets[position + i]);
    return v;
}

// The three fields of block no of the file's bytes.
struct Champs {
    uint32_t suivant, dernier, longueur;
    bool operator==(const Champs&) const = default;
};
Champs ChampsBloc(const std::string& octets, int no)
{
    size_t d = static_cast<size_t>(no) * 64;
    return {LisBe32(octets, d), LisBe32(octets, d + 4), LisBe32(octets, d + 8)};
}

std::string Motif(int graine, int taille)
{
    std::string s(static_cast<size_t>(taille), '\0');
    for (int j = 0; j < taille; ++j) s[static_cast<size_t>(j)] = static_cast<char>((graine * 131 + j * 7) & 0xFF);
    return s;
}

class FichBlocTest : public ::testing::Test {
protected:
    // A new block file "blocs" in the temporary folder, open for update.
    std::unique_ptr<FichBloc> Nouveau()
    {
        auto f = std::make_unique<FichBloc>(URL(tmp.Chemin()), "blocs");
        short etat = -1;
        f->CreeFichBloc(etat);
        EXPECT_EQ(etat, FichBloc::kEtatOuvert);
        return f;
    }
    std::unique_ptr<FichBloc> Ouvre(short* etat = nullptr)
    {
        auto f = std::make_unique<FichBloc>(URL(tmp.Chemin()), "blocs");
        short e = -1;
        f->OuvreFichBloc(e);
        if (etat != nullptr) *etat = e;
        return f;
    }
    std::string Octets() { return LisFichier(tmp / "blocs"); }

    void TearDown() override
    {
        gNoErr = 0;
        gNoSousErr = 0;
    }

    DossierTemporaire tmp;
};

TEST_F(FichBlocTest, UnNouveauFichierEstUnEnteteDe64Octets)
{
    auto f = Nouveau();
    EXPECT_TRUE(f->EstOuvert());
    EXPECT_TRUE(f->EstModifiable());
    EXPECT_EQ(Octets(), Be32(1) + Be32(0) + std::string(56, '\0'));
    EXPECT_EQ(f->DonneNbBlocs(), 1);
    EXPECT_EQ(f->DonnePremierLibre(), 0);
    // Creation replaces an existing file.
    f->EcrisChaine("abc", 3);
    f->FermeFichBloc();
    EXPECT_FALSE(f->EstOuvert());
    EXPECT_FALSE(f->EstModifiable());
    auto g = Nouveau();
    EXPECT_EQ(Octets().size(), 64u);
}

TEST_F(FichBlocTest, ChaineDe53OctetsConstruiteDepuisSaFin)
{
    auto f = Nouveau();
    std::string donnees = Motif(1, 53);
    EXPECT_EQ(f->EcrisChaine(donnees.data(), 53), 2);
    std::string octets = Octets();
    ASSERT_EQ(octets.size(), 192u);
    EXPECT_EQ(LisBe32(octets, 0), 3u);
    EXPECT_EQ(ChampsBloc(octets, 1), (Champs{0, 1, 1}));
    EXPECT_EQ(octets[64 + 12], donnees[52]);
    EXPECT_EQ(ChampsBloc(octets, 2), (Champs{1, 1, 52}));
    EXPECT_EQ(octets.substr(128 + 12, 52), donnees.substr(0, 52));

    std::string lu(53, '\0');
    EXPECT_EQ(f->LisChaine(lu.data(), 53, 2), 53);
    EXPECT_EQ(lu, donnees);
    EXPECT_EQ(f->LisChaine(lu.data(), 52, 2), 0);  // one byte short
}

TEST_F(FichBlocTest, LongueursDesBlocsSelonLaTaille)
{
    auto f = Nouveau();
    struct Cas {
        int taille;
        std::vector<int> longueurs;  // from the first block of the chain
    };
    const Cas cas[] = {{1, {1}}, {52, {52}}, {104, {52, 52}}, {105, {52, 52, 1}}, {200, {52, 52, 52, 44}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.taille);
        std::string donnees = Motif(c.taille, c.taille);
        int premier = f->EcrisChaine(donnees.data(), c.taille);
        std::string octets = Octets();
        std::vector<int> longueurs;
        int dernier = ChampsBloc(octets, premier).dernier;
        for (int b = premier; b != 0; b = ChampsBloc(octets, b).suivant) {
            longueurs.push_back(static_cast<int>(ChampsBloc(octets, b).longueur));
            EXPECT_EQ(static_cast<int>(ChampsBloc(octets, b).dernier), dernier);
        }
        EXPECT_EQ(longueurs, c.longueurs);
        std::string lu(static_cast<size_t>(c.taille), '\0');
        EXPECT_EQ(f->LisChaine(lu.data(), c.taille, premier), c.taille);
        EXPECT_EQ(lu, donnees);
    }
}

TEST_F(FichBlocTest, LibererPuisReutiliser)
{
    auto f = Nouveau();
    std::string donnees = Motif(2, 53);
    int premier = f->EcrisChaine(donnees.data(), 53);
    f->LibereChaine(premier);
    std::string octets = Octets();
    EXPECT_EQ(LisBe32(octets, 4), 2u);             // first free block
    EXPECT_EQ(ChampsBloc(octets, 2).suivant, 1u);  // then block 1
    EXPECT_EQ(ChampsBloc(octets, 1).suivant, 0u);

    EXPECT_EQ(f->EcrisChaine("0123456789", 10), 2);
    octets = Octets();
    EXPECT_EQ(LisBe32(octets, 0), 3u);  // no new block
    EXPECT_EQ(LisBe32(octets, 4), 1u);  // block 1 is the only free block
    EXPECT_EQ(ChampsBloc(octets, 1).suivant, 0u);
    char lu[10];
    EXPECT_EQ(f->LisChaine(lu, 10, 2), 10);
    EXPECT_EQ(std::string(lu, 10), "0123456789");

    f->LibereChaine(0);  // nothing
    EXPECT_EQ(f->DonnePremierLibre(), 1);
}

// Deferred flushing: the operations write as before, without a flush
// each; turning it off flushes once, and says when that fails.
TEST_F(FichBlocTest, SynchronisationDifferee)
{
    static std::atomic<int> flushes{0};
    auto f = Nouveau();
    f->DiffereSynchronisation(true);
    const int premier = f->EcrisChaine("abc", 3);
    const int second = f->EcrisChaine("defgh", 5);
    f->LibereChaine(premier);
    // The same bytes on disk as without the deferral.
    std::string octets = Octets();
    EXPECT_EQ(LisBe32(octets, 4), static_cast<uint32_t>(premier));
    char lu[5];
    EXPECT_EQ(f->LisChaine(lu, 5, second), 5);
    EXPECT_EQ(std::string(lu, 5), "defgh");
    // Turning it off flushes; a flush the disk refuses is said (group 37).
    InstallePanneEcritureFichier([] {
        ++flushes;
        return EIO;
    });
    EXPECT_THROW(f->DiffereSynchronisation(false), int);
    EXPECT_EQ(flushes.load(), 1);
    InstallePanneEcritureFichier(nullptr);
    // Off already: nothing more.
    f->DiffereSynchronisation(false);
    f->DiffereSynchronisation(true);
    EXPECT_NO_THROW(f->DiffereSynchronisation(false));
    f->FermeFichBloc();
    short etat = -1;
    auto relu = Ouvre(&etat);
    ASSERT_EQ(etat, FichBloc::kEtatOuvert);
    EXPECT_EQ(relu->DonnePremierLibre(), premier);
}

// Grouped writes: two chains taken from a free list whose blocks lie
// between those of a chain in use are kept in memory (the file unchanged,
// reads see them), then written in one call for the blocks and one for the
// header, the blocks in use between written back as they were.
TEST_F(FichBlocTest, EcrituresGroupees)
{
    static std::atomic<int> ecritures{0};
    auto f = Nouveau();
    f->DiffereSynchronisation(true);
    // Six chains of two blocks each; the first, third and fifth freed.
    std::vector<int> chaines;
    for (int i = 0; i < 6; ++i) {
        const std::string d = Motif(10 + i, 104);
        chaines.push_back(f->EcrisChaine(d.data(), 104));
    }
    for (int i : {0, 2, 4}) f->LibereChaine(chaines[static_cast<size_t>(i)]);
    const std::string avant = Octets();
    InstallePanneEcritureFichier([] {
        ++ecritures;
        return 0;
    });
    f->GroupeEcritures(true);
    const std::string a = Motif(20, 150);
    const std::string b = Motif(21, 150);
    const int pa = f->EcrisChaine(a.data(), 150);
    const int pb = f->EcrisChaine(b.data(), 150);
    EXPECT_EQ(ecritures.load(), 0);
    EXPECT_EQ(Octets(), avant);
    std::string lu(150, '\0');
    EXPECT_EQ(f->LisChaine(lu.data(), 150, pa), 150);
    EXPECT_EQ(lu, a);
    f->GroupeEcritures(false);
    // The six blocks freed and six new ones beyond: one stretch, one header.
    EXPECT_EQ(ecritures.load(), 2);
    InstallePanneEcritureFichier(nullptr);
    f->FermeFichBloc();
    short etat = -1;
    auto relu = Ouvre(&etat);
    ASSERT_EQ(etat, FichBloc::kEtatOuvert);
    EXPECT_EQ(relu->LisChaine(lu.data(), 150, pa), 150);
    EXPECT_EQ(lu, a);
    EXPECT_EQ(relu->LisChaine(lu.data(), 150, pb), 150);
    EXPECT_EQ(lu, b);
    std::string garde(104, '\0');
    for (int i : {1, 3, 5}) {
        EXPECT_EQ(relu->LisChaine(garde.data(), 104, chaines[static_cast<size_t>(i)]), 104) << i;
        EXPECT_EQ(garde, Motif(10 + i, 104)) << i;
    }
    // Abandoned: the file as it was.
    const std::string ensuite = Octets();
    relu->GroupeEcritures(true);
    relu->EcrisChaine(a.data(), 150);
    relu->AbandonneEcrituresGroupees();
    EXPECT_EQ(Octets(), ensuite);
    // A block written on its own while blocks are kept comes after them.
    relu->FermeFichBloc();
    auto encore = Ouvre(&etat);
    ASSERT_EQ(etat, FichBloc::kEtatOuvert);
    encore->GroupeEcritures(true);
    const int pc = encore->EcrisChaine(b.data(), 150);
    encore->LibereChaine(pa);
    encore->GroupeEcritures(false);
    encore->FermeFichBloc();
    auto fin = Ouvre(&etat);
    EXPECT_EQ(fin->LisChaine(lu.data(), 150, pc), 150);
    EXPECT_EQ(lu, b);
    EXPECT_EQ(fin->DonnePremierLibre(), pa);
}

TEST_F(FichBlocTest, LibererDeuxFoisEstRefuse)
{
    auto f = Nouveau();
    int a = f->EcrisChaine("aaa", 3);
    int b = f->EcrisChaine("bbb", 3);
    int c = f->EcrisChaine("ccc", 3);
    f->LibereChaine(a);
    f->LibereChaine(b);
    // Releasing again the first free chain, or a released chain whose last
    // block leads further into the free list, would loop the list.
    EXPECT_ERREUR(f->LibereChaine(b), 39, 204);
    f->LibereChaine(c);
    EXPECT_ERREUR(f->LibereChaine(b), 39, 204);
    EXPECT_EQ(f->DonnePremierLibre(), c);
    std::string octets = Octets();
    EXPECT_EQ(ChampsBloc(octets, c).suivant, static_cast<uint32_t>(b));
    EXPECT_EQ(ChampsBloc(octets, b).suivant, static_cast<uint32_t>(a));
    EXPECT_EQ(ChampsBloc(octets, a).suivant, 0u);
}

TEST_F(FichBlocTest, ChaineVideRecritLEntete)
{
    auto f = Nouveau();
    // Damage the header on disk behind the object's back.
    EcrisFichier(tmp / "blocs", std::string(64, 'x'));
    EXPECT_EQ(f->EcrisChaine("", 0), 0);
    EXPECT_EQ(f->EcrisChaine("abc", -5), 0);
    EXPECT_EQ(Octets(), Be32(1) + Be32(0) + std::string(56, '\0'));
}

TEST_F(FichBlocTest, ErreursDAccesAuxBlocs)
{
    auto f = Nouveau();
    f->EcrisChaine("abc", 3);
    typBloc bloc;
    EXPECT_ERREUR(f->LisBloc(0, &bloc), 39, 202);
    EXPECT_ERREUR(f->LisBloc(-1, &bloc), 39, 202);
    bloc.MetsSuivant(9);
    bloc.MetsLongueur(9);
    EXPECT_ERREUR(f->LisBloc(2, &bloc), 39, 203);
    EXPECT_EQ(bloc.DonneSuivant(), 0);
    EXPECT_EQ(bloc.DonneLongueur(), 0);
    EXPECT_ERREUR(f->EcrisBloc(&bloc, 0, 64), 39, 200);
    char tampon[65] = {};
    EXPECT_ERREUR(f->EcrisBloc(tampon, 1, 65), 39, 201);
    EXPECT_ERREUR(f->EcrisBloc(tampon, 2, 64), 39, 201);
    EXPECT_ERREUR(f->EcrisBloc(tampon, 1, -1), 39, 201);
    f->LisBloc(1, &bloc);
    EXPECT_EQ(bloc.DonneLongueur(), 3);
    f->EcrisBloc("xy", 1, 2);  // the start of the block only
    f->LisBloc(1, &bloc);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bloc.monSuivant), 2), "xy");
    EXPECT_EQ(bloc.DonneLongueur(), 3);

    f->FermeFichBloc();
    EXPECT_ERREUR(f->LisBloc(1, &bloc), 39, 203);
    EXPECT_ERREUR(f->EcrisBloc(tampon, 1, 4), 39, 201);
}

TEST_F(FichBlocTest, DonneesDeLEntete)
{
    auto f = Nouveau();
    f->MetsDonneesEntete("ABCD", 4, 52);
    f->MetsDonneesEntete("xy", 2, 0);
    EXPECT_EQ(Octets().substr(8), "xy" + std::string(50, '\0') + "ABCD");
    char lu[4];
    f->DonneDonneesEntete(lu, 4, 52);
    EXPECT_EQ(std::string(lu, 4), "ABCD");
    EXPECT_ERREUR(f->MetsDonneesEntete("ABCD", 4, 53), 39, 201);
    EXPECT_ERREUR(f->MetsDonneesEntete("A", 1, -1), 39, 201);
    EXPECT_ERREUR(f->DonneDonneesEntete(lu, 57, 0), 39, 203);
    // Kept by a later opening.
    f->FermeFichBloc();
    short etat = -1;
    auto g = Ouvre(&etat);
    ASSERT_EQ(etat, FichBloc::kEtatOuvert);
    g->DonneDonneesEntete(lu, 2, 0);
    EXPECT_EQ(std::string(lu, 2), "xy");
}

TEST_F(FichBlocTest, Ouverture)
{
    short etat = -1;
    auto absent = Ouvre(&etat);
    EXPECT_EQ(etat, FichBloc::kEtatAbsent);
    EXPECT_FALSE(absent->EstOuvert());

    FichBloc sansDossier(URL(tmp / "absent"), "blocs");
    sansDossier.OuvreFichBloc(etat);
    EXPECT_EQ(etat, FichBloc::kEtatEchec);
    EXPECT_FALSE(sansDossier.EstOuvert());

    {
        auto f = Nouveau();
        f->EcrisChaine("chaine", 6);
    }
    auto f = Ouvre(&etat);
    ASSERT_EQ(etat, FichBloc::kEtatOuvert);
    EXPECT_TRUE(f->EstModifiable());
    EXPECT_EQ(f->DonneNbBlocs(), 2);
    char lu[6];
    EXPECT_EQ(f->LisChaine(lu, 6, 1), 6);
    f->FermeFichBloc();

    if (::geteuid() != 0) {
        ::chmod(tmp.Chemin().c_str(), 0555);
        auto lecture = Ouvre(&etat);
        ASSERT_EQ(etat, FichBloc::kEtatOuvert);
        EXPECT_FALSE(lecture->EstModifiable());
        EXPECT_EQ(lecture->LisChaine(lu, 6, 1), 6);
        // Writing through a read-only descriptor fails in the writing group, and
        // the header in memory stays that of the file.
        gNoErr = 0;
        EXPECT_THROW(lecture->EcrisChaine("abc", 3), int);
        EXPECT_EQ(gNoErr, 37);
        EXPECT_EQ(lecture->DonneNbBlocs(), 2);
        lecture->FermeFichBloc();
        ::chmod(tmp.Chemin().c_str(), 0755);
    }
}

TEST_F(FichBlocTest, ChainesAbimees)
{
    auto f = Nouveau();
    int premier = f->EcrisChaine(Motif(3, 120).data(), 120);  // blocks 3 -> 2 -> 1
    ASSERT_EQ(premier, 3);
    f->FermeFichBloc();
    std::string sain = Octets();

    struct Cas {
        const char* nom;
        int bloc;
        size_t champ;  // 0 next, 4 last, 8 length
        uint32_t valeur;
    };
    const Cas cas[] = {
        {"boucle sur elle-meme", 2, 0, 2}, {"boucle vers le debut", 1, 0, 3},       {"longueur nulle", 2, 8, 0},
        {"longueur de 53", 1, 8, 53},      {"longueur negative", 2, 8, 0xFFFFFFFF}, {"lien negatif", 2, 0, 0x80000000},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string abime = sain;
        abime.replace(static_cast<size_t>(c.bloc) * 64 + c.champ, 4, Be32(c.valeur));
        EcrisFichier(tmp / "blocs", abime);
        short etat = -1;
        auto g = Ouvre(&etat);
        ASSERT_EQ(etat, FichBloc::kEtatOuvert);
        std::vector<char> lu(100000);
        EXPECT_EQ(g->LisChaine(lu.data(), static_cast<int>(lu.size()), premier), 0);
    }

    // A link beyond the file's blocks raises the reading error.
    std::string abime = sain;
    abime.replace(2 * 64, 4, Be32(7));
    EcrisFichier(tmp / "blocs", abime);
    auto g = Ouvre();
    char lu[200];
    EXPECT_ERREUR(g->LisChaine(lu, 200, premier), 39, 203);
    // A header that counts blocks the file does not hold (the file was cut).
    EcrisFichier(tmp / "blocs", sain.substr(0, 3 * 64));
    auto h = Ouvre();
    EXPECT_ERREUR(h->LisChaine(lu, 200, premier), 39, 203);
    // New blocks go at the file's end, not past the blocks it lacks.
    EXPECT_EQ(h->DonneNbBlocs(), 3);
    EXPECT_EQ(h->EcrisChaine("abc", 3), 3);
    EXPECT_EQ(Octets().size(), 4u * 64);

    // Not a block file: shorter than a header, or a header without blocks.
    for (const std::string& contenu : {std::string("court"), std::string(), Be32(0) + std::string(60, '\0'),
                                       Be32(0xFFFFFFF0) + std::string(60, '\0')}) {
        EcrisFichier(tmp / "blocs", contenu);
        short etat = -1;
        auto court = Ouvre(&etat);
        EXPECT_EQ(etat, FichBloc::kEtatEchec);
        EXPECT_FALSE(court->EstOuvert());
    }
}

// A damaged free list, chain link or last-block field: every block number
// read from the file is checked against 1 to the number of blocks - 1 before
// it is used, and a refused operation writes nothing.
TEST_F(FichBlocTest, LiensAbimesRefusesSansRienEcrire)
{
    struct Cas {
        const char* nom;
        std::string contenu;
        int numero;
    };
    const std::string entete1 = Be32(1);
    // Block 1 free and linking to itself, in a file of 2 blocks.
    const std::string boucle =
        Be32(2) + Be32(1) + std::string(56, '\0') + Be32(1) + Be32(1) + Be32(52) + std::string(52, '\0');
    // Block 1 free, linking to block 9 of a file of 2 blocks.
    const std::string horsFichier =
        Be32(2) + Be32(1) + std::string(56, '\0') + Be32(9) + Be32(1) + Be32(52) + std::string(52, '\0');
    const Cas cas[] = {
        {"tete negative", entete1 + Be32(0xFFFFFFFF) + std::string(56, '\0'), 203},
        {"tete tres negative", entete1 + Be32(0xFF000000) + std::string(56, '\0'), 203},
        {"tete au maximum", entete1 + Be32(0x7FFFFFFF) + std::string(56, '\0'), 203},
        {"tete au-dela", entete1 + Be32(1) + std::string(56, '\0'), 203},
        {"lien suivant hors du fichier", horsFichier, 203},
        {"liste en boucle", boucle, 205},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EcrisFichier(tmp / "blocs", c.contenu);
        short etat = -1;
        auto f = Ouvre(&etat);
        ASSERT_EQ(etat, FichBloc::kEtatOuvert);
        const int premierLibre = f->DonnePremierLibre();
        // Two blocks' worth, so that a free list looping on one block is met.
        EXPECT_ERREUR(f->EcrisChaine(Motif(1, 100).data(), 100), 39, c.numero);
        EXPECT_EQ(Octets(), c.contenu);
        EXPECT_EQ(f->DonnePremierLibre(), premierLibre);
    }

    // A chain whose last-block field names no block of the file is not
    // released, and a free list whose head names none is not spread into it.
    auto f = Nouveau();
    const int premier = f->EcrisChaine(Motif(2, 120).data(), 120);  // blocks 3 -> 2 -> 1
    f->FermeFichBloc();
    const std::string sain = Octets();
    for (uint32_t dernier : {0u, 4u, 0xFFFFFFFFu, 0x7FFFFFFFu}) {
        SCOPED_TRACE(dernier);
        std::string abime = sain;
        abime.replace(static_cast<size_t>(premier) * 64 + 4, 4, Be32(dernier));
        EcrisFichier(tmp / "blocs", abime);
        auto g = Ouvre();
        EXPECT_ERREUR(g->LibereChaine(premier), 39, 203);
        EXPECT_EQ(Octets(), abime);
    }
    std::string tete = sain;
    tete.replace(4, 4, Be32(0xFFFFFFFE));
    EcrisFichier(tmp / "blocs", tete);
    auto h = Ouvre();
    EXPECT_ERREUR(h->LibereChaine(premier), 39, 203);
    EXPECT_EQ(Octets(), tete);
}

// A writer process killed in the middle of its writes: every chain that it
// had finished writing, and not started to release, reads back intact from
// the file, and the file goes on taking new chains.
TEST_F(FichBlocTest, SurvitAUnEcrivainTueEnCoursDeRoute)
{
    struct Compte {
        int32_t sorte;  // 1 written, 2 about to be released
        int32_t graine;
        int32_t premier;
        int32_t taille;
    };
    auto taille = [](int graine) { return 1 + (graine * 7919) % 40000; };

    for (int essai = 0; essai < 3; ++essai) {
        SCOPED_TRACE(essai);
        {
            Nouveau();
        }
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(tube[0]);
            FichBloc f(URL(tmp.Chemin()), "blocs");
            short etat = 0;
            f.OuvreFichBloc(etat);
            if (etat != FichBloc::kEtatOuvert) ::_exit(2);
            std::vector<Compte> ecrites;
            try {
                for (int graine = 1;; ++graine) {
                    std::string donnees = Motif(graine, taille(graine));
                    int premier = f.EcrisChaine(donnees.data(), static_cast<int>(donnees.size()));
                    Compte c{1, graine, premier, static_cast<int32_t>(donnees.size())};
                    if (::write(tube[1], &c, sizeof c) != static_cast<ssize_t>(sizeof c)) ::_exit(3);
                    ecrites.push_back(c);
                    if (graine % 3 == 0) {
                        Compte r = ecrites[ecrites.size() / 2];
                        ecrites.erase(ecrites.begin() + static_cast<long>(ecrites.size() / 2));
                        r.sorte = 2;
                        if (::write(tube[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) ::_exit(3);
                        f.LibereChaine(r.premier);
                    }
                }
            } catch (...) {
                ::_exit(4);
            }
        }
        ::close(tube[1]);
        // Let the writer get well into its work, then kill it without warning.
        std::map<int32_t, Compte> vivantes;
        int recus = 0;
        auto lisCompte = [&](Compte& c) {
            size_t lu = 0;
            while (lu < sizeof c) {
                ssize_t n = ::read(tube[0], reinterpret_cast<char*>(&c) + lu, sizeof c - lu);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return false;
                lu += static_cast<size_t>(n);
            }
            return true;
        };
        auto note = [&](const Compte& c) {
            if (c.sorte == 1) {
                vivantes[c.graine] = c;
            } else {
                vivantes.erase(c.graine);
            }
        };
        Compte c{};
        const int avantLaMort = 40 + 25 * essai;
        while (recus < avantLaMort && lisCompte(c)) {
            note(c);
            ++recus;
        }
        ASSERT_EQ(recus, avantLaMort);
        std::this_thread::sleep_for(std::chrono::microseconds(300 * essai));
        ::kill(pid, SIGKILL);
        while (lisCompte(c)) note(c);
        ::close(tube[0]);
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        ASSERT_TRUE(WIFSIGNALED(statut)) << statut;

        short etat = -1;
        auto f = Ouvre(&etat);
        ASSERT_EQ(etat, FichBloc::kEtatOuvert);
        ASSERT_GT(vivantes.size(), 10u);
        std::set<int> blocsVus;
        for (const auto& [graine, compte] : vivantes) {
            std::string lu(static_cast<size_t>(compte.taille), '\0');
            ASSERT_EQ(f->LisChaine(lu.data(), compte.taille, compte.premier), compte.taille) << graine;
            ASSERT_EQ(lu, Motif(graine, compte.taille)) << graine;
        }
        // New chains go into free or new blocks, never over a living chain.
        std::vector<std::pair<int, std::string>> nouvelles;
        for (int k = 0; k < 20; ++k) {
            std::string donnees = Motif(100000 + k, taille(k + 5));
            nouvelles.emplace_back(f->EcrisChaine(donnees.data(), static_cast<int>(donnees.size())), donnees);
        }
        for (const auto& [graine, compte] : vivantes) {
            std::string lu(static_cast<size_t>(compte.taille), '\0');
            ASSERT_EQ(f->LisChaine(lu.data(), compte.taille, compte.premier), compte.taille) << graine;
            ASSERT_EQ(lu, Motif(graine, compte.taille)) << graine;
        }
        for (const auto& [premier, donnees] : nouvelles) {
            std::string lu(donnees.size(), '\0');
            ASSERT_EQ(f->LisChaine(lu.data(), static_cast<int>(lu.size()), premier), static_cast<int>(lu.size()));
            ASSERT_EQ(lu, donnees);
        }
    }
}

}  // namespace
