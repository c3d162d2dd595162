#pragma once
// The whole check of a text, shared by the harness of the small rule table
// (FuzzVerifie) and that of the rule base (FuzzVerifieBaseRegles). The first
// byte of the input chooses the path (even: the check program on the rest
// as a UTF-8 file, its tab-separated report; odd: the rest as the engine's
// 8-bit text, cut and analysed by the window-less controller); the rest is
// the text. The engine is started once on the lexicon the build compiles
// ($ELVORIN_DATA first), with the chosen rules, and the analysis budget and
// the guided spelling walks' steps are lowered, so that an input taking far
// more work than its budget shows up as a timeout. Without a lexicon the harness checks nothing.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/Souligne.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "engine/parse/Analyseur.h"
#include "engine/words/PasMarchePhrase.h"
#include "tests/fuzz/Harnais.h"
#include "tests/fuzz/LexiqueFuzz.h"

namespace fuzz {

// The budget of a sentence in the harnesses, in steps of the analyser's work.
inline constexpr std::uint64_t kBudgetFuzz = 20000;
// The steps of a sentence's guided spelling walks in the harnesses, a
// fortieth of the check program's (under the sanitizers a garbage word of
// ten 8-bit letters, «âÄîâÄîâÄîâÄn», took 0.8 s with the program's steps).
inline constexpr long kPasMarcheFuzz = 100000;

inline std::string DossierDonnees()
{
    return fuzz::DossierLexiqueCompile();
}

// The controller of the 8-bit path, made once with the engine (with the
// rule base or the small table, as the first call says); null without a
// lexicon.
inline CtrlCorrSimple* Controleur(bool baseRegles)
{
    static std::once_flag une;
    static CtrlCorrSimple* ctrl = nullptr;
    std::call_once(une, [baseRegles] {
        const std::string dossier = DossierDonnees();
        if (!std::filesystem::is_regular_file(dossier + "/Zaduzodu.psi") || !DemarreMoteur(dossier, baseRegles)) return;
        MetsBudgetTravailVerifie(kBudgetFuzz);
        MetsPasMarchePhrase(kPasMarcheFuzz);
        // Left to the process: the pool's workers may still name it at exit.
        ctrl = new CtrlCorrSimple();
    });
    return ctrl;
}

// One input through the check, with the rule base or the small table.
inline int VerifieTexte(const uint8_t* donnees, size_t taille, bool baseRegles)
{
    if (taille == 0) return 0;
    CtrlCorrSimple* ctrl = Controleur(baseRegles);
    if (ctrl == nullptr) return 0;
    const char* texte = reinterpret_cast<const char*>(donnees + 1);
    const size_t longueur = taille - 1;
    if ((donnees[0] & 1) == 0) {
        const std::string chemin = fuzz::CheminTemporaire("texte.txt");
        fuzz::EcrisOctets(chemin, donnees + 1, longueur);
        std::vector<const char*> argv = {"elvorin-verifie", "--tsv"};
        argv.push_back(baseRegles ? "--base-regles" : "--petite-table");
        // The person's dictionary is left out: the results do not depend on
        // who runs the harness.
        argv.push_back("--sans-dico-perso");
        argv.push_back(chemin.c_str());
        std::ostringstream sortie;
        std::ostringstream erreurs;
        const int code = ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), DossierDonnees(), sortie, erreurs);
        FUZZ_VERIFIE(code == kSortieOk || code == kSortieDetections || code == kSortieEchec);
        FUZZ_VERIFIE((code == kSortieDetections) == !sortie.str().empty());
        FUZZ_VERIFIE(code != kSortieEchec || !erreurs.str().empty());
    } else {
        const uint64_t precedent = Analyseur::DonneBudgetTravail();
        Analyseur::MetsBudgetTravail(kBudgetFuzz);
        std::vector<Souligne*> soulignes;
        const std::int32_t phrases = ctrl->CorrigeEtCollecte(texte, static_cast<std::int32_t>(longueur), soulignes);
        Analyseur::MetsBudgetTravail(precedent);
        FUZZ_VERIFIE(phrases >= 0 && static_cast<size_t>(phrases) <= longueur);
    }
    return 0;
}

// The seeds of both harnesses.
inline std::vector<Octets> GrainesVerifie()
{
    std::vector<Octets> graines;
    const auto ajoute = [&graines](uint8_t chemin, const std::string& texte) {
        Octets g{chemin};
        g.insert(g.end(), texte.begin(), texte.end());
        graines.push_back(std::move(g));
    };
    const std::string exemple =
        "Hier soir, Paul est arrivé a la gare vers 10 pm avec son 19ème carnet de zibroulettes.\n";
    ajoute(0, exemple);
    ajoute(0, std::string("Il dort.\0Le chat est noir.\n", 27));
    ajoute(0, "« Il a dit : “non” (deux fois) — puis il est parti… »\r\nL’été, c’est l’été.");
    std::string circonflexes;
    for (int i = 0; i < 40; ++i) circonflexes += "\xCB\x86";
    ajoute(0, circonflexes);
    ajoute(1, "Il part vers 10 pm avec son 19\x8Fme carnet.");
    ajoute(1, "Le le chat dort. Il mange une pomme ; nous partons demain !");
    return graines;
}

}  // namespace fuzz
