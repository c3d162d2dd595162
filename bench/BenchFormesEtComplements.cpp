// The noun-phrase shape tests, the final punctuation and interjection
// tests, the verb complement tests and the complement weightings, each on a
// ten-node fixture clause (a verb with its subject, object, adverb and
// final point, the noun groups determined, an adjective and a noun
// complement), with an analyser current so that the weights are written
// (goal: each at most 200 ns median), and the final punctuation of a
// verbal clause on a one-node leaf (goal: at most 100 ns).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// The clause «Le grand chat mange la souris du voisin vite .» as nodes
// (tokens 0 to 9): the verb heads its subject (270), object (74), adverb
// (59) and point (219); the object noun has its determiner and its noun
// complement (85), itself determined.
class Proposition {
public:
    // Builds the clause from the leaves up, since a group must be complete before it is hung under
    // its head. The table of known lexemes is loaded first, before any word or trait is made.
    Proposition()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        // Each known lexeme gets a number of its own, 20000 plus its index (index 5 gives 20005),
        // so no two can be confused. Entry 0 stays at 0.
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = 20000u + i;
        ChargeTableLexiesConnues(numeros);
        SArbre* chat = N(45, {}, 2, 0, "chat");
        // Dependants are added from the last in the sentence to the first, as each goes in at the
        // head of the list: «grand» before «le» here, and the point, adverb, object and subject in
        // that order under the verb. The last argument is 1 for a dependant standing before its
        // head and 2 for one standing after it.
        Avec(chat, N(51, {}, 1, 0, "grand"), 138, 1);
        Avec(chat, N(53, {T(1066)}, 0, 0, "le"), 110, 1);
        // Extents are set by hand and exclude their end: 0 to 3 covers tokens 0, 1 and 2. The
        // object's extent, 4 to 8, takes in its noun complement, whose own is 6 to 8.
        chat->MetsEtendue(0, 3);
        SArbre* voisin = N(45, {}, 7, 0, "voisin");
        Avec(voisin, N(53, {T(1066)}, 6, 0, "du"), 110, 1);
        voisin->MetsEtendue(6, 8);
        SArbre* souris = N(45, {}, 5, 0, "souris");
        Avec(souris, voisin, 85, 2);
        Avec(souris, N(53, {T(1066)}, 4, 0, "la"), 110, 1);
        souris->MetsEtendue(4, 8);
        // The clause's mark has the form «!» and carries a trait, unlike `finale` below, a plain
        // «.» without traits.
        point = N(180, {T(1232)}, 9, 0, "!");
        proposition = N(151, {}, 3, 9, "mange");
        Avec(proposition, point, 219, 2);
        Avec(proposition, N(35, {}, 8, 0, "vite"), 59, 2);
        Avec(proposition, souris, 74, 2);
        Avec(proposition, chat, 270, 1);
        proposition->MetsEtendue(0, 10);
        groupe = souris;
        // The leaf and its mark are not attached to one another: they are handed to the test as a
        // separate pair, at tokens 0 and 1.
        feuille = N(151, {}, 0, 8, "Viens");
        finale = N(180, {}, 1, 0, ".");
    }
    // The table is global to the program, so only one fixture may live at a time: destroying one
    // empties the table for any other. Copying is forbidden for the same reason, and because the
    // node pointers lead into this object's own arena.
    ~Proposition() { OublieTableLexiesConnues(); }
    Proposition(const Proposition&) = delete;
    Proposition& operator=(const Proposition&) = delete;

    SArbre* proposition = nullptr;  // ten nodes
    SArbre* groupe = nullptr;       // the object, four nodes
    SArbre* point = nullptr;
    SArbre* feuille = nullptr;  // a leaf imperative
    SArbre* finale = nullptr;

private:
    // Makes a one-token word and its childless node. The word receives the address of its lexeme,
    // which the deque keeps stable as others are added. Gender, number and weight are the same for
    // every word, so agreement between two of them does not depend on which pair a test receives.
    SArbre* N(uint16_t categorie, std::vector<TraitLexie> traits, int32_t debut, uint16_t modes, const char* forme)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::vector<SememeLexie>{}, 7);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->MetsPoids(128);
        m->genre = 2;
        m->nombre = 1;
        m->modes = modes;
        return new (&tas) SArbre(m, &tas);
    }
    void Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        noeud->AjouteFilsEnTete(fils, fonction, &tas, sorte, 0);
    }

    // Declared before the lexemes, which are given its address: members are destroyed in reverse
    // order, so the arena outlives them.
    Tas tas{1 << 16, 1 << 16};
    std::deque<LexieEssaiMot> lexies;
};

using Test = bool (*)(Proposition&);

// The fixture and analyser are rebuilt at each call, outside the timed loop. `courant` is declared
// after the analyser so that it is destroyed first, while the analyser still exists.
void Mesure(benchmark::State& etat, Test test)
{
    Proposition p;
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    // Asked for once the analyser is current, so that the loop resets the candidate in force
    // during the tests.
    CandidatArbre* candidat = DonneCandidatCourant();
    bool resultat = false;
    for (auto _ : etat) {
        // Weightings write to the candidate, so without this reset each iteration would start from
        // the weights left by the one before. The reset is part of the measured time.
        candidat->Reinitialise();
        resultat = test(p);
        benchmark::DoNotOptimize(resultat);
    }
    // Tells which answer the fixture got on the last iteration, which helps to read the time: a
    // test that refuses early may cost far less than one that goes through to the end.
    etat.counters["vrai"] = resultat ? 1 : 0;
}

// The lambda captures nothing, so it converts to the plain function pointer `Test`, and its
// declared return type turns the expression's result into a bool. The expression must reach the
// macro as one argument: a comma outside parentheses would split it.
#define TEST_PROPOSITION(nom, expression) \
    BENCHMARK_CAPTURE(Mesure, nom, [](Proposition& p) -> bool { return expression; })

// Noun-phrase shape.
TEST_PROPOSITION(EstNomPropreOuNomSansDeterminant, EstNomPropreOuNomSansDeterminant(p.groupe, true));
TEST_PROPOSITION(EstNomSansDeterminantSuiviDeTrait1415OuLexie1011,
                 EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(p.groupe, p.point, true));
TEST_PROPOSITION(EstLexie1158SansFilsApresNomSansDeterminant,
                 EstLexie1158SansFilsApresNomSansDeterminant(p.groupe, p.point, true));
// The noun group goes first and the clause second, the reverse of their places in the tree, where
// the group hangs under the verb.
TEST_PROPOSITION(EstPronom129OuNomSansDeterminant, EstPronom129OuNomSansDeterminant(p.groupe, p.proposition));
TEST_PROPOSITION(EstTrait1185OuLexie1086_1087AvecComplementAdmis,
                 EstTrait1185OuLexie1086_1087AvecComplementAdmis(p.groupe));
TEST_PROPOSITION(EstTrait1204Ou1367AvecComplements138_137_110,
                 EstTrait1204Ou1367AvecComplements138_137_110(p.groupe, true));
TEST_PROPOSITION(EstTrait372Admis, EstTrait372Admis(p.groupe, p.proposition));
TEST_PROPOSITION(EstIntroduitParCategorie301OuSans1218, EstIntroduitParCategorie301OuSans1218(p.groupe, true));
TEST_PROPOSITION(NomAccordeAvecDependant, NomAccordeAvecDependant(p.groupe, p.point));
// Final punctuation, sentence start and interjections.
TEST_PROPOSITION(AdmetFinDePhrase219, AdmetFinDePhrase219(p.proposition, p.point));
TEST_PROPOSITION(AdmetFinDePhraseVerbale, AdmetFinDePhraseVerbale(p.proposition, p.point));
// The same function as on the line above, on the childless verb and the plain «.», to show the
// cost without a clause to go through.
TEST_PROPOSITION(AdmetFinDePhraseVerbaleFeuille, AdmetFinDePhraseVerbale(p.feuille, p.finale));
TEST_PROPOSITION(AdmetFinDePhraseApresDebut, AdmetFinDePhraseApresDebut(p.proposition, p.point, true));
TEST_PROPOSITION(EstInterjectionAdmiseSelonAutre, EstInterjectionAdmiseSelonAutre(p.proposition, p.groupe));
TEST_PROPOSITION(EstInfinitifSansIntroducteur, EstInfinitifSansIntroducteur(p.proposition));
TEST_PROPOSITION(AdmetSujetInverseAvecPoids, AdmetSujetInverseAvecPoids(p.proposition, p.groupe));
TEST_PROPOSITION(AdmetSujetInverseSansPoids, AdmetSujetInverseSansPoids(p.proposition, p.groupe));
// Verb complements.
TEST_PROPOSITION(MotSuivantConvientATrait1039, MotSuivantConvientATrait1039(p.proposition));
TEST_PROPOSITION(AdmetComplementTrait1016, AdmetComplementTrait1016(p.proposition, p.groupe));
TEST_PROPOSITION(EstInfinitifSansSujetNiLexie185, EstInfinitifSansSujetNiLexie185(p.proposition, p.groupe));
TEST_PROPOSITION(EstNonParticipeAvecComplement, EstNonParticipeAvecComplement(p.proposition, p.groupe));
TEST_PROPOSITION(PondereVerbeInfinitif59, PondereVerbeInfinitif59(p.proposition, p.groupe, true));
TEST_PROPOSITION(AdmetComplementInfinitif59, AdmetComplementInfinitif59(p.proposition, p.groupe, true));
TEST_PROPOSITION(AdmetComplementVerbeTrait1044, AdmetComplementVerbeTrait1044(p.proposition, p.groupe, true));
TEST_PROPOSITION(ExclutComplementTrait1344, ExclutComplementTrait1344(p.proposition, p.groupe, true));
// Complement weightings.
TEST_PROPOSITION(PondereComplementNom437, (PondereComplementNom437(p.groupe, p.proposition), true));
// The pair is already linked in the fixture, the group being the verb's object under 74; the test
// receives the two nodes as they stand and nothing is attached on the clock.
TEST_PROPOSITION(AdmetCorrelative238, AdmetCorrelative238(p.proposition, p.groupe));
TEST_PROPOSITION(PondereComplementVerbal58, PondereComplementVerbal58(p.proposition, p.groupe));
TEST_PROPOSITION(PondereComplementVerbal64, PondereComplementVerbal64(p.proposition, p.groupe));
// The comma drops the call's own result and yields true, so the "vrai" counter reads 1 here
// whatever the weighting did. The outer parentheses keep that comma from splitting the macro's
// arguments.
TEST_PROPOSITION(PondereComplementVerbal58Bis, (PondereComplementVerbal58Bis(p.proposition, p.groupe, true), true));
TEST_PROPOSITION(PondereComplementNom91, PondereComplementNom91(p.groupe, p.proposition, true));
TEST_PROPOSITION(PondereApposition129, PondereApposition129(p.groupe, p.proposition, true));
TEST_PROPOSITION(PondereComplementNomQuantifiable64, PondereComplementNomQuantifiable64(p.groupe, p.proposition));
TEST_PROPOSITION(PondereNomQuantifiable129, PondereNomQuantifiable129(p.groupe));
TEST_PROPOSITION(PondereComplementAdjectif206, PondereComplementAdjectif206(p.groupe, p.proposition));
TEST_PROPOSITION(ChoisitCategorieSelonComplement206,
                 ChoisitCategorieSelonComplement206(p.groupe, p.proposition, false));
TEST_PROPOSITION(AdmetComplementDeNomSansArticle, AdmetComplementDeNomSansArticle(p.groupe, p.proposition, true));

}  // namespace

BENCHMARK_MAIN();
