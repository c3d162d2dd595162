// The cooccurrence attachment records of the generated table run through
// the analyser on a fixture head with a cooccurrence set: one node per open
// relation, each with the relation's function and the record's factor.

#include <gtest/gtest.h>

#include <set>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "engine/words/Mot.h"
#include "tests/engine/parse/DependantCoocAdmis.h"

namespace {

// Holds an open sentence around each test. The constructor body fills the tables and opens the
// sentence, and the destructor body closes it before the members are destroyed.
class ReglesCooccurrences : public ::testing::Test {
protected:
    ReglesCooccurrences() : courant(&analyseur)
    {
        Analyseur::InitialiseTables();
        // EXPECT rather than ASSERT: the fatal gtest macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 8));
    }
    ~ReglesCooccurrences() override { analyseur.TerminePhrase(); }
    Tas* T() { return analyseur.DonneTas(); }
    // The word covers one position, from debut to debut + 1. A head at 1 and a dependant at 2
    // therefore touch: 1 to 2, then 2 to 3.
    Mot* MotDe(uint16_t categorie, int debut)
    {
        Mot* m = new (T()) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        m->MetsPoids(128);
        return m;
    }
    // The names and the rules are parallel arrays, so the index where the number is found in one
    // gives the record in the other. An unknown number gives null.
    const RegleBinaire* Regle(uint16_t numero)
    {
        std::size_t nb = 0;
        const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
        for (std::size_t i = 0; i < nb; ++i)
            if (DonneNomsReglesBinaires()[i].numero == numero) return &regles[i];
        return nullptr;
    }

    // Declaration order matters: courant is built from the address of analyseur, so it comes after
    // it and is destroyed before it.
    ControleurSansAnalyse controleur;
    Analyseur analyseur;
    Analyseur::Courant courant;
};

// Records 579 and 583 (a participle 205 before its dependant 346 or 345,
// condition always true, factor 115): relations 0 and 1 open give a subject
// 270 and an object 74, both at 115.
TEST_F(ReglesCooccurrences, TheAlwaysRecordsBuildOneNodePerRelationAtTheirFactor)
{
    for (uint16_t numero : {579, 583}) {
        SCOPED_TRACE(numero);
        const RegleBinaire* regle = Regle(numero);
        ASSERT_NE(regle, nullptr);
        ASSERT_EQ(regle->fonction, 9);
        ASSERT_EQ(regle->facteurPoids, 115);
        // The sentence opened by the constructor, or by the previous record, is closed first, so
        // each record has its own trees.
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 8));
        auto* tete = new (T()) SArbre(MotDe(205, 1), T());
        auto* modele = new (T()) SCoocs(nullptr, T());
        // The mask 0x3 has bits 0 and 1 set, which are the two relations to open.
        tete->MetsCoocs(new (T()) SCoocs(*modele, 1, 0, 0x3, 0, 0, nullptr));
        auto* dependant = new (T()) DependantCoocAdmis(MotDe(regle->DonneCategorieDependant(), 2), T());
        DonneCandidatCourant()->Reinitialise();
        ASSERT_EQ(EssaieCooccurrences(tete, dependant, regle, T(), 0, nullptr), 2);
        std::set<uint16_t> fonctions;
        Liste* debuts = analyseur.DonneDebuts(1);
        for (Cellule* c = debuts != nullptr ? debuts->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* n = static_cast<SArbre*>(c->donnee);
            for (int i = 0; i < n->DonneNbFils(); ++i) {
                // Children other than this dependant are passed over. The set merges duplicates,
                // so the number of nodes is checked by the returned 2 and the functions by the
                // set.
                if (n->DonneEntrees()[i].monFils != dependant) continue;
                fonctions.insert(n->DonneEntrees()[i].maFonction);
                EXPECT_EQ(n->DonnePoids(), 115) << n->DonneEntrees()[i].maFonction;
            }
        }
        EXPECT_EQ(fonctions, (std::set<uint16_t>{270, 74}));
    }
}

}  // namespace
