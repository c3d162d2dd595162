// The verb form that the word right before requires, on sentences of the
// lexicon the build compiled: where «avoir», a preposition or a modal asks
// for the participle or the infinitive, the written readings of the verb
// are set aside and the variant of that form is kept and marked; elsewhere
// nothing changes. And a conjugated form the lexicon lacks, read as the
// form of the same verb, person and tense. Skipped without the compiled
// lexicon.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

class FormesGouverneesReel : public essai_reel::VerificationReelEssai {
protected:
    // The retained readings at the token.
    std::vector<Mot*> Retenues(int jeton) const
    {
        std::vector<Mot*> v;
        for (Mot* m : Lectures(jeton))
            if (m != nullptr && m->EstRetenu()) v.push_back(m);
        return v;
    }
    // Whether every retained verb reading at the token is of the mood given
    // and marked as the form the word before requires, and there is one.
    bool SeulementGouvernee(int jeton, uint16_t modes) const
    {
        int n = 0;
        for (Mot* m : Retenues(jeton)) {
            if (!m->EstFormeVerbale() || m->DonneEcart() != 0) continue;
            if ((m->DonneModes() & modes) == 0 || !m->EstFormeGouvernee()) return false;
            ++n;
        }
        return n > 0;
    }
    bool UneGouvernee(int jeton) const
    {
        for (Mot* m : Retenues(jeton))
            if (m->EstFormeGouvernee()) return true;
        return false;
    }
    // The forms of the retained verb readings at the token.
    std::vector<std::string> FormesVerbales(int jeton) const
    {
        std::vector<std::string> v;
        for (Mot* m : Retenues(jeton))
            if (m->EstFormeVerbale() && m->DonneEcart() == 0 && m->DonneForme() != nullptr)
                v.emplace_back(m->DonneForme());
        return v;
    }
};

TEST_F(FormesGouverneesReel, ParticipleAfterAvoirInfinitiveAfterPrepositionOrModal)
{
    struct Cas {
        const char* phrase;
        int jeton;
        uint16_t modes;
    };
    const Cas cas[] = {
        {"J\xD5"
         "ai terminer mon travail.",
         2, 64},
        {"Il a configurer le serveur.", 2, 64},
        {"Elle veut mang\x8E.", 2, 16},
        {"Il commence \x88 mang\x8E.", 3, 16},
        {"Pour configur\x8E le serveur, lisez la page.", 1, 16},
        {"Vous devez envoyez la lettre.", 2, 16},
        // Only «ne» and adverbs between.
        {"Je n\xD5"
         "ai pas terminer.",
         4, 64},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        EXPECT_TRUE(SeulementGouvernee(c.jeton, c.modes)) << c.phrase;
    }
}

TEST_F(FormesGouverneesReel, NothingWithoutTheGovernorOrWithAnotherKindOfWord)
{
    const struct {
        const char* phrase;
        int jeton;
    } cas[] = {
        // The form required is there as written.
        {"J\xD5"
         "ai termin\x8E mon travail.",
         2},
        {"Vous devez envoyer la lettre.", 2},
        // A noun reading after «avoir» («envie») or a preposition.
        {"J\xD5"
         "ai envie de partir.",
         2},
        // «a» after a verb is «à» written without its accent, not «avoir».
        {"Il commence a configurer le serveur.", 3},
        // No governor: a subject before the verb.
        {"Vous mang\x8E une pomme.", 1},
        // «de» after a pronoun, and a participle that agrees.
        {"Il n\xD5y a rien de modifi\x8E.", 6},
        {"Il reste deux fichiers de modifi\x8Es.", 5},
        // A label with its capital.
        {"R\x8Eglez l\xD5option \x88 Activ\x8E pour afficher la grille.", 4},
        // «puis», an adverb here, is also a form of «pouvoir».
        {"S\x8Electionnez le texte puis cliquez sur Gras.", 4},
        // Another word between («et»).
        {"Il peut vite et bien mang\x8E.", 5},
    };
    for (const auto& c : cas) {
        Analyse(c.phrase);
        EXPECT_FALSE(UneGouvernee(c.jeton)) << c.phrase;
    }
}

// «faisez» (no word of the lexicon) after «vous»: the reading of «faites»,
// the form of «faire» at the second person plural of the present; the
// person from the ending where no subject pronoun says it («les enfants
// prendent»); an ending whose stem leads to no verb gives nothing.
TEST_F(FormesGouverneesReel, ConjugatedFormTheLexiconLacksReadAsTheFormOfItsPersonAndTense)
{
    const struct {
        const char* phrase;
        int jeton;
        const char* forme;
    } cas[] = {
        {"Vous faisez un g\x89teau.", 1, "faites"},  {"Ils prendent le train.", 1, "prennent"},
        {"Il envoit une lettre.", 1, "envoie"},      {"Les enfants prendent le bus.", 2, "prennent"},
        {"Vous disez la v\x8Erit\x8E.", 1, "dites"}, {"Il metait la table.", 1, "mettait"},
    };
    for (const auto& c : cas) {
        Analyse(c.phrase);
        const std::vector<std::string> formes = FormesVerbales(c.jeton);
        ASSERT_FALSE(formes.empty()) << c.phrase;
        for (const std::string& f : formes) EXPECT_EQ(f, c.forme) << c.phrase;
    }
    // A word of no verb: «kafkas» (stem «kafka» + «s») leads to none.
    Analyse("Un serveur kafkas re\x8Doit les messages.");
    EXPECT_TRUE(FormesVerbales(2).empty());
}

}  // namespace
