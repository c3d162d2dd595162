// The per-sentence driver of the lexical stage: a small state machine that
// takes a sentence cell, builds the per-token tables, runs the dictionary
// pass once per token, completes, orders and prunes the readings, runs the
// local checks and feeds the syntactic analyser; and the recovery driver that
// re-runs the word analysis and the checks on a small window of tokens
// (each token once a sentence).
#include <algorithm>
#include <iterator>
#include <new>

#include "base/containers/Liste.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "engine/words/TableMotsEternels.h"
#include "settings/Prefs.h"

namespace {

constexpr uint32_t kBitSaute = 1u << 5;

}  // namespace

void Analex::MetsSourceReglages(const Prefs* source)
{
    maSourceReglages = source;
    PrendReglagesPhrase();
}

void Analex::PrendReglagesPhrase()
{
    if (maSourceReglages == nullptr) return;
    if (!maCopieReglages) maCopieReglages = std::make_unique<_Reglages>();
    maSourceReglages->CopieReglages(*maCopieReglages);
    mesReglages = maCopieReglages.get();
}

int Analex::AnalysePhrase(CellulePhrase* phrase)
{
    monDicoConsulte = monDico;
    monModeConsultation = 0;
    // An engine error (an int thrown by a token access or a lookup) ends the
    // sentence where it stands: the readings found so far stay filed and
    // the state goes to its end, as after a normal run.
    try {
        for (;;) {
            switch (monInfo.monEtat) {
                case 4:
                    maCellule = phrase;
                    PrendReglagesPhrase();
                    monInfo.monEtat = 5;
                    break;
                case 5:
                    monEtatRecherche.modeCasse = monModeCasse;
                    PrepareTables();
                    if (mesMotsParDebut == nullptr) {
                        // Nothing could be built: no token is read.
                        monNbJetons = 0;
                        monPremierJeton = 0;
                        maFinJetons = 0;
                    }
                    monInfo.monEtat = 6;
                    break;
                case 6:
                    while (monInfo.monEtat == 6 && TraiteJetonSuivant() != 0) {
                    }
                    if (monInfo.monEtat == 6) monInfo.monEtat = 7;
                    break;
                case 7:
                    EtapesLecturesCompletes();
                    if (monInfo.monEtat == 7) monInfo.monEtat = 8;
                    break;
                case 8:
                    VerifieLocalement();
                    monInfo.monEtat = 9;
                    break;
                case 9:
                    EcarteCorrectionsDeMotsCorrects();
                    NormalisePoidsLectures();
                    AjouteNomsPropresCommuns();
                    AlimenteAnalyseur();
                    ChercheRepetitionsAnalyseur();
                    monInfo.monEtat = 10;
                    return 0;
                case 10: return 0;
                default:
                    // A single-form state or a state of no meaning here: the
                    // sentence is not taken.
                    return 0;
            }
        }
    } catch (int) {
        RetablitToutesSauvegardes();
        monInfo.monEtat = 10;
    } catch (const std::bad_alloc&) {
        RetablitToutesSauvegardes();
        monInfo.monEtat = 10;
    }
    return 0;
}

void Analex::EtapesLecturesCompletes()
{
    const int32_t nb = maCellule != nullptr && maCellule->mesJetons != nullptr ? maCellule->monNbJetons : 0;
    if (mesMotsParDebut != nullptr && nb <= 511) monNbJetons = static_cast<int16_t>(nb);
    TrieListes();
    for (int32_t i = monPremierJeton; i < maFinJetons && i < monNbJetons; ++i) EcarteDoublonsListe(ListeDebut(i));
    AjouteMotsLies();
    VerifieVariantes();
    VerifieLocutions();
    TraiteMotsInconnus();
    if (estAbandon) {
        monInfo.monEtat = 10;
        return;
    }
    MarqueRepetitions();
    EcarteNomEstHorsPointCardinal();
    AjouteConfusions();
    DonneServicesEtapesAnalex()->VerifieParticipes(*this);
}

void Analex::ChercheRepetitionsAnalyseur()
{
    ServicesEtapesAnalex* services = DonneServicesEtapesAnalex();
    if (void* analyseur = services->DonneAnalyseurCourant()) services->ChercheRepetitions(analyseur);
}

void Analex::RetablitToutesSauvegardes()
{
    while (!mesSauvegardes.empty()) RetablitEtat();
}

int Analex::RecupereAutour(int position)
{
    monInfo.estEnRecup = true;
    estEnModeRecup = true;
    estAlimenteAnalyseur = false;
    const int32_t n = monNbJetons;
    const int32_t premierAvant = monPremierJeton;
    const int32_t finAvant = maFinJetons;
    const auto borne = [n](int32_t v) { return v < 0 ? 0 : v > n ? n : v; };
    try {
        int32_t premier = borne(position - 2);
        int32_t fin = borne(position + 3);
        const auto saute = [this](int32_t t) {
            return (DonneDrapeauxJeton(t) & kBitSaute) != 0 && ListeDebut(t) == nullptr;
        };
        while (fin - premier > 1 && saute(premier)) ++premier;
        while (fin - premier > 1 && saute(fin - 1)) --fin;
        bool propose = false;
        // Readings of a token read before: the analyser has them, and is
        // told so as when they were found.
        bool relues = false;
        if (mesJetonsRecuperes.size() < static_cast<std::size_t>(n))
            mesJetonsRecuperes.resize(static_cast<std::size_t>(n), 0);
        for (int32_t t = premier; t < fin; ++t) {
            if (LongueurJeton(t) <= 0) continue;
            uint8_t& recupere = mesJetonsRecuperes[static_cast<std::size_t>(t)];
            if (recupere & kRecupereAnalyse) {
                if (recupere & kRecupereLectures) propose = relues = true;
                continue;
            }
            if (mesMotsTexte != nullptr) mesMotsTexte->Vide();
            monIndexTexte.Vide();
            monInfo.maPosJeton = t;
            AnalyseMotJeton(t, false);
            recupere = kRecupereAnalyse;
            if (mesMotsTexte != nullptr && mesMotsTexte->Debut != nullptr) {
                propose = true;
                recupere |= kRecupereLectures;
            }
        }
        if (propose) {
            monPremierJeton = premier;
            maFinJetons = fin;
            RetablisPoidsLectures();
            VerifieVariantes();
            VerifieLocutions();
            TraiteMotsInconnus();
            DonneServicesEtapesAnalex()->VerifieParticipes(*this);
            monPremierJeton = borne(premier - 2);
            maFinJetons = borne(fin + 2);
            VerifieLocalement();
            monPremierJeton = premier;
            maFinJetons = fin;
            EcarteCorrectionsDeMotsCorrects();
            NormalisePoidsLectures();
            AlimenteAnalyseur();
            if (relues) estAlimenteAnalyseur = true;
        }
    } catch (int) {
        RetablitToutesSauvegardes();
        // What the recovery read is undone: the tokens are read again.
        mesJetonsRecuperes.clear();
    }
    monPremierJeton = premierAvant;
    maFinJetons = finAvant;
    monInfo.estEnRecup = false;
    estEnModeRecup = false;
    return estAlimenteAnalyseur ? 1 : 0;
}

JetonPhrase* Analex::DonneJeton(int n) const
{
    if (maCellule == nullptr || maCellule->mesJetons == nullptr || n < 0 || n >= maCellule->monNbJetons) throw 0;
    return &maCellule->mesJetons[n];
}

int32_t DonneNoLexieMotEternel(int n)
{
    const TableMotsEternels* table = TableMotsEternels::Donne();
    if (table == nullptr) return 0;
    Mot* m = table->DonneModele(n);
    return m != nullptr ? m->DonneNoLexie() : 0;
}

int32_t DonneCodeMotEternel(int n)
{
    // The entry of the lexeme that fixed reading n copies (0 without one).
    const TableMotsEternels* table = TableMotsEternels::Donne();
    Mot* m = table != nullptr ? table->DonneModele(n) : nullptr;
    const Lexie* lexie = m != nullptr ? m->DonneLexieLecture() : nullptr;
    return lexie != nullptr ? lexie->DonneAdresse() : 0;
}

bool Analex::EstCorrectionSuperflue(uint16_t categorie, int32_t distance, int32_t code, const int32_t* fourchette)
{
    // While the fixed readings are built, only their own category counts.
    if (!estStructuresPretes) return categorie != monCodeCategorieEternel;
    if (!monInfo.estEnRecup || monInfo.monEtat == 1) return false;
    // The entries of the fixed readings of the unknown-word classes are
    // always looked at.
    if (std::binary_search(std::begin(mesCodesMotsEternels), std::end(mesCodesMotsEternels), code)) return false;
    if (estEnModeRecup && fourchette != nullptr && monJetonMarque > 40 && fourchette[1] > fourchette[0] &&
        static_cast<double>(distance) / (fourchette[1] - fourchette[0]) >= 0.57)
        return true;
    const int32_t t = monInfo.maPosJeton;
    if (t < 0 || t >= monNbJetons) return false;
    // A reading of that category at this token is already closer to the
    // text.
    for (Cellule* c = ListeDebut(t) != nullptr ? ListeDebut(t)->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* m = static_cast<const Mot*>(c->donnee);
        if (m == nullptr || !m->EstRetenu() || m->DonneCategorie() != categorie || m->DonneEcart() >= distance)
            continue;
        if (distance > 2 || !m->EstVerbe()) return true;
    }
    return false;
}
