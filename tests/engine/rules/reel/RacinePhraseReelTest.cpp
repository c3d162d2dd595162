// The root check and the second node walk on trees built by hand from the
// readings of real sentences: a sentence ends in punctuation when its last
// sign is a full stop, or a closing sign right after one; the pronoun after
// a negative imperative is a native writer's of skill level 0, whatever the
// pass flag. Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

int gPremiersMots = 0;
void ComptePremierMot(Mot*, SArbre*, uint8_t)
{
    ++gPremiersMots;
}

class RacinePhraseReel : public essai_reel::PhraseReelEssai {
protected:
    void SetUp() override
    {
        PhraseReelEssai::SetUp();
        passes.verifiePremierMot = &ComptePremierMot;
        avant = &DonnePassesPhrase();
        InstallePassesPhrase(&passes);
        gPremiersMots = 0;
    }
    void TearDown() override
    {
        InstallePassesPhrase(avant);
        PhraseReelEssai::TearDown();
    }
    SArbre* Feuille(int jeton, uint16_t categorie)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return new (&tas) SArbre(m, &tas);
        ADD_FAILURE() << "no reading of category " << categorie << " at token " << jeton;
        return nullptr;
    }
    // The retained reading of that form and category, wherever it starts.
    SArbre* Feuille(const char* forme, uint16_t categorie)
    {
        for (int j = 0; j < NbJetons(); ++j)
            for (Mot* m : Lectures(j))
                if (m->EstRetenu() && m->DonneCategorie() == categorie &&
                    std::string(m->DonneFormeMinusculeFigee()) == forme)
                    return new (&tas) SArbre(m, &tas);
        ADD_FAILURE() << "no reading " << forme << " of category " << categorie;
        return nullptr;
    }
    // The head with the dependant, linked as the analyser links them.
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* candidat = DonneCandidatCourant();
        candidat->Reinitialise();
        candidat->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        candidat->Reinitialise();
        return n;
    }
    // The first retained reading at the token, whatever its category.
    SArbre* Retenue(int jeton)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu()) return new (&tas) SArbre(m, &tas);
        ADD_FAILURE() << "no retained reading at token " << jeton;
        return nullptr;
    }
    // «il dort» with the signs after it, the last the rightmost (null when
    // a reading is missing).
    SArbre* IlDort(std::initializer_list<std::pair<int, uint16_t>> signes)
    {
        SArbre* verbe = Feuille(1, 151);
        SArbre* il = Retenue(0);
        if (verbe == nullptr || il == nullptr) return nullptr;
        SArbre* racine = Lie(verbe, il, 270);
        for (const auto& [jeton, categorie] : signes) {
            SArbre* signe = Feuille(jeton, categorie);
            if (signe == nullptr) return nullptr;
            racine = Lie(racine, signe, 219);
        }
        return racine;
    }

    PassesPhrase passes;
    const PassesPhrase* avant = nullptr;
    Tas tas{1 << 16, 1 << 16};
};

TEST_F(RacinePhraseReel, AClosingQuoteAfterAFullStopEndsTheSentenceInPunctuation)
{
    Analyse("Il dort. »"_mr);
    SArbre* point = IlDort({{2, 180}, {3, 176}});
    ASSERT_NE(point, nullptr);
    VerifiePhraseEntiere(point);
    EXPECT_EQ(gPremiersMots, 1);
    // The quote alone does not.
    Analyse("Il dort »"_mr);
    SArbre* guillemet = IlDort({{2, 176}});
    ASSERT_NE(guillemet, nullptr);
    VerifiePhraseEntiere(guillemet);
    EXPECT_EQ(gPremiersMots, 1);
    // Nor a sentence without a final sign.
    Analyse("Il dort"_mr);
    SArbre* nu = IlDort({});
    ASSERT_NE(nu, nullptr);
    VerifiePhraseEntiere(nu);
    EXPECT_EQ(gPremiersMots, 1);
}

// «Brise-la pas.»: the remark on the pronoun after the negative imperative
// comes with the settings (a native writer of skill level 0), not with the
// pass flag alone.
TEST_F(RacinePhraseReel, ThePronounAfterANegativeImperativeFollowsTheSettings)
{
    InstalleServicesRegles();
    _Reglages reglages{};
    MetsReglagesParDefaut(reglages);
    const _Reglages* avantReglages = analex->DonneReglages();
    analex->MetsReglages(&reglages);
    static Analex* courant = nullptr;
    courant = analex.get();
    InstalleDonneurAnalexCourant([] { return courant; });
    struct Cas {
        uint8_t habilete;
        bool passe, remarque;
    } cas[] = {{0, false, true}, {1, true, false}, {1, false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.habilete) + (c.passe ? " with the flag" : ""));
        reglages.auteur.habilete = c.habilete;
        Analyse("Brise-la pas.");
        SArbre* brise = Feuille("brise", 151);
        SArbre* la = Feuille("la", 148);
        SArbre* pas = Feuille("pas", 21);
        ASSERT_TRUE(brise != nullptr && la != nullptr && pas != nullptr);
        brise->ImposeMode(8);
        brise->AjouteFilsEnTete(pas, 24, &tas, 2, 0);
        brise->AjouteFilsEnTete(la, 74, &tas, 2, 0);
        brise->MetsMarques(brise->DonneMarques() | 0x100);
        const typCadreNoeud cadre{nullptr, brise, 0, 0};
        VerifieNoeudSecondePasse(brise, &cadre, c.passe);
        int remarques = 0;
        const Liste* l = brise->DonneNoyau()->DonneListe(1);
        for (const Cellule* k = l != nullptr ? l->Debut : nullptr; k != nullptr; k = k->suivant)
            remarques += static_cast<const typDetection*>(k->donnee)->monNoDetection == 166 ? 1 : 0;
        EXPECT_EQ(remarques, c.remarque ? 1 : 0);
    }
    InstalleDonneurAnalexCourant(nullptr);
    analex->MetsReglages(avantReglages);
}

}  // namespace
