// The small steps of the reading selection before parsing on readings the
// lexical stage gives real sentences: the verb after «Il» in «Il a mangé une
// pomme.», and every step run on every position of sentences of the French
// Debian Reference, which never leaves a token without a retained reading;
// the verb after «S’» and the subject «il», which the lexicon reads at 113.
// Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "bench/PhrasesReference.h"
#include "engine/predicates/EtapesSelection.h"
#include "engine/predicates/EtapesSelectionLectures.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/predicates/reel/PhraseGrammaireReel.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class EtapesSelectionReel : public essai_reel::PhraseGrammaireReelEssai {};

// «Il» strongly before «a»: the readings of «a» that are neither verbs nor
// auxiliaries (its noun of known lexeme 371 among them) are set aside with
// code 3; its verb readings stay.
TEST_F(EtapesSelectionReel, TheVerbAfterIlKeepsOnlyItsVerbReadings)
{
    Analyse("Il a mang\x8E une pomme.");
    // The subject pronoun (113, known lexeme 200).
    Mot* il =
        Analex::ChercheMotDansListe(&Rappel<&MotEstLexie200Masculin>, nullptr, analex->DonneMotsParDebut(0), true);
    ASSERT_NE(il, nullptr);
    SelectionneVerbeSuivant(*analex, il, true);
    int verbes = 0;
    int autres = 0;
    int noms371 = 0;
    for (Mot* m : Lectures(1)) {
        if (m->DonneFin() != 2) continue;
        if (EstVerbeOuAuxiliaire(m)) {
            EXPECT_TRUE(m->EstRetenu());
            EXPECT_TRUE(MotEstLexie110(m));
            ++verbes;
        } else if (m->DonneEtatElimination() != 1) {
            EXPECT_EQ(m->DonneEtatElimination(), 3) << m->DonneCategorie();
            ++autres;
        }
        if (MotEstLexie371(m)) {
            EXPECT_EQ(m->DonneEtatElimination(), 3);
            ++noms371;
        }
    }
    EXPECT_GE(verbes, 1);
    EXPECT_GE(autres, 1);
    EXPECT_EQ(noms371, 1);
}

// «S’il et installé»: from the clitic reading of «S’» (known lexeme 321)
// the search passes the subject pronoun «il», read at 113 and not 108, to
// the reading of «et» as a form of «être» (known lexeme 185): the
// conjunction is set aside, the pronoun and the verb stay.
TEST_F(EtapesSelectionReel, TheVerbBehindTheSubjectIlAt113IsFound)
{
    Analyse("S’il et installé, c’est un lien symbolique."_mr);
    Mot* se = nullptr;
    for (Mot* m : Lectures(0))
        if (MotEstLexie321(m) && m->EstRetenu()) se = m;
    ASSERT_NE(se, nullptr);
    Mot* il = nullptr;
    for (Mot* m : Lectures(2))
        if (m->EstLexie(200) && m->EstRetenu()) il = m;
    ASSERT_NE(il, nullptr);
    EXPECT_TRUE(il->EstCategorie(113, false));
    SelectionneVerbeSuivant(*analex, se, false);
    EXPECT_TRUE(il->EstRetenu());
    int conjonctions = 0;
    int etre = 0;
    for (Mot* m : Lectures(3)) {
        if (m->EstCategorie(157, false)) {
            EXPECT_EQ(m->DonneEtatElimination(), 2);
            ++conjonctions;
        }
        if (EstVerbeOuAuxiliaire(m) && m->EstLexie(185) && m->EstRetenu()) ++etre;
    }
    EXPECT_EQ(conjonctions, 1);
    EXPECT_GE(etre, 1);
}

// The verb's flags 1 and 4 say that its pronoun of category 108 stands
// before it, which the parse then looks for among the verb's children (and
// without which it refuses the verb its subject): «il», «elle», «ils»,
// «elles», read at 113, agree with their verb but give neither those flags
// nor flag 8, that of a verb without an agreeing subject.
TEST_F(EtapesSelectionReel, ASubjectPronounAt113FlagsNotItsVerb)
{
    for (const char* phrase : {"Il mange.", "Elle parle.", "Ils mangent."}) {
        Analyse(phrase);
        int verbes = 0;
        for (Mot* m : Lectures(1)) {
            if (!MotEstVerbe(m) || !m->EstRetenu()) continue;
            MarqueVerbeSelonSujet(*analex, m, &Rappel<&MotEstVerbe>);
            EXPECT_FALSE(m->AProprieteLexicale(4)) << phrase;
            EXPECT_FALSE(m->AProprieteLexicale(8)) << phrase;
            ++verbes;
        }
        EXPECT_GE(verbes, 1) << phrase;
    }
}

// «à» before a masculine article and its noun is the contraction left
// out («à le marché» for «au marché») or the verb «a» misspelt: the
// preposition stays for the parse and the contraction check, weighed down;
// before the elided «l'» it is the preposition at its full weight, with the
// straight apostrophe as with the typographic one («à l'index»).
TEST_F(EtapesSelectionReel, TheElidedArticleKeepsThePrepositionBeforeIt)
{
    const struct {
        const char* phrase;  // Mac Roman
        bool allegee;
    } cas[] = {
        {"Il pense à l'enfant."_mr, false},           {"Il pense à l’enfant."_mr, false},
        {"Il ajoute une ligne à l'index."_mr, false}, {"Il ajoute une ligne à l’index."_mr, false},
        {"Il pense à l'ensemble."_mr, false},         {"Il pense à le marché."_mr, true},
    };
    int pleine = -1;
    for (const auto& c : cas) {
        Analyse(c.phrase);
        int position = -1;
        for (int j = 0; j < NbJetons() && position < 0; ++j)
            if (analex->LongueurJeton(j) == 1 && analex->DonneTexteJeton(j)[0] == '\x88') position = j;
        ASSERT_GE(position, 0) << c.phrase;
        SelectionneLecturesCaEtElision(*analex, position);
        int poids = -1;
        for (Mot* m : Lectures(position))
            if (m->DonneFin() == position + 1 && m->EstCategorie(5, false) && m->DonneEcart() == 0 && m->EstRetenu())
                poids = std::max(poids, static_cast<int>(m->DonnePoids()));
        ASSERT_GE(poids, 0) << c.phrase;
        if (!c.allegee) {
            EXPECT_TRUE(pleine < 0 || poids == pleine) << c.phrase;
            pleine = poids;
        } else {
            EXPECT_LT(poids, pleine) << c.phrase;
        }
    }
}

// Every step on every position (and one past the last): no token loses its
// last retained reading, and nothing is read out of the sentence.
TEST_F(EtapesSelectionReel, TheStepsNeverEmptyATokenOfReferenceSentences)
{
    const std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) GTEST_FAIL() << "no French Debian Reference";
    const std::size_t n = phrases.size() < 300 ? phrases.size() : 300;
    long positions = 0;
    for (std::size_t p = 0; p < n; ++p) {
        Analyse(phrases[p].c_str());
        std::vector<bool> avait(static_cast<std::size_t>(NbJetons()), false);
        for (int j = 0; j < NbJetons(); ++j)
            for (Mot* m : Lectures(j))
                if (m->EstRetenu()) avait[static_cast<std::size_t>(j)] = true;
        for (int j = 0; j <= NbJetons(); ++j) {
            VerifieLexie916ApresDeterminant(*analex, j);
            EcarteLecturesEnDouble(*analex, j);
            Liste* l = analex->DonneMotsParDebut(j);
            Mot* premier = l != nullptr && l->Debut != nullptr ? static_cast<Mot*>(l->Debut->donnee) : nullptr;
            SelectionneVerbeSuivant(*analex, premier, (j & 1) != 0);
            MarqueVerbeSelonSujet(*analex, premier, &Rappel<&MotEstVerbe>);
            SelectionneLecturesApresPronom(premier, *analex, j);
            ++positions;
        }
        for (int j = 0; j < NbJetons(); ++j) {
            if (!avait[static_cast<std::size_t>(j)]) continue;
            bool retenue = false;
            for (Mot* m : Lectures(j))
                if (m->EstRetenu()) retenue = true;
            EXPECT_TRUE(retenue) << phrases[p] << " token " << j;
        }
    }
    EXPECT_GT(positions, 0);
}

}  // namespace
