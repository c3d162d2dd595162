// The writers of designated words: labels, emphasis, particles, the state
// of a rendering, and the words of a node with the selection of dependants.

#include "engine/diagnostics/EcrisFormeMot.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class EcritureMots : public ::testing::Test {
protected:
    EcritureMots() { InstalleCandidatCourant(&candidat); }
    ~EcritureMots() override { InstalleCandidatCourant(nullptr); }

    // A word of the category over [debut, debut + 1), followed by a space.
    Mot* MotDe(const char* forme, uint16_t categorie, int debut = 0)
    {
        Mot* m = NouveauMot(tas, lexie, forme, 0, debut, debut + 1);
        m->MetsCategorie(categorie);
        m->MetsCodesForme(0, 1);
        m->MetsPoids(128);
        return m;
    }
    SArbre* Feuille(Mot* m) { return new (&tas) SArbre(m, &tas); }
    SArbre* Combine(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        candidat.Reinitialise();
        candidat.categorie = tete->DonneCategorie();
        return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
    }
    std::string Ecris(uint8_t code, const void* reference, bool emphase = true)
    {
        bdx::TamponMemoire sortie(256);
        EtatEcritureMots etat;
        EcrisFormeMot(sortie, code, reference, emphase, etat, false, nullptr, code);
        return std::string(reinterpret_cast<const char*>(sortie.DonneDonnees()),
                           static_cast<size_t>(sortie.DonneTaille()));
    }

    Tas tas{65536, 65536};
    LexieEssaiMot lexie{&tas, 45};
    CandidatArbre candidat;
};

TEST_F(EcritureMots, EtiquettesDeCategorie)
{
    const struct {
        uint16_t categorie;
        uint8_t code;
        const char* attendu;
    } cas[] = {
        {45, 0x8C, "le nom \vGmot\vg"},
        {45, 0xCC, "du nom \vGmot\vg"},
        {45, 0xAC, "au nom \vGmot\vg"},
        {45, 0xEC, "du nom \vGmot\vg"},  // 0x20 is ignored beside 0x40
        {51, 0x8C, "l’adjectif \vGmot\vg"_mr},
        {51, 0xCC, "de l’adjectif \vGmot\vg"_mr},
        {4, 0x8C, "la préposition \vGmot\vg"_mr},
        {4, 0xCC, "de la préposition \vGmot\vg"_mr},
        {4, 0xAC, "à la préposition \vGmot\vg"_mr},
    };
    for (const auto& c : cas) EXPECT_EQ(Ecris(c.code, MotDe("mot", c.categorie)), c.attendu) << c.categorie;
}

TEST_F(EcritureMots, MotOuExpression)
{
    EXPECT_EQ(Ecris(0x92, MotDe("mot", 45)), "le mot \vGmot\vg");
    EXPECT_EQ(Ecris(0xD2, MotDe("mot", 45)), "du mot \vGmot\vg");
    EXPECT_EQ(Ecris(0x92, MotDe("pomme de terre", 45)), "l’expression \vGpomme de terre\vg"_mr);
    EXPECT_EQ(Ecris(0xD2, MotDe("pomme de terre", 45)), "de l’expression \vGpomme de terre\vg"_mr);
}

TEST_F(EcritureMots, ParticulesDesDebutsDeLocution)
{
    EXPECT_EQ(Ecris(0x81, MotDe("bien", 17)), "\vGbien que\vg");
    EXPECT_EQ(Ecris(0x81, MotDe("là"_mr, 16)), "\vGlà où\vg"_mr);
    EXPECT_EQ(Ecris(0x81, MotDe("lors", 11)), "\vGlors\vg");
    EXPECT_EQ(Ecris(0x81, MotDe("même"_mr, 10)), "\vGmême si\vg"_mr);
    EXPECT_EQ(Ecris(0x81, MotDe("près"_mr, 14)), "\vGprès de\vg"_mr);
    EXPECT_EQ(Ecris(0x81, MotDe("quant", 12)), "\vGquant à\vg"_mr);
    // Form 4 writes no form for a word: the particle alone.
    EXPECT_EQ(Ecris(0x84, MotDe("bien", 17)), "\vG que\vg");
    EXPECT_EQ(Ecris(0x81, MotDe("bien", 17), false), "bien que");
}

TEST_F(EcritureMots, FormesDeBase)
{
    Mot* m = MotDe("chevaux", 45);
    m->Fige();
    m->MetsFormes("chevals", nullptr, 0);
    EXPECT_EQ(Ecris(0x81, m), "\vGchevals\vg");
    EXPECT_EQ(Ecris(0x83, m), "\vGchevaux\vg");
    EXPECT_EQ(Ecris(0x80, m), "\vG\vg");
    EXPECT_EQ(Ecris(0x95, m), "\vG\vg");
    // A null reference: only the emphasis pair.
    EXPECT_EQ(Ecris(0x81, nullptr), "\vG\vg");
    EXPECT_EQ(Ecris(0x8C, nullptr, false), "");
}

TEST_F(EcritureMots, SousEntenduEtSoulignes)
{
    Mot* m = MotDe("a_b^c", 45);
    EXPECT_EQ(Ecris(0x81, m), "\vGa__b^^c\vg");
    Mot* il = MotDe("il", 148);
    il->MetsIndicateurs(0x40000, true);
    EXPECT_EQ(Ecris(0x81, il), "\vGil (sous-entendu)\vg");
}

TEST_F(EcritureMots, EtatDeLEcriture)
{
    bdx::TamponMemoire sortie(256);
    EtatEcritureMots etat;
    Mot* a = MotDe("donne", 151);
    Mot* b = MotDe("-t-il", 148);
    Mot* c = MotDe("vite", 29);
    // A form ending in a hyphen and a letter keeps them for the next form.
    Mot* d = MotDe("peut-y", 151);
    EcrisForme(a, sortie, a->DonneForme(), etat);
    EcrisForme(d, sortie, d->DonneForme(), etat);
    EcrisForme(c, sortie, c->DonneForme(), etat);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sortie.DonneDonnees()), sortie.DonneTaille()),
              "donne peut-yvite");
    // After left-out words: " … " and no leading hyphen.
    etat.monApresLacune = true;
    EcrisForme(b, sortie, b->DonneForme(), etat);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sortie.DonneDonnees()), sortie.DonneTaille()),
              "donne peut-yvite … t-il"_mr);
    // The withheld characters are dropped when no form follows.
    bdx::TamponMemoire seul(256);
    EtatEcritureMots frais;
    EcrisForme(d, seul, d->DonneForme(), frais);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(seul.DonneDonnees()), seul.DonneTaille()), "peut");
    // A word to skip after a written form writes nothing.
    Mot* saute = MotDe("x", 45);
    saute->MetsEtatBit1(true);
    const long avant = seul.DonneTaille();
    EcrisForme(saute, seul, saute->DonneForme(), frais);
    EXPECT_EQ(seul.DonneTaille(), avant);
}

TEST_F(EcritureMots, MotsDUnNoeud)
{
    // «le grand chat noir»: two dependants on the left, one on the right.
    SArbre* chat = Feuille(MotDe("chat", 45, 2));
    SArbre* le = Feuille(MotDe("le", 53, 0));
    SArbre* grand = Feuille(MotDe("grand", 51, 1));
    SArbre* noir = Feuille(MotDe("noir", 51, 3));
    SArbre* n = Combine(chat, noir, 23);
    n = Combine(n, grand, 23);
    n = Combine(n, le, 202);
    EXPECT_EQ(Ecris(0x05, n), "\vGgrand chat noir\vg");
    EXPECT_EQ(Ecris(0x07, n), "\vGgrand chat noir\vg");
    EXPECT_EQ(Ecris(0x01, n), "\vGchat\vg");
    // Form 1 on a designated node through a builder, as the acceptance asks.
    InstalleDiagnosticsMot();
    typContexteDirect c;
    c.DesigneMot(n).EcrisMotDesigne(1);
    c.EcrisMotDesigne(1);
    EXPECT_STREQ(c.DonneTexte(), "\vGchat\vg");
    c.MetsEmphase(false);
    c.DesigneMot(n).EcrisMotDesigne(1);
    EXPECT_STREQ(c.DonneTexte(), "\vGchat\vgchat");
}

TEST_F(EcritureMots, DependantRefuseEntreDeuxMots)
{
    // «le chat , noir»: the comma (function 202) is left out between two
    // written words; the determiner before the first is left out without
    // an ellipsis.
    SArbre* chat = Feuille(MotDe("chat", 45, 1));
    SArbre* le = Feuille(MotDe("le", 53, 0));
    SArbre* virgule = Feuille(MotDe(",", 184, 2));
    SArbre* noir = Feuille(MotDe("noir", 51, 3));
    SArbre* n = Combine(chat, virgule, 202);
    n = Combine(n, noir, 23);
    n = Combine(n, le, 203);
    EXPECT_EQ(Ecris(0x05, n, false), "chat … noir"_mr);
}

// Top-level form 5 leaves out the dependants of functions 202, 203 and 294
// to 296, but writes every dependant of a dependant.
TEST_F(EcritureMots, Forme5ImbriqueeGardeTout)
{
    // «chat de la voisine , noir»: «la» hangs under «voisine» by 202.
    SArbre* voisine = Combine(Feuille(MotDe("voisine", 45, 3)), Feuille(MotDe("la", 53, 2)), 202);
    SArbre* de = Combine(Feuille(MotDe("de", 4, 1)), voisine, 110);
    SArbre* n = Combine(Feuille(MotDe("chat", 45, 0)), de, 23);
    n = Combine(n, Feuille(MotDe(",", 184, 4)), 294);
    EXPECT_EQ(Ecris(0x05, n, false), "chat de la voisine");
}

TEST_F(EcritureMots, EtiquetteDuNoeud)
{
    // A past participle heading a verbal node (its auxiliary under
    // function 47) is labelled as a verb; alone, as a participle.
    SArbre* seul = Feuille(MotDe("mangé"_mr, 205, 1));
    ASSERT_FALSE(seul->EstVerbe());
    EXPECT_NE(Ecris(0x0C, seul).rfind("le verbe ", 0), 0u);
    SArbre* n = Combine(Feuille(MotDe("mangé"_mr, 205, 1)), Feuille(MotDe("a", 206, 0)), 47);
    ASSERT_TRUE(n->EstVerbe());
    EXPECT_EQ(Ecris(0x0C, n), "le verbe \vGmangé\vg"_mr);
    EXPECT_EQ(Ecris(0x01, n), "\vGmangé\vg"_mr);
    SArbre* nom = Feuille(MotDe("chat", 45, 0));
    EXPECT_EQ(Ecris(0x0C, nom), "le nom \vGchat\vg");
    EXPECT_EQ(Ecris(0x4C, nom), "du nom \vGchat\vg");
}

// A coordination writes its conjuncts as itself and its coordinators
// through the selection, in text order.
TEST_F(EcritureMots, Coordination)
{
    const auto regle = [this](SArbre* tete, SArbre* dependant, uint16_t fonction) {
        candidat.Reinitialise();
        candidat.categorie = 34;
        RegleBinaire r{};
        r.fonction = fonction;
        return tete->CombineSelonRegle(dependant, &r, &tas, nullptr, 0, 0);
    };
    SArbre* chat = Combine(Feuille(MotDe("chat", 45, 1)), Feuille(MotDe("le", 53, 0)), 110);
    SArbre* n = regle(chat, Feuille(MotDe("et", 180, 2)), Coordonnant::kFonctionCoordonnant);
    n = regle(n, Feuille(MotDe("chien", 45, 3)), Coordonnant::kFonctionConjoint);
    ASSERT_NE(dynamic_cast<Coordonnant*>(n), nullptr);
    EXPECT_EQ(Ecris(0x05, n, false), "le chat et chien");
}

TEST_F(EcritureMots, SelectionDesDependants)
{
    SArbre* parent = Feuille(MotDe("chat", 45, 0));
    SArbre* fils = Feuille(MotDe("noir", 51, 1));
    uint8_t code = 0;
    const struct {
        uint16_t fonction;
        uint8_t code;
        bool marque;
        bool imbrique;
        bool attendu;
    } cas[] = {
        {135, 5, false, true, false},  {247, 5, false, true, false},  {23, 3, false, false, false},
        {202, 5, false, false, false}, {202, 5, false, true, true},   {23, 5, false, false, true},
        {23, 6, false, false, false},  {222, 6, false, false, true},  {202, 7, false, false, false},
        {248, 7, false, false, true},  {248, 9, false, false, false}, {69, 8, false, false, false},
        {23, 8, false, false, true},   {23, 10, true, false, true},   {23, 10, false, false, false},
        {85, 11, false, false, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EstFilsAEcrire(parent, fils, c.fonction, c.code, c.marque, c.imbrique, nullptr, c.code, &code),
                  c.attendu)
            << c.fonction << " " << int(c.code);
    EXPECT_TRUE(EstFilsAEcrire(parent, fils, 3, 6, false, false, nullptr, 6, &code));
    EXPECT_EQ(code, 6);
    // Function 51 that ends with the reference node, initial code 4 or 6.
    EXPECT_FALSE(EstFilsAEcrire(parent, fils, 51, 7, false, false, fils, 4, &code));
    EXPECT_TRUE(EstFilsAEcrire(parent, fils, 51, 7, false, false, fils, 7, &code));
    EXPECT_FALSE(EstFilsAEcrire(parent, nullptr, 23, 5, false, true, nullptr, 5, &code));
}

TEST_F(EcritureMots, AntecedentAMontrer)
{
    SArbre* il = Feuille(MotDe("il", 148, 0));
    SArbre* chat = Feuille(MotDe("chat", 45, 2));
    EXPECT_FALSE(EstAntecedentAMontrer(il, il));
    EXPECT_FALSE(EstAntecedentAMontrer(il, nullptr));
    // Category 148 is not shown in this build; byte indicator 16 is.
    EXPECT_FALSE(EstAntecedentAMontrer(il, chat));
    il->DonneNoyau()->MetsValeurCalculee(16, true);
    EXPECT_TRUE(EstAntecedentAMontrer(il, chat));
    SArbre* lui = Feuille(MotDe("lui", 108, 1));
    EXPECT_TRUE(EstAntecedentAMontrer(lui, chat));
    // No antecedent is resolved yet: no clause.
    EXPECT_EQ(Ecris(0x01, il), "\vGil\vg");
}

}  // namespace
