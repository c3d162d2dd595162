#include "hostplugins/cocoa/TexoInterfaceSFWPController.h"

#include <algorithm>

#include "platform/strings/Formatage.h"

namespace {

// The host's object and break characters as the corrector reads them.
void RemplaceCaracteresHote(std::u16string& texte)
{
    for (char16_t& c : texte) {
        if (c >= 0x0004 && c <= 0x0007)
            c = u'\f';
        else if (c == 0x000E)
            c = 0x0007;
    }
}

// Whether a storage range holds the one character, of white space or a
// line end, that a click selects on its own.
bool EstBlancOuFinDeLigne(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x00A0 || c == 0x2028 || c == 0x2029 ||
           c == 0x0085 || c == u'\f' || c == u'\v';
}

// A range bounded to a text of `longueur` units.
PlageMiseEnPage Bornee(PlageMiseEnPage p, std::int32_t longueur)
{
    const std::int64_t debut = std::clamp<std::int64_t>(p.location, 0, longueur);
    const std::int64_t fin =
        std::clamp<std::int64_t>(std::int64_t{p.location} + std::max(p.length, 0), debut, longueur);
    return {static_cast<std::int32_t>(debut), static_cast<std::int32_t>(fin - debut)};
}

}  // namespace

TexoInterfaceSFWPController::TexoInterfaceSFWPController(std::shared_ptr<ControleurTexteMiseEnPage> controleur)
    : mID(std::move(controleur))
{}

TexoInterfaceSFWPController::~TexoInterfaceSFWPController()
{
    shutdown();
}

int TexoInterfaceSFWPController::rangeCompare(PlageMiseEnPage a, PlageMiseEnPage b)
{
    if (a == b) return 0;
    const std::int64_t finA = std::int64_t{a.location} + a.length;
    const std::int64_t finB = std::int64_t{b.location} + b.length;
    if (finA != finB) return finA < finB ? -1 : 1;
    if (a.location != b.location) return a.location < b.location ? -1 : 1;
    return 0;
}

std::vector<PlageMiseEnPage> TexoInterfaceSFWPController::sortedExcludedRangesForStorage(StockageMiseEnPage& stockage)
{
    std::vector<PlageMiseEnPage> exclues;
    if (!stockage.repondChampsIntelligents()) return exclues;
    const std::int32_t n = stockage.characterCount();
    if (n <= 0 || !stockage.hasSmartFieldsInRange({0, n})) return exclues;
    for (ChampIntelligentMiseEnPage* champ : stockage.arrayOfSmartFields()) {
        if (champ == nullptr) continue;
        PlageMiseEnPage plage;
        if (!champ->findRange(plage)) continue;
        bool modifiable = true;
        const bool verrouille = champ->editable(modifiable) && !modifiable;
        if (!verrouille && !champ->estTexteFantome()) continue;
        // A field the host places outside its storage, or an empty one,
        // takes no position of its own.
        plage = Bornee(plage, n);
        if (plage.length <= 0) continue;
        exclues.push_back(plage);
    }
    std::stable_sort(exclues.begin(), exclues.end(),
                     [](PlageMiseEnPage a, PlageMiseEnPage b) { return rangeCompare(a, b) < 0; });
    return exclues;
}

std::vector<PlageMiseEnPage> TexoInterfaceSFWPController::rangesForElvorinRange(
    PlageMiseEnPage boite, const std::vector<PlageMiseEnPage>& exclues)
{
    std::vector<PlageMiseEnPage> plages;
    std::int64_t a = boite.location;
    std::int64_t n = std::max(boite.length, 0);
    for (const PlageMiseEnPage& e : exclues) {
        if (e.location >= a + n) break;
        if (e.location < a) {
            a += e.length - 1;
            continue;
        }
        plages.push_back({static_cast<std::int32_t>(a), static_cast<std::int32_t>(e.location - a)});
        const std::int64_t utilisees = e.location - a + 1;
        a = std::int64_t{e.location} + e.length;
        n -= utilisees;
        if (n <= 0) {
            n = 0;
            break;
        }
    }
    plages.push_back({static_cast<std::int32_t>(a), static_cast<std::int32_t>(n)});
    return plages;
}

PlageMiseEnPage TexoInterfaceSFWPController::elvorinRangeForRange(PlageMiseEnPage plage,
                                                                  const std::vector<PlageMiseEnPage>& exclues)
{
    std::int64_t a = plage.location;
    std::int64_t n = std::max(plage.length, 0);
    const std::int64_t finOrigine = a + n;
    const std::int64_t debutOrigine = a;
    for (auto it = exclues.rbegin(); it != exclues.rend(); ++it) {
        const std::int64_t f = it->location;
        const std::int64_t l = it->length;
        if (f >= finOrigine) continue;
        const std::int64_t k = std::min(finOrigine, f + l) - std::max(debutOrigine, f);
        if (k > 0) n += 1 - k;
        if (debutOrigine >= f + l) a += 1 - l;
    }
    return {static_cast<std::int32_t>(std::max<std::int64_t>(a, 0)),
            static_cast<std::int32_t>(std::max<std::int64_t>(n, 0))};
}

std::u16string TexoInterfaceSFWPController::TexteRemplacement(const std::u16string& texte)
{
    auto aRemplacer = [](char16_t c) {
        if (c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == 0x0085) return false;
        if (c < 0x0020 || (c >= 0x007F && c <= 0x009F)) return true;
        // The format characters: soft hyphen, the zero-width ones, the
        // direction marks and overrides, the invisible operators, the
        // byte-order mark and the interlinear annotations.
        return c == 0x00AD || c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
               (c >= 0x2061 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF ||
               (c >= 0xFFF9 && c <= 0xFFFB);
    };
    std::u16string sortie = texte;
    for (char16_t& c : sortie)
        if (aRemplacer(c)) c = 0x2060;
    return sortie;
}

std::int32_t TexoInterfaceSFWPController::LongueurBoite()
{
    try {
        if (!mID) return -1;
        StockageMiseEnPage* stockage = mID->storage();
        if (stockage == nullptr) return -1;
        std::int64_t n = std::max(stockage->characterCount(), 0);
        for (const PlageMiseEnPage& e : sortedExcludedRangesForStorage(*stockage)) n -= e.length - 1;
        return static_cast<std::int32_t>(std::max<std::int64_t>(n, 0));
    } catch (...) {
        return -1;
    }
}

bool TexoInterfaceSFWPController::textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte)
{
    texte.clear();
    try {
        if (!mID || fin < debut) return false;
        StockageMiseEnPage* stockage = mID->storage();
        std::u16string tout;
        if (stockage == nullptr || !stockage->string(tout)) {
            shutdown();
            return false;
        }
        const std::int32_t longueur = static_cast<std::int32_t>(tout.size());
        bool premier = true;
        for (PlageMiseEnPage p :
             rangesForElvorinRange({debut, fin - debut}, sortedExcludedRangesForStorage(*stockage))) {
            if (!premier) texte.push_back(u'\f');
            premier = false;
            p = Bornee(p, longueur);
            texte.append(tout, static_cast<std::size_t>(p.location), static_cast<std::size_t>(p.length));
        }
        RemplaceCaracteresHote(texte);
        return true;
    } catch (...) {
        texte.clear();
        return false;
    }
}

bool TexoInterfaceSFWPController::selectTextRangeFrom(std::int32_t debut, std::int32_t fin)
{
    try {
        if (!mID || fin < debut) return false;
        StockageMiseEnPage* stockage = mID->storage();
        if (stockage == nullptr) return false;
        PlageMiseEnPage p =
            rangesForElvorinRange({debut, fin - debut}, sortedExcludedRangesForStorage(*stockage)).front();
        p = Bornee(p, stockage->characterCount());
        if (mID->conformeServicesRecherche()) {
            auto position = mID->searchPosition(p);
            if (!position) return false;
            mID->activateSearchPosition(std::move(position));
        } else {
            mID->selectRange(p);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool TexoInterfaceSFWPController::replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8)
{
    try {
        if (!mID || texteUtf8 == nullptr || fin < debut) return false;
        StockageMiseEnPage* stockage = mID->storage();
        if (stockage == nullptr) return false;
        PlageMiseEnPage p =
            rangesForElvorinRange({debut, fin - debut}, sortedExcludedRangesForStorage(*stockage)).front();
        p = Bornee(p, stockage->characterCount());
        if (!mID->canReplaceRange(p, true)) {
            shutdown();
            return false;
        }
        std::u16string texte;
        plat::DecodeUTF8(texteUtf8, texte);
        texte = TexteRemplacement(texte);
        stockage->beginEditing();
        const bool fait = mID->replaceAjuste(p, texte, false) || mID->replace(p, texte);
        stockage->endEditing();
        if (!fait) {
            shutdown();
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool TexoInterfaceSFWPController::selectionStart(std::int32_t& debut, std::int32_t& fin)
{
    try {
        if (!mID) return false;
        StockageMiseEnPage* stockage = mID->storage();
        if (stockage == nullptr) return false;
        const std::vector<PlageMiseEnPage> exclues = sortedExcludedRangesForStorage(*stockage);
        const std::vector<PlageMiseEnPage> selection = mID->selectionRanges();
        if (selection.empty()) {
            const PlageMiseEnPage b = elvorinRangeForRange({mID->insertionCharIndex(), 0}, exclues);
            debut = fin = b.location;
            return true;
        }
        const PlageMiseEnPage s = Bornee(selection.front(), std::max(stockage->characterCount(), 0));
        if (s.length > 0 && stockage->contientAttachement(s)) {
            debut = fin = 0;
            return true;
        }
        const PlageMiseEnPage b = elvorinRangeForRange(s, exclues);
        debut = b.location;
        fin = b.location + b.length;
        if (s.length == 1) {
            std::u16string tout;
            if (stockage->string(tout) && static_cast<std::size_t>(s.location) < tout.size() &&
                EstBlancOuFinDeLigne(tout[static_cast<std::size_t>(s.location)]))
                debut = fin;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool TexoInterfaceSFWPController::makeSelectionVisible()
{
    try {
        if (!mID) return false;
        if (!mID->autoScrollDocumentToSelection()) mID->autoScrollDocumentToUserSelection();
        return true;
    } catch (...) {
        return false;
    }
}
