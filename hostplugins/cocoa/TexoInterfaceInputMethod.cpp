#include "hostplugins/cocoa/TexoInterfaceInputMethod.h"

#include <cxxabi.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/runloop/Boucle.h"
#include "platform/strings/Formatage.h"
#include "platform/sys/Journal.h"

namespace {

// An exception's kind, as its class name.
std::string NomException(const std::exception& e)
{
    int etat = 0;
    std::unique_ptr<char, void (*)(void*)> nom(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &etat),
                                               std::free);
    return etat == 0 && nom ? std::string(nom.get()) : std::string(typeid(e).name());
}

// The log line of a message that threw: the exception's kind and reason.
void JournalException(const char* message)
{
    std::string nom = "exception";
    const char* raison = "";
    try {
        throw;
    } catch (const std::exception& e) {
        nom = NomException(e);
        raison = e.what();
    } catch (...) {
    }
    plat::JournalF("Elvorin - MC", "Exception en %s par InputMethod: %s, raison %s", message, nom.c_str(), raison);
}

void JournalExceptionBrut(const char* debut)
{
    std::string nom = "exception";
    const char* raison = "";
    try {
        throw;
    } catch (const std::exception& e) {
        nom = NomException(e);
        raison = e.what();
    } catch (...) {
    }
    plat::JournalF("Elvorin - MC", "Exception en %s: %s, raison %s", debut, nom.c_str(), raison);
}

std::int32_t En32(std::int64_t v)
{
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < 0) return 0;
    return static_cast<std::int32_t>(v);
}

}  // namespace

TexoInterfaceInputMethod::TexoInterfaceInputMethod(std::shared_ptr<ClientSaisieTexte> vue) : mID(std::move(vue)) {}

TexoInterfaceInputMethod::~TexoInterfaceInputMethod()
{
    try {
        shutdown();
    } catch (...) {
    }
}

void TexoInterfaceInputMethod::shutdown()
{
    if (!mID) return;
    if (mDelegate) {
        auto d = std::move(mDelegate);
        mDelegate = nullptr;
        d();
    }
    mID.reset();
}

ClientSaisieTexte* TexoInterfaceInputMethod::Vue()
{
    if (!mID) return nullptr;
    if (!mID->estPresent()) {
        shutdown();
        return nullptr;
    }
    return mID.get();
}

std::int32_t TexoInterfaceInputMethod::textLength()
{
    try {
        ClientSaisieTexte* v = Vue();
        if (v == nullptr) return -1;
        derniereSel = v->selectedRange();
        v->moveToEndOfDocument();
        const PlageSaisie fin = v->selectedRange();
        if (fin.location == PlageSaisie::kIntrouvable || fin.location < 0) {
            derniereLong = 0;
            return -1;
        }
        derniereLong = fin.location;
        return En32(fin.location);
    } catch (...) {
        JournalException("obtenant longueur");
        return -1;
    }
}

bool TexoInterfaceInputMethod::selectionStart(std::int32_t& debut, std::int32_t& fin)
{
    try {
        ClientSaisieTexte* v = Vue();
        if (v == nullptr) return false;
        PlageSaisie s;
        if (derniereSel.location != PlageSaisie::kIntrouvable) {
            s = derniereSel;
            derniereSel = PlageSaisie{};
        } else {
            s = v->selectedRange();
        }
        if (s.location == PlageSaisie::kIntrouvable) s = {0, 0};
        debut = En32(s.location);
        fin = En32(s.location + std::max<std::int64_t>(s.length, 0));
        return true;
    } catch (...) {
        JournalException("obtenant pos. sel.");
        return false;
    }
}

bool TexoInterfaceInputMethod::textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte)
{
    texte.clear();
    try {
        if (debut < 0 || fin < debut) return false;
        if (debut == fin) return mID != nullptr;
        ClientSaisieTexte* v = Vue();
        if (v == nullptr) return false;
        texte = v->substringForProposedRange({debut, fin - debut});
        // Never more than the range asked for.
        if (texte.size() > static_cast<std::size_t>(fin - debut)) texte.resize(static_cast<std::size_t>(fin - debut));
        return true;
    } catch (...) {
        JournalException("obtenant texte");
        texte.clear();
        return false;
    }
}

bool TexoInterfaceInputMethod::selectTextRangeFrom(std::int32_t debut, std::int32_t fin)
{
    try {
        if (debut < 0 || fin < debut) return false;
        ClientSaisieTexte* v = Vue();
        if (v == nullptr) return false;
        const std::int64_t f = debut;
        const std::int64_t t = fin;
        const std::int64_t n = t - f;
        // A client that reports no selection is taken at the start.
        // A caret past the document's end (as far as it is known) is taken
        // at that end: the walks below never take more steps than the
        // document has positions.
        const std::int64_t limite = std::max<std::int64_t>(derniereLong, t);
        auto lis = [&] {
            PlageSaisie s = v->selectedRange();
            if (s.location == PlageSaisie::kIntrouvable || s.location < 0) s = {0, 0};
            s.location = std::min(s.location, limite);
            s.length = std::clamp<std::int64_t>(s.length, 0, limite - s.location);
            return s;
        };
        PlageSaisie s = lis();
        const std::int64_t d = derniereLong;
        if (d > 0 && d - t < std::llabs(s.location + s.length - t)) {
            v->moveToEndOfDocument();
            s = lis();
        }
        if (f < std::llabs(s.location - f)) {
            v->moveToBeginningOfDocument();
            s = lis();
        }
        // Each walk is bounded by its distance: a client whose caret does
        // not move never holds the adapter.
        if (std::llabs(s.location - f) < std::llabs(s.location + s.length - t)) {
            std::int64_t l = s.location;
            if (s.length > 0) v->moveLeft();
            for (; f < l; --l) v->moveLeft();
            for (; l < f; ++l) v->moveRight();
            for (std::int64_t i = 0; i < n; ++i) v->moveRightAndModifySelection();
        } else {
            if (s.length > 0) v->moveRight();
            std::int64_t e = s.location + s.length;
            for (; t < e; --e) v->moveLeft();
            for (; e < t; ++e) v->moveRight();
            for (std::int64_t i = 0; i < n; ++i) v->moveLeftAndModifySelection();
        }
        return true;
    } catch (...) {
        JournalException("selectionnant");
        return false;
    }
}

void TexoInterfaceInputMethod::doReplaceText(const std::u16string& texte, PlageSaisie plage)
{
    ClientSaisieTexte* v = Vue();
    if (v == nullptr) return;
    v->setMarkedText(texte, {0, static_cast<std::int64_t>(texte.size())}, plage);
    v->unmarkText();
}

bool TexoInterfaceInputMethod::replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8)
{
    try {
        if (texteUtf8 == nullptr || debut < 0 || fin < debut || Vue() == nullptr) return false;
        std::u16string texte;
        plat::DecodeUTF8(texteUtf8, texte);
        const PlageSaisie plage{debut, fin - debut};
        if (mAttendReponse && mAttendReponse()) {
            std::weak_ptr<char> vivant = monJeton;
            plat::Boucle::Courante().ExecuteApres(std::chrono::milliseconds(0), [this, vivant, texte, plage] {
                if (vivant.expired()) return;
                try {
                    doReplaceText(texte, plage);
                } catch (...) {
                    JournalException("remplaçant");
                }
            });
        } else {
            doReplaceText(texte, plage);
        }
        return true;
    } catch (...) {
        JournalException("remplaçant");
        return false;
    }
}

bool TexoInterfaceInputMethod::makeSelectionVisible()
{
    try {
        return Vue() != nullptr;
    } catch (...) {
        JournalExceptionBrut("faisant défiler (InputMethod)");
        return false;
    }
}

bool TexoInterfaceInputMethod::bringWindowToFront()
{
    try {
        ClientSaisieTexte* v = Vue();
        if (v == nullptr) return false;
        v->fenetreAuPremierPlan();
        return true;
    } catch (...) {
        JournalExceptionBrut("remettant fen. (InputMethod) en avant");
        return false;
    }
}

bool TexoInterfaceInputMethod::bringAppToFront()
{
    try {
        ClientSaisieTexte* v = Vue();
        if (v == nullptr) return false;
        v->fenetreAuPremierPlan();
        v->activeApplication();
        return true;
    } catch (...) {
        JournalExceptionBrut("remettant app. (InputMethod) en avant");
        return false;
    }
}
