/*
 * Checks the life of a lexeme record: how Initialise binds it to an analyser, gathers traits and
 * sememes in a collector and copies them into the analyser's pools, and how the record is then
 * queried, changed and cloned. The first tests replace the reading by overriding LisTraits, so no
 * lexicon is needed. Those on LexieLexiqueTest write a small lexicon, install it, open it and let
 * the records read real entries. Records are mostly placed in a pool and not destroyed, so
 * whatever they point to must belong to the test or the pool.
 */
#include "engine/lexicon/Lexie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/LexieMorpho.h"
#include "engine/lexicon/LexieU.h"
#include "engine/lexicon/LexieUVerbe.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

// The analyser as the records see it: two pools, and optionally a lexicon.
class AnalexEssai : public ServicesAnalexLexie {
public:
    // The three word operations do nothing, since the records tested here are not attached to
    // words.
    Mot* DonneMot(const char*, int, int32_t, int) override { return nullptr; }
    void AttacheAPremiereListe(Mot*, Mot*) override {}
    bool AttacheALaLectureGouvernante(Mot*, Mot*) override { return false; }
    void AjouteTraitsParDefaut(RecueilTraits& recueil) override
    {
        // 999 marks the default list: a record that answers it received its traits from here and
        // not from an entry.
        if (avecDefauts) recueil.AjouteTrait(999);
    }

    Dico* DonneDico() override { return monDico; }
    Tas* DonneTas() override { return &monTas; }
    // Records and their trait arrays live in this second pool, sememe arrays in the first. Keeping
    // the two apart lets a test check where an array was put.
    Tas* DonneTasMots() override { return &monTasMots; }

    Tas monTas{8192, 8192};
    Tas monTasMots{65536, 65536};
    // While this is null, Initialise reads no entry and leaves the reading position where it was
    // given.
    Dico* monDico = nullptr;
    bool avecDefauts = true;
};

// A record whose entry "holds" the traits and sememes given to it.
class LexieEssai : public Lexie {
public:
    // Initialise calls this to fill the collector, which it then copies into the record's arrays.
    void LisTraits(RecueilTraits& recueil) override
    {
        // Value and sense can be foretold from the code: 58 is stored with value 580 and sense 3.
        for (uint16_t code : *mesCodes) recueil.AjouteTrait(code, static_cast<int32_t>(code) * 10, 3);
        // The sememes take the traits 1500, 1501 and so on, and those of even index are flagged.
        for (int i = 0; i < monNbSememes0; ++i)
            recueil.AjouteSememe(0, static_cast<uint16_t>(1500 + i), i, 255, 0, i % 2 == 0);
    }
    // The codes belong to the test: a record in a pool is never destroyed.
    const std::vector<uint16_t>* mesCodes = nullptr;
    // May exceed what the collector holds; the surplus is dropped.
    int monNbSememes0 = 0;
};

TEST(Lexie, FreshRecord)
{
    Tas tas(4096, 4096);
    // The five classes are looked at through Lexie pointers, so the answers come from the virtual
    // methods with their initial values, before Initialise has run.
    for (Lexie* l : std::initializer_list<Lexie*>{new (&tas) Lexie(), new (&tas) LexieMorpho(), new (&tas) LexieVerbe(),
                                                  new (&tas) LexieU(nullptr), new (&tas) LexieUVerbe(3, nullptr)}) {
        // -1 stands for no number, as 0 could be mistaken for one.
        EXPECT_EQ(l->DonneNoLexie(), -1);
        EXPECT_EQ(l->DonneNoAuxiliaire(), -1);
        EXPECT_EQ(l->DonneTraits(), nullptr);
        EXPECT_EQ(l->DonneNbTraits(), 0);
        EXPECT_EQ(l->DonneNbSememes(), 0);
        EXPECT_EQ(l->DonneCasse(), 1);
        EXPECT_EQ(l->DonneIndicateurB(), 1);
        EXPECT_EQ(l->DonneValeurRegistre(), 1);
        EXPECT_EQ(l->DonneIndexSecondaire(), 0);
        EXPECT_EQ(l->DonneCodeMorpho(), 0);
        EXPECT_EQ(l->DonnePaires(), nullptr);
        EXPECT_EQ(l->DonneAnalex(), nullptr);
        EXPECT_EQ(l->DonneDico(), nullptr);
        EXPECT_EQ(l->DonneCoocDico(), nullptr);
        EXPECT_EQ(l->DonneOptionsVerbe(), 0);
        EXPECT_EQ(l->DonneComplement(), nullptr);
        // Samples the places where a trait may be kept: the list, the two groups of stored values,
        // and the last code. Without a list each must answer false.
        for (int code : {0, 58, 255, 300, 1243, 2389, 2940}) EXPECT_FALSE(l->ATrait(code)) << code;
        EXPECT_FALSE(l->ATrait1243());
        EXPECT_FALSE(l->EstLexieConnue9a78());
    }
}

TEST(Lexie, UserRecordsAreMarkedAndShareOneBase)
{
    Tas tas(4096, 4096);
    // A made-up address that the test compares but does not read through.
    auto* dico = reinterpret_cast<IDicoUsager*>(0x3000);
    auto* u = new (&tas) LexieUVerbe(7, dico);
    EXPECT_TRUE(u->EstLexieUsager());
    EXPECT_EQ(u->DonneCodeEntree(), 0);
    EXPECT_EQ(u->DonneModele(), 7);
    EXPECT_EQ(u->DonneDicoUsager(), dico);
    // One Lexie through both paths.
    Lexie* parVerbe = static_cast<LexieVerbe*>(u);
    Lexie* parU = static_cast<LexieU*>(u);
    // Equal addresses show that both inheritance paths lead to one Lexie. With two bases, the
    // number set through parVerbe below would not be seen through parU.
    EXPECT_EQ(parVerbe, parU);
    parVerbe->MetsNoLexie(42);
    EXPECT_EQ(parU->DonneNoLexie(), 42);
    EXPECT_FALSE((new (&tas) LexieVerbe())->EstLexieUsager());
}

TEST(Lexie, InitialiseBindsTheRecordAndSetsTheCaseKind)
{
    AnalexEssai analex;
    for (uint16_t categorie : {45, 51, 66, 67, 68, 69, 151}) {
        auto* l = new (&analex.monTasMots) LexieMorpho();
        // These three calls leave traces of a former use, which the initialisation must wipe: a
        // record may be initialised again.
        l->MetsIndicateurF(1);
        l->MetsCodeMorphoVariante(5);
        l->MetsCasseComplete(0xF8);
        // The morphological code packs the number in its low four bits and the gender above: 5 |
        // (21 << 4) is 341, read back as 5 and 21.
        ASSERT_TRUE(l->InitialiseAvecMorpho(&analex, 1234, 77, "chats", 5, categorie, '-', 5 | (21 << 4), 9));
        // Categories 67 and 68 start with case kind 6, the others with 1.
        EXPECT_EQ(l->DonneCasse(), categorie == 67 || categorie == 68 ? 6 : 1) << categorie;
        // The upper bits left by 0xF8 must be gone, so the whole byte equals its case kind.
        EXPECT_EQ(l->DonneCasseComplete(), l->DonneCasse());
        EXPECT_EQ(l->DonneAdresse(), 1234);
        EXPECT_EQ(l->DonnePositionLecture(), 77);  // no level: nothing read
        EXPECT_EQ(l->DonneCategorie(), categorie);
        EXPECT_EQ(l->DonneCodeEntree(), '-');
        EXPECT_EQ(l->DonneAnalex(), &analex);
        EXPECT_EQ(l->DonneDico(), analex.DonneDico());
        EXPECT_EQ(l->DonneTasLexie(), &analex.monTasMots);
        ASSERT_NE(l->DonneForme(), nullptr);
        // The form is compared by its length, so nothing here relies on a closing zero.
        EXPECT_EQ(std::string(l->DonneForme(), 5), "chats");
        EXPECT_EQ(l->DonneLongueurForme(), 5);
        EXPECT_EQ(l->DonneIndicateurF(), 0);
        EXPECT_FALSE(l->ACodeMorphoVariante());
        EXPECT_EQ(l->DonneLongueurFormeFixe(), -1);
        EXPECT_EQ(l->DonneValeurMorpho(), 9);
        EXPECT_EQ(l->DonneNombre(), 5);
        EXPECT_EQ(l->DonneGenre(), 21);
        // Bit 9 of 341 is clear, so there is no code list to remember.
        EXPECT_EQ(l->DonnePositionCodes(), 0);
    }
    // No form: none kept.
    auto* l = new (&analex.monTasMots) Lexie();
    ASSERT_TRUE(l->Initialise(&analex, 1, 2, nullptr, 0, 45, '-'));
    EXPECT_EQ(l->DonneForme(), nullptr);
    // Without an analyser there is no pool: the record is left as it was.
    auto* seul = new (&analex.monTasMots) Lexie();
    EXPECT_FALSE(seul->Initialise(nullptr, 1, 2, "a", 1, 68, '-'));
    // Category 68 would have given 6; the 1 shows that the refusal comes before any field is
    // changed.
    EXPECT_EQ(seul->DonneCasse(), 1);
    EXPECT_EQ(seul->DonneAnalex(), nullptr);
}

TEST(Lexie, ChosenMorphologicalCode)
{
    AnalexEssai analex;
    auto* l = new (&analex.monTasMots) LexieMorpho();
    ASSERT_TRUE(l->InitialiseAvecMorpho(&analex, 1, 2, "a", 1, 45, '-', (22 << 4) | 4, 0));
    EXPECT_EQ(l->DonneCodeMorphoChoisi(true), (22 << 4) | 4);  // no second code: the first
    EXPECT_EQ(l->DonneGenreChoisi(true), 22);
    l->MetsCodeMorphoSecond((21 << 4) | 5);
    // With a second code set, asking for the chosen one returns it: number 5 and gender 21. Asking
    // with false still reads the first code, whose number is 4.
    EXPECT_EQ(l->DonneCodeMorphoChoisi(true), (21 << 4) | 5);
    EXPECT_EQ(l->DonneNombreChoisi(true), 5);
    EXPECT_EQ(l->DonneNombreChoisi(false), 4);
    // The second code is kept beside the first and does not overwrite it.
    EXPECT_EQ(l->DonneCodeMorpho(), (22 << 4) | 4);
    // A new initialisation forgets the second code.
    ASSERT_TRUE(l->InitialiseAvecMorpho(&analex, 1, 2, "a", 1, 45, '-', 4, 0));
    EXPECT_EQ(l->DonneCodeMorphoChoisi(true), 4);
}

TEST(Lexie, ValuedAndByteTraits)
{
    Tas tas(4096, 4096);
    auto* l = new (&tas) Lexie();
    // 2389 to 2413: the stored value minus 1; absent 0.
    l->MetsValeur2389(2390, 1);
    // Stored 8, read 7. A value of 0 is therefore ambiguous: 2390 stored as 1 is present and reads
    // 0, just as the absent 2400 does. ATrait tells them apart.
    l->MetsValeur2389(2413, 8);
    l->MetsValeur2389(2400, 0);
    // 2414 is just past the last code of the group, so the call stores nothing.
    l->MetsValeur2389(2414, 8);
    EXPECT_EQ(l->DonneValeur2389(2390), 0);
    EXPECT_TRUE(l->ATrait(2390));
    EXPECT_EQ(l->DonneValeur2389(2413), 7);
    EXPECT_EQ(l->DonneValeur2389(2400), 0);
    EXPECT_FALSE(l->ATrait(2400));
    EXPECT_EQ(l->DonneValeur2389(2414), 0);
    EXPECT_EQ(l->DonneValeur2389(2388), 0);
    // 255 to 274: stored from 1 up, and mark 0 set.
    l->MetsValeur255(260, 0);
    EXPECT_EQ(l->DonneValeur255(260), 0);
    EXPECT_EQ(l->DonneMarque(0), 0);
    // Here the value is read back as stored, without the minus 1 of the other group.
    l->MetsValeur255(260, 5);
    EXPECT_EQ(l->DonneValeur255(260), 5);
    EXPECT_EQ(l->DonneMarque(0), 1);
    EXPECT_TRUE(l->ATrait(260));
    // 274 is the last code of this group, so 275 is ignored.
    l->MetsValeur255(275, 5);
    EXPECT_EQ(l->DonneValeur255(275), 0);
    // Byte traits.
    l->MetsValeurOctet(307, 1);
    l->MetsValeurOctet(335, 1);
    // 336 lies just past the byte traits and is ignored, while 335 is still kept.
    l->MetsValeurOctet(336, 1);
    EXPECT_EQ(l->DonneValeurOctet(307), 1);
    EXPECT_EQ(l->DonneValeurOctet(335), 1);
    EXPECT_EQ(l->DonneValeurOctet(308), 0);
    EXPECT_EQ(l->DonneValeurOctet(336), 0);
    // Personal words keep none.
    auto* u = new (&tas) LexieU(nullptr);
    u->MetsValeurOctet(307, 1);
    EXPECT_EQ(u->DonneValeurOctet(307), 0);
    // Marks outside 0 and 1 are ignored.
    l->MetsMarque(2, 1);
    // An unknown mark reads as 0, the same answer as a mark that was not set.
    EXPECT_EQ(l->DonneMarque(2), 0);
    l->MetsMarque(1, 3);
    EXPECT_EQ(l->DonneMarque(1), 3);
}

TEST(Lexie, TraitsAndSememesAreKeptWithTheirEndingEntries)
{
    AnalexEssai analex;
    auto* l = new (&analex.monTasMots) LexieEssai();
    const std::vector<uint16_t> codes = {58, 1243, 1500, 2703, 2940};
    l->mesCodes = &codes;
    l->monNbSememes0 = 3;
    ASSERT_TRUE(l->Initialise(&analex, 1, 2, nullptr, 0, 45, '-'));
    // Five codes and the ending entry. 1500 and 2703 are kept in the list even though ATrait does
    // not answer for them.
    ASSERT_EQ(l->DonneNbTraits(), 6);
    EXPECT_EQ(l->DonneTraits()[5].monCode, 0);
    EXPECT_EQ(l->DonneTraits()[5].monSens, 255);
    ASSERT_EQ(l->DonneNbSememes(), 4);
    EXPECT_EQ(l->DonneSememes()[3].monTrait, 0);
    EXPECT_EQ(l->DonneSememes()[0].monTrait, 1500);
    // Keeping 1243 in the list also raises the record's own flag, which is read without a search.
    EXPECT_TRUE(l->ATrait1243());
    int32_t valeur = -1;
    uint8_t sens = 0;
    EXPECT_TRUE(l->ATrait(58, &valeur, &sens));
    EXPECT_EQ(valeur, 580);
    EXPECT_EQ(sens, 3);
    // Semantic traits and codes above 2702 (but 2940) are not answered here.
    EXPECT_FALSE(l->ATrait(1500));
    EXPECT_FALSE(l->ATrait(2703));
    EXPECT_TRUE(l->ATrait(2940));
    valeur = -1;
    EXPECT_FALSE(l->ATrait(59, &valeur));
    // A miss in the list writes 0 over the caller's value, so the output cannot be used as a
    // default that survives a miss.
    EXPECT_EQ(valeur, 0);
    // The trait array lives in the word pool, the sememes in the first pool.
    EXPECT_EQ(analex.monTasMots.DonneDernier(), l->DonneTraits());
    EXPECT_EQ(analex.monTas.DonneDernier(), l->DonneSememes());

    // A full collector: 64 traits and 36 sememes, each array ended.
    auto* plein = new (&analex.monTasMots) LexieEssai();
    std::vector<uint16_t> nombreux;
    // 70 codes and 40 sememes exceed the collector's limits. The surplus is dropped without making
    // Initialise fail, and the ending entry comes on top of the 64 and 36 kept.
    for (int i = 0; i < 70; ++i) nombreux.push_back(static_cast<uint16_t>(100 + i));
    plein->mesCodes = &nombreux;
    plein->monNbSememes0 = 40;
    ASSERT_TRUE(plein->Initialise(&analex, 1, 2, nullptr, 0, 45, '-'));
    EXPECT_EQ(plein->DonneNbTraits(), 65);
    EXPECT_EQ(plein->DonneTraits()[64].monCode, 0);
    EXPECT_EQ(plein->DonneNbSememes(), 37);
    EXPECT_EQ(plein->DonneSememes()[36].monTrait, 0);
    EXPECT_FALSE(plein->ATrait(170));
}

// A record that checks the collector it is given is as a new one, fills it
// with a random list (emptied half-way now and then), and reads another
// record in the middle now and then, as a personal verb reads its model.
class LexieCollecteurEssai : public Lexie {
public:
    void LisTraits(RecueilTraits& recueil) override
    {
        // The counts alone would not show what an earlier, longer list left behind them, so the
        // loops below check the unused slots as well.
        vuNeuf = recueil.monNbTraits == 0 && recueil.monNbSememes == 0;
        for (const TraitLexie& t : recueil.mesTraits)
            vuNeuf &= t.monReserve == 0 && t.monCode == 0 && t.maValeur == 0 && t.monSens == 255;
        for (const SememeLexie& m : recueil.mesSememes)
            vuNeuf &= m.maClasse == 0 && m.monTrait == 0 && m.maValeur == 0 && m.monSens == 255 && m.maValeur2 == 0 &&
                      m.estMarque == 0;
        for (std::size_t i = 0; i < codes->size(); ++i) {
            // Emptying happens before entry i is added, so the record keeps entries i onward: with
            // 10 codes and vide at 4, six remain.
            if (static_cast<int>(i) == vide) recueil.Vide();
            // Another record is read while this collector is half full. The inner one must find an
            // empty collector, and the outer must find its own entries again afterwards.
            if (static_cast<int>(i) == imbrique && interieur != nullptr)
                interieur->Initialise(DonneAnalex(), 5, 6, nullptr, 0, 45, '-');
            // The value is the position in the list, which lets the test tell which entries
            // survived an emptying even if codes repeat.
            recueil.AjouteTrait((*codes)[i], static_cast<int32_t>(i), static_cast<uint8_t>(i));
            recueil.AjouteSememe(1, (*codes)[i], static_cast<int32_t>(i), 7, 8, true);
        }
    }
    // The test owns the lists: a record made in the pool is never destroyed.
    std::vector<uint16_t>* codes = nullptr;
    // -1 matches no position, so by default there is neither emptying nor nesting.
    int vide = -1;
    int imbrique = -1;
    LexieCollecteurEssai* interieur = nullptr;
    bool vuNeuf = false;
};

TEST(Lexie, EveryRecordReadsIntoAnEmptyCollector)
{
    // The collector is shared by the records read one after another: each
    // finds it as a new one whatever the one before wrote, and keeps exactly
    // what it appended after the last emptying.
    AnalexEssai analex;
    // Keeps 999 out of the lists, so the counts below depend only on the codes drawn here.
    analex.avecDefauts = false;
    // A deque keeps its elements in place when it grows at the end. The records hold pointers to
    // these lists, which a vector would invalidate when it reallocates.
    std::deque<std::vector<uint16_t>> listes;
    uint32_t graine = 12345;
    const auto hasard = [&](uint32_t n) {
        // A fixed seed and wrapping unsigned arithmetic give the same draws on each run, so the
        // trial number printed on failure can be reproduced. The low bits of such a generator
        // repeat quickly and are shifted out.
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % n;
    };
    for (int essai = 0; essai < 300; ++essai) {
        auto* l = new (&analex.monTasMots) LexieCollecteurEssai();
        l->codes = &listes.emplace_back();
        // About one list in five has 60 to 79 codes and so falls around the limit of 64; the
        // others have 0 to 11.
        const uint32_t n = hasard(5) == 0 ? 60 + hasard(20) : hasard(12);
        for (uint32_t i = 0; i < n; ++i) l->codes->push_back(static_cast<uint16_t>(2000 + hasard(600)));
        // The position is below n, so at least one entry follows the emptying.
        if (n > 0 && hasard(4) == 0) l->vide = static_cast<int>(hasard(n));
        if (n > 0 && hasard(3) == 0) {
            l->imbrique = static_cast<int>(hasard(n));
            l->interieur = new (&analex.monTasMots) LexieCollecteurEssai();
            l->interieur->codes = &listes.emplace_back();
            // The bound is drawn again on each pass. It is at least 1, so the first code always
            // goes in and the inner list is never empty, which the count g + 1 below relies on.
            for (uint32_t i = 0; i < 1 + hasard(70); ++i)
                l->interieur->codes->push_back(static_cast<uint16_t>(100 + hasard(100)));
        }
        ASSERT_TRUE(l->Initialise(&analex, 1, 2, nullptr, 0, 45, '-'));
        EXPECT_TRUE(l->vuNeuf) << essai;
        const std::size_t debut = l->vide >= 0 ? static_cast<std::size_t>(l->vide) : 0;
        // Entries from debut onward count toward the limit, since the emptying gave back the room
        // used before it.
        const std::size_t gardes = std::min<std::size_t>(l->codes->size() - debut, RecueilTraits::kMaxTraits);
        const std::size_t sememes = std::min<std::size_t>(l->codes->size() - debut, RecueilTraits::kMaxSememes);
        // An empty list has count 0 with no ending entry; otherwise the ending entry adds one.
        ASSERT_EQ(l->DonneNbTraits(), gardes == 0 ? 0 : static_cast<int32_t>(gardes + 1)) << essai;
        ASSERT_EQ(l->DonneNbSememes(), sememes == 0 ? 0 : static_cast<int32_t>(sememes + 1)) << essai;
        for (std::size_t i = 0; i < gardes; ++i) {
            EXPECT_EQ(l->DonneTraits()[i].monCode, (*l->codes)[debut + i]);
            // The value is the original position, so it starts at debut, not at 0.
            EXPECT_EQ(l->DonneTraits()[i].maValeur, static_cast<int32_t>(debut + i));
        }
        if (gardes > 0) {
            EXPECT_EQ(l->DonneTraits()[gardes].monCode, 0);
        }
        for (std::size_t i = 0; i < sememes; ++i) EXPECT_EQ(l->DonneSememes()[i].monTrait, (*l->codes)[debut + i]);
        if (sememes > 0) {
            EXPECT_EQ(l->DonneSememes()[sememes].monTrait, 0);
        }
        if (l->interieur != nullptr) {
            // The inner record was read in the middle of the outer one and still met a new
            // collector.
            EXPECT_TRUE(l->interieur->vuNeuf) << essai;
            const std::size_t g = std::min<std::size_t>(l->interieur->codes->size(), RecueilTraits::kMaxTraits);
            ASSERT_EQ(l->interieur->DonneNbTraits(), static_cast<int32_t>(g + 1)) << essai;
            for (std::size_t i = 0; i < g; ++i)
                EXPECT_EQ(l->interieur->DonneTraits()[i].monCode, (*l->interieur->codes)[i]);
        }
    }
}

TEST(Lexie, PairsAreAppendedInTheRecordsPool)
{
    AnalexEssai analex;
    auto* l = new (&analex.monTasMots) Lexie();
    // Before Initialise the record has no pool to allocate from, so the pair is dropped without an
    // error.
    l->AjoutePaireCodeValeur(1, 2);  // no pool yet: nothing
    EXPECT_EQ(l->DonnePaires(), nullptr);
    ASSERT_TRUE(l->Initialise(&analex, 1, 2, nullptr, 0, 45, '-'));
    l->AjoutePaireCodeValeur(12, -5);
    // 70000 does not fit in 16 bits, and both fields are tried with a negative number.
    l->AjoutePaireCodeValeur(-3, 70000);
    Liste* paires = l->DonnePaires();
    ASSERT_NE(paires, nullptr);
    ASSERT_EQ(paires->Grandeur, 2);
    auto* p0 = static_cast<PaireCodeValeur*>(paires->DonneNieme(1));  // counted from 1
    auto* p1 = static_cast<PaireCodeValeur*>(paires->DonneNieme(2));
    EXPECT_EQ(p0->monCode, 12);
    EXPECT_EQ(p0->maValeur, -5);
    EXPECT_EQ(p1->monCode, -3);
    EXPECT_EQ(p1->maValeur, 70000);
    // The list grows in the pool of the record that owns it, so the two end together.
    EXPECT_EQ(paires->MonTas, &analex.monTasMots);
}

// ATrait answers at once, from the list's print, for most codes that are
// not in the list: on lists of every size (the print full or nearly empty),
// and on their clones, each code answers as the list's own search does,
// value and sense included.
TEST(Lexie, TraitPrintAnswersAsTheListSearch)
{
    AnalexEssai analex;
    const std::vector<std::vector<uint16_t>> listes = {
        {58}, {58, 1243}, {100, 132, 164, 196, 228}, {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}, {}};
    std::vector<uint16_t> nombreux;
    // 64 codes from 300 to 741, as many as the collector takes.
    for (int i = 0; i < 64; ++i) nombreux.push_back(static_cast<uint16_t>(300 + 7 * i));
    std::vector<std::vector<uint16_t>> toutes = listes;
    toutes.push_back(nombreux);
    for (const auto& codes : toutes) {
        auto* l = new (&analex.monTasMots) LexieEssai();
        l->mesCodes = &codes;
        ASSERT_TRUE(l->Initialise(&analex, 1, 2, nullptr, 0, 45, '-'));
        // The print has to follow the list into a shallow clone, which shares the array, and into
        // a deep one, which copies it.
        for (Lexie* lexie :
             {static_cast<Lexie*>(l), l->Clone(nullptr, nullptr, false), l->Clone(nullptr, nullptr, true)}) {
            for (int code = 1; code <= 3000; ++code) {
                // These codes are not answered from the list, so comparing them with the list
                // search would mean nothing.
                if ((code >= 255 && code <= 274) || (code >= 2389 && code <= 2413) || (code >= 1454 && code <= 2008) ||
                    (code > 2702 && code != 2940))
                    continue;
                int32_t valeur = -1;
                uint8_t sens = 7;
                int32_t valeurListe = -1;
                uint8_t sensListe = 7;
                // ChercheTrait is the plain search used as reference. It is asked only when there
                // is an array to walk.
                const bool liste = lexie->DonneTraits() != nullptr &&
                                   lexie->ChercheTrait(code, lexie->DonneTraits(), &valeurListe, &sensListe);
                // With no list at all the caller's value stays as it was, unlike a miss in an
                // existing list, which writes 0.
                if (lexie->DonneTraits() == nullptr) valeurListe = -1;
                ASSERT_EQ(lexie->ATrait(code, &valeur, &sens), liste) << code;
                EXPECT_EQ(valeur, valeurListe) << code;
                EXPECT_EQ(sens, sensListe) << code;
            }
        }
    }
}

// Every code, negative and past the last one answered included, finds its
// answer where the rules put it: nowhere (the semantic traits 1454 to 2008,
// the codes above 2702 but 2940), among the values 255 to 274 and 2389 to
// 2413 (value and sense untouched), or in the list (its value and sense).
TEST(Lexie, EveryCodeIsAnsweredWhereItsRangeSays)
{
    AnalexEssai analex;
    auto* l = new (&analex.monTasMots) LexieEssai();
    // List codes inside every range: only those the list answers count.
    const std::vector<uint16_t> codes = {58,   254,  260,  275,  1453, 1454, 2008, 2009,
                                         2388, 2400, 2414, 2702, 2703, 2940, 3000};
    l->mesCodes = &codes;
    ASSERT_TRUE(l->Initialise(&analex, 1, 2, nullptr, 0, 45, '-'));
    // 260 and 2400 are in the list but get no stored value here, so ATrait must answer false for
    // them: their range looks at the values and not at the list.
    for (int code : {255, 262, 274}) l->MetsValeur255(code, 3);
    for (int code : {2389, 2401, 2413}) l->MetsValeur2389(code, 4);
    // touche reports whether the answer comes from the list, the one case where value and sense
    // may be written.
    const auto attendu = [&](int code, bool* touche) {
        *touche = false;
        if ((code >= 1454 && code <= 2008) || (code > 2702 && code != 2940)) return false;
        if (code >= 255 && code <= 274) return code == 255 || code == 262 || code == 274;
        if (code >= 2389 && code <= 2413) return code == 2389 || code == 2401 || code == 2413;
        *touche = true;
        // Negative codes end up here as well: they are looked for in the list and not found, and
        // the value becomes 0.
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    for (int code = -3; code <= 3100; ++code) {
        bool touche = false;
        const bool present = attendu(code, &touche);
        int32_t valeur = -1;
        uint8_t sens = 7;
        ASSERT_EQ(l->ATrait(code, &valeur, &sens), present) << code;
        if (!touche) {
            EXPECT_EQ(valeur, -1) << code;
            EXPECT_EQ(sens, 7) << code;
        } else if (present) {
            // LisTraits appends in the order of codes, so the position found there is also the
            // index in the trait array.
            EXPECT_EQ(valeur, l->DonneTraits()[std::find(codes.begin(), codes.end(), code) - codes.begin()].maValeur)
                << code;
        } else {
            EXPECT_EQ(valeur, 0) << code;
        }
    }
}

// The print's short answer (SansTraitSelonEmpreinte, which Mot::ATrait asks
// before the call) never says absent for a code ATrait finds, the values
// 255 to 274 and 2389 to 2413 included, and says absent for most codes of
// a short list; a record whose list came without a print gives none.
TEST(Lexie, PrintShortAnswerNeverHidesATrait)
{
    AnalexEssai analex;
    auto* l = new (&analex.monTasMots) LexieEssai();
    const std::vector<uint16_t> codes = {58, 254, 260, 275, 1453, 2388, 2400, 2414, 2702, 2940};
    l->mesCodes = &codes;
    ASSERT_TRUE(l->Initialise(&analex, 1, 2, nullptr, 0, 45, '-'));
    // Set before the clones are made, so the copies carry these values too.
    for (int code : {255, 262, 274}) l->MetsValeur255(code, 3);
    for (int code : {2389, 2401, 2413}) l->MetsValeur2389(code, 4);
    int absents = 0;
    int tous = 0;
    for (Lexie* lexie : {static_cast<Lexie*>(l), l->Clone(nullptr, nullptr, false), l->Clone(nullptr, nullptr, true)}) {
        for (int code = 0; code <= 3100; ++code) {
            const bool court = lexie->SansTraitSelonEmpreinte(static_cast<uint16_t>(code));
            if (court) {
                // The answer is binding one way only: true means absent, while false says nothing
                // and the caller must still ask ATrait.
                ASSERT_FALSE(lexie->ATrait(code)) << code;
            }
            absents += court ? 1 : 0;
            ++tous;
        }
    }
    // Three records of 3101 codes make 9303 questions, and more than half must be settled at once.
    // A print that never said absent would pass the check above but not this one.
    EXPECT_GT(absents, tous / 2);
    // Never initialised, so it has no print and must not claim that a code is absent.
    auto* sansEmpreinte = new (&analex.monTasMots) Lexie();
    for (int code = 0; code <= 3100; ++code)
        EXPECT_FALSE(sansEmpreinte->SansTraitSelonEmpreinte(static_cast<uint16_t>(code))) << code;
}

TEST(Lexie, ShallowAndDeepClones)
{
    AnalexEssai analex;
    AnalexEssai autre;
    auto* l = new (&analex.monTasMots) LexieEssai();
    const std::vector<uint16_t> codes = {58, 1243};
    l->mesCodes = &codes;
    l->monNbSememes0 = 2;
    ASSERT_TRUE(l->Initialise(&analex, 99, 2, "chien", 5, 68, '-'));
    l->MetsNoLexie(7);
    l->MetsValeur255(256, 9);
    l->MetsFormeVariante("chiens", 6);
    l->MetsCodeMorphoVariante(3);
    l->AjoutePaireCodeValeur(1, 1);
    char* tampon = l->DonneTampon();
    // The buffer is made at the first request, and the next one returns the same.
    ASSERT_NE(tampon, nullptr);
    EXPECT_EQ(l->DonneTampon(), tampon);

    // With a null pool the clone goes into the pool of its source.
    Lexie* plate = l->Clone(nullptr, nullptr, false);
    EXPECT_EQ(plate->DonneTasLexie(), &analex.monTasMots);
    // Made without an analyser, the copy has none: the source's analyser
    // may be reading another sentence by then.
    EXPECT_EQ(plate->DonneAnalex(), nullptr);
    EXPECT_EQ(l->Clone(nullptr, &analex, false)->DonneAnalex(), &analex);
    // A shallow clone shares the arrays, the forms, the pairs and the buffer. A change made
    // through one record shows in the other, and the clone must not outlive the source's pool.
    EXPECT_EQ(plate->DonneTraits(), l->DonneTraits());
    EXPECT_EQ(plate->DonneSememes(), l->DonneSememes());
    EXPECT_EQ(plate->DonneForme(), l->DonneForme());
    EXPECT_EQ(plate->DonnePaires(), l->DonnePaires());
    EXPECT_EQ(plate->DonneFormeVariante(), l->DonneFormeVariante());
    EXPECT_EQ(plate->DonneTampon(), tampon);
    EXPECT_EQ(plate->DonneNoLexie(), 7);
    EXPECT_EQ(plate->DonneAdresse(), 99);
    EXPECT_EQ(plate->DonneCasse(), 6);
    // The stored values and marks belong to the record itself and come along with the copy.
    EXPECT_EQ(plate->DonneValeur255(256), 9);
    EXPECT_EQ(plate->DonneMarque(0), 1);
    EXPECT_TRUE(plate->ATrait1243());

    Tas ailleurs(4096, 4096);
    Lexie* profonde = l->Clone(&ailleurs, &autre, true);
    // The deep clone and its arrays belong to the given pool, so they live as long as it does and
    // not as long as the source.
    EXPECT_EQ(profonde->DonneTasLexie(), &ailleurs);
    EXPECT_EQ(profonde->DonneAnalex(), &autre);
    ASSERT_NE(profonde->DonneTraits(), nullptr);
    EXPECT_NE(profonde->DonneTraits(), l->DonneTraits());
    EXPECT_EQ(profonde->DonneNbTraits(), 3);
    // Two traits and the ending entry, compared byte for byte.
    EXPECT_EQ(std::memcmp(profonde->DonneTraits(), l->DonneTraits(), 3 * sizeof(TraitLexie)), 0);
    EXPECT_NE(profonde->DonneSememes(), l->DonneSememes());
    EXPECT_EQ(profonde->DonneNbSememes(), 3);
    EXPECT_EQ(profonde->DonneSememes()[1].monTrait, 1501);
    // The variant form and the reference are not carried over, though the variant's morphological
    // code is, as checked below.
    EXPECT_EQ(profonde->DonneFormeVariante(), nullptr);
    EXPECT_EQ(profonde->DonneGraphieVariante(), nullptr);
    EXPECT_EQ(profonde->DonneLexieReference(), nullptr);
    EXPECT_NE(profonde->DonneTampon(), tampon);  // a buffer of its own, on demand
    EXPECT_EQ(profonde->DonneNoLexie(), 7);
    EXPECT_TRUE(profonde->ACodeMorphoVariante());

    // A deep clone of a record without arrays has none.
    auto* vide = new (&analex.monTasMots) Lexie();
    ASSERT_TRUE(vide->Initialise(&analex, 1, 2, nullptr, 0, 45, '-'));
    Lexie* copieVide = vide->Clone(nullptr, nullptr, true);
    // The copy keeps null pointers and does not allocate arrays for zero entries.
    EXPECT_EQ(copieVide->DonneTraits(), nullptr);
    EXPECT_EQ(copieVide->DonneSememes(), nullptr);
    // A record never bound to a pool has nowhere to be cloned to.
    Tas tas(4096, 4096);
    // With neither a given pool nor one of its own, Clone answers null, which callers have to
    // expect.
    EXPECT_EQ((new (&tas) Lexie())->Clone(nullptr, nullptr, false), nullptr);
}

TEST(Lexie, ClonesKeepTheirClass)
{
    AnalexEssai analex;
    auto* dico = reinterpret_cast<IDicoUsager*>(0x3000);
    auto* morpho = new (&analex.monTasMots) LexieMorpho();
    ASSERT_TRUE(morpho->InitialiseAvecMorpho(&analex, 1, 2, nullptr, 0, 45, '-', 4, 0));
    int complement = 0;
    morpho->MetsComplement(&complement);
    // Set after the initialisation, which would reset it to 0.
    morpho->MetsPositionCodes(321);
    auto* copieMorpho = dynamic_cast<LexieMorpho*>(morpho->Clone(nullptr, nullptr, false));
    ASSERT_NE(copieMorpho, nullptr);
    // The complement is shared as a pointer, so its owner must outlive both records.
    EXPECT_EQ(copieMorpho->DonneComplement(), &complement);
    EXPECT_EQ(copieMorpho->DonnePositionCodes(), 321);
    EXPECT_EQ(copieMorpho->DonneCodeMorpho(), 4);

    // The position of the code list is LexieMorpho's: other classes do not
    // take it.
    auto* verbe = new (&analex.monTasMots) LexieVerbe();
    ASSERT_TRUE(verbe->Initialise(&analex, 5, 2, nullptr, 0, 151, '-'));
    // Clone returns a Lexie pointer; the cast shows that the copy was built with the class of its
    // source.
    EXPECT_NE(dynamic_cast<LexieVerbe*>(verbe->Clone(nullptr, nullptr, true)), nullptr);

    auto* u = new (&analex.monTasMots) LexieU(dico);
    ASSERT_TRUE(u->Initialise(&analex, 5, 2, nullptr, 0, 45, 0));
    auto* copieU = dynamic_cast<LexieU*>(u->Clone(nullptr, nullptr, false));
    ASSERT_NE(copieU, nullptr);
    EXPECT_EQ(copieU->DonneDicoUsager(), dico);
    EXPECT_TRUE(copieU->EstLexieUsager());

    auto* uv = new (&analex.monTasMots) LexieUVerbe(9, dico);
    ASSERT_TRUE(uv->Initialise(&analex, 6, 2, nullptr, 0, 151, 0));
    // A negative number, -2097158, which must come through the copy unchanged.
    uv->MetsNoLexie(-(1 << 21) - 6);
    // One Lexie shared by two paths is a virtual base, and only dynamic_cast can go down from it.
    auto* copieUV = dynamic_cast<LexieUVerbe*>(uv->Clone(nullptr, nullptr, false));
    ASSERT_NE(copieUV, nullptr);
    EXPECT_EQ(copieUV->DonneModele(), 9);
    EXPECT_EQ(copieUV->DonneDicoUsager(), dico);
    EXPECT_EQ(copieUV->DonneNoLexie(), -(1 << 21) - 6);
    EXPECT_EQ(copieUV->DonneAdresse(), 6);
}

TEST(Lexie, SettersAndIndicators)
{
    AnalexEssai analex;
    auto* l = new (&analex.monTasMots) Lexie();
    ASSERT_TRUE(l->Initialise(&analex, 1, 2, nullptr, 0, 45, '-'));
    l->MetsGraphie("maison", 6);
    EXPECT_STREQ(l->DonneGraphieStockee(), "maison");
    // MetsCasse keeps the low three bits: 0xFE becomes 6 and the rest of the byte is cleared.
    // MetsCasseComplete stores the whole byte, of which DonneCasse still reads the 6.
    l->MetsCasse(0xFE);
    EXPECT_EQ(l->DonneCasseComplete(), 6);
    l->MetsCasseComplete(0xFE);
    EXPECT_EQ(l->DonneCasse(), 6);
    EXPECT_EQ(l->DonneCasseComplete(), 0xFE);
    EXPECT_TRUE(l->NonIndicateurC());
    EXPECT_FALSE(l->DonneIndicateurCouD());
    l->MetsIndicateurD(1);
    // C is still 0 here, so D alone makes the combined indicator true.
    EXPECT_TRUE(l->DonneIndicateurCouD());
    l->MetsIndicateurC(1);
    EXPECT_FALSE(l->NonIndicateurC());
    l->MetsIndicateurE(2);
    EXPECT_EQ(l->DonneIndicateurE(), 2);
    l->MetsIndicateurA(4);
    EXPECT_EQ(l->DonneIndicateurA(), 4);
    l->MetsIndicateurB(0);
    EXPECT_EQ(l->DonneIndicateurB(), 0);
    // 64 is 1 shifted by 6, but the record does not derive one from the other: both have to be
    // set.
    l->MetsValeurRegistre(64);
    l->MetsDecalageRegistre(6);
    EXPECT_EQ(l->DonneValeurRegistre(), 64);
    EXPECT_EQ(l->DonneDecalageRegistre(), 6);
    l->MetsIndexSecondaire(17);
    EXPECT_EQ(l->DonneIndexSecondaire(), 17);
    l->MetsNoAuxiliaire(3);
    EXPECT_EQ(l->DonneNoAuxiliaire(), 3);
    l->MetsValeurExterne(11);
    EXPECT_EQ(l->DonneValeurExterne(), 11);
    l->MetsLongueurRadical(2);
    EXPECT_EQ(l->DonneLongueurRadical(), 2);
    l->MetsCategorie(51);
    EXPECT_EQ(l->DonneCategorie(), 51);
    l->MetsATrait1243(true);
    EXPECT_TRUE(l->ATrait1243());
    l->MetsLongueurFormeFixe(3);
    EXPECT_EQ(l->DonneLongueurFormeFixe(), 3);
    l->MetsFormeVariante("xyz", 3);
    EXPECT_EQ(l->DonneLongueurVariante(), 3);
    // Built from pointer and length, since the variant form is kept with its length.
    EXPECT_EQ(std::string(l->DonneFormeVariante(), 3), "xyz");
}

// --- Records read from a lexicon written by the project's writer --------

class LexieLexiqueTest : public ::testing::Test {
protected:
    // monDico receives the address of monAnalex, so the analyser is declared before it and
    // destroyed after it.
    LexieLexiqueTest() : monEcrivain(essai_lexique::NouvelEcrivain()), monDico(&monAnalex) {}

    // Installs the written lexicon and opens the analyser's lexicon on it.
    void Termine()
    {
        std::string erreur;
        // A failed ASSERT leaves this helper and not the test that called it, which then goes on
        // without an open lexicon.
        ASSERT_TRUE(monEcrivain.Termine(&erreur)) << erreur;
        // The written tables must be installed before the lexicon is opened on them. Lexemes have
        // to be added before this helper runs, and positions asked for after it.
        essai_lexique::InstalleLexique(monEcrivain);
        monDico.Ouvre(Dico::kRacineDesTables);
        ASSERT_TRUE(monDico.EstOuvert());
        // From here on Initialise finds a lexicon and reads the entries; before, it would have
        // read nothing.
        monAnalex.monDico = &monDico;
    }

    // Bit position of the record data of a lexeme whose category is written
    // first (after its letter, link bit, length code, kind bit and category).
    int32_t PositionDonnees(const std::string& forme)
    {
        struct Recepteur : RecepteurEntrees {
            // Called for each entry found, so with several the last one counts. The tests give
            // each form a single entry.
            void Recoit(const EntreeTrouvee& e) override { position = e.positionSuite; }
            // Stays -1 when the form is not found, which the tests check with ASSERT_GT before
            // using it.
            int32_t position = -1;
        } recepteur;
        monDico.ChercheExacte(forme.data(), forme.data() + forme.size(), recepteur);
        return recepteur.position;
    }

    AnalexEssai monAnalex;
    EcrivainLexique monEcrivain;
    Dico monDico;
};

TEST_F(LexieLexiqueTest, TheEntrysTraitListFillsTheRecord)
{
    // Some codes are followed by data of their own: 17 bits after 260, one bit after 310, 18 bits
    // after 2390. A wrong width would shift the reading of all that follows. Code 0 closes the
    // list, with 77 left behind it.
    const int cle = monEcrivain.AjouteLexeme("mot", SuiteBits()
                                                        .Categorie(45, 0, false)
                                                        .CodeTrait(58)
                                                        .CodeTrait(1243)
                                                        .CodeTrait(260)
                                                        .Bits(3, 17)
                                                        .CodeTrait(310)
                                                        .Bit(true)
                                                        .CodeTrait(2390)
                                                        .Bits(6, 18)
                                                        .CodeTrait(0)
                                                        .CodeTrait(77));
    Termine();
    const int32_t position = PositionDonnees("mot");
    ASSERT_GT(position, 0);

    auto* l = new (&monAnalex.monTasMots) Lexie();
    ASSERT_TRUE(l->Initialise(&monAnalex, monEcrivain.DonnePosition(cle), position, "mot", 3, 45, '-'));
    EXPECT_EQ(l->DonneAdresse(), monEcrivain.DonnePosition(cle));
    // The lexeme number is found from the entry's address, not from the reading position.
    EXPECT_EQ(l->DonneNoLexie(), monEcrivain.DonneNoLexie(cle));
    EXPECT_TRUE(l->ATrait(58));
    EXPECT_TRUE(l->ATrait1243());
    // The 3 read from the entry becomes 4 * 3 - 2 = 10.
    EXPECT_EQ(l->DonneValeur255(260), 4 * 3 - 2);
    EXPECT_EQ(l->DonneMarque(0), 1);
    EXPECT_EQ(l->DonneValeurOctet(310), 1);
    // A byte trait is present in the list as well as in its own store.
    EXPECT_TRUE(l->ATrait(310));
    // 6 is stored and read less 1, as for a value set by hand.
    EXPECT_EQ(l->DonneValeur2389(2390), 5);
    EXPECT_FALSE(l->ATrait(77));  // after the closing code
    // A position where no lexeme entry starts gives no lexeme number.
    auto* ailleurs = new (&monAnalex.monTasMots) Lexie();
    // The same reading position with an address one further: the traits can still be read, but the
    // number is not found.
    ASSERT_TRUE(ailleurs->Initialise(&monAnalex, monEcrivain.DonnePosition(cle) + 1, position, nullptr, 0, 45, '-'));
    EXPECT_EQ(ailleurs->DonneNoLexie(), -1);
    // The position has moved past the data that was read.
    EXPECT_GT(l->DonnePositionLecture(), position);
}

TEST_F(LexieLexiqueTest, AnEntryWithoutTraitsGetsTheAnalysersDefaultList)
{
    monEcrivain.AjouteLexeme("vide", SuiteBits().Categorie(45, 0, false).CodeTrait(0));
    Termine();
    auto* l = new (&monAnalex.monTasMots) Lexie();
    ASSERT_TRUE(l->Initialise(&monAnalex, 1, PositionDonnees("vide"), nullptr, 0, 45, '-'));
    EXPECT_TRUE(l->ATrait(999));
    // The default trait and the ending entry.
    EXPECT_EQ(l->DonneNbTraits(), 2);
}

TEST_F(LexieLexiqueTest, TheAdditionalCodeListComesFirstWithoutRepeatsOrMarkers)
{
    // The first list runs up to the first code 0, its codes carrying 25 bits of data; the ordinary
    // traits, here 58, follow up to the second.
    monEcrivain.AjouteLexeme("code", SuiteBits()
                                         .Categorie(45, 0, false)
                                         .CodeTrait(12)
                                         .Bits(100, 25)
                                         .CodeTrait(12)
                                         .Bits(200, 25)
                                         .CodeTrait(1414)
                                         .CodeTrait(13)
                                         .Bits(300, 25)
                                         .CodeTrait(12)
                                         .Bits(400, 25)
                                         .CodeTrait(0)
                                         .CodeTrait(58)
                                         .CodeTrait(0));
    Termine();
    // Without this, a default trait could enter the count checked below.
    monAnalex.avecDefauts = false;
    const int32_t position = PositionDonnees("code");
    ASSERT_GT(position, 0);

    auto* avec = new (&monAnalex.monTasMots) LexieMorpho();
    // Bit 9 of the morphological code announces the code list; the low bits still give the number
    // 4.
    ASSERT_TRUE(avec->InitialiseAvecMorpho(&monAnalex, 1, position, "code", 4, 45, '-', (1 << 9) | 4, 0));
    EXPECT_EQ(avec->DonnePositionCodes(), position);
    // 12, 13, 12, 58 and the ending entry. The second 12 directly follows another and is dropped,
    // the one after 13 is kept, and 1414 is left out.
    ASSERT_EQ(avec->DonneNbTraits(), 5);
    const TraitLexie* t = avec->DonneTraits();
    EXPECT_EQ(t[0].monCode, 12);
    // The 100 written after the code is not kept as the trait's value.
    EXPECT_EQ(t[0].maValeur, 0);
    EXPECT_EQ(t[1].monCode, 13);
    EXPECT_EQ(t[2].monCode, 12);
    EXPECT_EQ(t[3].monCode, 58);
    EXPECT_FALSE(avec->ATrait(1414));

    // Bit 9 clear: no code list, the traits are read from the position.
    auto* sans = new (&monAnalex.monTasMots) LexieMorpho();
    // A leftover position that the initialisation must clear when there is no code list.
    sans->MetsPositionCodes(5);
    ASSERT_TRUE(sans->InitialiseAvecMorpho(&monAnalex, 1, position, "code", 4, 45, '-', 4, 0));
    EXPECT_EQ(sans->DonnePositionCodes(), 0);
    EXPECT_TRUE(sans->ATrait(12));
}

TEST_F(LexieLexiqueTest, KnownLexemesNineToSeventyEight)
{
    const int a = monEcrivain.AjouteLexeme("a", SuiteBits().Categorie(1, 0, false).CodeTrait(0));
    const int b = monEcrivain.AjouteLexeme("b", SuiteBits().Categorie(1, 0, false).CodeTrait(0));
    const int c = monEcrivain.AjouteLexeme("c", SuiteBits().Categorie(1, 0, false).CodeTrait(0));
    const int d = monEcrivain.AjouteLexeme("d", SuiteBits().Categorie(1, 0, false).CodeTrait(0));
    // Slots 8 and 79 lie just outside the range and 9 and 78 are its two ends, so a limit off by
    // one shows on either side.
    monEcrivain.MetsLexieConnue(8, a);
    monEcrivain.MetsLexieConnue(9, b);
    monEcrivain.MetsLexieConnue(78, c);
    monEcrivain.MetsLexieConnue(79, d);
    Termine();
    auto lexie = [&](int cle) {
        auto* l = new (&monAnalex.monTasMots) Lexie();
        // The form is picked by the distance from the first key, so the lexemes must be added one
        // after another in the order of the letters.
        l->Initialise(&monAnalex, monEcrivain.DonnePosition(cle), PositionDonnees(std::string(1, "abcd"[cle - a])),
                      nullptr, 0, 1, '-');
        return l;
    };
    EXPECT_FALSE(lexie(a)->EstLexieConnue9a78());
    EXPECT_TRUE(lexie(b)->EstLexieConnue9a78());
    EXPECT_TRUE(lexie(c)->EstLexieConnue9a78());
    EXPECT_FALSE(lexie(d)->EstLexieConnue9a78());
}

// The class value comes from the companion tables by lexeme number; a
// lexicon without classes, a word of the personal dictionary and a record
// without an analyser answer 0.
TEST_F(LexieLexiqueTest, ClassValuesComeFromTheCompanionTables)
{
    const int a = monEcrivain.AjouteLexeme("a", SuiteBits().Categorie(1, 0, false).CodeTrait(0));
    const int b = monEcrivain.AjouteLexeme("b", SuiteBits().Categorie(1, 0, false).CodeTrait(0));
    const int c = monEcrivain.AjouteLexeme("c", SuiteBits().Categorie(1, 0, false).CodeTrait(0));
    monEcrivain.MetsClasseLexie(a, 74);
    // A class of 0 cannot be told from no class: both read as 0.
    monEcrivain.MetsClasseLexie(b, 0);
    monEcrivain.MetsClasseLexie(c, 21);
    Termine();
    auto lexie = [&](int cle) {
        auto* l = new (&monAnalex.monTasMots) Lexie();
        // The address of the entry gives the record its number, which is the key to the class
        // tables.
        l->Initialise(&monAnalex, monEcrivain.DonnePosition(cle), PositionDonnees(std::string(1, "abc"[cle - a])),
                      nullptr, 0, 1, '-');
        return l;
    };
    EXPECT_EQ(lexie(a)->DonneClasse(), 74);
    EXPECT_EQ(lexie(b)->DonneClasse(), 0);
    EXPECT_EQ(lexie(c)->DonneClasse(), 21);
    // A personal word under the same number, and a record without analyser.
    auto* u = new (&monAnalex.monTasMots) LexieU(nullptr);
    u->Initialise(&monAnalex, 1, PositionDonnees("a"), nullptr, 0, 1, '-');
    // Set after Initialise, which also deals with the number. It is the number of a lexeme of
    // class 74, so the 0 comes from the record being a personal word.
    u->MetsNoLexie(monEcrivain.DonneNoLexie(a));
    EXPECT_EQ(u->DonneClasse(), 0);
    // Built on the stack and never initialised: the number is right, but there is no analyser
    // through which to reach the tables.
    Lexie seule;
    seule.MetsNoLexie(monEcrivain.DonneNoLexie(a));
    EXPECT_EQ(seule.DonneClasse(), 0);
}

TEST_F(LexieLexiqueTest, ALexiconWithoutClassesAnswersZero)
{
    const int a = monEcrivain.AjouteLexeme("a", SuiteBits().Categorie(1, 0, false).CodeTrait(0));
    Termine();
    EXPECT_FALSE(DonneDonneesChargees()->DonneTables().AClasses());
    auto* l = new (&monAnalex.monTasMots) Lexie();
    l->Initialise(&monAnalex, monEcrivain.DonnePosition(a), PositionDonnees("a"), nullptr, 0, 1, '-');
    // The number was found, so the 0 below comes from the lexicon having no classes and not from
    // an unknown lexeme.
    EXPECT_GT(l->DonneNoLexie(), 0);
    EXPECT_EQ(l->DonneClasse(), 0);
}

}  // namespace
