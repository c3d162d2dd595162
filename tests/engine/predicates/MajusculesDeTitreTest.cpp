// The capitals of an honorific title and of its second element: which words
// get a lower-case or a capital detection, with their marks, in the order
// they are raised, and the release of a message context whose detection
// throws.

#include "engine/predicates/MajusculesDeTitre.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using noeuds_essai::Avec;
using noeuds_essai::Detection;
using noeuds_essai::NoeudQuiEchoue;

const std::string kMinuscule = "Une minuscule est requise sur \x07\x0C";
const std::string kMajuscule = "La majuscule est requise sur \x07\x0C";
const std::string kSecondTitre = kMinuscule + " lorsqu’il est un second titre."_mr;
const std::string kDetermineSecond = kMinuscule + " lorsqu’il détermine un second titre."_mr;
const std::string kQualifie = kMajuscule + " lorsqu’il qualifie un titre honorifique."_mr;
const std::string kDetermineTitre = kMajuscule + " lorsqu’il détermine un titre honorifique."_mr;
const std::string kTitre = kMajuscule + " lorsqu’il est un titre honorifique."_mr;

class MajusculesDeTitre : public LecturesEssai {
protected:
    MajusculesDeTitre() : LecturesEssai({}) {}

    // A word written `forme` over token `debut`; a capital counts as
    // significant (the lexeme's own case is that of a common noun) unless
    // `capitaleSignificative` is false.
    Mot* W(uint16_t categorie, const char* forme, int debut, std::vector<TraitLexie> traits = {},
           bool capitaleSignificative = true)
    {
        MotMasques* m = Masques(categorie, std::move(traits), 7, forme);
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        lexies.back().MetsCasse(capitaleSignificative ? 1 : 0);
        return m;
    }
    SArbre* N(Mot* m) { return new (&tas) SArbre(m, &tas); }
    // The node with a left determiner.
    SArbre* AvecDeterminant(SArbre* noeud, SArbre* determinant) { return Avec(tas, noeud, determinant, 110, 1); }

    // The detections filed on the word (list 1): number and message.
    static std::vector<std::pair<int, std::string>> Detections(const SArbre* n)
    {
        std::vector<std::pair<int, std::string>> v;
        const Liste* l = n->DonneNoyau()->DonneListe(1);
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* d = static_cast<const typDetection*>(c->donnee);
            v.emplace_back(d->monNoDetection, d->monMessage);
        }
        return v;
    }
    static bool Examine(const SArbre* n) { return n->DonneNoyau()->AIndicateurs(16); }
    static bool Capitale(const SArbre* n) { return n->DonneNoyau()->AMajusculeInitiale(); }
};

using Liste_ = std::vector<std::pair<int, std::string>>;

// "monsieur le président Le Ministre": the four detections, each on its
// word, with the detection's fixed fields; the marks byte's bit 3 follows
// the case asked for, and every node is marked.
TEST_F(MajusculesDeTitre, ASecondTitleAfterATitleWithItsDeterminerGivesFourDetections)
{
    SArbre* d2 = N(W(53, "monsieur", 0, {T(1072)}));
    SArbre* titre = AvecDeterminant(N(W(45, "président", 1)), d2);
    SArbre* d = N(W(53, "Le", 2));
    SArbre* second = AvecDeterminant(N(W(45, "Ministre", 3)), d);
    SignaleMajusculesDeTitre(titre, second);
    EXPECT_EQ(Detections(second), (Liste_{{347, kSecondTitre}}));
    EXPECT_EQ(Detections(d), (Liste_{{347, kDetermineSecond}}));
    EXPECT_EQ(Detections(d2), (Liste_{{348, kDetermineTitre}}));
    EXPECT_EQ(Detections(titre), (Liste_{{348, kTitre}}));
    for (SArbre* n : {second, d, d2, titre}) {
        const typDetection* x = Detection(n->DonneNoyau(), 1);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->monType, 18);
        EXPECT_EQ(x->maGravite, 2);
        EXPECT_EQ(x->maCategorie, 169);
        EXPECT_EQ(x->mesIndicateurs, 1);
        EXPECT_EQ(x->monOctetRegle, 0);
        EXPECT_TRUE(Examine(n));
    }
    EXPECT_FALSE(Capitale(second));
    EXPECT_FALSE(Capitale(d));
    EXPECT_TRUE(Capitale(d2));
    EXPECT_TRUE(Capitale(titre));
}

// Which words are reported, case by case: each case gives the words of T
// (its determiner, when given, on token 0; T on token 1) and of S (its
// determiner, when given, on token 2; S on token 2 or 3).
TEST_F(MajusculesDeTitre, WhichWordsAreReported)
{
    struct Cas {
        const char* quoi;
        SArbre* d2;
        SArbre* titre;
        SArbre* d;
        SArbre* second;
        Liste_ surD2, surTitre, surD, surSecond;
    };
    const Cas cas[] = {
        {"a title without determiner, in lower case: nothing on it",
         nullptr,
         N(W(45, "président", 1)),
         nullptr,
         N(W(45, "ministre", 3)),
         {},
         {},
         {},
         {}},
        {"a second title whose capital does not count: its determiner still examined",
         nullptr,
         N(W(45, "président", 1)),
         N(W(53, "Le", 2)),
         N(W(45, "Ministre", 3, {}, false)),
         {},
         {},
         {{347, kDetermineSecond}},
         {}},
        {"a second title and its determiner in lower case: nothing",
         nullptr,
         N(W(45, "président", 1)),
         N(W(53, "le", 2)),
         N(W(45, "ministre", 3)),
         {},
         {},
         {},
         {}},
        {"an adjective right after the title",
         nullptr,
         N(W(45, "président", 1)),
         nullptr,
         N(W(51, "honoraire", 2)),
         {},
         {},
         {},
         {{348, kQualifie}}},
        {"an adjective not right after the title",
         nullptr,
         N(W(45, "président", 1)),
         nullptr,
         N(W(51, "honoraire", 3)),
         {},
         {},
         {},
         {}},
        {"an adjective already written with a capital",
         nullptr,
         N(W(45, "président", 1)),
         nullptr,
         N(W(51, "Honoraire", 2)),
         {},
         {},
         {},
         {}},
        {"an adjective of trait 1131",
         nullptr,
         N(W(45, "président", 1)),
         nullptr,
         N(W(51, "honoraire", 2, {T(1131)})),
         {},
         {},
         {},
         {}},
        {"a second element neither noun nor adjective",
         nullptr,
         N(W(45, "président", 1)),
         nullptr,
         N(W(35, "Ainsi", 2)),
         {},
         {},
         {},
         {}},
        {"a title determiner without trait 1072: only the title",
         N(W(53, "monsieur", 0)),
         N(W(45, "président", 1)),
         nullptr,
         N(W(45, "ministre", 3)),
         {},
         {{348, kTitre}},
         {},
         {}},
        {"a title and its determiner already in capitals",
         N(W(53, "Monsieur", 0, {T(1072)})),
         N(W(45, "Président", 1)),
         nullptr,
         N(W(45, "ministre", 3)),
         {},
         {},
         {},
         {}},
    };
    for (const Cas& c : cas) {
        if (c.d2 != nullptr) AvecDeterminant(c.titre, c.d2);
        if (c.d != nullptr) AvecDeterminant(c.second, c.d);
        SignaleMajusculesDeTitre(c.titre, c.second);
        EXPECT_EQ(Detections(c.titre), c.surTitre) << c.quoi;
        EXPECT_EQ(Detections(c.second), c.surSecond) << c.quoi;
        EXPECT_TRUE(Examine(c.titre)) << c.quoi;
        EXPECT_TRUE(Examine(c.second)) << c.quoi;
        if (c.d2 != nullptr) {
            EXPECT_EQ(Detections(c.d2), c.surD2) << c.quoi;
            EXPECT_TRUE(Examine(c.d2)) << c.quoi;
        }
        if (c.d != nullptr) {
            EXPECT_EQ(Detections(c.d), c.surD) << c.quoi;
            EXPECT_TRUE(Examine(c.d)) << c.quoi;
        }
    }
}

// A missing node or head word: nothing raised, nothing marked.
TEST_F(MajusculesDeTitre, MissingNodesRaiseNothing)
{
    SArbre* titre = N(W(45, "président", 1));
    SArbre* adjectif = N(W(51, "honoraire", 2));
    SignaleMajusculesDeTitre(titre, nullptr);
    SignaleMajusculesDeTitre(nullptr, adjectif);
    SignaleMajusculesDeTitre(nullptr, nullptr);
    EXPECT_FALSE(Examine(titre));
    EXPECT_FALSE(Examine(adjectif));
    EXPECT_TRUE(Detections(adjectif).empty());
}

// Every message context is the function's own: when a detection throws,
// the exception passes through and the context is released on the way (the
// sanitizer build sees no leak); the word was marked before.
TEST_F(MajusculesDeTitre, AContextIsReleasedWhenItsDetectionThrows)
{
    struct Cas {
        const char* quoi;
        bool surTitre;
        std::string attendu;
    };
    const Cas cas[] = {
        {"the first detection, on the second title", false, kSecondTitre},
        {"the last detection, on the title", true, kTitre},
    };
    for (const Cas& c : cas) {
        std::string message;
        SArbre* d2 = N(W(53, "monsieur", 0, {T(1072)}));
        Mot* motTitre = W(45, "président", 1);
        Mot* motSecond = W(45, "Ministre", 3);
        auto* echoue = new (&tas) NoeudQuiEchoue(c.surTitre ? motTitre : motSecond, &tas);
        echoue->message = &message;
        SArbre* titre = AvecDeterminant(c.surTitre ? echoue : N(motTitre), d2);
        SArbre* second = c.surTitre ? N(motSecond) : echoue;
        EXPECT_THROW(SignaleMajusculesDeTitre(titre, second), std::runtime_error) << c.quoi;
        EXPECT_EQ(message, c.attendu) << c.quoi;
        EXPECT_EQ(Capitale(echoue), c.surTitre) << c.quoi;
    }
}

}  // namespace
