// The word tests over other readings that compare two readings or cache
// their answer: the agreement-variant relation and its callback forms, the
// memoised measure test against the bit that Mot::MetsCategorie fills, and
// the relations and text tests on two readings, and the usage remarks of
// the anglicism traits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// Readings of the same form with masks, for the agreement-variant relation.
class Variantes : public LecturesEssai {
protected:
    Variantes() : LecturesEssai({}) {}
    MotMasques* Lu(uint16_t categorie, uint16_t genre, uint16_t nombre, const char* forme = "beau",
                   std::vector<TraitLexie> traits = {}, uint8_t poids = 128, uint8_t sorte = 0)
    {
        MotMasques* m = Masques(categorie, std::move(traits), 7, forme);
        m->genre = genre;
        m->nombre = nombre;
        m->MetsPoids(poids);
        m->MetsNiveau(sorte);
        return m;
    }
};

// The measure test fills the bit that Mot::MetsCategorie marks computed
// (value 32): a number reading passes it from its category on, after a
// second call too, and the member reads the same bit.
TEST_F(Variantes, MeasureTestInTheCategorysComputedBit)
{
    InstallePredicatsLexicauxGrammaire();
    Mot* nombre = Lecture(45, {}, {}, 7, "12");
    EXPECT_FALSE(MotEstDeMesure(nombre));
    nombre->MetsCategorie(71);
    EXPECT_TRUE(nombre->ACalculFait(32));
    EXPECT_TRUE(nombre->AIndicateursOctet(32));
    EXPECT_TRUE(MotEstDeMesure(nombre));
    EXPECT_TRUE(MotEstDeMesure(nombre));
    // Back to a noun: the bit follows the category.
    nombre->MetsCategorie(45);
    EXPECT_FALSE(nombre->AIndicateursOctet(32));
    EXPECT_FALSE(MotEstDeMesure(nombre));

    struct Cas {
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        std::vector<SememeLexie> sememes;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {69, {}, {}, true},
        {86, {}, {}, true},
        {91, {}, {}, true},
        {134, {}, {}, true},
        {45, {TraitLexie{0, 1421}}, {}, true},
        {45, {TraitLexie{0, 1082}}, {}, true},
        {45, {}, {SememeLexie{0, 1862}}, true},
        {45, {TraitLexie{0, 1422}}, {SememeLexie{0, 1861}}, false},
        {70, {}, {}, false},
    };
    for (const Cas& c : cas) {
        Mot* m = Lecture(c.categorie, c.traits, c.sememes);
        EXPECT_EQ(CalculeMotEstDeMesure(m), c.attendu) << c.categorie;
        EXPECT_EQ(MotEstDeMesure(m), c.attendu) << c.categorie;
        EXPECT_TRUE(m->ACalculFait(32));
    }
    EXPECT_FALSE(MotEstDeMesure(nullptr));
    InstallePredicatsLexicaux(nullptr);
}

TEST_F(Variantes, AgreementVariantsByGenderAndNumber)
{
    using Relation = bool (*)(const Mot*, const Mot*);
    struct Cas {
        Relation relation;
        MotMasques* candidat;
        MotMasques* reference;
        bool attendu;
        const char* quoi;
    };
    MotMasques* deux = Lu(51, 3, 1);
    MotMasques* masculin = Lu(51, 1, 1);
    MotMasques* feminin = Lu(51, 2, 1);
    MotMasques* autreForme = Lu(51, 2, 1, "belle");
    MotMasques* nom = Lu(45, 2, 1);
    MotMasques* propre = Lu(68, 1, 1);
    MotMasques* sorte3 = Lu(51, 2, 1, "beau", {}, 128, 3);
    MotMasques* rare = Lu(51, 2, 1, "beau", {TraitLexie{0, 1223}}, 128);
    MotMasques* rare1227 = Lu(51, 2, 1, "beau", {TraitLexie{0, 1227}}, 128);
    MotMasques* abrege = Lu(51, 2, 1, "beau", {TraitLexie{0, 337}});
    const std::vector<Cas> cas = {
        {&EstVarianteDAccordGenreExact, deux, masculin, true, "3 against 1 differ"},
        {&EstVarianteDAccordGenreStrict, deux, masculin, false, "3 and 1 share bit 1"},
        {&EstVarianteDAccordGenreStrict, feminin, masculin, true, "2 and 1 share nothing"},
        {&EstVarianteDAccordGenreExact, masculin, masculin, false, "same gender"},
        {&EstVarianteDAccordGenreExact, autreForme, masculin, false, "another form"},
        {&EstVarianteDAccordGenreExact, nom, masculin, false, "another category"},
        {&EstVarianteDAccordGenreExact, Lu(45, 2, 1), Lu(68, 1, 1), true, "a noun against a proper noun"},
        {&EstVarianteDAccordGenreExact, propre, Lu(45, 2, 1), false, "a proper noun against a noun"},
        {&EstVarianteDAccordGenreStrict, sorte3, masculin, false, "kind 3 without s"},
        {&EstVarianteDAccordGenreDisjoint, sorte3, masculin, true, "kind 3 with s"},
        {&EstVarianteDAccordGenreDifferent, rare, masculin, false, "trait 1223 in gender mode"},
        {&EstVarianteDAccordGenreExact, rare, masculin, true, "trait 1223 kept"},
        {&EstVarianteDAccordGenreDifferent, rare1227, masculin, true, "trait 1227 for a French speaker"},
        {&EstVarianteDAccordGenreExact, abrege, masculin, false, "trait 337 against none"},
        {&EstVarianteDAccordGenre1227, feminin, masculin, false, "reference without trait 1227"},
        {&EstVarianteDAccordGenre1227, feminin, Lu(51, 1, 1, "beau", {TraitLexie{0, 1227}}), true,
         "reference of trait 1227"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.relation(c.candidat, c.reference), c.attendu) << c.quoi;
        EXPECT_FALSE(c.relation(nullptr, c.reference)) << c.quoi;
        EXPECT_FALSE(c.relation(c.candidat, nullptr)) << c.quoi;
    }
    // A heavier rare candidate is refused in number mode too.
    EXPECT_FALSE(EstVarianteDAccord(Lu(51, 1, 2, "beau", {TraitLexie{0, 1227}}, 200), Lu(51, 1, 1, "beau", {}, 100),
                                    false, false, false, true));
    EXPECT_TRUE(EstVarianteDAccord(Lu(51, 1, 2, "beau", {TraitLexie{0, 1227}}, 100), Lu(51, 1, 1, "beau", {}, 100),
                                   false, false, false, true));
}

// Number mode: equal numbers never make a variant, even when the genders
// differ; different numbers need a common gender.
TEST_F(Variantes, NumberModeNeedsDifferentNumbersAndACommonGender)
{
    EXPECT_FALSE(EstVarianteDAccord(Lu(51, 2, 1), Lu(51, 1, 1), false, true, false, true));
    EXPECT_TRUE(EstVarianteDAccord(Lu(51, 1, 2), Lu(51, 1, 1), false, true, false, true));
    EXPECT_TRUE(EstVarianteDAccord(Lu(51, 3, 2), Lu(51, 1, 1), false, true, false, true));
    EXPECT_FALSE(EstVarianteDAccord(Lu(51, 2, 2), Lu(51, 1, 1), false, true, false, true));
}

TEST_F(Variantes, RelationsAndTextsOfTwoReadings)
{
    EXPECT_TRUE(MotsMemeCategorie(Lu(51, 1, 1), Lu(51, 2, 2, "x")));
    EXPECT_FALSE(MotsMemeCategorie(Lu(51, 1, 1), Lu(45, 1, 1)));
    EXPECT_TRUE(MotsOntGenreCommun(Lu(51, 3, 1), Lu(45, 2, 1)));
    EXPECT_FALSE(MotsOntGenreCommun(Lu(51, 1, 1), Lu(45, 2, 1)));
    EXPECT_FALSE(MotsOntGenreCommun(nullptr, Lu(45, 2, 1)));
    EXPECT_TRUE(EstParticipe208DeMemeTexte(Lu(208, 1, 1, "mang\x8E"), Lu(45, 1, 1, "mang\x8E")));
    EXPECT_FALSE(EstParticipe208DeMemeTexte(Lu(208, 1, 1, "mang\x8E"), Lu(45, 1, 1, "mang\x8Es")));
    EXPECT_FALSE(EstParticipe208DeMemeTexte(Lu(208, 1, 1, "mang\x8E", {}, 128, 2), Lu(45, 1, 1, "mang\x8E")));
    EXPECT_TRUE(EstAdjectif1005Ou1000DeMemeTexte(Lu(51, 1, 1, "vert", {TraitLexie{0, 1000}}), Lu(45, 1, 1, "vert")));
    // A candidate of kind 1 to 5 against a reference of kind 0.
    EXPECT_FALSE(
        EstAdjectif1005Ou1000DeMemeTexte(Lu(51, 1, 1, "vert", {TraitLexie{0, 1000}}, 128, 2), Lu(45, 1, 1, "vert")));
    EXPECT_TRUE(EstAdjectif1005Ou1000DeMemeTexte(Lu(51, 1, 1, "vert", {TraitLexie{0, 1005}}, 128, 2),
                                                 Lu(45, 1, 1, "vert", {}, 128, 5)));
}

TEST_F(Variantes, MailAddressesInTheText)
{
    struct Cas {
        const char* texte;
        bool attendu;
    };
    for (const Cas& c : std::vector<Cas>{{"jean@exemple.fr", true},
                                         {"a@", false},
                                         {"1jean@exemple.fr", false},
                                         {"jean@", false},
                                         {"jean.exemple.fr", false}}) {
        EXPECT_EQ(MotEstAdresseCourriel(Lu(45, 1, 1, c.texte)), c.attendu) << c.texte;
    }
    EXPECT_FALSE(MotEstAdresseCourriel(nullptr));
}

class Puisse : public LecturesEssai {
protected:
    Puisse() : LecturesEssai({{285, 2850}}) {}
};

TEST_F(Puisse, FormsOfKnownLexeme285)
{
    EXPECT_TRUE(MotEstPuisseOuPuissent(Lecture(151, {}, {}, 2850, "puisse")));
    EXPECT_TRUE(MotEstPuisseOuPuissent(Lecture(151, {}, {}, 2850, "Puissent")));
    EXPECT_FALSE(MotEstPuisseOuPuissent(Lecture(151, {}, {}, 2850, "peut")));
    EXPECT_FALSE(MotEstPuisseOuPuissent(Lecture(151, {}, {}, 2850, "puisses")));
    EXPECT_FALSE(MotEstPuisseOuPuissent(Lecture(151, {}, {}, 7, "puisse")));
    EXPECT_FALSE(MotEstPuisseOuPuissent(nullptr));
}

// Readings of a noun carrying anglicism traits whose texts name a
// replacement (byte 11, then the form), and the readings of those forms.
class RemarquesDUsage : public ::testing::Test {
protected:
    void SetUp() override
    {
        courriel = Nom("courriel");
        finDeSemaine = Nom("fin de semaine");
        magasinage = Nom("magasinage");
        analex.formes = {{"courriel", {courriel}}, {"fin de semaine", {finDeSemaine}}, {"magasinage", {magasinage}}};
    }
    Mot* Nom(const char* forme, std::vector<uint16_t> traits = {})
    {
        std::vector<TraitLexie> t;
        for (uint16_t code : traits) t.push_back(T(code));
        lexies.emplace_back(&tas, 45, std::move(t));
        LexieTextesEssai& l = lexies.back();
        l.MetsAnalex(&analex);
        l.textes = {{105, "\vmagasinage"}, {106, "\vcourriel"}, {109, "\vcourriel"}, {110, "\vfin de semaine"}};
        return NouveauMot(tas, l, forme);
    }

    Tas tas{65536, 65536};
    AnalexFormesEssai analex;
    std::deque<LexieTextesEssai> lexies;
    Mot* courriel = nullptr;
    Mot* finDeSemaine = nullptr;
    Mot* magasinage = nullptr;
};

// The text and the reading follow two orders of the four traits: traits
// 106 and 110 give the text of 110 but the reading of 106.
TEST_F(RemarquesDUsage, TextAndReadingTakeTheirTraitsInTwoOrders)
{
    struct Cas {
        std::vector<uint16_t> traits;
        const char* texte;  // in mode 2: emphasised
        Mot* lecture;
    };
    const std::vector<Cas> cas = {
        {{106, 110}, "\vG\vfin de semaine\vg", courriel},     {{110}, "\vG\vfin de semaine\vg", finDeSemaine},
        {{105, 106, 110}, "\vG\vmagasinage\vg", magasinage},  {{109}, "\vG\vcourriel\vg", courriel},
        {{109, 110}, "\vG\vfin de semaine\vg", finDeSemaine},
    };
    for (const Cas& c : cas) {
        Mot* mot = Nom("email", c.traits);
        char tampon[64];
        const char* texte = DonneTexteRemarqueDUsage(mot, tampon, sizeof tampon);
        ASSERT_NE(texte, nullptr) << c.traits.size();
        EXPECT_STREQ(texte, c.texte) << c.traits.front();
        EXPECT_EQ(DonneMotRemarqueDUsage(mot), c.lecture) << c.traits.front();
    }
}

// The lexicon's texts emphasise the form: "\vG" before it, "\vg" after.
TEST_F(RemarquesDUsage, ReadingOfAnEmphasisedText)
{
    Mot* mot = Nom("email", {106});
    lexies.back().textes[106] = "\vGcourriel\vg, \vGmel\vg";
    EXPECT_EQ(DonneMotRemarqueDUsage(mot), courriel);
    lexies.back().textes[106] = "\vGfin de semaine\vg";
    EXPECT_EQ(DonneMotRemarqueDUsage(mot), finDeSemaine);
}

TEST_F(RemarquesDUsage, NoTraitNoTextAndNoReading)
{
    char tampon[64] = "x";
    // Traits 107 and 111 are other remarks.
    Mot* sans = Nom("email", {107, 111});
    EXPECT_EQ(DonneTexteRemarqueDUsage(sans, tampon, sizeof tampon), nullptr);
    EXPECT_EQ(DonneMotRemarqueDUsage(sans), nullptr);
    EXPECT_EQ(DonneTexteRemarqueDUsage(nullptr, tampon, sizeof tampon), nullptr);
    EXPECT_EQ(DonneMotRemarqueDUsage(nullptr), nullptr);
    // A text that does not begin with the byte 11, or names a form without a
    // reading: no reading.
    Mot* mot = Nom("email", {106});
    lexies.back().textes[106] = "courriel";
    EXPECT_EQ(DonneMotRemarqueDUsage(mot), nullptr);
    lexies.back().textes[106] = "\vmel";
    EXPECT_EQ(DonneMotRemarqueDUsage(mot), nullptr);
    EXPECT_STREQ(tampon, "x");
}

// The text never goes past the buffer: it is cut to fit, and a buffer too
// small for the flag byte and an empty text gets nothing.
TEST_F(RemarquesDUsage, TheTextStaysInItsBuffer)
{
    Mot* mot = Nom("week-end", {110});
    char tampon[16];
    std::memset(tampon, '#', sizeof tampon);
    const char* texte = DonneTexteRemarqueDUsage(mot, tampon, 8);
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte, tampon + 1);
    EXPECT_LT(std::strlen(texte), 7u);
    EXPECT_EQ(std::strncmp(texte, "\vG\vfin", std::strlen(texte)), 0) << texte;
    for (std::size_t i = 8; i < sizeof tampon; ++i) EXPECT_EQ(tampon[i], '#') << i;
    tampon[0] = '#';
    EXPECT_EQ(DonneTexteRemarqueDUsage(mot, tampon, 1), nullptr);
    EXPECT_EQ(tampon[0], '#');
    EXPECT_EQ(DonneTexteRemarqueDUsage(mot, nullptr, 64), nullptr);
}

}  // namespace
