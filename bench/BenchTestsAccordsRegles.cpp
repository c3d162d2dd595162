// The rules' shared tests and the subject–verb disagreement, without a
// peer (absolute goals):
// - a word predicate of the rules (a determiner or a cardinal) through
//   SArbre::ChercheMotPrecedent over three readings ending where the node
//   starts: at most 10 ns;
// - AccordEpitheteEstAVerifier on the epithet of a noun phrase of six
//   words («le très petit chat noir de Paul»): at most 100 ns;
// - SignaleDesaccordSujetVerbe with its message composed and filed on the
//   verb: at most 2 us (the pool emptied outside the timing every 4,096
//   raises).
// The readings are filed in an analyser on the compiled lexicon (the
// build's data folder, or $ELVORIN_DATA).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "base/containers/Tas.h"
#include "bench/PhrasesReference.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/Lexie.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/DesaccordSujetVerbe.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotsEternels.h"

namespace {

class LexieBanc : public Lexie {
public:
    LexieBanc(Tas* tas, uint16_t categorie, int32_t noLexie, ServicesAnalexLexie* analex)
    {
        monTas = tas;
        maCategorie = categorie;
        monNoLexie = noLexie;
        monAnalex = analex;
    }
};

bool Prepare()
{
    static const bool pret = [] {
        MetsDossierLexique(phrases_reference::DossierDonnees());
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            Tas* tas = table.DonneTas();
            auto* lexie = new (tas) LexieBanc(tas, 45, 251, nullptr);
            Mot* mot = new (tas) Mot();
            mot->Initialise(0, 1, "mot", "mot", 3, 0, lexie);
            table.Mets(251, mot);
        });
        Analex a;
        return a.Initialise();
    }();
    return pret;
}

// A sentence of eight tokens whose readings are filed in the analyser.
struct Phrase {
    Phrase()
    {
        analex.Initialise();
        analex.PreparePhrase(nullptr, 8);
    }
    Mot* Lu(uint16_t categorie, int debut, const char* forme)
    {
        auto* lexie = new (&tas) LexieBanc(&tas, categorie, 1000 + debut, &analex);
        Mot* m = new (&tas) Mot();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      lexie);
        m->MetsPoids(128);
        analex.AjouteMotAuxListes(m);
        return m;
    }
    SArbre* Noeud(Mot* m) { return new (&tas) SArbre(m, &tas); }
    SArbre* Avec(SArbre* n, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        n->AjouteFilsEnTete(fils, fonction, &tas, sorte, 0);
        return n;
    }
    Analex analex;
    Tas tas{1 << 20, 1 << 20};
};

void BM_PredicatMotParChercheMotPrecedent(benchmark::State& state)
{
    if (!Prepare()) {
        state.SkipWithError("no compiled lexicon");
        return;
    }
    Phrase p;
    p.Lu(45, 0, "le");
    p.Lu(151, 0, "le");
    p.Lu(53, 0, "le");
    SArbre* n = p.Noeud(p.Lu(45, 1, "chat"));
    for (auto _ : state)
        benchmark::DoNotOptimize(n->ChercheMotPrecedent(&Rappel<MotEstDeterminantOuNumeralCardinal>, nullptr));
}
BENCHMARK(BM_PredicatMotParChercheMotPrecedent);

void BM_AccordEpitheteEstAVerifier(benchmark::State& state)
{
    if (!Prepare()) {
        state.SkipWithError("no compiled lexicon");
        return;
    }
    Phrase p;
    SArbre* le = p.Noeud(p.Lu(53, 0, "le"));
    SArbre* tres = p.Noeud(p.Lu(85, 1, "tres"));
    SArbre* petit = p.Avec(p.Noeud(p.Lu(51, 2, "petit")), tres, 24, 1);
    SArbre* chat = p.Noeud(p.Lu(45, 3, "chat"));
    SArbre* noir = p.Noeud(p.Lu(51, 4, "noir"));
    SArbre* paul = p.Avec(p.Noeud(p.Lu(68, 6, "Paul")), p.Noeud(p.Lu(5, 5, "de")), 223, 1);
    p.Avec(chat, paul, 85, 2);
    p.Avec(chat, noir, 137, 2);
    p.Avec(chat, petit, 138, 1);
    p.Avec(chat, le, 110, 1);
    const typLien racine{nullptr, chat, 0, 0};
    const typLien lien{&racine, noir, 137, 0};
    for (auto _ : state) benchmark::DoNotOptimize(AccordEpitheteEstAVerifier(&lien, noir, chat, false));
}
BENCHMARK(BM_AccordEpitheteEstAVerifier);

void BM_SignaleDesaccordSujetVerbe(benchmark::State& state)
{
    if (!Prepare()) {
        state.SkipWithError("no compiled lexicon");
        return;
    }
    auto p = std::make_unique<Phrase>();
    SArbre* sujet = p->Noeud(p->Lu(45, 0, "chats"));
    SArbre* verbe = p->Noeud(p->Lu(151, 1, "mange"));
    int n = 0;
    for (auto _ : state) {
        SignaleDesaccordSujetVerbe(verbe, sujet, 55, 0);
        if (++n == 4096) {
            state.PauseTiming();
            p = std::make_unique<Phrase>();
            sujet = p->Noeud(p->Lu(45, 0, "chats"));
            verbe = p->Noeud(p->Lu(151, 1, "mange"));
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SignaleDesaccordSujetVerbe);

}  // namespace

BENCHMARK_MAIN();
