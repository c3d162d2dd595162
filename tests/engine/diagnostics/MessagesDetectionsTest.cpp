// The messages of a word's detections: expansion of the references in the
// order of the control bytes, order by gravity, message ids, staleness,
// validity against the fixed state, masks and the count.

#include "engine/diagnostics/MessagesDetections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "engine/words/typDetection.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Builds words on one shared heap, raises detections on them and reads back the resulting
// messages. The words are never deleted individually, and their fixed state is taken at creation
// so that a test can then move the current gender or number away from it.
class MessagesMot : public ::testing::Test {
protected:
    MessagesMot()
    {
        InstalleDiagnosticsMot();
        InstalleCandidatCourant(&candidat);
        lexie.MetsAnalex(&analex);
    }
    // The candidate is a member of the fixture but is published globally, so it is withdrawn
    // before being destroyed.
    ~MessagesMot() override { InstalleCandidatCourant(nullptr); }

    // A reading with gender and number, both fixed as given.
    Mot* Nominal(const char* forme, uint16_t genre, uint16_t nombre, int debut = 0)
    {
        Mot* m = new (&tas) Mot_AvecMorpho();
        // The word spans one position, from debut to debut + 1. The length is counted in bytes,
        // which for Mac Roman text is also the number of characters.
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexie);
        m->MetsCategorie(45);
        m->MetsGenreCourant(genre);
        m->MetsNombreCourant(nombre);
        // Freezing comes last because it records the gender and number just set as the fixed ones.
        // Later calls to MetsGenreCourant or MetsNombreCourant change only the current values, and
        // the staleness and validity tests compare the two.
        m->Fige();
        return m;
    }
    void Signale(Mot* m, uint16_t type, uint8_t gravite, uint16_t numero, const char* texte, uint16_t liste = 0)
    {
        // The context is gone when this helper returns, while the messages are read later, so the
        // detection has to keep what it needs from it.
        typContexte c;
        c.AjouteTexte(texte);
        m->SignaleDetection(type, gravite, numero, &c, 200, liste, 1, 0);
    }
    // A null list becomes an empty vector. The pointers still refer to the messages of the list,
    // which are not copied.
    static std::vector<const typMessageDetection*> Messages(Liste* l)
    {
        std::vector<const typMessageDetection*> v;
        if (l != nullptr)
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
                v.push_back(static_cast<const typMessageDetection*>(c->donnee));
        return v;
    }

    // Declared before the lexical entry, which receives its address, and so also destroyed after
    // it.
    Tas tas{65536, 65536};
    AnalexEssaiMot analex;
    LexieEssaiMot lexie{&tas, 45};
    CandidatArbre candidat;
};

// Gravity 1 comes first, then 2, then 0: the texts raised as a, b, c, d come out as D, B, A, C.
// The two of gravity 0 keep the order in which they were raised. Each text gains a capital and a
// final carriage return.
TEST_F(MessagesMot, LesPlusGravesDAbord)
{
    Mot* m = Nominal("mot", 1, 1);
    Signale(m, 300, 0, 500, "a");
    Signale(m, 300, 2, 501, "b");
    Signale(m, 300, 0, 502, "c");
    Signale(m, 300, 1, 503, "d");
    const auto v = Messages(m->DonneMessagesDetections(&tas));
    ASSERT_EQ(v.size(), 4u);
    EXPECT_STREQ(v[0]->monTexte, "D\r");
    EXPECT_STREQ(v[1]->monTexte, "B\r");
    EXPECT_STREQ(v[2]->monTexte, "A\r");
    EXPECT_STREQ(v[3]->monTexte, "C\r");
    EXPECT_EQ(v[0]->monNoMessage, 503);
    EXPECT_EQ(v[0]->maGravite, 1);
    EXPECT_EQ(v[0]->maCategorie, 200);
    EXPECT_EQ(v[0]->mesDrapeaux, 1);
    EXPECT_EQ(v[0]->mesIndicateurs, 0);
    EXPECT_EQ(v[0]->monTexteComplementaire, nullptr);
    // Asked by the caller: bit 1.
    EXPECT_EQ(Messages(m->DonneMessagesDetections(&tas, true))[0]->mesIndicateurs, 2);
    // No detection: no list.
    EXPECT_EQ(Nominal("rien", 1, 1)->DonneMessagesDetections(&tas), nullptr);
    // Without a heap to build the list on, the result is null even though the word has detections.
    EXPECT_EQ(m->DonneMessagesDetections(nullptr), nullptr);
}

TEST_F(MessagesMot, VariantesEtPeremption)
{
    Mot* f = Nominal("table", 2, 1);
    Signale(f, 300, 2, 14, "genre");
    Signale(f, 300, 2, 27, "nombre");
    auto v = Messages(f->DonneMessagesDetections(&tas));
    ASSERT_EQ(v.size(), 2u);
    // At gravity 2 the message raised second comes first. Number 14 gives id 2 from the feminine
    // gender, and number 27 gives id 3 from the singular.
    EXPECT_EQ(v[1]->monNoMessage, 2);
    EXPECT_EQ(v[0]->monNoMessage, 3);

    // Number 16 at gravity 1 after the gender left its fixed value: stale.
    Mot* m = Nominal("chat", 1, 1);
    Signale(m, 300, 1, 16, "perime");
    m->MetsGenreCourant(2);
    EXPECT_EQ(m->DonneMessagesDetections(&tas), nullptr);
    // The same number at gravity 2 survives the same change of gender, so only this message is
    // returned and the one of gravity 1 stays dropped.
    Signale(m, 300, 2, 16, "garde");
    v = Messages(m->DonneMessagesDetections(&tas));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_STREQ(v[0]->monTexte, "Garde\r");

    // Every word starts fixed at gender 1 and number 1, then takes the current values of the row.
    // Id 27 becomes stale when the number moves to 2, id 14 when the gender moves to 2, yet id 13
    // stays current although both have moved.
    const struct {
        uint16_t id;
        uint16_t genre, nombre;
        bool perime;
    } cas[] = {
        {27, 1, 2, true},  {27, 1, 1, false}, {14, 2, 1, true},  {26, 2, 1, true},
        {13, 2, 2, false}, {32, 1, 3, true},  {33, 1, 2, false}, {71, 1, 2, true},
    };
    for (const auto& c : cas) {
        Mot* w = Nominal("x", 1, 1);
        w->MetsGenreCourant(c.genre);
        w->MetsNombreCourant(c.nombre);
        EXPECT_EQ(MessageEstPerime(w, c.id), c.perime) << c.id;
    }
    Mot* un = Nominal("x", 1, 1);
    // Id 34 is stale even on a word whose gender and number have not moved.
    EXPECT_TRUE(MessageEstPerime(un, 34));
    EXPECT_FALSE(MessageEstPerime(un, 29));
}

// Numbers 14, 15 and 19 give id 1 for gender 1 and id 2 for gender 2 or 3. Numbers 27, 28 and 42
// give id 3 for number 1 and id 4 for number 2 or 3. The remaining rows return their own number
// unchanged.
TEST_F(MessagesMot, NumerosDeMessage)
{
    int compteurs[3] = {0, 0, 0};
    char* supplement = nullptr;
    const struct {
        uint16_t numero;
        uint16_t genre, nombre;
        uint16_t id;
    } cas[] = {
        {14, 1, 1, 1}, {15, 2, 1, 2},  {19, 3, 1, 2},    {27, 1, 1, 3},    {28, 1, 2, 4},
        {42, 2, 3, 4}, {53, 1, 1, 53}, {104, 1, 1, 104}, {485, 1, 1, 485}, {322, 1, 1, 322},
    };
    for (const auto& c : cas) {
        Mot* w = Nominal("x", c.genre, c.nombre);
        EXPECT_EQ(DonneNoMessage(w, nullptr, c.numero, 1, &supplement, compteurs, &tas), c.id) << c.numero;
        EXPECT_EQ(supplement, nullptr);
    }
    // 53 and kin: a gender re-checked on list 1 (type 37) and a number
    // (type 55) choose among the ids 1 to 8.
    Mot* w = Nominal("x", 1, 1);
    // From here the current values move away from the fixed 1 and 1: the gender alone gives id 2,
    // both together give id 8, and the number alone gives id 4.
    Signale(w, 37, 2, 53, "g", 1);
    w->MetsGenreCourant(2);
    EXPECT_EQ(DonneNoMessage(w, nullptr, 53, 2, &supplement, compteurs, &tas), 2);
    w->MetsNombreCourant(2);
    EXPECT_EQ(DonneNoMessage(w, nullptr, 65, 2, &supplement, compteurs, &tas), 8);
    w->MetsGenreCourant(1);
    EXPECT_EQ(DonneNoMessage(w, nullptr, 70, 2, &supplement, compteurs, &tas), 4);
    // Masks holding both values stay within the variants.
    w->MetsGenreCourant(3);
    w->MetsNombreCourant(3);
    // The value 3 combines masks 1 and 2. Only the range of the id is checked, not which variant
    // is chosen.
    const uint16_t id = DonneNoMessage(w, nullptr, 67, 2, &supplement, compteurs, &tas);
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 13);
}

TEST_F(MessagesMot, MotConsulteParLeLien)
{
    // «le» after a hyphen, in a walk whose parent node has a left child of
    // function 110: the message reads that child's head word.
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    // The known-entry table links slot 1 to 901, the same identifier given to the entry of «le»
    // below; the two must agree for the word to be recognised.
    numeros[1] = 901;
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    LexieEssaiMot lexieLe{&tas, 53, {}, {}, 901};
    Mot* le = new (&tas) Mot_AvecMorpho();
    le->Initialise(1, 2, "le", "le", 2, 0, &lexieLe);
    le->MetsGenreCourant(1);
    le->MetsNombreCourant(1);
    le->MetsEtatBit0(true);
    le->Fige();
    Mot* femme = Nominal("femme", 2, 1, 0);
    SArbre* tete = new (&tas) SArbre(Nominal("voit", 1, 1, 2), &tas);
    candidat.Reinitialise();
    SArbre* parent = new (&tas) SArbre(tete, new (&tas) SArbre(femme, &tas), 110, 0, false, false, false, false, &tas);
    // The parent link is built first because the child link stores its address; both must outlive
    // the calls below.
    const typLien lienParent{nullptr, parent, 0, 0};
    const typLien lien{&lienParent, nullptr, 44, 0};
    int compteurs[3] = {0, 0, 0};
    char* supplement = nullptr;
    // With the link, the gender comes from «femme» and gives id 2. Without it, the word's own
    // masculine gender gives id 1.
    EXPECT_EQ(DonneNoMessage(le, &lien, 14, 2, &supplement, compteurs, &tas), 2);
    EXPECT_EQ(DonneNoMessage(le, nullptr, 14, 2, &supplement, compteurs, &tas), 1);
    // The table is global, so it is emptied to keep this identifier from affecting other tests.
    OublieTableLexiesConnues();
}

TEST_F(MessagesMot, DeveloppementDansLOrdreDesOctets)
{
    Mot* m = Nominal("été"_mr, 1, 1);
    Mot* autre = Nominal("chat", 1, 1);
    typContexte c;
    // This reference stands for the word that carries the detection and is resolved only on
    // expansion, here to «Été» with its capital.
    c.AjouteMot(kReferenceMotDetection, 0x01);
    c.AjouteTexte(" et ");
    c.AjouteTexteLong("un long texte");
    c.AjouteTexte(" puis ");
    // These options put "le nom" before the emphasised form, as the expected text shows.
    c.AjouteMot(autre, 0x8C);
    c.AjouteTexte(".");
    m->SignaleDetection(300, 2, 400, &c, 200, 0, 1, 0);
    const typDetection* d = static_cast<const typDetection*>(m->DonneListe(0)->DonnePremier());
    const std::string attendu = "\vGÉté\vg et un long texte puis le nom \vGchat\vg.\r"_mr;
    // Expanding twice must give the same text, which would fail if the first pass consumed the
    // references.
    for (int fois = 0; fois < 2; ++fois) {
        const auto v = Messages(m->DonneMessagesDetections(&tas));
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(std::string(v[0]->monTexte), attendu);
        // Bytes 7 and 8 mark the places of a word and of a long text, so neither may remain in a
        // finished message.
        for (const char* p = v[0]->monTexte; *p != 0; ++p) {
            EXPECT_NE(*p, 7);
            EXPECT_NE(*p, 8);
        }
    }
    // The reference list is left as it was.
    ASSERT_EQ(d->mesReferences->Grandeur, 3);
    EXPECT_EQ(d->mesReferences->Debut->donnee, kReferenceMotDetection);
    EXPECT_EQ(d->mesReferences->DonneDernier(), autre);

    // More designations than references: the emphasis pair; a byte 7 that
    // ends the text stops there; a long text missing writes nothing.
    bdx::TamponMemoire sortie(64);
    // The literal is split because b and c are hexadecimal digits and would otherwise be absorbed
    // into the escape before them. With no references, bytes 7 and 0x81 leave an empty emphasis
    // pair, byte 8 leaves nothing and the final 7 ends the expansion.
    DevelopeMessage(sortie,
                    "a\x07\x81"
                    "b\x08"
                    "c\x07",
                    nullptr, m);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sortie.DonneDonnees()), sortie.DonneTaille()), "a\vG\vgbc");
}

TEST_F(MessagesMot, ValiditeEtMasques)
{
    Mot* m = Nominal("chat", 1, 1);
    // List 0 is not re-checked; on list 1 type 37 needs a gender outside
    // the fixed one.
    EXPECT_TRUE(DetectionEstValide(m, 37, 0));
    EXPECT_FALSE(DetectionEstValide(m, 37, 1));
    EXPECT_TRUE(DetectionEstValide(m, 300, 1));
    // Gender 3 includes 2, which lies outside the fixed gender 1, so type 37 becomes valid. Type
    // 55 stays invalid until the number moves as well.
    m->MetsGenreCourant(3);
    EXPECT_TRUE(DetectionEstValide(m, 37, 1));
    EXPECT_FALSE(DetectionEstValide(m, 55, 1));
    m->MetsNombreCourant(2);
    EXPECT_TRUE(DetectionEstValide(m, 55, 1));
    EXPECT_TRUE(DetectionEstValide(m, 40, 1));

    // A type-21 detection hides types 37, 38, 1, 40 (0x0008, 0x0010) and
    // 20, 41, 59 (0x1000).
    Signale(m, 21, 2, 117, "confusion");
    // The flags are computed from the detections already raised, so this call must follow Signale
    // and precede the queries.
    m->CalculeDrapeauxDetection();
    for (uint16_t t : {37, 38, 1, 40, 20, 41, 59, 55, 49, 50, 51, 57, 62})
        EXPECT_TRUE(m->ADrapeauDetectionPour(t)) << t;
    for (uint16_t t : {5, 10, 27, 43, 67, 300}) EXPECT_FALSE(m->ADrapeauDetectionPour(t)) << t;
    // Type 37 was valid on list 1 just before; the type-21 detection now hides it there, but not
    // on list 0.
    EXPECT_FALSE(DetectionEstValide(m, 37, 1));
    EXPECT_TRUE(DetectionEstValide(m, 37, 0));

    // Masks of single types.
    const struct {
        // Each row raises one type and names the type it hides: 6 hides 5, for example, and 50
        // with number 145 hides 57.
        uint16_t type, numero, cache;
    } cas[] = {{6, 1, 5}, {11, 1, 10}, {18, 1, 19}, {25, 1, 27}, {44, 1, 43}, {68, 1, 67}, {60, 1, 59}, {50, 145, 57}};
    for (const auto& c : cas) {
        Mot* w = Nominal("x", 1, 1);
        // The flag is clear beforehand, so finding it set afterwards is due to this detection
        // alone.
        EXPECT_FALSE(w->ADrapeauDetectionPour(c.cache));
        Signale(w, c.type, 0, c.numero, "x");
        w->CalculeDrapeauxDetection();
        EXPECT_TRUE(w->ADrapeauDetectionPour(c.cache)) << c.type;
    }
}

TEST_F(MessagesMot, CompteDesDetections)
{
    Mot* m = Nominal("mot", 1, 1);
    Signale(m, 300, 2, 500, "a");
    Signale(m, 300, 1, 501, "b");
    Signale(m, 300, 0, 502, "c");
    Signale(m, 300, 2, 231, "disabled by the settings");
    // The gender still equals the fixed one, so this type-37 detection on list 1 is not valid and
    // does not count.
    Signale(m, 37, 2, 503, "stale", 1);
    EXPECT_EQ(m->CompteDetections(true), 1);
    // Of the five detections raised, the three of gravity 2, 1 and 0 with numbers 500 to 502 are
    // counted here; passing true narrows them to one.
    EXPECT_EQ(m->CompteDetections(false), 3);
}

}  // namespace
