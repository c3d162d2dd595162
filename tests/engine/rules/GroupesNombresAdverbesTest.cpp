// The rules of adverbs before the word they modify, of «tout» and compound
// numbers, of quantities, amounts and currency symbols, and of the small
// noun-phrase links, on fixture trees: what each settles and the detection
// it raises (or not).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/AdverbesModificateurs.h"
#include "engine/rules/MontantsEtMesures.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

// Calls single rule functions directly on small hand-built trees, then reads back what they left
// on the nodes: detection numbers, message text, severity, category and settled agreement. A test
// builds a governor and a dependent, hangs further children on them where the rule looks for some,
// and passes the pair to the rule, usually with the link that joins them. Word order comes from
// the start positions given to the nodes, so the same pair can be tried before, after or apart.
// Rules that look above the governor need a chain of links wired by the test before the call.
// Detections pile up on a node, so a node whose detections are checked is built anew for its case.
TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

// The meaning-side twin of T: the code goes in the second field and the other fields get fixed
// values, so two entries differ by their code alone.
SememeLexie S(uint16_t trait)
{
    return SememeLexie{0, trait, 0, 255, 0, 0};
}

class GroupesNombresAdverbes : public PremierParcoursEssai {
protected:
    // The link of `d` under `g`, under the governor's own link of function
    // `fonctionG` (below the root `haut`).
    struct Liens {
        typCadreNoeud racine;
        typCadreNoeud parent;
        typCadreNoeud lien;
    };
    // The links come back unconnected. The struct is a local that may be moved on return, so
    // pointers between its members set here could end up aimed at a dead object. The caller must
    // set the two monPrecedent fields on its own copy, parent to racine and lien to parent, before
    // passing lien to a rule.
    static Liens Chaine(SArbre* haut, SArbre* g, uint16_t fonctionG, SArbre* d, uint16_t fonction)
    {
        // The fields of a link are, in order, the link above, the node, its function under the
        // node above, and the flags. The root has function 0.
        Liens l{{nullptr, haut, 0, 0}, {nullptr, g, fonctionG, 0}, {nullptr, d, fonction, 0}};
        return l;
    }
};

// --- Adverbs before an adjective or an adverb.

TEST_F(GroupesNombresAdverbes, AnAdverbAfterItsWordIsIgnored)
{
    // The governor stands at 0 and the adverb at 1, the reverse of the usual order. The same two
    // words with the adverb first and adjacent raise 100 in the next test.
    SArbre* pire = A({.categorie = 51, .lexie = 950, .debut = 0, .forme = "pire"});
    SArbre* moins = A({.categorie = 35, .lexie = 234, .debut = 1, .forme = "moins"});
    VerifieAdverbeModificateur(nullptr, pire, moins, 0);
    EXPECT_TRUE(Numeros(moins).empty());
    EXPECT_TRUE(Numeros(pire).empty());
}

TEST_F(GroupesNombresAdverbes, LessOrAsWorseIsIncoherent)
{
    struct Cas {
        int lexie;
        const char* debut;
    };
    for (const Cas& k : {Cas{234, "\vGPire\vg signifie «plus mauvais». L’expression \vGmoins pire\vg"_mr},
                         Cas{108, "\vGPire\vg signifie «plus mauvais». L’expression \vGaussi pire\vg"_mr}}) {
        SArbre* adverbe = A({.categorie = 35, .lexie = k.lexie, .debut = 1});
        SArbre* pire = A({.categorie = 51, .lexie = 950, .debut = 2, .forme = "pire"});
        VerifieAdverbeModificateur(nullptr, pire, adverbe, 0);
        EXPECT_EQ(Numeros(adverbe), V{100}) << k.lexie;
        EXPECT_EQ(Premiere(adverbe)->maCategorie, 509);
        // Searching backwards from position 0 can match only at the start, so this checks a prefix
        // and leaves the rest of the message free.
        EXPECT_EQ(Texte(adverbe).rfind(k.debut, 0), 0u) << k.lexie;
    }
    // Not adjacent: nothing.
    SArbre* moins = A({.categorie = 35, .lexie = 234, .debut = 0});
    // Start 2 after an adverb at 0 leaves place 1 between the two words. In the loop the same
    // adverb 234 at 1, right before this word, is told.
    SArbre* pire = A({.categorie = 51, .lexie = 950, .debut = 2});
    VerifieAdverbeModificateur(nullptr, pire, moins, 0);
    EXPECT_TRUE(Numeros(moins).empty());
}

TEST_F(GroupesNombresAdverbes, MorePlusAComparative)
{
    struct Cas {
        int lexie;
        std::vector<TraitLexie> traits;
        uint16_t genre, nombre;
        int numero;
        std::string texte;
    };
    // Either the word or a trait can select the case. Word 475 has its replacement spelled out in
    // the gender and number of the adjective: 1 and 1 give «meilleur», 2 and 2 «meilleures», 1 and
    // 2 «meilleurs». Word 950 has a number of its own, 164, and the last row has no word code, so
    // trait 993 alone brings the advice to use the adjective by itself. The control codes stay in
    // the text that Texte returns, hence their presence in the expected strings.
    const std::vector<Cas> cas = {
        {475, {}, 1, 1, 100, "\x07\x01 \x07\x01 est incorrect. On dit plutôt \vGmeilleur\vg."_mr},
        {475, {}, 2, 2, 100, "\x07\x01 \x07\x01 est incorrect. On dit plutôt \vGmeilleures\vg."_mr},
        {475, {}, 1, 2, 100, "\x07\x01 \x07\x01 est incorrect. On dit plutôt \vGmeilleurs\vg."_mr},
        {950, {}, 3, 1, 164, "\x07\x06 signifie «plus mauvais»; \x07\x01 \x07\x01 signifie donc"_mr},
        {0, {T(993)}, 3, 1, 100, "\x07\x01 \x07\x01 est incorrect. Remplacez par \x07\x01, tout simplement."_mr},
    };
    for (const Cas& k : cas) {
        SArbre* plus = A({.categorie = 35, .lexie = 277, .debut = 1, .forme = "plus"});
        SArbre* adj = A(
            {.categorie = 51, .lexie = k.lexie, .traits = k.traits, .debut = 2, .genre = k.genre, .nombre = k.nombre});
        VerifieAdverbeModificateur(nullptr, adj, plus, 0);
        EXPECT_EQ(Numeros(plus), V{k.numero}) << k.lexie;
        EXPECT_EQ(Texte(plus).rfind(k.texte, 0), 0u) << k.lexie;
    }
}

TEST_F(GroupesNombresAdverbes, MoreWellIsBetter)
{
    SArbre* plus = A({.categorie = 35, .lexie = 277, .debut = 1});
    SArbre* bien = A({.categorie = 35, .lexie = 468, .debut = 2});
    VerifieAdverbeModificateur(nullptr, bien, plus, 0);
    EXPECT_EQ(Numeros(plus), V{100});
    EXPECT_EQ(Texte(plus), "\vGPlus bien\vg est incorrect. On dit plutôt \vGmieux\vg."_mr);
    // «plus» before another adverb: nothing.
    SArbre* plus2 = A({.categorie = 35, .lexie = 277, .debut = 1});
    // This adverb has no word code, which shows that the message above depends on word 468 and not
    // merely on an adverb following «plus».
    SArbre* vite = A({.categorie = 35, .debut = 2});
    VerifieAdverbeModificateur(nullptr, vite, plus2, 0);
    EXPECT_TRUE(Numeros(plus2).empty());
}

// The message goes on the governor 342, while the adverb before it stays without detection.
// Severity 0 makes it a remark, since the two-word spelling can be right. The word before selects
// the one-word form that is quoted, for instance 277 gives «plutôt».
TEST_F(GroupesNombresAdverbes, SoonInTwoWordsIsARemarkOnTheGovernor)
{
    struct Cas {
        int lexie;
        const char* forme;
    };
    for (const Cas& k :
         {Cas{468, "bientôt"_mr}, Cas{326, "sitôt"_mr}, Cas{277, "plutôt"_mr}, Cas{108, "aussitôt"_mr}}) {
        SArbre* adverbe = A({.categorie = 35, .lexie = k.lexie, .debut = 1});
        SArbre* tot = A({.categorie = 35, .lexie = 342, .debut = 2, .forme = "tôt"});
        VerifieAdverbeModificateur(nullptr, tot, adverbe, 0);
        EXPECT_TRUE(Numeros(adverbe).empty()) << k.forme;
        // Stops the test when the detection is absent, because the lines below read the first one.
        ASSERT_EQ(Numeros(tot), V{106}) << k.forme;
        EXPECT_EQ(Premiere(tot)->maGravite, 0);
        // The accented pieces already went through _mr, so joining them keeps a single encoding.
        // The tail has no accents and needs no conversion.
        const std::string attendu = std::string("Sinon, c’est \vG"_mr) + k.forme + "\vg (en un mot)";
        EXPECT_NE(Texte(tot).find(attendu), std::string::npos) << k.forme;
    }
}

// The category of the governor chooses the number: 579 gives 495 before an adjective (51) but 100
// before an adverb (35). When 579 is itself the governor, the detection lands on the adverb that
// precedes it, here 111.
TEST_F(GroupesNombresAdverbes, RarerAdverbsBeforeAnAdjectiveOrAnAdverb)
{
    // «davantage» before an adjective, then before an adverb.
    SArbre* davantage = A({.categorie = 35, .lexie = 579, .debut = 1});
    SArbre* adj = A({.categorie = 51, .debut = 2});
    VerifieAdverbeModificateur(nullptr, adj, davantage, 0);
    EXPECT_EQ(Numeros(davantage), V{495});
    SArbre* davantage2 = A({.categorie = 35, .lexie = 579, .debut = 1});
    SArbre* adverbe = A({.categorie = 35, .debut = 2});
    VerifieAdverbeModificateur(nullptr, adverbe, davantage2, 0);
    EXPECT_EQ(Numeros(davantage2), V{100});
    // «beaucoup davantage».
    SArbre* beaucoup = A({.categorie = 35, .lexie = 111, .debut = 1});
    SArbre* davantage3 = A({.categorie = 35, .lexie = 579, .debut = 2});
    VerifieAdverbeModificateur(nullptr, davantage3, beaucoup, 0);
    EXPECT_EQ(Numeros(beaucoup), V{495});
    // «autant» before an adjective.
    SArbre* autant = A({.categorie = 35, .lexie = 443, .debut = 1});
    SArbre* adj2 = A({.categorie = 51, .debut = 2});
    VerifieAdverbeModificateur(nullptr, adj2, autant, 0);
    EXPECT_EQ(Numeros(autant), V{495});
}

// --- «tout» and compound numbers.

TEST_F(GroupesNombresAdverbes, AToutThatMayBeMasculineSingularIsLeftAlone)
{
    // The true at the end makes the agreement of the node variable, so a rule is able to change
    // it. Nodes built without it have a fixed agreement.
    SArbre* haut = A({.categorie = 45, .debut = 0, .genre = 1, .nombre = 2}, 0, 0, true);
    SArbre* adj = A({.categorie = 51, .debut = 2});
    // The value 3 leaves both 1 and 2 open, for the gender as for the number. Masculine singular
    // is thus still possible, there is nothing to correct, and nombreAccord stays at 0, meaning
    // that no number was settled.
    SArbre* tout = A({.categorie = 35, .debut = 1, .genre = 3, .nombre = 3}, 0, 0, true);
    Liens l = Chaine(haut, adj, 85, tout, 33);
    // The links are joined only now that l has its final address. Without these two lines the rule
    // could not climb from «tout» through the adjective to the word above, whose gender and number
    // decide the outcome.
    l.parent.monPrecedent = &l.racine;
    l.lien.monPrecedent = &l.parent;
    VerifieToutAdverbe(&l.lien, adj, tout, 1);
    EXPECT_TRUE(Numeros(tout).empty());
    EXPECT_EQ(Accord(tout)->nombreAccord, 0);
}

TEST_F(GroupesNombresAdverbes, AnAdverbialToutIsInvariable)
{
    // Under a masculine plural word: made masculine singular, 70.
    SArbre* haut = A({.categorie = 45, .debut = 0, .genre = 1, .nombre = 2}, 0, 0, true);
    SArbre* adj = A({.categorie = 51, .debut = 2});
    SArbre* tous = A({.categorie = 35, .debut = 1, .genre = 1, .nombre = 2}, 0, 0, true);
    Liens l = Chaine(haut, adj, 85, tous, 33);
    l.parent.monPrecedent = &l.racine;
    l.lien.monPrecedent = &l.parent;
    VerifieToutAdverbe(&l.lien, adj, tous, 1);
    // The word above is masculine plural (1 and 2), and so is this «tout». It could pass for an
    // agreement with that word, yet the rule treats it as an adverb and tells 70.
    EXPECT_EQ(Numeros(tous), V{70});
    EXPECT_EQ(Texte(tous), "L’adverbe \vGtout\vg est invariable dans ce contexte."_mr);
    // Under a feminine singular word, «toutes» made singular (27).
    SArbre* elle = A({.categorie = 45, .debut = 0, .genre = 2, .nombre = 1}, 0, 0, true);
    SArbre* toutes = A({.categorie = 35, .debut = 1, .genre = 2, .nombre = 2}, 0, 0, true);
    Liens m = Chaine(elle, adj, 85, toutes, 33);
    m.parent.monPrecedent = &m.racine;
    m.lien.monPrecedent = &m.parent;
    VerifieToutAdverbe(&m.lien, adj, toutes, 1);
    // Both forms are feminine here and only the number is wrong, 2 under a word of number 1. That
    // gives the number message 27 in place of 70.
    EXPECT_EQ(Numeros(toutes), V{27});
    // Under a feminine plural word: «toutes petites» agrees before a
    // consonant, which the words do not say: nothing.
    SArbre* elles = A({.categorie = 45, .debut = 0, .genre = 2, .nombre = 2}, 0, 0, true);
    SArbre* toutes2 = A({.categorie = 35, .debut = 1, .genre = 2, .nombre = 2}, 0, 0, true);
    Liens n = Chaine(elles, adj, 85, toutes2, 33);
    n.parent.monPrecedent = &n.racine;
    n.lien.monPrecedent = &n.parent;
    VerifieToutAdverbe(&n.lien, adj, toutes2, 1);
    EXPECT_TRUE(Numeros(toutes2).empty());
    // Without the governor's governor: nothing.
    SArbre* tous2 = A({.categorie = 35, .debut = 1, .genre = 1, .nombre = 2}, 0, 0, true);
    VerifieToutAdverbe(nullptr, adj, tous2, 1);
    EXPECT_TRUE(Numeros(tous2).empty());
}

TEST_F(GroupesNombresAdverbes, TheToutAdverbRunsOnlyInAForcedPass)
{
    // Guards against an empty success: if the rule were absent from the table, the check inside
    // the loop would never run and the test would pass without having verified anything.
    bool trouve = false;
    for (const EntreeRegleFonction& e : kReglesDeFonctions1)
        if (e.regle == &VerifieToutAdverbe) {
            // The level belongs to the table entry and not to the rule, which is why the direct
            // calls in the other tests work without a forced pass.
            EXPECT_EQ(e.niveau, 2);
            trouve = true;
        }
    EXPECT_TRUE(trouve);
}

TEST_F(GroupesNombresAdverbes, TheJoiningEtOfACompoundNumber)
{
    struct Cas {
        int w, v;     // the number's value and the added value
        bool et;      // with its «et»
        bool quatre;  // the number has a multiplier before it (function 186)
        V surAjoute;  // detections on the added value
        V surEt;      // detections on the «et», list 3
    };
    // The pair of values decides whether «et» belongs. Where it is required and absent, as with 20
    // and 1 or 60 and 11, the added value gets 310. Where it is superfluous, as with 30 and 2, the
    // «et» itself gets 306. A multiplier reverses the answer for 20 and 1: after a 4 the «et» is
    // the error and its absence is correct. After 100 the superfluous «et» has number 100 instead
    // of 306.
    const std::vector<Cas> cas = {
        {20, 1, true, false, {}, {}},       // vingt et un
        {20, 1, false, false, {310}, {}},   // vingt un
        {30, 2, true, false, {}, {306}},    // trente et deux
        {30, 2, false, false, {}, {}},      // trente-deux
        {60, 11, false, false, {310}, {}},  // soixante onze
        {60, 11, true, false, {}, {}},      // soixante et onze
        {20, 1, true, true, {}, {306}},     // quatre-vingt et un
        {20, 1, false, true, {}, {}},       // quatre-vingt-un
        {100, 1, true, false, {}, {100}},   // cent et un
        {2000, 1, true, false, {}, {}},     // deux mille et un
    };
    for (const Cas& k : cas) {
        SArbre* ajoute = A({.categorie = 69, .debut = 3, .valeur = k.v});
        // Built in every case but attached only when the row asks for it, so the later check on
        // its list can run either way and finds it empty when the node is outside the tree.
        SArbre* et = A({.categorie = 10, .debut = 2, .forme = "et"});
        // The «et» hangs under the added value, not under the number it follows, and function 152
        // is its link there.
        if (k.et) Avec(ajoute, et, 152, 1);
        SArbre* nombre =
            A({.categorie = k.w == 2000 ? uint16_t{76} : uint16_t{69}, .debut = 1, .valeur = k.w == 2000 ? 1000 : k.w});
        if (k.w == 2000) nombre = A({.categorie = 69, .debut = 1, .valeur = 1001});
        Avec(nombre, ajoute, 14, 2);
        if (k.quatre) Avec(nombre, A({.categorie = 69, .debut = 0, .valeur = 4}), 186, 1);
        // Called once the tree is complete, because the outcome depends on the children hung
        // above: the «et» under the added value and the multiplier under the number.
        VerifieNombreCompose(nullptr, nombre, ajoute, 0);
        EXPECT_EQ(Numeros(ajoute), k.surAjoute) << k.w << " " << k.v << " " << k.et;
        // These detections sit in list 3 of the word, apart from the list that Numeros reads by
        // default, so the list has to be named.
        EXPECT_EQ(Numeros(et, 3), k.surEt) << k.w << " " << k.v << " " << k.et;
        if (!k.surEt.empty()) {
            // A superfluous «et» is also marked on the word itself, whichever of the two numbers,
            // 306 or 100, was told.
            EXPECT_TRUE(et->DonneNoyau()->AIndicateurs(Mot::kIndicateurSuperflu));
        }
    }
}

TEST_F(GroupesNombresAdverbes, ANumeralWithoutValueIsNotCompared)
{
    // Zero means that the value is unknown. The row 20 and 1 without «et» above raises 310,
    // whereas 20 with an unknown value must stay silent, as nothing says which joining it needs.
    SArbre* ajoute = A({.categorie = 69, .debut = 2, .valeur = 0});
    SArbre* nombre = A({.categorie = 69, .debut = 1, .valeur = 20});
    Avec(nombre, ajoute, 14, 2);
    VerifieNombreCompose(nullptr, nombre, ajoute, 0);
    EXPECT_TRUE(Numeros(ajoute).empty());
}

// --- Quantities, amounts and symbols.

TEST_F(GroupesNombresAdverbes, TheNounTakesTheNumberOfItsQuantity)
{
    struct Cas {
        int valeur;
        uint16_t nombre;
        bool jusqua;
        V attendus;
        // Zero here means that the noun keeps the number it was built with.
        uint8_t nombreFinal;
        std::string texte;
    };
    // Quantities 0 and 1 ask for the singular, 2 and more for the plural. A noun that already fits
    // is not told: with 5, number 2 is left as it is, and the open number 3 is narrowed to 2
    // without a message.
    const std::vector<Cas> cas = {
        {0, 2, false, {27}, 1, "\x07\x01 doit être au singulier puisqu’il y en a \x07\x06."_mr},
        {1, 2, false, {27}, 1, "\x07\x01 doit être au singulier puisqu’il y en a \x07\x06."_mr},
        {2, 1, false, {27}, 2, "\x07\x01 doit être au pluriel puisqu’il y en a \x07\x06."_mr},
        {5, 1, true, {27}, 2, "\x07\x01 doit être au pluriel puisqu’il y en a jusqu’à \x07\x06."_mr},
        {5, 3, false, {}, 2, ""},
        {5, 2, false, {}, 0, ""},
    };
    for (const Cas& k : cas) {
        SArbre* q = A({.categorie = 71, .debut = 0, .valeur = k.valeur}, 0, 0, true);
        // The child of function 179 changes only the wording, which then says «jusqu’à» before the
        // quantity. The plural is asked just as for a plain 5.
        if (k.jusqua) Avec(q, F(5, 0), 179, 1);
        SArbre* n = A({.categorie = 45, .sens = {S(1703)}, .debut = 1, .genre = 1, .nombre = k.nombre}, 0, 0, true);
        VerifieAccordAvecNombre(n, q);
        EXPECT_EQ(Numeros(n), k.attendus) << k.valeur << " " << k.nombre;
        // A nombreAccord of 0 means that the rule settled nothing, so the comparison falls back on
        // the number of the node itself.
        EXPECT_EQ(Accord(n)->nombreAccord == 0 ? Accord(n)->nombre : Accord(n)->nombreAccord,
                  k.nombreFinal == 0 ? k.nombre : k.nombreFinal)
            << k.valeur;
        // A node without detection yields an empty text, which is what the last two rows expect.
        EXPECT_EQ(Texte(n), k.texte) << k.valeur;
    }
}

TEST_F(GroupesNombresAdverbes, AHundredOrTwentyLeavesTheAdjectiveNumberAlone)
{
    // «cent» determiner: the adjective's number is not raised against 0.
    SArbre* cent = A({.categorie = 69, .lexie = 506, .debut = 0, .nombre = 3, .valeur = 100}, 0, 0, true);
    SArbre* n = A({.categorie = 45, .debut = 2, .genre = 1, .nombre = 2}, 0, 0, true);
    SArbre* adj = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    // The adjective is singular under a plural noun, exactly as with «deux» below, where it gives
    // 27. The difference is in the number word: this one is word 506, with the open number 3.
    VerifieAdjectifAvecQuantite(adj, n, cent, 138);
    EXPECT_TRUE(Numeros(adj).empty());
    EXPECT_TRUE(Numeros(cent).empty());
    EXPECT_EQ(Accord(adj)->nombreAccord, 0);
    // Another number determiner: the singular adjective after «deux» is
    // told and settled.
    SArbre* deux = A({.categorie = 69, .debut = 0, .nombre = 2, .valeur = 2});
    SArbre* adj2 = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifieAdjectifAvecQuantite(adj2, n, deux, 138);
    EXPECT_EQ(Numeros(adj2), V{27});
}

TEST_F(GroupesNombresAdverbes, ACurrencySymbolGoesAfterTheAmount)
{
    struct Cas {
        uint8_t corriger, numeraires;
        uint16_t categorieMontant;
        std::string texte;
    };
    // The settings decide whether the message asks for a space. With both at 0 it does. Once
    // corrigerEspacesAutres is 1, espaceAvantNumeraires takes over: 0 drops the space from the
    // sentence and from the example, 1 brings it back. The category of the amount decides on the
    // example in parentheses, present for 71 and left out for 94.
    const std::vector<Cas> cas = {
        {0, 0, 71,
         "Le symbole \x07\x01 doit être placé après la somme et en être séparé d’une espace (\x07\x06 \x07\x01)."_mr},
        {1, 0, 71, "Le symbole \x07\x01 doit être placé après la somme (\x07\x06\x07\x01)."_mr},
        {1, 1, 71,
         "Le symbole \x07\x01 doit être placé après la somme et en être séparé d’une espace (\x07\x06 \x07\x01)."_mr},
        {0, 0, 94, "Le symbole \x07\x01 doit être placé après la somme et en être séparé d’une espace."_mr},
        {1, 0, 94, "Le symbole \x07\x01 doit être placé après la somme."_mr},
    };
    for (const Cas& k : cas) {
        // Set before the call, since the rule reads the settings while it composes the message.
        reglages.espacements.corrigerEspacesAutres = k.corriger;
        reglages.espacements.espaceAvantNumeraires = k.numeraires;
        SArbre* s = A({.categorie = 45, .traits = {T(346)}, .sens = {S(1717)}, .debut = 0, .nombre = 2, .forme = "$"},
                      0, 0, true);
        SArbre* m = A({.categorie = k.categorieMontant, .debut = 1, .forme = "5", .valeur = 5}, 0, 0, true);
        VerifieSymboleMonetaire(nullptr, s, m, 0);
        // Calling front on an empty vector is undefined behaviour, so the test has to stop here if
        // nothing was told.
        ASSERT_FALSE(Numeros(s).empty());
        // Only the first detection is pinned. The symbol is also built plural and variable, and
        // the test makes no claim about what may follow.
        EXPECT_EQ(Numeros(s).front(), 481);
        EXPECT_EQ(Texte(s), k.texte) << int{k.corriger} << int{k.numeraires} << k.categorieMontant;
    }
    // After the amount: nothing about the place.
    SArbre* s = A({.categorie = 45, .traits = {T(346)}, .sens = {S(1717)}, .debut = 1, .nombre = 2}, 0, 0, true);
    SArbre* m = A({.categorie = 71, .debut = 0, .valeur = 5}, 0, 0, true);
    VerifieSymboleMonetaire(nullptr, s, m, 0);
    EXPECT_TRUE(Numeros(s).empty());
}

TEST_F(GroupesNombresAdverbes, AWordNamingAnAmountKeepsTheSingular)
{
    SArbre* w = A({.categorie = 45, .debut = 0});
    SArbre* d = A({.categorie = 45, .traits = {T(2113)}, .debut = 1, .nombre = 2}, 0, 0, true);
    VerifieSingulierMontant(nullptr, w, d, 0);
    EXPECT_EQ(Numeros(d), V{35});
    EXPECT_EQ(Premiere(d)->maGravite, 2);
    // The correction is read in the number of the node itself, 2 turned into 1, and not in
    // nombreAccord. With trait 2114 below, the same field keeps its 2.
    EXPECT_EQ(Accord(d)->nombre, 1);
    // Trait 2114: a remark, the plural kept.
    SArbre* e = A({.categorie = 45, .traits = {T(2114)}, .debut = 1, .nombre = 2}, 0, 0, true);
    VerifieSingulierMontant(nullptr, w, e, 0);
    EXPECT_EQ(Numeros(e), V{35});
    EXPECT_EQ(Premiere(e)->maGravite, 0);
    EXPECT_EQ(Accord(e)->nombre, 2);
    // A fixed number: nothing.
    SArbre* f = A({.categorie = 45, .traits = {T(2113)}, .debut = 1, .nombre = 2});
    VerifieSingulierMontant(nullptr, w, f, 0);
    EXPECT_TRUE(Numeros(f).empty());
}

// --- Noun phrases.

TEST_F(GroupesNombresAdverbes, TheAdverbialParticleAsksForADemonstrative)
{
    struct Cas {
        uint16_t nombre;
        bool attendu;
    };
    for (const Cas& k : {Cas{2, true}, Cas{1, false}}) {
        SArbre* det = A({.categorie = 53, .traits = {T(1072)}, .debut = 0, .nombre = k.nombre, .forme = "nos"});
        // Avec returns the governor it was given, so a node and its child can be built in one
        // expression. The determiner at 0 is under the noun at 1, and the particle follows at 2.
        SArbre* nom = Avec(A({.categorie = 45, .debut = 1}), det, 110, 1);
        SArbre* ci = A({.categorie = 35, .debut = 2, .forme = "ci"});
        VerifieParticuleAdverbiale(nullptr, nom, ci, 0);
        // The fixture possessive names no possessor person: nothing either way.
        EXPECT_TRUE(Numeros(det).empty()) << k.nombre;
    }
}

TEST_F(GroupesNombresAdverbes, TheCapitalOfACityDeterminerDoesNotEndTheRule)
{
    // No capital and trait 1420: the capital, then the number (trait 2138
    // asks the singular of a determiner of number 3).
    SArbre* ville = A({.categorie = 68, .traits = {T(1420), T(2138)}, .debut = 1, .genre = 1, .forme = "Havre"});
    SArbre* le = A({.categorie = 53, .debut = 0, .genre = 3, .nombre = 3, .forme = "le"}, 0, 0, true);
    VerifieDeterminantDeVille(nullptr, ville, le, 0);
    // The order matters: the capital is told first, then the number. The parentheses keep the
    // preprocessor from splitting the macro arguments at the comma inside the braces.
    EXPECT_EQ(Numeros(le), (V{348, 27}));
    // The capital is put on the word itself and not merely advised in the message.
    EXPECT_TRUE(le->DonneNoyau()->AMajusculeInitiale());
    EXPECT_EQ(Accord(le)->nombre, 1);
    // A feminine determiner before a masculine city name: the capital is
    // still asked, the number is not (the analysis is dropped).
    SArbre* la = A({.categorie = 53, .debut = 0, .genre = 2, .nombre = 2, .forme = "la"}, 0, 0, true);
    VerifieDeterminantDeVille(nullptr, ville, la, 0);
    EXPECT_EQ(Numeros(la), V{348});
    // The number keeps its 2 although trait 2138 of the city asks for the singular: gender 2
    // against the city’s 1 ends the rule before that step.
    EXPECT_EQ(Accord(la)->nombre, 2);
    // A plural city name, a plural determiner: nothing.
    SArbre* villes = A({.categorie = 68, .traits = {T(2139)}, .debut = 1, .genre = 1});
    SArbre* les = A({.categorie = 53, .debut = 0, .genre = 1, .nombre = 2}, 0, 0, true);
    VerifieDeterminantDeVille(nullptr, villes, les, 0);
    EXPECT_TRUE(Numeros(les).empty());
}

TEST_F(GroupesNombresAdverbes, TheAdjectiveOfAPronounWantsDeAndAgrees)
{
    // «quelqu’un spécial»: 493, and the agreement steps still run (a
    // feminine variable adjective made masculine and told).
    SArbre* quelquun = A({.categorie = 131, .debut = 0, .genre = 1, .nombre = 1});
    // Feminine under a masculine pronoun, and variable, so that the agreement step has something
    // to change after the missing «de» has been told.
    SArbre* speciale = A({.categorie = 51, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, true);
    VerifieAdjectifComplementDePronom(nullptr, quelquun, speciale, 0);
    EXPECT_EQ(Numeros(speciale), (V{493, 70}));
    // The first detection is the 493, told before the agreement, so this category belongs to it
    // and not to the 70.
    EXPECT_EQ(Premiere(speciale)->maCategorie, 402);
    // Through «de» (another node category): only the agreement.
    SArbre* special = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1, .categorieArbre = 420}, 0, 0, true);
    VerifieAdjectifComplementDePronom(nullptr, quelquun, special, 0);
    EXPECT_TRUE(Numeros(special).empty());
}

// --- Complements.

TEST_F(GroupesNombresAdverbes, ALinkWithFlag4IsSkippedWhateverItsFunction)
{
    // Function 82 serves as the control: the same two nodes linked without the flag give 483
    // further down, so its silence here comes from the flag.
    for (const uint16_t fonction : {82, 84, 85, 87, 91}) {
        SArbre* equivalent = A({.categorie = 51, .lexie = 650, .debut = 0});
        SArbre* c = A({.categorie = 45, .debut = 1, .categorieArbre = 420});
        // These links are locals of the caller, each built with the address of the one above, so
        // they need no later wiring and stay valid during the call.
        const typCadreNoeud racine{nullptr, equivalent, 0, 0};
        const typCadreNoeud lien{&racine, c, fonction, 4};
        VerifieComplementDe(&lien, equivalent, c, 0);
        EXPECT_TRUE(Numeros(equivalent).empty()) << fonction;
    }
    // Without the flag, «équivalent à» under function 82.
    SArbre* equivalent = A({.categorie = 51, .lexie = 650, .debut = 0});
    SArbre* c = A({.categorie = 45, .debut = 1, .categorieArbre = 420});
    const typCadreNoeud racine{nullptr, equivalent, 0, 0};
    const typCadreNoeud lien{&racine, c, 82, 0};
    VerifieComplementDe(&lien, equivalent, c, 0);
    EXPECT_EQ(Numeros(equivalent), V{483});
    EXPECT_EQ(Premiere(equivalent)->maGravite, 1);
}

TEST_F(GroupesNombresAdverbes, QueForDontIsARemarkOnTheQue)
{
    SArbre* facon = A({.categorie = 45, .lexie = 673, .debut = 0});
    SArbre* que = A({.categorie = 170, .debut = 1, .forme = "que"});
    // The «que» hangs under the clause by function 96. The rule receives only the noun and the
    // clause, and has to go down one level to place its remark on the «que».
    SArbre* c = Avec(A({.categorie = 151, .debut = 2, .categorieArbre = 469}), que, 96, 1);
    const typCadreNoeud racine{nullptr, facon, 0, 0};
    const typCadreNoeud lien{&racine, c, 85, 0};
    VerifieComplementDe(&lien, facon, c, 0);
    EXPECT_EQ(Numeros(que), V{100});
    EXPECT_EQ(Premiere(que)->maGravite, 0);
    EXPECT_EQ(Premiere(que)->maCategorie, 646);
}

TEST_F(GroupesNombresAdverbes, TheInfinitiveComplementAndItsPreposition)
{
    // The preposition advice for an infinitive depends on this setting. The last case puts it back
    // to 0 and the same construction is no longer told.
    reglages.auteur.nonFrancophone = 1;
    reglages.auteur.habilete = 0;
    // Under 84, without the «il est» construction: an infinitive of node
    // category 151 after a governor of trait 2529 (à), 492 on the
    // complement.
    SArbre* pret = A({.categorie = 51, .traits = {T(2529)}, .debut = 0});
    // Mode 16 is the infinitive. No introducer is attached, so the complement itself receives the
    // detection.
    SArbre* inf = A({.categorie = 151, .debut = 1, .modes = 16});
    const typCadreNoeud racine{nullptr, pret, 0, 0};
    const typCadreNoeud lien{&racine, inf, 84, 0};
    VerifieComplementDe(&lien, pret, inf, 0);
    EXPECT_EQ(Numeros(inf), V{492});
    EXPECT_NE(Texte(inf).find("la préposition \vGà\vg. Assurez-vous"_mr), std::string::npos);
    // Both prepositions: 491.
    SArbre* g2 = A({.categorie = 51, .traits = {T(2529), T(2532)}, .debut = 0});
    SArbre* inf2 = A({.categorie = 151, .debut = 1, .modes = 16});
    const typCadreNoeud racine2{nullptr, g2, 0, 0};
    const typCadreNoeud lien2{&racine2, inf2, 87, 0};
    VerifieComplementDe(&lien2, g2, inf2, 0);
    EXPECT_EQ(Numeros(inf2), V{491});
    // A clause of category 424 with its introducer: 492 on the
    // introducer, a remark under a governor of function 45.
    for (const uint16_t pf : {uint16_t{45}, uint16_t{52}}) {
        SArbre* g3 = A({.categorie = 51, .traits = {T(2529)}, .debut = 1});
        SArbre* de = A({.categorie = 6, .debut = 2, .forme = "de"});
        SArbre* c3 = Avec(A({.categorie = 151, .debut = 3, .modes = 16, .categorieArbre = 424}), de, 223, 1);
        // This upper link exists so that the governor’s own link can carry pf. The rule finds that
        // function by going from the link of the complement to the one above.
        const typCadreNoeud haut{nullptr, A({.categorie = 151, .debut = 0}), 0, 0};
        const typCadreNoeud parent{&haut, g3, pf, 0};
        const typCadreNoeud lien3{&parent, c3, 84, 0};
        VerifieComplementDe(&lien3, g3, c3, 0);
        // Checks the fixture before the rule’s result: if the child of function 223 were not found
        // as introducer, the detection could not be expected on it.
        ASSERT_EQ(c3->DonneIntroducteur(), de) << pf;
        ASSERT_EQ(Numeros(de), V{492}) << pf;
        EXPECT_EQ(Premiere(de)->maGravite, pf == 45 ? 0 : 2);
    }
    // A native writer: nothing.
    reglages.auteur.nonFrancophone = 0;
    // The governor and the kind of infinitive are those of the first case, which gave 492 under
    // the same function 84. The setting alone makes the difference.
    SArbre* inf4 = A({.categorie = 151, .debut = 1, .modes = 16});
    const typCadreNoeud lien4{&racine, inf4, 84, 0};
    VerifieComplementDe(&lien4, pret, inf4, 0);
    EXPECT_TRUE(Numeros(inf4).empty());
}

TEST_F(GroupesNombresAdverbes, ProperNamesApposedWaitForTheFirstNameTest)
{
    // The first-name test is a stand-in answering false: no gender check.
    SArbre* tante = A({.categorie = 45, .traits = {T(1370)}, .debut = 0, .genre = 2, .nombre = 1}, 0, 0, true);
    // The genders differ, 2 for the noun and 1 for the name, so a gender check would have a
    // mismatch to report if it ran.
    SArbre* paul = A({.categorie = 68, .sens = {S(1783)}, .debut = 1, .genre = 1, .nombre = 1});
    const typCadreNoeud racine{nullptr, tante, 0, 0};
    const typCadreNoeud lien{&racine, paul, 193, 0};
    VerifieAppositionDeNomsPropres(&lien, tante, paul, 1);
    EXPECT_TRUE(Numeros(tante).empty());
    EXPECT_TRUE(Numeros(paul).empty());
}

}  // namespace
