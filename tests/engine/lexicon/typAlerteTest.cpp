/*
 * Writes alert lists as raw fields, reads them back record by record, then runs them against a
 * scripted tree and looks at the remarks raised. A list is a run of variable-length records closed
 * by a number of 0. An alert becomes a remark only if the settings signal its number and its
 * conditions hold on the tree. The tables must be fully written before TablesCoocInstallees is
 * built, and what it installs is in force for the rest of the test. Remarks pile up in the tree,
 * so a test clears them before it checks a new absence.
 */
#include "engine/lexicon/typAlerte.h"

#include <gtest/gtest.h>

#include "base/containers/Tas.h"
#include "engine/lexicon/CandidatCooc.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/IterAlertes.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/LstAlertes.h"
#include "tests/engine/lexicon/ArbreScripte.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using T = TablesCooc;
using E = EcrivainTablesCooc;

class typAlerteTest : public ::testing::Test {
protected:
    // An alert list of the condition table from raw u16/u32 fields.
    uint32_t Liste(std::initializer_list<std::pair<int, uint32_t>> champs)
    {
        // Taken before anything is written: this offset is what the alert lists and dictionary
        // records refer to.
        const uint32_t debut = e.Position(T::kConditions);
        for (auto [taille, v] : champs) {
            if (taille == 2)
                e.Mot16(T::kConditions, static_cast<uint16_t>(v));
            else
                e.Mot32(T::kConditions, v);
        }
        return debut;
    }
    E e;
    ArbreScripte arbre;
    NoeudScripte* tete = arbre.Noeud(151);
    typLien* cellule = arbre.Cellule(tete);
};

TEST_F(typAlerteTest, RecordsOfEachKindAndTheirEnd)
{
    // The first word of a record holds the number in its low bits, the class in bits 13 and 14,
    // and in bit 15 whether a conditions field follows. 0x2001 is class 1, number 1, in 6 bytes;
    // 0x8005 is class 0, number 5, in 10 bytes. 0x2000 has number 0 and ends the list, so 0x0009
    // must never come out.
    const uint32_t cooc = Liste({{2, 0x2001}, {4, 77}, {2, 0x8005}, {4, 300}, {4, 78}, {2, 0x2000}, {2, 0x0009}});
    // With bit 15 set, a government record carries both a code and conditions: 2 + 2 + 4 + 4 = 12
    // bytes. Without it, only the text follows the first word, 6 bytes in all.
    const uint32_t regime = Liste({{2, 0x0003}, {4, 80}, {2, 0xC004}, {2, 3}, {4, 400}, {4, 81}, {2, 0}});
    const uint32_t adj = Liste({{2, 0x4007}, {2, 2525}, {4, 500}, {4, 82}, {2, 0}});
    TablesCoocInstallees installees(e);

    LstAlertesCooc lc(cooc, nullptr);
    IterAlertesCooc ic(lc);
    typAlerteCooc a;
    ASSERT_TRUE(ic.Suivant(a));
    // The class chooses the base added to the stored number: class 1 gives 2388 + 1 = 2389, while
    // class 0 below gives 104 + 5 = 109.
    EXPECT_EQ(a.monNumero, 2389);
    EXPECT_EQ(a.DonneClasse(), 1);
    EXPECT_EQ(a.maValeur, 0u);
    EXPECT_EQ(a.monTexte, 77u);
    EXPECT_EQ(a.maSorte, 2);
    EXPECT_EQ(a.monMode, 3);
    ASSERT_TRUE(ic.Suivant(a));  // 10 bytes with conditions
    EXPECT_EQ(a.monNumero, 109);
    EXPECT_EQ(a.maValeur, 300u);
    EXPECT_EQ(a.monTexte, 78u);
    EXPECT_FALSE(ic.Suivant(a));  // 0x2000: class 1, number 0
    EXPECT_EQ(a.DonneClasse(), 0);
    // Once ended, the iterator stays ended: the word after the terminator is not taken for a new
    // record.
    EXPECT_FALSE(ic.Suivant(a));

    LstAlertesRegime lr(regime, nullptr);
    IterAlertesRegime ir(lr);
    typAlerteRegime r;
    ASSERT_TRUE(ir.Suivant(r));
    // A record without a code field reads as 0xFFFF, which keeps it apart from a real code.
    EXPECT_EQ(r.monCode, 0xFFFF);
    EXPECT_EQ(r.monTexte, 80u);
    ASSERT_TRUE(ir.Suivant(r));  // 12 bytes
    EXPECT_EQ(r.monNumero, 4 + 104);
    EXPECT_EQ(r.DonneClasse(), 2);
    // Codes are stored one higher than they are used: the 3 written above is read as 2.
    EXPECT_EQ(r.monCode, 2);
    EXPECT_EQ(r.maValeur, 400u);
    EXPECT_EQ(r.monTexte, 81u);
    EXPECT_FALSE(ir.Suivant(r));

    LstAlertesAdj la(adj, nullptr);
    IterAlertesAdj ia(la);
    typAlerteAdj l;
    ASSERT_TRUE(ia.Suivant(l));  // always 12 bytes, bit 15 not read
    EXPECT_EQ(l.monNumero, 7 + 104);
    EXPECT_EQ(l.monCode, 2525);
    EXPECT_EQ(l.maValeur, 500u);
    EXPECT_EQ(l.monTexte, 82u);
    EXPECT_FALSE(ia.Suivant(l));
}

TEST_F(typAlerteTest, ACutRecordEndsTheList)
{
    // Bit 15 announces a record of 10 bytes, but only 4 were written before the table ends.
    const uint32_t cooc = Liste({{2, 0x8005}, {2, 1}});
    TablesCoocInstallees installees(e);
    LstAlertesCooc lc(cooc, nullptr);
    IterAlertesCooc ic(lc);
    typAlerteCooc a;
    EXPECT_FALSE(ic.Suivant(a));
}

TEST_F(typAlerteTest, EntryAlertsUnderConditionsAndWeights)
{
    // Lists are written from the inside out, because each one stores the position of the list it
    // refers to. The two alerts differ only in the weight list behind condition 2536: none for the
    // first, {2312, 64} for the second.
    const uint32_t faible = e.ListeSorte5({{2312, 64}});
    const uint32_t cond = e.ListeSorte4({{2536, 0}});
    const uint32_t condFaible = e.ListeSorte4({{2536, faible}});
    const uint32_t rel = e.ListeRelations({{3, cond}});
    const uint32_t relFaible = e.ListeRelations({{3, condFaible}});
    const uint32_t alertes = Liste({{2, 0x8001}, {4, rel}, {4, 10}, {2, 0x8002}, {4, relFaible}, {4, 11}, {2, 0}});
    TablesCoocInstallees installees(e);
    // Both remarks are signalled, so the absence of 106 can only come from its conditions and
    // weights.
    arbre.remarquesSignalees = {105, 106};
    NoeudScripte* d = arbre.Noeud(405);
    // The relation was written as 3 and is looked up as 2, so the dependant is registered under 2.
    arbre.dependants[{tete, 2}] = {d};
    LstAlertesCooc liste(alertes, nullptr);
    liste.VerifieAlertes(cellule, 0, nullptr);
    // The second alert's conditions hold with weight A lowered: not raised.
    ASSERT_EQ(arbre.remarques.size(), 1u);
    EXPECT_EQ(arbre.remarques[0].numero, 105);
    EXPECT_EQ(arbre.remarques[0].texte, 10u);
    EXPECT_TRUE(arbre.remarques[0].drapeau);  // class 0
    // A remark that the settings do not signal is not tested further.
    arbre.remarques.clear();
    // Now 105 is held back by the settings and 106 by its lowered weight, so nothing may be
    // raised.
    arbre.remarquesSignalees = {106};
    liste.VerifieAlertes(cellule, 0, nullptr);
    EXPECT_TRUE(arbre.remarques.empty());
    // No dependant: nothing.
    arbre.remarquesSignalees = {105};
    // With 105 signalled again, the missing dependant alone must make its conditions fail.
    arbre.dependants.clear();
    liste.VerifieAlertes(cellule, 0, nullptr);
    EXPECT_TRUE(arbre.remarques.empty());
}

TEST_F(typAlerteTest, AlertsWithoutConditionsNeedAUsefulHead)
{
    // Bit 15 is clear, so the record has no conditions and the head's own weight decides: 60 is
    // too low to raise the remark, 100 is enough.
    const uint32_t alertes = Liste({{2, 0x0001}, {4, 10}, {2, 0}});
    TablesCoocInstallees installees(e);
    arbre.remarquesSignalees = {105};
    LstAlertesCooc liste(alertes, nullptr);
    tete->poids = 60;
    liste.VerifieAlertes(cellule, 0, nullptr);
    EXPECT_TRUE(arbre.remarques.empty());
    tete->poids = 100;
    liste.VerifieAlertes(cellule, 0, nullptr);
    EXPECT_EQ(arbre.remarques.size(), 1u);
}

TEST_F(typAlerteTest, GovernmentAndLexemeAlerts)
{
    const uint32_t cond = e.ListeSorte4({{2536, 0}});
    const uint32_t regime = Liste({{2, 0x8003}, {2, 3}, {4, cond}, {4, 20}, {2, 0}});
    const uint32_t conditions = e.ListeSorte5({{2245, 0}});
    // Bit 15 is clear, yet the conditions are present and tested, since a lexeme alert has a fixed
    // layout of 12 bytes. Its number is 104 + 4 = 108.
    const uint32_t adj = Liste({{2, 0x0004}, {2, 2525}, {4, conditions}, {4, 30}, {2, 0}});
    TablesCoocInstallees installees(e);
    arbre.remarquesSignalees = {107, 108};
    NoeudScripte* d = arbre.Noeud(405);
    arbre.dependants[{tete, 2}] = {d};
    LstAlertesRegime lr(regime, nullptr);
    lr.VerifieAlertes(cellule, 0, nullptr);
    ASSERT_EQ(arbre.remarques.size(), 1u);
    EXPECT_EQ(arbre.remarques[0].numero, 107);

    arbre.remarques.clear();
    Lexie lexie;  // no analyser: no owning lexicon, the texts' positions still go through
    lexie.VerifieAlertes(cellule, 0);
    EXPECT_TRUE(arbre.remarques.empty());  // a lexeme without alerts
    // From here each call adds one thing the alert needs: the list itself, then a node for code
    // 2525, then a gender that satisfies condition 2245. The remark may appear only at the last
    // step.
    lexie.MetsAlertes(adj);
    lexie.VerifieAlertes(cellule, 0);
    EXPECT_TRUE(arbre.remarques.empty());  // no node for code 2525
    NoeudScripte* infinitif = arbre.Noeud(151);
    arbre.noeudsDeCode[2525] = infinitif;
    lexie.VerifieAlertes(cellule, 0);
    EXPECT_TRUE(arbre.remarques.empty());  // its conditions fail
    infinitif->genre = 4;
    lexie.VerifieAlertes(cellule, 0);
    ASSERT_EQ(arbre.remarques.size(), 1u);
    EXPECT_EQ(arbre.remarques[0].numero, 108);
    EXPECT_EQ(arbre.remarques[0].texte, 30u);
}

TEST_F(typAlerteTest, DictionaryEntryPoints)
{
    const uint32_t alertes = Liste({{2, 0x0001}, {4, 10}, {2, 0}});
    const uint32_t regime = Liste({{2, 0x0002}, {4, 11}, {2, 0}});
    e.Remplis(T::kRelations, 40);
    const uint32_t rel = e.ListeRelations({{3, 0}});
    // The entry's alerts are stored within its record, while the government alerts form a record
    // of their own that does not count as an entry, hence the count of 1 below.
    const uint32_t records = e.ListeRecords({E::Entree(rel, 6, -1, alertes), E::AlertesRegime(regime)});
    TablesCoocInstallees installees(e);
    Tas tas{4096, 4096};
    // The dictionary is built in the local heap, so it must not be deleted and cannot outlive tas.
    CoocDico* d = CoocDico::ConstruisCoocDico(nullptr, &tas, 1, records, 0, 0, 0);
    ASSERT_EQ(d->DonneNbEntrees(), 1);
    arbre.remarquesSignalees = {105, 106};
    // The two calls read different lists, 0x0001 giving 105 and 0x0002 giving 106. The remarks are
    // checked in the order of the calls.
    d->VerifieAlertesEntree(0, cellule, 0, nullptr);
    d->VerifieAlertesRegime(cellule, 0);
    ASSERT_EQ(arbre.remarques.size(), 2u);
    EXPECT_EQ(arbre.remarques[0].numero, 105);
    EXPECT_EQ(arbre.remarques[1].numero, 106);
}

}  // namespace
