// The homophone table on real sentences: the readings that the lexical
// stage adds over a word of the table, on the lexicon the build compiled,
// with the predicate library's tests and settings. Skipped without the
// compiled lexicon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

struct Confusion {
    Mot* lecture;
    const typDetection* detection;
};

class HomophonesReel : public essai_reel::VerificationReelEssai {
protected:
    // The readings of a token that carry a detection of the homophone table
    // (type 21, list 0), with it.
    std::vector<Confusion> Confusions(int jeton) const
    {
        std::vector<Confusion> v;
        for (Mot* m : Lectures(jeton)) {
            Liste* l = m->DonneListe(0);
            for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
                const auto* d = static_cast<const typDetection*>(c->donnee);
                if (d->monType == 21) v.push_back({m, d});
            }
        }
        return v;
    }
    // Any detection of list 0 on the readings of a token.
    bool ADetection(int jeton) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->DonneListe(0) != nullptr && m->DonneListe(0)->Debut != nullptr) return true;
        return false;
    }
};

std::string Message(const typDetection* d)
{
    return d->monMessage != nullptr ? d->monMessage : "";
}

// Each sentence: over the token, the readings the table adds (their
// category, detection number and message), or none.
TEST_F(HomophonesReel, ReadingsAddedOverTheConfusedWord)
{
    const std::string aVerbe = "Ne pas confondre \vGa\vg (du verbe «avoir») et \vGà\vg (préposition)."_mr;
    const std::string saCa = "Ne pas confondre \vGsa\vg (déterminant possessif) et \vGça\vg (pronom démonstratif)."_mr;
    const std::string caSa = "Ne pas confondre \vGça\vg (pronom démonstratif) et \vGsa\vg (déterminant possessif)."_mr;
    const std::string sonSont =
        "Ne pas confondre \vGson\vg (déterminant possessif) et \vGsont\vg (du verbe «être»)."_mr;
    const std::string pretPres =
        "Ne pas confondre l’adjectif \vGprêt\vg («préparé») et l’adverbe \vGprès\vg («à proximité»)."_mr;
    const std::string sontSon =
        "Ne pas confondre \vGsont\vg (du verbe «être») et \vGson\vg (déterminant possessif)."_mr;
    const struct {
        std::string phrase;
        int jeton;
        std::size_t nombre;  // readings added
        uint16_t categorie;
        uint16_t numero;
        std::string message;
    } cas[] = {
        // The verb «a» before a noun: row 19 (rows 18, 20 to 23 fail).
        {"Je mange a midi.", 2, 1, 5, 120, aVerbe},
        // «sa» before a verb: rows 253 and 254.
        {"Sa va bien.", 0, 2, 119, 152, saCa},
        // «Son» also reads as the noun «son» (a sound), whose row 255 lays
        // the verb «sont» (the auxiliary and the verb) beside it; the choice
        // leaves them unused and the sentence silent (the real-sentence
        // table holds it).
        {"Son chien dort.", 0, 2, 0, 155, sonSont},
        // «ça» before a feminine noun: row 30.
        {"\x82"
         "a maison est belle.",
         0, 1, 53, 152, caSa},
        {"\x82"
         "a va bien.",
         0, 0, 0, 0, ""},
        // «sont» before a noun: row 102.
        {"Il a perdu sont chien.", 3, 1, 53, 155, sontSon},
        // Rows 173 and 174 fail.
        {"On mange une pomme.", 0, 0, 0, 0, ""},
        // «prêt» after «à peu»: row 315 lays the adverb «près».
        {"C\xD5"
         "est \x88 peu pr\x90t la m\x90me chose.",
         5, 1, 35, 104, pretPres},
        // «prêt» before «à» and an infinitive: none.
        {"Il est pr\x90t \x88 partir.", 2, 0, 0, 0, ""},
    };
    for (const auto& c : cas) {
        Analyse(c.phrase.c_str());
        const std::vector<Confusion> v = Confusions(c.jeton);
        ASSERT_EQ(v.size(), c.nombre) << c.phrase;
        for (const Confusion& k : v) {
            // Category 0: the verb's readings, the auxiliary (206) and the
            // verb (151).
            if (c.categorie != 0)
                EXPECT_EQ(k.lecture->DonneCategorie(), c.categorie) << c.phrase;
            else
                EXPECT_TRUE(k.lecture->DonneCategorie() == 151 || k.lecture->DonneCategorie() == 206) << c.phrase;
            EXPECT_EQ(k.lecture->DonneDebut(), c.jeton) << c.phrase;
            EXPECT_EQ(k.lecture->DonneFin(), c.jeton + 1) << c.phrase;
            EXPECT_EQ(k.detection->monNoDetection, c.numero) << c.phrase;
            EXPECT_EQ(k.detection->maGravite, 2) << c.phrase;
            EXPECT_EQ(Message(k.detection), c.message) << c.phrase;
        }
    }
}

// The possessive that row 30 lays over «ça» is «sa», feminine singular,
// so that its detection proposes «sa» («il a perdu ça clé»).
TEST_F(HomophonesReel, PossessiveOverCaIsFeminineSingular)
{
    Analyse(
        "Il a perdu \x8d"
        "a cl\x8e.");
    const std::vector<Confusion> v = Confusions(3);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].lecture->DonneCategorie(), 53);
    EXPECT_EQ(v[0].lecture->DonneGenre(), 2);
    EXPECT_EQ(v[0].lecture->DonneNombre(), 1);
}

// The readings the table adds over «Sa» leave the other words' readings
// without detections.
TEST_F(HomophonesReel, OtherWordsKeepTheirReadings)
{
    Analyse("Sa va bien.");
    ASSERT_EQ(NbJetons(), 4);
    EXPECT_FALSE(ADetection(1));
    EXPECT_FALSE(ADetection(2));
}

// «A» capitalised at the start of the sentence: row 5 adds the preposition
// «À», written as the writer wrote it, with its own detection (number 322),
// and its weight is not lowered; the weak row 19 no longer applies.
TEST_F(HomophonesReel, CapitalAAtTheStartReadsThePreposition)
{
    Analyse("A Paris, il pleut.");
    const std::vector<Confusion> v = Confusions(0);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].lecture->DonneCategorie(), 5);
    // Over the text «A», the preposition in its capitalised form.
    int32_t longueur = 0;
    const char* ecrit = DonneTexteMot(v[0].lecture, &longueur);
    ASSERT_NE(ecrit, nullptr);
    EXPECT_EQ(std::string(ecrit, static_cast<std::size_t>(longueur)), "A");
    EXPECT_STREQ(v[0].lecture->DonneForme(), "\xCB");
    EXPECT_EQ(v[0].detection->monNoDetection, 322);
    EXPECT_EQ(v[0].lecture->DonnePoids(), 128);
}

// «à» after a subject pronoun: a reading of «avoir» in the indicative
// present, third person singular, with the a/à detection (and its
// auxiliary reading, 206, which the lexical stage copies from it with its
// detection).
TEST_F(HomophonesReel, PrepositionAfterASubjectReadsAvoir)
{
    Analyse("Il \x88 faim.");
    const std::vector<Confusion> v = Confusions(1);
    ASSERT_FALSE(v.empty());
    int verbes = 0;
    for (const Confusion& k : v) {
        verbes += k.lecture->DonneCategorie() == 151 ? 1 : 0;
        EXPECT_TRUE(k.lecture->DonneCategorie() == 151 || k.lecture->DonneCategorie() == 206)
            << k.lecture->DonneCategorie();
        EXPECT_EQ(k.lecture->DonneModes(), 1);
        EXPECT_EQ(k.lecture->DonneTemps(), 1);
        EXPECT_EQ(k.lecture->DonnePersonnes(), 4);
        EXPECT_EQ(k.lecture->DonneNombre(), 1);
        EXPECT_EQ(k.detection->monNoDetection, 120);
    }
    EXPECT_GE(verbes, 1);
}

}  // namespace
