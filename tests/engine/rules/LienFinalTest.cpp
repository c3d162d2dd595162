// The link check of every tree on fixture links: the first step, the one
// step a fragmentary tree runs, the refusals and weights of single steps,
// and the commas of «C’est … qui».

#include "engine/rules/LienFinal.h"

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/LienFinalEssai.h"

namespace {

using tetes_essai::Tete;

class LienFinal : public LienFinalEssai {
protected:
    uint16_t PremiereCategorieDeClasse(int classe)
    {
        for (uint16_t c = 1; c < 1024; ++c)
            if (EstCategorieDeClasse(c, classe)) return c;
        return 0;
    }
    // «les amis de mon frère qui …»: the relative clause (node category
    // 455, a finite verb of number `nombre`) under «frère» (a singular
    // determiner), itself under function 85 of «amis» (a plural one).
    const typCadreNoeud* Relative(uint16_t nombre, Tete tete = {})
    {
        SArbre* amis = L({.categorie = 45, .nombre = 2});
        Avec(amis, L({.categorie = 110, .nombre = 2}), 110, 1);
        AccesChampsNoeud::Determine(amis);
        SArbre* frere = L({.categorie = 45, .debut = 3, .nombre = 1});
        Avec(frere, L({.categorie = 110, .debut = 2, .nombre = 1}), 110, 1);
        AccesChampsNoeud::Determine(frere);
        tete.categorie = 151;
        tete.debut = 4;
        tete.nombre = nombre;
        tete.modes = 1;
        tete.temps = 1;
        tete.categorieArbre = 455;
        SArbre* qui = L(tete);
        return Cadre(Cadre(Cadre(nullptr, amis), frere, 85), qui, 93);
    }
};

TEST_F(LienFinal, TheValidationRunsTheWalkAsItsThirdCheck)
{
    InitialiseReglesPhrase();
    EXPECT_EQ(DonnePassesPhrase().verificationsPhrase[2], &ValideLienFinal);
}

TEST_F(LienFinal, NoFrameOrAnApproximateWordAloneAtTheRootPassesAtOnce)
{
    EXPECT_TRUE(ValideLienFinal(nullptr, nullptr, 1));
    // Lexeme 819 at the root is refused (step 6) unless its word is an
    // approximation alone at the root.
    SArbre* seul = L({.categorie = 45, .lexie = 819});
    EXPECT_FALSE(ValideLienFinal(seul, Cadre(nullptr, seul), 1));
    seul->DonneNoyau()->MetsEcart(3);
    EXPECT_TRUE(ValideLienFinal(seul, Cadre(nullptr, seul), 1));
    // With a child the approximation no longer suffices.
    Avec(seul, L({.categorie = 110}), 110, 1);
    EXPECT_FALSE(ValideLienFinal(seul, Cadre(nullptr, seul), 1));
}

TEST_F(LienFinal, AFragmentRefusesOnlyARelativeThatContradictsItsAntecedentsDeterminer)
{
    // A plural verb after «mon frère» under «les amis»: the clause belongs
    // to «amis».
    const typCadreNoeud* pluriel = Relative(2);
    EXPECT_FALSE(ValideLienFinal(pluriel->monNoeud, pluriel, 0));
    // The same in a complete tree: step 2 is not run.
    EXPECT_TRUE(ValideLienFinal(pluriel->monNoeud, pluriel, 1));
    // A singular verb agrees with «frère».
    const typCadreNoeud* singulier = Relative(1);
    EXPECT_TRUE(ValideLienFinal(singulier->monNoeud, singulier, 0));
    // An infinitive is no finite form: nothing to compare.
    const typCadreNoeud* infinitif = Relative(2);
    static_cast<MotMasques*>(infinitif->monNoeud->DonneNoyau())->modes = 16;
    EXPECT_TRUE(ValideLienFinal(infinitif->monNoeud, infinitif, 0));

    // What steps 4, 6 and 19 refuse in a complete tree passes in a fragment.
    const struct {
        const char* quoi;
        Tete tete;
        uint16_t fonction;
    } cas[] = {
        {"lexeme 134 without its determiner", {.categorie = 45, .lexie = 134}, 52},
        {"lexeme 819 without flag 0x04", {.categorie = 45, .lexie = 819}, 138},
        {"node category 370 at the root", {.categorie = 45, .categorieArbre = 370}, 0},
    };
    for (const auto& c : cas) {
        SArbre* k = L({.categorie = 151, .modes = 1});
        SArbre* n = L(c.tete);
        const typCadreNoeud* f = c.fonction == 0 ? Cadre(nullptr, n) : Cadre(Cadre(nullptr, k), n, c.fonction);
        EXPECT_FALSE(ValideLienFinal(n, f, 1)) << c.quoi;
        EXPECT_TRUE(ValideLienFinal(n, f, 0)) << c.quoi;
    }
}

TEST_F(LienFinal, MarksIncompatibleWithThemselvesAreAcceptedOnlyOnALeaf)
{
    SArbre* feuille = L({.categorie = 45, .marques = 0x3});
    EXPECT_TRUE(ValideLienFinal(feuille, Cadre(nullptr, feuille), 1));
    SArbre* n = L({.categorie = 45, .marques = 0x3});
    Avec(n, L({.categorie = 110}), 110, 1);
    EXPECT_FALSE(ValideLienFinal(n, Cadre(nullptr, n), 1));
    // Compatible marks with a child: on to the next steps.
    SArbre* m = L({.categorie = 45, .marques = 0x1});
    Avec(m, L({.categorie = 110}), 110, 1);
    EXPECT_TRUE(ValideLienFinal(m, Cadre(nullptr, m), 1));
}

TEST_F(LienFinal, SingleStepsLowerTheRootWeight)
{
    const uint16_t c632 = PremiereCategorieDeClasse(632);
    ASSERT_NE(c632, 0);
    // Step 5: a node of class 632 with a child 283 under 137 of a parent
    // whose verbal number is singular.
    {
        SArbre* k = L({.categorie = 151, .nombre = 1, .modes = 1});
        SArbre* n = L({.categorie = 45, .debut = 1, .categorieArbre = c632});
        Avec(n, L({.categorie = 45, .debut = 2}), 283, 2);
        EXPECT_TRUE(ValideLienFinal(n, Cadre(Cadre(nullptr, k), n, 137), 1));
        EXPECT_EQ(k->DonnePoids(), 64);
        // A plural parent keeps its weight.
        SArbre* k2 = L({.categorie = 151, .nombre = 2, .modes = 1});
        EXPECT_TRUE(ValideLienFinal(n, Cadre(Cadre(nullptr, k2), n, 137), 1));
        EXPECT_EQ(k2->DonnePoids(), 128);
    }
    // Step 11: lexeme 648 as a participle of level 1 to 4 also read as a
    // noun, with the auxiliary 110 and a trailing complement 424.
    {
        SArbre* n = L({.categorie = 205, .lexie = 648});
        n->DonneNoyau()->MetsNiveau(2);
        Autre(n, {.categorie = 45});
        Avec(n, L({.categorie = 151, .debut = 2, .categorieArbre = 424}), 93, 2);
        Avec(n, L({.categorie = 206, .lexie = 110}), 47, 1);
        for (int i = 0; i < n->DonneNbFils(); ++i)
            if (n->DonneEntrees()[i].maFonction == 93)
                const_cast<typFils*>(n->DonneEntrees())[i].mesDrapeaux |= typFils::kQuatriemeDrapeau;
        EXPECT_TRUE(ValideLienFinal(n, Cadre(nullptr, n), 1));
        EXPECT_EQ(n->DonnePoids(), 57);
    }
    // Step 14: a node 286 under 46 lowered to 85 %, unless its parent is a
    // node 489 with a left child 74 of node category 126.
    {
        SArbre* k = L({.categorie = 151, .modes = 1});
        SArbre* n = L({.categorie = 51, .debut = 1, .categorieArbre = 286});
        EXPECT_TRUE(ValideLienFinal(n, Cadre(Cadre(nullptr, k), n, 46), 1));
        EXPECT_EQ(k->DonnePoids(), 108);
        SArbre* k489 = L({.categorie = 151, .debut = 1, .modes = 1, .categorieArbre = 489});
        Avec(k489, L({.categorie = 146, .categorieArbre = 126}), 74, 1);
        EXPECT_TRUE(ValideLienFinal(n, Cadre(Cadre(nullptr, k489), n, 46), 1));
        EXPECT_EQ(k489->DonnePoids(), 128);
    }
}

TEST_F(LienFinal, SingleStepsRefuseTheTree)
{
    const struct {
        const char* quoi;
        Tete tete;
        uint16_t fonction;
        uint16_t drapeaux;
        bool attendu;
    } cas[] = {
        {"step 6: lexeme 819 without flag 0x04", {.categorie = 45, .lexie = 819, .debut = 1}, 138, 0, false},
        {"step 6: lexeme 819 under 138 with flag 0x04", {.categorie = 45, .lexie = 819, .debut = 1}, 138, 0x04, true},
        {"step 6: lexeme 819 with flag 0x04 under 52", {.categorie = 45, .lexie = 819, .debut = 1}, 52, 0x04, false},
        {"step 6: lexeme 449 without 0x02 or 0x20", {.categorie = 45, .lexie = 449, .debut = 1}, 52, 0x01, false},
        {"step 6: lexeme 449 with 0x20", {.categorie = 45, .lexie = 449, .debut = 1}, 52, 0x20, true},
        {"step 13: trait 2155 without flag 0x01", {.categorie = 35, .traits = {T(2155)}, .debut = 1}, 14, 0, false},
        {"step 13: trait 2155 with flag 0x01", {.categorie = 35, .traits = {T(2155)}, .debut = 1}, 14, 0x01, true},
        {"a plain adverb", {.categorie = 35, .debut = 1}, 14, 0, true},
    };
    for (const auto& c : cas) {
        SArbre* k = L({.categorie = 151, .modes = 1});
        SArbre* n = L(c.tete);
        EXPECT_EQ(ValideLienFinal(n, Cadre(Cadre(nullptr, k), n, c.fonction, c.drapeaux), 1), c.attendu) << c.quoi;
    }

    // Step 21: a link 17 whose parent hangs otherwise than by 269 needs a
    // left child 269 on the parent.
    {
        SArbre* racine = L({.categorie = 151, .modes = 1});
        SArbre* k = L({.categorie = 45, .debut = 2});
        SArbre* n = L({.categorie = 35, .debut = 3});
        const typCadreNoeud* sous74 = Cadre(Cadre(nullptr, racine), k, 74);
        EXPECT_FALSE(ValideLienFinal(n, Cadre(sous74, n, 17), 1));
        const typCadreNoeud* sous269 = Cadre(Cadre(nullptr, racine), k, 269);
        EXPECT_TRUE(ValideLienFinal(n, Cadre(sous269, n, 17), 1));
        Avec(k, L({.categorie = 35, .debut = 1}), 269, 1);
        EXPECT_TRUE(ValideLienFinal(n, Cadre(sous74, n, 17), 1));
    }
    // Step 31: lexeme 321 of level 1 to 5 needs a parent, with a subject or
    // in the infinitive or the present participle.
    {
        SArbre* seul = L({.categorie = 35, .lexie = 321});
        Avec(seul, L({.categorie = 35, .debut = 1}), 14, 2);
        seul->DonneNoyau()->MetsNiveau(5);
        EXPECT_FALSE(ValideLienFinal(seul, Cadre(nullptr, seul), 1));
        SArbre* n = L({.categorie = 35, .lexie = 321, .debut = 1});
        n->DonneNoyau()->MetsNiveau(5);
        SArbre* fini = L({.categorie = 151, .modes = 1});
        EXPECT_FALSE(ValideLienFinal(n, Cadre(Cadre(nullptr, fini), n, 14), 1));
        SArbre* infinitif = L({.categorie = 151, .modes = 16});
        EXPECT_TRUE(ValideLienFinal(n, Cadre(Cadre(nullptr, infinitif), n, 14), 1));
        SArbre* sujet = L({.categorie = 151, .debut = 2, .modes = 1});
        Avec(sujet, L({.categorie = 146}), 270, 1);
        EXPECT_TRUE(ValideLienFinal(n, Cadre(Cadre(nullptr, sujet), n, 14), 1));
        // Outside levels 1 to 5 the word is not asked.
        SArbre* lu = L({.categorie = 35, .lexie = 321, .debut = 1});
        EXPECT_TRUE(ValideLienFinal(lu, Cadre(Cadre(nullptr, fini), lu, 14), 1));
    }
}

TEST_F(LienFinal, TheEmphaticCestQuiWithCommasIsLoweredAndExplained)
{
    // «C’est lui, qui a raison, …»: the clause under link 252 of «est»,
    // with a comma pause on each side.
    SArbre* est = L({.categorie = 151, .debut = 1, .modes = 1, .forme = "est"});
    SArbre* gauche = L({.categorie = 184, .debut = 3, .forme = ","});
    SArbre* droite = L({.categorie = 184, .debut = 7, .forme = ","});
    SArbre* qui = Reel(Reel(L({.categorie = 151, .debut = 4, .modes = 1, .forme = "qui"}), droite, 294), gauche, 295);
    EXPECT_TRUE(ValideLienFinal(qui, Cadre(Cadre(nullptr, est), qui, 252), 1));
    EXPECT_EQ(est->DonnePoids(), 76);
    // Each wrong comma goes into its list 2, marked for removal.
    const auto gauches = detections_essai::Detections(gauche->DonneNoyau(), 2);
    ASSERT_EQ(gauches.size(), 1u);
    EXPECT_EQ(gauches[0].first, 338);
    EXPECT_EQ(gauches[0].second,
              "Dans une construction du type \vGC’est… qui…\vg, le \vGqui\vg ne doit pas être séparé du "
              "\vGC’est…\vg par une virgule, à moins que le \vGqui\vg introduise ici une simple proposition "
              "relative."_mr);
    EXPECT_TRUE(gauche->DonneNoyau()->EstASupprimer());
    const typDetection* d = detections_essai::PremiereDetection(gauche->DonneNoyau(), 2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 26);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->maCategorie, 590);
    EXPECT_TRUE(Numeros(gauche).empty());
    const auto droites = detections_essai::Detections(droite->DonneNoyau(), 2);
    ASSERT_EQ(droites.size(), 1u);
    EXPECT_EQ(droites[0].first, 338);
    EXPECT_EQ(droites[0].second,
              "On ne doit pas mettre de virgule à droite de \x07\x07 dans un contexte de mise en relief."_mr);
    EXPECT_TRUE(droite->DonneNoyau()->EstASupprimer());

    // Only the right comma: the weight alone.
    SArbre* est2 = L({.categorie = 151, .debut = 1, .modes = 1});
    SArbre* qui2 = L({.categorie = 151, .debut = 3, .modes = 1});
    SArbre* droite2 = L({.categorie = 184, .debut = 6, .forme = ","});
    Avec(qui2, droite2, 294, 2);
    EXPECT_TRUE(ValideLienFinal(qui2, Cadre(Cadre(nullptr, est2), qui2, 252), 1));
    EXPECT_EQ(est2->DonnePoids(), 76);
    EXPECT_TRUE(Numeros(droite2).empty());
    EXPECT_TRUE(detections_essai::Detections(droite2->DonneNoyau(), 2).empty());

    // No comma: nothing.
    SArbre* est3 = L({.categorie = 151, .debut = 1, .modes = 1});
    SArbre* qui3 = L({.categorie = 151, .debut = 3, .modes = 1});
    EXPECT_TRUE(ValideLienFinal(qui3, Cadre(Cadre(nullptr, est3), qui3, 252), 1));
    EXPECT_EQ(est3->DonnePoids(), 128);

    // At the root the link has no verb to be the emphasis of: refused.
    SArbre* racine = L({.categorie = 151, .modes = 1});
    EXPECT_FALSE(VerifieCEstQui(Cadre(nullptr, racine, 252)));
    // Under an infinitive, the subject must be «ce» (lexeme 119).
    SArbre* etre = L({.categorie = 151, .debut = 1, .modes = 16});
    SArbre* qui4 = L({.categorie = 151, .debut = 3, .modes = 1});
    const typCadreNoeud* sousInfinitif =
        Cadre(Cadre(Cadre(nullptr, L({.categorie = 151, .modes = 1})), etre, 93), qui4, 252);
    EXPECT_FALSE(VerifieCEstQui(sousInfinitif));
}

TEST_F(LienFinal, ThePredicatesOfTheChain)
{
    // DeterminantAdmetNombre: the determiner's number, or a singular node
    // 405 without one.
    SArbre* determine = L({.categorie = 45});
    Avec(determine, L({.categorie = 110, .nombre = 2}), 110, 1);
    AccesChampsNoeud::Determine(determine);
    EXPECT_TRUE(DeterminantAdmetNombre(determine, 2));
    EXPECT_FALSE(DeterminantAdmetNombre(determine, 1));
    EXPECT_FALSE(DeterminantAdmetNombre(determine, 3));
    EXPECT_TRUE(DeterminantAdmetNombre(L({.categorie = 45, .nombre = 1, .categorieArbre = 405}), 2));
    EXPECT_FALSE(DeterminantAdmetNombre(L({.categorie = 45, .nombre = 3, .categorieArbre = 405}), 1));
    EXPECT_FALSE(DeterminantAdmetNombre(nullptr, 1));

    // VerbeLexie185OuSubordonne: the verb, its auxiliary, or down a chain
    // of lexemes 154, 285, 1056.
    EXPECT_TRUE(VerbeLexie185OuSubordonne(L({.categorie = 151, .lexie = 185})));
    EXPECT_FALSE(VerbeLexie185OuSubordonne(L({.categorie = 151, .lexie = 186})));
    SArbre* chaine = L({.categorie = 151, .lexie = 1056});
    SArbre* milieu = L({.categorie = 151, .lexie = 154, .debut = 1});
    Avec(milieu, L({.categorie = 151, .lexie = 185, .debut = 2}), 93, 2);
    Avec(chaine, milieu, 93, 2);
    EXPECT_TRUE(VerbeLexie185OuSubordonne(chaine));

    // EstFilsAttributFinal.
    EXPECT_TRUE(EstFilsAttributFinal(L({.categorieArbre = 469}), 74));
    EXPECT_FALSE(EstFilsAttributFinal(L({.categorieArbre = 469}), 93));
    EXPECT_TRUE(EstFilsAttributFinal(L({.categorieArbre = 424}), 271));
    EXPECT_FALSE(EstFilsAttributFinal(L({.categorieArbre = 424}), 52));

    // DonneNombreVerbal: the auxiliary's number for a compound form.
    SArbre* compose = L({.categorie = 208, .nombre = 3});
    Avec(compose, L({.categorie = 206, .nombre = 2}), 47, 1);
    EXPECT_EQ(DonneNombreVerbal(compose), 3);
    AccesChampsNoeud::Compose(compose);
    EXPECT_EQ(DonneNombreVerbal(compose), 2);

    // EstLexie335Avant and EstFonction57Introduite335.
    SArbre* que = L({.categorie = 157, .lexie = 335});
    SArbre* apres = L({.categorie = 151, .debut = 2});
    EXPECT_TRUE(EstLexie335Avant(que, apres));
    EXPECT_FALSE(EstLexie335Avant(apres, que));
    EXPECT_FALSE(EstLexie335Avant(que, nullptr));

    // MotEstAdjectifMasculinSingulierForme.
    EXPECT_TRUE(
        MotEstAdjectifMasculinSingulierForme(L({.categorie = 51, .genre = 1, .nombre = 1})->DonneNoyau(), nullptr));
    EXPECT_FALSE(
        MotEstAdjectifMasculinSingulierForme(L({.categorie = 51, .genre = 2, .nombre = 1})->DonneNoyau(), nullptr));
}

TEST_F(LienFinal, WeightingSubChecksAnswerTrueAndSettleTheMood)
{
    // An imperative-or-indicative verb with its subject loses the
    // imperative; FixeModeVerbe always answers true.
    SArbre* v = L({.categorie = 151, .modes = 1 | 8});
    Avec(v, L({.categorie = 146}), 270, 1);
    EXPECT_TRUE(FixeModeVerbe(Cadre(nullptr, v)));
    // Trait 2185 without any flag: 35 %, true.
    SArbre* k = L({.categorie = 151, .modes = 1});
    SArbre* n = L({.categorie = 35, .traits = {T(2185)}, .debut = 1});
    EXPECT_TRUE(PondereTrait2185(Cadre(Cadre(nullptr, k), n, 14)));
    EXPECT_EQ(k->DonnePoids(), 44);
    SArbre* k2 = L({.categorie = 151, .modes = 1});
    EXPECT_TRUE(PondereTrait2185(Cadre(Cadre(nullptr, k2), n, 14, 0x20)));
    EXPECT_EQ(k2->DonnePoids(), 128);
    EXPECT_TRUE(PondereSujetInverse(Cadre(nullptr, v)));
    EXPECT_TRUE(PondereCoordination8(Cadre(nullptr, v)));
    EXPECT_TRUE(PondereLexie926(Cadre(nullptr, v)));
}

}  // namespace
