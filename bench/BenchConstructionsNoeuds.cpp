// The builders of calques, redundancies and confusions of the node rules on
// a node that none of them concerns: «la grande maison» under a verb, the
// noun with a determiner and an epithet, its lexeme none of the known ones
// the builders name (the table of known lexemes loaded, every code a
// lexeme). The thirty-one calls together: goal <= 1 us.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/NoeudsMasquesBanc.h"
#include "engine/diagnostics/CalquesNoeuds.h"
#include "engine/diagnostics/ConfusionsNoeuds.h"
#include "engine/diagnostics/RedondancesNoeuds.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Holds the tree, the lexemes and the links for one run. `lien` stores the address of `haut`
// inside this same object, so a copied or moved Fixture would still point into the old one.
struct Fixture {
    Fixture()
    {
        // Entry 0 stays 0 and each later code gets its own number, so code 5 becomes 20005 and no
        // two codes share a lexeme.
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = 20000u + i;
        ChargeTableLexiesConnues(numeros);
        // Token positions follow the sentence: voit 1, la 2, grande 3, maison 4.
        verbe = Noeud(verbeLexie, "voit", 1, 1);
        nom = Noeud(nomLexie, "maison", 4, 0);
        // Dependants are attached from right to left, grande (3) before la (2), because each one
        // goes in at the head.
        nom->AjouteFilsEnTete(Noeud(adjectifLexie, "grande", 3, 0), 138, &tas, 1, 0);
        nom->AjouteFilsEnTete(Noeud(determinantLexie, "la", 2, 0), 110, &tas, 1, 0);
        verbe->AjouteFilsEnTete(nom, 74, &tas, 2, 0);
        // The links repeat by hand what the tree holds: 74 here must stay the function given when
        // `nom` was attached to `verbe`.
        haut = typLien{nullptr, verbe, 0, 0};
        lien = typLien{&haut, nom, 74, 0};
    }
    // The table is loaded through free functions, not held by the Fixture, so it has to be dropped
    // here or it would outlast the run.
    ~Fixture() { OublieTableLexiesConnues(); }
    SArbre* Noeud(LexieEssaiMot& lexie, const char* forme, int32_t debut, uint16_t modes)
    {
        return NoeudMasques(tas, lexie, forme, debut, modes);
    }
    // Declared before the lexemes, which take its address when built; it is therefore also
    // destroyed after them.
    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot verbeLexie{&tas, 151};
    LexieEssaiMot nomLexie{&tas, 45};
    LexieEssaiMot adjectifLexie{&tas, 51};
    LexieEssaiMot determinantLexie{&tas, 53};
    SArbre* verbe = nullptr;
    SArbre* nom = nullptr;
    typLien haut{};
    typLien lien{};
};

void BM_ConstructionsSurUnNoeudQuiNeLesConcernePas(benchmark::State& state)
{
    Fixture f;
    SArbre* n = f.nom;
    // Found by 110, the function la was attached with; changing one without the other would lose
    // the determiner.
    SArbre* d = n->DonneFilsGaucheDeFonction(110);
    // One iteration makes the whole series of calls, so the reported time is their sum, not a time
    // per call.
    for (auto _ : state) {
        VerifieAnglicismePourUn(n);
        VerifieCalqueNumeralNom(n);
        VerifieCalqueLaisserSavoir(&f.lien);
        VerifieBonMatin(n);
        VerifieFormuleFinaleCalque(n);
        VerifieCalqueEtreLaPourRester(n);
        VerifieCalqueAllerChez(&f.lien);
        VerifieCalqueAider(n);
        VerifieCalqueTravaillerPour(&f.lien, f.lien.maFonction);
        // This result is otherwise unused; keeping it stops the compiler from dropping the call.
        benchmark::DoNotOptimize(NoyauEstLexie399Ou636(n));
        VerifieRedondanceEnCoursDe(n);
        VerifieExpressionsRedondantes(n);
        VerifieSensImplicite(n);
        VerifieCertainMomentDonne(&f.lien);
        VerifiePleonasmeLexie528(n);
        VerifiePleonasmeGroupe153(n);
        VerifiePleonasmeCategorie167(n);
        VerifieConfusionCompoterComporter(n);
        VerifieConfusionPritPrie(n, false);
        VerifieConfusionOuvrerOuvrir(n);
        VerifieConfusionConterCompter(n);
        VerifieConfusionMoiMois(n);
        VerifieAuBanAuBanc(&f.lien);
        VerifieEnPartie(&f.lien, n, nullptr, f.verbe);
        VerifieTempsDeVenirDe(n);
        VerifieEnSuite(n, nullptr);
        VerifieFaireEnDeuxMots(n);
        VerifieTotEnDeuxMots(&f.lien);
        VerifieEnMemeTemps(&f.lien);
        VerifieTournureEnSoutenue(n, nullptr, d);
        VerifieAuNiveau(n);
        // Makes the compiler treat memory as read here, so writes made by the calls are not
        // optimised away.
        benchmark::ClobberMemory();
    }
    // Shown beside the measured time for comparison; nothing here fails when it is exceeded.
    state.counters["ns_objectif"] = 1000;
}
BENCHMARK(BM_ConstructionsSurUnNoeudQuiNeLesConcernePas);

}  // namespace

BENCHMARK_MAIN();
