// Text typed in the corrector's window, the host text read again and
// aligned, the reactivation of the corrector and its re-analyses, on the
// real engine with the in-memory host and the recording window.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/AlignementBloc.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilStatsRepetitions.h"
#include "app/corrector/OperationUndo.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/JournalDicoUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/parse/Analyseur.h"
#include "engine/words/Analex.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/typMarquePaire.h"
#include "settings/Appli.h"
#include "settings/Prefs.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"

namespace {

using hote_essai::CorrecteurHote;
using hote_essai::TexteExemple;

const char kDixPhrases[] =
    "Le chat dort sur le tapis. Il fait beau ce matin. Nous partons demain pour la mer. "
    "Les enfants jouent dans le jardin. Elle lit un livre ancien. Le train arrive en retard. "
    "Il mange une pomme rouge. La maison est grande. Nous aimons la musique. Le soleil brille fort.";

// The ten sentences thirty times: an analysis long enough to act during it.
std::string TroisCentsPhrases()
{
    std::string texte;
    for (int i = 0; i < 30; ++i) texte += kDixPhrases + std::string(" ");
    texte.pop_back();
    return texte;
}

std::string Utf8(const std::u16string& t)
{
    return UniChaine(t.data(), static_cast<int>(t.size())).PreteCString(UniChaine::kCodageUTF8);
}

std::vector<Affichage*> AffichagesDe(const CtrlCorrecteur& ctrl)
{
    std::vector<Affichage*> v;
    for (const Cellule* c = ctrl.mesAffichages->Debut; c != nullptr; c = c->suivant)
        v.push_back(static_cast<Affichage*>(c->donnee));
    return v;
}

// Display records are told apart by their creation numbers (a new record
// has another one), not by their addresses, which the heap may give again,
// nor by a field of theirs, which the corrector's threads may write.
std::set<std::uint64_t>& Marques()
{
    static std::set<std::uint64_t> marques;
    return marques;
}
void Marque(const std::vector<Affichage*>& affichages)
{
    for (const Affichage* a : affichages) Marques().insert(a->DonneNumeroCreation());
}
bool EstMarque(const Affichage* a)
{
    return Marques().contains(a->DonneNumeroCreation());
}

std::vector<CellulePhrase*> CellulesDe(const CtrlCorrecteur& ctrl)
{
    std::vector<CellulePhrase*> v;
    for (const Cellule* c = ctrl.DonneListePhrases()->Debut; c != nullptr; c = c->suivant)
        v.push_back(static_cast<CellulePhrase*>(c->donnee));
    return v;
}

// An undo step that does nothing.
class OperationVide : public OperationUndo {
public:
    bool Execute() override { return true; }
    bool EstDansLot() override { return false; }
    UniChaine DonneTitre() override { return UniChaine("Essai", UniChaine::kCodageUTF8); }
};

class EditionCorrecteur : public CorrecteurHote {
protected:
    void Montre(const std::string& texte)
    {
        Prepare(texte);
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
        // The tests change the shown sentences by hand: not while the
        // repetitions are counted.
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([this] { return !ctrl->StatsRepetitionsEnCours(); },
                                                          std::chrono::seconds(60)));
    }
    // The main loop runs until the corrector has finished one more
    // analysis.
    bool AttendsFinSuivante(int avant)
    {
        return plat::Boucle::Courante().TourneJusqua(
            [this, avant] { return ctrl == nullptr || ctrl->DonneNbFinsAnalyse() > avant; }, std::chrono::seconds(120));
    }
    // The offset in the window of the start of a shown sentence.
    std::int32_t Debut(int i) { return Phrase(i)->maPosition; }
};

TEST(EditionTexte, TheSpacingRule)
{
    const struct {
        const char* texte;
        bool accepte;
    } cas[] = {
        {"a b", true},  {"a   b", true},  {"a    b", false},   {"a\t  b", true},  {"a\t   b", false},  {"a\n b", false},
        {"a\nb", true}, {"a\n\nb", true}, {"a\n\n\nb", false}, {"a \n\nb", true}, {"a\r\x05z", false}, {"", true},
    };
    for (const auto& c : cas) EXPECT_EQ(CtrlCorrecteur::TexteEditionAcceptable(c.texte), c.accepte) << c.texte;
}

TEST_F(EditionCorrecteur, ALetterTypedInAWordIsPendingAndANextOneExtendsIt)
{
    Montre(kDixPhrases);
    ASSERT_EQ(ctrl->monNbAffichages, 10);
    const std::u16string avant = hote->DonneTexte();
    // «chat» + s, then a second letter next to it.
    const std::int32_t p = Debut(0) + 7;
    ASSERT_TRUE(fenetre->Tape(p, p, "s"));
    EXPECT_TRUE(ctrl->jAiUneEditionEnCours);
    EXPECT_EQ(ctrl->monEditionDebut, p);
    EXPECT_EQ(ctrl->monEditionFin, p);
    EXPECT_EQ(ctrl->monEditionTexte, "s");
    ASSERT_TRUE(fenetre->Tape(p + 1, p + 1, "s"));
    EXPECT_EQ(ctrl->monEditionDebut, p);
    EXPECT_EQ(ctrl->monEditionTexte, "ss");
    EXPECT_EQ(ctrl->monEditionCurseurDebut, 0);
    EXPECT_EQ(ctrl->monEditionCurseurFin, 0);
    // The later sentences moved by two; the host is not written yet.
    EXPECT_EQ(Debut(1), static_cast<std::int32_t>(std::strlen("Le chat dort sur le tapis. ")) + 2);
    EXPECT_EQ(hote->DonneTexte(), avant);
}

TEST_F(EditionCorrecteur, ALetterPendingInTheThirdSentenceMovesOnlyTheLaterOnes)
{
    Montre(kDixPhrases);
    ASSERT_EQ(ctrl->monNbAffichages, 10);
    std::vector<std::int32_t> positions;
    std::vector<std::int32_t> origines;
    for (int i = 0; i < 10; ++i) {
        positions.push_back(Phrase(i)->maPosition);
        origines.push_back(Phrase(i)->maPositionOrig);
    }
    const std::int32_t p = Debut(2) + 12;
    ASSERT_TRUE(fenetre->Tape(p, p, "s"));
    ASSERT_TRUE(ctrl->jAiUneEditionEnCours);
    EXPECT_EQ(ctrl->monEditionCurseurFin, 2);
    // The window's offsets of the later sentences move; the offsets of the
    // text before the edit, which the pending region is counted in, stay.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Phrase(i)->maPosition, positions[static_cast<std::size_t>(i)] + (i > 2 ? 1 : 0)) << i;
        EXPECT_EQ(Phrase(i)->maPositionOrig, origines[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(EditionCorrecteur, TheRecordingWalksAgainWhenTheSentencesChangedAfterTheAcceptance)
{
    // The recording of an edit takes up the walk its acceptance made, unless
    // the shown sentences changed in between: here the last two go, and the
    // edit, accepted in the last one, is recorded against the eight left.
    Montre(kDixPhrases);
    ASSERT_EQ(ctrl->monNbAffichages, 10);
    const std::int32_t p = Debut(9) + 3;
    const UniChaine s("s", UniChaine::kCodageUTF8);
    ASSERT_TRUE(ctrl->AccepteEdition(p, p, s));
    ctrl->TronqueAffichage(8, true);
    ASSERT_EQ(ctrl->monNbAffichages, 8);
    ctrl->EnregistreEdition(p, p, s);
    EXPECT_EQ(ctrl->monEditionCurseurFin, 7);
    EXPECT_EQ(ctrl->monEditionCurseurDebut, 7);
    // Without a change in between, the walk taken up gives the same region
    // as a walk of its own.
    const std::int32_t q = Debut(2) + 12;
    ctrl->jAiUneEditionEnCours = false;
    ASSERT_TRUE(ctrl->AccepteEdition(q, q, s));
    ctrl->EnregistreEdition(q, q, s);
    EXPECT_EQ(ctrl->monEditionCurseurDebut, 2);
    EXPECT_EQ(ctrl->monEditionCurseurFin, 2);
    EXPECT_EQ(Phrase(3)->maPosition, Debut(2) + Phrase(2)->maLongueur + 1);
    ctrl->jAiUneEditionEnCours = false;
}

TEST_F(EditionCorrecteur, ATypedLetterStopsTheRepetitionCountFirst)
{
    Montre(kDixPhrases);
    // A count held in its first sentence until asked to stop (5 s at most).
    std::atomic<bool> entre{false};
    ctrl->MetsAvantPhraseStats([this, &entre](std::int32_t) {
        entre.store(true);
        for (int k = 0; k < 5000 && !ctrl->monFilStats->EstArrete(); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ctrl->LanceStatsRepetitions();
    while (!entre.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::int32_t p = Debut(2) + 12;
    ASSERT_TRUE(fenetre->Tape(p, p, "s"));
    // The thread is gone before the sentences changed.
    EXPECT_FALSE(ctrl->StatsRepetitionsEnCours());
    ctrl->MetsAvantPhraseStats(nullptr);
}

TEST_F(EditionCorrecteur, EditsRefusedByTheirBlanksControlsOrTheHost)
{
    Montre(kDixPhrases);
    const std::int32_t mot = Debut(1) + 3;    // inside «fait»
    const std::int32_t blanc = Debut(1) + 2;  // after «Il»
    const struct {
        std::int32_t debut, fin;
        const char* texte;
        bool accepte;
    } cas[] = {
        {blanc, blanc, "  ", true},     // three spaces in a row
        {blanc, blanc, "   ", false},   // a fourth
        {blanc, blanc, "\t ", true},    // a tab is a blank
        {blanc, blanc, "\t  ", false},  // within the blank limits only
        {mot, mot, "\x01", false},      // a control character
        {mot, mot, "\n", true},         // one line break
        {blanc, blanc, "\n", false},    // a space right after a line break
        {mot, mot, "\n\n\n", false},    // a third line break
    };
    for (const auto& c : cas)
        EXPECT_EQ(ctrl->AccepteEdition(c.debut, c.fin, UniChaine(c.texte, UniChaine::kCodageUTF8)), c.accepte)
            << '"' << c.texte << "\" at " << c.debut;
    // A host that takes no line break.
    agent->estSansRetours = true;
    EXPECT_FALSE(ctrl->AccepteEdition(mot, mot, UniChaine("\n", UniChaine::kCodageUTF8)));
    EXPECT_TRUE(ctrl->AccepteEdition(mot, mot, UniChaine("x", UniChaine::kCodageUTF8)));
    // A read-only text, or a batch, takes nothing.
    ctrl->jeTraiteUnLot = true;
    EXPECT_FALSE(ctrl->AccepteEdition(mot, mot, UniChaine("x", UniChaine::kCodageUTF8)));
    ctrl->jeTraiteUnLot = false;
    ctrl->monTexteEstModifiable = false;
    EXPECT_FALSE(fenetre->Tape(mot, mot, "x"));
    EXPECT_FALSE(ctrl->jAiUneEditionEnCours);
}

TEST_F(EditionCorrecteur, AnEditOverAHostObjectOrAChangedHostIsRefused)
{
    // Code 7 stands for an object of the host.
    Montre("Le chat dort sur le \x07 tapis. Il fait beau ce matin.");
    // The window does not show the object: the blank before «tapis» stands
    // over it in the host.
    ASSERT_EQ(etat->Texte().substr(0, 26), "Le chat dort sur le tapis.");
    EXPECT_FALSE(ctrl->AccepteEdition(Debut(0) + 19, Debut(0) + 20, UniChaine("x", UniChaine::kCodageUTF8)));
    EXPECT_TRUE(ctrl->AccepteEdition(Debut(0) + 4, Debut(0) + 4, UniChaine("x", UniChaine::kCodageUTF8)));
    EXPECT_TRUE(ctrl->AccepteEdition(Debut(1) + 3, Debut(1) + 3, UniChaine("x", UniChaine::kCodageUTF8)));
    // The host changed under the corrector there.
    hote->Remplace(Debut(1) + 3, Debut(1) + 4, u"A");
    EXPECT_FALSE(ctrl->AccepteEdition(Debut(1) + 3, Debut(1) + 3, UniChaine("x", UniChaine::kCodageUTF8)));
}

TEST_F(EditionCorrecteur, APeriodAndANewSentenceGoToTheHostAtOnce)
{
    Montre(kDixPhrases);
    const int fins = ctrl->DonneNbFinsAnalyse();
    // After «tapis» of the first sentence, before its period.
    const std::int32_t p = Debut(0) + 25;
    ASSERT_TRUE(fenetre->Tape(p, p, "."));
    ASSERT_TRUE(fenetre->Tape(p + 1, p + 1, " "));
    EXPECT_TRUE(ctrl->jAiUneEditionEnCours);
    ASSERT_TRUE(fenetre->Tape(p + 2, p + 2, "V"));
    EXPECT_FALSE(ctrl->jAiUneEditionEnCours);
    EXPECT_EQ(Utf8(hote->DonneTexte()).substr(0, 32), "Le chat dort sur le tapis. V. Il");
    ASSERT_TRUE(AttendsFinSuivante(fins));
    EXPECT_GE(ctrl->monNbAffichages, 10);
    EXPECT_EQ(etat->Texte(), Utf8(hote->DonneTexte()));
}

TEST_F(EditionCorrecteur, ALetterInTheThirdSentenceKeepsTheOthersAnalyses)
{
    Montre(kDixPhrases);
    ASSERT_EQ(ctrl->monNbAffichages, 10);
    const std::vector<Affichage*> avant = AffichagesDe(*ctrl);
    Marque(avant);
    const std::vector<CellulePhrase*> cellules = CellulesDe(*ctrl);
    // The fourth sentence is current.
    ctrl->RendCourante(Debut(3) + 1);
    ASSERT_EQ(ctrl->monIndexAffichage, 3);
    const int fins = ctrl->DonneNbFinsAnalyse();
    // «partons» + s in the third sentence, carried to the host.
    const std::int32_t p = Debut(2) + 12;
    ASSERT_TRUE(fenetre->Tape(p, p, "s"));
    ctrl->ValideEditionEnCours();
    EXPECT_FALSE(ctrl->jAiUneEditionEnCours);
    EXPECT_NE(Utf8(hote->DonneTexte()).find("Nous partonss demain"), std::string::npos);
    // The first two sentences kept their display records at once.
    const std::vector<Affichage*> pendant = AffichagesDe(*ctrl);
    ASSERT_GE(pendant.size(), 2u);
    EXPECT_EQ(pendant[0], avant[0]);
    EXPECT_EQ(pendant[1], avant[1]);
    ASSERT_TRUE(AttendsFinSuivante(fins));
    const std::vector<Affichage*> apres = AffichagesDe(*ctrl);
    const std::vector<CellulePhrase*> cellulesApres = CellulesDe(*ctrl);
    ASSERT_EQ(apres.size(), 10u);
    ASSERT_EQ(cellulesApres.size(), 10u);
    // The third one was analysed again; the later ones kept their cells
    // and analyses, moved by one.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(EstMarque(apres[i]), i != 2) << i;
        if (i == 2) continue;
        EXPECT_EQ(cellulesApres[i], cellules[i]) << i;
        EXPECT_EQ(apres[i], avant[i]) << i;
    }
    EXPECT_EQ(std::string(cellulesApres[2]->monTexte, 4), "Nous");
    EXPECT_EQ(cellulesApres[3]->monDebut, static_cast<std::int32_t>(Utf8(hote->DonneTexte()).find("Les enfants")));
    EXPECT_EQ(etat->Texte(), Utf8(hote->DonneTexte()));
    // The position came back to the fourth sentence.
    EXPECT_EQ(ctrl->monIndexAffichage, 3);
    EXPECT_FALSE(ctrl->ATravailEnCours());
}

TEST_F(EditionCorrecteur, ReadingAChangedHostDropsTheUndoHistory)
{
    Montre(TexteExemple());
    ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
    const std::int16_t jeton = ctrl->monJetonCourant;
    fenetre->EnregistreOperation(new OperationVide);
    ASSERT_TRUE(fenetre->DonneGestionnaireUndo()->PeutAnnuler());
    // Unchanged: nothing is read again, the history stays.
    EXPECT_FALSE(ctrl->RelisTexte(false, nullptr, false, false, false));
    EXPECT_TRUE(fenetre->DonneGestionnaireUndo()->PeutAnnuler());
    // A change made in the host, after the sentence: a second one.
    const int fins = ctrl->DonneNbFinsAnalyse();
    const auto n = static_cast<std::int32_t>(hote->DonneTexte().size());
    hote->Remplace(n, n, u" Le chat dort.");
    EXPECT_TRUE(ctrl->RelisTexte(false, nullptr, false, false, false));
    EXPECT_FALSE(fenetre->DonneGestionnaireUndo()->PeutAnnuler());
    ASSERT_TRUE(AttendsFinSuivante(fins));
    EXPECT_EQ(ctrl->monNbAffichages, 2);
    // The first sentence kept its analysis and the current detection its
    // token.
    EXPECT_EQ(ctrl->monIndexAffichage, 0);
    EXPECT_TRUE(ctrl->jAiUneDetectionCourante);
    EXPECT_EQ(ctrl->monJetonCourant, jeton);
}

TEST_F(EditionCorrecteur, DeletingTheCurrentSentencePutsThePositionNearby)
{
    Montre(kDixPhrases);
    ctrl->RendCourante(Debut(4) + 1);
    ASSERT_EQ(ctrl->monIndexAffichage, 4);
    const int fins = ctrl->DonneNbFinsAnalyse();
    const std::string texte = Utf8(hote->DonneTexte());
    const auto debut = static_cast<std::int32_t>(texte.find("Elle lit"));
    const auto fin = static_cast<std::int32_t>(texte.find("Le train"));
    hote->Remplace(debut, fin, u"");
    CtrlCorrecteur::sPositionsRelecture positions;
    EXPECT_TRUE(ctrl->RelisTexte(false, &positions, false, false, false));
    EXPECT_TRUE(positions.introuvable);
    EXPECT_EQ(positions.indexCourant, 4);
    ASSERT_TRUE(AttendsFinSuivante(fins));
    EXPECT_EQ(ctrl->monNbAffichages, 9);
    EXPECT_EQ(etat->Texte(), Utf8(hote->DonneTexte()));
}

TEST(AlignementBlocTest, AFewUnchangedSentencesGiveNoAlignment)
{
    const std::vector<std::string> anciens = {"Un a.", "Deux b.", "Trois c.", "Quatre d.", "Cinq e."};
    const std::vector<std::int32_t> debutsAnciens = {0, 6, 14, 23, 33};
    const std::vector<std::string> nouveaux = {"Autre x.", "Encore y.", "Trois c.", "Rien z.", "Plus w.", "Fin v."};
    const std::vector<std::int32_t> debuts = {0, 9, 19, 28, 36, 44};
    AlignementBloc a(anciens, debutsAnciens, nouveaux, debuts);
    a.Aligne(false, false);
    // One of five old sentences: under 30 %.
    EXPECT_FALSE(a.estFiable);
    EXPECT_FALSE(a.debutTrouve);
    EXPECT_EQ(a.monNbCorrespondances, 1);
    // Two in a row are trusted.
    const std::vector<std::string> nouveaux2 = {"Autre x.", "Deux b.", "Trois c.", "Rien z.", "Plus w."};
    AlignementBloc b(anciens, debutsAnciens, nouveaux2, debuts);
    b.Aligne(false, false);
    EXPECT_TRUE(b.estFiable);
    EXPECT_TRUE(b.debutTrouve);
    EXPECT_EQ(b.monDebutZone, 0);
}

TEST(AlignementBlocTest, TwoOldSentencesAreLookedForBySimilarity)
{
    const std::vector<std::string> anciens = {"Le chat dort sur le tapis rouge.", "Il fait beau ce matin de mai."};
    const std::vector<std::int32_t> debutsAnciens = {0, 33};
    const std::vector<std::string> nouveaux = {"Bonjour.", "Le chat dort sur un tapis rouge.", "Une autre phrase ici.",
                                               "Il fait beau ce matin de juin."};
    const std::vector<std::int32_t> debuts = {0, 9, 42, 64};
    AlignementBloc a(anciens, debutsAnciens, nouveaux, debuts);
    a.Aligne(false, false);
    EXPECT_FALSE(a.estFiable);
    ASSERT_TRUE(a.debutTrouve);
    ASSERT_TRUE(a.finTrouvee);
    EXPECT_EQ(a.monDebutZone, 1);
    EXPECT_EQ(a.maFinZone, 3);
    // Within five steps only.
    EXPECT_EQ(a.ChercheSemblable(0, 1, 0, 3, false), 1);
    EXPECT_EQ(a.ChercheSemblable(1, 0, 0, 3, false), 3);
    EXPECT_EQ(a.ChercheSemblable(0, 3, 0, 2, false), 1);
    EXPECT_EQ(a.ChercheSemblable(0, 3, 2, 3, false), -1);
}

TEST_F(EditionCorrecteur, AClosedHostDocumentIsReportedOnce)
{
    Montre(kDixPhrases);
    ASSERT_TRUE(ctrl->monTexteEstModifiable);
    // The host document goes while the window is in the background.
    hote.reset();
    ctrl->FenetreDevientPrincipale();
    EXPECT_EQ(etat->alertesTranslucides, std::vector<std::string>{"Document original fermé|"});
    EXPECT_FALSE(ctrl->monTexteEstModifiable);
    EXPECT_FALSE(etat->editable);
    EXPECT_EQ(ctrl->DonneTexteur(), nullptr);
    ctrl->FenetreDevientPrincipale();
    EXPECT_EQ(etat->alertesTranslucides.size(), 1u);
    EXPECT_EQ(ctrl->monNbAffichages, 10);
}

TEST_F(EditionCorrecteur, NothingIsReportedAfterADetachOrDuringAReview)
{
    Montre(kDixPhrases);
    ctrl->DetacheTexteur(true, nullptr);
    ctrl->FenetreDevientPrincipale();
    EXPECT_TRUE(etat->alertesTranslucides.empty());
    Ferme();
    Montre(kDixPhrases);
    RevueDocumentsEnCours.store(true);
    hote.reset();
    ctrl->FenetreDevientPrincipale();
    RevueDocumentsEnCours.store(false);
    EXPECT_TRUE(etat->alertesTranslucides.empty());
    EXPECT_FALSE(ctrl->jAiUnDocument);
}

TEST_F(EditionCorrecteur, ActivationDuringABatchChangesNothing)
{
    Montre(kDixPhrases);
    hote.reset();
    ctrl->jeTraiteUnLot = true;
    ctrl->FenetreDevientPrincipale();
    EXPECT_TRUE(etat->alertesTranslucides.empty());
    EXPECT_TRUE(ctrl->jAiUnDocument);
    ctrl->jeTraiteUnLot = false;
}

TEST_F(EditionCorrecteur, ReanalysingWordsNoSentenceHoldsDoesNothing)
{
    Montre(kDixPhrases);
    const std::vector<Affichage*> avant = AffichagesDe(*ctrl);
    Liste mots;
    Liste graphies;
    ctrl->ReanalyseMots(&mots, &graphies);
    EXPECT_EQ(AffichagesDe(*ctrl), avant);
    EXPECT_FALSE(gArretAnalyse.load());
    graphies.AjouteFin(const_cast<char*>("zorglub"));
    ctrl->ReanalyseMots(&mots, &graphies);
    EXPECT_EQ(AffichagesDe(*ctrl), avant);
    EXPECT_FALSE(ctrl->jeRelisLeTexte);
    EXPECT_FALSE(ctrl->ATravailEnCours());
}

TEST_F(EditionCorrecteur, ASettingsChangeFromTheCurrentSentenceReanalysesItAndTheLaterOnes)
{
    Montre(kDixPhrases);
    const std::vector<Affichage*> avant = AffichagesDe(*ctrl);
    Marque(avant);
    const std::vector<CellulePhrase*> cellules = CellulesDe(*ctrl);
    // The current sentence is the fifth.
    ctrl->RendCourante(Debut(4) + 1);
    ASSERT_EQ(ctrl->DonneAffichageCourant(), avant[4]);
    const int fins = ctrl->DonneNbFinsAnalyse();
    ctrl->Reanalyse(false, true, false, false, CtrlCorrecteur::kRepriseDepuisPhraseCourante);
    ASSERT_TRUE(AttendsFinSuivante(fins));
    const std::vector<Affichage*> apres = AffichagesDe(*ctrl);
    ASSERT_EQ(apres.size(), 10u);
    EXPECT_EQ(CellulesDe(*ctrl), cellules);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(apres[i], avant[i]) << i;
        EXPECT_TRUE(EstMarque(apres[i])) << i;
    }
    // The records of the fifth on are new: their sentences were analysed
    // again.
    for (std::size_t i = 4; i < 10; ++i) EXPECT_FALSE(EstMarque(apres[i])) << i;
    EXPECT_EQ(etat->Texte(), std::string(kDixPhrases));
}

TEST_F(EditionCorrecteur, AChangedPersonalSpellingReanalysesItsSentencesOnly)
{
    Montre("Il a son 19ème carnet. Le chat dort dans le jardin. Il aime les zibroulettes.");
    ASSERT_EQ(ctrl->monNbAffichages, 3);
    Marque(AffichagesDe(*ctrl));
    const int fins = ctrl->DonneNbFinsAnalyse();
    // Folded before the search: the case does not matter.
    Liste graphies;
    graphies.AjouteFin(const_cast<char*>("ZIBROULETTES"));
    ctrl->ReanalyseMots(nullptr, &graphies);
    EXPECT_FALSE(ctrl->jeRelisLeTexte);
    ASSERT_TRUE(AttendsFinSuivante(fins));
    std::vector<Affichage*> apres = AffichagesDe(*ctrl);
    ASSERT_EQ(apres.size(), 3u);
    EXPECT_TRUE(EstMarque(apres[0]));
    EXPECT_TRUE(EstMarque(apres[1]));
    EXPECT_FALSE(EstMarque(apres[2]));
    EXPECT_EQ(etat->Texte(), "Il a son 19ème carnet. Le chat dort dans le jardin. Il aime les zibroulettes.");
    // By word number: the lexeme of «chat» is only in the second sentence.
    Marque(apres);
    Liste numeros;
    apres[1]->CollecteNumerosMot(1, &numeros, false);
    ASSERT_GT(numeros.Grandeur, 0);
    Liste mots;
    mots.AjouteFin(numeros.Debut->donnee);
    const int fins2 = ctrl->DonneNbFinsAnalyse();
    ctrl->ReanalyseMots(&mots, nullptr);
    ASSERT_TRUE(AttendsFinSuivante(fins2));
    apres = AffichagesDe(*ctrl);
    ASSERT_EQ(apres.size(), 3u);
    EXPECT_TRUE(EstMarque(apres[0]));
    EXPECT_FALSE(EstMarque(apres[1]));
    EXPECT_TRUE(EstMarque(apres[2]));
}

// The workers' analysers as the program sets them up, their personal level
// read from the store of the personal dictionary as well.
void PrepareSansDicoUsager(Analyseur& analyseur)
{
    if (analyseur.DonneAnalex() != nullptr && Prefs::DonneInstance() != nullptr)
        analyseur.DonneAnalex()->MetsSourceReglages(Prefs::DonneInstance());
}
void PrepareAvecDicoUsager(Analyseur& analyseur)
{
    PrepareSansDicoUsager(analyseur);
    if (analyseur.DonneAnalex() == nullptr) return;
    if (Niveau12DeTRIE* niveau = analyseur.DonneAnalex()->DonneDicoUsager(-1); niveau != nullptr)
        DicoUsagerDisque::DonneInstance()->AjouteNiveau(niveau);
}
void RefaisTravailleurs(PreparationAnalyseur preparation)
{
    DetruitTravailleurs();
    MetsPreparationAnalyseur(preparation);
    CreeTravailleurs();
    AgrandisTravailleurs(8);
    AttendsFinTravail();
}

TEST_F(EditionCorrecteur, AWordAddedToThePersonalDictionaryLosesItsDetection)
{
    outils_fichiers::DossierTemporaire dossier;
    const std::string nom = "Dico perso v2";
    // «zibroulettes», a noun of the personal dictionary.
    ASSERT_TRUE(dico_perso_essai::EcrisDicoPerso(dossier.Chemin(), nom, {{"zibroulettes", 0, 4}}).ecrit);
    DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
    struct Remise {
        DicoUsagerDisque* dico;
        ~Remise()
        {
            dico->FermeDicoUsager();
            RefaisTravailleurs(PrepareSansDicoUsager);
        }
    } remise{dico};
    RefaisTravailleurs(PrepareAvecDicoUsager);
    Montre(TexteExemple());
    std::vector<fen_essai::Rangee> rangees = fen_essai::Rangees(*etat);
    ASSERT_EQ(rangees.size(), 4u);
    EXPECT_EQ(rangees[3].numeros, "316");
    Marque(AffichagesDe(*ctrl));
    // The word comes into the personal dictionary.
    dico->OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), nom.c_str());
    ASSERT_TRUE(dico->EstOuvert());
    const int fins = ctrl->DonneNbFinsAnalyse();
    Liste graphies;
    graphies.AjouteFin(const_cast<char*>("zibroulettes"));
    ctrl->ReanalyseMots(nullptr, &graphies);
    ASSERT_TRUE(AttendsFinSuivante(fins));
    const std::vector<Affichage*> apres = AffichagesDe(*ctrl);
    ASSERT_EQ(apres.size(), 1u);
    EXPECT_FALSE(EstMarque(apres[0]));
    rangees = fen_essai::Rangees(*etat);
    // The other three stay; «zibroulettes» is no longer unknown.
    ASSERT_GE(rangees.size(), 3u);
    EXPECT_EQ(rangees[0].numeros, "120");
    EXPECT_EQ(rangees[1].numeros, "376");
    EXPECT_EQ(rangees[2].numeros, "321");
    for (const fen_essai::Rangee& r : rangees) EXPECT_EQ(r.numeros.find("316"), std::string::npos) << r.numeros;
    EXPECT_EQ(etat->Texte().substr(0, TexteExemple().size()), TexteExemple());
}

// The road of a word the person adds: «zibroulette» typed as a noun (its
// forms computed), written by the store with a journal, and the journal's
// keys handed to the corrector as the application hands them on: the
// sentence of «zibroulettes» is checked again and its underline goes, the
// other three detections' stay.
TEST_F(EditionCorrecteur, AWordWrittenByTheStoreLosesItsUnderlineOnceTheCorrectorIsTold)
{
    outils_fichiers::DossierTemporaire dossier;
    const std::string nom = "Dico perso v2";
    DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
    struct Remise {
        DicoUsagerDisque* dico;
        ~Remise()
        {
            dico->FermeDicoUsager();
            RefaisTravailleurs(PrepareSansDicoUsager);
        }
    } remise{dico};
    // An empty dictionary: the file is made by the first write.
    dico->OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), nom.c_str());
    ASSERT_FALSE(dico->EstOuvert());
    RefaisTravailleurs(PrepareAvecDicoUsager);
    Montre(TexteExemple());
    std::vector<fen_essai::Rangee> rangees = fen_essai::Rangees(*etat);
    ASSERT_EQ(rangees.size(), 4u);
    EXPECT_EQ(rangees[3].numeros, "316");
    MotDicoUsager rien;
    MotDicoUsager mot;
    std::strcpy(mot.maGraphie, "zibroulette");
    mot.RemplisMotTape(MotDicoUsager::kCategorieNom, 1, 3, 0, MotDicoUsager::kModeleACalculer);
    ASSERT_STREQ(mot.maFormeMP, "zibroulettes");
    JournalDicoUsager journal;
    ASSERT_TRUE(dico->ModifieMotDicoUsager(false, rien, mot, &journal, false));
    ASSERT_FALSE(journal.DonneCles().empty());
    // The keys as the application hands them to its correctors.
    Liste graphies;
    for (const std::string& cle : journal.DonneCles()) graphies.AjouteFin(const_cast<char*>(cle.c_str()));
    const int fins = ctrl->DonneNbFinsAnalyse();
    ctrl->ReanalyseMots(nullptr, &graphies);
    ASSERT_TRUE(AttendsFinSuivante(fins));
    rangees = fen_essai::Rangees(*etat);
    ASSERT_EQ(rangees.size(), 3u);
    EXPECT_EQ(rangees[0].numeros, "120");
    EXPECT_EQ(rangees[1].numeros, "376");
    EXPECT_EQ(rangees[2].numeros, "321");
}

TEST_F(EditionCorrecteur, ADeletionAcrossASectionBreakIsRefused)
{
    Montre(kDixPhrases);
    const std::vector<Affichage*> affichages = AffichagesDe(*ctrl);
    // The second sentence ends a section.
    affichages[1]->mesEtats |= Affichage::kSautDeSection;
    const UniChaine rien;
    // From the second sentence into the third: across the break.
    EXPECT_FALSE(ctrl->AccepteEdition(Debut(1) + 3, Debut(2) + 4, rien));
    EXPECT_FALSE(ctrl->AccepteEdition(Debut(0) + 3, Debut(2) + 4, rien));
    // Within the second sentence, or from the first into the second.
    EXPECT_TRUE(ctrl->AccepteEdition(Debut(1) + 3, Debut(1) + 5, rien));
    EXPECT_TRUE(ctrl->AccepteEdition(Debut(0) + 3, Debut(1) + 4, rien));
    affichages[1]->mesEtats &= static_cast<std::uint16_t>(~Affichage::kSautDeSection);
    EXPECT_TRUE(ctrl->AccepteEdition(Debut(1) + 3, Debut(2) + 4, rien));
}

TEST_F(EditionCorrecteur, AShorterCorrectionMovesTheLaterDelimitersOnly)
{
    Montre(kDixPhrases);
    Liste* delimiteurs = ctrl->DonneListeDelimiteurs();
    ASSERT_NE(delimiteurs, nullptr);
    struct Cas {
        typMarquePaire marque;
        std::int32_t position, partenaire;
    } cas[] = {
        {{nullptr, 40, 130}, 40, 127},    // before, its partner after
        {{nullptr, 130, 40}, 127, 40},    // after, its partner before
        {{nullptr, 100, 140}, 100, 137},  // at the offset itself
        {{nullptr, 101, -1}, 98, -1},     // after, unpaired
        {{nullptr, 60, -1}, 60, -1},      // before, unpaired
    };
    for (Cas& c : cas) delimiteurs->AjouteFin(&c.marque);
    ctrl->DecaleDelimiteurs(-3, 100);
    for (const Cas& c : cas) {
        EXPECT_EQ(c.marque.maPosition, c.position);
        EXPECT_EQ(c.marque.maPositionPartenaire, c.partenaire);
    }
    for (const Cas& c : cas) delimiteurs->Enleve(const_cast<typMarquePaire*>(&c.marque));
}

TEST_F(EditionCorrecteur, AnEditOverAnObjectMarkOfTheHostIsRefused)
{
    // Code 17 marks an object of the host as well; the window shows a
    // blank over it.
    Montre("Le chat dort sur le \x11 tapis. Il fait beau ce matin.");
    const std::u16string avant = hote->DonneTexte();
    EXPECT_FALSE(ctrl->AccepteEdition(Debut(0) + 20, Debut(0) + 21, UniChaine("x", UniChaine::kCodageUTF8)));
    EXPECT_FALSE(ctrl->AccepteEdition(Debut(0) + 18, Debut(0) + 22, UniChaine("x", UniChaine::kCodageUTF8)));
    EXPECT_FALSE(fenetre->Tape(Debut(0) + 20, Debut(0) + 21, "x"));
    EXPECT_FALSE(ctrl->jAiUneEditionEnCours);
    EXPECT_TRUE(ctrl->AccepteEdition(Debut(1) + 3, Debut(1) + 3, UniChaine("x", UniChaine::kCodageUTF8)));
    EXPECT_EQ(hote->DonneTexte(), avant);
}

TEST_F(EditionCorrecteur, AHostThatGoesDuringAnEditIsNeverWritten)
{
    Montre(kDixPhrases);
    const std::int32_t p = Debut(1) + 3;
    ASSERT_TRUE(fenetre->Tape(p, p, "x"));
    // The host document goes before the edit is carried to it.
    hote.reset();
    ctrl->ValideEditionEnCours();
    // The corrector lost its agent: the text is read-only, and the edit,
    // which can go nowhere, no longer holds back the display.
    EXPECT_EQ(ctrl->DonneTexteur(), nullptr);
    EXPECT_FALSE(ctrl->monTexteEstModifiable);
    EXPECT_FALSE(ctrl->jAiUneEditionEnCours);
    EXPECT_TRUE(ctrl->monEditionTexte.empty());
    EXPECT_EQ(ctrl->monNbAffichages, 10);
    EXPECT_TRUE(alertes.mesAlertes.empty());
    // Nothing to read again.
    EXPECT_FALSE(ctrl->RelisTexte(true, nullptr, false, false, false));
    EXPECT_FALSE(ctrl->jeSuisEnRelecture);
    EXPECT_EQ(ctrl->monNbAffichages, 10);
}

TEST_F(EditionCorrecteur, ReanalysingWordsNoSentenceHoldsLetsTheAnalysisGoOn)
{
    Prepare(TroisCentsPhrases());
    ASSERT_TRUE(Attache());
    plat::Boucle::Courante().TourneJusqua([this] { return ctrl->monNbAffichages >= 2; }, std::chrono::seconds(60));
    ASSERT_GE(ctrl->monNbAffichages, 2);
    Liste graphies;
    graphies.AjouteFin(const_cast<char*>("zorglub"));
    ctrl->ReanalyseMots(nullptr, &graphies);
    EXPECT_FALSE(ctrl->jeRelisLeTexte);
    ASSERT_TRUE(AttendsFin());
    EXPECT_EQ(ctrl->monNbAffichages, 300);
    EXPECT_FALSE(gArretAnalyse.load());
}

TEST_F(EditionCorrecteur, AThinSpaceTypedGoesToTheHostAsItself)
{
    Montre(kDixPhrases);
    // Between «ce» and «matin» of the second sentence, a thin space more.
    const std::int32_t p = Debut(1) + 16;
    ASSERT_TRUE(fenetre->Tape(p, p, "\u2009"));
    EXPECT_EQ(ctrl->monEditionTexte, "\x05");
    ctrl->ValideEditionEnCours();
    const std::u16string texte = hote->DonneTexte();
    EXPECT_NE(texte.find(u"ce \u2009matin"), std::u16string::npos);
    EXPECT_EQ(texte.find(u'\u0005'), std::u16string::npos);
}

TEST_F(EditionCorrecteur, ASentenceIsUnchangedWhileTheHostHoldsItsText)
{
    Montre(kDixPhrases);
    const std::vector<Affichage*> affichages = AffichagesDe(*ctrl);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(ctrl->PhraseInchangee(affichages[static_cast<std::size_t>(i)], i)) << i;
    EXPECT_FALSE(ctrl->PhraseInchangee(nullptr, 0));
    // A letter of the third sentence that the host does not hold.
    char& lettre = affichages[2]->monTexte[5];
    const char avant = lettre;
    lettre = 'P';
    EXPECT_FALSE(ctrl->PhraseInchangee(affichages[2], 2));
    EXPECT_TRUE(ctrl->PhraseInchangee(affichages[1], 1));
    lettre = avant;
    EXPECT_TRUE(ctrl->PhraseInchangee(affichages[2], 2));
    // Nor any sentence once the corrector has no host.
    ctrl->OublieTexteur();
    EXPECT_FALSE(ctrl->PhraseInchangee(affichages[2], 2));
}

TEST_F(EditionCorrecteur, TheCellsAfterAReplacementMove)
{
    Montre(kDixPhrases);
    const std::vector<CellulePhrase*> cellules = CellulesDe(*ctrl);
    std::vector<std::int32_t> debuts;
    for (const CellulePhrase* c : cellules) debuts.push_back(c->monDebut);
    ctrl->DecalePhrases(cellules[3], -4);
    for (std::size_t i = 0; i < cellules.size(); ++i)
        EXPECT_EQ(cellules[i]->monDebut, debuts[i] - (i > 3 ? 4 : 0)) << i;
    ctrl->DecalePhrases(cellules[3], 4);
    ctrl->DecalePhrases(nullptr, 7);
    for (std::size_t i = 0; i < cellules.size(); ++i) EXPECT_EQ(cellules[i]->monDebut, debuts[i]) << i;
}

TEST_F(EditionCorrecteur, EditsDuringTheAnalysisStopItFirst)
{
    // A long text, edited and carried to the host while the workers
    // analyse it.
    Prepare(TroisCentsPhrases());
    ASSERT_TRUE(Attache());
    plat::Boucle::Courante().TourneJusqua([this] { return ctrl->monNbAffichages >= 2; }, std::chrono::seconds(60));
    ASSERT_GE(ctrl->monNbAffichages, 2);
    for (int k = 0; k < 3; ++k) {
        plat::Boucle::Courante().TourneJusqua([this] { return ctrl->monNbAffichages >= 2; }, std::chrono::seconds(60));
        ASSERT_GE(ctrl->monNbAffichages, 2) << k;
        const std::int32_t p = Debut(1) + 3;
        ASSERT_TRUE(fenetre->Tape(p, p, "x")) << k;
        ctrl->ValideEditionEnCours();
    }
    const int fins = ctrl->DonneNbFinsAnalyse();
    ASSERT_TRUE(AttendsFinSuivante(fins));
    EXPECT_EQ(ctrl->monNbAffichages, 300);
    EXPECT_EQ(etat->Texte(), Utf8(hote->DonneTexte()));
    EXPECT_NE(etat->Texte().find("Il xxxfait beau"), std::string::npos);
}

TEST_F(EditionCorrecteur, BringingTheWindowBackSelectsTheCurrentWordInTheHost)
{
    Montre(TexteExemple());
    ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
    hote->monDebutSelection = hote->maFinSelection = 0;
    ctrl->FenetreDevientPrincipale();
    // «a», the current detection.
    EXPECT_EQ(hote->monDebutSelection, 27);
    EXPECT_EQ(hote->maFinSelection, 28);
    EXPECT_TRUE(etat->alertesTranslucides.empty());
    EXPECT_TRUE(etat->editable);
}

// A host that refuses every replacement.
class HoteRefusant : public TexteurMemoire {
public:
    using TexteurMemoire::TexteurMemoire;
    bool replaceTextRangeFrom(std::int32_t, std::int32_t, const char*) override { return false; }
};

TEST_F(EditionCorrecteur, AnEditTheHostRefusesIsNotWrittenAndTheTextIsReadAgain)
{
    Prepare(kDixPhrases);
    hote = std::make_unique<HoteRefusant>(std::string(kDixPhrases));
    agent->MetsIdentifiant(hote->DonneIdentifiant());
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    const std::u16string avant = hote->DonneTexte();
    const std::int32_t p = Debut(1) + 3;
    ASSERT_TRUE(fenetre->Tape(p, p, "x"));
    const int fins = ctrl->DonneNbFinsAnalyse();
    ctrl->ValideEditionEnCours();
    EXPECT_EQ(hote->DonneTexte(), avant);
    ASSERT_FALSE(alertes.mesAlertes.empty());
    EXPECT_EQ(alertes.mesAlertes.back().message, 128);
    // The text read again shows the host's, without the letter.
    plat::Boucle::Courante().TourneJusqua([&] { return ctrl->DonneNbFinsAnalyse() > fins || !ctrl->ATravailEnCours(); },
                                          std::chrono::seconds(60));
    ctrl->RelisTexte(true, nullptr, false, false, false);
    plat::Boucle::Courante().TourneJusqua([&] { return !ctrl->ATravailEnCours(); }, std::chrono::seconds(60));
    EXPECT_EQ(etat->Texte(), std::string(kDixPhrases));
}

// An agent whose host cannot be read again, as a whole or by blocks.
class AgentIllisible : public TexteurPlugin {
public:
    bool DecoupeBlocEnPhrases(CtrlCorrecteur*, ListeD*, Liste*, Tas*) override { return false; }
    std::int32_t LisBlocEnCellules(CtrlCorrecteur*, std::int16_t, ListeD*, Liste*, Tas*, Tas*) override { return 0; }
};

TEST_F(EditionCorrecteur, AHostThatCannotBeReadAgainDeactivatesTheCorrector)
{
    Prepare(kDixPhrases);
    auto illisible = std::make_unique<AgentIllisible>();
    illisible->Initialise("Lettre");
    illisible->MetsIdentifiant(hote->DonneIdentifiant());
    agent = std::move(illisible);
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    const std::u16string avant = hote->DonneTexte();
    EXPECT_FALSE(ctrl->RelisTexte(true, nullptr, false, false, false));
    EXPECT_EQ(ctrl->monNbAffichages, 0);
    EXPECT_EQ(ctrl->DonneListePhrases()->Grandeur, 0);
    EXPECT_FALSE(ctrl->jeSuisEnRelecture);
    EXPECT_EQ(hote->DonneTexte(), avant);
    // A second reading does not come back in while one runs.
    ctrl->jeSuisEnRelecture = true;
    EXPECT_FALSE(ctrl->RelisTexte(true, nullptr, false, false, false));
    ctrl->jeSuisEnRelecture = false;
}

// An agent that counts the blocks read in each direction and the readings
// of the whole zone; without a block reader when asked.
class TexteurCompteur : public TexteurPlugin {
public:
    std::int32_t LisBlocEnCellules(CtrlCorrecteur* ctrl, std::int16_t sens, ListeD* cellules, Liste* delimiteurs,
                                   Tas* tas, Tas* tasBlocs) override
    {
        ++lus[sens + 1];
        if (sansBlocs) return -1;
        return TexteurPlugin::LisBlocEnCellules(ctrl, sens, cellules, delimiteurs, tas, tasBlocs);
    }
    bool DecoupeBlocEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas) override
    {
        ++entiers;
        return TexteurPlugin::DecoupeBlocEnPhrases(ctrl, cellules, delimiteurs, tas);
    }
    void Compte0() { lus[0] = lus[1] = lus[2] = entiers = 0; }
    // Blocks before, first blocks, blocks after.
    int lus[3] = {0, 0, 0};
    int entiers = 0;
    bool sansBlocs = false;
};

// Distinct sentences of a long text.
std::vector<std::string> Merles(int nombre)
{
    std::vector<std::string> v;
    for (int i = 0; i < nombre; ++i) v.push_back("Le merle " + std::to_string(i) + " siffle dans le vieux jardin.");
    return v;
}

std::string Joins(const std::vector<std::string>& phrases)
{
    std::string t;
    for (const std::string& p : phrases) t += (t.empty() ? "" : " ") + p;
    return t;
}

class RelectureParBlocs : public EditionCorrecteur {
protected:
    // The corrector over sentences [premiere, derniere] of a long text: the
    // host's selection, which the agent takes as its zone.
    void MontreZone(const std::vector<std::string>& phrases, int premiere, int derniere, bool sansBlocs = false)
    {
        const std::string texte = Joins(phrases);
        Prepare(texte);
        auto compteur = std::make_unique<TexteurCompteur>();
        compteur->Initialise("Lettre");
        compteur->MetsIdentifiant(hote->DonneIdentifiant());
        compteur->sansBlocs = sansBlocs;
        agent = std::move(compteur);
        // Host offsets count UTF-16 units.
        auto unites = [](const std::string& utf8) {
            return static_cast<std::int32_t>(UniChaine(utf8.c_str(), UniChaine::kCodageUTF8).Vue().size());
        };
        const std::string avant = Joins(std::vector<std::string>(phrases.begin(), phrases.begin() + premiere));
        const std::int32_t debut = unites(avant) + (premiere > 0 ? 1 : 0);
        const std::int32_t fin =
            unites(Joins(std::vector<std::string>(phrases.begin(), phrases.begin() + derniere + 1)));
        ASSERT_TRUE(hote->selectTextRangeFrom(debut, fin));
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([this] { return !ctrl->StatsRepetitionsEnCours(); },
                                                          std::chrono::seconds(60)));
        Compteur().Compte0();
    }
    TexteurCompteur& Compteur() { return static_cast<TexteurCompteur&>(*agent); }
    // The host text becomes `texte`, changed in the host itself.
    void ChangeHote(const std::string& texte)
    {
        const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8);
        hote->Remplace(0, static_cast<std::int32_t>(hote->DonneTexte().size()), std::u16string(u.Vue()));
    }
};

TEST_F(RelectureParBlocs, AZoneInsideALongTextIsFoundAgainThroughBlocksBeforeOrAfterIt)
{
    // 200 sentences (about 9,000 characters), the corrector over 60 to 79;
    // twenty sentences (about 900 characters, over the 300 the first block
    // reads around the zone) are taken out before the zone, or put in, and
    // one sentence of the zone changes.
    struct Cas {
        const char* nom;
        bool enleve;  // the twenty sentences go, else new ones come
        int changee;  // the sentence of the zone changed
        int sens;     // where further blocks had to be read: -1 before, +1 after
    };
    const Cas cas[] = {{"enlevees", true, 70, -1}, {"ajoutees", false, 65, +1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        const std::vector<std::string> phrases = Merles(200);
        MontreZone(phrases, 60, 79);
        ASSERT_EQ(ctrl->monNbAffichages, 20);
        ASSERT_EQ(ctrl->DonneListePhrases()->Grandeur, 20);
        ASSERT_GT(hote->DonneTexte().size(), 8000u);
        Marques().clear();
        Marque(AffichagesDe(*ctrl));
        const std::vector<CellulePhrase*> cellules = CellulesDe(*ctrl);
        // The new host text.
        std::vector<std::string> nouvelles;
        for (int i = 0; i < 200; ++i) {
            if (c.enleve && i >= 10 && i < 30) continue;
            if (!c.enleve && i == 30)
                for (int k = 0; k < 20; ++k) nouvelles.push_back("Un pinson " + std::to_string(k) + " chante au loin.");
            std::string p = phrases[static_cast<std::size_t>(i)];
            if (i == c.changee) p.replace(p.find("vieux"), 5, "grand");
            nouvelles.push_back(p);
        }
        const std::string texte = Joins(nouvelles);
        ChangeHote(texte);
        const int fins = ctrl->DonneNbFinsAnalyse();
        EXPECT_TRUE(ctrl->RelisTexte(true, nullptr, false, false, false));
        // The first block, then blocks on the side the zone moved to.
        EXPECT_EQ(Compteur().lus[1], 1);
        EXPECT_GE(Compteur().lus[c.sens + 1], 1);
        EXPECT_EQ(Compteur().entiers, 0);
        ASSERT_TRUE(AttendsFinSuivante(fins));
        // The zone only: the sentences read around it are not taken.
        const std::vector<CellulePhrase*> apres = CellulesDe(*ctrl);
        ASSERT_EQ(apres.size(), 20u);
        ASSERT_EQ(ctrl->monNbAffichages, 20);
        const std::vector<Affichage*> affichages = AffichagesDe(*ctrl);
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(i);
            const int k = 60 + i;
            std::string attendu = phrases[static_cast<std::size_t>(k)];
            if (k == c.changee) attendu.replace(attendu.find("vieux"), 5, "grand");
            const CellulePhrase* cellule = apres[static_cast<std::size_t>(i)];
            EXPECT_EQ(std::string(cellule->monTexte, static_cast<std::size_t>(cellule->maLongueur)), attendu);
            EXPECT_EQ(cellule->monDebut, static_cast<std::int32_t>(texte.find(attendu)));
            // The unchanged sentences kept their cells and analyses.
            EXPECT_EQ(cellule == cellules[static_cast<std::size_t>(i)], k != c.changee);
            EXPECT_EQ(EstMarque(affichages[static_cast<std::size_t>(i)]), k != c.changee);
        }
        // A second reading finds the host in step: nothing to read.
        Compteur().Compte0();
        EXPECT_FALSE(ctrl->RelisTexte(false, nullptr, false, false, false));
        EXPECT_EQ(Compteur().lus[1], 0);
    }
}

// The positions and partners of the corrector's marks.
std::vector<std::pair<std::int32_t, std::int32_t>> MarquesDe(const CtrlCorrecteur& ctrl)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> v;
    for (const Cellule* c = ctrl.mesDelimiteurs->Debut; c != nullptr; c = c->suivant) {
        const auto* m = static_cast<const typMarquePaire*>(c->donnee);
        v.emplace_back(m->maPosition, m->maPositionPartenaire);
    }
    return v;
}

TEST_F(RelectureParBlocs, TheMarksOfAZoneArePairedWithinItAsWhenItWasFirstRead)
{
    // A quotation opened before the zone and closed inside it, another
    // opened inside it and closed after it.
    std::vector<std::string> phrases = Merles(40);
    phrases[17] = "Il chante \u00ab fort.";
    phrases[21] = "Le merle vingt et un \u00bb siffle.";
    phrases[27] = "Le merle \u00ab vingt-sept siffle.";
    phrases[33] = "Le merle \u00bb trente-trois siffle.";
    MontreZone(phrases, 20, 30);
    ASSERT_EQ(ctrl->monNbAffichages, 11);
    const auto marques = MarquesDe(*ctrl);
    ASSERT_FALSE(marques.empty());
    Marques().clear();
    Marque(AffichagesDe(*ctrl));
    // A sentence of the zone changes, its length kept.
    std::vector<std::string> nouvelles = phrases;
    nouvelles[24].replace(nouvelles[24].find("vieux"), 5, "grand");
    ChangeHote(Joins(nouvelles));
    const int fins = ctrl->DonneNbFinsAnalyse();
    EXPECT_TRUE(ctrl->RelisTexte(true, nullptr, false, false, false));
    ASSERT_TRUE(AttendsFinSuivante(fins));
    // The marks read around the zone do not pair with the zone's: the
    // sentences that hold a mark keep their analyses.
    EXPECT_EQ(MarquesDe(*ctrl), marques);
    const std::vector<Affichage*> affichages = AffichagesDe(*ctrl);
    ASSERT_EQ(affichages.size(), 11u);
    for (std::size_t i = 0; i < affichages.size(); ++i) EXPECT_EQ(EstMarque(affichages[i]), i != 4) << i;
}

TEST_F(RelectureParBlocs, ASingleBlockReadingReadsTheFirstBlockOnly)
{
    const std::vector<std::string> phrases = Merles(200);
    MontreZone(phrases, 60, 79);
    ASSERT_EQ(ctrl->monNbAffichages, 20);
    const std::vector<CellulePhrase*> cellules = CellulesDe(*ctrl);
    // Sentences come in before the zone: its end is past the first block.
    std::vector<std::string> nouvelles = phrases;
    for (int k = 0; k < 20; ++k)
        nouvelles.insert(nouvelles.begin() + 30, "Un pinson " + std::to_string(k) + " chante au loin.");
    ChangeHote(Joins(nouvelles));
    EXPECT_TRUE(ctrl->RelisTexte(true, nullptr, false, true, false));
    EXPECT_EQ(Compteur().lus[0], 0);
    EXPECT_EQ(Compteur().lus[1], 1);
    EXPECT_EQ(Compteur().lus[2], 0);
    // The zone found starts at its old first sentence and ends with the
    // first block, which holds its first sentences unchanged.
    const std::vector<CellulePhrase*> apres = CellulesDe(*ctrl);
    ASSERT_GE(apres.size(), 5u);
    ASSERT_LT(apres.size(), 20u);
    for (std::size_t i = 0; i < apres.size(); ++i) EXPECT_EQ(apres[i], cellules[i]) << i;
}

TEST_F(RelectureParBlocs, AnAgentWithoutABlockReaderReadsTheWholeZoneOnce)
{
    const std::vector<std::string> phrases = Merles(12);
    MontreZone(phrases, 0, 11, true);
    ASSERT_EQ(ctrl->monNbAffichages, 12);
    Marques().clear();
    Marque(AffichagesDe(*ctrl));
    const std::vector<CellulePhrase*> cellules = CellulesDe(*ctrl);
    std::vector<std::string> nouvelles = phrases;
    nouvelles[2].replace(nouvelles[2].find("vieux"), 5, "grand");
    const std::string texte = Joins(nouvelles);
    ChangeHote(texte);
    const int fins = ctrl->DonneNbFinsAnalyse();
    EXPECT_TRUE(ctrl->RelisTexte(true, nullptr, false, false, false));
    // One block asked for, the whole zone read instead, nothing more.
    EXPECT_EQ(Compteur().lus[0], 0);
    EXPECT_EQ(Compteur().lus[1], 1);
    EXPECT_EQ(Compteur().lus[2], 0);
    EXPECT_EQ(Compteur().entiers, 1);
    ASSERT_TRUE(AttendsFinSuivante(fins));
    const std::vector<CellulePhrase*> apres = CellulesDe(*ctrl);
    ASSERT_EQ(apres.size(), 12u);
    const std::vector<Affichage*> affichages = AffichagesDe(*ctrl);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(apres[i] == cellules[i], i != 2) << i;
        EXPECT_EQ(EstMarque(affichages[i]), i != 2) << i;
    }
    EXPECT_EQ(etat->Texte(), texte);
}

TEST_F(EditionCorrecteur, ASettingsChangeFromTheStartReadsAgainAndReanalysesEverything)
{
    Montre(kDixPhrases);
    Marque(AffichagesDe(*ctrl));
    const std::vector<CellulePhrase*> cellules = CellulesDe(*ctrl);
    const int fins = ctrl->DonneNbFinsAnalyse();
    ctrl->Reanalyse(true, true, false, false, 3);
    EXPECT_FALSE(ctrl->jeRelisLeTexte);
    ASSERT_TRUE(AttendsFinSuivante(fins));
    const std::vector<Affichage*> apres = AffichagesDe(*ctrl);
    ASSERT_EQ(apres.size(), 10u);
    for (const Affichage* a : apres) EXPECT_FALSE(EstMarque(a));
    EXPECT_EQ(CellulesDe(*ctrl), cellules);
    EXPECT_EQ(etat->Texte(), std::string(kDixPhrases));
}

TEST_F(EditionCorrecteur, ActivationWhileTheApplicationIsSuspendedChangesNothing)
{
    Montre(kDixPhrases);
    hote.reset();
    gApplicationSuspendue.store(true);
    ctrl->FenetreDevientPrincipale();
    gApplicationSuspendue.store(false);
    EXPECT_TRUE(etat->alertesTranslucides.empty());
    EXPECT_TRUE(ctrl->jAiUnDocument);
    ctrl->FenetreDevientPrincipale();
    EXPECT_EQ(etat->alertesTranslucides.size(), 1u);
}

}  // namespace
