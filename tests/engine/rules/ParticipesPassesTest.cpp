// The auxiliary of a compound form and the agreement of its past
// participle on fixture nodes, with the rules' services installed: the
// auxiliary replaced and reported, the participles that never vary, «fait»
// and «laissé» before an infinitive, the direct object before or after the
// participle, the participle without an object, the pronominal participle
// and the participle under «être».

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/AccordParticipeCOD.h"
#include "engine/rules/AccordParticipePasse.h"
#include "engine/rules/ParticipesPronominaux.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

// A participle reading that says whether it never varies.
class MotParticipeEssai : public MotAccordEssai {
public:
    bool AParticipeInvariable(bool /*strict*/) const override { return invariable; }
    bool invariable = false;
};

// A reading that says whether the word has another one of category 126
// (the relative pronoun).
class MotAutreLectureEssai : public MotAccordEssai {
public:
    bool ExisteAutreLectureDeCategorie(uint16_t categorie) const override { return relatif && categorie == 126; }
    bool relatif = false;
};

class ParticipesPasses : public PremierParcoursEssai {
protected:
    // The participle P, variable in gender and number.
    SArbre* P(tetes_essai::Tete t, bool invariable = false)
    {
        t.categorie = 151;
        if (t.debut == 0) t.debut = 2;
        SArbre* n = N<MotParticipeEssai>(t);
        auto* m = static_cast<MotParticipeEssai*>(n->DonneNoyau());
        m->invariable = invariable;
        m->genreVariable = true;
        m->nombreVariable = true;
        return n;
    }
    // The auxiliary of that lexeme, singular, at token 1.
    SArbre* X(int lexie, uint16_t nombre = 1)
    {
        return A({.categorie = 206, .lexie = lexie, .debut = 1, .nombre = nombre});
    }
    // A subject at token 0.
    SArbre* Sujet(uint16_t genre, uint16_t nombre) { return A({.categorie = 113, .genre = genre, .nombre = nombre}); }

    // The auxiliary's link under P (the root).
    struct Cadres {
        typCadreNoeud haut;
        typCadreNoeud lien;
    };
    static void Relie(Cadres& c, SArbre* p, SArbre* x)
    {
        c.haut = {nullptr, p, 0, 0};
        c.lien = {&c.haut, x, 47, 0};
    }
    void Auxiliaire(SArbre* p, SArbre* x, uint8_t passe)
    {
        Cadres c;
        Relie(c, p, x);
        VerifieAuxiliaire(&c.lien, p, x, passe);
    }
    void Participe(SArbre* p, SArbre* x, uint8_t passe)
    {
        Cadres c;
        Relie(c, p, x);
        VerifieAccordParticipePasse(&c.lien, p, x, passe);
    }
    static std::string Mr(const char* texte) { return std::string(texte); }
    // The designated word of a message as its raw text holds it.
    static std::string Designe(uint8_t code) { return std::string("\7") + static_cast<char>(code); }
};

// Without a subject child and with the pass flag clear the auxiliary is not
// checked («été» under «est» stays), but the participle's check runs: a
// participle that never varies is made masculine singular and told.
TEST_F(ParticipesPasses, WithoutASubjectOnlyTheParticipleIsChecked)
{
    SArbre* x = X(185);
    SArbre* p = P({.lexie = 185, .genre = 2, .nombre = 1}, true);
    Avec(p, x, 47);
    Auxiliaire(p, x, 0);
    EXPECT_TRUE(Numeros(x).empty());
    EXPECT_EQ(Numeros(p), std::vector<int>{58});
    EXPECT_EQ(Accord(p)->genre, 1);

    // With the pass flag the auxiliary is replaced by «avoir» (kept as it
    // is when the fixed reading is missing) and reported.
    SArbre* x2 = X(185);
    SArbre* p2 = P({.lexie = 185, .genre = 1, .nombre = 1}, true);
    Avec(p2, x2, 47);
    Auxiliaire(p2, x2, 1);
    ASSERT_EQ(Numeros(x2), std::vector<int>{52});
    const typDetection* d = Premiere(x2);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->maCategorie, 457);
    EXPECT_EQ(d->monType, 26);
    EXPECT_EQ(Texte(x2), Mr("Le verbe \vGêtre\vg doit se conjuguer avec l’auxiliaire «avoir»."_mr));
    // Already masculine singular: the participle raises nothing.
    EXPECT_TRUE(Numeros(p2).empty());

    // «a été»: nothing.
    SArbre* x3 = X(110);
    SArbre* p3 = P({.lexie = 185, .genre = 1, .nombre = 1}, true);
    Avec(Avec(p3, x3, 47), Sujet(1, 1), 270);
    Auxiliaire(p3, x3, 1);
    EXPECT_TRUE(Numeros(x3).empty());
    EXPECT_TRUE(Numeros(p3).empty());
}

// A pronominal form with a second auxiliary: «être» first, «avoir» second,
// one report on each auxiliary that was wrong.
TEST_F(ParticipesPasses, APronominalFormWithASecondAuxiliary)
{
    SArbre* x = X(110);
    SArbre* x48 = A({.categorie = 206, .lexie = 185, .debut = 2, .nombre = 1});
    SArbre* p = P({.lexie = 700, .debut = 3, .genre = 1, .nombre = 1, .marques = 0x4});
    Avec(Avec(Avec(p, x48, 48), x, 47), Sujet(1, 1), 270);
    Auxiliaire(p, x, 1);
    EXPECT_EQ(Numeros(x), std::vector<int>{52});
    EXPECT_EQ(Texte(x), Mr("L’auxiliaire «être» est requis, car le premier auxiliaire d’un verbe pronominal doit "
                           "toujours être une forme du verbe «être»."_mr));
    EXPECT_EQ(Numeros(x48), std::vector<int>{52});
    EXPECT_EQ(Texte(x48), Mr("L’auxiliaire «avoir» est requis, car le deuxième auxiliaire d’un verbe pronominal doit "
                             "toujours être une forme du verbe «avoir»."_mr));
}

// «être» for «aller» is a remark on the participle; the checks go on and
// the auxiliary «être» of «être» is still reported.
TEST_F(ParticipesPasses, TheRemarkOnEtreForAllerDoesNotEndTheChecks)
{
    SArbre* x = X(185);
    SArbre* lieu = N({.categorie = 35, .traits = {T(973)}, .sens = {S(0, 1677)}, .debut = 3, .categorieArbre = 35});
    SArbre* p = P({.lexie = 185, .genre = 1, .nombre = 1}, true);
    Avec(Avec(Avec(p, lieu, 52, 2), x, 47), Sujet(1, 1), 270);
    Auxiliaire(p, x, 1);
    EXPECT_EQ(Numeros(p), std::vector<int>{165});
    EXPECT_EQ(Premiere(p)->maCategorie, 646);
    EXPECT_EQ(Numeros(x), std::vector<int>{52});
}

// With a direct object the auxiliary checks end: «être» is replaced only
// with the strict level-1 settings and the pass flag; a verb of trait 2665
// under «avoir» is not reported then.
TEST_F(ParticipesPasses, ADirectObjectEndsTheAuxiliaryChecks)
{
    struct Cas {
        int auxiliaire;
        uint8_t nonFrancophone;
        uint8_t passe;
        std::vector<int> numeros;
    } cas[] = {
        {185, 1, 1, {52}},
        {185, 0, 1, {}},
        {185, 1, 0, {}},
        {110, 1, 1, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.auxiliaire * 100 + k.nonFrancophone * 10 + k.passe);
        reglages.auteur.nonFrancophone = k.nonFrancophone;
        reglages.auteur.habilete = 0;
        SArbre* x = X(k.auxiliaire);
        SArbre* p = P({.lexie = 700, .traits = {T(2665), T(2681)}, .genre = 1, .nombre = 1});
        SArbre* objet = A({.categorie = 45, .debut = 3, .genre = 1, .nombre = 1});
        Avec(Avec(Avec(p, objet, 74, 2), x, 47), Sujet(1, 1), 270);
        Auxiliaire(p, x, k.passe);
        EXPECT_EQ(Numeros(x), k.numeros);
    }
}

// A verb conjugated with «être» under «avoir»; the exception of the direct
// object named only for a verb that may take one.
TEST_F(ParticipesPasses, AVerbConjugatedWithEtre)
{
    for (bool transitif : {false, true}) {
        SArbre* x = X(110);
        std::vector<TraitLexie> traits = {T(2665)};
        if (transitif) traits.push_back(T(2681));
        SArbre* p = P({.lexie = 700, .traits = traits, .genre = 1, .nombre = 1});
        Avec(Avec(p, x, 47), Sujet(1, 1), 270);
        Auxiliaire(p, x, 1);
        ASSERT_EQ(Numeros(x), std::vector<int>{52});
        const std::string fin = transitif ? " doit se conjuguer avec l’auxiliaire «être» (sauf quand il a un "
                                            "complément d’objet direct)."_mr
                                          : " doit se conjuguer avec l’auxiliaire «être»."_mr;
        EXPECT_EQ(Texte(x), Designe(2) + fin);
    }
}

// «demeurer» with «avoir»: a remark of gravity 0 and no replacement; with
// an attribute, «être» is required.
TEST_F(ParticipesPasses, DemeurerWithAvoirIsARemark)
{
    SArbre* x = X(110);
    Mot* avant = x->DonneNoyau();
    SArbre* p = P({.lexie = 594, .traits = {T(2666)}, .genre = 1, .nombre = 1});
    Avec(Avec(p, x, 47), Sujet(1, 1), 270);
    Auxiliaire(p, x, 1);
    ASSERT_EQ(Numeros(x), std::vector<int>{52});
    EXPECT_EQ(x->DonneNoyau(), avant);
    const typDetection* d = Premiere(x);
    EXPECT_EQ(d->maGravite, 0);
    EXPECT_EQ(d->maCategorie, 462);
    EXPECT_EQ(d->monType, 12);

    SArbre* x2 = X(110);
    SArbre* p2 = P({.lexie = 594, .traits = {T(2666)}, .genre = 1, .nombre = 1});
    Avec(Avec(Avec(p2, A({.categorie = 51, .debut = 3}), 45, 2), x2, 47), Sujet(1, 1), 270);
    Auxiliaire(p2, x2, 1);
    ASSERT_EQ(Numeros(x2), std::vector<int>{52});
    EXPECT_EQ(Premiere(x2)->maGravite, 2);
}

// Participles that never vary: nothing when masculine singular already;
// else made so and told, the reason given under «avoir»; «pu» with its
// object after it.
TEST_F(ParticipesPasses, ParticiplesThatNeverVary)
{
    struct Cas {
        const char* quoi;
        int lexie;
        int auxiliaire;
        uint16_t genre, nombre;
        bool objetApres;
        std::vector<int> numeros;
        std::string fin;
    } cas[] = {
        {"masculine singular", 700, 110, 1, 1, false, {}, ""},
        {"under avoir",
         700,
         110,
         1,
         2,
         false,
         {58},
         " ne varie jamais puisque ce verbe n’a jamais de complément d’objet direct avec lequel s’accorder."_mr},
        {"under être", 700, 185, 2, 1, false, {58}, " ne varie jamais."},
        {"pu, object after", 285, 110, 1, 2, true, {56}, " est invariable (ici, son COD est placé après)."_mr},
        {"pu", 285, 185, 1, 2, false, {55}, " ne varie jamais."},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* x = X(k.auxiliaire);
        SArbre* p = P({.lexie = k.lexie, .genre = k.genre, .nombre = k.nombre}, true);
        // The right children first.
        if (k.objetApres) Avec(p, A({.categorie = 45, .debut = 3}), 74, 2);
        Avec(Avec(p, x, 47), Sujet(1, 1), 270);
        Participe(p, x, 1);
        EXPECT_EQ(Numeros(p), k.numeros);
        EXPECT_EQ(Accord(p)->genre, 1);
        EXPECT_EQ(Accord(p)->nombre, 1);
        if (!k.fin.empty()) {
            EXPECT_EQ(Texte(p), "Le participe pass\216 de " + Designe(2) + k.fin);
        }
    }
}

// Before an infinitive «fait» is always reported; «laissé» only when the
// settings recommend the rectified spelling: otherwise its check goes on
// (here a participle under «avoir» without an object, 58).
TEST_F(ParticipesPasses, FaitAndLaisseBeforeAnInfinitive)
{
    struct Cas {
        int lexie;
        uint8_t rectification, ambiguite;
        std::vector<int> numeros;
        int32_t categorie;
    } cas[] = {
        {189, 0, 0, {63}, 477}, {767, 0, 0, {58}, 466}, {767, 1, 0, {73}, 860},
        {767, 2, 1, {73}, 860}, {767, 2, 0, {58}, 466},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.lexie * 100 + k.rectification * 10 + k.ambiguite);
        reglages.rectification.choixRectificationOrthographe = k.rectification;
        reglages.rectification.choixAmbiguiteRectification = k.ambiguite;
        SArbre* x = X(110);
        SArbre* p = P({.lexie = k.lexie, .genre = 2, .nombre = 2});
        Avec(Avec(Avec(p, A({.categorie = 151, .debut = 3, .modes = 16}), 76, 2), x, 47), Sujet(2, 2), 270);
        Participe(p, x, 1);
        EXPECT_EQ(Numeros(p), k.numeros);
        if (!k.numeros.empty()) {
            EXPECT_EQ(Premiere(p)->maCategorie, k.categorie);
            EXPECT_EQ(Accord(p)->genre, 1);
        }
    }
}

// With the pass flag clear, a participle without a subject child gets no
// message; under «avoir», an object after it makes it invariable (56).
TEST_F(ParticipesPasses, TheSubjectAndTheObjectAfter)
{
    SArbre* x = X(110);
    SArbre* p = P({.lexie = 700, .genre = 2, .nombre = 2});
    Avec(p, x, 47);
    Participe(p, x, 0);
    EXPECT_TRUE(Numeros(p).empty());
    EXPECT_EQ(Accord(p)->genre, 2);

    SArbre* x2 = X(110);
    SArbre* p2 = P({.lexie = 700, .traits = {T(2681)}, .genre = 2, .nombre = 2});
    Avec(Avec(Avec(p2, A({.categorie = 45, .debut = 3}), 74, 2), x2, 47), Sujet(1, 2), 270);
    Participe(p2, x2, 0);
    EXPECT_EQ(Numeros(p2), std::vector<int>{56});
    EXPECT_EQ(Texte(p2), Designe(1) + " reste invariable puisque son COD est plac\216 apr\217s.");
    EXPECT_EQ(Accord(p2)->genre, 1);
    EXPECT_EQ(Accord(p2)->nombre, 1);
}

// Under «avoir» without an object: invariable, and told why with the pass
// flag; a verb that may take an object is left alone without the pass
// flag when it does not open the sentence.
TEST_F(ParticipesPasses, NoObjectUnderAvoir)
{
    struct Cas {
        const char* quoi;
        bool transitif;
        uint8_t passe;
        std::vector<int> numeros;
        std::string fin;
        uint16_t genre;
    } cas[] = {
        {"pass flag", true, 1, {58}, " reste invariable puisqu’il n’a pas de COD."_mr, 1},
        {"no pass flag", false, 0, {58}, " reste invariable ici.", 1},
        {"may take an object", true, 0, {}, "", 2},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* x = X(110, 2);
        std::vector<TraitLexie> traits;
        if (k.transitif) traits.push_back(T(2681));
        SArbre* p = P({.lexie = 700, .traits = traits, .genre = 2, .nombre = 2, .categorieArbre = 420});
        Avec(Avec(p, x, 47), Sujet(1, 2), 270);
        Participe(p, x, k.passe);
        EXPECT_EQ(Numeros(p), k.numeros);
        EXPECT_EQ(Accord(p)->genre, k.genre);
        if (!k.fin.empty()) {
            EXPECT_EQ(Texte(p), Designe(1) + k.fin);
            EXPECT_EQ(Premiere(p)->maCategorie, 466);
        }
    }
}

// Without an object, under a «que» that the parse read as the interrogative
// pronoun (category 114) heading the participle's clause, while the word may
// be the relative pronoun as well («les lettres que j’ai écrites»): that
// «que» is most likely the object, before the participle, and nothing is
// said. A «que» without the relative reading leaves the check as it is.
TEST_F(ParticipesPasses, NoObjectUnderAQueThatMayBeTheRelativePronoun)
{
    for (const bool relatif : {true, false}) {
        SCOPED_TRACE(relatif ? "relative reading" : "interrogative only");
        SArbre* que = N<MotAutreLectureEssai>({.categorie = 114});
        static_cast<MotAutreLectureEssai*>(que->DonneNoyau())->relatif = relatif;
        SArbre* x = X(110);
        SArbre* p = P({.lexie = 700, .traits = {T(2681)}, .genre = 2, .nombre = 2, .categorieArbre = 420});
        Avec(Avec(p, x, 47), Sujet(1, 1), 270);
        Avec(que, p, 134, 2);
        const typCadreNoeud haut{nullptr, que, 0, 0};
        const typCadreNoeud participe{&haut, p, 134, 0};
        const typCadreNoeud lien{&participe, x, 47, 0};
        VerifieAccordParticipePasse(&lien, p, x, 1);
        EXPECT_EQ(Numeros(p), relatif ? std::vector<int>{} : std::vector<int>{58});
        EXPECT_EQ(Accord(p)->genre, relatif ? 2 : 1);
    }
}

// Without an object, the participle is made invariable before the message
// is chosen: with «que» as a measure complement the hedge (487) comes, its
// wording by the complement's number.
TEST_F(ParticipesPasses, WithoutAnObjectTheParticipleIsMadeInvariableFirst)
{
    struct Cas {
        uint16_t fonction, genre, nombre;
        const char* morceau;
    } cas[] = {
        {56, 2, 2, "s’il ne répond pas à la question «combien?», mais"_mr},
        {52, 2, 2, "pendant lesquelles"_mr},
        {52, 1, 2, "pendant lesquels"_mr},
        {52, 2, 1, "pendant laquelle"_mr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.morceau);
        SArbre* p = P({.lexie = 700, .traits = {T(2639)}, .genre = 2, .nombre = 2});
        SArbre* que = A({.categorie = 126, .genre = k.genre, .nombre = k.nombre});
        Avec(p, que, k.fonction);
        VerifieParticipeSansCOD(p, nullptr, 1);
        EXPECT_EQ(Numeros(p), std::vector<int>{487});
        EXPECT_NE(Texte(p).find(std::string(k.morceau)), std::string::npos) << Texte(p);
        EXPECT_EQ(Accord(p)->genre, 1);
        EXPECT_EQ(Accord(p)->nombre, 1);
    }
}

// Under «être» the participle takes its subject's gender and number (53,
// category 467); agreeing already, nothing is raised that the report would
// keep.
TEST_F(ParticipesPasses, UnderEtreTheParticipleAgreesWithItsSubject)
{
    SArbre* x = X(185);
    SArbre* p = P({.lexie = 700, .traits = {T(2665)}, .genre = 1, .nombre = 1});
    SArbre* elle = Sujet(2, 1);
    Avec(Avec(p, x, 47), elle, 270);
    Participe(p, x, 1);
    EXPECT_EQ(Numeros(p), std::vector<int>{53});
    EXPECT_EQ(Premiere(p)->maCategorie, 467);
    EXPECT_EQ(Accord(p)->genre, 2);
}

// A subject whose agreement the parse does not vouch for leaves the
// participle as it is: a proper noun, «vous» before a singular participle
// (politeness); «vous» before a plural one is followed, and so is «nous»
// before a singular one («nous sommes allé»: «nous» of modesty is rare).
TEST_F(ParticipesPasses, SubjectsTheParseDoesNotVouchFor)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        int lexie;
        uint16_t nombreParticipe;
        std::vector<int> numeros;
    } cas[] = {
        {"proper noun", 68, 0, 1, {}},
        {"vous, singular participle", 113, 366, 1, {}},
        {"vous, plural participle", 113, 366, 2, {53}},
        {"nous, singular participle", 113, 250, 1, {53}},
        {"pronoun", 113, 0, 1, {53}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* x = X(185);
        SArbre* p = P({.lexie = 700, .traits = {T(2665)}, .genre = 1, .nombre = k.nombreParticipe});
        SArbre* sujet = A({.categorie = k.categorie, .lexie = k.lexie, .genre = 2, .nombre = 2});
        Avec(Avec(p, x, 47), sujet, 270);
        Participe(p, x, 1);
        EXPECT_EQ(Numeros(p), k.numeros);
        EXPECT_EQ(Accord(p)->genre, k.numeros.empty() ? 1 : 2);
    }
}

// A feminine participle after a masculine noun whose determiner shows no
// gender keeps the writer's feminine; a determiner of its own gender is
// followed.
TEST_F(ParticipesPasses, TheWritersFeminineAfterADeterminerOfBothGenders)
{
    for (uint16_t genreDeterminant : {3, 1}) {
        SCOPED_TRACE(genreDeterminant);
        SArbre* x = X(185, 2);
        SArbre* p = P({.lexie = 700, .traits = {T(2665)}, .genre = 2, .nombre = 2});
        SArbre* sockets = A({.categorie = 45, .genre = 1, .nombre = 2});
        Avec(sockets, A({.categorie = 53, .genre = genreDeterminant, .nombre = 2}), 110);
        Avec(Avec(p, x, 47), sockets, 270);
        Participe(p, x, 1);
        EXPECT_EQ(Numeros(p), genreDeterminant == 3 ? std::vector<int>{} : std::vector<int>{53});
        EXPECT_EQ(Accord(p)->genre, genreDeterminant == 3 ? 2 : 1);
    }
}

// Without the pass flag, a long coordinated subject (more than 14 words)
// that the participle failed to agree with is not reported; a shorter one
// is.
TEST_F(ParticipesPasses, ALongCoordinatedSubjectIsNotReported)
{
    for (int mots : {5, 8}) {
        SCOPED_TRACE(mots);
        const auto conjoint = [&](int debut) {
            SArbre* n = A({.categorie = 45, .debut = debut, .genre = 2, .nombre = 1});
            for (int i = 1; i < mots; ++i) Avec(n, F(51, debut + i), 137, 2);
            return n;
        };
        Coordonnant* sujet = noeuds_essai::Coordination(tas, conjoint(0), F(16, 20), conjoint(30));
        SArbre* x = X(185, 2);
        SArbre* p = P({.lexie = 700, .traits = {T(2665)}, .debut = 60, .genre = 1, .nombre = 2});
        Avec(Avec(p, x, 47), sujet, 270);
        Participe(p, x, 0);
        EXPECT_EQ(Numeros(p), mots * 2 > 14 ? std::vector<int>{} : std::vector<int>{53});
        EXPECT_EQ(Accord(p)->genre, 2);
    }
}

// The object before the participle with reports off (the anaphora pass's
// question): nothing raised, the disagreement answered.
TEST_F(ParticipesPasses, TheObjectBeforeWithoutReports)
{
    for (bool accorde : {false, true}) {
        SArbre* p = P({.lexie = 700, .traits = {T(2681)}, .genre = 1, .nombre = 1});
        Accord(p)->genreVariable = false;
        SArbre* que = A({.categorie = 148, .genre = accorde ? uint16_t{1} : uint16_t{2}, .nombre = 1});
        Avec(p, que, 74);
        EXPECT_EQ(VerifieAccordParticipeCOD(nullptr, p, que, nullptr), !accorde);
        EXPECT_TRUE(Numeros(p).empty());
    }
}

// «en» as the object: the participle stays invariable (64).
TEST_F(ParticipesPasses, TheObjectEn)
{
    SArbre* x = X(110);
    SArbre* p = P({.lexie = 700, .traits = {T(2681)}, .genre = 2, .nombre = 2});
    SArbre* en = A({.categorie = 146, .debut = 0});
    Avec(Avec(Avec(p, x, 47), en, 74), Sujet(1, 1), 270);
    Participe(p, x, 1);
    EXPECT_EQ(Numeros(p), std::vector<int>{64});
    EXPECT_EQ(Accord(p)->genre, 1);
    EXPECT_EQ(Accord(p)->nombre, 1);
}

// A measure object: a singular antecedent always gets «pendant laquelle»,
// a plural one the wording of its gender; the note stands in for the
// agreement message while the agreement itself is settled.
TEST_F(ParticipesPasses, AMeasureObjectGetsTheNoteInsteadOfTheMessage)
{
    struct Cas {
        uint16_t genre, nombre;
        const char* morceau;
    } cas[] = {{1, 1, "pendant laquelle"_mr},
               {2, 1, "pendant laquelle"_mr},
               {2, 2, "pendant lesquelles"_mr},
               {1, 2, "pendant lesquels"_mr}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.morceau);
        SArbre* p = P({.lexie = 700, .traits = {T(2639)}, .genre = 2, .nombre = 2});
        SArbre* heures = A({.categorie = 45, .sens = {S(0, 1862)}, .genre = k.genre, .nombre = k.nombre});
        SArbre* que = A({.categorie = 126, .genre = k.genre, .nombre = k.nombre});
        EXPECT_TRUE(VerifieCODNeutreOuMesure(p, que, heures));
        EXPECT_EQ(Numeros(p), std::vector<int>{487});
        EXPECT_NE(Texte(p).find(std::string(k.morceau)), std::string::npos) << Texte(p);
    }
    // Masculine singular possible: no note.
    SArbre* p = P({.lexie = 700, .traits = {T(2639)}, .genre = 3, .nombre = 3});
    SArbre* heures = A({.categorie = 45, .sens = {S(0, 1862)}, .genre = 2, .nombre = 2});
    EXPECT_FALSE(VerifieCODNeutreOuMesure(p, A({.categorie = 126}), heures));
    EXPECT_TRUE(Numeros(p).empty());
}

// Before an infinitive, a masculine singular object that the participle
// cannot follow: the two pieces of the message with nothing between them.
TEST_F(ParticipesPasses, NeitherFeminineNorPlural)
{
    SArbre* p = P({.lexie = 700, .genre = 2, .nombre = 2});
    Accord(p)->genreVariable = false;
    Accord(p)->nombreVariable = false;
    SArbre* le = A({.categorie = 148, .genre = 1, .nombre = 1}, 1, 1);
    SArbre* chanter = A({.categorie = 151, .debut = 3, .modes = 16});
    VerifieAccordParticipeInfinitif(p, le, le, chanter, false, true, nullptr);
    EXPECT_EQ(Numeros(p), std::vector<int>{71});
    EXPECT_EQ(Texte(p), Designe(1) + " ne peut s’accorder ni au féminin ni au pluriel dans ce contexte."_mr);
    // Reports off: the out byte says the participle disagrees; nothing
    // raised.
    SArbre* p2 = P({.lexie = 700, .genre = 2, .nombre = 2});
    uint8_t discorde = 0;
    VerifieAccordParticipeInfinitif(p2, le, le, chanter, false, false, &discorde);
    EXPECT_EQ(discorde, 1);
    EXPECT_TRUE(Numeros(p2).empty());
}

// A pronominal participle whose reflexive pronoun is an indirect object
// stays invariable (61); the note on «parler» only for that verb.
TEST_F(ParticipesPasses, AReflexivePronounAsIndirectObject)
{
    const std::string note =
        " Note.- Avec le verbe \vGparler\vg, l’accord est possible seulement si le sujet représente une langue."_mr;
    for (int lexie : {920, 700}) {
        SCOPED_TRACE(lexie);
        SArbre* x = X(185);
        SArbre* p = P({.lexie = lexie, .genre = 2, .nombre = 2, .marques = 0x4});
        SArbre* se = A({.categorie = 108});
        Avec(p, se, 77);
        VerifieParticipePronominalSansCOD(p, x, nullptr, 1);
        EXPECT_EQ(Numeros(p), std::vector<int>{61});
        EXPECT_EQ(Accord(p)->genre, 1);
        const std::string texte = Texte(p);
        const bool avecNote =
            texte.size() > note.size() && texte.compare(texte.size() - note.size(), note.size(), note) == 0;
        EXPECT_EQ(avecNote, lexie == 920) << texte;
    }
}

}  // namespace
