// The weighing of a third-person subject link that reads the other
// readings of the sentence, on hand-written sentences: an adjective of
// trait 1000 or 1005 before a verb that may be a noun, a plural object
// pronoun before a singular second-person verb that may be a noun, a
// verbal subject set aside that may be a noun agreeing with its object
// pronoun, a singular subject ending on a coordination before a plural
// verb, a verb that may also be the lexeme 555 or 642, and a coordination
// of verbs joined by a comma with an object of class 633.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/PonderationLienSujet.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class PonderationLienSujetLectures : public NoeudsLecturesEssai {
protected:
    struct Reponse {
        bool rejete = false;
        bool ignore = false;
        int16_t penalite = 0;
        int poids = 0;
    };
    // The link of `s` under `v` (the root, weight 128) weighed with `v` as
    // its verbal node too.
    Reponse Pondere(SArbre* v, SArbre* s, bool passe, bool marque = false)
    {
        v->MetsPoids(128);
        const typCadreNoeud haut{nullptr, v, 0, 0};
        const typCadreNoeud lien{&haut, s, 270, static_cast<uint16_t>(marque ? 0x100 : 0)};
        Reponse r;
        PondereLienSujet(&lien, s, v, v, marque, static_cast<uint8_t>(v->DonneNombre()), r.rejete, r.ignore, r.penalite,
                         false, passe);
        r.poids = v->DonnePoids();
        return r;
    }
    // A verb reading at the token, indicative imperfect (a tense that does
    // not tell the person).
    static LectureEcrite Verbe(int32_t debut, const char* forme, uint16_t nombre, uint16_t personnes = 4)
    {
        return {.debut = debut,
                .categorie = 151,
                .forme = forme,
                .nombre = nombre,
                .personnes = personnes,
                .modes = 1,
                .temps = 2,
                .verbeMarque = true};
    }
};

// «grand porte»: an adjective of trait 1000 right before a verb that may
// be a noun. Without the pass flag the analysis is rejected; with it the
// penalty grows by 10. Without the trait, or without the noun reading of
// the verb, the link stands.
TEST_F(PonderationLienSujetLectures, AnAdjectiveOfTrait1000BeforeAVerbThatMayBeANoun)
{
    struct Cas {
        const char* quoi;
        bool trait;
        bool nom;
        bool passe;
        bool rejete;
        int16_t penalite;
    };
    const Cas cas[] = {
        {"no pass flag", true, true, false, true, 0},
        {"pass flag", true, true, true, false, 10},
        {"adjective without the trait", false, true, false, false, 0},
        {"verb without a noun reading", true, false, false, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<LectureEcrite> l = {
            {.debut = 0,
             .categorie = 51,
             .forme = "grand",
             .traits = c.trait ? std::vector<TraitLexie>{T(1000)} : std::vector<TraitLexie>{},
             .genre = 1,
             .nombre = 1,
             .personnes = 4},
            Verbe(1, "porte", 1),
        };
        if (c.nom) l.push_back({.debut = 1, .categorie = 45, .forme = "porte", .genre = 2, .nombre = 1});
        const std::vector<MotPhrase*> m = Phrase(l);
        const Reponse r = Pondere(Noeud(m[1]), Noeud(m[0]), c.passe);
        EXPECT_EQ(r.rejete, c.rejete);
        EXPECT_FALSE(r.ignore);
        EXPECT_EQ(r.penalite, c.penalite);
    }
}

// «Pierre les porte» with «porte» in the second person singular and also a
// noun: the analysis weighs 90 % and the link is left alone, unless a
// subject pronoun of category 113 ends where «les» begins; a singular
// object pronoun, or no noun reading, leaves the link as it is.
TEST_F(PonderationLienSujetLectures, APluralObjectPronounBeforeASecondPersonVerbThatMayBeANoun)
{
    struct Cas {
        const char* quoi;
        uint16_t categorieSujet;
        uint16_t nombreObjet;
        bool nom;
        bool ignore;
        int poids;
    };
    const Cas cas[] = {
        {"noun subject", 45, 2, true, true, 115},
        {"subject pronoun before the object", 113, 2, true, false, 128},
        {"singular object pronoun", 45, 1, true, false, 128},
        {"verb without a noun reading", 45, 2, false, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = c.categorieSujet, .forme = "Pierre", .genre = 1, .nombre = 1, .personnes = 4},
            {.debut = 1, .categorie = 148, .forme = "les", .genre = 3, .nombre = c.nombreObjet, .personnes = 4},
            Verbe(2, "porte", 1, 2),
        };
        if (c.nom) l.push_back({.debut = 2, .categorie = 45, .forme = "porte", .genre = 2, .nombre = 1});
        const std::vector<MotPhrase*> m = Phrase(l);
        SArbre* s = Noeud(m[0]);
        SArbre* v = Attache(Attache(Noeud(m[2]), Noeud(m[1]), 74), s, 270);
        const Reponse r = Pondere(v, s, true);
        EXPECT_FALSE(r.rejete);
        EXPECT_EQ(r.ignore, c.ignore);
        EXPECT_EQ(r.poids, c.poids);
    }
}

// «le manger plaît»: a verbal subject read from a set-aside reading, with
// the object pronoun «le», that may also be a noun agreeing with «le»:
// the analysis is rejected. A noun reading of the other gender, or a
// subject reading not set aside, leaves the link.
TEST_F(PonderationLienSujetLectures, AVerbalSubjectThatMayBeANounAgreeingWithItsPronoun)
{
    struct Cas {
        const char* quoi;
        uint8_t sorte;
        uint16_t genreNom;
        bool rejete;
    };
    const Cas cas[] = {
        {"set-aside reading, agreeing noun", 1, 1, true},
        {"noun of the other gender", 1, 2, false},
        {"reading not set aside", 0, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = 148, .forme = "le", .genre = 1, .nombre = 1, .personnes = 4},
            {.debut = 1,
             .categorie = 151,
             .forme = "manger",
             .nombre = 1,
             .personnes = 4,
             .modes = 16,
             .sorte = c.sorte},
            {.debut = 1, .categorie = 45, .forme = "manger", .genre = c.genreNom, .nombre = 1},
            Verbe(2, "plaisait", 1),
        };
        const std::vector<MotPhrase*> m = Phrase(l);
        SArbre* s = Attache(Noeud(m[1]), Noeud(m[0]), 74);
        const Reponse r = Pondere(Noeud(m[3]), s, true);
        EXPECT_EQ(r.rejete, c.rejete);
    }
}

// «le père de Paul et Marie venaient»: a singular subject whose last right
// child is a coordination, before a plural verb: the penalty grows by 20.
// Without the coordination it does not.
TEST_F(PonderationLienSujetLectures, ASingularSubjectEndingOnACoordinationBeforeAPluralVerb)
{
    for (bool coordination : {true, false}) {
        SCOPED_TRACE(coordination ? "coordination" : "one complement");
        const std::vector<MotPhrase*> m = Phrase({
            {.debut = 0, .categorie = 45, .forme = "père", .genre = 1, .nombre = 1, .personnes = 4},
            {.debut = 1, .categorie = 68, .forme = "Paul", .genre = 1, .nombre = 1, .personnes = 4},
            {.debut = 2, .categorie = 157, .forme = "et"},
            {.debut = 3, .categorie = 68, .forme = "Marie", .genre = 2, .nombre = 1, .personnes = 4},
            Verbe(4, "venaient", 2),
        });
        SArbre* complement =
            coordination ? static_cast<SArbre*>(Coordination({Noeud(m[1]), Noeud(m[3])}, {Noeud(m[2])})) : Noeud(m[3]);
        SArbre* s = Attache(Noeud(m[0]), complement, 87);
        const Reponse r = Pondere(Noeud(m[4]), s, true);
        EXPECT_FALSE(r.rejete);
        EXPECT_EQ(r.penalite, coordination ? 20 : 0);
    }
}

// «Le chat les dors»: a singular verb ending in «s» right after a plural
// determiner, its subject before it but not right before it. Without the
// pass flag the link is rejected; with it the penalty grows by 10 (the verb
// weighing more than 64). A determiner that may also be singular («leur»
// read with both numbers), or a verb not ending in «s», rejects nothing.
TEST_F(PonderationLienSujetLectures, ASingularVerbEndingInSAfterAPluralDeterminer)
{
    struct Cas {
        const char* quoi;
        const char* verbe;
        uint16_t nombreDeterminant;
        bool passe;
        bool rejete;
        int16_t penalite;
    };
    const Cas cas[] = {
        {"plural determiner, no pass flag", "dors", 2, false, true, 0},
        {"plural determiner, pass flag", "dors", 2, true, false, 10},
        {"determiner of both numbers", "dors", 3, false, false, 0},
        {"verb not ending in s", "dort", 2, false, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::vector<MotPhrase*> m = Phrase({
            {.debut = 0, .categorie = 45, .forme = "chat", .genre = 1, .nombre = 1, .personnes = 4},
            {.debut = 1, .categorie = 53, .forme = "les", .genre = 3, .nombre = c.nombreDeterminant},
            Verbe(2, c.verbe, 1),
        });
        const Reponse r = Pondere(Noeud(m[2]), Noeud(m[0]), c.passe);
        EXPECT_EQ(r.rejete, c.rejete);
        EXPECT_EQ(r.penalite, c.penalite);
    }
}

// «Les chats porte premier»: a verb that may also be the lexeme 555 or 642.
// Without the pass flag the link is rejected whatever else holds; with it,
// a singular verb after a plural subject weighs the analysis 20 % when an
// ordinal follows the verb and the penalty is still 0, and nothing when
// none follows.
TEST_F(PonderationLienSujetLectures, AVerbThatMayBeLexeme555Or642)
{
    struct Cas {
        const char* quoi;
        uint16_t lexie;
        bool passe;
        bool ordinal;
        bool rejete;
        int poids;
    };
    const Cas cas[] = {
        {"lexeme 555, no pass flag", 555, false, false, true, 128},
        {"lexeme 642, no pass flag", 642, false, false, true, 128},
        {"lexeme 555, pass flag, ordinal after", 555, true, true, false, 25},
        {"lexeme 555, pass flag, no ordinal", 555, true, false, false, 128},
        {"another lexeme, no pass flag", 556, false, false, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = 45, .forme = "chats", .genre = 1, .nombre = 2, .personnes = 4},
            Verbe(1, "porte", 1),
            {.debut = 1, .categorie = 35, .forme = "porte", .lexie = c.lexie},
        };
        if (c.ordinal) l.push_back({.debut = 2, .categorie = 73, .forme = "premier"});
        const std::vector<MotPhrase*> m = Phrase(l);
        const Reponse r = Pondere(Noeud(m[1]), Noeud(m[0]), c.passe);
        EXPECT_EQ(r.rejete, c.rejete);
        EXPECT_EQ(r.poids, c.poids);
    }
}

// «Pierre lave, rince les draps» on a marked link: verbs of trait 1272
// joined by a comma (a coordination of kind 1) with a plural object of
// class 633 right after the head word. The analysis weighs 50 % and the
// link is left alone when the object has trait 1187, 60 % otherwise; the
// coordinator «et», or a link without its mark, weighs nothing.
TEST_F(PonderationLienSujetLectures, ACommaCoordinationOfVerbsWithAnObjectOfClass633)
{
    struct Cas {
        const char* quoi;
        bool trait1187;
        uint16_t coordonnant;
        bool marque;
        bool ignore;
        int poids;
    };
    const Cas cas[] = {
        {"object of trait 1187", true, 184, true, true, 64},
        {"object without the trait", false, 184, true, false, 76},
        {"coordinator et", false, 157, true, false, 128},
        {"link without its mark", false, 184, false, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        LectureEcrite lave = Verbe(1, "lave", 2);
        lave.traits = {T(1272)};
        LectureEcrite rince = Verbe(3, "rince", 2);
        rince.traits = {T(1272)};
        const std::vector<MotPhrase*> m = Phrase({
            {.debut = 0, .categorie = 45, .forme = "Pierre", .genre = 1, .nombre = 1, .personnes = 4},
            lave,
            {.debut = 2, .categorie = c.coordonnant, .forme = ","},
            rince,
            {.debut = 4,
             .categorie = 45,
             .forme = "draps",
             .traits = c.trait1187 ? std::vector<TraitLexie>{T(1187)} : std::vector<TraitLexie>{},
             .genre = 1,
             .nombre = 2},
        });
        Coordonnant* verbes = Coordination({Noeud(m[1]), Noeud(m[3])}, {Noeud(m[2])});
        // The object after the last conjunct, as the analyser attaches it.
        auto* v = new (&tas)
            Coordonnant(verbes, Noeud(m[4], 511), 74, 2, false, false, false, false, verbes->DonneNbCoordonnes(), &tas);
        const Reponse r = Pondere(v, Noeud(m[0]), true, c.marque);
        EXPECT_FALSE(r.rejete);
        EXPECT_EQ(r.ignore, c.ignore);
        EXPECT_EQ(r.poids, c.poids);
    }
}

}  // namespace
