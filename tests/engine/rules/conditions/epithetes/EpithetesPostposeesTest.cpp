// The conditions of an epithet after its noun on hand-written sentences:
// the plain epithet, the noun of lexeme 658, the noun's existing epithet
// and complements, the place of the new epithet among them and the
// conditions that end in the shared test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rules/conditions/EpithetesPostposees.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

class EpithetesPostposees : public NoeudsLecturesEssai {
protected:
    // « [avant] N A [apres] »: the words before from token 0, the noun, the
    // epithet, then the words after.
    void Paire(const LectureEcrite& nom, const LectureEcrite& epithete, std::vector<LectureEcrite> avant = {},
               std::vector<LectureEcrite> apres = {})
    {
        std::vector<LectureEcrite> l;
        int debut = 0;
        for (LectureEcrite x : avant) {
            x.debut = debut++;
            l.push_back(x);
        }
        LectureEcrite a = nom;
        LectureEcrite b = epithete;
        a.debut = debut;
        b.debut = debut + 1;
        l.push_back(a);
        l.push_back(b);
        for (LectureEcrite x : apres) {
            x.debut = static_cast<int>(l.size());
            l.push_back(x);
        }
        m = Phrase(l, debut + 4);
        n = Noeud(m[static_cast<std::size_t>(debut)]);
        e = Noeud(m[static_cast<std::size_t>(debut) + 1]);
        Frais();
    }
    uint8_t Poids() { return Candidat()->facteurPoids; }
    static LectureEcrite Voiture() { return {.categorie = 45, .forme = "voiture", .genre = 2, .nombre = 1}; }
    static LectureEcrite Rouge() { return {.categorie = 51, .forme = "rouge", .genre = 3, .nombre = 1}; }
    std::vector<MotPhrase*> m;
    SArbre* n = nullptr;
    SArbre* e = nullptr;
};

TEST_F(EpithetesPostposees, APlainEpithetAfterItsNounIsAcceptedWithTheIndicator)
{
    Paire(Voiture(), Rouge());
    EXPECT_TRUE(VerifieEpithetePostposee(n, e, false));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(AccepteEpithete(n, e));
    EXPECT_EQ(Candidat()->drapeauxAnalyseur & 0x80, 0x80u);
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(VerifieEpithetePostposee(nullptr, e, false));
    EXPECT_FALSE(VerifiePlaceEpithete(e, nullptr));
}

TEST_F(EpithetesPostposees, AfterANounOfLexeme658OnlyTheDeterminerAndSense1641Decide)
{
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> avant;
        LectureEcrite epithete;
        bool attendu;
    };
    const LectureEcrite le = {.categorie = 53, .forme = "le", .traits = {T(1066)}, .genre = 1, .nombre = 1};
    const LectureEcrite la = {.categorie = 53, .forme = "la", .traits = {T(1066)}, .genre = 2, .nombre = 1};
    const LectureEcrite sens1641 = {.categorie = 51, .forme = "jeune", .genre = 3, .nombre = 1, .sens = {{0, 1641}}};
    const std::vector<Cas> cas = {
        {"after a masculine singular determiner, sense 1641", {le}, sens1641, true},
        {"after a feminine one", {la}, sens1641, false},
        {"without a determiner", {}, sens1641, false},
        {"an epithet without sense 1641", {le}, Rouge(), false},
    };
    for (const Cas& k : cas) {
        Paire({.categorie = 45, .forme = "type", .lexie = 658, .genre = 1, .nombre = 1}, k.epithete, k.avant);
        EXPECT_EQ(VerifieEpithetePostposee(n, e, false), k.attendu) << k.quoi;
        EXPECT_EQ(Poids(), 128) << k.quoi;
    }
    // A marked epithet is refused there too.
    Paire({.categorie = 45, .forme = "type", .lexie = 658, .genre = 1, .nombre = 1}, sens1641, {le});
    e->MetsMarques(0x100000);
    EXPECT_FALSE(VerifieEpithetePostposee(n, e, false));
}

TEST_F(EpithetesPostposees, AnExistingEpithetOfLexeme1104WithACoordinatedComplementRefuses)
{
    // «voiture neuve de Paul et de Marie rouge»: the complement 85 is a
    // coordination; with an existing epithet of lexeme 1104 the new one is
    // refused, without it weighed 90 % (no right dependant).
    const std::vector<MotPhrase*> p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "voiture", .genre = 2, .nombre = 1},
        {.debut = 1, .categorie = 51, .forme = "neuve", .lexie = 1104, .genre = 2, .nombre = 1},
        {.debut = 2, .categorie = 45, .forme = "Paul"},
        {.debut = 3, .categorie = 158, .forme = "et"},
        {.debut = 4, .categorie = 45, .forme = "Marie"},
        {.debut = 5, .categorie = 51, .forme = "rouge", .genre = 3, .nombre = 1},
    });
    SArbre* complement = Coordination({Noeud(p[2]), Noeud(p[4])}, {Noeud(p[3])});
    for (bool avecEpithete : {true, false}) {
        SArbre* nom = Noeud(p[0]);
        if (avecEpithete) nom = Attache(nom, Noeud(p[1]), 137);
        nom = Attache(nom, complement, 85);
        SArbre* epithete = Noeud(p[5]);
        Frais();
        EXPECT_EQ(VerifiePlaceEpithete(epithete, nom), !avecEpithete) << avecEpithete;
        if (!avecEpithete) {
            EXPECT_EQ(Poids(), 115);
        }
    }
}

TEST_F(EpithetesPostposees, AnEpithetThatAgreesOnlyWithTheComplementsNounIsNotTheFartherNouns)
{
    // «solution (dans les) sources primaires»: «primaires» agrees with
    // «sources» and not with «solution», which is refused; «primaire»
    // agrees with «solution» and stays; «code primaires» agrees with
    // neither noun and is left to the agreement check.
    struct Cas {
        const char* complement;
        uint16_t genreComplement, nombreComplement;
        const char* epithete;
        uint16_t nombreEpithete;
        bool attendu;
    };
    const Cas cas[] = {
        {"sources", 2, 2, "primaires", 2, false},
        {"sources", 2, 2, "primaire", 1, true},
        {"code", 1, 1, "primaires", 2, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.complement + std::string(" ") + c.epithete);
        const std::vector<MotPhrase*> p = Phrase({
            {.debut = 0, .categorie = 45, .forme = "solution", .genre = 2, .nombre = 1},
            {.debut = 1,
             .categorie = 45,
             .forme = c.complement,
             .genre = c.genreComplement,
             .nombre = c.nombreComplement},
            {.debut = 2, .categorie = 51, .forme = c.epithete, .genre = 3, .nombre = c.nombreEpithete},
        });
        SArbre* nom = Attache(Noeud(p[0]), Noeud(p[1]), 85);
        SArbre* epithete = Noeud(p[2]);
        Frais();
        EXPECT_EQ(VerifiePlaceEpithete(epithete, nom), c.attendu);
    }
}

TEST_F(EpithetesPostposees, ThePlaceAfterAComplement87ThatIsNotThePlainCase)
{
    // «vue sur la mer splendide»: a complement 87 whose entry is not marked
    // and an epithet already there: 50 %, 40 % when the epithet is not set
    // off by commas.
    const std::vector<MotPhrase*> p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "vue", .genre = 2, .nombre = 1},
        {.debut = 1, .categorie = 51, .forme = "belle", .genre = 2, .nombre = 1},
        {.debut = 2, .categorie = 45, .forme = "mer", .genre = 2, .nombre = 1},
        {.debut = 3, .categorie = 51, .forme = "splendide", .genre = 3, .nombre = 1},
    });
    SArbre* nom = Attache(Attache(Noeud(p[0]), Noeud(p[1]), 137), Noeud(p[2]), 87);
    SArbre* epithete = Noeud(p[3]);
    Frais();
    EXPECT_TRUE(VerifiePlaceEpithete(epithete, nom));
    EXPECT_EQ(Poids(), 51);
    // The entry marked and a complement without children: the plain case.
    SArbre* marque = Attache(Attache(Noeud(p[0]), Noeud(p[1]), 137), Noeud(p[2]), 87, true);
    Frais();
    EXPECT_TRUE(VerifiePlaceEpithete(epithete, marque));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(EpithetesPostposees, TheEpithetOfAThirdPersonLowersTheWeightBeforeTheNounsCategory)
{
    // Genders that do not meet: 50 % first; a noun of category 45 then
    // answers by the shared test, any other category refuses after it.
    LectureEcrite a = Rouge();
    a.genre = 1;
    a.personnes = 4;
    Paire(Voiture(), a);
    EXPECT_TRUE(AccepteEpitheteDePersonne4(n, e));
    EXPECT_EQ(Poids(), 64);
    Frais();
    n->MetsCategorie(511);
    EXPECT_FALSE(AccepteEpitheteDePersonne4(n, e));
    EXPECT_EQ(Poids(), 64);
    // Another person refuses first.
    a.personnes = 1;
    Paire(Voiture(), a);
    EXPECT_FALSE(AccepteEpitheteDePersonne4(n, e));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(EpithetesPostposees, TheConditionsThatTheNounsTraitsAdmit)
{
    // 512 and 511 only after a noun of trait 1202 (weighed 75 % for 511),
    // the detached 511 only set off by commas.
    Paire(Voiture(), Rouge());
    EXPECT_FALSE(AccepteEpithete512(n, e));
    EXPECT_FALSE(AccepteEpithete511SelonNom(n, e));
    EXPECT_FALSE(AccepteEpitheteDetacheeApresNom511(n, e));
    LectureEcrite titre = Voiture();
    titre.traits = {T(1202)};
    Paire(titre, Rouge());
    EXPECT_TRUE(AccepteEpithete512(n, e));
    Frais();
    EXPECT_TRUE(AccepteEpithete511SelonNom(n, e));
    EXPECT_EQ(Poids(), 96);
    Frais();
    EXPECT_FALSE(AccepteEpitheteDetacheeApresNom511(n, e));
    // Without a child 290 and free of the marks: the place alone decides.
    Paire(Voiture(), Rouge());
    EXPECT_TRUE(AccepteEpitheteSansFils290(n, e));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(EpithetesPostposees, TheQuantifiedNounNeedsItsDeterminerAndQuantity)
{
    // Not a coordination: a noun of trait 1336 with a determiner 110 of
    // trait 1066 and a quantity 197 on its left, 85 % for an epithet not
    // of category 286; refused otherwise.
    Paire(Voiture(), Rouge());
    EXPECT_FALSE(AccepteEpitheteDeNomQuantifie(n, e));
    EXPECT_FALSE(AccepteEpitheteDeCoordination(n, e));
    const std::vector<MotPhrase*> p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "la", .traits = {T(1066)}, .genre = 2, .nombre = 1},
        {.debut = 1, .categorie = 71, .forme = "moitié"},
        {.debut = 2, .categorie = 45, .forme = "voiture", .traits = {T(1336)}, .genre = 2, .nombre = 1},
        {.debut = 3, .categorie = 51, .forme = "rouge", .genre = 3, .nombre = 1},
    });
    SArbre* nom = Attache(Attache(Noeud(p[2]), Noeud(p[1]), 197), Noeud(p[0]), 110);
    SArbre* epithete = Noeud(p[3]);
    Frais();
    EXPECT_TRUE(AccepteEpitheteDeNomQuantifie(nom, epithete));
    EXPECT_EQ(Poids(), 108);
}

}  // namespace
