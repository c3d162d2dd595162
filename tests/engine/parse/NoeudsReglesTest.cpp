// The node services of the grammar rules on small trees: the sex that a
// semantic trait gives, the copies of a word a correction inserts, the
// anaphora that changed an object's gender, the removal and superfluous marks
// of a subtree, and the word walk that folds a removed word into the word
// before it; the links handed to a governor's receiver, and the quoted
// form of a verb that other nodes lack.

#include "engine/parse/NoeudsRegles.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "engine/lexicon/Lexie.h"
#include "engine/parse/RecepteurLiens.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/parse/ArbreExamenEssai.h"
#include "tests/engine/parse/CoordinationEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class NoeudsRegles : public ArbreExamenEssai {
protected:
    // A noun of that gender whose lexeme has the semantic trait (none: 0).
    SArbre* Nom(uint16_t genre, uint16_t semantique, std::vector<TraitLexie> traits = {}, uint16_t categorie = 45)
    {
        LexieEssaiMot* lexie = &lexies.emplace_back(
            &tas, categorie, std::move(traits),
            semantique != 0 ? std::vector<SememeLexie>{S(0, semantique)} : std::vector<SememeLexie>{});
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(0, 1, "nom", "nom", 3, 0, lexie);
        m->MetsCategorie(categorie);
        m->genre = genre;
        return FeuilleDe(m);
    }
    // A plain reading of that category (one the pool can copy).
    SArbre* Simple(uint16_t categorie)
    {
        LexieEssaiMot& lexie = lexies.emplace_back(&tas, categorie);
        Mot* m = NouveauMot(tas, lexie);
        m->MetsCategorie(categorie);
        return FeuilleDe(m);
    }
    std::list<LexieEssaiMot> lexies;
};

TEST_F(NoeudsRegles, SexByTheGenderOfTheNode)
{
    EXPECT_EQ(DonneSexe(Nom(1, 0), 1645), 0);
    EXPECT_EQ(DonneSexe(Nom(1, 1645), 1645), 1387);
    EXPECT_EQ(DonneSexe(Nom(2, 1645), 1645), 1388);
    EXPECT_EQ(DonneSexe(Nom(3, 1645), 1645), 1389);
    EXPECT_EQ(DonneSexe(Nom(1, 1466), 1466), 1389);
    EXPECT_EQ(DonneSexe(nullptr, 1645), 0);
}

TEST_F(NoeudsRegles, CopiesOfAWordInserted)
{
    SArbre* nom = Lie(Simple(45), Simple(53), 110);
    SArbre* autre = Simple(5);
    ASSERT_TRUE(InsereCopieMotAuNoyau(nom, autre));
    Mot* copie = nom->DonneNoyau()->DonneMotLie();
    ASSERT_NE(copie, nullptr);
    EXPECT_NE(copie, autre->DonneNoyau());
    EXPECT_EQ(copie->DonneCategorie(), 5);
    EXPECT_FALSE(copie->AIndicateurs(0x800000));

    ASSERT_TRUE(InsereCopieMotDevant(nom, autre));
    Mot* devant = nom->DonnePremierNoeud()->DonneNoyau()->DonneMotLie();
    ASSERT_NE(devant, nullptr);
    EXPECT_EQ(nom->DonnePremierNoeud()->DonneCategorie(), 53);
    EXPECT_TRUE(devant->AIndicateurs(0x800000));
    EXPECT_FALSE(InsereCopieMotDevant(nom, nullptr));
}

TEST_F(NoeudsRegles, GenderByAnaphoraNeedsTheRecord)
{
    SArbre* cod = Nom(2, 0);
    SArbre* participe = Nom(1, 0);
    EXPECT_FALSE(GenreParAnaphoreDiffere(cod, participe));
    EXPECT_FALSE(GenreParAnaphoreDiffere(nullptr, participe));
}

TEST_F(NoeudsRegles, RemovalAndSuperfluousMarksOverTheSubtree)
{
    Mot* m[3] = {MotDe(53, 0, 1), MotDe(45, 1, 2), MotDe(51, 2, 3)};
    SArbre* n = Lie(Lie(FeuilleDe(m[1]), FeuilleDe(m[0]), 110), FeuilleDe(m[2]), 137);
    n->DonneFilsDroitDeFonction(137)->MarqueMotsSuperflus();
    EXPECT_TRUE(m[2]->AIndicateurs(Mot::kIndicateurSuperflu));
    EXPECT_FALSE(m[1]->AIndicateurs(Mot::kIndicateurSuperflu));
    n->MarqueASupprimer();
    for (Mot* w : m) EXPECT_TRUE(w->EstASupprimer());
    EXPECT_FALSE(n->PeutSeConjuguer(4, 1));
}

// What a receiver was handed.
class RecepteurEssai : public RecepteurLiens {
public:
    using RecepteurLiens::RecepteurLiens;
    void RecoitLien(SArbre* dependant, uint16_t fonction, const typLien* lien) override
    {
        recus.push_back({dependant, fonction, lien});
    }
    struct Recu {
        SArbre* dependant;
        uint16_t fonction;
        const typLien* lien;
    };
    std::vector<Recu> recus;
};

TEST_F(NoeudsRegles, LinksHandedToTheGovernorsReceiver)
{
    SArbre* gouverneur = Simple(151);
    SArbre* dependant = Simple(108);
    SArbre* attribut = Simple(51);
    const typLien parent{nullptr, gouverneur, 0, 0};
    // Without a receiver nothing is handed on.
    EXPECT_FALSE(dependant->TransmetLien(gouverneur, 8, &parent));
    {
        RecepteurEssai recepteur(gouverneur);
        RecepteurEssai autre(dependant);
        EXPECT_TRUE(dependant->TransmetLien(gouverneur, 8, &parent));
        EXPECT_TRUE(TransmetLienAttribut(gouverneur, attribut, 2, &parent));
        EXPECT_FALSE(TransmetLienAttribut(gouverneur, nullptr, 2, &parent));
        EXPECT_FALSE(attribut->TransmetLien(Simple(45), 1, nullptr));
        ASSERT_EQ(recepteur.recus.size(), 2u);
        EXPECT_EQ(recepteur.recus[0].dependant, dependant);
        EXPECT_EQ(recepteur.recus[0].fonction, 8);
        EXPECT_EQ(recepteur.recus[0].lien, &parent);
        EXPECT_EQ(recepteur.recus[1].dependant, attribut);
        EXPECT_EQ(recepteur.recus[1].fonction, 2);
        EXPECT_TRUE(autre.recus.empty());
        // The receiver attached last to a governor takes its links.
        RecepteurEssai second(gouverneur);
        EXPECT_TRUE(dependant->TransmetLien(gouverneur, 1, nullptr));
        EXPECT_EQ(second.recus.size(), 1u);
        EXPECT_EQ(recepteur.recus.size(), 2u);
    }
    EXPECT_FALSE(dependant->TransmetLien(gouverneur, 8, &parent));
    EXPECT_EQ(RecepteurLiens::DonnePour(gouverneur), nullptr);
}

TEST_F(NoeudsRegles, RootOfTheLinkChain)
{
    SArbre* a = Simple(151);
    SArbre* b = Simple(45);
    const typLien racine{nullptr, a, 0, 0};
    const typLien fils{&racine, b, 270, 0};
    const typLien petitFils{&fils, Simple(53), 110, 0};
    EXPECT_EQ(DonneLienRacine(&petitFils), &racine);
    EXPECT_EQ(DonneLienRacine(&racine), &racine);
    EXPECT_EQ(DonneLienRacine(nullptr), nullptr);
}

// A node whose head word is no verb has no canonical verb form, and the
// message piece built from it writes nothing.
TEST_F(NoeudsRegles, NoVerbFormForANodeThatIsNoVerb)
{
    for (uint16_t categorie : {45, 51, 35}) {
        SArbre* n = Simple(categorie);
        EXPECT_EQ(n->DonneFormeCanoniqueVerbe(), nullptr) << categorie;
        typContexte contexte;
        contexte.AjouteTexte("le verbe (").AjouteTexte(n->DonneFormeCanoniqueVerbe()).AjouteTexte(")");
        EXPECT_STREQ(contexte.DonneTexte(), "le verbe ()") << categorie;
    }
}

TEST_F(NoeudsRegles, FirstRightChildByItsLeftmostDescendant)
{
    auto estDeterminant = [](SArbre* n) { return n->DonneCategorie() == 53; };
    Mot* m[3] = {MotDe(45, 0, 1), MotDe(53, 1, 2), MotDe(45, 2, 3)};
    SArbre* complement = Lie(FeuilleDe(m[2]), FeuilleDe(m[1]), 110);
    SArbre* nom = Lie(FeuilleDe(m[0]), complement, 85);
    EXPECT_TRUE(PremierFilsDroitSatisfait(nom, estDeterminant));
    EXPECT_FALSE(PremierFilsDroitSatisfait(complement, estDeterminant));
    EXPECT_FALSE(PremierFilsDroitSatisfait(nullptr, estDeterminant));
}

class NoeudsReglesCoordination : public BaseCoordination {
protected:
    // The dependant's entry takes the flags given.
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction, uint16_t drapeaux)
    {
        candidat.Reinitialise();
        candidat.categorie = tete->DonneCategorie();
        candidat.drapeauxEntree = drapeaux;
        return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
    }
};

TEST_F(NoeudsReglesCoordination, ConjunctsOfGendersThatShareNoBit)
{
    EXPECT_TRUE(EstCoordinationGenreMixte(Coordination({Feuille(45, 0, 1, 1), Feuille(45, 2, 3, 2)}, {155})));
    EXPECT_FALSE(EstCoordinationGenreMixte(Coordination({Feuille(45, 0, 1, 1), Feuille(45, 2, 3, 3)}, {155})));
    EXPECT_FALSE(EstCoordinationGenreMixte(Coordination({Feuille(45, 0, 1, 2), Feuille(45, 2, 3, 2)}, {155})));
    EXPECT_FALSE(EstCoordinationGenreMixte(Feuille(45, 0, 1, 1)));
    EXPECT_FALSE(EstCoordinationGenreMixte(nullptr));
}

TEST_F(NoeudsReglesCoordination, FinalChildWhileTheEntriesCarryTheFlag)
{
    auto adjectif = [](SArbre* n) { return n->DonneCategorie() == 51; };
    // Entries in order: 51 (flagged), 35 (flagged), from the last one back.
    SArbre* n = Lie(Lie(Feuille(45, 0, 1), Feuille(51, 1, 2), 137, typFils::kQuatriemeDrapeau), Feuille(35, 2, 3), 30,
                    typFils::kQuatriemeDrapeau);
    ASSERT_NE(ChercheFilsFinalSatisfaisant(n, adjectif), nullptr);
    EXPECT_EQ(ChercheFilsFinalSatisfaisant(n, adjectif)->DonneCategorie(), 51);
    // An entry without the flag stops the scan before the adjective.
    SArbre* arret =
        Lie(Lie(Feuille(45, 0, 1), Feuille(51, 1, 2), 137, typFils::kQuatriemeDrapeau), Feuille(35, 2, 3), 30, 0);
    EXPECT_EQ(ChercheFilsFinalSatisfaisant(arret, adjectif), nullptr);
    EXPECT_EQ(ChercheFilsFinalSatisfaisant(nullptr, adjectif), nullptr);
}

TEST_F(NoeudsReglesCoordination, AWordWithinTheTokensPassesTheTest)
{
    auto adverbe = [](Mot* m) { return m->DonneCategorie() == 35; };
    SArbre* n = Lie(Lie(Feuille(45, 0, 1), Feuille(51, 1, 2), 137, 0), Feuille(35, 2, 3), 30, 0);
    EXPECT_TRUE(UnMotEntreSatisfait(n, adverbe, 0, 2));
    EXPECT_TRUE(UnMotEntreSatisfait(n, adverbe, 2, 2));
    EXPECT_FALSE(UnMotEntreSatisfait(n, adverbe, 0, 1));
    EXPECT_FALSE(UnMotEntreSatisfait(nullptr, adverbe, 0, 2));
}

}  // namespace
