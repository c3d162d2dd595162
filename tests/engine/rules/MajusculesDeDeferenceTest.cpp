// The case of a word of address and of its companion, the deference note,
// the abbreviated title addressing the reader and the apartment complement
// of an address.

#include "engine/rules/MajusculesDeDeference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;
using V = std::vector<int>;

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class MajusculesDeDeference : public PremierParcoursEssai {
protected:
    // A title of address at token 1 (not the sentence start) written as
    // given, with a companion of function 40 at token 2 when `compagnon`
    // is given.
    SArbre* Titre(const char* forme, const char* compagnon = nullptr, std::vector<TraitLexie> traitsCompagnon = {},
                  SArbre** b = nullptr, uint16_t nombre = 1)
    {
        SArbre* a = A({.categorie = 45, .traits = {T(1177)}, .debut = 1, .nombre = nombre, .forme = forme});
        if (compagnon == nullptr) return a;
        SArbre* c = A({.categorie = 45, .traits = traitsCompagnon, .debut = 2, .forme = compagnon});
        if (b != nullptr) *b = c;
        return Reel(a, c, 40);
    }
};

// A word of address without trait 1177 is left alone.
TEST_F(MajusculesDeDeference, AWordWithoutTrait1177IsLeftAlone)
{
    SArbre* c = A({.categorie = 45, .traits = {T(1112)}, .debut = 2, .forme = "Dupont"});
    SArbre* a = Reel(A({.categorie = 45, .debut = 1, .forme = "monsieur"}), c, 40);
    VerifieCasseSelonDeference(a, true);
    EXPECT_TRUE(Numeros(a).empty());
    EXPECT_TRUE(Numeros(c).empty());
    EXPECT_FALSE(c->DonneNoyau()->AIndicateurs(16));
}

// A lower-case title before a capitalised companion of trait 1112: 347 on
// the companion, marked to lose its capital; the reverse: 348, marked to
// take one. A companion without trait 1112 gets no detection, but is
// flagged as dealt with.
TEST_F(MajusculesDeDeference, TheCompanionTakesTheTitlesCase)
{
    SArbre* b = nullptr;
    SArbre* a = Titre("monsieur", "Président", {T(1112)}, &b);
    VerifieCasseSelonDeference(a, false);
    ASSERT_EQ(Numeros(b), V{347});
    EXPECT_EQ(Premiere(b)->maGravite, 2);
    EXPECT_EQ(Premiere(b)->maCategorie, 170);
    EXPECT_EQ(Texte(b), "La casse de \x07\x01 doit correspondre avec celle de \x07\x01."_mr);
    EXPECT_TRUE(b->DonneNoyau()->AIndicateurs(16));
    EXPECT_TRUE(Numeros(a).empty());

    SArbre* b2 = nullptr;
    SArbre* a2 = Titre("Monsieur", "président", {T(1112)}, &b2);
    VerifieCasseSelonDeference(a2, false);
    EXPECT_EQ(Numeros(b2), V{348});

    SArbre* b3 = nullptr;
    SArbre* a3 = Titre("monsieur", "Président", {}, &b3);
    VerifieCasseSelonDeference(a3, false);
    EXPECT_TRUE(Numeros(b3).empty());
    EXPECT_TRUE(b3->DonneNoyau()->AIndicateurs(16));
}

// The deference note: gravity 0, on the title when it has or lacks its
// capital, with the wording that matches how it is written and the
// person's number.
TEST_F(MajusculesDeDeference, TheDeferenceNote)
{
    SArbre* a = Titre("Madame");
    VerifieCasseSelonDeference(a, true);
    ASSERT_EQ(Numeros(a), V{348});
    EXPECT_EQ(Premiere(a)->maGravite, 0);
    EXPECT_EQ(Premiere(a)->monType, 18);
    EXPECT_EQ(Texte(a),
              "Par marque de déférence, on met traditionnellement la majuscule à \x07\x06 puisqu’on "
              "s’adresse directement à cette personne. Toutefois, la norme typographique contemporaine "
              "permet également la minuscule dans ce contexte. À vous de juger."_mr);
    EXPECT_TRUE(a->DonneNoyau()->AIndicateurs(16));

    SArbre* p = Titre("mesdames", nullptr, {}, nullptr, 2);
    VerifieCasseSelonDeference(p, true);
    ASSERT_EQ(Numeros(p), V{348});
    EXPECT_EQ(Premiere(p)->maGravite, 0);
    EXPECT_EQ(Texte(p),
              "La norme typographique contemporaine permet la minuscule à \x07\x06. Toutefois, par marque "
              "de déférence, on met traditionnellement la majuscule dans ce contexte puisqu’on s’adresse "
              "directement à ces personnes. À vous de juger."_mr);

    // A title of trait 2020 written with its capital: no note.
    SArbre* t = A({.categorie = 45, .traits = {T(1177), T(2020)}, .debut = 1, .forme = "Madame"});
    VerifieCasseSelonDeference(t, true);
    EXPECT_TRUE(Numeros(t).empty());
}

// An abbreviated title addressing the reader: 374 asks for the long form.
TEST_F(MajusculesDeDeference, AnAbbreviatedTitleAddressingTheReader)
{
    SArbre* a = A({.categorie = 45, .traits = {T(1177), T(338)}, .debut = 1, .forme = "Mme"});
    VerifieFormeAbregeeAdresseeAuLecteur(a);
    ASSERT_EQ(Numeros(a), V{374});
    EXPECT_EQ(Texte(a),
              "Quand \x07\x06 s’adresse directement au lecteur, la forme longue devrait toujours être "
              "préférée à la forme abrégée."_mr);
    // Lower case and in full: the deference note only.
    SArbre* m = A({.categorie = 45, .traits = {T(1177)}, .debut = 1, .forme = "madame"});
    VerifieFormeAbregeeAdresseeAuLecteur(m);
    EXPECT_EQ(Numeros(m), V{348});
}

// The apartment complement: a symbol, an abbreviation; its comma asked at
// setting 2, at setting 1 only in region 3, never at 0.
TEST_F(MajusculesDeDeference, TheApartmentComplement)
{
    SArbre* g = F(45, 0);
    SArbre* s = A({.categorie = 193, .debut = 2, .forme = "#"});
    VerifieComplementAdresse(nullptr, g, s, 1);
    ASSERT_EQ(Numeros(s), V{383});
    EXPECT_EQ(Premiere(s)->maCategorie, 703);
    SArbre* ab = A({.categorie = 45, .traits = {T(337)}, .debut = 2, .forme = "app."});
    VerifieComplementAdresse(nullptr, g, ab, 1);
    ASSERT_EQ(Numeros(ab), V{383});
    EXPECT_EQ(Premiere(ab)->maGravite, 1);
    EXPECT_EQ(Premiere(ab)->maCategorie, 710);

    struct Cas {
        uint8_t reglage;
        uint8_t region;
        bool virgule;
    } cas[] = {{0, 3, false}, {1, 0, false}, {1, 3, true}, {2, 0, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "setting " << int{c.reglage} << ", region " << int{c.region});
        reglages.ponctuation.alerterVirgulesManquantes = c.reglage;
        reglages.auteur.region = c.region;
        SArbre* d = A({.categorie = 45, .debut = 2, .forme = "appartement"});
        VerifieComplementAdresse(nullptr, g, d, 1);
        const V attendu = c.virgule ? V{363} : V{};
        V trouve;
        for (const auto& [numero, texte] : detections_essai::Detections(d->DonneNoyau(), 2)) trouve.push_back(numero);
        EXPECT_EQ(trouve, attendu);
    }
}

}  // namespace
