// The determiner rule on fixture trees: the choice of the determiner
// («des» before an adjective, «des autres», «différent», «certain»), the
// number of the pair (the «quelques» case, the indefinite adjective acting
// as a determiner, «de» before an adjective) and its gender, with the
// messages that tell which word was changed; the number of a noun after a
// word of amount and in an interjection; «chaque» before a number and a
// plural noun.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/NombreApresQuantite.h"
#include "engine/rules/RedondancesEtExpressions.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class DeterminantNom : public PremierParcoursEssai {
protected:
    // The frames of D under N, N under a root.
    struct Cadres {
        typCadreNoeud racine{nullptr, nullptr, 0, 0};
        typCadreNoeud nom{nullptr, nullptr, 0, 0};
        typCadreNoeud determinant{nullptr, nullptr, 0, 0};
    };
    static const typCadreNoeud* Sous(Cadres& c, SArbre* haut, SArbre* n, SArbre* d, uint16_t fonctionNom = 74)
    {
        c.racine = {nullptr, haut, 0, 0};
        c.nom = {haut != nullptr ? &c.racine : nullptr, n, static_cast<uint16_t>(haut != nullptr ? fonctionNom : 0), 0};
        c.determinant = {&c.nom, d, 110, 0};
        return &c.determinant;
    }
    // A determiner at token 0 before the noun at token 1.
    SArbre* Det(uint16_t genre, uint16_t nombre, std::vector<TraitLexie> traits = {T(1066)}, int lexie = 0,
                uint16_t categorie = 53)
    {
        return A(
            {.categorie = categorie, .lexie = lexie, .traits = traits, .debut = 0, .genre = genre, .nombre = nombre});
    }
    SArbre* Nom(uint16_t genre, uint16_t nombre, bool variable = true, int debut = 1)
    {
        return A({.categorie = 45, .debut = debut, .genre = genre, .nombre = nombre}, 0, 0, variable);
    }
    void Verifie(SArbre* n, SArbre* d, uint8_t passe = 0)
    {
        Cadres c;
        VerifieDeterminantNom(Sous(c, nullptr, n, d), n, d, passe);
    }
};

// «Les chat»: the noun of variable number takes the plural determiner's
// number and is told so (70 on the noun, the determiner of fixed number
// named); «La voitures» with a determiner of variable number: the
// determiner takes the plural and is told (70 on it, «du même nombre»).
TEST_F(DeterminantNom, TheNumberOfThePairIsSettledAndTold)
{
    SArbre* les = Det(3, 2);
    SArbre* chat = Nom(1, 1);
    Avec(chat, les, 110);
    Verifie(chat, les);
    EXPECT_EQ(Numeros(chat), V{70});
    EXPECT_EQ(chat->DonneNombre(), 2);
    EXPECT_EQ(Texte(chat), "Un nom déterminé par \x07\x01 s’écrit toujours au pluriel."_mr);
    EXPECT_TRUE(Numeros(les).empty());

    SArbre* la = Det(2, 1);
    Accord(la)->nombreVariable = true;
    SArbre* voitures = Nom(2, 2, false);
    Avec(voitures, la, 110);
    Verifie(voitures, la);
    EXPECT_EQ(Numeros(la), V{70});
    EXPECT_EQ(la->DonneNombre(), 2);
    EXPECT_EQ(Texte(la), "\x07\x06 et \x07\x06 doivent être du même nombre."_mr);
    EXPECT_EQ(Premiere(la)->maCategorie, 381);
    EXPECT_TRUE(Numeros(voitures).empty());

    // An agreeing pair: nothing.
    SArbre* le = Det(1, 1);
    SArbre* chien = Nom(1, 1);
    Avec(chien, le, 110);
    Verifie(chien, le);
    EXPECT_TRUE(Numeros(chien).empty());
    EXPECT_TRUE(Numeros(le).empty());
}

// The possessive «leur» (lexeme 774) takes the number of its noun, both of
// variable number: «leurs utilisation» makes the determiner singular and
// tells it (70 on it), «leur attributs» makes it plural; another plural
// determiner of variable number before the same noun leaves the determiner
// and makes the noun plural («ces utilisation»).
TEST_F(DeterminantNom, ThePossessiveLeurTakesItsNounsNumber)
{
    const struct {
        int lexie;
        uint16_t nombreDeterminant;
        uint16_t nombreNom;
        bool determinantDit;
        uint16_t nombreFinal;
    } cas[] = {
        {774, 2, 1, true, 1},
        {774, 1, 2, true, 2},
        {0, 2, 1, false, 2},
    };
    for (const auto& c : cas) {
        SArbre* d = Det(3, c.nombreDeterminant, {T(1066)}, c.lexie);
        Accord(d)->nombreVariable = true;
        SArbre* n = Nom(2, c.nombreNom);
        Avec(n, d, 110);
        Verifie(n, d);
        EXPECT_EQ(Numeros(d), c.determinantDit ? V{70} : V{}) << c.lexie << " " << c.nombreDeterminant;
        EXPECT_EQ((c.determinantDit ? d : n)->DonneNombre(), c.nombreFinal) << c.lexie << " " << c.nombreDeterminant;
        if (c.determinantDit) {
            EXPECT_TRUE(Numeros(n).empty()) << c.nombreDeterminant;
            EXPECT_EQ(Texte(d), "\x07\x06 et \x07\x06 doivent être du même nombre."_mr);
        }
    }
}

// The gender: a fixed masculine determiner before a feminine noun gets 16
// with the blank before the comma; a fixed feminine one before a fixed
// masculine noun the other wording; a variable determiner is made feminine
// and told (70, «du même genre»), and when its number changed too one
// message says both.
TEST_F(DeterminantNom, TheGenderOfThePair)
{
    SArbre* le = Det(1, 1);
    SArbre* table = Nom(2, 1, false);
    Avec(table, le, 110);
    Verifie(table, le);
    EXPECT_EQ(Numeros(le), V{16});
    EXPECT_EQ(Texte(le), "\x07\x06 , toujours masculin, et \x07\x06 sont incompatibles en genre."_mr);
    EXPECT_EQ(Premiere(le)->monType, 4);

    SArbre* la = Det(2, 1);
    SArbre* livre = Nom(1, 1, false);
    Avec(livre, la, 110);
    Verifie(livre, la);
    EXPECT_EQ(Numeros(la), V{16});
    EXPECT_EQ(Texte(la), "\x07\x06 ,toujours féminin, et \x07\x06 sont incompatibles en genre."_mr);

    SArbre* un = Det(1, 1);
    Accord(un)->genreVariable = true;
    SArbre* maison = Nom(2, 1, false);
    Avec(maison, un, 110);
    Verifie(maison, un);
    EXPECT_EQ(Numeros(un), V{70});
    EXPECT_EQ(un->DonneGenre(), 2);
    EXPECT_EQ(Texte(un), "\x07\x06 et \x07\x06 doivent être du même genre."_mr);

    SArbre* ce = Det(1, 1);
    Accord(ce)->genreVariable = true;
    Accord(ce)->nombreVariable = true;
    SArbre* maisons = Nom(2, 2, false);
    Avec(maisons, ce, 110);
    Verifie(maisons, ce);
    EXPECT_EQ(Numeros(ce), V{70});
    EXPECT_EQ(Texte(ce), "\x07\x06 et \x07\x06 doivent être du même genre et du même nombre."_mr);
    EXPECT_EQ(ce->DonneGenre(), 2);
    EXPECT_EQ(ce->DonneNombre(), 2);
}

// «des» before an adjective: 166 with «de » or «d’» by the word after the
// determiner; «des autres» before the pronoun of lexeme 447 only under the
// strict level-1 rules, and then nothing else of the step.
TEST_F(DeterminantNom, DesBeforeAnAdjective)
{
    SArbre* des = Det(3, 2, {T(1064)});
    SArbre* grands = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 2});
    SArbre* arbres = Nom(1, 2, true, 2);
    Avec(arbres, grands, 138);
    Avec(arbres, des, 110);
    Verifie(arbres, des);
    ASSERT_EQ(Numeros(des), V{166});
    EXPECT_EQ(Premiere(des)->monType, 34);
    EXPECT_EQ(Premiere(des)->maCategorie, 538);
    EXPECT_NE(Texte(des).find("\vGde \vg\x07\x05 \x07\x01 et non"_mr), std::string::npos) << Texte(des);

    SArbre* desAutres = Det(3, 2, {T(1064)});
    SArbre* autres = A({.categorie = 131, .lexie = 447, .debut = 1, .genre = 3, .nombre = 2});
    Avec(autres, desAutres, 110);
    Verifie(autres, desAutres);
    EXPECT_TRUE(Numeros(desAutres).empty());
    reglages.auteur.nonFrancophone = 1;
    reglages.auteur.habilete = 0;
    SArbre* desAutres2 = Det(3, 2, {T(1064)});
    SArbre* autres2 = A({.categorie = 131, .lexie = 447, .debut = 1, .genre = 3, .nombre = 2});
    Avec(autres2, desAutres2, 110);
    Verifie(autres2, desAutres2);
    EXPECT_EQ(Numeros(desAutres2), V{249});
}

// A masculine group headed by «différent» gets 128 and not 484; another
// adjective heading a determined group gets 484 unless it can be read as a
// noun.
TEST_F(DeterminantNom, AnAdjectiveHeadingADeterminedGroup)
{
    SArbre* le = Det(1, 1);
    SArbre* different = A({.categorie = 51, .lexie = 156, .debut = 1, .genre = 1, .nombre = 1});
    Avec(different, le, 110);
    Verifie(different, le);
    EXPECT_EQ(Numeros(different), V{128});
    EXPECT_EQ(Premiere(different)->maGravite, 0);

    SArbre* le2 = Det(1, 1);
    SArbre* adjectif = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1});
    Avec(adjectif, le2, 110);
    Verifie(adjectif, le2);
    EXPECT_EQ(Numeros(adjectif), V{484});
    EXPECT_EQ(Premiere(adjectif)->maGravite, 1);
}

// Lexeme 926 stops the rule when the pass is not forced: nothing raised or
// settled.
TEST_F(DeterminantNom, Lexeme926StopsTheRule)
{
    SArbre* les = Det(3, 2);
    SArbre* n = A({.categorie = 45, .lexie = 926, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    Avec(n, les, 110);
    Verifie(n, les);
    EXPECT_TRUE(Numeros(n).empty());
    EXPECT_EQ(n->DonneNombre(), 1);
    Verifie(n, les, 1);
    EXPECT_EQ(Numeros(n), V{70});
}

// An indefinite adjective acting as a determiner: agreeing, nothing at all
// (not even the gender or «certain» steps); a singular one before a plural
// noun makes the noun singular (70 on it); a plural one before a singular
// noun takes the noun's number and is explained («n’importe quel»), its
// extra byte 0 at the start of the sentence.
TEST_F(DeterminantNom, AnIndefiniteAdjectiveActingAsADeterminer)
{
    SArbre* d = Det(1, 1, {}, 0, 63);
    SArbre* n = Nom(1, 1);
    Avec(n, d, 110);
    Verifie(n, d);
    EXPECT_TRUE(Numeros(n).empty());
    EXPECT_TRUE(Numeros(d).empty());

    SArbre* d1 = Det(1, 1, {}, 0, 63);
    SArbre* n1 = Nom(1, 2);
    Avec(n1, d1, 110);
    Verifie(n1, d1);
    EXPECT_EQ(Numeros(n1), V{70});
    EXPECT_EQ(n1->DonneNombre(), 1);
    EXPECT_TRUE(Numeros(d1).empty());

    SArbre* d2 = Det(1, 2, {}, 0, 63);
    Accord(d2)->nombreVariable = true;
    SArbre* n2 = Nom(1, 1, false);
    Avec(n2, d2, 110);
    Verifie(n2, d2);
    ASSERT_EQ(Numeros(d2), V{70});
    EXPECT_EQ(d2->DonneNombre(), 1);
    EXPECT_EQ(Premiere(d2)->maCategorie, 490);
    EXPECT_EQ(Texte(d2),
              "\x07\x06 a ici une valeur de déterminant: on pourrait le remplacer par \vGn’importe quel\vg. Il "
              "s’accorde donc avec \x07\x06."_mr);
    EXPECT_EQ(Premiere(d2)->monOctetRegle, 0);
    EXPECT_TRUE(Numeros(n2).empty());
}

// «quelques» between the determiner and the noun: a fixed singular noun is
// incompatible (31), a variable one is made plural (32), and a singular
// determiner follows (32 on it).
TEST_F(DeterminantNom, Quelques)
{
    SArbre* d = Det(1, 1);
    Accord(d)->nombreVariable = true;
    SArbre* quelques = A({.categorie = 53, .debut = 1, .genre = 3, .nombre = 2});
    SArbre* n = Nom(1, 1, true, 2);
    Avec(n, quelques, 233);
    Avec(n, d, 110);
    Verifie(n, d);
    EXPECT_EQ(Numeros(n), V{32});
    EXPECT_EQ(n->DonneNombre(), 2);
    EXPECT_EQ(Numeros(d), V{32});
    EXPECT_EQ(d->DonneNombre(), 2);

    SArbre* d2 = Det(1, 2);
    SArbre* q2 = A({.categorie = 53, .debut = 1, .genre = 3, .nombre = 2});
    SArbre* n2 = Nom(1, 1, false, 2);
    Avec(n2, q2, 233);
    Avec(n2, d2, 110);
    Verifie(n2, d2);
    EXPECT_EQ(Numeros(n2), V{31});
}

// «de» + adjective + noun: an invariable singular noun gets 31 and keeps
// its number; an attribute of node category 511 is only warned (36,
// gravity 0) and stays singular, and only for a plural subject («Ces tissus
// sont de bonne qualité ?»; one thing «est de bonne qualité»); otherwise the
// noun is made plural (32).
TEST_F(DeterminantNom, DeBeforeAnAdjective)
{
    struct Cas {
        const char* quoi;
        bool variable;
        uint16_t categorieArbre, fonction;
        V numeros;
        uint8_t gravite;
        uint16_t nombre;
        uint16_t nombreSujet;  // 0: no subject
    } cas[] = {
        {"invariable", false, 0, 74, {31}, 2, 1, 0},
        {"attribute of category 511", true, 511, 45, {36}, 0, 1, 2},
        {"attribute of a singular subject", true, 511, 45, {}, 0, 1, 1},
        {"attribute without a subject", true, 511, 45, {}, 0, 1, 0},
        {"variable", true, 0, 74, {32}, 2, 2, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* verbe = A({.categorie = 151, .debut = 0, .modes = 1});
        if (k.nombreSujet != 0) Avec(verbe, A({.categorie = 45, .debut = 0, .nombre = k.nombreSujet}), 270, 1);
        SArbre* de = A({.categorie = 6, .debut = 1});
        SArbre* n = A({.categorie = 45, .debut = 3, .genre = 1, .nombre = 1, .categorieArbre = k.categorieArbre}, 0, 0,
                      k.variable);
        Avec(n, de, 110);
        Cadres c;
        const typCadreNoeud* lien = Sous(c, verbe, n, de, k.fonction);
        VerifieDeterminantNom(lien, n, de, 0);
        EXPECT_EQ(Numeros(n), k.numeros);
        if (!k.numeros.empty()) {
            ASSERT_NE(Premiere(n), nullptr);
            EXPECT_EQ(Premiere(n)->maGravite, k.gravite);
        }
        EXPECT_EQ(n->DonneNombre(), k.nombre);
    }
}

// «certain» for «certains»: only with a singular «quelque»-like determiner
// of lexeme 307 and a noun of variable number that may be singular; never
// for a plural noun or a plural determiner.
TEST_F(DeterminantNom, CertainForCertains)
{
    SArbre* d = Det(1, 1, {}, 307);
    SArbre* n = Nom(1, 1);
    Avec(n, d, 110);
    Verifie(n, d);
    EXPECT_EQ(Numeros(d), V{36});
    EXPECT_EQ(Premiere(d)->maCategorie, 393);

    SArbre* d2 = Det(1, 2, {}, 307);
    SArbre* n2 = Nom(1, 2);
    Avec(n2, d2, 110);
    Verifie(n2, d2);
    EXPECT_TRUE(Numeros(d2).empty());
}

// The number after a word of amount: a noun already plural or of trait
// 1069 valued 128 never gets the countable-noun note; a singular noun is
// made plural (27) and the word of lexeme 716 keeps its number, with the
// «beaucoup de» wording.
TEST_F(DeterminantNom, TheNounAfterAWordOfAmount)
{
    SArbre* n = Nom(1, 2);
    SArbre* q = A({.categorie = 51, .genre = 1, .nombre = 3}, 0, 0, true);
    typCadreNoeud haut{nullptr, n, 0, 0};
    typCadreNoeud lien{&haut, q, 112, 0};
    VerifieNombreNomComptable(n, &lien);
    EXPECT_TRUE(Numeros(n).empty());
    EXPECT_EQ(q->DonneNombre(), 2);

    SArbre* n2 = Nom(1, 1);
    SArbre* grand = A({.categorie = 51, .lexie = 716, .genre = 1, .nombre = 3}, 0, 0, true);
    typCadreNoeud haut2{nullptr, n2, 0, 0};
    typCadreNoeud lien2{&haut2, grand, 112, 0};
    VerifieNombreNomComptable(n2, &lien2);
    EXPECT_EQ(Numeros(n2), V{27});
    EXPECT_EQ(n2->DonneNombre(), 2);
    EXPECT_EQ(grand->DonneNombre(), 3);
    EXPECT_NE(Texte(n2).find("«beaucoup de»"_mr), std::string::npos);
}

// The modifier of amount is made singular (71), and stays so, and the
// noun's number is checked whatever the modifier's number was.
TEST_F(DeterminantNom, TheNeutralModifierOfAmount)
{
    SArbre* n = Nom(1, 1);
    SArbre* a = A({.categorie = 51, .genre = 1, .nombre = 2}, 0, 0, true);
    typCadreNoeud haut{nullptr, n, 0, 0};
    typCadreNoeud lien{&haut, a, 112, 0};
    VerifieAdjectifQuantifiantNeutre(&lien, n, a, 0);
    EXPECT_EQ(Numeros(a), V{71});
    EXPECT_EQ(a->DonneNombre(), 1);
    EXPECT_EQ(Numeros(n), V{27});

    SArbre* n2 = Nom(1, 1);
    SArbre* a2 = A({.categorie = 51, .genre = 1, .nombre = 1}, 0, 0, true);
    typCadreNoeud haut2{nullptr, n2, 0, 0};
    typCadreNoeud lien2{&haut2, a2, 112, 0};
    VerifieAdjectifQuantifiantNeutre(&lien2, n2, a2, 0);
    EXPECT_TRUE(Numeros(a2).empty());
    EXPECT_EQ(Numeros(n2), V{27});
}

// In an interjection: a singular noun where the plural is usual gets 36
// (gravity 2) and becomes plural; a plural one where the singular is usual
// only the gravity-0 question 37.
TEST_F(DeterminantNom, TheNounOfAnInterjection)
{
    SArbre* bon = A({.categorie = 51, .lexie = 475});
    SArbre* n = A({.categorie = 45, .traits = {T(1123)}, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifieNombreDansInterjection(n, bon);
    EXPECT_EQ(Numeros(n), V{36});
    EXPECT_EQ(Premiere(n)->maGravite, 2);
    EXPECT_EQ(n->DonneNombre(), 2);

    SArbre* n2 = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 2}, 0, 0, true);
    VerifieNombreDansInterjection(n2, bon);
    EXPECT_EQ(Numeros(n2), V{37});
    EXPECT_EQ(Premiere(n2)->maGravite, 0);
    EXPECT_EQ(n2->DonneNombre(), 2);
}

// «chaque» right before a number right before a plural noun: 100 with the
// suggestion by the noun's gender; a gap between the determiner and the
// number stops it.
TEST_F(DeterminantNom, ChaqueBeforeANumberAndAPluralNoun)
{
    struct Cas {
        uint16_t genre;
        int debutNombre;
        const char* suggestion;
    } cas[] = {{1, 1, "\vGtous les\vg"}, {2, 1, "\vGtoutes les\vg"}, {3, 1, "\vGtou(te)s les\vg"}, {1, 2, nullptr}};
    for (const Cas& k : cas) {
        SArbre* chaque = A({.categorie = 53, .lexie = 510, .debut = 0});
        SArbre* deux = A({.categorie = 69, .debut = k.debutNombre});
        SArbre* n = A({.categorie = 45, .debut = k.debutNombre + 1, .genre = k.genre, .nombre = 2});
        Avec(n, deux, 197);
        Avec(n, chaque, 110);
        SignaleDeterminant510AvecNomPluriel(n);
        if (k.suggestion == nullptr) {
            EXPECT_TRUE(Numeros(chaque).empty());
            continue;
        }
        EXPECT_EQ(Numeros(chaque), V{100});
        EXPECT_NE(Texte(chaque).find(k.suggestion), std::string::npos) << Texte(chaque);
    }
}

// «tel» without a modified node and the implied pleonasm with a number
// other than 2 raise nothing.
TEST_F(DeterminantNom, TelAndTheImpliedPleonasm)
{
    SArbre* tel = A({.categorie = 51, .lexie = 532});
    SignaleAccordTel(nullptr, tel, nullptr);
    EXPECT_TRUE(Numeros(tel).empty());
    SArbre* a = A({.categorie = 45});
    SignaleAccordTel(a, tel, nullptr);
    EXPECT_EQ(Numeros(tel), V{70});
    EXPECT_EQ(Premiere(tel)->maCategorie, 374);

    SArbre* jumeaux = A({.categorie = 45, .lexie = 1175, .debut = 1});
    SArbre* trois = A({.categorie = 69, .valeur = 3});
    SignalePleonasmeImplicite(jumeaux, trois);
    EXPECT_TRUE(Numeros(trois).empty());
    SArbre* deux = A({.categorie = 69, .valeur = 2});
    SignalePleonasmeImplicite(jumeaux, deux);
    EXPECT_EQ(Numeros(deux), V{501});
}

}  // namespace

namespace {

// The pleonasm pairs by the dependant's node category: «1187» governing
// «1190» of category 405 is a pleonasm (501), not when the dependant has a
// right child of function 193; a category the table does not name gets
// nothing.
TEST_F(DeterminantNom, ThePleonasmPairs)
{
    SArbre* g = A({.categorie = 45, .lexie = 1187});
    SArbre* d = A({.categorie = 45, .lexie = 1190, .debut = 1, .categorieArbre = 405});
    VerifiePleonasmePaireLexies(g, d);
    EXPECT_EQ(Numeros(d).size() + Numeros(g).size(), 1u);

    SArbre* g2 = A({.categorie = 45, .lexie = 1187});
    SArbre* d2 = A({.categorie = 45, .lexie = 1190, .debut = 1, .categorieArbre = 405});
    Avec(d2, A({.categorie = 45, .debut = 2}), 193, 2);
    VerifiePleonasmePaireLexies(g2, d2);
    EXPECT_TRUE(Numeros(d2).empty());
    EXPECT_TRUE(Numeros(g2).empty());

    SArbre* g3 = A({.categorie = 45, .lexie = 1187});
    SArbre* d3 = A({.categorie = 45, .lexie = 1190, .debut = 1, .categorieArbre = 406});
    VerifiePleonasmePaireLexies(g3, d3);
    EXPECT_TRUE(Numeros(d3).empty());
    EXPECT_TRUE(Numeros(g3).empty());
}

// The category of an epithet's disagreement: «gens» in gender 347, a
// coordination of kind 8 349, a past participle 465, an adverbial
// adjective 366; otherwise left as given.
TEST_F(DeterminantNom, TheCategoryOfAnEpithetsDisagreement)
{
    const typCadreNoeud haut{nullptr, nullptr, 0, 0};
    const typCadreNoeud lien{&haut, nullptr, 137, 0};
    uint16_t c = 381;
    ChoisitCategorieDesaccordEpithete(A({.categorie = 45, .lexie = 711}), A({.categorie = 51}), &lien, true, false, c);
    EXPECT_EQ(c, 347);
    c = 381;
    ChoisitCategorieDesaccordEpithete(A({.categorie = 45}), A({.categorie = 208}), &lien, false, true, c);
    EXPECT_EQ(c, 465);
    c = 381;
    ChoisitCategorieDesaccordEpithete(A({.categorie = 45}), A({.categorie = 66}), &lien, false, true, c);
    EXPECT_EQ(c, 366);
    c = 381;
    ChoisitCategorieDesaccordEpithete(A({.categorie = 45}), A({.categorie = 51}), &lien, false, true, c);
    EXPECT_EQ(c, 381);
    SArbre* a = A({.categorie = 45});
    SArbre* b = A({.categorie = 45, .debut = 2});
    Coordonnant* k = noeuds_essai::Coordination(tas, a, F(16, 1), b);
    c = 381;
    ChoisitCategorieDesaccordEpithete(k, A({.categorie = 51, .debut = 3}), &lien, false, true, c);
    EXPECT_EQ(c, k->EstCoordinationDeSorte8() ? 349 : k->EstCoordinationDeSorte4() ? 348 : 381);
}

}  // namespace
