/*
 * Runs the review of unsaved documents and keeps a flag raised from its start to its end. The
 * caller's answer is wrapped in a `fin` callback, handed to the installed review or else to the
 * default loop over the open documents; `fin` lowers the flag, then runs the answer. The flag
 * comes down only through `fin`, so an installed review has to call it on every path, cancellation
 * included.
 */
#include "app/shell/TexoDocumentController.h"

#include <memory>
#include <vector>

#include "app/shell/TexoDocument.h"
#include "settings/Appli.h"

namespace {

std::atomic<std::atomic<bool>*> gDrapeauRevue{nullptr};

// By default the process-wide flag that the correctors read.
std::atomic<bool>& Drapeau()
{
    // Looked up at each use, so another flag is to be installed outside a review: its start and
    // its end must reach the same one.
    std::atomic<bool>* installe = gDrapeauRevue.load(std::memory_order_acquire);
    return installe != nullptr ? *installe : RevueDocumentsEnCours;
}

}  // namespace

TexoDocumentController& TexoDocumentController::sharedDocumentController()
{
    static TexoDocumentController controleur;
    return controleur;
}

void TexoDocumentController::InstalleDrapeauRevue(std::atomic<bool>* drapeau)
{
    gDrapeauRevue.store(drapeau, std::memory_order_release);
}

bool TexoDocumentController::RevueEnCours()
{
    return Drapeau().load(std::memory_order_acquire);
}

void TexoDocumentController::reviewUnsavedDocumentsWithAlertTitle(const std::string& titre, bool annulable,
                                                                  Rappel rappel)
{
    Drapeau().store(true, std::memory_order_release);
    // The caller's answer is kept until the review ends, which may be
    // later than this call (sheets).
    auto garde = std::make_shared<Rappel>(std::move(rappel));
    auto fin = [this, garde](bool toutRevu) { documentControllerDidReviewAll(toutRevu, *garde); };
    if (maRevue)
        maRevue(titre, annulable, fin);
    else
        RevueParDefaut(titre, annulable, fin);
}

void TexoDocumentController::documentControllerDidReviewAll(bool toutRevu, Rappel& rappel)
{
    Drapeau().store(false, std::memory_order_release);
    // Taken out and emptied before it runs: a second call of `fin`, whose copies share this
    // answer, finds nothing to run.
    Rappel r = std::move(rappel);
    rappel = nullptr;
    if (r) r(*this, toutRevu);
}

void TexoDocumentController::RevueParDefaut(const std::string&, bool annulable, const std::function<void(bool)>& fin)
{
    bool toutRevu = true;
    // Every open document, working ones and those of files alike, each
    // asking its own question.
    for (TexoDocument* document : TexoDocument::Documents()) {
        if (!document->isDocumentEdited() || document->EstFermeDocument()) continue;
        bool peut = false;
        document->canCloseDocument([&peut](bool oui) { peut = oui; });
        if (peut) {
            document->FermeDocument();
        } else {
            toutRevu = false;
            // With three edited documents answering yes, no, yes, a cancellable review stops at
            // the second and leaves the third unasked; otherwise the third is closed too. Both
            // report false, and the first stays closed.
            if (annulable) break;
        }
    }
    fin(toutRevu);
}
