// Opening the personal dictionary through a personal level: the choice of
// the file, the slots of the numbered backups, the recovery of a damaged file
// from them, and the failures that must leave every file in place.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/DicoUsagerDisque.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/RecuperationDicoPerso.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/AlertesEssai.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"

namespace {

using dico_perso_essai::AvecChaineCourte;
using dico_perso_essai::AvecVersion;
using dico_perso_essai::EcrisDicoPerso;
using dico_perso_essai::EcrisFichierNonBloc;
using dico_perso_essai::MetsDate;
using dico_perso_essai::MotEssai;
using outils_fichiers::DossierTemporaire;
using outils_fichiers::LisFichier;

constexpr char kNom[] = "Dico perso v2";

plat::URLFichier URL(const std::string& chemin)
{
    return plat::URLFichier::DepuisChemin(chemin);
}

// A file (not a folder) of that path exists.
bool Existe(const std::string& chemin)
{
    // S_ISREG matters where a test puts a folder under the name of the damaged copy: that folder
    // must not count as a file. A failed stat also means absent.
    struct stat infos {};
    return ::stat(chemin.c_str(), &infos) == 0 && S_ISREG(infos.st_mode);
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Contenu(const DossierTemporaire& dossier)
{
    // Looks up thirteen fixed names, the three below and the ten backups of kNom, instead of
    // listing the folder. A file under another name, such as «Dico perso corrompu», does not show
    // here. Absent files get no entry, so count() and size() tell what is left.
    std::map<std::string, std::string> contenu;
    std::vector<std::string> noms = {kNom, "Dico perso", "Dico perso v2 corrompu"};
    for (int i = 0; i < 10; ++i) noms.push_back(NomCopieDicoPerso(kNom, i));
    for (const std::string& nom : noms) {
        if (Existe(dossier / nom)) contenu[nom] = LisFichier(dossier / nom);
    }
    return contenu;
}

// A backup holding one word, dated.
// Dates in seconds after an ordinary day of 2023.
constexpr long kJour = 1700000000;

// The date is an offset in seconds from kJour, which lets the tests write small numbers: 1000 is
// older than 2000. Since the assertions return from this helper only, a failed write does not stop
// the calling test.
void EcrisCopie(const DossierTemporaire& dossier, int numero, const std::string& mot, long date)
{
    date += kJour;
    std::string nom = NomCopieDicoPerso(kNom, numero);
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), nom, {{mot}}).ecrit);
    // Dated after the writing, which would otherwise leave the current time on the file.
    ASSERT_TRUE(MetsDate(dossier / nom, date));
}

// A backup that the choice by date accepts and whose damage appears when it is opened, unlike a
// file that is not a block file, which is passed over from the start.
void EcrisCopieEndommagee(const DossierTemporaire& dossier, int numero, long date)
{
    date += kJour;
    std::string nom = NomCopieDicoPerso(kNom, numero);
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), nom, {{"abime"}}, AvecChaineCourte(101)).ecrit);
    ASSERT_TRUE(MetsDate(dossier / nom, date));
}

// Follows the letters from the root, then asks for an ending at the node reached. Both steps are
// needed: the path of «rec» exists as soon as «recent» is stored, but no word ends there.
bool Contient(Niveau12DeTRIE& niveau, const std::string& mot)
{
    int noeud = 0;
    bool fins = false;
    if (!niveau.ChercheChemin(reinterpret_cast<const unsigned char*>(mot.data()), static_cast<int>(mot.size()), &noeud,
                              &fins)) {
        return false;
    }
    unsigned char code = 0;
    int32_t numero = 0;
    // Room for one ending is enough: the word counts as present when one is read and its code is
    // 0.
    return niveau.LisFins(noeud, &code, &numero, 1) == 1 && code == 0;
}

// The process-wide store, fresh for each test and installed for the levels.
class RecuperationDicoPerso : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store is shared by the process: without this, a test would start with the file and
        // the state left by the one before.
        DicoUsagerDisque::DetruisInstance();
        DicoUsagerDisque::Installe();
    }
    void TearDown() override
    {
        // The levels are locals of the test bodies, so they are already destroyed and unregistered
        // when the store goes.
        DicoUsagerDisque::DetruisInstance();
        InstalleDicoUsager(nullptr);
    }
    // The alerts 167/169 shown.
    static int AlertesRecuperation(AlertesEssai& alertes)
    {
        // Counts the recovery alert alone, by its message, explanation and level, so another
        // alert, such as the one for a file too recent, does not add to it.
        int nb = 0;
        for (const AlerteVue& a : alertes.Alertes()) {
            if (a.noMessage == 167 && a.noExplication == 169 && a.niveau == TypesDialogue::kNiveauCritique) ++nb;
        }
        return nb;
    }

    DossierTemporaire dossier;
    AlertesEssai alertes;
};

TEST_F(RecuperationDicoPerso, ChoixDuNom)
{
    EXPECT_EQ(ChoisisNomDicoPerso(URL(dossier.Chemin())), "Dico perso v2");
    {
        // Neither file: "Dico perso v2", opened with no words.
        Niveau12DeTRIE niveau(nullptr);
        // A missing file is a success: the level opens with no personal words.
        EXPECT_TRUE(niveau.OuvreDicoPerso(URL(dossier.Chemin())));
        DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
        EXPECT_EQ(dico->DonneNom(), "Dico perso v2");
        // Not open but valid is the state of an empty dictionary: no file behind it, and nothing
        // wrong with it. The root 0 below says the same on the level's side.
        EXPECT_FALSE(dico->EstOuvert());
        EXPECT_TRUE(dico->EstValide());
        EXPECT_EQ(niveau.DonneRacineUsager(), 0);
    }
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), "Dico perso", {{"ancien"}}, AvecVersion(0x00030000)).ecrit);
    // The older name is chosen only while the newer file is missing; once both are there, further
    // down, «Dico perso v2» wins.
    EXPECT_EQ(ChoisisNomDicoPerso(URL(dossier.Chemin())), "Dico perso");
    {
        Niveau12DeTRIE niveau(nullptr);
        EXPECT_TRUE(niveau.OuvreDicoPerso(URL(dossier.Chemin())));
        // The same process-wide store, which had taken the name «Dico perso v2» in the block
        // above, now follows the file chosen for this opening.
        EXPECT_EQ(DicoUsagerDisque::DonneInstance()->DonneNom(), "Dico perso");
        EXPECT_TRUE(Contient(niveau, "ancien"));
    }
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"nouveau"}}).ecrit);
    EXPECT_EQ(ChoisisNomDicoPerso(URL(dossier.Chemin())), "Dico perso v2");
    EXPECT_EQ(AlertesRecuperation(alertes), 0);
}

TEST_F(RecuperationDicoPerso, CopiesLaPlusAncienneEtLaPlusRecente)
{
    plat::URLFichier url = URL(dossier.Chemin());
    // The oldest copy is the slot to write next, so with no backups the first free one is named.
    // The most recent is the one to restore, and with none there the answer is an empty name.
    EXPECT_EQ(DonneCopieDicoPerso(kCopiePlusAncienne, url, kNom), "Dico perso v2 ancien 0");
    EXPECT_EQ(DonneCopieDicoPerso(kCopiePlusRecente, url, kNom), "");

    EcrisCopie(dossier, 0, "zero", 1000);
    EcrisCopie(dossier, 1, "un", 3000);
    EcrisCopie(dossier, 3, "trois", 2000);
    // A file that is not a block file is no backup.
    EcrisFichierNonBloc(dossier / NomCopieDicoPerso(kNom, 2));
    // Slot 2 does not count as a backup, so it is the first free slot and comes before any date is
    // compared. The most recent is slot 1, dated 3000 against 1000 and 2000.
    EXPECT_EQ(DonneCopieDicoPerso(kCopiePlusAncienne, url, kNom), "Dico perso v2 ancien 2");
    EXPECT_EQ(DonneCopieDicoPerso(kCopiePlusRecente, url, kNom), "Dico perso v2 ancien 1");

    // All ten present: the oldest date, the first found on a tie.
    for (int i : {2, 4, 5, 6, 7, 8, 9}) EcrisCopie(dossier, i, "mot" + std::to_string(i), 5000 + i);
    // With no free slot the dates decide: slot 0 is at 1000, slots 3 and 1 at 2000 and 3000, and
    // the others from 5002 to 5009.
    EXPECT_EQ(DonneCopieDicoPerso(kCopiePlusAncienne, url, kNom), "Dico perso v2 ancien 0");
    // MetsDate takes the full date, so kJour is added by hand here. Slots 6 and 8 now share the
    // oldest date, and the lower number is kept.
    ASSERT_TRUE(MetsDate(dossier / NomCopieDicoPerso(kNom, 6), kJour + 500));
    ASSERT_TRUE(MetsDate(dossier / NomCopieDicoPerso(kNom, 8), kJour + 500));
    EXPECT_EQ(DonneCopieDicoPerso(kCopiePlusAncienne, url, kNom), "Dico perso v2 ancien 6");
    // 9000 is later than the 5009 of slot 9, so slots 4 and 7 tie for the most recent; again the
    // lower number wins.
    ASSERT_TRUE(MetsDate(dossier / NomCopieDicoPerso(kNom, 4), kJour + 9000));
    ASSERT_TRUE(MetsDate(dossier / NomCopieDicoPerso(kNom, 7), kJour + 9000));
    EXPECT_EQ(DonneCopieDicoPerso(kCopiePlusRecente, url, kNom), "Dico perso v2 ancien 4");
}

TEST_F(RecuperationDicoPerso, FichierEndommageRemplaceParLaCopieLaPlusRecente)
{
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"perdu"}}, AvecChaineCourte(103)).ecrit);
    // Read before the opening, which moves the files: the bytes kept here are what the damaged
    // copy must hold afterwards.
    std::string endommage = LisFichier(dossier / kNom);
    EcrisCopie(dossier, 0, "vieux", 1000);
    EcrisCopie(dossier, 1, "recent", 2000);
    std::string recente = LisFichier(dossier / NomCopieDicoPerso(kNom, 1));

    Niveau12DeTRIE niveau(nullptr);
    EXPECT_TRUE(niveau.OuvreDicoPerso(URL(dossier.Chemin())));
    EXPECT_TRUE(Contient(niveau, "recent"));
    auto contenu = Contenu(dossier);
    // The damaged file is kept under its new name byte for byte, and the newest backup takes its
    // place.
    EXPECT_TRUE(contenu["Dico perso v2 corrompu"] == endommage);
    EXPECT_TRUE(contenu[kNom] == recente);
    // The backup is moved, not copied: its slot is free again, while the older backup stays where
    // it was.
    EXPECT_FALSE(contenu.count(NomCopieDicoPerso(kNom, 1)));
    EXPECT_TRUE(contenu.count(NomCopieDicoPerso(kNom, 0)));
    EXPECT_EQ(AlertesRecuperation(alertes), 1);

    // A second level of another analyser opens the same store: no recovery.
    Niveau12DeTRIE autre(nullptr);
    EXPECT_TRUE(autre.OuvreDicoPerso(URL(dossier.Chemin())));
    EXPECT_TRUE(Contient(autre, "recent"));
    EXPECT_EQ(AlertesRecuperation(alertes), 1);
}

TEST_F(RecuperationDicoPerso, AnalyseursOuvrantEnsembleUneSeuleRecuperation)
{
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"perdu"}}, AvecChaineCourte(103)).ecrit);
    std::string endommage = LisFichier(dossier / kNom);
    EcrisCopie(dossier, 0, "vieux", 1000);
    EcrisCopie(dossier, 1, "recent", 2000);
    std::string recente = LisFichier(dossier / NomCopieDicoPerso(kNom, 1));

    constexpr int kNbFils = 4;
    std::vector<std::unique_ptr<Niveau12DeTRIE>> niveaux;
    for (int i = 0; i < kNbFils; ++i) niveaux.push_back(std::make_unique<Niveau12DeTRIE>(nullptr));
    // int and not bool: the elements of a vector<bool> share bytes, and the threads writing their
    // own results would race.
    std::vector<int> ouverts(kNbFils, 0);
    std::vector<std::thread> fils;
    for (int i = 0; i < kNbFils; ++i) {
        // Each thread opens a level of its own while all share the one store. The index is
        // captured by value because the loop changes it while the threads run.
        fils.emplace_back([&, i] { ouverts[i] = niveaux[i]->OuvreDicoPerso(URL(dossier.Chemin())); });
    }
    for (auto& f : fils) f.join();
    for (int i = 0; i < kNbFils; ++i) {
        EXPECT_TRUE(ouverts[i]);
        EXPECT_TRUE(Contient(*niveaux[i], "recent"));
    }
    auto contenu = Contenu(dossier);
    EXPECT_TRUE(contenu["Dico perso v2 corrompu"] == endommage);
    EXPECT_TRUE(contenu[kNom] == recente);
    EXPECT_TRUE(contenu.count(NomCopieDicoPerso(kNom, 0)));
    // The damaged copy, the restored file and backup 0. A second recovery would have used up
    // backup 0 or put the restored file in place of the damaged one.
    EXPECT_EQ(contenu.size(), 3u);
    EXPECT_EQ(AlertesRecuperation(alertes), 1);
}

TEST_F(RecuperationDicoPerso, CopieRecenteEndommageeAussi)
{
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"perdu"}}, AvecChaineCourte(102)).ecrit);
    std::string endommage = LisFichier(dossier / kNom);
    EcrisCopie(dossier, 0, "bon", 1000);
    EcrisCopieEndommagee(dossier, 1, 2000);
    EcrisCopie(dossier, 2, "meilleur", 1500);
    std::string bonne = LisFichier(dossier / NomCopieDicoPerso(kNom, 2));

    Niveau12DeTRIE niveau(nullptr);
    // Backup 1 is the newest and is tried first; found damaged, it gives way to backup 2, at 1500.
    // Backup 0, at 1000, is never needed.
    EXPECT_TRUE(niveau.OuvreDicoPerso(URL(dossier.Chemin())));
    EXPECT_TRUE(Contient(niveau, "meilleur"));
    auto contenu = Contenu(dossier);
    // The damaged copy is the user's file, not the damaged backup.
    EXPECT_TRUE(contenu["Dico perso v2 corrompu"] == endommage);
    EXPECT_TRUE(contenu[kNom] == bonne);
    // The damaged backup is removed and the good one moved, so both slots are free.
    EXPECT_FALSE(contenu.count(NomCopieDicoPerso(kNom, 1)));
    EXPECT_FALSE(contenu.count(NomCopieDicoPerso(kNom, 2)));
    EXPECT_TRUE(contenu.count(NomCopieDicoPerso(kNom, 0)));
    // One alert for the whole recovery, although two files were found damaged on the way.
    EXPECT_EQ(AlertesRecuperation(alertes), 1);
}

TEST_F(RecuperationDicoPerso, SansCopieLeFichierEstMisDeCoteEtLeDictionnaireVide)
{
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"perdu"}}, AvecChaineCourte(104)).ecrit);
    std::string endommage = LisFichier(dossier / kNom);
    // An older damaged copy is replaced.
    dico_perso_essai::EcrisFichierNonBloc(dossier / "Dico perso v2 corrompu");

    Niveau12DeTRIE niveau(nullptr);
    EXPECT_TRUE(niveau.OuvreDicoPerso(URL(dossier.Chemin())));
    auto contenu = Contenu(dossier);
    // The size is read before the operator[] below, which would add an entry for a missing name.
    // One file means that the damaged one left its place and nothing was put there.
    EXPECT_EQ(contenu.size(), 1u);
    EXPECT_TRUE(contenu["Dico perso v2 corrompu"] == endommage);
    DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
    EXPECT_FALSE(dico->EstOuvert());
    EXPECT_TRUE(dico->EstValide());
    EXPECT_EQ(AlertesRecuperation(alertes), 1);
}

TEST_F(RecuperationDicoPerso, ToutesLesCopiesEndommagees)
{
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"perdu"}}, AvecChaineCourte(101)).ecrit);
    std::string endommage = LisFichier(dossier / kNom);
    // The dates rise with the number, so the recovery starts at slot 9 and goes down, finding each
    // backup damaged.
    for (int i = 0; i < 10; ++i) EcrisCopieEndommagee(dossier, i, 1000 + i);
    Niveau12DeTRIE niveau(nullptr);
    EXPECT_TRUE(niveau.OuvreDicoPerso(URL(dossier.Chemin())));
    auto contenu = Contenu(dossier);
    // All ten backups are gone as well as the main file; what stays is the user's own damaged
    // file, and the dictionary opens empty.
    EXPECT_EQ(contenu.size(), 1u);
    EXPECT_TRUE(contenu["Dico perso v2 corrompu"] == endommage);
    EXPECT_EQ(AlertesRecuperation(alertes), 1);
}

TEST_F(RecuperationDicoPerso, FichierTropRecentNiRemplaceNiRecupere)
{
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"futur"}}, AvecVersion(0x00030002)).ecrit);
    EcrisCopie(dossier, 0, "vieux", 1000);
    // Names and bytes before the opening: the comparison below fails if a file is moved, rewritten
    // or added among the names that Contenu knows.
    auto avant = Contenu(dossier);
    Niveau12DeTRIE niveau(nullptr);
    // A file too recent is no damage: the opening succeeds, no backup is tried even though one is
    // ready, and the user gets a different alert.
    EXPECT_TRUE(niveau.OuvreDicoPerso(URL(dossier.Chemin())));
    EXPECT_TRUE(Contenu(dossier) == avant);
    EXPECT_TRUE(DicoUsagerDisque::DonneInstance()->EstTropRecent());
    ASSERT_EQ(alertes.Alertes().size(), 1u);
    EXPECT_EQ(alertes.Alertes()[0].message, "Votre dictionnaire personnel est trop récent; il ne peut être utilisé.");
}

TEST_F(RecuperationDicoPerso, SansCopieEndommageeLeFichierReste)
{
    // A folder stands where the damaged copy would go: the copy fails, so the
    // damaged file and the backups stay and nothing is opened.
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"perdu"}}, AvecChaineCourte(103)).ecrit);
    EcrisCopie(dossier, 0, "zero", 1000);
    ASSERT_EQ(::mkdir((dossier / "Dico perso v2 corrompu").c_str(), 0755), 0);
    // The folder does not appear in this snapshot, since Contenu takes regular files only; what is
    // compared is the damaged file and its backup.
    auto avant = Contenu(dossier);
    Niveau12DeTRIE niveau(nullptr);
    EXPECT_FALSE(niveau.OuvreDicoPerso(URL(dossier.Chemin())));
    EXPECT_TRUE(Contenu(dossier) == avant);
    EXPECT_FALSE(DicoUsagerDisque::DonneInstance()->EstOuvert());
    // No alert either: it announces a recovery, and none took place.
    EXPECT_EQ(AlertesRecuperation(alertes), 0);
}

TEST_F(RecuperationDicoPerso, AncienFormatEndommage)
{
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), "Dico perso", {{"perdu"}}, AvecChaineCourte(101)).ecrit);
    std::string endommage = LisFichier(dossier / "Dico perso");
    // The backup and damaged names derive from the name of the file opened, so the older
    // dictionary has its own series beside that of «Dico perso v2».
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), "Dico perso ancien 0", {{"sauve"}}, AvecVersion(0x00030000)).ecrit);
    Niveau12DeTRIE niveau(nullptr);
    EXPECT_TRUE(niveau.OuvreDicoPerso(URL(dossier.Chemin())));
    EXPECT_TRUE(Contient(niveau, "sauve"));
    // Read directly, because Contenu does not look for the derived names of the older dictionary.
    EXPECT_TRUE(LisFichier(dossier / "Dico perso corrompu") == endommage);
    EXPECT_FALSE(Existe(dossier / "Dico perso ancien 0"));
    // The recovery restores under the older name and does not create the newer file.
    EXPECT_FALSE(Existe(dossier / kNom));
    EXPECT_EQ(AlertesRecuperation(alertes), 1);
}

// A store whose reads fail once the header is read (see DicoUsagerDisqueTest).
class DicoIllisible : public DicoUsagerDisque {
public:
    explicit DicoIllisible(std::string chemin) : monChemin(std::move(chemin)) {}

protected:
    // Puts a write-only descriptor under the number that the store already holds, so the base
    // method's read fails as a system error would, with the file itself intact. The file object
    // keeps its number and closes it as usual.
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

TEST_F(RecuperationDicoPerso, ErreurDeLectureOuMemoireNeTouchentAucunFichier)
{
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"intact"}}).ecrit);
    EcrisCopie(dossier, 0, "zero", 1000);
    EcrisCopie(dossier, 1, "un", 2000);
    auto avant = Contenu(dossier);
    plat::URLFichier url = URL(dossier.Chemin());

    // A store local to the test, driven through the two functions passed below, so the
    // process-wide one is not involved.
    DicoIllisible illisible(dossier / kNom);
    int fermetures = 0;
    EXPECT_FALSE(OuvreDicoPersoAvecRecuperation(
        url, [&](const char* nom) { illisible.OuvreDicoUsager(url, nom); },
        [&] {
            ++fermetures;
            illisible.FermeDicoUsager();
        }));
    // Closed once and not tried again: a read error says nothing about the content, so no backup
    // is used in place of the file.
    EXPECT_EQ(fermetures, 1);
    EXPECT_TRUE(Contenu(dossier) == avant);

    EXPECT_FALSE(OuvreDicoPersoAvecRecuperation(
        url, [](const char*) { throw std::bad_alloc(); }, [] {}));
    // An engine error for lack of space is treated like bad_alloc: the exception stops inside the
    // call, which returns false.
    EXPECT_FALSE(OuvreDicoPersoAvecRecuperation(
        url, [](const char*) { LeveException(kErrEspaceInsuffisant, 0); }, [] {}));
    EXPECT_TRUE(Contenu(dossier) == avant);
    EXPECT_TRUE(alertes.Alertes().empty());
    // The engine's global error is back to 0, so later code does not take the handled failure for
    // its own.
    EXPECT_EQ(gNoErr, 0);
}

TEST_F(RecuperationDicoPerso, LeNiveauDetruitSeDesinscrit)
{
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"un"}}).ecrit);
    DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
    auto premier = std::make_unique<Niveau12DeTRIE>(nullptr);
    Niveau12DeTRIE second(nullptr);
    EXPECT_TRUE(premier->OuvreDicoPerso(URL(dossier.Chemin())));
    // Opened twice on purpose: one destruction must then remove the level from the store entirely,
    // with no second registration left behind.
    EXPECT_TRUE(premier->OuvreDicoPerso(URL(dossier.Chemin())));
    EXPECT_TRUE(second.OuvreDicoPerso(URL(dossier.Chemin())));
    premier.reset();
    // The reload reaches the remaining level only (AddressSanitizer would
    // catch a write to the destroyed one).
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, {{"deux"}}).ecrit);
    // The store reads the new file and updates the levels registered with it; the second sees
    // «deux» without opening again.
    dico->RouvreDicoUsager();
    EXPECT_TRUE(Contient(second, "deux"));
    EXPECT_FALSE(Contient(second, "un"));
}

}  // namespace
