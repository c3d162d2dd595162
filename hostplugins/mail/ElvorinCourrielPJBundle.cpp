/*
 * Decides what happens between the user's Send and the host's own send: a check of the message
 * picks an intervention, which sends, shows a sheet or launches the correction instead.
 * ElvorinPJ_intervenir feeds the check from the context and AgisSelonSorte acts on its answer; a
 * sheet comes back through Montre to an end handler, which may send, check again or launch. A
 * launch serves the text adapter over IPC, calls the agent on a detached thread, then posts to the
 * main loop to remove the waiting sheet. The shared state has no lock except around the icon
 * identifier, so the launch thread must post, not touch it.
 */
#include "hostplugins/mail/ElvorinCourrielPJBundle.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "app/shell/DAlerteTranslucide.h"
#include "base/constants/NomsModules.h"
#include "connectors/core/InterfaceAgentElvorin.h"
#include "connectors/core/ServeurTexteur.h"
#include "connectors/core/TexoProtoTexteur.h"
#include "hostplugins/cocoa/TexoInterfaceWebHTMLView.h"
#include "hostplugins/courriel/OptionCourrielleur.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "hostplugins/mail/ImplMailInterfaceCourrielleur.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/foundation/Paquet.h"
#include "platform/foundation/PaquetsCharges.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/Controle.h"

using RC = RoutinesCourrielleurs;

namespace {

// The process's state: the controller keeps none of its own.
bool gApplicationManquante = false;
// Borrowed: gFeuilles owns the alert. alertPatienceDidEnd clears this pointer before the removal
// posted by OublieFeuille destroys the sheet.
plat::ui::Alerte* gPatience = nullptr;
// The waiting sheets still to come, by window: the timer, and the watch on
// the window's destruction that cancels it.
struct PatiencePrevue {
    plat::Boucle::IdMinuterie minuterie = 0;
    plat::CentreNotifications::IdObservateur observateur = 0;
};
// One entry per window address, so a second launch on the same window has to cancel the first
// entry before filling it again.
std::map<plat::ui::Fenetre*, PatiencePrevue> gPatiencesPrevues;
// The sheets shown and not yet ended; each goes once its end handler ran
// (on the next turn: its own code is still running then).
std::vector<std::unique_ptr<plat::ui::Alerte>> gFeuilles;
std::mutex gMutexIdentifiant;
std::string gIdentifiantPaquet = ElvorinCourrielPJBundle::kIdentifiantPaquetMail;
std::atomic<bool> gSurFilSecondaire{true};
std::atomic<int> gLancementsEnCours{0};
// The process's default connection: its root object and its registration.
std::shared_ptr<TexoProtoTexteur> gRacine;
std::unique_ptr<plat::ServiceIPC> gService;
std::string gNomServi;

constexpr const char* kInformationImpossible = "Il n’est pas possible de corriger votre courriel. (Ulvani!)";

std::string Texte(const ContexteEnvoi& c, const char* cle)
{
    const auto it = c.find(cle);
    return it == c.end() ? std::string() : ValeurDe<std::string>(it->second);
}

// A missing key counts as 0 and a bool as 0 or 1, so Booleen accepts both forms: "PJSeulement"
// stored as true reads as 1, hence true.
std::int64_t Entier(const ContexteEnvoi& c, const char* cle)
{
    const auto it = c.find(cle);
    if (it == c.end()) return 0;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return ValeurDe<std::int64_t>(it->second);
}

bool Booleen(const ContexteEnvoi& c, const char* cle)
{
    return Entier(c, cle) != 0;
}

std::shared_ptr<ObjetHote> Objet(const ContexteEnvoi& c, const char* cle)
{
    const auto it = c.find(cle);
    return it == c.end() ? nullptr : ValeurDe<std::shared_ptr<ObjetHote>>(it->second);
}

UniChaine U8(const std::string& s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

std::string Utf8(const UniChaine& u)
{
    // Null becomes an empty string here, because building a std::string from a null pointer is
    // undefined.
    const char* c = u.PreteCString(UniChaine::kCodageUTF8);
    return c == nullptr ? std::string() : std::string(c);
}

// The "Ulvani" image of the plug-in's bundle: the loaded bundle (or the
// main one) whose identifier is the plug-in's; empty when none holds it.
std::string CheminIcone()
{
    std::string identifiant;
    {
        // The identifier is copied and the lock released before any bundle is read, so
        // MetsIdentifiantPaquet does not wait for that reading.
        std::lock_guard l(gMutexIdentifiant);
        identifiant = gIdentifiantPaquet;
    }
    std::vector<std::string> dossiers = plat::PaquetsCharges::Tous();
    // The main bundle goes in front: the search stops at the first match, so it wins over a loaded
    // bundle with the same identifier.
    dossiers.insert(dossiers.begin(), plat::Paquet::Principal().Dossier());
    for (const std::string& d : dossiers) {
        if (d.empty()) continue;
        const plat::Paquet paquet(d);
        if (paquet.ChaineInfo("CFBundleIdentifier") != identifiant) continue;
        return paquet.CheminRessource("Ulvani", "png");
    }
    return {};
}

std::unique_ptr<plat::ui::Alerte> NouvelleAlerte(const std::string& message, const std::string& information)
{
    auto alerte = std::make_unique<plat::ui::Alerte>();
    alerte->MetsMessage(message);
    alerte->MetsInformation(information);
    const std::string icone = CheminIcone();
    if (!icone.empty()) alerte->MetsPropriete("icone", icone);
    return alerte;
}

// Forgets the waiting sheet still to come on the window (its window may be
// gone: only its address is used).
void AnnulePatiencePrevue(plat::ui::Fenetre* fenetre)
{
    // A null window, or one whose entry has already gone, finds nothing and returns. The timer,
    // the window's destruction and the end of a launch can therefore each call this, in whatever
    // order they come.
    const auto it = gPatiencesPrevues.find(fenetre);
    if (it == gPatiencesPrevues.end()) return;
    plat::Boucle::Courante().AnnuleMinuterie(it->second.minuterie);
    plat::CentreNotifications::ParDefaut().RetireObservateur(it->second.observateur);
    // Erased last, since both identifiers above are read through the iterator.
    gPatiencesPrevues.erase(it);
}

// Lets an ended sheet go on the next turn.
void OublieFeuille(plat::ui::Alerte* alerte)
{
    // The sheet is looked up by address on the next turn, not used directly, because Reinitialise
    // may have emptied gFeuilles in between; then nothing is erased.
    plat::Boucle::Courante().Poste([alerte] {
        const auto it =
            std::find_if(gFeuilles.begin(), gFeuilles.end(), [alerte](const auto& a) { return a.get() == alerte; });
        if (it != gFeuilles.end()) gFeuilles.erase(it);
    });
}

// Shows a sheet on the window, or, without one, as a modal alert; the
// completion gets the button's return code (-1 when none was clicked).
void Montre(std::unique_ptr<plat::ui::Alerte> a, plat::ui::Fenetre* fenetre, std::function<void(long)> completion)
{
    plat::ui::Alerte* alerte = a.get();
    gFeuilles.push_back(std::move(a));
    // The end closure is built before the observer exists, so the identifier reaches it through
    // this shared cell. It stays 0 in the modal case, where no watch is set.
    auto observateur = std::make_shared<plat::CentreNotifications::IdObservateur>(0);
    auto fin = [alerte, observateur, completion = std::move(completion)](long position) {
        // The watch has to go with the sheet: left in place, a later destruction of the window
        // would call TermineFeuille on an alert already erased from gFeuilles.
        if (*observateur != 0) plat::CentreNotifications::ParDefaut().RetireObservateur(*observateur);
        *observateur = 0;
        OublieFeuille(alerte);
        // Positions count from 0, so the third button, position 2, gives 1002, which is
        // kReponseBouton3. A negative position passes unchanged and matches no button code.
        completion(position < 0 ? position : kReponseBouton1 + position);
    };
    if (fenetre != nullptr) {
        // A compose window destroyed under its sheet ends the sheet
        // unanswered: nothing is sent and its context goes.
        *observateur = plat::CentreNotifications::ParDefaut().AjouteObservateur(
            plat::ui::Fenetre::kNotificationFenetreDetruite, fenetre,
            [alerte](const plat::Notification&) { alerte->TermineFeuille(-1); });
        alerte->CommenceFeuilleAlerte(*fenetre, std::move(fin));
    } else {
        // The modal call returns the position itself, so here the completion has already run when
        // Montre returns.
        fin(alerte->LanceModalAlerte());
    }
}

}  // namespace

ElvorinCourrielPJBundle& ElvorinCourrielPJBundle::sharedInstance()
{
    // Allocated and not deleted, so the "this" held by timers, sheet handlers and the detached
    // launch thread does not dangle while static objects are destroyed at exit.
    static ElvorinCourrielPJBundle* instance = new ElvorinCourrielPJBundle();
    return *instance;
}

int ElvorinCourrielPJBundle::TypeCourrielleur(const std::string& idTexteur)
{
    // Searching backwards from position 0 tests the prefix alone: "Mail-42" matches, while "X
    // Mail-42" falls through to -1.
    if (idTexteur.rfind("Mail-", 0) == 0) return RC::eCourrielleurMail;
    if (idTexteur.rfind("Microsoft Outlook-", 0) == 0) return RC::eCourrielleurOutlook;
    return -1;
}

void ElvorinCourrielPJBundle::ElvorinPJ_demarrage()
{
    RC::VerifieUlvaniEtAviseAuDemarrage();
}

bool ElvorinCourrielPJBundle::ElvorinPJ_detectionsActivees()
{
    const std::unique_ptr<InterfaceAgentElvorin> agent(RC::CreeInterfaceAgentElvorin());
    return agent->CorrectionAutomatiqueEstActivee() || agent->DetectionPiecesManquantesEstActivee();
}

bool ElvorinCourrielPJBundle::ElvorinPJ_texteReprisEstExclu()
{
    const std::unique_ptr<InterfaceAgentElvorin> agent(RC::CreeInterfaceAgentElvorin());
    return agent->DonneSiEnleveTexteRepris();
}

plat::ui::Fenetre* ElvorinCourrielPJBundle::FenetreFeuille(const ContexteEnvoi& contexte)
{
    const auto it = contexte.find("window");
    // A null "window" entry is treated like an absent one and the editor is asked next. If that
    // gives no window either, Montre falls back to a modal alert.
    if (it != contexte.end()) {
        if (plat::ui::Fenetre* f = ValeurDe<plat::ui::Fenetre*>(it->second)) return f;
    }
    const auto editeur = Objet(contexte, "editor");
    if (editeur == nullptr || !editeur->RepondA("window")) return nullptr;
    return ValeurDe<plat::ui::Fenetre*>(editeur->Envoie("window"));
}

void ElvorinCourrielPJBundle::EnvoieAuTourSuivant(const ContexteEnvoi& contexte)
{
    auto editeur = Objet(contexte, "editor");
    if (editeur == nullptr || !editeur->RepondA("ElvorinPJ_send:")) return;
    // The closure owns a reference to the editor, which keeps the object alive until the deferred
    // call even if the context is released first.
    plat::Boucle::Courante().ExecuteApres(std::chrono::milliseconds(0), [editeur = std::move(editeur)] {
        editeur->Envoie("ElvorinPJ_send:", ValeurHote{});
    });
}

void ElvorinCourrielPJBundle::FermeModule(const std::string& idCourriel)
{
    // The identifier is empty when ElvorinPJ_intervenir skipped the check; the agent is then not
    // contacted at all.
    if (idCourriel.empty()) return;
    const std::unique_ptr<InterfaceAgentElvorin> agent(RC::CreeInterfaceAgentElvorin());
    try {
        agent->FermeModuleDuCourriel(U8(idCourriel));
    } catch (...) {
        // The agent's failure leaves the tools open; the send goes on.
    }
}

void ElvorinCourrielPJBundle::MontreFeuille(const std::string& message, const std::string& information,
                                            std::initializer_list<const char*> boutons, bool troisiemeActif,
                                            void (ElvorinCourrielPJBundle::*fin)(plat::ui::Alerte*, long,
                                                                                 ContexteEnvoiPartage),
                                            ContexteEnvoiPartage contexte)
{
    auto a = NouvelleAlerte(message, information);
    plat::ui::Alerte* alerte = a.get();
    int n = 0;
    for (const char* titre : boutons) {
        plat::ui::Controle& b = alerte->AjouteBouton(titre);
        if (std::string(titre) == "Annuler") alerte->MetsBoutonEchappement(&b);
        // The flag reaches a third button alone. With "Poursuivre l'envoi", "Annuler", "Corriger",
        // n is 3 at "Corriger"; two-button sheets never get there, so the value they pass has no
        // effect.
        if (++n == 3) b.MetsActif(troisiemeActif);
    }
    // Read before the context is moved into the completion below; after the move the pointer would
    // be null.
    plat::ui::Fenetre* fenetre = FenetreFeuille(*contexte);
    // The context is held by the completion until the handler has run.
    Montre(std::move(a), fenetre, [this, fin, alerte, contexte = std::move(contexte)](long code) mutable {
        ContexteEnvoiPartage c = std::move(contexte);
        (this->*fin)(alerte, code, std::move(c));
    });
}

void ElvorinCourrielPJBundle::ElvorinPJ_intervenir(const ContexteEnvoi& contexte)
{
    using namespace OptionCourrielleur;
    const std::string idTexteur = Texte(contexte, "idTexteur");
    const int type = TypeCourrielleur(idTexteur);
    int sorte = eAucuneIntervention;
    std::string idCourriel;
    UniChaine mention;
    // When this answers false the defaults above stand: no identifier, no mention and
    // eAucuneIntervention, which takes the default case of AgisSelonSorte and sends the message.
    if (RC::VerifieUlvaniEtAviseAvantEnvoi(type)) {
        RC::EnregistreEtatEnvoiAvecUlvani(type, false);
        // Clamped while still 64 bits wide, so the cast cannot wrap: -3 gives 0 and 3000000000
        // gives 2147483647.
        const std::int64_t n = Entier(contexte, "nbPJ");
        const auto nombre =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<std::int32_t>::max()));
        ImplMailInterfaceCourrielleur courriel(idTexteur, U8(Texte(contexte, "texte")), nombre);
        idCourriel = courriel.DonneIdentifiant();
        sorte = RC::DonneSorteInterventionAvecFeuillet(&courriel, Booleen(contexte, "PJSeulement"));
        mention = courriel.DonneMentionPieceJointe();
    }
    AgisSelonSorte(sorte, contexte, idCourriel, Utf8(mention));
    // Recorded on both paths once the intervention has been started. A sheet on a window may still
    // be waiting for its answer at this point, so true does not mean that the message has left.
    RC::EnregistreEtatEnvoiAvecUlvani(type, true);
}

void ElvorinCourrielPJBundle::AgisSelonSorte(int sorte, const ContexteEnvoi& contexte, const std::string& idCourriel,
                                             const std::string& mention)
{
    using namespace OptionCourrielleur;
    // A copy, because a sheet can outlive the caller's context. The end handlers read "idCourriel"
    // from it and may add "PJSeulement" without changing the caller's map.
    auto c2 = std::make_shared<ContexteEnvoi>(contexte);
    (*c2)["idCourriel"] = idCourriel;
    plat::ui::Fenetre* fenetre = FenetreFeuille(contexte);

    switch (sorte) {
        case eAfficheFeuilletPieceJointe:
            MontreFeuille("Il semble manquer un document à joindre.",
                          "Votre message semble faire référence à une pièce jointe\u00a0: «\u00a0" + mention +
                              "\u00a0». (Ulvani!)",
                          {"Poursuivre", "Annuler"}, true, &ElvorinCourrielPJBundle::alertPJDidEnd, c2);
            break;
        case eAnnuleEnvoiEtLanceElvorin:
            gApplicationManquante = false;
            ElvorinPJ_lanceElvorinSurFilSecondaire(contexte);
            break;
        case eTexteModifieApresCorrection:
            MontreFeuille("Le message a été modifié depuis sa correction.",
                          "Souhaitez-vous qu’Elvorin le revérifie? (Ulvani!)",
                          {"Poursuivre l'envoi", "Annuler", "Corriger"}, !gApplicationManquante,
                          &ElvorinCourrielPJBundle::alertCorrDidEnd, c2);
            break;
        // Shares its end handler with the attachment sheet, so "Poursuivre" here also records the
        // attachment check and sends without another check.
        case eAgentElvorinInaccessible:
            MontreFeuille("L’agent d’Elvorin n’est pas disponible.", kInformationImpossible, {"Poursuivre", "Annuler"},
                          true, &ElvorinCourrielPJBundle::alertPJDidEnd, c2);
            break;
        case eElvorinIntrouvable:
            gApplicationManquante = true;
            MontreFeuille("L’application Elvorin Vantor est introuvable.", kInformationImpossible,
                          {"Poursuivre", "Annuler"}, true, &ElvorinCourrielPJBundle::alertPJDidEnd, c2);
            break;
        case eAucuneInterventionAvecAlerte:
            DAlerteTranslucide::AlerteAvecTitre("Ulvani!", "Aucune intervention requise", {}, fenetre, false);
            [[fallthrough]];
        default:
            FermeModule(idCourriel);
            EnvoieAuTourSuivant(contexte);
            break;
    }
}

// Acts on the first button alone. "Annuler" (1001) and a sheet ended from code (-1) just release
// the context, leaving the message unsent in its window.
void ElvorinCourrielPJBundle::alertPJDidEnd(plat::ui::Alerte*, long code, ContexteEnvoiPartage contexte)
{
    if (contexte == nullptr) return;
    if (code == kReponseBouton1) {
        // Recorded through a message of the same identifier and compared
        // text as the check's, so that the registry finds it again.
        const ImplMailInterfaceCourrielleur courriel(Texte(*contexte, "idTexteur"), U8(Texte(*contexte, "texte")), 0);
        RC::EnregistreVerificationPieceJointeManquante(&courriel);
        // This only schedules the send, so FermeModule below runs first and the tools are closed
        // before the host's send starts.
        EnvoieAuTourSuivant(*contexte);
        FermeModule(Texte(*contexte, "idCourriel"));
    }
    contexte.reset();
}

void ElvorinCourrielPJBundle::alertCorrDidEnd(plat::ui::Alerte*, long code, ContexteEnvoiPartage contexte)
{
    if (contexte == nullptr) return;
    // Continuing does not send at once: the message goes through the check again, limited to
    // attachments, and that check may raise a sheet of its own. Waiting for the next turn lets
    // this sheet's code finish first.
    if (code == kReponseBouton1) {
        (*contexte)["PJSeulement"] = true;
        plat::Boucle::Courante().ExecuteApres(
            std::chrono::milliseconds(0), [this, contexte = std::move(contexte)] { ElvorinPJ_intervenir(*contexte); });
    } else if (code == kReponseBouton3) {
        // Reached by "Corriger" (1002). The correction takes the place of the send, so nothing is
        // scheduled on the editor.
        ElvorinPJ_lanceElvorinSurFilSecondaire(*contexte);
    }
    contexte.reset();
}

// The return code is ignored: "Annuler" closes the waiting sheet but does not stop the launch. The
// comparison leaves gPatience alone when ElvorinPJ_finPatience has already cleared it or another
// sheet has taken its place.
void ElvorinCourrielPJBundle::alertPatienceDidEnd(plat::ui::Alerte* alerte, long)
{
    if (gPatience == alerte) gPatience = nullptr;
}

void ElvorinCourrielPJBundle::ElvorinPJ_lanceElvorinSurFilSecondaire(const ContexteEnvoi& contexte)
{
    const auto it = contexte.find("interface");
    std::shared_ptr<TexoProtoTexteur> interface =
        it == contexte.end() ? nullptr : ValeurDe<std::shared_ptr<TexoProtoTexteur>>(it->second);
    if (auto* web = dynamic_cast<TexoInterfaceWebHTMLView*>(interface.get()))
        web->setQuandArrete([this] { interfaceTexteurWillShutDownForResponder(); });
    const std::string nom = Texte(contexte, "idTexteur");
    // Launching again with the adapter already served keeps the current registration and its name.
    // For a new adapter the service is dropped first, because its server was created over *gRacine
    // and must not outlast it.
    if (interface != nullptr && gRacine != interface) {
        // One served message at a time: the new root replaces the last.
        gService.reset();
        gRacine = interface;
        gService = plat::ServiceIPC::Enregistre(nom, CreeServeurTexteur(*gRacine), plat::Boucle::Courante());
        gNomServi = gService ? nom : std::string();
    }
    plat::ui::Fenetre* fenetre = FenetreFeuille(contexte);
    // The launch's thread gets the texts it sends and the window as an
    // address it hands back, never the host's objects.
    ContexteEnvoi lancement;
    lancement["titre"] = Texte(contexte, "titre");
    lancement["idTexteur"] = nom;
    lancement["window"] = fenetre;
    // In place, the call returns with the launch finished, so no waiting sheet is planned and no
    // thread is counted.
    if (!gSurFilSecondaire) {
        ElvorinPJ_lanceElvorin(lancement);
        return;
    }
    if (fenetre != nullptr) {
        // Without this, a second launch on the window would overwrite the identifiers of the first
        // timer and watch, and neither could be cancelled any more.
        AnnulePatiencePrevue(fenetre);
        PatiencePrevue& p = gPatiencesPrevues[fenetre];
        // A launch that ends after 400 ms has this timer cancelled by ElvorinPJ_finPatience and no
        // sheet appears; one that takes 3 s shows the sheet at 1.5 s and loses it at the end.
        p.minuterie = plat::Boucle::Courante().ExecuteApres(kDelaiPatience, [this, fenetre] {
            AnnulePatiencePrevue(fenetre);
            ElvorinPJ_patience(fenetre);
        });
        // Cancels the timer if the window goes first; otherwise ElvorinPJ_patience would call
        // FeuilleAttachee on a destroyed window.
        p.observateur = plat::CentreNotifications::ParDefaut().AjouteObservateur(
            plat::ui::Fenetre::kNotificationFenetreDetruite, fenetre,
            [fenetre](const plat::Notification&) { AnnulePatiencePrevue(fenetre); });
    }
    // Counted before the thread starts, so LancementsEnCours cannot read 0 between the request and
    // the thread's first instruction.
    ++gLancementsEnCours;
    std::thread([this, lancement = std::move(lancement)] {
        ElvorinPJ_lanceElvorin(lancement);
        --gLancementsEnCours;
    }).detach();
}

void ElvorinCourrielPJBundle::ElvorinPJ_lanceElvorin(const ContexteEnvoi& contexte)
{
    {
        const std::unique_ptr<InterfaceAgentElvorin> agent(RC::CreeInterfaceAgentElvorin());
        try {
            agent->LanceOuvrageElvorin(U8(CstApiElvorin::kCorrecteurAutomatiqueCourriel), kVersionLancement,
                                       U8(Texte(contexte, "titre")), U8(Texte(contexte, "idTexteur")));
        } catch (...) {
            // The request failed: the waiting sheet still goes.
        }
    }
    plat::ui::Fenetre* fenetre = nullptr;
    if (const auto it = contexte.find("window"); it != contexte.end())
        fenetre = ValeurDe<plat::ui::Fenetre*>(it->second);
    // ElvorinPJ_finPatience changes unlocked main-loop state, so the secondary thread posts it and
    // returns without waiting. The window travels as a bare address, since it may have been
    // destroyed meanwhile.
    if (plat::Boucle::Principale().EstCourante()) {
        ElvorinPJ_finPatience(fenetre);
    } else {
        plat::Boucle::Principale().Poste([this, fenetre] { ElvorinPJ_finPatience(fenetre); });
    }
}

void ElvorinCourrielPJBundle::ElvorinPJ_patience(plat::ui::Fenetre* fenetre)
{
    // A sheet already on the window keeps its place.
    if (fenetre == nullptr || fenetre->FeuilleAttachee() != nullptr) return;
    auto a = NouvelleAlerte("Lancement d’Elvorin…", "(Ulvani!)");
    plat::ui::Controle& annuler = a->AjouteBouton("Annuler");
    a->MetsBoutonEchappement(&annuler);
    plat::ui::Alerte* alerte = a.get();
    // Set before the sheet is shown, so that its end handler finds the pointer to clear however
    // soon the sheet ends.
    gPatience = alerte;
    Montre(std::move(a), fenetre, [this, alerte](long code) { alertPatienceDidEnd(alerte, code); });
}

void ElvorinCourrielPJBundle::ElvorinPJ_finPatience(plat::ui::Fenetre* fenetre)
{
    // Covers a launch that ends before the delay. The window serves purely as a map key here, so a
    // null or destroyed one is accepted.
    AnnulePatiencePrevue(fenetre);
    if (gPatience != nullptr) {
        plat::ui::Alerte* alerte = gPatience;
        // Cleared before the sheet is ended, so code run by TermineFeuille already sees no waiting
        // sheet.
        gPatience = nullptr;
        alerte->TermineFeuille(-1);
    }
}

bool ElvorinCourrielPJBundle::ApplicationManquante()
{
    return gApplicationManquante;
}

plat::ui::Alerte* ElvorinCourrielPJBundle::FeuillePatience()
{
    return gPatience;
}

void ElvorinCourrielPJBundle::MetsIdentifiantPaquet(const std::string& identifiant)
{
    std::lock_guard l(gMutexIdentifiant);
    gIdentifiantPaquet = identifiant;
}

void ElvorinCourrielPJBundle::MetsLancementSurFilSecondaire(bool oui)
{
    gSurFilSecondaire = oui;
}

int ElvorinCourrielPJBundle::LancementsEnCours()
{
    return gLancementsEnCours;
}

std::string ElvorinCourrielPJBundle::NomServi()
{
    return gNomServi;
}

void ElvorinCourrielPJBundle::Reinitialise()
{
    // Launch threads still running are neither stopped nor waited for, and gLancementsEnCours
    // keeps counting them.
    gApplicationManquante = false;
    while (!gPatiencesPrevues.empty()) AnnulePatiencePrevue(gPatiencesPrevues.begin()->first);
    if (gPatience != nullptr) {
        plat::ui::Alerte* alerte = gPatience;
        gPatience = nullptr;
        alerte->TermineFeuille(-1);
    }
    // The sheets still up end unanswered: nothing is sent, their contexts go.
    std::vector<plat::ui::Alerte*> enCours;
    // Ending a sheet runs its handler, which could change gFeuilles, so the loop below walks a
    // copy of the addresses.
    for (const auto& a : gFeuilles) enCours.push_back(a.get());
    for (plat::ui::Alerte* a : enCours) a->TermineFeuille(-1);
    gFeuilles.clear();
    // Same order as when an adapter is replaced: the service goes before the root it was created
    // over.
    gService.reset();
    gRacine.reset();
    gNomServi.clear();
    gSurFilSecondaire = true;
    std::lock_guard l(gMutexIdentifiant);
    gIdentifiantPaquet = kIdentifiantPaquetMail;
}
