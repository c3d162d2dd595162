// The conditions of the real subject of an impersonal verb, of the clause
// introducers, of the adverbial particle and of two determiner records, on
// hand-written sentences: what they accept and refuse, and the weight and
// category left in the candidate state.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/SujetsEtIntroducteurs.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

constexpr int32_t kPoids64 = 2707;

class SujetsEtIntroducteurs : public NoeudsLecturesEssai {
protected:
    uint8_t Poids() { return Candidat()->facteurPoids; }
    // The cooccurrence set of the node, its filled relations `remplies`.
    void Relations(SArbre* n, uint16_t remplies)
    {
        auto* modele = new (&tas) SCoocs(nullptr, &tas);
        n->MetsCoocs(new (&tas) SCoocs(*modele, 0, 0, 0, remplies, 0, nullptr));
    }

    // «il», an auxiliary, the verb, `mots` words after it and the real
    // subject of node category 426: the verb node (subject 270 and
    // auxiliary 47 on its left, the words on its right, mark 0x2) and the
    // subject.
    struct VerbeEtSujet {
        SArbre* verbe;
        SArbre* sujet;
    };
    VerbeEtSujet AvecAuxiliaire(int mots, uint16_t relations)
    {
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .nombre = 1, .personnes = 4},
            {.debut = 1, .categorie = 206, .forme = "a", .nombre = 1, .personnes = 4, .modes = 1},
            {.debut = 2, .categorie = 151, .forme = "fallu", .nombre = 1, .modes = 64},
        };
        for (int i = 0; i < mots; ++i) l.push_back({.debut = 3 + i, .categorie = 35, .forme = "bien"});
        l.push_back({.debut = 3 + mots, .categorie = 45, .forme = "courage"});
        const auto p = Phrase(l);
        SArbre* verbe = Noeud(p[2]);
        for (int i = 0; i < mots; ++i) verbe = Attache(verbe, Noeud(p[static_cast<std::size_t>(3 + i)]), 57);
        verbe = Attache(Attache(verbe, Noeud(p[1]), 47), Noeud(p[0]), 270);
        verbe->MetsMarques(0x2);
        Relations(verbe, relations);
        Frais();
        return {verbe, Noeud(p.back(), 426)};
    }
};

TEST_F(SujetsEtIntroducteurs, ARealSubjectAfterAVerbOfRelation512IsRefusedPastSixWordsAfterTheAuxiliary)
{
    VerbeEtSujet six = AvecAuxiliaire(6, 512);
    EXPECT_TRUE(ConditionSujetReel(six.verbe, six.sujet));
    EXPECT_EQ(Poids(), 64);
    VerbeEtSujet sept = AvecAuxiliaire(7, 512);
    EXPECT_FALSE(ConditionSujetReel(sept.verbe, sept.sujet));
    // Without the relation no count and no weight.
    VerbeEtSujet libre = AvecAuxiliaire(7, 0);
    EXPECT_TRUE(ConditionSujetReel(libre.verbe, libre.sujet));
    EXPECT_EQ(Poids(), 128);
    // Relation 256 refuses at once.
    VerbeEtSujet refuse = AvecAuxiliaire(1, 256);
    EXPECT_FALSE(ConditionSujetReel(refuse.verbe, refuse.sujet));
}

TEST_F(SujetsEtIntroducteurs, ARelation512WithoutAuxiliaryCountsNothing)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .nombre = 1, .personnes = 4},
        {.debut = 1, .categorie = 151, .forme = "faut", .nombre = 1, .personnes = 4, .modes = 1},
        {.debut = 2, .categorie = 45, .forme = "courage"},
    });
    SArbre* verbe = Attache(Noeud(p[1]), Noeud(p[0]), 270);
    verbe->MetsMarques(0x2);
    Relations(verbe, 512);
    Frais();
    EXPECT_TRUE(ConditionSujetReel(verbe, Noeud(p[2], 426)));
    EXPECT_EQ(Poids(), 64);
}

TEST_F(SujetsEtIntroducteurs, TheRealSubjectByItsCategoryAndTheVerbsMood)
{
    // An infinitive: 75 % on the way (its subject need not be there).
    auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "falloir", .modes = 16},
        {.debut = 1, .categorie = 45, .forme = "courage"},
    });
    SArbre* infinitif = Noeud(p[0]);
    infinitif->MetsMarques(0x2);
    Frais();
    EXPECT_TRUE(ConditionSujetReel(infinitif, Noeud(p[1], 426)));
    EXPECT_EQ(Poids(), 96);
    // Category 45 only under lexeme 189.
    Frais();
    EXPECT_FALSE(ConditionSujetReel(infinitif, Noeud(p[1], 45)));
    p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "y avoir", .lexie = 189, .modes = 16},
        {.debut = 1, .categorie = 45, .forme = "courage"},
    });
    SArbre* avoir = Noeud(p[0]);
    avoir->MetsMarques(0x2);
    Frais();
    EXPECT_TRUE(ConditionSujetReel(avoir, Noeud(p[1], 45)));
    // Without mark 0x2 on the verb (and not a present participle with an
    // adjectival attribute, nor lexeme 557 after 185): refused.
    Frais();
    EXPECT_FALSE(ConditionSujetReel(Noeud(p[0]), Noeud(p[1], 45)));
}

TEST_F(SujetsEtIntroducteurs, ARealSubjectOfCategory126OnlyAfterLexeme1112)
{
    for (int lexie : {1112, 1113}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "falloir", .traits = {T(1290)}, .modes = 16},
            {.debut = 1, .categorie = 154, .forme = "que", .lexie = static_cast<uint16_t>(lexie)},
            {.debut = 2, .categorie = 151, .forme = "parte", .modes = 2},
        });
        SArbre* verbe = Noeud(p[0]);
        verbe->MetsMarques(0x2);
        Frais();
        EXPECT_EQ(ConditionSujetReel(verbe, Noeud(p[2], 126)), lexie == 1112) << lexie;
    }
}

// «Paul Jean[ ,] qui heureux»: the introducer of traits 1060 and 2159 at
// token 3 before the adjective that ends the sentence, a comma or a noun
// before it; none of them a verb.
class Introducteurs : public SujetsEtIntroducteurs {
protected:
    struct Paire {
        SArbre* tete;
        SArbre* introducteur;
    };
    Paire Deux(bool virgule, int lexie = 0)
    {
        const auto p = Phrase({
            {.debut = 0, .categorie = 45, .forme = "Paul"},
            {.debut = 1, .categorie = 45, .forme = "Jean"},
            {.debut = 2, .categorie = static_cast<uint16_t>(virgule ? 184 : 45), .forme = virgule ? "," : "Luc"},
            {.debut = 3,
             .categorie = 174,
             .forme = "qui",
             .lexie = static_cast<uint16_t>(lexie),
             .traits = {T(1060), T(2159)}},
            {.debut = 4, .categorie = 51, .forme = "heureux"},
        });
        Frais();
        return {Noeud(p[4]), Noeud(p[3])};
    }
};

TEST_F(Introducteurs, TheIntroducerOf98ByTheCommaBeforeIt)
{
    struct Cas {
        const char* quoi;
        bool virgule;
        int lexie;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"after a comma: 75 %", true, 0, 96},
        {"without one: 85 % twice", false, 0, 91},
        {"lexeme 787 without one: 85 % once", false, 787, 108},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const Paire p = Deux(c.virgule, c.lexie);
        EXPECT_TRUE(ConditionIntroducteur98(p.tete, p.introducteur));
        EXPECT_EQ(Poids(), c.poids);
    }
    // A head that carries one of the marks 0x18f00000 is refused.
    const Paire p = Deux(true);
    p.tete->MetsMarques(0x100000);
    EXPECT_FALSE(ConditionIntroducteur98(p.tete, p.introducteur));
}

TEST_F(Introducteurs, TheIntroducerOf19KeepsItsWeightAfterAComma)
{
    Paire p = Deux(true);
    EXPECT_TRUE(ConditionIntroducteur19(p.tete, p.introducteur));
    EXPECT_EQ(Poids(), 128);
    p = Deux(false);
    EXPECT_TRUE(ConditionIntroducteur19(p.tete, p.introducteur));
    EXPECT_EQ(Poids(), 108);
    // The pure test answers its bool without a comma, weighing all the same.
    p = Deux(false);
    EXPECT_FALSE(VerifieIntroducteurTrait2159(p.tete, p.introducteur, false));
    EXPECT_EQ(Poids(), 108);
    // A head that neither ends the sentence nor comes before a comma.
    const auto l = Phrase({
        {.debut = 0, .categorie = 174, .forme = "qui", .traits = {T(2159)}},
        {.debut = 1, .categorie = 51, .forme = "heureux"},
        {.debut = 2, .categorie = 45, .forme = "Paul"},
    });
    Frais();
    EXPECT_FALSE(ConditionIntroducteur19(Noeud(l[1]), Noeud(l[0])));
}

// «le chat»-like pairs: the determiner at token 0, the noun at token 1.
class Determinants110 : public SujetsEtIntroducteurs {
protected:
    struct Paire {
        SArbre* nom;
        SArbre* determinant;
    };
    Paire Deux(uint16_t categorieDeterminant, std::vector<TraitLexie> traitsDeterminant,
               std::vector<TraitLexie> traitsNom, uint16_t nombre = 1)
    {
        const auto p = Phrase({
            {.debut = 0, .categorie = 53, .forme = "le", .traits = std::move(traitsDeterminant), .nombre = nombre},
            {.debut = 1, .categorie = 45, .forme = "chat", .traits = std::move(traitsNom), .nombre = nombre},
        });
        Frais();
        return {Noeud(p[1]), Noeud(p[0], categorieDeterminant)};
    }
};

TEST_F(Determinants110, TheHeadsTraitsGiveTheWeightAndTheCategory)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        std::vector<TraitLexie> determinant;
        std::vector<TraitLexie> nom;
        uint16_t nombre;
        bool admis;
        uint8_t poids;
        uint16_t resultat;
    };
    // The weight of trait 1069 is the one of trait 1190 beside it.
    const std::vector<Cas> cas = {
        {"1069 of weight 64, determiner 255", 255, {}, {T(1069), T(1190, kPoids64)}, 1, true, 64, 511},
        {"1069 of weight 128", 255, {}, {T(1069)}, 1, true, 128, 511},
        {"1189: 379 whatever 1069 says", 255, {}, {T(1069), T(1190, kPoids64), T(1189)}, 1, true, 128, 379},
        {"neither 1069 nor 1189", 255, {}, {}, 1, false, 128, 0},
        {"determiner 53 with 1081 before 1189, singular", 53, {T(1081)}, {T(1189)}, 1, true, 128, 379},
        {"determiner 53 without 1081", 53, {}, {T(1189)}, 1, false, 128, 0},
        {"determiner 53 before 1069 only", 53, {T(1081)}, {T(1069)}, 1, false, 128, 0},
        {"determiner 53 before a plural head", 53, {T(1081)}, {T(1189)}, 2, false, 128, 0},
        {"another determiner category", 54, {}, {T(1069)}, 1, false, 128, 0},
        {"trait 1247 on the head", 255, {}, {T(1069), T(1247)}, 1, false, 128, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const Paire p = Deux(c.categorie, c.determinant, c.nom, c.nombre);
        EXPECT_EQ(ConditionDeterminant110(p.nom, p.determinant), c.admis);
        if (c.admis) {
            EXPECT_EQ(Poids(), c.poids);
            EXPECT_EQ(Candidat()->categorie, c.resultat);
        }
    }
}

TEST_F(Determinants110, AHeadWithAModifier138OfTrait992IsRefused)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "le"},
        {.debut = 1, .categorie = 51, .forme = "petit", .traits = {T(992)}},
        {.debut = 2, .categorie = 45, .forme = "chat", .traits = {T(1069)}},
    });
    SArbre* nom = Attache(Noeud(p[2]), Noeud(p[1]), 138);
    EXPECT_FALSE(ConditionDeterminant110(nom, Noeud(p[0], 255)));
}

// A gender or a number that the noun's other reading, written the same
// way, would settle refuses the determiner; masks that meet do not, nor a
// noun without such a reading.
TEST_F(Determinants110, AGenderOrNumberAnotherReadingOfTheNounSettlesRefuses)
{
    struct Cas {
        const char* quoi;
        uint16_t genreDeterminant, nombreDeterminant;
        bool autreLecture;
        uint16_t genreAutre, nombreAutre;
        bool admis;
    };
    const Cas cas[] = {
        {"masks that meet", 1, 1, true, 2, 1, true},
        {"a feminine determiner before a masculine noun read also in the feminine", 2, 1, true, 2, 1, false},
        {"the same when the other reading is masculine too", 2, 1, true, 1, 1, true},
        {"a plural determiner before a singular noun read also in the plural", 1, 2, true, 1, 2, false},
        {"the same without another reading", 1, 2, false, 0, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = 53, .forme = "la", .genre = c.genreDeterminant, .nombre = c.nombreDeterminant},
            {.debut = 1, .categorie = 45, .forme = "garde", .traits = {T(1069)}, .genre = 1, .nombre = 1},
        };
        if (c.autreLecture)
            l.push_back(
                {.debut = 1, .categorie = 45, .forme = "garde", .genre = c.genreAutre, .nombre = c.nombreAutre});
        const auto p = Phrase(l);
        Frais();
        EXPECT_EQ(ConditionDeterminant110(Noeud(p[1]), Noeud(p[0], 255)), c.admis);
    }
}

TEST_F(Determinants110, TheParticleAfterAGroupWithAPluralDeterminant)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "ces", .traits = {T(1068)}, .nombre = 2},
        {.debut = 1, .categorie = 45, .forme = "gens", .nombre = 2},
        {.debut = 2, .categorie = 34, .forme = "là", .lexie = 206},
    });
    SArbre* groupe = Attache(Noeud(p[1]), Noeud(p[0]), 110);
    groupe->MetsCategorie(511);
    EXPECT_TRUE(DeterminantATrait1068Ou1072Pluriel(groupe));
    EXPECT_TRUE(ConditionParticule204(groupe, Noeud(p[2])));
    EXPECT_TRUE(EstNoyau511AvecAutreLexie206(groupe, Noeud(p[2])));
    // No determiner, or a node of another category.
    EXPECT_FALSE(DeterminantATrait1068Ou1072Pluriel(Noeud(p[1])));
    EXPECT_FALSE(EstNoyau511AvecAutreLexie206(Attache(Noeud(p[1]), Noeud(p[0]), 110), Noeud(p[2])));
    // Trait 1072 needs the value 4 of trait 442, which this reading lacks.
    const auto q = Phrase({
        {.debut = 0, .categorie = 53, .forme = "ces", .traits = {T(1072)}, .nombre = 2},
        {.debut = 1, .categorie = 45, .forme = "gens", .nombre = 2},
        {.debut = 2, .categorie = 34, .forme = "là", .lexie = 206},
    });
    SArbre* autre = Attache(Noeud(q[1]), Noeud(q[0]), 110);
    EXPECT_FALSE(DeterminantATrait1068Ou1072Pluriel(autre));
    EXPECT_FALSE(ConditionParticule204(autre, Noeud(q[2])));
}

// The head test of the real subject asked before the weights where those
// steps read no reading list and walk no coordination, and after them as
// before: the same answer and, for a subject accepted, the same weight; the
// refusals made before the weights are those of a head without mark 0x2,
// lexeme 557 nor the modes 32 with an adjectival attribute, beside a
// dependant that is no coordination and whose quantity analysis reads
// nothing (no measure word, or a head after it).
TEST_F(SujetsEtIntroducteurs, TheHeadTestOfTheRealSubjectComesFirstWhereTheWeightsBeforeItReadNoReading)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "falloir", .modes = 16},
        {.debut = 1, .categorie = 45, .forme = "courage"},
        {.debut = 2, .categorie = 91, .forme = "dizaine"},
        {.debut = 3, .categorie = 155, .forme = "et"},
        {.debut = 4, .categorie = 45, .forme = "force"},
    });
    SArbre* marque = Noeud(p[0]);
    marque->MetsMarques(0x2);
    SArbre* nu = Noeud(p[0]);
    SArbre* apres = Noeud(p[4]);
    Coordonnant* coordination = Coordination({Noeud(p[1], 426), Noeud(p[4], 426)}, {Noeud(p[3])});
    struct Cas {
        const char* quoi;
        SArbre* tete;
        SArbre* autre;
        bool avantPoids;
    };
    const Cas cas[] = {
        {"a head without mark 0x2", nu, Noeud(p[1], 426), true},
        {"a head with mark 0x2", marque, Noeud(p[1], 426), false},
        {"a measure word after the head", nu, Noeud(p[2], 426), false},
        {"a measure word before the head", apres, Noeud(p[2], 426), true},
        {"a coordinated subject", nu, coordination, false},
        {"a coordinated subject after a head with mark 0x2", marque, coordination, false},
    };
    for (const Cas& c : cas) {
        MetsSujetReelRefuseAvantPoids(false);
        Frais();
        const bool avant = ConditionSujetReel(c.tete, c.autre);
        const uint8_t poidsAvant = Poids();
        MetsSujetReelRefuseAvantPoids(true);
        const uint64_t refus = DonneNbSujetsReelsRefusesAvantPoids();
        Frais();
        EXPECT_EQ(ConditionSujetReel(c.tete, c.autre), avant) << c.quoi;
        if (avant) {
            EXPECT_EQ(Poids(), poidsAvant) << c.quoi;
        }
        EXPECT_EQ(DonneNbSujetsReelsRefusesAvantPoids() - refus, c.avantPoids ? 1u : 0u) << c.quoi;
        if (c.avantPoids) {
            EXPECT_FALSE(avant) << c.quoi;
        }
    }
    // The subject after a marked infinitive is accepted at 75 %.
    Frais();
    EXPECT_TRUE(ConditionSujetReel(marque, Noeud(p[1], 426)));
    EXPECT_EQ(Poids(), 96);
}

}  // namespace
