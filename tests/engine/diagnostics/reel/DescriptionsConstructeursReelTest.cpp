// The builders that choose a description from the tree around the node, on
// hand-built trees of real sentences (words from the compiled lexicon; node
// categories, functions, marks, moods and tenses set by the fixture):
// subjects, determiners, auxiliaries and the tense or voice they form,
// complements, epithets, introducers, sentence words, pronouns taking up an
// understood subject, and the edge cases of their conditions. Skipped
// without the compiled files.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ConstructeursDescriptionsGroupes.h"
#include "engine/diagnostics/ConstructeursDescriptionsPhrase.h"
#include "engine/diagnostics/TableDescriptionsFonctions.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/contexte/typContexteFonction.h"
#include "tests/engine/diagnostics/DescriptionsEssai.h"
#include "tests/engine/diagnostics/reel/DescriptionsReel.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using descriptions_essai::Deplie;

class ConstructeursReel : public DescriptionsReel {
protected:
    // The text one builder appends for the link (N under G, G under GG when
    // given).
    std::string Texte(DecrisFonction decris, SArbre* n, SArbre* g, uint16_t fonction, SArbre* gg = nullptr,
                      uint16_t fonctionG = 0)
    {
        const typLien haut{nullptr, gg, 0, 0};
        const typLien parent{gg != nullptr ? &haut : nullptr, g, fonctionG, 0};
        const typLien lien{&parent, n, fonction, 0};
        typContexteFonction c;
        decris(&lien, &c, fonction);
        return Deplie(c.DonneTextes(&tas, nullptr));
    }
    // A word of the fixture's own lexeme, for the traits the compiled
    // lexicon does not give.
    SArbre* MotAvecTraits(const char* forme, uint16_t categorie, std::vector<TraitLexie> traits, int debut)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits));
        lexies.back().MetsAnalex(&analexMot);
        Mot* m = new (&tas) Mot_AvecMorpho();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->MetsCategorie(categorie);
        m->Fige();
        return new (&tas) SArbre(m, &tas);
    }

    AnalexEssaiMot analexMot;
    std::deque<LexieEssaiMot> lexies;
};

// «Il a mangé.»: the auxiliary of a compound tense, by the auxiliary of the
// auxiliary, the tense and the auxiliary's mood.
TEST_F(ConstructeursReel, AuxiliaryOfACompoundTense)
{
    Analyse("Il a mangé."_mr);
    SArbre* a = Feuille(1, [](Mot* m) { return m->EstLexie(110); });
    SArbre* mange = Verbe(2, 0xFF);
    ASSERT_TRUE(a && mange);
    const std::string debut = "auxiliaire du participe passé de \vGmanger\vg, servant à former "_mr;
    SArbre* g = Avec(mange, a, 47);
    EXPECT_EQ(Texte(&DecrisAuxiliaire, a, g, 47), debut + "le passé composé"_mr);

    // With an auxiliary of the auxiliary and no passive mark.
    Analyse("Il a eu mangé."_mr);
    SArbre* a2 = Feuille(1, [](Mot* m) { return m->EstLexie(110); });
    SArbre* eu = Feuille(2, [](Mot* m) { return m->EstLexie(110); });
    SArbre* mange2 = Verbe(3, 0xFF);
    ASSERT_TRUE(a2 && eu && mange2);
    SArbre* g2 = Avec(Avec(mange2, a2, 47), eu, 48);
    const std::string texte = Texte(&DecrisAuxiliaire, a2, g2, 47);
    EXPECT_EQ(texte.substr(texte.size() - std::string("le passé surcomposé"_mr).size()), "le passé surcomposé"_mr)
        << texte;

    // A plus-que-parfait: the auxiliary in the imperfect, subjunctive or not.
    const struct {
        uint16_t modes;
        const char* fin;
    } cas[] = {{2, "le subjonctif plus-que-parfait"}, {1, "l’indicatif plus-que-parfait"_mr}};
    for (const auto& c : cas) {
        Analyse("Il avait mangé."_mr);
        SArbre* avait = Feuille(1, [](Mot* m) { return m->EstLexie(110); });
        SArbre* m3 = Verbe(2, 0xFF);
        ASSERT_TRUE(avait && m3);
        avait->DonneNoyau()->MetsModesCourants(c.modes);
        avait->DonneNoyau()->MetsTempsCourants(2);
        SArbre* g3 = Avec(m3, avait, 47);
        ASSERT_EQ(g3->DonneTemps(), 32);
        EXPECT_EQ(Texte(&DecrisAuxiliaire, avait, g3, 47), debut + c.fin) << c.modes;
    }
}

// «Il est aimé de tous.»: the auxiliary of a passive in a simple tense, with
// or without an agent complement.
TEST_F(ConstructeursReel, AuxiliaryOfAPassive)
{
    for (const bool agent : {true, false}) {
        Analyse("Il est aimé de tous."_mr);
        SArbre* est = Feuille(1, [](Mot* m) { return m->EstLexie(185); });
        SArbre* aime = Verbe(2, 0xFF);
        SArbre* tous = DeCategorie(4, 53);
        ASSERT_TRUE(est && aime && tous);
        SArbre* g = Avec(aime, est, 47);
        if (agent) g = Avec(g, tous, 81);
        g->MetsMarques(g->DonneMarques() | 0x2);
        EXPECT_EQ(
            Texte(&DecrisAuxiliaire, est, g, 47),
            agent ? "auxiliaire du participe passé de \vGaimer\vg, servant à former le passif"_mr
                  : "auxiliaire du participe passé de \vGaimer\vg, servant à former le passif ou à exprimer l’état"_mr);
    }
}

// «le livre de Pierre», «une pomme rouge»: a complement and an epithet name
// their noun.
TEST_F(ConstructeursReel, ComplementAndEpithetOfANoun)
{
    Analyse("le livre de Pierre"_mr);
    SArbre* livre = DeCategorie(1, 45);
    SArbre* pierre = DeCategorie(3, 68);
    ASSERT_TRUE(livre && pierre);
    EXPECT_EQ(Texte(&DecrisComplement, pierre, livre, 85), "complément du nom \vGlivre\vg"_mr);

    Analyse("une pomme rouge"_mr);
    SArbre* pomme = DeCategorie(1, 45);
    SArbre* rouge = DeCategorie(2, 51);
    ASSERT_TRUE(pomme && rouge);
    EXPECT_EQ(Texte(&DecrisEpithete, rouge, pomme, 137), "épithète du nom \vGpomme\vg"_mr);
}

// «le 5 mai»: the day of the month before a date noun, else a determining
// number.
TEST_F(ConstructeursReel, DayOfTheMonth)
{
    Analyse("le 5 mai"_mr);
    SArbre* cinq = DeCategorie(1, 71);
    SArbre* mai = DeCategorie(2, 45);
    ASSERT_TRUE(cinq && mai);
    ASSERT_TRUE(mai->DonneNoyau()->ATraitSemantique(1711));
    EXPECT_EQ(Texte(&DecrisDeterminant, cinq, mai, 110), "indique le jour du mois");

    Analyse("le 5 livre"_mr);
    SArbre* cinq2 = DeCategorie(1, 71);
    SArbre* livre = DeCategorie(2, 45);
    ASSERT_TRUE(cinq2 && livre);
    EXPECT_EQ(Texte(&DecrisDeterminant, cinq2, livre, 110), "détermine et quantifie le nom \vGlivre\vg"_mr);
}

// «Il va à Paris.»: an introducer before a proper noun, and one after its
// governor.
TEST_F(ConstructeursReel, Introducers)
{
    Analyse("Il va à Paris."_mr);
    SArbre* a = Feuille(2, [](Mot* m) { return m->DonneCategorie() != 151 && m->DonneCategorie() != 45; });
    SArbre* paris = DeCategorie(3, 68);
    ASSERT_TRUE(a && paris);
    SArbre* g = Avec(paris, a, 223);
    EXPECT_EQ(Texte(&DecrisIntroducteur, a, g, 223), "introduit le nom propre \vGParis\vg");
    // The introducer after its governor.
    Analyse("Paris à"_mr);
    SArbre* paris2 = DeCategorie(0, 68);
    SArbre* a2 = Feuille(1, [](Mot* m) { return m->DonneCategorie() != 151 && m->DonneCategorie() != 45; });
    ASSERT_TRUE(a2 && paris2);
    EXPECT_EQ(Texte(&DecrisIntroducteur, a2, Avec(paris2, a2, 223), 223), "modifie \vGParis\vg");
}

// «Non ?» and «Non.»: a confirmation asked, or the sentence before denied.
TEST_F(ConstructeursReel, SentenceWords)
{
    const struct {
        const char* phrase;
        const char* texte;
    } cas[] = {{"Non ?", "exprime une demande de confirmation."}, {"Non.", "sert à nier la phrase qui précède."_mr}};
    for (const auto& c : cas) {
        Analyse(c.phrase);
        SArbre* non = Feuille(0, [](Mot* m) { return m->EstLexie(874); });
        ASSERT_NE(non, nullptr);
        EXPECT_EQ(Texte(&DecrisMotPhrase, non, non, 185), c.texte) << c.phrase;
    }
}

// «Venons-en au fait»: a pronoun taking up the understood subject of an
// imperative, by its person and number; without the imperative, the verb's
// subject.
TEST_F(ConstructeursReel, PronounTakingUpAnUnderstoodSubject)
{
    const struct {
        uint16_t personnes, nombre;
        const char* texte;
    } cas[] = {{1, 2, "reprend «nous», sujet sous-entendu de \vGVenons\vg"_mr},
               {2, 2, "reprend «vous», sujet sous-entendu de \vGVenons\vg"_mr},
               {2, 1, "reprend «tu», sujet sous-entendu de \vGVenons\vg"_mr}};
    for (const auto& c : cas) {
        Analyse("Venons-en au fait."_mr);
        SArbre* venons = Verbe(0, 0xFF);
        SArbre* en = Feuille(2, [](Mot*) { return true; });
        ASSERT_TRUE(venons && en);
        venons->DonneNoyau()->MetsModesCourants(8);
        venons->DonneNoyau()->MetsPersonnesCourantes(c.personnes);
        venons->DonneNoyau()->MetsNombreCourant(c.nombre);
        ASSERT_EQ(venons->DonneModes(), 8);
        EXPECT_EQ(Texte(&DecrisPronomRepriseSujet, en, venons, 34), c.texte) << c.personnes << " " << c.nombre;
        // Function 258 without a subject in an imperative clause names the
        // verb.
        EXPECT_EQ(Texte(&DecrisRepriseDuSujet, en, venons, 258), "reprend le sujet sous-entendu de \vGVenons\vg");
    }
}

// The edges: a complement of the superior under the root; an adverb of no
// known kind; a part of a determining locution, and of a conjunctive one
// marked by its trait; an incidental element between dashes.
TEST_F(ConstructeursReel, EdgesOfTheConditions)
{
    Analyse("Il mange vite une pomme."_mr);
    SArbre* mange = Verbe(1, 1);
    SArbre* vite = DeCategorie(2, 35);
    SArbre* une = DeCategorie(3, 53);
    SArbre* pomme = DeCategorie(4, 45);
    ASSERT_TRUE(mange && vite && une && pomme);
    // The governor is the root: no GG.
    EXPECT_EQ(Texte(&DecrisComplementDuSuperieur, pomme, mange, 123), "complément"_mr);
    EXPECT_EQ(Texte(&DecrisComplementDuSuperieur, une, pomme, 123, mange, 74), "complément de \vGmange\vg"_mr);
    // No kind for the adverb: the governor right after "de ".
    EXPECT_EQ(Texte(&DecrisComplementAdverbial, vite, mange, 53), "complément adverbial de \vGmange\vg"_mr);

    // A part of a locution headed by a word of category 55.
    une->DonneNoyau()->MetsCategorie(55);
    EXPECT_EQ(Texte(&DecrisPartieDeLocution, pomme, une, 156),
              "complète la locution déterminative \vGune\vg \vGpomme\vg"_mr);
    SArbre* que = MotAvecTraits("que", 6, {T(2030)}, 5);
    EXPECT_EQ(Texte(&DecrisPartieDeLocution, pomme, que, 156), "complète la locution conjonctive"_mr);

    // An incidental element of another category than the brackets' names
    // dashes.
    vite->MetsCategorie(35);
    EXPECT_EQ(Texte(&DecrisIncise, vite, mange, 51),
              "s’intercale entre tirets dans le texte pour ajouter de l’information"_mr);
    vite->MetsCategorie(268);
    EXPECT_EQ(Texte(&DecrisIncise, vite, mange, 51),
              "s’intercale entre parenthèses dans le texte pour ajouter de l’information"_mr);
}

// Every builder of the table on every code, with and without a grand
// governor, on leaves whose words the table's tests read: no builder reads
// through a missing node.
TEST_F(ConstructeursReel, EveryCodeOnLeaves)
{
    Analyse("Il mange une pomme."_mr);
    SArbre* il = DeCategorie(0, 113);
    SArbre* mange = Verbe(1, 1);
    SArbre* pomme = DeCategorie(3, 45);
    ASSERT_TRUE(il && mange && pomme);
    for (int code = 0; code < kNbFonctionsDecrites; ++code) {
        const auto f = static_cast<uint16_t>(code);
        DecrisFonction decris = DonneDecrisFonction(f);
        ASSERT_NE(decris, nullptr);
        Texte(decris, il, mange, f);
        Texte(decris, pomme, il, f, mange, 270);
        Texte(decris, mange, pomme, f);
    }
}

}  // namespace
