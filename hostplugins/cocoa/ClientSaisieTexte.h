#pragma once
// What the input-method adapter asks of a view that offers no text model,
// only the system's text input client and the standard moving commands:
// the selected range, a substring for a proposed range, marked text and the
// caret's moves. The host's view implements it. Positions are UTF-16
// units; a range's location is kIntrouvable when there is none.

#include <cstdint>
#include <limits>
#include <string>

struct PlageSaisie {
    static constexpr std::int64_t kIntrouvable = std::numeric_limits<std::int64_t>::max();
    std::int64_t location = kIntrouvable;
    std::int64_t length = 0;
};

class ClientSaisieTexte {
public:
    virtual ~ClientSaisieTexte();
    // Whether the view is still there (in its window).
    virtual bool estPresent() = 0;
    virtual PlageSaisie selectedRange() = 0;
    // attributedSubstringForProposedRange:actualRange: — its string (the
    // client may answer less, or another range).
    virtual std::u16string substringForProposedRange(PlageSaisie plage) = 0;
    // setMarkedText:selectedRange:replacementRange:, then unmarkText.
    virtual void setMarkedText(const std::u16string& texte, PlageSaisie selection, PlageSaisie remplacement) = 0;
    virtual void unmarkText() = 0;
    virtual void moveToEndOfDocument() = 0;
    virtual void moveToBeginningOfDocument() = 0;
    virtual void moveLeft() = 0;
    virtual void moveRight() = 0;
    virtual void moveLeftAndModifySelection() = 0;
    virtual void moveRightAndModifySelection() = 0;
    // Brings the view's window to the front; activates the host.
    virtual void fenetreAuPremierPlan() = 0;
    virtual void activeApplication() = 0;
};
