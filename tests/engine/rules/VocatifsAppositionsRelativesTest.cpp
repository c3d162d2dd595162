// The word in apostrophe, the pleonasms of complements and «beaucoup», the
// apposed noun, the time complement, the province of an address and the
// presentative of a heading, and the relative clauses, on fixture trees: the
// detections raised (number, gravity, category, list), the words settled,
// marked or replaced, and the required commas asked of the rules' services.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/PleonasmesComplement.h"
#include "engine/rules/ReglesApposition.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"
#include "tests/engine/rules/VirgulesEnregistrees.h"

namespace {

using V = std::vector<int>;

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

SememeLexie S(uint16_t code)
{
    return SememeLexie{0, code, 0, 255, 0, 0};
}

constexpr uint16_t kVerbe = 151;
constexpr uint16_t kImperatif = 8;

class VocatifsAppositionsRelatives : public PremierParcoursEssai {
protected:
    VocatifsAppositionsRelatives() { InstalleServicesReglesPhrase(virgules.Services()); }
    ~VocatifsAppositionsRelatives() override { InstalleServicesRegles(); }

    static typCadreNoeud Cadre(const typCadreNoeud* parent, SArbre* noeud, uint16_t fonction)
    {
        return typCadreNoeud{parent, noeud, fonction, 0};
    }

    VirgulesEnregistrees virgules;
};

// ---- The word in apostrophe ------------------------------------------------

class Apostrophe : public VocatifsAppositionsRelatives {
protected:
    // «viens» (imperative, second person) at token 0.
    SArbre* Imperatif(uint16_t nombre, uint8_t nombreAccord = 3, uint8_t genreAccord = 3, uint16_t modes = kImperatif)
    {
        return A({.categorie = kVerbe, .debut = 0, .nombre = nombre, .personnes = 2, .modes = modes, .forme = "viens"},
                 genreAccord, nombreAccord);
    }
    // A person noun at token 2, with the epithet «cher» (515) when asked.
    SArbre* Personne(uint16_t genre, uint16_t nombre, bool cher = false, bool variable = true)
    {
        SArbre* d =
            A({.categorie = 45, .sens = {S(1645)}, .debut = 2, .genre = genre, .nombre = nombre, .forme = "amis"}, 0, 0,
              variable);
        if (cher) Avec(d, A({.categorie = 51, .lexie = 515, .debut = 1, .forme = "chers"}, 0, 0, true), 138, 1);
        return d;
    }
    void Applique(SArbre* g, SArbre* d, uint8_t passe = 1)
    {
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 35);
        VerifieApostrophe(&lien, g, d, passe);
    }
};

// The commas by the setting: none at 0; a manifest apostrophe (the epithet
// «cher») from 1, advised (gravity 1) after a verb and required (2) before
// it; a probable one (after an interjection) only at 2, with gravity 2.
TEST_F(Apostrophe, TheCommasFollowTheSetting)
{
    struct Cas {
        uint8_t alerte;
        bool manifeste;  // else after an interjection
        bool apresLeVerbe;
        int gravite;  // 0: no comma asked
    };
    const Cas cas[] = {
        {0, true, true, 0},  {1, true, true, 1},  {1, true, false, 2},
        {1, false, true, 0}, {2, false, true, 2}, {2, true, true, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.alerte) + (c.manifeste ? " manifest" : " probable") +
                     (c.apresLeVerbe ? " after" : " before"));
        virgules.appels.clear();
        reglages.ponctuation.alerterVirgulesManquantes = c.alerte;
        SArbre* g = c.manifeste ? A({.categorie = kVerbe,
                                     .debut = c.apresLeVerbe ? 0 : 5,
                                     .nombre = 2,
                                     .personnes = 2,
                                     .modes = 1,
                                     .forme = "venez"})
                                : A({.categorie = 1, .debut = 0, .forme = "oh"});
        SArbre* d = Personne(1, 2, c.manifeste);
        Applique(g, d);
        if (c.gravite == 0) {
            EXPECT_TRUE(virgules.appels.empty());
            continue;
        }
        ASSERT_EQ(virgules.appels.size(), 1u);
        EXPECT_EQ(virgules.appels[0].noeud, d);
        EXPECT_EQ(virgules.appels[0].categorie, 599);
        EXPECT_EQ(virgules.appels[0].raison, 13);
        EXPECT_EQ(virgules.appels[0].gravite, c.gravite);
    }
}

// Without the pass flag only the deference case is looked at: no comma, no
// agreement.
TEST_F(Apostrophe, NothingButTheDeferenceWithoutThePassFlag)
{
    reglages.ponctuation.alerterVirgulesManquantes = 2;
    SArbre* g = Imperatif(1);
    SArbre* d = Personne(1, 2, true);
    Applique(g, d, 0);
    EXPECT_TRUE(virgules.appels.empty());
    EXPECT_TRUE(Numeros(g, 1).empty());
    EXPECT_EQ(Accord(g)->nombre, 1);
}

// A singular imperative with a plural addressee is made plural (27) and the
// gender step does not run.
TEST_F(Apostrophe, ASingularImperativeTakesAPluralAddressee)
{
    SArbre* g = Imperatif(1, 3, 2);
    Accord(g)->nombreVariable = true;
    SArbre* d = Personne(1, 2);
    Applique(g, d);
    EXPECT_EQ(Accord(g)->nombre, 2);
    EXPECT_EQ(Numeros(g, 1), V{27});
    EXPECT_TRUE(Numeros(d, 1).empty());
    EXPECT_EQ(Accord(d)->genre, 1);
    // A singular addressee: nothing.
    SArbre* g2 = Imperatif(1);
    SArbre* d2 = Personne(1, 1);
    Applique(g2, d2);
    EXPECT_TRUE(Numeros(g2, 1).empty());
    EXPECT_EQ(Accord(g2)->nombre, 1);
}

// The implied pronoun given both numbers by the settings: the verb takes the
// addressee's number, and nothing is raised.
TEST_F(Apostrophe, BothNumbersInTheSettingsTakeTheAddressees)
{
    SArbre* g = Imperatif(2, 3, 1);
    SArbre* d = Personne(1, 1);
    Applique(g, d);
    EXPECT_EQ(Accord(g)->nombreAccord, 1);
    EXPECT_TRUE(Numeros(d, 1).empty());
    EXPECT_TRUE(Numeros(g, 1).empty());
}

// The settings give «vous» one person: a person noun without determiner is
// made singular (31, gravity 2, with its «cher»); with a determiner it is only
// queried (31, gravity 0) and keeps its number.
TEST_F(Apostrophe, TheNumberThatTheSettingsGive)
{
    SArbre* g = Imperatif(2, 1, 1);
    SArbre* d = Personne(1, 2, true);
    SArbre* cher = d->DonneFilsGaucheDeFonction(138);
    Applique(g, d);
    ASSERT_EQ(Numeros(d, 1), V{31});
    EXPECT_EQ(Premiere(d)->maGravite, 2);
    EXPECT_EQ(Premiere(d)->maCategorie, 331);
    EXPECT_EQ(Premiere(d)->monType, 55);
    EXPECT_EQ(Accord(d)->nombre, 1);
    EXPECT_EQ(Accord(cher)->nombre, 1);
    EXPECT_EQ(Numeros(cher, 1), V{70});
    const std::string texte = Premiere(d)->monMessage;
    EXPECT_NE(texte.find("Le pronom \vGvous\vg (sujet sous-entendu de "_mr), std::string::npos);
    EXPECT_NE(texte.find(") a été instancié au singulier dans vos réglages, ce qui signifie qu’il fait référence à "
                         "une seule personne; "_mr),
              std::string::npos);
    EXPECT_NE(texte.find(" devrait donc logiquement être au singulier."_mr), std::string::npos);

    SArbre* g2 = Imperatif(2, 1, 1);
    SArbre* d2 = Personne(1, 2);
    Avec(d2, A({.categorie = 53, .debut = 1, .nombre = 2, .forme = "les"}), 110, 1);
    Applique(g2, d2);
    ASSERT_EQ(Numeros(d2, 1), V{31});
    EXPECT_EQ(Premiere(d2)->maGravite, 0);
    EXPECT_EQ(Premiere(d2)->monType, 12);
    EXPECT_EQ(Accord(d2)->nombre, 2);
    const std::string requete = Premiere(d2)->monMessage;
    EXPECT_NE(requete.find(". Assurez-vous que l’emploi de "_mr), std::string::npos);
    EXPECT_NE(requete.find(" au pluriel est correct ici."_mr), std::string::npos);
}

// The gender that the settings give: a masculine person noun made feminine
// (16); an open gender on the verb takes the addressee's.
TEST_F(Apostrophe, TheGenderThatTheSettingsGive)
{
    SArbre* g = Imperatif(2, 1, 2);
    SArbre* d = Personne(1, 1);
    Applique(g, d);
    ASSERT_EQ(Numeros(d, 1), V{16});
    EXPECT_EQ(Premiere(d)->monType, 37);
    EXPECT_EQ(Accord(d)->genre, 2);
    const std::string texte = Premiere(d)->monMessage;
    EXPECT_NE(texte.find("instancié au féminin dans vos réglages, ce qui signifie qu’il fait référence à "
                         "quelqu’un de sexe féminin; "_mr),
              std::string::npos);

    SArbre* g2 = Imperatif(2, 1, 3);
    SArbre* d2 = Personne(2, 1);
    Applique(g2, d2);
    EXPECT_EQ(Accord(g2)->genreAccord, 2);
    EXPECT_TRUE(Numeros(d2, 1).empty());
}

// An addressee that may be read in the number or the gender that the
// settings give («collègue», «fils») is settled without a message; no
// number or gender given to the implied pronoun: nothing is compared.
TEST_F(Apostrophe, AnAddresseeOfBothFormsIsOnlySettled)
{
    SArbre* g = Imperatif(2, 1, 2);
    SArbre* d = Personne(3, 3);
    Applique(g, d);
    EXPECT_TRUE(Numeros(d, 1).empty());
    EXPECT_EQ(Accord(d)->genre, 2);
    EXPECT_EQ(Accord(d)->nombre, 1);

    SArbre* g2 = Imperatif(2, 0, 0);
    SArbre* d2 = Personne(1, 2);
    Applique(g2, d2);
    EXPECT_TRUE(Numeros(d2, 1).empty());
    EXPECT_EQ(Accord(d2)->nombre, 2);
    EXPECT_EQ(Accord(g2)->nombreAccord, 0);
}

// Not an imperative: the agreement is not looked at.
TEST_F(Apostrophe, OnlyBesideAnImperative)
{
    SArbre* g = Imperatif(1, 3, 3, 1);
    SArbre* d = Personne(1, 2);
    Applique(g, d);
    EXPECT_TRUE(Numeros(g, 1).empty());
    EXPECT_EQ(Accord(g)->nombre, 1);
}

// ---- Pleonasms of complements and «beaucoup» -------------------------------

class PleonasmesComplement : public VocatifsAppositionsRelatives {
protected:
    void Applique(SArbre* g, SArbre* d, SArbre* p, uint16_t fonction = 87)
    {
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, fonction);
        SignalePleonasmeComplement(&lien, g, p);
    }
};

// A noun of lexeme 413 followed by «contre»: a remark (gravity 0) on the
// preposition, naming the noun.
TEST_F(PleonasmesComplement, ContreAfterTheNounIsARemark)
{
    SArbre* g = A({.categorie = 45, .lexie = 413, .debut = 0, .forme = "remède"});
    SArbre* p = A({.categorie = 4, .lexie = 555, .debut = 1, .forme = "contre"});
    SArbre* d = A({.categorie = 45, .debut = 2, .forme = "toux"});
    Applique(g, d, p);
    ASSERT_EQ(Numeros(p, 1), V{501});
    EXPECT_EQ(Premiere(p)->maGravite, 0);
    EXPECT_EQ(Premiere(p)->maCategorie, 298);
    const std::string texte = Premiere(p)->monMessage;
    const std::string debut = "L’emploi de la préposition \vGcontre\vg avec le nom "_mr;
    EXPECT_EQ(texte.substr(0, debut.size()), debut);
    EXPECT_EQ(texte.find("elvorin"), std::string::npos);
    EXPECT_TRUE(Numeros(g, 1).empty());
    // Another preposition: nothing.
    SArbre* p2 = A({.categorie = 4, .lexie = 284, .debut = 1, .forme = "pour"});
    Applique(g, d, p2);
    EXPECT_TRUE(Numeros(p2, 1).empty());
}

// Lexeme 797 with a word of function 234 in a complement of node category
// 407: gravity 2 on that word; another complement: nothing.
TEST_F(PleonasmesComplement, TheMajorityStepNeedsAComplementOf407)
{
    for (const uint16_t categorie : {uint16_t{407}, uint16_t{405}}) {
        SCOPED_TRACE(categorie);
        SArbre* g = A({.categorie = 45, .lexie = 797, .debut = 1, .forme = "majorité"});
        SArbre* d = A({.categorie = 45, .debut = 5, .categorieArbre = categorie, .forme = "gens"});
        SArbre* r = A({.categorie = 35, .debut = 4, .forme = "plupart"});
        Avec(d, r, 234, 1);
        Applique(g, d, nullptr, 85);
        if (categorie == 407) {
            ASSERT_EQ(Numeros(r, 1), V{501});
            EXPECT_EQ(Premiere(r)->maGravite, 2);
        } else {
            EXPECT_TRUE(Numeros(r, 1).empty());
        }
        EXPECT_TRUE(Numeros(g, 1).empty());
        EXPECT_TRUE(Numeros(d, 1).empty());
    }
}

// «beaucoup» before a word of trait 993: «bien» (495; «pire» (950) an unusual
// turn); before a participle with a left child of function 18 and without
// 993: nothing; otherwise «très» (164).
TEST_F(PleonasmesComplement, BeaucoupWhereBienOrTresIsExpected)
{
    SArbre* g = A({.categorie = 208, .traits = {T(993)}, .debut = 1, .forme = "aimé"});
    SArbre* d = A({.categorie = 35, .lexie = 111, .debut = 0, .forme = "beaucoup"});
    SignaleEmploiBeaucoup(g, d);
    ASSERT_EQ(Numeros(d, 1), V{495});
    EXPECT_EQ(Premiere(d)->maGravite, 2);
    EXPECT_EQ(Premiere(d)->maCategorie, 509);
    EXPECT_EQ(std::string(Premiere(d)->monMessage).substr(0, 9), std::string("Bien que "));

    SArbre* pire = A({.categorie = 51, .lexie = 950, .traits = {T(993)}, .debut = 1, .forme = "pire"});
    SArbre* d2 = A({.categorie = 35, .lexie = 111, .debut = 0, .forme = "beaucoup"});
    SignaleEmploiBeaucoup(pire, d2);
    ASSERT_EQ(Numeros(d2, 1), V{495});
    EXPECT_NE(std::string(Premiere(d2)->monMessage).find(" est un tour inusité; on dit plutôt \vGbien\vg "_mr),
              std::string::npos);

    SArbre* participe = A({.categorie = 208, .debut = 2, .forme = "fatigué"});
    Avec(participe, A({.categorie = 35, .debut = 1, .forme = "trop"}), 18, 1);
    SArbre* d3 = A({.categorie = 35, .lexie = 111, .debut = 0, .forme = "beaucoup"});
    SignaleEmploiBeaucoup(participe, d3);
    EXPECT_TRUE(Numeros(d3, 1).empty());

    SArbre* adjectif = A({.categorie = 51, .debut = 1, .forme = "grand"});
    SArbre* d4 = A({.categorie = 35, .lexie = 111, .debut = 0, .forme = "beaucoup"});
    SignaleEmploiBeaucoup(adjectif, d4);
    ASSERT_EQ(Numeros(d4, 1), V{164});
    EXPECT_EQ(Premiere(d4)->maGravite, 2);
    EXPECT_STREQ(Premiere(d4)->monMessage,
                 "Cet emploi de \vGbeaucoup\vg est familier. Dans la langue courante, on "
                 "lui préfèrera l’adverbe \vGtrès\vg."_mr);
}

TEST_F(PleonasmesComplement, TheNodeTestOfSemantic1783)
{
    SArbre* n = A({.categorie = 45, .sens = {S(1783)}, .debut = 0});
    EXPECT_TRUE(NoyauASemantique1783SansTrait1212(n, false));
    EXPECT_FALSE(NoyauASemantique1783SansTrait1212(n, true));
    Avec(n, A({.categorie = 45, .debut = 1}), 194, 2);
    EXPECT_TRUE(NoyauASemantique1783SansTrait1212(n, true));
    SArbre* exclu = A({.categorie = 45, .traits = {T(1212)}, .sens = {S(1783)}, .debut = 0});
    EXPECT_FALSE(NoyauASemantique1783SansTrait1212(exclu, false));
    EXPECT_FALSE(NoyauASemantique1783SansTrait1212(A({.categorie = 45}), false));
    EXPECT_FALSE(NoyauASemantique1783SansTrait1212(nullptr, false));
}

// ---- The apposed noun -------------------------------------------------------

class Apposition : public VocatifsAppositionsRelatives {
protected:
    void Applique(SArbre* g, SArbre* d, uint8_t passe = 1)
    {
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 36);
        VerifieApposition(&lien, g, d, passe);
    }
    SArbre* Nom(int debut, uint16_t genre, uint16_t nombre, std::vector<TraitLexie> traits = {}, int lexie = 0,
                const char* forme = "mot", bool variable = true)
    {
        return A({.categorie = 45,
                  .lexie = lexie,
                  .traits = traits,
                  .debut = debut,
                  .genre = genre,
                  .nombre = nombre,
                  .categorieArbre = 45,
                  .forme = forme},
                 0, 0, variable);
    }
};

// «assistant» before a social function: a remark (gravity 1) with the
// anglicism setting alone, the word replaced (gravity 2) with the
// replacement setting too, nothing without the setting.
TEST_F(Apposition, AssistantBeforeASocialFunction)
{
    struct Cas {
        uint8_t alerter, remplacer;
        int gravite;  // -1: nothing
    };
    for (const Cas& c : {Cas{0, 0, -1}, Cas{1, 0, 1}, Cas{1, 1, 2}}) {
        SCOPED_TRACE(std::to_string(c.alerter) + std::to_string(c.remplacer));
        reglages.expressionsAnglaises.alerterCalques = c.alerter;
        reglages.expressionsAnglaises.remplacerCalques = c.remplacer;
        SArbre* g = Nom(0, 1, 1, {}, 426, "assistant");
        Mot* avant = g->DonneNoyau();
        SArbre* d = Nom(1, 1, 1, {T(372)}, 0, "directeur");
        Applique(g, d);
        if (c.gravite < 0) {
            EXPECT_TRUE(Numeros(g, 1).empty());
            continue;
        }
        ASSERT_EQ(Numeros(g, 1), V{99});
        EXPECT_EQ(Premiere(g)->maGravite, c.gravite);
        EXPECT_EQ(Premiere(g)->maCategorie, 398);
        EXPECT_NE(std::string(Premiere(g)->monMessage).find("de fonction sociale  du mot \vGadjoint(e)\vg"_mr),
                  std::string::npos);
        if (c.remplacer == 0) {
            EXPECT_EQ(g->DonneNoyau(), avant);
        }
    }
}

// «code morse»: the capital advised only with the optional capitals setting,
// and the word marked as treated.
TEST_F(Apposition, CodeMorseNeedsTheOptionalCapitalsSetting)
{
    for (const uint8_t reglage : {uint8_t{0}, uint8_t{1}}) {
        reglages.majuscules.alerterMajusculesFacultatives = reglage;
        SArbre* g = Nom(0, 1, 1, {}, 523, "code");
        SArbre* d = Nom(1, 1, 1, {}, 0, "morse");
        Applique(g, d);
        if (reglage == 0) {
            EXPECT_TRUE(Numeros(d, 1).empty());
            continue;
        }
        ASSERT_EQ(Numeros(d, 1), V{473});
        EXPECT_EQ(Premiere(d)->monType, 19);
        EXPECT_TRUE(d->AIndicateurs(16));
    }
}

// An apposed noun of trait 1134 agrees in number only: plural after a plural
// noun left alone, after a singular one made singular (35); an open noun
// takes its number.
TEST_F(Apposition, ANounOfTrait1134AgreesInNumberOnly)
{
    SArbre* g = Nom(0, 2, 2);
    SArbre* d = Nom(1, 1, 2, {T(1134)});
    Applique(g, d);
    EXPECT_TRUE(Numeros(d, 1).empty());
    EXPECT_EQ(Accord(d)->nombre, 2);

    SArbre* g2 = Nom(0, 2, 1);
    SArbre* d2 = Nom(1, 1, 2, {T(1134)});
    Applique(g2, d2);
    ASSERT_EQ(Numeros(d2, 1), V{35});
    EXPECT_EQ(Premiere(d2)->maGravite, 2);
    EXPECT_EQ(Accord(d2)->nombre, 1);
    EXPECT_EQ(Accord(d2)->genre, 1);

    SArbre* g3 = Nom(0, 2, 3);
    SArbre* d3 = Nom(1, 1, 2, {T(1134)});
    Applique(g3, d3);
    EXPECT_EQ(Accord(g3)->nombre, 2);
    EXPECT_TRUE(Numeros(d3, 1).empty());
}

// The always-plural nouns (1141) made plural (27); the nouns that stay
// singular beside lexeme 690 (semantic 1711) made singular (27).
TEST_F(Apposition, AlwaysPluralAndSingularBesideItsNoun)
{
    SArbre* g = Nom(0, 1, 1);
    SArbre* d = Nom(1, 1, 1, {T(1141)});
    Applique(g, d);
    ASSERT_EQ(Numeros(d, 1), V{27});
    EXPECT_EQ(Accord(d)->nombre, 2);
    EXPECT_NE(std::string(Premiere(d)->monMessage).find(" est toujours pluriel quand on l’appose à un autre nom."_mr),
              std::string::npos);

    SArbre* g2 = Nom(0, 1, 2, {}, 690);
    SArbre* d2 =
        A({.categorie = 45, .sens = {S(1711)}, .debut = 1, .genre = 1, .nombre = 2, .categorieArbre = 45}, 0, 0, true);
    Applique(g2, d2);
    ASSERT_EQ(Numeros(d2, 1), V{27});
    EXPECT_EQ(Accord(d2)->nombre, 1);
}

// The full agreement (the last case) on a noun pair that allows it (trait
// 2051 on both): a variable apposed noun takes the noun's number and gender
// (27, 14); an agreeing one is left alone; a noun without the traits that
// allow it is not looked at.
TEST_F(Apposition, TheFullAgreement)
{
    SArbre* g = Nom(0, 2, 2, {T(2051)});
    SArbre* d = Nom(1, 1, 1, {T(2051)});
    Applique(g, d);
    EXPECT_EQ(Numeros(d, 1), (V{27, 14}));
    EXPECT_EQ(Accord(d)->nombre, 2);
    EXPECT_EQ(Accord(d)->genre, 2);

    SArbre* g2 = Nom(0, 2, 2, {T(2051)});
    SArbre* d2 = Nom(1, 2, 2, {T(2051)});
    Applique(g2, d2);
    EXPECT_TRUE(Numeros(d2, 1).empty());

    SArbre* g3 = Nom(0, 2, 2);
    SArbre* d3 = Nom(1, 1, 1);
    Applique(g3, d3);
    EXPECT_TRUE(Numeros(d3, 1).empty());
    EXPECT_EQ(Accord(d3)->nombre, 1);
}

// Without the pass flag only «avenir» is looked at; a node that is not a
// noun node (45) is left alone.
TEST_F(Apposition, ThePassFlagAndTheNodeCategory)
{
    SArbre* g = Nom(0, 2, 2, {T(2051)});
    SArbre* d = Nom(1, 1, 1, {T(2051)});
    Applique(g, d, 0);
    EXPECT_TRUE(Numeros(d, 1).empty());
    SArbre* autre = A(
        {.categorie = 45, .traits = {T(2051)}, .debut = 1, .genre = 1, .nombre = 1, .categorieArbre = 407}, 0, 0, true);
    Applique(g, autre);
    EXPECT_TRUE(Numeros(autre, 1).empty());
    // «avenir» after a noun of semantic trait 1862: the note on «à venir».
    SArbre* g2 = A({.categorie = 45, .sens = {S(1862)}, .debut = 0, .nombre = 2, .categorieArbre = 45});
    SArbre* avenir = Nom(1, 1, 1, {}, 109, "avenir");
    Applique(g2, avenir, 0);
    ASSERT_EQ(Numeros(avenir, 1), V{161});
    EXPECT_EQ(Premiere(avenir)->maCategorie, 237);
}

// ---- The time complement ----------------------------------------------------

class ComplementDeTemps : public VocatifsAppositionsRelatives {
protected:
    void Applique(SArbre* g, SArbre* d, uint8_t passe = 1)
    {
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 268);
        VerifieComplementDeTemps(&lien, g, d, passe);
    }
    SArbre* Verbe() { return A({.categorie = kVerbe, .debut = 0, .modes = 1, .forme = "vient"}); }
};

// «à» before a time expression (node category 344): the note on «à chaque
// fois» (486, gravity 1) with «chaque» right before «fois»; the preposition
// to delete (101, gravity 2, list 3) otherwise, also without a determiner;
// neither with «chaque» and a child of function 197.
TEST_F(ComplementDeTemps, ThePrepositionOfATimeExpression)
{
    struct Cas {
        int lexieNom;
        int lexieDeterminant;  // 0: no determiner
        bool fils197;
        int numero;  // 0: nothing
    };
    const Cas cas[] = {{696, 510, false, 486},
                       {696, 307, false, 101},
                       {338, 510, false, 101},
                       {338, 0, false, 101},
                       {696, 510, true, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.lexieNom) + " " + std::to_string(c.lexieDeterminant) + (c.fils197 ? " 197" : ""));
        SArbre* g = Verbe();
        SArbre* d =
            A({.categorie = 45, .lexie = c.lexieNom, .debut = 3, .nombre = 1, .categorieArbre = 344, .forme = "fois"});
        if (c.fils197) Avec(d, A({.categorie = 35, .debut = 4}), 197, 1);
        if (c.lexieDeterminant != 0) {
            SArbre* det = A({.categorie = 53, .lexie = c.lexieDeterminant, .debut = 2, .nombre = 1});
            Avec(d, det, 110, 1);
        }
        SArbre* p = A({.categorie = 4, .debut = 1, .forme = "à"});
        Avec(d, p, 224, 1);
        Applique(g, d);
        if (c.numero == 0) {
            EXPECT_TRUE(Numeros(p, 1).empty());
            EXPECT_TRUE(Numeros(p, 3).empty());
        } else if (c.numero == 486) {
            ASSERT_EQ(Numeros(p, 1), V{486});
            EXPECT_EQ(Premiere(p)->maGravite, 1);
            EXPECT_EQ(Premiere(p)->maCategorie, 540);
            EXPECT_FALSE(p->DonneNoyau()->AIndicateurs(Mot::kIndicateurSuperflu));
        } else {
            ASSERT_EQ(Numeros(p, 3), V{101});
            EXPECT_EQ(Premiere(p, 3)->maGravite, 2);
            EXPECT_TRUE(Numeros(p, 1).empty());
            EXPECT_TRUE(p->DonneNoyau()->AIndicateurs(Mot::kIndicateurSuperflu));
        }
    }
}

// «matin» as a time adverb: familiar (165) in a forced pass, and without it
// only for a native writer at skill level 0.
TEST_F(ComplementDeTemps, TheFamiliarNounUsedAsAnAdverb)
{
    struct Cas {
        uint8_t passe, habilete, nonFrancophone;
        bool signale;
    };
    for (const Cas& c : {Cas{1, 2, 1, true}, Cas{0, 0, 0, true}, Cas{0, 1, 0, false}, Cas{0, 0, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.passe) + std::to_string(c.habilete) + std::to_string(c.nonFrancophone));
        reglages.auteur.habilete = c.habilete;
        reglages.auteur.nonFrancophone = c.nonFrancophone;
        SArbre* g = Verbe();
        SArbre* d = A({.categorie = 45, .lexie = 453, .debut = 1, .nombre = 1, .forme = "matin"});
        Applique(g, d, c.passe);
        EXPECT_EQ(Numeros(d, 1), c.signale ? V{165} : V{});
    }
}

// «des fois»: familiar (165) when «des» is right before «fois» and nothing
// follows it.
TEST_F(ComplementDeTemps, DesFois)
{
    SArbre* g = Verbe();
    SArbre* d = A({.categorie = 45, .lexie = 696, .debut = 2, .nombre = 2, .forme = "fois"});
    Avec(d, A({.categorie = 53, .traits = {T(1064)}, .debut = 1, .nombre = 2, .forme = "des"}), 110, 1);
    Applique(g, d);
    ASSERT_EQ(Numeros(d, 1), V{165});
    EXPECT_STREQ(Premiere(d)->monMessage, "\vGDes fois\vg est familier pour \vGparfois\vg ou \vGquelquefois\vg."_mr);
}

// ---- The province of an address and the presentative of a heading ----------

class ProvinceEtEnTete : public VocatifsAppositionsRelatives {
protected:
    void Province(SArbre* g, SArbre* d)
    {
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 292);
        VerifieNomDeProvince(&lien, g, d, 1);
    }
    void Presentatif(SArbre* g, SArbre* d)
    {
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 231);
        VerifiePresentatifEnTete(&lien, g, d, 1);
    }
};

TEST_F(ProvinceEtEnTete, TheProvinceOfAnAddress)
{
    struct Cas {
        uint16_t trait;  // 346 a symbol, 337 an abbreviation, 0 the long form
        bool parentheses;
        V numeros;
        int categorie383;
    };
    const Cas cas[] = {
        {0, false, {364}, 0},          // asked for its parentheses
        {0, true, {}, 0},              // already between them
        {346, false, {383}, 707},      // a symbol: its long form
        {346, true, {383, 364}, 707},  // a symbol between parentheses: take them away
        {337, true, {383}, 710},       // an abbreviation
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.trait) + (c.parentheses ? " ()" : ""));
        SArbre* g = A({.categorie = 68, .debut = 0, .forme = "Montréal"});
        std::vector<TraitLexie> traits;
        if (c.trait != 0) traits.push_back(T(c.trait));
        SArbre* d = A({.categorie = 68, .traits = traits, .debut = 2, .forme = "QC"});
        if (c.parentheses) Avec(d, A({.categorie = 176, .debut = 1, .forme = "("}), 203, 1);
        Province(g, d);
        EXPECT_EQ(Numeros(d, 1), c.numeros);
        if (c.categorie383 == 0) continue;
        const typDetection* det = Premiere(d);
        ASSERT_NE(det, nullptr);
        EXPECT_EQ(det->maCategorie, c.categorie383);
        EXPECT_EQ(det->maGravite, 1);
        const std::string texte = det->monMessage;
        const std::string fin = c.trait == 346 ? "son symbole." : "sa forme abrégée."_mr;
        EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
    }
    // An abbreviated town.
    SArbre* g = A({.categorie = 68, .traits = {T(338)}, .debut = 0, .forme = "Mtl"});
    SArbre* d = A({.categorie = 68, .debut = 2, .forme = "Québec"});
    Avec(d, A({.categorie = 176, .debut = 1, .forme = "("}), 203, 1);
    Province(g, d);
    EXPECT_EQ(Numeros(g, 1), V{383});
    EXPECT_EQ(Premiere(g)->maCategorie, 710);
}

// «Sujet» as the first word with only its punctuation: «Objet» (372); not
// the first word, or with another child: nothing.
TEST_F(ProvinceEtEnTete, SujetOpeningAHeading)
{
    struct Cas {
        int debut;
        bool autreFils;
        bool signale;
    };
    for (const Cas& c : {Cas{0, false, true}, Cas{3, false, false}, Cas{0, true, false}}) {
        SCOPED_TRACE(std::to_string(c.debut) + (c.autreFils ? " other child" : ""));
        SArbre* g = A({.categorie = 45, .debut = c.debut + 2, .forme = "réunion"});
        SArbre* d = A({.categorie = 45, .lexie = 1094, .debut = c.debut, .forme = "Sujet"});
        Avec(d, A({.categorie = 82, .debut = c.debut + 1, .forme = ":"}), 125, 2);
        if (c.autreFils) Avec(d, A({.categorie = 51, .debut = c.debut + 1}), 137, 2);
        Presentatif(g, d);
        if (!c.signale) {
            EXPECT_TRUE(Numeros(d, 1).empty());
            continue;
        }
        ASSERT_EQ(Numeros(d, 1), V{372});
        EXPECT_EQ(Premiere(d)->monType, 4);
        EXPECT_EQ(Premiere(d)->maCategorie, 683);
        EXPECT_EQ(Premiere(d)->mesIndicateurs, 1);
    }
}

// A presentative (49) followed by punctuation: the punctuation deleted
// (373, list 2, flags 16).
TEST_F(ProvinceEtEnTete, NoPunctuationAfterAPresentative)
{
    SArbre* g = A({.categorie = 45, .debut = 2, .forme = "réunion"});
    SArbre* d = A({.categorie = 49, .debut = 0, .forme = "Voici"});
    SArbre* o = A({.categorie = 82, .debut = 1, .forme = ":"});
    Avec(d, o, 125, 2);
    Presentatif(g, d);
    ASSERT_EQ(Numeros(o, 2), V{373});
    EXPECT_EQ(Premiere(o, 2)->mesIndicateurs, 16);
    EXPECT_EQ(Premiere(o, 2)->monType, 63);
    EXPECT_TRUE(o->DonneNoyau()->AIndicateurs(Mot::kIndicateurASupprimer));
}

// ---- Relative clauses -------------------------------------------------------

class Relatives : public VocatifsAppositionsRelatives {
protected:
    void Virgules(SArbre* g, SArbre* d)
    {
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 248);
        VerifieVirgulesRelative(&lien, g, d, 1);
    }
    void Relative(SArbre* g, SArbre* d)
    {
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 248);
        VerifieRelative(&lien, g, d, 1);
    }
};

// A relative on a proper noun without determiner: both commas (reason 20,
// gravity 2) at setting 2, none below; with a determiner and no trait 1811
// only the remark (342, gravity 0).
TEST_F(Relatives, TheCommasOfAnExplanatoryRelative)
{
    for (const uint8_t alerte : {uint8_t{1}, uint8_t{2}}) {
        virgules.appels.clear();
        reglages.ponctuation.alerterVirgulesManquantes = alerte;
        SArbre* g = A({.categorie = 68, .debut = 0, .forme = "Pierre"});
        SArbre* d = A({.categorie = kVerbe, .debut = 2, .categorieArbre = 481, .forme = "travaille"});
        Virgules(g, d);
        if (alerte < 2) {
            EXPECT_TRUE(virgules.appels.empty());
            continue;
        }
        ASSERT_EQ(virgules.appels.size(), 1u);
        EXPECT_EQ(virgules.appels[0].noeud, d);
        EXPECT_EQ(virgules.appels[0].raison, 20);
        EXPECT_EQ(virgules.appels[0].categorie, 593);
        EXPECT_EQ(virgules.appels[0].gravite, 2);
        EXPECT_TRUE(virgules.appels[0].avant);
        EXPECT_TRUE(virgules.appels[0].apres);
    }
    virgules.appels.clear();
    SArbre* g = A({.categorie = 68, .debut = 1, .forme = "Pierre"});
    Avec(g, A({.categorie = 53, .debut = 0, .forme = "le"}), 110, 1);
    SArbre* d = A({.categorie = kVerbe, .debut = 3, .categorieArbre = 481, .forme = "travaille"});
    Virgules(g, d);
    EXPECT_TRUE(virgules.appels.empty());
    ASSERT_EQ(Numeros(d, 1), V{342});
    EXPECT_EQ(Premiere(d)->maGravite, 0);
    EXPECT_EQ(Premiere(d)->maCategorie, 593);
    // A common noun under a plain determiner: nothing.
    SArbre* g2 = A({.categorie = 45, .debut = 1, .forme = "femme"});
    Avec(g2, A({.categorie = 53, .debut = 0, .forme = "la"}), 110, 1);
    SArbre* d2 = A({.categorie = kVerbe, .debut = 3, .categorieArbre = 481, .forme = "travaille"});
    Virgules(g2, d2);
    EXPECT_TRUE(virgules.appels.empty());
    EXPECT_TRUE(Numeros(d2, 1).empty());
}

// «quoi» after a preposition in a relative on a noun (487): «lequel» (100)
// when it is no level 1-4 reading; a relative without «quoi» or «qui»: the
// remark on the formal style.
TEST_F(Relatives, QuoiAfterAPreposition)
{
    SArbre* g = A({.categorie = 45, .debut = 0, .forme = "outil"});
    SArbre* d = A({.categorie = kVerbe, .debut = 3, .categorieArbre = 487, .forme = "travaille"});
    SArbre* q = A({.categorie = 145, .debut = 2, .forme = "quoi"});
    Avec(d, q, 52, 1);
    Relative(g, d);
    ASSERT_EQ(Numeros(q, 1), V{100});
    EXPECT_EQ(Premiere(q)->maCategorie, 502);
    EXPECT_EQ(Premiere(q)->maGravite, 2);
    EXPECT_STREQ(Premiere(q)->monMessage,
                 "Ici, il faut utiliser \vGlequel\vg plutôt que \vGquoi\vg, et l’accorder "
                 "avec le nom qu’il représente."_mr);

    SArbre* d2 = A({.categorie = kVerbe, .debut = 3, .categorieArbre = 487, .forme = "travaille"});
    Relative(g, d2);
    ASSERT_EQ(Numeros(d2, 1), V{100});
    EXPECT_NE(std::string(Premiere(d2)->monMessage).find("relève d’un style soutenu"_mr), std::string::npos);

    // After a pronoun of category 131: nothing.
    SArbre* pronom = A({.categorie = 131, .debut = 0, .forme = "rien"});
    SArbre* d3 = A({.categorie = kVerbe, .debut = 3, .categorieArbre = 487, .forme = "travaille"});
    Relative(pronom, d3);
    EXPECT_TRUE(Numeros(d3, 1).empty());
}

// «de quoi» in a relative (488): «dont» (100, category 506) on «quoi»,
// nothing before an infinitive; «qui» with a preposition on a noun that
// names no person (486): the remark (77, extra 10).
TEST_F(Relatives, DeQuoiAndQuiWithAPreposition)
{
    SArbre* g = A({.categorie = 45, .debut = 0, .forme = "livre"});
    SArbre* d = A({.categorie = kVerbe, .debut = 3, .modes = 1, .categorieArbre = 488, .forme = "parle"});
    SArbre* q = A({.categorie = 145, .debut = 2, .forme = "quoi"});
    Avec(d, q, 52, 1);
    Relative(g, d);
    ASSERT_EQ(Numeros(q, 1), V{100});
    EXPECT_EQ(Premiere(q)->maCategorie, 506);

    SArbre* infinitif = A({.categorie = kVerbe, .debut = 3, .modes = 16, .categorieArbre = 488, .forme = "parler"});
    Relative(g, infinitif);
    EXPECT_TRUE(Numeros(infinitif, 1).empty());

    SArbre* d2 = A({.categorie = kVerbe, .debut = 3, .categorieArbre = 486, .forme = "parle"});
    Relative(g, d2);
    ASSERT_EQ(Numeros(d2, 1), V{77});
    EXPECT_EQ(Premiere(d2)->monOctetRegle, 10);
    SArbre* personne = A({.categorie = 45, .sens = {S(1645)}, .debut = 0, .forme = "ami"});
    SArbre* d3 = A({.categorie = kVerbe, .debut = 3, .categorieArbre = 486, .forme = "parle"});
    Relative(personne, d3);
    EXPECT_TRUE(Numeros(d3, 1).empty());
}

// The faulty «que»: without a preposition, with one (its name), and the
// relative pronoun by the antecedent, «quoi» for trait 1432 whatever its
// gender.
TEST_F(Relatives, TheFaultyQue)
{
    const std::string exemple =
        " Exemple: on ne dit pas «La femme QUE je travaille AVEC», mais plutôt «la femme "
        "AVEC LAQUELLE je travaille»."_mr;
    {
        SArbre* g = A({.categorie = kVerbe, .debut = 2, .forme = "travaille"});
        SArbre* d = A({.categorie = 170, .debut = 0, .forme = "que"});
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 243);
        VerifieQueRelatifFautif(&lien, g, d, 1);
        ASSERT_EQ(Numeros(d, 1), V{164});
        EXPECT_EQ(Premiere(d)->monType, 26);
        EXPECT_EQ(Premiere(d)->maCategorie, 502);
        EXPECT_EQ(std::string(Premiere(d)->monMessage),
                  "Remplacez \vGque\vg par une préposition suivie d’un pronom relatif."_mr + exemple);
    }
    struct Cas {
        uint16_t trait;
        uint16_t genre, nombre;
        const char* pronom;
    };
    for (const Cas& c : {Cas{1432, 2, 1, "quoi"}, Cas{0, 2, 1, "laquelle"}, Cas{0, 2, 2, "lesquelles"},
                         Cas{0, 1, 1, "lequel"}, Cas{0, 1, 3, "lesquels"}}) {
        SCOPED_TRACE(c.pronom);
        std::vector<TraitLexie> traits;
        if (c.trait != 0) traits.push_back(T(c.trait));
        SArbre* nom =
            A({.categorie = 45, .traits = traits, .debut = 1, .genre = c.genre, .nombre = c.nombre, .forme = "femme"});
        SArbre* g = A({.categorie = kVerbe, .debut = 4, .forme = "travaille"});
        SArbre* p = A({.categorie = 4, .debut = 5, .categorieArbre = 4, .forme = "avec"});
        Avec(g, p, 61, 2);
        SArbre* d = A({.categorie = 126, .debut = 2, .forme = "que"});
        d->MetsReferent(nom);
        const typCadreNoeud racine = Cadre(nullptr, nom, 0);
        const typCadreNoeud relative = Cadre(&racine, g, 248);
        const typCadreNoeud lien = Cadre(&relative, d, 243);
        VerifieQueRelatifFautif(&lien, g, d, 1);
        ASSERT_EQ(Numeros(d, 1), V{164});
        const std::string texte = Premiere(d)->monMessage;
        const std::string debut = "Cette construction avec "_mr;
        EXPECT_EQ(texte.substr(0, debut.size()), debut);
        EXPECT_NE(texte.find(" après le verbe est une erreur fréquente en langue orale. Remplacez le pronom "
                             "\vGque\vg par la préposition "_mr),
                  std::string::npos);
        EXPECT_NE(texte.find(std::string(" suivie du pronom relatif \vG") + c.pronom + "\vg." + exemple),
                  std::string::npos);
    }
}

}  // namespace
