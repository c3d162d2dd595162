// The variant readings of confusable verb forms on sentences of the lexicon
// the build compiled: the readings that the pass adds over a word, their
// form code, morphology, weight and detection, as the pass leaves them
// (before the later steps of the lexical stage weigh and set aside the
// readings). Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/predicates/FormesVerbalesConfondues.h"
#include "engine/predicates/ServicesEtapesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

// A reading as the pass left it.
struct Releve {
    Mot* mot;
    uint8_t poids;
};

// The predicates' services, recording every reading of the sentence (and
// its weight) right after the pass.
class Releveur : public ServicesEtapesPredicats {
public:
    void VerifieParticipes(Analex& analex) override
    {
        ServicesEtapesPredicats::VerifieParticipes(analex);
        releves.clear();
        for (int32_t t = 0; t < analex.DonneNbJetons(); ++t) {
            Liste* l = analex.DonneMotsParDebut(t);
            for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
                releves[t].push_back({static_cast<Mot*>(c->donnee), static_cast<Mot*>(c->donnee)->DonnePoids()});
        }
    }
    std::map<int32_t, std::vector<Releve>> releves;
};

class FormesVerbalesConfonduesReel : public essai_reel::VerificationReelEssai {
protected:
    void SetUp() override
    {
        VerificationReelEssai::SetUp();
        InstalleServicesEtapesAnalex(&releveur);
    }
    void TearDown() override
    {
        VerificationReelEssai::TearDown();
        InstalleServicesEtapesPredicats();
    }
    // The variants (origin code 1) of category `categorie` and form code
    // `code` that the pass left at the token.
    std::vector<Releve> Variantes(int32_t jeton, uint16_t categorie, uint8_t code)
    {
        std::vector<Releve> v;
        for (const Releve& r : releveur.releves[jeton])
            if (r.mot->DonneNiveau() == 1 && r.mot->DonneCategorie() == categorie && r.mot->DonneRang() == code)
                v.push_back(r);
        return v;
    }
    int NbVariantes(int32_t jeton)
    {
        int n = 0;
        for (const Releve& r : releveur.releves[jeton]) n += r.mot->DonneNiveau() == 1 ? 1 : 0;
        return n;
    }
    static const typDetection* Detection(const Mot* mot)
    {
        const Liste* l = mot->DonneListe(0);
        return l != nullptr && l->Debut != nullptr ? static_cast<const typDetection*>(l->Debut->donnee) : nullptr;
    }
    // The detection's type, number, category, gravity and flags, and its
    // message as filed (the designated words as byte 7 and their codes).
    static void VerifieDetection(const Mot* mot, uint16_t type, uint16_t numero, int32_t categorie,
                                 const std::string& message)
    {
        const typDetection* d = Detection(mot);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monType, type);
        EXPECT_EQ(d->monNoDetection, numero);
        EXPECT_EQ(d->maCategorie, categorie);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->mesIndicateurs, 1);
        EXPECT_EQ(std::string(d->monMessage), message);
    }
    Releveur releveur;
};

const std::string kEz = "Ici, la conjuguaison avec \xC7-ez\xC8 (2e pers. du pluriel) est requise.";
const std::string kParticipeInfinitif =
    "Ne pas confondre le participe pass\x8E en \xC7-\x8E\xC8 et l\xD5infinitif en \xC7-er\xC8.";

// «aller» after «a»: the «-ez» variant (form code 6, 75 %) and the past
// participle (form code 3, 85 %), without a copy of category 208 («aller»
// is known lexeme 104); «a» gets its auxiliary reading.
TEST_F(FormesVerbalesConfonduesReel, InfinitiveInErGetsSecondPluralAndParticiple)
{
    Analyse("Il a aller au march\x8E.");
    const std::vector<Releve> ez = Variantes(2, 151, 6);
    ASSERT_EQ(ez.size(), 1u);
    EXPECT_EQ(ez[0].poids, 96);
    EXPECT_EQ(ez[0].mot->DonneModes(), 9);
    EXPECT_EQ(ez[0].mot->DonnePersonnes(), 2);
    EXPECT_EQ(ez[0].mot->DonneNombre(), 2);
    EXPECT_TRUE(ez[0].mot->EstLexie(104));
    VerifieDetection(ez[0].mot, 50, 131, 149, kEz);
    const std::vector<Releve> participe = Variantes(2, 205, 3);
    ASSERT_EQ(participe.size(), 1u);
    EXPECT_EQ(participe[0].poids, 108);
    EXPECT_EQ(participe[0].mot->DonneGenre(), 1);
    EXPECT_EQ(participe[0].mot->DonneNombre(), 1);
    VerifieDetection(participe[0].mot, 50, 146, 148, kParticipeInfinitif);
    for (const Releve& r : releveur.releves[2]) EXPECT_NE(r.mot->DonneCategorie(), 208);
    bool auxiliaire = false;
    for (const Releve& r : releveur.releves[1])
        auxiliaire = auxiliaire || (r.mot->DonneCategorie() == 206 && r.mot->EstLexie(110));
    EXPECT_TRUE(auxiliaire);
}

// «fini» with no auxiliary before: the indicative variant (form code 9,
// the compiled lexicon giving no conjugation class, 75 %) naming the word
// as written and the variant; after «a» (its auxiliary reading) none.
TEST_F(FormesVerbalesConfonduesReel, ParticipleInIGetsConjugatedFormUnlessAfterAuxiliary)
{
    Analyse("Il fini son travail.");
    const std::vector<Releve> conjuguee = Variantes(1, 151, 9);
    ASSERT_EQ(conjuguee.size(), 1u);
    EXPECT_EQ(conjuguee[0].poids, 96);
    EXPECT_EQ(conjuguee[0].mot->DonneModes(), 1);
    EXPECT_EQ(conjuguee[0].mot->DonneTemps(), 8);
    EXPECT_EQ(conjuguee[0].mot->DonnePersonnes(), 4);
    VerifieDetection(conjuguee[0].mot, 50, 147, 135,
                     "Ne pas confondre le participe pass\x8E \x07\x83 et la forme verbale \x07\x81.");
    const typDetection* d = Detection(conjuguee[0].mot);
    ASSERT_NE(d->mesReferences, nullptr);
    ASSERT_EQ(d->mesReferences->Grandeur, 2);
    const Mot* participe = static_cast<const Mot*>(d->mesReferences->Debut->donnee);
    ASSERT_NE(participe, nullptr);
    EXPECT_EQ(participe->DonneCategorie(), 205);
    EXPECT_EQ(participe->DonneNiveau(), 0);
    EXPECT_EQ(d->mesReferences->Debut->suivant->donnee, kReferenceMotDetection);

    Analyse("Il a fini son travail.");
    EXPECT_EQ(NbVariantes(2), 0);
}

// «mangé» after «vous» (known lexeme 366, a subject of the second person
// plural): the infinitive (form code 1, 75 %) and the «-ez» variant (form
// code 6, 65 %).
TEST_F(FormesVerbalesConfonduesReel, ParticipleInEAfterVousGetsInfinitiveAndSecondPlural)
{
    Analyse("Vous mang\x8E une pomme.");
    const std::vector<Releve> infinitif = Variantes(1, 151, 1);
    ASSERT_EQ(infinitif.size(), 1u);
    EXPECT_EQ(infinitif[0].poids, 96);
    EXPECT_EQ(infinitif[0].mot->DonneModes(), 16);
    VerifieDetection(infinitif[0].mot, 50, 145, 148, kParticipeInfinitif);
    bool ez = false;
    for (const Releve& r : Variantes(1, 151, 6))
        if (r.poids == 83 && r.mot->DonneForme() != nullptr && std::strcmp(r.mot->DonneForme(), "mang\x8E") == 0) {
            ez = true;
            VerifieDetection(r.mot, 50, 132, 149, kEz);
        }
    EXPECT_TRUE(ez);
}

}  // namespace
