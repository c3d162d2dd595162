// The checks of the final walk on trees built by hand for real sentences:
// the words are the readings of the compiled lexicon, the node categories,
// functions, moods and the known lexemes the lexicon does not name are set
// by the test; the messages are read as the corrector shows them. Skipped
// without the compiled files.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/diagnostics/ConcessivesEtDependants.h"
#include "engine/diagnostics/PrepositionsDeLieu.h"
#include "engine/diagnostics/ReglesDeNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"

namespace {

using diagnostics_reel::LexieConnueImposee;

class DernierParcoursReel : public DiagnosticsReelEssai {
protected:
    static void SetUpTestSuite()
    {
        InstallePredicats();
        DiagnosticsReelEssai::SetUpTestSuite();
    }
    void SetUp() override
    {
        DiagnosticsReelEssai::SetUp();
        InstalleServicesRegles();
    }
};

// «Nous croyons.» at the root: the present of a verb in «-roire», its
// subject attached: K with the present's fragments.
TEST_F(DernierParcoursReel, NousCroyons)
{
    Analyse("Nous croyons."_mr);
    SArbre* croyons = Feuille("croyons", 151, "croire");
    SArbre* nous = Feuille("nous", 0);
    ASSERT_TRUE(croyons != nullptr && nous != nullptr);
    croyons->ImposeMode(1);
    croyons->ImposeTemps(1);
    Avec(croyons, nous, 270, 1);
    const typLien lien{nullptr, croyons, 0, 0};
    VerifieImparfaitOuPresentEnI(&lien);
    const auto m = Messages(croyons);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 12);
    EXPECT_EQ(m[0].gravite, 0);
    EXPECT_EQ(m[0].numero, 47);
    EXPECT_EQ(m[0].categorie, 147);
    EXPECT_EQ(m[0].texte,
              "La forme \vGcroyons\vg, sans «i», correspond au présent de l’indicatif. Assurez-vous de ne pas "
              "confondre avec sa forme à l’imparfait (avec un «i»).\r"_mr);
}

// «Il est des plus intéressant.»: the singular adjective after «des plus»
// (known lexeme 608, set by the test): H.
TEST_F(DernierParcoursReel, DesPlusInteressant)
{
    Analyse("Il est des plus intéressant."_mr);
    SArbre* interessant = Feuille("intéressant"_mr, 51);
    SArbre* plus = Feuille("plus", 0);
    ASSERT_TRUE(interessant != nullptr && plus != nullptr);
    SArbre* est = Feuille("est", 151);
    ASSERT_NE(est, nullptr);
    const LexieConnueImposee connue(608, plus->DonneNoyau());
    Avec(interessant, plus, 23, 1);
    ASSERT_EQ(interessant->DonneNombre(), 1);
    const typLien haut{nullptr, est, 0, 0};
    const typLien lien{&haut, interessant, 45, 0};
    AppliqueReglesDeNoeud(interessant, &lien, false);
    const auto m = Messages(interessant);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 56);
    EXPECT_EQ(m[0].numero, 36);
    EXPECT_EQ(m[0].categorie, 367);
    EXPECT_EQ(m[0].texte,
              "Le singulier est correct si \vGdes plus \vgpeut ici être remplacé par \vGextrêmement\vg. Si vous "
              "sous-entendez plutôt \vGparmi les plus…\vg, alors \vGintéressant\vg devrait être au pluriel.\r"_mr);
}

// «Je vais en Paris.»: «en» (known lexeme 166, set by the test) before a
// town: F on «en» (nothing with a lexicon compiled without the cities).
TEST_F(DernierParcoursReel, JeVaisEnParis)
{
    Analyse("Je vais en Paris."_mr);
    SArbre* paris = Feuille("paris", 68);
    ASSERT_NE(paris, nullptr);
    SArbre* en = Feuille("en", 4);
    ASSERT_NE(en, nullptr);
    // The lexicon gives «Paris» the sense of a town from the cities'
    // package; compiled without it, «Paris» is no place and «en» is left.
    const bool villes = essai_reel::LexiqueAvecVilles();
    ASSERT_EQ(paris->DonneNoyau()->ATraitSemantiqueQualifie(1524, 0), villes);
    SArbre* vais = Feuille("vais", 151);
    ASSERT_NE(vais, nullptr);
    const LexieConnueImposee connue(166, en->DonneNoyau());
    Avec(paris, en, 223, 1);
    const typLien haut{nullptr, vais, 0, 0};
    const typLien lien{&haut, paris, 53, 0};
    VerifiePrepositionDeLieu(&lien);
    const auto m = Messages(en);
    if (!villes) {
        EXPECT_TRUE(m.empty()) << Liste_(m);
        return;
    }
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 12);
    EXPECT_EQ(m[0].gravite, 1);
    EXPECT_EQ(m[0].numero, 492);
    EXPECT_EQ(m[0].categorie, 553);
    EXPECT_EQ(m[0].texte, "Pour exprimer le lieu, on écrit plutôt: \vGà\vg \vGParis\vg.\r"_mr);
}

// The country and town names of the lexicon after «au», «à» and «en» (a
// complement of place of the verb, function 53): «au France» gets «en
// France» (the country 1560, feminine), «en Paris» «à Paris»; «en France»,
// «au Canada» (masculine) and «à Paris» are silent.
TEST_F(DernierParcoursReel, PlacePrepositionsBeforeTheLexiconsCountriesAndTowns)
{
    struct Cas {
        const char* phrase;
        const char* verbe;
        const char* lieu;  // the place's form, as the reading is looked for
        const char* preposition;
        uint16_t categorie;  // of the preposition
        int numero;          // of the message on the preposition, 0 for none
        const char* texte;
    } cas[] = {
        {"Il habite au France.", "habite", "france", "au", 5, 486,
         "Vous semblez utiliser la mauvaise préposition. Pour exprimer le lieu, on écrit plutôt: \vGen\vg "
         "\vGFrance\vg.\r"_mr},
        {"Je vais en France.", "vais", "france", "en", 4, 0, nullptr},
        {"Il vit au Canada.", "vit", "canada", "au", 5, 0, nullptr},
        {"Je vais à Paris."_mr, "vais", "paris", "\x88", 5, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* lieu = Feuille(c.lieu, 68);
        SArbre* prep = Feuille(c.preposition, c.categorie);
        SArbre* verbe = Feuille(c.verbe, 151);
        ASSERT_TRUE(lieu != nullptr && prep != nullptr && verbe != nullptr);
        std::unique_ptr<const LexieConnueImposee> connue;
        if (c.categorie == 4) connue = std::make_unique<const LexieConnueImposee>(166, prep->DonneNoyau());
        Avec(lieu, prep, 223, 1);
        const typLien haut{nullptr, verbe, 0, 0};
        const typLien lien{&haut, lieu, 53, 0};
        VerifiePrepositionDeLieu(&lien);
        const auto m = Messages(prep);
        if (c.numero == 0) {
            EXPECT_TRUE(m.empty()) << Liste_(m);
            continue;
        }
        ASSERT_EQ(m.size(), 1u) << Liste_(m);
        EXPECT_EQ(m[0].numero, c.numero);
        EXPECT_EQ(m[0].texte, c.texte);
    }
}

// «une robe blanc»: the adjective takes the feminine of its governor and
// the disagreement (number 70, type 40, category 346) is recorded on it;
// «une robe blanche»: nothing.
TEST_F(DernierParcoursReel, UneRobeBlanc)
{
    for (const char* texte : {"une robe blanc", "une robe blanche"}) {
        SCOPED_TRACE(texte);
        Analyse(texte);
        const bool faute = std::strcmp(texte, "une robe blanc") == 0;
        SArbre* robe = Feuille("robe", 45);
        SArbre* adjectif = Feuille(faute ? "blanc" : "blanche", 51);
        ASSERT_TRUE(robe != nullptr && adjectif != nullptr);
        Avec(robe, adjectif, 137, 2);
        const typLien haut{nullptr, robe, 52, 0};
        const typLien lien{&haut, adjectif, 137, 0};
        VerifieAccordDuDependant(adjectif, &lien);
        EXPECT_EQ(adjectif->DonneGenre(), 2);
        const Liste* l = adjectif->DonneNoyau()->DonneListe(1);
        const Cellule* c = l != nullptr ? l->Debut : nullptr;
        ASSERT_EQ(c != nullptr, faute);
        if (!faute) continue;
        const auto* d = static_cast<const typDetection*>(c->donnee);
        EXPECT_EQ(d->monType, 40);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->monNoDetection, 70);
        EXPECT_EQ(d->maCategorie, 346);
        EXPECT_STREQ(d->monMessage, "\x07\x06 et \x07\x06 doivent être du même genre et du même nombre."_mr);
        EXPECT_EQ(c->suivant, nullptr);
    }
}

// The display shows the settled disagreement of «une robe blanc», the
// adjective in the gender it was given (the feminine), and nothing for
// «une robe blanche»; a number detection on «robe», whose number the
// settlement did not move, is still dropped.
TEST_F(DernierParcoursReel, TheDisplayShowsTheSettledForm)
{
    for (const char* texte : {"une robe blanc", "une robe blanche"}) {
        SCOPED_TRACE(texte);
        Analyse(texte);
        const bool faute = std::strcmp(texte, "une robe blanc") == 0;
        SArbre* robe = Feuille("robe", 45);
        SArbre* adjectif = Feuille(faute ? "blanc" : "blanche", 51);
        ASSERT_TRUE(robe != nullptr && adjectif != nullptr);
        Avec(robe, adjectif, 137, 2);
        const typLien haut{nullptr, robe, 52, 0};
        const typLien lien{&haut, adjectif, 137, 0};
        VerifieAccordDuDependant(adjectif, &lien);
        Mot* mot = adjectif->DonneNoyau();
        EXPECT_EQ(mot->DonneGenreFige(), faute ? 1 : 2);
        EXPECT_EQ(mot->DonneGenreAccord(), 2);
        const auto m = Messages(adjectif);
        if (!faute) {
            EXPECT_TRUE(m.empty()) << Liste_(m);
            continue;
        }
        ASSERT_EQ(m.size(), 1u) << Liste_(m);
        EXPECT_EQ(m[0].type, 40);
        EXPECT_EQ(m[0].categorie, 346);
        EXPECT_NE(m[0].texte.find(" doivent être du même genre et du même nombre."_mr), std::string::npos)
            << m[0].texte;
        // The word is shown in its settled gender, the feminine.
        EXPECT_EQ(mot->DonneGenreCourant(), 2);
        typContexte contexte;
        contexte.AjouteTexte("Nombre.");
        robe->SignaleDetection(55, 2, 70, &contexte, 346, 1, 10);
        EXPECT_EQ(Numeros(robe), std::vector<int>{70});
        EXPECT_TRUE(Messages(robe).empty());
    }
}

// The participles that the lexicon's verbs never agree: «nui», «semblé»
// and «dormi» (verbs without an auxiliary «être» or a direct object), not
// «mangé» (a direct object), «parti» (être), nor «évanoui» and «souvenu»,
// verbs only pronominal whose tags give no auxiliary.
TEST_F(DernierParcoursReel, TheLexiconsInvariableParticiples)
{
    struct Cas {
        const char* phrase;
        const char* participe;
        const char* infinitif;
        bool invariable;
    } cas[] = {
        {"Elle a nui.", "nui", "nuire", true},
        {"Il a semblé."_mr, "semblé"_mr, "sembler", true},
        {"Il a dormi.", "dormi", "dormir", true},
        {"Il a mangé."_mr, "mangé"_mr, "manger", false},
        {"Elle est partie.", "partie", "partir", false},
        {"Elle s’est évanouie."_mr, "évanouie"_mr, "évanouir"_mr, false},
        {"Elles se sont souvenues.", "souvenues", "souvenir", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        const Mot* m = Lecture(c.participe, 205, c.infinitif);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->AParticipeInvariable(false), c.invariable);
    }
}

// The final walk on the participle of «Les pommes sont mangées.», «Elle
// est partie hier.», «Ils se sont parlé.», «Elle s’est évanouie.», «Elles
// se sont souvenues de lui.» and «Elle a nui à son frère.» under its
// auxiliary: no invariable-participle detection, the node's gender and
// number left as they are.
TEST_F(DernierParcoursReel, NoInvariableParticipleOnCorrectSentences)
{
    struct Cas {
        const char* phrase;
        const char* participe;
        const char* auxiliaire;
    } cas[] = {
        {"Les pommes sont mangées."_mr, "mangées"_mr, "sont"},
        {"Elle est partie hier.", "partie", "est"},
        {"Ils se sont parlé."_mr, "parlé"_mr, "sont"},
        {"Elle s’est évanouie."_mr, "évanouie"_mr, "est"},
        {"Elles se sont souvenues de lui.", "souvenues", "sont"},
        {"Elle a nui à son frère."_mr, "nui", "a"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* p = Feuille(c.participe, 205);
        SArbre* aux = Feuille(c.auxiliaire, 0);
        ASSERT_TRUE(p != nullptr && aux != nullptr);
        const uint16_t genre = p->DonneGenre();
        const uint16_t nombre = p->DonneNombre();
        Avec(aux, p, 47, 2);
        const typLien haut{nullptr, aux, 0, 0};
        const typLien lien{&haut, p, 47, 0};
        AppliqueParcoursFinal(p, &lien, false);
        for (const auto& m : Messages(p)) EXPECT_TRUE(m.numero != 55 && m.numero != 316) << m.numero;
        EXPECT_EQ(p->DonneGenre(), genre);
        EXPECT_EQ(p->DonneNombre(), nombre);
    }
}

// «entre» is lexeme 642 of the lexicon: before an infinitive alone
// («Il hésite entre partir.»), the remark that it introduces two
// elements.
TEST_F(DernierParcoursReel, EntreIntroducesTwoElements)
{
    Analyse("Il hésite entre partir."_mr);
    SArbre* entre = Feuille("entre", 4);
    SArbre* partir = Feuille("partir", 151);
    SArbre* hesite = Feuille("hésite"_mr, 151);
    ASSERT_TRUE(entre != nullptr && partir != nullptr && hesite != nullptr);
    ASSERT_TRUE(entre->DonneNoyau()->EstLexie(642));
    Avec(partir, entre, 223, 1);
    Avec(hesite, partir, 74, 2);
    const typLien haut{nullptr, hesite, 0, 0};
    const typLien lienPartir{&haut, partir, 74, 0};
    const typLien lien{&lienPartir, entre, 223, 0};
    AppliqueParcoursFinal(entre, &lien, false);
    const auto m = Messages(entre);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 12);
    EXPECT_EQ(m[0].gravite, 0);
    EXPECT_EQ(m[0].numero, 36);
    EXPECT_EQ(m[0].categorie, 546);
    EXPECT_EQ(m[0].texte, "La préposition \vGentre\vg introduit habituellement deux éléments.\r"_mr);
}

}  // namespace
