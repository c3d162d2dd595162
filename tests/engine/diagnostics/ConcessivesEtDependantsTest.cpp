// The concessive pronoun and the agreement of a dependant on fixture trees:
// «qui que ce soit» replaced by «quel», «qui» or «quoi» by the subject's
// person and the pronoun's trait, the old-fashioned forms; the dependant
// settled through the rules' agreement services (a recording fake here),
// the weight lowered before the gender, and the disagreement message only
// when a value had to change.

#include "engine/diagnostics/ConcessivesEtDependants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/typLien.h"
#include "tests/engine/diagnostics/ConstructionsEssai.h"
#include "tests/engine/predicates/accord/MotAccord.h"

namespace {

using tetes_essai::Tete;
using MotVariable = MotAccordDe<MotMasques>;

// The agreement services recorded in order; the gender (number) service
// reports a change when asked to.
class AccordsEnregistres : public ServicesReglesPhrase {
public:
    void AccordeGenreDesNoeuds(SArbre*, SArbre*, bool, bool& change) override
    {
        appels.push_back("genre");
        poidsAvantGenre = racine != nullptr ? racine->DonnePoids() : 0;
        change = changeGenre;
    }
    void AccordeNombreDesNoeuds(SArbre*, SArbre*, bool, bool& change) override
    {
        appels.push_back("nombre");
        change = changeNombre;
    }
    void AccordeGenreDuFils173(SArbre*, SArbre*) override { appels.push_back("173"); }
    std::vector<std::string> appels;
    bool changeGenre = false, changeNombre = false;
    SArbre* racine = nullptr;
    int poidsAvantGenre = 0;
};

class ConcessivesEtDependants : public ConstructionsEssai {
protected:
    ConcessivesEtDependants() { InstalleServicesReglesPhrase(&accords); }
    ~ConcessivesEtDependants() override { InstalleServicesReglesPhrase(nullptr); }
    // «qui que ce soit qu’il soit»: the pronoun, its clause (right child
    // 80) with the subject U (270) and the attribute of category 126 (45).
    SArbre* Concessive(Tete pronom, uint16_t personnesSujet, uint16_t categorieSujet = 148, bool etre = true)
    {
        SArbre* r = N({.categorie = 151, .debut = 3});
        Avec(r, N({.categorie = 51, .debut = 4, .categorieArbre = static_cast<uint16_t>(etre ? 126 : 120)}), 45, 2);
        Avec(r, N({.categorie = categorieSujet, .debut = 2, .personnes = personnesSujet}), 270, 1);
        pronom.debut = 0;
        return Avec(N(pronom), r, 80, 2);
    }
    // A node whose head word's gender and number vary.
    SArbre* Variable(const Tete& t, uint16_t genre, uint16_t nombre)
    {
        SArbre* n = N<MotVariable>(t);
        static_cast<MotVariable*>(n->DonneNoyau())->genre = genre;
        static_cast<MotVariable*>(n->DonneNoyau())->nombre = nombre;
        return n;
    }
    AccordsEnregistres accords;
};

TEST_F(ConcessivesEtDependants, ThePronounByTheSubjectsPerson)
{
    struct Cas {
        Tete pronom;
        uint16_t personnes, categorieSujet;
        bool etre;
        int numero;
        std::vector<std::pair<uint16_t, uint16_t>> remplacement;
        const char* message;
    } cas[] = {
        {{.categorie = 137, .traits = {{.monCode = 1441}}},
         4,
         148,
         true,
         78,
         {{303, 65}},
         "Il est préférable d’utiliser \vGquel\vg au lieu de \vGqui que ce soit\vg ou de \vGquoi que ce soit\vg dans "
         "une proposition concessive où le pronom sujet n’est ni à la première ni à la deuxième personne."_mr},
        {{.categorie = 137, .traits = {{.monCode = 1441}}},
         1,
         148,
         true,
         78,
         {{309, 127}},
         "Il est préférable d’utiliser \vGqui\vg au lieu de \vGqui que ce soit\vg dans une proposition concessive où "
         "le pronom sujet est à la troisième personne."_mr},
        {{.categorie = 137, .traits = {{.monCode = 1442}}},
         2,
         148,
         true,
         78,
         {{312, 144}},
         "Il est préférable d’utiliser \vGquoi\vg au lieu de \vGquoi que ce soit\vg dans une proposition concessive "
         "où le pronom sujet est à la troisième personne."_mr},
        {{.categorie = 137, .traits = {{.monCode = 1441}}}, 4, 122, true, 0, {}, nullptr},
        {{.categorie = 137}, 4, 148, true, 0, {}, nullptr},
        {{.categorie = 127},
         4,
         148,
         true,
         180,
         {},
         "Usage vieilli: \vGquel\vg au lieu de \vGqui\vg ferait plus moderne."_mr},
        {{.categorie = 127},
         4,
         148,
         false,
         180,
         {},
         "Usage vieilli: \vGqui que ce soit\vg au lieu de \vGqui\vg ferait plus moderne."_mr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.pronom.categorie << " " << c.personnes << " " << c.etre);
        demandes.clear();
        SArbre* n = Concessive(c.pronom, c.personnes, c.categorieSujet, c.etre);
        VerifieQuelOuQuiQueCeSoit(n);
        EXPECT_EQ(demandes, c.remplacement);
        const auto v = Detections(n);
        ASSERT_EQ(v.size(), c.message != nullptr ? 1u : 0u);
        if (c.message == nullptr) continue;
        EXPECT_EQ(v[0].numero, c.numero);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].type, c.numero == 180 ? 80 : 12);
        EXPECT_EQ(v[0].categorie, c.numero == 180 ? 651 : 510);
        EXPECT_EQ(v[0].message, c.message);
    }
    VerifieQuelOuQuiQueCeSoit(N({.categorie = 127}));
    VerifieQuelOuQuiQueCeSoit(nullptr);
}

// The adjective of «une robe blanc»: number then gender through the rules,
// the disagreement message (number 70, type 40, category 346) only when one
// of them changed a value; an epithet of trait 2033 under an hour noun: no
// service asked at all; function 82: the child 173's gender only.
TEST_F(ConcessivesEtDependants, TheDependantAgreesWithItsGovernor)
{
    for (bool change : {true, false}) {
        SCOPED_TRACE(change);
        accords.appels.clear();
        accords.changeGenre = change;
        SArbre* robe = N({.categorie = 45, .genre = 2, .nombre = 1, .forme = "robe"});
        SArbre* blanc = Variable({.categorie = 51, .debut = 1, .forme = "blanc"}, 1, 1);
        const typLien haut{nullptr, robe, 52, 0};
        const typLien lien{&haut, blanc, 137, 0};
        VerifieAccordDuDependant(blanc, &lien);
        EXPECT_EQ(accords.appels, (std::vector<std::string>{"nombre", "genre"}));
        const auto v = Detections(blanc);
        ASSERT_EQ(v.size(), change ? 1u : 0u);
        if (!change) continue;
        EXPECT_EQ(v[0].type, 40);
        EXPECT_EQ(v[0].numero, 70);
        EXPECT_EQ(v[0].categorie, 346);
        EXPECT_EQ(v[0].message, "\x07\x06 et \x07\x06 doivent être du même genre et du même nombre."_mr);
    }
    accords.appels.clear();
    SArbre* heure = N({.categorie = 90});
    SArbre* pile = Variable({.categorie = 51, .traits = {{.monCode = 2033}}}, 1, 1);
    const typLien haut{nullptr, heure, 52, 0};
    const typLien lien{&haut, pile, 137, 0};
    VerifieAccordDuDependant(pile, &lien);
    const typLien lien82{&haut, pile, 82, 0};
    VerifieAccordDuDependant(pile, &lien82);
    EXPECT_EQ(accords.appels, (std::vector<std::string>{"173"}));
    const typLien sansParent{nullptr, pile, 137, 0};
    VerifieAccordDuDependant(pile, &sansParent);
    VerifieAccordDuDependant(nullptr, &lien);
    EXPECT_EQ(accords.appels.size(), 1u);
}

// A determiner (category 53) under function 110 is the determiner rule's:
// no service is asked, nothing raised; an indefinite adjective acting as a
// determiner (63) is still settled.
TEST_F(ConcessivesEtDependants, TheDeterminerIsLeftToItsRule)
{
    accords.changeGenre = true;
    SArbre* table = N({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1});
    SArbre* le = Variable({.categorie = 53, .debut = 0}, 1, 1);
    const typLien haut{nullptr, table, 52, 0};
    const typLien lien{&haut, le, 110, 0};
    VerifieAccordDuDependant(le, &lien);
    EXPECT_TRUE(accords.appels.empty());
    EXPECT_TRUE(Detections(le).empty());
    SArbre* quelconque = Variable({.categorie = 63, .debut = 0}, 1, 1);
    const typLien lien63{&haut, quelconque, 110, 0};
    VerifieAccordDuDependant(quelconque, &lien63);
    EXPECT_EQ(accords.appels, (std::vector<std::string>{"nombre", "genre"}));
    ASSERT_EQ(Detections(quelconque).size(), 1u);
    EXPECT_EQ(Detections(quelconque)[0].categorie, 490);
}

// A feminine governor of trait 424 and a masculine dependant of variable
// gender: the analysis weight is lowered to half before the gender service
// runs.
TEST_F(ConcessivesEtDependants, WeightLoweredBeforeTheGender)
{
    SArbre* nom = N({.categorie = 45, .traits = {{.monCode = 424}}, .genre = 2, .nombre = 1});
    SArbre* adjectif = Variable({.categorie = 51, .debut = 1}, 1, 1);
    Avec(nom, adjectif, 137, 2);
    nom->MetsPoids(100);
    accords.racine = nom;
    const typLien haut{nullptr, nom, 0, 0};
    const typLien lien{&haut, adjectif, 137, 0};
    VerifieAccordDuDependant(adjectif, &lien);
    EXPECT_EQ(accords.poidsAvantGenre, 100 * 64 / 128);
}

}  // namespace
