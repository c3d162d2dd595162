// The node tests of where a node stands, on readings filed in a lexical
// analyser's lists: the commas between which a node is set off, the commas
// that frame it, the punctuation before it (and how far the setting lets the
// test look), and two punctuation signs in a row.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "settings/_Reglages.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

Analex* gAnalexReglages = nullptr;

Analex* AnalexReglages()
{
    return gAnalexReglages;
}

// «Il , a , b , c , d»: nine tokens, a comma at every odd one.
class Positions : public FrontieresEssai {
protected:
    static constexpr int kJetons = 9;

    void SetUp() override
    {
        FrontieresEssai::SetUp();
        ASSERT_TRUE(analex.PreparePhrase(nullptr, kJetons));
        candidat.nbJetons = kJetons;
    }
    void TearDown() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        gAnalexReglages = nullptr;
        FrontieresEssai::TearDown();
    }
    // The sentence's leaves, token by token.
    void Phrase()
    {
        const char* formes[kJetons] = {"Il", ",", "a", ",", "b", ",", "c", ",", "d"};
        for (int i = 0; i < kJetons; ++i)
            feuilles[i] = N(Lu(i % 2 == 1 ? 184 : (i == 0 ? 108 : 45), i, i + 1, formes[i]));
    }
    SArbre* N(Mot* m) { return new (&tas) SArbre(m, &tas); }
    // The dependant attached to the head, the span widened over both.
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        candidat.Reinitialise();
        candidat.nbJetons = kJetons;
        candidat.categorie = tete->DonneCategorie();
        return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
    }
    // The settings of the sentence under analysis, for the predicates.
    void Reglages(uint8_t virgulesManquantes)
    {
        MetsReglagesParDefaut(reglages);
        reglages.ponctuation.alerterVirgulesManquantes = virgulesManquantes;
        analex.MetsReglages(&reglages);
        gAnalexReglages = &analex;
        InstalleDonneurAnalexCourant(&AnalexReglages);
    }

    SArbre* feuilles[kJetons] = {};
    _Reglages reglages;
};

TEST_F(Positions, BetweenCommasWithNeitherNeighbourIsACommaBeforeTheHeadWord)
{
    Phrase();
    for (int i = 0; i < kJetons; ++i) {
        // Token 0 starts the sentence; a comma precedes every even token
        // after it.
        const bool attendu = i > 0 && i % 2 == 0;
        EXPECT_EQ(EntreVirgules(feuilles[i], nullptr, nullptr), attendu) << i;
    }
    EXPECT_FALSE(EntreVirgules(nullptr, nullptr, nullptr));
}

TEST_F(Positions, BetweenCommasWithTheNodesBeforeAndAfter)
{
    Phrase();
    SArbre* il = feuilles[0];
    SArbre* a = feuilles[2];
    SArbre* b = feuilles[4];
    SArbre* c = feuilles[6];
    SArbre* d = feuilles[8];
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        SArbre* avant;
        SArbre* apres;
        bool attendu;
    };
    const Cas cas[] = {
        {"the node before at the sentence's start", b, il, nullptr, false},
        {"the node after at the sentence's start", b, nullptr, il, false},
        {"the node at token 0", il, nullptr, nullptr, false},
        {"before precedes with a comma before it, a comma after the head", b, a, nullptr, true},
        {"before precedes, no comma after the head", d, a, nullptr, false},
        {"before precedes, after follows", b, a, c, true},
        {"before later and after first, commas around both", b, c, a, true},
        {"before later and after first, nothing after before", b, d, a, false},
        {"both first, a comma after the head", b, a, a, true},
        {"both first, nothing after the head", d, a, c, false},
        {"after first alone, a comma after the head", b, nullptr, a, true},
        {"after later alone, commas after it and before the head", b, nullptr, c, true},
        {"after later alone, nothing after it", b, nullptr, d, false},
        {"before later alone stands for after", a, c, nullptr, true},
        {"before later alone, nothing after it", a, d, nullptr, false},
    };
    for (const Cas& k : cas) EXPECT_EQ(EntreVirgules(k.noeud, k.avant, k.apres), k.attendu) << k.quoi;
}

TEST_F(Positions, SentenceStartOrEndAndTheCommaNextToIt)
{
    Phrase();
    // The start test is the one built before under its other name.
    EXPECT_EQ(&EstEnDebutOuPrecedeDeVirgule, &EstEnDebutOuApresVirgule);
    EXPECT_TRUE(EstEnDebutOuPrecedeDeVirgule(feuilles[0]));
    EXPECT_TRUE(EstEnDebutOuPrecedeDeVirgule(feuilles[2]));
    EXPECT_FALSE(EstEnDebutOuPrecedeDeVirgule(feuilles[1]));
    EXPECT_TRUE(EstEnFinOuSuiviDeVirgule(feuilles[8]));
    EXPECT_TRUE(EstEnFinOuSuiviDeVirgule(feuilles[6]));
    EXPECT_FALSE(EstEnFinOuSuiviDeVirgule(feuilles[5]));
    EXPECT_FALSE(EstEnFinOuSuiviDeVirgule(nullptr));
}

// A comma before the node (none at the sentence start), and the two mark
// bits that stand for the commas the node has not got: bit 21 for one
// before, bit 20 asked when a comma precedes it and none follows.
TEST_F(Positions, PrecededByACommaAndSetOffByCommasWithTheMarkBits)
{
    Phrase();
    EXPECT_FALSE(EstPrecedeDeVirgule(feuilles[0]));
    EXPECT_FALSE(EstPrecedeDeVirgule(feuilles[1]));
    EXPECT_TRUE(EstPrecedeDeVirgule(feuilles[2]));
    EXPECT_TRUE(EstPrecedeDeVirgule(feuilles[8]));
    EXPECT_FALSE(EstPrecedeDeVirgule(nullptr));
    struct Cas {
        const char* quoi;
        int jeton;
        uint64_t marques;
        bool attendu;
    };
    const Cas cas[] = {
        {"the first word, a comma after, no bit 21", 0, 0, false},
        {"the first word, a comma after, bit 21", 0, 0x200000, true},
        {"the first word, bit 20 alone", 0, 0x100000, false},
        {"commas on both sides", 4, 0, true},
        {"the last word, a comma before, no bit 20", 8, 0, false},
        {"the last word, a comma before, bit 20", 8, 0x100000, true},
        {"the last word, bit 21 alone", 8, 0x200000, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = N(feuilles[c.jeton]->DonneNoyau());
        n->MetsMarques(c.marques);
        EXPECT_EQ(EstEntreVirgules(n), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(EstEntreVirgules(nullptr));
}

TEST_F(Positions, FramedByCommas)
{
    Phrase();
    // «Il ,» starts the sentence and ends with a comma; «, d» ends it and
    // begins with one; «, b ,» has both; «a» and «b ,» have neither pair.
    EXPECT_TRUE(EncadreDeVirgules(Lie(feuilles[0], feuilles[1], 40)));
    EXPECT_TRUE(EncadreDeVirgules(Lie(feuilles[8], feuilles[7], 40)));
    EXPECT_TRUE(EncadreDeVirgules(Lie(Lie(feuilles[4], feuilles[3], 40), feuilles[5], 40)));
    EXPECT_FALSE(EncadreDeVirgules(feuilles[2]));
    EXPECT_FALSE(EncadreDeVirgules(Lie(feuilles[4], feuilles[5], 40)));
    EXPECT_FALSE(EncadreDeVirgules(Lie(feuilles[4], feuilles[3], 40)));
    // A leaf between two commas: they are not its children.
    EXPECT_FALSE(EncadreDeVirgules(feuilles[4]));
    EXPECT_FALSE(EncadreDeVirgules(nullptr));
}

TEST_F(Positions, NoCommaNorPunctuationBefore)
{
    Mot* point = Lu(180, 0, 1, ".", {T(1234)});
    SArbre* apresPoint = N(Lu(45, 1, 2, "a"));
    Lu(184, 2, 3, ",");
    SArbre* apresVirgule = N(Lu(45, 3, 4, "b"));
    SArbre* marque = N(Lu(45, 4, 5, "c"));
    MotLexieEssai* tiret = Lu(188, 5, 6, "-");
    SArbre* apresTiret = Lie(N(Lu(45, 6, 7, "d")), N(tiret), 40);
    SArbre* libre = N(Lu(45, 7, 8, "e"));
    (void)point;

    Reglages(0);
    EXPECT_FALSE(SansVirguleNiPonctuationAvant(apresVirgule));
    EXPECT_FALSE(SansVirguleNiPonctuationAvant(apresTiret));
    EXPECT_TRUE(SansVirguleNiPonctuationAvant(libre));
    marque->MetsMarques(1ULL << 26);
    EXPECT_FALSE(SansVirguleNiPonctuationAvant(marque));
    marque->MetsMarques(0);
    EXPECT_TRUE(SansVirguleNiPonctuationAvant(marque));
    // A point of trait 1234 before: refused with the limited setting; with
    // setting 2 the test stops before looking at it.
    EXPECT_FALSE(SansVirguleNiPonctuationAvant(apresPoint));
    reglages.ponctuation.alerterVirgulesManquantes = 2;
    EXPECT_TRUE(SansVirguleNiPonctuationAvant(apresPoint));
    // Still refused for what comes before step 4.
    EXPECT_FALSE(SansVirguleNiPonctuationAvant(apresVirgule));
    EXPECT_FALSE(SansVirguleNiPonctuationAvant(apresTiret));
    EXPECT_FALSE(SansVirguleNiPonctuationAvant(nullptr));
}

TEST_F(Positions, PunctuationSignsInARow)
{
    SArbre* guillemet = N(Lu(176, 0, 1, "\""));
    SArbre* crochet = N(Lu(178, 1, 2, "]"));
    SArbre* mot = N(Lu(45, 2, 3, "mot"));
    SArbre* point = N(Lu(180, 3, 4, "."));
    EXPECT_FALSE(PonctuationsNonConsecutives(guillemet, crochet));
    EXPECT_FALSE(PonctuationsNonConsecutives(crochet, point));
    EXPECT_TRUE(PonctuationsNonConsecutives(mot, guillemet));
    EXPECT_TRUE(PonctuationsNonConsecutives(guillemet, mot));
    EXPECT_FALSE(PonctuationsNonConsecutives(guillemet, nullptr));
    EXPECT_FALSE(PonctuationsNonConsecutives(nullptr, mot));
}

// A reading whose written-form gender the test gives.
class MotGenreForme : public MotMasquesLu {
public:
    uint16_t DonneGenreInitial() const override { return genreForme; }
    uint16_t genreForme = 0;
};

TEST_F(Positions, OtherReadingsOfTheHeadWords)
{
    // A masculine node before a feminine one whose determiner's form is of
    // both genders, and a masculine noun reading of the feminine one.
    auto* masculin = Lu<MotMasquesLu>(45, 0, 1, "livre");
    masculin->genre = 1;
    auto* determinant = Lu<MotGenreForme>(53, 1, 2, "leur");
    determinant->genreForme = 3;
    auto* feminin = Lu<MotMasquesLu>(45, 2, 3, "voile");
    feminin->genre = 2;
    SArbre* autre = Lie(N(feminin), N(determinant), 110);
    EXPECT_FALSE(GenresOpposesAvecDeterminantAmbigu(N(masculin), autre));
    auto* autreLecture = Lu<MotMasquesLu>(45, 2, 3, "voile");
    autreLecture->genre = 1;
    EXPECT_TRUE(GenresOpposesAvecDeterminantAmbigu(N(masculin), autre));
    // The same genders, or a determiner whose form has one gender: false.
    EXPECT_FALSE(GenresOpposesAvecDeterminantAmbigu(N(feminin), autre));
    determinant->genreForme = 2;
    EXPECT_FALSE(GenresOpposesAvecDeterminantAmbigu(N(masculin), autre));

    // An adverb also read as a preposition 4 of trait 420, ending where the
    // other node starts.
    Mot* adverbe = Lu(35, 4, 5, "avant");
    SArbre* suivant = N(Lu(45, 5, 6, "tout"));
    SArbre* loin = N(Lu(45, 6, 7, "mot"));
    EXPECT_FALSE(AdverbeAutreLectureAdjacent(N(adverbe), suivant));
    Lu(4, 4, 5, "avant", {T(420)});
    EXPECT_TRUE(AdverbeAutreLectureAdjacent(N(adverbe), suivant));
    EXPECT_FALSE(AdverbeAutreLectureAdjacent(N(adverbe), loin));
    EXPECT_FALSE(AdverbeAutreLectureAdjacent(N(adverbe), nullptr));
}

TEST_F(Positions, PersonalPronoun113BeforeAnotherNode)
{
    SArbre* avant = N(Lu(151, 0, 1, "voit"));
    Lu(45, 1, 2, "mot");
    auto* pronom = Lu<MotMasquesLu>(113, 2, 3, "le");
    SArbre* apres = N(Lu(151, 4, 5, "voit"));
    EXPECT_TRUE(PronomPersonnel113AvantAutre(N(pronom), apres, false));
    EXPECT_TRUE(PronomPersonnel113AvantAutre(N(pronom), avant, false));
    // Mark 4 refuses before the other node only.
    pronom->MetsEtatBit4(true);
    EXPECT_FALSE(PronomPersonnel113AvantAutre(N(pronom), apres, false));
    EXPECT_TRUE(PronomPersonnel113AvantAutre(N(pronom), avant, false));
    pronom->MetsEtatBit4(false);
    // A verb reading just before refuses it before the other node.
    Lu(151, 1, 2, "voit");
    EXPECT_FALSE(PronomPersonnel113AvantAutre(N(pronom), apres, false));
    EXPECT_TRUE(PronomPersonnel113AvantAutre(N(pronom), avant, false));
    // Another reading over the same span, and the pronoun not a feminine
    // lexeme 200: refused.
    Lu(53, 2, 3, "le");
    EXPECT_FALSE(PronomPersonnel113AvantAutre(N(pronom), avant, false));
    EXPECT_FALSE(PronomPersonnel113AvantAutre(N(Lu(45, 3, 4, "mot")), apres, false));
    EXPECT_FALSE(PronomPersonnel113AvantAutre(nullptr, apres, true));
}

TEST_F(Positions, ComplementsEndingWhereTheOtherNodeStarts)
{
    // «homme grand X»: the head word ends at token 1; its complement 137
    // ends at token 2, and counts only with its entry marked.
    SArbre* homme = N(Lu(45, 0, 1, "homme"));
    SArbre* grand = N(Lu(51, 1, 2, "grand"));
    SArbre* x = N(Lu(45, 2, 3, "x"));
    EXPECT_TRUE(FinitOuComplement137MarqueFinitAvant(homme, grand));
    SArbre* nonMarque = noeuds_essai::Avec(tas, N(homme->DonneNoyau()), grand, 137, 2);
    EXPECT_FALSE(FinitOuComplement137MarqueFinitAvant(nonMarque, x));
    candidat.octetMarqueEntree = 1;
    SArbre* marque = noeuds_essai::Avec(tas, N(homme->DonneNoyau()), grand, 137, 2);
    candidat.octetMarqueEntree = 0;
    EXPECT_TRUE(FinitOuComplement137MarqueFinitAvant(marque, x));
    EXPECT_FALSE(FinitOuComplement137MarqueFinitAvant(marque, nullptr));

    // A complement 85 (or 87) whose right edge is a clause 489 right before
    // the other node, after a reading of lexeme 117.
    MotLexieEssai* qui = Lu(45, 4, 5, "qui");
    SArbre* relative = N(Lu(151, 5, 6, "dort"));
    relative->MetsCategorie(489);
    SArbre* apres = N(Lu(45, 6, 7, "y"));
    SArbre* loin = N(Lu(45, 7, 8, "z"));
    const auto Tete = [&](uint16_t fonction) {
        // (A child that widens the span: the edge walk passes over the others.)
        SArbre* complement = Lie(N(qui), relative, 40);
        return noeuds_essai::Avec(tas, N(Lu(45, 3, 4, "chat")), complement, fonction, 2);
    };
    EXPECT_FALSE(Complement85Ou87SuiviDeLexie116_117_118(Tete(85), apres));
    qui->lexie = 117;
    EXPECT_TRUE(Complement85Ou87SuiviDeLexie116_117_118(Tete(85), apres));
    EXPECT_TRUE(Complement85Ou87SuiviDeLexie116_117_118(Tete(87), apres));
    EXPECT_FALSE(Complement85Ou87SuiviDeLexie116_117_118(Tete(85), loin));
    EXPECT_FALSE(Complement85Ou87SuiviDeLexie116_117_118(Tete(74), apres));
}

TEST_F(Positions, CommaThenACoordinationRightAfter)
{
    // «, mur blanc et gris»: a noun reading and the first conjunct's
    // adjective reading that may both be masculine (or both feminine).
    Lu(184, 0, 1, ",");
    MotLexieEssai* mur = Lu(45, 1, 2, "mur");
    auto* murNom = Lu<MotMasquesLu>(45, 1, 2, "mur");
    MotLexieEssai* blanc = Lu(151, 2, 3, "blanc");
    auto* blancAdjectif = Lu<MotMasquesLu>(51, 2, 3, "blanc");
    SArbre* et = N(Lu(167, 3, 4, "et"));
    SArbre* gris = N(Lu(51, 4, 5, "gris"));
    Coordonnant* coordination = noeuds_essai::Coordination(tas, N(blanc), et, gris);
    coordination->MetsCategorie(369);
    murNom->genre = 1;
    blancAdjectif->genre = 1;
    EXPECT_TRUE(PrecedeDeVirguleEtCoordinationAdjacente(N(mur), coordination));
    blancAdjectif->genre = 2;
    EXPECT_FALSE(PrecedeDeVirguleEtCoordinationAdjacente(N(mur), coordination));
    murNom->genre = 3;
    EXPECT_TRUE(PrecedeDeVirguleEtCoordinationAdjacente(N(mur), coordination));
    // Another category of the coordination, or no comma before: false.
    coordination->MetsCategorie(370);
    EXPECT_FALSE(PrecedeDeVirguleEtCoordinationAdjacente(N(mur), coordination));
    coordination->MetsCategorie(369);
    EXPECT_FALSE(PrecedeDeVirguleEtCoordinationAdjacente(N(blanc), coordination));
    EXPECT_FALSE(PrecedeDeVirguleEtCoordinationAdjacente(N(mur), nullptr));
}

}  // namespace

namespace {

// «a , b … c d , x fin»: the missing final comma of a node by what ends it
// and what follows it, and the setting for a node ended by an ellipsis.
TEST_F(Positions, NoFinalComma)
{
    SArbre* a = N(Lu(45, 0, 1, "a"));
    Lu(184, 1, 2, ",");
    SArbre* suspendu = Lie(N(Lu(45, 2, 3, "b")), N(Lu(180, 3, 4, "\xC9", {T(1234)})), 40);
    SArbre* c = N(Lu(45, 4, 5, "c"));
    SArbre* avecVirgule = Lie(N(Lu(45, 5, 6, "d")), N(Lu(184, 6, 7, ",")), 40);
    Lu(45, 7, 8, "x");
    SArbre* fin = N(Lu(45, 8, 9, "fin"));
    for (uint8_t reglage : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        Reglages(reglage);
        EXPECT_FALSE(EstSansVirguleFinale(a)) << int(reglage);
        EXPECT_FALSE(EstSansVirguleFinale(avecVirgule)) << int(reglage);
        EXPECT_FALSE(EstSansVirguleFinale(fin)) << int(reglage);
        EXPECT_TRUE(EstSansVirguleFinale(c)) << int(reglage);
        EXPECT_EQ(EstSansVirguleFinale(suspendu), reglage >= 2) << int(reglage);
    }
    EXPECT_FALSE(EstSansVirguleFinale(nullptr));
}

}  // namespace
