// The subject and verb agreement rule on trees built by hand from the
// readings of real sentences (the compiled lexicon): which side is
// corrected, the missing verb form, the impersonal construction, the
// doubtful links left alone. The verb's settled number and person show the
// correction, and the disagreement's message (27) is raised on the verb.
// Skipped without the compiled files.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/AccordVerbeSelonSujet.h"
#include "engine/rules/PonderationLienSujet.h"
#include "engine/rules/ReglementSujetVerbe.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using diagnostics_reel::LexieConnueImposee;

class AccordSujetReel : public DiagnosticsReelEssai {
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

    // The verb V with its subject S (function 270), the rule run on the
    // link with the pass flag given; V at the root, of weight 128.
    void Applique(SArbre* v, SArbre* s, bool passe)
    {
        Avec(v, s, 270, 1);
        v->MetsPoids(128);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, s, 270, 0};
        VerifieAccordSujet(&lien, v, s, passe ? 1 : 0);
    }
    // The leaf of the retained reading of the verb written `forme` in the
    // indicative (of that infinitive when one is given) (the lexical stage may also give it a corrected reading in
    // another mood, with its own remark).
    SArbre* Verbe(const char* forme, const char* infinitif = nullptr)
    {
        char tampon[Mot::kTailleTamponTexte];
        for (int j = 0; j < NbJetons(); ++j)
            for (Mot* m : Lectures(j))
                if (m->EstRetenu() && m->EstForme(forme) && m->DonneCategorie() == 151 && (m->DonneModes() & 1) != 0 &&
                    (m->DonneListe(1) == nullptr || m->DonneListe(1)->Debut == nullptr) &&
                    (infinitif == nullptr || std::strcmp(m->DonneInfinitif(tampon), infinitif) == 0))
                    return new (&tas) SArbre(m, &tas);
        ADD_FAILURE() << "no indicative reading of " << forme;
        return nullptr;
    }
    // The noun with its article (function 110).
    SArbre* Groupe(const char* determinant, const char* nom)
    {
        SArbre* n = Feuille(nom, 45);
        SArbre* d = Feuille(determinant, 53);
        if (n == nullptr || d == nullptr) return nullptr;
        return Avec(n, d, 110, 1);
    }
};

// On a complete analysis (the pass flag set) a noun subject puts its verb
// in its number: the plural verb after a singular subject is made singular,
// the singular one after a plural subject plural; an agreeing verb is left
// as it is.
TEST_F(AccordSujetReel, ANounSubjectGivesItsNumberToTheVerb)
{
    const struct {
        const char* phrase;
        const char* determinant;
        const char* nom;
        const char* verbe;
        uint8_t nombre;  // the verb's agreed number after the rule
    } cas[] = {
        {"Le chat dorment.", "le", "chat", "dorment", 1},
        {"Les chats dort.", "les", "chats", "dort", 2},
        {"Les enfants mange à midi."_mr, "les", "enfants", "mange", 2},
        {"Le chat dort.", "le", "chat", "dort", 1},
        {"Les chats dorment.", "les", "chats", "dorment", 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* v = Verbe(c.verbe);
        SArbre* s = Groupe(c.determinant, c.nom);
        ASSERT_TRUE(v != nullptr && s != nullptr);
        const uint16_t avant = v->DonneNombre();
        Applique(v, s, true);
        EXPECT_EQ(v->DonneNombre(), c.nombre);
        EXPECT_EQ(v->DonnePersonnes(), 4);
        EXPECT_EQ(v->DonnePoids(), 128);
        // An agreeing verb gets no detection, a corrected one the
        // disagreement's.
        if (avant == c.nombre) {
            EXPECT_TRUE(Numeros(v).empty());
        } else {
            EXPECT_EQ(Numeros(v), std::vector<int>{27});
            const auto m = Messages(v);
            ASSERT_EQ(m.size(), 1u) << Liste_(m);
            EXPECT_EQ(m[0].type, 55);
            EXPECT_EQ(m[0].categorie, 422);
        }
    }
}

// «je» before a verb of the third person plural: the verb is put in the
// first person singular and the disagreement of person and number raised
// (type 57, detection 65); «je mange» agrees and shows nothing.
TEST_F(AccordSujetReel, AFirstPersonSubjectGivesItsPersonAndNumberToTheVerb)
{
    const struct {
        const char* phrase;
        const char* verbe;
        bool corrige;
    } cas[] = {
        {"Je mangent une pomme.", "mangent", true},
        {"Je mange une pomme.", "mange", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* v = Verbe(c.verbe);
        SArbre* s = Feuille("je", 113);
        ASSERT_TRUE(v != nullptr && s != nullptr);
        Applique(v, s, true);
        EXPECT_EQ(v->DonneNombre(), 1);
        EXPECT_EQ(v->DonnePersonnes(), 1);
        if (!c.corrige) {
            // «mange» is first and third person: the rule settles it to the
            // first (a person disagreement, 43, that changes no form) and the
            // display shows nothing.
            EXPECT_TRUE(Messages(v).empty()) << Liste_(Messages(v));
            continue;
        }
        EXPECT_EQ(Numeros(v), std::vector<int>{65});
        const auto m = Messages(v);
        ASSERT_EQ(m.size(), 1u) << Liste_(m);
        EXPECT_EQ(m[0].type, 57);
        EXPECT_EQ(m[0].categorie, 422);
    }
}

// On a partial analysis (the pass flag clear) a noun subject before a verb
// whose tense tells its person is not trusted: the link is left alone.
TEST_F(AccordSujetReel, APartialAnalysisLeavesANounSubjectAlone)
{
    Analyse("Le chat dorment.");
    SArbre* v = Verbe("dorment");
    SArbre* s = Groupe("le", "chat");
    ASSERT_TRUE(v != nullptr && s != nullptr);
    Applique(v, s, false);
    EXPECT_EQ(v->DonneNombre(), 2);
    EXPECT_TRUE(Numeros(v).empty());
}

// A verb without the form the subject asks for: detection 68 quoting its
// infinitive, and the analysis weighed 60 % (128 → 76).
TEST_F(AccordSujetReel, AVerbWithoutTheRequiredFormIsReported)
{
    Analyse("Les enfants faut partir.");
    SArbre* v = Verbe("faut", "falloir");
    SArbre* s = Groupe("les", "enfants");
    ASSERT_TRUE(v != nullptr && s != nullptr);
    Applique(v, s, true);
    EXPECT_EQ(Numeros(v), std::vector<int>{68});
    const auto m = Messages(v);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 4);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].categorie, 422);
    EXPECT_EQ(m[0].texte, "La forme verbale demandée par le sujet n’existe pas pour \vGfalloir\vg.\r"_mr);
    EXPECT_EQ(v->DonnePoids(), 76);

    // A reading that the lexical stage corrected already: the analysis is
    // dropped (weight 0).
    Analyse("Les enfants faut partir.");
    SArbre* corrige = Verbe("faut", "falloir");
    SArbre* sujet = Groupe("les", "enfants");
    ASSERT_TRUE(corrige != nullptr && sujet != nullptr);
    corrige->DonneNoyau()->MarqueFormeCorrigee(false);
    Applique(corrige, sujet, true);
    EXPECT_EQ(Numeros(corrige), std::vector<int>{68});
    EXPECT_EQ(corrige->DonnePoids(), 0);
}

// A negative word (known lexeme 964, imposed here on «personnes») as the
// subject of «être»: the word is made singular ("Ce mot négatif est
// invariable.", 35) before the verb is put in the third person singular
// (70); a verb already so gets nothing.
TEST_F(AccordSujetReel, ANegativeWordSubjectOfEtre)
{
    const struct {
        const char* phrase;
        const char* verbe;
        std::vector<int> verbeNumeros;
    } cas[] = {
        {"Personnes sont venues.", "sont", {70}},
        {"Personnes est venue.", "est", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* v = Feuille(c.verbe, 151, "être"_mr);
        SArbre* s = Feuille("personnes", 45);
        ASSERT_TRUE(v != nullptr && s != nullptr);
        const LexieConnueImposee negatif(964, s->DonneNoyau());
        Applique(v, s, true);
        EXPECT_EQ(Numeros(s), std::vector<int>{35});
        EXPECT_EQ(Numeros(v), c.verbeNumeros);
        const auto m = Messages(s);
        ASSERT_EQ(m.size(), 1u) << Liste_(m);
        EXPECT_EQ(m[0].texte.substr(0, 30), "Ce mot négatif est invariable."_mr);
        EXPECT_EQ(m[0].categorie, 120);
    }
}

// «il» and «elles»: a singular «il» before a plural verb without trait 2663
// is the side to correct, a plural «elles» before a third-person singular
// verb as well; but neither pronoun takes the other number, so the verb
// takes the subject's and carries the detection (the subject's would be
// dropped as nothing changed on it, and the error go untold). With
// correction off only the flags move: nothing is settled or raised.
TEST_F(AccordSujetReel, APronounThatCannotTakeTheNumberLeavesItToTheVerb)
{
    const struct {
        const char* phrase;
        const char* sujet;
        const char* verbe;
        uint16_t nombreVerbe;
    } cas[] = {
        {"Il mangent.", "il", "mangent", 1},
        {"Elles est parties.", "elles", "est", 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        for (bool applique : {false, true}) {
            Analyse(c.phrase);
            SArbre* v = Verbe(c.verbe);
            SArbre* s = Feuille(c.sujet, 113);
            ASSERT_TRUE(v != nullptr && s != nullptr);
            const uint8_t avant = s->DonneNombreOctet();
            const uint16_t nombreVerbe = v->DonneNombre();
            bool manque = false;
            bool desaccord = false;
            AccordeSujetEtVerbe(s, nullptr, v, v, false, manque, applique, &desaccord);
            EXPECT_FALSE(manque);
            EXPECT_FALSE(desaccord);
            EXPECT_TRUE(Numeros(s).empty());
            EXPECT_EQ(s->DonneNombreOctet(), avant);
            if (!applique) {
                EXPECT_TRUE(Numeros(v).empty());
                EXPECT_EQ(v->DonneNombre(), nombreVerbe);
                continue;
            }
            EXPECT_FALSE(Numeros(v).empty());
            EXPECT_EQ(v->DonneNombre(), c.nombreVerbe);
        }
    }
}

// A pronoun that stands for a word already named (the anaphora pass has
// attached its antecedent to it) keeps its number: a singular «il» or
// «elle» before a third-person plural verb makes the verb singular, a
// plural «elles» before a third-person singular verb makes it plural, the
// detection on the verb and nothing on the subject, also for a pronoun read
// through a spelling correction (without an antecedent that one leaves the
// verb as it is). With correction off nothing is settled or raised, and
// neither out flag moves.
TEST_F(AccordSujetReel, APronounWithAnAntecedentHasItsVerbCorrected)
{
    const struct {
        const char* phrase;
        const char* sujet;
        const char* verbe;
        uint16_t nombreVerbe;
    } cas[] = {
        {"Il mangent.", "il", "mangent", 1},
        {"Elle chantent bien.", "elle", "chantent", 1},
        {"Elles est parties.", "elles", "est", 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        for (const uint8_t ecart : {0, 1})
            for (bool applique : {false, true}) {
                SCOPED_TRACE(ecart);
                Analyse(c.phrase);
                SArbre* v = Verbe(c.verbe);
                SArbre* s = Feuille(c.sujet, 113);
                ASSERT_TRUE(v != nullptr && s != nullptr);
                s->DonneNoyau()->MetsEcart(ecart);
                Anaphore antecedent(nullptr, false, 1);
                s->DonneNoyau()->AttacheAnaphore(&antecedent);
                const uint8_t avant = s->DonneNombreOctet();
                const uint16_t nombreVerbe = v->DonneNombre();
                bool manque = false;
                bool desaccord = false;
                AccordeSujetEtVerbe(s, nullptr, v, v, false, manque, applique, &desaccord);
                s->DonneNoyau()->AttacheAnaphore(nullptr);
                EXPECT_FALSE(manque);
                EXPECT_FALSE(desaccord);
                EXPECT_TRUE(Numeros(s).empty());
                EXPECT_EQ(s->DonneNombreOctet(), avant);
                if (!applique) {
                    EXPECT_TRUE(Numeros(v).empty());
                    EXPECT_EQ(v->DonneNombre(), nombreVerbe);
                    continue;
                }
                EXPECT_FALSE(Numeros(v).empty());
                EXPECT_EQ(v->DonneNombre(), c.nombreVerbe);
            }
        // The contrast: the corrected pronoun without an antecedent.
        Analyse(c.phrase);
        SArbre* v = Verbe(c.verbe);
        SArbre* s = Feuille(c.sujet, 113);
        ASSERT_TRUE(v != nullptr && s != nullptr);
        s->DonneNoyau()->MetsEcart(1);
        const uint16_t nombreVerbe = v->DonneNombre();
        bool manque = false;
        AccordeSujetEtVerbe(s, nullptr, v, v, false, manque, true, nullptr);
        EXPECT_TRUE(Numeros(v).empty());
        EXPECT_EQ(v->DonneNombre(), nombreVerbe);
    }
}

// An impersonal verb is put in the singular with its reason, and a plural
// logical subject is reported too; a verb already third person singular
// raises nothing, its plural subject still does.
TEST_F(AccordSujetReel, AnImpersonalVerbIsSingular)
{
    Analyse("Il manquent des enfants.");
    SArbre* v = Verbe("manquent");
    SArbre* s = Groupe("des", "enfants");
    ASSERT_TRUE(v != nullptr && s != nullptr);
    VerifieAccordSujetImpersonnel(s, v);
    EXPECT_EQ(Numeros(v), std::vector<int>{27});
    auto m = Messages(v);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 57);
    EXPECT_EQ(m[0].categorie, 433);
    EXPECT_NE(m[0].texte.find(" doit être au singulier puisqu’il est employé dans une tournure impersonnelle."_mr),
              std::string::npos)
        << m[0].texte;
    EXPECT_EQ(v->DonneNombre(), 1);
    EXPECT_EQ(Numeros(s), std::vector<int>{27});
    m = Messages(s);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 55);
    EXPECT_EQ(m[0].categorie, 433);
    EXPECT_NE(m[0].texte.find(" doit être au singulier dans une tournure impersonnelle."_mr), std::string::npos);

    Analyse("Il manque des enfants.");
    SArbre* manque = Verbe("manque");
    SArbre* enfants = Groupe("des", "enfants");
    ASSERT_TRUE(manque != nullptr && enfants != nullptr);
    VerifieAccordSujetImpersonnel(enfants, manque);
    EXPECT_TRUE(Numeros(manque).empty());
    EXPECT_EQ(Numeros(enfants), std::vector<int>{27});
}

// A plural subject and a plural verb read as an impersonal construction
// drop the analysis on a partial analysis (weight 0).
TEST_F(AccordSujetReel, APluralImpersonalReadingIsDropped)
{
    Analyse("Ils mangent.");
    SArbre* v = Verbe("mangent");
    SArbre* s = Feuille("ils", 113);
    ASSERT_TRUE(v != nullptr && s != nullptr);
    v->MetsMarques(0x10);
    Applique(v, s, false);
    EXPECT_EQ(v->DonnePoids(), 0);
    EXPECT_TRUE(Numeros(v).empty());
}

// A coordinated subject before a singular verb, the verb's node spanning
// its subject: on a partial analysis the query 487 is raised where the
// coordination opens a clause after a comma, never at the start of the
// sentence; on a complete analysis (the pass flag set) never.
TEST_F(AccordSujetReel, ACoordinatedSubjectAtTheStartGetsNoQuery)
{
    struct Cas {
        const char* phrase;
        bool passe;
        bool requete;
    };
    for (const Cas& k : {Cas{"Chat et souris mange.", false, false}, Cas{"Hier, chat et souris mange.", false, true},
                         Cas{"Hier, chat et souris mange.", true, false}}) {
        SCOPED_TRACE(std::string(k.phrase) + (k.passe ? " (pass flag)" : ""));
        Analyse(k.phrase);
        SArbre* v = Verbe("mange");
        SArbre* chat = Feuille("chat", 45);
        SArbre* et = Feuille("et", 157);
        SArbre* souris = Feuille("souris", 45);
        ASSERT_TRUE(v != nullptr && chat != nullptr && et != nullptr && souris != nullptr);
        Coordonnant* s = noeuds_essai::Coordination(tas, chat, et, souris);
        CandidatArbre* candidat = DonneCandidatCourant();
        candidat->Reinitialise();
        candidat->categorie = v->DonneCategorie();
        SArbre* vs = new (&tas) SArbre(v, s, 270, 0, false, false, false, false, &tas);
        candidat->Reinitialise();
        vs->MetsPoids(128);
        const typCadreNoeud racine{nullptr, vs, 0, 0};
        const typCadreNoeud lien{&racine, s, 270, 0};
        VerifieAccordSujet(&lien, vs, s, k.passe ? 1 : 0);
        const std::vector<int> numeros = Numeros(vs);
        const bool requete = std::find(numeros.begin(), numeros.end(), 487) != numeros.end();
        EXPECT_EQ(requete, k.requete) << Liste_(Messages(vs));
    }
}

// A plural third-person subject before a plural verb of the first person:
// with the quiet switch the pair is left as it is; without it the verb
// takes the third person and carries the disagreement. Before a plural
// verb of the first person in the future the report is of type 42, which
// raises 43 (of type 57), and before a singular one too; both verbs end
// plural, third person.
TEST_F(AccordSujetReel, AThirdPersonSubjectAndAVerbOfAnotherPerson)
{
    for (bool discret : {true, false}) {
        SCOPED_TRACE(discret ? "quiet" : "not quiet");
        Analyse("Les chats mangeons.");
        SArbre* v = Verbe("mangeons");
        SArbre* s = Groupe("les", "chats");
        ASSERT_TRUE(v != nullptr && s != nullptr);
        Avec(v, s, 270, 1);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, s, 270, 0};
        bool manque = false;
        int16_t p = 0;
        AccordeVerbeSujetTroisiemePersonne(s, v, v, manque, &lien, p, discret);
        EXPECT_FALSE(manque);
        if (discret) {
            EXPECT_TRUE(Numeros(v).empty()) << Liste_(Messages(v));
            EXPECT_EQ(v->DonnePersonnes(), 1);
        } else {
            EXPECT_FALSE(Numeros(v).empty());
            EXPECT_EQ(v->DonnePersonnes(), 4);
        }
    }
    const struct {
        const char* phrase;
        const char* verbe;
        int numero;
    } futurs[] = {
        {"Les chats mangerons.", "mangerons", 43},
        {"Les chats mangerai.", "mangerai", 43},
    };
    for (const auto& c : futurs) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* v = Verbe(c.verbe);
        SArbre* s = Groupe("les", "chats");
        ASSERT_TRUE(v != nullptr && s != nullptr);
        Avec(v, s, 270, 1);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, s, 270, 0};
        bool manque = false;
        int16_t p = 0;
        AccordeVerbeSujetTroisiemePersonne(s, v, v, manque, &lien, p, false);
        EXPECT_EQ(Numeros(v), std::vector<int>{c.numero}) << Liste_(Messages(v));
        const auto m = Messages(v);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].type, 57);
        EXPECT_EQ(v->DonnePersonnes(), 4);
        EXPECT_EQ(v->DonneNombre(), 2);
    }
}

// «vous» before a singular verb in the conditional present: the report is
// of type 42 (43 raised), and the verb is put in the second person plural
// of the indicative future (the conditional becomes a future).
TEST_F(AccordSujetReel, VousWithAConditionalThatShouldBeAFuture)
{
    Analyse("Vous mangerait demain.");
    Mot* m = Lecture("mangerait", 151);
    SArbre* s = Feuille("vous", 113);
    ASSERT_TRUE(m != nullptr && s != nullptr);
    SArbre* v = new (&tas) SArbre(m, &tas);
    ASSERT_EQ(v->DonneModes(), 4);
    ASSERT_EQ(v->DonneTemps(), 1);
    Avec(v, s, 270, 1);
    const typCadreNoeud racine{nullptr, v, 0, 0};
    const typCadreNoeud lien{&racine, s, 270, 0};
    bool manque = false;
    AccordeVerbeSujetDeuxiemePersonne(s, &lien, s, v, manque);
    EXPECT_FALSE(manque);
    EXPECT_EQ(Numeros(v), std::vector<int>{43}) << Liste_(Messages(v));
    EXPECT_EQ(v->DonnePersonnes(), 2);
    EXPECT_EQ(v->DonneNombre(), 2);
    EXPECT_EQ(v->DonneModes(), 1);
    EXPECT_EQ(v->DonneTemps(), 4);
}

// The penalty counter stops at its largest value.
TEST(PenaliteLienSujet, SaturatesInsteadOfWrapping)
{
    int16_t p = 0;
    AjoutePenalite(p, 20);
    EXPECT_EQ(p, 20);
    p = INT16_MAX - 5;
    AjoutePenalite(p, 50);
    EXPECT_EQ(p, INT16_MAX);
    AjoutePenalite(p, 10);
    EXPECT_EQ(p, INT16_MAX);
}

}  // namespace

namespace {

// On a partial analysis «nous» right before a third-person verb is its
// object: the link is left alone; on a complete one the verb is put in the
// first person plural.
TEST_F(AccordSujetReel, NousBeforeAThirdPersonVerbOnAPartialAnalysis)
{
    for (bool passe : {false, true}) {
        SCOPED_TRACE(passe);
        Analyse("Les besoins nous guideront.");
        SArbre* v = Verbe("guideront");
        SArbre* s = Feuille("nous", 113);
        ASSERT_TRUE(v != nullptr && s != nullptr);
        Applique(v, s, passe);
        EXPECT_EQ(v->DonnePersonnes(), passe ? 1 : 4);
    }
}

// A presentative («soient …») presents what follows it: a subject placed
// before the verb is not taken for its element, whatever the child's entry
// says (here a right-hand entry, as a partial analysis may give).
TEST_F(AccordSujetReel, APresentativePresentsWhatFollows)
{
    Analyse("Soient les droites.");
    SArbre* v = Feuille("soient", 151, "être"_mr);
    SArbre* apres = Groupe("les", "droites");
    ASSERT_TRUE(v != nullptr && apres != nullptr);
    Avec(v, apres, 270, 2);
    v->MetsPoids(128);
    const typCadreNoeud racine{nullptr, v, 0, 0};
    const typCadreNoeud lien{&racine, apres, 270, 0};
    VerifieAccordSujet(&lien, v, apres, 1);
    EXPECT_EQ(Numeros(v), std::vector<int>{37});

    Analyse("Il faut que les enfants soient sages.");
    SArbre* soient = Feuille("soient", 151, "être"_mr);
    SArbre* avant = Groupe("les", "enfants");
    ASSERT_TRUE(soient != nullptr && avant != nullptr);
    Avec(soient, avant, 270, 2);
    const typCadreNoeud r{nullptr, soient, 0, 0};
    const typCadreNoeud l{&r, avant, 270, 0};
    VerifieAccordSujet(&l, soient, avant, 1);
    EXPECT_TRUE(Numeros(soient).empty());
}

// A question's «que» read as the subject of the verb right after it: the
// noun group inverted after the verb (its object link) gives the verb its
// number, on a complete analysis; an agreeing verb, or a group the question
// mark does not close, is left as it is.
TEST_F(AccordSujetReel, InterrogativeQueLeavesTheAgreementToTheInvertedGroup)
{
    const struct {
        const char* phrase;
        const char* verbe;
        const char* determinant;
        const char* nom;
        uint8_t nombre;  // the verb's agreed number after the rule
        bool signale;
        const char* que = "que";
    } cas[] = {
        {"Que dit tes amis ?", "dit", "tes", "amis", 2, true},
        {"Que contient les dossiers ?", "contient", "les", "dossiers", 2, true},
        {"Qu’attend les utilisateurs ?"_mr, "attend", "les", "utilisateurs", 2, true, "qu'"},
        {"Que disent tes amis ?", "disent", "tes", "amis", 2, false},
        {"Que dit la documentation ?", "dit", "la", "documentation", 1, false},
        // The group goes on past the question's object: not the subject
        // this reading trusts.
        {"Que dit les amis de Paul ?", "dit", "les", "amis", 1, false},
        // «importer» in a question may stay singular.
        {"Qu’importe les détails ?"_mr, "importe", "les", "détails"_mr, 1, false, "qu'"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* v = Verbe(c.verbe);
        SArbre* que = Feuille(c.que, 114);
        SArbre* groupe = Groupe(c.determinant, c.nom);
        ASSERT_TRUE(v != nullptr && que != nullptr && groupe != nullptr);
        Avec(v, groupe, 74, 2);
        Applique(v, que, true);
        EXPECT_EQ(v->DonneNombre(), c.nombre);
        EXPECT_EQ(Messages(v).empty(), !c.signale) << Liste_(Messages(v));
    }
}

// On a partial analysis a subject after its verb is left alone, except in
// a question that «où» opens, where the group from the verb to the question
// mark can be nothing else: its number is given to the verb.
TEST_F(AccordSujetReel, AQuestionOpenedByOuTrustsItsInvertedSubject)
{
    const struct {
        const char* phrase;
        const char* verbe;
        bool ou;  // «où» opens the question
        uint8_t nombre;
        bool signale;
    } cas[] = {
        {"Où va les enfants ?"_mr, "va", true, 2, true},
        {"Où vont les enfants ?"_mr, "vont", true, 2, false},
        // Without «où» the inverted group stays unchecked.
        {"Demain va les enfants ?", "va", false, 1, false},
        // A group the question mark does not close.
        {"Où va les enfants de Paul ?"_mr, "va", true, 1, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* v = Verbe(c.verbe);
        SArbre* s = Groupe("les", "enfants");
        ASSERT_TRUE(v != nullptr && s != nullptr);
        if (c.ou) {
            SArbre* ou = Feuille("où"_mr, 143);
            ASSERT_NE(ou, nullptr);
            Avec(v, ou, 57, 1);
        }
        Avec(v, s, 270, 2);
        v->MetsPoids(128);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, s, 270, 0};
        VerifieAccordSujet(&lien, v, s, 0);
        EXPECT_EQ(v->DonneNombre(), c.nombre);
        EXPECT_EQ(Messages(v).empty(), !c.signale) << Liste_(Messages(v));
    }
}

}  // namespace
