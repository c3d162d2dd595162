// The node tests of the second set on fixture nodes: categories and classes,
// coordinations (kind, conjunct count, the shared head), the children under
// given functions and the child-set tests, the members that fill an out
// flag, and the conjunct test of a coordination's number they take over.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

// Known lexemes of the fixtures: index -> 30000 + index.
constexpr uint16_t kLexies[] = {89,  110, 140, 166, 185, 189, 209, 226, 249, 268, 286,
                                301, 348, 463, 475, 628, 837, 882, 926, 944, 1041};
// Shifts an index out of the range of small literals: L(89) is 30089. The plain 7 that leaves use
// by default therefore equals none of the known lexemes, whose smallest value is 30089.
constexpr int32_t L(uint16_t indice)
{
    return 30000 + indice;
}
// Builds the table handed to the base fixture from kLexies through L, so the numbers a test gives
// its leaves and those registered here come from one formula. A lexeme used through L in a test
// also needs its index in kLexies.
std::map<int, uint32_t> LexiesConnues()
{
    std::map<int, uint32_t> t;
    for (uint16_t i : kLexies) t[i] = static_cast<uint32_t>(L(i));
    return t;
}

// The first category of a class.
uint16_t MembreDeClasse(int classe)
{
    // The scan goes upward and stops at the first hit, so tests get a real member of the class
    // without fixing its code here.
    for (uint16_t c = 0; c < kNbCategoriesClassees; ++c)
        if (EstCategorieDeClasse(c, classe)) return c;
    // ADD_FAILURE records the failure without leaving the function, which FAIL could not do in a
    // function returning a value. The caller goes on with category 0, but its test is already
    // marked as failed.
    ADD_FAILURE() << "class " << classe << " has no member";
    return 0;
}

// Fixture that builds one-token leaves, attaches children and joins conjuncts. Nodes are allocated
// in the pool `tas` and are not deleted by the tests, so a node may be attached or dropped freely
// while the fixture lives.
class SecondJeu : public LecturesEssai {
protected:
    SecondJeu() : LecturesEssai(LexiesConnues()) {}

    // A leaf over [debut, debut + 1) of node category `categorie` whose head
    // word has the word category, lexeme and masks given.
    struct Feuille {
        // The tests fill this aggregate by position, so the order of the fields is part of its
        // use. Feuille{400, 7, 0, 0, 0, 0, 127} is node category 400, lexeme 7, empty masks, start
        // 0, word category 127; swapping two fields would silently change such rows.
        uint16_t categorie;
        // 7 stands for "some other lexeme": L gives no value below 30000.
        int32_t lexie = 7;
        // Number 1 serves as singular and 2 as plural, gender 2 as feminine; 3 in either is the
        // double value that several tests must refuse. Modes use 1 for the indicative, 2 for the
        // subjunctive and 16 for the infinitive.
        uint16_t nombre = 0, genre = 0, modes = 0;
        int debut = 0;
        uint16_t categorieMot = 0;  // 0: the node category
        const char* forme = "mot";
        // Numeric value of the word, signed because some rows check negative values.
        int64_t valeur = 0;
    };
    // Builds the word first, then the node over it, then sets the node category. The two
    // categories can differ, which the tests need to tell a check on the node from a check on its
    // head word.
    SArbre* Noeud(const Feuille& f)
    {
        // Since 0 means "same as the node", a word category of 0 cannot be asked for when the node
        // category is something else.
        MotMasques* m = Masques(f.categorieMot != 0 ? f.categorieMot : f.categorie, {}, f.lexie, f.forme);
        m->MetsDebut(f.debut);
        // One token per leaf. Callers place neighbours by hand from this: a left child at 0 goes
        // with a head at 1, and a right child with 2.
        m->MetsFin(f.debut + 1);
        m->nombre = f.nombre;
        m->genre = f.genre;
        m->modes = f.modes;
        m->valeur = f.valeur;
        auto* n = new (&tas) SArbre(m, &tas);
        // Set after construction so that the node keeps the category asked for, whatever its head
        // word carries: 400 over a word of 127, for instance.
        n->MetsCategorie(f.categorie);
        return n;
    }
    // Short form for rows where only category, lexeme and position matter: the word takes the
    // node's category, and number, gender, modes and value stay 0.
    SArbre* Noeud(uint16_t categorie, int32_t lexie = 7, int debut = 0)
    {
        return Noeud(Feuille{categorie, lexie, 0, 0, 0, debut});
    }
    // A child left of the head (sorte 1) or right of it (2), put first among
    // the children: a node's right children are given before its left ones.
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte = 1)
    {
        // The qualified name is needed because this member hides the shared helper of the same
        // name. The parent comes back, so calls nest: the innermost child is attached first and
        // the outermost ends up at the head of the list.
        return noeuds_essai::Avec(tas, noeud, fils, fonction, sorte);
    }
    // Two conjuncts joined by a coordinator of the category given, which
    // gives the coordination its kind (184: 1, 157: 4, 164: 8).
    Coordonnant* Coordination(SArbre* a, SArbre* b, uint16_t coordonnant = 167)
    {
        // The coordinator starts where the first conjunct ends. With a leaf at 0 it takes token 1,
        // which is why second conjuncts are usually given start 2. Going through Construit is what
        // makes the kind depend on the coordinator's category.
        Coordonnant* premier = Coordonnant::Construit(a, Noeud(coordonnant, 7, a->DonneFin()), nullptr, &tas);
        // The second step wraps the one-conjunct coordination and adds `b` as a right-hand
        // conjunct; the result is the outer object, not `premier`.
        return new (&tas)
            Coordonnant(premier, b, Coordonnant::kFonctionConjoint, 2, false, false, false, false, 2, &tas);
    }
};

// Compares each predicate with a plain list or range over all 1024 codes, so a code wrongly added
// is caught as well as one wrongly left out.
TEST_F(SecondJeu, CategoryTestsOverEveryCode)
{
    // The lists must hold no duplicates: membership is tested as a count equal to 1, and a code
    // entered twice would count 2 and read as absent.
    const std::vector<uint16_t> tetes = {4,  7,  8,  10, 12, 13, 14,  15,  16,  17,  35,  36,  37, 43,
                                         45, 51, 52, 65, 66, 68, 151, 152, 153, 174, 175, 205, 208};
    const std::vector<uint16_t> symboles = {190, 191, 192, 193, 195, 197, 204};
    SArbre* n = Noeud(45);
    for (uint16_t c = 0; c < 1024; ++c) {
        SCOPED_TRACE(c);
        // One node is recoded on each pass rather than rebuilt. The first two predicates read the
        // category from it, while the last two take the code itself.
        n->MetsCategorie(c);
        // The test reads the 10-bit category: 1023 passes.
        EXPECT_EQ(EstCategorieArbreHors571Et572(n), c != 571 && c != 572);
        EXPECT_EQ(EstCategorieArbre529a572Ou134(n), (c >= 529 && c <= 572) || c == 134);
        EXPECT_EQ(EstCategorieTete(c), std::count(tetes.begin(), tetes.end(), c) == 1);
        EXPECT_EQ(EstCategorieSymbole(c), std::count(symboles.begin(), symboles.end(), c) == 1);
    }
    // Null has to be refused even by the exclusion test, which accepts nearly every code: no node
    // is not the same as a node outside 571 and 572.
    EXPECT_FALSE(EstCategorieArbreHors571Et572(nullptr));
    EXPECT_FALSE(EstCategorieArbre529a572Ou134(nullptr));
}

TEST_F(SecondJeu, CategoryMarksFunctionsAndWrittenForms)
{
    SArbre* marque11 = Noeud(Feuille{400, 7, 0, 0, 0, 0, 127});
    // 0x800 is bit 11. The marks must be set before the table below, because its rows call the
    // predicates while it is being built.
    marque11->MetsMarques(0x800);
    // Same node category and same mark as `marque11`, but the word category is 400 instead of 127,
    // so the two differ only in being interrogative or not.
    SArbre* nom11 = Noeud(400);
    nom11->MetsMarques(0x800);
    struct Cas {
        const char* quoi;
        bool obtenu, attendu;
    };
    // Each row stores a result already computed. The last one joins two calls with "or", so
    // expecting false requires both to refuse null.
    const Cas cas[] = {
        {"bit 11 clear", EstMarque11EtFonctionSujetInterrogatif(Noeud(Feuille{400, 7, 0, 0, 0, 0, 127}), 5), false},
        {"bit 11, not the subject", EstMarque11EtFonctionSujetInterrogatif(nom11, 5), true},
        {"bit 11, an interrogative subject", EstMarque11EtFonctionSujetInterrogatif(marque11, 270), true},
        {"bit 11, another subject", EstMarque11EtFonctionSujetInterrogatif(nom11, 270), false},
        {"469 in function 129", EstCategorieArbre469Ou464EnFonction129OuMarque23(Noeud(469), 129), true},
        {"464 in another function", EstCategorieArbre469Ou464EnFonction129OuMarque23(Noeud(464), 128), false},
        {"another category in function 129", EstCategorieArbre469Ou464EnFonction129OuMarque23(Noeud(465), 129), false},
        {"a dash", EstTiretOuSymboleTiret(Noeud(188)), true},
        {"a symbol written -", EstTiretOuSymboleTiret(Noeud(Feuille{197, 7, 0, 0, 0, 0, 0, "-"})), true},
        {"a symbol written +", EstTiretOuSymboleTiret(Noeud(Feuille{197, 7, 0, 0, 0, 0, 0, "+"})), false},
        {"the symbol test leaves the dash out", EstSymboleTiret(Noeud(188)), false},
        {"a relative pronoun in 370", EstCategorieArbre370PronomRelatif145(Noeud(Feuille{370, 7, 0, 0, 0, 0, 145})),
         true},
        {"another pronoun in 370", EstCategorieArbre370PronomRelatif145(Noeud(Feuille{370, 7, 0, 0, 0, 0, 148})),
         false},
        {"no node", EstTiretOuSymboleTiret(nullptr) || EstMarque11EtFonctionSujetInterrogatif(nullptr, 5), false},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.quoi;
    SArbre* marque23 = Noeud(464);
    // 0x800000 is bit 23. Category 464 in function 128 was refused in the table above; the mark
    // alone turns the answer to true.
    marque23->MetsMarques(0x800000);
    EXPECT_TRUE(EstCategorieArbre469Ou464EnFonction129OuMarque23(marque23, 128));
}

TEST_F(SecondJeu, ClassTestsAndTheCoordinationsNumberAreOneFunction)
{
    // The coordination's conjunct test is the member: one function.
    EXPECT_EQ(&EstClasse583ValeurAuPlus1OuLexie348Singulier, &EstCoordonneSingulier);
    // The class 583 rows carry number 2, so they cannot pass as singulars: the value decides, with
    // 1 as the highest accepted and negatives allowed.
    const uint16_t c583 = MembreDeClasse(583);
    struct Cas {
        const char* quoi;
        Feuille feuille;
        bool attendu;
    };
    const Cas cas[] = {
        {"class 583 of value 1", {c583, 7, 2, 0, 0, 0, 0, "mot", 1}, true},
        {"class 583 of value 0", {c583, 7, 2, 0, 0, 0, 0, "mot", 0}, true},
        {"class 583 of a negative value", {c583, 7, 2, 0, 0, 0, 0, "mot", -4}, true},
        {"class 583 of value 2", {c583, 7, 2, 0, 0, 0, 0, "mot", 2}, false},
        {"lexeme 348 in the singular", {45, L(348), 1}, true},
        {"lexeme 348 of number 3", {45, L(348), 3}, false},
        {"another lexeme in the singular", {45, 7, 1}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The table holds leaf descriptions rather than nodes, and the node is built here, under
        // the trace that names the row.
        EXPECT_EQ(EstClasse583ValeurAuPlus1OuLexie348Singulier(Noeud(c.feuille)), c.attendu);
    }
    EXPECT_FALSE(EstClasse583ValeurAuPlus1OuLexie348Singulier(nullptr));

    // A gender of 3 fails before any class is read.
    const uint16_t c613 = MembreDeClasse(613);
    EXPECT_TRUE(GenreNonDoubleEtClasse613(Noeud(Feuille{c613, 7, 0, 1})));
    EXPECT_FALSE(GenreNonDoubleEtClasse613(Noeud(Feuille{c613, 7, 0, 3})));
    // The head word's category stands in for the node's.
    EXPECT_TRUE(GenreNonDoubleEtClasse613(Noeud(Feuille{1000, 7, 0, 2, 0, 0, c613})));
    EXPECT_FALSE(GenreNonDoubleEtClasse613(Noeud(Feuille{1000, 7, 0, 2, 0, 0, 1})));

    // Values from 1 to 31; else lexeme 89 on a coordination.
    for (int64_t v : {1, 15, 31})
        EXPECT_TRUE(EstValeur1a31OuLexie89Coordonne(Noeud(Feuille{71, 7, 0, 0, 0, 0, 0, "", v})));
    for (int64_t v : {0, 32, -1})
        EXPECT_FALSE(EstValeur1a31OuLexie89Coordonne(Noeud(Feuille{71, 7, 0, 0, 0, 0, 0, "", v})));
    // The leaf's value is 0, outside 1 to 31, so the lexeme is all that could make it pass, and
    // alone it is not enough. The next check puts the same lexeme on both conjuncts.
    EXPECT_FALSE(EstValeur1a31OuLexie89Coordonne(Noeud(45, L(89))));
    EXPECT_TRUE(EstValeur1a31OuLexie89Coordonne(Coordination(Noeud(45, L(89)), Noeud(45, L(89), 2))));
}

TEST_F(SecondJeu, CoordinationKindAndConjunctCount)
{
    // Whatever its children, a plain node is no coordination of two.
    SArbre* simple = Noeud(45);
    EXPECT_FALSE(EstCoordinationDeSorte1ADeuxCoordonnes(simple));
    // The second pass is the telling one: the node then has exactly two children, and a test that
    // merely counted children would take it for a coordination of two.
    for (int i = 0; i < 3; ++i) {
        Avec(simple, Noeud(45, 7, 1 + i), 2, 2);
        EXPECT_FALSE(EstCoordinationDeSorte1ADeuxCoordonnes(simple)) << i + 1 << " children";
    }
    EXPECT_FALSE(EstCoordinationDeSorte1ADeuxCoordonnes(nullptr));
    // The two coordinations have the same conjuncts; 184 gives kind 1 and 157 gives kind 4, so the
    // kind alone separates the answers.
    EXPECT_TRUE(EstCoordinationDeSorte1ADeuxCoordonnes(Coordination(Noeud(45), Noeud(45, 7, 2), 184)));
    EXPECT_FALSE(EstCoordinationDeSorte1ADeuxCoordonnes(Coordination(Noeud(45), Noeud(45, 7, 2), 157)));

    // Infinitives joined by a coordinator of kind 4, of at least n conjuncts.
    const Feuille infinitif{151, 7, 0, 0, 16};
    Feuille second = infinitif;
    // Token 0 is the first infinitive and token 1 the coordinator, so the copy moves to 2.
    second.debut = 2;
    Coordonnant* infinitifs = Coordination(Noeud(infinitif), Noeud(second), 157);
    // The size is a minimum: two conjuncts satisfy 2 but not 3. The two checks after these use the
    // wrong kind (164 gives 8) and a lone infinitive, which fails even with a minimum of 0.
    EXPECT_TRUE(EstInfinitifCoordonneDeSorte4ATaille(infinitifs, 2));
    EXPECT_FALSE(EstInfinitifCoordonneDeSorte4ATaille(infinitifs, 3));
    EXPECT_FALSE(EstInfinitifCoordonneDeSorte4ATaille(Coordination(Noeud(infinitif), Noeud(second), 164), 2));
    EXPECT_FALSE(EstInfinitifCoordonneDeSorte4ATaille(Noeud(infinitif), 0));

    // Lexeme 882 alone; a coordination answers through its conjuncts only
    // while its shared head is the first one (index 0): a coordination no
    // walk has focused (index -1) does not.
    EXPECT_TRUE(CoordinationDeLexie882_883(Noeud(45, L(882))));
    EXPECT_FALSE(CoordinationDeLexie882_883(Noeud(45, L(837))));
    Coordonnant* c837 = Coordination(Noeud(45, 7), Noeud(45, L(837), 2));
    // An ASSERT, because the next expectation is about an unfocused coordination; with another
    // index its result would prove nothing about that case.
    ASSERT_EQ(c837->DonneIndiceCoordonne(), -1);
    EXPECT_FALSE(CoordinationDeLexie882_883(c837));
    EXPECT_FALSE(CoordinationDeLexie882_883(nullptr));
}

TEST_F(SecondJeu, CoordinatedDeterminersAndQuantifiedConjuncts)
{
    const uint16_t c583 = MembreDeClasse(583);
    // A determiner of class 583 that is a coordination of kind 4 or 8.
    Coordonnant* determinants = Coordination(Noeud(c583), Noeud(c583, 7, 2), 164);
    // The class is looked up on the coordination itself, so its own category must be set to a
    // member of 583; having conjuncts of that class is not relied on.
    determinants->MetsCategorie(c583);
    EXPECT_TRUE(DeterminantDeClasse583OuCoordinationSorte4Ou8(Avec(Noeud(45, 7, 4), determinants, 110)));
    // Same class, same function 110, but coordinator 184 gives kind 1: being in the class does not
    // save a coordination of the wrong kind.
    Coordonnant* determinants1 = Coordination(Noeud(c583), Noeud(c583, 7, 2), 184);
    determinants1->MetsCategorie(c583);
    EXPECT_FALSE(DeterminantDeClasse583OuCoordinationSorte4Ou8(Avec(Noeud(45, 7, 4), determinants1, 110)));
    // The node itself a coordination of kind 4: 369 false, 467 true, else
    // every conjunct has a child of function 184 or a cardinal determiner.
    Coordonnant* c = Coordination(Noeud(45), Noeud(45, 7, 2), 157);
    // One coordination is recoded three times. With 369 and 467 the category settles the answer;
    // with 45 the conjuncts are examined, and these have no children, hence false.
    c->MetsCategorie(369);
    EXPECT_FALSE(DeterminantDeClasse583OuCoordinationSorte4Ou8(c));
    c->MetsCategorie(467);
    EXPECT_TRUE(DeterminantDeClasse583OuCoordinationSorte4Ou8(c));
    c->MetsCategorie(45);
    EXPECT_FALSE(DeterminantDeClasse583OuCoordinationSorte4Ou8(c));
    // Category is left alone here, and each conjunct has its own child of function 184, so the
    // rule on conjuncts is met by both.
    Coordonnant* quantifies =
        Coordination(Avec(Noeud(45, 7, 1), Noeud(71), 184), Avec(Noeud(45, 7, 3), Noeud(71, 7, 2), 184), 157);
    EXPECT_TRUE(DeterminantDeClasse583OuCoordinationSorte4Ou8(quantifies));
    // 467 was enough for the coordination above, but not for a plain node.
    EXPECT_FALSE(DeterminantDeClasse583OuCoordinationSorte4Ou8(Noeud(467)));
}

TEST_F(SecondJeu, MarkedVerbs)
{
    // Makes a verb through word category 151 while the node category varies, so rows can change
    // the tree category without losing the verb.
    auto verbe = [&](uint16_t categorie, uint16_t modes, uint64_t marques) {
        SArbre* v = Noeud(Feuille{categorie, 7, 0, 0, modes, 0, 151});
        v->MetsMarques(marques);
        return v;
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool marque, infinitif, global;
    };
    // Bit 14 (0x4000) is enough by itself, while bit 11 (0x800) also needs a left child bearing
    // it. Category 428 keeps the first answer true but turns the other two false; 376 helps a
    // verb, not a noun.
    const Cas cas[] = {
        {"an infinitive with bit 14", verbe(400, 16, 0x4000), true, true, true},
        {"an infinitive of category 428", verbe(428, 16, 0x4000), true, false, false},
        {"bit 11 without a marked left child", verbe(400, 16, 0x800), false, false, false},
        {"bit 11 with a marked left child",
         [&] {
             // The lambda is called on the spot: a table row needs an expression, and the child
             // has to be marked before it is attached.
             SArbre* fils = Noeud(45);
             fils->MetsMarques(0x800);
             return Avec(verbe(400, 16, 0x800), fils, 74);
         }(),
         true, true, true},
        {"an unmarked verb of category 376", verbe(376, 1, 0), false, false, true},
        {"an unmarked verb of category 375", verbe(375, 1, 0), false, false, false},
        {"category 41 needs no verb", Noeud(41), false, false, true},
        {"a noun of category 376", Noeud(376), false, false, false},
        {"no node", nullptr, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(VerbeAvecFilsMarque11(c.noeud), c.marque);
        EXPECT_EQ(EstInfinitifVerbalAvecFilsMarque11(c.noeud), c.infinitif);
        EXPECT_EQ(EstVerbeMarqueOuCategorieArbre41_376(c.noeud), c.global);
    }
    // Two conjuncts over node category 334 whose first is a marked infinitive.
    Feuille second{400, 7, 0, 0, 16, 2, 151};
    Coordonnant* deux = Coordination(verbe(400, 16, 0x4000), Noeud(second), 157);
    // The category to change is that of the node returned by DonneNoeudDesFils, not the one set by
    // calling MetsCategorie on the coordination.
    deux->DonneNoeudDesFils()->MetsCategorie(334);
    EXPECT_TRUE(CoordinationDeDeuxVerbesMarques(deux));
    deux->DonneNoeudDesFils()->MetsCategorie(335);
    EXPECT_FALSE(CoordinationDeDeuxVerbesMarques(deux));
    Coordonnant* nonMarques = Coordination(verbe(400, 16, 0), Noeud(second), 157);
    // Category 334 is set again so that the missing mark is the sole reason for the refusal.
    nonMarques->DonneNoeudDesFils()->MetsCategorie(334);
    EXPECT_FALSE(CoordinationDeDeuxVerbesMarques(nonMarques));
}

TEST_F(SecondJeu, CompleteNominalGroups)
{
    const uint16_t c637 = MembreDeClasse(637);
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // In most rows the node category is 347, which is not sufficient: the bare 121 fails until it
    // has a right child of function 91, and 159 fails until 160 is there too. Where both sides
    // have children, the right one is nested innermost so that it is attached first.
    const Cas cas[] = {
        {"another category", Noeud(Feuille{500, 7, 0, 0, 0, 0, 68}), false},
        {"a proper noun", Noeud(Feuille{347, 7, 0, 0, 0, 0, 68}), true},
        {"a noun of class 637", Noeud(Feuille{c637, 7, 0, 0, 0, 0, 69}), true},
        {"a bare noun", Noeud(Feuille{433, 7, 0, 0, 0, 0, 45}), false},
        {"a pronoun of 131 to 134", Noeud(Feuille{347, 7, 0, 0, 0, 0, 133}), true},
        {"121 with a right child of function 91", Avec(Noeud(Feuille{347, 7, 0, 0, 0, 0, 121}), Noeud(45, 7, 1), 91, 2),
         true},
        {"121 without", Noeud(Feuille{347, 7, 0, 0, 0, 0, 121}), false},
        {"a relative subject", Avec(Noeud(Feuille{347, 7, 0, 0, 0, 1, 45}), Noeud(130), 270), true},
        {"159 and 160", Avec(Avec(Noeud(Feuille{347, 7, 0, 0, 0, 1, 45}), Noeud(45, 7, 2), 160, 2), Noeud(45), 159),
         true},
        {"159 alone", Avec(Noeud(Feuille{347, 7, 0, 0, 0, 1, 45}), Noeud(45), 159), false},
        {"no node", nullptr, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EstCategorieArbre347_433OuClasse637Complete(c.noeud), c.attendu) << c.quoi;
}

TEST_F(SecondJeu, GroupsIntroducedBy227)
{
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        uint16_t code;
        bool attendu;
    };
    // The code matters for 403, which is refused with 2291 and accepted with 7, whereas 405 passes
    // with 2291. For 407 the head decides: an adjective (51) fails unless its lexeme is 944.
    const Cas cas[] = {
        {"405 without children", Noeud(405), 2291, true},
        {"405 with left children of 227 only", Avec(Noeud(405, 7, 1), Noeud(5), 227), 7, true},
        {"405 with a determiner", Avec(Noeud(405, 7, 1), Noeud(53), 110), 7, true},
        {"403 for code 2291", Noeud(403), 2291, false},
        {"403", Noeud(403), 7, true},
        {"407 on an undetermined noun", Noeud(Feuille{407, 7, 0, 0, 0, 0, 45}), 7, true},
        {"407 on lexeme 944", Noeud(Feuille{407, L(944), 0, 0, 0, 0, 51}), 7, true},
        {"407 on an adjective", Noeud(Feuille{407, 7, 0, 0, 0, 0, 51}), 7, false},
        {"another category", Noeud(406), 7, false},
        {"no node", nullptr, 7, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EstCategorie405_403_407AvecIntroducteur227(c.noeud, c.code), c.attendu) << c.quoi;
}

TEST_F(SecondJeu, TheOutFlagIsWrittenOnlyAsTheRowSays)
{
    // With a left child of function 227 and no determiner: the 138 child
    // must be lexeme 226, and then the flag is set.
    SArbre* avec226 = Avec(Avec(Noeud(45, L(926), 2), Noeud(5), 227), Noeud(45, L(226), 1), 138);
    // Starts false so that the true read afterwards can only come from the call.
    bool vu = false;
    EXPECT_TRUE(EstLexie926AvecDeterminantOu138(avec226, &vu, nullptr));
    EXPECT_TRUE(vu);
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // None of these rows may touch the flag, including those that return true: the flag is
    // separate from the result and tells the caller that the 226 case was met.
    const Cas cas[] = {
        {"a 138 child of another lexeme", Avec(Avec(Noeud(45, L(926), 2), Noeud(5), 227), Noeud(45, 7, 1), 138), false},
        {"no child", Noeud(45, L(926)), true},
        {"a plain 138 child", Avec(Noeud(45, L(926), 1), Noeud(45, 7), 138), true},
        {"a determiner without the other node", Avec(Noeud(45, L(926), 1), Noeud(53), 110), false},
        {"another lexeme", Noeud(45, 7), false},
        {"no node", nullptr, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Both starting values are needed. A stray write of false would go unseen if the flag
        // began false, and a stray true if it began true.
        for (bool sentinelle : {false, true}) {
            bool v = sentinelle;
            EXPECT_EQ(EstLexie926AvecDeterminantOu138(c.noeud, &v, nullptr), c.attendu);
            EXPECT_EQ(v, sentinelle);
        }
    }
}

TEST_F(SecondJeu, ChildSetTests)
{
    // The number sits at token 1, which leaves token 0 for its introducer.
    auto nombre = [&](int64_t valeur) { return Noeud(Feuille{71, 7, 0, 0, 0, 1, 71, "", valeur}); };
    // Builds the verb that receives the subject child: lexeme 185 over word category 151, with the
    // modes as the parameter, 2 for the subjunctive and 1 for the indicative.
    auto sujet = [&](uint16_t modes) { return Noeud(Feuille{400, L(185), 0, 0, modes, 1, 151}); };
    struct Cas {
        const char* quoi;
        bool obtenu, attendu;
    };
    // Several rows repeat an accepted one with a single change, such as value 9 for 8, or one more
    // child. Side counts too: a child of function 51 on the left does not exclude, and a child of
    // function 65 on the right is not found.
    const Cas cas[] = {
        {"8 introduced by 166", EstNombreDeValeur8Ou15IntroduitParLexie166(Avec(nombre(8), Noeud(5, L(166)), 223)),
         true},
        {"15 introduced by 166", EstNombreDeValeur8Ou15IntroduitParLexie166(Avec(nombre(15), Noeud(5, L(166)), 223)),
         true},
        {"9", EstNombreDeValeur8Ou15IntroduitParLexie166(Avec(nombre(9), Noeud(5, L(166)), 223)), false},
        {"introduced by another lexeme", EstNombreDeValeur8Ou15IntroduitParLexie166(Avec(nombre(8), Noeud(5), 223)),
         false},
        {"a child of another function too",
         EstNombreDeValeur8Ou15IntroduitParLexie166(Avec(Avec(nombre(8), Noeud(5, L(166)), 223), Noeud(53), 110)),
         false},
        {"no introducer: the child-set test holds but reports none",
         EstNombreDeValeur8Ou15IntroduitParLexie166(nombre(8)), false},
        {"a subjunctive with a demonstrative subject",
         EstLexie185SubjonctifAvecSujetDemonstratif122(Avec(sujet(2), Noeud(122), 270)), true},
        {"and an object",
         EstLexie185SubjonctifAvecSujetDemonstratif122(Avec(Avec(sujet(2), Noeud(45, 7, 2), 74, 2), Noeud(122), 270)),
         false},
        {"an indicative", EstLexie185SubjonctifAvecSujetDemonstratif122(Avec(sujet(1), Noeud(122), 270)), false},
        {"right children 193 and 42",
         FilsDroits193_194_42SansFilsDroit51(Avec(Avec(Noeud(45), Noeud(45, 7, 1), 193, 2), Noeud(45, 7, 2), 42, 2)),
         true},
        {"and 51",
         FilsDroits193_194_42SansFilsDroit51(Avec(Avec(Noeud(45), Noeud(45, 7, 1), 193, 2), Noeud(45, 7, 2), 51, 2)),
         false},
        {"no right child", FilsDroits193_194_42SansFilsDroit51(Avec(Noeud(45, 7, 1), Noeud(45), 51)), true},
        {"a demonstrative with 234", EstDemonstratif120AvecFils234(Avec(Noeud(120, 7, 1), Noeud(45), 234), true), true},
        {"every child 234 asked, another one too",
         EstDemonstratif120AvecFils234(Avec(Avec(Noeud(120, 7, 1), Noeud(45, 7, 2), 41, 2), Noeud(45), 234), true),
         false},
        {"every child 234 not asked",
         EstDemonstratif120AvecFils234(Avec(Avec(Noeud(120, 7, 1), Noeud(45, 7, 2), 41, 2), Noeud(45), 234), false),
         true},
        {"lexeme 1041 with a 74 child of 469",
         EstLexie1041AvecFils74DeCategorie469(Avec(Noeud(45, L(1041)), Noeud(469, 7, 1), 74, 2)), true},
        {"of 468", EstLexie1041AvecFils74DeCategorie469(Avec(Noeud(45, L(1041)), Noeud(468, 7, 1), 74, 2)), false},
        {"the left child of 65 is 301", FilsGauche65Lexie301(Avec(Noeud(45, 7, 1), Noeud(35, L(301)), 65)), true},
        {"on the right", FilsGauche65Lexie301(Avec(Noeud(45), Noeud(35, L(301), 1), 65, 2)), false},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.quoi;
}

TEST_F(SecondJeu, BracketsAndTwoOrThreeNodes)
{
    // Puts the head at 1 between two nodes of the same category, attaching the right one (202)
    // before the left one (203).
    auto encadre = [&](uint16_t categorie) {
        return Avec(Avec(Noeud(45, 7, 1), Noeud(categorie, 7, 2), 202, 2), Noeud(categorie), 203);
    };
    // Category 179 passes without the flag and 177 needs it. The last check has an opening node
    // but no closing one, and the flag does not make up for that.
    EXPECT_TRUE(FilsGauche203EtDroit202Parenthese(encadre(179), false));
    EXPECT_FALSE(FilsGauche203EtDroit202Parenthese(encadre(177), false));
    EXPECT_TRUE(FilsGauche203EtDroit202Parenthese(encadre(177), true));
    EXPECT_FALSE(FilsGauche203EtDroit202Parenthese(Avec(Noeud(45, 7, 1), Noeud(179), 203), true));

    // The child of function 48, else the other node, is lexeme 110.
    SArbre* avec48 = Avec(Noeud(151, 7, 1), Noeud(45, L(110)), 48);
    EXPECT_TRUE(SansFils49Lexie110(avec48, nullptr));
    EXPECT_TRUE(SansFils49Lexie110(Noeud(151), Noeud(45, L(110), 1)));
    EXPECT_FALSE(SansFils49Lexie110(Noeud(151), nullptr));
    // The other node matches here, yet a right child of function 49 is enough to refuse.
    EXPECT_FALSE(SansFils49Lexie110(Avec(Noeud(151), Noeud(45, 7, 1), 49, 2), Noeud(45, L(110), 1)));
    // Sets bit 2 on the node that has just passed. The mark stays, so this check must come after
    // the one that expects true.
    avec48->MetsMarques(0x4);
    EXPECT_FALSE(SansFils49Lexie110(avec48, nullptr));

    // The noun has number 2 and its determiner 3. A double number is accepted on the determiner,
    // but the same value on the noun is refused two checks further down.
    SArbre* pluriel = Avec(Noeud(Feuille{45, L(140), 2, 0, 0, 1}), Noeud(Feuille{53, 7, 3}), 110);
    EXPECT_TRUE(EstLexie286_140PlurielDeterminantPluriel(Noeud(45, L(286)), pluriel));
    EXPECT_FALSE(EstLexie286_140PlurielDeterminantPluriel(Noeud(45, 7), pluriel));
    EXPECT_FALSE(EstLexie286_140PlurielDeterminantPluriel(
        Noeud(45, L(286)), Avec(Noeud(Feuille{45, L(140), 3, 0, 0, 1}), Noeud(Feuille{53, 7, 3}), 110)));
    EXPECT_FALSE(EstLexie286_140PlurielDeterminantPluriel(Noeud(45, L(286)), nullptr));

    SArbre* marque2 = Noeud(45, L(209), 2);
    // These marks belong to the word, not to the node, hence the cast. It is unchecked and holds
    // because Noeud builds its head word as a MotMasques. The value 4 is bit 2.
    static_cast<MotMasques*>(marque2->DonneNoyau())->MetsMarquesEtSorte(4, 0);
    SArbre* feminin = Noeud(Feuille{45, L(463), 0, 2, 0, 1});
    EXPECT_TRUE(EstLexie628Avec463FemininEt209Marque2(Noeud(45, L(628)), feminin, marque2));
    // A fresh 209 leaf without the word mark: lexeme and position match, so the mark decides.
    EXPECT_FALSE(EstLexie628Avec463FemininEt209Marque2(Noeud(45, L(628)), feminin, Noeud(45, L(209), 2)));
    EXPECT_FALSE(EstLexie628Avec463FemininEt209Marque2(Noeud(45, L(628)), nullptr, marque2));
    EXPECT_FALSE(EstLexie628Avec463FemininEt209Marque2(Noeud(45, L(628)), feminin, nullptr));

    SArbre* determinant = Noeud(53, 7, 1);
    // The value 1 is bit 0 of the word's marks, set before the determiner goes under the noun and
    // the noun under the verb as its child of function 78.
    static_cast<MotMasques*>(determinant->DonneNoyau())->MetsMarquesEtSorte(1, 0);
    EXPECT_TRUE(EstLexie189AvecFils78DeterminantMarque0(
        Avec(Noeud(151, L(189)), Avec(Noeud(45, 7, 2), determinant, 110), 78, 2)));
    // Same three levels with an unmarked determiner, showing that the check reaches down to the
    // grandchild's word.
    EXPECT_FALSE(EstLexie189AvecFils78DeterminantMarque0(
        Avec(Noeud(151, L(189)), Avec(Noeud(45, 7, 2), Noeud(53, 7, 1), 110), 78, 2)));
}

TEST_F(SecondJeu, AttributePronounsOnTheLinkOfTheirFunction)
{
    // Nodes ending at the same token, every child of function 104.
    SArbre* pronom = Noeud(131, 7, 3);
    SArbre* tete = Noeud(151, L(110), 3);
    for (uint16_t f : {271, 74}) EXPECT_TRUE(PronomAttributEnFonction271Ou74(pronom, tete, f)) << f;
    EXPECT_FALSE(PronomAttributEnFonction271Ou74(pronom, tete, 270));
    EXPECT_FALSE(PronomAttributEnFonction271Ou74(pronom, Noeud(151, 7, 5), 74));
    EXPECT_FALSE(PronomAttributEnFonction271Ou74(Noeud(45, 7, 3), tete, 74));
    // This pair differs in the child's function alone: 41 refuses the pronoun, 104 leaves it
    // accepted, and a pronoun without children passes as well.
    EXPECT_FALSE(PronomAttributEnFonction271Ou74(Avec(Noeud(131, 7, 3), Noeud(45, 7, 2), 41), tete, 74));
    EXPECT_TRUE(PronomAttributEnFonction271Ou74(Avec(Noeud(131, 7, 3), Noeud(45, 7, 2), 104), tete, 74));
    EXPECT_FALSE(PronomAttributEnFonction271Ou74(pronom, nullptr, 74));
}

}  // namespace
