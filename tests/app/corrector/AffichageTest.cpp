// The display record of a sentence: its text as shown, its separator and
// its states.

#include <gtest/gtest.h>

#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorr.h"
#include "engine/words/CellulePhrase.h"
#include "tests/app/corrector/ControleurEssai.h"
#include "tests/app/corrector/PrefsInstallees.h"

namespace {

// Takes the length from maLongueur rather than from a terminator, so a comparison covers the exact
// text, with its trailing blanks and its separator.
std::string Texte(const Affichage& a)
{
    return std::string(a.monTexte, static_cast<std::size_t>(a.maLongueur));
}

// Hands out and completes every sentence of the controller.
void AnalyseTout(ControleurEssai& ctrl)
{
    // The call does the work and its result ends the loop, so the body stays empty.
    while (ctrl.AnalyseProchainePhrase()) {
    }
}

}  // namespace

TEST(Affichage, SansAnalyseTexteReconstruit)
{
    RemiseArretEssai remise;
    // The first sentence is split into two literals because a hex escape takes every hex digit
    // that follows: written as one, \xca would absorb the d of "dit".
    ControleurEssai ctrl(
        {"L'homme   vient,\xca"
         "dit-il.",
         "Fin."});
    AnalyseTout(ctrl);
    Affichage* a = CtrlCorr::DonneAffichage(ctrl.mesCellules[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->mesEtats & Affichage::kSansAnalyse, Affichage::kSansAnalyse);
    EXPECT_FALSE(a->EstPretePourAffichage());
    EXPECT_FALSE(a->EstAffichable());  // no analysis: neutral
    EXPECT_EQ(a->monNbAnalyses, 0);
    const CellulePhrase* c = ctrl.mesCellules[0];
    // Fatal on a mismatch, since the loop below uses one index for the tokens of both the record
    // and the cell.
    ASSERT_EQ(a->monNbJetons, c->monNbJetons);
    // Every token at its start, with its own blanks after it.
    for (int i = 0; i < a->monNbJetons; ++i) {
        const JetonPhrase& j = c->mesJetons[i];
        // The two texts have their own offsets, mesDebutsJetons for the shown text and debutCopie
        // for the cell's, so only the bytes of the token are compared.
        EXPECT_EQ(std::string(a->monTexte + a->mesDebutsJetons[i], static_cast<std::size_t>(j.longueurCopie)),
                  std::string(c->monTexteJetons + j.debutCopie, static_cast<std::size_t>(j.longueurCopie)));
    }
    // mesDebutsJetons has one entry more than there are tokens. The last one marks where the
    // tokens and their blanks end; whatever lies from there to maLongueur is the separator.
    EXPECT_EQ(a->mesDebutsJetons[a->monNbJetons], a->maLongueur);  // no line break: no separator
    EXPECT_EQ(a->monNbMots, 5);                                    // L, homme, vient, dit, il
    EXPECT_LE(a->maLongueur + 3 + 4, a->DonneCapaciteTexte());
}

TEST(Affichage, PretePourAffichageEtAffichable)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Un."});
    AnalyseTout(ctrl);
    Affichage* a = CtrlCorr::DonneAffichage(ctrl.mesCellules[0]);
    ASSERT_NE(a, nullptr);
    // An assignment, not an |=: it also drops the kSansAnalyse left by the pass above, which would
    // keep the record from being ready.
    a->mesEtats = Affichage::kAnalyseComplete;  // as if an analysis had been recorded
    EXPECT_TRUE(a->EstPretePourAffichage());
    EXPECT_TRUE(a->EstAffichable());
    // EstAffichable also depends on the cell, so the record stops being displayable although its
    // own states have not changed.
    ctrl.mesCellules[0]->MetsAnalyseeBis(1);  // a new analysis not yet taken up
    EXPECT_FALSE(a->EstAffichable());
    ctrl.mesCellules[0]->MetsAnalyseeBis(0);
    // With both flags set, kSansAnalyse prevails over kAnalyseComplete.
    a->mesEtats |= Affichage::kSansAnalyse;
    EXPECT_FALSE(a->EstPretePourAffichage());
    EXPECT_FALSE(a->EstAffichable());
}

// The separator after a sentence; a single line break is doubled under
// the setting, and only it.
TEST(Affichage, Separateurs)
{
    struct Cas {
        std::int16_t sauts;
        bool derniere;
        std::uint8_t doubler;
        const char* separateur;
        std::uint16_t etats;
    };
    // One break gives "\r", or "\r\r" with the setting on; two give "\r\r" either way; 999 gives
    // three and adds kSautDeSection. The last sentence gets no separator, yet keeps kSuiviSaut
    // when its count is not zero.
    const Cas cas[] = {
        {0, false, 0, "", 0},
        {1, false, 0, "\r", Affichage::kSuiviSaut},
        {2, false, 0, "\r\r", Affichage::kSuiviSaut},
        {999, false, 0, "\r\r\r", Affichage::kSuiviSaut | Affichage::kSautDeSection},
        {2, true, 0, "", Affichage::kSuiviSaut},
        {0, true, 0, "", 0},
        {1, false, 1, "\r\r", Affichage::kSuiviSaut},
        {2, false, 1, "\r\r", Affichage::kSuiviSaut},
        {999, false, 1, "\r\r\r", Affichage::kSuiviSaut | Affichage::kSautDeSection},
        {1, true, 1, "", Affichage::kSuiviSaut},
        {0, false, 1, "", 0},
    };
    for (const Cas& k : cas) {
        PrefsInstallees installees;
        EXPECT_EQ(installees.prefs.mesReglages.doublerRetoursDeChariot, 0);  // off by default
        installees.prefs.mesReglages.doublerRetoursDeChariot = k.doubler;
        RemiseArretEssai remise;
        ControleurEssai ctrl({"Un mot.", "Deux."});
        // Of the two sentences, index 1 is the one with nothing after it.
        CellulePhrase* c = ctrl.mesCellules[k.derniere ? 1 : 0];
        c->mesSautsApres = k.sauts;
        AnalyseTout(ctrl);
        Affichage* a = CtrlCorr::DonneAffichage(c);
        ASSERT_NE(a, nullptr);
        const std::int16_t fin = a->mesDebutsJetons[a->monNbJetons];
        // Reading from fin leaves out the blanks after the last token, so only the separator is
        // compared. The int() makes the message show a number, as a std::uint8_t would stream as a
        // character.
        EXPECT_EQ(std::string(a->monTexte + fin, static_cast<std::size_t>(a->maLongueur - fin)), k.separateur)
            << k.sauts << " " << int(k.doubler);
        // Masked, because the record carries other states after the pass.
        EXPECT_EQ(a->mesEtats & (Affichage::kSuiviSaut | Affichage::kSautDeSection), k.etats) << k.sauts;
        EXPECT_LE(a->maLongueur, a->DonneCapaciteTexte());
    }
}

TEST(Affichage, FinDeBloc)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Un.", "Deux."});
    // The flag belongs to the cell; only the record of that cell may end a block, not that of the
    // last sentence.
    ctrl.mesCellules[0]->estSuiviAutre = true;
    AnalyseTout(ctrl);
    EXPECT_NE(CtrlCorr::DonneAffichage(ctrl.mesCellules[0])->mesEtats & Affichage::kFinDeBloc, 0);
    EXPECT_EQ(CtrlCorr::DonneAffichage(ctrl.mesCellules[1])->mesEtats & Affichage::kFinDeBloc, 0);
}

TEST(Affichage, EspacesAjoutesDansLaPlace)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Il vient.", "Oui."});
    ctrl.mesCellules[0]->mesSautsApres = 2;
    AnalyseTout(ctrl);
    Affichage* a = CtrlCorr::DonneAffichage(ctrl.mesCellules[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Texte(*a), "Il vient. \r\r");
    // The blanks go in before the separator, which moves along: the tokens' end passes from 10 to
    // 12 and the length from 12 to 14.
    a->AjouteEspaces(2);
    EXPECT_EQ(Texte(*a), "Il vient.   \r\r");
    EXPECT_EQ(a->mesDebutsJetons[a->monNbJetons], 12);
    // Far more than the spare room: the text grows, nothing is written past
    // it (the sanitizer build checks the writes).
    a->AjouteEspaces(300);
    EXPECT_EQ(a->maLongueur, 12 + 300 + 2);
    EXPECT_LE(a->maLongueur, a->DonneCapaciteTexte());
    EXPECT_EQ(std::string(a->monTexte + a->maLongueur - 2, 2), "\r\r");
    // Fewer blanks: only blanks go, never the token.
    a->AjusteEspacesFin(-1000, 0);
    // The request exceeds the 303 blanks present (1 + 2 + 300), so the end stops at 9, right after
    // the period, and the separator follows it.
    EXPECT_EQ(Texte(*a), "Il vient.\r\r");
}

TEST(Affichage, EspacesDeLaCelluleSuivisParLeTexte)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Il vient.", "Oui."});
    AnalyseTout(ctrl);
    CellulePhrase* c = ctrl.mesCellules[0];
    bool change = false;
    // The 3 is the total wanted, not an addition: one blank was already there. The record shows
    // the change without another AnalyseTout.
    c->MetsAJourFin(3, 0, false, &change);  // two more spaces after the sentence
    Affichage* a = CtrlCorr::DonneAffichage(c);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Texte(*a), "Il vient.   ");
}

TEST(Affichage, ConstructionEtPreparation)
{
    ControleurEssai ctrl({"Un deux."});
    // The tokens are cut first, because the record's token count is compared with the cell's right
    // after construction.
    ctrl.mesCellules[0]->DecoupeEnJetons();
    Affichage a(ctrl.mesCellules[0], &ctrl);
    EXPECT_EQ(a.mesEtats, 0);
    EXPECT_EQ(a.monCtrl, &ctrl);
    EXPECT_EQ(a.monCorrecteur, nullptr);
    EXPECT_EQ(a.monNbJetons, ctrl.mesCellules[0]->monNbJetons);
    EXPECT_EQ(a.monTexte, nullptr);
    EXPECT_EQ(a.mesPlagesRecherche.Grandeur, 0);
    a.PrepareAnalyse();
    ASSERT_NE(a.monTasAnalyse, nullptr);
    ASSERT_NE(a.mesAnalyses, nullptr);
    ASSERT_NE(a.mesAnalysesEnReserve, nullptr);
    Tas* tas = a.monTasAnalyse;
    // A nonzero value, so that the reset by the second PrepareAnalyse can be seen, while the same
    // heap pointer shows that the heap is reused.
    a.maMargeCorrections = 9;
    a.PrepareAnalyse();  // emptied, not made again
    EXPECT_EQ(a.monTasAnalyse, tas);
    EXPECT_EQ(a.maMargeCorrections, 0);
    // Ending with no analysis recorded returns 0 and sets kSansAnalyse.
    EXPECT_EQ(a.TermineAnalyse(), 0);
    EXPECT_NE(a.mesEtats & Affichage::kSansAnalyse, 0);
    // A null cell is accepted and gives a record without tokens, whose rebuilt text is empty.
    Affichage vide(nullptr, &ctrl);
    EXPECT_EQ(vide.monNbJetons, 0);
    vide.ReconstruitTexte();
    EXPECT_EQ(vide.maLongueur, 0);
    vide.AjouteEspaces(3);  // no token: nothing
    EXPECT_EQ(vide.maLongueur, 0);
}

TEST(Affichage, OperationsDeFenetreSansCorrecteur)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Un.", "Deux."});
    ctrl.mesCellules[0]->mesSautsApres = 999;
    AnalyseTout(ctrl);
    Affichage* a = CtrlCorr::DonneAffichage(ctrl.mesCellules[0]);
    ASSERT_NE(a, nullptr);
    // Taken before the calls, so the final check shows that they add kAttributsEffaces and alter
    // no other state.
    const std::uint16_t avant = a->mesEtats;
    a->EffaceAttributsUneFois();
    EXPECT_EQ(a->mesEtats, avant | Affichage::kAttributsEffaces);
    a->EffaceAttributsUneFois();
    a->EffaceAttributsSoulignement();
    // Even after a section break (999), a null argument leaves the record without a separation
    // object.
    a->ActualiseSeparation(nullptr);
    EXPECT_EQ(a->monObjetSeparation, nullptr);
    EXPECT_EQ(a->mesEtats, avant | Affichage::kAttributsEffaces);
}
