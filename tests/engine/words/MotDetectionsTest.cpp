// Detections filed on a word reading: validation and normalisation, the
// transfer of the message out of its context, the marks of grave detections
// and the list-bound forwarders.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Files detections on one reading, mot, from one context that the tests fill again before each
// call. The pool is declared before the lexeme that takes its address, so it is built first and
// destroyed last.
class MotDetections : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleTablesCooc(std::make_unique<TablesCooc>());
        mot = NouveauMot(tas, lexie);
    }
    void TearDown() override
    {
        InstalleTablesCooc(nullptr);
        // One test loads the table of known lexemes, which is global; left in place it would
        // change the marks seen by later tests.
        OublieTableLexiesConnues();
    }

    // The lists hold untyped pointers, hence the cast. The list must exist and hold at least one
    // detection: neither is checked here.
    typDetection* Derniere(uint16_t liste)
    {
        return static_cast<typDetection*>(mot->DonneListe(liste)->DonneDernier());
    }
    int32_t Nombre(uint16_t liste) { return mot->DonneListe(liste)->Grandeur; }

    Tas tas{65536, 65536};
    // The number 77 is the one the test of grave detections later registers as a known lexeme.
    LexieEssaiMot lexie{&tas, 45, {}, {}, 77};
    Mot* mot = nullptr;
    typContexte contexte;
};

TEST_F(MotDetections, MessageAndReferencesLeaveTheContext)
{
    contexte.AjouteTexte("Le mot ");
    ASSERT_TRUE(contexte.AjouteMot(mot, 3));
    contexte.AjouteTexte(" semble r\x8Ep\x8Et\x8E.");
    contexte.AjouteTexteLong("une longue explication");
    // In order: type, gravity, number, context, category, list, indicator and rule byte. The
    // number 505 is the highest accepted.
    mot->SignaleDetection(26, 0, 505, &contexte, 580, 1, 1, 9);
    EXPECT_EQ(contexte.DonneTampon().DonneTaille(), 0);
    EXPECT_EQ(contexte.DonneReferences().Grandeur, 0);
    ASSERT_EQ(Nombre(1), 1);
    const typDetection* d = Derniere(1);
    EXPECT_EQ(d->monType, 26);
    EXPECT_EQ(d->maGravite, 0);
    EXPECT_EQ(d->monNoDetection, 505);
    EXPECT_EQ(d->maCategorie, 580);
    EXPECT_EQ(d->mesIndicateurs, 1);
    EXPECT_EQ(d->monOctetRegle, 9);
    // The word is not written out: \x07 followed by the byte 3 given to AjouteMot stands for it,
    // and a final \x08 stands for the long text. The things they refer to are in mesReferences in
    // the same order, so the two must stay in step.
    EXPECT_EQ(std::strcmp(d->monMessage, "Le mot \x07\x03 semble r\x8Ep\x8Et\x8E.\x08"), 0);
    ASSERT_NE(d->mesReferences, nullptr);
    ASSERT_EQ(d->mesReferences->Grandeur, 2);
    EXPECT_EQ(d->mesReferences->DonnePremier(), mot);
    EXPECT_STREQ(static_cast<const char*>(d->mesReferences->DonneDernier()), "une longue explication");
    // The context composes the next message from empty.
    contexte.AjouteTexte("x");
    mot->SignaleDetectionListe0(1, 2, 10, &contexte, 200, 2, 0);
    EXPECT_STREQ(Derniere(0)->monMessage, "x");
    // A message without references still gets a list, which is empty and not null.
    EXPECT_EQ(Derniere(0)->mesReferences->Grandeur, 0);
}

TEST_F(MotDetections, EmptyMessageIsFiledNoContextIsNot)
{
    mot->SignaleDetection(1, 1, 3, &contexte, 200, 0, 1, 0);
    ASSERT_EQ(Nombre(0), 1);
    ASSERT_NE(Derniere(0)->monMessage, nullptr);
    EXPECT_EQ(Derniere(0)->monMessage[0], 0);
    // An empty message is filed as an empty string, but without a context nothing is filed and the
    // count stays at 1.
    mot->SignaleDetection(1, 1, 3, nullptr, 200, 0, 1, 0);
    EXPECT_EQ(Nombre(0), 1);
}

TEST_F(MotDetections, RefusedDetectionsStillEmptyTheContext)
{
    const struct {
        uint8_t gravite;
        uint16_t numero;
        uint16_t liste;
        // The rows sit on both sides of the limits: gravity 0 to 2, number 1 to 505, list 0 to 3.
        // One value out of range is enough to refuse the detection.
        bool depose;
    } cas[] = {{3, 10, 0, false}, {2, 0, 0, false},  {2, 506, 0, false},   {2, 505, 0, true},
               {0, 1, 3, true},   {1, 10, 4, false}, {1, 10, 65535, false}};
    for (const auto& c : cas) {
        contexte.AjouteTexte("message");
        contexte.AjouteTexteLong("piece");
        // A list number of 4 or more cannot be counted, so it is not looked up.
        const int32_t avant = c.liste < 4 ? Nombre(c.liste) : 0;
        mot->SignaleDetection(5, c.gravite, c.numero, &contexte, 200, c.liste, 1, 0);
        EXPECT_EQ(contexte.DonneTampon().DonneTaille(), 0) << int(c.gravite) << " " << c.numero;
        EXPECT_EQ(contexte.DonneReferences().Grandeur, 0);
        if (c.liste < 4) {
            EXPECT_EQ(Nombre(c.liste) - avant, c.depose ? 1 : 0) << int(c.gravite) << " " << c.numero;
        }
    }
    // A refused detection must not end up in another list.
    EXPECT_EQ(Nombre(1), 0);
    EXPECT_EQ(Nombre(2), 0);
}

TEST_F(MotDetections, CategoryAndIndicatorAreNormalised)
{
    const struct {
        int32_t categorie;
        // Categories 117 to 956 are kept; anything outside, negative values included, becomes 136.
        int32_t attendue;
    } categories[] = {{116, 136}, {117, 117}, {956, 956}, {957, 136}, {-5, 136}, {500, 500}};
    for (const auto& c : categories) {
        contexte.AjouteTexte("m");
        mot->SignaleDetection(1, 0, 1, &contexte, c.categorie, 2, 4, 0);
        EXPECT_EQ(Derniere(2)->maCategorie, c.attendue) << c.categorie;
    }
    const struct {
        uint16_t indicateur;
        // A single bit from 1 to 16 is kept. Anything else becomes 1: 3 has two bits, 0 has none
        // and 32 is too high.
        uint16_t attendu;
    } indicateurs[] = {{1, 1}, {2, 2}, {4, 4}, {8, 8}, {16, 16}, {3, 1}, {0, 1}, {32, 1}};
    for (const auto& c : indicateurs) {
        contexte.AjouteTexte("m");
        mot->SignaleDetection(1, 0, 1, &contexte, 200, 2, c.indicateur, 0);
        EXPECT_EQ(Derniere(2)->mesIndicateurs, c.attendu) << c.indicateur;
    }
}

TEST_F(MotDetections, GraveDetectionsOfKindTwoMarkTheWord)
{
    const struct {
        uint16_t numero;
        uint8_t gravite;
        uint16_t liste;
        // Only gravity 2 leaves a mark: number 340 sets indicator 32, while 346, 362 and 363 set
        // 64. Number 345, just below, sets neither.
        uint64_t marque;
    } cas[] = {{340, 2, 2, 32}, {346, 2, 0, 64}, {363, 2, 1, 64}, {362, 2, 3, 64},
               {340, 1, 2, 0},  {345, 2, 2, 0},  {10, 2, 0, 0}};
    for (const auto& c : cas) {
        // A new reading for each row, as a mark left by one row would be seen by the next.
        Mot* m = NouveauMot(tas, lexie);
        contexte.AjouteTexte("m");
        m->SignaleDetection(1, c.gravite, c.numero, &contexte, 200, c.liste, 1, 0);
        EXPECT_EQ(m->AIndicateurs(32), c.marque == 32) << c.numero << " " << c.liste;
        EXPECT_EQ(m->AIndicateurs(64), c.marque == 64) << c.numero << " " << c.liste;
    }
    // Not on the known lexeme 93.
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    // Gives known lexeme 93 the number of the fixture's own lexeme, so that mot is recognised as
    // that one.
    numeros[93] = 77;
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    contexte.AjouteTexte("m");
    mot->SignaleDetection(1, 2, 340, &contexte, 200, 2, 1, 0);
    EXPECT_FALSE(mot->AIndicateurs(32));
    // Only the mark is withheld: the detection itself is filed as usual.
    EXPECT_EQ(Nombre(2), 1);
}

TEST_F(MotDetections, SameDetectionTwiceAndForwarders)
{
    for (int i = 0; i < 2; ++i) {
        contexte.AjouteTexte("double");
        mot->SignaleDetectionListe1(7, 1, 20, &contexte, 300, 8, 0);
    }
    ASSERT_EQ(Nombre(1), 2);
    // The same detection filed twice gives two separate objects; nothing merges them.
    EXPECT_NE(mot->DonneListe(1)->DonnePremier(), mot->DonneListe(1)->DonneDernier());
    const struct {
        // The forwarders share one signature without a list argument, since each has its list
        // built in. The indicator 8 and the rule byte 4 differ so that a swap of the two would
        // show.
        void (Mot::*envoi)(uint16_t, uint8_t, uint16_t, typContexte*, int32_t, uint16_t, uint8_t);
        uint16_t liste;
    } envois[] = {
        {&Mot::SignaleDetectionListe0, 0}, {&Mot::SignaleDetectionListe2, 2}, {&Mot::SignaleDetectionListe3, 3}};
    for (const auto& e : envois) {
        contexte.AjouteTexte("m");
        (mot->*e.envoi)(7, 1, 20, &contexte, 300, 8, 4);
        ASSERT_EQ(Nombre(e.liste), 1) << e.liste;
        EXPECT_EQ(Derniere(e.liste)->mesIndicateurs, 8);
        EXPECT_EQ(Derniere(e.liste)->monOctetRegle, 4);
    }
}

TEST_F(MotDetections, CopyWithoutListsGetsOneWhenFiled)
{
    Mot* nue = mot->CopieDans(false, nullptr, nullptr, false, true);
    ASSERT_NE(nue, nullptr);
    // The copy starts with no lists, unlike the fixture's reading. Filing creates the list it
    // needs and no other, so list 0 is still null afterwards.
    EXPECT_EQ(nue->DonneListe(1), nullptr);
    contexte.AjouteTexte("m");
    nue->SignaleDetectionListe1(1, 1, 1, &contexte, 200, 1, 0);
    ASSERT_NE(nue->DonneListe(1), nullptr);
    EXPECT_EQ(nue->DonneListe(1)->Grandeur, 1);
    EXPECT_EQ(nue->DonneListe(0), nullptr);
}

TEST_F(MotDetections, ReadingWithoutRecordFilesNothing)
{
    // A reading initialised without a lexeme record has no pool: it files
    // nothing, but the context is still emptied.
    Mot* seul = new (&tas) Mot();
    seul->Initialise(0, 1, "x", "x", 1, 0, nullptr);
    EXPECT_EQ(seul->DonneListe(0), nullptr);
    EXPECT_EQ(seul->DonneForme(), nullptr);
    EXPECT_EQ(seul->DonneLongueur(), 0);
    EXPECT_FALSE(seul->ATrait(12));
    EXPECT_FALSE(seul->EstLexie(0));
    EXPECT_FALSE(seul->CommenceParVoyelle(nullptr));
    EXPECT_FALSE(seul->FinitParE());
    contexte.AjouteTexte("m");
    seul->SignaleDetectionListe0(1, 1, 1, &contexte, 200, 1, 0);
    EXPECT_EQ(contexte.DonneTampon().DonneTaille(), 0);
    EXPECT_EQ(seul->DonneListe(0), nullptr);
    // Without a pool of its own and with none given, the reading cannot be copied and the answer
    // is null.
    EXPECT_EQ(seul->CopieDans(false, nullptr, nullptr, false, false), nullptr);
}

// Without the diagnostics installed, a reading answers neutrally, but
// every detection stays valid: nothing re-checks it, so nothing may drop it.
TEST_F(MotDetections, SansDiagnosticsToutResteValide)
{
    // The services are global and TearDown does not put them back, so the pointer is kept for the
    // last line. The checks in between use EXPECT, not ASSERT, because an early exit would leave
    // the services out for later tests.
    ServicesDiagnosticsMot* installes = DonneServicesDiagnosticsMot();
    InstalleServicesDiagnosticsMot(nullptr);
    contexte.AjouteTexte("m");
    mot->SignaleDetectionListe1(37, 2, 14, &contexte, 200, 1, 0);
    for (uint16_t type : {1, 37, 55, 300}) {
        EXPECT_TRUE(mot->DetectionEstValide(type, 0)) << type;
        EXPECT_TRUE(mot->DetectionEstValide(type, 1)) << type;
    }
    EXPECT_EQ(mot->DonneMessagesDetections(&tas), nullptr);
    // One detection has just been filed, yet the count is 0: without the services the reading does
    // not count its lists.
    EXPECT_EQ(mot->CompteDetections(false), 0);
    EXPECT_FALSE(mot->ADrapeauDetectionPour(37));
    InstalleServicesDiagnosticsMot(installes);
}

}  // namespace
