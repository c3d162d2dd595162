// The adverbial complements after and before their head on fixture pairs:
// the postposed gate's weight for a pair already attached, its last step,
// the single complement, the place complement's three ways, the complement
// without a relation on both sides, lexeme 256 of category 41, the
// anteposed gate and its conditions, the adverb's category, the time
// complement, and the clause-attachment seam.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class ComplementsAdverbiaux : public CandidatEssai {
protected:
    void TearDown() override { InstalleConditionRattachementProposition(nullptr); }

    // A leaf of word category `mot` and node category `noeud` at the token.
    SArbre* G(uint16_t noeud, int debut, uint16_t mot = 45, uint64_t marques = 0)
    {
        return N({.categorie = mot, .debut = debut, .categorieArbre = noeud, .marques = marques});
    }
    // A verb of the moods at the token.
    SArbre* V(uint16_t modes, int debut) { return N({.categorie = 151, .debut = debut, .modes = modes}); }
    // «demain»-like lexeme 256 of node category 41 at level `niveau`.
    SArbre* Lexie256(int debut, uint8_t niveau)
    {
        SArbre* n = N({.categorie = 35, .lexie = 256, .debut = debut, .categorieArbre = 41});
        n->DonneNoyau()->MetsNiveau(niveau);
        return n;
    }
};

TEST_F(ComplementsAdverbiaux, APairAttachedThroughAHighRelationWeighsUnlessTolerant)
{
    Phrase(4);
    struct Cas {
        uint16_t categorie;
        uint16_t relations;
        bool tolerant;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {437, 0x80, false, 96},  {437, 0x80, true, 128},   {35, 0x80, false, 128},
        {437, 0x40, false, 96},  // relation 6 alone is 64, above 63
        {437, 0x20, false, 128}, {405, 0x100, false, 128}, {437, 0, false, 128},
    };
    for (const Cas& k : cas) {
        CooccurrencesPaire(k.relations);
        Frais();
        EXPECT_TRUE(VerifieComplementAdverbialPostpose(F(45, 0), G(k.categorie, 1), k.tolerant)) << k.categorie;
        EXPECT_EQ(Poids(), k.poids) << k.categorie << " " << k.relations << " " << k.tolerant;
    }
    // A head of trait 2658 weighs only when the complement is not introduced
    // by lexeme 284; here it has no introducer.
    CooccurrencesPaire(0x80);
    Frais();
    EXPECT_TRUE(VerifieComplementAdverbialPostpose(N({.categorie = 45, .traits = {T(2658)}}), G(437, 1), false));
    EXPECT_EQ(Poids(), 96);
}

TEST_F(ComplementsAdverbiaux, TheGatesLastStepOnLexeme256)
{
    Phrase(4);
    // At level 1-4 with a right child 134: refused.
    Frais();
    EXPECT_FALSE(VerifieComplementAdverbialPostpose(F(45, 0), Avec(Lexie256(1, 2), F(45, 2), 134, 2), false));
    // Without one: 96 inside the sentence, 128 at its end.
    Frais();
    EXPECT_TRUE(VerifieComplementAdverbialPostpose(F(45, 0), Lexie256(1, 2), false));
    EXPECT_EQ(Poids(), 96);
    Frais();
    EXPECT_TRUE(VerifieComplementAdverbialPostpose(F(45, 0), Lexie256(3, 2), false));
    EXPECT_EQ(Poids(), 128);
    // At another level: no weight.
    Frais();
    EXPECT_TRUE(VerifieComplementAdverbialPostpose(F(45, 0), Lexie256(1, 0), false));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(ComplementsAdverbiaux, Lexeme256OfCategory41AfterItsHead)
{
    Phrase(4);
    CooccurrencesPaire(0);
    Frais();
    EXPECT_FALSE(AccepteComplement66Postpose(F(45, 0), Lexie256(1, 3)));
    Frais();
    EXPECT_TRUE(AccepteComplement66Postpose(F(45, 0), Lexie256(1, 0)));
    EXPECT_EQ(Poids(), 76);  // 60 %
    Frais();
    EXPECT_TRUE(AccepteComplement66Postpose(F(45, 0), Lexie256(3, 3)));
    EXPECT_EQ(Poids(), 128);
    // A recorded relation weighs 70 %; a head of mark 0x10000 refuses.
    CooccurrencesPaire(0x4);
    Frais();
    EXPECT_TRUE(AccepteComplement66Postpose(F(45, 0), Lexie256(3, 3)));
    EXPECT_EQ(Poids(), 89);
    Frais();
    EXPECT_FALSE(AccepteComplement66Postpose(N({.categorie = 45, .marques = 0x10000}), Lexie256(3, 3)));
}

TEST_F(ComplementsAdverbiaux, TheSingleComplementWeighsWhenItIsTheFirst)
{
    Phrase(5);
    CooccurrencesPaire(0);
    // A bare noun group (word category 90) set apart at the sentence end.
    auto complement = [&](int debut) { return G(0, debut, 90, 0x100000 | 0x200000); };
    Frais();
    EXPECT_TRUE(AccepteComplementPostposeUnique(F(45, 0), complement(1)));
    EXPECT_EQ(Poids(), 102);
    for (uint16_t f : {268, 57, 58, 64, 59, 67, 61, 52, 53, 55}) {
        SArbre* tete = Avec(F(45, 0), F(35, 1), f, 2);
        Frais();
        EXPECT_TRUE(AccepteComplementPostposeUnique(tete, complement(2))) << f;
        EXPECT_EQ(Poids(), 128) << f;
    }
    // A group that is not set apart is refused.
    Frais();
    EXPECT_FALSE(AccepteComplementPostposeUnique(F(45, 0), G(0, 1, 90)));
}

TEST_F(ComplementsAdverbiaux, ThePlaceComplementChoosesItsGateByPosition)
{
    Phrase(4);
    CooccurrencesPaire(0);
    // After its head: the postposed gate (a head of mark 0x10000 and 0x800
    // passes it).
    SArbre* marquee = N({.categorie = 45, .marques = 0x10000 | 0x800});
    Frais();
    EXPECT_TRUE(AccepteComplementDeLieu(marquee, G(435, 1)));
    EXPECT_EQ(Poids(), 108);
    // Before a head of another category: the anteposed gate, which refuses
    // that head marked, and a head without a mood.
    SArbre* marqueeApres = N({.categorie = 151, .debut = 2, .modes = 1, .marques = 0x10000 | 0x800});
    Frais();
    EXPECT_FALSE(AccepteComplementDeLieu(marqueeApres, G(435, 0)));
    EXPECT_FALSE(AccepteComplementDeLieu(F(45, 2), G(435, 0)));
    // A finite verb of mark 0x4 after its subject takes no placement weight.
    SArbre* verbe = Reel(V(1, 2), F(113, 1), 270);
    verbe->MetsMarques(0x4);
    Frais();
    EXPECT_TRUE(AccepteComplementDeLieu(verbe, G(435, 0)));
    EXPECT_EQ(Poids(), 108);
    // A complement of another category is refused on both sides.
    EXPECT_FALSE(AccepteComplementDeLieu(F(45, 0), G(437, 1)));
    EXPECT_FALSE(AccepteComplementDeLieu(F(45, 2), G(437, 0)));
}

TEST_F(ComplementsAdverbiaux, WithoutARelationTheComplementBeforeItsHeadNeedsTheEndAndAMark)
{
    Phrase(3);
    CooccurrencesPaire(0);
    // The complement starting the sentence with a child 52 of word category
    // 143 at token 0; the head ends the sentence.
    auto avant = [&](uint64_t marques) {
        SArbre* c = Avec(N({.categorie = 45, .debut = 1, .categorieArbre = 437, .marques = marques}), F(143, 0), 52);
        return c;
    };
    Frais();
    EXPECT_TRUE(AccepteComplementSansRelationCooc(F(45, 2), avant(0x100000)));
    EXPECT_FALSE(AccepteComplementSansRelationCooc(F(45, 2), avant(0)));
    // The head not at the end.
    Phrase(5);
    EXPECT_FALSE(AccepteComplementSansRelationCooc(F(45, 2), avant(0x100000)));
    Phrase(3);
    // Without the child of category 143.
    EXPECT_FALSE(AccepteComplementSansRelationCooc(F(45, 2), G(437, 1, 45, 0x100000)));
    // Any relation recorded refuses.
    CooccurrencesPaire(0x2);
    EXPECT_FALSE(AccepteComplementSansRelationCooc(F(45, 2), avant(0x100000)));
    // After its head: a marked complement weighs 85 %, a free one passes
    // the tolerant gate.
    CooccurrencesPaire(0);
    Frais();
    EXPECT_TRUE(AccepteComplementSansRelationCooc(F(45, 0), G(437, 1, 45, 0x100000)));
    EXPECT_EQ(Poids(), 108);
    Frais();
    EXPECT_TRUE(AccepteComplementSansRelationCooc(F(45, 0), G(437, 1)));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(ComplementsAdverbiaux, TheAnteposedGateRefusesACoordinationWithoutASharedLeftDependant)
{
    Phrase(5);
    SArbre* coordination = noeuds_essai::Coordination(tas, V(1, 2), F(157, 3), V(1, 4));
    ASSERT_TRUE(coordination->EstCoordination());
    Frais();
    EXPECT_FALSE(VerifieDependantDeVerbe(coordination, G(437, 0), true));
    // A plain head marked 0x10000 and 0x800 is refused too.
    EXPECT_FALSE(
        VerifieDependantDeVerbe(N({.categorie = 151, .debut = 2, .modes = 1, .marques = 0x10800}), G(437, 0), true));
}

TEST_F(ComplementsAdverbiaux, AFiniteHeadWithoutSubjectIsMarkedBeforeAnyWeight)
{
    Phrase(4);
    struct Cas {
        bool applique;
        uint8_t poids;
    };
    for (const Cas& k : std::vector<Cas>{{true, 0}, {false, 128}}) {
        CandidatArbre* c = Frais();
        EXPECT_TRUE(VerifieComplementDeVerbe(V(1, 2), G(437, 1), k.applique)) << k.applique;
        EXPECT_EQ(c->marquesEtatAAjouter & 2048, 2048u) << k.applique;
        if (!k.applique) {
            EXPECT_EQ(Poids(), 128);
        }
    }
    // Applied: 90 % for the mark-free complement, then 85 % for one neither
    // at the start nor after a comma.
    Frais();
    EXPECT_TRUE(VerifieComplementDeVerbe(V(1, 2), G(437, 1), true));
    EXPECT_EQ(Poids(), 97);
    // At the start of the sentence: 90 %, then 60 % for an indicative head.
    Frais();
    EXPECT_TRUE(VerifieComplementDeVerbe(V(1, 2), G(437, 0), true));
    EXPECT_EQ(Poids(), 68);
}

TEST_F(ComplementsAdverbiaux, TheAnteposedConditionsOnTheirOwnSteps)
{
    Phrase(4);
    CooccurrencesPaire(0);
    SArbre* sujet = F(113, 1);
    SArbre* verbe = Reel(V(1, 2), sujet, 270);
    // The subject has no left children, so all of none are of function 138.
    Frais();
    EXPECT_FALSE(AccepteComplementAnteposeEtSujet(verbe, Avec(G(437, 0), F(45, 0), 18, 2)));
    // The complement has no children: all of none are of function 119.
    EXPECT_FALSE(AccepteComplementAnteposeEtSujet(V(1, 2), G(437, 0)));
    EXPECT_TRUE(AccepteComplementAnteposeEtSujet(V(1, 2), Avec(G(437, 0), F(45, 0), 18, 2)));
    // Outside a relation: 20 % unless set apart or a boundary; any
    // relation refuses.
    Frais();
    EXPECT_TRUE(AccepteComplementAnteposeHorsRelation(verbe, G(35, 0)));
    EXPECT_EQ(Poids(), 25);
    Frais();
    EXPECT_TRUE(AccepteComplementAnteposeHorsRelation(verbe, G(35, 0, 35, 0x100000)));
    EXPECT_EQ(Poids(), 128);
    CooccurrencesPaire(0x2);
    EXPECT_FALSE(AccepteComplementAnteposeHorsRelation(verbe, G(35, 0)));
}

TEST_F(ComplementsAdverbiaux, TheAnteposedAdverbTakesTheHeadsCategory)
{
    Phrase(4);
    CooccurrencesPaire(0);
    SArbre* verbe = Reel(N({.categorie = 151, .debut = 3, .modes = 1, .categorieArbre = 34}), F(113, 2), 270);
    // «Cependant, il …»: the adverb opening the sentence with its comma.
    SArbre* avecVirgule = Reel(G(35, 0, 35), F(184, 1), 294);
    CandidatArbre* c = Frais();
    c->categorie = 8;  // the rule record's own result
    EXPECT_TRUE(AccepteAdverbeAntepose(verbe, avecVirgule));
    EXPECT_EQ(c->categorie, 34);
    // Without its comma the sentence's first word is refused («Si vous…»,
    // «Plus la mise à jour est importante, plus…»).
    c = Frais();
    EXPECT_FALSE(AccepteAdverbeAntepose(verbe, G(35, 0, 35)));
    EXPECT_FALSE(AccepteAdverbeAntepose(verbe, nullptr));
    // Under a present participle only lexeme 920 takes an adverb, and then
    // only one in «-ment» (the fixture's lexemes have no written form).
    SArbre* adverbe = N({.categorie = 35, .traits = {T(1037)}, .debut = 0});
    c = Frais();
    c->categorie = 8;
    EXPECT_FALSE(VerifieAdverbeAntepose(N({.categorie = 151, .lexie = 921, .debut = 2, .modes = 32}), adverbe));
    EXPECT_FALSE(VerifieAdverbeAntepose(N({.categorie = 151, .lexie = 920, .debut = 2, .modes = 32}), adverbe));
    EXPECT_EQ(c->categorie, 8);
}

TEST_F(ComplementsAdverbiaux, TheTimeComplementBeforeAVerbWithAnEarlierSubject)
{
    Phrase(5);
    CooccurrencesPaire(0);
    // «il» (subject) before the verb, and a child 66 of lexeme 256 on the
    // verb's left edge.
    SArbre* verbe = Reel(V(1, 3), F(113, 2), 270);
    verbe = Reel(verbe, N({.categorie = 35, .lexie = 256, .debut = 1}), 66);
    // The complement must be a quantity group (trait 1166, node category
    // 386).
    SArbre* duree = N({.categorie = 45, .traits = {T(1166)}, .debut = 0, .categorieArbre = 386, .marques = 0x100000});
    Frais();
    EXPECT_TRUE(VerifieComplementTempsAntepose(verbe, duree, true));
    EXPECT_EQ(Poids(), 64);
    EXPECT_FALSE(VerifieComplementTempsAntepose(verbe, G(35, 0), true));
}

TEST_F(ComplementsAdverbiaux, TheClauseAttachmentSeamAnswersThroughTheAnteposedGate)
{
    Phrase(4);
    SArbre* verbe = Reel(V(1, 2), F(113, 1), 270);
    Frais();
    InstalleConditionRattachementProposition(nullptr);
    EXPECT_FALSE(AccepteRattachementSubordonnee(verbe, G(35, 0), false));
    InstalleRattachementProposition();
    EXPECT_TRUE(AccepteRattachementSubordonnee(verbe, G(35, 0), false));
    // The gate's own refusals come through.
    EXPECT_FALSE(AccepteRattachementSubordonnee(N({.categorie = 151, .debut = 2, .modes = 1, .marques = 0x10800}),
                                                G(35, 0), false));
}

TEST_F(ComplementsAdverbiaux, TheConditionsOnTheirOwnRefusals)
{
    Phrase(5);
    CooccurrencesPaire(0);
    // An object 285 of number and gender 1 whose head word ends where the
    // complement starts refuses it; a plural one does not.
    auto objet = [&](uint16_t nombre) {
        return Avec(F(45, 0), N({.categorie = 45, .debut = 1, .genre = 1, .nombre = nombre}), 285, 2);
    };
    Frais();
    EXPECT_FALSE(AccepteComplementPostposeSans285(objet(1), G(437, 2)));
    EXPECT_TRUE(AccepteComplementPostposeSans285(objet(2), G(437, 2)));
    // An exclamative of category 1 needs trait 1096 without 1093.
    EXPECT_FALSE(AccepteExclamatifPostpose(F(45, 0), G(1, 1, 1)));
    EXPECT_FALSE(AccepteExclamatifPostpose(F(45, 0), N({.categorie = 1, .traits = {T(1096), T(1093)}, .debut = 1})));
    EXPECT_TRUE(AccepteExclamatifPostpose(F(45, 0), N({.categorie = 1, .traits = {T(1096)}, .debut = 1})));
    // A bare group set apart before its verb, refused at the start of the
    // sentence.
    SArbre* verbe = Reel(V(1, 3), F(113, 2), 270);
    EXPECT_FALSE(AccepteComplementAnteposeInterne(verbe, G(0, 0, 90, 0x100000 | 0x2000000)));
    EXPECT_TRUE(AccepteComplementAnteposeInterne(verbe, G(0, 1, 90, 0x100000 | 0x2000000)));
    EXPECT_FALSE(AccepteComplementAnteposeInterne(verbe, G(0, 1, 90)));
    // A complement of semantic trait 1733 is refused on both sides.
    SArbre* semantique = N({.categorie = 45, .sens = {S(0, 1733)}, .debut = 4, .categorieArbre = 437});
    EXPECT_FALSE(AccepteComplement58PostposeSansSemantique1733(verbe, semantique));
    // A head without a mood of 31 refuses the measure complement before it.
    EXPECT_FALSE(AccepteComplement64AnteposeSelonNature(N({.categorie = 151, .debut = 2, .modes = 32}), G(437, 0)));
}

TEST_F(ComplementsAdverbiaux, TheExclamativeBeforeItsVerbByItsTraits)
{
    Phrase(4);
    CooccurrencesPaire(0);
    SArbre* verbe = Reel(V(1, 3), F(113, 2), 270);
    auto exclamatif = [&](std::vector<uint16_t> traits, int debut) {
        std::vector<TraitLexie> t;
        for (uint16_t x : traits) t.push_back(T(x));
        return N({.categorie = 1, .traits = t, .debut = debut});
    };
    // Trait 1096 without 1093, or at the start of the sentence: the gate alone.
    Frais();
    EXPECT_TRUE(AccepteExclamatifAntepose(verbe, exclamatif({1096}, 1)));
    EXPECT_TRUE(AccepteExclamatifAntepose(verbe, exclamatif({1096, 1093}, 0)));
    // Otherwise only the participle of lexeme 607 with its complements.
    EXPECT_FALSE(AccepteExclamatifAntepose(verbe, exclamatif({1096, 1093}, 1)));
    EXPECT_FALSE(AccepteExclamatifAntepose(verbe, exclamatif({}, 1)));
    EXPECT_FALSE(AccepteExclamatifAntepose(verbe, nullptr));
}

// ---- The conditions that weigh by their own steps. ----

TEST_F(ComplementsAdverbiaux, TheMannerComplementAfterItsHeadOnItsOwnSteps)
{
    Phrase(4);
    CooccurrencesPaire(0);
    auto adverbe = [&](int lexie, int debut) { return N({.categorie = 35, .lexie = lexie, .debut = debut}); };
    // The same adverb twice after the head is refused; another one passes.
    SArbre* tete = Avec(F(45, 0), adverbe(500, 1), 59, 2);
    Frais();
    EXPECT_FALSE(AccepteComplement59Postpose(tete, adverbe(500, 2)));
    EXPECT_TRUE(AccepteComplement59Postpose(tete, adverbe(501, 2)));
    EXPECT_EQ(Poids(), 128);
    // Lexeme 621 right after lexeme 110 (an infinitive, which the gate
    // takes): 35 % inside the sentence, refused at its end.
    SArbre* avoir = N({.categorie = 151, .lexie = 110, .debut = 0, .modes = 16});
    Frais();
    EXPECT_TRUE(AccepteComplement59Postpose(avoir, adverbe(621, 1)));
    EXPECT_EQ(Poids(), 44);
    Phrase(2);
    EXPECT_FALSE(AccepteComplement59Postpose(avoir, adverbe(621, 1)));
    Phrase(4);
    // Lexeme 798 without dependants after lexeme 110 whose word ends where
    // it starts: 85 %, then 90 %.
    Frais();
    EXPECT_TRUE(AccepteComplement59Postpose(avoir, adverbe(798, 1)));
    EXPECT_EQ(Poids(), 97);
    // After lexeme 185 with a masculine singular subject of lexeme 200, a
    // complement of trait 2086 is refused when the verb has a left child of
    // category 146.
    auto etre = [&](bool pronom146) {
        SArbre* v = Avec(N({.categorie = 151, .lexie = 185, .debut = 2, .modes = 16}),
                         N({.categorie = 113, .lexie = 200, .debut = 0, .genre = 1, .nombre = 1}), 270, 1);
        if (pronom146) v = Avec(v, F(146, 1), 77, 1);
        return v;
    };
    SArbre* trait2086 = N({.categorie = 35, .traits = {T(2086)}, .debut = 3});
    EXPECT_FALSE(AccepteComplement59Postpose(etre(true), trait2086));
    EXPECT_TRUE(AccepteComplement59Postpose(etre(false), trait2086));
}

TEST_F(ComplementsAdverbiaux, TheTimeComplementAfterItsVerb)
{
    Phrase(5);
    CooccurrencesPaire(0);
    // A quantity group (trait 1166, node category 386), free of marks.
    auto duree = [&](int debut) {
        return N({.categorie = 45, .traits = {T(1166)}, .debut = debut, .categorieArbre = 386});
    };
    Frais();
    EXPECT_TRUE(AccepteComplementTempsPostpose(F(45, 0), duree(1)));
    EXPECT_EQ(Poids(), 128);
    // Not a quantity group: refused.
    EXPECT_FALSE(AccepteComplementTempsPostpose(F(45, 0), G(437, 1)));
    // Relation bit 0x40: 85 %, and the gate is tolerant (no 75 %).
    CooccurrencesPaire(0x40);
    Frais();
    EXPECT_TRUE(AccepteComplementTempsPostpose(F(45, 0), duree(1)));
    EXPECT_EQ(Poids(), 108);
    CooccurrencesPaire(0);
    // Lexeme 623 alone is refused; with a dependant it passes.
    EXPECT_FALSE(AccepteComplementTempsPostpose(N({.categorie = 45, .lexie = 623, .debut = 1}), duree(2)));
    EXPECT_TRUE(
        AccepteComplementTempsPostpose(Reel(N({.categorie = 45, .lexie = 623, .debut = 1}), F(53, 0), 110), duree(2)));
    // A participle of lexeme 929 (category 208) alone: 50 %.
    Frais();
    EXPECT_TRUE(AccepteComplementTempsPostpose(N({.categorie = 208, .lexie = 929}), duree(1)));
    EXPECT_EQ(Poids(), 64);
}

TEST_F(ComplementsAdverbiaux, TheComplementAfterAVerbBySubjectAndRelations)
{
    Phrase(5);
    CooccurrencesPaire(0);
    Frais();
    EXPECT_TRUE(AccepteComplementPostposeSelonSujet(F(45, 0), G(437, 1)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(AccepteComplementPostposeSelonSujet(F(45, 0), G(437, 1, 45, 0x800000)));
    // Any relation recorded: 40 % (the tolerant gate adds nothing).
    CooccurrencesPaire(0x80);
    Frais();
    EXPECT_TRUE(AccepteComplementPostposeSelonSujet(F(45, 0), G(437, 1)));
    EXPECT_EQ(Poids(), 51);
    CooccurrencesPaire(0);
    // Category 339: 50 % inside the sentence, nothing at its end.
    Frais();
    EXPECT_TRUE(AccepteComplementPostposeSelonSujet(F(45, 0), G(339, 1)));
    EXPECT_EQ(Poids(), 64);
    Frais();
    EXPECT_TRUE(AccepteComplementPostposeSelonSujet(F(45, 0), G(339, 4)));
    EXPECT_EQ(Poids(), 128);
    // A verb of traits 1280 and 1289 with a pronoun object 148 before it
    // refuses a complement whose child 96 follows it at once.
    auto verbe = [&](uint16_t objet) {
        return Avec(N({.categorie = 151, .traits = {T(1280), T(1289)}, .debut = 1, .modes = 16}), F(objet, 0), 74, 1);
    };
    auto complement = [&] { return Avec(Avec(G(437, 3), F(113, 3), 270, 1), F(45, 2), 96, 1); };
    EXPECT_FALSE(AccepteComplementPostposeSelonSujet(verbe(148), complement()));
    EXPECT_TRUE(AccepteComplementPostposeSelonSujet(verbe(45), complement()));
}

TEST_F(ComplementsAdverbiaux, ThePresentParticipleAfterItsHead)
{
    Phrase(5);
    CooccurrencesPaire(0);
    auto participe = [&](uint64_t marques) {
        return N({.categorie = 151, .debut = 1, .modes = 32, .marques = marques});
    };
    // Alone: 25 %; with a dependant: 50 %; marked: no weight.
    Frais();
    EXPECT_TRUE(AccepteParticipePresentPostpose(F(45, 0), participe(0)));
    EXPECT_EQ(Poids(), 32);
    Frais();
    EXPECT_TRUE(AccepteParticipePresentPostpose(F(45, 0), Reel(participe(0), F(45, 2), 74)));
    EXPECT_EQ(Poids(), 64);
    Frais();
    EXPECT_TRUE(AccepteParticipePresentPostpose(F(45, 0), participe(0x100000)));
    EXPECT_EQ(Poids(), 128);
    // A head with a right child 129, or a verb of another mood, refuses.
    EXPECT_FALSE(AccepteParticipePresentPostpose(Avec(F(45, 0), F(129, 1), 129, 2), participe(0)));
    EXPECT_FALSE(AccepteParticipePresentPostpose(F(45, 0), N({.categorie = 151, .debut = 1, .modes = 1})));
    // Before its head: refused under a head with a left child 129.
    SArbre* verbe = Reel(V(1, 2), F(113, 1), 270);
    SArbre* avant = N({.categorie = 151, .debut = 0, .modes = 32, .marques = 0x100000});
    Frais();
    EXPECT_TRUE(AccepteParticipePresentAntepose(verbe, avant));
    EXPECT_FALSE(AccepteParticipePresentAntepose(Avec(verbe, F(129, 1), 129, 1), avant));
    EXPECT_FALSE(AccepteParticipePresentAntepose(verbe, N({.categorie = 151, .debut = 0, .modes = 1})));
}

TEST_F(ComplementsAdverbiaux, TheMeasureAndManner58ComplementsAfterTheirHead)
{
    Phrase(5);
    // A complement that is not a quantifiable noun: 50 %; the gate is
    // tolerant, so a pair attached through a high relation takes nothing
    // more.
    for (uint16_t relations : {0, 0x80}) {
        CooccurrencesPaire(relations);
        Frais();
        EXPECT_TRUE(AccepteComplementDeMesurePostpose(F(45, 0), G(437, 1))) << relations;
        EXPECT_EQ(Poids(), 64) << relations;
    }
    CooccurrencesPaire(0);
    // The gate's refusals come through.
    EXPECT_FALSE(AccepteComplementDeMesurePostpose(F(45, 0), Avec(Lexie256(1, 2), F(45, 2), 134, 2)));
    EXPECT_FALSE(AccepteComplement58Postpose(F(45, 0), Avec(Lexie256(1, 2), F(45, 2), 134, 2)));
}

// After «être», a complement that carries its relative on its right reads
// first as the attribute: 85 % of the weight it would take without it; a
// relative set apart by a mark, or the same complement after another head,
// keeps it.
TEST_F(ComplementsAdverbiaux, AComplementOfEtreWithItsRelativeIsLowered)
{
    Phrase(6);
    SArbre* etre = N({.categorie = 151, .lexie = 185, .modes = 1});
    auto poids = [&](SArbre* tete, SArbre* complement) {
        Frais();
        EXPECT_TRUE(AccepteComplementDeMesurePostpose(tete, complement));
        return static_cast<int>(Poids());
    };
    const int seul = poids(etre, G(437, 1));
    EXPECT_EQ(poids(etre, Avec(G(437, 1), G(489, 2, 151), 248, 2)), seul * 85 / 100);
    EXPECT_EQ(poids(etre, Avec(G(437, 1), G(489, 2, 151, 0x100000), 248, 2)), seul);
    EXPECT_EQ(poids(etre, Avec(G(437, 1), G(511, 2), 248, 2)), seul);
    EXPECT_EQ(poids(N({.categorie = 151, .modes = 1}), Avec(G(437, 1), G(489, 2, 151), 248, 2)),
              poids(N({.categorie = 151, .modes = 1}), G(437, 1)));
}

TEST_F(ComplementsAdverbiaux, TheAnteposedComplementByItsNature)
{
    Phrase(4);
    CooccurrencesPaire(0);
    SArbre* verbe = Reel(V(1, 3), F(113, 2), 270);
    Frais();
    EXPECT_TRUE(AccepteComplementAnteposeSelonNature(verbe, G(35, 0, 35)));
    EXPECT_EQ(Poids(), 128);
    // A complement whose right edge holds a child of function 35.
    EXPECT_FALSE(AccepteComplementAnteposeSelonNature(verbe, Reel(G(35, 0, 35), F(35, 1), 35)));
    EXPECT_TRUE(AccepteComplementAnteposeSelonNature(verbe, Reel(G(35, 0, 35), F(35, 1), 36)));
    // Any relation recorded refuses.
    CooccurrencesPaire(0x2);
    EXPECT_FALSE(AccepteComplementAnteposeSelonNature(verbe, G(35, 0, 35)));
    CooccurrencesPaire(0);
    // Before a finite verb only, 80 % unless it starts the sentence.
    SArbre* tard = Reel(V(1, 3), F(113, 2), 270);
    Frais();
    EXPECT_TRUE(AccepteComplementAnteposeVerbeFini(tard, G(35, 1, 35)));
    EXPECT_EQ(Poids(), 102);
    Frais();
    EXPECT_TRUE(AccepteComplementAnteposeVerbeFini(tard, G(35, 0, 35)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(AccepteComplementAnteposeVerbeFini(V(16, 3), G(35, 0, 35)));
}

TEST_F(ComplementsAdverbiaux, TheAnteposedMeasureComplementNeedsAMoodOf31)
{
    Phrase(4);
    CooccurrencesPaire(0);
    SArbre* verbe = Reel(V(1, 2), F(113, 1), 270);
    // Marked: no placement weight; 50 % for a complement that is not a
    // quantifiable noun; set apart: 85 %.
    Frais();
    EXPECT_TRUE(AccepteComplementDeMesureAntepose(verbe, G(437, 0, 45, 0x100000)));
    EXPECT_EQ(Poids(), 54);
    EXPECT_FALSE(AccepteComplementDeMesureAntepose(Reel(V(32, 2), F(113, 1), 270), G(437, 0, 45, 0x100000)));
}

TEST_F(ComplementsAdverbiaux, TheAnteposedComplementWithItsClause19)
{
    Phrase(5);
    CooccurrencesPaire(0);
    SArbre* verbe = Reel(V(1, 3), F(113, 2), 270);
    auto complement = [&](int debut, uint64_t marques, uint16_t categorie19) {
        return Avec(G(437, debut, 45, marques), F(categorie19, debut), 19, 1);
    };
    // Set apart (a comma before and after): accepted, 85 % for a child 19
    // other than lexeme 813.
    const uint64_t apart = 0x100000 | 0x2000000;
    Frais();
    EXPECT_TRUE(AccepteComplementAnteposeSelonIntroducteur19(verbe, complement(1, apart, 148)));
    EXPECT_EQ(Poids(), 108);
    // Marked but not set apart: refused.
    EXPECT_FALSE(AccepteComplementAnteposeSelonIntroducteur19(verbe, complement(1, 0x100000, 148)));
    // At the start with a child 19 of word category 175: refused.
    EXPECT_FALSE(AccepteComplementAnteposeSelonIntroducteur19(verbe, complement(0, apart, 175)));
    // Relation bit 0x40 refuses.
    CooccurrencesPaire(0x40);
    EXPECT_FALSE(AccepteComplementAnteposeSelonIntroducteur19(verbe, complement(1, apart, 148)));
}

TEST_F(ComplementsAdverbiaux, TheComplement60BeforeItsHead)
{
    Phrase(4);
    CooccurrencesPaire(0);
    SArbre* verbe = Reel(V(1, 2), F(113, 1), 270);
    // A plain adverb before a finite verb: 75 %, and the indicator 0x20000.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(AccepteComplement60Antepose(verbe, G(35, 0, 35)));
    EXPECT_EQ(Poids(), 96);
    EXPECT_EQ(c->drapeauxAnalyseur & 0x60000, 0x20000u);
    // Before an infinitive: only the gate's weights, no indicator.
    Frais();
    EXPECT_TRUE(VerifieDependantDeVerbe(V(16, 2), G(35, 0, 35), true));
    const uint8_t porte = Poids();
    c = Frais();
    EXPECT_TRUE(AccepteComplement60Antepose(V(16, 2), G(35, 0, 35)));
    EXPECT_EQ(Poids(), porte);
    EXPECT_EQ(c->drapeauxAnalyseur & 0x60000, 0u);
    // Trait 1044 outside category 38, and 38 without a reading of lexeme
    // 950, are refused.
    EXPECT_FALSE(AccepteComplement60Antepose(verbe, N({.categorie = 35, .traits = {T(1044)}, .debut = 0})));
    EXPECT_FALSE(AccepteComplement60Antepose(verbe, G(38, 0, 35)));
    // Category 37 asks lexeme 1105 before an infinitive after a
    // preposition; the fixture has no word before it.
    SArbre* tant = N({.categorie = 35, .lexie = 1105, .debut = 0, .categorieArbre = 37});
    EXPECT_FALSE(AccepteComplement60Antepose(V(16, 1), tant));
    EXPECT_FALSE(AccepteComplement60Antepose(verbe, tant));
}

}  // namespace
