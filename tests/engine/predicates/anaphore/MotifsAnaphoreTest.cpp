// The fixed patterns of the anaphora pass on fixture trees: the label of a
// trial never changes its result, the attribute pattern never takes an
// indefinite pronoun, the pattern of a pronoun inside a coordination's last
// conjunct with two and three conjuncts, and the clause pattern refusing a
// feminine-only pronoun.

#include "engine/predicates/anaphore/MotifsAnaphore.h"

#include <gtest/gtest.h>

#include "engine/parse/Coordonnant.h"
#include "tests/engine/predicates/anaphore/AntecedentsEssai.h"

namespace {

// A reading that carries its gender and number, which settle as they are
// imposed.
class MotReglable : public MotMasques {
public:
    bool PorteGenre() const override { return true; }
    bool PorteNombre() const override { return true; }
    uint16_t ImposeGenre(uint16_t g) override { return genre = g; }
    uint16_t ImposeNombre(uint16_t n) override { return nombre = n; }
};

class MotifsAnaphore : public AntecedentsEssai {
protected:
    SArbre* Pronom(uint16_t categorie, uint16_t genre, uint16_t nombre, int debut)
    {
        return N<MotReglable>(
            {.categorie = categorie, .debut = debut, .genre = genre, .nombre = nombre, .personnes = 4, .forme = "le"});
    }
    SArbre* Nom(uint16_t genre, uint16_t nombre, int debut)
    {
        return N<MotReglable>(
            {.categorie = 45, .debut = debut, .genre = genre, .nombre = nombre, .personnes = 4, .forme = "nom"});
    }
    // Conjuncts joined by "et" (category 157), in text order.
    Coordonnant* Coordination(std::vector<SArbre*> conjoints)
    {
        int position = conjoints[0]->DonneFin();
        Coordonnant* k = Coordonnant::Construit(conjoints[0], F(157, position), nullptr, &tas);
        for (std::size_t i = 1; i < conjoints.size(); ++i) {
            if (i > 1) {
                k = new (&tas) Coordonnant(k, F(157, position), Coordonnant::kFonctionCoordonnant, 2, false, false,
                                           false, false, static_cast<uint16_t>(i), &tas);
            }
            k = new (&tas) Coordonnant(k, conjoints[i], Coordonnant::kFonctionConjoint, 2, false, false, false, false,
                                       static_cast<uint16_t>(i + 1), &tas);
            position = conjoints[i]->DonneFin();
        }
        return k;
    }
};

}  // namespace

// The same trial on two copies of one tree under different labels: the same
// result and the same pronoun afterwards.
TEST_F(MotifsAnaphore, LEtiquetteNeChangePasLeResultat)
{
    for (bool direct : {true, false}) {
        std::vector<bool> resultats;
        std::vector<uint16_t> genres;
        for (const char* etiquette : {"MotifAttribut", "une autre"}) {
            SArbre* x = Nom(2, 1, 0);
            SArbre* le = Pronom(148, 3, 1, 2);
            SArbre* v = Reel(Reel(N({.categorie = 151, .debut = 1}), x, 270), le, 74);
            const MaillonParcours* lien = Lien(le, 74, Lien(v));
            resultats.push_back(EssaieMotif(x, lien, nullptr, false, false, etiquette, direct));
            genres.push_back(le->DonneGenre());
        }
        EXPECT_EQ(resultats[0], resultats[1]) << direct;
        // The direct trial applies the noun to the pronoun under either label.
        if (direct) {
            EXPECT_TRUE(resultats[0]);
        }
        EXPECT_EQ(genres[0], genres[1]) << direct;
    }
}

// The attribute pattern: the subject of the clause above, before the
// pronoun, is tried unless its head word is an indefinite pronoun (129) or
// another pronoun of the excluded categories.
TEST_F(MotifsAnaphore, AttributSansPronomIndefini)
{
    struct Cas {
        uint16_t categorie;
        bool refuse;
    };
    for (const Cas& c : {Cas{129, true}, Cas{122, true}, Cas{119, true}, Cas{45, false}}) {
        SArbre* t = N({.categorie = c.categorie, .debut = 0, .genre = 1, .nombre = 1, .personnes = 4});
        SArbre* le = Pronom(148, 1, 1, 4);
        SArbre* s = N({.categorie = 45, .debut = 2, .genre = 1, .nombre = 1, .personnes = 4});
        SArbre* p = Reel(Reel(N({.categorie = 151, .debut = 3}), s, 270), le, 74);
        SArbre* g = Reel(Reel(N({.categorie = 151, .debut = 1}), t, 270), p, 57);
        noeuds_essai::AvecCoocs(tas, g, 4);
        const MaillonParcours* lien = Lien(le, 74, Lien(p, 57, Lien(g)));
        const bool pris = MotifAttribut(lien, nullptr);
        if (c.refuse) {
            EXPECT_FALSE(pris) << c.categorie;
            EXPECT_EQ(le->DonneNoyau()->DonneAnaphore(), nullptr) << c.categorie;
        } else if (pris) {
            ASSERT_NE(le->DonneNoyau()->DonneAnaphore(), nullptr);
            EXPECT_EQ(le->DonneNoyau()->DonneAnaphore()->antecedent->DonneNoMot(), t->DonneNoyau()->DonneIdentifiant());
        }
    }
}

// A pronoun in a relative clause hung on a coordination of kind 4 standing
// for its last conjunct: with two conjuncts the first must be compatible
// with the pronoun, with three the pronoun must be able to be plural.
TEST_F(MotifsAnaphore, DansCoordDeuxEtTroisCoordonnes)
{
    struct Cas {
        const char* quoi;
        std::vector<uint16_t> genres;
        uint16_t genrePronom, nombrePronom;
        bool pris;
    };
    for (const Cas& c : std::vector<Cas>{
             {"two, the first compatible", {1, 1}, 1, 1, true},
             {"two, the first feminine", {2, 1}, 1, 1, false},
             {"three, a pronoun that can be plural", {1, 1, 1}, 1, 2, true},
             {"three, a singular pronoun", {1, 1, 1}, 1, 1, false},
         }) {
        std::vector<SArbre*> conjoints;
        int position = 0;
        for (uint16_t g : c.genres) {
            conjoints.push_back(Nom(g, 1, position));
            position += 2;
        }
        Coordonnant* k = Coordination(conjoints);
        ASSERT_EQ(k->DonneNbCoordonnes(), c.genres.size());
        ASSERT_TRUE(k->EstCoordinationDeSorte4()) << c.quoi;
        k->Focalise(k->DonneNbCoordonnes() - 1);
        // The coordination's agreement gender as the settlement leaves it.
        k->ImposeGenreOctet(1);
        ASSERT_EQ(k->DonneGenreOctet(), 1) << c.quoi;
        SArbre* les = Pronom(148, c.genrePronom, c.nombrePronom, position + 1);
        SArbre* r = Reel(N({.categorie = 151, .debut = position + 2}), les, 74);
        const MaillonParcours* lien = Lien(les, 74, Lien(r, 248, Lien(k)));
        EXPECT_EQ(MotifDansCoord(lien, nullptr), c.pris) << c.quoi;
        k->Relache();
    }
}

// The clause pattern never takes a pronoun that can only be feminine.
TEST_F(MotifsAnaphore, PronomPropositionJamaisFeminin)
{
    for (uint16_t categorieParent : {234, 151}) {
        SArbre* la = Pronom(148, 2, 1, 1);
        SArbre* p = Reel(N({.categorie = 151, .debut = 0, .categorieArbre = categorieParent}), la, 74);
        const MaillonParcours* lien = Lien(la, 74, Lien(p));
        for (bool proposition : {false, true}) EXPECT_FALSE(MotifPronomProposition(lien, proposition, nullptr));
        EXPECT_EQ(la->DonneNoyau()->DonneAnaphore(), nullptr);
    }
}
