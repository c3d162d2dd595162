/*
 * Ties the analysis engine to a host text and an optional window: it attaches an agent, has the
 * agent cut its text into sentence cells, and keeps the display state of those cells. Control
 * starts in AttacheTexteur, which fills the sentence list and restarts hand-out and display
 * together. Analysis workers then only signal the display worker or leave a failure note for the
 * main thread. Closing runs the other way: save, hide the window, stop the analysis, drop the
 * cells, release the agent, and finally pass the corrector to the withdrawal function, which
 * deletes it. Most window calls do nothing without a window, so the state here has to stay right
 * on its own.
 */
#include "app/corrector/CtrlCorrecteur.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "app/corrector/Affichage.h"
#include "app/corrector/FenAnaDet.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/IGestionnaireUndo.h"
#include "app/corrector/ReceveurStatsRepetitions.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "base/text/ServiceAlertes.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/parse/TableInfoPrismes.h"
#include "engine/words/CellulePhrase.h"
#include "platform/sys/Horloge.h"
#include "settings/Appli.h"
#include "settings/Prefs.h"

IFenCorrecteur::~IFenCorrecteur() = default;
IGestionnaireUndo::~IGestionnaireUndo() = default;
// This destructor may throw, so deleting an agent can raise an exception; the definition has to
// repeat the specification of the declaration.
IAgentTexteur::~IAgentTexteur() noexcept(false) = default;

namespace {

// The prism flag that highlights a range rather than underlining it.
constexpr std::uint16_t kPrismeSurligne = 0x20;

const char* const kSuffixeTitre = " - Correcteur";

}  // namespace

// The clock and the withdrawal are kept as callables, and the withdrawal ends by deleting the
// corrector it is given. Whoever calls it must not touch the corrector afterwards.
CtrlCorrecteur::CtrlCorrecteur()
    : monHorloge([] { return plat::DonneTicks(); }), monRetrait([](CtrlCorrecteur* ctrl) {
          // The application object removes the corrector, which deletes
          // itself.
          if (Appli* appli = Appli::DonneInstance(); appli != nullptr) appli->EnleveCorrecteur(ctrl);
          // The workers leave while the object is still whole; the call made again by the
          // destructor covers a corrector deleted directly.
          ctrl->LibereTravailleurs();
          delete ctrl;
      })
{
    try {
        monTasRecherche = new Tas(1024, 1024);
        mesFormesRecherche = new Liste(monTasRecherche);
        monCurseurAffiche = new IterListe(maListePhrases);
        RecommenceAffichage();
        monTasBlocs = new Tas(8192, 8192);
        mesAffichages = new ListeD;
        monCurseurAffichage = new IterListe(mesAffichages);
        monInterfaceAnalex = new InterfaceAnalex;
        // The display worker is bound to the thread that makes the first
        // corrector: the main thread.
        TravailleurAfficheur::Cree();
    } catch (...) {
        // A constructor that throws never gets its own destructor run, so what was made above is
        // freed here, the lists and cursors before the heap or list they were built on.
        delete monInterfaceAnalex;
        delete monCurseurAffichage;
        delete mesAffichages;
        delete monTasBlocs;
        delete monCurseurAffiche;
        delete mesFormesRecherche;
        delete monTasRecherche;
        throw;
    }
    VideAffichage();
    DetacheTexteur(true, nullptr);
    if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) {
        prefs->AjouteAbonne(this);
        // The favourites are copied, and EnregistreFavoris later compares this copy with the
        // settings to see whether anything has to be written.
        for (std::uint32_t valeur : prefs->filtresFavoris) mesFavoris.push_back(sPrismeFavori{valeur});
    }
}

void CtrlCorrecteur::LibereTravailleurs()
{
    // No worker may touch the controller any more: it is no longer served
    // and every worker is idle before anything goes.
    if (DonneCtrlCourant() == this) {
        // The order matters: the workers are stopped, the pool is given no controller, and only
        // once they are idle is it started again, so that it can serve another controller without
        // coming back to this one.
        ArreteTravailleurs();
        LanceTravail(nullptr);
        AttendsTravailleursInactifs();
        RelanceTravailleurs();
    }
    // Done even when another controller is the current one, since a worker may still be finishing
    // a sentence of this one.
    AttendsTravailleursHorsDe(this);
}

CtrlCorrecteur::~CtrlCorrecteur()
{
    // Again for whoever deleted the corrector without it.
    LibereTravailleurs();
    // No repetition thread outlives the corrector, nor its receiver.
    ArreteStatsRepetitions();
    delete monReceveurStats;
    monReceveurStats = nullptr;
    // The agent forgets the corrector as the corrector forgets the agent.
    if (monTexteur != nullptr) {
        // The member is cleared before the agent is called, so that a call coming back into the
        // corrector finds no agent and does not release it a second time.
        IAgentTexteur* agent = monTexteur;
        monTexteur = nullptr;
        agent->OublieCorrecteur(this);
    }
    // An exception leaving a destructor ends the program, so a failed write of the settings is
    // swallowed.
    try {
        EnregistreFavoris();
    } catch (...) {
        // The favourites stay as the settings had them.
    }
    VideStatistiques(true);
    // The cells, with the sentences shown, go while the corrector is whole:
    // their records tell it that they go.
    mesAffichages->Vide();
    NoteAffichagesChanges();
    CtrlCorr::EnlevePhrases();
    // From here each object goes before the one it was built on: the list of forms before its
    // heap, the display cursor before the list it walks. The pointers are set to null because
    // later deletions may still call back into the corrector.
    delete mesFormesRecherche;
    mesFormesRecherche = nullptr;
    delete monTasRecherche;
    monTasRecherche = nullptr;
    delete monCurseurAffiche;
    monCurseurAffiche = nullptr;
    delete monTasBlocs;
    monTasBlocs = nullptr;
    delete monCurseurAffichage;
    monCurseurAffichage = nullptr;
    delete mesAffichages;
    mesAffichages = nullptr;
    delete monInterfaceAnalex;
    monInterfaceAnalex = nullptr;
    delete monTooltip;
    monTooltip = nullptr;
    delete maFenAnaDet;
    maFenAnaDet = nullptr;
    delete maFenetre;
    maFenetre = nullptr;
    // The subscription goes last; a notification arriving before this point finds a null window
    // and is ignored by RecoisNotification.
    if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) prefs->EnleveAbonne(this);
}

// ---- Overrides

bool CtrlCorrecteur::AccepteCorrectionDetection()
{
    // The agent's answer is taken once at attachment and kept in an atomic, so another thread can
    // read it without calling the agent. It turns false as soon as the agent is detached or
    // forgotten.
    return monHoteAccepteCorrection.load(std::memory_order_acquire);
}

// Nothing is displayed here, because this can run on a worker: the display worker is only woken.
// During a batch (jeTraiteUnLot) even the signal is left out.
void CtrlCorrecteur::ApresAnalysePhrase(CellulePhrase* cellule)
{
    if (cellule == nullptr || jeTraiteUnLot) return;
    TravailleurAfficheur::Signale();
}

Souligne* CtrlCorrecteur::CreeSouligne(int sorte, Affichage* affichage, Tas* tas, std::uint16_t jeton)
{
    if (maFenetre == nullptr) return CtrlCorr::CreeSouligne(sorte, affichage, tas, jeton);
    return maFenetre->CreeSouligne(sorte, affichage, tas, jeton);
}

// Empties the shown sentences before the base class deletes the cells that own them, then puts the
// display cursor back on the emptied list. jeRelisLeTexte is true for the duration and gets its
// earlier value back, so a call made while it was already set does not clear it.
void CtrlCorrecteur::EnlevePhrases()
{
    const bool relis = jeRelisLeTexte;
    jeRelisLeTexte = true;
    ArreteStatsRepetitions();
    // The shown sentences belong to the cells that go.
    mesAffichages->Vide();
    NoteAffichagesChanges();
    *monCurseurAffichage = IterListe(mesAffichages);
    monNbAffichages = 0;
    monIndexAffichage = 0;
    jAiUneDetectionCourante = false;
    monJetonCourant = -1;
    monAffichageSurligneDebut = nullptr;
    monAffichageSurligneFin = nullptr;
    CtrlCorr::EnlevePhrases();
    RecommenceAffichage();
    jeRelisLeTexte = relis;
}

std::int32_t CtrlCorrecteur::DonneTailleSouligne()
{
    return maFenetre != nullptr ? maFenetre->DonneTailleSouligne() : CtrlCorr::DonneTailleSouligne();
}

void CtrlCorrecteur::SignaleErreurIndefinie()
{
    NoteEchec(31, 0, false);
}

void CtrlCorrecteur::SignaleMemoirePleine()
{
    NoteEchec(70, 0, false);
}

void CtrlCorrecteur::SignaleErreur(std::int32_t code)
{
    NoteEchec(98, code, true);
}

void CtrlCorrecteur::NoteEchec(int message, std::int32_t code, bool avecCode)
{
    // From a worker the failure waits for the next display run: stopping
    // the correction there waits for every worker, this one too.
    if (std::this_thread::get_id() == monFilPrincipal) {
        SignaleEtRecupere(message, code, avecCode);
        return;
    }
    {
        std::lock_guard<std::mutex> verrou(monVerrouEchec);
        // The first failure wins until it is handled: if one worker notes message 70 and another
        // notes 31 before the next display run, only 70 is shown. One alert is enough, as the
        // correction stops anyway.
        if (!monEchec.enAttente) monEchec = Echec{true, message, code, avecCode};
    }
    TravailleurAfficheur::Signale();
}

// Takes the waiting failure and clears it under the lock, but handles it after the lock is
// released. Handling shows an alert and waits for the workers, and a worker blocked in NoteEchec
// on the same lock would never finish. True when there was a failure to handle.
bool CtrlCorrecteur::TraiteEchecEnAttente()
{
    Echec echec;
    {
        std::lock_guard<std::mutex> verrou(monVerrouEchec);
        echec = monEchec;
        monEchec = Echec{};
    }
    if (!echec.enAttente) return false;
    SignaleEtRecupere(echec.message, echec.code, echec.avecCode);
    return true;
}

// Tells the failure, then stops the correction, letting no exception out. If the message cannot be
// shown, message 31 is tried instead, unless it was the one that failed; the correction is stopped
// whether or not the user could be told.
void CtrlCorrecteur::SignaleEtRecupere(int message, std::int32_t code, bool avecCode)
{
    const auto alerte31 = [] {
        try {
            MessageAlerte(TypesDialogue::kNiveauAvertissement, 31, -1);
        } catch (...) {
            // Nothing more can be told.
        }
    };
    try {
        if (avecCode)
            MessageErreurGlobale(message, code);
        else
            MessageAlerte(TypesDialogue::kNiveauAvertissement, message, -1);
    } catch (...) {
        if (message != 31) alerte31();
    }
    try {
        ArreteCorrection();
    } catch (...) {
        alerte31();
    }
}

// Display and hand-out each have their own cursor on the sentence list; both go back to the start,
// or the display would wait for a sentence of the former order.
void CtrlCorrecteur::RecommenceDistribution()
{
    RecommenceAffichage();
    CtrlCorr::RecommenceDistribution();
}

void CtrlCorrecteur::PreparePhrase(CellulePhrase* cellule, bool analysable)
{
    CtrlCorr::PreparePhrase(cellule, analysable);
    // The display record gets its way back to the corrector here; a cell may have no record, hence
    // the test.
    if (Affichage* affichage = DonneAffichage(cellule); affichage != nullptr) affichage->monCorrecteur = this;
}

void CtrlCorrecteur::RecoisNotification(int code, long valeur)
{
    if (code != kNotificationReglagesFenetre || maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->MetsChoixReglages(static_cast<std::uint16_t>(valeur));
}

// ---- Window and host

void CtrlCorrecteur::MetsFenetre(IFenCorrecteur* fenetre)
{
    // The window becomes the corrector's, which deletes it in its destructor. The tooltip is taken
    // from the window only while there is none, and is owned in the same way.
    maFenetre = fenetre;
    if (maFenetre != nullptr && monTooltip == nullptr) monTooltip = maFenetre->PrendsTooltip();
}

bool CtrlCorrecteur::FenetreEstVisible()
{
    return maFenetre != nullptr && maFenetre->EstVisible();
}

bool CtrlCorrecteur::FenetreEstPrincipale()
{
    return maFenetre != nullptr && maFenetre->EstPrincipale();
}

void CtrlCorrecteur::AmeneAuPremierPlan()
{
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->AmeneAuPremierPlan();
}

// A sentence handed out but not yet shown still counts as work, so both cursors have to be at
// their end before this turns false.
bool CtrlCorrecteur::ATravailEnCours()
{
    return RestePhrasesADistribuer() || maPhraseAAfficher != nullptr;
}

void CtrlCorrecteur::EnleveSoulignements(std::int32_t debut, std::int32_t fin)
{
    monAffichageSurligneDebut = nullptr;
    monAffichageSurligneFin = nullptr;
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->EnleveSoulignements(debut, fin);
}

// The selection is noted even without a window, because StylePhrase decides from it which sentence
// is the selected one.
void CtrlCorrecteur::MontreSelection(std::int32_t debut, std::int32_t fin, bool defile, bool centre,
                                     std::int32_t debutPhrase, std::int32_t finPhrase)
{
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->MontreSelection(debut, fin, defile, centre, debutPhrase, finPhrase);
    }
    maSelectionDebut = debut;
    maSelectionFin = fin;
}

void CtrlCorrecteur::SurligneIntervalle(std::int32_t debut, std::int32_t fin, bool effacer, std::uint16_t prisme)
{
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    // A prism may be shown as another one: if prism 12 has prismeAffiche 7, the range is drawn as
    // 7, and the highlight flag is read from 7 as well. With prismeAffiche 0, or no entry in the
    // table, the prism stands for itself.
    const std::uint16_t affiche = info != nullptr && info->prismeAffiche != 0 ? info->prismeAffiche : prisme;
    const InfoPrisme* infoAffiche = DonneInfoPrisme(affiche);
    if (effacer) maFenetre->EnleveSoulignements(debut, fin);
    // Erasing first forces the flag on; otherwise only bit 0x20 of the shown prism decides, so
    // flags 0x21 give true and 0x01 false.
    const bool drapeau = effacer || (infoAffiche != nullptr && (infoAffiche->drapeaux & kPrismeSurligne) != 0);
    // The prism table has no colours: the window colours a prism by its
    // number.
    maFenetre->SouligneDetections(debut, fin, affiche, drapeau);
}

// Cuts both links with the agent but, unlike DetacheTexteur, does not release it through the
// application: its module bit stays as it is.
void CtrlCorrecteur::OublieTexteur()
{
    if (monTexteur != nullptr) {
        IAgentTexteur* agent = monTexteur;
        monTexteur = nullptr;
        agent->OublieCorrecteur(this);
    }
    monHoteAccepteCorrection.store(false, std::memory_order_release);
    monTexteEstModifiable = false;
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->MetsEditable(false);
}

// Releases the attached agent unless it is `garde`, in which case nothing changes. The result is
// false when an agent was released and `resultat` otherwise. With no agent attached the state and
// the title are still reset, which the constructor uses to set its starting state.
bool CtrlCorrecteur::DetacheTexteur(bool resultat, IAgentTexteur* garde)
{
    if (garde != nullptr && garde == monTexteur) return resultat;
    if (monTexteur != nullptr) {
        // The release of the agent for the corrector: its user bit goes and
        // both links are cut.
        IAgentTexteur* agent = monTexteur;
        monTexteur = nullptr;
        agent->OublieCorrecteur(this);
        // The application releases it (and deletes it when no tool uses it
        // any more); without one only the bit goes.
        if (Appli* appli = Appli::DonneInstance(); appli != nullptr)
            appli->LibereTexteur(IAgentTexteur::kModuleCorrecteur, agent, false);
        else
            agent->EnleveModule(IAgentTexteur::kModuleCorrecteur);
        resultat = false;
    }
    monHoteAccepteCorrection.store(false, std::memory_order_release);
    monTexteEstModifiable = false;
    jAiUnDocument = true;
    maSorteTexteur = 0;
    if (maFenetre != nullptr) {
        GardeFenetre gardeFenetre(*this);
        UniChaine titre(monNomApplication);
        titre.AjouteFin(kSuffixeTitre, UniChaine::kCodageUTF8);
        maFenetre->AfficheTitre(titre);
        maFenetre->MetsEditable(false);
    }
    return resultat;
}

// Builds the title from the application name, the suffix and, when the agent gives a document
// name, that name in French quotes: « lettre.txt » follows a second dash. With an empty name the
// last part is left out.
void CtrlCorrecteur::AfficheTitre()
{
    if (maFenetre == nullptr) return;
    const bool courriel = monTexteur != nullptr && monTexteur->EstVerificationCourriel();
    UniChaine titre = courriel ? UniChaine("Ulvani!", UniChaine::kCodageUTF8) : monNomApplication;
    titre.AjouteFin(kSuffixeTitre, UniChaine::kCodageUTF8);
    const std::string nom = monTexteur != nullptr ? monTexteur->DonneNomDocument() : std::string();
    if (!nom.empty()) {
        titre.AjouteFin(" - « ", UniChaine::kCodageUTF8);
        titre.AjouteFin(nom.c_str(), UniChaine::kCodageUTF8);
        titre.AjouteFin(" »", UniChaine::kCodageUTF8);
    }
    GardeFenetre garde(*this);
    maFenetre->AfficheTitre(titre);
}

void CtrlCorrecteur::SignaleCorrectionImpossible(bool plusieurs)
{
    // These two numbers serve when no agent is attached; an attached agent is handed both so that
    // it can choose its own.
    int message = 128;
    int detail = 129;
    if (monTexteur != nullptr) monTexteur->DonneMessageCorrectionImpossible(plusieurs, message, detail);
    GardeFenetre garde(*this);
    MessageAlerte(TypesDialogue::kNiveauAvertissement, message, detail);
}

void CtrlCorrecteur::EnregistreFavoris()
{
    Prefs* prefs = Prefs::DonneInstance();
    if (prefs == nullptr) return;
    std::vector<std::uint32_t> valeurs;
    valeurs.reserve(mesFavoris.size());
    for (const sPrismeFavori& f : mesFavoris) valeurs.push_back(f.valeur);
    // Settings are written only when the list differs, and order counts: {3, 5} against {5, 3} is
    // a change.
    if (valeurs == prefs->filtresFavoris) return;
    prefs->filtresFavoris = std::move(valeurs);
    prefs->EcrisPrefs();
}

// Rebuilds the cursor from maListePhrases, since the list may have been refilled, and takes its
// first cell at once: maPhraseAAfficher is the sentence to show and the cursor already stands past
// it. A null or empty list leaves it null, which means nothing to show.
void CtrlCorrecteur::RecommenceAffichage()
{
    *monCurseurAffiche = IterListe(maListePhrases);
    void* premiere = nullptr;
    if (maListePhrases == nullptr || !monCurseurAffiche->Suivant(&premiere)) premiere = nullptr;
    maPhraseAAfficher = static_cast<CellulePhrase*>(premiere);
    monNbPhrasesAffichees = 0;
}

// Moves the start of the sentences strictly after `cellule`, for a change of length inside it.
// With starts 0, 20 and 45, the second cell and a shift of 3, the starts become 0, 20 and 48. The
// shift is tested before the cell is recognised, so the cell itself stays put; a cell that is not
// in the list moves nothing.
void CtrlCorrecteur::DecalePhrases(CellulePhrase* cellule, std::int32_t decalage)
{
    if (decalage == 0 || maListePhrases == nullptr) return;
    bool apres = false;
    for (Cellule* c = maListePhrases->Debut; c != nullptr; c = c->suivant) {
        auto* p = static_cast<CellulePhrase*>(c->donnee);
        if (apres) p->monDebut += decalage;
        if (p == cellule) apres = true;
    }
}

// ---- Attachment, closing

bool CtrlCorrecteur::AttacheTexteur(IAgentTexteur* agent)
{
    // Each step below that fails throws, a null agent included, so there is a single way out: the
    // catch block warns, hands the agent back and closes the corrector. True means the sentences
    // are cut and ready to be handed out.
    jeSuisEnPreparation = true;
    monTexteur = agent;
    try {
        if (agent == nullptr) throw std::invalid_argument("no host agent");
        if (maFenetre != nullptr) {
            GardeFenetre garde(*this);
            maFenetre->MetsImpressionActive(false);
        }
        agent->AttacheCorrecteur(this);
        agent->AjouteModule(IAgentTexteur::kModuleCorrecteur);
        if (!agent->InitPourCorrecteur()) throw std::runtime_error("the host cannot serve the corrector");
        monJeuReglages = agent->EstVerificationCourriel() ? 1 : 0;
        monHoteAccepteCorrection.store(agent->AccepteCorrectionDetection(), std::memory_order_release);
        // The list of marks is renewed before the cut, because the agent fills it along with the
        // sentence list.
        NouvelleListeDelimiteurs();
        if (!agent->DecoupeTexteEnPhrases(this, maListePhrases, mesDelimiteurs, monTasDelimiteurs))
            throw std::runtime_error("the host text cannot be read");
        monNbPhrases = static_cast<std::int32_t>(maListePhrases->Grandeur);
        // Puts both cursors on the freshly cut list; without it the test for an empty text just
        // below would look at the former state.
        RecommenceDistribution();
        if (!RestePhrasesADistribuer()) throw std::runtime_error("the host text is empty");
        maSorteTexteur = agent->DonneSorteTexteur();
        jAiUnDocument = true;
        monTexteEstModifiable = !agent->EstEnLectureSeule();
        if (maFenetre != nullptr) {
            GardeFenetre garde(*this);
            maFenetre->MetsEditable(monTexteEstModifiable);
        }
        jeSuisSuspendu = false;
        AfficheTitre();
        AmeneAuPremierPlan();
        if (maFenetre != nullptr) {
            GardeFenetre garde(*this);
            maFenetre->MetsChoixReglages(monJeuReglages);
        }
    } catch (...) {
        jeSuisEnPreparation = false;
        // The alert may run a modal loop in which the application closes
        // this corrector (a quit), releasing the agent and, through the
        // withdrawal, perhaps deleting the corrector: then neither is touched
        // again, and only an agent still attached is handed back to its host.
        const std::weak_ptr<const bool> vivant = monTemoinVie;
        try {
            MessageAlerte(TypesDialogue::kNiveauAvertissement, 90, 89);
        } catch (...) {
            // The corrector closes all the same.
        }
        // The weak pointer expires with the corrector. Once it has, no member may be read, not
        // even monTexteur, so this test comes before the others.
        if (vivant.expired()) return false;
        if (agent != nullptr && monTexteur == agent) agent->RetourneAuTexteur();
        // Closing normally deletes the corrector through its withdrawal, so only a constant is
        // returned after it.
        FermeCorrecteur(false);
        return false;
    }
    jeSuisEnPreparation = false;
    return true;
}

// Closes once: jeFerme is not reset, so a second call, for instance from a host reacting to the
// close, returns at once. The shared closing flag is lowered by a destructor, on an exception too;
// it does not belong to the corrector, so it can still be written after the deletion.
void CtrlCorrecteur::FermeCorrecteur(bool enregistre)
{
    if (jeFerme) return;
    jeFerme = true;
    struct Fermeture {
        Fermeture() { ourFermetureEnCours.store(true, std::memory_order_release); }
        ~Fermeture() { ourFermetureEnCours.store(false, std::memory_order_release); }
    } fermeture;
    // The host saves first, while the agent is still attached: DetacheTexteur below cuts the link.
    if (monTexteur != nullptr) {
        try {
            monTexteur->EnregistreCorrection(enregistre);
        } catch (...) {
            // The corrector closes all the same.
        }
    }
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->CacheFenetre();
    }
    Desactive();
    DetacheTexteur(true, nullptr);
    if (maFenAnaDet != nullptr) maFenAnaDet->Cache();
    jAfficheAnalyseDetaillee = false;
    // The function is copied because it deletes the corrector, and with it the member that would
    // otherwise be running. Nothing of the corrector may be used after the call.
    Retrait retrait = monRetrait;
    if (retrait) retrait(this);
}

// The analysis stops before the cells are deleted, as workers could still be reading them; the
// display state and the window are cleared last.
void CtrlCorrecteur::Desactive()
{
    ArreteAnalyse();
    EnlevePhrases();
    RemetAZero();
}

// Clears the user's choices and the display state, then the window. Without a window it ends
// early, and the commands stay at the 0 that VideAffichage gave them.
void CtrlCorrecteur::RemetAZero()
{
    VideAffichage();
    mesLanguesChoisies.clear();
    mesMotsChoisis.clear();
    monOrigineChoisie = 0;
    maSelectionMultiple.clear();
    mesCasIdentiques.clear();
    monChoixCasIdentiques = sDetectionMultiple{};
    if (maFenetre == nullptr) return;
    {
        GardeFenetre garde(*this);
        maFenetre->VideEditeur();
        maFenetre->OteDetectionsDansListe(nullptr);
        // The range from 0 to INT32_MAX covers the whole text, whatever its length.
        maFenetre->EnleveSoulignements(0, INT32_MAX);
    }
    if (jAfficheAnalyseDetaillee && maFenAnaDet != nullptr) {
        AfficheAnalyseDetaillee(false);
        maFenAnaDet->EnleveSelection();
    }
    CalculeCommandes();
}

// Resets what is shown and selected but keeps the sentence cells; only EnlevePhrases deletes
// those. The repetition statistics are stopped first and emptied further down.
void CtrlCorrecteur::VideAffichage()
{
    ArreteStatsRepetitions();
    jAiUneDetectionCourante = false;
    maDetectionEstDePhrase = false;
    jAiAgiSurDetection = false;
    monJetonCourant = -1;
    monIndexAffichage = 0;
    monNbAffichages = 0;
    monAffichageSurligneDebut = nullptr;
    monAffichageSurligneFin = nullptr;
    mesCommandesActives = 0;
    mesCommandesForcees = 0;
    monArticleGuide = 0;
    monAnalyseDetailleeEstVide = true;
    maSorteTooltip = 0;
    maSelectionDebut = 0;
    maSelectionFin = 0;
    jeModifieLaFenetre = false;
    maSelectionMultiple.clear();
    jeSelectionneLeTexte = false;
    jAiUneEditionEnCours = false;
    mesAffichages->Vide();
    NoteAffichagesChanges();
    *monCurseurAffichage = IterListe(mesAffichages);
    VideStatistiques(true);
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->MetsImpressionActive(false);
}

void CtrlCorrecteur::VerifieFenetre()
{
    if (FenetreEstVisible()) AfficheTitre();
}

// ---- Window calls of the shown sentences

void CtrlCorrecteur::AjouteTexteFenetre(const char* texte, std::int32_t longueur, int style)
{
    // The engine's 8-bit text is read as Mac Roman and its special spaces are converted before the
    // window gets it. A null text adds nothing, whereas in RemplaceTexteFenetre it stands for an
    // empty replacement, which removes the range.
    if (maFenetre == nullptr || texte == nullptr) return;
    UniChaine u(texte, UniChaine::kCodageMacRoman, longueur);
    u.ConvertisEspacesAnalyseur();
    GardeFenetre garde(*this);
    maFenetre->AjouteTexte(u, style);
}

void CtrlCorrecteur::RemplaceTexteFenetre(std::int32_t debut, std::int32_t fin, const char* texte,
                                          std::int32_t longueur)
{
    if (maFenetre == nullptr) return;
    UniChaine u(texte != nullptr ? texte : "", UniChaine::kCodageMacRoman, texte != nullptr ? longueur : 0);
    u.ConvertisEspacesAnalyseur();
    GardeFenetre garde(*this);
    maFenetre->RemplaceParControleur(debut, fin, u);
}

void CtrlCorrecteur::RafraichisTexteFenetre(std::int32_t debut, std::int16_t longueur, int style)
{
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->RafraichisTexte(debut, longueur, style);
}

void CtrlCorrecteur::DonneRectLigneFenetre(sRectLigne& rect, std::int32_t position)
{
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->DonneRectLigne(rect, position);
}

// The record is marked as erased only when a window has really removed the line;
// DessineSoulignementFenetre sets the mark back.
void CtrlCorrecteur::EnleveSoulignementFenetre(Souligne* souligne, std::int32_t debut, std::int32_t fin)
{
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->EnleveSoulignement(souligne, debut, fin);
    if (souligne != nullptr) souligne->MetsEfface(true);
}

void CtrlCorrecteur::EnleveMarqueFenetre(Souligne* souligne, std::int32_t position)
{
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->ResouligneCaractere(souligne, position);
    if (souligne != nullptr) souligne->MetsEfface(true);
}

void CtrlCorrecteur::DessineSoulignementFenetre(Souligne* souligne, std::int32_t debut, std::int32_t fin)
{
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->DessineSoulignement(souligne, debut, fin);
    // Drawn: no longer erased, so that it can be visited.
    if (souligne != nullptr) souligne->MetsEfface(false);
}

// Gives 2 for a sentence that is missing or not analysed, 1 for the one holding the start of the
// selection, and 3 for the others. Only the start counts, with the end excluded: a sentence at 100
// of length 20 gets 1 for a selection starting at 100 to 119, and 3 at 120.
int CtrlCorrecteur::StylePhrase(const Affichage* affichage) const
{
    if (affichage == nullptr || (affichage->mesEtats & Affichage::kSansAnalyse) != 0) return 2;
    if (!jeSelectionneLeTexte) return 3;
    return maSelectionDebut >= affichage->maPosition && maSelectionDebut < affichage->maPosition + affichage->maLongueur
               ? 1
               : 3;
}

// Hides the tooltip if it shows this sentence, so that it keeps no pointer to a record about to
// go. A `jeton` of -1 matches whatever detection it shows; another value leaves the tooltip alone
// unless it shows that very detection.
void CtrlCorrecteur::OublieTooltipDe(const Affichage* affichage, std::int16_t jeton)
{
    if (monTooltip == nullptr || affichage == nullptr || monTooltip->monAffichage != affichage) return;
    if (jeton != -1 && monTooltip->monNoDetection != jeton) return;
    monTooltip->monAffichage = nullptr;
    monTooltip->Cache();
}
