// The negation check of a complete tree on trees built by hand from the
// readings of real sentences (the compiled lexicon's words and known
// lexemes), the verb carrying mark 8 as the rule base leaves it, the
// settings those of a copy the test installs on the lexical stage. Fails
// without the compiled lexicon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/rules/VerificationNegation.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

constexpr uint64_t kMarque7 = 0x80;
constexpr uint64_t kMarque8 = 0x100;

class NegationReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(analex) << "no compiled lexicon";
        FeuillesReelEssai::SetUp();
        InstalleServicesRegles();
        MetsReglagesParDefaut(reglages);
        avantReglages = analex->DonneReglages();
        analex->MetsReglages(&reglages);
        courant = analex.get();
        InstalleDonneurAnalexCourant([] { return courant; });
    }
    void TearDown() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        if (analex) analex->MetsReglages(avantReglages);
        FeuillesReelEssai::TearDown();
    }
    // The leaf of the retained reading of the form and category.
    SArbre* Mot(const char* forme, uint16_t categorie)
    {
        for (int j = 0; j < NbJetons(); ++j)
            for (::Mot* m : Lectures(j))
                if (m->EstRetenu() && m->DonneCategorie() == categorie &&
                    std::string(m->DonneFormeMinusculeFigee()) == forme)
                    return new (&tas) SArbre(m, &tas);
        ADD_FAILURE() << "no reading " << forme << " of category " << categorie;
        return nullptr;
    }
    // The numbers of the detections of the node's head word.
    static std::vector<int> Numeros(SArbre* n)
    {
        std::vector<int> v;
        const Liste* l = n != nullptr ? n->DonneNoyau()->DonneListe(1) : nullptr;
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            v.push_back(static_cast<const typDetection*>(c->donnee)->monNoDetection);
        return v;
    }
    static const typDetection* Premiere(SArbre* n)
    {
        const Liste* l = n != nullptr ? n->DonneNoyau()->DonneListe(1) : nullptr;
        return l != nullptr && l->Debut != nullptr ? static_cast<const typDetection*>(l->Debut->donnee) : nullptr;
    }
    static void Marque(SArbre* n, uint64_t marques) { n->MetsMarques(n->DonneMarques() | marques); }

    _Reglages reglages{};
    const _Reglages* avantReglages = nullptr;
    inline static Analex* courant = nullptr;
};

}  // namespace

// «Je ne mange pas.»: «ne» with its negation auxiliary, nothing to say;
// «Je ne mange.»: the «ne» is superfluous; «Je ne mange plus.» with «plus»
// hung as a plain adverb, not linked to «ne»: the tree is refused.
TEST_F(NegationReel, NeWithItsNegationWord)
{
    {
        SCOPED_TRACE("Je ne mange pas.");
        Analyse("Je ne mange pas.");
        SArbre* mange = Mot("mange", 151);
        SArbre* ne = Mot("ne", 20);
        SArbre* pas = Mot("pas", 21);
        SArbre* je = Mot("je", 113);
        ASSERT_TRUE(mange != nullptr && ne != nullptr && pas != nullptr && je != nullptr);
        SArbre* n = Attache(Attache(Attache(mange, pas, 245), ne, 187), je, 270);
        Marque(n, kMarque8);
        const typCadreNoeud f{nullptr, n, 0, 0};
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_TRUE(Numeros(n).empty());
        EXPECT_TRUE(Numeros(ne).empty());
        EXPECT_EQ(n->DonnePoids(), 128);
    }
    {
        SCOPED_TRACE("Je ne mange.");
        Analyse("Je ne mange.");
        SArbre* mange = Mot("mange", 151);
        SArbre* ne = Mot("ne", 20);
        SArbre* je = Mot("je", 113);
        ASSERT_TRUE(mange != nullptr && ne != nullptr && je != nullptr);
        SArbre* n = Attache(Attache(mange, ne, 187), je, 270);
        Marque(n, kMarque8);
        const typCadreNoeud f{nullptr, n, 0, 0};
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_TRUE(Numeros(n).empty());
        EXPECT_EQ(Numeros(ne), std::vector<int>{89});
        const typDetection* d = Premiere(ne);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->maCategorie, 531);
        EXPECT_EQ(d->mesIndicateurs, 1);
    }
    {
        SCOPED_TRACE("Je ne mange plus.");
        Analyse("Je ne mange plus.");
        SArbre* mange = Mot("mange", 151);
        SArbre* ne = Mot("ne", 20);
        SArbre* plus = Mot("plus", 35);
        SArbre* je = Mot("je", 113);
        ASSERT_TRUE(mange != nullptr && ne != nullptr && plus != nullptr && je != nullptr);
        SArbre* n = Attache(Attache(Attache(mange, plus, 35), ne, 187), je, 270);
        Marque(n, kMarque8);
        const typCadreNoeud f{nullptr, n, 0, 0};
        EXPECT_FALSE(VerifieNegation(&f));
        EXPECT_TRUE(Numeros(ne).empty());
    }
}

// «Mange pas le pain.»: no «ne» before the verb, its negation auxiliary «pas»:
// the root's weight goes to 60 %, once for the word, however many trees
// hold it; the second walk then leaves the word alone.
TEST_F(NegationReel, NegationWithoutNeWeighedOnce)
{
    Analyse("Mange pas le pain.");
    SArbre* mange = Mot("mange", 151);
    SArbre* pas = Mot("pas", 21);
    ASSERT_TRUE(mange != nullptr && pas != nullptr);
    SArbre* n = Attache(mange, pas, 245);
    Marque(n, kMarque8);
    const typCadreNoeud f{nullptr, n, 0, 0};
    EXPECT_TRUE(VerifieNegation(&f));
    EXPECT_EQ(n->DonnePoids(), 76);
    EXPECT_TRUE(mange->DonneNoyau()->AIndicateurs(0x20000000));
    EXPECT_TRUE(VerifieNegation(&f));
    EXPECT_EQ(n->DonnePoids(), 76);
    VerifieNoeudSecondePasse(n, &f, false);
    EXPECT_TRUE(Numeros(n).empty());
}

// «On aime jamais le pain.»: a negation word of function 24 that is not lexeme
// 278, the subject «on» before a word that admits elision: a liaison may
// hide the «ne» («on n’aime»), which is signalled even when the settings
// tolerate its absence; after «il» it is tolerated.
TEST_F(NegationReel, TheLiaisonAfterOnKeepsTheMissingNe)
{
    const char* liaison =
        "Vos réglages demandent de tolérer le «ne» manquant, mais il pourrait ici s'agir d’un oubli dû à la "
        "liaison en «n» à l’oral. Vérifiez que l’omission du «ne» est bien voulue."_mr;
    struct Cas {
        const char* phrase;
        const char* sujet;
        uint8_t tolere;
        int detections;
    } cas[] = {
        {"On aime jamais le pain.", "on", 1, 1},
        {"On aime jamais le pain.", "on", 0, 1},
        {"Il aime jamais le pain.", "il", 1, 0},
        {"Il aime jamais le pain.", "il", 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.phrase) + (c.tolere ? " tolerated" : ""));
        reglages.tolerances.tolereNeManquant = c.tolere;
        Analyse(c.phrase);
        SArbre* aime = Mot("aime", 151);
        SArbre* jamais = Mot("jamais", 21);
        SArbre* sujet = Mot(c.sujet, 113);
        ASSERT_TRUE(aime != nullptr && jamais != nullptr && sujet != nullptr);
        SArbre* n = Attache(Attache(aime, jamais, 24), sujet, 270);
        Marque(n, kMarque8);
        const typCadreNoeud f{nullptr, n, 0, 0};
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_EQ(n->DonnePoids(), 128);
        std::vector<const typDetection*> v;
        for (SArbre* x : {n, sujet})
            for (const Cellule* k = x->DonneNoyau()->DonneListe(1) != nullptr ? x->DonneNoyau()->DonneListe(1)->Debut
                                                                              : nullptr;
                 k != nullptr; k = k->suivant)
                v.push_back(static_cast<const typDetection*>(k->donnee));
        ASSERT_EQ(static_cast<int>(v.size()), c.detections);
        if (v.empty()) continue;
        EXPECT_EQ(v[0]->monNoDetection, 87);
        if (c.tolere != 0) {
            EXPECT_EQ(std::string(v[0]->monMessage), liaison);
        }
    }
    reglages.tolerances.tolereNeManquant = 0;
}

// «Mange pas le pain.» as the second walk sees it (marks 7 and 8: a
// negation word without «ne»): the missing «ne» on «mange» once, none when
// the settings copy tolerates it; the rules' handler weighs the root.
TEST_F(NegationReel, TheSecondWalkFollowsTheSettingsCopy)
{
    for (uint8_t tolere : {0, 1}) {
        SCOPED_TRACE(tolere);
        reglages.tolerances.tolereNeManquant = tolere;
        Analyse("Mange pas le pain.");
        SArbre* mange = Mot("mange", 151);
        SArbre* pas = Mot("pas", 21);
        ASSERT_TRUE(mange != nullptr && pas != nullptr);
        SArbre* n = Attache(mange, pas, 245);
        Marque(n, kMarque7 | kMarque8);
        const typCadreNoeud f{nullptr, n, 0, 0};
        VerifieNoeudSecondePasse(n, &f, false);
        EXPECT_EQ(Numeros(n), tolere != 0 ? std::vector<int>{} : std::vector<int>{87});
        EXPECT_EQ(n->DonnePoids(), 76);
        // The check of a complete tree that holds the word comes after.
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_EQ(Numeros(n), tolere != 0 ? std::vector<int>{} : std::vector<int>{87});
        EXPECT_EQ(n->DonnePoids(), 76);
    }
    reglages.tolerances.tolereNeManquant = 0;
}
