// The node rules of the final walk on fixture trees: the dispatcher's own
// detections (a date's old determiner, the lines of an address at the root
// and below it, «pour aussi peu que» under the calque setting, a sum of
// money, «ravoir» by its mood, «des plus» with a singular), the «de» before
// an infinitive and the «-ions / -ons» forms, and the steps that run nothing
// without what they need.

#include "engine/diagnostics/ReglesDeNoeud.h"

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typLien.h"
#include "settings/_Reglages.h"
#include "tests/engine/diagnostics/ConstructionsEssai.h"

namespace {

using constructions_essai::AvecReglages;
using tetes_essai::Tete;

class ReglesDeNoeud : public ConstructionsEssai {
protected:
    // Runs the dispatcher on the node as the root (function 0) or under a
    // parent by the function given.
    void Applique(SArbre* n, uint16_t fonction = 0, bool passe = false)
    {
        const typLien haut{nullptr, F(), 0, 0};
        const typLien lien{fonction != 0 ? &haut : nullptr, n, fonction, 0};
        AppliqueReglesDeNoeud(n, &lien, passe);
    }
};

// The postal code line (213 with a right child 210) gets B; at the root the
// country line C follows on the same child and the placement D goes on a
// node of category 212; deeper, only B.
TEST_F(ReglesDeNoeud, AddressLinesAtTheRootAndBelow)
{
    const AvecReglages reglages;
    for (uint16_t fonction : {0, 52}) {
        SCOPED_TRACE(fonction);
        SArbre* r = N({.categorie = 71, .debut = 2});
        SArbre* ligne = Avec(N({.categorie = 45, .debut = 1, .categorieArbre = 213}), r, 210, 2);
        Applique(ligne, fonction);
        const auto v = Detections(r);
        ASSERT_EQ(v.size(), fonction == 0 ? 2u : 1u);
        EXPECT_EQ(v[0].numero, 356);
        EXPECT_EQ(v[0].categorie, 709);
        EXPECT_EQ(v[0].message,
                  "Le code postal doit figurer entre la mention de la province et la mention du pays."_mr);
        if (fonction == 0) {
            EXPECT_EQ(v[1].numero, 354);
            EXPECT_EQ(v[1].categorie, 708);
        }
        SArbre* code = N({.categorie = 45, .debut = 4, .categorieArbre = 212});
        Applique(code, fonction);
        const auto d = Detections(code);
        ASSERT_EQ(d.size(), fonction == 0 ? 1u : 0u);
        if (fonction == 0) {
            EXPECT_EQ(d[0].gravite, 1);
            EXPECT_EQ(d[0].numero, 356);
            EXPECT_EQ(d[0].categorie, 708);
        }
    }
}

// «pour aussi peu que dix dollars»: E on «aussi» when calques are signalled,
// nothing when they are not; the heads out of order: nothing.
TEST_F(ReglesDeNoeud, PourAussiPeuQueFollowsTheCalqueSetting)
{
    struct Cas {
        uint8_t alerter;
        int debutAussi;
        bool attendu;
    } cas[] = {{1, 1, true}, {0, 1, false}, {1, 3, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.alerter);
        const AvecReglages reglages([&](_Reglages& r) { r.expressionsAnglaises.alerterCalques = c.alerter; });
        SArbre* aussi = N({.categorie = 29, .lexie = 108, .debut = c.debutAussi});
        SArbre* que = Avec(N({.categorie = 160, .debut = 5}), N({.categorie = 71, .debut = 6}), 184, 2);
        SArbre* peu = N({.categorie = 29, .lexie = 272, .debut = 2});
        Avec(peu, que, 238, 2);
        Avec(peu, N({.categorie = 160, .debut = 4}), 242, 2);
        Avec(peu, aussi, 18, 1);
        Avec(peu, N({.categorie = 4, .lexie = 284, .debut = 0}), 223, 1);
        Applique(peu, 52);
        const auto v = Detections(aussi);
        ASSERT_EQ(v.size(), c.attendu ? 1u : 0u);
        if (c.attendu) {
            EXPECT_EQ(v[0].type, 15);
            EXPECT_EQ(v[0].numero, 99);
            EXPECT_EQ(v[0].categorie, 273);
        }
    }
}

// «ravoir»: nothing in the infinitive, «conditionnel» for the conditional
// (mood 4), «futur» for any other mood.
TEST_F(ReglesDeNoeud, RavoirByItsMood)
{
    const AvecReglages reglages;
    struct Cas {
        uint16_t modes;
        const char* message;
    } cas[] = {
        {16, nullptr},
        {4,
         "L’emploi de \vGravoir\vg au conditionnel n’est permis que dans quelques acceptions belges de ce verbe. "
         "Dans tous les autres cas, \vGravoir\vg devrait être à l’infinitif."_mr},
        {1,
         "L’emploi de \vGravoir\vg au futur n’est permis que dans quelques acceptions belges de ce verbe. Dans tous "
         "les autres cas, \vGravoir\vg devrait être à l’infinitif."_mr},
        {2, nullptr},
    };
    cas[3].message = cas[2].message;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.modes);
        SArbre* v = Verbe(c.modes, 4, 1024);
        Applique(v, 52);
        const auto d = Detections(v);
        ASSERT_EQ(d.size(), c.message != nullptr ? 1u : 0u);
        if (c.message == nullptr) continue;
        EXPECT_EQ(d[0].type, 12);
        EXPECT_EQ(d[0].gravite, 1);
        EXPECT_EQ(d[0].numero, 48);
        EXPECT_EQ(d[0].categorie, 135);
        EXPECT_EQ(d[0].message, c.message);
    }
}

// «des plus» (608) and «des moins» (606) before a singular adjective or
// participle; a plural one, or another adverb: nothing.
TEST_F(ReglesDeNoeud, SingularAfterDesPlus)
{
    const AvecReglages reglages;
    struct Cas {
        int lexie;
        uint16_t categorie, nombre;
        const char* message;
    } cas[] = {
        {608, 51, 1,
         "Le singulier est correct si \vGdes plus \vgpeut ici être remplacé par \vGextrêmement\vg. Si vous "
         "sous-entendez plutôt \vGparmi les plus…\vg, alors \x07\x01 devrait être au pluriel."_mr},
        {606, 208, 1,
         "Le singulier est correct si \vGdes moins \vgpeut ici être remplacé par \vGtrès peu\vg. Si vous "
         "sous-entendez plutôt \vGparmi les moins…\vg, alors \x07\x01 devrait être au pluriel."_mr},
        {608, 51, 2, nullptr},
        {108, 51, 1, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lexie);
        SArbre* a = Avec(N({.categorie = c.categorie, .debut = 2, .nombre = c.nombre}),
                         N({.categorie = 29, .lexie = c.lexie, .debut = 1}), 23, 1);
        Applique(a, 45);
        const auto v = Detections(a);
        ASSERT_EQ(v.size(), c.message != nullptr ? 1u : 0u);
        if (c.message == nullptr) continue;
        EXPECT_EQ(v[0].type, 56);
        EXPECT_EQ(v[0].gravite, 0);
        EXPECT_EQ(v[0].numero, 36);
        EXPECT_EQ(v[0].categorie, 367);
        EXPECT_EQ(v[0].message, c.message);
        EXPECT_EQ(v[0].references, 1);
    }
}

// «Nous croyons.» at the root: the present's fragments; the imparfait's;
// below the root, a singular, the passé simple, no subject (an imperative)
// or a compound form: nothing.
TEST_F(ReglesDeNoeud, IonsOrOnsOfAMainClauseVerb)
{
    const AvecReglages reglages;
    struct Cas {
        uint16_t fonction, nombre, modes, temps;
        bool sujet, composee;
        const char* message;
    } cas[] = {
        {0, 2, 1, 1, true, false,
         "La forme \x07\x01, sans «i», correspond au présent de l’indicatif. Assurez-vous de ne pas confondre avec "
         "sa forme à l’imparfait (avec un «i»)."_mr},
        {0, 2, 1, 2, true, false,
         "La forme \x07\x01, avec un «i», correspond à l’imparfait de l’indicatif. Assurez-vous de ne pas confondre "
         "avec sa forme au présent (sans «i»)."_mr},
        {52, 2, 1, 1, true, false, nullptr},
        {0, 1, 1, 1, true, false, nullptr},
        {0, 2, 1, 8, true, false, nullptr},
        {0, 2, 1, 1, false, false, nullptr},
        {0, 2, 1, 1, true, true, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.fonction << " " << c.nombre << " " << c.modes << " " << c.temps);
        SArbre* v = V({.categorie = 151,
                       .traits = {{.monCode = 2018}},
                       .debut = 1,
                       .nombre = c.nombre,
                       .personnes = 1,
                       .modes = c.modes,
                       .temps = c.temps});
        if (c.composee) v = Reel(v, N({.categorie = 151, .lexie = 110, .debut = 0}), 47);
        if (c.sujet) Avec(v, N({.categorie = 148, .debut = 0, .nombre = 2, .personnes = 1}), 270, 1);
        Applique(v, c.fonction);
        const auto d = Detections(v);
        ASSERT_EQ(d.size(), c.message != nullptr ? 1u : 0u);
        if (c.message == nullptr) continue;
        EXPECT_EQ(d[0].type, 12);
        EXPECT_EQ(d[0].gravite, 0);
        EXPECT_EQ(d[0].numero, 47);
        EXPECT_EQ(d[0].categorie, 147);
        EXPECT_EQ(d[0].message, c.message);
    }
    const typLien racine{nullptr, nullptr, 0, 0};
    VerifieImparfaitOuPresentEnI(&racine);
    VerifieImparfaitOuPresentEnI(nullptr);
}

// «Il est facile de le faire» for a non-native writer: J on «de»; the
// adjective with trait 2509 or a clause of another category: nothing; and
// nothing for a native writer (the step does not run).
TEST_F(ReglesDeNoeud, DeBeforeAnInfinitiveAfterAnAdjective)
{
    struct Cas {
        uint8_t nonFrancophone;
        uint16_t traitExclu, categorieProposition;
        bool attendu;
    } cas[] = {{1, 0, 424, true}, {1, 2509, 424, false}, {1, 0, 405, false}, {0, 0, 424, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.traitExclu << " " << c.categorieProposition);
        const AvecReglages reglages([&](_Reglages& r) { r.auteur.nonFrancophone = c.nonFrancophone; });
        std::vector<TraitLexie> traits{{.monCode = 2529}};
        if (c.traitExclu != 0) traits.push_back({.monCode = c.traitExclu});
        SArbre* de = N({.categorie = 6, .debut = 3});
        SArbre* faire =
            Avec(N({.categorie = 151, .debut = 5, .modes = 16, .categorieArbre = c.categorieProposition}), de, 223, 1);
        SArbre* facile = N({.categorie = 51, .traits = traits, .debut = 2});
        SArbre* est = Avec(Avec(N({.categorie = 151, .lexie = 185, .debut = 1}), faire, 93, 2), facile, 45, 2);
        Applique(est);
        const auto v = Detections(de);
        ASSERT_EQ(v.size(), c.attendu ? 1u : 0u);
        if (!c.attendu) continue;
        EXPECT_EQ(v[0].numero, 492);
        EXPECT_EQ(v[0].categorie, 515);
        EXPECT_EQ(v[0].message,
                  "Quand un verbe infinitif suit \x07\x0c, il est souvent introduit par la préposition \vGà\vg. "
                  "Assurez-vous que la préposition \vGde\vg est pertinente dans ce contexte."_mr);
    }
}

// «le lundi 5 mai»: a determiner of trait 1068 before a date (semantic
// trait 1711) with its number (left child 197) and no introducer gets A;
// with the introducer «à» (not lexeme 166) and no year: nothing.
TEST_F(ReglesDeNoeud, OldDeterminantBeforeADate)
{
    const AvecReglages reglages;
    for (bool introducteur : {false, true}) {
        SCOPED_TRACE(introducteur);
        SArbre* le = N({.categorie = 53, .traits = {{.monCode = 1068}}, .debut = 1, .forme = "le"});
        SArbre* mai = N({.categorie = 45, .sens = {{.monTrait = 1711}}, .debut = 3});
        Avec(mai, N({.categorie = 71, .debut = 2, .valeur = 5}), 197, 1);
        Avec(mai, le, 110, 1);
        if (introducteur) Avec(mai, N({.categorie = 4, .lexie = 145, .debut = 0}), 223, 1);
        Applique(mai, 52);
        const auto v = Detections(le);
        ASSERT_EQ(v.size(), introducteur ? 0u : 1u);
        if (introducteur) continue;
        EXPECT_EQ(v[0].type, 80);
        EXPECT_EQ(v[0].numero, 182);
        EXPECT_EQ(v[0].categorie, 651);
        EXPECT_EQ(v[0].message, "\x07\x01 devant une date est vieilli; \vGle\vg est préférable."_mr);
    }
}

// A sum of money (word category 94) gets F; a null link or node: nothing.
TEST_F(ReglesDeNoeud, SumOfMoney)
{
    const AvecReglages reglages;
    SArbre* somme = N({.categorie = 94});
    Applique(somme, 53);
    const auto v = Detections(somme);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].gravite, 1);
    EXPECT_EQ(v[0].numero, 482);
    EXPECT_EQ(v[0].categorie, 718);
    AppliqueReglesDeNoeud(somme, nullptr, true);
    const typLien vide{nullptr, nullptr, 0, 0};
    AppliqueReglesDeNoeud(nullptr, &vide, true);
    EXPECT_EQ(Detections(somme).size(), 1u);
}

}  // namespace
