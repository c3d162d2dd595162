/*
 * Answers text-host messages by turning character positions into document ranges and acting on
 * them through the view. Nearly every message first calls Vue(), which checks that the view is
 * still there and refreshes webFrameBridge, the raw pointer the rest of that message uses. Reading
 * for the corrector may go through TexteMasque, which keeps one output unit per document position.
 * Exceptions are caught in each message, logged and turned into a failure value. Once shutdown()
 * has released the view, later messages fail.
 */
#include "hostplugins/cocoa/TexoInterfaceWebHTMLView.h"

#include <cxxabi.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <vector>

#include "platform/strings/Formatage.h"
#include "platform/sys/Journal.h"

namespace {

// The DOM's comparison modes.
constexpr int kDebutADebut = 0;
constexpr int kFinAFin = 2;

// The log line of a message that threw: the exception's kind and reason.
void JournalException(const char* message)
{
    std::string nom = "exception";
    const char* raison = "";
    try {
        throw;
    } catch (const std::exception& e) {
        int etat = 0;
        // The demangled name is allocated with malloc, hence std::free as the deleter; if
        // demangling fails, the raw type name is logged.
        std::unique_ptr<char, void (*)(void*)> n(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &etat),
                                                 std::free);
        nom = etat == 0 && n ? n.get() : typeid(e).name();
        // The pointer stays valid after this inner handler because the caller's handler still
        // holds the same exception object.
        raison = e.what();
    } catch (...) {
    }
    plat::JournalF("Elvorin - MC", "Exception en %s: %s, raison %s", message, nom.c_str(), raison);
}

// A one-character selection of white space or a line end.
bool EstBlancOuFinDeLigne(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x00A0 || c == 0x2028 || c == 0x2029;
}

std::int32_t En32(std::int64_t v)
{
    // Clamping first keeps the narrowing cast exact: a negative position becomes 0 and
    // kIntrouvable becomes INT32_MAX.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX));
}

}  // namespace

// Examples: "528.4" gives true and "528.5" false; "5530.17" is read as 530 and gives false; "528"
// without a minor gives false; an empty string reads as 0 and gives true.
bool TexoInterfaceWebHTMLView::ComparaisonsInversees(const std::string& version)
{
    std::vector<std::string> parties;
    std::size_t debut = 0;
    while (true) {
        const std::size_t point = version.find('.', debut);
        parties.push_back(version.substr(debut, point == std::string::npos ? std::string::npos : point - debut));
        if (point == std::string::npos) break;
        debut = point + 1;
    }
    auto entier = [](const std::string& s) -> long {
        long v = 0;
        for (char c : s) {
            if (c < '0' || c > '9') break;
            v = v * 10 + (c - '0');
            // Stops long before a long run of digits could overflow; the comparisons need only
            // small numbers.
            if (v > 1000000) break;
        }
        return v;
    };
    std::string premier = parties[0];
    if (premier.size() > 3) premier.erase(0, 1);
    const long v = entier(premier);
    if (v < 528) return true;
    return v == 528 && parties.size() > 1 && entier(parties[1]) < 5;
}

TexoInterfaceWebHTMLView::TexoInterfaceWebHTMLView(std::shared_ptr<VueWeb> vue)
{
    try {
        if (!vue) return;
        // The choice between bridge and frame is made once here; Vue() later fetches the same kind
        // again and never switches.
        bridgePresent = vue->pont() != nullptr;
        if (!bridgePresent && vue->cadre() == nullptr) return;
        err_CompareBoundaryPoints = ComparaisonsInversees(vue->versionMoteur());
        // Stored last, so an early return or an exception above leaves mID null, which is the
        // stopped state.
        mID = std::move(vue);
    } catch (...) {
        mID.reset();
    }
}

TexoInterfaceWebHTMLView::~TexoInterfaceWebHTMLView()
{
    try {
        shutdown();
    } catch (...) {
    }
}

void TexoInterfaceWebHTMLView::shutdown()
{
    if (!mID) return;
    if (mDelegate) {
        // Moved out and cleared before the call, so a callback that re-enters shutdown() cannot be
        // run twice. The view is still held while it runs, so EstArrete() is still false there.
        auto d = std::move(mDelegate);
        mDelegate = nullptr;
        d();
    }
    mID.reset();
    webFrameBridge = nullptr;
}

// May run the shutdown delegate. A view that is present but has no converter for now yields null
// without stopping the adapter, so a later message can succeed.
VueWeb* TexoInterfaceWebHTMLView::Vue()
{
    if (!mID) return nullptr;
    if (!mID->estPresente()) {
        shutdown();
        return nullptr;
    }
    webFrameBridge = bridgePresent ? mID->pont() : mID->cadre();
    if (webFrameBridge == nullptr) return nullptr;
    return mID.get();
}

std::int32_t TexoInterfaceWebHTMLView::textLength()
{
    try {
        VueWeb* v = Vue();
        if (v == nullptr) return -1;
        // Asks for the longest possible range and converts it back: the end of what the engine
        // returns is the text's length.
        auto r = webFrameBridge->versPlageDOM(0, INT32_MAX);
        if (!r) return -1;
        std::int64_t loc = 0, lon = 0;
        if (!webFrameBridge->versPositions(*r, loc, lon)) return -1;
        if (loc == ConvertisseurWeb::kIntrouvable) {
            if (bridgePresent) return -1;
            // The frame could not place the range: measure the text by
            // selecting it all, then give the selection back.
            std::int64_t sl = 0, sn = 0;
            const bool aSelection = webFrameBridge->selection(sl, sn);
            v->selectAll();
            const std::int64_t n = static_cast<std::int64_t>(v->selectedString().size());
            if (aSelection)
                if (auto ancienne = webFrameBridge->versPlageDOM(sl, sn)) v->setSelectedDOMRange(ancienne.get(), 1);
            return n >= INT32_MAX ? -1 : static_cast<std::int32_t>(n);
        }
        const std::int64_t n = loc + lon;
        // An end at or beyond INT32_MAX is no usable length, so it is reported as -1.
        return n >= INT32_MAX || n < 0 ? -1 : static_cast<std::int32_t>(n);
    } catch (...) {
        JournalException("obtenant longueur de WebView");
        return -1;
    }
}

bool TexoInterfaceWebHTMLView::selectionStart(std::int32_t& debut, std::int32_t& fin)
{
    try {
        if (Vue() == nullptr) return false;
        std::int64_t loc = 0, lon = 0;
        if (!webFrameBridge->selection(loc, lon) || loc == ConvertisseurWeb::kIntrouvable) {
            // No selection is still an answer, given as -1, -1 with true; false is kept for an
            // unavailable view or an exception.
            debut = fin = -1;
            return true;
        }
        debut = En32(loc);
        fin = En32(loc + std::max<std::int64_t>(lon, 0));
        // A lone selected blank is reported as a caret after it: a space selected at 10 to 11
        // comes back as 11, 11.
        if (fin - debut == 1) {
            std::u16string c;
            auto r = webFrameBridge->versPlageDOM(debut, 1);
            if (r && webFrameBridge->texte(*r, c) && c.size() == 1 && EstBlancOuFinDeLigne(c[0])) debut = fin;
        }
        return true;
    } catch (...) {
        JournalException("obtenant pos. sel. de WebView");
        return false;
    }
}

// Walks the nodes in document order and cuts the range into successive pieces, each running from a
// node to just before the next one visited. The caller must have refreshed webFrameBridge through
// Vue().
std::u16string TexoInterfaceWebHTMLView::TexteMasque(PlageDOM& r, std::int64_t longueurR)
{
    // modeA must compare this range's end with the other's start, and modeB this range's start
    // with the other's end; the numbers trade places on engines that swap them.
    const int modeA = err_CompareBoundaryPoints ? 3 : 1;
    const int modeB = err_CompareBoundaryPoints ? 1 : 3;
    std::u16string s;
    auto parcours = webFrameBridge->parcours(r);
    if (!parcours) return s;
    std::unique_ptr<PlageDOM> q;
    NoeudDOM* noeud = parcours->currentNode();
    while (noeud != nullptr && static_cast<std::int64_t>(s.size()) < longueurR) {
        auto t = r.cloneRange();
        t->selectNode(*noeud);
        // q spans the outermost open quote; it is dropped once it ends at or before the current
        // node's start, so nested quotes stay within it.
        if (q && q->compareBoundaryPoints(modeA, *t) < 1) q.reset();
        if (noeud->quoteLevelDelta() > 0 && !q) {
            q = r.cloneRange();
            q->selectNode(*noeud);
        }
        // A node that begins before the range is trimmed to the range's start if it reaches it;
        // otherwise it is passed over, by sibling where possible to avoid its children. The quote
        // test comes earlier so that a quote opened before the range is still noticed.
        if (t->compareBoundaryPoints(kDebutADebut, r) < 0) {
            if (t->compareBoundaryPoints(modeA, r) >= 0) {
                t->setStartAtStartOf(r);
            } else {
                NoeudDOM* suivant = parcours->nextSibling();
                noeud = suivant != nullptr ? suivant : parcours->nextNode();
                continue;
            }
        }
        // Quoted nodes and leaves are stepped over by sibling; any other node is entered, so its
        // own piece stops before its first child.
        NoeudDOM* suivant = (q || !noeud->hasChildNodes()) ? parcours->nextSibling() : nullptr;
        if (suivant == nullptr) suivant = parcours->nextNode();
        if (suivant != nullptr) t->setEndBefore(*suivant);
        if (t->compareBoundaryPoints(kFinAFin, r) > 0) {
            // A piece starting after the range's end finishes the walk; one that only overruns it
            // is trimmed.
            if (t->compareBoundaryPoints(modeB, r) > 0) break;
            t->setEndAtEndOf(r);
        }
        std::u16string texte;
        std::int64_t loc = 0, l = 0;
        // A piece that cannot be placed counts as empty and adds nothing.
        if (!webFrameBridge->versPositions(*t, loc, l) || loc == ConvertisseurWeb::kIntrouvable) l = 0;
        if (l > 0) {
            if (q) {
                s.append(static_cast<std::size_t>(std::min(l, longueurR)), 0x0007);
            } else {
                webFrameBridge->texte(*t, texte);
                s += texte;
                // A piece may take more positions than it has characters; line feeds fill the gap
                // to keep later offsets aligned. With l = 3 and "ab", it adds "ab" and one line
                // feed.
                if (l > static_cast<std::int64_t>(texte.size()))
                    s.append(static_cast<std::size_t>(std::min(l - static_cast<std::int64_t>(texte.size()), longueurR)),
                             u'\n');
            }
        }
        noeud = suivant;
    }
    // Never longer than the range, whatever the document answers.
    if (static_cast<std::int64_t>(s.size()) > longueurR) s.resize(static_cast<std::size_t>(longueurR));
    return s;
}

bool TexoInterfaceWebHTMLView::textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte)
{
    texte.clear();
    try {
        if (debut < 0 || fin < debut) return false;
        VueWeb* v = Vue();
        if (v == nullptr) return false;
        auto r = webFrameBridge->versPlageDOM(debut, fin - debut);
        if (!r) return false;
        // Masking needs all three: the corrector is asking, exclusion is on, and the nodes know
        // their quote level. Otherwise the engine's text is returned as it is.
        if (!invocationPourCorrecteur || !supprimeTexteRepris || !v->noeudsAvecNiveauCitation())
            return webFrameBridge->texte(*r, texte);
        std::int64_t loc = 0, l = 0;
        if (!webFrameBridge->versPositions(*r, loc, l) || loc == ConvertisseurWeb::kIntrouvable) l = fin - debut;
        texte = TexteMasque(*r, std::min<std::int64_t>(l, fin - debut));
        return true;
    } catch (...) {
        JournalException("obtenant texte de WebView");
        texte.clear();
        return false;
    }
}

bool TexoInterfaceWebHTMLView::selectTextRangeFrom(std::int32_t debut, std::int32_t fin)
{
    try {
        if (debut < 0 || fin < debut) return false;
        VueWeb* v = Vue();
        if (v == nullptr) return false;
        auto r = webFrameBridge->versPlageDOM(debut, fin - debut);
        v->setSelectedDOMRange(r.get(), 1);
        return true;
    } catch (...) {
        JournalException("selectionnant dans WebView");
        return false;
    }
}

bool TexoInterfaceWebHTMLView::replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8)
{
    try {
        if (texteUtf8 == nullptr || debut < 0 || fin < debut) return false;
        VueWeb* v = Vue();
        if (v == nullptr) return false;
        auto r = webFrameBridge->versPlageDOM(debut, fin - debut);
        // Selecting comes first because both the editability question to the bridge and the
        // replacement act on the current selection.
        v->setSelectedDOMRange(r.get(), 1);
        bool modifiable = false;
        // The bridge's answer about the selection wins when it gives one; otherwise the view as a
        // whole is asked.
        if (!(bridgePresent && webFrameBridge->isSelectionEditable(modifiable))) modifiable = v->isEditable();
        if (!modifiable) {
            // A text that cannot be edited ends the whole adapter, not just this message: the
            // delegate is told and later messages fail.
            shutdown();
            return false;
        }
        std::u16string texte;
        plat::DecodeUTF8(texteUtf8, texte);
        // Only a text that is exactly one line feed becomes a break element; line feeds inside
        // longer text are passed on as text.
        if (texte == u"\n")
            v->replaceSelectionWithMarkupString(u"<br />");
        else
            v->replaceSelectionWithText(texte);
        return true;
    } catch (...) {
        JournalException("remplaçant dans WebView");
        return false;
    }
}

bool TexoInterfaceWebHTMLView::makeSelectionVisible()
{
    try {
        VueWeb* v = Vue();
        if (v == nullptr) return false;
        // The bridge is the fallback when the view does not answer; the result is true even if
        // neither scrolls.
        if (!v->scrollSelectionToVisible() && bridgePresent) webFrameBridge->ensureSelectionVisible();
        return true;
    } catch (...) {
        JournalException("faisant défiler WebView");
        return false;
    }
}

bool TexoInterfaceWebHTMLView::bringWindowToFront()
{
    try {
        VueWeb* v = Vue();
        if (v == nullptr) return false;
        v->fenetreAuPremierPlan();
        return true;
    } catch (...) {
        JournalException("remettant fen. WebView en avant");
        return false;
    }
}

bool TexoInterfaceWebHTMLView::bringAppToFront()
{
    try {
        VueWeb* v = Vue();
        if (v == nullptr) return false;
        v->fenetreAuPremierPlan();
        v->activeApplication();
        return true;
    } catch (...) {
        JournalException("remettant app. WebView en avant");
        return false;
    }
}
