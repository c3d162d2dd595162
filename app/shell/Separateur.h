#pragma once
// The separator line of a sentence followed by a section break, as the
// corrector's text view shows it.

class Separateur {
public:
    virtual ~Separateur() = default;
    // Hides the line.
    virtual void Cache() = 0;
    // Whether the line is shown.
    virtual bool EstVisible() const = 0;
};
