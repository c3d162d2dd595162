// The verb-form, boundary and text word tests that ask about the other
// readings of the sentence or its text, on readings filed in a lexical
// analyser's lists.

#include <gtest/gtest.h>

#include <memory>

#include "base/containers/Liste.h"
#include "engine/predicates/mots/FormesVerbalesEtTexte.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/words/CellulePhrase.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

class FormesVerbalesEtTexte : public FrontieresEssai {
protected:
    // The analyser takes the sentence's text and tokens.
    void Phrase(const char* texte)
    {
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        ASSERT_TRUE(analex.PreparePhrase(cellule.get(), cellule->monNbJetons));
        candidat.nbJetons = cellule->monNbJetons;
    }
    std::unique_ptr<CellulePhrase> cellule;
};

// A coordinating conjunction 157 or 167 at the start of the sentence or
// after a colon; not after a noun.
TEST_F(FormesVerbalesEtTexte, ConjunctionAtTheStartOfASentence)
{
    MotLexieEssai* premiere = Lu(157, 0, 1, "et");
    Lu(45, 1, 2, "chat");
    MotLexieEssai* milieu = Lu(167, 2, 3, "ou");
    Lu(185, 3, 4, ":");
    MotLexieEssai* apresDeuxPoints = Lu(167, 4, 5, "ou");
    MotLexieEssai* autre = Lu(164, 4, 5, "mais");
    EXPECT_TRUE(MotEstConjonction157Ou167EnDebut(premiere));
    EXPECT_FALSE(MotEstConjonction157Ou167EnDebut(milieu));
    EXPECT_TRUE(MotEstConjonction157Ou167EnDebut(apresDeuxPoints));
    EXPECT_FALSE(MotEstConjonction157Ou167EnDebut(autre));
    EXPECT_FALSE(MotEstConjonction157Ou167EnDebut(nullptr));
}

// The reading's text against the sentence's: the same bytes, other bytes of
// the same length, a shorter or longer reading (compared within both
// lengths: unequal lengths differ, and nothing is read past either text).
TEST_F(FormesVerbalesEtTexte, ReadingTextAgainstTheSentence)
{
    Phrase("le chat dort");
    ASSERT_EQ(cellule->monNbJetons, 3);
    const struct {
        const char* forme;
        int debut, fin;
        bool differe;
    } cas[] = {
        {"chat", 1, 2, false}, {"chas", 1, 2, true},
        {"Chat", 1, 2, true},  {"cha", 1, 2, true},
        {"chats", 1, 2, true}, {"le chat", 0, 2, false},
        {"le", 0, 1, false},   {"chat dort", 1, 3, false},
        {"", 2, 3, true},      {"chat dort et plus", 1, 3, true},
    };
    for (const auto& c : cas) {
        Mot* m = Lu(45, c.debut, c.fin, c.forme);
        EXPECT_EQ(MotTexteDiffereDeLaPhrase(m), c.differe) << c.forme;
        // The noun members that ask for the same text.
        EXPECT_EQ(MotNomTexteIdentique(m), !c.differe) << c.forme;
    }
}

// The reading writes the lexicon's apostrophe, the text either: «l'» and
// «l’» read alike against both, as any apostrophe-like byte; another sign
// in its place differs.
TEST_F(FormesVerbalesEtTexte, ApostrophesReadAlikeAgainstTheSentence)
{
    const struct {
        const char* phrase;  // Mac Roman
        const char* forme;
        bool differe;
    } cas[] = {
        {"l'index", "l'", false},       {"l\xD5index", "l'", false}, {"l`index", "l'", false},
        {"l\xD5index", "l\xD5", false}, {"l'index", "l-", true},     {"l'index", "la", true},
    };
    for (const auto& c : cas) {
        Phrase(c.phrase);
        ASSERT_EQ(cellule->monNbJetons, 3) << c.phrase;
        Mot* m = Lu(53, 0, 2, c.forme);
        EXPECT_EQ(MotTexteDiffereDeLaPhrase(m), c.differe) << c.phrase << " " << c.forme;
        analex.TerminePhrase();
    }
}

// A boundary other than a quote; a conjugated verb; "ne" before one; a
// word that another reading reads as a noun; a preposition.
TEST_F(FormesVerbalesEtTexte, BoundaryOrVerb)
{
    MotLexieEssai* virgule = Lu(184, 0, 1, ",");
    MotLexieEssai* guillemet = Lu(176, 1, 2, "\xC7");
    MotLexieEssai* dort = Lu(151, 2, 3, "dort");
    MotLexieEssai* chat = Lu(45, 3, 4, "chat");
    MotLexieEssai* de = Lu(5, 4, 5, "de");
    EXPECT_TRUE(MotFrontiereOuVerbeConjugue(virgule));
    EXPECT_TRUE(MotFrontiereOuVerbe(virgule));
    // A quote opens a segment but is left to the other tests.
    EXPECT_FALSE(MotFrontiereOuVerbeConjugue(guillemet));
    EXPECT_FALSE(MotFrontiereOuVerbe(guillemet));
    EXPECT_TRUE(MotFrontiereOuVerbeConjugue(dort));
    EXPECT_TRUE(MotFrontiereOuVerbe(dort));
    EXPECT_FALSE(MotFrontiereOuVerbeConjugue(chat));
    EXPECT_FALSE(MotFrontiereOuVerbe(chat));
    EXPECT_TRUE(MotFrontiereOuVerbeConjugue(de));
    EXPECT_TRUE(MotFrontiereOuVerbe(de));
    EXPECT_FALSE(MotFrontiereOuVerbe(nullptr));
    EXPECT_FALSE(MotFrontiereOuVerbeConjugue(nullptr));
}

// The verb that another reading of its token reads as a noun is no verb
// here; "ne" before a verb counts as one.
TEST_F(FormesVerbalesEtTexte, VerbReadAsANounAndNeBeforeAVerb)
{
    MotLexieEssai* ne = Lu(21, 0, 1, "ne");
    ne->lexie = 242;
    MotLexieEssai* ferme = Lu(151, 1, 2, "ferme");
    EXPECT_TRUE(MotFrontiereOuVerbe(ne));
    EXPECT_TRUE(MotFrontiereOuVerbeConjugue(ne));
    EXPECT_TRUE(MotFrontiereOuVerbe(ferme));
    Lu(45, 1, 2, "ferme");
    EXPECT_FALSE(MotFrontiereOuVerbe(ferme));
    EXPECT_FALSE(MotFrontiereOuVerbeConjugue(ferme));
    // A noun reading of kind 1 to 5 is left out of the search.
    MotLexieEssai* dort = Lu(151, 2, 3, "dort");
    Lu(45, 2, 3, "dort", {}, 3);
    EXPECT_TRUE(MotFrontiereOuVerbe(dort));
    EXPECT_TRUE(MotFrontiereOuVerbeConjugue(dort));
}

}  // namespace
