// The anaphora pass on fixture trees: what the walk callback leaves alone,
// the clause given to an attribute pronoun, the vocative that a
// second-person pronoun takes its gender from, the first rule dispatch run
// again only when a pronoun changed, the stop of the analysis, the
// bounded pairs of the scored search; and the entry on the walk's frames
// against the resolution on the whole path.

#include "engine/predicates/anaphore/PasseAnaphore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/anaphore/CheminDeCadre.h"
#include "engine/words/ArretAnalyse.h"
#include "tests/engine/predicates/anaphore/AntecedentsEssai.h"

namespace {

// A reading whose gender and number settle as they are imposed.
class MotAccordable : public MotMasques {
public:
    uint16_t ImposeGenre(uint16_t g) override { return genre = g; }
    uint16_t ImposeNombre(uint16_t n) override { return nombre = n; }
};

class PasseAnaphore : public AntecedentsEssai {
protected:
    // A verb of the second person at token 2 with the pronoun "tu" (gender
    // unknown) as its subject at token 1, and, with `vocatif`, a feminine
    // proper noun at token 0 in apostrophe.
    SArbre* Phrase(bool vocatif)
    {
        verbe = N({.categorie = 151, .debut = 2, .nombre = 1, .personnes = 2, .forme = "dors"});
        tu = N<MotAccordable>({.categorie = 108, .debut = 1, .genre = 3, .nombre = 1, .personnes = 2, .forme = "tu"});
        SArbre* racine = Reel(verbe, tu, 270);
        if (vocatif) {
            marie = N({.categorie = 68, .debut = 0, .genre = 2, .nombre = 1, .personnes = 4, .forme = "Marie"});
            racine = Reel(racine, marie, 35);
        }
        racine->MetsPoids(60);
        return racine;
    }
    // The link of the pronoun under the root.
    const MaillonParcours* LienDuPronom(SArbre* racine, SArbre* pronom, uint16_t fonction)
    {
        return Lien(pronom, fonction, Lien(racine));
    }

    // `nombre` masculine singular nouns at tokens 0 on, each kept as a
    // candidate that can be coordinated (flag 28), of function 74.
    void GardeNomsCoordonnables(int nombre)
    {
        for (int i = 0; i < nombre; ++i) {
            SArbre* nom = N({.categorie = 45, .debut = i, .genre = 1, .nombre = 1, .personnes = 4});
            Antecedent* a = Garde({.drapeaux = uint64_t{1} << 28,
                                   .noMot = 100 + static_cast<uint32_t>(i),
                                   .debut = i,
                                   .fin = i + 1,
                                   .fonction = 74},
                                  5);
            a->arbre = nom;
            a->position = static_cast<uint32_t>(i);
        }
    }

    SArbre* verbe = nullptr;
    SArbre* tu = nullptr;
    SArbre* marie = nullptr;
};

int gDispatches = 0;

}  // namespace

// A pronoun in function attribute gets the analyser's clause, with no
// search; one that already carries an antecedent keeps it.
TEST_F(PasseAnaphore, AttributPronomPrendLaProposition)
{
    SArbre* v = N({.categorie = 151, .debut = 0});
    SArbre* le = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4, .forme = "le"});
    SArbre* racine = Reel(v, le, 45);
    Lien(racine);
    EnregistrementAntecedents contexte;
    TraiteNoeudAnaphorique(racine, &liens.front(), true, &contexte);
    TraiteNoeudAnaphorique(le, LienDuPronom(racine, le, 45), true, &contexte);
    Anaphore* a = le->DonneNoyau()->DonneAnaphore();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->antecedent, analyseur.DonneAntecedentProposition());
    EXPECT_FALSE(contexte.change);

    Anaphore* deja = C({.texte = "autre"});
    SArbre* lui = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4});
    lui->DonneNoyau()->AttacheAnaphore(deja);
    SArbre* racine2 = Reel(N({.categorie = 151, .debut = 0}), lui, 45);
    TraiteNoeudAnaphorique(lui, LienDuPronom(racine2, lui, 45), true, &contexte);
    EXPECT_EQ(lui->DonneNoyau()->DonneAnaphore(), deja);
}

// Left alone: a node without parent, a verbal node, a reading of the
// lexical stage's variants, a word outside the pronoun classes.
TEST_F(PasseAnaphore, NoeudsLaissesDeCote)
{
    struct Cas {
        const char* quoi;
        tetes_essai::Tete tete;
        bool racine;
    };
    for (const Cas& c :
         {Cas{"root", {.categorie = 148, .debut = 1, .genre = 1, .nombre = 1}, true},
          Cas{"variant reading", {.categorie = 148, .debut = 1, .genre = 1, .nombre = 1, .sorte = 3}, false},
          Cas{"a noun", {.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}, false}}) {
        SArbre* n = N(c.tete);
        SArbre* racine = c.racine ? n : Reel(N({.categorie = 151, .debut = 0}), n, 45);
        const MaillonParcours* lien = c.racine ? Lien(n) : LienDuPronom(racine, n, 45);
        EnregistrementAntecedents contexte;
        TraiteNoeudAnaphorique(n, lien, true, &contexte);
        EXPECT_EQ(n->DonneNoyau()->DonneAnaphore(), nullptr) << c.quoi;
        EXPECT_FALSE(contexte.change) << c.quoi;
    }
}

// The stop of the analysis leaves every pronoun as it is.
TEST_F(PasseAnaphore, ArretDeLAnalyse)
{
    SArbre* le = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4});
    SArbre* racine = Reel(N({.categorie = 151, .debut = 0}), le, 45);
    const MaillonParcours* lienRacine = Lien(racine);
    gArretAnalyse.store(true);
    TraiteNoeudAnaphorique(racine, lienRacine, true, nullptr);
    TraiteNoeudAnaphorique(le, Lien(le, 45, lienRacine), true, nullptr);
    gArretAnalyse.store(false);
    EXPECT_EQ(le->DonneNoyau()->DonneAnaphore(), nullptr);
}

// A second-person pronoun takes its gender from the vocative of its clause;
// without one nothing happens. The first rule dispatch runs again only
// when the pronoun changed.
TEST_F(PasseAnaphore, VocatifEtSecondeDispatch)
{
    static PassesPhrase passes;
    passes = PassesPhrase{};
    passes.recenseAntecedent = RecenseAntecedentCadre;
    passes.resoutAntecedents = ResoutAntecedentsCadre;
    passes.reglesDeFonctions1 = [](SArbre*, const uint8_t*, bool) { ++gDispatches; };
    InstallePassesPhrase(&passes);
    for (bool vocatif : {true, false}) {
        gDispatches = 0;
        SArbre* racine = Phrase(vocatif);
        std::unique_ptr<Liste> liste;
        EnregistrementAntecedents contexte;
        AppliqueReglesPhrase(racine, true, &liste, &contexte);
        VideAntecedents(liste.get());
        EXPECT_EQ(tu->DonneGenre(), vocatif ? 2 : 3) << vocatif;
        EXPECT_EQ(contexte.change, vocatif);
        EXPECT_EQ(gDispatches, vocatif ? 2 : 1);
        Anaphore* a = tu->DonneNoyau()->DonneAnaphore();
        EXPECT_EQ(a != nullptr, vocatif);
        if (a != nullptr) {
            EXPECT_EQ(a->antecedent->DonneNoMot(), marie->DonneNoyau()->DonneIdentifiant());
        }
    }
    InstallePassesPhrase(nullptr);
}

// The scored search makes at most kMaxCandidatsCoordonnes pairs, whatever
// the number of candidates that can be coordinated.
TEST_F(PasseAnaphore, PairesCoordonneesBornees)
{
    SArbre* ils = N({.categorie = 113, .debut = 60, .genre = 1, .nombre = 2, .personnes = 4, .forme = "ils"});
    SArbre* racine = Reel(N({.categorie = 151, .debut = 61}), ils, 270);
    GardeNomsCoordonnables(40);
    ChercheAntecedent(LienDuPronom(racine, ils, 270), false, nullptr, true, false);
    // The 40 candidates of the sentence and the pairs made of them.
    const int faits = analyseur.DonneAnaphores()->Grandeur;
    EXPECT_GE(faits, 40);
    EXPECT_LE(faits, 40 + kMaxCandidatsCoordonnes);
    EXPECT_EQ(ils->DonneNombre(), 2);
    RecordProperty("candidats_faits", faits);
}

// The same 40 candidates, coordinable for a plural pronoun, make no pair
// for a singular one: only the sentence's candidates are made, and the
// pronoun keeps its number.
TEST_F(PasseAnaphore, UnPronomSingulierNeFaitAucunePaire)
{
    for (uint8_t nombre : {uint8_t{1}, uint8_t{2}}) {
        SArbre* pronom =
            N({.categorie = 113, .debut = 60, .genre = 1, .nombre = nombre, .personnes = 4, .forme = "il"});
        SArbre* racine = Reel(N({.categorie = 151, .debut = 61}), pronom, 270);
        GardeNomsCoordonnables(40);
        ChercheAntecedent(LienDuPronom(racine, pronom, 270), false, nullptr, true, false);
        const int faits = analyseur.DonneAnaphores()->Grandeur;
        if (nombre == 1)
            EXPECT_EQ(faits, 40);
        else
            EXPECT_GT(faits, 40);
        EXPECT_EQ(pronom->DonneNombre(), nombre);
        phrase.Vide();
        gardes.clear();
        VideAnaphores(analyseur.DonneAnaphores());
    }
}

// "le" object of a verb taking a clause (known lexeme 189, trait 2090),
// with no nominal candidate: the clause antecedent, masculine singular.
TEST_F(PasseAnaphore, LeObjetDUnVerbeDeParole)
{
    SArbre* dire = N({.categorie = 151, .lexie = 189, .traits = {T(2090)}, .debut = 2, .forme = "dit"});
    SArbre* le =
        N<MotAccordable>({.categorie = 148, .debut = 1, .genre = 3, .nombre = 1, .personnes = 4, .forme = "le"});
    SArbre* racine = Reel(dire, le, 74);
    const MaillonParcours* lienRacine = Lien(racine);
    EnregistrementAntecedents contexte;
    TraiteNoeudAnaphorique(racine, lienRacine, true, &contexte);
    TraiteNoeudAnaphorique(le, Lien(le, 74, lienRacine), true, &contexte);
    Anaphore* a = le->DonneNoyau()->DonneAnaphore();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->antecedent, analyseur.DonneAntecedentProposition());
    EXPECT_EQ(le->DonneGenre(), 1);
    EXPECT_EQ(le->DonneNombre(), 1);
    EXPECT_TRUE(contexte.change);
}

// The scored search: a chosen candidate that agrees with the pronoun is
// applied without the veto checks: its attribute bit 59, which vetoes a
// candidate in conflict, changes nothing.
TEST_F(PasseAnaphore, SansConflitAppliqueSansVeto)
{
    for (uint64_t drapeaux : {uint64_t{0}, uint64_t{1} << 59}) {
        SArbre* nom = N<MotAccordable>({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4});
        SArbre* il =
            N<MotAccordable>({.categorie = 113, .debut = 5, .genre = 1, .nombre = 1, .personnes = 4, .forme = "il"});
        SArbre* racine = Reel(N({.categorie = 151, .debut = 6, .nombre = 1, .personnes = 4}), il, 270);
        Antecedent* a = Garde({.drapeaux = drapeaux, .noMot = 40, .debut = 1, .fin = 2, .fonction = 270}, 30);
        a->arbre = nom;
        a->position = 1;
        EXPECT_TRUE(ChercheAntecedent(LienDuPronom(racine, il, 270), false, nullptr, true, true)) << drapeaux;
        Anaphore* attache = il->DonneNoyau()->DonneAnaphore();
        ASSERT_NE(attache, nullptr);
        EXPECT_EQ(attache->antecedent, a);
        phrase.Vide();
        gardes.clear();
        VideAnaphores(analyseur.DonneAnaphores());
    }
}

namespace {

// A pronoun (or another node) under the root of a two-level tree, as the
// walk of the pass hands them: the root's frame, then the node's.
struct ArbreDeCas {
    SArbre* racine;
    SArbre* noeud;
    uint16_t fonction;
};

// What the pass left on the node: its candidate (the description itself
// when it is the analyser's or the sentence's, else the word number, text
// and span of a description made for it), the candidate's score and
// distance, the node's gender and number, the change flag and the
// candidates made.
struct IssueDuCas {
    const Antecedent* antecedent;
    bool avecCandidat;
    uint32_t noMot;
    std::string texte;
    int32_t debut;
    int32_t score;
    int32_t distance;
    uint16_t genre;
    uint16_t nombre;
    bool change;
    int faites;
    bool operator==(const IssueDuCas&) const = default;
};

}  // namespace

// The entry of the walk copies the frame's path only for the nodes that
// the first steps keep: on each hand-made case (the root, nodes left alone
// for each reason, the clause of an attribute or of a speech verb's object,
// a vocative, a subject with a candidate of the sentence, a pronoun that has
// one already, the stop of the analysis) it leaves what the resolution on
// the whole path leaves.
TEST_F(PasseAnaphore, LaResolutionSurLesCadresEgaleCelleDuCheminEntier)
{
    struct Cas {
        const char* quoi;
        std::function<ArbreDeCas()> construis;
        bool arret = false;
    };
    Antecedent* garde = nullptr;
    const std::vector<Cas> cas = {
        {"a noun",
         [&] {
             SArbre* n = N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1});
             return ArbreDeCas{Reel(N({.categorie = 151, .debut = 0}), n, 45), n, 45};
         }},
        {"variant reading",
         [&] {
             SArbre* n = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1, .sorte = 3});
             return ArbreDeCas{Reel(N({.categorie = 151, .debut = 0}), n, 45), n, 45};
         }},
        {"function 258",
         [&] {
             SArbre* n = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4});
             return ArbreDeCas{Reel(N({.categorie = 151, .debut = 0}), n, 258), n, 258};
         }},
        {"attribute pronoun",
         [&] {
             SArbre* n = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4, .forme = "le"});
             return ArbreDeCas{Reel(N({.categorie = 151, .debut = 0}), n, 45), n, 45};
         }},
        {"object of a speech verb",
         [&] {
             SArbre* dire = N({.categorie = 151, .lexie = 189, .traits = {T(2090)}, .debut = 2, .forme = "dit"});
             SArbre* le = N<MotAccordable>(
                 {.categorie = 148, .debut = 1, .genre = 3, .nombre = 1, .personnes = 4, .forme = "le"});
             return ArbreDeCas{Reel(dire, le, 74), le, 74};
         }},
        {"vocative",
         [&] {
             SArbre* racine = Phrase(true);
             return ArbreDeCas{racine, tu, 270};
         }},
        {"no vocative",
         [&] {
             SArbre* racine = Phrase(false);
             return ArbreDeCas{racine, tu, 270};
         }},
        {"subject with a candidate",
         [&] {
             SArbre* nom = N<MotAccordable>({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4});
             SArbre* il = N<MotAccordable>(
                 {.categorie = 113, .debut = 5, .genre = 1, .nombre = 1, .personnes = 4, .forme = "il"});
             if (garde == nullptr) {
                 garde = Garde({.noMot = 40, .debut = 1, .fin = 2, .fonction = 270}, 30);
                 garde->position = 1;
             }
             garde->arbre = nom;
             return ArbreDeCas{Reel(N({.categorie = 151, .debut = 6, .nombre = 1, .personnes = 4}), il, 270), il, 270};
         }},
        {"pronoun with a candidate already",
         [&] {
             SArbre* lui = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4});
             lui->DonneNoyau()->AttacheAnaphore(C({.texte = "autre"}));
             return ArbreDeCas{Reel(N({.categorie = 151, .debut = 0}), lui, 45), lui, 45};
         }},
        {"stopped analysis",
         [&] {
             SArbre* le = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4});
             return ArbreDeCas{Reel(N({.categorie = 151, .debut = 0}), le, 45), le, 45};
         },
         true},
    };
    std::map<std::string, IssueDuCas> obtenues;
    for (const Cas& c : cas) {
        IssueDuCas issues[2];
        for (int cadres = 0; cadres < 2; ++cadres) {
            const int avant = analyseur.DonneAnaphores()->Grandeur;
            const ArbreDeCas a = c.construis();
            const typCadreNoeud racine{nullptr, a.racine, 0, 0};
            const typCadreNoeud noeud{&racine, a.noeud, a.fonction, 0};
            EnregistrementAntecedents contexte;
            gArretAnalyse.store(c.arret);
            for (const typCadreNoeud* cadre : {&racine, &noeud}) {
                if (cadres == 1) {
                    ResoutAntecedentsCadre(cadre->monNoeud, cadre, true, &contexte);
                } else {
                    const CheminDeCadre chemin(cadre);
                    TraiteNoeudAnaphorique(cadre->monNoeud, chemin.DonneMaillon(), true, &contexte);
                }
            }
            gArretAnalyse.store(false);
            const Anaphore* x = a.noeud->DonneNoyau()->DonneAnaphore();
            const Antecedent* d = x != nullptr ? x->antecedent : nullptr;
            const bool connu = d == analyseur.DonneAntecedentProposition() || d == garde;
            issues[cadres] = IssueDuCas{connu ? d : nullptr,
                                        x != nullptr,
                                        d != nullptr ? d->DonneNoMot() : 0,
                                        d != nullptr && d->DonneTexte() != nullptr ? d->DonneTexte() : "",
                                        d != nullptr ? d->debut : -1,
                                        x != nullptr ? x->score : -1,
                                        x != nullptr ? x->distance : -1,
                                        a.noeud->DonneGenre(),
                                        a.noeud->DonneNombre(),
                                        contexte.change,
                                        analyseur.DonneAnaphores()->Grandeur - avant};
        }
        EXPECT_TRUE(issues[0] == issues[1]) << c.quoi;
        obtenues[c.quoi] = issues[1];
    }
    // The cases resolve as the other tests say: nothing for the nodes left
    // alone and the stopped analysis, the clause for the attribute and the
    // speech verb, the vocative's gender, the sentence's candidate for the
    // subject, the candidate a pronoun had already.
    for (const char* laisse : {"a noun", "variant reading", "function 258", "stopped analysis", "no vocative"}) {
        EXPECT_FALSE(obtenues[laisse].avecCandidat) << laisse;
        EXPECT_FALSE(obtenues[laisse].change) << laisse;
    }
    EXPECT_EQ(obtenues["attribute pronoun"].antecedent, analyseur.DonneAntecedentProposition());
    EXPECT_EQ(obtenues["object of a speech verb"].antecedent, analyseur.DonneAntecedentProposition());
    EXPECT_TRUE(obtenues["object of a speech verb"].change);
    EXPECT_TRUE(obtenues["vocative"].avecCandidat);
    EXPECT_EQ(obtenues["vocative"].noMot, marie->DonneNoyau()->DonneIdentifiant());
    EXPECT_EQ(obtenues["vocative"].genre, 2);
    EXPECT_TRUE(obtenues["vocative"].change);
    EXPECT_EQ(obtenues["subject with a candidate"].antecedent, garde);
    EXPECT_TRUE(obtenues["pronoun with a candidate already"].avecCandidat);
    EXPECT_EQ(obtenues["pronoun with a candidate already"].texte, "autre");
    EXPECT_EQ(obtenues["pronoun with a candidate already"].faites, 0);
}

// The scored search's lists take their cells from the thread's arena and
// give them back: on the 40 coordinable candidates, for a plural pronoun
// (its pairs too) and a singular one, and on one candidate that agrees, the
// search answers, attaches, and leaves every candidate made (description,
// score, marks) as with the cells from the heap; the arena holds no more
// after a search than before it.
TEST_F(PasseAnaphore, LesCellulesEnTasDonnentLaMemeRecherche)
{
    struct Etat {
        bool reponse;
        std::string candidats;
        std::string attache;
        uint16_t nombre;
        bool operator==(const Etat&) const = default;
    };
    const auto recherche = [&](int cas) {
        SArbre* pronom = nullptr;
        SArbre* racine = nullptr;
        if (cas < 2) {
            pronom = N<MotAccordable>({.categorie = 113,
                                       .debut = 60,
                                       .genre = 1,
                                       .nombre = static_cast<uint16_t>(cas + 1),
                                       .personnes = 4,
                                       .forme = "ils"});
            racine = Reel(N({.categorie = 151, .debut = 61}), pronom, 270);
            GardeNomsCoordonnables(40);
        } else {
            SArbre* nom = N<MotAccordable>({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4});
            pronom = N<MotAccordable>(
                {.categorie = 113, .debut = 5, .genre = 1, .nombre = 1, .personnes = 4, .forme = "il"});
            racine = Reel(N({.categorie = 151, .debut = 6, .nombre = 1, .personnes = 4}), pronom, 270);
            Antecedent* a = Garde({.noMot = 40, .debut = 1, .fin = 2, .fonction = 270}, 30);
            a->arbre = nom;
            a->position = 1;
        }
        const uint64_t avant = DonneOccupationCellulesEnTas();
        Etat e;
        e.reponse = ChercheAntecedent(LienDuPronom(racine, pronom, 270), false, nullptr, true, true);
        EXPECT_EQ(DonneOccupationCellulesEnTas(), avant) << cas;
        for (const Cellule* c = analyseur.DonneAnaphores()->Debut; c != nullptr; c = c->suivant) {
            const auto* x = static_cast<const Anaphore*>(c->donnee);
            e.candidats += std::to_string(x->antecedent != nullptr ? x->antecedent->DonneNoMot() : 0) + " " +
                           std::to_string(x->score) + " " + std::to_string(x->rejetee) + std::to_string(x->exclue) +
                           std::to_string(x->marques) + std::to_string(x->sortePronom) + "\n";
        }
        const Anaphore* attache = pronom->DonneNoyau()->DonneAnaphore();
        e.attache = attache != nullptr && attache->antecedent != nullptr
                        ? std::to_string(attache->antecedent->DonneNoMot()) + " " + std::to_string(attache->score)
                        : "-";
        e.nombre = pronom->DonneNombre();
        phrase.Vide();
        gardes.clear();
        VideAnaphores(analyseur.DonneAnaphores());
        return e;
    };
    for (int cas = 0; cas < 3; ++cas) {
        MetsCellulesEnTas(false);
        const Etat tas = recherche(cas);
        MetsCellulesEnTas(true);
        const Etat arene = recherche(cas);
        EXPECT_TRUE(tas == arene) << cas << "\n" << tas.candidats << "--\n" << arene.candidats;
        EXPECT_FALSE(arene.candidats.empty()) << cas;
        if (cas == 1) {
            EXPECT_GT(std::count(arene.candidats.begin(), arene.candidats.end(), '\n'), 40);
        }
        if (cas == 2) {
            EXPECT_TRUE(arene.reponse);
            EXPECT_EQ(arene.attache.rfind("40 ", 0), 0u) << arene.attache;
        }
    }
}
