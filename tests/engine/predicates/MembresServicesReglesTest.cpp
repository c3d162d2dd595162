// The word and node tests of the grammar rules written as member rows: the
// new rows on fixture readings, and each name the rules give an existing
// test answering as its owner on one table of readings.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

class MembresServicesRegles : public LecturesEssai {
protected:
    // The base gets the lexeme numbers known to this fixture. The cases set 150, 690 and 929 from
    // it; a new case that sets another number should add that number here as well.
    MembresServicesRegles() : LecturesEssai(LexiesConnuesNumerotees({150, 206, 565, 583, 690, 928, 929, 996, 1143})) {}
    // Builds a new leaf on the fixture's heap at each call, so the tests delete nothing. Two calls
    // with the same reading give two nodes, which lets a test change the tree category of one and
    // leave the other as it was.
    SArbre* Noeud(const Lu& l) { return new (&tas) SArbre(Lis(l), &tas); }
};

TEST_F(MembresServicesRegles, WordRows)
{
    Lu adjectif;
    adjectif.categorie = 51;
    adjectif.traits = {T(985)};
    Lu participe;
    participe.categorie = 208;
    participe.lexie = 929;
    // Copied from the participle, so the lexeme stays 929 and the category alone differs. The
    // false row then proves that the lexeme is not enough without category 208.
    Lu nom929 = participe;
    nom929.categorie = 45;
    Lu preposition14;
    preposition14.categorie = 14;
    Lu preposition5;
    preposition5.categorie = 5;
    Lu nomSens;
    // The category keeps its default here and in the row with Lu{}, so those two rows differ by
    // the sense 1703 alone.
    nomSens.sem = {S(0, 1703)};
    // One reading of category 14 is used for two members with opposite answers:
    // MotEstPreposition14NonMarquee accepts it and MotEstPreposition refuses it, while category 5
    // passes the latter. The two names therefore cannot be swapped in a rule.
    VerifieCas({
        {"adjective 985", &MotEstAdjectifTraits981A986, adjectif, true},
        {"adjective without the traits", &MotEstAdjectifTraits981A986, Lu{51}, false},
        {"929 participle", &MotEstLexie150_996_928Ou929Participe, participe, true},
        {"929 noun", &MotEstLexie150_996_928Ou929Participe, nom929, false},
        {"preposition 14", &MotEstPreposition14NonMarquee, preposition14, true},
        {"preposition 5", &MotEstPreposition, preposition5, true},
        {"preposition 14 is not of the list", &MotEstPreposition, preposition14, false},
        {"noun with a sense of 1703", &MotEstNom45ASens1703, nomSens, true},
        {"noun without", &MotEstNom45ASens1703, Lu{}, false},
    });
}

TEST_F(MembresServicesRegles, NodeRows)
{
    Lu verbe;
    verbe.categorie = 151;
    verbe.modes = 1;
    verbe.personnes = 4;
    verbe.nombre = 1;
    // Mood 1, person 4 and number 1 are already right here; the missing tense makes the answer
    // false.
    EXPECT_FALSE(EstPasseSimpleSingulier(Noeud(verbe)));
    MotMasques* passe = Lis(verbe);
    // Tense 8 completes the reading and turns the answer to true; number 2 then turns it back to
    // false. A fresh node follows each change, so the expectations hold whether a node looks at
    // its word when built or when asked.
    passe->temps = 8;
    EXPECT_TRUE(EstPasseSimpleSingulier(new (&tas) SArbre(passe, &tas)));
    passe->nombre = 2;
    EXPECT_FALSE(EstPasseSimpleSingulier(new (&tas) SArbre(passe, &tas)));

    Lu lexie690;
    lexie690.lexie = 690;
    Lu lexie150;
    lexie150.lexie = 150;
    Lu adjectif;
    adjectif.categorie = 51;
    // The copy differs from the plain adjective by trait 1224 alone, which is what turns true into
    // false below.
    Lu adjectifMarque = adjectif;
    adjectifMarque.traits = {T(1224)};
    EXPECT_TRUE(NoyauEstLexie690_583_565(Noeud(lexie690)));
    EXPECT_FALSE(NoyauEstLexie690_583_565(Noeud(lexie150)));
    // Lexeme 150 serves twice: it is refused by the 690, 583, 565 set just above and accepted by
    // this one, so the two sets are told apart by the same node.
    EXPECT_TRUE(NoyauEstLexie1064_984_150_1143(Noeud(lexie150)));
    EXPECT_TRUE(EstAdjectifSansTrait1223_1224_1227(Noeud(adjectif)));
    EXPECT_FALSE(EstAdjectifSansTrait1223_1224_1227(Noeud(adjectifMarque)));
    EXPECT_FALSE(NoyauEstLexie690_583_565(nullptr));
}

// The rules' names answer as the tests they stand for.
TEST_F(MembresServicesRegles, AliasesAnswerAsTheirOwners)
{
    // A row pins that two functions agree on a word, not what they answer. The name travels with
    // the pointers because the shared loop could not otherwise say which pair failed.
    const struct {
        bool (*alias)(const Mot*);
        bool (*proprietaire)(const Mot*);
        const char* nom;
    } mots[] = {
        {&MotEstAdjectifOuMarquePluriel, &MotEstAdjectifPluriel, "MotEstAdjectifOuMarquePluriel"},
        {&MotEstVerbeInfinitif32, &MotEstVerbe151ParticipePresent, "MotEstVerbeInfinitif32"},
        {&EstMotCoordonnant, &MotEstConjonction157_164_168, "EstMotCoordonnant"},
        {&MotEstCategorie108TroisiemePersonne, &MotEstPronomPersonnel108TroisiemePersonne,
         "MotEstCategorie108TroisiemePersonne"},
        {&MotEstNomFemininSansValeur529, &MotEstNomFeminin, "MotEstNomFemininSansValeur529"},
        {&MotEstNomMasculinSansValeur529, &MotEstNomMasculin, "MotEstNomMasculinSansValeur529"},
        {&MotEstPreposition4NonMarquee, &MotEstCategorie4HorsTraits1223a1227, "MotEstPreposition4NonMarquee"},
        {&MotEstPronomRelatif126OuConjonction170, &MotEst126Ou170, "MotEstPronomRelatif126OuConjonction170"},
        {&MotInterjectionSens1665, &MotEstInterjectionPeutAvoirSemantique1665, "MotInterjectionSens1665"},
        {&MotEstNomATrait218_199_247, &MotEstNom45HorsTraitsATrait218_199_247, "MotEstNomATrait218_199_247"},
    };
    // Three readings for each of nine categories give 27 words, and ten pairs of functions on them
    // give 270 comparisons.
    std::vector<Lu> lectures;
    for (uint16_t categorie : {1, 4, 45, 51, 108, 126, 151, 164, 170}) {
        Lu l;
        l.categorie = categorie;
        lectures.push_back(l);
        // The second reading fills the masks and the sense that the members may look at; the third
        // keeps them, except that gender 2 becomes 1, and adds trait 1223. Bare, filled and marked
        // forms of one category thus stand side by side.
        l.genre = 2;
        l.nombre = 2;
        l.personnes = 4;
        l.modes = 32;
        l.sem = {S(0, 1665)};
        lectures.push_back(l);
        l.traits = {T(1223)};
        l.genre = 1;
        lectures.push_back(l);
    }
    for (const Lu& l : lectures) {
        Mot* m = Lis(l);
        for (const auto& a : mots) EXPECT_EQ(a.alias(m), a.proprietaire(m)) << a.nom << " " << l.categorie;
    }
    const struct {
        bool (*alias)(SArbre*);
        bool (*proprietaire)(SArbre*);
        const char* nom;
    } noeuds[] = {
        {&MotEstCategorie150, &NoyauEstPronomPersonnel150, "MotEstCategorie150"},
        {&NoyauEstNumeralEnLettres, &NoyauEstNumeral69_76_73, "NoyauEstNumeralEnLettres"},
        {&EstNoeud269, &EstCategorieArbre269, "EstNoeud269"},
        {&EstCoordinationSorte8DeClasse633, &EstClasse633DeSorte8, "EstCoordinationSorte8DeClasse633"},
        {&NoyauEstNombreEnChiffres, &NoyauEstNombre71Ou75SansIndicateur28, "NoyauEstNombreEnChiffres"},
        {&EstToutCeQuIlYADe, &EstClasse632AvecFilsGauche23Categorie29, "EstToutCeQuIlYADe"},
    };
    for (uint16_t categorie : {69, 71, 73, 75, 76, 150, 45}) {
        Lu l;
        l.categorie = categorie;
        SArbre* n = Noeud(l);
        SArbre* n269 = Noeud(l);
        // None of the listed categories is 269, so the tree category is set by hand on a second
        // node. The first node stays as built and covers the negative side.
        n269->MetsCategorie(269);
        for (const auto& a : noeuds) {
            EXPECT_EQ(a.alias(n), a.proprietaire(n)) << a.nom << " " << categorie;
            EXPECT_EQ(a.alias(n269), a.proprietaire(n269)) << a.nom << " 269";
        }
    }
}

// The comma, apostrophe and participle tests under the rules' names answer
// as the tests they stand for, on one table of nodes and pairs of nodes.
TEST_F(MembresServicesRegles, PositionAndAddresseeAliasesAnswerAsTheirOwners)
{
    std::vector<SArbre*> noeuds;
    for (uint16_t categorie : {1, 45, 68, 151, 184, 205, 206, 512}) {
        // Starts 0, 1 and 2 make pairs that share a token, touch, or have a token between them, in
        // both orders. The participle relation speaks of adjacent nodes, so the positions matter
        // as much as the categories.
        for (int32_t debut : {0, 1, 2}) {
            Lu l;
            l.categorie = categorie;
            l.debut = debut;
            noeuds.push_back(Noeud(l));
            l.sem = {S(0, 1783)};
            l.traits = {T(1177), T(1127)};
            SArbre* n = Noeud(l);
            // A reading of category 45 takes the tree category 512 here, beside the nodes read
            // directly as 512. The table ends with 8 x 3 x 2 = 48 nodes.
            n->MetsCategorie(categorie == 45 ? 512 : categorie);
            noeuds.push_back(n);
        }
    }
    for (SArbre* n : noeuds) {
        EXPECT_EQ(PeutRecevoirVirguleAvant(n), SansVirguleNiPonctuationAvant(n)) << n->DonneCategorie();
        // The inner loop runs over the whole table again, so 48 x 48 = 2304 ordered pairs are
        // compared, a node with itself included.
        for (SArbre* autre : noeuds) {
            EXPECT_EQ(EstParticipeApresAuxiliairePossible(n, autre),
                      ParticipeApresAuxiliaireAdjacentSansVirgule(n, autre));
            EXPECT_EQ(EstApostropheManifeste(n, autre), EstArbre512OuComplement138Ou515Admis(n, autre));
            EXPECT_EQ(EstApostropheProbable(n, autre), AttacheApresInterjection(n, autre));
        }
    }
    EXPECT_FALSE(PeutRecevoirVirguleAvant(nullptr));
    EXPECT_FALSE(EstApostropheProbable(nullptr, noeuds.front()));
}

// The rows whose tests are not given answer false on every reading and node.
TEST_F(MembresServicesRegles, RowsOfTestsNotGivenAnswerFalse)
{
    for (uint16_t categorie : {1, 10, 14, 45, 51, 69, 113, 151}) {
        Lu l;
        l.categorie = categorie;
        l.nombre = 2;
        // Number 2 and trait 1227 are values that some of the names below speak of, so the false
        // answers are not owed to an empty reading.
        l.traits = {T(1227)};
        Mot* m = Lis(l);
        SArbre* n = Noeud(l);
        EXPECT_FALSE(MotEstNomPlurielNonMarque(m)) << categorie;
        EXPECT_FALSE(MotEstNomSingulierNonMarque(m)) << categorie;
        EXPECT_FALSE(MotEstNomSansLectureConcurrente(m)) << categorie;
        EXPECT_FALSE(MotEstPrepositionOuConjonctionAdmise(m)) << categorie;
        // Both places of a relation get the same word, a pair that cannot differ in its masks or
        // traits, and false is still expected.
        EXPECT_FALSE(EstLectureParalleleNonMarquee(m, m)) << categorie;
        EXPECT_FALSE(LectureTrait1227Compatible(m, m)) << categorie;
        EXPECT_FALSE(ASujetAccepte(n)) << categorie;
        EXPECT_FALSE(EstGroupeSemantique1677(n)) << categorie;
        EXPECT_FALSE(EstCardinalUn(n)) << categorie;
        EXPECT_FALSE(EstDeterminantDiscordantApresVerbe(n, n)) << categorie;
    }
}

}  // namespace
