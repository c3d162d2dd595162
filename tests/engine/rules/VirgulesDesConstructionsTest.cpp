// The commas missing around detached and incidental constructions: what
// each rule asks at each setting of alerterVirgulesManquantes, the checks
// that two of them make whatever the setting, and the contexts that keep
// them silent.

#include "engine/rules/VirgulesDesConstructions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;
using V = std::vector<int>;

// A verb form that is also read as a past participle (205) or as an
// auxiliary (206) over its span.
template <uint16_t kAutre>
class MotAutreLecture : public MotAccordEssai {
public:
    bool ExisteAutreLectureDeCategorie(uint16_t categorie) const override { return categorie == kAutre; }
};

class VirgulesDesConstructions : public PremierParcoursEssai {
protected:
    // The dependant's frame under a governor whose own link has
    // `fonction` (0: the governor is the root), the governor also the root
    // node, whose weight the rules lower.
    struct Cadres {
        typCadreNoeud haut{nullptr, nullptr, 0, 0};
        typCadreNoeud gouverneur{nullptr, nullptr, 0, 0};
        typCadreNoeud dependant{nullptr, nullptr, 0, 0};
    };
    static const typCadreNoeud* Cadre(Cadres& c, SArbre* g, SArbre* d, uint16_t fonction, uint16_t lien)
    {
        c.haut = {nullptr, g, 0, 0};
        c.gouverneur = {fonction != 0 ? &c.haut : nullptr, g, fonction, 0};
        c.dependant = {&c.gouverneur, d, lien, 0};
        return &c.dependant;
    }
    // Every required-comma detection on the node's words: list 2 of its
    // first word (before), list 1 of its last (after).
    static V Avant(SArbre* n) { return Numeros(n->DonnePremierNoeud(), 2); }
    static V Apres(SArbre* n) { return Numeros(n->DonneDernierNoeud(), 1); }
    static V Numeros(SArbre* n, uint16_t liste)
    {
        V v;
        for (const auto& [numero, texte] : detections_essai::Detections(n->DonneNoyau(), liste)) v.push_back(numero);
        return v;
    }
    static const typDetection* PremiereApres(SArbre* n)
    {
        return detections_essai::PremiereDetection(n->DonneDernierNoeud()->DonneNoyau(), 1);
    }
    void Reglage(uint8_t r) { reglages.ponctuation.alerterVirgulesManquantes = r; }
    // A construction of two words in the middle of a sentence: its head at
    // token `debut`, a right child after it.
    SArbre* Construction(uint16_t categorie, int debut, const Tete& tete = {})
    {
        Tete t = tete;
        t.debut = debut;
        SArbre* n = Reel(A(t), F(45, debut + 1), 137);
        n->MetsCategorie(categorie);
        return n;
    }
};

// A detached epithet asks for the commas around it at settings 1 and 2,
// none at 0 (reason 6: "… devrait être précédé/suivi d’une virgule.").
TEST_F(VirgulesDesConstructions, TheDetachedEpithetBySetting)
{
    for (uint8_t r : {0, 1, 2}) {
        SCOPED_TRACE(static_cast<int>(r));
        Reglage(r);
        SArbre* g = F(45, 0);
        SArbre* d = Construction(593, 2);
        VerifieEpitheteDetachee(nullptr, g, d, 1);
        if (r == 0) {
            EXPECT_TRUE(Avant(d).empty());
            EXPECT_TRUE(Apres(d).empty());
        } else {
            EXPECT_EQ(Avant(d), V{342});
            EXPECT_EQ(Apres(d), V{342});
            EXPECT_EQ(PremiereApres(d)->maCategorie, 593);
            EXPECT_STREQ(PremiereApres(d)->monMessage, "\x07\x05 devrait être suivi d’une virgule."_mr);
        }
    }
}

// The settings of each rule: the lowest setting at which it speaks.
TEST_F(VirgulesDesConstructions, TheLowestSettingOfEachRule)
{
    using Regle = void (*)(const typCadreNoeud*, SArbre*, SArbre*, uint8_t);
    struct Cas {
        const char* quoi;
        Regle regle;
        uint16_t categorie;
        uint8_t minimum;
        int numero;
        bool avant;
    } cas[] = {
        {"place before a date", &VerifieVirguleLieuDate, 45, 1, 346, false},
        {"reported speech", &VerifieVirguleIncise, 151, 1, 342, false},
        {"participial clause", &VerifieVirguleParticipiale, 45, 2, 342, false},
        {"theme", &VerifieVirguleTheme, 45, 2, 342, false},
        {"subject taken up", &VerifieVirguleRepriseSujet, 511, 2, 342, false},
        {"more on the adjective", &VerifieRencherissement, 45, 1, 342, false},
    };
    for (const Cas& c : cas) {
        for (uint8_t r : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << c.quoi << ", setting " << static_cast<int>(r));
            Reglage(r);
            SArbre* g = F(45, 0);
            SArbre* d = Construction(c.categorie, 2);
            Cadres cadres;
            c.regle(Cadre(cadres, g, d, 0, 100), g, d, 1);
            const V attendu = r >= c.minimum ? V{c.numero} : V{};
            EXPECT_EQ(Apres(d), attendu);
        }
    }
}

// The theme at setting 1 is a clear case only under a governor carrying
// mark 0x1000.
TEST_F(VirgulesDesConstructions, TheThemeAtSettingOne)
{
    Reglage(1);
    SArbre* g = F(45, 0);
    SArbre* d = Construction(45, 2);
    VerifieVirguleTheme(nullptr, g, d, 1);
    EXPECT_TRUE(Apres(d).empty());
    SArbre* gm = A({.categorie = 45, .debut = 0, .marques = 0x1000});
    SArbre* dm = Construction(45, 2);
    VerifieVirguleTheme(nullptr, gm, dm, 1);
    EXPECT_EQ(Apres(dm), V{342});
    EXPECT_STREQ(PremiereApres(dm)->monMessage,
                 "Dans cet emploi spécial, le pronom \x07\x05 doit être suivi d’une virgule."_mr);
}

// The comma after a clause that takes up and specifies the previous one:
// only at setting 2, only for category 272, gravity 0.
TEST_F(VirgulesDesConstructions, TheClauseThatSpecifiesThePreviousOne)
{
    for (uint16_t k : {272, 45}) {
        for (uint8_t r : {1, 2}) {
            SCOPED_TRACE(testing::Message() << k << ", setting " << static_cast<int>(r));
            Reglage(r);
            SArbre* d = Construction(k, 2);
            VerifieVirguleReprisePrecision(nullptr, F(45, 0), d, 1);
            if (k == 272 && r == 2) {
                ASSERT_EQ(Apres(d), V{342});
                EXPECT_EQ(PremiereApres(d)->maGravite, 0);
                EXPECT_EQ(PremiereApres(d)->maCategorie, 601);
            } else {
                EXPECT_TRUE(Apres(d).empty());
            }
        }
    }
}

// The comma before an attribute: a governor of mark 0x100000 raises
// nothing; another one is told on the comma that opens it.
TEST_F(VirgulesDesConstructions, TheCommaBeforeAnAttribute)
{
    Reglage(2);
    SArbre* virgule = F(184, 1);
    SArbre* g = Reel(A({.categorie = 51, .debut = 2}), virgule, 295);
    SArbre* d = F(184, 1);
    Cadres cadres;
    VerifieVirguleDevantAttribut(Cadre(cadres, g, d, 45, 295), g, d, 1);
    EXPECT_EQ(Numeros(virgule, 2), V{338});
    EXPECT_EQ(detections_essai::Detections(virgule->DonneNoyau(), 2).front().second,
              "On ne doit pas mettre de virgule devant l’attribut (\x07\x05)."_mr);

    SArbre* v2 = F(184, 1);
    SArbre* g2 = Reel(A({.categorie = 51, .debut = 2, .marques = 0x100000}), v2, 295);
    g2->MetsMarques(0x100000);
    VerifieVirguleDevantAttribut(Cadre(cadres, g2, v2, 45, 295), g2, v2, 1);
    EXPECT_TRUE(Numeros(v2, 2).empty());
    EXPECT_TRUE(Numeros(v2, 1).empty());
    EXPECT_EQ(g2->DonnePoids(), 128 * 60 / 100);
}

// A construction put forward under a governor of weight 63 or less raises
// nothing, whatever the setting.
TEST_F(VirgulesDesConstructions, AConstructionPutForwardUnderALightGovernor)
{
    Reglage(2);
    for (uint8_t poids : {63, 64}) {
        SCOPED_TRACE(static_cast<int>(poids));
        SArbre* g = A({.categorie = 45, .debut = 0});
        g->MetsPoids(poids);
        SArbre* d = Construction(45, 2);
        VerifieVirguleMiseEnEvidence(nullptr, g, d, 1);
        if (poids == 63)
            EXPECT_TRUE(Avant(d).empty());
        else
            EXPECT_EQ(Avant(d), V{342});
    }
}

// An incidental element: a verb asks for its commas from setting 1 under
// a clause; under a governor without a verbal node (a noun misread as a
// verb under a numeral) it asks nothing; a participle reading right after a
// possible auxiliary never does.
TEST_F(VirgulesDesConstructions, TheIncidentalElement)
{
    Reglage(1);
    SArbre* g = F(151, 0);
    SArbre* d = Construction(45, 2, {.categorie = 151});
    VerifieElementIncident(nullptr, g, d, 1);
    EXPECT_EQ(Avant(d), V{342});
    EXPECT_EQ(Apres(d), V{342});
    EXPECT_STREQ(PremiereApres(d)->monMessage,
                 "Quand elle sert d’élément incident dans une phrase, la proposition "
                 "\x07\x05 doit être entre virgules."_mr);

    SArbre* numeral = F(69, 0);
    SArbre* mal = Construction(45, 2, {.categorie = 151});
    VerifieElementIncident(nullptr, numeral, mal, 1);
    EXPECT_TRUE(Avant(mal).empty());
    EXPECT_TRUE(Apres(mal).empty());

    // A verb right after a governor that may be an auxiliary: commas asked
    // unless the verb may also be its participle.
    Reglage(2);
    for (const bool participe : {false, true}) {
        SCOPED_TRACE(participe);
        SArbre* aux = N<MotAutreLecture<206>>({.categorie = 151, .debut = 1});
        SArbre* v =
            participe ? N<MotAutreLecture<205>>({.categorie = 151, .debut = 2}) : A({.categorie = 151, .debut = 2});
        VerifieElementIncident(nullptr, aux, v, 1);
        EXPECT_EQ(Avant(v), participe ? V{} : V{342});
    }
}

// «si nécessaires»: made invariable and told (71, extra 10) when its
// number varies, at any setting; nothing when its number is fixed.
TEST_F(VirgulesDesConstructions, AnInvariableSiNecessaire)
{
    Reglage(0);
    const auto siNecessaire = [&](bool variable) {
        SArbre* n = A({.categorie = 51, .lexie = 863, .debut = 1, .genre = 1, .nombre = 2}, 0, 0, variable);
        return Reel(n, A({.categorie = 174, .lexie = 326, .debut = 0}), 18);
    };
    SArbre* g = F(151, 3);
    SArbre* d = siNecessaire(true);
    VerifieElementIncident(nullptr, g, d, 1);
    ASSERT_EQ(PremierParcoursEssai::Numeros(d), V{71});
    const typDetection* t = detections_essai::PremiereDetection(d->DonneNoyau(), 1);
    EXPECT_EQ(t->monOctetRegle, 10);
    EXPECT_EQ(t->maCategorie, 127);
    EXPECT_EQ(Accord(d)->nombreAccord, 1);
    EXPECT_EQ(Texte(d), "\x07\x02 reste invariable quand cette expression signifie «si c’est \x07\x02»."_mr);
    // No comma: the adjective is not verbal.
    EXPECT_TRUE(Avant(d).empty());

    SArbre* fixe = siNecessaire(false);
    VerifieElementIncident(nullptr, g, fixe, 1);
    EXPECT_TRUE(PremierParcoursEssai::Numeros(fixe).empty());
}

}  // namespace
