// The words that take up the subject of their verb, on fixture trees: a
// word after the verb and the Quebec interrogative particle, «tout» and
// «tous», «l’un … l’autre» and the numerals, and «nous» or «moi et …»
// taking up «on».

#include "engine/rules/ReprisesDuSujet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/ReprisesEssai.h"

namespace {

using V = std::vector<int>;

class ReprisesDuSujet : public ReprisesEssai {
protected:
    // A word whose agreement values are its masks.
    SArbre* Repris(uint16_t categorie, int debut, uint16_t genre, uint16_t nombre, int lexie = 0, bool variable = true,
                   uint16_t categorieArbre = 0)
    {
        SArbre* n = Mot(categorie, debut, genre, nombre, lexie, variable, categorieArbre);
        Accord(n)->genreAccord = static_cast<uint8_t>(genre);
        Accord(n)->nombreAccord = static_cast<uint8_t>(nombre);
        return n;
    }
    // The verb at the root with its subject, and the frames of the verb and
    // of the dependant under the function given.
    struct Liens {
        typCadreNoeud verbe;
        typCadreNoeud dependant;
    };
    Liens Sous(SArbre* verbe, SArbre* dependant, uint16_t fonction)
    {
        Liens l{{nullptr, verbe, 0, 0}, {nullptr, dependant, fonction, 0}};
        return l;
    }
    SArbre* Verbe(SArbre* sujet, uint16_t modes = 1)
    {
        SArbre* v = N({.categorie = 151, .debut = 1, .modes = modes});
        if (sujet != nullptr) Avec(v, sujet, 270, 1);
        return v;
    }
};

// A word after the verb agrees with the subject at level 1; a subject of
// node category 276 under a forced pass stops the rule before the Quebec
// messages; those need the region 3 and the particle «tu».
TEST_F(ReprisesDuSujet, AWordAfterTheVerbAndTheQuebecParticle)
{
    {
        SArbre* s = Repris(45, 0, 2, 2, 0, false);
        SArbre* v = Verbe(s);
        SArbre* d = Repris(112, 2, 1, 1);
        VerifieRepriseSujet(nullptr, v, d, 1);
        ASSERT_EQ(Numeros(d), V{70});
        EXPECT_EQ(Premiere(d)->maCategorie, 405);
        EXPECT_EQ(Texte(d), "\x07\x0C reprend le sujet \x07\x06 et s’accorde donc avec ce mot."_mr);
    }
    struct Cas {
        const char* quoi;
        uint8_t region;
        uint16_t categorieSujet;
        int lexieSujet;
        V surD;
        V surSujetListe3;
    } cas[] = {
        {"region 3", 3, 0, 0, V{270}, V{}},
        {"another region", 1, 0, 0, V{}, V{}},
        {"«tu» repeated", 3, 0, 79, V{}, V{270}},
        {"a subject 276 under a forced pass", 3, 276, 0, V{}, V{}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.auteur.region = c.region;
        SArbre* s = Repris(109, 0, 1, 1, c.lexieSujet, false, c.categorieSujet);
        SArbre* v = Verbe(s);
        SArbre* tu = Repris(109, 2, 1, 1, 79, false);
        Liens l = Sous(v, tu, 258);
        l.dependant.monPrecedent = &l.verbe;
        VerifieRepriseSujet(&l.dependant, v, tu, 1);
        EXPECT_EQ(Numeros(tu), c.surD);
        if (!c.surD.empty()) {
            EXPECT_EQ(Premiere(tu)->monType, 67);
            EXPECT_EQ(Premiere(tu)->maCategorie, 528);
        }
        const auto liste3 = detections_essai::Detections(s->DonneNoyau(), 3);
        EXPECT_EQ(liste3.size(), c.surSujetListe3.size());
        if (!liste3.empty()) {
            EXPECT_EQ(liste3[0].first, 270);
            EXPECT_EQ(liste3[0].second,
                      "La répétition de \x07\x01, fréquente à l’oral au Québec, n’est pas admise à l’écrit. Seul le "
                      "sujet \x07\x01 inversé doit être conservé dans cette interrogative directe."_mr);
        }
    }
}

// «tout» with a complement stays invariable (71); «tous et toutes» asks a
// masculine plural subject (31); a word taking up the subject agrees with
// it (70 naming the subject).
TEST_F(ReprisesDuSujet, ToutAndTousTakingUpTheSubject)
{
    {
        SArbre* s = Repris(45, 0, 2, 2, 0, false);
        SArbre* v = Verbe(s);
        SArbre* tout = Repris(63, 2, 2, 2, 0, true, 523);
        SArbre* p = Repris(45, 3, 2, 2, 0, false);
        Avec(tout, p, 91, 2);
        Liens l = Sous(v, tout, 285);
        l.dependant.monPrecedent = &l.verbe;
        VerifieRepriseTout(&l.dependant, v, tout, 0);
        ASSERT_EQ(Numeros(tout), V{71});
        EXPECT_EQ(Accord(tout)->genre, 1);
        EXPECT_EQ(Accord(tout)->nombre, 1);
        EXPECT_EQ(Texte(tout),
                  "\x07\x01 reste invariable et s’écrit toujours \vGtout\vg dans cette expression avec \x07\x06."_mr);
    }
    {
        SArbre* s = Repris(45, 0, 1, 1, 0, false);
        SArbre* v = Verbe(s);
        SArbre* tous = Repris(63, 2, 1, 2);
        SArbre* toutes = Repris(63, 4, 2, 2);
        SArbre* et = noeuds_essai::CoordinationConstruite(tas, tous, F(157, 3), toutes);
        et->MetsCategorie(133);
        Liens l = Sous(v, et, 285);
        l.dependant.monPrecedent = &l.verbe;
        VerifieRepriseTout(&l.dependant, v, et, 0);
        ASSERT_EQ(Numeros(s), V{31});
        EXPECT_EQ(Premiere(s)->maGravite, 1);
    }
    {
        SArbre* s = Repris(45, 0, 2, 2, 0, false);
        SArbre* v = Verbe(s);
        SArbre* tous = Repris(63, 2, 1, 1);
        Liens l = Sous(v, tous, 285);
        l.dependant.monPrecedent = &l.verbe;
        VerifieRepriseTout(&l.dependant, v, tous, 0);
        ASSERT_EQ(Numeros(tous), V{70});
        EXPECT_EQ(Texte(tous), "\x07\x01 reprend le sujet, \x07\x11, et s’accorde donc avec ce mot."_mr);
        EXPECT_EQ(Accord(tous)->nombreAccord, 2);
    }
}

// «l’un … l’autre»: a plural «un» and its repetition each made singular and
// told (27); the repetition missing, only «un»; a singular subject taken up
// by a plural word told on the subject (31, extra 10).
TEST_F(ReprisesDuSujet, LUnLAutreAndASingularSubject)
{
    for (const bool repetition : {true, false}) {
        SCOPED_TRACE(repetition ? "with its repetition" : "alone");
        SArbre* s = Repris(45, 0, 1, 2, 0, false);
        SArbre* v = Verbe(s);
        SArbre* un = Repris(69, 2, 1, 2, 1137);
        SArbre* autre = Repris(69, 4, 1, 2, 1137);
        if (repetition) Avec(un, autre, 91, 2);
        Liens l = Sous(v, un, 283);
        l.dependant.monPrecedent = &l.verbe;
        VerifieRepriseInsistance(&l.dependant, v, un, 1);
        EXPECT_EQ(Numeros(un), V{27});
        EXPECT_EQ(Accord(un)->nombre, 1);
        EXPECT_EQ(Numeros(autre), repetition ? V{27} : V{});
        EXPECT_EQ(Accord(autre)->nombre, repetition ? 1 : 2);
    }
    {
        // A clause as subject stands for no gender: «un» keeps its own and
        // nothing is told of it.
        SArbre* s = N({.categorie = 151, .debut = 0, .modes = 1});
        SArbre* v = Verbe(s);
        SArbre* un = Repris(69, 2, 1, 1, 1137);
        Liens l = Sous(v, un, 283);
        l.dependant.monPrecedent = &l.verbe;
        VerifieRepriseInsistance(&l.dependant, v, un, 1);
        EXPECT_TRUE(Numeros(un).empty());
        EXPECT_EQ(Accord(un)->genre, 1);
    }
    {
        SArbre* s = Repris(45, 0, 2, 1, 0, false);
        SArbre* v = Verbe(s);
        SArbre* eux = Repris(109, 2, 3, 2);
        Liens l = Sous(v, eux, 283);
        l.dependant.monPrecedent = &l.verbe;
        VerifieRepriseInsistance(&l.dependant, v, eux, 1);
        EXPECT_EQ(Accord(eux)->genre, 2);
        ASSERT_EQ(Numeros(s), V{31});
        EXPECT_EQ(Premiere(s)->maGravite, 2);
        EXPECT_EQ(Premiere(s)->monOctetRegle, 10);
        EXPECT_EQ(Texte(s),
                  "\x07\x06, qui est toujours au singulier, ne devrait pas être repris par \x07\x05; reformulez."_mr);
    }
}

// «tous trois» taking up the subject: «tous» made plural and of the
// subject's gender (70), the above-five detection with gravity 2 and the
// style detection on the numeral.
TEST_F(ReprisesDuSujet, ANumeralTakingUpTheSubject)
{
    SArbre* s = Repris(45, 0, 2, 2, 0, false);
    SArbre* v = Verbe(s);
    SArbre* six = Repris(69, 3, 3, 2);
    Accord(six)->valeur = 6;
    SArbre* tous = Repris(63, 2, 1, 1);
    Avec(six, tous, 289, 1);
    Liens l = Sous(v, six, 283);
    l.dependant.monPrecedent = &l.verbe;
    VerifieRepriseNumerale(&l.dependant, v, six);
    ASSERT_EQ(Numeros(tous), V{70});
    EXPECT_EQ(Accord(tous)->genre, 2);
    EXPECT_EQ(Accord(tous)->nombre, 2);
    EXPECT_EQ(Premiere(tous)->maCategorie, 494);
    ASSERT_EQ(Numeros(six), (V{486, 172}));
    EXPECT_EQ(Premiere(six)->maGravite, 2);
    EXPECT_EQ(Accord(six)->genre, 2);
}

// «on» taken up: by «nous», the familiar use (166, gravity 1), nothing
// settled; subject lexeme 250 with lexeme 882 raises nothing; another word
// agrees with the subject (70).
TEST_F(ReprisesDuSujet, OnTakenUp)
{
    struct Cas {
        const char* quoi;
        int lexieSujet;
        int lexieD;
        V attendus;
    } cas[] = {
        {"«on» by «nous»", 252, 882, V{166}},
        {"250 by 882", 250, 882, V{}},
        {"another word", 252, 0, V{70}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* s = Repris(109, 0, 1, 1, c.lexieSujet, false);
        SArbre* v = Verbe(s);
        SArbre* d = Repris(109, 2, 2, 2, c.lexieD);
        Liens l = Sous(v, d, 34);
        l.dependant.monPrecedent = &l.verbe;
        VerifieRepriseSujetOn(&l.dependant, v, d, 1);
        EXPECT_EQ(Numeros(d), c.attendus);
        if (c.lexieD != 0) {
            EXPECT_EQ(Accord(d)->nombre, 2);
            EXPECT_EQ(Accord(d)->genre, 2);
        }
        if (c.attendus == V{166}) {
            EXPECT_EQ(Premiere(d)->maGravite, 1);
            EXPECT_EQ(Premiere(d)->monType, 4);
        }
    }
}

}  // namespace
