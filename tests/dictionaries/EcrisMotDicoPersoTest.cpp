// Words written to and removed from the personal dictionary's file: the
// backups, the roll-back copy, the migration from the previous name, the
// definitions kept across a replacement, and a file that stays whole when
// any one of its writes fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/JournalDicoUsager.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/FichBloc.h"
#include "engine/lexicon/Fichier.h"
#include "engine/lexicon/GestBloc.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/RecuperationDicoPerso.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/AlertesEssai.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"
#include "tests/dictionaries/MotsDicoPersoEssai.h"

namespace {

using dico_perso_essai::EcrisDicoPerso;
using dico_perso_essai::FinDe;
using dico_perso_essai::MetsDate;
using dico_perso_essai::MotsNumerotes;
using mot_dico_perso_essai::Interjection;
using mot_dico_perso_essai::Nom;
using outils_fichiers::DossierTemporaire;

constexpr char kNom[] = "Dico perso v2";

plat::URLFichier URL(const std::string& chemin)
{
    return plat::URLFichier::DepuisChemin(chemin);
}

bool Existe(const std::string& chemin)
{
    struct stat s {};
    return ::stat(chemin.c_str(), &s) == 0;
}

long DateDe(const std::string& chemin)
{
    struct stat s {};
    return ::stat(chemin.c_str(), &s) == 0 ? static_cast<long>(s.st_mtime) : -1;
}

std::string Contenu(const std::string& chemin)
{
    return outils_fichiers::LisFichier(chemin);
}

// The words of a file as a new store reads them (main keys only), and
// whether it opened.
struct Lecture {
    bool ouvert = false;
    int nbMots = -1;
    std::set<std::string> mots;
};

Lecture LisMots(const std::string& dossier, const char* nom = kNom)
{
    Lecture lecture;
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    try {
        dico.Ouvre(URL(dossier), nom);
    } catch (...) {
        dico.RetireNiveau(&niveau);
        return lecture;
    }
    lecture.ouvert = dico.EstOuvert();
    lecture.nbMots = dico.DonneNbMots();
    if (lecture.ouvert && dico.DonneRacine() > 0) {
        niveau.Enumere(dico.DonneRacine(), [&](const char* graphie, int longueur, int32_t) {
            lecture.mots.insert(std::string(graphie, static_cast<std::size_t>(std::max(0, longueur))));
        });
    }
    dico.RetireNiveau(&niveau);
    return lecture;
}

// The definition chain of a word's main record, read from the file.
std::string DefinitionDe(const std::string& dossier, int bloc)
{
    if (bloc <= 0) return "";
    FichBloc fichier(URL(dossier), kNom);
    short etat = FichBloc::kEtatEchec;
    fichier.OuvreFichBloc(etat);
    if (etat != FichBloc::kEtatOuvert) return "?";
    char tampon[DicoUsagerDisque::kTailleMaxDefinition + 1] = {};
    const int n = fichier.LisChaine(tampon, static_cast<int>(sizeof tampon), bloc);
    fichier.FermeFichBloc();
    return std::string(tampon, static_cast<std::size_t>(std::max(0, n)));
}

// The file layer failing its writes: the Nth only, or the Nth and every one
// after it (a disk that is full from then on).
std::atomic<int> gEcritures{0};
std::atomic<int> gPanneA{0};
std::atomic<bool> gPanneDurable{false};

int PanneNieme()
{
    const int n = ++gEcritures;
    if (n == gPanneA.load() || (gPanneDurable.load() && n > gPanneA.load())) return gPanneDurable ? ENOSPC : EIO;
    return 0;
}

class PanneInstallee {
public:
    PanneInstallee(int n, bool durable)
    {
        gEcritures = 0;
        gPanneA = n;
        gPanneDurable = durable;
        InstallePanneEcritureFichier(&PanneNieme);
    }
    ~PanneInstallee() { InstallePanneEcritureFichier(nullptr); }
    PanneInstallee(const PanneInstallee&) = delete;
    PanneInstallee& operator=(const PanneInstallee&) = delete;
};

TEST(EcrisMotDicoPerso, AWordIsWrittenReadBackAndRemoved)
{
    DossierTemporaire dossier;
    AlertesEssai alertes;
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    ASSERT_FALSE(dico.EstOuvert());
    EXPECT_TRUE(dico.PeutModifierDicoUsager());
    MotDicoUsager rien;
    MotDicoUsager zorg = Nom("zorg", "bliks", "fnouf", "plims");
    JournalDicoUsager journal;
    // The first write creates the file.
    ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, zorg, &journal, false));
    EXPECT_TRUE(dico.EstOuvert());
    EXPECT_EQ(dico.DonneNbMots(), 1);
    EXPECT_GT(zorg.monNoEnregistrement, 0);
    EXPECT_EQ(FinDe(niveau, "zorg", 0), zorg.monNoEnregistrement);
    EXPECT_GT(FinDe(niveau, "bliks", 1), 0);
    // The journal has the keys of the word and of its forms.
    const std::vector<std::string>& cles = journal.DonneCles();
    for (const char* cle : {"zorg", "bliks", "fnouf", "plims"})
        EXPECT_NE(std::find(cles.begin(), cles.end(), cle), cles.end()) << cle;
    EXPECT_TRUE(journal.DonneLexies().empty());
    // No roll-back copy stays.
    EXPECT_FALSE(Existe(dossier.Chemin() + "/Dico perso v2.tmp"));

    Lecture lue = LisMots(dossier.Chemin());
    ASSERT_TRUE(lue.ouvert);
    EXPECT_EQ(lue.nbMots, 1);
    EXPECT_EQ(lue.mots, (std::set<std::string>{"zorg"}));

    journal.Vide();
    ASSERT_TRUE(dico.SupprimeMotDicoUsager(zorg, false, &journal, false));
    EXPECT_EQ(journal.DonneLexies(), (std::vector<int32_t>{-zorg.monNoEnregistrement}));
    EXPECT_EQ(dico.DonneNbMots(), 0);
    EXPECT_EQ(FinDe(niveau, "zorg", 0), 0);
    EXPECT_EQ(FinDe(niveau, "bliks", 1), 0);
    EXPECT_FALSE(Existe(dossier.Chemin() + "/Dico perso v2.tmp"));
    // A record that is not one of the file's is not removed.
    MotDicoUsager absent = Interjection("absent");
    absent.monNoEnregistrement = 1 << 20;
    EXPECT_FALSE(dico.SupprimeMotDicoUsager(absent, false, nullptr, false));
    dico.RetireNiveau(&niveau);
    dico.FermeDicoUsager();

    lue = LisMots(dossier.Chemin());
    ASSERT_TRUE(lue.ouvert);
    EXPECT_EQ(lue.nbMots, 0);
    EXPECT_TRUE(lue.mots.empty());
    EXPECT_TRUE(alertes.Alertes().empty());
}

TEST(EcrisMotDicoPerso, ReplacingAWordRemovesTheOldOneAndKeepsItsDefinition)
{
    DossierTemporaire dossier;
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    MotDicoUsager rien;
    MotDicoUsager avant = Interjection("zut");
    avant.MetsDefinition("Pour dire son d\xe9pit.", 20);
    ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, avant, nullptr, true));
    const int chaine = static_cast<int>(avant.maPositionDefinition);
    ASSERT_GT(chaine, 0);
    EXPECT_EQ(DefinitionDe(dossier.Chemin(), chaine), "Pour dire son d\xe9pit.");

    // Another spelling, the same definition: the chain is the old word's.
    MotDicoUsager apres = Interjection("zutte");
    apres.MetsDefinition("Pour dire son d\xe9pit.", 20);
    JournalDicoUsager journal;
    ASSERT_TRUE(dico.ModifieMotDicoUsager(true, avant, apres, &journal, false));
    EXPECT_EQ(static_cast<int>(apres.maPositionDefinition), chaine);
    EXPECT_EQ(avant.maPositionDefinition, 0u);
    EXPECT_EQ(dico.DonneNbMots(), 1);
    EXPECT_EQ(FinDe(niveau, "zut", 0), 0);
    EXPECT_EQ(FinDe(niveau, "zutte", 0), apres.monNoEnregistrement);
    // The old word's lexeme was changed, the new one's key added.
    EXPECT_EQ(journal.DonneLexies(), (std::vector<int32_t>{-avant.monNoEnregistrement}));
    EXPECT_EQ(journal.DonneCles(), (std::vector<std::string>{"zutte"}));
    EXPECT_EQ(DefinitionDe(dossier.Chemin(), chaine), "Pour dire son d\xe9pit.");

    // A new definition is a new chain; the old one is freed by the save.
    MotDicoUsager encore = Interjection("zutte");
    encore.MetsDefinition("Autre chose.", 12);
    ASSERT_TRUE(dico.ModifieMotDicoUsager(true, apres, encore, nullptr, true));
    EXPECT_GT(encore.maPositionDefinition, 0u);
    EXPECT_EQ(DefinitionDe(dossier.Chemin(), static_cast<int>(encore.maPositionDefinition)), "Autre chose.");
    EXPECT_EQ(dico.DonneNbMots(), 1);
    // The record names its chain (bytes 5-7).
    const unsigned char* e = dico.DonneEntreeDicoUsager(encore.monNoEnregistrement);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(static_cast<std::uint32_t>(Lis24Bits(e + 5)), encore.maPositionDefinition);
    dico.RetireNiveau(&niveau);
}

TEST(EcrisMotDicoPerso, AnEqualWordWithAnEqualDefinitionWritesNothing)
{
    DossierTemporaire dossier;
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    MotDicoUsager rien;
    MotDicoUsager mot = Nom("zorg", "zorgs", "zorgue", "zorgues");
    mot.MetsDefinition("Un zorg.", 8);
    ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, mot, nullptr, true));
    const std::string fichier = dossier.Chemin() + "/Dico perso v2";
    ASSERT_TRUE(MetsDate(fichier, 1000000000));
    const std::string avant = Contenu(fichier);

    MotDicoUsager pareil = mot;
    EXPECT_FALSE(dico.ModifieMotDicoUsager(true, mot, pareil, nullptr, false));
    EXPECT_EQ(DateDe(fichier), 1000000000);
    EXPECT_EQ(Contenu(fichier), avant);
    EXPECT_FALSE(Existe(dossier.Chemin() + "/Dico perso v2 ancien 0"));
    // Another definition is a change.
    MotDicoUsager autre = mot;
    autre.MetsDefinition("Un autre zorg.", 14);
    EXPECT_TRUE(dico.ModifieMotDicoUsager(true, mot, autre, nullptr, false));
    EXPECT_NE(DateDe(fichier), 1000000000);
    EXPECT_EQ(dico.DonneNbMots(), 1);
}

TEST(EcrisMotDicoPerso, TenBackupsThenTheOldestIsReplaced)
{
    DossierTemporaire dossier;
    const std::string d = dossier.Chemin();
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(d), kNom);
    MotDicoUsager rien;
    for (int i = 0; i < 10; ++i) {
        MotDicoUsager mot = Interjection(("mot" + std::to_string(i)).c_str());
        ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, mot, nullptr, false)) << i;
        EXPECT_TRUE(Existe(d + "/Dico perso v2 ancien " + std::to_string(i))) << i;
        EXPECT_FALSE(Existe(d + "/Dico perso v2 ancien " + std::to_string(i + 1))) << i;
    }
    // The one-time copy is the file before the first word, never remade.
    ASSERT_TRUE(Existe(d + "/Dico perso v2 ancien"));
    EXPECT_EQ(LisMots(d, "Dico perso v2 ancien").nbMots, 0);
    // Each numbered copy is the file before its write.
    EXPECT_EQ(LisMots(d, "Dico perso v2 ancien 0").nbMots, 0);
    EXPECT_EQ(LisMots(d, "Dico perso v2 ancien 9").nbMots, 9);
    // Copy 4 made the oldest: the eleventh write goes there.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(MetsDate(d + "/Dico perso v2 ancien " + std::to_string(i), i == 4 ? 1000000000 : 1500000000));
    MotDicoUsager onzieme = Interjection("onzieme");
    ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, onzieme, nullptr, false));
    EXPECT_EQ(LisMots(d, "Dico perso v2 ancien 4").nbMots, 10);
    EXPECT_EQ(DateDe(d + "/Dico perso v2 ancien 3"), 1500000000);
    EXPECT_FALSE(Existe(d + "/Dico perso v2 ancien 10"));
    EXPECT_EQ(LisMots(d, "Dico perso v2 ancien").nbMots, 0);
    // A quiet write makes no backup.
    MotDicoUsager discret = Interjection("discret");
    ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, discret, nullptr, true));
    EXPECT_EQ(LisMots(d, "Dico perso v2 ancien 4").nbMots, 10);
    // Nothing is left under a temporary name.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Existe(d + "/Dico perso v2 ancien " + std::to_string(i) + ".tmp"));
    EXPECT_FALSE(Existe(d + "/Dico perso v2.tmp"));
    EXPECT_EQ(LisMots(d).nbMots, 12);
}

TEST(EcrisMotDicoPerso, AFileOfThePreviousNameIsMigratedAtItsFirstWrite)
{
    DossierTemporaire dossier;
    const std::string d = dossier.Chemin();
    ASSERT_TRUE(EcrisDicoPerso(d, kNomDicoPersoAncienFormat, MotsNumerotes(3)).ecrit);
    ASSERT_EQ(ChoisisNomDicoPerso(URL(d)), kNomDicoPersoAncienFormat);
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(d), ChoisisNomDicoPerso(URL(d)).c_str());
    ASSERT_TRUE(dico.EstOuvert());
    MotDicoUsager rien;
    MotDicoUsager mot = Interjection("nouveau");
    ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, mot, nullptr, false));
    EXPECT_EQ(dico.DonneNom(), kNom);
    const Lecture v2 = LisMots(d);
    EXPECT_EQ(v2.mots, (std::set<std::string>{"mot0", "mot1", "mot2", "nouveau"}));
    // The previous file stays as it was; the backups are the new name's.
    EXPECT_EQ(LisMots(d, kNomDicoPersoAncienFormat).nbMots, 3);
    EXPECT_EQ(LisMots(d, "Dico perso v2 ancien").nbMots, 3);
    EXPECT_EQ(ChoisisNomDicoPerso(URL(d)), kNom);
}

TEST(EcrisMotDicoPerso, AHeapThatCannotGrowLeavesTheFileAsItWas)
{
    DossierTemporaire dossier;
    const std::string d = dossier.Chemin();
    dico_perso_essai::OptionsEcriture options;
    // The string heap a few bytes short of its largest size.
    options.octetsChainesEnPlus = GestBloc::kTailleMaxTampon - 300;
    ASSERT_TRUE(EcrisDicoPerso(d, kNom, MotsNumerotes(3), options).ecrit);
    const std::string avant = Contenu(d + "/Dico perso v2");
    AlertesEssai alertes;
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(d), kNom);
    ASSERT_TRUE(dico.EstOuvert());
    MotDicoUsager rien;
    for (bool discret : {false, true}) {
        MotDicoUsager mot = Interjection("trop");
        mot.MetsDefinition(
            "Une d\xe9"
            "finition qui ne sera pas \xe9"
            "crite.",
            36);
        EXPECT_FALSE(dico.ModifieMotDicoUsager(false, rien, mot, nullptr, discret));
        EXPECT_EQ(Contenu(d + "/Dico perso v2"), avant) << discret;
        EXPECT_TRUE(dico.EstOuvert());
        EXPECT_TRUE(dico.EstValide());
        EXPECT_EQ(dico.DonneNbMots(), 3);
        EXPECT_FALSE(Existe(d + "/Dico perso v2.tmp"));
    }
    EXPECT_TRUE(alertes.Alertes().empty());
    EXPECT_EQ(LisMots(d).mots, (std::set<std::string>{"mot0", "mot1", "mot2"}));
}

TEST(EcrisMotDicoPerso, AFileThatCannotBeWrittenIsNotWritten)
{
    // A folder that does not exist.
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL("/nonexistent-elvorin-folder/sub"), kNom);
    EXPECT_FALSE(dico.PeutModifierDicoUsager());
    MotDicoUsager rien;
    MotDicoUsager mot = Interjection("rien");
    EXPECT_FALSE(dico.ModifieMotDicoUsager(false, rien, mot, nullptr, false));
    // Another process holds the file's lock.
    DossierTemporaire dossier;
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, MotsNumerotes(2)).ecrit);
    Fichier autre(URL(dossier.Chemin()), kNom);
    autre.MetsVerrouillageVoulu(true);
    autre.OuvreEnLecture();
    ASSERT_TRUE(autre.Verrouille());
    DicoUsagerDisque verrouille;
    verrouille.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(verrouille.EstOuvert());
    EXPECT_FALSE(verrouille.PeutModifierDicoUsager());
    EXPECT_FALSE(verrouille.ModifieMotDicoUsager(false, rien, mot, nullptr, false));
    EXPECT_EQ(LisMots(dossier.Chemin()).nbMots, 2);
    autre.FermeSiOuvert();
    EXPECT_TRUE(verrouille.PeutModifierDicoUsager());
    EXPECT_TRUE(verrouille.ModifieMotDicoUsager(false, rien, mot, nullptr, false));
    EXPECT_EQ(LisMots(dossier.Chemin()).nbMots, 3);
}

// For every N over one write, the file layer fails its Nth write (or every
// write from the Nth on): the file opens afterwards with the old words or
// the new ones, and the store either answers with one of the two lists or is
// closed and invalid with message 30.
TEST(EcrisMotDicoPerso, AFailedWriteNeverLeavesADamagedFile)
{
    const std::set<std::string> anciens = {"mot0", "mot1", "mot2"};
    std::set<std::string> nouveaux = anciens;
    nouveaux.insert("zorg");
    struct Cas {
        bool remplace;
        bool discret;
        bool durable;
    };
    const Cas cas[] = {{false, false, false}, {false, false, true}, {false, true, false},
                       {false, true, true},   {true, false, false}, {true, true, true}};
    for (const Cas& c : cas) {
        int nbPannes = 0;
        for (int n = 1; n < 200; ++n) {
            DossierTemporaire dossier;
            const std::string d = dossier.Chemin();
            auto ecrit = EcrisDicoPerso(d, kNom, MotsNumerotes(3));
            ASSERT_TRUE(ecrit.ecrit);
            AlertesEssai alertes;
            DicoUsagerDisque dico;
            Niveau12DeTRIE niveau(nullptr);
            dico.AjouteNiveau(&niveau);
            dico.OuvreDicoUsager(URL(d), kNom);
            ASSERT_TRUE(dico.EstOuvert());
            MotDicoUsager ancien = Interjection("mot1");
            ancien.monNoEnregistrement = ecrit.enregistrements["mot1"];
            std::set<std::string> attendusAvant = anciens;
            std::set<std::string> attendusApres = nouveaux;
            if (c.remplace) attendusApres.erase("mot1");
            MotDicoUsager mot = Nom("zorg", "bliks", "fnouf", "plims");
            mot.MetsDefinition("Un mot de l'essai.", 18);
            bool ecritOk = false;
            int ecritures = 0;
            {
                PanneInstallee panne(n, c.durable);
                ecritOk = dico.ModifieMotDicoUsager(c.remplace, ancien, mot, nullptr, c.discret);
                ecritures = gEcritures.load();
            }
            const std::string contexte = "N=" + std::to_string(n) + " remplace=" + std::to_string(c.remplace) +
                                         " discret=" + std::to_string(c.discret) +
                                         " durable=" + std::to_string(c.durable);
            const Lecture lue = LisMots(d);
            ASSERT_TRUE(lue.ouvert) << contexte;
            ASSERT_TRUE(lue.mots == attendusAvant || lue.mots == attendusApres) << contexte;
            EXPECT_EQ(lue.nbMots, static_cast<int>(lue.mots.size())) << contexte;
            if (ecritOk) {
                EXPECT_EQ(lue.mots, attendusApres) << contexte;
            }
            if (dico.EstOuvert()) {
                std::set<std::string> enMemoire;
                niveau.Enumere(dico.DonneRacine(), [&](const char* graphie, int longueur, int32_t) {
                    enMemoire.insert(std::string(graphie, static_cast<std::size_t>(std::max(0, longueur))));
                });
                EXPECT_EQ(enMemoire, lue.mots) << contexte;
            } else {
                EXPECT_FALSE(dico.EstValide()) << contexte;
                const auto vues = alertes.Alertes();
                EXPECT_TRUE(std::any_of(vues.begin(), vues.end(), [](const AlerteVue& a) { return a.noMessage == 30; }))
                    << contexte;
            }
            if (!ecritOk) {
                EXPECT_FALSE(dico.EstValide()) << contexte;
                ++nbPannes;
            }
            dico.RetireNiveau(&niveau);
            // The write that reached N without meeting it ends the table.
            if (ecritures < n) {
                EXPECT_TRUE(ecritOk) << contexte;
                break;
            }
        }
        EXPECT_GT(nbPannes, 3);
    }
}

// Words typed by the person: their kind, forms and attributes computed,
// written, read back, removed, and the file opened again.
TEST(EcrisMotDicoPerso, TypedWordsAreFilledWrittenAndRemoved)
{
    MotDicoUsager zibroulette;
    std::strcpy(zibroulette.maGraphie, "zibroulette");
    zibroulette.RemplisMotTape(MotDicoUsager::kCategorieNom, 1, 3, 0, MotDicoUsager::kModeleACalculer);
    EXPECT_EQ(zibroulette.maSorte, MotDicoUsager::kNom);
    EXPECT_EQ(zibroulette.DonneBitsAttributs(), 0x0044);
    EXPECT_STREQ(zibroulette.maFormeMS, "zibroulette");
    EXPECT_STREQ(zibroulette.maFormeMP, "zibroulettes");
    EXPECT_NE(zibroulette.maFormeFS[0], '\0');
    EXPECT_NE(zibroulette.maFormeFP[0], '\0');
    EXPECT_EQ(zibroulette.monMasqueAppelant, 1u);

    MotDicoUsager googliser;
    std::strcpy(googliser.maGraphie, "googliser");
    googliser.RemplisMotTape(MotDicoUsager::kCategorieVerbe, 3, 3, 1, MotDicoUsager::kModeleACalculer);
    EXPECT_EQ(googliser.maSorte, MotDicoUsager::kVerbe);
    EXPECT_EQ(googliser.monModeleVerbe, 3);
    EXPECT_EQ(googliser.monMasqueAppelant, 2u);

    MotDicoUsager trifouillis;
    std::strcpy(trifouillis.maGraphie, "Trifouillis");
    trifouillis.RemplisMotTape(MotDicoUsager::kCategorieNomPropre, 3, 3, 0, MotDicoUsager::kModeleACalculer);
    EXPECT_EQ(trifouillis.maSorte, MotDicoUsager::kNomPropre);
    EXPECT_EQ(trifouillis.DonneBitsAttributs(), 0x2000);
    // A proper noun's forms are its written form.
    EXPECT_STREQ(trifouillis.maFormeMP, "Trifouillis");

    // An acronym in capitals keeps its form; an empty form empties them.
    MotDicoUsager sigle;
    std::strcpy(sigle.maGraphie, "ANSSI");
    sigle.maCategorie = MotDicoUsager::kCategorieNom;
    sigle.CalculeFormesFlechies(3, 3, 0, 0);
    EXPECT_STREQ(sigle.maFormeMP, "ANSSI");
    sigle.maGraphie[0] = '\0';
    sigle.CalculeFormesFlechies(3, 3, 0, 0);
    EXPECT_STREQ(sigle.maFormeMS, "");

    DossierTemporaire dossier;
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    MotDicoUsager rien;
    for (MotDicoUsager* m : {&zibroulette, &googliser, &trifouillis})
        ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, *m, nullptr, false)) << m->maGraphie;
    EXPECT_EQ(dico.DonneNbMots(), 3);
    EXPECT_EQ(FinDe(niveau, "zibroulette", 0), zibroulette.monNoEnregistrement);
    // The verb's main key is its infinitive less its ending.
    EXPECT_EQ(FinDe(niveau, "googlis", 0), googliser.monNoEnregistrement);
    EXPECT_EQ(FinDe(niveau, "trifouillis", 0), trifouillis.monNoEnregistrement);
    const unsigned char* e = dico.DonneEntreeDicoUsager(trifouillis.monNoEnregistrement);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e[8] | (e[9] << 8), 0x2000);
    EXPECT_EQ(LisMots(dossier.Chemin()).nbMots, 3);
    for (MotDicoUsager* m : {&zibroulette, &googliser, &trifouillis})
        ASSERT_TRUE(dico.SupprimeMotDicoUsager(*m, false, nullptr, false)) << m->maGraphie;
    EXPECT_EQ(dico.DonneNbMots(), 0);
    EXPECT_EQ(dico.DonneRacine() == 0 || LisMots(dossier.Chemin()).mots.empty(), true);
    dico.RetireNiveau(&niveau);
    dico.FermeDicoUsager();
    const Lecture lue = LisMots(dossier.Chemin());
    EXPECT_TRUE(lue.ouvert);
    EXPECT_EQ(lue.nbMots, 0);
    EXPECT_TRUE(lue.mots.empty());
}

// A record's cells read back by their engine code (the word's text, its
// forms and stems stored apart) and a verb's conjugation from its record,
// for the words the store wrote; other codes, records outside the heap and
// short buffers.
TEST(EcrisMotDicoPerso, CellsAndVerbInformationAreReadFromTheRecords)
{
    DossierTemporaire dossier;
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    MotDicoUsager rien;
    MotDicoUsager verbe;
    std::strcpy(verbe.maGraphie,
                "rapi\x8e"
                "cer");
    verbe.MetsSorte(MotDicoUsager::kVerbe);
    verbe.MetsModeleVerbe(18);
    MotDicoUsager googliser;
    std::strcpy(googliser.maGraphie, "googliser");
    googliser.RemplisMotTape(MotDicoUsager::kCategorieVerbe, 3, 3, 1, MotDicoUsager::kModeleACalculer);
    MotDicoUsager nom = mot_dico_perso_essai::Nom("zorg", "bliks", "fnouf", "plims");
    for (MotDicoUsager* m : {&verbe, &googliser, &nom})
        ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, *m, nullptr, true)) << m->maGraphie;
    char texte[200];
    // The verb's own text and its stems: the first stem cell is the last
    // stem prepared.
    ASSERT_GT(verbe.monNbEntrees, 1);
    EXPECT_EQ(dico.DonneChaineParCodeDicoUsager(verbe.monNoEnregistrement, 2927, texte, sizeof texte), 8);
    EXPECT_STREQ(texte,
                 "rapi\x8e"
                 "cer");
    const EntreeDicoUsager& derniere = verbe.mesEntrees[verbe.monNbEntrees - 1];
    const char* radical = verbe.DonneForme(derniere.monChampTexte);
    ASSERT_NE(radical, nullptr);
    EXPECT_GT(dico.DonneChaineParCodeDicoUsager(verbe.monNoEnregistrement, 2739, texte, sizeof texte), 0);
    EXPECT_STREQ(texte, radical);
    // The noun's forms stored apart.
    struct Cas {
        int code;
        const char* attendu;
    } cas[] = {{9, "fnouf"}, {10, "bliks"}, {11, "plims"}, {437, ""}, {2899, ""}, {0, ""}, {113, ""}};
    for (const Cas& c : cas) {
        const int n = dico.DonneChaineParCodeDicoUsager(nom.monNoEnregistrement, c.code, texte, sizeof texte);
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.attendu))) << c.code;
        EXPECT_STREQ(texte, c.attendu) << c.code;
    }
    // Cut to the buffer; nothing for a record outside the heap or no buffer.
    EXPECT_EQ(dico.DonneChaineParCodeDicoUsager(nom.monNoEnregistrement, 10, texte, 4), 3);
    EXPECT_STREQ(texte, "bli");
    EXPECT_EQ(dico.DonneChaineParCodeDicoUsager(1 << 20, 2927, texte, sizeof texte), 0);
    EXPECT_STREQ(texte, "");
    EXPECT_EQ(dico.DonneChaineParCodeDicoUsager(-5, 2927, texte, sizeof texte), 0);
    EXPECT_EQ(dico.DonneChaineParCodeDicoUsager(nom.monNoEnregistrement, 10, nullptr, 10), 0);
    // The verbs' conjugation: the stem class of the main row (1: flags
    // 0x03), the model's conjugation number.
    DicoUsagerDisque::InfoVerbeUsager info;
    ASSERT_TRUE(dico.DonneInfoVerbeDicoUsager(googliser.monNoEnregistrement, &info));
    EXPECT_EQ(info.drapeaux, 0x03);
    EXPECT_EQ(info.conjugaison, TableModelesVerbes[3].conjugaison);
    ASSERT_TRUE(dico.DonneInfoVerbeDicoUsager(verbe.monNoEnregistrement, &info));
    EXPECT_EQ(info.conjugaison, TableModelesVerbes[18].conjugaison);
    EXPECT_EQ(info.classeConjugaison, (verbe.mesEntrees[0].monEnregistrement[2]));
    EXPECT_FALSE(dico.DonneInfoVerbeDicoUsager(1 << 20, &info));
    EXPECT_FALSE(dico.DonneInfoVerbeDicoUsager(verbe.monNoEnregistrement, nullptr));
    // Nothing once closed.
    dico.FermeDicoUsager();
    EXPECT_EQ(dico.DonneChaineParCodeDicoUsager(nom.monNoEnregistrement, 10, texte, sizeof texte), 0);
    EXPECT_FALSE(dico.DonneInfoVerbeDicoUsager(googliser.monNoEnregistrement, &info));
}

// Eight threads look words up (as the check's workers do) while the main
// thread adds 200 words and removes them: every lookup finds a word whole
// (its record and its text) or not at all, and a word never changed is
// always there.
TEST(EcrisMotDicoPerso, LookupsWhileWordsAreWrittenAndRemoved)
{
    DossierTemporaire dossier;
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    MotDicoUsager rien;
    MotDicoUsager fixe = Interjection("toujours");
    ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, fixe, nullptr, true));
    std::atomic<bool> fini{false};
    std::atomic<int> echecs{0};
    std::atomic<long> trouves{0};
    std::vector<std::thread> lecteurs;
    for (int t = 0; t < 8; ++t) {
        lecteurs.emplace_back([&, t] {
            Niveau12DeTRIE niveau(nullptr);
            dico.AjouteNiveau(&niveau);
            for (int i = t; !fini.load(); ++i) {
                const std::string mot = "ajout" + std::to_string(i % 200);
                Niveau12DeTRIE::VerrouLecture verrou(niveau);
                if (FinDe(niveau, "toujours", 0) == 0) ++echecs;
                const int no = FinDe(niveau, mot, 0);
                if (no == 0) continue;
                const unsigned char* e = niveau.DonneEntreeDicoUsager(no);
                // An interjection's record: its kind, then its state cell.
                if (e == nullptr || (e[4] & 0x0F) != MotDicoUsager::kInterjection) ++echecs;
                ++trouves;
            }
            dico.RetireNiveau(&niveau);
        });
    }
    std::vector<MotDicoUsager> ajoutes;
    ajoutes.reserve(200);
    for (int i = 0; i < 200; ++i) {
        ajoutes.push_back(Interjection(("ajout" + std::to_string(i)).c_str()));
        ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, ajoutes.back(), nullptr, true)) << i;
    }
    for (MotDicoUsager& m : ajoutes) ASSERT_TRUE(dico.SupprimeMotDicoUsager(m, true, nullptr, true)) << m.maGraphie;
    fini = true;
    for (auto& f : lecteurs) f.join();
    EXPECT_EQ(echecs.load(), 0);
    EXPECT_EQ(dico.DonneNbMots(), 1);
    EXPECT_EQ(LisMots(dossier.Chemin()).mots, (std::set<std::string>{"toujours"}));
}

// The same for a removal: for every N, with and without copies, the file
// opens with the three words or the two left.
TEST(EcrisMotDicoPerso, AFailedRemovalNeverLeavesADamagedFile)
{
    const std::set<std::string> avant = {"mot0", "mot1", "mot2"};
    const std::set<std::string> apres = {"mot0", "mot2"};
    for (bool sansCopie : {false, true}) {
        for (bool durable : {false, true}) {
            for (int n = 1; n < 100; ++n) {
                DossierTemporaire dossier;
                auto ecrit = EcrisDicoPerso(dossier.Chemin(), kNom, MotsNumerotes(3));
                ASSERT_TRUE(ecrit.ecrit);
                AlertesEssai alertes;
                DicoUsagerDisque dico;
                dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
                MotDicoUsager mot = Interjection("mot1");
                mot.monNoEnregistrement = ecrit.enregistrements["mot1"];
                bool ok = false;
                int ecritures = 0;
                {
                    PanneInstallee panne(n, durable);
                    ok = dico.SupprimeMotDicoUsager(mot, sansCopie, nullptr, false);
                    ecritures = gEcritures.load();
                }
                const std::string contexte = "N=" + std::to_string(n) + " sansCopie=" + std::to_string(sansCopie) +
                                             " durable=" + std::to_string(durable);
                const Lecture lue = LisMots(dossier.Chemin());
                ASSERT_TRUE(lue.ouvert) << contexte;
                ASSERT_TRUE(lue.mots == avant || lue.mots == apres) << contexte;
                if (ok) {
                    EXPECT_EQ(lue.mots, apres) << contexte;
                } else {
                    EXPECT_FALSE(dico.EstValide()) << contexte;
                }
                if (dico.EstOuvert()) {
                    EXPECT_EQ(dico.DonneNbMots(), static_cast<int>(lue.mots.size())) << contexte;
                }
                if (ecritures < n) {
                    EXPECT_TRUE(ok) << contexte;
                    break;
                }
            }
        }
    }
}

// A definition read back for display: its marker in front, its line breaks
// made CR and trimmed, cut to the buffer; none for a block of no chain.
TEST(EcrisMotDicoPerso, DefinitionsAreReadBackWithTheirMarker)
{
    DossierTemporaire dossier;
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    MotDicoUsager rien;
    struct Cas {
        std::string ecrite;
        std::string lue;
    };
    const Cas cas[] = {
        {"\r\nUn mot.\nDeux lignes.\r\n\n", "\xD7 Un mot.\rDeux lignes."},
        {"\xD7"
         "D\xE9j\xE0 marqu\xE9"
         "e.",
         "\xD7"
         "D\xE9j\xE0 marqu\xE9"
         "e."},
        {"\n\r\n", ""},
    };
    int i = 0;
    for (const Cas& c : cas) {
        MotDicoUsager mot = Interjection(("def" + std::to_string(i++)).c_str());
        mot.MetsDefinition(c.ecrite.data(), static_cast<std::uint32_t>(c.ecrite.size()));
        ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, mot, nullptr, true));
        char tampon[64];
        const int n = dico.DonneDefinitionDicoUsager(static_cast<int>(mot.maPositionDefinition), tampon, sizeof tampon);
        EXPECT_EQ(std::string(tampon), c.lue) << c.ecrite;
        EXPECT_EQ(n, static_cast<int>(c.lue.size()));
        EXPECT_EQ(dico.LisDefinitionUsager(static_cast<int32_t>(mot.maPositionDefinition), tampon, sizeof tampon), n);
        // Cut to the buffer.
        if (!c.lue.empty()) {
            char court[5];
            EXPECT_EQ(dico.DonneDefinitionDicoUsager(static_cast<int>(mot.maPositionDefinition), court, 5), 4);
            EXPECT_EQ(std::string(court), c.lue.substr(0, 4));
        }
    }
    char tampon[16] = "x";
    EXPECT_EQ(dico.DonneDefinitionDicoUsager(0, tampon, sizeof tampon), 0);
    EXPECT_STREQ(tampon, "");
    dico.FermeDicoUsager();
    EXPECT_EQ(dico.DonneDefinitionDicoUsager(1, tampon, sizeof tampon), 0);
}

// Two processes over one file: the one that writes holds the exclusive
// lock, so the other's store cannot be written; the other picks up each
// save once when it asks for a reload.
TEST(EcrisMotDicoPerso, TwoProcessesOverOneFile)
{
    DossierTemporaire dossier;
    {
        DicoUsagerDisque dico;
        dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
        ASSERT_TRUE(dico.Cree("1.0"));
    }
    int versEnfant[2], versParent[2];
    ASSERT_EQ(::pipe(versEnfant), 0);
    ASSERT_EQ(::pipe(versParent), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        // The writer: takes the lock, then writes a word each time it is
        // asked, and says so.
        ::close(versEnfant[1]);
        ::close(versParent[0]);
        DicoUsagerDisque dico;
        dico.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
        char octet = dico.EstModifiable() ? 'v' : 'x';
        if (::write(versParent[1], &octet, 1) != 1) ::_exit(2);
        MotDicoUsager rien;
        for (int k = 0; ::read(versEnfant[0], &octet, 1) == 1 && octet == 'e'; ++k) {
            MotDicoUsager mot = Interjection(("ecrit" + std::to_string(k)).c_str());
            octet = dico.ModifieMotDicoUsager(false, rien, mot, nullptr, true) ? 'o' : 'x';
            if (::write(versParent[1], &octet, 1) != 1) ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(versEnfant[0]);
    ::close(versParent[1]);
    char octet = 0;
    ASSERT_EQ(::read(versParent[0], &octet, 1), 1);
    ASSERT_EQ(octet, 'v');
    DicoUsagerDisque lecteur;
    Niveau12DeTRIE niveau(nullptr);
    lecteur.AjouteNiveau(&niveau);
    lecteur.OuvreDicoUsager(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(lecteur.EstOuvert());
    EXPECT_FALSE(lecteur.EstModifiable());
    EXPECT_FALSE(lecteur.PeutModifierDicoUsager());
    MotDicoUsager rien;
    MotDicoUsager refuse = Interjection("refuse");
    EXPECT_FALSE(lecteur.ModifieMotDicoUsager(false, rien, refuse, nullptr, true));
    for (int k = 0; k < 3; ++k) {
        octet = 'e';
        ASSERT_EQ(::write(versEnfant[1], &octet, 1), 1);
        ASSERT_EQ(::read(versParent[0], &octet, 1), 1);
        ASSERT_EQ(octet, 'o') << k;
        EXPECT_TRUE(lecteur.RechargeSiModifie()) << k;
        EXPECT_FALSE(lecteur.RechargeSiModifie()) << k;
        EXPECT_EQ(lecteur.DonneNbMots(), k + 1);
        EXPECT_NE(FinDe(niveau, "ecrit" + std::to_string(k), 0), 0) << k;
    }
    octet = 'f';
    ASSERT_EQ(::write(versEnfant[1], &octet, 1), 1);
    ::close(versEnfant[1]);
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    ::close(versParent[0]);
    // The writer gone, its lock went with it.
    EXPECT_TRUE(lecteur.EstModifiable());
    EXPECT_FALSE(lecteur.EstTropRecent());
    lecteur.RetireNiveau(&niveau);
}

}  // namespace
