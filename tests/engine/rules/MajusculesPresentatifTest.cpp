// The capitals of a presentative and of the element it presents, on
// fixture nodes: the case proposed, the detection's number, message and
// category, and the words left alone.

#include "engine/rules/MajusculesPresentatif.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/rules/CasseMajuscules.h"
#include "tests/engine/rules/CasseEssai.h"

namespace {

class MajusculesPresentatif : public CasseEssai {
protected:
    // The head with the dependant under the function, the span widened as
    // the analyser builds it.
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        DonneCandidatCourant()->Reinitialise();
        return n;
    }
    SArbre* Objet(int debut = 1) { return M({.categorie = 45, .debut = debut, .forme = "objet"}); }
    SArbre* Demande(int debut = 2) { return M({.categorie = 45, .debut = debut, .forme = "demande"}); }
};

TEST_F(MajusculesPresentatif, APresentativeTakesTheCapital)
{
    SArbre* p = Objet();
    SignalePresentatifSansMajuscule(p);
    ASSERT_EQ(Detections(p).size(), 1u);
    EXPECT_EQ(Detections(p)[0].first, 348);
    EXPECT_EQ(Detections(p)[0].second, "Le présentatif, dans ce genre d’énoncé, doit prendre la majuscule."_mr);
    EXPECT_EQ(Premiere(p)->monType, 18);
    EXPECT_EQ(Premiere(p)->maGravite, 2);
    EXPECT_EQ(Premiere(p)->maCategorie, 156);
    EXPECT_TRUE(Capitale(p));
    EXPECT_TRUE(Marque(p));
    // Examined once: a second call says nothing more.
    SignalePresentatifSansMajuscule(p);
    EXPECT_EQ(Detections(p).size(), 1u);
}

TEST_F(MajusculesPresentatif, WhatKeepsItsCase)
{
    // An enumerator, a word written with a capital, a word examined already.
    SArbre* enumerateur = M({.categorie = 85, .debut = 1, .forme = "primo"});
    SArbre* capitale = M({.categorie = 45, .debut = 1, .forme = "Objet"});
    SArbre* examine = Objet();
    MarqueCasseExaminee(examine);
    for (SArbre* n : {enumerateur, capitale, examine}) {
        const bool avant = Capitale(n);
        SignalePresentatifSansMajuscule(n);
        EXPECT_TRUE(Detections(n).empty()) << n->DonneNoyau()->DonneForme();
        EXPECT_EQ(Capitale(n), avant) << n->DonneNoyau()->DonneForme();
    }
    EXPECT_FALSE(Capitale(enumerateur));
    SignalePresentatifSansMajuscule(nullptr);
}

TEST_F(MajusculesPresentatif, ThePresentedElementTakesTheCapital)
{
    SArbre* p = Objet();
    SArbre* g = Attache(Demande(), p, 129);
    SignaleElementPresenteSansMajuscule(g, p);
    ASSERT_EQ(Detections(g).size(), 1u);
    EXPECT_EQ(Detections(g)[0].first, 351);
    EXPECT_EQ(
        Detections(g)[0].second,
        "Le premier mot de l’élément présenté par "_mr + casse_essai::Ref(1) +
            " devrait prendre la majuscule (s’il s’agit bien d’un contexte de correspondance administrative)."_mr);
    EXPECT_EQ(Premiere(g)->maCategorie, 158);
    EXPECT_EQ(Premiere(g)->monType, 18);
    EXPECT_TRUE(Capitale(g));
    EXPECT_TRUE(Detections(p).empty());
}

TEST_F(MajusculesPresentatif, NothingPresentedRightAfterThePresentative)
{
    // The governor's word two tokens further: no node begins where the
    // presentative ends.
    SArbre* p = Objet();
    SArbre* g = Attache(Demande(3), p, 129);
    SignaleElementPresenteSansMajuscule(g, p);
    EXPECT_TRUE(Detections(g).empty());
    EXPECT_FALSE(Capitale(g));
    SignaleElementPresenteSansMajuscule(nullptr, p);
    SignaleElementPresenteSansMajuscule(g, nullptr);
}

}  // namespace
