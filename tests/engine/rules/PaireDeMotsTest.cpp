// The word-pair pass on fixture words: the agreement of the adverb «tout»,
// the elided form left at the end of a sentence, the comma required before
// a conjunction, the sign «#» before a number, and the hiatus of «on».

#include "engine/rules/PaireDeMots.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/rules/LienFinalEssai.h"

namespace {

// A designated word of a message: byte 7 and the form code.
std::string Designe(uint8_t code)
{
    return std::string(1, '\x07') + static_cast<char>(code);
}

class PaireDeMots : public LienFinalEssai {
protected:
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
    // «tout» (category 42, masculine singular) under the adjective `g` with
    // function `fonction`.
    SArbre* Tout(SArbre* g, uint16_t fonction, uint16_t genre = 1, uint16_t nombre = 1)
    {
        SArbre* t = L({.categorie = 42, .genre = genre, .nombre = nombre, .forme = "tout"});
        mesCadreTout = Cadre(Cadre(nullptr, g), t, fonction);
        return t;
    }
    const typCadreNoeud* mesCadreTout = nullptr;
};

TEST_F(PaireDeMots, TheAdverbToutBeforeAFeminineAdjective)
{
    // Before a vowel: invariable.
    SArbre* entiere = L({.categorie = 51, .debut = 1, .genre = 2, .nombre = 1, .forme = "enti\x8Fre"});
    SArbre* t = Tout(entiere, 30);
    VerifieAccordToutAdverbe(mesCadreTout, entiere->DonneNoyau());
    EXPECT_EQ(Numeros(t), (std::vector<int>{72}));
    EXPECT_EQ(Texte(t),
              "L’adverbe \x07\x01, qui signifie «complètement, totalement», reste ici invariable, car \x07\x01 "
              "commence par une voyelle."_mr);
    ASSERT_NE(Premiere(t), nullptr);
    EXPECT_EQ(Premiere(t)->monType, 40);
    EXPECT_EQ(Premiere(t)->maCategorie, 489);

    // Before a consonant: it agrees.
    SArbre* petite = L({.categorie = 51, .debut = 1, .genre = 2, .nombre = 1, .forme = "petite"});
    SArbre* t2 = Tout(petite, 30);
    VerifieAccordToutAdverbe(mesCadreTout, petite->DonneNoyau());
    EXPECT_EQ(Numeros(t2), (std::vector<int>{70}));
    EXPECT_EQ(Texte(t2), std::string("L’adverbe \x07\x02, généralement invariable, s’accorde ici avec "_mr) +
                             Designe(0x81) + "."_mr);
}

TEST_F(PaireDeMots, TheAdverbToutElsewhere)
{
    // Not under an adjective, already masculine singular: nothing.
    SArbre* v = L({.categorie = 151, .debut = 1, .modes = 1, .forme = "dort"});
    SArbre* t = Tout(v, 57);
    VerifieAccordToutAdverbe(mesCadreTout, v->DonneNoyau());
    EXPECT_TRUE(Numeros(t).empty());

    // Feminine: made invariable, the message naming an adverb after it.
    SArbre* bien = L({.categorie = 35, .debut = 1, .forme = "bien"});
    SArbre* toute = Tout(bien, 57, 2, 1);
    VerifieAccordToutAdverbe(mesCadreTout, bien->DonneNoyau());
    EXPECT_EQ(Numeros(toute), (std::vector<int>{72}));
    EXPECT_NE(Texte(toute).find("Or, ici, il ne modifie pas un adjectif, mais un adverbe."), std::string::npos);
}

TEST_F(PaireDeMots, AnElidedFormAtTheEndOfTheSentence)
{
    // Under a link of function 1: left alone.
    SArbre* racine = L({.debut = 5, .forme = "racine"});
    SArbre* le = L({.categorie = 148, .traits = {T(1228)}, .forme = "l\xD5"});
    le->DonneNoyau()->FixeMarqueB(true);
    VerifiePaireDeMots(Cadre(Cadre(nullptr, racine), le, 1), le->DonneNoyau(), nullptr, nullptr, 0);
    EXPECT_TRUE(Numeros(le).empty());
    EXPECT_TRUE(le->DonneNoyau()->EstMarqueB());

    // Elsewhere: the full form, with the report.
    SArbre* autre = L({.categorie = 148, .traits = {T(1228)}, .forme = "l\xD5"});
    autre->DonneNoyau()->FixeMarqueB(true);
    VerifiePaireDeMots(Cadre(Cadre(nullptr, racine), autre, 115), autre->DonneNoyau(), nullptr, nullptr, 0);
    EXPECT_EQ(Numeros(autre), (std::vector<int>{297}));
    EXPECT_EQ(Texte(autre), std::string("Cette forme "_mr) + Designe(0xCE) + " n’est pas requise dans ce contexte."_mr);
    EXPECT_FALSE(autre->DonneNoyau()->EstMarqueB());
    ASSERT_NE(Premiere(autre), nullptr);
    EXPECT_EQ(Premiere(autre)->monType, 25);
    EXPECT_EQ(Premiere(autre)->maCategorie, 558);
}

TEST_F(PaireDeMots, ACommaIsRequiredBeforeAConjunctionOfTrait1373)
{
    // Whatever the setting of the comma before «mais» and «car».
    for (const uint8_t reglage : {0, 1}) {
        reglages.ponctuation.alerterVirguleDevantMaisOuCar = reglage;
        SArbre* w = L({.categorie = 45, .forme = "chat"});
        SArbre* r = L({.categorie = 163, .traits = {T(1373)}, .debut = 1, .forme = "donc"});
        VerifiePaireDeMots(Cadre(nullptr, w), w->DonneNoyau(), r->DonneNoyau(), nullptr, 0);
        EXPECT_EQ(Numeros(r), (std::vector<int>{341})) << int{reglage};
        EXPECT_EQ(Texte(r), std::string("Une virgule est requise à gauche de "_mr) + Designe(0x81) + "."_mr);
    }
}

TEST_F(PaireDeMots, TheSignNumberBeforeANumber)
{
    SArbre* diese = L({.categorie = 193, .forme = "#"});
    SArbre* nombre = L({.categorie = 71, .debut = 1, .forme = "3"});
    // One ordinary space between the sign and the number: nothing for the
    // spacing step.
    diese->DonneNoyau()->FixeEspacement(1, 0);
    VerifiePaireDeMots(Cadre(nullptr, diese), diese->DonneNoyau(), nombre->DonneNoyau(), nullptr, 0);
    EXPECT_EQ(Numeros(diese), (std::vector<int>{96}));
    ASSERT_NE(Premiere(diese), nullptr);
    EXPECT_EQ(Premiere(diese)->maGravite, 0);

    reglages.expressionsAnglaises.alerterAnglicismes = 0;
    SArbre* sans = L({.categorie = 193, .forme = "#"});
    sans->DonneNoyau()->FixeEspacement(1, 0);
    VerifiePaireDeMots(Cadre(nullptr, sans), sans->DonneNoyau(), nombre->DonneNoyau(), nullptr, 0);
    EXPECT_TRUE(Numeros(sans).empty());
}

TEST_F(PaireDeMots, TheHiatusOfOn)
{
    // «si on» proposes «l’on», never with the high skill setting nor before
    // a word in l.
    struct Cas {
        uint8_t habilete;
        const char* apres;
        bool propose;
    };
    for (const Cas& k : {Cas{1, "veut", true}, Cas{2, "veut", false}, Cas{0, "le", false}}) {
        reglages.auteur.habilete = k.habilete;
        SArbre* si = L({.categorie = 171, .forme = "si"});
        SArbre* on = L({.categorie = 113, .lexie = 252, .debut = 1, .forme = "on"});
        SArbre* apres = L({.categorie = 151, .debut = 2, .modes = 1, .forme = k.apres});
        ProposeLOnContreHiatus(si->DonneNoyau(), on->DonneNoyau(), apres->DonneNoyau());
        EXPECT_EQ(Numeros(on), k.propose ? std::vector<int>{138} : std::vector<int>{}) << k.apres;
    }
    // «que on» before «comprend»: «que l’on», the syllable named.
    SArbre* que = L({.categorie = 170, .forme = "que"});
    SArbre* on = L({.categorie = 113, .lexie = 252, .debut = 1, .forme = "on"});
    SArbre* suit = L({.categorie = 151, .debut = 2, .modes = 1, .forme = "comprend"});
    VerifieQueLOnDevantCon(que->DonneNoyau(), on->DonneNoyau(), suit->DonneNoyau());
    EXPECT_EQ(Numeros(on), (std::vector<int>{138}));
    EXPECT_NE(Texte(on).find("syllabe \vGcom-\vg."), std::string::npos);
}

}  // namespace
