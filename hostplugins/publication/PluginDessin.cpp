/*
 * Takes the host's messages through PluginMain, which counts how deeply they are nested, acquires
 * the suites at the first level, dispatches on the caller and selector strings, reports a failing
 * result and releases the suites when the first level ends. The handlers fetch their suites
 * through Suite(), which gives null for one not acquired. The access messages take a separate path
 * that touches only the globals pointer and the level. State lives in file-level variables without
 * a lock, so calls must come from one thread.
 */
#include "hostplugins/publication/PluginDessin.h"

#include <cstdio>
#include <cstring>
#include <exception>

#include "base/constants/NomsModules.h"
#include "hostplugins/connexion/ConnexionHote.h"
#include "hostplugins/publication/ErreursDessin.h"
#include "hostplugins/publication/InfoMenuElvorinAI.h"
#include "hostplugins/publication/ListeChaines.h"
#include "hostplugins/publication/RessourcesDessin.h"

namespace PluginDessin {

// The row order is part of the contract: kIndexSuiteMenu (6), kIndexSuiteBaseADM (7) and
// kIndexSuiteDialogueADM (8) are positions in this table. Moving a row without changing them would
// make Suite() cast one suite to another's type. The order also decides when the error alert can
// appear, since a failure in rows 0 to 7 comes before the basic dialogs' suite is there.
const SuiteRequise kSuites[kNbSuites] = {
    {"SP Blocks Suite", 2},   {"SP Access Suite", 3},  {"AI MdMemory Suite", 1001}, {"AI Fixed Math Suite", 1002},
    {"AI Art Suite", 1013},   {"AI User Suite", 1006}, {"AI Menu Suite", 1007},     {"ADM Basic Suite", 2},
    {"ADM Dialog Suite", 10}, {"ADM Item Suite", 7},   {"ADM Icon Suite", 1},       {"AI Unicode String Suite", 1006},
};

namespace {

namespace api = CstApiElvorin;

// The plug-in's state, shared by every message (the host calls it on its
// main thread only).
void* gSuites[kNbSuites] = {};
// True for the entries of gSuites that are held now; the release goes by this flag, so a partial
// acquisition is undone exactly.
bool gAcquise[kNbSuites] = {};
// Number of messages being handled, one inside the other: 0 at rest, 1 for the outermost.
std::int16_t gNiveau = 0;
// Points to a block the host allocated; Demarre obtains it and Arrete returns it through the same
// basic suite, never with delete.
GlobalesDessin* gGlobales = nullptr;

// Pairs each command code kept in the globals with the tool it opens; a code without a row opens
// nothing.
const struct {
    const char* code;
    const char* outil;
} kCommandes[] = {
    {"C0", api::kModuleCorrecteur},
    {"D0", api::kDictionnaireDernierChoisi},
    {"D1", api::kDictionnaireDefinitions},
    {"D2", api::kDictionnaireSynonymes},
    {"D3", api::kDictionnaireAntonymes},
    {"D4", api::kDictionnaireLocutions},
    {"D5", api::kDictionnaireCooccurrences},
    {"D6", api::kDictionnaireFamille},
    {"D7", api::kDictionnaireAnalogies},
    {"D8", api::kDictionnaireCitations},
    {"D9", api::kDictionnaireAnagrammes},
    {"D10", api::kDictionnaireConjugaison},
    {"D11", api::kDictionnaireHistorique},
    {"D12", api::kDictionnaireIllustrations},
    {"G0", api::kGuideDernierChoisi},
    {"G1", api::kGuideOrthographe},
    {"G2", api::kGuideLexique},
    {"G3", api::kGuideGrammaire},
    {"G4", api::kGuideSyntaxe},
    {"G5", api::kGuidePonctuation},
    {"G6", api::kGuideStyle},
    {"G7", api::kGuideRedaction},
    {"G8", api::kGuideTypographie},
    {"G9", api::kGuidePointsDeLangue},
    {"G10", api::kGuideRectifications},
    {"G11", api::kGuideHistorique},
    {"G12", api::kGuideFavoris},
};

// The cast from void* checks nothing, so T must be the type of the suite at that index in kSuites.
template <class T>
T* Suite(int index)
{
    return gAcquise[index] ? static_cast<T*>(gSuites[index]) : nullptr;
}

// Acquires the suites in order; the first failure's code (the suites
// before it stay acquired, for the release).
dessin::ASErr AcquiertSuites(dessin::SPBasicSuite* basic)
{
    for (int i = 0; i < kNbSuites; ++i) {
        void* suite = nullptr;
        dessin::ASErr e = basic->AcquireSuite(kSuites[i].nom, kSuites[i].version, &suite);
        // A host that answers success without a suite has none to give.
        if (e == dessin::kSansErreur && suite == nullptr) e = dessin::kSuiteIntrouvable;
        if (e != dessin::kSansErreur) {
            if (auto* base = Suite<dessin::SuiteBaseADM>(kIndexSuiteBaseADM)) {
                char texte[160];
                std::snprintf(texte, sizeof texte, "Error: %d, suite: %s, version: %d!", static_cast<int>(e),
                              kSuites[i].nom, static_cast<int>(kSuites[i].version));
                base->ErrorAlert(texte);
            }
            return e;
        }
        // Recorded only after success, so a failed entry is never released.
        gSuites[i] = suite;
        gAcquise[i] = true;
    }
    return dessin::kSansErreur;
}

void LibereSuites(dessin::SPBasicSuite* basic)
{
    // Releases in the reverse order of acquisition and clears each entry, so a second call finds
    // nothing to release.
    for (int i = kNbSuites - 1; i >= 0; --i) {
        if (gAcquise[i] && basic != nullptr) basic->ReleaseSuite(kSuites[i].nom, kSuites[i].version);
        gAcquise[i] = false;
        gSuites[i] = nullptr;
    }
}

dessin::ASErr Demarre(dessin::MessagePlugin& m)
{
    void* bloc = nullptr;
    const dessin::ASErr e = m.basic->AllocateBlock(GlobalesDessin::kTaille, &bloc);
    if (e != dessin::kSansErreur) return e;
    if (bloc == nullptr) return dessin::kParametreIncorrect;
    // The block is cleared before AddMenu receives it, so the menu code starts from zeroed globals
    // and not from whatever the memory held.
    std::memset(bloc, 0, GlobalesDessin::kTaille);
    gGlobales = static_cast<GlobalesDessin*>(bloc);
    m.globals = bloc;
    return AddMenu(gGlobales);
}

dessin::ASErr Arrete(dessin::MessagePlugin& m)
{
    // Without globals there is nothing to free and the result is success. Both pointers are
    // cleared even when FreeBlock fails, so the block is not used or freed again.
    dessin::ASErr e = dessin::kSansErreur;
    if (gGlobales != nullptr) e = m.basic->FreeBlock(gGlobales);
    gGlobales = nullptr;
    m.globals = nullptr;
    return e;
}

dessin::ASErr Distribue(const char* appelant, const char* selecteur, void* message)
{
    auto& m = *static_cast<dessin::MessagePlugin*>(message);
    if (std::strcmp(appelant, "SP Interface") == 0) {
        if (std::strcmp(selecteur, "Startup") == 0) return Demarre(m);
        if (std::strcmp(selecteur, "About") == 0) return GoAbout();
        if (std::strcmp(selecteur, "Shutdown") == 0) return Arrete(m);
        // A selector not handled here counts as success, so PluginMain shows no error dialog for
        // it.
        return dessin::kSansErreur;
    }
    if (std::strcmp(appelant, "AI Menu") == 0) {
        const auto& menu = *static_cast<dessin::MessageMenu*>(message);
        if (std::strcmp(selecteur, "AI Go") == 0) return GoMenuItem(menu);
        if (std::strcmp(selecteur, "AI Update") == 0) return UpdateMenuItem(menu);
    }
    return dessin::kSansErreur;
}

}  // namespace

// Compares whole strings, so "D1" does not match "D10" and the order of the rows does not matter.
const char* OutilDeCommande(const char* code)
{
    if (code == nullptr) return nullptr;
    for (const auto& c : kCommandes)
        if (std::strcmp(code, c.code) == 0) return c.outil;
    return nullptr;
}

GlobalesDessin* Globales()
{
    return gGlobales;
}

dessin::ASErr AddMenu(GlobalesDessin* globales)
{
    InfoMenuElvorinAI menu(globales, Suite<dessin::SuiteMenuAI>(kIndexSuiteMenu));
    menu.AjouteElementsMenuElvorin(nullptr, true, false);
    return dessin::kSansErreur;
}

dessin::ASErr GoMenuItem(const dessin::MessageMenu& message)
{
    if (gGlobales == nullptr) return dessin::kSansErreur;
    // The item handle leads to a code and the code to a tool: an item whose code is "G3" opens
    // kGuideGrammaire. OutilDeCommande accepts a null code, and a null tool launches nothing.
    const char* outil = OutilDeCommande(gGlobales->CodeDe(message.item));
    if (outil != nullptr) ConnexionHote::LanceOutil(ConnexionHote::eHoteOutils, "", kVersionRequete, outil, nullptr);
    return dessin::kSansErreur;
}

dessin::ASErr UpdateMenuItem(const dessin::MessageMenu&)
{
    std::int32_t drapeaux = 0;
    if (auto* menus = Suite<dessin::SuiteMenuAI>(kIndexSuiteMenu)) menus->GetUpdateFlags(&drapeaux);
    return dessin::kSansErreur;
}

dessin::ASErr GoAbout()
{
    if (auto* dialogues = Suite<dessin::SuiteDialogueADM>(kIndexSuiteDialogueADM))
        dialogues->Modal(RessourcesDessin::kDialogueAPropos, RessourcesDessin::kNomDialogueAPropos, {});
    return dessin::kSansErreur;
}

// Needs the dialog suite still acquired, which is why PluginMain calls it before LibereSuites.
void ReportError(dessin::ASErr erreur)
{
    auto* dialogues = Suite<dessin::SuiteDialogueADM>(kIndexSuiteDialogueADM);
    if (dialogues == nullptr) return;
    const ListeChaines liste(RessourcesDessin::Liste(RessourcesDessin::kListeErreurs));
    dialogues->Modal(RessourcesDessin::kDialogueErreur, RessourcesDessin::kNomDialogueErreur,
                     {{RessourcesDessin::kItemMessage, ErreursDessin::Message(liste, erreur)},
                      {RessourcesDessin::kItemNumero, ErreursDessin::Numero(erreur)}});
}

}  // namespace PluginDessin

extern "C" dessin::ASErr PluginMain(const char* appelant, const char* selecteur, void* message)
{
    using namespace PluginDessin;
    if (appelant == nullptr || selecteur == nullptr || message == nullptr) return dessin::kParametreIncorrect;
    auto& m = *static_cast<dessin::MessagePlugin*>(message);
    // Handled before the check of m.basic and outside the level count, because these messages use
    // no suite.
    if (std::strcmp(appelant, "SP Access") == 0) {
        if (std::strcmp(selecteur, "Unload") == 0) {
            // The pointer is handed to the host in the message, and "Reload" takes it back from
            // the same field.
            m.globals = gGlobales;
            gGlobales = nullptr;
        } else if (std::strcmp(selecteur, "Reload") == 0) {
            gGlobales = static_cast<GlobalesDessin*>(m.globals);
            gNiveau = 0;
        }
        return dessin::kSansErreur;
    }
    if (m.basic == nullptr) return dessin::kParametreIncorrect;

    dessin::ASErr resultat = dessin::kSansErreur;
    try {
        // Tested before the increment, so the level can't overflow and this early return has
        // nothing to undo.
        if (gNiveau == INT16_MAX) return dessin::kParametreIncorrect;
        ++gNiveau;
        // Nested messages skip the acquisition and keep resultat at success, so they go straight
        // to the dispatch.
        if (gNiveau == 1) resultat = AcquiertSuites(m.basic);
        if (resultat == dessin::kSansErreur) resultat = Distribue(appelant, selecteur, message);
        if (resultat != dessin::kSansErreur && resultat != dessin::kSuiteIntrouvable && resultat != 1)
            ReportError(resultat);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "PluginMain interrompu : %s\n", e.what());
        resultat = dessin::kParametreIncorrect;
    } catch (...) {
        std::fprintf(stderr, "PluginMain interrompu : exception inconnue\n");
        resultat = dessin::kParametreIncorrect;
    }
    // Reached after a normal end, a failed acquisition or a caught exception. For example, a
    // message at level 1 that triggers another raises the count to 2; the inner one leaves the
    // suites alone and brings it back to 1, then the outer one releases them and ends at 0.
    if (gNiveau == 1) LibereSuites(m.basic);
    // A "Reload" received while a message is being handled sets the level to 0, and the test keeps
    // it from going negative.
    if (gNiveau > 0) --gNiveau;
    return resultat;
}
