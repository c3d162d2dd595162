// The rules of the rule base given their head and dependant categories from
// what their conditions read (ReglesBinaires.regles, the reason above each
// row): the engine started as the check program starts it analyses
// sentences of our own that need such a rule; the chart holds the node it
// builds (its function, the categories of its nodes), and, on a sentence
// where the condition refuses, no such node.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "app/verifie/TexteSource.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "tests/app/shell/baseregles/VerifieTexteEssai.h"

namespace {

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

// A node as text (the forms in the engine's encoding): its head word's
// form, "/" and its category, then its
// children in order in brackets, each with "/" and its category when it is
// a leaf, ":" and its function: "noir/51" for a leaf,
// "chat/511[Le/53:110 noir/51:137]".
std::string Texte(SArbre* n, int profondeur = 0)
{
    if (n == nullptr) return "?";
    const Mot* mot = n->DonneNoyau();
    const char* forme = mot != nullptr ? mot->DonneForme() : nullptr;
    std::string texte = std::string(forme != nullptr ? forme : "?") + "/" + std::to_string(n->DonneCategorie());
    if (n->DonneNbFils() == 0 || profondeur > 64) return texte;
    texte += "[";
    const typFils* entrees = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i) {
        if (i > 0) texte += " ";
        texte += Texte(entrees[i].monFils, profondeur + 1) + ":" + std::to_string(entrees[i].maFonction);
    }
    return texte + "]";
}

class ReglesCategorisees : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Analyseur::MetsBudgetTravail(kBudgetTravailVerifie);
        demarre = DemarreMoteur(verifie_texte_essai::DonneesCompilees(), true);
        ASSERT_TRUE(demarre) << verifie_texte_essai::LexiqueCompileLa().message();
    }
    void SetUp() override { ASSERT_TRUE(demarre); }

    inline static bool demarre = false;

    // Every node of the chart once the sentence is analysed, then the
    // complete analyses, as text; and whether the analysis is complete.
    std::vector<std::string> Noeuds(const std::string& phrase, bool* complete = nullptr)
    {
        std::vector<std::string> noeuds;
        TexteSource source;
        EXPECT_EQ(source.LisOctets(phrase), TexteSource::Resultat::Ok) << phrase;
        const std::string texte = source.Texte();
        CellulePhrase cellule(texte.c_str(), 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule.DecoupeEnJetons(&marques);
        Analyseur analyseur;
        EXPECT_TRUE(analyseur.Initialise());
        ControleurMuet controleur;
        EXPECT_EQ(analyseur.CorrigePhrase(&controleur, &cellule, IterListe(nullptr)), kAnalyseFinie) << phrase;
        for (int j = 0; j < cellule.monNbJetons && j < Analyseur::kNbPositions; ++j) {
            Liste* debuts = analyseur.DonneDebuts(j);
            for (Cellule* c = debuts != nullptr ? debuts->Debut : nullptr; c != nullptr; c = c->suivant)
                noeuds.push_back(Texte(static_cast<SArbre*>(c->donnee)));
        }
        Liste* completes = analyseur.DonneAnalysesCompletes();
        for (Cellule* c = completes != nullptr ? completes->Debut : nullptr; c != nullptr; c = c->suivant)
            noeuds.push_back(Texte(static_cast<SArbre*>(c->donnee)));
        if (complete != nullptr) *complete = completes != nullptr && completes->Debut != nullptr;
        analyseur.TerminePhrase();
        return noeuds;
    }

    // The answer of a test of a node of the chart once the sentence is
    // analysed: the first node whose text is `noeud` (false when none is).
    bool TestSurNoeud(const std::string& phrase, const std::string& noeud, bool (*test)(SArbre*))
    {
        TexteSource source;
        EXPECT_EQ(source.LisOctets(phrase), TexteSource::Resultat::Ok) << phrase;
        const std::string texte = source.Texte();
        CellulePhrase cellule(texte.c_str(), 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule.DecoupeEnJetons(&marques);
        Analyseur analyseur;
        EXPECT_TRUE(analyseur.Initialise());
        ControleurMuet controleur;
        EXPECT_EQ(analyseur.CorrigePhrase(&controleur, &cellule, IterListe(nullptr)), kAnalyseFinie) << phrase;
        bool trouve = false;
        bool reponse = false;
        for (int j = 0; !trouve && j < cellule.monNbJetons && j < Analyseur::kNbPositions; ++j) {
            Liste* debuts = analyseur.DonneDebuts(j);
            for (Cellule* c = debuts != nullptr ? debuts->Debut : nullptr; !trouve && c != nullptr; c = c->suivant) {
                SArbre* n = static_cast<SArbre*>(c->donnee);
                if (Texte(n) != noeud) continue;
                trouve = true;
                reponse = test(n);
            }
        }
        analyseur.TerminePhrase();
        EXPECT_TRUE(trouve) << phrase << " : " << noeud;
        return reponse;
    }

    struct Cas {
        const char* phrase;
        const char* noeud;  // a node of the chart, or a part of one
        bool present;
    };

    void Verifie(const std::vector<Cas>& cas)
    {
        for (const Cas& k : cas) {
            const std::vector<std::string> noeuds = Noeuds(k.phrase);
            const bool trouve = std::any_of(noeuds.begin(), noeuds.end(),
                                            [&](const std::string& n) { return n.find(k.noeud) != std::string::npos; });
            std::string liste;
            for (const std::string& n : noeuds) liste += "  " + n + "\n";
            EXPECT_EQ(trouve, k.present) << k.phrase << " : " << k.noeud << "\n" << liste;
        }
    }
};

}  // namespace

// A statement after a colon (211): the head is the statement the colon
// ends (its function-125 child), the other the statement that follows
// (both of class 651). Two statements with no colon between them are no
// such sequel: the condition refuses.
TEST_F(ReglesCategorisees, AStatementAfterAColonIsItsSequel)
{
    Verifie({
        {"Il a dit : les chats dorment.", ":/185:125 dorment/321[chats/511[les/53:110]:270 ./180:219]:211]", true},
        {"Il pleut. Les chats dorment.", ":211]", false},
    });
}

// Sentences of everyday prose: a complete analysis, with the links named.
// Still partial (docs/seams.md): «Il habite près de la mer.» (the adverb
// after its verb, 57: its row takes «ici» of «Paul, viens ici !» as the
// complement of a verb whose subject is then «Paul»), «Il travaille pour une
// petite entreprise.»
// (the adjective «petite», also read as a noun, is not taken before its
// noun), «Demain matin, nous irons au marché.» (the noun «matin» after the
// adverb) and «Une voiture rouge, garée devant l’école, gênait les bus.»
// (the detached participle).
TEST_F(ReglesCategorisees, EverydaySentencesGetCompleteAnalysesWithTheirLinks)
{
    const struct {
        const char* phrase;
        const char* lien;
    } cas[] = {
        {"Elle a écrit une lettre à sa grand-mère.", "lettre/511[une/53:110]:74"},
        {"Nous partons avec nos enfants dans le Jura.", "enfants/437[avec/4:223 nos/53:110"},
        {"Le livre est sur la table de la cuisine.", "table/437[sur/4:223 la/53:110"},
        {"Je pense à mes vacances.", "mes/53:110]:77"},
    };
    for (const auto& k : cas) {
        bool complete = false;
        const std::vector<std::string> noeuds = Noeuds(k.phrase, &complete);
        EXPECT_TRUE(complete) << k.phrase;
        EXPECT_TRUE(std::any_of(noeuds.begin(), noeuds.end(),
                                [&](const std::string& n) { return n.find(k.lien) != std::string::npos; }))
            << k.phrase << " : " << k.lien;
    }
}

// The introducers (223): a preposition before an adjective or a participle
// makes the group the verb's complements read («en minuscules»), before a
// present participle the gerund («en mangeant», whose head must be a
// present participle: «en mange» is no gerund; and whose introducer must be
// «en»: «via indique» is no gerund). A past participle also read as a noun
// is the noun after its preposition («entre traits»).
TEST_F(ReglesCategorisees, APrepositionIntroducesAnAdjectiveOrAGerund)
{
    Verifie({
        {"Il écrit en minuscules.", "minuscules/351[en/4:223]", true},
        {"Il lit en mangeant.", "mangeant/353[en/4:223]", true},
        {"Il lit en mange.", "mange/353[en/4:223]", false},
        {"Il lit en mange.", "mange/34[en/4:223]", false},
        {"La préposition via indique un passage.", "indique/353[via/4:223]", false},
        {"On place ces mots entre traits obliques.", "traits/351[entre/4:223]", false},
    });
}

// The verb's adverbial complements (57): «à» and a noun group before the
// verb is a function-57 child of it (240), unless the group follows another
// verb («indiquent au programme la marche»: «la marche» read as a verb) or
// stands before a relative «qui» («Au mois qui suit»). «De» and an
// infinitive after the verb (243) and an adverb before the verb («Demain il
// part») have their rows kept out (docs/seams.md): no such link is made.
TEST_F(ReglesCategorisees, AnAdverbialComplementJoinsItsVerb)
{
    Verifie({
        {"Au marché il achète du pain.", "390[Au/5:224]:57 il/113:270", true},
        {"Ces options indiquent au programme la marche à suivre.", "programme/390[au/5:224]:57", false},
        {"Au mois qui suit celui où l'on signe.", "mois/390[Au/5:224]:57", false},
        {"Il a commencé de travailler.", "travailler/424[de/6:227]:57", false},
        {"Demain il part.", "Demain/35:57", false},
    });
}

// A gerund after its verb (row 193: the group 280, «en» and a present
// participle) is the verb's adverbial complement (57), after a subject and
// its verb as after an auxiliary and its participle. Only the gerund after
// the verb: one that opens the sentence before a comma (row 287, kept out:
// docs/seams.md) is not joined to the verb after it.
TEST_F(ReglesCategorisees, AGerundAfterItsVerbIsItsAdverbialComplement)
{
    Verifie({
        {"Il part en courant.", "part/321[Il/113:270 courant/280[en/4:223]:57 ./180:219]", true},
        {"Il est parti en courant.", "courant/280[en/4:223]:57", true},
        {"Il répond en souriant.", "souriant/280[en/4:223]:57", true},
        {"En courant, il part.", "courant/280[En/4:223]:57", false},
    });
}

// A group set apart by a comma before a verb read in the imperative is the
// person addressed, not the verb's subject: no statement takes «Paul» as the
// subject of the third person «vient» the agreement check would propose
// («Paul, viens !»); before a verb of the third person the group stays a
// subject. A plural «Ils» before a singular verb is no impersonal «il»: the
// group after the verb is no real subject (272) that would excuse the
// disagreement («Ils a été faits de bois.»).
TEST_F(ReglesCategorisees, AGroupSetApartBeforeAnImperativeIsNotItsSubject)
{
    Verifie({
        {"Paul, viens !", "vient/321[Paul/374[,/184:296]:270", false},
        {"Paul, vient.", "vient/321[Paul/374[,/184:296]:270", true},
        {"Ils a été faits de bois.", "bois/405[de/6:227]:272", false},
    });
}

// The refusals of the adverb after its verb (row 188, kept out: docs/seams.md)
// read the adverb alone: a lone adverb («lentement», «demain») is left to the
// condition; one before an adjective («vraiment content»), before a noun
// («quelque outils») or repeated («souvent souvent», the two joined) is not
// the verb's. An infinitive with a pronoun right after the verb that opens
// the sentence («Devez vous partir») takes no adverb; after a subject and its
// verb («Il veut vous voir») it may. Before its verb (rows 184, 266, 290,
// 291, kept out: docs/seams.md), an adverb right before a determiner
// («Toutes les marques») or that also reads as a subordinating conjunction
// («Si vous partez») is not the verb's; «Demain il part.» is left to the
// conditions.
TEST_F(ReglesCategorisees, AnAdverbThatBelongsToItsNeighboursIsNotTheVerbs)
{
    const struct {
        const char* phrase;
        const char* noeud;
        bool (*test)(SArbre*);
        bool attendu;
    } cas[] = {
        {"Il mange lentement.", "lentement/35", &AdverbeHorsDuVerbe, false},
        {"Il part demain.", "demain/35", &AdverbeHorsDuVerbe, false},
        {"Il est vraiment content.", "vraiment/35", &AdverbeHorsDuVerbe, true},
        {"Il existe quelque outils utiles.", "quelque/35", &AdverbeHorsDuVerbe, true},
        {"Il lit souvent souvent.", "souvent/35[souvent/261:131]", &AdverbeHorsDuVerbe, true},
        {"Devez vous partir demain.", "partir/151[vous/108:165]", &InfinitifApresVerbeEnTete, true},
        {"Il veut vous voir demain.", "voir/151[vous/108:165]", &InfinitifApresVerbeEnTete, false},
        {"Toutes les marques sont vendues.", "Toutes/35", &AdverbeAnteposeDevantDeterminant, true},
        {"Si le fichier existe, il est lu.", "Si/35", &AdverbeAnteposeDevantDeterminant, true},
        {"Si vous partez, il part.", "Si/35", &AdverbeAnteposeDevantDeterminant, true},
        {"Demain il part.", "Demain/35", &AdverbeAnteposeDevantDeterminant, false},
        {"Ensuite il part.", "Ensuite/35", &AdverbeAnteposeDevantDeterminant, false},
    };
    for (const auto& k : cas)
        EXPECT_EQ(TestSurNoeud(k.phrase, k.noeud, k.test), k.attendu) << k.phrase << " : " << k.noeud;
}

// «À» and an infinitive that completes a noun (87, row 1715: a noun of
// category 45 and the group 420) or an adjective (84, row 1141): «une
// machine à laver», «du travail à faire», «facile à lire». After a verb
// alone the infinitive is the verb's complement, no noun's: «Il commence à
// écrire.»
TEST_F(ReglesCategorisees, AnInfinitiveWithACompletesANounOrAnAdjective)
{
    Verifie({
        {"Il a acheté une machine à laver.", "machine/45[laver/420[", true},
        {"Il a acheté une machine à laver.", ":224]:87]", true},
        {"Il a du travail à faire.", "travail/45[faire/420[", true},
        {"Ce texte est facile à lire.", "facile/51[lire/420[", true},
        {"Ce texte est facile à lire.", ":224]:84]", true},
        {"Il commence à écrire.", ":224]:87]", false},
        {"Il commence à écrire.", ":224]:84]", false},
        {"Il commence à écrire.", ":224]:77", true},
    });
}

// A noun group after its verb as the verb's measure (64, row 220): only
// where the verb's cooccurrences expect no direct object and the group's
// noun is one of a quantity or of a unit or span of time («dure une
// heure», «a marché une journée»). A verb that takes an object keeps the
// group as its object («renomme le dialogue», «travaille une heure» read
// by «travailler»'s object), and an ordinary noun after an impersonal verb
// stays its real subject («Il existe une carte.»).
// (Node texts keep to unaccented forms: they are in the engine's encoding.)
TEST_F(ReglesCategorisees, ANounGroupIsAMeasureOnlyOfTimeOrQuantityAfterAVerbWithoutObject)
{
    Verifie({
        {"Le concert dure une heure.", "dure/321[concert/511[Le/53:110]:270 heure/511[une/53:110]:64 ./180:219]", true},
        {"Nous avons marché une journée.", "[une/53:110]:64", true},
        {"Il a dormi une nuit.", "nuit/511[une/53:110]:64", true},
        {"Il renomme le dialogue.", "dialogue/511[le/53:110]:74", true},
        {"Il renomme le dialogue.", ":64", false},
        {"Il existe une carte.", "carte/511[une/53:110]:272", true},
        {"Il existe une carte.", ":64", false},
    });
}

// The noun of a verbal locution (13): a bare singular noun right after
// «avoir», «faire», «prendre», «tenir» or «mettre» («ont tendance à», «a
// besoin de», «prend fin»), which the agreement of «qui» then reads («C’est
// toi qui a raison.»: the locution's verb agrees with «toi»). A word also
// read as a verb or a participle keeps that reading («Faire aller»: the
// infinitive; «avons marché»: the participle), and so does one also read as
// a determiner («ont leur»).
TEST_F(ReglesCategorisees, ABareNounAfterASupportVerbIsTheNounOfItsLocution)
{
    Verifie({
        {"Ils ont tendance à partir.", "ont/321[Ils/113:270 tendance/45:13 partir/420[", true},
        {"Elle a besoin de repos.", "besoin/45:13", true},
        {"La réunion prend fin.", "fin/45:13 ./180:219]", true},
        {"C’est toi qui a raison.", "raison/45:13", true},
        {"Nous avons marché une journée.", ":13", false},
        {"Il faut faire aller le curseur au début.", "aller/45:13", false},
        {"Ils ont leur propre démon.", "leur/45:13", false},
    });
}
