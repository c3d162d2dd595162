/*
 * Decides, when a message is about to leave, whether the host lets it go, stops it or opens the
 * corrector, and keeps the records that spare the user the same question about unchanged text.
 * Both public checks run through Verifie, which opens an agent client and hands it to Decide (with
 * alerts) or DecideAvecFeuillet (the host shows its own sheets). The last corrected text is kept
 * through the agent, the attachment checks in a bounded list of this process, and the settings and
 * send states in a preferences dictionary. The host must read its message before its text is
 * compared or analysed.
 */
#include "hostplugins/courriel/RoutinesCourrielleurs.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "base/io/DossierPreferences.h"
#include "base/text/ServiceAlertes.h"
#include "hostplugins/courriel/OptionCourrielleur.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"

namespace {

// Set by the user's answer or by the host and not set back to false here, so it holds until the
// process ends.
bool gDesactiveSession = false;

// A static inside the function is built on first use, so a call made while other globals are still
// being constructed finds a valid string.
std::string& DossierPreferences()
{
    static std::string dossier;
    return dossier;
}

// Built anew at each call, so a folder given to MetsDossierPreferences takes effect at the next
// read or write; an empty one means the default folder.
plat::DomainePreferences Domaine()
{
    const std::string& d = DossierPreferences();
    return plat::DomainePreferences(kIdentifiantApplication, d.empty() ? DonneCheminDossierPreferences() : d);
}

std::string Octets(const UniChaine& u, UniChaine::eCodage codage)
{
    // A std::string must not be built from a null pointer, so a null conversion becomes an empty
    // string.
    const char* c = u.PreteCString(codage);
    return c == nullptr ? std::string() : std::string(c);
}

// An exact comparison of UTF-16 units, with no normalisation: "é" as one character and "e"
// followed by a combining accent count as different texts.
bool MemeTexte(const UniChaine& a, const UniChaine& b)
{
    return a.Vue() == b.Vue();
}

// True from the first check that finds the agent silent until one that finds it valid again;
// Verifie uses it to warn once per outage, not at every send.
bool gAgentAverti = false;

using RC = RoutinesCourrielleurs;
using Agent = std::unique_ptr<InterfaceAgentElvorin>;

// The variable's presence is enough, even with an empty value. It is read again at each entry.
bool JournalOuvert()
{
    return std::getenv("ELVORIN_JOURNAL_ULVANI") != nullptr;
}

// A journal entry of a printf format (UTF-8 arguments); nothing is formed
// when the journal is closed.
[[gnu::format(printf, 1, 2)]] void Journal(const char* format, ...)
{
    if (!JournalOuvert()) return;
    va_list args;
    va_start(args, format);
    // The first vsnprintf consumes the list it is given, so the measuring pass works on a copy and
    // `args` stays intact for the real one.
    va_list copie;
    va_copy(copie, args);
    // With a null buffer and size 0, vsnprintf writes nothing and returns the length needed
    // without the terminator, or a negative value on failure; a failure gives an empty entry
    // below.
    const int n = std::vsnprintf(nullptr, 0, format, copie);
    va_end(copie);
    std::string ligne(n > 0 ? static_cast<std::size_t>(n) : 0u, '\0');
    // The size is one more than the string's because vsnprintf also writes a terminator, which
    // lands on the string's own null. For "id 7", n is 4 and the size passed is 5.
    if (n > 0) std::vsnprintf(ligne.data(), ligne.size() + 1, format, args);
    va_end(args);
    RC::AjouteEntreeJournalCourrielleur(ligne.c_str());
}

UniChaine U8(const char* s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

// The message's identifier as the agent application knows it.
UniChaine Id(const InterfaceCourrielleur* courriel)
{
    return UniChaine(courriel->DonneIdentifiant(), UniChaine::kCodageUTF8);
}

const char* IdC(const InterfaceCourrielleur* courriel)
{
    return courriel->DonneIdentifiant().c_str();
}

// At most the first 100 characters of a text, as UTF-8 (for the journal).
std::string Debut(const UniChaine& texte)
{
    std::u16string_view v = texte.Vue();
    if (v.size() > 100) {
        std::size_t n = 100;
        // A high surrogate in the last place would lose its other half, so the cut moves back by
        // one: with a pair at units 100 and 101, 99 units are kept and the UTF-8 conversion gets
        // no broken pair.
        if (v[n - 1] >= 0xD800 && v[n - 1] <= 0xDBFF) --n;
        v = v.substr(0, n);
    }
    return Octets(UniChaine(v.data(), static_cast<int>(v.size())), UniChaine::kCodageUTF8);
}

// The text the agent analyses: the body without quoted text when the user
// leaves quoted text out of mail checks.
UniChaine TexteAnalyse(InterfaceAgentElvorin* agent, const InterfaceCourrielleur* courriel)
{
    return agent->DonneSiEnleveTexteRepris() ? courriel->DonneTexteDuCourrielFiltray()
                                             : courriel->DonneTexteDuCourriel();
}

// An alert of the caller's buttons (at most three, numbered from 1) whose
// Return and Escape buttons are `defaut` and `annuler` (0: the kind's).
// The number of the button chosen; an answer outside the buttons is the
// Escape button's.
int Alerte(int niveau, const char* message, const UniChaine& information, std::initializer_list<const char*> boutons,
           int defaut, int annuler)
{
    DemandeAlerte d{static_cast<TypesDialogue::typNiveauDlg>(niveau), TypesDialogue::kSorteBoutonsAppelant, U8(message),
                    information};
    for (const char* b : boutons) d.boutons.push_back(U8(b));
    // Turns a button number counted from 1 into the dialogue's own value: 1 gives
    // kBoutonAppelant1, 2 the value after it. The answer is converted back the opposite way below.
    const auto bouton = [](int n) {
        return static_cast<TypesDialogue::typBoutonDlg>(TypesDialogue::kBoutonAppelant1 + n - 1);
    };
    if (defaut > 0) d.boutonDefaut = bouton(defaut);
    if (annuler > 0) d.boutonAnnuler = bouton(annuler);
    const int reponse = MontreAlerte(d) - TypesDialogue::kBoutonAppelant1 + 1;
    // An answer that is none of the caller's buttons falls through to the Escape button, or to 1
    // when no Escape button was given, so callers get a number they offered.
    if (reponse >= 1 && reponse <= static_cast<int>(boutons.size())) return reponse;
    return annuler > 0 ? annuler : 1;
}

constexpr const char* kInformationUlvani =
    "Pour plus d’information sur l’Ulvani!, veuillez consulter depuis Elvorin le guide d’utilisation (menu Aide > "
    "Manuvel) ou la foire aux questions (menu Aide > Questions).";
constexpr const char* kUlvaniDesactive = "L'Ulvani! sera désactivé durant cette session.";

// A start-up notice: one "OK" button.
void Avis(const char* message, const char* information)
{
    // With a single button the answer carries no information and is dropped; the two zeros leave
    // Return and Escape to the kind of alert.
    Alerte(3, message, U8(information), {"OK"}, 0, 0);
}

// The journal shows the decision as it was taken, before the conversion: 4 is written as "langue
// non traitée" while the host receives 0.
int Fin(const char* routine, int resultat)
{
    Journal("fin de %s: retourne %d (%s)", routine, resultat, OptionCourrielleur::NomSorteIntervention(resultat));
    return resultat == OptionCourrielleur::eLangueNonTraitee ? OptionCourrielleur::eAucuneIntervention : resultat;
}

// What the three notes of a check hold.
struct Notes {
    // True only when an analysis ran during this check and found nothing. It stays false when the
    // correction part was skipped, so no notice claims that a text was verified.
    bool aucuneFaute = false;
    // Starts true and is cleared only by OuvreCorrecteur, so it tells nothing about the
    // installation when no corrector had to open.
    bool applicationUtilisable = true;
    // Set when the analysis of this check found errors; together with an unusable application it
    // leads to the "introuvable" outcome at the end.
    bool fautes = false;
};

// Errors found: the corrector opens on the message when the application is
// usable (true); otherwise noted.
bool OuvreCorrecteur(InterfaceAgentElvorin* agent, Notes& notes)
{
    // 0 is the one state in which the corrector can open; the other values stop it here, even
    // those the start-up check lets through.
    if (agent->DonneEtatInstallationElvorin() == 0) return true;
    Journal("Elvorin n'est pas valide.");
    notes.applicationUtilisable = false;
    return false;
}

// The frame of both checks: the session switched off answers 0; the agent
// not answering gives `absent()` at the first check of an outage and 0 at
// the later ones; otherwise the decision over the message (0 for none).
// The client lives for the check.
template <class Absent, class Decision>
int Verifie(const char* routine, InterfaceCourrielleur* courriel, Absent absent, Decision decision)
{
    Journal("début de %s", routine);
    // Tested before a client is created, so a session switched off costs no call to the agent.
    if (gDesactiveSession) {
        Journal("L'Ulvani est désactivé pour la session courante.");
        return OptionCourrielleur::eAucuneIntervention;
    }
    const Agent agent(RC::CreeInterfaceAgentElvorin());
    if (!agent->EstValide()) {
        Journal("L'AgentElvorin n'est pas accessible.");
        // absent() may show an alert, so it is called only while the flag is still false. Three
        // sends during one outage warn at the first and answer 0 at the next two. This result does
        // not pass through Fin.
        const int resultat = gAgentAverti ? OptionCourrielleur::eAucuneIntervention : absent();
        gAgentAverti = true;
        return resultat;
    }
    // An agent that answers ends the outage, so a later one warns again.
    gAgentAverti = false;
    Journal("L'AgentElvorin est valide.");
    // A null message answers 0 here, which lets both decisions use `courriel` without testing it.
    return Fin(routine, courriel == nullptr ? OptionCourrielleur::eAucuneIntervention : decision(agent.get()));
}

// Steps 4 to 9 of a check with the routines' alerts.
int Decide(InterfaceAgentElvorin* agent, InterfaceCourrielleur* courriel)
{
    using namespace OptionCourrielleur;
    Notes notes;
    Journal("Initialisation de l'interface du courriel");
    // Must come before the tests below: they compare and analyse the text the host reads here.
    courriel->InitialiseInterfaceCourriel();
    // The setting is tested first, so the body is neither fetched nor compared when automatic
    // correction is off.
    if (RC::CorrectionAutomatiqueEstActivee(agent) &&
        RC::CourrielAEteModifieDepuisDerniereVerification(agent, courriel)) {
        // Ends the whole check, the attachment part included, and records nothing; Fin then turns
        // the code into 0.
        if (!RC::ContientLangueTraitee(agent, courriel)) return eLangueNonTraitee;
        // Reached only when the text differs from the recorded one, so a correction already
        // requested means the message was corrected and then changed.
        if (RC::CorrectionADejaEteLance(agent, courriel)) {
            const int choix = RC::ProposeInterventionCorrectionCourriel();
            // Cancelling records nothing, so the same question comes back at the next send of this
            // text.
            if (choix == 1) return eAfficheFeuilletPieceJointe;
            RC::EnregistreCorrectionCourriel(agent, courriel);
            // Choice 0 (send anyway) goes on to the attachment check. Neither it nor choice 2 sets
            // aucuneFaute, so no "all is well" notice follows.
            if (choix == 2 && OuvreCorrecteur(agent, notes)) return eAnnuleEnvoiEtLanceElvorin;
        } else if (RC::DetecteDesFautes(agent, courriel)) {
            notes.fautes = true;
            // Recorded before the corrector opens: if the user then sends the text unchanged, the
            // comparison finds it equal and the correction part is skipped.
            RC::EnregistreCorrectionCourriel(agent, courriel);
            if (OuvreCorrecteur(agent, notes)) return eAnnuleEnvoiEtLanceElvorin;
        } else {
            notes.aucuneFaute = true;
        }
    }
    bool mention = false;
    // The cheap tests come first and the analysis last, since it may put an alert on the screen.
    // When the user cancels there, the return skips the recording below, so the mention is raised
    // again at the next send.
    if (RC::DetectionPiecesManquantesEstActivee(agent) && courriel->DonneNombrePiecesJointes() == 0 &&
        !RC::PieceJointeManquanteAEteVerifiee(courriel) && RC::DetecteMentionPiecesManquantes(agent, courriel, mention))
        return eAfficheFeuilletPieceJointe;
    // The notice appears only after an analysis without errors and with no mention found, even one
    // the user chose to ignore. When AfficheAlertAucuneInterventionNecessaire answers false, the
    // corrector opens instead and nothing is recorded.
    if (notes.aucuneFaute && !mention && notes.applicationUtilisable &&
        !RC::AfficheAlertAucuneInterventionNecessaire(agent))
        return eAnnuleEnvoiEtLanceElvorin;
    // From here the message goes on: the text is recorded for both checks, so sending it again
    // unchanged asks nothing.
    RC::EnregistreVerificationPieceJointeManquante(courriel);
    RC::EnregistreCorrectionCourriel(agent, courriel);
    RC::FermeModuleDuCourriel(courriel);
    if (!notes.applicationUtilisable && notes.fautes) {
        Journal("La bonne version d'Elvorin est introuvable.");
        // Here 1 only means "stop": the user pressed "Annuler" in the alert. Continuing gives 0
        // although errors were found.
        return RC::AvertisCorrectionImpossible(eElvorinIntrouvable) ? eAfficheFeuilletPieceJointe : eAucuneIntervention;
    }
    return eAucuneIntervention;
}

// The same steps for a host with its own sheets: no alert.
int DecideAvecFeuillet(InterfaceAgentElvorin* agent, InterfaceCourrielleur* courriel, bool pieceJointeSeulement)
{
    using namespace OptionCourrielleur;
    Notes notes;
    Journal("Initialisation de l'interface du courriel");
    courriel->InitialiseInterfaceCourriel();
    const bool correctionAutomatique = RC::CorrectionAutomatiqueEstActivee(agent);
    if (!pieceJointeSeulement && correctionAutomatique &&
        RC::CourrielAEteModifieDepuisDerniereVerification(agent, courriel)) {
        if (!RC::ContientLangueTraitee(agent, courriel)) return eLangueNonTraitee;
        // The host asks the user with its own sheet. Nothing is recorded, so a second check of the
        // same text gives the same answer.
        if (RC::CorrectionADejaEteLance(agent, courriel)) return eTexteModifieApresCorrection;
        const bool fautes = RC::DetecteDesFautes(agent, courriel);
        // Recorded whatever the analysis found, and before the corrector may open, so a second
        // send of the same text is not analysed for errors again.
        RC::EnregistreCorrectionCourriel(agent, courriel);
        if (fautes) {
            notes.fautes = true;
            if (OuvreCorrecteur(agent, notes)) return eAnnuleEnvoiEtLanceElvorin;
        } else {
            notes.aucuneFaute = true;
        }
    }
    // Comes before the attachment check, which may return early: when the host checks again after
    // its sheet, an unchanged text does not go through the correction part a second time.
    if (correctionAutomatique) RC::EnregistreCorrectionCourriel(agent, courriel);
    if (RC::DetectionPiecesManquantesEstActivee(agent) && courriel->DonneNombrePiecesJointes() == 0 &&
        !RC::PieceJointeManquanteAEteVerifiee(courriel) &&
        RC::DetecteMentionPiecesManquantesAvecFeuillet(agent, courriel))
        return eAfficheFeuilletPieceJointe;
    RC::EnregistreVerificationPieceJointeManquante(courriel);
    RC::EnregistreCorrectionCourriel(agent, courriel);
    if (!notes.applicationUtilisable && notes.fautes) {
        Journal("La bonne version d'Elvorin est introuvable.");
        // Without an alert of its own, this check reports the missing application as a code and
        // leaves the message to the host.
        return eElvorinIntrouvable;
    }
    return notes.aucuneFaute ? eAucuneInterventionAvecAlerte : eAucuneIntervention;
}

}  // namespace

// These names are keys of the stored dictionary: after a change to one, the state saved under the
// old name would no longer be found. An unknown type gives null, which the callers test.
const char* RoutinesCourrielleurs::CleCourrielleur(int type)
{
    switch (type) {
        case eCourrielleurMail: return "Mail";
        case eCourrielleurOutlook: return "Outlook";
        case eCourrielleurThunderbird: return "Thunderbird";
        default: return nullptr;
    }
}

// Copies the first entry with this identifier into `info`; without a match `info` keeps its value.
bool RoutinesCourrielleurs::ListeCourriel::Trouve(const std::string& identifiant, InfoCourriel& info) const
{
    for (const InfoCourriel& c : mesCourriels)
        if (c.identifiant == identifiant) {
            info = c;
            return true;
        }
    return false;
}

void RoutinesCourrielleurs::ListeCourriel::Ajoute(const InfoCourriel& info)
{
    // New entries go to the back, so the front is the one added longest ago; dropping it keeps the
    // list at kMaxCourriels at most. A dropped message is simply asked about again.
    if (mesCourriels.size() >= kMaxCourriels) mesCourriels.pop_front();
    mesCourriels.push_back(info);
}

void RoutinesCourrielleurs::ListeCourriel::Supprime(const std::string& identifiant)
{
    // Stops at the first match, which is enough because the recording routines remove an
    // identifier before adding it. Returning at once also avoids using the iterator that erase has
    // invalidated.
    for (auto it = mesCourriels.begin(); it != mesCourriels.end(); ++it)
        if (it->identifiant == identifiant) {
            mesCourriels.erase(it);
            return;
        }
}

RoutinesCourrielleurs::RegistreCourriels& RoutinesCourrielleurs::RegistreCourriels::DonneInstance()
{
    // Never deleted, so the lists stay usable while other static objects are destroyed at exit.
    static RegistreCourriels* instance = new RegistreCourriels();
    return *instance;
}

// True only when the identifier is listed with exactly the present text: one character typed after
// the check makes the attachment question possible again.
bool RoutinesCourrielleurs::PieceJointeManquanteAEteVerifiee(const InterfaceCourrielleur* courriel)
{
    if (courriel == nullptr) return false;
    InfoCourriel info;
    const bool verifie =
        RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies().Trouve(courriel->DonneIdentifiant(), info) &&
        MemeTexte(info.texte, courriel->DonneTexteAComparer());
    AjouteEntreeJournalCourrielleur(UniChaine(UniChaine::kCodageUTF8, "PieceJointeManquanteAEteVerifiee id %s = %d",
                                              courriel->DonneIdentifiant().c_str(), verifie ? 1 : 0));
    return verifie;
}

void RoutinesCourrielleurs::EnregistreVerificationPieceJointeManquante(const InterfaceCourrielleur* courriel)
{
    if (courriel == nullptr) return;
    // The old entry must go first. Trouve stops at the first match, so with two entries it would
    // keep returning the older text and the message would look changed at each send.
    DesenregistreVerificationPieceJointeManquante(courriel);
    AjouteEntreeJournalCourrielleur(UniChaine(UniChaine::kCodageUTF8,
                                              "EnregistreVerificationPieceJointeManquante id %s",
                                              courriel->DonneIdentifiant().c_str()));
    RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies().Ajoute(
        {courriel->DonneIdentifiant(), courriel->DonneTexteAComparer()});
}

// For a caller that holds the identifier and the text instead of the message; it removes and then
// adds, as the overload for a message does.
void RoutinesCourrielleurs::EnregistreVerificationPieceJointeManquante(const UniChaine& identifiant,
                                                                       const UniChaine& texte)
{
    const std::string id = Octets(identifiant, UniChaine::kCodageMacRoman);
    AjouteEntreeJournalCourrielleur(
        UniChaine(UniChaine::kCodageUTF8, "DesenregistreVerificationPieceJointeManquante id %s", id.c_str()));
    auto& liste = RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies();
    liste.Supprime(id);
    AjouteEntreeJournalCourrielleur(
        UniChaine(UniChaine::kCodageUTF8, "EnregistreVerificationPieceJointeManquante id %s", id.c_str()));
    liste.Ajoute({id, texte});
}

void RoutinesCourrielleurs::DesenregistreVerificationPieceJointeManquante(const InterfaceCourrielleur* courriel)
{
    if (courriel == nullptr) return;
    AjouteEntreeJournalCourrielleur(UniChaine(UniChaine::kCodageUTF8,
                                              "DesenregistreVerificationPieceJointeManquante id %s",
                                              courriel->DonneIdentifiant().c_str()));
    RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies().Supprime(courriel->DonneIdentifiant());
}

void RoutinesCourrielleurs::EnregistreInfosUlvani(const char* cle, std::int32_t valeur)
{
    if (cle == nullptr) return;
    plat::DomainePreferences domaine = Domaine();
    const plat::ValeurPref* stocke = domaine.Donne(kCleEnregistrements);
    plat::ValeurPref::Dictionnaire d;
    // The stored dictionary is copied, changed and put back whole, so the other keys survive. A
    // missing value, or one of another kind, is replaced by a dictionary holding only this key.
    if (stocke != nullptr && stocke->EstDictionnaire()) d = stocke->DonneDictionnaire();
    d[cle] = plat::ValeurPref::Entier(valeur);
    domaine.Mets(kCleEnregistrements, plat::ValeurPref::DeDictionnaire(std::move(d)));
    domaine.Synchronise();
}

std::optional<std::int32_t> RoutinesCourrielleurs::LisInfoUlvani(const char* cle)
{
    if (cle == nullptr) return std::nullopt;
    const plat::DomainePreferences domaine = Domaine();
    const plat::ValeurPref* stocke = domaine.Donne(kCleEnregistrements);
    if (stocke == nullptr || !stocke->EstDictionnaire()) return std::nullopt;
    const auto& d = stocke->DonneDictionnaire();
    const auto it = d.find(cle);
    // A value of another kind is treated as absent, so each caller falls back to its own default
    // instead of reading it as a number.
    if (it == d.end() || it->second.DonneSorte() != plat::ValeurPref::Sorte::kEntier) return std::nullopt;
    const std::int64_t v = it->second.DonneEntier();
    // Checked before the narrowing cast: a stored 2147483648 counts as absent instead of becoming
    // a negative number.
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

void RoutinesCourrielleurs::EnregistreEtatEnvoiAvecUlvani(int type, bool fini)
{
    // A host that records false before a send and true after it leaves 0 behind when the send does
    // not finish; DonneSiEnvoiFonctionneAvecUlvani reads that at the next one.
    if (const char* cle = CleCourrielleur(type)) EnregistreInfosUlvani(cle, fini ? 1 : 0);
}

bool RoutinesCourrielleurs::DonneSiEnvoiFonctionneAvecUlvani(int type)
{
    const char* cle = CleCourrielleur(type);
    if (cle == nullptr) return true;
    // No record counts as a send that worked, so a first use gives no warning; only a stored 0
    // answers false.
    return LisInfoUlvani(cle).value_or(1) != 0;
}

bool RoutinesCourrielleurs::AvisUlvaniAEteAffiche()
{
    return LisInfoUlvani(kCleAvisPresence).value_or(0) != 0;
}

void RoutinesCourrielleurs::EnregistreAvisPresenceUlvani()
{
    EnregistreInfosUlvani(kCleAvisPresence, 1);
}

std::int32_t RoutinesCourrielleurs::ConfigurationUlvaniAuDernierLancement()
{
    // 0 is also the value of a configuration with both functions off, so a first launch and "all
    // off" look the same here.
    return LisInfoUlvani(kCleConfiguration).value_or(0);
}

void RoutinesCourrielleurs::MetsDossierPreferences(const std::string& dossier)
{
    DossierPreferences() = dossier;
}

void RoutinesCourrielleurs::DesactiveUlvaniPourSessionCourante()
{
    gDesactiveSession = true;
}

bool RoutinesCourrielleurs::UlvaniEstDesactivePourSession()
{
    return gDesactiveSession;
}

int RoutinesCourrielleurs::DonneSorteIntervention(InterfaceCourrielleur* courriel)
{
    return Verifie(
        "DonneSorteIntervention", courriel,
        [] {
            // "Annuler" in the warning stops the message with code 1; "Poursuivre l'envoi" lets it
            // go unchecked.
            return AvertisCorrectionImpossible(OptionCourrielleur::eAgentElvorinInaccessible)
                       ? OptionCourrielleur::eAfficheFeuilletPieceJointe
                       : OptionCourrielleur::eAucuneIntervention;
        },
        [courriel](InterfaceAgentElvorin* agent) { return Decide(agent, courriel); });
}

int RoutinesCourrielleurs::DonneSorteInterventionAvecFeuillet(InterfaceCourrielleur* courriel,
                                                              bool pieceJointeSeulement)
{
    // An absent agent is reported as a code, without an alert; as in the other check, only the
    // first of an outage gets it and the later ones answer 0.
    return Verifie(
        "DonneSorteInterventionAvecFeuillet", courriel, [] { return OptionCourrielleur::eAgentElvorinInaccessible; },
        [courriel, pieceJointeSeulement](InterfaceAgentElvorin* agent) {
            return DecideAvecFeuillet(agent, courriel, pieceJointeSeulement);
        });
}

// False means the message leaves without the checks. The question is asked only when the last send
// recorded for this host did not finish.
bool RoutinesCourrielleurs::VerifieUlvaniEtAviseAvantEnvoi(int type)
{
    if (gDesactiveSession) return false;
    const Agent agent(CreeInterfaceAgentElvorin());
    if (agent == nullptr) return true;
    return DonneSiEnvoiFonctionneAvecUlvani(type) || AvertisPourProblemeDernierAuEnvoi();
}

bool RoutinesCourrielleurs::AvertisPourProblemeDernierAuEnvoi()
{
    Journal("Avertis pour un problème au dernier envoi.");
    // Return answers "Non" and keeps the checks. Escape, like an answer outside the buttons,
    // counts as "Oui" and switches them off for the session.
    if (Alerte(1, "Une erreur s'est manifestée au dernier envoi de courriel.", U8(kUlvaniDesactive), {"Oui", "Non"}, 2,
               1) == 1) {
        Journal("Accepte de désacrtiver l'Ulvani.");
        gDesactiveSession = true;
    }
    Journal("fin :Avertis pour un problème au dernier envoi.");
    return !gDesactiveSession;
}

bool RoutinesCourrielleurs::VerifieUlvaniEtAviseAuDemarrage()
{
    const Agent agent(CreeInterfaceAgentElvorin());
    if (agent == nullptr) return true;
    const bool active = DonneConfigurationUlvaniActuel(agent.get()) != 0;
    if (AvisUlvaniAEteAffiche()) {
        // Compares with the configuration of the last launch, so it must run before
        // EnregistreConfigUlvani below, which overwrites that value and would make the two equal.
        if (ConfigUlvaniAEteModifie(agent.get()))
            Avis("La configuration de l'Ulvani! a été modifiée depuis la dernière utilisation.", kInformationUlvani);
    } else {
        if (active) Avis("L’Ulvani! a été installé sur l’ordinateur.", kInformationUlvani);
        // Recorded even when both functions are off and no notice was shown. Switching one on
        // later therefore brings the "modifiée" notice, not the "installé" one.
        EnregistreAvisPresenceUlvani();
    }
    EnregistreConfigUlvani(agent.get());
    // With both functions off the state of the application does not matter, so no notice about it
    // is shown.
    if (!active) return true;
    switch (agent->DonneEtatInstallationElvorin()) {
        case 2: Avis("Une anomalie a été observée au dernier lancement d'Elvorin.", kInformationUlvani); return false;
        case 1:
            Avis("La version d'Elvorin utilisée n'est pas compatible avec le module Ulvani!.", kUlvaniDesactive);
            return false;
        default: return true;
    }
}

bool RoutinesCourrielleurs::DonneSiEnleveTexteRepris()
{
    const Agent agent(CreeInterfaceAgentElvorin());
    return agent->DonneSiEnleveTexteRepris();
}

// The caller owns the client; each caller here puts it at once in a unique_ptr, which closes it on
// every return.
InterfaceAgentElvorin* RoutinesCourrielleurs::CreeInterfaceAgentElvorin()
{
    return CreeInterfaceAgent();
}

bool RoutinesCourrielleurs::ContientLangueTraitee(InterfaceAgentElvorin* agent, const InterfaceCourrielleur* courriel)
{
    if (agent == nullptr || courriel == nullptr) return false;
    bool traitee = false;
    // The try also covers fetching the body from the host. A failure counts as "language not
    // handled", which ends the check and lets the message go.
    try {
        traitee = agent->ContientLangueTraitee(TexteAnalyse(agent, courriel));
    } catch (...) {
        traitee = false;
    }
    Journal(traitee ? "Le texte du courriel contient du français."
                    : "Le texte du courriel ne contient pas de français.");
    return traitee;
}

bool RoutinesCourrielleurs::CorrectionAutomatiqueEstActivee(InterfaceAgentElvorin* agent)
{
    const bool active = agent != nullptr && agent->CorrectionAutomatiqueEstActivee();
    Journal(active ? "La correction automatique est activée." : "La correction automatique n'est pas activée.");
    return active;
}

bool RoutinesCourrielleurs::DetectionPiecesManquantesEstActivee(InterfaceAgentElvorin* agent)
{
    const bool active = agent != nullptr && agent->DetectionPiecesManquantesEstActivee();
    Journal(active ? "La détection de pièces manquantes est activée."
                   : "La détection de pièces manquantes n'est pas activée.");
    return active;
}

void RoutinesCourrielleurs::AnalyseTexteCourriel(InterfaceAgentElvorin* agent, const UniChaine& texte,
                                                 UniChaine& mention, bool& complete)
{
    Journal("début : Analyse du texte du courriel.");
    // Emptied before the analysis and again after an exception, so a mention left by the caller or
    // half written by the agent is not taken for a result.
    mention = UniChaine();
    if (agent == nullptr) {
        complete = false;
    } else {
        try {
            agent->AnalyseTexteCourriel(texte, mention, complete);
        } catch (...) {
            Journal("Exception : Analyse du texte du courriel.");
            mention = UniChaine();
            // DetecteDesFautes returns this flag as "errors found", so a failed analysis reports
            // none and does not hold the message back.
            complete = false;
        }
    }
    Journal("fin : Analyse du texte du courriel.");
}

bool RoutinesCourrielleurs::DetecteDesFautes(InterfaceAgentElvorin* agent, const InterfaceCourrielleur* courriel)
{
    if (agent == nullptr || courriel == nullptr) return false;
    UniChaine mention;
    // Starts true, so an analysis that returns normally without writing the flag counts as errors
    // found; only a null agent or an exception forces it to false.
    bool fautes = true;
    AnalyseTexteCourriel(agent, TexteAnalyse(agent, courriel), mention, fautes);
    return fautes;
}

bool RoutinesCourrielleurs::DetecteMentionPiecesManquantes(InterfaceAgentElvorin* agent,
                                                           const InterfaceCourrielleur* courriel, bool& trouvee)
{
    // Differs from the returned value: `trouvee` says a mention exists, the result that the user
    // chose to stop. After "Poursuivre l'envoi" they are true and false, and Decide then withholds
    // its "all is well" notice.
    trouvee = false;
    if (agent == nullptr || courriel == nullptr) return false;
    UniChaine mention;
    bool complete = false;
    AnalyseTexteCourriel(agent, TexteAnalyse(agent, courriel), mention, complete);
    if (!mention.EstVide()) {
        trouvee = true;
        if (AccepteDetectionPiecesManquantes(mention)) {
            Journal("La mention de pièce jointe: \"%s\"", Octets(mention, UniChaine::kCodageUTF8).c_str());
            return true;
        }
    }
    Journal("Aucune mention de pièce jointe (ou refusé par l'utilisateur).");
    return false;
}

bool RoutinesCourrielleurs::DetecteMentionPiecesManquantesAvecFeuillet(InterfaceAgentElvorin* agent,
                                                                       InterfaceCourrielleur* courriel)
{
    if (agent == nullptr || courriel == nullptr) return false;
    UniChaine mention;
    bool complete = false;
    AnalyseTexteCourriel(agent, TexteAnalyse(agent, courriel), mention, complete);
    if (mention.EstVide()) {
        Journal("Aucune mention de pièce jointe.");
        return false;
    }
    // Kept on the message for the host's own sheet. No question is asked here, so true means
    // "mention found", not "the user stops".
    courriel->PrendsMentionPieceJointe(mention);
    Journal("La mention de pièces jointes: \"%s\"", Octets(mention, UniChaine::kCodageUTF8).c_str());
    return true;
}

bool RoutinesCourrielleurs::AccepteDetectionPiecesManquantes(const UniChaine& mention)
{
    Journal("début : Accepte détection de pièces manquantes.");
    UniChaine information = U8("Votre message semble faire référence à une pièce jointe : « ");
    information += mention;
    information += U8(" » (Ulvani!)");
    // True means the user agrees that a document is missing, so the send stops. Return continues
    // and Escape cancels; with the mention "ci-joint" the text ends with « ci-joint » (Ulvani!).
    const bool accepte = Alerte(1, "Il semble manquer un document à joindre.", information,
                                {"Annuler", " Poursuivre l'envoi "}, 2, 1) == 1;
    if (accepte) Journal("La détection de pièces manquantes est acceptée.");
    Journal("fin : Accepte détection de pièces manquantes.");
    return accepte;
}

int RoutinesCourrielleurs::ProposeInterventionCorrectionCourriel()
{
    Journal("début : Propose de recorriger message modifié");
    const int bouton = Alerte(1, "Le message a été modifié depuis sa correction.",
                              U8("Souhaitez-vous qu’Elvorin le revérifie? (Ulvani!)"),
                              {"Corriger", "Annuler", "Poursuivre l'envoi"}, 3, 2);
    Journal("fin : Propose de recorriger message modifié");
    // Button order and result differ: "Corriger" (1) gives 2, "Annuler" (2) gives 1 and
    // "Poursuivre l'envoi" (3) gives 0. Decide tests these results, so reordering the buttons
    // means changing this table too.
    switch (bouton) {
        case 1: return 2;
        case 3: return 0;
        default: return 1;
    }
}

bool RoutinesCourrielleurs::AvertisCorrectionImpossible(int sorte)
{
    Journal("début : Avertir l'utilisateur qu'on ne peut pas corriger.");
    const char* message = "";
    const char* information = "";
    // The two codes share the explanation and differ in the message; another code would show an
    // alert with empty texts.
    if (sorte == OptionCourrielleur::eAgentElvorinInaccessible || sorte == OptionCourrielleur::eElvorinIntrouvable) {
        message = sorte == OptionCourrielleur::eAgentElvorinInaccessible
                      ? "L’agent d’Elvorin n’est pas disponible."
                      : "L’application Elvorin Vantor est introuvable.";
        information = "Il n’est pas possible de corriger votre courriel. (Ulvani!)";
    }
    const bool annule = Alerte(1, message, U8(information), {"Annuler", "Poursuivre l'envoi"}, 2, 1) == 1;
    Journal("fin : Avertir l'utilisateur qu'on ne peut pas corriger.");
    return annule;
}

bool RoutinesCourrielleurs::AfficheAlertAucuneInterventionNecessaire(InterfaceAgentElvorin* agent)
{
    Journal("début : Afficher la correction automatique n'est pas nécessaire.");
    const bool affiche =
        agent != nullptr && agent->AfficheAlerteTranslucide(U8("Ulvani!"), U8("Aucune intervention requise"));
    Journal("fin : Afficher la correction automatique n'est pas nécessaire.");
    return affiche;
}

bool RoutinesCourrielleurs::CourrielAEteModifieDepuisDerniereVerification(InterfaceAgentElvorin* agent,
                                                                          const InterfaceCourrielleur* courriel)
{
    // Without an agent or a message nothing can be compared, so the text counts as changed and is
    // not taken for already verified.
    if (agent == nullptr || courriel == nullptr) return true;
    const UniChaine enregistre = agent->DonneTexteDerniereCorrection(Id(courriel));
    const UniChaine actuel = courriel->DonneTexteAComparer();
    Journal("Le texte du courriel: %s", Debut(actuel).c_str());
    Journal("Le texte enregistré: %s", Debut(enregistre).c_str());
    // Tested before the empty record: a message with no text and no record compares equal, so it
    // counts as unchanged and is not analysed.
    if (MemeTexte(enregistre, actuel)) {
        Journal("(id %s) Le courriel n'a pas changé depuis sa dernière correction.", IdC(courriel));
        return false;
    }
    if (enregistre.EstVide())
        Journal("(id %s) La correction du courriel n'a jamais été effectuée.", IdC(courriel));
    else
        Journal("(id %s) Le courriel a été modifié depuis sa correction (avant %d cars, actuel %d cars).",
                IdC(courriel), enregistre.Longueur(), actuel.Longueur());
    return true;
}

bool RoutinesCourrielleurs::CorrectionADejaEteLance(InterfaceAgentElvorin* agent, const InterfaceCourrielleur* courriel)
{
    if (agent == nullptr || courriel == nullptr) return false;
    // Asks by identifier only, whatever the text has become; the caller must first establish that
    // the text changed.
    const bool demandee = agent->DonneSiCorrectionAEteDemandee(Id(courriel));
    Journal("(id %s) CorrectionADejaEteLance = %d", IdC(courriel), demandee ? 1 : 0);
    return demandee;
}

void RoutinesCourrielleurs::EnregistreCorrectionCourriel(InterfaceAgentElvorin* agent,
                                                         const InterfaceCourrielleur* courriel)
{
    if (agent == nullptr || courriel == nullptr) return;
    // The same text CourrielAEteModifieDepuisDerniereVerification compares later. Recording
    // another one, such as the text sent for analysis, could make an untouched message look
    // modified.
    const UniChaine texte = courriel->DonneTexteAComparer();
    Journal("(id %s) EnregistreCorrectionCourriel", IdC(courriel));
    Journal("(le texte %s) EnregistreCorrectionCourriel", Debut(texte).c_str());
    agent->EnregistreCorrectionDuTexteur(Id(courriel), texte);
}

void RoutinesCourrielleurs::FermeModuleDuCourriel(const InterfaceCourrielleur* courriel)
{
    if (courriel == nullptr) return;
    Journal("début : Fermeture des modules d'Elvorin associés au courriel");
    // Opens a client of its own, so it needs only the message; in Decide the client of the check
    // is still open meanwhile.
    const Agent agent(CreeInterfaceAgentElvorin());
    agent->FermeModuleDuCourriel(UniChaine(courriel->DonneIdentifiant(), UniChaine::kCodageWindowsLatin1));
    Journal("fin : Fermeture des modules d'Elvorin associés au courriel");
}

void RoutinesCourrielleurs::DesenregistreCourriel(const InterfaceCourrielleur* courriel)
{
    if (courriel == nullptr) return;
    Journal("(id %s) DesenregistreCourriel", IdC(courriel));
    {
        // The inner block closes the client before the local list is touched. Both records must
        // go, or a message that reuses the identifier would inherit half of the old state.
        const Agent agent(CreeInterfaceAgentElvorin());
        agent->DesenregistreCorrectionDuTexteur(Id(courriel));
    }
    DesenregistreVerificationPieceJointeManquante(courriel);
}

std::int32_t RoutinesCourrielleurs::DonneConfigurationUlvaniActuel(InterfaceAgentElvorin* agent)
{
    if (agent == nullptr) return 0;
    // Each function has its own bit: correction alone gives 1, attachments alone 2, both 3. The
    // value is stored between launches, so changing the bits would make the next start-up report a
    // modified configuration.
    return (agent->CorrectionAutomatiqueEstActivee() ? 1 : 0) | (agent->DetectionPiecesManquantesEstActivee() ? 2 : 0);
}

bool RoutinesCourrielleurs::ConfigUlvaniAEteModifie(InterfaceAgentElvorin* agent)
{
    // Without an agent the answer is true, since the present configuration cannot be read to
    // compare it.
    return agent == nullptr || ConfigurationUlvaniAuDernierLancement() != DonneConfigurationUlvaniActuel(agent);
}

void RoutinesCourrielleurs::EnregistreConfigUlvani(InterfaceAgentElvorin* agent)
{
    EnregistreInfosUlvani(kCleConfiguration, DonneConfigurationUlvaniActuel(agent));
}

void RoutinesCourrielleurs::AjouteEntreeJournalCourrielleur(const UniChaine& texte)
{
    if (!JournalOuvert()) return;
    std::fprintf(stderr, "Elvorin - Ulvani: %s\n", Octets(texte, UniChaine::kCodageUTF8).c_str());
}

void RoutinesCourrielleurs::AjouteEntreeJournalCourrielleur(const char* texte)
{
    if (!JournalOuvert() || texte == nullptr) return;
    // The text is passed as an argument, not as the format, so a "%" in a message body is printed
    // as it is.
    std::fprintf(stderr, "Elvorin - Ulvani: %s\n", texte);
}
