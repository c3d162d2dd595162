// The subject–verb disagreement raised on the verb: the wording and the
// category by the shape of the subject, the detection by the type of the
// disagreement, and the four tests of the subject, on fixture nodes.

#include "engine/rules/DesaccordSujetVerbe.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

// A designated word in a message: byte 7 and the form code.
std::string Ref(char code)
{
    // The string is built first because a bare literal plus a char would move a pointer instead of
    // joining bytes. Ref(6) thus gives the two bytes 7 and 6, the same as "\x07\x06" inside a
    // message.
    return std::string("\x07") + code;
}

// Builders for the verb, its subject and the detection read back. Each test builds its own nodes,
// calls the rule on the verb and checks what is left on the verb, never on the subject.
class DesaccordSujetVerbe : public PremierParcoursEssai {
protected:
    // Singular unless told otherwise. The number matters, since some outcomes below depend on the
    // verb being plural.
    SArbre* Verbe(uint16_t nombre = 1) { return N({.categorie = 151, .debut = 1, .nombre = nombre, .forme = "va"}); }
    // Without an argument this is a node with default fields, the neutral subject that falls
    // through to the ordinary message; a test sets only the field it is about.
    SArbre* Nom(Tete t = {}) { return N(t); }
    // Null when nothing was raised, so the tests assert on Numeros before they read through the
    // pointer.
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
    // «un» (1137) with «des» (277) under function 232.
    SArbre* UnDes()
    {
        SArbre* un = N({.categorie = 112, .lexie = 1137, .debut = 0, .forme = "un"});
        // The last argument 1 hangs the child on the left, where the rule looks for it; Avec gives
        // back the parent, so calls can be nested.
        return Avec(un, N({.categorie = 53, .lexie = 277, .debut = 1, .forme = "des"}), 232, 1);
    }
};

TEST_F(DesaccordSujetVerbe, AnInterrogativePronounKeepsTheVerbSingularWhateverTheType)
{
    // Type 40 is in the list because it raises nothing on an ordinary subject; here it must give
    // the same message, carrying its own type.
    for (uint8_t type : {uint8_t{55}, uint8_t{57}, uint8_t{62}, uint8_t{40}}) {
        SArbre* v = Verbe(2);
        // The fourth argument is wider than the byte stored: of 0x1203 only the low byte 0x03
        // reaches monOctetRegle.
        SignaleDesaccordSujetVerbe(v, Nom({.categorie = 125, .forme = "qui"}), type, 0x1203);
        ASSERT_EQ(Numeros(v), std::vector<int>{27}) << int(type);
        const typDetection* d = Premiere(v);
        EXPECT_EQ(d->monType, type);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->maCategorie, 441);
        EXPECT_EQ(d->monOctetRegle, 0x03);
        EXPECT_EQ(Texte(v),
                  "Dans cette expression, le verbe reste obligatoirement singulier, sauf s’il est suivi d’un "
                  "groupe nominal pluriel."_mr);
    }
}

TEST_F(DesaccordSujetVerbe, TheDetectionByTheType)
{
    // Type 42 is the odd row: it shares number 43 with type 62 but is stored as type 57, and its
    // byte is 0 although the caller passes 0x0105, whose low byte 5 the other three keep. Types 57
    // and 42 name neither number nor person in the text.
    const struct {
        uint8_t type;
        int numero;
        uint16_t typeDetection;
        uint8_t extra;
        const char* precision;
    } cas[] = {
        {55, 27, 55, 5, "en nombre "},
        {57, 65, 57, 5, ""},
        {62, 43, 62, 5, "en personne "},
        {42, 43, 57, 0, ""},
    };
    for (const auto& c : cas) {
        SArbre* v = Verbe();
        SignaleDesaccordSujetVerbe(v, Nom({.forme = "chat"}), c.type, 0x0105);
        ASSERT_EQ(Numeros(v), std::vector<int>{c.numero}) << int(c.type);
        const typDetection* d = Premiere(v);
        EXPECT_EQ(d->monType, c.typeDetection);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->maCategorie, 422);
        EXPECT_EQ(d->mesIndicateurs, 1);
        EXPECT_EQ(d->monOctetRegle, c.extra);
        // «s’accorde», the precision if any, «avec»: one blank between words.
        EXPECT_EQ(Texte(v), Ref(1) + " s’accorde "_mr + c.precision + "avec "_mr + Ref(6) + ".") << int(c.type);
    }
    // Any other type: nothing.
    SArbre* v = Verbe();
    // Type 40 is tried on a plain subject, since special subjects are reported whatever the type.
    // The same clean verb then serves for the null subject, so the second check covers both calls.
    SignaleDesaccordSujetVerbe(v, Nom(), 40, 0);
    EXPECT_TRUE(Numeros(v).empty());
    SignaleDesaccordSujetVerbe(nullptr, Nom(), 55, 0);
    SignaleDesaccordSujetVerbe(v, nullptr, 55, 0);
    EXPECT_TRUE(Numeros(v).empty());
}

TEST_F(DesaccordSujetVerbe, ACoordinatedSubjectBeforeAPluralVerb)
{
    // The words take positions 0 to 2 and the verbs below stand at 3, which puts the subject
    // before the verb. The same subject serves for both verbs.
    SArbre* s = noeuds_essai::Coordination(tas, Nom({.debut = 0, .forme = "chat"}),
                                           N({.categorie = 164, .debut = 1, .forme = "et"}),
                                           Nom({.debut = 2, .forme = "chien"}));
    SArbre* v = N({.categorie = 151, .debut = 3, .nombre = 2, .forme = "vont"});
    // The caller passes 1 but 8 is stored: a plural verb after this subject replaces the byte,
    // while the category stays 427 for either number.
    SignaleDesaccordSujetVerbe(v, s, 55, 1);
    ASSERT_EQ(Numeros(v), std::vector<int>{27});
    EXPECT_EQ(Premiere(v)->maCategorie, 427);
    EXPECT_EQ(Premiere(v)->monOctetRegle, 8);
    // A singular verb keeps the caller's byte.
    SArbre* singulier = N({.categorie = 151, .debut = 3, .nombre = 1, .forme = "va"});
    SignaleDesaccordSujetVerbe(singulier, s, 55, 1);
    EXPECT_EQ(Premiere(singulier)->maCategorie, 427);
    EXPECT_EQ(Premiere(singulier)->monOctetRegle, 1);
}

TEST_F(DesaccordSujetVerbe, TheCategoryByTheSubject)
{
    // Each row sets a single field on an otherwise default subject, so the category can come from
    // that field alone; the last row sets none and gives the fallback 422. The order between two
    // matching cases is not covered.
    const struct {
        const char* quoi;
        Tete sujet;
        int categorie;
    } cas[] = {
        {"lexeme 797", {.lexie = 797}, 435},
        {"lexeme 765", {.lexie = 765}, 436},
        {"lexeme 844", {.lexie = 844}, 437},
        {"trait 1421", {.traits = {T(1421)}}, 425},
        {"trait 2020", {.traits = {T(2020)}}, 352},
        {"lexeme 865", {.lexie = 865}, 440},
        {"node category 128", {.categorieArbre = 128}, 444},
        {"node category 122", {.categorieArbre = 122}, 431},
        {"exclamative pronoun", {.categorie = 118}, 423},
        {"interrogative pronoun 114", {.categorie = 114}, 423},
        {"any other", {}, 422},
    };
    for (const auto& c : cas) {
        SArbre* v = Verbe();
        SignaleDesaccordSujetVerbe(v, Nom(c.sujet), 55, 0);
        ASSERT_EQ(Numeros(v).size(), 1u) << c.quoi;
        EXPECT_EQ(Premiere(v)->maCategorie, c.categorie) << c.quoi;
    }
    // A determiner child of word category 55.
    SArbre* v = Verbe();
    // The subject itself is plain here, so 423 can only come from its left child under function
    // 110.
    SignaleDesaccordSujetVerbe(v, Avec(Nom({.debut = 1}), N({.categorie = 55, .debut = 0}), 110, 1), 55, 0);
    EXPECT_EQ(Premiere(v)->maCategorie, 423);
}

TEST_F(DesaccordSujetVerbe, TheWordingByTheSubject)
{
    // A clause: the third person singular.
    SArbre* v = Verbe(2);
    // The type asked is number alone, yet the text speaks of person and number: the wording for a
    // clause replaces the one chosen by type.
    SignaleDesaccordSujetVerbe(v, N({.categorie = 151, .modes = 16, .categorieArbre = 456, .forme = "partir"}), 55, 0);
    EXPECT_EQ(Premiere(v)->maCategorie, 428);
    EXPECT_EQ(Texte(v), Ref(1) +
                            " doit être conjugué à la 3e personne du singulier puisque son sujet est une proposition, "
                            "considérée comme neutre."_mr);
    // A fixed expression, with plural words in it or not.
    SArbre* e = Verbe();
    // With an ordinary subject type 57 adds no precision; here it spells out number and person and
    // refers to the subject by form 5 instead of 6.
    SignaleDesaccordSujetVerbe(e, Nom({.categorieArbre = 276}), 57, 0);
    EXPECT_EQ(Texte(e), Ref(1) + " s’accorde en nombre et en personne avec "_mr + Ref(5) + ".");
    SArbre* p = Verbe();
    // Only the subject's number differs from the case above, and it alone brings in the
    // parenthesis.
    SignaleDesaccordSujetVerbe(p, Nom({.nombre = 2, .categorieArbre = 276}), 57, 0);
    EXPECT_EQ(Texte(p), Ref(1) + " s’accorde en nombre et en personne avec "_mr + Ref(5) +
                            " (ici, l’expression dans sa globalité implique le singulier bien qu’elle contienne des "
                            "mots pluriels)."_mr);
    // An amount of money names the subject in form 7.
    SArbre* m = Verbe();
    // The child of category 71 hangs on the right under function 184; without it the reference
    // would be form 6.
    SignaleDesaccordSujetVerbe(m, Avec(Nom({.debut = 0}), N({.categorie = 71, .debut = 1}), 184, 2), 55, 0);
    EXPECT_EQ(Texte(m), Ref(1) + " s’accorde en nombre avec "_mr + Ref(7) + ".");
}

TEST_F(DesaccordSujetVerbe, TheOneOfTheWholeAskedOnlyForANumberDisagreement)
{
    // «un des … qui» with a disagreement of number goes to the message of
    // the singular despite a plural whole (37), with the type asked.
    SArbre* v = Verbe(2);
    // Number 37 replaces the 27 that type 55 gives an ordinary subject.
    SignaleDesaccordSujetVerbe(v, UnDes(), 55, 0);
    ASSERT_EQ(Numeros(v), std::vector<int>{37});
    EXPECT_EQ(Premiere(v)->monType, 55);
    // With a disagreement of person the ordinary message.
    SArbre* w = Verbe(2);
    // Same subject and same plural verb as above, so the type alone makes the difference.
    SignaleDesaccordSujetVerbe(w, UnDes(), 62, 0);
    ASSERT_EQ(Numeros(w), std::vector<int>{43});
    EXPECT_EQ(Premiere(w)->monType, 62);
    EXPECT_EQ(Texte(w), Ref(1) + " s’accorde en personne avec "_mr + Ref(6) + ".");
}

TEST_F(DesaccordSujetVerbe, TheFourTestsOfTheSubject)
{
    EXPECT_TRUE(EstLexie153OuValeur2(N({.lexie = 153})));
    // Value 2 counts for category 71 only: the same value under category 69 is refused, and so is
    // 3 under 71.
    EXPECT_TRUE(EstLexie153OuValeur2(N({.categorie = 71, .forme = "2", .valeur = 2})));
    EXPECT_FALSE(EstLexie153OuValeur2(N({.categorie = 71, .forme = "3", .valeur = 3})));
    EXPECT_FALSE(EstLexie153OuValeur2(N({.categorie = 69, .forme = "deux", .valeur = 2})));
    EXPECT_FALSE(EstLexie153OuValeur2(nullptr));

    SArbre* deuxDes = Avec(N({.lexie = 153, .debut = 0}), N({.lexie = 234, .debut = 1}), 232, 1);
    // Lexeme 153 over 234 passes only with the flag off, whereas 1137 over 277 passes with it on.
    EXPECT_TRUE(Fils232EstLexie277Ou234(deuxDes, false));
    EXPECT_FALSE(Fils232EstLexie277Ou234(deuxDes, true));
    EXPECT_TRUE(Fils232EstLexie277Ou234(UnDes(), true));
    // On the right, the child is not the one asked.
    EXPECT_FALSE(Fils232EstLexie277Ou234(Avec(N({.lexie = 153}), N({.lexie = 234, .debut = 1}), 232, 2), false));

    EXPECT_TRUE(EstUnAvecFils232Lexie277(UnDes()));
    // The child is the right one, 277, but the parent is 153 and not 1137, so both ends of the
    // link count.
    EXPECT_FALSE(EstUnAvecFils232Lexie277(Avec(N({.lexie = 153}), N({.lexie = 277, .debut = 1}), 232, 1)));
    EXPECT_TRUE(NoyauEstLexie1137OuValeurUn(N({.categorie = 71, .forme = "1", .valeur = 1})));
    EXPECT_FALSE(NoyauEstLexie1137OuValeurUn(N({.categorie = 71, .forme = "2", .valeur = 2})));

    // «l’un des»: a singular determiner of trait 1064 with «des» under it.
    SArbre* le = Avec(N({.categorie = 53, .traits = {T(1064)}, .debut = 0, .nombre = 1, .forme = "l’"}),
                      N({.lexie = 277, .debut = 1}), 232, 1);
    // Two levels are followed: the subject's left child under function 110, then that determiner's
    // own child under function 232.
    EXPECT_TRUE(DeterminantUnAvecFils232Lexie277(Avec(Nom({.debut = 2}), le, 110, 1)));
    SArbre* les = Avec(N({.categorie = 53, .traits = {T(1064)}, .debut = 0, .nombre = 2, .forme = "les"}),
                       N({.lexie = 277, .debut = 1}), 232, 1);
    // Same shape and trait, but the determiner is plural, which is enough to refuse it.
    EXPECT_FALSE(DeterminantUnAvecFils232Lexie277(Avec(Nom({.debut = 2}), les, 110, 1)));
    EXPECT_FALSE(DeterminantUnAvecFils232Lexie277(Nom()));
}

TEST_F(DesaccordSujetVerbe, ACorrelativeSubjectWhateverTheType)
{
    // «ni … ni»: a coordination of «ni» (167) with a left child of
    // function 3 of trait 1365 is reported without text, whatever the type.
    for (uint8_t type : {uint8_t{55}, uint8_t{40}}) {
        // The concrete Coordonnant is kept so that its flag can be tested and the node released at
        // the end of each turn.
        Coordonnant* ni = noeuds_essai::CoordinationConstruite(tas, Nom({.debut = 1, .forme = "chat"}),
                                                               N({.categorie = 167, .debut = 2, .forme = "ni"}),
                                                               Nom({.debut = 3, .forme = "chien"}));
        Avec(ni, N({.categorie = 167, .traits = {T(1365)}, .debut = 0, .forme = "ni"}), 3, 1);
        // Guards the fixture: unless the added left child makes this flag true, the checks below
        // would not be about a correlative subject.
        ASSERT_TRUE(ni->ADrapeauCoordination5());
        SArbre* v = N({.categorie = 151, .debut = 4, .nombre = 2, .forme = "vont"});
        SignaleDesaccordSujetVerbe(v, ni, type, 9);
        // Number 65 and type 57 are fixed here: neither the type asked nor the caller's byte 9
        // gets through, and the stored byte is 0.
        ASSERT_EQ(Numeros(v), std::vector<int>{65}) << int(type);
        EXPECT_EQ(Premiere(v)->monType, 57);
        EXPECT_EQ(Premiere(v)->maCategorie, 527);
        EXPECT_EQ(Premiere(v)->monOctetRegle, 0);
        EXPECT_EQ(Texte(v), "");
        ni->Relache();
    }
}

}  // namespace
