// The rules of register and usage: a repeated or redundant expression, the
// formal concessives, «pourquoi pas» without «ne», «si» with a verb, and
// the uses of a direct object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

// A fixture word with one other reading over its span.
class MotAutreLecture : public MotAccordEssai {
public:
    Mot* ChercheAutreLecture(bool (*predicat)(Mot*, void*), void* argument) const override
    {
        return autre != nullptr && predicat(autre, argument) ? autre : nullptr;
    }
    Mot* autre = nullptr;
};

class StyleEtUsage : public PremierParcoursEssai {
protected:
};

// The earlier expression (function 232) in G, in its determiner or in its
// child 234; none, nothing; «tout» (990) repeated, else redundant.
TEST_F(StyleEtUsage, TheRepeatedExpression)
{
    struct Cas {
        const char* quoi;
        int ou;  // 0 none, 1 G, 2 its determiner, 3 its child 234
        int lexie;
        int numero;
        int gravite;
        int categorie;
    } cas[] = {
        {"none", 0, 0, 0, 0, 0},
        {"in G", 1, 0, 75, 1, 298},
        {"in the determiner", 2, 0, 75, 1, 298},
        {"in child 234", 3, 0, 75, 1, 298},
        {"«tout» repeated", 1, 990, 75, 2, 670},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* g = A({.categorie = 45, .debut = 3});
        SArbre* d = A({.categorie = 45, .debut = 5});
        SArbre* p = A({.categorie = 45, .lexie = c.lexie, .debut = 0});
        if (c.ou == 1) Avec(g, p, 232);
        if (c.ou == 2) Avec(g, Avec(A({.categorie = 53, .debut = 2}), p, 232), 110);
        if (c.ou == 3) Avec(g, Avec(A({.categorie = 51, .debut = 2}), p, 232), 234);
        VerifieExpressionRepetee(nullptr, g, d, 0);
        if (c.numero == 0) {
            EXPECT_TRUE(Numeros(d).empty());
            continue;
        }
        ASSERT_EQ(Numeros(d), V{c.numero});
        EXPECT_EQ(Premiere(d)->maGravite, c.gravite);
        EXPECT_EQ(Premiere(d)->maCategorie, c.categorie);
    }
    SArbre* g = A({.categorie = 45, .debut = 3});
    SArbre* d = A({.categorie = 45, .debut = 5});
    Avec(g, A({.categorie = 45, .debut = 0}), 232);
    VerifieExpressionRepetee(nullptr, g, d, 0);
    EXPECT_EQ(Texte(d),
              "L’expression \x07\x05 semble redondante avec \x07\x0c, plus à gauche. Reformulez au besoin."_mr);
}

// «pour» before an adjective, an adverb of category 31 before an adverb or
// a noun: 172 on that word (category 144 for an adverb 31, else 645); a
// noun determined by lexeme 307: 172 on the determiner (510).
TEST_F(StyleEtUsage, TheFormalConcessive)
{
    SArbre* adjectif = A({.categorie = 51, .debut = 2});
    SArbre* pour = A({.categorie = 43, .lexie = 284, .debut = 0});
    Avec(adjectif, pour, 223);
    VerifieConcessiveSoutenue(nullptr, adjectif, F(), 0);
    ASSERT_EQ(Numeros(pour), V{172});
    EXPECT_EQ(Premiere(pour)->maCategorie, 645);
    EXPECT_EQ(Premiere(pour)->maGravite, 1);
    EXPECT_EQ(Texte(pour),
              "\x07\x01, dans cette construction, relève d’un style soutenu. Dans la langue courante, on utilisera "
              "plutôt \vGsi\vg ou \vGaussi\vg."_mr);

    SArbre* nom = A({.categorie = 45, .debut = 2});
    SArbre* adverbe = A({.categorie = 31, .debut = 0});
    Avec(nom, adverbe, 21);
    VerifieConcessiveSoutenue(nullptr, nom, F(), 0);
    ASSERT_EQ(Numeros(adverbe), V{172});
    EXPECT_EQ(Premiere(adverbe)->maCategorie, 144);

    SArbre* determine = A({.categorie = 45, .debut = 2});
    SArbre* quelque = A({.categorie = 53, .lexie = 307, .debut = 1});
    Avec(determine, quelque, 110);
    VerifieConcessiveSoutenue(nullptr, determine, F(), 0);
    ASSERT_EQ(Numeros(quelque), V{172});
    EXPECT_EQ(Premiere(quelque)->maCategorie, 510);

    // An adverb child 23 of category 35 under a noun: nothing.
    SArbre* autre = A({.categorie = 45, .debut = 2});
    SArbre* a35 = A({.categorie = 35, .debut = 0});
    Avec(autre, a35, 23);
    VerifieConcessiveSoutenue(nullptr, autre, F(), 0);
    EXPECT_TRUE(Numeros(a35).empty());
}

// «pourquoi pas» with an infinitive and no «ne»: 87; nothing when the
// writer tolerates the missing «ne», with a «ne» (187) or a finite verb.
TEST_F(StyleEtUsage, WhyNotWithoutNe)
{
    struct Cas {
        const char* quoi;
        bool tolere;
        uint16_t modes;
        bool ne;
        bool signale;
    } cas[] = {
        {"infinitive", false, 16, false, true},
        {"tolerated", true, 16, false, false},
        {"with «ne»", false, 16, true, false},
        {"indicative", false, 1, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.tolerances.tolereNeManquant = c.tolere ? 1 : 0;
        SArbre* g = A({.categorie = 151, .debut = 2, .modes = c.modes});
        if (c.ne) Avec(g, A({.categorie = 35, .debut = 1}), 187);
        SArbre* d = A({.categorie = 35, .lexie = 977, .debut = 1});
        VerifiePourquoiPas(nullptr, g, d, 0);
        EXPECT_EQ(Numeros(d), c.signale ? V{87} : V{});
    }
}

// «si» with a verb: 172 (645); not when G may be read as an adjective of
// degree and is marked 0x2; such a reading without the mark still raises.
TEST_F(StyleEtUsage, SiWithAVerb)
{
    struct Cas {
        const char* quoi;
        bool lecture;
        uint64_t marques;
        bool signale;
    } cas[] = {
        {"plain verb", false, 0, true},
        {"adjective reading, marked", true, 0x2, false},
        {"adjective reading, not marked", true, 0, true},
        {"mark alone", false, 0x2, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* g = N<MotAutreLecture>({.categorie = 208, .debut = 2, .marques = c.marques});
        if (c.lecture)
            static_cast<MotAutreLecture*>(g->DonneNoyau())->autre =
                N({.categorie = 51, .traits = {T(983)}, .debut = 2})->DonneNoyau();
        SArbre* d = A({.categorie = 35, .lexie = 326, .debut = 1});
        VerifieSiAvecVerbe(nullptr, g, d, 0);
        ASSERT_EQ(Numeros(d), c.signale ? V{172} : V{});
        if (!c.signale) continue;
        EXPECT_EQ(Premiere(d)->maCategorie, 645);
        EXPECT_EQ(Texte(d),
                  "L’emploi de \x07\x01 avec un verbe relève d’un style soutenu. Dans la langue courante, on "
                  "utilisera plutôt \vGtellement\vg ou \vGtant\vg."_mr);
    }
    SArbre* autre = A({.categorie = 35, .lexie = 327, .debut = 1});
    VerifieSiAvecVerbe(nullptr, A({.categorie = 151, .debut = 2}), autre, 0);
    EXPECT_TRUE(Numeros(autre).empty());
}

// The direct object: the archaic relative (142), the familiar pronoun
// (144) before an infinitive, the demonstrative of «faire» (117).
TEST_F(StyleEtUsage, TheDirectObjectPronouns)
{
    SArbre* g = A({.categorie = 151, .debut = 3, .modes = 1});
    SArbre* quoi = A({.categorie = 136, .debut = 1, .categorieArbre = 142});
    VerifieComplementDirect(nullptr, g, quoi, 0);
    EXPECT_EQ(Numeros(quoi), V{180});

    SArbre* infinitif = A({.categorie = 151, .debut = 3, .modes = 16});
    SArbre* ca = A({.categorie = 121, .debut = 1, .categorieArbre = 144});
    VerifieComplementDirect(nullptr, infinitif, ca, 0);
    EXPECT_EQ(Numeros(ca), V{167});
    SArbre* apres = A({.categorie = 121, .debut = 5, .categorieArbre = 144});
    VerifieComplementDirect(nullptr, infinitif, apres, 0);
    EXPECT_TRUE(Numeros(apres).empty());

    SArbre* faire = A({.categorie = 151, .lexie = 189, .debut = 2, .modes = 16});
    SArbre* soi = A({.categorie = 121, .lexie = 117, .debut = 1, .categorieArbre = 121});
    VerifieComplementDirect(nullptr, faire, soi, 0);
    EXPECT_EQ(Numeros(soi), V{123});
    SArbre* loin = A({.categorie = 121, .lexie = 117, .debut = 0, .categorieArbre = 121});
    VerifieComplementDirect(nullptr, faire, loin, 0);
    EXPECT_TRUE(Numeros(loin).empty());
}

// A language name (semantic trait 1668) without a determiner under
// «parler» (920): made singular when plural (35), a singular one left
// alone; under another verb nothing.
TEST_F(StyleEtUsage, TheLanguageNameIsSingular)
{
    const SememeLexie langue{0, 1668, 0, 255, 0, 0};
    struct Cas {
        const char* quoi;
        int verbe;
        uint16_t nombre;
        int numero;
        int nombreApres;
    } cas[] = {
        {"plural under «parler»", 920, 2, 35, 1},
        {"singular under «parler»", 920, 1, 0, 0},
        {"plural under another verb", 921, 2, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* g = A({.categorie = 151, .lexie = c.verbe, .debut = 1, .modes = 1});
        SArbre* d = A({.categorie = 45, .sens = {langue}, .debut = 2, .genre = 1, .nombre = c.nombre}, 0, 0, true);
        const typCadreNoeud racine{nullptr, g, 0, 0};
        const typCadreNoeud lien{&racine, d, 74, 0};
        VerifieComplementDirect(&lien, g, d, 0);
        EXPECT_EQ(Numeros(d), c.numero != 0 ? V{c.numero} : V{});
        EXPECT_EQ(Accord(d)->nombreAccord, c.nombreApres);
    }
}

// «certains» or «quelques-uns» as a bare object: 494, «gauche» of the verb,
// «droite» of an imperative; nothing with «en» (a pronoun 146 under the
// verb), with a complement 108 or for a skilled writer.
TEST_F(StyleEtUsage, TheMissingEn)
{
    struct Cas {
        const char* quoi;
        uint16_t modes;
        int lexie;
        uint16_t nombre;
        bool en;
        uint8_t habilete;
        const char* attendu;
    } cas[] = {
        {"indicative", 1, 121, 2, false, 0, "gauche"},      {"imperative", 8, 121, 2, false, 0, "droite"},
        {"«quelques-uns»", 1, 1018, 2, false, 0, "gauche"}, {"«quelques-un» singular", 1, 1018, 1, false, 0, nullptr},
        {"with «en»", 1, 121, 2, true, 0, nullptr},         {"skilled writer", 1, 121, 2, false, 2, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.auteur.habilete = c.habilete;
        SArbre* g = A({.categorie = 151, .debut = 1, .modes = c.modes});
        if (c.en) Avec(g, A({.categorie = 146, .debut = 0}), 77);
        SArbre* d = A({.categorie = 129, .lexie = c.lexie, .debut = 2, .genre = 1, .nombre = c.nombre});
        VerifieComplementDirect(nullptr, g, d, 0);
        if (c.attendu == nullptr) {
            EXPECT_TRUE(Numeros(d).empty());
            continue;
        }
        ASSERT_EQ(Numeros(d), V{494});
        const std::string cote = std::string(" à "_mr) + c.attendu + " de ";
        EXPECT_NE(Texte(d).find(cote), std::string::npos) << Texte(d);
    }
    reglages.auteur.habilete = 0;
    SArbre* g = A({.categorie = 151, .debut = 1, .modes = 1});
    SArbre* d = A({.categorie = 129, .lexie = 121, .debut = 2, .genre = 2, .nombre = 2});
    VerifieComplementDirect(nullptr, g, d, 0);
    EXPECT_NE(Texte(d).find("(ex.: «j’en veux certaines», et non: *«je veux certaines»)"_mr), std::string::npos)
        << Texte(d);
}

}  // namespace
