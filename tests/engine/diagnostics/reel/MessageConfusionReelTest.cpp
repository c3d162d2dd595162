// The «Ne pas confondre» text on words of real sentences, read as composed
// (each designated word a byte 7 and its form code). Skipped without the
// compiled files.

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/MessageConfusion.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"

namespace {

class MessageConfusionReel : public DiagnosticsReelEssai {
protected:
    // A designated word with its form code, as composed.
    static std::string D(int code) { return std::string("\x07") + static_cast<char>(code); }
    std::string Compose(Mot* mot, uint16_t code, const char* sensMot, const char* sensAutre, bool detail,
                        const char* nomForme, bool compact, int* references = nullptr)
    {
        typContexte contexte;
        EXPECT_EQ(
            ComposeMessageConfusion(&contexte, mot, code, "\vGautre\vg", sensMot, sensAutre, detail, nomForme, compact),
            &contexte);
        if (references != nullptr) *references = static_cast<int>(contexte.DonneReferences().Grandeur);
        return std::string(contexte.DonneTexte(), static_cast<std::size_t>(contexte.DonneLongueur()));
    }
};

// A participle is described as a participle whatever `detail` and the form
// name say; the adjective codes name the other form an adjective.
TEST_F(MessageConfusionReel, AParticipleWithTheAdjectiveCode)
{
    Analyse("Il est aimé."_mr);
    Mot* aime = Lecture("aimé"_mr, 0);
    ASSERT_NE(aime, nullptr);
    if (aime->DonneCategorie() != 205 && aime->DonneCategorie() != 208) aime->MetsCategorie(208);
    int references = 0;
    const std::string attendu =
        std::string("Ne pas confondre "_mr) + D(0x83) +
        std::string(
            ", participe passé du verbe \vGaimer\vg et l’adjectif \vGautre\vg (double-cliquez pour la définition)."_mr);
    EXPECT_EQ(Compose(aime, 'g', nullptr, nullptr, false, nullptr, false, &references), attendu);
    EXPECT_EQ(references, 1);
    EXPECT_EQ(Compose(aime, 'g', "", "", true, "forme", false), attendu);
    EXPECT_EQ(
        Compose(aime, 'X', "sentir", "aimable", false, nullptr, false),
        std::string("Ne pas confondre "_mr) + D(0x83) +
            std::string(
                ", participe passé du verbe \vGaimer\vg (sentir) et le participe passé de \vGautre\vg (aimable)."_mr));
}

// Code 'P' after a participle: the text ends with the other form as for any
// code, never with " et ".
TEST_F(MessageConfusionReel, CodePAfterAParticipleEndsWithTheOtherForm)
{
    Analyse("Il est aimé."_mr);
    Mot* aime = Lecture("aimé"_mr, 0);
    ASSERT_NE(aime, nullptr);
    if (aime->DonneCategorie() != 205 && aime->DonneCategorie() != 208) aime->MetsCategorie(208);
    EXPECT_EQ(Compose(aime, 'P', nullptr, nullptr, false, nullptr, true),
              std::string("Ne pas confondre "_mr) + D(0x83) +
                  std::string(", participe passé du verbe \vGaimer\vg et le participe passé de \vGautre\vg."_mr));
}

TEST_F(MessageConfusionReel, AVerb)
{
    Analyse("Il pars.");
    Mot* pars = Lecture("pars", 151);
    ASSERT_NE(pars, nullptr);
    EXPECT_EQ(Compose(pars, 'W', nullptr, nullptr, true, nullptr, false),
              std::string("Ne pas confondre "_mr) + D(0x83) +
                  std::string(", du verbe \vGpartir\vg et \vGautre\vg (double-cliquez pour la définition)."_mr));
    EXPECT_EQ(
        Compose(pars, 'x', nullptr, "quitter", true, nullptr, true),
        "Ne pas confondre une conjugaison du verbe \vGpartir\vg et certaines formes très voisines du verbe \vGautre\vg (quitter)."_mr);
    // Code 'P' on a verb: ended like the other codes.
    EXPECT_EQ(
        Compose(pars, 'P', nullptr, nullptr, true, nullptr, true),
        "Ne pas confondre une conjugaison du verbe \vGpartir\vg et certaines formes très voisines du verbe \vGautre\vg."_mr);
    // Without `detail`, a verb is a plain word.
    EXPECT_EQ(Compose(pars, 'x', "", nullptr, false, nullptr, true),
              std::string("Ne pas confondre "_mr) + D(0x8D) + std::string(" et \vGautre\vg."_mr));
}

TEST_F(MessageConfusionReel, ANamedFormAndPlainWords)
{
    Analyse("la table");
    Mot* table = Lecture("table", 45);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Compose(table, 'x', "meuble", nullptr, true, "nom", false),
              std::string("Ne pas confondre "_mr) + D(0x83) + std::string(", nom de "_mr) + D(0x82) +
                  std::string(" (meuble) et \vGautre\vg (double-cliquez pour la définition)."_mr));
    EXPECT_EQ(Compose(table, 'x', nullptr, nullptr, true, "nom", true),
              std::string("Ne pas confondre le nom"_mr) + D(0xCD) + std::string(" et \vGautre\vg."_mr));
    EXPECT_EQ(Compose(table, 'x', "meuble", "liste", false, nullptr, false),
              std::string("Ne pas confondre "_mr) + D(0x82) + std::string(" (meuble) et \vGautre\vg (liste)."_mr));
    EXPECT_EQ(Compose(table, 'P', nullptr, nullptr, false, nullptr, false),
              std::string("Ne pas confondre la forme non standard "_mr) + D(0x82) +
                  std::string(" et sa forme standard synonyme \vGautre\vg."_mr));
    EXPECT_EQ(ComposeMessageConfusion(nullptr, table, 'x', "", nullptr, nullptr, false, nullptr, false), nullptr);
}

// The confusion rule's stand-in on the rules' seam: the other word in the
// node's place, the remark raised with the values of the code's range.
TEST_F(MessageConfusionReel, TheConfusionWithAnotherWordProposesIt)
{
    struct Cas {
        uint16_t code;
        int type, numero, categorie;
    };
    for (const Cas c : {Cas{85, 42, 115, 200}, Cas{100, 60, 116, 303}, Cas{'x', 21, 117, 304}}) {
        Analyse("la tache tâche"_mr);
        SArbre* tache = Feuille("tache", 45);
        Mot* tache2 = Lecture("tâche"_mr, 45);
        ASSERT_TRUE(tache != nullptr && tache2 != nullptr);
        DonneServicesReglesPhrase().VerifieConfusionAvecAutreMot(tache, c.code, tache2, false, nullptr, true);
        EXPECT_EQ(tache->DonneNoyau(), tache2);
        const Liste* l = tache2->DonneListe(1);
        ASSERT_TRUE(l != nullptr && l->Debut != nullptr) << c.code;
        const auto* d = static_cast<const typDetection*>(l->Debut->donnee);
        EXPECT_EQ(d->monType, c.type);
        EXPECT_EQ(d->monNoDetection, c.numero);
        EXPECT_EQ(d->maCategorie, c.categorie);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(std::string(d->monMessage).rfind("Ne pas confondre "_mr, 0), 0u);
        EXPECT_NE(std::string(d->monMessage).find(" et \vGtâche\vg"_mr), std::string::npos) << d->monMessage;
    }
    DonneServicesReglesPhrase().VerifieConfusionAvecAutreMot(nullptr, 85, nullptr, false, nullptr, true);
}

}  // namespace
