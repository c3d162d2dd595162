// The searches of the rule conditions over the readings of a sentence: the
// first word of the sentence, the readings at a node's first token, after
// its end and ending where its head word ends, the other readings over the
// same tokens.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/rules/predicates/OperationsConditions.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

class OperationsLectures : public FrontieresEssai {};

bool DeCategorie(Mot* m, void* categorie)
{
    return m->DonneCategorie() == *static_cast<uint16_t*>(categorie);
}

TEST_F(OperationsLectures, TheFirstWordOfTheSentence)
{
    Mot* le = Lu(53, 0, 1, "le");
    Mot* chat = Lu(45, 1, 2, "chat");
    Lu(151, 1, 2, "chat");
    Mot* mur = Lu(45, 3, 4, "mur");
    uint16_t c45 = 45, c151 = 151, c51 = 51;
    // From any reading, in token order.
    for (Mot* depuis : {le, chat, mur}) EXPECT_EQ(depuis->CherchePremierMot(DeCategorie, &c45), chat);
    EXPECT_NE(mur->CherchePremierMot(DeCategorie, &c151), nullptr);
    EXPECT_EQ(mur->CherchePremierMot(DeCategorie, &c51), nullptr);
    // A reading set aside is not retained.
    chat->MetsEtatElimination(1);
    EXPECT_EQ(le->CherchePremierMot(DeCategorie, &c45), mur);
    // Without an analyser: none.
    LexieEssaiMot libre(&tas, 45);
    Mot* seul = NouveauMot(tas, libre, "mot");
    EXPECT_EQ(seul->CherchePremierMot(DeCategorie, &c45), nullptr);
}

TEST_F(OperationsLectures, ReadingsAtTheStartAndJustAfterTheNode)
{
    Mot* porte = Lu(45, 0, 1, "porte");
    Mot* verbe = Lu(151, 0, 1, "porte");
    Lu(45, 2, 3, "de");
    Mot* participe = Lu(205, 4, 5, "fait");
    SArbre* n = Noeud(porte);
    uint16_t c151 = 151, c45 = 45, c205 = 205;
    EXPECT_EQ(n->ChercheLectureAuDebut(DeCategorie, &c151), verbe);
    EXPECT_EQ(n->ChercheLectureAuDebut(DeCategorie, &c45), porte) << "the head word is one of them";
    EXPECT_EQ(n->ChercheLectureAuDebut(DeCategorie, &c205), nullptr);
    // Token 1 holds nothing: the first position with readings is token 2,
    // the second token 4.
    EXPECT_EQ(n->ChercheMotProcheSuivant(DeCategorie, &c205, 1, false), nullptr);
    EXPECT_EQ(n->ChercheMotProcheSuivant(DeCategorie, &c205, 2, false), participe);
    EXPECT_EQ(n->ChercheMotProcheSuivant(DeCategorie, &c205, 0, false), nullptr);
    // With the levels passed over, a reading of level 3 is not found.
    participe->MetsNiveau(3);
    EXPECT_EQ(n->ChercheMotProcheSuivant(DeCategorie, &c205, 2, true), nullptr);
    EXPECT_EQ(n->ChercheMotProcheSuivant(DeCategorie, &c205, 2, false), participe);
}

// The candidates a relation was handed, with their reference.
std::vector<std::pair<const Mot*, const Mot*>> gVus;
bool Note(Mot* candidat, Mot* reference, void*)
{
    gVus.emplace_back(candidat, reference);
    return true;
}

TEST_F(OperationsLectures, AnotherReadingEndingWhereTheHeadWordEnds)
{
    Mot* tete = Lu(45, 1, 3, "pomme de terre");
    Mot* englobante = Lu(51, 0, 3, "la pomme de terre");
    Lu(45, 1, 2, "pomme");
    SArbre* n = Noeud(tete);
    gVus.clear();
    EXPECT_TRUE(n->AAutreLectureRelativeMemeFin(Note, nullptr));
    EXPECT_EQ(gVus, (std::vector<std::pair<const Mot*, const Mot*>>{{englobante, tete}}));
    englobante->MetsEtatElimination(1);
    gVus.clear();
    EXPECT_FALSE(n->AAutreLectureRelativeMemeFin(Note, nullptr)) << "never the head word itself";
    EXPECT_TRUE(gVus.empty());
    EXPECT_FALSE(n->AAutreLectureRelativeMemeFin(nullptr, nullptr));
}

TEST_F(OperationsLectures, OtherReadingsOverTheSameTokens)
{
    Mot* nom = Lu(45, 1, 2, "porte");
    Lu(151, 1, 2, "porte");
    Lu(51, 1, 3, "porte close");
    EXPECT_TRUE(nom->ExisteAutreLectureDeCategorie(151));
    EXPECT_FALSE(nom->ExisteAutreLectureDeCategorie(51)) << "over other tokens";
    EXPECT_FALSE(nom->ExisteAutreLectureDeCategorie(45)) << "never the reading itself";
    // The lexeme mark of another reading over the same tokens.
    SArbre* n = Noeud(nom);
    EXPECT_FALSE(NoyauAAutreLecture297(n));
    Lu(45, 1, 3, "porte close");
    lexies.back().drapeau = true;
    EXPECT_FALSE(NoyauAAutreLecture297(n)) << "over other tokens";
    Lu(53, 1, 2, "porte");
    lexies.back().drapeau = true;
    EXPECT_TRUE(NoyauAAutreLecture297(n));
    EXPECT_FALSE(NoyauAAutreLecture297(nullptr));
}

}  // namespace
