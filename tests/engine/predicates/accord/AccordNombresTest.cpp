// The number-word agreement: a determiner and its noun made to agree (with
// the detections of what changed), the complement of a number word, the
// disagreement detection with its explanation, and the installable tests of
// the agreement rules. Each message context is released when raising
// throws.

#include "engine/predicates/accord/AccordNombres.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Coordonnant.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/predicates/accord/AccordEssai.h"

namespace {

// Builds small trees of determiners, nouns and number words, runs the agreement functions on them,
// then reads back the masks left on the words and the detection recorded on a word. In a mask, 1
// and 2 are the two values of a feature and 3 leaves it open. A determiner of class 583 is settled
// before its noun is compared with it, so one call can leave a detection on both words. The rule
// functions and the explanation go through an installation shared by the tests, so those that
// install something set it back to null before they end.
class AccordNombres : public AccordEssai {
protected:
    AccordNombres() : AccordEssai(LexiesConnuesNumerotees({1125})) {}

    // One flag sets both variabilities: false gives a word whose gender and number are both fixed.
    // The agreement values stay at their default 3, so a later 2 in nombreAccord was written by
    // the call under test.
    static MasquesAccord M(uint16_t genre, uint16_t nombre, bool variable = true)
    {
        MasquesAccord m;
        m.genre = genre;
        m.nombre = nombre;
        m.genreVariable = variable;
        m.nombreVariable = variable;
        return m;
    }
    // A missing detection reads as an empty text, so a comparison fails instead of dereferencing
    // null.
    static std::string Message(const typDetection* d) { return d != nullptr ? std::string(d->monMessage) : ""; }
};

// A word reference of the message: byte 7 and the form code.
std::string Ref(char code)
{
    // The code is the numeric byte, not a digit: Ref(6) is the two bytes 7 and 6.
    return std::string{'\x07', code};
}

const std::string kDesaccord70 =
    Ref(6) + " et " + Ref(6) + std::string(" doivent être du même genre et du même nombre."_mr);

// Both words start singular. The determiner goes from 1 to 2 and gets detection 27; the noun,
// still 1 against the new 2, then follows and gets detection 70. The call nevertheless returns
// false: a change of number is not what its result reports.
TEST_F(AccordNombres, ADeterminantOfClass583TakesThePluralAndIsSignalled)
{
    const uint16_t k583 = CategorieDeClasse(583);
    // CategorieDeClasse answers 0 when it finds no category, and N takes a node category of 0 as
    // "use the word's own", so going on with 0 would silently test another node.
    ASSERT_NE(k583, 0);
    // The word keeps category 53, and the class is carried by the node category alone.
    SArbre* d = N(53, M(1, 1), {}, k583, 0);
    SArbre* n = N(45, M(1, 1), {}, 0, 1);
    EXPECT_FALSE(AccordeDeterminantAvecNoyau(n, d, true, false));
    EXPECT_EQ(Lu(d)->nombre, 2);
    EXPECT_EQ(Lu(d)->nombreAccord, 2);
    const typDetection* sur = Detection(d->DonneNoyau());
    ASSERT_NE(sur, nullptr);
    EXPECT_EQ(sur->monType, 55);
    EXPECT_EQ(sur->maGravite, 2);
    EXPECT_EQ(sur->monNoDetection, 27);
    EXPECT_EQ(sur->maCategorie, 381);
    EXPECT_EQ(sur->mesIndicateurs, 1);
    EXPECT_EQ(sur->monOctetRegle, 0);
    EXPECT_EQ(Message(sur), Ref(1) + " prend le nombre de " + Ref(1) + std::string(", qu’il détermine."_mr));
    // The singular noun follows, a counted change: the disagreement on it.
    EXPECT_EQ(Lu(n)->nombre, 2);
    const typDetection* desaccord = Detection(n->DonneNoyau());
    ASSERT_NE(desaccord, nullptr);
    EXPECT_EQ(desaccord->monType, 40);
    EXPECT_EQ(desaccord->monNoDetection, 70);
    EXPECT_EQ(desaccord->maCategorie, 381);
    EXPECT_EQ(Message(desaccord), kDesaccord70);
    // A fraction's determiner, or without the signal: no detection 27.
    for (bool fraction : {false, true}) {
        // Both words are already plural, so the noun has nothing to change and detection 70 is
        // absent too. The loop passes its flag twice: first no signal and no fraction, then both.
        SArbre* d2 = N(53, M(1, 2), {}, k583, 0);
        SArbre* n2 = N(45, M(1, 2), {}, 0, 1);
        AccordeDeterminantAvecNoyau(n2, d2, fraction, fraction);
        EXPECT_EQ(Detection(d2->DonneNoyau()), nullptr) << fraction;
        EXPECT_EQ(Detection(n2->DonneNoyau()), nullptr) << fraction;
    }
}

TEST_F(AccordNombres, NumberAndGenderOfTheNounAndItsDeterminant)
{
    // `resultat` and `signale` are separate answers: the result is true in the row where a
    // definite gender is replaced, while a replaced number is signalled with a false result.
    struct Cas {
        const char* quoi;
        MasquesAccord noyau, determinant;
        bool resultat, signale;
        uint16_t genreNoyau, nombreNoyau, genreDeterminant;
    };
    // Filling an open mask is silent: noun gender 3 with determiner 2 becomes 2 without a
    // detection. Replacing a definite value is signalled: gender 1 becomes 2, or number 1 becomes
    // 2. Fixed words keep their masks even when they disagree.
    const Cas cas[] = {
        {"opposite fixed genders: unchanged", M(1, 1, false), M(2, 1, false), false, false, 1, 1, 2},
        {"a variable noun takes the determiner's gender", M(1, 1), M(2, 1), true, true, 2, 1, 2},
        {"an ambiguous determiner takes the noun's gender", M(1, 1), M(3, 1), false, false, 1, 1, 1},
        {"an ambiguous noun takes the determiner's gender", M(3, 1), M(2, 1), false, false, 2, 1, 2},
        {"an ambiguous noun number takes the determiner's", M(1, 3), M(1, 2), false, false, 1, 2, 1},
        {"a variable noun number is changed", M(1, 1), M(1, 2), false, true, 1, 2, 1},
        {"a fixed noun number is kept", M(1, 1, false), M(1, 2, false), false, false, 1, 1, 1},
    };
    for (const Cas& k : cas) {
        SArbre* d = N(53, k.determinant, {}, 0, 0);
        SArbre* n = N(45, k.noyau, {}, 0, 1);
        EXPECT_EQ(AccordeDeterminantAvecNoyau(n, d, false, false), k.resultat) << k.quoi;
        EXPECT_EQ(Lu(n)->genre, k.genreNoyau) << k.quoi;
        EXPECT_EQ(Lu(n)->nombre, k.nombreNoyau) << k.quoi;
        EXPECT_EQ(Lu(d)->genre, k.genreDeterminant) << k.quoi;
        EXPECT_EQ(Detection(d->DonneNoyau()), nullptr) << k.quoi;
        const typDetection* sur = Detection(n->DonneNoyau());
        EXPECT_EQ(sur != nullptr, k.signale) << k.quoi;
        // Rows without a detection reach this point as well, so the number is read under a test
        // and the loop goes on to the next row.
        if (sur != nullptr) {
            EXPECT_EQ(sur->monNoDetection, 70) << k.quoi;
        }
    }
    EXPECT_FALSE(AccordeDeterminantAvecNoyau(nullptr, N(53, {}), true, false));
    EXPECT_FALSE(AccordeDeterminantAvecNoyau(N(45, {}), nullptr, true, false));
}

// The function decides whether x can be the complement of the number word y. Without a determiner
// the noun's own number decides; with one, the determiner's number does, so a singular noun passes
// under a plural determiner. Traits 1166 and 1195 on y admit a singular determiner, and known
// lexeme 1125 refuses even a plural one unless the call is lenient and the determiner is of class
// 583.
TEST_F(AccordNombres, TheComplementOfANumberWord)
{
    const uint16_t k583 = CategorieDeClasse(583);
    // x: the complement; its determiner (of the category and node
    // category given, 0 for none); y: the number word.
    struct Cas {
        const char* quoi;
        uint16_t nombreComplement;
        uint16_t categorieDeterminant, arbreDeterminant, nombreDeterminant;
        std::vector<TraitLexie> traitsNombre;
        bool lexie1125, indulgent, attendu;
    };
    const Cas cas[] = {
        {"no determiner, plural", 2, 0, 0, 0, {}, false, false, true},
        {"no determiner, singular", 1, 0, 0, 0, {}, false, false, false},
        {"plural determiner", 1, 53, 0, 2, {}, false, false, true},
        {"singular determiner", 1, 53, 0, 1, {}, false, false, false},
        {"singular determiner after a word of 1166", 1, 53, 0, 1, {T(1166)}, false, false, true},
        {"singular determiner after a word of 1195", 1, 53, 0, 1, {T(1195)}, false, false, true},
        {"a determiner not of category 53", 1, 45, 0, 2, {}, false, false, false},
        {"the same, lenient, of class 583", 1, 45, k583, 2, {}, false, true, true},
        {"the same, lenient, of another class", 1, 45, 0, 2, {}, false, true, false},
        {"after known lexeme 1125", 1, 53, 0, 2, {}, true, false, false},
        {"after known lexeme 1125, lenient, class 583", 1, 53, k583, 2, {}, true, true, true},
    };
    for (const Cas& k : cas) {
        // The complement starts at 2, leaving position 1 for its determiner and 0 for the number
        // word.
        SArbre* x = N(45, M(1, k.nombreComplement), {}, 405, 2);
        if (k.categorieDeterminant != 0)
            Avec(x, N(k.categorieDeterminant, M(1, k.nombreDeterminant), {}, k.arbreDeterminant, 1), 110, 1);
        // Built by hand because N has no parameter for the lexeme. Number 7 is the fixture's
        // ordinary lexeme.
        auto* y = new (&tas) SArbre(Mot_(45, M(1, 1), k.traitsNombre, 0, k.lexie1125 ? NoConnu(1125) : 7), &tas);
        SArbre* r = nullptr;
        EXPECT_EQ(ComplementDeNombreAccorde(x, y, &r, k.indulgent, false), k.attendu) << k.quoi;
        // On success the out-parameter receives x itself; on refusal it is null.
        EXPECT_EQ(r, k.attendu ? x : nullptr) << k.quoi;
    }
    // Any mark of 0x18F00000 refuses it.
    SArbre* marque = N(45, M(1, 2), {}, 405, 2);
    // 0x100000 is a single bit of that mask, and it is enough: the noun is plural and the call
    // lenient, yet the answer is false.
    marque->MetsMarques(0x100000);
    EXPECT_FALSE(ComplementDeNombreAccorde(marque, N(45, {}), nullptr, true, false));
    EXPECT_FALSE(ComplementDeNombreAccorde(nullptr, N(45, {}), nullptr, true, false));
    // Applied: the determiner of class 583 takes the noun's number.
    SArbre* x = N(45, M(1, 1), {}, 405, 2);
    // The determiner is already plural and the noun singular. Detection 27 is still raised on the
    // determiner, and the noun's mask goes from 1 to 2.
    SArbre* d = N(53, M(1, 2), {}, k583, 1);
    Avec(x, d, 110, 1);
    EXPECT_TRUE(ComplementDeNombreAccorde(x, N(45, M(1, 1), {}, 0, 0), nullptr, false, true));
    ASSERT_NE(Detection(d->DonneNoyau()), nullptr);
    EXPECT_EQ(Detection(d->DonneNoyau())->monNoDetection, 27);
    EXPECT_EQ(Lu(x)->nombre, 2);
}

TEST_F(AccordNombres, ANounOfTrait1421WithItsComplement)
{
    // The complement hangs on the right under function 85 and the determiner on the left under
    // 110. The left child is attached last because entries are added in front. Changing just the
    // word category from 45 to 51 turns the answer to false.
    auto quantite = [&](uint16_t categorie) {
        SArbre* q = N(categorie, M(1, 1), {T(1421)}, 0, 1);
        Avec(q, N(45, M(1, 2), {}, 405, 3), 85, 2);
        return Avec(q, N(53, M(1, 1), {T(1064)}, 0, 0), 110, 1);
    };
    EXPECT_TRUE(NomATrait1421QuantiteAvecComplement(quantite(45)));
    EXPECT_FALSE(NomATrait1421QuantiteAvecComplement(quantite(51)));
    EXPECT_FALSE(NomATrait1421QuantiteAvecComplement(N(45, M(1, 1), {T(1421)})));
    EXPECT_FALSE(NomATrait1421QuantiteAvecComplement(nullptr));
}

// The explanation of the fixture: the byte and the second node recorded.
SArbre* gSecond = nullptr;
// No uint8_t equals -1, so a recorded byte proves that the explanation was called.
int gOctet = -1;
// Records its arguments in globals because the installation takes a plain function pointer, which
// cannot carry captured variables. The text it adds lands after the sentence's full stop.
void Explique(typContexte* contexte, SArbre* second, uint8_t octet)
{
    gSecond = second;
    gOctet = octet;
    contexte->AjouteTexte(" (explication)");
}

// The start-up does not install ServicesReglesAccord (engine/predicates/coutures.table lists it as
// waiting): these tests install their own.
class AccordNombresCoutureDEssai : public AccordNombres {};

// The detection number selects the ending: 27 and 28 name the number, 14 and 15 the gender, 70
// both. The detection goes on the first node alone.
TEST_F(AccordNombresCoutureDEssai, TheDisagreementMessageNamesTheFeature)
{
    struct Cas {
        uint16_t numero;
        const char* fin;
    };
    const Cas cas[] = {
        {27, " doivent être du même nombre."_mr},
        {28, " doivent être du même nombre."_mr},
        {14, " doivent être du même genre."_mr},
        {15, " doivent être du même genre."_mr},
        {70, " doivent être du même genre et du même nombre."_mr},
    };
    for (const Cas& k : cas) {
        SArbre* a = N(45, {});
        SArbre* b = N(51, {}, {}, 0, 1);
        // Byte 3 adds nothing to the text here: no explanation is installed yet, and the second
        // node is a plain adjective, not a coordination.
        SignaleDesaccord(a, b, 3, k.numero, 40, 381);
        const typDetection* d = Detection(a->DonneNoyau());
        ASSERT_NE(d, nullptr) << k.numero;
        EXPECT_EQ(d->monType, 40);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->monNoDetection, k.numero);
        EXPECT_EQ(d->maCategorie, 381);
        EXPECT_EQ(d->mesIndicateurs, 1);
        EXPECT_EQ(d->monOctetRegle, 10);
        EXPECT_EQ(Message(d), Ref(6) + " et " + Ref(6) + k.fin) << k.numero;
        EXPECT_EQ(Detection(b->DonneNoyau()), nullptr);
    }
    // The explanation chosen by the byte for the second node, once the
    // agreement rules install it.
    const ServicesReglesAccord regles{nullptr, nullptr, nullptr, &Explique};
    InstalleServicesReglesAccord(&regles);
    SArbre* a = N(45, {});
    SArbre* b = N(51, {}, {}, 0, 1);
    SignaleDesaccord(a, b, 7, 14, 40, 381);
    // Removed as soon as the call returns, so that later tests do not get this explanation in
    // their messages.
    InstalleServicesReglesAccord(nullptr);
    EXPECT_EQ(gSecond, b);
    EXPECT_EQ(gOctet, 7);
    EXPECT_EQ(Message(Detection(a->DonneNoyau())),
              Ref(6) + " et " + Ref(6) + std::string(" doivent être du même genre. (explication)"_mr));
    // With either node null the call must simply return; there is no result to check.
    SignaleDesaccord(nullptr, b, 0, 14, 40, 381);
    SignaleDesaccord(a, nullptr, 0, 14, 40, 381);
}

// With a byte other than 0, a second node that coordinates a masculine and a
// feminine conjunct adds that it calls for the masculine; the byte 0, or
// conjuncts of one gender: the message alone.
TEST_F(AccordNombres, TheMixedGenderCoordinationCallsForTheMasculine)
{
    // The three rows separate the two conditions: byte 1 with genders 1 and 2 adds the sentence,
    // while byte 0 with the same genders, or byte 1 with genders 1 and 1, does not.
    struct Cas {
        uint8_t octet;
        uint16_t genreSecond;
        bool phrase;
    } cas[] = {{1, 2, true}, {0, 2, false}, {1, 1, false}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << int{k.octet} << " " << k.genreSecond);
        SArbre* a = N(51, M(1, 2), {}, 0, 4);
        Coordonnant* b = noeuds_essai::Coordination(tas, N(45, M(1, 1), {}, 0, 0), N(164, {}, {}, 0, 1),
                                                    N(45, M(k.genreSecond, 1), {}, 0, 2));
        SignaleDesaccord(a, b, k.octet, 70, 40, 346);
        std::string attendu =
            Ref(6) + " et " + Ref(6) + std::string(" doivent être du même genre et du même nombre."_mr);
        // These pieces are plain ASCII and need no MacRoman conversion, unlike the accented
        // sentence before them.
        if (k.phrase)
            attendu += std::string(" Une coordination de genre mixte, comme ") + Ref(6) + ", demande le masculin.";
        EXPECT_EQ(Message(Detection(a->DonneNoyau())), attendu);
    }
}

TEST_F(AccordNombres, TheMessageContextsAreReleasedWhenRaisingThrows)
{
    std::string message;
    auto* premier = new (&tas) NoeudQuiEchoue(Mot_(45, {}), &tas);
    premier->message = &message;
    // The exception must come out of the call unchanged, and the text recorded by the node shows
    // that the message was complete when raising began.
    EXPECT_THROW(SignaleDesaccord(premier, N(51, {}, {}, 0, 1), 0, 70, 40, 381), std::runtime_error);
    EXPECT_EQ(message, kDesaccord70);
    // Built directly because N creates an ordinary SArbre; the node category that N would have set
    // must therefore be given separately.
    auto* d = new (&tas) NoeudQuiEchoue(Mot_(53, M(1, 1), {}, 0), &tas);
    d->MetsCategorie(CategorieDeClasse(583));
    d->message = &message;
    EXPECT_THROW(AccordeDeterminantAvecNoyau(N(45, M(1, 1), {}, 0, 1), d, true, false), std::runtime_error);
    EXPECT_EQ(message, Ref(1) + " prend le nombre de " + Ref(1) + std::string(", qu’il détermine."_mr));
    EXPECT_EQ(Lu(d)->nombre, 2) << "the determiner is settled before raising";
}

// Has no null test, so DeterminantUnitaire must answer for a null node before it calls this.
bool Unitaire(SArbre* d)
{
    return d->DonneNombre() == 1;
}
bool SujetVerbe(SArbre* sujet, SArbre* verbe)
{
    return sujet->DonneNombre() != verbe->DonneNombre();
}
// Compares the second and third nodes and ignores the outer two, so a null fourth node is harmless
// here.
bool Participe(SArbre*, SArbre* participe, SArbre* pronom, SArbre*)
{
    return participe->DonneGenre() != pronom->DonneGenre();
}

TEST_F(AccordNombresCoutureDEssai, TheAgreementRulesTestsAnswerNeutrallyUntilInstalled)
{
    // The two nodes differ in gender and number, so once installed the functions answer true where
    // the neutral answer is false: 1 against 2 for subject and verb, 2 against 1 for participle
    // and pronoun.
    SArbre* singulier = N(53, M(1, 1));
    SArbre* pluriel = N(151, M(2, 2));
    struct Cas {
        const char* quoi;
        bool installe, unitaire, sujetVerbe, participe;
    };
    const ServicesReglesAccord regles{&Unitaire, &SujetVerbe, &Participe, nullptr};
    for (const Cas& k : {Cas{"neutral", false, false, false, false}, Cas{"installed", true, true, true, true}}) {
        InstalleServicesReglesAccord(k.installe ? &regles : nullptr);
        EXPECT_EQ(DeterminantUnitaire(singulier), k.unitaire) << k.quoi;
        EXPECT_FALSE(DeterminantUnitaire(pluriel)) << k.quoi;
        EXPECT_EQ(AccordSujetVerbeFautif(singulier, pluriel), k.sujetVerbe) << k.quoi;
        EXPECT_FALSE(AccordSujetVerbeFautif(singulier, singulier)) << k.quoi;
        EXPECT_EQ(AccordParticipeFautif(pluriel, pluriel, singulier, nullptr), k.participe) << k.quoi;
        EXPECT_FALSE(DeterminantUnitaire(nullptr)) << k.quoi;
        EXPECT_FALSE(AccordSujetVerbeFautif(nullptr, pluriel)) << k.quoi;
        // Participe would answer true for these genders, since it never looks at its first node;
        // the false comes from AccordParticipeFautif refusing the null itself.
        EXPECT_FALSE(AccordParticipeFautif(nullptr, pluriel, singulier, nullptr)) << k.quoi;
    }
    // The last turn of the loop leaves the functions installed, and `regles` is local to this
    // test.
    InstalleServicesReglesAccord(nullptr);
}

}  // namespace
