// A node's questions about the other readings of the sentence, asked of a
// lexical analyser on a small lexicon of our own (a program of its own: the
// process builds its lexicon tables and fixed readings once, from the first
// analyser).
#include "engine/parse/SArbre.h"

#include <gtest/gtest.h>

#include "engine/parse/RequetesNoeud.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/PredicatsLexicaux.h"
#include "settings/_Reglages.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

bool MemeCategorie(Mot* candidat, Mot* reference, void*)
{
    return candidat->DonneCategorie() == reference->DonneCategorie();
}

bool DeCategorie(Mot* candidat, Mot*, void* categorie)
{
    return candidat->DonneCategorie() == *static_cast<uint16_t*>(categorie);
}

TEST_F(PhraseLecturesEssai, AutreLectureDeMemeEtendueAvecUneValeurOuUnAutreMot)
{
    Mot* chat = Lecture(2, 3);
    Lecture(2, 3, true);
    Lecture(2, 4);
    Mot* avant = Lecture(0, 1, true);
    SArbre* n = Noeud(chat);

    // With a value: a verb reading over the same span.
    uint16_t categorie = 151;
    EXPECT_TRUE(n->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    // The only other noun reading ends further.
    categorie = 45;
    EXPECT_FALSE(n->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    categorie = 68;
    EXPECT_FALSE(n->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    EXPECT_FALSE(n->AAutreLectureAvecMemeEtendue(nullptr, &categorie));

    // With another node's head word as the reference.
    EXPECT_TRUE(n->AAutreLectureAvecMotMemeEtendue(MemeCategorie, Noeud(avant)));
    EXPECT_FALSE(n->AAutreLectureAvecMotMemeEtendue(MemeCategorie, Noeud(Lecture(4, 5))));
    EXPECT_FALSE(n->AAutreLectureAvecMotMemeEtendue(MemeCategorie, nullptr));
    EXPECT_FALSE(n->AAutreLectureAvecMotMemeEtendue(nullptr, Noeud(avant)));

    // A reading that no analyser filed finds nothing.
    Mot* seul = new (&tas) Mot();
    seul->MetsCategorie(45);
    seul->MetsDebut(2);
    seul->MetsFin(3);
    categorie = 151;
    EXPECT_FALSE(Noeud(seul)->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    EXPECT_FALSE(Noeud(seul)->AAutreLectureAvecMotMemeEtendue(MemeCategorie, Noeud(avant)));
}

TEST_F(PhraseLecturesEssai, JetonsAvecLecturesAvantLeNoeud)
{
    Mot* premier = Lecture(0, 1);
    Lecture(2, 3);
    Lecture(2, 4, true);
    Mot* quatrieme = Lecture(3, 4);
    Mot* dernier = Lecture(4, 5);
    EXPECT_EQ(Noeud(premier)->CompteJetonsAvant(), 0);
    // Token 1 has no reading.
    EXPECT_EQ(Noeud(quatrieme)->CompteJetonsAvant(), 2);
    EXPECT_EQ(Noeud(dernier)->CompteJetonsAvant(), 3);
    // The node's start counts, not its head word's.
    SArbre* groupe = new (&tas) SArbre(Noeud(dernier), Noeud(quatrieme), 110, 0, false, false, false, false, &tas);
    EXPECT_EQ(groupe->DonneDebut(), 3);
    EXPECT_EQ(groupe->CompteJetonsAvant(), 2);
    // Without an analyser: 0.
    Mot* seul = new (&tas) Mot();
    seul->MetsDebut(4);
    seul->MetsFin(5);
    EXPECT_EQ(Noeud(seul)->CompteJetonsAvant(), 0);
}

// A reading of kind 1 to 5 at weight 63 is never a boundary, unless it is
// known lexeme 254 or 221; known lexeme 300 counts from weight 64.
TEST_F(FrontieresEssai, LecturesDeSorte1A5)
{
    EXPECT_TRUE(MotEstFrontiereStricte(Lu(184, 1, 2, ",")));
    MotLexieEssai* faible = Lu(184, 2, 3, ",", {}, 3, 63);
    EXPECT_FALSE(MotEstFrontiereStricte(faible));
    EXPECT_FALSE(MotEstFrontiereLarge(faible));
    for (uint16_t lexie : {254, 221}) {
        MotLexieEssai* m = Lu(184, 3, 4, ",", {}, 3, 63);
        m->lexie = lexie;
        EXPECT_TRUE(MotEstFrontiereStricte(m)) << lexie;
    }
    MotLexieEssai* l300 = Lu(184, 3, 4, ",", {}, 5, 63);
    l300->lexie = 300;
    EXPECT_FALSE(MotEstFrontiereStricte(l300));
    l300->MetsPoids(64);
    EXPECT_TRUE(MotEstFrontiereStricte(l300));
}

// An adverb with trait 1053 fails the strict test; after a comma it passes
// the relaxed one, not without.
TEST_F(FrontieresEssai, AdverbeApresUneVirgule)
{
    Lu(45, 0, 1, "chat");
    Lu(184, 1, 2, ",");
    MotLexieEssai* apresVirgule = Lu(35, 2, 3, "ensuite", {T(1053)});
    MotLexieEssai* sansVirgule = Lu(35, 3, 4, "ensuite", {T(1053)});
    EXPECT_FALSE(MotEstFrontiereStricte(apresVirgule));
    EXPECT_TRUE(MotEstFrontiereLarge(apresVirgule));
    EXPECT_FALSE(MotEstFrontiereLarge(sansVirgule));
}

// A run of segment openers from the first token: an opening parenthesis, a
// number read as category 89 and a dash; a number of category 71 away from
// token 0 breaks it, and every word after.
TEST_F(FrontieresEssai, AmorceInitiale)
{
    Lu(179, 0, 1, "(");
    Lu(89, 1, 2, "12");
    MotLexieEssai* tiret = Lu(188, 2, 3, "-");
    EXPECT_TRUE(MotEstDansAmorceInitiale(tiret));
    EXPECT_TRUE(tiret->ACalculFait(4));
    // The word after the run starts a sentence.
    MotLexieEssai* apres = Lu(45, 3, 4, "chat");
    EXPECT_TRUE(apres->SuitDebutOuMarque());
    EXPECT_FALSE(MotEstDansAmorceInitiale(apres));
}

TEST_F(FrontieresEssai, AmorceRompueParUnNombre71)
{
    Lu(179, 0, 1, "(");
    Lu(71, 1, 2, "12");
    MotLexieEssai* tiret = Lu(188, 2, 3, "-");
    EXPECT_FALSE(MotEstDansAmorceInitiale(tiret));
    EXPECT_FALSE(MotEstDansAmorceInitiale(Lu(188, 3, 4, "-")));
    // A closing parenthesis is no opener and never a boundary.
    MotLexieEssai* fermante = Lu(179, 4, 5, ")");
    EXPECT_FALSE(MotEstAmorceDeSegment(fermante));
    EXPECT_FALSE(MotEstFrontiereLarge(fermante));
    EXPECT_TRUE(MotFermeSegment(fermante));
}

// A node followed by a closing quote that a point follows is at the end of
// the sentence; a closing quote followed by a word closes nothing.
TEST_F(FrontieresEssai, GuillemetFermantPuisPoint)
{
    MotLexieEssai* chat = Lu(45, 1, 2, "chat");
    MotLexieEssai* guillemet = Lu(176, 2, 3, "\xC8");
    Lu(180, 3, 4, ".");
    Lu(45, 4, 5, "chat");
    EXPECT_TRUE(MotFermeSegment(guillemet));
    EXPECT_TRUE(Noeud(chat)->EstEnFinDePhrase());
    EXPECT_TRUE(chat->EstEnFinDePhrase());
    // An opening quote never closes.
    EXPECT_FALSE(MotFermeSegment(Lu(176, 2, 3, "\xC7")));
}

TEST_F(FrontieresEssai, GuillemetFermantPuisUnMot)
{
    MotLexieEssai* chat = Lu(45, 1, 2, "chat");
    MotLexieEssai* guillemet = Lu(176, 2, 3, "\xC8");
    Lu(45, 3, 4, "chat");
    EXPECT_FALSE(MotFermeSegment(guillemet));
    EXPECT_FALSE(Noeud(chat)->EstEnFinDePhrase());
}

// The end of a node reads the kept answer of MotFermeSegment in place: for
// readings of every kind after the node (closing, not closing, a quote
// whose answer is that of the token after it, a reading set aside), before
// and after their answers are kept, the answer and the readings read are
// those of the search with MotFermeSegment asked in full.
TEST_F(FrontieresEssai, FinDeNoeudCommeLaRechercheAvecLeTestEntier)
{
    struct Lecture {
        uint16_t categorie;
        int debut;
        const char* forme;
        bool ecartee;
    };
    const struct {
        std::vector<Lecture> apres;
        bool fin;
    } cas[] = {
        {{{45, 2, "chat", false}}, false},
        {{{180, 2, ".", false}}, true},
        {{{45, 2, "chat", false}, {180, 2, ".", false}}, true},
        {{{180, 2, ".", true}, {45, 2, "chat", false}}, false},
        {{{185, 2, ":", false}}, true},
        {{{176, 2, "\xC8", false}, {180, 3, ".", false}}, true},
        {{{176, 2, "\xC8", false}, {45, 3, "chat", false}}, false},
        {{{176, 2, "\xC7", false}, {180, 3, ".", false}}, false},
        {{{45, 2, "chat", false}, {45, 2, "chat", false}, {176, 2, "\xC8", false}, {185, 3, ":", false}}, true},
        {{{176, 2, "\xC8", true}, {180, 3, ".", false}, {184, 2, ",", false}}, false},
    };
    int n = 0;
    for (const auto& c : cas) {
        // A new sentence of five tokens for each case.
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        MotLexieEssai* chat = Lu(45, 1, 2, "chat");
        std::vector<Mot*> lues;
        for (const Lecture& l : c.apres) {
            MotLexieEssai* m = Lu(l.categorie, l.debut, l.debut + 1, l.forme);
            if (l.ecartee) m->MetsEtatElimination(1);
            lues.push_back(m);
        }
        SArbre* noeud = Noeud(chat);
        auto oublie = [&] {
            for (Mot* m : lues) m->MetsCalculFait(1, false);
        };
        // The answers not yet kept, then kept.
        for (int garde = 0; garde < 2; ++garde) {
            if (garde == 0) oublie();
            const uint64_t avant = Analex::DonneLecturesLues();
            const bool fin = noeud->EstEnFinDePhrase();
            const uint64_t lu = Analex::DonneLecturesLues() - avant;
            if (garde == 0) oublie();
            const uint64_t avantEntier = Analex::DonneLecturesLues();
            const bool finEntier = ChercheLectureSuivante(chat, &Rappel<&MotFermeSegment>, false) != nullptr;
            const uint64_t luEntier = Analex::DonneLecturesLues() - avantEntier;
            EXPECT_EQ(fin, c.fin) << n << " " << garde;
            EXPECT_EQ(fin, finEntier) << n << " " << garde;
            EXPECT_EQ(lu, luEntier) << n << " " << garde;
        }
        ++n;
    }
}

// The start of a node asks its first word's test (Mot::SuitDebutOuMarque)
// with the kept answer of MotPrecedeUnDebutDePhrase read in place: for
// readings of every kind before the node (a colon, a point, a dash, an
// opening or a closing parenthesis, a word, a reading set aside), before
// and after their answers are kept, and with another test installed, the
// answer and the readings read are those of the word's own test.
TEST_F(FrontieresEssai, DebutDeNoeudCommeLeTestDuMot)
{
    struct Lecture {
        uint16_t categorie;
        int debut;
        const char* forme;
        bool ecartee;
    };
    const struct {
        std::vector<Lecture> avant;
        bool debut;
    } cas[] = {
        {{}, false},
        {{{45, 1, "chat", false}}, false},
        {{{185, 1, ":", false}}, true},
        {{{180, 1, ".", false}}, true},
        {{{45, 1, "chat", false}, {185, 1, ":", false}}, true},
        {{{185, 1, ":", true}, {45, 1, "chat", false}}, false},
        {{{188, 1, "-", false}}, true},
        {{{179, 1, "(", false}}, true},
        {{{179, 1, ")", false}}, false},
        // A point before a closing parenthesis starts nothing.
        {{{45, 0, "chat", false}, {180, 1, ".", false}, {179, 2, ")", false}}, false},
        {{{45, 0, "chat", false}, {45, 1, "chat", false}}, false},
    };
    // Another test of the sentence start's marks: a reading of category 45.
    PredicatsLexicaux autres = DonnePredicatsLexicaux();
    autres.marqueDebut = [](const Mot* m) { return m->DonneCategorie() == 45; };
    int n = 0;
    for (const auto& c : cas) {
        for (int installe = 0; installe < 2; ++installe) {
            ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
            if (installe == 1) InstallePredicatsLexicaux(&autres);
            std::vector<Mot*> lues;
            for (const Lecture& l : c.avant) {
                MotLexieEssai* m = Lu(l.categorie, l.debut, l.debut + 1, l.forme);
                if (l.ecartee) m->MetsEtatElimination(1);
                lues.push_back(m);
            }
            MotLexieEssai* chat = Lu(45, 2, 3, "chat");
            SArbre* noeud = Noeud(chat);
            auto oublie = [&] {
                for (Mot* m : lues) m->MetsCalculFait(2, false);
            };
            for (int garde = 0; garde < 2; ++garde) {
                if (garde == 0) oublie();
                const uint64_t avant = Analex::DonneLecturesLues();
                const bool debut = noeud->EstEnDebutDePhrase();
                const uint64_t lu = Analex::DonneLecturesLues() - avant;
                if (garde == 0) oublie();
                const uint64_t avantMot = Analex::DonneLecturesLues();
                const bool debutMot = chat->SuitDebutOuMarque();
                const uint64_t luMot = Analex::DonneLecturesLues() - avantMot;
                if (installe == 0) {
                    EXPECT_EQ(debut, c.debut) << n << " " << garde;
                }
                EXPECT_EQ(debut, debutMot) << n << " " << installe << " " << garde;
                EXPECT_EQ(lu, luMot) << n << " " << installe << " " << garde;
            }
            if (installe == 1) InstallePredicatsLexicauxGrammaire();
        }
        ++n;
    }
}

// EstEnDebutOuPrecedeDeFrontiere as it was: the node's sentence start, then
// the boundary test of the readings ending where its first node starts.
bool EstEnDebutOuPrecedeDeFrontiereAncien(SArbre* noeud, bool large)
{
    if (noeud == nullptr) return false;
    if (noeud->EstEnDebutDePhrase()) return true;
    SArbre* premier = noeud->DonnePremierNoeud();
    if (premier == nullptr || premier->DonneNoyau() == nullptr) return false;
    const auto test = large ? &Rappel<&MotEstFrontiereLarge> : &Rappel<&MotEstFrontiereStricte>;
    return ChercheLecturePrecedente(premier->DonneNoyau(), test, false) != nullptr;
}

// The start-or-boundary test of a node keeps its first node for both of
// its searches: for readings of every kind before the node (a colon, a
// point, a comma, a dash, parentheses, a conjunction, a word, a reading set
// aside), a node of one word or with a left child, at the sentence's start
// or not, the wide or the strict boundary, the kept answers of the words
// cleared or kept, the answer and the readings read are the old test's.
TEST_F(FrontieresEssai, DebutOuFrontiereCommeAvant)
{
    struct Lecture {
        uint16_t categorie;
        int debut;
        const char* forme;
        bool ecartee;
    };
    const std::vector<Lecture> cas[] = {
        {},
        {{185, 1, ":", false}},
        {{180, 1, ".", false}},
        {{184, 1, ",", false}},
        {{188, 1, "-", false}},
        {{179, 1, "(", false}},
        {{179, 1, ")", false}},
        {{157, 1, "et", false}},
        {{45, 1, "chat", false}},
        {{45, 1, "chat", false}, {184, 1, ",", false}},
        {{184, 1, ",", true}, {45, 1, "chat", false}},
        {{45, 0, "chat", false}, {184, 1, ",", false}, {157, 1, "et", false}},
        {{45, 0, "chat", false}, {180, 1, ".", false}, {179, 2, ")", false}},
    };
    int n = 0;
    int oui = 0;
    int non = 0;
    uint64_t lus = 0;
    for (const auto& c : cas) {
        for (int forme = 0; forme < 3; ++forme) {
            ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
            std::vector<Mot*> lues;
            for (const Lecture& l : c) {
                MotLexieEssai* m = Lu(l.categorie, l.debut, l.debut + 1, l.forme);
                if (l.ecartee) m->MetsEtatElimination(1);
                lues.push_back(m);
            }
            // A word at token 2 (at token 0 for the third form), alone or
            // with a left child at token 2 before its head at token 3.
            SArbre* noeud = nullptr;
            if (forme == 0) {
                lues.push_back(Lu(45, 2, 3, "chat"));
                noeud = Noeud(lues.back());
            } else if (forme == 1) {
                MotLexieEssai* le = Lu(53, 2, 3, "le");
                MotLexieEssai* chat = Lu(45, 3, 4, "chat");
                lues.push_back(le);
                lues.push_back(chat);
                noeud = new (&tas) SArbre(Noeud(chat), Noeud(le), 110, 1, false, false, false, false, &tas);
            } else {
                lues.push_back(Lu(45, 0, 1, "chat"));
                noeud = Noeud(lues.back());
            }
            auto oublie = [&] {
                for (Mot* m : lues)
                    for (uint8_t bit : {1, 2, 4, 8}) m->MetsCalculFait(bit, false);
            };
            for (bool large : {false, true}) {
                for (int garde = 0; garde < 2; ++garde) {
                    if (garde == 0) oublie();
                    const uint64_t avant = Analex::DonneLecturesLues();
                    const bool obtenu = EstEnDebutOuPrecedeDeFrontiere(noeud, large);
                    const uint64_t lu = Analex::DonneLecturesLues() - avant;
                    if (garde == 0) oublie();
                    const uint64_t avantAncien = Analex::DonneLecturesLues();
                    const bool ancien = EstEnDebutOuPrecedeDeFrontiereAncien(noeud, large);
                    const uint64_t luAncien = Analex::DonneLecturesLues() - avantAncien;
                    EXPECT_EQ(obtenu, ancien) << n << " " << forme << " " << large << " " << garde;
                    EXPECT_EQ(lu, luAncien) << n << " " << forme << " " << large << " " << garde;
                    (obtenu ? oui : non) += 1;
                    lus += lu;
                }
            }
        }
        ++n;
    }
    // Both answers are met, and readings are read.
    EXPECT_GT(oui, 0);
    EXPECT_GT(non, 0);
    EXPECT_GT(lus, 0u);
    EXPECT_FALSE(EstEnDebutOuPrecedeDeFrontiere(nullptr, true));
}

// Mot::SuitDebutOuMarque as it was: the analyser cast twice, once to test it
// and once by the search of the readings ending where the word starts.
bool SuitDebutOuMarqueAncien(const Mot* mot)
{
    if (mot->DonneDebut() == 0) return true;
    if (dynamic_cast<Analex*>(mot->DonneAnalex()) == nullptr) return false;
    return mot->ChercheMotPrecedent([](Mot* c, void*) { return Teste(DonnePredicatsLexicaux().marqueDebut, c); },
                                    nullptr) != nullptr;
}

// The word's sentence-start test casts its analyser once: for readings of
// every kind before the word (a colon, a point, a dash, parentheses, a word,
// a reading set aside), their answers kept or not, the installed test or
// another one, and a word at the start or without an analyser, the answer
// and the readings read are the old test's.
TEST_F(FrontieresEssai, SuitDebutOuMarqueCommeAvant)
{
    struct Lecture {
        uint16_t categorie;
        int debut;
        const char* forme;
        bool ecartee;
    };
    const std::vector<Lecture> cas[] = {
        {},
        {{45, 1, "chat", false}},
        {{185, 1, ":", false}},
        {{180, 1, ".", false}},
        {{45, 1, "chat", false}, {185, 1, ":", false}},
        {{185, 1, ":", true}, {45, 1, "chat", false}},
        {{188, 1, "-", false}},
        {{179, 1, "(", false}},
        {{179, 1, ")", false}},
        {{45, 0, "chat", false}, {180, 1, ".", false}, {179, 2, ")", false}},
        {{45, 0, "chat", false}, {45, 1, "chat", false}, {184, 1, ",", false}},
    };
    PredicatsLexicaux autres = DonnePredicatsLexicaux();
    autres.marqueDebut = [](const Mot* m) { return m->DonneCategorie() == 45; };
    int n = 0;
    for (const auto& avant : cas) {
        for (int installe = 0; installe < 3; ++installe) {
            ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
            if (installe == 1) InstallePredicatsLexicaux(&autres);
            if (installe == 2) InstallePredicatsLexicaux(nullptr);
            std::vector<Mot*> lues;
            for (const Lecture& l : avant) {
                MotLexieEssai* m = Lu(l.categorie, l.debut, l.debut + 1, l.forme);
                if (l.ecartee) m->MetsEtatElimination(1);
                lues.push_back(m);
            }
            Mot* mots[] = {Lu(45, 2, 3, "chat"), Lu(45, 0, 1, "chat"), Lu(45, 3, 4, "chat")};
            Mot* seul = new (&tas) Mot();
            seul->MetsDebut(2);
            seul->MetsFin(3);
            for (Mot* mot : {mots[0], mots[1], mots[2], seul})
                for (int garde = 0; garde < 2; ++garde) {
                    if (garde == 0)
                        for (Mot* m : lues) m->MetsCalculFait(1 | 2 | 4 | 8, false);
                    const uint64_t avantAncien = Analex::DonneLecturesLues();
                    const bool ancien = SuitDebutOuMarqueAncien(mot);
                    const uint64_t luAncien = Analex::DonneLecturesLues() - avantAncien;
                    if (garde == 0)
                        for (Mot* m : lues) m->MetsCalculFait(1 | 2 | 4 | 8, false);
                    const uint64_t avantNouveau = Analex::DonneLecturesLues();
                    const bool nouveau = mot->SuitDebutOuMarque();
                    const uint64_t luNouveau = Analex::DonneLecturesLues() - avantNouveau;
                    EXPECT_EQ(nouveau, ancien) << n << " " << installe << " " << garde;
                    EXPECT_EQ(luNouveau, luAncien) << n << " " << installe << " " << garde;
                }
            InstallePredicatsLexicauxGrammaire();
        }
        ++n;
    }
}

// MotEstFrontiere as it was: the word's own sentence-start test, and the
// analyser of the token attribute cast anew.
bool LecturePrecedenteEstVirguleAncienne(const Mot* mot)
{
    return ChercheLecturePrecedente(mot, &Rappel<&MotEstVirgule>, false) != nullptr;
}

bool AdverbeFrontiereAncien(const Mot* mot)
{
    if (MotATrait1053Ou1010(mot) &&
        ChercheAutreLectureSelon(mot, &Rappel<&MotEstConjonctionDeSubordination174>, false) == nullptr &&
        ChercheAutreLectureSelon(mot, &Rappel<&MotEstLexie618>, false) == nullptr)
        return LecturePrecedenteEstVirguleAncienne(mot) || mot->EstLexie(402);
    if (mot->ATrait(1007) && ChercheLecturePrecedente(mot, &Rappel<&MotEstConjonctionDeCoordination166>, false))
        return true;
    return mot->ATrait(1008) && ChercheLecturePrecedente(mot, &Rappel<&MotEstConjonctionDeCoordination167>, false);
}

bool JetonInitialAMarque3Ancien(const Mot* mot)
{
    const Analex* a = mot != nullptr ? dynamic_cast<const Analex*>(mot->DonneAnalex()) : nullptr;
    if (a == nullptr) return false;
    const JetonAnalex* jetons = a->DonneInfoLangue().mesJetons;
    const int32_t jeton = mot->DonneDebut();
    return jetons != nullptr && jeton >= 0 && jeton < a->DonneNbJetons() && (jetons[jeton] & 0x8u) != 0;
}

bool MotEstFrontiereAncien(const Mot* mot, bool relache)
{
    if (mot == nullptr) return false;
    if (mot->ANiveau1A5() && !mot->EstLexie(254) && !mot->EstLexie(221) &&
        !((mot->EstLexie(300) || mot->EstLexie(293)) && mot->DonnePoids() >= 64))
        return false;
    const uint16_t c = mot->DonneCategorie();
    if (EstCategorieAmorceDeSegment(c)) {
        if (MotEstParentheseCrochetOuAccolade(mot) && !MotEstOuvrant(mot)) return false;
        if (relache || !MotEstConjonctionDeCoordination(mot)) return true;
        return mot->SuitDebutOuMarque() || LecturePrecedenteEstVirguleAncienne(mot);
    }
    if (mot->SuitDebutOuMarque() &&
        (c == 48 || c == 49 || c == 85 || c == 188 || (c == 71 && mot->DonneNombreJetons() > 1)))
        return true;
    if (mot->EstLexie(878)) return true;
    if (!relache) return false;
    if (mot->AProprieteLexicale(uint64_t{1} << 35)) return true;
    if ((mot->EstCategorie(35) || mot->EstCategorie(36)) && AdverbeFrontiereAncien(mot)) return true;
    return JetonInitialAMarque3Ancien(mot);
}

// The boundary test asks the sentence start with the kept answers of the
// readings before the word read in place: for words of every kind it tests
// (conjunctions, punctuation, parentheses, numbers, adverbs of the boundary
// traits, words of level 1 to 5, a plain noun), after readings of every kind
// (none, a colon, a comma, a point, a word, a conjunction, a reading set
// aside), their answers kept or not, the installed test or another one,
// strict and wide, the answer and the readings read are the old test's.
TEST_F(FrontieresEssai, FrontiereCommeAvant)
{
    struct Lecture {
        uint16_t categorie;
        int debut;
        const char* forme;
        bool ecartee;
    };
    const std::vector<Lecture> avants[] = {
        {},
        {{185, 1, ":", false}},
        {{184, 1, ",", false}},
        {{180, 1, ".", false}},
        {{45, 1, "chat", false}},
        {{45, 1, "chat", false}, {184, 1, ",", false}},
        {{185, 1, ":", true}},
        {{166, 1, "ou", false}, {167, 1, "mais", false}},
        {{179, 0, "(", false}, {188, 1, "-", false}},
    };
    struct Teste {
        uint16_t categorie;
        const char* forme;
        uint16_t lexie;
        uint8_t niveau;
        uint8_t poids;
        std::vector<TraitLexie> traits;
        int fin;
    };
    const Teste testes[] = {
        {45, "chat", 0, 0, 128, {}, 3},
        {157, "et", 0, 0, 128, {}, 3},
        {167, "mais", 0, 0, 128, {}, 3},
        {184, ",", 0, 0, 128, {}, 3},
        {179, "(", 0, 0, 128, {}, 3},
        {179, ")", 0, 0, 128, {}, 3},
        {48, "deux", 0, 0, 128, {}, 3},
        {85, "trois", 0, 0, 128, {}, 3},
        {71, "mille", 0, 0, 128, {}, 4},
        {71, "mille", 0, 0, 128, {}, 3},
        {45, "puis", 878, 0, 128, {}, 3},
        {35, "alors", 0, 0, 128, {TraitLexie{0, 1053}}, 3},
        {35, "alors", 402, 0, 128, {TraitLexie{0, 1010}}, 3},
        {36, "donc", 0, 0, 128, {TraitLexie{0, 1007}}, 3},
        {35, "sinon", 0, 0, 128, {TraitLexie{0, 1008}}, 3},
        {126, "que", 300, 2, 80, {}, 3},
        {126, "que", 300, 2, 40, {}, 3},
        {167, "mais", 221, 3, 10, {}, 3},
        {45, "chat", 0, 4, 128, {}, 3},
    };
    PredicatsLexicaux autres = DonnePredicatsLexicaux();
    autres.marqueDebut = [](const Mot* m) { return m->DonneCategorie() == 45; };
    int n = 0;
    int vrais = 0;
    int faux = 0;
    uint64_t lus = 0;
    for (const auto& avant : avants)
        for (const Teste& t : testes) {
            for (int installe = 0; installe < 2; ++installe) {
                ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
                if (installe == 1) InstallePredicatsLexicaux(&autres);
                std::vector<Mot*> lues;
                for (const Lecture& l : avant) {
                    MotLexieEssai* m = Lu(l.categorie, l.debut, l.debut + 1, l.forme);
                    if (l.ecartee) m->MetsEtatElimination(1);
                    lues.push_back(m);
                }
                MotLexieEssai* mot = Lu(t.categorie, 2, t.fin, t.forme, t.traits, t.niveau, t.poids);
                mot->lexie = t.lexie;
                lues.push_back(mot);
                for (int relache = 0; relache < 2; ++relache)
                    for (int garde = 0; garde < 2; ++garde) {
                        if (garde == 0)
                            for (Mot* m : lues) m->MetsCalculFait(1 | 2 | 4 | 8, false);
                        const uint64_t avantAncien = Analex::DonneLecturesLues();
                        const bool ancien = MotEstFrontiereAncien(mot, relache == 1);
                        const uint64_t luAncien = Analex::DonneLecturesLues() - avantAncien;
                        if (garde == 0)
                            for (Mot* m : lues) m->MetsCalculFait(1 | 2 | 4 | 8, false);
                        const uint64_t avantNouveau = Analex::DonneLecturesLues();
                        const bool nouveau = MotEstFrontiere(mot, relache == 1);
                        const uint64_t luNouveau = Analex::DonneLecturesLues() - avantNouveau;
                        EXPECT_EQ(nouveau, ancien) << n << " " << t.forme << " " << installe << relache << garde;
                        EXPECT_EQ(luNouveau, luAncien) << n << " " << t.forme << " " << installe << relache << garde;
                        ++(ancien ? vrais : faux);
                        lus += luAncien;
                    }
                InstallePredicatsLexicauxGrammaire();
            }
            ++n;
        }
    // Both answers met, and readings read.
    EXPECT_GT(vrais, 100);
    EXPECT_GT(faux, 100);
    EXPECT_GT(lus, 100u);
}

// The start of a node: its start token, else its leftmost descendant's
// head word after a boundary.
TEST_F(FrontieresEssai, DebutDUnNoeudApresDeuxPoints)
{
    Mot* premier = Lu(45, 0, 1, "chat");
    Lu(185, 1, 2, ":");
    Mot* apres = Lu(45, 2, 3, "chat");
    Mot* milieu = Lu(45, 3, 4, "chat");
    EXPECT_TRUE(Noeud(premier)->EstEnDebutDePhrase());
    EXPECT_TRUE(Noeud(apres)->EstEnDebutDePhrase());
    EXPECT_FALSE(Noeud(milieu)->EstEnDebutDePhrase());
    SArbre* groupe = new (&tas) SArbre(Noeud(milieu), Noeud(apres), 110, 0, false, false, false, false, &tas);
    EXPECT_TRUE(groupe->EstEnDebutDePhrase());
}

// A number rewritten in digits: its leftmost descendant's word becomes the
// fixed reading 27 over the same span, its digits grouped as the settings
// ask; the node's own head word is marked replaced.
TEST_F(FrontieresEssai, RemplaceParChiffres)
{
    _Reglages reglages;
    reglages.espacements.espaceNombreDe4Chiffres = 0;
    reglages.espacements.espaceTriades = 1;
    analex.MetsReglages(&reglages);
    const struct {
        const char* forme;
        uint8_t triades;
        const char* attendu;
    } cas[] = {
        {"1234", 1, "1234"},          // four digits: espaceNombreDe4Chiffres 0
        {"1234567", 1, "1 234 567"},  // more: espaceTriades 1, a blank
        {"1234567", 5,
         "1\x05"
         "234\x05"
         "567"},
        {"1234567", 2,
         "1\xCA"
         "234\xCA"
         "567"},
        {"1234567", 0, "1234567"},
    };
    for (const auto& c : cas) {
        reglages.espacements.espaceTriades = c.triades;
        Mot* nombre = Lu(71, 2, 3, c.forme);
        SArbre* noeud = Noeud(nombre);
        SArbre* gauche = nullptr;
        Mot* nouveau = noeud->RemplaceParChiffres(&analex, &tas, &gauche);
        ASSERT_NE(nouveau, nullptr) << c.forme;
        EXPECT_EQ(gauche, noeud);
        EXPECT_EQ(noeud->DonneNoyau(), nouveau);
        EXPECT_STREQ(nouveau->DonneForme(), c.attendu) << c.forme << " " << int{c.triades};
        EXPECT_EQ(nouveau->DonneCategorie(), 71);
        EXPECT_EQ(nouveau->DonneDebut(), 2);
        EXPECT_EQ(nouveau->DonneFin(), 3);
        // The node's own word was the one replaced: no mark.
        EXPECT_FALSE(nombre->AIndicateurs(0x10000));
    }
    // A node with a left child: the child's word is replaced, the head word
    // marked.
    reglages.espacements.espaceTriades = 1;
    Mot* tete = Lu(71, 3, 4, "20000");
    SArbre* enfant = Noeud(Lu(45, 2, 3, "chat"));
    SArbre* groupe = new (&tas) SArbre(Noeud(tete), enfant, 110, 0, false, false, false, false, &tas);
    SArbre* gauche = nullptr;
    Mot* nouveau = groupe->RemplaceParChiffres(&analex, &tas, &gauche);
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(gauche, enfant);
    EXPECT_EQ(enfant->DonneNoyau(), nouveau);
    EXPECT_STREQ(nouveau->DonneForme(), "20 000");
    EXPECT_EQ(nouveau->DonneDebut(), 2);
    EXPECT_TRUE(tete->AIndicateurs(0x10000));
    EXPECT_TRUE(tete->EstModifie());
    // No digits, no analyser: nothing changes.
    SArbre* mot = Noeud(Lu(45, 1, 2, "chat"));
    Mot* avant = mot->DonneNoyau();
    EXPECT_EQ(mot->RemplaceParChiffres(&analex, &tas), nullptr);
    EXPECT_EQ(Noeud(Lu(71, 1, 2, "12"))->RemplaceParChiffres(nullptr, &tas), nullptr);
    EXPECT_EQ(mot->DonneNoyau(), avant);
    analex.MetsReglages(nullptr);
}

}  // namespace
