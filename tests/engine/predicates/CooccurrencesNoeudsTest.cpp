// The cooccurrence checks between two nodes, on small trees of readings
// whose answers the test gives.

#include "engine/predicates/CooccurrencesNoeuds.h"

#include <gtest/gtest.h>

#include <array>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

class MotCooc : public Mot {
public:
    bool EstLexie(uint16_t code) const override { return lexie != 0 ? code == lexie : Mot::EstLexie(code); }
    uint16_t DonneGenre() const override { return genre; }
    uint16_t DonneNombre() const override { return nombre; }
    bool ATrait(uint16_t code) const override
    {
        for (uint16_t t : traits)
            if (t != 0 && t == code) return true;
        return false;
    }
    uint16_t lexie = 0;
    uint16_t genre = 3;
    uint16_t nombre = 3;
    // Up to four traits, 0 for none: the reading lives in the test's pool,
    // which runs no destructor, so it owns no heap memory.
    std::array<uint16_t, 4> traits{};
};

class CooccurrencesNoeuds : public ::testing::Test {
protected:
    CooccurrencesNoeuds() { InstalleCandidatCourant(&candidat); }
    ~CooccurrencesNoeuds() override { InstalleCandidatCourant(nullptr); }

    MotCooc* M(uint16_t categorie, int debut, int fin, const char* forme = "chat")
    {
        auto* m = new (&tas) MotCooc();
        m->Initialise(debut, fin, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      nullptr);
        m->MetsCategorie(categorie);
        m->MetsPoids(128);
        return m;
    }
    SArbre* F(Mot* m, uint16_t categorie = 0)
    {
        SArbre* n = new (&tas) SArbre(m, &tas);
        if (categorie != 0) n->MetsCategorie(categorie);
        return n;
    }
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        candidat.Reinitialise();
        candidat.categorie = tete->DonneCategorie();
        return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
    }

    Tas tas{65536, 65536};
    CandidatArbre candidat;
};

// The relation of a collocate by its category; an adjective's by the
// rule's flag; a category outside the table none.
TEST_F(CooccurrencesNoeuds, RelationOfACollocateNode)
{
    const struct {
        uint16_t categorie;
        bool drapeau;
        uint16_t relation;
    } cas[] = {
        {45, false, 274},  {68, true, 274},   {51, true, 255},   {51, false, 256},  {208, true, 255},
        {73, false, 256},  {390, false, 268}, {391, false, 264}, {405, false, 269}, {407, false, 267},
        {420, false, 257}, {424, false, 258}, {437, false, 262}, {46, false, 0},    {1, true, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DonneRelationCooccurrence(F(M(45, 0, 1), c.categorie), c.drapeau), c.relation) << c.categorie;
    // A proper-noun head: 269, or 267 with a determiner attached (node flag
    // bit 10); 437 gives 263 with one.
    SArbre* nomPropre = F(M(68, 1, 2), 405);
    EXPECT_EQ(DonneRelationCooccurrence(nomPropre, false), 269);
    SArbre* avecDeterminant = Lie(nomPropre, F(M(53, 0, 1)), 110);
    ASSERT_TRUE(avecDeterminant->ADeterminant());
    avecDeterminant->MetsCategorie(407);
    EXPECT_EQ(DonneRelationCooccurrence(avecDeterminant, false), 267);
    avecDeterminant->MetsCategorie(437);
    EXPECT_EQ(DonneRelationCooccurrence(avecDeterminant, false), 263);
    EXPECT_EQ(DonneRelationCooccurrence(nullptr, false), 0);
}

// Condition 2276 under relation 263: the collocate needs a singular
// determiner; 2275 a plural one; relation 264 asks only of a feminine
// collocate or one that starts with a vowel.
TEST_F(CooccurrencesNoeuds, NumberOfTheCollocatesDeterminant)
{
    SArbre* base = F(M(45, 0, 1), 45);
    MotCooc* motPluriel = M(53, 1, 2, "les");
    motPluriel->nombre = 2;
    SArbre* pluriel = Lie(F(M(45, 2, 3), 437), F(motPluriel), 110);
    MotCooc* motSingulier = M(53, 1, 2, "le");
    motSingulier->nombre = 1;
    SArbre* singulier = Lie(F(M(45, 2, 3), 437), F(motSingulier), 110);
    SArbre* sansDeterminant = F(M(45, 2, 3), 437);
    EXPECT_FALSE(VerifieConditionCooc(base, pluriel, 263, 2276, 0));
    EXPECT_FALSE(VerifieConditionCooc(base, sansDeterminant, 263, 2276, 0));
    EXPECT_TRUE(VerifieConditionCooc(base, singulier, 263, 2276, 0));
    EXPECT_TRUE(VerifieConditionCooc(base, pluriel, 267, 2275, 0));
    EXPECT_FALSE(VerifieConditionCooc(base, singulier, 267, 2275, 0));
    // Relation 264: a masculine collocate starting with a consonant is not
    // asked; a feminine one is.
    MotCooc* chat = M(45, 2, 3, "chat");
    chat->genre = 1;
    SArbre* masculin = F(chat, 391);
    EXPECT_TRUE(VerifieConditionCooc(base, masculin, 264, 2276, 0));
    chat->genre = 2;
    EXPECT_FALSE(VerifieConditionCooc(base, masculin, 264, 2276, 0));
    // Other relations skip the step; condition 0 and unknown codes hold.
    EXPECT_TRUE(VerifieConditionCooc(base, sansDeterminant, 274, 2276, 0));
    EXPECT_TRUE(VerifieConditionCooc(base, sansDeterminant, 263, 0, 0));
    EXPECT_TRUE(VerifieConditionCooc(base, sansDeterminant, 263, 2999, 0));
}

// Conditions on genders: the collocate's (its determiner's when it has both
// genders), the base's.
TEST_F(CooccurrencesNoeuds, GendersOfTheCollocateAndOfTheBase)
{
    MotCooc* motBase = M(45, 0, 1);
    motBase->genre = 2;
    SArbre* base = F(motBase, 45);
    EXPECT_TRUE(VerifieConditionCooc(base, base, 274, 2248, 0));
    EXPECT_FALSE(VerifieConditionCooc(base, base, 274, 2247, 0));
    MotCooc* epicene = M(45, 2, 3);
    epicene->genre = 3;
    MotCooc* la = M(53, 1, 2, "la");
    la->genre = 2;
    SArbre* collocatif = Lie(F(epicene, 437), F(la), 110);
    EXPECT_TRUE(VerifieConditionCooc(base, collocatif, 262, 2245, 0));
    EXPECT_FALSE(VerifieConditionCooc(base, collocatif, 262, 2244, 0));
    // Without a determiner, the collocate's own both genders pass.
    EXPECT_TRUE(VerifieConditionCooc(base, F(epicene, 437), 262, 2244, 0));
    // Relations 255 and 256 skip the test.
    EXPECT_TRUE(VerifieConditionCooc(base, collocatif, 255, 2244, 0));
    EXPECT_TRUE(VerifieConditionCooc(base, collocatif, 256, 2244, 0));
    MotCooc* masculin = M(45, 2, 3);
    masculin->genre = 1;
    EXPECT_FALSE(VerifieConditionCooc(base, F(masculin, 437), 262, 2245, 0));
}

// Condition 2364 reads the kind of the collocate's determiner through the
// flag word.
TEST_F(CooccurrencesNoeuds, KindOfTheCollocatesDeterminant)
{
    SArbre* base = F(M(45, 0, 1), 45);
    auto avec = [&](std::array<uint16_t, 4> traits, uint16_t nombre, uint16_t categorie = 0) {
        MotCooc* d = M(53, 1, 2, "le");
        d->traits = traits;
        d->nombre = nombre;
        return Lie(F(M(45, 2, 3), 437), F(d, categorie), 110);
    };
    EXPECT_TRUE(VerifieConditionCooc(base, avec({1066}, 1), 263, 2364, 4));
    EXPECT_FALSE(VerifieConditionCooc(base, avec({1066}, 1), 263, 2364, 1));
    EXPECT_TRUE(VerifieConditionCooc(base, avec({1064}, 1), 263, 2364, 1));
    EXPECT_TRUE(VerifieConditionCooc(base, avec({}, 1, 255), 263, 2364, 0x20));
    EXPECT_FALSE(VerifieConditionCooc(base, avec({1072}, 1), 263, 2364, 0));
    EXPECT_TRUE(VerifieConditionCooc(base, avec({1072}, 1), 263, 2364, 0x100));
    EXPECT_TRUE(VerifieConditionCooc(base, avec({1068}, 2), 263, 2364, 0x100));
    EXPECT_FALSE(VerifieConditionCooc(base, avec({1068}, 1), 263, 2364, 0x100));
    EXPECT_FALSE(VerifieConditionCooc(base, F(M(45, 2, 3), 437), 263, 2364, 0x1FF));
}

// An adjective group of trait 996 with children of function 157 only, or
// of semantic trait 1547 with children of functions 15 and 192; a bare noun
// head; known lexemes 410 and 407 set the out flag.
TEST_F(CooccurrencesNoeuds, SimpleAdjectiveGroupsAndBareHeads)
{
    MotCooc* adjectif = M(51, 0, 1);
    adjectif->traits = {996};
    SArbre* groupe = Lie(F(adjectif, 51), F(M(35, 1, 2)), 157);
    EXPECT_TRUE(EstGroupeAdjectifSimple(groupe));
    EXPECT_TRUE(EstNoyauNu(groupe));
    EXPECT_FALSE(EstGroupeAdjectifSimple(Lie(F(adjectif, 51), F(M(35, 1, 2)), 15)));
    EXPECT_FALSE(EstGroupeAdjectifSimple(F(adjectif, 45)));
    // A noun with a determiner is bare; with a right complement it is not.
    SArbre* nom = Lie(F(M(45, 1, 2), 45), F(M(53, 0, 1)), 110);
    EXPECT_TRUE(EstNoyauNu(nom));
    EXPECT_FALSE(EstNoyauNu(Lie(F(M(45, 1, 2), 45), F(M(51, 2, 3)), 41)));
    MotCooc* lexie = M(45, 1, 2);
    lexie->lexie = 410;
    EXPECT_TRUE(EstNoyauNu(Lie(F(lexie, 45), F(M(51, 2, 3)), 41)));
    bool trouve = false;
    EXPECT_TRUE(NoyauEstLexie410Ou407(F(lexie), &trouve));
    EXPECT_TRUE(trouve);
    trouve = false;
    EXPECT_FALSE(NoyauEstLexie410Ou407(F(M(45, 0, 1)), &trouve));
    EXPECT_FALSE(trouve);
    EXPECT_TRUE(ArbrePeutEtreDeGenre(2, F(M(45, 0, 1))));
    EXPECT_FALSE(ArbrePeutEtreDeGenre(4, F(M(45, 0, 1))));
}

// Whether the pair is bare enough for the relation.
TEST_F(CooccurrencesNoeuds, PairsBareEnoughForTheirRelation)
{
    auto nu = [&](uint16_t categorie, int jeton) { return F(M(45, jeton, jeton + 1), categorie); };
    auto avecGauche = [&](uint16_t categorie, int jeton) {
        return Lie(nu(categorie, jeton), F(M(53, jeton - 1, jeton)), 110);
    };
    auto avecDroit = [&](uint16_t categorie, int jeton, uint16_t fonction = 41) {
        return Lie(nu(categorie, jeton), F(M(51, jeton + 1, jeton + 2)), fonction);
    };
    // 256: no left dependant of the base, no right one of the collocate.
    EXPECT_TRUE(RelationCooccurrenceAdmise(nu(45, 1), avecGauche(51, 4), 256));
    EXPECT_FALSE(RelationCooccurrenceAdmise(avecGauche(45, 1), nu(51, 4), 256));
    EXPECT_FALSE(RelationCooccurrenceAdmise(nu(45, 1), avecDroit(51, 4), 256));
    // 274: no dependant at all.
    EXPECT_TRUE(RelationCooccurrenceAdmise(nu(45, 1), nu(45, 4), 274));
    EXPECT_FALSE(RelationCooccurrenceAdmise(nu(45, 1), avecGauche(45, 4), 274));
    // 255 with a collocate of trait 996: the base without right dependants,
    // the collocate without any.
    MotCooc* adjectif = M(51, 4, 5);
    adjectif->traits = {996};
    EXPECT_TRUE(RelationCooccurrenceAdmise(avecGauche(45, 1), F(adjectif, 51), 255));
    EXPECT_FALSE(RelationCooccurrenceAdmise(avecDroit(45, 1), F(adjectif, 51), 255));
    EXPECT_FALSE(RelationCooccurrenceAdmise(nu(45, 1), Lie(F(adjectif, 51), F(M(35, 5, 6)), 157), 255));
    // The others: a bare collocate head; a base noun with an unmarked right
    // dependant refuses.
    EXPECT_TRUE(RelationCooccurrenceAdmise(nu(45, 1), avecGauche(437, 4), 262));
    EXPECT_FALSE(RelationCooccurrenceAdmise(nu(45, 1), avecDroit(437, 4), 262));
    EXPECT_FALSE(RelationCooccurrenceAdmise(avecDroit(45, 1), nu(437, 4), 262));
    EXPECT_FALSE(RelationCooccurrenceAdmise(nullptr, nu(437, 4), 262));
}

// With the first bool false, the current analyser's candidate weight is
// scaled by 85 percent (when the second bool asks for it); always true.
TEST(PondereA85SiFaux, WeighsTheCandidateOnlyWhenFalse)
{
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    c->facteurPoids = 100;
    EXPECT_TRUE(PondereA85SiFaux(nullptr, nullptr, true, true));
    EXPECT_EQ(c->facteurPoids, 100);
    EXPECT_TRUE(PondereA85SiFaux(nullptr, nullptr, false, false));
    EXPECT_EQ(c->facteurPoids, 100);
    EXPECT_TRUE(PondereA85SiFaux(nullptr, nullptr, false, true));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(100, 85));
}

// The mark of the sentence under analysis: false without an analyser, with
// a clear flag or a zero counter.
TEST(PhraseCouranteMarquee, ReadsTheSentenceRecordOfTheCallingThreadsAnalyser)
{
    EXPECT_FALSE(PhraseCouranteMarquee());
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    EXPECT_FALSE(PhraseCouranteMarquee());
    analyseur.MetsMarquePhrase(1, 0);
    EXPECT_FALSE(PhraseCouranteMarquee());
    analyseur.MetsMarquePhrase(0, 3);
    EXPECT_FALSE(PhraseCouranteMarquee());
    analyseur.MetsMarquePhrase(1, 3);
    EXPECT_TRUE(PhraseCouranteMarquee());
}

}  // namespace
