// A noun and the group introduced by «de» after it, combined by the
// analyser with the generated rule table installed: the noun complement's
// condition builds the noun group.

#include <gtest/gtest.h>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

class ComplementsNomsPhrase : public ::testing::Test {
protected:
    ~ComplementsNomsPhrase() override { analyseur.TerminePhrase(); }
    // A leaf of a word of category 45 over [debut, fin), of node category
    // `categorie`.
    SArbre* Feuille(uint16_t categorie, int debut, int fin)
    {
        Mot* m = new (analyseur.DonneTas()) Mot();
        m->MetsCategorie(45);
        m->MetsDebut(fin - 1);
        m->MetsFin(fin);
        m->MetsPoids(128);
        SArbre* n = analyseur.AjouteFeuille(m);
        n->MetsCategorie(categorie);
        n->MetsEtendue(static_cast<uint32_t>(debut), static_cast<uint32_t>(fin));
        return n;
    }
    // The node of the start list of token 0 with `fils` as a child under
    // `fonction` (null when none).
    SArbre* NoeudAvecFils(SArbre* fils, uint16_t fonction)
    {
        if (Liste* l = analyseur.DonneDebuts(0))
            for (Cellule* c = l->Debut; c; c = c->suivant) {
                auto* n = static_cast<SArbre*>(c->donnee);
                for (int i = 0; i < n->DonneNbFils(); ++i)
                    if (n->DonneEntrees()[i].monFils == fils && n->DonneEntrees()[i].maFonction == fonction) return n;
            }
        return nullptr;
    }

    base_regles_essai::BaseReglesInstallee base;
    Analyseur analyseur;
    ControleurMuet controleur;
};

TEST_F(ComplementsNomsPhrase, ANounTakesTheGroupIntroducedByDe)
{
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
    SArbre* nom = Feuille(45, 0, 1);
    SArbre* groupe = Feuille(407, 1, 3);
    // The answer is the last rule list's (those of any head or dependant
    // category come after the pair's own): the node is looked for.
    analyseur.EssaiePaire(nom, groupe);
    SArbre* gn = NoeudAvecFils(groupe, 85);
    ASSERT_NE(gn, nullptr);
    EXPECT_EQ(gn->DonneCategorie(), 45);
    EXPECT_EQ(gn->DonneNoyau(), nom->DonneNoyau());
    EXPECT_EQ(gn->DonneDebut(), 0);
    EXPECT_EQ(gn->DonneFin(), 3);
}

}  // namespace
