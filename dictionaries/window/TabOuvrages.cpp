/*
 * Turns article XML into HTML through one compiled style sheet shared by the process, then loads
 * it in the web views attached to a tab. Attaching a view makes the tab its navigation policy and
 * its interface delegate, so clicks, menus, drags and print headers come back here. Followed links
 * and double clicks share one flag, which keeps a click already spent on a link from also looking
 * up a word. The sheet, its folder and the gathered library messages are process-wide, and a
 * transformation holds the sheet's mutex from start to end. Optional behaviour of a tab is found
 * by dynamic_cast on small responder interfaces, with a default when the tab has none.
 */
#include "dictionaries/window/TabOuvrages.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>
#include <unicode/unistr.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

#include "controls/ChainesFrancaises.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/foundation/Paquet.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/OperationImpression.h"

#ifndef ELVORIN_AFFICHAGE_DICTIONNAIRES
// When the build gives no folder the value is empty, and dossierAffichage then goes straight to
// the application's bundle.
#define ELVORIN_AFFICHAGE_DICTIONNAIRES ""
#endif

namespace {

constexpr const char* kDossierAffichage = "AffichageDictionnaires";
constexpr const char* kFeuille = "dicos_elvorin.xsl";
constexpr const char* kPageRessource = "fichierRessource.html";
constexpr const char* kPageVide = "<html><head><meta charset=\"UTF-8\"></head><body></body></html>";

std::string Utf8(const std::u16string& s)
{
    std::string r;
    // The false argument says the text is not NUL-terminated and makes ICU alias the caller's
    // buffer instead of copying it; the alias lasts only for this expression.
    icu::UnicodeString(false, s.data(), static_cast<int32_t>(s.size())).toUTF8String(r);
    return r;
}

std::u16string Utf16(const std::string& s)
{
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(s);
    return std::u16string(u.getBuffer(), u.getBuffer() + u.length());
}

bool LisFichier(const std::string& chemin, std::string& contenu)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::stringstream s;
    s << f.rdbuf();
    contenu = s.str();
    // An empty file counts as read: the copy then sets the fail bit of the string stream, not the
    // bad bit tested here. Feuille still rejects it, because Analyse gives null for an empty text.
    return !f.bad();
}

// ---- The compiled style sheet and the transformation's messages

// The messages of libxml2 and libxslt during a transformation are gathered
// here (main thread only) and told as one log line when it fails.
std::string& MessagesXSLT()
{
    static std::string m;
    return m;
}

// The libraries may send one message in several calls, so the pieces are appended. A piece is cut
// at 511 characters and nothing is added once 2048 are held, so the text never exceeds 2047 + 511
// = 2558 characters.
void RecueilleMessage(void*, const char* format, ...)
{
    char tampon[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(tampon, sizeof tampon, format, args);
    va_end(args);
    std::string& m = MessagesXSLT();
    if (m.size() < 2048) m += tampon;
}

// While our parse or transformation runs, the messages of libxml2 and
// libxslt come here; the handlers before are put back after it (other users
// of the libraries keep theirs).
class RecueilMessages {
public:
    // The previous handlers are saved in the initialisers, before the body replaces them. In
    // appliqueDicosElvorinXSLT this object is declared after the lock guard, so it is destroyed
    // first and the handlers are back before the mutex is released.
    RecueilMessages()
        : xml_(xmlGenericError),
          xmlCtx_(xmlGenericErrorContext),
          xslt_(xsltGenericError),
          xsltCtx_(xsltGenericErrorContext)
    {
        xmlSetGenericErrorFunc(nullptr, &RecueilleMessage);
        xsltSetGenericErrorFunc(nullptr, &RecueilleMessage);
    }
    ~RecueilMessages()
    {
        xmlSetGenericErrorFunc(xmlCtx_, xml_);
        xsltSetGenericErrorFunc(xsltCtx_, xslt_);
    }
    RecueilMessages(const RecueilMessages&) = delete;
    RecueilMessages& operator=(const RecueilMessages&) = delete;

private:
    xmlGenericErrorFunc xml_;
    void* xmlCtx_;
    xmlGenericErrorFunc xslt_;
    void* xsltCtx_;
};

// Line breaks become spaces so that a failure stays on one log line, and the buffer is emptied so
// that the next failure does not repeat these messages.
void JournaliseEchec(const char* quoi)
{
    std::string m = MessagesXSLT();
    for (char& c : m)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "elvorin: article style sheet: %s%s%s\n", quoi, m.empty() ? "" : ": ", m.c_str());
    MessagesXSLT().clear();
}

// Reading no file, writing none, no network: a sheet or an article cannot
// make the transformation reach outside the article.
xsltSecurityPrefsPtr PreferencesSecurite()
{
    // Built once and kept for the life of the process: a transformation context only points to its
    // preferences, and freeing the context does not free them.
    static xsltSecurityPrefsPtr prefs = [] {
        xsltSecurityPrefsPtr p = xsltNewSecurityPrefs();
        for (xsltSecurityOption o : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                     XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
            xsltSetSecurityPrefs(p, o, xsltSecurityForbid);
        return p;
    }();
    return prefs;
}

// No network, no external entity or DTD loaded, no entity substituted; the
// parser's messages are gathered, not printed.
constexpr int kOptionsAnalyse = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

xmlDocPtr Analyse(const std::string& texte)
{
    // xmlReadMemory takes its length as an int, hence the upper bound. The encoding passed to it
    // takes precedence over the one an XML declaration may name, so the text must be UTF-8
    // whatever it declares.
    if (texte.empty() || texte.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    return xmlReadMemory(texte.data(), static_cast<int>(texte.size()), nullptr, "UTF-8", kOptionsAnalyse);
}

// The flag essaye tells "not tried yet" from "tried and failed": once it is set, a null sheet is a
// remembered failure, neither read nor logged again until MetsDossierAffichage resets it. The
// mutex guards the use of the sheet as well as its compilation, since changing the folder frees
// it.
struct EtatFeuille {
    std::mutex verrou;
    bool essaye = false;
    xsltStylesheetPtr feuille = nullptr;
    std::string dossier = ELVORIN_AFFICHAGE_DICTIONNAIRES;
};

EtatFeuille& LaFeuille()
{
    static EtatFeuille e;
    return e;
}

// The sheet, compiled at the first call (null, with one log line, when its
// file is missing, unreadable or no sheet). The memory functions of libxml2
// are the C library's already: they are not set again (changing them with
// documents of other users alive would free memory with the wrong
// functions).
xsltStylesheetPtr Feuille()
{
    // To be called with the mutex held and a RecueilMessages alive, as appliqueDicosElvorinXSLT
    // does: it changes the shared state and its log lines draw on the gathered messages.
    EtatFeuille& e = LaFeuille();
    if (e.essaye) return e.feuille;
    e.essaye = true;
    const std::string chemin = TabOuvrages::dossierAffichage() + "/" + kFeuille;
    std::string texte;
    if (!LisFichier(chemin, texte)) {
        JournaliseEchec(("cannot read " + chemin).c_str());
        return nullptr;
    }
    xmlDocPtr doc = Analyse(texte);
    if (doc == nullptr) {
        JournaliseEchec(("not well-formed: " + chemin).c_str());
        return nullptr;
    }
    // The sheet takes the document (freed with it, or here on failure).
    e.feuille = xsltParseStylesheetDoc(doc);
    if (e.feuille == nullptr) {
        xmlFreeDoc(doc);
        JournaliseEchec(("not a style sheet: " + chemin).c_str());
    }
    MessagesXSLT().clear();
    return e.feuille;
}

// ---- URLs

std::string Schema(const std::string& url)
{
    const size_t p = url.find(':');
    if (p == std::string::npos) return {};
    std::string s = url.substr(0, p);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Fragment(const std::string& url)
{
    const size_t p = url.find('#');
    return p == std::string::npos ? std::string() : url.substr(p + 1);
}

// The last component of the URL's path (before its query and fragment).
std::string DernierComposant(const std::string& url)
{
    std::string chemin = url.substr(0, url.find_first_of("?#"));
    const size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

int ValeurHexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent escapes replaced, the bytes read as UTF-8 (an ill-formed escape
// is kept as it is).
std::u16string SansEchappements(const std::string& texte)
{
    std::string octets;
    for (size_t i = 0; i < texte.size(); ++i) {
        // Both digits must lie inside the text, so a final "%" or "%4" is copied unchanged. Bytes
        // are collected before any decoding because one character may span several escapes:
        // "%C3%A9" gives the bytes 195 and 169, which only together read as "é".
        if (texte[i] == '%' && i + 2 < texte.size()) {
            const int h = ValeurHexa(texte[i + 1]), l = ValeurHexa(texte[i + 2]);
            if (h >= 0 && l >= 0) {
                octets += static_cast<char>(h * 16 + l);
                i += 2;
                continue;
            }
        }
        octets += texte[i];
    }
    return Utf16(octets);
}

// The scale of the print under way (the shared print information's when
// none runs); never 0.
double FacteurImpression()
{
    const plat::ui::OperationImpression* op = plat::ui::OperationImpression::Courante();
    const double f = op != nullptr ? op->Info().echelle : plat::ui::InfoImpression::Partagee().echelle;
    return f > 0 ? f : 1;
}

// Number of the last double click dealt with, shared by all tabs; webViewMouseDidMoveOverElement
// compares against it so that repeated calls during one event act once.
std::uint64_t& DernierDoubleClic()
{
    static std::uint64_t n = 0;
    return n;
}

}  // namespace

// ---- The tab

TabOuvrages::TabOuvrages(std::string identifiant, std::string libelle, std::unique_ptr<plat::ui::Vue> vue)
    : identifiant_(std::move(identifiant)),
      libelle_(std::move(libelle)),
      vuePropre_(vue ? std::move(vue) : std::make_unique<plat::ui::Vue>())
{
    // vue_ is a plain pointer into vuePropre_, which owns the view; an empty view stands in when
    // the caller gives none, so it is not null here.
    vue_ = vuePropre_.get();
}

TabOuvrages::~TabOuvrages()
{
    // An expired token means the view is already destroyed and its pointer must not be touched. On
    // a living view the policy must go, because its lambda holds this tab; the delegate is cleared
    // only if it is still this tab, so that one installed since is left in place.
    for (auto& [vue, jeton] : vuesWeb_)
        if (!jeton.expired()) {
            vue->MetsPolitiqueAction(nullptr);
            if (vue->DelegueInterface() == this) vue->MetsDelegueInterface(nullptr);
        }
}

void TabOuvrages::afficheToi(CtrlDictionnaires*) {}
void TabOuvrages::ajusteOptionsDansControleur(CtrlDictionnaires*) {}
void TabOuvrages::retablisEtat(const EtatAbstrait*, CtrlDictionnaires*) {}
void TabOuvrages::remplisEtat(EtatAbstrait*, CtrlDictionnaires*) {}
void TabOuvrages::prendsCtrlDefSecondaire(CtrlDefinitionsLocutions*) {}
void TabOuvrages::motCliquePourDef(plat::ui::ElementMenu&) {}
bool TabOuvrages::performKeyEquivalent(const plat::ui::EvenementClavier&)
{
    return false;
}

// A tab that loads something of its own (the encyclopedia) says so; the
// article tabs show their page at once.
bool TabOuvrages::estEnTrainDeCharger()
{
    return false;
}

// ---- Articles

std::string TabOuvrages::dossierAffichage()
{
    // Takes no lock, because Feuille calls it while the mutex, which is not recursive, is already
    // held. The configured folder wins if its sheet can be opened, then the bundle's folder, found
    // by cutting the sheet's name off its path. If neither has the sheet, the configured folder is
    // returned anyway and Feuille's log line names it.
    EtatFeuille& e = LaFeuille();
    if (!e.dossier.empty() && std::ifstream(e.dossier + "/" + kFeuille)) return e.dossier;
    const std::string chemin =
        plat::Paquet::Principal().CheminRessource(std::string(kDossierAffichage) + "/dicos_elvorin", "xsl");
    if (!chemin.empty()) return chemin.substr(0, chemin.rfind('/'));
    return e.dossier;
}

std::string TabOuvrages::urlBaseAffichage()
{
    // The final slash matters: without it, relative addresses in an article would resolve beside
    // the folder instead of inside it.
    return "file://" + dossierAffichage() + "/";
}

void TabOuvrages::MetsDossierAffichage(const std::string& dossier)
{
    EtatFeuille& e = LaFeuille();
    std::lock_guard g(e.verrou);
    // No transformation runs (they hold the lock): the sheet compiled
    // before goes; the next use compiles the new one.
    e.dossier = dossier.empty() ? ELVORIN_AFFICHAGE_DICTIONNAIRES : dossier;
    e.essaye = false;
    if (e.feuille != nullptr) xsltFreeStylesheet(e.feuille);
    e.feuille = nullptr;
}

// Returns an empty text for every failure, already logged, and for an empty article, which is not
// logged. The lock is taken first because the sheet and the message buffer are shared.
std::string TabOuvrages::appliqueDicosElvorinXSLT(const std::string& xml)
{
    EtatFeuille& etat = LaFeuille();
    std::lock_guard g(etat.verrou);
    RecueilMessages recueil;
    xsltStylesheetPtr feuille = Feuille();
    if (feuille == nullptr || xml.empty()) return {};
    MessagesXSLT().clear();
    xmlDocPtr source = Analyse(xml);
    if (source == nullptr) {
        JournaliseEchec("article not well-formed");
        return {};
    }
    // The context is created by hand so that the security preferences are in force before the
    // sheet runs and its final state can be read afterwards.
    xsltTransformContextPtr ctxt = xsltNewTransformContext(feuille, source);
    if (ctxt == nullptr) {
        xmlFreeDoc(source);
        JournaliseEchec("no transformation context");
        return {};
    }
    xsltSetCtxtSecurityPrefs(PreferencesSecurite(), ctxt);
    xmlDocPtr resultat = xsltApplyStylesheetUser(feuille, source, nullptr, nullptr, nullptr, ctxt);
    // A result document can exist even though the transformation failed or was stopped, so the
    // state is tested too. It has to be read before the context is freed, and the context goes
    // before the source document it refers to.
    const bool echec = resultat == nullptr || ctxt->state == XSLT_STATE_ERROR || ctxt->state == XSLT_STATE_STOPPED;
    xsltFreeTransformContext(ctxt);
    xmlFreeDoc(source);
    if (echec) {
        if (resultat != nullptr) xmlFreeDoc(resultat);
        JournaliseEchec("transformation failed");
        return {};
    }
    xmlChar* octets = nullptr;
    int longueur = 0;
    // The sheet is passed again because its output settings decide how the result is serialised. A
    // result without content succeeds with a null buffer, which leaves the HTML empty.
    const int ecrit = xsltSaveResultToString(&octets, &longueur, resultat, feuille);
    xmlFreeDoc(resultat);
    std::string html;
    if (ecrit == 0 && octets != nullptr) html.assign(reinterpret_cast<const char*>(octets), longueur);
    xmlFree(octets);
    MessagesXSLT().clear();
    return html;
}

void TabOuvrages::afficheXMLDansWebView(plat::web::VueWeb& vue, const std::string& xml)
{
    std::string html = appliqueDicosElvorinXSLT(xml);
    // A blank page is loaded when the conversion gives nothing, so the previous article does not
    // stay on screen.
    if (html.empty()) html = kPageVide;
    vue.ChargeHTML(html, urlBaseAffichage());
}

// ---- Article views

void TabOuvrages::AttacheVueWeb(plat::web::VueWeb& vue)
{
    // Attaching the same living view twice does nothing. An entry whose token has expired does not
    // count, since a new view may have been allocated at the address of a destroyed one.
    for (auto& [v, jeton] : vuesWeb_)
        if (v == &vue && !jeton.expired()) return;
    vuesWeb_.emplace_back(&vue, vue.Jeton());
    // Preferences the view already has are kept; the shared article preferences only fill the gap.
    if (vue.IdentifiantPreferences().empty()) vue.MetsIdentifiantPreferences(kPreferencesArticles);
    plat::web::VueWeb* p = &vue;
    vue.MetsPolitiqueAction(
        [this, p](const plat::web::ActionNavigation& a) { return decidePolicyForNavigationAction(*p, a); });
    vue.MetsDelegueInterface(this);
}

void TabOuvrages::DetacheVueWeb(plat::web::VueWeb& vue)
{
    for (auto it = vuesWeb_.begin(); it != vuesWeb_.end(); ++it)
        if (it->first == &vue) {
            if (!it->second.expired()) {
                vue.MetsPolitiqueAction(nullptr);
                if (vue.DelegueInterface() == this) vue.MetsDelegueInterface(nullptr);
            }
            vuesWeb_.erase(it);
            return;
        }
}

// Answers true to let the view navigate itself, false when the click is handled here or refused.
// Cases are tried in order: navigations that are not links, web addresses, resource pages, in-page
// anchors, then the tab's own link responder.
bool TabOuvrages::decidePolicyForNavigationAction(plat::web::VueWeb& vue, const plat::web::ActionNavigation& action)
{
    using plat::web::TypeNavigation;
    const std::string schema = Schema(action.url);
    bool lien = action.type == TypeNavigation::LienClique;
    // A "texodico" navigation that the view reports as of another type still counts as a link when
    // it comes with the release of a single left click.
    if (action.type == TypeNavigation::Autre && vue.EvenementCourant().EstRelachementGauche(1) && schema == "texodico")
        lien = true;
    if (!lien) {
        if (action.type == TypeNavigation::FormulaireSoumis || action.type == TypeNavigation::FormulaireResoumis)
            return false;
        // What the loading system reads, while nothing loads.
        const bool lisible = schema == "file" || schema == "http" || schema == "https" || schema == "about" ||
                             schema == "data" || vue.EstSchemaAsynchrone(schema);
        // Refusing while something loads means a navigation started by the page cannot replace the
        // load under way.
        return lisible && !vue.EstEnChargement();
    }

    // Set for any link, whatever becomes of it below; webViewMouseDidMoveOverElement reads it to
    // ignore a double click that falls on the link.
    simpleClicDejaTraite_ = true;
    if (schema == "http" || schema == "https" || schema == "ftp") {
        plat::OuvreURL(ajusteEncodage(action.url).value_or(action.url));
        return false;
    }
    const std::string fragment = Fragment(action.url);
    if (DernierComposant(action.url) == kPageRessource) {
        constexpr std::string_view kHtml = ".html";
        // The fragment names the page to open: "fichierRessource.html#abrev.html" gives
        // "abrev.html", whose last 5 characters are removed to leave "abrev". A fragment of just
        // ".html" has no name and is refused.
        if (fragment.size() <= kHtml.size() ||
            fragment.compare(fragment.size() - kHtml.size(), kHtml.size(), kHtml) != 0)
            return false;
        const std::string nom = Utf8(SansEchappements(fragment.substr(0, fragment.size() - kHtml.size())));
        // Tested after the escapes are decoded, so "%2F" is refused like a plain slash: the name
        // must remain a single path component. A NUL would end the path early in system calls.
        if (nom.find('/') != std::string::npos || nom.find('\0') != std::string::npos) return false;
        // Our own pages first, then the application's resources.
        std::string chemin = dossierAffichage() + "/" + nom + ".html";
        if (!std::ifstream(chemin)) chemin = plat::Paquet::Principal().CheminRessource(nom, "html");
        if (!chemin.empty()) plat::OuvreURL("file://" + chemin);
        return false;
    }
    // A fragment starting with an underscore is left to the view, which goes to that anchor
    // itself.
    if (!fragment.empty() && fragment.front() == '_') return true;
    // The responder gets a "texodico" link without its scheme, "texodico:mot%20cl" becoming "mot
    // cl", but a "wikipedia" link as the whole address. In both cases the view itself does not
    // navigate.
    if (auto* r = dynamic_cast<RepondLienCliquay*>(this)) {
        if (schema == "texodico")
            r->webViewLienCliquay(vue, SansEchappements(action.url.substr(action.url.find(':') + 1)));
        else if (schema == "wikipedia")
            r->webViewLienCliquay(vue, SansEchappements(action.url));
    }
    return false;
}

void TabOuvrages::webViewMouseDidMoveOverElement(plat::web::VueWeb& vue, const plat::web::ElementWeb&,
                                                 unsigned modificateurs)
{
    const plat::web::EvenementWeb& e = vue.EvenementCourant();
    // A single release clears the flag and a link sets it, so at a double click it tells whether a
    // link was followed since the last single release reported. If so, the double click is
    // consumed without looking up a word.
    if (e.EstRelachementGauche(1)) {
        simpleClicDejaTraite_ = false;
        return;
    }
    // The view can call this repeatedly while its current event stays the same; the event number
    // lets only the first call through. It is recorded before the other tests, so an ignored
    // double click is not tried again either.
    if (!e.EstRelachementGauche(2) || e.numero == DernierDoubleClic()) return;
    DernierDoubleClic() = e.numero;
    if (simpleClicDejaTraite_) {
        simpleClicDejaTraite_ = false;
        return;
    }
    if (auto* r = dynamic_cast<RepondDoubleCliquay*>(this); r != nullptr && r->webViewDoubleCliquay(vue)) return;
    const std::string mot = vue.Selection();
    if (mot.empty()) return;
    plat::ui::ElementMenu element(mot);
    element.MetsObjetRepresente(Utf16(mot));
    // The Option key, seen in either set of modifiers, sends the word to the window instead of
    // this tab's own motCliquePourDef.
    if ((modificateurs & plat::ui::kModOption) != 0 || (e.modificateurs & plat::ui::kModOption) != 0) {
        if (ctrlFen != nullptr) ctrlFen->motCliquePourDef(element);
    } else {
        motCliquePourDef(element);
    }
}

void TabOuvrages::ajouteElementsMenu(plat::web::ElementsMenuWeb& elements, const std::u16string& chaine)
{
    const std::u16string texte = stringEnTronquantApresXEspaces(stringAvecEspacesSimples(chaine), 5);
    if (texte.empty() || ctrlFen == nullptr) return;
    IFenDictionnaires* fen = ctrlFen;
    const std::string titreDefs = fen->titrePourTypeDictionnaire(1, texte).Texte();
    const std::string titreActif = fen->titrePourTypeDictionnaire(0, texte).Texte();
    auto ajoute = [&](const std::string& titre, long tag) {
        auto& e = *elements.emplace_back(std::make_unique<plat::ui::ElementMenu>(titre, tag));
        e.MetsObjetRepresente(texte);
        // The action captures the window and not the tab, so the item does not depend on the tab's
        // life; the window must outlive the menu.
        e.MetsAction([fen](plat::ui::ElementMenu& choisi) { fen->motCliquePourDef(choisi); });
    };
    ajoute(titreDefs, 1);
    // When both titles are the same, the second item would look like a duplicate, so only the one
    // tagged 1 is kept.
    if (titreActif != titreDefs) ajoute(titreActif, 0);
}

plat::web::ElementsMenuWeb TabOuvrages::webViewContextMenuItemsForElement(plat::web::VueWeb& vue,
                                                                          const plat::web::ElementWeb& element,
                                                                          plat::web::ElementsMenuWeb)
{
    plat::web::ElementsMenuWeb elements;
    std::optional<plat::web::ElementsMenuWeb> propres;
    // The view's own default items are dropped. An empty list from the tab's responder is still an
    // answer and suppresses the word items; only the absence of a list brings them in.
    if (auto* r = dynamic_cast<RepondMenuContextuel*>(this)) propres = r->webViewMenuContextuel(element);
    if (propres)
        elements = std::move(*propres);
    else
        ajouteElementsMenu(elements, Utf16(vue.Selection()));
    // The separator is added only when something precedes it, so a menu made of the window's items
    // alone does not start with one.
    if (!elements.empty()) elements.push_back(std::make_unique<plat::ui::ElementMenu>("-"));
    if (ctrlFen != nullptr) ctrlFen->ajouteItemsMenuCtxlWebView(elements, vue);
    return elements;
}

unsigned TabOuvrages::webViewDragSourceActionMaskForPoint(plat::web::VueWeb&, plat::ui::Point)
{
    return plat::web::kGlisserTout & ~plat::web::kGlisserLien;
}

void TabOuvrages::webViewWillPerformDragSourceAction(plat::web::VueWeb&, unsigned, plat::ui::Point,
                                                     plat::ui::PressePapiers& pressePapiers)
{
    NettoiePressePapierVenantDeWebView(pressePapiers);
}

double TabOuvrages::webViewHeaderHeight(plat::web::VueWeb&)
{
    // Heights are divided by the print scale to keep the same size on paper: at a scale of 0.5 the
    // answer is 40, which prints as 20.
    return 20 / FacteurImpression();
}

double TabOuvrages::webViewFooterHeight(plat::web::VueWeb&)
{
    // The same test decides in webViewDrawFooterInRect whether the note is drawn, so the two must
    // agree for the note to have its 44 units.
    const bool note = ctrlFen != nullptr && ctrlFen->uneNoteEstAffichee();
    return (note ? 44 : 20) / FacteurImpression();
}

void TabOuvrages::webViewDrawHeaderInRect(plat::web::VueWeb& vue, plat::ui::ContexteDessin& c,
                                          const plat::ui::Rect& rect)
{
    if (ctrlFen == nullptr) return;
    const double f = FacteurImpression();
    c.Sauve();
    // The scale of the print is undone so that the header keeps its size, and the rectangle is
    // multiplied by f to cover the same area: at 0.5 a width of 800 becomes 400, drawn at twice
    // the size.
    c.Echelle(1 / f, 1 / f);
    ctrlFen->dessineEnTeteImpression(c, plat::ui::Rect{rect.x * f, rect.y * f, rect.largeur * f, rect.hauteur * f},
                                     vue.TitrePage());
    c.Restaure();
}

void TabOuvrages::webViewDrawFooterInRect(plat::web::VueWeb&, plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    if (ctrlFen == nullptr) return;
    const double f = FacteurImpression();
    const plat::ui::Rect r{rect.x * f, rect.y * f, rect.largeur * f, rect.hauteur * f};
    c.Sauve();
    c.Echelle(1 / f, 1 / f);
    // The note and the foot receive the same rectangle, the note being drawn first; each has to
    // place itself within it.
    if (ctrlFen->uneNoteEstAffichee()) ctrlFen->dessineNoteImpression(c, ctrlFen->notePourImpression(), r);
    ctrlFen->dessinePiedImpression(c, r, estEncyclopedie_);
    c.Restaure();
}

void TabOuvrages::afficheMotRemplacement()
{
    // The tab passes itself with the notification, so observers can tell which tab asks for the
    // replacement words.
    plat::CentreNotifications::ParDefaut().Poste("TexoDicoMotsRemplacementNotification", this);
}
