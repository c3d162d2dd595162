// The number checks of the first walk on fixture nodes: what each corrects,
// the detection it raises and on which node, and the cases where it stays
// silent; the walk's callback that chooses among them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/NombresPremierParcours.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

class NombresPremierParcours : public PremierParcoursEssai {
protected:
    // A coordination of the kind of the coordinator's category (157: 4, 164:
    // 8) of two conjuncts.
    Coordonnant* Coordination(SArbre* a, uint16_t categorieCoordonnant, SArbre* b)
    {
        return noeuds_essai::CoordinationConstruite(tas, a, F(categorieCoordonnant, 1), b);
    }
};

// A proper noun of variable number not singular becomes singular and is
// explained (category 139 for a noun of semantic trait 1677 in a sense);
// of fixed number, already singular, or under a child of 138: nothing.
TEST_F(NombresPremierParcours, AProperNounInThePlural)
{
    struct Cas {
        const char* quoi;
        Tete t;
        bool variable;
        bool fils138;
        uint16_t nombreApres;
        int categorie;
    } cas[] = {
        {"variable, plural", {.categorie = 68, .nombre = 2}, true, false, 1, 140},
        {"variable, both", {.categorie = 68, .nombre = 3}, true, false, 1, 140},
        {"a place", {.categorie = 68, .sens = {S(0, 1677)}, .nombre = 2}, true, false, 1, 139},
        {"fixed number", {.categorie = 68, .nombre = 2}, false, false, 2, 0},
        {"singular", {.categorie = 68, .nombre = 1}, true, false, 1, 0},
        {"under 138", {.categorie = 68, .nombre = 2}, true, true, 2, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = A(c.t, 0, 0, c.variable);
        if (c.fils138) Avec(n, F(53), 138, 1);
        const typCadreNoeud lien{nullptr, n, 0, 0};
        VerifieNoeudPremierePasse(n, &lien, false);
        EXPECT_EQ(Accord(n)->nombre, c.nombreApres);
        const auto* d = detections_essai::PremiereDetection(n->DonneNoyau(), 1);
        if (c.categorie == 0) {
            EXPECT_EQ(d, nullptr);
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monNoDetection, 37);
        EXPECT_EQ(d->maCategorie, c.categorie);
        EXPECT_EQ(Texte(n), std::string("\x07\x06") + " est généralement au singulier."_mr);
    }
}

// «tout» at the root with a right child of function 109: made plural and
// explained only when it was singular.
TEST_F(NombresPremierParcours, ToutAtTheRoot)
{
    for (uint16_t nombre : {1, 2}) {
        SCOPED_TRACE(nombre);
        SArbre* tout = A({.categorie = 133, .nombre = nombre}, 0, 0, true);
        Avec(tout, F(45, 1), 109, 2);
        const typCadreNoeud lien{nullptr, tout, 0, 0};
        VerifieExpressionsTout(&lien, false);
        EXPECT_EQ(Accord(tout)->nombre, 2);
        EXPECT_EQ(Numeros(tout), nombre == 1 ? std::vector<int>{4} : std::vector<int>{});
        EXPECT_EQ(Texte(tout),
                  nombre == 1 ? "Dans cette expression, le pronom \vGtout\vg est toujours pluriel."_mr : "");
    }
}

// The invariable «tout» is checked only when the walk forces every level:
// made singular and masculine, with the sense the function gives.
TEST_F(NombresPremierParcours, TheInvariableToutNeedsTheWalkFlag)
{
    struct Cas {
        uint16_t fonction;
        bool force;
        const char* texte;
    } cas[] = {
        {74, false, nullptr},
        {74, true, "\x07\x01 est invariable quand il signifie «tout cela, toutes ces choses»."_mr},
        {255, true, "\x07\x01 est invariable quand il signifie «entièrement»."_mr},
        {284, true, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.fonction) + (c.force ? " forced" : ""));
        SArbre* parent = F(151);
        SArbre* tout = A({.categorie = 133, .genre = 2, .nombre = 2}, 0, 0, true);
        const typCadreNoeud racine{nullptr, parent, 0, 0};
        const typCadreNoeud lien{&racine, tout, c.fonction, 0};
        VerifieExpressionsTout(&lien, c.force);
        if (c.texte == nullptr) {
            EXPECT_TRUE(Numeros(tout).empty());
            EXPECT_EQ(Accord(tout)->nombre, 2);
            continue;
        }
        EXPECT_EQ(Numeros(tout), std::vector<int>{71});
        EXPECT_EQ(Texte(tout), c.texte);
        EXPECT_EQ(Accord(tout)->nombre, 1);
        EXPECT_EQ(Accord(tout)->genre, 1);
    }
}

// «tout ou partie»: the coordination made invariable (C) when it changed,
// the last element singular (D); a coordination of kind 8 without «partie» and
// its complement raises nothing, not even the remarks of kind 4.
TEST_F(NombresPremierParcours, ToutOuPartie)
{
    for (bool partie : {true, false}) {
        SCOPED_TRACE(partie);
        SArbre* tout = A({.categorie = 63, .genre = 2, .nombre = 2}, 0, 0, true);
        SArbre* dernier =
            A({.categorie = 63, .lexie = partie ? 268 : 0, .debut = 2, .genre = 2, .nombre = 1}, 0, 0, true);
        Avec(dernier, A({.categorie = 45, .debut = 3, .categorieArbre = 602}), 85, 2);
        int k636 = -1;
        for (int k = 0; k < 1024 && k636 < 0; ++k)
            if (EstCategorieDeClasse(k, 636)) k636 = k;
        dernier->DonneEntrees()[0].monFils->MetsCategorie(static_cast<uint16_t>(k636));
        Coordonnant* k = Coordination(tout, 164, dernier);
        const typCadreNoeud lien{nullptr, k, 0, 0};
        VerifieExpressionsTout(&lien, true);
        if (!partie) {
            EXPECT_TRUE(Numeros(tout).empty());
            EXPECT_TRUE(Numeros(dernier).empty());
            continue;
        }
        EXPECT_EQ(Numeros(tout), std::vector<int>{71});
        EXPECT_EQ(Texte(tout), "Dans l’expression \vGtout ou partie\vg, \x07\x01 est toujours invariable."_mr);
        // The coordination raises its remark on each of its conjuncts.
        EXPECT_EQ(Numeros(dernier), (std::vector<int>{71, 27}));
        const auto v = detections_essai::Detections(dernier->DonneNoyau(), 1);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(v[1].second, "Dans l’expression \vGtout ou partie\vg, \x07\x01 est toujours au singulier."_mr);
        EXPECT_EQ(Accord(dernier)->nombre, 1);
    }
}

// A word repeated in a coordination of kind 4: both occurrences plural (E);
// the gender remark (F) only with the focus on the last conjunct and the
// first conjunct of the coordination's gender.
TEST_F(NombresPremierParcours, ARepeatedWord)
{
    for (int focus : {-1, 1}) {
        SCOPED_TRACE(focus);
        SArbre* a = A({.categorie = 63, .genre = 1, .nombre = 1}, 0, 0, true);
        SArbre* b = A({.categorie = 63, .debut = 2, .genre = 1, .nombre = 1}, 0, 0, true);
        Coordonnant* k = Coordination(a, 157, b);
        ASSERT_TRUE(k->EstCoordinationDeSorte4());
        if (focus >= 0) k->Focalise(focus);
        const typCadreNoeud lien{nullptr, k, 0, 0};
        VerifieNoeudPremierePasse(k, &lien, false);
        const std::vector<int> attendus = focus >= 0 ? std::vector<int>{16, 32} : std::vector<int>{32};
        std::vector<int> numeros = Numeros(focus >= 0 ? b : a);
        std::sort(numeros.begin(), numeros.end());
        EXPECT_EQ(numeros, attendus);
        if (focus >= 0) k->Relache();
    }
}

// A complement that a preposition calls in the plural: made plural silently
// when of both numbers; explained on itself when always singular (G) or
// when made plural without a determiner (I, worded for a multi-word
// form); a singular determiner gives the soft remark on the preposition (H),
// but not for lexeme 921 and a complement of trait 1421, nor for
// determiner 510.
TEST_F(NombresPremierParcours, APrepositionThatCallsForThePlural)
{
    struct Cas {
        const char* quoi;
        Tete complement;
        bool variable;
        Tete determinant;
        uint16_t nombreApres;
        int surComplement;
        int surPreposition;
    } cas[] = {
        {"both numbers", {.nombre = 3}, true, {}, 2, 0, 0},
        {"variable, no determiner", {.nombre = 1}, true, {}, 2, 32, 0},
        {"always singular", {.nombre = 1}, false, {}, 1, 31, 0},
        {"always singular, 122", {.lexie = 122, .nombre = 1}, false, {}, 1, 0, 0},
        {"singular determiner", {.nombre = 1}, true, {.categorie = 53, .nombre = 1}, 1, 0, 36},
        {"determiner 510", {.nombre = 1}, true, {.categorie = 53, .lexie = 510, .nombre = 1}, 1, 0, 0},
        {"trait 1421", {.traits = {T(1421)}, .nombre = 1}, true, {.categorie = 53, .nombre = 1}, 1, 0, 0},
        {"plural determiner", {.nombre = 1}, true, {.categorie = 53, .nombre = 2}, 1, 0, 0},
        {"plural", {.nombre = 2}, true, {}, 2, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* nom = A(c.complement, 0, 0, c.variable);
        SArbre* parmi = A({.categorie = 4, .lexie = 921});
        if (c.determinant.categorie != 45) Avec(nom, N(c.determinant), 110, 1);
        Avec(nom, parmi, 223, 1);
        const typCadreNoeud racine{nullptr, nom, 0, 0};
        const typCadreNoeud lien{&racine, parmi, 223, 0};
        VerifieNoeudPremierePasse(parmi, &lien, false);
        EXPECT_EQ(Accord(nom)->nombre, c.nombreApres);
        EXPECT_EQ(Numeros(nom), c.surComplement != 0 ? std::vector<int>{c.surComplement} : std::vector<int>{});
        EXPECT_EQ(Numeros(parmi), c.surPreposition != 0 ? std::vector<int>{c.surPreposition} : std::vector<int>{});
    }
    // The wording of a multi-word form, and a preposition under a
    // coordination or at the root: nothing.
    LexieTextesEssai lexieExpression(&tas, 45);
    lexieExpression.MetsLemme("pomme de terre");
    auto* motExpression = new (&tas) MotAccordEssai();
    motExpression->Initialise(0, 1, "pomme de terre", "pomme de terre", 14, 0, &lexieExpression);
    motExpression->nombre = 1;
    motExpression->nombreVariable = true;
    SArbre* expression = new (&tas) SArbre(motExpression, &tas);
    SArbre* entre = A({.categorie = 4});
    VerifiePrepositionComplementPluriel(entre, expression);
    EXPECT_NE(Texte(expression).find("L’expression "_mr), std::string::npos);
    EXPECT_NE(Texte(expression).find(", car elle est introduite par la préposition "_mr), std::string::npos);
    VerifiePrepositionComplementPluriel(entre, nullptr);
    VerifiePrepositionComplementPluriel(nullptr, expression);
    SArbre* seul = A({.categorie = 4, .lexie = 921});
    const typCadreNoeud racine{nullptr, seul, 0, 0};
    VerifiePreposition921(&racine);
    VerifiePreposition921(nullptr);
    EXPECT_TRUE(Numeros(seul).empty());
}

// «être âgé de la» + a noun of trait 1419 under function 83: the remark on
// the introducer; without the trait, the introducer 145 or the verb 390,
// nothing.
TEST_F(NombresPremierParcours, EtreAgeDeLa)
{
    struct Cas {
        int lexieVerbe, lexieIntroducteur;
        std::vector<TraitLexie> traits;
        bool attendu;
    } cas[] = {
        {390, 145, {T(1419)}, true}, {390, 145, {}, false}, {390, 0, {T(1419)}, false}, {0, 145, {T(1419)}, false}};
    for (const Cas& c : cas) {
        SArbre* verbe = A({.categorie = 51, .lexie = c.lexieVerbe});
        SArbre* nom = A({.traits = c.traits, .debut = 2});
        SArbre* de = A({.categorie = 6, .lexie = c.lexieIntroducteur, .debut = 1});
        Avec(nom, de, 223, 1);
        Avec(verbe, nom, 83, 2);
        const typCadreNoeud racine{nullptr, verbe, 0, 0};
        const typCadreNoeud lien{&racine, nom, 83, 0};
        VerifieNoeudPremierePasse(nom, &lien, false);
        EXPECT_EQ(Numeros(de), c.attendu ? std::vector<int>{100} : std::vector<int>{});
        EXPECT_EQ(Texte(de),
                  c.attendu ? "On écrit plutôt \vGêtre âgé de la\vg \x07\x01 ou \vGêtre dans la\vg \x07\x01."_mr : "");
    }
}

// A noun singular in one use: of semantic trait 1664 outside the contexts
// that allow the plural, made singular (K); lexeme 802 plural where the
// context allows it, the soft remark (L); a singular one, nothing.
TEST_F(NombresPremierParcours, NounsSingularInOneUse)
{
    struct Cas {
        const char* quoi;
        Tete t;
        uint16_t fonction;
        uint16_t nombreApres;
        int numero;
    } cas[] = {
        {"1664, no context", {.sens = {S(0, 1664)}, .nombre = 2}, 74, 1, 35},
        {"802 in a complement of 405", {.lexie = 802, .nombre = 2, .categorieArbre = 405}, 85, 2, 37},
        {"1664 in a complement of 405", {.sens = {S(0, 1664)}, .nombre = 2, .categorieArbre = 405}, 85, 2, 0},
        {"802, singular", {.lexie = 802, .nombre = 1}, 74, 1, 0},
        {"no trait", {.nombre = 2}, 74, 2, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* parent = F(151);
        SArbre* n = A(c.t, 0, 0, true);
        const typCadreNoeud racine{nullptr, parent, 0, 0};
        const typCadreNoeud lien{&racine, n, c.fonction, 0};
        VerifieNoeudPremierePasse(n, &lien, false);
        EXPECT_EQ(Accord(n)->nombre, c.nombreApres);
        EXPECT_EQ(Numeros(n), c.numero != 0 ? std::vector<int>{c.numero} : std::vector<int>{});
    }
}

// A node with a right child of function 291 and its determiner become
// singular, without a detection.
TEST_F(NombresPremierParcours, ARightChildOf291)
{
    SArbre* n = A({.nombre = 2}, 0, 0, true);
    SArbre* d = A({.categorie = 53, .nombre = 2}, 0, 0, true);
    Avec(n, F(45, 1), 291, 2);
    Avec(n, d, 110, 1);
    const typCadreNoeud lien{nullptr, n, 0, 0};
    VerifieNoeudPremierePasse(n, &lien, false);
    EXPECT_EQ(Accord(n)->nombre, 1);
    EXPECT_EQ(Accord(d)->nombre, 1);
    EXPECT_TRUE(Numeros(n).empty());
    ImposeSingulierAvecFils291(nullptr);
}

// Null links, nodes and missing children: every check returns, nothing
// changed.
TEST_F(NombresPremierParcours, NullsAndMissingChildren)
{
    VerifieNomPropreSingulier(nullptr);
    VerifieExpressionsTout(nullptr, true);
    VerifieEtreAgeDeLa(nullptr);
    VerifieSingulierTrait1711(nullptr);
    VerifieNombreComplementDuNom(nullptr, nullptr);
    VerifieNoeudPremierePasse(nullptr, nullptr, true);
    SArbre* n = A({.categorie = 68, .nombre = 2}, 0, 0, true);
    VerifieNoeudPremierePasse(n, nullptr, true);
    EXPECT_EQ(Accord(n)->nombre, 2);
    // A coordination of kind 8 without a conjunct of «partie».
    const typCadreNoeud orphelin{nullptr, n, 83, 0};
    VerifieEtreAgeDeLa(&orphelin);
    EXPECT_TRUE(Numeros(n).empty());
}

// The services of the agreement rules: the plural determiner of a
// coordination of kind 4, the contexts that allow the plural.
TEST_F(NombresPremierParcours, TheAgreementServices)
{
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    SArbre* q = Coordination(F(71), 157, F(71, 2));
    struct Cas {
        Tete determinant;
        SArbre* q;
        bool attendu, drapeau;
    } cas[] = {
        {{.categorie = 53, .traits = {T(1066)}, .nombre = 1}, nullptr, true, false},
        {{.categorie = 53, .traits = {T(1068)}, .nombre = 2}, q, true, true},
        {{.categorie = 53, .traits = {T(1066)}, .nombre = 2}, F(71), false, false},
        {{.categorie = 53, .nombre = 1}, q, false, false},
    };
    for (const Cas& c : cas) {
        bool drapeau = false;
        EXPECT_EQ(s.DeterminantCardinalPluriel(N(c.determinant), c.q, drapeau), c.attendu);
        EXPECT_EQ(drapeau, c.drapeau);
    }
    bool drapeau = false;
    EXPECT_FALSE(s.DeterminantCardinalPluriel(nullptr, q, drapeau));

    SArbre* avec137 = F();
    Avec(avec137, F(51, 1), 137, 2);
    const struct {
        uint16_t fonction;
        SArbre* n;
        bool attendu;
    } contextes[] = {
        {85, N({.categorieArbre = 405}), true},
        {85, F(), false},
        {35, avec137, true},
        {39, avec137, true},
        {35, F(), false},
        {74, avec137, false},
    };
    for (const auto& c : contextes) {
        const typLien lien{nullptr, c.n, c.fonction, 0};
        EXPECT_EQ(s.ContextePermetPluriel(&lien), c.attendu) << c.fonction;
    }
    EXPECT_FALSE(s.ContextePermetPluriel(nullptr));
}

// The complement a noun commands in the plural: made plural and explained,
// only explained for a noun of trait 1374, the contradiction explained for
// a complement always singular.
TEST_F(NombresPremierParcours, TheComplementANounCommandsInThePlural)
{
    struct Cas {
        std::vector<TraitLexie> traits;
        bool variable;
        uint16_t nombreApres;
        int numero;
        const char* fin;
    } cas[] = {
        {{}, true, 2, 32, " requiert un complément pluriel."_mr},
        {{T(1374)},
         true,
         1,
         36,
         " requiert un complément pluriel dans certains de ses sens. Assurez-vous que le singulier est correct ici."_mr},
        {{}, false, 1, 31, ", qui commande un pluriel."},
        {{T(1374)}, false, 1, 31, ", qui commande un pluriel dans certains de ses sens."},
    };
    for (const Cas& c : cas) {
        SArbre* nom = A({.traits = c.traits});
        SArbre* complement = A({.debut = 2, .nombre = 1}, 0, 0, c.variable);
        DonneServicesReglesPhrase().VerifieComplementPluriel2275(nom, complement);
        EXPECT_EQ(Accord(complement)->nombre, c.nombreApres);
        EXPECT_EQ(Numeros(complement), std::vector<int>{c.numero});
        const std::string texte = Texte(complement);
        const std::string fin = c.fin;
        ASSERT_GE(texte.size(), fin.size());
        EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
    }
}

}  // namespace
