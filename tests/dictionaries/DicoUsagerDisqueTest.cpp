// The personal dictionary's store: opening a file written in its layout,
// refusing damaged and too recent files, read errors told apart from damage,
// the levels it feeds, the advisory lock and the reload of a changed file.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/DicoUsagerDisque.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/AlertesEssai.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"
#include "tests/engine/lexicon/ErreurMoteurTest.h"

namespace {

using dico_perso_essai::AvecChaineCourte;
using dico_perso_essai::AvecChamp;
using dico_perso_essai::AvecVersion;
using dico_perso_essai::AvecVersionApplication;
using dico_perso_essai::EcrisDicoPerso;
using dico_perso_essai::MotEssai;
using dico_perso_essai::MotsNumerotes;
using dico_perso_essai::OptionsEcriture;
using outils_fichiers::DossierTemporaire;
using outils_fichiers::LisFichier;

// The name also matters to the store: a file so named is brought to the current version when
// opened. The test of an older version uses another name for that reason.
constexpr char kNom[] = "Dico perso v2";

plat::URLFichier URL(const std::string& chemin)
{
    return plat::URLFichier::DepuisChemin(chemin);
}

// The record of a word as the level finds it (0 when absent).
int EnregistrementDe(Niveau12DeTRIE& niveau, const std::string& mot)
{
    int noeud = 0;
    bool fins = false;
    if (!niveau.ChercheChemin(reinterpret_cast<const unsigned char*>(mot.data()), static_cast<int>(mot.size()), &noeud,
                              &fins)) {
        return 0;
    }
    // A node can carry several ends, and the loop looks for the one with code 0 among up to four.
    // Returning 0 for an absent word is unambiguous, because the store refuses record 0.
    unsigned char codes[4];
    int32_t numeros[4];
    int nb = niveau.LisFins(noeud, codes, numeros, 4);
    for (int i = 0; i < nb; ++i) {
        if (codes[i] == 0) return numeros[i];
    }
    return 0;
}

TEST(DicoUsagerDisque, OuvreUnFichierEtDonneSesMotsAuxNiveaux)
{
    DossierTemporaire dossier;
    std::vector<MotEssai> mots = MotsNumerotes(30);
    mots.push_back(
        {"\x8e"
         "t\x8e",
         0x11223344, 4});  // "été" in Mac Roman
    auto ecrit = EcrisDicoPerso(dossier.Chemin(), kNom, mots, AvecVersionApplication("6.2"));
    ASSERT_TRUE(ecrit.ecrit);

    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    // Registered before the opening, the level receives its buffers when the file is opened.
    dico.AjouteNiveau(&niveau);
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(dico.EstOuvert());
    EXPECT_TRUE(dico.EstValide());
    EXPECT_EQ(dico.DonneEtatOuverture(), DicoUsagerDisque::kEtatOuvert);
    // The 30 numbered words and the accented one.
    EXPECT_EQ(dico.DonneNbMots(), 31);
    EXPECT_EQ(dico.DonneVersion(), DicoUsagerDisque::kVersion);
    EXPECT_STREQ(reinterpret_cast<const char*>(dico.DonneZoneInfo()), "6.2");

    for (const MotEssai& mot : mots) {
        int no = EnregistrementDe(niveau, mot.graphie);
        ASSERT_EQ(no, ecrit.enregistrements[mot.graphie]) << mot.graphie;
        // The record's text cell names the word's string.
        const unsigned char* enregistrement = dico.DonneEntreeDicoUsager(no);
        ASSERT_NE(enregistrement, nullptr);
        EXPECT_EQ(enregistrement, niveau.DonneEntreeDicoUsager(no));
        EXPECT_EQ(enregistrement[10], 5);
        // Bytes 11 to 13 of the record hold the 24-bit position of the word's string. The store
        // and the level must both lead from it to the same spelling.
        int chaine = Lis24Bits(enregistrement + 11);
        EXPECT_EQ(std::string(dico.DonneChaineDicoUsager(chaine)), mot.graphie);
        EXPECT_EQ(std::string(niveau.DonneChaineDicoUsager(chaine)), mot.graphie);
        // The reading function takes the position by pointer, so it is given a copy of the record
        // number.
        int position = no;
        EXPECT_EQ(niveau.LisValeurCodee(&position, 3), mot.morphologie);
    }
    // "mot" is the beginning of stored words such as "mot1", so its letters can be followed in the
    // trie, but no word ends there.
    EXPECT_EQ(EnregistrementDe(niveau, "mot"), 0);
    EXPECT_EQ(EnregistrementDe(niveau, "mot300"), 0);
    // Records and strings outside the heaps are refused.
    EXPECT_EQ(dico.DonneEntreeDicoUsager(0), nullptr);
    EXPECT_EQ(dico.DonneEntreeDicoUsager(1 << 20), nullptr);
    EXPECT_EQ(dico.DonneChaineDicoUsager(-3), nullptr);

    dico.FermeDicoUsager();
    EXPECT_FALSE(dico.EstOuvert());
    // Closing the store also empties the levels registered with it.
    EXPECT_EQ(EnregistrementDe(niveau, "mot1"), 0);
}

TEST(DicoUsagerDisque, FichierOuDossierAbsent)
{
    DossierTemporaire dossier;
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    EXPECT_FALSE(dico.EstOuvert());
    // A missing file in an existing folder is a normal start: nothing is open, but the store
    // remains valid. A missing folder, tried next, counts as a failure and makes it invalid.
    EXPECT_TRUE(dico.EstValide());
    EXPECT_EQ(dico.DonneEtatOuverture(), DicoUsagerDisque::kEtatAbsent);

    dico.OuvreDicoUsager(URL(dossier / "absent"), kNom);
    EXPECT_FALSE(dico.EstOuvert());
    EXPECT_FALSE(dico.EstValide());
    EXPECT_EQ(dico.DonneEtatOuverture(), DicoUsagerDisque::kEtatEchec);
}

// A file not made yet: the store takes words while its dictionary is open
// (the first word makes the file), none once it is closed.
TEST(DicoUsagerDisque, FichierAbsentFermeNePrendPlusDeMots)
{
    DossierTemporaire dossier;
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    ASSERT_EQ(dico.DonneEtatOuverture(), DicoUsagerDisque::kEtatAbsent);
    EXPECT_EQ(dico.DonneNom(), kNom);
    EXPECT_TRUE(dico.PeutModifierDicoUsager());
    dico.FermeDicoUsager();
    EXPECT_FALSE(dico.EstOuvert());
    EXPECT_TRUE(dico.DonneNom().empty());
    EXPECT_FALSE(dico.PeutModifierDicoUsager());
    // Neither opening nor closing creates the file.
    EXPECT_FALSE(std::filesystem::exists(dossier / kNom));
}

TEST(DicoUsagerDisque, VersionTropRecenteRefuseeEtNonRouverte)
{
    DossierTemporaire dossier;
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, MotsNumerotes(3), AvecVersion(0x00030002)).ecrit);
    // Kept to check at the end that the refusal leaves the file unchanged, byte for byte.
    std::string avant = LisFichier(dossier / kNom);
    AlertesEssai alertes;
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    EXPECT_FALSE(dico.EstOuvert());
    EXPECT_FALSE(dico.EstValide());
    EXPECT_TRUE(dico.EstTropRecent());
    ASSERT_EQ(alertes.Alertes().size(), 1u);
    EXPECT_EQ(alertes.Alertes()[0].message, "Votre dictionnaire personnel est trop récent; il ne peut être utilisé.");
    EXPECT_EQ(alertes.Alertes()[0].niveau, TypesDialogue::kNiveauCritique);
    // The same name is not opened again in the process.
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    // Still one alert: the second attempt stops before the message is shown again.
    EXPECT_EQ(alertes.Alertes().size(), 1u);
    EXPECT_EQ(LisFichier(dossier / kNom), avant);
}

TEST(DicoUsagerDisque, AncienneVersionLueAvecUneZoneInfoVide)
{
    DossierTemporaire dossier;
    auto ecrit = EcrisDicoPerso(dossier.Chemin(), "Dico perso", MotsNumerotes(5), AvecVersion(0x00030000));
    ASSERT_TRUE(ecrit.ecrit);
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    dico.OuvreDicoUsager(URL(dossier.Chemin()), "Dico perso");
    ASSERT_TRUE(dico.EstOuvert());
    EXPECT_EQ(dico.DonneVersion(), 0x00030000u);  // only "Dico perso v2" is brought to the current version
    // The zone can be read over its whole size even for this older file, and holds only zeros.
    for (int i = 0; i < DicoUsagerDisque::kTailleZoneInfo; ++i) ASSERT_EQ(dico.DonneZoneInfo()[i], 0) << i;
    EXPECT_EQ(EnregistrementDe(niveau, "mot4"), ecrit.enregistrements["mot4"]);
}

TEST(DicoUsagerDisque, ChaineCourteOuEnteteFauxDonnentLErreurDuTas)
{
    struct Cas {
        const char* nom;
        OptionsEcriture options;
        int erreur;
    };
    // Each case damages one thing and expects the number of the heap concerned, 101 to 104.
    // AvecChaineCourte shortens the chain of that number, while AvecChamp overwrites the header
    // field at the given offset. For example, 0xFFFFFFF0 at offset 16 is -16 as a signed size, and
    // must be refused as surely as 0x7FFFFFFF, which exceeds the file.
    const Cas cas[] = {
        {"trie court", AvecChaineCourte(101), 101},
        {"chaînes courtes", AvecChaineCourte(102), 102},
        {"enregistrements courts", AvecChaineCourte(103), 103},
        {"zone info courte", AvecChaineCourte(104), 104},
        {"taille du trie négative", AvecChamp(16, 0xFFFFFFF0), 101},
        {"taille du trie énorme", AvecChamp(16, 0x7FFFFFFF), 101},
        {"trie plus long que sa chaîne", AvecChamp(16, 4000), 101},
        {"tête libre des chaînes hors du tas", AvecChamp(32, 0x00FFFFFF), 102},
        {"chaîne des enregistrements hors du fichier", AvecChamp(36, 0x00FFFFFF), 103},
        {"taille sans chaîne", AvecChamp(36, 0), 103},
        {"zone info sans chaîne", AvecChamp(48, 0), 104},
        {"racine hors du trie", AvecChamp(8, 0x00FFFFFF), 101},
    };
    for (const Cas& c : cas) {
        // Adds the name of the case to a failure message, since all cases share the same lines.
        SCOPED_TRACE(c.nom);
        DossierTemporaire dossier;
        ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, MotsNumerotes(40), c.options).ecrit);
        // A new store and folder for each case, so that no state left by one failed opening
        // affects the next.
        DicoUsagerDisque dico;
        Niveau12DeTRIE niveau(nullptr);
        dico.AjouteNiveau(&niveau);
        EXPECT_ERREUR(dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom), kErrStructures, c.erreur);
        EXPECT_FALSE(dico.EstOuvert());
        // The level's root is still 0: a failed opening must not leave it with part of the
        // buffers.
        EXPECT_EQ(niveau.DonneRacineUsager(), 0);
    }
}

TEST(DicoUsagerDisque, FichierQuiNEstPasUnFichierDeBlocs)
{
    DossierTemporaire dossier;
    dico_perso_essai::EcrisFichierNonBloc(dossier / kNom);
    DicoUsagerDisque dico;
    // The error number comes from the block file layer, not from one of the heaps, because the
    // reading fails before any heap is reached.
    EXPECT_ERREUR(dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom), kErrStructures, FichBloc::kErrLectureBloc);
    EXPECT_FALSE(dico.EstOuvert());
}

// A store whose file stops being readable once its header has been read: the
// descriptor is replaced by a write-only one, so every later read fails.
class DicoEnPanne : public DicoUsagerDisque {
public:
    explicit DicoEnPanne(std::string chemin) : monChemin(std::move(chemin)) {}

protected:
    // The opening reads its chains through this method, which makes it the place to break the
    // file. dup2 keeps the descriptor number and changes what it refers to, so the base class goes
    // on with the same number and its read fails.
    int LisChaineFichier(void* destination, int capacite, int premier) override
    {
        int fd = ::open(monChemin.c_str(), O_WRONLY);
        if (fd >= 0) {
            ::dup2(fd, DonneFichier()->DonneDescripteur());
            ::close(fd);
        }
        return DicoUsagerDisque::LisChaineFichier(destination, capacite, premier);
    }

private:
    std::string monChemin;
};

TEST(DicoUsagerDisque, UneErreurDeLectureNEstPasUnDommage)
{
    DossierTemporaire dossier;
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, MotsNumerotes(10)).ecrit);
    DicoEnPanne dico(dossier / kNom);
    // Reading from a write-only descriptor gives EBADF. The error must carry that code under
    // kErrLectureFichier, and not kErrStructures, which is how the tests above report damage.
    EXPECT_ERREUR(dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom), kErrLectureFichier, EBADF);
    EXPECT_FALSE(dico.EstOuvert());
}

TEST(DicoUsagerDisque, NiveauxInscritsUneFoisEtRechargesTous)
{
    DossierTemporaire dossier;
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"avant"}}).ecrit);
    DicoUsagerDisque dico;
    // Held by pointer so that it can be destroyed before the reload, while the store lives on.
    auto premier = std::make_unique<Niveau12DeTRIE>(nullptr);
    Niveau12DeTRIE second(nullptr);
    dico.AjouteNiveau(premier.get());
    // Registering the same level again must have no effect. With two entries, the single removal
    // below would leave the store a pointer to a destroyed level.
    dico.AjouteNiveau(premier.get());
    dico.AjouteNiveau(&second);
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    EXPECT_NE(EnregistrementDe(*premier, "avant"), 0);
    EXPECT_NE(EnregistrementDe(second, "avant"), 0);

    // Registered once: removing it once is enough for a reload to pass it by.
    dico.RetireNiveau(premier.get());
    premier.reset();
    // Rewrites the file while the store has it open; the new word is seen only after the
    // reopening.
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"apres"}}).ecrit);
    dico.RouvreDicoUsager();
    EXPECT_EQ(EnregistrementDe(second, "avant"), 0);
    EXPECT_NE(EnregistrementDe(second, "apres"), 0);

    // A level registered after the opening gets the current buffers.
    Niveau12DeTRIE tardif(nullptr);
    dico.AjouteNiveau(&tardif);
    EXPECT_NE(EnregistrementDe(tardif, "apres"), 0);
}

TEST(DicoUsagerDisque, RechargeUnFichierChangeParUnAutreProcessus)
{
    DossierTemporaire dossier;
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"un"}}).ecrit);
    // The dates are set by hand, 100 apart, because two writes in quick succession could get the
    // same time and the change would go unnoticed.
    ASSERT_TRUE(dico_perso_essai::MetsDate(dossier / kNom, 1000000000));
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    EXPECT_FALSE(dico.RechargeSiModifie());

    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"un"}, {"deux"}}).ecrit);
    ASSERT_TRUE(dico_perso_essai::MetsDate(dossier / kNom, 1000000100));
    EXPECT_TRUE(dico.RechargeSiModifie());
    EXPECT_NE(EnregistrementDe(niveau, "deux"), 0);
    EXPECT_EQ(dico.DonneNbMots(), 2);
    // The reload has taken note of the new date, so a second call finds nothing to do.
    EXPECT_FALSE(dico.RechargeSiModifie());
}

TEST(DicoUsagerDisque, VerrouExclusifEntreProcessus)
{
    DossierTemporaire dossier;
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"un"}}).ecrit);
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(dico.EstOuvert());
    // The call also tries to take the lock, so its answer follows the present state. The second
    // store is refused further down, then accepted at the end without being opened again.
    ASSERT_TRUE(dico.EstModifiable());
    // Another open file of the same path (as another process has) cannot
    // take the lock while the store holds it.
    int autre = ::open((dossier / kNom).c_str(), O_RDONLY);
    ASSERT_GE(autre, 0);
    // LOCK_NB makes a refusal return at once; without it the test would wait for ever on a lock
    // held by its own process.
    EXPECT_NE(::flock(autre, LOCK_EX | LOCK_NB), 0);
    DicoUsagerDisque second;
    second.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    EXPECT_FALSE(second.EstModifiable());
    // A store that holds the lock does not reload behind its own back.
    EXPECT_FALSE(dico.RechargeSiModifie());

    dico.LibereVerrou();
    EXPECT_EQ(::flock(autre, LOCK_EX | LOCK_NB), 0);
    // The other descriptor now has the lock, so the store that gave it up cannot take it back. It
    // has to be unlocked before the second store can succeed.
    EXPECT_FALSE(dico.EstModifiable());
    ::flock(autre, LOCK_UN);
    EXPECT_TRUE(second.EstModifiable());
    ::close(autre);
}

TEST(DicoUsagerDisque, InstanceUniqueSousMutex)
{
    DicoUsagerDisque::DetruisInstance();
    // Sized before the threads start: each one writes only its own element and the vector never
    // moves.
    std::vector<DicoUsagerDisque*> vues(8, nullptr);
    std::vector<std::thread> fils;
    // The index is captured by value, since the loop changes it while the threads run.
    for (int i = 0; i < 8; ++i) fils.emplace_back([&vues, i] { vues[i] = DicoUsagerDisque::DonneInstance(); });
    for (auto& f : fils) f.join();
    for (DicoUsagerDisque* v : vues) EXPECT_EQ(v, vues[0]);

    // A level registered with the instance forgets it when it goes.
    Niveau12DeTRIE niveau(nullptr);
    // Makes this store the one that levels open through, which is why the level below ends up with
    // the instance the threads saw.
    DicoUsagerDisque::Installe();
    DossierTemporaire dossier;
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"un"}}).ecrit);
    niveau.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    EXPECT_EQ(niveau.DonneDicoUsager(), vues[0]);
    EXPECT_NE(EnregistrementDe(niveau, "un"), 0);
    // The engine's teardown destroys it through the interface.
    DetruisDicoUsagerInstalle();
    // The level is told of the destruction and drops its pointer; the pointers kept in vues are
    // not followed after this point.
    EXPECT_EQ(niveau.DonneDicoUsager(), nullptr);
    EXPECT_EQ(EnregistrementDe(niveau, "un"), 0);
    // The next use creates a new store.
    EXPECT_NE(DonneDicoUsagerInstalle(), nullptr);
    // With nothing installed, asking for the store gives null and creates nothing, and asking for
    // its destruction is accepted.
    InstalleDicoUsager(nullptr);
    EXPECT_EQ(DonneDicoUsagerInstalle(), nullptr);
    DetruisDicoUsagerInstalle();
    // Leaves no instance behind for the tests that follow.
    DicoUsagerDisque::DetruisInstance();
}

// Lookups on several threads, each through its own level, while the file is
// reloaded again and again: every lookup sees whole buffers.
TEST(DicoUsagerDisque, LecturesPendantLesRechargements)
{
    DossierTemporaire dossier;
    auto ecrit = EcrisDicoPerso(dossier.Chemin(), kNom, MotsNumerotes(200));
    ASSERT_TRUE(ecrit.ecrit);
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    std::atomic<bool> fini{false};
    std::atomic<int> echecs{0};
    std::vector<std::thread> lecteurs;
    for (int t = 0; t < 3; ++t) {
        lecteurs.emplace_back([&] {
            Niveau12DeTRIE niveau(nullptr);
            dico.AjouteNiveau(&niveau);
            // Runs until the reloads are over, but at least 200 times, so that each word is looked
            // up even if they end early. The test on i at the bottom bounds the loop.
            for (int i = 0; !fini.load() || i < 200; ++i) {
                std::string mot = "mot" + std::to_string(i % 200);
                // Held over the whole lookup, which takes two steps: a reload between the path
                // search and the reading of the ends would pair a node with other buffers. It is
                // released at each turn so that reloads can proceed.
                Niveau12DeTRIE::VerrouLecture verrou(niveau);
                int no = EnregistrementDe(niveau, mot);
                // Between a reload's close and its opening the level is empty.
                if (no != 0 && no != ecrit.enregistrements.at(mot)) ++echecs;
                if (i > 100000) break;
            }
            // The level is about to be destroyed while reloads may still be running, so it must
            // leave the store's list first.
            dico.RetireNiveau(&niveau);
        });
    }
    for (int i = 0; i < 30; ++i) dico.RouvreDicoUsager();
    fini = true;
    // The threads use dico and echecs by reference, so they must end before the count is read and
    // the store destroyed.
    for (auto& f : lecteurs) f.join();
    EXPECT_EQ(echecs.load(), 0);
}

}  // namespace
