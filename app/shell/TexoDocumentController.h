#pragma once
// The application's document controller: the review of the unsaved
// documents at quit, around which it raises the review flag, so that a
// corrector whose document disappears while the documents are reviewed
// shows no alert about its closed document. The review's end clears the
// flag before the caller's answer runs, whatever the user chose.
//
// The flag is the correctors' process-wide RevueDocumentsEnCours, unless
// another is given with InstalleDrapeauRevue (RevueEnCours reads it).
//
// Main thread only.

#include <atomic>
#include <functional>
#include <string>

class TexoDocumentController {
public:
    // The caller's answer: the controller and whether every document was
    // reviewed (the quit may go on).
    using Rappel = std::function<void(TexoDocumentController&, bool toutRevu)>;
    // The platform's review: asks about each unsaved document, then calls
    // `fin` once with whether all were reviewed. By default every open
    // document that is edited (working documents and documents of files),
    // each asked whether it may close (a refusal stops a cancellable
    // review).
    using RevuePlateforme =
        std::function<void(const std::string& titre, bool annulable, const std::function<void(bool)>& fin)>;

    static TexoDocumentController& sharedDocumentController();

    // The flag raised during a review (null: RevueDocumentsEnCours).
    static void InstalleDrapeauRevue(std::atomic<bool>* drapeau);
    static bool RevueEnCours();

    void MetsRevuePlateforme(RevuePlateforme revue) { maRevue = std::move(revue); }

    void reviewUnsavedDocumentsWithAlertTitle(const std::string& titre, bool annulable, Rappel rappel);
    // The end of the platform's review.
    void documentControllerDidReviewAll(bool toutRevu, Rappel& rappel);

private:
    static void RevueParDefaut(const std::string& titre, bool annulable, const std::function<void(bool)>& fin);

    RevuePlateforme maRevue;
};
