// The agreement gender and number that the first walk settles on a node,
// on fixture nodes: in imposing mode on the tree, in computing mode in the
// caller's outputs only, the tree untouched.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/diagnostics/GenreNombreNoeud.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

class GenreNombreNoeud : public PremierParcoursEssai {
protected:
    void Etablis(SArbre* n, bool impose, uint8_t* genre = nullptr, uint8_t* nombre = nullptr, uint16_t fonction = 0)
    {
        const typCadreNoeud lien{nullptr, n, fonction, 0};
        EtablisGenreNombreNoeud(&lien, impose, genre, nombre);
    }
};

// In computing mode a verb leaves both outputs as the caller set them, and
// its agreement values stay.
TEST_F(GenreNombreNoeud, AVerbInComputingModeLeavesTheOutputs)
{
    for (uint16_t modes : {1, 8, 16, 32}) {
        SArbre* v = A({.categorie = 151, .genre = 3, .nombre = 2, .personnes = 2, .modes = modes}, 2, 2);
        uint8_t genre = 7, nombre = 9;
        Etablis(v, false, &genre, &nombre);
        EXPECT_EQ(genre, 7) << modes;
        EXPECT_EQ(nombre, 9) << modes;
        EXPECT_EQ(Accord(v)->genreAccord, 2);
        EXPECT_EQ(Accord(v)->nombreAccord, 2);
    }
}

// An infinitive or a present participle agrees with nothing; another
// verbal form of an infinitive category takes its subject's gender.
TEST_F(GenreNombreNoeud, VerbsOfNoAgreementAndTheirSubject)
{
    SArbre* infinitif = A({.categorie = 151, .modes = 16}, 1, 1);
    Etablis(infinitif, true);
    EXPECT_EQ(Accord(infinitif)->genreAccord, 3);
    EXPECT_EQ(Accord(infinitif)->nombreAccord, 3);

    SArbre* participe = A({.categorie = 151, .modes = 32}, 1, 1);
    Etablis(participe, true);
    EXPECT_EQ(Accord(participe)->genreAccord, 3);
    EXPECT_EQ(Accord(participe)->nombreAccord, 3);

    SArbre* verbe = A({.categorie = 151, .modes = 1, .categorieArbre = 464}, 3, 3);
    Avec(verbe, A({.categorie = 45, .genre = 2, .nombre = 1}), 270, 1);
    Etablis(verbe, true);
    EXPECT_EQ(Accord(verbe)->genreAccord, 1);  // category 464 reads as an infinitive: masculine
    EXPECT_EQ(Accord(verbe)->nombreAccord, 1);

    // An indicative of no infinitive category: nothing.
    SArbre* indicatif = A({.categorie = 151, .modes = 1}, 2, 2);
    Etablis(indicatif, true);
    EXPECT_EQ(Accord(indicatif)->genreAccord, 2);
    EXPECT_EQ(Accord(indicatif)->nombreAccord, 2);
}

// Known lexeme 1137 with an introducer gets nothing; without one it becomes
// singular in its morphology and for agreement (computing mode: only the
// number output, the tree untouched).
TEST_F(GenreNombreNoeud, Lexeme1137AndItsIntroducer)
{
    SArbre* avec = A({.categorie = 69, .lexie = 1137, .nombre = 3}, 3, 3, true);
    Avec(avec, A({.categorie = 4}), 223, 1);
    Etablis(avec, true);
    EXPECT_EQ(Accord(avec)->nombre, 3);
    EXPECT_EQ(Accord(avec)->nombreAccord, 3);

    SArbre* sans = A({.categorie = 69, .lexie = 1137, .nombre = 3}, 3, 3, true);
    uint8_t genre = 0, nombre = 0;
    Etablis(sans, false, &genre, &nombre);
    EXPECT_EQ(nombre, 1);
    EXPECT_EQ(genre, 0);
    EXPECT_EQ(Accord(sans)->nombre, 3);
    EXPECT_EQ(Accord(sans)->nombreAccord, 3);
    Etablis(sans, true);
    EXPECT_EQ(Accord(sans)->nombre, 1);
    EXPECT_EQ(Accord(sans)->nombreAccord, 1);
}

// The steps of a noun's settlement, one case each: the number written in
// the imposing way (3: both), the gender when a step gives it.
TEST_F(GenreNombreNoeud, TheStepsOfANoun)
{
    struct Cas {
        const char* quoi;
        SArbre* n;
        uint8_t genreAttendu;
        uint8_t nombreAttendu;
    };
    // 506 («cent»): both.
    SArbre* cent = A({.categorie = 69, .lexie = 506, .genre = 1, .nombre = 2}, 1, 2);
    // Node category 276 with a head word of category 42..150: masculine
    // singular... gender both, number 1, third person singular.
    SArbre* groupe = A({.categorie = 45, .genre = 2, .nombre = 2, .personnes = 1, .categorieArbre = 276}, 2, 2);
    // Below 42: nothing.
    SArbre* groupeBas = A({.categorie = 30, .categorieArbre = 276}, 2, 2);
    // A child of function 184 gives its number and, with no child of 138,
    // its gender.
    SArbre* source = A({.categorie = 45, .genre = 1, .nombre = 2}, 2, 1);
    Avec(source, A({.categorie = 45, .genre = 2, .nombre = 2}), 184, 2);
    // A source of both numbers: both.
    SArbre* sourceDouble = A({.categorie = 45, .genre = 1, .nombre = 1}, 1, 1);
    Avec(sourceDouble, A({.categorie = 45, .genre = 3, .nombre = 3}), 184, 2);
    // A noun of trait 1336 with a child of 197 takes its determiner's
    // number.
    SArbre* mesure = A({.categorie = 45, .traits = {T(1336)}, .genre = 1, .nombre = 2}, 1, 2);
    Avec(mesure, A({.categorie = 71}), 197, 1);
    Avec(mesure, A({.categorie = 53, .genre = 1, .nombre = 1}), 110, 1);
    // A plain noun, of no quantity: nothing.
    SArbre* simple = A({.categorie = 45, .genre = 2, .nombre = 1}, 2, 1);
    const Cas cas[] = {
        {"506", cent, 1, 3},
        {"276", groupe, 3, 1},
        {"276 below 42", groupeBas, 2, 2},
        {"184", source, 2, 2},
        {"184 of both", sourceDouble, 1, 3},
        {"1336 and 197", mesure, 1, 1},
        {"plain", simple, 2, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        uint8_t genre = 0, nombre = 0;
        Etablis(c.n, false, &genre, &nombre);
        const uint8_t genreAvant = Accord(c.n)->genreAccord;
        const uint8_t nombreAvant = Accord(c.n)->nombreAccord;
        Etablis(c.n, true);
        EXPECT_EQ(Accord(c.n)->genreAccord, c.genreAttendu);
        EXPECT_EQ(Accord(c.n)->nombreAccord, c.nombreAttendu);
        // The computing mode answers what the imposing mode writes.
        EXPECT_EQ(genre != 0 ? genre : genreAvant, c.genreAttendu);
        EXPECT_EQ(nombre != 0 ? nombre : nombreAvant, c.nombreAttendu);
    }
    EXPECT_EQ(Accord(groupe)->personnes, 4);
}

// A quantity whose complement carries the agreement: imposing settles the
// complement of both numbers in the plural; computing leaves every byte of
// the nodes and words as it was.
TEST_F(GenreNombreNoeud, AComputingCallLeavesTheTreeByteForByte)
{
    auto arbre = [&] {
        SArbre* fraction = A({.categorie = 86, .traits = {T(1166)}, .genre = 2, .nombre = 1}, 3, 3);
        SArbre* complement =
            A({.categorie = 45, .genre = 2, .nombre = 3, .categorieArbre = 405}, 3, 3, /*variable=*/true);
        Avec(fraction, complement, 85, 2);
        Avec(fraction, A({.categorie = 53, .traits = {T(1066)}, .genre = 2, .nombre = 1}, 2, 1), 110, 1);
        return std::vector<SArbre*>{fraction, complement, fraction->DonneFilsGaucheDeFonction(110)};
    };
    const std::vector<SArbre*> calcule = arbre();
    std::vector<std::vector<unsigned char>> avant;
    for (SArbre* n : calcule) {
        avant.emplace_back(sizeof(SArbre) + sizeof(MotAccordEssai));
        std::memcpy(avant.back().data(), n, sizeof(SArbre));
        std::memcpy(avant.back().data() + sizeof(SArbre), n->DonneNoyau(), sizeof(MotAccordEssai));
    }
    uint8_t genre = 0, nombre = 0;
    Etablis(calcule[0], false, &genre, &nombre);
    for (std::size_t i = 0; i < calcule.size(); ++i) {
        EXPECT_EQ(std::memcmp(avant[i].data(), calcule[i], sizeof(SArbre)), 0) << i;
        EXPECT_EQ(std::memcmp(avant[i].data() + sizeof(SArbre), calcule[i]->DonneNoyau(), sizeof(MotAccordEssai)), 0)
            << i;
    }
    // The gender both share; the number, which disagrees with the
    // complement's, left open.
    EXPECT_EQ(genre, 2);
    EXPECT_EQ(nombre, 3);
    // The same tree imposed: the complement is settled in the plural.
    const std::vector<SArbre*> impose = arbre();
    Etablis(impose[0], true);
    EXPECT_EQ(Accord(impose[1])->nombre, 2);
    EXPECT_EQ(Accord(impose[0])->genreAccord, 2);
    EXPECT_EQ(Accord(impose[0])->nombreAccord, 3);
}

// The services' gender and number of a node: its own masks, then the
// computation, the tree untouched; nothing written for a null node.
TEST_F(GenreNombreNoeud, TheServicesAnswerTheComputation)
{
    SArbre* un = A({.categorie = 69, .lexie = 1137, .genre = 1, .nombre = 3}, 3, 3, true);
    uint8_t genre = 0, nombre = 0;
    DonneServicesReglesPhrase().DonneGenreNombreNoeud(un, genre, nombre);
    EXPECT_EQ(genre, 1);
    EXPECT_EQ(nombre, 1);
    EXPECT_EQ(Accord(un)->nombre, 3);
    EXPECT_EQ(Accord(un)->nombreAccord, 3);
    genre = nombre = 9;
    DonneServicesReglesPhrase().DonneGenreNombreNoeud(nullptr, genre, nombre);
    EXPECT_EQ(genre, 9);
    EXPECT_EQ(nombre, 9);
    EtablisGenreNombreNoeud(nullptr, true);
}

// «tu» and the imperative: a verb of «tu» without a gender setting takes
// both genders; with one, that gender, marked as the setting's.
TEST_F(GenreNombreNoeud, TheSettingsOfTuOnAVerb)
{
    for (uint8_t genreTu : {1, 2, 3}) {
        SCOPED_TRACE(static_cast<int>(genreTu));
        reglages.pronoms.genreTu = genreTu;
        SArbre* v = A({.categorie = 151, .nombre = 1, .personnes = 2, .modes = 8}, 0, 0);
        Etablis(v, true);
        EXPECT_EQ(Accord(v)->genreAccord, genreTu == 2 ? 2 : genreTu == 3 ? 1 : 3);
        EXPECT_EQ(v->DonneNoyau()->AIndicateurs(4), genreTu != 1);
    }
}

// «vous» and «nous» without «-même»: «vous» is plural, with nombreVous 1 or
// 2 its agreement number is set and marked; «nous» of modesty is singular
// for agreement, plain «nous» stays as it is.
TEST_F(GenreNombreNoeud, TheNumberSettingsOfVousAndNous)
{
    struct Cas {
        uint8_t nombreVous, nombreNous;
        uint8_t accordVous, accordNous;
        bool marqueVous, marqueNous;
    } cas[] = {{3, 2, 0, 0, false, false}, {1, 1, 1, 1, true, true}, {2, 2, 2, 0, true, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.nombreVous));
        reglages.pronoms.nombreVous = c.nombreVous;
        reglages.pronoms.nombreNous = c.nombreNous;
        SArbre* vous = A({.categorie = 109, .lexie = 1167, .nombre = 3}, 0, 0, true);
        SArbre* nous = A({.categorie = 109, .lexie = 882, .nombre = 2}, 0, 0);
        const typCadreNoeud lienVous{nullptr, vous, 0, 0};
        const typCadreNoeud lienNous{nullptr, nous, 0, 0};
        AppliqueReglagesVous(&lienVous);
        AppliqueReglagesNous(&lienNous);
        EXPECT_EQ(Accord(vous)->nombre, 2);
        EXPECT_EQ(Accord(vous)->nombreAccord, c.accordVous);
        EXPECT_EQ(Accord(nous)->nombreAccord, c.accordNous);
        EXPECT_EQ(vous->DonneNoyau()->AIndicateurs(8), c.marqueVous);
        EXPECT_EQ(nous->DonneNoyau()->AIndicateurs(8), c.marqueNous);
        EXPECT_TRUE(Numeros(vous).empty());
        EXPECT_TRUE(Numeros(nous).empty());
    }
}

}  // namespace
