// The capitalisation rules of months, feasts, the New Year, the holiday
// period and ministries, and the selection tests that recognise their
// constructions: what each raises (number, text, type, gravity, category),
// the case it sets on the word, what it marks, and the constructions the
// tests refuse when a piece is missing or out of place.

#include "engine/rules/CasseMajuscules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/rules/MajusculesMinisteres.h"
#include "engine/rules/SelectionMajuscules.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/CasseEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using tetes_essai::Tete;
using Liste_ = casse_essai::Liste;

using casse_essai::Ref;

class CasseMajuscules : public CasseEssai {
protected:
    static std::vector<int> Gravites(SArbre* n)
    {
        std::vector<int> v;
        const Liste* l = n->DonneNoyau()->DonneListe(1);
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            v.push_back(static_cast<const typDetection*>(c->donnee)->maGravite);
        return v;
    }
    // «le» (definite, singular, masculine) on token `debut`.
    SArbre* Le(int debut, uint16_t nombre = 1, uint16_t genre = 1)
    {
        return M(
            {.categorie = 53, .traits = {T(1066)}, .debut = debut, .genre = genre, .nombre = nombre, .forme = "le"});
    }
};

// The lower case chosen by a trait: the message by the trait, the case set
// and the node marked; without a capital, marked only; a trademark of trait
// 1318 marked and never reported.
TEST_F(CasseMajuscules, TheLowerCaseChosenByATrait)
{
    const SememeLexie mois{0, 1711, 0, 255, 0, 0};
    struct Cas {
        const char* quoi;
        Tete tete;
        uint16_t trait;
        Liste_ attendu;
        int32_t categorie;
    };
    const std::string moisTexte = "Les noms de mois ne prennent pas la majuscule en français."_mr;
    const Cas cas[] = {
        {"a month by trait 1664", {.sens = {mois}, .debut = 2, .forme = "Juillet"}, 1664, {{347, moisTexte}}, 677},
        {"a day by trait 1711: «jour», the word has no sense 1711",
         {.debut = 2, .forme = "Lundi"},
         1711,
         {{347, "Les noms de jour ne prennent pas la majuscule en français."_mr}},
         677},
        {"an order's member: two spaces after the comma",
         {.debut = 2, .forme = "Jésuite"},
         1701,
         {{347, "Bien que l’usage ne soit pas bien fixé,  les noms de membres d’ordres religieux tels que "_mr + Ref() +
                    " s’écrivent préférablement avec une minuscule."_mr}},
         184},
        {"another trait",
         {.debut = 2, .forme = "Rue"},
         9999,
         {{347, Ref() + " s’écrit avec une minuscule dans ce contexte."_mr}},
         156},
        {"no capital: nothing raised", {.sens = {mois}, .debut = 2, .forme = "juillet"}, 1664, {}, 0},
        {"a trademark of trait 1318: never raised",
         {.traits = {T(1318)}, .debut = 2, .forme = "Frigidaire"},
         1180,
         {},
         0},
    };
    for (const Cas& c : cas) {
        SArbre* n = M(c.tete);
        SignaleMinusculeSelonTrait(n, c.trait);
        EXPECT_EQ(Detections(n), c.attendu) << c.quoi;
        EXPECT_TRUE(Marque(n)) << c.quoi;
        if (!c.attendu.empty()) {
            const typDetection* d = detections_essai::PremiereDetection(n->DonneNoyau(), 1);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->monType, 18) << c.quoi;
            EXPECT_EQ(d->maGravite, 2) << c.quoi;
            EXPECT_EQ(d->maCategorie, c.categorie) << c.quoi;
            EXPECT_EQ(d->mesIndicateurs, 1) << c.quoi;
            EXPECT_FALSE(Capitale(n)) << c.quoi;
        }
    }
}

// «le 14 Juillet»: recognised on its pieces in their order; each piece
// missing or out of place refuses it.
TEST_F(CasseMajuscules, AFeastNamedByItsDate)
{
    struct Cas {
        const char* quoi;
        int lexie;
        int64_t valeur;
        bool determinant, nombre, contigus, attendu;
    };
    const Cas cas[] = {
        {"le 14 Juillet", 758, 14, true, true, true, true},
        {"le 24 Juin", 759, 24, true, true, true, true},
        {"le 11 Novembre", 887, 11, true, true, true, true},
        {"le 15 Juillet: another day", 758, 15, true, true, true, false},
        {"14 Juillet without its determiner", 758, 14, false, true, true, false},
        {"le Juillet without the number", 758, 14, true, false, true, false},
        {"le 14 … Juillet apart", 758, 14, true, true, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = M({.lexie = c.lexie, .debut = c.contigus ? 2 : 3, .forme = "Juillet"});
        if (c.nombre) Avec(n, N({.categorie = 71, .debut = 1, .categorieArbre = 71, .valeur = c.valeur}), 197);
        if (c.determinant) Avec(n, Le(0), 110);
        EXPECT_EQ(EstDateDeFete(n), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(EstDateDeFete(nullptr));
    // «le 1er Mai»: lexeme 794 with its left child 116 between.
    SArbre* mai = M({.lexie = 794, .debut = 2, .forme = "Mai"});
    EXPECT_FALSE(EstDateDeFete(Avec(M({.lexie = 794, .debut = 2, .forme = "Mai"}), Le(0), 110)));
    Avec(mai, N({.categorie = 51, .debut = 1, .forme = "premier"}), 116);
    Avec(mai, Le(0), 110);
    EXPECT_TRUE(EstDateDeFete(mai));
}

// The feast named by its date: nothing at all with the optional capitals
// off (the default); on, the remark by the case written, and the «même
// décision» remark on a left child 116 of node category 73, marked.
TEST_F(CasseMajuscules, TheFeastRemarksFollowTheSetting)
{
    SArbre* n = M({.lexie = 758, .debut = 2, .forme = "Juillet"});
    VerifieMajusculeDeFeteDatee(n);
    EXPECT_TRUE(Detections(n).empty());
    EXPECT_FALSE(Marque(n));

    reglages.majuscules.alerterMajusculesFacultatives = 1;
    VerifieMajusculeDeFeteDatee(n);
    EXPECT_EQ(Detections(n), (Liste_{{347, "La majuscule est correcte si "_mr + Ref(4) +
                                               " réfère à la fête célébrée à cette date. Autrement, il faudrait "
                                               "écrire "_mr +
                                               Ref() + " avec une minuscule."}}));
    EXPECT_TRUE(Marque(n));
    const typDetection* d = detections_essai::PremiereDetection(n->DonneNoyau(), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 19);
    EXPECT_EQ(d->maGravite, 0);
    EXPECT_EQ(d->maCategorie, 180);

    SArbre* minuscule = M({.lexie = 794, .debut = 2, .forme = "mai"});
    SArbre* fils = N({.categorie = 51, .debut = 1, .categorieArbre = 73, .forme = "premier"});
    Avec(minuscule, fils, 116);
    VerifieMajusculeDeFeteDatee(minuscule);
    EXPECT_EQ(Detections(minuscule), (Liste_{{348, "Si vous faites référence à la fête célébrée à cette date, "_mr +
                                                       Ref() + " devrait s’écrire avec une majuscule."_mr}}));
    ASSERT_EQ(Detections(fils).size(), 1u);
    EXPECT_EQ(Detections(fils)[0].first, 348);
    EXPECT_TRUE(Marque(fils));
}

// «le Premier de l’an»: only lexeme 984 is examined; the capital asked of
// «premier» in lower case, the lower case of a capitalised «An»; both
// marked.
TEST_F(CasseMajuscules, TheNewYear)
{
    SArbre* premier = M({.lexie = 984, .debut = 1, .forme = "premier"});
    SArbre* an = M({.lexie = 407, .debut = 3, .forme = "An"});
    VerifiePremierDeLAn(premier, an);
    EXPECT_EQ(
        Detections(premier),
        (Liste_{{348, "Dans l’expression \vGle Premier de l’an\vg, "_mr + Ref() + " s’écrit avec une majuscule."_mr}}));
    EXPECT_TRUE(Capitale(premier));
    EXPECT_EQ(
        Detections(an),
        (Liste_{{347, "Dans l’expression \vGle Premier de l’an\vg, "_mr + Ref() + " s’écrit avec une minuscule."_mr}}));
    EXPECT_FALSE(Capitale(an));
    EXPECT_TRUE(Marque(premier));
    EXPECT_TRUE(Marque(an));

    SArbre* autre = M({.lexie = 150, .debut = 1, .forme = "dernier"});
    SArbre* an2 = M({.lexie = 407, .debut = 3, .forme = "An"});
    VerifiePremierDeLAn(autre, an2);
    EXPECT_TRUE(Detections(an2).empty());
    EXPECT_FALSE(Marque(an2));
}

// The holiday period: gravity 1, category 180, no case set, not marked.
TEST_F(CasseMajuscules, TheHolidayPeriod)
{
    SArbre* fetes = M({.lexie = 685, .debut = 1, .nombre = 2, .forme = "Fêtes"});
    Avec(fetes, Le(0, 2, 3), 110);
    const bool avant = Capitale(fetes);
    VerifiePeriodeDesFetes(fetes);
    ASSERT_EQ(Detections(fetes).size(), 1u);
    EXPECT_EQ(Detections(fetes)[0].first, 347);
    EXPECT_EQ(Gravites(fetes), (std::vector<int>{1}));
    EXPECT_FALSE(Marque(fetes));
    EXPECT_EQ(Capitale(fetes), avant);
    SArbre* seule = M({.lexie = 685, .debut = 1, .nombre = 1, .forme = "Fête"});
    VerifiePeriodeDesFetes(seule);
    EXPECT_TRUE(Detections(seule).empty());
}

// A determiner before the node, or before its left child 138 right before
// it: each must stand right before the next.
TEST_F(CasseMajuscules, TheDeterminerOfANumberBefore)
{
    struct Cas {
        const char* quoi;
        int debutDet, debutAdj, debutNom;
        bool adjectif, attendu;
    };
    const Cas cas[] = {
        {"le ministère", 0, 0, 1, false, true},
        {"les deux … ministères: the determiner apart", 0, 0, 2, false, false},
        {"le grand ministère", 0, 1, 2, true, true},
        {"le … grand ministère", 0, 2, 3, true, false},
        {"le grand … ministère", 0, 1, 3, true, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = M({.debut = c.debutNom, .forme = "ministère"});
        if (c.adjectif) Avec(n, N({.categorie = 51, .debut = c.debutAdj, .forme = "grand"}), 138);
        Avec(n, Le(c.debutDet), 110);
        EXPECT_EQ(DeterminantDeNombreAvant(n, 1), c.attendu) << c.quoi;
        EXPECT_FALSE(DeterminantDeNombreAvant(n, 2)) << c.quoi;
    }
    EXPECT_FALSE(DeterminantDeNombreAvant(M({.debut = 1}), 1));
}

// «ministère»: a capital after its definite determiner alone is accepted
// and marked in silence; elsewhere the lower case is asked; links 35 and 40
// are left alone.
TEST_F(CasseMajuscules, TheMinistry)
{
    SArbre* accepte = M({.lexie = 830, .debut = 1, .forme = "Ministère"});
    Avec(accepte, Le(0), 110);
    const typLien l1{nullptr, accepte, 0, 0};
    VerifieMinistere(&l1);
    EXPECT_TRUE(Detections(accepte).empty());
    EXPECT_TRUE(Marque(accepte));

    SArbre* seul = M({.lexie = 830, .debut = 1, .forme = "Ministère"});
    const typLien l2{nullptr, seul, 85, 0};
    VerifieMinistere(&l2);
    EXPECT_EQ(Detections(seul), (Liste_{{347, "Le nom \vGministère\vg ne prend pas la majuscule."_mr}}));
    EXPECT_FALSE(Capitale(seul));
    EXPECT_TRUE(Marque(seul));

    SArbre* ministre = M({.lexie = 831, .debut = 1, .forme = "Ministre"});
    const typLien l3{nullptr, ministre, 35, 0};
    VerifieMinistere(&l3);
    EXPECT_TRUE(Detections(ministre).empty());
    EXPECT_FALSE(Marque(ministre));
}

// The domain of a ministry: a word of trait 1111 gets the same text twice,
// gravity 2 then 0, with the capital set; the rule does not run when the
// link carries the mark bit.
TEST_F(CasseMajuscules, TheDomainOfAMinistry)
{
    SArbre* ministere = M({.lexie = 830, .debut = 1, .forme = "ministère"});
    Avec(ministere, Le(0), 110);
    SArbre* domaine = M({.traits = {T(1111)}, .debut = 3, .forme = "santé"});
    VerifieDomaineDuMinistere(ministere, domaine);
    const std::string texte = "Le domaine d’un ministère doit prendre la majuscule."_mr;
    EXPECT_EQ(Detections(domaine), (Liste_{{348, texte}, {348, texte}}));
    EXPECT_EQ(Gravites(domaine), (std::vector<int>{2, 0}));
    EXPECT_TRUE(Capitale(domaine));
    EXPECT_TRUE(Marque(domaine));

    SArbre* autre = M({.debut = 3, .forme = "santé"});
    const typLien marque{nullptr, autre, 85, typFils::kMarque};
    VerifieDomaineApresMinistere(&marque, ministere);
    EXPECT_TRUE(Detections(autre).empty());
    EXPECT_FALSE(Marque(autre));
}

// The deference note appended to a message.
TEST_F(CasseMajuscules, TheDeferenceNote)
{
    SArbre* n = M({.debut = 1, .forme = "Président"});
    typContexte c;
    ComposeMajusculeDeference(n, &c);
    n->SignaleDetection(18, 0, 347, &c, 190, 1, 0);
    EXPECT_EQ(Detections(n), (Liste_{{347, "Dans le corps du texte, "_mr + Ref() +
                                               " s’écrit normalement avec une minuscule. La majuscule est toutefois "
                                               "admise pour marquer la déférence."_mr}}));
}

// Every selection test answers false when the node, or a piece it needs,
// is absent.
TEST_F(CasseMajuscules, TheSelectionTestsWithAPieceMissing)
{
    SArbre* seul = M({.lexie = 584, .debut = 1, .forme = "Ministre"});
    EXPECT_FALSE(EstTitreOfficielDeMinistere(seul));
    EXPECT_FALSE(EstTitreOfficielDeMinistere(nullptr));
    EXPECT_FALSE(EstTroisGraces(M({.lexie = 713, .debut = 2, .forme = "Grâces"})));
    EXPECT_FALSE(EstTroisGraces(nullptr));
    EXPECT_FALSE(EstPremierDeLAn(M({.lexie = 984, .traits = {T(1082)}, .debut = 1}), nullptr));
    EXPECT_FALSE(EstApresIntroducteur166(M({.debut = 1, .forme = "Jean"})));
    EXPECT_FALSE(EstMomentHistoriqueAvecComplement(M({.traits = {T(1300)}, .debut = 1, .forme = "Révolution"})));
    EXPECT_FALSE(EstOrdreReligieux(M({.categorie = 51, .debut = 2}), nullptr, 137));
    EXPECT_FALSE(ChaineDeComplementsContigue(M({.debut = 1}), nullptr));
    EXPECT_FALSE(MajusculeNonRequiseEstASignaler(nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(MajusculeAdjectifNonRequise(nullptr, nullptr, 137));
    EXPECT_FALSE(MajusculeInhabituelle(nullptr, nullptr, 85));

    // The three Graces, whole.
    SArbre* graces = M({.lexie = 713, .debut = 2, .nombre = 2, .forme = "Grâces"});
    Avec(graces, N({.categorie = 71, .debut = 1, .categorieArbre = 71, .valeur = 3}), 197);
    Avec(graces, Le(0, 2, 2), 110);
    EXPECT_TRUE(EstTroisGraces(graces));
}

// A determiner or a number under a word: questioned as a title only under a
// simple word; function 121 is never questioned.
TEST_F(CasseMajuscules, ACapitalNotRequired)
{
    SArbre* tete = M({.debut = 2, .forme = "ministre"});
    SArbre* d = M({.categorie = 53, .debut = 1, .forme = "Le"});
    const typLien parent{nullptr, tete, 0, 0};
    const typLien lien{&parent, d, 110, 0};
    bool titre = false;
    bool deuxPoints = false;
    EXPECT_TRUE(MajusculeNonRequiseEstASignaler(&lien, nullptr, &deuxPoints, &titre));
    EXPECT_TRUE(titre);
    EXPECT_FALSE(deuxPoints);

    SArbre* capitale = M({.debut = 2, .forme = "Ministre"});
    const typLien parent2{nullptr, capitale, 0, 0};
    const typLien lien2{&parent2, M({.categorie = 53, .debut = 1, .forme = "Le"}), 110, 0};
    EXPECT_FALSE(MajusculeNonRequiseEstASignaler(&lien2, nullptr, nullptr, nullptr));

    const typLien lien121{&parent, M({.debut = 3, .forme = "Santé"}), 121, 0};
    EXPECT_FALSE(MajusculeNonRequiseEstASignaler(&lien121, nullptr, nullptr, nullptr));
    const typLien lien85{&parent, M({.debut = 3, .forme = "Santé"}), 85, 0};
    EXPECT_TRUE(MajusculeNonRequiseEstASignaler(&lien85, nullptr, nullptr, nullptr));
}

}  // namespace
