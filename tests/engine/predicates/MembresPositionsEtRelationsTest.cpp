// The node tests of two nodes and of a node's subject and neighbours on
// fixture nodes: equal categories and equivalent determiners, pronouns by
// person and gender, the subject's lexeme and gender, a verb and its subject
// after a position, place names, and the known lexemes of two nodes.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

// Known lexemes of the fixtures: index -> 50000 + index.
constexpr int32_t L(int indice)
{
    return 50000 + indice;
}

class PositionsEtRelations : public LecturesEssai {
protected:
    PositionsEtRelations()
        : LecturesEssai({{200, L(200)},
                         {250, L(250)},
                         {366, L(366)},
                         {882, L(882)},
                         {1167, L(1167)},
                         {1056, L(1056)},
                         {475, L(475)},
                         {184, L(184)},
                         {964, L(964)},
                         {1062, L(1062)},
                         {185, L(185)},
                         {368, L(368)},
                         {110, L(110)},
                         {284, L(284)},
                         {716, L(716)}})
    {}
    // A leaf over [debut, debut + 1) whose head word has the masks given.
    SArbre* Noeud(uint16_t categorie, int32_t noLexie = 7, uint16_t genre = 0, uint16_t nombre = 0, int debut = 0,
                  std::vector<TraitLexie> traits = {})
    {
        MotMasques* m = Masques(categorie, std::move(traits), noLexie);
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        m->genre = genre;
        m->nombre = nombre;
        dernier = m;
        return new (&tas) SArbre(m, &tas);
    }
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte = 1)
    {
        return noeuds_essai::Avec(tas, noeud, fils, fonction, sorte);
    }
    MotMasques* dernier = nullptr;
};

TEST_F(PositionsEtRelations, CategoriesAndDeterminersOfTwoNodes)
{
    EXPECT_TRUE(MemeCategorieArbre(Noeud(45), Noeud(45)));
    EXPECT_FALSE(MemeCategorieArbre(Noeud(45), Noeud(51)));
    EXPECT_FALSE(MemeCategorieArbre(Noeud(45), nullptr));

    // Determiners of another category than 53: the same category of their
    // head words is enough; of category 53: the same node category and the
    // same lexeme.
    const auto AvecDeterminant = [&](uint16_t categorie, int32_t noLexie) {
        return Avec(Noeud(45), Noeud(categorie, noLexie), 110);
    };
    EXPECT_TRUE(OntDeterminantsEquivalents(AvecDeterminant(69, 3), AvecDeterminant(69, 4)));
    EXPECT_FALSE(OntDeterminantsEquivalents(AvecDeterminant(69, 3), AvecDeterminant(71, 3)));
    EXPECT_TRUE(OntDeterminantsEquivalents(AvecDeterminant(53, 3), AvecDeterminant(53, 3)));
    EXPECT_FALSE(OntDeterminantsEquivalents(AvecDeterminant(53, 3), AvecDeterminant(53, 4)));
    EXPECT_FALSE(OntDeterminantsEquivalents(AvecDeterminant(53, 3), Noeud(45)));
    // A determiner on the right is not the left one.
    EXPECT_FALSE(OntDeterminantsEquivalents(AvecDeterminant(69, 3), Avec(Noeud(45), Noeud(69), 110, 2)));
}

TEST_F(PositionsEtRelations, PronounsByPersonAndGender)
{
    struct Cas {
        uint16_t categorie;
        uint16_t personnes;
        uint16_t genre;
        bool attendu;
    };
    const Cas cas[] = {
        {112, 4, 1, false}, {113, 32, 1, false}, {113, 2, 1, true}, {112, 36, 1, true},
        {120, 1, 2, false}, {121, 4, 2, false},  {121, 4, 1, true}, {45, 4, 2, true},
    };
    for (const Cas& c : cas) {
        SArbre* n = Noeud(c.categorie, 7, c.genre);
        dernier->personnes = c.personnes;
        EXPECT_EQ(HorsPronom112_113Personne3EtDemonstratifFeminin(n), c.attendu)
            << c.categorie << " " << c.personnes << " " << c.genre;
    }
    EXPECT_FALSE(HorsPronom112_113Personne3EtDemonstratifFeminin(nullptr));
}

TEST_F(PositionsEtRelations, SubjectOfLexeme200AndItsMarks)
{
    // Without mark bit 1: true; with bit 4: false; else a masculine subject
    // 200 must not be singular.
    SArbre* sansMarque = Noeud(151);
    EXPECT_TRUE(SansMarque2OuSujetLexie200Masculin(sansMarque));
    const auto AvecSujet = [&](uint16_t genre, uint16_t nombre, uint64_t marques) {
        SArbre* n = Avec(Noeud(151), Noeud(108, L(200), genre, nombre), 270);
        n->MetsMarques(marques);
        return SansMarque2OuSujetLexie200Masculin(n);
    };
    EXPECT_FALSE(AvecSujet(1, 2, 0x12));
    EXPECT_FALSE(AvecSujet(1, 1, 0x2));
    EXPECT_TRUE(AvecSujet(1, 2, 0x2));
    EXPECT_TRUE(AvecSujet(2, 1, 0x2));
    EXPECT_FALSE(SansMarque2OuSujetLexie200Masculin(nullptr));

    // Subject 250 with lexeme 882, subject 366 with lexeme 1167.
    SArbre* sujet250 = Avec(Noeud(151), Noeud(108, L(250)), 270);
    SArbre* sujet366 = Avec(Noeud(151), Noeud(108, L(366)), 270);
    EXPECT_TRUE(SujetLexie250Ou366AvecLexie882Ou1167(sujet250, Noeud(45, L(882))));
    EXPECT_FALSE(SujetLexie250Ou366AvecLexie882Ou1167(sujet250, Noeud(45, L(1167))));
    EXPECT_TRUE(SujetLexie250Ou366AvecLexie882Ou1167(sujet366, Noeud(45, L(1167))));
    EXPECT_FALSE(SujetLexie250Ou366AvecLexie882Ou1167(sujet366, nullptr));
    EXPECT_FALSE(SujetLexie250Ou366AvecLexie882Ou1167(Noeud(151), Noeud(45, L(882))));

    // The other node a masculine 200 outside kinds 1 to 4, mark bit 4 on
    // either node, the other node not a coordination.
    SArbre* masculin = Noeud(108, L(200), 1);
    SArbre* marque = Noeud(151);
    marque->MetsMarques(0x10);
    EXPECT_TRUE(Lexie200MasculinAvecMarque4(marque, masculin));
    EXPECT_FALSE(Lexie200MasculinAvecMarque4(Noeud(151), masculin));
    masculin->MetsMarques(0x10);
    EXPECT_TRUE(Lexie200MasculinAvecMarque4(Noeud(151), masculin));
    EXPECT_FALSE(Lexie200MasculinAvecMarque4(marque, Noeud(108, L(200), 2)));
    EXPECT_FALSE(Lexie200MasculinAvecMarque4(marque, nullptr));
}

TEST_F(PositionsEtRelations, ConjugatedVerbAndSubjectAfterAPosition)
{
    // A conjugated verb at token 3 whose subject starts at token 2.
    SArbre* verbe = Noeud(151, 7, 0, 1, 3);
    dernier->modes = 1;
    SArbre* avecSujet = Avec(verbe, Noeud(108, 7, 0, 1, 2), 270);
    EXPECT_TRUE(VerbeConjugueApresPositionAvecSujet(avecSujet, 2));
    EXPECT_FALSE(VerbeConjugueApresPositionAvecSujet(avecSujet, 3));
    // An infinitive does not count; a participle 205 with an auxiliary does.
    SArbre* infinitif = Noeud(151, 7, 0, 1, 3);
    dernier->modes = 16;
    EXPECT_FALSE(VerbeConjugueApresPositionAvecSujet(Avec(infinitif, Noeud(108, 7, 0, 1, 4), 270, 2), 2));
    // (Left children go in front of the entries: the right one first.)
    SArbre* participe = Avec(Avec(Noeud(205, 7, 0, 1, 3), Noeud(108, 7, 0, 1, 4), 270, 2), Noeud(206, 7, 0, 1, 2), 47);
    EXPECT_TRUE(VerbeConjugueApresPositionAvecSujet(participe, 2));
    EXPECT_FALSE(VerbeConjugueApresPositionAvecSujet(Noeud(205, 7, 0, 1, 3), 2));
    EXPECT_FALSE(VerbeConjugueApresPositionAvecSujet(nullptr, 0));
}

TEST_F(PositionsEtRelations, KnownLexemesOfTwoNodes)
{
    // 1056 with a right child 45 of lexeme 475.
    EXPECT_TRUE(Lexie1056AvecFils45Lexie475(Avec(Noeud(151, L(1056)), Noeud(45, L(475)), 45, 2)));
    EXPECT_FALSE(Lexie1056AvecFils45Lexie475(Avec(Noeud(151, L(1056)), Noeud(45, L(475)), 45, 1)));
    EXPECT_FALSE(Lexie1056AvecFils45Lexie475(Avec(Noeud(151, L(1056)), Noeud(45, L(200)), 45, 2)));

    // The other node 1062: the node of category 131; 185: lexeme 964,
    // singular, without determiner; any other: the node is lexeme 368.
    EXPECT_TRUE(Lexie1062Ou185AvecNoyauCompatible(Noeud(131), Noeud(151, L(1062))));
    EXPECT_FALSE(Lexie1062Ou185AvecNoyauCompatible(Noeud(45), Noeud(151, L(1062))));
    EXPECT_TRUE(Lexie1062Ou185AvecNoyauCompatible(Noeud(45, L(964), 0, 1), Noeud(151, L(185))));
    EXPECT_FALSE(Lexie1062Ou185AvecNoyauCompatible(Noeud(45, L(964), 0, 3), Noeud(151, L(185))));
    EXPECT_TRUE(Lexie1062Ou185AvecNoyauCompatible(Noeud(45, L(368)), Noeud(151)));
    EXPECT_FALSE(Lexie1062Ou185AvecNoyauCompatible(Noeud(45, L(964), 0, 1), Noeud(151)));

    // Lexeme 184 right after a preposition, its participle 137 agreeing in
    // gender but not in number; any gender apart passes.
    const auto Cas184 = [&](uint16_t genre, uint16_t nombre) {
        SArbre* n = Avec(Noeud(45, L(184), 2, 1, 2), Noeud(208, 7, genre, nombre, 3), 137, 2);
        return Lexie184PrecedeDePreposition6Participe(n, Noeud(6, 7, 0, 0, 1));
    };
    EXPECT_TRUE(Cas184(2, 2));
    EXPECT_FALSE(Cas184(2, 1));
    EXPECT_TRUE(Cas184(1, 1));
    EXPECT_FALSE(Lexie184PrecedeDePreposition6Participe(Noeud(45, L(184), 2, 1, 2), Noeud(6, 7, 0, 0, 1)));
    EXPECT_FALSE(Lexie184PrecedeDePreposition6Participe(Noeud(45, L(184), 2, 1, 2), nullptr));
}

TEST_F(PositionsEtRelations, ChildOfFunction139AfterAProperNoun)
{
    SArbre* n = Avec(Noeud(45, 7, 0, 0, 3), Noeud(35, 7, 0, 0, 2), 139);
    SArbre* propre = Noeud(68, 7, 0, 0, 1);
    EXPECT_TRUE(Fils139SuiviDeNomPropre68Ou511(n, propre));
    EXPECT_FALSE(Fils139SuiviDeNomPropre68Ou511(n, Noeud(45, 7, 0, 0, 1)));
    EXPECT_FALSE(Fils139SuiviDeNomPropre68Ou511(n, Noeud(68, 7, 0, 0, 0)));
    EXPECT_FALSE(Fils139SuiviDeNomPropre68Ou511(Noeud(45, 7, 0, 0, 3), propre));
}

TEST_F(PositionsEtRelations, PlaceNamesOfSemanticTrait1677)
{
    // Not a proper noun: the trait in a sense is enough.
    EXPECT_TRUE(NoyauPeutAvoir1677NomPropreDeLieu(new (&tas) SArbre(Lecture(45, {}, {S(0, 1677)}), &tas)));
    EXPECT_FALSE(NoyauPeutAvoir1677NomPropreDeLieu(new (&tas) SArbre(Lecture(45), &tas)));
    // A proper noun needs a locality, an island or a region that fits.
    const auto Propre = [&](std::vector<SememeLexie> sem, uint16_t genre, uint16_t nombre, const char* forme) {
        sem.push_back(S(0, 1677));
        auto* m = new (&tas) MotMasques();
        m->Initialise(0, 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &Lexie(68, {}, std::move(sem)));
        m->MetsPoids(128);
        m->genre = genre;
        m->nombre = nombre;
        return new (&tas) SArbre(m, &tas);
    };
    EXPECT_TRUE(NoyauPeutAvoir1677NomPropreDeLieu(Propre({S(0, 1524)}, 2, 1, "Lyon")));
    EXPECT_TRUE(NoyauPeutAvoir1677NomPropreDeLieu(Propre({S(0, 1647)}, 2, 1, "Corse")));
    EXPECT_TRUE(NoyauPeutAvoir1677NomPropreDeLieu(Propre({S(0, 1647)}, 2, 2, "Antilles")));
    EXPECT_TRUE(NoyauPeutAvoir1677NomPropreDeLieu(Propre({S(0, 1811)}, 1, 1, "Poitou")));
    // A masculine region beginning with a vowel, a feminine one: no.
    EXPECT_FALSE(NoyauPeutAvoir1677NomPropreDeLieu(Propre({S(0, 1811)}, 1, 1, "Anjou")));
    EXPECT_FALSE(NoyauPeutAvoir1677NomPropreDeLieu(Propre({S(0, 1811)}, 2, 1, "Bretagne")));
    EXPECT_FALSE(NoyauPeutAvoir1677NomPropreDeLieu(Propre({}, 1, 1, "Paul")));
    EXPECT_FALSE(NoyauPeutAvoir1677NomPropreDeLieu(nullptr));
}

TEST_F(PositionsEtRelations, IntroducedPronounsAndClauses)
{
    // An indefinite 131 of node category 437 whose introducer 284 (function
    // 223, placed without widening the span) ends where the node begins.
    const auto Indefini = [&](int32_t lexie, int debutIntroducteur) {
        SArbre* n = Noeud(131, 7, 0, 0, 1);
        n->MetsCategorie(437);
        return Avec(n, Noeud(5, lexie, 0, 0, debutIntroducteur), 223);
    };
    EXPECT_TRUE(Indefini131IntroduitParLexie284Adjacent(Indefini(L(284), 0)));
    EXPECT_FALSE(Indefini131IntroduitParLexie284Adjacent(Indefini(L(110), 0)));
    SArbre* sansIntroducteur = Noeud(131, 7, 0, 0, 1);
    sansIntroducteur->MetsCategorie(437);
    EXPECT_FALSE(Indefini131IntroduitParLexie284Adjacent(sansIntroducteur));

    // An introduced second-person pronoun 109: the other node right after
    // it, or more than three tokens after it.
    const auto Pronom = [&] {
        SArbre* p = Noeud(109, 7, 0, 0, 1);
        dernier->personnes = 2;
        return Avec(p, Noeud(5, 7, 0, 0, 0), 223);
    };
    EXPECT_TRUE(PronomPersonnel109Personne2IntroduitEloigne(Pronom(), Noeud(151, 7, 0, 0, 2)));
    EXPECT_FALSE(PronomPersonnel109Personne2IntroduitEloigne(Pronom(), Noeud(151, 7, 0, 0, 4)));
    EXPECT_FALSE(PronomPersonnel109Personne2IntroduitEloigne(Pronom(), Noeud(151, 7, 0, 0, 5)));
    EXPECT_TRUE(PronomPersonnel109Personne2IntroduitEloigne(Pronom(), Noeud(151, 7, 0, 0, 6)));
    EXPECT_FALSE(PronomPersonnel109Personne2IntroduitEloigne(Noeud(109, 7, 0, 0, 1), Noeud(151, 7, 0, 0, 2)));

    // Semantic trait 1511 in a sense before a clause 489 on lexeme 110 (or
    // with a right child of lexeme 110), without mark bit 21.
    SArbre* s1511 = new (&tas) SArbre(Lecture(45, {}, {S(0, 1511)}), &tas);
    const auto Clause = [&](int32_t lexie) {
        SArbre* c = Noeud(151, lexie, 0, 0, 1);
        c->MetsCategorie(489);
        return c;
    };
    EXPECT_TRUE(Categorie489AvecSemantique1511Lexie110(s1511, Clause(L(110))));
    EXPECT_FALSE(Categorie489AvecSemantique1511Lexie110(s1511, Clause(7)));
    EXPECT_TRUE(Categorie489AvecSemantique1511Lexie110(s1511, Avec(Clause(7), Noeud(151, L(110), 0, 0, 2), 40, 2)));
    SArbre* marquee = Clause(L(110));
    marquee->MetsMarques(0x200000);
    EXPECT_FALSE(Categorie489AvecSemantique1511Lexie110(s1511, marquee));
    EXPECT_FALSE(Categorie489AvecSemantique1511Lexie110(Noeud(45), Clause(L(110))));
}

}  // namespace

namespace {

TEST_F(PositionsEtRelations, AProperNounOrACapitalRightAfterTheHeadWord)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        int debut;
        bool marqueB4;
        bool attendu;
    };
    const Cas cas[] = {
        {"a proper noun right after it", 68, 1, false, true},
        {"a proper noun further on", 68, 2, false, false},
        {"a proper noun of second mark 4", 68, 1, true, false},
        {"a lower-case noun right after it", 45, 1, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* noeud = Noeud(45);
        SArbre* autre = Noeud(c.categorie, 7, 0, 0, c.debut);
        if (c.marqueB4) dernier->MetsMarqueB(0x10, true);
        EXPECT_EQ(FinitAvantNomPropreOuMajuscule(noeud, autre), c.attendu);
    }
    // The head word's end is compared, not the node's: a right child that
    // reaches the other node does not make it adjacent.
    SArbre* tete = Avec(Noeud(45), Noeud(51, 7, 0, 0, 1), 137, 2);
    tete->MetsEtendue(0, 2);
    EXPECT_FALSE(FinitAvantNomPropreOuMajuscule(tete, Noeud(68, 7, 0, 0, 2)));
    EXPECT_FALSE(FinitAvantNomPropreOuMajuscule(nullptr, Noeud(68, 7, 0, 0, 1)));
    EXPECT_FALSE(FinitAvantNomPropreOuMajuscule(Noeud(45), nullptr));
}

TEST_F(PositionsEtRelations, TheFinalPunctuationThatTheHeadWordAdmits)
{
    // The lexicon keeps no list of the characters a lexeme admits after it:
    // a bare node passes (it admits no ellipsis), a node with children does
    // not (it admits neither "!" nor "?").
    EXPECT_TRUE(PonctuationFinaleAcceptee(Noeud(45)));
    EXPECT_FALSE(PonctuationFinaleAcceptee(Avec(Noeud(45, 7, 0, 0, 1), Noeud(53), 110)));
    EXPECT_FALSE(PonctuationFinaleAcceptee(nullptr));
}

}  // namespace
