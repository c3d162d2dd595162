// The verb form that the word right before requires, on sentences of the
// lexicon the build compiled: where «avoir» asks for the participle, or a
// preposition or a modal for the infinitive of a form that sounds like it
// («-ez», «-it», «-is», «-é»), the written readings of the verb
// are set aside and the variant of that form is kept and marked; elsewhere
// nothing changes. And a conjugated form the lexicon lacks, read as the
// form of the same verb, person and tense. Skipped without the compiled
// lexicon.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/predicates/ServicesEtapesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

// The predicates' services, recording the retained readings of each token
// right after the pass (the later steps of a recovery bring their own).
class Releveur : public ServicesEtapesPredicats {
public:
    void VerifieParticipes(Analex& analex) override
    {
        ServicesEtapesPredicats::VerifieParticipes(analex);
        if (fait) return;
        fait = true;
        retenues.clear();
        for (int32_t t = 0; t < analex.DonneNbJetons(); ++t) {
            Liste* l = analex.DonneMotsParDebut(t);
            for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
                Mot* m = static_cast<Mot*>(c->donnee);
                if (m != nullptr && m->EstRetenu()) retenues[t].push_back(m);
            }
        }
    }
    bool fait = false;
    std::map<int32_t, std::vector<Mot*>> retenues;
};

class FormesGouverneesReel : public essai_reel::VerificationReelEssai {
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
    void Lis(const char* phrase)
    {
        releveur.fait = false;
        Analyse(phrase);
    }
    // The retained readings at the token after the pass.
    std::vector<Mot*> Retenues(int jeton) { return releveur.retenues[jeton]; }
    // Whether every retained verb reading at the token is of the mood given
    // and marked as the form the word before requires, and there is one.
    bool SeulementGouvernee(int jeton, uint16_t modes)
    {
        int n = 0;
        for (Mot* m : Retenues(jeton)) {
            if (!m->EstFormeVerbale() || m->DonneEcart() != 0) continue;
            if ((m->DonneModes() & modes) == 0 || !m->EstFormeGouvernee()) return false;
            ++n;
        }
        return n > 0;
    }
    // The retained readings at the token, for a failure's message.
    std::string Decrit(int jeton)
    {
        std::string d;
        for (Mot* m : Retenues(jeton))
            d += std::string(m->DonneForme() != nullptr ? m->DonneForme() : "") + " c" +
                 std::to_string(m->DonneCategorie()) + " m" + std::to_string(m->DonneModes()) + " n" +
                 std::to_string(m->DonneNiveau()) + " e" + std::to_string(m->DonneEcart()) + " t" +
                 std::to_string(m->DonneTemps()) + " r" + std::to_string(m->DonneRang()) + " g" +
                 std::to_string(m->EstFormeGouvernee()) + "; ";
        return d;
    }
    bool UneGouvernee(int jeton)
    {
        for (Mot* m : Retenues(jeton))
            if (m->EstFormeGouvernee()) return true;
        return false;
    }
    // The forms of the retained verb readings at the token.
    std::vector<std::string> FormesVerbales(int jeton)
    {
        std::vector<std::string> v;
        for (Mot* m : Retenues(jeton))
            if (m->EstFormeVerbale() && m->DonneEcart() == 0 && m->DonneForme() != nullptr)
                v.emplace_back(m->DonneForme());
        return v;
    }
    Releveur releveur;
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
         3, 64},
        {"Il a configurer le serveur.", 2, 64},
        {"Vous devez envoyez la lettre.", 2, 16},
        {"Pour installez le paquet, tapez la commande.", 1, 16},
        // An adverb between «avoir» and the verb.
        {"Il a d\x8Ej\x88 installer le paquet.", 3, 64},
        // A form in «-it» or «-is» that sounds like the infinitive.
        {"Nous allons partit.", 2, 16},
        {"Tu dois finis ton travail.", 2, 16},
        // A participle in «-é» that sounds like the infinitive.
        {"Elle veut mang\x8E.", 2, 16},
        {"Il commence \x88 mang\x8E.", 3, 16},
        {"Pour configur\x8E le serveur, lisez la page.", 1, 16},
        {"Vous pourrez utilis\x8E ce document.", 2, 16},
        // «à» after a participle, with the object of a verb after.
        {"Il est autoris\x8E \x88 effectu\x8E les t\x89"
         "ches.",
         4, 16},
        // «vous» the object pronoun of the infinitive, after a modal.
        {"Ce programme peut vous aid\x8E.", 4, 16},
        // «de» after a word that also reads as a noun, with the object of
        // a verb after.
        {"Debian a sa mani\x8Fre de compil\x8E le noyau.", 5, 16},
        // A form in «-é» that also reads as an adjective, after a
        // preposition, with the object of a verb after; «de» after a word
        // that is no verb, with that object after.
        {"Ce script sert pour v\x8Erifi\x8E ce fichier.", 4, 16},
        {"Il faut agir afin de cr\x8E\x8E un syst\x8Fme.", 5, 16},
        {"Il est possible de chang\x8E la m\x8Ethode.", 4, 16},
        // A bound of «de … à …» only with a form in «-é» on the other side.
        {"Le texte passe de masqu\x8E \x88 afficher puis \x88 effac\x8E.", 9, 16},
        // Only «ne» and a negative adverb between.
        {"Je n\xD5"
         "ai pas terminer.",
         5, 64},
        // The form in «-ez» of a verb in «-er» after «avoir».
        {"Vous avez envoyez la lettre.", 2, 64},
        {"Il a cliquez sur le bouton.", 2, 64},
        {"Vous n\xD5"
         "avez pas terminez.",
         5, 64},
        // A participle that does not agree, which the confusable forms'
        // pass gives no infinitive.
        {"Il peut sembl\x8E content.", 2, 16},
        {"Le programme peut fonctionn\x8E sans r\x8Eseau.", 3, 16},
        // A form that also reads as a noun, right after «pour», with the
        // object of a verb after.
        {"Ce script sert pour envoy\x8E des messages.", 4, 16},
        // An imperfect right after «avoir» and its subject pronoun.
        {"Il a mangeait une pomme.", 2, 64},
    };
    for (const Cas& c : cas) {
        Lis(c.phrase);
        EXPECT_TRUE(SeulementGouvernee(c.jeton, c.modes)) << c.phrase << " : " << Decrit(c.jeton);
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
        // «de» after an indefinite pronoun or a quantity.
        {"Il y a quelque chose de pr\x8Evu pour demain.", 6},
        // A participle after a modal and «être» or «avoir».
        {"Le fichier doit \x90tre install\x8E.", 4},
        {"Le paquet peut avoir chang\x8E.", 4},
        // «de» after a noun, a form that also reads as a noun and a
        // determiner that is no object («les années passées»).
        {"Il a fait une \x8Etude de march\x8E les ann\x8E"
         "es pass\x8E"
         "es.",
         6},
        // «avoir» ending a relative clause before the main verb.
        {"Ce qu\xD5il a valait cher.", 5},
        // A form in «-é» that names a state: a bound of «de … à …», a
        // setting's value after «à» and a participle.
        {"Le texte passe de masqu\x8E \x88 affich\x8E.", 3},
        {"Le texte passe de masqu\x8E \x88 affich\x8E.", 5},
        {"Ce param\x8Ftre est r\x8Egl\x8E \x88 activ\x8E par d\x8E"
         "faut.",
         3},
        // A form in «-é» that also reads as a noun, after «de» and before
        // a determiner: the noun's complement.
        {"Il lit l\xD5\x8Etude de march\x8E la plus r\x8E"
         "cente.",
         6},
        // A word before «de» that also reads as a noun («styler»).
        {"Le style de soulign\x8E est appliqu\x8E.", 3},
        // An object pronoun before the modal: the form is its attribute.
        {"Si vous le voulez activ\x8E, cochez la case.", 4},
        {"Je le savais occup\x8E ailleurs.", 3},
        // After a word that also reads as an article, a noun.
        {"Il se sert de l\xD5us\x8E.", 5},
        // After a preposition with a word between («vous», its own
        // complement; «jamais» of «à jamais»).
        {"Le texte sera pour vous adapt\x8E.", 5},
        {"Le fichier est \x88 jamais effac\x8E.", 5},
        // «plus» after «de» or «en», the degree adverb.
        {"Le r\x8Eglage devient de plus en plus compliqu\x8E.", 7},
        {"Ce qu\xD5il y a de plus pratique est la recherche.", 7},
        // «avoir beau» takes the infinitive; after a preposition or a
        // modal, no adverb but a negative one between.
        {"Il a beau essayer, rien ne marche.", 3},
        {"Il commence \x88 vite mang\x8E.", 4},
        {"Il veut vraiment mang\x8E.", 3},
        // «à» after a subject pronoun may be «a» («il à mangé»).
        {"Il \x88 mang\x8E.", 2},
        // A form in «-ez» after «avoir» with a comma between, or after
        // «avez» of another clause.
        {"Si vous avez, cliquez sur le bouton.", 4},
        {"Quand vous l\xD5"
         "avez, cliquez ici.",
         6},
        // A label with its capital.
        {"R\x8Eglez l\xD5option \x88 Activ\x8E pour afficher la grille.", 4},
        // «puis», an adverb here, is also a form of «pouvoir».
        {"S\x8Electionnez le texte puis cliquez sur Gras.", 4},
        // Another word between («et»).
        {"Il peut vite et bien mang\x8E.", 5},
    };
    for (const auto& c : cas) {
        Lis(c.phrase);
        EXPECT_FALSE(UneGouvernee(c.jeton)) << c.phrase << " : " << Decrit(c.jeton);
    }
}

// An infinitive in «-er» right after the subject «vous» that opens its
// clause: the variant in «-ez» kept; «vous» after a verb, a preposition or
// «comment» is the infinitive's object.
TEST_F(FormesGouverneesReel, InfinitiveRightAfterTheSubjectVousIsTheEzForm)
{
    // The variant of the «-ez» form (its form code; the detection proposes
    // «cliquez»): a verb reading of the indicative, kept and marked.
    const struct {
        const char* phrase;
        int jeton;
    } cas[] = {
        {"Vous cliquer sur le bouton.", 1},
        {"Si vous cliquer sur le bouton, la fen\x90tre s\xD5ouvre.", 2},
        {"Ensuite, vous cliquer sur le menu.", 3},
    };
    for (const auto& c : cas) {
        Lis(c.phrase);
        EXPECT_TRUE(SeulementGouvernee(c.jeton, 1)) << c.phrase << " : " << Decrit(c.jeton);
    }
    const struct {
        const char* phrase;
        int jeton;
    } refus[] = {
        {"Pour vous connecter, cliquez sur le bouton.", 2},
        {"Voici comment vous connecter au serveur.", 3},
        {"Je vais vous montrer le menu.", 3},
        {"Vous cliquez sur le bouton.", 1},
    };
    for (const auto& c : refus) {
        Lis(c.phrase);
        EXPECT_FALSE(UneGouvernee(c.jeton)) << c.phrase << " : " << Decrit(c.jeton);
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
        Lis(c.phrase);
        const std::vector<std::string> formes = FormesVerbales(c.jeton);
        ASSERT_FALSE(formes.empty()) << c.phrase;
        for (const std::string& f : formes) EXPECT_EQ(f, c.forme) << c.phrase;
    }
    // A word of no verb: «kafkas» (stem «kafka» + «s») leads to none.
    Lis("Un serveur kafkas re\x8Doit les messages.");
    EXPECT_TRUE(FormesVerbales(2).empty());
}

// The mood that the word before «que» (or «si») requires: the written
// verb set aside for the form of the same verb, person and number in that
// mood, marked as vouched for by the words before.
TEST_F(FormesGouverneesReel, MoodTheIntroducerRequires)
{
    const struct {
        const char* phrase;
        int jeton;
        const char* forme;
    } cas[] = {
        // Verbs of will and necessity, «ne… pas» between.
        {"Il faut que vous venez.", 4, "veniez"},
        {"Je veux qu\xD5il vient.", 5, "vienne"},
        {"Il ne faut pas que tu viens.", 6, "viennes"},
        // The infinitive after a preposition.
        {"Il commence \x88 exiger que tu viens.", 6, "viennes"},
        // An expression with «être».
        {"Il est n\x8E"
         "cessaire que tu viens.",
         5, "viennes"},
        // Conjunctions: anywhere, at a clause's start («bien»), after a
        // preposition («à moins»).
        {"Pour que tu comprends, je r\x8Ep\x8Fte.", 3, "comprennes"},
        {"Je partirai avant qu\xD5il vient.", 6, "vienne"},
        // A subject of a determiner and a noun.
        {"Pour que le programme peut d\x8Emarrer, tapez la commande.", 4, "puisse"},
        {"Bien qu\xD5il pleut, nous sortons.", 4, "pleuve"},
        {"\xCB moins que tu viens, je pars.", 4, "viennes"},
        // The indicative after «après que».
        {"Apr\x8Fs qu\xD5il soit parti, nous avons d\x94n\x8E.", 4, "est"},
        // After the «si» of condition, the imperfect before a conditional
        // or without a main clause, the present before an imperative, the
        // indicative's present or its future.
        {"Si je serais riche, je voyagerais.", 2, "\x8Etais"},
        {"Si tu serais l\x88 !", 2, "\x8Etais"},
        {"Si vous voudriez, lancez la commande.", 2, "voulez"},
        {"Si vous auriez des questions, la page les explique.", 2, "avez"},
        {"Si vous auriez le temps, il faudra le lire.", 2, "avez"},
        {"Nous partirions, si vous auriez le temps.", 5, "aviez"},
        // Object pronouns and «ne» between the subject and the verb; the
        // verb «être» of a passive.
        {"Pour qu\xD5il ne le voit pas, je r\x8Ep\x8Fte.", 6, "voie"},
        {"Il ne faut pas qu\xD5il le voit.", 8, "voie"},
        {"Pour que le fichier est lu, tapez la commande.", 4, "soit"},
        // A conditional that also reads as a faulty form of another verb
        // («écririez», of «écrier»).
        {"Si vous \x8E"
         "cririez une lettre, il la lirait.",
         2,
         "\x8E"
         "criviez"},
    };
    for (const auto& c : cas) {
        Lis(c.phrase);
        const std::vector<std::string> formes = FormesVerbales(c.jeton);
        ASSERT_FALSE(formes.empty()) << c.phrase;
        for (const std::string& f : formes) EXPECT_EQ(f, c.forme) << c.phrase << " : " << Decrit(c.jeton);
        EXPECT_TRUE(UneGouvernee(c.jeton)) << c.phrase << " : " << Decrit(c.jeton);
    }
}

TEST_F(FormesGouverneesReel, NoMoodRequiredOrTheVerbAlreadyInIt)
{
    const struct {
        const char* phrase;
        int jeton;
    } cas[] = {
        // The mood required is there, or the form is the same in both.
        {"Il faut que vous veniez.", 4},
        {"Il faut qu\xD5il chante.", 5},
        {"Apr\x8Fs qu\xD5il est parti, nous avons d\x94n\x8E.", 4},
        {"J\xD5"
         "esp\x8Fre qu\xD5il viendra.",
         6},
        {"Si j\xD5\x8Etais riche, je voyagerais.", 3},
        // «bien» not at a clause's start, «moins» not after a preposition,
        // «si» after a verb (an indirect question).
        {"Il sait bien qu\xD5il pleut.", 6},
        {"Il travaille moins qu\xD5il ne dort.", 7},
        {"Je ne sais pas si je serais capable.", 6},
        {"Je me demande si vous voudriez partir.", 5},
        // A noun after its determiner; an adjective after an adverb.
        {"La demande que tu fais est juste.", 4},
        {"Il est aussi important que tu le crois.", 7},
        // No subject pronoun, nor a determiner and a noun.
        {"Il faut que Paul vient.", 4},
        // A relative «que» after a noun.
        {"Le fichier que le syst\x8Fme peut lire est l\x88.", 5},
    };
    for (const auto& c : cas) {
        Lis(c.phrase);
        EXPECT_FALSE(UneGouvernee(c.jeton)) << c.phrase << " : " << Decrit(c.jeton);
    }
}

}  // namespace
