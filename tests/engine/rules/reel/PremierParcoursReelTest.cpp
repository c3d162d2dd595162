// The first tree walk on trees built by hand for real sentences: the words
// are the readings that the lexical stage gives on the compiled lexicon, the
// node categories, functions and the known lexemes the lexicon does not
// name are set by the fixture. The walk's pronoun settings, the number
// checks of fixed constructions and their messages, as the corrector shows
// them. Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/diagnostics/GenreNombreNoeud.h"
#include "engine/diagnostics/MessagesDetections.h"
#include "engine/diagnostics/NombresPremierParcours.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Analex.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class PremierParcoursReel : public essai_reel::PhraseReelEssai {
protected:
    static void SetUpTestSuite()
    {
        PhraseReelEssai::SetUpTestSuite();
        InstalleDiagnosticsMot();
    }
    static Analex* AnalexCourant() { return analex.get(); }

    void SetUp() override
    {
        PhraseReelEssai::SetUp();
        if (IsSkipped()) return;
        InstalleServicesRegles();
        MetsReglagesParDefaut(reglages);
        avant = analex->DonneReglages();
        analex->MetsReglages(&reglages);
        InstalleDonneurAnalexCourant(&PremierParcoursReel::AnalexCourant);
    }
    void TearDown() override
    {
        if (analex) {
            InstalleDonneurAnalexCourant(nullptr);
            analex->MetsReglages(avant);
            ChargeTableLexiesConnuesInstallee();
        }
        PhraseReelEssai::TearDown();
    }

    // The retained reading of the category at the token.
    Mot* Lu(int jeton, uint16_t categorie) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return m;
        ADD_FAILURE() << "no reading of category " << categorie << " at token " << jeton;
        return nullptr;
    }
    SArbre* Feuille(int jeton, uint16_t categorie)
    {
        Mot* m = Lu(jeton, categorie);
        return m != nullptr ? new (&tas) SArbre(m, &tas) : nullptr;
    }
    // The known lexeme `code` is the lexeme of the word, the others those of
    // the lexicon.
    void Connais(int code, const Mot* mot)
    {
        const int32_t* table = DonneTableLexiesConnues();
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[i] = table[i] > 0 ? static_cast<uint32_t>(table[i]) : 0;
        numeros[code] = static_cast<uint32_t>(mot->DonneNoLexie());
        ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
        ASSERT_TRUE(mot->EstLexie(static_cast<uint16_t>(code)));
    }

    struct Constat {
        uint16_t numero;
        uint16_t type;
        uint8_t gravite;
        int32_t categorie;
        std::string texte;
    };
    // The node-level detections of the word, their texts expanded with the
    // forms the words have now.
    static std::vector<Constat> Constats(Mot* mot)
    {
        std::vector<Constat> v;
        const Liste* l = mot != nullptr ? mot->DonneListe(1) : nullptr;
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* d = static_cast<const typDetection*>(c->donnee);
            bdx::TamponMemoire sortie(256);
            DevelopeMessage(sortie, d->monMessage, d->mesReferences, mot);
            v.push_back({d->monNoDetection, d->monType, d->maGravite, d->maCategorie,
                         std::string(reinterpret_cast<const char*>(sortie.DonneDonnees()), sortie.DonneTaille())});
        }
        return v;
    }

    _Reglages reglages{};
    const _Reglages* avant = nullptr;
    Tas tas{1 << 16, 1 << 16};
};

// «nous-même(s)» (lexeme 883) against nombreNous, in the sentence's own
// tree position: the object of the verb.
TEST_F(PremierParcoursReel, NousMemeSelonLeReglage)
{
    struct Cas {
        const char* phrase;
        uint8_t nombreNous;
        uint16_t nombreApres;
        bool detection;
        const char* texte;
    } cas[] = {
        {"Nous le ferons nous-même."_mr, 2, 2, true,
         "Selon vos réglages, le pronom \vGnous\vg désigne plusieurs personnes; \vGnous-mêmes\vg doit par "
         "conséquent s’écrire au pluriel."_mr},
        {"Nous le ferons nous-mêmes."_mr, 1, 1, true,
         "Selon vos réglages, le pronom \vGnous\vg désigne une seule personne («nous» de modestie ou de majesté); "
         "\vGnous-mêmes\vg doit par conséquent s’écrire au singulier."_mr},
        {"Nous le ferons nous-mêmes."_mr, 2, 2, false, ""},
        {"Nous le ferons nous-même."_mr, 1, 1, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.phrase) + " / " + std::to_string(c.nombreNous));
        reglages.pronoms.nombreNous = c.nombreNous;
        Analyse(c.phrase);
        SArbre* verbe = Feuille(2, 151);
        SArbre* pronom = Feuille(3, 112);
        ASSERT_NE(pronom, nullptr);
        ASSERT_TRUE(pronom->DonneNoyau()->EstLexie(883));
        noeuds_essai::Avec(tas, verbe, pronom, 74, 2);
        const typCadreNoeud racine{nullptr, verbe, 0, 0};
        const typCadreNoeud lien{&racine, pronom, 74, 0};
        VerifieNoeudPremierePasse(pronom, &lien, true);
        EXPECT_EQ(pronom->DonneNombre(), c.nombreApres);
        const std::vector<Constat> v = Constats(pronom->DonneNoyau());
        if (!c.detection) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 28);
        EXPECT_EQ(v[0].type, 55);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].categorie, 698);
        EXPECT_EQ(v[0].texte, c.texte);
    }
}

// «vous-même(s)» (lexeme 1168) against nombreVous: nothing with the default
// (3), the singular with 1, the plural with 2.
TEST_F(PremierParcoursReel, VousMemeSelonLeReglage)
{
    struct Cas {
        const char* phrase;
        uint8_t nombreVous;
        uint16_t nombreApres;
        const char* texte;
    } cas[] = {
        {"Vous le ferez vous-mêmes."_mr, 3, 2, nullptr},
        {"Vous le ferez vous-même."_mr, 3, 1, nullptr},
        {"Vous le ferez vous-mêmes."_mr, 1, 1,
         "Selon vos réglages, le pronom \vGvous\vg désigne une seule personne («vous» de politesse); "
         "\vGvous-même\vg doit par conséquent s’écrire au singulier."_mr},
        {"Vous le ferez vous-même."_mr, 1, 1, nullptr},
        {"Vous le ferez vous-même."_mr, 2, 2,
         "Selon vos réglages, le pronom \vGvous\vg désigne plusieurs personnes; \vGvous-mêmes\vg doit par "
         "conséquent s’écrire au pluriel."_mr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.phrase) + " / " + std::to_string(c.nombreVous));
        reglages.pronoms.nombreVous = c.nombreVous;
        Analyse(c.phrase);
        SArbre* pronom = Feuille(3, 112);
        ASSERT_NE(pronom, nullptr);
        ASSERT_TRUE(pronom->DonneNoyau()->EstLexie(1168));
        const typCadreNoeud lien{nullptr, pronom, 0, 0};
        VerifieNoeudPremierePasse(pronom, &lien, true);
        EXPECT_EQ(pronom->DonneNombre(), c.nombreApres);
        const std::vector<Constat> v = Constats(pronom->DonneNoyau());
        if (c.texte == nullptr) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 28);
        EXPECT_EQ(v[0].texte, c.texte);
    }
}

// «je» takes the gender of genreJe for agreement, marked as a setting's;
// with the default its gender stays open.
TEST_F(PremierParcoursReel, JeSelonGenreJe)
{
    for (uint8_t genreJe : {2, 3, 1}) {
        SCOPED_TRACE(static_cast<int>(genreJe));
        reglages.pronoms.genreJe = genreJe;
        Analyse("Je suis contente."_mr);
        SArbre* je = Feuille(0, 113);
        SArbre* verbe = Feuille(1, 151);
        ASSERT_NE(je, nullptr);
        noeuds_essai::Avec(tas, verbe, je, 270, 1);
        const typCadreNoeud racine{nullptr, verbe, 0, 0};
        const typCadreNoeud lien{&racine, je, 270, 0};
        VerifieNoeudPremierePasse(je, &lien, true);
        const uint8_t attendu = genreJe == 2 ? 2 : genreJe == 3 ? 1 : 3;
        EXPECT_EQ(je->DonneGenreOctet(), attendu);
        EXPECT_EQ(je->DonneNoyau()->AIndicateurs(4), genreJe != 1);
        EXPECT_TRUE(Constats(je->DonneNoyau()).empty());
    }
}

// An imperative of the second person plural takes the settings of «vous»:
// with genreVous 3 its agreement gender becomes masculine, 2 feminine; with
// the default, both.
TEST_F(PremierParcoursReel, ImperatifSelonGenreVous)
{
    for (uint8_t genreVous : {3, 2, 1}) {
        SCOPED_TRACE(static_cast<int>(genreVous));
        reglages.pronoms.genreVous = genreVous;
        Analyse("Venez !"_mr);
        SArbre* verbe = Feuille(0, 151);
        ASSERT_NE(verbe, nullptr);
        verbe->MetsMarques(verbe->DonneMarques() | 0x20);
        ASSERT_EQ(verbe->DonneModes(), 8);
        const typCadreNoeud lien{nullptr, verbe, 0, 0};
        VerifieNoeudPremierePasse(verbe, &lien, true);
        EXPECT_EQ(verbe->DonneGenreOctet(), genreVous == 3 ? 1 : genreVous == 2 ? 2 : 3);
        EXPECT_EQ(verbe->DonneNoyau()->AIndicateurs(4), genreVous != 1);
    }
}

// A proper noun of variable number not singular becomes singular, with its
// remark; under a left child of function 138 nothing.
TEST_F(PremierParcoursReel, NomPropreAuPluriel)
{
    for (const char* phrase : {"Les Durands sont venus."_mr, "Les Bourbons sont venus."_mr}) {
        SCOPED_TRACE(phrase);
        Analyse(phrase);
        SArbre* nom = Feuille(1, 68);
        ASSERT_NE(nom, nullptr);
        ASSERT_TRUE(nom->EstNombreVariable());
        ASSERT_NE(nom->DonneNombre(), 1);
        const typCadreNoeud lien{nullptr, nom, 0, 0};
        VerifieNoeudPremierePasse(nom, &lien, true);
        EXPECT_EQ(nom->DonneNombre(), 1);
        const std::vector<Constat> v = Constats(nom->DonneNoyau());
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 37);
        EXPECT_EQ(v[0].type, 55);
        EXPECT_EQ(v[0].categorie, 140);
        EXPECT_EQ(v[0].texte.substr(v[0].texte.size() - std::strlen(" est généralement au singulier."_mr)),
                  " est généralement au singulier."_mr);
        EXPECT_NE(v[0].texte.find(nom->DonneNoyau()->DonneForme()), std::string::npos) << v[0].texte;

        Analyse(phrase);
        SArbre* autre = Feuille(1, 68);
        const uint16_t nombre = autre->DonneNombre();
        noeuds_essai::Avec(tas, autre, Feuille(0, 53), 138, 1);
        const typCadreNoeud lienAutre{nullptr, autre, 0, 0};
        VerifieNoeudPremierePasse(autre, &lienAutre, true);
        EXPECT_EQ(autre->DonneNombre(), nombre);
        EXPECT_TRUE(Constats(autre->DonneNoyau()).empty());
    }
}

// «tout ou partie de ses biens»: the coordination of kind 8 whose last
// conjunct is «partie» (known lexeme 268) with a complement of class 636;
// «partie» gets the singular remark, «tout», already singular and
// masculine, nothing. Without the complement, nothing.
TEST_F(PremierParcoursReel, ToutOuPartie)
{
    int categorie636 = -1;
    for (int k = 0; k < 1024 && categorie636 < 0; ++k)
        if (EstCategorieDeClasse(k, 636)) categorie636 = k;
    ASSERT_GE(categorie636, 0);
    for (bool avecComplement : {true, false}) {
        SCOPED_TRACE(avecComplement);
        Analyse("Il a perdu tout ou partie de ses biens."_mr);
        SArbre* tout = Feuille(3, 129);
        SArbre* ou = Feuille(4, 164);
        SArbre* partie = Feuille(5, 45);
        ASSERT_NE(partie, nullptr);
        Connais(268, partie->DonneNoyau());
        if (avecComplement) {
            SArbre* biens = Feuille(8, 45);
            biens->MetsCategorie(static_cast<uint16_t>(categorie636));
            noeuds_essai::Avec(tas, partie, biens, 85, 2);
        }
        ou->MetsCategorie(164);
        Coordonnant* k = noeuds_essai::CoordinationConstruite(tas, tout, ou, partie);
        ASSERT_TRUE(k->EstCoordinationDeSorte8());
        const typCadreNoeud lien{nullptr, k, 0, 0};
        VerifieExpressionsTout(&lien, true);
        EXPECT_TRUE(Constats(tout->DonneNoyau()).empty());
        const std::vector<Constat> v = Constats(partie->DonneNoyau());
        if (!avecComplement) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 27);
        EXPECT_EQ(v[0].categorie, 126);
        EXPECT_EQ(v[0].texte, "Dans l’expression \vGtout ou partie\vg, \vGpartie\vg est toujours au singulier."_mr);
        EXPECT_EQ(partie->DonneNombre(), 1);
    }
}

// «parmi» (known lexeme 921 here) under function 223 of a complement
// without determiner: a singular of variable number is made plural and
// explained; a complement of both numbers is made plural silently.
TEST_F(PremierParcoursReel, PrepositionAvecComplementPluriel)
{
    struct Cas {
        const char* phrase;
        bool detection;
    } cas[] = {
        {"Il vit parmi ami."_mr, true},
        {"Il vit parmi souris."_mr, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* parmi = Feuille(2, 4);
        SArbre* nom = Feuille(3, 45);
        ASSERT_NE(nom, nullptr);
        Connais(921, parmi->DonneNoyau());
        noeuds_essai::Avec(tas, nom, parmi, 223, 1);
        const typCadreNoeud racine{nullptr, nom, 0, 0};
        const typCadreNoeud lien{&racine, parmi, 223, 0};
        VerifieNoeudPremierePasse(parmi, &lien, true);
        EXPECT_EQ(nom->DonneNombre(), 2);
        EXPECT_TRUE(Constats(parmi->DonneNoyau()).empty());
        const std::vector<Constat> v = Constats(nom->DonneNoyau());
        if (!c.detection) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 32);
        EXPECT_EQ(v[0].type, 55);
        // The complement is named as it is written until the final word pass
        // writes its plural form.
        EXPECT_EQ(v[0].texte, std::string("Le mot \vG") + nom->DonneNoyau()->DonneForme() + "\vg" +
                                  " doit être au pluriel, car il est introduit par la préposition \vGparmi\vg (dont "
                                  "le sens suppose le pluriel)."_mr);
    }
}

}  // namespace
