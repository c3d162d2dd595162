// The reading that a replacement text names, analysed on the lexicon
// compiled from the real dictionary while a sentence is under analysis: the
// single-form analysis nests in the sentence's and leaves it as it was. The
// compiled lexicon holds no replacement trait: the faulty reading is a
// record of the test. Skipped without the compiled files.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class MotRemplacementReel : public essai_reel::PhraseReelEssai {
protected:
    // The retained readings of each token.
    std::vector<std::vector<Mot*>> Lectures() const
    {
        std::vector<std::vector<Mot*>> v;
        for (int32_t i = 0; i < analex->DonneNbJetons(); ++i) {
            v.emplace_back();
            Liste* l = analex->DonneMotsParDebut(i);
            for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
                if (static_cast<Mot*>(c->donnee)->EstRetenu()) v.back().push_back(static_cast<Mot*>(c->donnee));
        }
        return v;
    }
    Tas tas{65536, 65536};
};

TEST_F(MotRemplacementReel, TheNamedFormIsAnalysedInsideTheSentence)
{
    // The faulty reading stands over "chien", which has no reading "chat".
    Analyse("Le chien dort.");
    ASSERT_GE(analex->DonneNbJetons(), 3);
    LexieTextesEssai lexie(&tas, 45, {T(111)});
    lexie.MetsAnalex(analex.get());
    lexie.textes[111] = "chat";
    Mot* fautif = NouveauMot(tas, lexie, "chien", 0, 1, 2);
    const uint8_t etat = analex->DonneEtat();
    const int profondeur = analex->DonneProfondeurSauvegardes();
    const int32_t jetons = analex->DonneNbJetons();
    const auto avant = Lectures();

    Mot* chat = fautif->DonneMotRemplacement(111, nullptr);
    ASSERT_NE(chat, nullptr);
    EXPECT_STREQ(chat->DonneForme(), "chat");
    EXPECT_EQ(chat->DonneCategorie(), 45);
    EXPECT_EQ(analex->DonneEtat(), etat);
    EXPECT_EQ(analex->DonneProfondeurSauvegardes(), profondeur);
    EXPECT_EQ(analex->DonneNbJetons(), jetons);
    EXPECT_EQ(Lectures(), avant);

    // Filed in the place of the faulty reading: its span and weight.
    fautif->MetsPoids(100);
    analex->AjouteMotAuxListes(fautif);
    Mot* place = analex->AjouteLectureDerivee(fautif, chat, 45, 6);
    ASSERT_EQ(place, chat);
    EXPECT_EQ(chat->DonneDebut(), 1);
    EXPECT_EQ(chat->DonneFin(), 2);
    EXPECT_EQ(chat->DonnePoids(), 100);
    EXPECT_EQ(chat->DonneNiveau(), 6);
    const auto apres = Lectures();
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_NE(std::find(apres[1].begin(), apres[1].end(), chat), apres[1].end());
    EXPECT_EQ(apres[0], avant[0]);
    EXPECT_EQ(apres[2], avant[2]);
    // Filed again, an equal reading already there stands for it.
    Mot* encore = fautif->DonneMotRemplacement(111, nullptr);
    ASSERT_NE(encore, nullptr);
    EXPECT_EQ(analex->AjouteLectureDerivee(fautif, encore, 45, 6), chat);
}

}  // namespace
