#pragma once
// Serves a view that offers only an input client: reads through proposed
// ranges, selects by moving the caret one character at a time along the
// shortest path (from the selection's start or end, or from the document's
// start or end when nearer), and writes through marked text. Measuring the
// length moves the caret to the end of the document, so the selection
// the user had is saved first and answered by the next selectionStart.
//
// Its connection runs on a thread of its own: a replacement that arrives
// while that thread waits for a reply is done on the next pass of the
// thread's run loop, not inside the nested wait.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "connectors/core/TexoProtoTexteur.h"
#include "hostplugins/cocoa/ClientSaisieTexte.h"

class TexoInterfaceInputMethod : public TexoProtoTexteur {
public:
    // initWithID: the served view (null: shut down).
    explicit TexoInterfaceInputMethod(std::shared_ptr<ClientSaisieTexte> vue);
    ~TexoInterfaceInputMethod() override;

    // Whether the connection's thread waits for a reply now (set by the
    // module's connection; never, by default).
    void setAttendReponse(std::function<bool()> f) { mAttendReponse = std::move(f); }
    // Told once, when the adapter shuts down.
    void setQuandArrete(std::function<void()> f) { mDelegate = std::move(f); }

    std::int32_t textLength() override;
    bool selectionStart(std::int32_t& debut, std::int32_t& fin) override;
    bool textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte) override;
    bool selectTextRangeFrom(std::int32_t debut, std::int32_t fin) override;
    bool replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8) override;
    bool makeSelectionVisible() override;
    bool bringWindowToFront() override;
    bool bringAppToFront() override;
    void texteurMeurt() override { shutdown(); }
    void setExclureTexteRepris(bool exclure) override { supprimeTexteRepris = exclure; }
    void initPourCorrecteur() override { invocationPourCorrecteur = true; }

    // The text as marked text over the range, then unmarked.
    void doReplaceText(const std::u16string& texte, PlageSaisie plage);

    void shutdown();
    bool EstArrete() const { return mID == nullptr; }
    bool ASelectionSauvee() const { return derniereSel.location != PlageSaisie::kIntrouvable; }

private:
    // The live view; shuts down and answers null when it is gone.
    ClientSaisieTexte* Vue();

    std::shared_ptr<ClientSaisieTexte> mID;
    std::function<void()> mDelegate;
    std::function<bool()> mAttendReponse;
    bool supprimeTexteRepris = false;
    bool invocationPourCorrecteur = false;
    PlageSaisie derniereSel;
    std::int64_t derniereLong = 0;
    // Lives as long as the adapter: a deferred replacement runs only then.
    std::shared_ptr<char> monJeton = std::make_shared<char>();
};
