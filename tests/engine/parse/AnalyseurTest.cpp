#include "engine/parse/Analyseur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/FilAnalyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ReglesBinairesEssai.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexRecherchesEnLigne.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "settings/Prefs.h"

namespace {

struct Rapport {
    SArbre* racine;
    bool partielle;
    uint8_t rapport;
};

class ControleurEssai : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase* /*cellule*/, SArbre* racine, int32_t partielle, Liste* /*detections*/,
                       uint8_t rapport) override
    {
        rapports.push_back({racine, partielle != 0, rapport});
    }
    std::vector<Rapport> rapports;
};

// Hand-driven clocks, in sixtieths.
std::atomic<uint32_t> gHorloge{0};
std::atomic<uint32_t> gCpu{0};
std::atomic<int> gLecturesCpu{0};
uint32_t Horloge()
{
    return gHorloge.load();
}
uint32_t Cpu()
{
    ++gLecturesCpu;
    return gCpu.load();
}

// A reading whose morphology flag 0 is set.
class MotDrapeau0 : public Mot {
public:
    bool ADrapeauMorpho0() const override { return true; }
};

class AnalyseurEssai : public ::testing::Test {
protected:
    // The analyser parses the leaves the tests give it: no lexical analyser
    // (and no lexicon) is needed.
    AnalyseurEssai()
    {
        Analyseur::InitialiseTables();
        gTempsMaxParPhrase.store(120);
        gHorloge = 1000;
        gCpu = 1000;
        gLecturesCpu = 0;
    }
    ~AnalyseurEssai() override
    {
        analyseur.TerminePhrase();
        gArretAnalyse.store(false);
        InstalleServicesAnalyseur(nullptr);
        gTempsMaxParPhrase.store(120);
    }

    void Phrase(int nbJetons)
    {
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), nbJetons));
    }
    Mot* MotDe(uint16_t categorie, int debut, int fin, uint8_t poids, Mot* m = nullptr)
    {
        if (m == nullptr) m = new (analyseur.DonneTas()) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(poids);
        return m;
    }
    SArbre* Feuille(uint16_t categorie, int debut, int fin, uint8_t poids = 128)
    {
        return analyseur.AjouteFeuille(MotDe(categorie, debut, fin, poids));
    }
    int Compte(Liste* l) const { return l == nullptr ? 0 : l->Grandeur; }
    SArbre* Dernier(Liste* l) const { return l == nullptr ? nullptr : static_cast<SArbre*>(l->DonneDernier()); }
    static bool AFils(SArbre* n, SArbre* fils, uint16_t fonction)
    {
        for (int i = 0; i < n->DonneNbFils(); ++i)
            if (n->DonneEntrees()[i].monFils == fils && n->DonneEntrees()[i].maFonction == fonction) return true;
        return false;
    }
    // The first node of the start list that is not a leaf.
    SArbre* PremierNoeud(int jeton)
    {
        if (Liste* l = analyseur.DonneDebuts(jeton))
            for (Cellule* c = l->Debut; c; c = c->suivant)
                if (static_cast<SArbre*>(c->donnee)->DonneNbFils() > 0) return static_cast<SArbre*>(c->donnee);
        return nullptr;
    }
    // Nodes of the start list other than leaves.
    int CompteNoeuds(int jeton)
    {
        int n = 0;
        if (Liste* l = analyseur.DonneDebuts(jeton))
            for (Cellule* c = l->Debut; c; c = c->suivant) n += static_cast<SArbre*>(c->donnee)->DonneNbFils() > 0;
        return n;
    }

    Analyseur analyseur;
    ControleurEssai controleur;
};

// ---- Current analyser ----

TEST(AnalyseurCourant, NulHorsDUnTravailleur)
{
    EXPECT_EQ(DonneAnalyseurCourant(), nullptr);
    Analyseur* vu = reinterpret_cast<Analyseur*>(1);
    std::thread([&] { vu = DonneAnalyseurCourant(); }).join();
    EXPECT_EQ(vu, nullptr);
}

TEST(AnalyseurCourant, GardeDUnPiloteSurUnFilQuelconque)
{
    Analyseur a;
    {
        Analyseur::Courant garde(&a);
        EXPECT_EQ(DonneAnalyseurCourant(), &a);
        EXPECT_EQ(DonneCandidatCourant(), &a.DonneCandidat());
        Analyseur b;
        {
            Analyseur::Courant interne(&b);
            EXPECT_EQ(DonneAnalyseurCourant(), &b);
        }
        EXPECT_EQ(DonneAnalyseurCourant(), &a);
    }
    EXPECT_EQ(DonneAnalyseurCourant(), nullptr);
    EXPECT_NE(DonneCandidatCourant(), &a.DonneCandidat());
}

class TravailleurEssai : public FilAnalyseur {
public:
    void Execute() override
    {
        analyseurPropre = std::make_unique<Analyseur>();
        monAnalyseur = analyseurPropre.get();
        Analyseur::InitialiseTables();
        index = DonneListesReglesParPaire();
        vu = DonneAnalyseurCourant();
        MarqueTermine();
    }
    std::unique_ptr<Analyseur> analyseurPropre;
    const IndexReglesParPaire* index = nullptr;
    Analyseur* vu = nullptr;
};

class AutreFil1035 : public bdx::DFil {
public:
    AutreFil1035() : bdx::DFil(1035) {}
    void Execute() override
    {
        vu = DonneAnalyseurCourant();
        MarqueTermine();
    }
    Analyseur* vu = reinterpret_cast<Analyseur*>(1);
};

// Two workers starting at once: the tables are built once, and each thread
// sees its own analyser.
TEST(AnalyseurCourant, DeuxTravailleursEnMemeTemps)
{
    TravailleurEssai a, b;
    ASSERT_EQ(a.Demarre(0), 0);
    ASSERT_EQ(b.Demarre(0), 0);
    a.AttendsFin();
    b.AttendsFin();
    EXPECT_TRUE(SontTablesAnalyseConstruites());
    EXPECT_EQ(a.vu, a.DonneAnalyseur());
    EXPECT_EQ(b.vu, b.DonneAnalyseur());
    EXPECT_NE(a.vu, b.vu);
    ASSERT_NE(a.index, nullptr);
    EXPECT_EQ(a.index, b.index);
    EXPECT_EQ(DonneDrapeauxFonction(270) & kFonctionUnique, kFonctionUnique);

    AutreFil1035 autre;
    ASSERT_EQ(autre.Demarre(0), 0);
    autre.AttendsFin();
    EXPECT_EQ(autre.vu, nullptr);
}

// ---- Budget, cancellation and time ----

TEST(AnalyseurBudget, CalibrationNeRemplacePasLeBudgetFixe)
{
    gTempsMaxParPhrase.store(120);
    EXPECT_EQ(CalibreTempsMaxParPhrase(300), 300);
    EXPECT_EQ(gTempsMaxParPhrase.load(), 300);
    EXPECT_EQ(gTempsMaxParPhraseParDefaut.load(), 300);
    gTempsMaxParPhrase.store(kTempsMaxParPhraseFixe);
    EXPECT_EQ(CalibreTempsMaxParPhrase(50), kTempsMaxParPhraseFixe);
    EXPECT_EQ(gTempsMaxParPhrase.load(), kTempsMaxParPhraseFixe);
    EXPECT_EQ(gTempsMaxParPhraseParDefaut.load(), 50);
    gTempsMaxParPhrase.store(120);
    gTempsMaxParPhraseParDefaut.store(120);
}

TEST_F(AnalyseurEssai, LeBudgetEstLaLimiteDesReglages)
{
    // The analyser reads the settings' limit at each check: no copy of its
    // own to fall out of step.
    analyseur.MetsSourcesTemps(Horloge, Cpu);
    Phrase(1);
    gHorloge = 1060;
    gCpu = 1060;
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    gTempsMaxParPhrase.store(60);
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseTempsEcoule);
    gTempsMaxParPhrase.store(kTempsMaxParPhraseFixe);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
}

TEST_F(AnalyseurEssai, UnArretDUnAutreFilArreteLAnalyseEtReveilleLesCellules)
{
    // The flag the controller sets is the one the analyser polls and the
    // one the waiting cells test: a stop from another thread is seen by both.
    Phrase(1);
    ASSERT_EQ(analyseur.VerifieTemps(), 0);
    CellulePhrase attendue("Le chat.", 0, nullptr, 0, 0, false, nullptr);
    std::atomic<bool> revenue{false};
    std::thread attente([&] {
        attendue.AttendsAnalyse();
        revenue = true;
    });
    std::thread controleurArret([&] {
        gArretAnalyse.store(true, std::memory_order_release);
        attendue.ReveilleAttente();
    });
    controleurArret.join();
    attente.join();
    EXPECT_TRUE(revenue.load());
    EXPECT_FALSE(attendue.EstAnalysee());
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseInterrompue);
    gArretAnalyse.store(false, std::memory_order_release);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
}

TEST(DrapeauxFonctionTable, Bits)
{
    for (int f : {36, 82, 83, 84, 85, 87, 106, 137, 138}) EXPECT_EQ(DrapeauxFonction[f] & kFonctionPrioritaire, 8) << f;
    for (int f : {47, 106, 108, 109, 110, 261, 270}) EXPECT_EQ(DrapeauxFonction[f] & kFonctionDependantEntier, 4) << f;
    int prioritaires = 0, entiers = 0;
    for (uint16_t d : DrapeauxFonction) {
        prioritaires += (d & kFonctionPrioritaire) != 0;
        entiers += (d & kFonctionDependantEntier) != 0;
    }
    EXPECT_EQ(prioritaires, 9);
    EXPECT_EQ(entiers, 7);
}

TEST(DrapeauxFonctionTable, LesComplementsPassentParLesCooccurrences)
{
    // The sixteen complements carry the cooccurrence flag; no other function
    // carries it. The flag of a whole coordinated dependant is another list:
    // of the complements only the subject 270 has it.
    const std::vector<int> complements = {45, 46, 52, 53, 54, 55, 56, 74, 76, 77, 78, 93, 262, 263, 270, 271};
    for (int f = 0; f < 300; ++f) {
        const bool attendu = std::find(complements.begin(), complements.end(), f) != complements.end();
        EXPECT_EQ((DrapeauxFonction[f] & kFonctionCooccurrence) != 0, attendu) << f;
    }
    for (int f : {45, 46, 74, 271}) EXPECT_EQ(DrapeauxFonction[f] & kFonctionDependantEntier, 0) << f;
    InstalleDrapeauxFonction();
    EXPECT_EQ(DonneDrapeauxFonction(74) & 2, 2);
    EXPECT_EQ(DonneDrapeauxFonction(270) & 2, 2);
    EXPECT_EQ(DonneDrapeauxFonction(47) & 2, 0);
    // Function codes come from rule data and tree links: a code past the
    // table answers no flag rather than reading beyond it.
    for (uint16_t f : {300, 301, 1023, 65535}) EXPECT_EQ(DonneDrapeauxFonction(f), 0) << f;
}

// A list of rules reads the flags from the table it took once: for every
// code, the same flags as the installed table's look-up, and none without a
// table, without flags or past its end.
TEST(DrapeauxFonctionTable, LaTableTenueDonneLesMemesDrapeaux)
{
    InstalleDrapeauxFonction();
    const TableDrapeauxFonctions* installee = DonneTableDrapeauxFonctions();
    ASSERT_NE(installee, nullptr);
    for (uint32_t f = 0; f <= 65535; ++f)
        ASSERT_EQ(DrapeauxFonctionDansTable(installee, static_cast<uint16_t>(f)),
                  DonneDrapeauxFonction(static_cast<uint16_t>(f)))
            << f;
    const uint16_t drapeaux[] = {1, 2, 3};
    const TableDrapeauxFonctions courte{drapeaux, 3};
    const TableDrapeauxFonctions sansDrapeaux{nullptr, 3};
    const struct {
        const TableDrapeauxFonctions* table;
        uint16_t fonction;
        uint16_t attendu;
    } cas[] = {
        {nullptr, 0, 0}, {&sansDrapeaux, 1, 0}, {&courte, 0, 1}, {&courte, 2, 3}, {&courte, 3, 0}, {&courte, 65535, 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(DrapeauxFonctionDansTable(c.table, c.fonction), c.attendu) << c.fonction;
        InstalleDrapeauxFonctions(c.table);
        EXPECT_EQ(DonneDrapeauxFonction(c.fonction), c.attendu) << c.fonction;
    }
    InstalleDrapeauxFonctions(installee);
}

TEST_F(AnalyseurEssai, UnProcesseurOccupeNArretePasLAnalyse)
{
    analyseur.MetsSourcesTemps(Horloge, Cpu);
    Phrase(1);
    gLecturesCpu = 0;
    gHorloge = 1050;
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    EXPECT_EQ(gLecturesCpu, 0);  // the wall clock is read first
    // Two seconds of wall clock, a sixth of a second of CPU: go on, and the
    // wall-clock start moves so that 110 more sixtieths pass before the next
    // CPU reading.
    gHorloge = 1200;
    gCpu = 1010;
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    EXPECT_EQ(gLecturesCpu, 1);
    gHorloge = 1299;
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    EXPECT_EQ(gLecturesCpu, 1);
    gHorloge = 1400;
    gCpu = 1120;
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseTempsEcoule);
    gArretAnalyse.store(true);
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseInterrompue);
}

TEST_F(AnalyseurEssai, HorlogesQuiRebouclent)
{
    analyseur.MetsSourcesTemps(Horloge, Cpu);
    gHorloge = 0xFFFFFFF0u;
    gCpu = 0xFFFFFFF0u;
    Phrase(1);
    gHorloge = 0x10;
    gCpu = 0x10;
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    gHorloge = 0x70;
    gCpu = 0x70;
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseTempsEcoule);
}

TEST_F(AnalyseurEssai, TempsReelDuFil)
{
    const uint32_t a = Analyseur::DonneTempsCpuFil();
    // Busy for two sixtieths of CPU time (at most five seconds of wall clock).
    const uint32_t debut = Analyseur::DonneHorloge();
    volatile uint64_t x = 0;
    while (Analyseur::DonneTempsCpuFil() - a < 2 && Analyseur::DonneHorloge() - debut < 300) x = x + 1;
    EXPECT_GE(Analyseur::DonneTempsCpuFil() - a, 2u);
    EXPECT_LE(Analyseur::DonneTempsCpuFil() - a, Analyseur::DonneHorloge() - debut + 1);
    Phrase(1);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
}

// ---- Sentences ----

TEST_F(AnalyseurEssai, CelluleDePlusDe511JetonsRefusee)
{
    // Cells of real tokens: n words, the last one followed by a full stop.
    auto texte = [](int mots) {
        std::string t;
        for (int i = 1; i < mots; ++i) t += "a ";
        return t + "a.";
    };
    CellulePhrase longue(texte(512).c_str(), 0, nullptr, 0, 0, false, nullptr);
    longue.DecoupeEnJetons();
    ASSERT_GT(longue.monNbJetons, 511);
    EXPECT_EQ(analyseur.CorrigePhrase(&controleur, &longue, IterListe(nullptr)), kAnalyseTropDeJetons);
    EXPECT_EQ(analyseur.DonneCellule(), nullptr);
    EXPECT_EQ(analyseur.CorrigePhrase(&controleur, nullptr, IterListe(nullptr)), kAnalyseTropDeJetons);
    CellulePhrase limite(texte(510).c_str(), 0, nullptr, 0, 0, false, nullptr);
    limite.DecoupeEnJetons();
    ASSERT_EQ(limite.monNbJetons, 511);
    EXPECT_EQ(analyseur.CorrigePhrase(&controleur, &limite, IterListe(nullptr)), kAnalyseFinie);
    EXPECT_FALSE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), -1));
}

TEST_F(AnalyseurEssai, InterruptionRendTroisSansRapport)
{
    CellulePhrase cellule("Le chat.", 0, nullptr, 0, 0, false, nullptr);
    cellule.monNbJetons = 3;
    gArretAnalyse.store(true);
    EXPECT_EQ(analyseur.CorrigePhrase(&controleur, &cellule, IterListe(nullptr)), kAnalyseInterrompue);
    EXPECT_TRUE(controleur.rapports.empty());
    EXPECT_EQ(DonneAnalyseurCourant(), nullptr);

    Phrase(2);
    Feuille(53, 0, 1);
    Feuille(45, 1, 2);
    EXPECT_EQ(analyseur.Analyse(), kAnalyseInterrompue);
    EXPECT_TRUE(controleur.rapports.empty());
}

// ---- Pair step ----

TEST_F(AnalyseurEssai, DeterminantEtNom)
{
    Phrase(3);
    SArbre* det = Feuille(53, 0, 1);
    SArbre* nom = Feuille(45, 1, 2);
    ASSERT_NE(det, nullptr);
    EXPECT_EQ(analyseur.EssaiePaire(det, nom), 1);
    ASSERT_EQ(CompteNoeuds(0), 1);
    SArbre* gn = PremierNoeud(0);
    EXPECT_EQ(gn->DonneCategorie(), 45);
    EXPECT_EQ(gn->DonneDebut(), 0);
    EXPECT_EQ(gn->DonneFin(), 2);
    EXPECT_TRUE(AFils(gn, det, 110));
    EXPECT_EQ(gn->DonnePoids(), 128);  // factor 0: unchanged
    EXPECT_EQ(Compte(analyseur.DonneFeuilles()), 2);

    // An equal node is handed back, not filed.
    EXPECT_EQ(analyseur.EssaiePaire(det, nom), 0);
    EXPECT_EQ(CompteNoeuds(0), 1);
    auto* copie = new (analyseur.DonneTas()) SArbre(*gn, analyseur.DonneTas());
    SArbre* existant = nullptr;
    EXPECT_EQ(analyseur.InsereNoeud(copie, nullptr, true, 0, nullptr, &existant), 0);
    EXPECT_EQ(existant, gn);
    EXPECT_EQ(CompteNoeuds(0), 1);
}

// The equal-node search of the filing (its indexes) answers what the walk
// of the chart's lists answers: the first equal node of the start list (of
// the complete and then the rejected analyses for a complete one), else the
// first of the refused nodes. Random nodes over random children, copies
// equal to a filed node or differing from it by a category, a mark or a mark
// the comparison leaves out, filed with and without the search (the start
// list then holds equal nodes, in an order of weight that is not the one they
// were filed in).
TEST_F(AnalyseurEssai, LeNoeudEgalEstCeluiDuParcoursDesListes)
{
    auto premierEgal = [](Liste* l, SArbre* n) -> SArbre* {
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* x = static_cast<SArbre*>(c->donnee);
            if (x != n && n->EstMemeNoeudQue(x)) return x;
        }
        return nullptr;
    };
    auto parcours = [&](SArbre* n) -> SArbre* {
        SArbre* e = nullptr;
        if (n->DonneDebut() == 0 && n->DonneFin() >= analyseur.DonneNbJetons()) {
            e = premierEgal(analyseur.DonneAnalysesCompletes(), n);
            if (e == nullptr) e = premierEgal(analyseur.DonneAnalysesRejetees(), n);
        } else {
            e = premierEgal(analyseur.DonneDebuts(n->DonneDebut()), n);
        }
        return e != nullptr ? e : premierEgal(analyseur.DonneNoeudsRefuses(), n);
    };
    std::mt19937 alea(1231);
    constexpr int kJetons = 6;
    int egaux = 0;
    for (int phrase = 0; phrase < 12; ++phrase) {
        if (phrase > 0) analyseur.TerminePhrase();
        Phrase(kJetons);
        Analyseur::Courant courant(&analyseur);
        Tas* tas = analyseur.DonneTas();
        std::vector<SArbre*> feuilles;
        for (int t = 0; t < kJetons; ++t)
            for (const uint16_t c : {uint16_t{45}, uint16_t{53}}) feuilles.push_back(Feuille(c, t, t + 1));
        std::vector<SArbre*> noeuds = feuilles;
        for (int i = 0; i < 400; ++i) {
            SArbre* n = nullptr;
            SArbre* modele = noeuds[alea() % noeuds.size()];
            switch (alea() % 4) {
                case 0:
                case 1: {
                    // A dependant beside the head, the span widened, or any
                    // leaf without widening.
                    SArbre* d = feuilles[alea() % feuilles.size()];
                    const bool voisin = d->DonneFin() == modele->DonneDebut() || d->DonneDebut() == modele->DonneFin();
                    if (d == modele || modele->DonneNbFils() >= 6) continue;
                    n = new (tas) SArbre(modele, d, static_cast<uint16_t>(110 + alea() % 3), voisin ? 0 : 3, false,
                                         false, false, false, tas);
                    n->MetsCategorie(alea() % 2 ? modele->DonneCategorie() : 45);
                    break;
                }
                default:
                    // A copy, equal or made different; its weight (which the
                    // comparison leaves out) puts it before or after the
                    // others in its start list.
                    n = new (tas) SArbre(*modele, tas);
                    n->MetsPoids(static_cast<uint8_t>(100 + alea() % 100));
                    switch (alea() % 4) {
                        case 0: n->MetsCategorie(n->DonneCategorie() == 45 ? 53 : 45); break;
                        case 1: n->MetsMarques(n->DonneMarques() ^ 0x10); break;
                        case 2: n->MetsMarques(n->DonneMarques() ^ SArbre::kMarqueCategorie276); break;
                        default: break;
                    }
            }
            SArbre* attendu = parcours(n);
            egaux += attendu != nullptr;
            ASSERT_EQ(analyseur.ChercheNoeudEgal(n), attendu) << "phrase " << phrase << ", noeud " << i;
            SArbre* existant = nullptr;
            const bool doublons = alea() % 4 != 0;
            if (analyseur.InsereNoeud(n, nullptr, doublons, 0, nullptr, &existant) != 0) {
                EXPECT_EQ(existant, nullptr);
                noeuds.push_back(n);
            } else {
                EXPECT_EQ(existant, doublons ? attendu : nullptr);
            }
        }
    }
    // Both answers were met often.
    EXPECT_GT(egaux, 200);
}

// A start list keeps its nodes heaviest first, then shortest first, in the
// order they were filed among equals: a stable sort of the filing order, for
// nodes filed in every order of weight and span (ties often).
TEST_F(AnalyseurEssai, LaListeDUnDebutRangeeParPoidsPuisEtendue)
{
    constexpr int kJetons = 8;
    std::mt19937 alea(4590);
    for (int phrase = 0; phrase < 6; ++phrase) {
        if (phrase > 0) analyseur.TerminePhrase();
        Phrase(kJetons);
        std::vector<std::vector<SArbre*>> ranges(kJetons);
        for (int i = 0; i < 300; ++i) {
            const int debut = 1 + static_cast<int>(alea() % (kJetons - 1));
            const int fin = debut + 1 + static_cast<int>(alea() % (kJetons - debut));
            auto poids = static_cast<uint8_t>(100 + 10 * (alea() % 4));
            auto* n = new (analyseur.DonneTas()) SArbre(MotDe(45, debut, fin, poids), analyseur.DonneTas());
            n->MetsPoids(poids);
            ASSERT_EQ(analyseur.InsereNoeud(n, nullptr, false, 0, nullptr, nullptr), 1);
            ranges[debut].push_back(n);
        }
        for (int t = 1; t < kJetons; ++t) {
            std::vector<SArbre*> attendu = ranges[t];
            std::stable_sort(attendu.begin(), attendu.end(), [](SArbre* a, SArbre* b) {
                if (a->DonnePoids() != b->DonnePoids()) return a->DonnePoids() > b->DonnePoids();
                return a->DonneFin() - a->DonneDebut() < b->DonneFin() - b->DonneDebut();
            });
            std::vector<SArbre*> lus;
            if (Liste* l = analyseur.DonneDebuts(t))
                for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
                    lus.push_back(static_cast<SArbre*>(c->donnee));
            EXPECT_EQ(lus, attendu) << "phrase " << phrase << ", jeton " << t;
        }
    }
}

// After a rule's condition has held, the installed weighing by the
// dependant is asked with the rule's function, the head and the dependant,
// and its weighing of the candidate reaches the new node; not installed
// (DeterminantEtNom), nothing is weighed.
struct AppelPonderation {
    uint16_t fonction;
    SArbre* tete;
    SArbre* dependant;
};
std::vector<AppelPonderation> gAppelsPonderation;

void PondereMoitie(uint16_t fonction, SArbre* tete, SArbre* dependant)
{
    gAppelsPonderation.push_back({fonction, tete, dependant});
    PondereCandidat(50, true);
}

TEST_F(AnalyseurEssai, LaPonderationParLeDependantEstCelleInstallee)
{
    static ServicesAnalyseur services;
    services.pondereSelonDependant = &PondereMoitie;
    InstalleServicesAnalyseur(&services);
    gAppelsPonderation.clear();
    Phrase(3);
    SArbre* det = Feuille(53, 0, 1);
    SArbre* nom = Feuille(45, 1, 2);
    EXPECT_EQ(analyseur.EssaiePaire(det, nom), 1);
    ASSERT_EQ(gAppelsPonderation.size(), 1u);
    EXPECT_EQ(gAppelsPonderation[0].fonction, 110);
    EXPECT_EQ(gAppelsPonderation[0].tete, nom);
    EXPECT_EQ(gAppelsPonderation[0].dependant, det);
    SArbre* gn = PremierNoeud(0);
    ASSERT_NE(gn, nullptr);
    EXPECT_EQ(gn->DonnePoids(), 64);
}

TEST_F(AnalyseurEssai, FonctionUniqueRefuseUnSecondFils)
{
    Phrase(4);
    SArbre* det0 = Feuille(53, 0, 1);
    SArbre* det1 = Feuille(53, 1, 2);
    SArbre* nom = Feuille(45, 2, 3);
    ASSERT_EQ(analyseur.EssaiePaire(det1, nom), 1);
    SArbre* gn = PremierNoeud(1);
    ASSERT_TRUE(AFils(gn, det1, 110));
    EXPECT_EQ(analyseur.EssaiePaire(det0, gn), 0);
    EXPECT_EQ(CompteNoeuds(0), 0);
}

// The list of a pair's rules reads the function flags from the table
// installed when it starts, taken once for all its rules: with the installed
// table the unique determiner refuses a second one; without a table, with a
// table without flags and with one too short for function 110, none is
// unique and the second determiner is taken.
TEST_F(AnalyseurEssai, LaFonctionUniqueSuitLaTableInstalleeAuDebutDeLaListe)
{
    InstalleDrapeauxFonction();
    const TableDrapeauxFonctions* installee = DonneTableDrapeauxFonctions();
    ASSERT_NE(installee, nullptr);
    ASSERT_NE(DrapeauxFonctionDansTable(installee, 110) & 1u, 0u);
    const uint16_t courts[] = {1, 1, 1};
    const TableDrapeauxFonctions courte{courts, 3};
    const TableDrapeauxFonctions sansDrapeaux{nullptr, 300};
    const struct {
        const TableDrapeauxFonctions* table;
        int noeuds;
    } cas[] = {{installee, 0}, {nullptr, 1}, {&sansDrapeaux, 1}, {&courte, 1}};
    for (const auto& c : cas) {
        InstalleDrapeauxFonctions(c.table);
        Phrase(4);
        SArbre* det0 = Feuille(53, 0, 1);
        SArbre* det1 = Feuille(53, 1, 2);
        SArbre* nom = Feuille(45, 2, 3);
        ASSERT_EQ(analyseur.EssaiePaire(det1, nom), 1);
        SArbre* gn = PremierNoeud(1);
        ASSERT_NE(gn, nullptr);
        ASSERT_TRUE(AFils(gn, det1, 110));
        analyseur.EssaiePaire(det0, gn);
        EXPECT_EQ(CompteNoeuds(0), c.noeuds) << (c.table == nullptr ? -1 : c.table->nombre);
        analyseur.TerminePhrase();
    }
    InstalleDrapeauxFonctions(installee);
}

TEST_F(AnalyseurEssai, UnNoeudCompletNEntreDansAucuneListe)
{
    Phrase(2);
    SArbre* det = Feuille(53, 0, 1);
    SArbre* nom = Feuille(45, 1, 2);
    EXPECT_EQ(analyseur.EssaiePaire(det, nom), 1);
    EXPECT_EQ(CompteNoeuds(0), 0);
    ASSERT_EQ(Compte(analyseur.DonneAnalysesCompletes()), 1);
    SArbre* complet = Dernier(analyseur.DonneAnalysesCompletes());
    EXPECT_EQ(analyseur.DonneMeilleureAnalyse(), complet);
    ASSERT_EQ(controleur.rapports.size(), 1u);
    EXPECT_EQ(controleur.rapports[0].racine, complet);
    EXPECT_FALSE(controleur.rapports[0].partielle);
    EXPECT_EQ(controleur.rapports[0].rapport, 128);
}

TEST_F(AnalyseurEssai, FacteurSoixanteQuatreDivisePoidsParDeux)
{
    Phrase(3);
    SArbre* verbe = Feuille(151, 0, 1, 100);
    SArbre* x = Feuille(377, 1, 2);
    EXPECT_EQ(analyseur.EssaiePaire(verbe, x), 1);
    SArbre* n = PremierNoeud(0);
    ASSERT_EQ(n->DonneNbFils(), 1);
    EXPECT_TRUE(AFils(n, x, 57));
    EXPECT_EQ(n->DonnePoids(), 50);
}

// Categories 134 and 529-572 never meet the rules written for any category.
TEST_F(AnalyseurEssai, CategoriesExcluesDesReglesToutesCategories)
{
    struct Cas {
        uint16_t gauche, droite;
        int noeuds;
    };
    // 1023 + 591 (a coordinator, 157) on the left side; 563 + 1023 on the right.
    const Cas cas[] = {{46, 157, 1},  {134, 157, 0}, {529, 157, 0}, {572, 157, 0},
                       {573, 157, 1}, {563, 46, 1},  {563, 134, 0}, {563, 540, 0}};
    for (const Cas& c : cas) {
        Phrase(3);
        SArbre* g = Feuille(c.gauche, 0, 1);
        SArbre* d = Feuille(c.droite, 1, 2);
        analyseur.EssaiePaire(g, d);
        EXPECT_EQ(CompteNoeuds(0), c.noeuds) << c.gauche << " " << c.droite;
        analyseur.TerminePhrase();
    }
}

TEST_F(AnalyseurEssai, RecuperationBloqueeParUnMotMarque)
{
    Phrase(2);
    analyseur.AjouteFeuille(MotDe(68, 0, 1, 128, new (analyseur.DonneTas()) MotDrapeau0()));
    EXPECT_FALSE(analyseur.EstRecuperationBloquee());
    analyseur.AjouteFeuille(MotDe(45, 1, 2, 128, new (analyseur.DonneTas()) MotDrapeau0()));
    EXPECT_TRUE(analyseur.EstRecuperationBloquee());
    // A reading outside the sentence makes no leaf.
    EXPECT_EQ(Feuille(45, 1, 3), nullptr);
    EXPECT_EQ(Compte(analyseur.DonneFeuilles()), 2);
}

TEST_F(AnalyseurEssai, FeuillesArtificielles)
{
    Phrase(3);
    Mot* m = MotDe(45, 0, 1, 128);
    SArbre* f = analyseur.CreeFeuilleArtificielle(m, 2, 2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DonneDebut(), 2);
    EXPECT_EQ(f->DonneFin(), 2);
    EXPECT_EQ(Compte(analyseur.DonneMotsAjoutes()), 1);
    EXPECT_EQ(analyseur.ChercheMotAjoute(2, 2, m->DonneNoLexie(), 45, 0, 0), f);
    EXPECT_EQ(analyseur.ChercheMotAjoute(2, 3, m->DonneNoLexie(), 45, 0, 0), nullptr);
    EXPECT_EQ(analyseur.ChercheMotAjoute(2, 2, m->DonneNoLexie(), 51, 0, 0), nullptr);
    EXPECT_EQ(CompteNoeuds(2), 0);  // not filed in the chart
}

// The lexical stage reaches the analyser of its thread and feeds its chart.
TEST_F(AnalyseurEssai, LEtapeLexicaleAlimenteLAnalyseurCourant)
{
    ServicesEtapesAnalex* s = DonneServicesEtapesAnalex();
    EXPECT_EQ(s->DonneAnalyseurCourant(), nullptr);
    Phrase(2);
    Analyseur::Courant courant(&analyseur);
    ASSERT_EQ(s->DonneAnalyseurCourant(), &analyseur);
    analyseur.MetsDrapeauLocal(1);
    s->EffaceDrapeauLocal(&analyseur);
    EXPECT_EQ(analyseur.DonneDrapeauLocal(), 0);
    s->AjouteFeuille(&analyseur, MotDe(53, 0, 1, 128));
    s->AjouteFeuille(&analyseur, MotDe(45, 1, 2, 128));
    EXPECT_EQ(Compte(analyseur.DonneFeuilles()), 2);
    s->ChercheRepetitions(&analyseur);
}

// ---- Agenda ----

TEST_F(AnalyseurEssai, PhraseComplete)
{
    Phrase(5);
    Feuille(53, 0, 1);
    Feuille(45, 1, 2);
    Feuille(151, 2, 3);
    Feuille(53, 3, 4);
    Feuille(45, 4, 5);
    EXPECT_EQ(analyseur.Analyse(), kAnalyseFinie);
    ASSERT_FALSE(controleur.rapports.empty());
    SArbre* racine = controleur.rapports.back().racine;
    EXPECT_FALSE(controleur.rapports.back().partielle);
    EXPECT_EQ(racine->DonneCategorie(), 151);
    EXPECT_EQ(racine->DonneDebut(), 0);
    EXPECT_EQ(racine->DonneFin(), 5);
    EXPECT_NE(racine->DonneFilsDeFonction(270), nullptr);
    EXPECT_NE(racine->DonneFilsDeFonction(74), nullptr);
    analyseur.ChoisitAnalyse();  // a best analysis exists: nothing more
    EXPECT_FALSE(controleur.rapports.back().partielle);
}

TEST_F(AnalyseurEssai, PlancherSelonLaPremiereAnalyseComplete)
{
    for (auto [poids, plancher] : {std::pair<int, int>{100, 88}, {31, 19}, {30, 19}}) {
        Phrase(1);
        Feuille(45, 0, 1, static_cast<uint8_t>(poids));
        EXPECT_EQ(analyseur.DonnePoidsMin(), plancher) << poids;
        EXPECT_EQ(Compte(analyseur.DonneAnalysesCompletes()), 1);
        analyseur.TerminePhrase();
    }
}

TEST_F(AnalyseurEssai, AnalyseTropLegereApresLesReglesRejetee)
{
    static ServicesAnalyseur services;
    services.appliqueReglesPhrase = [](SArbre* racine, bool, Liste*) {
        racine->MetsPoids(racine->DonnePoids() == 60 ? 18 : 19);
    };
    InstalleServicesAnalyseur(&services);
    Phrase(1);
    Feuille(45, 0, 1, 60);
    EXPECT_EQ(Compte(analyseur.DonneAnalysesCompletes()), 0);
    EXPECT_EQ(Compte(analyseur.DonneAnalysesRejetees()), 1);
    EXPECT_EQ(analyseur.DonneMeilleureAnalyse(), nullptr);
    analyseur.TerminePhrase();
    Phrase(1);
    Feuille(45, 0, 1, 61);
    EXPECT_EQ(Compte(analyseur.DonneAnalysesCompletes()), 1);
}

// The weight byte reported is the weight after the sentence rules over the
// weight before, out of 128; a tree the rules made heavier reports at most
// 255 (never a wrapped byte).
TEST_F(AnalyseurEssai, RapportDePoidsBorne)
{
    static ServicesAnalyseur services;
    static uint8_t gApres = 0;
    services.appliqueReglesPhrase = [](SArbre* racine, bool, Liste*) { racine->MetsPoids(gApres); };
    InstalleServicesAnalyseur(&services);
    struct Cas {
        uint8_t avant, apres, rapport;
    };
    for (const Cas& c : {Cas{100, 50, 64}, Cas{100, 100, 128}, Cas{60, 150, 255}, Cas{60, 255, 255}}) {
        gApres = c.apres;
        Phrase(1);
        Feuille(45, 0, 1, c.avant);
        ASSERT_FALSE(controleur.rapports.empty());
        EXPECT_EQ(controleur.rapports.back().rapport, c.rapport) << int{c.avant} << " " << int{c.apres};
        analyseur.TerminePhrase();
    }
}

// Leaves under 57 wait until the 112, 96 and 76 sweeps have passed and the
// first recovery steps have run.
TEST_F(AnalyseurEssai, FeuillesLegeresAttendentLesSeuils)
{
    Phrase(2);
    Feuille(53, 0, 1, 100);
    Feuille(45, 1, 2, 100);
    EXPECT_EQ(analyseur.Analyse(), kAnalyseFinie);
    EXPECT_EQ(analyseur.DonneEtape(), 0);
    ASSERT_EQ(controleur.rapports.size(), 1u);
    analyseur.TerminePhrase();

    Phrase(2);
    Feuille(53, 0, 1, 50);
    Feuille(45, 1, 2, 50);
    EXPECT_EQ(analyseur.Analyse(), kAnalyseFinie);
    EXPECT_GE(analyseur.DonneEtape(), 5);
    EXPECT_EQ(controleur.rapports.size(), 2u);
}

TEST_F(AnalyseurEssai, TempsEcouleRapporteUneAnalysePartielle)
{
    analyseur.MetsSourcesTemps(Horloge, Cpu);
    Phrase(3);
    Feuille(53, 0, 1);
    Feuille(45, 1, 2);
    Feuille(174, 2, 3);
    gHorloge = 5000;
    gCpu = 5000;
    EXPECT_EQ(analyseur.Analyse(), kAnalyseTempsEcoule);
    analyseur.ChoisitAnalyse();
    ASSERT_EQ(controleur.rapports.size(), 1u);
    EXPECT_TRUE(controleur.rapports[0].partielle);
    EXPECT_EQ(controleur.rapports[0].rapport, 128);  // a cover reports the full weight byte
    SArbre* c = controleur.rapports[0].racine;
    EXPECT_EQ(c->DonneDebut(), 0);
    EXPECT_EQ(c->DonneFin(), 3);
}

TEST_F(AnalyseurEssai, CouvertureImpossibleSansNoeudAUnJeton)
{
    Phrase(3);
    Feuille(53, 0, 1);
    Feuille(174, 2, 3);
    EXPECT_EQ(analyseur.ConstruisCouverture(0, 3), nullptr);
    EXPECT_EQ(analyseur.ConstruisCouverture(0, 4), nullptr);
    EXPECT_EQ(analyseur.ConstruisCouverture(2, 2), nullptr);
    analyseur.ChoisitAnalyse();
    EXPECT_TRUE(controleur.rapports.empty());
}

// The cover of tokens 0 to nb: it spans them all and holds each word of
// the table (true) or leaves it out (false).
void VerifieCouverture(Analyseur& analyseur, int nb, std::initializer_list<std::pair<Mot*, bool>> attendus)
{
    SArbre* c = analyseur.ConstruisCouverture(0, nb);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DonneDebut(), 0);
    EXPECT_EQ(c->DonneFin(), nb);
    std::vector<Mot*> mots;
    const std::function<void(const SArbre*)> recense = [&](const SArbre* n) {
        mots.push_back(n->DonneNoyau());
        for (int i = 0; i < n->DonneNbFils(); ++i) recense(n->DonneEntrees()[i].monFils);
    };
    recense(c);
    int i = 0;
    for (const auto& [mot, tenu] : attendus)
        EXPECT_EQ(std::find(mots.begin(), mots.end(), mot) != mots.end(), tenu) << "mot " << i++;
}

// A spelling proposal (a lexicon reading at a distance) never beats an exact
// reading of the same text in the cover, even over a longer span; where the
// text has no exact reading the proposal still covers it.
TEST_F(AnalyseurEssai, CouverturePrefereLaLectureExacteALaPropositionOrthographique)
{
    Phrase(4);
    Mot* exact = MotDe(174, 0, 1, 128);
    analyseur.AjouteFeuille(exact);
    Mot* proposition = MotDe(175, 0, 2, 108);
    proposition->MetsEcart(5);
    analyseur.AjouteFeuille(proposition);
    Mot* virgule = MotDe(174, 1, 2, 128);
    analyseur.AjouteFeuille(virgule);
    // Token 2 has only a proposal; token 3 only an unknown word's guess.
    Mot* seule = MotDe(174, 2, 3, 120);
    seule->MetsEcart(2);
    analyseur.AjouteFeuille(seule);
    Mot* inconnu = MotDe(174, 3, 4, 128, new (analyseur.DonneTas()) MotDrapeau0());
    inconnu->MetsEcart(1);
    analyseur.AjouteFeuille(inconnu);
    VerifieCouverture(analyseur, 4,
                      {{exact, true}, {virgule, true}, {proposition, false}, {seule, true}, {inconnu, true}});
}

// An unknown word's guess over several tokens that the dictionary reads
// exactly, each of them («Trois chats» read as the name «Trois Chad»), is
// a proposal like the others: it never beats their exact readings; a guess
// over tokens one of which has no exact reading still covers them.
TEST_F(AnalyseurEssai, CouverturePrefereLesLecturesExactesALaDevinetteDePlusieursMots)
{
    Phrase(5);
    Mot* nombre = MotDe(69, 0, 1, 128);
    analyseur.AjouteFeuille(nombre);
    Mot* nom = MotDe(45, 1, 2, 128);
    analyseur.AjouteFeuille(nom);
    Mot* devinette = MotDe(68, 0, 2, 128, new (analyseur.DonneTas()) MotDrapeau0());
    devinette->MetsEcart(1);
    analyseur.AjouteFeuille(devinette);
    // Tokens 2 and 3: an exact reading at 2 only, the guess over both.
    Mot* autre = MotDe(45, 2, 3, 128);
    analyseur.AjouteFeuille(autre);
    Mot* inconnu = MotDe(68, 2, 4, 128, new (analyseur.DonneTas()) MotDrapeau0());
    inconnu->MetsEcart(1);
    analyseur.AjouteFeuille(inconnu);
    Mot* point = MotDe(180, 4, 5, 128);
    analyseur.AjouteFeuille(point);
    VerifieCouverture(
        analyseur, 5,
        {{nombre, true}, {nom, true}, {devinette, false}, {autre, false}, {inconnu, true}, {point, true}});
}

// The reading of another word that a confusion check of the lexical stage
// filed with its detection (correction level 1 to 5, analysis flag 1, no
// distance: « différant » for « différent ») is a proposal too: it never
// beats an exact reading of the same token in the cover, neither over a
// longer span nor by coming first in the token's list; where the text has
// no other reading, it covers it.
TEST_F(AnalyseurEssai, CouverturePrefereLaLectureExacteALaConfusion)
{
    const auto confusion = [&](int debut, int fin, uint8_t niveau) {
        Mot* m = MotDe(151, debut, fin, 128);
        m->MetsNiveau(niveau);
        m->MetsDrapeauAnalyse1(true);
        return m;
    };
    Phrase(4);
    Mot* adjectif = MotDe(51, 0, 1, 128);
    analyseur.AjouteFeuille(adjectif);
    Mot* participe = confusion(0, 2, 1);
    analyseur.AjouteFeuille(participe);
    Mot* point = MotDe(180, 1, 2, 128);
    analyseur.AjouteFeuille(point);
    // Token 2: only a homophone's reading. Token 3: the exact reading first,
    // the confusion after it, so that it heads the token's list.
    Mot* seule = confusion(2, 3, 3);
    analyseur.AjouteFeuille(seule);
    Mot* verbe = MotDe(151, 3, 4, 128);
    analyseur.AjouteFeuille(verbe);
    Mot* preposition = confusion(3, 4, 2);
    analyseur.AjouteFeuille(preposition);
    VerifieCouverture(
        analyseur, 4,
        {{adjectif, true}, {point, true}, {participe, false}, {seule, true}, {verbe, true}, {preposition, false}});
}

// The best node of each start token may overlap a node accepted before it
// while a shorter node of the chart still fits in the gap that is left: the
// gap takes that node, not the words of its tokens one by one.
TEST_F(AnalyseurEssai, CouvertureRemplitUneLacuneAvecLeMeilleurNoeudQuiYTient)
{
    Phrase(5);
    SArbre* mots[5];
    for (int i = 0; i < 4; ++i) mots[i] = Feuille(45, i, i + 1);
    mots[4] = Feuille(180, 4, 5);
    const auto noeud = [&](int debut, int fin, uint8_t poids) {
        SArbre* n = mots[debut];
        for (int i = debut + 1; i < fin; ++i) n = n->AttacheAvecFonction(mots[i], 110, analyseur.DonneTas());
        n->MetsPoids(poids);
        analyseur.InsereDansDebuts(n);
        return n;
    };
    // Three nodes of three tokens at the same score: the one of the latest
    // token is taken first, the two others overlap it.
    noeud(0, 3, 128);
    noeud(1, 4, 128);
    SArbre* fin = noeud(2, 5, 128);
    // Tokens 0 and 1 are left: a lighter node over both fits there.
    SArbre* debut = noeud(0, 2, 100);
    SArbre* c = analyseur.ConstruisCouverture(0, 5);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DonneDebut(), 0);
    EXPECT_EQ(c->DonneFin(), 5);
    ASSERT_EQ(c->DonneNbFils(), 2);
    EXPECT_EQ(c->DonneNoyau(), debut->DonneNoyau());
    EXPECT_TRUE(AFils(c, mots[1], 110));
    EXPECT_TRUE(AFils(c, fin, 1));
}

// The cover that reads a word as a given reading: over that word only the
// nodes holding it are taken, the best of them even where a heavier node
// holds another reading of the word; with no such node, the reading alone.
TEST_F(AnalyseurEssai, CouvertureImposeeNePrendQueLesNoeudsDeLaLecture)
{
    Phrase(4);
    SArbre* nom = Feuille(45, 0, 1);
    SArbre* texte = Feuille(5, 1, 2);
    SArbre* autre = Feuille(151, 1, 2);
    SArbre* suite = Feuille(45, 2, 3);
    Feuille(180, 3, 4);
    const auto noeud = [&](SArbre* tete, SArbre* fils, uint8_t poids) {
        SArbre* n = tete->AttacheAvecFonction(fils, 110, analyseur.DonneTas());
        n->MetsPoids(poids);
        analyseur.InsereDansDebuts(n);
        return n;
    };
    SArbre* groupe = noeud(texte, suite, 128);
    SArbre* sujet = noeud(nom, autre, 100);
    std::vector<SArbre*> morceaux;
    ASSERT_NE(analyseur.ConstruisCouverture(0, 4, &morceaux), nullptr);
    ASSERT_EQ(morceaux.size(), 3u);
    EXPECT_EQ(morceaux[1], groupe);
    ASSERT_NE(analyseur.ConstruisCouverture(0, 4, &morceaux, autre->DonneNoyau()), nullptr);
    ASSERT_EQ(morceaux.size(), 3u);
    EXPECT_EQ(morceaux[0], sujet);
    EXPECT_EQ(morceaux[1]->DonneNoyau(), suite->DonneNoyau());
    // The text's reading imposed keeps its node; a reading no node holds
    // stands alone.
    ASSERT_NE(analyseur.ConstruisCouverture(0, 4, &morceaux, texte->DonneNoyau()), nullptr);
    ASSERT_EQ(morceaux.size(), 3u);
    EXPECT_EQ(morceaux[1], groupe);
    SArbre* seule = Feuille(35, 2, 3);
    ASSERT_NE(analyseur.ConstruisCouverture(0, 4, &morceaux, seule->DonneNoyau()), nullptr);
    ASSERT_EQ(morceaux.size(), 3u);
    EXPECT_EQ(morceaux[0], sujet);
    EXPECT_EQ(morceaux[1], seule);
}

}  // namespace

namespace {

// The leaves stay sorted by start token whatever order they come in, a new
// leaf before the leaves of its token already there.
TEST_F(AnalyseurEssai, FeuillesRangeesParDebut)
{
    Phrase(6);
    const int debuts[] = {3, 0, 5, 3, 1, 0, 4, 2, 5, 1};
    std::vector<SArbre*> feuilles;
    for (const int d : debuts) feuilles.push_back(Feuille(45, d, d + 1));
    std::vector<SArbre*> ordre;
    for (Cellule* c = analyseur.DonneFeuilles()->Debut; c != nullptr; c = c->suivant)
        ordre.push_back(static_cast<SArbre*>(c->donnee));
    ASSERT_EQ(ordre.size(), std::size(debuts));
    // Expected: by start, the latest first within a token.
    std::vector<SArbre*> attendu;
    for (int d = 0; d <= 5; ++d)
        for (std::size_t i = std::size(debuts); i-- > 0;)
            if (debuts[i] == d) attendu.push_back(feuilles[i]);
    EXPECT_EQ(ordre, attendu);
}

// A work budget, when set, replaces the clock: the analysis ends once the
// sentence's steps reach it, whatever the time says.
TEST_F(AnalyseurEssai, BudgetDeTravail)
{
    analyseur.MetsSourcesTemps(Horloge, Cpu);
    Analyseur::MetsBudgetTravail(5);
    Phrase(4);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    analyseur.CompteTravail(4);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    gHorloge = gCpu = 1000 + 10000;
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    analyseur.CompteTravail();
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseTempsEcoule);
    EXPECT_EQ(analyseur.DonneTravail(), 5u);
    // A new sentence starts from no work.
    analyseur.TerminePhrase();
    Phrase(4);
    EXPECT_EQ(analyseur.DonneTravail(), 0u);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    // Without it, the clock again.
    Analyseur::MetsBudgetTravail(0);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    gHorloge = gCpu = 1000 + 10000 + 200;
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseTempsEcoule);
}

// Under a work budget, a chart that files a node for fewer steps than
// kEtapesParNoeudFile stops as well: with a budget of ten nodes' worth, the
// tenth leaf filed spends it though few steps were counted.
TEST_F(AnalyseurEssai, BudgetDeTravailBorneLesNoeudsFiles)
{
    Analyseur::MetsBudgetTravail(10 * Analyseur::kEtapesParNoeudFile);
    Phrase(12);
    for (int d = 0; d < 9; ++d) Feuille(45, d, d + 1);
    EXPECT_LT(analyseur.DonneTravail(), 10 * Analyseur::kEtapesParNoeudFile);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    Feuille(45, 9, 10);
    EXPECT_EQ(analyseur.DonneNbNoeuds(), 10);
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseTempsEcoule);
    // A new sentence starts from no node; the clock budget knows no limit
    // of nodes.
    analyseur.TerminePhrase();
    Phrase(12);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    for (int d = 0; d < 10; ++d) Feuille(45, d, d + 1);
    Analyseur::MetsBudgetTravail(0);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
}

// The rule conditions' searches of the reading lists are work of the
// sentence: a step for every kLecturesParEtape readings read, counted at the
// next budget test, so that a sentence whose conditions walk long lists of
// readings stops as one that tries many pairs.
TEST_F(AnalyseurEssai, BudgetDeTravailCompteLesLecturesLues)
{
    Analyseur::MetsBudgetTravail(100);
    Phrase(4);
    Liste lectures(analyseur.DonneTas());
    for (int i = 0; i < 40; ++i) lectures.AjouteFin(MotDe(45, 0, 1, 128));
    const auto aucune = [](Mot*, void*) { return false; };
    const uint64_t avant = analyseur.DonneTravail();
    // Each search reads the 40 readings and finds none.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Analex::ChercheMotDansListe(aucune, nullptr, &lectures, false), nullptr);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    EXPECT_EQ(analyseur.DonneTravail() - avant, 8 * 40 / Analyseur::kLecturesParEtape);
    // The readings left over from a step are counted with the next ones;
    // enough of them spend the budget.
    for (int i = 0; i < 80; ++i) Analex::ChercheMotDansListe(aucune, nullptr, &lectures, false);
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseTempsEcoule);
    EXPECT_EQ(analyseur.DonneTravail() - avant, 88 * 40 / Analyseur::kLecturesParEtape);
    // A new sentence counts only its own readings.
    analyseur.TerminePhrase();
    Phrase(4);
    EXPECT_EQ(analyseur.DonneTravail(), 0u);
    Analex::ChercheMotDansListe(aucune, nullptr, &lectures, false);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    EXPECT_EQ(analyseur.DonneTravail(), 40 / Analyseur::kLecturesParEtape);
    Analyseur::MetsBudgetTravail(0);
}

// The walks of a word's other readings and of the readings over a span
// (the searches that leave out the word itself) are work too, counted
// apart from the list searches' readings and weighed as they are: on a
// sentence of garbled words, each read many ways, they are most of the
// time, and a sentence whose conditions do nothing else still stops.
TEST_F(AnalyseurEssai, BudgetDeTravailCompteLesLecturesParcourues)
{
    Analyseur::MetsBudgetTravail(100);
    Phrase(4);
    Liste lectures(analyseur.DonneTas());
    for (int i = 0; i < 40; ++i) lectures.AjouteFin(MotDe(45, 0, 1, 128));
    const auto aucune = [](Mot*) { return false; };
    const auto aucuneRappel = [](Mot*, void*) { return false; };
    const uint64_t avant = analyseur.DonneTravail();
    const uint64_t luesAvant = Analex::DonneLecturesLues();
    const uint64_t parcouruesAvant = Analex::DonneLecturesParcourues();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(detail_analex::Parcours(&lectures, false, aucune), nullptr);
    // Counted apart from the searches of one list, which compare their
    // counts.
    EXPECT_EQ(Analex::DonneLecturesLues(), luesAvant);
    EXPECT_EQ(Analex::DonneLecturesParcourues() - parcouruesAvant, 8u * 40);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    EXPECT_EQ(analyseur.DonneTravail() - avant, 8 * 40 / Analyseur::kLecturesParEtape);
    // Both kinds add up to steps together; enough of them spend the budget.
    for (int i = 0; i < 40; ++i) {
        detail_analex::Parcours(&lectures, false, aucune);
        Analex::ChercheMotDansListe(aucuneRappel, nullptr, &lectures, false);
    }
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseTempsEcoule);
    EXPECT_EQ(analyseur.DonneTravail() - avant, 88 * 40 / Analyseur::kLecturesParEtape);
    // A new sentence counts only its own walks.
    analyseur.TerminePhrase();
    Phrase(4);
    EXPECT_EQ(analyseur.DonneTravail(), 0u);
    detail_analex::Parcours(&lectures, false, aucune);
    EXPECT_EQ(analyseur.VerifieTemps(), 0);
    EXPECT_EQ(analyseur.DonneTravail(), 40 / Analyseur::kLecturesParEtape);
    Analyseur::MetsBudgetTravail(0);
}

// The cover search reads the start lists of its tokens: a step of work for
// every four nodes read, so that a cover over a chart grown large counts in
// the sentence's budget like the searches of the parse.
TEST_F(AnalyseurEssai, BudgetDeTravailCompteLaCouverture)
{
    const auto travail = [&](int parJeton) {
        Phrase(4);
        for (int d = 0; d < 4; ++d)
            for (int i = 0; i < parJeton; ++i) Feuille(45, d, d + 1);
        const uint64_t avant = analyseur.DonneTravail();
        EXPECT_NE(analyseur.ConstruisCouverture(0, 4), nullptr);
        const uint64_t fait = analyseur.DonneTravail() - avant;
        analyseur.TerminePhrase();
        return fait;
    };
    // Words alone leave the whole span a gap, whose start lists are read
    // again: each node twice.
    EXPECT_EQ(travail(3), 2u * 4 * 3 / 4);
    EXPECT_EQ(travail(30), 2u * 4 * 30 / 4);
}

// A coordination's partner test reads the node's list of permitted
// partners: a step of work for every four cells read.
TEST_F(AnalyseurEssai, BudgetDeTravailCompteLesPartenairesPermis)
{
    Phrase(4);
    Liste partenaires(analyseur.DonneTas());
    for (int i = 0; i < 40; ++i) partenaires.AjouteFin(Feuille(45, 0, 1));
    const uint64_t avant = analyseur.DonneTravail();
    EXPECT_FALSE(analyseur.EstPartenairePermis(&partenaires, nullptr));
    EXPECT_EQ(analyseur.DonneTravail() - avant, 40u / 4);
}

// The partner test answers from the places of the cells it has read, its
// lists growing between the questions: the same answers and the same work as
// the walk of each list up to the coordination, to its end or to a no-value
// cell, and none for the question just asked again of a list of the same
// length.
TEST_F(AnalyseurEssai, PartenairesPermisCommeLeParcoursDesListes)
{
    Phrase(4);
    std::vector<SArbre*> valeurs;
    for (int i = 0; i < 12; ++i) valeurs.push_back(Feuille(45, 0, 1));
    valeurs.push_back(nullptr);
    std::deque<Liste> listes;
    for (int i = 0; i < 4; ++i) listes.emplace_back(analyseur.DonneTas());
    std::mt19937 alea(187);
    const Liste* derniereListe = nullptr;
    const SArbre* derniere = nullptr;
    int32_t derniereGrandeur = -1;
    bool dernierPresent = false;
    int presents = 0;
    int absents = 0;
    for (int essai = 0; essai < 4000; ++essai) {
        Liste& liste = listes[alea() % listes.size()];
        if (alea() % 3 == 0) {
            // Now and then a no-value cell, which ends the walk.
            if (alea() % 40 == 0)
                liste.AjouteFin(ListeSansValeur());
            else
                liste.AjouteFin(valeurs[alea() % valeurs.size()]);
            continue;
        }
        const SArbre* coordination = valeurs[alea() % valeurs.size()];
        bool attendu = false;
        uint32_t lues = 0;
        for (const Cellule* c = liste.Debut; c != nullptr && !attendu && !EstSansValeur(c->donnee);
             c = c->suivant, ++lues)
            attendu = c->donnee == coordination;
        uint64_t travail = (lues + 3) / 4;
        if (derniereListe == &liste && derniere == coordination && derniereGrandeur == liste.Grandeur) {
            attendu = dernierPresent;
            travail = 0;
        }
        SCOPED_TRACE(essai);
        const uint64_t avant = analyseur.DonneTravail();
        EXPECT_EQ(analyseur.EstPartenairePermis(&liste, coordination), attendu);
        EXPECT_EQ(analyseur.DonneTravail() - avant, travail);
        derniereListe = &liste;
        derniere = coordination;
        derniereGrandeur = liste.Grandeur;
        dernierPresent = attendu;
        (attendu ? presents : absents) += 1;
    }
    EXPECT_GT(presents, 100);
    EXPECT_GT(absents, 100);
}

// The repetition search counts its comparisons as work and stops once the
// budget is spent: tokens with many readings no longer make it run for
// seconds.
TEST_F(AnalyseurEssai, RechercheDeRepetitionsBornee)
{
    Analyseur::MetsBudgetTravail(3000);
    Phrase(40);
    // Thirty readings a token, of a category of their token's own: nothing
    // repeats, and every path is tried.
    for (int d = 0; d < 40; ++d)
        for (int k = 0; k < 30; ++k) Feuille(static_cast<uint16_t>(45 + d), d, d + 1);
    const uint64_t avant = analyseur.DonneTravail();
    analyseur.ChercheRepetitions();
    const uint64_t fait = analyseur.DonneTravail() - avant;
    EXPECT_GT(fait, 0u);
    EXPECT_LE(analyseur.DonneTravail(), 3000u + 64u);
    EXPECT_EQ(analyseur.VerifieTemps(), kAnalyseTempsEcoule);
    Analyseur::MetsBudgetTravail(0);
}

// A run of four or more identical signs is parsed as one chain: inside it,
// a node pairs only with the next sign's leaf, and only when it starts
// where the run starts; pairs that reach outside the run, shorter runs and
// runs of different signs are tried as before.
TEST_F(AnalyseurEssai, SuiteDeSignesIdentiquesAnalyseeEnUneChaine)
{
    struct Cas {
        const char* texte;
        int gauche[2];  // the left node's span
        int droite[2];  // the right one's
        bool admise;
    };
    const Cas cas[] = {
        // "a , , , , , b ." : the run spans tokens 1 to 5.
        {"a ,,,,, b.", {1, 2}, {2, 3}, true},
        {"a ,,,,, b.", {1, 3}, {3, 4}, true},
        {"a ,,,,, b.", {1, 5}, {5, 6}, true},
        {"a ,,,,, b.", {2, 3}, {3, 4}, false},
        {"a ,,,,, b.", {1, 2}, {2, 4}, false},
        {"a ,,,,, b.", {4, 5}, {5, 6}, false},
        {"a ,,,,, b.", {0, 1}, {1, 2}, true},
        {"a ,,,,, b.", {0, 3}, {3, 4}, true},
        {"a ,,,,, b.", {5, 6}, {6, 7}, true},
        {"a ,,,,, b.", {2, 4}, {4, 7}, true},
        // Three points (an ellipsis) are no run; a run of hyphens, of
        // semicolons or of opening brackets is one.
        {"a ... b.", {2, 3}, {3, 4}, true},
        {"a ---- b.", {2, 3}, {3, 4}, false},
        {"a ;;;; b.", {2, 3}, {3, 4}, false},
        {"a (((( b.", {2, 3}, {3, 4}, false},
        {"a ,;,;,; b.", {2, 3}, {3, 4}, true},
        {"a ,,,,;;;; b.", {4, 5}, {5, 6}, true},
        {"a ,,,,;;;; b.", {5, 6}, {6, 7}, true},
        {"a ,,,,;;;; b.", {6, 7}, {7, 8}, false},
        // Letters repeated are words, not signs.
        {"a x x x x b.", {2, 3}, {3, 4}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.texte) + " " + std::to_string(c.gauche[0]) + "-" + std::to_string(c.gauche[1]) +
                     " " + std::to_string(c.droite[0]) + "-" + std::to_string(c.droite[1]));
        CellulePhrase cellule(c.texte, 0, nullptr, 0, 0, false, nullptr);
        cellule.DecoupeEnJetons();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, &cellule, IterListe(nullptr), cellule.monNbJetons));
        SArbre* gauche = Feuille(184, c.gauche[0], c.gauche[1]);
        SArbre* droite = Feuille(184, c.droite[0], c.droite[1]);
        ASSERT_NE(gauche, nullptr);
        ASSERT_NE(droite, nullptr);
        EXPECT_EQ(analyseur.EstPaireAdmiseDansSuite(gauche, droite), c.admise);
        analyseur.TerminePhrase();
    }
    // The pair step builds the chain from the run's first sign on, and
    // nothing that starts further in.
    CellulePhrase cellule("a ,,,,, b.", 0, nullptr, 0, 0, false, nullptr);
    cellule.DecoupeEnJetons();
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, &cellule, IterListe(nullptr), cellule.monNbJetons));
    EXPECT_EQ(analyseur.EssaiePaire(Feuille(53, 2, 3), Feuille(45, 3, 4)), 0);
    EXPECT_EQ(CompteNoeuds(2), 0);
    EXPECT_EQ(analyseur.EssaiePaire(Feuille(53, 1, 2), Feuille(45, 2, 3)), 1);
    SArbre* chaine = PremierNoeud(1);
    ASSERT_NE(chaine, nullptr);
    EXPECT_EQ(chaine->DonneFin(), 3);
    EXPECT_TRUE(analyseur.EstPaireAdmiseDansSuite(chaine, Feuille(184, 3, 4)));
    analyseur.TerminePhrase();
    // Outside a cell (leaves given by hand), nothing is a run.
    Phrase(4);
    EXPECT_EQ(analyseur.EssaiePaire(Feuille(53, 1, 2), Feuille(45, 2, 3)), 1);
}

// ---- Vetoes of the rule check ----

// What each installed veto was asked, in order; the veto named in
// `gRefuse` refuses.
struct AppelVeto {
    std::string veto;
    SArbre* premier;
    SArbre* second;
    uint16_t fonction;
    bool cote;
    bool operator==(const AppelVeto&) const = default;
};
std::vector<AppelVeto> gAppelsVetos;
std::string gRefuse;

bool Note(const char* veto, SArbre* premier, SArbre* second, uint16_t fonction, bool cote)
{
    gAppelsVetos.push_back({veto, premier, second, fonction, cote});
    return gRefuse == veto;
}

// The four vetoes of the rule check, each noting its call and refusing when
// gRefuse names it.
void InstalleVetosQuiNotent()
{
    static ServicesAnalyseur services;
    services.rattachementInterdit = [](SArbre* t, SArbre* d, uint16_t f, bool g) {
        return Note("interdit", t, d, f, g);
    };
    services.rattachementInterditPourDependant = [](SArbre* d, SArbre* t, uint16_t f, bool g) {
        return Note("dependant", d, t, f, g);
    };
    services.rattachementInterditApresPrepositionInverse = [](SArbre* t, SArbre* d, uint16_t f, bool g) {
        return Note("preposition", t, d, f, g);
    };
    services.rattachementInterditPronomIndefini = [](SArbre* t, SArbre* d, bool g, uint16_t f) {
        return Note("pronom", t, d, f, g);
    };
    InstalleServicesAnalyseur(&services);
}

// A pair takes the installed services once for all its lists of rules, and
// each pair takes them anew: services installed between two pairs are the
// ones the second pair's rules ask.
TEST_F(AnalyseurEssai, ChaquePaireLitLesServicesInstalles)
{
    InstalleVetosQuiNotent();
    Phrase(4);
    gAppelsVetos.clear();
    gRefuse = "interdit";
    EXPECT_EQ(analyseur.EssaiePaire(Feuille(53, 1, 2), Feuille(45, 2, 3)), 0);
    ASSERT_FALSE(gAppelsVetos.empty());
    for (const AppelVeto& appel : gAppelsVetos) EXPECT_EQ(appel.veto, "interdit");
    InstalleServicesAnalyseur(nullptr);
    gAppelsVetos.clear();
    gRefuse.clear();
    EXPECT_EQ(analyseur.EssaiePaire(Feuille(53, 1, 2), Feuille(45, 2, 3)), 1);
    EXPECT_TRUE(gAppelsVetos.empty());
    InstalleVetosQuiNotent();
    EXPECT_EQ(analyseur.EssaiePaire(Feuille(53, 2, 3), Feuille(45, 3, 4)), 1);
    EXPECT_FALSE(gAppelsVetos.empty());
    InstalleServicesAnalyseur(nullptr);
}

TEST_F(AnalyseurEssai, LaVerificationDemandeLesQuatreVetosDansLOrdre)
{
    InstalleVetosQuiNotent();
    Phrase(2);
    SArbre* h = Feuille(151, 0, 1);
    SArbre* d = Feuille(45, 1, 2);
    const RegleBinaire r74 = {RegleBinaire::Categories(151, 45, 0), 74, 1, 0, 0, 0, nullptr};
    const RegleBinaire r9 = {RegleBinaire::Categories(151, 45, 0), 9, 1, 0, 0, 0, nullptr};
    const RegleBinaire r74Droite = {RegleBinaire::Categories(151, 45, 0), 74, 0, 0, 0, 0, nullptr};
    struct Cas {
        const char* quoi;
        const RegleBinaire* regle;
        const char* refuse;
        std::vector<AppelVeto> appels;
        uint8_t resultat;
    };
    const Cas cas[] = {
        {"all four, head on the left",
         &r74,
         "",
         {{"interdit", h, d, 74, true},
          {"dependant", d, h, 74, true},
          {"preposition", h, d, 74, false},
          {"pronom", h, d, 74, true}},
         1},
        {"head on the right: the third is given the dependant on the left",
         &r74Droite,
         "",
         {{"interdit", d, h, 74, false},
          {"dependant", h, d, 74, false},
          {"preposition", d, h, 74, true},
          {"pronom", d, h, 74, false}},
         1},
        {"function 9: no indefinite-pronoun veto",
         &r9,
         "",
         {{"interdit", h, d, 9, true}, {"dependant", d, h, 9, true}, {"preposition", h, d, 9, false}},
         0},
        {"the first refuses", &r74, "interdit", {{"interdit", h, d, 74, true}}, 0},
        {"the second refuses", &r74, "dependant", {{"interdit", h, d, 74, true}, {"dependant", d, h, 74, true}}, 0},
        {"the last refuses",
         &r74,
         "pronom",
         {{"interdit", h, d, 74, true},
          {"dependant", d, h, 74, true},
          {"preposition", h, d, 74, false},
          {"pronom", h, d, 74, true}},
         0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        gAppelsVetos.clear();
        gRefuse = c.refuse;
        SArbre* tete = c.regle->teteAGauche != 0 ? h : d;
        SArbre* dependant = c.regle->teteAGauche != 0 ? d : h;
        EXPECT_EQ(analyseur.VerifieRegle(c.regle, tete, dependant, nullptr), c.resultat);
        EXPECT_EQ(gAppelsVetos, c.appels);
    }
    // The mark test sits between the second and the third: a head of mark
    // 0x100000 on the left is refused there.
    gAppelsVetos.clear();
    gRefuse.clear();
    h->MetsMarques(0x100000);
    EXPECT_EQ(analyseur.VerifieRegle(&r74, h, d, nullptr), 0);
    EXPECT_EQ(gAppelsVetos.size(), 2u);
    h->MetsMarques(0);
    // A dependant kept for coordinations: every rule but a conjunct's is
    // refused by the coordination test, which comes right after the first
    // veto (the others only read; the candidate's weighing is the first's).
    // A conjunct's rule on a plain head has no completion to run first and
    // refuses there too when the head is not on the dependant's list.
    Liste partenaires;
    d->MetsPartenairesPermis(&partenaires);
    const RegleBinaire r2 = {RegleBinaire::Categories(151, 45, 0), 2, 1, 0, 0, 0, nullptr};
    const struct {
        const char* quoi;
        const RegleBinaire* regle;
        std::vector<AppelVeto> appels;
    } coordinations[] = {
        {"function 74, head on the left", &r74, {{"interdit", h, d, 74, true}}},
        {"function 74, head on the right", &r74Droite, {{"interdit", d, h, 74, false}}},
        {"function 9", &r9, {{"interdit", h, d, 9, true}}},
        {"a conjunct of a plain head", &r2, {{"interdit", h, d, 2, true}}},
    };
    for (const auto& c : coordinations) {
        SCOPED_TRACE(c.quoi);
        gAppelsVetos.clear();
        SArbre* tete = c.regle->teteAGauche != 0 ? h : d;
        SArbre* dependant = c.regle->teteAGauche != 0 ? d : h;
        EXPECT_EQ(analyseur.VerifieRegle(c.regle, tete, dependant, nullptr), 0);
        EXPECT_EQ(gAppelsVetos, c.appels);
    }
    // On the list, the conjunct's rule goes through every veto.
    partenaires.AjouteFin(h);
    gAppelsVetos.clear();
    analyseur.VerifieRegle(&r2, h, d, nullptr);
    EXPECT_EQ(gAppelsVetos.size(), 4u);
    d->MetsPartenairesPermis(nullptr);
    // Not installed: no veto.
    InstalleServicesAnalyseur(nullptr);
    h->MetsMarques(0);
    gAppelsVetos.clear();
    EXPECT_EQ(analyseur.VerifieRegle(&r74, h, d, nullptr), 1);
    EXPECT_TRUE(gAppelsVetos.empty());
}

// The mark test over every set of the marks it reads on the head and the
// dependant, categories and functions that lift a refusal, both sides and
// both answers of its two installed tests, against the test as written: the
// same answer and the installed tests asked in the same cases.
int gTestsDeMarques = 0;
bool gTestRefuse = false;

TEST_F(AnalyseurEssai, LeTestDesMarquesCommeIlEstEcrit)
{
    static ServicesAnalyseur services;
    services.rattachementInterdit = [](SArbre*, SArbre*, uint16_t, bool) { return false; };
    services.rattachementInterditPourDependant = [](SArbre*, SArbre*, uint16_t, bool) { return false; };
    services.rattachementInterditApresPrepositionInverse = [](SArbre*, SArbre*, uint16_t, bool) { return false; };
    services.rattachementInterditPronomIndefini = [](SArbre*, SArbre*, bool, uint16_t) { return false; };
    services.testeArbreTeteADroite = [](SArbre*) { return ++gTestsDeMarques, gTestRefuse; };
    services.testeDependantTeteAGauche = [](SArbre*) { return ++gTestsDeMarques, gTestRefuse; };
    InstalleServicesAnalyseur(&services);
    Phrase(2);
    const uint64_t marquesTete[] = {0x100000, 0x100000000ULL, 0x1000000, 0x200000};
    const uint64_t marquesDependant[] = {0x400000, 0x4000000, 0x800000};
    int refus = 0;
    for (uint16_t categorie : {45, 184, 512}) {
        SArbre* h = Feuille(151, 0, 1);
        SArbre* d = Feuille(categorie, 1, 2);
        for (int ht = 0; ht < 16; ++ht)
            for (uint64_t etat : {0, 128, 256, 384})
                for (int dt = 0; dt < 8; ++dt)
                    for (uint16_t f : {74, 130, 294, 3, 28})
                        for (bool gauche : {true, false})
                            for (bool refuse : {false, true}) {
                                uint64_t hm = 0;
                                for (int i = 0; i < 4; ++i)
                                    if ((ht >> i) & 1) hm |= marquesTete[i];
                                uint64_t dm = 0;
                                for (int i = 0; i < 3; ++i)
                                    if ((dt >> i) & 1) dm |= marquesDependant[i];
                                SCOPED_TRACE(testing::Message()
                                             << std::hex << "head " << hm << "/" << etat << ", dependant " << dm
                                             << std::dec << ", category " << categorie << ", function " << f
                                             << (gauche ? ", left" : ", right") << (refuse ? ", refusing tests" : ""));
                                // The test as written.
                                int tests = 0;
                                bool passe = true;
                                if (!gauche) {
                                    if ((hm & 0x200000) != 0 || ((etat & 256) != 0 && f != 130))
                                        passe = false;
                                    else if ((dm & 0x800000) != 0)
                                        passe = false;
                                    else if ((dm & 0x400000) != 0 && (++tests, refuse))
                                        passe = false;
                                } else if ((hm & 0x100000) != 0 || (dm & 0x400000) != 0) {
                                    passe = false;
                                } else if ((hm & 0x100000000ULL) != 0 && (++tests, refuse)) {
                                    passe = false;
                                } else if ((hm & 0x1000000) != 0) {
                                    passe = false;
                                } else if ((etat & 128) != 0 && !(categorie == 184 && (f == 294 || f == 3))) {
                                    passe = false;
                                } else if ((dm & 0x4000000) != 0 && f != 28 && categorie != 512) {
                                    passe = false;
                                }
                                SArbre* tete = gauche ? h : d;
                                SArbre* dependant = gauche ? d : h;
                                tete->MetsMarques(hm);
                                tete->MetsMarquesEtat(etat);
                                dependant->MetsMarques(dm);
                                gTestRefuse = refuse;
                                gTestsDeMarques = 0;
                                const RegleBinaire r = {
                                    RegleBinaire::Categories(tete->DonneCategorie(), dependant->DonneCategorie(), 0),
                                    f,
                                    static_cast<uint8_t>(gauche ? 1 : 0),
                                    0,
                                    0,
                                    0,
                                    nullptr};
                                EXPECT_EQ(analyseur.VerifieRegle(&r, tete, dependant, nullptr), passe ? 1 : 0);
                                EXPECT_EQ(gTestsDeMarques, tests);
                                refus += passe ? 0 : 1;
                                tete->MetsMarques(0);
                                tete->MetsMarquesEtat(0);
                                dependant->MetsMarques(0);
                            }
    }
    EXPECT_GT(refus, 0);
    InstalleServicesAnalyseur(nullptr);
}

// The coordination test over the lists of the head and the dependant (none,
// without the head, with it), functions of the conjunct, of a coordinator
// and another, both sides and the head's copy mark, against the test as
// written: a pair of neither list under another function than the
// conjunct's passes without it.
TEST_F(AnalyseurEssai, LeTestDesCoordinationsCommeIlEstEcrit)
{
    InstalleVetosQuiNotent();
    gRefuse.clear();
    Phrase(2);
    SArbre* tete = Feuille(151, 0, 1);
    SArbre* dependant = Feuille(45, 1, 2);
    Liste sansTete;
    sansTete.AjouteFin(Feuille(151, 0, 1));
    Liste avecTete;
    avecTete.AjouteFin(tete);
    Liste deLaTete;
    int refus = 0;
    for (Liste* listeD : {static_cast<Liste*>(nullptr), &sansTete, &avecTete})
        for (Liste* listeH : {static_cast<Liste*>(nullptr), &deLaTete})
            for (uint16_t f : {2, 3, 74})
                for (bool gauche : {true, false})
                    for (bool copie : {false, true}) {
                        SCOPED_TRACE(testing::Message() << "dependant's list "
                                                        << (listeD == nullptr     ? "none"
                                                            : listeD == &avecTete ? "with"
                                                                                  : "without")
                                                        << ", head's list " << (listeH != nullptr) << ", function " << f
                                                        << (gauche ? ", left" : ", right") << (copie ? ", copy" : ""));
                        dependant->MetsPartenairesPermis(listeD);
                        tete->MetsPartenairesPermis(listeH);
                        tete->MetsMarques(copie ? uint64_t{1} << 37 : 0);
                        const bool refuse = (listeD != nullptr && (!gauche || f != 2 || listeD != &avecTete)) ||
                                            (listeH != nullptr && (!gauche || f == 3 || copie));
                        const RegleBinaire r = {RegleBinaire::Categories(151, 45, 0),
                                                f,
                                                static_cast<uint8_t>(gauche ? 1 : 0),
                                                0,
                                                0,
                                                0,
                                                nullptr};
                        EXPECT_EQ(analyseur.VerifieRegle(&r, tete, dependant, nullptr), refuse ? 0 : 1);
                        refus += refuse ? 1 : 0;
                    }
    dependant->MetsPartenairesPermis(nullptr);
    tete->MetsPartenairesPermis(nullptr);
    tete->MetsMarques(0);
    EXPECT_GT(refus, 0);
    InstalleServicesAnalyseur(nullptr);
}

// The coordination test remembers its walk of the dependant's list of
// coordinations: whatever the appends, list swaps and heads in between, a
// conjunct's rule passes it exactly when the head is on the dependant's list
// at that moment (a plain head: nothing to complete first).
TEST_F(AnalyseurEssai, LeTestDesCoordinationsSuitLesListesQuiGrandissent)
{
    InstalleVetosQuiNotent();
    gRefuse.clear();
    Phrase(4);
    SArbre* tetes[] = {Feuille(151, 0, 1), Feuille(151, 1, 2), Feuille(151, 2, 3)};
    SArbre* dependants[] = {Feuille(45, 3, 4), Feuille(45, 2, 3)};
    // Fresh lists now and then, so that they do not all fill up.
    std::deque<Liste> listes(2);
    dependants[0]->MetsPartenairesPermis(&listes[0]);
    dependants[1]->MetsPartenairesPermis(&listes[1]);
    const RegleBinaire r2 = {RegleBinaire::Categories(151, 45, 0), 2, 1, 0, 0, 0, nullptr};
    uint32_t graine = 12345;
    auto tire = [&graine](uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) % n;
    };
    SArbre* t = tetes[0];
    SArbre* d = dependants[0];
    int passes = 0;
    int refus = 0;
    for (int pas = 0; pas < 2000; ++pas) {
        SCOPED_TRACE(pas);
        switch (tire(6)) {
            case 0: {
                // The last head asked, or another, joins the last list asked.
                SArbre* x = tire(2) == 0 ? t : tetes[tire(3)];
                if (!d->DonnePartenairesPermis()->Contient(x)) d->DonnePartenairesPermis()->AjouteFin(x);
                break;
            }
            case 1:
                if (tire(2) == 0) listes.emplace_back();
                dependants[tire(2)]->MetsPartenairesPermis(&listes[tire(static_cast<uint32_t>(listes.size()))]);
                break;
            case 2:
                t = tetes[tire(3)];
                d = dependants[tire(2)];
                break;
            default: break;
        }
        const bool attendu = d->DonnePartenairesPermis()->Contient(t);
        gAppelsVetos.clear();
        analyseur.VerifieRegle(&r2, t, d, nullptr);
        // Refused by the coordination test: the first veto only.
        EXPECT_EQ(gAppelsVetos.size() > 1, attendu);
        ++(attendu ? passes : refus);
    }
    EXPECT_GT(passes, 100);
    EXPECT_GT(refus, 100);
    for (SArbre* d : dependants) d->MetsPartenairesPermis(nullptr);
    InstalleServicesAnalyseur(nullptr);
}

}  // namespace

// ---- Candidates of a pronoun ----

namespace {

// A controller that hands out one description of an earlier sentence at
// distance 1, as the correction controller does, and notes what it was
// asked.
class ControleurAntecedents : public ControleurEssai {
public:
    int32_t AjouteAntecedentsPrecedents(Analyseur* analyseur, IterListe* curseur, int32_t n, Liste* liste) override
    {
        demandes.push_back(n);
        curseurDonne = curseur != nullptr;
        auto* a = new Anaphore(&precedent, false, 1);
        if (liste != nullptr) liste->AjouteFin(a);
        analyseur->AjouteAnaphore(a);
        return n;
    }
    Antecedent precedent{"avant"};
    std::vector<int32_t> demandes;
    bool curseurDonne = false;
};

}  // namespace

TEST_F(AnalyseurEssai, CandidatsDeLaPhraseEtDesPrecedentes)
{
    ControleurAntecedents ctrl;
    ASSERT_TRUE(analyseur.PreparePhrase(&ctrl, nullptr, IterListe(nullptr), 2));
    Antecedent chat(0, 45, 120, 1, 1, 4, nullptr, "le chat", nullptr, nullptr, 1);
    Antecedent souris(0, 45, 121, 2, 1, 4, nullptr, "la souris", nullptr, nullptr, 1);
    Liste phrase;
    phrase.AjouteFin(&chat);
    phrase.AjouteFin(&souris);
    analyseur.MetsAntecedentsPhrase(&phrase);

    Liste candidats;
    analyseur.AnalysePhrasesSuivantes(2, &candidats);
    ASSERT_EQ(candidats.Grandeur, 3);
    const struct {
        const Antecedent* description;
        int32_t distance;
    } attendus[] = {{&chat, 0}, {&souris, 0}, {&ctrl.precedent, 1}};
    Cellule* c = candidats.Debut;
    for (const auto& a : attendus) {
        auto* candidat = static_cast<Anaphore*>(c->donnee);
        EXPECT_EQ(candidat->antecedent, a.description);
        EXPECT_EQ(candidat->distance, a.distance);
        EXPECT_EQ(candidat->possede, 0);
        c = c->suivant;
    }
    EXPECT_EQ(ctrl.demandes, std::vector<int32_t>{2});
    EXPECT_TRUE(ctrl.curseurDonne);
    // Every candidate is the analyser's to delete.
    EXPECT_EQ(analyseur.DonneAnaphores()->Grandeur, 3);

    // No earlier sentence asked for: the controller is not asked.
    Liste seuls;
    analyseur.AnalysePhrasesSuivantes(0, &seuls);
    EXPECT_EQ(seuls.Grandeur, 2);
    EXPECT_EQ(ctrl.demandes.size(), 1u);

    Anaphore* proposition = analyseur.DonneAnaphoreProposition();
    ASSERT_NE(proposition, nullptr);
    EXPECT_EQ(proposition->antecedent, analyseur.DonneAntecedentProposition());
    EXPECT_EQ(proposition->possede, 0);
    EXPECT_EQ(proposition->distance, 0);
    EXPECT_EQ(proposition->DonneArbre(), nullptr);
    EXPECT_EQ(analyseur.DonneAnaphores()->DonneDernier(), proposition);
    EXPECT_STREQ(analyseur.DonneAntecedentAbsent()->DonneTexte(), "Pas d'Antécédent Trouvé"_mr);

    analyseur.TerminePhrase();
    EXPECT_EQ(analyseur.DonneAnaphores()->Grandeur, 0);
    EXPECT_STREQ(chat.DonneTexte(), "le chat");  // the sentence keeps its descriptions
    phrase.Vide();
}

// The count of the installed table's rules follows every install, even of a
// table at the same address that was shortened meanwhile.
TEST(TableReglesBinairesInstallee, TheCountFollowsEveryInstall)
{
    std::vector<RegleBinaire> regles(4, RegleBinaire{RegleBinaire::Categories(151, 108, 0), 270, 0, 0, 0, 0, nullptr});
    regles.back() = RegleBinaire{0, 0, 0, 0, 0, 0, nullptr};
    std::size_t nb = 0;
    InstalleReglesBinaires(regles.data());
    EXPECT_EQ(DonneReglesBinaires(&nb), regles.data());
    EXPECT_EQ(nb, 3u);
    EXPECT_EQ(DonneReglesBinaires(&nb), regles.data());
    EXPECT_EQ(nb, 3u);
    regles[1] = RegleBinaire{0, 0, 0, 0, 0, 0, nullptr};
    InstalleReglesBinaires(regles.data());
    EXPECT_EQ(DonneReglesBinaires(&nb), regles.data());
    EXPECT_EQ(nb, 1u);
    InstalleReglesBinaires(nullptr);
    std::size_t nbEssai = 0;
    EXPECT_EQ(DonneReglesBinaires(&nbEssai), DonneReglesBinairesEssai());
    EXPECT_GT(nbEssai, 1u);
}

// The count read against the walk of the table to its ending record, for
// tables of every length from 0 to 40 installed one after another, on this
// thread and on another one started after each install.
TEST(TableReglesBinairesInstallee, TheCountIsTheWalkOfTheTableOnEveryThread)
{
    const auto marche = [](const RegleBinaire* r) {
        std::size_t n = 0;
        while (!r[n].EstFinDeTable()) ++n;
        return n;
    };
    std::vector<RegleBinaire> regles(41, RegleBinaire{RegleBinaire::Categories(151, 108, 0), 270, 0, 0, 0, 0, nullptr});
    for (std::size_t longueur = 0; longueur <= 40; ++longueur) {
        regles[longueur] = RegleBinaire{0, 0, 0, 0, 0, 0, nullptr};
        InstalleReglesBinaires(regles.data());
        std::size_t nb = 99;
        EXPECT_EQ(DonneReglesBinaires(&nb), regles.data());
        EXPECT_EQ(nb, marche(regles.data())) << longueur;
        EXPECT_EQ(nb, longueur);
        std::size_t nbFil = 99;
        const RegleBinaire* lue = nullptr;
        std::thread fil([&] { lue = DonneReglesBinaires(&nbFil); });
        fil.join();
        EXPECT_EQ(lue, regles.data());
        EXPECT_EQ(nbFil, longueur);
        regles[longueur] = RegleBinaire{RegleBinaire::Categories(151, 108, 0), 270, 0, 0, 0, 0, nullptr};
    }
    InstalleReglesBinaires(nullptr);
    std::size_t nbEssai = 0;
    EXPECT_EQ(DonneReglesBinaires(&nbEssai), DonneReglesBinairesEssai());
    EXPECT_EQ(nbEssai, marche(DonneReglesBinairesEssai()));
    // Without a count asked, the table alone.
    EXPECT_EQ(DonneReglesBinaires(), DonneReglesBinairesEssai());
}
